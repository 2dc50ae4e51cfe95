// The S-1280 sample: complementary information of the periodic events, of fixed values.
#include <utility>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1280.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"

using namespace folhaconstrutor;

void TFolha::GerarS1280() {
  RecusarAmostraEmProducao(*this, "S-1280");
  TEvtInfoComplPer& ev = *FJanela.Componente().Eventos()->Periodicos()->S1280()->New()->EvtInfoComplPer();
  CabecalhoAmostraPeriodica(ev, ev.IdeEvento, ev.IdeEmpregador, tiCNPJ, FJanela.Texto("edtIdEmpregador"),
                            "2015-06", kReciboAmostra);

  ev.InfoSubstPatr().indSubstPatr = spVazio;
  ev.InfoSubstPatr().percRedContrib = 500.2;
  // Each port operator by its CNPJ (the 2.x layouts) and by the allocation code of S-1.0.
  const std::pair<const char*, const char*> operadores[] = {{"99887766000105", "OPPORT01"},
                                                            {"22334455000186", "OPPORT02"}};
  for (const auto& [cnpj, lotacao] : operadores) {
    auto& op = *ev.InfoSubstPatrOpPort().New();
    op.cnpjOpPortuario = cnpj;
    op.codLotacao = lotacao;
  }
  ev.InfoAtivConcom().fatorMes = 9;
  ev.InfoAtivConcom().fator13 = 1;
}
