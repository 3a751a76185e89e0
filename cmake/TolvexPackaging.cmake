# Where the program goes when installed: `cmake --install` follows the GNU
# layout under its prefix.

include(GNUInstallDirs)

# The one name the desktop knows the program by: the desktop entry, the icon
# in the theme, the AppStream component and the program itself
# (QGuiApplication::desktopFileName) all carry it, so that the desktop can
# match the running window to its entry and icon.
set(TOLVEX_APP_ID "org.tolvex.Tolvex")
