/*
 * Carries one career entry between INI text and XML through InfoCarreira. LerArqIni fills the
 * identification, then the description, law and situation unless the mode is an exclusion, and
 * finally a new validity for an alteration. GerarXML hands the mode and the two group writers to
 * GerarInfoTabela. The career data is a plain member here, so it exists in every mode and has no
 * presence test; only the new validity is optional.
 */
#include "esocial/events/pcesS1035.h"

#include "esocial/pcesLeitorIni.h"

namespace {

// Used for both writing and reading, which keeps the event name the same in the two directions.
constexpr const char* kEventoS1035 = "evtTabCarreira";

}  // namespace

TEvtTabCarreira::TEvtTabCarreira(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtTabCarreira::~TEvtTabCarreira() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtTabCarreira::GerarXML() {
  return GerarXMLEvento(kEventoS1035, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);

    // The new validity goes in as a pointer, null when the period was not set, so NovaValidade()
    // is not called just to find out.
    GerarInfoTabela(
        "infoCarreira", ModoLancamento, [&] { GerarIdeCarreira(); }, [&] { GerarDadosCarreira(); },
        InfoCarreira.novaValidadeInst() ? &InfoCarreira.NovaValidade() : nullptr);
  });
}

void TEvtTabCarreira::GerarIdeCarreira() {
  const TIdeCarreira& ide = InfoCarreira.ideCarreira;
  Gerador.wGrupo("ideCarreira");
  Gerador.wCampo(tcStr, "", "codCarreira", 1, 30, 1, ide.codCarreira);
  Gerador.wCampo(tcStr, "", "iniValid", 7, 7, 1, ide.iniValid);
  Gerador.wCampo(tcStr, "", "fimValid", 7, 7, 0, ide.fimValid);
  Gerador.wGrupo("/ideCarreira");
}

void TEvtTabCarreira::GerarDadosCarreira() {
  const TDadosCarreira& d = InfoCarreira.dadosCarreira;
  Gerador.wGrupo("dadosCarreira");
  Gerador.wCampo(tcStr, "", "dscCarreira", 1, 100, 1, d.dscCarreira);
  // The law's number may be absent (0 before the value), while its date on the next line may not;
  // LerArqIni follows the same split with Texto and DataObrigatoria.
  Gerador.wCampo(tcStr, "", "leiCarr", 1, 12, 0, d.leiCarr);
  Gerador.wCampo(tcDat, "", "dtLeiCarr", 10, 10, 1, Variant::DataHora(d.dtLeiCarr));
  // sitCarr has the same type as sitCargo of S-1030, tpSitCargo, but its own pair of converters:
  // SitCarrToStr here and StrToSitCarr in LerArqIni. Keep the two in step.
  Gerador.wCampo(tcInt, "", "sitCarr", 1, 1, 1, SitCarrToStr(d.sitCarr));
  Gerador.wGrupo("/dadosCarreira");
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtTabCarreira::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1035, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ModoLancamento = ini.ModoLancamento();
    ini.LerIdeEvento(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    std::string_view sec = "ideCarreira";
    TIdeCarreira& ide = InfoCarreira.ideCarreira;
    // The career and the start of its validity are never assumed.
    ide.codCarreira = ini.TextoObrigatorio(sec, "codCarreira");
    ide.iniValid = ini.TextoObrigatorio(sec, "iniValid");
    ide.fimValid = ini.Texto(sec, "fimValid");
    // Ends the lambda only. The method leaves dadosCarreira as it was, so its required keys are
    // not asked of an exclusion.
    if (ModoLancamento == mlExclusao) return;

    sec = "dadosCarreira";
    TDadosCarreira& d = InfoCarreira.dadosCarreira;
    d.dscCarreira = ini.TextoObrigatorio(sec, "dscCarreira");
    d.leiCarr = ini.Texto(sec, "leiCarr");
    d.dtLeiCarr = ini.DataObrigatoria(sec, "dtleiCarr");  // the key is spelled with a lower-case l
    d.sitCarr = ini.CodigoObrigatorio(sec, "sitCarr", StrToSitCarr);  // required: never assumed

    // Both conditions must hold: an alteration without any value in the section keeps its validity
    // as given in ideCarreira.
    if (ModoLancamento == mlAlteracao && ini.SecaoComValor("novaValidade"))
      ini.LerIdePeriodo("novaValidade", InfoCarreira.NovaValidade());
  });
}
