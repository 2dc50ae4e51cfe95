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

// The component set to write the layout Versao, sign with the test employer's certificate and
// validate against the program's schema folder; no file saved (the save folder in dir).
inline void ConfigurarAssinatura(TConfiguracoeseSocial& Conf, const testing_support::TempDir& Dir,
                                 TVersaoeSocial Versao) {
  Conf.Geral()->SetSSLLib(libOpenSSL);
  testing_support::DefinirCertificadoEmpresa(Conf);
  Conf.Arquivos()->SetPathSchemas(std::string(ESOCIAL_BINARY_DIR) + "/Schemas/");
  Conf.Arquivos()->SetPathSalvar(Dir.File("docs"));
  Conf.Arquivos()->Salvar = false;
  Conf.Geral()->VersaoDF = Versao;
}

// The folder of the official schemas of a layout.
inline std::string PastaOficial(TVersaoeSocial Versao) {
  switch (Versao) {
    case ve02_04_01: return "v02_04_01";
    case ve02_04_02: return "v02_04_02";
    case ve02_05_00: return "v02_05_00";
    default: return "v_S_01_00_00";
  }
}

}  // namespace folhatest
