# What runs the built programs where they cannot run as they are: qemu for
# another Linux architecture, wine for Windows, as the toolchain file chose,
# and the environment it needs. The tests run them so, and so can scripts
# outside the build: the file `emulator` in the build folder holds the whole
# command, separated by blanks, and is empty where the programs run as they are.

# wine keeps its state in a prefix of the build's own, made before the tests,
# prints no debugging messages, and wants a runtime folder that only its user
# may enter (without one, wine 10 writes an error to standard error).
set(ROVNICE_EMULATOR_ENVIRONMENT "")
if(CMAKE_CROSSCOMPILING AND WIN32)
  set(wine_runtime ${PROJECT_BINARY_DIR}/wine-runtime)
  file(MAKE_DIRECTORY ${wine_runtime})
  file(CHMOD ${wine_runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(ROVNICE_EMULATOR_ENVIRONMENT WINEPREFIX=${PROJECT_BINARY_DIR}/wine-prefix WINEDEBUG=-all
      XDG_RUNTIME_DIR=${wine_runtime})
endif()

set(emulator_command ${CMAKE_CROSSCOMPILING_EMULATOR})
if(ROVNICE_EMULATOR_ENVIRONMENT)
  list(PREPEND emulator_command env ${ROVNICE_EMULATOR_ENVIRONMENT})
endif()
list(JOIN emulator_command " " emulator_command)
file(WRITE ${PROJECT_BINARY_DIR}/emulator "${emulator_command}\n")
