# SPDX-License-Identifier: GPL-3.0-or-later
# The one reverse-DNS id the desktop knows Vellisk by: it names the desktop
# entry, the metainfo file and the icon, and the program hands it to Qt so a
# compositor or dock can match the window to them. It is the website's host
# read backwards, then the product: https://example.com/ gives com.example.Vellisk.
include(${CMAKE_CURRENT_LIST_DIR}/app_id.cmake)
vellisk_website_host(website_host "${VELLISK_WEBSITE}")
if(website_host STREQUAL "")
    message(FATAL_ERROR "VELLISK_WEBSITE must be an address with a host name, such as https://example.com/, not '${VELLISK_WEBSITE}'")
endif()
vellisk_app_id(VELLISK_APP_ID "${website_host}" "${VELLISK_PRODUCT_NAME}")

# Software centres fetch the screenshots from the website's screenshots/
# folder; the copies installed with the documentation are for people.
set(website_folder "${VELLISK_WEBSITE}")
if(NOT website_folder MATCHES "/$")
    string(APPEND website_folder "/")
endif()
set(VELLISK_SCREENSHOTS_URL "${website_folder}screenshots/")

# The workbench has a menu entry, icon and window of its own, so docks and
# task bars show it apart from the colour-code window: its id is the
# program's with ".Workbench" after it (com.example.Vellisk.Workbench). The
# id names its desktop entry and icon, and is the Wayland app id its window
# gives (QGuiApplication::setDesktopFileName); its X11 class, the
# application name Qt is given, is the entry's StartupWMClass.
set(VELLISK_WORKBENCH_NAME "${VELLISK_PRODUCT_NAME} Workbench")
set(VELLISK_WORKBENCH_APP_ID "${VELLISK_APP_ID}.Workbench")
set(VELLISK_WORKBENCH_DESKTOP_FILE "${VELLISK_WORKBENCH_APP_ID}.desktop")
set(VELLISK_WORKBENCH_WM_CLASS "${VELLISK_WORKBENCH_NAME}")
