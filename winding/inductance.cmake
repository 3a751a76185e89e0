# The winding's self-inductance, without Qt, once per backend like the
# calculation it builds on. Paths are spelled from this file's folder so
# that it can be included from any directory.
set(TOLVEX_INDUCTANCE_DIR ${CMAKE_CURRENT_LIST_DIR})
tolvex_backend_library(tolvex_winding_inductance
  SOURCES ${TOLVEX_INDUCTANCE_DIR}/inductance.cpp
  BACKEND_LIBRARIES tolvex_calc)
foreach(backend IN LISTS TOLVEX_BACKENDS)
  target_include_directories(tolvex_winding_inductance_${backend} PUBLIC ${TOLVEX_INDUCTANCE_DIR})
endforeach()

if(BUILD_TESTING)
  foreach(backend IN LISTS TOLVEX_BACKENDS)
    tolvex_backend_test(winding_inductance_tests ${backend}
      SOURCES ${TOLVEX_INDUCTANCE_DIR}/tests/inductance_test.cpp
      LIBRARIES tolvex_winding_inductance_${backend} Tolvex::MPFR)
    tolvex_backend_name(name winding_inductance_tests ${backend})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/calc/tests)
    # The fine sweep against the reference takes minutes: label slow.
    tolvex_backend_name(name winding_inductance_slow_tests ${backend})
    tolvex_test(${name} SOURCES ${TOLVEX_INDUCTANCE_DIR}/tests/inductance_slow_test.cpp
      LIBRARIES tolvex_winding_inductance_${backend} Tolvex::MPFR LABELS slow ${backend})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/calc/tests)
  endforeach()
endif()

if(TOLVEX_BENCHMARKS)
  find_package(benchmark REQUIRED)
  foreach(backend IN LISTS TOLVEX_BACKENDS)
    tolvex_backend_name(name winding_inductance_bench ${backend})
    add_executable(${name} ${TOLVEX_INDUCTANCE_DIR}/bench/inductance_bench.cpp)
    target_link_libraries(${name} PRIVATE tolvex_winding_inductance_${backend}
                                          benchmark::benchmark)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/calc/tests)
    tolvex_target_defaults(${name})
  endforeach()
endif()
