/*
 * Carries a worker's toxicological exam from INI text into the event's fields and from those
 * fields into XML. LerArqIni and GerarXML each pass their steps as a lambda to a shared wrapper,
 * under the same event name, and both go through the groups in the same order.
 */
#include "esocial/events/pcesS2221.h"

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEventoS2221 = "evtToxic";

}  // namespace

TEvtToxic::TEvtToxic(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtToxic::~TEvtToxic() = default;

bool TEvtToxic::GerarXML() {
  return GerarXMLEvento(kEventoS2221, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento2(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);
    GerarIdeVinculo(IdeVinculo, true, true);  // nisTrab optional in 2.x

    const TToxicologico& t = toxicologico;
    Gerador.wGrupo("toxicologico");
    Gerador.wCampo(tcDat, "", "dtExame", 10, 10, 1, Variant::DataHora(t.dtExame));
    // The laboratory, exam code and physician pass 0 where the date and refusal pass 1: they are
    // optional, matching the reader, which takes them with plain Texto.
    Gerador.wCampo(tcStr, "", "cnpjLab", 1, 14, 0, t.cnpjLab);
    Gerador.wCampo(tcStr, "", "codSeqExame", 1, 11, 0, t.codSeqExame);
    Gerador.wCampo(tcStr, "", "nmMed", 1, 70, 0, t.nmMed);
    Gerador.wCampo(tcStr, "", "nrCRM", 1, 8, 0, t.nrCRM);
    Gerador.wCampo(tcStr, "", "ufCRM", 1, 2, 0, t.ufCRM);
    Gerador.wCampo(tcStr, "", "indRecusa", 1, 1, 1, SimNaoToStr(t.indRecusa));
    Gerador.wGrupo("/toxicologico");
  });
}

bool TEvtToxic::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS2221, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento2(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    // The flags choose which worker keys are read; nisTrab is among them here, unlike in S-2220.
    ini.LerIdeVinculo(IdeVinculo, TLeitorIniEvento::cvNisTrab | TLeitorIniEvento::cvCodCateg);

    std::string_view sec = "toxicologico";
    TToxicologico& t = toxicologico;
    t.dtExame = ini.DataObrigatoria(sec, "dtExame");
    t.cnpjLab = ini.Texto(sec, "cnpjLab");
    t.codSeqExame = ini.Texto(sec, "codSeqExame");
    t.nmMed = ini.Texto(sec, "nmMed");
    t.nrCRM = ini.Texto(sec, "nrCRM");
    t.ufCRM = ini.Texto(sec, "ufCRM");
    t.indRecusa = ini.CodigoObrigatorio(sec, "indRecusa", StrToSimNao);  // required: no refusal (or none) assumed
  });
}
