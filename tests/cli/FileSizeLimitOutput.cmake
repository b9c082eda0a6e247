# Runs PROGRAM on TASK with its standard output into a file of FOLDER under a file-size limit
# (ulimit -f) far below the output, and fails unless the run ends as any failed write to its
# output does: status 74 and the message, where the limit's signal would otherwise end it.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
execute_process(
  COMMAND sh -c "ulimit -f 1 && LC_ALL=C exec \"$0\" \"$1\" > \"$2\""
          ${PROGRAM} ${TASK} ${FOLDER}/out.txt
  ERROR_VARIABLE err RESULT_VARIABLE status)
set(expected "bottles-solve: не удалось записать стандартный вывод: File too large\n")
if(NOT status STREQUAL "74")
  message(FATAL_ERROR "${PROGRAM} ended with ${status} (74 expected), saying:\n${err}")
endif()
if(NOT err STREQUAL expected)
  message(FATAL_ERROR "standard error:\n${err}\nexpected:\n${expected}")
endif()
# What fitted under the limit is written: the log's first lines.
file(READ ${FOLDER}/out.txt written LIMIT 64)
if(NOT written MATCHES "^Для перестановки ")
  message(FATAL_ERROR "standard output starts:\n${written}")
endif()
file(REMOVE_RECURSE ${FOLDER})
