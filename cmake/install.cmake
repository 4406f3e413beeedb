# Installing the program as desktop software (cmake --install) and its Debian package (cpack).
# The tournaments and settings of an installed program live in the user's directories; see
# src/platform/settings.h.

include(GNUInstallDirs)

set(SWISSDRAW_PACKAGE pelorin-swissdraw)

install(TARGETS swissdraw-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET swissdraw)
  install(TARGETS swissdraw RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES ${CMAKE_SOURCE_DIR}/data/${SWISSDRAW_PACKAGE}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/icons/${SWISSDRAW_PACKAGE}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/data/icons/${SWISSDRAW_PACKAGE}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${SWISSDRAW_PACKAGE}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/data/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${SWISSDRAW_PACKAGE})

# The man page of swissdraw-cli, written from its --help at build time.
set(SWISSDRAW_MAN_PAGE ${CMAKE_BINARY_DIR}/swissdraw-cli.1)
add_custom_command(
  OUTPUT ${SWISSDRAW_MAN_PAGE}
  COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:swissdraw-cli>
          -DTEMPLATE=${CMAKE_SOURCE_DIR}/data/swissdraw-cli.1.in -DOUT=${SWISSDRAW_MAN_PAGE}
          -DPROJECT_VERSION=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/man_page.cmake
  DEPENDS swissdraw-cli ${CMAKE_SOURCE_DIR}/data/swissdraw-cli.1.in
          ${CMAKE_SOURCE_DIR}/cmake/man_page.cmake
  COMMENT "Writing the man page of swissdraw-cli from its --help")
add_custom_target(man_page ALL DEPENDS ${SWISSDRAW_MAN_PAGE})
install(FILES ${SWISSDRAW_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The installed layout, checked in a scratch root: the files in their places, and the installed
# command line running a tournament in the user's directories.
add_test(NAME installed_program
         COMMAND ${CMAKE_SOURCE_DIR}/tests/install/installed_program.sh ${CMAKE_BINARY_DIR})

# The Debian package: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SWISSDRAW_PACKAGE})
set(CPACK_PACKAGE_VENDOR "Pelorin Swiss-Draw")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Swiss-system tournaments for card games and other games")
set(CPACK_PACKAGE_DESCRIPTION
    "Pelorin Swiss-Draw runs Swiss-system tournaments at the registration desk: registration and
enrolment, the Swiss draw of every round with its bye and tables, results under three scoring
systems, standings with tiebreakers, a playoff of the top 4, 8 or 16, double tournaments, the
printed lists, and the files a sanctioning office and a ranking system take in. swissdraw-cli
runs the same operations on the same files for scripts and batch work.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Pelorin Swiss-Draw developers <swissdraw@pelorin.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries come from dpkg-shlibdeps; Qt's platform plugins are loaded at run time, so they
# are named here. Liberation Mono gives the printed columns the metrics of Courier New.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
include(CPack)
