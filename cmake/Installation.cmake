# What `cmake --install` puts where a Debian system expects it, and the
# Debian package `make deb` builds from the same rules. The programs
# themselves, the data folder (share/quilltray: help pages, the
# script-format description), the .desktop file and the scalable icon are
# installed in src/CMakeLists.txt.

include(GNUInstallDirs)
set(QUILLTRAY_LINUX_FILES ${CMAKE_SOURCE_DIR}/share/linux)

install(FILES ${QUILLTRAY_LINUX_FILES}/${QUILLTRAY_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons at the sizes panels and menus ask for, rendered from the scalable
# drawing when the program is built.
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  set(icon_files)
  foreach(size 16 22 24 32 48 64 128 256)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${QUILLTRAY_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${QUILLTRAY_LINUX_FILES}/${QUILLTRAY_APP_ID}.svg
      DEPENDS ${QUILLTRAY_LINUX_FILES}/${QUILLTRAY_APP_ID}.svg VERBATIM)
    list(APPEND icon_files ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(quilltray_icons ALL DEPENDS ${icon_files})
else()
  message(WARNING "rsvg-convert not found (Debian package librsvg2-bin): only the scalable icon is installed")
endif()

# The man page, made from --help so that the two agree, compressed as Debian
# wants it.
set(man_page ${CMAKE_BINARY_DIR}/man/quilltray.1)
add_custom_command(OUTPUT ${man_page}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
  COMMAND $<TARGET_FILE:quilltray> --help > ${CMAKE_BINARY_DIR}/man/help.txt
  COMMAND ${CMAKE_COMMAND} -DHELP=${CMAKE_BINARY_DIR}/man/help.txt -DVERSION=${PROJECT_VERSION}
    -DOUTPUT=${man_page} -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
  COMMAND gzip -9nf ${man_page}
  DEPENDS quilltray ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake)
add_custom_target(quilltray_man ALL DEPENDS ${man_page}.gz)
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# What Debian wants beside every package's files: the copyright, and the
# changelog, compressed (a package built from its own sources has no
# separate Debian changelog).
set(QUILLTRAY_DEBIAN_FILES ${CMAKE_SOURCE_DIR}/share/debian)
install(FILES ${QUILLTRAY_DEBIAN_FILES}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
set(changelog ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND gzip -9nc ${QUILLTRAY_DEBIAN_FILES}/changelog > ${changelog}
  DEPENDS ${QUILLTRAY_DEBIAN_FILES}/changelog VERBATIM)
add_custom_target(quilltray_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quilltray)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "launcher in the system tray")
set(CPACK_PACKAGE_DESCRIPTION "Launch programs, documents, folders, links and QTX launch scripts from a
menu in the system tray, a launcher window and floating launcher forms.")
set(CPACK_PACKAGE_CONTACT "${QUILLTRAY_FEEDBACK_MAIL}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "quillTray developers <${QUILLTRAY_FEEDBACK_MAIL}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries the programs link, found by dpkg-shlibdeps; beside them what
# is loaded at run time: libzip (opened when an archive is first used; its
# Debian package is named after its SONAME, libzip.so.4 → libzip4), Qt's
# platform plugins, Qt's own translations and the desktop's default handler
# (xdg-open).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(REGEX REPLACE "^lib(.+)\\.so\\.([0-9]+)$" "lib\\1\\2" LIBZIP_PACKAGE "${LIBZIP_SONAME}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${LIBZIP_PACKAGE}, qt6-qpa-plugins, qt6-translations-l10n, libqscintilla2-qt6-l10n, xdg-utils")
include(CPack)
