// The fixed query texts of the payroll run against the companies tree of the tests, and the
// query objects' cursor.
#include <gtest/gtest.h>

#include "platform/StrUtils.h"
#include "platform/VfpTabelas.h"
#include "support/TestSupport.h"
#include "support/VfpTabelaTeste.h"

using namespace platform;
using testing_support::MensagemDe;
using testing_support::TempDir;
using testing_support::VfpTabelaTeste;

namespace {

// Every test gets its own tree of tables and three open connections: one company folder, the
// shared TAB folder and TAB/ESOCIAL below it. dir_ is declared first and so destroyed last, after
// the connections that read from it.
class VfpConsultas : public ::testing::Test {
protected:
  void SetUp() override {
    raiz_ = dir_.Path() + "/";
    // The tree has to be written before the connections open, because Open raises when its folder
    // does not exist.
    testing_support::CriarArvoreEmpresas(raiz_);
    empresa_.SetFolder(raiz_ + "0001/");
    empresa_.Open();
    tab_.SetFolder(raiz_ + "TAB/");
    tab_.Open();
    cid_.SetFolder(raiz_ + "TAB/ESOCIAL/");
    cid_.Open();
  }
  // Any letter other than E or T falls to cid_, so a mistyped letter in a case shows up as a table
  // missing from that folder.
  TVfpConnection& Conexao(char c) { return c == 'E' ? empresa_ : c == 'T' ? tab_ : cid_; }

  TempDir dir_;
  std::string raiz_;
  TVfpConnection empresa_, tab_, cid_;
};

// One query and what it should return. An empty esperado fits a result without rows and equally a
// single row whose column is blank.
struct CasoConsulta {
  char conexao;  // E company, T TAB, C TAB/ESOCIAL
  std::string sql;
  const char* coluna;
  const char* esperado;  // the column of each row, "|" between rows
};

}  // namespace

TEST_F(VfpConsultas, CadaTextoFixoDevolveAsLinhasEsperadasNaOrdem) {
  // The texts keep their uneven blanks and mixed case on purpose, since the parser has to take
  // them as they are. Keys go through QuotedStr, which turns D'ÁVILA into 'D''ÁVILA', and the
  // parser must undo the doubling to find the row. LIKE '%%' selects every row, and here '%12%'
  // selects the same three: 112, 12 and 120.
  const CasoConsulta casos[] = {
      {'E', "SELECT * FROM FPFUC002 WHERE CPF = " + QuotedStr("11111111111"), "CODIGO", "000001"},
      {'E', " SELECT * FROM FPFUC001 WHERE SITFUN = 'A' AND CODIGO = " + QuotedStr("000001"), "CATEGTRAB", "101"},
      {'E', " SELECT * FROM FPFUC001 WHERE SITFUN = 'A' AND CODIGO = " + QuotedStr("000002"), "CATEGTRAB", ""},
      {'T', " SELECT CGCANT FROM FPTABEMP WHERE CODIGO = " + QuotedStr("0002"), "CGCANT", "12345678901234"},
      {'T', " SELECT CGCANT FROM FPTABEMP WHERE CODIGO = " + QuotedStr("0001"), "CGCANT", ""},
      // "1" never selects "10", and an untrimmed key is not the stored one.
      {'T', " SELECT CGCANT FROM FPTABEMP WHERE CODIGO = " + QuotedStr("1"), "CGCANT", ""},
      {'T', " SELECT CGCANT FROM FPTABEMP WHERE CODIGO = " + QuotedStr(" 0002"), "CGCANT", ""},
      // Two vacation rows of one employee keep their physical order.
      {'E', " select * from FPFUCFER order by codigo ", "dat4", "20240110|20240120|20240105"},
      {'E', " select * from fpfuc001 where codigo = " + QuotedStr("000010"), "nome", "MARIA DA CONCEIÇÃO"},
      {'E', " select * from fpfuc001 where codigo = " + QuotedStr("000009"), "nome", ""},  // deleted
      {'E', " select * from fpfuc002 where codigo = " + QuotedStr("000020"), "cpf", "22222222222"},
      {'E', " select * from fpfucsfm where codigo = " + QuotedStr("000001"), "nome", "FILHO UM|FILHO DOIS"},
      {'E', " select * from ca" + std::string("0124") + " where codigo = " + QuotedStr("000001"), "evento", "001|002"},
      {'E', " select * from RE" + std::string("0124") + " order by codigo ", "evento", " 506|001|003"},
      {'E', " select * from RE" + std::string("0124") + " where codigo = " + QuotedStr("000002"), "val", "4100|310,15"},
      {'E', " select * from FPERIODO where mesref = " + QuotedStr(std::string("01") + "/20" + "24"), "periodo",
       "01/01/2024 31/01/2024"},
      {'E', " select * from geralemp where codigo = " + QuotedStr("0001"), "filer2", "RESPONSAVEL UM"},
      {'T', " select * from fptabfun where codigo like " + QuotedStr("%" + std::string("12") + "%"), "codigo",
       "112|12|120"},
      {'T', " select * from fptabfun where codigo like " + QuotedStr("%" + std::string("") + "%"), "codigo",
       "112|12|120"},
      {'E', " select * from fpfuc001     where categoria = '11'   order by codigo           ", "codigo",
       "000010|000020"},
      {'E', " select * from fpfuc002     where codigo = " + QuotedStr("000001") + " order by codigo           ", "uf",
       "SP"},
      {'T', " select * from evento where codigo = " + QuotedStr("001"), "pd", "P"},
      {'C', " select * from codcid        where UPPER(uf) = " + QuotedStr("SP") + "   and UPPER(cidade) = " +
                QuotedStr("SÃO PAULO"),
       "codigo", "3550308"},
      {'C', " select * from codcid        where UPPER(uf) = " + QuotedStr("MG") + "   and UPPER(cidade) = " +
                QuotedStr("D'ÁVILA"),
       "codigo", "3121605"},
      // Keywords in any case; LIKE is case-sensitive; "_" is one character.
      {'T', "SeLeCt NOME fRoM FPTABFUN wHeRe CODIGO LiKe '_2'", "nome", "ANALISTA"},
      {'T', "select * from fptabfun where nome like '%analista%'", "nome", ""},
      {'T', "select * from fptabfun where UPPER(nome) like '%ANALISTA%'", "nome", "ANALISTA"},
  };
  for (const CasoConsulta& c : casos) {
    SCOPED_TRACE(c.sql);
    TVfpQuery q(Conexao(c.conexao));
    q.SetSQL(c.sql);
    q.Open();
    std::string linhas;
    // Joins the column over all rows in cursor order, so a wrong order fails as surely as a wrong
    // row. Sorted by codigo, FPFUCFER gives 20240110|20240120|20240105: the sort follows the code
    // alone, and the earlier date comes last because it belongs to a higher code.
    for (q.First(); !q.Eof(); q.Next()) linhas += (linhas.empty() ? "" : "|") + q.FieldByName(c.coluna).AsString();
    EXPECT_EQ(linhas, c.esperado);
  }
}

TEST_F(VfpConsultas, SelectDeUmaColunaSoExpoeEssaColuna) {
  TVfpQuery q(tab_);
  q.SetSQL(" SELECT CGCANT FROM FPTABEMP WHERE CODIGO = '0002'");
  q.Open();
  EXPECT_EQ(q.FieldByName("cgcant").AsString(), "12345678901234");
  // A column left out of the select list is refused like an unknown one, and the message names
  // both the column and the table.
  std::string m = MensagemDe<EDatabaseError>([&] { q.FieldByName("RAZAO"); });
  EXPECT_NE(m.find("RAZAO"), std::string::npos) << m;
  EXPECT_NE(m.find("FPTABEMP"), std::string::npos) << m;
}

TEST_F(VfpConsultas, CursorContagemEResultadoVazio) {
  TVfpQuery q(empresa_);
  q.SetSQL(" select * from fpfucsfm where codigo = '000001'");
  q.Open();
  EXPECT_TRUE(q.Active());
  EXPECT_EQ(q.RecordCount(), 2);
  EXPECT_FALSE(q.Eof());
  EXPECT_EQ(q.FieldByName("nome").AsString(), "FILHO UM");
  q.Next();
  EXPECT_EQ(q.FieldByName("nome").AsString(), "FILHO DOIS");
  // The second Next leaves the last of the two rows and sets Eof; First then rewinds the same
  // result without opening the query again.
  q.Next();
  EXPECT_TRUE(q.Eof());
  q.First();
  EXPECT_EQ(q.FieldByName("nome").AsString(), "FILHO UM");

  q.Close();
  q.SetSQL(" select * from FPFUCFER where codigo = 'nenhum'");
  q.Open();
  // An empty result still knows its columns: they read as "", 0 and 0.0, so a caller may read a
  // field without testing Eof first. A column the table does not have raises even here.
  EXPECT_EQ(q.RecordCount(), 0);
  EXPECT_TRUE(q.Eof());
  EXPECT_EQ(q.FieldByName("codigo").AsString(), "");
  EXPECT_EQ(q.FieldByName("diasm").AsInteger(), 0);
  EXPECT_EQ(q.FieldByName("vrferi").AsFloat(), 0.0);
  EXPECT_THROW(q.FieldByName("naoexiste"), EDatabaseError);
}

TEST_F(VfpConsultas, CadaConsultaTemOSeuProprioResultado) {
  // Both queries share one connection. Closing and reopening the inner one at each step must not
  // move the cursor or change the rows of the outer one, or the loop would skip people or never
  // end.
  TVfpQuery lista(empresa_), pessoa(empresa_);
  lista.SetSQL(" select * from fpfuc001     where categoria = '11'   order by codigo           ");
  lista.Open();
  std::string visto;
  // Open already leaves the cursor on the first row, so the loop starts without First.
  for (; !lista.Eof(); lista.Next()) {
    pessoa.Close();
    pessoa.SetSQL(" select * from fpfuc002     where codigo = " + QuotedStr(Trim(lista.FieldByName("codigo").AsString())) +
                  " order by codigo           ");
    pessoa.Open();
    visto += lista.FieldByName("codigo").AsString() + ":" + pessoa.FieldByName("cpf").AsString() + ";";
  }
  // Employee 000010 comes first with its own cpf, then 000020, which shows that each pass really
  // ran the new text of the inner query.
  EXPECT_EQ(visto, "000010:33333333333;000020:22222222222;");
}

TEST_F(VfpConsultas, PosicoesContadasDaEsquerdaNoTextoGuardado) {
  TVfpQuery q(empresa_);
  q.SetSQL(" select * from FPFUCFER order by codigo ");
  q.Open();
  // The rows sorted by codigo hold two of one employee first, so two steps reach the row of
  // 000010.
  q.Next();
  q.Next();  // 000010
  std::string filer11 = q.FieldByName("filer11").AsString();
  // substr counts from 0, so this is characters 15 to 24 of the stored text. The blanks inside and
  // at the left must survive the reading; trimming them on the left would shift every fixed
  // position after them.
  EXPECT_EQ(filer11.substr(14, 10), " 1234.56  ");
  EXPECT_EQ(q.FieldByName("diasm").AsInteger(), 20);
  EXPECT_DOUBLE_EQ(q.FieldByName("vrferi").AsFloat(), 1200.0);
}

TEST_F(VfpConsultas, TextosForaDasFormasFixasDaoErroCitandoOTexto) {
  // Each text lies outside the accepted forms: another statement, a column list, an unquoted key,
  // OR, <>, an open quote, DESC, or a table name with a blank, dot or path in it. The folder does
  // hold evento, so those texts fail for their form and not for a missing table.
  const std::string textos[] = {
      "",
      "select * from",
      "delete from evento",
      "select * from evento; drop table evento",
      "select codigo, pd from evento",
      "select * from evento where codigo = 001",
      "select * from evento where codigo = 'x' or codigo = 'y'",
      "select * from evento where codigo <> 'x'",
      "select * from evento where codigo = 'aberto",
      "select * from evento order by codigo desc",
      " select * from RE1 24 where codigo = '000001'",
      " select * from RE01.24 where codigo = '000001'",
      "select * from ../evento",
  };
  for (const std::string& sql : textos) {
    SCOPED_TRACE(sql);
    TVfpQuery q(tab_);
    q.SetSQL(sql);
    std::string m = MensagemDe<EDatabaseError>([&] { q.Open(); });
    // The message must carry the whole text between double quotes; for the empty text that means a
    // bare pair of them.
    EXPECT_NE(m.find("\"" + sql + "\""), std::string::npos) << m;
    EXPECT_FALSE(q.Active());
  }
}

TEST_F(VfpConsultas, ErrosDeTabelaColunaTipoEConexao) {
  TVfpQuery q(empresa_);
  // salario is numeric and the key is quoted text. The two are not converted to each other: Open
  // raises a type mismatch that names the column.
  q.SetSQL("select * from fpfuc001 where salario = '10'");
  std::string m = MensagemDe<EDatabaseError>([&] { q.Open(); });
  EXPECT_NE(m.find("incompatíveis"), std::string::npos) << m;
  EXPECT_NE(m.find("salario"), std::string::npos) << m;

  q.SetSQL("select * from fpfuc001 where naoexiste = '10'");
  m = MensagemDe<EDatabaseError>([&] { q.Open(); });
  EXPECT_NE(m.find("naoexiste"), std::string::npos) << m;
  EXPECT_NE(m.find("fpfuc001"), std::string::npos) << m;

  q.SetSQL("select * from fpfuc001 order by semcoluna");
  EXPECT_THROW(q.Open(), EDatabaseError);

  // The company folder has ca0124 but no ca0224. The message must give the folder as well, since
  // the same table name may be looked up in several.
  q.SetSQL("select * from ca0224 where codigo = '1'");
  m = MensagemDe<EDatabaseError>([&] { q.Open(); });
  EXPECT_NE(m.find("ca0224"), std::string::npos) << m;
  EXPECT_NE(m.find(raiz_ + "0001/"), std::string::npos) << m;

  // This connection never had a folder. Its query fails on Open, and reading a field from a query
  // that is not open raises too, unlike an open query without rows, which gives blanks.
  TVfpConnection fechada;
  TVfpQuery semConexao(fechada);
  semConexao.SetSQL("select * from evento");
  m = MensagemDe<EDatabaseError>([&] { semConexao.Open(); });
  EXPECT_NE(m.find("não está aberta"), std::string::npos) << m;
  EXPECT_THROW(semConexao.FieldByName("pd"), EDatabaseError);

  // Closing a connection that was in use leads to another message than one never opened: it says
  // "fechada" and still names the folder it had.
  empresa_.Close();
  q.SetSQL("select * from fpfuc001");
  m = MensagemDe<EDatabaseError>([&] { q.Open(); });
  EXPECT_NE(m.find("fechada"), std::string::npos) << m;
  EXPECT_NE(m.find(raiz_ + "0001/"), std::string::npos) << m;
}

TEST(VfpTexto, QuotedStrEUpperCaseLatin) {
  EXPECT_EQ(QuotedStr("O'Brien"), "'O''Brien'");
  EXPECT_EQ(QuotedStr(""), "''");
  // Only the apostrophe is doubled; backslash, double quote and percent sign go through unchanged.
  EXPECT_EQ(QuotedStr("a\\b\"c%"), "'a\\b\"c%'");
  // Most accented letters sit 0x20 above their capital, but not all: ÷ (F7) less 0x20 would become
  // ×, and ÿ (FF) would become ß instead of Ÿ. ß has no single capital and stays.
  EXPECT_EQ(UpperCaseLatin("são paulo d'ávila çãõéíóúüñ ÿšœž ß ÷ 1a"), "SÃO PAULO D'ÁVILA ÇÃÕÉÍÓÚÜÑ ŸŠŒŽ ß ÷ 1A");
}

// Keyed lookups: "=" on a character column goes through the column's index; the rows, their order
// and the comparison rules are those of reading every row.
TEST(VfpIndice, IgualdadeDaAsMesmasLinhasQueALeituraDeCadaLinha) {
  TempDir dir;
  VfpTabelaTeste t;
  t.Coluna("COD", 'C', 6).Coluna("SIT", 'C', 1).Coluna("NOME", 'C', 12, 0, true).Coluna("OBS", 'M');
  // The rows cover the cases a lookup could get wrong: repeated keys, one key that begins another,
  // a blank key, a leading blank, trailing blanks, a null name, a deleted row and names that
  // differ only by accent or case.
  t.Linha({"10", "A", "JOSÉ", "um"})
      .Linha({"1", "A", "ANA", ""})
      .Linha({"10", "D", "JOSÉ  ", ""})
      .Linha({"10", "A", std::nullopt, ""})
      .Linha({"", "A", "", ""})
      .Linha({"10", "A", "JOSÉ", ""}, true)  // deleted
      .Linha({" 10", "A", "JOSE", ""})
      .Linha({"10", "A", "josé", ""});
  t.Gravar(dir.Path(), "idx.dbf");
  TVfpConnection con;
  con.SetFolder(dir.Path());
  con.Open();
  TVfpQuery q(con);
  // Runs a text on the same query object and lists the rows as nome/sit. A null name reads as "",
  // so it prints as "/A", just like the blank one.
  auto linhas = [&](const std::string& sql) {
    q.Close();
    q.SetSQL(sql);
    q.Open();
    std::string r;
    for (q.First(); !q.Eof(); q.Next())
      r += (r.empty() ? "" : "|") + q.FieldByName("nome").AsString() + "/" + q.FieldByName("sit").AsString();
    return r;
  };
  // Taking cod = '10' as the model: rows 1, 3, 4 and 8 match, the deleted row 6 is left out, and "
  // 10" in row 7 is another key. That gives JOSÉ/A|JOSÉ/D|/A|josé/A in physical order.
  const struct {
    std::string sql;
    const char* esperado;
  } casos[] = {
      // "1" never selects "10"; a trailing blank of the key is dropped, a leading one is not.
      {"select * from idx where cod = '10'", "JOSÉ/A|JOSÉ/D|/A|josé/A"},
      {"select * from idx where cod = '10  '", "JOSÉ/A|JOSÉ/D|/A|josé/A"},
      {"select * from idx where cod = '1'", "ANA/A"},
      {"select * from idx where cod = ' 10'", "JOSE/A"},
      {"select * from idx where cod = ''", "/A"},
      // Two keys: the rows that meet both, in physical order, whichever key is the narrower.
      {"select * from idx where sit = 'A' and cod = '10'", "JOSÉ/A|/A|josé/A"},
      {"select * from idx where cod = '10' and sit = 'D'", "JOSÉ/D"},
      // Accented text is compared decoded; a null value never matches, not even "".
      {"select * from idx where nome = 'JOSÉ'", "JOSÉ/A|JOSÉ/D"},
      {"select * from idx where nome = ''", "/A"},
      {"select * from idx where nome = 'JOSÉ' order by cod", "JOSÉ/A|JOSÉ/D"},
      // UPPER, LIKE and a memo column still read every row.
      {"select * from idx where UPPER(nome) = 'JOSÉ'", "JOSÉ/A|JOSÉ/D|josé/A"},
      {"select * from idx where cod = '10' and nome like 'JOS%'", "JOSÉ/A|JOSÉ/D"},
      {"select * from idx where obs = 'um' and cod = '10'", "JOSÉ/A"},
      {"select * from idx where cod = '99'", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(linhas(c.sql), c.esperado) << c.sql;

  // The table written again: the next query reads the new rows through a new index.
  t.Linhas[1].Valores[0] = "10";
  // ANA moves from key 1 to key 10 and NOVO takes key 1. An index kept from the old rows would
  // still answer ANA for '1' and miss her under '10'.
  t.Linhas.push_back({{"1", "A", "NOVO", ""}, false});
  t.Gravar(dir.Path(), "idx.dbf");
  EXPECT_EQ(linhas("select * from idx where cod = '1'"), "NOVO/A");
  EXPECT_EQ(linhas("select * from idx where cod = '10' and sit = 'A'"), "JOSÉ/A|ANA/A|/A|josé/A");
}

TEST(VfpOrdenacao, ChaveQueNaoSeLeDaErroDeBancoComTabelaEColuna) {
  // A sort key that cannot be read fails the query with the data layer's error, like any other
  // failure, naming the table and the column: a numeric column overflowed to "***", a double that
  // is no number, a memo block past the end of the memo file.
  TempDir dir;
  testing_support::VfpTabelaTeste t;
  t.BlocoMemo = 16;
  t.Coluna("CODIGO", 'C', 6).Coluna("SALARIO", 'N', 8, 2).Coluna("TAXA", 'B').Coluna("OBS", 'M');
  t.Linha({"000002", "  100.00", "1", "dois"});
  // This row holds a bad value in each of three columns, but its CODIGO is good, so the last part
  // of the test can still sort on that one.
  t.Linha({"000001", "********", "nan", "um"});
  t.Gravar(dir.Path(), "FOLHA.DBF");
  // The second row's memo block number points past the end of the memo file.
  std::string dbf = testing_support::ReadFile(dir.File("FOLHA.DBF"));
  // Header and record lengths are 16-bit numbers stored low byte first. The casts keep a byte of
  // 0x80 or more from being extended as a negative value.
  const size_t cabecalho = static_cast<unsigned char>(dbf[8]) | static_cast<unsigned char>(dbf[9]) << 8;
  const size_t registro = static_cast<unsigned char>(dbf[10]) | static_cast<unsigned char>(dbf[11]) << 8;
  // Past the header and the first record come the deletion flag (1), CODIGO (6), SALARIO (8) and
  // TAXA (8), so the memo number starts at byte 23 of the second record.
  const size_t memo = cabecalho + registro + 1 + 6 + 8 + 8;  // the OBS field of the second row
  dbf[memo] = '\x7F';
  testing_support::WriteFile(dir.File("FOLHA.DBF"), dbf);

  TVfpConnection c;
  c.SetFolder(dir.Path());
  c.Open();
  // Also when the conditions select that one row alone: nothing to compare, the key is read all
  // the same.
  for (const char* filtro : {"", "where codigo = '000001' "})
    for (const char* coluna : {"salario", "taxa", "obs"}) {
      SCOPED_TRACE(std::string(filtro) + coluna);
      // Starts each combination from the file, so that nothing kept from an earlier round can hide
      // the failure.
      ClearVfpTableCache();
      TVfpQuery q(c);
      q.SetSQL(std::string(" select * from folha ") + filtro + "order by " + coluna + " ");
      const std::string m = MensagemDe<EDatabaseError>([&] { q.Open(); });
      // Table and column appear as the query spells them, in small letters, although the file and
      // its header use capitals.
      EXPECT_NE(m.find("tabela folha"), std::string::npos) << m;
      EXPECT_NE(m.find(std::string("coluna ") + coluna), std::string::npos) << m;
      EXPECT_FALSE(q.Active());
    }

  // The same table sorted on a column that reads gives both rows in order.
  TVfpQuery q(c);
  q.SetSQL("select * from folha order by codigo");
  q.Open();
  // 000001 is the second row on disk, so finding it first proves the sort ran; bad cells in
  // columns the query does not touch do no harm.
  ASSERT_EQ(q.RecordCount(), 2);
  EXPECT_EQ(q.FieldByName("codigo").AsString(), "000001");
}
