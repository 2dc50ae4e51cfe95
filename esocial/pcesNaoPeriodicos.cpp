/*
 * Builds the group by expanding the kind table inside the constructor's initializers.
 */
#include "esocial/pcesNaoPeriodicos.h"

TNaoPeriodicos::TNaoPeriodicos(TROZodIvavuv* AOwner) : TComponent(AOwner), TGrupoEventos(AOwner) ROZODIVAVUV_TIPOS_NAOPERIODICOS(ROZODIVAVUV_GRUPO_INICIO) {}

TNaoPeriodicos::~TNaoPeriodicos() = default;
