# SPDX-License-Identifier: GPL-3.0-or-later
#
# Debian package of the tutor, built by cpack (see scripts/package).
# The library dependencies (Qt and the C++ runtime) are worked out by
# dpkg-shlibdeps from the installed program. Before the package is made,
# cmake/DebianDocs.cmake adds the copyright file and the Debian changelog
# from data/debian/ and compresses the man page.

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")

set(CPACK_PACKAGE_NAME brenvola)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Brenvola tutor developers")
set(BRENVOLA_MAINTAINER
    "The Brenvola tutor developers <brenvola@users.noreply.github.io>")
set(CPACK_PACKAGE_CONTACT ${BRENVOLA_MAINTAINER})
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
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${BRENVOLA_MAINTAINER})
# The Debian revision: 1 for the first package of an upstream version.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's SQLite driver is a plugin, which the libraries the program links do
# not name: the pupils' record needs it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
# The comic face of the digit cells, Qt's own texts (the buttons of a box,
# the file dialog, the names of keys) in the pupil's language, and Qt's
# PostgreSQL driver, through which the computers of a class send their
# record to the school's server (brenvola --database postgresql); a computer
# at home works without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-comic-neue, qt6-translations-l10n, libqt6sql6-psql")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_BRENVOLA_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/data/debian)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianDocs.cmake)

# The newest entry of the Debian changelog names the version being packaged.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CPACK_BRENVOLA_DEBIAN_DIR}/changelog)
set(brenvola_deb_version ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
file(STRINGS ${CPACK_BRENVOLA_DEBIAN_DIR}/changelog brenvola_changelog_top
     REGEX "^brenvola \\(" LIMIT_COUNT 1)
if(NOT brenvola_changelog_top MATCHES "^brenvola \\(${brenvola_deb_version}\\) ")
    message(FATAL_ERROR
        "data/debian/changelog starts with '${brenvola_changelog_top}'; "
        "add an entry for ${brenvola_deb_version} at its top")
endif()

include(CPack)
