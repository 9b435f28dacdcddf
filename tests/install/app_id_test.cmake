# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# The desktop id derived from website addresses of every shape the setting
# may take, and the addresses that name no host.
#   cmake -P app_id_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../resources/app_id.cmake)

set(failures "")
# address | expected id ("" when the address names no host)
foreach(row
        "https://example.com/|com.example.Vellisk"
        "https://example.com|com.example.Vellisk"
        "https://www.Example.COM/tools/vellisk.html|com.example.Vellisk"
        "http://my-site.co.uk:8080/x?y=1|uk.co.my_site.Vellisk"
        "https://user:secret@shop.example.org/|org.example.shop.Vellisk"
        "https://3d.example.net/|net.example._3d.Vellisk"
        "https://localhost/|localhost.Vellisk"
        "example.com|"
        "https:///only/a/path|"
        "|")
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 address)
    list(GET row 1 expected)
    vellisk_website_host(host "${address}")
    set(id "")
    if(NOT host STREQUAL "")
        vellisk_app_id(id "${host}" Vellisk)
    endif()
    if(NOT id STREQUAL expected)
        string(APPEND failures "\n  '${address}' gives '${id}', not '${expected}'")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "wrong desktop ids:${failures}")
endif()
