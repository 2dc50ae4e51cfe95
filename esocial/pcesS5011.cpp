/*
 * Reads the evtCS element of a totalizer text into a tree of plain value objects and writes values
 * of that tree out as INI sections. LerXML settles the layout first, then walks the groups from
 * the outside in and appends one list item for each repeated group it finds. SalvarINI works from
 * the filled members, so LerXML normally comes first; otherwise it writes the defaults. TS5011
 * owns one such reader and lends it out by reference.
 */
#include "esocial/pcesS5011.h"

namespace pcesS5011 {

// The walk depends on a current group: Grupo selects one by level and tag, and the Str, Int, De2,
// De4 and Cod calls after it take their fields from there. The fields of a group are therefore
// read before the next Grupo call moves on to a child or a sibling.
bool TEvtCS::LerXML() {
  // Set before Executar runs, because the lambda picks the layout by this member.
  VersaoDF = VersaoDoTotalizador(Leitor.Arquivo, "evtCS");
  return Executar("evtCS", [this] {
    // An equality test against a single value: whatever else VersaoDoTotalizador returns is read
    // along the 2.x branches below.
    const bool s10 = VersaoDF == veS01_00_00;
    if (Grupo(2, "ideEvento")) {
      IdeEvento.IndApuracao = Cod(StrToIndApuracao, "indApuracao");
      IdeEvento.perApur = Str("perApur");
    }
    LerIdeEmpregador(IdeEmpregador);
    // This return leaves only the lambda; LerXML still hands back what Executar returns. Without
    // infoCS the members of InfoCS stay as they were, while the event and employer identification
    // is already stored.
    if (!Grupo(2, "infoCS")) return;
    InfoCS.nrRecArqBase = Str("nrRecArqBase");
    // The receipt of the source file is shown with the event's identification.
    IdeEvento.nrRecArqBase = InfoCS.nrRecArqBase;
    InfoCS.indExistInfo = Int("indExistInfo");

    if (Grupo(3, "infoCPSeg")) {
      InfoCS.InfoCpSeg.vrDescCP = De2("vrDescCP");
      InfoCS.InfoCpSeg.vrCpSeg = De2("vrCpSeg");
    }
    if (Grupo(3, "infoContrib")) {
      TInfoContrib& contrib = InfoCS.InfoContrib;
      contrib.classTrib = Str("classTrib");
      if (Grupo(4, "infoPJ")) {
        contrib.infoPJ.indCoop = Int("indCoop");
        contrib.infoPJ.indConstr = Int("indConstr");
        contrib.infoPJ.indSubstPatr = Int("indSubstPatr");
        contrib.infoPJ.percRedContrib = De2("percRedContrib");
        // Looked up only once infoPJ has been found, and after the fields of infoPJ itself, since
        // this call goes one level down.
        if (Grupo(5, "infoAtConc")) {
          contrib.infoPJ.infoAtConc.fatorMes = De4("fatorMes");
          contrib.infoPJ.infoAtConc.fator13 = De2("fator13");
        }
      }
    }

    // Occurrences are numbered from 1 and the loop ends at the first number that is not found:
    // with two establishments, i = 1 and i = 2 each add an item and i = 3 stops.
    for (int i = 1; Grupo(3, "ideEstab", i); ++i) {
      TideEstabCollectionItem* estab = InfoCS.ideEstab.New();
      estab->TpInsc = Cod(StrToTpInsc, "tpInsc");
      estab->NrInsc = Str("nrInsc");
      // An establishment without this group stays in the list with an empty cnaePrep and zero
      // factors.
      if (Grupo(4, "infoEstab")) {
        TInfoEstab& info = estab->infoEstab;
        info.cnaePrep = Str("cnaePrep");
        info.AliqRat = Cod(StrToAliqRat, "aliqRat");
        info.fap = De4("fap");
        info.aliqRatAjust = De4("aliqRatAjust");
        if (Grupo(5, "infoComplObra")) info.infoComplObra.indSubstPatrObra = Int("indSubstPatrObra");
      }
      // The numbering restarts at 1 for each establishment, and the items go into that
      // establishment's own list, so lotations of different establishments never mix.
      for (int j = 1; Grupo(4, "ideLotacao", j); ++j) {
        TideLotacaoCollectionItem* lot = estab->ideLotacao.New();
        lot->codLotacao = Str("codLotacao");
        lot->fpas = Int("fpas");
        lot->codTercs = Str("codTercs");
        lot->codTercsSusp = Str("codTercsSusp");
        for (int k = 1; Grupo(5, "infoTercSusp", k); ++k) lot->infoTercSusp.New()->codTerc = Str("codTerc");
        // Kept in a flag because the answer is needed twice, here and for the 2.x CNO further
        // down. That second read takes its field from this same group, so no other Grupo call may
        // come between them.
        const bool temEmprParcial = Grupo(5, "infoEmprParcial");
        if (temEmprParcial) {
          TInfoEmprParcial& parcial = lot->InfoEmprParcial;
          parcial.tpInscContrat = Int("tpInscContrat");
          parcial.nrInscContrat = Str("nrInscContrat");
          parcial.tpInscProp = Int("tpInscProp");
          parcial.nrInscProp = Str("nrInscProp");
          // Just one of the two CNO members is filled per layout: this one in S-1.0, lot->cnoObra
          // in the others. The other stays empty.
          if (s10) parcial.cnoObra = Str("cnoObra");
        }
        // In the 2.x layouts the lotation keeps the work's CNO given inside infoEmprParcial.
        if (!s10 && temEmprParcial) lot->cnoObra = Str("cnoObra");
        if (Grupo(5, "dadosOpPort")) {
          TdadosOpPort& port = lot->dadosOpPort;
          port.cnpjOpPortuario = Str("cnpjOpPortuario");
          port.AliqRat = Cod(StrToAliqRat, "aliqRat");
          port.fap = De4("fap");
          port.aliqRatAjust = De4("aliqRatAjust");
        }
        // The body goes down to level 6 and the next round asks for level 5 again, so the loop
        // relies on that lookup still being made within the current lotation.
        for (int k = 1; Grupo(5, "basesRemun", k); ++k) {
          TbasesremunCollectionItem* rem = lot->basesremun.New();
          rem->indIncid = Int("indIncid");
          rem->codCateg = Int("codCateg");
          // The item was appended before this test, so an entry without basesCp is kept with its
          // indIncid and codCateg and with zero amounts. The continue still passes through ++k, so
          // the loop moves on to the next entry.
          if (!Grupo(6, "basesCp")) continue;
          TbasesCp& cp = rem->basesCp;
          cp.vrBcCp00 = De2("vrBcCp00");
          cp.vrBcCp15 = De2("vrBcCp15");
          cp.vrBcCp20 = De2("vrBcCp20");
          cp.vrBcCp25 = De2("vrBcCp25");
          cp.vrSuspBcCp00 = De2("vrSuspBcCp00");
          cp.vrSuspBcCp15 = De2("vrSuspBcCp15");
          cp.vrSuspBcCp20 = De2("vrSuspBcCp20");
          cp.vrSuspBcCp25 = De2("vrSuspBcCp25");
          // In the other layouts these eight members keep their initial 0, which a reader of the
          // object cannot tell from an amount of zero in the text.
          if (s10) {
            cp.vrBcCp00VA = De2("vrBcCp00VA");
            cp.vrBcCp15VA = De2("vrBcCp15VA");
            cp.vrBcCp20VA = De2("vrBcCp20VA");
            cp.vrBcCp25VA = De2("vrBcCp25VA");
            cp.vrSuspBcCp00VA = De2("vrSuspBcCp00VA");
            cp.vrSuspBcCp15VA = De2("vrSuspBcCp15VA");
            cp.vrSuspBcCp20VA = De2("vrSuspBcCp20VA");
            cp.vrSuspBcCp25VA = De2("vrSuspBcCp25VA");
          }
          cp.vrDescSest = De2("vrDescSest");
          cp.vrCalcSest = De2("vrCalcSest");
          cp.vrDescSenat = De2("vrDescSenat");
          cp.vrCalcSenat = De2("vrCalcSenat");
          cp.vrSalFam = De2("vrSalFam");
          cp.vrSalMat = De2("vrSalMat");
        }
        if (Grupo(5, "basesAvNPort")) {
          TbasesAvNport& av = lot->basesAvNPort;
          // These tags have the same names as those in basesCp; only the group selected just above
          // tells the two sets of amounts apart.
          av.vrBcCp00 = De2("vrBcCp00");
          av.vrBcCp15 = De2("vrBcCp15");
          av.vrBcCp20 = De2("vrBcCp20");
          av.vrBcCp25 = De2("vrBcCp25");
          av.vrBcCp13 = De2("vrBcCp13");
          // The reverse of the VA bases: read in the 2.x layouts and left at 0 in S-1.0.
          if (!s10) av.vrBcFgts = De2("vrBcFgts");
          av.vrDescCP = De2("vrDescCP");  // every layout carries it
        }
        for (int k = 1; Grupo(5, "infoSubstPatrOpPort", k); ++k)
          lot->infoSubstPatrOpPort.New()->cnpjOpPortuario = Str("cnpjOpPortuario");
      }
      // Back at level 4: this list and the two after it belong to the establishment and are
      // siblings of ideLotacao, so they are read after the lotation loop has ended.
      for (int j = 1; Grupo(4, "basesAquis", j); ++j) {
        TbasesAquisCollectionItem* aq = estab->basesAquis.New();
        aq->indAquis = Int("indAquis");
        aq->vlrAquis = De2("vlrAquis");
        aq->vrCPDescPR = De2("vrCPDescPR");
        aq->vrCPNRet = De2("vrCPNRet");
        aq->vrRatNRet = De2("vrRatNRet");
        aq->vrSenarNRet = De2("vrSenarNRet");
        aq->vrCPCalcPR = De2("vrCPCalcPR");
        aq->vrRatDescPR = De2("vrRatDescPR");
        aq->vrRatCalcPR = De2("vrRatCalcPR");
        aq->vrSenarDesc = De2("vrSenarDesc");
        aq->vrSenarCalc = De2("vrSenarCalc");
      }
      for (int j = 1; Grupo(4, "basesComerc", j); ++j) {
        TbasesComercCollectionItem* com = estab->basesComerc.New();
        com->indComerc = Int("indComerc");
        com->vrBcComPr = De2("vrBcComPr");
        com->vrCPSusp = De2("vrCPSusp");
        com->vrRatSusp = De2("vrRatSusp");
        com->vrSenarSusp = De2("vrSenarSusp");
      }
      for (int j = 1; Grupo(4, "infoCREstab", j); ++j) {
        TinfoCREstabCollectionItem* cr = estab->infoCREstab.New();
        cr->tpCR = Str("tpCR");
        cr->vrCR = De2("vrCR");
        // The tag here is vrSuspCR, while the employer-wide list below uses vrCRSusp. The two are
        // not interchangeable.
        cr->vrSuspCR = De2("vrSuspCR");
      }
    }

    // Level 3 again, beside ideEstab: these revenue codes belong to the event as a whole and not
    // to one establishment.
    for (int i = 1; Grupo(3, "infoCRContrib", i); ++i) {
      TInfoCRContribCollectionItem* cr = InfoCS.infoCRContrib.New();
      cr->tpCR = Str("tpCR");
      cr->vrCR = De2("vrCR");
      cr->vrCRSusp = De2("vrCRSusp");
    }
  });
}

// Single groups are written without asking whether the text had them, so an absent one appears
// with zeros and empty strings. Repeated groups get one section per list item, and an empty list
// writes none.
bool TEvtCS::SalvarINI(TMemIniFile& AIni) const {
  AIni.WriteString("evtCS", "Id", Id());
  AIni.WriteString("ideEvento", "IndApuracao", IndApuracaoToStr(IdeEvento.IndApuracao));
  AIni.WriteString("ideEvento", "perApur", IdeEvento.perApur);
  AIni.WriteString("ideEmpregador", "tpInsc", TpInscToStr(IdeEmpregador.TpInsc));
  AIni.WriteString("ideEmpregador", "nrInsc", IdeEmpregador.NrInsc);
  AIni.WriteString("infoCS", "nrRecArqBase", InfoCS.nrRecArqBase);
  AIni.WriteInteger("infoCS", "indExistInfo", InfoCS.indExistInfo);
  AIni.WriteFloat("infoCPSeg", "vrDescCP", InfoCS.InfoCpSeg.vrDescCP);
  AIni.WriteFloat("infoCPSeg", "vrCpSeg", InfoCS.InfoCpSeg.vrCpSeg);
  AIni.WriteString("infoContrib", "classTrib", InfoCS.InfoContrib.classTrib);
  const TInfoPJ& pj = InfoCS.InfoContrib.infoPJ;
  AIni.WriteInteger("infoPJ", "indCoop", pj.indCoop);
  AIni.WriteInteger("infoPJ", "indConstr", pj.indConstr);
  AIni.WriteInteger("infoPJ", "indSubstPatr", pj.indSubstPatr);
  AIni.WriteFloat("infoPJ", "percRedContrib", pj.percRedContrib);
  AIni.WriteFloat("infoAtConc", "fatorMes", pj.infoAtConc.fatorMes);
  AIni.WriteFloat("infoAtConc", "fator13", pj.infoAtConc.fator13);

  // List positions count from 0 here, unlike the occurrence numbers in LerXML, and IndiceSecaoINI
  // receives the position as it is.
  for (int i = 0; i < InfoCS.ideEstab.Count(); ++i) {
    const TideEstabCollectionItem* estab = InfoCS.ideEstab[i];
    // This four-digit suffix is shared by the sections of one establishment and starts the suffix
    // of everything nested in it, which is how a section can be traced to its parent.
    const std::string si = IndiceSecaoINI(i, 4);
    AIni.WriteString("ideEstab" + si, "tpInsc", TpInscToStr(estab->TpInsc));
    AIni.WriteString("ideEstab" + si, "nrInsc", estab->NrInsc);
    const TInfoEstab& info = estab->infoEstab;
    AIni.WriteString("infoEstab" + si, "cnaePrep", info.cnaePrep);
    AIni.WriteString("infoEstab" + si, "aliqRat", AliqRatToStr(info.AliqRat));
    AIni.WriteFloat("infoEstab" + si, "fap", info.fap);
    AIni.WriteFloat("infoEstab" + si, "aliqRatAjust", info.aliqRatAjust);
    AIni.WriteInteger("infoComplObra" + si, "indSubstPatrObra", info.infoComplObra.indSubstPatrObra);

    for (int j = 0; j < estab->ideLotacao.Count(); ++j) {
      const TideLotacaoCollectionItem* lot = estab->ideLotacao[j];
      // Four digits for the establishment plus two for the lotation make six. Without the first
      // part, the first lotations of two establishments would write to the same section.
      const std::string sj = si + IndiceSecaoINI(j, 2);
      AIni.WriteString("ideLotacao" + sj, "codLotacao", lot->codLotacao);
      AIni.WriteInteger("ideLotacao" + sj, "fpas", lot->fpas);
      AIni.WriteString("ideLotacao" + sj, "codTercs", lot->codTercs);
      AIni.WriteString("ideLotacao" + sj, "codTercsSusp", lot->codTercsSusp);
      AIni.WriteString("ideLotacao" + sj, "cnoObra", lot->cnoObra);
      // Each code needs a section of its own because the key is codTerc every time; in a shared
      // section the items could not be told apart.
      for (int k = 0; k < lot->infoTercSusp.Count(); ++k)
        AIni.WriteString("infoTercSusp" + sj + IndiceSecaoINI(k, 2), "codTerc", lot->infoTercSusp[k]->codTerc);
      const TInfoEmprParcial& parcial = lot->InfoEmprParcial;
      AIni.WriteInteger("infoEmprParcial" + sj, "tpInscContrat", parcial.tpInscContrat);
      AIni.WriteString("infoEmprParcial" + sj, "nrInscContrat", parcial.nrInscContrat);
      AIni.WriteInteger("infoEmprParcial" + sj, "tpInscProp", parcial.tpInscProp);
      AIni.WriteString("infoEmprParcial" + sj, "nrInscProp", parcial.nrInscProp);
      const TdadosOpPort& port = lot->dadosOpPort;
      AIni.WriteString("dadosOpPort" + sj, "cnpjOpPortuario", port.cnpjOpPortuario);
      AIni.WriteString("dadosOpPort" + sj, "aliqRat", AliqRatToStr(port.AliqRat));
      AIni.WriteFloat("dadosOpPort" + sj, "fap", port.fap);
      AIni.WriteFloat("dadosOpPort" + sj, "aliqRatAjust", port.aliqRatAjust);
      for (int k = 0; k < lot->basesremun.Count(); ++k) {
        const TbasesremunCollectionItem* rem = lot->basesremun[k];
        // Used for both basesRemun and basesCp, so the two sections of one entry carry the same
        // eight digits: 4 + 2 + 2.
        const std::string sk = sj + IndiceSecaoINI(k, 2);
        AIni.WriteInteger("basesRemun" + sk, "indincid", rem->indIncid);
        AIni.WriteInteger("basesRemun" + sk, "codCateg", rem->codCateg);
        const TbasesCp& cp = rem->basesCp;
        const std::string s = "basesCp" + sk;
        AIni.WriteFloat(s, "vrBcCp00", cp.vrBcCp00);
        AIni.WriteFloat(s, "vrBcCp15", cp.vrBcCp15);
        AIni.WriteFloat(s, "vrBcCp20", cp.vrBcCp20);
        AIni.WriteFloat(s, "vrBcCp25", cp.vrBcCp25);
        AIni.WriteFloat(s, "vrSuspBcCp00", cp.vrSuspBcCp00);
        AIni.WriteFloat(s, "vrSuspBcCp15", cp.vrSuspBcCp15);
        AIni.WriteFloat(s, "vrSuspBcCp20", cp.vrSuspBcCp20);
        AIni.WriteFloat(s, "vrSuspBcCp25", cp.vrSuspBcCp25);
        AIni.WriteFloat(s, "vrDescSest", cp.vrDescSest);
        AIni.WriteFloat(s, "vrCalcSest", cp.vrCalcSest);
        AIni.WriteFloat(s, "vrDescSenat", cp.vrDescSenat);
        AIni.WriteFloat(s, "vrCalcSenat", cp.vrCalcSenat);
        AIni.WriteFloat(s, "vrSalFam", cp.vrSalFam);
        AIni.WriteFloat(s, "vrSalMat", cp.vrSalMat);
      }
      const TbasesAvNport& av = lot->basesAvNPort;
      // A lotation has a single basesAvNPort, so the lotation suffix is enough and no further
      // index is added.
      const std::string sav = "basesAvNPort" + sj;
      AIni.WriteFloat(sav, "vrBcCp00", av.vrBcCp00);
      AIni.WriteFloat(sav, "vrBcCp15", av.vrBcCp15);
      AIni.WriteFloat(sav, "vrBcCp20", av.vrBcCp20);
      AIni.WriteFloat(sav, "vrBcCp25", av.vrBcCp25);
      AIni.WriteFloat(sav, "vrBcCp13", av.vrBcCp13);
      AIni.WriteFloat(sav, "vrBcFgts", av.vrBcFgts);
      AIni.WriteFloat(sav, "vrDescCP", av.vrDescCP);
      // The item index has width 3 here instead of 2, giving nine digits in all: 4 + 2 + 3.
      for (int k = 0; k < lot->infoSubstPatrOpPort.Count(); ++k)
        AIni.WriteString("infoSubstPatrOpPort" + sj + IndiceSecaoINI(k, 3), "cnpjOpPortuario",
                         lot->infoSubstPatrOpPort[k]->cnpjOpPortuario);
    }
    for (int j = 0; j < estab->basesAquis.Count(); ++j) {
      const TbasesAquisCollectionItem* aq = estab->basesAquis[j];
      // Built on si and not on sj, since the list hangs from the establishment; with an index of
      // width 1 the suffix has five digits.
      const std::string s = "basesAquis" + si + IndiceSecaoINI(j, 1);
      AIni.WriteInteger(s, "indAquis", aq->indAquis);
      AIni.WriteFloat(s, "vlrAquis", aq->vlrAquis);
      AIni.WriteFloat(s, "vrCPDescPR", aq->vrCPDescPR);
      AIni.WriteFloat(s, "vrCPNRet", aq->vrCPNRet);
      AIni.WriteFloat(s, "vrRatNRet", aq->vrRatNRet);
      AIni.WriteFloat(s, "vrSenarNRet", aq->vrSenarNRet);
      AIni.WriteFloat(s, "vrCPCalcPR", aq->vrCPCalcPR);
      AIni.WriteFloat(s, "vrRatDescPR", aq->vrRatDescPR);
      AIni.WriteFloat(s, "vrRatCalcPR", aq->vrRatCalcPR);
      AIni.WriteFloat(s, "vrSenarDesc", aq->vrSenarDesc);
      AIni.WriteFloat(s, "vrSenarCalc", aq->vrSenarCalc);
    }
    for (int j = 0; j < estab->basesComerc.Count(); ++j) {
      const TbasesComercCollectionItem* com = estab->basesComerc[j];
      const std::string s = "basesComerc" + si + IndiceSecaoINI(j, 1);
      AIni.WriteInteger(s, "indComerc", com->indComerc);
      AIni.WriteFloat(s, "vrBcComPR", com->vrBcComPr);
      AIni.WriteFloat(s, "vrCPSusp", com->vrCPSusp);
      AIni.WriteFloat(s, "vrRatSusp", com->vrRatSusp);
      AIni.WriteFloat(s, "vrSenarSusp", com->vrSenarSusp);
    }
    for (int j = 0; j < estab->infoCREstab.Count(); ++j) {
      const TinfoCREstabCollectionItem* cr = estab->infoCREstab[j];
      const std::string s = "infoCREstab" + si + IndiceSecaoINI(j, 2);
      AIni.WriteString(s, "tpCR", cr->tpCR);
      AIni.WriteFloat(s, "vrCR", cr->vrCR);
      AIni.WriteFloat(s, "vrSuspCR", cr->vrSuspCR);
    }
  }
  for (int n = 0; n < InfoCS.infoCRContrib.Count(); ++n) {
    const TInfoCRContribCollectionItem* cr = InfoCS.infoCRContrib[n];
    // No establishment suffix: the list belongs to the event, so its own two-digit index
    // identifies the section.
    const std::string s = "infoCRContrib" + IndiceSecaoINI(n, 2);
    AIni.WriteString(s, "tpCR", cr->tpCR);
    AIni.WriteFloat(s, "vrCR", cr->vrCR);
    AIni.WriteFloat(s, "vrCRSusp", cr->vrCRSusp);
  }
  return true;
}

// The INI is local and ends with the call, so a caller who wants the sections has to pass its own
// TMemIniFile to the other overload.
bool TEvtCS::SalvarINI() const {
  TMemIniFile ini;
  return SalvarINI(ini);
}

// The reader is created together with the holder, so EvtCS() and Evento() can dereference FEvtCS
// without a null test from the start.
TS5011::TS5011() : TTotalizador(teS5011), FEvtCS(std::make_unique<TEvtCS>()) {}
TS5011::~TS5011() = default;

// Ignoring null keeps FEvtCS set at all times. A real replacement destroys the previous reader, so
// references obtained earlier from EvtCS() or Evento() must not be used afterwards.
void TS5011::SetEvtCS(std::unique_ptr<TEvtCS> Value) {
  if (Value) FEvtCS = std::move(Value);
}

}  // namespace pcesS5011
