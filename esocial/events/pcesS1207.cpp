#include "esocial/events/pcesS1207.h"

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEvento = "evtBenPrRP";

}  // namespace

TEvtBenPrRP::TEvtBenPrRP(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtBenPrRP::~TEvtBenPrRP() = default;

bool TEvtBenPrRP::GerarXML() {
  return GerarXMLEvento(kEvento, ideEmpregador.NrInsc, [&] {
    GerarIdeEvento3(ideEvento, true);
    GerarIdeEmpregador(ideEmpregador);

    Gerador.wGrupo("ideBenef");
    Gerador.wCampo(tcStr, "", "cpfBenef", 11, 11, 1, ideBenef.cpfBenef);
    Gerador.wGrupo("/ideBenef");

    for (const pcesS1207::TDMDevCollectionItem* d : dmDev) {
      Gerador.wGrupo("dmDev");
      Gerador.wCampo(tcInt, "", "tpBenef", 2, 2, 1, d->tpBenef);
      Gerador.wCampo(tcStr, "", "nrBenefic", 1, 200, 1, d->nrBenefic);
      Gerador.wCampo(tcStr, "", "ideDmDev", 1, 30, 1, d->ideDmDev);
      for (const TItensCollectionItem* i : d->itens) {
        Gerador.wGrupo("itens");
        Gerador.wCampo(tcStr, "", "codRubr", 1, 30, 1, i->codRubr);
        Gerador.wCampo(tcStr, "", "ideTabRubr", 1, 8, 1, i->ideTabRubr);
        Gerador.wCampo(tcDe2, "", "vrRubr", 1, 14, 1, i->vrRubr);
        Gerador.wGrupo("/itens");
      }
      AlertarExcessoOcorrencias("itens", "Lista de Detalhamento de Valores", d->itens.Count(), 99);
      Gerador.wGrupo("/dmDev");
    }
    AlertarExcessoOcorrencias("dmDev", "Lista de Demostrativos", dmDev.Count(), 99);
  });
}

// INI: [dmDevNN] (end key nrBenefic) and below each [itensNNMM] (end key codRubr), two digits each.
bool TEvtBenPrRP::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEvento, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento3(ideEvento, true);
    ini.LerIdeEmpregador(ideEmpregador, Configuracoes().Geral()->TipoEmpregador);
    ideBenef.cpfBenef = ini.Texto("ideBenef", "cpfBenef");
    ini.ParaCadaSecaoNumerada("dmDev", 2, "nrBenefic", [&](const std::string& sd, const std::string& nrBenefic) {
      pcesS1207::TDMDevCollectionItem* d = dmDev.New();
      d->tpBenef = ini.Inteiro32(sd, "tpBenef");
      d->nrBenefic = nrBenefic;
      d->ideDmDev = ini.Texto(sd, "ideDmDev");
      ini.ParaCadaSecaoNumerada("itens" + sd.substr(sd.size() - 2), 2, "codRubr",
                                [&](const std::string& si, const std::string& codRubr) {
                                  TItensCollectionItem* i = d->itens.New();
                                  i->codRubr = codRubr;
                                  i->ideTabRubr = ini.Texto(si, "ideTabRubr");
                                  i->vrRubr = ini.Decimal(si, "vrRubr");
                                });
    });
  });
}
