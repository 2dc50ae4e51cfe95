// The shared eSocial records are plain data; the classes that others derive from keep their
// virtual tables here.
#include "esocial/pcesCommon.h"

TeSocial::~TeSocial() = default;
IEventoeSocial::~IEventoeSocial() = default;
TInscricao::~TInscricao() = default;
TIdeEvento::~TIdeEvento() = default;
TideTrabalhador::~TideTrabalhador() = default;
TAfastamento::~TAfastamento() = default;
TRemunPerCollectionItem::~TRemunPerCollectionItem() = default;
TVerbasResc::~TVerbasResc() = default;
TProcesso::~TProcesso() = default;
