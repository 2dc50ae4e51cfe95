#pragma once
// What the end-to-end tests read of the events generated: the component's collection of a kind, and
// the texts of an event document's elements by their path under the event's element.
#include <string>
#include <vector>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "esocial/ROZodIvavuvEventos.h"

namespace folhatest {

// The collection of the kind Evento ("S-1200") in the component's events; nullptr when none.
inline IColecaoEventos* ColecaoDoTipo(TEventos& Eventos, const std::string& Evento) {
  bool ok = false;
  const TTipoEvento tipo = StrToTipoEvento(ok, Evento);
  for (TGrupoEventos* g : {static_cast<TGrupoEventos*>(Eventos.Iniciais()), static_cast<TGrupoEventos*>(Eventos.Tabelas()),
                           static_cast<TGrupoEventos*>(Eventos.NaoPeriodicos()),
                           static_cast<TGrupoEventos*>(Eventos.Periodicos())})
    if (IColecaoEventos* c = g->Colecao(tipo)) return c;
  return nullptr;
}

inline void ColetarTextos(xmlNode* n, const std::vector<std::string>& Nomes, size_t i, std::string& r) {
  for (; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE || Nomes[i] != reinterpret_cast<const char*>(n->name)) continue;
    if (i + 1 < Nomes.size()) {
      ColetarTextos(n->children, Nomes, i + 1, r);
    } else {
      xmlChar* t = xmlNodeGetContent(n);
      r += (r.empty() ? "" : "|") + std::string(reinterpret_cast<const char*>(t));
      xmlFree(t);
    }
  }
}

// The texts of the elements at Caminho ("ideTrabalhador/cpfTrab", element names from the event's
// element Evento down), joined by "|"; "" when there is none.
inline std::string Valor(const std::string& Xml, const std::string& Evento, const std::string& Caminho) {
  xmlDoc* doc = xmlReadMemory(Xml.data(), static_cast<int>(Xml.size()), "evento.xml", nullptr, XML_PARSE_NONET);
  if (!doc) return "documento ilegível";
  std::vector<std::string> nomes = {Evento};
  for (size_t p = 0, q; p <= Caminho.size(); p = q + 1) {
    q = Caminho.find('/', p);
    if (q == std::string::npos) q = Caminho.size();
    nomes.push_back(Caminho.substr(p, q - p));
  }
  std::string r;
  ColetarTextos(xmlDocGetRootElement(doc)->children, nomes, 0, r);
  xmlFreeDoc(doc);
  return r;
}

}  // namespace folhatest
