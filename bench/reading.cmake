# SPDX-License-Identifier: GPL-3.0-or-later
# Reading figures through the main window, espeak-ng and a PulseAudio null
# sink: word joins, highlight against sound, CPU while reading, first sound,
# the echo of typing.
add_executable(bench_reading
  ${CMAKE_CURRENT_LIST_DIR}/reading/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reading/common.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reading/audio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reading/render.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reading/cpu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reading/firstsound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reading/wordjoins.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reading/readingcpu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reading/longread.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reading/echo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reading/readingaids.cpp)
target_link_libraries(bench_reading
  PRIVATE merrivox_common merrivox_mainwindow merrivox_voices PkgConfig::ESPEAKNG benchmark::benchmark)
# nullsink.h from the tests' support, resident.h from bench/.
target_include_directories(bench_reading PRIVATE ${PROJECT_SOURCE_DIR}/tests/support
  ${CMAKE_CURRENT_LIST_DIR})
