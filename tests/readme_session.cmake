# The README's session is the end-to-end fixture's screen, line for line (a
# line's trailing blanks aside, which a screen does not keep):
#   cmake -DREADME=<README.md> -DSCREEN=<complete_run.screen> -P readme_session.cmake
file(READ ${README} readme)
file(READ ${SCREEN} screen)
string(FIND "${readme}" "```text\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${README} has no session (a block that starts with ```text)")
endif()
math(EXPR start "${start} + 8")
string(SUBSTRING "${readme}" ${start} -1 rest)
string(FIND "${rest}" "```" end)
string(SUBSTRING "${rest}" 0 ${end} session)
foreach(text IN ITEMS session screen)
  string(REGEX REPLACE " +\n" "\n" ${text} "${${text}}")
endforeach()
if(NOT session STREQUAL screen)
  message(FATAL_ERROR "the README's session differs from ${SCREEN}:\n--- README\n${session}--- fixture\n${screen}")
endif()
