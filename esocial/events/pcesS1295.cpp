#include "esocial/events/pcesS1295.h"

#include "esocial/pcesLeitorIni.h"
#include "esocial/pcesLeitorIniGrupos.h"

namespace {

constexpr const char* kEventoS1295 = "evtTotConting";

bool Vazio(const TIdeRespInf& r) {
  return r.nmResp.empty() && r.cpfResp.empty() && r.telefone.empty() && r.email.empty();
}

}  // namespace

TEvtTotConting::TEvtTotConting(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtTotConting::~TEvtTotConting() = default;

bool TEvtTotConting::GerarXML() {
  return GerarXMLEvento(kEventoS1295, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento3(IdeEvento, false);
    GerarIdeEmpregador(IdeEmpregador);
    if (!Vazio(IdeRespInf)) GerarIdeRespInf(IdeRespInf);
  });
}

bool TEvtTotConting::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1295, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento3(IdeEvento, false);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);
    constexpr std::string_view sec = "ideRespInf";
    // The responsible person is given by name; the CPF and the telephone are required in the group
    // where it is written: a person given without the name is the name's missing-key error.
    if (pcesLeitorIniGrupos::GrupoInformado(ini, sec, "nmResp")) {
      const bool escrito = true;
      IdeRespInf.nmResp = ini.Texto(sec, "nmResp");
      IdeRespInf.cpfResp = ini.TextoObrigatorioSe(escrito, sec, "cpfResp");
      IdeRespInf.telefone = ini.TextoObrigatorioSe(escrito, sec, "telefone");
      IdeRespInf.email = ini.Texto(sec, "email");
    }
  });
}
