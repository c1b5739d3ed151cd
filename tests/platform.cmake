# SPDX-License-Identifier: GPL-3.0-or-later
merrivox_add_test(test_textarea SOURCES test_textarea.cpp LIBS merrivox_platform)
merrivox_add_test(test_qtdialogs SOURCES test_qtdialogs.cpp LIBS merrivox_platform)
merrivox_add_test(test_editorsettings SOURCES test_editorsettings.cpp
  LIBS merrivox_settings PCH CORE)
