/*
 * Reads the S-5001 totalizer into the records of TEvtBasesTrab and writes records back out as INI
 * sections. LerXML follows the nesting of the XML, with the first argument of Grupo giving the
 * depth and each repeated group adding one item to its parent's list. SalvarINI walks the lists
 * from establishment to category to period and keeps that hierarchy in the section names. TS5001
 * owns the event and presents it as a totalizer of kind teS5001.
 */
#include "esocial/pcesS5001.h"

namespace pcesS5001 {

// The reading runs as a lambda handed to Executar together with the root's name. Each group's own
// fields are taken before a deeper Grupo call moves the reader on to another group.
bool TEvtBasesTrab::LerXML() {
  return Executar("evtBasesTrab", [this] {
    if (Grupo(2, "ideEvento")) {
      IdeEvento.nrRecArqBase = Str("nrRecArqBase");
      IdeEvento.IndApuracao = Cod(StrToIndApuracao, "indApuracao");
      IdeEvento.perApur = Str("perApur");
    }
    LerIdeEmpregador(IdeEmpregador);
    if (Grupo(2, "ideTrabalhador")) {
      IdeTrabalhador.cpfTrab = Str("cpfTrab");
      // Occurrences count from 1 and the loop ends at the first one not found, so an absent group
      // adds nothing; the loops below work alike.
      for (int i = 1; Grupo(3, "procJudTrab", i); ++i) {
        TProcJudTrabCollectionItem* proc = IdeTrabalhador.procJudTrab.New();
        proc->nrProcJud = Str("nrProcJud");
        proc->codSusp = Str("codSusp");
      }
      if (Grupo(3, "infoCompl")) {
        TInfoCompl& compl_ = IdeTrabalhador.InfoCompl;
        if (Grupo(4, "sucessaoVinc")) {
          // The accessors of compl_ are called only once a group was found, so an answer without
          // these groups never touches them.
          TSucessaoVinc& s = compl_.sucessaoVinc();
          s.tpInsc = Cod(StrToTpInsc, "tpInsc");
          s.nrInsc = Str("nrInsc");
          s.matricAnt = Str("matricAnt");
          s.dtAdm = Dat("dtAdm");
        }
        for (int i = 1; Grupo(4, "infoInterm", i); ++i) compl_.infoInterm().New()->dia = Int("dia");
        for (int i = 1; Grupo(4, "infoComplCont", i); ++i) {
          TInfoComplContCollectionItem* c = compl_.infoComplCont().New();
          c->codCBO = Str("codCBO");
          c->natAtividade = Cod(StrToNatAtividade, "natAtividade");
          c->qtdDiasTrab = Int("qtdDiasTrab");
        }
      }
    }
    for (int i = 1; Grupo(2, "infoCpCalc", i); ++i) {
      TInfoCpCalcCollectionItem* calc = InfoCpCalc.New();
      // Kept as text here, whereas tpCR of calcTerc below is read as a number; SalvarINI writes
      // each in its own type.
      calc->tpCR = Str("tpCR");
      calc->vrCpSeg = De2("vrCpSeg");
      calc->vrDescSeg = De2("vrDescSeg");
    }
    // Leaves the lambda, not LerXML itself: what was read above stays and InfoCp gets no
    // establishment.
    if (!Grupo(2, "infoCp")) return;
    for (int i = 1; Grupo(3, "ideEstabLot", i); ++i) {
      TIdeEstabLotCollectionItem* estab = InfoCp.IdeEstabLot.New();
      estab->tpInsc = Cod(StrToTpInsc, "tpInsc");
      estab->nrInsc = Str("nrInsc");
      estab->codLotacao = Str("codLotacao");
      for (int j = 1; Grupo(4, "infoCategIncid", j); ++j) {
        TInfoCategIncidCollectionItem* categ = estab->InfoCategIncid.New();
        categ->matricula = Str("matricula");
        categ->codCateg = Int("codCateg");
        categ->indSimples = Cod(StrToIndSimples, "indSimples");
        // The three level 5 loops fill sibling lists of category j; level 4 moves on only when all
        // three have ended.
        for (int k = 1; Grupo(5, "infoBaseCS", k); ++k) {
          TInfoBaseCSCollectionItem* base = categ->InfoBaseCS.New();
          base->ind13 = Int("ind13");
          base->tpValor = Int("tpValor");
          base->valor = De2("valor");
        }
        for (int k = 1; Grupo(5, "calcTerc", k); ++k) {
          TCalcTercCollectionItem* terc = categ->CalcTerc.New();
          terc->tpCR = Int("tpCR");
          terc->vrCsSegTerc = De2("vrCsSegTerc");
          terc->vrDescTerc = De2("vrDescTerc");
        }
        for (int k = 1; Grupo(5, "infoPerRef", k); ++k) {
          TInfoPerRefCollectionItem* per = categ->InfoPerRef.New();
          per->perRef = Str("perRef");
          for (int l = 1; Grupo(6, "detInfoPerRef", l); ++l) {
            TDetInfoPerRefCollectionItem* det = per->detInfoPerRef().New();
            det->ind13 = Int("ind13");
            // The layouts name this value tpVrPerRef; tpValor is taken where that is absent.
            det->tpValor = TemCampo("tpVrPerRef") ? Int("tpVrPerRef") : Int("tpValor");
            det->vrPerRef = De2("vrPerRef");
          }
          for (int l = 1; Grupo(6, "ideADC", l); ++l) {
            TIdeADCCollectionItem* adc = per->ideADC().New();
            adc->dtAcConv = Dat("dtAcConv");
            adc->tpAcConv = Cod(StrToTpAcConv, "tpAcConv");
            adc->dsc = Str("dsc");
            adc->remunSuc = Cod(StrToSimNaoFacultativo, "remunSuc");
          }
        }
      }
    }
  });
}

// Writes the records as they stand and then gives true; enumerations go out as text through their
// ToStr functions. Nothing is caught here, so an exception raised by a write reaches the caller.
bool TEvtBasesTrab::SalvarINI(TMemIniFile& AIni) const {
  AIni.WriteString("evtBasesTrab", "Id", Id());
  AIni.WriteString("ideEvento", "nrRecArqBase", IdeEvento.nrRecArqBase);
  AIni.WriteString("ideEvento", "IndApuracao", IndApuracaoToStr(IdeEvento.IndApuracao));
  AIni.WriteString("ideEvento", "perApur", IdeEvento.perApur);
  AIni.WriteString("ideEmpregador", "tpInsc", TpInscToStr(IdeEmpregador.TpInsc));
  AIni.WriteString("ideEmpregador", "nrInsc", IdeEmpregador.NrInsc);
  AIni.WriteString("ideTrabalhador", "cpfTrab", IdeTrabalhador.cpfTrab);
  for (int n = 0; n < IdeTrabalhador.procJudTrab.Count(); ++n) {
    const std::string s = "procJudTrab" + IndiceSecaoINI(n, 2);
    const TProcJudTrabCollectionItem* p = IdeTrabalhador.procJudTrab[n];
    AIni.WriteString(s, "nrProcJud", p->nrProcJud);
    AIni.WriteString(s, "codSusp", p->codSusp);
  }
  for (int n = 0; n < InfoCpCalc.Count(); ++n) {
    const std::string s = "infoCpCalc" + IndiceSecaoINI(n, 1);
    const TInfoCpCalcCollectionItem* c = InfoCpCalc[n];
    AIni.WriteString(s, "tpCR", c->tpCR);
    AIni.WriteFloat(s, "vrCpSeg", c->vrCpSeg);
    AIni.WriteFloat(s, "vrDescSeg", c->vrDescSeg);
  }
  for (int i = 0; i < InfoCp.IdeEstabLot.Count(); ++i) {
    const TIdeEstabLotCollectionItem* estab = InfoCp.IdeEstabLot[i];
    const std::string ii = IndiceSecaoINI(i, 2);
    AIni.WriteString("ideEstabLot" + ii, "tpInsc", TpInscToStr(estab->tpInsc));
    AIni.WriteString("ideEstabLot" + ii, "nrInsc", estab->nrInsc);
    AIni.WriteString("ideEstabLot" + ii, "codLotacao", estab->codLotacao);
    for (int j = 0; j < estab->InfoCategIncid.Count(); ++j) {
      const TInfoCategIncidCollectionItem* categ = estab->InfoCategIncid[j];
      // A nested section's suffix is its parent's plus its own part. For i = 2 and j = 0, ij is
      // IndiceSecaoINI(2, 2) followed by IndiceSecaoINI(0, 2), so the name also tells the
      // establishment.
      const std::string ij = ii + IndiceSecaoINI(j, 2);
      AIni.WriteString("infoCategIncid" + ij, "matricula", categ->matricula);
      AIni.WriteInteger("infoCategIncid" + ij, "codCateg", categ->codCateg);
      AIni.WriteString("infoCategIncid" + ij, "indSimples", IndSimplesToStr(categ->indSimples));
      for (int k = 0; k < categ->InfoBaseCS.Count(); ++k) {
        const TInfoBaseCSCollectionItem* b = categ->InfoBaseCS[k];
        const std::string s = "infoBaseCS" + ij + IndiceSecaoINI(k, 2);
        AIni.WriteInteger(s, "ind13", b->ind13);
        AIni.WriteInteger(s, "tpValor", b->tpValor);
        AIni.WriteFloat(s, "valor", b->valor);
      }
      for (int k = 0; k < categ->CalcTerc.Count(); ++k) {
        const TCalcTercCollectionItem* t = categ->CalcTerc[k];
        const std::string s = "calcTerc" + ij + IndiceSecaoINI(k, 1);
        AIni.WriteInteger(s, "tpCR", t->tpCR);
        AIni.WriteFloat(s, "vrCsSegTerc", t->vrCsSegTerc);
        AIni.WriteFloat(s, "vrDescTerc", t->vrDescTerc);
      }
      for (int k = 0; k < categ->InfoPerRef.Count(); ++k) {
        TInfoPerRefCollectionItem* per = categ->InfoPerRef[k];
        const std::string ijk = ij + IndiceSecaoINI(k, 1);
        AIni.WriteString("InfoPerRef" + ijk, "perRef", per->perRef);
        // detInfoPerRef() is asked for only when DetInfoPerRefInst() tells that the period has
        // one; otherwise just the perRef line is written.
        if (!per->DetInfoPerRefInst()) continue;
        const TDetInfoPerRefCollection& dets = per->detInfoPerRef();
        for (int l = 0; l < dets.Count(); ++l) {
          const TDetInfoPerRefCollectionItem* d = dets[l];
          const std::string s = "detInfoPerRef" + ijk + IndiceSecaoINI(l, 1);
          AIni.WriteInteger(s, "ind13", d->ind13);
          // Goes out as tpValor whichever of tpVrPerRef and tpValor the XML carried, since LerXML
          // puts both in this field.
          AIni.WriteInteger(s, "tpValor", d->tpValor);
          AIni.WriteFloat(s, "vrPerRef", d->vrPerRef);
        }
      }
    }
  }
  return true;
}

bool TEvtBasesTrab::SalvarINI() const {
  TMemIniFile ini;
  // The INI object lives only for this call and the caller gets just the result; whoever needs the
  // sections passes a TMemIniFile of their own.
  return SalvarINI(ini);
}

// Creates the event at once, so that FEvtBasesTrab holds an object from the start.
TS5001::TS5001() : TTotalizador(teS5001), FEvtBasesTrab(std::make_unique<TEvtBasesTrab>()) {}
TS5001::~TS5001() = default;

// Takes over the event given and destroys the one held before. An empty Value is ignored, which
// keeps FEvtBasesTrab from becoming null.
void TS5001::SetEvtBasesTrab(std::unique_ptr<TEvtBasesTrab> Value) {
  if (Value) FEvtBasesTrab = std::move(Value);
}

}  // namespace pcesS5001
