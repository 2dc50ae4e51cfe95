/*
 * Appends one dependant to the record of a worker without bond, through the helper the other
 * records share.
 */
#include "payroll/records/US2300.h"

#include "payroll/records/FilhosRegistro.h"

// TS2300 has no code field of its own, so tpCodigoTS2300 lives only in the children and comes from
// the caller.
void TS2300::AdicionarDependentes(int tpCodigoTS2300, const std::string& tpDep, const std::string& nmDep,
                                  const std::string& DtNascto, const std::string& cpfDep, const std::string& depIRRF,
                                  const std::string& depSF, const std::string& incTrab, const std::string&) {
  AdicionarDependenteEm(ListaDependentes, &US2300::TSDependentes::tpCodigoTS2300, tpCodigoTS2300, tpDep, nmDep,
                        DtNascto, cpfDep, depIRRF, depSF, incTrab);
}
