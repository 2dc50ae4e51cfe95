/*
 * Fills one job-position event from INI text and writes it out as XML, with InfoCargo as the state
 * shared by the two directions. LerArqIni stores the mode first, because the mode decides how much
 * of the rest is read: an exclusion stops after the identification, and only an alteration looks
 * for a new validity. GerarXML passes the mode, the two group writers and the optional new period
 * to GerarInfoTabela. The public-office group is opened in the reader only when the INI gives it,
 * and the writer tests for it before touching it.
 */
#include "esocial/events/pcesS1030.h"

#include "esocial/pcesLeitorIni.h"

namespace {

// Shared by GerarXML and LerArqIni, so that both name the same event.
constexpr const char* kEventoS1030 = "evtTabCargo";

}  // namespace

TEvtTabCargo::TEvtTabCargo(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtTabCargo::~TEvtTabCargo() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtTabCargo::GerarXML() {
  return GerarXMLEvento(kEventoS1030, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);

    // The last argument is a null pointer when there is no new validity period; novaValidadeInst()
    // is asked first so that NovaValidade() is called only for a period that exists.
    GerarInfoTabela(
        "infoCargo", ModoLancamento, [&] { GerarIdeCargo(); }, [&] { GerarDadosCargo(); },
        InfoCargo.novaValidadeInst() ? &InfoCargo.NovaValidade() : nullptr);
  });
}

void TEvtTabCargo::GerarIdeCargo() {
  const TIdeCargo& ide = InfoCargo.IdeCargo;
  Gerador.wGrupo("ideCargo");
  Gerador.wCampo(tcStr, "", "codCargo", 1, 30, 1, ide.CodCargo);
  Gerador.wCampo(tcStr, "", "iniValid", 7, 7, 1, ide.iniValid);
  // The 0 before the value marks an open-ended validity as acceptable, matching the plain Texto
  // read in LerArqIni; iniValid has a 1 there and is read as required. Seven characters fit a
  // month such as 2024-01.
  Gerador.wCampo(tcStr, "", "fimValid", 7, 7, 0, ide.fimValid);
  Gerador.wGrupo("/ideCargo");
}

void TEvtTabCargo::GerarDadosCargo() {
  // Not const, unlike ide in GerarIdeCargo: cargoPublico() is a non-const method and could not be
  // called through a const reference.
  TDadosCargo& d = InfoCargo.DadosCargo();
  Gerador.wGrupo("dadosCargo");
  Gerador.wCampo(tcStr, "", "nmCargo", 1, 100, 1, d.nmCargo);
  Gerador.wCampo(tcStr, "", "codCBO", 1, 6, 1, d.codCBO);
  if (d.cargoPublicInst()) {
    const TCargoPublico& cp = d.cargoPublico();
    Gerador.wGrupo("cargoPublico");
    Gerador.wCampo(tcStr, "", "acumCargo", 1, 1, 1, AcumCargoToStr(cp.acumCargo));
    Gerador.wCampo(tcStr, "", "contagemEsp", 1, 1, 1, ContagemEspToStr(cp.contagemEsp));
    Gerador.wCampo(tcStr, "", "dedicExcl", 1, 1, 1, SimNaoToStr(cp.dedicExcl));
    Gerador.wGrupo("leiCargo");
    Gerador.wCampo(tcStr, "", "nrLei", 1, 12, 1, cp.leiCargo.nrLei);
    Gerador.wCampo(tcDat, "", "dtLei", 10, 10, 1, Variant::DataHora(cp.leiCargo.dtLei));
    Gerador.wCampo(tcStr, "", "sitCargo", 1, 1, 1, SitCargoToStr(cp.leiCargo.sitCargo));
    Gerador.wGrupo("/leiCargo");
    Gerador.wGrupo("/cargoPublico");
  }
  Gerador.wGrupo("/dadosCargo");
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtTabCargo::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1030, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ModoLancamento = ini.ModoLancamento();
    ini.LerIdeEvento(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    std::string_view sec = "ideCargo";
    TIdeCargo& ide = InfoCargo.IdeCargo;
    // The job position and the start of its validity are never assumed.
    ide.CodCargo = ini.TextoObrigatorio(sec, "codCargo");
    ide.iniValid = ini.TextoObrigatorio(sec, "iniValid");
    ide.fimValid = ini.Texto(sec, "fimValid");
    // Leaves only this lambda, before DadosCargo() is called, so an exclusion carries just the
    // code and its validity.
    if (ModoLancamento == mlExclusao) return;

    TDadosCargo& d = InfoCargo.DadosCargo();
    sec = "dadosCargo";
    d.nmCargo = ini.TextoObrigatorio(sec, "nmCargo");
    d.codCBO = ini.TextoObrigatorio(sec, "codCBO");  // required: no occupation is assumed

    // The public position is given by any value of its sections; each of its keys is then required,
    // the group never dropped with what it gave.
    sec = "cargoPublico";
    // Either section is enough: an INI with nothing but nrLei under leiCargo still enters here,
    // and acumCargo is then demanded from cargoPublico.
    if (ini.SecaoComValor(sec) || ini.SecaoComValor("leiCargo")) {
      TCargoPublico& cp = d.cargoPublico();
      cp.acumCargo = ini.CodigoObrigatorio(sec, "acumCargo", StrToAcumCargo);
      cp.contagemEsp = ini.CodigoObrigatorio(sec, "contagemEsp", StrToContagemEsp);  // required: never assumed
      cp.dedicExcl = ini.CodigoObrigatorio(sec, "dedicExcl", StrToSimNao);  // required: never assumed
      // Must stay after the three codes above, which are looked up under cargoPublico; the law's
      // keys have a section of their own, although the XML nests leiCargo inside cargoPublico.
      sec = "leiCargo";
      cp.leiCargo.nrLei = ini.TextoObrigatorio(sec, "nrLei");
      cp.leiCargo.dtLei = ini.DataObrigatoria(sec, "dtLei");
      cp.leiCargo.sitCargo = ini.CodigoObrigatorio(sec, "sitCargo", StrToSitCargo);  // required: never assumed
    }

    // An inclusion never reaches the read, even if the INI has the section.
    if (ModoLancamento == mlAlteracao && ini.SecaoComValor("novaValidade"))
      ini.LerIdePeriodo("novaValidade", InfoCargo.NovaValidade());
  });
}
