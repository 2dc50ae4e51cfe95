#include "esocial/events/pcesS2300.h"

#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"

namespace {

constexpr const char* kEventoS2300 = "evtTSVInicio";

bool Em2xS2300(TVersaoeSocial v) { return v != veS01_00_00; }
bool Informada(TDateTime d) { return d >= 1; }
Variant DataS2300(TDateTime d) { return Variant::DataHora(d); }
// The FGTS group is written with its date, or (2.x, where the option is its required element) when
// it was given without one.
bool ComFgts(const pcesS2300::TinfoComplementares& ic) { return Informada(ic.Fgts.DtOpcFGTS) || ic.FgtsInformado; }
std::string ChaveMandElet(const std::string& chave) { return "seção [infoMandElet], chave " + chave; }

}  // namespace

TEvtTSVInicio::TEvtTSVInicio(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtTSVInicio::~TEvtTSVInicio() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtTSVInicio::GerarXML() {
  return GerarXMLEvento(kEventoS2300, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento2(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);
    GerarTrabalhador(Trabalhador, infoTSVInicio.cadIni, "trabalhador", 3, infoTSVInicio.codCateg);
    GerarInfoTSVInicio();
  });
}

void TEvtTSVInicio::GerarInfoTSVInicio() {
  const TinfoTSVInicio& i = infoTSVInicio;
  const pcesS2300::TinfoComplementares& ic = i.infoComplementares;
  const bool em2x = Em2xS2300(VersaoDF);
  Gerador.wGrupo("infoTSVInicio");
  Gerador.wCampo(tcStr, "", "cadIni", 1, 1, 1, SimNaoToStr(i.cadIni));
  if (!em2x) Gerador.wCampo(tcStr, "", "matricula", 1, 30, 0, i.matricula);
  Gerador.wCampo(tcStr, "", "codCateg", 0, 3, 1, std::to_string(i.codCateg));
  Gerador.wCampo(tcDat, "", "dtInicio", 10, 10, 1, DataS2300(i.dtInicio));
  if (!CategoriaSemNatureza(i.codCateg) && i.natAtividade != navNaoInformar)
    Gerador.wCampo(tcStr, "", "natAtividade", 1, 1, 0, NatAtividadeToStr(i.natAtividade));
  // The group is written when something inside it is written in the layout.
  if (CargoFuncaoNoLeiaute(ic.cargoFuncao) || ic.Remuneracao.Escrita() || ComFgts(ic) || ic.infoDirSind.categOrig > 0 ||
      Informada(ic.infoTrabCedido.dtAdmCed) || Informada(ic.infoEstagiario.dtPrevTerm) ||
      (!em2x && (ic.infoMandElet.Informado || ic.infoMandElet.indRemunCargo != snfNada)))
    GerarInfoComplementares(ic);
  if (i.cadIni == tpNao) GerarMudancaCPF2(i.mudancaCPF);
  GerarAfastamento(i.afastamento);
  if (Informada(i.termino.dtTerm)) {
    Gerador.wGrupo("termino");
    Gerador.wCampo(tcDat, "", "dtTerm", 10, 10, 1, DataS2300(i.termino.dtTerm));
    Gerador.wGrupo("/termino");
  }
  Gerador.wGrupo("/infoTSVInicio");
}

void TEvtTSVInicio::GerarInfoComplementares(const pcesS2300::TinfoComplementares& ic) {
  const bool em2x = Em2xS2300(VersaoDF);
  Gerador.wGrupo("infoComplementares");
  GerarCargoFuncao(ic.cargoFuncao);
  if (ic.Remuneracao.Escrita()) GerarRemuneracaoSemVinculo(ic.Remuneracao);
  if (ComFgts(ic)) {
    // The group is spelled fgts in 2.x and FGTS in S-1.0.
    Gerador.wGrupo(em2x ? "fgts" : "FGTS");
    if (em2x) Gerador.wCampo(tcStr, "", "opcFGTS", 1, 1, 1, OpcFGTSToStr(ic.Fgts.OpcFGTS));
    Gerador.wCampo(tcDat, "", "dtOpcFGTS", 10, 10, 0, DataS2300(ic.Fgts.DtOpcFGTS));
    Gerador.wGrupo(em2x ? "/fgts" : "/FGTS");
  }
  const pcesS2300::TinfoDirSind& ds = ic.infoDirSind;
  if (ds.categOrig > 0) {
    Gerador.wGrupo("infoDirigenteSindical");
    Gerador.wCampo(tcStr, "", "categOrig", 1, 3, 1, std::to_string(ds.categOrig));
    if (em2x) {
      Gerador.wCampo(tcStr, "", "cnpjOrigem", 14, 14, 0, ds.cnpjOrigem());
    } else if (!ds.nrInsc.empty()) {
      Gerador.wCampo(tcStr, "", "tpInsc", 1, 1, 1, TpInscToStr(ds.tpInsc));
      Gerador.wCampo(tcStr, "", "nrInsc", 14, 14, 1, ds.nrInsc);
    }
    Gerador.wCampo(tcDat, "", "dtAdmOrig", 10, 10, 0, DataS2300(ds.dtAdmOrig));
    Gerador.wCampo(tcStr, "", "matricOrig", 1, 30, 0, ds.matricOrig);
    if (!em2x) {
      if (ds.tpRegTrabInformado) Gerador.wCampo(tcStr, "", "tpRegTrab", 1, 1, 0, TpRegTrabToStr(ds.tpRegTrab));
      Gerador.wCampo(tcStr, "", "tpRegPrev", 1, 1, 1, TpRegPrevToStr(ds.tpRegPrev));
    }
    Gerador.wGrupo("/infoDirigenteSindical");
  }
  const pcesS2300::TinfoTrabCedido& tc = ic.infoTrabCedido;
  if (Informada(tc.dtAdmCed)) {
    Gerador.wGrupo("infoTrabCedido");
    Gerador.wCampo(tcStr, "", "categOrig", 1, 3, 1, std::to_string(tc.categOrig));
    Gerador.wCampo(tcStr, "", "cnpjCednt", 14, 14, 1, tc.cnpjCednt);
    Gerador.wCampo(tcStr, "", "matricCed", 1, 30, 1, tc.matricCed);
    Gerador.wCampo(tcDat, "", "dtAdmCed", 10, 10, 1, DataS2300(tc.dtAdmCed));
    Gerador.wCampo(tcInt, "", "tpRegTrab", 1, 1, 1, TpRegTrabToStr(tc.tpRegTrab));
    Gerador.wCampo(tcInt, "", "tpRegPrev", 1, 1, 1, TpRegPrevToStr(tc.tpRegPrev));
    if (em2x)
      Gerador.wCampo(tcStr, "", "infOnus", 1, 1, 1, InfOnusToStr(tc.infOnus));
    else if (tc.infOnusInformado)
      AlertarDadoSemLugar("infOnus");
    Gerador.wGrupo("/infoTrabCedido");
  }
  // S-1.0: the mandate comes before the internship and names the holder's origin.
  const pcesS2300::TinfoMandElet& me = ic.infoMandElet;
  if (!em2x && (me.Informado || me.indRemunCargo != snfNada)) {
    Gerador.wGrupo("infoMandElet");
    // The holder's origin has INI keys of the same names in [infoMandElet]: an alert names them.
    Gerador.wCampo(tcStr, "", "categOrig", 1, 3, 1, me.categOrig > 0 ? std::to_string(me.categOrig) : "",
                   ChaveMandElet("categOrig"));
    Gerador.wCampo(tcStr, "", "cnpjOrig", 14, 14, 1, me.cnpjOrig, ChaveMandElet("cnpjOrig"));
    Gerador.wCampo(tcStr, "", "matricOrig", 1, 30, 1, me.matricOrig, ChaveMandElet("matricOrig"));
    Gerador.wCampo(tcDat, "", "dtExercOrig", 10, 10, 1, DataS2300(me.dtExercOrig), ChaveMandElet("dtExercOrig"));
    Gerador.wCampo(tcStr, "", "indRemunCargo", 1, 1, 0, SimNaoFacultativoToStr(me.indRemunCargo));
    Gerador.wCampo(tcStr, "", "tpRegTrab", 1, 1, 1, TpRegTrabToStr(me.tpRegTrab));
    Gerador.wCampo(tcStr, "", "tpRegPrev", 1, 1, 1, TpRegPrevToStr(me.tpRegPrev));
    Gerador.wGrupo("/infoMandElet");
  } else if (em2x && me.Informado) {
    AlertarDadoSemLugar("infoMandElet");
  }
  GerarInfoEstagiario(ic.infoEstagiario);
  Gerador.wGrupo("/infoComplementares");
}

// ---- INI reader ------------------------------------------------------------------------------------

tpNatAtividade TEvtTSVInicio::LerNatAtividade(const TLeitorIniEvento& ini, std::string_view Secao, int CodCateg) {
  const tpNatAtividade n = ini.Codigo(Secao, "natAtividade", "0", StrToNatAtividade);  // optional: not written when missing
  if (n == navNaoInformar || !CategoriaSemNatureza(CodCateg)) return n;
  // S-1.0 forbids the element for four of these categories; the others are left out by the writer
  // alone (category 305, and every one in 2.x, where no rule of the layout speaks of it).
  const std::string categ = std::to_string(CodCateg);
  const bool proibida = ini.Versao() == veS01_00_00 && CodCateg != 305;
  ini.NaoEnviado(Secao, "natAtividade",
                 proibida ? "o leiaute S-1.0 não admite a natureza da atividade da categoria " + categ +
                                " (\"Não deve ser preenchido se codCateg = [721, 722, 771, 901]\"; codCateg informado \"" +
                                categ + "\")"
                          : "a natureza da atividade não é enviada para a categoria " + categ +
                                " (codCateg informado \"" + categ + "\")");
  return navNaoInformar;
}

bool TEvtTSVInicio::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS2300, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerCabecalhoNaoPeriodico(*this, IdeEvento, IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    TLeitorIniEvento::TOpcoesTrabalhador opcoes;
    opcoes.InfoCota = false;
    opcoes.Em2x = Configuracoes().Geral()->VersaoDF != veS01_00_00;
    ini.LerTrabalhador(Trabalhador, opcoes);

    TinfoTSVInicio& i = infoTSVInicio;
    std::string_view sec = "infoTSVInicio";
    i.cadIni = ini.CodigoObrigatorio(sec, "cadIni", StrToSimNao);  // required: an initial load is never assumed
    i.codCateg = ini.Inteiro32Obrigatorio(sec, "codCateg");  // required: no category assumed
    i.dtInicio = ini.DataObrigatoria(sec, "dtInicio");
    i.natAtividade = LerNatAtividade(ini, sec, i.codCateg);
    // The registration number is S-1.0's: the 2.x layouts do not read it (so, given, it is named as
    // not sent).
    if (!opcoes.Em2x) i.matricula = ini.Texto(sec, "matricula");

    pcesS2300::TinfoComplementares& ic = i.infoComplementares;
    sec = "cargoFuncao";
    ini.LerCargoFuncao(sec, ic.cargoFuncao);

    // The pay, when its section gives any value: its amount and unit are then required.
    if (ini.SecaoComValor("remuneracao")) ini.LerRemuneracao(ic.Remuneracao, false);

    sec = "FGTS";
    ic.Fgts.DtOpcFGTS = ini.Data(sec, "dtOpcFGTS");
    // In 2.x the group is given when its section gives any value, and carries the option, required
    // (a date without it never declares an option); the date is optional there. S-1.0 has the date
    // alone, which opens the group: an option given there is not read, and is named.
    if (opcoes.Em2x && ini.SecaoComValor(sec)) {
      ic.Fgts.OpcFGTS = ini.CodigoObrigatorio(sec, "opcFGTS", StrToOpcFGTS);
      ic.FgtsInformado = true;
    } else if (!opcoes.Em2x) {
      ini.NaoEnviado(sec, "opcFGTS", "o leiaute S-1.0 não tem a opção pelo FGTS, só a sua data (dtOpcFGTS)");
    }

    // The groups below are read when their section gives any value; their required keys are then
    // required (a group is never dropped for its first key missing).
    sec = "infoDirigenteSindical";
    if (ini.SecaoComValor(sec)) {
      pcesS2300::TinfoDirSind& ds = ic.infoDirSind;
      ds.categOrig = ini.Inteiro32Obrigatorio(sec, "categOrig");
      // The origin's number under its 2.x name (cnpjOrigem) or its S-1.0 name (nrInsc): both given
      // must agree.
      ds.nrInsc = ini.TextoDeDoisNomes(sec, "nrInsc", "cnpjOrigem");
      ds.dtAdmOrig = ini.Data(sec, "dtAdmOrig");
      ds.matricOrig = ini.Texto(sec, "matricOrig");
      // The origin is a company or a person; without a number no kind is needed.
      if (!opcoes.Em2x && (!ds.nrInsc.empty() || !ini.Texto(sec, "tpInsc").empty())) {
        // S-1.0 writes the kind with its number: a kind given without one is the number's error,
        // under either name.
        if (ds.nrInsc.empty()) ini.ChaveAusenteOu(sec, "nrInsc", "cnpjOrigem");
        ds.tpInsc = ini.TipoInscricao(sec, "tpInsc", ds.nrInsc, false);
      }
      // 2.x: the origin is a CNPJ (cnpjOrigem), no kind written: the kind is not read there (so,
      // given, it is named as not sent).
      // S-1.0 writes the regimes: the labour one (optional) only when given, the social security one
      // (required) never assumed.
      // Both read in S-1.0 alone: 2.x has neither element, and names them as not sent.
      if (opcoes.Em2x || ini.Texto(sec, "tpTpRegTrab").empty())
        ds.tpRegTrabInformado = false;
      else
        ds.tpRegTrab = ini.Codigo(sec, "tpTpRegTrab", "", StrToTpRegTrab);
      if (!opcoes.Em2x) ds.tpRegPrev = ini.CodigoObrigatorio(sec, "tpTpRegPrev", StrToTpRegPrev);
    }

    sec = "infoTrabCedido";
    if (ini.SecaoComValor(sec)) {
      pcesS2300::TinfoTrabCedido& tc = ic.infoTrabCedido;
      tc.categOrig = ini.Inteiro32Obrigatorio(sec, "categOrig");
      tc.cnpjCednt = ini.TextoObrigatorio(sec, "cnpjCednt");
      tc.matricCed = ini.TextoObrigatorio(sec, "matricCed");
      tc.dtAdmCed = ini.DataObrigatoria(sec, "dtAdmCed");
      // Required: neither regime nor the burden of the pay is assumed.
      tc.tpRegTrab = ini.CodigoObrigatorio(sec, "tpRegTrab", StrToTpRegTrab);
      tc.tpRegPrev = ini.CodigoObrigatorio(sec, "tpRegPrev", StrToTpRegPrev);
      // The burden of the pay has a place in 2.x only.
      tc.infOnus = ini.CodigoObrigatorioSe(opcoes.Em2x, sec, "infOnus", StrToInfOnus, &tc.infOnusInformado);
    }

    sec = "infoMandElet";
    if (ini.SecaoComValor(sec)) {
      pcesS2300::TinfoMandElet& me = ic.infoMandElet;
      me.Informado = true;
      me.indRemunCargo = ini.Codigo(sec, "indRemunCargo", "", StrToSimNaoFacultativo);  // optional: not written when missing
      // Required where the group is written (S-1.0): never assumed.
      me.tpRegTrab = ini.CodigoObrigatorioSe(!opcoes.Em2x, sec, "tpRegTrab", StrToTpRegTrab);
      me.tpRegPrev = ini.CodigoObrigatorioSe(!opcoes.Em2x, sec, "tpTpRegPrev", StrToTpRegPrev);
      // The holder's origin, required where the group is written (S-1.0).
      me.categOrig = opcoes.Em2x ? ini.Inteiro32(sec, "categOrig", 0) : ini.Inteiro32Obrigatorio(sec, "categOrig");
      me.cnpjOrig = ini.TextoObrigatorioSe(!opcoes.Em2x, sec, "cnpjOrig");
      me.matricOrig = ini.TextoObrigatorioSe(!opcoes.Em2x, sec, "matricOrig");
      me.dtExercOrig = ini.DataObrigatoriaSe(!opcoes.Em2x, sec, "dtExercOrig");
    }

    ini.LerInfoEstagiario(ic.infoEstagiario, Configuracoes().Geral()->VersaoDF != veS01_00_00, i.codCateg);

    sec = "afastamento";
    if (ini.SecaoComValor(sec)) {
      i.afastamento.DtIniAfast = ini.DataObrigatoria(sec, "dtIniAfast");
      i.afastamento.codMotAfast = ini.CodigoObrigatorio(sec, "codMotAfast", StrToMotivosAfastamento);
    }
    sec = "termino";
    if (!ini.Texto(sec, "dtTerm").empty()) i.termino.dtTerm = ini.Data(sec, "dtTerm");
  });
}
