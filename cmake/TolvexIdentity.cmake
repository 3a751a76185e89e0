# What the program is called and who makes it, stated once. The program reads
# these through headers generated from them, and the desktop entry, the
# AppStream data, the copyright file and the Debian package are filled in from
# them, so that changing one is one edit here.

# The one name the desktop knows the program by: the desktop entry, the icon
# in the theme, the AppStream component and the program itself
# (QGuiApplication::desktopFileName) all carry it, so that the desktop can
# match the running window to its entry and icon. Lower case, as AppStream
# asks of component ids.
set(TOLVEX_APP_ID "org.tolvex.tolvex")

# The caption of every error box and the name the desktop lists the program
# under; the window's own title bar reads differently (main_window.ui).
set(TOLVEX_TITLE "Программа расчета прямоугольной катушки Tolvex V1.0")

# The maker, as the window's contact labels show it and the package names it.
# Neutral values: they belong to no real person or company.
set(TOLVEX_MAKER "Лаборатория Tolvex")
set(TOLVEX_MAKER_PLACE "Россия, г. Примерск")
set(TOLVEX_MAKER_EMAIL "info@tolvex.example")
set(TOLVEX_MAKER_WEB_SITE "https://tolvex.example")
set(TOLVEX_MAKER_PHONE_FAX "+7 000 000-00-00")
set(TOLVEX_MAKER_MOBILE "+7 900 000-00-00")

# No licence has been granted yet; an SPDX reference that says so.
set(TOLVEX_LICENSE "LicenseRef-proprietary")
set(TOLVEX_COPYRIGHT_YEAR 2026)
