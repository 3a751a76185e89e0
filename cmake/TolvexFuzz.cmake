# A libFuzzer target that compiles the code under test itself, so that all
# of it carries the coverage instrumentation and the sanitizers, and a CTest
# test (label "fuzz") that runs it for a bounded time on a fresh copy of its
# seed corpus, so the checked-in corpus never grows by itself.
set(TOLVEX_FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)

function(tolvex_fuzz_target name)
  cmake_parse_arguments(FUZZ "" "CORPUS;DICTIONARY" "SOURCES;INCLUDES" ${ARGN})
  add_executable(${name} ${FUZZ_SOURCES})
  target_include_directories(${name} PRIVATE ${FUZZ_INCLUDES})
  target_compile_options(${name} PRIVATE ${TOLVEX_FUZZ_FLAGS})
  target_link_options(${name} PRIVATE ${TOLVEX_FUZZ_FLAGS})
  # The arithmetic's MPFR steps and the arctangent.
  target_link_libraries(${name} PRIVATE Tolvex::MPFR)
  tolvex_target_defaults(${name})
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND}
      -DFUZZER=$<TARGET_FILE:${name}>
      -DSEEDS=${FUZZ_CORPUS}
      -DDICTIONARY=${FUZZ_DICTIONARY}
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${name}_run
      -P ${PROJECT_SOURCE_DIR}/cmake/RunFuzzer.cmake)
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 300)
endfunction()
