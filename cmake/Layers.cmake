# The library headers nearly every file reads, parsed once per target instead of once per
# file. Only headers that never change here: an edit of ours must not rebuild a whole
# target. ccache caches such units with -fpch-preprocess and its pch sloppiness
# (cmake/Toolchain.cmake).
function(pelmora_precompiled_headers target)
  target_precompile_headers(${target} PRIVATE ${ARGN} <algorithm> <functional> <map> <memory> <string>
    <unordered_map> <vector>)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()

# One static library per layer, its sources found under the given folders (less the
# EXCLUDE folders, which belong to a layer of their own).
# New files need no edit here: re-running CMake (or the build, which checks
# the globs) picks them up.
function(pelmora_layer name)
  cmake_parse_arguments(L "" "" "DIRS;EXCLUDE;DEPS;PRIVATE_DEPS" ${ARGN})
  set(srcs "")
  foreach(d IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      "${PROJECT_SOURCE_DIR}/${d}/*.cpp" "${PROJECT_SOURCE_DIR}/${d}/*.c")
    list(APPEND srcs ${found})
  endforeach()
  foreach(x IN LISTS L_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${x}/")
  endforeach()
  if(NOT srcs)
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${stub}" "// layer ${name} has no sources yet\n")
    list(APPEND srcs "${stub}")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE ${PELMORA_WARNINGS})
  target_link_libraries(${name} PUBLIC ${L_DEPS} PRIVATE ${L_PRIVATE_DEPS})
  pelmora_precompiled_headers(${name})
endfunction()

# One GoogleTest executable per folder of tests; each suite is one ctest.
function(pelmora_tests name)
  cmake_parse_arguments(T "" "" "DIRS;DEPS" ${ARGN})
  set(srcs "")
  foreach(d IN LISTS T_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${d}/*.cpp")
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${PELMORA_WARNINGS})
  target_link_libraries(${name} PRIVATE ${T_DEPS} test_main)
  pelmora_precompiled_headers(${name} <gtest/gtest.h>)
  if(PELMORA_TSAN)
    # The ThreadSanitizer pass picks single tests by name (scripts/test: -R 'Thread').
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      PROPERTIES ENVIRONMENT "PELMORA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    return()
  endif()
  # One ctest per suite, listed from the binary when ctest runs (cmake/SuiteTests.cmake).
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(SUITES_BINARY \"$<TARGET_FILE:${name}>\")
set(SUITES_CACHE \"${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.txt\")
set(SUITES_WORKDIR \"${PROJECT_SOURCE_DIR}\")
set(SUITES_ENV \"PELMORA_SOURCE_DIR=${PROJECT_SOURCE_DIR}\")
set(SUITES_TIMEOUT 900)
include(\"${PROJECT_SOURCE_DIR}/cmake/SuiteTests.cmake\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
  # The release build also runs each binary whole, in one process (label "whole",
  # `ctest --preset release`): its allocator hands a freed address out again at once, where
  # the sanitizers' quarantine keeps it back, so a test that tells objects apart by address
  # fails only here.
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    add_test(NAME ${name}_whole COMMAND ${name})
    set_tests_properties(${name}_whole PROPERTIES WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      ENVIRONMENT "PELMORA_SOURCE_DIR=${PROJECT_SOURCE_DIR}" LABELS whole TIMEOUT 1800)
  endif()
endfunction()
