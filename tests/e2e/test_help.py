# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Help: the About box and the Instructions demonstration, shown as modal
message boxes over the window."""

import re

from program import (POSITIONS, Image, ProgramTestCase, children, main, poll, role, run, states,
                     xdotool)


class Help(ProgramTestCase):

    def message_box(self, title):
        box = self.program.top_level(title)
        self.assertEqual(role(box), "alert")
        texts = [acc.name for acc in self.program.find_all("label", root=box) if acc.name]
        buttons = [acc.name for acc in self.program.find_all("button", root=box)]
        self.assertEqual(buttons, ["OK"])
        return box, "\n".join(texts)

    def move_off_the_window(self, title):
        """Moves a box below the window, as a user drags it aside to see
        what it covers."""
        p = self.program
        ids = poll(lambda: run(["xdotool", "search", "--onlyvisible", "--pid", str(p.proc.pid),
                                "--name", f"^{re.escape(title)}$"], check=False).split(),
                   10, f"the window of {title!r}")
        x, y, _, height = p.client_geometry()
        _, _, _, bottom = p.frame_extents()
        xdotool("windowmove", "--sync", ids[0], x, y + height + bottom + 40)

    def dismiss(self, box):
        # OK is the default button; a key reaches the box only once the
        # window manager has given it the focus.
        poll(lambda: "active" in states(box), 10, "the box to be active")
        self.program.key("Return")
        poll(lambda: all(acc.name != box.name or "showing" not in states(acc)
                         for acc in children(self.program.app)), 10, "the box to close")

    def test_about_box_shows_five_lines_and_closes_with_ok(self):
        p = self.program
        p.choose_with_mouse("Help", "About")
        box, text = self.message_box("About Tarot by Orvessa")
        self.settled_screenshot("about")
        self.assertEqual(len(text.splitlines()), 5, text)
        self.dismiss(box)
        # The window takes input again.
        poll(lambda: "active" in states(p.frame()), 10, "the window to be active again")

    def test_instructions_demonstrate_the_columns_behind_the_box(self):
        p = self.program
        before = Image.screenshot()
        p.choose_with_mouse("Help", "Instructions")
        box, text = self.message_box("Instructions for Tarot by Orvessa")
        self.assertTrue(text.startswith("Click on 'New Reading' under the File menu."), text)
        self.assertTrue(text.endswith("strengthening or weakening of this influence."), text)
        for i in range(3):
            labels = p.column_labels(i)
            self.assertEqual(labels["name"].name, f"{POSITIONS[i]} Influences")
            self.assertEqual(labels["number"].name, "")
            # The reading itself is untouched: the card is still face down.
            self.assertEqual(p.slot(i).name, f"{POSITIONS[i]} card, face down")
        # Centred over the window, the box hides the Present slot.
        self.move_off_the_window(box.name)
        present = p.device_rect(p.slot(1), inset=8)
        self.screenshot_when("instructions", lambda shot: self.assertNotEqual(
            shot.crop(*present).data, before.crop(*present).data,
            "the Present slot does not show the demonstration card"))
        self.dismiss(box)
        # The next rendering of a slot puts its own card back.
        p.click(p.slot(0))
        poll(lambda: p.column_labels(0)["name"].name != "Past Influences", 10,
             "the Past slot to show its card")
        self.assertTrue(p.slot(0).name.startswith("Past card: "))


if __name__ == "__main__":
    main()
