# One target carries the language standard, warnings and Qt strictness defines;
# every target of the project links it.
add_library(merrivox_common INTERFACE)
target_compile_features(merrivox_common INTERFACE cxx_std_20)
target_compile_options(merrivox_common INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(merrivox_common INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_URL_CAST_FROM_STRING
  QT_USE_QSTRINGBUILDER
  QT_NO_FOREACH
  $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
target_include_directories(merrivox_common INTERFACE ${PROJECT_SOURCE_DIR}/src)

if(MERRIVOX_WERROR)
  target_compile_options(merrivox_common INTERFACE -Werror)
endif()

if(MERRIVOX_SANITIZERS)
  target_compile_options(merrivox_common INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(merrivox_common INTERFACE -fsanitize=address,undefined)
endif()
