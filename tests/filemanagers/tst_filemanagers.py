#!/usr/bin/python3
"""The actions `cmdform --install-action` writes, offered and run by real file managers.

For each file manager that runs on an X display without a desktop (Thunar, PCManFM-Qt): the real
cmdform installs two actions into a home folder of the test's own, the manager is started on a
folder of files with awkward names, its context menu is opened and walked with the arrow keys
as a keyboard user walks it (the focus read over AT-SPI, as a screen reader reads it), and the
action is started with Return. The tests' recorder (tests/support/record_launch.cpp), first on the
manager's PATH under the name cmdform, records the words it is started with.

Run inside tests/e2e/x-session and tests/a11y/a11y-session:

    x-session a11y-session tst_filemanagers.py CMDFORM RECORD_LAUNCH

Every manager it starts is stopped by its process id when its test ends, and every wait polls
with a deadline.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
from atspi_tree import POLL_S, WAIT_S, application_of, descendants, quiet_pyatspi, role, showing, wait_for

CMDFORM = None
RECORD_LAUNCH = None

# How long the focus must rest before it is read.
SETTLE_S = 0.2

# A file manager's first start (its caches, its thumbnailer look-up) takes longer than a dialog's.
START_WAIT_S = 30.0

def run_keys(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


class FocusWatch:
    """The menu items that take the keyboard focus, as AT-SPI announces them: (name, place in
    the menu), a submenu's item as well."""

    def __init__(self):
        self.items = []
        pyatspi.Registry.registerEventListener(self.on_event, "object:state-changed:focused")

    def on_event(self, event):
        if event.detail1 and "menu" in role(event.source) and role(event.source) != "menu bar":
            self.items.append((event.source.name, event.source.getIndexInParent()))

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.on_event, "object:state-changed:focused")

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def settle(self):
        """Takes in the announcements until none has come for SETTLE_S: a menu announces
        itself and its first item as it opens, each after its own delay."""
        deadline = time.monotonic() + WAIT_S
        seen = -1
        quiet_since = time.monotonic()
        while time.monotonic() < deadline:
            self.pump()
            if len(self.items) != seen:
                seen = len(self.items)
                quiet_since = time.monotonic()
            elif time.monotonic() - quiet_since >= SETTLE_S:
                return
            time.sleep(POLL_S)
        raise AssertionError("the focus did not settle")

    def after_key(self, key):
        """The menu item focused once key is pressed and the announcements have settled."""
        count = len(self.items)
        run_keys(key)

        def look():
            self.pump()
            return len(self.items) > count

        wait_for(f"a menu item to take the focus on {key}", look)
        self.settle()
        return self.items[-1]


class Home:
    """A home folder of the test's own, with the folders of the XDG base directories in it."""

    def __init__(self, root):
        self.path = os.path.join(root, "home")
        self.environment = dict(os.environ, HOME=self.path,
                                XDG_CONFIG_HOME=os.path.join(self.path, ".config"),
                                XDG_DATA_HOME=os.path.join(self.path, ".local", "share"),
                                XDG_CACHE_HOME=os.path.join(self.path, ".cache"))
        os.makedirs(self.path)


class FileManagerTest:
    """The rows every manager runs; a subclass names the manager and opens its context menu."""

    PROGRAM = None
    # What the manager's status line says of the three files selected, in its releases' wordings.
    ALL_SELECTED = None

    def setUp(self):
        if shutil.which(self.PROGRAM) is None:
            self.fail(f"{self.PROGRAM} is missing; scripts/install-deps test installs it")
        root = tempfile.TemporaryDirectory()
        self.addCleanup(root.cleanup)
        self.root = root.name
        self.home = Home(self.root)
        # A template and files whose paths hold blanks and quotes, as users' paths do, and a file
        # name with a backslash, a line break and a dollar sign, which no quoting may reach.
        self.template_folder = os.path.join(self.root, "my \"templates\"")
        self.files = os.path.join(self.root, "it's files")
        os.makedirs(self.template_folder)
        os.makedirs(self.files)
        self.template = os.path.join(self.template_folder, "count words.cmdform")
        with open(self.template, "w", encoding="utf-8") as template:
            template.write("wc -w <@If|File|%1%>\n")
        names = ("don't panic.txt", "two  blanks.txt", "back\\slash\nline $HOME.txt")
        self.selected = [os.path.join(self.files, name) for name in names]
        for path in self.selected:
            with open(path, "w", encoding="utf-8") as file:
                file.write("some words\n")
        self.records = os.path.join(self.root, "records")
        os.makedirs(self.records)

    def install(self, name, *options):
        result = subprocess.run([CMDFORM, "--install-action", self.template, "--for", self.PROGRAM,
                                 "--name", name, "--link", *options],
                                env=self.home.environment, capture_output=True, text=True, timeout=30)
        self.assertEqual(result.returncode, 0, result.stderr)

    def start_manager(self):
        stand_in = os.path.join(self.root, "bin")
        os.makedirs(stand_in)
        os.symlink(RECORD_LAUNCH, os.path.join(stand_in, "cmdform"))
        environment = dict(self.home.environment, CMDFORM_RECORD_DIR=self.records,
                           PATH=stand_in + os.pathsep + os.environ["PATH"])
        manager = subprocess.Popen([self.PROGRAM, self.files], env=environment, cwd=self.home.path,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)

        def stop():
            if manager.poll() is None:
                manager.terminate()
                try:
                    manager.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    manager.kill()
                    manager.wait()
        self.addCleanup(stop)
        return wait_for(f"{self.PROGRAM} in the accessibility tree",
                        lambda: self.shown_window(application_of(manager.pid)), START_WAIT_S)

    def shown_window(self, application):
        if application is None:
            return None
        return next((o for o in descendants(application) if role(o) == "frame" and showing(o)), None)

    def select_all(self, window):
        """Selects every file shown, by the keys a user presses, and waits until the manager
        tells of the selection."""
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(window.get_process_id()),
                        "--name", f"^{re.escape(window.name)}$", "windowactivate", "--sync"],
                       check=True, stdout=subprocess.DEVNULL, timeout=30)
        run_keys("ctrl+a")
        wait_for("the selection of every file", lambda: self.tells_selection(window))

    def tells_selection(self, window):
        return any(showing(o) and re.search(self.ALL_SELECTED, o.name) for o in descendants(window))

    def walk_menu(self, focus):
        """The names of the open menu's items, walked down with the arrow key until the first
        comes round again, where the focus then is."""
        focus.settle()
        items = []
        for _ in range(60):
            item = focus.after_key("Down")
            if items and item == items[0]:
                return [name for name, _ in items]
            items.append(item)
        self.fail(f"the menu did not come round in 60 steps: {items}")

    def finished_records(self):
        """The records the recorder has finished, one for each start (a record being written ends
        in ".part")."""
        return [os.path.join(self.records, name) for name in os.listdir(self.records) if not name.endswith(".part")]

    def arguments_recorded(self, path):
        """The arguments of a record: "args", their count, then each, every item ended by NUL."""
        with open(path, "rb") as record:
            items = [item.decode() for item in record.read().split(b"\0")]
        self.assertEqual(items[0], "args")
        return items[2:2 + int(items[1])]

    # The action is offered on the selection and started with every selected file, by absolute
    # path; an action for other files is not offered.
    def test_action_offered_and_started_with_the_selected_files(self):
        self.install("Count words")
        self.install("Shrink image", "--files", "*.png")
        window = self.start_manager()
        self.select_all(window)
        focus = FocusWatch()
        self.addCleanup(focus.close)
        self.open_context_menu(window)
        names = self.walk_menu(focus)
        self.assertIn("Count words", names)
        self.assertNotIn("Shrink image", names)

        # Down to the action from the first item, then Return, as a keyboard user starts it.
        focused = focus.items[-1]
        for _ in range(names.index("Count words")):
            focused = focus.after_key("Down")
        self.assertEqual(focused[0], "Count words")
        run_keys("Return")

        runs = wait_for("the action to start cmdform", self.finished_records)
        self.assertEqual(len(runs), 1, f"started {len(runs)} times")
        words = self.arguments_recorded(runs[0])
        self.assertEqual(words[:2], ["--", self.template])
        self.assertEqual(sorted(words[2:]), sorted(self.selected))


class TestThunar(FileManagerTest, unittest.TestCase):
    PROGRAM = "thunar"
    ALL_SELECTED = r"Selection: 3 files|3 files selected"

    def open_context_menu(self, window):
        run_keys("shift+F10")


class TestPcmanfmQt(FileManagerTest, unittest.TestCase):
    PROGRAM = "pcmanfm-qt"
    ALL_SELECTED = r"3 item(\(s\)|s) selected"

    # Its folder view opens no menu on a key: the menu opens on a right click on a selected file.
    def open_context_menu(self, window):
        name = os.path.basename(self.selected[0])
        item = wait_for(f"'{name}' shown", lambda: next(
            (o for o in descendants(window) if role(o) == "list item" and o.name == name and showing(o)), None))
        extents = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                        str(extents.y + extents.height // 2), "click", "3"], check=True)


def setUpModule():
    quiet_pyatspi()


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: tst_filemanagers.py CMDFORM RECORD_LAUNCH [unittest arguments]")
    CMDFORM = sys.argv.pop(1)
    RECORD_LAUNCH = sys.argv.pop(1)
    unittest.main(verbosity=2)
