#!/usr/bin/python3
"""What Orca says in the user guide and the About box.

    python3 tests/a11y/spoken_guide_and_about.py build/default/app/zorvane en|de
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import run_checks  # noqa: E402

TEXTS = {
    "en": {
        "open about": ("alt+h", "a"),
        "about": "About",
        "dialog": "dialog",
        "name and version": "Zorvane Version 1.0",
        "copyright": "Copyright © 2026 the Zorvane developers. All rights reserved.",
        "ok": "OK",
        "guide title": "Zorvane - How to use",
        "first line": "Zorvane makes lists of passwords",
        "nowhere": "zzqq",
        "not found": "Not found",
        "searched": "dictionary",
        "match": "Match 1 of",
        "next control": "Previous match push button",
    },
    "de": {
        "open about": ("alt+h", "b"),
        "about": "Über",
        "dialog": "Dialog",
        "name and version": "Zorvane Version 1.0",
        "copyright": "Copyright © 2026 die Zorvane-Entwickler. Alle Rechte vorbehalten.",
        "ok": "OK",
        "guide title": "Zorvane - Anleitung",
        "first line": "Zorvane erstellt Listen von Passwörtern",
        "nowhere": "zzqq",
        "not found": "Nicht gefunden",
        "searched": "Liste",
        "match": "Treffer 1 von",
        "next control": "Vorheriger Treffer Druckknopf",
    },
}


def about_box_is_read_whole_when_it_opens(orca, texts):
    orca.press(*texts["open about"])
    orca.expect(f"{texts['about']} {texts['dialog']} {texts['name and version']} "
                f"{texts['copyright']}", texts["ok"])


def guide_is_read_line_by_line_and_searched_aloud(orca, texts):
    orca.press("F1")
    orca.expect(texts["guide title"])
    # The guide is read in as the window opens; its focus settles after.
    orca.settle()
    # The caret starts at the title; Down reads the next line.
    orca.press("Down")
    orca.expect(texts["first line"])
    orca.press("ctrl+f")
    orca.type(texts["nowhere"])
    orca.press("Return")
    orca.expect(texts["not found"])
    # Asked again, it is said again.
    orca.press("Return")
    orca.expect(texts["not found"])
    # Ctrl+F again selects the field's text, which typing replaces. (ASCII
    # only: xdotool types other letters by remapping a key, which can move
    # the focus for a moment.)
    orca.press("ctrl+f")
    orca.type(texts["searched"])
    orca.press("Return")
    orca.expect(texts["match"])
    orca.press("Tab")
    orca.expect(texts["next control"])


if __name__ == "__main__":
    sys.exit(run_checks([about_box_is_read_whole_when_it_opens,
                         guide_is_read_line_by_line_and_searched_aloud], TEXTS))
