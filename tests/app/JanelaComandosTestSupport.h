#pragma once
// The window opened in a temporary program folder with its component pointed at the local eSocial
// test server (client certificate of the test CA, the program's schema folder), the clock fixed at
// 2021-03-05 14:30:15, no wait after a lot send, and helpers that write signed event files and put
// a fake S-1000 builder into the dispatcher.
#include <QPlainTextEdit>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/JanelaServidorTeste.h"
#include "app/GrupoOpcoes.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1000.h"
#include "framework/ZIDiUtil.h"
#include "payroll/Folha.h"
#include "support/ESocialTestServer.h"
#include "support/HttpsTestFixture.h"
#include "support/TestSupport.h"

namespace app_test {

class JanelaComandosTest : public JanelaTest {
protected:
  JanelaComandosTest()
      : Relogio(EncodeDateTime(2021, 3, 5, 14, 30, 15, 0)),
        Servidor(std::make_unique<esocialserver::ServidorESocial>()) {
    Abrir();
    ApontarParaServidor(*Janela, *Servidor, PastaPrograma());
  }

  TFrmEsocialGerador& J() { return *Janela; }
  TFolha& Folha() { return *Janela->Folha; }
  std::string Log() const { return Janela->memoLog->toPlainText().toStdString(); }
  std::string Dados() const { return Janela->MemoDados->toPlainText().toStdString(); }
  static std::vector<std::string> Linhas(const QPlainTextEdit* m) {
    std::vector<std::string> r;
    if (m->toPlainText().isEmpty()) return r;
    for (const QString& l : m->toPlainText().split('\n')) r.push_back(l.toStdString());
    return r;
  }
  static std::string IncluirBarra(const std::string& p) { return IncluirBarraFinal(p); }
  // The two-step road ("GERAR E ENVIA EVENTOS" unticked) with "Limpar Pasta Docs" on, and Docs holding
  // "guardado.txt"; the Docs folder.
  std::string DuasEtapasComDocs() {
    Janela->chEnviaEventos->setChecked(false);
    Janela->chkClear->setChecked(true);
    const std::string docs = PastaPrograma() + "Docs/";
    std::filesystem::create_directories(docs);
    testing_support::WriteFile(docs + "guardado.txt", "x");
    return docs;
  }
  // The names of the folder's files that end with the suffix.
  static std::vector<std::string> Arquivos(const std::string& pasta, const std::string& sufixo) {
    std::vector<std::string> r;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(pasta, ec)) {
      const std::string n = e.path().filename().string();
      if (n.size() >= sufixo.size() && n.compare(n.size() - sufixo.size(), sufixo.size(), sufixo) == 0) r.push_back(n);
    }
    std::sort(r.begin(), r.end());
    return r;
  }

  // n signed S-1000 files in the folder, named as the component saves them, each with its own Id;
  // their paths in name order.
  std::vector<std::string> EscreverEventos(const std::string& pasta, int n) {
    return EscreverEventosAssinados(*Janela->ROZodIvavuv1, pasta, n);
  }

  // The dispatcher's S-1000 row adds n events (its box ticked, "Gerar e Enviar" enabled).
  void UsarConstrutorS1000(int n) {
    Folha().Construtores[0].Construtor = [this, n](TFolha& f) {
      ++ConstrucoesS1000;
      for (int i = 0; i < n; ++i) AdicionarS1000(f.Janela().Componente());
    };
    Janela->findChild<QCheckBox*>("cbS1000")->setChecked(true);
    Janela->btnGeradoCarregadorEnvio->setEnabled(true);
    Janela->btnGerarEnviar->setEnabled(true);
  }

  testing_support::ScopedFixedClock Relogio;
  std::unique_ptr<esocialserver::ServidorESocial> Servidor;
  int ConstrucoesS1000 = 0;
};

}  // namespace app_test
