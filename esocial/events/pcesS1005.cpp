#include "esocial/events/pcesS1005.h"

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEventoS1005 = "evtTabEstab";
constexpr int kMaximoEntidadesEducativas = 99;

bool Layout2xS1005(TVersaoeSocial v) { return v != veS01_00_00; }

}  // namespace

TFaltaAliqRat FaltaNaAliqRat(TVersaoeSocial Versao, bool AliqRatDada, bool ProcessoRatDado) {
  if (Versao != veS01_00_00 || AliqRatDada == ProcessoRatDado) return farNada;
  return AliqRatDada ? farProcesso : farAliquota;
}

bool FapExigido(TVersaoeSocial Versao, tpTpInsc TpInscEmpregador, tpTpInsc TpInscEstab) {
  return Versao == veS01_00_00 && TpInscEmpregador == tiCNPJ && TpInscEstab == tiCNO;
}

bool FapEscrito(tpTpInsc TpInscEmpregador) { return TpInscEmpregador == tiCNPJ; }

bool FapRecusado(TVersaoeSocial Versao, tpTpInsc TpInscEmpregador) {
  return Versao == veS01_00_00 && !FapEscrito(TpInscEmpregador);
}

bool InfoCaepfRecusado(TVersaoeSocial Versao, tpTpInsc TpInscEstab) {
  return Versao == veS01_00_00 && TpInscEstab != tiCAEPF;
}

bool TpInscEstabNoLeiaute(TVersaoeSocial Versao, tpTpInsc TpInscEstab) {
  return Versao != veS01_00_00 || TpInscEstab != tiCPF;
}

bool InfoCaepfExigido(TVersaoeSocial Versao, tpTpInsc TpInscEstab) {
  return Versao == veS01_00_00 && TpInscEstab == tiCAEPF;
}

bool InfoObraRecusado(TVersaoeSocial Versao, tpTpInsc TpInscEstab) {
  return Versao == veS01_00_00 && TpInscEstab != tiCNO;
}

TEvtTabEstab::TEvtTabEstab(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtTabEstab::~TEvtTabEstab() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtTabEstab::GerarXML() {
  return GerarXMLEvento(kEventoS1005, ideEmpregador.NrInsc, [&] {
    GerarIdeEvento(ideEvento);
    GerarIdeEmpregador(ideEmpregador);

    GerarInfoTabela(
        "infoEstab", ModoLancamento, [&] { GerarIdeEstab(); }, [&] { GerarDadosEstab(); },
        infoEstab.NovaValidadeInst() ? &infoEstab.NovaValidade() : nullptr);
  });
}

void TEvtTabEstab::GerarIdeEstab() {
  const TIdeEstab& ide = infoEstab.IdeEstab;
  Gerador.wGrupo("ideEstab");
  Gerador.wCampo(tcStr, "", "tpInsc", 1, 1, 1, TpInscToStr(ide.tpInsc));
  Gerador.wCampo(tcStr, "", "nrInsc", 1, 15, 1, ide.nrInsc);
  Gerador.wCampo(tcStr, "", "iniValid", 7, 7, 1, ide.iniValid);
  Gerador.wCampo(tcStr, "", "fimValid", 7, 7, 0, ide.fimValid);
  Gerador.wGrupo("/ideEstab");
}

void TEvtTabEstab::GerarDadosEstab() {
  TDadosEstab& d = infoEstab.DadosEstab();
  Gerador.wGrupo("dadosEstab");
  Gerador.wCampo(tcStr, "", "cnaePrep", 1, 7, 1, d.cnaePrep);
  GerarAliqGilRat(ideEmpregador, infoEstab.IdeEstab.tpInsc, d.aliqGilrat, "aliqGilrat");
  if (d.infoCaepfInst() && d.infoCaepf().tpCaepf != tcVazio) {
    Gerador.wGrupo("infoCaepf");
    Gerador.wCampo(tcStr, "", "tpCaepf", 1, 1, 1, CaepfToStr(d.infoCaepf().tpCaepf));
    Gerador.wGrupo("/infoCaepf");
  }
  if (d.infoObraInst() && d.infoObra().indSubstPatrObra != ispVazio) {
    Gerador.wGrupo("infoObra");
    Gerador.wCampo(tcStr, "", "indSubstPatrObra", 1, 1, 1, IndSubstPatronalObraToStr(d.infoObra().indSubstPatrObra));
    Gerador.wGrupo("/infoObra");
  }
  GerarInfoTrab(d.infoTrab);
  Gerador.wGrupo("/dadosEstab");
}

void TEvtTabEstab::GerarInfoTrab(TInfoTrab& infoTrab) {
  const bool v2x = Layout2xS1005(VersaoDF);
  // S-1.0 keeps infoApr for a judicial process or for the educational entities through which the
  // apprentices come, and infoPCD for a judicial process; 2.x requires regPt and infoApr (written
  // empty, with their alerts, when not given) and writes infoPCD when it has it.
  bool apr = v2x || infoTrab.infoAprInst();
  if (apr && !v2x) apr = !infoTrab.infoApr().nrProcJud.empty() || infoTrab.infoApr().infoEntEduc.Count() > 0;
  // S-1.0 has neither the apprentices' hiring nor the educational entity's flag: given, named.
  if (!v2x && infoTrab.infoAprInst()) {
    if (infoTrab.infoApr().contAprInformado()) AlertarDadoSemLugar("contApr");
    if (infoTrab.infoApr().contEntEd != snfNada) AlertarDadoSemLugar("contEntEd");
  }
  bool pcd = infoTrab.infoPCDInst();
  if (pcd && !v2x) {
    if (infoTrab.infoPCD().contPCDInformado) AlertarDadoSemLugar("contPCD");
    pcd = !infoTrab.infoPCD().nrProcJud.empty();
  }
  if (!v2x && !apr && !pcd) return;

  Gerador.wGrupo("infoTrab");
  if (v2x)
    Gerador.wCampo(tcStr, "", "regPt", 1, 1, 1, infoTrab.regPtInformado() ? RegPtToStr(infoTrab.regPt) : std::string());
  if (apr) GerarInfoApr(infoTrab.infoApr());
  if (pcd) GerarInfoPCD(infoTrab.infoPCD());
  Gerador.wGrupo("/infoTrab");
}

void TEvtTabEstab::GerarInfoApr(TInfoApr& infoApr) {
  const bool v2x = Layout2xS1005(VersaoDF);
  Gerador.wGrupo("infoApr");
  if (v2x) Gerador.wCampo(tcStr, "", "contApr", 1, 1, 1, ContAprToStr(infoApr.contApr));
  Gerador.wCampo(tcStr, "", "nrProcJud", 1, 20, 0, infoApr.nrProcJud);
  if (v2x && infoApr.contAprInformado() && infoApr.contApr != caDispensado && infoApr.contEntEd != snfNada)
    Gerador.wCampo(tcStr, "", "contEntEd", 0, 1, 0, SimNaoFacultativoToStr(infoApr.contEntEd));
  for (const TInfoEntEducCollectionItem* e : infoApr.infoEntEduc) {
    Gerador.wGrupo("infoEntEduc");
    Gerador.wCampo(tcStr, "", "nrInsc", 1, 15, 1, e->nrInsc);
    Gerador.wGrupo("/infoEntEduc");
  }
  AlertarExcessoOcorrencias("infoEntEduc", "Lista de Informações das Entidades Educativas", infoApr.infoEntEduc.Count(),
                          kMaximoEntidadesEducativas);
  Gerador.wGrupo("/infoApr");
}

void TEvtTabEstab::GerarInfoPCD(const TInfoPCD& infoPCD) {
  Gerador.wGrupo("infoPCD");
  if (Layout2xS1005(VersaoDF)) Gerador.wCampo(tcInt, "", "contPCD", 1, 1, 1, ContPCDToStr(infoPCD.contPCD));
  Gerador.wCampo(tcStr, "", "nrProcJud", 0, 20, 0, infoPCD.nrProcJud);
  Gerador.wGrupo("/infoPCD");
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtTabEstab::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1005, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ModoLancamento = ini.ModoLancamento();
    ini.LerIdeEvento(ideEvento);
    ini.LerIdeEmpregador(ideEmpregador, Configuracoes().Geral()->TipoEmpregador);

    std::string_view sec = "ideEstab";
    TIdeEstab& ide = infoEstab.IdeEstab;
    // The establishment and the start of its validity are never assumed.
    ide.nrInsc = ini.TextoObrigatorio(sec, "nrInsc");
    ide.tpInsc = ini.TipoInscricao(sec, "tpInsc", ide.nrInsc, false);
    if (!TpInscEstabNoLeiaute(Configuracoes().Geral()->VersaoDF, ide.tpInsc))
      ini.ValorInvalido(sec, "tpInsc", ini.Texto(sec, "tpInsc"));
    ide.iniValid = ini.TextoObrigatorio(sec, "iniValid");
    ide.fimValid = ini.Texto(sec, "fimValid");
    if (ModoLancamento == mlExclusao) return;

    TDadosEstab& d = infoEstab.DadosEstab();
    d.cnaePrep = ini.TextoObrigatorio("dadosEstab", "cnaePrep");

    sec = "aliqGilrat";
    // The rate is required by 2.x: never assumed. S-1.0 sends a rate only with the process that
    // grants it (FaltaNaAliqRat), and requires the FAP of a legal entity's construction site
    // (FapExigido); elsewhere a FAP is written when given. Neither is ever written as a default.
    const TVersaoeSocial versao = Configuracoes().Geral()->VersaoDF;
    const bool v2xRat = Layout2xS1005(versao);
    d.aliqGilrat.AliqRat =
        ini.CodigoObrigatorioSe(v2xRat, sec, "aliqRat", StrToAliqRat, &d.aliqGilrat.AliqRatDada);
    d.aliqGilrat.Fap = ini.Decimal(sec, "fap");
    d.aliqGilrat.FapDado = !ini.Texto(sec, "fap").empty();
    if (!d.aliqGilrat.FapDado && FapExigido(versao, ideEmpregador.TpInsc, ide.tpInsc)) ini.ChaveAusente(sec, "fap");
    if (d.aliqGilrat.FapDado && FapRecusado(versao, ideEmpregador.TpInsc))
      ini.DependenteSemLugarEm(sec, "fap", "ideEmpregador", "tpInsc", TpInscToStr(ideEmpregador.TpInsc));
    d.aliqGilrat.AliqRatAjust = ini.Decimal(sec, "aliqRatAjust");
    d.aliqGilrat.AliqRatAjustDado = !ini.Texto(sec, "aliqRatAjust").empty();

    // A process is given by any value of its section; its kind, number and suspension code are then
    // required: the process is never dropped with what it gave.
    const auto lerProcesso = [&](std::string_view secao, auto& proc) {
      proc.tpProc = ini.CodigoObrigatorio(secao, "tpProc", StrToTpProc);
      proc.nrProc = ini.TextoObrigatorio(secao, "nrProc");
      proc.codSusp = ini.TextoObrigatorio(secao, "codSusp");
    };
    const bool procRat = ini.SecaoComValor("procAdmJudRat");
    if (procRat) lerProcesso("procAdmJudRat", d.aliqGilrat.ProcAdmJudRat());
    if (ini.SecaoComValor("procAdmJudFap")) lerProcesso("procAdmJudFap", d.aliqGilrat.ProcAdmJudFap());
    const TFaltaAliqRat falta = FaltaNaAliqRat(versao, d.aliqGilrat.AliqRatDada, procRat);
    if (falta == farProcesso) ini.DependenteSemSeletorEm(sec, "aliqRat", "procAdmJudRat", "nrProc");
    if (falta == farAliquota) ini.ChaveAusente(sec, "aliqRat");

    // The CAEPF's kind and the work's substitution belong to those kinds of establishment
    // (InfoCaepfRecusado, InfoObraRecusado).
    const auto doTipo = [&](std::string_view secao, std::string_view chave, bool recusado) {
      if (ini.Texto(secao, chave).empty()) return false;
      if (recusado) ini.DependenteSemLugarEm(secao, chave, "ideEstab", "tpInsc", TpInscToStr(ide.tpInsc));
      return true;
    };
    sec = "infoCaepf";
    if (doTipo(sec, "tpCaepf", InfoCaepfRecusado(versao, ide.tpInsc)))
      d.infoCaepf().tpCaepf = ini.Codigo(sec, "tpCaepf", "1", StrToCaepf);
    else if (InfoCaepfExigido(versao, ide.tpInsc))
      ini.ChaveExigidaPor(sec, "tpCaepf", "ideEstab", "tpInsc", ini.Texto("ideEstab", "tpInsc"));
    sec = "infoObra";
    if (doTipo(sec, "indSubstPatrObra", InfoObraRecusado(versao, ide.tpInsc)))
      d.infoObra().indSubstPatrObra = ini.Codigo(sec, "indSubstPatrObra", "1", StrToIndSubstPatronalObra);

    // The time-keeping system and the apprentices' hiring are required where written (2.x): neither
    // is assumed. S-1.0 has no time-keeping element: there regPt is not read (the account of the
    // text names one given as not sent) and stays not informed.
    const bool v2x = Layout2xS1005(Configuracoes().Geral()->VersaoDF);
    if (v2x)
      d.infoTrab.regPt = ini.CodigoObrigatorio("infoTrab", "regPt", StrToRegPt);
    else
      d.infoTrab.regPt = TInfoTrab::RegPtNaoInformado;

    sec = "infoApr";
    TInfoApr& apr = d.infoTrab.infoApr();
    // S-1.0 has no hiring element: a missing key there leaves it not informed (the writer names a
    // given one as not sent).
    if (v2x || !ini.Texto(sec, "contApr").empty())
      apr.contApr = ini.CodigoObrigatorioSe(v2x, sec, "contApr", StrToContApr);
    apr.nrProcJud = ini.Texto(sec, "nrProcJud");
    apr.contEntEd = ini.Codigo(sec, "contEntEd", "", StrToSimNaoFacultativo);  // missing: not informed
    ini.ParaCadaSecaoNumerada("infoEntEduc", 2, "nrInsc", [&](const std::string&, const std::string& nrInsc) {
      apr.infoEntEduc.New()->nrInsc = nrInsc;
    }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);

    // Read when the section is present: S-1.0 has no contPCD, and its judicial process alone must not
    // be lost. Where contPCD is written (2.x) it is required: no kind of hiring is assumed.
    // S-1.0 writes the (optional) group for its judicial process only: a contPCD given without
    // one loads, the group left out and contPCD named in the Log as not sent.
    sec = "infoPCD";
    if (ini.SecaoComValor(sec)) {
      TInfoPCD& pcd = d.infoTrab.infoPCD();
      pcd.contPCD = ini.CodigoObrigatorioSe(v2x, sec, "contPCD", StrToContPCD, &pcd.contPCDInformado);
      pcd.nrProcJud = ini.Texto(sec, "nrProcJud");
    }

    if (ModoLancamento == mlAlteracao && ini.SecaoComValor("novaValidade"))
      ini.LerIdePeriodo("novaValidade", infoEstab.NovaValidade());
  });
}
