#include "esocial/pcesPeriodicos.h"

TPeriodicos::TPeriodicos(TROZodIvavuv* AOwner) : TComponent(AOwner), TGrupoEventos(AOwner) {}

TPeriodicos::~TPeriodicos() = default;
