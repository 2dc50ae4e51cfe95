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
//  Conversao: an explicit row of the payroll's conversion tables: an out-of-list value is refused
//     naming the key, or the event differs at the key's own element only.
// Layouts: 1 2.05.00, 2 S-1.0, 3 both. No wildcards: one row per file, section and key. A row that no
// longer gives its key an outcome the property needs fails the property.
namespace folhatest {

struct TExcecaoPropriedade {
  const char* Arquivo;  // the kind's file ("S1010.ini")
  const char* Secao;    // as the folder writes it ("" for the flat files)
  const char* Chave;
  int Leiautes;
  const char* Classe;  // "E1", "E2", "E3", "E4", "Regra", "Conversao"
  const char* Motivo;
};

inline const TExcecaoPropriedade kExcecoesPropriedades[] = {
    // E3: the record's identity, numbering and mode.
    {"S1000.ini", "[evtInfoEmpregador]", "id", 3, "E3", "the record's Id: the component makes the event's own"},
    {"S1000.ini", "[evtInfoEmpregador]", "Sequencial", 3, "E3", "the file's numbering; the builder numbers its events"},
    {"S1000.ini", "[evtInfoEmpregador]", "ModoLancamento", 3, "E3", "the mode: inclusion when not given"},
    {"S1005.ini", "[evtTabEstab]", "ID", 3, "E3", "the record's Id"},
    {"S1005.ini", "[evtTabEstab]", "Sequencial", 3, "E3", "the file's numbering"},
    {"S1005.ini", "[evtTabEstab]", "ModoLancamento", 3, "E3", "the mode: inclusion when not given"},
    {"S1010.ini", "[evtTabRubrica]", "ID", 3, "E3", "the record's Id"},
    {"S1010.ini", "[evtTabRubrica]", "Sequencial", 3, "E3", "the file's numbering"},
    {"S1010.ini", "[evtTabRubrica]", "ModoLancamento", 3, "E3", "the mode: inclusion when not given"},
    {"S1020.ini", "[evtTabLotacao]", "sequencial", 3, "E3", "the file's numbering"},
    {"S1020.ini", "[evtTabLotacao]", "ModoLancamento", 3, "E3", "the mode: inclusion when not given"},
    {"S1030.ini", "[evtTabCargo]", "sequencial", 1, "E3", "the file's numbering"},
    {"S1030.ini", "[evtTabCargo]", "ModoLancamento", 1, "E3", "the mode: inclusion when not given"},
    {"S1035.ini", "", "id", 1, "E3", "the flat file's running number"},
    {"S1035.ini", "", "ModoLancamento", 1, "E3", "the mode's digit"},
    {"S1040.ini", "[evtTabFuncao]", "sequencial", 1, "E3", "the file's numbering"},
    {"S1040.ini", "[evtTabFuncao]", "ModoLancamento", 1, "E3", "the mode: inclusion when not given"},
    {"S1050.ini", "[evtTabHorTur]", "sequencial", 1, "E3", "the file's numbering"},
    {"S1050.ini", "[evtTabHorTur]", "ModoLancamento", 1, "E3", "the mode: inclusion when not given"},
    {"S1060.ini", "[evtTabAmbiente]", "sequencial", 1, "E3", "the file's numbering"},
    {"S1060.ini", "[evtTabAmbiente]", "ModoLancamento", 1, "E3", "the mode: inclusion when not given"},
    {"S1070.ini", "[evtTabProcesso]", "sequencial", 3, "E3", "the file's numbering"},
    {"S1070.ini", "[evtTabProcesso]", "ModoLancamento", 3, "E3", "the mode: inclusion when not given"},
    {"S1080.ini", "", "id", 1, "E3", "the flat file's running number"},
    {"S1080.ini", "", "ModoLancamento", 1, "E3", "the mode's digit"},
    {"S1200.ini", "[evtRemun]", "sequencial", 3, "E3", "the file's numbering"},
    {"S1210.ini", "[evtPagto]", "id", 3, "E3", "the record's Id"},
    {"S1210.ini", "[evtPagto]", "sequencial", 3, "E3", "the file's numbering"},
    {"S1299.ini", "[evtFechaEvPer]", "sequencial", 3, "E3", "the file's numbering"},
    {"S2190.ini", "[evtAdmPrelim]", "sequencial", 3, "E3", "the file's numbering"},
    {"S2200.ini", "[evtAdmissao]", "sequencial", 3, "E3", "the file's numbering"},
    {"S2200.ini", "[ideEvento]", "ModoLancamento", 3, "E3", "the mode: inclusion when not given"},
    {"S2206.ini", "[evtAltContratual]", "Sequencial", 3, "E3", "the file's numbering"},
    {"S2230.ini", "[evtAfastTemp]", "Sequencial", 3, "E3", "the file's numbering"},
    {"S2250.ini", "[evtAfastTemp]", "sequencial", 1, "E3", "the file's numbering"},
    {"S2260.ini", "[evtAfastTemp]", "sequencial", 1, "E3", "the file's numbering"},
    {"S2299.ini", "[evTdeslig]", "sequencial", 3, "E3", "the file's numbering"},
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
    {"S1299.ini", "[ideEvento]", "VerProc", 3, "E4", "the version the program supplies: 1.0 when not given"},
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
};

}  // namespace folhatest
