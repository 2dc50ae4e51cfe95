// The FoxPro table reader: column types, records, code pages, names, the cache, damaged files,
// and the independent check with Debian's python3-dbf.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <functional>
#include <map>
#include <optional>

#include "platform/FileUtils.h"
#include "platform/FormatSettings.h"
#include "platform/StrUtils.h"
#include "platform/VfpTabelas.h"
#include "support/ExternalTool.h"
#include "support/TestSupport.h"
#include "support/VfpTabelaTeste.h"

using namespace platform;
using testing_support::MensagemDe;
using testing_support::TempDir;
using testing_support::VfpTabelaTeste;

namespace {

// Writes the table, with its memo file if it has a memo column, and loads it directly instead of
// through the cache. That is why tests can reuse the name "t" for one table after another. An
// empty memo path tells the loader there is none.
std::shared_ptr<const TVfpTable> Carregar(const TempDir& dir, const VfpTabelaTeste& t, const std::string& nome = "t") {
  t.Gravar(dir.Path(), nome + ".dbf");
  std::string fpt = t.TemMemo() ? dir.File(nome + ".fpt") : std::string();
  return TVfpTable::Load(dir.File(nome + ".dbf"), fpt);
}

constexpr const char* kErro = "<erro>";

// One column with one cell, and what that cell must give when read as text, as an integer and as a
// number.
struct CasoTipo {
  const char* nome;
  char tipo;
  int tamanho;
  int decimais;
  std::optional<std::string> valor;
  const char* texto;    // kErro: reading raises
  const char* inteiro;  // decimal text of the integer, or kErro
  const char* numero;   // decimal text of the number (with "."), or kErro
};

// Turns the reader's two error types into kErro, so a failed reading can be compared like a value.
// Any other exception passes through and fails the test.
std::string Resultado(const std::function<std::string()>& f) {
  try {
    return f();
  } catch (const EDatabaseError& e) {
    return kErro;
  } catch (const EConvertError& e) {
    return kErro;
  }
}

}  // namespace

TEST(VfpTabelas, CadaTipoDeColunaLidoComoTextoInteiroENumero) {
  // Integers round half away from zero: 1234.50 gives 1235, -0.75 gives -1 and 3.125 gives 3. Text
  // is stricter: "12,5" is a number but no integer, and blank text is neither, whereas a blank
  // numeric, date or logical cell counts as 0. A filled date or time reads only as text, and an
  // unsupported type loads but raises when its cell is read.
  const CasoTipo casos[] = {
      {"C acentos e brancos a esquerda", 'C', 12, 0, "  JOÃO  ", "  JOÃO", kErro, kErro},
      {"C inteiro", 'C', 6, 0, " 42", " 42", "42", "42"},
      {"C decimal com virgula", 'C', 8, 0, "12,5", "12,5", kErro, "12.5"},
      {"C decimal com ponto", 'C', 8, 0, "12.5", "12.5", kErro, "12.5"},
      {"C vazio", 'C', 4, 0, "", "", kErro, kErro},
      {"N com fracao", 'N', 10, 2, "1234.50", "1234,5", "1235", "1234.5"},
      {"N inteiro com zeros", 'N', 10, 2, "12.00", "12", "12", "12"},
      {"N negativo", 'N', 8, 2, "-0.75", "-0,75", "-1", "-0.75"},
      {"N em branco", 'N', 8, 2, "", "", "0", "0"},
      {"N estourado", 'N', 6, 2, "******", kErro, kErro, kErro},
      {"F", 'F', 10, 3, "3.125", "3,125", "3", "3.125"},
      {"D", 'D', 0, 0, "20240131", "20240131", kErro, kErro},
      {"D em branco", 'D', 0, 0, "", "", "0", "0"},
      {"T", 'T', 0, 0, "20240131235959", "20240131235959", kErro, kErro},
      {"T dia zero", 'T', 0, 0, "", "", "0", "0"},
      {"L T", 'L', 0, 0, "T", "T", "1", "1"},
      {"L y", 'L', 0, 0, "y", "T", "1", "1"},
      {"L n", 'L', 0, 0, "n", "F", "0", "0"},
      {"L F", 'L', 0, 0, "F", "F", "0", "0"},
      {"L interrogacao", 'L', 0, 0, "?", "", "0", "0"},
      {"L branco", 'L', 0, 0, "", "", "0", "0"},
      {"M", 'M', 0, 0, "Observação com acento  ", "Observação com acento  ", kErro, kErro},
      {"M numero", 'M', 0, 0, "17", "17", "17", "17"},
      {"M vazio", 'M', 0, 0, "", "", kErro, kErro},
      {"I", 'I', 0, 0, "-42", "-42", "-42", "-42"},
      {"Y", 'Y', 0, 0, "1234.5678", "1234,5678", "1235", "1234.5678"},
      {"Y inteiro", 'Y', 0, 0, "-7", "-7", "-7", "-7"},
      {"B", 'B', 0, 0, "1234.25", "1234,25", "1234", "1234.25"},
      {"V nao suportado", 'V', 10, 0, "abc", kErro, kErro, kErro},
      {"G nao suportado", 'G', 4, 0, "", kErro, kErro, kErro},
  };
  TempDir dir;
  for (const CasoTipo& c : casos) {
    SCOPED_TRACE(c.nome);
    VfpTabelaTeste t;
    t.Coluna("VALOR", c.tipo, c.tamanho, c.decimais).Linha({c.valor});
    auto tab = Carregar(dir, t);
    ASSERT_EQ(tab->RecordCount(), 1u);
    // The column is declared as VALOR and looked up in small letters; FindField gives a negative
    // index when there is no such column.
    int f = tab->FindField("valor");
    ASSERT_GE(f, 0);
    EXPECT_EQ(Resultado([&] { return tab->AsString(0, f); }), c.texto);
    EXPECT_EQ(Resultado([&] { return IntToStr(tab->AsInteger(0, f)); }), c.inteiro);
    EXPECT_EQ(Resultado([&] {
                char buf[64];
                // This format drops trailing zeros, so 12.00 is compared as "12", and it does not
                // depend on the regional settings that shape AsString.
                snprintf(buf, sizeof buf, "%.10g", tab->AsFloat(0, f));
                return std::string(buf);
              }),
              c.numero);
  }
}

TEST(VfpTabelas, NumerosSeguemOSeparadorDecimalRegional) {
  TempDir dir;
  VfpTabelaTeste t;
  t.Coluna("N", 'N', 10, 2).Coluna("Y", 'Y').Coluna("B", 'B').Linha({"1234.50", "2.5", "0.25"});
  auto tab = Carregar(dir, t);
  // The settings change after the table is loaded, so the separator has to be applied when a value
  // is read and not when the file is. The thousands separator is never written: the result is
  // 1234.5, not 1,234.5.
  TFormatSettings fs = BrazilianFormatSettings();
  fs.DecimalSeparator = '.';
  fs.ThousandSeparator = ',';
  ScopedFormatSettings escopo(fs);
  EXPECT_EQ(tab->AsString(0, 0), "1234.5");
  EXPECT_EQ(tab->AsString(0, 1), "2.5");
  EXPECT_EQ(tab->AsString(0, 2), "0.25");
}

TEST(VfpTabelas, ErrosDeValorNomeiamColunaEValor) {
  TempDir dir;
  VfpTabelaTeste t;
  // The second value has a letter O between the ones. The message quotes it, which lets a user
  // spot a character that passes for a zero.
  t.Coluna("SALARIO", 'N', 6, 2).Coluna("CATEG", 'C', 4).Linha({"******", "1O1"});
  auto tab = Carregar(dir, t);
  std::string m = MensagemDe([&] { tab->AsFloat(0, 0); });
  EXPECT_NE(m.find("SALARIO"), std::string::npos) << m;
  EXPECT_NE(m.find("******"), std::string::npos) << m;
  m = MensagemDe([&] { tab->AsInteger(0, 1); });
  EXPECT_NE(m.find("CATEG"), std::string::npos) << m;
  EXPECT_NE(m.find("'1O1'"), std::string::npos) << m;
}

TEST(VfpTabelas, CamposNulosPelosBitsDeNullFlagsEmOrdemDeDeclaracao) {
  TempDir dir;
  VfpTabelaTeste t;
  // The last argument marks a column as nullable, and only those take a bit: A has bit 0, C bit 1
  // and D bit 2, while B has none. In the second row C and D are null, so bits 1 and 2 are set;
  // counting B as well would read C from the wrong bit.
  t.Coluna("A", 'C', 3, 0, true).Coluna("B", 'N', 5, 0, false).Coluna("C", 'N', 5, 1, true).Coluna("D", 'D', 0, 0, true);
  t.Linha({std::nullopt, "1", "2.5", "20240101"});
  t.Linha({"x", "2", std::nullopt, std::nullopt});
  auto tab = Carregar(dir, t);
  // The hidden column with the null bits exists in the file but cannot be found by name.
  EXPECT_EQ(tab->FindField("_NullFlags"), -1);
  EXPECT_TRUE(tab->IsNull(0, 0));
  EXPECT_FALSE(tab->IsNull(0, 2));
  // A null reads as "" or 0, the same as a blank; IsNull is the one call that tells them apart.
  EXPECT_EQ(tab->AsString(0, 0), "");
  EXPECT_EQ(tab->AsString(0, 2), "2,5");
  EXPECT_EQ(tab->AsString(0, 3), "20240101");
  EXPECT_EQ(tab->AsString(1, 0), "x");
  EXPECT_TRUE(tab->IsNull(1, 2));
  EXPECT_EQ(tab->AsFloat(1, 2), 0.0);
  EXPECT_EQ(tab->AsString(1, 3), "");
  EXPECT_EQ(tab->AsString(1, 1), "2");
}

TEST(VfpTabelas, RegistrosApagadosMarcaDeFimEContagemMaiorQueOArquivo) {
  TempDir dir;
  VfpTabelaTeste t;
  t.Coluna("COD", 'C', 3);
  t.Linha({"001"}).Linha({"002"}, true).Linha({"003"}).Linha({"004"});
  std::string dbf = t.Dbf();
  // Writes the given bytes as a table without memo and lists the codes of the records the reader
  // keeps.
  auto codigos = [&](const std::string& bytes) {
    testing_support::WriteFile(dir.File("r.dbf"), bytes);
    auto tab = TVfpTable::Load(dir.File("r.dbf"), "");
    std::string s;
    for (size_t i = 0; i < tab->RecordCount(); ++i) s += tab->AsString(i, 0) + ";";
    return s;
  };
  EXPECT_EQ(codigos(dbf), "001;003;004;");
  // The end mark after the second record stops the reading.
  std::string comFim = dbf;
  size_t header = static_cast<unsigned char>(dbf[8]) | static_cast<unsigned char>(dbf[9]) << 8;
  // A record takes 4 bytes, the deletion flag and three characters, so this overwrites the flag of
  // the third one. Record 002 before it is deleted, which leaves 001 alone.
  comFim[header + 2 * 4] = '\x1A';
  EXPECT_EQ(codigos(comFim), "001;");
  // A record being appended: the count says 5, the file holds four and half of the fifth.
  std::string crescendo = dbf.substr(0, dbf.size() - 1) + " 00";
  // The record count starts at byte 4, low byte first, so one byte is enough for small counts. The
  // closing mark was cut off above, and the fifth record has 3 of its 4 bytes; it must be dropped
  // without an error.
  crescendo[4] = 5;
  EXPECT_EQ(codigos(crescendo), "001;003;004;");
  // The count of the header wins over the records after it.
  std::string contagem = dbf;
  // The count includes deleted records: 2 covers 001 and the deleted 002, so only 001 is returned.
  contagem[4] = 2;
  EXPECT_EQ(codigos(contagem), "001;");
}

TEST(VfpTabelas, VersoesDeFoxProComMemoEmBlocosDeTexto) {
  TempDir dir;
  for (uint8_t versao : {uint8_t(0x30), uint8_t(0x31), uint8_t(0x32), uint8_t(0xF5), uint8_t(0x03)}) {
    SCOPED_TRACE(static_cast<int>(versao));
    VfpTabelaTeste t;
    t.Versao = versao;
    // The older 0xF5 format is tried with 512-byte blocks and the others with 32. Version 0x03
    // stands for a table without memo, so it gets no OBS column.
    t.BlocoMemo = versao == 0xF5 ? 512 : 32;
    t.Coluna("NOME", 'C', 10);
    if (versao != 0x03) t.Coluna("OBS", 'M');
    t.Coluna("VAL", 'N', 8, 2);
    for (int i = 0; i < 3; ++i) {
      std::vector<testing_support::VfpValor> v{"R" + std::to_string(i)};
      // Lengths of 0, 40 and 80 give an empty memo and two that need more than one 32-byte block.
      if (versao != 0x03) v.push_back(std::string(40 * i, 'a' + i));
      v.push_back(std::to_string(i) + ".50");
      t.Linha(v);
    }
    auto tab = Carregar(dir, t, "v" + std::to_string(versao));
    ASSERT_EQ(tab->RecordCount(), 3u);
    EXPECT_EQ(tab->Version(), versao);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(tab->AsString(i, tab->FindField("nome")), "R" + std::to_string(i));
      if (versao != 0x03) {
        EXPECT_EQ(tab->AsString(i, tab->FindField("obs")), std::string(40 * i, 'a' + i));
      }
      EXPECT_EQ(tab->AsString(i, tab->FindField("val")), std::to_string(i) + ",5");
    }
  }
}

TEST(VfpTabelas, PaginasDeCodigoDecodificadasParaUtf8) {
  TempDir dir;
  // A mark of 0x00 names no code page and is read as 1252. Code page 437 has no Ã, so that case
  // uses another text.
  struct Caso {
    uint8_t marca;
    TVfpCodePage pagina;
    const char* texto;
  } casos[] = {{0x03, vcp1252, "JOÃO CONCEIÇÃO"}, {0x00, vcp1252, "JOÃO CONCEIÇÃO"},
               {0x02, vcp850, "JOÃO CONCEIÇÃO"}, {0x01, vcp437, "ÇÉ ñ à"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.marca));
    VfpTabelaTeste t;
    t.MarcaCodigo = c.marca;
    t.Coluna("NOME", 'C', 20).Coluna("OBS", 'M').Linha({c.texto, c.texto});
    auto tab = Carregar(dir, t, "cp" + std::to_string(c.marca));
    EXPECT_EQ(tab->CodePage(), c.pagina);
    EXPECT_EQ(tab->AsString(0, 0), c.texto);
    EXPECT_EQ(tab->AsString(0, 1), c.texto);
  }
  // The bytes really differ between the code pages: Ã is 0xC3 in 1252 and 0xC7 in 850.
  VfpTabelaTeste t850;
  t850.MarcaCodigo = 0x02;
  t850.Coluna("NOME", 'C', 4).Linha({"JOÃO"});
  EXPECT_NE(t850.Dbf().find("JO\xC7O"), std::string::npos);
  // A binary column is never translated.
  VfpTabelaTeste bin;
  // Coluna returns the table, which lets the flag be set on the column just added. Translated from
  // 1252, the byte 0xC3 would turn into two bytes of UTF-8; a binary column must return it as it
  // was.
  bin.Coluna("B", 'C', 3).Colunas.back().Binario = true;
  bin.Linha({"\xC3\x01"});
  EXPECT_EQ(Carregar(dir, bin, "bin")->AsString(0, 0), "\xC3\x01");
}

TEST(VfpTabelas, ArquivosDanificadosDaoErroNomeandoArquivoEFalha) {
  TempDir dir;
  VfpTabelaTeste t;
  t.Coluna("CODIGO", 'C', 6).Coluna("VAL", 'N', 8, 2).Linha({"000001", "1.00"});
  const std::string bom = t.Dbf();
  // Offsets into a good table with two fields: 32 bytes of header, two descriptors of 32 and the
  // terminator at byte 96. Bytes 8 and 9 hold the header length, 10 and 11 the record length, 29
  // the code page mark and 43 the type of the first field. The fields need 1 + 6 + 8 = 15 bytes,
  // so a record length of 20 contradicts them, and a B field must be 8 bytes wide, not 6.
  struct Caso {
    const char* nome;
    std::function<std::string()> bytes;
    const char* falha;
  } casos[] = {
      {"menor que o cabecalho", [&] { return bom.substr(0, 20); }, "mais curto que o seu cabeçalho"},
      {"menor que os descritores", [&] { return bom.substr(0, 50); }, "mais curto que as suas descrições de campos"},
      {"cabecalho alem do fim", [&] { std::string s = bom.substr(0, 32 + 64 + 1); return s; }, "passa do fim do arquivo"},
      {"sem terminador", [&] { std::string s = bom; s[32 + 64] = ' '; s[8] = char(32 + 64); s[9] = 0; return s; },
       "terminador"},
      {"tamanho de registro", [&] { std::string s = bom; s[10] = 20; return s; }, "tamanho do registro"},
      {"versao desconhecida", [&] { std::string s = bom; s[0] = 0x83; return s; }, "byte de versão desconhecido 0x83"},
      {"tamanho de campo binario", [&] { std::string s = bom; s[32 + 11] = 'B'; return s; },
       "campo CODIGO do tipo B tem o tamanho 6"},
      {"pagina desconhecida", [&] { std::string s = bom; s[29] = char(0xC8); return s; }, "marca de página de código desconhecida 0xC8"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    testing_support::WriteFile(dir.File("ruim.dbf"), c.bytes());
    std::string m = MensagemDe<EDatabaseError>([&] { TVfpTable::Load(dir.File("ruim.dbf"), ""); });
    // The path comes first in importance: with many tables in a folder, the message has to say
    // which file is damaged as well as how.
    EXPECT_NE(m.find(dir.File("ruim.dbf")), std::string::npos) << m;
    EXPECT_NE(m.find(c.falha), std::string::npos) << m;
  }
}

TEST(VfpTabelas, MemoAusenteOuBlocoAlemDoFimSoFalhaAoLerAColuna) {
  TempDir dir;
  VfpTabelaTeste t;
  t.Coluna("NOME", 'C', 6).Coluna("OBS", 'M').Linha({"ANA", "texto do memo"});
  t.Gravar(dir.Path(), "m.dbf");
  // Loading without a memo file succeeds and the other columns read normally; only the memo column
  // raises. The message works out the expected name, m.fpt, from that of the table.
  auto semMemo = TVfpTable::Load(dir.File("m.dbf"), "");
  EXPECT_EQ(semMemo->AsString(0, 0), "ANA");
  std::string m = MensagemDe<EDatabaseError>([&] { semMemo->AsString(0, 1); });
  EXPECT_NE(m.find(dir.File("m.fpt")), std::string::npos) << m;
  EXPECT_NE(m.find("OBS"), std::string::npos) << m;
  EXPECT_NE(m.find("não existe"), std::string::npos) << m;

  // The first 512 bytes are just the memo header, so the block the row points to begins where the
  // file now ends.
  testing_support::WriteFile(dir.File("m.fpt"), t.Fpt().substr(0, 512));
  auto curto = TVfpTable::Load(dir.File("m.dbf"), dir.File("m.fpt"));
  m = MensagemDe<EDatabaseError>([&] { curto->AsString(0, 1); });
  EXPECT_NE(m.find(dir.File("m.fpt")), std::string::npos) << m;
  EXPECT_NE(m.find("OBS"), std::string::npos) << m;
  EXPECT_NE(m.find("fim do arquivo"), std::string::npos) << m;
}

// ---------------------------------------------------------------------------------------------
// Independent check with python3-dbf.

namespace {

const std::string kScript = std::string(ESOCIAL_SOURCE_DIR) + "/tests/support/vfp_dbf.py";

// Runs the script in the given mode, "ler" to print a table or "gravar" to write one, and returns
// what it printed. A failure is reported with that output, and the test goes on.
std::string Python(const std::string& modo, const std::string& arquivo) {
  std::string saida;
  int rc = testpki::RunTool({"/usr/bin/python3", kScript, modo, arquivo}, &saida);
  EXPECT_EQ(rc, 0) << "python3-dbf (scripts/setup.sh installs it): " << saida;
  return saida;
}

// Prints the table in the layout of the script, name=value for each column and "--" after each
// record, so the two readings can be compared as plain text.
std::string NossaLeitura(const std::string& dbf, const std::string& fpt) {
  auto tab = TVfpTable::Load(dbf, fpt);
  std::string s;
  for (size_t r = 0; r < tab->RecordCount(); ++r) {
    for (size_t f = 0; f < tab->Fields().size(); ++f) {
      // Skips a column that its own name does not lead back to, such as the hidden one with the
      // null bits.
      if (tab->FindField(tab->Fields()[f].Name) != static_cast<int>(f)) continue;
      s += LowerCase(tab->Fields()[f].Name) + "=" + tab->AsString(r, static_cast<int>(f)) + "\n";
    }
    s += "--\n";
  }
  return s;
}

}  // namespace

TEST(VfpTabelas, OPythonDbfLeOQueNossoEscritorGrava) {
  TempDir dir;
  VfpTabelaTeste t;
  t.Coluna("NOME", 'C', 20).Coluna("VALOR", 'N', 10, 2, true).Coluna("OBS", 'M').Coluna("NASC", 'D')
      .Coluna("ATIVO", 'L').Coluna("QTD", 'I').Coluna("PRECO", 'Y').Coluna("TAXA", 'B', 8, 2)
      .Coluna("HORA", 'T');
  t.Linha({"JOÃO", "12.50", "Observação longa", "20240131", "T", "-42", "12.3456", "0.25", "20240131235958"});
  // The deleted row must appear in neither listing.
  t.Linha({"APAGADO", "1.00", "x", "", "F", "0", "0", "0", ""}, true);
  t.Linha({"CONCEIÇÃO", std::nullopt, "", "", "F", "7", "-3.5", "1234.5", "19991231000000"});
  t.Gravar(dir.Path(), "cruzado.dbf");
  std::string deles = Python("ler", dir.File("cruzado.dbf"));
  EXPECT_EQ(NossaLeitura(dir.File("cruzado.dbf"), dir.File("cruzado.fpt")), deles);
  // Equal listings could still both be wrong or empty, so one accented name is checked on its own.
  EXPECT_NE(deles.find("nome=CONCEIÇÃO"), std::string::npos) << deles;

  VfpTabelaTeste fox;
  fox.Versao = 0xF5;
  fox.BlocoMemo = 512;
  fox.Coluna("CODIGO", 'C', 6).Coluna("OBS", 'M').Coluna("SALARIO", 'N', 12, 2);
  fox.Linha({"000001", "primeiro memo", "3200.50"}).Linha({"000002", "", ""});
  fox.Gravar(dir.Path(), "fox.dbf");
  EXPECT_EQ(NossaLeitura(dir.File("fox.dbf"), dir.File("fox.fpt")), Python("ler", dir.File("fox.dbf")));
}

TEST(VfpTabelas, LemosUmaTabelaGravadaPeloPythonDbf) {
  TempDir dir;
  Python("gravar", dir.File("deles.dbf"));
  std::string dbf, fpt;
  TVfpConnection con;
  con.SetFolder(dir.Path());
  con.Open();
  // The name is given in capitals while the file is in small letters; the lookup fills in the real
  // paths of the table and its memo.
  con.ResolveTable("DELES", dbf, fpt);
  // Without the memo path the obs column could not be read below.
  ASSERT_FALSE(fpt.empty());
  EXPECT_EQ(NossaLeitura(dbf, fpt),
            "nome=JOÃO\nvalor=12,5\nobs=Observação longa\nnasc=20240131\nativo=T\n--\n"
            "nome=CONCEIÇÃO\nvalor=\nobs=\nnasc=\nativo=F\n--\n");
}

// ---------------------------------------------------------------------------------------------
// Names, folders and the cache.

TEST(VfpTabelas, PastaQueNaoAbreDaErroEmPortuguesNomeandoAPasta) {
  TempDir dir;
  // A plain file in place of a folder exists but cannot be opened as one, so it needs its own
  // reason in the message.
  testing_support::WriteFile(dir.File("arquivo"), "x");
  const struct {
    std::string pasta, motivo;
  } casos[] = {
      {dir.File("naoexiste/"), "arquivo ou pasta inexistente"},
      {dir.File("arquivo"), "não é uma pasta"},
  };
  for (const auto& c : casos) {
    TVfpConnection con;
    con.SetFolder(c.pasta);
    EXPECT_EQ(MensagemDe<EDatabaseError>([&] { con.Open(); }),
              "Não foi possível abrir a pasta '" + c.pasta + "': " + c.motivo);
    EXPECT_FALSE(con.Connected());
  }
}

TEST(VfpTabelas, NomesDeTabelaEColunaSemDiferencaDeCaixa) {
  TempDir dir;
  VfpTabelaTeste t;
  t.Coluna("CODIGO", 'C', 6).Coluna("OBS", 'M').Linha({"000001", "memo"});
  t.Gravar(dir.Path(), "FPFUC001.DBF");
  TVfpConnection con;
  con.SetFolder(dir.Path());
  con.Open();
  TVfpQuery q(con);
  q.SetSQL("select * from fpfuc001");
  q.Open();
  EXPECT_EQ(q.FieldByName("codigo").AsString(), "000001");
  EXPECT_EQ(q.FieldByName("Obs").AsString(), "memo");

  // The query refuses the hidden column of null bits too, as if it did not exist.
  std::string m = MensagemDe<EDatabaseError>([&] { q.FieldByName("_NullFlags"); });
  EXPECT_NE(m.find("_NullFlags"), std::string::npos);
  m = MensagemDe<EDatabaseError>([&] { q.FieldByName("salario"); });
  EXPECT_NE(m.find("salario"), std::string::npos) << m;
  EXPECT_NE(m.find("fpfuc001"), std::string::npos) << m;

  q.SetSQL("select * from FPFUC002");
  m = MensagemDe<EDatabaseError>([&] { q.Open(); });
  EXPECT_NE(m.find("FPFUC002"), std::string::npos) << m;
  EXPECT_NE(m.find(dir.Path()), std::string::npos) << m;

  // Now two files differ only in letter case, which needs a file system that tells them apart. The
  // lookup must raise and name both instead of picking one, even though it found the first a
  // moment ago.
  t.Gravar(dir.Path(), "fpfuc001.dbf");
  q.SetSQL("select * from Fpfuc001");
  m = MensagemDe<EDatabaseError>([&] { q.Open(); });
  EXPECT_NE(m.find("'FPFUC001.DBF'"), std::string::npos) << m;
  EXPECT_NE(m.find("'fpfuc001.dbf'"), std::string::npos) << m;
}

TEST(VfpTabelas, CacheReutilizaATabelaERecarregaQuandoOArquivoMuda) {
  TempDir dir;
  VfpTabelaTeste t;
  t.Coluna("COD", 'C', 3).Coluna("OBS", 'M').Linha({"001", "um"});
  t.Gravar(dir.Path(), "c.dbf");
  auto a = OpenVfpTable(dir.File("c.dbf"), dir.File("c.fpt"));
  // Comparing the pointers shows that the second call returned the same loaded table and did not
  // read the file again.
  EXPECT_EQ(a, OpenVfpTable(dir.File("c.dbf"), dir.File("c.fpt")));

  TVfpConnection con;
  con.SetFolder(dir.Path());
  con.Open();
  // This query is opened before the files change and read only at the end; it has to keep its own
  // table alive, memo texts included.
  TVfpQuery antes(con);
  antes.SetSQL("select * from c");
  antes.Open();

  // Same size, other content: the change time tells.
  t.Linhas[0].Valores[0] = "002";
  t.Gravar(dir.Path(), "c.dbf");
  auto b = OpenVfpTable(dir.File("c.dbf"), dir.File("c.fpt"));
  // a is still held, so a newly loaded table cannot end up at the same address and the comparison
  // is sound.
  EXPECT_NE(a, b);
  EXPECT_EQ(b->AsString(0, 0), "002");
  // Only the memo file changes.
  t.Linhas[0].Valores[1] = "outro";
  // Only the .fpt is written here, so the cache has to watch both files; checking the .dbf alone
  // would return the old memo text.
  testing_support::WriteFile(dir.File("c.fpt"), t.Fpt());
  auto c = OpenVfpTable(dir.File("c.dbf"), dir.File("c.fpt"));
  EXPECT_NE(b, c);
  EXPECT_EQ(c->AsString(0, 1), "outro");
  // A result already opened keeps its rows.
  EXPECT_EQ(antes.FieldByName("cod").AsString(), "001");
  EXPECT_EQ(antes.FieldByName("obs").AsString(), "um");
}

TEST(VfpTabelas, OArquivoNuncaEAlterado) {
  TempDir dir;
  VfpTabelaTeste t;
  t.Coluna("COD", 'C', 3).Linha({"001"});
  t.Gravar(dir.Path(), "ro.dbf");
  // With the write permission gone, a reader that asks for write access is refused by the system,
  // unless the tests run as root.
  ASSERT_EQ(::chmod(dir.File("ro.dbf").c_str(), 0444), 0);
  struct stat antes, depois;
  ::stat(dir.File("ro.dbf").c_str(), &antes);
  TVfpConnection con;
  con.SetFolder(dir.Path());
  con.Open();
  TVfpQuery q(con);
  q.SetSQL("select * from ro");
  q.Open();
  EXPECT_EQ(q.RecordCount(), 1);
  ::stat(dir.File("ro.dbf").c_str(), &depois);
  // Size and change time are compared, not the access time, which reading alone may move.
  EXPECT_EQ(antes.st_mtim.tv_nsec, depois.st_mtim.tv_nsec);
  EXPECT_EQ(antes.st_size, depois.st_size);
}

TEST(VfpTabelas, BytesDanificadosNuncaLeemForaDoArquivo) {
  // Deterministic damage of every part of a table and its memo: the reader raises its own
  // errors and never reads past what it holds (the sanitizers watch).
  TempDir dir;
  VfpTabelaTeste t;
  t.BlocoMemo = 16;
  t.Coluna("NOME", 'C', 8, 0, true).Coluna("OBS", 'M').Coluna("VAL", 'N', 8, 2).Coluna("QTD", 'I').Coluna("HORA", 'T')
      .Coluna("TAXA", 'B').Coluna("PRECO", 'Y').Coluna("ATIVO", 'L').Coluna("NASC", 'D');
  t.Linha({"ANA", "memo um", "1.50", "3", "20240101120000", "0.5", "1.25", "T", "20240101"});
  t.Linha({std::nullopt, "memo dois mais longo", "", "-1", "", "", "", "", ""}, true);
  t.Linha({"JOÃO", "", "99999.99", "7", "19991231235959", "-2", "-3", "F", ""});
  const std::string dbf = t.Dbf(), fpt = t.Fpt();
  // The fixed seed makes each run do the same damage, so a failing round can be repeated.
  uint32_t semente = 12345;
  // The low 8 bits are thrown away because in a generator of this kind they repeat after very few
  // steps.
  auto aleatorio = [&]() { return semente = semente * 1103515245u + 12345u, (semente >> 8); };
  for (int i = 0; i < 800; ++i) {
    std::string d = dbf, m = fpt;
    std::string& alvo = i % 3 == 2 ? m : d;
    // Changes one to four bytes, in the memo file every third round and in the table otherwise.
    // The target is cut only afterwards, so its size is never zero here.
    for (int k = 0, n = 1 + aleatorio() % 4; k < n; ++k) alvo[aleatorio() % alvo.size()] = char(aleatorio());
    // Every fiftieth round also cuts the file at some point, possibly down to nothing.
    if (i % 50 == 0) alvo.resize(aleatorio() % alvo.size());
    testing_support::WriteFile(dir.File("f.dbf"), d);
    testing_support::WriteFile(dir.File("f.fpt"), m);
    try {
      auto tab = TVfpTable::Load(dir.File("f.dbf"), dir.File("f.fpt"));
      for (size_t r = 0; r < tab->RecordCount(); ++r)
        for (size_t f = 0; f < tab->Fields().size(); ++f) {
          // Errors are caught cell by cell, so one bad cell does not keep the rest from being
          // read. Any other kind of exception escapes and fails the test.
          try {
            tab->AsString(r, static_cast<int>(f));
            tab->AsFloat(r, static_cast<int>(f));
          } catch (const EDatabaseError&) {
          } catch (const EConvertError&) {
          }
        }
    } catch (const EDatabaseError&) {
    }
  }
}

// The connection keeps the folder's names between lookups: whatever changes in the folder, even
// within one tick of its clock (the modification time put back as it was), a lookup finds what is
// there now.
TEST(VfpTabelas, AConexaoAchaOQueAPastaTemAgoraMesmoGuardandoOsNomes) {
  TempDir dir;
  VfpTabelaTeste t;
  t.Coluna("COD", 'C', 3).Linha({"001"});
  const timespec antiga[2] = {{1700000000, 0}, {1700000000, 0}};
  // Puts the folder's times back to a fixed moment, so that a name added or removed before this
  // call leaves no trace in the modification time.
  auto envelhecer = [&] { ASSERT_EQ(::utimensat(AT_FDCWD, dir.Path().c_str(), antiga, 0), 0); };
  t.Gravar(dir.Path(), "a.dbf");
  envelhecer();
  TVfpConnection con;
  con.SetFolder(dir.Path());
  con.Open();
  TVfpQuery q(con);
  // Gives the code in the first row, or kErro if the table cannot be opened, through one query and
  // one connection throughout.
  auto abrir = [&](const std::string& tabela) {
    q.SetSQL("select * from " + tabela);
    return Resultado([&] {
      q.Open();
      return q.FieldByName("cod").AsString();
    });
  };
  auto erroAoAbrir = [&](const std::string& tabela) {
    q.SetSQL("select * from " + tabela);
    return MensagemDe<EDatabaseError>([&] { q.Open(); });
  };
  EXPECT_EQ(abrir("a"), "001");

  // A table added: the folder's time changed.
  t.Gravar(dir.Path(), "b.dbf");
  EXPECT_EQ(abrir("b"), "001");
  envelhecer();
  EXPECT_EQ(abrir("b"), "001");
  // Added, or removed, with the folder's time as it was.
  t.Gravar(dir.Path(), "c.dbf");
  envelhecer();
  // c is not among the names the connection has kept, and the folder looks unchanged, so a miss
  // has to lead to a new reading of the folder.
  EXPECT_EQ(abrir("C"), "001");
  ASSERT_EQ(std::remove(dir.File("a.dbf").c_str()), 0);
  envelhecer();
  // The opposite case: a is still among the kept names but its file is gone. The message must be
  // that of a table not found, not that of a failed file opening.
  std::string m = erroAoAbrir("a");
  EXPECT_EQ(m, "Tabela a não encontrada na pasta '" + IncludeTrailingPathDelimiter(dir.Path()) + "'");
  // A second spelling of a table already found.
  t.Gravar(dir.Path(), "B.DBF");
  m = erroAoAbrir("b");
  EXPECT_NE(m.find("'B.DBF' e 'b.dbf' diferem apenas em maiúsculas e minúsculas"), std::string::npos) << m;
}
