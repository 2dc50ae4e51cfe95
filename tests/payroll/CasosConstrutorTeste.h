#pragma once
// What the tests of the builders from records share: a case of a table of variations (a change to
// the record and the window, then either a check of the event or the error path's message) and the
// check of one error-path outcome.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "payroll/Folha.h"
#include "support/FakeJanelaFolha.h"
#include "support/TestSupport.h"

namespace folhatest {

template <class TRegistro, class TEvento>
struct CasoConstrutorJanela {
  const char* nome;
  std::function<void(TRegistro&, FakeJanelaFolha&)> preparar;
  std::function<void(TEvento&)> conferir;  // empty: the error path, the record's event removed
  const char* erro;                        // part of the message box text
};

template <class TRegistro, class TEvento>
void PrintTo(const CasoConstrutorJanela<TRegistro, TEvento>& c, std::ostream* os) {
  *os << c.nome;
}

// The test name of a case.
struct NomeDoCaso {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& i) const {
    return i.param.nome;
  }
};

// One error of the builder of Codigo ("S1005") on its record Registro (from 1): one message box
// "Erro Arquivo <Codigo>.ini: Gerar<Codigo>, registro <Registro>: ..." holding Trecho, and one error
// file in the error folder's "ArquivosEnviados", named after the tag "Gerar <Codigo>".
inline void EsperarErro(const FakeJanelaFolha& janela, const std::string& PastaErro, const std::string& Codigo,
                        int Registro, const std::string& Trecho) {
  ASSERT_EQ(janela.Mensagens.size(), 1u);
  const std::string inicio = "Erro Arquivo " + Codigo + ".ini: Gerar" + Codigo + ", registro " + std::to_string(Registro) + ": ";
  EXPECT_EQ(janela.Mensagens[0].rfind(inicio, 0), 0u) << janela.Mensagens[0];
  EXPECT_NE(janela.Mensagens[0].find(Trecho), std::string::npos) << janela.Mensagens[0];
  const std::vector<std::string> arquivos = TFolha::ListarArquivosPasta(PastaErro + "ArquivosEnviados");
  ASSERT_EQ(arquivos.size(), 1u);
  EXPECT_EQ(arquivos[0].rfind("Gerar " + Codigo + "_", 0), 0u) << arquivos[0];
}

// Runs a case over the record r of a builder whose only record it is: the dispatcher, then either
// the case's check of the one event of Lista (Evento: the item's event getter) or its error path.
template <class TRegistro, class TEvento, class TLista, class FEvento>
void ConferirCaso(const CasoConstrutorJanela<TRegistro, TEvento>& Caso, TRegistro& r, TFolha& Folha,
                  FakeJanelaFolha& Janela, TLista& Lista, FEvento Evento, const std::string& Codigo) {
  Caso.preparar(r, Janela);
  Folha.GerarEventosSelecionados();
  if (Caso.conferir) {
    ASSERT_TRUE(Janela.Mensagens.empty()) << Janela.Mensagens[0];
    ASSERT_EQ(Lista.Count(), 1);
    Caso.conferir(*(Lista[0]->*Evento)());
  } else {
    EXPECT_EQ(Lista.Count(), 0);
    EsperarErro(Janela, Folha.PastaErro, Codigo, 1, Caso.erro);
  }
}

}  // namespace folhatest
