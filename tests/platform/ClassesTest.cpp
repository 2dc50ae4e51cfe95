/*
 * Exercises string lists: splitting text into lines and joining it again, name=value access, and
 * sorted adding under different duplicate settings. Steps within a test build on the same list, so
 * their order matters.
 */
#include <gtest/gtest.h>

#include "platform/Classes.h"
#include "platform/SysUtils.h"

TEST(StringList, TextLinesAndNames) {
  TStringList l;
  // CR LF, a lone CR and a lone LF each end a line, so "c\n\n" gives "c" and an empty line, while
  // the final CR LF adds no sixth.
  l.SetText("a=1\r\nB=2\rc\n\nd=x=y\r\n");
  ASSERT_EQ(l.Count(), 5);
  EXPECT_EQ(l[3], "");
  EXPECT_EQ(l.Text(), "a=1\r\nB=2\r\nc\r\n\r\nd=x=y\r\n");
  EXPECT_EQ(l.IndexOf("C"), 2);  // letter case ignored by default
  l.SetCaseSensitive(true);
  EXPECT_EQ(l.IndexOf("C"), -1);
  l.SetCaseSensitive(false);
  EXPECT_EQ(l.Values("b"), "2");
  EXPECT_EQ(l.Values("d"), "x=y");
  EXPECT_EQ(l.Names(2), "");
  l.SetValues("a", "9");
  EXPECT_EQ(l[0], "a=9");
  // Setting an empty value removes the line instead of leaving "a=".
  l.SetValues("a", "");
  EXPECT_EQ(l.IndexOfName("a"), -1);
  EXPECT_THROW(l.Strings(l.Count()), EArgumentOutOfRange);
}

// The lines joined again with CR LF, without the list: the same text as the list gives.
TEST(StringList, TextWithCrLfLinesIsTheListsText) {
  const char* textos[] = {"", "a", "a\r\n", "a\r", "a\n", "\r\n", "\n\r", "\r\r\n\n", "a\r\nb\rc\n\nd",
                          "a\n\r\nb\r\n\r\n", "\nx"};
  for (const char* t : textos) {
    TStringList l;
    l.SetText(t);
    EXPECT_EQ(TextoComLinhasCRLF(t), l.Text()) << testing::PrintToString(std::string(t));
  }
}

TEST(StringList, SortedModeAndDuplicates) {
  TStringList l;
  l.SetSorted(true);
  for (const char* s : {"pera", "Banana", "abacate", "banana"}) l.Add(s);
  EXPECT_EQ(l.Text(), "abacate\r\nBanana\r\npera\r\n");  // duplicates ignored
  int index;
  EXPECT_TRUE(l.Find("PERA", index));
  EXPECT_EQ(index, 2);
  // On a miss, index is the insertion point: "caju" sorts after "Banana" at 1 and before "pera",
  // hence 2.
  EXPECT_FALSE(l.Find("caju", index));
  EXPECT_EQ(index, 2);
  EXPECT_THROW(l.Insert(0, "x"), Exception);
  l.Duplicates = dupAccept;
  l.Add("banana");
  EXPECT_EQ(l.Count(), 4);
  l.Duplicates = dupError;
  EXPECT_THROW(l.Add("pera"), Exception);
}
