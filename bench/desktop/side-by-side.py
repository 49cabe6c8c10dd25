#!/usr/bin/env python3
# side-by-side.py: measures X11 programs one after another on one Xvfb screen, the same way for each: exec to the
# window's map and to its first drawing, CPU while nothing happens and while it is clicked, threads and memory.
"""Measures X11 programs side by side, the same way for each, and prints a table of medians.

Each PROGRAM is one argument, "NAME|CLICKS|COMMAND" or "NAME|CLICKS|COMMAND|STEPS":
  NAME     the column's title
  CLICKS   window points "X,Y X,Y ..." clicked in turn, one every --click-every seconds, while clicking is
           measured (pick cells that keep moving a tile, e.g. a tile and the gap beside it)
  COMMAND  the command line; {tmp} stands for the run's own fresh folder
  STEPS    optional, run after the clicking: "click X,Y", "key NAME" (an X keysym: Escape, space, m),
           "wait SECONDS", "memory LABEL" (memory then, as rows of their own) and "cpu LABEL SECONDS" (CPU over
           the next SECONDS, untouched), separated by ";"
Every run starts the program with HOME and the XDG folders in a fresh folder; the programs share one session bus
started for the measurement, as a desktop session's programs do (what the bus starts for them is not counted).

  bench/desktop/side-by-side.py --runs 7 \\
      'slidewood|102,462 270,462|build/bin/slidewood --data {tmp}/data --level 1' \\
      'fifteen|48,217 192,217|/usr/games/sgt-fifteen 4x4:14,13,6,11,2,12,7,3,4,5,1,8,9,0,15,10'
(The fifteen's board is given, so that its gap is always in the bottom row the two clicks slide along; --shots
shows where a program's clicks land.)
"""

import argparse
import ctypes
import os
import select
import shlex
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import zlib

# Xlib's event numbers and masks.
CREATE_NOTIFY, DESTROY_NOTIFY, MAP_NOTIFY = 16, 17, 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_REPORT_RAW = 0
Z_PIXMAP = 2


class Display:
    """The few calls of Xlib, XTest and XDamage that watching and clicking a window need, through ctypes."""

    def __init__(self, name):
        self.x = ctypes.CDLL("libX11.so.6")
        self.tst = ctypes.CDLL("libXtst.so.6")
        self.damage = ctypes.CDLL("libXdamage.so.1")
        x = self.x
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for f in ("XDefaultRootWindow",):
            getattr(x, f).restype = ctypes.c_ulong
            getattr(x, f).argtypes = [ctypes.c_void_p]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                            ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
        x.XStringToKeysym.restype = ctypes.c_ulong
        x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x.XKeysymToKeycode.restype = ctypes.c_ubyte
        x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XGetImage.restype = ctypes.c_void_p
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
        self.tst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                  ctypes.c_ulong]
        self.tst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.tst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                      ctypes.POINTER(ctypes.c_int)]
        self.damage.XDamageCreate.restype = ctypes.c_ulong
        self.damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        # A window may be gone before its damage is asked for: errors are ignored, not fatal.
        handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        self.on_error = handler_type(lambda display, event: 0)
        x.XSetErrorHandler.argtypes = [handler_type]
        x.XSetErrorHandler(self.on_error)

        self.dpy = x.XOpenDisplay(name.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + name)
        self.root = x.XDefaultRootWindow(self.dpy)
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.damage.XDamageQueryExtension(self.dpy, ctypes.byref(event_base), ctypes.byref(error_base)):
            raise RuntimeError("the X server has no DAMAGE extension")
        self.damage_notify = event_base.value
        x.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        x.XSync(self.dpy, 0)
        self.event = ctypes.create_string_buffer(192)

    def events(self, timeout):
        """(arrival time, type, window, override-redirect) of the events that arrive within `timeout` seconds."""
        end = time.monotonic() + timeout
        fd = self.x.XConnectionNumber(self.dpy)
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, self.event)
                at = time.monotonic()
                kind = struct.unpack_from("i", self.event, 0)[0]
                if kind == CREATE_NOTIFY:
                    window, redirect = struct.unpack_from("L", self.event, 40)[0], struct.unpack_from(
                        "i", self.event, 68)[0]
                elif kind == DESTROY_NOTIFY:
                    window, redirect = struct.unpack_from("L", self.event, 40)[0], 0
                elif kind == MAP_NOTIFY:
                    window, redirect = struct.unpack_from("L", self.event, 40)[0], struct.unpack_from(
                        "i", self.event, 48)[0]
                elif kind == self.damage_notify:
                    window, redirect = struct.unpack_from("L", self.event, 32)[0], 0
                else:
                    continue
                yield at, kind, window, redirect
            left = end - time.monotonic()
            if left <= 0:
                return
            select.select([fd], [], [], left)

    def watch_damage(self, window):
        self.damage.XDamageCreate(self.dpy, window, DAMAGE_REPORT_RAW)
        self.x.XFlush(self.dpy)

    def to_root(self, window, x, y):
        rx, ry, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.x.XTranslateCoordinates(self.dpy, window, self.root, x, y, ctypes.byref(rx), ctypes.byref(ry),
                                     ctypes.byref(child))
        return rx.value, ry.value

    def click(self, window, x, y):
        rx, ry = self.to_root(window, x, y)
        self.tst.XTestFakeMotionEvent(self.dpy, -1, rx, ry, 0)
        self.tst.XTestFakeButtonEvent(self.dpy, 1, 1, 0)
        self.x.XFlush(self.dpy)
        time.sleep(0.03)
        self.tst.XTestFakeButtonEvent(self.dpy, 1, 0, 0)
        self.x.XFlush(self.dpy)

    def key(self, name):
        code = self.x.XKeysymToKeycode(self.dpy, self.x.XStringToKeysym(name.encode()))
        self.tst.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        self.x.XFlush(self.dpy)
        time.sleep(0.03)
        self.tst.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        self.x.XFlush(self.dpy)

    def save_png(self, window, path):
        root, gx, gy = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
        w, h, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        self.x.XGetGeometry(self.dpy, window, ctypes.byref(root), ctypes.byref(gx), ctypes.byref(gy),
                            ctypes.byref(w), ctypes.byref(h), ctypes.byref(border), ctypes.byref(depth))
        image = self.x.XGetImage(self.dpy, window, 0, 0, w.value, h.value, 0xFFFFFFFF, Z_PIXMAP)
        if not image:
            return
        data = ctypes.cast(ctypes.c_void_p.from_address(image + 16).value, ctypes.POINTER(ctypes.c_ubyte))
        pitch = ctypes.c_int.from_address(image + 44).value
        raw = bytes(ctypes.string_at(data, pitch * h.value))
        rows = b"".join(b"\0" + bytes(px for i in range(w.value) for px in (raw[y * pitch + 4 * i + 2],
                                                                              raw[y * pitch + 4 * i + 1],
                                                                              raw[y * pitch + 4 * i]))
                        for y in range(h.value))
        destroy = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)(ctypes.c_void_p.from_address(image + 96).value)
        destroy(image)

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w.value, h.value, 8, 2, 0, 0, 0))
                      + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def process_tree(pid):
    """The process and its descendants, by their parent links in /proc."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    parent = int(f.read().rsplit(")", 1)[1].split()[1])
                children.setdefault(parent, []).append(int(entry))
            except (OSError, IndexError, ValueError):
                pass
    tree, open_ = [], [pid]
    while open_:
        p = open_.pop()
        tree.append(p)
        open_.extend(children.get(p, []))
    return tree


def cpu_seconds(pids):
    """User and system time of these processes, all their threads, dead ones too."""
    total = 0
    for p in pids:
        try:
            with open(f"/proc/{p}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except (OSError, IndexError):
            pass
    return total / os.sysconf("SC_CLK_TCK")


def status(pids):
    """Threads, private (RssAnon) and resident memory in MB, summed over the processes."""
    threads = anon = resident = 0
    for p in pids:
        try:
            with open(f"/proc/{p}/status") as f:
                for line in f:
                    key, _, value = line.partition(":")
                    if key == "Threads":
                        threads += int(value)
                    elif key == "RssAnon":
                        anon += int(value.split()[0]) / 1024
                    elif key == "VmRSS":
                        resident += int(value.split()[0]) / 1024
        except OSError:
            pass
    return threads, anon, resident


def cpu_over(pids, seconds, during=None):
    """CPU seconds per second of these processes over `seconds`, while `during(elapsed)` is called now and then."""
    start_cpu, start = cpu_seconds(pids), time.monotonic()
    while time.monotonic() - start < seconds:
        if during:
            during(time.monotonic() - start)
        time.sleep(0.01)
    return (cpu_seconds(pids) - start_cpu) / (time.monotonic() - start)


def run_once(display, server_pid, program, options, run_dir):
    name, clicks, command, steps = program
    env = dict(os.environ)
    home = os.path.join(run_dir, "home")
    for sub in ("config", "data", "cache", "runtime"):
        os.makedirs(os.path.join(home, sub), mode=0o700)
    env.update(HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data",
               XDG_CACHE_HOME=home + "/cache", XDG_RUNTIME_DIR=home + "/runtime", DISPLAY=options.display,
               DBUS_SESSION_BUS_ADDRESS=options.bus or "unix:path=" + home + "/no-bus")
    argv = shlex.split(command.replace("{tmp}", run_dir))
    list(display.events(0))  # forget what earlier programs left
    started = time.monotonic()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)
    figures, window, mapped_at = {}, None, None
    created = set()
    deadline = started + options.timeout
    try:
        # Exec to the first top-level window's map, and to the first drawing into it after its map.
        while time.monotonic() < deadline and "first drawing (ms)" not in figures:
            for at, kind, win, redirect in display.events(0.05):
                if kind == CREATE_NOTIFY and not redirect:
                    created.add(win)
                    display.watch_damage(win)
                elif kind == MAP_NOTIFY and not redirect and window is None and win in created:
                    window, mapped_at = win, at
                    figures["window mapped (ms)"] = (at - started) * 1000
                elif kind == DESTROY_NOTIFY and win == window:
                    # A program that makes its window again for another renderer is drawn in the second one.
                    window, mapped_at = None, None
                elif kind == display.damage_notify and win == window and mapped_at is not None:
                    figures["first drawing (ms)"] = (at - started) * 1000
                    break
        if window is None:
            raise RuntimeError(f"{name}: no window within {options.timeout} s")
        time.sleep(options.settle)
        if options.shots:
            display.save_png(window, os.path.join(options.shots, f"{name}.png"))
        pids = process_tree(proc.pid)
        server = [server_pid]
        server_start = cpu_seconds(server)
        idle_start = time.monotonic()
        figures["CPU idle (cores)"] = cpu_over(pids, options.idle)
        figures["X server CPU idle (cores)"] = (cpu_seconds(server) - server_start) / (time.monotonic() - idle_start)
        threads, anon, resident = status(pids)
        figures["threads"] = threads
        figures["RssAnon idle (MB)"], figures["resident idle (MB)"] = anon, resident

        points = [tuple(int(v) for v in p.split(",")) for p in clicks.split()]
        state = {"next": 0.0, "i": 0}

        def click(elapsed):
            if points and elapsed >= state["next"]:
                display.click(window, *points[state["i"] % len(points)])
                state["i"] += 1
                state["next"] += options.click_every

        server_start, click_start = cpu_seconds(server), time.monotonic()
        figures["CPU clicking (s/s)"] = cpu_over(pids, options.clicking, click)
        figures["X server CPU clicking (s/s)"] = (cpu_seconds(server) - server_start) / (time.monotonic() - click_start)
        threads, anon, resident = status(process_tree(proc.pid))
        figures["threads"] = max(figures["threads"], threads)
        figures["RssAnon after clicking (MB)"], figures["resident after clicking (MB)"] = anon, resident
        for step in filter(None, (s.strip() for s in steps.split(";"))):
            word, _, rest = step.partition(" ")
            if word == "click":
                display.click(window, *(int(v) for v in rest.split(",")))
            elif word == "key":
                display.key(rest.strip())
            elif word == "wait":
                time.sleep(float(rest))
            elif word == "cpu":
                label, seconds = rest.rsplit(" ", 1)
                figures[f"CPU {label.strip()} (cores)"] = cpu_over(process_tree(proc.pid), float(seconds))
            elif word == "memory":
                _, anon, resident = status(process_tree(proc.pid))
                figures[f"RssAnon {rest.strip()} (MB)"], figures[f"resident {rest.strip()} (MB)"] = anon, resident
            else:
                raise RuntimeError(f"{name}: unknown step {step!r}")
        if proc.poll() is not None:
            raise RuntimeError(f"{name}: the program ended during the measurement (status {proc.returncode})")
    finally:
        try:
            os.killpg(proc.pid, signal.SIGTERM)
            proc.wait(timeout=5)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            os.killpg(proc.pid, signal.SIGKILL)
            proc.wait()
    return figures


def start_server(display_name, size):
    server = subprocess.Popen(["Xvfb", display_name, "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        try:
            return server, Display(display_name)
        except RuntimeError:
            time.sleep(0.05)
    server.kill()
    raise RuntimeError("Xvfb did not start on " + display_name)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("programs", nargs="+", metavar="PROGRAM")
    parser.add_argument("--runs", type=int, default=7, help="runs of each program (medians are shown)")
    # Long enough for a program's loading screen (Slidewood's takes over 4 s) to be over before idle is measured.
    parser.add_argument("--settle", type=float, default=10, help="seconds after the map before measuring")
    parser.add_argument("--idle", type=float, default=5, help="seconds of idle CPU measured")
    parser.add_argument("--clicking", type=float, default=8, help="seconds of clicking measured")
    parser.add_argument("--click-every", type=float, default=0.25)
    parser.add_argument("--timeout", type=float, default=20, help="seconds to wait for a window")
    parser.add_argument("--display", default=":57", help="the Xvfb display to start")
    parser.add_argument("--screen", default="2000x2000")
    parser.add_argument("--shots", help="a folder for a PNG of each window after it settled")
    options = parser.parse_args()
    programs = []
    for described in options.programs:
        parts = described.split("|")
        if len(parts) not in (3, 4):
            parser.error(f"expected NAME|CLICKS|COMMAND[|STEPS], got {described!r}")
        programs.append((parts[0], parts[1], parts[2], parts[3] if len(parts) == 4 else ""))
    if options.shots:
        os.makedirs(options.shots, exist_ok=True)
    server, display = start_server(options.display, options.screen)
    # Without a session bus some programs spin retrying their settings' writes: give them the bus a desktop has.
    bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                         capture_output=True, text=True, env=dict(os.environ, DISPLAY=options.display))
    options.bus, bus_pid = (bus.stdout.split("\n")[0], int(bus.stdout.split("\n")[1])) if bus.returncode == 0 else (
        None, None)
    results = {p[0]: [] for p in programs}
    try:
        # Round-robin, so that a busy moment of the machine spreads over every program.
        for run in range(options.runs):
            for program in programs:
                with tempfile.TemporaryDirectory(prefix="side-by-side-") as run_dir:
                    results[program[0]].append(run_once(display, server.pid, program, options, run_dir))
                print(f"run {run + 1}/{options.runs} {program[0]} done", file=sys.stderr)
    finally:
        if bus_pid:
            os.kill(bus_pid, signal.SIGTERM)
        server.terminate()
        server.wait()
    rows = []
    for figures in (f for runs in results.values() for f in runs):
        rows.extend(k for k in figures if k not in rows)
    names = [p[0] for p in programs]
    print(f"| figure (median of {options.runs}) | " + " | ".join(names) + " |")
    print("|---|" + "---|" * len(names))
    for row in rows:
        cells = []
        for n in names:
            values = [f[row] for f in results[n] if row in f]
            if not values:
                cells.append("—")
                continue
            m = statistics.median(values)
            cells.append(f"{m:.0f}" if abs(m) >= 10 or row == "threads" else f"{m:.3f}")
        print(f"| {row} | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
