// The event-download answer: each file with its status, its event document and its receipt.
#include "esocial/pcesRetDownloadEvt.h"

#include <gtest/gtest.h>

#include "tests/esocial/RespostasTestSupport.h"

namespace {

using respostastest::FixtureResposta;

TEST(TRetDownloadEvt, EventoERecibo) {
  TRetDownloadEvt r;
  r.Leitor.Arquivo = FixtureResposta("retornoDownload.xml");
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.Status.cdResposta, 201);
  ASSERT_EQ(r.Arquivo.Count(), 3);

  // Both documents whole: the event ends with its own closing tags, the receipt is not cut at
  // its "recepcao" or "recibo" elements.
  const TArquivoCollectionItem& a1 = *r.Arquivo[0];
  EXPECT_EQ(a1.Status.cdResposta, 201);
  EXPECT_EQ(a1.Id, "ID1112223330000002021030514070900001");
  EXPECT_EQ(a1.nrRec, "1.2.0000000000012345001");
  EXPECT_EQ(a1.XML.rfind("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v02_05_00\">", 0), 0u);
  // The document is kept as raw markup, so the ampersand stays in its escaped form and the text
  // can be parsed again as XML.
  EXPECT_NE(a1.XML.find("EMPRESA TESTE &amp; FILHOS LTDA"), std::string::npos);
  // The line break and indentation before the closing tag are part of the expected text: inner
  // whitespace is passed on as it came.
  EXPECT_TRUE(a1.XML.ends_with("</evtInfoEmpregador>\n            </eSocial>")) << a1.XML;
  EXPECT_EQ(a1.XMLRecibo.rfind("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_1\">", 0), 0u);
  EXPECT_NE(a1.XMLRecibo.find("</recibo>"), std::string::npos);
  EXPECT_TRUE(a1.XMLRecibo.ends_with("</eSocial>"));

  const TArquivoCollectionItem& a2 = *r.Arquivo[1];
  EXPECT_EQ(a2.Id, "ID1112223330000002021030514070900002");
  EXPECT_EQ(a2.nrRec, "");
  EXPECT_NE(a2.XML.find("<evtInfoEmpregador Id=\"ID1112223330000002021030514070900002\">"), std::string::npos);
  EXPECT_EQ(a2.XMLRecibo, "");

  const TArquivoCollectionItem& a3 = *r.Arquivo[2];
  // A file that was not found still takes its place in the list, with its own status and its
  // document and Id empty.
  EXPECT_EQ(a3.Status.cdResposta, 404);
  EXPECT_EQ(a3.Status.descResposta, "Evento não encontrado.");
  EXPECT_EQ(a3.XML, "");
  EXPECT_EQ(a3.Id, "");
}

TEST(TRetDownloadEvt, SemArquivosESemRaiz) {
  TRetDownloadEvt r;
  r.Leitor.Arquivo = "<download><status><cdResposta>501</cdResposta><descResposta>x</descResposta></status></download>";
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.Status.cdResposta, 501);
  EXPECT_EQ(r.Arquivo.Count(), 0);

  // A second reader, so that nothing read by r can show up here. The status is present, but
  // without a download element LerXml returns false.
  TRetDownloadEvt s;
  s.Leitor.Arquivo = "<eSocial><status><cdResposta>501</cdResposta></status></eSocial>";
  EXPECT_FALSE(s.LerXml());
}

// A bad status in one file makes the whole LerXml return false. The first file keeps the document
// already read. The second is in the list, since its item is added before its status is read, but
// its Id is still empty because evt is not reached after the failure.
TEST(TRetDownloadEvt, StatusInvalidoDeUmArquivoEncerraALeitura) {
  TRetDownloadEvt r;
  r.Leitor.Arquivo =
      "<download><status><cdResposta>201</cdResposta></status><retornoSolicDownloadEvts><arquivos>"
      "<arquivo><status><cdResposta>201</cdResposta></status><evt Id=\"A\"><x/></evt></arquivo>"
      "<arquivo><status><cdResposta>2x</cdResposta></status><evt Id=\"B\"><x/></evt></arquivo>"
      "</arquivos></retornoSolicDownloadEvts></download>";
  EXPECT_FALSE(r.LerXml());
  ASSERT_EQ(r.Arquivo.Count(), 2);
  EXPECT_EQ(r.Arquivo[0]->XML, "<x/>");
  EXPECT_EQ(r.Arquivo[1]->Id, "");
}

}  // namespace
