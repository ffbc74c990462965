# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later

# How every test and benchmark program of ours is built and registered, one call per program:
# tevalune_gtest_suite, tevalune_qt_test and tevalune_benchmark. Each test carries labels, so
# that a run can pick one kind (ctest -L unit); the Qt programs run on the offscreen platform,
# set here and only here. Each test also has a time limit, so that one that hangs (a loop that
# never ends) fails in minutes instead of holding the whole run until CI gives up on it.
include(GoogleTest)

# The limit of a test that names none: ample for any quick test, even under the sanitizers.
set(TEVALUNE_TEST_TIMEOUT 120)
# Qt's runtime folder for the programs run on the offscreen platform, private as Qt wants it:
# in the build folder, so that Qt makes none of its own under /tmp where XDG_RUNTIME_DIR is unset.
set(TEVALUNE_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${TEVALUNE_TEST_RUNTIME_DIR})
file(CHMOD ${TEVALUNE_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# tevalune_test_program(<target> SOURCES <file>... [LIBRARIES <library>...])
# The program behind one of the calls below: our warnings, the given libraries.
function(tevalune_test_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  if(NOT arg_SOURCES OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tevalune_test_program(${target}): give SOURCES, and nothing else "
                        "unknown (${arg_UNPARSED_ARGUMENTS})")
  endif()
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
  tevalune_warnings(${target})
endfunction()

# tevalune_add_test(<name> COMMAND <command> [<arg>...] LABELS <label>...
#                   [QT] [SCALE <factor>] [LOCALE <locale>] [ENVIRONMENT <VAR=value>...]
#                   [TIMEOUT <seconds>] [PROPERTIES <property> <value>...])
# QT runs the command on Qt's offscreen platform; SCALE fixes Qt's scale factor with the
# screen's own scaling off; LOCALE sets LC_ALL, which chooses Qt's locale on Linux. TIMEOUT is
# the limit in seconds, TEVALUNE_TEST_TIMEOUT unless given.
function(tevalune_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "SCALE;LOCALE;TIMEOUT"
                        "COMMAND;LABELS;ENVIRONMENT;PROPERTIES")
  if(NOT arg_COMMAND OR NOT arg_LABELS OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tevalune_add_test(${name}): give COMMAND and LABELS, and nothing else "
                        "unknown (${arg_UNPARSED_ARGUMENTS})")
  endif()
  set(environment)
  if(arg_QT)
    list(APPEND environment QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${TEVALUNE_TEST_RUNTIME_DIR})
  endif()
  if(arg_SCALE)
    list(APPEND environment QT_SCALE_FACTOR=${arg_SCALE} QT_ENABLE_HIGHDPI_SCALING=0)
  endif()
  if(arg_LOCALE)
    list(APPEND environment LC_ALL=${arg_LOCALE})
  endif()
  list(APPEND environment ${arg_ENVIRONMENT})

  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES LABELS "${arg_LABELS}" ${arg_PROPERTIES})
  if(environment)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT ${TEVALUNE_TEST_TIMEOUT})
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
endfunction()

# tevalune_gtest_suite(<target> SOURCES <file>... [LIBRARIES <library>...] LABELS <label>)
# A GoogleTest program, linked with GoogleTest's main: one CTest test per case where the build
# can list them by running it, named by the cases' own names (the parameter's printed value is
# left out: the suites name their cases). A cross build cannot run it, so there the whole suite
# is one test, run through CMAKE_CROSSCOMPILING_EMULATOR (Wine). One label only:
# gtest_discover_tests would split a list.
function(tevalune_gtest_suite target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;LABELS")
  list(LENGTH arg_LABELS label_count)
  if(NOT arg_SOURCES OR NOT label_count EQUAL 1 OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tevalune_gtest_suite(${target}): give SOURCES and one label (LABELS), "
                        "and nothing else unknown (${arg_UNPARSED_ARGUMENTS})")
  endif()
  tevalune_test_program(${target} SOURCES ${arg_SOURCES}
                        LIBRARIES ${arg_LIBRARIES} GTest::gtest_main)
  if(CMAKE_CROSSCOMPILING)
    tevalune_add_test(${target} COMMAND ${target} LABELS ${arg_LABELS} TIMEOUT 600)
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${arg_LABELS} TIMEOUT ${TEVALUNE_TEST_TIMEOUT})
  endif()
endfunction()

# tevalune_qt_test(<name> [PROGRAM <target>] [SOURCES <file>... [LIBRARIES <library>...]]
#                  LABELS <label>... [SCALE <factor>] [LOCALE <locale>]
#                  [ENVIRONMENT <VAR=value>...] [TIMEOUT <seconds>])
# A Qt Test program (by default named as the test), run as one CTest test on the offscreen
# platform. With SOURCES the call builds the program, with Qt Test and the shared helpers of
# tests/support/qt; without, it runs a program built by an earlier call once more, under
# other settings (another scale or locale).
function(tevalune_qt_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGRAM;SCALE;LOCALE;TIMEOUT"
                        "SOURCES;LIBRARIES;LABELS;ENVIRONMENT")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tevalune_qt_test(${name}): unknown ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_PROGRAM)
    set(arg_PROGRAM ${name})
  endif()
  if(arg_SOURCES)
    tevalune_test_program(${arg_PROGRAM} SOURCES ${arg_SOURCES}
                          LIBRARIES tevalune_qt_test_support ${arg_LIBRARIES})
    set_target_properties(${arg_PROGRAM} PROPERTIES AUTOMOC ON)
  elseif(arg_LIBRARIES OR NOT TARGET ${arg_PROGRAM})
    message(FATAL_ERROR "tevalune_qt_test(${name}): LIBRARIES go with SOURCES, in the call "
                        "that builds ${arg_PROGRAM}")
  endif()
  set(settings)
  foreach(setting SCALE LOCALE TIMEOUT)
    if(arg_${setting})
      list(APPEND settings ${setting} ${arg_${setting}})
    endif()
  endforeach()
  tevalune_add_test(${name} COMMAND ${arg_PROGRAM} QT LABELS ${arg_LABELS} ${settings}
                    ENVIRONMENT ${arg_ENVIRONMENT})
endfunction()

# tevalune_benchmark(<target> SOURCES <file>... [LIBRARIES <library>...] [BUILD_ONLY | X_SESSION])
# A Google Benchmark program. In a build with tests it also gets one short run in CTest,
# labelled bench, so that no benchmark can rot: the run asserts no timing, only that it runs
# to the end and that no benchmark reports an error of its own checks. BUILD_ONLY leaves that
# run out, for a benchmark that no test machine can afford. X_SESSION gives the run a private
# X server with a window manager (scripts/in-x-session.sh), and skips it where none can start.
function(tevalune_benchmark target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "BUILD_ONLY;X_SESSION" "" "SOURCES;LIBRARIES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tevalune_benchmark(${target}): unknown ${arg_UNPARSED_ARGUMENTS}")
  endif()
  tevalune_test_program(${target} SOURCES ${arg_SOURCES}
                        LIBRARIES ${arg_LIBRARIES} benchmark::benchmark)
  if(TEVALUNE_TESTS AND NOT arg_BUILD_ONLY)
    set(launcher)
    set(skip)
    if(arg_X_SESSION)
      set(launcher ${CMAKE_SOURCE_DIR}/scripts/in-x-session.sh)
      set(skip SKIP_RETURN_CODE 77)
    endif()
    tevalune_add_test(${target}_smoke COMMAND ${launcher} $<TARGET_FILE:${target}>
      --benchmark_min_time=0.01 LABELS bench QT TIMEOUT 300
      PROPERTIES FAIL_REGULAR_EXPRESSION "ERROR OCCURRED" ${skip})
  endif()
endfunction()
