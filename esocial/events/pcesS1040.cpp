/*
 * Reads one entry of the function table from INI text into InfoFuncao and writes it from there as
 * XML. The mode, read early, limits the reader: an exclusion needs only the identification, an
 * alteration may add a new validity. On writing, GerarInfoTabela receives the mode and both group
 * writers as callbacks. Failure messages get a prefix built by this event itself.
 */
#include "esocial/events/pcesS1040.h"

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEventoS1040 = "evtTabFuncao";

}  // namespace

TEvtTabFuncao::TEvtTabFuncao(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtTabFuncao::~TEvtTabFuncao() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtTabFuncao::GerarXML() {
  // The fourth argument builds the text put before a failure message: for an Id of ID1 it gives
  // ID1, a line break and one space, and the message follows.
  return GerarXMLEvento(
      kEventoS1040, IdeEmpregador.NrInsc,
      [&] {
        GerarIdeEvento(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);

        // The callbacks run on this object, so a derived class that overrides the virtual
        // GerarIdeFuncao has its own version called; GerarDadosFuncao is not virtual and cannot be
        // replaced that way.
        GerarInfoTabela(
            "infoFuncao", ModoLancamento, [&] { GerarIdeFuncao(); }, [&] { GerarDadosFuncao(); },
            InfoFuncao.novaValidadeInst() ? &InfoFuncao.NovaValidade() : nullptr);
      },
      [](const std::string& Id) { return Id + "\r\n "; });
}

void TEvtTabFuncao::GerarIdeFuncao() {
  const TIdeFuncao& ide = InfoFuncao.IdeFuncao;
  Gerador.wGrupo("ideFuncao");
  Gerador.wCampo(tcStr, "", "codFuncao", 1, 30, 1, ide.codFuncao);
  Gerador.wCampo(tcStr, "", "iniValid", 7, 7, 1, ide.iniValid);
  Gerador.wCampo(tcStr, "", "fimValid", 7, 7, 0, ide.fimValid);
  Gerador.wGrupo("/ideFuncao");
}

void TEvtTabFuncao::GerarDadosFuncao() {
  // Can be const because the data has plain fields only, with no optional group inside.
  const TDadosFuncao& d = InfoFuncao.DadosFuncao();
  Gerador.wGrupo("dadosFuncao");
  Gerador.wCampo(tcStr, "", "dscFuncao", 1, 100, 1, d.dscFuncao);
  Gerador.wCampo(tcStr, "", "codCBO", 1, 6, 1, d.codCBO);
  Gerador.wGrupo("/dadosFuncao");
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtTabFuncao::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1040, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ModoLancamento = ini.ModoLancamento();
    ini.LerIdeEvento(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    std::string_view sec = "ideFuncao";
    TIdeFuncao& ide = InfoFuncao.IdeFuncao;
    // The function and the start of its validity are never assumed.
    ide.codFuncao = ini.TextoObrigatorio(sec, "codFuncao");
    ide.iniValid = ini.TextoObrigatorio(sec, "iniValid");
    ide.fimValid = ini.Texto(sec, "fimValid");
    // Returning before DadosFuncao() is called leaves the data group untouched for an exclusion
    // and does not demand dscFuncao or codCBO.
    if (ModoLancamento == mlExclusao) return;

    sec = "dadosFuncao";
    TDadosFuncao& d = InfoFuncao.DadosFuncao();
    d.dscFuncao = ini.TextoObrigatorio(sec, "dscFuncao");
    d.codCBO = ini.TextoObrigatorio(sec, "codCBO");  // required: no occupation is assumed

    // SecaoComValor keeps NovaValidade() from being called for an alteration that gives no new
    // period, so novaValidadeInst() can tell GerarXML whether there is one.
    if (ModoLancamento == mlAlteracao && ini.SecaoComValor("novaValidade"))
      ini.LerIdePeriodo("novaValidade", InfoFuncao.NovaValidade());
  });
}
