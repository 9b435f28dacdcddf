# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Installs the build into a scratch prefix and checks what a desktop and a
# software centre find there: the program, its two menu entries (the
# colour-code window and the workbench), its metainfo, their icons at every size, the manual page, the shell completion and the
# documentation, each accepted by the tools that read them.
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

# Two menu entries: the colour-code window's names the id everything else is
# named after, and the workbench's is that id with ".Workbench" after it.
file(GLOB entries "${PREFIX}/share/applications/*.desktop")
list(LENGTH entries count)
set(workbench_entries ${entries})
list(FILTER workbench_entries INCLUDE REGEX "\\.Workbench\\.desktop$")
list(FILTER entries EXCLUDE REGEX "\\.Workbench\\.desktop$")
list(LENGTH workbench_entries workbench_count)
if(NOT count EQUAL 2 OR NOT workbench_count EQUAL 1)
    message(FATAL_ERROR "expected the program's and the workbench's desktop entries, found: ${entries} ${workbench_entries}")
endif()
get_filename_component(id "${entries}" NAME_WLE)
if(NOT id MATCHES "^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)+$")
    message(FATAL_ERROR "'${id}' is not a reverse-DNS application id")
endif()
set(workbench_id "${id}.Workbench")
if(NOT workbench_entries STREQUAL "${PREFIX}/share/applications/${workbench_id}.desktop")
    message(FATAL_ERROR "the workbench's entry is ${workbench_entries}, not named after ${workbench_id}")
endif()

set(metainfo "${PREFIX}/share/metainfo/${id}.metainfo.xml")
set(man_page "${PREFIX}/share/man/man1/vellisk.1.gz")
set(doc "${PREFIX}/share/doc/vellisk")
set(bash_completion "${PREFIX}/share/bash-completion/completions/vellisk")
foreach(f "${PREFIX}/bin/vellisk" "${PREFIX}/libexec/vellisk/vellisk-window" "${metainfo}" "${man_page}" "${doc}/copyright" "${doc}/NEWS.gz"
          "${PREFIX}/share/icons/hicolor/scalable/apps/${id}.svg"
          "${PREFIX}/share/icons/hicolor/scalable/apps/${workbench_id}.svg" "${bash_completion}"
          "${PREFIX}/share/zsh/vendor-completions/_vellisk")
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

# require_entry(<file> <line>...): the entry holds each line, and
# desktop-file-validate has nothing to say about it.
function(require_entry entry)
    file(STRINGS "${entry}" lines)
    foreach(wanted ${ARGN})
        if(NOT wanted IN_LIST lines)
            message(FATAL_ERROR "${entry} lacks the line '${wanted}'")
        endif()
    endforeach()
    require_silent("desktop-file-validate has something to say about ${entry}" "${desktop_file_validate}" "${entry}")
endfunction()
require_entry("${entries}" "[Desktop Entry]" "Type=Application" "Name=Vellisk" "Exec=vellisk" "Icon=${id}"
              "StartupNotify=true")
require_entry("${workbench_entries}" "[Desktop Entry]" "Type=Application" "Name=Vellisk Workbench"
              "Exec=vellisk workbench" "Icon=${workbench_id}" "StartupNotify=true")
# Docks tell the two windows apart by their class.
file(STRINGS "${entries}" class REGEX "^StartupWMClass=")
file(STRINGS "${workbench_entries}" workbench_class REGEX "^StartupWMClass=")
if(class STREQUAL "" OR workbench_class STREQUAL "" OR class STREQUAL workbench_class)
    message(FATAL_ERROR "the two entries need StartupWMClass lines of their own: '${class}', '${workbench_class}'")
endif()

# The metainfo must name the same id and entry, and the program installed.
file(READ "${metainfo}" xml)
foreach(wanted "<id>${id}</id>" "<launchable type=\"desktop-id\">${id}.desktop</launchable>"
               "<launchable type=\"desktop-id\">${workbench_id}.desktop</launchable>"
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

# bash-completion loads the file named after the command when its name is
# first completed: it must parse and register a function for vellisk.
require_tool(bash bash)
require_silent("the installed bash completion does not register vellisk" "${bash}" --norc --noprofile -c
               "source '${bash_completion}' && complete -p vellisk >/dev/null")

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
    require_png("${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${workbench_id}.png" ${size})
endforeach()
foreach(panel decoder encoder)
    require_png("${doc}/screenshots/${panel}.png")
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
