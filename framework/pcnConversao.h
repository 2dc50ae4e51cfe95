#pragma once
// The small shared vocabulary of the document framework: the field kinds with which the XML
// writer and reader convert values, the environment and emission codes, the names of the
// document-event kinds, and the lookups between enumeration values and code texts on which every
// code table of the program is built.
//
// Code tables are constant arrays of std::string_view with static storage; the lookups take them
// as spans, so a lookup never allocates and never copies a table. Texts are compared without
// regard to ASCII letter case; every other byte (the bytes of accented UTF-8 letters included)
// must match exactly, so "alteração" never equals "alteracao" nor "ALTERAÇÃO".
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Field kind with which the XML writer and reader convert a value.
enum TpcnTipoCampo : int {
  tcStr,     // text, trimmed
  tcInt,     // integer
  tcDat,     // date YYYY-MM-DD
  tcDatHor,  // date and time YYYY-MM-DDThh:nn:ss
  tcEsp,     // text of digits only (tested when written)
  tcDe2,     // decimal number with 2 decimals
  tcDe3,
  tcDe4,
  tcDe6,
  tcDe8,
  tcDe10,
  tcHor,        // time hh:nn:ss
  tcDatCFe,     // date YYYYMMDD
  tcHorCFe,     // time hhnnss
  tcDatVcto,    // date DD/MM/YYYY
  tcDatHorCFe,  // date and time YYYYMMDDhhnnss
  tcBoolStr,    // Boolean written "true" or "false"
  tcStrOrig,    // text, not trimmed
  tcNumStr      // numeric text, zero-filled on the left to its minimum length
};

// Output form of the XML writer.
enum TpcnFormatoGravacao : int { fgXML, fgTXT };

// Environment: production ("1") or the test (homologation) environment ("2").
enum TpcnTipoAmbiente : int { taProducao, taHomologacao };

// Emission mode, codes "1" to "9" in this order.
enum TpcnTipoEmissao : int {
  teNormal,
  teContingencia,
  teSCAN,
  teDPEC,
  teFSDA,
  teSVCAN,
  teSVCRS,
  teSVCSP,
  teOffLine
};

// Kinds of document events; TpEventoToStr names the folder of downloaded events.
enum TpcnTpEvento : int {
  teNaoMapeado,
  teCCe,
  teCancelamento,
  teManifDestConfirmacao,
  teManifDestCiencia,
  teManifDestDesconhecimento,
  teManifDestOperNaoRealizada,
  teEncerramento,
  teEPEC,
  teInclusaoCondutor,
  teMultiModal,
  teRegistroPassagem,
  teRegistroPassagemBRId,
  teEPECNFe,
  teRegistroCTe,
  teRegistroPassagemNFeCancelado,
  teRegistroPassagemNFeRFID,
  teCTeCancelado,
  teMDFeCancelado,
  teVistoriaSuframa,
  tePedProrrog1,
  tePedProrrog2,
  teCanPedProrrog1,
  teCanPedProrrog2,
  teEventoFiscoPP1,
  teEventoFiscoPP2,
  teEventoFiscoCPP1,
  teEventoFiscoCPP2,
  teRegistroPassagemNFe,
  teConfInternalizacao,
  teCTeAutorizado,
  teMDFeAutorizado,
  tePrestDesacordo,
  teGTV,
  teMDFeAutorizado2,
  teNaoEmbarque,
  teMDFeCancelado2,
  teMDFeAutorizadoComCTe,
  teRegPasNfeProMDFe,
  teRegPasNfeProMDFeCte,
  teRegPasAutMDFeComCte,
  teCancelamentoMDFeAutComCTe,
  teAverbacaoExportacao,
  teAutCteComplementar,
  teCancCteComplementar,
  teCTeSubstituicao,
  teCTeAnulacao,
  teLiberacaoEPEC,
  teLiberacaoPrazoCanc,
  teAutorizadoRedespacho,
  teautorizadoRedespIntermed,
  teAutorizadoSubcontratacao,
  teautorizadoServMultimodal,
  teCancSubst,
  teAlteracaoPoltrona,
  teComprEntrega,
  teCancComprEntrega,
  teInclusaoDFe,
  teAutorizadoSubstituicao,
  teAutorizadoAjuste,
  teLiberacaoPrazoCancelado,
  tePagamentoOperacao,
  teExcessoBagagem,
  teEncerramentoFisco,
  teComprEntregaNFe,
  teCancComprEntregaNFe,
  teAtorInteressadoNFe,
  teComprEntregaCTe,
  teCancComprEntregaCTe
};

// A code table: one text per entry, with static storage.
using TListaTextos = std::span<const std::string_view>;

// True when both texts are equal without regard to ASCII letter case (no locale, no folding of
// accented letters).
bool MesmoTextoSemCaixa(std::string_view a, std::string_view b) noexcept;

// Position (from 0) of the first entry equal to Texto without regard to case, with Ok true; 0 with
// Ok false when none is. The text is compared as given: no blanks are trimmed.
int BuscarIndicePorTexto(bool& Ok, std::string_view Texto, TListaTextos Textos) noexcept;
int BuscarIndicePorTexto(bool& Ok, std::string_view Texto,
                         std::initializer_list<std::string_view> Textos) noexcept;

// The entry at Indice; the empty text when Indice lies outside the list.
std::string BuscarTextoPorIndice(int Indice, TListaTextos Textos);
std::string BuscarTextoPorIndice(int Indice, std::initializer_list<std::string_view> Textos);

// Paired lists: Textos[i] is the code of Valores[i]. The value paired with the last entry equal to
// Texto (without regard to case), with Ok true; when none is, the first value with Ok false (a
// value-initialised T when the list of values is empty). Entries without a partner are ignored.
template <class T>
T BuscarValorPorTexto(bool& Ok, std::string_view Texto, TListaTextos Textos, std::span<const T> Valores) {
  Ok = false;
  std::size_t n = Textos.size() < Valores.size() ? Textos.size() : Valores.size();
  for (std::size_t i = n; i-- > 0;) {
    if (MesmoTextoSemCaixa(Textos[i], Texto)) {
      Ok = true;
      return Valores[i];
    }
  }
  return Valores.empty() ? T{} : Valores[0];
}

template <class T, std::size_t N>
T BuscarValorPorTexto(bool& Ok, std::string_view Texto, TListaTextos Textos, const T (&Valores)[N]) {
  return BuscarValorPorTexto<T>(Ok, Texto, Textos, std::span<const T>(Valores));
}

// Paired lists: the text paired with the last value equal to Valor; the empty text when none is.
template <class T>
std::string BuscarTextoPorValor(const T& Valor, TListaTextos Textos,
                                std::span<const std::type_identity_t<T>> Valores) {
  std::size_t n = Textos.size() < Valores.size() ? Textos.size() : Valores.size();
  for (std::size_t i = n; i-- > 0;) {
    if (Valores[i] == Valor) return std::string(Textos[i]);
  }
  return std::string();
}

// Converters of the framework's codes. A forward converter given a value outside its enumeration
// answers the empty text.
std::string TipoAmbienteToStr(TpcnTipoAmbiente t);
TpcnTipoAmbiente StrToTipoAmbiente(bool& Ok, std::string_view s);
std::string TipoEmissaoToStr(TpcnTipoEmissao t);
// Folder name of a document-event kind; kinds without a name give the empty text.
std::string TpEventoToStr(TpcnTpEvento t);
