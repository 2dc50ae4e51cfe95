#pragma once
// The reader of the answer of the event-identifier consultation: the document
// "retornoConsultaIdentificadoresEvts" with the status, the number of events found, the moment of
// the last event returned (from which a follow-up consultation goes on) and the identifier and
// receipt number of each returned event.
#include <string>

#include "esocial/pcesCommon.h"
#include "esocial/pcesRetornoClass.h"
#include "framework/pcnLeitor.h"
#include "platform/SysUtils.h"

class TRetIdentEvtsCollectionItem {
public:
  std::string Id;
  std::string nrRec;
};

class TRetIdentEvtsCollection : public TeSocialRecordList<TRetIdentEvtsCollectionItem> {
public:
  int qtdeTotEvtsConsulta = 0;
  TDateTime dhUltimoEvtRetornado = 0;  // date and time
};

class TRetConsultaIdentEvt {
public:
  TLeitor Leitor;  // Leitor.Arquivo holds the answer to read
  TStatus Status;  // cdResposta and descResposta
  TRetIdentEvtsCollection RetIdentEvts;

  // Reads Leitor.Arquivo, appending to RetIdentEvts. The identifiers are read from every
  // "identificadorEvt" inside "identificadoresEvts" (the shape of the official answer schema); a
  // "identificadoresEvts" that holds "id" and "nrRec" itself gives one identifier. False when the
  // root is missing (nothing read) or a field cannot be converted (what was read before it
  // stays). Never raises.
  bool LerXml();
};
