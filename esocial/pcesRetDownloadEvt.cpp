/*
 * Walks a download answer from the root down to each file, one rExtrai level at a time. Each group
 * found becomes Leitor.Grupo, from which the shared helpers take fields, attributes or inner
 * documents. Every arquivo adds one item to Arquivo.
 */
#include "esocial/pcesRetDownloadEvt.h"

#include <exception>

using namespace pcesRetornoClass;

bool TRetDownloadEvt::LerXml() {
  try {
    if (Leitor.rExtrai(1, "download").empty()) return false;

    if (!Leitor.rExtrai(2, "status").empty()) LerStatus(Leitor, Status, false);

    // A status without files is a complete answer: true, with nothing appended.
    if (Leitor.rExtrai(2, "retornoSolicDownloadEvts").empty()) return true;
    if (Leitor.rExtrai(3, "arquivos").empty()) return true;

    for (int i = 1; !Leitor.rExtrai(4, "arquivo", "", i).empty(); ++i) {
      TArquivoCollectionItem& item = *Arquivo.New();
      if (!Leitor.rExtrai(5, "status").empty()) LerStatus(Leitor, item.Status, false);
      if (!Leitor.rExtrai(5, "evt").empty()) {
        item.Id = AtributoDoGrupo(Leitor.Grupo, "Id");
        item.XML = ConteudoDoGrupo(Leitor.Grupo, "evt");
      }
      if (!Leitor.rExtrai(5, "rec").empty()) {
        item.nrRec = AtributoDoGrupo(Leitor.Grupo, "nrRec");
        item.XMLRecibo = ConteudoDoGrupo(Leitor.Grupo, "rec");
      }
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
