"""A desktop of a test's own: an X server on a display nobody else uses and the
accessibility bus on the test's own D-Bus session, and the keys and window
look-ups the checks drive the program with there. Shared by the screen-reader
walk, the screen-fit check and the spoken checks."""

import os
import shutil
import socket
import subprocess
import sys
import time

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SKIP = 77  # CTest's SKIP_RETURN_CODE
SYSTEM_PYTHON = "/usr/bin/python3"


def program_argument(script, doc):
    """The program a check runs, from its one argument, or the exit status
    of a wrong call."""
    if len(sys.argv) != 2:
        print(doc, file=sys.stderr)
        return None, 2
    program = os.path.abspath(sys.argv[1])
    if not os.access(program, os.X_OK):
        print(f"{script}: not a program: {program}", file=sys.stderr)
        return None, 2
    return program, 0


def system_pyatspi(program):
    """pyatspi, which comes with the system's Python and not with a virtual
    environment's: the script starts again under the system's Python when it
    runs under another, and is skipped where pyatspi is not installed."""
    try:
        import pyatspi

        return pyatspi
    except ImportError:
        if os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON) and os.path.exists(
            SYSTEM_PYTHON
        ):
            os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
        print(f"{program}: python3-pyatspi is not installed; skipping", file=sys.stderr)
        sys.exit(SKIP)


def first_missing(tools):
    """The first of the programs (names on PATH or full paths) not installed."""
    for tool in tools:
        if shutil.which(tool) is None and not os.path.exists(tool):
            return tool
    return None


class BusUnavailable(Exception):
    """The accessibility bus did not start: nothing can be read here."""


def start_own_display(size="1280x1024x24"):
    """Starts Xvfb on a display number it picks itself (-displayfd), so that
    runs side by side never race for the same one, and never resets (-noreset):
    by default the server resets when its last client leaves, turning away a
    client that connects meanwhile. Returns (process, name), or (None, None)
    when the server did not come up."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size, "-nolisten", "tcp",
         "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as reader:
        number = reader.readline().strip()
    if not number or not accepts_clients(number):
        server.kill()
        server.wait()
        return None, None
    return server, f":{number}"


def run_on_own_display(test, missing, inside_variable, run):
    """Runs a test again on an X server of its own: run(env) gets the
    environment that names that server as the only display, with
    inside_variable set so the test knows where it is, and the server ends
    when run returns. Returns what run returns; SKIP when the tool named by
    missing is not installed, 1 when the server did not start."""
    if missing:
        print(f"{test}: {missing} is not installed; skipping", file=sys.stderr)
        return SKIP
    server, display = start_own_display()
    if server is None:
        print(f"{test}: the X server did not start", file=sys.stderr)
        return 1
    try:
        env = dict(os.environ, **{inside_variable: "1", "DISPLAY": display})
        env.pop("WAYLAND_DISPLAY", None)
        return run(env)
    finally:
        server.terminate()
        server.wait()


def accepts_clients(number, timeout=15):
    """Whether the server's socket takes a connection: on a loaded machine the
    number can come before the server is ready for clients."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
            try:
                probe.connect(f"/tmp/.X11-unix/X{number}")
                return True
            except OSError:
                time.sleep(0.1)
    return False


def start_accessibility_bus(env=None):
    """Starts the accessibility bus on the current session bus and waits until
    it gives its address; raises BusUnavailable when it never does."""
    launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    ask = ["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply",
           "/org/a11y/bus", "org.a11y.Bus.GetAddress"]
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        answer = subprocess.run(ask, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                text=True, check=False, env=env)
        if answer.returncode == 0 and "unix:" in answer.stdout:
            return launcher
        time.sleep(0.3)
    launcher.kill()
    launcher.wait()
    raise BusUnavailable()


# Driving the program's windows on that desktop. pyatspi is imported where it
# is used: only the run inside the private session, under the system's Python,
# has it.


def keys(*sequence):
    """Presses each key (by xdotool's names) and lets the window answer."""
    for key in sequence:
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=False)
        time.sleep(0.3)


def focus(window_title):
    """Gives the keyboard to the shown window whose title matches the regular
    expression window_title; only the shown one, as the GTK theme adds a
    hidden window of the same name."""
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", window_title, "windowfocus",
                    "--sync"],
                   check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.3)


def is_showing(node):
    import pyatspi

    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:  # gone while we looked
        return False


def showing_window(app, role, title_part=""):
    """The first shown window of app with role and title_part in its title."""
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if (
            window is not None
            and window.getRole() == role
            and title_part in (window.name or "")
            and is_showing(window)
        ):
            return window
    return None


def find_window(app, role, timeout, title_part=""):
    """showing_window, waited for up to timeout seconds; None if it never shows."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        window = showing_window(app, role, title_part)
        if window is not None:
            return window
        time.sleep(0.2)
    return None
