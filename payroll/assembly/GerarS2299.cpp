// The S-2299 builder: every termination record of VetorTS2299 into one termination event, with the
// record's flat lists of statements, establishments, rubric lines and exposures nested into the
// event's payment groups.
//
// Each group goes under the parent the payroll's section names (the reader's link): an
// establishment under its statement, a rubric line and an exposure under their establishment, so
// that no amount is declared twice and none is left out. A statement without establishments goes
// without infoPerApur, which every layout allows.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2299.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US2299.h"

namespace {

using namespace folhaconstrutor;

// The children of Pai among Filhos, by their link (a record made by the reader links every child;
// ConferirLigacoes refuses one without a link, even when the record has one parent only).
template <class F, class P>
std::vector<const F*> FilhosDoPai(const std::vector<std::unique_ptr<F>>& Filhos, P* F::*Link, const P* Pai) {
  std::vector<const F*> r;
  for (const auto& f : Filhos) {
    if (f.get()->*Link == Pai) r.push_back(f.get());
  }
  return r;
}

// Every child must find its parent among Pais: one that would be left out is an error.
template <class F, class P>
void ConferirLigacoes(const std::vector<std::unique_ptr<F>>& Filhos, P* F::*Link,
                  const std::vector<std::unique_ptr<P>>& Pais, const std::string& NomeFilho,
                  const std::string& NomePai) {
  for (size_t i = 0; i < Filhos.size(); ++i) {
    const P* dono = Filhos[i].get()->*Link;
    bool achou = false;
    for (const auto& p : Pais) achou = achou || (dono && p.get() == dono);
    if (!achou)
      throw Exception("grupo " + NomeFilho + " " + std::to_string(i + 1) + " sem " + NomePai +
                      " a que pertença no registro");
  }
}

void PreencherEstab(TideEstabLotItem& estab, const US2299::TSideEstabLot& e, const TS2299& r, TVersaoeSocial Versao) {
  if (e.tpInsc.empty()) ErroCampo("ideEstabLot.tpInsc", e.tpInsc, "tipo de inscrição do estabelecimento não informado");
  estab.tpInsc = TpInscDoArquivo("ideEstabLot.tpInsc", e.tpInsc, Versao, {1, 3, 4}, "ideEstabLot");
  if (!e.nrInsc.empty()) estab.nrInsc = e.nrInsc;
  if (!e.codLotacao.empty()) estab.codLotacao = e.codLotacao;
  for (const TSdetVerbas* v : FilhosDoPai(r.ListadetVerbas, &TSdetVerbas::ideEstabLot, &e)) {
    TRubricaCollectionItem& item = *estab.detVerbas.New();
    if (!v->codRubr.empty()) item.codRubr = v->codRubr;
    if (!v->ideTabRubr.empty()) item.ideTabRubr = v->ideTabRubr;
    if (!v->qtdRubr.empty()) item.qtdRubr = Decimal("qtdRubr", v->qtdRubr);
    if (!v->fatorRubr.empty()) item.fatorRubr = Decimal("fatorRubr", v->fatorRubr);
    if (!v->vrUnit.empty()) item.vrUnit = Decimal("vrUnit", v->vrUnit);
    // The amount is required: never 0.00.
    if (v->vrRubr.empty()) ErroCampo("vrRubr", v->vrRubr, "valor da rubrica não informado (detVerbas)");
    item.vrRubr = Decimal("vrRubr", v->vrRubr);
    item.indApurIR = tiaiNormal;
  }
  // One degree of exposure per establishment: the last one given stands.
  for (const US2299::TSinfoAgNocivo* a :
       FilhosDoPai(r.ListainfoAgNocivo, &US2299::TSinfoAgNocivo::ideEstabLot, &e))
    if (!a->grauExp.empty()) estab.infoAgNocivo().grauExp = OrdinalDoArquivo<tpGrauExp>("grauExp", a->grauExp, 4);
}

void PreencherVerbasResc(TInfoDeslig& deslig, const TS2299& r, TVersaoeSocial Versao) {
  ConferirLigacoes(r.ListaideEstabLot, &US2299::TSideEstabLot::dmDev, r.ListadmDev, "ideEstabLot", "dmDev");
  ConferirLigacoes(r.ListadetVerbas, &TSdetVerbas::ideEstabLot, r.ListaideEstabLot, "detVerbas", "ideEstabLot");
  ConferirLigacoes(r.ListainfoAgNocivo, &US2299::TSinfoAgNocivo::ideEstabLot, r.ListaideEstabLot, "infoAgNocivo",
               "ideEstabLot");
  for (const auto& dm : r.ListadmDev) {
    TDMDevCollectionItemS2299& dmDev = *deslig.VerbasResc().dmDev.New();
    if (dm->ideDmDev.empty()) ErroCampo("ideDmDev", dm->ideDmDev, "identificador do demonstrativo não informado (dmDev)");
    dmDev.ideDmDev = dm->ideDmDev;
    for (const US2299::TSideEstabLot* e :
         FilhosDoPai(r.ListaideEstabLot, &US2299::TSideEstabLot::dmDev, dm.get()))
      PreencherEstab(*dmDev.infoPerApur().ideEstabLot.New(), *e, r, Versao);
  }
}

void PreencherDeslig(TFolha& Folha, TEvtDeslig& ev, const TS2299& r) {
  PreencherCabecaVinculo(Folha, ev.IdeEvento, ev.IdeEmpregador, ev.IdeVinculo,
                         {r.verProc, r.indRetif, r.nrRecibo, r.cpfTrab, r.nisTrab, r.matricula});

  TInfoDeslig& d = ev.InfoDeslig;
  if (!r.mtvDeslig.empty()) {
    // A reason of the layout's table only (two digits, 01 to 40 in 2.x, 01 to 47 in S-1.0): another
    // is refused, never sent without the groups its reason takes.
    const int ultimo = Folha.Leiaute() == veS01_00_00 ? 47 : 40;
    const std::string m = Trim(r.mtvDeslig);
    const bool digitos = m.size() == 2 && m.find_first_not_of("0123456789") == std::string::npos;
    if (!digitos || StrToIntDef(m, 0) < 1 || StrToIntDef(m, 0) > ultimo)
      ErroCampo("[infoDeslig] mtvDeslig", r.mtvDeslig, "código fora da tabela (aceitos: 01 a " + IntToStr(ultimo) + ")");
    d.mtvDeslig = r.mtvDeslig;
  }
  if (!r.dtDeslig.empty()) d.dtDeslig = Data("dtDeslig", r.dtDeslig);
  // Whether the notice period is paid as compensation is required: never "no".
  if (r.indPagtoAPI.empty()) ErroCampo("indPagtoAPI", r.indPagtoAPI, "indicativo de aviso prévio indenizado não informado");
  d.indPagtoAPI = Ordinal<tpSimNao>("indPagtoAPI", r.indPagtoAPI, 2);
  if (!r.dtProjFimAPI.empty()) d.dtProjFimAPI = Data("dtProjFimAPI", r.dtProjFimAPI);
  // Required in 2.x: an indicator the file does not state is never "no alimony". S-1.0 requires it
  // of a CLT worker only (the authority's check: the record does not carry the regime), so there an
  // empty one leaves the element out. The payroll's code 5 (stored 4) has no eSocial code.
  const TVersaoeSocial versao = Folha.Leiaute();
  d.pensAlimInformado = !r.pensAlim.empty();
  if (r.pensAlim.empty()) {
    if (versao != veS01_00_00)
      ErroCampo("pensAlim", r.pensAlim, "indicativo de pensão alimentícia não informado");
  } else {
    if (r.pensAlim == "4") ErroCampo("pensAlim", "5", "o indicativo 5 do arquivo não existe no eSocial (aceitos: 1 a 4)");
    d.pensAlim = OrdinalDoArquivo<tpPensaoAlim>("pensAlim", r.pensAlim, 4);
  }
  // Alimony is an amount like any other: an unreadable one is an error, never a silent 0.
  if (!r.percAliment.empty()) d.percAliment = Decimal("percAliment", r.percAliment);
  if (!r.vrAlim.empty()) d.vrAlim = Decimal("vrAlim", r.vrAlim);
  // The successor goes with the reasons that have one; S-1.0 requires it there ("CONDICAO_GRUPO: O (se
  // mtvDeslig = [11, 12, 13, 28, 29, 37, 43]); N (nos demais casos)"). Given for another reason it
  // would be dropped: refused naming both keys.
  {
    const int motivo = StrToIntDef(Trim(r.mtvDeslig), 0);
    const bool comSucessora = motivo == 11 || motivo == 12 || motivo == 13 || motivo == 25 || motivo == 28 ||
                              motivo == 29 || motivo == 30;
    if (!Trim(r.cnpjEmpSucessora).empty() && !comSucessora)
      ErroCampo("[sucessaoVinc] cnpjEmpSucessora", r.cnpjEmpSucessora,
                "a empresa sucessora só vai com os motivos de sucessão, e [infoDeslig] mtvDeslig é \"" + r.mtvDeslig + "\"");
    const bool exigida = versao == veS01_00_00 && (motivo == 11 || motivo == 12 || motivo == 13 || motivo == 28 ||
                                                   motivo == 29 || motivo == 37 || motivo == 43);
    if (Trim(r.cnpjEmpSucessora).empty() && exigida)
      ErroCampo("[sucessaoVinc] cnpjEmpSucessora", r.cnpjEmpSucessora,
                std::string(kValorNaoInformado) + " (o motivo " + r.mtvDeslig + " exige a empresa sucessora)");
  }
  if (!r.cnpjEmpSucessora.empty()) d.SucessaoVinc.nrInsc = r.cnpjEmpSucessora;

  PreencherVerbasResc(d, r, versao);
}

}  // namespace

void TFolha::GerarS2299() {
  ConstruirEventosNumerados(*this, "S2299", *FJanela.Componente().Eventos()->NaoPeriodicos()->S2299(),
                            VetorTS2299, [](TS2299CollectionItem& i) { return i.EvtDeslig(); },
                            [&](TEvtDeslig& ev, const TS2299& r) { PreencherDeslig(*this, ev, r); });
}
