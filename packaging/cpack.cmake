# The Debian package: cpack -G DEB in the build tree.
set(CPACK_PACKAGE_NAME selenarium)
set(CPACK_PACKAGE_VENDOR "The Selenarium developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calendar with the phases of the Moon")
# One string: a list would lose the semicolons.
set(CPACK_PACKAGE_DESCRIPTION [=[
Selenarium shows one month at a time in a grid of days. For the selected
day it shows the share of the Moon's disc lit at 12:00 Universal Time, the
phase name, the Julian date and a picture of the Moon; for the month, the
days of New Moon, First Quarter, Full Moon and Last Quarter. Years 1 to 9999.

selenarium-almanac prints the same phases for any range of months as
tab-separated text.]=])
set(CPACK_PACKAGE_HOMEPAGE_URL ${SELENARIUM_HOMEPAGE})
set(CPACK_PACKAGE_CONTACT "The Selenarium developers <maintainers@selenarium.org>" CACHE STRING
    "Maintainer of the binary packages")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/build-[^/]*/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps (Qt's X11 platform plugin ships with
# libqt6gui6). The layout is measured in Liberation Sans: another face is
# wider and the texts would overrun their boxes.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Day and month names in scripts Liberation Sans lacks; Qt's Wayland platform,
# for a KDE or sway session, where the compositor draws the clock (without it
# Qt warns and falls back to XWayland). Recommended rather than depended on:
# the program runs without it wherever an X server answers, GNOME's session
# included, where it runs on XWayland anyway; apt installs it by default.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-core, fonts-noto-cjk, qt6-wayland")

include(CPack)
