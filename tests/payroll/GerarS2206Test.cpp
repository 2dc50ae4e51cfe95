// The S-2206 builder: every mapping row, the regime values taken from the record, and bad records
// through the error path.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2206.h"
#include "payroll/records/US2206.h"
#include "tests/payroll/ConstrutorTestSupport.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

using folhatest::FolhaTeste;

// Fixture for the S-2206 tests. It prepares the screen and import folder, supplies one filled
// record through Alteracao, and reads the built events back from the component through Lista and
// Evento. A test adds a record, changes the fields it cares about, runs GerarEventosSelecionados
// and then checks either the event or the messages. Records live in folha.VetorTS2206, and each
// call to Alteracao appends one, so a test that generates several times has to clear that vector
// and the messages between runs.
class ConstrucaoS2206 : public FolhaTeste {
protected:
  ConstrucaoS2206() {
    // The employer number comes from this field, not from the record. Its 14 digits are what the
    // mapping test expects as tiCNPJ and NrInsc, while the record carries a different number on
    // purpose.
    janela.SetTexto("edtIdEmpregador", "12345678000190");
    janela.SetMarcado("cbS2206", true);
    // Given without a trailing slash; the compacted file is expected as "/exp/S2206.ini".
    folha.PastaImportacao = "/exp";
  }
  // A contract change with every field the builder reads, as the reader stores them.
  TS2206& Alteracao() {
    // Appends and never replaces: a second call without clearing the vector leaves two records for
    // the next generation.
    folha.VetorTS2206.push_back(NovoRegistroFolha<TS2206>());
    TS2206& r = *folha.VetorTS2206.back();
    r.Sequencial = "31";
    // Held as a position counted from 0: "1" becomes ireRetificacao, an empty text becomes
    // ireOriginal, and "2" is refused.
    r.indRetif = "1";
    r.nrRecibo = "1.8.000";
    r.tpAmb = "2";
    // The outer and inner spaces are deliberate input: the event must carry "Folha3.2", with all
    // of them removed.
    r.verProc = " Folha 3.2 ";
    r.tpInsc = "1";
    // Differs from the screen's employer number, so a builder that took the employer from the
    // record would fail the mapping test.
    r.nrInsc = "99999999";
    r.cpfTrab = "52998224725";
    r.nisTrab = "12345678901";
    r.matricula = "MAT 5";
    r.dtAlteracao = "01/03/2021";
    r.dtEf = "02/03/2021";
    r.dscAlt = "Promoção de João";
    // This field, tpRegJor and natAtividade hold the layout's own codes, counted from 1: "2" gives
    // rpRPPS, the external activity of article 62 and navRural. Most other coded fields below hold
    // positions counted from 0, so the same digit does not mean the same step in both kinds.
    r.tpRegPrev = "2";
    r.tpRegJor = "2";
    r.natAtividade = "2";
    r.dtBase = "05";
    r.cnpjSindCategProf = "11222333000262";
    r.justContr = "Acréscimo de serviço";
    r.aprendtpInsc = "1";
    r.aprendnrInsc = "33444555000166";
    // Given together with the union's CNPJ so that both regime groups have data; the event can
    // carry only one, and the log must name this value as not sent.
    r.tpPlanRP = "1";
    r.codCargo = "CARGO 2";
    r.codFuncao = "FUNC 3";
    r.codCateg = "101";
    r.codCarreira = "CAR1";
    r.dtIngrCarr = "03/03/2003";
    r.vrSalFx = "1500.50";
    // A position counted from 0: "4" is the fifth unit, sfPorMes. "7" is already past the end, as
    // the case table checks.
    r.undSalFixo = "4";
    r.dscSalVar = "Comissão";
    r.tpContr = "1";
    r.dtTerm = "31/12/2021";
    // Position 0 is tiCNPJ here, unlike aprendtpInsc and tpInsc above, which are filled with "1".
    r.localTrabGeraltpInsc = "0";
    r.localTrabGeralnrInsc = "11222333000181";
    r.descComp = "Filial";
    r.tpLograd = "R";
    r.dscLograd = "Rua Conceição";
    r.nrLograd = "10";
    r.complemento = "Fundos";
    r.bairro = "Vila";
    r.cep = "03003000";
    r.codMunic = "3550308";
    // Lower case on purpose: the event must show "SP" while the record keeps "sp".
    r.uf = "sp";
    r.qtdHrsSem = "44";
    r.tpJornada = "7";
    r.dscTpJorn = "Escala";
    r.dscJorn = "Segunda a sexta, 8h às 17h";
    r.tmpParc = "1";
    r.cnpjSindTrab = "11222333000343";
    r.nrProcJud = "PROC 3";
    r.observacao = "Observação";
    r.mtvAlter = "2";
    // The second argument is the weekday counted from 0, so "1" is Tuesday, "7" the variable day
    // and "0" Monday. The days are out of order so that the test can tell whether the list keeps
    // the record's order or sorts it.
    r.AdicionarHorario(0, "1", "001", "HORARIO01");
    r.AdicionarHorario(0, "7", "002", "HORARIO02");
    r.AdicionarHorario(0, "0", "003", "HORARIO03");
    return r;
  }
  TS2206Collection& Lista() { return *janela.Componente().Eventos()->NaoPeriodicos()->S2206(); }
  // Does no bounds check of its own, so the tests assert the list's count before calling it.
  TEvtAltContratual& Evento(int i) { return *Lista()[i]->EvtAltContratual(); }
};

TEST_F(ConstrucaoS2206, EveryMappingRow) {
  // The reference is kept so that the end of the test can check that generation did not alter the
  // record.
  const TS2206& r = Alteracao();
  folha.GerarEventosSelecionados();
  // A fatal check, since Evento(0) needs an element; when nothing was built, the first screen
  // message is printed to show why.
  ASSERT_EQ(Lista().Count(), 1) << (janela.Mensagens.empty() ? "" : janela.Mensagens[0]);
  TEvtAltContratual& ev = Evento(0);
  EXPECT_EQ(ev.Id, "");
  // The record's Sequencial is "31", yet the event keeps 0: the builder does not carry that number
  // over.
  EXPECT_EQ(ev.Sequencial, 0);
  EXPECT_EQ(ev.IdeEvento.indRetif, ireRetificacao);
  EXPECT_EQ(ev.IdeEvento.NrRecibo, "1.8.000");
  EXPECT_EQ(ev.IdeEvento.ProcEmi, peAplicEmpregador);
  EXPECT_EQ(ev.IdeEvento.VerProc, "Folha3.2");
  EXPECT_EQ(ev.IdeEmpregador.TpInsc, tiCNPJ);
  EXPECT_EQ(ev.IdeEmpregador.NrInsc, "12345678000190");
  EXPECT_EQ(ev.IdeVinculo.cpfTrab, "52998224725");
  EXPECT_EQ(ev.IdeVinculo.nisTrab, "12345678901");
  EXPECT_EQ(ev.IdeVinculo.matricula, "MAT 5");

  const TAltContratual& a = ev.AltContratual;
  // Record dates are read day first: "01/03/2021" is 1 March, not 3 January. The year-first form
  // "2021-03-01" is refused in the case table.
  EXPECT_EQ(a.dtALteracao, EncodeDate(2021, 3, 1));
  EXPECT_EQ(a.dtEf, EncodeDate(2021, 3, 2));
  EXPECT_EQ(a.dscAlt, "Promoção de João");
  // The record has no field set for this. The union's CNPJ goes with the CLT regime, and without
  // it the build fails instead of turning to the plan in tpPlanRP.
  EXPECT_EQ(a.Vinculo.tpRegTrab, trCLT);
  EXPECT_EQ(a.Vinculo.tpRegPrev, rpRPPS);
  const TInfoCeletista& c = a.infoRegimeTrab.InfoCeletista;
  EXPECT_EQ(c.TpRegJor, rjAtividadeExtEspecificadaIncisoIArt62CLT);
  EXPECT_EQ(c.NatAtividade, navRural);
  // "05" is read as a number, so the leading zero disappears; 13 is out of range.
  EXPECT_EQ(c.dtBase, 5);
  EXPECT_EQ(c.cnpjSindCategProf, "11222333000262");
  // The names differ: the record's justContr feeds justProrr.
  EXPECT_EQ(c.TrabTemporario.justProrr, "Acréscimo de serviço");
  EXPECT_EQ(c.aprend.NrInsc, "33444555000166");
  // Stays at its empty value although the record says "1", because the CLT group was the one sent.
  EXPECT_EQ(a.infoRegimeTrab.InfoEstatutario.tpPlanRP, prpNenhum);
  // The plan the export gives beside the CLT group is named in the Log, never dropped without a word.
  EXPECT_EQ(std::count(janela.Log.begin(), janela.Log.end(),
                       "S-2206: [infoEstatutario] tpPlanRP, valor \"1\": não será enviado; o leiaute admite um só regime "
                       "de trabalho, e foi enviado o celetista, [infoCeletista], com o CNPJ do sindicato."),
            1);

  const TInfoContratoS2206& k = a.infoContrato;
  EXPECT_EQ(k.CodCargo, "CARGO 2");
  EXPECT_EQ(k.CodFuncao, "FUNC 3");
  EXPECT_EQ(k.CodCateg, 101);
  EXPECT_EQ(k.codCarreira, "CAR1");
  EXPECT_EQ(k.dtIngrCarr, EncodeDate(2003, 3, 3));
  // The record writes decimals with a point: "1500.50" is 1500.5. A text with a thousands point
  // and a decimal comma, such as "2.345,67", is refused.
  EXPECT_DOUBLE_EQ(k.Remuneracao.VrSalFx, 1500.5);
  EXPECT_EQ(k.Remuneracao.UndSalFixo, sfPorMes);
  EXPECT_EQ(k.Remuneracao.DscSalVar, "Comissão");
  EXPECT_EQ(k.Duracao.TpContr, PrazoDeterminado);
  EXPECT_EQ(k.Duracao.dtTerm, EncodeDate(2021, 12, 31));
  EXPECT_EQ(k.LocalTrabalho.LocalTrabGeral.TpInsc, tiCNPJ);
  EXPECT_EQ(k.LocalTrabalho.LocalTrabGeral.NrInsc, "11222333000181");
  EXPECT_EQ(k.LocalTrabalho.LocalTrabGeral.DescComp, "Filial");
  const TLocalTrabDom& dom = k.LocalTrabalho.LocalTrabDom;
  EXPECT_EQ(dom.TpLograd, "R");
  EXPECT_EQ(dom.DscLograd, "Rua Conceição");
  EXPECT_EQ(dom.NrLograd, "10");
  EXPECT_EQ(dom.Complemento, "Fundos");
  EXPECT_EQ(dom.Bairro, "Vila");
  EXPECT_EQ(dom.Cep, "03003000");
  EXPECT_EQ(dom.CodMunic, 3550308);
  EXPECT_EQ(dom.Uf, "SP");
  const THorContratual& h = k.HorContratual;
  EXPECT_DOUBLE_EQ(h.qtdHrsSem, 44);
  // Position 7 is the last one accepted; "8" fails in the case table.
  EXPECT_EQ(h.tpJornada, tjDemaisTiposJornada);
  EXPECT_EQ(h.dscTpJorn, "Escala");
  EXPECT_EQ(h.dscJorn, "Segunda a sexta, 8h às 17h");
  EXPECT_EQ(h.tmpParc, tpLimitado25HorasSemanais);
  // Fatal, because the lines below index three entries. They must come out in the order in which
  // they were added.
  ASSERT_EQ(h.horario.Count(), 3);
  EXPECT_EQ(h.horario[0]->Dia, diTercaFeira);
  EXPECT_EQ(h.horario[0]->CodHorContrat, "001");
  EXPECT_EQ(h.horario[1]->Dia, diDiaVariavel);
  EXPECT_EQ(h.horario[1]->CodHorContrat, "002");
  EXPECT_EQ(h.horario[2]->Dia, diSegundaFeira);
  EXPECT_EQ(h.horario[2]->CodHorContrat, "003");
  ASSERT_EQ(k.FiliacaoSindical.Count(), 1);
  EXPECT_EQ(k.FiliacaoSindical[0]->CnpjSindTrab, "11222333000343");
  EXPECT_EQ(k.AlvaraJudicial.NrProcJud, "PROC 3");
  EXPECT_EQ(k.observacoes.Count(), 0);  // not read
  // Presence is asserted before the group is read. With an empty mtvAlter the group must be absent
  // altogether, not present with a default reason.
  ASSERT_TRUE(k.servPublInst());
  EXPECT_EQ(k.servPubl().mtvAlter, maAproveitamento);

  // Comparing the whole vector also proves that the file was handed over exactly once.
  EXPECT_EQ(janela.Compactados, std::vector<std::string>{"/exp/S2206.ini"});
  EXPECT_EQ(r.verProc, " Folha 3.2 ");  // the record keeps its texts
  EXPECT_EQ(r.uf, "sp");
}

// S-1.0 describes the working day in words: a worker under a schedule without [horContratual]
// dscJorn fails with the key named, not with the schema's refusal of the written event; the other
// layouts and the regimes without a schedule group go without it.
TEST_F(ConstrucaoS2206, S1_0RequiresTheWorkingDayDescriptionOfAScheduledWorker) {
  // Another regime sends the working hours when the record gives them (then dscJorn is required),
  // and has none when it gives none.
  const struct {
    TVersaoeSocial versao;
    // "1" stands for a worker under a schedule, for whom S-1.0 demands dscJorn even without other
    // data; "2" is a regime that may go without working hours.
    const char* tpRegJor;
    // When true, the remaining working hours fields and the schedule list are emptied too, leaving
    // nothing in the record that would call for the description.
    bool semJornada;
    bool falha;
  } casos[] = {
      {veS01_00_00, "1", false, true},
      {veS01_00_00, "2", false, true},
      {veS01_00_00, "2", true, false},
      {ve02_05_00, "1", false, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(VersaoeSocialToStr(k.versao) + " tpRegJor=" + k.tpRegJor + (k.semJornada ? " sem jornada" : ""));
    // Set in each round, since the component is shared by the whole loop and would otherwise keep
    // the version of the row before.
    janela.Componente().Configuracoes()->Geral()->VersaoDF = k.versao;
    janela.Mensagens.clear();
    // Without this the records of earlier rows would be built again. The event list is not cleared
    // here: the counts of 0 or 1 below rely on each generation starting from an empty list.
    folha.VetorTS2206.clear();
    TS2206& r = Alteracao();
    r.tpRegJor = k.tpRegJor;
    r.dscJorn = "";
    // S-1.0: a temporary worker's change (the category of the extension and the address given).
    if (k.versao == veS01_00_00) {
      // Category 106 admits both the justification and the address that Alteracao fills, but not
      // the apprentice's employer, which is therefore emptied. The missing dscJorn is then the
      // only thing that can fail.
      r.codCateg = "106";
      r.aprendtpInsc = r.aprendnrInsc = "";
    }
    if (k.semJornada) {
      r.qtdHrsSem = r.tpJornada = r.dscTpJorn = r.tmpParc = "";
      r.ListaHorarios.clear();
    }
    folha.GerarEventosSelecionados();
    if (k.falha) {
      EXPECT_EQ(Lista().Count(), 0);
      // Exactly one message, checked fatally before it is indexed.
      ASSERT_EQ(janela.Mensagens.size(), 1u);
      EXPECT_EQ(janela.Mensagens[0], "Erro Arquivo S2206.ini: GerarS2206, registro 1: campo [horContratual] dscJorn, "
                                     "valor \"\": a descrição da jornada é obrigatória no leiaute S-1.0");
    } else {
      ASSERT_EQ(Lista().Count(), 1) << (janela.Mensagens.empty() ? "" : janela.Mensagens[0]);
      EXPECT_EQ(Evento(0).AltContratual.infoContrato.HorContratual.dscJorn, "");
    }
  }
}

// S-1.0: the category decides the apprentice's employer (103 only), the extension of a temporary work
// (106 only), the employer's establishment (all but 104) and the domestic or temporary worker's
// address (104 and 106, required there). The INI road's rules, each key named as the file writes it.
TEST_F(ConstrucaoS2206, InS10TheCategoryDecidesTheGroups) {
  janela.Componente().Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  // Empties the whole address, because a single field left behind counts as an address given: the
  // 101 row is refused over tpLograd alone by name.
  const auto semEndereco = [](TS2206& r) {
    r.tpLograd = r.dscLograd = r.nrLograd = r.complemento = r.bairro = r.cep = r.codMunic = r.uf = "";
  };
  // The first three rows give each category just the groups it admits, and the others break one
  // rule at a time, with one exception: the 101 row with an address also keeps justContr, which
  // 101 refuses as well. Only the address is expected in its message, so that row also fixes which
  // refusal comes first.
  const struct {
    const char* codCateg;
    std::function<void(TS2206&)> ajustar;
    // Holds only the part after the file and record prefix, which the loop adds before comparing
    // the full message.
    std::string erro;  // "": built
  } casos[] = {
      {"106", [](TS2206& r) { r.aprendtpInsc = r.aprendnrInsc = ""; }, ""},
      {"103", [&](TS2206& r) { r.justContr = ""; semEndereco(r); }, ""},
      {"104", [&](TS2206& r) {
         // A domestic worker keeps the address and loses everything else that depends on the
         // category: the extension, the apprentice's employer and, on the next line, the
         // employer's establishment.
         r.justContr = r.aprendtpInsc = r.aprendnrInsc = "";
         r.localTrabGeraltpInsc = r.localTrabGeralnrInsc = r.descComp = "";
       },
       ""},
      {"101", [](TS2206& r) { r.aprendtpInsc = r.aprendnrInsc = ""; },
       "campo [localTrabDom] tpLograd, valor \"R\": informado com [infoContrato] codCateg \"101\", que não o admite "
       "no leiaute S-1.0"},
      {"106", [&](TS2206& r) { r.aprendtpInsc = r.aprendnrInsc = ""; semEndereco(r); },
       "campo [localTrabDom] dscLograd, valor \"\": valor não informado; o leiaute o exige com [infoContrato] "
       "codCateg \"106\""},
      {"101", [&](TS2206& r) { r.justContr = ""; semEndereco(r); },
       "campo [aprend] nrInsc, valor \"33444555000166\": informado com [infoContrato] codCateg \"101\", que não o "
       "admite no leiaute S-1.0"},
      {"101", [&](TS2206& r) { r.aprendtpInsc = r.aprendnrInsc = ""; semEndereco(r); },
       "campo [trabTemp] justContr, valor \"Acréscimo de serviço\": informado com [infoContrato] codCateg \"101\", "
       "que não o admite no leiaute S-1.0"},
      {"104", [&](TS2206& r) { r.justContr = r.aprendtpInsc = r.aprendnrInsc = ""; },
       "campo [localTrabGeral] nrInsc, valor \"11222333000181\": informado com [infoContrato] codCateg \"104\", que "
       "não o admite no leiaute S-1.0"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.codCateg) + " " + k.erro);
    janela.Mensagens.clear();
    folha.VetorTS2206.clear();
    TS2206& r = Alteracao();
    r.codCateg = k.codCateg;
    // Runs after the category is set and before generation, on a record that otherwise has every
    // group filled.
    k.ajustar(r);
    folha.GerarEventosSelecionados();
    if (!k.erro.empty()) {
      EXPECT_EQ(Lista().Count(), 0);
      ASSERT_EQ(janela.Mensagens.size(), 1u);
      EXPECT_EQ(janela.Mensagens[0], "Erro Arquivo S2206.ini: GerarS2206, registro 1: " + k.erro);
      continue;
    }
    ASSERT_EQ(Lista().Count(), 1) << (janela.Mensagens.empty() ? "" : janela.Mensagens[0]);
    const TAltContratual& a = Evento(0).AltContratual;
    const std::string categ = k.codCateg;
    // The three built categories are told apart by these four checks: 103 keeps the apprentice's
    // employer and the establishment, 104 only the address, and 106 the extension, the address and
    // the establishment.
    EXPECT_EQ(a.infoRegimeTrab.InfoCeletista.aprend.NrInsc, categ == "103" ? "33444555000166" : "");
    EXPECT_EQ(a.infoRegimeTrab.InfoCeletista.TrabTemporario.justProrr, categ == "106" ? "Acréscimo de serviço" : "");
    EXPECT_EQ(a.infoContrato.LocalTrabalho.LocalTrabDom.DscLograd, categ == "103" ? "" : "Rua Conceição");
    EXPECT_EQ(a.infoContrato.LocalTrabalho.LocalTrabGeral.NrInsc, categ == "104" ? "" : "11222333000181");
  }
}

using CasoS2206 = folhatest::CasoConstrutor<TS2206, TEvtAltContratual>;

// Each row gives a name, a change to a full record, a check of the built event and an error text.
// Rows that must build have a check and an empty error; rows that must fail have nullptr and a
// piece of the message. Each changes as little as possible, so that the failure can be traced to
// the field in its name.
const CasoS2206 kCasosS2206[] = {
    // The regime, the working day's kind and the activity are never assumed; the base month and the
    // justification may be left out.
    {"OptionalRegimeFieldsLeftOut", [](TS2206& r) { r.dtBase = r.justContr = ""; },
     [](TEvtAltContratual& e) {
       const TAltContratual& a = e.AltContratual;
       EXPECT_EQ(a.Vinculo.tpRegTrab, trCLT);
       // Zero means that no base month was given, which keeps it apart from the months 1 to 12.
       EXPECT_EQ(a.infoRegimeTrab.InfoCeletista.dtBase, 0);
       EXPECT_EQ(a.infoRegimeTrab.InfoCeletista.TrabTemporario.justProrr, "");
     },
     ""},
    {"NoRegimeCode", [](TS2206& r) { r.tpRegPrev = ""; }, nullptr, "campo [vinculo] tpRegPrev, valor \"\": valor não informado"},
    {"NoWorkingTimeRegime", [](TS2206& r) { r.tpRegJor = ""; }, nullptr, "campo [infoCeletista] tpRegJor, valor \"\": valor não informado"},
    {"NoActivityNature", [](TS2206& r) { r.natAtividade = ""; }, nullptr, "campo [infoCeletista] natAtividade, valor \"\": valor não informado"},
    {"NoSalary", [](TS2206& r) { r.vrSalFx = ""; }, nullptr, "campo vrSalFx, valor \"\": salário base não informado"},
    {"NoSalaryUnit", [](TS2206& r) { r.undSalFixo = ""; }, nullptr,
     "campo undSalFixo, valor \"\": unidade do salário não informada"},
    {"NoWorkingDayKind", [](TS2206& r) { r.tpJornada = ""; }, nullptr,
     "campo [horContratual] tpJornada, valor \"\": valor não informado"},
    {"NoUnionCategoryFails", [](TS2206& r) { r.cnpjSindCategProf = ""; }, nullptr, "campo cnpjSindCategProf, valor \"\""},
    {"UnknownRegimeCode", [](TS2206& r) { r.tpRegPrev = "4"; }, nullptr, "campo [vinculo] tpRegPrev, valor \"4\""},
    {"UnknownWorkingTimeRegime", [](TS2206& r) { r.tpRegJor = "9"; }, nullptr, "campo [infoCeletista] tpRegJor, valor \"9\""},
    {"UnknownActivity", [](TS2206& r) { r.natAtividade = "U"; }, nullptr, "campo [infoCeletista] natAtividade, valor \"U\""},
    {"BaseMonthOutOfRange", [](TS2206& r) { r.dtBase = "13"; }, nullptr, "campo dtBase, valor \"13\""},
    // The domestic workplace given without the street kind the 2.x layouts require: refused naming it,
    // never dropped.
    {"AddressWithoutStreetKind", [](TS2206& r) { r.tpLograd = ""; }, nullptr,
     "campo [localTrabDom] tpLograd, valor \"\": valor não informado"},
    {"NoScheduleGivesAnEmptyList", [](TS2206& r) { r.ListaHorarios.clear(); },
     [](TEvtAltContratual& e) { EXPECT_EQ(e.AltContratual.infoContrato.HorContratual.horario.Count(), 0); }, ""},
    {"NoUnionMembership", [](TS2206& r) { r.cnpjSindTrab = ""; },
     [](TEvtAltContratual& e) { EXPECT_EQ(e.AltContratual.infoContrato.FiliacaoSindical.Count(), 0); }, ""},
    {"NoServantReasonLeavesTheGroupAbsent", [](TS2206& r) { r.mtvAlter = ""; },
     [](TEvtAltContratual& e) { EXPECT_FALSE(e.AltContratual.infoContrato.servPublInst()); }, ""},
    {"EmptyRetificationAndDatesLeaveTheirFields", [](TS2206& r) { r.indRetif = r.nrRecibo = r.dtEf = r.dtTerm = r.verProc = ""; },
     [](TEvtAltContratual& e) {
       // An empty indRetif means a first sending, so the receipt number is emptied with it.
       EXPECT_EQ(e.IdeEvento.indRetif, ireOriginal);
       // Zero is the unset date; an empty optional date is not an error, whereas unreadable text
       // is.
       EXPECT_EQ(e.AltContratual.dtEf, 0);
       EXPECT_EQ(e.AltContratual.infoContrato.Duracao.dtTerm, 0);
       // An empty verProc is replaced by this default and does not reach the event blank.
       EXPECT_EQ(e.IdeEvento.VerProc, "1.0");
     },
     ""},
    {"HoursWithAFraction", [](TS2206& r) { r.qtdHrsSem = "44,5"; }, nullptr, "campo qtdHrsSem, valor \"44,5\""},
    {"CategoryNotANumber", [](TS2206& r) { r.codCateg = "10A"; }, nullptr, "campo codCateg, valor \"10A\""},
    {"CategoryMissingIsNeverZero", [](TS2206& r) { r.codCateg = ""; }, nullptr,
     "campo codCateg, valor \"\": categoria do trabalhador não informada"},
    {"SalaryUnreadable", [](TS2206& r) { r.vrSalFx = "2.345,67"; }, nullptr, "campo vrSalFx, valor \"2.345,67\""},
    {"SalaryUnitOutOfRange", [](TS2206& r) { r.undSalFixo = "7"; }, nullptr, "campo undSalFixo, valor \"7\""},
    {"ContractKindOutOfRange", [](TS2206& r) { r.tpContr = "3"; }, nullptr, "campo tpContr, valor \"3\""},
    {"WorkplaceKindOutOfRange", [](TS2206& r) { r.localTrabGeraltpInsc = "6"; }, nullptr, "valor \"6\""},
    {"MunicipalityNotANumber", [](TS2206& r) { r.codMunic = "SP"; }, nullptr, "campo codMunic, valor \"SP\""},
    {"WorkingDayKindOutOfRange", [](TS2206& r) { r.tpJornada = "8"; }, nullptr, "campo [horContratual] tpJornada, valor \"8\""},
    {"PartTimeOutOfRange", [](TS2206& r) { r.tmpParc = "4"; }, nullptr, "campo tmpParc, valor \"4\""},
    // The reader's ordinal of the file's day 11, which the layouts lack.
    {"ScheduleDayOutOfRange", [](TS2206& r) { r.ListaHorarios[1]->Dia = "10"; }, nullptr,
     "valor \"11\": código fora da tabela (aceitos: 1 a 8)"},
    // A schedule the 2.x layouts write without its day or code: refused naming the section and key.
    {"ScheduleWithoutItsDay", [](TS2206& r) { r.ListaHorarios[1]->Dia = ""; }, nullptr,
     "campo [horario02] dia, valor \"\": valor não informado"},
    {"ScheduleWithoutItsCode", [](TS2206& r) { r.ListaHorarios[0]->codHorContrat = ""; }, nullptr,
     "campo [horario01] codHorContrat, valor \"\": valor não informado"},
    {"ServantReasonOutOfRange", [](TS2206& r) { r.mtvAlter = "4"; }, nullptr, "campo mtvAlter, valor \"4\""},
    {"IndRetifOutOfRange", [](TS2206& r) { r.indRetif = "2"; }, nullptr, "campo indRetif, valor \"2\""},
    {"ChangeDateUnreadable", [](TS2206& r) { r.dtAlteracao = "2021-03-01"; }, nullptr,
     "campo dtAlteracao, valor \"2021-03-01\""},
    {"CareerDateUnreadable", [](TS2206& r) { r.dtIngrCarr = "x"; }, nullptr, "campo dtIngrCarr, valor \"x\""},
};

// WithParamInterface adds the case parameter to a fixture that already has its own base class.
// Each case gets a new fixture, so nothing has to be cleared between rows.
class VariacoesS2206 : public ConstrucaoS2206, public ::testing::WithParamInterface<CasoS2206> {};

TEST_P(VariacoesS2206, EventOrErrorPath) {
  // The row's change is applied to the record already stored in folha, through the reference,
  // before generation reads it.
  GetParam().preparar(Alteracao());
  folha.GerarEventosSelecionados();
  // Count and event are passed as functions so that they are read when the helper asks, since a
  // failing row has no event 0. The second needs its written return type: without it the lambda
  // would return a copy instead of a reference.
  folhatest::ConferirCaso(GetParam(), "S2206", janela, folha.PastaErro, [&] { return Lista().Count(); },
                          [&]() -> TEvtAltContratual& { return Evento(0); });
}

// NomeCaso supplies the suffix of each test's name; GoogleTest requires these to be unique and
// made of letters, digits and underscores, which the row names must respect.
INSTANTIATE_TEST_SUITE_P(S2206, VariacoesS2206, ::testing::ValuesIn(kCasosS2206), folhatest::NomeCaso<CasoS2206>);

}  // namespace
