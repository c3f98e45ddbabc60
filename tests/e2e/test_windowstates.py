# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Sizes the window manager imposes: maximized one way (what snapping to a
screen half does), both ways, full screen. The window takes the size, shows
the reading and nothing but the background around it, stays idle once the
size has settled, and comes back to a size of its own when the state goes."""

import os
import time

from program import BACKGROUND, ProgramTestCase, column_rects, main, poll, run, settle, idle_cpu

STATES = ("maximized_vert", "maximized_horz", "maximized_vert,maximized_horz", "fullscreen")


class WindowStates(ProgramTestCase):

    def set_state(self, action, states):
        p = self.program
        before = p.outer_size()
        run(["wmctrl", "-i", "-r", p.wid, "-b", f"{action},{states}"])
        return settle(p, before)

    def check_painted_whole(self, label):
        """Every pixel of the client area below the menu bar is the
        background, except within the three columns."""
        p = self.program
        x0, y0, width, height = p.client_geometry()
        _, my, _, mh = p.device_rect(p.find("menu bar"))
        columns = [(x - x0, y - y0, w, h) for x, y, w, h in column_rects(p)]

        def painted(shot):
            window = p.window_image(shot)
            top = my + mh - y0
            outside = 0
            wrong = []
            for y in range(top, window.height, 3):
                for x in range(0, window.width, 3):
                    if any(cx <= x < cx + cw and cy <= y < cy + ch for cx, cy, cw, ch in columns):
                        continue
                    outside += 1
                    if window.pixel(x, y) != BACKGROUND:
                        wrong.append((x, y, window.pixel(x, y)))
            self.assertGreater(outside, 0, "nothing of the window lies outside the columns")
            self.assertFalse(wrong, f"{len(wrong)} pixels outside the columns are not the "
                                    f"background, the first at {wrong[:3]}")
            return window
        self.screenshot_when(label, painted)

    def test_each_imposed_size_is_taken_and_painted_whole_and_given_back(self):
        p = self.program
        start = p.outer_size()
        for states in STATES:
            with self.subTest(states):
                label = states.replace(",", "-")
                size = self.set_state("add", states)
                self.assertNotEqual(size, start, f"{states} changed nothing")
                self.check_painted_whole(label)
                used = idle_cpu(p, 2.0)
                self.assertLess(used, 0.05, f"busy once {states} settled: {used:.3f} s of CPU "
                                            "in 2 s")

                size = self.set_state("remove", states)
                self.check_painted_whole(f"{label}-removed")
                self.assertLessEqual(abs(size[0] - start[0]), 1, f"width after {states}")
                self.assertLessEqual(abs(size[1] - start[1]), 1, f"height after {states}")


if __name__ == "__main__":
    main()
