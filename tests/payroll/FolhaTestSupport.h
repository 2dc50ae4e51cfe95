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

// The folder of the official schemas of a layout (below ESOCIAL_SHARED_SCHEMAS).
inline std::string PastaOficial(TVersaoeSocial v) {
  switch (v) {
    case ve02_04_01: return "v02_04_01";
    case ve02_04_02: return "v02_04_02";
    case ve02_05_00: return "v02_05_00";
    default: return "v_S_01_00_00";
  }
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
  // The component set to write, sign and validate events in the layout for the employer kind (also
  // chosen in cbTEmpregador): the employer's test certificate with OpenSSL, the program's schema
  // folder, nothing saved.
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
