// A key of the INI texts is required only where the layout written requires its element: every key
// a reader requires while loading the INI fixtures in each layout is looked up, through the table
// below, in that layout's official schema, at its exact path from the event's root element. A key
// the reader requires whatever the text gives must be an element the schema requires (minOccurs 1
// at the element and at every group and compositor from the group the reader writes down to it),
// or its row names the layout's rule that requires it. A key the reader requires only when the text
// gives it (removed from the text, the reader goes on without it) need only be an element of the
// layout. A requirement where the schema has no such element would stop a text for data the layout
// has no place for; one where the schema has it optional would stop a text the layout accepts.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesLeitorIni.h"
#include "platform/StrUtils.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/SchemaEventoSupport.h"

namespace {

using esocialtest::Juntar;
using esocialtest::Partes;
using esocialtest::Passo;
using esocialtest::SchemaEvento;

// Each layout here gets the whole check: the INI texts are loaded again under that version and the
// keys its reader requires are looked up in that version's own schema folder. A key may be
// required in one layout and conditional in another, so a result from one of them says nothing
// about the next. A layout added here also needs its answer in LeiauteSemEvento and an official
// folder that PastaOficial can name.
const TVersaoeSocial kLeiautes[] = {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00};

// The kinds of the INI readers a layout does not have (no schema of that root in its folder). Every
// other kind whose keys a reader requires must have its schema there.
bool LeiauteSemEvento(TVersaoeSocial v, const std::string& raiz) {
  // Both 2.04 layouts share this set. The two kinds are still looked up in 2.05.00, so their rows
  // in kExigencias are in use although these layouts skip them. The set is static, so it is built
  // on the first call and reused for every key checked after that.
  static const std::set<std::string> semEm24 = {"evtToxic", "evtTreiCap"};
  // The fourteen roots with no schema in S-1.0, the two of the 2.04 set among them. Their rows in
  // the table serve the 2.x layouts only. Leaving out a root whose keys a reader requires makes
  // Verificar report a missing schema file; naming one whose .xsd file does exist makes it report
  // that file instead, so a mistake in either direction shows up.
  static const std::set<std::string> semEmS10 = {
      "evtAqProd",    "evtAvPrevio",  "evtCdBenPrRP", "evtContrSindPatr", "evtConvInterm",
      "evtTabAmbiente", "evtTabCargo", "evtTabCarreira", "evtTabFuncao",   "evtTabHorTur",
      "evtTabOperPort", "evtTotConting", "evtToxic",  "evtTreiCap"};
  // The answer depends on the layout and the root alone and does not look at the disk. Verificar
  // compares it with the files itself, which is what keeps this list honest: the list says what is
  // expected and the folder says what is there.
  switch (v) {
    // Falls through to the next label on purpose, since the two 2.04 versions lack the same kinds.
    case ve02_04_01:
    // The root is compared in its exact letter case, as it is in the table. With "evtToxic" this
    // gives true, so the key is passed over in 2.04; with "evtMonit" it gives false and the schema
    // must be in the folder.
    case ve02_04_02: return semEm24.count(raiz) > 0;
    // No kind is excused in 2.05.00: each root whose key a reader requires must have its schema
    // file there, and one that is absent becomes a fault.
    case ve02_05_00: return false;
    // S-1.0 is reached through the default, so a version without a case of its own is also judged
    // by the S-1.0 list. A new layout with other kinds needs its own case above this one.
    default: return semEmS10.count(raiz) > 0;
  }
}

// Where each required key is written:
//   raiz    the event's root element; "*" for a key of the header every event writes at the same
//           path (a row of the event itself comes first);
//   secao   the INI section (numbered sections by their name without the number);
//   chave   the key;
//   caminho the element's path from the event's root element, one name per level, the root itself
//           left out ("infoRubrica/inclusao/dadosRubrica/tpRubr"); "a/b|x/y" for either path (an
//           element moved or renamed by a layout);
//   grupo   the element on the path the reader writes only when the text gives its section (a
//           list item, an optional group: "dependente"); empty when the reader writes the whole
//           path whenever it writes the event. "a|b" names one per alternative path;
//   regra   the layout's rule that makes the element required where the schema lets it go (its
//           minOccurs is then not asserted; the element must still be there).
// A row for a key the reader requires only when given needs only caminho (grupo and regra unused).
// A key without a row fails naming the schema's paths of elements of the key's name; a row whose
// path does not run from the root fails naming the paths of the element it ends with.
struct Exigencia {
  // Compared in exact letter case with the root name the reader reports, unlike the section and
  // the key. A row with "*" is looked at only after every row of the event itself has been tried,
  // so an event can override a header row from any place in the table.
  const char* raiz;
  // Matched without regard to letter case, after the trailing digits of the reader's section name
  // are cut off. The digits are cut on the reader's side only, so a name written here with a digit
  // at its end would not match anything.
  const char* secao;
  // The name the reader asks the INI for, which need not be the element's name: "tpTpRegPrev" is
  // read into an element tpRegPrev, and "dtleiCarr" into dtLeiCarr. The key only finds the row;
  // the schema is searched with the path.
  const char* chave;
  // At least one of the alternatives must exist in the layout's schema, and each one that does
  // exist is checked for optional steps. For sucessaoVinc/tpInscAnt|sucessaoVinc/tpInsc a layout
  // with only the second name is judged by that one alone. Where a layout writes the value as an
  // XML attribute, a row can end at the element that carries it, as the evtAqProd rows do.
  const char* caminho;
  // The check for optional steps begins just below this element, so the group itself may be
  // optional in the schema. The name must be a whole level of the path, in the same letter case,
  // and not the last one; otherwise Verificar reports that the group is not on the path. With no
  // group the check begins at the root's child.
  const char* grupo = "";
  // Only tested for being empty or not. Any text lifts the minOccurs check for the row in each
  // layout it is used with, because the words, a leading "S-1.0:" included, are not interpreted.
  // The path must still lead to an element, so a rule does not hide a wrong path.
  const char* regra = "";
};

// Procurar scans this from the top and stops at the first row that fits, so of two rows with the
// same root, section and key only the upper one is used. Otherwise the order carries no meaning.
// One row serves all layouts: paths that differ between them stand side by side with "|", and
// groups likewise. To trace one, {"evtMonit", "exame", "indResult"} gives an aso/exame path and an
// exMedOcup/aso/exame path, both checked from the level below "exame".
const Exigencia kExigencias[] = {
    {"*", "ideEvento", "verProc", "ideEvento/verProc"},
    {"*", "ideEvento", "perApur", "ideEvento/perApur"},
    {"*", "ideEmpregador", "nrInsc", "ideEmpregador/nrInsc"},
    {"evtTabLotacao", "infoEmprParcial", "tpInscProp", "infoLotacao/inclusao/dadosLotacao/infoEmprParcial/tpInscProp|infoLotacao/alteracao/dadosLotacao/infoEmprParcial/tpInscProp", "infoEmprParcial",
     "S-1.0: preenchimento obrigatório quando o proprietário não for encontrado no CNO (ao lado de nrInscProp)"},
    {"evtTabHorTur", "horarioIntervalo", "iniInterv", "infoHorContratual/inclusao/dadosHorContratual/horarioIntervalo/iniInterv|infoHorContratual/alteracao/dadosHorContratual/horarioIntervalo/iniInterv", "horarioIntervalo",
     "preenchimento obrigatório se tpInterv for 1 (intervalo em horário fixo)"},
    {"evtTabHorTur", "horarioIntervalo", "termInterv", "infoHorContratual/inclusao/dadosHorContratual/horarioIntervalo/termInterv|infoHorContratual/alteracao/dadosHorContratual/horarioIntervalo/termInterv", "horarioIntervalo",
     "preenchimento obrigatório se tpInterv for 1 (intervalo em horário fixo)"},
    // The table events, the employer's data and the exclusion.
    {"evtInfoEmpregador", "idePeriodo", "iniValid", "infoEmpregador/inclusao/idePeriodo/iniValid|infoEmpregador/alteracao/idePeriodo/iniValid|infoEmpregador/exclusao/idePeriodo/iniValid", "inclusao|alteracao|exclusao"},
    {"evtInfoEmpregador", "novaValidade", "iniValid", "infoEmpregador/alteracao/novaValidade/iniValid", "novaValidade"},
    {"evtTabEstab", "ideEstab", "nrInsc", "infoEstab/inclusao/ideEstab/nrInsc|infoEstab/alteracao/ideEstab/nrInsc|infoEstab/exclusao/ideEstab/nrInsc", "inclusao|alteracao|exclusao"},
    {"evtTabEstab", "ideEstab", "iniValid", "infoEstab/inclusao/ideEstab/iniValid|infoEstab/alteracao/ideEstab/iniValid|infoEstab/exclusao/ideEstab/iniValid", "inclusao|alteracao|exclusao"},
    {"evtTabEstab", "novaValidade", "iniValid", "infoEstab/alteracao/novaValidade/iniValid", "novaValidade"},
    {"evtTabRubrica", "ideRubrica", "codRubr", "infoRubrica/inclusao/ideRubrica/codRubr|infoRubrica/alteracao/ideRubrica/codRubr|infoRubrica/exclusao/ideRubrica/codRubr", "inclusao|alteracao|exclusao"},
    {"evtTabRubrica", "ideRubrica", "ideTabRubr", "infoRubrica/inclusao/ideRubrica/ideTabRubr|infoRubrica/alteracao/ideRubrica/ideTabRubr|infoRubrica/exclusao/ideRubrica/ideTabRubr", "inclusao|alteracao|exclusao"},
    {"evtTabRubrica", "ideRubrica", "iniValid", "infoRubrica/inclusao/ideRubrica/iniValid|infoRubrica/alteracao/ideRubrica/iniValid|infoRubrica/exclusao/ideRubrica/iniValid", "inclusao|alteracao|exclusao"},
    {"evtTabRubrica", "novaValidade", "iniValid", "infoRubrica/alteracao/novaValidade/iniValid", "novaValidade"},
    {"evtTabLotacao", "ideLotacao", "codLotacao", "infoLotacao/inclusao/ideLotacao/codLotacao|infoLotacao/alteracao/ideLotacao/codLotacao|infoLotacao/exclusao/ideLotacao/codLotacao", "inclusao|alteracao|exclusao"},
    {"evtTabLotacao", "ideLotacao", "iniValid", "infoLotacao/inclusao/ideLotacao/iniValid|infoLotacao/alteracao/ideLotacao/iniValid|infoLotacao/exclusao/ideLotacao/iniValid", "inclusao|alteracao|exclusao"},
    {"evtTabLotacao", "novaValidade", "iniValid", "infoLotacao/alteracao/novaValidade/iniValid", "novaValidade"},
    {"evtTabCargo", "ideCargo", "codCargo", "infoCargo/inclusao/ideCargo/codCargo|infoCargo/alteracao/ideCargo/codCargo|infoCargo/exclusao/ideCargo/codCargo", "inclusao|alteracao|exclusao"},
    {"evtTabCargo", "ideCargo", "iniValid", "infoCargo/inclusao/ideCargo/iniValid|infoCargo/alteracao/ideCargo/iniValid|infoCargo/exclusao/ideCargo/iniValid", "inclusao|alteracao|exclusao"},
    {"evtTabCargo", "novaValidade", "iniValid", "infoCargo/alteracao/novaValidade/iniValid", "novaValidade"},
    {"evtTabCarreira", "ideCarreira", "codCarreira", "infoCarreira/inclusao/ideCarreira/codCarreira|infoCarreira/alteracao/ideCarreira/codCarreira|infoCarreira/exclusao/ideCarreira/codCarreira", "inclusao|alteracao|exclusao"},
    {"evtTabCarreira", "ideCarreira", "iniValid", "infoCarreira/inclusao/ideCarreira/iniValid|infoCarreira/alteracao/ideCarreira/iniValid|infoCarreira/exclusao/ideCarreira/iniValid", "inclusao|alteracao|exclusao"},
    {"evtTabCarreira", "novaValidade", "iniValid", "infoCarreira/alteracao/novaValidade/iniValid", "novaValidade"},
    {"evtTabFuncao", "ideFuncao", "codFuncao", "infoFuncao/inclusao/ideFuncao/codFuncao|infoFuncao/alteracao/ideFuncao/codFuncao|infoFuncao/exclusao/ideFuncao/codFuncao", "inclusao|alteracao|exclusao"},
    {"evtTabFuncao", "ideFuncao", "iniValid", "infoFuncao/inclusao/ideFuncao/iniValid|infoFuncao/alteracao/ideFuncao/iniValid|infoFuncao/exclusao/ideFuncao/iniValid", "inclusao|alteracao|exclusao"},
    {"evtTabFuncao", "novaValidade", "iniValid", "infoFuncao/alteracao/novaValidade/iniValid", "novaValidade"},
    {"evtTabHorTur", "ideHorContratual", "codHorContrat", "infoHorContratual/inclusao/ideHorContratual/codHorContrat|infoHorContratual/alteracao/ideHorContratual/codHorContrat|infoHorContratual/exclusao/ideHorContratual/codHorContrat", "inclusao|alteracao|exclusao"},
    {"evtTabHorTur", "ideHorContratual", "iniValid", "infoHorContratual/inclusao/ideHorContratual/iniValid|infoHorContratual/alteracao/ideHorContratual/iniValid|infoHorContratual/exclusao/ideHorContratual/iniValid", "inclusao|alteracao|exclusao"},
    {"evtTabHorTur", "novaValidade", "iniValid", "infoHorContratual/alteracao/novaValidade/iniValid", "novaValidade"},
    {"evtTabAmbiente", "ideAmbiente", "codAmb", "infoAmbiente/inclusao/ideAmbiente/codAmb|infoAmbiente/alteracao/ideAmbiente/codAmb|infoAmbiente/exclusao/ideAmbiente/codAmb", "inclusao|alteracao|exclusao"},
    {"evtTabAmbiente", "ideAmbiente", "iniValid", "infoAmbiente/inclusao/ideAmbiente/iniValid|infoAmbiente/alteracao/ideAmbiente/iniValid|infoAmbiente/exclusao/ideAmbiente/iniValid", "inclusao|alteracao|exclusao"},
    {"evtTabAmbiente", "novaValidade", "iniValid", "infoAmbiente/alteracao/novaValidade/iniValid", "novaValidade"},
    {"evtTabProcesso", "ideProcesso", "nrProc", "infoProcesso/inclusao/ideProcesso/nrProc|infoProcesso/alteracao/ideProcesso/nrProc|infoProcesso/exclusao/ideProcesso/nrProc", "inclusao|alteracao|exclusao"},
    {"evtTabProcesso", "ideProcesso", "iniValid", "infoProcesso/inclusao/ideProcesso/iniValid|infoProcesso/alteracao/ideProcesso/iniValid|infoProcesso/exclusao/ideProcesso/iniValid", "inclusao|alteracao|exclusao"},
    {"evtTabProcesso", "novaValidade", "iniValid", "infoProcesso/alteracao/novaValidade/iniValid", "novaValidade"},
    {"evtTabOperPort", "ideOperPortuario", "cnpjOpPortuario", "infoOperPortuario/inclusao/ideOperPortuario/cnpjOpPortuario|infoOperPortuario/alteracao/ideOperPortuario/cnpjOpPortuario|infoOperPortuario/exclusao/ideOperPortuario/cnpjOpPortuario", "inclusao|alteracao|exclusao"},
    {"evtTabOperPort", "ideOperPortuario", "iniValid", "infoOperPortuario/inclusao/ideOperPortuario/iniValid|infoOperPortuario/alteracao/ideOperPortuario/iniValid|infoOperPortuario/exclusao/ideOperPortuario/iniValid", "inclusao|alteracao|exclusao"},
    {"evtTabOperPort", "novaValidade", "iniValid", "infoOperPortuario/alteracao/novaValidade/iniValid", "novaValidade"},
    {"evtInfoEmpregador", "infoCadastro", "nmRazao", "infoEmpregador/inclusao/infoCadastro/nmRazao|infoEmpregador/alteracao/infoCadastro/nmRazao", "inclusao|alteracao"},
    {"evtInfoEmpregador", "infoCadastro", "indCoop", "infoEmpregador/inclusao/infoCadastro/indCoop|infoEmpregador/alteracao/infoCadastro/indCoop", "inclusao|alteracao",
     "S-1.0: preenchimento exclusivo e obrigatório para PJ"},
    {"evtInfoEmpregador", "infoCadastro", "indConstr", "infoEmpregador/inclusao/infoCadastro/indConstr|infoEmpregador/alteracao/infoCadastro/indConstr", "inclusao|alteracao",
     "S-1.0: preenchimento exclusivo e obrigatório para PJ"},
    {"evtInfoEmpregador", "dadosIsencao", "ideMinLei", "infoEmpregador/inclusao/infoCadastro/dadosIsencao/ideMinLei|infoEmpregador/alteracao/infoCadastro/dadosIsencao/ideMinLei", "dadosIsencao"},
    {"evtInfoEmpregador", "dadosIsencao", "nrCertif", "infoEmpregador/inclusao/infoCadastro/dadosIsencao/nrCertif|infoEmpregador/alteracao/infoCadastro/dadosIsencao/nrCertif", "dadosIsencao"},
    {"evtInfoEmpregador", "dadosIsencao", "dtEmisCertif", "infoEmpregador/inclusao/infoCadastro/dadosIsencao/dtEmisCertif|infoEmpregador/alteracao/infoCadastro/dadosIsencao/dtEmisCertif", "dadosIsencao"},
    {"evtInfoEmpregador", "dadosIsencao", "dtVencCertif", "infoEmpregador/inclusao/infoCadastro/dadosIsencao/dtVencCertif|infoEmpregador/alteracao/infoCadastro/dadosIsencao/dtVencCertif", "dadosIsencao"},
    {"evtInfoEmpregador", "contato", "nmCtt", "infoEmpregador/inclusao/infoCadastro/contato/nmCtt|infoEmpregador/alteracao/infoCadastro/contato/nmCtt", "inclusao|alteracao"},
    {"evtInfoEmpregador", "contato", "cpfCtt", "infoEmpregador/inclusao/infoCadastro/contato/cpfCtt|infoEmpregador/alteracao/infoCadastro/contato/cpfCtt", "inclusao|alteracao"},
    {"evtInfoEmpregador", "infoEFR", "ideEFR", "infoEmpregador/inclusao/infoCadastro/infoOP/infoEFR/ideEFR|infoEmpregador/alteracao/infoCadastro/infoOP/infoEFR/ideEFR", "infoEFR"},
    {"evtInfoEmpregador", "infoEnte", "nmEnte", "infoEmpregador/inclusao/infoCadastro/infoOP/infoEnte/nmEnte|infoEmpregador/alteracao/infoCadastro/infoOP/infoEnte/nmEnte", "infoEnte"},
    {"evtInfoEmpregador", "infoEnte", "vrSubteto", "infoEmpregador/inclusao/infoCadastro/infoOP/infoEnte/vrSubteto|infoEmpregador/alteracao/infoCadastro/infoOP/infoEnte/vrSubteto", "infoEnte"},
    {"evtInfoEmpregador", "softwareHouse", "nmRazao", "infoEmpregador/inclusao/infoCadastro/softwareHouse/nmRazao|infoEmpregador/alteracao/infoCadastro/softwareHouse/nmRazao", "softwareHouse"},
    {"evtInfoEmpregador", "softwareHouse", "nmCont", "infoEmpregador/inclusao/infoCadastro/softwareHouse/nmCont|infoEmpregador/alteracao/infoCadastro/softwareHouse/nmCont", "softwareHouse"},
    {"evtInfoEmpregador", "softwareHouse", "telefone", "infoEmpregador/inclusao/infoCadastro/softwareHouse/telefone|infoEmpregador/alteracao/infoCadastro/softwareHouse/telefone", "softwareHouse"},
    {"evtTabEstab", "dadosEstab", "cnaePrep", "infoEstab/inclusao/dadosEstab/cnaePrep|infoEstab/alteracao/dadosEstab/cnaePrep", "inclusao|alteracao"},
    {"evtTabEstab", "procAdmJudRat", "tpProc", "infoEstab/inclusao/dadosEstab/aliqGilrat/procAdmJudRat/tpProc|infoEstab/alteracao/dadosEstab/aliqGilrat/procAdmJudRat/tpProc", "procAdmJudRat"},
    {"evtTabEstab", "procAdmJudRat", "nrProc", "infoEstab/inclusao/dadosEstab/aliqGilrat/procAdmJudRat/nrProc|infoEstab/alteracao/dadosEstab/aliqGilrat/procAdmJudRat/nrProc", "procAdmJudRat"},
    {"evtTabEstab", "procAdmJudRat", "codSusp", "infoEstab/inclusao/dadosEstab/aliqGilrat/procAdmJudRat/codSusp|infoEstab/alteracao/dadosEstab/aliqGilrat/procAdmJudRat/codSusp", "procAdmJudRat"},
    {"evtTabEstab", "procAdmJudFap", "tpProc", "infoEstab/inclusao/dadosEstab/aliqGilrat/procAdmJudFap/tpProc|infoEstab/alteracao/dadosEstab/aliqGilrat/procAdmJudFap/tpProc", "procAdmJudFap"},
    {"evtTabEstab", "procAdmJudFap", "nrProc", "infoEstab/inclusao/dadosEstab/aliqGilrat/procAdmJudFap/nrProc|infoEstab/alteracao/dadosEstab/aliqGilrat/procAdmJudFap/nrProc", "procAdmJudFap"},
    {"evtTabEstab", "procAdmJudFap", "codSusp", "infoEstab/inclusao/dadosEstab/aliqGilrat/procAdmJudFap/codSusp|infoEstab/alteracao/dadosEstab/aliqGilrat/procAdmJudFap/codSusp", "procAdmJudFap"},
    {"evtTabEstab", "infoPCD", "nrProcJud", "infoEstab/inclusao/dadosEstab/infoTrab/infoPCD/nrProcJud|infoEstab/alteracao/dadosEstab/infoTrab/infoPCD/nrProcJud", "infoPCD"},
    {"evtTabRubrica", "dadosRubrica", "dscRubr", "infoRubrica/inclusao/dadosRubrica/dscRubr|infoRubrica/alteracao/dadosRubrica/dscRubr", "inclusao|alteracao"},
    {"evtTabRubrica", "dadosRubrica", "natRubr", "infoRubrica/inclusao/dadosRubrica/natRubr|infoRubrica/alteracao/dadosRubrica/natRubr", "inclusao|alteracao"},
    {"evtTabRubrica", "ideProcessoCP", "nrProc", "infoRubrica/inclusao/dadosRubrica/ideProcessoCP/nrProc|infoRubrica/alteracao/dadosRubrica/ideProcessoCP/nrProc", "ideProcessoCP"},
    {"evtTabRubrica", "ideProcessoCP", "codSusp", "infoRubrica/inclusao/dadosRubrica/ideProcessoCP/codSusp|infoRubrica/alteracao/dadosRubrica/ideProcessoCP/codSusp", "ideProcessoCP"},
    {"evtTabRubrica", "ideProcessoIRRF", "codSusp", "infoRubrica/inclusao/dadosRubrica/ideProcessoIRRF/codSusp|infoRubrica/alteracao/dadosRubrica/ideProcessoIRRF/codSusp", "ideProcessoIRRF"},
    {"evtTabLotacao", "dadosLotacao", "tpLotacao", "infoLotacao/inclusao/dadosLotacao/tpLotacao|infoLotacao/alteracao/dadosLotacao/tpLotacao", "inclusao|alteracao"},
    {"evtTabLotacao", "fpasLotacao", "fpas", "infoLotacao/inclusao/dadosLotacao/fpasLotacao/fpas|infoLotacao/alteracao/dadosLotacao/fpasLotacao/fpas", "inclusao|alteracao"},
    {"evtTabLotacao", "fpasLotacao", "codTercs", "infoLotacao/inclusao/dadosLotacao/fpasLotacao/codTercs|infoLotacao/alteracao/dadosLotacao/fpasLotacao/codTercs", "inclusao|alteracao"},
    {"evtTabLotacao", "procJudTerceiro", "nrProcJud", "infoLotacao/inclusao/dadosLotacao/fpasLotacao/infoProcJudTerceiros/procJudTerceiro/nrProcJud|infoLotacao/alteracao/dadosLotacao/fpasLotacao/infoProcJudTerceiros/procJudTerceiro/nrProcJud", "procJudTerceiro"},
    {"evtTabLotacao", "procJudTerceiro", "codSusp", "infoLotacao/inclusao/dadosLotacao/fpasLotacao/infoProcJudTerceiros/procJudTerceiro/codSusp|infoLotacao/alteracao/dadosLotacao/fpasLotacao/infoProcJudTerceiros/procJudTerceiro/codSusp", "procJudTerceiro"},
    {"evtTabLotacao", "infoEmprParcial", "tpInscContrat", "infoLotacao/inclusao/dadosLotacao/infoEmprParcial/tpInscContrat|infoLotacao/alteracao/dadosLotacao/infoEmprParcial/tpInscContrat", "infoEmprParcial"},
    {"evtTabLotacao", "infoEmprParcial", "nrInscContrat", "infoLotacao/inclusao/dadosLotacao/infoEmprParcial/nrInscContrat|infoLotacao/alteracao/dadosLotacao/infoEmprParcial/nrInscContrat", "infoEmprParcial"},
    {"evtTabLotacao", "infoEmprParcial", "nrInscProp", "infoLotacao/inclusao/dadosLotacao/infoEmprParcial/nrInscProp|infoLotacao/alteracao/dadosLotacao/infoEmprParcial/nrInscProp", "infoEmprParcial",
     "S-1.0: preenchimento obrigatório se tpInscProp for informado"},
    {"evtTabLotacao", "dadosOpPort", "aliqRat", "infoLotacao/inclusao/dadosLotacao/dadosOpPort/aliqRat|infoLotacao/alteracao/dadosLotacao/dadosOpPort/aliqRat", "dadosOpPort"},
    {"evtTabLotacao", "dadosOpPort", "fap", "infoLotacao/inclusao/dadosLotacao/dadosOpPort/fap|infoLotacao/alteracao/dadosLotacao/dadosOpPort/fap", "dadosOpPort"},
    {"evtTabCargo", "dadosCargo", "nmCargo", "infoCargo/inclusao/dadosCargo/nmCargo|infoCargo/alteracao/dadosCargo/nmCargo", "inclusao|alteracao"},
    {"evtTabCargo", "cargoPublico", "acumCargo", "infoCargo/inclusao/dadosCargo/cargoPublico/acumCargo|infoCargo/alteracao/dadosCargo/cargoPublico/acumCargo", "cargoPublico"},
    {"evtTabCargo", "leiCargo", "nrLei", "infoCargo/inclusao/dadosCargo/cargoPublico/leiCargo/nrLei|infoCargo/alteracao/dadosCargo/cargoPublico/leiCargo/nrLei", "cargoPublico"},
    {"evtTabCargo", "leiCargo", "dtLei", "infoCargo/inclusao/dadosCargo/cargoPublico/leiCargo/dtLei|infoCargo/alteracao/dadosCargo/cargoPublico/leiCargo/dtLei", "cargoPublico"},
    {"evtTabCarreira", "dadosCarreira", "dscCarreira", "infoCarreira/inclusao/dadosCarreira/dscCarreira|infoCarreira/alteracao/dadosCarreira/dscCarreira", "inclusao|alteracao"},
    {"evtTabCarreira", "dadosCarreira", "dtleiCarr", "infoCarreira/inclusao/dadosCarreira/dtLeiCarr|infoCarreira/alteracao/dadosCarreira/dtLeiCarr", "inclusao|alteracao"},
    {"evtTabFuncao", "dadosFuncao", "dscFuncao", "infoFuncao/inclusao/dadosFuncao/dscFuncao|infoFuncao/alteracao/dadosFuncao/dscFuncao", "inclusao|alteracao"},
    {"evtTabHorTur", "dadosHorContratual", "hrEntr", "infoHorContratual/inclusao/dadosHorContratual/hrEntr|infoHorContratual/alteracao/dadosHorContratual/hrEntr", "inclusao|alteracao"},
    {"evtTabHorTur", "dadosHorContratual", "hrSaida", "infoHorContratual/inclusao/dadosHorContratual/hrSaida|infoHorContratual/alteracao/dadosHorContratual/hrSaida", "inclusao|alteracao"},
    {"evtTabHorTur", "dadosHorContratual", "durJornada", "infoHorContratual/inclusao/dadosHorContratual/durJornada|infoHorContratual/alteracao/dadosHorContratual/durJornada", "inclusao|alteracao"},
    {"evtTabHorTur", "horarioIntervalo", "durInterv", "infoHorContratual/inclusao/dadosHorContratual/horarioIntervalo/durInterv|infoHorContratual/alteracao/dadosHorContratual/horarioIntervalo/durInterv", "horarioIntervalo"},
    {"evtTabAmbiente", "dadosAmbiente", "nmAmb", "infoAmbiente/inclusao/dadosAmbiente/nmAmb|infoAmbiente/alteracao/dadosAmbiente/nmAmb", "inclusao|alteracao"},
    {"evtTabAmbiente", "dadosAmbiente", "dscAmb", "infoAmbiente/inclusao/dadosAmbiente/dscAmb|infoAmbiente/alteracao/dadosAmbiente/dscAmb", "inclusao|alteracao"},
    {"evtTabProcesso", "dadosProcJud", "UfVara", "infoProcesso/inclusao/dadosProc/dadosProcJud/ufVara|infoProcesso/alteracao/dadosProc/dadosProcJud/ufVara", "dadosProcJud"},
    {"evtTabProcesso", "dadosProcJud", "codMunic", "infoProcesso/inclusao/dadosProc/dadosProcJud/codMunic|infoProcesso/alteracao/dadosProc/dadosProcJud/codMunic", "dadosProcJud"},
    {"evtTabProcesso", "dadosProcJud", "idVara", "infoProcesso/inclusao/dadosProc/dadosProcJud/idVara|infoProcesso/alteracao/dadosProc/dadosProcJud/idVara", "dadosProcJud"},
    {"evtTabProcesso", "infoSusp", "dtDecisao", "infoProcesso/inclusao/dadosProc/infoSusp/dtDecisao|infoProcesso/alteracao/dadosProc/infoSusp/dtDecisao", "infoSusp"},
    {"evtTabOperPort", "dadosOperPortuario", "fap", "infoOperPortuario/inclusao/dadosOperPortuario/fap|infoOperPortuario/alteracao/dadosOperPortuario/fap", "inclusao|alteracao"},
    {"evtTabOperPort", "dadosOperPortuario", "aliqRatAjust", "infoOperPortuario/inclusao/dadosOperPortuario/aliqRatAjust|infoOperPortuario/alteracao/dadosOperPortuario/aliqRatAjust", "inclusao|alteracao"},
    {"evtExclusao", "infoExclusao", "tpEvento", "infoExclusao/tpEvento"},
    {"evtExclusao", "infoExclusao", "nrRecEvt", "infoExclusao/nrRecEvt"},
    {"evtExclusao", "ideTrabalhador", "cpfTrab", "infoExclusao/ideTrabalhador/cpfTrab", "ideTrabalhador"},
    {"evtExclusao", "ideFolhaPagto", "perApur", "infoExclusao/ideFolhaPagto/perApur", "ideFolhaPagto"},
    {"evtAdmPrelim", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtAdmPrelim", "infoRegCTPS", "tpContr", "infoRegPrelim/infoRegCTPS/tpContr", "infoRegCTPS"},
    {"evtAdmPrelim", "infoRegCTPS", "undSalFixo", "infoRegPrelim/infoRegCTPS/undSalFixo", "infoRegCTPS"},
    {"evtAdmissao", "CNH", "categoriaCnh", "trabalhador/documentos/CNH/categoriaCnh", "CNH"},
    {"evtAdmissao", "CNH", "ufCnh", "trabalhador/documentos/CNH/ufCnh", "CNH"},
    {"evtAdmissao", "CTPS", "ufCtps", "trabalhador/documentos/CTPS/ufCtps", "CTPS"},
    {"evtAdmissao", "FGTS", "opcFGTS", "vinculo/infoRegimeTrab/infoCeletista/FGTS/opcFGTS", "infoCeletista"},
    {"evtAdmissao", "afastamento", "codMotAfast", "vinculo/afastamento/codMotAfast", "afastamento"},
    {"evtAdmissao", "dependente", "depIRRF", "trabalhador/dependente/depIRRF", "dependente"},
    {"evtAdmissao", "dependente", "depSF", "trabalhador/dependente/depSF", "dependente"},
    {"evtAdmissao", "dependente", "incTrab", "trabalhador/dependente/incTrab", "dependente"},
    {"evtAdmissao", "duracao", "tpContr", "vinculo/infoContrato/duracao/tpContr", "duracao"},
    {"evtAdmissao", "enderecoBrasil", "uf", "trabalhador/endereco/brasil/uf", "brasil"},
    {"evtAdmissao", "horContratual", "tpJornada", "vinculo/infoContrato/horContratual/tpJornada", "horContratual"},
    {"evtAdmissao", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtAdmissao", "ideEstabVinc", "tpInsc", "vinculo/infoRegimeTrab/infoCeletista/trabTemporario/ideTomadorServ/ideEstabVinc/tpInsc|vinculo/infoRegimeTrab/infoCeletista/trabTemporario/ideEstabVinc/tpInsc", "ideEstabVinc|trabTemporario"},
    {"evtAdmissao", "ideTomadorServ", "tpInsc", "vinculo/infoRegimeTrab/infoCeletista/trabTemporario/ideTomadorServ/tpInsc", "trabTemporario"},
    {"evtAdmissao", "infoCeletista", "indAdmissao", "vinculo/infoRegimeTrab/infoCeletista/indAdmissao", "infoCeletista"},
    {"evtAdmissao", "infoCeletista", "natAtividade", "vinculo/infoRegimeTrab/infoCeletista/natAtividade", "infoCeletista"},
    {"evtAdmissao", "infoCeletista", "tpAdmissao", "vinculo/infoRegimeTrab/infoCeletista/tpAdmissao", "infoCeletista"},
    {"evtAdmissao", "infoCeletista", "tpRegJor", "vinculo/infoRegimeTrab/infoCeletista/tpRegJor", "infoCeletista"},
    {"evtAdmissao", "infoDeficiencia", "defAuditiva", "trabalhador/infoDeficiencia/defAuditiva", "infoDeficiencia"},
    {"evtAdmissao", "infoDeficiencia", "defFisica", "trabalhador/infoDeficiencia/defFisica", "infoDeficiencia"},
    {"evtAdmissao", "infoDeficiencia", "defIntelectual", "trabalhador/infoDeficiencia/defIntelectual", "infoDeficiencia"},
    {"evtAdmissao", "infoDeficiencia", "defMental", "trabalhador/infoDeficiencia/defMental", "infoDeficiencia"},
    {"evtAdmissao", "infoDeficiencia", "defVisual", "trabalhador/infoDeficiencia/defVisual", "infoDeficiencia"},
    {"evtAdmissao", "infoDeficiencia", "infoCota", "trabalhador/infoDeficiencia/infoCota", "infoDeficiencia"},
    {"evtAdmissao", "infoDeficiencia", "reabReadap", "trabalhador/infoDeficiencia/reabReadap", "infoDeficiencia"},
    {"evtAdmissao", "infoEstatutario", "dtExercicio", "vinculo/infoRegimeTrab/infoEstatutario/dtExercicio", "infoEstatutario"},
    {"evtAdmissao", "infoEstatutario", "dtNomeacao", "vinculo/infoRegimeTrab/infoEstatutario/dtNomeacao", "infoEstatutario"},
    {"evtAdmissao", "infoEstatutario", "dtPosse", "vinculo/infoRegimeTrab/infoEstatutario/dtPosse", "infoEstatutario"},
    {"evtAdmissao", "infoEstatutario", "indProvim", "vinculo/infoRegimeTrab/infoEstatutario/indProvim", "infoEstatutario"},
    {"evtAdmissao", "localTrabDom", "uf", "vinculo/infoContrato/localTrabalho/localTrabDom/uf|vinculo/infoContrato/localTrabalho/localTempDom/uf", "localTrabDom|localTempDom"},
    {"evtAdmissao", "sucessaoVinc", "tpInscAnt", "vinculo/sucessaoVinc/tpInscAnt|vinculo/sucessaoVinc/tpInsc", "sucessaoVinc"},
    {"evtAdmissao", "trabEstrangeiro", "classTrabEstrang", "trabalhador/trabEstrangeiro/classTrabEstrang", "trabEstrangeiro"},
    {"evtAdmissao", "vinculo", "cadIni", "vinculo/cadIni"},
    {"evtAdmissao", "vinculo", "tpRegPrev", "vinculo/tpRegPrev"},
    {"evtAdmissao", "vinculo", "tpRegTrab", "vinculo/tpRegTrab"},
    {"evtAfastTemp", "emitente", "ideOC", "infoAfastamento/iniAfastamento/infoAtestado/emitente/ideOC", "infoAtestado|emitente"},
    {"evtAfastTemp", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtAfastTemp", "infoCessao", "infOnus", "infoAfastamento/iniAfastamento/infoCessao/infOnus", "infoCessao"},
    {"evtAfastTemp", "infoMandSind", "infOnusRemun", "infoAfastamento/iniAfastamento/infoMandSind/infOnusRemun", "infoMandSind"},
    {"evtAfastTemp", "iniAfastamento", "codMotAfast", "infoAfastamento/iniAfastamento/codMotAfast", "iniAfastamento"},
    {"evtAltCadastral", "CNH", "categoriaCnh", "alteracao/dadosTrabalhador/documentos/CNH/categoriaCnh", "CNH"},
    {"evtAltCadastral", "CNH", "ufCnh", "alteracao/dadosTrabalhador/documentos/CNH/ufCnh", "CNH"},
    {"evtAltCadastral", "CTPS", "ufCtps", "alteracao/dadosTrabalhador/documentos/CTPS/ufCtps", "CTPS"},
    {"evtAltCadastral", "dependente", "depIRRF", "alteracao/dadosTrabalhador/dependente/depIRRF", "dependente"},
    {"evtAltCadastral", "dependente", "depSF", "alteracao/dadosTrabalhador/dependente/depSF", "dependente"},
    {"evtAltCadastral", "dependente", "incTrab", "alteracao/dadosTrabalhador/dependente/incTrab", "dependente"},
    {"evtAltCadastral", "enderecoBrasil", "uf", "alteracao/dadosTrabalhador/endereco/brasil/uf", "brasil"},
    {"evtAltCadastral", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtAltCadastral", "infoDeficiencia", "defAuditiva", "alteracao/dadosTrabalhador/infoDeficiencia/defAuditiva", "infoDeficiencia"},
    {"evtAltCadastral", "infoDeficiencia", "defFisica", "alteracao/dadosTrabalhador/infoDeficiencia/defFisica", "infoDeficiencia"},
    {"evtAltCadastral", "infoDeficiencia", "defIntelectual", "alteracao/dadosTrabalhador/infoDeficiencia/defIntelectual", "infoDeficiencia"},
    {"evtAltCadastral", "infoDeficiencia", "defMental", "alteracao/dadosTrabalhador/infoDeficiencia/defMental", "infoDeficiencia"},
    {"evtAltCadastral", "infoDeficiencia", "defVisual", "alteracao/dadosTrabalhador/infoDeficiencia/defVisual", "infoDeficiencia"},
    {"evtAltCadastral", "infoDeficiencia", "reabReadap", "alteracao/dadosTrabalhador/infoDeficiencia/reabReadap", "infoDeficiencia"},
    {"evtAltCadastral", "trabEstrangeiro", "classTrabEstrang", "alteracao/dadosTrabalhador/trabEstrangeiro/classTrabEstrang", "trabEstrangeiro"},
    {"evtAltContratual", "duracao", "tpContr", "altContratual/infoContrato/duracao/tpContr|altContratual/vinculo/infoContrato/duracao/tpContr", "duracao"},
    {"evtAltContratual", "horContratual", "tpJornada", "altContratual/infoContrato/horContratual/tpJornada|altContratual/vinculo/infoContrato/horContratual/tpJornada", "horContratual"},
    {"evtAltContratual", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtAltContratual", "infoCeletista", "natAtividade", "altContratual/infoRegimeTrab/infoCeletista/natAtividade|altContratual/vinculo/infoRegimeTrab/infoCeletista/natAtividade", "infoCeletista"},
    {"evtAltContratual", "localTrabDom", "uf", "altContratual/infoContrato/localTrabalho/localTrabDom/uf|altContratual/vinculo/infoContrato/localTrabalho/localTempDom/uf", "localTrabDom|localTempDom"},
    {"evtAltContratual", "vinculo", "tpRegPrev", "altContratual/vinculo/tpRegPrev"},
    {"evtAqProd", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtAqProd", "ideEvento", "indApuracao", "ideEvento/indApuracao"},
    {"evtAqProd", "ideEstabAdquir", "tpInscAdq", "infoAquisProd/ideEstabAdquir/tpInscAdq"},
    {"evtAvPrevio", "cancAvPrevio", "mtvCancAvPrevio", "infoAvPrevio/cancAvPrevio/mtvCancAvPrevio", "cancAvPrevio"},
    {"evtAvPrevio", "detAvPrevio", "tpAvPrevio", "infoAvPrevio/detAvPrevio/tpAvPrevio", "detAvPrevio"},
    {"evtAvPrevio", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtBenPrRP", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtBenPrRP", "ideEvento", "indApuracao", "ideEvento/indApuracao"},
    {"evtBenPrRP", "ideEstab", "tpInsc", "dmDev/infoPerApur/ideEstab/tpInsc|dmDev/infoPerAnt/idePeriodo/ideEstab/tpInsc", "infoPerApur|infoPerAnt"},
    {"evtCAT", "atestado", "indAfast", "cat/atestado/indAfast", "atestado"},
    {"evtCAT", "atestado", "indInternacao", "cat/atestado/indInternacao", "atestado"},
    {"evtCAT", "cat", "indCatObito", "cat/indCatObito"},
    {"evtCAT", "cat", "indComunPolicia", "cat/indComunPolicia"},
    {"evtCAT", "cat", "iniciatCAT", "cat/iniciatCAT"},
    {"evtCAT", "cat", "tpCat", "cat/tpCat"},
    {"evtCAT", "emitente", "ideOC", "cat/atestado/emitente/ideOC", "atestado"},
    {"evtCAT", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtCAT", "localAcidente", "tpInsc", "cat/localAcidente/ideLocalAcid/tpInsc", "ideLocalAcid"},
    {"evtCAT", "localAcidente", "tpLocal", "cat/localAcidente/tpLocal"},
    {"evtCAT", "parteAtingida", "lateralidade", "cat/parteAtingida/lateralidade"},
    {"evtCdBenPrRP", "enderecoBrasil", "uf", "ideBenef/dadosBenef/endereco/brasil/uf", "brasil"},
    {"evtCdBenPrRP", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtComProd", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtComProd", "ideEvento", "indApuracao", "ideEvento/indApuracao"},
    {"evtContrSindPatr", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtContrSindPatr", "ideEvento", "indApuracao", "ideEvento/indApuracao"},
    {"evtContratAvNP", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtContratAvNP", "ideEvento", "indApuracao", "ideEvento/indApuracao"},
    {"evtContratAvNP", "remunAvNP", "tpInsc", "remunAvNP/tpInsc"},
    {"evtConvInterm", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtConvInterm", "localTrabInterm", "uf", "infoConvInterm/localTrab/localTrabInterm/uf", "localTrabInterm"},
    {"evtDeslig", "ideADC", "tpAcConv", "infoDeslig/verbasResc/dmDev/infoPerAnt/ideADC/tpAcConv", "infoPerAnt"},
    {"evtDeslig", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtDeslig", "ideEstabLot", "tpInsc", "infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/tpInsc|infoDeslig/verbasResc/dmDev/infoPerAnt/ideADC/idePeriodo/ideEstabLot/tpInsc", "infoPerApur|infoPerAnt"},
    {"evtDeslig", "infoDeslig", "indPagtoAPI", "infoDeslig/indPagtoAPI"},
    {"evtDeslig", "infoDeslig", "pensAlim", "infoDeslig/pensAlim", "", "S-1.0: exigido quando percAliment ou vrAlim é informado (o tipo da pensão não é presumido)"},
    {"evtExclusao", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtExpRisco", "agNoc", "tpAval", "infoExpRisco/agNoc/tpAval|infoExpRisco/fatRisco/tpAval", "agNoc|fatRisco",
     "S-1.0: preenchimento obrigatório e exclusivo se codAgNoc for diferente de 09.01.001"},
    {"evtExpRisco", "epi", "condFuncto", "infoExpRisco/iniExpRisco/infoAmb/fatRisco/epcEpi/epi/condFuncto|infoExpRisco/altExpRisco/infoAmb/fatRisco/epcEpi/epi/condFuncto|infoExpRisco/fatRisco/epcEpi/epi/condFuncto", "epi"},
    {"evtExpRisco", "epi", "eficEpi", "infoExpRisco/iniExpRisco/infoAmb/fatRisco/epcEpi/epi/eficEpi|infoExpRisco/altExpRisco/infoAmb/fatRisco/epcEpi/epi/eficEpi|infoExpRisco/fatRisco/epcEpi/epi/eficEpi|infoExpRisco/agNoc/epcEpi/eficEpi", "epi|epcEpi",
     "S-1.0: um por agente, dos EPIs informados; preenchimento obrigatório e exclusivo se utilizEPI = 2"},
    {"evtExpRisco", "epi", "higienizacao", "infoExpRisco/iniExpRisco/infoAmb/fatRisco/epcEpi/epi/higienizacao|infoExpRisco/altExpRisco/infoAmb/fatRisco/epcEpi/epi/higienizacao|infoExpRisco/fatRisco/epcEpi/epi/higienizacao", "epi"},
    {"evtExpRisco", "epi", "medProtecao", "infoExpRisco/iniExpRisco/infoAmb/fatRisco/epcEpi/epi/medProtecao|infoExpRisco/altExpRisco/infoAmb/fatRisco/epcEpi/epi/medProtecao|infoExpRisco/fatRisco/epcEpi/epi/medProtecao", "epi"},
    {"evtExpRisco", "epi", "periodicTroca", "infoExpRisco/iniExpRisco/infoAmb/fatRisco/epcEpi/epi/periodicTroca|infoExpRisco/altExpRisco/infoAmb/fatRisco/epcEpi/epi/periodicTroca|infoExpRisco/fatRisco/epcEpi/epi/periodicTroca", "epi"},
    {"evtExpRisco", "epi", "przValid", "infoExpRisco/iniExpRisco/infoAmb/fatRisco/epcEpi/epi/przValid|infoExpRisco/altExpRisco/infoAmb/fatRisco/epcEpi/epi/przValid|infoExpRisco/fatRisco/epcEpi/epi/przValid", "epi"},
    {"evtExpRisco", "epi", "usoInint", "infoExpRisco/fatRisco/epcEpi/epi/usoInint", "epi"},
    {"evtExpRisco", "epiCompl", "condFuncto", "infoExpRisco/agNoc/epcEpi/epiCompl/condFuncto|infoExpRisco/iniExpRisco/infoAmb/fatRisco/epcEpi/epi/condFuncto|infoExpRisco/altExpRisco/infoAmb/fatRisco/epcEpi/epi/condFuncto|infoExpRisco/fatRisco/epcEpi/epi/condFuncto", "epiCompl|epi"},
    {"evtExpRisco", "epiCompl", "higienizacao", "infoExpRisco/agNoc/epcEpi/epiCompl/higienizacao|infoExpRisco/iniExpRisco/infoAmb/fatRisco/epcEpi/epi/higienizacao|infoExpRisco/altExpRisco/infoAmb/fatRisco/epcEpi/epi/higienizacao|infoExpRisco/fatRisco/epcEpi/epi/higienizacao", "epiCompl|epi"},
    {"evtExpRisco", "epiCompl", "medProtecao", "infoExpRisco/agNoc/epcEpi/epiCompl/medProtecao|infoExpRisco/iniExpRisco/infoAmb/fatRisco/epcEpi/epi/medProtecao|infoExpRisco/altExpRisco/infoAmb/fatRisco/epcEpi/epi/medProtecao|infoExpRisco/fatRisco/epcEpi/epi/medProtecao", "epiCompl|epi"},
    {"evtExpRisco", "epiCompl", "periodicTroca", "infoExpRisco/agNoc/epcEpi/epiCompl/periodicTroca|infoExpRisco/iniExpRisco/infoAmb/fatRisco/epcEpi/epi/periodicTroca|infoExpRisco/altExpRisco/infoAmb/fatRisco/epcEpi/epi/periodicTroca|infoExpRisco/fatRisco/epcEpi/epi/periodicTroca", "epiCompl|epi"},
    {"evtExpRisco", "epiCompl", "przValid", "infoExpRisco/agNoc/epcEpi/epiCompl/przValid|infoExpRisco/iniExpRisco/infoAmb/fatRisco/epcEpi/epi/przValid|infoExpRisco/altExpRisco/infoAmb/fatRisco/epcEpi/epi/przValid|infoExpRisco/fatRisco/epcEpi/epi/przValid", "epiCompl|epi"},
    {"evtExpRisco", "epiCompl", "usoInint", "infoExpRisco/agNoc/epcEpi/epiCompl/usoInint|infoExpRisco/fatRisco/epcEpi/epi/usoInint", "epiCompl|epi"},
    {"evtExpRisco", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtExpRisco", "infoAmb", "tpInsc", "infoExpRisco/infoAmb/tpInsc"},
    {"evtExpRisco", "respReg", "ufOC", "infoExpRisco/respReg/ufOC"},
    {"evtFechaEvPer", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtFechaEvPer", "ideEvento", "indApuracao", "ideEvento/indApuracao"},
    {"evtFechaEvPer", "infoFech", "evtAqProd", "infoFech/evtAqProd"},
    {"evtFechaEvPer", "infoFech", "evtComProd", "infoFech/evtComProd"},
    {"evtFechaEvPer", "infoFech", "evtContratAvNP", "infoFech/evtContratAvNP"},
    {"evtFechaEvPer", "infoFech", "evtInfoComplPer", "infoFech/evtInfoComplPer"},
    {"evtFechaEvPer", "infoFech", "evtPgtos", "infoFech/evtPgtos"},
    {"evtFechaEvPer", "infoFech", "evtRemun", "infoFech/evtRemun"},
    {"evtInfoComplPer", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtInfoComplPer", "ideEvento", "indApuracao", "ideEvento/indApuracao"},
    {"evtInfoEmpregador", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtInfoEmpregador", "infoCadastro", "indEtt", "infoEmpregador/inclusao/infoCadastro/indEtt|infoEmpregador/alteracao/infoCadastro/indEtt", "inclusao|alteracao"},
    {"evtInfoEmpregador", "infoEnte", "indRPPS", "infoEmpregador/inclusao/infoCadastro/infoOP/infoEnte/indRPPS|infoEmpregador/alteracao/infoCadastro/infoOP/infoEnte/indRPPS", "infoEnte"},
    {"evtInfoEmpregador", "infoEnte", "subteto", "infoEmpregador/inclusao/infoCadastro/infoOP/infoEnte/subteto|infoEmpregador/alteracao/infoCadastro/infoOP/infoEnte/subteto", "infoEnte"},
    {"evtInfoEmpregador", "infoEnte", "uf", "infoEmpregador/inclusao/infoCadastro/infoOP/infoEnte/uf|infoEmpregador/alteracao/infoCadastro/infoOP/infoEnte/uf", "infoEnte"},
    {"evtInfoEmpregador", "infoOP", "nrSiafi", "infoEmpregador/inclusao/infoCadastro/infoOP/nrSiafi|infoEmpregador/alteracao/infoCadastro/infoOP/nrSiafi", "infoOP"},
    {"evtMonit", "aso", "resAso", "aso/resAso|exMedOcup/aso/resAso"},
    {"evtMonit", "aso", "tpAso", "aso/tpAso|exMedOcup/tpExameOcup"},
    {"evtMonit", "exame", "indResult", "aso/exame/indResult|exMedOcup/aso/exame/indResult", "exame"},
    {"evtMonit", "exame", "ordExame", "aso/exame/ordExame|exMedOcup/aso/exame/ordExame", "exame"},
    {"evtMonit", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtMonit", "medico", "ufCRM", "aso/ideServSaude/medico/crm/ufCRM|exMedOcup/aso/medico/ufCRM"},
    {"evtMonit", "respMonit", "ufCRM", "exMedOcup/respMonit/ufCRM", "respMonit"},
    {"evtPgtos", "detPgtoBenPr", "indPgtoTt", "ideBenef/infoPgto/detPgtoBenPr/indPgtoTt", "detPgtoBenPr"},
    {"evtPgtos", "detPgtoFl", "indPagtoTt", "ideBenef/infoPgto/detPgtoFl/indPgtoTt", "detPgtoFl"},
    {"evtPgtos", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtPgtos", "ideEvento", "indApuracao", "ideEvento/indApuracao"},
    {"evtPgtos", "infoPgto", "indResBr", "ideBenef/infoPgto/indResBr"},
    {"evtPgtos", "infoPgto", "tpPgto", "ideBenef/infoPgto/tpPgto"},
    {"evtReabreEvPer", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtReabreEvPer", "ideEvento", "indApuracao", "ideEvento/indApuracao"},
    {"evtReintegr", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtReintegr", "infoReintegr", "indPagtoJuizo", "infoReintegr/indPagtoJuizo"},
    {"evtReintegr", "infoReintegr", "tpReint", "infoReintegr/tpReint"},
    {"evtRemun", "ideADC", "remunSuc", "dmDev/infoPerAnt/ideADC/remunSuc", "infoPerAnt"},
    {"evtRemun", "ideADC", "tpAcConv", "dmDev/infoPerAnt/ideADC/tpAcConv", "infoPerAnt"},
    {"evtRemun", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtRemun", "ideEvento", "indApuracao", "ideEvento/indApuracao"},
    {"evtRemun", "ideEstabLot", "tpInsc", "dmDev/infoPerApur/ideEstabLot/tpInsc|dmDev/infoPerAnt/ideADC/idePeriodo/ideEstabLot/tpInsc", "infoPerApur|infoPerAnt"},
    {"evtRemun", "remunOutrEmpr", "tpInsc", "ideTrabalhador/infoMV/remunOutrEmpr/tpInsc", "infoMV"},
    {"evtRemun", "sucessaoVinc", "tpInscAnt", "ideTrabalhador/infoComplem/sucessaoVinc/tpInscAnt|ideTrabalhador/infoComplem/sucessaoVinc/tpInsc", "sucessaoVinc"},
    // The amounts, numbers, texts and kinds the periodic events' readers (and the terminations'
    // shared payment readers) require wherever the layout writes them.
    {"evtAqProd", "ideEstabAdquir", "nrInscAdq", "infoAquisProd/ideEstabAdquir/nrInscAdq"},
    {"evtAqProd", "tpAquis", "vlrTotAquis", "infoAquisProd/ideEstabAdquir/tpAquis/vlrTotAquis|infoAquisProd/ideEstabAdquir/tpAquis", "tpAquis",
     "2.05.00: atributo obrigatório do elemento que a linha aponta"},
    {"evtAqProd", "ideProdutor", "nrInscProd", "infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/nrInscProd|infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor", "ideProdutor",
     "2.05.00: atributo obrigatório do elemento que a linha aponta"},
    {"evtAqProd", "ideProdutor", "vlrBruto", "infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/vlrBruto|infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor", "ideProdutor",
     "2.05.00: atributo obrigatório do elemento que a linha aponta"},
    {"evtAqProd", "ideProdutor", "vrCPDescPR", "infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/vrCPDescPR|infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor", "ideProdutor",
     "2.05.00: atributo obrigatório do elemento que a linha aponta"},
    {"evtAqProd", "ideProdutor", "vrRatDescPR", "infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/vrRatDescPR|infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor", "ideProdutor",
     "2.05.00: atributo obrigatório do elemento que a linha aponta"},
    {"evtAqProd", "ideProdutor", "vrSenarDesc", "infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/vrSenarDesc|infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor", "ideProdutor",
     "2.05.00: atributo obrigatório do elemento que a linha aponta"},
    {"evtAqProd", "infoProcJud", "codSusp", "infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/infoProcJud/codSusp|infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/infoProcJud", "infoProcJud",
     "2.05.00: atributo obrigatório do elemento que a linha aponta"},
    {"evtAqProd", "infoProcJud", "vrCPNRet", "infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/infoProcJud/vrCPNRet|infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/infoProcJud", "infoProcJud",
     "2.05.00: atributo obrigatório do elemento que a linha aponta"},
    {"evtAqProd", "infoProcJud", "vrRatNRet", "infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/infoProcJud/vrRatNRet|infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/infoProcJud", "infoProcJud",
     "2.05.00: atributo obrigatório do elemento que a linha aponta"},
    {"evtAqProd", "infoProcJud", "vrSenarNRet", "infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/infoProcJud/vrSenarNRet|infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/infoProcJud", "infoProcJud",
     "2.05.00: atributo obrigatório do elemento que a linha aponta"},
    {"evtAqProd", "nfs", "nrDocto", "infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/nfs/nrDocto|infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/nfs", "nfs",
     "2.05.00: atributo obrigatório do elemento que a linha aponta"},
    {"evtAqProd", "nfs", "dtEmisNF", "infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/nfs/dtEmisNF|infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/nfs", "nfs",
     "2.05.00: atributo obrigatório do elemento que a linha aponta"},
    {"evtAqProd", "nfs", "vlrBruto", "infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/nfs/vlrBruto|infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/nfs", "nfs",
     "2.05.00: atributo obrigatório do elemento que a linha aponta"},
    {"evtAqProd", "nfs", "vrCPDescPR", "infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/nfs/vrCPDescPR|infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/nfs", "nfs",
     "2.05.00: atributo obrigatório do elemento que a linha aponta"},
    {"evtAqProd", "nfs", "vrRatDescPR", "infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/nfs/vrRatDescPR|infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/nfs", "nfs",
     "2.05.00: atributo obrigatório do elemento que a linha aponta"},
    {"evtAqProd", "nfs", "vrSenarDesc", "infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/nfs/vrSenarDesc|infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor/nfs", "nfs",
     "2.05.00: atributo obrigatório do elemento que a linha aponta"},
    {"evtBenPrRP", "ideBenef", "cpfBenef", "ideBenef/cpfBenef"},
    {"evtBenPrRP", "dmDev", "ideDmDev", "dmDev/ideDmDev", "dmDev"},
    {"evtBenPrRP", "dmDev", "tpBenef", "dmDev/tpBenef", "dmDev"},
    {"evtBenPrRP", "itens", "ideTabRubr", "dmDev/itens/ideTabRubr", "itens"},
    {"evtBenPrRP", "itensRemun", "ideTabRubr", "dmDev/infoPerApur/ideEstab/itensRemun/ideTabRubr|dmDev/infoPerAnt/idePeriodo/ideEstab/itensRemun/ideTabRubr", "itensRemun"},
    {"evtBenPrRP", "itens", "vrRubr", "dmDev/itens/vrRubr", "itens"},
    {"evtBenPrRP", "itensRemun", "vrRubr", "dmDev/infoPerApur/ideEstab/itensRemun/vrRubr|dmDev/infoPerAnt/idePeriodo/ideEstab/itensRemun/vrRubr", "itensRemun"},
    {"evtComProd", "ideEstabel", "nrInscEstabRural", "infoComProd/ideEstabel/nrInscEstabRural"},
    {"evtComProd", "tpComerc", "vrTotCom", "infoComProd/ideEstabel/tpComerc/vrTotCom", "tpComerc"},
    {"evtComProd", "ideAdquir", "nrInsc", "infoComProd/ideEstabel/tpComerc/ideAdquir/nrInsc", "ideAdquir"},
    {"evtComProd", "ideAdquir", "vrComerc", "infoComProd/ideEstabel/tpComerc/ideAdquir/vrComerc", "ideAdquir"},
    {"evtComProd", "infoProcJud", "codSusp", "infoComProd/ideEstabel/tpComerc/infoProcJud/codSusp", "infoProcJud"},
    {"evtComProd", "nfs", "nrDocto", "infoComProd/ideEstabel/tpComerc/ideAdquir/nfs/nrDocto", "nfs"},
    {"evtComProd", "nfs", "dtEmisNF", "infoComProd/ideEstabel/tpComerc/ideAdquir/nfs/dtEmisNF", "nfs"},
    {"evtComProd", "nfs", "vlrBruto", "infoComProd/ideEstabel/tpComerc/ideAdquir/nfs/vlrBruto", "nfs"},
    {"evtComProd", "nfs", "vrCPDescPR", "infoComProd/ideEstabel/tpComerc/ideAdquir/nfs/vrCPDescPR", "nfs"},
    {"evtComProd", "nfs", "vrRatDescPR", "infoComProd/ideEstabel/tpComerc/ideAdquir/nfs/vrRatDescPR", "nfs"},
    {"evtComProd", "nfs", "vrSenarDesc", "infoComProd/ideEstabel/tpComerc/ideAdquir/nfs/vrSenarDesc", "nfs"},
    {"evtContrSindPatr", "contribSind", "tpTpContribSind", "contribSind/tpContribSind", "contribSind"},
    {"evtContrSindPatr", "contribSind", "tpContribSind", "contribSind/tpContribSind", "contribSind"},
    {"evtContrSindPatr", "contribSind", "vlrContribSind", "contribSind/vlrContribSind", "contribSind"},
    {"evtContratAvNP", "remunAvNP", "nrInsc", "remunAvNP/nrInsc", "remunAvNP"},
    {"evtContratAvNP", "remunAvNP", "codLotacao", "remunAvNP/codLotacao", "remunAvNP"},
    {"evtContratAvNP", "remunAvNP", "vrBcCp00", "remunAvNP/vrBcCp00", "remunAvNP"},
    {"evtContratAvNP", "remunAvNP", "vrBcCp15", "remunAvNP/vrBcCp15", "remunAvNP"},
    {"evtContratAvNP", "remunAvNP", "vrBcCp20", "remunAvNP/vrBcCp20", "remunAvNP"},
    {"evtContratAvNP", "remunAvNP", "vrBcCp25", "remunAvNP/vrBcCp25", "remunAvNP"},
    {"evtContratAvNP", "remunAvNP", "vrBcCp13", "remunAvNP/vrBcCp13", "remunAvNP"},
    {"evtContratAvNP", "remunAvNP", "vrBcFgts", "remunAvNP/vrBcFgts", "remunAvNP"},
    {"evtContratAvNP", "remunAvNP", "vrDescCP", "remunAvNP/vrDescCP", "remunAvNP"},
    {"evtDeslig", "detOper", "regANS", "infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/infoSaudeColet/detOper/regANS", "detOper"},
    {"evtDeslig", "detOper", "vrPgTit", "infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/infoSaudeColet/detOper/vrPgTit", "detOper"},
    {"evtDeslig", "detPlano", "nmDep", "infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/infoSaudeColet/detOper/detPlano/nmDep", "detPlano"},
    {"evtDeslig", "detPlano", "dtNascto", "infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/infoSaudeColet/detOper/detPlano/dtNascto", "detPlano"},
    {"evtDeslig", "detPlano", "vlrPgDep", "infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/infoSaudeColet/detOper/detPlano/vlrPgDep", "detPlano"},
    {"evtDeslig", "detVerbas", "ideTabRubr", "infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/detVerbas/ideTabRubr|infoDeslig/verbasResc/dmDev/infoPerAnt/ideADC/idePeriodo/ideEstabLot/detVerbas/ideTabRubr", "detVerbas"},
    {"evtDeslig", "detVerbas", "vrRubr", "infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/detVerbas/vrRubr|infoDeslig/verbasResc/dmDev/infoPerAnt/ideADC/idePeriodo/ideEstabLot/detVerbas/vrRubr", "detVerbas"},
    {"evtDeslig", "ideEstabLot", "nrInsc", "infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/nrInsc|infoDeslig/verbasResc/dmDev/infoPerAnt/ideADC/idePeriodo/ideEstabLot/nrInsc", "ideEstabLot"},
    {"evtDeslig", "ideEstabLot", "codLotacao", "infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/codLotacao|infoDeslig/verbasResc/dmDev/infoPerAnt/ideADC/idePeriodo/ideEstabLot/codLotacao", "ideEstabLot"},
    {"evtDeslig", "procJudTrab", "nrProcJud", "infoDeslig/verbasResc/procJudTrab/nrProcJud", "procJudTrab"},
    {"evtDeslig", "procJudTrab", "codSusp", "infoDeslig/verbasResc/procJudTrab/codSusp", "procJudTrab"},
    {"evtDeslig", "remunOutrEmpr", "nrInsc", "infoDeslig/verbasResc/infoMV/remunOutrEmpr/nrInsc", "remunOutrEmpr"},
    {"evtDeslig", "remunOutrEmpr", "codCateg", "infoDeslig/verbasResc/infoMV/remunOutrEmpr/codCateg", "remunOutrEmpr"},
    {"evtDeslig", "remunOutrEmpr", "vlrRemunOE", "infoDeslig/verbasResc/infoMV/remunOutrEmpr/vlrRemunOE", "remunOutrEmpr"},
    {"evtTSVTermino", "detOper", "regANS", "infoTSVTermino/verbasResc/dmDev/ideEstabLot/infoSaudeColet/detOper/regANS", "detOper"},
    {"evtTSVTermino", "detOper", "vrPgTit", "infoTSVTermino/verbasResc/dmDev/ideEstabLot/infoSaudeColet/detOper/vrPgTit", "detOper"},
    {"evtTSVTermino", "detPlano", "nmDep", "infoTSVTermino/verbasResc/dmDev/ideEstabLot/infoSaudeColet/detOper/detPlano/nmDep", "detPlano"},
    {"evtTSVTermino", "detPlano", "dtNascto", "infoTSVTermino/verbasResc/dmDev/ideEstabLot/infoSaudeColet/detOper/detPlano/dtNascto", "detPlano"},
    {"evtTSVTermino", "detPlano", "vlrPgDep", "infoTSVTermino/verbasResc/dmDev/ideEstabLot/infoSaudeColet/detOper/detPlano/vlrPgDep", "detPlano"},
    {"evtTSVTermino", "detVerbas", "ideTabRubr", "infoTSVTermino/verbasResc/dmDev/ideEstabLot/detVerbas/ideTabRubr", "detVerbas"},
    {"evtTSVTermino", "detVerbas", "vrRubr", "infoTSVTermino/verbasResc/dmDev/ideEstabLot/detVerbas/vrRubr", "detVerbas"},
    {"evtTSVTermino", "ideEstabLot", "nrInsc", "infoTSVTermino/verbasResc/dmDev/ideEstabLot/nrInsc", "ideEstabLot"},
    {"evtTSVTermino", "ideEstabLot", "codLotacao", "infoTSVTermino/verbasResc/dmDev/ideEstabLot/codLotacao", "ideEstabLot"},
    {"evtTSVTermino", "procJudTrab", "nrProcJud", "infoTSVTermino/verbasResc/procJudTrab/nrProcJud", "procJudTrab"},
    {"evtTSVTermino", "procJudTrab", "codSusp", "infoTSVTermino/verbasResc/procJudTrab/codSusp", "procJudTrab"},
    {"evtTSVTermino", "remunOutrEmpr", "nrInsc", "infoTSVTermino/verbasResc/infoMV/remunOutrEmpr/nrInsc", "remunOutrEmpr"},
    {"evtTSVTermino", "remunOutrEmpr", "codCateg", "infoTSVTermino/verbasResc/infoMV/remunOutrEmpr/codCateg", "remunOutrEmpr"},
    {"evtTSVTermino", "remunOutrEmpr", "vlrRemunOE", "infoTSVTermino/verbasResc/infoMV/remunOutrEmpr/vlrRemunOE", "remunOutrEmpr"},
    {"evtFechaEvPer", "ideRespInf", "cpfResp", "ideRespInf/cpfResp", "ideRespInf"},
    {"evtFechaEvPer", "ideRespInf", "telefone", "ideRespInf/telefone", "ideRespInf"},
    {"evtTotConting", "ideRespInf", "cpfResp", "ideRespInf/cpfResp", "ideRespInf"},
    {"evtTotConting", "ideRespInf", "telefone", "ideRespInf/telefone", "ideRespInf"},
    {"evtInfoComplPer", "infoSubstPatr", "percRedContrib", "infoSubstPatr/percRedContrib", "infoSubstPatr"},
    {"evtInfoComplPer", "infoSubstPatrOpPort", "fatorMes", "infoAtivConcom/fatorMes", "infoAtivConcom"},
    {"evtInfoComplPer", "infoSubstPatrOpPort", "fator13", "infoAtivConcom/fator13", "infoAtivConcom"},
    {"evtInfoComplPer", "infoAtivConcom", "fatorMes", "infoAtivConcom/fatorMes", "infoAtivConcom"},
    {"evtInfoComplPer", "infoAtivConcom", "fator13", "infoAtivConcom/fator13", "infoAtivConcom"},
    {"evtPgtos", "ideBenef", "cpfBenef", "ideBenef/cpfBenef"},
    {"evtPgtos", "infoPgto", "dtPgto", "ideBenef/infoPgto/dtPgto", "infoPgto"},
    {"evtPgtos", "infoPgto", "PerRef", "ideBenef/infoPgto/perRef", "infoPgto"},
    {"evtPgtos", "infoPgto", "IdeDmDev", "ideBenef/infoPgto/ideDmDev", "infoPgto"},
    {"evtPgtos", "infoPgto", "vrLiq", "ideBenef/infoPgto/vrLiq", "infoPgto"},
    {"evtPgtos", "detPgtoFl", "ideDmDev", "ideBenef/infoPgto/detPgtoFl/ideDmDev|ideBenef/infoPgto/ideDmDev", "detPgtoFl|infoPgto"},
    {"evtPgtos", "detPgtoBenPr", "ideDmDev", "ideBenef/infoPgto/detPgtoBenPr/ideDmDev", "detPgtoBenPr"},
    {"evtPgtos", "detPgtoFl", "vrLiq", "ideBenef/infoPgto/detPgtoFl/vrLiq|ideBenef/infoPgto/vrLiq", "detPgtoFl|infoPgto"},
    {"evtPgtos", "detPgtoBenPr", "vrLiq", "ideBenef/infoPgto/detPgtoBenPr/vrLiq", "detPgtoBenPr"},
    {"evtPgtos", "detPgtoFl", "perRef", "ideBenef/infoPgto/perRef", "infoPgto"},
    {"evtPgtos", "detPgtoFer", "dtIniGoz", "ideBenef/infoPgto/detPgtoFer/dtIniGoz", "detPgtoFer"},
    {"evtPgtos", "detPgtoFer", "qtDias", "ideBenef/infoPgto/detPgtoFer/qtDias", "detPgtoFer"},
    {"evtPgtos", "detPgtoFer", "vrLiq", "ideBenef/infoPgto/detPgtoFer/vrLiq", "detPgtoFer"},
    {"evtPgtos", "retPgtoTot", "ideTabRubr", "ideBenef/infoPgto/detPgtoFl/retPgtoTot/ideTabRubr|ideBenef/infoPgto/detPgtoBenPr/retPgtoTot/ideTabRubr", "retPgtoTot"},
    {"evtPgtos", "infoPgtoParc", "ideTabRubr", "ideBenef/infoPgto/detPgtoFl/infoPgtoParc/ideTabRubr|ideBenef/infoPgto/detPgtoBenPr/infoPgtoParc/ideTabRubr", "infoPgtoParc"},
    {"evtPgtos", "detRubrFer", "ideTabRubr", "ideBenef/infoPgto/detPgtoFer/detRubrFer/ideTabRubr", "detRubrFer"},
    {"evtPgtos", "retPgtoTot", "vrRubr", "ideBenef/infoPgto/detPgtoFl/retPgtoTot/vrRubr|ideBenef/infoPgto/detPgtoBenPr/retPgtoTot/vrRubr", "retPgtoTot"},
    {"evtPgtos", "infoPgtoParc", "vrRubr", "ideBenef/infoPgto/detPgtoFl/infoPgtoParc/vrRubr|ideBenef/infoPgto/detPgtoBenPr/infoPgtoParc/vrRubr", "infoPgtoParc"},
    {"evtPgtos", "detRubrFer", "vrRubr", "ideBenef/infoPgto/detPgtoFer/detRubrFer/vrRubr", "detRubrFer"},
    {"evtPgtos", "penAlim", "nmBenefic", "ideBenef/infoPgto/detPgtoFl/retPgtoTot/penAlim/nmBenefic|ideBenef/infoPgto/detPgtoFer/detRubrFer/penAlim/nmBenefic", "penAlim"},
    {"evtPgtos", "penAlim", "vlrPensao", "ideBenef/infoPgto/detPgtoFl/retPgtoTot/penAlim/vlrPensao|ideBenef/infoPgto/detPgtoFer/detRubrFer/penAlim/vlrPensao", "penAlim"},
    {"evtPgtos", "infoPgtoAnt", "vrBcIRRF", "ideBenef/infoPgto/detPgtoAnt/infoPgtoAnt/vrBcIRRF", "infoPgtoAnt"},
    {"evtPgtos", "idePgtoExt", "dscLograd", "ideBenef/infoPgto/idePgtoExt/endExt/dscLograd", "idePgtoExt"},
    {"evtPgtos", "idePgtoExt", "nmCid", "ideBenef/infoPgto/idePgtoExt/endExt/nmCid", "idePgtoExt"},
    {"evtRemun", "ideTrabalhador", "cpfTrab", "ideTrabalhador/cpfTrab"},
    {"evtRemun", "detOper", "regANS", "dmDev/infoPerApur/ideEstabLot/remunPerApur/infoSaudeColet/detOper/regANS", "detOper"},
    {"evtRemun", "detOper", "vrPgTit", "dmDev/infoPerApur/ideEstabLot/remunPerApur/infoSaudeColet/detOper/vrPgTit", "detOper"},
    {"evtRemun", "detPlano", "dtNascto", "dmDev/infoPerApur/ideEstabLot/remunPerApur/infoSaudeColet/detOper/detPlano/dtNascto", "detPlano"},
    {"evtRemun", "detPlano", "vlrPgDep", "dmDev/infoPerApur/ideEstabLot/remunPerApur/infoSaudeColet/detOper/detPlano/vlrPgDep", "detPlano"},
    {"evtRemun", "dmDev", "codCateg", "dmDev/codCateg", "dmDev"},
    {"evtRemun", "ideADC", "dsc", "dmDev/infoPerAnt/ideADC/dsc", "ideADC"},
    {"evtRemun", "ideEstabLot", "codLotacao", "dmDev/infoPerApur/ideEstabLot/codLotacao|dmDev/infoPerAnt/ideADC/idePeriodo/ideEstabLot/codLotacao", "ideEstabLot"},
    {"evtRemun", "infoComplem", "codCBO", "ideTrabalhador/infoComplem/codCBO", "infoComplem"},
    {"evtRemun", "infoComplem", "dtNascto", "ideTrabalhador/infoComplem/dtNascto", "infoComplem"},
    {"evtRemun", "itensRemun", "ideTabRubr", "dmDev/infoPerApur/ideEstabLot/remunPerApur/itensRemun/ideTabRubr|dmDev/infoPerAnt/ideADC/idePeriodo/ideEstabLot/remunPerAnt/itensRemun/ideTabRubr", "itensRemun"},
    {"evtRemun", "itensRemun", "vrRubr", "dmDev/infoPerApur/ideEstabLot/remunPerApur/itensRemun/vrRubr|dmDev/infoPerAnt/ideADC/idePeriodo/ideEstabLot/remunPerAnt/itensRemun/vrRubr", "itensRemun"},
    {"evtRemun", "procJudTrab", "codSusp", "ideTrabalhador/procJudTrab/codSusp", "procJudTrab"},
    {"evtRemun", "remunOutrEmpr", "codCateg", "ideTrabalhador/infoMV/remunOutrEmpr/codCateg", "remunOutrEmpr"},
    {"evtRemun", "remunOutrEmpr", "vlrRemunOE", "ideTrabalhador/infoMV/remunOutrEmpr/vlrRemunOE", "remunOutrEmpr"},
    {"evtRemun", "sucessaoVinc", "dtAdm", "ideTrabalhador/infoComplem/sucessaoVinc/dtAdm", "sucessaoVinc"},
    {"evtRemun", "infoInterm", "qtdDiasInterm", "ideTrabalhador/infoInterm/qtdDiasInterm", "infoInterm"},
    {"evtRmnRPPS", "ideTrabalhador", "cpfTrab", "ideTrabalhador/cpfTrab"},
    {"evtRmnRPPS", "detOper", "regANS", "dmDev/infoPerApur/ideEstab/remunPerApur/infoSaudeColet/detOper/regANS", "detOper"},
    {"evtRmnRPPS", "detOper", "vrPgTit", "dmDev/infoPerApur/ideEstab/remunPerApur/infoSaudeColet/detOper/vrPgTit", "detOper"},
    {"evtRmnRPPS", "detPlano", "nmDep", "dmDev/infoPerApur/ideEstab/remunPerApur/infoSaudeColet/detOper/detPlano/nmDep", "detPlano"},
    {"evtRmnRPPS", "detPlano", "dtNascto", "dmDev/infoPerApur/ideEstab/remunPerApur/infoSaudeColet/detOper/detPlano/dtNascto", "detPlano"},
    {"evtRmnRPPS", "detPlano", "vlrPgDep", "dmDev/infoPerApur/ideEstab/remunPerApur/infoSaudeColet/detOper/detPlano/vlrPgDep", "detPlano"},
    {"evtRmnRPPS", "dmDev", "codCateg", "dmDev/codCateg", "dmDev"},
    {"evtRmnRPPS", "itensRemun", "ideTabRubr", "dmDev/infoPerApur/ideEstab/remunPerApur/itensRemun/ideTabRubr|dmDev/infoPerAnt/ideADC/idePeriodo/ideEstab/remunPerAnt/itensRemun/ideTabRubr|dmDev/infoPerAnt/idePeriodo/ideEstab/remunPerAnt/itensRemun/ideTabRubr", "itensRemun"},
    {"evtRmnRPPS", "itensRemun", "vrRubr", "dmDev/infoPerApur/ideEstab/remunPerApur/itensRemun/vrRubr|dmDev/infoPerAnt/ideADC/idePeriodo/ideEstab/remunPerAnt/itensRemun/vrRubr|dmDev/infoPerAnt/idePeriodo/ideEstab/remunPerAnt/itensRemun/vrRubr", "itensRemun"},
    {"evtRmnRPPS", "procJudTrab", "codSusp", "ideTrabalhador/procJudTrab/codSusp", "procJudTrab"},
    {"evtRmnRPPS", "remunPerApur", "codCateg", "dmDev/infoPerApur/ideEstab/remunPerApur/codCateg", "remunPerApur"},
    {"evtRmnRPPS", "remunPerAnt", "codCateg", "dmDev/infoPerAnt/ideADC/idePeriodo/ideEstab/remunPerAnt/codCateg", "remunPerAnt"},
    {"evtRmnRPPS", "ideADC", "dtLei", "dmDev/infoPerAnt/ideADC/dtLei", "infoPerAnt"},
    {"evtRmnRPPS", "ideADC", "nrLei", "dmDev/infoPerAnt/ideADC/nrLei", "infoPerAnt"},
    {"evtRmnRPPS", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtRmnRPPS", "ideEvento", "indApuracao", "ideEvento/indApuracao"},
    {"evtRmnRPPS", "ideEstab", "tpInsc", "dmDev/infoPerApur/ideEstab/tpInsc|dmDev/infoPerAnt/ideADC/idePeriodo/ideEstab/tpInsc|dmDev/infoPerAnt/idePeriodo/ideEstab/tpInsc", "infoPerApur|infoPerAnt"},
    {"evtTSVAltContr", "ageIntegracao", "uf", "infoTSVAlteracao/infoComplementares/infoEstagiario/ageIntegracao/uf", "ageIntegracao"},
    {"evtTSVAltContr", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTSVAltContr", "infoEstagiario", "nivEstagio", "infoTSVAlteracao/infoComplementares/infoEstagiario/nivEstagio", "infoEstagiario",
     "S-1.0: preenchimento obrigatório se o código de categoria for 901"},
    {"evtTSVInicio", "CNH", "categoriaCnh", "trabalhador/documentos/CNH/categoriaCnh", "CNH"},
    {"evtTSVInicio", "CNH", "ufCnh", "trabalhador/documentos/CNH/ufCnh", "CNH"},
    {"evtTSVInicio", "CTPS", "ufCtps", "trabalhador/documentos/CTPS/ufCtps", "CTPS"},
    {"evtTSVInicio", "FGTS", "opcFGTS", "infoTSVInicio/infoComplementares/fgts/opcFGTS", "fgts"},
    {"evtTSVInicio", "afastamento", "codMotAfast", "infoTSVInicio/afastamento/codMotAfast", "afastamento"},
    {"evtTSVInicio", "ageIntegracao", "uf", "infoTSVInicio/infoComplementares/infoEstagiario/ageIntegracao/uf", "ageIntegracao"},
    {"evtTSVInicio", "dependente", "depIRRF", "trabalhador/dependente/depIRRF", "dependente"},
    {"evtTSVInicio", "dependente", "depSF", "trabalhador/dependente/depSF", "dependente"},
    {"evtTSVInicio", "dependente", "incTrab", "trabalhador/dependente/incTrab", "dependente"},
    {"evtTSVInicio", "enderecoBrasil", "uf", "trabalhador/endereco/brasil/uf", "brasil"},
    {"evtTSVInicio", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTSVInicio", "infoDeficiencia", "defAuditiva", "trabalhador/infoDeficiencia/defAuditiva", "infoDeficiencia"},
    {"evtTSVInicio", "infoDeficiencia", "defFisica", "trabalhador/infoDeficiencia/defFisica", "infoDeficiencia"},
    {"evtTSVInicio", "infoDeficiencia", "defIntelectual", "trabalhador/infoDeficiencia/defIntelectual", "infoDeficiencia"},
    {"evtTSVInicio", "infoDeficiencia", "defMental", "trabalhador/infoDeficiencia/defMental", "infoDeficiencia"},
    {"evtTSVInicio", "infoDeficiencia", "defVisual", "trabalhador/infoDeficiencia/defVisual", "infoDeficiencia"},
    {"evtTSVInicio", "infoDeficiencia", "reabReadap", "trabalhador/infoDeficiencia/reabReadap", "infoDeficiencia"},
    {"evtTSVInicio", "infoDirigenteSindical", "tpInsc", "infoTSVInicio/infoComplementares/infoDirigenteSindical/tpInsc", "infoDirigenteSindical",
     "S-1.0: preenchimento obrigatório se nrInsc for informado"},
    {"evtTSVInicio", "infoDirigenteSindical", "tpTpRegPrev", "infoTSVInicio/infoComplementares/infoDirigenteSindical/tpRegPrev", "infoDirigenteSindical"},
    {"evtTSVInicio", "infoDirigenteSindical", "tpTpRegTrab", "infoTSVInicio/infoComplementares/infoDirigenteSindical/tpRegTrab", "infoDirigenteSindical"},
    {"evtTSVInicio", "infoEstagiario", "nivEstagio", "infoTSVInicio/infoComplementares/infoEstagiario/nivEstagio", "infoEstagiario",
     "S-1.0: preenchimento obrigatório se o código de categoria for 901"},
    {"evtTSVInicio", "infoMandElet", "tpRegTrab", "infoTSVInicio/infoComplementares/infoMandElet/tpRegTrab", "infoMandElet"},
    {"evtTSVInicio", "infoMandElet", "tpTpRegPrev", "infoTSVInicio/infoComplementares/infoMandElet/tpRegPrev", "infoMandElet"},
    {"evtTSVInicio", "infoTSVInicio", "cadIni", "infoTSVInicio/cadIni"},
    {"evtTSVInicio", "infoTrabCedido", "infOnus", "infoTSVInicio/infoComplementares/infoTrabCedido/infOnus", "infoTrabCedido"},
    {"evtTSVInicio", "infoTrabCedido", "tpRegPrev", "infoTSVInicio/infoComplementares/infoTrabCedido/tpRegPrev", "infoTrabCedido"},
    {"evtTSVInicio", "infoTrabCedido", "tpRegTrab", "infoTSVInicio/infoComplementares/infoTrabCedido/tpRegTrab", "infoTrabCedido"},
    {"evtTSVInicio", "trabEstrangeiro", "classTrabEstrang", "trabalhador/trabEstrangeiro/classTrabEstrang", "trabEstrangeiro"},
    {"evtTSVTermino", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTSVTermino", "ideEstabLot", "tpInsc", "infoTSVTermino/verbasResc/dmDev/ideEstabLot/tpInsc", "verbasResc"},
    {"evtTabAmbiente", "dadosAmbiente", "localAmb", "infoAmbiente/inclusao/dadosAmbiente/localAmb|infoAmbiente/alteracao/dadosAmbiente/localAmb", "inclusao|alteracao"},
    {"evtTabAmbiente", "dadosAmbiente", "tpInsc", "infoAmbiente/inclusao/dadosAmbiente/tpInsc|infoAmbiente/alteracao/dadosAmbiente/tpInsc",
     "inclusao|alteracao", "2.05: o tipo (Tabela 05) do número informado em nrInsc, exigido com ele"},
    {"evtTabAmbiente", "dadosAmbiente", "nrInsc", "infoAmbiente/inclusao/dadosAmbiente/nrInsc|infoAmbiente/alteracao/dadosAmbiente/nrInsc", "inclusao|alteracao"},
    {"evtTabAmbiente", "fatorRisco", "codFatRis", "infoAmbiente/inclusao/dadosAmbiente/fatorRisco/codFatRis|infoAmbiente/alteracao/dadosAmbiente/fatorRisco/codFatRis", "inclusao|alteracao"},
    {"evtTabAmbiente", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabCargo", "cargoPublico", "contagemEsp", "infoCargo/inclusao/dadosCargo/cargoPublico/contagemEsp|infoCargo/alteracao/dadosCargo/cargoPublico/contagemEsp", "cargoPublico"},
    {"evtTabCargo", "cargoPublico", "dedicExcl", "infoCargo/inclusao/dadosCargo/cargoPublico/dedicExcl|infoCargo/alteracao/dadosCargo/cargoPublico/dedicExcl", "cargoPublico"},
    {"evtTabCargo", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabCargo", "leiCargo", "sitCargo", "infoCargo/inclusao/dadosCargo/cargoPublico/leiCargo/sitCargo|infoCargo/alteracao/dadosCargo/cargoPublico/leiCargo/sitCargo", "cargoPublico"},
    {"evtTabCarreira", "dadosCarreira", "sitCarr", "infoCarreira/inclusao/dadosCarreira/sitCarr|infoCarreira/alteracao/dadosCarreira/sitCarr", "inclusao|alteracao"},
    {"evtTabCarreira", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabEstab", "aliqGilrat", "aliqRat", "infoEstab/inclusao/dadosEstab/aliqGilrat/aliqRat|infoEstab/alteracao/dadosEstab/aliqGilrat/aliqRat",
     "aliqGilrat",
     "S-1.0: obrigatório se a alíquota for diferente da legislação, e então deverá haver informações de processo em "
     "procAdmJudRat: o processo da alíquota vai com a alíquota que concede"},
    {"evtTabEstab", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabEstab", "ideEstab", "tpInsc", "infoEstab/inclusao/ideEstab/tpInsc|infoEstab/alteracao/ideEstab/tpInsc|infoEstab/exclusao/ideEstab/tpInsc", "inclusao|alteracao|exclusao"},
    {"evtTabEstab", "infoPCD", "contPCD", "infoEstab/inclusao/dadosEstab/infoTrab/infoPCD/contPCD|infoEstab/alteracao/dadosEstab/infoTrab/infoPCD/contPCD", "infoPCD"},
    {"evtTabFuncao", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabHorTur", "dadosHorContratual", "perHorFlexivel", "infoHorContratual/inclusao/dadosHorContratual/perHorFlexivel|infoHorContratual/alteracao/dadosHorContratual/perHorFlexivel", "inclusao|alteracao"},
    {"evtTabHorTur", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabLotacao", "dadosLotacao", "tpInsc", "infoLotacao/inclusao/dadosLotacao/tpInsc|infoLotacao/alteracao/dadosLotacao/tpInsc",
     "inclusao|alteracao", "tpLotacao 02 a 09: o tipo (Tabela 05) do número exigido pela Tabela 10; nos demais, exigido com o nrInsc informado"},
    {"evtTabLotacao", "dadosLotacao", "nrInsc", "infoLotacao/inclusao/dadosLotacao/nrInsc|infoLotacao/alteracao/dadosLotacao/nrInsc",
     "inclusao|alteracao", "tpLotacao 02 a 09: o número de inscrição exigido pela Tabela 10"},
    {"evtTabLotacao", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabOperPort", "dadosOperPortuario", "aliqRat", "infoOperPortuario/inclusao/dadosOperPortuario/aliqRat|infoOperPortuario/alteracao/dadosOperPortuario/aliqRat", "inclusao|alteracao"},
    {"evtTabOperPort", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabProcesso", "dadosProc", "indAutoria", "infoProcesso/inclusao/dadosProc/indAutoria|infoProcesso/alteracao/dadosProc/indAutoria",
     "inclusao|alteracao", "preenchimento obrigatório se tpProc = 2 (processo judicial)"},
    {"evtTabProcesso", "dadosProc", "indMatProc", "infoProcesso/inclusao/dadosProc/indMatProc|infoProcesso/alteracao/dadosProc/indMatProc", "inclusao|alteracao"},
    {"evtTabProcesso", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabProcesso", "infoSusp", "indDeposito", "infoProcesso/inclusao/dadosProc/infoSusp/indDeposito|infoProcesso/alteracao/dadosProc/infoSusp/indDeposito", "infoSusp"},
    {"evtTabProcesso", "infoSusp", "indSusp", "infoProcesso/inclusao/dadosProc/infoSusp/indSusp|infoProcesso/alteracao/dadosProc/infoSusp/indSusp", "infoSusp"},
    {"evtTabRubrica", "dadosRubrica", "tpRubr", "infoRubrica/inclusao/dadosRubrica/tpRubr|infoRubrica/alteracao/dadosRubrica/tpRubr", "inclusao|alteracao"},
    {"evtTabRubrica", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabRubrica", "ideProcessoCP", "extDecisao", "infoRubrica/inclusao/dadosRubrica/ideProcessoCP/extDecisao|infoRubrica/alteracao/dadosRubrica/ideProcessoCP/extDecisao", "ideProcessoCP"},
    {"evtTotConting", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTotConting", "ideEvento", "indApuracao", "ideEvento/indApuracao"},
    {"evtToxic", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTreiCap", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTreiCap", "ideProfResp", "nacProf", "treiCap/infoComplem/ideProfResp/nacProf", "infoComplem"},
    {"evtTreiCap", "ideProfResp", "tpProf", "treiCap/infoComplem/ideProfResp/tpProf", "infoComplem"},
    {"evtTreiCap", "infoComplem", "modTreiCap", "treiCap/infoComplem/modTreiCap", "infoComplem"},
    {"evtTreiCap", "infoComplem", "tpTreiCap", "treiCap/infoComplem/tpTreiCap", "infoComplem"},
    {"evtAdmissao", "aprend", "tpInsc", "vinculo/infoRegimeTrab/infoCeletista/aprend/tpInsc", "aprend"},
    {"evtAdmissao", "infoEstatutario", "tpProv", "vinculo/infoRegimeTrab/infoEstatutario/tpProv", "infoEstatutario"},
    // The worker's events: the keys their readers require once their group is given.
    {"evtTSVInicio", "cargoFuncao", "codCargo", "infoTSVInicio/infoComplementares/cargoFuncao/codCargo", "cargoFuncao"},
    {"evtTSVAltContr", "infoComplementares", "codCargo", "infoTSVAlteracao/infoComplementares/cargoFuncao/codCargo", "cargoFuncao"},
    {"evtTSVInicio", "infoDirigenteSindical", "nrInsc", "infoTSVInicio/infoComplementares/infoDirigenteSindical/nrInsc", "infoDirigenteSindical",
     "S-1.0: informado com tpInsc"},
    {"evtAltContratual", "ideVinculo", "matricula", "ideVinculo/matricula"},
    {"evtAvPrevio", "ideVinculo", "matricula", "ideVinculo/matricula"},
    {"evtConvInterm", "ideVinculo", "matricula", "ideVinculo/matricula"},
    {"evtReintegr", "ideVinculo", "matricula", "ideVinculo/matricula"},
    {"evtDeslig", "ideVinculo", "matricula", "ideVinculo/matricula"},
    {"evtAdmissao", "trabalhador", "nisTrab", "trabalhador/nisTrab"},
    {"evtAltContratual", "ideVinculo", "nisTrab", "ideVinculo/nisTrab"},
    {"evtAvPrevio", "ideVinculo", "nisTrab", "ideVinculo/nisTrab"},
    {"evtConvInterm", "ideVinculo", "nisTrab", "ideVinculo/nisTrab"},
    {"evtReintegr", "ideVinculo", "nisTrab", "ideVinculo/nisTrab"},
    {"evtDeslig", "ideVinculo", "nisTrab", "ideVinculo/nisTrab"},
    {"evtAdmissao", "duracao", "objDet", "vinculo/infoContrato/duracao/objDet", "duracao",
     "preenchimento obrigatório e exclusivo se tpContr = 3"},
    {"evtAltContratual", "duracao", "objDet", "altContratual/infoContrato/duracao/objDet|altContratual/vinculo/infoContrato/duracao/objDet", "duracao",
     "preenchimento obrigatório e exclusivo se tpContr = 3"},
    {"evtExpRisco", "epi", "docAval", "infoExpRisco/agNoc/epcEpi/epi/docAval", "epi"},
    {"evtAltContratual", "infoEstatutario", "indTetoRGPS", "altContratual/vinculo/infoRegimeTrab/infoEstatutario/indTetoRGPS", "infoEstatutario"},
    {"evtAltContratual", "infoEstatutario", "indAbonoPerm", "altContratual/vinculo/infoRegimeTrab/infoEstatutario/indAbonoPerm", "infoEstatutario"},
    {"evtExpRisco", "infoAmb", "dscSetor", "infoExpRisco/infoAmb/dscSetor", "infoAmb"},
    {"evtExpRisco", "infoAmb", "nrInsc", "infoExpRisco/infoAmb/nrInsc", "infoAmb"},
    {"evtExpRisco", "infoAtiv", "dscAtivDes", "infoExpRisco/infoAtiv/dscAtivDes"},
    {"evtExpRisco", "respReg", "cpfResp", "infoExpRisco/respReg/cpfResp", "respReg"},
    {"evtExpRisco", "epiCompl", "medProtecao", "infoExpRisco/agNoc/epcEpi/epiCompl/medProtecao", "epiCompl"},
    {"evtDeslig", "sucessaoVinc", "tpInsc", "infoDeslig/sucessaoVinc/tpInsc|infoDeslig/sucessaoVinc/tpInscSuc", "sucessaoVinc"},
    {"evtDeslig", "sucessaoVinc", "tpInscSuc", "infoDeslig/sucessaoVinc/tpInscSuc|infoDeslig/sucessaoVinc/tpInsc", "sucessaoVinc"},
    {"evtDeslig", "sucessaoVinc", "nrInsc", "infoDeslig/sucessaoVinc/nrInsc|infoDeslig/sucessaoVinc/cnpjSucessora", "sucessaoVinc"},
    {"evtDeslig", "sucessaoVinc", "cnpjSucessora", "infoDeslig/sucessaoVinc/cnpjSucessora|infoDeslig/sucessaoVinc/nrInsc", "sucessaoVinc"},
    {"evtAdmissao", "infoEstatutario", "indAbonoPerm", "vinculo/infoRegimeTrab/infoEstatutario/indAbonoPerm", "infoEstatutario", "S-1.0: informado com dtIniAbono"},
{"evtAdmPrelim", "infoRegPrelim", "cpfTrab", "infoRegPrelim/cpfTrab"},
    {"evtAdmPrelim", "infoRegPrelim", "dtAdm", "infoRegPrelim/dtAdm"},
    {"evtAdmPrelim", "infoRegPrelim", "dtNascto", "infoRegPrelim/dtNascto"},
    {"evtAdmissao", "CNH", "dtValid", "trabalhador/documentos/CNH/dtValid", "CNH"},
    {"evtAdmissao", "CNH", "nrRegCnh", "trabalhador/documentos/CNH/nrRegCnh", "CNH"},
    {"evtAdmissao", "CTPS", "nrCtps", "trabalhador/documentos/CTPS/nrCtps", "CTPS"},
    {"evtAdmissao", "CTPS", "serieCtps", "trabalhador/documentos/CTPS/serieCtps", "CTPS"},
    {"evtAdmissao", "OC", "nrOc", "trabalhador/documentos/OC/nrOc", "OC"},
    {"evtAdmissao", "OC", "orgaoEmissor", "trabalhador/documentos/OC/orgaoEmissor", "OC"},
    {"evtAdmissao", "RG", "nrRg", "trabalhador/documentos/RG/nrRg", "RG"},
    {"evtAdmissao", "RG", "orgaoEmissor", "trabalhador/documentos/RG/orgaoEmissor", "RG"},
    {"evtAdmissao", "RIC", "nrRic", "trabalhador/documentos/RIC/nrRic", "RIC"},
    {"evtAdmissao", "RIC", "orgaoEmissor", "trabalhador/documentos/RIC/orgaoEmissor", "RIC"},
    {"evtAdmissao", "RNE", "nrRne", "trabalhador/documentos/RNE/nrRne", "RNE"},
    {"evtAdmissao", "RNE", "orgaoEmissor", "trabalhador/documentos/RNE/orgaoEmissor", "RNE"},
    {"evtAdmissao", "afastamento", "dtIniAfast", "vinculo/afastamento/dtIniAfast", "afastamento"},
    {"evtAdmissao", "aprend", "nrInsc", "vinculo/infoRegimeTrab/infoCeletista/aprend/nrInsc", "aprend"},
    {"evtAdmissao", "dependente", "dtNascto", "trabalhador/dependente/dtNascto", "dependente"},
    {"evtAdmissao", "dependente", "nmDep", "trabalhador/dependente/nmDep", "dependente"},
    {"evtAdmissao", "dependente", "tpDep", "trabalhador/dependente/tpDep", "dependente"},
    {"evtAdmissao", "enderecoBrasil", "cep", "trabalhador/endereco/brasil/cep", "brasil"},
    {"evtAdmissao", "enderecoBrasil", "codMunic", "trabalhador/endereco/brasil/codMunic", "brasil"},
    {"evtAdmissao", "enderecoBrasil", "dscLograd", "trabalhador/endereco/brasil/dscLograd", "brasil"},
    {"evtAdmissao", "enderecoBrasil", "nrLograd", "trabalhador/endereco/brasil/nrLograd", "brasil"},
    {"evtAdmissao", "enderecoBrasil", "tpLograd", "trabalhador/endereco/brasil/tpLograd", "brasil"},
    {"evtAdmissao", "horContratual", "tmpParc", "vinculo/infoContrato/horContratual/tmpParc", "horContratual"},
    {"evtAdmissao", "horario", "codHorContrat", "vinculo/infoContrato/horContratual/horario/codHorContrat", "horario"},
    {"evtAdmissao", "ideEstabVinc", "nrInsc", "vinculo/infoRegimeTrab/infoCeletista/trabTemporario/ideTomadorServ/ideEstabVinc/nrInsc|vinculo/infoRegimeTrab/infoCeletista/trabTemporario/ideEstabVinc/nrInsc", "ideEstabVinc|trabTemporario"},
    {"evtAdmissao", "ideTomadorServ", "nrInsc", "vinculo/infoRegimeTrab/infoCeletista/trabTemporario/ideTomadorServ/nrInsc", "trabTemporario"},
    {"evtAdmissao", "infoCeletista", "cnpjSindCategProf", "vinculo/infoRegimeTrab/infoCeletista/cnpjSindCategProf", "infoCeletista"},
    {"evtAdmissao", "infoCeletista", "dtAdm", "vinculo/infoRegimeTrab/infoCeletista/dtAdm", "infoCeletista"},
    {"evtAdmissao", "infoContrato", "codCateg", "vinculo/infoContrato/codCateg"},
    {"evtAdmissao", "localTrabDom", "cep", "vinculo/infoContrato/localTrabalho/localTrabDom/cep|vinculo/infoContrato/localTrabalho/localTempDom/cep", "localTrabDom|localTempDom"},
    {"evtAdmissao", "localTrabDom", "codMunic", "vinculo/infoContrato/localTrabalho/localTrabDom/codMunic|vinculo/infoContrato/localTrabalho/localTempDom/codMunic", "localTrabDom|localTempDom"},
    {"evtAdmissao", "localTrabDom", "dscLograd", "vinculo/infoContrato/localTrabalho/localTrabDom/dscLograd|vinculo/infoContrato/localTrabalho/localTempDom/dscLograd", "localTrabDom|localTempDom"},
    {"evtAdmissao", "localTrabDom", "nrLograd", "vinculo/infoContrato/localTrabalho/localTrabDom/nrLograd|vinculo/infoContrato/localTrabalho/localTempDom/nrLograd", "localTrabDom|localTempDom"},
    {"evtAdmissao", "localTrabDom", "tpLograd", "vinculo/infoContrato/localTrabalho/localTrabDom/tpLograd", "localTrabDom"},
    {"evtAdmissao", "localTrabGeral", "nrInsc", "vinculo/infoContrato/localTrabalho/localTrabGeral/nrInsc", "localTrabGeral"},
    {"evtAdmissao", "localTrabGeral", "tpInsc", "vinculo/infoContrato/localTrabalho/localTrabGeral/tpInsc", "localTrabGeral"},
    {"evtAdmissao", "nascimento", "dtNascto", "trabalhador/nascimento/dtNascto"},
    {"evtAdmissao", "nascimento", "paisNac", "trabalhador/nascimento/paisNac"},
    {"evtAdmissao", "nascimento", "paisNascto", "trabalhador/nascimento/paisNascto"},
    {"evtAdmissao", "remuneracao", "undSalFixo", "vinculo/infoContrato/remuneracao/undSalFixo", "remuneracao"},
    {"evtAdmissao", "remuneracao", "vrSalFx", "vinculo/infoContrato/remuneracao/vrSalFx", "remuneracao"},
    {"evtAdmissao", "sucessaoVinc", "cnpjEmpregAnt", "vinculo/sucessaoVinc/cnpjEmpregAnt|vinculo/sucessaoVinc/nrInsc", "sucessaoVinc"},
    {"evtAdmissao", "sucessaoVinc", "dtTransf", "vinculo/sucessaoVinc/dtTransf", "sucessaoVinc"},
    {"evtAdmissao", "trabEstrangeiro", "casadoBr", "trabalhador/trabEstrangeiro/casadoBr", "trabEstrangeiro"},
    {"evtAdmissao", "trabEstrangeiro", "dtChegada", "trabalhador/trabEstrangeiro/dtChegada", "trabEstrangeiro"},
    {"evtAdmissao", "trabEstrangeiro", "filhosBr", "trabalhador/trabEstrangeiro/filhosBr", "trabEstrangeiro"},
    {"evtAdmissao", "trabTemporario", "hipLeg", "vinculo/infoRegimeTrab/infoCeletista/trabTemporario/hipLeg", "trabTemporario"},
    {"evtAdmissao", "trabTemporario", "justContr", "vinculo/infoRegimeTrab/infoCeletista/trabTemporario/justContr", "trabTemporario"},
    {"evtAdmissao", "trabalhador", "cpfTrab", "trabalhador/cpfTrab"},
    {"evtAdmissao", "trabalhador", "grauInstr", "trabalhador/grauInstr"},
    {"evtAdmissao", "trabalhador", "nmTrab", "trabalhador/nmTrab"},
    {"evtAdmissao", "trabalhador", "sexo", "trabalhador/sexo"},
    {"evtAdmissao", "transfDom", "cpfSubstituido", "vinculo/transfDom/cpfSubstituido", "transfDom"},
    {"evtAdmissao", "transfDom", "dtTransf", "vinculo/transfDom/dtTransf", "transfDom"},
    {"evtAdmissao", "vinculo", "matricula", "vinculo/matricula"},
    {"evtAfastTemp", "emitente", "nmEmit", "infoAfastamento/iniAfastamento/infoAtestado/emitente/nmEmit", "infoAtestado|emitente"},
    {"evtAfastTemp", "emitente", "nrOc", "infoAfastamento/iniAfastamento/infoAtestado/emitente/nrOc", "infoAtestado|emitente"},
    {"evtAfastTemp", "ideVinculo", "cpfTrab", "ideVinculo/cpfTrab"},
    {"evtAfastTemp", "infoAtestado", "qtdDiasAfast", "infoAfastamento/iniAfastamento/infoAtestado/qtdDiasAfast", "infoAtestado"},
    {"evtAfastTemp", "infoCessao", "cnpjCess", "infoAfastamento/iniAfastamento/infoCessao/cnpjCess", "infoCessao"},
    {"evtAfastTemp", "infoMandElet", "cnpjMandElet", "infoAfastamento/iniAfastamento/infoMandElet/cnpjMandElet", "infoMandElet"},
    {"evtAfastTemp", "infoMandSind", "cnpjSind", "infoAfastamento/iniAfastamento/infoMandSind/cnpjSind", "infoMandSind"},
    {"evtAfastTemp", "infoRetif", "origRetif", "infoAfastamento/infoRetif/origRetif", "infoRetif"},
    {"evtAfastTemp", "iniAfastamento", "dtIniAfast", "infoAfastamento/iniAfastamento/dtIniAfast", "iniAfastamento"},
    {"evtAltCadastral", "CNH", "dtValid", "alteracao/dadosTrabalhador/documentos/CNH/dtValid", "CNH"},
    {"evtAltCadastral", "CNH", "nrRegCnh", "alteracao/dadosTrabalhador/documentos/CNH/nrRegCnh", "CNH"},
    {"evtAltCadastral", "CTPS", "nrCtps", "alteracao/dadosTrabalhador/documentos/CTPS/nrCtps", "CTPS"},
    {"evtAltCadastral", "CTPS", "serieCtps", "alteracao/dadosTrabalhador/documentos/CTPS/serieCtps", "CTPS"},
    {"evtAltCadastral", "OC", "nrOc", "alteracao/dadosTrabalhador/documentos/OC/nrOc", "OC"},
    {"evtAltCadastral", "OC", "orgaoEmissor", "alteracao/dadosTrabalhador/documentos/OC/orgaoEmissor", "OC"},
    {"evtAltCadastral", "RG", "nrRg", "alteracao/dadosTrabalhador/documentos/RG/nrRg", "RG"},
    {"evtAltCadastral", "RG", "orgaoEmissor", "alteracao/dadosTrabalhador/documentos/RG/orgaoEmissor", "RG"},
    {"evtAltCadastral", "RIC", "nrRic", "alteracao/dadosTrabalhador/documentos/RIC/nrRic", "RIC"},
    {"evtAltCadastral", "RIC", "orgaoEmissor", "alteracao/dadosTrabalhador/documentos/RIC/orgaoEmissor", "RIC"},
    {"evtAltCadastral", "RNE", "nrRne", "alteracao/dadosTrabalhador/documentos/RNE/nrRne", "RNE"},
    {"evtAltCadastral", "RNE", "orgaoEmissor", "alteracao/dadosTrabalhador/documentos/RNE/orgaoEmissor", "RNE"},
    {"evtAltCadastral", "alteracao", "dtAlteracao", "alteracao/dtAlteracao"},
    {"evtAltCadastral", "dadostrabalhador", "grauInstr", "alteracao/dadosTrabalhador/grauInstr"},
    {"evtAltCadastral", "dadostrabalhador", "nmTrab", "alteracao/dadosTrabalhador/nmTrab"},
    {"evtAltCadastral", "dadostrabalhador", "sexo", "alteracao/dadosTrabalhador/sexo"},
    {"evtAltCadastral", "dependente", "dtNascto", "alteracao/dadosTrabalhador/dependente/dtNascto", "dependente"},
    {"evtAltCadastral", "dependente", "nmDep", "alteracao/dadosTrabalhador/dependente/nmDep", "dependente"},
    {"evtAltCadastral", "dependente", "tpDep", "alteracao/dadosTrabalhador/dependente/tpDep", "dependente"},
    {"evtAltCadastral", "enderecoBrasil", "cep", "alteracao/dadosTrabalhador/endereco/brasil/cep", "brasil"},
    {"evtAltCadastral", "enderecoBrasil", "codMunic", "alteracao/dadosTrabalhador/endereco/brasil/codMunic", "brasil"},
    {"evtAltCadastral", "enderecoBrasil", "dscLograd", "alteracao/dadosTrabalhador/endereco/brasil/dscLograd", "brasil"},
    {"evtAltCadastral", "enderecoBrasil", "nrLograd", "alteracao/dadosTrabalhador/endereco/brasil/nrLograd", "brasil"},
    {"evtAltCadastral", "enderecoBrasil", "tpLograd", "alteracao/dadosTrabalhador/endereco/brasil/tpLograd", "brasil"},
    {"evtAltCadastral", "idetrabalhador", "cpfTrab", "ideTrabalhador/cpfTrab"},
    {"evtAltCadastral", "trabEstrangeiro", "casadoBr", "alteracao/dadosTrabalhador/trabEstrangeiro/casadoBr", "trabEstrangeiro"},
    {"evtAltCadastral", "trabEstrangeiro", "dtChegada", "alteracao/dadosTrabalhador/trabEstrangeiro/dtChegada", "trabEstrangeiro"},
    {"evtAltCadastral", "trabEstrangeiro", "filhosBr", "alteracao/dadosTrabalhador/trabEstrangeiro/filhosBr", "trabEstrangeiro"},
    {"evtAltContratual", "altContratual", "dtAlteracao", "altContratual/dtAlteracao"},
    {"evtAltContratual", "aprend", "nrInsc", "altContratual/infoRegimeTrab/infoCeletista/aprend/nrInsc|altContratual/vinculo/infoRegimeTrab/infoCeletista/aprend/nrInsc", "aprend"},
    {"evtAltContratual", "horContratual", "tmpParc", "altContratual/infoContrato/horContratual/tmpParc|altContratual/vinculo/infoContrato/horContratual/tmpParc", "horContratual"},
    {"evtAltContratual", "horario", "codHorContrat", "altContratual/infoContrato/horContratual/horario/codHorContrat", "horario"},
    {"evtAltContratual", "ideVinculo", "cpfTrab", "ideVinculo/cpfTrab"},
    {"evtAltContratual", "infoCeletista", "cnpjSindCategProf", "altContratual/infoRegimeTrab/infoCeletista/cnpjSindCategProf|altContratual/vinculo/infoRegimeTrab/infoCeletista/cnpjSindCategProf", "infoCeletista"},
    {"evtAltContratual", "infoContrato", "codCateg", "altContratual/infoContrato/codCateg|altContratual/vinculo/infoContrato/codCateg"},
    {"evtAltContratual", "localTrabDom", "cep", "altContratual/infoContrato/localTrabalho/localTrabDom/cep|altContratual/vinculo/infoContrato/localTrabalho/localTempDom/cep", "localTrabDom|localTempDom"},
    {"evtAltContratual", "localTrabDom", "codMunic", "altContratual/infoContrato/localTrabalho/localTrabDom/codMunic|altContratual/vinculo/infoContrato/localTrabalho/localTempDom/codMunic", "localTrabDom|localTempDom"},
    {"evtAltContratual", "localTrabDom", "dscLograd", "altContratual/infoContrato/localTrabalho/localTrabDom/dscLograd|altContratual/vinculo/infoContrato/localTrabalho/localTempDom/dscLograd", "localTrabDom|localTempDom"},
    {"evtAltContratual", "localTrabDom", "nrLograd", "altContratual/infoContrato/localTrabalho/localTrabDom/nrLograd|altContratual/vinculo/infoContrato/localTrabalho/localTempDom/nrLograd", "localTrabDom|localTempDom"},
    {"evtAltContratual", "localTrabDom", "tpLograd", "altContratual/infoContrato/localTrabalho/localTrabDom/tpLograd", "localTrabDom"},
    {"evtAltContratual", "localTrabGeral", "nrInsc", "altContratual/infoContrato/localTrabalho/localTrabGeral/nrInsc|altContratual/vinculo/infoContrato/localTrabalho/localTrabGeral/nrInsc", "localTrabGeral"},
    {"evtAltContratual", "localTrabGeral", "tpInsc", "altContratual/infoContrato/localTrabalho/localTrabGeral/tpInsc|altContratual/vinculo/infoContrato/localTrabalho/localTrabGeral/tpInsc", "localTrabGeral"},
    {"evtAltContratual", "remuneracao", "undSalFixo", "altContratual/infoContrato/remuneracao/undSalFixo|altContratual/vinculo/infoContrato/remuneracao/undSalFixo", "remuneracao"},
    {"evtAltContratual", "remuneracao", "vrSalFx", "altContratual/infoContrato/remuneracao/vrSalFx|altContratual/vinculo/infoContrato/remuneracao/vrSalFx", "remuneracao"},
    {"evtAvPrevio", "cancAvPrevio", "dtCancAvPrv", "infoAvPrevio/cancAvPrevio/dtCancAvPrv", "cancAvPrevio"},
    {"evtAvPrevio", "detAvPrevio", "dtAvPrv", "infoAvPrevio/detAvPrevio/dtAvPrv", "detAvPrevio"},
    {"evtAvPrevio", "detAvPrevio", "dtPrevDeslig", "infoAvPrevio/detAvPrevio/dtPrevDeslig", "detAvPrevio"},
    {"evtAvPrevio", "ideVinculo", "cpfTrab", "ideVinculo/cpfTrab"},
    {"evtCAT", "atestado", "codCID", "cat/atestado/codCID", "atestado"},
    {"evtCAT", "atestado", "dscLesao", "cat/atestado/dscLesao", "atestado"},
    {"evtCAT", "atestado", "dtAtendimento", "cat/atestado/dtAtendimento", "atestado"},
    {"evtCAT", "atestado", "durTrat", "cat/atestado/durTrat", "atestado"},
    {"evtCAT", "atestado", "hrAtendimento", "cat/atestado/hrAtendimento", "atestado"},
    {"evtCAT", "cat", "codSitGeradora", "cat/codSitGeradora"},
    {"evtCAT", "cat", "dtAcid", "cat/dtAcid"},
    {"evtCAT", "cat", "hrsTrabAntesAcid", "cat/hrsTrabAntesAcid"},
    {"evtCAT", "cat", "tpAcid", "cat/tpAcid"},
    {"evtCAT", "emitente", "nmEmit", "cat/atestado/emitente/nmEmit", "atestado"},
    {"evtCAT", "emitente", "nrOc", "cat/atestado/emitente/nrOc|cat/atestado/emitente/nrOC", "atestado"},
    {"evtCAT", "ideVinculo", "cpfTrab", "ideTrabalhador/cpfTrab|ideVinculo/cpfTrab"},
    {"evtCAT", "localAcidente", "dscLograd", "cat/localAcidente/dscLograd"},
    {"evtCAT", "localAcidente", "nrInsc", "cat/localAcidente/ideLocalAcid/nrInsc", "ideLocalAcid"},
    {"evtCAT", "localAcidente", "nrLograd", "cat/localAcidente/nrLograd"},
    {"evtCAT", "localAcidente", "tpLograd", "cat/localAcidente/tpLograd"},
    {"evtCdBenPrRP", "altBeneficio", "dtIniBenef", "infoBeneficio/altBeneficio/dtIniBenef", "altBeneficio"},
    {"evtCdBenPrRP", "altBeneficio", "nrBenefic", "infoBeneficio/altBeneficio/nrBenefic", "altBeneficio"},
    {"evtCdBenPrRP", "altBeneficio", "tpBenef", "infoBeneficio/altBeneficio/tpBenef", "altBeneficio"},
    {"evtCdBenPrRP", "altBeneficio", "vrBenef", "infoBeneficio/altBeneficio/vrBenef", "altBeneficio"},
    {"evtCdBenPrRP", "dadosNasc", "dtNascto", "ideBenef/dadosBenef/dadosNasc/dtNascto"},
    {"evtCdBenPrRP", "dadosNasc", "paisNac", "ideBenef/dadosBenef/dadosNasc/paisNac"},
    {"evtCdBenPrRP", "dadosNasc", "paisNascto", "ideBenef/dadosBenef/dadosNasc/paisNascto"},
    {"evtCdBenPrRP", "enderecoBrasil", "cep", "ideBenef/dadosBenef/endereco/brasil/cep", "brasil"},
    {"evtCdBenPrRP", "enderecoBrasil", "codMunic", "ideBenef/dadosBenef/endereco/brasil/codMunic", "brasil"},
    {"evtCdBenPrRP", "enderecoBrasil", "dscLograd", "ideBenef/dadosBenef/endereco/brasil/dscLograd", "brasil"},
    {"evtCdBenPrRP", "enderecoBrasil", "nrLograd", "ideBenef/dadosBenef/endereco/brasil/nrLograd", "brasil"},
    {"evtCdBenPrRP", "enderecoBrasil", "tpLograd", "ideBenef/dadosBenef/endereco/brasil/tpLograd", "brasil"},
    {"evtCdBenPrRP", "enderecoExterior", "dscLograd", "ideBenef/dadosBenef/endereco/exterior/dscLograd", "exterior"},
    {"evtCdBenPrRP", "enderecoExterior", "nmCid", "ideBenef/dadosBenef/endereco/exterior/nmCid", "exterior"},
    {"evtCdBenPrRP", "enderecoExterior", "nrLograd", "ideBenef/dadosBenef/endereco/exterior/nrLograd", "exterior"},
    {"evtCdBenPrRP", "enderecoExterior", "paisResid", "ideBenef/dadosBenef/endereco/exterior/paisResid", "exterior"},
    {"evtCdBenPrRP", "fimBeneficio", "dtFimBenef", "infoBeneficio/fimBeneficio/dtFimBenef", "fimBeneficio"},
    {"evtCdBenPrRP", "fimBeneficio", "nrBenefic", "infoBeneficio/fimBeneficio/nrBenefic", "fimBeneficio"},
    {"evtCdBenPrRP", "fimBeneficio", "tpBenef", "infoBeneficio/fimBeneficio/tpBenef", "fimBeneficio"},
    {"evtCdBenPrRP", "ideBenef", "cpfBenef", "ideBenef/cpfBenef"},
    {"evtCdBenPrRP", "ideBenef", "nmBenefic", "ideBenef/nmBenefic"},
    {"evtCdBenPrRP", "infoPenMorte", "cpfInst", "infoBeneficio/iniBeneficio/infoPenMorte/cpfInst|infoBeneficio/altBeneficio/infoPenMorte/cpfInst", "infoPenMorte"},
    {"evtCdBenPrRP", "infoPenMorte", "idQuota", "infoBeneficio/iniBeneficio/infoPenMorte/idQuota|infoBeneficio/altBeneficio/infoPenMorte/idQuota", "infoPenMorte"},
    {"evtCdBenPrRP", "iniBeneficio", "dtIniBenef", "infoBeneficio/iniBeneficio/dtIniBenef", "iniBeneficio"},
    {"evtCdBenPrRP", "iniBeneficio", "nrBenefic", "infoBeneficio/iniBeneficio/nrBenefic", "iniBeneficio"},
    {"evtCdBenPrRP", "iniBeneficio", "tpBenef", "infoBeneficio/iniBeneficio/tpBenef", "iniBeneficio"},
    {"evtCdBenPrRP", "iniBeneficio", "vrBenef", "infoBeneficio/iniBeneficio/vrBenef", "iniBeneficio"},
    {"evtConvInterm", "ideVinculo", "cpfTrab", "ideVinculo/cpfTrab"},
    {"evtConvInterm", "infoConvInterm", "codConv", "infoConvInterm/codConv"},
    {"evtConvInterm", "infoConvInterm", "dtFim", "infoConvInterm/dtFim"},
    {"evtConvInterm", "infoConvInterm", "dtInicio", "infoConvInterm/dtInicio"},
    {"evtConvInterm", "infoConvInterm", "dtPrevPgto", "infoConvInterm/dtPrevPgto"},
    {"evtConvInterm", "localTrab", "indLocal", "infoConvInterm/localTrab/indLocal"},
    {"evtConvInterm", "localTrabInterm", "cep", "infoConvInterm/localTrab/localTrabInterm/cep", "localTrabInterm"},
    {"evtConvInterm", "localTrabInterm", "codMunic", "infoConvInterm/localTrab/localTrabInterm/codMunic", "localTrabInterm"},
    {"evtConvInterm", "localTrabInterm", "dscLograd", "infoConvInterm/localTrab/localTrabInterm/dscLograd", "localTrabInterm"},
    {"evtConvInterm", "localTrabInterm", "nrLograd", "infoConvInterm/localTrab/localTrabInterm/nrLograd", "localTrabInterm"},
    {"evtConvInterm", "localTrabInterm", "tpLograd", "infoConvInterm/localTrab/localTrabInterm/tpLograd", "localTrabInterm"},
    {"evtDeslig", "consigFGTS", "idConsig", "infoDeslig/consigFGTS/idConsig"},
    {"evtDeslig", "ideADC", "dsc", "infoDeslig/verbasResc/dmDev/infoPerAnt/ideADC/dsc", "infoPerAnt"},
    {"evtDeslig", "ideADC", "dtAcConv", "infoDeslig/verbasResc/dmDev/infoPerAnt/ideADC/dtAcConv", "infoPerAnt"},
    {"evtDeslig", "ideADC", "dtEfAcConv", "infoDeslig/verbasResc/dmDev/infoPerAnt/ideADC/dtEfAcConv", "infoPerAnt"},
    {"evtDeslig", "ideVinculo", "cpfTrab", "ideVinculo/cpfTrab"},
    {"evtDeslig", "infoDeslig", "dtDeslig", "infoDeslig/dtDeslig"},
    {"evtDeslig", "infoDeslig", "mtvDeslig", "infoDeslig/mtvDeslig"},
    {"evtDeslig", "transfTit", "cpfSubstituto", "infoDeslig/transfTit/cpfSubstituto", "transfTit"},
    {"evtDeslig", "mudancaCPF", "novoCPF", "infoDeslig/mudancaCPF/novoCPF", "mudancaCPF"},
    {"evtDeslig", "transfTit", "dtNascto", "infoDeslig/transfTit/dtNascto", "transfTit"},
    {"evtExpRisco", "ideVinculo", "cpfTrab", "ideVinculo/cpfTrab"},
    {"evtExpRisco", "infoExpRisco", "dtIniCondicao", "infoExpRisco/dtIniCondicao"},
    {"evtExpRisco", "respReg", "dscOC", "infoExpRisco/respReg/dscOC", "respReg", "preenchimento obrigatório se ideOC = 9 (outros)"},
    {"evtExpRisco", "respReg", "ideOC", "infoExpRisco/respReg/ideOC"},
    {"evtExpRisco", "respReg", "nrOc", "infoExpRisco/respReg/nrOc|infoExpRisco/respReg/nrOC", "respReg"},
    {"evtMonit", "aso", "dtAso", "aso/dtAso|exMedOcup/aso/dtAso"},
    {"evtMonit", "exame", "dtExm", "aso/exame/dtExm|exMedOcup/aso/exame/dtExm", "exame"},
    {"evtMonit", "exame", "procRealizado", "aso/exame/procRealizado|exMedOcup/aso/exame/procRealizado", "exame"},
    {"evtMonit", "ideVinculo", "cpfTrab", "ideVinculo/cpfTrab"},
    {"evtMonit", "medico", "nmMed", "aso/ideServSaude/medico/nmMed|exMedOcup/aso/medico/nmMed"},
    {"evtMonit", "medico", "nrCRM", "aso/ideServSaude/medico/crm/nrCRM|exMedOcup/aso/medico/nrCRM"},
    {"evtMonit", "respMonit", "nmResp", "exMedOcup/respMonit/nmResp", "respMonit"},
    {"evtMonit", "respMonit", "nrCRM", "exMedOcup/respMonit/nrCRM", "respMonit"},
    {"evtReintegr", "ideVinculo", "cpfTrab", "ideVinculo/cpfTrab"},
    {"evtReintegr", "infoReintegr", "dtEfeito", "infoReintegr/dtEfeito"},
    {"evtReintegr", "infoReintegr", "dtEfetRetorno", "infoReintegr/dtEfetRetorno"},
    {"evtTSVAltContr", "ageIntegracao", "cep", "infoTSVAlteracao/infoComplementares/infoEstagiario/ageIntegracao/cep", "ageIntegracao"},
    {"evtTSVAltContr", "ageIntegracao", "cnpjAgntInteg", "infoTSVAlteracao/infoComplementares/infoEstagiario/ageIntegracao/cnpjAgntInteg", "ageIntegracao"},
    {"evtTSVAltContr", "ageIntegracao", "dscLograd", "infoTSVAlteracao/infoComplementares/infoEstagiario/ageIntegracao/dscLograd", "ageIntegracao"},
    {"evtTSVAltContr", "ageIntegracao", "nmRazao", "infoTSVAlteracao/infoComplementares/infoEstagiario/ageIntegracao/nmRazao", "ageIntegracao"},
    {"evtTSVAltContr", "ageIntegracao", "nrLograd", "infoTSVAlteracao/infoComplementares/infoEstagiario/ageIntegracao/nrLograd", "ageIntegracao"},
    {"evtTSVAltContr", "ideTrabSemVinculo", "codCateg", "ideTrabSemVinculo/codCateg", "", "S-1.0: preenchimento obrigatório se matricula não for informada"},
    {"evtTSVAltContr", "ideTrabSemVinculo", "cpfTrab", "ideTrabSemVinculo/cpfTrab"},
    {"evtTSVAltContr", "infoEstagiario", "dtPrevTerm", "infoTSVAlteracao/infoComplementares/infoEstagiario/dtPrevTerm", "infoEstagiario"},
    {"evtTSVAltContr", "infoEstagiario", "natEstagio", "infoTSVAlteracao/infoComplementares/infoEstagiario/natEstagio", "infoEstagiario"},
    {"evtTSVAltContr", "infoTSVAlteracao", "dtAlteracao", "infoTSVAlteracao/dtAlteracao"},
    {"evtTSVAltContr", "instEnsino", "nmRazao", "infoTSVAlteracao/infoComplementares/infoEstagiario/instEnsino/nmRazao", "infoEstagiario", "S-1.0: preenchimento obrigatório se cnpjInstEnsino não for informado"},
    {"evtTSVAltContr", "remuneracao", "undSalFixo", "infoTSVAlteracao/infoComplementares/remuneracao/undSalFixo", "remuneracao"},
    {"evtTSVAltContr", "remuneracao", "vrSalFx", "infoTSVAlteracao/infoComplementares/remuneracao/vrSalFx", "remuneracao"},
    {"evtTSVAltContr", "supervisorEstagio", "cpfSupervisor", "infoTSVAlteracao/infoComplementares/infoEstagiario/supervisorEstagio/cpfSupervisor", "supervisorEstagio"},
    {"evtTSVAltContr", "supervisorEstagio", "nmSuperv", "infoTSVAlteracao/infoComplementares/infoEstagiario/supervisorEstagio/nmSuperv", "supervisorEstagio"},
    {"evtTSVInicio", "CNH", "dtValid", "trabalhador/documentos/CNH/dtValid", "CNH"},
    {"evtTSVInicio", "CNH", "nrRegCnh", "trabalhador/documentos/CNH/nrRegCnh", "CNH"},
    {"evtTSVInicio", "CTPS", "nrCtps", "trabalhador/documentos/CTPS/nrCtps", "CTPS"},
    {"evtTSVInicio", "CTPS", "serieCtps", "trabalhador/documentos/CTPS/serieCtps", "CTPS"},
    {"evtTSVInicio", "OC", "nrOc", "trabalhador/documentos/OC/nrOc", "OC"},
    {"evtTSVInicio", "OC", "orgaoEmissor", "trabalhador/documentos/OC/orgaoEmissor", "OC"},
    {"evtTSVInicio", "RG", "nrRg", "trabalhador/documentos/RG/nrRg", "RG"},
    {"evtTSVInicio", "RG", "orgaoEmissor", "trabalhador/documentos/RG/orgaoEmissor", "RG"},
    {"evtTSVInicio", "RIC", "nrRic", "trabalhador/documentos/RIC/nrRic", "RIC"},
    {"evtTSVInicio", "RIC", "orgaoEmissor", "trabalhador/documentos/RIC/orgaoEmissor", "RIC"},
    {"evtTSVInicio", "RNE", "nrRne", "trabalhador/documentos/RNE/nrRne", "RNE"},
    {"evtTSVInicio", "RNE", "orgaoEmissor", "trabalhador/documentos/RNE/orgaoEmissor", "RNE"},
    {"evtTSVInicio", "afastamento", "dtIniAfast", "infoTSVInicio/afastamento/dtIniAfast", "afastamento"},
    {"evtTSVInicio", "ageIntegracao", "cep", "infoTSVInicio/infoComplementares/infoEstagiario/ageIntegracao/cep", "ageIntegracao"},
    {"evtTSVInicio", "ageIntegracao", "cnpjAgntInteg", "infoTSVInicio/infoComplementares/infoEstagiario/ageIntegracao/cnpjAgntInteg", "ageIntegracao"},
    {"evtTSVInicio", "ageIntegracao", "dscLograd", "infoTSVInicio/infoComplementares/infoEstagiario/ageIntegracao/dscLograd", "ageIntegracao"},
    {"evtTSVInicio", "ageIntegracao", "nmRazao", "infoTSVInicio/infoComplementares/infoEstagiario/ageIntegracao/nmRazao", "ageIntegracao"},
    {"evtTSVInicio", "ageIntegracao", "nrLograd", "infoTSVInicio/infoComplementares/infoEstagiario/ageIntegracao/nrLograd", "ageIntegracao"},
    {"evtTSVInicio", "dependente", "dtNascto", "trabalhador/dependente/dtNascto", "dependente"},
    {"evtTSVInicio", "dependente", "nmDep", "trabalhador/dependente/nmDep", "dependente"},
    {"evtTSVInicio", "dependente", "tpDep", "trabalhador/dependente/tpDep", "dependente"},
    {"evtTSVInicio", "enderecoBrasil", "cep", "trabalhador/endereco/brasil/cep", "brasil"},
    {"evtTSVInicio", "enderecoBrasil", "codMunic", "trabalhador/endereco/brasil/codMunic", "brasil"},
    {"evtTSVInicio", "enderecoBrasil", "dscLograd", "trabalhador/endereco/brasil/dscLograd", "brasil"},
    {"evtTSVInicio", "enderecoBrasil", "nrLograd", "trabalhador/endereco/brasil/nrLograd", "brasil"},
    {"evtTSVInicio", "enderecoBrasil", "tpLograd", "trabalhador/endereco/brasil/tpLograd", "brasil"},
    {"evtTSVInicio", "infoDirigenteSindical", "categOrig", "infoTSVInicio/infoComplementares/infoDirigenteSindical/categOrig", "infoDirigenteSindical"},
    {"evtTSVInicio", "infoEstagiario", "dtPrevTerm", "infoTSVInicio/infoComplementares/infoEstagiario/dtPrevTerm", "infoEstagiario"},
    {"evtTSVInicio", "infoEstagiario", "natEstagio", "infoTSVInicio/infoComplementares/infoEstagiario/natEstagio", "infoEstagiario"},
    {"evtTSVInicio", "infoTSVInicio", "codCateg", "infoTSVInicio/codCateg"},
    {"evtTSVInicio", "infoTSVInicio", "dtInicio", "infoTSVInicio/dtInicio"},
    {"evtTSVInicio", "infoTrabCedido", "categOrig", "infoTSVInicio/infoComplementares/infoTrabCedido/categOrig", "infoTrabCedido"},
    {"evtTSVInicio", "infoTrabCedido", "cnpjCednt", "infoTSVInicio/infoComplementares/infoTrabCedido/cnpjCednt", "infoTrabCedido"},
    {"evtTSVInicio", "infoTrabCedido", "dtAdmCed", "infoTSVInicio/infoComplementares/infoTrabCedido/dtAdmCed", "infoTrabCedido"},
    {"evtTSVInicio", "infoTrabCedido", "matricCed", "infoTSVInicio/infoComplementares/infoTrabCedido/matricCed", "infoTrabCedido"},
    {"evtTSVInicio", "instEnsino", "nmRazao", "infoTSVInicio/infoComplementares/infoEstagiario/instEnsino/nmRazao", "infoEstagiario", "S-1.0: preenchimento obrigatório se cnpjInstEnsino não for informado"},
    {"evtTSVInicio", "nascimento", "dtNascto", "trabalhador/nascimento/dtNascto"},
    {"evtTSVInicio", "nascimento", "paisNac", "trabalhador/nascimento/paisNac"},
    {"evtTSVInicio", "nascimento", "paisNascto", "trabalhador/nascimento/paisNascto"},
    {"evtTSVInicio", "remuneracao", "undSalFixo", "infoTSVInicio/infoComplementares/remuneracao/undSalFixo", "remuneracao"},
    {"evtTSVInicio", "remuneracao", "vrSalFx", "infoTSVInicio/infoComplementares/remuneracao/vrSalFx", "remuneracao"},
    {"evtTSVInicio", "supervisorEstagio", "cpfSupervisor", "infoTSVInicio/infoComplementares/infoEstagiario/supervisorEstagio/cpfSupervisor", "supervisorEstagio"},
    {"evtTSVInicio", "supervisorEstagio", "nmSuperv", "infoTSVInicio/infoComplementares/infoEstagiario/supervisorEstagio/nmSuperv", "supervisorEstagio"},
    {"evtTSVInicio", "trabEstrangeiro", "casadoBr", "trabalhador/trabEstrangeiro/casadoBr", "trabEstrangeiro"},
    {"evtTSVInicio", "trabEstrangeiro", "dtChegada", "trabalhador/trabEstrangeiro/dtChegada", "trabEstrangeiro"},
    {"evtTSVInicio", "trabEstrangeiro", "filhosBr", "trabalhador/trabEstrangeiro/filhosBr", "trabEstrangeiro"},
    {"evtTSVInicio", "trabalhador", "cpfTrab", "trabalhador/cpfTrab"},
    {"evtTSVInicio", "trabalhador", "grauInstr", "trabalhador/grauInstr"},
    {"evtTSVInicio", "trabalhador", "nmTrab", "trabalhador/nmTrab"},
    {"evtTSVInicio", "trabalhador", "sexo", "trabalhador/sexo"},
    {"evtTSVTermino", "ideTrabSemVinculo", "codCateg", "ideTrabSemVinculo/codCateg", "", "S-1.0: preenchimento obrigatório se matricula não for informada"},
    {"evtTSVTermino", "ideTrabSemVinculo", "cpfTrab", "ideTrabSemVinculo/cpfTrab"},
    {"evtTSVTermino", "infoTSVTermino", "dtTerm", "infoTSVTermino/dtTerm"},
    {"evtAltCadastral", "nascimento", "dtNascto", "alteracao/dadosTrabalhador/nascimento/dtNascto"},
    {"evtAltCadastral", "nascimento", "paisNac", "alteracao/dadosTrabalhador/nascimento/paisNac"},
    {"evtAltCadastral", "nascimento", "paisNascto", "alteracao/dadosTrabalhador/nascimento/paisNascto"},
    {"evtDeslig", "consigFGTS", "insConsig", "infoDeslig/consigFGTS/insConsig", "consigFGTS"},
    {"evtDeslig", "consigFGTS", "nrContr", "infoDeslig/consigFGTS/nrContr", "consigFGTS"},
    {"evtTSVTermino", "infoTSVTermino", "pensAlim", "infoTSVTermino/pensAlim", "", "exigido quando percAliment ou vrAlim é informado (o tipo da pensão não é presumido)"},
    {"evtToxic", "ideVinculo", "cpfTrab", "ideVinculo/cpfTrab"},
    {"evtToxic", "toxicologico", "dtExame", "toxicologico/dtExame"},
    {"evtTreiCap", "ideProfResp", "codCBO", "treiCap/infoComplem/ideProfResp/codCBO", "infoComplem"},
    {"evtTreiCap", "ideProfResp", "formProf", "treiCap/infoComplem/ideProfResp/formProf", "infoComplem"},
    {"evtTreiCap", "ideVinculo", "cpfTrab", "ideVinculo/cpfTrab"},
    {"evtTreiCap", "infoComplem", "dtTreiCap", "treiCap/infoComplem/dtTreiCap", "infoComplem"},
    {"evtTreiCap", "infoComplem", "durTreiCap", "treiCap/infoComplem/durTreiCap", "infoComplem"},
    {"evtTreiCap", "treiCap", "codTreiCap", "treiCap/codTreiCap"},
    {"evtAdmPrelim", "infoRegCTPS", "CBOCargo", "infoRegPrelim/infoRegCTPS/CBOCargo", "infoRegCTPS"},
    {"evtAdmPrelim", "infoRegCTPS", "vrSalFx", "infoRegPrelim/infoRegCTPS/vrSalFx", "infoRegCTPS"},
    {"evtAdmPrelim", "infoRegPrelim", "codCateg", "infoRegPrelim/codCateg"},
    {"evtAdmPrelim", "infoRegPrelim", "matricula", "infoRegPrelim/matricula"},
    {"evtAdmissao", "horContratual", "dscJorn", "vinculo/infoContrato/horContratual/dscJorn", "horContratual"},
    {"evtAdmissao", "infoEstatutario", "tpPlanRP", "vinculo/infoRegimeTrab/infoEstatutario/tpPlanRP", "infoEstatutario", "S-1.0: preenchimento obrigatório se tpRegPrev = 2 (regime próprio)"},
    {"evtAfastTemp", "perAquis", "dtInicio", "infoAfastamento/iniAfastamento/perAquis/dtInicio", "perAquis"},
    {"evtAltCadastral", "dadostrabalhador", "paisNac", "alteracao/dadosTrabalhador/paisNac"},
    {"evtAltContratual", "horContratual", "dscJorn", "altContratual/vinculo/infoContrato/horContratual/dscJorn", "horContratual"},
    {"evtTSVInicio", "infoMandElet", "categOrig", "infoTSVInicio/infoComplementares/infoMandElet/categOrig", "infoMandElet"},
    {"evtTSVInicio", "infoMandElet", "cnpjOrig", "infoTSVInicio/infoComplementares/infoMandElet/cnpjOrig", "infoMandElet"},
    {"evtTSVInicio", "infoMandElet", "dtExercOrig", "infoTSVInicio/infoComplementares/infoMandElet/dtExercOrig", "infoMandElet"},
    {"evtTSVInicio", "infoMandElet", "matricOrig", "infoTSVInicio/infoComplementares/infoMandElet/matricOrig", "infoMandElet"},
    {"evtAdmissao", "trabTemporario", "tpinclContr", "vinculo/infoRegimeTrab/infoCeletista/trabTemporario/tpInclContr", "trabTemporario"},
    {"evtAltContratual", "aprend", "tpInsc", "altContratual/infoRegimeTrab/infoCeletista/aprend/tpInsc|altContratual/vinculo/infoRegimeTrab/infoCeletista/aprend/tpInsc", "aprend"},
    {"evtAltContratual", "infoCeletista", "tpRegJor", "altContratual/infoRegimeTrab/infoCeletista/tpRegJor|altContratual/vinculo/infoRegimeTrab/infoCeletista/tpRegJor", "infoCeletista"},
    {"evtAltContratual", "infoEstatutario", "tpPlanRP", "altContratual/infoRegimeTrab/infoEstatutario/tpPlanRP|altContratual/vinculo/infoRegimeTrab/infoEstatutario/tpPlanRP", "infoEstatutario"},
    {"evtCdBenPrRP", "fimBeneficio", "mtvFim", "infoBeneficio/fimBeneficio/mtvFim", "fimBeneficio"},
    {"evtCdBenPrRP", "infoBeneficio", "tpPlanRP", "infoBeneficio/tpPlanRP"},
    {"evtDeslig", "infoDeslig", "indCumprParc", "infoDeslig/indCumprParc"},
    {"evtExclusao", "ideFolhaPagto", "indApuracao", "infoExclusao/ideFolhaPagto/indApuracao", "ideFolhaPagto",
     "S-1.0: preenchimento obrigatório se tpEvento for S-1200, S-1202, S-1207, S-1280 ou S-1300"},
    {"evtExpRisco", "agNoc", "utilizEPC", "infoExpRisco/agNoc/epcEpi/utilizEPC|infoExpRisco/fatRisco/epcEpi/utilizEPC|infoExpRisco/iniExpRisco/infoAmb/fatRisco/epcEpi/utilizEPC|infoExpRisco/altExpRisco/infoAmb/fatRisco/epcEpi/utilizEPC", "agNoc|fatRisco",
     "S-1.0: preenchimento obrigatório e exclusivo se codAgNoc for diferente de 09.01.001"},
    {"evtExpRisco", "agNoc", "utilizEPI", "infoExpRisco/agNoc/epcEpi/utilizEPI|infoExpRisco/fatRisco/epcEpi/utilizEPI|infoExpRisco/iniExpRisco/infoAmb/fatRisco/epcEpi/utilizEPI|infoExpRisco/altExpRisco/infoAmb/fatRisco/epcEpi/utilizEPI", "agNoc|fatRisco",
     "S-1.0: preenchimento obrigatório e exclusivo se codAgNoc for diferente de 09.01.001"},
    {"evtExpRisco", "infoAmb", "localAmb", "infoExpRisco/infoAmb/localAmb", "infoAmb"},
    {"evtToxic", "toxicologico", "indRecusa", "toxicologico/indRecusa"},
    {"evtInfoEmpregador", "infoCadastro", "classTrib", "infoEmpregador/inclusao/infoCadastro/classTrib|infoEmpregador/alteracao/infoCadastro/classTrib", "inclusao|alteracao"},
    {"evtInfoEmpregador", "infoCadastro", "indDesFolha", "infoEmpregador/inclusao/infoCadastro/indDesFolha|infoEmpregador/alteracao/infoCadastro/indDesFolha", "inclusao|alteracao"},
    {"evtInfoEmpregador", "infoCadastro", "indOptRegEletron", "infoEmpregador/inclusao/infoCadastro/indOptRegEletron|infoEmpregador/alteracao/infoCadastro/indOptRegEletron", "inclusao|alteracao"},
    {"evtTabEstab", "infoTrab", "regPt", "infoEstab/inclusao/dadosEstab/infoTrab/regPt|infoEstab/alteracao/dadosEstab/infoTrab/regPt", "inclusao|alteracao"},
    {"evtTabEstab", "infoApr", "contApr", "infoEstab/inclusao/dadosEstab/infoTrab/infoApr/contApr|infoEstab/alteracao/dadosEstab/infoTrab/infoApr/contApr", "inclusao|alteracao"},
    {"evtTabRubrica", "dadosRubrica", "codIncCP", "infoRubrica/inclusao/dadosRubrica/codIncCP|infoRubrica/alteracao/dadosRubrica/codIncCP", "inclusao|alteracao"},
    {"evtTabRubrica", "dadosRubrica", "codIncIRRF", "infoRubrica/inclusao/dadosRubrica/codIncIRRF|infoRubrica/alteracao/dadosRubrica/codIncIRRF", "inclusao|alteracao"},
    {"evtTabRubrica", "dadosRubrica", "codIncFGTS", "infoRubrica/inclusao/dadosRubrica/codIncFGTS|infoRubrica/alteracao/dadosRubrica/codIncFGTS", "inclusao|alteracao"},
    {"evtTabRubrica", "dadosRubrica", "codIncSIND", "infoRubrica/inclusao/dadosRubrica/codIncSIND|infoRubrica/alteracao/dadosRubrica/codIncSIND", "inclusao|alteracao"},
    {"evtTabCargo", "dadosCargo", "codCBO", "infoCargo/inclusao/dadosCargo/codCBO|infoCargo/alteracao/dadosCargo/codCBO", "inclusao|alteracao"},
    {"evtTabFuncao", "dadosFuncao", "codCBO", "infoFuncao/inclusao/dadosFuncao/codCBO|infoFuncao/alteracao/dadosFuncao/codCBO", "inclusao|alteracao"},
    {"evtTabProcesso", "ideProcesso", "tpProc", "infoProcesso/inclusao/ideProcesso/tpProc|infoProcesso/alteracao/ideProcesso/tpProc|infoProcesso/exclusao/ideProcesso/tpProc", "inclusao|alteracao|exclusao"},
    {"evtRemun", "detPlano", "tpDep", "dmDev/infoPerApur/ideEstabLot/remunPerApur/infoSaudeColet/detOper/detPlano/tpDep", "detPlano"},
    {"evtRemun", "procJudTrab", "tpTrib", "ideTrabalhador/procJudTrab/tpTrib", "procJudTrab"},
    {"evtRmnRPPS", "detPlano", "tpDep", "dmDev/infoPerApur/ideEstab/remunPerApur/infoSaudeColet/detOper/detPlano/tpDep", "detPlano"},
    {"evtRmnRPPS", "procJudTrab", "tpTrib", "ideTrabalhador/procJudTrab/tpTrib", "procJudTrab"},
    {"evtRmnRPPS", "dmDev", "remunOrgSuc", "dmDev/infoPerAnt/remunOrgSuc", "infoPerAnt"},
    {"evtPgtos", "idePgtoExt", "indNIF", "ideBenef/infoPgto/idePgtoExt/idePais/indNIF", "idePgtoExt"},
    {"evtAqProd", "ideProdutor", "indOpcCP", "infoAquisProd/ideEstabAdquir/tpAquis/ideProdutor", "tpAquis",
     "2.05.00: indOpcCP é atributo obrigatório de cada ideProdutor (a linha aponta o elemento que o leva)"},
    {"evtComProd", "infoProcJud", "tpProc", "infoComProd/ideEstabel/tpComerc/infoProcJud/tpProc", "infoProcJud"},
    {"evtDeslig", "detPlano", "tpDep", "infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/infoSaudeColet/detOper/detPlano/tpDep", "detPlano"},
    {"evtTSVTermino", "detPlano", "tpDep", "infoTSVTermino/verbasResc/dmDev/ideEstabLot/infoSaudeColet/detOper/detPlano/tpDep", "detPlano"},
    {"evtRmnRPPS", "itensRemun", "indApurIR", "dmDev/infoPerApur/ideEstab/remunPerApur/itensRemun/indApurIR|dmDev/infoPerAnt/idePeriodo/ideEstab/remunPerAnt/itensRemun/indApurIR", "itensRemun"},
    {"evtBenPrRP", "itensRemun", "indApurIR", "dmDev/infoPerApur/ideEstab/itensRemun/indApurIR|dmDev/infoPerAnt/idePeriodo/ideEstab/itensRemun/indApurIR", "itensRemun"},
};

// Turns the name of a numbered list section into the name the table uses, by dropping every digit
// at its end: "dependente001" becomes "dependente". Digits elsewhere in the name stay. Applying it
// twice changes nothing more, which matters because ExigidasAoCarregar has already done it before
// Procurar does it again.
std::string SemNumero(std::string_view secao) {
  // Works on its own copy, since the caller still needs the numbered name: ExigidasAoCarregar uses
  // that one to remove the key from the right section of the text.
  std::string s(secao);
  while (!s.empty() && s.back() >= '0' && s.back() <= '9') s.pop_back();
  // A name without digits at its end comes back as it was, and a name of digits alone comes back
  // empty. The loop asks for empty() before back(), as back() on an empty string is undefined.
  return s;
}

// Finds the row for a required key, or null when the table has none, which Verificar turns into a
// fault. The pointer goes into the caller's table and lives as long as that does. Taking a span
// lets the tests pass small tables of their own, or an empty one, instead of kExigencias.
const Exigencia* Procurar(std::span<const Exigencia> Tabela, const std::string& raiz, std::string_view secao,
                          std::string_view chave) {
  // Cut once here rather than for each row, and shared by the two passes below.
  const std::string s = SemNumero(secao);
  // The event's own rows come first, over the whole table, before any "*" row is considered. With
  // a single pass a header row near the top would win over an event's row further down, for
  // instance one giving another path for ideEvento/perApur.
  for (const Exigencia& e : Tabela)
    if (raiz == e.raiz && SameText(s, e.secao) && SameText(chave, e.chave)) return &e;
  // The header every event shares, at the same path in each.
  for (const Exigencia& e : Tabela)
    if (std::string_view(e.raiz) == "*" && SameText(s, e.secao) && SameText(chave, e.chave)) return &e;
  // Neither the event nor the shared header has the key. This is no error here, since the caller
  // knows the schema and can tell where an element of that name is found.
  return nullptr;
}

// A key a reader required: the event's root, its section (without the number) and the key; and
// whether the reader requires it even when the text does not give it (Obrigatoria) or only when
// given (a conditional key).
struct Exigida {
  // The section is stored without its number, so the same key asked for in several items of a list
  // is one entry with one verdict. The root is part of the identity because the same section and
  // key, such as ideEstab/tpInsc, sit at different paths in different events.
  std::string raiz, secao, chave;
  // Gives the map and the sets their order and decides when two keys are the same. The comparison
  // is by exact letters, so the same key asked for in two spellings makes two entries, although
  // Procurar would lead both to the same row.
  bool operator<(const Exigida& o) const {
    // Compares the root first, then the section, then the key. The keys of an event therefore lie
    // next to each other in the map, and the faults come out grouped by event and in the same
    // order at every run.
    return std::tie(raiz, secao, chave) < std::tie(o.raiz, o.secao, o.chave);
  }
};
using Exigidas = std::map<Exigida, bool /*Obrigatoria*/>;

// The faults of the required keys Chaves of layout v against the schemas in the folder Pasta
// (that layout's official folder), through Tabela. Empty when every key is where it should be.
std::vector<std::string> Verificar(const std::string& Pasta, TVersaoeSocial v, const Exigidas& Chaves,
                                   std::span<const Exigencia> Tabela) {
  // Faults are gathered rather than thrown, so one run shows all of them and the tests can compare
  // the whole list, in its order, with the one they expect.
  std::vector<std::string> faltas;
  // Keeps one schema per root for the length of the call, so each file is read once however many
  // keys the event has. A schema that was not found is kept too, and that is what limits its fault
  // to one message.
  std::map<std::string, std::unique_ptr<SchemaEvento>> schemas;
  // Counts the schemas actually found. It is what tells a check that found nothing wrong from one
  // that had nothing to check against.
  int lidos = 0;
  // The flag says whether the reader demands the key in any case (true) or only when the text
  // gives it (false). Both kinds must have a row and an existing path; only the first kind must
  // also be mandatory in the schema.
  for (const auto& [x, obrigatoria] : Chaves) {
    // The label that opens the messages, for example "evtMonit [exame] indResult", with "
    // (condicional)" after it for a key required only when given. The tests compare this wording
    // literally, so a change here has to be made there as well.
    const std::string onde = x.raiz + " [" + x.secao + "] " + x.chave + (obrigatoria ? "" : " (condicional)");
    // A kind the layout does not have is passed over, since there is no schema to look in. This
    // comes before the schema is loaded, as otherwise each such kind would be reported as a
    // missing file.
    if (LeiauteSemEvento(v, x.raiz)) {
      // Tests the claim of the exclusion list against the disk. If the folder does hold the root's
      // .xsd file, passing it over would leave its keys unchecked without a word, so that becomes
      // a fault. It is raised for each key of the root, since nothing is cached on this branch.
      if (std::filesystem::exists(Pasta + "/" + x.raiz + ".xsd"))
        faltas.push_back(x.raiz + ": o leiaute tem o schema do evento, dado como ausente");
      // Leaves before the counter is touched, so if all the keys belonged to excluded kinds the
      // call would still end with the fault that no schema was read.
      continue;
    }
    // Creates an empty pointer the first time a root is met. It is a reference, so the schema
    // assigned below stays in the map for the event's next key.
    auto& s = schemas[x.raiz];
    // True just for the first key of a root. The counting and the missing-file message are inside,
    // so both happen once per event rather than once per key.
    if (!s) {
      // Made whether or not the file is there; Existe() tells which. Because the object is stored
      // in either case, a missing file is not looked for again at the next key.
      s = std::make_unique<SchemaEvento>(Pasta, x.raiz);
      // Of the two outcomes, only a schema that exists is counted. A missing one is a fault at
      // this point, because the kinds a layout may lack were already let through above.
      if (s->Existe())
        ++lidos;
      else
        faltas.push_back(x.raiz + ": o leiaute tem o evento, mas falta o schema " + Pasta + "/" + x.raiz + ".xsd");
    }
    // The missing file was reported at the root's first key, and without it neither a path nor an
    // element name can be looked up, so the event's other keys end here without further messages.
    if (!s->Existe()) continue;
    // Looked up only once the schema is known to exist, so that a key without a row can be
    // answered with the places where the schema has an element of that name.
    const Exigencia* e = Procurar(Tabela, x.raiz, x.secao, x.chave);
    // A reader that starts to require a new key ends up here until a row is written for it. That
    // is wanted: every requirement has to be tied to a place in the layout, even a conditional
    // one.
    if (!e) {
      // Collects the candidate paths, one to a line, and stays empty when the schema has no
      // element of the name.
      std::string ha;
      // Searched by the key's name, as there is no row to give an element's name. A key spelled
      // differently from its element may therefore find nothing here although the layout has a
      // place for it.
      for (const std::string& p : s->OndeHa(x.chave)) ha += "\n    " + p;
      // The message begins as a table row with an empty path, ready to be copied and completed:
      // {"evtMonit", "exame", "indResult", ""}. The candidates after it are the paths to choose
      // from. When there are none, the message says that the schema has no element of that name, a
      // hint that the layout may have no place for the key.
      faltas.push_back("sem lugar na tabela: {\"" + x.raiz + "\", \"" + x.secao + "\", \"" + x.chave + "\", \"\"}," +
                       (ha.empty() ? std::string(" (o schema não tem elemento desse nome)") : " elementos desse nome:" + ha));
      // Without a row there is neither a path nor a group to go on with, and the pointer is null,
      // so nothing below may run for this key.
      continue;
    }
    // The names in the group column are one list for all the alternatives of the path. They are
    // not paired by position: any of them found on a path serves that path.
    const std::vector<std::string> grupos = Partes(e->grupo, '|');
    // Set by any alternative that leads to an element, and read after all of them have been tried.
    // Layouts that moved an element have only some of the paths, so one that is missing is no
    // fault by itself.
    bool achou = false;
    // All the alternatives are tried, without stopping at the first that exists. For
    // "infoRubrica/inclusao/...|infoRubrica/alteracao/..." both branches are in the schema, and
    // the element must be mandatory in each.
    for (const std::string& alternativa : Partes(e->caminho, '|')) {
      // One name per level below the root, so "exMedOcup/aso/exame/indResult" gives four names
      // with the element itself at index 3. The indexes of this list are also used for the
      // schema's steps further down.
      const std::vector<std::string> nomes = Partes(alternativa, '/');
      // The schema is asked for the ways this list of names runs down from the root, and each way
      // that comes back is checked. When it gives none the body does not run and the flag for the
      // row stays as it was.
      for (const std::vector<Passo>& passos : s->Caminhos(nomes)) {
        // Set before the obligation is looked at, since existence is asked of every key. A
        // conditional key, or one with a rule, has thereby passed as soon as its path is found.
        achou = true;
        // Two kinds of key need no mandatory element: one the reader does without when the text
        // lacks it, and one whose row names a rule that demands it where the schema is silent. The
        // second test reads the first character of the text, so an empty string means no rule.
        if (!obrigatoria || *e->regra) continue;
        // From the element after the group the reader writes (the root's child without one).
        size_t de = 0;
        // Without a group the start stays at 0 and every level from the root's child down must be
        // mandatory. That fits a reader that writes the whole path whenever it writes the event.
        if (*e->grupo) {
          // Whether this path holds any of the group names. It is needed beside the start index so
          // that a group that is not on the path can be reported instead of being taken for a
          // check from the top.
          bool noCaminho = false;
          // Stops one short of the last name, because the element itself cannot be the group it
          // stands in. Writing i + 1 < size() also avoids subtracting 1 from an unsigned size.
          for (size_t i = 0; i + 1 < nomes.size(); ++i) {
            // Whole names in exact letter case are compared, so "infoPerAnt" is not found in a
            // longer name, and a group spelled differently from the path counts as absent.
            if (std::find(grupos.begin(), grupos.end(), nomes[i]) == grupos.end()) continue;
            // There is no break, so the deepest group on the path decides. For emitente in
            // evtAfastTemp the groups are infoAtestado|emitente and the path has them at levels 2
            // and 3: the start becomes 3, then 4, and only ideOC at level 4 has to be mandatory.
            de = i + 1;
            // Any one of the names is enough. With "infoPerApur|infoPerAnt" each alternative path
            // holds one of the two, and the other is not missed.
            noCaminho = true;
          }
          // A group that is nowhere on the path is a mistake in the row. Going on with a start of
          // 0 would report optional levels above the group, which the text may rightly leave out,
          // and hide the real cause.
          if (!noCaminho) {
            // Names the group column and the single alternative that failed, since the other
            // alternatives of the same row may be in order.
            faltas.push_back(onde + ": o grupo " + e->grupo + " não está no caminho " + alternativa);
            // Gives up this way down only. The remaining ways and alternatives are still checked,
            // so one run shows all that is wrong with a row.
            continue;
          }
        }
        // Each level from the start to the element must be free of an optional mark. With the path
        // exMedOcup/aso/exame/indResult and the group exame the start is 3, so only indResult is
        // tested; its minOccurs=0 in 2.05.00 gives the fault the test below expects. There is no
        // stop at the first one, so two optional levels give two messages, each with the path down
        // to its own level and the note for the element itself on the last.
        for (size_t i = de; i < passos.size(); ++i)
          if (!passos[i].opcional.empty())
            faltas.push_back(onde + ": " + alternativa + " é opcional no schema: " + Juntar(nomes, 0, i + 1) + " " +
                             passos[i].opcional + (i + 1 < passos.size() ? "" : " (o próprio elemento)"));
      }
    }
    // Reached when none of the alternatives exists in this layout. It holds for conditional keys
    // and for rows with a rule as well, since either of them still needs a place to write the
    // value.
    if (!achou) {
      // Filled as for a key without a row, but here an empty list only shortens the message.
      std::string ha;
      // Takes the last name of the first alternative, so for "uf" in the test it looks for "uf",
      // and for infoDeslig/sucessaoVinc/tpInsc|infoDeslig/sucessaoVinc/tpInscSuc it looks for
      // tpInsc. It uses the element's name and not the key's, because the row already says what
      // the element is called. A path that begins below the root is easily put right from the full
      // paths this lists.
      for (const std::string& p : s->OndeHa(Partes(Partes(e->caminho, '|').front(), '/').back())) ha += "\n    " + p;
      // Prints the path column whole, with all its alternatives, as none of them was found.
      faltas.push_back(onde + ": " + e->caminho + " não existe a partir de " + x.raiz +
                       (ha.empty() ? std::string("") : "; elementos desse nome:" + ha));
    }
  }
  // Guards against a check that passes because it did nothing: a wrong folder, no keys collected,
  // or keys of excluded kinds only all leave the counter at 0. It comes last, so with an empty
  // folder the list holds the missing file first and this after it.
  if (lidos == 0) faltas.push_back("nenhum schema lido em " + Pasta);
  // An empty list means that at least one schema was read and that each key of a kind the layout
  // has was found at its place.
  return faltas;
}

// A ready component (its layout set) that loads one text at a time: INI content or an INI file's name.
// Its schema folder is Pasta, empty: the keys are required while the text is read, and the check
// of the generated event against a schema only costs time here.
class Carregador {
public:
  // The component is made once and used for all the texts of a layout, since only its list of
  // events and its employer type change between loads. The folder has to outlive this object; in
  // ExigidasAoCarregar the temporary folder is declared before it and so is destroyed after it.
  Carregador(TVersaoeSocial Versao, const std::string& Pasta) : FC(esocialtest::ComponentePronto(Pasta)) {
    // Must be set before any text is loaded. The keys a reader requires depend on the layout, as
    // the S-2220 test shows with resAso, which is required in 2.05.00 and conditional in S-1.0.
    FC->Configuracoes()->Geral()->VersaoDF = Versao;
    // Set again on the ready component after the version, so that the folder in force while the
    // texts are read is the empty one given here.
    FC->Configuracoes()->Arquivos()->SetPathSchemas(Pasta);
    // The type the ready component starts with, kept so that each load can return to it. Without
    // it a text of a public body would leave its type in place for all the texts after it.
    FTipo = FC->Configuracoes()->Geral()->TipoEmpregador;
  }
  // Loads one text, given either as a file's name or as the INI content itself, and sets the
  // employer type that goes with it first. A text with an [infoOP] section is read as a public
  // body's and any other with the original type. The section is looked for in the argument as
  // given, so a file's name does not switch the type even if the file has that section;
  // TodasAsFixtures therefore gives its public body text as content.
  void operator()(const std::string& Texto) {
    // The events of the previous text go first, so that each load starts with an empty list.
    FC->Eventos()->Clear();
    // The public body's group is read as required for a public body only.
    FC->Configuracoes()->Geral()->TipoEmpregador =
        Texto.find("[infoOP]") != std::string::npos ? teOrgaoPublico : FTipo;
    // The overload with an error code is needed because the argument may be a whole INI text. As a
    // path that can be an error of its own, such as a name that is too long, and the plain
    // overload would throw. Here an error just makes the answer false, which is right for a text.
    // The code itself is not read.
    std::error_code semArquivo;
    // An existing file decides, not the look of the string. A mistyped file name is therefore
    // taken for INI content and not reported as a missing file.
    if (std::filesystem::exists(Texto, semArquivo))
      FC->Eventos()->LoadFromIni(Texto);
    else
      FC->Eventos()->LoadFromStringINI(Texto);
  }

private:
  // Owned here, so the component with its events and settings goes away together with the loader.
  std::unique_ptr<TROZodIvavuv> FC;
  // Read from the component in the constructor and not changed afterwards.
  TEmpregador FTipo;
};

// The INI text Texto without the key Chave of the section Secao (letter case ignored); *Tinha tells
// whether the text had it.
std::string SemAChave(const std::string& Texto, std::string_view Secao, std::string_view Chave, bool* Tinha) {
  // The first string is the text being built and the second is the section the current line
  // belongs to. Before the first header the section is empty, so a key up there is removed only if
  // the section asked for is empty as well.
  std::string r, secao;
  *Tinha = false;
  // Where the next line starts; it moves past each line as soon as that line has been cut out.
  size_t i = 0;
  // A text that ends in a line break does not get an extra empty line, as the position has then
  // reached the size. An empty text gives an empty result.
  while (i < Texto.size()) {
    // Lines are cut at '\n' only, so a carriage return before it stays in the line and goes back
    // into the result unchanged.
    size_t fim = Texto.find('\n', i);
    // Moves the end past the line break, or to the end of the text when the last line has none. In
    // "a=1\nb=2" the break is at 3, so the first line is [0, 4), and the second is [4, 7) without
    // a break.
    fim = fim == std::string::npos ? Texto.size() : fim + 1;
    // The line as it stands, with its break. This is what goes into the result, so all that is not
    // removed stays byte for byte the same and the second load differs from the first by the key
    // alone.
    std::string linha = Texto.substr(i, fim - i);
    // Advanced before the tests below, because the branch that drops a line uses continue.
    // Advancing at the end of the loop would make that branch run for ever on the same line.
    i = fim;
    // A trimmed copy used only for the comparisons, so blanks around a header or a key do not keep
    // it from being recognised.
    std::string limpa = Trim(linha);
    // A UTF-8 byte order mark stands in front of the first line of some files. Left there, a first
    // line "[secao]" would not begin with '[' and its section would not be recognised, so the keys
    // in it would be looked for under no section and not be removed. The trim is repeated for
    // blanks behind the mark.
    if (limpa.rfind("\xEF\xBB\xBF", 0) == 0) limpa = Trim(limpa.substr(3));
    // A header changes the current section and is itself kept, even when its only key is removed:
    // the reader must still see the group as given, or the key would not be asked for at all. A
    // lone "[" does not pass, as its last character is not ']', so size() - 2 cannot go below
    // zero.
    if (!limpa.empty() && limpa.front() == '[' && limpa.back() == ']') secao = limpa.substr(1, limpa.size() - 2);
    // The first '=' separates the name from the value, so one inside the value does no harm. Lines
    // without one, such as headers and blank lines, cannot match and are copied.
    const size_t igual = limpa.find('=');
    // The section must match with its number, so of a list only the item asked for loses the key
    // and the others keep theirs. What stands before '=' is trimmed, which lets "chave = valor"
    // match as well. A commented line does not match, as its name begins with the comment sign.
    if (igual != std::string::npos && SameText(secao, Secao) && SameText(Trim(limpa.substr(0, igual)), Chave)) {
      *Tinha = true;
      // Drops the whole line with its break and goes on reading, so a key given twice in the
      // section is removed both times. If one were left the reader would still find a value and
      // the second load would prove nothing.
      continue;
    }
    // Copies the line untrimmed, byte order mark and line ending included.
    r += linha;
  }
  // When the key was not in the section this is an exact copy of the text; the flag tells the
  // caller so without a comparison.
  return r;
}

// Every INI text loaded in the layout: the keys its reader required, whatever the load's result,
// each told required or conditional (the text loaded again without the key: still required, or
// read no more); the missing-key errors into *Faltas.
Exigidas ExigidasAoCarregar(TVersaoeSocial Versao, const std::vector<std::string>& Textos,
                            std::vector<std::string>* Faltas = nullptr, bool Classificar = true) {
  // One request as the reader made it, with the section's number still in its name. It differs
  // from Exigida in that alone: the number is needed to remove the key from the right list item
  // and to recognise the same request in the second load, while the result is kept without it.
  struct Chamada {
    // Owned strings, since a request is kept after the reader that made it is done.
    std::string raiz, secao, chave;
    // Lets the requests live in a set, where a key asked for more than once in the same section
    // during a load counts once.
    bool operator<(const Chamada& o) const {
      // By root, section and key, so the items of a list are visited one after the other in the
      // order of their names, and the first of them is the one that gets tried.
      return std::tie(raiz, secao, chave) < std::tie(o.raiz, o.secao, o.chave);
    }
  };
  // Filled by the hook during a load and emptied by hand before each one. It is shared between the
  // first load of a text and all the second loads, so what the first one found has to be copied
  // out.
  std::set<Chamada> chamadas;
  // The hook belongs to the reader class and not to one reader, so it sees each event read by the
  // component while it is set. It refers to a local variable of this function, which is why it is
  // taken away again before the function returns.
  TLeitorIniEvento::AoExigirChave = [&](const std::string& Evento, std::string_view Secao, std::string_view Chave) {
    // The section and the key arrive as views, which are only sure to be valid during the call, so
    // they are copied into strings here.
    chamadas.insert({Evento, std::string(Secao), std::string(Chave)});
  };
  // Serves twice: as the component's schema folder, which holds no schemas, and as the place for
  // the shortened copy of a file. It is removed with its contents when the function ends.
  testing_support::TempDir dir;
  // One loader for the whole call, so the layout is set once and all the texts are read under it.
  Carregador carregar(Versao, dir.Path());
  // Grows over all the texts. An entry starts as conditional and can only change to required, so
  // the result says whether any text showed the reader insisting on the key.
  Exigidas r;
  // Each text goes through one plain load to learn which keys are asked for, and then through one
  // more load for each key still in doubt. Keys already known to be required cost nothing further,
  // so later texts need fewer loads.
  for (const std::string& texto : Textos) {
    // Otherwise the requests of the previous text's last load would be counted as this one's.
    chamadas.clear();
    // A load that fails is not the end: its message comes back as a string and the keys asked for
    // up to that point are in the set all the same.
    const std::string msg = esocialtest::MensagemDe([&] { carregar(texto); });
    // Only this first load can add to the list. The later ones lack a key on purpose, and their
    // complaints would be no fault of the text. Other messages are passed over, as the list is
    // about missing keys only. The entry starts with the text as given, a file's name or the
    // content itself.
    if (Faltas && msg.find("valor não informado") != std::string::npos) Faltas->push_back(texto + ": " + msg);
    // A copy, because the loop below runs over it while the second loads empty and refill the
    // original.
    const std::set<Chamada> destaCarga = chamadas;
    // Again the overload that does not throw, since the text may be INI content and no path at
    // all.
    std::error_code semArquivo;
    // Settled once for the text, as it decides both where the content comes from and how the
    // shortened text is loaded.
    const bool arquivo = std::filesystem::exists(texto, semArquivo);
    // The content is needed in either case, because a key can be removed only from the text itself
    // and not from a file's name.
    const std::string conteudo = arquivo ? testing_support::ReadFile(texto) : texto;
    // Keeps the second loads down: with nmDep asked for in dependente001 and dependente002 both
    // give the same entry, and only the first item is tried. It starts empty for each text, so
    // another text may still show that a key found conditional here is required there.
    std::set<Exigida> tentadas;  // one numbered section of a list in each text
    // Goes through the requests of the first load only, so a key that first turns up in a second
    // load is not classified from it.
    for (const Chamada& c : destaCarga) {
      // The same request without its section number, which is how the table names it and how the
      // result is kept.
      const Exigida x{c.raiz, SemNumero(c.secao), c.chave};
      // Adds the key as conditional if it is new and leaves an earlier verdict as it is. The
      // reference remains good while the loop goes on, since a map does not move its entries when
      // others are added.
      bool& o = r.try_emplace(x, false).first->second;
      // The order of the two tests matters little for the result, but a key already known to be
      // required is not even noted as tried. Past this line the entry is false and this is its
      // first trial in this text.
      if (o || !tentadas.insert(x).second) continue;  // already found required, or tried in this text
      // Tells a key the text gave from one the reader asked for in vain. The two need different
      // treatment below.
      bool tinha = false;
      // Uses the section with its number, so one item of a list loses the key and its neighbours
      // stay complete.
      const std::string sem = SemAChave(conteudo, c.secao, c.chave, &tinha);
      // Stays true when the key was not in the text: a conditional key is asked for only when
      // given, so a request for an absent one shows that the reader insists on it. It also stays
      // true for all keys when the caller does not want them told apart.
      bool obrigatoria = true;  // required while the text did not give it
      // Only a key the text gave, and only on request, is worth a second load. Without the
      // distinction each text is loaded once, which is all the test of complete texts needs.
      if (tinha && Classificar) {
        // From here the set shows only what the shortened text makes the reader ask for. The first
        // load's requests are safe in the copy.
        chamadas.clear();
        // For a text given as content, the shortened content itself is what gets loaded.
        std::string outro = sem;
        // A text that came from a file is tried through a file again, so both loads take the same
        // way into the component and differ in the missing key alone.
        if (arquivo) {
          // The same name for each trial, so the file is written over and the folder holds one
          // copy at most. Its name is then passed to the loader, which takes it for a file because
          // it exists.
          outro = dir.Path() + "/sem-a-chave.ini";
          // Written before the load below, as the loader decides between file and content by
          // whether the file is there.
          testing_support::WriteFile(outro, sem);
        }
        // The message is dropped. Being refused is the expected answer when a required key is
        // missing, and what counts is whether the key was asked for.
        esocialtest::MensagemDe([&] { carregar(outro); });
        // Compared with the full request, number included. If the reader asks for the same key in
        // the same section again although it is gone, it requires it in any case; if not, it asked
        // only because the text gave it. In the S-2220 text under S-1.0 this gives false for
        // resAso and true for tpAso.
        obrigatoria = chamadas.count(c) > 0;
      }
      // The entry was false up to here, so this either leaves it conditional or makes it required
      // for good. One text that proves the requirement outweighs any number that do not.
      o = obrigatoria;
    }
  }
  // The hook refers to this function's set of requests. Left in place it would write into a
  // variable that is gone as soon as any later test reads an INI text.
  TLeitorIniEvento::AoExigirChave = nullptr;
  // Holds a key that was asked for in at least one text. A key that no text leads the reader to is
  // absent, so looking it up with at() throws.
  return r;
}

// The INI fixtures of the events (file names), and the groups no fixture has: a public body's
// entity and federative entity beside the employer's data.
std::vector<std::string> TodasAsFixtures() {
  // Mostly file names, with one entry of plain INI content at the end; the loader and
  // ExigidasAoCarregar accept both.
  std::vector<std::string> r;
  // Takes the folder as it is, so a new fixture is included in all these tests without being named
  // here. Only the exact extension ".ini" counts, and folders below this one are not entered.
  for (const auto& e : std::filesystem::directory_iterator(std::string(ESOCIAL_TEST_FIXTURES) + "/esocial"))
    if (e.path().extension() == ".ini") r.push_back(e.path().string());
  // The order a directory is read in is not defined. Sorting makes the loads, and the list of
  // missing keys, come in the same order on every machine. The content entry is added afterwards,
  // so it stays last.
  std::sort(r.begin(), r.end());
  // A text of its own built on the S-1000 fixture, as the groups of a public body need the rest of
  // the employer's data around them. The break in front makes sure that [infoOP] starts on a new
  // line even if the fixture does not end with one. Being content and not a file's name, it shows
  // the loader the [infoOP] section, and that is what makes it read as a public body's.
  r.push_back(testing_support::ReadFile(esocialtest::Fixture("S1000-utf8.ini")) +
              "\n[infoOP]\nnrSiafi=123456\n[infoEFR]\nideEFR=N\ncnpjEFR=11222333000181\n[infoEnte]\nnmEnte=MUNICIPIO\n"
              "uf=RJ\ncodMunic=3304557\nsubteto=1\nvrSubteto=100\nindRPPS=S\n");
  // Never empty, since the built text is added whatever the folder holds.
  return r;
}

// The folder with the schema files of one layout. It puts the shared root in front of the folder
// name that the support code gives for the version.
std::string PastaOficial(TVersaoeSocial v) {
  // The call has to be qualified: without the namespace it would find this very function and call
  // itself without end. The first part is made a string because two literals or pointers cannot be
  // joined with +.
  return std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + esocialtest::PastaOficial(v);
}

// The main check, run for each layout: load the texts, collect the keys the reader required, and
// hold them against the schemas through the full table. A change in a reader, in a schema or in a
// row that breaks the match shows up here with the row to correct.
TEST(ChavesObrigatoriasLeiaute, EveryKeyRequiredIsAnElementTheLayoutsSchemaRequires) {
  // The list of texts is the same for all layouts, so it is made once; what the reader asks for in
  // them is found anew each time.
  const std::vector<std::string> textos = TodasAsFixtures();
  // Going through the layouts in one test means a fault in one does not keep the others from being
  // checked.
  for (TVersaoeSocial v : kLeiautes) {
    // Adds the layout's folder name to each failure below. The messages name event, section and
    // key but not always the version, so without it the same fault in two layouts could not be
    // told apart.
    SCOPED_TRACE(esocialtest::PastaOficial(v));
    // Collects the keys and checks them in one expression, with both steps given the same version;
    // keys gathered under one layout and checked against another would be meaningless. Each fault
    // is a failure of its own that does not stop the test, so all of them are listed at once.
    for (const std::string& f : Verificar(PastaOficial(v), v, ExigidasAoCarregar(v, textos), kExigencias))
      ADD_FAILURE() << f;
  }
}

// The check fails where it cannot check: with no schema folder, and with a row whose element the
// schema has optional, or whose path starts below the event's root.
TEST(ChavesObrigatoriasLeiaute, TheCheckFailsWithoutSchemasAndForAnElementTheSchemaLetsGo) {
  // A small table of its own, so the test depends on two known rows and not on the full one. The
  // first has a right path to an element that is optional in 2.05.00. The second is wrong on
  // purpose: its path "uf" leaves out the levels above the element.
  const Exigencia tabela[] = {
      {"evtMonit", "exame", "indResult", "exMedOcup/aso/exame/indResult", "exame"},
      {"evtAdmissao", "enderecoBrasil", "uf", "uf", "brasil"},
  };
  // One key marked as required in any case, written by hand instead of collected, so no text is
  // loaded and only the check itself is under test.
  const Exigidas indResult = {{{"evtMonit", "exame", "indResult"}, true}};
  // An existing folder without files, so the failure comes from the missing schema and not from a
  // missing folder.
  testing_support::TempDir vazia;
  // Two faults in this order: first the kind's file that is not there, met at its key, and then
  // the closing one because no schema was read at all. The second is what would be left to fail
  // the check if there were no keys to look up.
  EXPECT_EQ(Verificar(vazia.Path(), ve02_05_00, indResult, tabela),
            (std::vector<std::string>{"evtMonit: o leiaute tem o evento, mas falta o schema " + vazia.Path() +
                                          "/evtMonit.xsd",
                                      "nenhum schema lido em " + vazia.Path()}));
  // In 2.5 the result of an exam is optional: a reader may require it only when given.
  EXPECT_EQ(Verificar(PastaOficial(ve02_05_00), ve02_05_00, indResult, tabela),
            std::vector<std::string>{"evtMonit [exame] indResult: exMedOcup/aso/exame/indResult é opcional no schema: "
                                     "exMedOcup/aso/exame/indResult minOccurs=0 (o próprio elemento)"});
  // The same key and row, but required only when given: the path exists, so the optional element
  // is no fault. Together with the case before it this shows that the flag alone makes the
  // difference.
  EXPECT_EQ(Verificar(PastaOficial(ve02_05_00), ve02_05_00, {{{"evtMonit", "exame", "indResult"}, false}}, tabela),
            std::vector<std::string>{});
  // The same row again with a rule added. The wording does not matter to the check, only that
  // there is some.
  const Exigencia comRegra[] = {{"evtMonit", "exame", "indResult", "exMedOcup/aso/exame/indResult", "exame", "uma regra"}};
  // The key is required in any case and its element is optional, as in the failing case above, and
  // yet the list is empty, since the rule takes the place of minOccurs.
  EXPECT_EQ(Verificar(PastaOficial(ve02_05_00), ve02_05_00, indResult, comRegra), std::vector<std::string>{});
  // A key without a row names where the schema has an element of its name.
  const std::vector<std::string> semLinha = Verificar(PastaOficial(ve02_05_00), ve02_05_00, indResult, {});
  // The table passed in was empty, so each lookup fails. The message offers the beginning of a row
  // and the one path where this schema has an element of that name, with a line break and four
  // blanks in front of it.
  EXPECT_EQ(semLinha, std::vector<std::string>{"sem lugar na tabela: {\"evtMonit\", \"exame\", \"indResult\", \"\"}, "
                                               "elementos desse nome:\n    exMedOcup/aso/exame/indResult"});
  // The second row put to use, in S-1.0. Nothing named uf is a direct child of evtAdmissao, so the
  // path is not found; the group "brasil" is not even looked at, since that happens only on a path
  // that exists.
  const std::vector<std::string> uf =
      Verificar(PastaOficial(veS01_00_00), veS01_00_00, {{{"evtAdmissao", "enderecoBrasil", "uf"}, true}}, tabela);
  // Must hold before the first fault is read below, so it is the kind of assertion that ends the
  // test.
  ASSERT_EQ(uf.size(), 1u);
  // rfind with position 0 can match only at the beginning, so this compares the start of the
  // message. The list of paths after it is left open, as the schema may have several elements
  // named uf.
  EXPECT_EQ(uf[0].rfind("evtAdmissao [enderecoBrasil] uf: uf não existe a partir de evtAdmissao; elementos desse nome:", 0), 0u)
      << uf[0];
  // The path the row should have had is among those offered, with all its levels from the root's
  // child down. It is looked for anywhere in the list, so its place there does not matter.
  EXPECT_NE(uf[0].find("\n    trabalhador/endereco/brasil/uf"), std::string::npos) << uf[0];
}

// A key read only when given (the S-2220 result and exam order in S-1.0) is told apart from one the
// reader requires in any case (the kind of exam; the result in 2.x).
TEST(ChavesObrigatoriasLeiaute, KeysReadOnlyWhenGivenAreToldApart) {
  // One text that gives these keys, loaded under two layouts. A key can come out as conditional
  // only if the text gives it and it can be taken away, so resAso and ordExame have to be present
  // in this file.
  const std::vector<std::string> texto = {esocialtest::Fixture("S2220-completo.ini")};
  // The distinction is made by default, so each key is tried with a text that lacks it.
  const Exigidas s10 = ExigidasAoCarregar(veS01_00_00, texto);
  // Without the result the S-1.0 reader goes on and does not ask for it again. A key that had not
  // been collected at all would make at() throw, so it cannot pass for conditional.
  EXPECT_EQ(s10.at({"evtMonit", "aso", "resAso"}), false);
  // A key in a list section. The entry carries the name "exame" without a number, whichever item
  // the key was taken from.
  EXPECT_EQ(s10.at({"evtMonit", "exame", "ordExame"}), false);
  // The counterpart in the same load and the same section as resAso: with the key gone the reader
  // still asks for it, which shows that the two verdicts are made key by key and not for a whole
  // section.
  EXPECT_EQ(s10.at({"evtMonit", "aso", "tpAso"}), true);
  // The same file under 2.05.00. Any difference from the results above comes from the layout
  // alone, as a new component is set up for each call.
  const Exigidas v25 = ExigidasAoCarregar(ve02_05_00, texto);
  // Required here and conditional in S-1.0, the case for which the main check keeps the verdict of
  // each layout apart.
  EXPECT_EQ(v25.at({"evtMonit", "aso", "resAso"}), true);
  // Also required in any case in 2.05.00, so its element must be mandatory in that layout's schema
  // or its row must carry a rule.
  EXPECT_EQ(v25.at({"evtMonit", "exame", "ordExame"}), true);
}

// The fixtures give every key of their events: none is refused in S-1.0 for a key S-1.0 does not have.
TEST(ChavesObrigatoriasLeiaute, FullTextsLoadInS10WithoutAMissingKey) {
  // Receives one entry for each text whose load complained of a value that was not given.
  std::vector<std::string> faltas;
  // The keys themselves are of no interest here and the returned map is dropped. With the last
  // argument false no text is loaded a second time with a key missing, which saves most of the
  // loads and leaves the list unchanged, as only first loads add to it.
  ExigidasAoCarregar(veS01_00_00, TodasAsFixtures(), &faltas, false);
  // Compared with an empty list rather than tested with empty(), so a failure prints the texts and
  // their messages.
  EXPECT_EQ(faltas, std::vector<std::string>{});
}

}  // namespace
