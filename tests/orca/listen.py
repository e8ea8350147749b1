#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The tutor heard through the screen reader of the desktop.

Starts a desktop of its own: a private X display (Xvfb), a D-Bus session
bus and with it the accessibility bus, a window manager (openbox; without
one the screen reader hears nothing of the window), speech-dispatcher with
espeak-ng on ALSA's null device, and Orca writing what it says to its debug
file, whose "SPEECH OUTPUT:" lines are the transcript. Then it starts the
tutor, presses real keys on the display (xdotool) and checks what Orca said.

    listen.py TUTOR [WORKDIR]

Exit status 0 when every scenario was heard as it should be, 1 when one was
not (the transcript's path and its end are printed, and the work folder is
kept), 77 when a program it needs is missing. A WORKDIR given is kept.
BRENVOLA_SCENARIOS="name ..." runs only those scenarios.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
NEEDED = ["Xvfb", "dbus-daemon", "openbox", "speech-dispatcher", "xdotool", "orca"]

# How long one thing may take before the run gives up: generous, for a
# machine busy with other builds. Nothing is timed against these.
PATIENCE = 60


class NotHeard(Exception):
    pass


class Desktop:
    """The private desktop, its screen reader, and the tutor on it."""

    def __init__(self, tutor, work):
        self.tutor = tutor
        self.work = work
        self.processes = []
        self.debug_file = os.path.join(work, "screen-reader.log")
        self.env = dict(os.environ)
        for name in ("home", "runtime", "config", "data", "cache", "prefs"):
            os.makedirs(os.path.join(work, name), mode=0o700, exist_ok=True)
        self.env.update(
            HOME=os.path.join(work, "home"),
            XDG_RUNTIME_DIR=os.path.join(work, "runtime"),
            XDG_CONFIG_HOME=os.path.join(work, "config"),
            XDG_DATA_HOME=os.path.join(work, "data"),
            XDG_CACHE_HOME=os.path.join(work, "cache"),
            GSETTINGS_BACKEND="memory",
            LANG="C.UTF-8",
            LANGUAGE="en",
            NO_AT_BRIDGE="0",
        )
        for name in ("SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                     "SPEECHD_ADDRESS", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DISPLAY",
                     "ASAN_OPTIONS", "UBSAN_OPTIONS", "LC_ALL"):
            self.env.pop(name, None)

    # ---- Starting and stopping -------------------------------------------

    def start(self, args, log, **options):
        out = open(os.path.join(self.work, log), "w")
        process = subprocess.Popen(args, env=self.env, stdout=out, stderr=subprocess.STDOUT,
                                   start_new_session=True, **options)
        self.processes.append(process)
        return process

    def up(self):
        # The X display: Xvfb picks a free number and writes it to the pipe.
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1200x24",
                    "-nolisten", "tcp", "-noreset"], "xvfb.log", pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as displayfd:
            number = displayfd.readline().strip()
        if not number:
            raise NotHeard("Xvfb gave no display number")
        self.env["DISPLAY"] = ":" + number

        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                                "--address=unix:path=" + os.path.join(self.work, "runtime", "bus")],
                               env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               start_new_session=True, text=True)
        self.processes.append(bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()

        # Speech to no sound card: espeak-ng through ALSA's null device.
        speechd = os.path.join(self.work, "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher/modules", os.path.join(speechd, "modules"), dirs_exist_ok=True)
        with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
            conf.write('LogLevel 2\nAudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\nDefaultLanguage "en"\n')
        socket = os.path.join(self.work, "runtime", "speechd.sock")
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", speechd,
                    "--communication-method", "unix_socket", "--socket-path", socket,
                    "--log-dir", speechd, "--pid-file", os.path.join(speechd, "pid")],
                   "speech-dispatcher.log")
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        self.wait_for(lambda: os.path.exists(socket), "speech-dispatcher's socket")

        self.start(["openbox", "--sm-disable"], "openbox.log")
        self.start([os.path.join(HERE, "screen-reader"), self.debug_file,
                    os.path.join(self.work, "prefs")], "screen-reader.out")
        self.wait_for(lambda: "Screen reader on" in " ".join(self.transcript()),
                      "the screen reader to start")

    def start_tutor(self, *args):
        env = dict(self.env, QT_QPA_PLATFORM="xcb")
        self.tutor_process = subprocess.Popen([self.tutor, *args], env=env,
                                              stdout=open(os.path.join(self.work, "tutor.log"), "w"),
                                              stderr=subprocess.STDOUT, start_new_session=True)
        self.processes.append(self.tutor_process)

    def down(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()

    # ---- Listening ----------------------------------------------------------

    def transcript(self):
        """What the screen reader said so far, one utterance a line."""
        try:
            with open(self.debug_file, encoding="utf-8", errors="replace") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return []
        said = []
        for line in lines:
            # SPEECH OUTPUT: 'the text' {the voice}
            found = re.search(r"SPEECH OUTPUT: '(.*)'\s*(\{[^{}]*\})?\s*$", line)
            if found:
                said.append(found.group(1).strip())
        return said

    def log_size(self):
        try:
            return os.path.getsize(self.debug_file)
        except FileNotFoundError:
            return 0

    def wait_for(self, ready, what, patience=PATIENCE):
        deadline = time.monotonic() + patience
        while not ready():
            if time.monotonic() > deadline:
                raise NotHeard("waited in vain for " + what)
            time.sleep(0.1)

    def settle(self):
        """Waits until the screen reader has said what the last key brought:
        its debug file stops growing for a moment."""
        deadline = time.monotonic() + PATIENCE
        size, quiet_since = self.log_size(), time.monotonic()
        while time.monotonic() - quiet_since < 0.8:
            if time.monotonic() > deadline:
                raise NotHeard("the screen reader never fell quiet")
            time.sleep(0.1)
            now = self.log_size()
            if now != size:
                size, quiet_since = now, time.monotonic()

    def keys(self, *keys):
        """Presses keys on the display, one at a time, each heard out."""
        for key in keys:
            subprocess.run(["xdotool", "key", "--delay", "60", key], env=self.env, check=True)
            self.settle()

    def type(self, text):
        for character in text:
            self.keys(character)

    def hear(self, since, *expected):
        """The utterances since `since` contain the expected ones, in order,
        each a regular expression matched against a whole utterance."""
        said = self.transcript()[since:]
        at = 0
        for pattern in expected:
            while at < len(said) and not re.fullmatch(pattern, said[at]):
                at += 1
            if at == len(said):
                raise NotHeard("not heard: %r\nheard instead:\n  %s" % (pattern, "\n  ".join(said)))
            at += 1
        return said

    def mark(self):
        return len(self.transcript())


# ---- Scenarios --------------------------------------------------------------

# What the tutor says at once where the focus stays comes as a notification.
NOTICE = r"(notification,? )?"


def whole_exercise(desktop):
    """4567 x 7 = 31969 by the keyboard, with one wrong digit."""
    at = desktop.mark()
    desktop.keys("F10", "Right", "Return")
    desktop.hear(at, r"Work Page\.", r"Multiplicand.*thousands digit text\.|Multiplicand text\.")
    at = desktop.mark()
    desktop.type("4567")
    desktop.keys("7", "Tab")
    desktop.hear(at, r"Multiplier.* text\.",
                 r"Product, units digit text\..*|Units column: multiplicand digit 7\..*")
    said = " ".join(desktop.transcript()[at:])
    if "Units column: multiplicand digit 7." not in said:
        raise NotHeard("Tab into the product did not name the units column: " + said)
    at = desktop.mark()
    desktop.keys("5")
    desktop.hear(at, r"5", NOTICE + r"5 is not right\.")
    steps = [("9", r"Right\. Tens column: multiplicand digit 6, neighbor 7\. Carried tens: 1\..*"),
             ("6", r"Right\. Hundreds column: multiplicand digit 5, neighbor 6\. Carried tens: 1\..*"),
             ("9", r"Right\. Thousands column: multiplicand digit 4, neighbor 5\. Carried tens: 1\..*"),
             ("1", r"Right\. Ten-thousands column, past the multiplicand: neighbor 4\. Carried tens: 1\..*")]
    for digit, column in steps:
        at = desktop.mark()
        desktop.keys(digit)
        desktop.hear(at, re.escape(digit), r"Product, \S+ digit text\.", column)
    at = desktop.mark()
    desktop.keys("3")
    desktop.hear(at, r"3", r".*Very Good!.*")
    desktop.keys("Return")


def top_menus(desktop):
    """Moving along the menu bar names each of its items."""
    at = desktop.mark()
    desktop.keys("F10")
    names = ["Work Page", "Practice", "View", "About", "Help"]
    for name in names:
        desktop.keys("Right")
    desktop.keys("Escape", "Escape")
    desktop.hear(at, r"Story Page\.", *[re.escape(name) + r"\.?( menu\.?)?" for name in names])
    said = desktop.transcript()[at:]
    for wrong in ("New Exercise.", "Zoom In.", "Contents."):
        if wrong in said:
            raise NotHeard("moving along the bar said %r: %s" % (wrong, said))


def check_items(desktop):
    """Every check item in the menus says its name and whether it is checked."""
    checked, unchecked = "checked", "not checked"

    def item(name, state):
        return re.escape(name) + r",?( check box)?,? " + state + r"\.?"

    # Practice: Digits, Multipliers, Pupil
    at = desktop.mark()
    desktop.keys("F10", "Right", "Right", "Down", "Down", "Down", "Right")
    desktop.keys("Down", "Down", "Down", "Escape")
    desktop.keys("Down", "Right", *["Down"] * 5, "Escape")
    desktop.keys("Down", "Right", "Escape", "Escape", "Escape")
    desktop.hear(at, r"Digits\..*", item("1 Digit", unchecked), item("2 Digits", checked),
                 item("3 Digits", unchecked), item("4 Digits", unchecked),
                 r"Multipliers\..*", item("All", checked), item("0, 1 and 2", unchecked),
                 item("5, 6 and 7", unchecked), item("3 and 4", unchecked), item("8 and 9", unchecked),
                 item("What I Get Wrong", unchecked),
                 r"Pupil\..*", item(desktop.pupil, checked))
    # Help: Show Answer, Guide Me, Language
    at = desktop.mark()
    desktop.keys("F10", *["Right"] * 5, "Down", "Down", "Down", "Down", "Right")
    desktop.keys("Down", "Down", "Down", "Escape", "Escape", "Escape")
    desktop.hear(at, item("Show Answer", unchecked), item("Guide Me", checked), r"Language\..*",
                 item("English", checked), item("Deutsch", unchecked), item("Français", unchecked),
                 item("Español", unchecked))
    # The state heard changes with the item, and on the work page the
    # answer's coming and going is heard too.
    desktop.keys("F10", "Right", "Return")
    at = desktop.mark()
    desktop.keys("F10", *["Right"] * 5, "Down", "Down", "Return")
    desktop.keys("F10", *["Right"] * 5, "Down", "Down", "Escape", "Escape")
    desktop.hear(at, item("Show Answer", unchecked), NOTICE + r"Show Answer is on\.", item("Show Answer", checked))
    at = desktop.mark()
    desktop.keys("F10", *["Right"] * 5, "Down", "Down", "Return")
    desktop.hear(at, NOTICE + r"Show Answer is off\.")


def new_exercise(desktop):
    """Ctrl+N says the exercise the tutor sets before its units column, from
    anywhere, the product cell in hand included."""
    for where in ("the work page", "the product cell"):
        at = desktop.mark()
        desktop.keys("ctrl+n")
        said = desktop.hear(at, r".*\b(\d+) times (\d)\. Units column: .*")
        exercise = [line for line in said if re.search(r"\d+ times \d\. Units column", line)][-1]
        if not re.match(NOTICE + r"\d+ times \d\. Units column: multiplicand digit \d\.", exercise):
            raise NotHeard("from %s, the new exercise came after its column: %r" % (where, exercise))


def clear_sheet(desktop):
    """Escape from a product cell says where the focus is now."""
    desktop.keys("ctrl+n")
    at = desktop.mark()
    desktop.keys("Escape")
    # The first cell of the multiplicand is read with its caption.
    desktop.hear(at, r"Multiplicand text\.")


def german(desktop):
    """After Language -> Deutsch the tutor speaks German."""
    at = desktop.mark()
    desktop.keys("F10", *["Right"] * 5, "Down", "Down", "Down", "Down", "Right", "Down", "Return")
    desktop.keys("F10", "Right", "Return", "Escape")
    desktop.type("4567")
    desktop.keys("7", "Tab")
    desktop.hear(at, r"Deutsch.*", r"Multiplikand.*", r"Produkt.*")
    said = " ".join(desktop.transcript()[at:])
    if "Einer" not in said:
        raise NotHeard("no German column name heard: " + said)


def progress_page(desktop):
    """The Progress page by keyboard: Tab reaches the mastery grid, whose
    squares are read with their multiplier and step, the charts, each with
    its heading and then what it shows in words, and the list of the last
    exercises, whose fields are read with their headers. Played after the
    whole exercise: 4 of 5 digits of 7 right."""
    at = desktop.mark()
    desktop.keys("ctrl+p", "Tab", "Tab", "Down", "Right", "Tab", "Tab", "Tab", "Tab", "Right")
    desktop.hear(at, r"What you have mastered, by multiplier and step\.", r"table with 10 rows 4 columns\.",
                 r"(.*column header )?× 1, Middle steps: .*",
                 r"Exercises solved each day, the last 30 days\.",
                 r"\d+ exercises? solved in the last 30 days: .*today: \d+ exercises?\.",
                 r"This session: right the first time, by multiplier\.",
                 r"0: no digits yet; .*7: 4 of 5 right the first time; .*",
                 r"This session: right the first time, by step\.", r"First step: .*",
                 r"The last exercises\.?", r"table with \d+ rows? 6 columns\.",
                 r"(.*column header )?Exercise: 4567 × 7 = 31969\.?")


SCENARIOS = [top_menus, check_items, whole_exercise, progress_page, new_exercise, clear_sheet, german]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    tutor = os.path.abspath(sys.argv[1])
    missing = [program for program in NEEDED if not shutil.which(program)]
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return 77
    work = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="brenvola-heard-")
    os.makedirs(work, exist_ok=True)
    desktop = Desktop(tutor, work)
    started = time.monotonic()
    failed = None
    try:
        desktop.up()
        desktop.pupil = "Ada"
        at = desktop.mark()
        desktop.start_tutor("--pupil", desktop.pupil)
        desktop.wait_for(lambda: any("Brenvola Multiplication frame" in line
                                     for line in desktop.transcript()[at:]), "the tutor's window")
        desktop.settle()
        chosen = os.environ.get("BRENVOLA_SCENARIOS", "").split()
        for scenario in [s for s in SCENARIOS if not chosen or s.__name__ in chosen]:
            print("%-16s" % scenario.__name__, end=" ", flush=True)
            scenario(desktop)
            print("heard")
    except NotHeard as fault:
        failed = fault
        print("NOT HEARD")
    finally:
        desktop.down()
    print("%.0f s" % (time.monotonic() - started))
    if failed:
        print(failed)
        print("\nThe transcript: " + desktop.debug_file + " (SPEECH OUTPUT lines); its end:")
        for line in desktop.transcript()[-40:]:
            print("  " + line)
        return 1
    if len(sys.argv) <= 2:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
