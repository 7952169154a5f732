# Shared helpers for the project's CMake files.

set(PROJECT_DATA_DIR "${CMAKE_SOURCE_DIR}/../shared/data" CACHE PATH "Real public data used by tests and benchmarks")
set(PROJECT_TEST_DATA_DIR "${CMAKE_SOURCE_DIR}/tests/data")

# add_project_test(NAME SOURCES... LIBS ... [GUI])
# A GoogleTest executable registered with CTest. GUI tests run on the offscreen platform
# with a private HOME so that settings never leak between tests or into the user's files.
function(add_project_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    PROJECT_DATA_DIR="${PROJECT_DATA_DIR}"
    PROJECT_TEST_DATA_DIR="${PROJECT_TEST_DATA_DIR}"
    PROJECT_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  set(home ${CMAKE_BINARY_DIR}/test-home/${name})
  file(MAKE_DIRECTORY ${home})
  # The environment is set by running the tests through env(1): a list given as the ENVIRONMENT
  # property does not survive gtest_discover_tests' argument handling.
  # The windows speak English unless a test chooses a language: no locale of the machine leaks in.
  set(launcher /usr/bin/env HOME=${home} XDG_CONFIG_HOME=${home}/.config LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8)
  if(T_GUI)
    list(APPEND launcher QT_QPA_PLATFORM=offscreen)
  endif()
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${launcher}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${home}
    PROPERTIES TIMEOUT 300
    DISCOVERY_TIMEOUT 60)
endfunction()

# add_fuzz_target(NAME SOURCE LIBS...): a libFuzzer target whose seed corpus lives in
# tests/fuzz/corpus/NAME. Only built with -DFUZZ=ON (clang).
function(add_fuzz_target name source)
  if(NOT FUZZ)
    return()
  endif()
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_property(GLOBAL APPEND PROPERTY PROJECT_FUZZ_TARGETS ${name})
endfunction()

# PROJECT_ONLY: a list of folders (relative to the source root) to build, for working on one
# area while others are unfinished; empty builds everything. database is always included.
set(PROJECT_ONLY "" CACHE STRING "Build only these folders (e.g. link;tests/serial;tools/rxemu)")

function(add_project_subdirectory dir)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
  if(NOT EXISTS ${dir}/CMakeLists.txt)
    return()
  endif()
  if(PROJECT_ONLY AND NOT rel MATCHES "^(database|tests|tools|bench)$")
    set(wanted OFF)
    foreach(prefix ${PROJECT_ONLY})
      string(FIND "${rel}/" "${prefix}/" pos)
      if(pos EQUAL 0)
        set(wanted ON)
      endif()
    endforeach()
    if(NOT wanted)
      return()
    endif()
  endif()
  add_subdirectory(${dir})
endfunction()
