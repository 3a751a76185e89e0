# Test executables and their registration with CTest, in one place.
#
# Registering every GoogleTest case as a test of its own
# (gtest_discover_tests) starts one process per case, and with hundreds of
# cases the start-ups outweigh the tests. A GoogleTest executable is one
# CTest test per suite instead, so that the suites still run side by side
# with -j, plus one that runs whatever the scan of the sources did not
# name, so that no case is ever left out. A Qt Test is one CTest test.
#
#   tolvex_test(name [QT | OWN_MAIN] SOURCES ... [LIBRARIES ...] [ENVIRONMENT ...]
#               [LABELS ...] [NO_REGISTER])
#
# By default the sources are GoogleTest cases run by gtest_main. With QT they
# are a Qt Test, built with moc and run on Qt's offscreen platform in a fixed
# locale (an ENVIRONMENT entry for the same variable replaces the default);
# with OWN_MAIN they bring their own main. NO_REGISTER builds the
# executable only, for a caller that registers it with arguments of its own.

# Where a Qt test runs: no display needed, and the same locale everywhere.
set(TOLVEX_QT_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen" "LC_ALL=C.UTF-8")

function(tolvex_test name)
  cmake_parse_arguments(TEST "QT;OWN_MAIN;NO_REGISTER" "" "SOURCES;LIBRARIES;ENVIRONMENT;LABELS"
                        ${ARGN})
  add_executable(${name} ${TEST_SOURCES})
  tolvex_target_defaults(${name})
  if(TEST_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${TEST_LIBRARIES} Qt6::Test)
    foreach(default IN LISTS TOLVEX_QT_TEST_ENVIRONMENT)
      string(REGEX MATCH "^[^=]+=" variable "${default}")
      if(NOT TEST_ENVIRONMENT MATCHES "(^|;)${variable}")
        list(PREPEND TEST_ENVIRONMENT "${default}")
      endif()
    endforeach()
  elseif(TEST_OWN_MAIN)
    target_link_libraries(${name} PRIVATE ${TEST_LIBRARIES})
  else()
    target_link_libraries(${name} PRIVATE ${TEST_LIBRARIES} GTest::gtest_main)
  endif()
  if(TEST_NO_REGISTER)
    return()
  endif()
  if(TEST_QT OR TEST_OWN_MAIN)
    add_test(NAME ${name} COMMAND ${name})
    set(tests ${name})
  else()
    _tolvex_gtest_suites(${name} tests ${TEST_SOURCES})
  endif()
  if(TEST_ENVIRONMENT)
    set_tests_properties(${tests} PROPERTIES ENVIRONMENT "${TEST_ENVIRONMENT}")
  endif()
  if(TEST_LABELS)
    set_tests_properties(${tests} PROPERTIES LABELS "${TEST_LABELS}")
  endif()
endfunction()

# The suites named by TEST, TEST_F, TEST_P and TYPED_TEST in the sources,
# each registered as NAME.SUITE; the names of the new tests go to OUT.
function(_tolvex_gtest_suites name out)
  set(suites)
  set(pattern "^[ \t]*(TYPED_)?TEST(_F|_P)?\\([ \t]*([A-Za-z_0-9]+)")
  foreach(source IN LISTS ARGN)
    get_filename_component(source "${source}" ABSOLUTE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
    file(STRINGS "${source}" lines REGEX "${pattern}")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "${pattern}" match "${line}")
      list(APPEND suites "${CMAKE_MATCH_3}")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES suites)
  set(tests)
  set(named)
  foreach(suite IN LISTS suites)
    # Plain, parameterised (Prefix/Suite) and typed (Suite/0) cases.
    set(filter "${suite}.*:${suite}/*:*/${suite}.*:*/${suite}/*")
    add_test(NAME ${name}.${suite} COMMAND ${name} --gtest_filter=${filter})
    list(APPEND tests ${name}.${suite})
    string(APPEND named ":${filter}")
  endforeach()
  add_test(NAME ${name}.others COMMAND ${name} --gtest_filter=-${named})
  list(APPEND tests ${name}.others)
  set(${out} ${tests} PARENT_SCOPE)
endfunction()
