# Precompiled headers: the standard library headers the layers share are parsed once per build
# instead of once per source. One is built (by airport_base) and every other target, tests
# included, reuses it, which works because all targets are compiled with the same flags (CMake
# adds -Winvalid-pch, an error with -Werror, if they ever drift apart). Left out on purpose:
# nlohmann/json, which costs every source that does not use it about a second of template work at
# the end of the compile (most sources do not use it); spdlog/fmt, which only the engine log's
# source includes; GoogleTest, which saves the tests next to nothing (their time goes into code
# generation) and would bring the thread headers (see the list) into every test.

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

# Without <chrono>, <condition_variable>, <mutex> and <thread>: rx/Observable.h is kept free of
# them (its test checks), and a precompiled copy would hide it if it ever included them again.
set(AIRPORT_PCH_STD
    <algorithm> <array> <atomic> <cctype> <charconv> <cmath> <compare> <concepts> <cstddef>
    <cstdint> <cstdio> <cstdlib> <cstring> <deque> <exception> <filesystem> <fstream> <functional>
    <initializer_list> <iterator> <limits> <map> <memory> <optional> <random> <regex> <set>
    <sstream> <stdexcept> <string> <string_view> <tuple> <type_traits> <typeinfo> <unordered_map>
    <unordered_set> <utility> <variant> <vector>)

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
