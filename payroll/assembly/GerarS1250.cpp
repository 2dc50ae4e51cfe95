// The S-1250 sample: one establishment's acquisitions of rural production, of fixed values.
#include <initializer_list>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1250.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"

namespace {

using namespace folhaconstrutor;

const char* const kCnpjProdutor = "44556677000186";
const char* const kCpfProdutor1 = "34567890175";
const char* const kCpfProdutor2 = "45678901249";
const char* const kProcessoA = "12345678";
const char* const kProcessoB = "23456789";
const char* const kProcessoC = "34567890";
const char* const kNotaA = "64896549898789";
const char* const kNotaB = "648965498987894";

// The calls fill this by position, so the member order is part of the contract: {kProcessoC, 333,
// 33333.99, 33333.88, 33333.77} gives vrCPNRet 33333.99, vrRatNRet 33333.88 and vrSenarNRet
// 33333.77. Swapping two of the doubles would still compile and silently exchange the amounts.
struct TValoresProcesso {
  const char* nrProcJud;
  int64_t codSusp;
  double vrCPNRet, vrRatNRet, vrSenarNRet;
};

// A producer with the recurring amounts, its invoices (numbers in order, each with the same
// amounts) and one process.
void Produtor(TTpAquisItem& Aquisicao, tpTpInsc TpInsc, const char* NrInsc, std::initializer_list<const char*> Notas,
              const TValoresProcesso& Processo) {
  TIdeProdutorItem& p = *Aquisicao.IdeProdutor.New();
  p.tpInscProd = TpInsc;
  p.nrInscProd = NrInsc;
  p.vlrBruto = 4000.54;
  p.vrCPDescPR = 3850.32;
  p.vrRatDescPR = 500.3;
  p.vrSenarDesc = 2500.3;
  // Runs after the producer's own amounts are set, because each invoice reads them back from p. A
  // repeated number gives a separate invoice each time, and an empty list, as for kCpfProdutor2,
  // gives none.
  for (const char* nota : Notas) {
    TNfsItem& n = *p.Nfs.New();
    n.serie = "00004";
    n.nrDocto = nota;
    // Taken from the clock, so the issue date changes from run to run while the amounts stay
    // fixed.
    n.dtEmisNF = Now();
    n.vlrBruto = p.vlrBruto;
    n.vrCPDescPR = p.vrCPDescPR;
    n.vrRatDescPR = p.vrRatDescPR;
    n.vrSenarDesc = p.vrSenarDesc;
  }
  TInfoProcJudItem& j = *p.InfoProcJud.New();
  j.nrProcJud = Processo.nrProcJud;
  j.codSusp = Processo.codSusp;
  j.vrCPNRet = Processo.vrCPNRet;
  j.vrRatNRet = Processo.vrRatNRet;
  j.vrSenarNRet = Processo.vrSenarNRet;
}

// Total is stored as given and not summed from the producers, so adding or removing a producer
// leaves vlrTotAquis as it was.
TTpAquisItem& Aquisicao(TIdeEstabAdquir& Estab, tpIdAquis Indicador, double Total) {
  TTpAquisItem& a = *Estab.TpAquis.New();
  a.indAquis = Indicador;
  a.vlrTotAquis = Total;
  return a;
}

// The two natural-person producers of the second and third acquisitions.
void ProdutoresPessoaFisica(TTpAquisItem& a) {
  Produtor(a, tiCPF, kCpfProdutor1, {kNotaA, kNotaB}, {kProcessoB, 222, 22222.22, 22222.22, 22222.22});
  Produtor(a, tiCPF, kCpfProdutor2, {}, {kProcessoC, 333, 33333.99, 33333.88, 33333.77});
}

}  // namespace

void TFolha::GerarS1250() {
  // Comes before New(), so a refusal by exception leaves no half-filled S-1250 in the component's
  // list.
  RecusarAmostraEmProducao(*this, "S-1250");
  TEvtAqProd& ev = *FJanela.Componente().Eventos()->Periodicos()->S1250()->New()->EvtAqProd();
  CabecalhoAmostraPeriodica(ev, ev.IdeEvento, ev.IdeEmpregador, tiCNPJ, FJanela.Texto("edtIdEmpregador"),
                            "2015-06", kReciboAmostra);

  TIdeEstabAdquir& estab = ev.InfoAquisProd.IdeEstabAdquir;
  estab.tpInscAdq = tiCNPJ;
  estab.nrInscAdq = "12345678000195";

  TTpAquisItem& a1 = Aquisicao(estab, iaAquiProducaoProdutorRuralPessoaFisSegEspGeral, 520000.8);
  Produtor(a1, tiCNPJ, kCnpjProdutor, {kNotaA, kNotaB, kNotaB, kNotaB},
           {kProcessoA, 333, 99999.99, 88888.88, 77777.77});
  // Same producer and process number as the entry above, told apart by codSusp, 222 instead of
  // 333; nothing merges the two, so the acquisition holds both.
  Produtor(a1, tiCNPJ, kCnpjProdutor, {kNotaB, kNotaB, kNotaB, kNotaB},
           {kProcessoA, 222, 99999.99, 88888.88, 77777.77});
  ProdutoresPessoaFisica(Aquisicao(estab, iaAquiProducaoProdutorRuralPessoaFisSegEspGeralEntPAA, 520000.8));
  ProdutoresPessoaFisica(Aquisicao(estab, iaAquiProducaoProdutorRuralPessoaJurEntPAA, 33300.8));
}
