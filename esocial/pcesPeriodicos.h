#pragma once
// TPeriodicos: the event group of the periodic events: S-1200, S-1202, S-1207, S-1210, S-1250, S-1260,
// S-1270, S-1280, S-1295, S-1298, S-1299, S-1300, in this order, which the event files and the lot
// keep. The machinery is TGrupoEventos (esocial/pcesGrupoEventos.h).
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
#if __has_include("esocial/events/pcesS1200.h")
#include "esocial/events/pcesS1200.h"
#endif
#if __has_include("esocial/events/pcesS1202.h")
#include "esocial/events/pcesS1202.h"
#endif
#if __has_include("esocial/events/pcesS1207.h")
#include "esocial/events/pcesS1207.h"
#endif
#if __has_include("esocial/events/pcesS1210.h")
#include "esocial/events/pcesS1210.h"
#endif
#if __has_include("esocial/events/pcesS1250.h")
#include "esocial/events/pcesS1250.h"
#endif
#if __has_include("esocial/events/pcesS1260.h")
#include "esocial/events/pcesS1260.h"
#endif
#if __has_include("esocial/events/pcesS1270.h")
#include "esocial/events/pcesS1270.h"
#endif
#if __has_include("esocial/events/pcesS1280.h")
#include "esocial/events/pcesS1280.h"
#endif
#if __has_include("esocial/events/pcesS1295.h")
#include "esocial/events/pcesS1295.h"
#endif
#if __has_include("esocial/events/pcesS1298.h")
#include "esocial/events/pcesS1298.h"
#endif
#if __has_include("esocial/events/pcesS1299.h")
#include "esocial/events/pcesS1299.h"
#endif
#if __has_include("esocial/events/pcesS1300.h")
#include "esocial/events/pcesS1300.h"
#endif

#define ROZODIVAVUV_TIPOS_PERIODICOS(X)                                                                 \
  X(teS1200, S1200, evtRemun, TEvtRemun, "evtRemun", schevtRemun)                                       \
  X(teS1202, S1202, evtRmnRPPS, TEvtRemunRPPS, "evtRmnRPPS", schevtRmnRPPS)                             \
  X(teS1207, S1207, evtBenPrRP, TEvtBenPrRP, "evtBenPrRP", schevtBenPrRP)                               \
  X(teS1210, S1210, evtPgtos, TEvtPgtos, "evtPgtos", schevtPgtos)                                       \
  X(teS1250, S1250, EvtAqProd, TEvtAqProd, "evtAqProd", schevtAqProd)                                   \
  X(teS1260, S1260, EvtComProd, TEvtComProd, "evtComProd", schevtComProd)                               \
  X(teS1270, S1270, EvtContratAvNP, TEvtContratAvNP, "evtContratAvNP", schevtContratAvNP)               \
  X(teS1280, S1280, EvtInfoComplPer, TEvtInfoComplPer, "evtInfoComplPer", schevtInfoComplPer)           \
  X(teS1295, S1295, evtTotConting, TEvtTotConting, "evtTotConting", schevtTotConting)                   \
  X(teS1298, S1298, EvtReabreEvPer, TEvtReabreEvPer, "evtReabreEvPer", schevtReabreEvper)               \
  X(teS1299, S1299, EvtFechaEvPer, TEvtFechaEvPer, "evtFechaEvPer", schevtFechaEvPer)                   \
  X(teS1300, S1300, EvtContrSindPatr, TEvtContrSindPatr, "evtContrSindPatr", schevtContrSindPatr)       \
  /* end of the table */

class TPeriodicos : public TComponent, public TGrupoEventos {
public:
  // AOwner is the component, the group's owner; the lists are created with it, in the group's order.
  explicit TPeriodicos(TROZodIvavuv* AOwner);
  ~TPeriodicos() override;
  std::string NomeClasse() const override { return "TPeriodicos"; }

  ROZODIVAVUV_TIPOS_PERIODICOS(ROZODIVAVUV_GRUPO_ACESSO)

private:
  ROZODIVAVUV_TIPOS_PERIODICOS(ROZODIVAVUV_GRUPO_MEMBRO)
};
