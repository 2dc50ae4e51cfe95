/*
 * Appends working-day schedules to the contract change through the shared helper, naming
 * US2206::TSHorario in full because TS2206 has no alias for it.
 */
#include "payroll/records/US2206.h"

#include "payroll/records/FilhosRegistro.h"

void TS2206::AdicionarHorario(int tpCodigoTS2206, const std::string& Dia, const std::string& codHorContrat,
                              const std::string& HorarioSemana) {
  AdicionarHorarioEm(ListaHorarios, &US2206::TSHorario::tpCodigoTS2206, tpCodigoTS2206, Dia, codHorContrat,
                     HorarioSemana);
}
