# How the build keeps its compile time down: most of a translation unit's time is parsing the
# same standard, GoogleTest, libxml2, OpenSSL, Qt and event headers again, so
# - each library and test program compiles them once, into a precompiled header; programs built
#   with the same flags share one (REUSE_FROM);
# - the sources of a target are compiled in batches (unity build), so a batch parses its headers
#   and instantiates its templates once. Names local to a source (anonymous namespace, static) must
#   therefore be unique within the target.
# Both can be turned off, e.g. to check that every source includes what it uses:
#   cmake -DESOCIAL_PCH=OFF -DESOCIAL_UNITY_BUILD=OFF ...
# The test programs have a switch of their own, ESOCIAL_UNITY_BUILD_TESTS (by default the same as
# ESOCIAL_UNITY_BUILD): the sanitizers' build of scripts/test.sh compiles each library source on its
# own, proving that none needs a name of its batch-mates, and still compiles the test files, most of
# the build, in batches.
option(ESOCIAL_PCH "Compile the common headers once per target (precompiled headers)" ON)
option(ESOCIAL_UNITY_BUILD "Compile each target's sources in batches (unity build)" ON)
if(NOT DEFINED ESOCIAL_UNITY_BUILD_TESTS)
  set(ESOCIAL_UNITY_BUILD_TESTS ${ESOCIAL_UNITY_BUILD} CACHE BOOL
      "Compile the test programs' sources in batches (unity build)")
endif()

# Headers nearly every source includes, directly or through the project's headers.
set(ESOCIAL_PCH_STD
    <algorithm> <array> <atomic> <chrono> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
    <exception> <filesystem> <fstream> <functional> <initializer_list> <iterator> <limits> <map>
    <memory> <mutex> <optional> <set> <sstream> <stdexcept> <string> <string_view> <type_traits>
    <unordered_map> <utility> <vector>)
set(ESOCIAL_PCH_XML_SSL
    <openssl/err.h> <openssl/evp.h> <openssl/pem.h> <openssl/x509.h> <openssl/x509v3.h>
    <libxml/parser.h> <libxml/tree.h> <libxml/xmlschemas.h>)
# The event classes: every builder and reader, and most tests, include them.
set(ESOCIAL_PCH_EVENTOS
    ${CMAKE_SOURCE_DIR}/esocial/pcesCommon.h ${CMAKE_SOURCE_DIR}/esocial/pcesConversaoeSocial.h
    ${CMAKE_SOURCE_DIR}/esocial/pcesGerador.h ${CMAKE_SOURCE_DIR}/esocial/pcesLeitorIni.h
    ${CMAKE_SOURCE_DIR}/esocial/ROZodIvavuv.h ${CMAKE_SOURCE_DIR}/esocial/ROZodIvavuvEventos.h)
set(ESOCIAL_PCH_QT
    <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFrame> <QGroupBox> <QHBoxLayout>
    <QHeaderView> <QLabel> <QLineEdit> <QListWidget> <QPlainTextEdit> <QPushButton> <QString>
    <QStringList> <QTabWidget> <QTableWidget> <QVBoxLayout> <QWidget>)

# <target> compiles <headers...> once, into its own precompiled header.
function(esocial_pch target)
  if(ESOCIAL_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# <target> uses the precompiled header of <from>, built with the same compiler flags.
function(esocial_pch_reuse target from)
  if(ESOCIAL_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()

# <target> compiles its sources in batches of <size>.
function(esocial_unity target size)
  if(ESOCIAL_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
  endif()
endfunction()

# The test program (or the tests' support library) <target> compiles its sources in batches of <size>.
function(esocial_unity_tests target size)
  if(ESOCIAL_UNITY_BUILD_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
  endif()
endfunction()
