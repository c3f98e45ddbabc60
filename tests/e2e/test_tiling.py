# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A tiling window manager (i3) gives the window its tile and answers any
other size with the tile again, without saying so in the window's state.
The window takes the tile, scales the slots as far as the limits allow,
paints all of it, and stays idle; a second window that halves the tile is
taken the same way."""

from program import Program, ProgramTestCase, extents, idle_cpu, main, settle

# 0.86 of the card back at the start size; the largest window is 10729 x
# 7669 twips against 9195 x 6135 at the start.
SLOT = (175, 210)
MOST = (10729 / 9195, 7669 / 6135)


class Tiling(ProgramTestCase):

    def assert_settled_in_tile(self, p, label):
        _, _, width, height = p.client_geometry()
        self.assertGreater(width * height, 2 * 613 * 409, "the window is not tiled")
        self.assert_painted_whole(label, p)
        _, _, w, h = extents(p.slot(1))
        self.assertWithin(w, SLOT[0] * MOST[0], 1.5, "slot width at the limit")
        self.assertWithin(h, SLOT[1] * MOST[1], 1.5, "slot height at the limit")
        used = idle_cpu(p, 2.0)
        self.assertLess(used, 0.05, f"busy in its tile: {used:.3f} s of CPU in 2 s")

    def test_the_tile_is_taken_painted_whole_and_the_slots_scale_within_limits(self):
        p = self.program
        self.assert_settled_in_tile(p, "alone")

        before = p.outer_size()
        second = Program(log_name=f"{self.case_name()}-second")
        self.addCleanup(second.stop)
        second.start()
        settle(p, before)
        self.assert_settled_in_tile(p, "halved")
        self.assert_settled_in_tile(second, "second")


if __name__ == "__main__":
    main()
