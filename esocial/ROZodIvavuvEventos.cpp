/*
 * Holds the events of a lot in four groups and runs each operation over them in a fixed order:
 * initial, table, non-periodic, periodic. Loading decodes a file or stream to text, splits XML
 * into single documents and offers each one to the four groups, which decide for themselves what
 * to take. Writing, signing and validating are separate passes over the whole set, and an
 * exception in one ends the run. Saving starts a fresh list of generated files. The groups share
 * the component given at construction and the employer kind, which is copied from the settings
 * before each pass.
 */
#include "esocial/ROZodIvavuvEventos.h"

#include <iterator>

#include "esocial/ROZodIvavuv.h"
#include "framework/pcnLeitor.h"
#include "platform/CodePage.h"

TGeradosCollectionItem* TGeradosCollection::New() { return NovoItemLista(*this); }

TEventos::TEventos(TROZodIvavuv* AOwner)
    : FOwner(AOwner),
      FIniciais(std::make_unique<TIniciais>(AOwner)),
      FTabelas(std::make_unique<TTabelas>(AOwner)),
      FNaoPeriodicos(std::make_unique<TNaoPeriodicos>(AOwner)),
      FPeriodicos(std::make_unique<TPeriodicos>(AOwner)),
      FGerados(std::make_unique<TGeradosCollection>()) {}

TEventos::~TEventos() {
  // The list of generated files is released last, so it outlives the groups.
  FIniciais.reset();
  FTabelas.reset();
  FNaoPeriodicos.reset();
  FPeriodicos.reset();
  FGerados.reset();
}

// Counts loaded events; the list of generated files is not part of the sum.
int TEventos::Count() const {
  return FIniciais->Count() + FTabelas->Count() + FNaoPeriodicos->Count() + FPeriodicos->Count();
}

void TEventos::Clear() {
  // The memory freed stays with the allocator for the next events: giving it back to the system
  // would cost a walk over the whole heap at every clear.
  FIniciais->Clear();
  FTabelas->Clear();
  FNaoPeriodicos->Clear();
  FPeriodicos->Clear();
  FGerados->Clear();
}

// The setting may change after construction, so Gerar, Assinar and Validar each refresh this copy
// and can also be called on their own.
void TEventos::AtualizarTipoEmpregador() { TipoEmpregador = FOwner->Configuracoes()->Geral()->TipoEmpregador; }

void TEventos::Gerar() {
  AtualizarTipoEmpregador();
  FIniciais->Gerar();
  FTabelas->Gerar();
  FNaoPeriodicos->Gerar();
  FPeriodicos->Gerar();
}

void TEventos::Assinar() {
  AtualizarTipoEmpregador();
  FIniciais->Assinar();
  FTabelas->Assinar();
  FNaoPeriodicos->Assinar();
  FPeriodicos->Assinar();
}

void TEventos::Validar() {
  AtualizarTipoEmpregador();
  FIniciais->Validar();
  FTabelas->Validar();
  FNaoPeriodicos->Validar();
  FPeriodicos->Validar();
}

// The order is fixed: a signature is computed over the finished XML, and validation looks at the
// signed text. No event is signed until the events of all four groups have been written.
void TEventos::GerarXMLs() {
  Gerar();
  Assinar();
  Validar();
}

void TEventos::SaveToFiles() {
  // Emptied first so that entries of an earlier save do not mix with those of this one.
  FGerados->Clear();
  FIniciais->SaveToFiles();
  FTabelas->SaveToFiles();
  FNaoPeriodicos->SaveToFiles();
  FPeriodicos->SaveToFiles();
}

namespace {

// The name of the first element of an XML text (declarations, comments and DOCTYPE skipped);
// inside an eSocial document, the name of the event element under it. Empty without an element.
std::string ElementoDoEvento(std::string_view texto) {
  std::string nome;
  for (size_t p = texto.find('<'); p != std::string_view::npos; p = texto.find('<', p + 1)) {
    // A "<" at the very end of the text has no next character; the zero stands in for it and the
    // name comes out empty.
    const char c = p + 1 < texto.size() ? texto[p + 1] : '\0';
    if (c == '?' || c == '!' || c == '/') continue;
    const size_t fim = texto.find_first_of(" \t\r\n/>", p + 1);
    nome = std::string(texto.substr(p + 1, fim == std::string_view::npos ? std::string_view::npos : fim - p - 1));
    const size_t doisPontos = nome.find(':');
    // A namespace prefix is dropped, so "ns:evtAdmissao" is compared and returned as
    // "evtAdmissao".
    if (doisPontos != std::string::npos) nome.erase(0, doisPontos + 1);
    // For "<?xml ...?><eSocial ...><evtAdmissao ...>" the declaration is skipped, "eSocial" lets
    // the loop go on and "evtAdmissao" ends it. If nothing follows the envelope, "eSocial" itself
    // is returned.
    if (nome != "eSocial") break;
  }
  return nome;
}

}  // namespace

bool TEventos::LoadFromFile(const std::string& CaminhoArquivo, bool ArqXML) {
  const std::string texto = LerArquivoTextoEventos(CaminhoArquivo);
  // The total is compared before and after because the loaders report whether the groups hold
  // events at all, which may be true from earlier files even when this one added nothing.
  const int antes = Count();
  const bool resultado = ArqXML ? LoadFromString(texto) : LoadFromStringINI(texto);
  if (Count() == antes) {
    // Nothing of the file went into a group: the user learns which file and what it holds.
    bool achou = false;
    // Tells a known event type that no group took from content that is not recognised at all; the
    // two get different messages.
    const TTipoEvento tipo = ArqXML ? XMLToTipoEvento(achou, texto) : IniToTipoEvento(achou, texto);
    std::string achado;
    if (achou) {
      achado = "evento " + TipoEventoToStr(tipo) + " não carregado por nenhum grupo de eventos";
    } else if (ArqXML) {
      const std::string elemento = ElementoDoEvento(texto);
      achado = elemento.empty() ? "nenhum elemento XML" : "elemento \"" + elemento + "\" não é um evento conhecido";
    } else {
      achado = "nenhum tipo de evento conhecido";
    }
    // An ignored file is just logged: no exception is raised here and the return value stays that
    // of the loader.
    FOwner->FazerLog("Nenhum evento carregado do arquivo \"" + CaminhoArquivo + "\": " + achado);
  }
  return resultado;
}

bool TEventos::LoadFromStream(std::istream& AStream) {
  // A stream already read to its end carries failure flags, and seekg does nothing on a failed
  // stream, so the flags are cleared before rewinding.
  AStream.clear();
  AStream.seekg(0);
  const std::string bytes((std::istreambuf_iterator<char>(AStream)), std::istreambuf_iterator<char>());
  return LoadFromString(platform::DecodeTextBytes(bytes));
}

bool TEventos::LoadFromString(const std::string& AXMLString) {
  bool resultado = false;
  const bool salvar = FOwner->Configuracoes()->Arquivos()->Salvar;
  ParaCadaDocumentoESocial(AXMLString, [&](const std::string& peca) {
    // Every group sees every piece; each answers whether it holds any event.
    resultado = FIniciais->LoadFromString(peca);
    // The call stands to the left of || so that it runs even when an earlier group already
    // answered true; swapped round, short-circuiting would skip the group and lose its events.
    resultado = FTabelas->LoadFromString(peca) || resultado;
    resultado = FNaoPeriodicos->LoadFromString(peca) || resultado;
    resultado = FPeriodicos->LoadFromString(peca) || resultado;
    // Runs after each document and covers all the groups, so a text with three documents saves
    // three times, the last time with everything loaded.
    if (salvar) SaveToFiles();
  });
  return resultado;
}

bool TEventos::LoadFromStringINI(const std::string& AINIString) {
  // The four results are taken first because calls joined directly by || would stop at the first
  // group that answers true.
  const bool a = FIniciais->LoadFromIni(AINIString);
  const bool b = FTabelas->LoadFromIni(AINIString);
  const bool c = FNaoPeriodicos->LoadFromIni(AINIString);
  const bool d = FPeriodicos->LoadFromIni(AINIString);
  if (FOwner->Configuracoes()->Arquivos()->Salvar) SaveToFiles();
  return a || b || c || d;
}

// Despite its name the parameter is a file path: LoadFromFile reads the file, while INI text
// already in memory goes to LoadFromStringINI.
bool TEventos::LoadFromIni(const std::string& AIniString) { return LoadFromFile(AIniString, false); }

std::string LerArquivoTextoEventos(const std::string& CaminhoArquivo) {
  TLeitor leitor;
  leitor.CarregarArquivo(CaminhoArquivo);
  // A member of a local object is not moved implicitly on return, so std::move avoids copying the
  // whole text; the reader is destroyed right after.
  return std::move(leitor.Arquivo);
}
