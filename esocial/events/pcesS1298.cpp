/*
 * Writes and reads the reopening event, which is only an identification and an employer, so both
 * lambdas hold nothing but shared calls.
 */
#include "esocial/events/pcesS1298.h"

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEventoS1298 = "evtReabreEvPer";

}  // namespace

TEvtReabreEvPer::TEvtReabreEvPer(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtReabreEvPer::~TEvtReabreEvPer() = default;

bool TEvtReabreEvPer::GerarXML() {
  return GerarXMLEvento(kEventoS1298, IdeEmpregador.NrInsc, [&] {
    // Writer and reader must use the same identification variant, here IdeEvento4, since IdeEvento
    // is a TIdeEvento4.
    GerarIdeEvento4(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);
  });
}

bool TEvtReabreEvPer::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1298, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento4(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);
  });
}
