#pragma once
// A window for the payroll tests: controls are values in maps, dialogs answer from queues set by
// the test, and every message, pause, log line and status text is recorded as a window receives it
// (made visible by IJanelaFolha: TextoDaMensagem, TextoDoLog, TextoDoPainel).
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "esocial/ROZodIvavuv.h"
#include "payroll/JanelaFolha.h"
#include "platform/SysUtils.h"

class FakeJanelaFolha : public IJanelaFolha {
public:
  FakeJanelaFolha() : FComponente(std::make_unique<TROZodIvavuv>()) {}

  std::string Texto(const std::string& c) const override { return Valor(Textos, c, std::string()); }
  void SetTexto(const std::string& c, const std::string& v) override { Textos[c] = v; }
  bool Marcado(const std::string& c) const override { return Valor(Marcas, c, false); }
  void SetMarcado(const std::string& c, bool v) override { Marcas[c] = v; }
  int Indice(const std::string& c) const override { return Valor(Indices, c, 0); }
  void SetIndice(const std::string& c, int v) override { Indices[c] = v; }
  bool Habilitado(const std::string& c) const override { return Valor(Habilitados, c, true); }
  void SetHabilitado(const std::string& c, bool v) override { Habilitados[c] = v; }
  void Focar(const std::string& c) override { Foco = c; }

  void SetProgresso(int minimo, int maximo, int posicao) override {
    if (maximo < minimo) throw EArgumentOutOfRange("Argument out of range");
    ProgressoMin = minimo;
    ProgressoMax = maximo;
    ProgressoPos = posicao;
  }

  void LimparLog() override { Log.clear(); ++LimpezasLog; }
  void AdicionarCompactado(const std::string& c) override { Compactados.push_back(c); }
  void LimparCompactados() override { Compactados.clear(); }

  bool SelecionarPasta(const std::string& titulo, const std::string& inicial, std::string& pasta) override {
    TituloPasta = titulo;
    PastaInicial = inicial;
    if (RespostasPasta.empty() || !RespostasPasta.front().has_value()) {
      if (!RespostasPasta.empty()) RespostasPasta.pop_front();
      return false;
    }
    pasta = *RespostasPasta.front();
    RespostasPasta.pop_front();
    return true;
  }

  void Pausar(int ms) override { Pausas.push_back(ms); }

  void LimparSelecaoEventos() override {
    ++LimpezasSelecao;
    for (auto& [nome, marcado] : Marcas)
      if (nome.rfind("cbS", 0) == 0 || nome.rfind("cbs", 0) == 0 || nome == "chGeraReg1210GFerias" ||
          nome == "chGeraReg1210Recisao")
        marcado = false;
    Habilitados["btnGeradoCarregadorEnvio"] = false;
    Habilitados["btnGerarEnviar"] = false;
  }

  void LimparPastaDocs(const std::vector<std::string>& Manter) override {
    ++LimpezasDocs;
    ManterNaLimpezaDocs = Manter;
    if (AoLimparDocs) AoLimparDocs(Manter);
  }

  TROZodIvavuv& Componente() override { return *FComponente; }

  std::map<std::string, std::string> Textos;
  std::map<std::string, bool> Marcas;
  std::map<std::string, int> Indices;
  std::map<std::string, bool> Habilitados;
  std::string Foco;
  std::map<int, std::string> Paineis;
  std::vector<std::pair<int, std::string>> HistoricoPaineis;
  int ProgressoMin = 0, ProgressoMax = 100, ProgressoPos = 0;
  std::vector<std::string> Log;
  int LimpezasLog = 0;
  std::vector<std::string> Compactados;
  std::vector<std::string> Mensagens;
  // Answers of the folder picker, in order; an empty optional (or none left) is a cancel.
  std::deque<std::optional<std::string>> RespostasPasta;
  std::string TituloPasta, PastaInicial;
  std::vector<int> Pausas;
  int LimpezasSelecao = 0;
  int LimpezasDocs = 0;
  std::vector<std::string> ManterNaLimpezaDocs;  // what the last emptying of Docs kept
  // Called by each emptying of Docs with what it keeps: a run asks for it between its save and its
  // purge.
  std::function<void(const std::vector<std::string>& Manter)> AoLimparDocs;

protected:
  void EscreverPainelStatus(int p, const std::string& t) override {
    Paineis[p] = t;
    HistoricoPaineis.push_back({p, t});
  }
  void EscreverLog(const std::string& l) override { Log.push_back(l); }
  void ExibirMensagem(const std::string& t) override { Mensagens.push_back(t); }

private:
  template <class M, class V>
  static V Valor(const M& m, const std::string& c, V padrao) {
    auto it = m.find(c);
    return it == m.end() ? padrao : it->second;
  }
  std::unique_ptr<TROZodIvavuv> FComponente;
};
