// The admission and contract events in one lot against the local eSocial test server: one full
// event of each kind, read from its INI fixture (signed and validated), sent with Enviar in group 2,
// in layouts 2.05.00 and S-1.0: the server accepts the lot, and the lot keeps the group's order.
#include <gtest/gtest.h>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesNaoPeriodicos.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/WebServicesTestSupport.h"

namespace {

using namespace esocialserver;

TEST(AdmissaoLote, OneFullEventOfEachKindIsSentInTheGroupsOrder) {
  const char* arquivos[] = {"S2306", "S2300", "S2206", "S2205", "S2200", "S2190"};  // loaded in reverse
  const char* ordem[] = {"evtAdmPrelim",     "evtAdmissao",  "evtAltCadastral",
                         "evtAltContratual", "evtTSVInicio", "evtTSVAltContr"};
  for (TVersaoeSocial versao : {ve02_05_00, veS01_00_00}) {
    SCOPED_TRACE(VersaoeSocialToStr(versao));
    wstest::Ambiente a;
    a.Conf().Geral()->VersaoDF = versao;
    int n = 0;
    for (const char* nome : arquivos) {
      std::string ini = testpki::ReadFileBytes(esocialtest::Fixture(std::string(nome) + "-utf8.ini"));
      // Each event its own identifier.
      const std::string id = "Id=ID1123456780000002024031510203000001";
      ini.replace(ini.find(id), id.size(), "Id=ID112345678000000202403151020300000" + std::to_string(++n));
      ASSERT_TRUE(a.Componente->Eventos()->LoadFromStringINI(ini)) << nome;
    }
    ASSERT_TRUE(a.Componente->Enviar(2));
    const auto pedidos = a.Servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].erro, "");
    EXPECT_EQ(a.WS().EnvioLote()->RetEnvioLote()->Status.cdResposta, 201);
    const std::string& lote = a.WS().EnvioLote()->DadosMsg();
    EXPECT_NE(lote.find("<envioLoteEventos grupo=\"2\">"), std::string::npos);
    size_t anterior = 0;
    for (const char* raiz : ordem) {
      const size_t p = lote.find(std::string("<") + raiz + " Id=");
      ASSERT_NE(p, std::string::npos) << raiz;
      EXPECT_GT(p, anterior) << raiz;
      anterior = p;
    }
  }
}

}  // namespace
