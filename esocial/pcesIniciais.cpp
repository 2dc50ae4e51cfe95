#include "esocial/pcesIniciais.h"

TIniciais::TIniciais(TROZodIvavuv* AOwner) : TGrupoEventos(AOwner) {}

TIniciais::~TIniciais() = default;
