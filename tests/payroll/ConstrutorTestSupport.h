#pragma once
// Tables of record variations for the builders from records: each case changes one record and
// either checks the one event built from it, or expects the error path with its field and value.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "payroll/Folha.h"
#include "support/FakeJanelaFolha.h"

namespace folhatest {

template <class TReg, class TEvt>
struct CasoConstrutor {
  const char* nome;
  std::function<void(TReg&)> preparar;
  std::function<void(TEvt&)> conferir;  // empty: the error path, no event
  const char* erro;                     // with the error path: part of the message box's text
};

template <class TReg, class TEvt>
void PrintTo(const CasoConstrutor<TReg, TEvt>& c, std::ostream* os) {
  *os << c.nome;
}

template <class TCaso>
std::string NomeCaso(const ::testing::TestParamInfo<TCaso>& i) {
  return i.param.nome;
}

// After a run of the builder <Codigo> over one record: with conferir, its one event checked and no
// message; else no event, one box "Erro Arquivo <Codigo>.ini: Gerar<Codigo>, registro 1: " naming
// the case's field and value, and one error file in <PastaErro>ArquivosEnviados.
template <class TReg, class TEvt, class FQuantidade, class FEvento>
void ConferirCaso(const CasoConstrutor<TReg, TEvt>& c, const std::string& Codigo, const FakeJanelaFolha& janela,
                  const std::string& PastaErro, FQuantidade&& Quantidade, FEvento&& Evento) {
  if (c.conferir) {
    ASSERT_EQ(Quantidade(), 1) << (janela.Mensagens.empty() ? "" : janela.Mensagens[0]);
    EXPECT_TRUE(janela.Mensagens.empty());
    c.conferir(Evento());
    return;
  }
  EXPECT_EQ(Quantidade(), 0);
  ASSERT_EQ(janela.Mensagens.size(), 1u);
  const std::string inicio = "Erro Arquivo " + Codigo + ".ini: Gerar" + Codigo + ", registro 1: ";
  EXPECT_EQ(janela.Mensagens[0].rfind(inicio, 0), 0u) << janela.Mensagens[0];
  EXPECT_NE(janela.Mensagens[0].find(c.erro), std::string::npos) << janela.Mensagens[0];
  EXPECT_EQ(TFolha::ListarArquivosPasta(PastaErro + "ArquivosEnviados").size(), 1u);
}

}  // namespace folhatest
