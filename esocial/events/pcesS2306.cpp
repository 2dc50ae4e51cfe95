#include "esocial/events/pcesS2306.h"

#include "esocial/events/pcesS2300.h"
#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"

namespace {

constexpr const char* kEventoS2306 = "evtTSVAltContr";

bool Em2xS2306(TVersaoeSocial v) { return v != veS01_00_00; }

}  // namespace

TEvtTSVAltContr::TEvtTSVAltContr(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtTSVAltContr::~TEvtTSVAltContr() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtTSVAltContr::GerarXML() {
  return GerarXMLEvento(kEventoS2306, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento2(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);
    GerarIdeTrabSemVinculo();
    GerarInfoTSVAlteracao();
  });
}

void TEvtTSVAltContr::GerarIdeTrabSemVinculo() {
  const TideTrabSemVinc& t = IdeTrabSemVinc;
  const bool em2x = Em2xS2306(VersaoDF);
  Gerador.wGrupo("ideTrabSemVinculo");
  Gerador.wCampo(tcStr, "", "cpfTrab", 11, 11, 1, t.cpfTrab);
  if (em2x) Gerador.wCampo(tcStr, "", "nisTrab", 1, 11, 0, t.nisTrab);
  if (!em2x) Gerador.wCampo(tcStr, "", "matricula", 1, 30, 0, t.matricula);
  // S-1.0 identifies the worker by the registration number, or without one by the category.
  if (em2x || t.matricula.empty()) Gerador.wCampo(tcStr, "", "codCateg", 1, 3, 1, std::to_string(t.codCateg));
  Gerador.wGrupo("/ideTrabSemVinculo");
}

void TEvtTSVAltContr::GerarInfoTSVAlteracao() {
  const TinfoTSVAlteracao& a = infoTSVAlteracao;
  const pcesS2306::TinfoComplementares& ic = a.infoComplementares;
  const bool em2x = Em2xS2306(VersaoDF);
  const bool mandato = !em2x && ic.infoMandElet.indRemunCargo != snfNada;
  const bool dirigente = !em2x && ic.infoDirigenteSindical.tpRegPrev != rpfNenhum;
  const bool cedido = !em2x && ic.infoTrabCedido.tpRegPrev != rpfNenhum;

  Gerador.wGrupo("infoTSVAlteracao");
  Gerador.wCampo(tcDat, "", "dtAlteracao", 10, 10, 1, Variant::DataHora(a.dtAlteracao));
  if (!CategoriaSemNatureza(IdeTrabSemVinc.codCateg) && a.natAtividade != navNaoInformar)
    Gerador.wCampo(tcStr, "", "natAtividade", 1, 1, 0, NatAtividadeToStr(a.natAtividade));
  // The group is written when something inside it is written in the layout.
  if (CargoFuncaoNoLeiaute(ic.cargoFuncao) || ic.Remuneracao.Escrita() || ic.infoEstagiario.dtPrevTerm >= 1 ||
      mandato || dirigente || cedido) {
    Gerador.wGrupo("infoComplementares");
    GerarCargoFuncao(ic.cargoFuncao);
    if (ic.Remuneracao.Escrita()) GerarRemuneracaoSemVinculo(ic.Remuneracao);
    if (dirigente) {
      Gerador.wGrupo("infoDirigenteSindical");
      Gerador.wCampo(tcStr, "", "tpRegPrev", 1, 1, 1, TpRegPrevFacultativoToStr(ic.infoDirigenteSindical.tpRegPrev));
      Gerador.wGrupo("/infoDirigenteSindical");
    }
    if (cedido) {
      Gerador.wGrupo("infoTrabCedido");
      Gerador.wCampo(tcInt, "", "tpRegPrev", 1, 1, 1, TpRegPrevFacultativoToStr(ic.infoTrabCedido.tpRegPrev));
      Gerador.wGrupo("/infoTrabCedido");
    }
    if (mandato) {
      Gerador.wGrupo("infoMandElet");
      Gerador.wCampo(tcStr, "", "indRemunCargo", 1, 1, 0, SimNaoFacultativoToStr(ic.infoMandElet.indRemunCargo));
      Gerador.wCampo(tcStr, "", "tpRegPrev", 1, 1, 1, TpRegPrevToStr(ic.infoMandElet.tpRegPrev));
      Gerador.wGrupo("/infoMandElet");
    }
    GerarInfoEstagiario(ic.infoEstagiario);
    Gerador.wGrupo("/infoComplementares");
  }
  Gerador.wGrupo("/infoTSVAlteracao");
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtTSVAltContr::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS2306, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerCabecalhoNaoPeriodico(*this, IdeEvento, IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    // The worker by the registration number or, without one, by the category (S-1.0; 2.x by both).
    ini.LerIdeTrabSemVinculo(IdeTrabSemVinc);
    std::string_view sec;

    sec = "infoTSVAlteracao";
    infoTSVAlteracao.dtAlteracao = ini.DataObrigatoria(sec, "dtAlteracao");
    // The categories without a nature of activity never write it: given for one of them, it is named
    // as not sent (the category read even beside the registration number, for this).
    infoTSVAlteracao.natAtividade = TEvtTSVInicio::LerNatAtividade(ini, sec, IdeTrabSemVinc.codCateg);

    pcesS2306::TinfoComplementares& ic = infoTSVAlteracao.infoComplementares;
    sec = "infoComplementares";
    ini.LerCargoFuncao(sec, ic.cargoFuncao);

    // The pay, when its section gives any value: its amount and unit are then required.
    if (ini.SecaoComValor("remuneracao")) ini.LerRemuneracao(ic.Remuneracao, false);
    ini.LerInfoEstagiario(ic.infoEstagiario, Configuracoes().Geral()->VersaoDF != veS01_00_00,
                          IdeTrabSemVinc.codCateg);
  });
}
