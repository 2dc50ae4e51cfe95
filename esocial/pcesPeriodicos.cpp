/*
 * Expands the periodic kind table into the constructor's initializers.
 */
#include "esocial/pcesPeriodicos.h"

TPeriodicos::TPeriodicos(TROZodIvavuv* AOwner) : TComponent(AOwner), TGrupoEventos(AOwner) ROZODIVAVUV_TIPOS_PERIODICOS(ROZODIVAVUV_GRUPO_INICIO) {}

TPeriodicos::~TPeriodicos() = default;
