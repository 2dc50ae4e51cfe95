#pragma once
// S-2306, change of the contract of a worker without employment bond from a given date: the nature
// of the activity, the position, the pay, the internship and, from layout S-1.0 on, the
// union-leader, ceded-worker and elective-mandate regimes. A non-periodic event.
//
// The lists live in the event set's group NaoPeriodicos (NaoPeriodicos()->S2306()). The three S-1.0
// regime groups are filled by the builders only (the INI event format has no sections for them).
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

namespace pcesS2306 {

class TinfoMandElet {
 public:
  tpSimNaoFacultativo indRemunCargo{};
  tpTpRegPrev tpRegPrev{};
};

class TinfoDirSind {
 public:
  tpTpRegPrevFacultativo tpRegPrev{};
};

class TinfoTrabCedido {
 public:
  tpTpRegPrevFacultativo tpRegPrev{};
};

class TinfoComplementares {
 public:
  TcargoFuncao cargoFuncao;
  TRemuneracao Remuneracao;
  TinfoEstagiario infoEstagiario;
  TinfoMandElet infoMandElet;
  TinfoDirSind infoDirigenteSindical;
  TinfoTrabCedido infoTrabCedido;
};

}  // namespace pcesS2306

class TinfoTSVAlteracao {
 public:
  TDateTime dtAlteracao = 0;
  tpNatAtividade natAtividade{};
  pcesS2306::TinfoComplementares infoComplementares;
};

class TEvtTSVAltContr : public TeSocialEvento {
 public:
  explicit TEvtTSVAltContr(TROZodIvavuv* AROZodIvavuv);
  ~TEvtTSVAltContr() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento2 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TideTrabSemVinc IdeTrabSemVinc;
  TinfoTSVAlteracao infoTSVAlteracao;

 private:
  void GerarIdeTrabSemVinculo();
  void GerarInfoTSVAlteracao();
};

class TS2306CollectionItem : public TeSocialEventoItem<TEvtTSVAltContr, teS2306> {
 public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtTSVAltContr* EvtTSVAltContr() const { return Evento(); }
};

class TS2306Collection : public TeSocialCollection<TS2306CollectionItem> {
 public:
  using TeSocialCollection::TeSocialCollection;
};
