#include "esocial/events/pcesS1060.h"

#include "esocial/pcesLeitorIni.h"
#include "framework/pcnLeitor.h"

namespace {

constexpr const char* kEventoS1060 = "evtTabAmbiente";

// A code read back from a validated text; the converter's found flag is not needed.
template <class E>
E CodigoLido(TLeitor& leitor, std::string_view tag, E (*Converter)(bool&, std::string_view)) {
  bool ok = true;
  return Converter(ok, leitor.rCampo(tcStr, tag).AsString());
}

}  // namespace

TEvtTabAmbiente::TEvtTabAmbiente(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtTabAmbiente::~TEvtTabAmbiente() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtTabAmbiente::GerarXML() {
  return GerarXMLEvento(kEventoS1060, ideEmpregador.NrInsc, [&] {
    GerarIdeEvento(ideEvento);
    GerarIdeEmpregador(ideEmpregador);

    GerarInfoTabela(
        "infoAmbiente", ModoLancamento, [&] { GerarIdeAmbiente(); }, [&] { GerarDadosAmbiente(); },
        infoAmbiente.novaValidadeInst() ? &infoAmbiente.novaValidade() : nullptr);
  });
}

void TEvtTabAmbiente::GerarIdeAmbiente() {
  const TIdeAmbiente& ide = infoAmbiente.ideAmbiente;
  Gerador.wGrupo("ideAmbiente");
  Gerador.wCampo(tcStr, "", "codAmb", 1, 30, 1, ide.codAmb);
  Gerador.wCampo(tcStr, "", "iniValid", 7, 7, 1, ide.iniValid);
  Gerador.wCampo(tcStr, "", "fimValid", 7, 7, 0, ide.fimValid);
  Gerador.wGrupo("/ideAmbiente");
}

void TEvtTabAmbiente::GerarDadosAmbiente() {
  TDadosAmbiente& d = infoAmbiente.dadosAmbiente();
  // The 2.04.x group has neither the environment's name nor its workplace code: given ones are told,
  // not sent.
  const bool comNomeELotacao = VersaoDF != ve02_04_01 && VersaoDF != ve02_04_02;
  Gerador.wGrupo("dadosAmbiente");
  if (comNomeELotacao)
    Gerador.wCampo(tcStr, "", "nmAmb", 1, 100, 1, d.nmAmb);
  else if (!d.nmAmb.empty())
    AlertarDadoSemLugar("nmAmb");
  Gerador.wCampo(tcStr, "", "dscAmb", 1, 8000, 1, d.dscAmb);
  Gerador.wCampo(tcStr, "", "localAmb", 1, 1, 1, LocalAmbToStr(d.localAmb));
  // The kind of inscription is written where given (the 2.04.x readers require it; optional in 2.05.00).
  if (d.tpInscInformado) Gerador.wCampo(tcStr, "", "tpInsc", 1, 1, 1, TpInscToStr(d.tpInsc));
  Gerador.wCampo(tcStr, "", "nrInsc", 1, 15, 0, d.nrInsc);
  if (comNomeELotacao)
    Gerador.wCampo(tcStr, "", "codLotacao", 1, 30, 0, d.codLotacao);
  else if (!d.codLotacao.empty())
    AlertarDadoSemLugar("codLotacao");
  // The risk factors live in the 2.04.x group only, which requires one at least (the INI reader and
  // the payroll builder refuse an environment without any there).
  const int fatores = d.fatorRiscoInst() ? d.fatorRisco().Count() : 0;
  for (int i = 0; i < fatores; ++i) {
    if (comNomeELotacao) {
      AlertarDadoSemLugar(TLeitorIniEvento::SecaoNumerada("fatorRisco", i + 1, 3));
      continue;
    }
    Gerador.wGrupo("fatorRisco");
    Gerador.wCampo(tcStr, "", "codFatRis", 4, 10, 1, d.fatorRisco()[i]->codFatRis);
    Gerador.wGrupo("/fatorRisco");
  }
  if (!comNomeELotacao) AlertarExcessoOcorrencias("fatorRisco", "Lista de Fatores de Risco", fatores, 999);
  Gerador.wGrupo("/dadosAmbiente");
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtTabAmbiente::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1060, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ModoLancamento = ini.ModoLancamento();
    ini.LerIdeEvento(ideEvento);
    ini.LerIdeEmpregador(ideEmpregador, Configuracoes().Geral()->TipoEmpregador);

    std::string_view sec = "ideAmbiente";
    TIdeAmbiente& ide = infoAmbiente.ideAmbiente;
    // The environment and the start of its validity are never assumed.
    ide.codAmb = ini.TextoObrigatorio(sec, "codAmb");
    ide.iniValid = ini.TextoObrigatorio(sec, "iniValid");
    ide.fimValid = ini.Texto(sec, "fimValid");
    if (ModoLancamento == mlExclusao) return;

    sec = "dadosAmbiente";
    TDadosAmbiente& d = infoAmbiente.dadosAmbiente();
    // The name is written (and required) from 2.05.00 on, the description by every layout.
    d.nmAmb = ini.TextoObrigatorioSe(Configuracoes().Geral()->VersaoDF == ve02_05_00, sec, "nmAmb");
    d.dscAmb = ini.TextoObrigatorio(sec, "dscAmb");
    d.localAmb = ini.CodigoObrigatorio(sec, "localAmb", StrToLocalAmb);  // written in every layout: never assumed
    // The inscription is required by the 2.04.x layouts and optional in 2.05.00, where a text without
    // it writes neither element. Beside a number its kind is never assumed (a CAEPF or CNO is possible).
    const TVersaoeSocial versao = Configuracoes().Geral()->VersaoDF;
    const bool inscricaoExigida = versao == ve02_04_01 || versao == ve02_04_02;
    d.nrInsc = ini.TextoObrigatorioSe(inscricaoExigida, sec, "nrInsc");
    d.tpInscInformado = !d.nrInsc.empty() || !ini.Texto(sec, "tpInsc").empty();
    if (d.tpInscInformado) d.tpInsc = ini.TipoInscricao(sec, "tpInsc", d.nrInsc, false);
    d.codLotacao = ini.Texto(sec, "codLotacao");
    // [fatorRisco001], [fatorRisco002] ...: codFatRis. The 2.04.x layouts require one at least, whose
    // code is never invented.
    // 2.05.00 has no risk factors: there none of their keys is demanded (the writer names them).
    ini.ParaCadaSecaoNumerada("fatorRisco", 3, "codFatRis", [&](const std::string&, const std::string& cod) {
      d.fatorRisco().New()->codFatRis = cod;
    }, TLeitorIniEvento::FimSe(inscricaoExigida), TLeitorIniEvento::gsNenhum);
    if (!d.fatorRiscoInst() && (versao == ve02_04_01 || versao == ve02_04_02))
      ini.ChaveAusente("fatorRisco001", "codFatRis");

    if (ModoLancamento == mlAlteracao && ini.SecaoComValor("novaValidade"))
      ini.LerIdePeriodo("novaValidade", infoAmbiente.novaValidade());
  });
}

// ---- XML reader ------------------------------------------------------------------------------------

bool TEvtTabAmbiente::LerXML() {
  TLeitor leitor;
  leitor.Arquivo = XML();

  if (!leitor.rExtrai(1, "ideEvento").empty()) {
    ideEvento.ProcEmi = CodigoLido(leitor, "procEmi", StrToProcEmi);
    ideEvento.VerProc = leitor.rCampo(tcStr, "verProc").AsString();
  }
  if (!leitor.rExtrai(1, "ideEmpregador").empty()) {
    ideEmpregador.TpInsc = CodigoLido(leitor, "tpInsc", StrToTpInsc);
    ideEmpregador.NrInsc = leitor.rCampo(tcStr, "nrInsc").AsString();
  }
  if (!leitor.rExtrai(1, "dadosAmbiente").empty()) {
    TDadosAmbiente& d = infoAmbiente.dadosAmbiente();
    d.nmAmb = leitor.rCampo(tcStr, "nmAmb").AsString();
    d.dscAmb = leitor.rCampo(tcStr, "dscAmb").AsString();
    d.localAmb = CodigoLido(leitor, "localAmb", StrToLocalAmb);
    d.tpInscInformado = !leitor.rCampo(tcStr, "tpInsc").AsString().empty();
    d.tpInsc = CodigoLido(leitor, "tpInsc", StrToTpInsc);
    d.nrInsc = leitor.rCampo(tcStr, "nrInsc").AsString();
    d.codLotacao = leitor.rCampo(tcStr, "codLotacao").AsString();
    if (d.fatorRiscoInst()) d.fatorRisco().Clear();
    for (int i = 1; !leitor.rExtrai(2, "fatorRisco", "", i).empty(); ++i)
      d.fatorRisco().New()->codFatRis = leitor.rCampo(tcStr, "codFatRis").AsString();
  }
  if (!leitor.rExtrai(1, "ideAmbiente").empty()) {
    TIdeAmbiente& ide = infoAmbiente.ideAmbiente;
    ide.codAmb = leitor.rCampo(tcStr, "codAmb").AsString();
    ide.iniValid = leitor.rCampo(tcStr, "iniValid").AsString();
    ide.fimValid = leitor.rCampo(tcStr, "fimValid").AsString();
  }

  ModoLancamento = mlInclusao;
  if (!leitor.rExtrai(1, "alteracao").empty()) {
    ModoLancamento = mlAlteracao;
    if (!leitor.rExtrai(2, "novaValidade").empty()) {
      TIdePeriodo& nova = infoAmbiente.novaValidade();
      nova.IniValid = leitor.rCampo(tcStr, "iniValid").AsString();
      nova.FimValid = leitor.rCampo(tcStr, "fimValid").AsString();
    }
  } else if (!leitor.rExtrai(1, "exclusao").empty()) {
    ModoLancamento = mlExclusao;
  }
  return true;
}
