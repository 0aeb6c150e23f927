# Precompiled headers: the standard library headers the layers share are parsed once per build
# instead of once per source. Two are built, one for the code (by airport_base) and one for the
# tests (with GoogleTest); every other target reuses one of them, which works because all targets
# are compiled with the same flags (CMake adds -Winvalid-pch, an error with -Werror, if they ever
# drift apart). Left out on purpose: nlohmann/json, which costs every source that does not use it
# about a second of template work at the end of the compile (most sources do not use it), and
# spdlog/fmt, which only the engine log's source includes.
# g++ 12 at -O2 reports false out-of-bounds string copies (-Warray-bounds, -Wstringop-overflow,
# -Wstringop-overread) in inlined std::string code when the standard headers come from a
# precompiled header, and the same sources are clean without one; so with g++ 12 only Debug builds
# (the sanitizer build of scripts/test and CI, where the time goes) precompile by default.
set(airport_pch_default ON)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(airport_pch_default OFF)
endif()
option(AIRPORT_PCH "Precompile the standard library headers shared by the layers" ${airport_pch_default})

set(AIRPORT_PCH_STD
    <algorithm> <array> <atomic> <cctype> <charconv> <chrono> <cmath> <compare> <concepts>
    <condition_variable> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <deque> <exception>
    <filesystem> <fstream> <functional> <initializer_list> <iterator> <limits> <map> <memory>
    <mutex> <optional> <random> <regex> <set> <sstream> <stdexcept> <string> <string_view>
    <thread> <tuple> <type_traits> <typeinfo> <unordered_map> <unordered_set> <utility>
    <variant> <vector>)
set(AIRPORT_PCH_TEST <gtest/gtest.h>)

# airport_precompile(TARGET HEADERS h...) or airport_precompile(TARGET REUSE_FROM DONOR)
function(airport_precompile target)
  cmake_parse_arguments(ARG "" "REUSE_FROM" "HEADERS" ${ARGN})
  get_target_property(type ${target} TYPE)
  if(NOT AIRPORT_PCH OR type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  if(ARG_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
  endif()
endfunction()
