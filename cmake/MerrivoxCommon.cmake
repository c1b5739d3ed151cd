# SPDX-License-Identifier: GPL-3.0-or-later
# One target carries the language standard, warnings and Qt strictness defines;
# every target of the project links it.
add_library(merrivox_common INTERFACE)
target_compile_features(merrivox_common INTERFACE cxx_std_20)
target_compile_options(merrivox_common INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(merrivox_common INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_URL_CAST_FROM_STRING
  QT_USE_QSTRINGBUILDER
  QT_NO_FOREACH
  $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
target_include_directories(merrivox_common INTERFACE ${PROJECT_SOURCE_DIR}/src
  ${PROJECT_BINARY_DIR}/generated)

# The version, written once in project(): version.h for the code; the
# manual's pages and the AppStream file are configured from it too.
set(MERRIVOX_MANUAL_NAME
  "Merrivox Manual Windows ${PROJECT_VERSION_MAJOR}_${PROJECT_VERSION_MINOR}.pdf")
configure_file(${PROJECT_SOURCE_DIR}/cmake/version.h.in
  ${PROJECT_BINARY_DIR}/generated/version.h @ONLY)

# Hardened as Debian builds its packages: fortified C library calls where the
# code is optimised, and every relocation resolved and made read-only at start.
target_compile_definitions(merrivox_common INTERFACE
  $<$<AND:$<NOT:$<CONFIG:Debug>>,$<NOT:$<BOOL:${MERRIVOX_SANITIZERS}>>>:_FORTIFY_SOURCE=2>)
target_link_options(merrivox_common INTERFACE -Wl,-z,relro,-z,now)

if(MERRIVOX_WERROR)
  target_compile_options(merrivox_common INTERFACE -Werror)
endif()

if(MERRIVOX_SANITIZERS)
  target_compile_options(merrivox_common INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(merrivox_common INTERFACE -fsanitize=address,undefined)
endif()

# ccache, when it is installed, for every compile. Precompiled headers need
# these sloppiness settings to be cached at all.
find_program(MERRIVOX_CCACHE ccache)
if(MERRIVOX_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
    "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
    ${MERRIVOX_CCACHE})
endif()
if(MERRIVOX_CCACHE AND NOT CMAKE_C_COMPILER_LAUNCHER)
  set(CMAKE_C_COMPILER_LAUNCHER ${MERRIVOX_CCACHE})
endif()

# Precompiled Qt headers, built once for each kind of target and reused by
# every target of that kind: CORE (no GUI), WIDGETS, or TEST (widgets and Qt
# Test; made in the tests' folder, since Qt Test defines that folder's path).
set(merrivox_pch_core_headers
  <QByteArray> <QList> <QObject> <QString> <QStringList>
  <algorithm> <functional> <memory> <optional> <vector>)
set(merrivox_pch_widgets_headers ${merrivox_pch_core_headers}
  <QApplication> <QCheckBox> <QDialog> <QLabel> <QListWidget> <QPlainTextEdit>
  <QPushButton> <QSlider> <QTimer> <QWidget>)
set(merrivox_pch_test_headers ${merrivox_pch_widgets_headers} <QSignalSpy> <QTest>)

function(merrivox_add_pch kind)
  add_library(merrivox_pch_${kind} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
  target_precompile_headers(merrivox_pch_${kind} PRIVATE ${merrivox_pch_${kind}_headers})
  target_link_libraries(merrivox_pch_${kind} PRIVATE merrivox_common ${ARGN})
endfunction()
merrivox_add_pch(core Qt6::Core)
merrivox_add_pch(widgets Qt6::Widgets)

function(merrivox_precompile_qt target kind)
  string(TOLOWER ${kind} kind)
  target_precompile_headers(${target} REUSE_FROM merrivox_pch_${kind})
endfunction()
