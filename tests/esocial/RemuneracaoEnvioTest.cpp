// The main road of the monthly payroll events: S-1200 and S-1210 loaded from INI texts into the
// periodic group, saved as files and sent in one lot to the local eSocial test server.
#include <gtest/gtest.h>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/ROZodIvavuvLoteEventos.h"
#include "esocial/events/pcesS1200.h"
#include "esocial/events/pcesS1210.h"
#include "esocial/pcesPeriodicos.h"
#include "framework/ZIDiUtil.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/RemuneracaoTestSupport.h"
#include "tests/esocial/WebServicesTestSupport.h"

namespace {

using wstest::Ambiente;

TEST(RemuneracaoEnvio, TwoRemunerationsAndTwoPaymentsAreSavedAndSentInGroupOrder) {
  Ambiente a;
  a.Conf().Geral()->VersaoDF = ve02_05_00;
  TEventos& eventos = *a.Componente->Eventos();
  TPeriodicos& p = *eventos.Periodicos();
  const std::string s1200 = testpki::ReadFileBytes(esocialtest::Fixture("S1200-utf8.ini"));
  const std::string s1210 = testpki::ReadFileBytes(esocialtest::Fixture("S1210-completo.ini"));
  const std::string kId = remuneracaotest::kId;
  // Payments first: the group still keeps S-1200 before S-1210.
  const std::string ids[] = {kId.substr(0, 35) + "2", kId.substr(0, 35) + "3", kId.substr(0, 35) + "4",
                             kId.substr(0, 35) + "5"};
  ASSERT_TRUE(p.LoadFromIni(SubstituirTexto(s1210, kId, ids[2], 0)));
  ASSERT_TRUE(p.LoadFromIni(SubstituirTexto(s1200, kId, ids[0], 0)));
  ASSERT_TRUE(p.LoadFromIni(SubstituirTexto(s1210, kId, ids[3], 0)));
  ASSERT_TRUE(p.LoadFromIni(SubstituirTexto(s1200, kId, ids[1], 0)));
  ASSERT_EQ(p.S1200()->Count(), 2);
  ASSERT_EQ(p.S1210()->Count(), 2);

  eventos.SaveToFiles();
  const TGeradosCollection& g = *eventos.Gerados();
  ASSERT_EQ(g.Count(), 4);
  const char* sufixos[] = {"-S-1200-0", "-S-1200-1", "-S-1210-0", "-S-1210-1"};
  for (int i = 0; i < 4; ++i) {
    const std::string& nome = g[i]->PathNome;
    EXPECT_EQ(nome.substr(nome.size() - 9), sufixos[i]) << nome;
    EXPECT_EQ(testpki::ReadFileBytes(nome + ".xml").rfind(g[i]->XML, 0), 0u);  // the file holds the text
  }

  ASSERT_TRUE(a.Componente->Enviar(1));
  const auto pedidos = a.Servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].erro, "");
  const std::string& lote = a.WS().EnvioLote()->DadosMsg();
  size_t anterior = 0;
  for (const std::string& id : ids) {
    const size_t pos = lote.find("<evento Id=\"" + id + "\">");
    ASSERT_NE(pos, std::string::npos) << id;
    EXPECT_GT(pos, anterior);
    anterior = pos;
  }
  EXPECT_EQ(a.WS().EnvioLote()->RetEnvioLote()->Status.cdResposta, 201);
}

}  // namespace
