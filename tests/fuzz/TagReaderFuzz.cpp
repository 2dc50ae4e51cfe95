// The XML tag reader: element content by tag, text between delimiters, the exact element reader and
// the field reader of TLeitor. The first line of the input is the tag, the rest the document.
// Property: valid UTF-8 in gives valid UTF-8 out (no multi-byte character is ever split).
#include "FuzzSupport.h"
#include "framework/ZIDiXmlUtil.h"
#include "framework/pcnLeitor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto partes = fuzz::PrimeiraLinha(fuzz::Texto(data, size));
  const std::string& tag = partes.first;
  const std::string& texto = partes.second;
  // Both parts valid UTF-8 (their concatenation may be valid when neither is).
  const bool entrada = platform::IsValidUtf8(tag) && platform::IsValidUtf8(texto);
  for (bool manter : {false, true})
    for (bool prefixo : {false, true})
      fuzz::Utf8Preservado(entrada, ExtrairConteudoTag(texto, tag, manter, prefixo), "ExtrairConteudoTag");
  fuzz::Utf8Preservado(entrada, ExtrairTextoEntre(texto, "<" + tag, "</" + tag, false), "ExtrairTextoEntre");
  fuzz::Utf8Preservado(entrada, ExtrairTextoEntre(texto, "<" + tag, "</" + tag, true), "ExtrairTextoEntre");
  fuzz::Utf8Preservado(entrada, LerConteudoElemento(texto, tag, true), "LerConteudoElemento");
  fuzz::Utf8Preservado(entrada, ObterDeclaracaoXML(texto), "ObterDeclaracaoXML");
  fuzz::Utf8Preservado(entrada, RemoverDeclaracaoXML(texto), "RemoverDeclaracaoXML");

  fuzz::SoExcecoesDoPrograma([&] {
    TLeitor leitor;
    leitor.Arquivo = texto;
    leitor.Grupo = texto;
    for (int item = 1; item <= 3; ++item) {
      const std::string& grupo = leitor.rExtrai(1, tag, "", item);
      fuzz::Utf8Preservado(entrada, grupo, "TLeitor.rExtrai");
      if (grupo.empty()) break;
      fuzz::Utf8Preservado(entrada, leitor.rCampo(tcStr, tag).AsString(), "TLeitor.rCampo");
      fuzz::Utf8Preservado(entrada, leitor.rAtributo("Id", tag).AsString(), "TLeitor.rAtributo");
      for (TpcnTipoCampo tipo : {tcDe2, tcInt, tcDat, tcDatHor, tcHor})
        fuzz::SoExcecoesDoPrograma([&] { leitor.rCampo(tipo, tag); });
    }
  });
  return 0;
}
