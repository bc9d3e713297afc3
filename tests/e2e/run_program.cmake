# Runs the program once on a file of standard input and checks how it ended.
#
#   cmake -DPROGRAM=<exe> -DINPUT=<file> -DOUTPUT=<file> [-DEXPECTED=<file>]
#         [-DEXPECTED_STATUS=<n>] [-DEXPECTED_ERRORS=<regex>] [-DWRAPPER=<command;args>]
#         [-DARGUMENTS=<args>] -P run_program.cmake
#
# Checks that the exit status is EXPECTED_STATUS (0 by default), that standard
# error matches EXPECTED_ERRORS whole (empty by default), and, when EXPECTED is
# given, that standard output (kept in OUTPUT) matches it byte for byte.

if(NOT DEFINED EXPECTED_STATUS)
  set(EXPECTED_STATUS 0)
endif()

execute_process(
  COMMAND ${WRAPPER} ${PROGRAM} ${ARGUMENTS}
  INPUT_FILE ${INPUT}
  OUTPUT_FILE ${OUTPUT}
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)

if(NOT status STREQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}")
endif()
if(DEFINED EXPECTED_ERRORS)
  if(NOT errors MATCHES "^${EXPECTED_ERRORS}$")
    message(FATAL_ERROR "standard error was not ${EXPECTED_ERRORS}:\n${errors}")
  endif()
elseif(NOT errors STREQUAL "")
  message(FATAL_ERROR "standard error was not empty:\n${errors}")
endif()
if(DEFINED EXPECTED)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${OUTPUT} RESULT_VARIABLE differs)
  if(differs)
    execute_process(COMMAND diff -u --text ${EXPECTED} ${OUTPUT})
    message(FATAL_ERROR "standard output differs from ${EXPECTED}")
  endif()
endif()
