# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Real drags of the frame's corner, as a user's hand makes them: the button
pressed in the window manager's resize zone, the pointer moved in steps, the
button let go, so that the window manager runs its own interactive resize.
After each drag the window stands at the size the resize rules give for
the sizes the window manager handed over (locked, within the limits),
painted whole, and idle. The rows share one program, each drag starting
where the last one left the window."""

import math
import os
import re
import struct
import time

from hand import hand
import wmtrace
from program import UNFRAMED, ProgramTestCase, SizeWatch, idle_cpu, main, poll, run

# A drag: what it is, then each stroke as (dx, dy, steps, ms between steps),
# strokes following each other without a pause; HOLD looks at the window
# while the button is still held.
HOLD = "hold"
DRAGS = [
    ("grow fast", [(120, 90, 5, 5)]),
    ("shrink slowly", [(-90, -60, 30, 40)]),
    # A mouse reports every 1 to 8 ms; a slow hand's steps come far apart.
    ("grow at a mouse's pace", [(100, 80, 50, 1)]),
    ("shrink at a slow hand's pace", [(-70, -50, 8, 50)]),
    ("past the upper limit", [(320, 300, 15, 10)]),
    ("past the lower limit", [(-340, -330, 20, 8)]),
    ("width alone", [(90, 0, 10, 20)]),
    ("height alone", [(0, 70, 10, 20)]),
    ("held still before letting go", [(60, 40, 8, 10), HOLD]),
    ("several in a row", [(40, 10, 5, 5), (-30, 40, 6, 10), (70, -50, 8, 5)]),
]
# Quick drags one after the other, each a single stroke of moves 5 ms
# apart, or 1 ms as a mouse reports them: GNOME's compositor on Wayland
# ended some of them at the drag's own size.
FAST_DRAGS = [(f"fast {dx} {dy}", [(dx, dy, steps, ms)]) for dx, dy, steps, ms in (
    (-110, 20, 6, 5), (130, 150, 8, 5), (-170, -40, 10, 5), (60, -120, 5, 5),
    (150, 90, 12, 1), (-90, -160, 6, 5), (40, 180, 15, 1), (-140, 30, 8, 5),
    (180, -60, 4, 5), (-60, -60, 20, 1), (110, 130, 6, 5), (-150, -110, 9, 5))]
# A keyboard resize: what it is, then (arrow key, presses). xfwm4 moves the
# bottom-right corner a few pixels a press; mutter moves the edge the first
# arrow keys choose, so each resize begins with Right and Down; KWin moves
# the bottom-right corner 8 px a press.
_KEYBOARD = [
    ("keys grow", [("Right", 6), ("Down", 4)]),
    ("keys shrink", [("Right", 1), ("Down", 1), ("Left", 9), ("Up", 7)]),
    ("keys width alone", [("Right", 5)]),
]
# The keys that start one on the active window. xfwm4 and mutter take
# Alt+F8. KWin binds no key to its resize by default (Alt+F8 is free): a
# person opens the window menu with Alt+F3 and chooses "More Actions", then
# "Resize", by their underlined letters.
RESIZE_STARTS = {"xfwm4": ["alt+F8"], "mutter": ["alt+F8"], "gnome-wayland": ["alt+F8"],
                 "kwin": ["alt+F3", "m", "r"]}
KEYBOARD_RESIZES = {wm: _KEYBOARD for wm in RESIZE_STARTS}
TWIPS_PER_PIXEL = 15
LIMIT = 0.8


def float32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def pixels(twips):
    # Whole pixels, halves away from zero, as the program rounds them.
    return int(math.floor(twips / TWIPS_PER_PIXEL + 0.5))


class Rules:
    """The resize rules, replayed over the sizes the window manager handed
    over, as the program's passes run them (nested passes included), to
    know the size a drag must end at."""

    def __init__(self, outer, frame):
        self.frame = frame  # (left, right, top, bottom)
        self.xlock = outer[0] * TWIPS_PER_PIXEL
        self.ylock = outer[1] * TWIPS_PER_PIXEL
        self.xydiff = self.xlock - self.ylock
        self.old_x, self.old_y = float(self.xlock), self.ylock
        self.win_x, self.win_y = float(self.xlock), self.ylock
        self.outer_w, self.outer_h = float32(self.xlock), float32(self.ylock)
        self.before_y = self.win_y

    def client(self):
        left, right, top, bottom = self.frame
        return pixels(self.outer_w) - left - right, pixels(self.outer_h) - top - bottom

    def outer(self):
        return pixels(self.outer_w), pixels(self.outer_h)

    def handed_over(self, size):
        """The window manager gave the window this client size."""
        if size == self.client():
            return
        self.before_y = self.win_y
        left, right, top, bottom = self.frame
        as_set = self.client()
        # A side still as the program set it keeps its exact value.
        if size[0] != as_set[0]:
            self.outer_w = float32((size[0] + left + right) * TWIPS_PER_PIXEL)
        if size[1] != as_set[1]:
            self.outer_h = float32((size[1] + top + bottom) * TWIPS_PER_PIXEL)
        self._pass()

    def _pass(self):
        x = float(self.outer_w)
        y = round(self.outer_h)
        if x < self.xlock * LIMIT:
            x = self.xlock * LIMIT
        if y < self.ylock * LIMIT:
            y = round(self.ylock * LIMIT)
        if x > self.xlock / LIMIT:
            x = self.xlock / LIMIT
        if y > self.ylock / LIMIT:
            y = round(self.ylock / LIMIT)
        if self.old_x == x:
            x = self.xydiff + y
        if y == self.old_y:
            y = round(x - self.xydiff)
        x = self.xydiff + y
        self.win_x, self.win_y = x, y
        self.old_x, self.old_y = x, y
        if float32(self.win_x) != self.outer_w:
            self.outer_w = float32(self.win_x)
            self._pass()
        if float32(self.win_y) != self.outer_h:
            self.outer_h = float32(self.win_y)
            self._pass()

    def within_limits(self):
        """The settled height lies within the limits, or beyond one that
        the window stood at before, as a drag whose width minus height is
        already locked leaves it."""
        low, high = round(self.ylock * LIMIT), round(self.ylock / LIMIT)
        return (low <= self.win_y <= high or (self.win_y < low and self.before_y == low)
                or (self.win_y > high and self.before_y == high))


class Drag(ProgramTestCase):

    def frame_window(self):
        """(x, y, width, height) of the frame: the window's ancestor just
        below the root."""
        root = re.search(r"Window id: (0x[0-9a-f]+)", run(["xwininfo", "-root"])).group(1)
        current = self.program.wid
        while True:
            out = run(["xwininfo", "-tree", "-id", str(current)])
            parent = re.search(r"Parent window id: (0x[0-9a-f]+)", out).group(1)
            if int(parent, 16) == int(root, 16):
                break
            current = parent
        out = run(["xwininfo", "-id", str(current)])
        values = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
        return tuple(int(values[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                              "Width", "Height"))

    def grab_point(self):
        """A point of the window manager's resize zone at the bottom-right
        corner."""
        x, y, w, h = self.frame_window()
        if self.window_manager == "kwin":
            # Breeze draws no border there; its zone lies outside the corner.
            return x + w + 5, y + h + 5
        if self.window_manager in ("mutter", "gnome-wayland"):
            # The frame window holds invisible resize borders: 10 px under
            # mutter 43; mutter 48, whose frames are drawn by a client of
            # its own, takes a press only 8 to 16 px inside the corner.
            return x + w - 9, y + h - 9
        return x + w - 2, y + h - 2

    def drag(self, strokes, label):
        gx, gy = self.grab_point()
        # The zone is found by hovering: come from inside, then rest on it.
        self.hand.move_to(gx - 20, gy - 20)
        time.sleep(0.05)
        self.hand.move_to(gx, gy)
        time.sleep(0.15)
        self.hand.press()
        try:
            for stroke in strokes:
                if stroke == HOLD:
                    # Every step is painted whole: the reading as the last
                    # pass laid it out, the background around it.
                    self.assert_painted_whole(f"{label}-held")
                    continue
                dx, dy, steps, ms = stroke
                for step in range(1, steps + 1):
                    self.hand.move_to(gx + dx * step // steps, gy + dy * step // steps)
                    time.sleep(ms / 1000)
                gx, gy = gx + dx, gy + dy
        finally:
            self.hand.release()

    def settle(self, watch):
        """Waits until no size has come for a second: where the window
        manager overrules what it grants, the window asks again only after
        a quiet moment that grows up to half a second."""
        last, since = None, time.monotonic()

        def still():
            nonlocal last, since
            now = (len(watch.update()), self.program.outer_size())
            if now != last:
                last, since = now, time.monotonic()
            return time.monotonic() - since > 1.0
        poll(still, 10, "the window to settle after the drag")

    def setUp(self):
        super().setUp()
        self.window_manager = os.environ.get("ORVESSA_E2E_DESKTOP", "openbox")
        if UNFRAMED:
            self.skipTest("no frame to resize")
        self.hand = hand()
        self.addCleanup(self.hand.close)
        p = self.program
        # A card face up, so that its texts scale too.
        p.click(p.slot(1))
        poll(lambda: "face down" not in p.slot(1).name, 10, "the Present card to turn")
        self.rules = Rules(p.outer_size(), p.frame_extents())

    def resize(self, what, act):
        """Runs `act`, a resize of the user's, then checks that the window
        ends at the size the resize rules give for the sizes the window
        manager handed over: locked, within the limits, painted whole and
        idle."""
        p, rules = self.program, self.rules
        label = what.replace(" ", "-")
        before = p.outer_size()
        watch = SizeWatch(p.wid)
        try:
            act(label)
            self.settle(watch)
            handed = list(watch.update())
        finally:
            watch.close()
        for size in handed:
            rules.handed_over(size)
        width, height = p.outer_size()
        want = rules.outer()
        self.assertNotEqual(len(handed), 0, f"{what}: the window manager handed over no size")
        self.assertWithin(width, want[0], 1, f"{what}: settled width")
        self.assertWithin(height, want[1], 1, f"{what}: settled height")
        self.assertEqual(width - height, want[0] - want[1], f"{what}: width minus height")
        self.assertTrue(rules.within_limits(), f"{what}: height {rules.win_y} twips "
                                               "outside the limits")
        self.assert_painted_whole(label)
        used = idle_cpu(p, 0.5)
        self.assertLess(used, 0.05, f"busy after {what}: {used:.3f} s of CPU in 0.5 s")
        print(f"  {what}: {before} -> {width} x {height} over {len(handed)} sizes")

    def test_every_drag_ends_at_the_locked_size_of_its_last_pass(self):
        for what, strokes in DRAGS:
            with self.subTest(what):
                self.resize(what, lambda label, strokes=strokes: self.drag(strokes, label))

    @wmtrace.named("fast")
    def test_every_fast_drag_ends_at_the_locked_size_of_its_last_pass(self):
        for what, strokes in FAST_DRAGS:
            with self.subTest(what):
                self.resize(what, lambda label, strokes=strokes: self.drag(strokes, label))

    @wmtrace.named("keys")
    def test_every_keyboard_resize_ends_at_the_locked_size_of_its_last_pass(self):
        if self.window_manager not in KEYBOARD_RESIZES:
            self.skipTest(f"{self.window_manager} has no keyboard resize the suite can start")
        # The first shortcut after the window is activated can pass unheard
        # (mutter 48): a resize begun and taken back first.
        self.program.activate()
        time.sleep(0.5)
        self.start_keyboard_resize()
        self.hand.keys("Escape")
        time.sleep(0.3)
        for what, keys in KEYBOARD_RESIZES[self.window_manager]:
            with self.subTest(what):
                self.resize(what, lambda label, keys=keys: self.keyboard_resize(keys))

    def start_keyboard_resize(self):
        """The window manager's keys that start a resize of the active
        window, each in its turn (a menu opens between them)."""
        for key in RESIZE_STARTS[self.window_manager]:
            self.hand.keys(key)
            time.sleep(0.3)

    def keyboard_resize(self, keys):
        """The resize started from the keys on the window, then the arrow
        keys, then Return: the window manager resizes as each key comes,
        with no button held."""
        self.program.activate()
        # mutter 48 lets the window's first shortcut pass while it is still
        # taking the activation in.
        time.sleep(0.5)
        self.start_keyboard_resize()
        for key, times in keys:
            for _ in range(times):
                self.hand.keys(key)
                # A person's pace at the keys.
                time.sleep(0.2)
        self.hand.keys("Return")


if __name__ == "__main__":
    main()
