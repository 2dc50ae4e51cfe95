#include "esocial/events/pcesS1298.h"

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEvento = "evtReabreEvPer";

}  // namespace

TEvtReabreEvPer::TEvtReabreEvPer(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtReabreEvPer::~TEvtReabreEvPer() = default;

bool TEvtReabreEvPer::GerarXML() {
  return GerarXMLEvento(kEvento, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento4(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);
  });
}

bool TEvtReabreEvPer::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEvento, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento4(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);
  });
}
