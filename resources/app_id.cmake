# SPDX-License-Identifier: GPL-3.0-or-later
# How the program's desktop id follows from its website.

# vellisk_website_host(<out> <address>)
# The host name in a web address, in lower case and without "www.", or an
# empty text when the address names no host.
function(vellisk_website_host out address)
    set(host "")
    if(address MATCHES "^[A-Za-z][A-Za-z0-9+.-]*://([^/?#@]*@)?([^/:?#@]+)")
        string(TOLOWER "${CMAKE_MATCH_2}" host)
        string(REGEX REPLACE "^www\\." "" host "${host}")
    endif()
    set(${out} "${host}" PARENT_SCOPE)
endfunction()

# vellisk_app_id(<out> <host> <product>)
# The reverse-DNS id of <product> made by <host>: example.com gives
# com.example.<product>.
function(vellisk_app_id out host product)
    string(REPLACE "." ";" labels "${host}")
    list(REVERSE labels)
    set(id "")
    foreach(label IN LISTS labels)
        # Each part of an id may hold letters, digits and underscores and may
        # not begin with a digit; a hyphen is allowed but breaks D-Bus names.
        string(REGEX REPLACE "[^a-z0-9_]" "_" label "${label}")
        if(label MATCHES "^[0-9]")
            set(label "_${label}")
        endif()
        if(NOT label STREQUAL "")
            string(APPEND id "${label}.")
        endif()
    endforeach()
    set(${out} "${id}${product}" PARENT_SCOPE)
endfunction()
