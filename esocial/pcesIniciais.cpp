/*
 * Builds the group's lists from its table, after the base they register with.
 */
#include "esocial/pcesIniciais.h"

TIniciais::TIniciais(TROZodIvavuv* AOwner) : TGrupoEventos(AOwner) ROZODIVAVUV_TIPOS_INICIAIS(ROZODIVAVUV_GRUPO_INICIO) {}

TIniciais::~TIniciais() = default;
