#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs a built tree into a temporary stage and checks what lands there:
# every file is present (and nothing else), the desktop entry and the
# AppStream metainfo pass their validators, the icons are real pictures of
# the right sizes and the man page formats without warnings.
#
# Usage: check-install.sh BUILD_DIR [EXPECTED_VERSION]

set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
    echo "usage: $0 BUILD_DIR [EXPECTED_VERSION]" >&2
    exit 2
fi
build_dir=$1
expected_version=${2:-}

app_id=io.github.brenvola.Brenvola
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for tool in cmake desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "FAIL: $tool is not installed (packages: cmake, desktop-file-utils, appstream)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/stage
mkdir "$stage"

echo "== staged install of $build_dir into $stage"
if ! DESTDIR=$stage cmake --install "$build_dir" --prefix /usr >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    echo "FAIL: cmake --install failed" >&2
    exit 1
fi
root=$stage/usr

desktop=share/applications/$app_id.desktop
metainfo=share/metainfo/$app_id.metainfo.xml
svg=share/icons/hicolor/scalable/apps/$app_id.svg
manpage=share/man/man1/brenvola.1
schema=share/brenvola/brenvola.sql
icon_sizes=(16 32 48 64 128 256)

expected=(bin/brenvola "$desktop" "$metainfo" "$svg" "$manpage" "$schema")
for n in "${icon_sizes[@]}"; do
    expected+=("share/icons/hicolor/${n}x${n}/apps/$app_id.png")
done

echo "== installed files"
for f in "${expected[@]}"; do
    if [[ -f $root/$f && -s $root/$f ]]; then
        echo "ok   /usr/$f"
    else
        fail "/usr/$f is missing or empty"
    fi
done

# Nothing beyond the list: no libraries, headers or test programs.
while IFS= read -r -d '' path; do
    rel=${path#"$root"/}
    known=no
    for f in "${expected[@]}"; do
        [[ $rel == "$f" ]] && known=yes && break
    done
    [[ $known == yes ]] || fail "unexpected installed file ${path#"$stage"}"
done < <(find "$stage" \( -type f -o -type l \) -print0)

if [[ -f $root/bin/brenvola && ! -x $root/bin/brenvola ]]; then
    fail "/usr/bin/brenvola is not executable"
fi

echo "== icons"
# A PNG starts with its 8-byte signature, then the IHDR chunk whose data
# opens with the width and height as 32-bit big-endian numbers.
for n in "${icon_sizes[@]}"; do
    png=$root/share/icons/hicolor/${n}x${n}/apps/$app_id.png
    [[ -f $png ]] || continue
    signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
    if [[ $signature != 89504e470d0a1a0a ]]; then
        fail "${png#"$stage"} is not a PNG file"
        continue
    fi
    width=$(( 16#$(od -An -tx1 -j16 -N4 "$png" | tr -d ' \n') ))
    height=$(( 16#$(od -An -tx1 -j20 -N4 "$png" | tr -d ' \n') ))
    if [[ $width -ne $n || $height -ne $n ]]; then
        fail "${png#"$stage"} is ${width}x${height}, not ${n}x${n}"
    else
        echo "ok   ${n}x${n} PNG"
    fi
done
if [[ -f $root/$svg ]]; then
    if grep -q '<svg' "$root/$svg"; then
        echo "ok   scalable SVG"
    else
        fail "/usr/$svg has no <svg> element"
    fi
fi

echo "== desktop-file-validate"
if [[ -f $root/$desktop ]]; then
    # Errors fail the exit status; warnings only show in the output, so
    # both are looked for there. Hints are shown but allowed.
    status=0
    out=$(desktop-file-validate "$root/$desktop" 2>&1) || status=$?
    [[ -z $out ]] || printf '%s\n' "$out"
    if [[ $status -ne 0 ]] || grep -qE ': (error|warning): ' <<<"$out"; then
        fail "desktop-file-validate reported errors or warnings"
    else
        echo "ok   no errors, no warnings"
    fi
    # The entry must start the installed program and name the installed icon.
    entry_value() { sed -n "s/^$1=//p" "$root/$desktop" | head -n 1; }
    exec_line=$(entry_value Exec)
    [[ ${exec_line%% *} == brenvola ]] || fail "Exec is '$exec_line', not the installed brenvola"
    [[ $(entry_value Icon) == "$app_id" ]] || fail "Icon is '$(entry_value Icon)', not $app_id"
fi

echo "== appstreamcli validate --no-net"
if [[ -f $root/$metainfo ]]; then
    # Errors and warnings fail (appstreamcli exits non-zero for both, and the
    # E:/W: lines are checked as well); infos and pedantic hints are allowed.
    status=0
    out=$(appstreamcli validate --no-net "$root/$metainfo" 2>&1) || status=$?
    printf '%s\n' "$out"
    if [[ $status -ne 0 ]] || grep -qE '^[EW]: ' <<<"$out"; then
        fail "appstreamcli validate reported errors or warnings"
    fi
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$root/$metainfo" \
        || fail "metainfo does not launch $app_id.desktop"
    grep -q "<id>$app_id</id>" "$root/$metainfo" || fail "metainfo id is not $app_id"
    grep -q '<binary>brenvola</binary>' "$root/$metainfo" || fail "metainfo does not provide the brenvola binary"
    if [[ -n $expected_version ]]; then
        if grep -qE "<release version=\"$expected_version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"" "$root/$metainfo"; then
            echo "ok   release $expected_version listed"
        else
            fail "metainfo has no dated release for version $expected_version"
        fi
    fi
fi

echo "== man page"
if [[ -f $root/$manpage ]]; then
    if command -v groff >/dev/null 2>&1; then
        if out=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$root/$manpage" 2>&1) && [[ -z $out ]]; then
            echo "ok   groff -man -ww: no warnings"
        else
            printf '%s\n' "$out" >&2
            fail "groff reported problems in the man page"
        fi
    fi
    if command -v mandoc >/dev/null 2>&1; then
        if out=$(mandoc -Tlint -Wwarning "$root/$manpage" 2>&1) && [[ -z $out ]]; then
            echo "ok   mandoc -Tlint: no warnings"
        else
            printf '%s\n' "$out" >&2
            fail "mandoc reported problems in the man page"
        fi
    fi
    grep -q '^\.SH NAME' "$root/$manpage" || fail "man page has no NAME section"
fi

if [[ $failures -ne 0 ]]; then
    echo "$failures problem(s) found in the installed tree" >&2
    exit 1
fi
echo "installed tree is complete and valid"
