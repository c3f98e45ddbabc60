# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Options: the three switches and their marks, and the backgrounds as the
window shows them."""

from program import Image, ProgramTestCase, children, do_action, main, poll, role, states

SWITCHES = ("Reversal", "Duplicate", "Mouse Pointer")


class Options(ProgramTestCase):

    def marks(self):
        return {name for name in SWITCHES
                if "checked" in states(self.program.menu_item("Options", name))}

    def background_strip(self, shot, column=None):
        """The part of the window below the slots, in device pixels: the
        whole width, or under one slot only. Under a face-down slot it
        shows nothing but the background."""
        p = self.program
        client = next(c for c in children(p.frame()) if role(c) == "filler")
        cx, cy, cw, ch = p.device_rect(client)
        _, sy, _, sh = p.device_rect(p.slot(0))
        top = sy + sh + 4
        if column is not None:
            cx, _, cw, _ = p.device_rect(p.slot(column))
        return shot.crop(cx, top, cw, cy + ch - top - 2)

    def choose(self, *path):
        do_action(self.program.menu_item("Options", "Background", *path), "Press")

    def test_each_switch_moves_only_its_own_mark(self):
        for name in SWITCHES:
            entry = self.program.menu_item("Options", name)
            do_action(entry, "Press")
            poll(lambda: self.marks() == set(SWITCHES) - {name}, 5, f"{name} unchecked")
            do_action(entry, "Press")
            poll(lambda: self.marks() == set(SWITCHES), 5, f"{name} checked again")

    def test_plain_colour_fills_window_and_meaning_boxes_and_green_restores_the_start(self):
        p = self.program
        start = self.background_strip(Image.screenshot(), column=2)
        do_action(p.slot(0), "Press")
        poll(lambda: "showing" in states(p.meaning_box(0)), 10, "the Past meaning")
        self.choose("Red")
        red = bytes((204, 51, 0))
        box_rect = p.device_rect(p.meaning_box(0))

        def red_shown(shot):
            self.assertGreater(self.background_strip(shot).share_of(lambda c: c == red), 0.9)
            box = shot.crop(*box_rect)
            self.assertGreater(box.share_of(lambda c: c == red), 0.5, "the meaning box is not red")
        self.screenshot_when("red", red_shown)
        self.choose("Green")
        poll(lambda: self.background_strip(Image.screenshot(), column=2).data == start.data, 5,
             "the start-up green again")

    def test_texture_tiles_the_window_and_white_clears_it(self):
        self.choose("Grass")

        def tiled(shot):
            strip = self.background_strip(shot)
            self.assertGreater(len(strip.colours()), 3, "no texture shows")
            # 106 x 79 pixels a tile: the strip repeats every 106 pixels across.
            width = strip.width - 106
            repeats = sum(strip.pixel(x, y) == strip.pixel(x + 106, y)
                          for y in range(0, strip.height, 7) for x in range(0, width, 3))
            total = len(range(0, strip.height, 7)) * len(range(0, width, 3))
            self.assertGreater(repeats / total, 0.99, "the tiles do not abut")
        self.screenshot_when("grass", tiled)
        self.choose("White")
        poll(lambda: self.background_strip(Image.screenshot()).share_of(
            lambda c: c == b"\xff\xff\xff") > 0.99, 5, "a white window")


if __name__ == "__main__":
    main()
