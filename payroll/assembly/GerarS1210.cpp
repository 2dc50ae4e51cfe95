// The S-1210 builder from records: each beneficiary of VetorTS1210 into one payment event. Every
// child goes under the parent the reader linked it to (a payroll detail under its payment, a rubric
// paid in total under its payroll detail); the employer is identified by CPF when the company has a
// CAEPF in FPTABEMP.
//
// A vacation payment (tpPgto 7, layouts 2.x) carries its vacation details, each its vacation
// rubrics and each rubric its alimony groups, by the same links. A vacation payment without vacation
// detail, a vacation detail without rubric or under a payment that is not the vacation payment, and
// any vacation payment in layout S-1.0 (which has no such payment) are errors of the record: nothing
// is sent that would be refused or lose an amount.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1210.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US1210.h"
#include "platform/StrUtils.h"

#include <vector>

namespace {

using namespace folhaconstrutor;

// The ordinal text of tpPgtoFerias, as the reader stores payment type 7.
const std::string kTpPgtoFerias = IntToStr(tpPgtoFerias);

// The vacation payment of the record (-1: none), after the checks that keep its detail whole.
int PagamentoDeFerias(const TS1210& r, TVersaoeSocial Versao) {
  int ferias = -1;
  for (int k = 0; k < r.ListainfoPgto.Count(); ++k) {
    if (r.ListainfoPgto[k]->TpPgto != kTpPgtoFerias) continue;
    const std::string qual = "pagamento " + IntToStr(k + 1) + " (infoPgto) de férias (tpPgto 7)";
    if (Versao == veS01_00_00)
      throw Exception(qual + ": o leiaute S-1.0 não tem pagamento de férias; as férias são pagas como remuneração "
                             "(tpPgto 1) do demonstrativo do S-1200");
    if (ferias >= 0)
      throw Exception(qual + ": o registro já tem o pagamento de férias " + IntToStr(ferias + 1) +
                      " e o arquivo traz o detalhamento de férias de um só pagamento");
    if (r.ListadetPgtoFer.Count() == 0) throw Exception(qual + " sem detalhamento de férias (detPgtoFer)");
    ferias = k;
  }
  if (ferias < 0 && (r.ListadetPgtoFer.Count() > 0 || r.ListadetRubrFer.Count() > 0 || r.ListapenAlim02.Count() > 0))
    throw Exception("detalhamento de férias (detPgtoFer, detRubrFer ou penAlim) sem pagamento de férias (tpPgto 7)" +
                    std::string(Versao == veS01_00_00 ? ", que o leiaute S-1.0 não tem" : ""));
  if (ferias >= 0 && r.ListadetRubrFer.Count() == 0)
    throw Exception("pagamento " + IntToStr(ferias + 1) + " (infoPgto) de férias (tpPgto 7) sem rubrica de férias "
                    "(detRubrFer)");
  ConferirPais(r.ListadetPgtoFer, &TSdetPgtoFer::infoPgto, r.ListainfoPgto, "detPgtoFer", "infoPgto");
  ConferirPais(r.ListadetRubrFer, &TSdetRubrFer::detPgtoFer, r.ListadetPgtoFer, "detRubrFer", "detPgtoFer");
  ConferirPais(r.ListapenAlim02, &TSpenAlim02::detRubrFer, r.ListadetRubrFer, "penAlim", "detRubrFer");
  for (int i = 0; i < r.ListadetPgtoFer.Count(); ++i) {
    const TSdetPgtoFer* f = r.ListadetPgtoFer[i];
    const std::string qual = "detalhamento de férias " + IntToStr(i + 1) + " (detPgtoFer)";
    if (f->infoPgto != r.ListainfoPgto[ferias])
      throw Exception(qual + " sob o pagamento " + IntToStr(r.ListainfoPgto.IndexOf(f->infoPgto) + 1) +
                      " (infoPgto), que não é o pagamento de férias (tpPgto 7)");
    bool comRubrica = false;
    for (int k = 0; k < r.ListadetRubrFer.Count() && !comRubrica; ++k) comRubrica = r.ListadetRubrFer[k]->detPgtoFer == f;
    if (!comRubrica) throw Exception(qual + " sem rubrica de férias (detRubrFer)");
  }
  return ferias;
}

// The vacation detail of the record under its vacation payment: every vacation detail, each with its
// rubrics, each rubric with its alimony groups.
void PreencherFerias(TInfoPgtoItem& pg, const TS1210& r) {
  for (int i = 0; i < r.ListadetPgtoFer.Count(); ++i) {
    const TSdetPgtoFer& f = *r.ListadetPgtoFer[i];
    TDetPgtoFerItem& fer = *pg.detPgtoFer().New();
    const std::string qual = " (detalhamento de férias " + IntToStr(i + 1) + ", detPgtoFer)";
    if (Informado(f.codCateg)) fer.codCateg = Inteiro32("detPgtoFer codCateg", f.codCateg);
    if (Informado(f.matricula)) fer.matricula = f.matricula;
    if (Informado(f.dtIniGoz)) fer.dtIniGoz = Data("dtIniGoz", f.dtIniGoz);
    // The days and the net amount are required: never 0.
    if (!Informado(f.qtDias)) ErroCampo("qtDias", f.qtDias, "dias de férias não informados" + qual);
    fer.qtDias = Inteiro32("qtDias", f.qtDias);
    if (!Informado(f.vrLiq)) ErroCampo("vrLiq", f.vrLiq, "valor líquido não informado" + qual);
    fer.vrLiq = Decimal("detPgtoFer vrLiq", f.vrLiq);
    for (int k = 0; k < r.ListadetRubrFer.Count(); ++k) {
      const TSdetRubrFer& t = *r.ListadetRubrFer[k];
      if (t.detPgtoFer != &f) continue;
      TRubricasComPensaoItem& rb = *fer.detRubrFer.New();
      if (Informado(t.codRubr)) rb.codRubr = t.codRubr;
      if (Informado(t.ideTabRubr)) rb.ideTabRubr = t.ideTabRubr;
      if (Informado(t.qtdRubr)) rb.qtdRubr = Decimal("qtdRubr", t.qtdRubr);
      if (Informado(t.fatorRubr)) rb.fatorRubr = Decimal("fatorRubr", t.fatorRubr);
      if (Informado(t.vrUnit)) rb.vrUnit = Decimal("vrUnit", t.vrUnit);
      if (!Informado(t.vrRubr))
        ErroCampo("vrRubr", t.vrRubr, "valor da rubrica não informado (rubrica de férias " + IntToStr(k + 1) + ", detRubrFer)");
      rb.vrRubr = Decimal("vrRubr", t.vrRubr);
      for (int j = 0; j < r.ListapenAlim02.Count(); ++j) {
        const TSpenAlim02& a = *r.ListapenAlim02[j];
        if (a.detRubrFer != &t) continue;
        TPensaoAlimCollectionItem& pa = *rb.penAlim().New();
        if (Informado(a.cpfBenef)) pa.cpfBenef = a.cpfBenef;
        if (Informado(a.dtNasctoBenef)) pa.dtNasctoBenef = Data("dtNasctoBenef", a.dtNasctoBenef);
        if (Informado(a.nmBenefic)) pa.nmBenefic = a.nmBenefic;
        if (!Informado(a.vlrPensao))
          ErroCampo("vlrPensao", a.vlrPensao, "valor da pensão não informado (pensão " + IntToStr(j + 1) + ", penAlim)");
        pa.vlrPensao = Decimal("vlrPensao", a.vlrPensao);
      }
    }
  }
}

// The kind of a payment (the reader's ordinal): stated by the file and one that the layout has. S-1.0
// has no code 9 (payments of periods before the obligation); its vacation payment (7) is refused
// with its detail.
tpTpPgto TipoDoPagamento(const TSinfoPgto& p, int Indice, TVersaoeSocial Versao) {
  const std::string qual = " (pagamento " + IntToStr(Indice + 1) + ", infoPgto)";
  if (!Informado(p.TpPgto)) ErroCampo("TpPgto", p.TpPgto, "tipo de pagamento não informado" + qual);
  // The reader refuses every kind outside the file's list: an ordinal out of range is no file's value.
  const tpTpPgto t = Ordinal<tpTpPgto>("TpPgto", p.TpPgto, tpPgtoCompAnt + 1);
  if (t == tpPgtoCompAnt && Versao == veS01_00_00)
    ErroCampo("TpPgto", "9", "o tipo de pagamento 9 do arquivo não existe no leiaute S-1.0" + qual);
  return t;
}

// Payments of the remuneration events (S-1200, S-1202) declare the period of each payroll detail.
bool PagamentoComPeriodo(const std::string& TpPgto) { return TpPgto == "0" || TpPgto == "3"; }

}  // namespace

void TFolha::GerarS1210() {
  TConstrucao construcao(*this, "S1210.ini", "S1210");
  construcao.Executar([&](TConstrucao& c) {
    TS1210Collection& lista = *FJanela.Componente().Eventos()->Periodicos()->S1210();
    const int empregador = FJanela.Indice("cbTEmpregador");
    const std::string nrInsc = FJanela.Texto("edtIdEmpregador");
    const std::string empresa = FJanela.Texto("edCodEmpresa");
    const TVersaoeSocial versao = FJanela.Componente().Configuracoes()->Geral()->VersaoDF;
    int contador = 0;

    ConstruirRegistros(c, lista, VetorTS1210, [&](TS1210CollectionItem& item, const TS1210& r) {
      ConferirPais(r.ListadetPgtoFl, &TSdetPgtoFl::infoPgto, r.ListainfoPgto, "detPgtoFl", "infoPgto");
      ConferirPais(r.ListaretPgtoTot, &TSretPgtoTot::detPgtoFl, r.ListadetPgtoFl, "retPgtoTot", "detPgtoFl");
      const int ferias = PagamentoDeFerias(r, versao);
      TEvtPgtos& ev = *item.evtPgtos();
      ev.Sequencial = contador++;
      ev.Id = IntToStr(contador);

      PreencherIdeEventoPeriodico(ev.IdeEvento, empregador, r.indRetif, r.nrRecibo, r.indApuracao,
                                  r.perApur, r.verProc);

      ev.IdeEmpregador.TpInsc = CaepfDaEmpresa(Banco, empresa).empty() ? TpInscDoEmpregador(empregador) : tiCPF;
      ev.IdeEmpregador.NrInsc = nrInsc;

      if (Informado(r.cpfBenef)) ev.IdeBenef.CpfBenef = r.cpfBenef;
      if (Informado(r.vrDedDep)) ev.IdeBenef.deps().vrDedDep = Decimal("vrDedDep", r.vrDedDep);

      for (int k = 0; k < r.ListainfoPgto.Count(); ++k) {
        const TSinfoPgto& p = *r.ListainfoPgto[k];
        const std::vector<const TSdetPgtoFl*> detalhes =
            FilhosDe(r.ListadetPgtoFl, &TSdetPgtoFl::infoPgto, r.ListainfoPgto, &p, "detPgtoFl", "infoPgto");
        // A vacation payment is detailed by its vacation detail.
        if (detalhes.empty() && k != ferias)
          throw Exception("pagamento " + IntToStr(k + 1) + " (infoPgto) sem detalhamento de pagamento (detPgtoFl)");

        TInfoPgtoItem& pg = *ev.IdeBenef.InfoPgto.New();
        if (Informado(p.DtPgto)) pg.DtPgto = Data("DtPgto", p.DtPgto);
        pg.TpPgto = TipoDoPagamento(p, k, versao);
        // Whether the beneficiary lives in Brazil is required by the 2.x layouts: never assumed.
        if (!Informado(p.IndResBr) && versao != veS01_00_00)
          ErroCampo("IndResBr", p.IndResBr, "residência no Brasil não informada (pagamento " + IntToStr(k + 1) + ", infoPgto)");
        if (Informado(p.IndResBr)) pg.IndResBr = SimNao("IndResBr", p.IndResBr);
        if (k == ferias) PreencherFerias(pg, r);

        // S-1.0 writes one payment per payroll detail, each with its reference period whatever the
        // payment's kind; 2.x declares the period of the remuneration payments only.
        for (const TSdetPgtoFl* d : detalhes) {
          TdetPgtoFlItem& fl = *pg.detPgtoFl.New();
          if (Informado(d->perRef) && (versao == veS01_00_00 || PagamentoComPeriodo(p.TpPgto))) fl.perRef = d->perRef;
          if (Informado(d->ideDmDev)) fl.ideDmDev = d->ideDmDev;
          // Required by the 2.x payroll detail: never "yes" for a flag the file does not state.
          if (!Informado(d->indPagtoTt) && versao != veS01_00_00)
            ErroCampo("[detPgtoFl] indPagtoTt", d->indPagtoTt, kValorNaoInformado);
          if (Informado(d->indPagtoTt)) fl.indPagtoTt = Ordinal<tpSimNao>("[detPgtoFl] indPagtoTt", d->indPagtoTt, 2);
          if (!Informado(d->vrLiq))
            ErroCampo("vrLiq", d->vrLiq, "valor líquido não informado (pagamento " + IntToStr(k + 1) + ", detPgtoFl)");
          fl.vrLiq = Decimal("vrLiq", d->vrLiq);
          if (Informado(d->nrRecArq)) fl.nrRecArq = d->nrRecArq;

          for (const TSretPgtoTot* t :
               FilhosDe(r.ListaretPgtoTot, &TSretPgtoTot::detPgtoFl, r.ListadetPgtoFl, d, "retPgtoTot", "detPgtoFl")) {
            TRubricasComPensaoItem& rb = *fl.retPagtoTot().New();
            if (Informado(t->codRubr)) rb.codRubr = t->codRubr;
            if (Informado(t->ideTabRubr)) rb.ideTabRubr = t->ideTabRubr;
            if (Informado(t->qtdRubr)) rb.qtdRubr = Decimal("qtdRubr", t->qtdRubr);
            if (Informado(t->fatorRubr)) rb.fatorRubr = Decimal("fatorRubr", t->fatorRubr);
            if (Informado(t->vrUnit)) rb.vrUnit = Decimal("vrUnit", t->vrUnit);
            // Required where the layout writes the rubrics paid in total (2.x); S-1.0 has none. Named
            // by the key the file wrote it under.
            const std::string chave = "[retPgtoTot] " + (t->ChaveVrRubr.empty() ? std::string("vrRubr") : t->ChaveVrRubr);
            if (!Informado(t->vrRubr) && versao != veS01_00_00)
              ErroCampo(chave, t->vrRubr,
                        std::string(kValorNaoInformado) + " (pagamento " + IntToStr(k + 1) + ", retPgtoTot)");
            if (Informado(t->vrRubr)) rb.vrRubr = Decimal(chave, t->vrRubr);
          }
        }
      }
    });
  });
}
