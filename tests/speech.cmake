# SPDX-License-Identifier: GPL-3.0-or-later
# The speech engine layer: WAV writing, audio output, espeak-ng.
merrivox_add_test(test_wavwriter SOURCES test_wavwriter.cpp wavfile.h
  LIBS merrivox_speechengine LABELS speech PCH CORE)
merrivox_add_test(test_speechparts SOURCES test_speechparts.cpp
  LIBS merrivox_voices LABELS speech PCH CORE)
merrivox_add_test(test_speechengine SOURCES test_speechengine.cpp wavfile.h
  LIBS merrivox_voices LABELS speech TIMEOUT 600 PCH CORE)
target_include_directories(test_speechengine PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
merrivox_add_test(test_sentenceaudio SOURCES test_sentenceaudio.cpp
  LIBS merrivox_voices LABELS speech TIMEOUT 300 PCH CORE)
merrivox_add_test(test_speechengine_nodata SOURCES test_speechengine_nodata.cpp
  LIBS merrivox_voices LABELS speech PCH CORE)
merrivox_add_test(test_speechengine_voicedata SOURCES test_speechengine_voicedata.cpp
  LIBS merrivox_voices LABELS speech PCH CORE)
merrivox_add_test(test_speechengine_pulse SOURCES test_speechengine_pulse.cpp
  LIBS merrivox_voices LABELS speech audio PCH CORE)
target_include_directories(test_speechengine_pulse PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
merrivox_add_test(test_speechengine_nodevice SOURCES test_speechengine_nodevice.cpp
  LIBS merrivox_voices LABELS speech audio PCH CORE)
merrivox_add_test(test_flite SOURCES test_flite.cpp
  LIBS merrivox_voices LABELS speech PCH CORE)
merrivox_add_test(test_speechtrial SOURCES test_speechtrial.cpp
  LIBS merrivox_voices LABELS speech PCH CORE)
