/*
 * Builds the one document that carries the component's events to the government and checks it
 * against its schema. GerarXML drives the work: it refills the item list from the event set,
 * refuses a lot over the limit, writes the header and the wrapped events into XML, and ends in
 * ValidarLote. The identification fields must be filled before it, since it only reads them. Text
 * from files, streams and the event set enters through LoadFromString, which cuts it into one item
 * per document.
 */
#include "esocial/ROZodIvavuvLoteEventos.h"

#include <iterator>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "framework/ZIDiUtil.h"
#include "framework/ZIDiXmlUtil.h"
#include "platform/CodePage.h"
#include "platform/FileUtils.h"

namespace {

constexpr std::string_view kDeclaracaoUTF8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

void AcrescentarIdentificacao(std::string& xml, std::string_view grupo, const TInscricao& insc,
                              std::string_view nrInsc) {
  xml += '<';
  xml += grupo;
  xml += "><tpInsc>";
  // The code sent is the enumerator's position plus one, so position 0 goes out as 1; reordering
  // the enumeration would change the request.
  xml += std::to_string(static_cast<int>(insc.TpInsc) + 1);
  xml += "</tpInsc><nrInsc>";
  // The numbers come from the settings, typed by the user: escaped like any other content.
  xml += TratarEntidadesXML(std::string(nrInsc));
  xml += "</nrInsc></";
  xml += grupo;
  xml += '>';
}

}  // namespace

// ---- TItemLoteEventos ------------------------------------------------------------------------------

std::string TItemLoteEventos::IDEvento() const {
  const size_t p = FXML.find("Id=");
  if (p == std::string::npos) return "";
  // With Id= found at position 10, the value starts at 14. The window of 38 covers a 36-character
  // identifier, its closing quote and one character more; the letters and the quote fall away and
  // the prefix is put back.
  const size_t inicio = p + 4;  // after Id= and its quote
  const std::string_view trecho = inicio < FXML.size() ? std::string_view(FXML).substr(inicio, 38) : std::string_view();
  return "ID" + SomenteDigitos(trecho);
}

void TItemLoteEventos::SetXML(const std::string& Value) {
  FXML = Value;
  FLeitor.Arquivo = Value;
}

// ---- TLoteEventos ----------------------------------------------------------------------------------

TLoteEventos::TLoteEventos(TROZodIvavuv* AROZodIvavuv) : TeSocialCollection<TItemLoteEventos>(AROZodIvavuv) {}

TLoteEventos::~TLoteEventos() = default;

void TLoteEventos::PreencherIdentificacao() {
  const TGeralConfeSocial& geral = *FROZodIvavuv->Configuracoes()->Geral();

  if (geral.IdEmpregador.size() == 14)
    IdeEmpregador.TpInsc = tiCNPJ;
  else
    IdeEmpregador.TpInsc = geral.TipoEmpregador == tePessoaFisica ? tiCPF : tiCNPJ;
  IdeEmpregador.NrInsc = geral.IdEmpregador;
  switch (geral.TipoEmpregador) {
    case tePessoaFisica:
    case teOrgaoPublicoExecutivoFederal:
    case teOrgaoPublicoLegislativoFederal:
    case teOrgaoPublicoJudiciarioFederal:
    case teOrgaoPublicoAutonomoFederal:
      IdeEmpregador.OrgaoPublico = true;
      break;
    default:
      IdeEmpregador.OrgaoPublico = false;
  }

  IdeTransmissor.TpInsc = geral.IdTransmissor.size() == 14 ? tiCNPJ : tiCPF;
  IdeTransmissor.NrInsc = geral.IdTransmissor;
}

void TLoteEventos::ReunirEventos() {
  Clear();
  TEventos& eventos = *FROZodIvavuv->Eventos();
  for (const TGrupoEventos* grupo :
       {static_cast<const TGrupoEventos*>(eventos.Iniciais()), static_cast<const TGrupoEventos*>(eventos.Tabelas()),
        static_cast<const TGrupoEventos*>(eventos.NaoPeriodicos()),
        static_cast<const TGrupoEventos*>(eventos.Periodicos())})
    for (const IColecaoEventos* colecao : grupo->Colecoes()) {
      const int n = colecao->Count();
      for (int i = 0; i < n; ++i) LoadFromString(colecao->Evento(i)->XML());
    }
}

void TLoteEventos::GerarXML(int Grupo) {
  // Emptied first, so that an exception below cannot leave the document of an earlier lot in
  // place.
  XML.clear();
  ReunirEventos();
  if (Count() > cMaximoEventosLote)
    throw EROZodIvavuvException(ConverterTextoNativo("O lote tem " + std::to_string(Count()) +
                                                     " eventos; o eSocial aceita no máximo " +
                                                     std::to_string(cMaximoEventosLote) + " eventos por lote."));

  // 12345678000199 with tiCNPJ and OrgaoPublico false is sent as 12345678; for a public body all
  // 14 characters go. The view below points into IdeEmpregador.NrInsc, which must not change until
  // the header is written.
  const bool raiz = IdeEmpregador.TpInsc == tiCNPJ && !IdeEmpregador.OrgaoPublico;
  const std::string_view nrEmpregador =
      raiz ? std::string_view(IdeEmpregador.NrInsc).substr(0, 8) : std::string_view(IdeEmpregador.NrInsc);

  // Only a reservation: 512 for the header and 64 per event, whose wrapper takes 60 with a
  // 36-character identifier (12 + 36 + 3 + 9).
  size_t tamanho = 512;
  for (const TItemLoteEventos* item : *this) tamanho += item->FXML.size() + 64;
  std::string xml;
  xml.reserve(tamanho);
  xml += "<eSocial xmlns=\"";
  xml += cNameSpaceBaseeSocial;
  xml += "/schema/lote/eventos/envio/v1_1_1\"><envioLoteEventos grupo=\"";
  xml += std::to_string(Grupo);
  xml += "\">";
  AcrescentarIdentificacao(xml, "ideEmpregador", IdeEmpregador, nrEmpregador);
  AcrescentarIdentificacao(xml, "ideTransmissor", IdeTransmissor, IdeTransmissor.NrInsc);
  xml += "<eventos>";
  for (const TItemLoteEventos* item : *this) {
    xml += "<evento Id=\"";
    xml += item->IDEvento();
    xml += "\"> ";
    const std::string& texto = item->FXML;
    // An XML declaration is legal only at the very start of a document, so it is cut out before
    // the event is nested; the text on both sides of it is kept.
    const size_t d = texto.find(kDeclaracaoUTF8);
    if (d == std::string::npos) {
      xml += texto;
    } else {
      xml.append(texto, 0, d);
      xml.append(texto, d + kDeclaracaoUTF8.size(), std::string::npos);
    }
    xml += "</evento>";
  }
  xml += "</eventos></envioLoteEventos></eSocial>";
  // Stored before the check because ValidarLote reads the member. The result is ignored: an
  // invalid lot either raises there or goes out as it is.
  XML = std::move(xml);
  ValidarLote();
}

bool TLoteEventos::LoadFromString(const std::string& AXMLString) {
  // Assigns FXML directly instead of calling SetXML, so the item's Leitor is not loaded.
  ParaCadaDocumentoESocial(AXMLString, [&](const std::string& peca) { New()->FXML = peca; });
  return Count() > 0;
}

bool TLoteEventos::LoadFromFile(const std::string& CaminhoArquivo) {
  LoadFromString(LerArquivoTextoEventos(CaminhoArquivo));
  for (TItemLoteEventos* item : *this) item->NomeArq = CaminhoArquivo;
  return true;
}

bool TLoteEventos::LoadFromStream(std::istream& AStream) {
  // A stream read to its end earlier can carry a fail state, in which seekg would not move.
  AStream.clear();
  AStream.seekg(0);
  const std::string bytes((std::istreambuf_iterator<char>(AStream)), std::istreambuf_iterator<char>());
  return LoadFromString(platform::DecodeTextBytes(bytes));
}

bool TLoteEventos::ValidarLote() {
  TConfiguracoeseSocial& conf = *FROZodIvavuv->Configuracoes();
  std::string arquivo = IncluirBarraFinal(conf.Arquivos()->PathSchemas()) + "EnvioLoteEventos-v1_1_1.xsd";
  // Finds the schema when its name on disk differs only in case; without a match the path as built
  // goes to the validator.
  const std::string encontrado = platform::FindPathIgnoringCase(arquivo);
  if (!encontrado.empty()) arquivo = encontrado;

  std::string msg;
  if (FROZodIvavuv->SSL()->Validar(XML, arquivo, msg)) return true;

  const std::string erro = ConverterTextoNativo("Houve erro na validação do Lote: ") + msg;
  if (conf.Geral()->ExibirErroSchema) throw EROZodIvavuvException(erro);
  // The switch off means the lot goes out as it is; the reason stays in the log.
  FROZodIvavuv->FazerLog(erro);
  return false;
}
