# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A screen at a device pixel ratio of 2: the window keeps its size in
twips (twice the pixels), and the pictures are drawn from their own pixels
at the screen's resolution, not blown up from a half-size drawing."""

from program import POSITIONS, Image, ProgramTestCase, do_action, extents, main, poll


class HighDpi(ProgramTestCase):
    program_env = {"QT_SCALE_FACTOR": "2"}

    def test_window_and_slots_keep_their_size_in_twips(self):
        p = self.program
        # 613 x 409 logical pixels; the frame's device pixels do not always
        # halve evenly, so a device pixel either way more.
        width, height = p.outer_size()
        self.assertWithin(width, 2 * 613, 2, "outer width in device pixels")
        self.assertWithin(height, 2 * 409, 2, "outer height in device pixels")
        for i in range(3):
            # 0.86 of the card back, 2631.6 x 3147.6 twips from (240 + 3000 i, 1080),
            # edges rounded to pixels: as at 96 dpi.
            _, _, w, h = extents(p.slot(i))
            self.assertEqual((w, h), (175, 210), f"{POSITIONS[i]} slot size")

    def test_pictures_are_drawn_at_device_resolution(self):
        p = self.program
        rects = [p.device_rect(p.slot(i), inset=8) for i in range(2)]
        back = Image.screenshot().crop(*rects[0]).data
        do_action(p.slot(0), "Press")
        poll(lambda: not p.slot(0).name.endswith("face down"), 10, "the Past card to turn")

        def turned(shot):
            self.assertNotEqual(shot.crop(*rects[0]).data, back,
                                "the Past slot still shows the card back")
            return shot
        shot = self.screenshot_when("past-turned", turned)
        for i, what in ((0, "card face"), (1, "card back")):
            picture = shot.crop(*rects[i])
            # Smooth scaling leaves colours between the picture's own 256.
            self.assertGreater(len(picture.colours()), 256, f"the {what} is not smoothly scaled")
            # A drawing made at half the resolution and blown up has its
            # pixels in like pairs, every change between neighbours on the
            # same side of a pair.
            self.assertGreater(picture.parity_balance(), 0.5, f"the {what} is drawn blocky")


if __name__ == "__main__":
    main()
