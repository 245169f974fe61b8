"""Starts the Orca screen reader from its installed modules and writes every
utterance it sends to speech as one JSON line to the file named by the first
argument: {"at": seconds since the epoch, "text": what was said}.

    python3 run_orca.py SPOKEN.jsonl PREFS_DIR DEBUG_LOG

The same start-up as the orca command, without its check for another Orca of
the same user: tests on separate sessions may run side by side, and a user's
own Orca on their desktop must neither stop a test nor be stopped by one.
"""

import json
import logging
import re
import sys
import time


class SpokenLines(logging.Handler):
    """Orca's speech module logs each utterance as "SPEECH OUTPUT: 'text'",
    then perhaps the voice ("voice=uppercase") and its settings ("{...}")."""

    LINE = re.compile(r"^SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?(?: \{.*\})?$", re.DOTALL)

    def __init__(self, path):
        super().__init__(logging.INFO)
        self.out = open(path, "a", encoding="utf-8", buffering=1)

    def emit(self, record):
        said = self.LINE.match(record.getMessage())
        if said is None:
            return
        text = said.group(1).strip()
        self.out.write(json.dumps({"at": time.time(), "text": text}, ensure_ascii=False) + "\n")


def main():
    spoken, prefs, debug_log = sys.argv[1:4]
    speech_log = logging.getLogger("speech")
    speech_log.setLevel(logging.INFO)
    speech_log.addHandler(SpokenLines(spoken))
    speech_log.propagate = False

    from orca import debug
    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(debug_log, "w", encoding="utf-8", buffering=1)

    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(prefs, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
