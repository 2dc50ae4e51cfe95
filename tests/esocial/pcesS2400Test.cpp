// S-2400, pension-regime beneficiary: the plan from its key (or, in older texts, from dtTerm, told in
// the Log; never assumed), the benefits made only by their
// section's type, the shared pension quota, the address chosen by the country of residence, the
// name that may be empty, and values that do not convert.
#include "esocial/events/pcesS2400.h"

#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/NaoPeriodicosSaudeSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::MensagemDe;

// Each test gets its own component and its own copy of the complete S-2400 text. Tests read that
// text whole, cut it or replace one piece of it, so each expected result depends on a single
// change to a text that otherwise loads.
class S2400 : public ::testing::Test {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    // Every test here runs under this one layout; expected element order and messages are those of
    // 2.05.00.
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
    c->Configuracoes()->Geral()->ExibirErroSchema = false;
    base = testpki::ReadFileBytes(esocialtest::Fixture("S2400-completo.ini"));
  }
  // The text up to (without) the section named.
  std::string Ate(const std::string& secao) const { return base.substr(0, base.find("[" + secao + "]")); }
  std::string LidoEGerado(TEvtCdBenPrRP& ev, const std::string& texto) {
    try {
      ev.LerArqIni(texto);
    } catch (const EROZodIvavuvException&) {
    }
    EXPECT_TRUE(ev.GerarXML());
    return ev.XML();
  }

  // Declared before the component, so it is destroyed after it: members go in reverse order, and
  // the component was given this directory's path.
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string base;
};

// Goes from no benefit at all, to a benefit without its kind, to only the change of benefit, and
// finally to the whole text. The pension quota is checked along the way.
TEST_F(S2400, PlanFromItsKeyAndBenefitsOnlyWithTheirType) {
  TEvtCdBenPrRP sem(c.get());
  // Ate drops everything from the [infoBeneficio] header on, so the plan is the only benefit key
  // left. LerArqIni also builds the XML, which is why XML() is checked without a call to GerarXML.
  ASSERT_TRUE(sem.LerArqIni(Ate("infoBeneficio") + "[infoBeneficio]\ntpPlanRP=1\n")) << sem.ErroValidacaoCompleto();
  EXPECT_NE(sem.XML().find("<infoBeneficio><tpPlanRP>1</tpPlanRP></infoBeneficio>"), std::string::npos) << sem.XML();
  EXPECT_FALSE(sem.infoBeneficio.iniBeneficioInst() || sem.infoBeneficio.altBeneficioInst() ||
               sem.infoBeneficio.fimBeneficioInst());

  // A benefit given without its kind: that key's error (never the benefit dropped).
  for (const char* secao : {"iniBeneficio", "fimBeneficio"}) {
    // The header is part of the searched text because tpBenef appears in several sections. The
    // fixture must keep tpBenef=1 right below both headers.
    const std::string inicio = std::string("[") + secao + "]\ntpBenef=1";
    EXPECT_EQ(esocialtest::MensagemDe([&] {
                TEvtCdBenPrRP(c.get()).LerArqIni(SubstituirTexto(base, inicio, std::string("[") + secao + "]\ntpBenef=", 0));
              }),
              std::string("Evento evtCdBenPrRP, seção [") + secao + "], chave tpBenef: valor não informado.");
  }
  // Without their sections, no start nor end of benefit.
  const auto semSecao = esocialtest::SemSecaoIni;
  TEvtCdBenPrRP ev(c.get());
  const std::string texto = semSecao(semSecao(base, "iniBeneficio"), "fimBeneficio");
  ASSERT_TRUE(ev.LerArqIni(texto)) << ev.ErroValidacaoCompleto();
  EXPECT_FALSE(ev.infoBeneficio.iniBeneficioInst());
  EXPECT_FALSE(ev.infoBeneficio.fimBeneficioInst());
  // The change of benefit stays and still carries the quota, although the quota has its own INI
  // section and the start of benefit is gone.
  EXPECT_NE(ev.XML().find("<infoBeneficio><tpPlanRP>2</tpPlanRP><altBeneficio><tpBenef>2</tpBenef>"
                          "<nrBenefic>BEN-0001</nrBenefic><dtIniBenef>2024-03-01</dtIniBenef><vrBenef>3600.50</vrBenef>"
                          "<infoPenMorte><idQuota>QUOTA-01</idQuota><cpfInst>11144477735</cpfInst></infoPenMorte>"
                          "</altBeneficio></infoBeneficio>"),
            std::string::npos)
      << ev.XML();

  TEvtCdBenPrRP ambos(c.get());
  ASSERT_TRUE(ambos.LerArqIni(base)) << ambos.ErroValidacaoCompleto();
  // One [infoPenMorte] section feeds two groups: with the start of benefit back, the quota is
  // written there as well as in the change.
  EXPECT_EQ(Contar(ambos.XML(), "<infoPenMorte><idQuota>QUOTA-01</idQuota>"), 2);
  // A quota section with a blank idQuota is an error, while leaving out the whole section, as
  // below, just means no quota group.
  EXPECT_EQ(esocialtest::MensagemDe(
                [&] { TEvtCdBenPrRP(c.get()).LerArqIni(SubstituirTexto(base, "idQuota=QUOTA-01", "idQuota=", 0)); }),
            "Evento evtCdBenPrRP, seção [infoPenMorte], chave idQuota: valor não informado.");
  TEvtCdBenPrRP semQuota(c.get());
  ASSERT_TRUE(semQuota.LerArqIni(semSecao(base, "infoPenMorte")));
  EXPECT_FALSE(semQuota.infoBeneficio.iniBeneficio().infoPenMorteInst());
  EXPECT_EQ(semQuota.XML().find("infoPenMorte"), std::string::npos);
}

TEST_F(S2400, AddressAbroadWinsAndTheBrazilianSectionNeedsItsStreetType) {
  TEvtCdBenPrRP ev(c.get());
  esocialtest::PreencherS2400(ev, 1);
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_NE(ev.XML().find("<endereco><exterior><paisResid>239</paisResid>"), std::string::npos) << ev.XML();
  // The foreign address being present does not prove the choice is exclusive, so the absence of
  // the other one is checked too.
  EXPECT_EQ(ev.XML().find("<brasil>"), std::string::npos);

  // The Brazilian address given without its street kind: that key's error (never an empty address
  // with municipality 0000000).
  EXPECT_EQ(esocialtest::MensagemDe(
                [&] { TEvtCdBenPrRP(c.get()).LerArqIni(SubstituirTexto(base, "tpLograd=R\n", "", 0)); }),
            "Evento evtCdBenPrRP, seção [enderecoBrasil], chave tpLograd: valor não informado.");
}

TEST_F(S2400, AnEmptyBeneficiaryNameIsWrittenEmptyWithoutAlert) {
  TEvtCdBenPrRP ev(c.get());
  esocialtest::PreencherS2400(ev);
  ev.ideBenef.nmBenefic.clear();
  ASSERT_TRUE(ev.GerarXML());
  // The neighbouring elements are part of the match, so the empty name must keep its place between
  // the CPF and the birth data.
  EXPECT_NE(ev.XML().find("<cpfBenef>52998224725</cpfBenef><nmBenefic/><dadosBenef><dadosNasc>"), std::string::npos)
      << ev.XML();
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 0) << ev.Gerador.ListaDeAlertas.Text();
}

// Covers letters in a code, a number outside its table, a currency sign in an amount, an integer
// beyond 32 bits (99999999999 against 2147483647) and a month 13.
TEST_F(S2400, ValuesThatDoNotConvertNameSectionKeyAndValue) {
  const struct {
    std::string antes, depois, mensagem;
  } casos[] = {
      {"[iniBeneficio]\ntpBenef=1", "[iniBeneficio]\ntpBenef=AB",
       "Evento evtCdBenPrRP, seção [iniBeneficio], chave tpBenef: valor \"AB\" inválido."},
      {"tpPlanRP=2", "tpPlanRP=7", "Evento evtCdBenPrRP, seção [infoBeneficio], chave tpPlanRP: valor \"7\" inválido."},
      {"vrBenef=3500,75", "vrBenef=R$ 3500",
       "Evento evtCdBenPrRP, seção [iniBeneficio], chave vrBenef: valor \"R$ 3500\" inválido."},
      {"mtvFim=2", "mtvFim=99999999999",
       "Evento evtCdBenPrRP, seção [fimBeneficio], chave mtvFim: valor \"99999999999\" inválido."},
      {"dtNascto=20/05/1960", "dtNascto=20/13/1960",
       "Evento evtCdBenPrRP, seção [dadosNasc], chave dtNascto: valor \"20/13/1960\" inválido."},
  };
  // A new event for each case, so the empty XML checked at the end cannot be affected by an
  // earlier case. If a replacement found nothing, the text would load and the message comparison
  // would fail.
  for (const auto& k : casos) {
    TEvtCdBenPrRP ev(c.get());
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(base, k.antes, k.depois, 0)); }), k.mensagem);
    EXPECT_TRUE(ev.XML().empty());
  }
}

}  // namespace
