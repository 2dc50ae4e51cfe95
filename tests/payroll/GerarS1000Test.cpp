// The S-1000 builder: every mapping row, its error path, and the whole road from the payroll's
// folder to a signed event that the official schema accepts.
#include <gtest/gtest.h>

#include <functional>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1000.h"
#include "payroll/records/US1000.h"
#include "platform/FileUtils.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

using folhatest::Fixture;
using folhatest::FolhaTeste;

// Starts from a complete record, filled as an import would leave it, so that a test only changes
// the fields it is about. The values are chosen so that a conversion shows in the event.
class ConstrucaoS1000 : public FolhaTeste {
protected:
  ConstrucaoS1000() {
    // The punctuation is deliberate: the builder copies the number to NrInsc unchanged.
    janela.SetTexto("edtIdEmpregador", "12.345.678/0001-90");
    janela.SetMarcado("cbS1000", true);
    folha.PastaImportacao = "/exp";
    TS1000& r = Registro();
    r.evtInfoEmpregadorId = "ID1123456780000020240315103000000001";
    r.Sequencial = "7";
    // The blank inside must vanish in the event, giving "Folha3.2", while the record keeps it.
    r.verProc = "Folha 3.2";
    // Only tells the builder whether to set the registration type at all. The type itself comes
    // from the index of cbTEmpregador, so "1" here still gives a CPF when that index is 2.
    r.tpInsc = "1";
    r.modoLancamento = "ALTERACAO";
    r.iniValid = "2024-01";
    r.fimValid = "2030-12";
    r.nmRazao = "Construções Ávila Ltda";
    // A code looked up in a table, not an ordinal: "99" becomes ct99, and "5" is refused because
    // no such code exists.
    r.classTrib = "99";
    r.natJurid = "2062";
    r.indCoop = "2";
    r.indConstr = "1";
    r.indDesFolha = "1";
    r.indOptRegEletron = "1";
    // These two flags are ordinals whose first value is yes: "0" becomes snfSim and the "1" of
    // indEtt becomes snfNao.
    r.indEntEd = "0";
    r.indEtt = "1";
    r.nrRegEtt = "RE4455";
    r.ideMinLei = "AC TESTE";
    r.nrCertif = "ABC";
    r.nrSiafi = "654321";
    // Letters, unlike the numeric flags above: "N" and "S" go through a code conversion, and an
    // unknown letter such as "T" in indRPPS is an error.
    r.ideEFR = "N";
    // One value for two places in the event: the infoEFR group and the cnpjEFR field of the
    // registration data itself.
    r.cnpjEFR = "11222333000181";
    r.nmEnte = "Município de Ávila";
    // Lower case on purpose; the event gets "SP".
    r.uf = "sp";
    r.indRPPS = "S";
    r.subteto = "2";
    r.vrSubteto = "12345.67";
    r.nmCtt = "José";
    r.cpfCtt = "52998224725";
    r.foneFixo = "1133334444";
    r.foneCel = "11999998888";
    r.email = "c@a.com.br";
    r.indAcordoIsenMulta = "1";
    r.cnpjSoftHouse = "11444777000161";
    r.nmRazaoSoftHouse = "Soft";
    r.nmContSoftHouse = "Maria";
    r.telefoneSoftHouse = "1144445555";
    r.emailSoftHouse = "sh@a.com.br";
    // The highest ordinal accepted for this field; "5" takes the error path.
    r.indSitPJ = "4";
    r.indSitPF = "2";
    r.NovaValidadeiniValid = "2025-01";
    r.NovaValidadefimValid = "2025-12";
    // Marks the record as imported. Without it the builder refuses to run and reports that
    // S1000.ini was not imported, however full the record is.
    folha.RegistroTS1000Lido = true;
  }
  TS1000& Registro() { return *folha.RegistroTS1000; }
  TS1000Collection& Lista() { return *janela.Componente().Eventos()->Iniciais()->S1000(); }
  // Runs the real dispatcher with cbS1000 ticked, not the builder directly. Returns null unless
  // exactly one event exists. The pointer belongs to the collection, and the next call clears that
  // collection, so copy what you need before calling again.
  TevtInfoEmpregador* Gerar() {
    folha.GerarEventosSelecionados();
    return Lista().Count() == 1 ? Lista()[0]->evtInfoEmpregador() : nullptr;
  }
};

TEST_F(ConstrucaoS1000, EveryMappingRow) {
  janela.SetIndice("cbTEmpregador", 1);
  TevtInfoEmpregador* ev = Gerar();
  // On the error path there is no event, so the message box text is printed to show why.
  ASSERT_NE(ev, nullptr) << (janela.Mensagens.empty() ? "" : janela.Mensagens[0]);
  EXPECT_EQ(ev->Id, "ID1123456780000020240315103000000001");
  EXPECT_EQ(ev->Sequencial, 7);
  EXPECT_EQ(ev->ideEvento.ProcEmi, peAplicEmpregador);
  EXPECT_EQ(ev->ideEvento.VerProc, "Folha3.2");
  EXPECT_EQ(ev->ideEmpregador.TpInsc, tiCNPJ);
  EXPECT_EQ(ev->ideEmpregador.NrInsc, "12.345.678/0001-90");
  EXPECT_EQ(ev->ModoLancamento, mlAlteracao);
  EXPECT_EQ(ev->infoEmpregador.idePeriodo.IniValid, "2024-01");
  EXPECT_EQ(ev->infoEmpregador.idePeriodo.FimValid, "2030-12");
  TInfoCadastro& ic = ev->infoEmpregador.infoCadastro();
  EXPECT_EQ(ic.NmRazao, "Construções Ávila Ltda");
  EXPECT_EQ(ic.ClassTrib, ct99);
  EXPECT_EQ(ic.NatJurid, "2062");
  EXPECT_EQ(ic.IndCoop, icCooperativadeProducao);
  EXPECT_EQ(ic.IndConstr, iconEmpresaConstrutora);
  EXPECT_EQ(ic.IndDesFolha, idfEmpresaenquadradanosArt7_9);
  EXPECT_EQ(ic.IndOptRegEletron, iorOptoupeloregistro);
  EXPECT_EQ(ic.IndEntEd, snfSim);
  EXPECT_EQ(ic.IndEtt, snfNao);
  EXPECT_EQ(ic.nrRegEtt, "RE4455");
  EXPECT_EQ(ic.InfoOp.nrSiafi, "654321");
  EXPECT_EQ(ic.InfoOp.infoEFR.ideEFR, tpNao);
  EXPECT_EQ(ic.InfoOp.infoEFR.cnpjEFR, "11222333000181");
  EXPECT_EQ(ic.cnpjEFR, "11222333000181");
  EXPECT_EQ(ic.InfoOp.infoEnte.nmEnte, "Município de Ávila");
  EXPECT_EQ(ic.InfoOp.infoEnte.uf, "SP");
  EXPECT_EQ(ic.InfoOp.infoEnte.indRPPS, tpSim);
  EXPECT_EQ(ic.InfoOp.infoEnte.subteto, isLegislativo);
  EXPECT_DOUBLE_EQ(ic.InfoOp.infoEnte.vrSubteto, 12345.67);
  EXPECT_EQ(ic.Contato.NmCtt, "José");
  EXPECT_EQ(ic.Contato.CpfCtt, "52998224725");
  EXPECT_EQ(ic.Contato.FoneFixo, "1133334444");
  EXPECT_EQ(ic.Contato.FoneCel, "11999998888");
  EXPECT_EQ(ic.Contato.Email, "c@a.com.br");
  EXPECT_EQ(ic.InfoOrgInternacional().IndAcordoIsenMulta, iaiComacordo);
  // Must be fatal, since the lines below read item 0.
  ASSERT_EQ(ic.SoftwareHouse.Count(), 1);
  EXPECT_EQ(ic.SoftwareHouse[0]->CnpjSoftHouse, "11444777000161");
  EXPECT_EQ(ic.SoftwareHouse[0]->NmRazao, "Soft");
  EXPECT_EQ(ic.SoftwareHouse[0]->NmCont, "Maria");
  EXPECT_EQ(ic.SoftwareHouse[0]->Telefone, "1144445555");
  EXPECT_EQ(ic.SoftwareHouse[0]->email, "sh@a.com.br");
  EXPECT_EQ(ic.InfoComplementares.SituacaoPJ().IndSitPJ, isPJIncorporacao);
  EXPECT_EQ(ic.InfoComplementares.SituacaoPF().IndSitPF, isPFSaidaPaisCaraterPermanente);
  EXPECT_EQ(ev->infoEmpregador.novaValidade().IniValid, "2025-01");
  EXPECT_EQ(ev->infoEmpregador.novaValidade().FimValid, "2025-12");
  // The exemption group stays absent although ideMinLei and nrCertif are filled in the record.
  EXPECT_FALSE(ic.dadosIsencaoInst());
  EXPECT_TRUE(janela.Pausas.empty());  // no progress display
  EXPECT_EQ(janela.Compactados, std::vector<std::string>{"/exp/S1000.ini"});
  // Conversions work on the event only. If the builder changed the record, a second run would
  // start from different text.
  EXPECT_EQ(Registro().verProc, "Folha 3.2");  // the record keeps its text
  EXPECT_EQ(Registro().uf, "sp");
}

// Variations of the record and the window: what the event gets, or the error path's message.
struct CasoS1000 {
  // Also becomes the test's name, so it must be unique and hold only letters and digits.
  // "NotImported" is compared by the test body as well.
  const char* nome;
  // Runs after the fixture has filled the record and before the builder, so it can undo or replace
  // any value.
  std::function<void(TS1000&, FakeJanelaFolha&)> preparar;
  std::function<void(TevtInfoEmpregador&)> conferir;  // empty: the error path, no event
  const char* erro;                                   // part of the message box text
};

// Found by GoogleTest through the argument's namespace; without it a failure would show the
// struct's raw bytes.
void PrintTo(const CasoS1000& c, std::ostream* os) { *os << c.nome; }

const CasoS1000 kCasos[] = {
    {"EmptyIdCopied", [](TS1000& r, FakeJanelaFolha&) { r.evtInfoEmpregadorId.clear(); },
     [](TevtInfoEmpregador& e) { EXPECT_EQ(e.Id, ""); }, ""},
    {"NoSequencialKeepsZero", [](TS1000& r, FakeJanelaFolha&) { r.Sequencial.clear(); },
     [](TevtInfoEmpregador& e) { EXPECT_EQ(e.Sequencial, 0); }, ""},
    {"TpInscOnlyWhenSet",
     [](TS1000& r, FakeJanelaFolha& j) {
       // Index 2 would give a CPF, but with the record's field empty the builder leaves the type
       // alone and the event keeps its initial CNPJ.
       r.tpInsc.clear();
       j.SetIndice("cbTEmpregador", 2);
     },
     [](TevtInfoEmpregador& e) { EXPECT_EQ(e.ideEmpregador.TpInsc, tiCNPJ); }, ""},
    {"NaturalPersonIsACpf", [](TS1000&, FakeJanelaFolha& j) { j.SetIndice("cbTEmpregador", 2); },
     [](TevtInfoEmpregador& e) { EXPECT_EQ(e.ideEmpregador.TpInsc, tiCPF); }, ""},
    {"BlankVersion", [](TS1000& r, FakeJanelaFolha&) { r.verProc = "  "; },
     [](TevtInfoEmpregador& e) { EXPECT_EQ(e.ideEvento.VerProc, "1.0"); }, ""},
    {"ModeA", [](TS1000& r, FakeJanelaFolha&) { r.modoLancamento = "A"; },
     [](TevtInfoEmpregador& e) { EXPECT_EQ(e.ModoLancamento, mlInclusao); }, ""},
    {"ClassTrib85", [](TS1000& r, FakeJanelaFolha&) { r.classTrib = "85"; },
     [](TevtInfoEmpregador& e) { EXPECT_EQ(e.infoEmpregador.infoCadastro().ClassTrib, ct85); }, ""},
    {"ZeraBase", [](TS1000&, FakeJanelaFolha& j) { j.SetMarcado("Checb_ZeraBase", true); },
     [](TevtInfoEmpregador& e) {
       // The fixed name and class 00 replace the record's own "Construções Ávila Ltda" and "99".
       EXPECT_EQ(e.infoEmpregador.infoCadastro().NmRazao, "RemoverEmpregadorDaBaseDeDadosDaProducaoRestrita");
       EXPECT_EQ(e.infoEmpregador.infoCadastro().ClassTrib, ct00);
     },
     ""},
    {"ZeraBaseInProduction",
     [](TS1000&, FakeJanelaFolha& j) {
       j.SetMarcado("Checb_ZeraBase", true);
       // The same box as in the case above, but in the production environment the builder must
       // refuse it and leave no event.
       j.Componente().Configuracoes()->WebServices()->Ambiente = taProducao;
     },
     nullptr, "produção"},
    {"NoSoftwareHouseValues",
     [](TS1000& r, FakeJanelaFolha&) {
       // All five must be empty for the group to be left out; the next case shows that the e-mail
       // alone is enough to create it.
       r.cnpjSoftHouse = r.nmRazaoSoftHouse = r.nmContSoftHouse = r.telefoneSoftHouse = r.emailSoftHouse = "";
     },
     [](TevtInfoEmpregador& e) { EXPECT_EQ(e.infoEmpregador.infoCadastro().SoftwareHouse.Count(), 0); }, ""},
    {"SoftwareHouseEmailOnly",
     [](TS1000& r, FakeJanelaFolha&) { r.cnpjSoftHouse = r.nmRazaoSoftHouse = r.nmContSoftHouse = r.telefoneSoftHouse = ""; },
     [](TevtInfoEmpregador& e) { EXPECT_EQ(e.infoEmpregador.infoCadastro().SoftwareHouse.Count(), 1); }, ""},
    {"UntouchedLazyGroupsStayAbsent",
     [](TS1000& r, FakeJanelaFolha&) {
       // The fixture fills these fields, so they are emptied here to leave the builder no reason
       // to create the groups.
       r.indAcordoIsenMulta = r.indSitPJ = r.indSitPF = r.NovaValidadeiniValid = r.NovaValidadefimValid = "";
     },
     [](TevtInfoEmpregador& e) {
       TInfoCadastro& ic = e.infoEmpregador.infoCadastro();
       // The Inst methods ask whether a group exists. Reading it through its accessor instead
       // could create the very group that should be absent.
       EXPECT_FALSE(ic.infoOrgInternacionalInst());
       EXPECT_FALSE(ic.InfoComplementares.situacaoPJInst());
       EXPECT_FALSE(ic.InfoComplementares.situacaoPFInst());
       EXPECT_FALSE(e.infoEmpregador.novaValidadeInst());
     },
     ""},
    {"SequencialNotANumber", [](TS1000& r, FakeJanelaFolha&) { r.Sequencial = "1x"; }, nullptr,
     "campo Sequencial, valor \"1x\""},
    {"ClassTribLetters", [](TS1000& r, FakeJanelaFolha&) { r.classTrib = "A1"; }, nullptr, "campo ClassTrib, valor \"A1\""},
    {"ClassTribOutsideTheTable", [](TS1000& r, FakeJanelaFolha&) { r.classTrib = "5"; }, nullptr,
     "campo ClassTrib, valor \"5\""},
    {"IndCoopOutOfRange", [](TS1000& r, FakeJanelaFolha&) { r.indCoop = "7"; }, nullptr, "campo IndCoop, valor \"7\""},
    {"IndSitPJOutOfRange", [](TS1000& r, FakeJanelaFolha&) { r.indSitPJ = "5"; }, nullptr, "campo IndSitPJ, valor \"5\""},
    {"UnreadableAmount", [](TS1000& r, FakeJanelaFolha&) { r.vrSubteto = "12,3,4"; }, nullptr,
     "campo VrsubTeto, valor \"12,3,4\""},
    {"IndEntEdNeitherYesNorNo", [](TS1000& r, FakeJanelaFolha&) { r.indEntEd = "x"; }, nullptr, "campo IndEntEd, valor \"x\""},
    {"UnknownRppsCode", [](TS1000& r, FakeJanelaFolha&) { r.indRPPS = "T"; }, nullptr, "campo IndRPPS, valor \"T\""},
    {"UnknownSubtetoCode", [](TS1000& r, FakeJanelaFolha&) { r.subteto = "5"; }, nullptr, "campo subTeto, valor \"5\""},
    {"NotImported", [](TS1000&, FakeJanelaFolha&) {}, nullptr, "\"S1000.ini\" não foi importado"},
};

class VariacoesS1000 : public ConstrucaoS1000, public ::testing::WithParamInterface<CasoS1000> {};

TEST_P(VariacoesS1000, EventOrErrorPath) {
  const CasoS1000& c = GetParam();
  c.preparar(Registro(), janela);
  // The flag lives in folha, which preparar does not receive, so this case is recognised by its
  // name.
  if (std::string(c.nome) == "NotImported") folha.RegistroTS1000Lido = false;
  TevtInfoEmpregador* ev = Gerar();
  // An empty std::function converts to false, so the cases with nullptr take the other branch.
  if (c.conferir) {
    ASSERT_NE(ev, nullptr) << (janela.Mensagens.empty() ? "" : janela.Mensagens[0]);
    EXPECT_TRUE(janela.Mensagens.empty());
    c.conferir(*ev);
  } else {
    // The event begun before the failure must not remain in the list.
    EXPECT_EQ(Lista().Count(), 0);
    ASSERT_EQ(janela.Mensagens.size(), 1u);
    // Checks the prefix here and the cause in the next line, so each case only states the part
    // that is its own.
    EXPECT_EQ(janela.Mensagens[0].rfind("Erro Arquivo S1000.ini: GerarS1000", 0), 0u) << janela.Mensagens[0];
    EXPECT_NE(janela.Mensagens[0].find(c.erro), std::string::npos) << janela.Mensagens[0];
    // Each failure writes exactly one error file beside the message.
    EXPECT_EQ(TFolha::ListarArquivosPasta(dir.File("ArquivosEnviados")).size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(S1000, VariacoesS1000, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoS1000>& i) { return std::string(i.param.nome); });

TEST_F(ConstrucaoS1000, ASecondRunGivesTheSameEvent) {
  TevtInfoEmpregador* a = Gerar();
  ASSERT_NE(a, nullptr);
  // Copied before the second run, because that run clears the collection and leaves pointer a
  // dangling.
  const int seq = a->Sequencial;
  const std::string verProc = a->ideEvento.VerProc;
  TevtInfoEmpregador* b = Gerar();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Sequencial, seq);
  EXPECT_EQ(b->ideEvento.VerProc, verProc);
  // The dispatcher clears the events between runs, but the file is handed over for compression
  // each time.
  EXPECT_EQ(janela.Compactados.size(), 2u);
}

// From the payroll's folder to a signed event: xmlsec1 accepts the signature and the official schema of
// the layout the document.
struct CasoFimAFim {
  TVersaoeSocial versao;
  // Configures the component and also serves as the index of cbTEmpregador, so the enum's order
  // must match the window's list.
  TEmpregador tipo;
  bool zeraBase;
};

void PrintTo(const CasoFimAFim& c, std::ostream* os) { *os << VersaoeSocialToStr(c.versao) << "/" << c.tipo; }

class FimAFimS1000 : public FolhaTeste, public ::testing::WithParamInterface<CasoFimAFim> {};

TEST_P(FimAFimS1000, ImportedFolderBecomesASignedValidEvent) {
  const CasoFimAFim c = GetParam();
  ConfigurarComponente(c.versao, c.tipo);
  janela.SetIndice("cbTEmpregador", c.tipo);
  janela.SetTexto("edtIdEmpregador", "12345678000190");
  janela.SetTexto("edCodEmpresa", "0001");
  janela.SetTexto("edCamEMpresas", "/empresas");
  janela.SetMarcado("Checb_ZeraBase", c.zeraBase);

  // Each run works on its own copy of the fixture file, so the import can do as it likes with the
  // folder.
  const std::string pasta = Arquivo("exp", "S1000.ini", testing_support::ReadFile(Fixture("S1000.ini")));
  // The answer to the folder question must be queued before the click, which asks for it.
  janela.RespostasPasta.push_back(pasta);
  folha.btnCarregarArquivosClick();
  // The test never ticks this box itself: the import does it on finding S1000.ini, and without the
  // tick the dispatcher would build nothing.
  ASSERT_TRUE(janela.Marcado("cbS1000"));
  folha.GerarEventosSelecionados();
  ASSERT_TRUE(janela.Mensagens.empty()) << janela.Mensagens[0];
  TROZodIvavuv& comp = janela.Componente();
  ASSERT_EQ(comp.Eventos()->Count(), 1);
  // Caught only to add the event's full validation text to the failure, which the exception's
  // message alone may not contain. FAIL then leaves the test.
  try {
    comp.Eventos()->GerarXMLs();
  } catch (const std::exception& e) {
    FAIL() << e.what() << comp.Eventos()->Iniciais()->S1000()->Items(0)->evtInfoEmpregador()->ErroValidacaoCompleto();
  }
  TevtInfoEmpregador& ev = *comp.Eventos()->Iniciais()->S1000()->Items(0)->evtInfoEmpregador();
  const std::string xml = ev.XML();

  ConferirAssinadoEValido(xml, c.versao, "evtInfoEmpregador.xsd");
  // Signature and schema are checked for every layout; the fragments below only for those before
  // S-1.0.
  if (c.versao != veS01_00_00) {
    EXPECT_NE(xml.find(c.zeraBase ? "<nmRazao>RemoverEmpregadorDaBaseDeDadosDaProducaoRestrita</nmRazao>"
                                  : "<nmRazao>Construcoes Avila Ltda</nmRazao>"),
              std::string::npos) << xml;
    EXPECT_NE(xml.find("<softwareHouse><cnpjSoftHouse>11444777000161</cnpjSoftHouse>"), std::string::npos);
    // A public body's group: for the kind "órgão público" and the federal kinds, never a company.
    const bool orgao = c.tipo != tePessoaJuridica;
    // Comparing the search result with orgao checks both directions: the filled group must be
    // there for a public body and missing for a company.
    EXPECT_EQ(xml.find("<infoOP><nrSiafi>654321</nrSiafi><infoEFR><ideEFR>N</ideEFR><cnpjEFR>11222333000181</cnpjEFR>"
                       "</infoEFR><infoEnte>") != std::string::npos,
              orgao)
        << xml;
    // For a company the check above would also pass with a group filled differently, so this one
    // rules out any infoOP.
    EXPECT_EQ(xml.find("<infoOP>") != std::string::npos, orgao) << xml;
  }
}

std::vector<CasoFimAFim> CasosFimAFim() {
  std::vector<CasoFimAFim> r;
  for (TVersaoeSocial v : {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00})
    for (TEmpregador t : {tePessoaJuridica, teOrgaoPublico}) r.push_back({v, t, false});
  for (TEmpregador t : {teOrgaoPublicoExecutivoFederal, teOrgaoPublicoLegislativoFederal, teOrgaoPublicoJudiciarioFederal,
                        teOrgaoPublicoAutonomoFederal})
    r.push_back({ve02_05_00, t, false});
  r.push_back({ve02_05_00, tePessoaJuridica, true});
  r.push_back({veS01_00_00, tePessoaJuridica, true});
  return r;
}

INSTANTIATE_TEST_SUITE_P(Leiautes, FimAFimS1000, ::testing::ValuesIn(CasosFimAFim()),
                         [](const ::testing::TestParamInfo<CasoFimAFim>& i) {
                           // Names must be unique and free of punctuation. The suffix is needed
                           // because layout 2.05 with a company occurs twice, with and without the
                           // base reset.
                           return "v" + VersaoeSocialToStr(i.param.versao) + "_Empregador" +
                                  std::to_string(i.param.tipo) + (i.param.zeraBase ? "_ZeraBase" : "");
                         });

}  // namespace
