/*
 * Reads the evtBasesFGTS event into the tree below infoFGTS. LerXML detects the layout, reads the
 * parts common to both, selects infoFGTS and hands over to Ler2x or LerS10. These walk nested
 * groups whose level grows by one per nesting step, and they share LerBasesAnteriores, which takes
 * its starting level as a parameter because the same elements sit deeper in S-1.0. Lists are
 * created only when an occurrence is found, so the Inst methods tell which groups were present.
 */
#include "esocial/pcesS5003.h"

namespace pcesS5003 {

// A template because each caller passes its own lambda type. Its definition can stay in this
// source file since both callers are here.
template <class FLista>
void TEvtBasesFGTS::LerRubricasSuspensas(int nivel, FLista lista) {
  // lista() is called only once an occurrence is found; calling it before the loop would create an
  // empty list and make detRubrSuspInst() true.
  for (int i = 1; Grupo(nivel, "detRubrSusp", i); ++i) {
    TdetRubrSuspCollectionItem* rubr = lista().New();
    rubr->codRubr = Str("codRubr");
    rubr->ideTabRubr = Str("ideTabRubr");
    rubr->vrRubr = De2("vrRubr");
    for (int j = 1; Grupo(nivel + 1, "ideProcessoFGTS", j); ++j)
      rubr->ideProcessoFGTS().New()->nrProc = Str("nrProc");
  }
}

// infoBasePerAntE at the level, with basePerAntE one level deeper (and, in S-1.0, the suspended
// items under each base).
void TEvtBasesFGTS::LerBasesAnteriores(int nivel, TInfoBaseFGTS& bases, bool s10) {
  for (int i = 1; Grupo(nivel, "infoBasePerAntE", i); ++i) {
    TinfoBasePerAntECollectionItem* ant = bases.infoBasePerAntE().New();
    ant->perRef = Str("perRef");
    for (int j = 1; Grupo(nivel + 1, "basePerAntE", j); ++j) {
      TBasePerAntECollectionItem* base = ant->basePerAntE().New();
      base->tpValorE = Int("tpValorE");
      if (s10) base->indIncidE = Int("indIncidE");
      base->remFGTSE = De2("remFGTSE");
      // A 2.x base ends here, with indIncidE and dpsFGTSE left at 0 and no suspended items.
      if (!s10) continue;
      base->dpsFGTSE = De2("dpsFGTSE");
      // Two levels below nivel: for S-1.0, infoBasePerAntE is at 7, basePerAntE at 8, detRubrSusp
      // at 9 and its ideProcessoFGTS at 10. The explicit reference return type matters, because a
      // deduced one would return the list by value and not the list owned by the base.
      LerRubricasSuspensas(nivel + 2, [base]() -> TdetRubrSuspCollection& { return base->detRubrSusp(); });
    }
  }
}

void TEvtBasesFGTS::Ler2x() {
  for (int i = 1; Grupo(3, "ideEstabLot", i); ++i) {
    TIdeEstabLot2CollectionItem* estab = infoFGTS.IdeEstabLot().New();
    estab->tpInsc = Cod(StrToTpInsc, "tpInsc");
    estab->nrInsc = Str("nrInsc");
    estab->codLotacao = Str("codLotacao");
    for (int j = 1; Grupo(4, "infoTrabFGTS", j); ++j) {
      TInfoTrabFGTSCollectionItem* trab = estab->InfoTrabFGTS().New();
      trab->matricula = Str("matricula");
      trab->codCateg = Int("codCateg");
      trab->dtAdm = Dat("dtAdm");
      trab->dtDeslig = Dat("dtDeslig");
      trab->dtInicio = Dat("dtInicio");
      trab->mtvDeslig = Str("mtvDeslig");
      trab->dtTerm = Dat("dtTerm");
      trab->mtvDesligTSV = Str("mtvDesligTSV");
      for (int k = 1; Grupo(5, "basePerApur", k); ++k) {
        TBasePerApurCollectionItem* base = trab->InfoBaseFGTS.basePerApur().New();
        base->tpValor = Int("tpValor");
        base->remFGTS = De2("remFGTS");
      }
      LerBasesAnteriores(5, trab->InfoBaseFGTS, false);
    }
  }
  // Each occurrence of infoDpsFGTS adds its workers to the one list.
  for (int i = 1; Grupo(3, "infoDpsFGTS", i); ++i) {
    // The accessor returns the same object on each pass: two infoDpsFGTS with 2 and 1 infoTrabDps
    // give one list of 3.
    TInfoDpsFGTS& dps = infoFGTS.infoDpsFGTS();
    for (int j = 1; Grupo(4, "infoTrabDps", j); ++j) {
      TInfoTrabDpsCollectionItem* trab = dps.infoTrabDps().New();
      trab->matricula = Str("matricula");
      trab->codCateg = Int("codCateg");
      for (int k = 1; Grupo(5, "dpsPerApur", k); ++k) {
        TDpsPerApurCollectionItem* d = trab->dpsPerApur().New();
        d->tpDps = Int("tpDps");
        d->dpsFGTS = De2("dpsFGTS");
      }
    }
  }
}

void TEvtBasesFGTS::LerS10() {
  for (int i = 1; Grupo(3, "ideEstab", i); ++i) {
    TIdeEstabCollectionItem* estab = infoFGTS.IdeEstab().New();
    estab->tpInsc = Cod(StrToTpInsc, "tpInsc");
    estab->nrInsc = Str("nrInsc");
    for (int j = 1; Grupo(4, "ideLotacao", j); ++j) {
      TideLotacaoCOllectionItem* lot = estab->ideLotacao().New();
      lot->codLotacao = Str("codLotacao");
      lot->tpLotacao = Str("tpLotacao");
      // The lotation carries its own tpInsc and nrInsc, kept apart from those of the establishment
      // above it.
      lot->tpInsc = Cod(StrToTpInsc, "tpInsc");
      lot->nrInsc = Str("nrInsc");
      for (int k = 1; Grupo(5, "infoTrabFGTS", k); ++k) {
        TInfoTrabFGTSCollectionItem* trab = lot->infoTrabFGTS().New();
        trab->matricula = Str("matricula");
        trab->codCateg = Int("codCateg");
        trab->categOrig = Int("categOrig");
        trab->tpRegTrab = Cod(StrToTpRegTrab, "tpRegTrab");
        trab->remunSuc = Cod(StrToSimNaoFacultativo, "remunSuc");
        trab->dtDeslig = Dat("dtDeslig");
        trab->mtvDeslig = Str("mtvDeslig");
        trab->dtTerm = Dat("dtTerm");
        trab->mtvDesligTSV = Str("mtvDesligTSV");
        if (Grupo(6, "sucessaoVinc")) {
          trab->sucessaoVinc.tpInsc = Cod(StrToTpInsc, "tpInsc");
          trab->sucessaoVinc.nrInsc = Str("nrInsc");
          trab->sucessaoVinc.matricAnt = Str("matricAnt");
          trab->sucessaoVinc.dtAdm = Dat("dtAdm");
        }
        // The contract was already added by New(), so without infoBaseFGTS it stays in the list
        // with no bases; only the rest of this pass is skipped, including procCS.
        if (!Grupo(6, "infoBaseFGTS")) continue;
        TInfoBaseFGTS& bases = trab->InfoBaseFGTS;
        for (int l = 1; Grupo(7, "basePerApur", l); ++l) {
          TBasePerApurCollectionItem* base = bases.basePerApur().New();
          base->tpValor = Int("tpValor");
          base->indIncid = Int("indIncid");
          base->remFGTS = De2("remFGTS");
          base->dpsFGTS = De2("dpsFGTS");
          LerRubricasSuspensas(8, [base]() -> TdetRubrSuspCollection& { return base->detRubrSusp(); });
        }
        LerBasesAnteriores(7, bases, true);
        // The lawsuit is taken for a contract whose bases are present.
        if (Grupo(6, "procCS")) trab->ProcCS.nrProcJud = Str("nrProcJud");
      }
    }
  }
}

bool TEvtBasesFGTS::LerXML() {
  // Must come before Executar, since the lambda picks the layout from VersaoDF.
  VersaoDF = VersaoDoTotalizador(Leitor.Arquivo, "evtBasesFGTS");
  return Executar("evtBasesFGTS", [this] {
    const bool dois = LayoutDoisX(VersaoDF);
    if (Grupo(2, "ideEvento")) {
      IdeEvento.nrRecArqBase = Str("nrRecArqBase");
      IdeEvento.IndApuracao = Cod(StrToIndApuracao, "indApuracao");
      IdeEvento.perApur = Str("perApur");
    }
    LerIdeEmpregador(IdeEmpregador);
    if (Grupo(2, "ideTrabalhador")) {
      IdeTrabalhador.cpfTrab = Str("cpfTrab");
      if (dois) IdeTrabalhador.nisTrab = Str("nisTrab");
    }
    // Without infoFGTS only the event, employer and worker data are filled, and neither layout
    // method runs.
    if (!Grupo(2, "infoFGTS")) return;
    infoFGTS.dtVenc = Dat("dtVenc");
    if (dois)
      Ler2x();
    else
      LerS10();
  });
}

TS5003::TS5003() : TTotalizador(teS5003), FEvtBasesFGTS(std::make_unique<TEvtBasesFGTS>()) {}
TS5003::~TS5003() = default;

void TS5003::SetEvtBasesFGTS(std::unique_ptr<TEvtBasesFGTS> Value) {
  // A null argument leaves the current reader in place, so the accessors can dereference without a
  // test. Otherwise the old reader is destroyed here, together with the whole tree that callers
  // may still hold references into.
  if (Value) FEvtBasesFGTS = std::move(Value);
}

}  // namespace pcesS5003
