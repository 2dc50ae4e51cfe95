#pragma once
// The component's event set: every event the component writes, signs, validates, saves and sends,
// in four groups (Iniciais, Tabelas, NaoPeriodicos, Periodicos; esocial/pcesGrupoEventos.h), plus
// the list Gerados of the files written by the last SaveToFiles.
//
// Every whole-set operation runs the four groups in the order Iniciais, Tabelas, NaoPeriodicos,
// Periodicos. The set raises nothing of its own: the first error of an event passes to the caller
// unchanged and ends the operation; what was done before it stays done (events written, signed or
// saved, Gerados items added).
//
// Loading: XML texts are split at each "</eSocial>" and every piece goes to all four groups (the
// one holding the piece's kind adds one event); INI texts go to the four groups whole. A piece that
// cannot be loaded (its signature or schema check fails) leaves no event behind; the events loaded
// before it stay.
#include <istream>
#include <ostream>
#include <memory>
#include <string>

#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesIniciais.h"
#include "esocial/pcesNaoPeriodicos.h"
#include "esocial/pcesPeriodicos.h"
#include "esocial/pcesTabelas.h"
#include "framework/ZODaZeze.h"
#include "platform/FileUtils.h"

class TROZodIvavuv;

// A text that is read only, shared by whoever holds it (an event and the list of the files saved
// from it hold one text). It reads as a const std::string; assigning a text replaces it, never the
// text the others hold.
class TTextoCompartilhado {
public:
  TTextoCompartilhado() = default;
  TTextoCompartilhado(std::string Texto) : FTexto(std::make_shared<const std::string>(std::move(Texto))) {}
  TTextoCompartilhado(std::shared_ptr<const std::string> Texto) : FTexto(std::move(Texto)) {}

  const std::string& str() const { return FTexto ? *FTexto : Vazio(); }
  operator const std::string&() const { return str(); }
  bool empty() const { return str().empty(); }
  size_t size() const { return str().size(); }
  // Whether both hold the very same text (not an equal copy).
  bool Compartilha(const std::shared_ptr<const std::string>& Outro) const { return FTexto && FTexto == Outro; }

  friend bool operator==(const TTextoCompartilhado& a, const TTextoCompartilhado& b) { return a.str() == b.str(); }
  friend bool operator==(const TTextoCompartilhado& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const TTextoCompartilhado& a, const char* b) { return a.str() == b; }
  friend std::ostream& operator<<(std::ostream& o, const TTextoCompartilhado& t) { return o << t.str(); }

private:
  static const std::string& Vazio() {
    static const std::string vazio;
    return vazio;
  }
  std::shared_ptr<const std::string> FTexto;
};

// One event file written by SaveToFiles.
class TGeradosCollectionItem {
public:
  TTipoEvento TipoEvento = teS1000;  // the kind of the saved event
  std::string PathNome;              // folder + Id digits + "-" + event code + "-" + index, without ".xml"
  std::string idEvento;              // the digits of the event's Id
  TTextoCompartilhado XML;           // the event's text as written to the file (the event's own text)
  platform::FileIdentity Identidade;  // the file written (device and inode), as the save took it from the file
};

class TGeradosCollection : public TZIDiObjectList<TGeradosCollectionItem> {
public:
  TGeradosCollection() : TZIDiObjectList<TGeradosCollectionItem>(true) {}
  using TZIDiObjectList<TGeradosCollectionItem>::Add;
  // Appends an item with every field empty and returns it.
  TGeradosCollectionItem* New();
  TGeradosCollectionItem* Add() { return New(); }
};

class TEventos {
public:
  // AOwner is the component; every operation reads its settings. The groups are created in the
  // order Iniciais, Tabelas, NaoPeriodicos, Periodicos, then Gerados.
  explicit TEventos(TROZodIvavuv* AOwner);
  TEventos(const TEventos&) = delete;
  TEventos& operator=(const TEventos&) = delete;
  virtual ~TEventos();

  TROZodIvavuv* Owner() const { return FOwner; }

  TIniciais* Iniciais() const { return FIniciais.get(); }
  TTabelas* Tabelas() const { return FTabelas.get(); }
  TNaoPeriodicos* NaoPeriodicos() const { return FNaoPeriodicos.get(); }
  TPeriodicos* Periodicos() const { return FPeriodicos.get(); }
  TGeradosCollection* Gerados() const { return FGerados.get(); }

  // The employer kind of the settings as of the last Gerar, Assinar or Validar.
  TEmpregador TipoEmpregador = tePessoaJuridica;

  // The number of events in the four groups.
  int Count() const;

  // Empties the four groups (freeing the events), then Gerados.
  void Clear();
  void Gerar();
  void Assinar();
  void Validar();
  // Gerar, then Assinar, then Validar: every event is written before the first is signed, and
  // signed before the first is validated.
  void GerarXMLs();
  // Empties Gerados, then each group writes its events' files.
  void SaveToFiles();

  // Reads the file (a byte-order mark selects UTF-8 or UTF-16; else UTF-8, or Windows-1252 when the
  // bytes are no UTF-8) and loads its text with LoadFromString (ArqXML) or LoadFromStringINI. A file
  // that cannot be read raises EFileError and nothing is loaded.
  bool LoadFromFile(const std::string& CaminhoArquivo, bool ArqXML = true);
  // The whole stream from its start (UTF-8, or Windows-1252 when not UTF-8) to LoadFromString.
  bool LoadFromStream(std::istream& AStream);
  // Splits the text at each "</eSocial>" and loads every piece into the groups; with
  // Arquivos.Salvar on, the whole set is saved after each piece. Text after the last "</eSocial>"
  // is ignored. True when the set holds at least one event afterwards; false when the text has no
  // "</eSocial>".
  bool LoadFromString(const std::string& AXMLString);
  // One event from an INI text (or the INI file the text names), passed to the groups unchanged;
  // with Arquivos.Salvar on, the set is saved once. True when the set holds any event afterwards.
  bool LoadFromStringINI(const std::string& AINIString);
  // LoadFromFile(AIniString, false): the argument is the path of an INI file.
  bool LoadFromIni(const std::string& AIniString);

private:
  void AtualizarTipoEmpregador();

  TROZodIvavuv* FOwner;  // the component; not owned
  std::unique_ptr<TIniciais> FIniciais;
  std::unique_ptr<TTabelas> FTabelas;
  std::unique_ptr<TNaoPeriodicos> FNaoPeriodicos;
  std::unique_ptr<TPeriodicos> FPeriodicos;
  std::unique_ptr<TGeradosCollection> FGerados;
};

// Reads a text file as the event set and the lot read their files: a UTF-8 or UTF-16 byte-order mark
// selects that encoding; otherwise UTF-8, or Windows-1252 when the bytes are no UTF-8. Every line
// ends with CR LF. EFileError when the file cannot be read.
std::string LerArquivoTextoEventos(const std::string& CaminhoArquivo);

// Calls Peca for every document of the text: from the start (leading blanks included) up to and
// including each "</eSocial>", the blanks and line breaks after it skipped. Text after the last
// "</eSocial>" is dropped.
template <class F>
void ParaCadaDocumentoESocial(const std::string& Texto, F&& Peca) {
  static constexpr std::string_view kFim = "</eSocial>";
  size_t inicio = 0;
  for (size_t p = Texto.find(kFim); p != std::string::npos; p = Texto.find(kFim, inicio)) {
    const size_t fim = p + kFim.size();
    Peca(Texto.substr(inicio, fim - inicio));
    inicio = fim;
    while (inicio < Texto.size() && static_cast<unsigned char>(Texto[inicio]) <= ' ') ++inicio;
  }
}
