#include "esocial/events/pcesS1010.h"

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEventoS1010 = "evtTabRubrica";
constexpr int kMaximoProcessos = 99;

bool Layout2xS1010(TVersaoeSocial v) { return v != veS01_00_00; }

}  // namespace

TEvtTabRubrica::TEvtTabRubrica(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtTabRubrica::~TEvtTabRubrica() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtTabRubrica::GerarXML() {
  return GerarXMLEvento(kEventoS1010, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);

    GerarInfoTabela(
        "infoRubrica", ModoLancamento, [&] { GerarIdeRubrica(); }, [&] { GerarDadosRubrica(); },
        InfoRubrica.novaValidadInst() ? &InfoRubrica.novaValidade() : nullptr);
  });
}

void TEvtTabRubrica::GerarIdeRubrica() {
  const TIdeRubrica& ide = InfoRubrica.ideRubrica;
  Gerador.wGrupo("ideRubrica");
  Gerador.wCampo(tcStr, "", "codRubr", 1, 30, 1, ide.CodRubr);
  // Required by every layout: an empty one is written, with its alert.
  Gerador.wCampo(tcStr, "", "ideTabRubr", 1, 8, 1, ide.ideTabRubr);
  Gerador.wCampo(tcStr, "", "iniValid", 7, 7, 1, ide.iniValid);
  Gerador.wCampo(tcStr, "", "fimValid", 7, 7, 0, ide.fimValid);
  Gerador.wGrupo("/ideRubrica");
}

void TEvtTabRubrica::GerarDadosRubrica() {
  TDadosRubrica& d = InfoRubrica.DadosRubrica();
  const bool v2x = Layout2xS1010(VersaoDF);
  Gerador.wGrupo("dadosRubrica");
  Gerador.wCampo(tcStr, "", "dscRubr", 1, 100, 1, d.dscRubr);
  Gerador.wCampo(tcInt, "", "natRubr", 1, 4, 1, static_cast<long long>(d.natRubr));
  Gerador.wCampo(tcStr, "", "tpRubr", 1, 1, 1, TpRubrToStr(d.tpRubr));
  Gerador.wCampo(tcStr, "", "codIncCP", 2, 2, 1, CodIncCPToStr(d.codIncCP));
  Gerador.wCampo(tcStr, "", "codIncIRRF", 2, 2, 1, CodIncIRRFToStr(d.codIncIRRF));
  Gerador.wCampo(tcStr, "", "codIncFGTS", 2, 2, 1, CodIncFGTSToStr(d.codIncFGTS));
  if (v2x)
    Gerador.wCampo(tcStr, "", "codIncSIND", 2, 2, 1, CodIncSINDToStr(d.codIncSIND));
  else if (d.codIncSINDInformado)
    AlertarDadoSemLugar("codIncSIND");
  Gerador.wCampo(tcStr, "", "observacao", 0, 255, 0, d.observacao);
  if (d.ideProcessoCPInst()) GerarIdeProcessoCP(d.IdeProcessoCP());
  // Every layout requires the suspension code of an income-tax process and has none for the FGTS
  // and union-dues processes.
  GerarProcessos("ideProcessoIRRF", d.IdeProcessoIRRF(), 1);
  GerarProcessos("ideProcessoFGTS", d.IdeProcessoFGTS(), cpSemCodSusp);
  // S-1.0 has no union-dues processes (nor codIncSIND): they are still read, written in 2.x, and
  // in S-1.0 each one given is named in the Log (section and key) as not sent.
  const TIdeProcessoSindCollection& sind = d.IdeProcessoSIND();
  if (v2x) {
    GerarProcessos("ideProcessoSIND", sind, cpSemCodSusp);
  } else {
    for (int i = 0; i < sind.Count(); ++i)
      if (!sind[i]->nrProc.empty())
        AlertarDadoSemLugar("[" + TLeitorIniEvento::SecaoNumerada("ideProcessoSIND", i + 1, 2) + "] nrProc");
  }
  Gerador.wGrupo("/dadosRubrica");
}

void TEvtTabRubrica::GerarIdeProcessoCP(const TIdeProcessoCPCollection& lista) {
  for (const TIdeProcessoCPCollectionItem* p : lista) {
    Gerador.wGrupo("ideProcessoCP");
    Gerador.wCampo(tcStr, "", "tpProc", 1, 1, 1, TpProcToStr(p->tpProc));
    Gerador.wCampo(tcStr, "", "nrProc", 1, 21, 1, p->nrProc);
    Gerador.wCampo(tcStr, "", "extDecisao", 1, 1, 1, ExtDecisaoToStr(p->ExtDecisao));
    Gerador.wCampo(tcStr, "", "codSusp", 1, 14, 1, p->codSusp);  // required by every layout
    Gerador.wGrupo("/ideProcessoCP");
  }
  AlertarExcessoOcorrencias("ideProcessoCP", "Lista de Processos", lista.Count(), kMaximoProcessos);
}

void TEvtTabRubrica::GerarProcessos(std::string_view tag, const TProcessoCollection& lista, int CodSusp) {
  for (const TProcesso* p : lista) GerarProcesso(tag, *p, CodSusp);
  AlertarExcessoOcorrencias(tag, "Lista de Processos: " + std::string(tag), lista.Count(), kMaximoProcessos);
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtTabRubrica::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1010, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ModoLancamento = ini.ModoLancamento();
    ini.LerIdeEvento(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    std::string_view sec = "ideRubrica";
    TIdeRubrica& ide = InfoRubrica.ideRubrica;
    // The rubric, its table and the start of its validity are never assumed.
    ide.CodRubr = ini.TextoObrigatorio(sec, "codRubr");
    ide.ideTabRubr = ini.TextoObrigatorio(sec, "ideTabRubr");
    ide.iniValid = ini.TextoObrigatorio(sec, "iniValid");
    ide.fimValid = ini.Texto(sec, "fimValid");
    if (ModoLancamento == mlExclusao) return;

    TDadosRubrica& d = InfoRubrica.DadosRubrica();
    sec = "dadosRubrica";
    d.dscRubr = ini.TextoObrigatorio(sec, "dscRubr");
    d.natRubr = ini.InteiroObrigatorio(sec, "natRubr");  // no nature of the rubric is assumed
    d.tpRubr = ini.CodigoObrigatorio(sec, "tpRubr", StrToTpRubr);  // required: no kind assumed
    // The incidences are required: "00" (no base) is never assumed for a rubric the text does not
    // describe. codIncSIND is written by 2.x only.
    d.codIncCP = ini.CodigoObrigatorio(sec, "codIncCP", StrToCodIncCP);
    d.codIncIRRF = ini.CodigoObrigatorio(sec, "codIncIRRF", StrToCodIncIRRF);
    d.codIncFGTS = ini.CodigoObrigatorio(sec, "codIncFGTS", StrToCodIncFGTS);
    d.codIncSIND = ini.CodigoObrigatorioSe(Layout2xS1010(Configuracoes().Geral()->VersaoDF), sec, "codIncSIND",
                                           StrToCodIncSIND, &d.codIncSINDInformado);
    d.observacao = ini.Texto(sec, "observacao");

    // A list is created only when its first numbered section gives an item.
    ini.ParaCadaSecaoNumerada("ideProcessoCP", 2, "tpProc", [&](const std::string& secao, const std::string&) {
      TIdeProcessoCPCollectionItem* p = d.IdeProcessoCP().New();
      p->tpProc = ini.Codigo(secao, "tpProc", "1", StrToTpProc);
      p->nrProc = ini.TextoObrigatorio(secao, "nrProc");
      p->ExtDecisao = ini.CodigoObrigatorio(secao, "extDecisao", StrToExtDecisao);  // required: never assumed
      p->codSusp = ini.TextoObrigatorio(secao, "codSusp");
    }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
    ini.ParaCadaSecaoNumerada("ideProcessoIRRF", 2, "nrProc", [&](const std::string& secao, const std::string& nr) {
      TProcesso* p = d.IdeProcessoIRRF().New();
      p->nrProc = nr;
      p->codSusp = ini.TextoObrigatorio(secao, "codSusp");
    }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
    // No layout has a suspension code for the FGTS and union-dues processes: one given is refused
    // naming it, never dropped.
    auto semCodSusp = [&](const std::string& secao) {
      if (!ini.Texto(secao, "codSusp").empty()) ini.ChaveSemLugar(secao, "codSusp");
    };
    ini.ParaCadaSecaoNumerada("ideProcessoFGTS", 2, "nrProc", [&](const std::string& secao, const std::string& nr) {
      semCodSusp(secao);
      d.IdeProcessoFGTS().New()->nrProc = nr;
    }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
    // S-1.0 has no union-dues processes: there none of their keys is demanded (the writer names them
    // in the Log as not sent).
    const bool sindEscrito = Layout2x(Configuracoes().Geral()->VersaoDF);
    ini.ParaCadaSecaoNumerada("ideProcessoSIND", 2, "nrProc", [&](const std::string& secao, const std::string& nr) {
      semCodSusp(secao);
      d.IdeProcessoSIND().New()->nrProc = nr;
    }, TLeitorIniEvento::FimSe(sindEscrito), TLeitorIniEvento::gsNenhum);

    if (ModoLancamento == mlAlteracao && ini.SecaoComValor("novaValidade"))
      ini.LerIdePeriodo("novaValidade", InfoRubrica.novaValidade());
  });
}
