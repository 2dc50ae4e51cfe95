#include "esocial/events/pcesS2400.h"

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEventoS2400 = "evtCdBenPrRP";

}  // namespace

TEvtCdBenPrRP::TEvtCdBenPrRP(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtCdBenPrRP::~TEvtCdBenPrRP() = default;

bool TEvtCdBenPrRP::GerarXML() {
  return GerarXMLEvento(kEventoS2400, IdeEmpregador.NrInsc, [&] {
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
  return LerArqIniEvento(*this, kEventoS2400, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento2(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    std::string_view sec = "ideBenef";
    ideBenef.cpfBenef = ini.TextoObrigatorio(sec, "cpfBenef");
    ideBenef.nmBenefic = ini.TextoObrigatorio(sec, "nmBenefic");

    sec = "dadosNasc";
    TNascimento& n = ideBenef.dadosBenef.dadosNasc;
    n.dtNascto = ini.DataObrigatoria(sec, "dtNascto");
    n.codMunic = ini.Inteiro32(sec, "codMunic", 0);  // optional: 0 is not written
    n.UF = ini.Texto(sec, "uf");
    n.PaisNascto = ini.TextoObrigatorio(sec, "paisNascto");
    n.PaisNac = ini.TextoObrigatorio(sec, "paisNac");
    n.NmMae = ini.Texto(sec, "nmMae");
    n.NmPai = ini.Texto(sec, "nmPai");

    TEndereco& end = ideBenef.dadosBenef.endereco;
    // The address is the Brazilian one or the foreign one (the layout's choice of brasil or
    // exterior), the foreign one written by its country: both given, the foreign one with its country
    // is written and the Brazilian one named as not sent, and a foreign one without it is named beside
    // the Brazilian one. The one read is read when its section gives any value, its required keys then
    // required (never dropped for one key missing).
    const int lados = ini.Escolher(TLeitorIniEvento::esEnderecoBeneficiario);
    sec = "enderecoBrasil";
    if ((lados & TLeitorIniEvento::ladoA) && ini.SecaoComValor(sec)) {
      TBrasil& b = end.Brasil;
      b.TpLograd = ini.TextoObrigatorio(sec, "tpLograd");
      b.DscLograd = ini.TextoObrigatorio(sec, "dscLograd");
      b.NrLograd = ini.TextoObrigatorio(sec, "nrLograd");
      b.Complemento = ini.Texto(sec, "complemento");
      b.Bairro = ini.Texto(sec, "bairro");
      b.Cep = ini.TextoObrigatorio(sec, "cep");
      b.CodMunic = ini.Inteiro32Obrigatorio(sec, "codMunic");
      b.UF = ini.TextoObrigatorio(sec, "uf");
    }
    sec = "enderecoExterior";
    if ((lados & TLeitorIniEvento::ladoB) && ini.SecaoComValor(sec)) {
      TExterior& e = end.Exterior;
      e.PaisResid = ini.TextoObrigatorio(sec, "paisResid");
      e.DscLograd = ini.TextoObrigatorio(sec, "dscLograd");
      e.NrLograd = ini.TextoObrigatorio(sec, "nrLograd");
      e.Complemento = ini.Texto(sec, "complemento");
      e.Bairro = ini.Texto(sec, "bairro");
      e.NmCid = ini.TextoObrigatorio(sec, "nmCid");
      e.CodPostal = ini.Texto(sec, "codPostal");
    }

    // The plan, written in every layout, from its own key. Texts written for the old reading carry
    // it under "dtTerm": a plan code there is taken, and the Log says so. Otherwise no plan is
    // assumed: the required-key error, naming both keys.
    // dtTerm is read only without the plan's own key: beside it, it is named as not read (never
    // read and dropped in silence, whatever it holds).
    sec = "infoBeneficio";
    bool ok = false;
    const bool comPlano = !ini.Texto(sec, "tpPlanRP").empty();
    const std::string antigo = comPlano ? std::string() : ini.Texto(sec, "dtTerm");
    const tpPlanRP planoAntigo = StrToPlanRP(ok, antigo);
    if (!comPlano && ok && planoAntigo != prpNenhum) {
      infoBeneficio.tpPlanRP = planoAntigo;
      ROZodIvavuv()->FazerLog("Evento " + std::string(kEventoS2400) +
                              ", seção [infoBeneficio], chave tpPlanRP: valor não "
                              "informado; usado o plano \"" + antigo + "\" da chave dtTerm.");
    } else {
      // A code under dtTerm that is no plan is that key's bad value (a date there is no plan: the
      // plan is then missing).
      if (ini.Texto(sec, "tpPlanRP").empty() && !ok && !antigo.empty() &&
          antigo.find_first_not_of("0123456789") == std::string::npos)
        ini.ValorInvalido(sec, "dtTerm", antigo);
      // Missing under both names: the error names both, the text may be of either reading.
      if (ini.Texto(sec, "tpPlanRP").empty()) ini.ChaveAusenteOu(sec, "tpPlanRP", "dtTerm");
      infoBeneficio.tpPlanRP = ini.CodigoObrigatorio(sec, "tpPlanRP", StrToPlanRP);
    }

    // The start and the change of benefit share one [infoPenMorte].
    const auto lerBeneficio = [&](std::string_view secao, TBeneficio& (TInfoBeneficio::*beneficio)()) {
      // Read when its section gives any value: its keys are then required (no kind, date or
      // amount of benefit assumed, the benefit never dropped for its first key missing).
      if (!ini.SecaoComValor(secao)) return;
      TBeneficio& b = (infoBeneficio.*beneficio)();
      b.tpBenef = ini.Inteiro32Obrigatorio(secao, "tpBenef");
      b.nrBenefic = ini.TextoObrigatorio(secao, "nrBenefic");
      b.dtIniBenef = ini.DataObrigatoria(secao, "dtIniBenef");
      b.vrBenef = ini.DecimalObrigatorio(secao, "vrBenef");
      if (ini.SecaoComValor("infoPenMorte")) {
        b.infoPenMorte().idQuota = ini.TextoObrigatorio("infoPenMorte", "idQuota");
        b.infoPenMorte().cpfInst = ini.TextoObrigatorio("infoPenMorte", "cpfInst");
      }
    };
    lerBeneficio("iniBeneficio", &TInfoBeneficio::iniBeneficio);
    lerBeneficio("altBeneficio", &TInfoBeneficio::altBeneficio);

    sec = "fimBeneficio";
    if (ini.SecaoComValor(sec)) {
      TFimBeneficio& f = infoBeneficio.fimBeneficio();
      f.tpBenef = ini.Inteiro32Obrigatorio(sec, "tpBenef");
      f.nrBenefic = ini.TextoObrigatorio(sec, "nrBenefic");
      f.dtFimBenef = ini.DataObrigatoria(sec, "dtFimBenef");
      ini.TextoObrigatorio(sec, "mtvFim");  // required: no reason of the end assumed
      f.mtvFim = ini.Inteiro32(sec, "mtvFim", 0);
    }
  });
}
