/*
 * Walks the answer by nesting level: rExtrai selects a group in Leitor and the field helpers read
 * from that selection, so each read depends on the extraction before it.
 */
#include "esocial/pcesRetConsultaIdentEvt.h"

#include <exception>

using namespace pcesRetornoClass;

bool TRetConsultaIdentEvt::LerXml() {
  try {
    if (Leitor.rExtrai(1, "retornoConsultaIdentificadoresEvts").empty()) return false;

    if (!Leitor.rExtrai(2, "status").empty()) LerStatus(Leitor, Status, false);

    // An answer with a status and no identifiers still counts as read.
    if (Leitor.rExtrai(2, "retornoIdentificadoresEvts").empty()) return true;
    RetIdentEvts.qtdeTotEvtsConsulta = Inteiro(Leitor, "qtdeTotEvtsConsulta");
    RetIdentEvts.dhUltimoEvtRetornado = DataHora(Leitor, "dhUltimoEvtRetornado");

    for (int i = 1; !Leitor.rExtrai(3, "identificadoresEvts", "", i).empty(); ++i) {
      // Kept because the level 4 search below moves Leitor.Grupo, and the fallback reads from the
      // outer group.
      const std::string grupo = Leitor.Grupo;
      int lidos = 0;
      for (int k = 1; !Leitor.rExtrai(4, "identificadorEvt", "", k).empty(); ++k, ++lidos) {
        TRetIdentEvtsCollectionItem& item = *RetIdentEvts.New();
        item.Id = Texto(Leitor, "id");
        item.nrRec = Texto(Leitor, "nrRec");
      }
      // One identificadorEvt is enough to skip the fallback, even if its fields came out empty.
      if (lidos > 0) continue;
      // The identifier written straight inside the group.
      Leitor.Grupo = grupo;
      std::string id = Texto(Leitor, "id");
      std::string nrRec = Texto(Leitor, "nrRec");
      if (id.empty() && nrRec.empty()) continue;
      TRetIdentEvtsCollectionItem& item = *RetIdentEvts.New();
      item.Id = std::move(id);
      item.nrRec = std::move(nrRec);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
