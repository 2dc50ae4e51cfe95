#include "esocial/events/pcesS1299.h"

#include <utility>

#include "esocial/pcesLeitorIni.h"
#include "esocial/pcesLeitorIniGrupos.h"

namespace {

constexpr const char* kEventoS1299 = "evtFechaEvPer";

bool Layout2xS1299(TVersaoeSocial v) { return v != veS01_00_00; }

// The period as "YYYYMM" (characters 1 to 4 and 6 to 7 of "YYYY-MM"), compared as text.
std::string ChavePeriodo(const std::string& perApur) {
  std::string r = perApur.substr(0, 4);
  if (perApur.size() > 5) r += perApur.substr(5, 2);
  return r;
}

bool ResponsavelVazio(const TIdeRespInf& r) {
  return r.nmResp.empty() && r.cpfResp.empty() && r.telefone.empty() && r.email.empty();
}

}  // namespace

bool IndExcApur1250Recusado(TVersaoeSocial Versao, tpIndApuracao IndApuracao, const std::string& perApur) {
  return Versao == veS01_00_00 && (IndApuracao != iapuMensal || ChavePeriodo(perApur) >= "202107");
}

TEvtFechaEvPer::TEvtFechaEvPer(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtFechaEvPer::~TEvtFechaEvPer() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtFechaEvPer::GerarXML() {
  return GerarXMLEvento(
      kEventoS1299, IdeEmpregador.NrInsc,
      [&] {
        GerarIdeEvento3(IdeEvento, false);
        GerarIdeEmpregador(IdeEmpregador);
        // The responsible person exists up to 2.05.00, where the group is optional: one that
        // nobody filled is left out rather than written empty.
        if (Layout2xS1299(VersaoDF) && !ResponsavelVazio(IdeRespInf)) GerarIdeRespInf(IdeRespInf);
        // S-1.0 has no such group: each value given is named in the Log (section and key) as not sent.
        if (!Layout2xS1299(VersaoDF))
          for (const auto& [chave, valor] : {std::pair{"nmResp", &IdeRespInf.nmResp}, std::pair{"cpfResp", &IdeRespInf.cpfResp},
                                             std::pair{"telefone", &IdeRespInf.telefone}, std::pair{"email", &IdeRespInf.email}})
            if (!valor->empty()) AlertarDadoSemLugar("[ideRespInf] " + std::string(chave));
        GerarInfoFech();
      },
      [&](const std::string& id) { return "ID: " + id + "\r\nNome Resp.: " + IdeRespInf.nmResp + "\r\n "; });
}

void TEvtFechaEvPer::GerarInfoFech() {
  const TInfoFech& f = InfoFech;
  const bool v2x = Layout2xS1299(VersaoDF);
  Gerador.wGrupo("infoFech");
  Gerador.wCampo(tcStr, "", "evtRemun", 1, 1, 1, SimNaoToStr(f.evtRemun));
  if (v2x) {
    Gerador.wCampo(tcStr, "", "evtPgtos", 1, 1, 1, SimNaoToStr(f.evtPgtos));
    Gerador.wCampo(tcStr, "", "evtAqProd", 1, 1, 1, SimNaoToStr(f.evtAqProd));
  }
  Gerador.wCampo(tcStr, "", "evtComProd", 1, 1, 1, SimNaoToStr(f.evtComProd));
  Gerador.wCampo(tcStr, "", "evtContratAvNP", 1, 1, 1, SimNaoToStr(f.evtContratAvNP));
  Gerador.wCampo(tcStr, "", "evtInfoComplPer", 1, 1, 1, SimNaoToStr(f.evtInfoComplPer));
  // A period without movement only when no periodic event at all was sent.
  if (v2x && f.evtRemun == tpNao && f.evtPgtos == tpNao && f.evtAqProd == tpNao && f.evtComProd == tpNao &&
      f.evtContratAvNP == tpNao && f.evtInfoComplPer == tpNao)
    Gerador.wCampo(tcStr, "", "compSemMovto", 1, 7, 0, f.compSemMovto);
  // The S-1.0 schema takes "S" alone: the absence of the element already means "no".
  if (VersaoDF == veS01_00_00 && f.indExcApur1250 == snfSim && IdeEvento.IndApuracao == iapuMensal &&
      ChavePeriodo(IdeEvento.perApur) < "202105")
    Gerador.wCampo(tcStr, "", "indExcApur1250", 1, 1, 1, SimNaoFacultativoToStr(f.indExcApur1250));
  else if (f.indExcApur1250 == snfSim && v2x)
    AlertarDadoSemLugar("indExcApur1250");
  else if (f.indExcApur1250 == snfSim)
    AlertarDadoSemEfeito("indExcApur1250", "só cabe à apuração mensal de período anterior a 2021-05");
  Gerador.wGrupo("/infoFech");
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtFechaEvPer::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1299, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento3(IdeEvento, false);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    std::string_view sec = "ideRespInf";
    // The responsible person is given by name; the CPF and the telephone are required in the group
    // where it is written (2.x): a person given without the name is the name's missing-key error.
    // S-1.0 has no such group: none of its keys is demanded, and the writer names it in the Log.
    const bool escrito = Layout2xS1299(Configuracoes().Geral()->VersaoDF);
    if (pcesLeitorIniGrupos::GrupoInformadoSe(escrito, ini, sec, "nmResp")) {
      IdeRespInf.nmResp = ini.Texto(sec, "nmResp");
      IdeRespInf.cpfResp = ini.TextoObrigatorioSe(escrito, sec, "cpfResp");
      IdeRespInf.telefone = ini.TextoObrigatorioSe(escrito, sec, "telefone");
      IdeRespInf.email = ini.Texto(sec, "email");
    }

    sec = "infoFech";
    TInfoFech& f = InfoFech;
    // Whether events of each kind were sent is the user's statement: a required indicator that is
    // missing is an error. evtPgtos, evtAqProd and compSemMovto are elements up to 2.05.00 only,
    // indExcApur1250 (optional: missing, not informed) of S-1.0 only: a layout without the element
    // does not read the key (the account of the text names one given), and the indicator is "N".
    const bool s10 = Configuracoes().Geral()->VersaoDF == veS01_00_00;
    f.evtRemun = ini.CodigoObrigatorio(sec, "evtRemun", StrToSimNao);
    f.evtPgtos = s10 ? tpNao : ini.CodigoObrigatorio(sec, "evtPgtos", StrToSimNao);
    f.evtAqProd = s10 ? tpNao : ini.CodigoObrigatorio(sec, "evtAqProd", StrToSimNao);
    f.evtComProd = ini.CodigoObrigatorio(sec, "evtComProd", StrToSimNao);
    f.evtContratAvNP = ini.CodigoObrigatorio(sec, "evtContratAvNP", StrToSimNao);
    f.evtInfoComplPer = ini.CodigoObrigatorio(sec, "evtInfoComplPer", StrToSimNao);
    if (!s10) {
      // "A primeira competência a partir da qual não houve movimento, cuja situação perdura até a
      // competência atual": a period without movement, written only when no indicator tells of
      // events sent ("S"). Beside one, the event is the same without it: the key is not read, and
      // the account names it with the indicator.
      const std::pair<const char*, tpSimNao> indicadores[] = {
          {"evtRemun", f.evtRemun},     {"evtPgtos", f.evtPgtos},           {"evtAqProd", f.evtAqProd},
          {"evtComProd", f.evtComProd}, {"evtContratAvNP", f.evtContratAvNP}, {"evtInfoComplPer", f.evtInfoComplPer}};
      const char* comEventos = nullptr;
      for (const auto& [chave, valor] : indicadores)
        if (valor == tpSim) {
          comEventos = chave;
          break;
        }
      if (comEventos)
        ini.NaoEnviado(sec, "compSemMovto",
                       std::string("o período sem movimento só é enviado quando nenhum indicador é \"S\", e foi "
                                   "informado ") +
                           comEventos + " \"" + ini.Texto(sec, comEventos) + "\"");
      else
        f.compSemMovto = ini.Texto(sec, "compSemMovto");
    }
    f.indExcApur1250 = s10 ? ini.Codigo(sec, "indExcApur1250", "", StrToSimNaoFacultativo) : snfNada;
    if (f.indExcApur1250 == snfSim &&
        IndExcApur1250Recusado(Configuracoes().Geral()->VersaoDF, IdeEvento.IndApuracao, IdeEvento.perApur)) {
      if (IdeEvento.IndApuracao != iapuMensal)
        ini.DependenteSemLugarEm(sec, "indExcApur1250", "ideEvento", "indApuracao", ini.Texto("ideEvento", "indApuracao"));
      ini.DependenteSemLugarEm(sec, "indExcApur1250", "ideEvento", "perApur", IdeEvento.perApur);
    }
  });
}
