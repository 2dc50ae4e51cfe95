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

// Builds a table that sends each section and key of the file to a member of the record, then lets
// the shared line reader run it. Scalar fields go through the table. The repeated schedules go
// through a numbered group, which the reader reaches by two hooks, one per line and one at the end
// of a record. Once reading is over, a last pass stamps every schedule with its record's index, so
// that pass has to follow the read.
int TFolha::LerIniS2206(const std::string& Caminho) {
  using T = TS2206;
  using folhaini::CampoComo;
  using folhaini::TLinhaIni;
  using folhaini::Campo;

  // The layout is asked for once, so one schedule format holds for the whole file. Both hooks
  // below capture this object by reference and it carries the group from line to line, so it must
  // stay alive until the read returns.
  folhaini::TGrupoNumerado<T> horarios = folhaini::GrupoHorarios<T>(HorarioNoLeiaute(Leiaute()));

  folhaini::TEsquemaIni<T> esquema;
  esquema.Ordem = folhaini::osLinhaAnterior;
  esquema.Raiz = "[evtAltContratual]";
  // The section is part of the match, because key names repeat: "tpInsc" goes to tpInsc under
  // "[ideEmpregador]", to aprendtpInsc under "[aprend]" and to localTrabGeraltpInsc under
  // "[localTrabGeral]". A new key needs its own section and member here.
  esquema.Campos = {
      Campo("[evtAltContratual]", "Sequencial", &T::Sequencial),
      // The eSocial codes 1 and 2 as their ordinals; any other value as read.
      CampoComo("[ideEvento]", "indRetif", &T::indRetif,
                [](std::string_view v) { return folhaini::FaixaOuComoEsta(v, 1, 2); }),
      Campo("[ideEvento]", "nrRecibo", &T::nrRecibo),
      Campo("[ideEvento]", "tpAmb", &T::tpAmb),
      Campo("[ideEvento]", "procEmi", &T::procEmi),
      Campo("[ideEvento]", "verProc", &T::verProc),
      Campo("[ideEmpregador]", "tpInsc", &T::tpInsc),
      Campo("[ideEmpregador]", "nrInsc", &T::nrInsc),
      Campo("[ideVinculo]", "cpfTrab", &T::cpfTrab),
      Campo("[ideVinculo]", "nisTrab", &T::nisTrab),
      Campo("[ideVinculo]", "matricula", &T::matricula),
      Campo("[altContratual]", "dtAlteracao", &T::dtAlteracao),
      Campo("[altContratual]", "dtEf", &T::dtEf),
      Campo("[altContratual]", "dscAlt", &T::dscAlt),
      Campo("[vinculo]", "tpRegPrev", &T::tpRegPrev),
      Campo("[infoCeletista]", "tpRegJor", &T::tpRegJor),
      Campo("[infoCeletista]", "natAtividade", &T::natAtividade),
      Campo("[infoCeletista]", "dtBase", &T::dtBase),
      Campo("[infoCeletista]", "cnpjSindCategProf", &T::cnpjSindCategProf),
      Campo("[trabTemp]", "justContr", &T::justContr),
      Campo("[aprend]", "tpInsc", &T::aprendtpInsc),
      Campo("[aprend]", "nrInsc", &T::aprendnrInsc),
      Campo("[infoEstatutario]", "tpPlanRP", &T::tpPlanRP),
      Campo("[infoContrato]", "codCargo", &T::codCargo),
      Campo("[infoContrato]", "codFuncao", &T::codFuncao),
      Campo("[infoContrato]", "codCateg", &T::codCateg),
      Campo("[infoContrato]", "codCarreira", &T::codCarreira),
      Campo("[infoContrato]", "dtIngrCarr", &T::dtIngrCarr),
      Campo("[remuneracao]", "vrSalFx", &T::vrSalFx),
      Campo("[remuneracao]", "undSalFixo", &T::undSalFixo),
      Campo("[remuneracao]", "dscSalVar", &T::dscSalVar),
      Campo("[duracao]", "tpContr", &T::tpContr),
      Campo("[duracao]", "dtTerm", &T::dtTerm),
      Campo("[localTrabGeral]", "tpInsc", &T::localTrabGeraltpInsc),
      Campo("[localTrabGeral]", "nrInsc", &T::localTrabGeralnrInsc),
      Campo("[localTrabGeral]", "descComp", &T::descComp),
      Campo("[localTrabDom]", "tpLograd", &T::tpLograd),
      Campo("[localTrabDom]", "dscLograd", &T::dscLograd),
      Campo("[localTrabDom]", "nrLograd", &T::nrLograd),
      Campo("[localTrabDom]", "complemento", &T::complemento),
      Campo("[localTrabDom]", "bairro", &T::bairro),
      Campo("[localTrabDom]", "cep", &T::cep),
      Campo("[localTrabDom]", "codMunic", &T::codMunic),
      Campo("[localTrabDom]", "uf", &T::uf),
      Campo("[horContratual]", "qtdHrsSem", &T::qtdHrsSem),
      CampoComo("[horContratual]", "tpJornada", &T::tpJornada,
                [](std::string_view v) { return folhaini::OrdinalTpJornada(v); }),
      Campo("[horContratual]", "dscTpJorn", &T::dscTpJorn),
      Campo("[horContratual]", "dscJorn", &T::dscJorn),
      CampoComo("[horContratual]", "tmpParc", &T::tmpParc, folhaini::TmpParc),
      Campo("[filiacaoSindical1]", "cnpjSindTrab", &T::cnpjSindTrab),
      Campo("[alvaraJudicial]", "nrProcJud", &T::nrProcJud),
      Campo("[observacoes01]", "observacao", &T::observacao),
      Campo("[servPubl]", "mtvAlter", &T::mtvAlter),
  };
  esquema.Linha = [&](T& r, const TLinhaIni& l) { return horarios.Linha(r, l); };
  // The group is told of the record's end so that a schedule still open is settled there and does
  // not run into the next record.
  esquema.FimRegistro = [&](T&, const TLinhaIni* l) { horarios.FimRegistro(l); };
  const int n = folhaini::LerArquivoIniVetor(FJanela, Caminho, esquema, VetorTS2206);
  // The index is the record's position in the vector: all schedules of the third record get 2.
  // Removing or reordering records afterwards would leave these indexes pointing at the wrong one.
  for (size_t i = 0; i < VetorTS2206.size(); ++i)
    for (auto& h : VetorTS2206[i]->ListaHorarios) h->tpCodigoTS2206 = static_cast<int>(i);
  // This is the reader's own count, not the vector's size; an empty file counts as one.
  return n;
}
