#include "payroll/records/US2205.h"

void TS2205::AdicionarDependentes(int tpCodigoTS2205, const std::string& tpDep, const std::string& nmDep,
                                  const std::string& DtNascto, const std::string& cpfDep, const std::string& depIRRF,
                                  const std::string& depSF, const std::string& incTrab, const std::string&) {
  auto d = std::make_unique<TSDependentes>();
  d->tpCodigoTS2205 = tpCodigoTS2205;
  d->tpDep = tpDep;
  d->nmDep = nmDep;
  d->DtNascto = DtNascto;
  d->cpfDep = cpfDep;
  d->depIRRF = depIRRF;
  d->depSF = depSF;
  d->incTrab = incTrab;
  ListaDependentes.push_back(std::move(d));
}

void TS2205::AdicionarHorario(int tpCodigoTS2205, const std::string& Dia, const std::string& codHorContrat,
                              const std::string& NovoHorario) {
  auto h = std::make_unique<TSHorario>();
  h->tpCodigoTS2205 = tpCodigoTS2205;
  h->HorarioSemana = NovoHorario;
  h->Dia = Dia;
  h->codHorContrat = codHorContrat;
  ListaHorarios.push_back(std::move(h));
}
