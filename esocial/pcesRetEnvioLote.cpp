/*
 * Fills the records from a send answer, one second-level group after another. The shared helpers
 * read the group found last, so each rExtrai stands right before its reads. An absent group leaves
 * its record untouched.
 */
#include "esocial/pcesRetEnvioLote.h"

#include <exception>

using namespace pcesRetornoClass;

bool TRetEnvioLote::LerXml() {
  try {
    if (Leitor.rExtrai(1, "retornoEnvioLoteEventos").empty()) return false;

    if (!Leitor.rExtrai(2, "ideEmpregador").empty()) LerInscricao(Leitor, IdeEmpregador);
    if (!Leitor.rExtrai(2, "ideTransmissor").empty()) LerInscricao(Leitor, IdeTransmissor);

    if (!Leitor.rExtrai(2, "status").empty()) {
      LerStatus(Leitor, Status, false);
      // Goes last, since extracting the occurrences replaces the group that LerStatus reads.
      LerOcorrencias(Leitor, 3, Status.Ocorrencias);
    }

    if (!Leitor.rExtrai(2, "dadosRecepcaoLote").empty()) {
      DadosRecLote.dhRecepcao = DataHora(Leitor, "dhRecepcao");
      DadosRecLote.versaoAplicRecepcao = Texto(Leitor, "versaoAplicativoRecepcao");
      DadosRecLote.Protocolo = Texto(Leitor, "protocoloEnvio");
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
