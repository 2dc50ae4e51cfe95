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

const TVersaoeSocial kLeiautes[] = {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00};

// The kinds of the INI readers a layout does not have (no schema of that root in its folder). Every
// other kind whose keys a reader requires must have its schema there.
bool LeiauteSemEvento(TVersaoeSocial v, const std::string& raiz) {
  static const std::set<std::string> semEm24 = {"evtToxic", "evtTreiCap"};
  static const std::set<std::string> semEmS10 = {
      "evtAqProd",    "evtAvPrevio",  "evtCdBenPrRP", "evtContrSindPatr", "evtConvInterm",
      "evtTabAmbiente", "evtTabCargo", "evtTabCarreira", "evtTabFuncao",   "evtTabHorTur",
      "evtTabOperPort", "evtTotConting", "evtToxic",  "evtTreiCap"};
  switch (v) {
    case ve02_04_01:
    case ve02_04_02: return semEm24.count(raiz) > 0;
    case ve02_05_00: return false;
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
  const char* raiz;
  const char* secao;
  const char* chave;
  const char* caminho;
  const char* grupo = "";
  const char* regra = "";
};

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
    {"evtDeslig", "infoDeslig", "pensAlim", "infoDeslig/pensAlim"},
    {"evtExclusao", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtExpRisco", "agNoc", "tpAval", "infoExpRisco/agNoc/tpAval|infoExpRisco/fatRisco/tpAval", "agNoc|fatRisco",
     "S-1.0: preenchimento obrigatório e exclusivo se codAgNoc for diferente de 09.01.001"},
    {"evtExpRisco", "epi", "condFuncto", "infoExpRisco/iniExpRisco/infoAmb/fatRisco/epcEpi/epi/condFuncto|infoExpRisco/altExpRisco/infoAmb/fatRisco/epcEpi/epi/condFuncto|infoExpRisco/fatRisco/epcEpi/epi/condFuncto", "epi"},
    {"evtExpRisco", "epi", "eficEpi", "infoExpRisco/iniExpRisco/infoAmb/fatRisco/epcEpi/epi/eficEpi|infoExpRisco/altExpRisco/infoAmb/fatRisco/epcEpi/epi/eficEpi|infoExpRisco/fatRisco/epcEpi/epi/eficEpi", "epi"},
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
    {"evtTSVInicio", "infoDirigenteSindical", "tpInsc", "infoTSVInicio/infoComplementares/infoDirigenteSindical/tpInsc", "infoDirigenteSindical"},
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
     "aliqGilrat", "S-1.0: preenchimento obrigatório se houver processo em procAdmJudRat (alíquota diversa da legal)"},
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

std::string SemNumero(std::string_view secao) {
  std::string s(secao);
  while (!s.empty() && s.back() >= '0' && s.back() <= '9') s.pop_back();
  return s;
}

const Exigencia* Procurar(std::span<const Exigencia> Tabela, const std::string& raiz, std::string_view secao,
                          std::string_view chave) {
  const std::string s = SemNumero(secao);
  for (const Exigencia& e : Tabela)
    if (raiz == e.raiz && SameText(s, e.secao) && SameText(chave, e.chave)) return &e;
  // The header every event shares, at the same path in each.
  for (const Exigencia& e : Tabela)
    if (std::string_view(e.raiz) == "*" && SameText(s, e.secao) && SameText(chave, e.chave)) return &e;
  return nullptr;
}

// A key a reader required: the event's root, its section (without the number) and the key; and
// whether the reader requires it even when the text does not give it (Obrigatoria) or only when
// given (a conditional key).
struct Exigida {
  std::string raiz, secao, chave;
  bool operator<(const Exigida& o) const {
    return std::tie(raiz, secao, chave) < std::tie(o.raiz, o.secao, o.chave);
  }
};
using Exigidas = std::map<Exigida, bool /*Obrigatoria*/>;

// The faults of the required keys Chaves of layout v against the schemas in the folder Pasta
// (that layout's official folder), through Tabela. Empty when every key is where it should be.
std::vector<std::string> Verificar(const std::string& Pasta, TVersaoeSocial v, const Exigidas& Chaves,
                                   std::span<const Exigencia> Tabela) {
  std::vector<std::string> faltas;
  std::map<std::string, std::unique_ptr<SchemaEvento>> schemas;
  int lidos = 0;
  for (const auto& [x, obrigatoria] : Chaves) {
    const std::string onde = x.raiz + " [" + x.secao + "] " + x.chave + (obrigatoria ? "" : " (condicional)");
    if (LeiauteSemEvento(v, x.raiz)) {
      if (std::filesystem::exists(Pasta + "/" + x.raiz + ".xsd"))
        faltas.push_back(x.raiz + ": o leiaute tem o schema do evento, dado como ausente");
      continue;
    }
    auto& s = schemas[x.raiz];
    if (!s) {
      s = std::make_unique<SchemaEvento>(Pasta, x.raiz);
      if (s->Existe())
        ++lidos;
      else
        faltas.push_back(x.raiz + ": o leiaute tem o evento, mas falta o schema " + Pasta + "/" + x.raiz + ".xsd");
    }
    if (!s->Existe()) continue;
    const Exigencia* e = Procurar(Tabela, x.raiz, x.secao, x.chave);
    if (!e) {
      std::string ha;
      for (const std::string& p : s->OndeHa(x.chave)) ha += "\n    " + p;
      faltas.push_back("sem lugar na tabela: {\"" + x.raiz + "\", \"" + x.secao + "\", \"" + x.chave + "\", \"\"}," +
                       (ha.empty() ? std::string(" (o schema não tem elemento desse nome)") : " elementos desse nome:" + ha));
      continue;
    }
    const std::vector<std::string> grupos = Partes(e->grupo, '|');
    bool achou = false;
    for (const std::string& alternativa : Partes(e->caminho, '|')) {
      const std::vector<std::string> nomes = Partes(alternativa, '/');
      for (const std::vector<Passo>& passos : s->Caminhos(nomes)) {
        achou = true;
        if (!obrigatoria || *e->regra) continue;
        // From the element after the group the reader writes (the root's child without one).
        size_t de = 0;
        if (*e->grupo) {
          bool noCaminho = false;
          for (size_t i = 0; i + 1 < nomes.size(); ++i) {
            if (std::find(grupos.begin(), grupos.end(), nomes[i]) == grupos.end()) continue;
            de = i + 1;
            noCaminho = true;
          }
          if (!noCaminho) {
            faltas.push_back(onde + ": o grupo " + e->grupo + " não está no caminho " + alternativa);
            continue;
          }
        }
        for (size_t i = de; i < passos.size(); ++i)
          if (!passos[i].opcional.empty())
            faltas.push_back(onde + ": " + alternativa + " é opcional no schema: " + Juntar(nomes, 0, i + 1) + " " +
                             passos[i].opcional + (i + 1 < passos.size() ? "" : " (o próprio elemento)"));
      }
    }
    if (!achou) {
      std::string ha;
      for (const std::string& p : s->OndeHa(Partes(Partes(e->caminho, '|').front(), '/').back())) ha += "\n    " + p;
      faltas.push_back(onde + ": " + e->caminho + " não existe a partir de " + x.raiz +
                       (ha.empty() ? std::string("") : "; elementos desse nome:" + ha));
    }
  }
  if (lidos == 0) faltas.push_back("nenhum schema lido em " + Pasta);
  return faltas;
}

// A ready component (its layout set) that loads one text at a time: INI content or an INI file's name.
// Its schema folder is Pasta, empty: the keys are required while the text is read, and the check
// of the generated event against a schema only costs time here.
class Carregador {
public:
  Carregador(TVersaoeSocial Versao, const std::string& Pasta) : FC(esocialtest::ComponentePronto(Pasta)) {
    FC->Configuracoes()->Geral()->VersaoDF = Versao;
    FC->Configuracoes()->Arquivos()->SetPathSchemas(Pasta);
    FTipo = FC->Configuracoes()->Geral()->TipoEmpregador;
  }
  void operator()(const std::string& Texto) {
    FC->Eventos()->Clear();
    // The public body's group is read as required for a public body only.
    FC->Configuracoes()->Geral()->TipoEmpregador =
        Texto.find("[infoOP]") != std::string::npos ? teOrgaoPublico : FTipo;
    std::error_code semArquivo;
    if (std::filesystem::exists(Texto, semArquivo))
      FC->Eventos()->LoadFromIni(Texto);
    else
      FC->Eventos()->LoadFromStringINI(Texto);
  }

private:
  std::unique_ptr<TROZodIvavuv> FC;
  TEmpregador FTipo;
};

// The INI text Texto without the key Chave of the section Secao (letter case ignored); *Tinha tells
// whether the text had it.
std::string SemAChave(const std::string& Texto, std::string_view Secao, std::string_view Chave, bool* Tinha) {
  std::string r, secao;
  *Tinha = false;
  size_t i = 0;
  while (i < Texto.size()) {
    size_t fim = Texto.find('\n', i);
    fim = fim == std::string::npos ? Texto.size() : fim + 1;
    std::string linha = Texto.substr(i, fim - i);
    i = fim;
    std::string limpa = Trim(linha);
    if (limpa.rfind("\xEF\xBB\xBF", 0) == 0) limpa = Trim(limpa.substr(3));
    if (!limpa.empty() && limpa.front() == '[' && limpa.back() == ']') secao = limpa.substr(1, limpa.size() - 2);
    const size_t igual = limpa.find('=');
    if (igual != std::string::npos && SameText(secao, Secao) && SameText(Trim(limpa.substr(0, igual)), Chave)) {
      *Tinha = true;
      continue;
    }
    r += linha;
  }
  return r;
}

// Every INI text loaded in the layout: the keys its reader required, whatever the load's result,
// each told required or conditional (the text loaded again without the key: still required, or
// read no more); the missing-key errors into *Faltas.
Exigidas ExigidasAoCarregar(TVersaoeSocial Versao, const std::vector<std::string>& Textos,
                            std::vector<std::string>* Faltas = nullptr, bool Classificar = true) {
  struct Chamada {
    std::string raiz, secao, chave;
    bool operator<(const Chamada& o) const {
      return std::tie(raiz, secao, chave) < std::tie(o.raiz, o.secao, o.chave);
    }
  };
  std::set<Chamada> chamadas;
  TLeitorIniEvento::AoExigirChave = [&](const std::string& Evento, std::string_view Secao, std::string_view Chave) {
    chamadas.insert({Evento, std::string(Secao), std::string(Chave)});
  };
  testing_support::TempDir dir;
  Carregador carregar(Versao, dir.Path());
  Exigidas r;
  for (const std::string& texto : Textos) {
    chamadas.clear();
    const std::string msg = esocialtest::MensagemDe([&] { carregar(texto); });
    if (Faltas && msg.find("valor não informado") != std::string::npos) Faltas->push_back(texto + ": " + msg);
    const std::set<Chamada> destaCarga = chamadas;
    std::error_code semArquivo;
    const bool arquivo = std::filesystem::exists(texto, semArquivo);
    const std::string conteudo = arquivo ? testing_support::ReadFile(texto) : texto;
    std::set<Exigida> tentadas;  // one numbered section of a list in each text
    for (const Chamada& c : destaCarga) {
      const Exigida x{c.raiz, SemNumero(c.secao), c.chave};
      bool& o = r.try_emplace(x, false).first->second;
      if (o || !tentadas.insert(x).second) continue;  // already found required, or tried in this text
      bool tinha = false;
      const std::string sem = SemAChave(conteudo, c.secao, c.chave, &tinha);
      bool obrigatoria = true;  // required while the text did not give it
      if (tinha && Classificar) {
        chamadas.clear();
        std::string outro = sem;
        if (arquivo) {
          outro = dir.Path() + "/sem-a-chave.ini";
          testing_support::WriteFile(outro, sem);
        }
        esocialtest::MensagemDe([&] { carregar(outro); });
        obrigatoria = chamadas.count(c) > 0;
      }
      o = obrigatoria;
    }
  }
  TLeitorIniEvento::AoExigirChave = nullptr;
  return r;
}

// The INI fixtures of the events (file names), and the groups no fixture has: a public body's
// entity and federative entity beside the employer's data.
std::vector<std::string> TodasAsFixtures() {
  std::vector<std::string> r;
  for (const auto& e : std::filesystem::directory_iterator(std::string(ESOCIAL_TEST_FIXTURES) + "/esocial"))
    if (e.path().extension() == ".ini") r.push_back(e.path().string());
  std::sort(r.begin(), r.end());
  r.push_back(testing_support::ReadFile(esocialtest::Fixture("S1000-utf8.ini")) +
              "\n[infoOP]\nnrSiafi=123456\n[infoEFR]\nideEFR=N\ncnpjEFR=11222333000181\n[infoEnte]\nnmEnte=MUNICIPIO\n"
              "uf=RJ\ncodMunic=3304557\nsubteto=1\nvrSubteto=100\nindRPPS=S\n");
  return r;
}

std::string PastaOficial(TVersaoeSocial v) {
  return std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + esocialtest::PastaOficial(v);
}

TEST(ChavesObrigatoriasLeiaute, EveryKeyRequiredIsAnElementTheLayoutsSchemaRequires) {
  const std::vector<std::string> textos = TodasAsFixtures();
  for (TVersaoeSocial v : kLeiautes) {
    SCOPED_TRACE(esocialtest::PastaOficial(v));
    for (const std::string& f : Verificar(PastaOficial(v), v, ExigidasAoCarregar(v, textos), kExigencias))
      ADD_FAILURE() << f;
  }
}

// The check fails where it cannot check: with no schema folder, and with a row whose element the
// schema has optional, or whose path starts below the event's root.
TEST(ChavesObrigatoriasLeiaute, TheCheckFailsWithoutSchemasAndForAnElementTheSchemaLetsGo) {
  const Exigencia tabela[] = {
      {"evtMonit", "exame", "indResult", "exMedOcup/aso/exame/indResult", "exame"},
      {"evtAdmissao", "enderecoBrasil", "uf", "uf", "brasil"},
  };
  const Exigidas indResult = {{{"evtMonit", "exame", "indResult"}, true}};
  testing_support::TempDir vazia;
  EXPECT_EQ(Verificar(vazia.Path(), ve02_05_00, indResult, tabela),
            (std::vector<std::string>{"evtMonit: o leiaute tem o evento, mas falta o schema " + vazia.Path() +
                                          "/evtMonit.xsd",
                                      "nenhum schema lido em " + vazia.Path()}));
  // In 2.5 the result of an exam is optional: a reader may require it only when given.
  EXPECT_EQ(Verificar(PastaOficial(ve02_05_00), ve02_05_00, indResult, tabela),
            std::vector<std::string>{"evtMonit [exame] indResult: exMedOcup/aso/exame/indResult é opcional no schema: "
                                     "exMedOcup/aso/exame/indResult minOccurs=0 (o próprio elemento)"});
  EXPECT_EQ(Verificar(PastaOficial(ve02_05_00), ve02_05_00, {{{"evtMonit", "exame", "indResult"}, false}}, tabela),
            std::vector<std::string>{});
  const Exigencia comRegra[] = {{"evtMonit", "exame", "indResult", "exMedOcup/aso/exame/indResult", "exame", "uma regra"}};
  EXPECT_EQ(Verificar(PastaOficial(ve02_05_00), ve02_05_00, indResult, comRegra), std::vector<std::string>{});
  // A key without a row names where the schema has an element of its name.
  const std::vector<std::string> semLinha = Verificar(PastaOficial(ve02_05_00), ve02_05_00, indResult, {});
  EXPECT_EQ(semLinha, std::vector<std::string>{"sem lugar na tabela: {\"evtMonit\", \"exame\", \"indResult\", \"\"}, "
                                               "elementos desse nome:\n    exMedOcup/aso/exame/indResult"});
  const std::vector<std::string> uf =
      Verificar(PastaOficial(veS01_00_00), veS01_00_00, {{{"evtAdmissao", "enderecoBrasil", "uf"}, true}}, tabela);
  ASSERT_EQ(uf.size(), 1u);
  EXPECT_EQ(uf[0].rfind("evtAdmissao [enderecoBrasil] uf: uf não existe a partir de evtAdmissao; elementos desse nome:", 0), 0u)
      << uf[0];
  EXPECT_NE(uf[0].find("\n    trabalhador/endereco/brasil/uf"), std::string::npos) << uf[0];
}

// A key read only when given (the S-2220 result and exam order in S-1.0) is told apart from one the
// reader requires in any case (the kind of exam; the result in 2.x).
TEST(ChavesObrigatoriasLeiaute, KeysReadOnlyWhenGivenAreToldApart) {
  const std::vector<std::string> texto = {esocialtest::Fixture("S2220-completo.ini")};
  const Exigidas s10 = ExigidasAoCarregar(veS01_00_00, texto);
  EXPECT_EQ(s10.at({"evtMonit", "aso", "resAso"}), false);
  EXPECT_EQ(s10.at({"evtMonit", "exame", "ordExame"}), false);
  EXPECT_EQ(s10.at({"evtMonit", "aso", "tpAso"}), true);
  const Exigidas v25 = ExigidasAoCarregar(ve02_05_00, texto);
  EXPECT_EQ(v25.at({"evtMonit", "aso", "resAso"}), true);
  EXPECT_EQ(v25.at({"evtMonit", "exame", "ordExame"}), true);
}

// The fixtures give every key of their events: none is refused in S-1.0 for a key S-1.0 does not have.
TEST(ChavesObrigatoriasLeiaute, FullTextsLoadInS10WithoutAMissingKey) {
  std::vector<std::string> faltas;
  ExigidasAoCarregar(veS01_00_00, TodasAsFixtures(), &faltas, false);
  EXPECT_EQ(faltas, std::vector<std::string>{});
}

}  // namespace
