#pragma once
// What the tests of the sample builders share: the holder with a fixed clock, the form's employer
// number and the restricted production environment; a box ticked and the events generated; the
// refusal of the production environment.
#include <gtest/gtest.h>

#include <string>

#include "esocial/ROZodIvavuvEventos.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace amostrastest {

inline const TDateTime kAgora = EncodeDateTime(2024, 3, 15, 10, 30, 0);
inline const TDateTime kHoje = EncodeDate(2024, 3, 15);
inline const char* const kEmpregador = "12345678000190";
inline const char* const kRecibo = "65.5454.987798798798";

class AmostraTeste : public folhatest::FolhaTeste {
protected:
  AmostraTeste() {
    janela.SetTexto("edtIdEmpregador", kEmpregador);
    Ambiente(taHomologacao);
  }
  void Ambiente(TpcnTipoAmbiente a) { janela.Componente().Configuracoes()->WebServices()->Ambiente = a; }
  void Gerar(const std::string& caixa) {
    janela.SetMarcado(caixa, true);
    folha.GerarEventosSelecionados();
  }
  // In production, generating with the box ticked raises the refusal that names the event
  // ("S-1298") and the box to untick, and adds no event.
  void ConferirRecusaEmProducao(const std::string& caixa, const std::string& evento) {
    Ambiente(taProducao);
    janela.SetMarcado(caixa, true);
    const std::string msg = testing_support::MensagemDe<Exception>([&] { folha.GerarEventosSelecionados(); });
    EXPECT_NE(msg.find(evento + " é um evento de exemplo"), std::string::npos) << msg;
    EXPECT_NE(msg.find("ambiente de produção"), std::string::npos) << msg;
    EXPECT_NE(msg.find("desmarque " + evento), std::string::npos) << msg;
    EXPECT_EQ(janela.Componente().Eventos()->Count(), 0);
  }
  // Nothing of a builder from records: no file entry, no progress, no message.
  void ConferirSemCabecaDeRegistros() {
    EXPECT_TRUE(janela.Compactados.empty());
    EXPECT_TRUE(janela.Pausas.empty());
    EXPECT_TRUE(janela.HistoricoPaineis.empty());
    EXPECT_TRUE(janela.Mensagens.empty());
  }

  testing_support::ScopedFixedClock relogio{kAgora};
};

}  // namespace amostrastest
