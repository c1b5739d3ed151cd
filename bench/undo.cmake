# SPDX-License-Identifier: GPL-3.0-or-later
# The undo history: memory and time per key press in a long story.
add_executable(bench_undo ${CMAKE_CURRENT_LIST_DIR}/bench_undo.cpp)
target_link_libraries(bench_undo
  PRIVATE merrivox_common merrivox_documents Qt6::Widgets benchmark::benchmark)
