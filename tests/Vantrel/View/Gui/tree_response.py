#!/usr/bin/env python3
"""The response of the real program to the tree keys that open many items at once.

In an X display of its own (Xvfb, through program_response.py's screen and program), with keys
from xdotool, each case opens a file of trkdocs.py, selects an item of its tree pane by keys and
sends one key, then Alt+F right after it:

  track *     the shared-segment track of 32,767 segments (133 KB): root closed (Home, Left),
              then the keypad's *
  replay      the replay of 255 lap tables of 255 laps (271 KB, over the plan loop): its first
              driver (Home, Down), then Right

and measures:

  menu     seconds from Alt+F to the File menu's popup being shown (target 1 s);
  added    MB the process's resident set grew from before the key to when the menu answered;
  peak     the process's maximum resident set (/usr/bin/time -v).

Every wait polls its condition and has a cap; a cap reached is a miss. Prints the figures;
asserts nothing.

Usage: tree_response.py --program PATH [--runs N]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TRKDOCS = os.path.join(HERE, "..", "trkdocs.py")

sys.path.insert(0, HERE)
import program_response as response  # noqa: E402

MENU_TARGET = 1.0
MENU_CAP = 60.0
# Time for the window to settle after it is shown and after each key that selects.
SETTLE = 1.0

# The cases: name, trkdocs.py's arguments ({d}: the samples' folder), the file opened, the keys
# that select the item, the key measured.
CASES = [
    ("track *", ["shared", "{d}"], "games/n4/tracks/Shared/Shared.track", ["Home", "Left"], "KP_Multiply"),
    ("replay Right", ["laps", "{d}", "1"], "games/gpl/replays/laps.rpy", ["Home", "Down"], "Right"),
]


def resident(program):
    """The resident set in MB of the program (the child of time); None when it has ended."""
    try:
        with open("/proc/%d/task/%d/children" % (program.process.pid, program.process.pid)) as f:
            child = int(f.read().split()[0])
        with open("/proc/%d/status" % child) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except (OSError, IndexError, ValueError):
        pass
    return None


def measure(program_path, path, display, screen, select, measured):
    folder = tempfile.mkdtemp(prefix="tree-response-")
    program = response.Program(program_path, path, display, folder)
    run = response.Run(screen, display, program)
    figures, misses = {}, []
    try:
        if not run.wait_main(misses):
            return figures, misses
        time.sleep(SETTLE)
        response.xdotool(display, "windowfocus", "--sync", str(run.main.id))
        # The tree pane has the focus when the window opens (the first pane); the keys select.
        for name in select:
            response.key(display, name)
            time.sleep(SETTLE)
        before = resident(program)
        sent = time.monotonic()
        response.key(display, measured)
        response.key(display, "alt+f")
        if response.wait(run.popup, MENU_CAP) is None:
            misses.append("menu: none within %.0f s" % MENU_CAP)
        else:
            figures["menu"] = time.monotonic() - sent
            after = resident(program)
            if before is not None and after is not None:
                figures["added"] = after - before
            if figures["menu"] > MENU_TARGET:
                misses.append("menu %.2f s > %g s" % (figures["menu"], MENU_TARGET))
            response.key(display, "Escape")
        return figures, misses
    finally:
        peak, ended = response.end_program(run, folder)
        if peak is not None:
            figures["peak"] = peak
        if ended is not None and "signal 9" not in ended:
            misses.append("the program ended so: " + ended)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args(argv[1:])
    missing = response.missing_tool("Xvfb", "xdotool")
    if missing:
        print(missing)
        return 1
    samples = tempfile.mkdtemp(prefix="tree-response-samples-")
    try:
        with response.own_display() as (display, screen):
            print("program %s, display %s; target: menu %g s" % (args.program, display, MENU_TARGET))
            for name, generator, opened, select, measured in CASES:
                folder = os.path.join(samples, name.split()[0])
                subprocess.run([sys.executable, TRKDOCS] + [a.format(d=folder) for a in generator], check=True)
                path = os.path.join(folder, opened)
                for number in range(1, args.runs + 1):
                    figures, misses = measure(args.program, path, display, screen, select, measured)
                    # The size of the file read: the track's is its folder's DAT.
                    read = path if not path.endswith(".track") else os.path.join(os.path.dirname(path), "Shared.dat")
                    print("  %-13s %d KB run %d: %s%s" % (
                        name, (os.path.getsize(read) + 500) // 1000,
                        number,
                        "  ".join(("%s %.2f s" if f == "menu" else "%s %.0f MB") % (f, figures[f])
                                  for f in ("menu", "added", "peak") if f in figures),
                        "".join("\n      miss: " + m for m in misses)), flush=True)
    finally:
        shutil.rmtree(samples, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
