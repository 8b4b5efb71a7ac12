#!/usr/bin/env python3
"""The real program through a user's session: it draws, answers every key and ends cleanly.

The program (`vantrel OBJECT`, the build's own, the sanitizer build's included) runs in an X
display of its own (Xvfb) with an empty home folder, as a user's desktop starts it: no
suppressions' file named, the accessibility bridge on, the sanitizer build's own options and
suppressions in force. Keys are typed by xdotool:

  1. the 3D object named on the command line (the drawing tests' 50,000-polygon object, made
     small) shows its window; a click selects the tree's root;
  2. View > 3D (Alt+V, 3): the 3D pane draws the object (its pixels leave their plain colour);
  3. File Open (Ctrl+O), the chooser's location (Ctrl+L), a GPL track's path, Return: the track's
     window comes (a new 3D pane, its plan drawn);
  4. Ctrl+Q: the program ends.

After each command, Alt+F must open the File menu and Escape close it: the program has one GUI
thread, so a program that hangs in its drawing answers no key. Every wait polls its condition
and has a cap, and the whole session a deadline: a cap reached fails the test, naming the step.
The test passes when every step was seen, the program ended with the case's exit status and its
output holds no sanitizer report (an error, a leak report, a runtime error) and no complaint of
the toolkit's (a GTK critical or warning, pixman's refusal, an error it logged) but the case's.

The other cases (--case) start the program otherwise:
  size-limit     under `ulimit -f 0`: a DAT named on the command line, a dump and a layout
                 opened by File Open, the layout edited (Ctrl+C, Ctrl+V) and saved: the save's
                 refusal shows, the layout stays as it was and alone in its folder; Ctrl+Q, No:
                 status 0, and only the program's own line for the settings it could not save;
  crash-size-limit  under `ulimit -f 0`, a dump's window, then SIGSEGV: the notice holding the
                 report shows (no report file is left), Return: status 1;
  read-only-home a home that may not be written, holding settings: one notice at the start,
                 Return; a DAT's window, a dump opened by File Open; Ctrl+Q: status 0, the
                 settings as they were.

Usage: program_session.py --program PATH [--case NAME] [--deadline SECONDS] [--shot PNG]
       program_session.py --program PATH --open-times POLYGONS [--runs N]
         prints the seconds the program takes to open the drawing benchmark's object of so many
         polygons (named on its command line) and answer a key, run after run
"""
import argparse
import os
import resource
import signal
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TESTS = os.path.join(HERE, "..", "..", "..")
sys.path.insert(0, os.path.join(TESTS, "Vantrel", "View", "Gui"))
sys.path.insert(0, os.path.join(TESTS, "Papy", "Track"))
sys.path.insert(0, os.path.join(TESTS, "Papy", "Container"))
sys.path.insert(0, os.path.join(TESTS, "Papy", "Race"))
import program_response as screen_kit  # noqa: E402  the screen read through Xlib, the keys
import trk  # noqa: E402  the independent track generator
import datfile  # noqa: E402  the DAT containers' generator
import race  # noqa: E402  the layouts' generator

GPL3DO = os.path.join(TESTS, "Papy", "GPL", "gpl3do.py")
# The drawing benchmark's object, of few polygons: drawn at once, even in the sanitizer build.
POLYGONS = 200
# The caps of the waits (seconds): the sanitizer build starts and draws many times slower than
# the optimised one, on a machine busy with other tests.
START_CAP, STEP_CAP, QUIT_CAP = 120.0, 60.0, 60.0
# How long a key is given to take effect before it is typed again, where typing it again is
# harmless.
RETRY = 2.0
# What a sanitizer writes when it finds a fault or a leak.
REPORTS = ("ERROR: AddressSanitizer", "LeakSanitizer", "runtime error")
# The toolkit's complaints of a layout or a drawing it refused: ours, as for the GUI suites.
COMPLAINTS = ("Gtk-CRITICAL **", "Gtk-WARNING **", "*** BUG ***", "Error: ")
# The line the program writes for its settings refused at the end.
UNSAVED = "Error: The settings were not saved."


class Failure(Exception):
    pass


class Session:
    def __init__(self, program, folder, display, screen, deadline, opened=None, argument=None, limit=None,
                 read_only_home=False):
        self.folder, self.display, self.screen, self.deadline = folder, display, screen, deadline
        self.home = os.path.join(folder, "home")
        os.makedirs(self.home)
        self.dat, self.dump = os.path.join(folder, "c.dat"), os.path.join(folder, "notes.xyz")
        self.layout = os.path.join(folder, "gpl", "screen.lyt")
        os.makedirs(os.path.dirname(self.layout))
        for path, data in ((self.dat, datfile.sample_archives()["icr2-valid.dat"][0]), (self.dump, b"W" * 4096),
                           (self.layout, race.lyt_samples()[0]["screen.lyt"])):
            with open(path, "wb") as f:
                f.write(data)
        env = dict(os.environ, DISPLAY=display, HOME=self.home, TMPDIR=folder,
                   XDG_CONFIG_HOME=os.path.join(self.home, ".config"), GTK_OVERLAY_SCROLLING="0")
        # As a user's desktop starts it: the program's own leak suppressions and the accessibility
        # bridge on, nothing the tests add.
        for name in ("LSAN_OPTIONS", "NO_AT_BRIDGE"):
            env.pop(name, None)
        self.output = os.path.join(folder, "output.txt")
        self.object = opened or os.path.join(folder, "polygons.3do")
        if opened is None:
            subprocess.run([sys.executable, GPL3DO, "polygons", self.object, "--count", str(POLYGONS)],
                           check=True, stdout=subprocess.DEVNULL)
        self.track = os.path.join(folder, "corners.trk")
        with open(self.track, "wb") as f:
            f.write(trk.write_gpl(trk.gpl_corners()))
        command = [program, argument(self) if argument else self.object]
        if read_only_home:
            self.settings = "[Settings]\nCurrentDirectory=%s\n" % folder
            with open(os.path.join(self.home, ".Vantrel"), "w") as f:
                f.write(self.settings)
            # The superuser may write anywhere but on a read-only mount: the home is mounted again
            # read-only, for the program alone.
            if os.geteuid() == 0:
                command = ["unshare", "-m", "sh", "-c", 'mount --bind -o ro "$0" "$0" && exec "$@"',
                           self.home] + command
            else:
                os.chmod(self.home, 0o555)
        limited = lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (limit, resource.RLIM_INFINITY))
        self.started = time.monotonic()
        # The output through a pipe, which a file-size limit does not stop.
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        stdin=subprocess.DEVNULL, preexec_fn=limited if limit is not None else None)
        self.reader = subprocess.Popen(["cat"], stdin=self.process.stdout, stdout=open(self.output, "w"))
        self.process.stdout.close()
        self.main = None
        self.pane_shown = None
        self.shots = None

    def wait(self, condition, cap, what):
        """Polls the condition until it holds (its value); a cap or the deadline passed fails."""
        end = min(time.monotonic() + cap, self.deadline)
        while True:
            if self.process.poll() is not None:
                raise Failure("%s: the program ended (status %d)" % (what, self.process.returncode))
            value = condition()
            if value:
                return value
            if time.monotonic() >= end:
                raise Failure("%s: not within %.0f s" % (what, cap))
            time.sleep(screen_kit.POLL)

    def poll(self, condition, cap):
        """Polls the condition for at most cap seconds: whether it held."""
        end = time.monotonic() + cap
        while not condition():
            if time.monotonic() >= end:
                return False
            time.sleep(screen_kit.POLL)
        return True

    def key(self, *keys):
        screen_kit.key(self.display, *keys)

    def shown(self):
        return [w for w in self.screen.children() if w.viewable]

    def popup(self):
        return next(filter(screen_kit.is_popup, self.shown()), None)

    def dialog(self, height=200):
        """A dialog's window: a shown top-level window other than the main one, of a dialog's size
        (the toolkit keeps small windows of its own shown); a message box is lower."""
        return next((w for w in self.shown() if not w.override and (self.main is None or w.id != self.main.id)
                     and w.width >= 300 and w.height >= height), None)

    def answer(self, what, *keys):
        """Waits for a message box, gives it the focus and the keys (Return by default) until it
        goes."""
        box = self.wait(lambda: self.dialog(80), STEP_CAP, what)
        self.shot_of(what)
        def gone():
            if self.dialog(80) is None:
                return True
            screen_kit.xdotool(self.display, "windowfocus", "--sync", str(box.id))
            self.key(*(keys or ("Return",)))
            return self.poll(lambda: self.dialog(80) is None, RETRY)
        self.wait(gone, STEP_CAP, what + " answered")

    def shot_of(self, what):
        if self.shots and shutil.which("import"):
            os.makedirs(self.shots, exist_ok=True)
            subprocess.run(["import", "-window", "root", os.path.join(self.shots, what.replace(" ", "-") + ".png")],
                           env=dict(os.environ, DISPLAY=self.display), timeout=30)

    def panes(self):
        """The shown child windows of the main window of a pane's size (each OpenGL canvas has a
        window of its own)."""
        return {w.id: w for w in self.screen.children(self.main.id) if w.viewable and w.width > 50}

    def pixels(self, pane):
        return self.screen.pixels(self.main.x + pane.x, self.main.y + pane.y, pane.width, pane.height)

    def drawn(self, pane):
        """Whether the pane shows more than one colour."""
        data = self.pixels(pane)
        return bool(data) and data != data[:4] * (len(data) // 4)

    def focus(self):
        # Without a window manager nothing is given the focus: the main window is given it, as
        # a window manager would.
        screen_kit.xdotool(self.display, "windowfocus", "--sync", str(self.main.id))

    def answers(self, after):
        """Alt+F opens the File menu and Escape closes it. A window that the chooser's closing
        left without the focus takes no key: while no menu shows, the main window is given the
        focus and Alt+F typed again (a program that hangs answers none of them)."""
        self.wait(lambda: self.popup() is None, STEP_CAP, "no menu left open after %s" % after)
        self.key("alt+f")
        def opened():
            if self.poll(self.popup, RETRY):
                return True
            self.focus()
            self.key("alt+f")
            return False
        self.wait(opened, STEP_CAP, "the File menu after %s" % after)
        self.key("Escape")
        self.wait(lambda: self.popup() is None, STEP_CAP, "the File menu closed after %s" % after)

    def wait_main(self):
        def main():
            shown = [w for w in self.shown() if not w.override and w.width >= 400]
            return max(shown, key=screen_kit.Window.area) if shown else None
        self.main = self.wait(main, START_CAP, "the main window")

    def start(self):
        self.wait_main()
        pane = self.wait(lambda: max(self.panes().values(), key=screen_kit.Window.area, default=None),
                         START_CAP, "the 3D object's window")
        self.pane_shown = time.monotonic()
        self.focus()
        x, y = screen_kit.ROOT_ITEM
        screen_kit.xdotool(self.display, "mousemove", str(self.main.x + x), str(self.main.y + y), "click", "1")
        self.answers("the object's window")
        return pane

    def view_3d(self, pane):
        self.key("alt+v")
        self.wait(self.popup, STEP_CAP, "the View menu")
        self.key("3")
        self.wait(lambda: self.drawn(pane), STEP_CAP, "the object drawn by View > 3D")
        self.answers("View > 3D")

    def open_track(self):
        before = set(self.panes())
        self.open(self.track)
        new = lambda: next((w for i, w in self.panes().items() if i not in before), None)
        plan = self.wait(new, STEP_CAP, "the track's window")
        self.wait(lambda: self.drawn(plan), STEP_CAP, "the track's plan drawn")
        self.answers("opening the track")

    def open(self, path):
        self.key("ctrl+o")
        self.wait(self.dialog, STEP_CAP, "File Open's chooser")
        self.key("ctrl+l")
        screen_kit.xdotool(self.display, "type", "--delay", "20", path)
        # The chooser takes Return only once its location entry has read the typed folder: the
        # key is given again while the chooser stays.
        def closed():
            if self.dialog() is None:
                return True
            self.key("Return")
            return self.poll(lambda: self.dialog() is None, RETRY)
        self.wait(closed, STEP_CAP, "the chooser closed by Return")
        self.focus()

    def quit(self, *answer):
        self.key("ctrl+q")
        if answer:
            self.answer("the question to save the changes", *answer)
        end = min(time.monotonic() + QUIT_CAP, self.deadline)
        while self.process.poll() is None:
            if time.monotonic() >= end:
                raise Failure("the end of the program after Ctrl+Q: not within %.0f s" % QUIT_CAP)
            time.sleep(screen_kit.POLL)
        return self.process.returncode

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(10)
        self.reader.wait(10)

    def ended(self, cap=QUIT_CAP):
        end = min(time.monotonic() + cap, self.deadline)
        while self.process.poll() is None:
            if time.monotonic() >= end:
                raise Failure("the end of the program: not within %.0f s" % cap)
            time.sleep(screen_kit.POLL)
        return self.process.returncode

    def log(self):
        with open(self.output, errors="replace") as f:
            return f.read()


def open_times(program, count, runs, deadline):
    """The seconds from the program's start with the drawing benchmark's object of `count`
    polygons to its 3D pane's window, and from there to the tree's root selected by a click and
    the File menu answered: one line per run."""
    folder = tempfile.mkdtemp(prefix="program-session-open-")
    opened = os.path.join(folder, "polygons.3do")
    subprocess.run([sys.executable, GPL3DO, "polygons", opened, "--count", str(count)], check=True,
                   stdout=subprocess.DEVNULL)
    try:
        with screen_kit.own_display() as (display, screen):
            for run in range(1, runs + 1):
                session = Session(program, tempfile.mkdtemp(dir=folder), display, screen,
                                  time.monotonic() + deadline, opened)
                try:
                    session.start()
                    shown = session.pane_shown - session.started
                    answered = time.monotonic() - session.started
                    print("run %d: %d polygons: window with its 3D pane %.2f s, a key answered %.2f s"
                          % (run, count, shown, answered), flush=True)
                    session.quit()
                except Failure as e:
                    print("run %d: %s" % (run, e), flush=True)
                finally:
                    session.kill()
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return 0


def object_session(session):
    pane = session.start()
    print("the object's window is shown, a key answered", flush=True)
    session.view_3d(pane)
    print("View > 3D drew the object, a key answered", flush=True)
    session.open_track()
    print("the track's window drew its plan, a key answered", flush=True)
    return session.quit()


def size_limit_session(session):
    session.wait_main()
    session.focus()
    session.answers("the DAT's window")
    session.open(session.dump)
    session.answers("opening the dump")
    session.open(session.layout)
    session.answers("opening the layout")
    with open(session.layout, "rb") as f:
        before = f.read()
    session.key("Down", "ctrl+c", "ctrl+v", "ctrl+s")
    session.answer("the refused save")
    with open(session.layout, "rb") as f:
        if f.read() != before or os.listdir(os.path.dirname(session.layout)) != ["screen.lyt"]:
            raise Failure("the refused save changed the layout's folder: %s" % os.listdir(os.path.dirname(session.layout)))
    session.answers("the refused save")
    return session.quit("alt+n")


def crash_session(session):
    session.wait_main()
    session.focus()
    session.answers("the dump's window")
    session.process.send_signal(signal.SIGSEGV)
    session.answer("the crash notice")
    status = session.ended()
    left = [name for name in os.listdir(session.folder) if name.startswith("VantrelErr")]
    if left:
        raise Failure("the crash left %s" % left)
    return status


def read_only_home_session(session):
    session.wait_main()
    session.answer("the notice of the settings not kept")
    session.focus()
    session.answers("the DAT's window")
    session.open(session.dump)
    session.answers("opening the dump")
    status = session.quit()
    with open(os.path.join(session.home, ".Vantrel")) as f:
        if f.read() != session.settings:
            raise Failure("the settings changed")
    return status


# The cases: the steps, the file on the command line, the file-size limit, whether the home is
# read-only, the exit status and the lines the output must hold.
CASES = {
    "object": (object_session, None, None, False, 0, []),
    "size-limit": (size_limit_session, lambda s: s.dat, 0, False, 0, [UNSAVED, "File too large"]),
    "crash-size-limit": (crash_session, lambda s: s.dump, 0, False, 1,
                         ["No error log could be written", "Processor exception"]),
    "read-only-home": (read_only_home_session, lambda s: s.dat, None, True, 0, []),
}


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--deadline", type=float, default=300.0, help="seconds for the whole session")
    parser.add_argument("--shot", help="where a failed session leaves a shot of the screen (PNG)")
    parser.add_argument("--open-times", type=int, metavar="POLYGONS",
                        help="print how long the program takes to open the drawing benchmark's object "
                             "of this many polygons (no session, no verdict)")
    parser.add_argument("--runs", type=int, default=3, help="runs of --open-times")
    parser.add_argument("--case", choices=sorted(CASES), default="object")
    parser.add_argument("--shots", help="a folder for shots of the boxes answered")
    args = parser.parse_args(argv[1:])
    missing = screen_kit.missing_tool("Xvfb", "xdotool")
    if missing:
        print(missing)
        return 1
    if args.open_times:
        return open_times(args.program, args.open_times, args.runs, args.deadline)
    deadline = time.monotonic() + args.deadline
    folder = tempfile.mkdtemp(prefix="program-session-")
    session, failure, status = None, None, None
    steps, argument, limit, read_only_home, expected, lines = CASES[args.case]
    with screen_kit.own_display() as (display, screen):
        try:
            session = Session(args.program, folder, display, screen, deadline, argument=argument, limit=limit,
                              read_only_home=read_only_home)
            session.shots = args.shots
            status = steps(session)
            print("the program ended with status %d" % status, flush=True)
        except Failure as e:
            failure = str(e)
            if args.shot and shutil.which("import"):
                os.makedirs(os.path.dirname(os.path.abspath(args.shot)), exist_ok=True)
                subprocess.run(["import", "-window", "root", args.shot], env=dict(os.environ, DISPLAY=display),
                               timeout=30)
        finally:
            if session is not None:
                session.kill()
    output = session.log() if session is not None else ""
    shutil.rmtree(folder, ignore_errors=True)
    reports = [r for r in REPORTS if r in output]
    if failure is None and status != expected:
        failure = "the program ended with status %d" % status
    if failure is None and reports:
        failure = "the program's output holds a sanitizer report (%s)" % ", ".join(reports)
    missing = [line for line in lines if line not in output]
    if failure is None and missing:
        failure = "the program's output lacks " + ", ".join(missing)
    complaints = [line for line in output.splitlines()
                  if any(c in line for c in COMPLAINTS) and not any(ours in line for ours in lines)]
    if failure is None and complaints:
        failure = "the program's output holds the toolkit's complaints:\n" + "\n".join(complaints)
    if failure is not None:
        print("FAILED: " + failure)
        print("the program's output:\n" + output)
        return 1
    print("passed: every step seen, exit status %d, no sanitizer report" % expected)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
