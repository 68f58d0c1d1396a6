#!/usr/bin/python3
"""What a screen reader finds of cmdform: the accessibility tree of the real program, read over
AT-SPI as a screen reader reads it.

Run inside tests/e2e/x-session and tests/a11y/a11y-session, which give it an X display with a
window manager and an accessibility bus of its own:

    x-session a11y-session tst_a11y.py CMDFORM

Every cmdform it starts is stopped by its process id when its test ends, and every wait polls
with a deadline.
"""

import os
import subprocess
import sys
import tempfile
import unittest

from atspi_tree import WAIT_S, application_of, children, descendants, quiet_pyatspi, role, showing, wait_for


CMDFORM = None


def outline(window):
    """(role, name) of each object shown in window, in the tree's order, list entries left out."""
    return [(role(o), o.name) for o in descendants(window)
            if showing(o) and role(o) not in ("filler", "list", "list item", "scroll bar")]


def find(window, test):
    return next((o for o in descendants(window) if test(o)), None)


def first(window, role_name, name=None):
    return find(window, lambda o: role(o) == role_name and (name is None or o.name == name))


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def do_action(accessible, action):
    actions = accessible.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        raise AssertionError(f"{role(accessible)} '{accessible.name}' has no action {action}: {names}")
    actions.doAction(names.index(action))


class Cmdform:
    """cmdform started on a template, and its application in the accessibility tree."""

    def __init__(self, line, options=(), name="every.cmdform"):
        self.folder = tempfile.TemporaryDirectory()
        path = os.path.join(self.folder.name, name)
        with open(path, "w", encoding="utf-8") as template:
            template.write(line + "\n")
        self.process = subprocess.Popen([CMDFORM, *options, path], cwd=self.folder.name,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
        self.application = None

    def wait_until_shown(self):
        self.application = wait_for("cmdform in the accessibility tree", self.find_application)

    def find_application(self):
        return application_of(self.process.pid)

    def window(self, role_name, name=None):
        """Waits for a window of the role shown by cmdform, named name when given."""
        what = f"a {role_name}" + (f" named '{name}'" if name else "")

        def look():
            for window in children(self.application):
                if role(window) == role_name and showing(window) and (name is None or window.name == name):
                    return window
            return None
        return wait_for(what, look)

    def exit_status(self):
        return self.process.wait(timeout=WAIT_S)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.folder.cleanup()


def setUpModule():
    quiet_pyatspi()


class TestAccessibility(unittest.TestCase):
    def start(self, line, options=()):
        cmdform = Cmdform(line, options)
        self.addCleanup(cmdform.stop)
        cmdform.wait_until_shown()
        return cmdform

    # Every input is named after its caption and has the role of its kind; the caption line
    # reads as shown, the separator is a separator, and the combo boxes are named after their
    # captions, not after the entries they show.
    def test_dialog_of_every_kind(self):
        cmdform = self.start("record <It|&Options> <@Is|&Name|a> <Ip|&Folder|/tmp> <Ic|&Browser|lynx|links> "
                             "<Im|&Quality|High|-q 9|Low|-q 1> <Ix|&Verbose|-v> <Ir|&Format|PNG|png|JPEG|jpg> "
                             "<It|-> <It|Fish && chips>")
        dialog = cmdform.window("dialog", "every")
        self.assertEqual(outline(dialog), [
            ("label", "Options"),
            ("label", "Name"), ("text", "Name"),
            ("label", "Folder"), ("text", "Folder"), ("push button", "Browse"),
            ("label", "Browser"), ("combo box", "Browser"), ("text", "Browser"),
            ("label", "Quality"), ("combo box", "Quality"), ("text", "Quality"),
            ("check box", "Verbose"),
            ("panel", "Format"), ("radio button", "PNG"), ("radio button", "JPEG"),
            ("separator", ""),
            ("label", "Fish & chips"),
            ("push button", "OK"), ("push button", "Cancel"),
        ])
        # The entry a combo box shows is read from its text child, the editable box's field or the
        # pick-only box's entry, as screen readers do.
        self.assertEqual(text_of(first(first(dialog, "combo box", "Browser"), "text")), "lynx")
        self.assertEqual(text_of(first(first(dialog, "combo box", "Quality"), "text")), "High")

    # The keys of a path row are told where the focus is, on the field; the button's description
    # is plain text, not the markup of its tooltip.
    def test_path_row_tells_of_its_keys(self):
        cmdform = self.start("record <@Ip|&Folder|/tmp>")
        dialog = cmdform.window("dialog", "every")
        field = first(dialog, "text", "Folder")
        self.assertIn("F4", field.description)
        self.assertIn("Shift+F4", field.description)
        button = first(dialog, "push button", "Browse")
        self.assertIn("(F4)", button.description)
        self.assertIn("“Folder”", button.description)
        for markup in ("<p>", "<br>", "&lt;", "\u00a0"):
            self.assertNotIn(markup, button.description)

    # After a command that wrote to both streams and failed: a window (a frame), its text areas
    # named, and the failure and the lines from standard error told in words, not by colour.
    def test_output_window_of_a_failed_command(self):
        cmdform = self.start('sh -c "echo to-output; echo to-errors 1<>>&2; exit 3" <@Is|&Name|a>',
                             ["--show-output"])
        dialog = cmdform.window("dialog", "every")
        do_action(first(dialog, "push button", "OK"), "Press")
        window = cmdform.window("frame", "sh — cmdform")
        status = wait_for("the status of the ended command",
                          lambda: find(window, lambda o: role(o) == "label" and "status 3" in o.name))
        self.assertTrue(status.name.startswith("Failed: exited with status 3"), status.name)

        command_line = first(window, "text", "The command line")
        self.assertIsNotNone(command_line, outline(window))
        self.assertEqual(text_of(command_line), 'sh -c "echo to-output; echo to-errors 1>&2; exit 3" a')
        output = first(window, "text", "Output")
        self.assertIsNotNone(output, outline(window))
        self.assertEqual(text_of(output), "to-output\nto-errors")
        self.assertIn("1 of 2 lines went to standard error", output.description)
        self.assertTrue(output.description.endswith("The last of them: to-errors"), output.description)
        answer = first(window, "text", "Answer to the command")
        self.assertIsNotNone(answer, outline(window))
        self.assertIn("Ctrl+D ends its input", answer.description)

        do_action(first(window, "push button", "Close"), "Press")
        self.assertEqual(cmdform.exit_status(), 3)

    # An error box is an alert whose icon is named: the icon is what tells an error from a note.
    def test_error_box(self):
        cmdform = self.start("no-such-program-for-cmdform <@Is|&Name|a>")
        dialog = cmdform.window("dialog", "every")
        do_action(first(dialog, "push button", "OK"), "Press")
        box = cmdform.window("alert")
        self.assertIsNotNone(first(box, "image", "Error"), outline(box))
        said = 'Cannot run "no-such-program-for-cmdform": not found in PATH\ncmdform --check '
        self.assertIsNotNone(find(box, lambda o: role(o) == "label" and o.name.startswith(said)), outline(box))
        do_action(first(box, "push button", "OK"), "Press")
        # The dialog stays for another try; Cancel closes it.
        do_action(first(cmdform.window("dialog", "every"), "push button", "Cancel"), "Press")
        self.assertEqual(cmdform.exit_status(), 0)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: tst_a11y.py CMDFORM [unittest arguments]")
    CMDFORM = sys.argv.pop(1)
    unittest.main(verbosity=2)
