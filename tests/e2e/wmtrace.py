# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the window manager tells the program's window about its size, as a
trace: one event a line, as tests/traces/README.md describes them.

The recorder is a client of its own beside the program. It asks the X
server for the same events the program's window receives (configure events,
and the changes of _NET_WM_STATE, _NET_FRAME_EXTENTS and
_GTK_EDGE_CONSTRAINTS, whose values it reads as they change), and watches
the pointer's buttons. What the program asks for itself no other client can
select: the X server's RECORD extension hands the recorder, on a connection
of its own, each ConfigureWindow request the program's client makes and each
configure event the server sends it, in the server's order and with the
server's time. The harness records when it is run with --traces; the
program itself knows nothing of it.
"""

import ctypes
import os
import struct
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
_CONFIGURE_WINDOW = 12
# ConfigureWindow's value-mask bits, in the order its values follow it.
_CONFIGURE_VALUES = ("x", "y", "width", "height", "border", "sibling", "stack")
# XRecordInterceptData's categories, and the headers asked of each element.
_FROM_SERVER = 0
_FROM_CLIENT = 1
_START_OF_DATA = 4
_RECORD_FROM_SERVER_TIME = 0x01
_RECORD_FROM_CLIENT_TIME = 0x02
# The X server's time is CLOCK_MONOTONIC in milliseconds, kept in 32 bits,
# as time.monotonic() is on Linux; a stamp that lands further than this
# from the moment it was read says the clocks differ after all.
_CLOCK_SLACK_MS = 1000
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
                ("window", ctypes.c_ulong), ("atom", ctypes.c_ulong),
                ("time", ctypes.c_ulong)]


class _FocusEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("mode", ctypes.c_int), ("detail", ctypes.c_int)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


# libXtst's RECORD structures.
class _Range8(ctypes.Structure):
    _fields_ = [("first", ctypes.c_ubyte), ("last", ctypes.c_ubyte)]


class _Range16(ctypes.Structure):
    _fields_ = [("first", ctypes.c_ushort), ("last", ctypes.c_ushort)]


class _ExtRange(ctypes.Structure):
    _fields_ = [("ext_major", _Range8), ("ext_minor", _Range16)]


class _RecordRange(ctypes.Structure):
    _fields_ = [("core_requests", _Range8), ("core_replies", _Range8),
                ("ext_requests", _ExtRange), ("ext_replies", _ExtRange),
                ("delivered_events", _Range8), ("device_events", _Range8),
                ("errors", _Range8), ("client_started", ctypes.c_int),
                ("client_died", ctypes.c_int)]


class _InterceptData(ctypes.Structure):
    _fields_ = [("id_base", ctypes.c_ulong), ("server_time", ctypes.c_ulong),
                ("client_seq", ctypes.c_ulong), ("category", ctypes.c_int),
                ("client_swapped", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("data_len", ctypes.c_ulong)]


_RECORD_CALLBACK = ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.POINTER(_InterceptData))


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


class _Record:
    """The program's side of the exchange, which no other client can
    select: through the RECORD extension, every ConfigureWindow request the
    client owning window `wid` makes and every configure event the server
    sends it, each as (server time, "request" or "configure", window,
    value-mask or 0, the values by name). `control` is the recorder's own
    connection, which makes the context; the recorded data comes on a
    second one, as RECORD will have it. available is False where the server
    has no RECORD or libXtst is missing."""

    def __init__(self, x, control, wid):
        self.items = []
        self.available = False
        self._control = control
        self._x = x
        self._data = None
        self._started = False
        codes = [ctypes.c_int() for _ in range(3)]
        if not x.XQueryExtension(control, b"RECORD", *[ctypes.byref(c) for c in codes]):
            return
        try:
            xtst = ctypes.CDLL("libXtst.so.6")
        except OSError:
            return
        self._xtst = xtst
        xtst.XRecordAllocRange.restype = ctypes.POINTER(_RecordRange)
        xtst.XRecordCreateContext.restype = ctypes.c_ulong
        for name, args in (
                ("XRecordCreateContext", [ctypes.c_void_p, ctypes.c_int,
                                          ctypes.POINTER(ctypes.c_ulong), ctypes.c_int,
                                          ctypes.POINTER(ctypes.POINTER(_RecordRange)),
                                          ctypes.c_int]),
                ("XRecordEnableContextAsync", [ctypes.c_void_p, ctypes.c_ulong,
                                               _RECORD_CALLBACK, ctypes.c_void_p]),
                ("XRecordProcessReplies", [ctypes.c_void_p]),
                ("XRecordFreeData", [ctypes.POINTER(_InterceptData)]),
                ("XRecordDisableContext", [ctypes.c_void_p, ctypes.c_ulong]),
                ("XRecordFreeContext", [ctypes.c_void_p, ctypes.c_ulong])):
            getattr(xtst, name).argtypes = args
        _, self._data = open_display("record the program's requests")
        ranges = xtst.XRecordAllocRange()
        ranges.contents.core_requests.first = ranges.contents.core_requests.last = \
            _CONFIGURE_WINDOW
        ranges.contents.delivered_events.first = ranges.contents.delivered_events.last = \
            CONFIGURE_NOTIFY
        # Any resource names its client: the window stands for the program.
        clients = ctypes.c_ulong(int(wid))
        self._context = xtst.XRecordCreateContext(
            control, _RECORD_FROM_SERVER_TIME | _RECORD_FROM_CLIENT_TIME,
            ctypes.byref(clients), 1, ctypes.byref(ranges), 1)
        x.XFree(ranges)
        x.XSync(control, 0)
        # Kept, or the callback is freed while the server still sends.
        self._callback = _RECORD_CALLBACK(self._take)
        xtst.XRecordEnableContextAsync(self._data, self._context, self._callback, None)
        # Nothing is missed between here and the window's first lines once
        # the server says the recording runs.
        deadline = time.monotonic() + 5
        while not self._started and time.monotonic() < deadline:
            self.read()
            time.sleep(0.002)
        self.available = self._started

    def read(self):
        """Takes what the server has sent, without waiting for more."""
        if self._data:
            self._xtst.XRecordProcessReplies(self._data)

    def _take(self, _closure, intercepted):
        d = intercepted.contents
        try:
            if d.category == _START_OF_DATA:
                self._started = True
            elif d.category in (_FROM_CLIENT, _FROM_SERVER) and d.data_len:
                order = "<" if (sys.byteorder == "little") != bool(d.client_swapped) else ">"
                item = _decode(ctypes.string_at(d.data, d.data_len * 4), order)
                if item:
                    self.items.append((d.server_time, *item))
        finally:
            self._xtst.XRecordFreeData(intercepted)

    def close(self):
        """Ends the recording; the control connection is still open."""
        if not self._data:
            return
        self._xtst.XRecordDisableContext(self._control, self._context)
        self._xtst.XRecordFreeContext(self._control, self._context)
        self._x.XSync(self._control, 0)
        self.read()
        self._x.XCloseDisplay(self._data)
        self._data = None


def _decode(raw, order):
    """A recorded ConfigureWindow request, or configure event, as
    ("request" or "configure", window, value-mask, {name: value})."""
    if raw[0] == _CONFIGURE_WINDOW and len(raw) >= 12:
        window, mask = struct.unpack_from(order + "IH", raw, 4)
        values = {}
        offset = 12
        for bit, name in enumerate(_CONFIGURE_VALUES):
            if mask & (1 << bit) and offset + 4 <= len(raw):
                values[name] = struct.unpack_from(order + "i", raw, offset)[0]
                offset += 4
        return "request", window, mask, values
    # The high bit marks an event another client sent.
    if raw[0] & 0x7F == CONFIGURE_NOTIFY and len(raw) >= 32:
        event, window, width, height = struct.unpack_from(order + "II8xHH", raw, 4)
        if event == window:
            return "configure", window, 0, {"width": width, "height": height}
    return None


def _xprop(wid, name):
    out = subprocess.run(["xprop", "-id", str(wid), "-notype", name], capture_output=True,
                         text=True, timeout=10).stdout
    if "=" not in out:
        return []
    return [v.strip() for v in out.split("=", 1)[1].split(",") if v.strip()]


def _frame_announced():
    """Whether the window manager lists _NET_FRAME_EXTENTS as supported,
    as the program asks it."""
    out = subprocess.run(["xprop", "-root", "-notype", "_NET_SUPPORTED"], capture_output=True,
                         text=True, timeout=10).stdout
    return "_NET_FRAME_EXTENTS" in out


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
        self._record = _Record(x, self._display, self._wid)
        # What the window stands at when the recording begins: first the
        # server, where it is a compositor's, which hides the buttons, and
        # whether the program's requests are in the trace.
        codes = [ctypes.c_int() for _ in range(3)]
        if x.XQueryExtension(self._display, b"XWAYLAND", *[ctypes.byref(c) for c in codes]):
            self._note("server xwayland")
        if not self._record.available:
            self._note("requests unrecorded")
        # Where the window manager does not say it announces its frame,
        # the program reads the frame from its geometry, as Qt comes to know
        # it; the frame lines still give the property, where it is set.
        if not _frame_announced():
            self._note("frame unannounced")
        for name in _WATCHED:
            self._note(_line_for(self._wid, name))
        width, height = u(), u()
        ignored = [ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int(), u(), u()]
        x.XGetGeometry(self._display, self._wid, ctypes.byref(ignored[0]),
                       ctypes.byref(ignored[1]), ctypes.byref(ignored[2]), ctypes.byref(width),
                       ctypes.byref(height), ctypes.byref(ignored[3]), ctypes.byref(ignored[4]))
        self._note(f"configure {width.value}x{height.value}")
        # The size a request that sets one side only leaves the other at.
        self._size = (width.value, height.value)
        self._opening = len(self.lines)
        self._held = self._buttons_held()

    def _now(self):
        return round((time.monotonic() - self._start) * 1000)

    def _at_server_time(self, server_time):
        """The stamp of what the server did at `server_time`: its clock is
        CLOCK_MONOTONIC in milliseconds, cut to 32 bits, which is
        time.monotonic()'s on Linux. What would land in the future, or
        long past, is stamped now, as the clocks differ."""
        now = self._now()
        at = (server_time - round(self._start * 1000)) % (1 << 32)
        if at >= 1 << 31:
            at -= 1 << 32
        return at if 0 <= now - at <= _CLOCK_SLACK_MS else now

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
            self._take_recorded()
            held = self._buttons_held()
            if held != self._held:
                self._held = held
                self._note("button down" if held else "button up")
            time.sleep(0.002)

    def _take(self, event):
        at = self._now()
        if event.type == _DESTROY_NOTIFY:
            self._stopping.set()
        elif event.type == CONFIGURE_NOTIFY and not self._record.available:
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
                # Its own time, not when the recorder came to it: reading a
                # value takes a while, and the events behind it wait.
                self._note(_line_for(self._wid, name), self._at_server_time(e.time))

    def _take_recorded(self):
        """The program's requests and the configure events it was sent, in
        the server's order. Where RECORD runs, the configure lines come from
        here, not from the recorder's own events, so that a request and the
        configure events around it keep their order."""
        self._record.read()
        items, self._record.items = self._record.items, []
        for server_time, kind, window, mask, values in items:
            if window != self._wid:
                continue
            at = self._at_server_time(server_time)
            if kind == "configure":
                self._size = (values["width"], values["height"])
                self._note(f"configure {values['width']}x{values['height']}", at)
            elif "width" in values or "height" in values:
                width = values.get("width", self._size[0])
                height = values.get("height", self._size[1])
                self._note(f"request {width}x{height}", at)

    def stop(self, passed=True):
        """Ends the recording and, for a case that passed, writes the trace
        with how the run ended."""
        self._stopping.set()
        self.join(timeout=5)
        self._record.close()
        self._take_recorded()
        self._x.XCloseDisplay(self._display)
        if not self.path or not passed:
            return
        with open(self.path, "w") as out:
            out.write("# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers\n"
                      "# SPDX-License-Identifier: CC0-1.0\n"
                      f"# {self.title}\n"
                      f"# Recorded under {self.versions}.\n")
            for at, text in self.ordered():
                out.write(f"{at:6d} {text}\n")
            out.write("# How the run ended: the window's size, and the sides its window\n"
                      "# manager owns.\n")
            for line in self.expectations():
                out.write(line + "\n")

    def ordered(self):
        """The lines by their stamps, the opening ones first: the stamps
        come from the server's clock and the recorder's own, and lines
        that reached the recorder late come in between. Lines of one
        stamp keep the order they were taken in."""
        opening = self.lines[:self._opening]
        start = opening[-1][0] if opening else 0
        rest = sorted(((max(at, start), text) for at, text in self.lines[self._opening:]),
                      key=lambda line: line[0])
        return opening + rest

    def expectations(self):
        """The size the window ended at and the sides its window manager
        owns then: by the state it last set, or, where it sets none, all of
        them for a tiling window manager, which answers every request with
        the tile."""
        last = {}
        for _, text in self.ordered():
            last[text.split(" ", 1)[0]] = text.split()[1:]
        # "-" says the window manager set none.
        states = set(last.get("state", [])) - {"-"}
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

    # A case skipped says nothing of the window manager.
    def kept():
        result = getattr(getattr(case, "_outcome", None), "result", None)
        skipped = any(test is case for test, _ in getattr(result, "skipped", []))
        return not case._has_failed() and not skipped
    case.addCleanup(lambda: recorder.stop(passed=kept()))
