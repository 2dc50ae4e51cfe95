#include "esocial/pcesNaoPeriodicos.h"

TNaoPeriodicos::TNaoPeriodicos(TROZodIvavuv* AOwner) : TComponent(AOwner), TGrupoEventos(AOwner) {}

TNaoPeriodicos::~TNaoPeriodicos() = default;
