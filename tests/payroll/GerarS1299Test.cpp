// The S-1299 builder: the company's row of geralemp and the period of mskFechaPeriodico into one
// closing event per run; the query outside the trap, the error path inside it.
#include <gtest/gtest.h>

#include "esocial/events/pcesS1299.h"
#include "payroll/records/US1299.h"
#include "platform/VfpTabelas.h"
#include "support/VfpTabelaTeste.h"
#include "tests/payroll/ConstrucaoTabelaTestSupport.h"

namespace {

using folhatest::ConstrucaoTabela;
using testing_support::VfpTabelaTeste;

// Runs the S-1299 builder against a small geralemp table written to disk and checks the closing
// event it leaves in the component. The constructor writes the table and fills the window's
// company folder, company code and period; a test then connects, runs the builder and reads the
// result through Lista(). The tests cover the field mapping, odd codes and periods, repeated runs,
// a query that cannot run and a column that is missing. The last two differ: a failed query
// reaches the caller as an exception, while a failure in filling the event becomes a message and
// an error file.
class ConstrucaoS1299 : public ConstrucaoTabela {
protected:
  ConstrucaoS1299() {
    // The trailing slash matters: the folders below are built by plain concatenation, as in raiz +
    // "0001/".
    raiz = dir.File("empresas") + "/";
    platform::ForceDirectories(raiz + "TAB/ESOCIAL");
    GravarGeralEmp(true);
    janela.SetTexto("edCamEMpresas", raiz);
    janela.SetTexto("edCodEmpresa", "0001");
    janela.SetTexto("mskFechaPeriodico", "0319");
  }
  // The company's table: the responsible person in filer3 (name), filer7 (CPF), telefone and
  // filer2 (e-mail), keyed by codigo.
  void GravarGeralEmp(bool comTelefone) {
    VfpTabelaTeste t;
    t.Coluna("CODIGO", 'C', 4).Coluna("FILER2", 'C', 30).Coluna("FILER3", 'C', 40).Coluna("FILER7", 'C', 20);
    if (comTelefone) t.Coluna("TELEFONE", 'C', 16);
    auto linha = [&](std::vector<testing_support::VfpValor> v) {
      // Drops the last value so that the row matches the columns declared; telefone must therefore
      // stay last in each row.
      if (!comTelefone) v.pop_back();
      t.Linha(std::move(v));
    };
    linha({"0001", "maria@empresa.com.br", "João Antônio da Conceição Silva", "529.982.247-25", "(11) 4444-5555"});
    linha({"0'1", "aspas@empresa.com.br", "Ana", "12345678909", "11 3333-2222"});
    // The CPF has 13 digits, 1234567890912, of which the event keeps the first 11, 12345678909.
    // The phone has no blank after the bracket, so it comes out as 212222-1111.
    linha({"0002", "", "Pedro", "123.456.789-0912", "(21)2222-1111"});
    t.Gravar(raiz + "0001/", "geralemp.dbf");
    // A test may write this same file again with other columns, so no earlier reading of it may
    // survive.
    platform::ClearVfpTableCache();
  }
  bool Conectar() { return folha.Banco.ConectarBanco(janela); }
  TS1299Collection& Lista() { return *janela.Componente().Eventos()->Periodicos()->S1299(); }

  std::string raiz;
};

TEST_F(ConstrucaoS1299, EveryMappingRow) {
  ASSERT_TRUE(Conectar());
  janela.SetIndice("cbTEmpregador", 2);
  Gerar("cbS1299");
  ASSERT_EQ(Lista().Count(), 1) << PrimeiraMensagem();
  EXPECT_EQ(folha.Banco.qryGeralEmp.SQL(), " select * from geralemp where codigo = '0001'");
  TEvtFechaEvPer& ev = *Lista()[0]->EvtFechaEvPer();
  EXPECT_EQ(ev.Id, "");
  EXPECT_EQ(ev.Sequencial, 0);
  EXPECT_EQ(ev.IdeEvento.IndApuracao, iapuMensal);
  // The period is typed as month and year, two digits each: "0319" gives month 03 and year 20 +
  // 19.
  EXPECT_EQ(ev.IdeEvento.perApur, "2019-03");
  EXPECT_EQ(ev.IdeEvento.ProcEmi, peAplicEmpregador);
  EXPECT_EQ(ev.IdeEvento.VerProc, "1.0");
  // The kind follows the index 2 chosen above, while the number keeps its 14 digits: the two are
  // not matched against each other.
  EXPECT_EQ(ev.IdeEmpregador.TpInsc, tiCPF);
  EXPECT_EQ(ev.IdeEmpregador.NrInsc, "12345678000190");
  // Both accented letters take two bytes in UTF-8, so a cut at 20 bytes would end at "Co".
  EXPECT_EQ(ev.IdeRespInf.nmResp, "João Antônio da Conc");  // 20 characters, not bytes
  EXPECT_EQ(ev.IdeRespInf.cpfResp, "52998224725");
  EXPECT_EQ(ev.IdeRespInf.telefone, "11 4444-5555");
  EXPECT_EQ(ev.IdeRespInf.email, "maria@empresa.com.br");
  EXPECT_EQ(ev.InfoFech.evtRemun, tpSim);
  EXPECT_EQ(ev.InfoFech.evtPgtos, tpSim);
  EXPECT_EQ(ev.InfoFech.evtAqProd, tpNao);
  EXPECT_EQ(ev.InfoFech.evtComProd, tpNao);
  EXPECT_EQ(ev.InfoFech.evtContratAvNP, tpNao);
  EXPECT_EQ(ev.InfoFech.evtInfoComplPer, tpNao);
  EXPECT_EQ(ev.InfoFech.compSemMovto, "");
  EXPECT_EQ(ev.InfoFech.indExcApur1250, snfNada);
  // No file entry, no progress display.
  EXPECT_TRUE(janela.Compactados.empty());
  EXPECT_TRUE(janela.Pausas.empty());
}

TEST_F(ConstrucaoS1299, CompanyCodeAndPeriodVariations) {
  ASSERT_TRUE(Conectar());
  const struct {
    const char* codigo;
    const char* periodo;
    const char* sql;
    const char* perApur;
    const char* nmResp;
    const char* cpfResp;
    const char* telefone;
  } casos[] = {
      {"0'1", "1224", " select * from geralemp where codigo = '0''1'", "2024-12", "Ana", "12345678909", "11 3333-2222"},
      // The CPF column's digits, then eleven of them.
      {"0002", "0125", " select * from geralemp where codigo = '0002'", "2025-01", "Pedro", "12345678909", "212222-1111"},
      // The code as typed: never trimmed, so no row and an empty responsible person.
      {" 0001", "03", " select * from geralemp where codigo = ' 0001'", "20-03", "", "", ""},
      {"9999", "", " select * from geralemp where codigo = '9999'", "20-", "", "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    janela.SetTexto("edCodEmpresa", c.codigo);
    janela.SetTexto("mskFechaPeriodico", c.periodo);
    Gerar("cbS1299");
    ASSERT_EQ(Lista().Count(), 1) << PrimeiraMensagem();
    EXPECT_EQ(folha.Banco.qryGeralEmp.SQL(), c.sql);
    TEvtFechaEvPer& ev = *Lista()[0]->EvtFechaEvPer();
    // The period is cut by position without a check: "1224" gives 2024-12, "03" has no year digits
    // and gives 20-03, and an empty text leaves 20-.
    EXPECT_EQ(ev.IdeEvento.perApur, c.perApur);
    EXPECT_EQ(ev.IdeRespInf.nmResp, c.nmResp);
    EXPECT_EQ(ev.IdeRespInf.cpfResp, c.cpfResp);
    EXPECT_EQ(ev.IdeRespInf.telefone, c.telefone);
  }
  // A code without a row is no error: its event is still built, with the responsible person empty.
  EXPECT_TRUE(janela.Mensagens.empty());
}

TEST_F(ConstrucaoS1299, EachRunAddsOneEventWhateverTheImportedRecords) {
  ASSERT_TRUE(Conectar());
  // The records' own data other than the period kind (monthly, as both state it) is not read.
  Novo(folha.VetorTS1299).nmResp = "Outro";
  Novo(folha.VetorTS1299).perApur = "2020-01";
  for (auto& r : folha.VetorTS1299) r->indApuracao = "0";
  // Called directly, the builder does not clear the list, so two calls leave two events; one event
  // per record would have made four.
  folha.GerarS1299();
  folha.GerarS1299();
  ASSERT_EQ(Lista().Count(), 2);
  EXPECT_EQ(Lista()[1]->EvtFechaEvPer()->IdeRespInf.nmResp, "João Antônio da Conc");
  Gerar("cbS1299");  // the dispatcher clears the events first
  EXPECT_EQ(Lista().Count(), 1);
}

TEST_F(ConstrucaoS1299, NoTableOrNoConnectionReachesTheCommand) {
  janela.SetMarcado("cbS1299", true);
  // Never connected.
  EXPECT_THROW(folha.GerarEventosSelecionados(), EDatabaseError);
  EXPECT_EQ(Lista().Count(), 0);
  // Connected to a company without the table.
  janela.SetTexto("edCodEmpresa", "0002");
  // The folder exists but is empty, so the connection succeeds and only the query fails.
  platform::ForceDirectories(raiz + "0002");
  ASSERT_TRUE(Conectar());
  const std::string m = testing_support::MensagemDe<EDatabaseError>([&] { folha.GerarEventosSelecionados(); });
  EXPECT_NE(m.find("geralemp"), std::string::npos) << m;
  EXPECT_EQ(Lista().Count(), 0);
  EXPECT_TRUE(janela.Mensagens.empty());
  // The exception passes the builder's error path by: no message, no error file and no event.
  EXPECT_TRUE(ArquivosErro().empty());
}

TEST_F(ConstrucaoS1299, AMissingColumnTakesTheErrorPath) {
  GravarGeralEmp(false);
  ASSERT_TRUE(Conectar());
  bool seguinte = false;
  folha.Construtores[22].Construtor = [&](TFolha&) { seguinte = true; };  // GerarS1300
  janela.SetMarcado("cbS1300", true);
  Gerar("cbS1299");
  EXPECT_EQ(Lista().Count(), 0);  // the failing event is removed
  EXPECT_TRUE(seguinte);
  ASSERT_EQ(janela.Mensagens.size(), 1u);
  // rfind with position 0 matches only at the start, so this checks the prefix of the message.
  EXPECT_EQ(janela.Mensagens[0].rfind("Erro Arquivo S1299.ini: GerarS1299: ", 0), 0u) << janela.Mensagens[0];
  EXPECT_NE(janela.Mensagens[0].find("telefone"), std::string::npos) << janela.Mensagens[0];
  ASSERT_EQ(ArquivosErro().size(), 1u);
  EXPECT_EQ(ArquivosErro()[0].rfind("Gerar S1299_", 0), 0u);
}

}  // namespace
