#pragma once
// The reader of the answer of the event download: the document "download" with the status and,
// for each file returned, its own status, the event document ("evt", with the event's Id) and the
// receipt document ("rec", with its receipt number).
#include <string>

#include "esocial/pcesCommon.h"
#include "esocial/pcesRetornoClass.h"
#include "framework/pcnLeitor.h"

class TArquivoCollectionItem {
public:
  TStatus Status;
  std::string Id;         // the event's identifier (attribute Id of "evt")
  std::string nrRec;      // the receipt number (attribute nrRec of "rec")
  std::string XML;        // the event's document; empty when the file carries none
  std::string XMLRecibo;  // the receipt's document; empty when the file carries none
};

class TArquivoCollection : public TeSocialRecordList<TArquivoCollectionItem> {};

class TRetDownloadEvt {
public:
  TLeitor Leitor;  // Leitor.Arquivo holds the answer to read
  TStatus Status;
  TArquivoCollection Arquivo;

  // Reads Leitor.Arquivo, appending to Arquivo. Each document is the whole content of its "evt" or
  // "rec" element. False when the root "download" is missing (nothing read) or a field cannot be
  // converted (what was read before it stays). Never raises.
  bool LerXml();
};
