// The S-2306 sample: a contract change of a worker without employment bond (an intern), of fixed
// values. Its employer is a fixed CNPJ, not the form's number.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2306.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/UUtil.h"

using namespace folhaconstrutor;

// Appends one item to the component's S-2306 collection and fills its event in place through
// references; no payroll table is read. The refusal call comes before New(), so if it throws, no
// item has been added. The header call is handed the event's own identification groups, and the
// worker, the change and the internship data follow as plain assignments. Nothing is returned: the
// result is the item left in the collection.
void TFolha::GerarS2306() {
  RecusarAmostraEmProducao(*this, "S-2306");
  TEvtTSVAltContr& ev = *FJanela.Componente().Eventos()->NaoPeriodicos()->S2306()->New()->EvtTSVAltContr();
  CabecalhoAmostra(ev, ev.IdeEvento, ev.IdeEmpregador, tiCNPJ, "11222333000181");
  ev.IdeTrabSemVinc.cpfTrab = "56789012303";
  ev.IdeTrabSemVinc.nisTrab = "17087654320";
  ev.IdeTrabSemVinc.codCateg = 555;

  // Read once for both the change and the expected end of the internship, so the two count from
  // the same day: 10 March 2024 gives 10 March 2025.
  const TDateTime hoje = Date();
  TinfoTSVAlteracao& alt = ev.infoTSVAlteracao;
  alt.dtAlteracao = hoje;
  alt.natAtividade = navUrbano;
  // The trailing underscore is needed: compl alone is a C++ operator token, another spelling of ~.
  pcesS2306::TinfoComplementares& compl_ = alt.infoComplementares;
  compl_.cargoFuncao.codCargo = "001";
  compl_.cargoFuncao.codFuncao = "001";
  compl_.Remuneracao.VrSalFx = 1200.0;
  compl_.Remuneracao.UndSalFixo = sfPorMes;
  compl_.Remuneracao.DscSalVar = "Comissão de 1,2% sobre a venda do mês";

  TinfoEstagiario& est = compl_.infoEstagiario;
  est.natEstagio = neObrigatiorio;
  est.nivEstagio = nvSuperior;
  est.areaAtuacao = "Direito";
  est.nrApol = "123456";
  est.vlrBolsa = 600.0;
  est.dtPrevTerm = SomaAnos(hoje, 1);  // twelve months on
  est.instEnsino.cnpjInstEnsino = "98765432000198";
  est.instEnsino.nmRazao = "Nome da Instituição de Ensino";
  est.instEnsino.dscLograd = "RUA JOAO DA SILVA";
  est.instEnsino.nrLograd = "1618";
  est.instEnsino.bairro = "Bairro Educacional";
  est.instEnsino.Cep = "86086086";
  est.instEnsino.codMunic = 4141414;
  est.instEnsino.Uf = "PR";
  est.ageIntegracao.cnpjAgntInteg = "55667788000186";
  est.ageIntegracao.nmRazao = "Nome da empresa";
  est.ageIntegracao.dscLograd = "AVENIDA MARIA DE SOUZA";
  est.ageIntegracao.nrLograd = "9999";
  est.ageIntegracao.bairro = "Bairro Empresarial";
  est.ageIntegracao.Cep = "86086086";
  est.ageIntegracao.codMunic = 4141414;
  est.ageIntegracao.Uf = "PR";  // the 2.x layouts require the agent's state
  est.supervisorEstagio.cpfSupervisor = "67890123469";
  est.supervisorEstagio.nmSuperv = "SUPERVISOR DO ESTAGIO TESTE";
}
