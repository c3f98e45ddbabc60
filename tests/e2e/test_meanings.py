# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every line of every meaning inside the window, whatever the frame: at the
opening size and with the window as small as it goes, readings are dealt
until each slot has shown a meaning that fills four lines, and each such
meaning's last character ends above the bottom of the client area as the
accessibility bus tells it.
Under a tiling window manager the tile decides the size, and the meanings
are seen there."""

import os

from program import (POSITIONS, UNFRAMED, Program, ProgramTestCase, atspi, do_action, extents,
                     main, poll, settle, xdotool)

TWIPS_PER_PIXEL = 15
# Far below the lowest height: the window settles at 7968 x 4908 twips.
SHRINK_TO = 3900
LOWEST = 4908
# A slot shows a meaning that fills four lines in two deals of three at the
# opening size, and in fewer at the smallest, where the font shrinks more
# than the box's width.
MOST_DEALS = 60
FACTORS = ("1.25", "1.5", "2")


def face_down(index):
    return f"{POSITIONS[index]} card, face down"


class Meanings(ProgramTestCase):

    def setUp(self):
        pass  # each case starts the program as it needs it

    def last_character(self, index):
        """(lines, bottom) of a meaning box's text: how many lines it fills
        and where its last character's box ends, descent included."""
        text = self.program.meaning_box(index).queryText()
        count = text.characterCount
        _, first_y, _, first_h = text.getCharacterExtents(0, atspi().DESKTOP_COORDS)
        _, last_y, _, last_h = text.getCharacterExtents(count - 1, atspi().DESKTOP_COORDS)
        return 1 + round((last_y - first_y) / first_h), last_y + last_h

    def deal(self):
        """Deals a new reading and turns all three cards."""
        p = self.program
        do_action(p.menu_item("File", "New Reading"), "Press")
        poll(lambda: all(p.slot(i).name == face_down(i) for i in range(3)), 10,
             "every card face down")
        for i in range(3):
            do_action(p.slot(i), "Press")
            poll(lambda i=i: p.slot(i).name != face_down(i), 10,
                 f"the {POSITIONS[i]} card to turn")

    def assert_four_line_meanings_inside(self, label):
        """Deals until each slot has shown a meaning that fills four lines
        at the size the window has, and checks that each such meaning's
        last line ends above the bottom of the client area."""
        p = self.program
        _, y, _, h = extents(p.frame())
        bottom = y + h
        seen = set()
        for _ in range(MOST_DEALS):
            self.deal()
            for i in range(3):
                lines, last = self.last_character(i)
                if lines == 4:
                    self.assertLessEqual(last, bottom,
                                         f"{label}: the {POSITIONS[i]} meaning's last line is "
                                         f"cut off by the window's bottom")
                    seen.add(i)
            if len(seen) == 3:
                self.settled_screenshot(label)
                return
        self.fail(f"{label}: no meaning of four lines in {MOST_DEALS} deals in the "
                  f"{', '.join(POSITIONS[i] for i in range(3) if i not in seen)} slot")

    def shrink(self, scale):
        """Makes the window as small as it goes, as a drag of its bottom edge
        far past the limit does."""
        p = self.program
        _, _, width, _ = p.client_geometry()
        _, _, top, bottom = p.frame_extents()
        before = p.outer_size()
        height = round(SHRINK_TO / TWIPS_PER_PIXEL * scale) - top - bottom
        xdotool("windowsize", p.wid, width, height)
        _, height = settle(p, before)
        self.assertLessEqual(abs(height - LOWEST / TWIPS_PER_PIXEL * scale), 2,
                             f"not at the lowest height: {height}")

    def check_at_opening_and_smallest(self, scale=1.0, label=""):
        self.assert_four_line_meanings_inside(f"{label}opening")
        if UNFRAMED:
            return  # the tile's size is the one there is
        self.shrink(scale)
        self.assert_four_line_meanings_inside(f"{label}smallest")

    def test_every_meaning_ends_inside_the_window_at_the_opening_and_smallest_size(self):
        self.start_program(Program(log_name=self.case_name()))
        self.check_at_opening_and_smallest()

    def test_every_meaning_ends_inside_the_window_on_a_denser_screen(self):
        # The frame does not grow with the scale, so one window manager
        # shows it.
        if os.environ.get("ORVESSA_E2E_DESKTOP") != "openbox":
            self.skipTest("checked under openbox")
        for factor in FACTORS:
            with self.subTest(factor):
                with self.own_program(factor, env={"QT_SCALE_FACTOR": factor},
                                      log_name=f"Meanings-{factor}"):
                    self.check_at_opening_and_smallest(float(factor), f"{factor}-")


if __name__ == "__main__":
    main()
