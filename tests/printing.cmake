# SPDX-License-Identifier: GPL-3.0-or-later
# Printing reads its PDF back with poppler-utils (pdftotext, pdffonts).
merrivox_add_test(test_printing SOURCES test_printing.cpp
  LIBS merrivox_presentation merrivox_testsupport LABELS printing)
