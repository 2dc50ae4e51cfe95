#include "esocial/events/pcesS3000.h"

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEventoS3000 = "evtExclusao";

// The number of the event code ("S-2299" gives 2299); 0 for a kind without one.
int NumeroDoEvento(TTipoEvento t) {
  const std::string codigo = TipoEventoToStr(t);
  if (codigo.size() != 6 || codigo.compare(0, 2, "S-") != 0) return 0;
  int n = 0;
  for (size_t i = 2; i < codigo.size(); ++i) {
    if (codigo[i] < '0' || codigo[i] > '9') return 0;
    n = n * 10 + (codigo[i] - '0');
  }
  return n;
}

bool EntreEventos(TTipoEvento t, int De, int Ate) {
  const int n = NumeroDoEvento(t);
  return n >= De && n <= Ate;
}

}  // namespace

TPresencaGrupoExclusao GrupoTrabalhadorNaExclusao(TVersaoeSocial Versao, TTipoEvento Tipo) {
  if (Versao == veS01_00_00)
    return EntreEventos(Tipo, 2190, 2420) || EntreEventos(Tipo, 8299, 8299) || EntreEventos(Tipo, 1200, 1210)
               ? pgeObrigatorio
               : pgeNaoAdmitido;
  return Tipo == teS1200 || Tipo == teS1202 || Tipo == teS1210 || Tipo == teS2299 ? pgeObrigatorio : pgeOpcional;
}

TPresencaGrupoExclusao GrupoFolhaNaExclusao(TVersaoeSocial Versao, TTipoEvento Tipo) {
  if (Versao == veS01_00_00)
    return EntreEventos(Tipo, 1200, 1280) || EntreEventos(Tipo, 1300, 1300) ? pgeObrigatorio : pgeNaoAdmitido;
  return pgeOpcional;
}

bool IndApuracaoNaExclusao(TVersaoeSocial Versao, TTipoEvento Tipo) {
  return Versao != veS01_00_00 || Tipo == teS1200 || Tipo == teS1202 || Tipo == teS1207 || Tipo == teS1280 ||
         Tipo == teS1300;
}

TEvtExclusao::TEvtExclusao(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtExclusao::~TEvtExclusao() = default;

bool TEvtExclusao::GerarXML() {
  return GerarXMLEvento(kEventoS3000, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);

    const TInfoExclusao& ie = InfoExclusao;
    Gerador.wGrupo("infoExclusao");
    Gerador.wCampo(tcStr, "", "tpEvento", 1, 6, 1, TipoEventoToStr(ie.tpEvento));
    Gerador.wCampo(tcStr, "", "nrRecEvt", 1, 40, 1, ie.nrRecEvt);
    const std::string motivo = "informado com tpEvento " + TipoEventoToStr(ie.tpEvento);
    // A group required is written even empty (with its alert); an optional one when given; one
    // given where the layout admits none is named in the Log as not sent.
    const TideTrabalhador2& trab = ie.IdeTrabalhador;
    const TPresencaGrupoExclusao grupoTrab = GrupoTrabalhadorNaExclusao(VersaoDF, ie.tpEvento);
    const bool trabDado = !trab.cpfTrab.empty() || !trab.nisTrab.empty();
    if (grupoTrab == pgeObrigatorio || (grupoTrab == pgeOpcional && trabDado)) {
      GerarIdeTrabalhador2(trab);  // a NIS given in S-1.0 is named there
    } else if (trabDado) {
      AlertarDadoSemEfeito("ideTrabalhador", motivo);
    }
    const TIdeFolhaPagto& folha = ie.IdeFolhaPagto;
    const TPresencaGrupoExclusao grupoFolha = GrupoFolhaNaExclusao(VersaoDF, ie.tpEvento);
    if (grupoFolha == pgeObrigatorio || (grupoFolha == pgeOpcional && !folha.perApur.empty())) {
      Gerador.wGrupo("ideFolhaPagto");
      if (IndApuracaoNaExclusao(VersaoDF, ie.tpEvento))
        Gerador.wCampo(tcStr, "", "indApuracao", 1, 1, 1, IndApuracaoToStr(folha.indApuracao));
      Gerador.wCampo(tcStr, "", "perApur", 4, 7, 1, folha.perApur);
      Gerador.wGrupo("/ideFolhaPagto");
    } else if (!folha.perApur.empty()) {
      AlertarDadoSemEfeito("ideFolhaPagto", motivo);
    }
    Gerador.wGrupo("/infoExclusao");
  });
}

bool TEvtExclusao::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS3000, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    std::string_view sec = "infoExclusao";
    // The event excluded and its receipt are never assumed (never an exclusion of S-1000 by default).
    InfoExclusao.tpEvento = ini.CodigoObrigatorio(sec, "tpEvento", StrToTipoEvento);
    InfoExclusao.nrRecEvt = ini.TextoObrigatorio(sec, "nrRecEvt");

    // The groups after the receipt as GrupoTrabalhadorNaExclusao and GrupoFolhaNaExclusao say for
    // the kind and layout: a required one is demanded also without its section (never written
    // empty); a key given in a group the layout admits for no such kind is refused naming tpEvento.
    const TVersaoeSocial versao = Configuracoes().Geral()->VersaoDF;
    const TTipoEvento tipo = InfoExclusao.tpEvento;
    const std::string tipoDado = ini.Texto("infoExclusao", "tpEvento");
    sec = "ideTrabalhador";
    const TPresencaGrupoExclusao grupoTrab = GrupoTrabalhadorNaExclusao(versao, tipo);
    if (ini.SecaoComValor(sec)) {
      if (grupoTrab == pgeNaoAdmitido)
        ini.DependenteSemLugarEm(sec, ini.PrimeiraChaveComValor(sec), "infoExclusao", "tpEvento", tipoDado);
      InfoExclusao.IdeTrabalhador.cpfTrab = ini.TextoObrigatorio(sec, "cpfTrab");
      InfoExclusao.IdeTrabalhador.nisTrab = ini.Texto(sec, "nisTrab");
    } else if (grupoTrab == pgeObrigatorio) {
      ini.ChaveExigidaPor(sec, "cpfTrab", "infoExclusao", "tpEvento", tipoDado);
    }
    sec = "ideFolhaPagto";
    const TPresencaGrupoExclusao grupoFolha = GrupoFolhaNaExclusao(versao, tipo);
    const bool indDado = !ini.Texto(sec, "indApuracao").empty();
    if (indDado || !ini.Texto(sec, "perApur").empty()) {
      if (grupoFolha == pgeNaoAdmitido)
        ini.DependenteSemLugarEm(sec, indDado ? "indApuracao" : "perApur", "infoExclusao", "tpEvento", tipoDado);
      // The kind of period is never assumed where written; where the layout's rule is exclusive
      // (S-1.0) one given is refused naming tpEvento, never dropped.
      const bool comInd = IndApuracaoNaExclusao(versao, tipo);
      if (!comInd && indDado) ini.DependenteSemLugarEm(sec, "indApuracao", "infoExclusao", "tpEvento", tipoDado);
      TIdeFolhaPagto& f = InfoExclusao.IdeFolhaPagto;
      // S-1.0 demands it by the kind excluded: a missing one is refused naming tpEvento (2.x
      // requires it of every period).
      if (comInd && !indDado && versao == veS01_00_00) ini.ChaveExigidaPor(sec, "indApuracao", "infoExclusao", "tpEvento", tipoDado);
      f.indApuracao = ini.CodigoObrigatorioSe(comInd, sec, "indApuracao", StrToIndApuracao, &f.indApuracaoInformado);
      f.perApur = ini.TextoObrigatorio(sec, "perApur");
    } else if (grupoFolha == pgeObrigatorio) {
      ini.ChaveExigidaPor(sec, "perApur", "infoExclusao", "tpEvento", tipoDado);
    }
  });
}
