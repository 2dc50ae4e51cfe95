#pragma once
// What the payroll tests share: the fake window, the holder made as the window makes it (single
// records created, the error files in a scratch folder), and scratch folders of payroll files.
#include <gtest/gtest.h>

#include <string>

#include "esocial/ROZodIvavuv.h"
#include "payroll/Folha.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "support/CertificadoEmpresa.h"
#include "support/ExternalTool.h"
#include "support/FakeJanelaFolha.h"
#include "support/TestSupport.h"

namespace folhatest {

inline std::string Fixture(const std::string& nome) {
  return std::string(ESOCIAL_TEST_FIXTURES) + "/payroll/" + nome;
}

class FolhaTeste : public ::testing::Test {
protected:
  FolhaTeste() {
    folha.CriarRegistrosEventos();
    folha.PastaErro = dir.Path() + "/";
  }

  // Writes the bytes into <scratch>/<pasta>/<nome> and returns the folder.
  std::string Arquivo(const std::string& pasta, const std::string& nome, const std::string& bytes) {
    const std::string p = dir.File(pasta);
    platform::ForceDirectories(p);
    testing_support::WriteFile(p + "/" + nome, bytes);
    return p;
  }
  // The folder import of the given folder, chosen in the picker.
  std::vector<std::string> Importar(const std::string& pasta) {
    janela.RespostasPasta.push_back(pasta);
    return folha.CarregarArquivosINI();
  }

  // The component as the end-to-end tests use it: OpenSSL, the test employer's certificate, the
  // program's schema folder, the layout and the employer kind; nothing saved.
  void ConfigurarComponente(TVersaoeSocial Versao, TEmpregador Tipo) {
    TConfiguracoeseSocial& conf = *janela.Componente().Configuracoes();
    conf.Geral()->SetSSLLib(libOpenSSL);
    testing_support::DefinirCertificadoEmpresa(conf);
    conf.Arquivos()->SetPathSchemas(std::string(ESOCIAL_BINARY_DIR) + "/Schemas/");
    conf.Arquivos()->SetPathSalvar(dir.File("docs"));
    conf.Arquivos()->Salvar = false;
    conf.Geral()->VersaoDF = Versao;
    conf.Geral()->TipoEmpregador = Tipo;
  }

  // A signed event document: xmlsec1 accepts its signature and the official schema Esquema (e.g.
  // "evtRemun.xsd") of the layout accepts the document.
  void ConferirAssinadoEValido(const std::string& Xml, TVersaoeSocial Versao, const std::string& Esquema) {
    std::string saida;
    EXPECT_TRUE(testpki::XmlSecAceita(Xml, &saida)) << saida;
    const std::string arquivo = dir.File("evento-validado.xml");
    testing_support::WriteFile(arquivo, Xml);
    const std::string schema = std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + PastaOficial(Versao) + "/" + Esquema;
    EXPECT_EQ(testpki::RunTool({"xmllint", "--noout", "--nonet", "--schema", schema, arquivo}, &saida), 0)
        << saida << Xml;
  }

  // The folder of a layout's official schemas.
  static std::string PastaOficial(TVersaoeSocial v) {
    switch (v) {
      case ve02_04_01: return "v02_04_01";
      case ve02_04_02: return "v02_04_02";
      case ve02_05_00: return "v02_05_00";
      default: return "v_S_01_00_00";
    }
  }

  testing_support::TempDir dir;
  FakeJanelaFolha janela;
  TFolha folha{janela};
};

}  // namespace folhatest
