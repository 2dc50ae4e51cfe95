/*
 * Appends one benefit pay item with its statement's texts; two rubrics of one statement take two
 * calls repeating the first three arguments, since nothing is merged here.
 */
#include "payroll/records/US1207.h"

#include "payroll/records/ItensRegistro.h"

void TS1207::AdicionarItemRPPS(const std::string& tpBenef, const std::string& nrBenefic, const std::string& ideDmDev,
                               const std::string& codRubr, const std::string& ideTabRubr, const std::string& vrRubr) {
  TItemRPPS& e = NovoItemRegistro(ListaItemRPPS);
  e.dmDevtpBenef = tpBenef, e.dmDevnrBenefic = nrBenefic, e.dmDevideDmDev = ideDmDev, e.dmDevitensCodRubr = codRubr,
  e.dmDevitensideTabRubr = ideTabRubr, e.dmDevitensvrRubr = vrRubr;
}
