# SPDX-License-Identifier: GPL-3.0-or-later
# Document files, preferences and undo: the formats need no widgets, but
# documents are proved to survive the real text area too.
merrivox_add_test(test_documentfile SOURCES test_documentfile.cpp
  LIBS merrivox_documents_core merrivox_platform LABELS documents)
merrivox_add_test(test_undohistory SOURCES test_undohistory.cpp
  LIBS merrivox_documents_core LABELS documents PCH CORE)
