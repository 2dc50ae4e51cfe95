#pragma once
// The children that several worker records share in shape (a dependant, a working-hours entry):
// appended to the record's owned list with the values given, unchanged. Each record names the
// member that holds its own index (tpCodigoTS2200, tpCodigoTS2205 ...).
#include <memory>
#include <string>
#include <vector>

template <class D>
void AdicionarDependenteEm(std::vector<std::unique_ptr<D>>& Lista, int D::*Indice, int Valor, const std::string& tpDep,
                           const std::string& nmDep, const std::string& DtNascto, const std::string& cpfDep,
                           const std::string& depIRRF, const std::string& depSF, const std::string& incTrab) {
  auto d = std::make_unique<D>();
  (*d).*Indice = Valor;
  d->tpDep = tpDep;
  d->nmDep = nmDep;
  d->DtNascto = DtNascto;
  d->cpfDep = cpfDep;
  d->depIRRF = depIRRF;
  d->depSF = depSF;
  d->incTrab = incTrab;
  Lista.push_back(std::move(d));
}

template <class H>
void AdicionarHorarioEm(std::vector<std::unique_ptr<H>>& Lista, int H::*Indice, int Valor, const std::string& Dia,
                        const std::string& codHorContrat, const std::string& HorarioSemana) {
  auto h = std::make_unique<H>();
  (*h).*Indice = Valor;
  h->HorarioSemana = HorarioSemana;
  h->Dia = Dia;
  h->codHorContrat = codHorContrat;
  Lista.push_back(std::move(h));
}
