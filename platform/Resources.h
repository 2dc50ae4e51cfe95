#pragma once
// Data resources carried inside the program (the service tables of the document components and
// the like): a registry from name to bytes, names compared without regard to ASCII letter case.
//
// Embedding: every file placed in a folder named `resources/` of a library folder (for example
// `esocial/resources/VIVUZEVODUDEZOZIRIR.ini`) or of a test folder (`tests/framework/resources/`)
// becomes, at build time, a generated source of that library or test program that registers the
// file's bytes under the file's name without its extension. The build step is
// cmake/EmbedResource.cmake; no CMake change is needed to add a resource.
//
// A library is linked as a static archive, from which the linker takes only the objects that are
// referenced. Code that needs a resource of its own library therefore references it once, which
// also registers it:
//     PLATFORM_DECLARE_RESOURCE(VIVUZEVODUDEZOZIRIR)        // at namespace scope
//     platform::resources::Link_VIVUZEVODUDEZOZIRIR();      // e.g. in the component's constructor
// (the identifier is the resource name with every character outside A-Z, a-z, 0-9 turned into "_").
#include <string>
#include <string_view>

#include "platform/SysUtils.h"

// A resource that is not registered: "Resource <name> not found".
class EResNotFound : public Exception {
public:
  using Exception::Exception;
};

namespace platform {

// Registers the bytes under the name; they must stay valid for the whole run (the generated
// sources pass static arrays). A later registration of the same name replaces the former.
void RegisterResource(std::string_view name, std::string_view bytes);
bool ResourceExists(std::string_view name);
// The whole content of the resource; EResNotFound when none has that name.
std::string LoadResource(std::string_view name);

}  // namespace platform

#define PLATFORM_DECLARE_RESOURCE(ID) \
  namespace platform::resources {     \
  void Link_##ID();                   \
  }
