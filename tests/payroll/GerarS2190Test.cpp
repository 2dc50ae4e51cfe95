// The S-2190 builder: records without CPF skipped without a number, the identification rules, the
// dates (an unreadable one is an error, never the build's date) and the error path; in S-1.0 the
// worker's registration and category from the payroll tables, to the signed and valid event.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2190.h"
#include "payroll/records/US2190.h"
#include "platform/VfpTabelas.h"
#include "support/VfpTabelaTeste.h"
#include "tests/payroll/FolhaTestSupport.h"
#include "tests/payroll/RemuneracaoTestSupport.h"

namespace {

using folhatest::FolhaTeste;

class ConstrucaoS2190 : public FolhaTeste {
protected:
  ConstrucaoS2190() {
    janela.SetMarcado("cbS2190", true);
    janela.SetTexto("edtIdEmpregador", "12345678000190");
    folha.PastaImportacao = "/exp";
  }
  TS2190& Novo(const std::string& cpf) {
    folha.VetorTS2190.push_back(NovoRegistroFolha<TS2190>());
    TS2190& r = *folha.VetorTS2190.back();
    r.CpfTrab = cpf;
    r.ProcEmi = "0";
    r.VerProc = "Folha 3.2";
    r.DtNascto = "01/02/1980";
    r.DtAdm = "03/04/2021";
    return r;
  }
  TS2190Collection& Lista() { return *janela.Componente().Eventos()->NaoPeriodicos()->S2190(); }
  TEvtAdmPrelim& Evento(int i) { return *Lista()[i]->EvtAdmPrelim(); }
  std::string Mensagem() const { return janela.Mensagens.empty() ? "" : janela.Mensagens.back(); }
};

TEST_F(ConstrucaoS2190, ARecordWithoutCpfIsRefusedNamingItAndTheEarlierEventStays) {
  janela.SetTexto("edtIdEmpregador", "");
  TS2190& a = Novo("52998224725");
  a.id = "ID1123456780000020240315103000000051";
  a.sequencial = "51";
  a.ProcEmi = "1";
  TS2190& b = Novo("");
  b.sequencial = "52";
  TS2190& c = Novo("11144477735");
  c.sequencial = "53";
  c.VerProc = " ";
  c.DtNascto = "";
  c.DtAdm = "28/02/2024";

  folha.GerarEventosSelecionados();
  // The second record is no admission that can be sent: refused naming the key, never left out in
  // silence; the first record's event stays and the error path ends the run.
  ASSERT_EQ(Lista().Count(), 1) << Mensagem();
  ASSERT_EQ(janela.Mensagens.size(), 1u);
  EXPECT_NE(Mensagem().find("GerarS2190, registro 2: campo [infoRegPrelim] cpfTrab, valor \"\": CPF do trabalhador não "
                            "informado"),
            std::string::npos)
      << Mensagem();
  TEvtAdmPrelim& e0 = Evento(0);
  EXPECT_EQ(e0.Id, "ID1123456780000020240315103000000051");
  EXPECT_EQ(e0.Sequencial, 0);
  // The record's "1" (governmental) gives way to the window's employer kind.
  EXPECT_EQ(e0.IdeEvento.ProcEmi, peAplicEmpregador);
  EXPECT_EQ(e0.IdeEvento.VerProc, "Folha3.2");
  EXPECT_EQ(e0.IdeEmpregador.TpInsc, tiCNPJ);
  EXPECT_EQ(e0.IdeEmpregador.NrInsc, "");  // copied also when empty
  EXPECT_EQ(e0.InfoRegPrelim.cpfTrab, "52998224725");
  EXPECT_EQ(e0.InfoRegPrelim.dtNascto, EncodeDate(1980, 2, 1));
  EXPECT_EQ(e0.InfoRegPrelim.dtAdm, EncodeDate(2021, 4, 3));
  // What the builder does not fill stays as created.
  EXPECT_EQ(e0.InfoRegPrelim.matricula, "");
  EXPECT_EQ(e0.InfoRegPrelim.codCateg, 0);
  EXPECT_EQ(e0.InfoRegPrelim.natAtividade, navNaoInformar);
  EXPECT_EQ(e0.InfoRegPrelim.infoRegCTPS.CBOCargo, "");
  EXPECT_EQ(e0.InfoRegPrelim.infoRegCTPS.vrSalFx, 0);

  EXPECT_EQ(janela.Compactados, std::vector<std::string>{"/exp/S2190.ini"});
  // The records stay as read.
  EXPECT_EQ(b.sequencial, "52");
  EXPECT_EQ(c.sequencial, "53");
  EXPECT_EQ(c.VerProc, " ");
}

TEST_F(ConstrucaoS2190, AnEmptyArrayAddsNoEventButItsFileEntry) {
  folha.GerarEventosSelecionados();
  EXPECT_EQ(Lista().Count(), 0);
  EXPECT_EQ(janela.Compactados, std::vector<std::string>{"/exp/S2190.ini"});
  EXPECT_TRUE(janela.Mensagens.empty());
  EXPECT_TRUE(janela.Pausas.empty());
}

// Variations of the second of two records: what its event gets, or the error path (which removes
// that record's event and keeps the first).
struct CasoS2190 {
  const char* nome;
  std::function<void(TS2190&, FakeJanelaFolha&)> preparar;
  std::function<void(TEvtAdmPrelim&)> conferir;  // empty: the error path
  const char* erro;
};

void PrintTo(const CasoS2190& c, std::ostream* os) { *os << c.nome; }

const CasoS2190 kCasosS2190[] = {
    {"VersionOfBlanks", [](TS2190& r, FakeJanelaFolha&) { r.VerProc = "   "; },
     [](TEvtAdmPrelim& e) { EXPECT_EQ(e.IdeEvento.VerProc, "1.0"); }, ""},
    {"VersionWithBlanks", [](TS2190& r, FakeJanelaFolha&) { r.VerProc = " 1. 0 "; },
     [](TEvtAdmPrelim& e) { EXPECT_EQ(e.IdeEvento.VerProc, "1.0"); }, ""},
    {"EmptyProcEmi", [](TS2190& r, FakeJanelaFolha&) { r.ProcEmi.clear(); },
     [](TEvtAdmPrelim& e) { EXPECT_EQ(e.IdeEvento.ProcEmi, peAplicEmpregador); }, ""},
    {"NaturalPersonEmployer", [](TS2190&, FakeJanelaFolha& j) { j.SetIndice("cbTEmpregador", 2); },
     [](TEvtAdmPrelim& e) { EXPECT_EQ(e.IdeEmpregador.TpInsc, tiCPF); }, ""},
    {"EmptyAdmissionDate", [](TS2190& r, FakeJanelaFolha&) { r.DtAdm.clear(); },
     [](TEvtAdmPrelim& e) { EXPECT_EQ(e.InfoRegPrelim.dtAdm, 0); }, ""},
    {"ProcEmiNotANumber", [](TS2190& r, FakeJanelaFolha&) { r.ProcEmi = "x"; }, nullptr, "campo ProcEmi, valor \"x\""},
    {"BirthDateThatDoesNotExist", [](TS2190& r, FakeJanelaFolha&) { r.DtNascto = "31/02/1990"; }, nullptr,
     "campo dtNascto, valor \"31/02/1990\""},
    {"AdmissionDateInAnotherFormat", [](TS2190& r, FakeJanelaFolha&) { r.DtAdm = "2021-04-03"; }, nullptr,
     "campo dtAdm, valor \"2021-04-03\""},
};

class VariacoesS2190 : public ConstrucaoS2190, public ::testing::WithParamInterface<CasoS2190> {};

TEST_P(VariacoesS2190, EventOrErrorPath) {
  const CasoS2190& c = GetParam();
  Novo("52998224725");
  c.preparar(Novo("11144477735"), janela);
  folha.GerarEventosSelecionados();
  if (c.conferir) {
    ASSERT_EQ(Lista().Count(), 2) << Mensagem();
    EXPECT_EQ(Evento(1).Sequencial, 1);
    c.conferir(Evento(1));
    return;
  }
  ASSERT_EQ(Lista().Count(), 1);
  EXPECT_EQ(Evento(0).InfoRegPrelim.cpfTrab, "52998224725");
  ASSERT_EQ(janela.Mensagens.size(), 1u);
  EXPECT_EQ(Mensagem().rfind("Erro Arquivo S2190.ini: GerarS2190, registro 2: ", 0), 0u) << Mensagem();
  EXPECT_NE(Mensagem().find(c.erro), std::string::npos) << Mensagem();
  const auto arquivos = TFolha::ListarArquivosPasta(dir.File("ArquivosEnviados"));
  ASSERT_EQ(arquivos.size(), 1u);
  EXPECT_EQ(arquivos[0].rfind("Gerar S2190_", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(S2190, VariacoesS2190, ::testing::ValuesIn(kCasosS2190),
                         [](const ::testing::TestParamInfo<CasoS2190>& i) { return std::string(i.param.nome); });

// ---- from the payroll's folder and tables to the signed event ------------------------------------------

// S-1.0 declares the worker's registration and category, which the payroll keeps in the worker's
// row: FPFUC002 (CPF -> codigo), FPFUC001 (the active row: codigo, CATEGTRAB). The 2.x layouts
// declare neither, and their road reads no table.
using folhatest::kCpfComum;
using folhatest::kCpfInativo;
using folhatest::kCpfIntermitente;
using folhatest::kCpfSemCadastro;

class S2190DaFolha : public folhatest::FolhaComBanco {
protected:
  // The payroll's S2190.ini with one announced worker per CPF, imported as "Carregar Arquivo"'s
  // reading step does it (the box ticked).
  void Importar(std::initializer_list<const char*> cpfs) {
    std::vector<std::string> linhas;
    int n = 0;
    for (const char* cpf : cpfs) {
      for (const std::string& l :
           {std::string("[evtAdmPrelim]"), "sequencial=" + std::to_string(++n), std::string("[ideEvento]"),
            std::string("ProcEmi=1"), std::string("VerProc=Folha 3.2"), std::string("[infoRegPrelim]"),
            "cpfTrab=" + std::string(cpf), std::string("dtNascto=01/02/1980"), std::string("dtAdm=03/04/2024")})
        linhas.push_back(l);
    }
    FolhaTeste::Importar(Escrever("S2190.ini", linhas));
    ASSERT_TRUE(janela.Marcado("cbS2190"));
  }
  TS2190Collection& Lista() { return *janela.Componente().Eventos()->NaoPeriodicos()->S2190(); }
  // The events written and signed; "" or the error of the writing.
  std::string GerarXMLs() {
    return testing_support::MensagemDe<std::exception>([&] { janela.Componente().Eventos()->GerarXMLs(); }, "");
  }
};

TEST_F(S2190DaFolha, S10TakesTheRegistrationAndCategoryFromTheWorkersRow) {
  ConfigurarComponente(veS01_00_00, tePessoaJuridica);
  Importar({kCpfComum, kCpfIntermitente});
  folha.GerarEventosSelecionados();
  ASSERT_TRUE(janela.Mensagens.empty()) << Mensagens();
  ASSERT_EQ(Lista().Count(), 2);
  EXPECT_EQ(Lista()[0]->EvtAdmPrelim()->InfoRegPrelim.matricula, "000001");
  EXPECT_EQ(Lista()[0]->EvtAdmPrelim()->InfoRegPrelim.codCateg, 101);
  EXPECT_EQ(Lista()[1]->EvtAdmPrelim()->InfoRegPrelim.matricula, "000002");
  EXPECT_EQ(Lista()[1]->EvtAdmPrelim()->InfoRegPrelim.codCateg, 111);

  ASSERT_EQ(GerarXMLs(), "");
  const std::string xml = Lista()[1]->EvtAdmPrelim()->XML();
  EXPECT_NE(xml.find("<infoRegPrelim><cpfTrab>11144477735</cpfTrab><dtNascto>1980-02-01</dtNascto>"
                     "<dtAdm>2024-04-03</dtAdm><matricula>000002</matricula><codCateg>111</codCateg>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<verProc>Folha3.2</verProc>"), std::string::npos) << xml;
  for (int i = 0; i < Lista().Count(); ++i) ConferirAssinadoEValido(Lista()[i]->EvtAdmPrelim()->XML(), veS01_00_00, "evtAdmPrelim.xsd");
}

TEST_F(S2190DaFolha, TwoXLayoutsReadNoTable) {
  ConfigurarComponente(ve02_05_00, tePessoaJuridica);
  Importar({kCpfSemCadastro});
  folha.Banco.adConexao.Close();  // a query would fail
  folha.GerarEventosSelecionados();
  ASSERT_TRUE(janela.Mensagens.empty()) << Mensagens();
  ASSERT_EQ(Lista().Count(), 1);
  ASSERT_EQ(GerarXMLs(), "");
  const std::string xml = Lista()[0]->EvtAdmPrelim()->XML();
  EXPECT_EQ(xml.find("<matricula>"), std::string::npos) << xml;
  ConferirAssinadoEValido(xml, ve02_05_00, "evtAdmPrelim.xsd");
}

// A worker the payroll does not hold as active: the error path names the CPF and the tables, the
// events of the workers before stay, no registration is made up.
TEST_F(S2190DaFolha, S10WorkerWithoutAnActiveRowTakesTheErrorPath) {
  for (const char* cpf : {kCpfSemCadastro, kCpfInativo}) {
    SCOPED_TRACE(cpf);
    janela.Mensagens.clear();
    ConfigurarComponente(veS01_00_00, tePessoaJuridica);
    Importar({kCpfComum, cpf, kCpfIntermitente});
    folha.GerarEventosSelecionados();
    ASSERT_EQ(Lista().Count(), 1);
    EXPECT_EQ(Lista()[0]->EvtAdmPrelim()->InfoRegPrelim.matricula, "000001");
    ASSERT_EQ(janela.Mensagens.size(), 1u);
    const std::string& m = janela.Mensagens[0];
    EXPECT_EQ(m.rfind("Erro Arquivo S2190.ini: GerarS2190, registro 2: ", 0), 0u) << m;
    EXPECT_NE(m.find(std::string("o CPF \"") + cpf + "\" não tem funcionário ativo na folha (FPFUC002 e FPFUC001"),
              std::string::npos)
        << m;
  }
}

// A CATEGTRAB that is no category code is named, never written as it stands.
TEST_F(S2190DaFolha, S10CategoryThatIsNoCodeIsNamed) {
  {
    testing_support::VfpTabelaTeste t;
    t.Coluna("CODIGO", 'C', 6).Coluna("SITFUN", 'C', 1).Coluna("CATEGTRAB", 'C', 3);
    t.Linha({"000001", "A", "11"});
    t.Gravar(raiz + "0001/", "FPFUC001.DBF");
    platform::ClearVfpTableCache();
  }
  ConfigurarComponente(veS01_00_00, tePessoaJuridica);
  Importar({kCpfComum});
  folha.GerarEventosSelecionados();
  EXPECT_EQ(Lista().Count(), 0);
  ASSERT_EQ(janela.Mensagens.size(), 1u);
  EXPECT_NE(janela.Mensagens[0].find("campo CATEGTRAB, valor \"11\""), std::string::npos) << janela.Mensagens[0];
}

}  // namespace
