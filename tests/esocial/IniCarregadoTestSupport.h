#pragma once
// A component that loads INI event texts as a user loads them (LoadFromStringINI: read, written,
// signed, validated; then GerarXMLs as before a lot), the XML of the kind's last event checked by
// xmllint against the official schema, the load's error, and the component's Log lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesIniciais.h"
#include "esocial/pcesNaoPeriodicos.h"
#include "esocial/pcesPeriodicos.h"
#include "esocial/pcesTabelas.h"
#include "tests/esocial/EventosTestSupport.h"

namespace esocialtest {

// The fixture's text with each part replaced (each must be there: a changed fixture fails here).
inline std::string FixtureComTrocas(const std::string& fixture,
                                    std::initializer_list<std::pair<std::string, std::string>> trocas = {}) {
  std::string t = testpki::ReadFileBytes(Fixture(fixture));
  for (const auto& [antes, depois] : trocas) {
    const size_t p = t.find(antes);
    EXPECT_NE(p, std::string::npos) << fixture << ": " << antes;
    if (p != std::string::npos) t.replace(p, antes.size(), depois);
  }
  return t;
}

// The line (1 for the first) of the Nth place of a part of a text.
inline int LinhaNoTexto(const std::string& texto, const std::string& parte, int n = 1) {
  size_t p = std::string::npos;
  for (int i = 0; i < n; ++i) p = texto.find(parte, p == std::string::npos ? 0 : p + 1);
  EXPECT_NE(p, std::string::npos) << parte;
  if (p == std::string::npos) return 0;
  return static_cast<int>(std::count(texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(p), '\n')) + 1;
}

class TCarregadorIniTeste : public ::testing::Test {
protected:
  void SetUp() override { Novo(ve02_05_00); }

  // A new component in the layout (events of earlier loads and the Log gone).
  void Novo(TVersaoeSocial versao, TEmpregador tipo = tePessoaJuridica) {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = versao;
    c->Configuracoes()->Geral()->TipoEmpregador = tipo;
    c->Configuracoes()->Geral()->ExibirErroSchema = false;
    log.clear();
    c->OnGerarLog = [&](const std::string& linha, bool&) { log.push_back(linha); };
  }

  // The text loaded, every event generated again; the XML of the kind's last event, which the
  // official schema accepts.
  std::string Carregar(const std::string& texto, TTipoEvento tipo, const std::string& raiz) {
    bool carregado = false;
    EXPECT_NO_THROW(carregado = c->Eventos()->LoadFromStringINI(texto));
    EXPECT_TRUE(carregado);
    c->Eventos()->GerarXMLs();
    TeSocialEvento* ev = Ultimo(tipo);
    if (!ev) {
      ADD_FAILURE() << "no event of the kind";
      return "";
    }
    std::string saida;
    const TVersaoeSocial versao = c->Configuracoes()->Geral()->VersaoDF;
    EXPECT_TRUE(XmlLintAceita(ev->XML(), SchemaOficial(PastaOficial(versao), raiz + ".xsd"), dir.Path(), &saida))
        << saida << ev->XML();
    return ev->XML();
  }

  // The load's error; no event of the kind is left in the component.
  std::string Erro(const std::string& texto, TTipoEvento tipo) {
    const std::string msg = MensagemDe([&] { c->Eventos()->LoadFromStringINI(texto); });
    EXPECT_EQ(Ultimo(tipo), nullptr);
    return msg;
  }

  TeSocialEvento* Ultimo(TTipoEvento tipo) {
    TEventos& e = *c->Eventos();
    for (TGrupoEventos* g : {static_cast<TGrupoEventos*>(e.Iniciais()), static_cast<TGrupoEventos*>(e.Tabelas()),
                             static_cast<TGrupoEventos*>(e.NaoPeriodicos()), static_cast<TGrupoEventos*>(e.Periodicos())})
      if (IColecaoEventos* l = g->Colecao(tipo); l && l->Count() > 0) return l->Evento(l->Count() - 1);
    return nullptr;
  }

  // How many Log lines hold the text.
  int NoLog(const std::string& parte) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [&](const std::string& l) { return l.find(parte) != std::string::npos; }));
  }

  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::vector<std::string> log;
};

}  // namespace esocialtest
