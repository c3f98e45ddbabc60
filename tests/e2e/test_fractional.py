# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fractional scale factors: the window keeps its size in twips, and no
seam, gap or stale line shows between the controls, at the start size nor
once the window manager has imposed a size."""

from program import ProgramTestCase, main, run, settle

FACTORS = ("1.25", "1.5")


class Fractional(ProgramTestCase):

    def setUp(self):
        pass  # a program of its own for every factor

    def test_no_seam_or_stale_line_between_controls(self):
        for factor in FACTORS:
            with self.subTest(factor):
                with self.own_program(factor, env={"QT_SCALE_FACTOR": factor},
                                      log_name=f"Fractional-{factor}") as p:
                    width, height = p.outer_size()
                    # 613 x 409 logical pixels, frame included; the frame's
                    # device pixels round either way.
                    self.assertWithin(width, 613 * float(factor), 3, "outer width")
                    self.assertWithin(height, 409 * float(factor), 3, "outer height")
                    self.assert_painted_whole(f"{factor}-start")
                    before = p.outer_size()
                    run(["wmctrl", "-i", "-r", p.wid, "-b", "add,maximized_vert"])
                    settle(p, before)
                    self.assert_painted_whole(f"{factor}-maximized-vertically")


if __name__ == "__main__":
    main()
