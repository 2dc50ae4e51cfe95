// The event lot loaded from text (TLoteEventos::LoadFromString, and LoadFromStream, which takes
// bytes that are not UTF-8 as Windows-1252): the input is the text. Properties: only the program's
// own exceptions leave the lot; one item per "</eSocial>" of the text, each ending with it, and
// the items are the text's pieces in order; the event Id of an item is "ID" followed by digits
// only; text read from bytes is UTF-8.
#include <sstream>

#include "FuzzSupport.h"
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvLoteEventos.h"

namespace {

size_t Ocorrencias(const std::string& texto, std::string_view trecho) {
  size_t n = 0;
  for (size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + trecho.size())) ++n;
  return n;
}

void Conferir(TLoteEventos& lote, const std::string& texto) {
  static constexpr std::string_view kFim = "</eSocial>";
  fuzz::Exigir(static_cast<size_t>(lote.Count()) == Ocorrencias(texto, kFim), "one item per </eSocial> of the text");
  size_t depois = 0;
  for (int i = 0; i < lote.Count(); ++i) {
    TItemLoteEventos* item = lote[i];
    const std::string& xml = item->XML();
    fuzz::Exigir(xml.size() >= kFim.size() && xml.compare(xml.size() - kFim.size(), kFim.size(), kFim) == 0,
                 "each item ends with </eSocial>");
    const size_t p = texto.find(xml, depois);
    fuzz::Exigir(p != std::string::npos, "the items are the text's pieces in order");
    depois = p + xml.size();
    const std::string id = item->IDEvento();
    fuzz::Exigir(id.empty() || (id.rfind("ID", 0) == 0 && id.find_first_not_of("0123456789", 2) == std::string::npos),
                 "an event Id is ID followed by digits");
    fuzz::Exigir(id.empty() == (xml.find("Id=") == std::string::npos), "an event Id exactly when the item has Id=");
    item->SetXML(xml);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto = fuzz::Texto(data, size);
  static TROZodIvavuv* componente = new TROZodIvavuv();  // one for the whole run
  fuzz::SoExcecoesDoPrograma([&] {
    TLoteEventos lote(componente);
    const bool carregou = lote.LoadFromString(texto);
    fuzz::Exigir(carregou == (lote.Count() > 0), "LoadFromString tells whether the lot holds items");
    Conferir(lote, texto);
    // A second text is appended: the lot is not emptied first.
    const int antes = lote.Count();
    lote.LoadFromString(texto);
    fuzz::Exigir(lote.Count() == 2 * antes, "a second load appends its items");
  });
  fuzz::SoExcecoesDoPrograma([&] {
    TLoteEventos lote(componente);
    std::istringstream bytes(texto);
    lote.LoadFromStream(bytes);
    std::string lido;
    for (int i = 0; i < lote.Count(); ++i) lido += lote[i]->XML();
    fuzz::Exigir(platform::IsValidUtf8(lido), "a lot read from bytes holds UTF-8");
  });
  return 0;
}
