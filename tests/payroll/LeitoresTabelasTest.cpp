// The readers of the table and periodic files on the payroll's own exports (Windows-1252, CR LF):
// every key of every reader, read by one import of the fixture folder.
#include <gtest/gtest.h>

#include <functional>

#include "esocial/pcesGerador.h"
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
#include <unistd.h>

#include "platform/FileUtils.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

// The fixture folder imported once through the import command.
struct Importado {
  // Declared before folha because folha's constructor receives it: members are built in
  // declaration order and destroyed in reverse, so the window exists before the TFolha that refers
  // to it and outlives it. Swapping the two lines would hand folha a window not yet constructed.
  FakeJanelaFolha janela;
  TFolha folha{janela};
  Importado() {
    // Takes no argument, so the state it clears lives outside this TFolha and other tests in the
    // same process may already have drawn numbers. It has to run before CarregarArquivosINI, or
    // the endings 00001 to 00004 expected further down would depend on which tests ran first.
    EsquecerIdentificadoresGerados();  // the expected Ids count from the first free number
    // Done before the import, because the tests afterwards also read single records such as
    // RegistroTS1035 and RegistroTS1080, not just the arrays.
    folha.CriarRegistrosEventos();
    // Set before the import because records without an Id of their own get one generated from the
    // employer number, as the S1005 and S1010 checks below expect.
    janela.Textos["edtIdEmpregador"] = "12345678";
    // Queues the folder the import command will be given when it asks for one, so it must be
    // pushed before CarregarArquivosINI. The std::string around the macro makes the + a string
    // concatenation; two plain literals cannot be added.
    janela.RespostasPasta.push_back(std::string(ESOCIAL_TEST_FIXTURES) + "/payroll");
    // The whole import happens inside the constructor. If it throws, no Importado exists, and the
    // test that asked for it fails with that exception.
    folha.CarregarArquivosINI();
  }
};
// Gives the tests one shared, read-only import. Tests that import something themselves must not
// use it: they work on their own TFolha, so the values checked here do not depend on the order in
// which tests run.
const Importado& Fixtures() {
  // A local static is built on the first call, not at program start, so the import runs inside
  // whichever test comes first. If construction throws, the static stays unbuilt and the next call
  // tries the import again.
  static const Importado i;
  return i;
}

// One row of the table below: the name to print on a failure, the way to fetch the value, and the
// value expected. It is a plain aggregate so that a row can be written in braces, with P or L
// supplying the first two members and the literal the third.
struct ChaveTabela {
  const char* propriedade;  // "VetorTS1005_0_Sequencial"
  // A function rather than a value, because the table is built at program start, before any import
  // exists. The record is reached when the test calls it with the imported TFolha, and the text
  // comes back as a copy.
  std::function<std::string(const TFolha&)> ler;
  // Compared with a std::string, so contents are compared and not pointers. The match is byte by
  // byte: an accented value such as "Salário família" has to arrive in the encoding of this source
  // file's literals, whatever the encoding of the export it was read from.
  const char* esperado;
};

// Expands to two initialisers separated by a comma, name and reader, so it makes sense only inside
// the braces of a row. P(VetorTS1005, 1, NrInsc) gives the name "VetorTS1005_1_NrInsc" and a
// lambda returning f.VetorTS1005.at(1)->NrInsc. A misspelt property fails to compile, and at()
// throws if the import gave fewer records than the row needs.
#define P(VETOR, I, PROP) #VETOR "_" #I "_" #PROP, [](const TFolha& f) { return f.VETOR.at(I)->PROP; }
// The same for a list held by a record: L(VetorTS1200, 0, ListadmDev, 1, ideDmDev) is named
// "VetorTS1200_0_ListadmDev_1_ideDmDev" and reads the second element of that list in the first
// record. The lists hang directly on the record, not inside one another, so J counts through the
// record's whole list and not within a parent group.
#define L(VETOR, I, LISTA, J, PROP) \
  #VETOR "_" #I "_" #LISTA "_" #J "_" #PROP, [](const TFolha& f) { return f.VETOR.at(I)->LISTA[J]->PROP; }

// Rows are independent of each other and their order does not matter; they are grouped by file for
// the reader. Differences in blanks are part of the check and must not be evened out: the program
// version is "Folha3.2" in S-1005 and S-1200 but "Folha 3.2" in S-1010, since the treatment
// differs per key. In S-1210 the numbers tie flat lists together: the first ListaretPgtoTot row
// has coddetPgtoFl "0", the number of the first ListadetPgtoFl element.
const ChaveTabela kChaves[] = {
    // S-1005: current-line order, blanks removed where the payroll pads, both process groups mapped.
    {P(VetorTS1005, 0, Sequencial), "11"},
    {P(VetorTS1005, 0, ModoLancamento), "Inclusao"},
    {P(VetorTS1005, 0, TpAmb), "2"},
    {P(VetorTS1005, 0, ProcEmi), "1"},
    {P(VetorTS1005, 0, VerProc), "Folha3.2"},
    {P(VetorTS1005, 0, EmpregadorTpInsc), "1"},
    {P(VetorTS1005, 0, NrInsc), "12345678"},
    {P(VetorTS1005, 0, IdeEstabTpInsc), "3"},
    {P(VetorTS1005, 0, IdeEstabNrInsc), "12345678000190"},
    {P(VetorTS1005, 0, IdeEstabIniValid), "2024-01"},
    {P(VetorTS1005, 0, IdeEstabFimValid), "2030-12"},
    {P(VetorTS1005, 0, DadosEstabcnaePrep), "8411600"},
    {P(VetorTS1005, 0, aliqGilratAliqRat), "1"},
    {P(VetorTS1005, 0, aliqGilratFap), "1,0500"},
    {P(VetorTS1005, 0, aliqGilratAliqRatAjust), "2,1000"},
    {P(VetorTS1005, 0, ProcAdmJudRattpProc), "0"},
    {P(VetorTS1005, 0, ProcAdmJudRatnrProc), "PROCRAT01"},
    {P(VetorTS1005, 0, ProcAdmJudRatcodSusp), "111"},
    {P(VetorTS1005, 0, ProcAdmJudFaptpProc), "3"},
    {P(VetorTS1005, 0, ProcAdmJudFapnrProc), "PROCFAP02"},
    {P(VetorTS1005, 0, ProcAdmJudFapcodSusp), "222"},
    {P(VetorTS1005, 0, infoCaepftpCaepf), "3"},
    {P(VetorTS1005, 0, infoObraindSubstPatrObra), "4"},
    {P(VetorTS1005, 0, infoTrabregPt), "5"},
    {P(VetorTS1005, 0, infoAprcontApr), "6"},
    {P(VetorTS1005, 0, infoAprnrProcJud), "APR77"},
    {P(VetorTS1005, 0, contEntEd), "S"},
    {P(VetorTS1005, 0, infoEntEducNrInsc), "11.222.333/0001-81"},
    {P(VetorTS1005, 0, infoPCDcontPCD), "8"},
    {P(VetorTS1005, 0, infoPCDnrProcJud), "PCD 99"},
    {P(VetorTS1005, 0, NovaValidadeIniValid), "2025-02"},
    {P(VetorTS1005, 0, NovaValidadeFimValid), "2031-03"},
    {P(VetorTS1005, 1, Sequencial), "12"},
    {P(VetorTS1005, 1, IdeEstabNrInsc), "98765432000110"},
    {P(VetorTS1005, 1, aliqGilratAliqRat), "2"},
    // A FAP process without its suspension is kept as read: the builder refuses it naming codSusp.
    {P(VetorTS1005, 1, ProcAdmJudFaptpProc), "1"},
    {P(VetorTS1005, 1, ProcAdmJudFapnrProc), "SOFAP"},
    {P(VetorTS1005, 1, ProcAdmJudFapcodSusp), ""},
    {P(VetorTS1005, 1, NrInsc), ""},
    // S-1010.
    {P(VetorTS1010, 0, Sequencial), "21"},
    {P(VetorTS1010, 0, ModoLancamento), "Alteracao"},
    {P(VetorTS1010, 0, TpAmb), "2"},
    {P(VetorTS1010, 0, IdeEventoTpAmb), "2"},
    {P(VetorTS1010, 0, IdeEventoProcEmi), "1"},
    {P(VetorTS1010, 0, IdeEventoVerProc), "Folha 3.2"},
    {P(VetorTS1010, 0, IdeEmpregadorTpInsc), "1"},
    {P(VetorTS1010, 0, IdeEmpregadorNrInsc), "12 345678"},
    {P(VetorTS1010, 0, IdeRubricaCodRubr), "1000"},
    {P(VetorTS1010, 0, IdeRubricaideTabRubr), "TAB01"},
    {P(VetorTS1010, 0, IdeRubricaIniValid), "2018-01"},
    {P(VetorTS1010, 0, IdeRubricaFimValid), "2030-12"},
    {P(VetorTS1010, 0, DadosRubricadscRubr), "Salário família"},
    {P(VetorTS1010, 0, DadosRubricanatRubr), "1000"},
    {P(VetorTS1010, 0, DadosRubricatpRubr), "1"},
    {P(VetorTS1010, 0, DadosRubricacodIncCP), "11"},
    {P(VetorTS1010, 0, DadosRubricacodIncIRRF), "9"},
    {P(VetorTS1010, 0, DadosRubricacodIncFGTS), "11"},
    {P(VetorTS1010, 0, DadosRubricacodIncSIND), "31"},
    {P(VetorTS1010, 0, DadosRubricaRepDSR), "S"},
    {P(VetorTS1010, 0, DadosRubricaRep13), "N"},
    {P(VetorTS1010, 0, DadosRubricaRepFerias), "s"},
    {P(VetorTS1010, 0, DadosRubricarepAviso), "n"},
    {P(VetorTS1010, 0, DadosRubricaobservacao), "Observação livre"},
    {P(VetorTS1010, 0, IdeProcessoCPtpProc), "1"},
    {P(VetorTS1010, 0, IdeProcessoCPnrProc), "CP0001"},
    {P(VetorTS1010, 0, IdeProcessoCPExtDecisao), "2"},
    {P(VetorTS1010, 0, IdeProcessoCPcodSusp), "301"},
    {P(VetorTS1010, 0, IdeProcessoIRRFnrProc), "IR0001"},
    {P(VetorTS1010, 0, IdeProcessoIRRFcodSusp), "302"},
    {P(VetorTS1010, 0, IdeProcessoFGTSnrProc), "FG0001"},
    {P(VetorTS1010, 0, IdeProcessoFGTScodSusp), "303"},
    {P(VetorTS1010, 0, IdeProcessoSINDnrProc), "SI0001"},
    {P(VetorTS1010, 0, IdeProcessoSINDcodSusp), "304"},
    {P(VetorTS1010, 0, NovaValidadeIniValid), "2019-02"},
    {P(VetorTS1010, 0, NovaValidadeFimValid), "2029-11"},
    {P(VetorTS1010, 1, IdeRubricaCodRubr), "2000"},
    {P(VetorTS1010, 1, TpAmb), ""},
    // S-1020: the rules on complete records, the second written in reverse key order.
    {P(VetorTS1020, 0, id), "ID1020A"},
    {P(VetorTS1020, 0, sequencial), "31"},
    {P(VetorTS1020, 0, ModoLancamento), "Inclusao"},
    {P(VetorTS1020, 0, TpAmb), ""},
    {P(VetorTS1020, 0, IdeEventoTpAmb), "2"},
    {P(VetorTS1020, 0, IdeEventoProcEmi), "1"},
    {P(VetorTS1020, 0, IdeEventoVerProc), "Folha 3.2"},
    {P(VetorTS1020, 0, IdeEmpregadorTpInsc), "1"},
    {P(VetorTS1020, 0, IdeEmpregadorNrInsc), "12345678"},
    {P(VetorTS1020, 0, IdeLotacaocodLotacao), "LOT01"},
    {P(VetorTS1020, 0, IdeLotacaoIniValid), "2018-01"},
    {P(VetorTS1020, 0, IdeLotacaoFimValid), "2030-12"},
    {P(VetorTS1020, 0, DadosLotacaotpLotacao), "03"},
    {P(VetorTS1020, 0, DadosLotacaoTpInsc), "4"},
    {P(VetorTS1020, 0, DadosLotacaoNrInsc), "12345678901234"},
    {P(VetorTS1020, 0, fPasLotacaoFpas), "507"},
    {P(VetorTS1020, 0, fPasLotacaocodTercs), "0115"},
    {P(VetorTS1020, 0, fPasLotacaocodTercsSusp), "0003"},
    {P(VetorTS1020, 0, procJudTerceirocodTerc), "1234"},
    {P(VetorTS1020, 0, procJudTerceironrProcJud), "PJ0001"},
    {P(VetorTS1020, 0, procJudTerceirocodSusp), "401"},
    {P(VetorTS1020, 0, InfoEmprParcialtpInscContrat), "1"},
    {P(VetorTS1020, 0, InfoEmprParcialNrInscContrat), "11222333000181"},
    {P(VetorTS1020, 0, InfoEmprParcialtpInscProp), "2"},
    {P(VetorTS1020, 0, InfoEmprParcialnrInscProp), "52998224725"},
    {P(VetorTS1020, 0, NovaValidadeIniValid), "2019-02"},
    {P(VetorTS1020, 0, NovaValidadeFimValid), "2029-11"},
    {P(VetorTS1020, 1, DadosLotacaotpLotacao), "01"},
    {P(VetorTS1020, 1, DadosLotacaoTpInsc), ""},
    {P(VetorTS1020, 1, DadosLotacaoNrInsc), ""},
    {P(VetorTS1020, 1, fPasLotacaocodTercs), "0000"},
    // A partial contractor given in part is kept as read: its builder names the key it lacks.
    {P(VetorTS1020, 1, InfoEmprParcialtpInscContrat), "1"},
    {P(VetorTS1020, 1, InfoEmprParcialNrInscContrat), "1"},
    {P(VetorTS1020, 1, InfoEmprParcialtpInscProp), "1"},
    // S-1030.
    {P(VetorTS1030, 0, id), "ID1030A"},
    {P(VetorTS1030, 0, sequencial), "41"},
    {P(VetorTS1030, 0, ModoLancamento), "Inclusao"},
    {P(VetorTS1030, 0, IdeEventoTpAmb), "2"},
    {P(VetorTS1030, 0, IdeEventoProcEmi), "1"},
    {P(VetorTS1030, 0, IdeEventoVerProc), "Folha 3.2"},
    {P(VetorTS1030, 0, IdeEmpregadorTpInsc), "1"},
    {P(VetorTS1030, 0, IdeEmpregadorNrInsc), "12345"},
    {P(VetorTS1030, 0, IdeCargoCodCargo), "CAR01"},
    {P(VetorTS1030, 0, IdeCargoIniValid), "2015-05"},
    {P(VetorTS1030, 0, IdeCargoFimValid), "2030-12"},
    {P(VetorTS1030, 0, DadosCargonmCargo), "Técnico de Segurança"},
    {P(VetorTS1030, 0, DadosCargocodCBO), "351605"},
    {P(VetorTS1030, 0, cargoPublicoacumCargo), "1"},
    {P(VetorTS1030, 0, cargoPublicocontagemEsp), "2"},
    {P(VetorTS1030, 0, cargoPublicodedicExcl), "S"},
    {P(VetorTS1030, 0, cargoPublicoleiCargonrLei), "LEI 123"},
    {P(VetorTS1030, 0, cargoPublicoleiCargodtLei), "10/05/2015"},
    {P(VetorTS1030, 0, cargoPublicoleiCargositCargo), "3"},
    {P(VetorTS1030, 0, NovaValidadeIniValid), "2016-06"},
    {P(VetorTS1030, 0, NovaValidadeFimValid), "2031-07"},
    {P(VetorTS1030, 1, IdeCargoCodCargo), "CAR02"},
    // S-1035: flat keys named as the record's texts.
    {P(VetorTS1035, 0, id), "7"},
    {P(VetorTS1035, 0, IdeEventoTpAmb), "2"},
    {P(VetorTS1035, 0, IdeEventoProcEmi), "1"},
    {P(VetorTS1035, 0, IdeEventoVerProc), "Folha 3.2"},
    {P(VetorTS1035, 0, IdeEmpregadorTpInsc), "1"},
    {P(VetorTS1035, 0, IdeEmpregadorNrInsc), "12345678"},
    {P(VetorTS1035, 0, ModoLancamento), "0"},
    {P(VetorTS1035, 0, ideCarreiracodCarreira), "CARR01"},
    {P(VetorTS1035, 0, ideCarreiraIniValid), "2020-01"},
    {P(VetorTS1035, 0, ideCarreirafimValid), "2030-12"},
    {P(VetorTS1035, 0, dadosCarreiradscCarreira), "Carreira de Auditoria Fiscal"},
    {P(VetorTS1035, 0, dadosCarreiraleiCarr), "Lei 8.112"},
    {P(VetorTS1035, 0, dadosCarreiradtLeiCarr), "11/12/1990"},
    {P(VetorTS1035, 0, dadosCarreirasitCarr), "1"},
    {P(VetorTS1035, 0, NovaValidadeiniValid), "2021-02"},
    {P(VetorTS1035, 0, NovaValidadeFimValid), "2031-03"},
    // S-1040.
    {P(VetorTS1040, 0, id), "ID1040A"},
    {P(VetorTS1040, 0, sequencial), "51"},
    {P(VetorTS1040, 0, ModoLancamento), "Inclusao"},
    {P(VetorTS1040, 0, IdeEventoTpAmb), "2"},
    {P(VetorTS1040, 0, IdeEventoProcEmi), "1"},
    {P(VetorTS1040, 0, IdeEventoVerProc), "Folha 3.2"},
    {P(VetorTS1040, 0, IdeEmpregadorTpInsc), "1"},
    {P(VetorTS1040, 0, IdeEmpregadorNrInsc), "12345678"},
    {P(VetorTS1040, 0, IdeFuncaoCodFuncao), "FUN01"},
    {P(VetorTS1040, 0, IdeFuncaoIniValid), "2016-01"},
    {P(VetorTS1040, 0, IdeFuncaoFimValid), "2030-12"},
    {P(VetorTS1040, 0, DadosFuncaodscFuncao), "Função de confiança"},
    {P(VetorTS1040, 0, DadosFuncaocodCBO), "252105"},
    {P(VetorTS1040, 0, NovaValidadeIniValid), "2017-02"},
    {P(VetorTS1040, 0, NovaValidadeFimValid), "2031-03"},
    {P(VetorTS1040, 1, IdeFuncaoCodFuncao), "FUN02"},
    // S-1050.
    {P(VetorTS1050, 0, id), "ID1050A"},
    {P(VetorTS1050, 0, sequencial), "61"},
    {P(VetorTS1050, 0, ModoLancamento), "Inclusao"},
    {P(VetorTS1050, 0, IdeEventoTpAmb), "2"},
    {P(VetorTS1050, 0, IdeEventoProcEmi), "1"},
    {P(VetorTS1050, 0, IdeEventoVerProc), "Folha 3.2"},
    {P(VetorTS1050, 0, IdeEmpregadorTpInsc), "1"},
    {P(VetorTS1050, 0, IdeEmpregadorNrInsc), "12345678"},
    {P(VetorTS1050, 0, ideHorContratualcodHorContrat), "HOR01"},
    {P(VetorTS1050, 0, ideHorContratualIniValid), "2018-01"},
    {P(VetorTS1050, 0, ideHorContratualFimValid), "2030-12"},
    {P(VetorTS1050, 0, dadosHorContratualhrEntr), "0800"},
    {P(VetorTS1050, 0, dadosHorContratualhrSaida), "1700"},
    {P(VetorTS1050, 0, dadosHorContratualdurJornada), "480"},
    {P(VetorTS1050, 0, dadosHorContratualperHorFlexivel), "N"},
    {P(VetorTS1050, 0, horarioIntervalotpInterv), "0"},
    {P(VetorTS1050, 0, horarioIntervalodurInterv), "60"},
    {P(VetorTS1050, 0, horarioIntervaloiniInterv), "1200"},
    {P(VetorTS1050, 0, horarioIntervalotermInterv), "1300"},
    {P(VetorTS1050, 0, NovaValidadeIniValid), "2019-02"},
    {P(VetorTS1050, 0, NovaValidadeFimValid), "2029-11"},
    {P(VetorTS1050, 1, ideHorContratualcodHorContrat), "HOR02"},
    // S-1060: "NrInsc" loses its blanks only under "[ideEmpregador]".
    {P(VetorTS1060, 0, id), "ID1060A"},
    {P(VetorTS1060, 0, sequencial), "71"},
    {P(VetorTS1060, 0, ModoLancamento), "Inclusao"},
    {P(VetorTS1060, 0, IdeEventoTpAmb), "2"},
    {P(VetorTS1060, 0, IdeEventoProcEmi), "1"},
    {P(VetorTS1060, 0, IdeEventoVerProc), "Folha 3.2"},
    {P(VetorTS1060, 0, IdeEmpregadorTpInsc), "1"},
    {P(VetorTS1060, 0, IdeEmpregadorNrInsc), "12345678"},
    {P(VetorTS1060, 0, ideAmbientecodAmb), "AMB01"},
    {P(VetorTS1060, 0, ideAmbienteIniValid), "2018-01"},
    {P(VetorTS1060, 0, ideAmbienteFimValid), "2030-12"},
    {P(VetorTS1060, 0, dadosAmbientedscAmb), "Galpão de produção"},
    {P(VetorTS1060, 0, dadosAmbientelocalAmb), "1"},
    {P(VetorTS1060, 0, dadosAmbienteTpInsc), "3"},
    {P(VetorTS1060, 0, dadosAmbienteNrInsc), "12 345 678 000190"},
    {P(VetorTS1060, 0, fatorRiscocodFatRis), "01.01.001"},
    {P(VetorTS1060, 0, NovaValidadeIniValid), "2019-02"},
    {P(VetorTS1060, 0, NovaValidadeFimValid), "2029-11"},
    {P(VetorTS1060, 1, ideAmbientecodAmb), "AMB02"},
    // S-1070: dates as read, the court keys with their group in front.
    {P(VetorTS1070, 0, id), "ID1070A"},
    {P(VetorTS1070, 0, sequencial), "81"},
    {P(VetorTS1070, 0, ModoLancamento), "Inclusao"},
    {P(VetorTS1070, 0, IdeEventoTpAmb), "2"},
    {P(VetorTS1070, 0, IdeEventoProcEmi), "1"},
    {P(VetorTS1070, 0, IdeEventoVerProc), "Folha 3.2"},
    {P(VetorTS1070, 0, IdeEmpregadorTpInsc), "1"},
    {P(VetorTS1070, 0, IdeEmpregadorNrInsc), "12345678"},
    {P(VetorTS1070, 0, IdeProcessotpProc), "2"},
    {P(VetorTS1070, 0, IdeProcessonrProc), "00012345620204036100"},
    {P(VetorTS1070, 0, IdeProcessoIniValid), "2020/01"},
    {P(VetorTS1070, 0, IdeProcessoFimValid), "2030/12"},
    {P(VetorTS1070, 0, DadosProcIndAutoria), "1"},
    {P(VetorTS1070, 0, DadosProcindMatProc), "7"},
    {P(VetorTS1070, 0, DadosProcJudUfVara), "SP"},
    {P(VetorTS1070, 0, DadosProcJudcodMunic), "3550308"},
    {P(VetorTS1070, 0, DadosProcJudIdVara), "12"},
    {P(VetorTS1070, 0, infoSuspcodSusp), "501"},
    {P(VetorTS1070, 0, infoSuspindSusp), "90"},
    {P(VetorTS1070, 0, infoSuspdtDecisao), "15/03/2020"},
    {P(VetorTS1070, 0, infoSuspindDeposito), "N"},
    {P(VetorTS1070, 0, NovaValidadeIniValid), "2021/02"},
    {P(VetorTS1070, 0, NovaValidadeFimValid), "2029/11"},
    {P(VetorTS1070, 1, IdeProcessonrProc), "SEGUNDO"},
    // S-1080: flat keys; a repeated key keeps the later value, a key in capitals counts.
    {P(VetorTS1080, 0, id), "ID1080"},
    {P(VetorTS1080, 0, sequencial), ""},
    {P(VetorTS1080, 0, IdeEventoTpAmb), "2"},
    {P(VetorTS1080, 0, IdeEventoProcEmi), "1"},
    {P(VetorTS1080, 0, IdeEventoVerProc), "Folha 3.2"},
    {P(VetorTS1080, 0, IdeEmpregadorTpInsc), "1"},
    {P(VetorTS1080, 0, IdeEmpregadorNrInsc), "12345678"},
    {P(VetorTS1080, 0, ModoLancamento), "Inclusao"},
    {P(VetorTS1080, 0, IdeOperPortuariocnpjOpPortuario), "11222333000181"},
    {P(VetorTS1080, 0, IdeOperPortuarioIniValid), "2020-01"},
    {P(VetorTS1080, 0, IdeOperPortuarioFimValid), "2030-12"},
    {P(VetorTS1080, 0, DadosOperPortuarioAliqRat), "2"},
    {P(VetorTS1080, 0, DadosOperPortuarioFap), "1,0500"},
    {P(VetorTS1080, 0, DadosOperPortuarioAliqRatAjust), "2,1000"},
    {P(VetorTS1080, 0, NovaValidadeIniValid), "2021-04"},
    {P(VetorTS1080, 0, NovaValidadeFimValid), "2031-03"},
    // S-1299.
    {P(VetorTS1299, 0, Sequencial), "91"},
    {P(VetorTS1299, 0, indApuracao), "1"},
    {P(VetorTS1299, 0, perApur), "2019-05"},
    {P(VetorTS1299, 0, tpAmb), "2"},
    {P(VetorTS1299, 0, procEmi), "1"},
    {P(VetorTS1299, 0, verProc), "Folha 3.2"},
    {P(VetorTS1299, 0, tpInsc), "1"},
    {P(VetorTS1299, 0, nrInsc), "12 345 678"},
    {P(VetorTS1299, 0, nmResp), "JosédaSilva"},
    {P(VetorTS1299, 0, cpfResp), "52998224725"},
    {P(VetorTS1299, 0, telefone), "1133334444"},
    {P(VetorTS1299, 0, email), "jose@empresa.com.br"},
    {P(VetorTS1299, 0, evtRemun), "1"},
    {P(VetorTS1299, 0, evtPgtos), "0"},
    {P(VetorTS1299, 0, evtAqProd), "1"},
    {P(VetorTS1299, 0, evtComProd), "0"},
    {P(VetorTS1299, 0, evtContratAvNP), "X"},
    {P(VetorTS1299, 0, evtInfoComplPer), ""},
    {P(VetorTS1299, 0, compSemMovto), "2019/04"},
    {P(VetorTS1299, 1, indApuracao), "0"},
    // S-1200: the head and every group.
    {P(VetorTS1200, 0, sequencial), "101"},
    {P(VetorTS1200, 0, indRetif), "1"},
    {P(VetorTS1200, 0, nrRecibo), "1.1.0001"},
    {P(VetorTS1200, 0, indApuracao), "0"},
    {P(VetorTS1200, 0, perApur), "2024-01"},
    {P(VetorTS1200, 0, procEmi), "1"},
    {P(VetorTS1200, 0, verProc), "Folha3.2"},
    {P(VetorTS1200, 0, tpAmb), ""},
    {P(VetorTS1200, 0, IdeEmpregadorTpInsc), ""},
    {P(VetorTS1200, 0, IdeEmpregadorNrInsc), ""},
    {P(VetorTS1200, 0, cpfTrab), "52998224725"},
    {P(VetorTS1200, 0, nisTrab), "123456"},
    {P(VetorTS1200, 0, indMV), "2"},
    {L(VetorTS1200, 0, ListaremunOutrEmpr, 0, tpInsc), "0"},
    {L(VetorTS1200, 0, ListaremunOutrEmpr, 0, nrInsc), "11222333000181"},
    {L(VetorTS1200, 0, ListaremunOutrEmpr, 0, codCateg), "101"},
    {L(VetorTS1200, 0, ListaremunOutrEmpr, 0, vlrRemunOE), "1500,00"},
    {L(VetorTS1200, 0, ListaremunOutrEmpr, 1, tpInsc), "1"},
    {L(VetorTS1200, 0, ListaremunOutrEmpr, 1, vlrRemunOE), "250,50"},
    {L(VetorTS1200, 0, ListainfoComplem, 0, nmTrab), "José Conceição"},
    {L(VetorTS1200, 0, ListainfoComplem, 0, dtNascto), "01/02/1980"},
    {L(VetorTS1200, 0, ListainfoComplem, 0, codCBO), "252105"},
    {L(VetorTS1200, 0, ListainfoComplem, 0, natAtividade), "2"},
    {L(VetorTS1200, 0, ListainfoComplem, 0, qtdDiasTrab), "22"},
    {L(VetorTS1200, 0, ListaSucessaoVinc, 0, cnpjEmpregAnt), "11222333000181"},
    {L(VetorTS1200, 0, ListaSucessaoVinc, 0, matricAnt), "M001"},
    {L(VetorTS1200, 0, ListaSucessaoVinc, 0, dtAdm), "03/04/2010"},
    {L(VetorTS1200, 0, ListaSucessaoVinc, 0, observacao), "Sucessão por incorporação"},
    {L(VetorTS1200, 0, ListaprocJudTrab, 0, tpTrib), "1"},
    {L(VetorTS1200, 0, ListaprocJudTrab, 0, nrProcJud), "PJT001"},
    {L(VetorTS1200, 0, ListaprocJudTrab, 0, codSusp), "601"},
    {L(VetorTS1200, 0, ListaprocJudTrab, 1, codSusp), "602"},
    {L(VetorTS1200, 0, ListadmDev, 0, ideDmDev), "DM1"},
    {L(VetorTS1200, 0, ListadmDev, 0, codCateg), "103"},
    {L(VetorTS1200, 0, ListadmDev, 1, ideDmDev), "DM2"},
    {L(VetorTS1200, 0, ListaideEstabLot, 0, tpInsc), "0"},
    {L(VetorTS1200, 0, ListaideEstabLot, 0, nrInsc), "12345678000190"},
    {L(VetorTS1200, 0, ListaideEstabLot, 0, codLotacao), "LOT01"},
    {L(VetorTS1200, 0, ListaideEstabLot, 0, qtdDiasAv), "5"},
    {L(VetorTS1200, 0, ListaideEstabLot, 1, tpInsc), "2"},
    {L(VetorTS1200, 0, ListaremunPerApur, 0, matricula), "MAT01"},
    {L(VetorTS1200, 0, ListaremunPerApur, 0, indSimples), "2"},
    {L(VetorTS1200, 0, ListaremunPerApur, 1, indSimples), "0"},
    {L(VetorTS1200, 0, ListaremunPerApur, 2, matricula), "MAT03"},
    {L(VetorTS1200, 0, ListaitensRemun, 0, codRubr), "1000"},
    {L(VetorTS1200, 0, ListaitensRemun, 0, ideTabRubr), "TAB01"},
    {L(VetorTS1200, 0, ListaitensRemun, 0, qtdRubr), "30"},
    {L(VetorTS1200, 0, ListaitensRemun, 0, fatorRubr), "1,5"},
    {L(VetorTS1200, 0, ListaitensRemun, 0, vrUnit), "100,00"},
    {L(VetorTS1200, 0, ListaitensRemun, 0, vrRubr), "3000,00"},
    {L(VetorTS1200, 0, ListaitensRemun, 1, codRubr), "Férias"},
    {L(VetorTS1200, 0, ListaitensRemun, 2, codRubr), "2000"},
    {L(VetorTS1200, 0, ListaitensRemun, 3, codRubr), "3000"},
    {L(VetorTS1200, 0, ListainfoAgNocivo, 0, grauExp), "3"},
    {L(VetorTS1200, 0, ListaideADC, 0, dtAcConv), "01/01/2023"},
    {L(VetorTS1200, 0, ListaideADC, 0, tpAcConv), "A"},
    {L(VetorTS1200, 0, ListaideADC, 0, compAcConv), "2023-01"},
    {L(VetorTS1200, 0, ListaideADC, 0, dtEfAcConv), "02/02/2023"},
    {L(VetorTS1200, 0, ListaideADC, 0, dsc), "Acordo coletivo"},
    {L(VetorTS1200, 0, ListaideADC, 0, remunSuc), "N"},
    {L(VetorTS1200, 0, ListaideADC, 1, dsc), "Convenção"},
    {L(VetorTS1200, 0, ListainfoTrabInterm, 0, codConv), "CONV01"},
    {P(VetorTS1200, 1, cpfTrab), "11144477735"},
    // S-1210: the head and every group.
    {P(VetorTS1210, 0, id), "ID1210A"},
    {P(VetorTS1210, 0, Sequencial), "111"},
    {P(VetorTS1210, 0, indRetif), "1"},
    {P(VetorTS1210, 0, nrRecibo), "1.2.0002"},
    {P(VetorTS1210, 0, indApuracao), ""},
    {P(VetorTS1210, 0, perApur), "2024-01"},
    {P(VetorTS1210, 0, tpAmb), "2"},
    {P(VetorTS1210, 0, procEmi), "1"},
    {P(VetorTS1210, 0, verProc), "Folha 3.2"},
    {P(VetorTS1210, 0, tpInsc), "1"},
    {P(VetorTS1210, 0, nrInsc), "12345678"},
    {P(VetorTS1210, 0, cpfBenef), "52998224725"},
    {P(VetorTS1210, 0, vrDedDep), "189,59"},
    {L(VetorTS1210, 0, ListainfoPgto, 0, codinfoPgto), "0"},
    {L(VetorTS1210, 0, ListainfoPgto, 0, DtPgto), "05/02/2024"},
    {L(VetorTS1210, 0, ListainfoPgto, 0, TpPgto), "0"},
    {L(VetorTS1210, 0, ListainfoPgto, 0, IndResBr), "0"},
    {L(VetorTS1210, 0, ListainfoPgto, 1, codinfoPgto), "1"},
    {L(VetorTS1210, 0, ListainfoPgto, 1, TpPgto), "5"},
    {L(VetorTS1210, 0, ListainfoPgto, 1, IndResBr), "1"},
    {L(VetorTS1210, 0, ListadetPgtoFl, 0, coddetPgtoFl), "0"},
    {L(VetorTS1210, 0, ListadetPgtoFl, 0, codinfoPgto), "0"},
    {L(VetorTS1210, 0, ListadetPgtoFl, 0, perRef), "2024-01"},
    {L(VetorTS1210, 0, ListadetPgtoFl, 0, ideDmDev), "DM 1"},
    {L(VetorTS1210, 0, ListadetPgtoFl, 0, indPagtoTt), "0"},
    {L(VetorTS1210, 0, ListadetPgtoFl, 0, vrLiq), "2500,00"},
    {L(VetorTS1210, 0, ListadetPgtoFl, 0, nrRecArq), "1.3.0003"},
    {L(VetorTS1210, 0, ListadetPgtoFl, 1, coddetPgtoFl), "1"},
    {L(VetorTS1210, 0, ListadetPgtoFl, 1, perRef), "2023-12"},
    {L(VetorTS1210, 0, ListaretPgtoTot, 0, codretPgtoTot), "0"},
    {L(VetorTS1210, 0, ListaretPgtoTot, 0, coddetPgtoFl), "0"},
    {L(VetorTS1210, 0, ListaretPgtoTot, 0, codRubr), "1000"},
    {L(VetorTS1210, 0, ListaretPgtoTot, 0, ideTabRubr), "TAB01"},
    {L(VetorTS1210, 0, ListaretPgtoTot, 0, qtdRubr), "30"},
    {L(VetorTS1210, 0, ListaretPgtoTot, 0, fatorRubr), "1,5"},
    {L(VetorTS1210, 0, ListaretPgtoTot, 0, vrUnit), "100,00"},
    {L(VetorTS1210, 0, ListaretPgtoTot, 0, vrRubr), "3000,00"},
    {L(VetorTS1210, 0, ListaretPgtoTot, 1, codretPgtoTot), "1"},
    {L(VetorTS1210, 0, ListaretPgtoTot, 1, ideTabRubr), ""},  // its own table: never the earlier rubric's
    {L(VetorTS1210, 0, ListaretPgtoTot, 1, vrRubr), "20,00"},
    {L(VetorTS1210, 0, ListadetPgtoFer, 0, codCateg), "101"},
    {L(VetorTS1210, 0, ListadetPgtoFer, 0, matricula), "MAT01"},
    {L(VetorTS1210, 0, ListadetPgtoFer, 0, dtIniGoz), "01/02/2024"},
    {L(VetorTS1210, 0, ListadetPgtoFer, 0, qtDias), "30"},
    {L(VetorTS1210, 0, ListadetPgtoFer, 0, vrLiq), "3000,00"},
    {L(VetorTS1210, 0, ListadetPgtoFer, 1, matricula), "MAT02"},
    {L(VetorTS1210, 0, ListadetRubrFer, 0, codRubr), "1020"},
    {L(VetorTS1210, 0, ListadetRubrFer, 0, ideTabRubr), "TAB02"},
    {L(VetorTS1210, 0, ListadetRubrFer, 0, qtdRubr), "30"},
    {L(VetorTS1210, 0, ListadetRubrFer, 0, fatorRubr), "1,0"},
    {L(VetorTS1210, 0, ListadetRubrFer, 0, vrUnit), "100,00"},
    {L(VetorTS1210, 0, ListadetRubrFer, 0, vrRubr), "3000,00"},
    {L(VetorTS1210, 0, ListadetRubrFer, 1, codRubr), "1021"},
    {L(VetorTS1210, 0, ListapenAlim02, 0, CodigoRubrFer), "1020"},
    {L(VetorTS1210, 0, ListapenAlim02, 0, cpfBenef), "11144477735"},
    {L(VetorTS1210, 0, ListapenAlim02, 0, dtNasctoBenef), "01/01/2010"},
    {L(VetorTS1210, 0, ListapenAlim02, 0, nmBenefic), "JOSÉ CONCEIÇÃO"},
    {L(VetorTS1210, 0, ListapenAlim02, 0, vlrPensao), "300,00"},
    {L(VetorTS1210, 0, ListapenAlim02, 1, CodigoRubrFer), ""},
    {L(VetorTS1210, 0, ListapenAlim02, 1, nmBenefic), "MARIA ÂNGELA"},
    {P(VetorTS1210, 1, cpfBenef), "11144477735"},
    {P(VetorTS1210, 2, id), "ID1210C"},
};

// One test over the whole table: the folder is imported once, and a failure names the property.
TEST(TodaChave, EveryPropertyHoldsTheValueOfItsKeyAfterItsTreatment) {
  // Held by reference: the import is shared, and a copy would mean copying the window and the
  // TFolha behind it.
  const Importado& i = Fixtures();
  // EXPECT rather than ASSERT, so one run lists all mismatching properties instead of stopping at
  // the first. An exception from a reader, such as at() on a missing record, does end the loop.
  for (const ChaveTabela& c : kChaves) EXPECT_EQ(c.ler(i.folha), c.esperado) << c.propriedade;
}

// The import of the whole folder: every box ticked, the total shown, each array holding its file's
// records in file order, the generated Ids counting on from one file to the next.
TEST(ImportacaoTabelas, TheWholeFolderTicksEveryBoxAndCountsEveryRecord) {
  const Importado& i = Fixtures();
  const TFolha& f = i.folha;
  // Pairs the name of each box with the size of its array, read after the import has finished. The
  // position in this list is what ties an entry to its expected count in esperados, so both lists
  // must keep the same order.
  const std::pair<const char*, size_t> arrays[] = {
      {"cbS1005", f.VetorTS1005.size()}, {"cbS1010", f.VetorTS1010.size()}, {"cbS1020", f.VetorTS1020.size()},
      {"cbS1030", f.VetorTS1030.size()}, {"cbS1035", f.VetorTS1035.size()}, {"cbS1040", f.VetorTS1040.size()},
      {"cbS1050", f.VetorTS1050.size()}, {"cbS1060", f.VetorTS1060.size()}, {"cbS1070", f.VetorTS1070.size()},
      {"cbS1080", f.VetorTS1080.size()}, {"cbS1200", f.VetorTS1200.size()}, {"cbS1210", f.VetorTS1210.size()},
      {"cbS1299", f.VetorTS1299.size()},
  };
  // Runs parallel to arrays: the fifth value, 1, belongs to cbS1035 and the twelfth, 3, to
  // cbS1210. Adding a record to a fixture file means changing its number here; adding a file means
  // a new entry at the same position in both lists.
  const size_t esperados[] = {2, 2, 2, 2, 1, 2, 2, 2, 2, 1, 2, 3, 2};
  // S1000.ini, and the 15 records of the seven non-periodic files of the same folder (their own test
  // checks them one by one).
  size_t total = 1 + 15;
  // The bound comes from arrays alone, so esperados must have at least as many entries.
  for (size_t k = 0; k < std::size(arrays); ++k) {
    // The box name is streamed into the message because the loop would otherwise report the same
    // source line for whichever file failed.
    EXPECT_TRUE(i.janela.Marcado(arrays[k].first)) << arrays[k].first;
    EXPECT_EQ(arrays[k].second, esperados[k]) << arrays[k].first;
    // Adds the size found, not the size expected. If one file gives a wrong count, the panel check
    // below still compares the panel with what the arrays really hold, and so reports a separate
    // fact.
    total += arrays[k].second;
  }
  // The thirteen arrays hold 25 records (2+2+2+2+1+2+2+2+2+1+2+3+2); with the 16 counted
  // beforehand the panel has to read "41 para envio". The panel therefore counts the whole import,
  // including files whose arrays are not looked at here.
  EXPECT_EQ(i.janela.Paineis.at(5), std::to_string(total) + " para envio");
  // The single records of the flat files hold what their array's element holds.
  EXPECT_EQ(f.RegistroTS1035->dadosCarreiradscCarreira, "Carreira de Auditoria Fiscal");
  // The same value as the row for VetorTS1080_0_id in the table above, read this time through the
  // single record.
  EXPECT_EQ(f.RegistroTS1080->id, "ID1080");
  // Ids from the employer number: S1005.ini first, S1010.ini going on with the counter.
  const std::string ids[] = {f.VetorTS1005[0]->id, f.VetorTS1005[1]->id, f.VetorTS1010[0]->id, f.VetorTS1010[1]->id};
  // k follows the order in which the Ids are handed out: 0 and 1 are the records of S1005.ini, 2
  // and 3 those of S1010.ini. A counter that restarted with each file would give the third Id the
  // ending 00001 instead of 00003.
  for (size_t k = 0; k < 4; ++k) {
    // ASSERT, because the checks below cut the text at fixed positions: substr(31) throws on a
    // text shorter than 31 characters, and with another length the last five characters would not
    // start there.
    ASSERT_EQ(ids[k].size(), 36u) << ids[k];
    // Only the two ends of the Id are compared. The 28 characters between position 3 and position
    // 31 are left out of the check.
    EXPECT_EQ(ids[k].substr(0, 3), "ID1");
    // From position 31 to the end are the five digits of the counter (36 - 31 = 5). For k = 2 the
    // expected ending is "0000" + "3" = "00003". The fixed four zeros fit numbers of one digit, so
    // checking ten or more Ids this way would need real padding.
    EXPECT_EQ(ids[k].substr(31), "0000" + std::to_string(k + 1));
  }
  // Records keep their index after the empty ones are left out.
  EXPECT_EQ(f.VetorTS1200[1]->tpCodigoTS1200, 1);
}

// What the readers listed instead of reading: further numbers of read-once groups, keys of known
// sections that are not theirs.
TEST(ImportacaoTabelas, SkippedGroupsAndKeysAreListed) {
  // Every line the readers of these files listed (S1000.ini has its own test).
  std::vector<std::string> log;
  // rfind with start position 0 can match only at the very beginning, so this tests whether the
  // line starts with "S1000.ini". Nothing else is filtered: a line listed for another file of the
  // folder, the non-periodic ones included, reaches the comparison and makes it fail.
  for (const std::string& l : Fixtures().janela.Log)
    if (l.rfind("S1000.ini", 0) != 0) log.push_back(l);
  // A std::string, not a literal, so that the rows below can append it with +. Where a row is
  // split over two literals, the compiler joins those first and the + then applies to the whole
  // text.
  const std::string kNaoEnviado = " lido e não enviado: o evento S-1200 gerado não leva este grupo";
  // The order counts: files by number, and within a file by rising line number. The line numbers
  // are those of the fixture files, so inserting a line in a fixture shifts the rows after it. The
  // list also explains values in the table above: UfVara=RJ stands under a section where it is not
  // read, so DadosProcJudUfVara stays "SP". The S-1200 groups differ from the rest: procJudTrab01
  // is read into its list, with codSusp "601", and is listed because the event does not carry it.
  const std::vector<std::string> listados = {"S1005.ini, linha 43: grupo repetido ignorado: [infoEntEduc02]",
                            "S1010.ini, linha 35: grupo repetido ignorado: [ideProcessoCP02]",
                            "S1020.ini, linha 28: grupo repetido ignorado: [procJudTerceiro02]",
                            "S1030.ini, linha 23: chave não lida em [cargoPublico]: nrLei=NAO LIDO",
                            "S1030.ini, linha 28: chave não lida em [leiCargo]: acumCargo=9",
                            "S1040.ini, linha 16: chave não lida em [ideFuncao]: dscFuncao=NAO LIDA",
                            "S1050.ini, linha 26: grupo repetido ignorado: [horarioIntervalo02]",
                            "S1060.ini, linha 23: grupo repetido ignorado: [fatorRisco002]",
                            "S1070.ini, linha 21: chave não lida em [dadosProcJud]: UfVara=RJ",
                            "S1070.ini, linha 30: grupo repetido ignorado: [infoSusp02]",
                            // The S-1200 groups the event does not carry, named with the worker.
                            "S1200.ini, linha 39: grupo [procJudTrab01] do trabalhador de CPF 52998224725" + kNaoEnviado,
                            "S1200.ini, linha 43: grupo [procJudTrab02] do trabalhador de CPF 52998224725" + kNaoEnviado,
                            "S1200.ini, linha 72: grupo [detOper01001101] (vrPgTit=80,00) do trabalhador de CPF "
                            "52998224725" + kNaoEnviado,
                            "S1200.ini, linha 106: grupo [ideADC011] do trabalhador de CPF 52998224725" + kNaoEnviado,
                            "S1200.ini, linha 113: grupo [ideADC012] do trabalhador de CPF 52998224725" + kNaoEnviado};
  // Compares the whole lists, so a missing line, an additional one or a changed order fails as
  // much as a wrong text.
  EXPECT_EQ(log, listados);
}

}  // namespace

namespace {

// Adds nothing to its base; it gives these tests a suite name of their own. GoogleTest builds a
// new fixture object per test, so folha, janela and the temporary folder start fresh each time,
// and the damage done here cannot reach the shared import above.
class ArquivosRuins : public folhatest::FolhaTeste {};

// Each file kind: a folder, a dangling link or a damaged file of its name ends the import with an
// error naming it, and nothing of the import is kept; a good import first gives something to lose.
TEST_F(ArquivosRuins, EachFileKindNamesTheBadFileAndKeepsNothing) {
  // The names need the form S, four digits, ".ini": the box name is cut out of them below, and a
  // fixture file of the same name must exist to supply the good content.
  const char* const nomes[] = {"S1005.ini", "S1010.ini", "S1020.ini", "S1030.ini", "S1035.ini",
                               "S1040.ini", "S1050.ini", "S1060.ini", "S1070.ini", "S1080.ini",
                               "S1200.ini", "S1210.ini", "S1299.ini"};
  // Counts at the moment of the call, since it captures by reference. It sums the arrays of all
  // thirteen kinds, not just the one under test, so records left behind in another array would
  // show as well.
  auto contagem = [&] {
    const TFolha& f = folha;
    return f.VetorTS1005.size() + f.VetorTS1010.size() + f.VetorTS1020.size() + f.VetorTS1030.size() +
           f.VetorTS1035.size() + f.VetorTS1040.size() + f.VetorTS1050.size() + f.VetorTS1060.size() +
           f.VetorTS1070.size() + f.VetorTS1080.size() + f.VetorTS1200.size() + f.VetorTS1210.size() +
           f.VetorTS1299.size();
  };
  // Numbers the rounds across both loops, 13 files times 3 variants, giving the folders bom0 to
  // bom38 and ruim0 to ruim38. With a folder per round, no file of an earlier round is picked up
  // by a later import.
  int k = 0;
  for (const char* nome : nomes) {
    // Characters 1 to 4 of the name are the event number: "S1005.ini" gives "1005", and so the box
    // "cbS1005".
    const std::string caixa = "cbS" + std::string(nome).substr(1, 4);
    // Read as bytes and written back unconverted, so the copy keeps the encoding and line ends of
    // the export.
    const std::string bom = platform::ReadFileBytes(folhatest::Fixture(nome));
    // k advances together with variante but is not reset with it: the first variant of the second
    // file is round 3.
    for (int variante = 0; variante < 3; ++variante, ++k) {
      Importar(Arquivo("bom" + std::to_string(k), nome, bom));
      // ASSERT, because the checks after the bad import prove something only if the box was ticked
      // and records were held before it. Without that, an import that does nothing at all would
      // pass them.
      ASSERT_TRUE(janela.Marcado(caixa)) << nome;
      ASSERT_GT(contagem(), 0u);
      // The bad file stands alone in its folder, so an error can come only from it and not from a
      // neighbouring file.
      const std::string pasta = dir.File("ruim" + std::to_string(k));
      // The folder has to exist first: the link and the damaged file of the next lines are created
      // inside it.
      platform::ForceDirectories(pasta);
      // The full path, used both to create the bad entry and to look for it in the error message.
      const std::string caminho = pasta + "/" + nome;
      // Variant 0: a directory bearing the file's name. The entry exists, so a mere check for
      // existence would accept it, but it cannot be read as a file.
      if (variante == 0) platform::ForceDirectories(caminho);
      // Variant 1: the link's target, "nada", is not created, so the name is listed in the folder
      // while opening it finds nothing. The import has to report this as an error and not treat
      // the file as absent. symlink takes the target first and the link's own path second.
      if (variante == 1) (void)::symlink((pasta + "/nada").c_str(), caminho.c_str());
      // Variant 2: a zero byte is put in after the first 40 bytes and the rest follows unchanged,
      // so the file is one byte longer and otherwise the same. It is built as std::string(1, '\0')
      // because the literal "\0" converted to a string would be empty and damage nothing.
      if (variante == 2) testing_support::WriteFile(caminho, bom.substr(0, 40) + std::string(1, '\0') + bom.substr(40));
      // Runs the import and keeps the text of the Exception it raises, so that the message can be
      // examined and the test goes on to check what the failed import left behind.
      const std::string erro = testing_support::MensagemDe<Exception>([&] { Importar(pasta); });
      // Looks for the full path, not just the file name, so the message has to tell which folder
      // the bad file is in. The variant number in the output tells the three cases apart.
      EXPECT_NE(erro.find(caminho), std::string::npos) << nome << " " << variante << ": " << erro;
      // The good import ticked this box moments ago; the failed one must have cleared it, not
      // merely have refrained from ticking it.
      EXPECT_FALSE(janela.Marcado(caixa)) << nome << " " << variante;
      // Zero over all the arrays: the records of the good import are gone too, so a failed import
      // leaves neither old nor half-read records to be sent.
      EXPECT_EQ(contagem(), 0u) << nome << " " << variante;
    }
  }
}

// Each import replaces the arrays and the flat files' single records: nothing stays from the one
// before, and a flat file without any known key gives one empty element (its builder reports it).
TEST_F(ArquivosRuins, ASecondImportKeepsNothingOfTheFirst) {
  // The first import sees S1080.ini alone; the next lines add S1200.ini to the same folder and
  // import again. S1080.ini is thus read twice, and the single element expected below shows that
  // the second reading replaced the first instead of being appended.
  Importar(Arquivo("a", "S1080.ini", platform::ReadFileBytes(folhatest::Fixture("S1080.ini"))));
  Arquivo("a", "S1200.ini", platform::ReadFileBytes(folhatest::Fixture("S1200.ini")));
  Importar(dir.File("a"));
  ASSERT_EQ(folha.VetorTS1080.size(), 1u);
  ASSERT_EQ(folha.VetorTS1200.size(), 2u);
  // Folder b holds only S1080.ini, with a single key and no Id. Whatever else the record or the
  // arrays show afterwards could only come from the import before.
  Importar(Arquivo("b", "S1080.ini", "[S1080]\r\nIdeEventoTpAmb=1\r\n"));
  ASSERT_EQ(folha.VetorTS1080.size(), 1u);
  // The fixture's "ID1080" must not shine through: the element is a new one, not the old one with
  // one key overwritten.
  EXPECT_EQ(folha.VetorTS1080[0]->id, "");
  // The single record follows the new file as well, where the fixture had "2" for this key.
  EXPECT_EQ(folha.RegistroTS1080->IdeEventoTpAmb, "1");
  // Folder b has no S1200.ini, so this array is emptied by the import itself and not by a reader
  // of that file.
  EXPECT_TRUE(folha.VetorTS1200.empty());
  // The section is there but its one key is not known to the reader, which is the case of a flat
  // file without any value.
  Importar(Arquivo("c", "S1035.ini", "[S1035]\r\nchave=1\r\n"));
  // ASSERT guards the access to element 0 on the next line.
  ASSERT_EQ(folha.VetorTS1035.size(), 1u);
  EXPECT_EQ(folha.VetorTS1035[0]->ideCarreiracodCarreira, "");
  // The file was found, so its box is ticked even though no value came out of it.
  EXPECT_TRUE(janela.Marcado("cbS1035"));
  // The empty element counts as one to send, and the S1080 record from folder b is no longer
  // counted.
  EXPECT_EQ(janela.Paineis.at(5), "1 para envio");
  // The name is kept in capitals although the file was written as "S1035.ini", so lookups in this
  // set need the capital form. Comparing the whole set shows that no other file was noted. A
  // second name in these braces would need parentheses around the set, because its comma would
  // split the macro's arguments.
  EXPECT_EQ(folha.ArquivosSemValor, std::set<std::string>{"S1035.INI"});
}

// Uses its own window and TFolha and imports nothing, so the records it finds can come only from
// CriarRegistrosEventos.
TEST(CriarRegistrosEventos, TheSingleRecordsOfTheTableAndPeriodicEvents) {
  FakeJanelaFolha janela;
  TFolha folha(janela);
  folha.CriarRegistrosEventos();
  // Each pointer is tested for being set; what the records contain is not looked at.
  // RegistroTS1207 is included although no import in these tests gives S-1207 records. The
  // thirteen are joined in one expectation, so a failure says that one is missing but not which.
  EXPECT_TRUE(folha.RegistroTS1005 && folha.RegistroTS1010 && folha.RegistroTS1020 && folha.RegistroTS1030 &&
              folha.RegistroTS1035 && folha.RegistroTS1040 && folha.RegistroTS1050 && folha.RegistroTS1060 &&
              folha.RegistroTS1070 && folha.RegistroTS1080 && folha.RegistroTS1200 && folha.RegistroTS1207 &&
              folha.RegistroTS1210);
}

}  // namespace

#undef P
#undef L
