#pragma once
// TNaoPeriodicos: the event group of the non-periodic events: S-2190, S-2200, S-2205, S-2206, S-2210,
// S-2220, S-2221, S-2230, S-2240, S-2245, S-2250, S-2260, S-2298, S-2299, S-2300, S-2306, S-2399,
// S-2400, S-3000, in this order, which the event files and the lot keep. The machinery is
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
#if __has_include("esocial/events/pcesS2190.h")
#include "esocial/events/pcesS2190.h"
#endif
#if __has_include("esocial/events/pcesS2200.h")
#include "esocial/events/pcesS2200.h"
#endif
#if __has_include("esocial/events/pcesS2205.h")
#include "esocial/events/pcesS2205.h"
#endif
#if __has_include("esocial/events/pcesS2206.h")
#include "esocial/events/pcesS2206.h"
#endif
#if __has_include("esocial/events/pcesS2210.h")
#include "esocial/events/pcesS2210.h"
#endif
#if __has_include("esocial/events/pcesS2220.h")
#include "esocial/events/pcesS2220.h"
#endif
#if __has_include("esocial/events/pcesS2221.h")
#include "esocial/events/pcesS2221.h"
#endif
#if __has_include("esocial/events/pcesS2230.h")
#include "esocial/events/pcesS2230.h"
#endif
#if __has_include("esocial/events/pcesS2240.h")
#include "esocial/events/pcesS2240.h"
#endif
#if __has_include("esocial/events/pcesS2245.h")
#include "esocial/events/pcesS2245.h"
#endif
#if __has_include("esocial/events/pcesS2250.h")
#include "esocial/events/pcesS2250.h"
#endif
#if __has_include("esocial/events/pcesS2260.h")
#include "esocial/events/pcesS2260.h"
#endif
#if __has_include("esocial/events/pcesS2298.h")
#include "esocial/events/pcesS2298.h"
#endif
#if __has_include("esocial/events/pcesS2299.h")
#include "esocial/events/pcesS2299.h"
#endif
#if __has_include("esocial/events/pcesS2300.h")
#include "esocial/events/pcesS2300.h"
#endif
#if __has_include("esocial/events/pcesS2306.h")
#include "esocial/events/pcesS2306.h"
#endif
#if __has_include("esocial/events/pcesS2399.h")
#include "esocial/events/pcesS2399.h"
#endif
#if __has_include("esocial/events/pcesS2400.h")
#include "esocial/events/pcesS2400.h"
#endif
#if __has_include("esocial/events/pcesS3000.h")
#include "esocial/events/pcesS3000.h"
#endif

#define ROZODIVAVUV_TIPOS_NAOPERIODICOS(X)                                                              \
  X(teS2190, S2190, EvtAdmPrelim, TEvtAdmPrelim, "evtAdmPrelim", schevtAdmPrelim)                       \
  X(teS2200, S2200, EvtAdmissao, TEvtAdmissao, "evtAdmissao", schevtAdmissao)                           \
  X(teS2205, S2205, EvtAltCadastral, TEvtAltCadastral, "evtAltCadastral", schevtAltCadastral)           \
  X(teS2206, S2206, EvtAltContratual, TEvtAltContratual, "evtAltContratual", schevtAltContratual)       \
  /* X(teS2210, S2210, EvtCAT, TEvtCAT, "evtCAT", schevtCAT) */                                         \
  /* X(teS2220, S2220, evtMonit, TevtMonit, "evtMonit", schevtMonit) */                                 \
  /* X(teS2221, S2221, EvtToxic, TEvtToxic, "evtToxic", schEvtToxic) */                                 \
  X(teS2230, S2230, EvtAfastTemp, TEvtAfastTemp, "evtAfastTemp", schevtAfastTemp)                       \
  /* X(teS2240, S2240, EvtExpRisco, TEvtExpRisco, "evtExpRisco", schevtExpRisco) */                     \
  /* X(teS2245, S2245, EvtTreiCap, TEvtTreiCap, "evtTreiCap", schEvtTreiCap) */                         \
  X(teS2250, S2250, EvtAvPrevio, TEvtAvPrevio, "evtAvPrevio", schevtAvPrevio)                           \
  X(teS2260, S2260, EvtConvInterm, TEvtConvInterm, "evtConvInterm", schevtConvInterm)                   \
  X(teS2298, S2298, EvtReintegr, TEvtReintegr, "evtReintegr", schevtReintegr)                           \
  X(teS2299, S2299, EvtDeslig, TEvtDeslig, "evtDeslig", schevtDeslig)                                   \
  X(teS2300, S2300, EvtTSVInicio, TEvtTSVInicio, "evtTSVInicio", schevtTSVInicio)                       \
  X(teS2306, S2306, EvtTSVAltContr, TEvtTSVAltContr, "evtTSVAltContr", schevtTSVAltContr)               \
  X(teS2399, S2399, EvtTSVTermino, TEvtTSVTermino, "evtTSVTermino", schevtTSVTermino)                   \
  /* X(teS2400, S2400, evtCdBenPrRP, TEvtCdBenPrRP, "evtCdBenPrRP", schevtCdBenPrRP) */                 \
  /* X(teS3000, S3000, EvtExclusao, TEvtExclusao, "evtExclusao", schevtExclusao) */                     \
  /* end of the table */

class TNaoPeriodicos : public TComponent, public TGrupoEventos {
public:
  // AOwner is the component, the group's owner; the lists are created with it, in the group's order.
  explicit TNaoPeriodicos(TROZodIvavuv* AOwner);
  ~TNaoPeriodicos() override;
  std::string NomeClasse() const override { return "TNaoPeriodicos"; }

  ROZODIVAVUV_TIPOS_NAOPERIODICOS(ROZODIVAVUV_GRUPO_ACESSO)

private:
  ROZODIVAVUV_TIPOS_NAOPERIODICOS(ROZODIVAVUV_GRUPO_MEMBRO)
};
