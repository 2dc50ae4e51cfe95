// The S-1260 sample: one rural establishment's sales of its production, of fixed values.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1260.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"

namespace {

using namespace folhaconstrutor;

// The acquirer of the first two kinds of sale.
const char* const kCnpjAdquirente = "55667788000186";

// The item is already in the sale when the reference comes back, so a caller may drop the result
// or hand it on to NotaFiscal.
TIdeAdquirItem& Adquirente(TTpComercItem& Venda, const char* NrInsc = kCnpjAdquirente, double VrComerc = 8888.88,
                           double VrRetPR = 9999.99) {
  TIdeAdquirItem& a = *Venda.IdeAdquir.New();
  a.tpInsc = tiCNPJ;
  a.nrInsc = NrInsc;
  a.vrComerc = VrComerc;
  a.vrRetPR = VrRetPR;
  return a;
}

// Within this function the parameter hides the function Adquirente, so the name means the item. An
// acquirer gets an invoice only by being passed here.
void NotaFiscal(TIdeAdquirItem& Adquirente) {
  TNfsItem& n = *Adquirente.nfs().New();
  n.serie = "00004";
  n.nrDocto = "648965498987894";
  n.dtEmisNF = Now();
  n.vlrBruto = 4000.54;
  n.vrCPDescPR = 3850.32;
  n.vrRatDescPR = 500.3;
  n.vrSenarDesc = 2500.3;
}

// Total goes in as given; acquirers added later do not change vrTotCom.
TTpComercItem& Venda(TIdeEstabel& Estab, tpIndComerc Indicador, double Total) {
  TTpComercItem& v = *Estab.TpComerc.New();
  v.indComerc = Indicador;
  v.vrTotCom = Total;
  return v;
}

}  // namespace

void TFolha::GerarS1260() {
  RecusarAmostraEmProducao(*this, "S-1260");
  TEvtComProd& ev = *FJanela.Componente().Eventos()->Periodicos()->S1260()->New()->EvtComProd();
  // The employer is the fixed sample CPF, so unlike the S-1250 sample this one does not read
  // edtIdEmpregador.
  CabecalhoAmostraPeriodica(ev, ev.IdeEvento, ev.IdeEmpregador, tiCPF, kCpfEmpregadorAmostra,
                            "2015-06", kReciboAmostra);

  TIdeEstabel& estab = ev.InfoComProd.IdeEstabel;
  estab.nrInscEstabRural = "12345678000195";

  TTpComercItem& v1 = Venda(estab, icComProdPorProdRuralPFInclusiveSegEspEfetuadaDirVarejoConsFinal, 5000.8);
  // Of this sale's four acquirers, the first and the last carry an invoice and the two between
  // have none.
  NotaFiscal(Adquirente(v1));
  Adquirente(v1);
  Adquirente(v1);
  NotaFiscal(Adquirente(v1));

  TTpComercItem& v2 = Venda(estab, icComProdPorProdRuralPFSegEspVendasPJOuIntermPF, 5000.8);
  Adquirente(v2);
  Adquirente(v2);
  // Only trailing defaults can be left out, so the number and vrComerc are repeated here just to
  // reach vrRetPR and make it 0.
  Adquirente(v2, kCnpjAdquirente, 8888.88, 0);
  NotaFiscal(Adquirente(v2));

  TTpComercItem& v3 = Venda(estab, icComProdPorProdRuralPFInclusiveSegEspEfetuadaDirVarejoConsFinal, 123456.65);
  Adquirente(v3, "66554433000105", 1234569.98, 123654.78);
  // The process belongs to the sale as a whole and not to its acquirer, whereas in the S-1250
  // sample it hangs on each producer.
  TInfoProcJudItem& j = *v3.InfoProcJud.New();
  j.tpProc = tpAdministrativo;
  j.tpTrib = tptIRRF;
  // An administrative process number of 17 digits, the form every layout accepts.
  j.nrProcJud = "12345678901234567";
  j.codSusp = 444;
  j.vrCPNRet = 123.65;
  j.vrRatNRet = 123.65;
  j.vrSenarNRet = 123.65;
  j.vrCPSusp = 123.65;
  j.vrRatSusp = 123.65;
  j.vrSenarSusp = 123.63;
}
