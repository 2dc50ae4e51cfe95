#pragma once
// The payment record of "S1210.ini" (event S-1210): one TS1210 per beneficiary, its repeated groups
// in owned lists in file order. Values are texts as the reader stored them.
//
// Nesting: the lists are flat, and each child keeps a plain pointer to its parent entry, placed by
// the reader from the digits of its section and its place in the file (a payroll detail or a
// vacation detail to its payment, a rubric paid in total to its payroll detail, a vacation rubric to
// its vacation detail, an alimony group to its vacation rubric); the payroll details and rubrics
// paid in total also keep the parent's index as their parent code. The pointer is null (and the
// code empty) when the child came before any parent of its kind.
#include <string>

#include "framework/ZODaZeze.h"

class TSinfoPgto {
public:
  std::string codinfoPgto, DtPgto, TpPgto, IndResBr;
};

class TSdetPgtoFl {
public:
  std::string coddetPgtoFl, codinfoPgto, perRef, ideDmDev, indPagtoTt, vrLiq, nrRecArq;
  // The payment of this detail.
  TSinfoPgto* infoPgto = nullptr;
};

class TSretPgtoTot {
public:
  std::string codretPgtoTot, coddetPgtoFl, codRubr, ideTabRubr, qtdRubr, fatorRubr, vrUnit, vrRubr;
  // The payroll detail of this rubric.
  TSdetPgtoFl* detPgtoFl = nullptr;
  // The key the file wrote the amount under ("vrRubr" or "vrRub"), for messages; empty: "vrRubr".
  std::string ChaveVrRubr;
};

class TSdetPgtoFer {
public:
  std::string codCateg, matricula, dtIniGoz, qtDias, vrLiq;
  // The payment of this vacation detail.
  TSinfoPgto* infoPgto = nullptr;
};

class TSdetRubrFer {
public:
  std::string codRubr, ideTabRubr, qtdRubr, fatorRubr, vrUnit, vrRubr;
  // The vacation detail of this rubric.
  TSdetPgtoFer* detPgtoFer = nullptr;
};

class TSpenAlim02 {
public:
  std::string CodigoRubrFer, cpfBenef, dtNasctoBenef, nmBenefic, vlrPensao;
  // The vacation rubric of this alimony group.
  TSdetRubrFer* detRubrFer = nullptr;
};

class TSinfoPgtoParc {
public:
  std::string codinfoPgtoParc, coddetPgtoFl, codRubr, ideTabRubr, qtdRubr, fatorRubr, vrUnit, vrRubr;
};

class TSpenAlim {
public:
  std::string codpenAlim, codretPgtoTot, cpfBenef, dtNasctoBenef, nmBenefic, vlrPensao;
};

class TS1210 {
public:
  std::string id, Sequencial, indRetif, nrRecibo, indApuracao, perApur, tpAmb, procEmi, verProc, tpInsc, nrInsc,
      cpfBenef, vrDedDep;
  // Single detail objects: not owned, never set.
  TSinfoPgtoParc* infoPgtoParc = nullptr;
  TSpenAlim* penAlim = nullptr;
  TSretPgtoTot* retPgtoTot = nullptr;
  TSdetPgtoFl* detPgtoFl = nullptr;
  TSinfoPgto* infoPgto = nullptr;
  TZIDiObjectList<TSinfoPgtoParc> ListainfoPgtoParc;
  TZIDiObjectList<TSpenAlim> ListapenAlim;
  TZIDiObjectList<TSretPgtoTot> ListaretPgtoTot;
  TZIDiObjectList<TSdetPgtoFl> ListadetPgtoFl;
  TZIDiObjectList<TSinfoPgto> ListainfoPgto;
  TZIDiObjectList<TSdetPgtoFer> ListadetPgtoFer;
  TZIDiObjectList<TSdetRubrFer> ListadetRubrFer;
  TZIDiObjectList<TSpenAlim02> ListapenAlim02;

  // The three adders of entries with an own code store the entry's index as that code (their first
  // argument is not used) and return the index; the others store every argument.
  int AdicionarinfoPgto(const std::string& codinfoPgto, const std::string& DtPgto, const std::string& TpPgto,
                        const std::string& IndResBr);
  int AdicionardetPgtoFl(const std::string& coddetPgtoFl, const std::string& codinfoPgto, const std::string& perRef,
                         const std::string& ideDmDev, const std::string& indPagtoTt, const std::string& vrLiq,
                         const std::string& nrRecArq);
  int AdicionarretPgtoTot(const std::string& codretPgtoTot, const std::string& coddetPgtoFl,
                          const std::string& codRubr, const std::string& ideTabRubr, const std::string& qtdRubr,
                          const std::string& fatorRubr, const std::string& vrUnit, const std::string& vrRubr);
  int AdicionardetPgtoFer(const std::string& codCateg, const std::string& matricula, const std::string& dtIniGoz,
                          const std::string& qtDias, const std::string& vrLiq);
  int AdicionardetRubrFer(const std::string& codRubr, const std::string& ideTabRubr, const std::string& qtdRubr,
                          const std::string& fatorRubr, const std::string& vrUnit, const std::string& vrRubr);
  int AdicionarpenAlim02(const std::string& CodigoRubrFer, const std::string& cpfBenef,
                         const std::string& dtNasctoBenef, const std::string& nmBenefic, const std::string& vlrPensao);
};
