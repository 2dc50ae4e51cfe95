/*
 * Appends statements, establishments, rubric lines and exposures to the termination record's four
 * flat lists. Each method builds one child, copies its texts and moves it into its list. The
 * parent links stay null, so a caller whose record has several parents must set them afterwards.
 */
#include "payroll/records/US2299.h"

void TS2299::AdicionarDmDev(const std::string& ideDmDev) {
  auto d = std::make_unique<US2299::TSdmDev>();
  d->ideDmDev = ideDmDev;
  // After the move d is null; the new child is reached through ListadmDev.back().
  ListadmDev.push_back(std::move(d));
}

void TS2299::AdicionarideEstabLot(const std::string& tpInsc, const std::string& nrInsc, const std::string& codLotacao) {
  auto e = std::make_unique<US2299::TSideEstabLot>();
  e->tpInsc = tpInsc;
  e->nrInsc = nrInsc;
  e->codLotacao = codLotacao;
  ListaideEstabLot.push_back(std::move(e));
}

void TS2299::AdicionardetVerbas(const std::string& codRubr, const std::string& ideTabRubr, const std::string& qtdRubr,
                                const std::string& fatorRubr, const std::string& vrUnit, const std::string& vrRubr) {
  // Written without US2299:: because TSdetVerbas is declared outside that namespace.
  auto v = std::make_unique<TSdetVerbas>();
  v->codRubr = codRubr;
  v->ideTabRubr = ideTabRubr;
  v->qtdRubr = qtdRubr;
  v->fatorRubr = fatorRubr;
  v->vrUnit = vrUnit;
  v->vrRubr = vrRubr;
  ListadetVerbas.push_back(std::move(v));
}

void TS2299::AdicionarinfoAgNocivo(const std::string& grauExp) {
  auto a = std::make_unique<US2299::TSinfoAgNocivo>();
  a->grauExp = grauExp;
  ListainfoAgNocivo.push_back(std::move(a));
}
