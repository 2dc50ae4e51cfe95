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
  // The folder import of the given folder, chosen in the picker.
  std::vector<std::string> Importar(const std::string& pasta) {
    janela.RespostasPasta.push_back(pasta);
    return folha.CarregarArquivosINI();
  }

  testing_support::TempDir dir;
  FakeJanelaFolha janela;
  TFolha folha{janela};
};

// The official schema folder of a layout, below ESOCIAL_SHARED_SCHEMAS.
inline std::string PastaOficial(TVersaoeSocial v) {
  switch (v) {
    case ve02_04_01: return "v02_04_01";
    case ve02_04_02: return "v02_04_02";
    case ve02_05_00: return "v02_05_00";
    default: return "v_S_01_00_00";
  }
}

// The component made ready to write events in the layout Versao, sign them with the test
// employer's certificate (OpenSSL) and check them against the program's schemas, saving nothing on
// the way; PastaSalvar is its folder for saved files.
inline void PrepararComponente(TConfiguracoeseSocial& conf, TVersaoeSocial Versao, const std::string& PastaSalvar) {
  conf.Geral()->SetSSLLib(libOpenSSL);
  testing_support::DefinirCertificadoEmpresa(conf);
  conf.Arquivos()->SetPathSchemas(std::string(ESOCIAL_BINARY_DIR) + "/Schemas/");
  conf.Arquivos()->SetPathSalvar(PastaSalvar);
  conf.Arquivos()->Salvar = false;
  conf.Geral()->VersaoDF = Versao;
}

}  // namespace folhatest
