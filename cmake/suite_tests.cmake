# qiv_add_suite_tests(TARGET PREFIX SOURCES source... [LAUNCHER command...]
#                     [PROPERTIES prop value...])
#
# One CTest test per GoogleTest suite of the sources, named PREFIX.Suite and
# labelled PREFIX, which runs TARGET on that suite alone: TEST(Suite, ...),
# TEST_F(Suite, ...) and TEST_P(Suite, ...) with its instantiations
# (Prefix/Suite.Case/Param). A Windows test program started through Wine
# (CMAKE_CROSSCOMPILING_EMULATOR) pays the start of Wine once per suite, and
# `ctest -j` runs the suites in parallel. With a LAUNCHER, the test runs
# `command... TARGET-FILE arguments` instead (the launcher starts Wine itself,
# or names it).
function(qiv_add_suite_tests target prefix)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LAUNCHER;SOURCES;PROPERTIES")
  set(suites)
  foreach(source ${arg_SOURCES})
    # A suite added to a test file adds its test at the next build.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(STRINGS ${source} lines REGEX "^[ \t]*(TYPED_)?TEST(_F|_P)?[ \t]*\\(")
    foreach(line ${lines})
      if(line MATCHES "^[ \t]*TYPED_TEST")
        # Typed suites are named Suite/0 and would be left out silently.
        message(FATAL_ERROR "${source}: typed tests are not split into suites by qiv_add_suite_tests")
      endif()
      if(NOT line MATCHES "^[ \t]*TEST(_F|_P)?[ \t]*\\([ \t]*([A-Za-z0-9_]+)")
        message(FATAL_ERROR "${source}: the suite's name must stand on the line of its TEST: ${line}")
      endif()
      list(APPEND suites ${CMAKE_MATCH_2})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES suites)

  foreach(suite ${suites})
    if(arg_LAUNCHER)
      add_test(NAME ${prefix}.${suite}
               COMMAND ${arg_LAUNCHER} $<TARGET_FILE:${target}> --gtest_filter=${suite}.*:*/${suite}.*)
    else()
      add_test(NAME ${prefix}.${suite} COMMAND ${target} --gtest_filter=${suite}.*:*/${suite}.*)
    endif()
    set_tests_properties(${prefix}.${suite} PROPERTIES LABELS ${prefix} ${arg_PROPERTIES})
  endforeach()
endfunction()
