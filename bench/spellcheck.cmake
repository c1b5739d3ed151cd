# SPDX-License-Identifier: GPL-3.0-or-later
# The spell-check walk in the real dialog: each step and the whole walk.
add_executable(bench_spellcheck ${CMAKE_CURRENT_LIST_DIR}/bench_spellcheck.cpp)
target_link_libraries(bench_spellcheck PRIVATE merrivox_common merrivox_spellcheck)
target_compile_definitions(bench_spellcheck PRIVATE MERRIVOX_DICT_DIR="${PROJECT_BINARY_DIR}/Dict")
add_dependencies(bench_spellcheck merrivox_dictionaries)
