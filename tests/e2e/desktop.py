# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private X desktop for the end-to-end tests.

Starts what a user's session would have: an X server (Xvfb, on a display
number it picks itself), a D-Bus session bus, the accessibility bus and a
window manager: openbox by default, so windows get real frames; xfwm4 (a
second floating one), i3 (a tiling one), weston, a Wayland compositor
running headless whose XWayland server is the X display, or gnome-wayland:
mutter as GNOME's Wayland compositor, headless, with the program on its
XWayland as a GNOME session starts it. Everything runs with
its own HOME and XDG folders under a temporary folder, so nothing of the
machine's own session is used or touched.

Every process started here is ended by its process id when the desktop
stops, together with whatever it started in turn, even when a test failed
or the harness was interrupted.
"""

import glob
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import tty


X_SOCKETS = "/tmp/.X11-unix"


class DesktopError(RuntimeError):
    pass


class GiveUp(DesktopError):
    """Raised by a polled predicate when waiting longer cannot help."""


def _proc_stat(pid):
    """(ppid, session id) of a running process, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat", "rb") as f:
            data = f.read().decode("utf-8", "replace")
    except OSError:
        return None
    # The command name is in parentheses and may hold spaces.
    fields = data[data.rindex(")") + 2:].split()
    return int(fields[1]), int(fields[3])


def _all_pids():
    return [int(p) for p in os.listdir("/proc") if p.isdigit()]


def descendants(roots, sessions=()):
    """Pids of the processes below `roots`, and of those in `sessions`.

    A process whose parent has gone is adopted by init, so walking the tree
    alone would miss it; the session id it inherited from us still names it.
    Pass only roots not yet reaped: a reaped pid may belong to a stranger
    by now. A session outlives its reaped leader while members hold its id,
    but once they are gone the number is free again, so a session leader
    is never taken for a member.
    """
    found = set()
    stats = {}
    for pid in _all_pids():
        st = _proc_stat(pid)
        if st:
            stats[pid] = st
    frontier = set(roots)
    while frontier:
        children = {p for p, (ppid, _) in stats.items() if ppid in frontier} - found
        found |= children
        frontier = children
    found |= {p for p, (_, sid) in stats.items() if sid in sessions and p != sid}
    found.discard(os.getpid())
    return found


def end_processes(pids, grace=3.0):
    """SIGTERM each pid, then SIGKILL what is still there after `grace`."""
    pids = {p for p in pids if p > 1}
    for pid in pids:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    deadline = time.monotonic() + grace
    while time.monotonic() < deadline:
        pids = {p for p in pids if _alive(p)}
        if not pids:
            return
        time.sleep(0.05)
    for pid in pids:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def _alive(pid):
    try:
        # Reap it if it is our own child, so it does not linger as a zombie.
        done, _ = os.waitpid(pid, os.WNOHANG)
        if done == pid:
            return False
    except ChildProcessError:
        pass
    st = _proc_stat(pid)
    if st is None:
        return False
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("State:"):
                    return "Z" not in line.split()[1]
    except OSError:
        return False
    return True


def wait_for(predicate, timeout, what, interval=0.05):
    """Polls `predicate` until it returns something true, or fails.

    An exception from the predicate counts as "not yet": what is polled may
    vanish and come back meanwhile (an accessible object that is rebuilt, a
    focus that is briefly nowhere). The last one is named if time runs out.
    A predicate that knows waiting cannot help raises GiveUp.
    """
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            value = predicate()
        except GiveUp:
            raise
        except Exception as e:  # noqa: BLE001 - retried, then reported
            last, value = e, None
        if value:
            return value
        if time.monotonic() > deadline:
            because = f"; last error: {type(last).__name__}: {last}" if last else ""
            raise DesktopError(f"timed out after {timeout:g} s waiting for {what}{because}") \
                from last
        time.sleep(interval)


class _Started:
    """A `with` block around start() and stop(); a failed start stops what
    it had started before it raises."""

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()


class Desktop(_Started):
    """A private desktop; use as a context manager or call start()/stop().

    `deadline` (a time.monotonic() value) bounds the start: each step waits
    at most until then.
    """

    WINDOW_MANAGERS = ("openbox", "xfwm4", "i3", "weston", "mutter", "kwin", "gnome-wayland")

    def __init__(self, width=1600, height=1200, dpi=96, log_dir=None, deadline=None,
                 window_manager="openbox", user=None):
        if window_manager not in self.WINDOW_MANAGERS:
            raise DesktopError(f"no desktop with the window manager {window_manager!r}")
        self.window_manager = window_manager
        # An ordinary user's desktop (ordinaryuser.py): every process of it
        # runs as that user, while the caller, root, may still drive it.
        self.user = user
        self.width = width
        self.height = height
        self.dpi = dpi
        self.log_dir = log_dir
        self.deadline = deadline
        self.env = None
        self.display = None
        self._procs = []  # (name, Popen), in start order
        self._tmp = None
        self._logs = []

    # -- life cycle -------------------------------------------------------

    def start(self):
        self._tmp = tempfile.mkdtemp(prefix="orvessa-e2e-")
        home = os.path.join(self._tmp, "home")
        runtime = os.path.join(self._tmp, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        if self.user:
            for folder in (self._tmp, home, runtime):
                os.chown(folder, self.user.uid, self.user.gid)
        # A clean environment: nothing of the caller's session (its display,
        # buses, Wayland socket) may leak into the tests.
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
        }
        for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if key in os.environ:
                env[key] = os.environ[key]
        self.env = env

        self.env["ORVESSA_E2E_DESKTOP"] = self.window_manager
        if self.window_manager == "weston":
            self._start_session_bus()
            self._start_accessibility_bus()
            self._start_weston()
        elif self.window_manager == "gnome-wayland":
            self._start_session_bus()
            self._start_accessibility_bus()
            self._start_mutter_wayland()
        else:
            self._start_x()
            self._start_session_bus()
            self._start_accessibility_bus()
            self._start_window_manager()
        return self

    def stop(self):
        """Ends every process started here, newest first, each together with
        what it started, so that the window manager and the buses leave
        while the X server they talk to is still there; then whatever of
        theirs is left."""
        sessions = {p.pid for _, p in self._procs}  # each leads a session of its own
        for _, proc in reversed(self._procs):
            root = {proc.pid} if proc.poll() is None else set()
            end_processes(descendants(root, {proc.pid}) | root)
        end_processes(descendants((), sessions))
        for _, proc in self._procs:
            try:
                proc.wait(timeout=1)
            except subprocess.TimeoutExpired:
                pass
        self._procs = []
        for log in self._logs:
            log.close()
        self._logs = []
        if self._tmp:
            shutil.rmtree(self._tmp, ignore_errors=True)
            self._tmp = None

    # -- the parts of the desktop -----------------------------------------

    def spawn(self, name, argv, env=None, cwd=None, **kwargs):
        """Starts a process of the desktop; it is ended with the desktop."""
        log = self._log(name)
        if self.user:
            kwargs.update(self.user.popen_ids())
        proc = subprocess.Popen(
            argv,
            env=env or self.env,
            cwd=cwd or self._tmp,
            stdin=subprocess.DEVNULL,
            stdout=kwargs.pop("stdout", log),
            stderr=log,
            start_new_session=True,
            **kwargs,
        )
        self._procs.append((name, proc))
        return proc

    def _log(self, name):
        folder = self.log_dir or self._tmp
        os.makedirs(folder, exist_ok=True)
        log = open(os.path.join(folder, f"{name}.log"), "ab")
        self._logs.append(log)
        return log

    def _start_x(self):
        if self.user:
            # The sockets' folder is root's on any system; a user's server
            # that made it first would leave it to the user.
            os.makedirs(X_SOCKETS, exist_ok=True)
            os.chmod(X_SOCKETS, 0o1777)
        # -displayfd: the server picks a free display number and writes it to
        # the pipe once it accepts connections, so parallel runs never clash.
        read_end, write_end = os.pipe()
        try:
            proc = self.spawn(
                "xvfb",
                ["Xvfb", "-displayfd", str(write_end),
                 "-screen", "0", f"{self.width}x{self.height}x24",
                 "-dpi", str(self.dpi), "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,),
            )
        finally:
            os.close(write_end)
        try:
            number = self._read_line(read_end, proc, 20, "Xvfb's display number")
        finally:
            os.close(read_end)
        self.display = f":{number}"
        self.env["DISPLAY"] = self.display

    def _within(self, timeout):
        """`timeout`, cut to what is left before the deadline."""
        if self.deadline is None:
            return timeout
        left = self.deadline - time.monotonic()
        if left <= 0:
            raise DesktopError("no time left to start the desktop")
        return min(timeout, left)

    def _read_line(self, fd, proc, timeout, what):
        data = b""
        deadline = time.monotonic() + self._within(timeout)
        while b"\n" not in data:
            if proc.poll() is not None:
                raise DesktopError(f"{what}: the process ended ({proc.returncode})")
            left = deadline - time.monotonic()
            if left <= 0:
                raise DesktopError(f"timed out waiting for {what}")
            ready, _, _ = select.select([fd], [], [], min(left, 0.2))
            if ready:
                chunk = os.read(fd, 4096)
                if not chunk and proc.poll() is not None:
                    raise DesktopError(f"{what}: the process ended ({proc.returncode})")
                data += chunk
        return data.split(b"\n", 1)[0].decode().strip()

    def _start_session_bus(self):
        socket_dir = os.path.join(self._tmp, "runtime")
        config = ["--session"]
        if self.user:
            # A user's session bus lets in only that user; root, who drives
            # the tests, finds the accessibility bus through it.
            config = [f"--config-file={self.user.session_bus_config(self._tmp)}"]
        proc = self.spawn(
            "dbus-session",
            ["dbus-daemon", *config, "--nofork", "--nopidfile",
             f"--address=unix:dir={socket_dir}", "--print-address=1"],
            stdout=subprocess.PIPE,
        )
        address = self._read_line(proc.stdout.fileno(), proc, 20, "the session bus address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _bus_has_name(self, name):
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
            env=self.env, capture_output=True, text=True, timeout=self._within(10))
        return result.returncode == 0 and "boolean true" in result.stdout

    def _start_accessibility_bus(self):
        self.spawn("at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_for(lambda: self._bus_has_name("org.a11y.Bus"), self._within(20),
                 "the accessibility bus")

    def _start_window_manager(self):
        if self.window_manager == "openbox":
            self.spawn("openbox", ["openbox", "--sm-disable"])
        elif self.window_manager == "xfwm4":
            self.spawn("xfwm4", ["xfwm4", "--compositor=off", "--sm-client-disable"])
        elif self.window_manager == "mutter":
            # GNOME's, as an X11 window manager of its own.
            self.spawn("mutter", ["mutter", "--x11", "--replace", "--sm-disable"])
        elif self.window_manager == "kwin":
            # KDE's; it is a Qt program itself, so it must not take the
            # platform chosen for ours. Its keys (the tiles' Super and an
            # arrow, the window menu's Alt+F3) go through the global
            # shortcuts daemon: KWin 5's, kglobalaccel5, starts itself over
            # D-Bus; KWin 6's, kglobalacceld, is not started over D-Bus, so
            # it is started here, as a Plasma session starts it beside KWin.
            env = {**self.env, "QT_QPA_PLATFORM": "xcb"}
            shortcuts = glob.glob("/usr/lib/*/libexec/kglobalacceld")
            if shortcuts:
                self.spawn("kglobalacceld", shortcuts[:1], env=env)
                wait_for(lambda: self._bus_has_name("org.kde.kglobalaccel"), self._within(20),
                         "the global shortcuts daemon")
            self.spawn("kwin", ["kwin_x11", "--replace"], env=env)
        else:
            # A configuration file of its own keeps i3's first-run dialog away.
            config = os.path.join(self._tmp, "i3.config")
            with open(config, "w") as f:
                f.write("# i3 config file (v4)\n")
            self.spawn("i3", ["i3", "-c", config])

        self._wait_managed("the window manager")

    def _wait_managed(self, what):
        """Waits until a window manager says it manages the display."""
        def managed():
            out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                 env=self.env, capture_output=True, text=True,
                                 timeout=self._within(10)).stdout
            return "window id" in out
        wait_for(managed, self._within(20), what)

    def _display_from_log(self, name, pattern, what):
        """The X display a compositor's log `name` names by `pattern`."""
        log = os.path.join(self.log_dir or self._tmp, f"{name}.log")

        def display():
            with open(log, errors="replace") as f:
                m = re.search(pattern, f.read())
            return m and m.group(1)
        return wait_for(display, self._within(20), what)

    def _start_weston(self):
        # Headless, drawn in software; --debug lets weston-screenshooter in.
        # The X server XWayland starts for X clients is the desktop's
        # display; weston's log names it.
        socket = f"orvessa-{os.getpid()}"
        self.spawn("weston", ["weston", "--backend=headless-backend.so", "--use-pixman",
                              f"--width={self.width}", f"--height={self.height}", "--debug",
                              f"--socket={socket}", "--xwayland", "--idle-time=0"])
        self.display = self._display_from_log("weston", r"xserver listening on display (:\d+)",
                                              "weston's X server")
        self.env.update({"DISPLAY": self.display, "WAYLAND_DISPLAY": socket,
                         "XDG_SESSION_TYPE": "wayland"})
        # XWayland starts when its first client comes.
        wait_for(lambda: subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                        env=self.env, capture_output=True,
                                        timeout=self._within(10)).returncode == 0,
                 self._within(20), "weston's X server to answer")

    def _start_mutter_wayland(self):
        # mutter starts XWayland at once, and makes its socket itself: it
        # insists on the sockets' folder being writable by all, as a
        # system's is.
        os.makedirs(X_SOCKETS, exist_ok=True)
        os.chmod(X_SOCKETS, 0o1777)
        socket = f"orvessa-{os.getpid()}"
        self.spawn("mutter", ["mutter", "--wayland", "--headless", "--virtual-monitor",
                              f"{self.width}x{self.height}", "--wayland-display", socket,
                              "--sm-disable"])
        self.display = self._display_from_log("mutter", r"Using public X11 display (:\d+)",
                                              "mutter's X server")
        runtime = self.env["XDG_RUNTIME_DIR"]
        auth = wait_for(lambda: glob.glob(os.path.join(runtime, ".mutter-Xwaylandauth.*")),
                        self._within(20), "mutter's X authority file")
        self.env.update({"DISPLAY": self.display, "XAUTHORITY": auth[0],
                         "WAYLAND_DISPLAY": socket, "XDG_SESSION_TYPE": "wayland"})
        self._wait_managed("mutter to manage its X server")


class ScreenReader(_Started):
    """Orca, the screen reader, in the desktop whose environment `env` is,
    speaking to no sound device.

    Speech Dispatcher runs in the foreground with a configuration of its
    own under the desktop's HOME: one output module that runs `true` for
    every utterance, and ALSA's "null" device, which discards sound and
    needs no hardware, for the audio the module has to open. Orca writes
    its debug log to a pseudo-terminal, which makes its file line-buffered:
    every line can be read as it is written, not only once Orca has ended.
    Each utterance is a "SPEECH OUTPUT: '...'" line of that log.
    """

    SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: ?\{| voice=|$)", re.S)
    LISTENING = re.compile(r"ORCA: Starting (ATSPI registry|Atspi main event loop)")

    def __init__(self, env, log_path, timeout=30):
        self.env = dict(env)
        self.log_path = log_path
        self.timeout = timeout
        self._procs = []
        self._master = self._slave = None
        self._log = []  # the debug log's lines so far
        self._partial = b""
        self._lock = threading.Lock()
        self._reader = None
        self._stopping = False

    def start(self):
        config = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"), exist_ok=True)
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "alsa"\n'
                    'AudioALSADevice "null"\n'
                    'AddModule "silent" "sd_generic" "silent.conf"\n'
                    'DefaultModule silent\n'
                    # Nothing may start another one, with the system's voices.
                    'DisableAutoSpawn\n')
        with open(os.path.join(config, "modules", "silent.conf"), "w") as f:
            f.write('GenericExecuteSynth "true"\n'
                    'AddVoice "en" "male1" "silent"\n')
        self._spawn(["speech-dispatcher", "--run-single", "--timeout", "0",
                     "--config-dir", config])
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        wait_for(lambda: os.path.exists(socket), self.timeout, "Speech Dispatcher's socket")

        self._master, self._slave = os.openpty()
        tty.setraw(self._slave)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self._spawn(["orca", "--replace", f"--debug-file={os.ttyname(self._slave)}"])
        # Orca 48 says it is on before it listens to anything, and then asks
        # every application on the bus for the active window; only once its
        # event loop runs is a window or a key heard. Orca 43 and 48 each
        # log the start of that loop.
        wait_for(lambda: self.logged(self.LISTENING), self.timeout, "Orca to listen")
        return self

    def _spawn(self, argv):
        log = open(self.log_path + f".{os.path.basename(argv[0])}.out", "ab")
        proc = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL, stdout=log,
                                stderr=subprocess.STDOUT)
        log.close()
        self._procs.append(proc)
        return proc

    def _read(self):
        while not self._stopping:
            ready, _, _ = select.select([self._master], [], [], 0.1)
            if not ready:
                continue
            try:
                chunk = os.read(self._master, 65536)
            except OSError:
                return
            with self._lock:
                data = self._partial + chunk
                lines = data.split(b"\n")
                self._partial = lines.pop()
                self._log.extend(line.decode("utf-8", "replace") for line in lines)

    def position(self):
        """Where the log stands now; speech() from here on is what follows."""
        with self._lock:
            return len(self._log)

    def logged(self, pattern):
        """Whether a line of the debug log so far matches `pattern`."""
        with self._lock:
            return any(pattern.search(line) for line in self._log)

    def speech(self, since=0, until=None):
        """The utterances logged from line `since` up to line `until`."""
        with self._lock:
            text = "\n".join(self._log[since:until])
        # An utterance may span lines; each begins with its time stamp.
        return [m.group(1) for m in self.SPEECH.finditer(text)]

    def stop(self):
        """Ends Orca and Speech Dispatcher by their ids, and keeps the log."""
        for proc in reversed(self._procs):
            if proc.poll() is None:
                end_processes(descendants([proc.pid]) | {proc.pid})
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
        self._procs = []
        self._stopping = True
        if self._reader:
            self._reader.join(timeout=5)
            self._reader = None
        for fd in (self._master, self._slave):
            if fd is not None:
                os.close(fd)
        self._master = self._slave = None
        with self._lock, open(self.log_path, "w") as f:
            f.write("\n".join(self._log))
