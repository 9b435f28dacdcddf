# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Builds the Debian package from the build tree with CPack and reads it back:
# its name, its control fields and where each file lands.
#   cmake -DBUILD_DIR=<build> -DOUT=<scratch> -DVERSION=<version> -DCPACK=<cpack> -P check_package.cmake
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${CPACK}" -G DEB -B "${OUT}" --config "${BUILD_DIR}/CPackConfig.cmake"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed (exit ${result}):\n${out}")
endif()

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(deb "${OUT}/vellisk_${VERSION}_${arch}.deb")
if(NOT EXISTS "${deb}")
    file(GLOB made "${OUT}/*.deb")
    message(FATAL_ERROR "expected ${deb}, cpack made: ${made}")
endif()

execute_process(COMMAND dpkg-deb --field "${deb}" Package Version Architecture Section Homepage Maintainer
                OUTPUT_VARIABLE fields RESULT_VARIABLE result)
execute_process(COMMAND dpkg-deb --field "${deb}" Depends OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND dpkg-deb --field "${deb}" Description OUTPUT_VARIABLE description)
foreach(wanted "Package: vellisk" "Version: ${VERSION}" "Architecture: ${arch}" "Section: electronics"
               "Homepage: http" "Maintainer: ")
    string(FIND "${fields}" "${wanted}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the control fields lack '${wanted}':\n${fields}")
    endif()
endforeach()
# A summary, then a long description whose lines each start with one space.
string(REGEX REPLACE "\n$" "" description "${description}")
string(REPLACE "\n" ";" description_lines "${description}")
list(POP_FRONT description_lines summary)
list(LENGTH description_lines long_lines)
if(long_lines LESS 2)
    message(FATAL_ERROR "no long description:\n${description}")
endif()
foreach(line ${description_lines})
    if(NOT line MATCHES "^ [^ ]")
        message(FATAL_ERROR "badly indented description line '${line}':\n${description}")
    endif()
endforeach()

# The libraries come from dpkg-shlibdeps; what Qt loads at run time is named by hand.
string(REPLACE ", " ";" dependencies "${depends}")
list(TRANSFORM dependencies REPLACE " .*" "")
foreach(wanted libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins qt6-wayland fonts-liberation fonts-dejavu-core)
    if(NOT wanted IN_LIST dependencies)
        message(FATAL_ERROR "Depends lacks ${wanted}: ${depends}")
    endif()
endforeach()
if(depends MATCHES "-dev( |,|$)")
    message(FATAL_ERROR "Depends names a development package: ${depends}")
endif()

execute_process(COMMAND dpkg-deb --contents "${deb}" OUTPUT_VARIABLE contents)
# The files the desktop reads are named after the colour-code window's menu
# entry's id; the workbench's after that id with ".Workbench" after it.
string(REGEX MATCHALL " \\./usr/share/applications/[^/\n]+\\.desktop\n" entries "${contents}")
list(FILTER entries EXCLUDE REGEX "\\.Workbench\\.desktop\n$")
if(NOT entries MATCHES "^ \\./usr/share/applications/([^/\n]+)\\.desktop\n$")
    message(FATAL_ERROR "the package holds no menu entry for the colour-code window, or more than one:\n${contents}")
endif()
set(id "${CMAKE_MATCH_1}")
set(workbench_id "${id}.Workbench")
set(icons ./usr/share/icons/hicolor)
set(paths ./usr/bin/vellisk ./usr/libexec/vellisk/vellisk-window ./usr/share/applications/${id}.desktop ./usr/share/metainfo/${id}.metainfo.xml
          ./usr/share/man/man1/vellisk.1.gz ./usr/share/doc/vellisk/copyright ./usr/share/doc/vellisk/changelog.gz ./usr/share/doc/vellisk/NEWS.gz
          ./usr/share/doc/vellisk/screenshots/decoder.png ./usr/share/doc/vellisk/screenshots/encoder.png
          ${icons}/scalable/apps/${id}.svg ./usr/share/bash-completion/completions/vellisk
          ./usr/share/applications/${workbench_id}.desktop ${icons}/scalable/apps/${workbench_id}.svg
          ./usr/share/zsh/vendor-completions/_vellisk)
foreach(size 16 24 32 48 64 128 256)
    list(APPEND paths ${icons}/${size}x${size}/apps/${id}.png ${icons}/${size}x${size}/apps/${workbench_id}.png)
endforeach()
foreach(path ${paths})
    string(FIND "${contents}" " ${path}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the package lacks ${path}:\n${contents}")
    endif()
endforeach()
# Nothing outside /usr, and nothing a build leaves behind.
string(REGEX MATCHALL " \\./[^\n]*" listed "${contents}")
foreach(path ${listed})
    if(NOT path MATCHES "^ \\./(usr/.*)?$" OR path MATCHES "\\.(a|h|cmake|o)$")
        message(FATAL_ERROR "the package should not hold ${path}")
    endif()
endforeach()
# The packaged programs are stripped, and must still carry the version block
# that `vellisk --version` and the About window read from them.
execute_process(COMMAND dpkg-deb --extract "${deb}" "${OUT}/root" COMMAND_ERROR_IS_FATAL ANY)
foreach(program usr/bin/vellisk usr/libexec/vellisk/vellisk-window)
    file(STRINGS "${OUT}/root/${program}" version_strings REGEX "^(FileVersion|${VERSION})$")
    if(NOT "FileVersion" IN_LIST version_strings OR NOT "${VERSION}" IN_LIST version_strings)
        message(FATAL_ERROR "the packaged ${program} lost its version block")
    endif()
endforeach()
file(REMOVE_RECURSE "${OUT}")
