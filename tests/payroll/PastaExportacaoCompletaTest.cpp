// The main road's first step on a whole payroll export folder: one "Carregar Arquivo" reads the 21
// files, stores what each reader's table defines (codes outside a table's list included), ticks the
// boxes of the kinds the chosen layout has, shows the record total and enables "Gerar e Enviar".
// Then "Gerar e Enviar"'s generation on that folder gives every kind's event, signed, schema-valid
// and holding the folder's values.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesConversaoeSocial.h"
#include "payroll/records/US1000.h"
#include "payroll/records/US1005.h"
#include "payroll/records/US1010.h"
#include "payroll/records/US1020.h"
#include "payroll/records/US1030.h"
#include "payroll/records/US1035.h"
#include "payroll/records/US1040.h"
#include "payroll/records/US1050.h"
#include "payroll/records/US1060.h"
#include "payroll/records/US1070.h"
#include "payroll/records/US1080.h"
#include "payroll/records/US1200.h"
#include "payroll/records/US1210.h"
#include "payroll/records/US1299.h"
#include "payroll/records/US2190.h"
#include "payroll/records/US2200.h"
#include "payroll/records/US2206.h"
#include "payroll/records/US2230.h"
#include "payroll/records/US2250.h"
#include "payroll/records/US2299.h"
#include "tests/payroll/FolhaTestSupport.h"
#include "tests/payroll/PastaExportacaoTestSupport.h"
#include "tests/payroll/RemuneracaoTestSupport.h"
#include "tests/payroll/EventoGeradoTestSupport.h"

namespace {

// The S-1200 groups the event does not carry, named in memoLog by the import.
const std::vector<std::string> kNaoEnviados1200 = {
    "S1200.ini, linha 34: grupo [procJudTrab01] do trabalhador de CPF 529.982.247-25 lido e não enviado: o evento "
    "S-1200 gerado não leva este grupo",
    "S1200.ini, linha 56: grupo [detOper01001101] (vrPgTit=150,00) do trabalhador de CPF 529.982.247-25 lido e não "
    "enviado: o evento S-1200 gerado não leva este grupo",
    "S1200.ini, linha 62: grupo [ideADC011] do trabalhador de CPF 529.982.247-25 lido e não enviado: o evento S-1200 "
    "gerado não leva este grupo"};

using folhatest::FolhaTeste;
using folhatest::ColecaoDoTipo;
using folhatest::Valor;
using folhatest::PastaParaGerar;

const std::vector<std::string> kCaixas = {"cbS1000", "cbS1005", "cbS1010", "cbS1020", "cbS1030", "cbS1035", "cbS1040",
                                          "cbS1050", "cbS1060", "cbS1070", "cbS1080", "cbS1200", "cbS1210", "cbS1299",
                                          "cbS2190", "cbS2200", "cbS2206", "cbS2230", "cbS2250", "cbs2260", "cbS2299"};
// The kinds of the folder that S-1.0 lacks.
const std::vector<std::string> kAusentesS10 = {"cbS1030", "cbS1035", "cbS1040", "cbS1050",
                                               "cbS1060", "cbS1080", "cbS2250", "cbs2260"};

class PastaExportacaoCompleta : public FolhaTeste {
protected:
  PastaExportacaoCompleta() {
    janela.SetTexto("edCodEmpresa", "0001");
    janela.SetTexto("edCamEMpresas", "/dados/empresas/");
    janela.SetTexto("edtIdEmpregador", "12345678000190");
  }

  // "Carregar Arquivo" as the window runs it, on the folder chosen in the picker.
  void CarregarArquivo(const folhatest::TPastaExportacao& Pasta, TVersaoeSocial Versao) {
    ConfigurarComponente(Versao, tePessoaJuridica);
    const std::string caminho = dir.File("exportacao");
    Pasta.Gravar(caminho);
    janela.RespostasPasta.push_back(caminho);
    folha.btnCarregarArquivosClick();
  }

  // What every file of the folder stored, whatever the layout.
  void ConferirRegistros() {
    // S-1000: the single record.
    EXPECT_EQ(folha.RegistroTS1000->nmRazao, "Padaria São João Ltda");
    EXPECT_EQ(folha.RegistroTS1000->iniValid, "2024-01");
    EXPECT_EQ(folha.RegistroTS1000->indEntEd, "1");
    EXPECT_EQ(folha.RegistroTS1000->indEtt, "0");
    EXPECT_EQ(folha.RegistroTS1000->nmCtt, "José Antônio");
    EXPECT_EQ(folha.RegistroTS1000->cnpjSoftHouse, "11222333000181");

    // S-1005: "2,5" counts by its first character (the 2 % rate), a process type 5 stays as read.
    ASSERT_EQ(folha.VetorTS1005.size(), 1u);
    const TS1005& s1005 = *folha.VetorTS1005[0];
    EXPECT_EQ(s1005.id.size(), 36u);
    EXPECT_EQ(s1005.IdeEstabNrInsc, "12345678000190");
    EXPECT_EQ(s1005.IdeEstabIniValid, "2024-01");
    EXPECT_EQ(s1005.aliqGilratAliqRat, "1");
    EXPECT_EQ(s1005.aliqGilratFap, "1,0000");
    EXPECT_EQ(s1005.ProcAdmJudRattpProc, "5");
    EXPECT_EQ(s1005.ProcAdmJudFaptpProc, "1");
    EXPECT_EQ(s1005.ProcAdmJudFapcodSusp, "2");

    ASSERT_EQ(folha.VetorTS1010.size(), 1u);
    EXPECT_EQ(folha.VetorTS1010[0]->IdeRubricaCodRubr, "1000");
    EXPECT_EQ(folha.VetorTS1010[0]->DadosRubricadscRubr, "Salário mensal");
    EXPECT_EQ(folha.VetorTS1010[0]->IdeRubricaIniValid, "2024-01");

    // S-1020: the company's own allocation sends no inscription and pays no other entities.
    ASSERT_EQ(folha.VetorTS1020.size(), 1u);
    EXPECT_EQ(folha.VetorTS1020[0]->IdeLotacaocodLotacao, "LOT01");
    EXPECT_EQ(folha.VetorTS1020[0]->DadosLotacaoNrInsc, "");
    EXPECT_EQ(folha.VetorTS1020[0]->fPasLotacaocodTercs, "0000");

    ASSERT_EQ(folha.VetorTS1030.size(), 1u);
    EXPECT_EQ(folha.VetorTS1030[0]->DadosCargonmCargo, "Padeiro");
    ASSERT_EQ(folha.VetorTS1035.size(), 1u);
    EXPECT_EQ(folha.VetorTS1035[0]->dadosCarreiradscCarreira, "Carreira técnica");
    ASSERT_EQ(folha.VetorTS1040.size(), 1u);
    EXPECT_EQ(folha.VetorTS1040[0]->DadosFuncaodscFuncao, "Confeiteiro chefe");
    ASSERT_EQ(folha.VetorTS1050.size(), 1u);
    EXPECT_EQ(folha.VetorTS1050[0]->horarioIntervalodurInterv, "60");
    ASSERT_EQ(folha.VetorTS1060.size(), 1u);
    EXPECT_EQ(folha.VetorTS1060[0]->dadosAmbientedscAmb, "Área de fornos");
    EXPECT_EQ(folha.VetorTS1060[0]->fatorRiscocodFatRis, "02.01.014");
    ASSERT_EQ(folha.VetorTS1070.size(), 1u);
    EXPECT_EQ(folha.VetorTS1070[0]->IdeProcessonrProc, "00012345620248260100");
    EXPECT_EQ(folha.VetorTS1070[0]->infoSuspindSusp, "01");
    ASSERT_EQ(folha.VetorTS1080.size(), 1u);
    EXPECT_EQ(folha.VetorTS1080[0]->IdeOperPortuariocnpjOpPortuario, "11222333000181");

    // S-1200: every code outside a list stored as its table says.
    ASSERT_EQ(folha.VetorTS1200.size(), 1u);
    const TS1200& s1200 = *folha.VetorTS1200[0];
    EXPECT_EQ(s1200.indRetif, "3");     // as read: the builder refuses it
    EXPECT_EQ(s1200.indApuracao, "7");  // as read: the builder refuses it
    EXPECT_EQ(s1200.perApur, "2024-03");
    EXPECT_EQ(s1200.procEmi, "0");  // empty
    EXPECT_EQ(s1200.cpfTrab, "529.982.247-25");
    EXPECT_EQ(s1200.nisTrab, "123456");
    EXPECT_EQ(s1200.indMV, "5");
    ASSERT_EQ(s1200.ListaremunOutrEmpr.Count(), 1);
    EXPECT_EQ(s1200.ListaremunOutrEmpr[0]->tpInsc, "7");
    EXPECT_EQ(s1200.ListaremunOutrEmpr[0]->vlrRemunOE, "1000,00");
    ASSERT_EQ(s1200.ListainfoComplem.Count(), 1);
    EXPECT_EQ(s1200.ListainfoComplem[0]->nmTrab, "João da Silva");
    EXPECT_EQ(s1200.ListainfoComplem[0]->natAtividade, "9");  // as read
    EXPECT_EQ(s1200.ListainfoComplem[0]->qtdDiasTrab, "30");
    ASSERT_EQ(s1200.ListaSucessaoVinc.Count(), 1);
    ASSERT_EQ(s1200.ListaprocJudTrab.Count(), 1);
    // Each group of the vacation statement under its own parent, once.
    ASSERT_EQ(s1200.ListadmDev.Count(), 2);
    ASSERT_EQ(s1200.ListaideEstabLot.Count(), 2);
    EXPECT_EQ(s1200.ListaideEstabLot[0]->tpInsc, "0");
    for (int i = 0; i < 2; ++i) EXPECT_EQ(s1200.ListaideEstabLot[i]->dmDev, s1200.ListadmDev[i]) << i;
    ASSERT_EQ(s1200.ListaremunPerApur.Count(), 2);
    EXPECT_EQ(s1200.ListaremunPerApur[0]->matricula, "M001");
    EXPECT_EQ(s1200.ListaremunPerApur[0]->indSimples, "9");  // as read
    for (int i = 0; i < 2; ++i) EXPECT_EQ(s1200.ListaremunPerApur[i]->ideEstabLot, s1200.ListaideEstabLot[i]) << i;
    ASSERT_EQ(s1200.ListaremunPerApur[0]->ListadetOper.Count(), 1);
    EXPECT_EQ(s1200.ListaremunPerApur[1]->ListadetOper.Count(), 0);
    ASSERT_EQ(s1200.ListaitensRemun.Count(), 2);
    EXPECT_EQ(s1200.ListaitensRemun[0]->vrRubr, "3000,00");
    EXPECT_EQ(s1200.ListaitensRemun[1]->vrRubr, "1500,00");
    for (int i = 0; i < 2; ++i) EXPECT_EQ(s1200.ListaitensRemun[i]->remunPerApur, s1200.ListaremunPerApur[i]) << i;
    ASSERT_EQ(s1200.ListainfoAgNocivo.Count(), 1);
    EXPECT_EQ(s1200.ListainfoAgNocivo[0]->grauExp, "9");
    EXPECT_EQ(s1200.ListainfoAgNocivo[0]->remunPerApur, s1200.ListaremunPerApur[0]);
    ASSERT_EQ(s1200.ListaideADC.Count(), 1);
    ASSERT_EQ(s1200.ListainfoTrabInterm.Count(), 1);

    // S-1210: the vacation payment 7 is the component's sixth kind, an unknown resident flag stays.
    ASSERT_EQ(folha.VetorTS1210.size(), 1u);
    const TS1210& s1210 = *folha.VetorTS1210[0];
    EXPECT_EQ(s1210.indRetif, "3");
    EXPECT_EQ(s1210.perApur, "2024-03");
    EXPECT_EQ(s1210.cpfBenef, "529.982.247-25");
    ASSERT_EQ(s1210.ListainfoPgto.Count(), 1);
    EXPECT_EQ(s1210.ListainfoPgto[0]->TpPgto, "5");
    EXPECT_EQ(s1210.ListainfoPgto[0]->IndResBr, "X");
    ASSERT_EQ(s1210.ListadetPgtoFl.Count(), 1);
    EXPECT_EQ(s1210.ListadetPgtoFl[0]->perRef, "2024-03");
    EXPECT_EQ(s1210.ListaretPgtoTot.Count(), 1);
    EXPECT_EQ(s1210.ListadetPgtoFer.Count(), 1);
    EXPECT_EQ(s1210.ListadetRubrFer.Count(), 1);
    ASSERT_EQ(s1210.ListapenAlim02.Count(), 1);
    EXPECT_EQ(s1210.ListapenAlim02[0]->nmBenefic, "ANA JÚLIA");

    ASSERT_EQ(folha.VetorTS1299.size(), 1u);
    EXPECT_EQ(folha.VetorTS1299[0]->indApuracao, "3");
    EXPECT_EQ(folha.VetorTS1299[0]->evtRemun, "0");
    EXPECT_EQ(folha.VetorTS1299[0]->evtPgtos, "1");
    EXPECT_EQ(folha.VetorTS1299[0]->evtAqProd, "X");
    EXPECT_EQ(folha.VetorTS1299[0]->telefone, "1133334444");

    ASSERT_EQ(folha.VetorTS2190.size(), 1u);
    EXPECT_EQ(folha.VetorTS2190[0]->ProcEmi, "3");
    EXPECT_EQ(folha.VetorTS2190[0]->NrInsc, "12345678");

    // S-2200: "tmpParc=0" (eSocial's "not part-time") and "TpContr=8" (kept as read) as the table
    // defines them; code 9 of "TpJornada" is kept;
    // "TpAdmissao=7" is the component's seventh kind; a leave reason without a leave start stays.
    ASSERT_EQ(folha.VetorTS2200.size(), 1u);
    const TS2200& s2200 = *folha.VetorTS2200[0];
    EXPECT_EQ(s2200.IdeEventoindRetif, "3");
    EXPECT_EQ(s2200.NmTrab, "João da Silva");
    EXPECT_EQ(s2200.NascimentoPaisNascto, "105");
    EXPECT_EQ(s2200.NascimentoNmMae, "Maria  da Silva");
    EXPECT_EQ(s2200.RGDtExped, "");  // 31/02/2010 is no date
    EXPECT_EQ(s2200.BrasilDscLograd, "Praça da Sé");
    EXPECT_EQ(s2200.AfastamentocodMotAfast, "31");
    EXPECT_EQ(s2200.FGTSDtOpcFGTS, "01/03/2024");
    EXPECT_EQ(s2200.FGTSOpcFGTS, "3");
    EXPECT_EQ(s2200.cadIni, "X");
    EXPECT_EQ(s2200.TpAdmissao, "6");
    EXPECT_EQ(s2200.HorContratualTpJornada, "7");
    EXPECT_EQ(s2200.HorContratualtmpParc, "0");
    EXPECT_EQ(s2200.HorContratualhorNoturno, "N");
    EXPECT_EQ(s2200.HorContratualdscJorn, "Escala");
    EXPECT_EQ(s2200.DuracaoTpContr, "8");
    EXPECT_EQ(s2200.RemuneracaoUndSalFixo, "4");
    ASSERT_EQ(s2200.ListaDependentes.size(), 1u);
    EXPECT_EQ(s2200.ListaDependentes[0]->tpDep, "2");
    EXPECT_EQ(s2200.ListaDependentes[0]->cpfDep, "11144477735");
    EXPECT_EQ(s2200.ListaDependentes[0]->DtNascto, "01/02/2015");
    ASSERT_EQ(s2200.ListaHorarios.size(), 1u);
    EXPECT_EQ(s2200.ListaHorarios[0]->Dia, "1");
    EXPECT_EQ(s2200.ListaHorarios[0]->HorarioSemana, "HORARIO01");

    // S-2206: a part-time kind, a working-day kind and a day outside the lists stay as read.
    ASSERT_EQ(folha.VetorTS2206.size(), 1u);
    const TS2206& s2206 = *folha.VetorTS2206[0];
    EXPECT_EQ(s2206.indRetif, "3");
    EXPECT_EQ(s2206.dscAlt, "Mudança de jornada");
    EXPECT_EQ(s2206.tpJornada, "8");
    EXPECT_EQ(s2206.tmpParc, "7");
    EXPECT_EQ(s2206.dscJorn, "Segunda a sexta, das 8 às 17");
    EXPECT_EQ(s2206.observacao, "");
    ASSERT_EQ(s2206.ListaHorarios.size(), 1u);
    EXPECT_EQ(s2206.ListaHorarios[0]->Dia, "12");

    // S-2230: leave reason 18 is its own reason, sent as 18.
    ASSERT_EQ(folha.VetorTS2230.size(), 1u);
    const TS2230& s2230 = *folha.VetorTS2230[0];
    EXPECT_EQ(s2230.indRetif, "3");
    EXPECT_EQ(s2230.CodMotAfast, "14");
    EXPECT_EQ(MotivosAfastamentoToStr(static_cast<tpMotivosAfastamento>(14)), "18");
    EXPECT_EQ(s2230.InfoMesmoMtv, "T");
    EXPECT_EQ(s2230.TpAcidTransito, "7");
    EXPECT_EQ(s2230.ideOC, "5");
    EXPECT_EQ(s2230.nmEmit, "Dra. Lúcia");

    ASSERT_EQ(folha.VetorTS2250.size(), 1u);
    EXPECT_EQ(folha.VetorTS2250[0]->indRetif, "3");
    EXPECT_EQ(folha.VetorTS2250[0]->tpAvPrevio, "7");       // as read
    EXPECT_EQ(folha.VetorTS2250[0]->mtvCancAvPrevio, "3");  // 9, "other"
    EXPECT_EQ(folha.VetorTS2250[0]->observacao, "Aviso do empregador");

    ASSERT_EQ(folha.VetorTS2299.size(), 1u);
    const TS2299& s2299 = *folha.VetorTS2299[0];
    EXPECT_EQ(s2299.indRetif, "3");
    EXPECT_EQ(s2299.dtDeslig, "30/04/2024");
    EXPECT_EQ(s2299.indPagtoAPI, "X");
    EXPECT_EQ(s2299.pensAlim, "4");
    // The second statement's establishment and rubric line under their own parents, once.
    ASSERT_EQ(s2299.ListadmDev.size(), 2u);
    EXPECT_EQ(s2299.ListadmDev[0]->ideDmDev, "RESC042024");
    ASSERT_EQ(s2299.ListaideEstabLot.size(), 2u);
    EXPECT_EQ(s2299.ListaideEstabLot[0]->tpInsc, "0");
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(s2299.ListaideEstabLot[i]->dmDev, s2299.ListadmDev[i].get()) << i;
    ASSERT_EQ(s2299.ListadetVerbas.size(), 2u);
    EXPECT_EQ(s2299.ListadetVerbas[0]->vrRubr, "3000,00");
    EXPECT_EQ(s2299.ListadetVerbas[1]->vrRubr, "500,00");
    for (size_t i = 0; i < 2; ++i)
      EXPECT_EQ(s2299.ListadetVerbas[i]->ideEstabLot, s2299.ListaideEstabLot[i].get()) << i;
    ASSERT_EQ(s2299.ListainfoAgNocivo.size(), 1u);
    EXPECT_EQ(s2299.ListainfoAgNocivo[0]->grauExp, "9");
    EXPECT_EQ(s2299.ListainfoAgNocivo[0]->ideEstabLot, s2299.ListaideEstabLot[0].get());
  }
};

TEST_F(PastaExportacaoCompleta, Layout205ReadsEveryFileAndTicksEveryBox) {
  CarregarArquivo(folhatest::PastaExportacaoCompleta(), ve02_05_00);
  EXPECT_TRUE(janela.Mensagens.empty());
  EXPECT_EQ(janela.Log, kNaoEnviados1200);
  ConferirRegistros();
  for (const std::string& caixa : kCaixas) EXPECT_TRUE(janela.Marcado(caixa)) << caixa;
  EXPECT_EQ(janela.Paineis[5], "22 para envio");
  EXPECT_TRUE(janela.Habilitado("btnGerarEnviar"));
  EXPECT_TRUE(janela.Habilitado("btnGeradoCarregadorEnvio"));
}

TEST_F(PastaExportacaoCompleta, LayoutS10LeavesTheKindsItLacksUntickedAndNamesThem) {
  CarregarArquivo(folhatest::PastaExportacaoCompleta(), veS01_00_00);
  EXPECT_TRUE(janela.Mensagens.empty());
  ConferirRegistros();
  std::vector<std::string> esperado = kNaoEnviados1200;
  for (const std::string& caixa : kCaixas) {
    const bool ausente = std::find(kAusentesS10.begin(), kAusentesS10.end(), caixa) != kAusentesS10.end();
    EXPECT_EQ(janela.Marcado(caixa), !ausente) << caixa;
    if (ausente) esperado.push_back(EventoDaCaixa(caixa) + " não existe no leiaute S-1.0: não será gerado");
  }
  EXPECT_EQ(janela.Log, esperado);
  // The records of the unticked kinds (9 of the 22) are not counted for sending.
  EXPECT_EQ(janela.Paineis[5], "13 para envio");
  EXPECT_TRUE(janela.Habilitado("btnGerarEnviar"));
  EXPECT_TRUE(janela.Habilitado("btnGeradoCarregadorEnvio"));

  // A builder asked for such a kind anyway skips it with the same line.
  janela.Log.clear();
  janela.SetMarcado("cbS1030", true);
  folha.Construtores = {{"cbS1030", "GerarS1030", [](TFolha&) { FAIL() << "S-1030 construído no leiaute S-1.0"; }},
                        {"cbS1070", "GerarS1070", [](TFolha& f) { f.Janela().AdicionarLog("S-1070 gerado"); }}};
  folha.GerarEventosSelecionados();
  EXPECT_EQ(janela.Log, (std::vector<std::string>{"S-1030 não existe no leiaute S-1.0: não será gerado", "S-1070 gerado"}));
}

// One value that no reader can take stops the import at that file: the message names file, line,
// section, key and value and says the import stopped; nothing of the folder stays loaded.
TEST_F(PastaExportacaoCompleta, ValuesThatCannotBeSentStopTheImportNamingWhere) {
  const std::string fim = " — importação interrompida neste ponto; nenhum arquivo da pasta foi carregado";
  struct Caso {
    const char* arquivo;
    const char* secao;
    const char* chave;
    const char* valor;  // nullptr: the key's line is taken out, with the lines of the keys of outras
    std::string erro;   // after "<arquivo>, linha <line of the key>"; a line taken out: a part of the message
    std::vector<std::string> outras = {};
  } casos[] = {
      {"S2200.ini", "[infoCeletista]", "TpRegJor", "X1",
       ", seção [infoCeletista], chave TpRegJor, valor \"X1\": 'X1' is not a valid integer value"},
      // A code the table keeps as read that the builder would send as the list's first code.
      {"S2200.ini", "[dependente01]", "tpDep", "0",
       ", seção [dependente01], chave tpDep, valor \"0\": '0' está fora da tabela (aceitos: 1 a 11)"},
      // A dependant left with a flag at "S" (and its closing key at "N"): a fact of a dependant without
      // its kind, never the unused slot.
      {"S2200.ini", "[dependente01]", "tpDep", nullptr,
       ", seção [dependente01]: dependente sem a chave tpDep: não pode ser deixado de fora",
       {"nmDep", "DtNascto", "cpfDep", "depSF"}},
      // The second statement dropped for want of its closing key: its establishment is named, never
      // handed to the first statement.
      {"S1200.ini", "[dmDev02]", "codCateg", nullptr,
       "[ideEstabLot01002] é do demonstrativo [dmDev02], que não foi incluído"},
      // A statement whose section is left without keys: its establishment is named, never handed
      // to the statement before it.
      {"S1200.ini", "[dmDev02]", "ideDmDev", nullptr,
       "[ideEstabLot01002] é do demonstrativo [dmDev02], que não foi incluído (seção sem valores)", {"codCateg"}},
      {"S2299.ini", "[dmDev02]", "ideDmDev", nullptr,
       "[ideEstabLot0102] é do demonstrativo [dmDev02], que não foi incluído (grupo sem a chave ideDmDev)"},
      // A payroll detail left with its amount only: never left out with it.
      {"S1210.ini", "[detPgtoFl01001]", "perRef", nullptr,
       "o grupo [detPgtoFl01001] tem vrLiq=\"2500,00\" mas não tem perRef, ideDmDev nem indPagtoTt: o valor não seria "
       "enviado",
       {"ideDmDev", "indPagtoTt"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.arquivo) + " " + c.secao + " " + c.chave);
    folhatest::TPastaExportacao pasta = folhatest::PastaExportacaoCompleta();
    const int linha = pasta.LinhaDaChave(c.arquivo, c.secao, c.chave);
    if (c.valor) {
      pasta.TrocarValor(c.arquivo, c.secao, c.chave, c.valor);
    } else {
      // Blank lines keep every other line's number.
      pasta.Arquivo(c.arquivo).Linhas[static_cast<size_t>(linha - 1)] = "";
      for (const std::string& k : c.outras)
        pasta.Arquivo(c.arquivo).Linhas[static_cast<size_t>(pasta.LinhaDaChave(c.arquivo, c.secao, k) - 1)] = "";
    }
    ConfigurarComponente(ve02_05_00, tePessoaJuridica);
    const std::string destino = dir.File(std::string("exportacao-") + c.chave);
    pasta.Gravar(destino);
    janela.RespostasPasta.push_back(destino);
    const std::string erro = testing_support::MensagemDe<Exception>([&] { folha.btnCarregarArquivosClick(); });
    if (c.valor)
      EXPECT_EQ(erro, std::string(c.arquivo) + ", linha " + std::to_string(linha) + c.erro + fim);
    else
      EXPECT_NE(erro.find(c.erro), std::string::npos) << erro;
    for (const std::string& caixa : kCaixas) EXPECT_FALSE(janela.Marcado(caixa)) << caixa;
    EXPECT_FALSE(janela.Habilitado("btnGerarEnviar"));
    EXPECT_FALSE(janela.Habilitado("btnGeradoCarregadorEnvio"));
    EXPECT_TRUE(folha.VetorTS2200.empty());
    EXPECT_TRUE(folha.VetorTS1200.empty());
    EXPECT_TRUE(folha.VetorTS1005.empty());
    EXPECT_TRUE(folha.VetorTS1210.empty());
    EXPECT_EQ(folha.RegistroTS1000->nmRazao, "");
  }
}

// An empty file is one empty record: its box is ticked and counted, and its builder reports the empty
// record through its error path (message and error file) instead of building nothing without a word.
TEST_F(PastaExportacaoCompleta, EmptyFileGivesOneEmptyRecordThatItsBuilderReports) {
  Importar(Arquivo("vazia", "S2230.ini", ""));
  EXPECT_TRUE(janela.Marcado("cbS2230"));
  ASSERT_EQ(folha.VetorTS2230.size(), 1u);
  EXPECT_EQ(janela.Paineis[5], "1 para envio");
  EXPECT_TRUE(janela.Habilitado("btnGerarEnviar"));

  folha.GerarEventosSelecionados();
  EXPECT_EQ(janela.Componente().Eventos()->NaoPeriodicos()->S2230()->Count(), 0);
  ASSERT_EQ(janela.Mensagens.size(), 1u);
  EXPECT_EQ(janela.Mensagens[0].rfind("Erro Arquivo S2230.ini: ", 0), 0u) << janela.Mensagens[0];
  EXPECT_NE(janela.Mensagens[0].find("o arquivo S2230.ini não tem nenhum valor lido: o registro está vazio e nenhum "
                                     "evento foi gerado"),
            std::string::npos)
      << janela.Mensagens[0];
  EXPECT_EQ(TFolha::ListarArquivosPasta(dir.File("ArquivosEnviados")).size(), 1u);
}

// The table of kinds absent from a layout is the official schema set: a kind is absent exactly when
// the program's schema folder has no schema of it for that layout. A box of a kind the component does
// not write (S-2241, whose builder adds nothing) is left alone.
TEST(EventoExisteNoLeiaute, FollowsTheProgramsSchemaFolder) {
  const std::string pasta = std::string(ESOCIAL_BINARY_DIR) + "/Schemas/";
  std::vector<std::string> eventos = {"S-2221", "S-2245"};
  for (const TConstrutorFolha& linha : ConstrutoresPadrao()) eventos.push_back(EventoDaCaixa(linha.Caixa));
  for (const std::string& evento : eventos) {
    bool ok = false;
    const TTipoEvento tipo = StrToTipoEvento(ok, evento);
    if (!ok) {
      EXPECT_EQ(evento, "S-2241");
      for (TVersaoeSocial v : {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00}) EXPECT_TRUE(EventoExisteNoLeiaute(evento, v));
      continue;
    }
    const TeSocialSchema schema = TipoEventoToSchema(tipo);
    for (TVersaoeSocial v : {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00}) {
      const bool existe = schema != schErro &&
                          !platform::FindPathIgnoringCase(pasta + SchemaToStr(schema) + "-v" + VersaoeSocialToStr(v) + ".xsd").empty();
      EXPECT_EQ(EventoExisteNoLeiaute(evento, v), existe) << evento << " " << NomeLeiaute(v);
    }
  }
}

// A kind of the folder: its box and the values of the folder (or of the payroll's tables) that its
// event carries, by element path under the event's element; in both layouts unless marked.
struct ValorEsperado {
  const char* caminho;
  const char* texto;
  int leiautes = 3;  // 1: 2.05.00 only, 2: S-1.0 only, 3: both
};
struct TipoDaPasta {
  const char* caixa;
  std::vector<ValorEsperado> valores;
};

const std::vector<TipoDaPasta> kTipos = {
    {"cbS1000", {{"infoEmpregador/inclusao/infoCadastro/classTrib", "99"},
                 // The folder pads the yes/no letters ("n\t", "S "): the letters themselves.
                 {"infoEmpregador/inclusao/infoCadastro/indEntEd", "N", 1},
                 {"infoEmpregador/inclusao/infoCadastro/indEtt", "S", 1},
                 {"infoEmpregador/inclusao/infoCadastro/softwareHouse/cnpjSoftHouse", "11222333000181", 1},
                 {"infoEmpregador/inclusao/infoCadastro/contato/cpfCtt", "52998224725", 1}}},
    {"cbS1005", {{"infoEstab/inclusao/ideEstab/nrInsc", "12345678000190"},
                 {"infoEstab/inclusao/dadosEstab/aliqGilrat/aliqRat", "2"},
                 {"infoEstab/inclusao/dadosEstab/aliqGilrat/procAdmJudFap/nrProc", "98765432109876543"}}},
    {"cbS1010", {{"infoRubrica/inclusao/ideRubrica/codRubr", "1000"},
                 {"infoRubrica/inclusao/dadosRubrica/codIncCP", "11"},
                 {"infoRubrica/inclusao/dadosRubrica/dscRubr", "Salario mensal"}}},
    {"cbS1020", {{"infoLotacao/inclusao/ideLotacao/codLotacao", "LOT01"},
                 {"infoLotacao/inclusao/dadosLotacao/fpasLotacao/fpas", "507"}}},
    {"cbS1030", {{"infoCargo/inclusao/dadosCargo/nmCargo", "Padeiro"}, {"infoCargo/inclusao/dadosCargo/codCBO", "848305"}}},
    {"cbS1035", {{"infoCarreira/inclusao/ideCarreira/codCarreira", "CARR01"},
                 {"infoCarreira/inclusao/dadosCarreira/dtLeiCarr", "2020-01-01"}}},
    {"cbS1040", {{"infoFuncao/inclusao/dadosFuncao/dscFuncao", "Confeiteiro chefe"}}},
    {"cbS1050", {{"infoHorContratual/inclusao/dadosHorContratual/hrEntr", "0800"},
                 {"infoHorContratual/inclusao/dadosHorContratual/horarioIntervalo/durInterv", "60"}}},
    {"cbS1060", {{"infoAmbiente/inclusao/ideAmbiente/codAmb", "AMB01"},
                 {"infoAmbiente/inclusao/dadosAmbiente/nmAmb", "Area de fornos", 1},
                 {"infoAmbiente/inclusao/dadosAmbiente/dscAmb", "Area de fornos"}}},
    {"cbS1070", {{"infoProcesso/inclusao/ideProcesso/nrProc", "00012345620248260100"},
                 {"infoProcesso/inclusao/dadosProc/infoSusp/dtDecisao", "2024-01-10"}}},
    {"cbS1080", {{"infoOperPortuario/inclusao/ideOperPortuario/cnpjOpPortuario", "11222333000181"}}},
    {"cbS1200", {{"ideEvento/perApur", "2024-03"},
                 {"ideTrabalhador/cpfTrab", "52998224725"},
                 {"ideTrabalhador/infoMV/remunOutrEmpr/vlrRemunOE", "1000.00"},
                 {"dmDev/ideDmDev", "FOLHA032024|FERIAS032024"},
                 {"dmDev/infoPerApur/ideEstabLot/codLotacao", "LOT01|LOT02"},
                 {"dmDev/infoPerApur/ideEstabLot/remunPerApur/itensRemun/vrRubr", "3000.00|1500.00"}}},
    {"cbS1210", {{"ideBenef/cpfBenef", "52998224725"},
                 {"ideBenef/infoPgto/detPgtoFl/ideDmDev", "FOLHA032024", 1},
                 {"ideBenef/infoPgto/ideDmDev", "FOLHA032024", 2},
                 {"ideBenef/infoPgto/detPgtoFl/retPgtoTot/vrRubr", "3000.00", 1},
                 {"ideBenef/infoPgto/detPgtoFer/matricula", "M001", 1},
                 {"ideBenef/infoPgto/detPgtoFer/detRubrFer/penAlim/vlrPensao", "400.00", 1},
                 {"ideBenef/infoPgto/tpPgto", "7", 1},
                 {"ideBenef/infoPgto/tpPgto", "1", 2}}},
    {"cbS1299", {{"ideEvento/perApur", "2024-03"}, {"ideRespInf/cpfResp", "52998224725", 1}}},
    {"cbS2190", {{"infoRegPrelim/cpfTrab", "52998224725"}, {"infoRegPrelim/dtAdm", "2024-03-01"}}},
    {"cbS2200", {{"trabalhador/nmTrab", "Joao da Silva"},
                 // The folder pads the driving licence's category (" B\t"): the category itself.
                 {"trabalhador/documentos/CNH/categoriaCnh", "B", 1},
                 {"vinculo/matricula", "M001"},
                 {"vinculo/infoContrato/remuneracao/vrSalFx", "3000.00"},
                 {"vinculo/infoRegimeTrab/infoCeletista/tpAdmissao", "2", 1},
                 {"vinculo/infoRegimeTrab/infoCeletista/tpAdmissao", "7", 2},
                 // The successor the kind of admission calls for (S-1.0: "O (se tpAdmissao = [2, 3, 4, 7]
                 // ...)"), sent in both layouts.
                 {"vinculo/sucessaoVinc/cnpjEmpregAnt", "11222333000181", 1},
                 {"vinculo/sucessaoVinc/nrInsc", "11222333000181", 2},
                 {"vinculo/sucessaoVinc/dtTransf", "2024-03-01"},
                 {"vinculo/infoContrato/localTrabalho/localTrabGeral/nrInsc", "12345678000190"},
                 {"vinculo/infoContrato/codCateg", "101"},
                 {"vinculo/infoRegimeTrab/infoCeletista/tpRegJor", "1"}}},
    {"cbS2206", {{"altContratual/dscAlt", "Mudanca de jornada", 1}, {"altContratual/infoContrato/remuneracao/vrSalFx", "3200.00", 1},
                 {"altContratual/infoContrato/codCargo", "CARGO01", 1},
                 {"altContratual/infoContrato/horContratual/horario/codHorContrat", "H01", 1},
                 {"altContratual/vinculo/infoContrato/remuneracao/vrSalFx", "3200.00", 2},
                 {"altContratual/vinculo/infoContrato/horContratual/dscJorn", "Segunda a sexta, das 8 as 17", 2},
                 {"ideVinculo/matricula", "M001"}}},
    {"cbS2230", {{"ideVinculo/matricula", "M001"}, {"infoAfastamento/iniAfastamento/codMotAfast", "18"}}},
    {"cbS2250", {{"infoAvPrevio/detAvPrevio/dtPrevDeslig", "2024-05-01"}}},
    {"cbs2260", {{"infoConvInterm/codConv", "01"}}},
    {"cbS2299", {{"infoDeslig/dtDeslig", "2024-04-30"},
                 {"infoDeslig/pensAlim", "0"},
                 {"infoDeslig/verbasResc/dmDev/ideDmDev", "RESC042024|RESCCOMP042024"},
                 {"infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/codLotacao", "LOT01|LOT02"},
                 {"infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/detVerbas/vrRubr", "3000.00|500.00"}}},
};


// "Carregar Arquivo" on the whole folder, then "Gerar e Enviar"'s generation: the dispatcher for
// the ticked boxes, then the writing, signing and schema check of every event. Each kind the layout
// has gives one event, signed and accepted by the official schema, holding the folder's values; the
// kinds S-1.0 lacks are named in the Log and the run goes on.
class GerarPastaCompleta : public folhatest::FolhaComBanco, public ::testing::WithParamInterface<TVersaoeSocial> {
protected:
  // "Carregar Arquivo" on the folder, then "Gerar e Enviar"'s generation: the dispatcher for the
  // ticked boxes, then the writing and signing of every event built. The builders' messages stay in
  // janela.Mensagens; returns the error of the writing ("" when none).
  std::string CarregarEGerar(const folhatest::TPastaExportacao& Pasta, const std::string& Nome = "exportacao") {
    PrepararFechamento(GetParam());
    TROZodIvavuv& comp = janela.Componente();
    comp.OnGerarLog = [this](const std::string& l, bool&) { janela.AdicionarLog(l); };  // as the window's memoLog
    // The company folder holds more than the road reads: other tables, index files and a folder
    // named like a table.
    for (const char* outro : {"FPMOV001.DBF", "FPMOV001.CDX", "fpfuc001.bak", "FPOUTRO.FPT"})
      testing_support::WriteFile(raiz + "0001/" + outro, std::string(32, '\0'));
    platform::ForceDirectories(raiz + "0001/FPFUC009.DBF");
    const std::string pasta = dir.File(Nome);
    Pasta.Gravar(pasta);
    janela.RespostasPasta.push_back(pasta);
    folha.btnCarregarArquivosClick();
    folha.GerarEventosSelecionados();
    try {
      comp.Eventos()->GerarXMLs();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }

  // Each kind of the folder with its collection: Conferir for the kinds the layout has; the others
  // have no event, and their log lines are returned.
  std::vector<std::string> ParaCadaTipo(const std::function<void(const TipoDaPasta&, IColecaoEventos&)>& Conferir) {
    std::vector<std::string> ausentes;
    for (const TipoDaPasta& t : kTipos) {
      SCOPED_TRACE(t.caixa);
      const std::string evento = EventoDaCaixa(t.caixa);
      IColecaoEventos* c = ColecaoDoTipo(*janela.Componente().Eventos(), evento);
      if (!c) {
        ADD_FAILURE() << "nenhuma coleção de " << evento;
      } else if (!EventoExisteNoLeiaute(evento, GetParam())) {
        ausentes.push_back(evento + " não existe no leiaute S-1.0: não será gerado");
        EXPECT_EQ(c->Count(), 0);
      } else {
        Conferir(t, *c);
      }
    }
    return ausentes;
  }

  // The event of a kind the layout has, signed and accepted by the official schema, holding the
  // values of the kind that the layout carries.
  void ConferirEvento(IColecaoEventos& c, const TipoDaPasta& t) {
    const TVersaoeSocial versao = GetParam();
    ASSERT_EQ(c.Count(), 1);
    const std::string xml = c.Evento(0)->XML();
    ConferirAssinadoEValido(xml, versao, SchemaToStr(c.Schema()) + ".xsd");
    for (const ValorEsperado& v : t.valores) {
      if (v.leiautes & (versao == veS01_00_00 ? 2 : 1)) {
        EXPECT_EQ(Valor(xml, c.Tag(), v.caminho), v.texto) << v.caminho;
      }
    }
  }
};

TEST_P(GerarPastaCompleta, EveryKindGivesASignedValidEventHoldingTheFoldersValues) {
  const TVersaoeSocial versao = GetParam();
  const bool s10 = versao == veS01_00_00;
  // The payroll pads some values with blanks or a tab, which the writer drops: a yes/no letter, a
  // code, a reason, a workday regime, a category, a date, a name, each read as the plain value.
  folhatest::TPastaExportacao pasta = PastaParaGerar(versao);
  pasta.TrocarValor("S1000.ini", "[infoCadastro]", "IndEntEd", "n\t");
  pasta.TrocarValor("S1000.ini", "[infoCadastro]", "IndEtt", "S ");
  pasta.TrocarValor("S1010.ini", "[dadosRubrica]", "codIncCP", "11\t");
  pasta.TrocarValor("S2200.ini", "[infoContrato]", "CodCateg", "101\t");
  pasta.TrocarValor("S2200.ini", "[infoCeletista]", "TpRegJor", " 1\t");
  pasta.TrocarValor("S2230.ini", "[iniAfastamento]", "CodMotAfast", " 18\t");
  // A category of letters compared with its list, a date and a name, padded alike.
  pasta.TrocarValor("S2200.ini", "[CNH]", "categoriaCnh", " B\t");
  pasta.TrocarValor("S2299.ini", "[infoDeslig]", "dtDeslig", " 30-04-2024\t");
  pasta.TrocarValor("S2200.ini", "[trabalhador]", "NmTrab", "João da Silva\t ");
  // The statutory regime beside the CLT group, which the builders do not send: a plan given to the
  // contract change is named in the Log; the admission's plan of "0" states none and names nothing.
  pasta.TrocarValor("S2206.ini", "[infoEstatutario]", "tpPlanRP", "2");
  pasta.TrocarValor("S2200.ini", "[infoEstatutario]", "tpPlanRP", "0");
  // And writes the unused sections with blanks: the allocation's new validity, a rubric line after the
  // termination's last one, a second payroll detail of the payment (before the vacation payment, which
  // S-1.0 lacks), each a section not given.
  pasta.TrocarValor("S1020.ini", "[NovaValidade]", "IniValid", "  \t");
  pasta.TrocarValor("S1020.ini", "[NovaValidade]", "FimValid", "\t ");
  for (auto& [nome, secao, chaves, antes] :
       std::vector<std::tuple<std::string, std::string, std::vector<std::string>, std::string>>{
           {"S2299.ini", "[detVerbas0101003]", {"codRubr", "ideTabRubr", "qtdRubr", "fatorRubr", "vrUnit", "vrRubr"}, ""},
           {"S1210.ini", "[detPgtoFl01002]", {"perRef", "ideDmDev", "indPagtoTt", "vrLiq", "nrRecArq"}, "[detPgtoFer011]"}}) {
    std::vector<std::string>& linhas = pasta.Arquivo(nome).Linhas;
    std::vector<std::string> novas = {secao};
    for (const std::string& c : chaves) novas.push_back(c + "= \t ");
    linhas.insert(antes.empty() ? linhas.end() : std::find(linhas.begin(), linhas.end(), antes), novas.begin(),
                  novas.end());
  }
  // It writes every dependant and schedule slot, the unused ones empty or, for a dependant, with
  // its yes/no flags at "N": each a section that gives nothing, passed over with one Log line.
  {
    std::vector<std::string>& l = pasta.Arquivo("S2200.ini").Linhas;
    l.insert(std::find(l.begin(), l.end(), "[horario01]"),
             {"[dependente02]", "tpDep=", "nmDep=", "DtNascto=", "cpfDep=", "depIRRF=", "depSF=", "incTrab=",
              "[dependente03]", "tpDep=", "nmDep=", "DtNascto=", "cpfDep=", "depIRRF=N", "depSF=N", "incTrab=N"});
    l.insert(l.end(), {"[horario02]", "dia=", "codHorContrat="});
  }
  // And leaves some values with a no-break space alone, which the writer writes as nothing: not given,
  // each does what the emptied key does (no empty element).
  pasta.TrocarValor("S1040.ini", "[ideFuncao]", "FimValid", "\u00a0");
  pasta.TrocarValor("S1010.ini", "[ideRubrica]", "FimValid", "\u00a0");
  pasta.TrocarValor("S2200.ini", "[Nascimento]", "PaisNac", "\u00a0");
  pasta.TrocarValor("S1200.ini", "[remunPerApur010011]", "matricula", "\u00a0");
  EXPECT_EQ(CarregarEGerar(pasta), "");
  EXPECT_TRUE(janela.Mensagens.empty()) << Mensagens();

  std::map<std::string, std::string> xmls;
  std::vector<std::string> log = ParaCadaTipo([&](const TipoDaPasta& t, IColecaoEventos& c) {
    ConferirEvento(c, t);
    if (c.Count() > 0) xmls[t.caixa] = c.Evento(0)->XML();
  });
  // The values of a no-break space alone are sent as the emptied keys are: no end of validity, the
  // nationality's default, the first remuneration without its registration (the second keeps it).
  if (!s10) EXPECT_EQ(xmls["cbS1040"].find("fimValid"), std::string::npos);
  EXPECT_EQ(xmls["cbS1010"].find("fimValid"), std::string::npos);
  EXPECT_NE(xmls["cbS2200"].find("<paisNac>105</paisNac>"), std::string::npos);
  EXPECT_EQ(Valor(xmls["cbS1200"], "evtRemun", "dmDev/infoPerApur/ideEstabLot/remunPerApur/matricula"), "M001");
  // The leave's worker by the CPF and the registration number: no category beside the number (S-1.0:
  // "Informação obrigatória e exclusiva se não houver preenchimento de matricula").
  EXPECT_EQ(Valor(xmls["cbS2230"], "evtAfastTemp", "ideVinculo/cpfTrab"), "52998224725");
  EXPECT_EQ(Valor(xmls["cbS2230"], "evtAfastTemp", "ideVinculo/codCateg"), "");
  // The folder's one dependant, none of its unused slots.
  const std::string& admissao = xmls["cbS2200"];
  EXPECT_NE(admissao.find("<dependente>"), std::string::npos);
  EXPECT_EQ(admissao.find("<dependente>", admissao.find("<dependente>") + 1), std::string::npos);
  for (const auto& [elemento, valor] : {std::pair("tpDep", "03"), std::pair("nmDep", "Pedro da Silva"),
                                        std::pair("dtNascto", "2015-02-01"), std::pair("cpfDep", "11144477735"),
                                        std::pair("depIRRF", "S"), std::pair("depSF", "S"), std::pair("incTrab", "N")})
    EXPECT_EQ(Valor(admissao, "evtAdmissao", std::string("trabalhador/dependente/") + elemento), valor) << elemento;
  // The import names the S-1200 groups the event does not carry (the worker's CPF as sent here).
  std::vector<std::string> naoEnviados = kNaoEnviados1200;
  for (std::string& l : naoEnviados) l.replace(l.find("529.982.247-25"), 14, "52998224725");
  log.insert(log.begin(), naoEnviados.begin(), naoEnviados.end());
  // The rubric line of blanks is dropped as an empty one is, with its line (the payment detail of
  // blanks, as an empty one, silently); the Log shows its tab as \t.
  const std::vector<std::string>& rescisao = pasta.Arquivo("S2299.ini").Linhas;
  const size_t linhaVrRubr = static_cast<size_t>(std::find(rescisao.begin(), rescisao.end(), "vrRubr= \t ") - rescisao.begin());
  log.insert(log.begin() + static_cast<std::ptrdiff_t>(naoEnviados.size()),
             "S2299.ini, linha " + std::to_string(linhaVrRubr + 1) +
                 ": verba vazia não incluída em [detVerbas0101003]: vrRubr= \\t ");
  // The unused dependant and schedule slots, after the import's S-1200 lines.
  {
    const std::vector<std::string>& l = pasta.Arquivo("S2200.ini").Linhas;
    const auto linha = [&](const char* Secao, const char* Chave) {
      return std::to_string(std::find(std::find(l.begin(), l.end(), Secao), l.end(), Chave) - l.begin() + 1);
    };
    const auto linhaDaSecao = [&](const char* Secao) {
      return std::to_string(std::find(l.begin(), l.end(), Secao) - l.begin() + 1);
    };
    // A dependant slot is named by its section's line and the flags it gives; a schedule slot by its
    // closing key's line.
    log.insert(log.begin() + static_cast<std::ptrdiff_t>(naoEnviados.size()),
               {"S2200.ini, linha " + linhaDaSecao("[dependente02]") +
                    ": dependente sem valores não incluído em [dependente02]: depIRRF=, depSF=, incTrab=",
                "S2200.ini, linha " + linhaDaSecao("[dependente03]") +
                    ": dependente sem valores não incluído em [dependente03]: depIRRF=N, depSF=N, incTrab=N",
                "S2200.ini, linha " + linha("[horario02]", "codHorContrat=") +
                    ": horário sem valores não incluído em [horario02]: codHorContrat="});
  }
  // The alerts of data the layout cannot carry come after the import's lines, each a value the
  // folder gives: the environment's risk factor and the statement's convocations in 2.05.00, with
  // the description of the working day and the night work that 2.x has no element for; in S-1.0 the
  // software house, the admission's documents, the schedule days and the description of the kind of
  // journey of the admission and the contract change, the certificate, the termination's notice
  // fulfilment, the convocations, the dependants' deduction, the rubric of the payroll detail paid,
  // and each key of the person responsible for the closing (from the payroll tables), which S-1.0 has
  // no group for. In both, the admission's disability flags, every one N, and its quota: the group is
  // not sent.
  const std::string kSemDeficiencia =
      "S-2200: infoDeficiencia sem deficiência informada (defFisica, defVisual, defAuditiva, defMental, defIntelectual, "
      "reabReadap, infoCota) e não será enviado.";
  ASSERT_GE(janela.Log.size(), log.size());
  EXPECT_EQ(std::vector<std::string>(janela.Log.begin(), janela.Log.begin() + log.size()), log);
  const std::string kPlanoNaoEnviado =
      "S-2206: [infoEstatutario] tpPlanRP, valor \"2\": não será enviado; o leiaute admite um só regime de trabalho, "
      "e foi enviado o celetista, [infoCeletista], com o CNPJ do sindicato.";
  const std::vector<std::string> alertas =
      s10 ? std::vector<std::string>{kPlanoNaoEnviado, "S-1000: softwareHouse não cabe no leiaute S-1.0 e não será enviado.",
                                     // The establishment's adjusted rate and apprentices' hiring, and the
                                     // rubric's union-dues incidence, which S-1.0 has not.
                                     "S-1005: aliqRatAjust não cabe no leiaute S-1.0 e não será enviado.",
                                     "S-1005: contApr não cabe no leiaute S-1.0 e não será enviado.",
                                     "S-1010: codIncSIND não cabe no leiaute S-1.0 e não será enviado.",
                                     "S-2200: documentos não cabe no leiaute S-1.0 e não será enviado.",
                                     kSemDeficiencia,
                                     "S-2200: horario não cabe no leiaute S-1.0 e não será enviado.",
                                     "S-2200: dscTpJorn não cabe no leiaute S-1.0 e não será enviado.",
                                     "S-2206: codCargo não cabe no leiaute S-1.0 e não será enviado.",
                                     "S-2206: horario não cabe no leiaute S-1.0 e não será enviado.",
                                     "S-2206: dscTpJorn não cabe no leiaute S-1.0 e não será enviado.",
                                     "S-2230: infoAtestado não cabe no leiaute S-1.0 e não será enviado.",
                                     "S-2299: indCumprParc não cabe no leiaute S-1.0 e não será enviado.",
                                     "S-1200: infoTrabInterm não cabe no leiaute S-1.0 e não será enviado.",
                                     "S-1210: deps não cabe no leiaute S-1.0 e não será enviado.",
                                     "S-1210: retPgtoTot0100101 não cabe no leiaute S-1.0 e não será enviado.",
                                     "S-1299: [ideRespInf] nmResp não cabe no leiaute S-1.0 e não será enviado.",
                                     "S-1299: [ideRespInf] cpfResp não cabe no leiaute S-1.0 e não será enviado.",
                                     "S-1299: [ideRespInf] telefone não cabe no leiaute S-1.0 e não será enviado.",
                                     "S-1299: [ideRespInf] email não cabe no leiaute S-1.0 e não será enviado."}
          : std::vector<std::string>{"S-2200: [HorContratual] dscJornada não cabe no leiaute 2.05.00 e não será enviado.",
                                     kPlanoNaoEnviado,
                                     "S-1060: fatorRisco001 não cabe no leiaute 2.05.00 e não será enviado.",
                                     kSemDeficiencia,
                                     "S-2200: horNoturno não cabe no leiaute 2.05.00 e não será enviado.",
                                     // The folder's change describes a journey of kind 2.
                                     "S-2206: dscTpJorn só cabe ao tipo de jornada 9 (tpJornada 2) e não será "
                                     "enviado.",
                                     "S-2206: dscJorn não cabe no leiaute 2.05.00 e não será enviado.",
                                     "S-1200: infoTrabInterm não cabe no leiaute 2.05.00 e não será enviado."};
  std::vector<std::string> ditos;
  for (size_t i = log.size(); i < janela.Log.size(); ++i) {
    const size_t p = janela.Log[i].find(") - ");
    ditos.push_back(p == std::string::npos ? janela.Log[i] : janela.Log[i].substr(p + 4));
  }
  EXPECT_EQ(ditos, alertas);
}

// The folder with a second termination, reason 37 with its successor, written "37 " (the payroll's
// blank around a value is no part of it: the reason is 37 for every rule, the writer and the messages). S-1.0 takes the successor
// and requires it ("sucessaoVinc: O (se mtvDeslig = [11, 12, 13, 28, 29, 37, 43]); N (nos demais
// casos)"): the event carries it at its elements, and without it the record is refused naming the
// key. 2.05.00 has no succession for 37: the successor given is refused naming it and the reason,
// never dropped; the folder's other termination is built.
TEST_P(GerarPastaCompleta, ATerminationBySuccessionTakesItsSuccessorAsTheLayoutSays) {
  const TVersaoeSocial versao = GetParam();
  folhatest::TPastaExportacao pasta = PastaParaGerar(versao);
  folhatest::AcrescentarDesligamentoPorSucessao(pasta);
  EXPECT_EQ(CarregarEGerar(pasta, "sucessao"), "");
  ASSERT_EQ(folha.VetorTS2299.size(), 2u);
  EXPECT_EQ(folha.VetorTS2299[1]->cnpjEmpSucessora, "11222333000181");
  IColecaoEventos& lista = *ColecaoDoTipo(*janela.Componente().Eventos(), "S-2299");
  const std::string erro = "Erro Arquivo S2299.ini: GerarS2299, registro 2: campo [sucessaoVinc] cnpjEmpSucessora, ";
  if (versao == veS01_00_00) {
    EXPECT_TRUE(janela.Mensagens.empty()) << Mensagens();
    ASSERT_EQ(lista.Count(), 2);
    const std::string xml = lista.Evento(1)->XML();
    ConferirAssinadoEValido(xml, versao, "evtDeslig.xsd");
    EXPECT_EQ(Valor(xml, "evtDeslig", "ideVinculo/matricula"), "M002");
    EXPECT_EQ(Valor(xml, "evtDeslig", "infoDeslig/mtvDeslig"), "37");
    EXPECT_EQ(Valor(xml, "evtDeslig", "infoDeslig/sucessaoVinc/tpInsc"), "1");
    EXPECT_EQ(Valor(xml, "evtDeslig", "infoDeslig/sucessaoVinc/nrInsc"), "11222333000181");
    EXPECT_EQ(Valor(xml, "evtDeslig", "infoDeslig/verbasResc/dmDev/ideDmDev"), "");
    // The folder's first termination keeps its payments.
    EXPECT_EQ(Valor(lista.Evento(0)->XML(), "evtDeslig", "infoDeslig/verbasResc/dmDev/ideDmDev"),
              "RESC042024|RESCCOMP042024");

    folhatest::TPastaExportacao semSucessora = PastaParaGerar(versao);
    folhatest::AcrescentarDesligamentoPorSucessao(semSucessora, "");
    janela.Mensagens.clear();
    for (const std::string& caixa : kCaixas) janela.SetMarcado(caixa, false);
    EXPECT_EQ(CarregarEGerar(semSucessora, "semsucessora"), "");
    EXPECT_EQ(Mensagens(), erro + "valor \"\": valor não informado; o leiaute o exige com [infoDeslig] mtvDeslig \"37\" (a empresa "
                                "sucessora)\n");
    EXPECT_EQ(ColecaoDoTipo(*janela.Componente().Eventos(), "S-2299")->Count(), 1);
  } else {
    EXPECT_EQ(Mensagens(), erro + "valor \"11222333000181\": a empresa sucessora só vai com os motivos de sucessão, "
                                  "e [infoDeslig] mtvDeslig é \"37\"\n");
    ASSERT_EQ(lista.Count(), 1);
    EXPECT_EQ(Valor(lista.Evento(0)->XML(), "evtDeslig", "ideVinculo/matricula"), "M001");
  }
}

// Each code of the folder outside its list, on its own: the file of the folder for sending with
// that one value as the payroll wrote it, imported alone and built. The value is either sent at its
// element as the file gives it, or refused by the import or its builder with a message naming the
// file's value; never sent as another code.
struct CodigoDaPasta {
  const char* arquivo;
  const char* secao;
  const char* chave;
  int leiautes;          // as in ValorEsperado
  const char* caminho;   // the element that carries the value (nullptr: refused)
  const char* enviado;
  std::string mensagem;  // the builder's message after "Erro Arquivo <file>: Gerar<code>, registro 1: "
};
#define FORA(CAMPO, VALOR, ACEITOS) \
  "campo " CAMPO ", valor \"" VALOR "\": código fora da tabela (aceitos: " ACEITOS ")"
const std::vector<CodigoDaPasta> kCodigosDaPasta = {
    {"S1005.ini", "[procAdmJudRat]", "tpProc", 3, nullptr, nullptr, FORA("[procAdmJudRat] tpProc", "5", "1 a 4")},
    {"S1200.ini", "[ideEvento]", "indRetif", 3, nullptr, nullptr, FORA("indRetif", "3", "1 a 2")},
    {"S1200.ini", "[ideEvento]", "indApuracao", 3, nullptr, nullptr, FORA("indApuracao", "7", "1 a 2")},
    {"S1200.ini", "[infoMV]", "indMV", 3, nullptr, nullptr, FORA("indMV", "5", "1 a 3")},
    {"S1200.ini", "[remunOutrEmpr01]", "tpInsc", 3, nullptr, nullptr, FORA("remunOutrEmpr tpInsc", "7", "1 a 4")},
    {"S1200.ini", "[infoComplem]", "natAtividade", 3, nullptr, nullptr, FORA("natAtividade", "9", "1 a 3")},
    {"S1200.ini", "[remunPerApur010011]", "indSimples", 3, nullptr, nullptr, FORA("indSimples", "9", "1 a 4")},
    {"S1200.ini", "[infoAgNocivo010011]", "grauExp", 3, nullptr, nullptr, FORA("grauExp", "9", "1 a 4")},
    {"S1210.ini", "[ideEvento]", "indRetif", 3, nullptr, nullptr, FORA("indRetif", "3", "1 a 2")},
    {"S1210.ini", "[infoPgto01]", "IndResBr", 3, nullptr, nullptr,
     "campo IndResBr, valor \"X\": esperado S ou N"},
    {"S1210.ini", "[infoPgto01]", "TpPgto", 1, "ideBenef/infoPgto/tpPgto", "7", ""},
    {"S1210.ini", "[infoPgto01]", "TpPgto", 2, nullptr, nullptr,
     "pagamento 1 (infoPgto) de férias (tpPgto 7): o leiaute S-1.0 não tem pagamento de férias; as férias são "
     "pagas como remuneração (tpPgto 1) do demonstrativo do S-1200"},
    {"S1299.ini", "[ideEvento]", "indApuracao", 3, nullptr, nullptr, FORA("indApuracao", "3", "1 a 2")},
    {"S2200.ini", "[ideEvento]", "indRetif", 3, nullptr, nullptr, FORA("[ideEvento] indRetif", "3", "1 a 2")},
    {"S2200.ini", "[FGTS]", "OpcFGTS", 3, nullptr, nullptr, FORA("[FGTS] OpcFGTS", "3", "1 a 2")},
    {"S2200.ini", "[vinculo]", "cadIni", 3, nullptr, nullptr, "campo [vinculo] cadIni, valor \"X\": esperado S ou N"},
    {"S2200.ini", "[infoCeletista]", "TpAdmissao", 1, nullptr, nullptr,
     "campo [infoCeletista] TpAdmissao, valor \"7\": o tipo de admissão 7 do arquivo não existe no leiaute 2.05.00 "
     "(só no S-1.0)"},
    {"S2200.ini", "[infoCeletista]", "TpAdmissao", 2, "vinculo/infoRegimeTrab/infoCeletista/tpAdmissao", "7", ""},
    {"S2200.ini", "[duracao]", "TpContr", 3, nullptr, nullptr, FORA("[duracao] TpContr", "8", "1 a 3")},
    {"S2206.ini", "[ideEvento]", "indRetif", 3, nullptr, nullptr, FORA("indRetif", "3", "1 a 2")},
    {"S2206.ini", "[horContratual]", "tpJornada", 3, nullptr, nullptr, FORA("[horContratual] tpJornada", "8", "1 a 7, 9")},
    {"S2206.ini", "[horContratual]", "tmpParc", 3, nullptr, nullptr, FORA("tmpParc", "7", "0 a 4")},
    // 2.x only: S-1.0 has no schedule list.
    {"S2206.ini", "[horario01]", "dia", 1, nullptr, nullptr, FORA("[horario01] dia", "12", "1 a 8")},
    {"S2230.ini", "[ideEvento]", "indRetif", 3, nullptr, nullptr, FORA("indRetif", "3", "1 a 2")},
    {"S2230.ini", "[iniAfastamento]", "InfoMesmoMtv", 3, nullptr, nullptr,
     "campo InfoMesmoMtv, valor \"T\": esperado S ou N"},
    {"S2230.ini", "[iniAfastamento]", "TpAcidTransito", 3, nullptr, nullptr, FORA("TpAcidTransito", "7", "1 a 4")},
    {"S2230.ini", "[emitente]", "ideOC", 3, nullptr, nullptr, FORA("[emitente] ideOC", "5", "1 a 4, 9")},
    {"S2250.ini", "[ideEvento]", "indRetif", 1, nullptr, nullptr, FORA("indRetif", "3", "1 a 2")},
    {"S2250.ini", "[detAvPrevio]", "tpAvPrevio", 1, nullptr, nullptr, FORA("tpAvPrevio", "7", "1 a 6")},
    {"S2299.ini", "[ideEvento]", "indRetif", 3, nullptr, nullptr, FORA("indRetif", "3", "1 a 2")},
    {"S2299.ini", "[infoDeslig]", "indPagtoAPI", 3, nullptr, nullptr,
     "campo indPagtoAPI, valor \"X\": esperado S ou N"},
    {"S2299.ini", "[infoDeslig]", "pensAlim", 3, nullptr, nullptr,
     "campo pensAlim, valor \"5\": o indicativo 5 do arquivo não existe no eSocial (aceitos: 1 a 4)"},
    {"S2299.ini", "[infoAgNocivo0101]", "grauExp", 3, nullptr, nullptr, FORA("grauExp", "9", "1 a 4")},
};
#undef FORA

TEST_P(GerarPastaCompleta, EachCodeOfTheFolderOutsideItsListIsSentAsGivenOrRefusedNamingIt) {
  const TVersaoeSocial versao = GetParam();
  folhatest::TPastaExportacao completa = folhatest::PastaExportacaoCompleta();
  int n = 0;
  for (const CodigoDaPasta& c : kCodigosDaPasta) {
    if (!(c.leiautes & (versao == veS01_00_00 ? 2 : 1))) continue;
    SCOPED_TRACE(std::string(c.arquivo) + " " + c.secao + " " + c.chave);
    folhatest::TPastaExportacao todas = PastaParaGerar(versao);
    folhatest::TPastaExportacao pasta;
    pasta.Arquivos = {todas.Arquivo(c.arquivo)};
    // The value as the folder gives it.
    const std::string linha = completa.Arquivo(c.arquivo).Linhas[static_cast<size_t>(
        completa.LinhaDaChave(c.arquivo, c.secao, c.chave) - 1)];
    pasta.TrocarValor(c.arquivo, c.secao, c.chave, linha.substr(linha.find('=') + 1));
    for (const std::string& caixa : kCaixas) janela.SetMarcado(caixa, false);
    janela.Mensagens.clear();
    EXPECT_EQ(CarregarEGerar(pasta, "codigo" + std::to_string(++n)), "");
    const std::string tipo = std::string(c.arquivo).substr(0, 5);
    IColecaoEventos* lista = ColecaoDoTipo(*janela.Componente().Eventos(), "S-" + tipo.substr(1));
    ASSERT_NE(lista, nullptr);
    const std::string recusa = "Gerar" + tipo + ", registro 1: " + c.mensagem;
    ConferirEnviadoOuRecusado(*lista, c.arquivo, c.caminho ? nullptr : recusa.c_str(), versao, c.caminho,
                              c.enviado ? c.enviado : "");
  }
}

// A fact the file leaves out or gives outside its list, on its own: the file of the folder for sending
// with those values, imported alone and built. Never assumed (no 1000, no first code, no CNPJ), never
// dropped: refused naming the key (the message after "Erro Arquivo <file>: "), or written as given
// (Caminho's text; "" for no element).
struct FatoDaPasta {
  const char* arquivo;
  std::vector<std::array<const char*, 3>> trocas;  // section, key, value
  int leiautes;
  const char* caminho;  // nullptr: refused
  const char* texto;    // the message, or the element's text
};
// A dismissed worker whose file gives neither the contract's term nor the salary.
const std::vector<std::array<const char*, 3>> kDemitidoSemDuracaoNemSalario = {
    {"[duracao]", "TpContr", ""},
    {"[remuneracao]", "UndSalFixo", ""},
    {"[remuneracao]", "VrSalFx", ""},
    {"[desligamento]", "DtDeslig", "20/06/2024"}};
const std::vector<FatoDaPasta> kFatosDaPasta = {
    {"S1010.ini", {{"[dadosRubrica]", "natRubr", ""}}, 3, nullptr,
     "GerarS1010, registro 1: campo [dadosRubrica] natRubr, valor \"\": natureza da rubrica não informada"},
    {"S1010.ini", {{"[dadosRubrica]", "codIncFGTS", ""}}, 3, nullptr,
     "GerarS1010, registro 1: campo [dadosRubrica] codIncFGTS, valor \"\": código de incidência não informado"},
    {"S1010.ini", {{"[ideRubrica]", "CodRubr", ""}}, 1, nullptr,
     "GerarS1010, registro 1: campo codRubr: valor não informado no arquivo; o leiaute 2.05.00 exige o elemento e o "
     "evento não foi gerado"},
    // Elements a layout requires, their keys left empty: the required-key error, in that layout.
#define FALTA(CODIGO, CAMPO, LEIAUTE)                                                                 \
  "Gerar" CODIGO ", registro 1: campo " CAMPO ": valor não informado no arquivo; o leiaute " LEIAUTE \
  " exige o elemento e o evento não foi gerado"
    {"S1000.ini", {{"[infoCadastro]", "IndEtt", ""}}, 1, nullptr, FALTA("S1000", "indEtt", "2.05.00")},
    {"S1000.ini", {{"[contato]", "NmCtt", ""}}, 1, nullptr, FALTA("S1000", "[contato] NmCtt", "2.05.00")},
    {"S1005.ini", {{"[InfoTrab]", "regPt", ""}}, 1, nullptr, FALTA("S1005", "regPt", "2.05.00")},
    {"S1005.ini", {{"[infoApr]", "contApr", ""}}, 1, nullptr, FALTA("S1005", "contApr", "2.05.00")},
    {"S1005.ini", {{"[procAdmJudRat]", "codSusp", ""}}, 1, nullptr, FALTA("S1005", "codSusp", "2.05.00")},
    {"S1005.ini", {{"[procAdmJudRat]", "codSusp", ""}}, 2, nullptr, FALTA("S1005", "codSusp", "S-1.0")},
    {"S1010.ini", {{"[ideRubrica]", "ideTabRubr", ""}}, 1, nullptr, FALTA("S1010", "ideTabRubr", "2.05.00")},
    {"S1010.ini", {{"[ideRubrica]", "ideTabRubr", ""}}, 2, nullptr, FALTA("S1010", "ideTabRubr", "S-1.0")},
    // The suspension codes of the contribution and income-tax processes: required by every layout,
    // written as given.
    {"S1010.ini",
     {{"[ideProcessoCP01]", "tpProc", "1"},
      {"[ideProcessoCP01]", "nrProc", "12345678901234567890"},
      {"[ideProcessoCP01]", "ExtDecisao", "1"}},
     3, nullptr, "GerarS1010, registro 1: campo [ideProcessoCP01] codSusp, valor \"\": valor não informado"},
    {"S1010.ini", {{"[IdeProcessoIRRF01]", "nrProc", "22345678901234567890"}}, 3, nullptr,
     "GerarS1010, registro 1: campo [IdeProcessoIRRF01] codSusp, valor \"\": valor não informado"},
    {"S1010.ini",
     {{"[ideProcessoCP01]", "tpProc", "1"},
      {"[ideProcessoCP01]", "nrProc", "12345678901234567890"},
      {"[ideProcessoCP01]", "ExtDecisao", "1"},
      {"[ideProcessoCP01]", "codSusp", "301"}},
     3, "infoRubrica/inclusao/dadosRubrica/ideProcessoCP/codSusp", "301"},
    {"S1010.ini", {{"[IdeProcessoIRRF01]", "nrProc", "22345678901234567890"}, {"[IdeProcessoIRRF01]", "codSusp", "302"}},
     3, "infoRubrica/inclusao/dadosRubrica/ideProcessoIRRF/codSusp", "302"},
    {"S1070.ini", {{"[ideProcesso]", "tpProc", ""}}, 1, nullptr, FALTA("S1070", "tpProc", "2.05.00")},
    {"S1070.ini", {{"[ideProcesso]", "tpProc", ""}}, 2, nullptr, FALTA("S1070", "tpProc", "S-1.0")},
    // Named as the file writes the key: the court's keys carry their group's name, and the flat
    // "S1035.ini" names each key after the property it fills.
    {"S1070.ini", {{"[dadosProcJud]", "DadosProcJudcodMunic", ""}}, 1, nullptr,
     FALTA("S1070", "[dadosProcJud] DadosProcJudcodMunic", "2.05.00")},
    {"S1070.ini", {{"[dadosProcJud]", "DadosProcJudcodMunic", ""}}, 2, nullptr,
     FALTA("S1070", "[dadosProcJud] DadosProcJudcodMunic", "S-1.0")},
    {"S1070.ini", {{"[dadosProcJud]", "DadosProcJudIdVara", ""}}, 1, nullptr,
     FALTA("S1070", "[dadosProcJud] DadosProcJudIdVara", "2.05.00")},
    {"S1035.ini", {{"", "dadosCarreiradscCarreira", ""}}, 1, nullptr, FALTA("S1035", "dadosCarreiradscCarreira", "2.05.00")},
    {"S1035.ini", {{"", "ideCarreiracodCarreira", ""}, {"", "ideCarreiraIniValid", ""}}, 1, nullptr,
     "GerarS1035, registro 1: campos ideCarreiracodCarreira, ideCarreiraIniValid: valor não informado no arquivo; o "
     "leiaute 2.05.00 exige o elemento e o evento não foi gerado"},
    // The payroll writes the working day's description as "dscJornada".
    {"S2200.ini", {{"[HorContratual]", "dscJornada", ""}}, 2, nullptr,
     "GerarS2200, registro 1: campo [HorContratual] dscJornada, valor \"\": a descrição da jornada é obrigatória no "
     "leiaute S-1.0"},
    {"S1210.ini", {{"[detPgtoFer011]", "codCateg", ""}}, 1, nullptr, FALTA("S1210", "codCateg", "2.05.00")},
    {"S1210.ini", {{"[detPgtoFl01001]", "perRef", ""}}, 2, nullptr, FALTA("S1210", "perRef", "S-1.0")},
#undef FALTA
    {"S1020.ini", {{"[dadosLotacao]", "tpLotacao", ""}}, 3, nullptr,
     "GerarS1020, registro 1: campo [dadosLotacao] tpLotacao, valor \"\": tipo de lotação não informado"},
    {"S1020.ini", {{"[dadosLotacao]", "tpLotacao", "88"}}, 3, nullptr,
     "GerarS1020, registro 1: campo [dadosLotacao] tpLotacao, valor \"88\": tipo de lotação fora da tabela (01 a 10, "
     "21, 24, 90, 91 e 92)"},
    {"S1200.ini", {{"[sucessaoVinc]", "cnpjEmpregAnt", ""}}, 3, nullptr,
     "GerarS1200, registro 1: campo cnpjEmpregAnt, valor \"\": inscrição do empregador anterior (sucessaoVinc) não "
     "informada"},
    // A later statement states its own category: never the one of the statement before it.
    {"S1200.ini", {{"[dmDev02]", "codCateg", ""}}, 3, nullptr,
     "GerarS1200, registro 1: campo dmDev codCateg, valor \"\": categoria do demonstrativo não informada "
     "(demonstrativo 2, dmDev)"},
    {"S1020.ini", {{"[dadosLotacao]", "tpLotacao", "03"}, {"[dadosLotacao]", "TpInsc", ""}}, 3, nullptr,
     "GerarS1020, registro 1: campo [dadosLotacao] TpInsc, valor \"\": tipo de inscrição não informado; o tipo de "
     "lotação 03 exige a inscrição"},
    {"S1000.ini", {{"[infoCadastro]", "IndCoop", ""}}, 2, nullptr,
     "GerarS1000, registro 1: campo IndCoop, valor \"\": indicativo de cooperativa não informado; o leiaute S-1.0 o "
     "exige de pessoa jurídica"},
    {"S1000.ini", {{"[infoCadastro]", "ClassTrib", ""}}, 3, nullptr,
     "GerarS1000, registro 1: campo ClassTrib, valor \"\": classificação tributária não informada"},
    {"S1200.ini", {{"[remunOutrEmpr01]", "tpInsc", ""}}, 3, nullptr,
     "GerarS1200, registro 1: campo remunOutrEmpr tpInsc, valor \"\": tipo de inscrição do outro empregador não "
     "informado"},
    {"S1200.ini", {{"[infoMV]", "indMV", ""}}, 3, nullptr,
     "GerarS1200, registro 1: campo indMV, valor \"\": indicativo de desconto da contribuição não informado ([infoMV])"},
    {"S1299.ini", {{"[ideEvento]", "indApuracao", "2"}}, 3, nullptr,
     "GerarS1299: o arquivo S1299.ini fecha o período anual (indApuracao 2) e o período digitado em "
     "mskFechaPeriodico (\"0324\") é um mês: informe o ano (13AA) ou corrija indApuracao; nenhum fechamento foi gerado"},
    {"S2190.ini", {{"[infoRegPrelim]", "cpfTrab", ""}}, 3, nullptr,
     "GerarS2190, registro 1: campo [infoRegPrelim] cpfTrab, valor \"\": CPF do trabalhador não informado; a admissão "
     "não foi gerada"},
    {"S2200.ini", {{"[trabalhador]", "EstCiv", "6"}}, 3, nullptr,
     "GerarS2200, registro 1: campo [trabalhador] EstCiv, valor \"6\": código fora da tabela (aceitos: 1 a 5; vazio "
     "ou 0 para não informar)"},
    {"S2200.ini", {{"[trabalhador]", "EstCiv", "0"}}, 3, "trabalhador/estCiv", ""},
    {"S2200.ini", {{"[infoCeletista]", "dtBase", "13"}}, 3, nullptr,
     "GerarS2200, registro 1: campo [infoCeletista] dtBase, valor \"13\": código fora da tabela (aceitos: 1 a 12; "
     "vazio ou 0 para não informar)"},
    {"S2200.ini", {{"[infoCeletista]", "dtBase", "0"}}, 3, "vinculo/infoRegimeTrab/infoCeletista/dtBase", ""},
    {"S2200.ini", {{"[infoCeletista]", "IndAdmissao", ""}}, 3, nullptr,
     "GerarS2200, registro 1: campo [infoCeletista] IndAdmissao, valor \"\": valor não informado"},
    {"S2206.ini", {{"[infoCeletista]", "dtBase", "0"}}, 3, "altContratual/vinculo/infoRegimeTrab/infoCeletista/dtBase", ""},
    {"S2206.ini", {{"[duracao]", "tpContr", ""}}, 3, nullptr,
     "GerarS2206, registro 1: campo tpContr, valor \"\": tipo de contrato não informado"},
    {"S2206.ini", {{"[remuneracao]", "vrSalFx", ""}}, 3, nullptr,
     "GerarS2206, registro 1: campo vrSalFx, valor \"\": salário base não informado"},
    // A remuneration whose registration and indicator (both optional) are left empty still holds its
    // items; the other one keeps its registration.
    {"S1200.ini", {{"[remunPerApur010011]", "matricula", ""}, {"[remunPerApur010011]", "indSimples", ""}}, 3,
     "dmDev/infoPerApur/ideEstabLot/remunPerApur/itensRemun/vrRubr", "3000.00|1500.00"},
    {"S1200.ini", {{"[remunPerApur010011]", "matricula", ""}, {"[remunPerApur010011]", "indSimples", ""}}, 3,
     "dmDev/infoPerApur/ideEstabLot/remunPerApur/matricula", "M001"},
    // The contract's term: required of a worker under the labour laws not dismissed (both layouts);
    // S-1.0 lets the term and the remuneration of a dismissed worker go when the file gives none.
    {"S2200.ini", {{"[duracao]", "TpContr", ""}}, 1, nullptr,
     "GerarS2200, registro 1: campo [duracao] TpContr, valor \"\": tipo de contrato não informado"},
    {"S2200.ini", {{"[duracao]", "TpContr", ""}}, 2, nullptr,
     "GerarS2200, registro 1: campo [duracao] TpContr, valor \"\": tipo de contrato não informado; o leiaute o exige "
     "com [vinculo] TpRegTrab \"1\" sem [desligamento] DtDeslig"},
    {"S2200.ini", kDemitidoSemDuracaoNemSalario, 2, "vinculo/infoContrato/duracao/tpContr", ""},
    {"S2200.ini", kDemitidoSemDuracaoNemSalario, 2, "vinculo/infoContrato/remuneracao/vrSalFx", ""},
    // A FAP given without its process is sent; S-1.0 sends a rate only with the process that grants
    // it ("deverá haver informações de processo em procAdmJudRat"), and requires the FAP of a legal
    // entity's construction site.
    {"S1005.ini", {{"[procAdmJudFap]", "tpProc", ""}, {"[procAdmJudFap]", "nrProc", ""}, {"[procAdmJudFap]", "codSusp", ""}},
     3, "infoEstab/inclusao/dadosEstab/aliqGilrat/fap", "1.0000"},
    {"S1005.ini", {{"[procAdmJudRat]", "tpProc", ""}, {"[procAdmJudRat]", "nrProc", ""}, {"[procAdmJudRat]", "codSusp", ""}},
     2, nullptr,
     "GerarS1005, registro 1: campo [procAdmJudRat] nrProc, valor \"\": processo da alíquota RAT não informado: no "
     "leiaute S-1.0 a alíquota [AliqGilrat] AliqRat 2 só vai com o processo que a concede (deverá haver informações "
     "de processo em procAdmJudRat)"},
    {"S1005.ini", {{"[ideEstab]", "TpInsc", "4"}, {"[ideEstab]", "nrInsc", "123456789012"}, {"[AliqGilrat]", "Fap", ""}},
     2, nullptr,
     "GerarS1005, registro 1: campo [AliqGilrat] Fap, valor \"\": FAP não informado (exigido no leiaute S-1.0 para a "
     "obra de construção civil, [ideEstab] TpInsc 4, de pessoa jurídica)"},
    {"S1005.ini", {{"[ideEstab]", "TpInsc", "4"}, {"[ideEstab]", "nrInsc", "123456789012"}}, 2,
     "infoEstab/inclusao/dadosEstab/aliqGilrat/fap", "1.0000"},
    {"S1200.ini", {{"[itensRemun010011001]", "vrRubr", ""}}, 3, nullptr,
     "GerarS1200, registro 1: campo vrRubr, valor \"\": valor da rubrica não informado"},
    {"S1000.ini", {{"[infoCadastro]", "IndDesFolha", ""}}, 3, nullptr,
     "GerarS1000, registro 1: campo IndDesFolha, valor \"\": indicativo de desoneração da folha não informado"},
    {"S1050.ini", {{"[dadosHorContratual]", "durJornada", ""}}, 1, nullptr,
     "GerarS1050, registro 1: campo [dadosHorContratual] durJornada, valor \"\": duração da jornada não informada"},
};

TEST_P(GerarPastaCompleta, EachFactLeftOutOrOutOfItsListIsRefusedNamingItsKeyOrWrittenAsGiven) {
  const TVersaoeSocial versao = GetParam();
  int n = 0;
  for (const FatoDaPasta& f : kFatosDaPasta) {
    if (!(f.leiautes & (versao == veS01_00_00 ? 2 : 1))) continue;
    SCOPED_TRACE(std::string(f.arquivo) + " " + f.trocas[0][0] + " " + f.trocas[0][1] + "=" + f.trocas[0][2]);
    folhatest::TPastaExportacao todas = PastaParaGerar(versao);
    folhatest::TPastaExportacao pasta;
    pasta.Arquivos = {todas.Arquivo(f.arquivo)};
    for (const auto& [secao, chave, valor] : f.trocas) pasta.TrocarValor(f.arquivo, secao, chave, valor);
    for (const std::string& caixa : kCaixas) janela.SetMarcado(caixa, false);
    janela.Mensagens.clear();
    EXPECT_EQ(CarregarEGerar(pasta, "fato" + std::to_string(++n)), "");
    IColecaoEventos* lista = ColecaoDoTipo(*janela.Componente().Eventos(), "S-" + std::string(f.arquivo).substr(1, 4));
    ASSERT_NE(lista, nullptr);
    ConferirEnviadoOuRecusado(*lista, f.arquivo, f.caminho ? nullptr : f.texto, versao, f.caminho,
                              f.caminho ? f.texto : "");
  }
}

// ---- The folder's leave: a maternity leave (reason 18) with its certificate -----------------------

// The folder's leave as the payroll writes it, with its certificate (CID O80, 180 days) and the
// certificate's issuer in every layout, imported alone. S-1.0 sends the leave, its values at their
// elements, and names the certificate in the Log (it has no certificates); 2.x writes certificates
// for accidents, illnesses and the extended maternity leave only, and refuses this one naming the
// certificate's key and the reason. The accident's details given with the same reason are refused
// in both layouts, naming their key.
TEST_P(GerarPastaCompleta, AMaternityLeaveWithItsCertificateIsSentAndLoggedOrRefusedByName) {
  const TVersaoeSocial versao = GetParam();
  const bool s10 = versao == veS01_00_00;
  using TTrocas = std::vector<std::array<const char*, 3>>;
  const TTrocas atestado = {{"[infoAtestado]", "CodCid", "O80"}, {"[infoAtestado]", "qtDiasAfast", "180"},
                            {"[emitente]", "nmEmit", "Dra. Lúcia"}, {"[emitente]", "ideOC", "1"},
                            {"[emitente]", "nrOc", "12345"},        {"[emitente]", "ufOc", "SP"}};
  int n = 0;
  auto gerar = [&](const TTrocas& trocas) -> IColecaoEventos& {
    folhatest::TPastaExportacao pasta;
    pasta.Arquivos = {PastaParaGerar(versao).Arquivo("S2230.ini")};
    for (const auto& t : trocas) pasta.TrocarValor("S2230.ini", t[0], t[1], t[2]);
    for (const std::string& caixa : kCaixas) janela.SetMarcado(caixa, false);
    janela.Mensagens.clear();
    janela.Log.clear();
    EXPECT_EQ(CarregarEGerar(pasta, "afastamento" + std::to_string(++n)), "");
    return *ColecaoDoTipo(*janela.Componente().Eventos(), "S-2230");
  };
  const std::string recusa = "GerarS2230, registro 1: campo ";
  IColecaoEventos& lista = gerar(atestado);
  if (s10) {
    ConferirEnviadoOuRecusado(lista, "S2230.ini", nullptr, versao, "infoAfastamento/iniAfastamento/codMotAfast", "18");
    ASSERT_EQ(lista.Count(), 1);
    const std::string xml = lista.Evento(0)->XML();
    EXPECT_EQ(Valor(xml, lista.Tag(), "infoAfastamento/iniAfastamento/dtIniAfast"), "2024-04-01");
    EXPECT_EQ(Valor(xml, lista.Tag(), "infoAfastamento/iniAfastamento/observacao"), "Licenca");
    EXPECT_EQ(xml.find("infoAtestado"), std::string::npos);
    EXPECT_EQ(xml.find("infoMesmoMtv"), std::string::npos);
    std::vector<std::string> ditos;
    for (const std::string& l : janela.Log)
      if (l.find("S-2230: ") != std::string::npos) ditos.push_back(l.substr(l.find("S-2230: ")));
    EXPECT_EQ(ditos, std::vector<std::string>{"S-2230: infoAtestado não cabe no leiaute S-1.0 e não será enviado."});
  } else {
    ConferirEnviadoOuRecusado(lista, "S2230.ini",
                              (recusa + "[infoAtestado] CodCid, valor \"O80\": não cabe com o motivo do afastamento "
                                        "(CodMotAfast 18) no leiaute 2.05.00")
                                  .c_str(),
                              versao, nullptr, "");
    // Without the certificate the leave goes.
    ConferirEnviadoOuRecusado(gerar({}), "S2230.ini", nullptr, versao, "infoAfastamento/iniAfastamento/codMotAfast",
                              "18");
  }
  const std::string leiaute = s10 ? "S-1.0" : "2.05.00";
  for (const auto& [chave, valor, enviado] : std::vector<std::array<const char*, 3>>{
           {"InfoMesmoMtv", "S", "S"}, {"InfoMesmoMtv", "N", "N"}, {"TpAcidTransito", "4", "4"}}) {
    SCOPED_TRACE(std::string(chave) + "=" + valor);
    TTrocas trocas = atestado;
    if (!s10) trocas.clear();
    trocas.push_back({"[iniAfastamento]", chave, valor});
    ConferirEnviadoOuRecusado(gerar(trocas), "S2230.ini",
                              (recusa + chave + ", valor \"" + enviado +
                               "\": não cabe com o motivo do afastamento (CodMotAfast 18) no leiaute " + leiaute)
                                  .c_str(),
                              versao, nullptr, "");
  }
}

// An employer of a producer's class: the payroll gives no option for the contribution, and the event
// holds the one a new object holds, "1" (the commercialisation, which is also what the layout reads
// without the element), where the layout takes it: 2.05.00 for classes 07, 08 and 21, S-1.0 for 07
// and 21 ("Não preencher se classTrib for diferente de [07, 21]"). The consortium's (08) is left out
// in S-1.0 with no word: no fact of the folder is lost.
TEST_P(GerarPastaCompleta, AProducersClassTakesTheContributionsOptionWhereTheLayoutHasIt) {
  const TVersaoeSocial versao = GetParam();
  const bool s10 = versao == veS01_00_00;
  for (const char* classe : {"07", "08"}) {
    SCOPED_TRACE(classe);
    folhatest::TPastaExportacao pasta;
    pasta.Arquivos = {PastaParaGerar(versao).Arquivo("S1000.ini")};
    pasta.TrocarValor("S1000.ini", "[infoCadastro]", "ClassTrib", classe);
    for (const std::string& caixa : kCaixas) janela.SetMarcado(caixa, false);
    janela.Mensagens.clear();
    janela.Log.clear();
    EXPECT_EQ(CarregarEGerar(pasta, std::string("produtor") + classe), "");
    EXPECT_TRUE(janela.Mensagens.empty()) << Mensagens();
    IColecaoEventos& lista = *ColecaoDoTipo(*janela.Componente().Eventos(), "S-1000");
    ASSERT_EQ(lista.Count(), 1);
    const std::string xml = lista.Evento(0)->XML();
    EXPECT_EQ(Valor(xml, "evtInfoEmpregador", "infoEmpregador/inclusao/infoCadastro/classTrib"), classe);
    const bool escrita = !s10 || std::string(classe) == "07";
    EXPECT_EQ(Valor(xml, "evtInfoEmpregador", "infoEmpregador/inclusao/infoCadastro/indOpcCP"), escrita ? "1" : "");
    for (const std::string& l : janela.Log) EXPECT_EQ(l.find("indOpcCP"), std::string::npos) << l;
  }
}

INSTANTIATE_TEST_SUITE_P(Leiautes, GerarPastaCompleta, ::testing::Values(ve02_05_00, veS01_00_00),
                         [](const ::testing::TestParamInfo<TVersaoeSocial>& i) {
                           return "v" + VersaoeSocialToStr(i.param);
                         });

}  // namespace
