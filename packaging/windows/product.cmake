# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# The names the Windows program goes by, written once for the program file's version
# resource (app/windows_resources.rc.in) and for the installer (installer.nsi reads them from
# product.nsh in the build folder). The Russian name is the one the desktop entry and the
# AppStream catalogue give the program; the title is the main window's, by which the
# installer finds a running copy.
set(COLOUR_BANDS_DISPLAY_NAME "Цветовая маркировка")
set(COLOUR_BANDS_PUBLISHER "Colour Bands developers")
set(COLOUR_BANDS_WINDOW_TITLE "Vorna...!")
configure_file(${CMAKE_CURRENT_LIST_DIR}/product.nsh.in ${PROJECT_BINARY_DIR}/product.nsh @ONLY)
