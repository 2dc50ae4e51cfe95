#pragma once
// TTabelas: the event group of the table events: S-1010, S-1020, S-1030, S-1035, S-1040, S-1050,
// S-1060, S-1070, S-1080, in this order, which the event files and the lot keep. The machinery is
// TGrupoEventos (esocial/pcesGrupoEventos.h).
//
// The table below registers each kind whose event class exists: one row per kind, in the group's
// order. A kind without its class yet stays commented out; registering it, once its unit
// esocial/events/pces<collection> exists, is taking its row out of the comment.
//   X(kind, collection, item property, event class, tag, schema)
#include <string>
#include <type_traits>

#include "esocial/pcesGrupoEventos.h"
#include "platform/Components.h"

// The event units of the group, each included once it exists.
#if __has_include("esocial/events/pcesS1010.h")
#include "esocial/events/pcesS1010.h"
#endif
#if __has_include("esocial/events/pcesS1020.h")
#include "esocial/events/pcesS1020.h"
#endif
#if __has_include("esocial/events/pcesS1030.h")
#include "esocial/events/pcesS1030.h"
#endif
#if __has_include("esocial/events/pcesS1035.h")
#include "esocial/events/pcesS1035.h"
#endif
#if __has_include("esocial/events/pcesS1040.h")
#include "esocial/events/pcesS1040.h"
#endif
#if __has_include("esocial/events/pcesS1050.h")
#include "esocial/events/pcesS1050.h"
#endif
#if __has_include("esocial/events/pcesS1060.h")
#include "esocial/events/pcesS1060.h"
#endif
#if __has_include("esocial/events/pcesS1070.h")
#include "esocial/events/pcesS1070.h"
#endif
#if __has_include("esocial/events/pcesS1080.h")
#include "esocial/events/pcesS1080.h"
#endif

#define ROZODIVAVUV_TIPOS_TABELAS(X)                                                                 \
  X(teS1010, S1010, EvtTabRubrica, TEvtTabRubrica, "evtTabRubrica", schevtTabRubrica)                \
  X(teS1020, S1020, EvtTabLotacao, TevtTabLotacao, "evtTabLotacao", schevtTabLotacao)                \
  X(teS1030, S1030, EvtTabCargo, TEvtTabCargo, "evtTabCargo", schevtTabCargo)                        \
  X(teS1035, S1035, evtTabCarreira, TEvtTabCarreira, "evtTabCarreira", schevtTabCarreira)            \
  X(teS1040, S1040, EvtTabFuncao, TEvtTabFuncao, "evtTabFuncao", schevtTabFuncao)                    \
  X(teS1050, S1050, EvtTabHorContratual, TEvtTabHorTur, "evtTabHorTur", schevtTabHorTur)             \
  X(teS1060, S1060, EvtTabAmbiente, TEvtTabAmbiente, "evtTabAmbiente", schevtTabAmbiente)            \
  X(teS1070, S1070, EvtTabProcesso, TEvtTabProcesso, "evtTabProcesso", schevtTabProcesso)            \
  X(teS1080, S1080, EvtTabOperPortuario, TEvtTabOperPort, "evtTabOperPort", schevtTabOperPort)       \
  /* end of the table */

class TTabelas : public TComponent, public TGrupoEventos {
public:
  // AOwner is the component, the group's owner; the lists are created with it, in the group's order.
  explicit TTabelas(TROZodIvavuv* AOwner);
  ~TTabelas() override;
  std::string NomeClasse() const override { return "TTabelas"; }

  ROZODIVAVUV_TIPOS_TABELAS(ROZODIVAVUV_GRUPO_ACESSO)

private:
  ROZODIVAVUV_TIPOS_TABELAS(ROZODIVAVUV_GRUPO_MEMBRO)
};
