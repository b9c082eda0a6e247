# Runs PROGRAM on TASK and fails unless its standard output equals the file EXPECTED.
execute_process(COMMAND ${PROGRAM} ${TASK} OUTPUT_VARIABLE actual RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} exited with ${status}")
endif()
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "output differs:\n${actual}\nexpected:\n${expected}")
endif()
