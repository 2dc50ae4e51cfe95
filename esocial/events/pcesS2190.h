#pragma once
// S-2190, preliminary admission: the worker's CPF, birth and admission dates registered before the
// full admission; from layout S-1.0 on also the registration number, the category, the nature of
// the activity and the work-card data. A non-periodic event.
//
// The lists live in the event set's group NaoPeriodicos (NaoPeriodicos()->S2190()). The layouts
// 2.04.01, 2.04.02 and 2.05.00 carry the three first fields and no rectification; S-1.0 all of it.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TInfoRegPrelim {
 public:
  std::string cpfTrab;
  TDateTime dtNascto = 0;
  TDateTime dtAdm = 0;
  std::string matricula;
  int codCateg = 0;
  tpNatAtividade natAtividade{};
  TinfoRegCTPS infoRegCTPS;
};

class TEvtAdmPrelim : public TeSocialEvento {
 public:
  explicit TEvtAdmPrelim(TROZodIvavuv* AROZodIvavuv);
  ~TEvtAdmPrelim() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento2 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TInfoRegPrelim InfoRegPrelim;

 private:
  void GerarInfoRegPrelim();
};

class TS2190CollectionItem : public TeSocialEventoItem<TEvtAdmPrelim, teS2190> {
 public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtAdmPrelim* EvtAdmPrelim() const { return Evento(); }
};

class TS2190Collection : public TeSocialCollection<TS2190CollectionItem> {
 public:
  using TeSocialCollection::TeSocialCollection;
};
