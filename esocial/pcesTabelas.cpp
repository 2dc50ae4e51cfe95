#include "esocial/pcesTabelas.h"

TTabelas::TTabelas(TROZodIvavuv* AOwner) : TComponent(AOwner), TGrupoEventos(AOwner) {}

TTabelas::~TTabelas() = default;
