# Read by ctest (each binary's include file names it): one test per GoogleTest suite of
# the binary, run as one process with --gtest_filter=Suite.*, so a failure is named by
# its suite and the binary's start-up is paid once a suite instead of once a test. The
# suites are listed from the binary itself and the list kept until the binary changes,
# so new test files and suites need no edit anywhere.
# In: SUITES_BINARY, SUITES_CACHE, SUITES_WORKDIR, SUITES_ENV, SUITES_TIMEOUT
if(NOT EXISTS "${SUITES_BINARY}")
  get_filename_component(missing "${SUITES_BINARY}" NAME)
  add_test("${missing}_NOT_BUILT" "${SUITES_BINARY}")
  return()
endif()

if(NOT EXISTS "${SUITES_CACHE}" OR "${SUITES_BINARY}" IS_NEWER_THAN "${SUITES_CACHE}")
  execute_process(COMMAND "${SUITES_BINARY}" --gtest_list_tests
    WORKING_DIRECTORY "${SUITES_WORKDIR}"
    OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 120)
  if(NOT result EQUAL 0)
    message(WARNING "${SUITES_BINARY} --gtest_list_tests failed (${result}); its tests run as one")
    file(WRITE "${SUITES_CACHE}" "")
  else()
    set(suites "")
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
      # A suite's line starts in the first column: "Suite." or "Prefix/Suite/0.  # TypeParam = ..".
      if(line MATCHES "^([^ #][^ ]*)\\.")
        list(APPEND suites "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    string(REPLACE ";" "\n" suites "${suites}")
    file(WRITE "${SUITES_CACHE}" "${suites}")
  endif()
endif()

file(STRINGS "${SUITES_CACHE}" suites)
get_filename_component(binary "${SUITES_BINARY}" NAME)
if(NOT suites)
  add_test("${binary}" "${SUITES_BINARY}")
  set_tests_properties("${binary}" PROPERTIES WORKING_DIRECTORY "${SUITES_WORKDIR}"
    ENVIRONMENT "${SUITES_ENV}" TIMEOUT "${SUITES_TIMEOUT}")
  return()
endif()
foreach(suite IN LISTS suites)
  # A suite of the same name in another binary is told apart by the binary's name.
  get_property(taken GLOBAL PROPERTY "pelmora_suite_${suite}")
  set(name "${suite}")
  if(taken)
    set(name "${binary}.${suite}")
  endif()
  set_property(GLOBAL PROPERTY "pelmora_suite_${suite}" TRUE)
  add_test("${name}" "${SUITES_BINARY}" "--gtest_filter=${suite}.*")
  set_tests_properties("${name}" PROPERTIES WORKING_DIRECTORY "${SUITES_WORKDIR}"
    ENVIRONMENT "${SUITES_ENV}" TIMEOUT "${SUITES_TIMEOUT}")
endforeach()
