// The S-1210 builder from records: each beneficiary of VetorTS1210 into one payment event. Payroll
// details go under the payment they follow in the file and rubrics paid in total under the detail
// they follow; the employer is identified by CPF when the company has a CAEPF in FPTABEMP.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1210.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US1210.h"
#include "platform/StrUtils.h"

namespace {

using namespace folhaconstrutor;

// The rubrics that carry the alimony beneficiaries of the record.
bool RubricaDePensao(const std::string& CodRubr) { return CodRubr == "511" || CodRubr == "548"; }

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
    int contador = 0;

    ConstruirRegistros(c, lista, VetorTS1210, [&](TS1210CollectionItem& item, const TS1210& r) {
      ConferirPais(r.ListadetPgtoFl, &TSdetPgtoFl::infoPgto, r.ListainfoPgto, "detPgtoFl", "infoPgto");
      ConferirPais(r.ListaretPgtoTot, &TSretPgtoTot::detPgtoFl, r.ListadetPgtoFl, "retPgtoTot", "detPgtoFl");
      TEvtPgtos& ev = *item.evtPgtos();
      ev.Sequencial = contador++;
      ev.Id = IntToStr(contador);

      PreencherIdeEventoPeriodico(ev.IdeEvento, empregador, r.indRetif, r.nrRecibo, r.indApuracao,
                                  r.perApur, r.verProc);

      ev.IdeEmpregador.TpInsc = CaepfDaEmpresa(Banco, empresa).empty() ? TpInscDoEmpregador(empregador) : tiCPF;
      ev.IdeEmpregador.NrInsc = nrInsc;

      if (!r.cpfBenef.empty()) ev.IdeBenef.CpfBenef = r.cpfBenef;
      if (!r.vrDedDep.empty()) ev.IdeBenef.deps().vrDedDep = Decimal("vrDedDep", r.vrDedDep);

      // The alimony beneficiaries go once, under the first rubric that carries alimony.
      bool pensoesLancadas = false;
      for (int k = 0; k < r.ListainfoPgto.Count(); ++k) {
        const TSinfoPgto& p = *r.ListainfoPgto[k];
        const std::vector<const TSdetPgtoFl*> detalhes =
            FilhosDe(r.ListadetPgtoFl, &TSdetPgtoFl::infoPgto, r.ListainfoPgto, &p, "detPgtoFl", "infoPgto");
        if (detalhes.empty())
          throw Exception("pagamento " + IntToStr(k + 1) + " (infoPgto) sem detalhamento de pagamento (detPgtoFl)");

        TInfoPgtoItem& pg = *ev.IdeBenef.InfoPgto.New();
        if (!p.DtPgto.empty()) pg.DtPgto = Data("DtPgto", p.DtPgto);
        if (!p.TpPgto.empty()) pg.TpPgto = Ordinal<tpTpPgto>("TpPgto", p.TpPgto, 7);
        if (!p.IndResBr.empty()) pg.IndResBr = Ordinal<tpSimNao>("IndResBr", p.IndResBr, 2);
        const TSdetPgtoFl& primeiro = *detalhes.front();
        if (!primeiro.ideDmDev.empty()) pg.ideDmDev = primeiro.ideDmDev;
        if (!primeiro.perRef.empty()) pg.perRef = primeiro.perRef;
        if (!primeiro.vrLiq.empty()) pg.vrLiq = Decimal("vrLiq", primeiro.vrLiq);

        for (const TSdetPgtoFl* d : detalhes) {
          TdetPgtoFlItem& fl = *pg.detPgtoFl.New();
          if (!d->perRef.empty() && PagamentoComPeriodo(p.TpPgto)) fl.perRef = d->perRef;
          if (!d->ideDmDev.empty()) fl.ideDmDev = d->ideDmDev;
          if (!d->indPagtoTt.empty()) fl.indPagtoTt = Ordinal<tpSimNao>("indPagtoTt", d->indPagtoTt, 2);
          if (!d->vrLiq.empty()) fl.vrLiq = Decimal("vrLiq", d->vrLiq);
          if (!d->nrRecArq.empty()) fl.nrRecArq = d->nrRecArq;

          for (const TSretPgtoTot* t :
               FilhosDe(r.ListaretPgtoTot, &TSretPgtoTot::detPgtoFl, r.ListadetPgtoFl, d, "retPgtoTot", "detPgtoFl")) {
            TRubricasComPensaoItem& rb = *fl.retPagtoTot().New();
            if (!pensoesLancadas && RubricaDePensao(t->codRubr)) {
              pensoesLancadas = true;
              for (const TSpenAlim02* a : r.ListapenAlim02) {
                TPensaoAlimCollectionItem& pa = *rb.penAlim().New();
                if (!a->cpfBenef.empty()) pa.cpfBenef = a->cpfBenef;
                if (!a->dtNasctoBenef.empty()) pa.dtNasctoBenef = Data("dtNasctoBenef", a->dtNasctoBenef);
                if (!a->nmBenefic.empty()) pa.nmBenefic = a->nmBenefic;
                if (!a->vlrPensao.empty()) pa.vlrPensao = Decimal("vlrPensao", a->vlrPensao);
              }
            }
            if (!t->codRubr.empty()) rb.codRubr = t->codRubr;
            if (!t->ideTabRubr.empty()) rb.ideTabRubr = t->ideTabRubr;
            if (!t->qtdRubr.empty()) rb.qtdRubr = Decimal("qtdRubr", t->qtdRubr);
            if (!t->fatorRubr.empty()) rb.fatorRubr = Decimal("fatorRubr", t->fatorRubr);
            if (!t->vrUnit.empty()) rb.vrUnit = Decimal("vrUnit", t->vrUnit);
            if (!t->vrRubr.empty()) rb.vrRubr = Decimal("vrRubr", t->vrRubr);
          }
        }
      }
    });
  });
}
