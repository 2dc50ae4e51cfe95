/*
 * Reads the evtIrrfBenef event into the reader's typed fields and renders the 2.x part of them
 * into an INI. LerXML first takes the layout from the text and then, inside Executar, walks the
 * groups by level. Each value is read right after the Grupo call that selects its element, before
 * any deeper Grupo call. S-1.0 fills the payments under IdeTrabalhador, while the other layouts
 * fill InfoDep and InfoIrrf. SalvarINI only reads the filled fields, so it belongs after LerXML,
 * and TS5002 keeps one reader alive for its callers.
 */
#include "esocial/pcesS5002.h"

namespace pcesS5002 {

bool TEvtIrrfBenef::LerXML() {
  VersaoDF = VersaoDoTotalizador(Leitor.Arquivo, "evtIrrfBenef");
  // Only an exact match with veS01_00_00 takes the S-1.0 path; whatever else the detection returns
  // is read as 2.x.
  const bool s10 = VersaoDF == veS01_00_00;
  return Executar("evtIrrfBenef", [this, s10] {
    if (Grupo(2, "ideEvento")) {
      IdeEvento.nrRecArqBase = Str("nrRecArqBase");
      if (!s10) IdeEvento.IndApuracao = Cod(StrToIndApuracao, "IndApuracao");
      IdeEvento.perApur = Str("perApur");
    }
    LerIdeEmpregador(IdeEmpregador);
    if (Grupo(2, "ideTrabalhador")) {
      // Just one of the two fields is filled per layout, so a caller has to look at VersaoDF to
      // know whether cpfBenef or cpfTrab holds the number.
      if (s10)
        IdeTrabalhador.cpfBenef = Str("cpfBenef");
      else
        IdeTrabalhador.cpfTrab = Str("cpfTrab");
    }

    if (s10) {
      // The payments stand under the beneficiary; they are looked for anywhere in the event.
      for (int i = 1; Grupo(2, "dmDev", i); ++i) {
        TdmDevCollectionItem* dm = IdeTrabalhador.dmDev().New();
        dm->perRef = Str("perRef");
        dm->ideDmDev = Str("ideDmDev");
        dm->tpPgto = Int("tpPgto");
        dm->dtPgto = Dat("dtPgto");
        dm->codCateg = Int("codCateg");
        // infoIR() is called only inside the loop, so a payment without infoIR leaves infoIRInst()
        // false.
        for (int j = 1; Grupo(3, "infoIR", j); ++j) {
          TinfoirCollectionItem* ir = dm->infoIR().New();
          ir->tpInfoIR = Int("tpInfoIR");
          ir->valor = De2("valor");
        }
      }
      // This leaves the lambda, not LerXML, whose result still comes from Executar. InfoDep and
      // InfoIrrf are not touched for S-1.0.
      return;
    }

    if (Grupo(2, "infoDep")) InfoDep.vrDedDep = De2("vrDedDep");
    for (int i = 1; Grupo(2, "infoIrrf", i); ++i) {
      TInfoIrrfCollectionItem* info = InfoIrrf.New();
      info->CodCateg = Int("codCateg");
      info->indResBr = Str("indResBr");
      for (int j = 1; Grupo(3, "basesIrrf", j); ++j) {
        TbasesIrrfCollectionItem* b = info->basesIrrf.New();
        b->tpValor = Int("tpValor");
        b->valor = De2("valor");
      }
      for (int j = 1; Grupo(3, "irrf", j); ++j) {
        TirrfCollectionItem* r = info->irrf.New();
        r->tpCR = Str("tpCR");
        r->vrIrrfDesc = De2("vrIrrfDesc");
      }
      // idePgtoExt is a plain member with no presence flag; when the group is absent, its country
      // and address keep their initial values.
      if (Grupo(3, "idePgtoExt")) {
        if (Grupo(4, "idePais")) {
          TIdePais& pais = info->idePgtoExt.idePais;
          pais.codPais = Str("codPais");
          pais.indNIF = Cod(StrToIndNIF, "indNIF");
          pais.nifBenef = Str("nifBenef");
        }
        if (Grupo(4, "endExt")) {
          TEndExt& end = info->idePgtoExt.endExt;
          end.dscLograd = Str("dscLograd");
          end.nrLograd = Str("nrLograd");
          end.complem = Str("complem");
          end.bairro = Str("bairro");
          end.nmCid = Str("nmCid");
          end.codPostal = Str("codPostal");
        }
      }
    }
  });
}

bool TEvtIrrfBenef::SalvarINI(TMemIniFile& AIni) const {
  AIni.WriteString("evtIrrfBenef", "Id", Id());
  AIni.WriteString("ideEvento", "nrRecArqBase", IdeEvento.nrRecArqBase);
  AIni.WriteString("ideEvento", "perApur", IdeEvento.perApur);
  AIni.WriteString("ideEmpregador", "tpInsc", TpInscToStr(IdeEmpregador.TpInsc));
  AIni.WriteString("ideEmpregador", "nrInsc", IdeEmpregador.NrInsc);
  AIni.WriteString("ideTrabalhador", "cpfTrab", IdeTrabalhador.cpfTrab);
  AIni.WriteFloat("infoDep", "vrDedDep", InfoDep.vrDedDep);
  for (int i = 0; i < InfoIrrf.Count(); ++i) {
    const TInfoIrrfCollectionItem* info = InfoIrrf[i];
    // The index of the infoIrrf entry leads the names of its child sections, so the first
    // basesIrrf of two different entries lands in two sections instead of overwriting one.
    const std::string si = IndiceSecaoINI(i, 1);
    AIni.WriteInteger("infoIrrf" + si, "codCateg", info->CodCateg);
    AIni.WriteString("infoIrrf" + si, "indResBr", info->indResBr);
    for (int j = 0; j < info->basesIrrf.Count(); ++j) {
      const std::string s = "basesIrrf" + si + IndiceSecaoINI(j, 2);
      AIni.WriteInteger(s, "tpValor", info->basesIrrf[j]->tpValor);
      AIni.WriteFloat(s, "valor", info->basesIrrf[j]->valor);
    }
    for (int j = 0; j < info->irrf.Count(); ++j) {
      const std::string s = "irrf" + si + IndiceSecaoINI(j, 2);
      AIni.WriteString(s, "tpCR", info->irrf[j]->tpCR);
      AIni.WriteFloat(s, "vrIrrfDesc", info->irrf[j]->vrIrrfDesc);
    }
    // Written for each entry, whether or not the event carried idePgtoExt.
    const TIdePais& pais = info->idePgtoExt.idePais;
    AIni.WriteString("idePais" + si, "codPais", pais.codPais);
    AIni.WriteString("idePais" + si, "indNIF", IndNIFToStr(pais.indNIF));
    AIni.WriteString("idePais" + si, "nifBenef", pais.nifBenef);
    const TEndExt& end = info->idePgtoExt.endExt;
    AIni.WriteString("endExt" + si, "dscLograd", end.dscLograd);
    AIni.WriteString("endExt" + si, "nrLograd", end.nrLograd);
    AIni.WriteString("endExt" + si, "complem", end.complem);
    AIni.WriteString("endExt" + si, "bairro", end.bairro);
    AIni.WriteString("endExt" + si, "nmCid", end.nmCid);
    AIni.WriteString("endExt" + si, "codPostal", end.codPostal);
  }
  return true;
}

bool TEvtIrrfBenef::SalvarINI() const {
  TMemIniFile ini;
  return SalvarINI(ini);
}

TS5002::TS5002() : TTotalizador(teS5002), FEvtIrrfBenef(std::make_unique<TEvtIrrfBenef>()) {}
TS5002::~TS5002() = default;

void TS5002::SetEvtirrfBenef(std::unique_ptr<TEvtIrrfBenef> Value) {
  // Ignoring null keeps FEvtIrrfBenef non-null, which the accessors rely on when they dereference
  // it. The move destroys the previous reader, so references taken from EvtirrfBenef() or Evento()
  // before the call dangle.
  if (Value) FEvtIrrfBenef = std::move(Value);
}

}  // namespace pcesS5002
