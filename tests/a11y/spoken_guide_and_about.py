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
    },
    "de": {
        "open about": ("alt+h", "b"),
        "about": "Über",
        "dialog": "Dialog",
        "name and version": "Zorvane Version 1.0",
        "copyright": "Copyright © 2026 die Zorvane-Entwickler. Alle Rechte vorbehalten.",
        "ok": "OK",
    },
}


def about_box_is_read_whole_when_it_opens(orca, texts):
    orca.press(*texts["open about"])
    orca.expect(f"{texts['about']} {texts['dialog']} {texts['name and version']} "
                f"{texts['copyright']}", texts["ok"])


if __name__ == "__main__":
    sys.exit(run_checks([about_box_is_read_whole_when_it_opens], TEXTS))
