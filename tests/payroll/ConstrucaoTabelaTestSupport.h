#pragma once
// What the tests of the table builders share: the holder with the window's employer number and
// import folder, the dispatcher run with one box ticked, and a table of record variations that
// give an event to check or the error path's message.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "esocial/ROZodIvavuvEventos.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace folhatest {

class ConstrucaoTabela : public FolhaTeste {
protected:
  ConstrucaoTabela() {
    janela.SetTexto("edtIdEmpregador", "12345678000190");
    folha.PastaImportacao = "/exp";
  }

  // A new, empty record at the end of the array.
  template <class R>
  static R& Novo(TVetorRegistros<R>& Vetor) {
    Vetor.push_back(NovoRegistroFolha<R>());
    return *Vetor.back();
  }
  // The dispatcher with the box ticked.
  void Gerar(const std::string& Caixa) {
    janela.SetMarcado(Caixa, true);
    folha.GerarEventosSelecionados();
  }
  std::string PrimeiraMensagem() const { return janela.Mensagens.empty() ? "" : janela.Mensagens[0]; }
  std::vector<std::string> ArquivosErro() const { return TFolha::ListarArquivosPasta(dir.File("ArquivosEnviados")); }
};

// A variation of one record: what its event holds, or (no check) the error path with a message
// that contains Erro.
template <class R, class E>
struct CasoConstrucao {
  const char* Nome;
  std::function<void(R&)> Preparar;
  std::function<void(E&)> Conferir;
  const char* Erro = "";
};

template <class R, class E>
void PrintTo(const CasoConstrucao<R, E>& c, std::ostream* os) {
  *os << c.Nome;
}

// The test's name of a case.
struct NomeCaso {
  template <class C>
  std::string operator()(const ::testing::TestParamInfo<C>& i) const {
    return i.param.Nome;
  }
};

// Checks the outcome of a single-record run of a case: one event and no box, or no event, one
// box "Erro Arquivo <Arquivo>: Gerar<Codigo>, registro 1: ..." naming the field and value, and
// one error file.
template <class R, class E, class TLista, class FEvento>
void ConferirCaso(const CasoConstrucao<R, E>& Caso, const FakeJanelaFolha& Janela, TLista& Lista,
                  FEvento&& Evento, const std::string& Codigo, size_t ArquivosErro) {
  if (Caso.Conferir) {
    ASSERT_TRUE(Janela.Mensagens.empty()) << Janela.Mensagens[0];
    ASSERT_EQ(Lista.Count(), 1);
    Caso.Conferir(*Evento(*Lista[0]));
    EXPECT_EQ(ArquivosErro, 0u);
  } else {
    EXPECT_EQ(Lista.Count(), 0);
    ASSERT_EQ(Janela.Mensagens.size(), 1u);
    const std::string inicio = "Erro Arquivo " + Codigo + ".ini: Gerar" + Codigo + ", registro 1: ";
    EXPECT_EQ(Janela.Mensagens[0].rfind(inicio, 0), 0u) << Janela.Mensagens[0];
    EXPECT_NE(Janela.Mensagens[0].find(Caso.Erro), std::string::npos) << Janela.Mensagens[0];
    EXPECT_EQ(ArquivosErro, 1u);
  }
}

}  // namespace folhatest
