# The installed layout and the Debian package. An installed copy keeps its
# settings and log under the user's configuration directory; only a copy
# with the marker file beside it (the build tree) keeps them beside itself.
set(TANIKON_APP_ID org.tanikon.Tanikon)

install(TARGETS tanikon-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET tanikon)
  install(TARGETS tanikon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS Formulon LIBRARY DESTINATION ${TANIKON_PRIVATE_LIBDIR})
install(FILES ${CMAKE_SOURCE_DIR}/formulon/formulon.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# Help finds the guides here, relative to the executable.
install(FILES ${CMAKE_SOURCE_DIR}/docs/tanikon.html ${CMAKE_SOURCE_DIR}/docs/formulon.html
        DESTINATION ${TANIKON_DOCDIR})
if(EXISTS ${CMAKE_SOURCE_DIR}/docs/images)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/images DESTINATION ${TANIKON_DOCDIR})
endif()

# The manual pages, generated from the programs' help (docs/man).
install(FILES ${CMAKE_BINARY_DIR}/man/tanikon-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARGET tanikon)
  install(FILES ${CMAKE_BINARY_DIR}/man/tanikon.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# Shell completion; it asks tanikon-cli for captions and unit names as it
# completes.
install(FILES ${CMAKE_SOURCE_DIR}/data/completion/tanikon-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tanikon-cli)
install(FILES ${CMAKE_SOURCE_DIR}/data/completion/_tanikon-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)

# The copyright file and the changelog a Debian package carries.
configure_file(${CMAKE_SOURCE_DIR}/data/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
  COMMAND gzip -9nkf changelog
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/debian
  DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog)
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/data/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${TANIKON_DOCDIR})
# The guides registered with doc-base, under the prefix they are installed to.
cmake_path(ABSOLUTE_PATH TANIKON_DOCDIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE TANIKON_FULL_DOCDIR)
configure_file(${CMAKE_SOURCE_DIR}/data/debian/doc-base.in ${CMAKE_BINARY_DIR}/debian/tanikon.doc-base @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/debian/tanikon.doc-base DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base
        RENAME tanikon)

install(FILES ${CMAKE_SOURCE_DIR}/data/${TANIKON_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The release in the metadata is the project's version.
configure_file(${CMAKE_SOURCE_DIR}/data/${TANIKON_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${TANIKON_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${TANIKON_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/data/tanikon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TANIKON_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tanikon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tanikon developers")
set(CPACK_PACKAGE_CONTACT "The Tanikon developers <maintainers@tanikon.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "unit converter for engineers, with traditional Japanese units")
set(CPACK_PACKAGE_DESCRIPTION
  "Tanikon (各種単位変換ソフト) converts numbers and formulas between the units of\n74 quantities: SI, yard-pound, CGS and the traditional Japanese units, in\n80-bit extended precision. Includes the command-line tool tanikon-cli and the\nformula library libFormulon.so.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The programs stripped; their debugging symbols go to tanikon-dbgsym.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Japanese captions need a font that has them; Qt's own dialogs and menus
# speak Japanese with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tanikon.org/")
include(CPack)
