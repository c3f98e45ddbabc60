# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Driving the real program in the harness's desktop, as a user would.

The harness (harness.py) starts the desktop and runs each test_<area>.py
with DISPLAY and the session bus in the environment, plus:
  ORVESSA_BINARY   the program to test
  ORVESSA_E2E_OUT  the folder for screenshots, logs and the program's files

A case starts the program through `ProgramTestCase` (or `Program`), then
uses xdotool for the mouse and keyboard, xprop for what the window manager
sees, screenshots for pixels, and AT-SPI (pyatspi) for names, states,
texts and menu actions. AT-SPI reports coordinates in the program's
logical pixels; screenshots and xdotool use device pixels, `Program.scale`
apart.
"""

import contextlib
import ctypes
import os
import re
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

from desktop import GiveUp, descendants, end_processes, wait_for
from ordinaryuser import ENV_FOLDER, OrdinaryUser
import wmtrace

BINARY = os.environ.get("ORVESSA_BINARY", "")
# Window managers that draw no frame of the window's own (i3 draws its
# tiles' borders) or do not say how large it is (weston's XWayland one).
UNFRAMED = os.environ.get("ORVESSA_E2E_DESKTOP") in ("i3", "weston")
# Under weston the X server is XWayland's, which has no picture of the
# screen: the compositor takes screenshots, and places X windows where it
# likes, so a window is found on them by its pixels.
COMPOSITED = os.environ.get("ORVESSA_E2E_DESKTOP") == "weston"
# Under GNOME on Wayland the X server is mutter's XWayland too, rootless:
# its root window has no picture, but each window it shows has one, at the
# place mutter gives it, which X reports.
ROOTLESS = os.environ.get("ORVESSA_E2E_DESKTOP") == "gnome-wayland"
OUT = os.environ.get("ORVESSA_E2E_OUT", tempfile.gettempdir())

TITLE = "Orvessa Tarot - v2.0"
POSITIONS = ("Past", "Present", "Future")

# The Major Arcana by number, to check that a turned slot's number and name
# belong together.
CARD_NAMES = (
    "THE FOOL", "THE MAGICIAN", "THE HIGH PRIESTESS", "THE EMPRESS", "THE EMPEROR",
    "THE HIEROPHANT", "THE LOVERS", "THE CHARIOT", "STRENGTH", "THE HERMIT",
    "THE WHEEL OF FORTUNE", "JUSTICE", "THE HANGED MAN", "DEATH", "TEMPERANCE",
    "THE DEVIL", "THE TOWER", "THE STAR", "THE MOON", "THE SUN", "JUDGEMENT", "THE WORLD",
)


def run(argv, check=True, timeout=30):
    result = subprocess.run(argv, capture_output=True, timeout=timeout)
    if check and result.returncode != 0:
        raise RuntimeError(f"{' '.join(argv)} failed ({result.returncode}): "
                           f"{result.stderr.decode(errors='replace').strip()}")
    return result.stdout.decode(errors="replace")


def xdotool(*args):
    return run(["xdotool", *[str(a) for a in args]])


def poll(predicate, timeout=10, what="a condition"):
    return wait_for(predicate, timeout, what, interval=0.05)


# The window's background at start, as the screen shows it.
BACKGROUND = (0, 192, 0)


def cpu_seconds(pid):
    """User and system CPU time the process has used so far."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def idle_cpu(program, seconds):
    """CPU time the program uses in the next `seconds`."""
    before = cpu_seconds(program.proc.pid)
    time.sleep(seconds)
    return cpu_seconds(program.proc.pid) - before


def settle(program, before, timeout=10, read=None, what=None):
    """Waits until the window's outer size (or what `read` returns) has left
    `before` and held still for half a second, and returns it."""
    read = read or program.outer_size
    last, since, moved = None, time.monotonic(), False

    def settled():
        nonlocal last, since, moved
        now = read()
        if now != last:
            last, since = now, time.monotonic()
            moved = moved or now != before
        return moved and time.monotonic() - since > 0.5 and now
    return poll(settled, timeout, what or f"the window to leave {before} and settle")


def column_rects(program):
    """The three slot columns, heading to meaning box, in device pixels."""
    rects = []
    for i in range(3):
        parts = list(program.column_labels(i).values()) + [program.slot(i)]
        box = program.meaning_box(i)
        if "showing" in states(box):
            parts.append(box)
        boxes = [program.device_rect(acc) for acc in parts]
        left = min(x for x, _, _, _ in boxes)
        top = min(y for _, y, _, _ in boxes)
        right = max(x + w for x, _, w, _ in boxes)
        bottom = max(y + h for _, y, _, h in boxes)
        # AT-SPI gives whole logical pixels; at a fractional scale a
        # control's edge can lie a device pixel past its extents, so the
        # column takes one more on every side (which the menu bar's margin
        # below also allows for).
        if program.scale != int(program.scale):
            left, top, right, bottom = left - 1, top - 1, right + 1, bottom + 1
        rects.append((left, top, right - left, bottom - top))
    return rects


# -- pixels ---------------------------------------------------------------

class Image:
    """An RGB picture: a screenshot or a part of one."""

    def __init__(self, width, height, data):
        self.width = width
        self.height = height
        self.data = data  # bytes, 3 per pixel, row after row

    @staticmethod
    def screenshot():
        if COMPOSITED:
            return Image._compositor_screenshot()
        if ROOTLESS:
            return Image._rootless_screenshot()
        raw = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                             capture_output=True, check=True, timeout=30).stdout
        return Image.from_ppm(raw)

    @staticmethod
    def _compositor_screenshot():
        # weston-screenshooter writes a PNG named by the time into its
        # working folder.
        with tempfile.TemporaryDirectory(dir=OUT) as folder:
            subprocess.run(["weston-screenshooter"], cwd=folder, capture_output=True, check=True,
                           timeout=30)
            names = [n for n in os.listdir(folder) if n.endswith(".png")]
            if len(names) != 1:
                raise RuntimeError(f"weston-screenshooter left {names}")
            raw = subprocess.run(["convert", os.path.join(folder, names[0]), "-depth", "8",
                                  "ppm:-"], capture_output=True, check=True, timeout=30).stdout
        return Image.from_ppm(raw)

    @staticmethod
    def _rootless_screenshot():
        """The screen as XWayland's shown windows make it up, each pasted
        where it stands, from the bottom of the stack up."""
        root = re.search(r"Width: (\d+)\s+Height: (\d+)", run(["xwininfo", "-root"]))
        width, height = int(root.group(1)), int(root.group(2))
        out = run(["xwininfo", "-root", "-children"])
        screen = Image(width, height, bytes(3 * width * height))
        # xwininfo names the children from the top of the stack down.
        tops = re.findall(r"^\s+(0x[0-9a-f]+) .*?(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s+\+", out, re.M)
        for wid, w, h, x, y in reversed(tops):
            if int(w) < 8 or int(h) < 8:
                continue
            shot = Image.of_window(wid)
            if shot:
                screen.paste(shot, int(x), int(y))
        return screen

    @staticmethod
    def of_window(wid):
        """The picture X holds of a shown window, None for one not shown."""
        shot = subprocess.run(["import", "-window", str(wid), "-depth", "8", "ppm:-"],
                              capture_output=True, timeout=30)
        return Image.from_ppm(shot.stdout) if shot.returncode == 0 else None

    def paste(self, other, x, y):
        """Puts `other` over this picture with its top-left corner at x, y."""
        data = bytearray(self.data)
        left, right = max(0, x), min(self.width, x + other.width)
        if left >= right:
            return
        for row in range(max(0, y), min(self.height, y + other.height)):
            source = 3 * ((row - y) * other.width + (left - x))
            target = 3 * (row * self.width + left)
            data[target:target + 3 * (right - left)] = other.data[source:source + 3 * (right - left)]
        self.data = bytes(data)

    def bounds_of(self, colour):
        """(x, y, width, height) of the smallest rectangle holding every
        pixel of that colour, or None."""
        rows = [y for y in range(self.height)
                if bytes(colour) in self.data[3 * y * self.width:3 * (y + 1) * self.width]]
        if not rows:
            return None
        want = bytes(colour)
        xs = [x for y in (rows[0], rows[-1], (rows[0] + rows[-1]) // 2)
              for x in range(self.width) if self.data[3 * (y * self.width + x):][:3] == want]
        left, right = min(xs), max(xs)
        # The middle row may miss the edges; widen over every row's ends.
        for y in rows:
            line = self.data[3 * y * self.width:3 * (y + 1) * self.width]
            first = next((x for x in range(0, left) if line[3 * x:3 * x + 3] == want), left)
            last = next((x for x in range(self.width - 1, right, -1)
                         if line[3 * x:3 * x + 3] == want), right)
            left, right = min(left, first), max(right, last)
        return left, rows[0], right - left + 1, rows[-1] - rows[0] + 1

    @staticmethod
    def from_ppm(raw):
        fields = []
        at = 0
        while len(fields) < 4:
            while raw[at:at + 1].isspace():
                at += 1
            if raw[at:at + 1] == b"#":
                at = raw.index(b"\n", at)
                continue
            end = at
            while not raw[end:end + 1].isspace():
                end += 1
            fields.append(raw[at:end])
            at = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise ValueError("not an 8-bit binary PPM")
        width, height = int(fields[1]), int(fields[2])
        at += 1
        return Image(width, height, raw[at:at + 3 * width * height])

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def crop(self, x, y, width, height):
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + width), min(self.height, y + height)
        rows = [self.data[3 * (r * self.width + x0):3 * (r * self.width + x1)]
                for r in range(y0, y1)]
        return Image(x1 - x0, y1 - y0, b"".join(rows))

    def colours(self):
        return {self.data[i:i + 3] for i in range(0, len(self.data), 3)}

    def share_of(self, predicate):
        n = len(self.data) // 3
        hits = sum(1 for i in range(0, len(self.data), 3) if predicate(self.data[i:i + 3]))
        return hits / n if n else 0.0

    def parity_balance(self):
        """How evenly the changes between neighbouring pixels fall on even
        and odd positions, the lesser axis of the two: near 1 for a picture
        drawn at this resolution, near 0 for one blown up to twice its
        pixels, whose pixels all come in like pairs."""
        row = 3 * self.width
        ratios = []
        for step, length, lines in ((3, self.width, self.height), (row, self.height, self.width)):
            counts = [0, 0]
            across = row if step == 3 else 3
            for line in range(lines):
                at = line * across
                for i in range(length - 1):
                    here = at + i * step
                    if self.data[here:here + 3] != self.data[here + step:here + step + 3]:
                        counts[i % 2] += 1
            ratios.append(min(counts) / max(counts) if max(counts) else 1.0)
        return min(ratios)

    def save_png(self, path):
        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
        row = 3 * self.width
        scan = b"".join(b"\0" + self.data[y * row:(y + 1) * row] for y in range(self.height))
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(scan, 6)))
            f.write(chunk(b"IEND", b""))


# -- accessibility --------------------------------------------------------

_pyatspi = None


def atspi():
    # Imported on first use: it connects to the buses named in the
    # environment the harness set up.
    global _pyatspi
    if _pyatspi is None:
        import pyatspi
        _pyatspi = pyatspi
    return _pyatspi


# at-spi2-core 2.46 (Debian 12) names a push button "push button"; 2.56
# (Debian 13) names it "button". The tests name roles as the newer one does,
# so that this table goes with Debian 12.
_OLDER_ROLE_NAMES = {"push button": "button"}


def role(acc):
    """The accessible's role, by the name today's AT-SPI gives it."""
    name = acc.getRoleName()
    return _OLDER_ROLE_NAMES.get(name, name)


def states(acc):
    pyatspi = atspi()
    return {pyatspi.stateToString(s) for s in acc.getState().getStates()}


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def walk(acc, prune=()):
    """The accessible and everything below it, but not below a role in
    `prune`."""
    yield acc
    if role(acc) in prune:
        return
    for child in children(acc):
        yield from walk(child, prune)


def extents(acc):
    """(x, y, width, height) on the screen, in the program's logical pixels."""
    e = acc.queryComponent().getExtents(atspi().DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def do_action(acc, name):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if name not in names:
        raise AssertionError(f"{acc.name!r} has no action {name!r}, only {names}")
    action.doAction(names.index(name))


# -- sizes as the X server reports them -----------------------------------

class SizeWatch:
    """Every size a window takes, from the moment the watch is made.

    Polling the size can miss one the program undoes at once (a width past
    its limit is put back within milliseconds); the X server reports each
    one to every client that asked, so none is missed here.
    """

    def __init__(self, wid):
        self._x, self._display = wmtrace.open_display("watch the window's size")
        self._wid = int(wid)
        self.sizes = []  # (width, height) of the client area, in the order taken
        self._x.XSelectInput(self._display, self._wid, wmtrace.STRUCTURE_NOTIFY_MASK)
        # Once the server has the request, no later size escapes us.
        self._x.XSync(self._display, 0)

    def update(self):
        event = wmtrace.Event()
        while self._x.XPending(self._display):
            self._x.XNextEvent(self._display, ctypes.byref(event))
            if event.type == wmtrace.CONFIGURE_NOTIFY:
                e = ctypes.cast(ctypes.byref(event),
                                ctypes.POINTER(wmtrace.ConfigureEvent)).contents
                if e.window == self._wid:
                    self.sizes.append((e.width, e.height))
        return self.sizes

    def close(self):
        if self._display:
            self._x.XCloseDisplay(self._display)
            self._display = None


# -- the program ----------------------------------------------------------

MENU_ROLES = {"menu bar", "menu item", "popup menu", "menu", "separator", "check menu item"}

class Program:
    """One run of the program under test, in the harness's desktop."""

    def __init__(self, binary=None, env=None, workdir=None, log_name="program"):
        self.binary = binary or BINARY
        self.extra_env = dict(env or {})
        self.scale = float(self.extra_env.get("QT_SCALE_FACTOR", "1"))
        # Under the harness's --user, the program runs as that user, in a
        # folder of theirs.
        self.user = OrdinaryUser.from_env()
        if workdir is None and self.user:
            workdir = tempfile.mkdtemp(prefix="run-", dir=os.environ[ENV_FOLDER])
            self.user.own(workdir)
        self.workdir = workdir or tempfile.mkdtemp(prefix="run-", dir=OUT)
        self.log_path = os.path.join(OUT, f"{log_name}.log")
        self.proc = None
        self.wid = None
        self._app = None

    # life cycle

    def start(self, timeout=30):
        env = dict(os.environ)
        for key in ("ORVESSA_BINARY", "ORVESSA_E2E_OUT", "QT_SCALE_FACTOR",
                    "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR"):
            env.pop(key, None)
        env.update({"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        env.update(self.extra_env)
        self._log = open(self.log_path, "ab")
        # In the script's session, not one of its own: if the script dies
        # without ending it, the harness still finds it there.
        ids = self.user.popen_ids() if self.user else {}
        self.proc = subprocess.Popen([self.binary], env=env, cwd=self.workdir,
                                     stdin=subprocess.DEVNULL, stdout=self._log,
                                     stderr=subprocess.STDOUT, **ids)
        self.wid = self._poll_running(self._find_window, timeout, "the main window")
        self.recording = wmtrace.start(self.wid)
        # The window manager has framed it once it says how.
        self._poll_running(lambda: self.frame_extents() is not None, timeout,
                           "the window's frame")
        self._poll_running(self._find_app, timeout, "the program on the accessibility bus")
        # Being mapped and on the bus says nothing of the pixels: the first
        # paint comes later. It has come once the window shows the card
        # backs' many colours and holds still.
        last = None

        def painted():
            nonlocal last
            shot = self.window_image(Image.screenshot())
            previous, last = last, shot.data
            return shot.data == previous and len(shot.colours()) > 50
        self._poll_running(painted, timeout, "the window's first paint")
        return self

    def _poll_running(self, predicate, timeout, what):
        def check():
            if self.proc.poll() is not None:
                raise GiveUp(f"the program ended ({self.proc.returncode}); see {self.log_path}")
            return predicate()
        return poll(check, timeout, what)

    def _find_window(self):
        # --all: every condition must hold; xdotool takes any one by default.
        out = run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.proc.pid),
                   "--name", f"^{re.escape(TITLE)}$"], check=False)
        ids = out.split()
        return ids[0] if ids else None

    def _find_app(self):
        desktop = atspi().Registry.getDesktop(0)
        for app in children(desktop):
            try:
                if app.get_process_id() == self.proc.pid and app.childCount > 0:
                    # Read every property afresh: the program changes names
                    # and states all the time, and a cached value would lie.
                    app.set_cache_mask(0)
                    self._app = app
                    return app
            except Exception:
                continue
        return None

    def stop(self):
        if self.proc is None:
            return
        if self.proc.poll() is None:
            end_processes(descendants([self.proc.pid]) | {self.proc.pid})
        try:
            self.proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            pass
        self._log.close()
        self.proc = None

    def close_window(self):
        """Closes the window as a user does, through the window manager."""
        xdotool("windowactivate", "--sync", self.wid)
        xdotool("key", "--clearmodifiers", "alt+F4")

    # what the window manager sees

    def frame_extents(self):
        """(left, right, top, bottom) in device pixels, or None."""
        out = run(["xprop", "-id", self.wid, "_NET_FRAME_EXTENTS"], check=False)
        m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        if not m:
            return (0, 0, 0, 0) if UNFRAMED else None
        return tuple(int(v) for v in m.groups())

    def client_geometry(self):
        """(x, y, width, height) of the window inside its frame, device pixels."""
        # xwininfo, not xdotool: under a reparenting window manager xdotool
        # adds the frame's offset to the position a second time.
        out = run(["xwininfo", "-id", self.wid])
        fields = ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
        values = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
        return tuple(int(values[k]) for k in fields)

    def outer_size(self):
        _, _, w, h = self.client_geometry()
        left, right, top, bottom = self.frame_extents()
        return w + left + right, h + top + bottom

    def window_image(self, shot):
        """The window's client area out of a screenshot of the desktop;
        under a compositor, the part of it below the menu bar that the
        background colour bounds."""
        if ROOTLESS:
            # The window's own picture: a frame window's one is pasted
            # where X says the frame stands, which under a keyboard resize
            # may lag behind the window's by a few pixels.
            return Image.of_window(self.wid)
        if COMPOSITED:
            bounds = shot.bounds_of(BACKGROUND)
            if bounds is None:
                raise AssertionError("no window in the background colour on the screen")
            return shot.crop(*bounds)
        return shot.crop(*self.client_geometry())

    def window_property(self, name):
        return run(["xprop", "-id", self.wid, name])

    # what the accessibility bus sees

    @property
    def app(self):
        return self._app

    def frame(self):
        return next(c for c in children(self._app) if role(c) == "frame")

    def find_all(self, kind=None, name=None, root=None):
        # Every property is a round trip on the bus: keep out of the menus
        # unless a menu entry is wanted, and out of the text boxes' insides.
        prune = {"text"} if kind in MENU_ROLES else {"text", "menu bar"}
        found = []
        for acc in walk(root or self.frame(), prune):
            if kind is not None and role(acc) != kind:
                continue
            if name is not None:
                if isinstance(name, re.Pattern):
                    if not name.fullmatch(acc.name):
                        continue
                elif acc.name != name:
                    continue
            found.append(acc)
        return found

    def find(self, kind=None, name=None, root=None):
        found = self.find_all(kind, name, root)
        if len(found) != 1:
            raise AssertionError(f"expected one {kind} named {name!r}, found {len(found)}")
        return found[0]

    def slot(self, index):
        """The card slot of position `index` (0 Past, 1 Present, 2 Future)."""
        pattern = re.compile(re.escape(POSITIONS[index]) + r" card(, face down|: .*)")
        return self.find("button", pattern)

    def meaning_box(self, index):
        return self.find("text", f"{POSITIONS[index]} meaning")

    def column_labels(self, index):
        """The labels over a slot, top to bottom: heading, number, name,
        orientation. The slot and the labels are read one by one: where the
        window lays itself out in between (a request of its own while a
        compositor's grab hides the button), they are read again."""
        for _ in range(10):
            sx = extents(self.slot(index))[0]
            labels = [acc for acc in self.find_all("label") if abs(extents(acc)[0] - sx) <= 2]
            if len(labels) == 4:
                break
            time.sleep(0.05)
        labels.sort(key=lambda acc: extents(acc)[1])
        if len(labels) != 4:
            raise AssertionError(f"expected 4 labels over the {POSITIONS[index]} slot, "
                                 f"found {[a.name for a in labels]}")
        return dict(zip(("heading", "number", "name", "orientation"), labels))

    def menu_item(self, *path):
        """A menu entry by its captions, e.g. menu_item("File", "New Reading")."""
        node = self.find("menu bar")
        for caption in path:
            node = next((acc for acc in walk(node)
                         if acc is not node and role(acc) == "menu item"
                         and acc.name == caption), None)
            if node is None:
                raise AssertionError(f"no menu entry {caption!r} on the way to {path}")
        return node

    def choose_with_mouse(self, *path):
        """Opens the menus along `path` and clicks the entry, as a user does.
        For entries that open a modal box: a Press over AT-SPI would not
        return until the box is dismissed."""
        for caption in path:
            entry = poll(lambda: self._showing_entry(caption), 10, f"the menu entry {caption!r}")
            self.click(entry)

    def _showing_entry(self, caption):
        for acc in walk(self.find("menu bar")):
            if role(acc) == "menu item" and acc.name == caption:
                if "showing" in states(acc) and extents(acc)[2] > 0:
                    return acc
        return None

    def top_level(self, name, timeout=10):
        """A window or message box of the program, once it shows."""
        def showing():
            for acc in children(self._app):
                if acc.name == name and "showing" in states(acc):
                    return acc
            return None
        return poll(showing, timeout, f"the window {name!r}")

    def clipboard(self):
        return run(["xclip", "-o", "-selection", "clipboard"], timeout=10)

    def focused(self):
        return next((acc for acc in walk(self.frame(), {"menu bar"})
                     if "focused" in states(acc)), None)

    # geometry in device pixels

    def device_rect(self, acc, inset=0):
        x, y, w, h = extents(acc)
        s = self.scale
        return (round(x * s) + inset, round(y * s) + inset,
                round(w * s) - 2 * inset, round(h * s) - 2 * inset)

    def click(self, acc):
        x, y, w, h = self.device_rect(acc)
        xdotool("mousemove", "--sync", x + w // 2, y + h // 2)
        xdotool("click", "1")

    def key(self, name):
        xdotool("key", "--clearmodifiers", name)

    def activate(self):
        xdotool("windowactivate", "--sync", self.wid)
        poll(lambda: "active" in states(self.frame()), 10, "the window to be active")


class ProgramTestCase(unittest.TestCase):
    """Starts the program before each case and ends it after, leaving a
    screenshot of the desktop and the tail of the program's output when a
    case failed, or the start did."""

    program_env = {}
    program = None

    def case_name(self):
        return self.id().split(".", 1)[-1]

    def setUp(self):
        self.start_program(Program(env=self.program_env, log_name=self.case_name()))

    def start_program(self, program, label="failed"):
        """Starts `program` as self.program, to be ended after the case."""
        self.program = program
        self.addCleanup(program.stop)
        try:
            program.start()
        except BaseException:
            # tearDown does not run when setUp fails.
            self.report_failure(label)
            raise
        wmtrace.keep(self, program.recording)
        return program

    @contextlib.contextmanager
    def own_program(self, label, **kwargs):
        """A program of the case's own (Program's arguments), started as
        self.program and ended after the block; a failure in the block is
        reported as <case>-<label>-failed while the window is still there."""
        p = Program(**kwargs)
        try:
            self.start_program(p, label=f"{label}-failed")
            yield p
        except BaseException:
            self.report_failure(f"{label}-failed")
            raise
        finally:
            p.stop()

    def tearDown(self):
        # Runs before the cleanups end the program, so the failure is still
        # on the screen.
        if self._has_failed():
            self.report_failure("failed")

    def _has_failed(self):
        """Whether this test, or one of its subtests, has failed so far.
        unittest's own flag reads as a success again inside tearDown (from
        Python 3.11 on), so the result's lists are asked instead."""
        outcome = getattr(self, "_outcome", None)
        result = getattr(outcome, "result", None)
        if result is None:
            return False
        return any(getattr(test, "test_case", test) is self
                   for test, _ in (*result.errors, *result.failures))

    def report_failure(self, label):
        """Keeps the screen as <case>-<label>.png, ends the program and shows
        the tail of its output. Once per run of the program."""
        p = self.program
        if p is None or p.proc is None:
            return  # not started, or already ended and reported
        try:
            self.screenshot(label)
        except Exception as e:  # noqa: BLE001 - the log tail matters more
            print(f"\n-- no screenshot: {e}", file=sys.stderr)
        p.stop()
        with open(p.log_path, errors="replace") as log:
            tail = log.read()[-4000:]
        if tail.strip():
            print(f"\n-- the program's output ({p.log_path}):\n{tail}", file=sys.stderr)

    def screenshot(self, label, shot=None):
        """Keeps the part of a screenshot of the desktop (a new one unless
        given) around the window, frame included, as <case>-<label>.png."""
        shot = shot or Image.screenshot()
        name = f"{self.case_name()}-{label}.png"
        if COMPOSITED:
            shot.save_png(os.path.join(OUT, name))
            return shot
        try:
            x, y, _, _ = self.program.client_geometry()
            left, _, top, _ = self.program.frame_extents()
            width, height = self.program.outer_size()
            kept = shot.crop(x - left - 10, y - top - 10, width + 20, height + 20)
        except Exception:
            kept = shot  # the window is gone: keep the whole desktop
        kept.save_png(os.path.join(OUT, name))
        return shot

    def screenshot_when(self, label, check, timeout=10):
        """Takes screenshots until `check(shot)` passes and returns what it
        returns; the last one is kept as <case>-<label>.png. The program
        repaints after it has handled an event, not while, so neither a
        Press returning nor a changed name says the pixels have changed.
        Once time is up the check's own failure stands."""
        deadline = time.monotonic() + timeout
        while True:
            shot = Image.screenshot()
            try:
                result = check(shot)
            except AssertionError:
                if time.monotonic() > deadline:
                    self.screenshot(label, shot)
                    raise
                time.sleep(0.05)
                continue
            self.screenshot(label, shot)
            return result

    def settled_screenshot(self, label, timeout=10):
        """A screenshot once the window holds still, kept as
        <case>-<label>.png: for the record, where no pixel is checked."""
        last = [None]

        def still(shot):
            window = self.program.window_image(shot).data
            previous, last[0] = last[0], window
            self.assertEqual(window, previous, "the window is still changing")
            return shot
        return self.screenshot_when(label, still, timeout)

    def assert_painted_whole(self, label, program=None):
        """Every pixel of the client area below the menu bar is the
        background, except within the three columns: nothing black, no
        stale picture. Kept as <case>-<label>.png."""
        p = program or self.program
        x0, y0, _, _ = p.client_geometry()
        _, my, _, mh = p.device_rect(p.find("menu bar"))
        columns = [(x - x0, y - y0, w, h) for x, y, w, h in column_rects(p)]

        def painted(shot):
            window = p.window_image(shot)
            outside = 0
            wrong = []
            # Two device pixels below the menu bar as AT-SPI reports it: at
            # a fractional scale its top and its height each round by one.
            for y in range(my + mh - y0 + 2, window.height, 3):
                for x in range(0, window.width, 3):
                    if any(cx <= x < cx + cw and cy <= y < cy + ch for cx, cy, cw, ch in columns):
                        continue
                    outside += 1
                    if window.pixel(x, y) != BACKGROUND:
                        wrong.append((x, y, window.pixel(x, y)))
            self.assertGreater(outside, 0, "nothing of the window lies outside the columns")
            self.assertEqual(len(wrong), 0, f"{label}: {len(wrong)} pixels outside the columns are "
                                            f"not the background, the first at {wrong[:3]}")
            return window
        return self.screenshot_when(label, painted)

    def assertWithin(self, actual, expected, tolerance, what):
        self.assertLessEqual(abs(actual - expected), tolerance,
                             f"{what}: {actual}, expected {expected} give or take {tolerance}")


def main():
    # pyatspi and gi warn about their own deprecations on every call.
    unittest.main(verbosity=2, warnings="ignore")
