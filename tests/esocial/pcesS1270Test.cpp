// S-1270, hiring of non-port casual workers: the document in 2.x and S-1.0 (whose identification
// has no indApuracao), the required amounts, the rectification receipt, the numbered sections and
// the occurrence limit.
#include "esocial/events/pcesS1270.h"

#include <gtest/gtest.h>

#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/PeriodicosMensaisTestSupport.h"

namespace {

using namespace periodicostest;

const std::string kCabecalho2x =
    "<evtContratAvNP Id=\"" + kIdCnpj +
    "\"><ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-01</perApur>"
    "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
    "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>";

TEST(S1270, ASectionWithOnlyTheInscriptionKindWritesEveryAmountAsZero) {
  TROZodIvavuv c;
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  TEvtContratAvNP ev(&c);
  const std::string xml = LerSemAssinar(ev, IniCabecalho("evtContratAvNP") + "[remunAvNP001]\ntpInsc=1\n");
  EXPECT_NE(xml.find(kCabecalho2x +
                     "<remunAvNP><tpInsc>1</tpInsc><nrInsc/><codLotacao/><vrBcCp00>0.00</vrBcCp00>"
                     "<vrBcCp15>0.00</vrBcCp15><vrBcCp20>0.00</vrBcCp20><vrBcCp25>0.00</vrBcCp25>"
                     "<vrBcCp13>0.00</vrBcCp13><vrBcFgts>0.00</vrBcFgts><vrDescCP>0.00</vrDescCP></remunAvNP>"
                     "</evtContratAvNP></eSocial>"),
            std::string::npos)
      << xml;
  // No section, no group; a second section whose tpInsc is FIM ends the list, and a section numbered
  // after it would never be read: refused naming it.
  TEvtContratAvNP nenhum(&c);
  EXPECT_EQ(LerSemAssinar(nenhum, IniCabecalho("evtContratAvNP")).find("remunAvNP"), std::string::npos);
  const std::string comFim = IniCabecalho("evtContratAvNP") + "[remunAvNP001]\ntpInsc=1\n[remunAvNP002]\ntpInsc=FIM\n";
  TEvtContratAvNP um(&c);
  LerSemAssinar(um, comFim);
  EXPECT_EQ(um.remunAvNp.Count(), 1);
  TEvtContratAvNP depois(&c);
  EXPECT_EQ(esocialtest::MensagemDe([&] { LerSemAssinar(depois, comFim + "[remunAvNP003]\ntpInsc=1\n"); }),
            "Evento evtContratAvNP, seção [remunAvNP003]: a lista terminou antes, na seção [remunAvNP002] (ausente, "
            "vazia ou com \"FIM\"); a seção não seria lida e o evento não foi carregado.");
}

TEST(S1270, ReceiptOnlyForARectificationAndNoIndApuracaoInS1_0) {
  TROZodIvavuv c;
  struct Caso {
    std::string indRetif;
    TVersaoeSocial versao;
    std::string ideEvento;
  };
  const Caso casos[] = {
      {"2", ve02_04_02,
       "<ideEvento><indRetif>2</indRetif><nrRecibo>" + kRecibo +
           "</nrRecibo><indApuracao>1</indApuracao><perApur>2024-01</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
           "<verProc>1.0</verProc></ideEvento>"},
      {"1", ve02_05_00,
       "<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-01</perApur><tpAmb>2</tpAmb>"
       "<procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"},
      {"2", veS01_00_00,
       "<ideEvento><indRetif>2</indRetif><nrRecibo>" + kRecibo +
           "</nrRecibo><perApur>2024-01</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc>"
           "</ideEvento>"},
      {"1", veS01_00_00,
       "<ideEvento><indRetif>1</indRetif><perApur>2024-01</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
       "<verProc>1.0</verProc></ideEvento>"},
  };
  for (const Caso& k : casos) {
    c.Configuracoes()->Geral()->VersaoDF = k.versao;
    TEvtContratAvNP ev(&c);
    // indApuracao is still read (and kept) in every layout.
    const std::string xml = LerSemAssinar(
        ev, IniCabecalho("evtContratAvNP", "indRetif=" + k.indRetif + "\nnrRecibo=" + kRecibo +
                                               "\nindApuracao=2\nperApur=2024-01\nverProc=1.0\n"));
    EXPECT_EQ(ev.IdeEvento.IndApuracao, ipaAnual);
    std::string esperado = k.ideEvento;
    if (k.versao != veS01_00_00) esperado.replace(esperado.find("<indApuracao>1"), 14, "<indApuracao>2");
    EXPECT_NE(xml.find("Id=\"" + kIdCnpj + "\">" + esperado + "<ideEmpregador>"), std::string::npos)
        << k.versao << " " << xml;
  }
}

TEST(S1270, AThousandItemsAreAllWrittenWithOneAlert) {
  TROZodIvavuv c;
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  TEvtContratAvNP ev(&c);
  PreencherS1270(ev);
  while (ev.remunAvNp.Count() < 999) *ev.remunAvNp.New() = *ev.remunAvNp[0];
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_TRUE(Alertas(ev).empty());
  *ev.remunAvNp.New() = *ev.remunAvNp[0];
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_EQ(esocialtest::Contar(ev.XML(), "<remunAvNP>"), 1000);
  const std::vector<std::string> alertas = Alertas(ev);
  ASSERT_EQ(alertas.size(), 1u);
  EXPECT_NE(alertas[0].find("/remunAvNP(Lista de Remuneração) - "
                            "Número de ocorrências maior que o máximo permitido - Máximo 999."),
            std::string::npos)
      << alertas[0];
}

}  // namespace
