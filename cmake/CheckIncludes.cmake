# Fails when a file below FOLDER includes from a folder of src/ that is not in ALLOWED, or when a file outside the
# platform layer includes one of the libraries that the layer wraps.
cmake_minimum_required(VERSION 3.25)

cmake_path(GET FOLDER FILENAME name)
file(GLOB siblings RELATIVE ${FOLDER}/.. ${FOLDER}/../*)
file(GLOB_RECURSE files ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^#include")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "([\"<])([^/\">]+)" _ "${line}")
    set(first ${CMAKE_MATCH_2})
    if((CMAKE_MATCH_1 STREQUAL "\"" OR first IN_LIST siblings) AND NOT first IN_LIST ALLOWED)
      message(SEND_ERROR "${file}: ${name} may not use ${line}")
    elseif(NOT name STREQUAL "platform" AND first MATCHES "^(SDL|GL|EGL|pango|cairo|curl|tbb|oneapi)")
      message(SEND_ERROR "${file}: only the platform layer may use ${line}")
    endif()
  endforeach()
endforeach()
