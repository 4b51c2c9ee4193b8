# Desktop integration and the .deb package: the menu entry, the icon in the hicolor theme
# and the AppStream description go next to the program, under the freedesktop names of
# the application id; the manual page, the copyright and the changelog where Debian keeps
# them.
set(COLOUR_BANDS_APP_ID org.colourbands.ColourBands)
# A placeholder address under a reserved domain: whoever publishes the package sets theirs.
set(COLOUR_BANDS_PACKAGE_MAINTAINER "Colour Bands developers <colour-bands@colourbands.invalid>"
    CACHE STRING "Maintainer field of the .deb package and its changelog")
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)

# The theme icons are the program's own XPM icons, written as PNG at build time.
add_executable(xpm_to_png ${packaging_dir}/xpm_to_png.cpp)
target_link_libraries(xpm_to_png PRIVATE Qt6::Gui)
set(icon_pngs)
foreach(size IN ITEMS 16 32)
  set(png ${packaging_out}/icons/${size}x${size}/${COLOUR_BANDS_APP_ID}.png)
  set(xpm ${PROJECT_SOURCE_DIR}/app/icon/icon-${size}.xpm)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_out}/icons/${size}x${size}
    COMMAND xpm_to_png ${xpm} ${png} ${size}
    DEPENDS xpm_to_png ${xpm}
    COMMENT "Icon ${size}x${size} for the desktop"
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${icon_pngs})

configure_file(${packaging_dir}/${COLOUR_BANDS_APP_ID}.metainfo.xml.in
               ${packaging_out}/${COLOUR_BANDS_APP_ID}.metainfo.xml @ONLY)
install(FILES ${packaging_dir}/${COLOUR_BANDS_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_out}/${COLOUR_BANDS_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page, the copyright and the changelog, compressed as Debian wants them:
# gzip -9 without a time stamp, so the same sources give the same bytes.
configure_file(${packaging_dir}/changelog.in ${packaging_out}/changelog @ONLY)
configure_file(${packaging_dir}/colour-bands.1.in ${packaging_out}/colour-bands.1 @ONLY)
set(gzipped)
foreach(source IN ITEMS ${packaging_out}/colour-bands.1 ${packaging_out}/changelog)
  get_filename_component(name ${source} NAME)
  add_custom_command(
    OUTPUT ${packaging_out}/${name}.gz
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" gzip ${source} ${packaging_out}/${name}.gz
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND gzipped ${packaging_out}/${name}.gz)
endforeach()
add_custom_target(package_documents ALL DEPENDS ${gzipped})
set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/colour-bands)
install(FILES ${packaging_out}/colour-bands.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_dir}/copyright ${packaging_out}/changelog.gz DESTINATION ${doc_dir})

# cpack -G DEB in the build tree makes colour-bands_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME colour-bands)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Colour Bands developers")
set(CPACK_PACKAGE_CONTACT ${COLOUR_BANDS_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines of the long description stay within 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Choose resistor, capacitor or inductor and the number of bands, click one"
  "colour for each band, and read the nominal, the multiplier, the full value,"
  "the tolerance and, for capacitors, the rated voltage. The window is in"
  "Russian; numbers follow the decimal separator of the locale.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# Library dependencies are read off the program by dpkg-shlibdeps; the fonts are the ones
# the window's Cyrillic captions are drawn with, and Qt's Wayland plugin lets the program
# run natively on a Wayland desktop (without it Qt falls back to X through Xwayland); Qt's
# translations give its own texts (the output boxes' context menu) in Russian.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-liberation2 | fonts-dejavu-core, qt6-wayland, qt6-translations-l10n")
include(CPack)
