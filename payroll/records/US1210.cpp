/*
 * Appends payment entries to the flat lists of the record and returns each new entry's zero-based
 * index, which callers can use to reach the entry again. Payments, payroll details and rubrics
 * paid in total also store that index as text in their own code, and a child refers to its parent
 * by carrying the parent's code. Parent pointers are left null here. The codes are positions, so
 * removing or reordering entries would make stored codes point at the wrong parent.
 */
#include "payroll/records/US1210.h"

#include "payroll/records/ItensRegistro.h"

int TS1210::AdicionarinfoPgto(const std::string&, const std::string& DtPgto, const std::string& TpPgto,
                              const std::string& IndResBr) {
  TSinfoPgto& e = NovoItemRegistro(ListainfoPgto);
  // Count already includes the new entry, hence the minus one: the first payment gets code "0" and
  // the second "1".
  e.codinfoPgto = std::to_string(ListainfoPgto.Count() - 1);
  e.DtPgto = DtPgto, e.TpPgto = TpPgto, e.IndResBr = IndResBr;
  return ListainfoPgto.Count() - 1;
}

int TS1210::AdicionardetPgtoFl(const std::string&, const std::string& codinfoPgto, const std::string& perRef,
                               const std::string& ideDmDev, const std::string& indPagtoTt, const std::string& vrLiq,
                               const std::string& nrRecArq) {
  TSdetPgtoFl& e = NovoItemRegistro(ListadetPgtoFl);
  e.coddetPgtoFl = std::to_string(ListadetPgtoFl.Count() - 1);
  // The parent code is stored as given and not looked up; to belong to the second payment it must
  // be "1".
  e.codinfoPgto = codinfoPgto, e.perRef = perRef, e.ideDmDev = ideDmDev, e.indPagtoTt = indPagtoTt, e.vrLiq = vrLiq,
  e.nrRecArq = nrRecArq;
  return ListadetPgtoFl.Count() - 1;
}

int TS1210::AdicionarretPgtoTot(const std::string&, const std::string& coddetPgtoFl, const std::string& codRubr,
                                const std::string& ideTabRubr, const std::string& qtdRubr,
                                const std::string& fatorRubr, const std::string& vrUnit, const std::string& vrRubr) {
  TSretPgtoTot& e = NovoItemRegistro(ListaretPgtoTot);
  e.codretPgtoTot = std::to_string(ListaretPgtoTot.Count() - 1);
  // Here coddetPgtoFl is the index of the payroll detail, not of the payment, so the chain to the
  // payment takes two steps.
  e.coddetPgtoFl = coddetPgtoFl, e.codRubr = codRubr, e.ideTabRubr = ideTabRubr, e.qtdRubr = qtdRubr,
  e.fatorRubr = fatorRubr, e.vrUnit = vrUnit, e.vrRubr = vrRubr;
  return ListaretPgtoTot.Count() - 1;
}

// Vacation details have no code field; the returned index and the infoPgto pointer, set by the
// caller, are what identify and place them.
int TS1210::AdicionardetPgtoFer(const std::string& codCateg, const std::string& matricula,
                                const std::string& dtIniGoz, const std::string& qtDias, const std::string& vrLiq) {
  TSdetPgtoFer& e = NovoItemRegistro(ListadetPgtoFer);
  e.codCateg = codCateg, e.matricula = matricula, e.dtIniGoz = dtIniGoz, e.qtDias = qtDias, e.vrLiq = vrLiq;
  return ListadetPgtoFer.Count() - 1;
}

int TS1210::AdicionardetRubrFer(const std::string& codRubr, const std::string& ideTabRubr,
                                const std::string& qtdRubr, const std::string& fatorRubr, const std::string& vrUnit,
                                const std::string& vrRubr) {
  TSdetRubrFer& e = NovoItemRegistro(ListadetRubrFer);
  e.codRubr = codRubr, e.ideTabRubr = ideTabRubr, e.qtdRubr = qtdRubr, e.fatorRubr = fatorRubr, e.vrUnit = vrUnit,
  e.vrRubr = vrRubr;
  return ListadetRubrFer.Count() - 1;
}

int TS1210::AdicionarpenAlim02(const std::string& CodigoRubrFer, const std::string& cpfBenef,
                               const std::string& dtNasctoBenef, const std::string& nmBenefic,
                               const std::string& vlrPensao) {
  TSpenAlim02& e = NovoItemRegistro(ListapenAlim02);
  // CodigoRubrFer is kept as passed and does not set detRubrFer.
  e.CodigoRubrFer = CodigoRubrFer, e.cpfBenef = cpfBenef, e.dtNasctoBenef = dtNasctoBenef, e.nmBenefic = nmBenefic,
  e.vlrPensao = vlrPensao;
  return ListapenAlim02.Count() - 1;
}
