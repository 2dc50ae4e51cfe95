#pragma once
// S-2400, registration of a pension-regime beneficiary: the beneficiary of the employer's own
// social-security regime (CPF, name, birth data, address in Brazil or abroad), the plan, and the
// start, change or end of a benefit, with the pension quota of a survivor's pension.
//
// The list lives in the event set's group NaoPeriodicos (NaoPeriodicos()->S2400()). The event's own
// groups are the same in every layout; the birth group follows the layout. S-1.0 has no schema for
// this kind (it splits it into other events): writing it there is refused with the missing-schema
// error.
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TInfoPenMorte {
public:
  std::string idQuota;
  std::string cpfInst;
};

class TBeneficio {
public:
  int tpBenef = 0;
  std::string nrBenefic;
  TDateTime dtIniBenef = 0;
  double vrBenef = 0;
  TInfoPenMorte& infoPenMorte() { return FInfoPenMorte.Get(); }
  bool infoPenMorteInst() const { return FInfoPenMorte.Inst(); }

private:
  TLazyMember<TInfoPenMorte> FInfoPenMorte;
};

class TFimBeneficio {
public:
  int tpBenef = 0;
  std::string nrBenefic;
  TDateTime dtFimBenef = 0;
  int mtvFim = 0;
};

class TInfoBeneficio {
public:
  ::tpPlanRP tpPlanRP{};
  TBeneficio& iniBeneficio() { return FIniBeneficio.Get(); }
  bool iniBeneficioInst() const { return FIniBeneficio.Inst(); }
  TBeneficio& altBeneficio() { return FAltBeneficio.Get(); }
  bool altBeneficioInst() const { return FAltBeneficio.Inst(); }
  TFimBeneficio& fimBeneficio() { return FFimBeneficio.Get(); }
  bool fimBeneficioInst() const { return FFimBeneficio.Inst(); }

private:
  TLazyMember<TBeneficio> FIniBeneficio;
  TLazyMember<TBeneficio> FAltBeneficio;
  TLazyMember<TFimBeneficio> FFimBeneficio;
};

class TDadosBenef {
public:
  TNascimento dadosNasc;
  TEndereco endereco;
};

namespace pcesS2400 {

class TIdeBenef {
public:
  std::string cpfBenef;
  std::string nmBenefic;  // 0 to 70 characters: an empty name is written empty, without alert
  TDadosBenef dadosBenef;
};

}  // namespace pcesS2400

class TEvtCdBenPrRP : public TeSocialEvento {
public:
  explicit TEvtCdBenPrRP(TROZodIvavuv* AROZodIvavuv);
  ~TEvtCdBenPrRP() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. The
  // address is written abroad when Exterior.PaisResid is filled, in Brazil otherwise. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). The plan is the key dtTerm of [infoBeneficio];
  // each benefit exists only when its section's tpBenef has a value; the one [infoPenMorte]
  // serves the start and the change of benefit. Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento2 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  pcesS2400::TIdeBenef ideBenef;
  TInfoBeneficio infoBeneficio;

private:
  void GerarBeneficio(TBeneficio& b, std::string_view grupo);
};

class TS2400CollectionItem : public TeSocialEventoItem<TEvtCdBenPrRP, teS2400> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtCdBenPrRP* evtCdBenPrRP() const { return Evento(); }
};

class TS2400Collection : public TeSocialCollection<TS2400CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
