# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Sizes the window manager imposes: maximized one way (what snapping to a
screen half does), both ways, full screen, and the half-screen tiles that
GNOME's and KDE's window managers make with their own keys. The window takes
the size, shows the reading and nothing but the background around it, stays
idle once the size has settled, and comes back to a size of its own when the
state goes."""

import os
import re
import unittest

import wmtrace
from program import ProgramTestCase, idle_cpu, main, poll, run, settle, xdotool

DESKTOP = os.environ.get("ORVESSA_E2E_DESKTOP", "openbox")


def kwin_major():
    """KWin's major version (5 on Debian 12, 6 on Debian 13), or 0."""
    if DESKTOP != "kwin":
        return 0
    m = re.search(r"(\d+)\.", run(["kwin_x11", "--version"], check=False))
    return int(m.group(1)) if m else 0


KWIN_MAJOR = kwin_major()

STATES = ("maximized_vert", "maximized_horz", "maximized_vert,maximized_horz", "fullscreen")


class WindowStates(ProgramTestCase):

    def setUp(self):
        super().setUp()
        # A card face up, so that its texts must fit the columns too.
        p = self.program
        p.click(p.slot(2))
        poll(lambda: "face down" not in p.slot(2).name, 10, "the Future card to turn")

    def assert_settled_whole_and_idle(self, label):
        self.assert_painted_whole(label)
        used = idle_cpu(self.program, 2.0)
        self.assertLess(used, 0.05, f"busy once {label} settled: {used:.3f} s of CPU in 2 s")

    def set_state(self, action, states):
        p = self.program
        before = p.outer_size()
        run(["wmctrl", "-i", "-r", p.wid, "-b", f"{action},{states}"])
        return settle(p, before)

    def test_each_imposed_size_is_taken_and_painted_whole_and_given_back(self):
        p = self.program
        start = p.outer_size()
        for states in STATES:
            with self.subTest(states):
                label = states.replace(",", "-")
                size = self.set_state("add", states)
                self.assertNotEqual(size, start, f"{states} changed nothing")
                self.assert_settled_whole_and_idle(label)

                size = self.set_state("remove", states)
                self.assert_painted_whole(f"{label}-removed")
                self.assertLessEqual(abs(size[0] - start[0]), 1, f"width after {states}")
                self.assertLessEqual(abs(size[1] - start[1]), 1, f"height after {states}")


    def tile(self, key):
        """Presses the window manager's own key for a half-screen tile and
        waits until the window has moved or changed size, and held still."""
        p = self.program
        before = p.client_geometry()
        if DESKTOP == "kwin":
            # Its shortcuts want the Super key held around the arrow.
            xdotool("keydown", "Super_L")
            xdotool("key", key)
            xdotool("keyup", "Super_L")
        else:
            xdotool("key", f"super+{key}")
        settle(p, before, read=p.client_geometry,
               what=f"the window to take the tile of Super+{key}")
        return p.outer_size()

    def leave_tile(self):
        """Puts the tiled window back as its window manager lets a user:
        mutter and KWin 5 on the tile's own key once more; KWin 6 keeps a
        tile on every key and gives it up when the title bar is dragged
        out of it."""
        if DESKTOP != "kwin" or KWIN_MAJOR < 6:
            return self.tile("Left")
        p = self.program
        before = p.client_geometry()
        x, y, width, _ = before
        top = p.frame_extents()[2]
        xdotool("mousemove", str(x + width // 2), str(y - top // 2))
        xdotool("mousedown", 1)
        try:
            for _ in range(10):
                xdotool("mousemove_relative", "--", "20", "20")
        finally:
            xdotool("mouseup", 1)
        settle(p, before, read=p.client_geometry,
               what="the window to leave its tile, dragged by the title bar")
        return p.outer_size()

    @unittest.skipUnless(DESKTOP in ("mutter", "kwin"),
                         "tiles with keys of their own are GNOME's and KDE's")
    @wmtrace.named("tiles")
    def test_the_half_screen_tiles_are_painted_whole_and_given_back(self):
        p = self.program
        p.activate()
        start = p.outer_size()
        # Right, then over to the left half, then back out of the tile.
        for key, label in (("Right", "right-tile"), ("Left", "left-tile")):
            with self.subTest(label):
                size = self.tile(key)
                self.assertGreater(size[1], start[1], f"{label} is no taller than the window")
                self.assert_settled_whole_and_idle(label)
        size = self.leave_tile()
        self.assert_painted_whole("tile-removed")
        self.assertLessEqual(abs(size[0] - start[0]), 1, "width after the tiles")
        self.assertLessEqual(abs(size[1] - start[1]), 1, "height after the tiles")


if __name__ == "__main__":
    main()
