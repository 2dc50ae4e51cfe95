# Every file of <dir> becomes a generated source of <target> that registers the file's bytes as
# a program resource named after the file without its extension (platform/Resources.h).
function(esocial_embed_resources target dir)
  file(GLOB _files CONFIGURE_DEPENDS LIST_DIRECTORIES false ${dir}/*)
  foreach(_file IN LISTS _files)
    get_filename_component(_name ${_file} NAME_WLE)
    get_filename_component(_base ${_file} NAME)
    set(_out ${CMAKE_BINARY_DIR}/generated/resources/${target}/${_base}.cpp)
    add_custom_command(
      OUTPUT ${_out}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${_file} -DOUTPUT=${_out} -DNAME=${_name}
              -P ${CMAKE_SOURCE_DIR}/cmake/EmbedResource.cmake
      DEPENDS ${_file} ${CMAKE_SOURCE_DIR}/cmake/EmbedResource.cmake
      COMMENT "Embedding resource ${_name}"
      VERBATIM)
    target_sources(${target} PRIVATE ${_out})
  endforeach()
endfunction()

# One library target per folder of the layout. Sources are picked up from the folder
# (and its sub-folders), so adding a unit needs no change here. Files in <folder>/resources/
# are embedded as program resources.
function(esocial_library name folder)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  set(_cpp ${_srcs})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  file(GLOB _res CONFIGURE_DEPENDS LIST_DIRECTORIES false ${CMAKE_SOURCE_DIR}/${folder}/resources/*)
  if(_cpp OR _res)
    add_library(${name} STATIC ${_srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${ARGN})
    esocial_embed_resources(${name} ${CMAKE_SOURCE_DIR}/${folder}/resources)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# One test program per folder of tests/, linked with the library of that folder.
function(esocial_test_folder folder)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  file(GLOB _support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
  set(_exe test_${folder})
  string(REPLACE "/" "_" _exe ${_exe})
  add_executable(${_exe} ${_srcs} ${_support})
  # The shared test helpers (tests/support) make certificates with OpenSSL and run a local HTTPS
  # server over it.
  target_link_libraries(${_exe} PRIVATE ${ARGN} OpenSSL::SSL OpenSSL::Crypto GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${_exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  # Resources of the tests: files in tests/<folder>/resources/.
  esocial_embed_resources(${_exe} ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/resources)
  target_compile_definitions(${_exe} PRIVATE
    ESOCIAL_SHARED_SCHEMAS="${ESOCIAL_SHARED_SCHEMAS}"
    ESOCIAL_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
    ESOCIAL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ESOCIAL_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Parameterised cases are named by their suite's name generator, never by the printed bytes of
  # their parameter.
  gtest_discover_tests(${_exe} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()
