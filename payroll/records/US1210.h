#pragma once
// The payment record of "S1210.ini" (event S-1210): one TS1210 per beneficiary, its repeated groups
// in owned lists in file order. Values are texts as the reader stored them.
//
// Nesting: the lists are flat, and each child keeps a plain pointer to the entry it follows in the
// file (a payroll detail to its payment, a rubric paid in total to its payroll detail), with the
// parent's index as its parent code. The pointer is null (and the code empty) when no such entry
// came before it, or when the group just before it held no value and added nothing.
#include <string>

#include "framework/ZODaZeze.h"

class TSinfoPgto {
public:
  std::string codinfoPgto, DtPgto, TpPgto, IndResBr;
};

class TSdetPgtoFl {
public:
  std::string coddetPgtoFl, codinfoPgto, perRef, ideDmDev, indPagtoTt, vrLiq, nrRecArq;
  // The payment this detail follows in the file.
  TSinfoPgto* infoPgto = nullptr;
};

class TSretPgtoTot {
public:
  std::string codretPgtoTot, coddetPgtoFl, codRubr, ideTabRubr, qtdRubr, fatorRubr, vrUnit, vrRubr;
  // The payroll detail this rubric follows in the file.
  TSdetPgtoFl* detPgtoFl = nullptr;
};

class TSdetPgtoFer {
public:
  std::string codCateg, matricula, dtIniGoz, qtDias, vrLiq;
};

class TSdetRubrFer {
public:
  std::string codRubr, ideTabRubr, qtdRubr, fatorRubr, vrUnit, vrRubr;
};

class TSpenAlim02 {
public:
  std::string CodigoRubrFer, cpfBenef, dtNasctoBenef, nmBenefic, vlrPensao;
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
