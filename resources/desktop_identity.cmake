# SPDX-License-Identifier: GPL-3.0-or-later
# The one reverse-DNS id the desktop knows Vellisk by: it names the desktop
# entry, the metainfo file and the icon, and the program hands it to Qt so a
# compositor or dock can match the window to them. It is the website's host
# read backwards, then the product: https://example.com/ gives com.example.Vellisk.
if(NOT VELLISK_WEBSITE MATCHES "^[A-Za-z][A-Za-z0-9+.-]*://([^/:?#@]+)")
    message(FATAL_ERROR "VELLISK_WEBSITE must be an address with a host name, such as https://example.com/, not '${VELLISK_WEBSITE}'")
endif()
string(TOLOWER "${CMAKE_MATCH_1}" website_host)
string(REGEX REPLACE "^www\\." "" website_host "${website_host}")
string(REPLACE "." ";" host_labels "${website_host}")
list(REVERSE host_labels)
set(VELLISK_APP_ID "")
foreach(label IN LISTS host_labels)
    # Each part of an id may hold letters, digits and underscores and may not
    # begin with a digit; a hyphen is allowed but breaks D-Bus names.
    string(REGEX REPLACE "[^a-z0-9_]" "_" label "${label}")
    if(label MATCHES "^[0-9]")
        set(label "_${label}")
    endif()
    if(NOT label STREQUAL "")
        string(APPEND VELLISK_APP_ID "${label}.")
    endif()
endforeach()
string(APPEND VELLISK_APP_ID "${PROJECT_NAME}")

# Software centres fetch the screenshots from the website's screenshots/
# folder; the copies installed with the documentation are for people.
set(website_folder "${VELLISK_WEBSITE}")
if(NOT website_folder MATCHES "/$")
    string(APPEND website_folder "/")
endif()
set(VELLISK_SCREENSHOTS_URL "${website_folder}screenshots/")
