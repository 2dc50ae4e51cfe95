#pragma once
// S-2245, training and qualification: a training, qualification or simulated exercise of a worker
// (its code and observations) and, when it took place on a date, its duration, modality, kind and
// the professionals responsible for it.
//
// The list lives in the event set's group NaoPeriodicos (NaoPeriodicos()->S2245()); no builder
// adds this kind: INI texts and direct callers fill it. The same document is written in every
// layout; only 2.05.00 has a schema for it (the others refuse it with the missing-schema error).
// Whether it was an earlier training (indTreinAnt) is kept for callers, but no official schema has a
// place for it: it is never written, and an INI text that gives it has it named as not sent.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TIdeProfRespCollectionItem {
public:
  std::string cpfProf;
  std::string nmProf;
  tpTpProf tpProf{};
  std::string formProf;
  std::string codCBO;
  tpNacProf nacProf{};
};

class TIdeProfRespCollection : public TeSocialRecordList<TIdeProfRespCollectionItem> {};

namespace pcesS2245 {

class TInfoComplem {
public:
  TDateTime dtTreiCap = 0;
  double durTreiCap = 0;
  tpModTreiCap modTreiCap{};
  tpTpTreiCap tpTreiCap{};
  tpSimNao indTreinAnt = tpNao;
  TIdeProfRespCollection ideProfResp;
};

}  // namespace pcesS2245

class TTreiCap {
public:
  std::string codTreiCap;
  std::string obsTreiCap;
  pcesS2245::TInfoComplem infoComplem;
};

class TEvtTreiCap : public TeSocialEvento {
public:
  explicit TEvtTreiCap(TROZodIvavuv* AROZodIvavuv);
  ~TEvtTreiCap() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. The
  // complementary group (with the professionals) only with a training date. A failure while
  // writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names ([infoComplem] only with dtTreiCap;
  // the professionals [ideProfResp01] ... [ideProfResp99] always), then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento2 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TIdeVinculo IdeVinculo;
  TTreiCap treiCap;

private:
  void GerarInfoComplem(const pcesS2245::TInfoComplem& ic);
};

class TS2245CollectionItem : public TeSocialEventoItem<TEvtTreiCap, teS2245> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtTreiCap* EvtTreiCap() const { return Evento(); }
};

class TS2245Collection : public TeSocialCollection<TS2245CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
