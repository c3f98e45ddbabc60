#!/usr/bin/python3
"""Runs end-to-end test scripts against the real program in a private desktop.

usage: harness.py --binary PROGRAM --out FOLDER [--install-from BUILD] SCRIPT...

Starts a desktop of its own (desktop.py), runs each script with Debian's
python3 (the one python3-pyatspi belongs to) and the desktop in its
environment, and ends every process it started, by id, however the scripts
end. Screenshots and logs go to FOLDER. With --install-from, the build is
first installed into FOLDER/destdir (`cmake --install` with DESTDIR) and the
scripts test the installed program.
"""

import argparse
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


def interrupted(signum, frame):
    # ctest ends a test that overran its time with a signal: leave through
    # the clean-up like any other failure.
    raise SystemExit(128 + signum)


def install(build_dir, out, cmake):
    destdir = os.path.join(out, "destdir")
    shutil.rmtree(destdir, ignore_errors=True)
    env = dict(os.environ, DESTDIR=destdir)
    subprocess.run([cmake, "--install", build_dir, "--prefix", "/usr"], env=env, check=True,
                   stdout=subprocess.DEVNULL)
    return destdir


def run_script(script, env, out, timeout):
    name = os.path.basename(script)
    print(f"== {name}", flush=True)
    started = time.monotonic()
    proc = subprocess.Popen([sys.executable, script], env=env, cwd=out, start_new_session=True)
    try:
        code = proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        print(f"== {name}: still running after {timeout} s, ended", flush=True)
        code = None
    finally:
        end_processes(descendants([proc.pid], {proc.pid}) | {proc.pid})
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
    parser.add_argument("--timeout", type=float, default=240, help="seconds per script")
    parser.add_argument("scripts", nargs="+")
    args = parser.parse_args()

    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, interrupted)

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
        destdir = install(args.install_from, out, args.cmake)
        binary = os.path.join(destdir, "usr", "bin", "orvessa-tarot")
        extra["ORVESSA_DESTDIR"] = destdir
    if not binary or not os.access(binary, os.X_OK):
        parser.error(f"no program to test at {binary!r}")

    passed = True
    with Desktop(log_dir=os.path.join(out, "desktop")) as desktop:
        env = dict(desktop.env, ORVESSA_BINARY=os.path.abspath(binary), ORVESSA_E2E_OUT=out,
                   PYTHONPATH=HERE, PYTHONDONTWRITEBYTECODE="1", **extra)
        for script in args.scripts:
            passed = run_script(os.path.abspath(script), env, out, args.timeout) and passed
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
