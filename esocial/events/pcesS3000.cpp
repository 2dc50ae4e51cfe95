#include "esocial/events/pcesS3000.h"

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEventoS3000 = "evtExclusao";

// Kinds whose exclusion identifies the worker and, when given, the payroll period.
bool TrabalhadorEPeriodo(TTipoEvento t) { return t == teS1200 || t == teS1202 || t == teS2299 || t == teS1210; }

// The periodic events whose exclusion names the period in S-1.0 (S-1200 to S-1280, and S-1300).
bool PeriodicoS10(TTipoEvento t) {
  return t == teS1200 || t == teS1202 || t == teS1207 || t == teS1210 || t == teS1250 || t == teS1260 ||
         t == teS1270 || t == teS1280 || t == teS1300;
}

}  // namespace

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
    if (TrabalhadorEPeriodo(ie.tpEvento)) {
      GerarIdeTrabalhador2(ie.IdeTrabalhador);
      if (ie.tpEvento == teS1210 && VersaoDF == veS01_00_00)
        GerarIdeFolhaPagto2(ie.IdeFolhaPagto);
      else
        GerarIdeFolhaPagto(ie.IdeFolhaPagto);
    } else if (!ie.IdeFolhaPagto.perApur.empty()) {
      GerarIdeFolhaPagto(ie.IdeFolhaPagto);
    } else {
      GerarIdeTrabalhador2(ie.IdeTrabalhador);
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

    // The worker is given by any value of the section; the CPF is then required.
    sec = "ideTrabalhador";
    if (ini.SecaoComValor(sec)) {
      InfoExclusao.IdeTrabalhador.cpfTrab = ini.TextoObrigatorio(sec, "cpfTrab");
      InfoExclusao.IdeTrabalhador.nisTrab = ini.Texto(sec, "nisTrab");
    }
    sec = "ideFolhaPagto";
    // Read when it gives the indicator or the period (a period alone is not dropped). The kind of
    // period is never assumed: 2.x requires it in the group; S-1.0 only for the exclusion of S-1200,
    // S-1202, S-1207, S-1280 and S-1300 ("obrigatório e exclusivo"): one given for the exclusion of
    // another event is refused naming tpEvento, never dropped.
    if (!ini.Texto(sec, "indApuracao").empty() || !ini.Texto(sec, "perApur").empty()) {
      const TTipoEvento t = InfoExclusao.tpEvento;
      const bool exigido = Configuracoes().Geral()->VersaoDF != veS01_00_00 || t == teS1200 || t == teS1202 ||
                           t == teS1207 || t == teS1280 || t == teS1300;
      if (!exigido && !ini.Texto(sec, "indApuracao").empty())
        ini.DependenteSemLugarEm(sec, "indApuracao", "infoExclusao", "tpEvento", ini.Texto("infoExclusao", "tpEvento"));
      TIdeFolhaPagto& f = InfoExclusao.IdeFolhaPagto;
      f.indApuracao = ini.CodigoObrigatorioSe(exigido, sec, "indApuracao", StrToIndApuracao, &f.indApuracaoInformado);
      f.perApur = ini.TextoObrigatorio(sec, "perApur");
    }
    // An S-1210 is excluded by its period alone in S-1.0: the period is read without indApuracao too.
    if (InfoExclusao.tpEvento == teS1210) InfoExclusao.IdeFolhaPagto.perApur = ini.Texto(sec, "perApur");
    // The worker is written for the exclusion of a worker's payroll or termination, and of any
    // event named without a period (S-1.0: "O" for the non-periodic events and S-1200 to S-1210):
    // there its CPF is required, also without the section, never written empty.
    const bool trabalhadorEscrito =
        TrabalhadorEPeriodo(InfoExclusao.tpEvento) || InfoExclusao.IdeFolhaPagto.perApur.empty();
    if (trabalhadorEscrito && InfoExclusao.IdeTrabalhador.cpfTrab.empty()) ini.ChaveAusente("ideTrabalhador", "cpfTrab");
    // S-1.0 requires the period of an excluded periodic event ("O (se tpEvento corresponder a um dos
    // eventos periódicos (S-1200 a S-1280 ou S-1300))"): also without the section, never left out.
    if (Configuracoes().Geral()->VersaoDF == veS01_00_00 && PeriodicoS10(InfoExclusao.tpEvento) &&
        InfoExclusao.IdeFolhaPagto.perApur.empty())
      ini.ChaveAusente(sec, "perApur");
  });
}
