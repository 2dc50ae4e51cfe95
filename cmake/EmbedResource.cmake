# Build step that turns one data file into a C++ source registering its bytes as a resource of
# the program (platform/Resources.h). Run in script mode:
#   cmake -DINPUT=<file> -DOUTPUT=<source.cpp> -DNAME=<resource name> -P EmbedResource.cmake
# The source is rewritten only when its text changes, so unchanged resources do not rebuild.
if(NOT DEFINED INPUT OR NOT DEFINED OUTPUT OR NOT DEFINED NAME)
  message(FATAL_ERROR "EmbedResource.cmake needs INPUT, OUTPUT and NAME")
endif()

file(READ "${INPUT}" _hex HEX)
string(LENGTH "${_hex}" _hexlen)
math(EXPR _size "${_hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n    " _bytes "${_bytes}")
string(MAKE_C_IDENTIFIER "${NAME}" _id)
get_filename_component(_from "${INPUT}" NAME)

set(_src "// Generated at build time from ${_from} by cmake/EmbedResource.cmake: do not edit.
#include <string_view>

#include \"platform/Resources.h\"

namespace {
// One extra zero byte, so an empty file still makes a valid array.
const unsigned char kBytes[] = {
    ${_bytes}0x00};
}  // namespace

namespace platform::resources {
void Link_${_id}() {
  static const bool registered =
      (::platform::RegisterResource(\"${NAME}\", std::string_view(reinterpret_cast<const char*>(kBytes), ${_size})),
       true);
  (void)registered;
}
}  // namespace platform::resources

namespace {
// Programs that hold this object directly have the resource without any call.
[[maybe_unused]] const bool kAutoRegistered = (::platform::resources::Link_${_id}(), true);
}  // namespace
")

file(WRITE "${OUTPUT}.tmp" "${_src}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
