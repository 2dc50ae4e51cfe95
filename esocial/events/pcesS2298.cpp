#include "esocial/events/pcesS2298.h"

#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"

namespace {

constexpr const char* kEventoS2298 = "evtReintegr";

Variant DataS2298(TDateTime d) { return Variant::DataHora(d); }

}  // namespace

TEvtReintegr::TEvtReintegr(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtReintegr::~TEvtReintegr() = default;

bool TEvtReintegr::GerarXML() {
  return GerarXMLEvento(kEventoS2298, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento2(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);
    GerarIdeVinculo(IdeVinculo, true);

    const TInfoReintegr& i = InfoReintegr;
    const std::string tpReint = TpReintToStr(i.tpReint);
    Gerador.wGrupo("infoReintegr");
    Gerador.wCampo(tcStr, "", "tpReint", 1, 1, 1, tpReint);
    if (tpReint == "1") Gerador.wCampo(tcStr, "", "nrProcJud", 1, 20, 0, i.nrProcJud);
    if (tpReint == "2") Gerador.wCampo(tcStr, "", "nrLeiAnistia", 5, 13, 0, i.nrLeiAnistia);
    Gerador.wCampo(tcDat, "", "dtEfetRetorno", 10, 10, 1, DataS2298(i.dtEfetRetorno));
    Gerador.wCampo(tcDat, "", "dtEfeito", 10, 10, 1, DataS2298(i.dtEfeito));
    if (VersaoDF != veS01_00_00) Gerador.wCampo(tcStr, "", "indPagtoJuizo", 1, 1, 1, SimNaoToStr(i.indPagtoJuizo));
    Gerador.wGrupo("/infoReintegr");
  });
}

bool TEvtReintegr::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS2298, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerCabecalhoNaoPeriodico(*this, IdeEvento, IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);
    ini.LerIdeVinculo(IdeVinculo, TLeitorIniEvento::cvNisTrabObrigatorio | TLeitorIniEvento::cvMatricula);

    const std::string sec = "infoReintegr";
    TInfoReintegr& i = InfoReintegr;
    i.tpReint = ini.CodigoObrigatorio(sec, "tpReint", StrToTpReint);  // required: no reason assumed
    // The court process belongs to a reinstatement by court decision (1), the law to one by amnesty
    // (2): given for another kind, each is refused naming both keys.
    i.nrProcJud = ini.Texto(sec, "nrProcJud");
    if (!i.nrProcJud.empty() && i.tpReint != trReintegracaoDecisaoJudicial)
      ini.DependenteSemLugar(sec, "nrProcJud", "tpReint", ini.Texto(sec, "tpReint"));
    i.nrLeiAnistia = ini.Texto(sec, "nrLeiAnistia");  // optional: no law assumed
    if (!i.nrLeiAnistia.empty() && i.tpReint != trReintegracaoAnistiaLegal)
      ini.DependenteSemLugar(sec, "nrLeiAnistia", "tpReint", ini.Texto(sec, "tpReint"));
    i.dtEfetRetorno = ini.DataObrigatoria(sec, "dtEfetRetorno");
    i.dtEfeito = ini.DataObrigatoria(sec, "dtEfeito");
    // Required where written (up to 2.05.00): a payment in court is never assumed. S-1.0 has no
    // place for it and does not read it (so, given, it is named as not sent).
    if (Configuracoes().Geral()->VersaoDF != veS01_00_00)
      i.indPagtoJuizo = ini.CodigoObrigatorio(sec, "indPagtoJuizo", StrToSimNao);
  });
}
