#include "esocial/events/pcesS1070.h"

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEventoS1070 = "evtTabProcesso";
constexpr int kMaximoSuspensoes = 99;

}  // namespace

TEvtTabProcesso::TEvtTabProcesso(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtTabProcesso::~TEvtTabProcesso() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtTabProcesso::GerarXML() {
  return GerarXMLEvento(kEventoS1070, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);

    GerarInfoTabela(
        "infoProcesso", ModoLancamento, [&] { GerarIdeProcesso(); }, [&] { GerarDadosProc(); },
        InfoProcesso.novaValidadeInst() ? &InfoProcesso.novaValidade() : nullptr);
  });
}

void TEvtTabProcesso::GerarIdeProcesso() {
  const TIdeProcesso& ide = InfoProcesso.ideProcesso;
  Gerador.wGrupo("ideProcesso");
  Gerador.wCampo(tcStr, "", "tpProc", 1, 1, 1, TpProcToStr(ide.tpProc));
  Gerador.wCampo(tcStr, "", "nrProc", 1, 21, 1, ide.nrProc);
  Gerador.wCampo(tcStr, "", "iniValid", 7, 7, 1, ide.iniValid);
  Gerador.wCampo(tcStr, "", "fimValid", 7, 7, 0, ide.fimValid);
  Gerador.wGrupo("/ideProcesso");
}

void TEvtTabProcesso::GerarDadosProc() {
  TDadosProc& d = InfoProcesso.dadosProc();
  Gerador.wGrupo("dadosProc");
  // Who brought the process is told for judicial processes only; not given, it is written empty
  // (with its alert), never as the employer. Given for another kind of process it is left out and
  // named in the Log: S-1.0 says only "Validação: Preenchimento obrigatório se tpProc = [2].", and
  // no layout writes it there.
  if (InfoProcesso.ideProcesso.tpProc == tpJudicial)
    Gerador.wCampo(tcStr, "", "indAutoria", 1, 1, 1, IndAutoriaToStr(d.indAutoria));
  else if (d.indAutoria != TDadosProc::IndAutoriaNaoInformada)
    AlertarDadoSemEfeito("indAutoria", "só cabe a um processo judicial (tpProc 2)");
  Gerador.wCampo(tcInt, "", "indMatProc", 1, 2, 1, IndMatProcToStr(d.indMatProc));
  if (VersaoDF != ve02_04_01) Gerador.wCampo(tcStr, "", "observacao", 1, 255, 0, d.observacao);
  if (d.dadosProcJudInst()) GerarDadosProcJud(d.DadosProcJud());
  if (d.infoSuspInst()) GerarInfoSusp(d.infoSusp());
  Gerador.wGrupo("/dadosProc");
}

void TEvtTabProcesso::GerarDadosProcJud(const TDadosProcJud& jud) {
  Gerador.wGrupo("dadosProcJud");
  Gerador.wCampo(tcStr, "", "ufVara", 2, 2, 1, jud.UfVara);
  Gerador.wCampo(tcStr, "", "codMunic", 7, 7, 1, jud.codMunic > 0 ? std::to_string(jud.codMunic) : std::string());
  Gerador.wCampo(tcStr, "", "idVara", 1, 4, 1, jud.idVara);
  Gerador.wGrupo("/dadosProcJud");
}

void TEvtTabProcesso::GerarInfoSusp(const TInfoSuspCollection& lista) {
  for (const TInfoSuspCollectionItem* s : lista) {
    Gerador.wGrupo("infoSusp");
    Gerador.wCampo(tcStr, "", "codSusp", 1, 14, 1, s->codSusp);
    Gerador.wCampo(tcStr, "", "indSusp", 2, 2, 1, IndSuspToStr(s->indSusp));
    Gerador.wCampo(tcDat, "", "dtDecisao", 10, 10, 1, Variant::DataHora(s->dtDecisao));
    Gerador.wCampo(tcStr, "", "indDeposito", 1, 1, 1, SimNaoToStr(s->indDeposito));
    Gerador.wGrupo("/infoSusp");
  }
  AlertarExcessoOcorrencias("infoSusp", "Lista de Informações de Suspensão", lista.Count(), kMaximoSuspensoes);
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TpProcDoS1070NoLeiaute(tpTpProc TpProc, TVersaoeSocial Versao) {
  return Versao != veS01_00_00 || TpProc != tpINSS;
}

bool TEvtTabProcesso::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1070, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ModoLancamento = ini.ModoLancamento();
    ini.LerIdeEvento(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    std::string_view sec = "ideProcesso";
    TIdeProcesso& ide = InfoProcesso.ideProcesso;
    ide.tpProc = ini.CodigoObrigatorio(sec, "tpProc", StrToTpProc);  // required: no kind of process assumed
    if (!TpProcDoS1070NoLeiaute(ide.tpProc, Configuracoes().Geral()->VersaoDF))
      ini.ValorInvalido(sec, "tpProc", ini.Texto(sec, "tpProc"));
    ide.nrProc = ini.TextoObrigatorio(sec, "nrProc");
    ide.iniValid = ini.TextoObrigatorio(sec, "iniValid");
    ide.fimValid = ini.Texto(sec, "fimValid");
    if (ModoLancamento == mlExclusao) return;

    sec = "dadosProc";
    TDadosProc& d = InfoProcesso.dadosProc();
    // Required (the author for judicial processes only, where it is written): never assumed.
    bool autoria = false;
    d.indAutoria = ini.CodigoObrigatorioSe(InfoProcesso.ideProcesso.tpProc == tpJudicial, sec, "indAutoria",
                                           StrToIndAutoria, &autoria);
    if (!autoria) d.indAutoria = TDadosProc::IndAutoriaNaoInformada;
    d.indMatProc = ini.CodigoObrigatorio(sec, "indMatProc", StrToIndMatProc);

    // The court (state under the key "UfVara", city, court number) is given by any value of its
    // section; each is then required, the group never dropped with what it gave.
    sec = "dadosProcJud";
    if (ini.SecaoComValor(sec)) {
      TDadosProcJud& jud = d.DadosProcJud();
      jud.UfVara = ini.TextoObrigatorio(sec, "UfVara");
      jud.codMunic = ini.InteiroObrigatorio(sec, "codMunic");
      jud.idVara = ini.TextoObrigatorio(sec, "idVara");
    }

    ini.ParaCadaSecaoNumerada("infoSusp", 2, "codSusp", [&](const std::string& secao, const std::string& codSusp) {
      // Required, and no default may state a suspension's kind nor a deposit.
      const tpIndSusp indSusp = ini.CodigoObrigatorio(secao, "indSusp", StrToIndSusp);
      const TDateTime dtDecisao = ini.DataObrigatoria(secao, "dtDecisao");
      const tpSimNao indDeposito = ini.CodigoObrigatorio(secao, "indDeposito", StrToSimNao);
      TInfoSuspCollectionItem* s = d.infoSusp().New();
      s->codSusp = codSusp;
      s->indSusp = indSusp;
      s->dtDecisao = dtDecisao;
      s->indDeposito = indDeposito;
    }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);

    if (ModoLancamento == mlAlteracao && ini.SecaoComValor("novaValidade"))
      ini.LerIdePeriodo("novaValidade", InfoProcesso.novaValidade());
  });
}
