# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts in scripts/: the repository root and the Debian
# packages a command needs.

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# What every build needs: compiler, CMake, Qt 6 Widgets and Qt Test, Qt's
# lrelease for the translations and the CMake functions that run it
# (qt6-tools-dev), the free stand-in for the comic face the digit cells
# prefer, and libpq's headers (the record of a class on a PostgreSQL server).
build_packages=(cmake g++ make qt6-base-dev qt6-l10n-tools qt6-tools-dev fonts-comic-neue libpq-dev)

# What the tutor needs to run besides Qt: Qt's SQLite driver, which keeps the
# pupils' record, Qt's PostgreSQL driver, which sends it to a class's server
# where a school has one, and Qt's own translations, so that its boxes, the
# file dialog and the names of keys speak the pupil's language.
run_packages=(libqt6sql6-sqlite libqt6sql6-psql qt6-translations-l10n)

# What the tests need besides: Qt's private headers, through which the test
# that listens as a screen reader switches Qt's accessibility on, Qt's
# translations, which a test checks are loaded, and a PostgreSQL server of
# their own for the class's record (scripts/lib/postgres.sh).
test_packages=(qt6-base-private-dev "${run_packages[@]}" postgresql)

# What the test that listens with Orca needs: the screen reader, a private
# X display, a session bus with the accessibility bus, a window manager,
# speech-dispatcher with espeak-ng (to no sound card), and xdotool for the
# keys.
screen_reader_packages=(orca xvfb xauth dbus at-spi2-core openbox speech-dispatcher
                        speech-dispatcher-espeak-ng espeak-ng xdotool)

# ensure_packages NAME...: installs those of the Debian packages that are
# missing, as root or through sudo.
ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q '^install ok installed$'; then
            missing+=("$pkg")
        fi
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0

    local as_root=()
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Missing Debian packages: ${missing[*]}. Install them as root, or install sudo." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]} ..." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# For AddressSanitizer and UndefinedBehaviorSanitizer: the first report ends
# the program with a stack trace, and leaks are reported at its end.
sanitizer_options=halt_on_error=1:abort_on_error=0:detect_leaks=1:print_stacktrace=1
