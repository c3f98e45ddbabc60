# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Saving: File > Save as TXT opens its dialog, and Append writes the
reading as the window shows it to the report file and the clipboard."""

import os

from program import ProgramTestCase, do_action, main, poll, states, text_of

REPORT = "Orvessa Tarot.txt"


class Save(ProgramTestCase):

    def test_append_writes_what_the_window_shows_to_file_and_clipboard(self):
        p = self.program
        p.click(p.slot(0))
        poll(lambda: "showing" in states(p.meaning_box(0)), 10, "the Past card to turn")
        labels = p.column_labels(0)
        number, name, orientation = (labels[k].name for k in ("number", "name", "orientation"))
        meaning = text_of(p.meaning_box(0))

        do_action(p.menu_item("File", "Save as TXT"), "Press")
        dialog = p.top_level("Save as Text File")
        # Announced as a dialog, not met as a bare pane.
        self.assertEqual(dialog.getRoleName(), "dialog")
        self.settled_screenshot("dialog")
        buttons = [b.name for b in p.find_all("push button", root=dialog)]
        self.assertEqual(buttons, ["Append", "Replace", "Cancel"])
        do_action(p.find("push button", "Append", root=dialog), "Press")
        poll(lambda: "showing" not in states(dialog), 10, "the dialog to hide")

        path = os.path.join(p.workdir, REPORT)
        poll(lambda: os.path.exists(path), 10, "the report file")
        with open(path, "rb") as f:
            report = f.read().decode("utf-8", errors="replace")
        lines = report.split("\r\n")
        self.assertEqual(lines[0], "Orvessa Tarot - v2.0")
        self.assertEqual(lines[4], f"Past: {number} {name} {orientation}")
        self.assertEqual(lines[5], "Present:  ")
        self.assertEqual(lines[8], f"Past: {meaning}")
        self.assertEqual(lines[16], "*" * 14)
        self.assertTrue(report.endswith("*" * 14 + "\r\n\r\n\r\n"), repr(report[-30:]))
        # The clipboard has the report without the file's last line break.
        self.assertEqual(p.clipboard(), report[:-2])


if __name__ == "__main__":
    main()
