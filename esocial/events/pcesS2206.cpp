#include "esocial/events/pcesS2206.h"

#include <cstdio>

#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"

namespace {

constexpr const char* kEventoS2206 = "evtAltContratual";

bool Em2x(TVersaoeSocial v) { return v != veS01_00_00; }

}  // namespace

TEvtAltContratual::TEvtAltContratual(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtAltContratual::~TEvtAltContratual() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtAltContratual::GerarXML() {
  return GerarXMLEvento(kEventoS2206, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento2(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);
    GerarIdeVinculo(IdeVinculo, false);
    // The bond's number is required by every layout of this event.
    if (IdeVinculo.matricula.empty())
      Gerador.wAlerta("", "matricula", "", ConverterTextoNativo("Nenhum valor informado"));
    GerarAltContratual();
  });
}

void TEvtAltContratual::GerarAltContratual() {
  const TAltContratual& a = AltContratual;
  const bool em2x = Em2x(VersaoDF);
  Gerador.wGrupo("altContratual");
  Gerador.wCampo(tcDat, "", "dtAlteracao", 10, 10, 1, Variant::DataHora(a.dtALteracao));
  Gerador.wCampo(tcDat, "", "dtEf", 10, 10, 0, Variant::DataHora(a.dtEf));
  Gerador.wCampo(tcStr, "", "dscAlt", 1, 150, 0, a.dscAlt);
  if (em2x) {
    GerarVinculo(a.Vinculo, 3);
  } else {
    Gerador.wGrupo("vinculo");
    Gerador.wCampo(tcStr, "", "tpRegPrev", 1, 1, 1, TpRegPrevToStr(a.Vinculo.tpRegPrev));
  }
  GerarInfoRegimeTrabAlteracao(a.infoRegimeTrab);
  GerarInfoContratoAlteracao(a.infoContrato);
  if (!em2x) Gerador.wGrupo("/vinculo");
  Gerador.wGrupo("/altContratual");
}

void TEvtAltContratual::GerarInfoRegimeTrabAlteracao(const TInfoRegimeTrab& r) {
  const bool em2x = Em2x(VersaoDF);
  const TInfoCeletista& c = r.InfoCeletista;
  const TInfoEstatutario& e = r.InfoEstatutario;
  const bool celetista = GrupoCeletistaEnviado(c);
  const bool estatutario =
      e.tpPlanRP != prpNenhum || (!em2x && (e.indTetoRGPS != snfNada || e.indAbonoPerm != snfNada));
  // S-1.0 lets the group go: with neither regime given it is left out, never written empty.
  if (!em2x && !celetista && !estatutario) return;
  Gerador.wGrupo("infoRegimeTrab");
  if (celetista) {
    Gerador.wGrupo("infoCeletista");
    Gerador.wCampo(tcStr, "", "tpRegJor", 1, 1, 1, TpRegJorToStr(c.TpRegJor));
    Gerador.wCampo(tcStr, "", "natAtividade", 1, 1, 1, NatAtividadeToStr(c.NatAtividade));
    if (c.dtBase > 0) {
      char mes[16];
      std::snprintf(mes, sizeof mes, "%02d", c.dtBase);
      Gerador.wCampo(tcStr, "", "dtBase", 1, 2, 0, mes);
    }
    Gerador.wCampo(tcStr, "", "cnpjSindCategProf", 14, 14, 1, c.cnpjSindCategProf);
    if (!c.TrabTemporario.justProrr.empty()) {
      // The S-1.0 layout names the extension of the temporary work trabTemporario.
      const char* grupo = em2x ? "trabTemp" : "trabTemporario";
      Gerador.wGrupo(grupo);
      Gerador.wCampo(tcStr, "", "justProrr", 1, 999, 1, c.TrabTemporario.justProrr);
      Gerador.wGrupo(std::string("/") + grupo);
    }
    GerarAprend(c.aprend);
    Gerador.wGrupo("/infoCeletista");
    // Both regimes filled in (the INI readers read one only): the layout's choice, named.
    if (estatutario)
      AlertarDadoSemEfeito("infoEstatutario", "informado com o celetista (" +
                                                  TLeitorIniEvento::MotivoDaEscolha(TLeitorIniEvento::esRegimeAlteracao) +
                                                  ")");
  } else if (estatutario) {
    // S-1.0 requires the ceiling and allowance indicators: a servant who gives them is written even
    // without a pension plan.
    Gerador.wGrupo("infoEstatutario");
    Gerador.wCampo(tcInt, "", "tpPlanRP", 1, 1, 1, PlanRPToStr(e.tpPlanRP));
    if (!em2x) {
      if (e.indTetoRGPS != snfNada)
        Gerador.wCampo(tcStr, "", "indTetoRGPS", 0, 1, 0, SimNaoFacultativoToStr(e.indTetoRGPS));
      if (e.indAbonoPerm != snfNada)
        Gerador.wCampo(tcStr, "", "indAbonoPerm", 0, 1, 0, SimNaoFacultativoToStr(e.indAbonoPerm));
    }
    Gerador.wGrupo("/infoEstatutario");
  }
  Gerador.wGrupo("/infoRegimeTrab");
}

void TEvtAltContratual::GerarInfoContratoAlteracao(const TInfoContratoS2206& c) {
  const bool em2x = Em2x(VersaoDF);
  Gerador.wGrupo("infoContrato");
  if (em2x) {
    Gerador.wCampo(tcStr, "", "codCargo", 1, 30, 0, c.CodCargo);
    Gerador.wCampo(tcStr, "", "codFuncao", 1, 30, 0, c.CodFuncao);
  } else {
    // The S-1.0 contract change names the position and the function instead of coding them, and has
    // no career and no date of entry into the position.
    if (!c.CodCargo.empty()) AlertarDadoSemLugar("codCargo");
    if (!c.CodFuncao.empty()) AlertarDadoSemLugar("codFuncao");
    if (!c.codCarreira.empty()) AlertarDadoSemLugar("codCarreira");
    if (c.dtIngrCarr >= 1) AlertarDadoSemLugar("dtIngrCarr");
    if (c.dtIngrCargo >= 1) AlertarDadoSemLugar("dtIngrCargo");
    Gerador.wCampo(tcStr, "", "nmCargo", 0, 100, 0, c.nmCargo);
    Gerador.wCampo(tcStr, "", "CBOCargo", 0, 6, 0, c.CBOCargo);
    Gerador.wCampo(tcStr, "", "nmFuncao", 0, 100, 0, c.nmFuncao);
    Gerador.wCampo(tcStr, "", "CBOFuncao", 0, 6, 0, c.CBOFuncao);
    Gerador.wCampo(tcStr, "", "acumCargo", 0, 1, 0, SimNaoFacultativoToStr(c.acumCargo));
  }
  Gerador.wCampo(tcInt, "", "codCateg", 1, 3, 1, c.CodCateg);
  if (em2x) {
    Gerador.wCampo(tcStr, "", "codCarreira", 1, 30, 0, c.codCarreira);
    Gerador.wCampo(tcDat, "", "dtIngrCarr", 10, 10, 0, Variant::DataHora(c.dtIngrCarr));
  }
  GerarRemuneracao(c.Remuneracao);
  GerarDuracao(c.Duracao, 3);
  GerarLocalTrabalho(c.LocalTrabalho);
  // A contract change has no termination.
  GerarHorContratualContrato(c.HorContratual, AltContratual.infoRegimeTrab.InfoCeletista, 0);
  // Union membership and the servant's reason of change: 2.x only (S-1.0 has no place for them).
  if (em2x)
    GerarFiliacaoSindical(c.FiliacaoSindical);
  else if (c.FiliacaoSindical.Count() > 0)
    AlertarDadoSemLugar("filiacaoSindical");
  GerarAlvaraJudicial(c.AlvaraJudicial);
  GerarObservacoes(c.observacoes);
  if (em2x && c.servPublInst()) {
    Gerador.wGrupo("servPubl");
    Gerador.wCampo(tcInt, "", "mtvAlter", 1, 1, 1, MtvAltToStr(c.servPubl().mtvAlter));
    Gerador.wGrupo("/servPubl");
  }
  if (!em2x && c.servPublInst()) AlertarDadoSemLugar("servPubl");
  if (!em2x && c.treiCapInst()) GerarTreiCap(c.treiCap());
  Gerador.wGrupo("/infoContrato");
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtAltContratual::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS2206, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerCabecalhoNaoPeriodico(*this, IdeEvento, IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    ini.LerIdeVinculo(IdeVinculo, TLeitorIniEvento::cvNisTrabObrigatorio | TLeitorIniEvento::cvMatricula);

    TAltContratual& a = AltContratual;
    std::string_view sec = "altContratual";
    a.dtALteracao = ini.DataObrigatoria(sec, "dtAlteracao");
    a.dtEf = ini.Data(sec, "dtEf");
    a.dscAlt = ini.Texto(sec, "dscAlt");
    a.Vinculo.tpRegPrev = ini.CodigoObrigatorio("vinculo", "tpRegPrev", StrToTpRegPrev);  // required: never assumed

    // The regime is one of the two, each written by the key that decides it: infoCeletista by the
    // union's CNPJ (required where the section is read), infoEstatutario by its plan (in S-1.0 its
    // indicators too). Both decided, the labour one is written and [infoEstatutario] named as not
    // sent; one decided, it is read alone and the other side's values named.
    const int regimes = ini.Escolher(TLeitorIniEvento::esRegimeAlteracao);
    const bool celetista = (regimes & TLeitorIniEvento::ladoA) && ini.SecaoComValor("infoCeletista");
    const bool estatutarioLido = (regimes & TLeitorIniEvento::ladoB) != 0;

    TInfoCeletista& c = a.infoRegimeTrab.InfoCeletista;
    sec = "infoCeletista";
    // Read when the section gives any of its keys: the workday regime, the activity and the union
    // (by which the labour regime is written) are then required, never assumed, and a section
    // without one is not left out (nor the other regime taken) without a word.
    if (celetista) {
      c.TpRegJor = ini.CodigoObrigatorio(sec, "tpRegJor", StrToTpRegJor);
      c.NatAtividade = ini.CodigoObrigatorio(sec, "natAtividade", StrToNatAtividade);  // required: never assumed
      // The base month: missing or 0 none, 1 to 12 written, any other value refused.
      c.dtBase = ini.Inteiro32(sec, "dtBase", 0);
      if (c.dtBase < 0 || c.dtBase > 12) ini.ValorInvalido(sec, "dtBase", ini.Texto(sec, "dtBase"));
      c.cnpjSindCategProf = ini.TextoObrigatorio(sec, "cnpjSindCategProf");
      if (!ini.Texto("trabTemp", "justContr").empty()) c.TrabTemporario.justProrr = ini.Texto("trabTemp", "justContr");
      sec = "aprend";
      // Read when it gives a value: its number and kind are then required (no kind assumed, the
      // number not dropped).
      if (ini.SecaoComValor(sec)) {
        c.aprend.NrInsc = ini.TextoObrigatorio(sec, "nrInsc");
        c.aprend.TpInsc = ini.TipoInscricao(sec, "tpInsc", c.aprend.NrInsc, false);
      }
    }

    TInfoEstatutario& e = a.infoRegimeTrab.InfoEstatutario;
    sec = "infoEstatutario";
    // The plan is read when given (and the section is not the other side of the choice). S-1.0 writes
    // the group also for the ceiling and allowance indicators, and the plan in it, required: there it
    // is never assumed ("0" states a plan there).
    const bool emS10 = Configuracoes().Geral()->VersaoDF == veS01_00_00;
    // S-1.0 requires the plan and both indicators in the group: given any of them, all three.
    if (estatutarioLido && emS10 && ini.SecaoComValor(sec)) {
      e.tpPlanRP = ini.CodigoObrigatorio(sec, "tpPlanRP", StrToPlanRP);
      e.indTetoRGPS = ini.CodigoObrigatorio(sec, "indTetoRGPS", StrToSimNaoFacultativo);
      e.indAbonoPerm = ini.CodigoObrigatorio(sec, "indAbonoPerm", StrToSimNaoFacultativo);
    } else if (estatutarioLido && ini.Dado(sec, "tpPlanRP")) {
      // 2.x has no ceiling nor allowance indicator: given there, they are named as not read.
      e.tpPlanRP = ini.Codigo(sec, "tpPlanRP", "1", StrToPlanRP);
    }

    // S-1.0 has the remuneration and the term of the contract of a worker under the labour laws only
    // ("O (se tpRegTrab em S-2200 = [1]); N (nos demais casos)"), which the text states by its
    // [infoCeletista] ("O (se tpRegTrab em S-2200 = [1]); N (nos demais casos)"). Without it the worker
    // is a servant (tpRegTrab 2 in S-2200), by its [infoEstatutario] or, with neither regime, by the
    // regime group left out ("N (se tpRegPrev = [1] e tpRegTrab em S-2200 = [2])"): a remuneration or
    // term given is refused naming what makes the worker a servant, never sent.
    if (emS10 && !celetista)
      for (const char* secao : {"remuneracao", "duracao"})
        if (ini.SecaoComValor(secao))
          ini.ValorSemLugar(secao, ini.PrimeiraChaveComValor(secao),
                            ini.SecaoComValor("infoEstatutario")
                                ? "para um servidor (seção [infoEstatutario] informada: tpRegTrab 2 no S-2200)"
                                : "sem a seção [infoCeletista] nem a [infoEstatutario] (servidor: tpRegTrab 2 "
                                  "no S-2200)");
    // The working hours by the writer's rule (HorContratualEnviado); a contract change has no
    // termination.
    ini.LerContrato(a.infoContrato, false, c, 0, celetista);
    // The apprentice's contracting employer, by the category (S-1.0: an apprentice's only).
    ini.GrupoPeloCodigo("aprend", "nrInsc", AprendExigencia(Configuracoes().Geral()->VersaoDF, a.infoContrato.CodCateg),
                        "infoContrato", "codCateg");
    // The extension of a temporary work, by the category (S-1.0: a temporary worker's only).
    ini.GrupoPeloCodigo("trabTemp", "justContr",
                        TrabTemporarioExigencia(Configuracoes().Geral()->VersaoDF, a.infoContrato.CodCateg, false, false),
                        "infoContrato", "codCateg");

    sec = "servPubl";
    if (!ini.Texto(sec, "mtvAlter").empty())
      a.infoContrato.servPubl().mtvAlter = ini.Codigo(sec, "mtvAlter", "1", StrToMtvAlt);
  });
}
