// The answer stage of the four eSocial web services: the input after its first byte is the HTTP
// body that came back (the SOAP envelope), given to the service's answer handling (the result
// element taken out of the envelope, an escaped result decoded, the answer reader, the documents
// of the answer saved) and then to its summary for the log. The first byte picks the service (lot
// send, lot consultation, identifier consultation, download by Id or by receipt) and whether the
// documents of the answer are saved. Properties: only the program's own exceptions leave the
// stage; a document of the answer is saved only as a file directly inside the save folder.
#include "FuzzSupport.h"
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvWebServices.h"
#include "platform/FileUtils.h"

namespace {

// The service with its answer stage reachable: the body as it came back, then the stage.
template <class S>
struct Servico : S {
  using S::S;
  void Responder(const std::string& corpo) {
    this->FPRetornoWS = corpo;
    fuzz::SoExcecoesDoPrograma([&] { this->TratarResposta(); });
    fuzz::SoExcecoesDoPrograma([&] { this->GerarMsgLog(); });
  }
};

// Every entry of the folder is a regular file (no folder was made, nothing went elsewhere).
void SoArquivosNaPasta(const std::string& pasta) {
  for (const platform::FileEntry& e : platform::ListFolder(pasta)) {
    fuzz::Exigir(!e.IsDirectory, "a document of the answer is saved only as a file of the save folder");
    platform::DeleteTree(pasta + "/" + e.Name);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const std::string pasta = fuzz::PastaTemporaria() + "/respostas";
  static TROZodIvavuv* componente = [] {
    auto* c = new TROZodIvavuv();  // one for the whole run
    platform::ForceDirectories(pasta);
    c->Configuracoes()->Geral()->Salvar = false;
    c->Configuracoes()->WebServices()->Salvar = false;
    c->Configuracoes()->Arquivos()->SetPathSalvar(pasta);
    return c;
  }();
  const unsigned escolha = data[0];
  componente->Configuracoes()->Arquivos()->Salvar = (escolha / 8) % 2 == 1;
  const std::string corpo(reinterpret_cast<const char*>(data) + 1, size - 1);

  switch (escolha % 4) {
    case 0: {
      Servico<TEnvioLote> s(componente);
      s.Responder(corpo);
      break;
    }
    case 1: {
      Servico<TConsultaLote> s(componente);
      s.Responder(corpo);
      break;
    }
    case 2: {
      Servico<TConsultaIdentEventos> s(componente);
      s.Responder(corpo);
      break;
    }
    default: {
      Servico<TDownloadEventos> s(componente);
      s.TipoDownload = (escolha / 4) % 2 == 1 ? "PorNrRecibo" : "PorId";
      s.Responder(corpo);
      break;
    }
  }
  SoArquivosNaPasta(pasta);
  return 0;
}
