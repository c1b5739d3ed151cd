# Reading figures through the main window, espeak-ng and a PulseAudio null
# sink: word joins, highlight against sound, CPU while reading, first sound.
add_executable(bench_reading
  ${CMAKE_CURRENT_LIST_DIR}/bench_reading.cpp)
target_link_libraries(bench_reading
  PRIVATE merrivox_common merrivox_mainwindow merrivox_espeak PkgConfig::ESPEAKNG benchmark::benchmark)
target_include_directories(bench_reading PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
