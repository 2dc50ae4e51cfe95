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
#include "support/SchemaOficial.h"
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

  // The window's component ready to sign and validate events of the layout given (the test
  // employer's certificate, the program's schemas, the test environment), for the employer kind
  // given, which cbTEmpregador shows too.
  void PrepararAssinatura(TVersaoeSocial Versao, TEmpregador Tipo) {
    TConfiguracoeseSocial& conf = *janela.Componente().Configuracoes();
    conf.Geral()->SetSSLLib(libOpenSSL);
    testing_support::DefinirCertificadoEmpresa(conf);
    conf.Arquivos()->SetPathSchemas(std::string(ESOCIAL_BINARY_DIR) + "/Schemas/");
    conf.Arquivos()->SetPathSalvar(dir.File("docs"));
    conf.Arquivos()->Salvar = false;
    conf.Geral()->VersaoDF = Versao;
    conf.Geral()->TipoEmpregador = Tipo;
    conf.WebServices()->Ambiente = taHomologacao;
    janela.SetIndice("cbTEmpregador", Tipo);
  }
  // A signed event's text: xmlsec1 accepts its signature, xmllint the official schema of its root
  // element Raiz ("evtInfoEmpregador" ...) in the layout given.
  void ConferirAssinadoOficial(const std::string& Xml, TVersaoeSocial Versao, const std::string& Raiz) {
    std::string saida;
    EXPECT_TRUE(testpki::XmlSecAceita(Xml, &saida)) << saida;
    const std::string arquivo = dir.File("evento-oficial.xml");
    testing_support::WriteFile(arquivo, Xml);
    const std::string schema = std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + testing_support::PastaOficial(Versao) +
                               "/" + Raiz + ".xsd";
    EXPECT_EQ(testpki::RunTool({"xmllint", "--noout", "--nonet", "--schema", schema, arquivo}, &saida), 0)
        << saida << Xml;
  }

  testing_support::TempDir dir;
  FakeJanelaFolha janela;
  TFolha folha{janela};
};

}  // namespace folhatest
