#pragma once
// TIniciais: the event group of the employer's initial events: S-1000, S-1005, in this order, which
// the event files and the lot keep. The machinery is TGrupoEventos (esocial/pcesGrupoEventos.h).
//
// The table below registers each kind whose event class exists: one row per kind, in the group's
// order. A kind without its class yet stays commented out; registering it, once its unit
// esocial/events/pces<collection> exists, is taking its row out of the comment.
//   X(kind, collection, item property, event class, tag, schema)
#include <string>
#include <type_traits>

#include "esocial/pcesGrupoEventos.h"

// The event units of the group, each included once it exists.
#if __has_include("esocial/events/pcesS1000.h")
#include "esocial/events/pcesS1000.h"
#endif
#if __has_include("esocial/events/pcesS1005.h")
#include "esocial/events/pcesS1005.h"
#endif

#define ROZODIVAVUV_TIPOS_INICIAIS(X)                                                                 \
  X(teS1000, S1000, evtInfoEmpregador, TevtInfoEmpregador, "evtInfoEmpregador", schevtInfoEmpregador) \
  X(teS1005, S1005, evtTabEstab, TEvtTabEstab, "evtTabEstab", schevtTabEstab)                         \
  /* end of the table */

class TIniciais : public TGrupoEventos {
public:
  // AOwner is the component, kept by the group; the lists are created with it, in the group's order.
  explicit TIniciais(TROZodIvavuv* AOwner);
  ~TIniciais() override;

  ROZODIVAVUV_TIPOS_INICIAIS(ROZODIVAVUV_GRUPO_ACESSO)

private:
  ROZODIVAVUV_TIPOS_INICIAIS(ROZODIVAVUV_GRUPO_MEMBRO)
};
