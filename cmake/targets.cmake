set(PRECOMPILED_HEADERS
  <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
  <set> <source_location> <span> <sstream> <stdexcept> <string> <string_view> <typeindex> <unordered_map>
  <unordered_set> <utility> <variant> <vector> <fmt/format.h>)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled PRIVATE sanitizers fmt::fmt)
target_precompile_headers(precompiled PRIVATE ${PRECOMPILED_HEADERS})

# The compiled header holds this checkout's paths, so it stays out of the cache, which identifies it by this sum.
set_target_properties(precompiled PROPERTIES CXX_COMPILER_LAUNCHER "")
set(PRECOMPILED_FILE CMakeFiles/precompiled.dir/cmake_pch.hxx.pch)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${PRECOMPILED_FILE}.sum
  CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${SANITIZERS} ${CMAKE_BUILD_TYPE}")

# Sets `variable` to every source file below the given folders.
function(find_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

function(use_project_settings target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC sanitizers fmt::fmt)

  # Not REUSE_FROM, whose absolute paths would keep checkouts from sharing the cache.
  target_compile_options(${target} PRIVATE -include-pch ${PRECOMPILED_FILE})
  add_dependencies(${target} precompiled)
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/${PRECOMPILED_FILE})
endfunction()

function(add_project_library target)
  add_library(${target} STATIC ${ARGN} ${CMAKE_BINARY_DIR}/empty.cpp)
  use_project_settings(${target})
endfunction()

function(add_project_program target)
  add_executable(${target} ${ARGN} ${CMAKE_BINARY_DIR}/empty.cpp)
  use_project_settings(${target})
endfunction()

# Components and handlers register themselves from static initialisers, which a plain link would drop.
function(link_whole target)
  foreach(library ${ARGN})
    target_link_libraries(${target} PRIVATE ${library})
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
  endforeach()
endfunction()
