# Helpers for the test folders under tests/.
#
# Every test process gets a private Firebird server and a private embedded
# engine configuration; neither the machine's own server nor its security
# database is ever used. The ctest fixture "fbserver" (tests/support) starts
# the server before the first test that needs it and stops it after the last,
# also when tests fail.
#
#   tervona_add_gtest(<target> [TIMEOUT <seconds>] [ENVIRONMENT <var>=<value>...]
#                     [PROPERTIES <name> <value>...])
#       Registers every GoogleTest case in <target> as its own ctest test,
#       attached to the fixture, with a per-test timeout (default
#       TERVONA_TEST_TIMEOUT) and these variables set:
#         TERVONA_TEST_FBSERVER_DIR       the server's folder; read it through
#                                         testServer() in tests/support/test_server.h
#         TERVONA_TEST_EMBEDDED_FIREBIRD  the embedded-engine folder of this process
#         FIREBIRD, FIREBIRD_LOCK         the same folder, for the client library
#       plus those given after ENVIRONMENT (not as a property: it would be
#       replaced).
#       Each test process runs through tests/support/fbtest-launch.sh, which
#       gives it its own copy of the embedded folder (security database
#       included), so parallel tests never hold each other's files.
#
#   tervona_use_fbserver(<test>...)
#       The same fixture and variables for tests made with add_test(). Put
#       ${TERVONA_TEST_LAUNCHER} in front of a command that is not a target
#       of this project to give it its own embedded folder as well (targets
#       handed to tervona_add_gtest() get it automatically).
include_guard(GLOBAL)
include(GoogleTest)

set(TERVONA_FBSERVER_DIR "${CMAKE_BINARY_DIR}/fbserver")
set(TERVONA_EMBEDDED_FIREBIRD_DIR "${TERVONA_FBSERVER_DIR}/embedded")
set(TERVONA_FBSERVER_SCRIPT "${PROJECT_SOURCE_DIR}/tests/support/fbserver.sh")
set(TERVONA_TEST_LAUNCHER "${PROJECT_SOURCE_DIR}/tests/support/fbtest-launch.sh")
set(TERVONA_TEST_TIMEOUT 120 CACHE STRING "Seconds one test case may run")

set(_tervona_test_environment
  "TERVONA_TEST_FBSERVER_DIR=${TERVONA_FBSERVER_DIR}"
  "TERVONA_TEST_EMBEDDED_FIREBIRD=${TERVONA_EMBEDDED_FIREBIRD_DIR}"
  "FIREBIRD=${TERVONA_EMBEDDED_FIREBIRD_DIR}"
  "FIREBIRD_LOCK=${TERVONA_EMBEDDED_FIREBIRD_DIR}/lock")

function(tervona_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "ENVIRONMENT;PROPERTIES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tervona_add_gtest: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT ${TERVONA_TEST_TIMEOUT})
  endif()
  # gtest_discover_tests() runs each case through this property's command.
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR "${TERVONA_TEST_LAUNCHER}")
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    TEST_LIST ${target}_TESTS
    PROPERTIES
      FIXTURES_REQUIRED fbserver
      TIMEOUT ${arg_TIMEOUT}
      ${arg_PROPERTIES})
  # ENVIRONMENT holds several entries, and gtest_discover_tests() flattens
  # the lists among its PROPERTIES; a file ctest reads after the discovered
  # tests sets it on all of them instead.
  set(environment ${_tervona_test_environment} ${arg_ENVIRONMENT})
  set(environment_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake")
  file(WRITE "${environment_file}"
    "if(${target}_TESTS)\n"
    "  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT [==[${environment}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${environment_file}")
endfunction()

function(tervona_use_fbserver)
  set_tests_properties(${ARGN} PROPERTIES
    FIXTURES_REQUIRED fbserver
    ENVIRONMENT "${_tervona_test_environment}")
endfunction()
