# How every ctest test is added: through bottles_gtest or bottles_test, never add_test or
# gtest_discover_tests alone, so that none goes without its two properties (scripts/test checks):
#
# - LABELS: its library, the folder it is added from: tests/<library>/ gives the library's name
#   (core, input, files, current, solve, chart, report, cli, ui), bench/ gives bench. So
#   `ctest -L ui` runs the window's suites and `-LE bench` leaves out the benchmarks' runs.
# - TIMEOUT, in seconds, fitted to the test, so that a hang fails in seconds and not after
#   ctest's default of 1500 s: about four times its longest run seen in the slowest preset that
#   runs it (asan, or tsan for the threaded tests) on a loaded machine, and at least 10.
#
#   bottles_gtest(TARGET TIMEOUT seconds [SLOW seconds filter [seconds filter]...])
#     Each case of the GoogleTest program TARGET becomes a ctest test. The cases that a SLOW
#     filter names (gtest's syntax: "Suite.Case:Other.*") get that timeout; the rest, TIMEOUT.
#   bottles_test(NAME name TIMEOUT seconds COMMAND command [arg...])
#     One command as a test: a Qt Test suite, a script, a benchmark's short run.
#
# The timeout is also the test's COST, so that in a fresh tree (which has no timings of earlier
# runs yet) ctest -j starts the longest tests first instead of leaving one to run alone at the end.
#
# Give a new program the timeout of its slowest case as measured under asan (ctest --preset
# asan prints each test's time); a case far slower than its program's others goes into SLOW.
include(GoogleTest)

# The label of the tests added from the current folder: tests/<library>/... or <folder>/...
function(bottles_test_label out)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" ";" parts "${folder}")
  list(GET parts 0 label)
  if(label STREQUAL "tests")
    list(LENGTH parts depth)
    if(depth LESS 2)
      message(FATAL_ERROR "tests are added from tests/<library>/, not from ${folder}")
    endif()
    list(GET parts 1 label)
  endif()
  set(${out} ${label} PARENT_SCOPE)
endfunction()

function(bottles_require_timeout seconds what)
  if(NOT seconds MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "${what}: TIMEOUT takes whole seconds, not '${seconds}'")
  endif()
endfunction()

function(bottles_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "SLOW")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "bottles_gtest(${target}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  bottles_require_timeout("${arg_TIMEOUT}" "bottles_gtest(${target})")
  bottles_test_label(label)
  # Listed when ctest runs, not after every link: the build does not start the programs.
  set(common NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)

  set(slow_filters "")
  list(LENGTH arg_SLOW slow_length)
  math(EXPR odd "${slow_length} % 2")
  if(odd)
    message(FATAL_ERROR "bottles_gtest(${target}): SLOW takes pairs of seconds and a filter")
  endif()
  while(arg_SLOW)
    list(POP_FRONT arg_SLOW seconds filter)
    bottles_require_timeout("${seconds}" "bottles_gtest(${target}) SLOW")
    gtest_discover_tests(${target} ${common} TEST_FILTER "${filter}"
      PROPERTIES LABELS ${label} TIMEOUT ${seconds} COST ${seconds})
    list(APPEND slow_filters "${filter}")
  endwhile()

  set(rest "*")
  if(slow_filters)
    list(JOIN slow_filters ":" excluded)
    set(rest "*-${excluded}")
  endif()
  gtest_discover_tests(${target} ${common} TEST_FILTER "${rest}"
    PROPERTIES LABELS ${label} TIMEOUT ${arg_TIMEOUT} COST ${arg_TIMEOUT})
endfunction()

function(bottles_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;TIMEOUT" "COMMAND")
  if(NOT arg_NAME OR NOT arg_COMMAND OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "bottles_test(NAME name TIMEOUT seconds COMMAND ...), not (${ARGV})")
  endif()
  bottles_require_timeout("${arg_TIMEOUT}" "bottles_test(${arg_NAME})")
  bottles_test_label(label)
  add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
  set_tests_properties(${arg_NAME} PROPERTIES LABELS ${label} TIMEOUT ${arg_TIMEOUT}
    COST ${arg_TIMEOUT})
endfunction()
