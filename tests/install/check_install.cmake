# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Installs the build into a scratch prefix and checks what a desktop and a
# software centre find there: the program, its menu entry, its metainfo, its
# icon at every size, the manual page and the documentation, each accepted by
# the tools that read them.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<scratch> -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

function(require_tool var name)
    find_program(${var} ${name})
    if(NOT ${var})
        message(FATAL_ERROR "${name} is missing: scripts/setup.sh test installs it")
    endif()
endfunction()
require_tool(desktop_file_validate desktop-file-validate)
require_tool(appstreamcli appstreamcli)
require_tool(groff groff)
require_tool(gzip gzip)

# Runs a checker and fails on anything it says: a warning is as bad as an error.
function(require_silent what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
        message(FATAL_ERROR "${what} (exit ${result}):\n${out}${err}")
    endif()
endfunction()

# The entry names the id everything else is named after.
file(GLOB entries "${PREFIX}/share/applications/*.desktop")
list(LENGTH entries count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one desktop entry, found: ${entries}")
endif()
get_filename_component(id "${entries}" NAME_WLE)
if(NOT id MATCHES "^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)+$")
    message(FATAL_ERROR "'${id}' is not a reverse-DNS application id")
endif()

set(metainfo "${PREFIX}/share/metainfo/${id}.metainfo.xml")
set(man_page "${PREFIX}/share/man/man1/vellisk.1.gz")
set(doc "${PREFIX}/share/doc/vellisk")
foreach(f "${PREFIX}/bin/vellisk" "${PREFIX}/libexec/vellisk/vellisk-window" "${metainfo}" "${man_page}" "${doc}/copyright"
          "${PREFIX}/share/icons/hicolor/scalable/apps/${id}.svg")
    if(NOT EXISTS "${f}")
        message(FATAL_ERROR "not installed: ${f}")
    endif()
endforeach()

# The installed `vellisk` answers commands itself and finds the window
# program beside it: what it cannot answer, the window program refuses.
execute_process(COMMAND "${PREFIX}/bin/vellisk" --version OUTPUT_VARIABLE out RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT out MATCHES "^Vellisk [0-9]+\\.[0-9]+\\.[0-9]+, Build [0-9]+\n$")
    message(FATAL_ERROR "the installed vellisk --version gave (exit ${result}): ${out}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${PREFIX}
                        "${PREFIX}/bin/vellisk" --no-such-option
                RESULT_VARIABLE result ERROR_VARIABLE err)
if(NOT result EQUAL 2 OR NOT err MATCHES "Unknown option 'no-such-option'")
    message(FATAL_ERROR "the installed vellisk did not hand over to its window program (exit ${result}): ${err}")
endif()

file(STRINGS "${entries}" lines)
foreach(wanted "[Desktop Entry]" "Type=Application" "Name=Vellisk" "Exec=vellisk" "Icon=${id}"
               "StartupNotify=true")
    if(NOT wanted IN_LIST lines)
        message(FATAL_ERROR "${entries} lacks the line '${wanted}'")
    endif()
endforeach()
require_silent("desktop-file-validate has something to say about ${entries}" "${desktop_file_validate}" "${entries}")

# The metainfo must name the same id and entry, and the program installed.
file(READ "${metainfo}" xml)
foreach(wanted "<id>${id}</id>" "<launchable type=\"desktop-id\">${id}.desktop</launchable>"
               "<binary>vellisk</binary>" "<project_license>GPL-3.0-or-later</project_license>")
    string(FIND "${xml}" "${wanted}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${metainfo} lacks ${wanted}")
    endif()
endforeach()
# Errors and warnings fail; pedantic notes (such as capitals in the id) may stay.
execute_process(COMMAND "${appstreamcli}" validate-tree --no-net "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR out MATCHES "(^|\n) *[EW]: ")
    message(FATAL_ERROR "appstreamcli rejects the installed tree (exit ${result}):\n${out}")
endif()

# The manual page, compressed as Debian installs them, formats without a warning.
execute_process(COMMAND "${gzip}" -dc "${man_page}" OUTPUT_FILE "${PREFIX}/vellisk.1" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${man_page} is not gzip data")
endif()
require_silent("groff warns about the manual page" "${groff}" -man -ww -z -Tutf8 "${PREFIX}/vellisk.1")

# Each icon is as large as the folder it is in says, and each screenshot is a
# picture: a PNG's IHDR chunk holds its width and height.
function(require_png file)
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
    file(READ "${file}" header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 32 signature)
    if(NOT signature STREQUAL "89504e470d0a1a0a0000000d49484452")
        message(FATAL_ERROR "${file} is not a PNG")
    endif()
    string(SUBSTRING "${header}" 32 8 w)
    string(SUBSTRING "${header}" 40 8 h)
    math(EXPR w "0x${w}")
    math(EXPR h "0x${h}")
    if(ARGC EQUAL 2 AND NOT (w EQUAL ARGV1 AND h EQUAL ARGV1))
        message(FATAL_ERROR "${file} is ${w} x ${h}, not ${ARGV1} x ${ARGV1}")
    endif()
    if(w EQUAL 0 OR h EQUAL 0)
        message(FATAL_ERROR "${file} is empty")
    endif()
endfunction()
foreach(size 16 24 32 48 64 128 256)
    require_png("${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${id}.png" ${size})
endforeach()
foreach(panel decoder encoder)
    require_png("${doc}/screenshots/${panel}.png")
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
