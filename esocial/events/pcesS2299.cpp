#include "esocial/events/pcesS2299.h"

#include <cmath>
#include <string_view>

#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"
#include "platform/StrUtils.h"

namespace {

constexpr const char* kEventoS2299 = "evtDeslig";

bool Em2xS2299(TVersaoeSocial v) { return v != veS01_00_00; }
bool DataInformadaS2299(TDateTime d) { return std::trunc(d) > 0; }
Variant DataS2299(TDateTime d) { return Variant::DataHora(d); }

}  // namespace

namespace pcesS2299 {

TGrupoDoMotivo SucessoraDoMotivo(const std::string& mtvDeslig, TVersaoeSocial Versao) {
  const int m = StrToIntDef(Trim(mtvDeslig), 0);
  if (Versao == veS01_00_00) {
    switch (m) {
      case 11: case 12: case 13: case 28: case 29: case 37: case 43: return gmObrigatorio;
      default: return gmSemLugar;
    }
  }
  switch (m) {
    case 11: case 12: case 13: case 25: case 28: case 29: case 30: return gmOpcional;
    default: return gmSemLugar;
  }
}

// The writer and the readers share these conditions, so nothing a reader keeps is dropped by the
// writer (the successor, the substitute holder, the new CPF, the death certificate, the lawsuit and
// the payments; the payroll's builder reads them too).
bool ComMudancaCPF(const std::string& mtvDeslig) { return mtvDeslig == "36"; }

TGrupoDoMotivo TransfTitDoMotivo(const std::string& mtvDeslig, TVersaoeSocial Versao) {
  if (mtvDeslig != "34") return gmSemLugar;
  return Versao == veS01_00_00 ? gmObrigatorio : gmOpcional;
}

TGrupoDoMotivo CertObitoDoMotivo(const std::string& mtvDeslig, TVersaoeSocial Versao) {
  return Versao != veS01_00_00 && (mtvDeslig == "09" || mtvDeslig == "10") ? gmOpcional : gmSemLugar;
}

TGrupoDoMotivo ProcTrabDoMotivo(const std::string& mtvDeslig, TVersaoeSocial Versao) {
  return Versao == veS01_00_00 || mtvDeslig == "17" ? gmOpcional : gmSemLugar;
}

bool MotivoComVerbasResc(const std::string& mtvDeslig, TVersaoeSocial Versao) {
  for (std::string_view m : {"11", "12", "13", "25", "28", "29", "30", "34", "36"})
    if (mtvDeslig == m) return false;
  return Versao != veS01_00_00 || (mtvDeslig != "43" && mtvDeslig != "44");
}

int UltimoMotivo(TVersaoeSocial Versao) { return Versao == veS01_00_00 ? 47 : 40; }

bool MotivoDaTabela(const std::string& mtvDeslig, TVersaoeSocial Versao) {
  const std::string& m = mtvDeslig;
  if (m.size() != 2 || m.find_first_not_of("0123456789") != std::string::npos) return false;
  const int n = (m[0] - '0') * 10 + (m[1] - '0');
  return n >= 1 && n <= UltimoMotivo(Versao);
}

}  // namespace pcesS2299

TEvtDeslig::TEvtDeslig(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtDeslig::~TEvtDeslig() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtDeslig::GerarXML() {
  return GerarXMLEvento(kEventoS2299, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento2(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);
    GerarIdeVinculo(IdeVinculo, false);
    // The bond's number is required by every layout of this event.
    if (IdeVinculo.matricula.empty())
      Gerador.wAlerta("", "matricula", "", ConverterTextoNativo("Nenhum valor informado"));
    GerarInfoDeslig();
  });
}

void TEvtDeslig::GerarInfoDeslig() {
  const TInfoDeslig& i = InfoDeslig;
  const bool v2x = Em2xS2299(VersaoDF);
  const std::string& mtv = i.mtvDeslig;
  Gerador.wGrupo("infoDeslig");
  Gerador.wCampo(tcStr, "", "mtvDeslig", 1, 2, 1, mtv);
  Gerador.wCampo(tcDat, "", "dtDeslig", 10, 10, 1, DataS2299(i.dtDeslig));
  if (!v2x && DataInformadaS2299(i.dtAvPrv)) Gerador.wCampo(tcDat, "", "dtAvPrv", 10, 10, 0, DataS2299(i.dtAvPrv));
  Gerador.wCampo(tcStr, "", "indPagtoAPI", 1, 1, 1, SimNaoToStr(i.indPagtoAPI));
  if (i.indPagtoAPI == tpSim || !v2x) Gerador.wCampo(tcDat, "", "dtProjFimAPI", 10, 10, 0, DataS2299(i.dtProjFimAPI));
  if (v2x || i.pensAlimInformado)
    Gerador.wCampo(tcStr, "", "pensAlim", 1, 1, 1, std::to_string(static_cast<int>(i.pensAlim)));
  Gerador.wCampo(tcDe2, "", "percAliment", 1, 5, 0, i.percAliment);
  Gerador.wCampo(tcDe2, "", "vrAlim", 1, 14, 0, i.vrAlim);
  if (pcesS2299::CertObitoDoMotivo(mtv, VersaoDF) != pcesS2299::gmSemLugar)
    Gerador.wCampo(tcStr, "", "nrCertObito", 1, 32, 0, i.nrCertObito);
  else if (!v2x && !i.nrCertObito.empty())
    AlertarDadoSemLugar("nrCertObito", true);
  if (pcesS2299::ProcTrabDoMotivo(mtv, VersaoDF) != pcesS2299::gmSemLugar)
    Gerador.wCampo(tcStr, "", "nrProcTrab", 1, 20, 0, i.nrProcTrab);
  if (v2x)
    Gerador.wCampo(tcStr, "", "indCumprParc", 1, 1, 1, CumprParcialAvisoToStr(i.indCumprParc));
  else if (i.indCumprParcInformado)
    AlertarDadoSemLugar("indCumprParc", true);
  if ((VersaoDF == ve02_04_02 || VersaoDF == ve02_05_00) && (i.QtdDiasInterm > 0 || i.CodCateg == 111))
    Gerador.wCampo(tcInt, "", "qtdDiasInterm", 1, 2, 1, i.QtdDiasInterm);
  if (!v2x && i.infoIntermInst()) {
    for (const pcesS2299::TinfoIntermCollectionItem* d : i.infoInterm()) {
      Gerador.wGrupo("infoInterm");
      Gerador.wCampo(tcInt, "", "dia", 1, 2, 1, static_cast<int>(d->dia));
      Gerador.wGrupo("/infoInterm");
    }
    AlertarExcessoOcorrencias("infoInterm", "Informações relativas ao trabalho intermitente", i.infoInterm().Count(),
                              31);
  } else if (i.infoIntermInst() && i.infoInterm().Count() > 0) {
    AlertarDadoSemLugar("infoInterm", true);
  }
  if (VersaoDF == ve02_04_01)
    Gerador.wCampo(tcStr, "", "observacao", 1, 255, 0, i.Observacao);
  else
    GerarObservacoes(i.observacoes);
  if (pcesS2299::MotivoComSucessora(mtv, VersaoDF)) GerarSucessora(i.SucessaoVinc);
  if (pcesS2299::TransfTitDoMotivo(mtv, VersaoDF) != pcesS2299::gmSemLugar && !i.transfTit.cpfSubstituto.empty()) {
    Gerador.wGrupo("transfTit");
    Gerador.wCampo(tcStr, "", "cpfSubstituto", 11, 11, 1, i.transfTit.cpfSubstituto);
    Gerador.wCampo(tcDat, "", "dtNascto", 10, 10, 1, DataS2299(i.transfTit.dtNascto));
    Gerador.wGrupo("/transfTit");
  }
  if (pcesS2299::ComMudancaCPF(mtv)) GerarMudancaCPF3(i.mudancaCPF);
  if (i.verbasRescInst() && pcesS2299::MotivoComVerbasResc(mtv, VersaoDF)) GerarVerbasResc(i.VerbasResc());
  GerarQuarentena(i.Quarentena);
  GerarConsigFGTS(i.consigFGTS);
  Gerador.wGrupo("/infoDeslig");
}

void TEvtDeslig::GerarSucessora(const TSucessaoVinc2& s) {
  if (s.nrInsc.empty()) return;
  Gerador.wGrupo("sucessaoVinc");
  if (VersaoDF == veS01_00_00) {
    Gerador.wCampo(tcStr, "", "tpInsc", 1, 1, 1, TpInscToStr(s.tpInsc));
    Gerador.wCampo(tcStr, "", "nrInsc", 14, 14, 1, s.nrInsc);
  } else {
    if (VersaoDF == ve02_05_00) Gerador.wCampo(tcStr, "", "tpInscSuc", 1, 1, 1, TpInscToStr(s.tpInsc));
    Gerador.wCampo(tcStr, "", "cnpjSucessora", 14, 14, 1, s.nrInsc);
  }
  Gerador.wGrupo("/sucessaoVinc");
}

void TEvtDeslig::GerarConsigFGTS(const TConsigFGTSCollection& lista) {
  if (VersaoDF == ve02_04_01) {
    // The 2.04.01 schema requires exactly one group: without a loan it says so with idConsig "N";
    // two or more loans cannot be told in this layout and write none.
    if (lista.Count() > 1) return;
    Gerador.wGrupo("consigFGTS");
    if (lista.Count() == 0) {
      Gerador.wCampo(tcStr, "", "idConsig", 1, 1, 1, SimNaoToStr(tpNao));
    } else {
      const TConsigFGTSItem& c = *lista[0];
      Gerador.wCampo(tcStr, "", "idConsig", 1, 1, 1, SimNaoToStr(c.idConsig));
      Gerador.wCampo(tcStr, "", "insConsig", 0, 5, 0, c.insConsig);
      Gerador.wCampo(tcStr, "", "nrContr", 0, 40, 0, c.nrContr);
    }
    Gerador.wGrupo("/consigFGTS");
    return;
  }
  for (const TConsigFGTSItem* c : lista) {
    Gerador.wGrupo("consigFGTS");
    Gerador.wCampo(tcStr, "", "insConsig", 0, 5, 0, c->insConsig);
    Gerador.wCampo(tcStr, "", "nrContr", 0, 40, 0, c->nrContr);
    Gerador.wGrupo("/consigFGTS");
  }
  AlertarExcessoOcorrencias("consigFGTS", "Informações sobre operação de crédito consignado com garantia de FGTS",
                            lista.Count(), 99);
}

void TEvtDeslig::GerarVerbasResc(const TVerbasRescS2299& v) {
  const bool v2x = Em2xS2299(VersaoDF);
  Gerador.wGrupo("verbasResc");
  for (const TDMDevCollectionItemS2299* d : v.dmDev) {
    Gerador.wGrupo("dmDev");
    Gerador.wCampo(tcStr, "", "ideDmDev", 1, 30, 1, d->ideDmDev);
    if (d->infoPerApurInst()) {
      Gerador.wGrupo("infoPerApur");
      // No S-1.0 termination has room for health-plan data.
      GerarIdeEstabLot(d->infoPerApur().ideEstabLot, v2x, true);
      Gerador.wGrupo("/infoPerApur");
    }
    if (d->infoPerAntInst()) GerarInfoPerAnt(d->infoPerAnt());
    if (v2x) {
      for (const TInfoTrabIntermItem* t : d->infoTrabInterm) {
        Gerador.wGrupo("infoTrabInterm");
        Gerador.wCampo(tcStr, "", "codConv", 1, 30, 1, t->codConv);
        Gerador.wGrupo("/infoTrabInterm");
      }
      AlertarExcessoOcorrencias("infoTrabInterm", "Lista de Trabalhos Intermitente", d->infoTrabInterm.Count(), 99);
    } else if (d->infoTrabInterm.Count() > 0) {
      AlertarDadoSemLugar("infoTrabInterm", true);
    }
    Gerador.wGrupo("/dmDev");
  }
  AlertarExcessoOcorrencias("dmDev", "Lista de Demonstrativos", v.dmDev.Count(), 50);
  GerarProcJudTrab(v.procJudTrab(), true);
  if (v.infoMVInst()) GerarInfoMV(v.infoMV());
  if (VersaoDF != ve02_04_01 && !Trim(v.ProcCS.nrProcJud).empty()) {
    Gerador.wGrupo("procCS");
    Gerador.wCampo(tcStr, "", "nrProcJud", 1, 20, 1, v.ProcCS.nrProcJud);
    Gerador.wGrupo("/procCS");
  }
  Gerador.wGrupo("/verbasResc");
}

void TEvtDeslig::GerarInfoPerAnt(const pcesS2299::TInfoPerAnt& p) {
  const bool v2x = Em2xS2299(VersaoDF);
  Gerador.wGrupo("infoPerAnt");
  for (const TIdeADCItem* a : p.ideADC) {
    Gerador.wGrupo("ideADC");
    // S-1.0 knows the agreement's date (optional), kind and description only.
    if (v2x || DataInformadaS2299(a->dtAcConv))
      Gerador.wCampo(tcDat, "", "dtAcConv", 10, 10, v2x ? 1 : 0, DataS2299(a->dtAcConv));
    Gerador.wCampo(tcStr, "", "tpAcConv", 1, 1, 1, TpAcConvToStr(a->tpAcConv));
    if (v2x) {
      Gerador.wCampo(tcStr, "", "compAcConv", 7, 7, 0, a->compAcConv);
      Gerador.wCampo(tcDat, "", "dtEfAcConv", 10, 10, 1, DataS2299(a->dtEfAcConv));
    }
    Gerador.wCampo(tcStr, "", "dsc", 1, 255, 1, a->dsc);
    for (const TIdePeriodoItem* per : a->idePeriodo) {
      Gerador.wGrupo("idePeriodo");
      Gerador.wCampo(tcStr, "", "perRef", 7, 7, 1, per->perRef);
      // No layout has health-plan data for earlier periods.
      GerarIdeEstabLot(per->ideEstabLot, false, true);
      Gerador.wGrupo("/idePeriodo");
    }
    AlertarExcessoOcorrencias("idePeriodo", "Lista de Identificação de Periodos", a->idePeriodo.Count(), 180);
    Gerador.wGrupo("/ideADC");
  }
  AlertarExcessoOcorrencias("ideADC", "Lista de Identificação de ADC", p.ideADC.Count(), 8);
  Gerador.wGrupo("/infoPerAnt");
}

// ---- INI reader ------------------------------------------------------------------------------------

namespace {

// The groups written for some reasons only (the writer's conditions above): one given with a reason
// that does not take it is refused naming its key and the reason, never left out. A group the
// layout has no place for whatever the reason (nrCertObito in S-1.0, mudancaCPF before 2.05.00,
// procCS in 2.04.01) is the layout's, not the reason's, and is not refused here.
void RecusarGruposDeOutroMotivo(const TLeitorIniEvento& ini, TVersaoeSocial versao, const std::string& mtv) {
  const std::string sec = "infoDeslig";
  if (Em2xS2299(versao) && pcesS2299::CertObitoDoMotivo(mtv, versao) == pcesS2299::gmSemLugar &&
      !ini.Texto(sec, "nrCertObito").empty())
    ini.DependenteSemLugar(sec, "nrCertObito", "mtvDeslig", mtv);
  // S-1.0 takes the labour process with any reason ("Se preenchido, deve ser um processo judicial
  // válido"): there a given one is written.
  if (pcesS2299::ProcTrabDoMotivo(mtv, versao) == pcesS2299::gmSemLugar && !ini.Texto(sec, "nrProcTrab").empty())
    ini.DependenteSemLugar(sec, "nrProcTrab", "mtvDeslig", mtv);
  const auto recusar = [&](const std::string& grupo, bool cabe) {
    if (cabe) return;
    const std::string chave = ini.PrimeiraChaveComValor(grupo);
    if (!chave.empty()) ini.DependenteSemLugarEm(grupo, chave, sec, "mtvDeslig", mtv);
  };
  recusar("sucessaoVinc", pcesS2299::MotivoComSucessora(mtv, versao));
  recusar("transfTit", pcesS2299::TransfTitDoMotivo(mtv, versao) != pcesS2299::gmSemLugar);
  if ((versao == ve02_05_00 || versao == veS01_00_00) && !pcesS2299::ComMudancaCPF(mtv) &&
      !ini.Texto("mudancaCPF", "novoCPF").empty())
    ini.DependenteSemLugarEm("mudancaCPF", "novoCPF", sec, "mtvDeslig", mtv);
  // The payments: the first section of each of their lists, and the state contribution's process
  // where the layout has it.
  const bool comVerbas = pcesS2299::MotivoComVerbasResc(mtv, versao);
  for (const char* grupo : {"dmDev01", "procJudTrab01", "infoMV", "remunOutrEmpr01"}) recusar(grupo, comVerbas);
  if (versao != ve02_04_01 && !comVerbas && !ini.Texto("ProcCS", "nrProcJud").empty())
    ini.DependenteSemLugarEm("ProcCS", "nrProcJud", sec, "mtvDeslig", mtv);
}

}  // namespace

bool TEvtDeslig::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS2299, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerCabecalhoNaoPeriodico(*this, IdeEvento, IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);
    ini.LerIdeVinculo(IdeVinculo, TLeitorIniEvento::cvNisTrabObrigatorio | TLeitorIniEvento::cvMatricula);

    TInfoDeslig& i = InfoDeslig;
    std::string sec = "infoDeslig";
    const bool v2x = Em2xS2299(Configuracoes().Geral()->VersaoDF);
    i.mtvDeslig = ini.TextoObrigatorio(sec, "mtvDeslig");
    // The reason decides which of the groups given are written: one outside the table is refused,
    // never sent with the groups of the reason the text meant left out.
    if (!pcesS2299::MotivoDaTabela(i.mtvDeslig, Configuracoes().Geral()->VersaoDF) && !ini.Explorando())
      ini.ValorInvalido(sec, "mtvDeslig", i.mtvDeslig);
    // The date of the notice exists in S-1.0 alone: the 2.x layouts do not read it (so, given, it is
    // named as not sent).
    if (!v2x) i.dtAvPrv = ini.Data(sec, "dtAvPrv");
    i.dtDeslig = ini.DataObrigatoria(sec, "dtDeslig");
    i.indPagtoAPI = ini.CodigoObrigatorio(sec, "indPagtoAPI", StrToSimNao);  // required: never assumed
    // The projected end of the notice belongs to a notice paid as compensation (indPagtoAPI S) in
    // 2.x; S-1.0 only says it is required then ("Obrigatório se indPagtoAPI = S"): there a date
    // given with another value is written (TLeitorIniEvento: dependants of a code).
    i.dtProjFimAPI = ini.Data(sec, "dtProjFimAPI");
    if (v2x && i.indPagtoAPI != tpSim && !ini.Texto(sec, "dtProjFimAPI").empty())
      ini.DependenteSemLugar(sec, "dtProjFimAPI", "indPagtoAPI", ini.Texto(sec, "indPagtoAPI"));
    // Required in 2.x; S-1.0 requires it of a CLT worker only (the authority's check), so there a
    // text without it leaves the element out, unless its percentage or amount is given.
    const bool pensaoDada = !ini.Texto(sec, "percAliment").empty() || !ini.Texto(sec, "vrAlim").empty();
    i.pensAlim = ini.CodigoObrigatorioSe(v2x || pensaoDada, sec, "pensAlim", StrToPensaoAlim, &i.pensAlimInformado);
    ini.LerPensaoAlim(sec, i.pensAlim, i.percAliment, i.vrAlim);
    i.nrCertObito = ini.Texto(sec, "nrCertObito");
    i.nrProcTrab = ini.Texto(sec, "nrProcTrab");
    RecusarGruposDeOutroMotivo(ini, Configuracoes().Geral()->VersaoDF, i.mtvDeslig);
    // Required where written (2.x): the notice is never assumed worked in full. S-1.0 has no place for it.
    i.indCumprParc = ini.CodigoObrigatorioSe(Configuracoes().Geral()->VersaoDF != veS01_00_00, sec, "indCumprParc",
                                             StrToCumprParcialAviso, &i.indCumprParcInformado);
    // The days worked of an intermittent contract as a number exist in 2.04.02 and 2.05.00 alone
    // (S-1.0 lists the days, infoInterm; 2.04.01 has neither): read there alone.
    if (Configuracoes().Geral()->VersaoDF == ve02_04_02 || Configuracoes().Geral()->VersaoDF == ve02_05_00)
      i.QtdDiasInterm = ini.Inteiro32(sec, "qtdDiasInterm", -1);
    i.Observacao = ini.Texto(sec, "observacao");
    // The layouts after 2.04.01 write the observations as a list: the text's observation is its one
    // item there, never left out.
    if (!i.Observacao.empty()) i.observacoes.New()->observacao = i.Observacao;

    // The days worked are written by S-1.0 only: 2.x demands none of their keys, and an item given
    // there is kept without its day for the writer to name the group in the Log as not sent.
    ini.ParaCadaSecaoNumerada("infoInterm", 2, "dia", [&](const std::string& s, const std::string& valor) {
      pcesS2299::TinfoIntermCollectionItem* item = i.infoInterm().New();
      if (v2x) return;
      const int64_t dia = ini.Inteiro(s, "dia", 0);
      if (dia < 0 || dia > 255) ini.ValorInvalido(s, "dia", valor);
      item->dia = static_cast<uint8_t>(dia);
    }, TLeitorIniEvento::FimSe(!v2x), TLeitorIniEvento::gsNenhum);

    // Either pair of names sets the successor; a key counts only when it holds a value, and
    // tpInsc/nrInsc, read last, decide when both pairs are given. The kind is written from 2.05.00
    // on: 2.04.x (the CNPJ alone) do not read it, and so, given, name it as not sent.
    sec = "sucessaoVinc";
    const bool comTipoEscrito = Configuracoes().Geral()->VersaoDF == ve02_05_00 || !v2x;
    for (const auto& [tp, nr] : {std::pair{"tpInscSuc", "cnpjSucessora"}, std::pair{"tpInsc", "nrInsc"}}) {
      if (comTipoEscrito && !ini.Texto(sec, tp).empty()) i.SucessaoVinc.tpInsc = ini.Codigo(sec, tp, "", StrToTpInsc);
      if (!ini.Texto(sec, nr).empty()) i.SucessaoVinc.nrInsc = ini.Texto(sec, nr);
    }
    // A successor given (its number, or its kind where the layout writes one: 2.05.00 on) is
    // written with its number and its kind: neither is assumed, nor the successor dropped for its
    // number missing. The missing key is named under both its names.
    {
      const TVersaoeSocial versao = Configuracoes().Geral()->VersaoDF;
      const bool comNumero = !ini.Texto(sec, "nrInsc").empty() || !ini.Texto(sec, "cnpjSucessora").empty();
      const bool comTipo =
          comTipoEscrito && (!ini.Texto(sec, "tpInsc").empty() || !ini.Texto(sec, "tpInscSuc").empty());
      // The names of the text: the element's own (cnpjSucessora, tpInscSuc) when it uses one of them.
      const bool nomesDoElemento = ini.TemChave(sec, "cnpjSucessora") || ini.TemChave(sec, "tpInscSuc");
      // The reasons whose successor the layout requires: never sent without it.
      const bool exigida = pcesS2299::SucessoraDoMotivo(i.mtvDeslig, versao) == pcesS2299::gmObrigatorio;
      if (comNumero || (comTipo && comTipoEscrito) || exigida) {
        if (!comNumero)
          nomesDoElemento ? ini.ChaveAusenteOu(sec, "cnpjSucessora", "nrInsc") : ini.ChaveAusenteOu(sec, "nrInsc", "cnpjSucessora");
        if (comTipoEscrito && !comTipo)
          nomesDoElemento ? ini.ChaveAusenteOu(sec, "tpInscSuc", "tpInsc") : ini.ChaveAusenteOu(sec, "tpInsc", "tpInscSuc");
      }
    }

    sec = "transfTit";
    const TVersaoeSocial versao = Configuracoes().Geral()->VersaoDF;
    if (ini.SecaoComValor(sec) ||
        pcesS2299::TransfTitDoMotivo(i.mtvDeslig, versao) == pcesS2299::gmObrigatorio) {
      i.transfTit.cpfSubstituto = ini.TextoObrigatorio(sec, "cpfSubstituto");
      i.transfTit.dtNascto = ini.DataObrigatoria(sec, "dtNascto");
    }
    // S-1.0 requires the new CPF of its reason: "mudancaCPF: O (se mtvDeslig = [36])". The group
    // exists from 2.05.00 on: 2.04.x do not read it (so, given, it is named as not sent).
    if (versao == ve02_05_00 || versao == veS01_00_00)
      i.mudancaCPF.novoCPF = ini.TextoObrigatorioSe(versao == veS01_00_00 && pcesS2299::ComMudancaCPF(i.mtvDeslig),
                                                    "mudancaCPF", "novoCPF");

    TLeitorIniEvento::TOpcoesEstabLot atual;
    // Optional where written (S-1.0): a missing indApurIR states no kind of calculation.
    atual.IndApurIR = TLeitorIniEvento::liaPadraoVazio;
    atual.Detalhes = TLeitorIniEvento::TOpcoesEstabLot::dtPorEstab;
    const TLeitorIniEvento::TOpcoesEstabLot anterior;  // payment items only
    ini.ParaCadaSecaoNumerada("dmDev", 2, "ideDmDev", [&](const std::string& s, const std::string& ide) {
      TDMDevCollectionItemS2299* d = i.VerbasResc().dmDev.New();
      d->ideDmDev = ide;
      const std::string numDmDev = s.substr(5);
      // The current period's establishments; each brings the earlier periods numbered with it.
      ini.LerIdeEstabLot(numDmDev, [&]() -> auto& { return d->infoPerApur().ideEstabLot; }, atual,
                         [&](const std::string& numEstab, TideEstabLotItem&) {
        // The agreement's date is required in 2.x and optional in S-1.0 (there a section is an
        // agreement by its presence).
        ini.ParaCadaSecaoNumerada("ideADC" + numEstab, 1, "dtAcConv", [&](const std::string& sa, const std::string&) {
          TIdeADCItem* a = d->infoPerAnt().ideADC.New();
          a->dtAcConv = ini.DataObrigatoriaSe(v2x, sa, "dtAcConv");
          a->tpAcConv = ini.CodigoObrigatorio(sa, "tpAcConv", StrToTpAcConv);  // required: never assumed
          // The agreement's period and effective date are 2.x's (required there): S-1.0 does not
          // read them (so, given, they are named as not sent).
          if (v2x) {
            a->compAcConv = ini.Texto(sa, "compAcConv");
            a->dtEfAcConv = ini.DataObrigatoria(sa, "dtEfAcConv");
          }
          a->dsc = ini.TextoObrigatorio(sa, "dsc");
          const std::string numADC = sa.substr(6);
          ini.ParaCadaSecaoNumerada("idePeriodo" + numADC, 3, "perRef", [&](const std::string& sp, const std::string& per) {
            TIdePeriodoItem* p = a->idePeriodo.New();
            p->perRef = per;
            ini.LerIdeEstabLot(sp.substr(10), [&]() -> auto& { return p->ideEstabLot; }, anterior);
          });
        }, v2x ? TLeitorIniEvento::flFimOuVazio : TLeitorIniEvento::flSecaoAusenteOuFim);
      });
      // Written by 2.x only: S-1.0 demands none of its keys.
      ini.ParaCadaSecaoNumerada("infoTrabInterm" + numDmDev, 2, "codConv",
                                [&](const std::string&, const std::string& cod) { d->infoTrabInterm.New()->codConv = cod; },
                                TLeitorIniEvento::FimSe(v2x), TLeitorIniEvento::gsNenhum);
    });

    ini.LerProcJudTrabEInfoMV([&]() -> TVerbasResc& { return i.VerbasResc(); });

    // The judicial process that suspends the termination's social contribution: 2.04.01 has no procCS,
    // so there it is not read, and is named.
    sec = "ProcCS";
    if (Configuracoes().Geral()->VersaoDF == ve02_04_01)
      ini.NaoEnviado(sec, "nrProcJud",
                     "o leiaute 2.04.01 não tem o processo da contribuição social rescisória (procCS)");
    else if (!ini.Texto(sec, "nrProcJud").empty())
      i.VerbasResc().ProcCS.nrProcJud = ini.Texto(sec, "nrProcJud");

    sec = "quarentena";
    if (!ini.Texto(sec, "dtFimQuar").empty()) i.Quarentena.dtFimQuar = ini.Data(sec, "dtFimQuar");

    // 2.04.01 opens each loan with idConsig (required there), whose "N" has no institution; the
    // later layouts have no idConsig and require the institution and the contract.
    const bool comIdConsig = Configuracoes().Geral()->VersaoDF == ve02_04_01;
    ini.ParaCadaSecaoNumerada("consigFGTS", 2, comIdConsig ? "idConsig" : "insConsig",
                              [&](const std::string& s, const std::string&) {
      // 2.04.01 holds one loan ("consigFGTS", one occurrence): a second one, which the writer could
      // not send, is refused naming its section.
      if (comIdConsig && i.consigFGTS.Count() == 1 && !ini.Explorando())
        ini.SecaoSemLugar(s, "o leiaute 2.04.01 admite um só empréstimo consignado (consigFGTS, uma ocorrência)");
      TConsigFGTSItem* c = i.consigFGTS.New();
      // idConsig is 2.04.01's alone: the later layouts do not read it (so, given, it is named as not
      // sent).
      if (comIdConsig) c->idConsig = ini.CodigoObrigatorio(s, "idConsig", StrToSimNao);
      c->insConsig = ini.TextoObrigatorioSe(!comIdConsig, s, "insConsig");
      c->nrContr = ini.TextoObrigatorioSe(!comIdConsig, s, "nrContr");
      if (comIdConsig && c->idConsig != tpSim && !c->insConsig.empty())
        ini.DependenteSemLugar(s, "insConsig", "idConsig", ini.Texto(s, "idConsig"));
    }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
  });
}
