// The S-1020 builder: the tax allocations of VetorTS1020, one table event each.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1020.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1020.h"
#include "payroll/records/UUtil.h"

namespace {

using namespace folhaconstrutor;
using folhaini::SemBrancos;

// The kind of the allocation's inscription: a code in the file (1 CNPJ, 2 CPF, 3 CAEPF, 4 CNO; 0
// and 5 taken as the kinds themselves), else the kind the number's check digits tell (CPF first).
tpTpInsc TpInscLotacao(const std::string& Codigo, const std::string& Numero) {
  if (VariantEhInteiro(Codigo)) {
    int64_t valor = Inteiro("[dadosLotacao] TpInsc", Codigo);
    if (valor >= 1 && valor <= 4) valor -= 1;
    if (valor < tiCNPJ || valor > tiCEI) ErroCampo("[dadosLotacao] TpInsc", Codigo, "tipo de inscrição fora da tabela");
    return static_cast<tpTpInsc>(valor);
  }
  if (CPFValido(Numero)) return tiCPF;
  if (CNPJValido(Numero)) return tiCNPJ;
  ErroCampo("[dadosLotacao] TpInsc", Codigo,
            "não é um código e o número " + ValorCitado(Numero) + " não é um CPF nem um CNPJ válido");
}

void PreencherS1020(TFolha& Folha, TS1020CollectionItem& Item, const TS1020& r, int Sequencial) {
  TevtTabLotacao& ev = *Item.EvtTabLotacao();
  PreencherCabecalhoTabela(Folha, ev, ev.IdeEvento, ev.ideEmpregador, r, Sequencial);

  TInfoLotacao& info = ev.infoLotacao;
  if (Informado(r.IdeLotacaocodLotacao)) info.ideLotacao.codLotacao = r.IdeLotacaocodLotacao;
  if (Informado(r.IdeLotacaoIniValid)) info.ideLotacao.iniValid = r.IdeLotacaoIniValid;
  if (Informado(r.IdeLotacaoFimValid)) info.ideLotacao.fimValid = r.IdeLotacaoFimValid;

  // codTercs and codTercsSusp are always set: every event has its allocation data.
  TDadosLotacao& dados = info.dadosLotacao();
  const std::string tpLotacao = SemBrancos(r.DadosLotacaotpLotacao);
  if (!tpLotacao.empty()) dados.tpLotacao = tpLotacao.size() == 1 ? "0" + tpLotacao : tpLotacao;
  // The kind is required (the writer would stop on an empty one without naming it), and one outside
  // the table would go out without the inscription and third-party rules its kind sets: both refused
  // naming the key. An exclusion writes no allocation data.
  if (ev.ModoLancamento != mlExclusao && tpLotacao.empty())
    ErroCampo("[dadosLotacao] tpLotacao", r.DadosLotacaotpLotacao, "tipo de lotação não informado");
  if (!tpLotacao.empty() && !TDadosLotacao::TipoDaTabela(dados.tpLotacao))
    ErroCampo("[dadosLotacao] tpLotacao", r.DadosLotacaotpLotacao,
              "tipo de lotação fora da tabela (01 a 10, 21, 24, 90, 91 e 92)");
  const std::string tpInsc = SemBrancos(r.DadosLotacaoTpInsc);
  if (!tpInsc.empty()) {
    dados.tpInsc = TpInscLotacao(tpInsc, r.DadosLotacaoNrInsc);
  } else if (dados.tpLotacao.size() == 2 && dados.tpLotacao[0] == '0' && dados.tpLotacao[1] >= '2' &&
             dados.tpLotacao[1] <= '9') {
    // The kinds of allocation 02 to 09 are someone else's (a contractor, a work, a vessel ...): their
    // inscription kind is the file's to state, never assumed to be a CNPJ.
    ErroCampo("[dadosLotacao] TpInsc", r.DadosLotacaoTpInsc,
              "tipo de inscrição não informado; o tipo de lotação " + dados.tpLotacao + " exige a inscrição");
  }
  if (Informado(r.DadosLotacaoNrInsc)) dados.nrInsc = r.DadosLotacaoNrInsc;

  TFPasLotacao& fpas = dados.fPasLotacao;
  if (Informado(r.fPasLotacaoFpas)) fpas.Fpas = r.fPasLotacaoFpas;
  fpas.codTercs = r.fPasLotacaocodTercs;
  fpas.codTercsSusp = r.fPasLotacaocodTercsSusp;
  // A process or a partial contractor given with some values: each element the layout requires of
  // it is asked for, never the group dropped.
  ExigirChavesDoGrupo({{"[procJudTerceiro01] codTerc", &r.procJudTerceirocodTerc, true},
                       {"[procJudTerceiro01] nrProcJud", &r.procJudTerceironrProcJud, true},
                       {"[procJudTerceiro01] codSusp", &r.procJudTerceirocodSusp, true}});
  {
    // S-1.0 leaves the owner of the work optional.
    const bool dono = Folha.Leiaute() < veS01_00_00;
    ExigirChavesDoGrupo({{"[InfoEmprParcial] tpInscContrat", &r.InfoEmprParcialtpInscContrat, true},
                         {"[InfoEmprParcial] NrInscContrat", &r.InfoEmprParcialNrInscContrat, true},
                         {"[InfoEmprParcial] tpInscProp", &r.InfoEmprParcialtpInscProp, dono},
                         {"[InfoEmprParcial] nrInscProp", &r.InfoEmprParcialnrInscProp, dono}});
    // The owner's kind goes with its number (S-1.0: "obrigatório e exclusivo se tpInscProp for
    // informado"); the number, where given, with its kind (the writer sends both).
    if (!Trim(r.InfoEmprParcialtpInscProp).empty() && Trim(r.InfoEmprParcialnrInscProp).empty())
      ErroCampo("[InfoEmprParcial] nrInscProp", r.InfoEmprParcialnrInscProp,
                std::string(kValorNaoInformado) + " (o arquivo dá [InfoEmprParcial] tpInscProp)");
    if (!Trim(r.InfoEmprParcialnrInscProp).empty() && Trim(r.InfoEmprParcialtpInscProp).empty())
      ErroCampo("[InfoEmprParcial] tpInscProp", r.InfoEmprParcialtpInscProp,
                std::string(kValorNaoInformado) + " (o arquivo dá [InfoEmprParcial] nrInscProp)");
  }
  if (Informado(r.procJudTerceironrProcJud)) {
    TProcJudTerceiroCollectionItem& p = *fpas.infoProcJudTerceiros().procJudTerceiro.New();
    if (Informado(r.procJudTerceirocodTerc)) p.codTerc = r.procJudTerceirocodTerc;
    p.nrProcJud = r.procJudTerceironrProcJud;
    if (Informado(r.procJudTerceirocodSusp)) p.codSusp = r.procJudTerceirocodSusp;
  }

  pcesS1020::TInfoEmprParcial& parcial = dados.infoEmprParcial;
  const std::string tpInscContrat = SemBrancos(r.InfoEmprParcialtpInscContrat);
  if (!tpInscContrat.empty())
    parcial.tpInscContrat = Ordinal<TptpInscContratante>("[InfoEmprParcial] tpInscContrat", tpInscContrat, 2);
  if (Informado(r.InfoEmprParcialNrInscContrat)) parcial.NrInscContrat = r.InfoEmprParcialNrInscContrat;
  const std::string tpInscProp = SemBrancos(r.InfoEmprParcialtpInscProp);
  if (!tpInscProp.empty()) parcial.tpInscProp = Ordinal<TpTpInscProp>("[InfoEmprParcial] tpInscProp", tpInscProp, 2);
  if (Informado(r.InfoEmprParcialnrInscProp)) parcial.nrInscProp = r.InfoEmprParcialnrInscProp;

  // The new validity belongs to a change only.
  if (ev.ModoLancamento == mlAlteracao) PreencherNovaValidade([&]() -> TIdePeriodo& { return info.novaValidade(); }, r);
}

}  // namespace

void TFolha::GerarS1020() {
  GerarDeRegistros(*this, "S1020", *FJanela.Componente().Eventos()->Tabelas()->S1020(), VetorTS1020, PreencherS1020);
}
