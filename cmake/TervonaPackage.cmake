# The Debian package, made in the build folder by
#
#   cpack -G DEB        ->  tervona_<version>_<architecture>.deb
#
# It installs like any desktop program: the three programs and the shipped
# layouts in one program folder, /usr/lib/tervona; in /usr/bin a starter
# for each that gives every user a program folder of their own
# (~/.local/share/tervona) for the databases, settings and layouts; both
# programs in the desktop's application menu with their icons, and the
# designer as the program for layout files (.rap).
#
# These rules belong to the component "package" alone: a plain
# `cmake --install` keeps putting the programs together into <prefix>/bin.
set(TERVONA_PACKAGE_PREFIX /usr)
set(TERVONA_PACKAGE_PROGRAM_DIR lib/tervona)
set(package_files ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS tervona tervona-admin Design_tervona
  RUNTIME DESTINATION ${TERVONA_PACKAGE_PROGRAM_DIR} COMPONENT package EXCLUDE_FROM_ALL)
install(TARGETS tervona_chart_window tervona_alarm_sound
  LIBRARY DESTINATION ${TERVONA_PACKAGE_PROGRAM_DIR} COMPONENT package EXCLUDE_FROM_ALL)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Defdizayn/
  DESTINATION ${TERVONA_PACKAGE_PROGRAM_DIR}/Defdizayn COMPONENT package EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/KURULUM.TXT
  DESTINATION ${TERVONA_PACKAGE_PROGRAM_DIR} COMPONENT package EXCLUDE_FROM_ALL)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Yardim/
  DESTINATION ${TERVONA_PACKAGE_PROGRAM_DIR}/Yardim COMPONENT package EXCLUDE_FROM_ALL)

set(PROGRAM_FOLDER ${TERVONA_PACKAGE_PREFIX}/${TERVONA_PACKAGE_PROGRAM_DIR})
foreach(PROGRAM tervona tervona-admin Design_tervona)
  configure_file(${package_files}/launcher.sh.in ${CMAKE_BINARY_DIR}/packaging/${PROGRAM} @ONLY)
  install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/${PROGRAM}
    DESTINATION bin COMPONENT package EXCLUDE_FROM_ALL)
endforeach()

install(FILES ${package_files}/tervona.desktop ${package_files}/design_tervona.desktop
  DESTINATION share/applications COMPONENT package EXCLUDE_FROM_ALL)
install(FILES ${package_files}/tervona.svg ${package_files}/design_tervona.svg
  DESTINATION share/icons/hicolor/scalable/apps COMPONENT package EXCLUDE_FROM_ALL)
install(FILES ${package_files}/tervona-layout.xml
  DESTINATION share/mime/packages COMPONENT package EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tervona)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sendika üyelik yönetimi ve rapor tasarımcısı")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Tervona, bir sendikanın üye kayıtlarını, listelerini, basılı formlarını ve üyelere mesajlarını "
  "yönetir; verilerini bu bilgisayardaki ya da bir Firebird sunucusundaki veritabanlarında tutar. "
  "Design_tervona basılı formların ve listelerin tasarımlarını hazırlar.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${TERVONA_PACKAGE_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL package)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tervona <tervona@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the programs link (Qt, the Firebird client) are found by
# dpkg-shlibdeps; besides them the embedded engine of server mode, which
# the client library loads, the fonts printed layouts name, and the
# libraries the program opens when first needed (FreeXL for .xls files,
# pxlib for the previous version's tables).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "firebird3.0-server-core, fonts-liberation2, libfreexl1, pxlib1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "fonts-wine, fonts-crosextra-carlito, fonts-crosextra-caladea, qt6-translations-l10n, xdg-utils")
include(CPack)
