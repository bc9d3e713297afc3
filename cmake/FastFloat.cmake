# fast_float, the header-only library that turns the reader's decimal digits
# into the nearest double (Debian's libfast-float-dev). Defines the target
# FastFloat::fast_float.
#
# Its headers hold no code of any one architecture, so a cross build takes the
# build machine's: found outside the target's root and copied into the build
# tree on their own, so that no other header of the build machine's
# /usr/include comes into the target's include path with them.
find_package(FastFloat CONFIG QUIET NO_CMAKE_FIND_ROOT_PATH)
if(NOT TARGET FastFloat::fast_float)
  message(FATAL_ERROR "fast_float was not found: install libfast-float-dev (Debian's package of it), "
                      "or point FastFloat_DIR at its FastFloatConfig.cmake")
endif()

if(CMAKE_CROSSCOMPILING)
  get_target_property(fast_float_include FastFloat::fast_float INTERFACE_INCLUDE_DIRECTORIES)
  set(staged_include ${CMAKE_BINARY_DIR}/fast_float_include)
  file(COPY ${fast_float_include}/fast_float DESTINATION ${staged_include})
  set_target_properties(FastFloat::fast_float PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${staged_include})
endif()
