// The folder the payroll properties run over gives every key of every reader's table: each table's
// keys are listed here, file by file, as the readers read them (the group's name, without its
// numbering, for the numbered sections; a key ending in "*" is read by its beginning). A key no file
// of the folder gives with a value, in either layout, is a key whose removal the properties never
// try: the test lists them and fails on any that has no reason below.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "esocial/pcesConversaoeSocial.h"
#include "payroll/Folha.h"
#include "tests/payroll/PastaExportacaoTestSupport.h"

namespace {

// One row of the table below: a key that a reader asks for, told apart by file, group and name
// together. The fields point at string literals, which live as long as the program, so rows can be
// copied freely. It stays a plain aggregate because the rows are brace-built, and the first test
// also builds one on the spot from a row of reasons to hand it to Dada.
struct TChaveDaTabela {
  // Compared letter for letter, case included, with the name of the folder's file: unlike the
  // group and the key, it is not lowered first. A row written "s1000.ini" would match nothing in a
  // file named "S1000.ini" and would be reported as missing.
  const char* Arquivo;
  // Case does not matter here, since Dada lowers it before comparing. Digits at the end do: they
  // are stripped from the folder's sections but not from this text, so a row written
  // "dependente001" would never match. An empty group switches the group check off for that row.
  const char* Grupo;  // the section without brackets and numbering; "" for the flat files
  // Case does not matter here either. Digits at the end of a key are kept on both sides, unlike
  // those of a section, so a row for a numbered key needs its digits written out or a final "*",
  // as "horNoturno*" and "dscJorn*" have.
  const char* Chave;
};

// The order of the rows has no effect: each is looked up alone, and one matching line with a
// value, in either layout, is enough for it. A key that stands in several groups needs a row for
// each, as IniValid under ideEstab and under novaValidade in S1005.ini. Names are matched whole,
// so in S1210.ini the rows "vrRubr" and "vrRub" of retPgtoTot each need a line of their own. When
// a reader starts to read a new key, add its row here; the test then asks for a folder file that
// gives it or for a reason in the next table.
const TChaveDaTabela kChavesDasTabelas[] = {
    // S1000
    {"S1000.ini", "evtInfoEmpregador", "id"}, {"S1000.ini", "evtInfoEmpregador", "Sequencial"},
    {"S1000.ini", "evtInfoEmpregador", "ModoLancamento"}, {"S1000.ini", "ideEvento", "Tpamb"},
    {"S1000.ini", "ideEvento", "ProcEmi"}, {"S1000.ini", "ideEvento", "VerProc"},
    {"S1000.ini", "ideEmpregador", "TpInsc"}, {"S1000.ini", "ideEmpregador", "NrInsc"},
    {"S1000.ini", "idePeriodo", "IniValid"}, {"S1000.ini", "idePeriodo", "FimValid"},
    {"S1000.ini", "infoCadastro", "nMrazao"}, {"S1000.ini", "infoCadastro", "ClassTrib"},
    {"S1000.ini", "infoCadastro", "NatJurid"}, {"S1000.ini", "infoCadastro", "IndCoop"},
    {"S1000.ini", "infoCadastro", "Indconstr"}, {"S1000.ini", "infoCadastro", "IndDesFolha"},
    {"S1000.ini", "infoCadastro", "IndoPtRegEletron"}, {"S1000.ini", "infoCadastro", "MultTabRubricas"},
    {"S1000.ini", "infoCadastro", "IndEntEd"}, {"S1000.ini", "infoCadastro", "IndEtt"},
    {"S1000.ini", "infoCadastro", "nrRegEtt"}, {"S1000.ini", "dadosIsencao", "ideMinLei"},
    {"S1000.ini", "dadosIsencao", "nrCertif"}, {"S1000.ini", "dadosIsencao", "DtEmisCertif"},
    {"S1000.ini", "dadosIsencao", "DtVencCertif"}, {"S1000.ini", "dadosIsencao", "nrProtRenov"},
    {"S1000.ini", "dadosIsencao", "DtProtRev"}, {"S1000.ini", "dadosIsencao", "DtDou"},
    {"S1000.ini", "dadosIsencao", "PagDou"}, {"S1000.ini", "contato", "NmCtt"}, {"S1000.ini", "contato", "cpfCtt"},
    {"S1000.ini", "contato", "foneFixo"}, {"S1000.ini", "contato", "foneCel"}, {"S1000.ini", "contato", "Email"},
    {"S1000.ini", "infoOP", "NrSiafi"}, {"S1000.ini", "infoEFR", "ideEFR"}, {"S1000.ini", "infoEFR", "cnpjEFR"},
    {"S1000.ini", "infoEnte", "NmEnte"}, {"S1000.ini", "infoEnte", "UF"}, {"S1000.ini", "infoEnte", "IndRPPS"},
    {"S1000.ini", "infoEnte", "subTeto"}, {"S1000.ini", "infoEnte", "VrsubTeto"},
    {"S1000.ini", "IndAcordoIsenMulta", "IndAcordoIsenMulta"}, {"S1000.ini", "softwareHouse", "cnpjSoftHouse"},
    {"S1000.ini", "softwareHouse", "nmRazao"}, {"S1000.ini", "softwareHouse", "nmCont"},
    {"S1000.ini", "softwareHouse", "telefone"}, {"S1000.ini", "softwareHouse", "email"},
    {"S1000.ini", "infoComplementares", "IndSitPJ"}, {"S1000.ini", "infoComplementares", "IndSitPF"},
    {"S1000.ini", "novaValidade", "iniValid"}, {"S1000.ini", "novaValidade", "fimValid"},
    // S1005
    {"S1005.ini", "evtTabEstab", "ID"}, {"S1005.ini", "evtTabEstab", "Sequencial"},
    {"S1005.ini", "evtTabEstab", "ModoLancamento"}, {"S1005.ini", "ideEvento", "Tpamb"},
    {"S1005.ini", "ideEvento", "ProcEmi"}, {"S1005.ini", "ideEvento", "VerProc"},
    {"S1005.ini", "ideEmpregador", "TpInsc"}, {"S1005.ini", "ideEmpregador", "NrInsc"},
    {"S1005.ini", "ideEstab", "TpInsc"}, {"S1005.ini", "ideEstab", "nrInsc"}, {"S1005.ini", "ideEstab", "IniValid"},
    {"S1005.ini", "ideEstab", "FimValid"}, {"S1005.ini", "dadosEstab", "cnaePrep"},
    {"S1005.ini", "AliqGilrat", "AliqRat"}, {"S1005.ini", "AliqGilrat", "Fap"},
    {"S1005.ini", "AliqGilrat", "AliqRatAjust"}, {"S1005.ini", "procAdmJudRat", "tpProc"},
    {"S1005.ini", "procAdmJudRat", "nrProc"}, {"S1005.ini", "procAdmJudRat", "codSusp"},
    {"S1005.ini", "procAdmJudFap", "tpProc"}, {"S1005.ini", "procAdmJudFap", "nrProc"},
    {"S1005.ini", "procAdmJudFap", "codSusp"}, {"S1005.ini", "infoCaepf", "tpCaepf"},
    {"S1005.ini", "infoObra", "indSubstPatrObra"}, {"S1005.ini", "InfoTrab", "regPt"},
    {"S1005.ini", "infoApr", "contApr"}, {"S1005.ini", "infoApr", "nrProcJud"},
    {"S1005.ini", "infoApr", "contEntEd"}, {"S1005.ini", "infoEntEduc", "NrInsc"},
    {"S1005.ini", "infoPCD", "contPCD"}, {"S1005.ini", "infoPCD", "nrProcJud"},
    {"S1005.ini", "novaValidade", "IniValid"}, {"S1005.ini", "novaValidade", "FimValid"},
    // S1010
    {"S1010.ini", "evtTabRubrica", "ID"}, {"S1010.ini", "evtTabRubrica", "Sequencial"},
    {"S1010.ini", "evtTabRubrica", "ModoLancamento"}, {"S1010.ini", "ideEvento", "TpAmb"},
    {"S1010.ini", "ideEvento", "ProcEmi"}, {"S1010.ini", "ideEvento", "VerProc"},
    {"S1010.ini", "ideEmpregador", "TpInsc"}, {"S1010.ini", "ideEmpregador", "NrInsc"},
    {"S1010.ini", "ideRubrica", "CodRubr"}, {"S1010.ini", "ideRubrica", "ideTabRubr"},
    {"S1010.ini", "ideRubrica", "IniValid"}, {"S1010.ini", "ideRubrica", "FimValid"},
    {"S1010.ini", "dadosRubrica", "RepDSR"}, {"S1010.ini", "dadosRubrica", "repAviso"},
    {"S1010.ini", "dadosRubrica", "Rep13"}, {"S1010.ini", "dadosRubrica", "RepFerias"},
    {"S1010.ini", "dadosRubrica", "dscRubr"}, {"S1010.ini", "dadosRubrica", "natRubr"},
    {"S1010.ini", "dadosRubrica", "tpRubr"}, {"S1010.ini", "dadosRubrica", "codIncCP"},
    {"S1010.ini", "dadosRubrica", "codIncIRRF"}, {"S1010.ini", "dadosRubrica", "codIncFGTS"},
    {"S1010.ini", "dadosRubrica", "codIncSIND"}, {"S1010.ini", "dadosRubrica", "observacao"},
    {"S1010.ini", "ideProcessoCP", "tpProc"}, {"S1010.ini", "ideProcessoCP", "nrProc"},
    {"S1010.ini", "ideProcessoCP", "ExtDecisao"}, {"S1010.ini", "ideProcessoCP", "codSusp"},
    {"S1010.ini", "IdeProcessoIRRF", "codSusp"}, {"S1010.ini", "IdeProcessoIRRF", "nrProc"},
    {"S1010.ini", "ideProcessoFGTS", "nrProc"}, {"S1010.ini", "ideProcessoFGTS", "codSusp"},
    {"S1010.ini", "ideProcessoSIND", "nrProc"}, {"S1010.ini", "ideProcessoSIND", "codSusp"},
    {"S1010.ini", "novaValidade", "IniValid"}, {"S1010.ini", "novaValidade", "FimValid"},
    // S1020
    {"S1020.ini", "evtTabLotacao", "id"}, {"S1020.ini", "evtTabLotacao", "sequencial"},
    {"S1020.ini", "evtTabLotacao", "ModoLancamento"}, {"S1020.ini", "ideEvento", "TpAmb"},
    {"S1020.ini", "ideEvento", "ProcEmi"}, {"S1020.ini", "ideEvento", "VerProc"},
    {"S1020.ini", "ideEmpregador", "TpInsc"}, {"S1020.ini", "ideEmpregador", "NrInsc"},
    {"S1020.ini", "ideLotacao", "codLotacao"}, {"S1020.ini", "ideLotacao", "IniValid"},
    {"S1020.ini", "ideLotacao", "FimValid"}, {"S1020.ini", "dadosLotacao", "tpLotacao"},
    {"S1020.ini", "dadosLotacao", "TpInsc"}, {"S1020.ini", "dadosLotacao", "NrInsc"},
    {"S1020.ini", "fpasLotacao", "Fpas"}, {"S1020.ini", "fpasLotacao", "codTercs"},
    {"S1020.ini", "fpasLotacao", "codTercsSusp"}, {"S1020.ini", "procJudTerceiro", "codSusp"},
    {"S1020.ini", "procJudTerceiro", "nrProcJud"}, {"S1020.ini", "procJudTerceiro", "codTerc"},
    {"S1020.ini", "NovaValidade", "IniValid"}, {"S1020.ini", "NovaValidade", "FimValid"},
    {"S1020.ini", "InfoEmprParcial", "tpInscContrat"}, {"S1020.ini", "InfoEmprParcial", "tpInscProp"},
    {"S1020.ini", "InfoEmprParcial", "NrInscContrat"}, {"S1020.ini", "InfoEmprParcial", "nrInscProp"},
    // S1030
    {"S1030.ini", "evtTabCargo", "id"}, {"S1030.ini", "evtTabCargo", "sequencial"},
    {"S1030.ini", "evtTabCargo", "ModoLancamento"}, {"S1030.ini", "ideEvento", "TpAmb"},
    {"S1030.ini", "ideEvento", "ProcEmi"}, {"S1030.ini", "ideEvento", "VerProc"},
    {"S1030.ini", "ideEmpregador", "TpInsc"}, {"S1030.ini", "ideEmpregador", "NrInsc"},
    {"S1030.ini", "ideCargo", "CodCargo"}, {"S1030.ini", "ideCargo", "IniValid"},
    {"S1030.ini", "ideCargo", "FimValid"}, {"S1030.ini", "dadosCargo", "codCBO"},
    {"S1030.ini", "dadosCargo", "nmCargo"}, {"S1030.ini", "cargoPublico", "acumCargo"},
    {"S1030.ini", "cargoPublico", "dedicExcl"}, {"S1030.ini", "cargoPublico", "contagemEsp"},
    {"S1030.ini", "leiCargo", "nrLei"}, {"S1030.ini", "leiCargo", "dtLei"}, {"S1030.ini", "leiCargo", "sitCargo"},
    {"S1030.ini", "NovaValidade", "IniValid"}, {"S1030.ini", "NovaValidade", "FimValid"},
    // S1040
    {"S1040.ini", "evtTabFuncao", "id"}, {"S1040.ini", "evtTabFuncao", "sequencial"},
    {"S1040.ini", "evtTabFuncao", "ModoLancamento"}, {"S1040.ini", "ideEvento", "TpAmb"},
    {"S1040.ini", "ideEvento", "ProcEmi"}, {"S1040.ini", "ideEvento", "VerProc"},
    {"S1040.ini", "ideEmpregador", "TpInsc"}, {"S1040.ini", "ideEmpregador", "NrInsc"},
    {"S1040.ini", "NovaValidade", "IniValid"}, {"S1040.ini", "NovaValidade", "FimValid"},
    {"S1040.ini", "dadosFuncao", "codCBO"}, {"S1040.ini", "dadosFuncao", "dscFuncao"},
    {"S1040.ini", "ideFuncao", "CodFuncao"}, {"S1040.ini", "ideFuncao", "IniValid"},
    {"S1040.ini", "ideFuncao", "FimValid"},
    // S1050
    {"S1050.ini", "evtTabHorTur", "id"}, {"S1050.ini", "evtTabHorTur", "sequencial"},
    {"S1050.ini", "evtTabHorTur", "ModoLancamento"}, {"S1050.ini", "ideEvento", "TpAmb"},
    {"S1050.ini", "ideEvento", "ProcEmi"}, {"S1050.ini", "ideEvento", "VerProc"},
    {"S1050.ini", "ideEmpregador", "TpInsc"}, {"S1050.ini", "ideEmpregador", "NrInsc"},
    {"S1050.ini", "ideHorContratual", "codHorContrat"}, {"S1050.ini", "ideHorContratual", "IniValid"},
    {"S1050.ini", "ideHorContratual", "FimValid"}, {"S1050.ini", "dadosHorContratual", "hrSaida"},
    {"S1050.ini", "dadosHorContratual", "perHorFlexivel"}, {"S1050.ini", "dadosHorContratual", "hrEntr"},
    {"S1050.ini", "dadosHorContratual", "durJornada"}, {"S1050.ini", "horarioIntervalo", "iniInterv"},
    {"S1050.ini", "horarioIntervalo", "termInterv"}, {"S1050.ini", "horarioIntervalo", "tpInterv"},
    {"S1050.ini", "horarioIntervalo", "durInterv"}, {"S1050.ini", "NovaValidade", "IniValid"},
    {"S1050.ini", "NovaValidade", "FimValid"},
    // S1060
    {"S1060.ini", "evtTabAmbiente", "id"}, {"S1060.ini", "evtTabAmbiente", "sequencial"},
    {"S1060.ini", "evtTabAmbiente", "ModoLancamento"}, {"S1060.ini", "ideEvento", "TpAmb"},
    {"S1060.ini", "ideEvento", "ProcEmi"}, {"S1060.ini", "ideEvento", "VerProc"},
    {"S1060.ini", "ideEmpregador", "TpInsc"}, {"S1060.ini", "ideEmpregador", "NrInsc"},
    {"S1060.ini", "ideAmbiente", "codAmb"}, {"S1060.ini", "ideAmbiente", "IniValid"},
    {"S1060.ini", "ideAmbiente", "FimValid"}, {"S1060.ini", "dadosAmbiente", "dscAmb"},
    {"S1060.ini", "dadosAmbiente", "localAmb"}, {"S1060.ini", "dadosAmbiente", "TpInsc"},
    {"S1060.ini", "dadosAmbiente", "NrInsc"}, {"S1060.ini", "fatorRisco", "codFatRis"},
    {"S1060.ini", "NovaValidade", "IniValid"}, {"S1060.ini", "NovaValidade", "FimValid"},
    // S1070
    {"S1070.ini", "evtTabProcesso", "id"}, {"S1070.ini", "evtTabProcesso", "sequencial"},
    {"S1070.ini", "evtTabProcesso", "ModoLancamento"}, {"S1070.ini", "ideEvento", "TpAmb"},
    {"S1070.ini", "ideEvento", "ProcEmi"}, {"S1070.ini", "ideEvento", "VerProc"},
    {"S1070.ini", "ideEmpregador", "TpInsc"}, {"S1070.ini", "ideEmpregador", "NrInsc"},
    {"S1070.ini", "infoSusp", "codSusp"}, {"S1070.ini", "infoSusp", "indSusp"},
    {"S1070.ini", "infoSusp", "dtDecisao"}, {"S1070.ini", "infoSusp", "indDeposito"},
    {"S1070.ini", "ideProcesso", "tpProc"}, {"S1070.ini", "ideProcesso", "nrProc"},
    {"S1070.ini", "ideProcesso", "IniValid"}, {"S1070.ini", "ideProcesso", "FimValid"},
    {"S1070.ini", "dadosProc", "IndAutoria"}, {"S1070.ini", "dadosProc", "indMatProc"},
    {"S1070.ini", "dadosProcJud", "DadosProcJudUfVara"}, {"S1070.ini", "dadosProcJud", "DadosProcJudcodMunic"},
    {"S1070.ini", "dadosProcJud", "DadosProcJudIdVara"}, {"S1070.ini", "NovaValidade", "IniValid"},
    {"S1070.ini", "NovaValidade", "FimValid"},
    // S1299
    {"S1299.ini", "evtFechaEvPer", "sequencial"}, {"S1299.ini", "ideEvento", "indApuracao"},
    {"S1299.ini", "ideEvento", "perApur"}, {"S1299.ini", "ideEvento", "TpAmb"},
    {"S1299.ini", "ideEvento", "ProcEmi"}, {"S1299.ini", "ideEvento", "VerProc"},
    {"S1299.ini", "ideEmpregador", "TpInsc"}, {"S1299.ini", "ideEmpregador", "NrInsc"},
    {"S1299.ini", "ideRespInf", "nmResp"}, {"S1299.ini", "ideRespInf", "cpfResp"},
    {"S1299.ini", "ideRespInf", "telefone"}, {"S1299.ini", "ideRespInf", "email"},
    {"S1299.ini", "infoFech", "evtRemun"}, {"S1299.ini", "infoFech", "evtPgtos"},
    {"S1299.ini", "infoFech", "evtAqProd"}, {"S1299.ini", "infoFech", "evtComProd"},
    {"S1299.ini", "infoFech", "evtContratAvNP"}, {"S1299.ini", "infoFech", "evtInfoComplPer"},
    {"S1299.ini", "infoFech", "compSemMovto"},
    // S1200
    {"S1200.ini", "evtRemun", "sequencial"}, {"S1200.ini", "ideEvento", "indRetif"},
    {"S1200.ini", "ideEvento", "NrRecibo"}, {"S1200.ini", "ideEvento", "indApuracao"},
    {"S1200.ini", "ideEvento", "perApur"}, {"S1200.ini", "ideEvento", "ProcEmi"},
    {"S1200.ini", "ideEvento", "VerProc"}, {"S1200.ini", "ideTrabalhador", "CpfTrab"},
    {"S1200.ini", "ideTrabalhador", "NisTrab"}, {"S1200.ini", "infoMV", "indMV"},
    {"S1200.ini", "remunOutrEmpr", "tpInsc"}, {"S1200.ini", "remunOutrEmpr", "nrInsc"},
    {"S1200.ini", "remunOutrEmpr", "codCateg"}, {"S1200.ini", "remunOutrEmpr", "vlrRemunOE"},
    {"S1200.ini", "infoComplem", "nmTrab"}, {"S1200.ini", "infoComplem", "DtNascto"},
    {"S1200.ini", "infoComplem", "codCBO"}, {"S1200.ini", "infoComplem", "natAtividade"},
    {"S1200.ini", "infoComplem", "qtdDiasTrab"}, {"S1200.ini", "sucessaoVinc", "cnpjEmpregAnt"},
    {"S1200.ini", "sucessaoVinc", "matricAnt"}, {"S1200.ini", "sucessaoVinc", "dtAdm"},
    {"S1200.ini", "sucessaoVinc", "observacao"}, {"S1200.ini", "procJudTrab", "tpTrib"},
    {"S1200.ini", "procJudTrab", "nrProcJud"}, {"S1200.ini", "procJudTrab", "codSusp"},
    {"S1200.ini", "dmDev", "ideDmDev"}, {"S1200.ini", "dmDev", "codCateg"}, {"S1200.ini", "ideEstabLot", "tpInsc"},
    {"S1200.ini", "ideEstabLot", "nrInsc"}, {"S1200.ini", "ideEstabLot", "codLotacao"},
    {"S1200.ini", "ideEstabLot", "qtdDiasAv"}, {"S1200.ini", "remunPerApur", "matricula"},
    {"S1200.ini", "remunPerApur", "indSimples"}, {"S1200.ini", "itensRemun", "codRubr"},
    {"S1200.ini", "itensRemun", "ideTabRubr"}, {"S1200.ini", "itensRemun", "qtdRubr"},
    {"S1200.ini", "itensRemun", "fatorRubr"}, {"S1200.ini", "itensRemun", "vrUnit"},
    {"S1200.ini", "itensRemun", "vrRubr"}, {"S1200.ini", "detOper", "cnpjOper"}, {"S1200.ini", "detOper", "regANS"},
    {"S1200.ini", "detOper", "vrPgTit"}, {"S1200.ini", "infoAgNocivo", "grauExp"},
    {"S1200.ini", "ideADC", "dtAcConv"}, {"S1200.ini", "ideADC", "tpAcConv"}, {"S1200.ini", "ideADC", "compAcConv"},
    {"S1200.ini", "ideADC", "dtEfAcConv"}, {"S1200.ini", "ideADC", "dsc"}, {"S1200.ini", "ideADC", "remunSuc"},
    {"S1200.ini", "InfoTrabInterm", "codConv"},
    // S1210
    {"S1210.ini", "evtPagto", "id"}, {"S1210.ini", "evtPagto", "sequencial"}, {"S1210.ini", "ideEvento", "TpAmb"},
    {"S1210.ini", "ideEvento", "ProcEmi"}, {"S1210.ini", "ideEvento", "VerProc"},
    {"S1210.ini", "ideEvento", "indRetif"}, {"S1210.ini", "ideEvento", "NrRecibo"},
    {"S1210.ini", "ideEvento", "perApur"}, {"S1210.ini", "ideEmpregador", "TpInsc"},
    {"S1210.ini", "ideEmpregador", "NrInsc"}, {"S1210.ini", "idebenef", "cpfbenef"},
    {"S1210.ini", "deps", "vrDedDep"}, {"S1210.ini", "infoPgto", "DtPgto"}, {"S1210.ini", "infoPgto", "TpPgto"},
    {"S1210.ini", "infoPgto", "IndResBr"}, {"S1210.ini", "detPgtoFl", "perRef"},
    {"S1210.ini", "detPgtoFl", "ideDmDev"}, {"S1210.ini", "detPgtoFl", "indPagtoTt"},
    {"S1210.ini", "detPgtoFl", "vrLiq"}, {"S1210.ini", "detPgtoFl", "nrRecArq"},
    {"S1210.ini", "retPgtoTot", "codRubr"}, {"S1210.ini", "retPgtoTot", "ideTabRubr"},
    {"S1210.ini", "retPgtoTot", "qtdRubr"}, {"S1210.ini", "retPgtoTot", "fatorRubr"},
    {"S1210.ini", "retPgtoTot", "vrUnit"}, {"S1210.ini", "retPgtoTot", "vrRubr"},
    {"S1210.ini", "retPgtoTot", "vrRub"}, {"S1210.ini", "detPgtoFer", "codCateg"},
    {"S1210.ini", "detPgtoFer", "matricula"}, {"S1210.ini", "detPgtoFer", "dtIniGoz"},
    {"S1210.ini", "detPgtoFer", "qtDias"}, {"S1210.ini", "detPgtoFer", "vrLiq"},
    {"S1210.ini", "detRubrFer", "codRubr"}, {"S1210.ini", "detRubrFer", "ideTabRubr"},
    {"S1210.ini", "detRubrFer", "qtdRubr"}, {"S1210.ini", "detRubrFer", "fatorRubr"},
    {"S1210.ini", "detRubrFer", "vrUnit"}, {"S1210.ini", "detRubrFer", "vrRubr"},
    {"S1210.ini", "penAlim", "cpfBenef"}, {"S1210.ini", "penAlim", "dtNasctoBenef"},
    {"S1210.ini", "penAlim", "vlrPensao"}, {"S1210.ini", "penAlim", "nmBenefic"},
    // S2190
    {"S2190.ini", "evtAdmPrelim", "sequencial"}, {"S2190.ini", "ideEvento", "TpAmb"},
    {"S2190.ini", "ideEvento", "ProcEmi"}, {"S2190.ini", "ideEvento", "VerProc"},
    {"S2190.ini", "ideEmpregador", "TpInsc"}, {"S2190.ini", "ideEmpregador", "NrInsc"},
    {"S2190.ini", "infoRegPrelim", "cpfTrab"}, {"S2190.ini", "infoRegPrelim", "dtNascto"},
    {"S2190.ini", "infoRegPrelim", "dtAdm"},
    // S2200
    {"S2200.ini", "evtAdmissao", "sequencial"}, {"S2200.ini", "ideEvento", "indRetif"},
    {"S2200.ini", "ideEvento", "NrRecibo"}, {"S2200.ini", "ideEvento", "ProcEmi"},
    {"S2200.ini", "ideEvento", "VerProc"}, {"S2200.ini", "ideEvento", "ModoLancamento"},
    {"S2200.ini", "ideEmpregador", "TpInsc"}, {"S2200.ini", "ideEmpregador", "NrInsc"},
    {"S2200.ini", "trabalhador", "CpfTrab"}, {"S2200.ini", "trabalhador", "NisTrab"},
    {"S2200.ini", "trabalhador", "NmTrab"}, {"S2200.ini", "trabalhador", "Sexo"},
    {"S2200.ini", "trabalhador", "RacaCor"}, {"S2200.ini", "trabalhador", "EstCiv"},
    {"S2200.ini", "trabalhador", "GrauInstr"}, {"S2200.ini", "trabalhador", "IndPriEmpr"},
    {"S2200.ini", "trabalhador", "nmSoc"}, {"S2200.ini", "Nascimento", "DtNascto"},
    {"S2200.ini", "Nascimento", "codMunic"}, {"S2200.ini", "Nascimento", "uf"},
    {"S2200.ini", "Nascimento", "PaisNascto"}, {"S2200.ini", "Nascimento", "PaisNac"},
    {"S2200.ini", "Nascimento", "NmMae"}, {"S2200.ini", "Nascimento", "NmPai"}, {"S2200.ini", "CTPS", "NrCtps"},
    {"S2200.ini", "CTPS", "SerieCtps"}, {"S2200.ini", "CTPS", "UfCtps"}, {"S2200.ini", "RIC", "DtExped"},
    {"S2200.ini", "RIC", "NrRic"}, {"S2200.ini", "RIC", "OrgaoEmissor"}, {"S2200.ini", "RG", "DtExped"},
    {"S2200.ini", "RG", "NrRg"}, {"S2200.ini", "RG", "OrgaoEmissor"}, {"S2200.ini", "RNE", "DtExped"},
    {"S2200.ini", "RNE", "NrRne"}, {"S2200.ini", "RNE", "OrgaoEmissor"}, {"S2200.ini", "OC", "DtExped"},
    {"S2200.ini", "OC", "DtValid"}, {"S2200.ini", "OC", "NrOc"}, {"S2200.ini", "OC", "OrgaoEmissor"},
    {"S2200.ini", "CNH", "categoriaCnh"}, {"S2200.ini", "CNH", "DtExped"}, {"S2200.ini", "CNH", "dtPriHab"},
    {"S2200.ini", "CNH", "DtValid"}, {"S2200.ini", "CNH", "nrRegCnh"}, {"S2200.ini", "CNH", "ufCnh"},
    {"S2200.ini", "enderecoBrasil", "Bairro"}, {"S2200.ini", "enderecoBrasil", "Cep"},
    {"S2200.ini", "enderecoBrasil", "codMunic"}, {"S2200.ini", "enderecoBrasil", "Complemento"},
    {"S2200.ini", "enderecoBrasil", "DscLograd"}, {"S2200.ini", "enderecoBrasil", "NrLograd"},
    {"S2200.ini", "enderecoBrasil", "TpLograd"}, {"S2200.ini", "enderecoBrasil", "uf"},
    {"S2200.ini", "enderecoExterior", "Bairro"}, {"S2200.ini", "enderecoExterior", "CodPostal"},
    {"S2200.ini", "enderecoExterior", "Complemento"}, {"S2200.ini", "enderecoExterior", "DscLograd"},
    {"S2200.ini", "enderecoExterior", "NmCid"}, {"S2200.ini", "enderecoExterior", "NrLograd"},
    {"S2200.ini", "enderecoExterior", "PaisResid"}, {"S2200.ini", "trabEstrangeiro", "CasadoBr"},
    {"S2200.ini", "trabEstrangeiro", "ClassTrabEstrang"}, {"S2200.ini", "trabEstrangeiro", "DtChegada"},
    {"S2200.ini", "trabEstrangeiro", "FilhosBr"}, {"S2200.ini", "infoDeficiencia", "DefAuditiva"},
    {"S2200.ini", "infoDeficiencia", "DefFisica"}, {"S2200.ini", "infoDeficiencia", "DefIntelectual"},
    {"S2200.ini", "infoDeficiencia", "DefMental"}, {"S2200.ini", "infoDeficiencia", "DefVisual"},
    {"S2200.ini", "infoDeficiencia", "infoCota"}, {"S2200.ini", "infoDeficiencia", "observacao"},
    {"S2200.ini", "infoDeficiencia", "ReabReadap"}, {"S2200.ini", "Aposentadoria", "TrabAposent"},
    {"S2200.ini", "Afastamento", "codMotAfast"}, {"S2200.ini", "Afastamento", "DtIniAfast"},
    {"S2200.ini", "Contato", "EmailAlternat"}, {"S2200.ini", "Contato", "EmailPrinc"},
    {"S2200.ini", "Contato", "FoneAlternat"}, {"S2200.ini", "Contato", "FonePrinc"},
    {"S2200.ini", "infoContrato", "CodCargo"}, {"S2200.ini", "infoContrato", "codCarreira"},
    {"S2200.ini", "infoContrato", "CodCateg"}, {"S2200.ini", "infoContrato", "CodFuncao"},
    {"S2200.ini", "infoContrato", "dtIngrCarr"}, {"S2200.ini", "ideTomadorServ", "NrInsc"},
    {"S2200.ini", "ideTomadorServ", "TpInsc"}, {"S2200.ini", "ideEstabVinc", "NrInsc"},
    {"S2200.ini", "ideEstabVinc", "TpInsc"}, {"S2200.ini", "observacoes", "observacao"},
    {"S2200.ini", "sucessaoVinc", "cnpjEmpregAnt"}, {"S2200.ini", "sucessaoVinc", "dtTransf"},
    {"S2200.ini", "sucessaoVinc", "MatricAnt"}, {"S2200.ini", "sucessaoVinc", "observacao"},
    {"S2200.ini", "transfDom", "cpfSubstituido"}, {"S2200.ini", "transfDom", "dtTransf"},
    {"S2200.ini", "transfDom", "MatricAnt"}, {"S2200.ini", "alvaraJudicial", "nrProcJud"},
    {"S2200.ini", "FGTS", "DtOpcFGTS"}, {"S2200.ini", "FGTS", "OpcFGTS"}, {"S2200.ini", "vinculo", "TpRegPrev"},
    {"S2200.ini", "vinculo", "TpRegTrab"}, {"S2200.ini", "vinculo", "Matricula"},
    {"S2200.ini", "vinculo", "NrRecInfPrelim"}, {"S2200.ini", "vinculo", "cadIni"},
    {"S2200.ini", "infoCeletista", "IndAdmissao"}, {"S2200.ini", "infoCeletista", "DtAdm"},
    {"S2200.ini", "infoCeletista", "TpAdmissao"}, {"S2200.ini", "infoCeletista", "TpRegJor"},
    {"S2200.ini", "infoCeletista", "NatAtividade"}, {"S2200.ini", "infoCeletista", "dtBase"},
    {"S2200.ini", "infoCeletista", "cnpjSindCategProf"}, {"S2200.ini", "filiacaoSindical", "CnpjSindTrab"},
    {"S2200.ini", "ideTrabSubstituido", "CpfTrabSubst"}, {"S2200.ini", "aprend", "NrInsc"},
    {"S2200.ini", "aprend", "TpInsc"}, {"S2200.ini", "infoEstatutario", "IndProvim"},
    {"S2200.ini", "infoEstatutario", "TpProv"}, {"S2200.ini", "infoEstatutario", "DtNomeacao"},
    {"S2200.ini", "infoEstatutario", "DtPosse"}, {"S2200.ini", "infoEstatutario", "DtExercicio"},
    {"S2200.ini", "infoEstatutario", "tpPlanRP"}, {"S2200.ini", "infoEstatutario", "nrProcJud"},
    {"S2200.ini", "LocalTrabGeral", "DescComp"}, {"S2200.ini", "LocalTrabGeral", "NrInsc"},
    {"S2200.ini", "LocalTrabGeral", "TpInsc"}, {"S2200.ini", "localTrabDom", "TpLograd"},
    {"S2200.ini", "localTrabDom", "DscLograd"}, {"S2200.ini", "localTrabDom", "NrLograd"},
    {"S2200.ini", "localTrabDom", "Complemento"}, {"S2200.ini", "localTrabDom", "Bairro"},
    {"S2200.ini", "localTrabDom", "Cep"}, {"S2200.ini", "localTrabDom", "CodMunic"},
    {"S2200.ini", "localTrabDom", "Uf"}, {"S2200.ini", "HorContratual", "QtdHrsSem"},
    {"S2200.ini", "HorContratual", "TpJornada"}, {"S2200.ini", "HorContratual", "DscTpJorn"},
    {"S2200.ini", "HorContratual", "tmpParc"}, {"S2200.ini", "HorContratual", "dtmpParc"},
    {"S2200.ini", "HorContratual", "horNoturno*"}, {"S2200.ini", "HorContratual", "dscJorn*"},
    {"S2200.ini", "duracao", "dtTerm"}, {"S2200.ini", "duracao", "TpContr"},
    {"S2200.ini", "remuneracao", "DscSalVar"}, {"S2200.ini", "remuneracao", "UndSalFixo"},
    {"S2200.ini", "remuneracao", "VrSalFx"}, {"S2200.ini", "desligamento", "DtDeslig"},
    {"S2200.ini", "dependente", "tpDep"}, {"S2200.ini", "dependente", "nmDep"},
    {"S2200.ini", "dependente", "cpfDep"}, {"S2200.ini", "dependente", "depIRRF"},
    {"S2200.ini", "dependente", "depSF"}, {"S2200.ini", "dependente", "DtNascto"},
    {"S2200.ini", "dependente", "incTrab"}, {"S2200.ini", "horario", "dia"},
    {"S2200.ini", "horario", "codHorContrat"},
    // S2206
    {"S2206.ini", "evtAltContratual", "Sequencial"}, {"S2206.ini", "ideEvento", "indRetif"},
    {"S2206.ini", "ideEvento", "nrRecibo"}, {"S2206.ini", "ideEvento", "tpAmb"},
    {"S2206.ini", "ideEvento", "procEmi"}, {"S2206.ini", "ideEvento", "verProc"},
    {"S2206.ini", "ideEmpregador", "tpInsc"}, {"S2206.ini", "ideEmpregador", "nrInsc"},
    {"S2206.ini", "ideVinculo", "cpfTrab"}, {"S2206.ini", "ideVinculo", "nisTrab"},
    {"S2206.ini", "ideVinculo", "matricula"}, {"S2206.ini", "altContratual", "dtAlteracao"},
    {"S2206.ini", "altContratual", "dtEf"}, {"S2206.ini", "altContratual", "dscAlt"},
    {"S2206.ini", "vinculo", "tpRegPrev"}, {"S2206.ini", "infoCeletista", "tpRegJor"},
    {"S2206.ini", "infoCeletista", "natAtividade"}, {"S2206.ini", "infoCeletista", "dtBase"},
    {"S2206.ini", "infoCeletista", "cnpjSindCategProf"}, {"S2206.ini", "trabTemp", "justContr"},
    {"S2206.ini", "aprend", "tpInsc"}, {"S2206.ini", "aprend", "nrInsc"},
    {"S2206.ini", "infoEstatutario", "tpPlanRP"}, {"S2206.ini", "infoContrato", "codCargo"},
    {"S2206.ini", "infoContrato", "codFuncao"}, {"S2206.ini", "infoContrato", "codCateg"},
    {"S2206.ini", "infoContrato", "codCarreira"}, {"S2206.ini", "infoContrato", "dtIngrCarr"},
    {"S2206.ini", "remuneracao", "vrSalFx"}, {"S2206.ini", "remuneracao", "undSalFixo"},
    {"S2206.ini", "remuneracao", "dscSalVar"}, {"S2206.ini", "duracao", "tpContr"},
    {"S2206.ini", "duracao", "dtTerm"}, {"S2206.ini", "localTrabGeral", "tpInsc"},
    {"S2206.ini", "localTrabGeral", "nrInsc"}, {"S2206.ini", "localTrabGeral", "descComp"},
    {"S2206.ini", "localTrabDom", "tpLograd"}, {"S2206.ini", "localTrabDom", "dscLograd"},
    {"S2206.ini", "localTrabDom", "nrLograd"}, {"S2206.ini", "localTrabDom", "complemento"},
    {"S2206.ini", "localTrabDom", "bairro"}, {"S2206.ini", "localTrabDom", "cep"},
    {"S2206.ini", "localTrabDom", "codMunic"}, {"S2206.ini", "localTrabDom", "uf"},
    {"S2206.ini", "horContratual", "qtdHrsSem"}, {"S2206.ini", "horContratual", "tpJornada"},
    {"S2206.ini", "horContratual", "dscTpJorn"}, {"S2206.ini", "horContratual", "tmpParc"},
    {"S2206.ini", "filiacaoSindical", "cnpjSindTrab"}, {"S2206.ini", "alvaraJudicial", "nrProcJud"},
    {"S2206.ini", "observacoes", "observacao"}, {"S2206.ini", "servPubl", "mtvAlter"},
    {"S2206.ini", "horario", "dia"}, {"S2206.ini", "horario", "codHorContrat"},
    // S2230
    {"S2230.ini", "evtAfastTemp", "Sequencial"}, {"S2230.ini", "ideEvento", "indRetif"},
    {"S2230.ini", "ideEvento", "nrRecibo"}, {"S2230.ini", "ideEvento", "Tpamb"},
    {"S2230.ini", "ideEvento", "ProcEmi"}, {"S2230.ini", "ideEvento", "VerProc"},
    {"S2230.ini", "ideEmpregador", "TpInsc"}, {"S2230.ini", "ideEmpregador", "NrInsc"},
    {"S2230.ini", "ideVinculo", "cpfTrab"}, {"S2230.ini", "ideVinculo", "nisTrab"},
    {"S2230.ini", "ideVinculo", "matricula"}, {"S2230.ini", "ideVinculo", "CodCateg"},
    {"S2230.ini", "iniAfastamento", "DtIniAfast"}, {"S2230.ini", "iniAfastamento", "CodMotAfast"},
    {"S2230.ini", "iniAfastamento", "InfoMesmoMtv"}, {"S2230.ini", "iniAfastamento", "TpAcidTransito"},
    {"S2230.ini", "iniAfastamento", "observacao"}, {"S2230.ini", "infoAtestado", "CodCid"},
    {"S2230.ini", "infoAtestado", "qtDiasAfast"}, {"S2230.ini", "emitente", "nmEmit"},
    {"S2230.ini", "emitente", "ideOC"}, {"S2230.ini", "emitente", "nrOc"}, {"S2230.ini", "emitente", "ufOc"},
    {"S2230.ini", "infoCessao", "cnpjCess"}, {"S2230.ini", "infoCessao", "infOnus"},
    {"S2230.ini", "infoMandSind", "cnpjSind"}, {"S2230.ini", "infoMandSind", "infOnusRemun"},
    {"S2230.ini", "infoRetif", "origRetif"}, {"S2230.ini", "infoRetif", "tProc"},
    {"S2230.ini", "infoRetif", "nrProc"}, {"S2230.ini", "finAfastamento", "dttermAfast"},
    // S2250
    {"S2250.ini", "evtAfastTemp", "sequencial"}, {"S2250.ini", "evtAfastTemp", "cancelamento"},
    {"S2250.ini", "ideEvento", "indRetif"}, {"S2250.ini", "ideEvento", "NrRecibo"},
    {"S2250.ini", "ideEvento", "TpAmb"}, {"S2250.ini", "ideEvento", "ProcEmi"},
    {"S2250.ini", "ideEvento", "VerProc"}, {"S2250.ini", "ideEmpregador", "TpInsc"},
    {"S2250.ini", "ideEmpregador", "NrInsc"}, {"S2250.ini", "ideVinculo", "CpfTrab"},
    {"S2250.ini", "ideVinculo", "NisTrab"}, {"S2250.ini", "ideVinculo", "Matricula"},
    {"S2250.ini", "detAvPrevio", "dtAvPrv"}, {"S2250.ini", "detAvPrevio", "dtPrevDeslig"},
    {"S2250.ini", "detAvPrevio", "tpAvPrevio"}, {"S2250.ini", "detAvPrevio", "observacao"},
    {"S2250.ini", "CancAvPrevio", "dtCancAvPrv"}, {"S2250.ini", "CancAvPrevio", "mtvCancAvPrevio"},
    {"S2250.ini", "CancAvPrevio", "observacao"},
    // S2299
    {"S2299.ini", "evTdeslig", "sequencial"}, {"S2299.ini", "ideEvento", "indRetif"},
    {"S2299.ini", "ideEvento", "NrRecibo"}, {"S2299.ini", "ideEvento", "TpAmb"},
    {"S2299.ini", "ideEvento", "ProcEmi"}, {"S2299.ini", "ideEvento", "VerProc"},
    {"S2299.ini", "ideEmpregador", "TpInsc"}, {"S2299.ini", "ideEmpregador", "NrInsc"},
    {"S2299.ini", "ideVinculo", "CpfTrab"}, {"S2299.ini", "ideVinculo", "NisTrab"},
    {"S2299.ini", "ideVinculo", "Matricula"}, {"S2299.ini", "infoDeslig", "mtvDeslig"},
    {"S2299.ini", "infoDeslig", "dtDeslig"}, {"S2299.ini", "infoDeslig", "indPagtoAPI"},
    {"S2299.ini", "infoDeslig", "dtProjFimAPI"}, {"S2299.ini", "infoDeslig", "pensAlim"},
    {"S2299.ini", "infoDeslig", "percAliment"}, {"S2299.ini", "infoDeslig", "vrAlim"},
    {"S2299.ini", "infoDeslig", "nrCertObito"}, {"S2299.ini", "infoDeslig", "nrProcTrab"},
    {"S2299.ini", "infoDeslig", "indCumprParc"}, {"S2299.ini", "infoDeslig", "observacao"},
    {"S2299.ini", "sucessaoVinc", "cnpjEmpSucessora"}, {"S2299.ini", "transfTit", "cpfSubstituto"},
    {"S2299.ini", "transfTit", "dtNascto"}, {"S2299.ini", "dmDev", "ideDmDev"},
    {"S2299.ini", "ideEstabLot", "tpInsc"}, {"S2299.ini", "ideEstabLot", "nrInsc"},
    {"S2299.ini", "ideEstabLot", "codLotacao"}, {"S2299.ini", "detVerbas", "codRubr"},
    {"S2299.ini", "detVerbas", "ideTabRubr"}, {"S2299.ini", "detVerbas", "qtdRubr"},
    {"S2299.ini", "detVerbas", "fatorRubr"}, {"S2299.ini", "detVerbas", "vrUnit"},
    {"S2299.ini", "detVerbas", "vrRubr"}, {"S2299.ini", "infoAgNocivo", "grauExp"},
    // S1035 (flat: no sections)
    {"S1035.ini", "", "id"}, {"S1035.ini", "", "IdeEventoTpAmb"}, {"S1035.ini", "", "IdeEventoProcEmi"},
    {"S1035.ini", "", "IdeEventoVerProc"}, {"S1035.ini", "", "IdeEmpregadorTpInsc"},
    {"S1035.ini", "", "IdeEmpregadorNrInsc"}, {"S1035.ini", "", "ModoLancamento"},
    {"S1035.ini", "", "ideCarreiracodCarreira"}, {"S1035.ini", "", "ideCarreiraIniValid"},
    {"S1035.ini", "", "ideCarreirafimValid"}, {"S1035.ini", "", "dadosCarreiradscCarreira"},
    {"S1035.ini", "", "dadosCarreiraleiCarr"}, {"S1035.ini", "", "dadosCarreiradtLeiCarr"},
    {"S1035.ini", "", "dadosCarreirasitCarr"}, {"S1035.ini", "", "NovaValidadeiniValid"},
    {"S1035.ini", "", "NovaValidadeFimValid"},
    // S1080 (flat: no sections)
    {"S1080.ini", "", "id"}, {"S1080.ini", "", "IdeEventoTpAmb"}, {"S1080.ini", "", "IdeEventoProcEmi"},
    {"S1080.ini", "", "IdeEventoVerProc"}, {"S1080.ini", "", "IdeEmpregadorTpInsc"},
    {"S1080.ini", "", "IdeEmpregadorNrInsc"}, {"S1080.ini", "", "ModoLancamento"},
    {"S1080.ini", "", "IdeOperPortuariocnpjOpPortuario"}, {"S1080.ini", "", "IdeOperPortuarioIniValid"},
    {"S1080.ini", "", "IdeOperPortuarioFimValid"}, {"S1080.ini", "", "DadosOperPortuarioAliqRat"},
    {"S1080.ini", "", "DadosOperPortuarioFap"}, {"S1080.ini", "", "DadosOperPortuarioAliqRatAjust"},
    {"S1080.ini", "", "NovaValidadeIniValid"}, {"S1080.ini", "", "NovaValidadeFimValid"},
};

// Keys of the tables that no folder that builds can give, with the reason.
const struct {
  // Matched as exact text against the table's row, as are the two fields after it. A reason
  // excuses a row only when all three agree, so it should be copied from the table as it is
  // written there.
  const char* Arquivo;
  // Case counts in this match, although Dada ignores it: "ideprocessofgts" here would excuse
  // nothing, and the row written "ideProcessoFGTS" would go on failing.
  const char* Grupo;
  // No beginning is matched when a reason is looked up: to excuse a row that ends in "*", the
  // reason would have to carry the same "*".
  const char* Chave;
  const char* Motivo;
} kChavesQueNaoConstroem[] = {
    {"S1010.ini", "ideProcessoFGTS", "codSusp", "no layout has the element: given, it is refused naming it"},
    {"S1010.ini", "ideProcessoSIND", "codSusp", "no layout has the element: given, it is refused naming it"},
};

// Lowers only the letters A to Z, by their character range, so the result does not depend on the
// locale and the bytes of accented letters pass unchanged. The spelling of one key varies between
// tables and files ("ID", "id"; "NrRecibo", "nrRecibo"), so both sides of a comparison have to go
// through here. The parameter is a copy: the caller's text is kept.
std::string Min(std::string s) {
  // Taken by reference so that the change lands in the copy itself; by value, the loop would lower
  // a temporary character and return the text as it came.
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The section's group: without brackets and without the digits that number it.
std::string Grupo(const std::string& Secao) {
  // Takes what lies between the first character and the first "]". For "[infoPgto001]" the bracket
  // is at 12, so 11 characters are taken from position 1, "infoPgto001", and the loop below cuts
  // it to "infoPgto". Without a "]" the count becomes huge and substr stops at the end of the
  // line. The line must not be empty, or substr throws; the caller has already seen its "[".
  std::string g = Secao.substr(1, Secao.find(']') - 1);
  while (!g.empty() && g.back() >= '0' && g.back() <= '9') g.pop_back();
  // Lowered here so that the set holds one spelling of each group: "[NovaValidade]" and
  // "[novaValidade]" both become "novavalidade". Dada lowers the row's group in the same way
  // before it compares them.
  return Min(g);
}

// A key found in the folder with a value. The group and the key are stored already lowered and the
// group without its number, while the file name is kept as given; Dada relies on that form. The
// strings are owned here, so an entry stays valid after the folder it was read from is gone.
struct TDada {
  std::string arquivo, grupo, chave;
  // The order std::set needs. It must take in all three fields: with one left out, keys that
  // differ only there would count as equal and the set would keep just the first of them, for
  // instance TpInsc of ideEmpregador but not TpInsc of ideEstab.
  bool operator<(const TDada& o) const {
    // std::tie builds tuples of references, so the strings are compared in place, field by field
    // from the left, without being copied.
    return std::tie(arquivo, grupo, chave) < std::tie(o.arquivo, o.grupo, o.chave);
  }
};

std::set<TDada> ChavesDadas() {
  std::set<TDada> r;
  // Both layouts feed the same set, so a key that only one of them can give still counts as given.
  // The loop below names the member Arquivos directly on the call's result; if that result is a
  // temporary, this form keeps it alive for the whole loop, which a call to a member function
  // returning a reference would not do in every C++ standard.
  for (TVersaoeSocial v : {ve02_05_00, veS01_00_00})
    for (const folhatest::TArquivoExportacao& a : folhatest::PastaDasPropriedades(v).Arquivos) {
      // Declared inside the file loop so that each file starts with no group. Moved outside, the
      // last section of one file would be put on the first lines of the next. In a flat file it
      // stays empty to the end, and its keys are stored with "" as their group.
      std::string grupo;
      // The order of the lines matters here: a key belongs to the last section header seen above
      // it in the same file.
      for (const std::string& l : a.Linhas) {
        // A header is known by a "[" in the very first column. With a space before it, the line
        // would fall through to the key branch, be dropped there for having no "=", and leave the
        // earlier group in force for the keys below it.
        if (!l.empty() && l[0] == '[') {
          // Replaces the group whole, since sections do not nest in this reading.
          // "[dependente001]" followed by "[dependente002]" sets the same "dependente" twice, so
          // the keys of both come together under one group.
          grupo = Grupo(l);
          // A header is never also read as a key, not even if an "=" stands somewhere in it.
          continue;
        }
        // The first "=" splits the line, so a value may hold others: "observacao=a=b" gives the
        // key "observacao".
        const size_t igual = l.find('=');
        // Drops lines without an "=" and keys left blank. "dtAdm=" and "dtAdm=" followed only by
        // spaces are not given, because removing such a line would try nothing; "indRetif=0" is
        // given, since zero is a value. Only the space counts as blank. The test for npos must
        // come first: npos + 1 wraps to 0, and the search would then run over the whole line.
        if (igual == std::string::npos || l.find_first_not_of(' ', igual + 1) == std::string::npos) continue;
        // The key is all the text before the "=", lowered but not trimmed: "TpInsc =1" would be
        // stored with its space and match no row. Inserting a key that is already there changes
        // nothing, so repeats need no check.
        r.insert({a.Nome, grupo, Min(l.substr(0, igual))});
      }
    }
  return r;
}

// Tells whether at least one key of the folder satisfies the row. It walks the whole set instead
// of using find, because a row may leave the group open or give only the beginning of a key, and
// neither can be looked up as one exact entry. The entries must come from ChavesDadas, whose
// groups and keys are already lowered.
bool Dada(const std::set<TDada>& Dadas, const TChaveDaTabela& k) {
  // Lowered once, before the loop, as it is the same for every entry compared. A final "*" is
  // still part of it at this point.
  const std::string chave = Min(k.Chave);
  // The check for empty comes first because back() on an empty string is undefined. Only a "*" at
  // the very end makes the row a beginning; anywhere else it would be compared as a plain
  // character.
  const bool prefixo = !chave.empty() && chave.back() == '*';
  for (const TDada& d : Dadas) {
    // Passes over entries of other files and, when the row names a group, of other groups.
    // *k.Grupo is the group's first character, which is zero for "", so a flat row such as
    // {"S1035.ini", "", "id"} skips the group comparison. The comparison with k.Arquivo is by
    // text, since d.arquivo is a std::string.
    if (d.arquivo != k.Arquivo || (*k.Grupo && d.grupo != Min(k.Grupo))) continue;
    // For a beginning, the "*" is cut off and rfind with position 0 can match only at the start of
    // the key. "hornoturno*" becomes "hornoturno", which accepts "hornoturno" and "hornoturno1"
    // but not "xhornoturno". Any other row needs the whole key to be equal, so a given "vrrubr"
    // does not satisfy "vrrub".
    if (prefixo ? d.chave.rfind(chave.substr(0, chave.size() - 1), 0) == 0 : d.chave == chave) return true;
  }
  return false;
}

// Checks both ways: each row of the table must be given by the folder or have a reason, and each
// reason must belong to a key the folder does not give. Failures here do not stop the test, so one
// run shows all the missing keys and all the outdated reasons together.
TEST(ChavesDaPasta, EveryKeyOfTheReadersTablesIsGivenByTheFolderThePropertiesRunOver) {
  // Gathered once, because it goes through the folders of both layouts; the loop over the table
  // and the loop over the reasons then ask the same set.
  const std::set<TDada> dadas = ChavesDadas();
  // Counts the rows that are neither given nor excused, one for each failure added in the loop, so
  // a row repeated in the table would count twice.
  int faltam = 0;
  for (const TChaveDaTabela& k : kChavesDasTabelas) {
    // Rows that are given leave first, so the reasons are looked up only for missing ones. A
    // reason whose key has since been given is therefore not noticed here; the loop at the end of
    // the test catches it.
    if (Dada(dadas, k)) continue;
    // Starts again for each row, so that the reason found for one key cannot excuse the next.
    bool comMotivo = false;
    // Each side is wrapped in std::string because == between two const char* compares addresses,
    // and whether equal literals share one address is up to the compiler.
    for (const auto& x : kChavesQueNaoConstroem)
      comMotivo = comMotivo || (std::string(x.Arquivo) == k.Arquivo && std::string(x.Grupo) == k.Grupo &&
                                std::string(x.Chave) == k.Chave);
    // An excused key is neither counted nor reported, so the two rows with codSusp of
    // ideProcessoFGTS and ideProcessoSIND do not add to faltam.
    if (comMotivo) continue;
    ++faltam;
    // ADD_FAILURE marks the test as failed and lets the loop go on, where FAIL would return at the
    // first missing key. The row is printed in the table's own spelling, so it can be searched for
    // as it stands; a flat file shows an empty "[]".
    ADD_FAILURE() << "chave que nenhum arquivo da pasta dá: " << k.Arquivo << " [" << k.Grupo << "] " << k.Chave;
  }
  // Stores the count as a property of this test in Google Test's report file, when one is asked
  // for. It is recorded on a passing run too, with the value 0.
  RecordProperty("ChavesQueFaltam", faltam);
  // A reason for a key the folder does give is a reason no longer true.
  for (const auto& x : kChavesQueNaoConstroem)
    EXPECT_FALSE(Dada(dadas, {x.Arquivo, x.Grupo, x.Chave})) << x.Arquivo << " [" << x.Grupo << "] " << x.Chave;
}

// Each kind with a retification gives one with its receipt.
TEST(ChavesDaPasta, EachKindWithARetificationGivesOneWithItsReceipt) {
  // Here the layouts are checked one by one, unlike in ChavesDadas, which joins them: a
  // retification present in only one layout fails for the other.
  for (TVersaoeSocial v : {ve02_05_00, veS01_00_00}) {
    // Kept in a local so that the folder is asked for once per layout and then searched for each
    // of the seven names.
    const folhatest::TPastaExportacao p = folhatest::PastaDasPropriedades(v);
    // These are the files whose rows in the table above have indRetif under ideEvento. The list is
    // written by hand and not derived from the table, so a new kind with that key has to be added
    // here as well.
    for (const char* nome : {"S1200.ini", "S1210.ini", "S2200.ini", "S2206.ini", "S2230.ini", "S2250.ini", "S2299.ini"}) {
      // Belongs to one name in one layout. It also stays false when the folder has no file of that
      // name, so a missing kind fails just as one without a retification does.
      bool achou = false;
      // The folder may hold several files with the same name, so the search goes through all of
      // them. One that carries the retification is enough; the others may be first submissions.
      for (const folhatest::TArquivoExportacao& a : p.Arquivos) {
        if (a.Nome != nome) continue;
        // Both flags start again with each file. Kept across files, an indRetif=2 in one and a
        // receipt in another would pass together although neither file is a complete retification.
        bool dois = false, recibo = false;
        for (const std::string& l : a.Linhas) {
          // The whole line must be equal once lowered: "indRetif=2" counts, while "indRetif=1" or
          // "indRetif=2" with a space after it does not. The section it stands in is not looked
          // at. Once a line has set the flag, later lines cannot clear it.
          dois = dois || Min(l) == "indretif=2";
          // The line is lowered whole, value included, but the constant is appended as it is. The
          // two can be equal only while kReciboRetificado has no letters from A to Z in capitals.
          // Lowering the key lets both spellings, "NrRecibo" and "nrRecibo", match.
          recibo = recibo || Min(l) == Min("nrRecibo=") + folhatest::kReciboRetificado;
        }
        // Joined per file, after all its lines are read, so the order of the two keys within the
        // file does not matter.
        achou = achou || (dois && recibo);
      }
      // EXPECT_TRUE lets the loops go on, so one run names each pair of layout and file that lacks
      // its retification, out of the fourteen checked.
      EXPECT_TRUE(achou) << NomeLeiaute(v) << " " << nome;
    }
  }
}

}  // namespace
