# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A reading followed with Orca, the screen reader, by the keyboard alone:
what Orca says after each key, judged from the utterances it logs between
that key and the next. The cards, their names and meanings are read from
the program over AT-SPI as each one turns, never written down here."""

import os
import re
import time

from orca import orca_platform

from desktop import ScreenReader
from program import OUT, POSITIONS, ProgramTestCase, main, poll, states, text_of

# Orca needs its time to start, and the sanitizer build is slow to answer it.
SPEECH_TIMEOUT = 20

# What Orca says a push button is: it speaks the role by the name AT-SPI
# gives it, which at-spi2-core 2.46 (with Orca 43, Debian 12) makes "push
# button" and 2.56 (with Orca 48, Debian 13) "button".
BUTTON = "push button" if int(orca_platform.version.split(".")[0]) < 48 else "button"


def words(text):
    """The text as Orca's lines hold it: any run of blanks is one blank."""
    return " ".join(text.split())


class Orca(ProgramTestCase):

    def setUp(self):
        # Orca runs before the program starts, as on a blind user's desktop.
        self.reader = ScreenReader(os.environ, os.path.join(OUT, f"{self.case_name()}-orca.log"))
        self.addCleanup(self.reader.stop)
        self.reader.start()
        self.before_window = self.reader.position()
        super().setUp()

    def press(self, key, heard, what):
        """Presses `key` and waits until what Orca has said since then
        satisfies `heard`; returns where the log stood at the press."""
        mark = self.reader.position()
        self.program.key(key)
        self.wait_heard(mark, heard, f"{what}, after {key}")
        return mark

    def wait_heard(self, mark, heard, what, timeout=SPEECH_TIMEOUT):
        """Waits until Orca's utterances since `mark`, joined, satisfy
        `heard`; returns them, one string each."""
        lines = []

        def said():
            lines[:] = self.reader.speech(mark)
            return heard(words(" ".join(lines)))
        try:
            poll(said, timeout, what)
        except Exception:
            self.fail(f"Orca said {lines}, not {what}")
        return lines

    def quiet(self, seconds=1.5, timeout=15):
        """Waits until Orca has logged nothing for `seconds`: what it says
        late of a key is in by then."""
        end = time.monotonic() + timeout
        last, since = self.reader.position(), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            if self.reader.position() != last:
                last, since = self.reader.position(), time.monotonic()
            elif time.monotonic() - since >= seconds:
                return
        self.fail(f"Orca did not fall quiet within {timeout} s")

    def activate_and_listen(self):
        """Brings the window forward and, as a user does, waits to hear
        where the keyboard is before the first key: Orca, slow to start on
        a busy machine, may still be taking in the desktop when the window
        comes up, and a key it misses is never spoken."""
        self.program.activate()
        self.wait_heard(self.before_window, lambda s: "Past card, face down" in s,
                        "the Past slot, where the keyboard is", timeout=2 * SPEECH_TIMEOUT)

    def slot_view(self, index):
        """What the turned slot shows, as the program tells AT-SPI."""
        p = self.program
        labels = p.column_labels(index)
        return {
            "name": p.slot(index).name,
            "number": labels["number"].name,
            "card": labels["name"].name,
            "reversed": labels["orientation"].name != "",
            "meaning": words(text_of(p.meaning_box(index))),
        }

    def focused_name(self):
        return poll(lambda: self.program.focused() and self.program.focused().name, 10,
                    "a control with the keyboard")

    def turn(self, index, key):
        """Turns the focused slot `index` with `key` and checks what Orca
        said for it."""
        p = self.program
        face_down = p.slot(index).name
        mark = self.press(key, lambda s: "card:" in s, f"the {POSITIONS[index]} card turning")
        poll(lambda: p.slot(index).name != face_down and "showing" in states(p.meaning_box(index)),
             10, f"the {POSITIONS[index]} card to turn")
        view = self.slot_view(index)
        heard = self.wait_heard(mark, lambda s: view["meaning"] in s,
                                f"the {POSITIONS[index]} card's meaning")
        spoken = words(" ".join(heard))
        self.assertRegex(spoken, rf"\b{re.escape(view['number'])}\b", heard)
        # Heard once: one line names the card, and the meaning comes once,
        # however late Orca says what it says of the turn.
        self.quiet()
        heard = self.reader.speech(mark)
        naming = [line for line in heard if view["card"] in line]
        self.assertEqual(len(naming), 1, f"the card named other than once: {heard}")
        self.assertIn(view["name"], naming[0])
        self.assertEqual("reversed" in naming[0].lower(), view["reversed"], naming[0])
        self.assertEqual(words(" ".join(heard)).count(view["meaning"]), 1,
                         f"the meaning heard other than once: {heard}")
        return view

    def test_a_reading_by_the_keyboard_alone(self):
        start = self.reader.position()
        self.activate_and_listen()
        self.press("Tab", lambda s: "Present card, face down" in s, "the Present slot")

        before_turn = self.reader.position()
        present = self.turn(1, "space")
        # Away and back: the turned card is heard with its meaning.
        self.press("Tab", lambda s: "Future card, face down" in s, "the Future slot")
        self.press("shift+Tab", lambda s: present["name"] in s and present["meaning"] in s,
                   "the Present card with its meaning")
        self.press("Tab", lambda s: "Future card" in s, "the Future slot")
        future = self.turn(2, "Return")
        # Nothing named a card before its turn.
        before = words(" ".join(self.reader.speech(start, before_turn)))
        for view in (present, future):
            self.assertNotIn(view["card"], before)
            self.assertNotIn(view["meaning"], before)

        # The menus, and the dialog that takes the keyboard.
        self.press("F10", lambda s: "File" in s, "the File menu")
        self.press("Down", lambda s: "New Reading" in s, "New Reading")
        self.press("Down", lambda s: "Save as TXT" in s, "Save as TXT")
        self.press("Return",
                   lambda s: "Save as Text File dialog" in s and f"Append {BUTTON}" in s,
                   "the save dialog with the keyboard on Append")
        # Append hides it; the keyboard is back on the Future card.
        self.press("space", lambda s: future["name"] in s, "the Future card again")
        self.assertEqual(self.focused_name(), future["name"])

        # Help > About, then OK: back on the card, and Alt opens the menus
        # at the first try.
        self.press("F10", lambda s: "File" in s, "the File menu")
        self.press("Left", lambda s: "Instructions" in s, "the Help menu")
        self.press("Down", lambda s: "About" in s, "About")
        self.press("Return", lambda s: "About" in s and f"OK {BUTTON}" in s, "the About box")
        self.press("Return", lambda s: future["name"] in s, "the Future card after the About box")
        self.press("alt", lambda s: "File" in s, "the menu bar")
        self.press("Left", lambda s: "Help" in s, "the Help menu")
        self.press("Down", lambda s: "Instructions" in s, "Instructions")
        self.press("Return", lambda s: "Instructions" in s and f"OK {BUTTON}" in s,
                   "the instructions box")
        self.press("Return", lambda s: future["name"] in s,
                   "the Future card after the instructions box")

        # The last card: nothing said before its turn gave it away.
        self.press("shift+Tab", lambda s: present["name"] in s, "the Present card")
        self.press("shift+Tab", lambda s: "Past card, face down" in s, "the Past slot")
        before_past = self.reader.speech(0, self.reader.position())
        past = self.turn(0, "space")
        for line in before_past:
            self.assertNotIn(past["name"], line)
            self.assertNotIn(past["meaning"], words(line))

    def test_escape_steps_out_of_a_menu_to_its_entry_then_to_the_card(self):
        self.activate_and_listen()
        self.press("Tab", lambda s: "Present card, face down" in s, "the Present slot")
        # What is said after the key's own echo, so that what the key
        # before said late is not taken for it.
        after_escape = re.compile(r"\bescape\b(.*)", re.I)

        def heard_after_escape(what):
            def heard(s):
                said = after_escape.search(s)
                return bool(said and re.search(what, said.group(1)))
            return heard

        # Opened by F10, the File menu has nothing highlighted; Escape closes
        # it and leaves the keyboard on File in the bar, and only there.
        self.press("F10", lambda s: "File popup menu" in s, "the File menu")
        mark = self.press("Escape", heard_after_escape(r"\bFile\b"), "the highlighted File entry")
        self.assertNotIn("card", words(" ".join(self.reader.speech(mark))))
        self.press("Escape", heard_after_escape("Present card, face down"), "the Present card")
        # From a menu reached with an arrow, whose first entry is
        # highlighted; then Alt leaves the bar as a second Escape does.
        self.press("F10", lambda s: "File popup menu" in s, "the File menu")
        self.press("Right", lambda s: "Reversal" in s, "the Options menu")
        mark = self.press("Escape", heard_after_escape(r"\bOptions\b"),
                          "the highlighted Options entry")
        self.assertNotIn("card", words(" ".join(self.reader.speech(mark))))
        self.press("alt", lambda s: "Present card, face down" in s, "the Present card after Alt")

if __name__ == "__main__":
    main()
