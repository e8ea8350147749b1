#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the Debian package of a built tree with cpack, in a temporary
# directory, and checks it: lintian reports no errors and no warnings, the
# copyright file is in the machine-readable (DEP-5) format, and the Debian
# changelog opens with the package's version, and the package recommends
# Qt's translations, which its boxes and dialogs speak, and Qt's PostgreSQL
# driver, for a class's server. Exits 77, which ctest counts
# as skipped, where lintian, dpkg-shlibdeps or file is not installed
# (scripts/test and scripts/package install them).
#
# Usage: check-package.sh BUILD_DIR [EXPECTED_VERSION]

set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
    echo "usage: $0 BUILD_DIR [EXPECTED_VERSION]" >&2
    exit 2
fi
build_dir=$1
expected_version=${2:-}

for tool in lintian dpkg-shlibdeps file; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (packages: lintian, dpkg-dev, file)"
        exit 77
    fi
done

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== cpack -G DEB"
if ! cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack failed" >&2
    exit 1
fi
debs=("$work"/out/*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
    echo "FAIL: cpack made no single .deb" >&2
    exit 1
fi
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
echo "ok   ${deb##*/}, version $version"
if [[ -n $expected_version && $version != "$expected_version"-* ]]; then
    fail "package version $version is not $expected_version with a Debian revision"
fi

echo "== depends"
depends=$(dpkg-deb -f "$deb" Depends)
if [[ ", $depends," == *", libqt6sql6-sqlite,"* || "$depends," == "libqt6sql6-sqlite,"* ]]; then
    echo "ok   depends on libqt6sql6-sqlite"
else
    fail "Depends '$depends' lacks libqt6sql6-sqlite (the driver of the pupils' record)"
fi

echo "== recommends"
recommends=$(dpkg-deb -f "$deb" Recommends)
if [[ ", $recommends," == *", qt6-translations-l10n,"* ]]; then
    echo "ok   recommends qt6-translations-l10n"
else
    fail "Recommends '$recommends' lacks qt6-translations-l10n (Qt's own dialogs in the pupil's language)"
fi
if [[ "$recommends," == *"libqt6sql6-psql,"* ]]; then
    echo "ok   recommends libqt6sql6-psql"
else
    fail "Recommends '$recommends' lacks libqt6sql6-psql (the driver of a class's server)"
fi

echo "== documents"
dpkg-deb -x "$deb" "$work/root"
doc=$work/root/usr/share/doc/brenvola
format='Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'
if [[ ! -f $doc/copyright ]]; then
    fail "no /usr/share/doc/brenvola/copyright"
elif [[ $(head -n 1 "$doc/copyright") != "$format" ]]; then
    fail "copyright does not start with the DEP-5 '$format'"
elif ! grep -q '^License: GPL-3.0-or-later$' "$doc/copyright"; then
    fail "copyright does not give GPL-3.0-or-later"
else
    echo "ok   DEP-5 copyright, GPL-3.0-or-later"
fi
if [[ ! -f $doc/changelog.Debian.gz ]]; then
    fail "no /usr/share/doc/brenvola/changelog.Debian.gz"
else
    top=$(gzip -dc "$doc/changelog.Debian.gz" | head -n 1)
    if [[ $top == "brenvola ($version) "* ]]; then
        echo "ok   changelog opens with $version"
    else
        fail "changelog opens with '$top', not version $version"
    fi
fi

echo "== lintian"
# Errors and warnings fail; infos and pedantic hints are shown.
status=0
out=$(lintian --display-info --pedantic --fail-on error,warning "$deb" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$out" || true
if [[ $status -ne 0 ]]; then
    fail "lintian reported errors or warnings"
else
    echo "ok   no errors, no warnings"
fi

if [[ $failures -ne 0 ]]; then
    echo "$failures problem(s) found in the Debian package" >&2
    exit 1
fi
echo "Debian package is complete and lintian-clean"
