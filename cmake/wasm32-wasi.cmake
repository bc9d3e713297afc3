# Building for WebAssembly (wasm32-wasi) with Debian's clang-19, its wasm32
# libc++ and compiler runtime, and wasi-libc; the tests run the programs under
# Node.js's own WASI (cmake/wasi_run.mjs).
#
# CMake has no WASI platform of its own: the generic one, with the target set.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET wasm32-unknown-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-unknown-wasi)
# WASI's C++ library has no exceptions. Nothing asks a type at run time, and
# the type information of the text streams' classes would bring libc++abi's
# dynamic_cast, 3 KB, into the page's program. The default stack of 64 KiB is too small for the terminal's two
# 64 KiB buffers on main's stack.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -fno-rtti")
set(CMAKE_EXE_LINKER_FLAGS_INIT -Wl,-z,stack-size=1048576)
# The generic platform resets CMAKE_EXECUTABLE_SUFFIX; this one holds.
set(CMAKE_EXECUTABLE_SUFFIX_C .wasm)
set(CMAKE_EXECUTABLE_SUFFIX_CXX .wasm)

# pkg-config finds nothing of the build machine's (libedit): Debian has no
# WebAssembly builds of them.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/wasm32-wasi/pkgconfig)

find_program(ROVNICE_NODE node)
if(ROVNICE_NODE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ROVNICE_NODE} --no-warnings ${CMAKE_CURRENT_LIST_DIR}/wasi_run.mjs)
endif()
