// The payroll database of the window: the three connections, the query objects bound to them,
// and the city and event-sign lookups, over the companies tree of the tests.
#include <gtest/gtest.h>

#include <filesystem>

#include "payroll/assembly/BancoFolha.h"
#include "platform/StrUtils.h"
#include "support/FakeJanelaFolha.h"
#include "support/TestSupport.h"
#include "support/VfpTabelaTeste.h"

using platform::TVfpQuery;
using testing_support::MensagemDe;
using testing_support::TempDir;

namespace {

// Connects a real TBancoFolha to a fresh tree of company folders in a temporary directory, with a
// fake window supplying the folder and the company code. Conectar types both into the window and
// returns what ConectarBanco answers; Primeira then runs a statement on one of the query objects
// bound to the three connections. Tests that need a failure rename or remove part of the tree and
// look at the window's messages, the connection states or the exception raised.
class BancoFolha : public ::testing::Test {
protected:
  void SetUp() override {
    raiz_ = dir_.Path() + "/";
    testing_support::CriarArvoreEmpresas(raiz_);
  }
  // True promises only that the company folder opened: ConectarBanco also returns true when the
  // TAB folders are missing, so tests that need those check them separately.
  bool Conectar(const std::string& empresas, const std::string& codigo) {
    janela_.SetTexto("edCamEMpresas", empresas);
    janela_.SetTexto("edCodEmpresa", codigo);
    return banco_.ConectarBanco(janela_);
  }
  // The query is closed first because the same object is reused with another statement, sometimes
  // after a new connection. The value comes from the row the query stands on right after Open, so
  // the statement has to select the wanted row by itself.
  static std::string Primeira(TVfpQuery& q, const std::string& sql, const std::string& coluna) {
    q.Close();
    q.SetSQL(sql);
    q.Open();
    return q.FieldByName(coluna).AsString();
  }

  // Declared first and so destroyed last: banco_ and its connections go away before the directory
  // object that holds their tables.
  TempDir dir_;
  std::string raiz_;
  FakeJanelaFolha janela_;
  TBancoFolha banco_;
};

}  // namespace

TEST_F(BancoFolha, ConectaAsTresPastasDaEmpresa) {
  ASSERT_TRUE(Conectar(raiz_, "0001"));
  EXPECT_TRUE(janela_.Mensagens.empty());
  EXPECT_EQ(banco_.adConexao.Folder(), raiz_ + "0001/");
  EXPECT_EQ(banco_.adConexCid.Folder(), raiz_ + "TAB/ESOCIAL/");
  EXPECT_EQ(banco_.adTabelas.Folder(), raiz_ + "TAB/");
  EXPECT_TRUE(banco_.adConexao.Connected() && banco_.adConexCid.Connected() && banco_.adTabelas.Connected());
}

// Windows-style paths reach the same folders, and Folder() reports the name found on disk
// ("eSocial"), not the spelling the other tests expect ("ESOCIAL").
TEST_F(BancoFolha, BarrasInvertidasENomesDePastaSemDiferencaDeCaixa) {
  std::filesystem::rename(raiz_ + "TAB/ESOCIAL", raiz_ + "TAB/eSocial");
  std::string comBarras = raiz_;
  // Replaces the separators of the whole path, the temporary directory's included, so the
  // conversion has to cover more than the last folder name.
  for (char& c : comBarras)
    if (c == '/') c = '\\';
  ASSERT_TRUE(Conectar(comBarras, "0001"));
  EXPECT_TRUE(janela_.Mensagens.empty());
  EXPECT_EQ(banco_.adConexCid.Folder(), raiz_ + "TAB/eSocial/");
  EXPECT_EQ(banco_.LerCodigoCidade("SP", "CAMPINAS"), 3509502);
}

// Three spellings of one folder: no final slash, one slash, and a slash followed by a blank. All
// must give the same three paths, so the folder text is trimmed, unlike the company code.
TEST_F(BancoFolha, PastaComOuSemSeparadorFinalJuntaOsNomesComUmaBarra) {
  for (const std::string& empresas : {dir_.Path(), dir_.Path() + "/", dir_.Path() + "/ "}) {
    SCOPED_TRACE(empresas);
    ASSERT_TRUE(Conectar(empresas, "0001"));
    EXPECT_TRUE(janela_.Mensagens.empty());
    EXPECT_EQ(banco_.adConexao.Folder(), raiz_ + "0001/");
    EXPECT_EQ(banco_.adConexCid.Folder(), raiz_ + "TAB/ESOCIAL/");
    EXPECT_EQ(banco_.adTabelas.Folder(), raiz_ + "TAB/");
    EXPECT_EQ(banco_.LerCodigoCidade("SP", "CAMPINAS"), 3509502);
  }
}

// The folder is typed without its final slash, yet the message shows it joined correctly. Box and
// log carry the same reason under different prefixes, and TAB stays closed too although it exists.
TEST_F(BancoFolha, PastaDaEmpresaQueNaoAbreMostraAPastaEOMotivo) {
  EXPECT_FALSE(Conectar(dir_.Path(), "9999"));
  const std::string motivo = "Não foi possível abrir a pasta '" + raiz_ + "9999/': arquivo ou pasta inexistente";
  EXPECT_EQ(janela_.Mensagens, std::vector<std::string>{"ERRO AO CONECTAR NO BANCO\n" + motivo});
  EXPECT_EQ(janela_.Log, std::vector<std::string>{"Erro: " + motivo});
  EXPECT_FALSE(banco_.adConexao.Connected());
  EXPECT_FALSE(banco_.adConexCid.Connected());
  EXPECT_FALSE(banco_.adTabelas.Connected());
}

// The first connection succeeds so that there are open folders to lose. The second still returns
// true with TAB gone, shows one box naming TAB/ESOCIAL, and leaves both table connections closed;
// the failure of adTabelas surfaces only when a query is opened, with an error naming the table
// and the folder.
TEST_F(BancoFolha, SemPastaTabConectaAEmpresaMasAsTabelasFalhamAoConsultar) {
  ASSERT_TRUE(Conectar(raiz_, "0001"));
  std::filesystem::rename(raiz_ + "TAB", raiz_ + "TAB_antiga");
  EXPECT_TRUE(Conectar(raiz_, "0001"));
  EXPECT_EQ(janela_.Mensagens, std::vector<std::string>{"ERRO AO CONECTAR NO BANCO\nNão foi possível abrir a pasta '" +
                                                        raiz_ + "TAB/ESOCIAL/': arquivo ou pasta inexistente"});
  // Never left open on the previous folders.
  EXPECT_TRUE(banco_.adConexao.Connected());
  EXPECT_FALSE(banco_.adConexCid.Connected());
  EXPECT_FALSE(banco_.adTabelas.Connected());
  banco_.qryCAEPF.Close();
  banco_.qryCAEPF.SetSQL(" SELECT CGCANT FROM FPTABEMP WHERE CODIGO = " + QuotedStr("0001"));
  std::string m = MensagemDe<EDatabaseError>([&] { banco_.qryCAEPF.Open(); });
  EXPECT_NE(m.find("FPTABEMP"), std::string::npos) << m;
  EXPECT_NE(m.find(raiz_ + "TAB/"), std::string::npos) << m;
  EXPECT_EQ(Primeira(banco_.qryGeralEmp, " select * from geralemp where codigo = '0001'", "filer2"), "RESPONSAVEL UM");
}

// The same query object follows the connection to the new company: after moving to 0002, the
// statement that gave 1133334444 gives an empty telephone, and only code 0002 gives a number.
TEST_F(BancoFolha, OutraEmpresaNaSegundaConexao) {
  ASSERT_TRUE(Conectar(raiz_, "0001"));
  EXPECT_EQ(Primeira(banco_.qryGeralEmp, " select * from geralemp where codigo = '0001'", "telefone"), "1133334444");
  ASSERT_TRUE(Conectar(raiz_, "0002"));
  EXPECT_EQ(Primeira(banco_.qryGeralEmp, " select * from geralemp where codigo = '0001'", "telefone"), "");
  EXPECT_EQ(Primeira(banco_.qryGeralEmp, " select * from geralemp where codigo = '0002'", "telefone"), "2122223333");
  // The company key is the code as typed, never trimmed.
  ASSERT_FALSE(Conectar(raiz_, " 0001"));
}

// Each row runs on its own query object, since the binding to a connection is what is under test;
// a statement sent through another object could look in the wrong folder. Stray blanks and mixed
// case in the statements must not matter, while the blank inside the value " 506" must survive.
TEST_F(BancoFolha, CadaConsultaDaJanelaLeASuaTabela) {
  ASSERT_TRUE(Conectar(raiz_, "0001"));
  struct Caso {
    TVfpQuery* q;
    std::string sql, coluna, esperado;
  } casos[] = {
      {&banco_.qryCategTrab, "SELECT * FROM FPFUC002 WHERE CPF = '11111111111'", "CODIGO", "000001"},
      {&banco_.qryCategTrab_02, " select * from fpfuc002     where codigo = '000020' order by codigo           ", "pis",
       "10987654321"},
      {&banco_.qryFucFer, " select * from FPFUCFER order by codigo ", "codigo", "000001"},
      {&banco_.qryFunc0001, " select * from fpfuc001 where codigo = '000002'", "dtdemi", "20240115"},
      {&banco_.qryFunc0002, " select * from fpfuc002 where codigo = '000010'", "cidade", "D'Ávila"},
      {&banco_.qryDependente, " select * from fpfucsfm where codigo = '000002'", "nome", "FILHA"},
      {&banco_.qryMovimentoMes, " select * from ca0124 where codigo = '000010'", "val", "1200"},
      {&banco_.qryRecisao, " select * from RE0124 order by codigo ", "evento", " 506"},
      {&banco_.qryPeriodo, " select * from FPERIODO where mesref = '12/2023'", "periodo", "01/12/2023 31/12/2023"},
      {&banco_.qryGeralEmp, " select * from geralemp where codigo = '0001'", "filer3", "12345678909"},
      {&banco_.qryEventos, " select * from evento where codigo = '003'", "pd", "D"},
      {&banco_.qryFuncao, " select * from fptabfun where codigo like '%120%'", "cbono", "142105"},
      {&banco_.qryCAEPF, " SELECT CGCANT FROM FPTABEMP WHERE CODIGO = '0002'", "CGCANT", "12345678901234"},
  };
  for (Caso& c : casos) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(Primeira(*c.q, c.sql, c.coluna), c.esperado);
  }
  // Bound for good: the company's tables are not in TAB and the other way round.
  EXPECT_THROW(Primeira(banco_.qryEventos, " select * from geralemp where codigo = '0001'", "filer2"), EDatabaseError);
  EXPECT_THROW(Primeira(banco_.qryCategTrab, " select * from evento where codigo = '001'", "pd"), EDatabaseError);
}

// State and city are compared without regard to case or outer blanks, and both must match:
// CAMPINAS under RJ gives 0, the result for no match. "campinas do sul" has its own code, so the
// full name decides.
TEST_F(BancoFolha, LerCodigoCidade) {
  ASSERT_TRUE(Conectar(raiz_, "0001"));
  struct Caso {
    const char *uf, *cidade;
    int codigo;
  } casos[] = {
      {" sp ", "Campinas ", 3509502},
      {"SP", "campinas do sul", 9999999},
      {"sp", "São Paulo", 3550308},   // accented lower-case letters upper-cased on both sides
      {"mg", "d'ávila", 3121605},     // the quote doubled
      {"SP", "CAMPINA", 0},           // never a prefix match
      {"RJ", "CAMPINAS", 0},
      {"", "", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.uf) + "/" + c.cidade);
    EXPECT_EQ(banco_.LerCodigoCidade(c.uf, c.cidade), c.codigo);
  }
  // The connection is still open here and earlier lookups worked; with the table file gone the
  // lookup must raise, so that a missing table is not mistaken for a city that was not found.
  std::filesystem::remove(raiz_ + "TAB/ESOCIAL/codcid.dbf");
  std::string m = MensagemDe<EDatabaseError>([&] { banco_.LerCodigoCidade("SP", "CAMPINAS"); });
  EXPECT_NE(m.find("codcid"), std::string::npos) << m;
}

// Only an upper-case P gives "+"; a lower-case p, D and an empty type all give "-". Code 506
// exists, so the failure of " 506" further down comes from its blank alone.
TEST_F(BancoFolha, LerSinalEvento) {
  ASSERT_TRUE(Conectar(raiz_, "0001"));
  EXPECT_EQ(banco_.LerSinalEvento("001"), "+");  // P
  EXPECT_EQ(banco_.LerSinalEvento("002"), "-");  // p
  EXPECT_EQ(banco_.LerSinalEvento("003"), "-");  // D
  EXPECT_EQ(banco_.LerSinalEvento("004"), "-");  // empty
  EXPECT_EQ(banco_.LerSinalEvento("506"), "-");
  // A code missing from evento is never taken for a deduction; the left blank of " 506" counts.
  for (const char* codigo : {"999", " 506"}) {
    // The message is searched for the code between quotes, which makes the left blank of " 506"
    // part of what must be shown.
    std::string m = MensagemDe<Exception>([&] { banco_.LerSinalEvento(codigo); });
    EXPECT_NE(m.find(std::string("'") + codigo + "'"), std::string::npos) << m;
  }
  // An object that was never connected raises a database error instead of answering with a sign.
  TBancoFolha semConexao;
  EXPECT_THROW(semConexao.LerSinalEvento("001"), EDatabaseError);
}
