#pragma once
// The eSocial component talking to the local eSocial test server: the employer's certificate
// issued by the test CA, the test CA trusted, the service table pointing at the server, the
// program's schema folder, a scratch folder for the saved files, and recorders of the log lines,
// status changes and transmitted texts. The clock is fixed at 2021-03-05 14:30:15.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvWebServices.h"
#include "support/ESocialTestServer.h"
#include "support/HttpsTestFixture.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"

namespace wstest {

inline TDateTime Agora() { return EncodeDateTime(2021, 3, 5, 14, 30, 15, 0); }

struct Transmissao {
  std::string xml;
  TeSocialEventos tipo;
};

class Ambiente {
public:
  explicit Ambiente(testhttp::ServerOptions opcoes = {})
      : Relogio(Agora()), Servidor(std::move(opcoes)), Componente(std::make_unique<TROZodIvavuv>()) {
    Servidor.GravarTabelaServicos(Pasta.File("servicos.ini"));
    std::filesystem::create_directories(Pasta.File("salvar"));
    TConfiguracoeseSocial& conf = *Componente->Configuracoes();
    conf.Geral()->SetSSLLib(libOpenSSL);
    conf.Certificados()->SetDadosPFX(testhttp::EmpresaPfx());
    conf.Certificados()->SetSenha(testhttp::kSenhaPfx);
    Componente->SSL()->ArquivoCA = testhttp::TestCaFile();
    conf.Arquivos()->SetPathSchemas(esocialtest::PastaSchemas());
    conf.Arquivos()->SetPathSalvar(PastaSalvar());
    conf.Arquivos()->SetIniServicos(Pasta.File("servicos.ini"));
    conf.Arquivos()->Salvar = false;
    conf.Geral()->Salvar = false;
    conf.WebServices()->Salvar = false;
    conf.WebServices()->Ambiente = taHomologacao;
    conf.Geral()->IdEmpregador = "11222333000181";
    conf.Geral()->IdTransmissor = "11222333000181";

    Componente->OnGerarLog = [this](const std::string& linha, bool& tratado) {
      Log.push_back(linha);
      if (TratarErros && linha.rfind("ERRO: ", 0) == 0) tratado = true;
    };
    Componente->OnStatusChange = [this](TComponent*) { Status.push_back(Componente->Status()); };
    Componente->OnTransmissaoEventos = [this](const std::string& xml, TeSocialEventos tipo) {
      Transmissoes.push_back({xml, tipo});
    };
  }

  TConfiguracoeseSocial& Conf() { return *Componente->Configuracoes(); }
  TWebServices& WS() { return *Componente->WebServices(); }
  std::string PastaSalvar() const { return Pasta.File("salvar") + "/"; }

  // The names of the files saved, sorted.
  std::vector<std::string> Arquivos() const {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(Pasta.File("salvar")))
      r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
  std::string LerSalvo(const std::string& nome) const { return testpki::ReadFileBytes(PastaSalvar() + nome); }

  std::vector<std::string> LinhasErro() const {
    std::vector<std::string> r;
    for (const auto& l : Log)
      if (l.rfind("ERRO: ", 0) == 0) r.push_back(l);
    return r;
  }

  testing_support::TempDir Pasta;
  testing_support::ScopedFixedClock Relogio;
  esocialserver::ServidorESocial Servidor;
  std::unique_ptr<TROZodIvavuv> Componente;
  std::vector<std::string> Log;
  std::vector<TStatusROZodIvavuv> Status;
  std::vector<Transmissao> Transmissoes;
  bool TratarErros = false;
};

// Sends the events of one group (Enviar(Grupo)) and expects one lot, found valid by the server
// and answered with 201, whose events start with the given root elements in this order.
inline void EsperarLoteValidoNaOrdem(Ambiente& a, int Grupo, const std::vector<std::string>& raizes) {
  ASSERT_TRUE(a.Componente->Enviar(Grupo));
  const auto pedidos = a.Servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].erro, "");  // the server found the lot valid
  EXPECT_EQ(a.WS().EnvioLote()->RetEnvioLote()->Status.cdResposta, 201);

  const std::string& lote = a.WS().EnvioLote()->DadosMsg();
  size_t anterior = 0;
  for (const std::string& raiz : raizes) {
    const size_t p = lote.find("<" + raiz + " Id=");
    ASSERT_NE(p, std::string::npos) << raiz;
    EXPECT_GT(p, anterior) << raiz;
    anterior = p;
  }
}

}  // namespace wstest
