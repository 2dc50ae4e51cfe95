#pragma once
// The fuzz target of one answer reader: the input is the answer document given to the reader.
// Property: only the program's own exceptions leave the reader, and a UTF-8 answer gives a UTF-8
// status text.
#include "FuzzSupport.h"

namespace fuzz {

template <class Leitor>
int LerResposta(const uint8_t* data, size_t size) {
  const std::string texto = Texto(data, size);
  Leitor r;
  r.Leitor.Arquivo = texto;
  SoExcecoesDoPrograma([&] { r.LerXml(); });
  Utf8Preservado(texto, r.Status.descResposta, "status text");
  return 0;
}

}  // namespace fuzz
