# Desktop integration and the .deb package: the menu entry, the icon in the hicolor theme
# and the AppStream description go next to the program, under the freedesktop names of
# the application id.
set(COLOUR_BANDS_APP_ID org.colourbands.ColourBands)
set(COLOUR_BANDS_MAINTAINER "Colour Bands developers <colour-bands@localhost>"
    CACHE STRING "Maintainer field of the .deb package")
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

# cpack -G DEB in the build tree makes colour-bands_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME colour-bands)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Colour Bands developers")
set(CPACK_PACKAGE_CONTACT ${COLOUR_BANDS_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Choose resistor, capacitor or inductor and the number of bands, click one colour for \
each band, and read the nominal, the multiplier, the full value, the tolerance and, for \
capacitors, the rated voltage. The window is in Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# Library dependencies are read off the program by dpkg-shlibdeps; the fonts are the ones
# the window's Cyrillic captions are drawn with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2 | fonts-dejavu-core")
include(CPack)
