# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-up: the window as the window manager frames it, what it shows
before anything is turned, its menus, and closing it."""

from program import POSITIONS, TITLE, ProgramTestCase, children, main, role, states

GREEN = b"\x00\xc0\x00"  # the start-up background, RGB (0, 192, 0)


def is_green(colour):
    return colour == GREEN


def is_dark(colour):
    return max(colour) < 80


MENUS = {
    "File": ["New Reading", "-", "Save as TXT"],
    "Options": ["Reversal", "Duplicate", "Mouse Pointer", "Background", "-", "Save Options"],
    "Background": ["Red", "Green", "Yellow", "Blue", "Magenta", "Cyan", "White", "-",
                   "Fire", "Grass", "Sand", "Sky", "Water"],
    "Help": ["Instructions", "About"],
}


class StartUp(ProgramTestCase):

    def test_window_has_its_title_and_designed_outer_size(self):
        p = self.program
        self.assertIn(f'"{TITLE}"', p.window_property("_NET_WM_NAME"))
        left, right, top, bottom = p.frame_extents()
        self.assertGreater(top, 0, "the window manager put no title bar on the window")
        # 9195 x 6135 twips at 15 twips a pixel, frame and menu bar included.
        width, height = p.outer_size()
        self.assertWithin(width, 613, 1, "outer width")
        self.assertWithin(height, 409, 1, "outer height")

    def test_shows_the_headings_and_three_card_backs(self):
        p = self.program
        # Inside the border and the focus frame: the picture alone.
        backs = [p.device_rect(p.slot(i), inset=8) for i in range(3)]
        columns = [p.column_labels(i) for i in range(3)]
        for i, labels in enumerate(columns):
            self.assertEqual(labels["heading"].name, POSITIONS[i])
            for kind in ("number", "name", "orientation"):
                self.assertEqual(labels[kind].name, "", f"{POSITIONS[i]} {kind} is not empty")
            self.assertNotIn("showing", states(p.meaning_box(i)))
        areas = [{kind: p.device_rect(labels[kind]) for kind in ("heading", "number", "name")}
                 for labels in columns]

        def drawn(shot):
            pictures = [shot.crop(*rect) for rect in backs]
            self.assertEqual(pictures[0].data, pictures[1].data,
                             "Past and Present show different pictures")
            self.assertEqual(pictures[0].data, pictures[2].data,
                             "Past and Future show different pictures")
            self.assertGreater(len(pictures[0].colours()), 50, "the slots show no picture")
            self.assertLess(pictures[0].share_of(is_green), 0.02, "the slots show the background")
            for i, area in enumerate(areas):
                heading = shot.crop(*area["heading"])
                self.assertGreater(heading.share_of(is_dark), 0.02,
                                   f"no {POSITIONS[i]} heading drawn")
                for kind in ("number", "name"):
                    self.assertEqual(shot.crop(*area[kind]).share_of(is_green), 1.0,
                                     f"something is drawn in the empty {POSITIONS[i]} {kind}")
        self.screenshot_when("start", drawn)

    def test_menus_show_their_entries_and_check_marks(self):
        p = self.program
        bar = p.find("menu bar")
        self.assertEqual([m.name for m in children(bar)], ["File", "Options", "Help"])
        checked = set()
        disabled = set()
        for menu, captions in MENUS.items():
            entry = p.menu_item(*(["Options", menu] if menu == "Background" else [menu]))
            (popup,) = children(entry)
            entries = children(popup)
            self.assertEqual([e.name if role(e) != "separator" else "-" for e in entries],
                             captions, f"the {menu} menu")
            for e in entries:
                if role(e) == "separator":
                    continue
                if "checked" in states(e):
                    checked.add(e.name)
                if "enabled" not in states(e):
                    disabled.add(e.name)
                action = e.queryAction()
                for i in range(action.nActions):
                    self.assertEqual(action.getKeyBinding(i), "",
                                     f"{e.name!r} has an access key or shortcut")
        self.assertEqual(checked, {"Reversal", "Duplicate", "Mouse Pointer"})
        self.assertEqual(disabled, {"Save Options"})

    def test_closing_the_window_ends_the_program(self):
        p = self.program
        p.close_window()
        self.assertEqual(p.proc.wait(timeout=20), 0, "the program did not end cleanly")


if __name__ == "__main__":
    main()
