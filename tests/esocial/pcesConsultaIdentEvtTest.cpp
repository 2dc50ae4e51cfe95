// The event-identifier consultation: the request writer and the answer reader.
#include "esocial/pcesConsultaIdentEvt.h"

#include <gtest/gtest.h>

#include "esocial/pcesRetConsultaIdentEvt.h"
#include "platform/SysUtils.h"
#include "tests/esocial/RespostasTestSupport.h"

namespace {

using respostastest::FixtureResposta;

// The request takes this namespace through SoapEnvelope and writes it back as the xmlns of the
// root element. Pedido and Esperado share the constant, so the input and the expected text cannot
// drift apart.
const std::string kNs = "http://www.esocial.gov.br/schema/consulta/identificadores-eventos/empregador/v1_0_0";

// Fills what the requests have in common: namespace, kind of consultation and employer. Period,
// event key, CPF and dates keep their defaults, so a test sets what its branch needs and leaves
// the rest to show how missing data is treated.
TConsultaIdentEvt Pedido(tpConsulta tipo) {
  TConsultaIdentEvt c;
  c.SoapEnvelope = kNs;
  c.tipoConsulta = tipo;
  c.tpInsc = "1";
  c.nrInsc = "11222333";
  return c;
}

// Puts the frame and the employer of Pedido around the XML of one branch, so a test spells out its
// own branch while the comparison still covers the whole document.
std::string Esperado(const std::string& consulta) {
  return "<eSocial xmlns=\"" + kNs +
         "\"><consultaIdentificadoresEvts><ideEmpregador><tpInsc>1</tpInsc><nrInsc>11222333</nrInsc>"
         "</ideEmpregador>" +
         consulta + "</consultaIdentificadoresEvts></eSocial>";
}

TEST(TConsultaIdentEvt, Empregador) {
  TConsultaIdentEvt c = Pedido(tcEmpregador);
  c.TipoEvento = teS1200;
  c.perApur = "2021-03";
  EXPECT_TRUE(c.GerarXML());
  EXPECT_EQ(c.Gerador.ArquivoFormatoXML,
            Esperado("<consultaEvtsEmpregador><tpEvt>S-1200</tpEvt><perApur>2021-03</perApur>"
                     "</consultaEvtsEmpregador>"));
}

TEST(TConsultaIdentEvt, PeriodoCurtoGeraAlerta) {
  TConsultaIdentEvt c = Pedido(tcEmpregador);
  c.perApur = "2021-3";
  // "2021-3" has 6 characters where year and month take 7. The alert makes GerarXML return false,
  // yet the text is still written: a caller has to test the result, not the presence of XML.
  EXPECT_FALSE(c.GerarXML());
  EXPECT_NE(c.Gerador.ArquivoFormatoXML.find("<perApur>2021-3</perApur>"), std::string::npos);
  EXPECT_EQ(c.Gerador.ListaDeAlertas.Count(), 1);
}

TEST(TConsultaIdentEvt, TabelaComCamposOpcionais) {
  TConsultaIdentEvt c = Pedido(tcTabela);
  c.TipoEvento = teS1010;
  EXPECT_TRUE(c.GerarXML());
  EXPECT_EQ(c.Gerador.ArquivoFormatoXML, Esperado("<consultaEvtsTabela><tpEvt>S-1010</tpEvt></consultaEvtsTabela>"));

  // The same request is written again with more fields. Comparing the whole document also shows
  // that a second GerarXML starts afresh instead of appending to the first text.
  c.chEvt = "R<1>&2";
  c.dtIni = EncodeDateTime(2021, 1, 2, 3, 4, 5, 0);
  c.dtFim = EncodeDateTime(2021, 12, 31, 23, 59, 59, 0);
  EXPECT_TRUE(c.GerarXML());
  EXPECT_EQ(c.Gerador.ArquivoFormatoXML,
            Esperado("<consultaEvtsTabela><tpEvt>S-1010</tpEvt><chEvt>R&lt;1&gt;&amp;2</chEvt>"
                     "<dtIni>2021-01-02T03:04:05</dtIni><dtFim>2021-12-31T23:59:59</dtFim></consultaEvtsTabela>"));
}

TEST(TConsultaIdentEvt, Trabalhador) {
  TConsultaIdentEvt c = Pedido(tcTrabalhador);
  c.cpfTrab = "52998224725";
  // EncodeDate carries no time of day, so the start comes out at midnight, 2021-01-01T00:00:00,
  // while the end keeps its 12:00:00.
  c.dtIni = EncodeDate(2021, 1, 1);
  c.dtFim = EncodeDateTime(2021, 1, 31, 12, 0, 0, 0);
  EXPECT_TRUE(c.GerarXML());
  EXPECT_EQ(c.Gerador.ArquivoFormatoXML,
            Esperado("<consultaEvtsTrabalhador><cpfTrab>52998224725</cpfTrab><dtIni>2021-01-01T00:00:00</dtIni>"
                     "<dtFim>2021-01-31T12:00:00</dtFim></consultaEvtsTrabalhador>"));
}

TEST(TConsultaIdentEvt, InscricaoDeOitoACatorzeDigitosSemAlerta) {
  // The three numbers have 8, 11 and 14 digits. tpInsc stays "1" from Pedido for each, so what
  // varies here is the length alone.
  for (const std::string nr : {"11222333", "52998224725", "11222333000181"}) {
    TConsultaIdentEvt c = Pedido(tcEmpregador);
    c.nrInsc = nr;
    c.perApur = "2021-03";
    EXPECT_TRUE(c.GerarXML()) << nr;
  }
}

// ---- answer ----

TEST(TRetConsultaIdentEvt, IdentificadoresNaOrdemDoDocumento) {
  TRetConsultaIdentEvt r;
  r.Leitor.Arquivo = FixtureResposta("retornoConsultaIdentificadores.xml");
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.Status.cdResposta, 201);
  EXPECT_EQ(r.Status.descResposta, "Solicitação processada com sucesso.");
  EXPECT_EQ(r.RetIdentEvts.qtdeTotEvtsConsulta, 3);
  // The time of the last event returned is kept: a follow-up consultation starts from it.
  EXPECT_DOUBLE_EQ(r.RetIdentEvts.dhUltimoEvtRetornado, EncodeDateTime(2021, 3, 5, 14, 7, 9, 0));
  ASSERT_EQ(r.RetIdentEvts.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    // The suffix is i + 1, so the first item must end in 1 and the third in 3; a reordered list
    // would fail here.
    EXPECT_EQ(r.RetIdentEvts[i]->Id, "ID111222333000000202103051407090000" + std::to_string(i + 1));
    EXPECT_EQ(r.RetIdentEvts[i]->nrRec, "1.1.000000000000000000" + std::to_string(i + 1));
  }
}

TEST(TRetConsultaIdentEvt, GruposComOIdentificadorDireto) {
  TRetConsultaIdentEvt r;
  // Here id and nrRec sit directly inside each identificadoresEvts group, and dhUltimoEvtRetornado
  // is absent without making the read fail.
  r.Leitor.Arquivo =
      "<retornoConsultaIdentificadoresEvts><status><cdResposta>201</cdResposta></status>"
      "<retornoIdentificadoresEvts><qtdeTotEvtsConsulta>2</qtdeTotEvtsConsulta>"
      "<identificadoresEvts><id>A</id><nrRec>1</nrRec></identificadoresEvts>"
      "<identificadoresEvts><id>B</id><nrRec>2</nrRec></identificadoresEvts>"
      "</retornoIdentificadoresEvts></retornoConsultaIdentificadoresEvts>";
  ASSERT_TRUE(r.LerXml());
  ASSERT_EQ(r.RetIdentEvts.Count(), 2);
  EXPECT_EQ(r.RetIdentEvts[1]->Id, "B");
  EXPECT_EQ(r.RetIdentEvts[1]->nrRec, "2");
}

TEST(TRetConsultaIdentEvt, SomenteStatusESemRaiz) {
  TRetConsultaIdentEvt r;
  r.Leitor.Arquivo =
      "<retornoConsultaIdentificadoresEvts><status><cdResposta>501</cdResposta><descResposta>Erro</descResposta>"
      "</status></retornoConsultaIdentificadoresEvts>";
  // The result tells whether the answer could be read, not whether the service accepted the
  // request: code 501 still gives true, with an empty list.
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.Status.cdResposta, 501);
  EXPECT_EQ(r.RetIdentEvts.Count(), 0);

  TRetConsultaIdentEvt s;
  // The status group alone, without its root element, is refused, and cdResposta stays 0 although
  // the text holds 501.
  s.Leitor.Arquivo = "<status><cdResposta>501</cdResposta></status>";
  EXPECT_FALSE(s.LerXml());
  EXPECT_EQ(s.Status.cdResposta, 0);
}

TEST(TRetConsultaIdentEvt, DataInvalidaEncerraALeitura) {
  TRetConsultaIdentEvt r;
  r.Leitor.Arquivo =
      "<retornoConsultaIdentificadoresEvts><status><cdResposta>201</cdResposta></status>"
      "<retornoIdentificadoresEvts><qtdeTotEvtsConsulta>1</qtdeTotEvtsConsulta>"
      "<dhUltimoEvtRetornado>2021-13-01T00:00:00</dhUltimoEvtRetornado></retornoIdentificadoresEvts>"
      "</retornoConsultaIdentificadoresEvts>";
  // Month 13 makes the read fail, but the fields that come before the date keep what was read (201
  // and 1). Filled fields are therefore no proof of a complete read.
  EXPECT_FALSE(r.LerXml());
  EXPECT_EQ(r.Status.cdResposta, 201);
  EXPECT_EQ(r.RetIdentEvts.qtdeTotEvtsConsulta, 1);
}

}  // namespace
