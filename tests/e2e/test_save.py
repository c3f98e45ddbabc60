# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Saving: File > Save as TXT opens its dialog, and Append writes the
reading as the window shows it to the report file and the clipboard.

Run with the harness's --user (e2e_save_user), the program runs as an
ordinary user, and the report and its folder are set up as that user may
or may not change them: each button either saves or tells the user and
leaves every byte, owner and permission as it was.

Either way, the program saves from a folder whose name is not UTF-8, and
a named pipe at the report's name gets a message, never a window that
stops answering; and a signal that ends the program (the session ending,
the terminal closing, Ctrl+C) in the middle of a slowed save leaves the
report whole and nothing beside it, and the program's status names it."""

import os
import pwd
import signal
import stat
import subprocess
import tempfile
import unittest

from ordinaryuser import ENV_FOLDER, OrdinaryUser
from desktop import end_processes
from program import (OUT, Program, ProgramTestCase, children, do_action, main, poll, role,
                     states, text_of)

REPORT = "Orvessa Tarot.txt"
USER = OrdinaryUser.from_env()
EARLIER = b"An earlier reading\r\nwith my notes\r\n"
# An old archive's folder, its name in Latin-1: no UTF-8. Python keeps the
# bytes it cannot decode as surrogates, and gives them back as they were.
LATIN1_FOLDER = os.fsdecode(b"Lecture d\xe9j\xe0 faite")
# The same name as the program can show it.
LATIN1_FOLDER_SHOWN = "Lecture d\ufffdj\ufffd faite"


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
        self.assertEqual(role(dialog), "dialog")
        self.settled_screenshot("dialog")
        buttons = [b.name for b in p.find_all("button", root=dialog)]
        self.assertEqual(buttons, ["Append", "Replace", "Cancel"])
        do_action(p.find("button", "Append", root=dialog), "Press")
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



def entries(folder):
    """Every name in the folder with its bytes (a link's target instead),
    owner, group and permissions."""
    found = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        info = os.lstat(path)
        if stat.S_ISLNK(info.st_mode):
            content = os.readlink(path)
        else:
            with open(path, "rb") as f:
                content = f.read()
        found[name] = (content, info.st_uid, info.st_gid, stat.S_IMODE(info.st_mode))
    return found


class SavingCase(ProgramTestCase):
    """Cases that start the program themselves, in a folder they set up,
    and press the dialog's buttons with the mouse."""

    def setUp(self):
        pass

    def folder(self, mode, users=True):
        """A run folder: the user's, or root's (shared) when not `users`;
        root's in root's run."""
        path = tempfile.mkdtemp(prefix="run-", dir=os.environ[ENV_FOLDER] if USER else OUT)
        if users and USER:
            USER.own(path)
        os.chmod(path, mode)
        return path

    def put_report(self, folder, users, mode, content=EARLIER):
        path = os.path.join(folder, REPORT)
        with open(path, "wb") as f:
            f.write(content)
        if users:
            USER.own(path)
        os.chmod(path, mode)

    def start_in(self, folder):
        p = self.start_program(Program(workdir=folder, log_name=self.case_name()))
        with open(f"/proc/{p.proc.pid}/status") as f:
            uids = next(line for line in f if line.startswith("Uid:")).split()[1:]
        expected = USER.uid if USER else 0
        self.assertEqual(set(uids), {str(expected)}, "the program does not run as the user")
        p.click(p.slot(0))
        poll(lambda: "showing" in states(p.meaning_box(0)), 10, "the Past card to turn")
        return p

    def showing(self, kind):
        p = self.program
        return next((acc for acc in children(p.app)
                     if role(acc) == kind and "showing" in states(acc)), None)

    def press(self, button):
        """Opens the dialog (or finds it still open) and clicks the button
        with the mouse: a box it opens would hold a Press over AT-SPI."""
        p = self.program
        do_action(p.menu_item("File", "Save as TXT"), "Press")
        dialog = poll(lambda: self.showing("dialog"), 10, "the save dialog")
        p.click(p.find("button", button, root=dialog))
        return dialog

    def assert_told(self, folder, button, *words):
        """The message box names the report and the reason (the system's
        unless given), and the dialog stays for another try."""
        p = self.program
        box = poll(lambda: self.showing("alert"), 10, f"the message after {button}")
        text = "\n".join(acc.name for acc in p.find_all("label", root=box) if acc.name)
        self.settled_screenshot(f"{button.lower()}-told")
        for expected in (os.path.join(folder, REPORT), *(words or ("Permission denied",))):
            self.assertIn(expected, text, f"{button}: the message")
        p.click(p.find("button", "OK", root=box))
        poll(lambda: self.showing("alert") is None, 10, "the message box to close")
        self.assertIsNotNone(self.showing("dialog"), f"{button}: the dialog is gone")

    def folder_named(self, name):
        """A run folder of that name, inside a fresh one."""
        folder = os.path.join(self.folder(0o755), name)
        os.mkdir(folder)
        if USER:
            USER.own(folder)
        return folder


class SaveInAnyFolder(SavingCase):
    """Root's run and the ordinary user's alike: what a working folder or a
    report's name may be on Linux."""

    def test_append_and_replace_in_a_folder_whose_name_is_not_utf8(self):
        folder = self.folder_named(LATIN1_FOLDER)
        self.start_in(folder)
        path = os.path.join(folder, REPORT)
        saved = b""
        for button in ("Append", "Append", "Replace"):
            dialog = self.press(button)
            poll(lambda: "showing" not in states(dialog), 10, f"the dialog to hide ({button})")
            report = self.program.clipboard().encode() + b"\r\n"
            saved = saved + report if button == "Append" else report
            with open(path, "rb") as f:
                self.assertEqual(f.read(), saved, f"the report after {button}")
        # Here and nowhere else: not in a folder of a name that Qt spelt.
        self.assertEqual(os.listdir(folder), [REPORT])
        self.assertEqual(os.listdir(os.path.dirname(folder)), [LATIN1_FOLDER])
        self.assertEqual(os.stat(path).st_uid, USER.uid if USER else 0)

    def test_a_named_pipe_at_the_reports_name_is_refused_and_the_window_answers(self):
        # In a folder of a name that is not UTF-8 too, so the message shows
        # how the program spells what it cannot show.
        folder = self.folder_named(LATIN1_FOLDER)
        pipe = os.path.join(folder, REPORT)
        os.mkfifo(pipe)
        if USER:
            USER.own(pipe)
        p = self.start_in(folder)
        shown = os.path.join(os.path.dirname(folder), LATIN1_FOLDER_SHOWN)
        for button in ("Append", "Replace"):
            self.press(button)
            # Nobody reads the pipe: a save that opened it would never end,
            # and no message would come.
            self.assert_told(shown, button, "It is a named pipe, not a regular file")
            with open(f"/proc/{p.proc.pid}/wchan") as f:
                self.assertNotIn("partner", f.read(), "the program waits for the pipe")
        # The program still answers: Cancel hides the dialog, and the card
        # it covered turns over.
        dialog = self.showing("dialog")
        p.click(p.find("button", "Cancel", root=dialog))
        poll(lambda: "showing" not in states(dialog), 10, "the dialog to hide")
        p.click(p.slot(1))
        poll(lambda: "showing" in states(p.meaning_box(1)), 10, "the Present card to turn")
        self.assertTrue(stat.S_ISFIFO(os.lstat(pipe).st_mode), "the pipe is gone")
        self.assertEqual(os.listdir(folder), [REPORT])


def catches(pid, sig):
    """Whether the process has a handler of its own for the signal."""
    with open(f"/proc/{pid}/status") as f:
        caught = next(line for line in f if line.startswith("SigCgt:")).split()[1]
    return bool(int(caught, 16) & (1 << (sig - 1)))


def traced_by(pid, tracer):
    """Whether every thread of the process is traced by `tracer`."""
    tasks = os.listdir(f"/proc/{pid}/task")
    for task in tasks:
        with open(f"/proc/{pid}/task/{task}/status") as f:
            if next(line for line in f if line.startswith("TracerPid:")).split()[1] != str(tracer):
                return False
    return bool(tasks)


class SaveCutShort(SavingCase):
    """The session ends, the terminal closes or the user presses Ctrl+C
    while a Replace waits on a slow disk: strace makes every flush to disk
    take 3 s, and the signal comes while the temporary file waits for its
    flush. The save finishes first, then the program ends as closing its
    window would, and its status names the signal as a shell expects."""

    def cut_short(self, sig):
        folder = self.folder(0o755)
        self.put_report(folder, bool(USER), 0o644)
        p = self.start_in(folder)
        name = p.column_labels(0)["name"].name
        self.assertTrue(catches(p.proc.pid, sig), f"the program does not catch {sig.name}")
        log = os.path.join(OUT, f"{self.case_name()}-strace.log")
        strace = subprocess.Popen(
            ["strace", "-f", "-p", str(p.proc.pid), "-o", log,
             "-e", "trace=fsync,fdatasync",
             "-e", "inject=fsync,fdatasync:delay_enter=3000000"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        self.addCleanup(self.end_strace, strace)
        poll(lambda: traced_by(p.proc.pid, strace.pid), 10, "strace to attach to every thread")

        self.press("Replace")
        poll(lambda: any(n.startswith(REPORT + ".") for n in os.listdir(folder)), 10,
             "the temporary file of the save")
        os.kill(p.proc.pid, sig)
        # Two flushes of 3 s each (the file's, the folder's), then the end.
        poll(lambda: p.proc.poll() is not None, 30, f"the program to end on {sig.name}")
        self.assertEqual(p.proc.returncode, -sig, f"the status after {sig.name}")

        self.assertEqual(os.listdir(folder), [REPORT], f"left beside the report ({sig.name})")
        with open(os.path.join(folder, REPORT), "rb") as f:
            report = f.read().decode("utf-8", errors="replace")
        # The new report, whole: the save ran to its end before the program did.
        lines = report.split("\r\n")
        self.assertEqual(lines[0], "Orvessa Tarot - v2.0")
        self.assertTrue(lines[4].startswith("Past: "), lines[4])
        self.assertIn(name, lines[4])
        self.assertTrue(report.endswith("*" * 14 + "\r\n\r\n\r\n"), repr(report[-30:]))

    @staticmethod
    def end_strace(strace):
        """strace ends with the program it traces; else it lets go now."""
        try:
            strace.wait(timeout=5)
        except subprocess.TimeoutExpired:
            end_processes({strace.pid})
            strace.wait(timeout=5)

    def test_sigterm_during_a_slowed_save(self):
        self.cut_short(signal.SIGTERM)

    def test_sighup_during_a_slowed_save(self):
        self.cut_short(signal.SIGHUP)

    def test_sigint_during_a_slowed_save(self):
        self.cut_short(signal.SIGINT)

    def test_a_signal_while_idle_ends_the_program_at_once(self):
        folder = self.folder(0o755)
        p = self.start_in(folder)
        os.kill(p.proc.pid, signal.SIGTERM)
        poll(lambda: p.proc.poll() is not None, 5, "the program to end")
        self.assertEqual(p.proc.returncode, -signal.SIGTERM)
        self.assertEqual(os.listdir(folder), [])


@unittest.skipUnless(USER, "an ordinary user's run (the harness's --user)")
class SaveAsOrdinaryUser(SavingCase):
    """Each button once from a turned reading, as a user who may not change
    everything. The folder and the report are root's to set up: "another
    user's" files are root's, a planted link is nobody's."""

    def play(self, folder_mode, shared, users_report, report_mode, saved):
        """One row: both buttons end alike, saved or told."""
        folder = self.folder(0o700, users=not shared)
        self.put_report(folder, users_report, report_mode)
        os.chmod(folder, folder_mode)
        before = entries(folder)
        self.start_in(folder)
        for button in ("Append", "Replace"):
            # Each press starts from the same report.
            self.put_report(folder, users_report, report_mode)
            dialog = self.press(button)
            if not saved:
                self.assert_told(folder, button)
                self.assertEqual(entries(folder), before, f"{button} changed the folder")
                continue
            poll(lambda: "showing" not in states(dialog), 10, f"the dialog to hide ({button})")
            report = self.program.clipboard().encode() + b"\r\n"
            kept = EARLIER if button == "Append" else b""
            # Owners and permissions as they were; no temporary file left.
            after = {REPORT: (kept + report,) + before[REPORT][1:]}
            self.assertEqual(entries(folder), after, f"{button}")

    # The folder is the user's, the report made read-only to keep it.
    def test_own_folder_read_only_report_is_left_alone(self):
        self.play(0o755, False, True, 0o444, saved=False)

    def test_own_folder_another_users_report_is_left_alone(self):
        self.play(0o755, False, False, 0o644, saved=False)

    # A folder that takes no new file still lets a writable report change.
    def test_folder_taking_no_new_file_writable_report_is_saved(self):
        self.play(0o555, False, True, 0o644, saved=True)

    def test_folder_taking_no_new_file_read_only_report_is_left_alone(self):
        self.play(0o555, False, True, 0o444, saved=False)

    # A shared sticky folder, like /tmp: another user's report that anyone
    # may write is written, and stays theirs.
    def test_sticky_folder_another_users_writable_report_is_saved(self):
        self.play(0o1777, True, False, 0o666, saved=True)

    def test_sticky_folder_another_users_report_is_left_alone(self):
        self.play(0o1777, True, False, 0o644, saved=False)

    def test_link_planted_in_a_sticky_folder_is_not_followed(self):
        # Another user points the report's name at the user's own notes.
        notes_folder = self.folder(0o755)
        notes = os.path.join(notes_folder, "notes.txt")
        with open(notes, "wb") as f:
            f.write(EARLIER)
        USER.own(notes)
        folder = self.folder(0o1777, users=False)
        link = os.path.join(folder, REPORT)
        os.symlink(notes, link)
        nobody = pwd.getpwnam("nobody")
        os.lchown(link, nobody.pw_uid, nobody.pw_gid)
        before = entries(folder), entries(notes_folder)
        self.start_in(folder)
        for button in ("Append", "Replace"):
            self.press(button)
            self.assert_told(folder, button, "link that another user made")
            self.assertEqual((entries(folder), entries(notes_folder)), before, button)


if __name__ == "__main__":
    main()
