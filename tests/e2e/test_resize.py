# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Resizing by the window manager, as a user's drag does: the window settles
at the locked size (width minus height constant) within its limits, and the
slots scale with it."""

import time

from program import ProgramTestCase, SizeWatch, extents, main, poll, xdotool

TWIPS_PER_PIXEL = 15
# The slots' laid-out height, 0.86 of the card back, in pixels.
SLOT_HEIGHT = 3147.6 / TWIPS_PER_PIXEL

# A drag from the start size 9195 x 6135 twips to an outer size, and the
# outer size the window settles at.
DRAGS = [
    ("height alone: the width follows", (9195, 7005), (10065, 7005)),
    ("width alone: the height follows", (10500, 6135), (10500, 7440)),
    ("width past its limit: back to the start", (12000, 6135), (9195, 6135)),
    ("height below its limit: the lowest height", (9195, 3900), (7968, 4908)),
]


def pixels(twips):
    return round(twips / TWIPS_PER_PIXEL)


class Resize(ProgramTestCase):

    def setUp(self):
        pass  # every drag starts a program of its own, from the start size

    def drag(self, p, width, height):
        """Sets the outer size as a drag does and returns the size the
        window settles at."""
        _, _, client_w, client_h = p.client_geometry()
        left, right, top, bottom = p.frame_extents()
        # A size the program refuses is put back within milliseconds, so
        # polling may never see it; the X server reports every size taken.
        watch = SizeWatch(p.wid)
        try:
            xdotool("windowsize", p.wid, pixels(width) - left - right,
                    pixels(height) - top - bottom)
            # The resize passes nest and the window manager confirms each
            # size: wait until the drag has taken effect and the size has
            # stood still for a moment since.
            last, since, moved = None, time.monotonic(), False

            def settled():
                nonlocal last, since, moved
                if not moved and any(size != (client_w, client_h) for size in watch.update()):
                    moved, since = True, time.monotonic()
                now = p.outer_size()
                if now != last:
                    last, since = now, time.monotonic()
                return moved and time.monotonic() - since > 0.5 and now
            return poll(settled, 10, "the window to take the drag and settle")
        finally:
            watch.close()

    def test_a_drag_settles_at_the_locked_size_and_scales_the_slots(self):
        for what, (dragged_w, dragged_h), (want_w, want_h) in DRAGS:
            with self.subTest(what):
                label = what.split(":")[0].replace(" ", "-")
                with self.own_program(label, log_name=f"Resize-{label}") as p:
                    _, _, slot_w, _ = extents(p.slot(1))
                    width, height = self.drag(p, dragged_w, dragged_h)
                    self.settled_screenshot(label)
                    self.assertWithin(width, pixels(want_w), 1, "settled width")
                    self.assertWithin(height, pixels(want_h), 1, "settled height")
                    _, _, new_w, new_h = extents(p.slot(1))
                    self.assertWithin(new_w, slot_w * want_w / 9195, 1.5, "slot width")
                    # The slot's height follows the outer height from the
                    # laid-out one, except where the frame and the menu bar
                    # leave the card and its meaning less room: then less.
                    by_height = SLOT_HEIGHT * want_h / 6135
                    if want_h > 6135:
                        self.assertWithin(new_h, by_height, 1.5, "slot height")
                    else:
                        self.assertLessEqual(new_h, by_height + 1.5, "slot height")


if __name__ == "__main__":
    main()
