# RunSimScript.cmake: runs slidewood-sim on a script and compares its answers with the expected ones, line by line.
# Called with -DSIM=program -DSCRIPT=file -DEXPECTED=file.
execute_process(COMMAND ${SIM} --seed 1 ${SCRIPT} OUTPUT_VARIABLE answers ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "slidewood-sim exited with ${status}:\n${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT answers STREQUAL expected)
  message(FATAL_ERROR "answers differ from ${EXPECTED}\n--- expected\n${expected}--- answered\n${answers}")
endif()
