#pragma once
// S-2300, start of a worker without employment bond (directors, elected officials, interns, ceded
// workers ...): the person's registration data, the start date and category, and the category's
// complementary information (position, pay, FGTS option, union leader, ceded worker, elective
// mandate, intern with school, integration agent and supervisor), a change of CPF, a leave in
// progress and an end date. A non-periodic event.
//
// The lists live in the event set's group NaoPeriodicos (NaoPeriodicos()->S2300()).
#include <string>
#include <string_view>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TLeitorIniEvento;

namespace pcesS2300 {

// Union leader. cnpjOrigem() and nrInsc are one value.
class TinfoDirSind {
 public:
  int categOrig = 0;
  std::string nrInsc;
  TDateTime dtAdmOrig = 0;
  std::string matricOrig;
  tpTpInsc tpInsc{};
  tpTpRegTrab tpRegTrab{};
  bool tpRegTrabInformado = true;  // false: not written (optional)
  tpTpRegPrev tpRegPrev{};

  std::string& cnpjOrigem() { return nrInsc; }
  const std::string& cnpjOrigem() const { return nrInsc; }
};

// Worker ceded by another body.
class TinfoTrabCedido {
 public:
  int categOrig = 0;
  std::string cnpjCednt;
  std::string matricCed;
  TDateTime dtAdmCed = 0;
  tpTpRegTrab tpRegTrab{};
  tpTpRegPrev tpRegPrev{};
  tpInfOnus infOnus{};
  bool infOnusInformado = false;  // infOnus given in the text (2.x only has a place for it)
};

// Elective mandate; the origin of the mandate holder (categOrig ... dtExercOrig) is S-1.0 data.
class TinfoMandElet {
 public:
  int categOrig = 0;
  std::string cnpjOrig;
  std::string matricOrig;
  TDateTime dtExercOrig = 0;
  tpSimNaoFacultativo indRemunCargo{};
  tpTpRegTrab tpRegTrab{};
  tpTpRegPrev tpRegPrev{};
  // The group was given (the INI text's [infoMandElet] with its tpRegTrab): written in S-1.0
  // whatever indRemunCargo holds, which is optional.
  bool Informado = false;
};

class TinfoComplementares {
 public:
  TcargoFuncao cargoFuncao;
  TRemuneracao Remuneracao;
  TFGTS Fgts;
  // The FGTS group was given without its date (2.x: the option alone): written all the same.
  bool FgtsInformado = false;
  TinfoDirSind infoDirSind;
  TinfoTrabCedido infoTrabCedido;
  TinfoEstagiario infoEstagiario;
  TinfoMandElet infoMandElet;
};

}  // namespace pcesS2300

class TTermino {
 public:
  TDateTime dtTerm = 0;
};

class TinfoTSVInicio {
 public:
  tpSimNao cadIni{};
  int codCateg = 0;
  TDateTime dtInicio = 0;
  tpNatAtividade natAtividade{};
  pcesS2300::TinfoComplementares infoComplementares;
  TMudancaCPF2 mudancaCPF;
  TAfastamento afastamento;
  TTermino termino;
  std::string matricula;
};

class TEvtTSVInicio : public TeSocialEvento {
 public:
  explicit TEvtTSVInicio(TROZodIvavuv* AROZodIvavuv);
  ~TEvtTSVInicio() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);
  // The nature of the activity of a worker without bond ([Secao] natAtividade, "0" or missing: none),
  // for the category CodCateg. The categories without one (CategoriaSemNatureza) never write it: a
  // nature given for one of them is named as not sent, with the category, and none is kept. Read by
  // S-2300 and S-2306.
  static tpNatAtividade LerNatAtividade(const TLeitorIniEvento& ini, std::string_view Secao, int CodCateg);

  TIdeEvento2 IdeEvento;
  TIdeEmpregador IdeEmpregador;
  TTrabalhador Trabalhador;
  TinfoTSVInicio infoTSVInicio;

 private:
  void GerarInfoTSVInicio();
  void GerarInfoComplementares(const pcesS2300::TinfoComplementares& ic);
};

class TS2300CollectionItem : public TeSocialEventoItem<TEvtTSVInicio, teS2300> {
 public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtTSVInicio* EvtTSVInicio() const { return Evento(); }
};

class TS2300Collection : public TeSocialCollection<TS2300CollectionItem> {
 public:
  using TeSocialCollection::TeSocialCollection;
};
