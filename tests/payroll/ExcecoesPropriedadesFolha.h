#pragma once
// The exceptions of the payroll road's properties (PropriedadesFolhaTest): keys whose removal, emptying
// or out-of-list value may give something other than the required-key error, the event less the key's
// own element, or the given code in its element. Each row names its class, which says what the key
// must still give:
//  E1 variant selector: the key's error, or a schema-valid event of the other variant;
//  E2 dependants of a code: the key's error, or the complete folder's event unchanged (the code's
//     default is the folder's own value and nothing depends on it there);
//  E3 identity and mode: only the Id attribute and the mode group may change (or the key's error);
//  E4 values the program supplies (settings, window): the event unchanged, or the key's error;
//  Regra: a rule of the layout, quoted in the reason, that requires the key's element given the
//     file's other values although the XSD lets it go: the key's error only;
//  Tipo: a number whose inscription type the program writes beside it (the file has no key for the
//     type): taken away, the event less the number and that type (and the group they leave empty);
//  Conversao: an explicit row of the payroll's conversion tables: an out-of-list value is refused
//     naming the key, or the event differs at the key's own element only.
// Layouts: 1 2.05.00, 2 S-1.0, 3 both. No wildcards: one row per file, section and key. A row that no
// longer gives its key an outcome the property needs fails the property.
#include <vector>

namespace folhatest {

struct TExcecaoPropriedade {
  const char* Arquivo;  // the kind's file ("S1010.ini")
  const char* Secao;    // as the folder writes it ("" for the flat files)
  const char* Chave;
  int Leiautes;
  const char* Classe;  // "E1", "E2", "E3", "E4", "Regra", "Tipo", "Conversao"
  const char* Motivo;
};

inline const TExcecaoPropriedade kExcecoesPropriedades[] = {
    // E3: the record's identity, numbering and mode.
    {"S1000.ini", "[evtInfoEmpregador]", "ModoLancamento", 3, "E3", "the mode: inclusion when not given"},
    {"S1005.ini", "[evtTabEstab]", "ModoLancamento", 3, "E3", "the mode: inclusion when not given"},
    {"S1010.ini", "[evtTabRubrica]", "ModoLancamento", 3, "E3", "the mode: inclusion when not given"},
    {"S1020.ini", "[evtTabLotacao]", "ModoLancamento", 3, "E3", "the mode: inclusion when not given"},
    {"S1030.ini", "[evtTabCargo]", "ModoLancamento", 1, "E3", "the mode: inclusion when not given"},
    {"S1035.ini", "", "id", 1, "E3", "the flat file's running number"},
    {"S1035.ini", "", "ModoLancamento", 1, "E3", "the mode's digit"},
    {"S1040.ini", "[evtTabFuncao]", "ModoLancamento", 1, "E3", "the mode: inclusion when not given"},
    {"S1050.ini", "[evtTabHorTur]", "ModoLancamento", 1, "E3", "the mode: inclusion when not given"},
    {"S1060.ini", "[evtTabAmbiente]", "ModoLancamento", 1, "E3", "the mode: inclusion when not given"},
    {"S1070.ini", "[evtTabProcesso]", "ModoLancamento", 3, "E3", "the mode: inclusion when not given"},
    {"S1080.ini", "", "id", 1, "E3", "the flat file's running number"},
    {"S1080.ini", "", "ModoLancamento", 1, "E3", "the mode's digit"},
    // E4: the program's version, "1.0" when the file gives none (the folder's own value).
    {"S1000.ini", "[ideEvento]", "VerProc", 3, "E4", "the version the program supplies: 1.0 when not given"},
    {"S1005.ini", "[ideEvento]", "VerProc", 3, "E4", "the version the program supplies: 1.0 when not given"},
    {"S1010.ini", "[ideEvento]", "VerProc", 3, "E4", "the version the program supplies: 1.0 when not given"},
    {"S1020.ini", "[ideEvento]", "VerProc", 3, "E4", "the version the program supplies: 1.0 when not given"},
    {"S1030.ini", "[ideEvento]", "VerProc", 1, "E4", "the version the program supplies: 1.0 when not given"},
    {"S1035.ini", "", "IdeEventoVerProc", 1, "E4", "the version the program supplies: 1.0 when not given"},
    {"S1040.ini", "[ideEvento]", "VerProc", 1, "E4", "the version the program supplies: 1.0 when not given"},
    {"S1050.ini", "[ideEvento]", "VerProc", 1, "E4", "the version the program supplies: 1.0 when not given"},
    {"S1060.ini", "[ideEvento]", "VerProc", 1, "E4", "the version the program supplies: 1.0 when not given"},
    {"S1070.ini", "[ideEvento]", "VerProc", 3, "E4", "the version the program supplies: 1.0 when not given"},
    {"S1080.ini", "", "IdeEventoVerProc", 1, "E4", "the version the program supplies: 1.0 when not given"},
    {"S1200.ini", "[ideEvento]", "VerProc", 3, "E4", "the version the program supplies: 1.0 when not given"},
    {"S1210.ini", "[ideEvento]", "VerProc", 3, "E4", "the version the program supplies: 1.0 when not given"},
    {"S2190.ini", "[ideEvento]", "VerProc", 3, "E4", "the version the program supplies: 1.0 when not given"},
    {"S2200.ini", "[ideEvento]", "VerProc", 3, "E4", "the version the program supplies: 1.0 when not given"},
    {"S2206.ini", "[ideEvento]", "verProc", 3, "E4", "the version the program supplies: 1.0 when not given"},
    {"S2230.ini", "[ideEvento]", "VerProc", 3, "E4", "the version the program supplies: 1.0 when not given"},
    {"S2250.ini", "[ideEvento]", "VerProc", 1, "E4", "the version the program supplies: 1.0 when not given"},
    {"S2299.ini", "[ideEvento]", "VerProc", 3, "E4", "the version the program supplies: 1.0 when not given"},
    // E4: the payroll leaves the country blank for a Brazilian; its reader's table makes it 105 (Brazil).
    {"S2200.ini", "[Nascimento]", "PaisNascto", 3, "E4", "blank: Brazil (105), as the payroll's reader table says"},
    {"S2200.ini", "[Nascimento]", "PaisNac", 3, "E4", "blank: Brazil (105), as the payroll's reader table says"},
    // E2: indRetif left blank with no nrRecibo stays an original (the payroll's table row).
    {"S1200.ini", "[ideEvento]", "indRetif", 3, "E2", "blank with no receipt number: an original, as the payroll's table says"},
    {"S1210.ini", "[ideEvento]", "indRetif", 3, "E2", "blank with no receipt number: an original, as the payroll's table says"},
    {"S2200.ini", "[ideEvento]", "indRetif", 3, "E2", "blank with no receipt number: an original, as the payroll's table says"},
    {"S2206.ini", "[ideEvento]", "indRetif", 3, "E2", "blank with no receipt number: an original, as the payroll's table says"},
    {"S2230.ini", "[ideEvento]", "indRetif", 3, "E2", "blank with no receipt number: an original, as the payroll's table says"},
    {"S2250.ini", "[ideEvento]", "indRetif", 1, "E2", "blank with no receipt number: an original, as the payroll's table says"},
    {"S2299.ini", "[ideEvento]", "indRetif", 3, "E2", "blank with no receipt number: an original, as the payroll's table says"},
    // Regra: the receipt a retification requires (S-1.0 tipos.xsd, TS_nrRecibo: "O preenchimento é
    // obrigatório se {indRetif} = [2]"; the 2.x ideEvento says the same of nrRecibo).
    {"S1200.ini", "[ideEvento]", "NrRecibo", 3, "Regra", "nrRecibo: 'obrigatório se indRetif = [2]'; the folder's retification gives 2"},
    {"S1210.ini", "[ideEvento]", "NrRecibo", 3, "Regra", "nrRecibo: 'obrigatório se indRetif = [2]'; the folder's retification gives 2"},
    {"S2200.ini", "[ideEvento]", "NrRecibo", 3, "Regra", "nrRecibo: 'obrigatório se indRetif = [2]'; the folder's retification gives 2"},
    {"S2206.ini", "[ideEvento]", "nrRecibo", 3, "Regra", "nrRecibo: 'obrigatório se indRetif = [2]'; the folder's retification gives 2"},
    {"S2230.ini", "[ideEvento]", "nrRecibo", 3, "Regra", "nrRecibo: 'obrigatório se indRetif = [2]'; the folder's retification gives 2"},
    {"S2250.ini", "[ideEvento]", "NrRecibo", 1, "Regra", "nrRecibo: 'obrigatório se indRetif = [2]'; the folder's retification gives 2"},
    {"S2299.ini", "[ideEvento]", "NrRecibo", 3, "Regra", "nrRecibo: 'obrigatório se indRetif = [2]'; the folder's retification gives 2"},
    // Regra: S-1.0 annotations that require an element the XSD lets go.
    {"S1000.ini", "[infoCadastro]", "IndCoop", 2, "Regra", "S-1.0 indCoop: 'O preenchimento do campo é exclusivo e obrigatório para PJ'"},
    {"S1000.ini", "[infoCadastro]", "Indconstr", 2, "Regra", "S-1.0 indConstr: 'O preenchimento do campo é exclusivo e obrigatório para PJ'"},
    {"S1005.ini", "[AliqGilrat]", "AliqRat", 2, "Regra", "S-1.0 aliqRat: 'obrigatório e exclusivo se a alíquota informada for diferente' (the file gives procAdmJudRat)"},
    {"S1005.ini", "[AliqGilrat]", "Fap", 2, "Regra", "S-1.0 fap: 'Preenchimento obrigatório e exclusivo por Pessoa Jurídica e: a) ideEstab/tpInsc = [4] e o campo cnpjResp não estiver informado' (the folder gives a legal entity's construction site)"},
    {"S2200.ini", "[infoContrato]", "CodCargo", 2, "Regra", "S-1.0 nmCargo, named by the job's code: 'O preenchimento é obrigatório, exceto se ... cargo em comissão'"},
    {"S1200.ini", "[sucessaoVinc]", "cnpjEmpregAnt", 2, "Regra", "S-1.0 writes the former employer's CNPJ as sucessaoVinc/nrInsc, which the group requires"},
    {"S2200.ini", "[sucessaoVinc]", "cnpjEmpregAnt", 2, "Regra", "S-1.0 writes the former employer's CNPJ as sucessaoVinc/nrInsc, which the group requires"},
    {"S1070.ini", "[dadosProc]", "IndAutoria", 3, "Regra", "indAutoria: 'Preenchimento obrigatório se tpProc = [2]' (the file's tpProc 1 is the reader's ordinal of a judicial process)"},
    {"S1020.ini", "[InfoEmprParcial]", "nrInscProp", 2, "Regra", "S-1.0 nrInscProp: 'Preenchimento obrigatório e exclusivo se tpInscProp for informado'"},
    {"S1020.ini", "[InfoEmprParcial]", "tpInscProp", 2, "Regra", "S-1.0 nrInscProp: 'Deve ser um número de CNPJ ou CPF válido, conforme indicado em tpInscProp' (the file gives nrInscProp)"},
    {"S2299.ini", "[sucessaoVinc]", "cnpjEmpSucessora", 2, "Regra", "S-1.0 sucessaoVinc: 'CONDICAO_GRUPO: O (se mtvDeslig = [11, 12, 13, 28, 29, 37, 43])'"},
    // Regra: the payroll reader's closing keys (a group ends at its last key; without it the group's
    // values have no group).
    {"S1210.ini", "[infoPgto01]", "IndResBr", 2, "Regra", "the payment group's closing key: IndResBr closes the group"},
    {"S1210.ini", "[retPgtoTot0100101]", "vrRubr", 2, "Regra", "the rubric paid in total's closing key: vrRubr or vrRub closes the group"},
    {"S1210.ini", "[retPgtoTot0100102]", "vrRub", 2, "Regra", "the rubric paid in total's closing key: vrRubr or vrRub closes the group"},
    // Tipo: 2.x writes the successor's inscription type (CNPJ) beside its number; the file gives the number only,
    // and 2.x asks for the group with no reason of termination (S-1.0's rule is the Regra row above).
    {"S2299.ini", "[sucessaoVinc]", "cnpjEmpSucessora", 1, "Tipo", "2.x tpInscSuc is written for the successor's CNPJ: without the number neither goes"},
    // E2: both notice groups write one note, the line read last wins (the payroll reader's table).
    {"S2250.ini", "[CancAvPrevio]", "observacao", 1, "E2", "one note for both groups: the line read last wins, as the payroll's table says"},
};

// The sections of the folder whose emptying the section property (b) does not compare with the
// section taken out, each with the rule that makes them differ:
//  Pai: a section with something under it (the parent of the groups that follow and name it):
//     emptied, it adds no entry and its children are refused naming it; taken out, they follow
//     another parent or name one the record lacks;
//  Numeracao: a numbered section whose number places the sections after it: emptied, it keeps its
//     place; taken out, the next section of its kind is out of sequence (an import error for an
//     amount);
//  Regra: a rule of the payroll's reader table for an empty value (quoted in the reason), which a key
//     taken out does not meet.
// Emptied, such a section is refused naming it or one of its keys, or builds events valid in the
// schema; a section of blanks without its last key does what the emptied section without it does.
struct TSecaoComAlgoSobEla {
  const char* Arquivo;
  const char* Secao;  // as the folder writes it
  int Leiautes;       // 1 2.05.00, 2 S-1.0, 3 both
  const char* Motivo;
};

inline const std::vector<TSecaoComAlgoSobEla> kSecoesComAlgoSobElas = {
    // Pai.
    {"S1200.ini", "[dmDev01]", 3, "Pai: [ideEstabLot01001] is the statement's"},
    {"S1200.ini", "[dmDev02]", 3, "Pai: [ideEstabLot01002] is the statement's"},
    {"S1200.ini", "[ideEstabLot01001]", 3, "Pai: [remunPerApur010011] is the establishment's"},
    {"S1200.ini", "[ideEstabLot01002]", 3, "Pai: [remunPerApur010012] is the establishment's"},
    {"S1210.ini", "[infoPgto01]", 3, "Pai: [detPgtoFl01001] is the payment's"},
    {"S1210.ini", "[detPgtoFl01001]", 3, "Pai: [retPgtoTot0100101] is the detail's"},
    {"S1210.ini", "[detPgtoFer011]", 1, "Pai: [detRubrFer01101] is the vacation detail's"},
    {"S1210.ini", "[detRubrFer01101]", 1, "Pai: [penAlim0110101] is the vacation rubric's"},
    {"S2299.ini", "[dmDev01]", 3, "Pai: [ideEstabLot0101] is the statement's"},
    {"S2299.ini", "[dmDev02]", 3, "Pai: [ideEstabLot0102] is the statement's"},
    {"S2299.ini", "[ideEstabLot0101]", 3, "Pai: [detVerbas0101001] is the establishment's"},
    {"S2299.ini", "[ideEstabLot0102]", 3, "Pai: [detVerbas0101002] is the establishment's"},
    // Numeracao.
    {"S1200.ini", "[remunPerApur010011]", 3, "Numeracao: emptied, a remuneration without its optional keys keeps its items; taken out, [remunPerApur010012] is out of sequence"},
    {"S1200.ini", "[remunPerApur010012]", 3, "Numeracao: emptied, a remuneration without its optional keys keeps its items; taken out, its item [itensRemun010011001] continues no count"},
    {"S1210.ini", "[retPgtoTot0100101]", 3, "Numeracao: taken out, [retPgtoTot0100102] (an amount) is out of sequence"},
    {"S2299.ini", "[detVerbas0101001]", 3, "Numeracao: taken out, [detVerbas0101002] (an amount) is out of sequence"},
    // Regra.
    {"S1020.ini", "[fpasLotacao]", 3, "Regra: codTercs read (empty too) is 0000 for an allocation of kind 1 (the reader's table)"},
    {"S2190.ini", "[ideEvento]", 3, "Regra: ProcEmi is read as an integer, the empty one refused (the reader's table)"},
    {"S2200.ini", "[ideEvento]", 3, "Regra: ProcEmi is read as an integer, the empty one refused (the reader's table)"},
    {"S2200.ini", "[Nascimento]", 3, "Regra: PaisNascto and PaisNac 'blanks removed; then 105 when the result is empty'"},
    {"S2200.ini", "[LocalTrabGeral]", 3, "Regra: the TpInsc of [LocalTrabGeral] is read as an integer, the empty one refused"},
    {"S2200.ini", "[infoCeletista]", 3, "Regra: TpRegJor is read as an integer, the empty one refused"},
    {"S2230.ini", "[iniAfastamento]", 3, "Regra: CodMotAfast is read as an integer, the empty one refused"},
    {"S2250.ini", "[CancAvPrevio]", 1, "Regra: one note for both groups, the line read last wins (an empty one too)"},
};

}  // namespace folhatest
