#pragma once
// What the six totalizer readers (S-5001, S-5002, S-5003, S-5011, S-5012, S-5013) share.
//
// A totalizer arrives inside the batch-processing answer as the content of a `tot` element. The
// answer reader creates the wrapper of its kind (CriarTotalizador) and hands it the text through
// SetXml; the wrapper's event reader parses it into its object tree:
//
//   std::unique_ptr<TTotalizador> t = CriarTotalizador(tipo);   // nullptr for an unknown tipo
//   if (t) t->SetXml(xmlDoTot);
//   if (!t->LeituraCompleta()) mostrar(t->ErroLeitura());       // partly read, or nothing
//   auto* s5001 = dynamic_cast<TS5001*>(t->GetEvento());        // then s5001->EvtBasesTrab() ...
//
// Readers are lenient: nothing is validated, absent groups and fields leave their values empty,
// 0 or at the first value of their enumeration, elements the reader does not know are skipped.
// An error while reading (a date that does not exist, a number beyond the field's range) stops
// the reading there: what was read stays, LerXML returns false and the error's message is kept;
// nothing is raised.
//
// Reading rules shared by every reader:
//  - A group is looked for inside its parent group's current occurrence, by its exact tag (case
//    included); a repeated group is read occurrence after occurrence, each into the item that
//    New just appended.
//  - A field is taken from the group's own child elements only (a field of the same name inside
//    a nested group is never taken for its parent); its name is matched without regard to case.
//  - tcStr: entities decoded, trimmed; tcInt: the digits only (signs and other characters are
//    dropped); tcDe2/tcDe4: "." or "," as decimal separator, 0 when unreadable; tcDat: YYYY-MM-DD.
//  - Codes go through the code tables; a code the table does not hold gives the first value.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "framework/ZODaZeze.h"
#include "framework/pcnConversao.h"
#include "framework/pcnLeitor.h"
#include "platform/IniFiles.h"
#include "platform/SysUtils.h"

// ---------------------------------------------------------------------------------------------
// Values and lists
// ---------------------------------------------------------------------------------------------

// A money value with four decimal places, held exactly as a count of ten-thousandths.
struct TCurrency {
  int64_t DezMilesimos = 0;

  double AsDouble() const noexcept { return static_cast<double>(DezMilesimos) / 10000.0; }
  bool operator==(const TCurrency&) const = default;

  // The decimal text ("." or "," as decimal separator, the last of them counting; other
  // separators dropped) rounded to four places, a fifth-place tie away from zero. An empty or
  // unreadable text gives 0.
  static TCurrency DeTexto(std::string_view texto);
  // The number rounded to four places, a tie away from zero.
  static TCurrency DeDouble(double valor);
};

// The lists of the totalizer records are the owning record lists of the shared model: New (and
// Add) appends a new item and returns it; GetItem / Items / [] with an index outside
// 0 .. Count - 1 raise EArgumentOutOfRange; SetItem replaces an item (the old one is freed).
template <class TItem>
using TListaTotalizador = TeSocialRecordList<TItem>;

// ---------------------------------------------------------------------------------------------
// Layout of a totalizer text
// ---------------------------------------------------------------------------------------------

// The layout named by the event's namespace: the 16 characters after "/evt/" + evento + "/",
// cut at the first double quote and compared without case with "v02_04_01", "v02_04_02",
// "v02_05_00" and "v_S_01_00_00". Anything else (no namespace, another version, a namespace in
// single quotes) gives ve02_04_01.
TVersaoeSocial VersaoDoTotalizador(std::string_view XML, std::string_view evento);

// True for the 2.x layouts (ve02_04_01 .. ve02_05_00).
inline bool LayoutDoisX(TVersaoeSocial v) { return v <= ve02_05_00; }

// ---------------------------------------------------------------------------------------------
// Event reader base
// ---------------------------------------------------------------------------------------------

class TEventoTotalizador {
public:
  TEventoTotalizador();
  virtual ~TEventoTotalizador();
  TEventoTotalizador(const TEventoTotalizador&) = delete;
  TEventoTotalizador& operator=(const TEventoTotalizador&) = delete;

  TLeitor Leitor;  // holds the text being read (Leitor.Arquivo)

  const std::string& Id() const { return FId; }    // the event element's Id attribute
  const std::string& XML() const { return FXML; }  // the text last read

  // Reads Leitor.Arquivo into the object tree; true when the reading ran to its end. Never
  // raises: an error stops the reading, keeps what was read and is kept in ErroLeitura. A text
  // without the event element reads nothing and gives false. The reading only adds: it neither
  // empties lists nor resets values.
  virtual bool LerXML() = 0;

  // Why the last LerXML gave false; empty after a complete reading.
  const std::string& ErroLeitura() const { return FErro; }

protected:
  // Runs the reading `ler` of the event element `evento`: XML := Leitor.Arquivo, the event
  // element extracted at level 1 and its Id read, then ler(); every error is caught.
  template <class F>
  bool Executar(std::string_view evento, F&& ler) {
    FXML = Leitor.Arquivo;
    FErro.clear();
    try {
      if (!Grupo(1, evento)) {
        FErro = MensagemEventoAusente(evento);
        return false;
      }
      FId = Leitor.rAtributo("Id=").AsString();
      ler();
      return true;
    } catch (const std::exception& e) {
      FErro = MensagemErro(e.what());
    } catch (...) {
      FErro = MensagemErro("");
    }
    return false;
  }

  // Extracts the item-th group `tag` inside the group last extracted at nivel - 1 and makes it
  // the current group; false (and an empty current group) when it is missing.
  bool Grupo(int nivel, std::string_view tag, int item = 1);

  // Fields of the current group, taken from its own child elements only.
  std::string Str(std::string_view campo);
  int Int(std::string_view campo);          // tcInt; beyond the 32-bit range is an error
  double De2(std::string_view campo);       // tcDe2
  double De4(std::string_view campo);       // tcDe4
  TDateTime Dat(std::string_view campo);    // tcDat
  TCurrency Moeda4(std::string_view campo); // tcDe2 held exactly to four places
  bool TemCampo(std::string_view campo);    // the element is a child of the current group
  template <class T>
  T Cod(T (*conversor)(bool&, std::string_view), std::string_view campo) {
    bool ok = false;
    return conversor(ok, Str(campo));
  }

  // The employer's identification (tpInsc, nrInsc) when the event carries its ideEmpregador group.
  void LerIdeEmpregador(TIdeEmpregador& ide) {
    if (!Grupo(2, "ideEmpregador")) return;
    ide.TpInsc = Cod(StrToTpInsc, "tpInsc");
    ide.NrInsc = Str("nrInsc");
  }

  std::string FId;
  std::string FXML;
  std::string FErro;

private:
  static std::string MensagemEventoAusente(std::string_view evento);
  static std::string MensagemErro(const char* causa);
  Variant Campo(TpcnTipoCampo tipo, std::string_view campo);
  std::optional<std::string_view> Filho(std::string_view campo);
  // Steps over the current group's text up to its next own child element and records it; false
  // at the group's end.
  bool ProximoFilho();

  struct TFilho {
    std::string_view nome;
    std::string_view conteudo;
  };
  // The child elements of Leitor.Grupo found so far (views into it), in document order. The text
  // is walked only as far as the fields asked for require.
  std::vector<TFilho> FFilhos;
  bool FIniciado = false;  // the group's opening tag has been stepped over
  bool FFim = true;        // the whole group has been walked
  size_t FPos = 0;         // where the walk goes on
  TLeitor FCampo;          // converts one field's content by its kind
};

// ---------------------------------------------------------------------------------------------
// Wrapper base
// ---------------------------------------------------------------------------------------------

// The holder of one totalizer: its kind and its event reader. GetEvento gives the holder itself;
// the event reader is reached through the holder's own property (TS5001::EvtBasesTrab, ...).
class TTotalizador : public IEventoeSocial {
public:
  ~TTotalizador() override;

  TTipoEvento TipoEvento() const { return FTipoEvento; }

  std::string GetXml() const override;
  // The same text as the one already read does nothing; otherwise the event reader reads it.
  // An empty text on a fresh holder reads nothing.
  void SetXml(const std::string& Value) override;
  TTipoEvento GetTipoEvento() const override { return FTipoEvento; }
  IEventoeSocial* GetEvento() override { return this; }

  // The outcome of the last reading: true when it ran to its end; false when no text was read,
  // when the text holds no event element or when an error stopped the reading (the values read
  // before it stay; ErroLeitura tells why).
  bool LeituraCompleta() const { return FLeituraCompleta; }
  const std::string& ErroLeitura() const;

  // The event reader of the holder's kind.
  virtual TEventoTotalizador& Evento() = 0;
  virtual const TEventoTotalizador& Evento() const = 0;

protected:
  explicit TTotalizador(TTipoEvento tipo) : FTipoEvento(tipo) {}

private:
  TTipoEvento FTipoEvento;
  bool FLeituraCompleta = false;
};

// The holder for the answer's `tipo` ("S5001", "S5002", "S5003", "S5011", "S5012", "S5013",
// compared with regard to case); nullptr for any other text.
std::unique_ptr<TTotalizador> CriarTotalizador(std::string_view tipo);

// ---------------------------------------------------------------------------------------------
// INI rendering
// ---------------------------------------------------------------------------------------------

// The position of an item in an INI section name: zero-filled to the width; a position with more
// digits keeps all of them, so two items never share a section.
std::string IndiceSecaoINI(int indice, int largura);
