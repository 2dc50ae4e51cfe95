// S-1270, hiring of non-port casual workers: the document in 2.x and S-1.0 (whose identification
// has no indApuracao), the required amounts, the rectification receipt, the numbered sections and
// the occurrence limit.
#include "esocial/events/pcesS1270.h"

#include <gtest/gtest.h>

#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/PeriodicosMensaisTestSupport.h"

namespace {

using namespace periodicostest;

// Checks how TEvtContratAvNP turns INI text or a filled object into the event's XML. The first two
// tests build the text from IniCabecalho plus sections, pass it to LerSemAssinar and compare
// either the XML returned or the message that MensagemDe captures; the last fills the object and
// calls GerarXML itself. The component's VersaoDF selects the layout, so it is set before an event
// is read or written. Each test has its own component, and each INI text is read into a new event.
const std::string kCabecalho2x =
    "<evtContratAvNP Id=\"" + kIdCnpj +
    "\"><ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-01</perApur>"
    "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
    "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>";

TEST(S1270, EveryElementOfAnItemIsRequiredAndNeverWrittenAsZero) {
  TROZodIvavuv c;
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  // The seven amounts are all different, so an amount written under another's element would break
  // the comparison below.
  const std::string completo = "[remunAvNP001]\ntpInsc=1\nnrInsc=12345678000190\ncodLotacao=LOT01\nvrBcCp00=1\n"
                               "vrBcCp15=2\nvrBcCp20=3\nvrBcCp25=4\nvrBcCp13=5\nvrBcFgts=6\nvrDescCP=7\n";
  TEvtContratAvNP ev(&c);
  const std::string xml = LerSemAssinar(ev, IniCabecalho("evtContratAvNP") + completo);
  EXPECT_NE(xml.find(kCabecalho2x +
                     "<remunAvNP><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc><codLotacao>LOT01</codLotacao>"
                     "<vrBcCp00>1.00</vrBcCp00><vrBcCp15>2.00</vrBcCp15><vrBcCp20>3.00</vrBcCp20><vrBcCp25>4.00</vrBcCp25>"
                     "<vrBcCp13>5.00</vrBcCp13><vrBcFgts>6.00</vrBcFgts><vrDescCP>7.00</vrDescCP></remunAvNP>"
                     "</evtContratAvNP></eSocial>"),
            std::string::npos)
      << xml;
  // Each key taken out is its required-key error: a base is never sent as 0.00.
  for (const char* chave : {"nrInsc", "codLotacao", "vrBcCp00", "vrBcCp13", "vrBcFgts", "vrDescCP"}) {
    SCOPED_TRACE(chave);
    // The leading line break and the trailing "=" make the search match a whole key at the start
    // of its line; p is the position of that line break.
    const size_t p = completo.find(std::string("\n") + chave + "=");
    // Without this stop, npos + 1 would wrap to 0 and the cut below would remove the section
    // header instead of a key.
    ASSERT_NE(p, std::string::npos);
    // Keeps the text through the line break at p and resumes after the next one, so exactly one
    // line goes: without codLotacao, the nrInsc line is followed directly by vrBcCp00=1. For
    // vrDescCP, the last key, the second part is empty.
    const std::string sem = completo.substr(0, p + 1) + completo.substr(completo.find('\n', p + 1) + 1);
    TEvtContratAvNP e(&c);
    EXPECT_EQ(esocialtest::MensagemDe([&] { LerSemAssinar(e, IniCabecalho("evtContratAvNP") + sem); }),
              std::string("Evento evtContratAvNP, seção [remunAvNP001], chave ") + chave + ": valor não informado.");
  }
  // No section, no group; a second section whose tpInsc is FIM ends the list, and a section after
  // it is refused naming it.
  TEvtContratAvNP nenhum(&c);
  EXPECT_EQ(LerSemAssinar(nenhum, IniCabecalho("evtContratAvNP")).find("remunAvNP"), std::string::npos);
  TEvtContratAvNP um(&c);
  LerSemAssinar(um, IniCabecalho("evtContratAvNP") + completo + "[remunAvNP002]\ntpInsc=FIM\n");
  // The section with FIM adds no item of its own.
  EXPECT_EQ(um.remunAvNp.Count(), 1);
  TEvtContratAvNP depois(&c);
  EXPECT_EQ(esocialtest::MensagemDe([&] {
              LerSemAssinar(depois, IniCabecalho("evtContratAvNP") + completo + "[remunAvNP002]\ntpInsc=FIM\n" +
                                        "[remunAvNP003]\ntpInsc=1\n");
            }),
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
  // The expected identifications are all written with indApuracao 1; the loop adapts the 2.x ones
  // to the value actually read.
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
    // The receipt is given in every case, even with indRetif=1, so its absence from those expected
    // texts shows that it is left out and not merely missing from the input.
    const std::string xml = LerSemAssinar(
        ev, IniCabecalho("evtContratAvNP", "indRetif=" + k.indRetif + "\nnrRecibo=" + kRecibo +
                                               "\nindApuracao=2\nperApur=2024-01\nverProc=1.0\n"));
    std::string esperado = k.ideEvento;
    // 2.x reads and writes indApuracao; S-1.0 has none, and the value given is named once as not sent.
    if (k.versao != veS01_00_00) {
      EXPECT_EQ(ev.IdeEvento.IndApuracao, ipaAnual);
      // The 14 characters replaced are "<indApuracao>1", which leaves the closing tag alone. This
      // must stay inside the 2.x branch: the S-1.0 texts have no such element, and replace would
      // throw on npos.
      esperado.replace(esperado.find("<indApuracao>1"), 14, "<indApuracao>2");
    }
    // Anchored on the Id before and the employer after, so an extra or reordered element in the
    // identification fails too.
    EXPECT_NE(xml.find("Id=\"" + kIdCnpj + "\">" + esperado + "<ideEmpregador>"), std::string::npos)
        << k.versao << " " << xml;
    EXPECT_EQ(esocialtest::Contar(ev.Alertas(),
                                  "S-1270: seção [ideEvento], chave indApuracao (linha 6), valor \"2\": não será "
                                  "enviado; o leiaute S-1.0 não tem indApuracao neste evento"),
              k.versao == veS01_00_00 ? 1 : 0)
        << ev.Alertas();
  }
}

TEST(S1270, AThousandItemsAreAllWrittenWithOneAlert) {
  TROZodIvavuv c;
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  TEvtContratAvNP ev(&c);
  // Must leave at least one item, because the loop below copies item 0 until there are 999.
  PreencherS1270(ev);
  while (ev.remunAvNp.Count() < 999) *ev.remunAvNp.New() = *ev.remunAvNp[0];
  ASSERT_TRUE(ev.GerarXML());
  // 999 items raise no alert: the maximum itself is allowed, and only the next item exceeds it.
  EXPECT_TRUE(Alertas(ev).empty());
  *ev.remunAvNp.New() = *ev.remunAvNp[0];
  ASSERT_TRUE(ev.GerarXML());
  // Exceeding the maximum neither fails GerarXML nor cuts the list.
  EXPECT_EQ(esocialtest::Contar(ev.XML(), "<remunAvNP>"), 1000);
  const std::vector<std::string> alertas = Alertas(ev);
  ASSERT_EQ(alertas.size(), 1u);
  EXPECT_NE(alertas[0].find("/remunAvNP(Lista de Remuneração) - "
                            "Número de ocorrências maior que o máximo permitido - Máximo 999."),
            std::string::npos)
      << alertas[0];
}

}  // namespace
