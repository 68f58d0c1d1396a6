"""Reading an application's accessibility tree over AT-SPI, as a screen reader reads it: the
looks and waits that the tests driving real programs through AT-SPI share."""

import time
import warnings

import pyatspi

# Every wait gives up after this long; a poll sleeps this long between two looks.
WAIT_S = 10.0
POLL_S = 0.05


def quiet_pyatspi():
    """Silences pyatspi's calls of parts that libatspi has since renamed. Call it from
    setUpModule, where the test runner's own warning filters are in place already."""
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")


def wait_for(what, look, wait_s=WAIT_S):
    """Polls look() until it returns something true, and returns that; fails after wait_s."""
    deadline = time.monotonic() + wait_s
    while True:
        found = look()
        if found:
            return found
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(POLL_S)


def children(accessible):
    # Read anew at each look: the tree changes under us as windows open and close.
    accessible.clear_cache()
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def role(accessible):
    """The role's name as AT-SPI gives it; newer AT-SPI (Debian 13) says "button" for a push button."""
    name = accessible.getRoleName()
    return "push button" if name == "button" else name


def application_of(pid):
    """The application of process pid in the accessibility tree, or None while it has none."""
    for application in children(pyatspi.Registry.getDesktop(0)):
        try:
            if application.get_process_id() == pid:
                return application
        except Exception:
            continue  # an application that went away while we looked
    return None
