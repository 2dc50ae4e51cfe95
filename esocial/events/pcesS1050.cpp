#include "esocial/events/pcesS1050.h"

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEventoS1050 = "evtTabHorTur";
constexpr int kMaximoIntervalos = 99;

}  // namespace

TEvtTabHorTur::TEvtTabHorTur(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtTabHorTur::~TEvtTabHorTur() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtTabHorTur::GerarXML() {
  return GerarXMLEvento(kEventoS1050, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);

    GerarInfoTabela(
        "infoHorContratual", ModoLancamento, [&] { GerarIdeHorContratual(); }, [&] { GerarDadosHorContratual(); },
        InfoHorContratual.novaValidadeInst() ? &InfoHorContratual.novaValidade() : nullptr);
  });
}

void TEvtTabHorTur::GerarIdeHorContratual() {
  const TideHorContratual& ide = InfoHorContratual.ideHorContratual;
  Gerador.wGrupo("ideHorContratual");
  Gerador.wCampo(tcStr, "", "codHorContrat", 1, 30, 1, ide.codHorContrat);
  Gerador.wCampo(tcStr, "", "iniValid", 7, 7, 1, ide.iniValid);
  Gerador.wCampo(tcStr, "", "fimValid", 7, 7, 0, ide.fimValid);
  Gerador.wGrupo("/ideHorContratual");
}

void TEvtTabHorTur::GerarDadosHorContratual() {
  const TDadosHorContratual& d = InfoHorContratual.dadosHorContratual();
  Gerador.wGrupo("dadosHorContratual");
  Gerador.wCampo(tcStr, "", "hrEntr", 4, 4, 1, d.hrEntr);
  Gerador.wCampo(tcStr, "", "hrSaida", 4, 4, 1, d.hrSaida);
  // The lengths are written as their decimal text: 0 is "0", never left out.
  Gerador.wCampo(tcStr, "", "durJornada", 1, 4, 1, std::to_string(d.durJornada));
  Gerador.wCampo(tcStr, "", "perHorFlexivel", 1, 1, 1, SimNaoToStr(d.perHorFlexivel));
  GerarHorarioIntervalo(d.horarioIntervalo);
  Gerador.wGrupo("/dadosHorContratual");
}

void TEvtTabHorTur::GerarHorarioIntervalo(const THorarioIntervaloCollection& lista) {
  for (const THorarioIntervaloCollectionItem* h : lista) {
    Gerador.wGrupo("horarioIntervalo");
    Gerador.wCampo(tcStr, "", "tpInterv", 1, 1, 1, TpIntervaloToStr(h->tpInterv));
    Gerador.wCampo(tcStr, "", "durInterv", 1, 3, 1, std::to_string(h->durInterv));
    // A variable break has no fixed start and end.
    if (h->tpInterv == tinHorarioFixo) {
      Gerador.wCampo(tcStr, "", "iniInterv", 4, 4, 1, h->iniInterv);
      Gerador.wCampo(tcStr, "", "termInterv", 4, 4, 1, h->termInterv);
    }
    Gerador.wGrupo("/horarioIntervalo");
  }
  AlertarExcessoOcorrencias("horarioIntervalo", "Lista de Horário de Intervalo", lista.Count(), kMaximoIntervalos);
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtTabHorTur::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1050, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ModoLancamento = ini.ModoLancamento();
    ini.LerIdeEvento(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    std::string_view sec = "ideHorContratual";
    TideHorContratual& ide = InfoHorContratual.ideHorContratual;
    // The working hours and the start of their validity are never assumed.
    ide.codHorContrat = ini.TextoObrigatorio(sec, "codHorContrat");
    ide.iniValid = ini.TextoObrigatorio(sec, "iniValid");
    ide.fimValid = ini.Texto(sec, "fimValid");
    if (ModoLancamento == mlExclusao) return;

    sec = "dadosHorContratual";
    TDadosHorContratual& d = InfoHorContratual.dadosHorContratual();
    // Entry, exit and length are required: no hours are assumed.
    d.hrEntr = ini.TextoObrigatorio(sec, "hrEntr");
    d.hrSaida = ini.TextoObrigatorio(sec, "hrSaida");
    d.durJornada = ini.InteiroObrigatorio(sec, "durJornada");
    d.perHorFlexivel = ini.CodigoObrigatorio(sec, "perHorFlexivel", StrToSimNao);  // required: never assumed

    // Appended to the list; every key is read whatever the kind of break.
    ini.ParaCadaSecaoNumerada("horarioIntervalo", 2, "tpInterv", [&](const std::string& secao, const std::string&) {
      // The list ends at a missing tpInterv or "FIM" (the walker's end key): an item always has one.
      const tpTpIntervalo tipo = ini.Codigo(secao, "tpInterv", {}, StrToTpIntervalo);
      THorarioIntervaloCollectionItem* h = d.horarioIntervalo.New();
      h->tpInterv = tipo;
      h->durInterv = ini.Inteiro32Obrigatorio(secao, "durInterv");  // no length of the break is assumed
      // A fixed break is written with its start and end, then required: never an empty time. A
      // variable break has none (the layout writes them for a fixed break only): times given for
      // it are refused naming both keys, never dropped.
      const bool fixo = tipo == tinHorarioFixo;
      for (const char* chave : {"iniInterv", "termInterv"})
        if (!fixo && !ini.Texto(secao, chave).empty())
          ini.DependenteSemLugar(secao, chave, "tpInterv", ini.Texto(secao, "tpInterv"));
      h->iniInterv = ini.TextoObrigatorioSe(fixo, secao, "iniInterv");
      h->termInterv = ini.TextoObrigatorioSe(fixo, secao, "termInterv");
    }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);

    if (ModoLancamento == mlAlteracao && ini.SecaoComValor("novaValidade"))
      ini.LerIdePeriodo("novaValidade", InfoHorContratual.novaValidade());
  });
}
