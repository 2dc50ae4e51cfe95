#include <gtest/gtest.h>

#include "framework/ZODaZeze.h"

namespace {

// Counts live instances so that the tests see exactly what the list frees.
struct Item {
  static int alive;
  int key;
  int tag;
  explicit Item(int k, int t = 0) : key(k), tag(t) { ++alive; }
  ~Item() { --alive; }
};
int Item::alive = 0;

int ByKey(const Item* a, const Item* b) { return a->key < b->key ? -1 : (a->key > b->key ? 1 : 0); }
// A comparer that answers other magnitudes than -1 and 1.
int ByKeyWide(const Item* a, const Item* b) { return (a->key - b->key) * 5; }

class ObjectList : public ::testing::Test {
protected:
  void SetUp() override { Item::alive = 0; }
  void TearDown() override { EXPECT_EQ(Item::alive, 0); }
};

TEST_F(ObjectList, OwningListFreesWhatLeavesIt) {
  {
    TZIDiObjectList<Item> list(true);
    EXPECT_EQ(list.Add(new Item(1)), 0);
    EXPECT_EQ(list.Add(std::make_unique<Item>(2)), 1);
    list.Insert(0, new Item(0));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0]->key, 0);
    EXPECT_EQ(Item::alive, 3);

    list.Delete(0);
    EXPECT_EQ(Item::alive, 2);
    list.SetItem(0, new Item(10));  // the replaced item is freed
    EXPECT_EQ(Item::alive, 2);
    EXPECT_EQ(list.GetItem(0)->key, 10);

    Item* second = list[1];
    Item* taken = list.Extract(second);  // not freed
    EXPECT_EQ(taken, second);
    EXPECT_EQ(Item::alive, 2);
    EXPECT_EQ(list.Count(), 1);
    delete taken;
    EXPECT_EQ(list.Extract(second), nullptr);

    Item* first = list[0];
    EXPECT_EQ(list.Remove(first), 0);
    EXPECT_EQ(Item::alive, 0);
    EXPECT_EQ(list.Remove(first), -1);

    list.Add(new Item(3));
    list.Add(new Item(4));
    list.Clear();
    EXPECT_EQ(Item::alive, 0);
    list.Add(new Item(5));
  }
  EXPECT_EQ(Item::alive, 0);  // freed with the list
}

TEST_F(ObjectList, NonOwningListNeverFrees) {
  Item a(1), b(2), c(3);
  {
    TZIDiObjectList<Item> list(false);
    list.Add(&a);
    list.Add(&b);
    list.SetItem(1, &c);
    list.Delete(0);
    EXPECT_EQ(list.IndexOf(&c), 0);
    list.Clear();
    list.Add(&a);
    EXPECT_THROW(list.Add(std::make_unique<Item>(9)), Exception);
  }
  EXPECT_EQ(Item::alive, 3);
  EXPECT_EQ(a.key + b.key + c.key, 6);
}

TEST_F(ObjectList, IndexOutsideTheListRaises) {
  TZIDiObjectList<Item> list(true);
  list.Add(new Item(1));
  for (int bad : {-1, 1, 5}) {
    try {
      list.GetItem(bad);
      FAIL() << bad;
    } catch (const EArgumentOutOfRange& e) {
      EXPECT_STREQ(e.what(), "Argument out of range");
    }
    EXPECT_THROW(list.Delete(bad), EArgumentOutOfRange);
    EXPECT_THROW(list.SetItem(bad, nullptr), EArgumentOutOfRange);
  }
  EXPECT_THROW(list.Insert(2, nullptr), EArgumentOutOfRange);
  list.Insert(1, new Item(2));  // at Count: appended
  EXPECT_EQ(list[1]->key, 2);
}

TEST_F(ObjectList, FindObjectNeedsSortAndFindsTheFirstEqual) {
  TZIDiObjectList<Item> list(true);
  for (int k : {5, 1, 3, 3, 9, 3}) list.Add(new Item(k, list.Count()));
  Item probe(3);
  try {
    list.FindObject(&probe, ByKey, false);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Lista de Objetos não foi ordenada por chamada ao método \"Sort\"");
  }
  list.Sort(ByKey);
  EXPECT_TRUE(list.IsSorted());
  int found = list.FindObject(&probe, ByKey, false);
  EXPECT_EQ(found, 1);  // 1, 3, 3, 3, 5, 9
  EXPECT_EQ(list[found]->tag, 2);  // the sort keeps equal items in their order
  Item above(10), below(0), between(4);
  EXPECT_EQ(list.FindObject(&above, ByKey, true), list.Count());
  EXPECT_EQ(list.FindObject(&above, ByKey, false), -1);
  EXPECT_EQ(list.FindObject(&below, ByKey, true), 0);
  EXPECT_EQ(list.FindObject(&between, ByKey, true), 4);
  // The sign counts, not the magnitude: a comparer answering 5 or -5 finds the same.
  EXPECT_EQ(list.FindObject(&probe, ByKeyWide, false), 1);
  EXPECT_EQ(list.FindObject(&between, ByKeyWide, false), -1);
  EXPECT_EQ(list.FindObject(&between, ByKeyWide, true), 4);

  list.Add(new Item(0));
  EXPECT_FALSE(list.IsSorted());
  EXPECT_THROW(list.FindObject(&probe, ByKey, false), Exception);
}

TEST_F(ObjectList, AssignSharesTheObjectsWithANonOwningList) {
  TZIDiObjectList<Item> owner(true);
  owner.Add(new Item(1));
  owner.Add(new Item(2));
  TZIDiObjectList<Item> view(false);
  view.Add(new Item(99));  // not owned by the view: freed here by hand
  delete view[0];
  view.Assign(owner);
  ASSERT_EQ(view.Count(), 2);
  EXPECT_EQ(view[1], owner[1]);
  TZIDiObjectList<Item> another(true);
  EXPECT_THROW(another.Assign(owner), Exception);  // two owners would free the objects twice
  owner.Assign(owner);
  EXPECT_EQ(owner.Count(), 2);
  int sum = 0;
  for (Item* it : view) sum += it->key;
  EXPECT_EQ(sum, 3);
}

TEST(HttpHeader, OneLinePerHeader) {
  THttpHeader h;
  EXPECT_EQ(h.AddHeader("Content-Type", "text/xml"), 0);
  EXPECT_EQ(h.AddHeader("SOAPAction", "\"urn:x\""), 1);
  EXPECT_EQ(h.AddHeader("Content-Type", "application/soap+xml; charset=utf-8"), 0);
  EXPECT_EQ(h.Count(), 2);
  EXPECT_EQ(h[0], "Content-Type: application/soap+xml; charset=utf-8");
  EXPECT_EQ(h.GetHeaderValue("Content-Type"), "application/soap+xml; charset=utf-8");
  EXPECT_EQ(h.GetHeaderValue("Content"), "application/soap+xml; charset=utf-8");  // the beginning of the line
  EXPECT_EQ(h.GetHeaderValue("content-type"), "");  // exact case
  EXPECT_EQ(h.GetHeaderValue("Missing"), "");
  EXPECT_EQ(h.GetHeaderIndex("Missing"), -1);
  EXPECT_EQ(h.GetHeaderValue(1), "\"urn:x\"");
  EXPECT_EQ(h.GetHeaderValue(7), "");
  h.Add("no colon here");
  EXPECT_EQ(h.GetHeaderValue(2), "");
}

}  // namespace
