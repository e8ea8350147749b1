# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run by cpack (CPACK_PRE_BUILD_SCRIPTS, see cmake/Packaging.cmake) on the
# files staged for the Debian package, before the package is made. As Debian
# packages have them: /usr/share/doc/brenvola/copyright (DEP-5),
# changelog.Debian.gz and the lintian overrides from data/debian/, and the
# man pages compressed with gzip -9n (no name or time stamp, so the package
# is reproducible).

set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT IS_DIRECTORY ${root}/bin)
    message(FATAL_ERROR "no staged program in ${root}")
endif()
set(doc ${root}/share/doc/${CPACK_DEBIAN_PACKAGE_NAME})

function(gzip_9n file)
    execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "gzip -9n ${file} failed: ${status}")
    endif()
endfunction()

# install_file(FROM TO): a copy readable by all.
function(install_file from to)
    file(COPY_FILE ${from} ${to})
    file(CHMOD ${to} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

# make_directory(DIR): a directory open to all, in one that exists.
function(make_directory dir)
    file(MAKE_DIRECTORY ${dir})
    file(CHMOD ${dir} DIRECTORY_PERMISSIONS
         OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

# copy_without_spdx(FROM TO): the file without its first line, the SPDX
# comment of the repository, which has no place in these Debian formats.
function(copy_without_spdx from to)
    file(READ ${from} text)
    string(REGEX REPLACE "^# SPDX-License-Identifier:[^\n]*\n" "" text "${text}")
    file(WRITE ${to} "${text}")
    file(CHMOD ${to} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

make_directory(${root}/share/doc)
make_directory(${doc})
copy_without_spdx(${CPACK_BRENVOLA_DEBIAN_DIR}/copyright ${doc}/copyright)
copy_without_spdx(${CPACK_BRENVOLA_DEBIAN_DIR}/changelog ${doc}/changelog.Debian)
gzip_9n(${doc}/changelog.Debian)

set(overrides ${root}/share/lintian/overrides)
make_directory(${root}/share/lintian)
make_directory(${overrides})
install_file(${CPACK_BRENVOLA_DEBIAN_DIR}/lintian-overrides ${overrides}/${CPACK_DEBIAN_PACKAGE_NAME})

file(GLOB_RECURSE manpages ${root}/share/man/*)
list(FILTER manpages EXCLUDE REGEX "\\.gz$")
foreach(page IN LISTS manpages)
    gzip_9n(${page})
endforeach()
