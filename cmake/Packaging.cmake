# SPDX-License-Identifier: GPL-3.0-or-later
#
# Debian package of the tutor, built by cpack (see scripts/package).
# The library dependencies (Qt and the C++ runtime) are worked out by
# dpkg-shlibdeps from the installed program.

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")

set(CPACK_PACKAGE_NAME brenvola)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Brenvola tutor developers")
set(CPACK_PACKAGE_CONTACT "The Brenvola tutor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "tutor for the Brenvola method of speed multiplication")
set(CPACK_PACKAGE_DESCRIPTION
"The pupil types a multiplicand of up to four digits and a one-digit
multiplier, then writes the product one digit at a time from right to
left. The tutor accepts only the right digit in each cell, shows the tens
the method carries from column to column, explains how to get the digit
of the focused column, shows the whole rule for the multiplier and says
'Very Good!' when the product is complete. A story page, a help page
and an about page stand around the work page.")

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME brenvola)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Brenvola tutor developers")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-comic-neue)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
