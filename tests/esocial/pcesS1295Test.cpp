// S-1295, request for totalisation in contingency: the identification without rectification, the
// period written as given, and the responsible person's group, left out when nobody is named.
#include "esocial/events/pcesS1295.h"

#include <gtest/gtest.h>

#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/PeriodicosMensaisTestSupport.h"

namespace {

using namespace periodicostest;

TEST(S1295, IdentificationWithoutRectificationAndTheResponsiblePerson) {
  TROZodIvavuv c;
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  TEvtTotConting ev(&c);
  const std::string xml =
      LerSemAssinar(ev, IniCabecalho("evtTotConting", "indRetif=2\nnrRecibo=" + kRecibo +
                                                          "\nindApuracao=2\nperApur=2024\nverProc=1.0\n") +
                            "[ideRespInf]\nnmResp=JOSE DA SILVA\ncpfResp=52998224725\ntelefone=1133334444\n");
  EXPECT_NE(xml.find("<evtTotConting Id=\"" + kIdCnpj +
                     "\"><ideEvento><indApuracao>2</indApuracao><perApur>2024</perApur><tpAmb>2</tpAmb>"
                     "<procEmi>1</procEmi><verProc>1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc>"
                     "<nrInsc>12345678</nrInsc></ideEmpregador><ideRespInf><nmResp>JOSE DA SILVA</nmResp>"
                     "<cpfResp>52998224725</cpfResp><telefone>1133334444</telefone></ideRespInf></evtTotConting>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(ev.IdeEvento.NrRecibo, "");  // the rectification keys are not read
  const std::vector<std::string> alertas = Alertas(ev);
  // The rectification keys given are named as not read.
  ASSERT_EQ(alertas.size(), 3u);
  EXPECT_NE(alertas[0].find("/perApur() - Tamanho menor que o mínimo permitido [2024]."), std::string::npos)
      << alertas[0];
  EXPECT_NE(alertas[1].find("S-1295: seção [ideEvento], chave indRetif (linha 4), valor \"2\": chave não lida"),
            std::string::npos)
      << alertas[1];
  EXPECT_NE(alertas[2].find("S-1295: seção [ideEvento], chave nrRecibo (linha 5)"), std::string::npos) << alertas[2];
}

TEST(S1295, TheResponsiblePersonIsReadWithItsNameAndWrittenWhenAnyFieldIsFilled) {
  TROZodIvavuv c;
  c.Configuracoes()->Geral()->VersaoDF = ve02_04_02;
  // Without a name and anything else the section is not read, and an empty group is not written
  // (the schema makes it optional and refuses it empty).
  TEvtTotConting vazio(&c);
  const std::string xml = LerSemAssinar(vazio, IniCabecalho("evtTotConting") + "[ideRespInf]\nnmResp=\n");
  EXPECT_EQ(xml.find("ideRespInf"), std::string::npos) << xml;
  // Only the header's indRetif, which S-1295 has not, is named.
  ASSERT_EQ(Alertas(vazio).size(), 1u);
  EXPECT_NE(Alertas(vazio)[0].find("chave indRetif (linha 4)"), std::string::npos) << Alertas(vazio)[0];
  // A person given without the name, or named without the CPF or the telephone: the missing key's
  // error, never a group dropped nor written in part.
  const struct {
    std::string secao, chave;
  } faltas[] = {{"[ideRespInf]\nnmResp=\ncpfResp=52998224725\ntelefone=1133334444\n", "nmResp"},
                {"[ideRespInf]\nnmResp=JOSE\ntelefone=1133334444\n", "cpfResp"},
                {"[ideRespInf]\nnmResp=JOSE\ncpfResp=52998224725\n", "telefone"}};
  for (const auto& k : faltas) {
    TEvtTotConting e(&c);
    EXPECT_EQ(esocialtest::MensagemDe([&] { LerSemAssinar(e, IniCabecalho("evtTotConting") + k.secao); }),
              "Evento evtTotConting, seção [ideRespInf], chave " + k.chave + ": valor não informado.");
  }

  // A group filled in part is written as it is, with the writer's alerts.
  TEvtTotConting parte(&c);
  PreencherS1295(parte);
  parte.IdeRespInf = TIdeRespInf();
  parte.IdeRespInf.email = "jose@empresa.com.br";
  ASSERT_TRUE(parte.GerarXML());
  EXPECT_NE(parte.XML().find("<ideRespInf><nmResp/><cpfResp/><telefone/><email>jose@empresa.com.br</email>"
                             "</ideRespInf>"),
            std::string::npos)
      << parte.XML();
  EXPECT_EQ(Alertas(parte).size(), 3u);
}

}  // namespace
