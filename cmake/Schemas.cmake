# The program's schema folder, ${CMAKE_BINARY_DIR}/Schemas: the official schemas beside the project
# (ESOCIAL_SHARED_SCHEMAS) laid out under the program's file names by scripts/build-schemas.sh.
# Rebuilt when an official file or the script changes; never written into the source tree or into
# the official folder. Tests find it as ESOCIAL_BINARY_DIR "/Schemas/".
set(ESOCIAL_SCHEMAS_DIR ${CMAKE_BINARY_DIR}/Schemas)
file(GLOB_RECURSE _esocial_schema_sources CONFIGURE_DEPENDS ${ESOCIAL_SHARED_SCHEMAS}/*.xsd)
set(_esocial_schemas_stamp ${CMAKE_BINARY_DIR}/Schemas.stamp)
add_custom_command(
  OUTPUT ${_esocial_schemas_stamp}
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/build-schemas.sh ${ESOCIAL_SHARED_SCHEMAS} ${ESOCIAL_SCHEMAS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${_esocial_schemas_stamp}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/build-schemas.sh ${_esocial_schema_sources}
  COMMENT "Building the schema folder ${ESOCIAL_SCHEMAS_DIR}"
  VERBATIM)
add_custom_target(esocial_schemas ALL DEPENDS ${_esocial_schemas_stamp})
