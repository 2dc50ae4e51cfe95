/*
 * Checks the payroll utility functions for dates, tax-number check digits, digit filtering,
 * integer variants, year arithmetic, the program version and folder cleaning. Most cases sit in
 * small tables that pair an input with its expected result. The two date validators also read the
 * regional format in force, so their tests swap it through a scoped object that must put the old
 * one back, or later tests would parse in the wrong order. Folder cleaning works on real files in
 * a scratch directory.
 */
#include "payroll/records/UUtil.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/FileUtils.h"
#include "platform/FormatSettings.h"
#include "support/TestSupport.h"

namespace {

// A mask left blank counts as no date, whatever its separator or year width. 31/02/2024 fits the
// mask but fails the calendar, while a time after the date is accepted.
TEST(UUtil, DataMascaraValida) {
  struct {
    const char* texto;
    bool valida;
  } casos[] = {{"  /  /    ", false}, {"  /  /  ", false},   {" / /  ", false},      {"  -  -    ", false},
               {"15/03/2024", true},  {"31/02/2024", false}, {"15/03/2024 10:20", true}, {"", false},
               {"abc", false}};
  for (const auto& c : casos) EXPECT_EQ(DataMascaraValida(c.texto), c.valida) << "\"" << c.texto << "\"";
  // The regional order decides.
  TFormatSettings us = platform::BrazilianFormatSettings();
  us.ShortDateFormat = "mm/dd/yyyy";
  platform::ScopedFormatSettings regional(us);
  // With the month first, 02/28 is 28 February, but 28/02 would need a month 28.
  EXPECT_TRUE(DataMascaraValida("02/28/2024"));
  EXPECT_FALSE(DataMascaraValida("28/02/2024"));
}

TEST(UUtil, DataSemSeparadorValida) {
  // The eight digits are read as day, month and year: 29022024 passes because 2024 is a leap year,
  // and 29022023 fails.
  EXPECT_TRUE(DataSemSeparadorValida("29022024", "/"));
  EXPECT_FALSE(DataSemSeparadorValida("29022023", "/"));
  EXPECT_FALSE(DataSemSeparadorValida("15032024", "-"));  // not the regional separator
  EXPECT_FALSE(DataSemSeparadorValida("", "/"));
  TFormatSettings hifen = platform::BrazilianFormatSettings();
  hifen.DateSeparator = '-';
  hifen.ShortDateFormat = "dd-mm-yyyy";
  platform::ScopedFormatSettings regional(hifen);
  EXPECT_TRUE(DataSemSeparadorValida("15032024", "-"));
}

TEST(UUtil, CNPJeCPFValidos) {
  // The pairs ending in 81/82 and 25/24 differ only in the last check digit. For 529982247 the
  // weighted sums are 295 and 347, giving 2 and then 5. The usual punctuation is accepted, but a
  // stray space, a letter or a wrong length is not.
  struct {
    const char* texto;
    bool cnpj, cpf;
  } casos[] = {
      {"11222333000181", true, false},     {"11.222.333/0001-81", true, false}, {"11222333000182", false, false},
      {"52998224725", false, true},        {"529.982.247-25", false, true},     {"52998224724", false, false},
      {"00", false, false},                {"", false, false},                  {"11 222333000181", false, false},
      {"112223330001810", false, false},   {"5299822472", false, false},        {"1122233300018a", false, false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(CNPJValido(c.texto), c.cnpj) << c.texto;
    EXPECT_EQ(CPFValido(c.texto), c.cpf) << c.texto;
  }
}

TEST(UUtil, ApenasDigitosEVariantEhInteiro) {
  EXPECT_EQ(ApenasDigitos("a1.2/3-4 ç5"), "12345");
  EXPECT_EQ(ApenasDigitos(""), "");
  struct {
    Variant v;
    // Text counts when it holds a whole number; 99999999999 is one too, but exceeds the 32-bit
    // maximum of 2147483647.
    bool inteiro;
  } casos[] = {{Variant("12"), true}, {Variant("-7"), true}, {Variant(12), true},   {Variant("1.5"), false},
               {Variant(""), false},  {Variant("a"), false}, {Variant(1.5), false}, {Variant("99999999999"), false}};
  for (const auto& c : casos) EXPECT_EQ(VariantEhInteiro(c.v), c.inteiro) << c.v.AsString();
}

TEST(UUtil, SomaAnosKeepsTheTimeOfDay) {
  const TDateTime hora = EncodeTime(13, 45, 10);
  EXPECT_EQ(SomaAnos(EncodeDate(2024, 2, 28) + hora, -3), EncodeDate(2021, 2, 28) + hora);
  // 2021 has no 29 February, so the day falls back to the 28th; 2028 has one and keeps it.
  EXPECT_EQ(SomaAnos(EncodeDate(2024, 2, 29) + hora, -3), EncodeDate(2021, 2, 28) + hora);
  EXPECT_EQ(SomaAnos(EncodeDate(2024, 2, 29), 4), EncodeDate(2028, 2, 29));
  EXPECT_EQ(SomaAnos(EncodeDate(2023, 12, 31) + hora, 1), EncodeDate(2024, 12, 31) + hora);
}

TEST(UUtil, VersaoDoExecutavelIsTheProjectVersion) {
  EXPECT_EQ(VersaoDoExecutavel(), "1.0.0.0");
}

TEST(UUtil, LimpaPastaRemovesEveryFileAndKeepsFolders) {
  testing_support::TempDir dir;
  const std::string raiz = dir.File("docs");
  platform::ForceDirectories(raiz + "/sub/fundo");
  platform::ForceDirectories(raiz + "/protegida");
  testing_support::WriteFile(raiz + "/a.xml", "a");
  testing_support::WriteFile(raiz + "/sub/b.xml", "b");
  testing_support::WriteFile(raiz + "/sub/fundo/c.xml", "c");
  testing_support::WriteFile(raiz + "/somente-leitura.xml", "r");
  ::chmod((raiz + "/somente-leitura.xml").c_str(), 0444);
  // Written before the folder loses write permission, since an ordinary user could not create it
  // afterwards. Deleting a file needs write permission on its folder, not on the file itself.
  testing_support::WriteFile(raiz + "/protegida/d.xml", "d");
  ::chmod((raiz + "/protegida").c_str(), 0555);
  // A link to a folder outside: removed itself, the folder it points to untouched.
  const std::string fora = dir.File("fora");
  platform::ForceDirectories(fora);
  testing_support::WriteFile(fora + "/guardado.xml", "g");
  ASSERT_EQ(::symlink(fora.c_str(), (raiz + "/atalho").c_str()), 0);

  EXPECT_TRUE(LimpaPasta(raiz));
  EXPECT_TRUE(platform::DirectoryExists(raiz + "/sub/fundo"));
  EXPECT_TRUE(platform::DirectoryExists(raiz + "/protegida"));
  for (const char* f : {"/a.xml", "/sub/b.xml", "/sub/fundo/c.xml", "/somente-leitura.xml", "/protegida/d.xml", "/atalho"})
    EXPECT_FALSE(platform::PathExists(raiz + f)) << f;
  EXPECT_TRUE(platform::FileExists(fora + "/guardado.xml"));

  EXPECT_FALSE(LimpaPasta(dir.File("ausente")));
  EXPECT_FALSE(LimpaPasta(raiz + "/../fora/guardado.xml"));  // a file is no folder
  // These must throw before anything is deleted, because they name real places, the user's home
  // among them. An unset HOME falls back to "/", as a string cannot be built from null.
  for (const std::string& recusada : {std::string(""), std::string("/"), std::string("  "),
                                      std::string(std::getenv("HOME") ? std::getenv("HOME") : "/")})
    EXPECT_THROW(LimpaPasta(recusada), Exception) << recusada;
}

}  // namespace
