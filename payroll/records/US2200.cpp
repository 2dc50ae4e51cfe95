/*
 * Appends dependants and working-hours entries to the record's two lists by handing the values to
 * helpers shared with other records.
 */
#include "payroll/records/US2200.h"

#include "payroll/records/FilhosRegistro.h"

// The unnamed last argument is dropped: no dependant field receives it.
void TS2200::AdicionarDependentes(int tpCodigoTS2200, const std::string& tpDep, const std::string& nmDep,
                                  const std::string& DtNascto, const std::string& cpfDep, const std::string& depIRRF,
                                  const std::string& depSF, const std::string& incTrab, const std::string&) {
  AdicionarDependenteEm(ListaDependentes, &TSDependentes::tpCodigoTS2200, tpCodigoTS2200, tpDep, nmDep, DtNascto, cpfDep,
                        depIRRF, depSF, incTrab);
}

// The pointer to member tells the shared helper which field takes the code, as that field's name
// differs by record.
void TS2200::AdicionarHorario(int tpCodigoTS2200, const std::string& Dia, const std::string& codHorContrat,
                              const std::string& NovoHorario) {
  AdicionarHorarioEm(ListaHorarios, &TSHorario::tpCodigoTS2200, tpCodigoTS2200, Dia, codHorContrat, NovoHorario);
}
