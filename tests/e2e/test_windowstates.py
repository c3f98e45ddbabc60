# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Sizes the window manager imposes: maximized one way (what snapping to a
screen half does), both ways, full screen. The window takes the size, shows
the reading and nothing but the background around it, stays idle once the
size has settled, and comes back to a size of its own when the state goes."""

from program import ProgramTestCase, idle_cpu, main, run, settle

STATES = ("maximized_vert", "maximized_horz", "maximized_vert,maximized_horz", "fullscreen")


class WindowStates(ProgramTestCase):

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
                self.assert_painted_whole(label)
                used = idle_cpu(p, 2.0)
                self.assertLess(used, 0.05, f"busy once {states} settled: {used:.3f} s of CPU "
                                            "in 2 s")

                size = self.set_state("remove", states)
                self.assert_painted_whole(f"{label}-removed")
                self.assertLessEqual(abs(size[0] - start[0]), 1, f"width after {states}")
                self.assertLessEqual(abs(size[1] - start[1]), 1, f"height after {states}")


if __name__ == "__main__":
    main()
