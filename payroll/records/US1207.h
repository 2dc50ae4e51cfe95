#pragma once
// The benefit record of event S-1207: the event's texts and one entry per pay item of each benefit
// statement (the statement's data repeated in each of its items). No reader fills it.
#include <string>

#include "framework/ZODaZeze.h"

class TItemRPPS {
public:
  std::string dmDevtpBenef, dmDevnrBenefic, dmDevideDmDev, dmDevitensCodRubr, dmDevitensideTabRubr, dmDevitensvrRubr;
};

class TS1207 {
public:
  std::string id, IdeEventoindRetif, IdeEventoNrRecibo, IdeEventoIndApuracao, IdeEventoperApur, IdeEventoTpAmb,
      IdeEventoProcEmi, IdeEventoVerProc, IdeEmpregadorTpInsc, IdeEmpregadorNrInsc, ideBenefcpfBenef;
  TZIDiObjectList<TItemRPPS> ListaItemRPPS;

  // Appends an item: benefit type, benefit number, statement identifier, rubric code, rubric table,
  // value.
  void AdicionarItemRPPS(const std::string& tpBenef, const std::string& nrBenefic, const std::string& ideDmDev,
                         const std::string& codRubr, const std::string& ideTabRubr, const std::string& vrRubr);
};
