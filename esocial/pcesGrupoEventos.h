#pragma once
// The machinery the four event groups share (TIniciais, TTabelas, TNaoPeriodicos, TPeriodicos).
//
// A group owns one list per event kind, in a fixed order that is also the order of the event files
// and of the lot. Over its lists, kind by kind and item by item, it writes each event's XML, signs
// it, validates it, saves it to a file (registered in the event set's Gerados), and it loads one
// event from an XML or INI text into the list of the kind that the text shows.
//
// Registering an event kind with its group is one row of the group's table (ROZODIVAVUV_TIPOS_...
// in pcesIniciais.h, pcesTabelas.h, pcesNaoPeriodicos.h, pcesPeriodicos.h), in the group's order:
//
//   X(kind, collection, item property, event class, tag, schema)
//   X(teS1000, S1000, evtInfoEmpregador, TevtInfoEmpregador, "evtInfoEmpregador", schevtInfoEmpregador)
//
// The row gives the group the accessor S1000() (a TS1000Collection*, from the unit pcesS1000 that
// the group header includes once it exists) and puts the list into every walk of the group. The
// event class must be what the item property returns (checked when compiling). Everything the
// group does with an event goes through the event base (GerarXML, Assinar, the XML setter, Validar,
// SaveToFile), the event's LerArqIni, and LerXML where the event class has one.
//
// Failures: a group raises nothing of its own. The first error of an event ends the walk and passes
// to the caller unchanged; what was done before stays done. An event that cannot be loaded (its XML
// setter or its INI reader raises) does not stay in its list.
#include <string>
#include <type_traits>
#include <vector>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

class TROZodIvavuv;

// What a group needs of one kind's list, whatever the kind.
class IColecaoEventos {
public:
  virtual ~IColecaoEventos() = default;

  virtual TTipoEvento TipoEvento() const = 0;
  virtual const std::string& Tag() const = 0;  // the element that is signed
  virtual TeSocialSchema Schema() const = 0;   // the schema the events are validated against
  virtual int Count() const = 0;
  virtual void Clear() = 0;
  virtual TeSocialEvento* Evento(int Index) const = 0;  // EArgumentOutOfRange outside 0..Count-1

  // Appends an item whose event takes the XML text through its setter (signed and validated when
  // the text is not signed yet; a kind that reads its fields back from XML does so then). When
  // that raises, the new item leaves the list again before the error goes on.
  virtual TeSocialEvento* CarregarXML(const std::string& AXMLString) = 0;
  // The same with the event's INI reader (INI text, or the name of an INI file).
  virtual TeSocialEvento* CarregarIni(const std::string& AIniString) = 0;
};

class TGrupoEventos {
public:
  virtual ~TGrupoEventos();
  TGrupoEventos(const TGrupoEventos&) = delete;
  TGrupoEventos& operator=(const TGrupoEventos&) = delete;

  // The number of events in the group's lists.
  int Count() const;
  // Empties every list, freeing the events.
  void Clear();

  // Each event's GerarXML; its alerts of data the layout cannot carry (AlertasLeiaute) go to the
  // component's log (OnGerarLog), one line each.
  void Gerar();
  // Each event's XML signed (the kind's tag) and set back through the XML setter.
  void Assinar();
  // Each event validated against its kind's schema.
  void Validar();
  // Each event's XML into the eSocial folder of the employer and today (Arquivos.GetPatheSocial):
  // the digits of its Id + "-" + event code + "-" + its index in its own list + ".xml", one
  // Gerados item per file.
  void SaveToFiles();

  // One event from an XML text, into the list of the kind the text shows ("<" + tag + " Id=\"");
  // nothing when no kind of this group shows. True when the group holds any event afterwards.
  bool LoadFromString(const std::string& AXMLString);
  // The same for an INI text ("[" + tag + "]"), read by the event's LerArqIni.
  bool LoadFromIni(const std::string& AIniString);

  // The lists in the group's order, and the list of one kind (nullptr when the group has none).
  const std::vector<IColecaoEventos*>& Colecoes() const { return FColecoes; }
  IColecaoEventos* Colecao(TTipoEvento Tipo) const;

  TROZodIvavuv* ROZodIvavuv() const { return FROZodIvavuv; }

protected:
  explicit TGrupoEventos(TROZodIvavuv* AROZodIvavuv) : FROZodIvavuv(AROZodIvavuv) {}

  TROZodIvavuv* FROZodIvavuv;  // the component; not owned

private:
  template <class, auto>
  friend class TColecaoDoGrupo;
  void Registrar(IColecaoEventos& Colecao) { FColecoes.push_back(&Colecao); }

  std::vector<IColecaoEventos*> FColecoes;  // not owned: members of the concrete group
};

// The event class behind an item's event property (TevtInfoEmpregador* (TS1000CollectionItem::*)() const).
template <class>
struct TPropriedadeEvento;
template <class TItem, class TEvento>
struct TPropriedadeEvento<TEvento* (TItem::*)() const> {
  using Item = TItem;
  using Evento = TEvento;
};

// One kind's list as its group owns it: the typed list that builders fill, and the group's view.
// A member of its group, declared in the group's order; it registers itself with the group.
template <class TColecao, auto Propriedade>
class TColecaoDoGrupo final : public IColecaoEventos {
public:
  using Item = typename TPropriedadeEvento<decltype(Propriedade)>::Item;
  using ClasseEvento = typename TPropriedadeEvento<decltype(Propriedade)>::Evento;
  static_assert(std::is_base_of_v<TeSocialEvento, ClasseEvento>, "the item property must give the event object");

  TColecaoDoGrupo(TGrupoEventos& Grupo, TROZodIvavuv* AOwner, TTipoEvento Tipo, const char* Tag,
                  TeSocialSchema Schema)
      : FColecao(std::make_unique<TColecao>(AOwner)), FTipo(Tipo), FTag(Tag), FSchema(Schema) {
    Grupo.Registrar(*this);
  }

  TColecao* Colecao() const { return FColecao.get(); }

  TTipoEvento TipoEvento() const override { return FTipo; }
  const std::string& Tag() const override { return FTag; }
  TeSocialSchema Schema() const override { return FSchema; }
  int Count() const override { return FColecao->Count(); }
  void Clear() override { FColecao->Clear(); }
  TeSocialEvento* Evento(int Index) const override { return (FColecao->GetItem(Index)->*Propriedade)(); }

  TeSocialEvento* CarregarXML(const std::string& AXMLString) override {
    Item* item = FColecao->New();
    try {
      auto* ev = (item->*Propriedade)();
      ev->SetXML(AXMLString);
      if constexpr (requires { ev->LerXML(); }) ev->LerXML();
      return ev;
    } catch (...) {
      FColecao->Remove(item);
      throw;
    }
  }

  TeSocialEvento* CarregarIni(const std::string& AIniString) override {
    Item* item = FColecao->New();
    try {
      auto* ev = (item->*Propriedade)();
      ev->LerArqIni(AIniString);
      return ev;
    } catch (...) {
      FColecao->Remove(item);
      throw;
    }
  }

private:
  std::unique_ptr<TColecao> FColecao;
  TTipoEvento FTipo;
  std::string FTag;
  TeSocialSchema FSchema;
};

// What one row of a group's table declares in the group: the public accessor S1000() ...
#define ROZODIVAVUV_GRUPO_ACESSO(tipo, colecao, propriedade, classe, tag, schema) \
  T##colecao##Collection* colecao() const { return F##colecao.Colecao(); }
// ... and the private list, which registers itself in the group's order when the group's constructor
// (in the group's own source file) initialises it with ROZODIVAVUV_GRUPO_INICIO. Keeping that
// initialisation out of the header keeps the 41 lists' code out of every file that includes a group.
#define ROZODIVAVUV_GRUPO_MEMBRO(tipo, colecao, propriedade, classe, tag, schema)                          \
  static_assert(std::is_same_v<TPropriedadeEvento<decltype(&T##colecao##CollectionItem::propriedade)>::Evento, \
                               classe>,                                                                 \
                "the event class of the row must be what the item property gives");                     \
  static_assert(T##colecao##CollectionItem::Kind == tipo, "the item must be of the row's kind");          \
  TColecaoDoGrupo<T##colecao##Collection, &T##colecao##CollectionItem::propriedade> F##colecao;
// The mem-initializer of one row's list, for the group's constructor.
#define ROZODIVAVUV_GRUPO_INICIO(tipo, colecao, propriedade, classe, tag, schema) \
  , F##colecao(*this, FROZodIvavuv, tipo, tag, schema)
