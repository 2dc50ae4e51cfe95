/*
 * Turns enumeration values into code texts and back by position in constant tables. An
 * enumerator's ordinal is its table index, so the converters only cast and call the two lookups.
 * These answer bad input with a plain result: an unknown text gives index 0 with Ok false, and an
 * index outside the table gives an empty text. The initializer_list overloads wrap their list in a
 * span and share the same code.
 */
#include "framework/pcnConversao.h"

#include <iterator>

namespace {

// Only the 26 ASCII letters change; bytes from 0x80 up pass through, so UTF-8 sequences stay
// whole.
constexpr unsigned char MaiusculaASCII(unsigned char c) noexcept {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

// Position is the ordinal: taHomologacao is 1 and finds "2". Reordering the entries changes the
// codes written.
constexpr std::string_view kTipoAmbiente[] = {"1", "2"};

constexpr std::string_view kTipoEmissao[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

// Folder names of the document-event kinds, by ordinal. The seven kinds from teComprEntrega to
// tePagamentoOperacao have no folder name.
constexpr std::string_view kTpEvento[] = {
    "NaoMapeado",
    "CCe",
    "Cancelamento",
    "ManifDestConfirmacao",
    "ManifDestCiencia",
    "ManifDestDesconhecimento",
    "ManifDestOperNaoRealizada",
    "Encerramento",
    "EPEC",
    "InclusaoCondutor",
    "MultiModal",
    "RegistroPassagem",
    "RegistroPassagemBRId",
    "EPECNFe",
    "RegistroCTe",
    "RegistroPassagemNFeCancelado",
    "RegistroPassagemNFeRFID",
    "CTeCancelado",
    "MDFeCancelado",
    "VistoriaSuframa",
    "PedProrrog1",
    "PedProrrog2",
    "CanPedProrrog1",
    "CanPedProrrog2",
    "EventoFiscoPP1",
    "EventoFiscoPP2",
    "EventoFiscoCPP1",
    "EventoFiscoCPP2",
    "RegistroPassagemNFe",
    "ConfInternalizacao",
    "CTeAutorizado",
    "MDFeAutorizado",
    "PrestDesacordo",
    "GTV",
    "MDFeAutorizado2",
    "NaoEmbarque",
    "MDFeCancelado2",
    "MDFeAutorizadoComCTe",
    "RegPasNfeProMDFe",
    "RegPasNfeProMDFeCte",
    "RegPasAutMDFeComCte",
    "CancelamentoMDFeAutComCTe",
    "AverbacaoExportacao",
    "AutCteComplementar",
    "CancCteComplementar",
    "CTeSubstituicao",
    "CTeAnulacao",
    "LiberacaoEPEC",
    "LiberacaoPrazoCanc",
    "AutorizadoRedespacho",
    "AutorizadoRedespIntermed",
    "AutorizadoSubcontratacao",
    "AutorizadoServMultimodal",
    "CancelamentoPorSubstituicao",
    "AlteracaoPoltrona",
    "",  // teComprEntrega
    "",  // teCancComprEntrega
    "",  // teInclusaoDFe
    "",  // teAutorizadoSubstituicao
    "",  // teAutorizadoAjuste
    "",  // teLiberacaoPrazoCancelado
    "",  // tePagamentoOperacao
    "ExcessoBagagem",
    "EncerramentoFisco",
    "teComprEntregaNFe",
    "CancComprEntregaNFe",
    "AtorInteressadoNFe",
    "teComprEntregaCTe",
    "CancComprEntregaCTe",
};

// These stop the build when a table and its enumeration differ in length. They compare sizes only,
// so the order of the entries must be kept by hand.
static_assert(std::size(kTipoAmbiente) == taHomologacao + 1);
static_assert(std::size(kTipoEmissao) == teOffLine + 1);
static_assert(std::size(kTpEvento) == teCancComprEntregaCTe + 1);

}  // namespace

bool MesmoTextoSemCaixa(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (MaiusculaASCII(static_cast<unsigned char>(a[i])) != MaiusculaASCII(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

int BuscarIndicePorTexto(bool& Ok, std::string_view Texto, TListaTextos Textos) noexcept {
  for (std::size_t i = 0; i < Textos.size(); ++i) {
    if (MesmoTextoSemCaixa(Textos[i], Texto)) {
      Ok = true;
      return static_cast<int>(i);
    }
  }
  // Index 0 is also a real entry, so a caller must test Ok before using the result.
  Ok = false;
  return 0;
}

int BuscarIndicePorTexto(bool& Ok, std::string_view Texto,
                         std::initializer_list<std::string_view> Textos) noexcept {
  // The span only borrows the caller's list, which lives until the call ends; the result is an
  // int, so nothing keeps pointing into it.
  return BuscarIndicePorTexto(Ok, Texto, TListaTextos(Textos.begin(), Textos.size()));
}

std::string BuscarTextoPorIndice(int Indice, TListaTextos Textos) {
  // A value that came from outside (an INI ordinal, a cast) must not read past the table.
  if (Indice < 0 || static_cast<std::size_t>(Indice) >= Textos.size()) return std::string();
  return std::string(Textos[static_cast<std::size_t>(Indice)]);
}

std::string BuscarTextoPorIndice(int Indice, std::initializer_list<std::string_view> Textos) {
  return BuscarTextoPorIndice(Indice, TListaTextos(Textos.begin(), Textos.size()));
}

std::string TipoAmbienteToStr(TpcnTipoAmbiente t) { return BuscarTextoPorIndice(t, kTipoAmbiente); }

// An unknown text yields taProducao, the value at index 0, with Ok false; "2" yields taHomologacao
// with Ok true.
TpcnTipoAmbiente StrToTipoAmbiente(bool& Ok, std::string_view s) {
  return static_cast<TpcnTipoAmbiente>(BuscarIndicePorTexto(Ok, s, kTipoAmbiente));
}

std::string TipoEmissaoToStr(TpcnTipoEmissao t) { return BuscarTextoPorIndice(t, kTipoEmissao); }

std::string TpEventoToStr(TpcnTpEvento t) { return BuscarTextoPorIndice(t, kTpEvento); }
