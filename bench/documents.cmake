# SPDX-License-Identifier: GPL-3.0-or-later
# Document figures: opening and saving a 5 MB text through the text area, and
# opening and typing as the text grows.
add_executable(bench_documents ${CMAKE_CURRENT_LIST_DIR}/bench_documents.cpp)
target_link_libraries(bench_documents
  PRIVATE merrivox_common merrivox_documents merrivox_platform benchmark::benchmark)
