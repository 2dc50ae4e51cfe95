#include "payroll/records/US2300.h"

void TS2300::AdicionarDependentes(int tpCodigoTS2300, const std::string& tpDep, const std::string& nmDep,
                                  const std::string& DtNascto, const std::string& cpfDep, const std::string& depIRRF,
                                  const std::string& depSF, const std::string& incTrab, const std::string&) {
  auto d = std::make_unique<US2300::TSDependentes>();
  d->tpCodigoTS2300 = tpCodigoTS2300;
  d->tpDep = tpDep;
  d->nmDep = nmDep;
  d->DtNascto = DtNascto;
  d->cpfDep = cpfDep;
  d->depIRRF = depIRRF;
  d->depSF = depSF;
  d->incTrab = incTrab;
  ListaDependentes.push_back(std::move(d));
}
