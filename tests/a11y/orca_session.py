"""Hearing the program through the real Orca screen reader, as text.

How to write a spoken check
---------------------------
A check is a function that takes an OrcaSession and the texts of the language
under test, presses keys as a user would and says what Orca must have said:

    from orca_session import run_checks

    TEXTS = {
        "en": {"about": "About"},
        "de": {"about": "Info"},
    }

    def about_box_is_read(orca, texts):
        orca.press("alt+h", "a")
        orca.expect(texts["about"], "Version 1.0")   # in this order, within 15 s

    if __name__ == "__main__":
        sys.exit(run_checks([about_box_is_read], TEXTS))

Run it with the program and a language; CMake does this for you through
zorvane_add_spoken_test(NAME SCRIPT), once in English and once in German:

    python3 tests/a11y/my_check.py build/default/app/zorvane de

Each check starts the program afresh, waits until Orca has announced its main
window, and runs. What the session offers:

    orca.press("Tab", "ctrl+f", "shift+Return")  keys one after another, slowly
    orca.type("kiwi")                            letters typed into the focus
    orca.orca_command("KP_Enter", 2)             Orca's modifier (Insert) with a key,
                                                 pressed twice quickly: the status bar
    orca.settle()                                waits until Orca has been quiet a moment
    orca.expect("a", "b", timeout=15)            waits until Orca has said "a" and
                                                 later "b" since the last press; returns
                                                 the utterances. Each expectation is a
                                                 substring or a compiled regular expression
    orca.expect_silence_of("text", seconds=3)    fails when "text" is said meanwhile
    orca.said()                                  everything said since the last press
    orca.mark()                                  start a new stretch without a key

A failed expectation raises SpokenMismatch with everything Orca said since the
press, and run_checks prints it; every check's transcript is printed too, so a
run's output quotes what Orca says. Exit codes: 0 all heard, 1 a check failed,
77 (skipped) when Orca, speech-dispatcher, openbox, Xvfb, xdotool or the
accessibility bus is missing.

How it works: on its own X server (Xvfb) and D-Bus session, with a window
manager (openbox) and the accessibility bus, the session starts Orca from its
installed modules (run_orca.py) with speech-dispatcher configured to write
text instead of sound (speech-dispatcher/ here), and records every utterance
with its time. Keys go through xdotool with a quarter second around each
modifier, as Orca takes a quick chord for one of its own. Every file lives in
a temporary home that is removed at the end; ZORVANE_ORCA_KEEP=DIR keeps
Orca's debug log and transcript there.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from private_desktop import (  # noqa: E402
    SKIP,
    BusUnavailable,
    first_missing,
    run_on_own_display,
    start_accessibility_bus,
)

HERE = os.path.dirname(os.path.abspath(__file__))
SYSTEM_PYTHON = "/usr/bin/python3"
INSIDE = "ZORVANE_ORCA_SESSION_INSIDE"
NEEDED_TOOLS = ("dbus-run-session", "dbus-send", "Xvfb", "xdotool", "openbox",
                "speech-dispatcher", "/usr/libexec/at-spi-bus-launcher")
MODIFIERS = {"ctrl", "alt", "shift", "super"}
# A key's effect on speech comes within this time on a quiet machine; checks
# that expect something wait longer, as long as needed up to their timeout.
KEY_PAUSE = 1.2
MODIFIER_HOLD = 0.25


class SpokenMismatch(AssertionError):
    """Orca did not say what a check expected."""


class OrcaSession:
    """Orca and the program on a private desktop; see the module's help."""

    def __init__(self, program, language, home):
        self.program = program
        self.language = language
        self.home = home
        self.spoken_path = os.path.join(home, "spoken.jsonl")
        self.debug_path = os.path.join(home, "orca-debug.log")
        self.env = self._environment()
        self.orca = None
        self.window_manager = None
        self.app = None
        self.since = 0
        self.transcript = []

    # ---- set-up -----------------------------------------------------------

    def _environment(self):
        for folder in ("config", "data", "cache", "runtime", "orca"):
            os.makedirs(os.path.join(self.home, folder), mode=0o700, exist_ok=True)
        shutil.copytree(os.path.join(HERE, "speech-dispatcher"),
                        os.path.join(self.home, "config", "speech-dispatcher"))
        language = {"en": "en_US", "de": "de_DE", "fr": "fr_FR"}.get(self.language, "en_US")
        return dict(os.environ,
                    HOME=self.home,
                    XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                    XDG_DATA_HOME=os.path.join(self.home, "data"),
                    XDG_CACHE_HOME=os.path.join(self.home, "cache"),
                    XDG_RUNTIME_DIR=os.path.join(self.home, "runtime"),
                    LANGUAGE=self.language, LANG=f"{language}.UTF-8", LC_ALL="C.UTF-8",
                    GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="0",
                    QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                    QT_QPA_PLATFORM="xcb")

    def start_desktop(self):
        self.window_manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                               stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL)
        # Orca speaks once when it is ready: "Screen reader on."
        for attempt in range(2):
            self.orca = subprocess.Popen(
                [SYSTEM_PYTHON, os.path.join(HERE, "run_orca.py"), self.spoken_path,
                 os.path.join(self.home, "orca"), self.debug_path],
                env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if self._wait_for_any_speech(30):
                return
            print(f"orca_session: Orca said nothing at start (attempt {attempt + 1})",
                  file=sys.stderr)
            self._stop(self.orca)
        raise SpokenMismatch("Orca did not start speaking")

    def _wait_for_any_speech(self, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and self.orca.poll() is None:
            if self._read_all():
                return True
            time.sleep(0.2)
        return False

    def start_program(self, main_window_title, arguments=()):
        """Starts the program afresh and waits until Orca has announced its
        main window; a program that ended at start is started once more."""
        self.mark()
        for attempt in range(2):
            self.app = subprocess.Popen([self.program, *arguments], env=self.env)
            try:
                self.expect(main_window_title, timeout=30)
                break
            except SpokenMismatch:
                if self.app.poll() is None and attempt == 0:
                    # Alive but unheard: bring the window to the front again.
                    self._xdotool("search", "--sync", "--onlyvisible", "--name",
                                  re.escape(main_window_title), "windowactivate")
                    self.expect(main_window_title, timeout=15)
                    break
                if attempt == 1:
                    raise
                print("orca_session: the program ended at start; starting it once more",
                      file=sys.stderr)
        # Let the first announcement finish before the first key.
        self.settle()
        self.mark()

    def stop_program(self):
        self._stop(self.app)
        self.app = None

    def close(self):
        self.stop_program()
        self._stop(self.orca)
        self._stop(self.window_manager)
        self._stop_speech_dispatcher()

    def _stop_speech_dispatcher(self):
        # Orca starts it on demand; its pid file is in the session's runtime folder.
        pid_file = os.path.join(self.home, "runtime", "speech-dispatcher", "pid",
                                "speech-dispatcher.pid")
        try:
            with open(pid_file, encoding="ascii") as reader:
                os.kill(int(reader.read().strip()), signal.SIGTERM)
        except (OSError, ValueError):
            pass

    @staticmethod
    def _stop(process):
        if process is None or process.poll() is not None:
            return
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()

    # ---- keys -------------------------------------------------------------

    def _xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)

    def press(self, *keys):
        """Presses each key or chord ("Tab", "ctrl+f", "shift+Return") in turn,
        a moment apart; what is said from the first key on is the new stretch."""
        self.mark()
        for key in keys:
            parts = key.split("+")
            held = [part for part in parts[:-1] if part.lower() in MODIFIERS]
            for modifier in held:
                self._xdotool("keydown", modifier)
                time.sleep(MODIFIER_HOLD)
            self._xdotool("key", parts[-1])
            for modifier in reversed(held):
                time.sleep(MODIFIER_HOLD)
                self._xdotool("keyup", modifier)
            time.sleep(KEY_PAUSE)

    def orca_command(self, key, times=1):
        """Presses key with Orca's own modifier (Insert) held, times in quick
        succession, as Orca's double-press commands want: ("KP_Enter", 2)
        reads the status bar."""
        self.mark()
        self._xdotool("keydown", "Insert")
        time.sleep(MODIFIER_HOLD)
        for _ in range(times):
            self._xdotool("key", key)
        time.sleep(MODIFIER_HOLD)
        self._xdotool("keyup", "Insert")
        time.sleep(KEY_PAUSE)

    def type(self, text):
        self.mark()
        self._xdotool("type", "--delay", "150", text)
        time.sleep(KEY_PAUSE)

    # ---- what was said ----------------------------------------------------

    def _read_all(self):
        try:
            with open(self.spoken_path, encoding="utf-8") as reader:
                lines = reader.readlines()
        except FileNotFoundError:
            return []
        # A line still being written has no end yet.
        return [json.loads(line)["text"] for line in lines if line.endswith("\n")]

    def mark(self):
        self.since = len(self._read_all())

    def said(self):
        return self._read_all()[self.since:]

    def expect(self, *expected, timeout=15):
        """Waits until every expectation has been said, each in or after the
        utterance of the one before, since the last press or mark."""
        deadline = time.monotonic() + timeout
        while True:
            utterances = self.said()
            if _in_order(utterances, expected):
                self.transcript.append(utterances)
                return utterances
            if time.monotonic() >= deadline:
                raise SpokenMismatch(
                    f"expected {[_shown(e) for e in expected]} in order; Orca said:\n"
                    + _quoted(utterances))
            time.sleep(0.2)

    def settle(self, quiet=1.5, timeout=10):
        """Waits until Orca has said nothing new for quiet seconds: a window
        that opens can be announced in several goes as its focus settles."""
        deadline = time.monotonic() + timeout
        heard = len(self._read_all())
        calm_since = time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.2)
            now = len(self._read_all())
            if now != heard:
                heard, calm_since = now, time.monotonic()
            elif time.monotonic() - calm_since >= quiet:
                return

    def expect_silence_of(self, text, seconds=3):
        time.sleep(seconds)
        utterances = self.said()
        if any(_matches(text, utterance) for utterance in utterances):
            raise SpokenMismatch(f"{_shown(text)} was said:\n" + _quoted(utterances))
        return utterances


def _matches(expected, utterance):
    if isinstance(expected, re.Pattern):
        return expected.search(utterance) is not None
    return expected in utterance


def _in_order(utterances, expected):
    at = 0
    for wanted in expected:
        while at < len(utterances) and not _matches(wanted, utterances[at]):
            at += 1
        if at == len(utterances):
            return False
    return True


def _shown(expected):
    return expected.pattern if isinstance(expected, re.Pattern) else expected


def _quoted(utterances):
    return "\n".join(f"    '{utterance}'" for utterance in utterances) or "    (nothing)"


# ---- running checks -------------------------------------------------------

def _missing_tool():
    missing = first_missing(NEEDED_TOOLS)
    if missing:
        return missing
    # Importing Orca itself would reach for a bus; finding its modules is enough.
    find = "import importlib.util as u, sys; sys.exit(not (u.find_spec('orca') and u.find_spec('pyatspi')))"
    probe = subprocess.run([SYSTEM_PYTHON, "-c", find],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return None if probe.returncode == 0 else "orca (its Python modules)"


def _run_inside(script, program, language):
    """Starts the calling script again on a private X server and D-Bus session."""
    def stop_inner(signum, frame):
        raise SessionTimeUp(f"stopped by signal {signum}")

    def run(env):
        command = ["dbus-run-session", "--", SYSTEM_PYTHON, script, program, language]
        inner = None
        try:
            # In a process group of its own, so that everything it started can
            # be ended together should it overrun its time.
            inner = subprocess.Popen(command, env=env, start_new_session=True)
            return inner.wait(timeout=_time_limit() + 30)
        except (subprocess.TimeoutExpired, SessionTimeUp) as reason:
            print(f"orca_session: the session overran ({reason}); ending it", file=sys.stderr)
            return 1
        finally:
            if inner is not None and inner.poll() is None:
                os.killpg(inner.pid, signal.SIGKILL)
                inner.wait()

    signal.signal(signal.SIGTERM, stop_inner)
    return run_on_own_display("orca_session", _missing_tool(), INSIDE, run)


class SessionTimeUp(BaseException):
    """The session's time limit passed; not an Exception, so that no check
    takes it for its own failure and goes on."""


def _time_limit():
    return int(os.environ.get("ZORVANE_ORCA_TIME_LIMIT", "540"))


def run_checks(checks, texts, main_window_title="Zorvane"):
    """Runs each check on a fresh start of the program, under one Orca, in the
    language named on the command line. Returns the exit code."""
    if len(sys.argv) != 3 or sys.argv[2] not in texts:
        print(f"usage: {sys.argv[0]} PROGRAM LANGUAGE ({'|'.join(texts)})", file=sys.stderr)
        return 2
    program, language = os.path.abspath(sys.argv[1]), sys.argv[2]
    if os.environ.get(INSIDE) != "1":
        return _run_inside(os.path.abspath(sys.argv[0]), program, language)

    def time_up(signum, frame):
        raise SessionTimeUp(f"{_time_limit()} s passed")

    signal.signal(signal.SIGALRM, time_up)
    signal.signal(signal.SIGTERM, time_up)
    signal.alarm(_time_limit())
    home = tempfile.mkdtemp(prefix="zorvane-orca-")
    session = OrcaSession(program, language, home)
    failures = 0
    try:
        bus = start_accessibility_bus(session.env)
        try:
            session.start_desktop()
            for check in checks:
                failures += not _run_one(session, check, texts[language], main_window_title)
        finally:
            session.close()
            bus.terminate()
    except BusUnavailable:
        print("orca_session: the accessibility bus did not start; skipping", file=sys.stderr)
        return SKIP
    except (SpokenMismatch, SessionTimeUp) as problem:
        print(f"orca_session: {problem}")
        failures += 1
    finally:
        signal.alarm(0)
        _keep_logs(session)
        shutil.rmtree(home, ignore_errors=True)
    print(f"orca_session: {language}: " + (f"{failures} checks failed" if failures
                                             else f"all {len(checks)} checks heard"))
    return 1 if failures else 0


def _run_one(session, check, texts, main_window_title):
    name = check.__name__
    session.transcript = []
    try:
        session.start_program(main_window_title)
        check(session, texts)
        ok = True
    except SpokenMismatch as problem:
        print(f"FAIL {name}: {problem}")
        ok = False
    except Exception:  # a broken check is a failure, not a crash of the run
        print(f"FAIL {name}:\n{traceback.format_exc()}")
        ok = False
    finally:
        session.stop_program()
    if ok:
        print(f"ok   {name}")
    for stretch in session.transcript:
        print(_quoted(stretch))
    return ok


def _keep_logs(session):
    keep = os.environ.get("ZORVANE_ORCA_KEEP")
    if not keep:
        return
    os.makedirs(keep, exist_ok=True)
    for path in (session.spoken_path, session.debug_path,
                 os.path.join(session.home, "spoken.txt")):
        if os.path.exists(path):
            shutil.copy(path, os.path.join(keep, f"{session.language}-{os.path.basename(path)}"))
