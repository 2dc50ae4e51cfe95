#pragma once
// The shape every event list shares.
//
// An event unit (esocial/events/pcesS1000.h ...) declares its item on TeSocialEventoItem and its
// list on TeSocialCollection (esocial/pcesCommon.h):
//
//   class TS1000CollectionItem : public TeSocialEventoItem<TevtInfoEmpregador, teS1000> {
//   public:
//     using TeSocialEventoItem::TeSocialEventoItem;
//     TevtInfoEmpregador* evtInfoEmpregador() const { return Evento(); }
//   };
//   class TS1000Collection : public TeSocialCollection<TS1000CollectionItem> {
//   public:
//     using TeSocialCollection::TeSocialCollection;
//   };
//
// The event class derives from TeSocialEvento and offers GerarXML() (the writer, on the frame
// GerarXMLEvento) and bool LerArqIni(const std::string&) (the INI reader, on the frame
// LerArqIniEvento of esocial/pcesLeitorIni.h); a kind that reads its own XML back into its fields
// also offers LerXML(), which the groups call after loading an XML text.
//
// The event groups (esocial/pcesGrupoEventos.h) own one such list per kind.
#include <memory>

#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

// An item of an event list: its kind, fixed, and the event object, created with the list's
// component and freed with the item.
template <class TEvento, TTipoEvento Tipo>
class TeSocialEventoItem {
public:
  // A null component raises the event base's "Parâmetro AROzodIvavuv precisa ser do tipo
  // TROZodIvavuv." and no item is made.
  explicit TeSocialEventoItem(TROZodIvavuv* AOwner) : FEvento(std::make_unique<TEvento>(AOwner)) {}
  virtual ~TeSocialEventoItem() = default;
  TeSocialEventoItem(const TeSocialEventoItem&) = delete;
  TeSocialEventoItem& operator=(const TeSocialEventoItem&) = delete;

  static constexpr TTipoEvento Kind = Tipo;
  TTipoEvento TipoEvento() const { return Tipo; }

protected:
  TEvento* Evento() const { return FEvento.get(); }

private:
  std::unique_ptr<TEvento> FEvento;
};
