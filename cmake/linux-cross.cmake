# Cross-compiling for another Linux architecture with Debian's cross compilers
# (g++-<triple>); the tests run the programs under Debian's qemu-user, with the
# cross sysroot /usr/<triple> as the root for the target's libraries.
#
# The preset names the target with the cache variables ROVNICE_CROSS_TRIPLE
# (aarch64-linux-gnu), ROVNICE_CROSS_PROCESSOR (aarch64) and ROVNICE_QEMU
# (qemu-aarch64).
foreach(setting IN ITEMS ROVNICE_CROSS_TRIPLE ROVNICE_CROSS_PROCESSOR ROVNICE_QEMU)
  if(NOT ${setting})
    message(FATAL_ERROR "a cross build for Linux needs ${setting}")
  endif()
endforeach()
# try_compile reads this file again; it needs the same settings.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ROVNICE_CROSS_TRIPLE ROVNICE_CROSS_PROCESSOR ROVNICE_QEMU)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${ROVNICE_CROSS_PROCESSOR})
set(CMAKE_C_COMPILER ${ROVNICE_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ROVNICE_CROSS_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${ROVNICE_CROSS_TRIPLE})

set(ROVNICE_CROSS_SYSROOT /usr/${ROVNICE_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH ${ROVNICE_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config looks for the target's libraries (libedit) alone, which Debian's
# multiarch packages (libedit-dev:<arch>) would bring.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${ROVNICE_CROSS_TRIPLE}/pkgconfig:/usr/share/pkgconfig)

find_program(ROVNICE_QEMU_PROGRAM ${ROVNICE_QEMU})
if(ROVNICE_QEMU_PROGRAM)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ROVNICE_QEMU_PROGRAM} -L ${ROVNICE_CROSS_SYSROOT})
endif()
