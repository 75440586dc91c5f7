# Read by CTest before it runs: one CTest entry per GoogleTest suite of an
# executable. A process per suite, not per test: the window's tests spend
# most of a second starting Qt under the sanitizers, and a failure is still
# named by its suite here and by its test in the output.
function(tanikon_add_gtest_suites target exe)
  execute_process(COMMAND "${exe}" --gtest_list_tests
                  OUTPUT_VARIABLE listing RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0)
    add_test("${target}.NOT_LISTED" "${exe}" --gtest_list_tests)
    return()
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    # A suite line ends in "." (a typed or value-parameterised one may carry
    # a "# ..." remark); the tests below it are indented.
    if(line MATCHES "^([A-Za-z0-9_/]+)\\.( *#.*)?$")
      set(suite "${CMAKE_MATCH_1}")
      add_test("${target}.${suite}" "${exe}" "--gtest_filter=${suite}.*")
      set_tests_properties("${target}.${suite}" PROPERTIES
                           ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${target}")
    endif()
  endforeach()
endfunction()
