#include "esocial/events/pcesS2399.h"

#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"

namespace {

constexpr const char* kEvento = "evtTSVTermino";

bool Em2x(TVersaoeSocial v) { return v != veS01_00_00; }

}  // namespace

TEvtTSVTermino::TEvtTSVTermino(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtTSVTermino::~TEvtTSVTermino() = default;

// Alimony exists for the categories 201, 202 and 721, from layout 2.05.00 on.
bool TEvtTSVTermino::ComPensaoAlim() const {
  const int c = IdeTrabSemVInc.codCateg;
  return (c == 201 || c == 202 || c == 721) && (VersaoDF == ve02_05_00 || VersaoDF == veS01_00_00);
}

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtTSVTermino::GerarXML() {
  return GerarXMLEvento(kEvento, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento2(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);

    const TideTrabSemVinc& t = IdeTrabSemVInc;
    const bool v2x = Em2x(VersaoDF);
    Gerador.wGrupo("ideTrabSemVinculo");
    Gerador.wCampo(tcStr, "", "cpfTrab", 11, 11, 1, t.cpfTrab);
    if (v2x)
      Gerador.wCampo(tcStr, "", "nisTrab", 1, 11, 0, t.nisTrab);
    else
      Gerador.wCampo(tcStr, "", "matricula", 1, 30, 0, t.matricula);
    if (v2x || t.matricula.empty()) Gerador.wCampo(tcStr, "", "codCateg", 1, 3, 1, std::to_string(t.codCateg));
    Gerador.wGrupo("/ideTrabSemVinculo");

    const TInfoTSVTermino& i = InfoTSVTermino;
    Gerador.wGrupo("infoTSVTermino");
    Gerador.wCampo(tcDat, "", "dtTerm", 10, 10, 1, Variant::DataHora(i.dtTerm));
    Gerador.wCampo(tcStr, "", "mtvDesligTSV", 1, 2, 0, i.mtvDesligTSV);
    if (ComPensaoAlim()) {
      // Optional: written when given (or, filled field by field, when there is an alimony).
      if (i.pensAlimInformado || i.pensAlim != paNaoExistePensaoAlimenticia || i.percAliment != 0 || i.vrAlim != 0)
        Gerador.wCampo(tcStr, "", "pensAlim", 1, 1, 1, std::to_string(static_cast<int>(i.pensAlim)));
      Gerador.wCampo(tcDe2, "", "percAliment", 1, 5, 0, i.percAliment);
      Gerador.wCampo(tcDe2, "", "vrAlim", 1, 14, 0, i.vrAlim);
    }
    // "07", the change of CPF: the new CPF instead of payments.
    if (i.mtvDesligTSV != "07") {
      GerarVerbasResc(i.verbasResc);
    } else {
      GerarMudancaCPF3(i.mudancaCPF);
    }
    GerarQuarentena(i.quarentena);
    Gerador.wGrupo("/infoTSVTermino");
  });
}

void TEvtTSVTermino::GerarVerbasResc(const TVerbasRescS2399& v) {
  if (v.dmDev.Count() == 0 && v.procJudTrab().Count() == 0) return;
  // The S-1.0 schema has neither health-plan nor harmful-agent data here.
  const bool v2x = Em2x(VersaoDF);
  Gerador.wGrupo("verbasResc");
  for (const pcesS2399::TDmDevCollectionItem* d : v.dmDev) {
    Gerador.wGrupo("dmDev");
    Gerador.wCampo(tcStr, "", "ideDmDev", 1, 30, 1, d->ideDmDev);
    GerarIdeEstabLot(d->ideEstabLot, v2x, v2x);
    Gerador.wGrupo("/dmDev");
  }
  AlertarExcessoOcorrencias("dmDev", "Lista de Demonstrativos", v.dmDev.Count(), 99);
  GerarProcJudTrab(v.procJudTrab(), true);
  if (v.infoMVInst()) GerarInfoMV(v.infoMV());
  Gerador.wGrupo("/verbasResc");
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtTSVTermino::LerArqIni(const std::string& AIniString) {
  // The alimony keys depend on the layout: it is taken before anything is read.
  VersaoDF = Configuracoes().Geral()->VersaoDF;
  return LerArqIniEvento(*this, kEvento, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerCabecalhoNaoPeriodico(*this, IdeEvento, IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    std::string sec = "ideTrabSemVinculo";
    const bool v2x = Em2x(VersaoDF);
    IdeTrabSemVInc.cpfTrab = ini.TextoObrigatorio(sec, "cpfTrab");
    IdeTrabSemVInc.nisTrab = ini.Texto(sec, "nisTrab");
    IdeTrabSemVInc.matricula = ini.Texto(sec, "matricula");
    // The category identifies the worker in 2.x, and in S-1.0 one without a registration number.
    IdeTrabSemVInc.codCateg = v2x || IdeTrabSemVInc.matricula.empty() ? ini.Inteiro32Obrigatorio(sec, "codCateg")
                                                                       : ini.Inteiro32(sec, "codCateg", 0);

    TInfoTSVTermino& i = InfoTSVTermino;
    sec = "infoTSVTermino";
    i.dtTerm = ini.DataObrigatoria(sec, "dtTerm");
    i.mtvDesligTSV = ini.Texto(sec, "mtvDesligTSV");
    if (ComPensaoAlim()) {
      // Optional: missing, none is written, unless its percentage or amount is given.
      const bool pensaoDada = !ini.Texto(sec, "percAliment").empty() || !ini.Texto(sec, "vrAlim").empty();
      i.pensAlim = ini.CodigoObrigatorioSe(pensaoDada, sec, "pensAlim", StrToPensaoAlim, &i.pensAlimInformado);
      ini.LerPensaoAlim(sec, i.pensAlim, i.percAliment, i.vrAlim);
    }
    i.mudancaCPF.novoCPF = ini.Texto("mudancaCPF", "novoCPF");

    // Establishments by pay statement; their health-plan, harmful-agent and simplified-tax
    // sections carry the number of a payment item.
    TLeitorIniEvento::TOpcoesEstabLot estab;
    estab.PrimeiraChave = "nrInsc";
    estab.IndApurIR = TLeitorIniEvento::liaPadraoVazio;
    estab.Detalhes = TLeitorIniEvento::TOpcoesEstabLot::dtPorItem;
    estab.PrimeiraChavePlano = "nmDep";
    ini.ParaCadaSecaoNumerada("dmDev", 2, "ideDmDev", [&](const std::string& s, const std::string& ide) {
      pcesS2399::TDmDevCollectionItem* d = i.verbasResc.dmDev.New();
      d->ideDmDev = ide;
      ini.LerIdeEstabLot(s.substr(5), [&]() -> auto& { return d->ideEstabLot; }, estab);
    });

    ini.LerProcJudTrabEInfoMV([&]() -> TVerbasResc& { return i.verbasResc; });

    sec = "quarentena";
    if (!ini.Texto(sec, "dtFimQuar").empty()) i.quarentena.dtFimQuar = ini.Data(sec, "dtFimQuar");
  });
}
