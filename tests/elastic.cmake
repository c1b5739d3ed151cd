# SPDX-License-Identifier: GPL-3.0-or-later
merrivox_add_test(test_elasticlayout
  SOURCES test_elasticlayout.cpp
  LIBS merrivox_elastic_core PCH CORE
  LABELS elastic)
merrivox_add_test(test_elasticwindow
  SOURCES test_elasticwindow.cpp
  LIBS merrivox_elastic merrivox_testsupport
  LABELS elastic)
