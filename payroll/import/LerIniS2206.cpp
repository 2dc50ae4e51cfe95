// The reader of "S2206.ini": the contract changes into VetorTS2206, each with its working-day
// schedules.
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "payroll/Folha.h"
#include "payroll/import/CodigosIni.h"
#include "payroll/import/GruposIni.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US2206.h"
#include "platform/StrUtils.h"

int TFolha::LerIniS2206(const std::string& Caminho) {
  using T = TS2206;
  using folhaini::CampoComo;
  using folhaini::TLinhaIni;
  // Every flat key of this file: blank-only is empty.
  const auto campo = [](const char* Secao, const char* Chave, std::string T::*P) {
    return folhaini::Campo(Secao, Chave, P, folhaini::trVazioSeBrancos);
  };

  folhaini::TGrupoNumerado<T> horarios = folhaini::GrupoHorarios<T>(HorarioNoLeiaute(Leiaute()));

  folhaini::TEsquemaIni<T> esquema;
  esquema.Ordem = folhaini::osLinhaAnterior;
  esquema.Raiz = "[evtAltContratual]";
  esquema.Campos = {
      campo("[evtAltContratual]", "Sequencial", &T::Sequencial),
      // The eSocial codes 1 and 2 as their ordinals; any other value as read, blank-only empty.
      CampoComo("[ideEvento]", "indRetif", &T::indRetif,
                [](std::string_view v) { return folhaini::FaixaOuComoEsta(folhaini::VazioSeBrancos(v), 1, 2); }),
      campo("[ideEvento]", "nrRecibo", &T::nrRecibo),
      campo("[ideEvento]", "tpAmb", &T::tpAmb),
      campo("[ideEvento]", "procEmi", &T::procEmi),
      campo("[ideEvento]", "verProc", &T::verProc),
      campo("[ideEmpregador]", "tpInsc", &T::tpInsc),
      campo("[ideEmpregador]", "nrInsc", &T::nrInsc),
      campo("[ideVinculo]", "cpfTrab", &T::cpfTrab),
      campo("[ideVinculo]", "nisTrab", &T::nisTrab),
      campo("[ideVinculo]", "matricula", &T::matricula),
      campo("[altContratual]", "dtAlteracao", &T::dtAlteracao),
      campo("[altContratual]", "dtEf", &T::dtEf),
      campo("[altContratual]", "dscAlt", &T::dscAlt),
      campo("[vinculo]", "tpRegPrev", &T::tpRegPrev),
      campo("[infoCeletista]", "tpRegJor", &T::tpRegJor),
      campo("[infoCeletista]", "natAtividade", &T::natAtividade),
      campo("[infoCeletista]", "dtBase", &T::dtBase),
      campo("[infoCeletista]", "cnpjSindCategProf", &T::cnpjSindCategProf),
      campo("[trabTemp]", "justContr", &T::justContr),
      campo("[aprend]", "tpInsc", &T::aprendtpInsc),
      campo("[aprend]", "nrInsc", &T::aprendnrInsc),
      campo("[infoEstatutario]", "tpPlanRP", &T::tpPlanRP),
      campo("[infoContrato]", "codCargo", &T::codCargo),
      campo("[infoContrato]", "codFuncao", &T::codFuncao),
      campo("[infoContrato]", "codCateg", &T::codCateg),
      campo("[infoContrato]", "codCarreira", &T::codCarreira),
      campo("[infoContrato]", "dtIngrCarr", &T::dtIngrCarr),
      campo("[remuneracao]", "vrSalFx", &T::vrSalFx),
      campo("[remuneracao]", "undSalFixo", &T::undSalFixo),
      campo("[remuneracao]", "dscSalVar", &T::dscSalVar),
      campo("[duracao]", "tpContr", &T::tpContr),
      campo("[duracao]", "dtTerm", &T::dtTerm),
      campo("[localTrabGeral]", "tpInsc", &T::localTrabGeraltpInsc),
      campo("[localTrabGeral]", "nrInsc", &T::localTrabGeralnrInsc),
      campo("[localTrabGeral]", "descComp", &T::descComp),
      campo("[localTrabDom]", "tpLograd", &T::tpLograd),
      campo("[localTrabDom]", "dscLograd", &T::dscLograd),
      campo("[localTrabDom]", "nrLograd", &T::nrLograd),
      campo("[localTrabDom]", "complemento", &T::complemento),
      campo("[localTrabDom]", "bairro", &T::bairro),
      campo("[localTrabDom]", "cep", &T::cep),
      campo("[localTrabDom]", "codMunic", &T::codMunic),
      campo("[localTrabDom]", "uf", &T::uf),
      campo("[horContratual]", "qtdHrsSem", &T::qtdHrsSem),
      CampoComo("[horContratual]", "tpJornada", &T::tpJornada,
                [](std::string_view v) { return folhaini::OrdinalTpJornada(folhaini::VazioSeBrancos(v)); }),
      campo("[horContratual]", "dscTpJorn", &T::dscTpJorn),
      campo("[horContratual]", "dscJorn", &T::dscJorn),
      CampoComo("[horContratual]", "tmpParc", &T::tmpParc, folhaini::TmpParc),
      campo("[filiacaoSindical1]", "cnpjSindTrab", &T::cnpjSindTrab),
      campo("[alvaraJudicial]", "nrProcJud", &T::nrProcJud),
      campo("[observacoes01]", "observacao", &T::observacao),
      campo("[servPubl]", "mtvAlter", &T::mtvAlter),
  };
  esquema.Linha = [&](T& r, const TLinhaIni& l) { return horarios.Linha(r, l); };
  esquema.FimRegistro = [&](T&, const TLinhaIni* l) { horarios.FimRegistro(l); };
  const int n = folhaini::LerArquivoIniVetor(FJanela, Caminho, esquema, VetorTS2206);
  for (size_t i = 0; i < VetorTS2206.size(); ++i)
    for (auto& h : VetorTS2206[i]->ListaHorarios) h->tpCodigoTS2206 = static_cast<int>(i);
  return n;
}
