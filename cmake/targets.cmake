set(PRECOMPILED_HEADERS
  <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
  <set> <source_location> <span> <sstream> <stdexcept> <string> <string_view> <typeindex> <unordered_map>
  <unordered_set> <utility> <variant> <vector> <fmt/format.h>)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")

# A compiled header only serves code with the options it was made with, so the target hands those on. Its
# HEADERS come on top of the shared ones, found in src/ and its INCLUDES, and its LIBRARIES lend it their flags,
# which its users share.
function(add_precompiled_header target)
  cmake_parse_arguments(PARSE_ARGV 1 header "" "" "OPTIONS;HEADERS;INCLUDES;LIBRARIES")
  set(includes ${PROJECT_SOURCE_DIR}/src ${header_INCLUDES})
  add_library(${target} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_include_directories(${target} PRIVATE ${includes})
  target_link_libraries(${target} PRIVATE sanitizers fmt::fmt ${header_LIBRARIES})
  target_compile_options(${target} PRIVATE ${header_OPTIONS})
  target_precompile_headers(${target} PRIVATE ${PRECOMPILED_HEADERS} ${header_HEADERS})

  # The compiled header holds this checkout's paths, so it stays out of the cache, which identifies it by this sum.
  # Once it holds the project's own headers, the sum follows their contents too, and so is made with it.
  set(file CMakeFiles/${target}.dir/cmake_pch.hxx.pch)
  set(identity "${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${SANITIZERS} ${CMAKE_BUILD_TYPE}")
  if(header_HEADERS MATCHES "\"")
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${file}.sum
      COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER}
        -DHEADER=${CMAKE_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx
        -DSOURCE=${PROJECT_SOURCE_DIR} "-DINCLUDES=${includes}" -DIDENTITY=${identity}
        -DOUTPUT=${CMAKE_BINARY_DIR}/${file}.sum -P ${PROJECT_SOURCE_DIR}/cmake/header_sum.cmake
      DEPENDS ${CMAKE_BINARY_DIR}/${file} ${PROJECT_SOURCE_DIR}/cmake/header_sum.cmake VERBATIM)
  else()
    if(header_HEADERS)
      string(APPEND identity " ${header_HEADERS}")
    endif()
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${file}.sum CONTENT "${identity}")
  endif()
  add_custom_target(${target}_sum DEPENDS ${CMAKE_BINARY_DIR}/${file}.sum)
  add_dependencies(${target}_sum ${target})
  set_target_properties(${target} PROPERTIES
    CXX_COMPILER_LAUNCHER "" HEADER_FILE ${file} HEADER_OPTIONS "${header_OPTIONS}")
endfunction()

add_precompiled_header(precompiled)
add_precompiled_header(precompiled_optimised OPTIONS $<$<CONFIG:Debug>:-O1>)
# The headers that most of the game's files include, or a third of them when they are slow to read: the model's
# sections above all, which take a second or more each. Quoted, so that the header names them as the sources do,
# whatever the checkout's folder.
set(GAME_HEADERS
  [["model/db/table.h"]] [["model/db/packet.h"]] [["model/db/account.h"]] [["model/db/game.h"]]
  [["ui/gui_controller.h"]] [["ui/window_base.h"]] [["framework/component_ex.h"]] [["framework/singleton.h"]]
  [["framework/jobs/fsm.h"]] [["framework/sound/sound_controller.h"]] [["framework/log/debug.h"]]
  [["framework/utils/money.h"]] [["platform/scene/node.h"]] [["platform/widgets/ux_label.h"]]
  [["platform/assets/content_pack.h"]] [["net/wire/record.h"]] [["net/records/player_records.h"]]
  [["slot/engine/slot_base.h"]])
add_precompiled_header(precompiled_game HEADERS ${GAME_HEADERS})
# Every test file includes the mocking library, whose header alone takes longer to read than most files, and most
# include the tours' bases, which bring in the stand-in servers.
add_precompiled_header(precompiled_tests
  HEADERS <gmock/gmock.h> ${GAME_HEADERS}
    [["support/machine_tour.h"]] [["support/ui_tour.h"]] [["support/blueprints.h"]]
  INCLUDES ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}
  LIBRARIES GTest::gmock)

# Sets `variable` to every source file below the given folders.
function(find_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

set(UNITY_BATCH_SIZE 8 CACHE STRING "How many source files of a folder are compiled as one; 1 compiles each alone")

# Keeps the sources of these folders, relative to the project's, out of the units below.
function(compile_apart)
  set_property(GLOBAL APPEND PROPERTY folders_compiled_apart ${ARGN})
endfunction()

# Sets `variable` to the sources, with those of each folder compiled a few at a time in one unit, which reads the
# headers that they share once. So two files of a folder may not give the same name to things of their own (in an
# anonymous namespace, or static): a file that has to can be kept apart with SKIP_UNITY_BUILD_INCLUSION. A unit
# names its files by relative paths, so that checkouts in different folders share the cache.
function(unity_sources variable target)
  set(kept)
  set(folders)
  get_property(apart_folders GLOBAL PROPERTY folders_compiled_apart)
  foreach(source ${ARGN})
    cmake_path(ABSOLUTE_PATH source NORMALIZE)
    get_source_file_property(apart ${source} SKIP_UNITY_BUILD_INCLUSION)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${source} generated)
    if(UNITY_BATCH_SIZE LESS_EQUAL 1 OR apart OR generated OR NOT source MATCHES "\\.cpp$")
      list(APPEND kept ${source})
      continue()
    endif()
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE folder)
    if(folder IN_LIST apart_folders)
      list(APPEND kept ${source})
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED files_${key})
      list(APPEND folders ${key})
    endif()
    list(APPEND files_${key} ${source})
  endforeach()

  set(unity_dir ${CMAKE_BINARY_DIR}/unity/${target})
  foreach(key ${folders})
    list(LENGTH files_${key} count)
    math(EXPR units "(${count} + ${UNITY_BATCH_SIZE} - 1) / ${UNITY_BATCH_SIZE}")
    math(EXPR last "${units} - 1")
    # Evenly: nine files make units of five and four, not eight and one.
    foreach(unit RANGE ${last})
      math(EXPR first "${unit} * ${count} / ${units}")
      math(EXPR end "(${unit} + 1) * ${count} / ${units}")
      math(EXPR length "${end} - ${first}")
      list(SUBLIST files_${key} ${first} ${length} members)
      if(length EQUAL 1)
        list(APPEND kept ${members})
        continue()
      endif()
      set(content "")
      foreach(member ${members})
        cmake_path(RELATIVE_PATH member BASE_DIRECTORY ${unity_dir})
        string(APPEND content "#include \"${member}\"\n")
      endforeach()
      set(unit_file ${unity_dir}/${key}_${unit}.cpp)
      file(CONFIGURE OUTPUT ${unit_file} CONTENT "${content}")
      list(APPEND kept ${unit_file})
    endforeach()
  endforeach()
  set(${variable} ${kept} PARENT_SCOPE)
endfunction()

function(use_project_settings target header)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC sanitizers fmt::fmt)

  # Not REUSE_FROM, whose absolute paths would keep checkouts from sharing the cache.
  get_target_property(file ${header} HEADER_FILE)
  get_target_property(options ${header} HEADER_OPTIONS)
  target_compile_options(${target} PRIVATE -include-pch ${file} ${options})
  add_dependencies(${target} ${header}_sum)
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/${file}.sum)
endfunction()

function(add_project_library target)
  unity_sources(sources ${target} ${ARGN})
  add_library(${target} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  use_project_settings(${target} precompiled)
endfunction()

# For the game's own code, which is built on the model and the windows.
function(add_game_library target)
  unity_sources(sources ${target} ${ARGN})
  add_library(${target} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  use_project_settings(${target} precompiled_game)
endfunction()

# For code that tests spend their time in and that seldom changes: optimised in a debug build too.
function(add_optimised_library target)
  unity_sources(sources ${target} ${ARGN})
  add_library(${target} STATIC ${sources})
  use_project_settings(${target} precompiled_optimised)
endfunction()

function(add_project_program target)
  unity_sources(sources ${target} ${ARGN})
  add_executable(${target} ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  use_project_settings(${target} precompiled)
endfunction()

# For the tests' own code, which is built on the test framework.
function(add_test_library target)
  unity_sources(sources ${target} ${ARGN})
  add_library(${target} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  use_project_settings(${target} precompiled_tests)
  target_link_libraries(${target} PUBLIC GTest::gmock)
endfunction()

function(add_test_program target)
  unity_sources(sources ${target} ${ARGN})
  add_executable(${target} ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  use_project_settings(${target} precompiled_tests)
  target_link_libraries(${target} PRIVATE GTest::gmock)
endfunction()

# Components and handlers register themselves from static initialisers, which a plain link would drop.
#
# The platform goes first, ahead of the program's own objects. Of an inline function that several objects
# hold, the linker keeps the first copy, so the unoptimised code of a debug build then calls the platform's
# optimised copies of the templates that both use, the standard library's above all: tests take half the time.
function(link_whole target)
  foreach(library ${ARGN})
    target_link_libraries(${target} PRIVATE ${library})
    if(library STREQUAL "platform")
      target_link_options(${target} PRIVATE "SHELL:-Wl,--whole-archive $<TARGET_FILE:platform> -Wl,--no-whole-archive")
    else()
      set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
    endif()
  endforeach()
endfunction()
