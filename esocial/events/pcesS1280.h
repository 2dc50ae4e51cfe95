#pragma once
// S-1280, complementary periodic information: whether and how far the employer's contribution is
// substituted (with the percentage of reduction), the port operators involved, and for employers
// with concomitant activities the factors of the month and of the thirteenth salary. A periodic
// event with rectification.
//
// The lists live in the event set's group Periodicos (Periodicos()->S1280()). The port operators
// are named by their CNPJ in the layouts 2.x and by the workplace code (codLotacao) in S-1.0, as
// each layout's schema wants.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TInfoSubstPatr {
public:
  tpIndSubstPatr indSubstPatr{};
  double percRedContrib = 0;
};

class TInfoSubstPatrOpPortItem {
public:
  std::string cnpjOpPortuario;  // 2.x
  std::string codLotacao;       // S-1.0
};

class TInfoSubstPatrOpPortColecao : public TeSocialRecordList<TInfoSubstPatrOpPortItem> {};

class TInfoAtivConcom {
public:
  double fatorMes = 0;
  double fator13 = 0;
};

class TEvtInfoComplPer : public TeSocialEvento {
public:
  explicit TEvtInfoComplPer(TROZodIvavuv* AROZodIvavuv);
  ~TEvtInfoComplPer() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). The factors of infoAtivConcom come from the
  // port-operator sections: a factor key given in one of them sets it (the last one given
  // decides); a [infoAtivConcom] section with either factor sets both, over them. Every failure
  // reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento3 IdeEvento;
  TIdeEmpregador IdeEmpregador;

  TInfoSubstPatr& InfoSubstPatr() { return FInfoSubstPatr.Get(); }
  bool infoSubstPatrInst() const { return FInfoSubstPatr.Inst(); }
  TInfoAtivConcom& InfoAtivConcom() { return FInfoAtivConcom.Get(); }
  bool infoAtivConcomInst() const { return FInfoAtivConcom.Inst(); }
  TInfoSubstPatrOpPortColecao& InfoSubstPatrOpPort() { return FInfoSubstPatrOpPort.Get(); }
  bool infoSubstPatrOpPortInst() const { return FInfoSubstPatrOpPort.Inst(); }

private:
  TLazyMember<TInfoSubstPatr> FInfoSubstPatr;
  TLazyMember<TInfoAtivConcom> FInfoAtivConcom;
  TLazyMember<TInfoSubstPatrOpPortColecao> FInfoSubstPatrOpPort;
};

class TS1280CollectionItem : public TeSocialEventoItem<TEvtInfoComplPer, teS1280> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtInfoComplPer* EvtInfoComplPer() const { return Evento(); }
};

class TS1280Collection : public TeSocialCollection<TS1280CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
