#!/usr/bin/env python3
"""What bitmap windows hold of the real program's memory, opened as a user opens them.

The program (`vantrel`, no file) runs in an X display of its own (Xvfb, 1600 x 1200 x 24) with an
empty home folder. A GPL track folder (a copy of FOLDER) gets PAGES copies of a GPL MIP of one
stored 4096 x 4096 32-bit level (64 MiB of pixels, written by tests/Papy/Bitmap/bitmap.py). Each
page is opened by File > Open (Ctrl+O, the path typed into the file box, Enter) until the program
refuses one with its message box (a new window of the program, waited for 8 s and closed by a
click on its OK button; a page that opens is a tab of the main window). Then every window is
closed by File > Close (Alt+F, C). The process's resident set (VmRSS of /proc/PID/status) is
read every 0.1 s throughout; SHOT, when set, names screenshots taken after the refusal and at
the end.

Prints the resident set of the empty program, after each window (and the rise), its highest
while windows were open beside the default memory bound (1 GiB), and after closing them all.
Asserts nothing.

Usage: bitmap_memory.py --program PATH --folder GPL_TRACK_FOLDER [--pages N]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
BITMAP = os.path.join(HERE, "..", "..", "..", "Papy", "Bitmap")
BOUND = 1 << 30
MB = 1e6


def resident(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) * 1024
    return 0


class Watch:
    """The resident set, read every 0.1 s while waiting."""

    def __init__(self, pid):
        self.pid = pid
        self.highest = 0
        self.last = 0

    def read(self):
        self.last = resident(self.pid)
        self.highest = max(self.highest, self.last)
        return self.last

    def wait(self, seconds, until=None):
        end = time.time() + seconds
        while time.time() < end:
            self.read()
            if until is not None and until():
                return True
            time.sleep(0.1)
        self.read()
        return False


def xdotool(display, *args):
    return subprocess.run(["xdotool"] + list(args), env=dict(os.environ, DISPLAY=display),
                          capture_output=True, text=True).stdout


def windows(display, pid):
    return set(xdotool(display, "search", "--onlyvisible", "--pid", str(pid), "--name", ".").split())


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--folder", required=True)
    parser.add_argument("--pages", type=int, default=8)
    args = parser.parse_args(argv)
    sys.path.insert(0, BITMAP)
    import bitmap

    work = tempfile.mkdtemp(prefix="bitmap-memory-")
    folder = os.path.join(work, "Monza")
    shutil.copytree(args.folder, folder)
    page = bitmap.mip(7, 12, 12, [bitmap.bmap(7, 4096, 4096, bytes(range(256)) * 262144)])
    paths = []
    for i in range(args.pages):
        paths.append(os.path.join(folder, "page%d.mip" % i))
        with open(paths[-1], "wb") as f:
            f.write(page)
    home = os.path.join(work, "home")
    os.makedirs(home)
    display = ":%d" % (200 + os.getpid() % 500)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1600x1200x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    program = None
    try:
        time.sleep(1.0)
        env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
        program = subprocess.Popen([args.program], env=env, cwd=work, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        watch = Watch(program.pid)
        watch.wait(30, lambda: len(windows(display, program.pid)) > 0)
        watch.wait(2)
        main_window = sorted(windows(display, program.pid))[0]
        empty = watch.read()
        print("sample: %s, %d bytes; memory bound %.1f MB" % (paths[0], len(page), BOUND / MB))
        print("empty program:            %8.1f MB" % (empty / MB))
        opened = 0
        refused = None
        highest_open = empty
        last = empty
        for path in paths:
            before = windows(display, program.pid)
            xdotool(display, "windowfocus", "--sync", main_window)
            xdotool(display, "key", "ctrl+o")
            # The file box: a new window of the program.
            if not watch.wait(10, lambda: len(windows(display, program.pid) - before) > 0):
                print("no file box for %s" % path)
                break
            box = sorted(windows(display, program.pid) - before)[0]
            time.sleep(0.3)
            xdotool(display, "key", "--window", box, "ctrl+l")
            time.sleep(0.2)
            xdotool(display, "type", "--delay", "60", path)
            time.sleep(0.2)
            xdotool(display, "key", "Return")
            watch.wait(3, lambda: box not in windows(display, program.pid))
            # The window opens as a tab of the main window; a refusal is a message box, a new
            # window of the program.
            fresh = lambda: len(windows(display, program.pid) - before) > 0
            refusal = watch.wait(8, fresh)
            watch.wait(2)
            refusal = refusal and fresh()
            highest_open = max(highest_open, watch.highest)
            if refusal:
                refused = path
                # Its OK button spans the foot of the box: a click there. A toolkit assertion
                # box that may come with it (wide and low) is answered by its Continue button,
                # at its right foot, and told.
                for box in sorted(windows(display, program.pid) - before, reverse=True):
                    geometry = dict(line.strip().split(": ", 1) for line in xdotool(
                        display, "getwindowgeometry", box).splitlines()[1:] if ": " in line)
                    x, y = (int(v) for v in geometry["Position"].split()[0].split(","))
                    w, h = (int(v) for v in geometry["Geometry"].split("x"))
                    if w > 800 and h < 200:
                        print("a toolkit assertion box came with the refusal")
                        xdotool(display, "mousemove", str(x + w - 50), str(y + h - 20), "click", "1")
                    elif w > 100 and h > 50:
                        xdotool(display, "mousemove", str(x + w // 2), str(y + h - 12), "click", "1")
                    time.sleep(0.5)
                watch.wait(2)
                if os.environ.get("SHOT"):
                    subprocess.run(["import", "-window", "root", os.environ["SHOT"] + ".box.png"],
                                   env=dict(os.environ, DISPLAY=display))
                break
            opened += 1
            now = watch.read()
            print("window %d (%s):     %8.1f MB (+%.1f MB)" % (opened, os.path.basename(path), now / MB,
                                                               (now - last) / MB))
            last = now
        print("%d windows open; highest %8.1f MB, %+.1f MB beside the bound" % (
            opened, highest_open / MB, (highest_open - BOUND) / MB))
        if refused:
            print("refused: %s (a message box)" % os.path.basename(refused))
        for _ in range(opened):
            xdotool(display, "windowfocus", "--sync", main_window)
            xdotool(display, "key", "alt+f")
            time.sleep(0.3)
            xdotool(display, "key", "c")
            watch.wait(1.0)
        watch.wait(3)
        if os.environ.get("SHOT"):
            subprocess.run(["import", "-window", "root", os.environ["SHOT"]], env=dict(os.environ, DISPLAY=display))
        closed = watch.read()
        print("after closing them:       %8.1f MB (%+.1f MB from empty)" % (closed / MB, (closed - empty) / MB))
    finally:
        if program is not None:
            program.kill()
            program.wait()
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
