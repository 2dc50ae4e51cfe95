/*
 * Adds children to a registration change through the same helpers as the admission record, passing
 * its own lists and key fields.
 */
#include "payroll/records/US2205.h"

#include "payroll/records/FilhosRegistro.h"

// The tpCodigoTS2205 parameter hides the record's field of that name, so the child gets the
// caller's code, whatever the record holds.
void TS2205::AdicionarDependentes(int tpCodigoTS2205, const std::string& tpDep, const std::string& nmDep,
                                  const std::string& DtNascto, const std::string& cpfDep, const std::string& depIRRF,
                                  const std::string& depSF, const std::string& incTrab, const std::string&) {
  AdicionarDependenteEm(ListaDependentes, &TSDependentes::tpCodigoTS2205, tpCodigoTS2205, tpDep, nmDep, DtNascto, cpfDep,
                        depIRRF, depSF, incTrab);
}

// The parameter hides the field here too; a caller that wants the record's own code must pass it.
void TS2205::AdicionarHorario(int tpCodigoTS2205, const std::string& Dia, const std::string& codHorContrat,
                              const std::string& NovoHorario) {
  AdicionarHorarioEm(ListaHorarios, &TSHorario::tpCodigoTS2205, tpCodigoTS2205, Dia, codHorContrat, NovoHorario);
}
