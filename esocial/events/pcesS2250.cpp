#include "esocial/events/pcesS2250.h"

#include <cmath>

#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"

namespace {

constexpr const char* kEventoS2250 = "evtAvPrevio";

// A date counts when its day is after day zero, whatever the regional date format.
bool DataInformadaS2250(TDateTime d) { return std::trunc(d) > 0; }
Variant DataS2250(TDateTime d) { return Variant::DataHora(d); }

}  // namespace

TEvtAvPrevio::TEvtAvPrevio(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtAvPrevio::~TEvtAvPrevio() = default;

bool TEvtAvPrevio::GerarXML() {
  return GerarXMLEvento(kEventoS2250, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento2(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);
    GerarIdeVinculo(IdeVinculo, true);
    // The bond's number is required by every layout of this event.
    if (IdeVinculo.matricula.empty())
      Gerador.wAlerta("", "matricula", "", ConverterTextoNativo("Nenhum valor informado"));

    Gerador.wGrupo("infoAvPrevio");
    const TDetAvPrevio& d = InfoAvPrevio.DetAvPrevio;
    if (DataInformadaS2250(d.dtAvPrv)) {
      Gerador.wGrupo("detAvPrevio");
      Gerador.wCampo(tcDat, "", "dtAvPrv", 10, 10, 1, DataS2250(d.dtAvPrv));
      Gerador.wCampo(tcDat, "", "dtPrevDeslig", 10, 10, 1, DataS2250(d.dtPrevDeslig));
      Gerador.wCampo(tcStr, "", "tpAvPrevio", 1, 1, 1, TpAvPrevioToStr(d.tpAvPrevio));
      Gerador.wCampo(tcStr, "", "observacao", 1, 255, 0, d.observacao);
      Gerador.wGrupo("/detAvPrevio");
    }
    const TCancAvPrevio& c = InfoAvPrevio.CancAvPrevio;
    if (DataInformadaS2250(c.dtCancAvPrv)) {
      Gerador.wGrupo("cancAvPrevio");
      Gerador.wCampo(tcDat, "", "dtCancAvPrv", 10, 10, 1, DataS2250(c.dtCancAvPrv));
      Gerador.wCampo(tcStr, "", "observacao", 1, 255, 0, c.observacao);
      Gerador.wCampo(tcStr, "", "mtvCancAvPrevio", 1, 1, 1, MtvCancAvPrevioToStr(c.mtvCancAvPrevio));
      Gerador.wGrupo("/cancAvPrevio");
    }
    Gerador.wGrupo("/infoAvPrevio");
  });
}

bool TEvtAvPrevio::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS2250, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerCabecalhoNaoPeriodico(*this, IdeEvento, IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);
    ini.LerIdeVinculo(IdeVinculo, TLeitorIniEvento::cvNisTrabObrigatorio | TLeitorIniEvento::cvMatricula);

    // The notice or its cancellation, never both (the schema's choice of detAvPrevio or cancAvPrevio),
    // each written by its date: both dates given are refused naming both, never written for the schema
    // to refuse; one given, that group is read and the other's values named as not sent. Each group
    // read is read when its section gives any value, its required keys then required (never dropped,
    // nor the other taken, for its date missing).
    const int grupos = ini.Escolher(TLeitorIniEvento::esAvisoPrevio);
    std::string sec = "detAvPrevio";
    if ((grupos & TLeitorIniEvento::ladoA) && ini.SecaoComValor(sec)) {
      TDetAvPrevio& d = InfoAvPrevio.DetAvPrevio;
      d.dtAvPrv = ini.DataObrigatoria(sec, "dtAvPrv");
      d.dtPrevDeslig = ini.DataObrigatoria(sec, "dtPrevDeslig");
      d.tpAvPrevio = ini.CodigoObrigatorio(sec, "tpAvPrevio", StrToTpAvPrevio);  // required: never assumed
      d.observacao = ini.Texto(sec, "observacao");
    }
    sec = "cancAvPrevio";
    if ((grupos & TLeitorIniEvento::ladoB) && ini.SecaoComValor(sec)) {
      TCancAvPrevio& c = InfoAvPrevio.CancAvPrevio;
      c.dtCancAvPrv = ini.DataObrigatoria(sec, "dtCancAvPrv");
      c.observacao = ini.Texto(sec, "observacao");
      c.mtvCancAvPrevio = ini.CodigoObrigatorio(sec, "mtvCancAvPrevio", StrToMtvCancAvPrevio);  // required: never assumed
    }
  });
}
