# The Debian package (cpack -G DEB in the build folder): the programs, the
# shared libraries the program loads by name, the shipped files (installed
# by resources/), the manual, the icon and the menu entry. Its dependencies
# are found by dpkg-shlibdeps from the programs and libraries themselves.
include(GNUInstallDirs)

# The shared libraries live in the package's own folder; tv0 finds them
# there through its run path when it loads them by name.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(TV_PRIVATE_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/tirvano)
else()
  set(TV_PRIVATE_LIBDIR lib/tirvano)
endif()
# postmod is found beside tv0; esocial-local lets a clerk rehearse sending.
install(TARGETS tv0 installer postmod esocial-local RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set_target_properties(tv0 PROPERTIES INSTALL_RPATH "$ORIGIN/../${TV_PRIVATE_LIBDIR}")
foreach(library J58 J52)
  if(TARGET ${library})
    install(TARGETS ${library} LIBRARY DESTINATION ${TV_PRIVATE_LIBDIR})
  endif()
endforeach()

install(FILES ${TV_ROOT}/resources/desktop/Tirvano4.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications/Quelba)
install(FILES ${TV_ROOT}/resources/desktop/tirvano.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The copyright file and the changelog every Debian package carries.
string(TIMESTAMP TV_PACKAGE_YEAR "%Y" UTC)
string(TIMESTAMP TV_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/package/copyright CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Tirvano

Files: *
Copyright: ${TV_PACKAGE_YEAR} Tavu
License: proprietary
 All rights reserved.
")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/package/changelog CONTENT
"tirvano (${PROJECT_VERSION}) stable; urgency=medium

  * Release ${PROJECT_VERSION}.

 -- Tavu <suporte@tavu.com.br>  ${TV_PACKAGE_DATE}
")
execute_process(COMMAND gzip -n -9 -c ${CMAKE_BINARY_DIR}/package/changelog
                OUTPUT_FILE ${CMAKE_BINARY_DIR}/package/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/package/copyright ${CMAKE_BINARY_DIR}/package/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tirvano)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tirvano)
set(CPACK_PACKAGE_VENDOR "Tavu")
set(CPACK_PACKAGE_CONTACT "Tavu <suporte@tavu.com.br>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personnel department and payroll for Brazilian employers")
set(CPACK_PACKAGE_DESCRIPTION "Tirvano keeps employers, workers, pay items and legal tables, computes
salary receipts, vacation and termination, prints the legal forms and
writes the files of eSocial, SEFIP, CAGED, RAIS, DIRF and the banks.

Each operator runs installer once: it makes the data folder
~/Tavu/Tirvano and the menu entry and desktop shortcut.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Portuguese texts of the standard dialogs and the fonts the forms are
# measured with are needed at run time but not linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
