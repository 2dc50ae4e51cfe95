// A key of the INI texts is required only where the layout written has its element: every key a
// reader requires while loading the INI fixtures in each layout is looked up, through the table
// below, in that layout's official schema. A requirement where the schema has no such element would
// stop a text for data the layout has no place for.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesLeitorIni.h"
#include "platform/StrUtils.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"

namespace {

const TVersaoeSocial kLeiautes[] = {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00};

// One official schema file, with S-1.0's shared types, searched by element names.
class SchemaEvento {
public:
  SchemaEvento(TVersaoeSocial v, const std::string& raiz) {
    const std::string pasta = std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + esocialtest::PastaOficial(v) + "/";
    FDoc = Ler(pasta + raiz + ".xsd");
    FTipos = Ler(pasta + "tipos.xsd");
  }
  ~SchemaEvento() {
    if (FDoc) xmlFreeDoc(FDoc);
    if (FTipos) xmlFreeDoc(FTipos);
  }
  SchemaEvento(const SchemaEvento&) = delete;
  SchemaEvento& operator=(const SchemaEvento&) = delete;

  bool Existe() const { return FDoc != nullptr; }

  // Caminho "a/b/c": an element a whose content (its own or its named type's) holds an element b,
  // whose content holds c, at any depth. "a/b|x/y": either path (an element renamed by a layout).
  bool Tem(const std::string& Caminho) const {
    const size_t ou = Caminho.find('|');
    if (ou != std::string::npos) return Tem(Caminho.substr(0, ou)) || Tem(Caminho.substr(ou + 1));
    std::vector<std::string> nomes;
    size_t i = 0;
    for (size_t p = Caminho.find('/'); ; p = Caminho.find('/', i)) {
      nomes.push_back(Caminho.substr(i, p == std::string::npos ? std::string::npos : p - i));
      if (p == std::string::npos) break;
      i = p + 1;
    }
    return Busca(xmlDocGetRootElement(FDoc), nomes, 0, 0);
  }

private:
  static xmlDocPtr Ler(const std::string& arquivo) {
    if (!std::filesystem::exists(arquivo)) return nullptr;
    return xmlReadFile(arquivo.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  }
  static std::string Atributo(xmlNodePtr n, const char* nome) {
    xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(nome));
    if (!v) return "";
    std::string r(reinterpret_cast<const char*>(v));
    xmlFree(v);
    const size_t dois = r.find(':');
    return dois == std::string::npos ? r : r.substr(dois + 1);
  }
  static bool E(xmlNodePtr n, const char* nome) {
    return n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(nome)) == 0;
  }
  // The top-level complex type named Nome, in the event's file or in the shared types.
  xmlNodePtr Tipo(const std::string& Nome) const {
    for (xmlDocPtr d : {FDoc, FTipos}) {
      if (!d) continue;
      for (xmlNodePtr n = xmlDocGetRootElement(d)->children; n; n = n->next)
        if ((E(n, "complexType") || E(n, "group")) && Atributo(n, "name") == Nome) return n;
    }
    return nullptr;
  }
  // Searches the content under No for the element Nomes[i] (then the rest inside it), following
  // named types and groups.
  bool Busca(xmlNodePtr No, const std::vector<std::string>& Nomes, size_t i, int Profundidade) const {
    if (!No || Profundidade > 40) return false;
    for (xmlNodePtr n = No->children; n; n = n->next) {
      if (n->type != XML_ELEMENT_NODE) continue;
      if (E(n, "element") && Atributo(n, "name") == Nomes[i]) {
        if (i + 1 == Nomes.size()) return true;
        if (Busca(n, Nomes, i + 1, Profundidade + 1)) return true;
        if (xmlNodePtr t = Tipo(Atributo(n, "type")); t && Busca(t, Nomes, i + 1, Profundidade + 1)) return true;
        continue;
      }
      if (E(n, "element") || E(n, "extension") || E(n, "group")) {
        const std::string ref = E(n, "element") ? Atributo(n, "type") : E(n, "group") ? Atributo(n, "ref") : Atributo(n, "base");
        if (xmlNodePtr t = Tipo(ref); t && Busca(t, Nomes, i, Profundidade + 1)) return true;
      }
      if (Busca(n, Nomes, i, Profundidade + 1)) return true;
    }
    return false;
  }

  xmlDocPtr FDoc = nullptr;
  xmlDocPtr FTipos = nullptr;
};

// Where each required key is written: the event's root, the INI section (numbered sections by their
// name without the number), the key, and the element's path in the schema.
struct Exigencia {
  const char* raiz;
  const char* secao;
  const char* chave;
  const char* caminho;
};

const Exigencia kExigencias[] = {
    {"evtAdmPrelim", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtAdmPrelim", "infoRegCTPS", "tpContr", "infoRegCTPS/tpContr"},
    {"evtAdmPrelim", "infoRegCTPS", "undSalFixo", "infoRegCTPS/undSalFixo"},
    {"evtAdmissao", "CNH", "categoriaCnh", "CNH/categoriaCnh"},
    {"evtAdmissao", "CNH", "ufCnh", "CNH/ufCnh"},
    {"evtAdmissao", "CTPS", "ufCtps", "CTPS/ufCtps"},
    {"evtAdmissao", "FGTS", "opcFGTS", "FGTS/opcFGTS"},
    {"evtAdmissao", "afastamento", "codMotAfast", "afastamento/codMotAfast"},
    {"evtAdmissao", "dependente", "depIRRF", "dependente/depIRRF"},
    {"evtAdmissao", "dependente", "depSF", "dependente/depSF"},
    {"evtAdmissao", "dependente", "incTrab", "dependente/incTrab"},
    {"evtAdmissao", "duracao", "tpContr", "duracao/tpContr"},
    {"evtAdmissao", "enderecoBrasil", "uf", "uf"},
    {"evtAdmissao", "horContratual", "tpJornada", "horContratual/tpJornada"},
    {"evtAdmissao", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtAdmissao", "ideEstabVinc", "tpInsc", "ideEstabVinc/tpInsc"},
    {"evtAdmissao", "ideTomadorServ", "tpInsc", "ideTomadorServ/tpInsc"},
    {"evtAdmissao", "infoCeletista", "indAdmissao", "infoCeletista/indAdmissao"},
    {"evtAdmissao", "infoCeletista", "natAtividade", "infoCeletista/natAtividade"},
    {"evtAdmissao", "infoCeletista", "tpAdmissao", "infoCeletista/tpAdmissao"},
    {"evtAdmissao", "infoCeletista", "tpRegJor", "infoCeletista/tpRegJor"},
    {"evtAdmissao", "infoDeficiencia", "defAuditiva", "infoDeficiencia/defAuditiva"},
    {"evtAdmissao", "infoDeficiencia", "defFisica", "infoDeficiencia/defFisica"},
    {"evtAdmissao", "infoDeficiencia", "defIntelectual", "infoDeficiencia/defIntelectual"},
    {"evtAdmissao", "infoDeficiencia", "defMental", "infoDeficiencia/defMental"},
    {"evtAdmissao", "infoDeficiencia", "defVisual", "infoDeficiencia/defVisual"},
    {"evtAdmissao", "infoDeficiencia", "infoCota", "infoDeficiencia/infoCota"},
    {"evtAdmissao", "infoDeficiencia", "reabReadap", "infoDeficiencia/reabReadap"},
    {"evtAdmissao", "infoEstatutario", "dtExercicio", "infoEstatutario/dtExercicio"},
    {"evtAdmissao", "infoEstatutario", "dtNomeacao", "infoEstatutario/dtNomeacao"},
    {"evtAdmissao", "infoEstatutario", "indProvim", "infoEstatutario/indProvim"},
    {"evtAdmissao", "localTrabDom", "uf", "localTrabDom/uf|localTempDom/uf"},
    {"evtAdmissao", "sucessaoVinc", "tpInscAnt", "sucessaoVinc/tpInscAnt|sucessaoVinc/tpInsc"},
    {"evtAdmissao", "trabEstrangeiro", "classTrabEstrang", "trabEstrangeiro/classTrabEstrang"},
    {"evtAdmissao", "vinculo", "cadIni", "vinculo/cadIni"},
    {"evtAdmissao", "vinculo", "tpRegPrev", "vinculo/tpRegPrev"},
    {"evtAdmissao", "vinculo", "tpRegTrab", "vinculo/tpRegTrab"},
    {"evtAfastTemp", "emitente", "ideOC", "emitente/ideOC"},
    {"evtAfastTemp", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtAfastTemp", "infoCessao", "infOnus", "infoCessao/infOnus"},
    {"evtAfastTemp", "infoMandSind", "infOnusRemun", "infoMandSind/infOnusRemun"},
    {"evtAfastTemp", "iniAfastamento", "codMotAfast", "iniAfastamento/codMotAfast"},
    {"evtAltCadastral", "CNH", "categoriaCnh", "CNH/categoriaCnh"},
    {"evtAltCadastral", "CNH", "ufCnh", "CNH/ufCnh"},
    {"evtAltCadastral", "CTPS", "ufCtps", "CTPS/ufCtps"},
    {"evtAltCadastral", "dependente", "depIRRF", "dependente/depIRRF"},
    {"evtAltCadastral", "dependente", "depSF", "dependente/depSF"},
    {"evtAltCadastral", "dependente", "incTrab", "dependente/incTrab"},
    {"evtAltCadastral", "enderecoBrasil", "uf", "uf"},
    {"evtAltCadastral", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtAltCadastral", "infoDeficiencia", "defAuditiva", "infoDeficiencia/defAuditiva"},
    {"evtAltCadastral", "infoDeficiencia", "defFisica", "infoDeficiencia/defFisica"},
    {"evtAltCadastral", "infoDeficiencia", "defIntelectual", "infoDeficiencia/defIntelectual"},
    {"evtAltCadastral", "infoDeficiencia", "defMental", "infoDeficiencia/defMental"},
    {"evtAltCadastral", "infoDeficiencia", "defVisual", "infoDeficiencia/defVisual"},
    {"evtAltCadastral", "infoDeficiencia", "reabReadap", "infoDeficiencia/reabReadap"},
    {"evtAltCadastral", "trabEstrangeiro", "classTrabEstrang", "trabEstrangeiro/classTrabEstrang"},
    {"evtAltContratual", "duracao", "tpContr", "duracao/tpContr"},
    {"evtAltContratual", "horContratual", "tpJornada", "horContratual/tpJornada"},
    {"evtAltContratual", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtAltContratual", "infoCeletista", "natAtividade", "infoCeletista/natAtividade"},
    {"evtAltContratual", "localTrabDom", "uf", "localTrabDom/uf|localTempDom/uf"},
    {"evtAltContratual", "vinculo", "tpRegPrev", "vinculo/tpRegPrev"},
    {"evtAqProd", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtAqProd", "ideEstabAdquir", "tpInscAdq", "ideEstabAdquir/tpInscAdq"},
    {"evtAvPrevio", "cancAvPrevio", "mtvCancAvPrevio", "cancAvPrevio/mtvCancAvPrevio"},
    {"evtAvPrevio", "detAvPrevio", "tpAvPrevio", "detAvPrevio/tpAvPrevio"},
    {"evtAvPrevio", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtBenPrRP", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtBenPrRP", "ideEstab", "tpInsc", "ideEstab/tpInsc"},
    {"evtCAT", "atestado", "indAfast", "atestado/indAfast"},
    {"evtCAT", "atestado", "indInternacao", "atestado/indInternacao"},
    {"evtCAT", "cat", "indCatObito", "cat/indCatObito"},
    {"evtCAT", "cat", "indComunPolicia", "cat/indComunPolicia"},
    {"evtCAT", "cat", "iniciatCAT", "cat/iniciatCAT"},
    {"evtCAT", "cat", "tpCat", "cat/tpCat"},
    {"evtCAT", "emitente", "ideOC", "emitente/ideOC"},
    {"evtCAT", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtCAT", "localAcidente", "tpInsc", "localAcidente/tpInsc"},
    {"evtCAT", "localAcidente", "tpLocal", "localAcidente/tpLocal"},
    {"evtCAT", "parteAtingida", "lateralidade", "parteAtingida/lateralidade"},
    {"evtCdBenPrRP", "enderecoBrasil", "uf", "uf"},
    {"evtCdBenPrRP", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtComProd", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtContrSindPatr", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtContratAvNP", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtContratAvNP", "remunAvNP", "tpInsc", "remunAvNP/tpInsc"},
    {"evtConvInterm", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtConvInterm", "localTrabInterm", "uf", "localTrabInterm/uf"},
    {"evtDeslig", "ideADC", "tpAcConv", "ideADC/tpAcConv"},
    {"evtDeslig", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtDeslig", "ideEstabLot", "tpInsc", "ideEstabLot/tpInsc"},
    {"evtDeslig", "infoDeslig", "indPagtoAPI", "infoDeslig/indPagtoAPI"},
    {"evtDeslig", "infoDeslig", "pensAlim", "infoDeslig/pensAlim"},
    {"evtExclusao", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtExpRisco", "agNoc", "tpAval", "agNoc/tpAval|fatRisco/tpAval"},
    {"evtExpRisco", "epi", "condFuncto", "epi/condFuncto"},
    {"evtExpRisco", "epi", "eficEpi", "epi/eficEpi"},
    {"evtExpRisco", "epi", "higienizacao", "epi/higienizacao"},
    {"evtExpRisco", "epi", "medProtecao", "epi/medProtecao"},
    {"evtExpRisco", "epi", "periodicTroca", "epi/periodicTroca"},
    {"evtExpRisco", "epi", "przValid", "epi/przValid"},
    {"evtExpRisco", "epi", "usoInint", "epi/usoInint"},
    {"evtExpRisco", "epiCompl", "condFuncto", "epiCompl/condFuncto|epi/condFuncto"},
    {"evtExpRisco", "epiCompl", "higienizacao", "epiCompl/higienizacao|epi/higienizacao"},
    {"evtExpRisco", "epiCompl", "medProtecao", "epiCompl/medProtecao|epi/medProtecao"},
    {"evtExpRisco", "epiCompl", "periodicTroca", "epiCompl/periodicTroca|epi/periodicTroca"},
    {"evtExpRisco", "epiCompl", "przValid", "epiCompl/przValid|epi/przValid"},
    {"evtExpRisco", "epiCompl", "usoInint", "epiCompl/usoInint|epi/usoInint"},
    {"evtExpRisco", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtExpRisco", "infoAmb", "tpInsc", "infoAmb/tpInsc"},
    {"evtExpRisco", "respReg", "ufOC", "respReg/ufOC"},
    {"evtFechaEvPer", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtFechaEvPer", "infoFech", "evtAqProd", "infoFech/evtAqProd"},
    {"evtFechaEvPer", "infoFech", "evtComProd", "infoFech/evtComProd"},
    {"evtFechaEvPer", "infoFech", "evtContratAvNP", "infoFech/evtContratAvNP"},
    {"evtFechaEvPer", "infoFech", "evtInfoComplPer", "infoFech/evtInfoComplPer"},
    {"evtFechaEvPer", "infoFech", "evtPgtos", "infoFech/evtPgtos"},
    {"evtFechaEvPer", "infoFech", "evtRemun", "infoFech/evtRemun"},
    {"evtInfoComplPer", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtInfoEmpregador", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtInfoEmpregador", "infoCadastro", "indEtt", "infoCadastro/indEtt"},
    {"evtInfoEmpregador", "infoEnte", "indRPPS", "infoEnte/indRPPS"},
    {"evtInfoEmpregador", "infoEnte", "subteto", "infoEnte/subteto"},
    {"evtInfoEmpregador", "infoEnte", "uf", "infoEnte/uf"},
    {"evtInfoEmpregador", "infoOP", "nrSiafi", "infoOP/nrSiafi"},
    {"evtMonit", "aso", "resAso", "aso/resAso"},
    {"evtMonit", "aso", "tpAso", "aso/tpAso|exMedOcup/tpExameOcup"},
    {"evtMonit", "exame", "indResult", "exame/indResult"},
    {"evtMonit", "exame", "ordExame", "exame/ordExame"},
    {"evtMonit", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtMonit", "medico", "ufCRM", "medico/ufCRM"},
    {"evtMonit", "respMonit", "ufCRM", "respMonit/ufCRM"},
    {"evtPgtos", "detPgtoBenPr", "indPgtoTt", "detPgtoBenPr/indPgtoTt"},
    {"evtPgtos", "detPgtoFl", "indPagtoTt", "detPgtoFl/indPgtoTt"},
    {"evtPgtos", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtPgtos", "infoPgto", "indResBr", "infoPgto/indResBr"},
    {"evtPgtos", "infoPgto", "tpPgto", "infoPgto/tpPgto"},
    {"evtReabreEvPer", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtReintegr", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtReintegr", "infoReintegr", "indPagtoJuizo", "infoReintegr/indPagtoJuizo"},
    {"evtReintegr", "infoReintegr", "tpReint", "infoReintegr/tpReint"},
    {"evtRemun", "ideADC", "remunSuc", "ideADC/remunSuc"},
    {"evtRemun", "ideADC", "tpAcConv", "ideADC/tpAcConv"},
    {"evtRemun", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtRemun", "ideEstabLot", "tpInsc", "ideEstabLot/tpInsc"},
    {"evtRemun", "remunOutrEmpr", "tpInsc", "remunOutrEmpr/tpInsc"},
    {"evtRemun", "sucessaoVinc", "tpInscAnt", "sucessaoVinc/tpInscAnt|sucessaoVinc/tpInsc"},
    {"evtRmnRPPS", "ideADC", "dtLei", "ideADC/dtLei"},
    {"evtRmnRPPS", "ideADC", "nrLei", "ideADC/nrLei"},
    {"evtRmnRPPS", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtRmnRPPS", "ideEstab", "tpInsc", "ideEstab/tpInsc"},
    {"evtTSVAltContr", "ageIntegracao", "uf", "ageIntegracao/uf"},
    {"evtTSVAltContr", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTSVAltContr", "infoEstagiario", "nivEstagio", "infoEstagiario/nivEstagio"},
    {"evtTSVInicio", "CNH", "categoriaCnh", "CNH/categoriaCnh"},
    {"evtTSVInicio", "CNH", "ufCnh", "CNH/ufCnh"},
    {"evtTSVInicio", "CTPS", "ufCtps", "CTPS/ufCtps"},
    {"evtTSVInicio", "FGTS", "opcFGTS", "opcFGTS"},
    {"evtTSVInicio", "afastamento", "codMotAfast", "afastamento/codMotAfast"},
    {"evtTSVInicio", "ageIntegracao", "uf", "ageIntegracao/uf"},
    {"evtTSVInicio", "dependente", "depIRRF", "dependente/depIRRF"},
    {"evtTSVInicio", "dependente", "depSF", "dependente/depSF"},
    {"evtTSVInicio", "dependente", "incTrab", "dependente/incTrab"},
    {"evtTSVInicio", "enderecoBrasil", "uf", "uf"},
    {"evtTSVInicio", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTSVInicio", "infoDeficiencia", "defAuditiva", "infoDeficiencia/defAuditiva"},
    {"evtTSVInicio", "infoDeficiencia", "defFisica", "infoDeficiencia/defFisica"},
    {"evtTSVInicio", "infoDeficiencia", "defIntelectual", "infoDeficiencia/defIntelectual"},
    {"evtTSVInicio", "infoDeficiencia", "defMental", "infoDeficiencia/defMental"},
    {"evtTSVInicio", "infoDeficiencia", "defVisual", "infoDeficiencia/defVisual"},
    {"evtTSVInicio", "infoDeficiencia", "reabReadap", "infoDeficiencia/reabReadap"},
    {"evtTSVInicio", "infoDirigenteSindical", "tpInsc", "infoDirigenteSindical/tpInsc"},
    {"evtTSVInicio", "infoDirigenteSindical", "tpTpRegPrev", "infoDirigenteSindical/tpRegPrev"},
    {"evtTSVInicio", "infoDirigenteSindical", "tpTpRegTrab", "infoDirigenteSindical/tpRegTrab"},
    {"evtTSVInicio", "infoEstagiario", "nivEstagio", "infoEstagiario/nivEstagio"},
    {"evtTSVInicio", "infoMandElet", "tpRegTrab", "infoMandElet/tpRegTrab"},
    {"evtTSVInicio", "infoMandElet", "tpTpRegPrev", "infoMandElet/tpRegPrev"},
    {"evtTSVInicio", "infoTSVInicio", "cadIni", "infoTSVInicio/cadIni"},
    {"evtTSVInicio", "infoTrabCedido", "infOnus", "infoTrabCedido/infOnus"},
    {"evtTSVInicio", "infoTrabCedido", "tpRegPrev", "infoTrabCedido/tpRegPrev"},
    {"evtTSVInicio", "infoTrabCedido", "tpRegTrab", "infoTrabCedido/tpRegTrab"},
    {"evtTSVInicio", "trabEstrangeiro", "classTrabEstrang", "trabEstrangeiro/classTrabEstrang"},
    {"evtTSVTermino", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTSVTermino", "ideEstabLot", "tpInsc", "ideEstabLot/tpInsc"},
    {"evtTabAmbiente", "dadosAmbiente", "localAmb", "dadosAmbiente/localAmb"},
    {"evtTabAmbiente", "dadosAmbiente", "tpInsc", "dadosAmbiente/tpInsc"},
    {"evtTabAmbiente", "fatorRisco", "codFatRis", "fatorRisco/codFatRis"},
    {"evtTabAmbiente", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabCargo", "cargoPublico", "contagemEsp", "cargoPublico/contagemEsp"},
    {"evtTabCargo", "cargoPublico", "dedicExcl", "cargoPublico/dedicExcl"},
    {"evtTabCargo", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabCargo", "leiCargo", "sitCargo", "leiCargo/sitCargo"},
    {"evtTabCarreira", "dadosCarreira", "sitCarr", "dadosCarreira/sitCarr"},
    {"evtTabCarreira", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabEstab", "aliqGilrat", "aliqRat", "aliqGilrat/aliqRat"},
    {"evtTabEstab", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabEstab", "ideEstab", "tpInsc", "ideEstab/tpInsc"},
    {"evtTabEstab", "infoPCD", "contPCD", "infoPCD/contPCD"},
    {"evtTabFuncao", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabHorTur", "dadosHorContratual", "perHorFlexivel", "dadosHorContratual/perHorFlexivel"},
    {"evtTabHorTur", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabLotacao", "dadosLotacao", "tpInsc", "dadosLotacao/tpInsc"},
    {"evtTabLotacao", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabOperPort", "dadosOperPortuario", "aliqRat", "dadosOperPortuario/aliqRat"},
    {"evtTabOperPort", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabProcesso", "dadosProc", "indAutoria", "dadosProc/indAutoria"},
    {"evtTabProcesso", "dadosProc", "indMatProc", "dadosProc/indMatProc"},
    {"evtTabProcesso", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabProcesso", "infoSusp", "indDeposito", "infoSusp/indDeposito"},
    {"evtTabProcesso", "infoSusp", "indSusp", "infoSusp/indSusp"},
    {"evtTabRubrica", "dadosRubrica", "tpRubr", "dadosRubrica/tpRubr"},
    {"evtTabRubrica", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTabRubrica", "ideProcessoCP", "extDecisao", "ideProcessoCP/extDecisao"},
    {"evtTotConting", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtToxic", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTreiCap", "ideEmpregador", "tpInsc", "ideEmpregador/tpInsc"},
    {"evtTreiCap", "ideProfResp", "nacProf", "ideProfResp/nacProf"},
    {"evtTreiCap", "ideProfResp", "tpProf", "ideProfResp/tpProf"},
    {"evtTreiCap", "infoComplem", "modTreiCap", "infoComplem/modTreiCap"},
    {"evtTreiCap", "infoComplem", "tpTreiCap", "infoComplem/tpTreiCap"},
};

std::string SemNumero(std::string_view secao) {
  std::string s(secao);
  while (!s.empty() && s.back() >= '0' && s.back() <= '9') s.pop_back();
  return s;
}

const Exigencia* Procurar(const std::string& raiz, std::string_view secao, std::string_view chave) {
  const std::string s = SemNumero(secao);
  for (const Exigencia& e : kExigencias)
    if (raiz == e.raiz && SameText(s, e.secao) && SameText(chave, e.chave)) return &e;
  return nullptr;
}

struct Exigida {
  std::string raiz, secao, chave;
  bool operator<(const Exigida& o) const {
    return std::tie(raiz, secao, chave) < std::tie(o.raiz, o.secao, o.chave);
  }
};

// Every INI fixture loaded in the layout: the keys its reader required, whatever the load's result;
// the missing-key errors into *Faltas.
std::set<Exigida> ExigidasAoCarregar(TVersaoeSocial Versao, const std::vector<std::string>& Textos,
                                     std::vector<std::string>* Faltas = nullptr) {
  std::set<Exigida> exigidas;
  TLeitorIniEvento::AoExigirChave = [&](const std::string& Evento, std::string_view Secao, std::string_view Chave) {
    exigidas.insert({Evento, SemNumero(Secao), std::string(Chave)});
  };
  testing_support::TempDir dir;
  for (const std::string& texto : Textos) {
    auto c = esocialtest::ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = Versao;
    // The public body's group is read as required for a public body only.
    if (texto.find("[infoOP]") != std::string::npos) c->Configuracoes()->Geral()->TipoEmpregador = teOrgaoPublico;
    const std::string msg = esocialtest::MensagemDe([&] {
      std::error_code semArquivo;
      if (std::filesystem::exists(texto, semArquivo))
        c->Eventos()->LoadFromIni(texto);
      else
        c->Eventos()->LoadFromStringINI(texto);
    });
    if (Faltas && msg.find("valor não informado") != std::string::npos) Faltas->push_back(texto + ": " + msg);
  }
  TLeitorIniEvento::AoExigirChave = nullptr;
  return exigidas;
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

TEST(ChavesObrigatoriasLeiaute, EveryKeyRequiredIsAnElementOfTheLayoutsSchema) {
  const std::vector<std::string> textos = TodasAsFixtures();
  for (TVersaoeSocial v : kLeiautes) {
    SCOPED_TRACE(esocialtest::PastaOficial(v));
    std::map<std::string, std::unique_ptr<SchemaEvento>> schemas;
    for (const Exigida& x : ExigidasAoCarregar(v, textos)) {
      const Exigencia* e = Procurar(x.raiz, x.secao, x.chave);
      if (!e) {
        ADD_FAILURE() << "sem lugar na tabela: {\"" << x.raiz << "\", \"" << x.secao << "\", \"" << x.chave << "\", \"\"},";
        continue;
      }
      auto& s = schemas[x.raiz];
      if (!s) s = std::make_unique<SchemaEvento>(v, x.raiz);
      if (!s->Existe()) continue;  // the layout has no such event
      EXPECT_TRUE(s->Tem(e->caminho)) << esocialtest::PastaOficial(v) << " " << x.raiz << " [" << x.secao << "] "
                                      << x.chave << ": " << e->caminho;
    }
  }
}

}  // namespace

namespace {

// The fixtures give every key of their events: none is refused in S-1.0 for a key S-1.0 does not have.
TEST(ChavesObrigatoriasLeiaute, FullTextsLoadInS10WithoutAMissingKey) {
  std::vector<std::string> faltas;
  ExigidasAoCarregar(veS01_00_00, TodasAsFixtures(), &faltas);
  EXPECT_EQ(faltas, std::vector<std::string>{});
}

}  // namespace
