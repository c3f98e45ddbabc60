# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The user's hand on the pointer and the keyboard, where the window
manager feels it.

On an X desktop that is XTEST (xdotool): the X server hands the events to
the window manager as a device's. Under GNOME on Wayland, the program's X
server is mutter's XWayland, and XTEST input stays inside it: the
compositor, which draws the frame and runs the interactive resize, never
hears of it. There the hand is mutter's own remote-desktop service, whose
events mutter takes as a pointer device's and a keyboard's. Its pointer
moves only by differences (absolute moves need a screen-cast stream), so
it is pushed into the top-left corner first and followed from there.
"""

import os
import subprocess

# Linux's input code of the left button, and the X key symbols the keyboard
# resizes use.
_BTN_LEFT = 272
_KEYSYMS = {"alt": 0xFFE9, "F8": 0xFFC5, "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53,
            "Down": 0xFF54, "Return": 0xFF0D, "Escape": 0xFF1B}


def _xdotool(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], check=True, capture_output=True,
                   timeout=30)


class XTestHand:
    """xdotool's pointer and keys."""

    def move_to(self, x, y):
        _xdotool("mousemove", x, y)

    def press(self):
        _xdotool("mousedown", 1)

    def release(self):
        _xdotool("mouseup", 1)

    def keys(self, *names):
        """Each of `names` pressed and let go in turn; "alt+F8" holds Alt."""
        for name in names:
            _xdotool("key", "--clearmodifiers", name)

    def close(self):
        pass


class CompositorHand:
    """mutter's RemoteDesktop session: a pointer and a keyboard of its own."""

    _SERVICE = "org.gnome.Mutter.RemoteDesktop"
    _SESSION = "org.gnome.Mutter.RemoteDesktop.Session"

    def __init__(self):
        from gi.repository import Gio, GLib
        self._glib = GLib
        self._gio = Gio
        flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                 | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        self._bus = Gio.DBusConnection.new_for_address_sync(
            os.environ["DBUS_SESSION_BUS_ADDRESS"], flags, None, None)
        reply = self._call("/org/gnome/Mutter/RemoteDesktop", self._SERVICE, "CreateSession",
                           reply="(o)")
        self._session = reply.unpack()[0]
        self._call(self._session, self._SESSION, "Start")
        self._at = (0, 0)
        self._move(-100000, -100000)
        self._at = (0, 0)

    def _call(self, path, interface, method, args=None, reply=None):
        return self._bus.call_sync(
            self._SERVICE, path, interface, method, args,
            self._glib.VariantType(reply) if reply else None,
            self._gio.DBusCallFlags.NONE, 5000, None)

    def _move(self, dx, dy):
        self._call(self._session, self._SESSION, "NotifyPointerMotionRelative",
                   self._glib.Variant("(dd)", (float(dx), float(dy))))

    def move_to(self, x, y):
        self._move(x - self._at[0], y - self._at[1])
        self._at = (x, y)

    def _button(self, down):
        self._call(self._session, self._SESSION, "NotifyPointerButton",
                   self._glib.Variant("(ib)", (_BTN_LEFT, down)))

    def press(self):
        self._button(True)

    def release(self):
        self._button(False)

    def _key(self, name, down):
        self._call(self._session, self._SESSION, "NotifyKeyboardKeysym",
                   self._glib.Variant("(ub)", (_KEYSYMS[name], down)))

    def keys(self, *names):
        for name in names:
            held = name.split("+")
            for part in held:
                self._key(part, True)
            for part in reversed(held):
                self._key(part, False)

    def close(self):
        if self._session:
            self._call(self._session, self._SESSION, "Stop")
            self._session = None


def hand():
    """The hand the desktop the tests run in feels."""
    if os.environ.get("ORVESSA_E2E_DESKTOP") == "gnome-wayland":
        return CompositorHand()
    return XTestHand()
