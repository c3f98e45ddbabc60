# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Turning cards: with the mouse, with the keyboard and from a screen
reader, what a turned slot shows and says, and a new reading."""

from program import (CARD_NAMES, POSITIONS, Image, ProgramTestCase, do_action, main, poll,
                     role, states, text_of)


def face_down_name(index):
    return f"{POSITIONS[index]} card, face down"


class Cards(ProgramTestCase):

    def pictures(self, shot=None):
        """What the three slots show, inside their border and focus frame."""
        shot = shot or Image.screenshot()
        return [shot.crop(*self.program.device_rect(self.program.slot(i), inset=8)).data
                for i in range(3)]

    def pictures_when(self, label, check):
        """The slots' pictures once `check(pictures)` passes on them."""
        def shown(shot):
            pictures = self.pictures(shot)
            check(pictures)
            return pictures
        return self.screenshot_when(label, shown)

    def wait_turned(self, index):
        poll(lambda: self.program.slot(index).name != face_down_name(index), 10,
             f"the {POSITIONS[index]} card to turn")

    def assertTurned(self, index):
        """Checks that the slot shows one card throughout: its number and
        name belong together, the slot's accessible name says the same, and
        the meaning box is shown with a text. Returns (number, reversed)."""
        p = self.program
        labels = p.column_labels(index)
        number = labels["number"].name
        self.assertRegex(number, r"^(0|[1-9][0-9]?)$")
        card = int(number)
        self.assertLess(card, len(CARD_NAMES))
        self.assertEqual(labels["name"].name, CARD_NAMES[card])
        orientation = labels["orientation"].name
        self.assertIn(orientation, ("", "Reversed"))
        reversed_ = orientation == "Reversed"
        expected = f"{POSITIONS[index]} card: {number}, {CARD_NAMES[card]}"
        self.assertEqual(p.slot(index).name, expected + (", reversed" if reversed_ else ""))
        box = p.meaning_box(index)
        self.assertIn("showing", states(box))
        self.assertGreater(len(text_of(box)), 20, "the meaning box shows no meaning")
        return card, reversed_

    def assertFaceDown(self, index):
        p = self.program
        self.assertEqual(p.slot(index).name, face_down_name(index))
        labels = p.column_labels(index)
        for kind in ("number", "name", "orientation"):
            self.assertEqual(labels[kind].name, "", f"{POSITIONS[index]} {kind}")
        self.assertNotIn("showing", states(p.meaning_box(index)))

    def test_click_on_past_shows_its_face_number_name_and_meaning(self):
        p = self.program
        before = self.pictures(self.screenshot("before"))
        p.click(p.slot(0))
        self.wait_turned(0)
        self.assertTurned(0)

        def past_turned(after):
            self.assertNotEqual(after[0], before[0], "the Past slot still shows the card back")
            self.assertEqual(after[1:], before[1:], "a click on Past changed another slot")
        self.pictures_when("past-turned", past_turned)
        self.assertFaceDown(1)
        self.assertFaceDown(2)

    def test_keyboard_tab_to_a_slot_then_space_or_enter_turns_it(self):
        p = self.program
        p.activate()
        # The window opens with the keyboard on the first slot.
        poll(lambda: p.focused() is not None and p.focused().name == face_down_name(0), 10,
             "the focus on the Past slot")
        p.key("Tab")
        poll(lambda: p.focused().name == face_down_name(1), 10, "the focus on the Present slot")
        present_rect, future_rect = p.device_rect(p.slot(1)), p.device_rect(p.slot(2))

        def focus_frame(shot):
            self.assertNotEqual(shot.crop(*present_rect).data, shot.crop(*future_rect).data,
                                "the focused slot shows no focus frame")
        self.screenshot_when("present-focused", focus_frame)

        p.key("space")
        self.wait_turned(1)
        self.assertTurned(1)
        self.assertFaceDown(0)
        self.assertFaceDown(2)

        p.key("Tab")
        poll(lambda: p.focused().name == face_down_name(2), 10, "the focus on the Future slot")
        p.key("Return")
        self.wait_turned(2)
        self.assertTurned(2)
        self.assertFaceDown(0)

    def test_screen_reader_names_a_card_only_once_turned(self):
        p = self.program
        for i in range(3):
            slot = p.slot(i)
            self.assertEqual(slot.name, face_down_name(i))
            self.assertEqual(role(slot), "button")
            self.assertIn("focusable", states(slot))
            self.assertEqual(slot.description, "")
        do_action(p.slot(2), "Press")
        self.wait_turned(2)
        self.assertTurned(2)
        self.assertFaceDown(0)
        self.assertFaceDown(1)

    def test_new_reading_turns_every_card_face_down(self):
        p = self.program
        start = self.pictures()
        for i in range(3):
            do_action(p.slot(i), "Press")
            self.wait_turned(i)
        self.settled_screenshot("all-turned")
        do_action(p.menu_item("File", "New Reading"), "Press")
        poll(lambda: all(p.slot(i).name == face_down_name(i) for i in range(3)), 10,
             "every card face down")
        for i in range(3):
            self.assertFaceDown(i)
        self.pictures_when("new-reading",
                           lambda now: self.assertEqual(now, start, "a slot shows no card back"))


if __name__ == "__main__":
    main()
