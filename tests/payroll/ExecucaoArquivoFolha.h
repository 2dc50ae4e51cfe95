#pragma once
// One file of the payroll export folder imported alone (in its own folder), its builder run and its
// events written, unsigned, as the payroll properties run each variation of a file: the import's
// error or the builder's messages, the writer's error, the events' texts, and the Log lines (the
// window's memoLog and the writer's alerts of data given that the event does not carry).
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <exception>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "esocial/ROZodIvavuvEventos.h"
#include "payroll/Folha.h"
#include "support/FakeJanelaFolha.h"
#include "tests/payroll/EventoGeradoTestSupport.h"
#include "tests/payroll/PastaExportacaoTestSupport.h"

namespace folhatest {

struct TExecucaoFolha {
  std::string erro;     // the import's error, or the builder's messages
  std::string escrita;  // the writer's error ("sem coleção" when the builder made none)
  std::vector<std::string> xmls;
  std::vector<std::string> log;
  IColecaoEventos* colecao = nullptr;
};

inline TExecucaoFolha ExecutarArquivoFolha(FakeJanelaFolha& janela, TFolha& folha, const std::string& Pasta,
                                           const TArquivoExportacao& Arquivo) {
  TExecucaoFolha r;
  TPastaExportacao p;
  p.Arquivos = {Arquivo};
  p.Gravar(Pasta);
  for (const auto& [caixa, marcado] : std::map<std::string, bool>(janela.Marcas)) janela.SetMarcado(caixa, false);
  janela.Mensagens.clear();
  janela.Log.clear();
  janela.Pausas.clear();
  janela.Compactados.clear();
  janela.RespostasPasta.push_back(Pasta);
  TROZodIvavuv& comp = janela.Componente();
  comp.Eventos()->Clear();
  try {
    folha.btnCarregarArquivosClick();
  } catch (const std::exception& e) {
    r.erro = e.what();
    r.log = janela.Log;
    return r;
  }
  folha.GerarEventosSelecionados();
  for (const std::string& m : janela.Mensagens) r.erro += m + "\n";
  r.log = janela.Log;
  r.colecao = ColecaoDoTipo(*comp.Eventos(), "S-" + Arquivo.Nome.substr(1, 4));
  if (!r.colecao) {
    r.escrita = "sem coleção";
    return r;
  }
  try {
    comp.Eventos()->Gerar();
  } catch (const std::exception& e) {
    r.escrita = std::string("escrita: ") + e.what();
    return r;
  }
  for (int i = 0; i < r.colecao->Count(); ++i) {
    TeSocialEvento* ev = r.colecao->Evento(i);
    r.xmls.push_back(ev->XML());
    const TStringList& alertas = ev->AlertasLeiaute();
    for (int a = 0; a < alertas.Count(); ++a) r.log.push_back(alertas[a]);
  }
  return r;
}

// A key line of a file: its index, section and key.
struct Chave {
  size_t linha;
  std::string secao, chave, valor;
};

inline std::vector<Chave> ChavesDoArquivo(const folhatest::TArquivoExportacao& a) {
  std::vector<Chave> r;
  std::string secao;
  for (size_t i = 0; i < a.Linhas.size(); ++i) {
    const std::string& l = a.Linhas[i];
    if (!l.empty() && l[0] == '[') {
      secao = l;
    } else if (const size_t p = l.find('='); p != std::string::npos) {
      r.push_back({i, secao, l.substr(0, p), l.substr(p + 1)});
    }
  }
  return r;
}

// The keys whose element is not named by the key's end (the element of every other key is the
// longest element name of the file's events that ends the key, without regard to case: "NisTrab" is
// nisTrab, the flat files' "dadosCarreiradscCarreira" is dscCarreira).
inline const struct {
  const char* arquivo;
  const char* chave;
  const char* elemento;
} kElementosDasChaves[] = {
    {"S2200.ini", "horNoturnoX", "hornoturno"},  // read by its beginning: "horNoturno" and what follows
    {"S2200.ini", "dscJornada", "dscjorn"},      // read by its beginning: "dscJorn" and what follows
    {"S1210.ini", "vrRub", "vrrubr"},
    {"S1210.ini", "indPagtoTt", "indpgtott"},    // the element is named indPgtoTt
    {"S2230.ini", "qtDiasAfast", "qtddiasafast"},  // the element is named qtdDiasAfast            // the short name of the rubric's amount
    {"S2206.ini", "justContr", "justprorr"},     // the extension's reason
    {"S2230.ini", "tProc", "tpproc"},            // the retification's kind of process
};

// The element a key writes, lower-cased: the table's, else the longest element name of the file's
// events (NomesBase) that ends the key (letter case aside), else the key itself.
inline std::string ElementoDaChaveFolha(const std::set<std::string>& NomesBase, const std::string& Arquivo,
                                        const std::string& ChaveIni) {
  const auto min = [](std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
  };
  for (const auto& m : kElementosDasChaves)
    if (Arquivo == m.arquivo && ChaveIni == m.chave) return m.elemento;
  const std::string k = min(ChaveIni);
  std::string melhor;
  for (const std::string& n : NomesBase) {
    const std::string m = min(n);
    if (m.size() > melhor.size() && k.size() >= m.size() && k.compare(k.size() - m.size(), m.size(), m) == 0)
      melhor = m;
  }
  return melhor.empty() ? k : melhor;
}

// ---- the official schemas ----

// Enough of a signature for the schemas' Signature element: the property checks the rest.
inline const char* const kAssinaturaFicticia =
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
    "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
    "Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/><Reference URI=\"\"><Transforms><Transform "
    "Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/><Transform "
    "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms><DigestMethod "
    "Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><DigestValue>AAAA</DigestValue></Reference></"
    "SignedInfo><SignatureValue>AAAA</SignatureValue><KeyInfo><X509Data><X509Certificate>AAAA</X509Certificate></"
    "X509Data></KeyInfo></Signature>";

class Esquemas {
public:
  ~Esquemas() {
    for (auto& [k, s] : FEsquemas)
      if (s) xmlSchemaFree(s);
  }
  // "" when the unsigned event, with the placeholder signature, is valid.
  std::string Erros(const std::string& Xml, const std::string& Arquivo) {
    xmlSchemaPtr& s = FEsquemas[Arquivo];
    if (!s) {
      xmlSchemaParserCtxtPtr p = xmlSchemaNewParserCtxt(Arquivo.c_str());
      s = p ? xmlSchemaParse(p) : nullptr;
      if (p) xmlSchemaFreeParserCtxt(p);
      if (!s) return "schema ilegível: " + Arquivo;
    }
    std::string texto = Xml;
    const size_t fim = texto.rfind("</eSocial>");
    if (fim == std::string::npos) return "documento sem eSocial";
    texto.insert(fim, kAssinaturaFicticia);
    xmlDocPtr doc = xmlReadMemory(texto.data(), static_cast<int>(texto.size()), "evento.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) return "documento mal formado";
    std::string erros;
    xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(s);
    xmlSchemaSetValidStructuredErrors(
        v,
        [](void* ctx, xmlErrorPtr e) {
          auto* r = static_cast<std::string*>(ctx);
          if (r->size() < 600) *r += e->message ? e->message : "?";
        },
        &erros);
    if (xmlSchemaValidateDoc(v, doc) != 0 && erros.empty()) erros = "inválido";
    xmlSchemaFreeValidCtxt(v);
    xmlFreeDoc(doc);
    return erros;
  }

private:
  std::map<std::string, xmlSchemaPtr> FEsquemas;
};

}  // namespace folhatest
