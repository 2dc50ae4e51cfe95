// The service table file (Arquivos.IniServicos, read in place of the program's own table): the
// input is the file. It is loaded as the component loads it, and every operation's URL is looked
// up in both environments, as the web services do before a call (the key of the layout, a
// version-suffixed key, the "Usar" redirections of the general lookup and the schema version of
// the operation from a folder of schema files). Properties: only the program's own exceptions
// leave the lookups; a URL found is a value of the table; the lookup of a section that the table
// lacks gives an empty URL.
#include "FuzzSupport.h"
#include "esocial/ROZodIvavuv.h"
#include "platform/IniFiles.h"
#include "platform/StrUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string arquivo = fuzz::PastaTemporaria() + "/servicos.ini";
  static const std::string schemas = fuzz::PastaTemporaria() + "/schemas/";
  static TROZodIvavuv* componente = [] {
    auto* c = new TROZodIvavuv();  // one for the whole run
    platform::ForceDirectories(schemas);
    for (const char* s : {"EnvioLoteEventos_v1.10.xsd", "ConsultaLoteEventos_v1.00.xsd", "x_v.xsd",
                          "ConsultaIdentificadoresEventos_S_01.00.xsd"})
      fuzz::GravarArquivo(schemas + s, "");
    c->Configuracoes()->Arquivos()->SetIniServicos(arquivo);
    c->Configuracoes()->Arquivos()->SetPathSchemas(schemas);
    c->Configuracoes()->Arquivos()->Salvar = false;
    c->Configuracoes()->Geral()->Salvar = false;
    return c;
  }();
  fuzz::GravarArquivo(arquivo, std::string_view(reinterpret_cast<const char*>(data), size));

  TConfiguracoeseSocial* conf = componente->Configuracoes();
  fuzz::SoExcecoesDoPrograma([&] {
    conf->WebServices()->Params().Clear();
    componente->CarregarTabelaServicos(false);
  });
  const TMemIniFile& tabela = componente->TabelaServicos();
  for (TpcnTipoAmbiente ambiente : {taHomologacao, taProducao}) {
    conf->WebServices()->Ambiente = ambiente;
    const char* secao = ambiente == taHomologacao ? "eSocial_H" : "eSocial_P";
    for (TLayOut layout : {LayEnvioLoteEventos, LayConsultaLoteEventos, LayConsultaIdentEventos, LayDownloadEventos}) {
      fuzz::SoExcecoesDoPrograma([&] {
        double versao = 0;
        std::string url;
        componente->LerServicoDeParams(layout, versao, url);
        if (!tabela.SectionExists(secao)) fuzz::Exigir(url.empty(), "a section the table lacks gives no URL");
        if (!url.empty()) {
          TStringList chaves;
          tabela.ReadSection(secao, chaves);
          bool achada = false;
          for (const std::string& k : chaves) achada = achada || tabela.ReadString(secao, k, "") == url;
          fuzz::Exigir(achada, "a URL found is a value of its section");
        }
      });
      fuzz::SoExcecoesDoPrograma([&] { componente->LerVersaoDeParams(layout); });
    }
  }
  return 0;
}
