# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the window manager tells the program's window about its size, as a
trace: one event a line, as tests/traces/README.md describes them.

The recorder is a client of its own beside the program. It asks the X
server for the same events the program's window receives (configure events,
and the changes of _NET_WM_STATE, _NET_FRAME_EXTENTS and
_GTK_EDGE_CONSTRAINTS, whose values it reads as they change), and watches
the pointer's buttons. The harness records when it is run with --traces;
the program itself knows nothing of it.
"""

import ctypes
import os
import subprocess
import sys
import threading
import time

TRACES = os.environ.get("ORVESSA_E2E_TRACES", "")

STRUCTURE_NOTIFY_MASK = 1 << 17
_PROPERTY_CHANGE_MASK = 1 << 22
_FOCUS_CHANGE_MASK = 1 << 21
_FOCUS_IN = 9
_FOCUS_OUT = 10
_NOTIFY_GRAB = 1
_DESTROY_NOTIFY = 17
CONFIGURE_NOTIFY = 22
_PROPERTY_NOTIFY = 28
_BUTTONS = 0x1F00  # Button1Mask to Button5Mask
# The "tiled" bit of each edge in _GTK_EDGE_CONSTRAINTS.
_EDGES_TILED = 0x55
# Window managers that lay the windows out themselves.
_TILING = ("i3",)
_WATCHED = ("_NET_WM_STATE", "_NET_FRAME_EXTENTS", "_GTK_EDGE_CONSTRAINTS")
_STATES = {
    "_NET_WM_STATE_MAXIMIZED_VERT": "maximized-vertically",
    "_NET_WM_STATE_MAXIMIZED_HORZ": "maximized-horizontally",
    "_NET_WM_STATE_FULLSCREEN": "full-screen",
    "_NET_WM_STATE_HIDDEN": "hidden",
}


# Xlib's XConfigureEvent and XEvent, as far as they are read here and by
# program.SizeWatch.
class ConfigureEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("x", ctypes.c_int), ("y", ctypes.c_int),
                ("width", ctypes.c_int), ("height", ctypes.c_int)]


class _PropertyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("atom", ctypes.c_ulong)]


class _FocusEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("mode", ctypes.c_int), ("detail", ctypes.c_int)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


def open_display(purpose):
    """libX11, each call the recorder and program.SizeWatch make typed, and
    a connection of their own to the display; `purpose` names what it is
    for when the display cannot be opened."""
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XGetAtomName.restype = ctypes.c_void_p
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    u = ctypes.c_uint
    for name, args in (
            ("XSelectInput", [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]),
            ("XSync", [ctypes.c_void_p, ctypes.c_int]),
            ("XPending", [ctypes.c_void_p]),
            ("XNextEvent", [ctypes.c_void_p, ctypes.c_void_p]),
            ("XGetAtomName", [ctypes.c_void_p, ctypes.c_ulong]),
            ("XFree", [ctypes.c_void_p]),
            ("XDefaultRootWindow", [ctypes.c_void_p]),
            ("XQueryPointer", [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7),
            ("XGetGeometry", [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p,
                              ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                              ctypes.POINTER(u), ctypes.POINTER(u), ctypes.POINTER(u),
                              ctypes.POINTER(u)]),
            ("XQueryExtension", [ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(ctypes.c_int),
                                 ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]),
            ("XCloseDisplay", [ctypes.c_void_p])):
        getattr(x, name).argtypes = args
    display = x.XOpenDisplay(None)
    if not display:
        raise RuntimeError(f"cannot open the display to {purpose}")
    return x, display


def _xprop(wid, name):
    out = subprocess.run(["xprop", "-id", str(wid), "-notype", name], capture_output=True,
                         text=True, timeout=10).stdout
    if "=" not in out:
        return []
    return [v.strip() for v in out.split("=", 1)[1].split(",") if v.strip()]


def _line_for(wid, name):
    values = _xprop(wid, name)
    if name == "_NET_WM_STATE":
        words = [_STATES[v] for v in values if v in _STATES]
        return "state " + (" ".join(words) if words else "-")
    if name == "_NET_FRAME_EXTENTS":
        if len(values) < 4:
            return "frame 0 0 0 0"
        left, right, top, bottom = values[:4]
        return f"frame {left} {top} {right} {bottom}"
    return "edges " + (values[0] if values else "0")


class TraceRecorder(threading.Thread):
    """Records the events of window `wid` until stop(), which writes them
    to `path` under `title`."""

    path = None
    title = ""
    desktop = ""
    versions = ""

    def __init__(self, wid):
        super().__init__(daemon=True)
        self._x, self._display = open_display("record a trace")
        x = self._x
        u = ctypes.c_uint
        self._wid = int(wid)
        self._root = x.XDefaultRootWindow(self._display)
        self._stopping = threading.Event()
        self._start = time.monotonic()
        self.lines = []
        x.XSelectInput(self._display, self._wid,
                       STRUCTURE_NOTIFY_MASK | _PROPERTY_CHANGE_MASK | _FOCUS_CHANGE_MASK)
        x.XSync(self._display, 0)
        self._keyboard_held = False
        # What the window stands at when the recording begins: first the
        # server, where it is a compositor's, which hides the buttons.
        codes = [ctypes.c_int() for _ in range(3)]
        if x.XQueryExtension(self._display, b"XWAYLAND", *[ctypes.byref(c) for c in codes]):
            self._note("server xwayland")
        for name in _WATCHED:
            self._note(_line_for(self._wid, name))
        width, height = u(), u()
        ignored = [ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int(), u(), u()]
        x.XGetGeometry(self._display, self._wid, ctypes.byref(ignored[0]),
                       ctypes.byref(ignored[1]), ctypes.byref(ignored[2]), ctypes.byref(width),
                       ctypes.byref(height), ctypes.byref(ignored[3]), ctypes.byref(ignored[4]))
        self._note(f"configure {width.value}x{height.value}")
        self._held = self._buttons_held()

    def _now(self):
        return round((time.monotonic() - self._start) * 1000)

    def _note(self, text, at=None):
        self.lines.append((self._now() if at is None else at, text))

    def _buttons_held(self):
        mask = ctypes.c_uint()
        scratch = [ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int(),
                   ctypes.c_int(), ctypes.c_int()]
        self._x.XQueryPointer(self._display, self._root, *[ctypes.byref(s) for s in scratch],
                              ctypes.byref(mask))
        return bool(mask.value & _BUTTONS)

    def run(self):
        event = Event()
        while not self._stopping.is_set():
            while self._x.XPending(self._display) and not self._stopping.is_set():
                self._x.XNextEvent(self._display, ctypes.byref(event))
                self._take(event)
            held = self._buttons_held()
            if held != self._held:
                self._held = held
                self._note("button down" if held else "button up")
            time.sleep(0.002)

    def _take(self, event):
        at = self._now()
        if event.type == _DESTROY_NOTIFY:
            self._stopping.set()
        elif event.type == CONFIGURE_NOTIFY:
            e = ctypes.cast(ctypes.byref(event), ctypes.POINTER(ConfigureEvent)).contents
            if e.window == self._wid:
                self._note(f"configure {e.width}x{e.height}", at)
        elif event.type in (_FOCUS_IN, _FOCUS_OUT):
            e = ctypes.cast(ctypes.byref(event), ctypes.POINTER(_FocusEvent)).contents
            # A grab of the keyboard takes the focus for as long as it
            # lasts, as the program reads it.
            held = event.type == _FOCUS_OUT and e.mode == _NOTIFY_GRAB
            if e.window == self._wid and held != self._keyboard_held:
                self._keyboard_held = held
                self._note("keyboard held" if held else "keyboard free", at)
        elif event.type == _PROPERTY_NOTIFY:
            e = ctypes.cast(ctypes.byref(event), ctypes.POINTER(_PropertyEvent)).contents
            raw = self._x.XGetAtomName(self._display, e.atom)
            name = ctypes.string_at(raw).decode()
            self._x.XFree(raw)
            if e.window == self._wid and name in _WATCHED:
                self._note(_line_for(self._wid, name), at)

    def stop(self, passed=True):
        """Ends the recording and, for a case that passed, writes the trace
        with how the run ended."""
        self._stopping.set()
        self.join(timeout=5)
        self._x.XCloseDisplay(self._display)
        if not self.path or not passed:
            return
        with open(self.path, "w") as out:
            out.write("# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers\n"
                      "# SPDX-License-Identifier: CC0-1.0\n"
                      f"# {self.title}\n"
                      f"# Recorded under {self.versions}.\n")
            for at, text in self.lines:
                out.write(f"{at:6d} {text}\n")
            out.write("# How the run ended: the window's size, and the sides its window\n"
                      "# manager owns.\n")
            for line in self.expectations():
                out.write(line + "\n")

    def expectations(self):
        """The size the window ended at and the sides its window manager
        owns then: by the state it last set, or, where it sets none, all of
        them for a tiling window manager, which answers every request with
        the tile."""
        last = {}
        for _, text in self.lines:
            last[text.split(" ", 1)[0]] = text.split()[1:]
        states = set(last.get("state", []))
        edges = int(last.get("edges", ["0"])[0])
        if ((self.desktop in _TILING and not states) or "full-screen" in states
                or edges & _EDGES_TILED
                or {"maximized-vertically", "maximized-horizontally"} <= states):
            owns = "both"
        elif "maximized-vertically" in states:
            owns = "height"
        elif "maximized-horizontally" in states:
            owns = "width"
        else:
            owns = "none"
        return [f"expect size {last['configure'][0]}", f"expect owns {owns}"]


def start(wid):
    """Starts recording window `wid` from the moment it is found, where the
    harness asks for traces."""
    if not TRACES:
        return None
    recorder = TraceRecorder(wid)
    recorder.start()
    return recorder


# The package each window manager comes in (weston's X server apart).
_PACKAGES = {"openbox": ["openbox"], "xfwm4": ["xfwm4"], "mutter": ["mutter"],
             "kwin": ["kwin-x11"], "i3": ["i3-wm"], "weston": ["weston", "xwayland"],
             "gnome-wayland": ["mutter", "xwayland"]}


def _versions(desktop):
    """The window manager's package and version, and the system's, for the
    trace's header."""
    found = subprocess.run(["dpkg-query", "-W", "-f", "${Package} ${Version}\n",
                            *_PACKAGES.get(desktop, [])],
                           capture_output=True, text=True, timeout=10).stdout.split("\n")
    try:
        with open("/etc/debian_version") as f:
            found.append("Debian " + f.read().strip())
    except OSError:
        pass
    return ", ".join(v for v in found if v)


def _release():
    """The Debian release, as the traces' names end: "-debian12"."""
    try:
        with open("/etc/debian_version") as f:
            major = f.read().strip().split(".")[0]
    except OSError:
        return ""
    return f"-debian{major}" if major.isdigit() else ""


def named(name):
    """Names the traces of a case, where the script's area does not."""
    def mark(case):
        case.trace_name = name
        return case
    return mark


def keep(case, recorder):
    """Names the recording after `case`'s script, window manager and
    system, as <window manager>-<area>-debian<release>.trace; it ends with the case's cleanups, which
    run before the program is ended, and is kept if the case passed."""
    if recorder is None:
        return
    desktop = os.environ.get("ORVESSA_E2E_DESKTOP", "openbox")
    method = getattr(case, case.id().split(".")[-1])
    area = type(case).__module__
    if area == "__main__":
        area = os.path.splitext(os.path.basename(sys.argv[0]))[0]
    name = getattr(method, "trace_name", area.removeprefix("test_"))
    os.makedirs(TRACES, exist_ok=True)
    recorder.path = os.path.join(TRACES, f"{desktop}-{name}{_release()}.trace")
    recorder.title = f"{desktop}: {case.id().split('.', 1)[-1]}"
    recorder.desktop = desktop
    recorder.versions = _versions(desktop)

    case.addCleanup(lambda: recorder.stop(passed=not case._has_failed()))
