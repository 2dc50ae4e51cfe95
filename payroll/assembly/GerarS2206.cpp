// The S-2206 builder: every contract-change record of VetorTS2206 into one contract-change event.
//
// The regime values (social-security and working-time regimes, nature of the activity, base month,
// the category's union, the extension of temporary work) come from the record. Where the payroll
// leaves a regime out, the usual values of an urban CLT worker under the general social-security
// regime stand in; the base month and the extension are then left out, and the category's union,
// which the CLT group cannot go without, is required.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2206.h"
#include "esocial/pcesLeitorIni.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US2206.h"
#include "platform/StrUtils.h"

namespace {

using namespace folhaconstrutor;

void PreencherRegime(TAltContratual& a, const TS2206& r) {
  a.Vinculo.tpRegTrab = trCLT;
  // The regime, the working day's kind and the nature of the activity are the file's facts: never assumed.
  // An empty one is "not given", never a code out of the table.
  for (const auto& [campo, valor] : {std::pair{"[vinculo] tpRegPrev", &r.tpRegPrev},
                                     std::pair{"[infoCeletista] tpRegJor", &r.tpRegJor},
                                     std::pair{"[infoCeletista] natAtividade", &r.natAtividade}})
    if (!Informado(*valor)) ErroCampo(campo, *valor, kValorNaoInformado);
  a.Vinculo.tpRegPrev = Codigo("[vinculo] tpRegPrev", r.tpRegPrev, StrToTpRegPrev);

  TInfoCeletista& c = a.infoRegimeTrab.InfoCeletista;
  c.TpRegJor = Codigo("[infoCeletista] tpRegJor", r.tpRegJor, StrToTpRegJor);
  c.NatAtividade = Codigo("[infoCeletista] natAtividade", r.natAtividade, StrToNatAtividade);
  c.dtBase = CodigoOpcional("dtBase", r.dtBase, 12);
  // The change of a CLT bond: its group is always written, with the union's CNPJ.
  c.cnpjSindCategProf = r.cnpjSindCategProf;
  if (!GrupoCeletistaEnviado(c))
    ErroCampo("cnpjSindCategProf", r.cnpjSindCategProf, "CNPJ do sindicato da categoria não informado");
  if (Informado(r.justContr)) c.TrabTemporario.justProrr = r.justContr;
  // The apprenticeship's entity: its kind (the file's codes 1 to 4) and number together.
  ExigirChavesDoGrupo({{"[aprend] tpInsc", &r.aprendtpInsc, true}, {"[aprend] nrInsc", &r.aprendnrInsc, true}});
  if (Informado(r.aprendnrInsc)) {
    c.aprend.TpInsc = OrdinalDoArquivo<tpTpInsc>("[aprend] tpInsc", Trim(r.aprendtpInsc), 4);
    c.aprend.NrInsc = Trim(r.aprendnrInsc);
  }
}

// Versao: the layout being written; Celetista: the CLT group already filled. The working-day group
// follows the writer's rule (HorContratualEnviado; a contract change has no termination).
void PreencherContrato(TInfoContratoS2206& k, const TS2206& r, TVersaoeSocial Versao, const TInfoCeletista& Celetista) {
  if (Informado(r.codCargo)) k.CodCargo = r.codCargo;
  if (Informado(r.codFuncao)) k.CodFuncao = r.codFuncao;
  // The worker's category is required: never 0.
  if (!Informado(r.codCateg)) ErroCampo("codCateg", r.codCateg, "categoria do trabalhador não informada");
  k.CodCateg = Inteiro32("codCateg", r.codCateg);
  if (Informado(r.codCarreira)) k.codCarreira = r.codCarreira;
  if (Informado(r.dtIngrCarr)) k.dtIngrCarr = Data("dtIngrCarr", r.dtIngrCarr);

  // The salary and its unit are required: never 0.00 nor the first unit.
  if (!Informado(r.vrSalFx)) ErroCampo("vrSalFx", r.vrSalFx, "salário base não informado");
  k.Remuneracao.VrSalFx = Decimal("vrSalFx", r.vrSalFx);
  if (!Informado(r.undSalFixo)) ErroCampo("undSalFixo", r.undSalFixo, "unidade do salário não informada");
  k.Remuneracao.UndSalFixo = Ordinal<tpUndSalFixo>("undSalFixo", r.undSalFixo, 7);
  if (Informado(r.dscSalVar)) k.Remuneracao.DscSalVar = r.dscSalVar;

  if (!Informado(r.tpContr)) ErroCampo("tpContr", r.tpContr, "tipo de contrato não informado");
  k.Duracao.TpContr = Ordinal<tpTpContr>("tpContr", r.tpContr, 3);
  if (Informado(r.dtTerm)) k.Duracao.dtTerm = Data("dtTerm", r.dtTerm);

  // The workplaces, each identified by the keys the layout requires of it: the establishment by its
  // inscription's kind and number together; a domestic workplace by its address (the kind of street
  // in 2.x only), never without its municipality.
  const std::initializer_list<TChaveDoGrupo> estabelecimento = {
      {"[localTrabGeral] nrInsc", &r.localTrabGeralnrInsc, true},
      {"[localTrabGeral] tpInsc", &r.localTrabGeraltpInsc, true},
      {"[localTrabGeral] descComp", &r.descComp, false}};
  const std::initializer_list<TChaveDoGrupo> endereco = {{"[localTrabDom] tpLograd", &r.tpLograd, Versao < veS01_00_00},
                                                         {"[localTrabDom] dscLograd", &r.dscLograd, true},
                                                         {"[localTrabDom] nrLograd", &r.nrLograd, true},
                                                         {"[localTrabDom] complemento", &r.complemento, false},
                                                         {"[localTrabDom] bairro", &r.bairro, false},
                                                         {"[localTrabDom] cep", &r.cep, true},
                                                         {"[localTrabDom] codMunic", &r.codMunic, true},
                                                         {"[localTrabDom] uf", &r.uf, true}};
  // S-1.0 tells by the category which workplace the worker has and whose apprentice's employer goes:
  // the rules the INI road follows, the category named as the file writes it.
  GrupoPeloCodigo(estabelecimento, LocalTrabGeralExigencia(Versao, k.CodCateg, false), "[infoContrato] codCateg",
                  r.codCateg);
  GrupoPeloCodigo(endereco, LocalTempDomExigencia(Versao, k.CodCateg, false), "[infoContrato] codCateg", r.codCateg);
  GrupoPeloCodigo({{"[aprend] nrInsc", &r.aprendnrInsc, true}, {"[aprend] tpInsc", &r.aprendtpInsc, true}},
                  AprendExigencia(Versao, k.CodCateg), "[infoContrato] codCateg", r.codCateg);
  GrupoPeloCodigo({{"[trabTemp] justContr", &r.justContr, false}},
                  TrabTemporarioExigencia(Versao, k.CodCateg, false, false), "[infoContrato] codCateg", r.codCateg);

  TLocalTrabGeral& geral = k.LocalTrabalho.LocalTrabGeral;
  ExigirChavesDoGrupo(estabelecimento);
  if (Informado(r.localTrabGeraltpInsc))
    geral.TpInsc = Ordinal<tpTpInsc>("[localTrabGeral] tpInsc", r.localTrabGeraltpInsc, 6);
  if (Informado(r.localTrabGeralnrInsc)) geral.NrInsc = r.localTrabGeralnrInsc;
  if (Informado(r.descComp)) geral.DescComp = r.descComp;

  ExigirChavesDoGrupo(endereco);
  if (Informado(r.dscLograd)) {
    TLocalTrabDom& dom = k.LocalTrabalho.LocalTrabDom;
    if (Informado(r.tpLograd)) dom.TpLograd = r.tpLograd;
    if (Informado(r.dscLograd)) dom.DscLograd = r.dscLograd;
    if (Informado(r.nrLograd)) dom.NrLograd = r.nrLograd;
    if (Informado(r.complemento)) dom.Complemento = r.complemento;
    if (Informado(r.bairro)) dom.Bairro = r.bairro;
    if (Informado(r.cep)) dom.Cep = r.cep;
    if (Informado(r.codMunic)) dom.CodMunic = Inteiro32("codMunic", r.codMunic);
    if (Informado(r.uf)) dom.Uf = UpperCase(r.uf);
  }

  THorContratual& h = k.HorContratual;
  // Whole hours only: a fraction is refused rather than rounded.
  if (Informado(r.qtdHrsSem)) h.qtdHrsSem = static_cast<double>(Inteiro32("qtdHrsSem", r.qtdHrsSem));
  // The working day's kind goes wherever the working hours are sent: for a worker under a schedule,
  // or when the file gives a key of them or, where the layout writes them (2.x), schedule days. A
  // worker not under a schedule may go without.
  h.Informado = Informado(r.qtdHrsSem) || Informado(r.tpJornada) || Informado(r.dscTpJorn) || Informado(r.dscJorn) ||
                Informado(r.tmpParc);
  const bool comHorario = HorContratualEnviado(Versao, Celetista, 0, h.Informado, !r.ListaHorarios.empty());
  // Required by the workday regime, the message names it as the file writes it.
  if (!Informado(r.tpJornada) && comHorario)
    ErroCampo("[horContratual] tpJornada", r.tpJornada,
              std::string(kValorNaoInformado) +
                  (HorContratualExigido(Versao, Celetista, 0)
                       ? "; " + ExigidoPeloCodigo("[infoCeletista] tpRegJor", r.tpRegJor)
                       : ""));
  if (Informado(r.tpJornada))
    h.tpJornada = OrdinalOuRecusa<tpTpJornada>("[horContratual] tpJornada", r.tpJornada, 8, "1 a 7, 9");
  if (Informado(r.dscTpJorn)) h.dscTpJorn = r.dscTpJorn;
  if (Informado(r.dscJorn)) h.dscJorn = r.dscJorn;
  // S-1.0 describes the working day in words instead of by schedules: without the description the
  // event would only be refused by the schema, far from the key that lacks it.
  if (Versao == veS01_00_00 && comHorario && !Informado(r.dscJorn))
    ErroCampo("[horContratual] dscJorn", r.dscJorn, "a descrição da jornada é obrigatória no leiaute S-1.0");
  // Sent wherever the working hours are: a part-time kind the file does not state is never "not
  // part-time".
  if (comHorario && !Informado(r.tmpParc))
    ErroCampo("[horContratual] tmpParc", r.tmpParc, "tipo de contrato em tempo parcial não informado (aceitos: 0 a 4)");
  if (Informado(r.tmpParc)) h.tmpParc = OrdinalOuRecusa<tpTmpParc>("tmpParc", r.tmpParc, 4, "0 a 4");
  h.horario.Clear();
  // The schedule days exist in the 2.x layouts only, where each goes with its day and code. S-1.0
  // describes the working day in words: there nothing is demanded of them, and the writer names them
  // in the Log as not sent.
  int numero = 0;
  for (const auto& s : r.ListaHorarios) {
    const std::string secao = "[horario0" + IntToStr(++numero) + "]";
    THorarioCollectionItem& item = *h.horario.New();
    item.CodHorContrat = s->codHorContrat;
    if (!HorarioNoLeiaute(Versao)) continue;
    item.Dia = DiaDoHorario(secao + " dia", s->Dia);
    item.CodHorContrat = ValorExigido(secao + " codHorContrat", s->codHorContrat);
  }

  if (Informado(r.cnpjSindTrab)) {
    k.FiliacaoSindical.Clear();
    k.FiliacaoSindical.New()->CnpjSindTrab = r.cnpjSindTrab;
  }
  if (Informado(r.nrProcJud)) k.AlvaraJudicial.NrProcJud = r.nrProcJud;
  if (Informado(r.mtvAlter)) k.servPubl().mtvAlter = Ordinal<tpMtvAlt>("mtvAlter", r.mtvAlter, 4);
}

void PreencherAltContratual(TFolha& Folha, TEvtAltContratual& ev, const TS2206& r) {
  PreencherCabecaVinculo(Folha, ev.IdeEvento, ev.IdeEmpregador, ev.IdeVinculo,
                         {r.verProc, r.indRetif, r.nrRecibo, r.cpfTrab, r.nisTrab, r.matricula});

  TAltContratual& a = ev.AltContratual;
  if (Informado(r.dtAlteracao)) a.dtALteracao = Data("dtAlteracao", r.dtAlteracao);
  if (Informado(r.dtEf)) a.dtEf = Data("dtEf", r.dtEf);
  if (Informado(r.dscAlt)) a.dscAlt = r.dscAlt;
  PreencherRegime(a, r);
  NomearEstatutarioNaoEnviado(Folha, "S-2206", {{"tpPlanRP", &r.tpPlanRP}},
                              GrupoCeletistaEnviado(a.infoRegimeTrab.InfoCeletista), TLeitorIniEvento::esRegimeAlteracao);
  PreencherContrato(a.infoContrato, r, Folha.Leiaute(), a.infoRegimeTrab.InfoCeletista);
}

}  // namespace

void TFolha::GerarS2206() {
  ConstruirEventosNumerados(*this, "S2206", *FJanela.Componente().Eventos()->NaoPeriodicos()->S2206(),
                            VetorTS2206, [](TS2206CollectionItem& i) { return i.EvtAltContratual(); },
                            [&](TEvtAltContratual& ev, const TS2206& r) { PreencherAltContratual(*this, ev, r); });
}
