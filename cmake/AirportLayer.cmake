# Merged-source builds of the test programs (AIRPORT_UNITY, used by CI's clean builds): CMake compiles
# a program's sources in batches of AIRPORT_UNITY_BATCH, one translation unit each, so the inline and
# template code the tests share (GoogleTest, JSON, the standard library, the reactive types, the
# fixtures) is generated once a batch instead of once a source. Off by default: a developer's
# incremental rebuild recompiles one source, not its batch, and a missing include shows up. Sources
# in a batch share one translation unit, so names at file scope (anonymous namespaces included) must
# not clash between the sources of one test program, and a using-directive stays inside a named
# namespace of its own file. The game's libraries are not merged (their sources' file-scope names
# clash today; see "Build time" in docs/ARCHITECTURE.md).
option(AIRPORT_UNITY "Compile each test program's sources in merged batches (clean builds, CI)" OFF)
set(AIRPORT_UNITY_BATCH 8 CACHE STRING "Sources per merged translation unit with AIRPORT_UNITY")

# Shared tier libraries (AIRPORT_SHARED_LAYERS, the sanitizer builds of scripts/test and
# scripts/test-tsan): every test program and benchmark links the whole game, and with static
# libraries each of the twenty sanitizer-built programs held its own ~450 MB copy of it. Shared, the
# game is on disk once, the links are small, and a clean build's folder (and, on a machine whose
# build folder lives in memory, its memory) is a fraction. Release builds stay static.
option(AIRPORT_SHARED_LAYERS "Build the game's tier libraries as shared libraries" OFF)
if(AIRPORT_SHARED_LAYERS)
  # One code model for every target (programs too), so the precompiled header built once serves
  # them all.
  add_compile_options(-fPIC)
  set(AIRPORT_LAYER_KIND SHARED)
else()
  set(AIRPORT_LAYER_KIND STATIC)
endif()

function(airport_unity target)
  if(AIRPORT_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${AIRPORT_UNITY_BATCH})
  endif()
endfunction()

# airport_layer(NAME DIRS [EXCLUDE REGEX] DEPS deps...)
# One library per layer; its sources are every .cpp below its folders, so adding a file needs no
# CMake edit. A layer with no sources yet is an interface library that still carries its deps.
# EXCLUDE leaves out the sources whose paths match (a part built as a library of its own).
function(airport_layer name dirs)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(ARG_EXCLUDE AND sources)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(sources)
    add_library(${name} ${AIRPORT_LAYER_KIND} ${sources})
    # No per-library export macro: nothing uses it, and it would make the shared precompiled header
    # invalid for every library but the one that built it.
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    if(AIRPORT_LAYER_KIND STREQUAL "SHARED")
      # A shared layer resolves every symbol it uses in itself and the layers below it, so that a
      # definition placed in a higher layer fails here rather than resolving at run time.
      target_link_options(${name} PRIVATE "LINKER:--no-undefined")
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# airport_tests(NAME DIRS [EXCLUDE REGEX] DEPS deps...): one test program of every source below its
# folders of tests/ (less those whose paths match EXCLUDE).
function(airport_tests name dirs)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPS" ${ARGN})
  set(found)
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE in_dir CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
    list(APPEND found ${in_dir})
  endforeach()
  if(ARG_EXCLUDE AND found)
    list(FILTER found EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT found)
    return()
  endif()
  add_executable(${name} ${found})
  target_link_libraries(${name} PRIVATE airport_test_support ${ARG_DEPS})
  airport_precompile(${name} REUSE_FROM airport_base)
  airport_unity(${name})
  # The program's name as the tests' label: `ctest -L airport_save_tests` runs one program's tests.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120 LABELS ${name})
endfunction()
