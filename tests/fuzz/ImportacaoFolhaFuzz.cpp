// The payroll export import: the input after its first byte is written into an empty folder as
// one of the 21 per-event files ("S1000.ini" ... "S2299.ini"), and that folder is chosen in the
// folder import of "Carregar Arquivo" (TFolha::CarregarArquivosINI). The first byte picks the file
// (its value modulo 21), whether its name is listed in small letters, and whether the builders
// then turn what was read into events (the dispatcher of "Gerar e Enviar" without the sending; the
// payroll tables are not open, so the builders that read them fail with the data layer's error).
// Properties: only the program's own exceptions leave the import and the builders; an import
// that ends without error ticks the file's event box and shows the number of records read.
#include "FuzzSupport.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "payroll/Folha.h"
#include "platform/StrUtils.h"
#include "support/FakeJanelaFolha.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const std::vector<TArquivoIniFolha> arquivos = ArquivosIniPadrao();
  static const std::string pasta = fuzz::PastaTemporaria() + "/exportacao";
  static const std::string erros = fuzz::PastaTemporaria() + "/erros/";
  static const bool criadas = (platform::ForceDirectories(pasta), platform::ForceDirectories(erros), true);
  (void)criadas;

  const unsigned escolha = data[0];
  const TArquivoIniFolha& linha = arquivos[escolha % arquivos.size()];
  const bool minusculas = (escolha / arquivos.size()) % 2 == 1;
  const bool construir = (escolha / (2 * arquivos.size())) % 2 == 1;

  // The folder holds that one file.
  for (const std::string& nome : TFolha::ListarArquivosPasta(pasta)) platform::DeleteTree(pasta + "/" + nome);
  const std::string nome = minusculas ? LowerCase(linha.Arquivo) : linha.Arquivo;
  fuzz::GravarArquivo(pasta + "/" + nome, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

  // One window and one component for the whole run; the records start empty at every import.
  static FakeJanelaFolha* janela = [] {
    auto* j = new FakeJanelaFolha();
    j->SetTexto("edtIdEmpregador", "12345678000195");
    j->SetTexto("edCodEmpresa", "0001");
    j->Componente().Configuracoes()->Arquivos()->Salvar = false;
    j->Componente().Configuracoes()->Geral()->Salvar = false;
    return j;
  }();
  janela->Log.clear();
  janela->Compactados.clear();
  janela->Mensagens.clear();
  janela->Pausas.clear();
  janela->HistoricoPaineis.clear();
  janela->Paineis.erase(5);

  TFolha folha(*janela);
  folha.CriarRegistrosEventos();
  folha.PastaErro = erros;
  janela->RespostasPasta.assign(1, pasta);
  bool importou = false;
  fuzz::SoExcecoesDoPrograma([&] {
    folha.CarregarArquivosINI();
    importou = true;
  });
  if (importou) {
    fuzz::Exigir(janela->Marcado(linha.Caixa), "an import that ends without error ticks the file's box");
    const std::string painel = janela->Paineis[5];
    fuzz::Exigir(painel.size() > 11 && painel.compare(painel.size() - 11, 11, " para envio") == 0,
                 "an import that ends without error shows the number of records read");
  }
  if (importou && construir) fuzz::SoExcecoesDoPrograma([&] { folha.GerarEventosSelecionados(); });
  janela->Componente().Eventos()->Clear();
  platform::DeleteTree(erros + "ArquivosEnviados");
  return 0;
}
