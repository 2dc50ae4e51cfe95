// The non-periodic samples (S-2205 ... S-3000): one event of fixed values per ticked box, compared
// value by value with the published sample tables; their refusal of the production environment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2205.h"
#include "esocial/events/pcesS2210.h"
#include "esocial/events/pcesS2240.h"
#include "esocial/events/pcesS2260.h"
#include "esocial/events/pcesS2298.h"
#include "esocial/events/pcesS2306.h"
#include "esocial/events/pcesS2399.h"
#include "esocial/events/pcesS2400.h"
#include "esocial/events/pcesS3000.h"
#include "payroll/records/UUtil.h"
#include "platform/FormatSettings.h"
#include "tests/payroll/AmostrasTestSupport.h"

namespace {

using folhatest::Fixture;
using namespace amostrastest;

// Fixture of the tests for the non-periodic samples. It adds a shortcut to the event group that
// the window's component fills; ticking boxes, generating and the production checks come from
// AmostraTeste.
class AmostrasNaoPeriodicas : public AmostraTeste {
protected:
  // Goes through the window's component at each call instead of keeping a reference, so a count or
  // an item read after another generation comes from the current event set.
  TNaoPeriodicos& N() { return *janela.Componente().Eventos()->NaoPeriodicos(); }
};

// The head of each sample: the receipt's rectification fields (when the event has them) and the
// employer.
struct CasoCabecalho {
  // The name of the box in the window, also the key that LerCabecalho compares exactly. Case
  // matters: the S-2260 box is written "cbs2260" with a small s, and "cbS2260" would match no line
  // there.
  const char* caixa;
  // The event code with its hyphen. It names the row in failure messages, is handed to the
  // production refusal check, and identifies the one event allowed to have a head without
  // rectification fields.
  const char* evento;     // "S-2205"
  // Compared only when the head derives from TIdeEvento2. The value in the S-3000 row just fills
  // the field and is not checked.
  tpIndRetificacao indRetif;
  // An empty text is itself an expectation: for S-2260 and S-2306 the receipt must have been left
  // empty. For S-3000 it is not compared, as with indRetif.
  const char* recibo;     // "" when none is set
  // When false, the test asks for a valid CNPJ that differs from the window's number, without
  // spelling it out. S-2306 is the row that uses this.
  bool numeroDaJanela;    // the employer is the form's number; else a fixed CNPJ
};

// GoogleTest finds this overload by argument lookup and uses it to show the parameter, so a
// failing case reads "S-2205" instead of a dump of the struct's bytes.
void PrintTo(const CasoCabecalho& c, std::ostream* os) { *os << c.evento; }

// Each row runs both parameterized tests below, so one row gives two cases. A new row also needs
// its line in LerCabecalho, and a box name whose text after the third character is unique, since
// that text becomes the case name. S-2220 and S-2241 have no row because their builders add no
// event; a separate test covers them.
const CasoCabecalho kCabecalhos[] = {
    {"cbS2205", "S-2205", ireRetificacao, "1.1.0655454987798798798", true},
    {"cbS2210", "S-2210", ireOriginal, kRecibo, true},
    {"cbS2240", "S-2240", ireOriginal, "654654865656", true},
    {"cbs2260", "S-2260", ireOriginal, "", true},
    {"cbS2298", "S-2298", ireOriginal, kRecibo, true},
    {"cbS2306", "S-2306", ireOriginal, "", false},
    {"cbS2399", "S-2399", ireOriginal, kRecibo, true},
    {"cbS2400", "S-2400", ireOriginal, kRecibo, true},
    {"cbS3000", "S-3000", ireOriginal, "", true},
};

// A common view of the head of events whose classes differ in type and in member spelling. The
// pointers borrow from the component's event set and own nothing, so they should not be used after
// another generation; the head test reads a new Cabecalho at that point.
struct Cabecalho {
  // The size of the collection. With any value other than 1 the pointers below stay null, so the
  // caller has to assert the count before following them.
  int quantos = 0;
  TeSocial* ev = nullptr;
  TIdeEvento* ide = nullptr;
  // The same object as ide, seen through the class that has the rectification fields; null when
  // the head's type does not derive from it.
  TIdeEvento2* ide2 = nullptr;
  TIdeEmpregador* empregador = nullptr;
};

// Reads the head of the single event of a collection. The caller passes a function that takes an
// item and returns a pointer to its event, because each item class names that accessor
// differently. The spelling of the head's members and the presence of rectification fields are
// settled at compile time for each event type.
template <class TLista, class F>
Cabecalho LerNaoPeriodico(TLista& lista, F evento) {
  Cabecalho c;
  c.quantos = lista.Count();
  // Returns before lista[0] is touched, so an empty collection shows up as a failed count in the
  // test and not as an invalid access.
  if (c.quantos != 1) return c;
  auto* e = evento(*lista[0]);
  c.ev = e;
  // A generic lambda, since the type of ide changes with the event while the employer's type is
  // the same for all of them.
  auto preencher = [&c](auto& ide, TIdeEmpregador& emp) {
    c.ide = &ide;
    // The assignment would not compile for a head that does not derive from TIdeEvento2; if
    // constexpr discards it for such types. The decay is needed because decltype(ide) is a
    // reference, for which is_base_of is false even when the class does derive.
    if constexpr (std::is_base_of_v<TIdeEvento2, std::decay_t<decltype(ide)>>) c.ide2 = &ide;
    c.empregador = &emp;
  };
  // Some event classes write the head members with a capital and others with a small letter. The
  // requires expression picks the spelling that exists, and works here because e depends on the
  // template parameters. Both members of a class must share the spelling: one with IdeEvento and
  // ideEmpregador would not compile.
  if constexpr (requires { e->IdeEvento; })
    preencher(e->IdeEvento, e->IdeEmpregador);
  else
    preencher(e->ideEvento, e->ideEmpregador);
  return c;
}

// Maps the box name to its collection and event accessor. A name that matches no line falls
// through to S-3000, so a row without its own line here would read the wrong collection and, with
// only its own event generated, fail on a count of 0.
Cabecalho LerCabecalho(TNaoPeriodicos& n, const std::string& caixa) {
  if (caixa == "cbS2205") return LerNaoPeriodico(*n.S2205(), [](auto& i) { return i.EvtAltCadastral(); });
  if (caixa == "cbS2210") return LerNaoPeriodico(*n.S2210(), [](auto& i) { return i.EvtCAT(); });
  if (caixa == "cbS2240") return LerNaoPeriodico(*n.S2240(), [](auto& i) { return i.EvtExpRisco(); });
  if (caixa == "cbs2260") return LerNaoPeriodico(*n.S2260(), [](auto& i) { return i.EvtConvInterm(); });
  if (caixa == "cbS2298") return LerNaoPeriodico(*n.S2298(), [](auto& i) { return i.EvtReintegr(); });
  if (caixa == "cbS2306") return LerNaoPeriodico(*n.S2306(), [](auto& i) { return i.EvtTSVAltContr(); });
  if (caixa == "cbS2399") return LerNaoPeriodico(*n.S2399(), [](auto& i) { return i.EvtTSVTermino(); });
  if (caixa == "cbS2400") return LerNaoPeriodico(*n.S2400(), [](auto& i) { return i.evtCdBenPrRP(); });
  return LerNaoPeriodico(*n.S3000(), [](auto& i) { return i.EvtExclusao(); });
}

// Separate from the plain fixture so that the body tests, declared with TEST_F, run once each and
// not once per row.
class CabecalhosNaoPeriodicos : public AmostrasNaoPeriodicas, public ::testing::WithParamInterface<CasoCabecalho> {};

// Generates one sample, checks the head it shares with the others against its row, then generates
// again to see that events do not pile up.
TEST_P(CabecalhosNaoPeriodicos, OneEventWithTheFixedHead) {
  const CasoCabecalho& c = GetParam();
  janela.SetIndice("cbTEmpregador", 2);  // the samples do not read the employer kind
  Gerar(c.caixa);
  Cabecalho h = LerCabecalho(N(), c.caixa);
  // Has to stop the test, not just record a failure: the pointers in h are null unless the count
  // is 1.
  ASSERT_EQ(h.quantos, 1);
  // Counts the whole set, so a box that also added an event of another kind would be caught even
  // though its own collection holds one.
  EXPECT_EQ(janela.Componente().Eventos()->Count(), 1);
  EXPECT_EQ(h.ev->Sequencial, 0);
  EXPECT_EQ(h.ev->Id, "");
  EXPECT_EQ(h.ide->ProcEmi, peAplicEmpregador);
  EXPECT_EQ(h.ide->VerProc, "1.0");
  // An event without rectification fields is accepted only for S-3000. If another kind lost its
  // TIdeEvento2 head, the else branch would fail instead of silently skipping the two comparisons.
  if (h.ide2) {
    EXPECT_EQ(h.ide2->indRetif, c.indRetif);
    EXPECT_EQ(h.ide2->NrRecibo, c.recibo);
  } else {
    EXPECT_STREQ(c.evento, "S-3000");  // the exclusion's head has no rectification fields
  }
  EXPECT_EQ(h.empregador->TpInsc, tiCNPJ);
  if (c.numeroDaJanela) {
    EXPECT_EQ(h.empregador->NrInsc, kEmpregador);
  } else {
    EXPECT_NE(h.empregador->NrInsc, kEmpregador);
    EXPECT_TRUE(CNPJValido(h.empregador->NrInsc)) << h.empregador->NrInsc;
  }
  ConferirSemCabecaDeRegistros();

  // A second generation from the same window must leave one event, not two, both in the collection
  // and in the whole set. The head is read anew because h still points into the result of the
  // first run.
  folha.GerarEventosSelecionados();
  EXPECT_EQ(LerCabecalho(N(), c.caixa).quantos, 1);
  EXPECT_EQ(janela.Componente().Eventos()->Count(), 1);
}

// Runs for every row of the table, so each sample box listed there is tried alone against the
// production environment, with the event code as the second argument of the check.
TEST_P(CabecalhosNaoPeriodicos, ProductionIsRefusedAndNothingIsAdded) {
  ConferirRecusaEmProducao(GetParam().caixa, GetParam().evento);
}

INSTANTIATE_TEST_SUITE_P(Amostras, CabecalhosNaoPeriodicos, ::testing::ValuesIn(kCabecalhos),
                         [](const ::testing::TestParamInfo<CasoCabecalho>& i) {
                           // Skips "cb" and the S in either case, so "cbS2205" gives "2205" and
                           // "cbs2260" gives "2260". The event code cannot serve as it is, because
                           // GoogleTest accepts only letters, digits and underscores in a case
                           // name.
                           return std::string(i.param.caixa + 3);
                         });

// Here the box is ticked as a result of the import and not by the test, which the assertion on
// Marcado confirms before generating. The refusal must hold on this path too, must tell the user
// which box to untick, and must leave the S-2260 collection empty.
TEST_F(AmostrasNaoPeriodicas, AnImportedS2260FileInProductionStopsTheGeneration) {
  Ambiente(taProducao);
  Importar(Arquivo("exp", "S2260.ini", testing_support::ReadFile(Fixture("S2260.ini"))));
  ASSERT_TRUE(janela.Marcado("cbs2260"));
  const std::string msg = testing_support::MensagemDe<Exception>([&] { folha.GerarEventosSelecionados(); });
  EXPECT_NE(msg.find("desmarque S-2260"), std::string::npos) << msg;
  EXPECT_EQ(N().S2260()->Count(), 0);
}

// With both boxes ticked the generation ends without an exception and the set stays empty: these
// two builders add no event, so there is nothing for production to refuse.
TEST_F(AmostrasNaoPeriodicas, TheEmptyBuildersAreNotRefusedInProduction) {
  Ambiente(taProducao);
  janela.SetMarcado("cbS2220", true);
  janela.SetMarcado("cbS2241", true);
  EXPECT_NO_THROW(folha.GerarEventosSelecionados());
  EXPECT_EQ(janela.Componente().Eventos()->Count(), 0);
}

// Checks the worker's data field by field. Numbers that the test does not spell out are held to a
// rule instead: the CPF must be valid, the NIS must repeat its digits, the phone must have eight
// characters and the e-mails must contain an at sign.
TEST_F(AmostrasNaoPeriodicas, S2205Body) {
  Gerar("cbS2205");
  TEvtAltCadastral& ev = *N().S2205()->Items(0)->EvtAltCadastral();
  EXPECT_TRUE(CPFValido(ev.ideTrabalhador.cpfTrab));
  EXPECT_EQ(ev.dtAlteracao, kAgora);
  const TTrabalhador& t = ev.trabalhador;
  EXPECT_EQ(t.NisTrab, ev.ideTrabalhador.cpfTrab);  // the same digits
  EXPECT_EQ(t.NmTrab, "Empregado teste");
  EXPECT_EQ(t.Sexo, "M");
  EXPECT_EQ(t.RacaCor, 1);
  EXPECT_EQ(t.EstCiv, 1);
  EXPECT_EQ(t.GrauInstr, "10");
  EXPECT_EQ(t.nmSoc, "Nome social");
  // The sample gives this date as the text 10/02/1960, day first, and converts it under the
  // regional settings in force; the next test shows what happens when those settings cannot read
  // it.
  EXPECT_EQ(t.Nascimento.dtNascto, EncodeDate(1960, 2, 10));
  EXPECT_EQ(t.Nascimento.codMunic, 3560025);
  EXPECT_EQ(t.Nascimento.UF, "SP");
  EXPECT_EQ(t.Nascimento.PaisNascto, "123");
  EXPECT_EQ(t.Nascimento.PaisNac, "123");
  EXPECT_EQ(t.PaisNac, "123");
  EXPECT_FALSE(t.Nascimento.NmMae.empty());
  EXPECT_FALSE(t.Nascimento.NmPai.empty());
  const TDocumentos& d = t.Documentos;
  EXPECT_EQ(d.CTPS.NrCtps, "56454");
  EXPECT_EQ(d.CTPS.SerieCtps, "646");
  EXPECT_EQ(d.CTPS.UfCtps, "PR");
  // The three documents name their number fields differently but carry the same values, so each is
  // copied into a tuple and one loop body compares them all. OC and CNH have other values and
  // fields and are checked apart.
  for (const auto& [numero, orgao, data] : {std::tuple{d.RIC.NrRic, d.RIC.OrgaoEmissor, d.RIC.DtExped},
                                            std::tuple{d.RG.NrRg, d.RG.OrgaoEmissor, d.RG.DtExped},
                                            std::tuple{d.RNE.NrRne, d.RNE.OrgaoEmissor, d.RNE.DtExped}}) {
    EXPECT_EQ(numero, "123123");
    EXPECT_EQ(orgao, "SSP");
    EXPECT_EQ(data, kHoje);
  }
  EXPECT_EQ(d.OC.NrOc, "999");
  EXPECT_EQ(d.OC.OrgaoEmissor, "SSP");
  EXPECT_EQ(d.OC.DtExped, kHoje);
  EXPECT_EQ(d.OC.DtValid, kHoje);
  EXPECT_EQ(d.CNH.nrRegCnh, "999");
  EXPECT_EQ(d.CNH.DtExped, kHoje);
  EXPECT_EQ(d.CNH.DtValid, kHoje);
  EXPECT_EQ(d.CNH.dtPriHab, kHoje);
  EXPECT_EQ(d.CNH.categoriaCnh, cnA);
  EXPECT_EQ(d.CNH.ufCnh, "PR");
  const TBrasil& br = t.Endereco.Brasil;
  EXPECT_EQ(br.TpLograd, "RUA");
  EXPECT_EQ(br.DscLograd, "TESTE");
  EXPECT_EQ(br.NrLograd, "777");
  EXPECT_EQ(br.Complemento, "AP 101");
  EXPECT_EQ(br.Bairro, "CENTRO");
  EXPECT_EQ(br.Cep, "85500000");
  EXPECT_EQ(br.CodMunic, 11111);
  EXPECT_EQ(br.UF, "PR");
  const TExterior& ex = t.Endereco.Exterior;
  EXPECT_EQ(ex.PaisResid, "545");
  EXPECT_EQ(ex.DscLograd, "TESTE");
  EXPECT_EQ(ex.NrLograd, "777");
  EXPECT_EQ(ex.Complemento, "AP 101");
  EXPECT_EQ(ex.Bairro, "CENTRO");
  EXPECT_EQ(ex.NmCid, "CIDADE EXTERIOR");
  EXPECT_EQ(ex.CodPostal, "50000");
  EXPECT_EQ(t.TrabEstrangeiro.DtChegada, kHoje);
  EXPECT_EQ(t.TrabEstrangeiro.ClassTrabEstrang, ctVistoPermanente);
  EXPECT_EQ(t.TrabEstrangeiro.CasadoBr, "N");
  EXPECT_EQ(t.TrabEstrangeiro.FilhosBr, "N");
  const TInfoDeficiencia& def = t.InfoDeficiencia;
  // The five kinds of disability are all "no", while the rehabilitation flag just after is "yes";
  // the loop must not be widened to take in that flag.
  for (tpSimNao v : {def.DefFisica, def.DefVisual, def.DefAuditiva, def.DefMental, def.DefIntelectual})
    EXPECT_EQ(v, tpNao);
  EXPECT_EQ(def.ReabReadap, tpSim);
  EXPECT_EQ(def.infoCota, snfNao);
  EXPECT_EQ(def.Observacao, "sem deficiencia");
  // Stops the test when the count is wrong, since the loop below indexes both positions.
  ASSERT_EQ(t.Dependente.Count(), 2);
  const tpTpDep tipos[] = {tdConjuge, tdFilhoOuEnteado};
  const char* nomes[] = {"Dependente 1", "Dependente 2"};
  for (int i = 0; i < 2; ++i) {
    const TDependenteCollectionItem& dep = *t.Dependente[i];
    EXPECT_EQ(dep.tpDep, tipos[i]);
    EXPECT_EQ(dep.nmDep, nomes[i]);
    EXPECT_EQ(dep.dtNascto, kHoje);
    EXPECT_TRUE(CPFValido(dep.cpfDep));
    EXPECT_EQ(dep.depIRRF, tpSim);
    EXPECT_EQ(dep.depSF, tpNao);
    EXPECT_EQ(dep.incTrab, tpNao);
  }
  // Pins the enumerator's numeric value, so inserting or reordering enumerators is noticed even
  // though the comparison by name above would still pass. The similar casts in the tests below
  // serve the same purpose.
  EXPECT_EQ(static_cast<int>(tdFilhoOuEnteado), 2);
  EXPECT_EQ(t.Aposentadoria.TrabAposent, tpNao);
  EXPECT_EQ(t.Contato.FonePrinc.size(), 8u);
  EXPECT_EQ(t.Contato.FoneAlternat, t.Contato.FonePrinc);
  EXPECT_NE(t.Contato.EmailPrinc.find('@'), std::string::npos);
  EXPECT_NE(t.Contato.EmailAlternat.find('@'), std::string::npos);
}

// With a hyphen as separator and the year first, the sample's "10/02/1960" cannot be converted.
// The EConvertError must come out of the command with the offending text in its message, and the
// event under construction must not stay in the collection.
TEST_F(AmostrasNaoPeriodicas, S2205BirthDateTheRegionalSettingsCannotReadReachesTheCommand) {
  TFormatSettings hifen = platform::BrazilianFormatSettings();
  hifen.DateSeparator = '-';
  hifen.ShortDateFormat = "yyyy-mm-dd";
  platform::ScopedFormatSettings regional(hifen);
  janela.SetMarcado("cbS2205", true);
  const std::string msg = testing_support::MensagemDe<EConvertError>([&] { folha.GerarEventosSelecionados(); });
  EXPECT_NE(msg.find("10/02/1960"), std::string::npos) << msg;
  EXPECT_EQ(N().S2205()->Count(), 0);  // no half-filled event
}

// Checks the accident record with its lists of body parts and agents. The order of the items is
// part of the expectation, because the S-1.0 layout writes only the first of each.
TEST_F(AmostrasNaoPeriodicas, S2210Body) {
  Gerar("cbS2210");
  TEvtCAT& ev = *N().S2210()->Items(0)->EvtCAT();
  EXPECT_TRUE(CPFValido(ev.IdeVinculo.cpfTrab));
  EXPECT_EQ(ev.IdeVinculo.nisTrab.size(), 11u);
  EXPECT_EQ(ev.IdeVinculo.matricula, "A1234");
  const TCat& c = ev.Cat;
  EXPECT_EQ(c.dtAcid, kAgora);
  EXPECT_EQ(c.tpAcid, "1.0.01");  // the 2.x code (S-1.0: "1")
  EXPECT_EQ(c.hrAcid, "1200");
  EXPECT_EQ(c.hrsTrabAntesAcid, "0400");
  EXPECT_EQ(c.tpCat, tcInicial);
  EXPECT_EQ(c.indCatObito, tpNao);
  EXPECT_EQ(c.dtOBito, kAgora);
  EXPECT_EQ(c.indComunPolicia, tpSim);
  EXPECT_EQ(c.codSitGeradora, 200004300);
  EXPECT_EQ(c.iniciatCAT, icOrdemJudicial);
  EXPECT_EQ(static_cast<int>(icOrdemJudicial), 1);
  EXPECT_EQ(c.obsCAT, "Teste");
  const TLocalAcidente& l = c.localAcidente;
  EXPECT_EQ(l.tpLocal, tlEstabEmpregadorExterior);
  EXPECT_EQ(static_cast<int>(tlEstabEmpregadorExterior), 1);
  EXPECT_EQ(l.dscLocal, "Local Teste");
  EXPECT_EQ(l.codAmb, "1");
  EXPECT_EQ(l.tpLograd, "R");
  EXPECT_EQ(l.dscLograd, "Logradouro Teste");
  EXPECT_EQ(l.nrLograd, "111");
  EXPECT_EQ(l.bairro, "centro");
  EXPECT_EQ(l.cep, "14800000");
  EXPECT_EQ(l.codMunic, 3512345);
  EXPECT_EQ(l.pais, "008");
  EXPECT_EQ(l.codPostal, "6546");
  EXPECT_EQ(l.complemento, "");
  EXPECT_EQ(l.uf, "");
  EXPECT_EQ(l.ideLocalAcid.tpInsc, tiCNPJ);
  EXPECT_EQ(l.ideLocalAcid.nrInsc, kEmpregador);
  // The item at index 0 is the one that reaches an S-1.0 document: 753030000 here and 302010300
  // among the agents. Changing the order would change that document, not just the list.
  ASSERT_EQ(c.parteAtingida.Count(), 3);
  EXPECT_EQ(c.parteAtingida[0]->codParteAting, 753030000);
  EXPECT_EQ(c.parteAtingida[0]->lateralidade, laEsquerda);
  EXPECT_EQ(c.parteAtingida[1]->codParteAting, 753070700);
  EXPECT_EQ(c.parteAtingida[1]->lateralidade, laDireita);
  EXPECT_EQ(c.parteAtingida[2]->codParteAting, 753510200);
  EXPECT_EQ(c.parteAtingida[2]->lateralidade, laAmbas);
  ASSERT_EQ(c.agenteCausador.Count(), 3);
  EXPECT_EQ(c.agenteCausador[0]->codAgntCausador, 302010300);
  EXPECT_EQ(c.agenteCausador[1]->codAgntCausador, 302010600);
  EXPECT_EQ(c.agenteCausador[2]->codAgntCausador, 302050500);
  const TAtestado& a = c.atestado;
  EXPECT_EQ(a.codCNES.size(), 7u);
  EXPECT_EQ(a.dtAtendimento, kAgora);
  EXPECT_EQ(a.hrAtendimento, "1330");
  EXPECT_EQ(a.indInternacao, tpSim);
  EXPECT_EQ(a.durTrat, 5);
  EXPECT_EQ(a.indAfast, tpSim);
  EXPECT_EQ(a.dscLesao, 706090000);
  EXPECT_EQ(a.dscCompLesao, "Descricao complementar");
  EXPECT_EQ(a.diagProvavel, "Diagnostico teste");
  EXPECT_EQ(a.codCID, "1234");
  // The accented text is compared byte by byte, so this source file must keep the encoding that
  // the sample's text uses. The same goes for the accented descriptions in the S-2260 and S-2306
  // tests.
  EXPECT_EQ(a.observacao, "Observação teste");
  EXPECT_EQ(a.emitente.nmEmit, "Emitente Teste");
  EXPECT_EQ(a.emitente.ideOC, idCRM);
  EXPECT_EQ(a.emitente.nrOc.size(), 6u);
  EXPECT_EQ(a.emitente.ufOC, "PR");
  EXPECT_EQ(c.catOrigem.nrRecCatOrig, "1.1.0000000000000123456");
}

// Builds two samples in one generation: the first box is ticked by hand and Gerar adds the second.
// Each event is then read from its own collection, which also shows that the two builders do not
// disturb each other.
TEST_F(AmostrasNaoPeriodicas, S2240AndS2260Bodies) {
  janela.SetMarcado("cbS2240", true);
  Gerar("cbs2260");
  TEvtExpRisco& r = *N().S2240()->Items(0)->EvtExpRisco();
  EXPECT_TRUE(CPFValido(r.IdeVinculo.cpfTrab));
  EXPECT_EQ(r.IdeVinculo.nisTrab, r.IdeVinculo.cpfTrab);
  EXPECT_EQ(r.IdeVinculo.matricula, "564545");
  EXPECT_EQ(r.infoExpRisco.dtIniCondicao, kHoje);
  ASSERT_EQ(r.infoExpRisco.InfoAmb.Count(), 2);
  EXPECT_EQ(r.infoExpRisco.InfoAmb[0]->codAmb, "654");
  EXPECT_EQ(r.infoExpRisco.InfoAmb[1]->codAmb, "548");
  for (const TInfoAmbCollectionItem* a : r.infoExpRisco.InfoAmb) {
    EXPECT_EQ(a->localAmb, laEstabProprioEmpregador);
    // The sector's description is built from the environment code: "654" gives "SETOR 654" and
    // "548" gives "SETOR 548".
    EXPECT_EQ(a->dscSetor, "SETOR " + a->codAmb);
    EXPECT_EQ(a->tpInsc, tiCNPJ);
    EXPECT_EQ(a->nrInsc, kEmpregador);
  }
  ASSERT_EQ(r.infoExpRisco.infoAtiv.ativPericInsal.Count(), 1);
  EXPECT_EQ(r.infoExpRisco.infoAtiv.ativPericInsal[0]->codAtiv, "01.001");
  ASSERT_EQ(r.infoExpRisco.agNoc.Count(), 1);
  EXPECT_EQ(r.infoExpRisco.agNoc[0]->codAgNoc, "09.01.001");
  EXPECT_EQ(r.infoExpRisco.agNoc[0]->tpAval, tpaQualitativo);
  EXPECT_EQ(r.infoExpRisco.infoAtiv.dscAtivDes, "DESCRICAO ATIVIDADE");
  ASSERT_EQ(r.infoExpRisco.respReg().Count(), 1);
  const TRespRegCollectionItem& resp = *r.infoExpRisco.respReg()[0];
  EXPECT_TRUE(CPFValido(resp.cpfResp));
  EXPECT_EQ(resp.nisResp.size(), 11u);
  EXPECT_EQ(resp.nmResp, "RESPONSAVEL");
  EXPECT_EQ(resp.ideOC, idOutros);
  EXPECT_EQ(static_cast<int>(idOutros), 4);
  EXPECT_EQ(resp.dscOC, "ORGAO");
  EXPECT_EQ(resp.nrOC.size(), 8u);
  EXPECT_EQ(resp.ufOC, "PR");
  EXPECT_EQ(r.infoExpRisco.obs.metErg, "METODOLOGIA");
  EXPECT_EQ(r.infoExpRisco.obs.obsCompl, "OBS COMPLEMENTAR");

  TEvtConvInterm& c = *N().S2260()->Items(0)->EvtConvInterm();
  EXPECT_TRUE(CPFValido(c.IdeVinculo.cpfTrab));
  EXPECT_EQ(c.IdeVinculo.nisTrab.size(), 11u);
  EXPECT_EQ(c.IdeVinculo.matricula, "54546");
  EXPECT_EQ(c.InfoConvInterm.codConv, "01");
  EXPECT_EQ(c.InfoConvInterm.dtInicio, kAgora);
  // Date values count in days, so adding 3 moves the date and keeps the time of day of kAgora.
  EXPECT_EQ(c.InfoConvInterm.dtFim, kAgora + 3);  // the call ends 3 days after it starts
  EXPECT_EQ(c.InfoConvInterm.dtPrevPgto, kAgora + 3);  // payment foreseen at the end of the call
  EXPECT_EQ(c.InfoConvInterm.jornada.codHorContrat, "1");
  EXPECT_EQ(c.InfoConvInterm.jornada.dscJornada, "Descrição da Jornada");
  EXPECT_EQ(c.InfoConvInterm.localTrab.indLocal, "1");
  const TBrasil& end = c.InfoConvInterm.localTrab.localTrabInterm;
  EXPECT_FALSE(end.TpLograd.empty());
  EXPECT_FALSE(end.DscLograd.empty());
  EXPECT_FALSE(end.NrLograd.empty());
  EXPECT_FALSE(end.Complemento.empty());
  EXPECT_FALSE(end.Bairro.empty());
  EXPECT_EQ(end.Cep.size(), 8u);
  // The code is a number, so its digits are counted through its text; a leading zero would be lost
  // and give fewer than seven.
  EXPECT_EQ(std::to_string(end.CodMunic).size(), 7u);
  EXPECT_EQ(end.UF, "PR");
}

// Generates both samples together under the layout the fixture starts with, then the exclusion
// alone under S-1.0, where the same sample must leave the worker and the period empty.
TEST_F(AmostrasNaoPeriodicas, S2298AndS3000Bodies) {
  janela.SetMarcado("cbS2298", true);
  Gerar("cbS3000");
  TEvtReintegr& r = *N().S2298()->Items(0)->EvtReintegr();
  EXPECT_TRUE(CPFValido(r.IdeVinculo.cpfTrab));
  EXPECT_EQ(r.IdeVinculo.nisTrab.size(), 11u);
  EXPECT_EQ(r.IdeVinculo.matricula, "123456");
  EXPECT_EQ(r.InfoReintegr.tpReint, trReintegracaoDecisaoJudicial);
  EXPECT_EQ(r.InfoReintegr.nrProcJud, "00099999920248160001");
  EXPECT_EQ(r.InfoReintegr.nrLeiAnistia, "");
  EXPECT_EQ(r.InfoReintegr.dtEfeito, kAgora);
  EXPECT_EQ(r.InfoReintegr.dtEfetRetorno, kAgora + 20);  // the return 20 days after the effect
  EXPECT_EQ(r.InfoReintegr.indPagtoJuizo, tpSim);

  TEvtExclusao& e = *N().S3000()->Items(0)->EvtExclusao();
  EXPECT_EQ(e.InfoExclusao.tpEvento, teS2100);
  EXPECT_EQ(static_cast<int>(teS2100), 11);
  EXPECT_EQ(e.InfoExclusao.nrRecEvt, "1.1.0012345789987654321");
  EXPECT_TRUE(CPFValido(e.InfoExclusao.IdeTrabalhador.cpfTrab));
  EXPECT_EQ(e.InfoExclusao.IdeTrabalhador.nisTrab.size(), 11u);
  EXPECT_EQ(e.InfoExclusao.IdeFolhaPagto.indApuracao, iapuMensal);
  EXPECT_EQ(e.InfoExclusao.IdeFolhaPagto.perApur, "2015-05");

  // S-1.0 admits neither the worker nor the period for the kind the sample excludes (S-2100 is no
  // non-periodic event of S-2190 to S-2420, nor a periodic one): the sample gives neither.
  janela.Componente().Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  // Gerar ticks a box but the one ticked earlier would remain, so S-2298 is cleared to leave the
  // exclusion alone in the second run. The references r and e belong to the first generation and
  // are not used after it; s10 is read from the new one.
  janela.SetMarcado("cbS2298", false);
  Gerar("cbS3000");
  TEvtExclusao& s10 = *N().S3000()->Items(0)->EvtExclusao();
  EXPECT_EQ(s10.InfoExclusao.tpEvento, teS2100);
  EXPECT_EQ(s10.InfoExclusao.IdeTrabalhador.cpfTrab, "");
  EXPECT_EQ(s10.InfoExclusao.IdeTrabalhador.nisTrab, "");
  EXPECT_EQ(s10.InfoExclusao.IdeFolhaPagto.perApur, "");
}

// Checks the contract change of a trainee: position, pay, and the school, agency and supervisor of
// the traineeship. The expected end of 15 March 2025 depends on the date the fixture's clock
// gives, 15 March 2024.
TEST_F(AmostrasNaoPeriodicas, S2306Body) {
  Gerar("cbS2306");
  TEvtTSVAltContr& ev = *N().S2306()->Items(0)->EvtTSVAltContr();
  EXPECT_TRUE(CPFValido(ev.IdeTrabSemVinc.cpfTrab));
  EXPECT_EQ(ev.IdeTrabSemVinc.nisTrab.size(), 11u);
  EXPECT_EQ(ev.IdeTrabSemVinc.codCateg, 555);
  const TinfoTSVAlteracao& a = ev.infoTSVAlteracao;
  EXPECT_EQ(a.dtAlteracao, kHoje);
  EXPECT_EQ(a.natAtividade, navUrbano);
  EXPECT_EQ(a.infoComplementares.cargoFuncao.codCargo, "001");
  EXPECT_EQ(a.infoComplementares.cargoFuncao.codFuncao, "001");
  EXPECT_DOUBLE_EQ(a.infoComplementares.Remuneracao.VrSalFx, 1200.0);
  EXPECT_EQ(a.infoComplementares.Remuneracao.UndSalFixo, sfPorMes);
  EXPECT_EQ(static_cast<int>(sfPorMes), 4);
  EXPECT_EQ(a.infoComplementares.Remuneracao.DscSalVar, "Comissão de 1,2% sobre a venda do mês");
  const TinfoEstagiario& e = a.infoComplementares.infoEstagiario;
  EXPECT_EQ(e.natEstagio, neObrigatiorio);
  EXPECT_EQ(e.nivEstagio, nvSuperior);
  EXPECT_EQ(e.areaAtuacao, "Direito");
  EXPECT_EQ(e.nrApol, "123456");
  EXPECT_DOUBLE_EQ(e.vlrBolsa, 600.0);
  EXPECT_EQ(e.dtPrevTerm, EncodeDate(2025, 3, 15));  // today plus 12 months
  EXPECT_TRUE(CNPJValido(e.instEnsino.cnpjInstEnsino));
  EXPECT_EQ(e.instEnsino.nmRazao, "Nome da Instituição de Ensino");
  EXPECT_FALSE(e.instEnsino.dscLograd.empty());
  EXPECT_EQ(e.instEnsino.nrLograd, "1618");
  EXPECT_EQ(e.instEnsino.bairro, "Bairro Educacional");
  EXPECT_EQ(e.instEnsino.Cep, "86086086");
  EXPECT_EQ(e.instEnsino.codMunic, 4141414);
  EXPECT_EQ(e.instEnsino.Uf, "PR");
  EXPECT_TRUE(CNPJValido(e.ageIntegracao.cnpjAgntInteg));
  EXPECT_EQ(e.ageIntegracao.nmRazao, "Nome da empresa");
  EXPECT_FALSE(e.ageIntegracao.dscLograd.empty());
  EXPECT_EQ(e.ageIntegracao.nrLograd, "9999");
  EXPECT_EQ(e.ageIntegracao.bairro, "Bairro Empresarial");
  EXPECT_EQ(e.ageIntegracao.Cep, "86086086");
  EXPECT_EQ(e.ageIntegracao.codMunic, 4141414);
  EXPECT_EQ(e.ageIntegracao.Uf, "PR");
  EXPECT_TRUE(CPFValido(e.supervisorEstagio.cpfSupervisor));
  EXPECT_FALSE(e.supervisorEstagio.nmSuperv.empty());
}

// Twelve months from 29 February 2024 would fall on a day that 2025 does not have. The result must
// be the last day of that month, 28 February, and not roll over to 1 March; the 9:00 of the clock
// must not be carried into the date either.
TEST_F(AmostrasNaoPeriodicas, S2306TwelveMonthsFromTheLastDayOfFebruary) {
  // Replaces the clock that the sample reads, so it must be set before Gerar runs.
  testing_support::ScopedFixedClock bissexto(EncodeDateTime(2024, 2, 29, 9, 0, 0));
  Gerar("cbS2306");
  EXPECT_EQ(N().S2306()->Items(0)->EvtTSVAltContr()->infoTSVAlteracao.infoComplementares.infoEstagiario.dtPrevTerm,
            EncodeDate(2025, 2, 28));
}

// Follows the severance data down its nested lists. Each level asserts its count before item 0 is
// taken, so a missing level stops the test there instead of being dereferenced.
TEST_F(AmostrasNaoPeriodicas, S2399Body) {
  Gerar("cbS2399");
  TEvtTSVTermino& ev = *N().S2399()->Items(0)->EvtTSVTermino();
  EXPECT_TRUE(CPFValido(ev.IdeTrabSemVInc.cpfTrab));
  EXPECT_EQ(ev.IdeTrabSemVInc.nisTrab.size(), 11u);
  EXPECT_EQ(ev.IdeTrabSemVInc.codCateg, 111);
  TInfoTSVTermino& t = ev.InfoTSVTermino;
  EXPECT_EQ(t.dtTerm, kHoje);
  EXPECT_EQ(t.mtvDesligTSV, "02");
  ASSERT_EQ(t.verbasResc.dmDev.Count(), 1);
  pcesS2399::TDmDevCollectionItem& dm = *t.verbasResc.dmDev[0];
  EXPECT_EQ(dm.ideDmDev, "012345");
  ASSERT_EQ(dm.ideEstabLot.Count(), 1);
  TideEstabLotItem& estab = *dm.ideEstabLot[0];
  EXPECT_EQ(estab.tpInsc, tiCNPJ);
  EXPECT_TRUE(CNPJValido(estab.nrInsc));
  EXPECT_EQ(estab.codLotacao, "A1234");
  ASSERT_EQ(estab.detVerbas.Count(), 1);
  const TRubricaCollectionItem& r = *estab.detVerbas[0];
  EXPECT_EQ(r.codRubr, "Pg123");
  EXPECT_EQ(r.ideTabRubr, "A01");
  EXPECT_DOUBLE_EQ(r.qtdRubr, 2.0);
  EXPECT_DOUBLE_EQ(r.fatorRubr, 50.25);
  EXPECT_DOUBLE_EQ(r.vrUnit, 152.35);
  // Agrees with quantity times unit value, 2.0 x 152.35 = 304.70; the factor 50.25 takes no part
  // in it. The comparison allows the small rounding difference of floating point.
  EXPECT_DOUBLE_EQ(r.vrRubr, 304.7);
  ASSERT_EQ(estab.infoSaudeColet().detOper.Count(), 1);
  const TDetOperCollectionItem& oper = *estab.infoSaudeColet().detOper[0];
  EXPECT_TRUE(CNPJValido(oper.cnpjOper));
  EXPECT_EQ(oper.regANS, "123456");
  EXPECT_DOUBLE_EQ(oper.vrPgTit, 1500.65);
  ASSERT_EQ(oper.detPlano.Count(), 1);
  EXPECT_TRUE(CPFValido(oper.detPlano[0]->cpfDep));
  EXPECT_EQ(oper.detPlano[0]->nmDep, "Nome do Dependente");
  EXPECT_EQ(oper.detPlano[0]->dtNascto, kAgora);
  EXPECT_DOUBLE_EQ(oper.detPlano[0]->vlrPgDep, 125.36);
  EXPECT_EQ(estab.infoAgNocivo().grauExp, ge1);
  EXPECT_EQ(estab.infoSimples().indSimples, idsIntegralmente);
  ASSERT_EQ(t.verbasResc.procJudTrab().Count(), 1);
  EXPECT_EQ(t.verbasResc.procJudTrab()[0]->tpTrib, tptIRRF);
  EXPECT_EQ(t.verbasResc.procJudTrab()[0]->nrProcJud, "00123456720248160001");
  EXPECT_EQ(t.verbasResc.procJudTrab()[0]->codSusp, "123456");
  EXPECT_EQ(t.verbasResc.infoMV().indMV, imvDescontadaempregador);
  ASSERT_EQ(t.verbasResc.infoMV().remunOutrEmpr.Count(), 1);
  const TRemunOutrEmprCollectionItem& o = *t.verbasResc.infoMV().remunOutrEmpr[0];
  EXPECT_EQ(o.tpInsc, tiCNPJ);
  EXPECT_TRUE(CNPJValido(o.nrInsc));
  EXPECT_EQ(o.codCateg, 111);
  EXPECT_DOUBLE_EQ(o.vlrRemunOE, 2500.12);
  EXPECT_EQ(t.quarentena.dtFimQuar, kHoje);
}

// Checks the beneficiary and then the three benefit blocks: start, change and end. The blocks must
// describe the same benefit, so their numbers are compared with one another and not with a fixed
// text.
TEST_F(AmostrasNaoPeriodicas, S2400Body) {
  Gerar("cbS2400");
  TEvtCdBenPrRP& ev = *N().S2400()->Items(0)->evtCdBenPrRP();
  EXPECT_TRUE(CPFValido(ev.ideBenef.cpfBenef));
  EXPECT_EQ(ev.ideBenef.nmBenefic, "Nome do beneficiario");
  const TNascimento& n = ev.ideBenef.dadosBenef.dadosNasc;
  EXPECT_EQ(n.dtNascto, kHoje);
  EXPECT_EQ(n.codMunic, 4153623);
  EXPECT_EQ(n.UF, "PR");
  EXPECT_EQ(n.PaisNascto, "063");
  EXPECT_EQ(n.PaisNac, "105");
  EXPECT_FALSE(n.NmMae.empty());
  EXPECT_FALSE(n.NmPai.empty());
  const TBrasil& br = ev.ideBenef.dadosBenef.endereco.Brasil;
  EXPECT_EQ(br.TpLograd, "R");
  EXPECT_FALSE(br.DscLograd.empty());
  EXPECT_EQ(br.NrLograd, "123456");
  EXPECT_EQ(br.Complemento, "fundos");
  EXPECT_EQ(br.Bairro, "Jd Filosofia");
  EXPECT_EQ(br.Cep, "88888888");
  EXPECT_EQ(br.CodMunic, 4141414);
  const TExterior& ex = ev.ideBenef.dadosBenef.endereco.Exterior;
  EXPECT_EQ(ex.PaisResid, "063");
  EXPECT_EQ(ex.DscLograd, "St. Abbey Road");
  EXPECT_EQ(ex.NrLograd, "123456");
  EXPECT_EQ(ex.Complemento, "apto 010");
  EXPECT_EQ(ex.Bairro, "RubberSoul");
  EXPECT_EQ(ex.NmCid, "Buenos Aires");
  EXPECT_EQ(ex.CodPostal, "987654");
  TInfoBeneficio& b = ev.infoBeneficio;
  EXPECT_EQ(b.tpPlanRP, prpPlanoPrevidenciarioOuUnico);
  EXPECT_EQ(static_cast<int>(prpPlanoPrevidenciarioOuUnico), 1);
  // The start and change blocks hold the same values, so one loop checks both. The benefit number
  // and the quota id are known only by length, 13 and 10; comparing them with the start block is
  // trivially true on the first pass and ties the change block to it on the second.
  for (TBeneficio* x : {&b.iniBeneficio(), &b.altBeneficio()}) {
    EXPECT_EQ(x->tpBenef, 1);
    EXPECT_EQ(x->nrBenefic.size(), 13u);
    EXPECT_EQ(x->nrBenefic, b.iniBeneficio().nrBenefic);
    EXPECT_EQ(x->dtIniBenef, kAgora);
    EXPECT_DOUBLE_EQ(x->vrBenef, 1500.32);
    EXPECT_EQ(x->infoPenMorte().idQuota.size(), 10u);
    EXPECT_EQ(x->infoPenMorte().idQuota, b.iniBeneficio().infoPenMorte().idQuota);
    EXPECT_EQ(x->infoPenMorte().cpfInst, ev.ideBenef.cpfBenef);  // the beneficiary's
  }
  // The end block has its own fields, an end date and a reason, so it is checked outside the loop,
  // but it must carry the same benefit number as the start.
  EXPECT_EQ(b.fimBeneficio().tpBenef, 1);
  EXPECT_EQ(b.fimBeneficio().nrBenefic, b.iniBeneficio().nrBenefic);
  EXPECT_EQ(b.fimBeneficio().dtFimBenef, kAgora);
  EXPECT_EQ(b.fimBeneficio().mtvFim, 1);
}

}  // namespace
