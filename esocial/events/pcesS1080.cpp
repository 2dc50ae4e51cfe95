/*
 * Turns one port operator record into its table event XML, and fills the same record from INI
 * text. Both directions meet in the event's own fields: the INI lambda sets the mode, the
 * identification and the data, and GerarXML later reads them back through the two group writers.
 * The mode has to be known before the data groups, because it decides which of them are read.
 */
#include "esocial/events/pcesS1080.h"

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEventoS1080 = "evtTabOperPort";

}  // namespace

TEvtTabOperPort::TEvtTabOperPort(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtTabOperPort::~TEvtTabOperPort() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtTabOperPort::GerarXML() {
  return GerarXMLEvento(kEventoS1080, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);

    // The writers go in as callbacks, so GerarInfoTabela places them according to the mode. A new
    // validity that was never created is passed as nullptr, without calling its getter.
    GerarInfoTabela(
        "infoOperPortuario", ModoLancamento, [&] { GerarIdeOperPortuario(); }, [&] { GerarDadosOperPortuario(); },
        InfoOperPortuario.novaValidadeInst() ? &InfoOperPortuario.novaValidade() : nullptr);
  });
}

void TEvtTabOperPort::GerarIdeOperPortuario() {
  const TIdeOperPortuario& ide = InfoOperPortuario.ideOperPortuario;
  Gerador.wGrupo("ideOperPortuario");
  Gerador.wCampo(tcStr, "", "cnpjOpPortuario", 14, 14, 1, ide.cnpjOpPortuario);
  Gerador.wCampo(tcStr, "", "iniValid", 7, 7, 1, ide.iniValid);
  // The 0 marks the end of validity as optional, unlike the two fields above; the INI reader
  // likewise accepts it missing.
  Gerador.wCampo(tcStr, "", "fimValid", 7, 7, 0, ide.fimValid);
  Gerador.wGrupo("/ideOperPortuario");
}

void TEvtTabOperPort::GerarDadosOperPortuario() {
  const TDadosOperPortuario& d = InfoOperPortuario.dadosOperPortuario();
  Gerador.wGrupo("dadosOperPortuario");
  Gerador.wCampo(tcStr, "", "aliqRat", 1, 1, 1, AliqRatToStr(d.aliqRat));
  Gerador.wCampo(tcDe4, "", "fap", 1, 5, 1, d.fap);
  // Written as given, not computed here from aliqRat and fap.
  Gerador.wCampo(tcDe4, "", "aliqRatAjust", 1, 5, 1, d.aliqRatAjust);
  Gerador.wGrupo("/dadosOperPortuario");
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtTabOperPort::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1080, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ModoLancamento = ini.ModoLancamento();
    ini.LerIdeEvento(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    std::string_view sec = "ideOperPortuario";
    TIdeOperPortuario& ide = InfoOperPortuario.ideOperPortuario;
    // The operator and the start of its validity are never assumed.
    ide.cnpjOpPortuario = ini.TextoObrigatorio(sec, "cnpjOpPortuario");
    ide.iniValid = ini.TextoObrigatorio(sec, "iniValid");
    ide.fimValid = ini.Texto(sec, "fimValid");
    // Leaves only this lambda, not LerArqIni: an exclusion needs just the identification, so
    // missing rate keys are no error.
    if (ModoLancamento == mlExclusao) return;

    sec = "dadosOperPortuario";
    TDadosOperPortuario& d = InfoOperPortuario.dadosOperPortuario();
    d.aliqRat = ini.CodigoObrigatorio(sec, "aliqRat", StrToAliqRat);  // required: no rate assumed
    // "." or "," as decimal separator; a text that is no number is refused. Both required: no
    // factor nor adjusted rate is assumed.
    d.fap = ini.DecimalObrigatorio(sec, "fap");
    d.aliqRatAjust = ini.DecimalObrigatorio(sec, "aliqRatAjust");

    // An inclusion ignores this section, and an alteration with an empty one leaves novaValidade
    // uncreated, so the writer gets nullptr.
    if (ModoLancamento == mlAlteracao && ini.SecaoComValor("novaValidade"))
      ini.LerIdePeriodo("novaValidade", InfoOperPortuario.novaValidade());
  });
}
