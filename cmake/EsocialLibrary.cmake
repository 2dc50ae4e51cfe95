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
    # A resource source only holds bytes: it needs no common headers, and its local names repeat in
    # every resource, so it is compiled on its own.
    set_source_files_properties(${_out} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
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

# The tests' own code is compiled without optimisation in the optimised builds: what they test (the
# libraries and the program) keeps the build's full optimisation, and GCC compiles the test files,
# most of the build's files, about twice as fast at -O0 as at -O1 (and four times as fast as at
# -O3). The few test files whose own code runs long (the properties' harnesses, which compare whole
# event trees thousands of times) are named with esocial_test_optimised and keep -O1.
function(esocial_test_optimisation target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-O0>)
endfunction()

# Test sources compiled at -O1 in the optimised builds; they are compiled without the test program's
# precompiled header, which is made with the program's -O0 (GCC refuses a header made with other
# optimisation flags).
function(esocial_test_optimised)
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -O1 SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# One test program per folder of tests/, linked with the library of that folder.
function(esocial_test_folder folder)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  # The shared test helpers (tests/support) make certificates with OpenSSL and run a local HTTPS
  # server over it; they are compiled once, into a library every test program links.
  if(NOT TARGET test_support)
    file(GLOB _support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
    add_library(test_support STATIC ${_support})
    target_include_directories(test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    # libxml2 too: the tests' precompiled header, which this library builds, has its headers.
    target_link_libraries(test_support PUBLIC platform OpenSSL::SSL OpenSSL::Crypto LibXml2::LibXml2 GTest::gtest
                          GTest::gmock)
    esocial_test_optimisation(test_support)
  endif()
  set(_exe test_${folder})
  string(REPLACE "/" "_" _exe ${_exe})
  add_executable(${_exe} ${_srcs})
  target_link_libraries(${_exe} PRIVATE ${ARGN} test_support GTest::gtest_main)
  esocial_test_optimisation(${_exe})
  target_include_directories(${_exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  # Resources of the tests: files in tests/<folder>/resources/.
  esocial_embed_resources(${_exe} ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/resources)
  target_compile_definitions(${_exe} PRIVATE
    ESOCIAL_SHARED_SCHEMAS="${ESOCIAL_SHARED_SCHEMAS}"
    ESOCIAL_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
    ESOCIAL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ESOCIAL_BINARY_DIR="${CMAKE_BINARY_DIR}")
  esocial_test_shards(${_exe} ${folder})
endfunction()

# ctest runs a test program in shards (GoogleTest's GTEST_TOTAL_SHARDS / GTEST_SHARD_INDEX), one
# ctest entry <program>.<index>of<count> each: every test runs once, in a process shared with the
# other tests of its shard, so a suite of thousands of tests starts a few dozen processes instead
# of one per test, and the shards still spread over every core. A failing shard prints its whole
# output, with the name of each failed test. The count per folder is ESOCIAL_TEST_SHARDS_<folder>
# (a cache variable), 4 when unset; ESOCIAL_TEST_SHARD_TIMEOUT is a shard's time limit in seconds.
set(ESOCIAL_TEST_SHARD_TIMEOUT 1800 CACHE STRING "Time limit of one test shard, in seconds")
function(esocial_test_shards exe folder)
  set(_n 4)
  if(DEFINED ESOCIAL_TEST_SHARDS_${folder})
    set(_n ${ESOCIAL_TEST_SHARDS_${folder}})
  endif()
  math(EXPR _ultimo "${_n} - 1")
  foreach(_i RANGE 0 ${_ultimo})
    set(_nome ${exe}.${_i}of${_n})
    add_test(NAME ${_nome} COMMAND ${exe} --gtest_color=no)
    set_tests_properties(${_nome} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${_n};GTEST_SHARD_INDEX=${_i}"
      TIMEOUT ${ESOCIAL_TEST_SHARD_TIMEOUT}
      LABELS ${folder})
  endforeach()
endfunction()
