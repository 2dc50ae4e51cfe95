// S-1207, benefits of an own pension regime: the fully filled event in the four layouts (S-1.0
// refused by its schema, loudly), the INI reader (round trip, end rules, failures), the benefit
// type's two digits, the limits and the registration in the periodic group.
#include "esocial/events/pcesS1207.h"

#include <gtest/gtest.h>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesPeriodicos.h"
#include "framework/VAZaZIdUtil.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/RemuneracaoTestSupport.h"

namespace {

using esocialtest::Contar;
using esocialtest::MensagemDe;
using remuneracaotest::Ord;
using remuneracaotest::TextoIni;

void PreencherS1207(TEvtBenPrRP& ev) {
  ev.Id = remuneracaotest::kId;
  ev.Sequencial = 1;
  remuneracaotest::PreencherIdentificacao(ev.ideEvento, ev.ideEmpregador);
  ev.ideBenef.cpfBenef = "52998224725";
  for (int d = 1; d <= 2; ++d) {
    pcesS1207::TDMDevCollectionItem* dm = ev.dmDev.New();
    dm->tpBenef = d;
    dm->nrBenefic = "BEN" + std::to_string(d);
    dm->ideDmDev = "DM" + std::to_string(d);
    for (int i = 1; i <= 2; ++i) {
      TItensCollectionItem* it = dm->itens.New();
      it->codRubr = "RUB" + std::to_string(i);
      it->ideTabRubr = "TAB01";
      it->vrRubr = 1234.5 * i;
    }
  }
}

std::string IniS1207(TEvtBenPrRP& ev) {
  TextoIni t;
  remuneracaotest::IniIdentificacao(t, "evtBenPrRP", ev.ideEvento, ev.ideEmpregador);
  t.Secao("ideBenef").Chave("cpfBenef", ev.ideBenef.cpfBenef);
  for (int d = 0; d < ev.dmDev.Count(); ++d) {
    pcesS1207::TDMDevCollectionItem& dm = *ev.dmDev[d];
    t.Secao("dmDev" + Ord(d + 1, 2)).Chave("tpBenef", dm.tpBenef).Chave("nrBenefic", dm.nrBenefic);
    t.Chave("ideDmDev", dm.ideDmDev);
    for (int i = 0; i < dm.itens.Count(); ++i) {
      t.Secao("itens" + Ord(d + 1, 2) + Ord(i + 1, 2)).Chave("codRubr", dm.itens[i]->codRubr);
      t.Chave("ideTabRubr", dm.itens[i]->ideTabRubr).Valor("vrRubr", dm.itens[i]->vrRubr);
    }
  }
  return t.Texto();
}


class S1207Leiaute : public remuneracaotest::LeiauteOficial {};

TEST_P(S1207Leiaute, FullEventIsSignedAndValidatedOrRefusedByS1_0) {
  TEvtBenPrRP ev(c.get());
  PreencherS1207(ev);
  if (GetParam() != veS01_00_00) return ConferirAssinadoEValido(ev, "evtBenPrRP.xsd");
  // The S-1.0 schema wants establishments and a benefit number the model does not have.
  ASSERT_TRUE(ev.GerarXML());
  const std::string gerado = ev.XML();
  const std::string msg = MensagemDe([&] { ev.SetXML(gerado); });
  EXPECT_EQ(msg.rfind("Falha na validação dos dados do evento: evtBenPrRP-v_S_01_00_00", 0), 0u) << msg;
}

TEST_P(S1207Leiaute, IniTextGivesTheSameDocumentAsTheFilledEvent) {
  ConferirIdaEVolta<TEvtBenPrRP>(PreencherS1207, IniS1207, true);
}

INSTANTIATE_TEST_SUITE_P(QuatroLeiautes, S1207Leiaute, ::testing::Values(ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00),
                         remuneracaotest::NomeVersao);

const std::string kIniMinimo =
    "[evtBenPrRP]\nId=" + remuneracaotest::kId +
    "\nSequencial=1\n"
    "[ideEvento]\nperApur=2024-01\nverProc=1.0\n"
    "[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000190\n"
    "[ideBenef]\ncpfBenef=52998224725\n"
    "[dmDev01]\ntpBenef=1\nnrBenefic=BEN1\nideDmDev=DM1\n"
    "[itens0101]\ncodRubr=RUB1\nideTabRubr=TAB01\nvrRubr=10,5\n";

class S1207Ini : public remuneracaotest::LeitorIni {};

TEST_F(S1207Ini, BenefitsRubricsAndTheirEnds) {
  TEvtBenPrRP ev(c.get());
  // A benefit without rubrics is refused by the schema (at least one itens), loudly.
  const std::string msg = MensagemDe([&] {
    ev.LerArqIni(kIniMinimo + "[dmDev02]\nnrBenefic=BEN2\nideDmDev=DM2\n[dmDev03]\nnrBenefic=\n[dmDev04]\nnrBenefic=BEN4\n");
  });
  EXPECT_EQ(msg.rfind("Falha na validação dos dados do evento: evtBenPrRP-v02_05_00", 0), 0u) << msg;
  ASSERT_EQ(ev.dmDev.Count(), 2);  // an empty nrBenefic ends the list
  EXPECT_EQ(ev.dmDev[0]->itens[0]->codRubr, "RUB1");
  EXPECT_DOUBLE_EQ(ev.dmDev[0]->itens[0]->vrRubr, 10.5);
  // tpBenef 1 as "01", missing as "00"; a benefit without rubrics writes its three fields only.
  ev.GerarXML();
  EXPECT_NE(ev.XML().find("<dmDev><tpBenef>01</tpBenef><nrBenefic>BEN1</nrBenefic><ideDmDev>DM1</ideDmDev><itens>"),
            std::string::npos);
  EXPECT_NE(ev.XML().find("<dmDev><tpBenef>00</tpBenef><nrBenefic>BEN2</nrBenefic><ideDmDev>DM2</ideDmDev></dmDev>"),
            std::string::npos);
}

TEST_F(S1207Ini, NinetyNineBenefitsAreReadAndTheLimitsAlert) {
  std::string texto = kIniMinimo;
  for (int d = 2; d <= 99; ++d) texto += "[dmDev" + Ord(d, 2) + "]\nnrBenefic=B" + std::to_string(d) + "\nideDmDev=D\n";
  for (int i = 2; i <= 99; ++i) texto += "[itens01" + Ord(i, 2) + "]\ncodRubr=R\nideTabRubr=T\nvrRubr=1\n";
  TEvtBenPrRP ev(c.get());
  try {
    ev.LerArqIni(texto);
  } catch (const EROZodIvavuvException&) {
  }
  ASSERT_EQ(ev.dmDev.Count(), 99);
  EXPECT_EQ(ev.dmDev[98]->nrBenefic, "B99");
  EXPECT_EQ(ev.dmDev[0]->itens.Count(), 99);

  TItensCollectionItem* cem = ev.dmDev[0]->itens.New();
  cem->codRubr = "R100";
  cem->ideTabRubr = "T";
  ev.GerarXML();
  EXPECT_EQ(Contar(ev.XML(), "<itens>"), 100);
  ASSERT_EQ(ev.Gerador.ListaDeAlertas.Count(), 1);
  EXPECT_NE(ev.Gerador.ListaDeAlertas[0].find(
                "itens(Lista de Detalhamento de Valores) - Número de ocorrências maior que o máximo permitido - Máximo 99."),
            std::string::npos);
  ev.dmDev.New()->nrBenefic = "B100";
  ev.GerarXML();
  EXPECT_NE(ev.Gerador.ListaDeAlertas.Text().find(
                "dmDev(Lista de Demostrativos) - Número de ocorrências maior que o máximo permitido - Máximo 99."),
            std::string::npos);
}

TEST_F(S1207Ini, FailuresAndRegistration) {
  TPeriodicos& p = *c->Eventos()->Periodicos();
  const std::pair<std::string, std::string> casos[] = {
      {SubstituirTexto(kIniMinimo, "tpBenef=1", "tpBenef=um", 0),
       "Evento evtBenPrRP, seção [dmDev01], chave tpBenef: valor \"um\" inválido."},
      {SubstituirTexto(kIniMinimo, "vrRubr=10,5", "vrRubr=doze", 0),
       "Evento evtBenPrRP, seção [itens0101], chave vrRubr: valor \"doze\" inválido."},
  };
  for (const auto& [texto, mensagem] : casos) {
    ConferirErroConversao(texto, mensagem, [&] { return p.S1207()->Count(); });
  }
  ASSERT_TRUE(p.LoadFromIni(kIniMinimo));
  ASSERT_EQ(p.S1207()->Count(), 1);
  EXPECT_EQ(p.S1207()->GetItem(0)->TipoEvento(), teS1207);

  TEvtBenPrRP completo(c.get());
  ASSERT_TRUE(completo.LerArqIni(esocialtest::Fixture("S1207-completo.ini"))) << completo.ErroValidacaoCompleto();
  EXPECT_EQ(completo.dmDev.Count(), 2);
}

}  // namespace
