# Sets `out` to the C++ files below the current folder.
function(mosaria_sources out)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS *.cpp *.h)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(mosaria_use_pch target)
  target_precompile_headers(${target} REUSE_FROM mosaria_pch)
endfunction()

# Makes the folder `name` of src/ a library that may include itself and the folders after USES, and nothing else.
function(mosaria_folder name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" USES)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${name}/*.cpp ${name}/*.h)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes_checked)
  set(check ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR}/${name} "-DALLOWED=${name};${ARG_USES}" -P ${check}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${check}
    COMMENT "Checking what ${name} includes"
    VERBATIM)

  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${files} ${stamp} ${PROJECT_BINARY_DIR}/pch.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  list(REVERSE ARG_USES)
  target_link_libraries(${name} PUBLIC ${ARG_USES})
  mosaria_use_pch(${name})
endfunction()
