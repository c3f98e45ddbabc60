# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""An ordinary user for the end-to-end tests that permissions matter to.

Root, who runs the suite, is stopped by no permission bit. The harness's
--user makes an ordinary user (once per machine: it stays for later runs),
runs the desktop and the program as that user, and lets the scripts, still
root, set up what the user may or may not change.

The program is started from a copy beside its run folders, in a folder
the user can reach: the build folder may lie under a home that only its
owner may enter, and is never opened up for the tests.
"""

import os
import pwd
import shutil
import subprocess
import tempfile
import time

ENV_NAME = "ORVESSA_E2E_USER"     # the user's name, set for the scripts
ENV_FOLDER = "ORVESSA_E2E_USER_DIR"  # a folder the user can reach, root's


class OrdinaryUser:

    def __init__(self, name):
        entry = pwd.getpwnam(name)
        if entry.pw_uid == 0:
            raise ValueError(f"{name!r} is root, not an ordinary user")
        self.name = name
        self.uid = entry.pw_uid
        self.gid = entry.pw_gid

    def popen_ids(self):
        """subprocess.Popen arguments that start a process as this user,
        with the user's own group alone. The process keeps its id, which the
        window and the accessibility bus name it by (runuser would fork)."""
        return {"user": self.uid, "group": self.gid, "extra_groups": []}

    def session_bus_config(self, folder):
        """A session bus configuration in `folder` that lets root in too."""
        path = os.path.join(folder, "session-bus.conf")
        with open(path, "w") as f:
            f.write("<!DOCTYPE busconfig PUBLIC\n"
                    ' "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"\n'
                    ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">\n'
                    "<busconfig>\n"
                    "  <include>/usr/share/dbus-1/session.conf</include>\n"
                    '  <policy context="default"><allow user="root"/></policy>\n'
                    "</busconfig>\n")
        os.chmod(path, 0o644)
        return path

    def own(self, path):
        os.chown(path, self.uid, self.gid)

    @staticmethod
    def from_env():
        name = os.environ.get(ENV_NAME)
        return OrdinaryUser(name) if name else None


def ensure(name, timeout=30):
    """The user `name`, made unless it exists: with no home and no login
    shell, as nothing logs in as it. Another run may be making it at the
    same moment, or holding the password file's lock."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            return OrdinaryUser(name)
        except KeyError:
            pass
        result = subprocess.run(["useradd", "--no-create-home", "--shell", "/usr/sbin/nologin",
                                 "--comment", "Orvessa Tarot end-to-end tests", "--user-group",
                                 name], capture_output=True, text=True, timeout=timeout)
        # 9: made meanwhile by another run.
        if result.returncode in (0, 9):
            continue
        if time.monotonic() > deadline:
            raise RuntimeError(f"useradd {name} failed ({result.returncode}): "
                               f"{result.stderr.strip()}")
        time.sleep(0.5)


def reachable_folder(binary):
    """A fresh folder of root's that anyone may enter and read (and no one
    else may write), holding a copy of `binary`; returns (folder, copy)."""
    folder = tempfile.mkdtemp(prefix="orvessa-e2e-user-")
    os.chmod(folder, 0o755)
    copy = os.path.join(folder, os.path.basename(binary))
    shutil.copy(binary, copy)
    os.chmod(copy, 0o755)
    return folder, copy
