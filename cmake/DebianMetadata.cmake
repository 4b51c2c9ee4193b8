# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# debian/ holds the package's metadata once, for both ways of packaging the program: the
# Debian source package and CPack's .deb. These read what the install rules need from it:
# the releases from debian/changelog, the package fields from debian/control.

# The month names of the changelog's dates (RFC 5322), in order.
set(debian_month_abbreviations Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(debian_month_names January February March April May June July August September
                       October November December)

# Reads debian/changelog into <prefix>_VERSIONS and <prefix>_DATES (ISO 8601 dates),
# newest first; <prefix>_EPOCH, the newest entry's time in seconds since 1970; and, for
# each version v, <prefix>_ITEMS_<v>: its entry's items, each item one line of text. A
# semicolon in the text is kept as @SEMICOLON@, so that each item stays one list element;
# debian_unescape() gives it back.
function(debian_read_changelog prefix path)
  # " -- Name <address>  Tue, 22 Dec 2026 12:00:00 +0000": day, month, year, hours,
  # minutes, seconds, the zone's sign, hours and minutes.
  string(CONCAT trailer "^ -- .*>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) "
                        "([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+])([0-9][0-9])([0-9][0-9])$")
  file(READ ${path} text)
  string(REPLACE ";" "@SEMICOLON@" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(versions)
  set(dates)
  set(version)
  set(items)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[a-z0-9][a-z0-9.+-]* \\(([^)]+)\\) ")
      set(version ${CMAKE_MATCH_1})
      list(APPEND versions ${version})
      set(items)
    elseif(line MATCHES "^  \\* (.*)$")
      list(APPEND items "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^    +(.*)$" AND items)
      # A continuation line of the last item.
      list(POP_BACK items last)
      list(APPEND items "${last} ${CMAKE_MATCH_1}")
    elseif(line MATCHES "${trailer}")
      list(FIND debian_month_abbreviations ${CMAKE_MATCH_2} month)
      if(month LESS 0 OR NOT version)
        message(FATAL_ERROR "${path}: cannot read the date in \"${line}\"")
      endif()
      math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
      set(day ${CMAKE_MATCH_1})
      if(NOT dates)
        # Seconds since 1970 of the newest entry: days from the civil date, counting years
        # from March so that the leap day comes last, then the time of day and the zone.
        set(year ${CMAKE_MATCH_3})
        if(month LESS_EQUAL 2)
          math(EXPR year "${year} - 1")
          math(EXPR day_of_year "(153 * (${month} + 9) + 2) / 5 + ${day} - 1")
        else()
          math(EXPR day_of_year "(153 * (${month} - 3) + 2) / 5 + ${day} - 1")
        endif()
        math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400 \
                        + ${day_of_year} - 719468")
        math(EXPR epoch "${days} * 86400 + ${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 \
                         + ${CMAKE_MATCH_6} - ${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 \
                         + ${CMAKE_MATCH_9} * 60)")
        set(${prefix}_EPOCH ${epoch} PARENT_SCOPE)
      endif()
      string(LENGTH "${day}" day_length)
      string(LENGTH "${month}" month_length)
      if(day_length EQUAL 1)
        set(day 0${day})
      endif()
      if(month_length EQUAL 1)
        set(month 0${month})
      endif()
      list(APPEND dates ${CMAKE_MATCH_3}-${month}-${day})
      set(${prefix}_ITEMS_${version} "${items}" PARENT_SCOPE)
      set(version)
    endif()
  endforeach()
  list(LENGTH versions version_count)
  list(LENGTH dates date_count)
  if(version_count EQUAL 0 OR NOT version_count EQUAL date_count)
    message(FATAL_ERROR "${path}: not a changelog of complete entries")
  endif()
  set(${prefix}_VERSIONS "${versions}" PARENT_SCOPE)
  set(${prefix}_DATES "${dates}" PARENT_SCOPE)
endfunction()

function(debian_unescape out text)
  string(REPLACE "@SEMICOLON@" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# "December 2026" for the ISO date 2026-12-22, as a manual page's footer gives it.
function(debian_month_and_year out iso_date)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-" _ "${iso_date}")
  math(EXPR month "${CMAKE_MATCH_2} - 1" OUTPUT_FORMAT DECIMAL)
  list(GET debian_month_names ${month} name)
  set(${out} "${name} ${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# The value of <field> in paragraph <paragraph> (0 the source, 1 the first binary package)
# of debian/control: the first line and the continuation lines, joined by newlines, each
# continuation line without its leading space.
function(debian_control_field out path paragraph field)
  file(READ ${path} text)
  string(REPLACE ";" "@SEMICOLON@" text "${text}")
  string(REGEX REPLACE "\n\n+" ";" paragraphs "${text}")
  list(GET paragraphs ${paragraph} stanza)
  if(NOT "\n${stanza}" MATCHES "\n${field}:[ \t]*([^\n]*)((\n[ \t][^\n]*)*)")
    message(FATAL_ERROR "${path}: no ${field} field in paragraph ${paragraph}")
  endif()
  set(value "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
  string(REGEX REPLACE "\n[ \t]" "\n" value "${value}")
  debian_unescape(value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# A relationship field (Depends, Recommends) as one line, without the substitution
# variables that only debhelper fills in.
function(debian_control_relations out path paragraph field)
  debian_control_field(value ${path} ${paragraph} ${field})
  string(REGEX REPLACE "\\$\\{[^}]*\\}" "" value "${value}")
  string(REGEX REPLACE "[ \t\n]+" " " value "${value}")
  string(REGEX REPLACE "( ?,)+" "," value "${value}")
  string(REGEX REPLACE "^[ ,]+|[ ,]+$" "" value "${value}")
  string(REPLACE "," ", " value "${value}")
  string(REGEX REPLACE ",  +" ", " value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
