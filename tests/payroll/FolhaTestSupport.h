#pragma once
// What the payroll tests share: the fake window, the holder made as the window makes it (single
// records created, the error files in a scratch folder), and scratch folders of payroll files.
#include <gtest/gtest.h>

#include <string>

#include "payroll/Folha.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "support/CertificadoEmpresa.h"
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
  // The component set up to write, sign and validate events in the layout (OpenSSL, the test
  // employer's PFX, the program's schema folder, nothing saved), and the window's employer (kind,
  // number 12345678000190) and company fields that "Carregar Arquivo" asks for.
  void PrepararAssinatura(TVersaoeSocial Versao, TEmpregador Tipo) {
    TConfiguracoeseSocial& conf = *janela.Componente().Configuracoes();
    conf.Geral()->SetSSLLib(libOpenSSL);
    testing_support::DefinirCertificadoEmpresa(conf);
    conf.Arquivos()->SetPathSchemas(std::string(ESOCIAL_BINARY_DIR) + "/Schemas/");
    conf.Arquivos()->SetPathSalvar(dir.File("docs"));
    conf.Arquivos()->Salvar = false;
    conf.Geral()->VersaoDF = Versao;
    conf.Geral()->TipoEmpregador = Tipo;
    janela.SetIndice("cbTEmpregador", Tipo);
    janela.SetTexto("edtIdEmpregador", "12345678000190");
    janela.SetTexto("edCodEmpresa", "0001");
    janela.SetTexto("edCamEMpresas", "/empresas");
  }
  // The folder import of the given folder, chosen in the picker.
  std::vector<std::string> Importar(const std::string& pasta) {
    janela.RespostasPasta.push_back(pasta);
    return folha.CarregarArquivosINI();
  }

  testing_support::TempDir dir;
  FakeJanelaFolha janela;
  TFolha folha{janela};
};

}  // namespace folhatest
