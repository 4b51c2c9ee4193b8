# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# The tests built for Windows run under wine: every test program goes through wine_run.sh
# (the emulator CMake and ctest put in front of it), with Qt's DLLs on wine's path and the
# fonts Qt's offscreen platform reads on Windows: only those in its own lib/fonts.
# Debian's wine command only says, each time, that the 32-bit half is not installed.
find_program(WINE_PROGRAM NAMES wine64 wine PATHS /usr/lib/wine REQUIRED)
find_program(WINESERVER_PROGRAM NAMES wineserver64 wineserver PATHS /usr/lib/wine REQUIRED)
find_program(WINEBOOT_PROGRAM wineboot REQUIRED)
set(wine_prefixes ${CMAKE_BINARY_DIR}/wine-prefixes)
set(wine_qt ${CMAKE_BINARY_DIR}/wine-qt)
# Qt's DLLs and the compiler's runtime (libstdc++, libgcc, libssp, winpthread).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name
                OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(compiler_runtime ${libgcc} DIRECTORY)
set(wine_path)
foreach(dir ${QT6_INSTALL_PREFIX}/bin ${compiler_runtime} /usr/x86_64-w64-mingw32/lib)
  string(REPLACE "/" "\\" dir "Z:${dir}")
  string(APPEND wine_path "${dir};")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine_run.sh.in ${CMAKE_BINARY_DIR}/wine_run.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine_run.sh)
# Discovering the test cases needs wine as well: at test time, not while building.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# The faces the Linux tests find through fontconfig (Liberation Sans for Arial and MS Sans
# Serif, DejaVu Sans for anything else).
file(GLOB wine_fonts /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf
     /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
if(NOT wine_fonts)
  message(FATAL_ERROR "No Liberation Sans or DejaVu Sans fonts (fonts-liberation2, fonts-dejavu-core)")
endif()
file(COPY ${wine_fonts} DESTINATION ${wine_qt}/lib/fonts)
# Qt's own texts in Russian, as the program ships them.
file(COPY /usr/share/qt6/translations/qtbase_ru.qm DESTINATION ${wine_qt}/translations)

# Every test program in one folder, with a qt.conf that points Qt at its plugins and fonts.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
file(WRITE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/qt.conf
     "[Paths]\nPrefix=Z:${QT6_INSTALL_PREFIX}\nLibraries=Z:${wine_qt}/lib\n"
     "Translations=Z:${wine_qt}/translations\n")

# Listing a test program's cases is its first run under wine on a fresh machine: it waits
# for the wine prefix to be made (several seconds), longer than the 5 s CTest allows.
function(gtest_discover_tests target)
  _gtest_discover_tests(${target} DISCOVERY_TIMEOUT 180 ${ARGN})
endfunction()
