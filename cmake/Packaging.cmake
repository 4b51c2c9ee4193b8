# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# Desktop integration and the .deb package: the menu entry, the icon in the hicolor theme
# and the AppStream description go next to the program, under the freedesktop names of
# the application id; the manual page, the copyright and the changelog where Debian keeps
# them. debian/ holds the changelog, the copyright and the package fields once, for the
# Debian source package and for CPack's .deb alike.
include(${CMAKE_CURRENT_LIST_DIR}/DebianMetadata.cmake)

set(COLOUR_BANDS_APP_ID org.colourbands.ColourBands)
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)
set(debian_dir ${PROJECT_SOURCE_DIR}/debian)

# debhelper installs debian/copyright and debian/changelog itself.
option(COLOUR_BANDS_INSTALL_DOC_FILES "Install the copyright and the changelog in share/doc" ON)

# A new changelog entry or package field configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${debian_dir}/changelog
                                                               ${debian_dir}/control)
debian_read_changelog(changelog ${debian_dir}/changelog)
list(GET changelog_VERSIONS 0 changelog_version)
list(GET changelog_DATES 0 COLOUR_BANDS_RELEASE_DATE)
if(NOT changelog_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The newest entry of debian/changelog is version ${changelog_version}, "
                      "the project is version ${PROJECT_VERSION}: give both the same number")
endif()
debian_month_and_year(COLOUR_BANDS_RELEASE_MONTH ${COLOUR_BANDS_RELEASE_DATE})

# The theme icons. 16 and 32 px are the program's own XPM pictures, the ones its window
# shows, written as PNG at build time; the sizes software centres want (64 px and more)
# are drawn from the scalable icon, the same pictogram as vectors, which the theme gets too.
add_executable(xpm_to_png ${packaging_dir}/xpm_to_png.cpp)
target_link_libraries(xpm_to_png PRIVATE Qt6::Gui)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_svg ${PROJECT_SOURCE_DIR}/app/icon/icon.svg)
set(icon_pngs)
foreach(size IN ITEMS 16 32 64 128 256)
  set(png ${packaging_out}/icons/${size}x${size}/${COLOUR_BANDS_APP_ID}.png)
  if(size LESS_EQUAL 32)
    set(xpm ${PROJECT_SOURCE_DIR}/app/icon/icon-${size}.xpm)
    set(draw xpm_to_png ${xpm} ${png} ${size} 1)
    set(source ${xpm} xpm_to_png)
  else()
    set(draw ${RSVG_CONVERT} --width ${size} --height ${size} --format png
             --output ${png} ${icon_svg})
    set(source ${icon_svg})
  endif()
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_out}/icons/${size}x${size}
    COMMAND ${draw}
    DEPENDS ${source}
    COMMENT "Icon ${size}x${size} for the desktop"
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${icon_pngs})
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${COLOUR_BANDS_APP_ID}.svg)

# The AppStream releases are the changelog's entries, each with its items as the notes.
set(COLOUR_BANDS_METAINFO_RELEASES)
foreach(version date IN ZIP_LISTS changelog_VERSIONS changelog_DATES)
  string(APPEND COLOUR_BANDS_METAINFO_RELEASES
         "    <release version=\"${version}\" date=\"${date}\">\n")
  if(changelog_ITEMS_${version})
    string(APPEND COLOUR_BANDS_METAINFO_RELEASES "      <description>\n        <ul>\n")
    foreach(item IN LISTS changelog_ITEMS_${version})
      debian_unescape(item "${item}")
      string(REPLACE "&" "&amp;" item "${item}")
      string(REPLACE "<" "&lt;" item "${item}")
      string(REPLACE ">" "&gt;" item "${item}")
      string(APPEND COLOUR_BANDS_METAINFO_RELEASES "          <li>${item}</li>\n")
    endforeach()
    string(APPEND COLOUR_BANDS_METAINFO_RELEASES "        </ul>\n      </description>\n")
  endif()
  string(APPEND COLOUR_BANDS_METAINFO_RELEASES "    </release>\n")
endforeach()
string(STRIP "${COLOUR_BANDS_METAINFO_RELEASES}" COLOUR_BANDS_METAINFO_RELEASES)
configure_file(${packaging_dir}/${COLOUR_BANDS_APP_ID}.metainfo.xml.in
               ${packaging_out}/${COLOUR_BANDS_APP_ID}.metainfo.xml @ONLY)
install(FILES ${packaging_dir}/${COLOUR_BANDS_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_out}/${COLOUR_BANDS_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page, the copyright and the changelog, compressed as Debian wants them:
# gzip -9 without a time stamp, so the same sources give the same bytes.
configure_file(${packaging_dir}/colour-bands.1.in ${packaging_out}/colour-bands.1 @ONLY)
set(gzipped)
foreach(source IN ITEMS ${packaging_out}/colour-bands.1 ${debian_dir}/changelog)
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
if(COLOUR_BANDS_INSTALL_DOC_FILES)
  install(FILES ${debian_dir}/copyright ${packaging_out}/changelog.gz DESTINATION ${doc_dir})
endif()

# cpack -G DEB in the build tree makes colour-bands_<version>_<arch>.deb, with the fields
# of debian/control.
set(control ${debian_dir}/control)
debian_control_field(CPACK_PACKAGE_NAME ${control} 1 Package)
debian_control_field(CPACK_PACKAGE_CONTACT ${control} 0 Maintainer)
debian_control_field(CPACK_DEBIAN_PACKAGE_SECTION ${control} 0 Section)
debian_control_field(description ${control} 1 Description)
# The synopsis, then the long description, whose lines of a lone "." are empty lines.
string(FIND "${description}" "\n" synopsis_end)
string(SUBSTRING "${description}" 0 ${synopsis_end} CPACK_PACKAGE_DESCRIPTION_SUMMARY)
math(EXPR long_start "${synopsis_end} + 1")
string(SUBSTRING "${description}" ${long_start} -1 long_description)
set(CPACK_PACKAGE_DESCRIPTION "\n${long_description}\n")
foreach(pass IN ITEMS 1 2) # two, for two such lines in a row
  string(REGEX REPLACE "\n\\.\n" "\n\n" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
endforeach()
string(STRIP "${CPACK_PACKAGE_DESCRIPTION}" CPACK_PACKAGE_DESCRIPTION)
# Library dependencies are read off the program by dpkg-shlibdeps, as debhelper does.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
debian_control_relations(CPACK_DEBIAN_PACKAGE_DEPENDS ${control} 1 Depends)
debian_control_relations(CPACK_DEBIAN_PACKAGE_RECOMMENDS ${control} 1 Recommends)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Colour Bands developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackSourceDate.cmake)
set(CPACK_COLOUR_BANDS_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_COLOUR_BANDS_CHANGELOG_EPOCH ${changelog_EPOCH})
include(CPack)
