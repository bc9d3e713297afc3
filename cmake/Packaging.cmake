# Installation (cmake --install) and the Debian package (cpack -G DEB).

include(GNUInstallDirs)
install(TARGETS rovnice RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/man/rovnice.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(ROVNICE_MAINTAINER "rovnice maintainers <rovnice@example.invalid>"
  CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rovnice)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive solver of two quadratic equations, in Czech")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ROVNICE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
