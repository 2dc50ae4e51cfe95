/*
 * Appends entries to the lists of the remuneration record and copies the given texts into them
 * unchanged, with no check or conversion, so an empty argument is stored as an empty text. Every
 * adder asks NovoItemRegistro for a new entry of the right list and assigns its fields; none
 * returns the entry. The parent pointers are not set here: a caller that nests entries has to link
 * them after the add. Health-plan operators, their dependants and pay items can go either into the
 * record's flat lists or into the lists inside a parent entry, and neither route updates the
 * other.
 */
#include "payroll/records/US1200.h"

#include "payroll/records/ItensRegistro.h"

// Adds the dependant to this operator's own list, so the parent is known from where the entry
// lives and no pointer is needed.
void TSdetOper::AdicionardetPlano(const std::string& tpDep, const std::string& cpfDep, const std::string& nmDep,
                                  const std::string& dtNascto, const std::string& vlrPgDep) {
  // The reference is essential: assigning to a copy would leave the entry in the list blank.
  TSdetPlano& e = NovoItemRegistro(ListadetPlano);
  e.tpDep = tpDep, e.cpfDep = cpfDep, e.nmDep = nmDep, e.dtNascto = dtNascto, e.vlrPgDep = vlrPgDep;
}

// Fills the list inside this remuneration. The item's remunPerApur stays null even here, so code
// that finds the parent through that pointer will not find it.
void TSremunPerApur::AdicionaritensRemun(const std::string& codRubr, const std::string& ideTabRubr,
                                         const std::string& qtdRubr, const std::string& fatorRubr,
                                         const std::string& vrUnit, const std::string& vrRubr) {
  TSitensRemun& e = NovoItemRegistro(ListaitensRemun);
  e.codRubr = codRubr, e.ideTabRubr = ideTabRubr, e.qtdRubr = qtdRubr, e.fatorRubr = fatorRubr, e.vrUnit = vrUnit,
  e.vrRubr = vrRubr;
}

// The new operator starts with an empty ListadetPlano; its dependants are added afterwards through
// the operator entry itself.
void TSremunPerApur::AdicionardetOper(const std::string& cnpjOper, const std::string& regANS,
                                      const std::string& vrPgTit) {
  TSdetOper& e = NovoItemRegistro(ListadetOper);
  e.cnpjOper = cnpjOper, e.regANS = regANS, e.vrPgTit = vrPgTit;
}

void TS1200::AdicionarRemunOutrEmpr(const std::string& tpInsc, const std::string& nrInsc,
                                    const std::string& codCateg, const std::string& vlrRemunOE) {
  TSremunOutrEmpr& e = NovoItemRegistro(ListaremunOutrEmpr);
  e.tpInsc = tpInsc, e.nrInsc = nrInsc, e.codCateg = codCateg, e.vlrRemunOE = vlrRemunOE;
}

void TS1200::AdicionarinfoComplem(const std::string& nmTrab, const std::string& dtNascto, const std::string& codCBO,
                                  const std::string& natAtividade, const std::string& qtdDiasTrab) {
  TSinfoComplem& e = NovoItemRegistro(ListainfoComplem);
  e.nmTrab = nmTrab, e.dtNascto = dtNascto, e.codCBO = codCBO, e.natAtividade = natAtividade,
  e.qtdDiasTrab = qtdDiasTrab;
}

void TS1200::AdicionarSucessaoVinc(const std::string& cnpjEmpregAnt, const std::string& matricAnt,
                                   const std::string& dtAdm, const std::string& observacao) {
  TSsucessaoVinc& e = NovoItemRegistro(ListaSucessaoVinc);
  e.cnpjEmpregAnt = cnpjEmpregAnt, e.matricAnt = matricAnt, e.dtAdm = dtAdm, e.observacao = observacao;
}

void TS1200::AdicionarprocJudTrab(const std::string& tpTrib, const std::string& nrProcJud,
                                  const std::string& codSusp) {
  TSprocJudTrab& e = NovoItemRegistro(ListaprocJudTrab);
  e.tpTrib = tpTrib, e.nrProcJud = nrProcJud, e.codSusp = codSusp;
}

// Statements must keep their order of arrival, because establishments are matched to them by the
// number in their section name.
void TS1200::AdicionarDmDev(const std::string& ideDmDev, const std::string& codCateg) {
  US1200::TSdmDev& e = NovoItemRegistro(ListadmDev);
  e.ideDmDev = ideDmDev, e.codCateg = codCateg;
}

// The entry's dmDev is null on return; the statement number is not among the arguments, so the
// link has to be made by the caller.
void TS1200::AdicionarideEstabLot(const std::string& tpInsc, const std::string& nrInsc,
                                  const std::string& codLotacao, const std::string& qtdDiasAv) {
  US1200::TSideEstabLot& e = NovoItemRegistro(ListaideEstabLot);
  e.tpInsc = tpInsc, e.nrInsc = nrInsc, e.codLotacao = codLotacao, e.qtdDiasAv = qtdDiasAv;
}

// Leaves ideEstabLot null and both inner lists empty. Matricula and indSimples alone do not tell
// which establishment the remuneration belongs to.
void TS1200::AdicionarRemunPerApur(const std::string& matricula, const std::string& indSimples) {
  TSremunPerApur& e = NovoItemRegistro(ListaremunPerApur);
  e.matricula = matricula, e.indSimples = indSimples;
}

// Same fields as the adder in TSremunPerApur, but the item goes to the record's flat list, where
// only its remunPerApur pointer, null until the caller sets it, can tell whose item it is.
void TS1200::AdicionaritensRemun(const std::string& codRubr, const std::string& ideTabRubr,
                                 const std::string& qtdRubr, const std::string& fatorRubr, const std::string& vrUnit,
                                 const std::string& vrRubr) {
  TSitensRemun& e = NovoItemRegistro(ListaitensRemun);
  e.codRubr = codRubr, e.ideTabRubr = ideTabRubr, e.qtdRubr = qtdRubr, e.fatorRubr = fatorRubr, e.vrUnit = vrUnit,
  e.vrRubr = vrRubr;
}

void TS1200::AdicionardetOper(const std::string& cnpjOper, const std::string& regANS, const std::string& vrPgTit) {
  TSdetOper& e = NovoItemRegistro(ListadetOper);
  e.cnpjOper = cnpjOper, e.regANS = regANS, e.vrPgTit = vrPgTit;
}

// A dependant in this flat list has no field that names its operator; use the adder of TSdetOper
// when that relation must be kept.
void TS1200::AdicionardetPlano(const std::string& tpDep, const std::string& cpfDep, const std::string& nmDep,
                               const std::string& dtNascto, const std::string& vlrPgDep) {
  TSdetPlano& e = NovoItemRegistro(ListadetPlano);
  e.tpDep = tpDep, e.cpfDep = cpfDep, e.nmDep = nmDep, e.dtNascto = dtNascto, e.vlrPgDep = vlrPgDep;
}

// With a single field, the text is assigned straight through the returned reference. The
// exposure's remunPerApur remains null until linked.
void TS1200::AdicionarinfoAgNocivo(const std::string& grauExp) {
  NovoItemRegistro(ListainfoAgNocivo).grauExp = grauExp;
}

void TS1200::AdicionarideADC(const std::string& dtAcConv, const std::string& tpAcConv,
                             const std::string& compAcConv, const std::string& dtEfAcConv, const std::string& dsc,
                             const std::string& remunSuc) {
  TSideADC& e = NovoItemRegistro(ListaideADC);
  e.dtAcConv = dtAcConv, e.tpAcConv = tpAcConv, e.compAcConv = compAcConv, e.dtEfAcConv = dtEfAcConv, e.dsc = dsc,
  e.remunSuc = remunSuc;
}

void TS1200::AdicionaridePeriodo(const std::string& perRef) { NovoItemRegistro(ListaidePeriodo).perRef = perRef; }

void TS1200::AdicionarremunPerAnt(const std::string& matricula, const std::string& indSimples) {
  TSremunPerAnt& e = NovoItemRegistro(ListaremunPerAnt);
  e.matricula = matricula, e.indSimples = indSimples;
}

void TS1200::AdicionarinfoTrabInterm(const std::string& codConv) {
  NovoItemRegistro(ListainfoTrabInterm).codConv = codConv;
}
