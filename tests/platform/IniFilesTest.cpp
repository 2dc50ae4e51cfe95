/*
 * Checks reading, editing and saving of INI text, first in memory and then on disk. Text goes in
 * through SetText or a file, is looked up by section and key without regard to case, and comes out
 * again through Text or UpdateFile with CR LF line ends and a blank line after each section. Typed
 * reads convert the stored string using the current format settings and fall back to the caller's
 * default when that fails. TMemIniFile needs UpdateFile to reach the disk, while TIniFile saves
 * with each change tested here.
 */
#include <gtest/gtest.h>

#include "platform/FormatSettings.h"
#include "platform/IniFiles.h"
#include "support/TestSupport.h"

namespace {

// The sample mixes CR LF and LF line ends, has a key before any section, a line without an equals
// sign, and a Geral section reopened in capitals with a second versao key. The Caminho value holds
// quotes and another equals sign, so the split must happen at the first one.
const char* kSample =
    "ignored=before any section\r\n"
    "; a comment\r\n"
    "[Geral]\r\n"
    "  Versao = 2.5.0  \r\n"
    "Caminho=C:\\dados\\\"x\"=y\r\n"
    "vazio=\r\n"
    "linha sem igual\r\n"
    "\r\n"
    "[eSocial]\n"
    "Ambiente=1\n"
    "[GERAL]\n"
    "Extra=mais\n"
    "versao=segunda\n";

TEST(MemIniFile, LoadsWithRunTimeSemantics) {
  TMemIniFile ini;
  ini.SetText(kSample);
  // One list serves several reads, so each read has to replace the earlier contents rather than
  // append to them.
  TStringList list;
  ini.ReadSections(list);
  ASSERT_EQ(list.Count(), 2);  // the repeated section continues the first
  EXPECT_EQ(list[0], "Geral");
  EXPECT_EQ(list[1], "eSocial");
  EXPECT_TRUE(ini.SectionExists("geral"));
  EXPECT_FALSE(ini.SectionExists("ignored"));
  EXPECT_EQ(ini.ReadString("GERAL", "VERSAO", "x"), "2.5.0");  // trimmed; first of repeated keys
  EXPECT_EQ(ini.ReadString("geral", "caminho", ""), "C:\\dados\\\"x\"=y");  // no unquoting
  EXPECT_EQ(ini.ReadString("Geral", "vazio", "padrao"), "");            // present though empty
  EXPECT_EQ(ini.ReadString("Geral", "falta", "padrao"), "padrao");
  EXPECT_TRUE(ini.ValueExists("geral", "Extra"));
  EXPECT_FALSE(ini.ValueExists("geral", "linha sem igual"));
  // Key listing keeps both spellings of the repeated key and skips the line without an equals
  // sign. The value listing below keeps that line, which puts it at index 3, after Versao, Caminho
  // and vazio, and moves Extra to index 4.
  ini.ReadSection("Geral", list);
  EXPECT_EQ(list.Text(), "Versao\r\nCaminho\r\nvazio\r\nExtra\r\nversao\r\n");
  ini.ReadSectionValues("geral", list);
  EXPECT_EQ(list[3], "linha sem igual");
  EXPECT_EQ(list[4], "Extra=mais");
}

TEST(MemIniFile, TypedReads) {
  TMemIniFile ini;
  ini.SetText("[s]\nint=42\nhex=0x1F\ndollar=$10\nbad=4x\nbool1=1\nbool0=0\nboolTrue=true\n"
              "float=1,5\nfloatDot=1.5\ndate=05/03/2021\ndatetime=05/03/2021 14:07:00\n");
  EXPECT_EQ(ini.ReadInteger("s", "int", 0), 42);
  EXPECT_EQ(ini.ReadInteger("s", "hex", 0), 31);
  EXPECT_EQ(ini.ReadInteger("s", "dollar", 0), 16);
  // A partly numeric value such as 4x counts as unreadable as a whole and gives the default, not
  // 4.
  EXPECT_EQ(ini.ReadInteger("s", "bad", -1), -1);
  EXPECT_EQ(ini.ReadInteger("s", "missing", 7), 7);
  EXPECT_TRUE(ini.ReadBool("s", "bool1", false));
  EXPECT_FALSE(ini.ReadBool("s", "bool0", true));
  EXPECT_TRUE(ini.ReadBool("s", "boolTrue", true));  // not a number: the default
  EXPECT_FALSE(ini.ReadBool("s", "boolTrue", false));
  EXPECT_DOUBLE_EQ(ini.ReadFloat("s", "float", 0), 1.5);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("s", "floatDot", -1), -1);  // "." is no decimal separator here
  EXPECT_DOUBLE_EQ(ini.ReadDate("s", "date", 0), EncodeDate(2021, 3, 5));
  EXPECT_DOUBLE_EQ(ini.ReadDateTime("s", "datetime", 0), EncodeDateTime(2021, 3, 5, 14, 7, 0));
  TFormatSettings dot;
  dot.DecimalSeparator = '.';
  // The same stored text 1.5 was refused a few lines up; with a dot as the current decimal
  // separator it now parses, so conversion happens at read time and not on loading.
  platform::ScopedFormatSettings guard(dot);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("s", "floatDot", -1), 1.5);
}

TEST(MemIniFile, WritesKeepOrderAndPlace) {
  TMemIniFile ini;
  ini.SetText("[A]\nk1=1\nk2=2\n[B]\nx=1\n");
  ini.WriteString("a", "K1", "um");  // replaces in place, keeps the written key name
  ini.WriteString("A", "k3", "tres");
  // Written values keep their outer blanks, both in the text and when read back from the same
  // object, whereas blanks around a value in loaded text are trimmed.
  ini.WriteString("C", "novo", " com brancos ");
  ini.WriteInteger("B", "n", -5);
  ini.WriteBool("B", "b", true);
  ini.WriteFloat("B", "f", 2.5);
  ini.WriteDate("B", "d", EncodeDate(2021, 3, 5));
  EXPECT_EQ(ini.Text(),
            "[A]\r\nk1=um\r\nk2=2\r\nk3=tres\r\n\r\n"
            "[B]\r\nx=1\r\nn=-5\r\nb=1\r\nf=2,5\r\nd=05/03/2021\r\n\r\n"
            "[C]\r\nnovo= com brancos \r\n\r\n");
  // Removing k2 shifts k3 up, and removing B shifts C up, so the lookups that follow would hit the
  // wrong entry if positions were left stale.
  ini.DeleteKey("a", "K2");
  ini.EraseSection("b");
  EXPECT_EQ(ini.Text(), "[A]\r\nk1=um\r\nk3=tres\r\n\r\n[C]\r\nnovo= com brancos \r\n\r\n");
  EXPECT_EQ(ini.ReadString("c", "novo", ""), " com brancos ");
  EXPECT_EQ(ini.ReadString("A", "k3", ""), "tres");  // indexes follow the removals
  EXPECT_FALSE(ini.SectionExists("B"));
}

TEST(MemIniFile, FilesRoundTripAndLegacyEncoding) {
  testing_support::TempDir dir;
  std::string path = dir.File("config.ini");
  {
    TMemIniFile ini(path);  // absent: empty
    EXPECT_FALSE(ini.SectionExists("Geral"));
    ini.WriteString("Geral", "Nome", "João & \"Filhos\"");
    ini.UpdateFile();
  }
  EXPECT_EQ(testing_support::ReadFile(path), "[Geral]\r\nNome=João & \"Filhos\"\r\n\r\n");
  TMemIniFile again(path);
  EXPECT_EQ(again.ReadString("geral", "nome", ""), "João & \"Filhos\"");

  std::string legacy = dir.File("S1000.ini");
  // Byte E3 is ã in the Windows Western code page, and followed by a plain o it is not valid
  // UTF-8. The loader must notice this and convert, since the expected string is UTF-8.
  testing_support::WriteFile(legacy, "[evt]\r\nnome=Jo\xE3o\r\n");  // written by a Windows program
  TMemIniFile fromLegacy(legacy);
  EXPECT_EQ(fromLegacy.ReadString("evt", "nome", ""), "João");

  // The constructor accepts an absent file as empty, but an explicit load of one must throw.
  EXPECT_THROW(again.LoadFromFile(dir.File("missing.ini")), EFileError);
}

// What the merged content hides is told with its lines: a section opened again with other keys or
// values, or a key of one occurrence given twice with two values. Lines count as the loader splits
// them (CR LF, LF or CR alone); names compare without case; the same content again is no conflict.
TEST(MemIniFile, TellsTheFirstRepeatThatDiffers) {
  // An empty chave marks a conflict between two whole sections, with the lines of their headers;
  // otherwise the lines are those of the two clashing keys. Lines count from 1, and blank lines
  // and comments count as well.
  struct TCaso {
    const char* texto;
    const char* secao;
    const char* chave;
    const char* primeiro;
    const char* segundo;
    uint32_t linha1, linha2;
  };
  const TCaso casos[] = {
      {"[a]\r\nk=1\r\n[b]\r\nx=1\r\n[A]\r\nk=2\r\n", "a", "", "", "", 1, 5},
      {"[a]\rk=\r[a]\rk=5\r", "a", "", "", "", 1, 3},                  // a blank template, then the values
      {"[a]\nk=1\n\n; note\n[a]\nk=1\nj=2\n", "a", "", "", "", 1, 5},  // another key in the second
      {"[a]\nk=1\nK=2\n", "a", "k", "1", "2", 2, 3},
      {"[x]\nv=1\n[a]\nk=1\n[a]\nk=1\nk=3\n", "a", "k", "1", "3", 6, 7},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.texto);
    TMemIniFile ini;
    ini.SetText(c.texto);
    const auto r = ini.FirstConflictingRepeat();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->section, c.secao);
    EXPECT_EQ(r->key, c.chave);
    EXPECT_EQ(r->firstValue, c.primeiro);
    EXPECT_EQ(r->secondValue, c.segundo);
    EXPECT_EQ(r->firstLine, c.linha1);
    EXPECT_EQ(r->secondLine, c.linha2);
  }
  // Key order and letter case do not make two occurrences differ, nor does repeating a key with
  // the same value.
  for (const char* igual : {"[a]\nk=1\nj=2\n[b]\n[A]\nj=2\nK=1\n", "[a]\nk=1\nk=1\n", "[a]\n[a]\n"}) {
    TMemIniFile ini;
    ini.SetText(igual);
    EXPECT_FALSE(ini.FirstConflictingRepeat().has_value()) << igual;
  }
}

TEST(IniFile, WritesThroughToDisk) {
  testing_support::TempDir dir;
  std::string path = dir.File("prog.ini");
  TIniFile ini(path);
  // There is no UpdateFile call here, so the file has to be complete as soon as the write returns.
  ini.WriteInteger("Geral", "Timeout", 5000);
  EXPECT_EQ(testing_support::ReadFile(path), "[Geral]\r\nTimeout=5000\r\n\r\n");
  ini.EraseSection("Geral");
  EXPECT_EQ(testing_support::ReadFile(path), "");
}

}  // namespace
