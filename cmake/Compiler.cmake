set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers leave out fields on purpose, and GCC 12's -Wrestrict misfires inside std::string.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers -Wno-restrict)
# Saved puzzles rely on their layout coming out the same on every machine.
add_compile_options(-ffp-contract=off)

set(MOSARIA_SANITIZERS "" CACHE STRING "Value of -fsanitize=, or empty for none")
if(MOSARIA_SANITIZERS)
  add_compile_options(-fsanitize=${MOSARIA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${MOSARIA_SANITIZERS})
endif()
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  # Without the optimiser's analysis this warning is guesswork.
  add_compile_options(-Wno-maybe-uninitialized)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let checkouts share one cache; the sloppiness lets it hold precompiled headers, and the inode
  # cache spares it hashing the large one for every file.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# One precompiled header for the whole project. It is usable only where the C library's feature macros are the same,
# so every file gets those that SDL's packages ask for.
add_compile_options(-pthread -D_REENTRANT -D_DEFAULT_SOURCE -D_XOPEN_SOURCE=600)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch.cpp CONTENT "")
add_library(mosaria_pch OBJECT ${PROJECT_BINARY_DIR}/pch.cpp)
target_precompile_headers(mosaria_pch PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
  <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
  <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)
