// Every code the program writes must be one the official schema admits. The S-1.0 schemas
// enumerate the admissible codes of most coded fields (the 2.x schemas give only patterns), so the
// code tables are checked against them; codes the 2.x layouts have and S-1.0 dropped are listed.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "esocial/pcesConversaoeSocial.h"

namespace {

using Conjunto = std::set<std::string>;

// Checks the program's code tables against the enumerations found in the S-1.0 schema files.
// EnumeracoesS10 parses the schemas with libxml2, first gathering the named simple types and then
// resolving each element's admissible values through them. Codigos lists what a converter writes,
// and the test subtracts the admitted values from that list. What remains must equal the
// exceptions recorded for the field. The small helpers match nodes and type references by local
// name, without regard to namespace.
bool EhXs(const xmlNode* n, const char* nome) {
  return n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST nome) == 0;
}

// A missing attribute and an empty one both come back as empty text, which callers use as "not
// there". xmlGetProp hands over an allocated copy, so the text is copied into the string before
// xmlFree releases it.
std::string Atributo(const xmlNode* n, const char* nome) {
  xmlChar* v = xmlGetProp(n, BAD_CAST nome);
  std::string r = v ? reinterpret_cast<const char*>(v) : "";
  xmlFree(v);
  return r;
}

// Turns a reference such as "xs:string" into "string"; text without a colon passes unchanged.
// Types from every schema file thus share one set of names.
std::string SemPrefixo(const std::string& s) {
  auto p = s.find(':');
  return p == std::string::npos ? s : s.substr(p + 1);
}

// The enumerations of the S-1.0 schemas, by element name (union over every place the element is
// declared), following references to named simple types.
class EnumeracoesS10 {
 public:
  // Two passes are needed because directory order is unspecified: an element may refer to a type
  // declared in a file read later, so no element is resolved until the types of every parsed file
  // are known.
  EnumeracoesS10() {
    const std::filesystem::path pasta = std::filesystem::path(ESOCIAL_SHARED_SCHEMAS) / "v_S_01_00_00";
    for (const auto& e : std::filesystem::directory_iterator(pasta)) {
      if (e.path().extension() != ".xsd" || e.path().filename() == "xmldsig-core-schema.xsd") continue;
      xmlDocPtr doc =
          xmlReadFile(e.path().c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
      if (!doc) continue;
      // The tree has to outlive this loop, since tipos_ keeps pointers to its nodes; it is freed
      // only in the destructor.
      docs_.push_back(doc);
      ColetarTipos(xmlDocGetRootElement(doc));
    }
    for (xmlDocPtr doc : docs_) ColetarElementos(xmlDocGetRootElement(doc));
  }
  ~EnumeracoesS10() {
    for (xmlDocPtr doc : docs_) xmlFreeDoc(doc);
  }
  // A copy would hold the same document pointers and free them a second time.
  EnumeracoesS10(const EnumeracoesS10&) = delete;
  EnumeracoesS10& operator=(const EnumeracoesS10&) = delete;

  bool Vazio() const { return docs_.empty(); }
  // A null result means that no declaration of the element yielded an enumeration, or that the
  // element wasn't found. Otherwise the pointer refers into this object and is valid only while it
  // lives.
  const Conjunto* Do(const std::string& elemento) const {
    auto it = porElemento_.find(elemento);
    return it == porElemento_.end() ? nullptr : &it->second;
  }

 private:
  void ColetarTipos(xmlNode* n) {
    for (; n; n = n->next) {
      // Only named types are kept; anonymous ones are read in place by ColetarElementos. If two
      // files declare the same name, the one read last wins.
      if (EhXs(n, "simpleType") && !Atributo(n, "name").empty()) tipos_[Atributo(n, "name")] = n;
      ColetarTipos(n->children);
    }
  }
  Conjunto Valores(const xmlNode* simpleType, int profundidade = 0) const {
    Conjunto r;
    for (xmlNode* c = simpleType->children; c; c = c->next) {
      if (!EhXs(c, "restriction")) continue;
      for (xmlNode* f = c->children; f; f = f->next)
        if (EhXs(f, "enumeration")) r.insert(Atributo(f, "value"));
      auto base = tipos_.find(SemPrefixo(Atributo(c, "base")));
      // The base is followed only when the restriction lists no values itself, because a
      // restriction's own list narrows its base and merging the two would admit too much. The
      // depth limit ends a chain of types that refers back to itself.
      if (r.empty() && base != tipos_.end() && profundidade < 8) r = Valores(base->second, profundidade + 1);
    }
    return r;
  }
  void ColetarElementos(xmlNode* n) {
    for (; n; n = n->next) {
      if (EhXs(n, "element") && !Atributo(n, "name").empty()) {
        Conjunto v;
        for (xmlNode* c = n->children; c; c = c->next)
          if (EhXs(c, "simpleType")) v = Valores(c);
        // Without a type attribute this looks up the empty name, which ColetarTipos never stores,
        // so the values of an inline type stay in v.
        auto tipo = tipos_.find(SemPrefixo(Atributo(n, "type")));
        if (tipo != tipos_.end()) v = Valores(tipo->second);
        // Values accumulate over all declarations of the name: if one event admits 1 and 2 and
        // another admits 3, the set becomes 1, 2 and 3. The check is therefore no stricter than
        // the most permissive union.
        if (!v.empty()) porElemento_[Atributo(n, "name")].insert(v.begin(), v.end());
      }
      ColetarElementos(n->children);
    }
  }

  std::vector<xmlDocPtr> docs_;
  // The nodes are borrowed from the trees in docs_ and must not be freed through this map.
  std::map<std::string, const xmlNode*> tipos_;
  std::map<std::string, Conjunto> porElemento_;
};

// Every non-empty code of a forward converter, by ordinal.
template <class E>
Conjunto Codigos(std::string (*paraTexto)(E), int quantos) {
  // The count must cover the whole enumeration, or the last codes go unchecked. Empty codes are
  // dropped since they stand for nothing written: IndApurIRToStr with 3 ordinals gives "", "0" and
  // "1", leaving the set 0 and 1.
  Conjunto r;
  for (int i = 0; i < quantos; ++i) {
    std::string c = paraTexto(static_cast<E>(i));
    if (!c.empty()) r.insert(c);
  }
  return r;
}

struct Campo {
  const char* elemento;
  Conjunto nossos;
  Conjunto foraDoS10;  // codes of the 2.x layouts that S-1.0 no longer admits
};

TEST(CodigosContraSchemaOficial, EveryCodeIsAdmittedByTheS10SchemaSaveTheDroppedOnes) {
  EnumeracoesS10 s10;
  // Stops at once if no schema was parsed; otherwise each lookup below would return null and bury
  // the real cause.
  ASSERT_FALSE(s10.Vazio());
  // Each row gives the element name, the codes from that many ordinals, and the codes S-1.0 lacks.
  // For tpPgto, 7 ordinals write 1, 2, 3, 5, 6, 7 and 9; with 6, 7 and 9 listed as dropped, the
  // schema must admit 1, 2, 3 and 5.
  const Campo campos[] = {
      {"tpInsc", Codigos(TpInscToStr, 6), {}},
      {"procEmi", Codigos(ProcEmiToStr, 2), {}},
      {"cadIni", Codigos(SimNaoToStr, 2), {}},
      {"acumCargo", Codigos(SimNaoFacultativoToStr, 3), {}},
      {"indRetif", Codigos(IndRetificacaoToStr, 2), {}},
      {"indApuracao", Codigos(IndApuracaoToStr, 2), {}},
      {"tpProc", Codigos(TpProcToStr, 4), {}},
      {"classTrib", Codigos(ClassTribToStr, 20), {}},
      {"indCoop", Codigos(IndCoopToStr, 4), {}},
      {"indConstr", Codigos(IndConstrToStr, 2), {}},
      {"indDesFolha", Codigos(IndDesFolhaToStr, 2), {}},
      {"indOptRegEletron", Codigos(IndOptRegEletronToStr, 2), {}},
      {"indOpcCP", Codigos(IndOpcCPToStr, 3), {}},
      {"indAcordoIsenMulta", Codigos(IndAcordoIsencaoMultaToStr, 2), {}},
      {"tpCaepf", Codigos(CaepfToStr, 4), {}},
      {"indSubstPatrObra", Codigos(IndSubstPatronalObraToStr, 3), {}},
      {"aliqRat", Codigos(AliqRatToStr, 3), {}},
      {"tpRubr", Codigos(TpRubrToStr, 4), {}},
      {"codIncCP", Codigos(CodIncCPToStr, 28), {"23", "24", "61"}},
      {"codIncFGTS", Codigos(CodIncFGTSToStr, 5), {}},
      {"extDecisao", Codigos(ExtDecisaoToStr, 2), {}},
      {"tpInscContrat", Codigos(TpInscContratanteToStr, 2), {}},
      {"tpInscProp", Codigos(TpInscPropToStr, 2), {}},
      {"localAmb", Codigos(LocalAmbToStr, 3), {"3"}},
      {"indMatProc", Codigos(IndMatProcToStr, 9), {"2", "3", "4", "5", "6", "8", "99"}},
      {"indSusp", Codigos(IndSuspToStr, 14), {}},
      {"indAutoria", Codigos(IndAutoriaToStr, 2), {}},
      {"tpRegTrab", Codigos(TpRegTrabToStr, 2), {}},
      {"tpRegPrev", Codigos(TpRegPrevToStr, 3), {}},
      {"indAdmissao", Codigos(TpIndAdmissaoToStr, 3), {}},
      {"tpAdmissao", Codigos(TpAdmissaoToStr, 7), {}},
      {"tpRegJor", Codigos(TpRegJorToStr, 4), {}},
      {"tpProv", Codigos(TpProvToStr, 11), {"4"}},
      {"undSalFixo", Codigos(UndSalFixoToStr, 7), {}},
      {"tpContr", Codigos(TpContrToStr, 3), {}},
      {"tpJornada", Codigos(TpJornadaToStr, 8), {"1"}},
      {"tmpParc", Codigos(TmpParcToStr, 4), {}},
      {"natAtividade", Codigos(NatAtividadeToStr, 3), {"0"}},
      {"tpPlanRP", Codigos(PlanRPToStr, 3), {}},
      {"tmpResid", Codigos(TmpResidToStr, 3), {"0"}},
      {"condIng", Codigos(CondIngToStr, 8), {}},
      {"natEstagio", Codigos(NatEstagioToStr, 2), {}},
      {"nivEstagio", Codigos(NivelEstagioToStr, 6), {}},
      {"infOnus", Codigos(InfOnusToStr, 3), {}},
      {"tpAcidTransito", Codigos(TpAcidTransitoToStr, 4), {"4"}},
      {"infOnusRemun", Codigos(OnusRemunToStr, 3), {}},
      {"tpReint", Codigos(TpReintToStr, 6), {}},
      {"indMV", Codigos(IndMVToStr, 3), {}},
      {"indSimples", Codigos(IndSimplesToStr, 4), {"0"}},
      {"tpTrib", Codigos(TpTributoToStr, 4), {"3", "4"}},
      {"indApurIR", Codigos(IndApurIRToStr, 3), {}},
      {"grauExp", Codigos(GrauExpToStr, 4), {}},
      {"tpAcConv", Codigos(TpAcConvToStr, 7), {}},
      {"tpPgto", Codigos(TpPgtoToStr, 7), {"6", "7", "9"}},
      {"indAquis", Codigos(IdAquisToStr, 6), {}},
      {"indComerc", Codigos(IndComercToStr, 5), {}},
      {"indSubstPatr", Codigos(IndSubstPatrToStr, 3), {"0"}},
      {"tpCat", Codigos(TpCatToStr, 3), {}},
      {"iniciatCAT", Codigos(IniciatCATToStr, 3), {}},
      {"tpLocal", Codigos(TpLocalToStr, 7), {}},
      {"lateralidade", Codigos(LateralidadeToStr, 4), {}},
      {"ideOC", Codigos(IdeOCToStr, 5), {}},
      {"tpExameOcup", Codigos(TpExameOcupToStr, 6), {}},
      {"resAso", Codigos(ResAsoToStr, 2), {}},
      {"ordExame", Codigos(OrdExameToStr, 2), {}},
      {"indResult", Codigos(IndResultToStr, 4), {}},
      {"utilizEPC", Codigos(UtilizEPCToStr, 3), {}},
      {"utilizEPI", Codigos(UtilizEPIToStr, 3), {}},
      {"tpAval", Codigos(TpAvalToStr, 2), {}},
  };
  for (const Campo& c : campos) {
    SCOPED_TRACE(c.elemento);
    const Conjunto* oficiais = s10.Do(c.elemento);
    if (!oficiais) {
      // classTrib refers to an external table; its schema gives only a two-digit pattern.
      EXPECT_STREQ(c.elemento, "classTrib");
      continue;
    }
    Conjunto faltam;
    for (const std::string& codigo : c.nossos)
      if (!oficiais->count(codigo)) faltam.insert(codigo);
    // Equality works both ways: an unlisted code the schema refuses fails, and so does a listed
    // exception that the schema admits after all. Official codes that the program never writes are
    // not reported.
    EXPECT_EQ(faltam, c.foraDoS10);
  }
}

}  // namespace
