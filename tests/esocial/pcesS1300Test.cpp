// S-1300, employer union contribution: the kind of contribution under its two key names, the
// required amount, the numbered sections up to their bound and the occurrence limit.
#include "esocial/events/pcesS1300.h"

#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/PeriodicosMensaisTestSupport.h"

namespace {

using namespace periodicostest;

TEST(S1300, TheKindOfContributionUnderEitherKeyName) {
  TROZodIvavuv c;
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  struct Caso {
    std::string chaves;
    tpTpContribSind tipo;
  };
  const Caso casos[] = {
      {"tpTpContribSind=3\n", csContribAssistencial},
      {"tpContribSind=3\n", csContribAssistencial},  // the element's own name, when the usual key is missing
      {"tpTpContribSind=2\ntpContribSind=2\n", csContribAssociativa},
      {"tpTpContribSind=\ntpContribSind=4\n", csContribConfederativa},
  };
  for (const Caso& k : casos) {
    TEvtContrSindPatr ev(&c);
    const std::string xml = LerSemAssinar(
        ev, IniCabecalho("evtContrSindPatr") + "[contribSind001]\ncnpjSindic=11222333000181\nvlrContribSind=0\n" + k.chaves);
    ASSERT_EQ(ev.ContribSind.Count(), 1) << k.chaves;
    EXPECT_EQ(ev.ContribSind[0]->tpContribSind, k.tipo) << k.chaves;
    EXPECT_NE(xml.find("<contribSind><cnpjSindic>11222333000181</cnpjSindic><tpContribSind>" +
                       TpContribSindToStr(k.tipo) + "</tpContribSind><vlrContribSind>0.00</vlrContribSind>"
                       "</contribSind></evtContrSindPatr>"),
              std::string::npos)
        << xml;
  }
  TEvtContrSindPatr nenhum(&c);
  EXPECT_EQ(LerSemAssinar(nenhum, IniCabecalho("evtContrSindPatr")).find("contribSind"), std::string::npos);
  // Neither name (the error names both), or no amount: the required-key error, never the first kind
  // nor 0.00; the two names with different kinds: refused naming both, neither taken over the other.
  const std::pair<std::string, std::string> faltas[] = {
      {"vlrContribSind=1\n", "chave tpTpContribSind (ou chave tpContribSind): valor não informado."},
      {"vlrContribSind=1\ntpContribSind=\n", "chave tpTpContribSind (ou chave tpContribSind): valor não informado."},
      {"tpTpContribSind=1\n", "chave vlrContribSind: valor não informado."},
      {"vlrContribSind=1\ntpTpContribSind=2\ntpContribSind=4\n",
       "chave tpTpContribSind: valor \"2\" diferente do da chave tpContribSind \"4\", outro nome do mesmo dado; o evento "
       "não foi carregado."}};
  for (const auto& falta : faltas) {
    TEvtContrSindPatr ev(&c);
    EXPECT_EQ(esocialtest::MensagemDe([&] {
                LerSemAssinar(ev, IniCabecalho("evtContrSindPatr") + "[contribSind001]\ncnpjSindic=11222333000181\n" +
                                      falta.first);
              }),
              "Evento evtContrSindPatr, seção [contribSind001], " + falta.second);
  }
}

TEST(S1300, NineHundredNinetyNineSectionsAreReadAndTheListStopsThere) {
  TROZodIvavuv c;
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  std::string ini = IniCabecalho("evtContrSindPatr");
  for (int i = 1; i <= 999; ++i)
    ini += "[contribSind" + IntParaTextoComZeros(i, 3) + "]\ncnpjSindic=11222333000181\ntpTpContribSind=1\nvlrContribSind=" +
           std::to_string(i) + "\n";
  TEvtContrSindPatr ev(&c);
  LerSemAssinar(ev, ini);
  ASSERT_EQ(ev.ContribSind.Count(), 999);
  EXPECT_DOUBLE_EQ(ev.ContribSind[998]->vlrContribSind, 999);
  EXPECT_TRUE(Alertas(ev).empty());

  // A thousandth item, added in code, is written and draws the alert.
  *ev.ContribSind.New() = *ev.ContribSind[0];
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_EQ(esocialtest::Contar(ev.XML(), "<contribSind>"), 1000);
  const std::vector<std::string> alertas = Alertas(ev);
  ASSERT_EQ(alertas.size(), 1u);
  EXPECT_NE(alertas[0].find("/contribSind(Lista de Contribuição Sindical) - "
                            "Número de ocorrências maior que o máximo permitido - Máximo 999."),
            std::string::npos)
      << alertas[0];
}

}  // namespace
