#!/usr/bin/python3
"""Checks that the windows fit the screen and their texts fit their controls
with the desktop's own large fonts, as a user sets them.

    python3 tests/a11y/screen_fit.py build/default/app/zorvane

For each screen size (1280x1024 and 1024x768) one X server of its own and
one accessibility bus; on them the real program starts once per case: the
qt6ct and the GTK platform theme with a 14 and a 16 point font written to
their settings files in a temporary home, and a scale factor of 2, each in
English, German and French. Through the accessibility tree every case reads
the main window (both pages), the dictionary manager and the About box:
each window lies inside the screen and in its middle, each control inside
its window, no two controls over one another, and every caption at least
as wide as its text in that font. Exits 0 when all is well, 1 with a list of
what is wrong, 77 (skipped) when a tool it needs is not installed.

Needs Debian's python3-pyatspi, at-spi2-core, dbus, xvfb, xdotool, qt6ct,
qt6-gtk-platformtheme, fonts-dejavu-core and imagemagick (text widths).
"""

import functools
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
    is_showing,
    keys,
    showing_window,
    start_accessibility_bus,
    start_own_display,
    program_argument,
    system_pyatspi,
)

INSIDE = "ZORVANE_SCREEN_FIT_INSIDE"
SCREENS = ("1280x1024", "1024x768")
LANGUAGES = ("en", "de", "fr")
FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
QT6CT_PLUGIN = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqt6ct.so"
# Qt's logical resolution on X11 when the desktop sets none.
LOGICAL_DPI = 96
# (name, platform theme, points, scale factor)
CASES = (
    ("qt6ct 14 pt", "qt6ct", 14, 1),
    ("qt6ct 16 pt", "qt6ct", 16, 1),
    ("GTK 14 pt", "gtk3", 14, 1),
    ("GTK 16 pt", "gtk3", 16, 1),
    ("scale 2", "qt6ct", 9, 2),
)
# At scale 2 a 1024x768 screen is one of 512x384 to the program, smaller than
# any the windows are laid out for.
SMALLEST_FOR_SCALE_2 = (1280, 1024)
# The keys that open the dictionary manager and the About box, per language.
OPENING_KEYS = {
    "en": (["alt+d"], ["alt+h", "a"]),
    "de": (["alt+w"], ["alt+h", "b"]),
    "fr": (["alt+t"], ["alt+a", "p"]),
}
# A window may sit this much higher than the middle: before it shows, the
# program leaves room for a title bar it cannot measure yet.
TITLE_ROOM = 64

pyatspi = system_pyatspi("screen_fit")

# Controls that show text or take input; a group or page holds others and
# may lie around them.
CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_LABEL,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_PAGE_TAB,
}
# Whose text must show whole; the others' names are not their captions.
CAPTIONED = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_LABEL,
}
# Captioned controls whose accessible name says more than their caption
# ("Random", "Clear the clipboard after"); the arrow buttons, which show no
# text, are told by their shape.
NAMES_NOT_CAPTIONS = {
    "Random case",
    "Zufällige Schreibweise",
    "Casse aléatoire",
    "Clear the clipboard after a copy",
    "Zwischenablage nach dem Kopieren leeren",
    "Vider le presse-papiers après une copie",
}
# Qt's text and ImageMagick's may round a pixel apart.
MEASURE_SLACK = 2
# DejaVu Sans's line spacing, in font sizes: a label as tall as two lines
# wraps its text onto them.
LINE_SPACING = 1.16
# What a control holds is read with it, not as controls of their own.
HOLDERS = {pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_LIST, pyatspi.ROLE_COMBO_BOX,
           pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_SCROLL_BAR}


@functools.lru_cache(maxsize=None)
def text_width(text, pixels):
    """The width of text in DejaVu Sans at the given pixel size."""
    answer = subprocess.run(
        ["convert", "-font", FONT_FILE, "-density", "72", "-pointsize", str(pixels),
         f"label:{text}", "-trim", "-format", "%w", "info:"],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=False)
    return int(answer.stdout) if answer.returncode == 0 and answer.stdout.isdigit() else 0


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def controls(node):
    """The showing controls below node, not those inside a list or box."""
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None or not is_showing(child):
            continue
        role = child.getRole()
        if role in CONTROLS:
            yield child
        if role not in HOLDERS:
            yield from controls(child)


def inside(inner, outer, slack=1):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return x >= ox - slack and y >= oy - slack and x + w <= ox + ow + slack and \
        y + h <= oy + oh + slack


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def describe(node):
    return f"{node.getRoleName()} '{node.name}'"


def check_window(where, window, screen, pixels, problems):
    box = extents(window)
    x, y, w, h = box
    sw, sh = screen
    if not inside(box, (0, 0, sw, sh), slack=0):
        problems.append(f"{where}: window {w}x{h} at {x},{y} leaves the {sw}x{sh} screen")
    if abs((sw - w) // 2 - x) > 1 or not 0 <= (sh - h) // 2 - y <= TITLE_ROOM:
        problems.append(f"{where}: window {w}x{h} at {x},{y} is not in the screen's middle")
    found = [(node, extents(node)) for node in controls(window)]
    for node, place in found:
        if not inside(place, box):
            problems.append(f"{where}: {describe(node)} at {place} lies outside its window")
        name = (node.name or "").strip()
        icon_only = place[2] < 2 * place[3]
        if node.getRole() in CAPTIONED and name and name not in NAMES_NOT_CAPTIONS and not (
                node.getRole() == pyatspi.ROLE_PUSH_BUTTON and icon_only):
            needed = text_width(name, pixels)
            lines = max(1, int(place[3] / (pixels * LINE_SPACING)))
            if needed > place[2] * lines + MEASURE_SLACK:
                problems.append(f"{where}: {describe(node)} is {place[2]} pixels wide, "
                                f"its text {needed}")
    for index, (node, place) in enumerate(found):
        for other, other_place in found[index + 1:]:
            if overlap(place, other_place) and not inside(place, other_place, 0) \
                    and not inside(other_place, place, 0):
                problems.append(f"{where}: {describe(node)} {place} and {describe(other)} "
                                f"{other_place} lie over one another")
    return len(found)


def write_settings(home, theme, points):
    config = os.path.join(home, ".config")
    os.makedirs(os.path.join(config, "qt6ct"))
    os.makedirs(os.path.join(config, "gtk-3.0"))
    with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w", encoding="utf-8") as settings:
        settings.write(f'[Fonts]\ngeneral="DejaVu Sans,{points},-1,5,50,0,0,0,0,0"\n')
    with open(os.path.join(config, "gtk-3.0", "settings.ini"), "w", encoding="utf-8") as settings:
        settings.write(f"[Settings]\ngtk-font-name=DejaVu Sans {points}\n")
    data = os.path.join(home, ".local", "share", "zorvane")
    os.makedirs(data)
    with open(os.path.join(data, "zorvane.dic"), "w", encoding="utf-8") as words:
        words.write("Apfel\n")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=config,
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               QT_QPA_PLATFORMTHEME=theme, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", LC_ALL="C.UTF-8")
    for variable in ("QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_STYLE_OVERRIDE", "LANGUAGE"):
        env.pop(variable, None)
    return env


def find_main_window(process, timeout=20):
    """The program and its main window. Under the GTK theme the toolkit's own
    bridge may register a second application of the same name, with no window."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline and process.poll() is None:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is None or "zorvane" not in (app.name or "").lower():
                continue
            window = showing_window(app, pyatspi.ROLE_FRAME)
            if window is not None:
                return app, window
        time.sleep(0.2)
    return None, None


def run_case(program, screen, name, theme, points, scale, language):
    where = f"{'x'.join(map(str, screen))} {name} {language}"
    # Extents come in the program's own pixels, the screen's divided by the scale.
    pixels = round(points * LOGICAL_DPI / 72)
    screen = (screen[0] // scale, screen[1] // scale)
    problems = []
    home = tempfile.mkdtemp(prefix="zorvane-fit-")
    env = write_settings(home, theme, points)
    env["LANGUAGE"] = language
    if scale != 1:
        env["QT_SCALE_FACTOR"] = str(scale)
    process = subprocess.Popen([program], env=env)
    try:
        app, main = find_main_window(process)
        # On a loaded machine the program has been seen, rarely, failing to
        # reach the X server that had just answered; a second start succeeds.
        if main is None and process.poll() is not None:
            print(f"screen_fit: {where}: the program ended at start; starting it once more",
                  file=sys.stderr)
            process = subprocess.Popen([program], env=env)
            app, main = find_main_window(process)
        if main is None:
            return [f"{where}: the main window never appeared on the accessibility bus"]
        count = check_window(f"{where} main window", main, screen, pixels, problems)
        focus("^Zorvane$")
        keys("ctrl+Tab")
        count += check_window(f"{where} Options page", main, screen, pixels, problems)
        keys("ctrl+Tab")
        for title, opening in zip(("dictionary manager", "About box"), OPENING_KEYS[language]):
            focus("^Zorvane$")
            keys(*opening)
            dialog = find_window(app, pyatspi.ROLE_DIALOG, 5)
            if dialog is None:
                problems.append(f"{where}: the {title} did not open with {', '.join(opening)}")
                continue
            count += check_window(f"{where} {title}", dialog, screen, pixels, problems)
            keys("Escape")
        if count < 40:
            problems.append(f"{where}: only {count} controls read")
    finally:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
        shutil.rmtree(home, ignore_errors=True)
    return problems


def check_screen(program, screen):
    problems = []
    start_accessibility_bus()
    for name, theme, points, scale in CASES:
        if scale == 2 and screen < SMALLEST_FOR_SCALE_2:
            continue
        for language in LANGUAGES:
            problems += run_case(program, screen, name, theme, points, scale, language)
    return problems


def run_outside(program):
    missing = first_missing(("dbus-run-session", "dbus-send", "Xvfb", "xdotool", "convert",
                             BUS_LAUNCHER, FONT_FILE, QT6CT_PLUGIN))
    if missing:
        print(f"screen_fit: {missing} is not installed; skipping", file=sys.stderr)
        return SKIP
    status = 0
    for size in SCREENS:
        server, display = start_own_display(f"{size}x24")
        if server is None:
            print(f"screen_fit: the X server for {size} did not start", file=sys.stderr)
            return 1
        try:
            env = dict(os.environ, **{INSIDE: size, "DISPLAY": display})
            env.pop("WAYLAND_DISPLAY", None)
            command = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                       program]
            result = subprocess.run(command, env=env, check=False).returncode
        finally:
            server.terminate()
            server.wait()
        if result == SKIP:
            return SKIP
        status = max(status, result)
    return status


def main():
    program, status = program_argument("screen_fit", __doc__)
    if program is None:
        return status
    size = os.environ.get(INSIDE)
    if not size:
        return run_outside(program)
    screen = tuple(int(side) for side in size.split("x"))
    try:
        problems = check_screen(program, screen)
    except BusUnavailable:
        print("screen_fit: the accessibility bus did not start; skipping", file=sys.stderr)
        return SKIP
    for problem in problems:
        print(problem)
    print(f"screen_fit {size}: " + (f"{len(problems)} problems" if problems else "every window fits"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
