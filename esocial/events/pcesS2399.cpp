#include "esocial/events/pcesS2399.h"

#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"

namespace {

constexpr const char* kEventoS2399 = "evtTSVTermino";

bool Em2xS2399(TVersaoeSocial v) { return v != veS01_00_00; }
// The category is written in 2.x, and in S-1.0 only without the registration number (the layout's
// choice of the two): the writer and the reader's check of its table ask the same.
bool CategoriaEscrita(const TideTrabSemVinc& t, TVersaoeSocial v) { return Em2xS2399(v) || t.matricula.empty(); }

// A code of the authority's table of workers' categories.
bool CategoriaDaTabela(int c) {
  static constexpr int kCategorias[] = {101, 102, 103, 104, 105, 106, 107, 108, 111, 201, 202, 301, 302, 303, 304, 305,
                                        306, 307, 308, 309, 310, 311, 312, 313, 401, 410, 501, 701, 711, 712, 721, 722,
                                        723, 731, 734, 738, 741, 751, 761, 771, 781, 901, 902, 903, 904, 905, 906};
  for (int k : kCategorias)
    if (k == c) return true;
  return false;
}

// A code of the authority's table of reasons for the end of a worker without employment bond: 01
// to 07 and 99.
bool MotivoDaTabela(const std::string& m) {
  return m == "99" || (m.size() == 2 && m[0] == '0' && m[1] >= '1' && m[1] <= '7');
}

}  // namespace

TEvtTSVTermino::TEvtTSVTermino(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtTSVTermino::~TEvtTSVTermino() = default;

// Alimony exists for the categories 201, 202 and 721, from layout 2.05.00 on. S-1.0 identifies a
// worker by the registration number alone: without a category given, the one registered decides
// (the authority's check), and the alimony given is written.
bool TEvtTSVTermino::ComPensaoAlim() const {
  if (VersaoDF != ve02_05_00 && VersaoDF != veS01_00_00) return false;
  const int c = IdeTrabSemVInc.codCateg;
  if (VersaoDF == veS01_00_00 && c == 0 && !IdeTrabSemVInc.matricula.empty()) return true;
  return c == 201 || c == 202 || c == 721;
}

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtTSVTermino::GerarXML() {
  return GerarXMLEvento(kEventoS2399, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento2(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);

    const TideTrabSemVinc& t = IdeTrabSemVInc;
    const bool v2x = Em2xS2399(VersaoDF);
    Gerador.wGrupo("ideTrabSemVinculo");
    Gerador.wCampo(tcStr, "", "cpfTrab", 11, 11, 1, t.cpfTrab);
    if (v2x)
      Gerador.wCampo(tcStr, "", "nisTrab", 1, 11, 0, t.nisTrab);
    else
      Gerador.wCampo(tcStr, "", "matricula", 1, 30, 0, t.matricula);
    if (CategoriaEscrita(t, VersaoDF)) Gerador.wCampo(tcStr, "", "codCateg", 1, 3, 1, std::to_string(t.codCateg));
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
  const bool v2x = Em2xS2399(VersaoDF);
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
  return LerArqIniEvento(*this, kEventoS2399, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerCabecalhoNaoPeriodico(*this, IdeEvento, IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    // The worker by the registration number or, without one, by the category (S-1.0; 2.x by both):
    // the category decides the alimony, so it is never dropped beside a registration number.
    ini.LerIdeTrabSemVinculo(IdeTrabSemVInc);
    const bool v2x = Em2xS2399(VersaoDF);
    std::string sec = "ideTrabSemVinculo";
    // The category decides whether the alimony is written: one outside the table is refused where the
    // category is written. Beside the registration number (S-1.0) it is named as not sent, as in
    // S-2306, whatever its value ("0" too): the number identifies the worker there.
    const std::string categoria = ini.Texto(sec, "codCateg");
    if (!categoria.empty() && CategoriaEscrita(IdeTrabSemVInc, VersaoDF) && !CategoriaDaTabela(IdeTrabSemVInc.codCateg) && !ini.Explorando())
      ini.ValorInvalido(sec, "codCateg", categoria);

    TInfoTSVTermino& i = InfoTSVTermino;
    sec = "infoTSVTermino";
    i.dtTerm = ini.DataObrigatoria(sec, "dtTerm");
    // Optional; given, it decides between the payments and the new CPF: one outside the table is
    // refused.
    i.mtvDesligTSV = ini.Texto(sec, "mtvDesligTSV");
    if (!i.mtvDesligTSV.empty() && !MotivoDaTabela(i.mtvDesligTSV) && !ini.Explorando())
      ini.ValorInvalido(sec, "mtvDesligTSV", i.mtvDesligTSV);
    if (ComPensaoAlim()) {
      // Optional: missing, none is written, unless its percentage or amount is given.
      const bool pensaoDada = !ini.Texto(sec, "percAliment").empty() || !ini.Texto(sec, "vrAlim").empty();
      i.pensAlim = ini.CodigoObrigatorioSe(pensaoDada, sec, "pensAlim", StrToPensaoAlim, &i.pensAlimInformado);
      ini.LerPensaoAlim(sec, i.pensAlim, i.percAliment, i.vrAlim);
    } else if (VersaoDF == ve02_05_00 || VersaoDF == veS01_00_00) {
      // The layout writes the alimony of the categories that have one only: given for another
      // category (the category is given here: required, or S-1.0 would write the alimony), it is
      // refused naming both keys, never left out.
      for (const char* chave : {"pensAlim", "percAliment", "vrAlim"})
        if (!ini.Texto(sec, chave).empty())
          ini.DependenteSemLugarEm(sec, chave, "ideTrabSemVinculo", "codCateg", categoria);
    }
    // The new CPF belongs to the reason "07", the payments to every other: a group given for a
    // reason that does not take it is refused naming both, never left out. The group exists from
    // 2.05.00 on: 2.04.x do not read it (so, given, it is named as not sent).
    if (VersaoDF == ve02_05_00 || VersaoDF == veS01_00_00) i.mudancaCPF.novoCPF = ini.Texto("mudancaCPF", "novoCPF");
    if (!i.mudancaCPF.novoCPF.empty() && i.mtvDesligTSV != "07" && !ini.Explorando()) {
      if (i.mtvDesligTSV.empty()) ini.DependenteSemSeletorEm("mudancaCPF", "novoCPF", sec, "mtvDesligTSV");
      ini.DependenteSemLugarEm("mudancaCPF", "novoCPF", sec, "mtvDesligTSV", i.mtvDesligTSV);
    }
    if (i.mtvDesligTSV == "07")
      for (const char* grupo : {"dmDev01", "procJudTrab01", "infoMV"}) {
        const std::string chave = ini.PrimeiraChaveComValor(grupo);
        if (!chave.empty()) ini.DependenteSemLugarEm(grupo, chave, sec, "mtvDesligTSV", i.mtvDesligTSV);
      }

    // Establishments by pay statement; their health-plan, harmful-agent and simplified-tax
    // sections carry the number of a payment item.
    TLeitorIniEvento::TOpcoesEstabLot estab;
    estab.PrimeiraChave = "nrInsc";
    estab.IndApurIR = TLeitorIniEvento::liaPadraoVazio;
    estab.Detalhes = TLeitorIniEvento::TOpcoesEstabLot::dtPorItem;
    estab.PrimeiraChavePlano = "nmDep";
    // S-1.0 has no harmful-agent data here: its sections are not read there (so, given, they are
    // named as not sent).
    estab.AgNocivo = v2x;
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
