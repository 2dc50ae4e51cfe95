/*
 * Writes the rural production acquisition event as XML and fills the same event from INI text.
 * Writing goes top down: GerarXML opens the establishment, GerarTpAquis writes one acquisition and
 * GerarIdeProdutor one producer, each closing the groups it opened. A flag worked out from the
 * layout version chooses between values as attributes of the opening tag and values as child
 * elements, and is handed down so that these levels agree. The reader works out the same flag from
 * the configuration, because it decides whether the producer's option is read.
 */
#include "esocial/events/pcesS1250.h"

#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"

using pcesGerador::AnexarAtributo;
using pcesGerador::Valor2;

namespace {

constexpr const char* kEventoS1250 = "evtAqProd";
// The maxima feed the alert calls only. The loops do not stop at them, so a fourth tpAquis is
// still written and then counted against the limit.
constexpr int kMaximoTpAquis = 3;
constexpr int kMaximoIdeProdutor = 14999;
constexpr int kMaximoProcessosS1250 = 10;
constexpr const char* kListaProcessos = "Lista de Processos Judiciais";

// The attributes of a process: nrProcJud, codSusp, vrCPNRet, vrRatNRet, vrSenarNRet.
template <class TProcesso>
std::string TagProcesso(const char* grupo, const TProcesso& p) {
  // Builds the content of an opening tag only. The caller passes it to wGrupo and closes with the
  // bare group name. Being a template, it serves infoProcJ and infoProcJud items alike, as long as
  // the type has these five fields.
  std::string tag(grupo);
  AnexarAtributo(tag, "nrProcJud", p.nrProcJud);
  AnexarAtributo(tag, "codSusp", std::to_string(p.codSusp));
  AnexarAtributo(tag, "vrCPNRet", Valor2(p.vrCPNRet));
  AnexarAtributo(tag, "vrRatNRet", Valor2(p.vrRatNRet));
  AnexarAtributo(tag, "vrSenarNRet", Valor2(p.vrSenarNRet));
  return tag;
}

}  // namespace

TEvtAqProd::TEvtAqProd(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtAqProd::~TEvtAqProd() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtAqProd::GerarXML() {
  return GerarXMLEvento(kEventoS1250, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento3(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);

    // The layouts are matched one by one, so a version not named here gets the element form. A new
    // layout with attributes has to be added both here and in LerArqIni.
    const bool atributos = VersaoDF == ve02_05_00 || VersaoDF == veS01_00_00;
    const TIdeEstabAdquir& estab = InfoAquisProd.IdeEstabAdquir;
    Gerador.wGrupo("infoAquisProd");
    Gerador.wGrupo("ideEstabAdquir");
    Gerador.wCampo(tcStr, "", "tpInscAdq", 1, 1, 1, TpInscToStr(estab.tpInscAdq));
    Gerador.wCampo(tcStr, "", "nrInscAdq", 1, 15, 0, estab.nrInscAdq);
    for (const TTpAquisItem* tp : estab.TpAquis) GerarTpAquis(*tp, atributos);
    AlertarExcessoOcorrencias("tpAquis", "Lista de Aquisições", estab.TpAquis.Count(), kMaximoTpAquis);
    Gerador.wGrupo("/ideEstabAdquir");
    Gerador.wGrupo("/infoAquisProd");
  });
}

void TEvtAqProd::GerarTpAquis(const TTpAquisItem& tp, bool atributos) {
  // Attributes have to be complete before wGrupo writes the opening tag, while the element form
  // opens the group first and then adds the same two values as its first children. Both forms meet
  // again at the producers and share the closing tag.
  if (atributos) {
    std::string tag("tpAquis");
    AnexarAtributo(tag, "indAquis", IdAquisToStr(tp.indAquis));
    AnexarAtributo(tag, "vlrTotAquis", Valor2(tp.vlrTotAquis));
    Gerador.wGrupo(tag);
  } else {
    Gerador.wGrupo("tpAquis");
    Gerador.wCampo(tcStr, "", "indAquis", 1, 1, 1, IdAquisToStr(tp.indAquis));
    Gerador.wCampo(tcDe2, "", "vlrTotAquis", 1, 14, 1, tp.vlrTotAquis);
  }
  for (const TIdeProdutorItem* p : tp.IdeProdutor) GerarIdeProdutor(*p, atributos);
  AlertarExcessoOcorrencias("ideProdutor", "Lista de Produtores", tp.IdeProdutor.Count(), kMaximoIdeProdutor);
  // The element form leaves InfoProcJ out altogether, including its count check.
  if (atributos) {
    for (const TInfoProcJItem* p : tp.InfoProcJ) {
      Gerador.wGrupo(TagProcesso("infoProcJ", *p));
      // Closed at once, since all the values of the group sit in its opening tag.
      Gerador.wGrupo("/infoProcJ");
    }
    AlertarExcessoOcorrencias("infoProcJ", kListaProcessos, tp.InfoProcJ.Count(), kMaximoProcessosS1250);
  }
  Gerador.wGrupo("/tpAquis");
}

void TEvtAqProd::GerarIdeProdutor(const TIdeProdutorItem& p, bool atributos) {
  if (atributos) {
    std::string tag("ideProdutor");
    AnexarAtributo(tag, "tpInscProd", TpInscToStr(p.tpInscProd));
    AnexarAtributo(tag, "nrInscProd", p.nrInscProd);
    AnexarAtributo(tag, "vlrBruto", Valor2(p.vlrBruto));
    AnexarAtributo(tag, "vrCPDescPR", Valor2(p.vrCPDescPR));
    AnexarAtributo(tag, "vrRatDescPR", Valor2(p.vrRatDescPR));
    AnexarAtributo(tag, "vrSenarDesc", Valor2(p.vrSenarDesc));
    // Written even if the caller never set it: the field starts value-initialised, so the
    // converter then receives the enumerator value zero.
    AnexarAtributo(tag, "indOpcCP", IndOpcCPToStr(p.IndOpcCP));
    Gerador.wGrupo(tag);
  } else {
    Gerador.wGrupo("ideProdutor");
    Gerador.wCampo(tcStr, "", "tpInscProd", 1, 1, 1, TpInscToStr(p.tpInscProd));
    Gerador.wCampo(tcStr, "", "nrInscProd", 1, 14, 1, p.nrInscProd);
    Gerador.wCampo(tcDe2, "", "vlrBruto", 1, 14, 1, p.vlrBruto);
    Gerador.wCampo(tcDe2, "", "vrCPDescPR", 1, 14, 1, p.vrCPDescPR);
    Gerador.wCampo(tcDe2, "", "vrRatDescPR", 1, 14, 1, p.vrRatDescPR);
    Gerador.wCampo(tcDe2, "", "vrSenarDesc", 1, 14, 1, p.vrSenarDesc);
  }
  // The flag is not passed on, so the form of the invoices is not chosen here. They come before
  // the processes in both forms.
  GerarNfs(p.Nfs);
  for (const TInfoProcJudItem* proc : p.InfoProcJud) {
    if (atributos) {
      Gerador.wGrupo(TagProcesso("infoProcJud", *proc));
    } else {
      Gerador.wGrupo("infoProcJud");
      Gerador.wCampo(tcStr, "", "nrProcJud", 1, 20, 1, proc->nrProcJud);
      Gerador.wCampo(tcInt, "", "codSusp", 1, 14, 1, proc->codSusp);
      Gerador.wCampo(tcDe2, "", "vrCPNRet", 1, 14, 1, proc->vrCPNRet);
      Gerador.wCampo(tcDe2, "", "vrRatNRet", 1, 14, 1, proc->vrRatNRet);
      Gerador.wCampo(tcDe2, "", "vrSenarNRet", 1, 14, 1, proc->vrSenarNRet);
    }
    Gerador.wGrupo("/infoProcJud");
  }
  AlertarExcessoOcorrencias("infoProcJud", kListaProcessos, p.InfoProcJud.Count(), kMaximoProcessosS1250);
  Gerador.wGrupo("/ideProdutor");
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtAqProd::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1250, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento3(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    // The writer tests VersaoDF, and both must name the same layout: an option left unread here
    // would otherwise be written from its initial value.
    const TVersaoeSocial versao = Configuracoes().Geral()->VersaoDF;
    const bool atributos = versao == ve02_05_00 || versao == veS01_00_00;  // the writer's attribute form
    TIdeEstabAdquir& estab = InfoAquisProd.IdeEstabAdquir;
    // Every element and attribute of the event is required: a missing amount is never 0.00.
    estab.nrInscAdq = ini.TextoObrigatorio("ideEstabAdquir", "nrInscAdq");
    // The number just read is an argument of this call, so nrInscAdq has to be read first.
    estab.tpInscAdq = ini.TipoInscricao("ideEstabAdquir", "tpInscAdq", estab.nrInscAdq, false);

    int i = 0;
    ini.ParaCadaSecaoNumerada("tpAquis", 1, "indAquis", [&](const std::string& secTp, const std::string&) {
      // Child sections are found by the running count of their parents. The first acquisition
      // gives "1", so its producers are looked up under the prefix "ideProdutor1".
      const std::string nivelI = IntParaTextoComZeros(++i, 1);
      TTpAquisItem* tp = estab.TpAquis.New();
      tp->indAquis = ini.Codigo(secTp, "indAquis", "", StrToIdAquis);
      tp->vlrTotAquis = ini.DecimalObrigatorio(secTp, "vlrTotAquis");

      // Declared inside the callback so that the producer count starts again for each acquisition.
      int j = 0;
      ini.ParaCadaSecaoNumerada(
          "ideProdutor" + nivelI, 5, "tpInscProd", [&](const std::string& secPr, const std::string&) {
            // The parent's digit is joined to a five-digit count, wide enough for 14999 producers.
            // Producer 2 of acquisition 1 gives "100002", so its invoices use the prefix
            // "nfs100002" and its processes "infoProcJud100002". Changing a width here changes
            // which sections are found.
            const std::string nivelJ = nivelI + IntParaTextoComZeros(++j, 5);
            TIdeProdutorItem* p = tp->IdeProdutor.New();
            p->tpInscProd = ini.Codigo(secPr, "tpInscProd", "", StrToTpInsc);
            p->nrInscProd = ini.TextoObrigatorio(secPr, "nrInscProd");
            p->vlrBruto = ini.DecimalObrigatorio(secPr, "vlrBruto");
            p->vrCPDescPR = ini.DecimalObrigatorio(secPr, "vrCPDescPR");
            p->vrRatDescPR = ini.DecimalObrigatorio(secPr, "vrRatDescPR");
            p->vrSenarDesc = ini.DecimalObrigatorio(secPr, "vrSenarDesc");
            // The producer's option is an attribute the attribute form requires (2.05.00 on): never
            // assumed there. The element form (2.04.x) has no place for it: not read there (the
            // account of the text names one given).
            if (atributos) p->IndOpcCP = ini.CodigoObrigatorio(secPr, "indOpcCP", StrToIndOpcCP);
            // The explicit reference return type matters: without it the lambda would return by
            // value, not this producer's own list.
            ini.LerNfs("nfs" + nivelJ, 4, [&]() -> TNfsColecao& { return p->Nfs; });

            // The callback's second argument supplies the process number, so it is not read again
            // from the section. This loop passes two explicit options where the outer loops keep
            // the defaults.
            ini.ParaCadaSecaoNumerada("infoProcJud" + nivelJ, 2, "nrProcJud",
                                      [&](const std::string& secProc, const std::string& nrProcJud) {
                                        TInfoProcJudItem* proc = p->InfoProcJud.New();
                                        proc->nrProcJud = nrProcJud;
                                        proc->codSusp = ini.InteiroObrigatorio(secProc, "codSusp");
                                        proc->vrCPNRet = ini.DecimalObrigatorio(secProc, "vrCPNRet");
                                        proc->vrRatNRet = ini.DecimalObrigatorio(secProc, "vrRatNRet");
                                        proc->vrSenarNRet = ini.DecimalObrigatorio(secProc, "vrSenarNRet");
                                      }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
          });
    });
  });
}
