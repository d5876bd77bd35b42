# Read by ctest (a TEST_INCLUDE_FILES script): one test per GoogleTest suite of the test program,
# each running that suite's tests in one process.  The sanitizer build uses it: a sanitized
# process costs most of a test's time to start, and there are five times as many tests as suites.
# Set before: STEGBLECH_TEST_PROGRAM, STEGBLECH_TEST_DIR (the working folder).
if(NOT EXISTS "${STEGBLECH_TEST_PROGRAM}")
  add_test(stegblech_tests_NOT_BUILT "${STEGBLECH_TEST_PROGRAM}")
  return()
endif()
execute_process(COMMAND "${STEGBLECH_TEST_PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE status WORKING_DIRECTORY "${STEGBLECH_TEST_DIR}")
if(NOT status EQUAL 0)
  # The listing failed: a test that runs the listing again shows why.
  add_test(stegblech_tests_LISTING_FAILED "${STEGBLECH_TEST_PROGRAM}" --gtest_list_tests)
  return()
endif()
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite's line ends with a full stop (typed suites add "  # TypeParam = ..."); its tests follow
  # indented.
  if(line MATCHES "^([^ #]+)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    add_test("${suite}" "${STEGBLECH_TEST_PROGRAM}" "--gtest_filter=${suite}.*")
    set_tests_properties("${suite}" PROPERTIES WORKING_DIRECTORY "${STEGBLECH_TEST_DIR}")
  endif()
endforeach()
