# Where the program goes when installed, and the Debian package that carries
# it there. `cmake --install` follows the GNU layout under its prefix; `cpack`
# builds a .deb for /usr.

include(GNUInstallDirs)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tolvex")
set(CPACK_PACKAGE_VENDOR "${TOLVEX_MAKER}")
set(CPACK_PACKAGE_CONTACT "${TOLVEX_MAKER} <${TOLVEX_MAKER_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "calculator of a rectangular coil: turns, resistance, current, field")
# The long description, in lines short enough for apt's display.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tolvex calculates a coil wound with round wire on a rectangular frame:"
  "the number of turns, the resistance, the current, the current densities,"
  "the dissipated power, the magnetic induction at the centre and the mass"
  "of the wire, from the sizes of the coil, the wire and the supply voltage."
  "The window is in Russian.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TOLVEX_MAKER_WEB_SITE}")
# Symbols and debug information stay in the build tree, not in the package.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The libraries the program links, Qt above all (the SVG module of the field
# window's saving among them), and their versions come from the binary itself
# through dpkg-shlibdeps. What it cannot see: the window asks
# for Liberation Sans by name, whose metrics its layout was drawn for, and it
# loads Qt's own translations, which a data package holds.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")

include(CPack)
