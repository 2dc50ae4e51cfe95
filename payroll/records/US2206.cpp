#include "payroll/records/US2206.h"

void TS2206::AdicionarHorario(int tpCodigoTS2206, const std::string& Dia, const std::string& codHorContrat,
                              const std::string& HorarioSemana) {
  auto h = std::make_unique<US2206::TSHorario>();
  h->tpCodigoTS2206 = tpCodigoTS2206;
  h->HorarioSemana = HorarioSemana;
  h->Dia = Dia;
  h->codHorContrat = codHorContrat;
  ListaHorarios.push_back(std::move(h));
}
