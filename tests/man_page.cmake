# Renders the manual page with man's warnings on:  cmake -DMAN=<man> -DPAGE=<file> -P man_page.cmake
# Fails on any warning, and when a section of the page is missing from the result.

set(ENV{MANWIDTH} 80)
execute_process(COMMAND ${MAN} --warnings -l ${PAGE}
  OUTPUT_VARIABLE rendered ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man exited with ${status}:\n${warnings}")
endif()
foreach(section JMENO SYNTAXE POPIS "DRUHY RESENI" "KONEC VSTUPU" "NAVRATOVA HODNOTA" PRIKLAD)
  if(NOT rendered MATCHES "\n${section}\n")
    message(FATAL_ERROR "the rendered page has no section ${section}:\n${rendered}")
  endif()
endforeach()
