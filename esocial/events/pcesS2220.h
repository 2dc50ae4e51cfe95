#pragma once
// S-2220, occupational health monitoring: an occupational medical examination of a worker (its
// kind, the health certificate with its date, fitness result, examinations and signing physician)
// and the physician responsible for the employer's medical monitoring.
//
// The list lives in the event set's group NaoPeriodicos (NaoPeriodicos()->S2220()); no builder
// adds this kind: INI texts and direct callers fill it. The signing physician's CPF and NIS are
// written in the layouts 2.x only. The layouts 2.04.01 and 2.04.02 expect another document (the
// certificate at the top, with the kind inside it): their schemas refuse what is written.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TExameCollectionItem {
public:
  TDateTime DtExm = 0;
  std::string ProcRealizado;
  std::string obsProc;
  tpOrdExame ordExame{};
  tpIndResult indResult{};
  // False when the INI text left the optional element out: nothing is written for it.
  bool ordExameInformado = true;
  bool indResultInformado = true;
};

class TExameCollection : public TeSocialRecordList<TExameCollectionItem> {};

class TMedico {
public:
  std::string NmMed;
  std::string cpfMed;
  std::string nisMed;
  std::string nrCRM;
  std::string ufCRM;
};

class TRespMonit {
public:
  std::string cpfResp;
  std::string nmResp;
  std::string nrCRM;
  std::string ufCRM;
};

class TAso {
public:
  TDateTime DtAso = 0;
  tpResAso ResAso{};
  bool ResAsoInformado = true;  // false: the optional result left out (S-1.0)
  TExameCollection Exame;
  TMedico Medico;
};

class TexMedOcup {
public:
  tpTpExameOcup tpExameOcup{};
  TAso Aso;
  TRespMonit RespMonit;
};

class TevtMonit : public TeSocialEvento {
public:
  explicit TevtMonit(TROZodIvavuv* AROZodIvavuv);
  ~TevtMonit() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  //
  // The examination kind is the key tpAso of [aso]; the examinations are [exame01] ... [exame99]
  // (ended by dtExm "FIM" or empty); the responsible physician is read from [respMonitNN], NN the
  // number of examinations read ([respMonit00] without any).
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento2 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TIdeVinculo IdeVinculo;
  TexMedOcup exMedOcup;

private:
  void GerarExame(const TExameCollection& lista);
};

class TS2220CollectionItem : public TeSocialEventoItem<TevtMonit, teS2220> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TevtMonit* evtMonit() const { return Evento(); }
};

class TS2220Collection : public TeSocialCollection<TS2220CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
