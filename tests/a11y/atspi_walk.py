#!/usr/bin/python3
"""Walks the program's windows the way a screen reader sees them.

    python3 tests/a11y/atspi_walk.py build/default/app/zorvane

Starts the program on its own D-Bus session, accessibility bus and X server
(Xvfb), finds it on the accessibility bus, and reads the main window, the
dictionary manager and the About box through AT-SPI. Every control must have
a name a screen reader can announce, and the controls below must carry the
names given. Exits 0 when all is well, 1 with a list of what is wrong, and 77
(skipped) when a tool it needs is not installed.

Needs Debian's python3-pyatspi, at-spi2-core, dbus, xvfb and xdotool.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from private_desktop import (  # noqa: E402
    BUS_LAUNCHER,
    SKIP,
    BusUnavailable,
    find_window,
    first_missing,
    focus,
    keys,
    run_on_own_display,
    start_accessibility_bus,
    program_argument,
    system_pyatspi,
)

INSIDE = "ZORVANE_ATSPI_WALK_INSIDE"

pyatspi = system_pyatspi("atspi_walk")

# Roles of things a user operates; each must be named.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_TREE,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_BOX,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_MENU,
    pyatspi.ROLE_MENU_BAR,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_PAGE_TAB_LIST,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SCROLL_BAR,
}

# What the screen reader must announce, window by window: (role, name).
EXPECTED = {
    "main window": [
        (pyatspi.ROLE_SPIN_BUTTON, "Quantity"),
        (pyatspi.ROLE_SPIN_BUTTON, "Length"),
        (pyatspi.ROLE_PUSH_BUTTON, "Increase quantity"),
        (pyatspi.ROLE_PUSH_BUTTON, "Decrease quantity"),
        (pyatspi.ROLE_PUSH_BUTTON, "Increase length"),
        (pyatspi.ROLE_PUSH_BUTTON, "Decrease length"),
        (pyatspi.ROLE_TABLE, "Password list"),
        (pyatspi.ROLE_PUSH_BUTTON, "Generate Passwords"),
        (pyatspi.ROLE_CHECK_BOX, "Use Dictionary"),
        (pyatspi.ROLE_PAGE_TAB, "General"),
        (pyatspi.ROLE_PUSH_BUTTON, "Passphrase"),
    ],
    "Options page": [
        (pyatspi.ROLE_PAGE_TAB, "Options"),
        (pyatspi.ROLE_CHECK_BOX, "Leave out look-alike characters"),
        (pyatspi.ROLE_TEXT, "Leave out these characters"),
        (pyatspi.ROLE_TEXT, "Special characters"),
        (pyatspi.ROLE_SPIN_BUTTON, "Words per password"),
        (pyatspi.ROLE_TEXT, "Separator"),
        (pyatspi.ROLE_CHECK_BOX, "Colour digits and special characters"),
        (pyatspi.ROLE_CHECK_BOX, "Clear the clipboard after a copy"),
        (pyatspi.ROLE_SPIN_BUTTON, "Seconds before the clipboard clears"),
        (pyatspi.ROLE_PUSH_BUTTON, "Reset"),
        (pyatspi.ROLE_CHECK_BOX, "Mix the character classes"),
        (pyatspi.ROLE_COMBO_BOX, "Words from"),
        (pyatspi.ROLE_CHECK_BOX, "Words only"),
        (pyatspi.ROLE_CHECK_BOX, "Capitalise each word"),
        (pyatspi.ROLE_CHECK_BOX, "Add a digit"),
    ],
    "dictionary manager": [
        (pyatspi.ROLE_TEXT, "Word"),
        (pyatspi.ROLE_PUSH_BUTTON, "Add"),
        (pyatspi.ROLE_PUSH_BUTTON, "Remove"),
        (pyatspi.ROLE_PUSH_BUTTON, "Import words"),
    ],
    "About box": [
        (pyatspi.ROLE_PUSH_BUTTON, "OK"),
        (pyatspi.ROLE_PUSH_BUTTON, "Visit Website"),
    ],
}


def run_inside_own_session(program):
    """Starts this script again on a private D-Bus session and X server."""
    missing = first_missing(("dbus-run-session", "dbus-send", "Xvfb", "xdotool", BUS_LAUNCHER))
    command = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), program]
    return run_on_own_display(
        "atspi_walk", missing, INSIDE,
        lambda env: subprocess.run(command, env=env, check=False).returncode)


def label(node):
    try:
        return f"{node.getRoleName()} '{node.name}'"
    except Exception:  # a node that went away while we looked
        return "(gone)"


def walk(node, path=()):
    """Yields (node, path) for node and everything visible below it."""
    yield node, path
    try:
        count = node.childCount
    except Exception:
        return
    for index in range(count):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield from walk(child, path + (label(node),))


def is_showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) or node.getRole() in (
        pyatspi.ROLE_MENU_ITEM,
        pyatspi.ROLE_MENU,
    )


def check_window(title, window, problems):
    seen = set()
    unnamed = []
    for node, path in walk(window):
        role = node.getRole()
        if role not in CONTROL_ROLES or not is_showing(node):
            continue
        name = (node.name or "").strip()
        seen.add((role, name))
        if not name:
            unnamed.append(" > ".join(path[-3:] + (label(node),)))
    for where in unnamed:
        problems.append(f"{title}: unnamed control: {where}")
    for role, name in EXPECTED[title]:
        if (role, name) not in seen:
            problems.append(f"{title}: no {role.value_name if hasattr(role, 'value_name') else role} "
                            f"named '{name}'")
    roles = sorted({pyatspi.Accessible.getRoleName(node) for node, _ in walk(window)
                    if node.getRole() in CONTROL_ROLES})
    print(f"{title}: {len(seen)} distinct controls read ({', '.join(roles)})")
    names = [name for role, name in seen if role == pyatspi.ROLE_TEXT]
    return names


def find_application(name_part, timeout, process):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline and process.poll() is None:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and name_part in (app.name or "").lower():
                return app
        time.sleep(0.2)
    return None


def check_dialog(app, title, caption, opening_keys, problems):
    """Opens a dialog from the main window with its keys, reads it, closes it."""
    focus("^Zorvane$")
    keys(*opening_keys)
    dialog = find_window(app, pyatspi.ROLE_DIALOG, 5, caption)
    if dialog is None:
        problems.append(f"{title}: did not open with {', '.join(opening_keys)}")
        return
    check_window(title, dialog, problems)
    keys("Escape")


def walk_program(program):
    problems = []
    start_accessibility_bus()
    data = tempfile.mkdtemp(prefix="zorvane-a11y-")
    # The names checked are the English ones, whatever this machine's language.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               QT_QPA_PLATFORM="xcb", XDG_DATA_HOME=data, LANGUAGE="en", LC_ALL="C.UTF-8")
    app_process = subprocess.Popen([program], env=env)
    try:
        app = find_application("zorvane", 20, app_process)
        # On a loaded machine the program has been seen, rarely, failing to
        # reach the X server that had just answered; a second start succeeds.
        if app is None and app_process.poll() is not None:
            print("atspi_walk: the program ended at start; starting it once more", file=sys.stderr)
            app_process = subprocess.Popen([program], env=env)
            app = find_application("zorvane", 20, app_process)
        if app is None:
            return ["the program never appeared on the accessibility bus"]
        main = find_window(app, pyatspi.ROLE_FRAME, 10, "Zorvane")
        if main is None:
            return ["no main window on the accessibility bus"]
        text_names = check_window("main window", main, problems)
        if text_names.count("Password") > 1:
            problems.append("main window: the Quantity and Length boxes are both named 'Password'")

        # The second page's controls show only on their page.
        focus("^Zorvane$")
        keys("ctrl+Tab")
        check_window("Options page", main, problems)
        keys("ctrl+Tab")

        check_dialog(app, "dictionary manager", "Dictionary", ["alt+d"], problems)
        check_dialog(app, "About box", "About", ["alt+h", "a"], problems)
    finally:
        app_process.terminate()
        try:
            app_process.wait(5)
        except subprocess.TimeoutExpired:
            app_process.kill()
        shutil.rmtree(data, ignore_errors=True)
    return problems


def main():
    program, status = program_argument("atspi_walk", __doc__)
    if program is None:
        return status
    if os.environ.get(INSIDE) != "1":
        return run_inside_own_session(program)
    try:
        problems = walk_program(program)
    except BusUnavailable:
        print("atspi_walk: the accessibility bus did not start; skipping", file=sys.stderr)
        return SKIP
    for problem in problems:
        print(problem)
    print("atspi_walk: " + (f"{len(problems)} problems" if problems else "every control is named"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
