#include "esocial/events/pcesS2400.h"

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEvento = "evtCdBenPrRP";

}  // namespace

TEvtCdBenPrRP::TEvtCdBenPrRP(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtCdBenPrRP::~TEvtCdBenPrRP() = default;

bool TEvtCdBenPrRP::GerarXML() {
  return GerarXMLEvento(kEvento, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento2(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);

    Gerador.wGrupo("ideBenef");
    Gerador.wCampo(tcStr, "", "cpfBenef", 11, 11, 1, ideBenef.cpfBenef);
    Gerador.wCampo(tcStr, "", "nmBenefic", 0, 70, 1, ideBenef.nmBenefic);
    Gerador.wGrupo("dadosBenef");
    GerarNascimento(ideBenef.dadosBenef.dadosNasc, "dadosNasc");
    const TEndereco& end = ideBenef.dadosBenef.endereco;
    GerarEndereco(end, !end.Exterior.PaisResid.empty());
    Gerador.wGrupo("/dadosBenef");
    Gerador.wGrupo("/ideBenef");

    Gerador.wGrupo("infoBeneficio");
    Gerador.wCampo(tcStr, "", "tpPlanRP", 1, 1, 1, PlanRPToStr(infoBeneficio.tpPlanRP));
    if (infoBeneficio.iniBeneficioInst()) GerarBeneficio(infoBeneficio.iniBeneficio(), "iniBeneficio");
    if (infoBeneficio.altBeneficioInst()) GerarBeneficio(infoBeneficio.altBeneficio(), "altBeneficio");
    if (infoBeneficio.fimBeneficioInst()) {
      const TFimBeneficio& f = infoBeneficio.fimBeneficio();
      Gerador.wGrupo("fimBeneficio");
      Gerador.wCampo(tcInt, "", "tpBenef", 1, 2, 1, f.tpBenef);
      Gerador.wCampo(tcStr, "", "nrBenefic", 1, 20, 1, f.nrBenefic);
      Gerador.wCampo(tcDat, "", "dtFimBenef", 10, 10, 1, Variant::DataHora(f.dtFimBenef));
      Gerador.wCampo(tcInt, "", "mtvFim", 1, 2, 1, f.mtvFim);
      Gerador.wGrupo("/fimBeneficio");
    }
    Gerador.wGrupo("/infoBeneficio");
  });
}

void TEvtCdBenPrRP::GerarBeneficio(TBeneficio& b, std::string_view grupo) {
  Gerador.wGrupo(grupo);
  Gerador.wCampo(tcInt, "", "tpBenef", 1, 2, 1, b.tpBenef);
  Gerador.wCampo(tcStr, "", "nrBenefic", 1, 20, 1, b.nrBenefic);
  Gerador.wCampo(tcDat, "", "dtIniBenef", 10, 10, 1, Variant::DataHora(b.dtIniBenef));
  Gerador.wCampo(tcDe2, "", "vrBenef", 1, 14, 1, b.vrBenef);
  if (b.infoPenMorteInst()) {
    Gerador.wGrupo("infoPenMorte");
    Gerador.wCampo(tcStr, "", "idQuota", 1, 30, 1, b.infoPenMorte().idQuota);
    Gerador.wCampo(tcStr, "", "cpfInst", 11, 11, 1, b.infoPenMorte().cpfInst);
    Gerador.wGrupo("/infoPenMorte");
  }
  std::string fim("/");
  fim += grupo;
  Gerador.wGrupo(fim);
}

bool TEvtCdBenPrRP::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEvento, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento2(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    std::string_view sec = "ideBenef";
    ideBenef.cpfBenef = ini.Texto(sec, "cpfBenef");
    ideBenef.nmBenefic = ini.Texto(sec, "nmBenefic");

    sec = "dadosNasc";
    TNascimento& n = ideBenef.dadosBenef.dadosNasc;
    n.dtNascto = ini.Data(sec, "dtNascto");
    n.codMunic = ini.Inteiro32(sec, "codMunic", 0);
    n.UF = ini.Texto(sec, "uf");
    n.PaisNascto = ini.Texto(sec, "paisNascto");
    n.PaisNac = ini.Texto(sec, "paisNac");
    n.NmMae = ini.Texto(sec, "nmMae");
    n.NmPai = ini.Texto(sec, "nmPai");

    TEndereco& end = ideBenef.dadosBenef.endereco;
    sec = "enderecoBrasil";
    if (!ini.Texto(sec, "tpLograd").empty()) {
      TBrasil& b = end.Brasil;
      b.TpLograd = ini.Texto(sec, "tpLograd");
      b.DscLograd = ini.Texto(sec, "dscLograd");
      b.NrLograd = ini.Texto(sec, "nrLograd");
      b.Complemento = ini.Texto(sec, "complemento");
      b.Bairro = ini.Texto(sec, "bairro");
      b.Cep = ini.Texto(sec, "cep");
      b.CodMunic = ini.Inteiro32(sec, "codMunic", 0);
      b.UF = ini.TextoObrigatorio(sec, "uf");
    }
    sec = "enderecoExterior";
    if (!ini.Texto(sec, "paisResid").empty()) {
      TExterior& e = end.Exterior;
      e.PaisResid = ini.Texto(sec, "paisResid");
      e.DscLograd = ini.Texto(sec, "dscLograd");
      e.NrLograd = ini.Texto(sec, "nrLograd");
      e.Complemento = ini.Texto(sec, "complemento");
      e.Bairro = ini.Texto(sec, "bairro");
      e.NmCid = ini.Texto(sec, "nmCid");
      e.CodPostal = ini.Texto(sec, "codPostal");
    }

    // The plan, written in every layout, from its own key. Texts written for the old reading carry
    // it under "dtTerm": a plan code there is taken, and the Log says so. Otherwise no plan is
    // assumed: the required-key error.
    sec = "infoBeneficio";
    bool ok = false;
    const std::string antigo = ini.Texto(sec, "dtTerm");
    const tpPlanRP planoAntigo = StrToPlanRP(ok, antigo);
    if (ini.Texto(sec, "tpPlanRP").empty() && ok && planoAntigo != prpNenhum) {
      infoBeneficio.tpPlanRP = planoAntigo;
      ROZodIvavuv()->FazerLog("Evento " + std::string(kEvento) + ", seção [infoBeneficio], chave tpPlanRP: valor não "
                              "informado; usado o plano \"" + antigo + "\" da chave dtTerm.");
    } else {
      infoBeneficio.tpPlanRP = ini.CodigoObrigatorio(sec, "tpPlanRP", StrToPlanRP);
    }

    // The start and the change of benefit share one [infoPenMorte].
    const auto lerBeneficio = [&](std::string_view secao, TBeneficio& (TInfoBeneficio::*beneficio)()) {
      if (ini.Texto(secao, "tpBenef").empty()) return;
      TBeneficio& b = (infoBeneficio.*beneficio)();
      b.tpBenef = ini.Inteiro32(secao, "tpBenef", 0);
      b.nrBenefic = ini.Texto(secao, "nrBenefic");
      b.dtIniBenef = ini.Data(secao, "dtIniBenef");
      b.vrBenef = ini.Decimal(secao, "vrBenef");
      if (!ini.Texto("infoPenMorte", "idQuota").empty()) {
        b.infoPenMorte().idQuota = ini.Texto("infoPenMorte", "idQuota");
        b.infoPenMorte().cpfInst = ini.Texto("infoPenMorte", "cpfInst");
      }
    };
    lerBeneficio("iniBeneficio", &TInfoBeneficio::iniBeneficio);
    lerBeneficio("altBeneficio", &TInfoBeneficio::altBeneficio);

    sec = "fimBeneficio";
    if (!ini.Texto(sec, "tpBenef").empty()) {
      TFimBeneficio& f = infoBeneficio.fimBeneficio();
      f.tpBenef = ini.Inteiro32(sec, "tpBenef", 0);
      f.nrBenefic = ini.Texto(sec, "nrBenefic");
      f.dtFimBenef = ini.Data(sec, "dtFimBenef");
      ini.TextoObrigatorio(sec, "mtvFim");  // required: no reason of the end assumed
      f.mtvFim = ini.Inteiro32(sec, "mtvFim", 0);
    }
  });
}
