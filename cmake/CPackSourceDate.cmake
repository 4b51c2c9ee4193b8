# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# Run by cpack before it packs. The package's files and archive members carry one fixed
# time, SOURCE_DATE_EPOCH, in place of the time of packing, so that the same sources pack to
# the same bytes: the caller's, else the time of the last commit, else (sources without git)
# the date of the newest debian/changelog entry, as dpkg-buildpackage takes it.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(commit_time)
  if(EXISTS "${CPACK_COLOUR_BANDS_SOURCE_DIR}/.git")
    execute_process(COMMAND git log -1 --format=%ct
                    WORKING_DIRECTORY "${CPACK_COLOUR_BANDS_SOURCE_DIR}"
                    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
  endif()
  if(commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
  else()
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_COLOUR_BANDS_CHANGELOG_EPOCH})
  endif()
endif()
