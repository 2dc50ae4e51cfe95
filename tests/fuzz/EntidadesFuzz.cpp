// Entity handling: decoding and encoding of character entities, the content decoding of the XML
// reader and the field filter of the XML writer. Property: valid UTF-8 in gives valid UTF-8 out.
#include "FuzzSupport.h"
#include "framework/ZIDiXmlUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto = fuzz::Texto(data, size);
  fuzz::Exigir(platform::IsValidUtf8(TratarEntidadesXML(texto, true, true)), "TratarEntidadesXML decodes to UTF-8");
  fuzz::Exigir(platform::IsValidUtf8(TratarEntidadesXML(texto, true, false)), "TratarEntidadesXML decodes to UTF-8");
  const std::string codificado = TratarEntidadesXML(texto, false, true);
  fuzz::Utf8Preservado(texto, codificado, "TratarEntidadesXML encoding");
  fuzz::Exigir(codificado.find_first_of("<>\"'") == std::string::npos, "encoded text holds no markup character");
  fuzz::Utf8Preservado(texto, DecodificarConteudoXML(texto), "DecodificarConteudoXML");
  fuzz::SoExcecoesDoPrograma([&] {
    for (bool espacos : {false, true})
      for (bool acentos : {false, true})
        fuzz::Utf8Preservado(texto, FiltrarTextoXML(espacos, texto, acentos, espacos, ";"), "FiltrarTextoXML");
  });
  fuzz::Utf8Preservado(texto, DecodificarEscapesIni(texto), "DecodificarEscapesIni");
  return 0;
}
