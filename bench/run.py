#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the program's window against a bare QMainWindow with the same
menus and prints every target beside its figure.

Times are medians of runs alternated with the bare window's, since the
machine is shared and its load moves; callgrind's instruction counts are the
steady figures and stand beside them. Real-window figures come from a private
X server (Xvfb on a free display) with openbox framing the windows.

Usage: run.py --bench-dir BUILD/bench [--runs N] [--out DIR]
"""

import argparse
import glob
import json
import os
import queue
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

# Start-up is measured against the bare window that shows the program's
# three column headings in their face: what the first words drawn in a
# second face cost any window is the floor, and the program may add a tenth
# to it. Memory and the resize are measured against the bare window itself.
TARGETS = {
    "startup_ratio": 1.10,
    "memory_mib": 4.0,
    "resize_ratio": 2.0,
    "drag_repaints": 2.0,
    "reallocations": 0,
    # On a screen of two device pixels per logical pixel, in X, against the
    # headings window at the same scale.
    "hidpi_startup_ratio": 1.10,
    "hidpi_memory_mib": 6.0,
}

# A laptop at 200%: Qt's own scaling, as a user sets it.
HIDPI_SCALE = "2"
# Fewer runs than at one device pixel, each window a little dearer to start.
HIDPI_RUNS = 11


class BenchError(Exception):
    pass


class Probe:
    """One probe process; its stdout lines arrive on a queue."""

    def __init__(self, argv, env):
        self.started = time.monotonic()
        self.proc = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)
        self.lines = queue.Queue()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put((time.monotonic(), line.split()))
        self.lines.put((time.monotonic(), None))

    def next(self, timeout=30):
        try:
            at, words = self.lines.get(timeout=timeout)
        except queue.Empty:
            raise BenchError(f"no answer from {self.proc.args}") from None
        if words is None:
            raise BenchError(f"{self.proc.args} ended ({self.proc.wait()})")
        return at, words

    def expect(self, word, timeout=30):
        while True:
            at, words = self.next(timeout)
            if words and words[0] == word:
                return at, words

    def drain(self, quiet):
        """Lines that arrive until none has come for `quiet` seconds."""
        got = []
        while True:
            try:
                _, words = self.lines.get(timeout=quiet)
            except queue.Empty:
                return got
            if words is None:
                raise BenchError(f"{self.proc.args} ended ({self.proc.wait()})")
            got.append(words)

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


class Desktop:
    """Xvfb on a display it picks itself, with openbox managing it."""

    def __init__(self, env):
        self.env = dict(env)
        self.procs = []

    def __enter__(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x1200x24",
             "-dpi", "96", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(xvfb)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while b"\n" not in number:
            if time.monotonic() > deadline or xvfb.poll() is not None:
                raise BenchError("Xvfb did not start")
            if select.select([read_end], [], [], 0.2)[0]:
                number += os.read(read_end, 64)
        os.close(read_end)
        self.env["DISPLAY"] = ":" + number.decode().strip()
        self.procs.append(subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                           stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL))
        while True:
            out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                 capture_output=True, text=True).stdout
            if "window id" in out:
                return self
            if time.monotonic() > deadline:
                raise BenchError("openbox did not start")
            time.sleep(0.05)

    def __exit__(self, *exc):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()


def median(values):
    return statistics.median(values) if values else float("nan")


def probe_argv(args, kind, mode, *extra):
    return [os.path.join(args.bench_dir, "orvessa-bench-probe"), kind, mode, *extra]


def startups(args, env, count=None):
    """Alternated start-ups of the three windows: wall time to the first
    frame, CPU time before the window maps and to the first frame, peak
    memory."""
    runs = {"bare": [], "headings": [], "app": []}
    for _ in range(count or args.runs):
        for kind in ("bare", "headings", "app"):
            probe = Probe(probe_argv(args, kind, "startup"), env)
            try:
                at, words = probe.expect("frame")
            finally:
                probe.stop()
            runs[kind].append({"wall": at - probe.started, "map_cpu": int(words[1]) / 1e9,
                               "frame_cpu": int(words[2]) / 1e9, "peak_kib": int(words[3])})
    return runs


def callgrind_totals(path_prefix):
    """The instruction count of each dump callgrind wrote, by its trigger."""
    totals = {}
    for path in sorted(glob.glob(path_prefix + "*")):
        trigger, total = None, None
        with open(path, errors="replace") as f:
            for line in f:
                if line.startswith("desc: Trigger:"):
                    trigger = line.split("Trigger:", 1)[1].strip()
                elif line.startswith(("totals:", "summary:")):
                    total = int(line.split()[1])
        if total is not None:
            name = trigger.rsplit(" ", 1)[-1] if trigger and "Client Request" in trigger else "end"
            totals[name] = totals.get(name, 0) + total
    return totals


def under_callgrind(args, env, name, argv, collect_at_start=True):
    prefix = os.path.join(args.out, f"callgrind.{name}")
    for old in glob.glob(prefix + "*"):
        os.remove(old)
    command = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={prefix}.%p"]
    if not collect_at_start:
        command.append("--collect-atstart=no")
    subprocess.run(command + argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                   check=True, timeout=600)
    return callgrind_totals(prefix)


def startup_instructions(args, env, where):
    counts = {}
    for kind in ("bare", "app", "headings"):
        totals = under_callgrind(args, env, f"startup-{where}-{kind}",
                                 probe_argv(args, kind, "startup"))
        counts[kind] = {"mapped": totals.get("mapped", 0),
                        "frame": sum(totals.values())}
    return counts


def resizes(args, env):
    """CPU time of a resize the window manager hands each window: the
    corner one pixel out and back, a size the program's rules keep as it is,
    alternated between the two windows."""
    probes = {kind: Probe(probe_argv(args, kind, "resize"), env) for kind in ("bare", "app")}
    try:
        windows = {kind: probe.expect("ready")[1][1] for kind, probe in probes.items()}
        for probe in probes.values():
            probe.drain(0.5)  # the frame arriving, and what follows it
        sizes = [(612, 385), (611, 384)]
        cpu = {"bare": [], "app": []}
        warmup = 2
        for i in range(args.runs + warmup):
            width, height = sizes[i % 2]
            for kind, probe in probes.items():
                subprocess.run(["xdotool", "windowsize", windows[kind], str(width), str(height)],
                               env=env, check=True)
                total = 0
                while True:
                    _, words = probe.expect("episode", timeout=10)
                    total += int(words[1])
                    if (int(words[2]), int(words[3])) == (width, height):
                        break
                # A further pass the window manager raises belongs to it too.
                total += sum(int(w[1]) for w in probe.drain(0.1) if w and w[0] == "episode")
                if i >= warmup:
                    cpu[kind].append(total / 1e9)
        return cpu
    finally:
        for probe in probes.values():
            probe.stop()


def resize_instructions(args, env, episodes=8, warmup=2):
    """Callgrind's count of a resize the window manager hands each window,
    the same corner one pixel out and back as resizes(): the median of the
    episodes after the first few, each from the resize event to the end of
    the repaint after it."""
    counts = {}
    for kind in ("bare", "app"):
        prefix = os.path.join(args.out, f"callgrind.resize-{kind}")
        for old in glob.glob(prefix + "*"):
            os.remove(old)
        probe = Probe(["valgrind", "--tool=callgrind", "--collect-atstart=no",
                       f"--callgrind-out-file={prefix}.%p"] + probe_argv(args, kind, "resize"),
                      env)
        try:
            window = probe.expect("ready", timeout=120)[1][1]
            probe.drain(2.0)
            sizes = [(612, 385), (611, 384)]
            for i in range(episodes + warmup):
                width, height = sizes[i % 2]
                subprocess.run(["xdotool", "windowsize", window, str(width), str(height)],
                               env=env, check=True)
                while True:
                    _, words = probe.expect("episode", timeout=120)
                    if (int(words[2]), int(words[3])) == (width, height):
                        break
                probe.drain(1.0)
        finally:
            probe.stop()
        per_dump = []
        for path in sorted(glob.glob(prefix + "*"), key=lambda p: int(p.rsplit(".", 1)[-1])
                           if p.rsplit(".", 1)[-1].isdigit() else 0):
            with open(path, errors="replace") as f:
                text = f.read()
            if "Trigger: Client Request: resize" not in text:
                continue
            for line in text.splitlines():
                if line.startswith(("totals:", "summary:")):
                    per_dump.append(int(line.split()[1]))
                    break
        counts[kind] = median(per_dump[warmup:] if len(per_dump) > warmup else per_dump)
    return counts


def drag_times(args, env):
    out = os.path.join(args.out, "drag.json")
    subprocess.run([os.path.join(args.bench_dir, "orvessa-bench"),
                    "--benchmark_filter=^BM_(Bare)?DragOnePixel", f"--benchmark_out={out}",
                    "--benchmark_out_format=json"],
                   env=env, check=True, stdout=subprocess.DEVNULL)
    with open(out) as f:
        runs = {b["name"].split("/")[0]: b for b in json.load(f)["benchmarks"]}
    drag = runs["BM_DragOnePixel"]
    drag["bare"] = runs["BM_BareDragOnePixel"]
    return drag


def drag_instructions(args, env, steps=20):
    totals = under_callgrind(args, env, "dragcost",
                             probe_argv(args, "app", "dragcost", str(steps)),
                             collect_at_start=False)
    return {name: totals.get(name, 0) / steps
            for name in ("drag", "drag-only", "repaint", "top-level-repaint")}


def sweep(args, env):
    result = subprocess.run(probe_argv(args, "app", "sweep"), env=env, capture_output=True,
                            text=True, check=True)
    surfaces = {}
    for line in result.stdout.splitlines():
        words = line.split()
        if words and words[0] == "sweep":
            surfaces[words[2]] = (int(words[1]), int(words[3]))
    return surfaces


def ratio(app, bare):
    return app / bare if bare else float("nan")


SECTIONS = ("startup", "x11", "hidpi", "drag", "sweep")


def measure(args, env, log):
    """Runs the chosen sections; returns their raw results by name."""
    offscreen = dict(env, QT_QPA_PLATFORM="offscreen")
    got = {}
    if "startup" in args.only:
        log(f"start-up offscreen, {args.runs} runs each, alternated")
        got["offscreen"] = startups(args, offscreen)
        log("start-up offscreen under callgrind")
        got["offscreen_instructions"] = startup_instructions(args, offscreen, "offscreen")
    if "x11" in args.only:
        log("real X window: Xvfb + openbox")
        with Desktop(env) as desktop:
            xenv = dict(desktop.env, QT_QPA_PLATFORM="xcb")
            log(f"start-up in a real X window, {args.runs} runs each, alternated")
            got["x11"] = startups(args, xenv)
            log("start-up in a real X window under callgrind")
            got["x11_instructions"] = startup_instructions(args, xenv, "x11")
            log(f"resizes handed over by openbox, {args.runs} each, alternated")
            got["resize_cpu"] = resizes(args, xenv)
            log("resizes handed over by openbox under callgrind")
            got["resize_instructions"] = resize_instructions(args, xenv)
    if "hidpi" in args.only:
        log("real X window at two device pixels per logical pixel: Xvfb + openbox")
        with Desktop(env) as desktop:
            xenv = dict(desktop.env, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=HIDPI_SCALE)
            log(f"start-up in a real X window at scale {HIDPI_SCALE}, {HIDPI_RUNS} runs each,"
                " alternated")
            got["hidpi"] = startups(args, xenv, HIDPI_RUNS)
            log(f"start-up in a real X window at scale {HIDPI_SCALE} under callgrind")
            got["hidpi_instructions"] = startup_instructions(args, xenv, "hidpi")
    if "drag" in args.only:
        log("one pixel of drag, in-process")
        got["drag"] = drag_times(args, offscreen)
        log("one pixel of drag under callgrind")
        got["drag_instructions"] = drag_instructions(args, offscreen)
    if "sweep" in args.only:
        log("surface buffers over a drag through the whole range")
        got["surfaces"] = sweep(args, offscreen)
    return got


def table(args, got):
    rows = []

    def row(figure, target, measured, met, note=""):
        rows.append((figure, target, measured, "yes" if met else "NO", note))

    def med(runs, key):
        return median([r[key] for r in runs])

    n = args.runs
    t = TARGETS["startup_ratio"]

    def startup_rows(where, runs, counts, cpu_key, cpu_label, ir_key, ir_label, t=t, n=n):
        # The yardstick is the bare window with the three headings.
        target = f"<= {t:.2f}x headings"
        r = ratio(med(runs["app"], "wall"), med(runs["headings"], "wall"))
        row(f"Start-up {where}, wall time to first frame", target,
            f"{med(runs['app'], 'wall') * 1e3:.1f} ms vs "
            f"{med(runs['headings'], 'wall') * 1e3:.1f} ms = {r:.3f}x", r <= t,
            f"median of {n}, alternated")
        r = ratio(med(runs["app"], cpu_key), med(runs["headings"], cpu_key))
        row(f"Start-up {where}, CPU time {cpu_label}", target,
            f"{med(runs['app'], cpu_key) * 1e3:.1f} ms vs "
            f"{med(runs['headings'], cpu_key) * 1e3:.1f} ms = {r:.3f}x", r <= t,
            f"median of {n}, alternated")
        for key, label in ((ir_key, ir_label), ("frame", "to first frame")):
            r = ratio(counts["app"][key], counts["headings"][key])
            row(f"Start-up {where}, instructions {label}", target,
                f"{counts['app'][key] / 1e6:.1f} M vs {counts['headings'][key] / 1e6:.1f} M"
                f" = {r:.3f}x", r <= t, "callgrind")
            if key == "frame":
                break
        # What the first words in a second face cost any window: the
        # headings against the bare window with nothing in it.
        h = ratio(counts["headings"]["frame"], counts["bare"]["frame"])
        a = ratio(counts["app"]["frame"], counts["bare"]["frame"])
        row("  (against the bare window without the headings)", "for reference",
            f"headings {counts['headings']['frame'] / 1e6:.1f} M = {h:.3f}x, "
            f"the program {a:.3f}x its {counts['bare']['frame'] / 1e6:.1f} M",
            True, "callgrind, to first frame")

    def memory_row(where, runs):
        m = TARGETS["memory_mib"]
        app = max(run["peak_kib"] for run in runs["app"]) / 1024
        bare = max(run["peak_kib"] for run in runs["bare"]) / 1024
        row(f"Peak resident memory, {where}", f"<= bare + {m:.0f} MiB",
            f"{app:.1f} MiB vs {bare:.1f} MiB = +{app - bare:.1f} MiB", app - bare <= m,
            "highest of the runs, to first frame")

    if "offscreen" in got:
        startup_rows("offscreen", got["offscreen"], got["offscreen_instructions"], "frame_cpu",
                     "to first frame", "frame", "to first frame")
    if "x11" in got:
        # The window is mapped before the first frame; the figure that
        # counts is the CPU time before it maps.
        startup_rows("in X", got["x11"], got["x11_instructions"], "map_cpu",
                     "before the window maps", "mapped", "before the window maps")
    if "hidpi" in got:
        startup_rows(f"in X at scale {HIDPI_SCALE}", got["hidpi"], got["hidpi_instructions"],
                     "map_cpu", "before the window maps", "mapped", "before the window maps",
                     t=TARGETS["hidpi_startup_ratio"], n=HIDPI_RUNS)
    if "offscreen" in got:
        memory_row("offscreen", got["offscreen"])
    if "x11" in got:
        memory_row("in X", got["x11"])
        cpu = got["resize_cpu"]
        t = TARGETS["resize_ratio"]
        r = ratio(median(cpu["app"]), median(cpu["bare"]))
        row("Resize handed over by openbox, CPU time", f"<= {t:.0f}x bare",
            f"{median(cpu['app']) * 1e3:.2f} ms vs {median(cpu['bare']) * 1e3:.2f} ms"
            f" = {r:.2f}x", r <= t, f"median of {n}, alternated, corner 1 px")
        ir = got["resize_instructions"]
        r = ratio(ir["app"], ir["bare"])
        row("Resize handed over by openbox, instructions", f"<= {t:.0f}x bare",
            f"{ir['app'] / 1e6:.2f} M vs {ir['bare'] / 1e6:.2f} M = {r:.2f}x", r <= t,
            "callgrind, median of the episodes, corner 1 px")
    if "hidpi" in got:
        # Against the headings window at the same scale, whose backing
        # store grows with the scale as the program's does.
        m = TARGETS["hidpi_memory_mib"]
        runs = got["hidpi"]
        app = max(run["peak_kib"] for run in runs["app"]) / 1024
        headings = max(run["peak_kib"] for run in runs["headings"]) / 1024
        row(f"Peak resident memory, in X at scale {HIDPI_SCALE}", f"<= headings + {m:.0f} MiB",
            f"{app:.1f} MiB vs {headings:.1f} MiB = +{app - headings:.1f} MiB",
            app - headings <= m, "highest of the runs, to first frame")
    if "drag" in got:
        drag, drag_ir = got["drag"], got["drag_instructions"]
        t = TARGETS["drag_repaints"]
        r = drag["x_plain_repaint"]
        row("One pixel of drag, shown on screen", f"<= {t:.0f} whole-window repaints",
            f"{drag['median_drag_shown_us']:.0f} us vs {drag['median_plain_repaint_us']:.0f} us"
            f" = {r:.1f} repaints", r <= t,
            f"median of {drag['iterations']}, alternated in one run")
        r = ratio(drag_ir["drag"], drag_ir["repaint"])
        row("One pixel of drag, shown on screen, instructions", f"<= {t:.0f} whole-window repaints",
            f"{drag_ir['drag'] / 1e6:.2f} M vs {drag_ir['repaint'] / 1e6:.2f} M"
            f" = {r:.1f} repaints", r <= t, "callgrind")
        r = drag["drag_only_x_plain_repaint"]
        row("  (the drag's passes alone, no repaint)", "for reference",
            f"{drag['median_drag_only_us']:.0f} us = {r:.1f} repaints; "
            f"{drag_ir['drag-only'] / 1e6:.2f} M instructions", True, "")
        r = drag["x_top_level_repaint"]
        r_ir = ratio(drag_ir["drag"], drag_ir["top-level-repaint"])
        row("  (against a repaint of the top-level widget alone)", "for reference",
            f"{drag['median_top_level_repaint_us']:.0f} us = {r:.1f}; "
            f"{drag_ir['top-level-repaint'] / 1e6:.2f} M = {r_ir:.1f}", True,
            "Qt leaves out opaque children: mostly the menu bar")
        bare = drag["bare"]
        row("  (the bare window's one pixel of drag, shown)", "for reference",
            f"{bare['median_drag_shown_us']:.0f} us = {bare['x_plain_repaint']:.1f} of its own "
            f"plain repaints ({bare['median_plain_repaint_us']:.0f} us)", True, "")
    if "surfaces" in got:
        surfaces = got["surfaces"]
        steps = max(s for s, _ in surfaces.values())
        extra = sum(max(0, buffers - 1) for _, buffers in surfaces.values())
        detail = ", ".join(f"{name} {buffers}" for name, (_, buffers) in surfaces.items())
        row("Surface allocations, drag through 0.8-1.25x", "none after each surface's first",
            f"{extra} after the first ({detail} buffers)", extra <= TARGETS["reallocations"],
            f"{steps} one-pixel steps")
    return rows


def print_table(rows):
    headers = ("Figure", "Target", "Measured", "Met?", "How")
    widths = [max(len(str(r[i])) for r in rows + [headers]) for i in range(5)]
    print()
    print(" | ".join(h.ljust(w) for h, w in zip(headers, widths)).rstrip())
    print("-+-".join("-" * w for w in widths))
    for r in rows:
        print(" | ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip())
    print()
    print("Times are medians on a shared machine and move with its load; the "
          "instruction counts are the steady figures.")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bench-dir", required=True)
    parser.add_argument("--runs", type=int, default=15, help="at least 15")
    parser.add_argument("--out", help="where callgrind's files and summary.json go")
    parser.add_argument("--only", nargs="+", choices=SECTIONS, default=list(SECTIONS))
    args = parser.parse_args()
    args.runs = max(args.runs, 15)
    for tool in ("valgrind", "Xvfb", "openbox", "xdotool", "xprop"):
        if not shutil.which(tool):
            raise BenchError(f"{tool} is missing: run scripts/install-deps.sh bench")
    args.out = args.out or os.path.join(args.bench_dir, "results")
    os.makedirs(args.out, exist_ok=True)

    env = dict(os.environ)
    runtime = tempfile.mkdtemp(prefix="orvessa-bench-")
    env["XDG_RUNTIME_DIR"] = runtime
    # No session bus: neither window should wait for one or start one.
    env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(runtime, "no-bus")
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)

    def log(what):
        print(f"run.py: {what}", file=sys.stderr, flush=True)

    try:
        got = measure(args, env, log)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    rows = table(args, got)
    print_table(rows)
    with open(os.path.join(args.out, "summary.json"), "w") as f:
        json.dump(got, f, indent=1)
    # Figures are reported, not enforced: a missed target is not a failed run.
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except BenchError as error:
        print(f"run.py: {error}", file=sys.stderr)
        sys.exit(1)
