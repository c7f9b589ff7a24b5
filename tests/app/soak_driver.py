#!/usr/bin/python3
"""The soak of the real editor: random keys, clicks, menus and palettes for as long as asked.

Run by soak_run.sh on an X server of its own with a window manager:
    soak_driver.py PROGRAM CLI SECONDS SEED
It starts PROGRAM (its standard error to $SOAK_LOG) and drives it through the X test extension
until SECONDS have passed, then closes it as a user does. It fails, saying why and with the last
steps, when the editor crashes or ends, when its window does not answer within two seconds, when
a sanitizer reports anything, or when its recovery file does not read back as a formula.

Each step draws from a generator of its own, made from the seed and the step's number: the same
seed gives the same steps, and a step that does more or less (a palette that is not shown, a
dialog that came) does not change the steps after it.
"""

import collections
import os
import random
import re
import signal
import subprocess
import sys
import threading
import time

from Xlib import X, XK, display, error, protocol
from Xlib.ext import xtest

# How long the editor's own event loop may take to answer; a longer wait is a hang.
ANSWER_SECONDS = 2.0
# A sanitizer build on a busy machine starts slowly.
START_SECONDS = 120
# What the sanitizers write when they find something (a crash and a stopped hang included).
REPORT = re.compile(
    r"ERROR: AddressSanitizer|AddressSanitizer:DEADLYSIGNAL|runtime error:|LeakSanitizer")
# The main window's caption names the document; untitled, it tells the language shown.
CAPTION = re.compile(r"^\*?(bez tytułu|untitled) - Formulant 2014$")
LANGUAGE_OF = {"bez tytułu": "pl", "untitled": "en"}
# The menus of the menu bar in their order, by the letter that opens each in either language.
# The first, File, is never opened by a random walk: its last entry ends the program.
MENU_LETTERS = {"pl": "pewsco", "en": "fevioh"}
# File's entries that are opened on purpose, by their letters: New, Open, Save, Save As, the
# Export/Import submenu, Print, Print Setup. Exit is not among them.
FILE_ENTRIES = {"pl": "nozaxdu", "en": "nosaepu"}
# The height of the main window's menu bar, with room to spare (about 20 pixels on the X server
# of the soak).
MENU_BAR = 30
# The dialogs whose controls take random keys before they are closed: the zoom and the value
# dialog, which write nowhere and open nothing.
PLAYFUL_DIALOGS = {"Skala", "Scale", "Oblicz", "Evaluate"}

TYPED = "abcdefghijklmnopqrstuvwxyzABCXYZ0123456789+-*/=<>()[]{}^_,.;:!?|'\"~`@#$%& \\"
# Characters no key of the server's keyboard makes: xdotool maps a free key to each.
FOREIGN = "ąęłóśżźćńĄŁŻαβπΩ€§°±×÷µ½中ж"
MOVES = ["Left", "Right", "Up", "Down", "Home", "End", "Prior", "Next"]
EDITS = ["Return", "BackSpace", "Delete", "Tab", "ISO_Left_Tab", "Escape", "space", "Insert",
         "KP_Enter"]
CTRL = list("zyxcvawgmdtfrihljep9os") + ["bracketleft", "shift+bracketleft", "Home", "End"]
FUNCTIONS = ["F1", "F2", "F3", "F4", "F5", "F6", "shift+F6", "F7", "F8", "F9", "F10", "shift+F10",
             "F11", "F12", "Menu"]


class Failure(Exception):
    """The soak found a fault; the message says which."""


def say(text):
    print(f"soak: {text}", flush=True)


def report_start(text):
    """Where the first sanitizer report in the text begins (its line), or None."""
    found = REPORT.search(text)
    return text.rfind("\n", 0, found.start()) + 1 if found else None


def report_line(text):
    """The one line that says what a sanitizer found: its summary, else its first line."""
    summary = re.findall(r"^SUMMARY: .*", text, re.M)
    if summary:
        return summary[-1]
    start = report_start(text)
    return None if start is None else text[start:].splitlines()[0]


class Editor:
    """The editor's process, its windows, and the keys and clicks sent to it."""

    def __init__(self, program, cli, state_dir, log_path):
        self.program = program
        self.cli = cli
        self.log_path = log_path
        self.log_seen = 0
        self.d = display.Display()
        # A window that went between a look and a request to it is no news.
        self.d.set_error_handler(lambda err, request: None)
        self.root = self.d.screen().root
        # The answers to pings come to the root window as structure notifications.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.atoms = {}
        self.ping_serial = 0
        self.slowest = (0.0, "")
        self.escalations = collections.Counter()
        # What the steps opened and the soak closed, by caption, and how often the recovery
        # file was read back: told at the end, to show what the run reached.
        self.closed = collections.Counter()
        self.readbacks = 0
        self.otherwise = 0
        self.wait_for_window_manager()
        self.log = open(log_path, "ab")
        self.process = subprocess.Popen([program], stdin=subprocess.DEVNULL, stdout=self.log,
                                        stderr=self.log, cwd=os.environ["HOME"])
        self.recovery = os.path.join(state_dir, "Formulant", f"recovery-{self.process.pid}.fmlt")
        self.recovery_checked = None
        self.main = None

    # -- the X server --------------------------------------------------------------------------

    def atom(self, name):
        if name not in self.atoms:
            self.atoms[name] = self.d.intern_atom(name)
        return self.atoms[name]

    def prop(self, window, name):
        """A property of a window, or None (also for a window that went meanwhile)."""
        try:
            w = self.d.create_resource_object("window", window)
            p = w.get_full_property(self.atom(name), X.AnyPropertyType)
            return p.value if p else None
        except error.XError:
            return None

    def title(self, window):
        value = self.prop(window, "_NET_WM_NAME")
        if value is None:
            return ""
        return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)

    def types(self, window):
        return {self.d.get_atom_name(t) for t in self.prop(window, "_NET_WM_WINDOW_TYPE") or []}

    def geometry(self, window):
        """The window's rectangle on the screen, or None when it went."""
        try:
            w = self.d.create_resource_object("window", window)
            g = w.get_geometry()
            at = w.translate_coords(self.root, 0, 0)
            return (-at.x, -at.y, g.width, g.height)
        except error.XError:
            return None

    def wait_for_window_manager(self):
        for _ in range(100):
            if self.prop(self.root.id, "_NET_SUPPORTING_WM_CHECK"):
                return
            time.sleep(0.1)
        raise Failure("the window manager did not start")

    def windows(self):
        """The editor's managed windows that are shown, in their stacking order (top last)."""
        pid = self.process.pid
        shown = []
        for window in self.prop(self.root.id, "_NET_CLIENT_LIST_STACKING") or []:
            if list(self.prop(window, "_NET_WM_PID") or []) != [pid]:
                continue
            try:
                attributes = self.d.create_resource_object("window", window).get_attributes()
            except error.XError:
                continue
            if attributes.map_state == X.IsViewable:
                shown.append(window)
        return shown

    def palettes(self):
        return [w for w in self.windows()
                if w != self.main and "_NET_WM_WINDOW_TYPE_UTILITY" in self.types(w)]

    def foreign(self):
        """Shown windows that are neither the main window nor a palette: dialogs, the guide."""
        return [w for w in self.windows()
                if w != self.main and "_NET_WM_WINDOW_TYPE_UTILITY" not in self.types(w)]

    def shown_foreign(self, seconds=1.0):
        """The foreign windows once the window manager has shown the one the editor asked for
        (a moment after the editor took in the step); none when none came."""
        deadline = time.monotonic() + seconds
        while True:
            foreign = self.foreign()
            if foreign or time.monotonic() > deadline:
                return foreign
            time.sleep(0.02)

    def menus(self):
        """Open pop-up menus and lists of the editor (windows the manager does not manage)."""
        pid = self.process.pid
        found = []
        try:
            children = self.root.query_tree().children
        except error.XError:
            return found
        for child in children:
            try:
                attributes = child.get_attributes()
            except error.XError:
                continue
            if not attributes.override_redirect or attributes.map_state != X.IsViewable:
                continue
            if list(self.prop(child.id, "_NET_WM_PID") or []) != [pid]:
                continue
            kinds = self.types(child.id)
            if kinds & {"_NET_WM_WINDOW_TYPE_POPUP_MENU", "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
                        "_NET_WM_WINDOW_TYPE_COMBO"}:
                found.append(child.id)
        return found

    def active(self):
        value = self.prop(self.root.id, "_NET_ACTIVE_WINDOW")
        return value[0] if value else 0

    def client_message(self, window, kind, data, to_root=False):
        w = self.d.create_resource_object("window", window)
        event = protocol.event.ClientMessage(window=w, client_type=self.atom(kind),
                                             data=(32, (list(data) + [0] * 5)[:5]))
        if to_root:
            self.root.send_event(event, event_mask=X.SubstructureRedirectMask |
                                 X.SubstructureNotifyMask)
        else:
            w.send_event(event, event_mask=X.NoEventMask)
        self.d.flush()

    def activate(self, window):
        """Asks the window manager to give the window the keys, as a taskbar does."""
        try:
            self.client_message(window, "_NET_ACTIVE_WINDOW", [2, X.CurrentTime, 0],
                                to_root=True)
        except error.XError:
            return
        for _ in range(20):
            if self.active() == window:
                return
            time.sleep(0.05)

    def ask_to_close(self, window):
        """The close button of the window's frame."""
        try:
            self.client_message(window, "WM_PROTOCOLS",
                                [self.atom("WM_DELETE_WINDOW"), X.CurrentTime])
        except error.XError:
            pass

    # -- the editor answering --------------------------------------------------------------------

    def alive(self):
        status = self.process.poll()
        if status is not None:
            self.log.flush()
            with open(self.log_path, "rb") as f:
                summary = report_line(f.read().decode("utf-8", "replace"))
            raise Failure(f"the editor ended (status {status}) while it was being used" +
                          (f": {summary}" if summary else ""))

    def ping(self, what, seconds=ANSWER_SECONDS):
        """Waits for the editor to take in what was sent to it: two _NET_WM_PINGs to the main
        window, one after the other. The editor's own event loop (the one that handles the
        keys, also under a modal dialog or an open menu) answers a ping as it reads it, before
        it handles the keys it read with it; the second ping is read only after those are
        handled. Each answer must come within `seconds`, or the editor hangs."""
        for _ in range(2):
            self.ping_once(what, seconds)

    def ping_once(self, what, seconds):
        self.ping_serial += 1
        serial = self.ping_serial
        start = time.monotonic()
        try:
            self.client_message(self.main, "WM_PROTOCOLS",
                                [self.atom("_NET_WM_PING"), X.CurrentTime, self.main, serial])
        except error.XError as e:
            raise Failure(f"the main window went: {e}")
        while True:
            while self.d.pending_events():
                event = self.d.next_event()
                if (event.type == X.ClientMessage and
                        event.client_type == self.atom("WM_PROTOCOLS") and
                        event.data[1][0] == self.atom("_NET_WM_PING") and
                        event.data[1][3] == serial):
                    waited = time.monotonic() - start
                    if waited > self.slowest[0]:
                        self.slowest = (waited, what)
                    return
            if time.monotonic() - start > seconds:
                break
            self.alive()
            time.sleep(0.002)
        self.alive()
        # The editor is stopped where it hangs: the sanitizer prints the stack of its main thread
        # (handle_abort), which a process-wide signal reaches first.
        os.kill(self.process.pid, signal.SIGABRT)
        try:
            self.process.wait(20)
        except subprocess.TimeoutExpired:
            self.process.kill()
        raise Failure(f"the window did not answer within {seconds:g} s after: {what}")

    def read_log(self):
        """What the editor wrote to standard error since the last look; a sanitizer's report
        fails the soak."""
        self.log.flush()
        with open(self.log_path, "rb") as f:
            f.seek(self.log_seen)
            new = f.read()
        self.log_seen += len(new)
        text = new.decode("utf-8", "replace")
        if os.environ.get("SOAK_VERBOSE"):
            for line in text.splitlines():
                print(f"    editor: {line}", flush=True)
        if REPORT.search(text):
            raise Failure(f"a sanitizer reported a fault: {report_line(text)}")
        return text

    # -- keys and the mouse ----------------------------------------------------------------------

    def keycode(self, keysym):
        """The key and whether Shift is held for the keysym, or None when no key makes it."""
        for code, index in self.d.keysym_to_keycodes(keysym):
            if index in (0, 1):
                return code, index == 1
        return None

    def key(self, combination):
        """A key with its modifiers, as "ctrl+shift+Left" or "a"."""
        *modifiers, name = combination.split("+") if combination != "+" else ["+"]
        if len(name) == 1:
            keysym = ord(name) if ord(name) < 0x100 else XK.string_to_keysym(name)
        else:
            keysym = XK.string_to_keysym(name)
        found = self.keycode(keysym) if keysym else None
        if not found:
            # A character no key makes is lent a key; a named key the keyboard lacks is left out.
            if len(name) == 1:
                self.type_foreign(name)
            return
        code, shifted = found
        held = [{"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L"}[m] for m in modifiers]
        if shifted and "Shift_L" not in held:
            held.append("Shift_L")
        held_codes = [self.d.keysym_to_keycode(XK.string_to_keysym(k)) for k in held]
        for c in held_codes:
            xtest.fake_input(self.d, X.KeyPress, c)
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        for c in reversed(held_codes):
            xtest.fake_input(self.d, X.KeyRelease, c)
        self.d.sync()

    def type_foreign(self, text):
        # xdotool lends a free key the character and gives it back after.
        subprocess.run(["xdotool", "type", "--delay", "20", text], check=False, timeout=30)

    def move(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=int(x), y=int(y))
        self.d.sync()

    def click(self, x, y, button=1, count=1, ctrl=False):
        self.move(x, y)
        control = self.d.keysym_to_keycode(XK.string_to_keysym("Control_L"))
        if ctrl:
            xtest.fake_input(self.d, X.KeyPress, control)
        for _ in range(count):
            xtest.fake_input(self.d, X.ButtonPress, button)
            xtest.fake_input(self.d, X.ButtonRelease, button)
        if ctrl:
            xtest.fake_input(self.d, X.KeyRelease, control)
        self.d.sync()

    def drag(self, start, end, steps=6):
        self.move(*start)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        self.d.sync()
        for i in range(1, steps + 1):
            self.move(start[0] + (end[0] - start[0]) * i / steps,
                      start[1] + (end[1] - start[1]) * i / steps)
            time.sleep(0.01)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()

    # -- the start and the end -------------------------------------------------------------------

    def wait_for_main_window(self):
        deadline = time.monotonic() + START_SECONDS
        while time.monotonic() < deadline:
            self.alive()
            self.read_log()
            for window in self.windows():
                if CAPTION.match(self.title(window)):
                    self.main = window
                    # The first answer may wait for the first paint of a slow start.
                    self.ping("the start", seconds=30)
                    return
            time.sleep(0.2)
        raise Failure(f"the main window did not show within {START_SECONDS} s")

    def language(self):
        """The language shown, told by the untitled formula's caption; None when unsure."""
        found = CAPTION.match(self.title(self.main))
        return LANGUAGE_OF[found.group(1)] if found else None

    def modified(self):
        return self.title(self.main).startswith("*")

    def close(self):
        """Closes the editor as a user does (its close button, its changes given up), so that it
        ends normally and the leak check runs; it must end with status 0 and leave no recovery
        file."""
        self.ask_to_close(self.main)
        deadline = time.monotonic() + 90
        answered = set()
        while self.process.poll() is None:
            if time.monotonic() > deadline:
                self.process.kill()
                raise Failure("the editor did not end after its window was closed")
            try:
                for window in self.foreign():
                    if window not in answered:
                        # "Save the changes?": No (Nie), the same key in both languages.
                        self.activate(window)
                        self.key("alt+n")
                        answered.add(window)
            except (error.XError, error.ConnectionClosedError):
                pass
            time.sleep(0.2)
        self.read_log()
        if self.process.returncode != 0:
            raise Failure(f"the editor ended with status {self.process.returncode} when closed")
        if os.path.exists(self.recovery):
            raise Failure("the recovery file stayed after a normal end")

    # -- the recovery file -----------------------------------------------------------------------

    def check_recovery(self, quiet=False):
        """The recovery file, when it changed, decoded and its formula read back by the command
        line program (a formula read back otherwise than kept is told). Quiet (no input for a
        while), a formula with unsaved changes must have its file."""
        if quiet:
            deadline = time.monotonic() + 6
            while (self.modified() and not os.path.exists(self.recovery) and
                   time.monotonic() < deadline):
                time.sleep(0.1)
            if self.modified() and not os.path.exists(self.recovery):
                raise Failure("the formula has unsaved changes but no recovery file")
        try:
            with open(self.recovery, "rb") as f:  # written elsewhere and renamed: whole
                data = f.read()
        except FileNotFoundError:
            return
        if data == self.recovery_checked:
            return
        header, blank, markup = data.partition(b"\n\n")
        lines = header.split(b"\n")
        fields = dict(line.split(b" ", 1) for line in lines[1:] if b" " in line)
        if (not blank or lines[0] != b"Formulant recovery 1" or
                fields.get(b"pid") != str(self.process.pid).encode() or
                fields.get(b"untitled") not in (b"0", b"1") or b"file" not in fields):
            raise Failure(f"the recovery file is not one of its format: {data[:300]!r}")
        try:
            text = markup.decode("utf-8")
        except UnicodeDecodeError:
            raise Failure(f"the recovery file's formula is not UTF-8: {markup[:300]!r}")
        read = subprocess.run([self.cli, "convert", "--from", "markup", "--to", "markup", "-"],
                              input=markup, capture_output=True, timeout=120,
                              cwd=os.environ["HOME"])
        why = read.stderr.decode("utf-8", "replace")
        if read.returncode != 0 or REPORT.search(why):
            raise Failure(f"the recovery file's formula does not read back (status "
                          f"{read.returncode}): {why.strip()}\n  formula: {text[:2000]!r}")
        # The program writes the .tex document (Windows-1250, trimmed); both have CR LF lines.
        kept = text.replace("\r\n", "\n").strip()
        back = read.stdout.decode("cp1250", "replace").replace("\r\n", "\n").strip()
        if back != kept:
            # Read back, but not as it was kept: told (the first few times), not failed.
            self.otherwise += 1
            if self.otherwise <= 3:
                at = next((i for i, (a, b) in enumerate(zip(kept, back)) if a != b),
                          min(len(kept), len(back)))
                start = max(0, at - 200)
                say(f"the recovery file's formula reads back as another one, from character "
                    f"{at} on:\n  kept: {kept[start:at + 200]!r}\n  read: {back[start:at + 200]!r}")
        self.recovery_checked = data
        self.readbacks += 1


class Soak:
    """The random steps and what is checked between them."""

    def __init__(self, editor, seed):
        self.e = editor
        self.seed = seed
        self.steps = collections.deque(maxlen=40)
        self.counts = collections.Counter()
        self.last_recovery = 0.0
        self.last_quiet = time.monotonic()
        self.beat = time.monotonic()

    def note(self, step, what):
        self.steps.append(f"{step:6d} {what}")
        # By hand, SOAK_VERBOSE=1 shows every step as it is taken.
        if os.environ.get("SOAK_VERBOSE"):
            print(f"    {self.steps[-1]}  [{self.e.title(self.e.main)}]", flush=True)

    # -- between the steps ---------------------------------------------------------------------

    def settle(self, what):
        """Waits for the editor's answer, then closes what the step opened: menus by Escape,
        dialogs and the guide by Escape (by their close button or Enter when Escape does
        nothing, which is told). Afterwards only the main window and the palettes are shown and
        one of them has the keys."""
        e = self.e
        for _ in range(30):
            self.beat = time.monotonic()
            e.ping(what)
            e.read_log()
            # The window manager shows a window a moment after the editor asked for it.
            time.sleep(0.03)
            if e.menus():
                e.key("Escape")
                # Escape leaves the menu bar chosen; one more leaves it.
                if not e.menus():
                    e.ping(what + " (Escape)")
                    e.key("Escape")
                continue
            foreign = e.foreign()
            # A closed window's number may be given to a new one.
            for gone in set(e.escalations) - set(foreign):
                del e.escalations[gone]
            if not foreign:
                if e.active() not in [e.main] + e.palettes():
                    e.activate(e.main)
                return
            window = foreign[-1]
            if not e.escalations[window]:
                e.closed[e.title(window) or "(untitled window)"] += 1
            if e.active() != window:
                e.activate(window)
            tries = e.escalations[window]
            e.escalations[window] += 1
            if tries < 3:
                e.key("Escape")
            elif tries == 3:
                say(f"Escape does not close \"{e.title(window)}\"; its close button is used")
                e.ask_to_close(window)
            elif tries == 4:
                say(f"nor does its close button; Enter is used on \"{e.title(window)}\"")
                e.key("Return")
            else:
                raise Failure(f"the window \"{e.title(window)}\" cannot be closed")
        raise Failure(f"windows keep opening after: {what}")

    # -- the steps ---------------------------------------------------------------------------

    def main_point(self, r, top=0):
        """A point of the main window under its menu bar, `top` pixels lower or more (the menu
        bar itself is left alone: a click there could choose File > Exit)."""
        x, y, w, h = self.e.geometry(self.e.main) or (0, 0, 600, 500)
        top += MENU_BAR
        return x + r.randint(2, max(3, w - 3)), y + r.randint(top, max(top + 1, h - 3))

    def step(self, number):
        r = random.Random(f"{self.seed}:{number}")
        e = self.e
        kinds = ["type"] * 25 + ["move"] * 14 + ["edit"] * 14 + ["ctrl"] * 12 + \
                ["function"] * 3 + ["foreign"] * 2 + ["click"] * 10 + ["palette"] * 6 + \
                ["drag"] * 2 + ["wheel"] * 2 + ["popup"] * 3 + ["menu"] * 6 + ["file"] * 2 + \
                ["language"] * 1 + ["dialog"] * 1 + ["history"] * 3 + ["new"] * 1 + \
                ["pause"] * 2
        kind = r.choice(kinds)
        self.counts[kind] += 1
        if kind == "type":
            text = "".join(r.choice(TYPED) for _ in range(r.randint(1, 6)))
            self.note(number, f"type {text!r}")
            for c in text:
                e.key(c)
        elif kind == "move":
            name = r.choice(MOVES)
            held = r.choice(["", "", "", "shift+", "ctrl+"])
            self.note(number, f"key {held}{name}")
            for _ in range(r.choice([1, 1, 2, 3])):
                e.key(held + name)
        elif kind == "edit":
            name = r.choice(EDITS)
            self.note(number, f"key {name}")
            e.key(name)
        elif kind == "ctrl":
            name = "ctrl+" + r.choice(CTRL)
            self.note(number, f"key {name}")
            e.key(name)
        elif kind == "function":
            name = r.choice(FUNCTIONS)
            self.note(number, f"key {name}")
            e.key(name)
        elif kind == "foreign":
            text = "".join(r.choice(FOREIGN) for _ in range(r.randint(1, 3)))
            self.note(number, f"type {text!r}")
            e.type_foreign(text)
        elif kind == "click":
            x, y = self.main_point(r)
            button = r.choice([1, 1, 1, 1, 2, 3])
            count = r.choice([1, 1, 1, 2])
            ctrl = r.random() < 0.15
            self.note(number, f"click {'ctrl+' if ctrl else ''}button {button} x{count} at "
                              f"({x},{y})")
            e.click(x, y, button, count, ctrl)
        elif kind == "palette":
            shown = e.palettes()
            which, fx, fy = r.random(), r.random(), r.random()
            button = r.choice([1, 1, 1, 1, 3])
            if not shown:
                # A palette is shown first (Ctrl+W, Ctrl+G, Ctrl+M, Ctrl+D).
                name = "ctrl+" + r.choice("wgmd")
                self.note(number, f"key {name} (a palette)")
                e.key(name)
                return
            window = shown[int(which * len(shown))]
            g = e.geometry(window)
            if g:
                x, y = g[0] + int(fx * (g[2] - 1)), g[1] + int(fy * (g[3] - 1))
                self.note(number, f"click button {button} at ({x},{y}) on palette "
                                  f"\"{e.title(window)}\"")
                e.click(x, y, button)
        elif kind == "drag":
            start, end = self.main_point(r, top=40), self.main_point(r, top=40)
            self.note(number, f"drag {start} to {end}")
            e.drag(start, end)
        elif kind == "wheel":
            x, y = self.main_point(r, top=40)
            button = r.choice([4, 5, 6, 7])
            count = r.randint(1, 4)
            self.note(number, f"wheel button {button} x{count} at ({x},{y})")
            e.click(x, y, button, count, ctrl=r.random() < 0.2)
        elif kind == "popup":
            # An element's menu (right button, or Ctrl + right button) and an entry of it.
            x, y = self.main_point(r, top=40)
            ctrl = r.random() < 0.5
            fx, fy, choose = r.random(), r.random(), r.random() < 0.7
            self.note(number, f"click {'ctrl+' if ctrl else ''}button 3 at ({x},{y}), then "
                              f"{'an entry' if choose else 'Escape'}")
            e.click(x, y, 3, ctrl=ctrl)
            e.ping(self.steps[-1])
            time.sleep(0.05)
            menus = e.menus()
            if menus and choose:
                g = e.geometry(menus[-1])
                if g:
                    e.click(g[0] + 2 + int(fx * (g[2] - 5)), g[1] + 2 + int(fy * (g[3] - 5)))
        elif kind == "menu":
            self.menu_walk(number, r)
        elif kind == "file":
            self.file_entry(number, r)
        elif kind == "language":
            # Options > English or Polish: the last two entries, reached upwards.
            language = e.language()
            if language == "pl":
                self.menu_keys(number, ["alt+c", "Up", "Up", "Return"])
            elif language == "en":
                self.menu_keys(number, ["alt+o", "Up", "Return"])
        elif kind == "dialog":
            self.dialog_play(number, r)
        elif kind == "new":
            self.new_formula(number)
        elif kind == "history":
            # Undo a few times (now and then far back), then redo some of it: a lone Ctrl+Y
            # seldom has anything to redo.
            undos = r.randint(20, 150) if r.random() < 0.15 else r.randint(1, 6)
            redos = r.randint(0, undos)
            self.note(number, f"keys ctrl+z x{undos} ctrl+y x{redos}")
            for i, k in enumerate(["ctrl+z"] * undos + ["ctrl+y"] * redos):
                e.key(k)
                # Each answer waits for ten keys at most: a long run of them is no hang.
                if i % 10 == 9:
                    e.ping(self.steps[-1])
        elif kind == "pause":
            seconds = r.uniform(0.2, 1.5)
            self.note(number, f"pause {seconds:.1f} s")
            time.sleep(seconds)

    def menu_keys(self, number, keys):
        """Keys given to a menu one at a time, each after the editor has answered the last."""
        self.note(number, "menu " + " ".join(keys))
        for k in keys:
            self.e.key(k)
            self.e.ping(self.steps[-1])

    def menu_walk(self, number, r):
        """A menu other than File opened by its letter, walked through and left (Enter on an
        entry, or Escape). The walk never reaches File: Left and Right move to the next menu
        only while File stays out of reach (Insert, disabled while a field is edited, is passed
        over), and no letter is typed into an open menu."""
        language = self.e.language()
        letters = MENU_LETTERS.get(language, "?e????")
        first = r.choice([i for i in range(1, 6) if letters[i] != "?"])
        low = high = first
        keys = ["alt+" + letters[first]]
        for _ in range(r.randint(0, 8)):
            k = r.choice(["Down", "Down", "Down", "Up", "Right", "Left"])
            if k == "Right":
                step = 2 if high == 2 else 1
                if high + step > 5:
                    k = "Down"
                else:
                    high += step
            elif k == "Left":
                step = 2 if low == 4 else 1
                if low - step < 1:
                    k = "Up"
                else:
                    low -= step
            keys.append(k)
        keys.append("Return" if r.random() < 0.7 else "Escape")
        self.menu_keys(number, keys)

    def file_entry(self, number, r):
        """An entry of File other than Exit, by its letter in the language shown; in the
        Export/Import submenu any entry."""
        language = self.e.language()
        entry = r.randrange(7)
        downs = r.randrange(9)
        if language is None:
            self.note(number, "File menu left alone: the language shown is unsure")
            return
        letter = FILE_ENTRIES[language][entry]
        keys = ["alt+" + MENU_LETTERS[language][0], letter]
        if entry == 4:
            keys += ["Down"] * downs + ["Return"]
        self.menu_keys(number, keys)

    def new_formula(self, number):
        """File > New, the changes given up: the formula and its history start afresh (the
        question's Escape, which the other steps give it, keeps the old one)."""
        language = self.e.language()
        if language is None:
            self.note(number, "File menu left alone: the language shown is unsure")
            return
        self.menu_keys(number, ["alt+" + MENU_LETTERS[language][0], "n"])
        for window in self.e.shown_foreign():
            if re.search(r"Pytanie|Question", self.e.title(window)):
                self.note(number, "the changes given up: Alt+N")
                self.e.activate(window)
                self.e.key("alt+n")

    def dialog_play(self, number, r):
        """The zoom or the value dialog opened from its menu and given random keys."""
        language = self.e.language()
        zoom = r.random() < 0.5
        keys = [r.choice(list("0123456789") + ["Tab", "BackSpace", "Up", "Down", "minus",
                                               "comma", "period", "Return", "x"])
                for _ in range(r.randint(1, 8))]
        if language is None:
            self.note(number, "dialog left alone: the language shown is unsure")
            return
        if zoom:
            opening = ["alt+" + MENU_LETTERS[language][2], "d" if language == "pl" else "c"]
        else:
            opening = ["alt+e", "o" if language == "pl" else "v"]
        self.menu_keys(number, opening)
        foreign = self.e.shown_foreign()
        if not foreign or self.e.title(foreign[-1]) not in PLAYFUL_DIALOGS:
            return
        self.note(number, f"keys in \"{self.e.title(foreign[-1])}\": " + " ".join(keys))
        for k in keys:
            self.e.key(k)
        self.e.ping(self.steps[-1])

    # -- the run -------------------------------------------------------------------------------

    def run(self, seconds):
        e = self.e
        e.wait_for_main_window()
        say(f"the editor runs (pid {e.process.pid}); steps for {seconds:g} s")
        self.settle("the start")
        end = time.monotonic() + seconds
        number = 0
        while time.monotonic() < end:
            number += 1
            self.step(number)
            self.settle(self.steps[-1] if self.steps else "the start")
            now = time.monotonic()
            if now - self.last_quiet > 20:
                # A quiet moment: the kept formula catches up with the window.
                self.note(number, "quiet: recovery file checked")
                time.sleep(1.5)
                e.check_recovery(quiet=True)
                self.last_quiet = self.last_recovery = time.monotonic()
            elif now - self.last_recovery > 2:
                e.check_recovery()
                self.last_recovery = now
        self.settle("the last step")
        time.sleep(1.5)
        e.check_recovery(quiet=True)
        self.steps.append("  (end) the editor closed")
        e.close()
        return number


def watchdog(soak, editor):
    """Ends the soak when it stops making progress (an X call that never returns)."""
    while True:
        time.sleep(10)
        if time.monotonic() - soak.beat > 300:
            say("FAILED: the soak itself stopped making progress")
            try:
                editor.process.kill()
            finally:
                os._exit(1)


def main():
    program, cli, seconds, seed = sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4]
    log_path = os.environ["SOAK_LOG"]
    editor = Editor(program, cli, os.environ["XDG_STATE_HOME"], log_path)
    soak = Soak(editor, seed)
    threading.Thread(target=watchdog, args=(soak, editor), daemon=True).start()
    started = time.monotonic()
    try:
        steps = soak.run(seconds)
    except (Failure, error.ConnectionClosedError, BrokenPipeError) as failure:
        say(f"FAILED with seed {seed}: {failure}")
        say("the last steps, oldest first:")
        for line in soak.steps:
            print("    " + line)
        if editor.process.poll() is None:
            editor.process.kill()
            editor.process.wait()
        editor.log.flush()
        with open(log_path, "rb") as f:
            text = f.read().decode("utf-8", "replace")
        start = report_start(text)
        if start is not None:
            text = text[start:]
        lines = text.splitlines()
        if lines:
            say(f"the editor's standard error{'' if start is None else ' (from the report)'}:")
            for line in lines[:400]:
                print("    " + line)
        return 1
    lines = [l for l in open(log_path, encoding="utf-8", errors="replace").read().splitlines()
             if l.strip()]
    say(f"passed: {steps} steps in {time.monotonic() - started:.0f} s "
        f"({', '.join(f'{k} {n}' for k, n in sorted(soak.counts.items()))}); slowest answer "
        f"{editor.slowest[0]:.2f} s after: {editor.slowest[1]}")
    say(f"recovery file read back {editor.readbacks} times ({editor.otherwise} as another "
        f"formula); windows closed: " +
        ", ".join(f"{t} {n}" for t, n in editor.closed.most_common()))
    if lines:
        say(f"the editor wrote {len(lines)} lines to standard error, among them:")
        for line in list(dict.fromkeys(lines))[:15]:
            print("    " + line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
