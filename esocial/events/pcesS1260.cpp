/*
 * Writes the sale-of-production event to XML and fills the same object from an INI text. In both
 * directions a shared routine is given a lambda that handles just this event's groups. The data is
 * a tree: one establishment, its kinds of sale, and under a kind of sale its buyers and its court
 * processes. The writer walks that tree as it stands, while the INI numbers the processes under a
 * buyer, so the reader moves them up one level.
 */
#include "esocial/events/pcesS1260.h"

#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"

namespace {

constexpr const char* kEventoS1260 = "evtComProd";
// These limits do not cut a list short: the writer emits all the items first and then passes the
// count and the limit to AlertarExcessoOcorrencias.
constexpr int kMaximoTpComerc = 5;
constexpr int kMaximoIdeAdquir = 9999;
constexpr int kMaximoInfoProcJud = 10;

}  // namespace

TEvtComProd::TEvtComProd(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtComProd::~TEvtComProd() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtComProd::GerarXML() {
  return GerarXMLEvento(kEventoS1260, IdeEmpregador.NrInsc, [&] {
    // The monthly identification of S-1.0 has no indApuracao.
    GerarIdeEvento3(IdeEvento, true, VersaoDF != veS01_00_00);
    GerarIdeEmpregador(IdeEmpregador);

    const TIdeEstabel& estab = InfoComProd.IdeEstabel;
    Gerador.wGrupo("infoComProd");
    Gerador.wGrupo("ideEstabel");
    Gerador.wCampo(tcStr, "", "nrInscEstabRural", 1, 15, 1, estab.nrInscEstabRural);
    for (const TTpComercItem* tp : estab.TpComerc) GerarTpComerc(*tp);
    AlertarExcessoOcorrencias("tpComerc", "Lista de Comercialização", estab.TpComerc.Count(), kMaximoTpComerc);
    Gerador.wGrupo("/ideEstabel");
    Gerador.wGrupo("/infoComProd");
  });
}

void TEvtComProd::GerarTpComerc(const TTpComercItem& tp) {
  Gerador.wGrupo("tpComerc");
  Gerador.wCampo(tcStr, "", "indComerc", 1, 1, 1, IndComercToStr(tp.indComerc));
  Gerador.wCampo(tcDe2, "", "vrTotCom", 1, 14, 1, tp.vrTotCom);

  // The pointer is not const because nfs() is a non-const accessor. nfsInst() is asked first, so a
  // buyer without an invoice list never reaches nfs() or GerarNfs.
  for (TIdeAdquirItem* a : tp.IdeAdquir) {
    Gerador.wGrupo("ideAdquir");
    Gerador.wCampo(tcStr, "", "tpInsc", 1, 1, 1, TpInscToStr(a->tpInsc));
    Gerador.wCampo(tcStr, "", "nrInsc", 1, 15, 1, a->nrInsc);
    Gerador.wCampo(tcDe2, "", "vrComerc", 1, 14, 1, a->vrComerc);
    if (a->nfsInst()) GerarNfs(a->nfs(), true);
    Gerador.wGrupo("/ideAdquir");
  }
  AlertarExcessoOcorrencias("ideAdquir", "Lista de Adquirentes de Produção", tp.IdeAdquir.Count(), kMaximoIdeAdquir);

  for (const TInfoProcJudItem* p : tp.InfoProcJud) {
    Gerador.wGrupo("infoProcJud");
    Gerador.wCampo(tcStr, "", "tpProc", 1, 1, 1, TpProcToStr(p->tpProc));
    Gerador.wCampo(tcStr, "", "nrProc", 1, 20, 1, p->nrProcJud);
    Gerador.wCampo(tcInt, "", "codSusp", 1, 14, 1, p->codSusp);
    // The suspended amounts pass 0 where the fields above pass 1, matching the reader, which takes
    // them with Decimal instead of DecimalObrigatorio.
    Gerador.wCampo(tcDe2, "", "vrCPSusp", 1, 14, 0, p->vrCPSusp);
    Gerador.wCampo(tcDe2, "", "vrRatSusp", 1, 14, 0, p->vrRatSusp);
    Gerador.wCampo(tcDe2, "", "vrSenarSusp", 1, 14, 0, p->vrSenarSusp);
    Gerador.wGrupo("/infoProcJud");
  }
  // The count covers the processes of all buyers of this kind of sale together. Two buyers read
  // from the INI with 6 processes each give 12 here, against a limit of 10.
  AlertarExcessoOcorrencias("infoProcJud", "Lista de Informações de Processos", tp.InfoProcJud.Count(),
                            kMaximoInfoProcJud);
  Gerador.wGrupo("/tpComerc");
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtComProd::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1260, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    // S-1.0 identifies the event by its month alone: it has no indApuracao here.
    ini.LerIdeEvento3(IdeEvento, true, ini.Versao() != veS01_00_00);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    TIdeEstabel& estab = InfoComProd.IdeEstabel;
    // The elements the layout requires are required in the text: a missing amount is never 0.00.
    estab.nrInscEstabRural = ini.TextoObrigatorio("ideEstabel", "nrInscEstabRural");

    int i = 0;
    ini.ParaCadaSecaoNumerada("tpComerc", 1, "indComerc", [&](const std::string& secTp, const std::string&) {
      // The running count, not the section's name, builds the names of the child sections, so it
      // must advance once per section, in order. For the second buyer of the first kind of sale
      // nivelI is "1" and nivelJ is "10002", giving the prefixes ideAdquir1, nfs10002 and
      // infoProcJud10002.
      const std::string nivelI = IntParaTextoComZeros(++i, 1);
      TTpComercItem* tp = estab.TpComerc.New();
      tp->indComerc = ini.Codigo(secTp, "indComerc", "", StrToIndComerc);
      tp->vrTotCom = ini.DecimalObrigatorio(secTp, "vrTotCom");

      // Declared inside the callback so that buyer numbering restarts at 1 for the next kind of
      // sale.
      int j = 0;
      ini.ParaCadaSecaoNumerada("ideAdquir" + nivelI, 4, "tpInsc", [&](const std::string& secAd, const std::string&) {
        const std::string nivelJ = nivelI + IntParaTextoComZeros(++j, 4);
        TIdeAdquirItem* a = tp->IdeAdquir.New();
        a->tpInsc = ini.Codigo(secAd, "tpInsc", "", StrToTpInsc);
        a->nrInsc = ini.TextoObrigatorio(secAd, "nrInsc");
        a->vrComerc = ini.DecimalObrigatorio(secAd, "vrComerc");
        // The list is handed over as a callback, so nfs() runs only if LerNfs asks for it; the
        // writer later decides by nfsInst().
        ini.LerNfs("nfs" + nivelJ, 3, [&]() -> TNfsColecao& { return a->nfs(); });

        // The section is found through the buyer's number, but the item goes into tp, not a. Which
        // buyer a process came from is not kept, so writing the event back cannot restore that
        // link.
        ini.ParaCadaSecaoNumerada("infoProcJud" + nivelJ, 2, "nrProc",
                                  [&](const std::string& secProc, const std::string& nrProc) {
                                    TInfoProcJudItem* p = tp->InfoProcJud.New();
                                    p->nrProcJud = nrProc;
                                    // Required in the process: no kind of process is assumed.
                                    p->tpProc = ini.CodigoObrigatorio(secProc, "tpProc", StrToTpProc);
                                    p->codSusp = ini.InteiroObrigatorio(secProc, "codSusp");
                                    p->vrCPSusp = ini.Decimal(secProc, "vrCPSusp");
                                    p->vrRatSusp = ini.Decimal(secProc, "vrRatSusp");
                                    p->vrSenarSusp = ini.Decimal(secProc, "vrSenarSusp");
                                  }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
      });
    });
  });
}
