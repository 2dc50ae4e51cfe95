#pragma once
// The remuneration record of "S1200.ini" (event S-1200): one TS1200 per worker, its repeated groups
// in one owned list per kind, in file order. Values are texts as the reader stored them; coded
// fields already hold the ordinal text of the component's enumeration.
//
// Nesting: the lists are flat, and each child keeps a plain pointer to its parent: an establishment
// to the statement its section names ("[ideEstabLot02001]": statement 2), a remuneration to the
// establishment it follows in the file, an item and an exposure to the remuneration they follow.
// The pointer of a remuneration, item or exposure is null when no such entry came before it, or
// when the group just before it held no value and added nothing.
#include <string>

#include "framework/ZODaZeze.h"

class TSremunOutrEmpr {
public:
  std::string tpInsc, nrInsc, codCateg, vlrRemunOE;
};

class TSinfoComplem {
public:
  std::string nmTrab, dtNascto, codCBO, natAtividade, qtdDiasTrab;
};

class TSsucessaoVinc {
public:
  std::string cnpjEmpregAnt, matricAnt, dtAdm, observacao;
};

class TSprocJudTrab {
public:
  std::string tpTrib, nrProcJud, codSusp;
};

class TSdetPlano {
public:
  std::string tpDep, cpfDep, nmDep, dtNascto, vlrPgDep;
};

class TSdetOper {
public:
  std::string cnpjOper, regANS, vrPgTit;
  TZIDiObjectList<TSdetPlano> ListadetPlano;

  void AdicionardetPlano(const std::string& tpDep, const std::string& cpfDep, const std::string& nmDep,
                         const std::string& dtNascto, const std::string& vlrPgDep);
};

class TSremunPerApur;

class TSitensRemun {
public:
  std::string codRubr, ideTabRubr, qtdRubr, fatorRubr, vrUnit, vrRubr;
  // The remuneration this item follows in the file.
  TSremunPerApur* remunPerApur = nullptr;
};

class TSideADC {
public:
  std::string dtAcConv, tpAcConv, compAcConv, dtEfAcConv, dsc, remunSuc;
};

class TSidePeriodo {
public:
  std::string perRef;
};

class TSremunPerAnt {
public:
  std::string matricula, indSimples;
};

class TSinfoTrabInterm {
public:
  std::string codConv;
};

namespace US1200 {

class TSdmDev {
public:
  std::string ideDmDev, codCateg;
};

class TSideEstabLot {
public:
  std::string tpInsc, nrInsc, codLotacao, qtdDiasAv;
  // The statement this establishment's section names.
  TSdmDev* dmDev = nullptr;
};

class TSinfoAgNocivo {
public:
  std::string grauExp;
  // The remuneration this exposure follows in the file.
  TSremunPerApur* remunPerApur = nullptr;
};

}  // namespace US1200

class TSremunPerApur {
public:
  std::string matricula, indSimples;
  TZIDiObjectList<TSdetOper> ListadetOper;
  TZIDiObjectList<TSitensRemun> ListaitensRemun;
  TSitensRemun* itensRemun = nullptr;  // not owned; nothing sets it
  // The establishment this remuneration follows in the file.
  US1200::TSideEstabLot* ideEstabLot = nullptr;

  void AdicionaritensRemun(const std::string& codRubr, const std::string& ideTabRubr, const std::string& qtdRubr,
                           const std::string& fatorRubr, const std::string& vrUnit, const std::string& vrRubr);
  void AdicionardetOper(const std::string& cnpjOper, const std::string& regANS, const std::string& vrPgTit);
};

class TS1200 {
public:
  int tpCodigoTS1200 = 0;
  std::string sequencial, indRetif, nrRecibo, indApuracao, perApur, tpAmb, procEmi, verProc;
  // Current-child references: not owned, never set.
  TSremunOutrEmpr* remunOutrEmpr = nullptr;
  TZIDiObjectList<TSremunOutrEmpr> ListaremunOutrEmpr;
  TSprocJudTrab* procJudTrab = nullptr;
  TZIDiObjectList<TSprocJudTrab> ListaprocJudTrab;
  US1200::TSdmDev* dmDev = nullptr;
  TZIDiObjectList<US1200::TSdmDev> ListadmDev;
  US1200::TSideEstabLot* ideEstabLot = nullptr;
  TZIDiObjectList<US1200::TSideEstabLot> ListaideEstabLot;
  TSremunPerApur* remunPerApur = nullptr;
  TZIDiObjectList<TSremunPerApur> ListaremunPerApur;
  TSitensRemun* itensRemun = nullptr;
  TZIDiObjectList<TSitensRemun> ListaitensRemun;
  TSdetOper* detOper = nullptr;
  TZIDiObjectList<TSdetOper> ListadetOper;
  TSdetPlano* detPlano = nullptr;
  US1200::TSinfoAgNocivo* infoAgNocivo = nullptr;
  TSideADC* ideADC = nullptr;
  TSidePeriodo* idePeriodo = nullptr;
  TSremunPerAnt* remunPerAnt = nullptr;
  TSinfoTrabInterm* infoTrabInterm = nullptr;
  std::string IdeEmpregadorTpInsc, IdeEmpregadorNrInsc, cpfTrab, nisTrab, indMV;
  TZIDiObjectList<TSsucessaoVinc> ListaSucessaoVinc;
  TZIDiObjectList<TSinfoComplem> ListainfoComplem;
  TZIDiObjectList<TSdetPlano> ListadetPlano;
  TZIDiObjectList<US1200::TSinfoAgNocivo> ListainfoAgNocivo;
  TZIDiObjectList<TSideADC> ListaideADC;
  TZIDiObjectList<TSidePeriodo> ListaidePeriodo;
  TZIDiObjectList<TSremunPerAnt> ListaremunPerAnt;
  TZIDiObjectList<TSinfoTrabInterm> ListainfoTrabInterm;

  // Each appends a new entry to its list and fills it from the arguments, in order.
  void AdicionarRemunOutrEmpr(const std::string& tpInsc, const std::string& nrInsc, const std::string& codCateg,
                              const std::string& vlrRemunOE);
  void AdicionarinfoComplem(const std::string& nmTrab, const std::string& dtNascto, const std::string& codCBO,
                            const std::string& natAtividade, const std::string& qtdDiasTrab);
  void AdicionarSucessaoVinc(const std::string& cnpjEmpregAnt, const std::string& matricAnt, const std::string& dtAdm,
                             const std::string& observacao);
  void AdicionarprocJudTrab(const std::string& tpTrib, const std::string& nrProcJud, const std::string& codSusp);
  void AdicionarDmDev(const std::string& ideDmDev, const std::string& codCateg);
  void AdicionarideEstabLot(const std::string& tpInsc, const std::string& nrInsc, const std::string& codLotacao,
                            const std::string& qtdDiasAv);
  void AdicionarRemunPerApur(const std::string& matricula, const std::string& indSimples);
  void AdicionaritensRemun(const std::string& codRubr, const std::string& ideTabRubr, const std::string& qtdRubr,
                           const std::string& fatorRubr, const std::string& vrUnit, const std::string& vrRubr);
  void AdicionardetOper(const std::string& cnpjOper, const std::string& regANS, const std::string& vrPgTit);
  void AdicionardetPlano(const std::string& tpDep, const std::string& cpfDep, const std::string& nmDep,
                         const std::string& dtNascto, const std::string& vlrPgDep);
  void AdicionarinfoAgNocivo(const std::string& grauExp);
  void AdicionarideADC(const std::string& dtAcConv, const std::string& tpAcConv, const std::string& compAcConv,
                       const std::string& dtEfAcConv, const std::string& dsc, const std::string& remunSuc);
  void AdicionaridePeriodo(const std::string& perRef);
  void AdicionarremunPerAnt(const std::string& matricula, const std::string& indSimples);
  void AdicionarinfoTrabInterm(const std::string& codConv);
};
