# Compiler settings shared by every target of the project, applied through the
# interface target rovnice_options rather than global flags.

set(CMAKE_CXX_EXTENSIONS OFF)

option(ROVNICE_MARCH_NATIVE "Tune the code for the building machine (-march=native)" OFF)
set(ROVNICE_SANITIZERS "" CACHE STRING "Sanitizers to build with, for example address;undefined")

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

# The WebAssembly build (wasm32-wasi), for the web page.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "wasm32")
  set(ROVNICE_WEBASSEMBLY TRUE)
else()
  set(ROVNICE_WEBASSEMBLY FALSE)
endif()

add_library(rovnice_options INTERFACE)
target_compile_features(rovnice_options INTERFACE cxx_std_20)

# The printed roots must be the same bits from every compiler and optimisation
# level: a fused multiply-add (which g++ forms from b*b - r wherever the CPU has
# one, e.g. under -march=native) rounds once instead of twice and changes them.
# A compiler that does not take this flag cannot build the program.
target_compile_options(rovnice_options INTERFACE -ffp-contract=off)

# Warnings and hardening go in where the compiler and linker take them.
function(rovnice_add_accepted_flags)
  foreach(flag IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "ROVNICE_ACCEPTS${flag}" accepted)
    check_cxx_compiler_flag(${flag} ${accepted})
    if(${accepted})
      target_compile_options(rovnice_options INTERFACE ${flag})
    endif()
  endforeach()
endfunction()
rovnice_add_accepted_flags(-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
  -Wold-style-cast -Wnon-virtual-dtor -Wcast-align -Wdouble-promotion -Wformat=2)

# 32-bit x86 computes with the x87 unit by default, whose 80-bit registers
# round differently from doubles: 3x²+1.2x+0.12 would not have the double root
# that every other build finds. SSE2 computes in doubles, as 64-bit x86 does.
# ROVNICE_32_BIT_X86 says so for the packaging too.
if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^([iI][3-6]86|[xX]86|x86_64|AMD64)$")
  set(ROVNICE_32_BIT_X86 TRUE)
  target_compile_options(rovnice_options INTERFACE -msse2 -mfpmath=sse)
else()
  set(ROVNICE_32_BIT_X86 FALSE)
endif()

# The standard library checks its containers' indices in the unoptimised and
# the sanitizer builds.
target_compile_definitions(rovnice_options INTERFACE $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
if(ROVNICE_SANITIZERS)
  target_compile_definitions(rovnice_options INTERFACE _GLIBCXX_ASSERTIONS)
endif()

# The hardening that Debian builds its packages with: position-independent
# executables, stack protection, checked buffer functions (which need the
# optimiser) and a read-only relocation table bound at start-up, each where
# the toolchain takes it: Apple's linker has no -z options. WebAssembly has
# none of them: wasi-libc has no stack protector's guard (a check with a
# small program passes, the program itself does not link), wasm-ld ignores
# -pie and only warns about -z.
if(NOT WIN32 AND NOT ROVNICE_WEBASSEMBLY)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  rovnice_add_accepted_flags(-fstack-protector-strong)
  target_compile_definitions(rovnice_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  check_linker_flag(CXX LINKER:-z,relro,-z,now ROVNICE_LINKER_ACCEPTS_RELRO_NOW)
  if(ROVNICE_LINKER_ACCEPTS_RELRO_NOW)
    target_link_options(rovnice_options INTERFACE LINKER:-z,relro,-z,now)
  endif()
endif()

# One rovnice.exe that needs no DLLs of the compiler's beside it, without the
# time of the link in its header, so that two builds give the same bytes.
if(WIN32)
  target_link_options(rovnice_options INTERFACE -static LINKER:--no-insert-timestamp)
endif()

if(ROVNICE_MARCH_NATIVE)
  target_compile_options(rovnice_options INTERFACE -march=native)
endif()

if(ROVNICE_SANITIZERS)
  list(JOIN ROVNICE_SANITIZERS "," sanitizer_list)
  target_compile_options(rovnice_options INTERFACE
    -fsanitize=${sanitizer_list} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(rovnice_options INTERFACE -fsanitize=${sanitizer_list})
endif()
