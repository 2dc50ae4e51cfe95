#pragma once
// The main window's component pointed at the local eSocial test server (client certificate of the
// test CA, the program's schema folder, folders under the program folder), and a signed S-1000
// made from the INI fixture. Shared by the window tests and the window benchmark.
#include <QLineEdit>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GrupoOpcoes.h"
#include "app/uEsocialGerador.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1000.h"
#include "framework/ZIDiUtil.h"
#include "support/ESocialTestServer.h"
#include "support/HttpsTestFixture.h"
#include "support/TestSupport.h"

namespace app_test {

inline std::string PastaSchemasPrograma() { return std::string(ESOCIAL_BINARY_DIR) + "/Schemas/"; }

// Adds the S-1000 of the INI fixture to the component's events; the sequence number makes its Id.
inline TevtInfoEmpregador& AdicionarS1000(TROZodIvavuv& c, int sequencial = 0) {
  TevtInfoEmpregador* ev = c.Eventos()->Iniciais()->S1000()->New()->evtInfoEmpregador();
  const std::string ini = testpki::ReadFileBytes(std::string(ESOCIAL_TEST_FIXTURES) + "/esocial/S1000-utf8.ini");
  if (!ev->LerArqIni(ini)) throw std::runtime_error("S-1000 não lido");
  static int proximo = 1;
  ev->Sequencial = sequencial > 0 ? sequencial : proximo++ % 99999 + 1;
  return *ev;
}

inline int Contar(const std::string& texto, const std::string& parte) {
  int n = 0;
  for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + parte.size())) ++n;
  return n;
}

// Points the component at the server and gives it the test certificate and folders.
inline void ApontarParaServidor(TFrmEsocialGerador& j, esocialserver::ServidorESocial& s, const std::string& pasta) {
  s.GravarTabelaServicos(pasta + "servicos.ini");
  TConfiguracoeseSocial& conf = *j.ROZodIvavuv1->Configuracoes();
  conf.Geral()->SetSSLLib(libOpenSSL);
  conf.Certificados()->SetDadosPFX(testhttp::EmpresaPfx());
  conf.Certificados()->SetSenha(testhttp::kSenhaPfx);
  j.ROZodIvavuv1->SSL()->ArquivoCA = testhttp::TestCaFile();
  conf.Arquivos()->SetPathSchemas(PastaSchemasPrograma());
  conf.Arquivos()->SetPathSalvar(pasta + "salvar/");
  conf.Arquivos()->SalvarNaPastaeSocial = false;  // the component's own files into "salvar/"
  conf.Arquivos()->PatheSocial = pasta + "eventos/";
  conf.Arquivos()->SetIniServicos(pasta + "servicos.ini");
  conf.Arquivos()->Salvar = false;
  conf.Geral()->Salvar = false;
  conf.WebServices()->Salvar = false;
  conf.Geral()->IdEmpregador = "11222333000181";
  conf.Geral()->IdTransmissor = "11222333000181";
  j.edtIdEmpregador->setText("11222333000181");
  j.rgTipoAmb->SetItemIndex(1);
  j.EsperaAposEnvio = 0;
  j.edtLocalArquivosINI->setText(QString::fromStdString(pasta + "protocolos"));
}

// n signed S-1000 files in the folder, each with its own Id (sequence numbers from 1000), named as
// the component names its saved event files ("<Id digits>-S-1000-<i>.xml", so in Id order); the
// component's events are empty afterwards. Returns the files' paths in that order.
inline std::vector<std::string> EscreverEventosAssinados(TROZodIvavuv& c, const std::string& pasta, int n) {
  std::filesystem::create_directories(pasta);
  std::vector<TevtInfoEmpregador*> eventos;
  for (int i = 0; i < n; ++i) eventos.push_back(&AdicionarS1000(c, 1000 + i));
  c.Eventos()->GerarXMLs();
  std::vector<std::string> arquivos;
  for (int i = 0; i < n; ++i) {
    arquivos.push_back(pasta + "/" + SomenteDigitos(eventos[i]->Id) + "-S-1000-" + std::to_string(i) + ".xml");
    testing_support::WriteFile(arquivos.back(), eventos[i]->XML());
  }
  c.Eventos()->Clear();
  return arquivos;
}

}  // namespace app_test
