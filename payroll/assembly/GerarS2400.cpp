// The S-2400 sample: a pension beneficiary of an own pension regime with the start, change and end
// of one benefit, of fixed values.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2400.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"

namespace {

using namespace folhaconstrutor;

// Fills one S-2400 event in which the start, the change and the end of a benefit carry the same
// benefit number, held in a constant so that the three cannot drift apart. The start and the
// change go through one helper, while the end has another type and is filled separately. The
// beneficiary's CPF is shared as well, between the identification group and the pension data the
// helper writes.
const char* const kCpfBeneficiario = "89012345642";
const char* const kNrBeneficio = "1234567890123";

// Writes straight into the group passed by reference, once for the start and once for the change.
// The clock is read at each call, so the two start dates can differ by a moment.
void Beneficio(TBeneficio& b) {
  b.tpBenef = 1;
  b.nrBenefic = kNrBeneficio;
  b.dtIniBenef = Now();
  b.vrBenef = 1500.32;
  b.infoPenMorte().idQuota = "1234567890";
  b.infoPenMorte().cpfInst = kCpfBeneficiario;
}

}  // namespace

void TFolha::GerarS2400() {
  RecusarAmostraEmProducao(*this, "S-2400");
  TEvtCdBenPrRP& ev = *FJanela.Componente().Eventos()->NaoPeriodicos()->S2400()->New()->evtCdBenPrRP();
  CabecalhoAmostra(ev, ev.IdeEvento, ev.IdeEmpregador, tiCNPJ, FJanela.Texto("edtIdEmpregador"));
  ev.IdeEvento.indRetif = ireOriginal;
  ev.IdeEvento.NrRecibo = kReciboAmostra;

  ev.ideBenef.cpfBenef = kCpfBeneficiario;
  ev.ideBenef.nmBenefic = "Nome do beneficiario";
  TNascimento& nasc = ev.ideBenef.dadosBenef.dadosNasc;
  nasc.dtNascto = Date();
  nasc.codMunic = 4153623;
  nasc.UF = "PR";
  nasc.PaisNascto = "063";
  nasc.PaisNac = "105";
  nasc.NmMae = "MAE DO BENEFICIARIO TESTE";
  nasc.NmPai = "PAI DO BENEFICIARIO TESTE";
  TBrasil& br = ev.ideBenef.dadosBenef.endereco.Brasil;
  br.TpLograd = "R";
  br.DscLograd = "RUA JOSE DOS SANTOS";
  br.NrLograd = "123456";
  br.Complemento = "fundos";
  br.Bairro = "Jd Filosofia";
  br.Cep = "88888888";
  br.CodMunic = 4141414;
  TExterior& ex = ev.ideBenef.dadosBenef.endereco.Exterior;
  ex.PaisResid = "063";
  ex.DscLograd = "St. Abbey Road";
  ex.NrLograd = "123456";
  ex.Complemento = "apto 010";
  ex.Bairro = "RubberSoul";
  ex.NmCid = "Buenos Aires";
  ex.CodPostal = "987654";

  TInfoBeneficio& info = ev.infoBeneficio;
  info.tpPlanRP = prpPlanoPrevidenciarioOuUnico;
  Beneficio(info.iniBeneficio());
  Beneficio(info.altBeneficio());
  // This group does not go through Beneficio(), so the benefit type 1 is repeated here and has to
  // be changed in both places.
  TFimBeneficio& fim = info.fimBeneficio();
  fim.tpBenef = 1;
  fim.nrBenefic = kNrBeneficio;
  fim.dtFimBenef = Now();
  fim.mtvFim = 1;
}
