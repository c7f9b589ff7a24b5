#!/usr/bin/python3
"""What a screen reader hears from the editor, read through the accessibility tree (AT-SPI).

Run by run.sh (its own X server and session bus): atspi_check.py CHECK PROGRAM, where CHECK is
one of the functions named in CHECKS below. Exit status 0 when the check holds; the reason on
standard error otherwise.
"""

import os
import pty
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# A formula with an element of every kind the arrows can reach: a fraction, a plain sign, an
# index, a root, a Greek letter, a symbol, an integral, brackets, a function, a limit, an accent,
# a sum, a binomial and a stack of two fields.
FORMULA = (
    "\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}\\MFRMplain{+}"
    "\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}\\MFRMroot{}{\\MFRMplain{a}}\\alpha \\leq "
    "\\MFRMint{\\MFRMnplain{0}}{\\MFRMnplain{1}}{\\MFRMplain{t}}"
    "\\MFRMbrackets{\\left(}{\\MFRMplain{a}}{\\right)}\\sin "
    "\\MFRMlim{\\lim}{\\MFRMplain{n}}{\\MFRMplain{a}}\\hat{\\MFRMplain{v}}"
    "\\MFRMsum{\\MFRMplain{k}}{\\MFRMplain{n}}{\\MFRMplain{k}}"
    "\\MFRMchoose{\\MFRMplain{n}}{\\MFRMplain{k}}\\MFRMover{\\MFRMplain{a}}{\\MFRMplain{b}}"
)

# The keys of the walk through it and what each move must name: into the numerator and out, into
# the exponent and out, along the main row, and the whole formula.
WALK = [
    ("Up", "1"),
    ("Left", "ułamek: w liczniku: 1, w mianowniku: 2, koniec ułamka"),
    ("Right", "plus"),
    ("Right", "x do kwadratu"),
    ("Up", "2"),
    ("Left", "x do kwadratu"),
    ("Right", "pierwiastek z a, koniec pierwiastka"),
    ("Right", "alfa"),
    ("Right", "mniejsze lub równe"),
    ("Right", "całka od: 0 do: 1 z: t, koniec całki"),
    ("Right", "nawias okrągły: a, koniec nawiasu"),
    ("Right", "sin"),
    ("Right", "granica przy: n z: a, koniec granicy"),
    ("Right", "daszek nad: v, koniec akcentu"),
    ("Right", "suma od: k do: n z: k, koniec sumy"),
    ("Right", "symbol Newtona: n po k, koniec symbolu Newtona"),
    ("Right", "dwa pola: a, pod nim: b, koniec pól"),
    # The whole formula chosen: the paper, named by all of it.
    (
        "ctrl+a",
        "Wzór: ułamek: w liczniku: 1, w mianowniku: 2, koniec ułamka plus x do kwadratu "
        "pierwiastek z a, koniec pierwiastka, alfa mniejsze lub równe całka od: 0 do: 1 z: t, "
        "koniec całki, nawias okrągły: a, koniec nawiasu, sin granica przy: n z: a, koniec "
        "granicy, daszek nad: v, koniec akcentu, suma od: k do: n z: k, koniec sumy, symbol "
        "Newtona: n po k, koniec symbolu Newtona, dwa pola: a, pod nim: b, koniec pól",
    ),
]

# The same in the English interface: what a screen reader hears follows the language shown.
ENGLISH_ROW = [
    "fraction: numerator: 1, denominator: 2, end of fraction",
    "plus",
    "x squared",
    "square root of a, end of root",
    "alpha",
    "less than or equal to",
    "integral from: 0 to: 1 of: t, end of integral",
    "parenthesis: a, end of bracket",
    "sin",
    "limit as: n of: a, end of limit",
    "hat over: v, end of accent",
    "sum from: k to: n of: k, end of sum",
    "binomial coefficient: n choose k, end of binomial coefficient",
    "two fields: a, below it: b, end of fields",
]
ENGLISH_FORMULA = (
    "Formula: fraction: numerator: 1, denominator: 2, end of fraction plus x squared square root "
    "of a, end of root, alpha less than or equal to integral from: 0 to: 1 of: t, end of "
    "integral, parenthesis: a, end of bracket, sin limit as: n of: a, end of limit, hat over: v, "
    "end of accent, sum from: k to: n of: k, end of sum, binomial coefficient: n choose k, end "
    "of binomial coefficient, two fields: a, below it: b, end of fields"
)

# The toolbar's switches of the four palettes, and the palettes' own names.
PALETTES = ["Wzorce", "Greka", "Symbole", "Daszki i tyldy"]
PALETTE_WINDOWS = ["Wzorce", "Alfabet grecki", "Symbole", "Daszki i tyldy"]

# The elements of the formula's main row, in order.
MAIN_ROW = [WALK[1][1]] + [name for key, name in WALK[2:-1] if key == "Right"]

class Failure(Exception):
    pass


def pump(seconds, until=None):
    """Lets the events in for `seconds`, or until `until()` holds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if until and until():
            return True
        time.sleep(0.01)
    return bool(until and until())


def end(process, seconds):
    """Ends `process`, killed when it takes longer than `seconds`."""
    process.terminate()
    try:
        process.wait(seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class Editor:
    """The editor started on a formula file, with the focus events it sends recorded."""

    def __init__(self, program, formula=FORMULA, language="pl"):
        self.home = tempfile.mkdtemp(prefix="formulant-a11y-")
        self.focused = []  # (role name, name) of each object that got the focus
        self.focus = None  # the last of them
        # Qt sends only the events someone listens for: listen before the program starts.
        self.listener = Atspi.EventListener.new(self._on_focus)
        self.listener.register("object:state-changed:focused")
        path = os.path.join(self.home, "formula.tex")
        with open(path, "w", encoding="cp1250", newline="") as f:
            f.write(formula)
        env = dict(os.environ)
        env.update(
            {
                "HOME": self.home,
                "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
                "XDG_DATA_HOME": os.path.join(self.home, ".local/share"),
                "XDG_STATE_HOME": os.path.join(self.home, ".local/state"),
                "QT_QPA_PLATFORM": "xcb",
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                "QT_ACCESSIBILITY": "1",
                "LANGUAGE": language,
            }
        )
        self.process = subprocess.Popen([program, path], env=env)
        self.app = None
        if not pump(20, self._find_app):
            self.close()
            raise Failure("the editor did not appear on the accessibility bus")

    def _on_focus(self, event):
        if event.detail1 != 1:
            return
        try:
            self.focused.append((event.source.get_role_name(), event.source.get_name()))
            self.focus = event.source
        except GLib.Error:
            pass

    def _find_app(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    self.app = app
                    return self.frame() is not None
            except GLib.Error:
                continue
        return False

    def frame(self):
        for i in range(self.app.get_child_count()):
            child = self.app.get_child_at_index(i)
            if child is not None and child.get_role() == Atspi.Role.FRAME:
                return child
        return None

    def find(self, root, test):
        """Every object under `root` for which `test` holds."""
        found = []
        stack = [root]
        while stack:
            node = stack.pop()
            try:
                if test(node):
                    found.append(node)
                stack.extend(
                    c for c in (node.get_child_at_index(i) for i in range(node.get_child_count()))
                    if c is not None
                )
            except GLib.Error:
                continue
        return found

    def palettes(self):
        """The palette windows shown."""
        shown = []
        for i in range(self.app.get_child_count()):
            window = self.app.get_child_at_index(i)
            if window is not None and window.get_name() in PALETTE_WINDOWS:
                shown.append(window)
        return shown

    def paper(self):
        found = self.find(
            self.frame(), lambda n: n.get_name().startswith(("Wzór", "Formula"))
        )
        if not found:
            raise Failure("the paper is not in the window's tree")
        return found[0]

    def key(self, name):
        subprocess.run(["xdotool", "key", name], check=True)

    def type_text(self, text):
        subprocess.run(["xdotool", "type", text], check=True)

    def wait_focus(self, count, seconds=5):
        return pump(seconds, lambda: len(self.focused) >= count)

    def wait_start(self):
        """Waits until the editor has told its current element, as it does at the start."""
        if not pump(5, lambda: self.focused and self.focused[-1][0] == "list item"):
            raise Failure(f"the current element was not told at the start: {self.focused}")

    def close(self):
        end(self.process, 10)
        self.listener.deregister("object:state-changed:focused")
        shutil.rmtree(self.home, ignore_errors=True)


def walk_keys(editor):
    """The arrow keys of WALK; each move must name the element it reaches."""
    editor.wait_start()
    for key, expected in WALK:
        before = len(editor.focused)
        editor.key(key)
        if not editor.wait_focus(before + 1):
            raise Failure(f"{key}: no focus event (the focus went to {editor.focused[-1:]})")
        role, name = editor.focused[-1]
        if name != expected:
            raise Failure(f"{key}: the focus names {name!r} ({role}), expected {expected!r}")


def check_arrows(program):
    editor = Editor(program)
    try:
        walk_keys(editor)
    finally:
        editor.close()


def check_tree(program):
    editor = Editor(program)
    try:
        paper = editor.paper()
        name = paper.get_name()
        if name != WALK[-1][1]:
            raise Failure(f"the paper is named {name!r}")
        names = [paper.get_child_at_index(i).get_name() for i in range(paper.get_child_count())]
        expected = MAIN_ROW
        if names != expected:
            raise Failure(f"the paper's children are {names}, expected {expected}")
        fraction = paper.get_child_at_index(0)
        rows = [fraction.get_child_at_index(i).get_name() for i in range(fraction.get_child_count())]
        if rows != ["licznik: 1", "mianownik: 2"]:
            raise Failure(f"the fraction's rows are {rows}")
        # Every button of the toolbar has a name of its own.
        buttons = editor.find(
            editor.frame(),
            lambda n: n.get_role()
            in (Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX)
            and n.get_parent() is not None
            and n.get_parent().get_role() == Atspi.Role.TOOL_BAR,
        )
        toolbar = [b.get_name() for b in buttons]
        if len(toolbar) < 17 or len(set(toolbar)) != len(toolbar) or "" in toolbar:
            raise Failure(f"the toolbar's buttons are named {toolbar}")
        # The toolbar's palette switches open the palettes for a screen reader too; every
        # button of a palette has a name of its own there.
        for switch in PALETTES:
            toggle = [b for b in buttons if b.get_name() == switch][0]
            count = Atspi.Action.get_n_actions(toggle)
            with warnings.catch_warnings():
                # Deprecated for the localized name, but the one that does not change with it.
                warnings.simplefilter("ignore", DeprecationWarning)
                actions = [Atspi.Action.get_action_name(toggle, i) for i in range(count)]
            Atspi.Action.do_action(toggle, actions.index("Toggle") if "Toggle" in actions else 0)
        if not pump(5, lambda: len(editor.palettes()) == len(PALETTES)):
            raise Failure(f"the palette switches opened {len(editor.palettes())} palettes")
        for palette in editor.palettes():
            named = [
                b.get_name()
                for b in editor.find(palette, lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON)
            ]
            if len(set(named)) != len(named) or "" in named or len(named) < 10:
                raise Failure(f"the buttons of {palette.get_name()!r} are named {named}")
        symbols = [p for p in editor.palettes() if p.get_name() == "Symbole"][0]
        names = {b.get_name() for b in editor.find(symbols, lambda n: True)}
        if not {"mniejsze lub równe", "plus minus", "nieskończoność"} <= names:
            raise Failure(f"the symbols are named {sorted(names)}")
    finally:
        editor.close()


def type_into_field(program):
    """A letter typed on a selected field opens its edit box with the letter after the field's
    text, and the tree shows the text as it is typed; each letter goes in once, also when keys
    come faster than the accessibility bridge passes them on (it holds each until a screen
    reader has seen it, and sends it again)."""
    editor = None
    try:
        editor = Editor(program, "\\MFRMplain{x}")
        editor.wait_start()
        before = len(editor.focused)
        subprocess.run(["xdotool", "type", "--delay", "1", "ab"], check=True)
        if not editor.wait_focus(before + 1):
            raise Failure("a letter on a field: the edit box did not get the focus")
        role, name = editor.focused[-1]
        if role != "text":
            raise Failure(f"a letter on a field: the focus went to {name!r} ({role})")
        editor.type_text("yz")
        box = editor.focus
        if box.get_parent() is None or not box.get_parent().get_name().startswith("Wzór"):
            raise Failure("the edit box is not the paper's child")

        def text():
            return Atspi.Text.get_text(box, 0, -1)

        if not pump(5, lambda: text() == "xabyz"):
            raise Failure(f"the edit box shows {text()!r}, expected 'xabyz'")
        # A reader echoing words asks for the word at the caret, after the last letter: it is
        # the last word (asked of a line edit as Qt makes it, the program would stop answering).
        Atspi.set_timeout(2000, 2000)
        for boundary in (Atspi.TextBoundaryType.WORD_START, Atspi.TextBoundaryType.CHAR):
            try:
                with warnings.catch_warnings():
                    warnings.simplefilter("ignore", DeprecationWarning)
                    word = Atspi.Text.get_text_at_offset(box, 5, boundary).content
            except GLib.Error as error:
                raise Failure(f"the edit box does not answer at its end: {error}") from None
            if word != ("xabyz" if boundary == Atspi.TextBoundaryType.WORD_START else ""):
                raise Failure(f"at the end of the edit box, the {boundary.value_nick} is {word!r}")
    finally:
        if editor:
            editor.close()


def check_typing(program):
    type_into_field(program)


class Orca:
    """The screen reader itself, started before the editor. Without a speech synthesizer it
    still logs every utterance in its debug log. The log goes to a terminal, so that Orca writes
    it line by line, and is read as Orca goes."""

    MARKER = "SPEECH OUTPUT: '"

    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="formulant-orca-")
        self.said = []
        self.lock = threading.Lock()
        master, terminal = pty.openpty()
        env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   XDG_DATA_HOME=os.path.join(self.home, ".local/share"))
        self.process = subprocess.Popen(
            ["orca", "--replace", "--debug-file=" + os.ttyname(terminal)], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Kept open while Orca runs: a terminal nobody holds reads as an error until Orca opens it.
        self.terminal = terminal
        self.reader = threading.Thread(target=self._read, args=(master,), daemon=True)
        self.reader.start()
        if not self.wait_for(lambda said: bool(said), 20):
            self.stop()
            raise Failure("Orca did not start")

    def _read(self, master):
        pending = b""
        while True:
            try:
                chunk = os.read(master, 65536)
            except OSError:
                break
            if not chunk:
                break
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for line in lines:
                text = line.decode("utf-8", "replace")
                if self.MARKER in text:
                    # The utterance, then its voice settings: 'plus.'{'established': False}
                    text = text.split(self.MARKER, 1)[1]
                    with self.lock:
                        self.said.append(text[: text.rfind("'{")])
        os.close(master)

    def wait_for(self, test, seconds=10):
        """Waits until `test` holds for everything said so far."""

        def holds():
            with self.lock:
                return test(list(self.said))

        return pump(seconds, holds)

    def stop(self):
        # What it said is read already: it need not take its time to end.
        end(self.process, 1)
        os.close(self.terminal)
        self.reader.join(10)
        shutil.rmtree(self.home, ignore_errors=True)


def check_orca(program):
    orca = editor = None
    try:
        orca = Orca()
        editor = Editor(program)
        editor.wait_start()
        # Orca tells the window, then the current element.
        start = WALK[1][1]
        if not orca.wait_for(lambda said: any(s.removesuffix(".") == start for s in said)):
            raise Failure(f"Orca did not tell the window and the current element: {orca.said}")
        for key, expected in WALK:
            heard = len(orca.said)
            editor.key(key)
            # Each move is told, at a reader's pace: moves faster than Orca speaks are dropped
            # by it as stale, as they should be.
            if not orca.wait_for(
                lambda said: any(s.removesuffix(".") == expected for s in said[heard:])
            ):
                raise Failure(f"{key}: Orca said {orca.said[heard:]}, expected {expected!r}")
        editor.close()
        editor = None
        print("Orca said:", orca.said)
        # With Orca listening the bridge holds each key longer.
        type_into_field(program)
    finally:
        if editor:
            editor.close()
        if orca:
            orca.stop()


def check_english(program):
    """In the English interface the formula's elements and their places are named in English."""
    editor = Editor(program, language="en")
    try:
        paper = editor.paper()
        if paper.get_name() != ENGLISH_FORMULA:
            raise Failure(f"the paper is named {paper.get_name()!r}")
        names = [paper.get_child_at_index(i).get_name() for i in range(paper.get_child_count())]
        if names != ENGLISH_ROW:
            raise Failure(f"the paper's children are {names}, expected {ENGLISH_ROW}")
        fraction = paper.get_child_at_index(0)
        rows = [fraction.get_child_at_index(i).get_name() for i in range(fraction.get_child_count())]
        if rows != ["numerator: 1", "denominator: 2"]:
            raise Failure(f"the fraction's rows are {rows}")
    finally:
        editor.close()


CHECKS = {
    "arrows": check_arrows,
    "tree": check_tree,
    "typing": check_typing,
    "orca": check_orca,
    "english": check_english,
}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in CHECKS:
        print(f"usage: {sys.argv[0]} {{{'|'.join(CHECKS)}}} PROGRAM", file=sys.stderr)
        return 2
    Atspi.init()
    try:
        CHECKS[sys.argv[1]](sys.argv[2])
    except Failure as failure:
        print(f"{sys.argv[1]}: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
