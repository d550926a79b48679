# Makes the files of the package that come from CHANGELOG.md and the version
# in project(): the Debian changelog (changelog.gz), the manual page
# (quorvane.1.gz) and the AppStream description with its releases.
#
#   cmake -DSOURCE_DIR=... -DOUTPUT_DIR=... -DVERSION=... -DMAINTAINER=...
#         -DMODULE_PATH=... -P generate.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var SOURCE_DIR OUTPUT_DIR VERSION MAINTAINER MODULE_PATH)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "generate.cmake: ${var} not given")
  endif()
endforeach()

set(changelog_md ${SOURCE_DIR}/CHANGELOG.md)
# A CMake list is split at ";": the text's own semicolons travel as the unit
# separator character and are put back in the files written.
string(ASCII 31 semicolon)
file(READ ${changelog_md} text)
string(REPLACE ";" "${semicolon}" text "${text}")
string(REPLACE "\r" "" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

# "Sun, 13 Dec 2026" for a date given as 2026-12-13 (Sakamoto's weekday).
function(rfc_day date out)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" _ "${date}")
  math(EXPR y "${CMAKE_MATCH_1}")
  math(EXPR m "${CMAKE_MATCH_2}")
  math(EXPR d "${CMAKE_MATCH_3}")
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR i "${m} - 1")
  list(GET offsets ${i} offset)
  set(yy ${y})
  if(m LESS 3)
    math(EXPR yy "${y} - 1")
  endif()
  math(EXPR weekday "(${yy} + ${yy} / 4 - ${yy} / 100 + ${yy} / 400 + ${offset} + ${d}) % 7")
  set(days Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET days ${weekday} day)
  list(GET months ${i} month)
  set(${out} "${day}, ${CMAKE_MATCH_3} ${month} ${y}" PARENT_SCOPE)
endfunction()

function(xml_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(debian "")
set(releases "")
set(entry_version "")
set(item "")
set(line_number 0)

# Ends the list item being read: into the AppStream release as one line.
macro(end_item)
  if(NOT item STREQUAL "")
    xml_escape("${item}" escaped)
    string(APPEND releases "          <li>${escaped}</li>\n")
    set(item "")
  endif()
endmacro()

macro(end_entry)
  end_item()
  if(NOT entry_version STREQUAL "")
    if(NOT entry_has_items)
      message(FATAL_ERROR "${changelog_md}: release ${entry_version} lists no change")
    endif()
    rfc_day(${entry_date} day)
    string(APPEND debian "\n -- ${MAINTAINER}  ${day} 12:00:00 +0000\n")
    string(APPEND releases "        </ul>\n      </description>\n    </release>\n")
  endif()
endmacro()

foreach(line IN LISTS lines)
  math(EXPR line_number "${line_number} + 1")
  set(where "${changelog_md}:${line_number}")
  if(line MATCHES "^## ")
    end_entry()
    if(NOT line MATCHES "^## ([0-9][0-9.]*) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
      message(FATAL_ERROR "${where}: a release heading is \"## <version> (<YYYY-MM-DD>)\"")
    endif()
    set(entry_version ${CMAKE_MATCH_1})
    set(entry_date ${CMAKE_MATCH_2})
    set(entry_has_items FALSE)
    if(NOT DEFINED newest_version)
      set(newest_version ${entry_version})
      set(newest_date ${entry_date})
    elseif(NOT entry_date STRLESS_EQUAL previous_date)
      message(FATAL_ERROR "${where}: releases go newest first")
    endif()
    set(previous_date ${entry_date})
    if(NOT debian STREQUAL "")
      string(APPEND debian "\n")
    endif()
    string(APPEND debian "quorvane (${entry_version}) unstable; urgency=medium\n\n")
    string(APPEND releases
           "    <release version=\"${entry_version}\" date=\"${entry_date}\">\n"
           "      <description>\n        <ul>\n")
  elseif(entry_version STREQUAL "")
    # The introduction above the first release.
  elseif(line MATCHES "^- (.+)$")
    end_item()
    set(item "${CMAKE_MATCH_1}")
    set(entry_has_items TRUE)
    string(APPEND debian "  * ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^  ([^ ].*)$" AND NOT item STREQUAL "")
    string(APPEND item " ${CMAKE_MATCH_1}")
    string(APPEND debian "    ${CMAKE_MATCH_1}\n")
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "${where}: a release lists its changes as \"- \" items")
  endif()
  string(LENGTH "${line}" width)
  if(width GREATER 76 AND NOT entry_version STREQUAL "")
    message(FATAL_ERROR "${where}: longer than 76 columns")
  endif()
endforeach()
end_entry()

if(NOT DEFINED newest_version)
  message(FATAL_ERROR "${changelog_md}: no release")
endif()
if(NOT newest_version STREQUAL VERSION)
  message(FATAL_ERROR "${changelog_md}: the newest release is ${newest_version}, "
                      "but project() in CMakeLists.txt gives ${VERSION}")
endif()

# gzip -n leaves out the name and time, so the same sources give the same bytes.
function(gzip_to input output)
  execute_process(COMMAND gzip -9 -n -c INPUT_FILE ${input} OUTPUT_FILE ${output}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${input}")
  endif()
endfunction()

string(REPLACE "${semicolon}" ";" debian "${debian}")
string(REPLACE "${semicolon}" ";" releases "${releases}")
file(WRITE ${OUTPUT_DIR}/changelog "${debian}")
gzip_to(${OUTPUT_DIR}/changelog ${OUTPUT_DIR}/changelog.gz)

set(PROJECT_VERSION ${VERSION})
set(QUORVANE_RELEASE_DATE ${newest_date})
set(QUORVANE_MODULE_PATH ${MODULE_PATH})
configure_file(${SOURCE_DIR}/packaging/quorvane.1.in ${OUTPUT_DIR}/quorvane.1 @ONLY)
gzip_to(${OUTPUT_DIR}/quorvane.1 ${OUTPUT_DIR}/quorvane.1.gz)

string(REGEX REPLACE "\n$" "" QUORVANE_RELEASES "${releases}")
configure_file(${SOURCE_DIR}/packaging/example.quorvane.Practice.metainfo.xml.in
               ${OUTPUT_DIR}/example.quorvane.Practice.metainfo.xml @ONLY)
