#!/usr/bin/python3
"""What Orca says in the main window: the number boxes as spin buttons, the
Type list's value and each new choice, a run and the status line, and the Tab
cycle that leaves the tab bar to Ctrl+Tab.

    python3 tests/a11y/spoken_main_window.py build/default/app/zorvane en|de
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import run_checks  # noqa: E402

TEXTS = {
    "en": {
        "quantity": "Quantity",
        "length": "Length",
        "spin button": "spin button",
        "type": "Type",
        "combo box": "combo box",
        "items": ["Alphabets", "Numeric", "AlphaNumeric"],
        "one made": "1 password generated — Strength of these options: 47 bits (Weak)",
        "status": "Status statusbar",
        "last button": "Passphrase push button",
        "next page": "Options page tab list",
        "layered pane": "layered pane",
    },
    "de": {
        "quantity": "Anzahl",
        "length": "Länge",
        "spin button": "Einstellknopf",
        "type": "Typ",
        "combo box": "Kombinationsfeld",
        "items": ["Buchstaben", "Ziffern", "Buchstaben und Ziffern"],
        "one made": "1 Passwort erzeugt — Stärke dieser Optionen: 47 Bit (Schwach)",
        "status": "Status Statusleiste",
        "last button": "Passphrase Druckknopf",
        "next page": "Optionen Seitenreiter-Liste",
        "layered pane": "Schichtleiste",
    },
}


def number_boxes_are_spin_buttons_whose_new_number_is_spoken(orca, texts):
    # The window opens in Quantity: Orca's "where am I" names it.
    orca.press("KP_Enter")
    orca.expect(re.compile(f"^{texts['quantity']} {texts['spin button']} "))
    orca.press("Up")
    orca.expect(re.compile(r"^2\.?$"))
    orca.press("Down", "Down")
    orca.expect(re.compile(r"^1\.?$"), re.compile(r"^0\.?$"))
    orca.press("Tab")
    orca.expect(f"{texts['length']} 10 {texts['spin button']}")
    orca.press("Down")
    orca.expect(re.compile(r"^9\.?$"))


def type_list_says_its_value_and_each_new_choice(orca, texts):
    alphabets, numeric, alphanumeric = texts["items"]
    orca.press("Tab", "Tab")
    orca.expect(f"{texts['type']} {texts['combo box']}", alphabets)
    orca.press("Down")
    orca.expect(re.compile(f"^{numeric}\\.?$"))
    orca.press("Down")
    orca.expect(re.compile(f"^{alphanumeric}\\.?$"))
    orca.press("Up")
    orca.expect(re.compile(f"^{numeric}\\.?$"))


def a_run_is_announced_and_the_status_bar_read(orca, texts):
    # Enter in Quantity generates one password.
    orca.press("Return")
    orca.expect(texts["one made"])
    orca.orca_command("KP_Enter", 2)
    orca.expect(texts["status"], texts["one made"])


def tab_goes_round_the_page_and_ctrl_tab_reaches_the_tab_bar(orca, texts):
    orca.press("shift+Tab")
    orca.expect(texts["last button"])
    orca.press("Tab")
    orca.expect(f"{texts['quantity']} 1 {texts['spin button']}")
    orca.expect_silence_of(texts["layered pane"], seconds=1)
    # Ctrl+Tab goes to the next page and puts the focus on the tab bar.
    orca.press("ctrl+Tab")
    orca.expect(texts["next page"])


if __name__ == "__main__":
    # The status bar command last: Orca has been heard not to announce the
    # next start of the program's window after it.
    sys.exit(run_checks([number_boxes_are_spin_buttons_whose_new_number_is_spoken,
                         type_list_says_its_value_and_each_new_choice,
                         tab_goes_round_the_page_and_ctrl_tab_reaches_the_tab_bar,
                         a_run_is_announced_and_the_status_bar_read], TEXTS))
