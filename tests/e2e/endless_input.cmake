# Endless bad input while the output cannot be written must end the program
# with status 1 and the write's error on standard error, not loop for ever:
#
#   yes x | PROGRAM > /dev/full
#
#   cmake -DPROGRAM=<exe> -DWRITE_ERROR=<text> [-DWRAPPER=<command;args>] -P endless_input.cmake
#
# WRITE_ERROR is what standard error starts with, before the error's own text.

execute_process(
  COMMAND yes x
  COMMAND ${WRAPPER} ${PROGRAM}
  OUTPUT_FILE /dev/full
  ERROR_VARIABLE errors
  RESULTS_VARIABLE statuses
  # Only a program that loops for ever takes this long; under wine or qemu on
  # a loaded machine a run that ends can take seconds.
  TIMEOUT 50)

list(GET statuses -1 status)
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "exit status ${status}, expected 1")
endif()
if(NOT errors MATCHES "^${WRITE_ERROR}[^\n]+\n$")
  message(FATAL_ERROR "standard error was not the write's error:\n${errors}")
endif()
