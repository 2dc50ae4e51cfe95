#include "esocial/events/pcesS1300.h"

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEventoS1300 = "evtContrSindPatr";
constexpr int kMaximoContribSind = 999;

}  // namespace

TEvtContrSindPatr::TEvtContrSindPatr(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtContrSindPatr::~TEvtContrSindPatr() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtContrSindPatr::GerarXML() {
  return GerarXMLEvento(kEventoS1300, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento3(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);

    for (const TContribSindItem* c : ContribSind) {
      Gerador.wGrupo("contribSind");
      Gerador.wCampo(tcStr, "", "cnpjSindic", 14, 14, 1, c->cnpjSindic);
      Gerador.wCampo(tcStr, "", "tpContribSind", 1, 1, 1, TpContribSindToStr(c->tpContribSind));
      Gerador.wCampo(tcDe2, "", "vlrContribSind", 1, 14, 1, c->vlrContribSind);
      Gerador.wGrupo("/contribSind");
    }
    AlertarExcessoOcorrencias("contribSind", "Lista de Contribuição Sindical", ContribSind.Count(), kMaximoContribSind);
  });
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtContrSindPatr::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1300, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento3(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    ini.ParaCadaSecaoNumerada("contribSind", 3, "cnpjSindic", [&](const std::string& secao, const std::string& cnpj) {
      TContribSindItem* c = ContribSind.New();
      c->cnpjSindic = cnpj;
      // The kind is read under the usual key or the element's own name: both given with different
      // values are refused naming both, and neither given is the missing-key error naming both
      // (never the default kind 1).
      const std::string tipo = ini.TextoDeDoisNomes(secao, "tpTpContribSind", "tpContribSind");
      if (tipo.empty()) ini.ChaveAusenteOu(secao, "tpTpContribSind", "tpContribSind");
      const char* chave = ini.Texto(secao, "tpTpContribSind").empty() ? "tpContribSind" : "tpTpContribSind";
      // Both required: no kind of contribution nor amount is assumed.
      c->tpContribSind = ini.CodigoObrigatorio(secao, chave, StrToTpContribSind);
      c->vlrContribSind = ini.DecimalObrigatorio(secao, "vlrContribSind");
    }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
  });
}
