/*
 * Checks how INI text becomes lines, sections and records, from the bytes of a file up to the
 * notices in the window's log. A small four-field schema is read through LerArquivoIniVetor, and
 * each table case runs under both section orders with the same expected result. TLeitorLinhasIni
 * is also walked line by line to show where the two orders differ. The last test calls
 * LerLinhasArquivo directly for encodings, NUL bytes and paths that cannot be read.
 */
#include "payroll/import/LeitorLinhasIni.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/FakeJanelaFolha.h"
#include "platform/FileUtils.h"
#include "support/TestSupport.h"

using namespace folhaini;

namespace {

// A record with one field from the root section, two from [g] and one from [h], enough to see
// which section and record a value went to.
struct TReg {
  std::string a, b, c, d;
};

// Only Nome uses trSemBrancos, which removes spaces inside the value but keeps tabs: "a b\tc" is
// stored as "ab\tc".
TEsquemaIni<TReg> Esquema(TOrdemSecao ordem) {
  TEsquemaIni<TReg> e;
  e.Ordem = ordem;
  e.Raiz = "[raiz]";
  e.Campos = {Campo("[raiz]", "id", &TReg::a), Campo("[g]", "x", &TReg::b), Campo("[g]", "key", &TReg::c),
              Campo("[h]", "Nome", &TReg::d, trSemBrancos)};
  return e;
}

// The records of the text as "a|b|c|d" joined by ";", and the memoLog notices.
struct Lido {
  std::string registros;
  std::vector<std::string> avisos;
};

// Writes the text to a scratch file, reads it with the schema and returns plain strings, so
// nothing in the result depends on the local window or folder. The file name matters: notices
// start with it.
Lido LerLinhas(const std::string& texto, TOrdemSecao ordem) {
  testing_support::TempDir dir;
  const std::string arquivo = dir.File("S9999.ini");
  testing_support::WriteFile(arquivo, texto);
  FakeJanelaFolha janela;
  TVetorRegistros<TReg> vetor;
  LerArquivoIniVetor(janela, arquivo, Esquema(ordem), vetor);
  Lido r;
  for (const auto& reg : vetor) {
    if (!r.registros.empty()) r.registros += ";";
    r.registros += reg->a + "|" + reg->b + "|" + reg->c + "|" + reg->d;
  }
  r.avisos = janela.Log;
  return r;
}

struct CasoLinhas {
  const char* nome;
  std::string texto;
  const char* registros;
  // How many lines must be listed as not read.
  int avisos;
};

void PrintTo(const CasoLinhas& c, std::ostream* os) { *os << c.nome; }

// Each parameter pairs a table case with a section order.
class LinhasIni : public ::testing::TestWithParam<std::tuple<CasoLinhas, TOrdemSecao>> {};

// Root lines at indexes 0 to 2 start no record: with two blank lines before it, [raiz] is at index
// 2 and fills the first record, and the one at index 4 starts the second. At index 3 it does start
// one, and the empty first record is dropped. Unread keys are listed only under a section the
// schema knows: of the three x lines in KeyOnlyUnderItsSection, just the one in [h] counts.
const CasoLinhas kCasosLinhas[] = {
    {"CrLf", "[g]\r\nx=1\r\nkey=2\r\n", "|1|2|", 0},
    {"Lf", "[g]\nx=1\nkey=2\n", "|1|2|", 0},
    {"Cr", "[g]\rx=1\rkey=2", "|1|2|", 0},
    {"LastLineWithoutBreak", "[g]\r\nx=1", "|1||", 0},
    {"TextAfterBracketIgnored", "[g] comentario\r\nx=1", "|1||", 0},
    {"PipesRemovedFromKeyAndValueKeepsEquals", "[g]\r\nk|e|y=v=w", "||v=w|", 0},
    {"BlankBeforeEqualsMatchesNothingAndIsListed", "[g]\r\nx =v\r\nkey=2", "||2|", 1},
    {"LetterCaseOfSectionsAndKeys", "[G]\r\nX=1\r\n[H]\r\nnOmE=a b\tc", "|1||ab\tc", 0},
    {"OnlyAsciiLettersUpperCased", "[g]\r\nx\xC3\xA7=1", "|||", 1},
    {"KeyOnlyUnderItsSection", "x=1\r\n[h]\r\nx=2\r\n[outra]\r\nx=3", "|||", 1},
    {"ValueWithBracketIsAKeyLine", "[g]\r\nx=[v]\r\nkey=2", "|[v]|2|", 0},
    {"SectionWithBlanksAndTabsAround", " \t[g]\t \r\nx=1", "|1||", 0},
    {"RootAtLinesZeroToTwoStartsNoRecord", "\r\n\r\n[raiz]\r\nid=1\r\n[raiz]\r\nid=2", "1|||;2|||", 0},
    {"LateRootDropsTheEmptyFirstRecord", "\r\n\r\n\r\n[RAIZ]\r\nid=1", "1|||", 0},
    {"RootWithBlanksStillStartsARecord", "[raiz]\r\nid=1\r\n\r\n [raiz] \t\r\nid=2", "1|||;2|||", 0},
    {"ValuesAfterTheRootGoToTheNewRecord", "[raiz]\r\nid=1\r\n[g]\r\nx=a\r\n[raiz]\r\nid=2\r\n[g]\r\nx=b",
     "1|a||;2|b||", 0},
    {"EmptyFileKeepsOneEmptyRecord", "", "|||", 0},
    {"BlankLinesAreNotListed", "[g]\r\n\r\n   \r\nx=1", "|1||", 0},
    {"LineWithoutEqualsInAKnownSectionIsListed", "[g]\r\nsolta\r\nx=1", "|1||", 1},
};

TEST_P(LinhasIni, ReadsTheLinesOfTheTable) {
  const auto& [c, ordem] = GetParam();
  const Lido r = LerLinhas(c.texto, ordem);
  EXPECT_EQ(r.registros, c.registros);
  EXPECT_EQ(static_cast<int>(r.avisos.size()), c.avisos) << (r.avisos.empty() ? "" : r.avisos.front());
}

INSTANTIATE_TEST_SUITE_P(Linhas, LinhasIni,
                         ::testing::Combine(::testing::ValuesIn(kCasosLinhas),
                                            ::testing::Values(osLinhaAtual, osLinhaAnterior)),
                         [](const auto& i) {
                           // The suffix keeps the names unique, since each case is run twice.
                           return std::string(std::get<0>(i.param).nome) +
                                  (std::get<1>(i.param) == osLinhaAtual ? "_CurrentLine" : "_PreviousLine");
                         });

TEST(LinhasIniAvisos, NoticeNamesFileLineSectionAndText) {
  // The schema has no Tpamb2 under [g]. The notice counts lines from 1 and shows section and text
  // as written, not upper-cased.
  const Lido r = LerLinhas("[g]\r\nx=1\r\nTpamb2=1", osLinhaAtual);
  ASSERT_EQ(r.avisos.size(), 1u);
  EXPECT_EQ(r.avisos[0], "S9999.ini, linha 3: chave não lida em [g]: Tpamb2=1");
}

TEST(LinhasIniSecao, ASectionLineTakesEffectOnItsOwnLineOrTheNext) {
  // Lists the section in force at each line, with a k after it when the line is a key line.
  auto secoes = [](TOrdemSecao ordem) {
    TLeitorLinhasIni l({"[a]", "x=1", "[b]", "y=2"}, ordem);
    std::string r;
    while (l.Proxima()) r += l.Secao() + (l.LinhaDeChave() ? "k" : "") + ",";
    return r;
  };
  // At the line [b] the first order already answers [B], the second still [A]. Both answer [B] at
  // y=2, so key lines get the same section either way.
  EXPECT_EQ(secoes(osLinhaAtual), "[A],[A]k,[B],[B]k,");
  EXPECT_EQ(secoes(osLinhaAnterior), ",[A]k,[A],[B]k,");
}

// Encodings by byte-order mark, and what a damaged or unreadable file gives.
TEST(LinhasIniArquivo, EncodingsAndBadFiles) {
  testing_support::TempDir dir;
  struct Caso {
    const char* nome;
    std::string bytes;
    std::vector<std::string> linhas;  // empty: refused as damaged
  };
  // Texts with NUL bytes need an explicit length, or the string would end at the first one.
  // Without a mark, bytes that are not valid UTF-8 are read as Windows-1252; after a UTF-8 mark
  // the same fault is refused. The odd UTF-16 case has three bytes after its mark, so half a
  // character is left over.
  const Caso casos[] = {
      {"utf8bom", "\xEF\xBB\xBF[a]\r\nx=\xC3\xA7", {"[a]", "x=ç"}},
      {"utf16le", std::string("\xFF\xFE[\0a\0]\0\r\0\n\0x\0=\0\xE7\0", 18), {"[a]", "x=ç"}},
      {"utf16be", std::string("\xFE\xFF\0[\0a\0]\0\n\0x", 12), {"[a]", "x"}},
      {"utf8", "[a]\nx=\xC3\xA7", {"[a]", "x=ç"}},
      {"cp1252", "[a]\r\nx=\xC1vila", {"[a]", "x=Ávila"}},
      {"nul", std::string("[a]\r\nx=1\0\0", 10), {}},
      {"utf16odd", std::string("\xFF\xFE[\0a", 5), {}},
      {"utf8bomInvalid", "\xEF\xBB\xBF[a]\r\nx=\xE7", {}},
  };
  for (const Caso& c : casos) {
    const std::string arquivo = dir.File(std::string(c.nome) + ".ini");
    testing_support::WriteFile(arquivo, c.bytes);
    if (!c.linhas.empty()) {
      EXPECT_EQ(LerLinhasArquivo(arquivo), c.linhas) << c.nome;
    } else {
      const std::string erro = testing_support::MensagemDe<EFileError>([&] { LerLinhasArquivo(arquivo); });
      EXPECT_NE(erro.find("danificado ou truncado"), std::string::npos) << erro;
      EXPECT_NE(erro.find(arquivo), std::string::npos) << erro;
    }
  }

  // A NUL byte: the error names the file and the line, in Portuguese.
  const struct {
    const char* nome;
    std::string bytes;
    int linha;
  } nulos[] = {
      {"nul2", std::string("[a]\r\nx=1\0\r\ny=2", 13), 2},
      {"nul3", std::string("[a]\r\nx=1\r\n\0y=2", 13), 3},
      {"nul1", std::string("\0[a]", 4), 1},
  };
  for (const auto& n : nulos) {
    const std::string arquivo = dir.File(std::string(n.nome) + ".ini");
    testing_support::WriteFile(arquivo, n.bytes);
    EXPECT_EQ(testing_support::MensagemDe<EFileError>([&] { LerLinhasArquivo(arquivo); }),
              "Arquivo danificado ou truncado: \"" + arquivo + "\", linha " + std::to_string(n.linha) +
                  ": caractere nulo (byte 0) no texto")
        << n.nome;
  }

  // A folder with the name of an INI file: the path exists but has no lines to read.
  const std::string pasta = dir.File("S1000.ini");
  platform::ForceDirectories(pasta);
  const std::string link = dir.File("quebrado.ini");
  // The target is never created, so the link exists and leads nowhere. The assertion stops the
  // test if the link could not be made, as it would then only repeat the absent file.
  ASSERT_EQ(::symlink(dir.File("nada").c_str(), link.c_str()), 0);
  for (const std::string& caminho : {dir.File("ausente.ini"), pasta, link}) {
    const std::string erro = testing_support::MensagemDe<EFileError>([&] { LerLinhasArquivo(caminho); });
    EXPECT_NE(erro.find("\"" + caminho + "\""), std::string::npos) << erro;
  }
}

}  // namespace
