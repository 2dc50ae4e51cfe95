#pragma once
// The reader of the answer of the lot send service: the document "retornoEnvioLoteEventos" with
// the employer and transmitter identification, the status with its occurrences and the lot's
// reception data (with the protocol number that a later consultation needs).
//
//   TRetEnvioLote r;
//   r.Leitor.Arquivo = resposta;
//   if (r.LerXml() && (r.Status.cdResposta == 201 || r.Status.cdResposta == 202))
//     protocolo = r.DadosRecLote.Protocolo;
#include "esocial/pcesCommon.h"
#include "esocial/pcesRetornoClass.h"
#include "framework/pcnLeitor.h"

class TRetEnvioLote {
public:
  TLeitor Leitor;  // Leitor.Arquivo holds the answer to read
  TIdeEmpregador IdeEmpregador;
  TIdeTransmissor IdeTransmissor;
  TStatus Status;
  TDadosRecepcaoLote DadosRecLote;

  // Reads Leitor.Arquivo into the records, appending the occurrences (nothing is emptied first).
  // False when the root "retornoEnvioLoteEventos" is missing (nothing read) or when a field
  // cannot be converted (what was read before it stays). Never raises.
  bool LerXml();
};
