#!/usr/bin/env python3
"""What ramplet.exe costs at start-up under Wine, next to a plain GDI program.

    bench/win32/first_frame_cost.py --ramplet build-win32/ramplet.exe \
        --reference build-win32/bench/win32/gdi_reference.exe [--runs 31]

(`make bench-win32` builds both and runs this.)  Runs ramplet.exe and the
plain Win32 reference, which shows the same window and the same default
editor picture, alternately (ABBA), under Wine in an Xvfb display of this
script's own, and measures each run from outside, with no help from either
program:

- first frame: from just before the process is started to the moment the
  screen shows the finished picture, read back from the X server about
  once a millisecond.  The picture is the editor with a 10-pixel border of
  the main window's client area around it, as each program shows it once
  it has settled (taken in a warm-up run of each);
- peak memory: the peak resident set (VmHWM) of the program's process and
  any processes it starts, read once the frame is shown and the program has
  idled for a moment;
- processor time: user and system time of the program's process over the
  whole run, for telling the program's own work from waiting on a busy
  machine.

Wine's own services are started once beforehand and kept running, so every
run starts against a warm wineserver.  Prints each program's medians and
ranges and the ratios with their goals (first frame <= 1.1, peak memory <=
1.2).  A measuring script, not a test: a goal that is missed is reported,
not failed; the exit status is non-zero only when nothing could be measured.
Wine's start-up varies by tens of milliseconds from run to run on a loaded
machine: the first-frame ratio of two identical programs comes out between
about 0.95 and 1.05 with the default 31 runs.

Python 3 standard library only; needs Xvfb and 64-bit Wine.
"""

import argparse
import os
import shutil
import socket
import statistics
import struct
import subprocess
import sys
import tempfile
import time

TIME_GOAL = 1.1
MEMORY_GOAL = 1.2
SCREEN = (800, 600)
BORDER = 10  # pixels of the main window's client area around the editor
EDITOR = (400, 70)


class X11:
    """A minimal X11 client, just what reading back the screen takes, so the
    script needs no X library."""

    def __init__(self, display):
        number = display.lstrip(":").split(".")[0]
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect("/tmp/.X11-unix/X" + number)
        self.sock.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, 0, 0))  # little-endian, no authorisation
        head = self._read(8)
        data = self._read(struct.unpack_from("<H", head, 6)[0] * 4)
        if head[0] != 1:
            raise RuntimeError("the X server refused the connection: " + data[: head[1]].decode(errors="replace"))
        vendor_length, = struct.unpack_from("<H", data, 16)
        formats = data[21]
        first_screen = 32 + (vendor_length + 3) // 4 * 4 + 8 * formats
        self.root, = struct.unpack_from("<I", data, first_screen)

    def _read(self, n):
        chunks = []
        while n:
            chunk = self.sock.recv(n)
            if not chunk:
                raise RuntimeError("the X server closed the connection")
            chunks.append(chunk)
            n -= len(chunk)
        return b"".join(chunks)

    def image(self, x, y, width, height):
        """The root window's pixels there, 4 bytes each (blue, green, red, pad)."""
        self.sock.sendall(struct.pack("<BBHIhhHHI", 73, 2, 5, self.root, x, y, width, height, 0xFFFFFFFF))
        head = self._read(32)  # no events are asked for: the answer is the reply or an error
        if head[0] != 1:
            raise RuntimeError("X error %d reading the screen" % head[1])
        return self._read(struct.unpack_from("<I", head, 4)[0] * 4)[:width * height * 4]


# --- The picture

def gradient_greens(width):
    """The green bytes of the gradient row: black to white over the columns
    inside the frame, one 8.8 fixed-point increment per step, the last
    column repeating the colour before it."""
    left, right = 11, width - 12
    steps = right - left
    increment = 255 * 256 // steps
    return bytes((i * increment) >> 8 for i in range(steps)) + bytes([((steps - 1) * increment) >> 8])


def find_editor(x11):
    """The editor's top-left corner on the screen, or None: found by its
    gradient's first row, which is row 2 of the editor from column 11."""
    screen = x11.image(0, 0, *SCREEN)
    greens = screen[1::4]
    wanted = gradient_greens(EDITOR[0])
    at = greens.find(wanted)
    if at < 0:
        return None
    y, x = divmod(at, SCREEN[0])
    return x - 11, y - 2


def region_of(corner):
    x, y = corner
    return (x - BORDER, y - BORDER, EDITOR[0] + 2 * BORDER, EDITOR[1] + 2 * BORDER)


# --- Processes

def process_tree(pid):
    """pid and every process below it."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as f:
                    ppid = int(f.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                continue
            children.setdefault(ppid, []).append(int(entry))
    tree, todo = [], [pid]
    while todo:
        p = todo.pop()
        tree.append(p)
        todo.extend(children.get(p, []))
    return tree


def peak_kib(pid):
    total = 0
    for p in process_tree(pid):
        try:
            with open("/proc/%d/status" % p) as f:
                for line in f:
                    if line.startswith("VmHWM:"):
                        total += int(line.split()[1])
        except OSError:
            pass
    return total


def loaded_dlls(pid):
    names = set()
    try:
        with open("/proc/%d/maps" % pid) as f:
            for line in f:
                path = line.split(None, 5)[-1].strip()
                if path.lower().endswith(".dll"):
                    names.add(os.path.basename(path).lower())
    except OSError:
        pass
    return names


class Wine:
    def __init__(self, prefix, display):
        self.loader = find_wine()
        self.env = dict(os.environ, DISPLAY=display, WINEPREFIX=prefix, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=", WINEARCH="win64")
        self.env.pop("WINESERVER", None)
        server = os.path.join(os.path.dirname(os.path.realpath(self.loader)), "wineserver")
        self.server = server if os.access(server, os.X_OK) else shutil.which("wineserver")
        fresh = not os.path.isdir(os.path.join(prefix, "drive_c"))
        os.makedirs(prefix, exist_ok=True)
        # This prefix's own server, persistent, so the services Wine starts
        # with the first program stay up for every run after it.  One left
        # over from an interrupted run is ended first.
        subprocess.run([self.server, "-k"], env=self.env, stderr=subprocess.DEVNULL)
        subprocess.run([self.server, "-p"], env=self.env, check=True)
        if fresh:
            print("Setting up the Wine prefix %s (once)..." % prefix, flush=True)
            subprocess.run([self.loader, "wineboot", "-i"], env=self.env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)

    def start(self, exe, cwd):
        return subprocess.Popen([self.loader, exe], env=self.env, cwd=cwd,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stop(self):
        subprocess.run([self.server, "-k"], env=self.env)


def find_wine():
    for candidate in (os.environ.get("WINE"), "/usr/lib/wine/wine64", shutil.which("wine64"), shutil.which("wine")):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    sys.exit("first_frame_cost: Wine not found (Debian: apt-get install wine wine64)")


def end(process):
    """Ends the program, measured or not, and returns the processor time
    (user and system, in seconds) its process used, or None when it had
    ended by itself.  Wine ends a process on SIGTERM as TerminateProcess
    does; a close through the window takes Wine seconds."""
    if process.poll() is not None:
        return None
    process.terminate()
    deadline = time.monotonic() + 5
    while True:
        pid, _, usage = os.wait4(process.pid, os.WNOHANG)
        if pid:
            break
        if time.monotonic() > deadline:
            process.kill()
            _, _, usage = os.wait4(process.pid, 0)
            break
        time.sleep(0.005)
    process.returncode = -1  # reaped here, for its processor time
    return usage.ru_utime + usage.ru_stime


# --- Runs

class Program:
    def __init__(self, name, exe):
        self.name, self.exe = name, exe
        self.region = None     # where its picture shows, found in the warm-up run
        self.picture = None    # what it shows once settled
        self.dlls = set()
        self.times_ms, self.peaks_kib, self.cpu_ms = [], [], []
        self.failures = 0


def warm_up(program, wine, x11, cwd, timeout):
    """A first, unmeasured run: finds where the program shows its picture and
    what it looks like once settled; loads Wine's and the program's files
    into the page cache."""
    deadline = time.monotonic() + timeout
    while find_editor(x11) is not None:  # the program before, on its way out
        if time.monotonic() > deadline:
            return False
        time.sleep(0.01)
    process = wine.start(program.exe, cwd)
    try:
        corner = None
        while corner is None and time.monotonic() < deadline and process.poll() is None:
            time.sleep(0.05)
            corner = find_editor(x11)
        if corner is None:
            return False
        program.region = region_of(corner)
        last, stable_since = None, time.monotonic()
        while time.monotonic() < deadline:
            now = x11.image(*program.region)
            if now != last:
                last, stable_since = now, time.monotonic()
            elif time.monotonic() - stable_since >= 0.5:
                program.picture = now
                program.dlls = loaded_dlls(process.pid)
                return True
            time.sleep(0.05)
        return False
    finally:
        end(process)


def wait_until_gone(program, x11, timeout):
    """The X server takes the window of an ended program down in its own
    time: no run starts while a picture of the one before is showing."""
    deadline = time.monotonic() + timeout
    while x11.image(*program.region) == program.picture:
        if time.monotonic() > deadline:
            return False
        time.sleep(0.002)
    return True


def measure(program, wine, x11, cwd, timeout, settle):
    if not wait_until_gone(program, x11, timeout):
        program.failures += 1
        return
    started = time.monotonic()
    process = wine.start(program.exe, cwd)
    shown = None
    try:
        while process.poll() is None:
            if x11.image(*program.region) == program.picture:
                shown = time.monotonic()
                break
            if time.monotonic() - started > timeout:
                break
            time.sleep(0.001)
        if shown is not None:
            time.sleep(settle)
            peak = peak_kib(process.pid)
    finally:
        cpu = end(process)
    if shown is None or cpu is None:
        program.failures += 1
        return
    program.times_ms.append((shown - started) * 1000)
    program.peaks_kib.append(peak)
    program.cpu_ms.append(cpu * 1000)


def start_xvfb():
    if not shutil.which("Xvfb"):
        sys.exit("first_frame_cost: Xvfb not found (Debian: apt-get install xvfb)")
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % SCREEN,
                             "-nolisten", "tcp"], pass_fds=(write,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        sys.exit("first_frame_cost: Xvfb did not start")
    return xvfb, ":" + number


def spread(values):
    """Median, then the lowest and the highest."""
    return "%.1f (%.1f to %.1f)" % (statistics.median(values), min(values), max(values))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--ramplet", required=True, help="ramplet.exe")
    parser.add_argument("--reference", required=True, help="the plain GDI program, gdi_reference.exe")
    parser.add_argument("--runs", type=int, default=31, help="measured runs of each program (default 31)")
    parser.add_argument("--work", default=None,
                        help="folder for the Wine prefix and the programs' current folder "
                             "(default: bench-win32/ beside ramplet.exe)")
    parser.add_argument("--timeout", type=float, default=20.0, help="seconds a run may take to show its frame")
    parser.add_argument("--settle", type=float, default=0.3,
                        help="seconds a program idles after its first frame before its memory is read")
    args = parser.parse_args()

    programs = [Program("gdi_reference.exe", os.path.abspath(args.reference)),
                Program("ramplet.exe", os.path.abspath(args.ramplet))]
    for p in programs:
        if not os.path.isfile(p.exe):
            sys.exit("first_frame_cost: %s not found" % p.exe)
    work = os.path.abspath(args.work or os.path.join(os.path.dirname(programs[1].exe), "bench-win32"))
    os.makedirs(work, exist_ok=True)
    cwd = tempfile.mkdtemp(prefix="run-", dir=work)

    xvfb, display = start_xvfb()
    wine = None
    try:
        x11 = X11(display)
        wine = Wine(os.path.join(work, "wine-prefix"), display)
        for p in programs:
            if not warm_up(p, wine, x11, cwd, args.timeout):
                print("%s: its editor picture never showed; nothing measured" % p.name)
                return 2
        reference, ramplet = programs
        if reference.picture != ramplet.picture:
            a, b = reference.picture, ramplet.picture
            differing = sum(1 for i in range(0, min(len(a), len(b)), 4) if a[i:i + 3] != b[i:i + 3])
            print("Note: the two pictures differ in %d pixels; each run waits for its own program's." % differing)
        print("Measuring %d runs of each, alternately, on %s..." % (args.runs, display), flush=True)
        for i in range(args.runs):
            # ABBA order, so neither program always runs right after the other.
            for p in (programs if i % 2 == 0 else programs[::-1]):
                measure(p, wine, x11, cwd, args.timeout, args.settle)
    finally:
        if wine:
            wine.stop()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(cwd, ignore_errors=True)

    reference, ramplet = programs
    if not reference.times_ms or not ramplet.times_ms:
        print("Too few runs showed a frame: no ratios.")
        return 2
    print("%-18s %-28s %-28s %s" % ("", "first frame, ms", "peak memory, MiB", "processor time, ms"))
    for p in programs:
        print("%-18s %-28s %-28s %s%s" % (
            p.name, spread(p.times_ms), spread([k / 1024 for k in p.peaks_kib]), spread(p.cpu_ms),
            "   (%d runs without a frame in time)" % p.failures if p.failures else ""))
    only = sorted(ramplet.dlls - reference.dlls)
    if only:
        print("DLLs only ramplet.exe has loaded once settled: " + " ".join(only))
    print("ramplet.exe / gdi_reference.exe, medians:")
    for what, a, b, goal in (("first frame", ramplet.times_ms, reference.times_ms, TIME_GOAL),
                             ("peak memory", ramplet.peaks_kib, reference.peaks_kib, MEMORY_GOAL),
                             ("processor time", ramplet.cpu_ms, reference.cpu_ms, None)):
        ratio = statistics.median(a) / statistics.median(b)
        verdict = ("goal <= %.1f  %s" % (goal, "met" if ratio <= goal else "NOT met")) if goal else \
            "no goal: the work itself, without the waits"
        print("  %-15s %.3f   %s" % (what, ratio, verdict))
    return 0


if __name__ == "__main__":
    sys.exit(main())
