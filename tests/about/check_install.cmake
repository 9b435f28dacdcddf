cmake_minimum_required(VERSION 3.25)
# Installs the build into a scratch prefix and checks that a desktop would find
# the program, its menu entry and its icon there.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<scratch> -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(entry "${PREFIX}/share/applications/vellisk.desktop")
set(icon "${PREFIX}/share/icons/hicolor/32x32/apps/vellisk.png")
foreach(f "${PREFIX}/bin/vellisk" "${entry}" "${icon}")
    if(NOT EXISTS "${f}")
        message(FATAL_ERROR "not installed: ${f}")
    endif()
endforeach()

file(STRINGS "${entry}" lines)
foreach(wanted "[Desktop Entry]" "Type=Application" "Name=Vellisk" "Exec=vellisk" "Icon=vellisk")
    if(NOT wanted IN_LIST lines)
        message(FATAL_ERROR "${entry} lacks the line '${wanted}'")
    endif()
endforeach()

# A PNG's header: signature, then the IHDR chunk with width and height.
file(READ "${icon}" header LIMIT 24 HEX)
if(NOT header STREQUAL "89504e470d0a1a0a0000000d494844520000002000000020")
    message(FATAL_ERROR "${icon} is not a 32 x 32 PNG (header ${header})")
endif()

find_program(validate desktop-file-validate)
if(validate)
    execute_process(COMMAND "${validate}" "${entry}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "desktop-file-validate rejects ${entry}")
    endif()
endif()
file(REMOVE_RECURSE "${PREFIX}")
