# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Under a Wayland compositor (weston, headless, with XWayland) the program
starts as an X client, paints its whole window and turns a card, all seen
on the compositor's own screenshots."""

from program import (BACKGROUND, ProgramTestCase, Image, do_action, extents, main, poll, run)


class Wayland(ProgramTestCase):

    def window_on_screen(self, shot):
        """The client area below the menu bar as the compositor shows it,
        and where it lies on the screenshot."""
        p = self.program
        _, _, width, height = p.client_geometry()
        _, _, _, menu = p.device_rect(p.find("menu bar"))
        bounds = shot.bounds_of(BACKGROUND)
        self.assertIsNotNone(bounds, "the window is not on the screen")
        x, y, w, h = bounds
        self.assertWithin(w, width, 2, "painted width")
        self.assertWithin(h, height - menu, 2, "painted height")
        return bounds

    def test_runs_through_xwayland_paints_whole_and_turns_a_card(self):
        p = self.program
        # An X client: XWayland's server knows its window.
        self.assertIn("_NET_WM_PID", run(["xprop", "-id", p.wid, "_NET_WM_PID"]))

        # Positions within the window, from its top-left corner: Qt takes
        # the corner of weston's frame for the window's own there, so
        # AT-SPI's screen positions are off by the frame, but not the
        # distances between them.
        fx, fy, _, _ = extents(p.frame())
        _, _, _, menu = p.device_rect(p.find("menu bar"))
        _, py, _, ph = p.device_rect(p.slot(2))
        below = py + ph + 4 - fy - menu

        def whole(shot):
            x, y, w, h = self.window_on_screen(shot)
            band = shot.crop(x, y + below, w, h - below)
            self.assertEqual(band.colours(), {bytes(BACKGROUND)},
                             "below the slots the window is not all background")
            return x, y
        left, top = self.screenshot_when("started", whole)

        sx, sy, sw, sh = p.device_rect(p.slot(0), inset=8)
        slot = (left + sx - fx, top + sy - fy - menu, sw, sh)
        back = Image.screenshot().crop(*slot).data

        do_action(p.slot(0), "Press")
        poll(lambda: not p.slot(0).name.endswith("face down"), 10, "the Past card to turn")

        def turned(shot):
            self.assertNotEqual(shot.crop(*slot).data, back, "the Past slot still shows its back")
            self.window_on_screen(shot)
            return shot
        self.screenshot_when("turned", turned)
        self.assertTrue(extents(p.meaning_box(0))[2] > 0)


if __name__ == "__main__":
    main()
