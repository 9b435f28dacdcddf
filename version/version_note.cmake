# SPDX-License-Identifier: GPL-3.0-or-later
# Included from the top CMakeLists.txt before any folder, so the program (app/)
# and the tests can both call it whatever order the folders are added in.

# vellisk_add_version_note(<target> [VERSION <a.b.c.d>] [PRODUCT_VERSION <text>] [PRODUCT_NAME <text>])
# Compiles a version block into <target>: fixed file and product version
# <a.b.c.d>, and the strings FileVersion, ProductVersion and ProductName. Each
# left out is the program's own: the project version, VELLISK_PRODUCT_VERSION
# and VELLISK_PRODUCT_NAME.
# The source goes straight into the target, never through a static library,
# so the linker cannot leave the block out.
function(vellisk_add_version_note target)
    cmake_parse_arguments(VN "" "VERSION;PRODUCT_VERSION;PRODUCT_NAME" "" ${ARGN})
    if(NOT DEFINED VN_VERSION)
        set(VN_VERSION ${PROJECT_VERSION})
    endif()
    if(NOT DEFINED VN_PRODUCT_VERSION)
        set(VN_PRODUCT_VERSION ${VELLISK_PRODUCT_VERSION})
    endif()
    if(NOT DEFINED VN_PRODUCT_NAME)
        set(VN_PRODUCT_NAME ${VELLISK_PRODUCT_NAME})
    endif()
    if(NOT VN_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
        message(FATAL_ERROR "vellisk_add_version_note: VERSION must have four numbers, not '${VN_VERSION}'")
    endif()
    foreach(n 1 2 3 4)
        if(CMAKE_MATCH_${n} GREATER 65535)
            message(FATAL_ERROR "vellisk_add_version_note: each part of ${VN_VERSION} must fit 16 bits")
        endif()
    endforeach()
    set(VN_TARGET ${target})
    set(VN_MAJOR ${CMAKE_MATCH_1})
    set(VN_MINOR ${CMAKE_MATCH_2})
    set(VN_RELEASE ${CMAKE_MATCH_3})
    set(VN_BUILD ${CMAKE_MATCH_4})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_note.cpp)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/version_note.cpp.in ${source} @ONLY)
    target_sources(${target} PRIVATE ${source})
    # The generated source includes the block's layout, "version/version_note.h".
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
