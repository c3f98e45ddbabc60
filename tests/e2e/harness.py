#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs end-to-end test scripts against the real program in a private desktop.

usage: harness.py --binary PROGRAM --out FOLDER [--install-from BUILD]
                  [--deadline SECONDS] [--window-manager NAME] [--user NAME]
                  SCRIPT...

Starts a desktop of its own (desktop.py), runs each script with Debian's
python3 (the one python3-pyatspi belongs to) and the desktop in its
environment, and ends every process it started, by id, however the scripts
end. Screenshots and logs go to FOLDER. With --install-from, the build is
first installed into FOLDER/destdir (`cmake --install` with DESTDIR) and the
scripts test the installed program. With --user, the desktop and the program
run as that ordinary user, made first if need be (ordinaryuser.py); the
scripts still run as root. That needs root: run by anyone else, the run is
skipped (exit status 77).

Everything, the install and the desktop's start included, has to be done
within --deadline seconds; what still runs then is ended and the run fails.
Set it well below the time the caller allows: ctest ends a test that
overruns with SIGKILL, which leaves no chance to clean up.
"""

import argparse
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import time

# Nothing of ours may leave compiled files in the source tree.
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from desktop import Desktop, descendants, end_processes  # noqa: E402
import ordinaryuser  # noqa: E402

SKIPPED = 77  # ctest's SKIP_RETURN_CODE for this harness
MADE = []  # folders of ours outside --out, removed at the end
# Set in the harness that runs as the first process of a PID namespace of
# its own.
OWN_PIDS = "ORVESSA_E2E_OWN_PIDS"
UNSHARE_PIDS = ["unshare", "--pid", "--fork", "--mount-proc"]


def with_own_pids():
    """Runs the harness again as the first process of a PID namespace of its
    own, where it can, and never returns then. `orca --replace` ends every
    Orca of its user that it can see, and a run of the suite sees every
    process of the machine, those of a Debian 13 tree running the suite
    beside it included: their Orca would die in the middle of a case, and
    ours would wait for it to go. In a namespace of its own a run sees only
    its own processes, and they all end with it. Only root may make one;
    inside a tree whose root is no mount point /proc cannot be made private,
    and the run goes on as it is (the tree's run has a namespace of its own
    already)."""
    if os.environ.get(OWN_PIDS) or os.geteuid() != 0 or not shutil.which("unshare"):
        return
    probe = subprocess.run(UNSHARE_PIDS + ["true"], stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if probe.returncode != 0:
        return
    sys.stdout.flush()
    # unshare takes our place, so that ctest's SIGKILL at its timeout reaches
    # it; --kill-child then ends the namespace, and every process in it.
    os.execvpe("unshare", UNSHARE_PIDS + ["--kill-child", sys.executable,
                                          os.path.abspath(__file__)] + sys.argv[1:],
               dict(os.environ, **{OWN_PIDS: "1"}))


def interrupted(signum, frame):
    # Ended by a user or a caller that asks first (SIGTERM, SIGINT, SIGHUP):
    # leave through the clean-up like any other failure. ctest's timeout
    # sends SIGKILL instead, which no handler sees; --deadline is what keeps
    # a run clear of it.
    raise SystemExit(128 + signum)


PR_SET_CHILD_SUBREAPER = 36


def adopt_orphans():
    """Makes what our children start and leave behind ours when they end
    before it, instead of init's, so that the final sweep still finds it
    below us."""
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        print(f"harness: cannot adopt orphans: {os.strerror(ctypes.get_errno())}",
              file=sys.stderr)


def left(deadline, what):
    seconds = deadline - time.monotonic()
    if seconds <= 0:
        raise SystemExit(f"harness: no time left for {what}")
    return seconds


def install(build_dir, out, cmake, deadline):
    destdir = os.path.join(out, "destdir")
    shutil.rmtree(destdir, ignore_errors=True)
    env = dict(os.environ, DESTDIR=destdir)
    subprocess.run([cmake, "--install", build_dir, "--prefix", "/usr"], env=env, check=True,
                   stdout=subprocess.DEVNULL, timeout=left(deadline, "the install"))
    return destdir


def run_script(script, env, out, deadline):
    name = os.path.basename(script)
    print(f"== {name}", flush=True)
    started = time.monotonic()
    timeout = left(deadline, name)
    proc = subprocess.Popen([sys.executable, script], env=env, cwd=out, start_new_session=True)
    try:
        code = proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        print(f"== {name}: still running at the deadline, ended", flush=True)
        code = None
    finally:
        # Once reaped, its pid may be a stranger's; what it left is still
        # in its session.
        root = {proc.pid} if proc.poll() is None else set()
        end_processes(descendants(root, {proc.pid}) | root)
    print(f"== {name}: {'passed' if code == 0 else 'FAILED'} "
          f"in {time.monotonic() - started:.1f} s", flush=True)
    return code == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--binary", help="the program to test")
    parser.add_argument("--out", required=True, help="folder for screenshots and logs")
    parser.add_argument("--install-from", metavar="BUILD",
                        help="install this build with DESTDIR and test the installed program")
    parser.add_argument("--cmake", default="cmake", help="cmake to install with")
    parser.add_argument("--deadline", type=float, default=240,
                        help="seconds for the whole run, clean-up aside")
    parser.add_argument("--window-manager", default="openbox", choices=Desktop.WINDOW_MANAGERS,
                        help="the desktop's window manager, or weston for a Wayland one")
    parser.add_argument("--user", help="run the desktop and the program as this ordinary user")
    parser.add_argument("--traces", metavar="FOLDER", default=os.environ.get("ORVESSA_E2E_TRACES"),
                        help="record what the window manager tells the program's window, as "
                             "one trace per script, or per case named with wmtrace.named "
                             "(wmtrace.py); ORVESSA_E2E_TRACES gives it to every run of a "
                             "ctest")
    parser.add_argument("scripts", nargs="+")
    args = parser.parse_args()
    with_own_pids()
    deadline = time.monotonic() + args.deadline

    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, interrupted)
    adopt_orphans()
    try:
        return run(args, parser, deadline)
    finally:
        # Whatever is still below us: the orphans we adopted.
        end_processes(descendants([os.getpid()]))
        for folder in MADE:
            shutil.rmtree(folder, ignore_errors=True)


def run(args, parser, deadline):
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    # What an earlier run left: only the kinds of files a run writes.
    for name in os.listdir(out):
        path = os.path.join(out, name)
        if name in ("desktop", "destdir") or name.startswith("run-"):
            shutil.rmtree(path, ignore_errors=True)
        elif name.endswith((".png", ".log")):
            os.remove(path)
    extra = {}
    binary = args.binary
    if args.install_from:
        destdir = install(args.install_from, out, args.cmake, deadline)
        binary = os.path.join(destdir, "usr", "games", "orvessa-tarot")
        extra["ORVESSA_DESTDIR"] = destdir
    if not binary or not os.access(binary, os.X_OK):
        parser.error(f"no program to test at {binary!r}")

    user = None
    if args.user:
        if os.geteuid() != 0:
            print(f"harness: --user {args.user} needs root to make the user and the files that "
                  "are not theirs: skipped", flush=True)
            return SKIPPED
        user = ordinaryuser.ensure(args.user, timeout=left(deadline, "making the user"))
        reachable, binary = ordinaryuser.reachable_folder(binary)
        MADE.append(reachable)
        extra[ordinaryuser.ENV_NAME] = user.name
        extra[ordinaryuser.ENV_FOLDER] = reachable

    passed = True
    with Desktop(log_dir=os.path.join(out, "desktop"), deadline=deadline,
                 window_manager=args.window_manager, user=user) as desktop:
        env = dict(desktop.env, ORVESSA_BINARY=os.path.abspath(binary), ORVESSA_E2E_OUT=out,
                   PYTHONPATH=HERE, PYTHONDONTWRITEBYTECODE="1", **extra)
        if args.traces:
            env["ORVESSA_E2E_TRACES"] = os.path.abspath(args.traces)
        for script in args.scripts:
            passed = run_script(os.path.abspath(script), env, out, deadline) and passed
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
