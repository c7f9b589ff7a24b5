# The manual pages, the bash completion of formulant-cli and the Debian package made from the
# install rules (scripts/package.sh runs cpack on a build folder).
include(GNUInstallDirs)

set(FORMULANT_MAINTAINER "Formulant developers <formulant@example.org>"
    CACHE STRING "The maintainer named in the Debian package (Name <address>)")

add_subdirectory(${CMAKE_SOURCE_DIR}/packaging/man ${CMAKE_BINARY_DIR}/packaging/man)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/completion/formulant-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# Every Debian package carries its copyright and its changelog in share/doc/<package>.
configure_file(${CMAKE_SOURCE_DIR}/packaging/deb/changelog.in
               ${CMAKE_BINARY_DIR}/packaging/deb/changelog @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/packaging/deb/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9n -c changelog > changelog.gz
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/packaging/deb
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/deb/changelog
  COMMENT "Compressing the package's changelog")
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/deb/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/deb/copyright
              ${CMAKE_BINARY_DIR}/packaging/deb/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/formulant)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME formulant)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Formulant")
set(CPACK_PACKAGE_CONTACT "${FORMULANT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "WYSIWYG editor of mathematical formulas")
set(CPACK_PACKAGE_DESCRIPTION
    "Formulant builds one formula at a time from templates (fractions, roots,
integrals, sums, products, limits, brackets, indices, accents, Greek letters,
symbols) and typed text, and shows it as it will print. Formulas are saved as
native markup, as MathML or as pictures that open again as formulas; LaTeX and
MathML can be imported. The editor reads a formula aloud in Polish, writes it
for a Braille printer, computes its value, plots it and works with the Orca
screen reader. Its interface is Polish, switchable to English.

The package holds the editor (formulant) and formulant-cli, which converts,
evaluates and plots formulas from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${FORMULANT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from the binaries; the fonts and the voice are loaded by name at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-urw-base35, fonts-dejavu-core, fonts-stix, espeak-ng-data")
# Qt's dialogs speak Polish with Qt's translations. The link with LibreOffice Writer runs
# Debian's Python with UNO, which brings the office with it: only suggested, with Writer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "orca, libreoffice-writer, python3-uno")

include(CPack)
