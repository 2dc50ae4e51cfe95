/*
 * Builds the table event group, expanding the row list into constructor initializers.
 */
#include "esocial/pcesTabelas.h"

TTabelas::TTabelas(TROZodIvavuv* AOwner) : TComponent(AOwner), TGrupoEventos(AOwner) ROZODIVAVUV_TIPOS_TABELAS(ROZODIVAVUV_GRUPO_INICIO) {}

TTabelas::~TTabelas() = default;
