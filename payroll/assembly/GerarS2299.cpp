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
  if (!Informado(e.tpInsc)) ErroCampo("ideEstabLot.tpInsc", e.tpInsc, "tipo de inscrição do estabelecimento não informado");
  estab.tpInsc = TpInscDoArquivo("ideEstabLot.tpInsc", e.tpInsc, Versao, {1, 3, 4}, "ideEstabLot");
  if (Informado(e.nrInsc)) estab.nrInsc = e.nrInsc;
  if (Informado(e.codLotacao)) estab.codLotacao = e.codLotacao;
  for (const TSdetVerbas* v : FilhosDoPai(r.ListadetVerbas, &TSdetVerbas::ideEstabLot, &e))
    PreencherRubrica(*estab.detVerbas.New(), *v, "valor da rubrica não informado (detVerbas)");
  // Every establishment carries its rubric lines (detVerbas, at least one in every layout): one left
  // without any (its only section empty) is refused, never sent as an event the schema refuses.
  if (estab.detVerbas.Count() == 0)
    ErroCampo("ideEstabLot.codLotacao", e.codLotacao,
              "estabelecimento sem nenhuma rubrica ([detVerbas...] com codRubr e vrRubr); o leiaute exige ao menos uma");
  // One degree of exposure per establishment: the last one given stands.
  for (const US2299::TSinfoAgNocivo* a :
       FilhosDoPai(r.ListainfoAgNocivo, &US2299::TSinfoAgNocivo::ideEstabLot, &e))
    if (Informado(a->grauExp)) estab.infoAgNocivo().grauExp = OrdinalDoArquivo<tpGrauExp>("grauExp", a->grauExp, 4);
}

void PreencherVerbasResc(TInfoDeslig& deslig, const TS2299& r, TVersaoeSocial Versao) {
  ConferirLigacoes(r.ListaideEstabLot, &US2299::TSideEstabLot::dmDev, r.ListadmDev, "ideEstabLot", "dmDev");
  ConferirLigacoes(r.ListadetVerbas, &TSdetVerbas::ideEstabLot, r.ListaideEstabLot, "detVerbas", "ideEstabLot");
  ConferirLigacoes(r.ListainfoAgNocivo, &US2299::TSinfoAgNocivo::ideEstabLot, r.ListaideEstabLot, "infoAgNocivo",
               "ideEstabLot");
  // The payments go with the reasons that take them (pcesS2299::MotivoComVerbasResc): given with
  // another they would not be sent, so they are refused naming the statement and the reason.
  if (!r.ListadmDev.empty() && !pcesS2299::MotivoComVerbasResc(deslig.mtvDeslig, Versao))
    ErroCampo("[dmDev01] ideDmDev", r.ListadmDev[0]->ideDmDev,
              "as verbas rescisórias não vão com o motivo do desligamento, e [infoDeslig] mtvDeslig é " +
                  ValorCitado(r.mtvDeslig));
  for (size_t n = 0; n < r.ListadmDev.size(); ++n) {
    const US2299::TSdmDev* dm = r.ListadmDev[n].get();
    TDMDevCollectionItemS2299& dmDev = *deslig.VerbasResc().dmDev.New();
    if (!Informado(dm->ideDmDev)) ErroCampo("ideDmDev", dm->ideDmDev, "identificador do demonstrativo não informado (dmDev)");
    dmDev.ideDmDev = dm->ideDmDev;
    const std::vector<const US2299::TSideEstabLot*> estabs =
        FilhosDoPai(r.ListaideEstabLot, &US2299::TSideEstabLot::dmDev, dm);
    // The file has no earlier periods (infoPerAnt), so each statement states the current period's
    // establishments: S-1.0 "infoPerApur: O (se não existir o grupo infoPerAnt)".
    if (estabs.empty() && Versao == veS01_00_00)
      ErroCampo("ideDmDev", dm->ideDmDev,
                "demonstrativo " + std::to_string(n + 1) + " sem estabelecimento ([ideEstabLot...]); o leiaute S-1.0 "
                "exige infoPerApur quando não há infoPerAnt");
    for (const US2299::TSideEstabLot* e : estabs) PreencherEstab(*dmDev.infoPerApur().ideEstabLot.New(), *e, r, Versao);
  }
}

void PreencherDeslig(TFolha& Folha, TEvtDeslig& ev, const TS2299& r) {
  PreencherCabecaVinculo(Folha, ev.IdeEvento, ev.IdeEmpregador, ev.IdeVinculo,
                         {r.verProc, r.indRetif, r.nrRecibo, r.cpfTrab, r.nisTrab, r.matricula});

  TInfoDeslig& d = ev.InfoDeslig;
  // The reason as the writer writes it (the reader keeps the file's blanks): every rule below reads
  // this code, and every message names the reason as the file gives it.
  const std::string mtv = Trim(r.mtvDeslig);
  if (Informado(r.mtvDeslig)) {
    // A reason of the layout's table only (two digits, 01 to 40 in 2.x, 01 to 47 in S-1.0): another
    // is refused, never sent without the groups its reason takes.
    const int ultimo = pcesS2299::UltimoMotivo(Folha.Leiaute());
    if (!pcesS2299::MotivoDaTabela(mtv, Folha.Leiaute()))
      ErroCampo("[infoDeslig] mtvDeslig", r.mtvDeslig, "código fora da tabela (aceitos: 01 a " + IntToStr(ultimo) + ")");
    d.mtvDeslig = mtv;
  }
  if (Informado(r.dtDeslig)) d.dtDeslig = Data("dtDeslig", r.dtDeslig);
  // Whether the notice period is paid as compensation is required: never "no".
  if (!Informado(r.indPagtoAPI)) ErroCampo("indPagtoAPI", r.indPagtoAPI, "indicativo de aviso prévio indenizado não informado");
  d.indPagtoAPI = SimNao("indPagtoAPI", r.indPagtoAPI);
  if (Informado(r.dtProjFimAPI)) d.dtProjFimAPI = Data("dtProjFimAPI", r.dtProjFimAPI);
  // Required in 2.x: an indicator the file does not state is never "no alimony". S-1.0 requires it
  // of a CLT worker only (the authority's check: the record does not carry the regime), so there an
  // empty one leaves the element out. The payroll's code 5 (stored 4) has no eSocial code.
  const TVersaoeSocial versao = Folha.Leiaute();
  d.pensAlimInformado = Informado(r.pensAlim);
  if (!Informado(r.pensAlim)) {
    if (versao != veS01_00_00)
      ErroCampo("pensAlim", r.pensAlim, "indicativo de pensão alimentícia não informado");
  } else {
    if (r.pensAlim == "4") ErroCampo("pensAlim", "5", "o indicativo 5 do arquivo não existe no eSocial (aceitos: 1 a 4)");
    d.pensAlim = OrdinalDoArquivo<tpPensaoAlim>("pensAlim", r.pensAlim, 4);
  }
  // Alimony is an amount like any other: an unreadable one is an error, never a silent 0.
  if (Informado(r.percAliment)) d.percAliment = Decimal("percAliment", r.percAliment);
  if (Informado(r.vrAlim)) d.vrAlim = Decimal("vrAlim", r.vrAlim);
  // The successor goes with the reasons that have one, as the layout says (pcesS2299::SucessoraDoMotivo:
  // S-1.0 requires it there). Given for another reason it would be dropped: refused naming both keys;
  // missing where the layout requires it, refused naming its key.
  {
    const pcesS2299::TGrupoDoMotivo sucessora = pcesS2299::SucessoraDoMotivo(mtv, versao);
    const bool dada = Informado(r.cnpjEmpSucessora);
    if (dada && sucessora == pcesS2299::gmSemLugar)
      ErroCampo("[sucessaoVinc] cnpjEmpSucessora", r.cnpjEmpSucessora,
                "a empresa sucessora só vai com os motivos de sucessão, e [infoDeslig] mtvDeslig é " + ValorCitado(r.mtvDeslig));
    if (!dada && sucessora == pcesS2299::gmObrigatorio)
      ErroCampo("[sucessaoVinc] cnpjEmpSucessora", r.cnpjEmpSucessora,
                std::string(kValorNaoInformado) + "; " + ExigidoPeloCodigo("[infoDeslig] mtvDeslig", r.mtvDeslig) +
                    " (a empresa sucessora)");
  }
  if (Informado(r.cnpjEmpSucessora)) d.SucessaoVinc.nrInsc = r.cnpjEmpSucessora;
  // The substitute holder of a domestic worker (reason 34; S-1.0 requires it there): given with
  // another reason it is refused naming its key and the reason, never dropped; given, both of its
  // values are required.
  {
    const pcesS2299::TGrupoDoMotivo substituto = pcesS2299::TransfTitDoMotivo(mtv, versao);
    const bool dado = Informado(r.cpfSubstituto) || Informado(r.transfTitdtNascto);
    if (dado && substituto == pcesS2299::gmSemLugar) {
      const bool cpf = Informado(r.cpfSubstituto);
      ErroCampo(cpf ? "[transfTit] cpfSubstituto" : "[transfTit] dtNascto", cpf ? r.cpfSubstituto : r.transfTitdtNascto,
                "o substituto (transfTit) só vai com o motivo 34, e [infoDeslig] mtvDeslig é " + ValorCitado(r.mtvDeslig));
    }
    if (dado || substituto == pcesS2299::gmObrigatorio) {
      if (!Informado(r.cpfSubstituto))
        ErroCampo("[transfTit] cpfSubstituto", r.cpfSubstituto,
                  std::string(kValorNaoInformado) + "; " + ExigidoPeloCodigo("[infoDeslig] mtvDeslig", r.mtvDeslig) +
                      " (o substituto)");
      if (!Informado(r.transfTitdtNascto))
        ErroCampo("[transfTit] dtNascto", r.transfTitdtNascto, kValorNaoInformado);
      d.transfTit.cpfSubstituto = r.cpfSubstituto;
      d.transfTit.dtNascto = Data("[transfTit] dtNascto", r.transfTitdtNascto);
    }
  }

  // The prior notice's fulfilment, required by 2.x: the file's code, never the "fulfilled in full"
  // of a code not read. S-1.0 has no such element: one given is named in the Log as it stands (nothing
  // of it is sent, so its text is not judged).
  if (versao != veS01_00_00) {
    if (!Informado(r.indCumprParc))
      ErroCampo("[infoDeslig] indCumprParc", r.indCumprParc, "cumprimento do aviso prévio não informado");
    d.indCumprParc = Codigo("[infoDeslig] indCumprParc", Trim(r.indCumprParc), StrToCumprParcialAviso);
  }
  d.indCumprParcInformado = Informado(r.indCumprParc);
  // The death certificate (2.x, a death) and the lawsuit (2.x, a court decision; S-1.0 any reason)
  // go with the reasons that take them: given with another, refused naming the key and the reason;
  // S-1.0 has no death certificate, which the event names in the Log.
  if (Informado(r.nrCertObito)) {
    if (versao != veS01_00_00 && pcesS2299::CertObitoDoMotivo(mtv, versao) == pcesS2299::gmSemLugar)
      ErroCampo("[infoDeslig] nrCertObito", r.nrCertObito,
                "a certidão de óbito só vai com os motivos 09 e 10, e [infoDeslig] mtvDeslig é " + ValorCitado(r.mtvDeslig));
    d.nrCertObito = r.nrCertObito;
  }
  if (Informado(r.nrProcTrab)) {
    if (pcesS2299::ProcTrabDoMotivo(mtv, versao) == pcesS2299::gmSemLugar)
      ErroCampo("[infoDeslig] nrProcTrab", r.nrProcTrab,
                "o processo trabalhista só vai com o motivo 17, e [infoDeslig] mtvDeslig é " + ValorCitado(r.mtvDeslig));
    d.nrProcTrab = r.nrProcTrab;
  }
  // The note: the one observacao of 2.04.01, the one observacoes item of the later layouts.
  if (Informado(r.observacao)) {
    d.Observacao = r.observacao;
    d.observacoes.New()->observacao = r.observacao;
  }
  // S-1.0 requires the new CPF of reason 36 ("mudancaCPF: O (se mtvDeslig = [36])"), which the file
  // has no key for: the termination is refused, never sent without it.
  if (versao == veS01_00_00 && pcesS2299::ComMudancaCPF(mtv))
    ErroCampo("[infoDeslig] mtvDeslig", r.mtvDeslig,
              "o leiaute S-1.0 exige com o motivo 36 o novo CPF do trabalhador (mudancaCPF), que o arquivo não traz");

  PreencherVerbasResc(d, r, versao);
}

}  // namespace

void TFolha::GerarS2299() {
  ConstruirEventosNumerados(*this, "S2299", *FJanela.Componente().Eventos()->NaoPeriodicos()->S2299(),
                            VetorTS2299, [](TS2299CollectionItem& i) { return i.EvtDeslig(); },
                            [&](TEvtDeslig& ev, const TS2299& r) { PreencherDeslig(*this, ev, r); });
}
