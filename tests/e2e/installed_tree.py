# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The installed program: what `cmake --install` put under DESTDIR, checked
as a desktop would find it, and the installed binary started the way its
menu entry says."""

import configparser
import gzip
import os
import shutil
import struct
import subprocess
import unittest

from program import TITLE, Program, ProgramTestCase, main

DESTDIR = os.environ.get("ORVESSA_DESTDIR", "")
APP_ID = "example.orvessa.Tarot"
SHARE = os.path.join(DESTDIR, "usr", "share")
DESKTOP_ENTRY = os.path.join(SHARE, "applications", f"{APP_ID}.desktop")
METAINFO = os.path.join(SHARE, "metainfo", f"{APP_ID}.metainfo.xml")
ICON_SIZES = (32, 48, 64, 128, 256)
# A reading is entertainment: a game, with its program in games/ and its
# manual page in section 6, as the entry's Game category says.
GAMES = os.path.join(DESTDIR, "usr", "games")
MANUAL_PAGE = os.path.join(SHARE, "man", "man6", "orvessa-tarot.6.gz")
DOC = os.path.join(SHARE, "doc", "orvessa-tarot")


def desktop_entry():
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(DESKTOP_ENTRY, encoding="utf-8")
    return entry["Desktop Entry"]


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


class InstalledFiles(unittest.TestCase):

    def test_files_are_in_their_standard_places_under_one_id(self):
        self.assertTrue(os.access(os.path.join(GAMES, "orvessa-tarot"), os.X_OK))
        self.assertFalse(os.path.exists(os.path.join(DESTDIR, "usr", "bin", "orvessa-tarot")))
        self.assertIn("Game", desktop_entry()["Categories"].split(";"))
        for path in (DESKTOP_ENTRY, METAINFO,
                     os.path.join(SHARE, "icons", "hicolor", "scalable", "apps", f"{APP_ID}.svg")):
            self.assertTrue(os.path.isfile(path), f"{path} is missing")
        for size in ICON_SIZES:
            icon = os.path.join(SHARE, "icons", "hicolor", f"{size}x{size}", "apps", f"{APP_ID}.png")
            self.assertEqual(png_size(icon), (size, size), icon)

    def test_installed_entry_and_metadata_validate(self):
        for argv in (["desktop-file-validate", DESKTOP_ENTRY],
                     ["appstreamcli", "validate", "--no-net", METAINFO]):
            result = subprocess.run(argv, capture_output=True, text=True, timeout=60)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        entry = desktop_entry()
        self.assertEqual(entry["Name"], "Orvessa Tarot")
        self.assertEqual(entry["Icon"], APP_ID)
        with open(METAINFO, encoding="utf-8") as f:
            metainfo = f.read()
        self.assertIn(f"<id>{APP_ID}</id>", metainfo)
        self.assertIn(f'<launchable type="desktop-id">{APP_ID}.desktop</launchable>', metainfo)

    def test_manual_page_tells_where_the_report_goes(self):
        with gzip.open(MANUAL_PAGE, "rt", encoding="utf-8") as f:
            page = f.read()
        self.assertRegex(page, r'(?m)^\.TH ORVESSA\\-TAROT 6 ')
        self.assertNotIn("@", page, "a placeholder was left unfilled")
        for fact in ("Orvessa Tarot.txt", "clipboard", "Qt"):
            self.assertIn(fact, page)

    def test_copyright_and_changelog_are_where_debian_looks(self):
        with open(os.path.join(DOC, "copyright"), encoding="utf-8") as f:
            copyright_file = f.read()
        self.assertTrue(copyright_file.startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        for licence in ("GPL-3.0-or-later", "CC-BY-SA-4.0", "CC0-1.0"):
            self.assertRegex(copyright_file, rf"(?m)^License: {licence}$")
        with gzip.open(os.path.join(DOC, "changelog.gz"), "rt", encoding="utf-8") as f:
            self.assertRegex(f.readline(), r"^orvessa-tarot \(\S+\) ")


class InstalledProgram(ProgramTestCase):

    def setUp(self):
        # Start what the menu entry starts, looked up where it was installed.
        command = desktop_entry()["Exec"].split()[0]
        self.binary = shutil.which(command, path=GAMES)
        self.assertIsNotNone(self.binary, f"the entry's command {command!r} is not installed")
        self.start_program(Program(binary=self.binary, log_name=self.case_name()))

    def test_menu_entry_starts_a_window_the_desktop_ties_to_it(self):
        p = self.program
        self.assertIn(f'"{TITLE}"', p.window_property("_NET_WM_NAME"))
        # Desktops match a window to its entry by the entry's StartupWMClass.
        wm_class = p.window_property("WM_CLASS")
        self.assertIn(f'"{desktop_entry()["StartupWMClass"]}"', wm_class)
        self.assertIn("Icon (32 x 32)", p.window_property("_NET_WM_ICON"))
        self.assertEqual(p.slot(0).name, "Past card, face down")
        self.settled_screenshot("started")


if __name__ == "__main__":
    main()
