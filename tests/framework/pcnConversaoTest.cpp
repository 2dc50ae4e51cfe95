#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "framework/pcnConversao.h"

namespace {

constexpr std::string_view kABC[] = {"a", "B", "c"};

TEST(BuscarIndicePorTexto, FirstEntryEqualWithoutRegardToCaseAndNoTrimming) {
  struct Caso {
    std::string_view texto;
    int indice;
    bool ok;
  } casos[] = {
      {"b", 1, true},  {"B", 1, true},   {"A", 0, true},   {"c", 2, true},
      {"x", 0, false}, {" b", 0, false}, {"b ", 0, false}, {"", 0, false},
  };
  for (const auto& c : casos) {
    bool ok = !c.ok;
    EXPECT_EQ(BuscarIndicePorTexto(ok, c.texto, kABC), c.indice) << c.texto;
    EXPECT_EQ(ok, c.ok) << c.texto;
  }
  bool ok = false;
  EXPECT_EQ(BuscarIndicePorTexto(ok, "z", {"x", "Z", "z"}), 1);  // the first of two matches
  EXPECT_TRUE(ok);
  EXPECT_EQ(BuscarIndicePorTexto(ok, "a", TListaTextos{}), 0);
  EXPECT_FALSE(ok);
}

TEST(BuscarIndicePorTexto, AccentedLettersMustMatchByteForByte) {
  constexpr std::string_view modos[] = {"inclusao", "alteração"};
  bool ok = true;
  EXPECT_EQ(BuscarIndicePorTexto(ok, "alteracao", modos), 0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(BuscarIndicePorTexto(ok, "ALTERAÇÃO", modos), 0);  // only ASCII letters change case
  EXPECT_FALSE(ok);
  EXPECT_EQ(BuscarIndicePorTexto(ok, "ALTERAçãO", modos), 1);
  EXPECT_TRUE(ok);
}

TEST(BuscarTextoPorIndice, EntryAtTheOrdinalAndEmptyOutsideTheList) {
  EXPECT_EQ(BuscarTextoPorIndice(0, kABC), "a");
  EXPECT_EQ(BuscarTextoPorIndice(2, kABC), "c");
  EXPECT_EQ(BuscarTextoPorIndice(3, kABC), "");
  EXPECT_EQ(BuscarTextoPorIndice(-1, kABC), "");
  EXPECT_EQ(BuscarTextoPorIndice(1, {"x", "y"}), "y");
}

enum TCor : int { corAzul, corVerde, corRoxo };

TEST(BuscarValorPorTexto, PairedListsTakeTheLastMatchAndFallBackToTheFirstValue) {
  constexpr std::string_view codigos[] = {"A", "V", "a"};
  constexpr TCor valores[] = {corVerde, corRoxo, corAzul};
  bool ok = false;
  EXPECT_EQ(BuscarValorPorTexto(ok, "a", codigos, valores), corAzul);  // last of "A" and "a"
  EXPECT_TRUE(ok);
  EXPECT_EQ(BuscarValorPorTexto(ok, "v", codigos, valores), corRoxo);
  EXPECT_TRUE(ok);
  EXPECT_EQ(BuscarValorPorTexto(ok, "x", codigos, valores), corVerde);
  EXPECT_FALSE(ok);
  // A text without a partner value is never answered.
  constexpr TCor curta[] = {corRoxo};
  EXPECT_EQ(BuscarValorPorTexto(ok, "V", codigos, curta), corRoxo);
  EXPECT_FALSE(ok);
}

TEST(BuscarTextoPorValor, TextOfTheLastEqualValueElseEmpty) {
  constexpr std::string_view codigos[] = {"1", "2", "3"};
  constexpr TCor valores[] = {corAzul, corVerde, corAzul};
  EXPECT_EQ(BuscarTextoPorValor(corAzul, codigos, valores), "3");
  EXPECT_EQ(BuscarTextoPorValor(corVerde, codigos, valores), "2");
  EXPECT_EQ(BuscarTextoPorValor(corRoxo, codigos, valores), "");
  EXPECT_EQ(BuscarTextoPorValor(static_cast<TCor>(42), codigos, valores), "");
}

TEST(CodigosDoFramework, EnvironmentAndEmission) {
  EXPECT_EQ(TipoAmbienteToStr(taProducao), "1");
  EXPECT_EQ(TipoAmbienteToStr(taHomologacao), "2");
  EXPECT_EQ(TipoAmbienteToStr(static_cast<TpcnTipoAmbiente>(2)), "");
  struct Caso {
    std::string_view texto;
    TpcnTipoAmbiente valor;
    bool ok;
  } casos[] = {{"1", taProducao, true},
               {"2", taHomologacao, true},
               {"3", taProducao, false},
               {"", taProducao, false},
               {" 2", taProducao, false}};
  for (const auto& c : casos) {
    bool ok = !c.ok;
    EXPECT_EQ(StrToTipoAmbiente(ok, c.texto), c.valor) << c.texto;
    EXPECT_EQ(ok, c.ok) << c.texto;
  }
  const std::array<std::pair<TpcnTipoEmissao, const char*>, 9> emissoes = {{
      {teNormal, "1"},
      {teContingencia, "2"},
      {teSCAN, "3"},
      {teDPEC, "4"},
      {teFSDA, "5"},
      {teSVCAN, "6"},
      {teSVCRS, "7"},
      {teSVCSP, "8"},
      {teOffLine, "9"},
  }};
  for (const auto& [valor, codigo] : emissoes) EXPECT_EQ(TipoEmissaoToStr(valor), codigo);
  EXPECT_EQ(TipoEmissaoToStr(static_cast<TpcnTipoEmissao>(9)), "");
}

TEST(TpEventoToStr, FolderNamesOfEveryKind) {
  const std::pair<TpcnTpEvento, const char*> nomes[] = {
      {teNaoMapeado, "NaoMapeado"},
      {teCCe, "CCe"},
      {teCancelamento, "Cancelamento"},
      {teManifDestConfirmacao, "ManifDestConfirmacao"},
      {teManifDestCiencia, "ManifDestCiencia"},
      {teManifDestDesconhecimento, "ManifDestDesconhecimento"},
      {teManifDestOperNaoRealizada, "ManifDestOperNaoRealizada"},
      {teEncerramento, "Encerramento"},
      {teEPEC, "EPEC"},
      {teInclusaoCondutor, "InclusaoCondutor"},
      {teMultiModal, "MultiModal"},
      {teRegistroPassagem, "RegistroPassagem"},
      {teRegistroPassagemBRId, "RegistroPassagemBRId"},
      {teEPECNFe, "EPECNFe"},
      {teRegistroCTe, "RegistroCTe"},
      {teRegistroPassagemNFeCancelado, "RegistroPassagemNFeCancelado"},
      {teRegistroPassagemNFeRFID, "RegistroPassagemNFeRFID"},
      {teCTeCancelado, "CTeCancelado"},
      {teMDFeCancelado, "MDFeCancelado"},
      {teVistoriaSuframa, "VistoriaSuframa"},
      {tePedProrrog1, "PedProrrog1"},
      {tePedProrrog2, "PedProrrog2"},
      {teCanPedProrrog1, "CanPedProrrog1"},
      {teCanPedProrrog2, "CanPedProrrog2"},
      {teEventoFiscoPP1, "EventoFiscoPP1"},
      {teEventoFiscoPP2, "EventoFiscoPP2"},
      {teEventoFiscoCPP1, "EventoFiscoCPP1"},
      {teEventoFiscoCPP2, "EventoFiscoCPP2"},
      {teRegistroPassagemNFe, "RegistroPassagemNFe"},
      {teConfInternalizacao, "ConfInternalizacao"},
      {teCTeAutorizado, "CTeAutorizado"},
      {teMDFeAutorizado, "MDFeAutorizado"},
      {tePrestDesacordo, "PrestDesacordo"},
      {teGTV, "GTV"},
      {teMDFeAutorizado2, "MDFeAutorizado2"},
      {teNaoEmbarque, "NaoEmbarque"},
      {teMDFeCancelado2, "MDFeCancelado2"},
      {teMDFeAutorizadoComCTe, "MDFeAutorizadoComCTe"},
      {teRegPasNfeProMDFe, "RegPasNfeProMDFe"},
      {teRegPasNfeProMDFeCte, "RegPasNfeProMDFeCte"},
      {teRegPasAutMDFeComCte, "RegPasAutMDFeComCte"},
      {teCancelamentoMDFeAutComCTe, "CancelamentoMDFeAutComCTe"},
      {teAverbacaoExportacao, "AverbacaoExportacao"},
      {teAutCteComplementar, "AutCteComplementar"},
      {teCancCteComplementar, "CancCteComplementar"},
      {teCTeSubstituicao, "CTeSubstituicao"},
      {teCTeAnulacao, "CTeAnulacao"},
      {teLiberacaoEPEC, "LiberacaoEPEC"},
      {teLiberacaoPrazoCanc, "LiberacaoPrazoCanc"},
      {teAutorizadoRedespacho, "AutorizadoRedespacho"},
      {teautorizadoRedespIntermed, "AutorizadoRedespIntermed"},
      {teAutorizadoSubcontratacao, "AutorizadoSubcontratacao"},
      {teautorizadoServMultimodal, "AutorizadoServMultimodal"},
      {teCancSubst, "CancelamentoPorSubstituicao"},
      {teAlteracaoPoltrona, "AlteracaoPoltrona"},
      {teComprEntrega, ""},
      {teCancComprEntrega, ""},
      {teInclusaoDFe, ""},
      {teAutorizadoSubstituicao, ""},
      {teAutorizadoAjuste, ""},
      {teLiberacaoPrazoCancelado, ""},
      {tePagamentoOperacao, ""},
      {teExcessoBagagem, "ExcessoBagagem"},
      {teEncerramentoFisco, "EncerramentoFisco"},
      {teComprEntregaNFe, "teComprEntregaNFe"},
      {teCancComprEntregaNFe, "CancComprEntregaNFe"},
      {teAtorInteressadoNFe, "AtorInteressadoNFe"},
      {teComprEntregaCTe, "teComprEntregaCTe"},
      {teCancComprEntregaCTe, "CancComprEntregaCTe"},
  };
  ASSERT_EQ(std::size(nomes), 69u);
  for (std::size_t i = 0; i < std::size(nomes); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(nomes[i].first), i) << nomes[i].second;
    EXPECT_EQ(TpEventoToStr(nomes[i].first), nomes[i].second) << i;
  }
  EXPECT_EQ(TpEventoToStr(static_cast<TpcnTpEvento>(57)), "");
  EXPECT_EQ(TpEventoToStr(static_cast<TpcnTpEvento>(69)), "");
  EXPECT_EQ(TpEventoToStr(static_cast<TpcnTpEvento>(-1)), "");
}

TEST(TpcnTipoCampo, DeclarationOrder) {
  EXPECT_EQ(tcStr, 0);
  EXPECT_EQ(tcEsp, 4);
  EXPECT_EQ(tcDe10, 10);
  EXPECT_EQ(tcDatHorCFe, 15);
  EXPECT_EQ(tcNumStr, 18);
}

}  // namespace
