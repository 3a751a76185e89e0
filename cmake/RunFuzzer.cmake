# Runs a libFuzzer binary for a bounded time, half a minute, on a copy of its
# seed corpus: long enough to get past the seeds, short enough for every run.
# Crash reproducers land in WORK/artifacts.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/artifacts")
file(COPY "${SEEDS}/" DESTINATION "${WORK}/corpus")
execute_process(
  COMMAND "${FUZZER}" "${WORK}/corpus" "-dict=${DICTIONARY}" -max_total_time=30 -timeout=10
          "-artifact_prefix=${WORK}/artifacts/"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${status}); reproducers in ${WORK}/artifacts")
endif()
