"""What an assistive technology reads of a program's gradient editors, over
AT-SPI on the session bus of the environment it runs in.

    atspi_markers.py PID                      prints every marker
    atspi_markers.py PID EDITOR MARKER VALUE  sets that marker's value first

One line per marker, editors in the order of the tree (0 first):
editor, marker, name, value, description, focused (0 or 1), then the
marker's screen extents x, y, width, height; tab-separated.  Exit 2 when
the program is not on the bus (yet).
"""
import sys

import pyatspi


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def editors(node):
    """The accessibles whose children are sliders, depth first."""
    children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    children = [c for c in children if c is not None]
    if children and all(c.getRole() == pyatspi.ROLE_SLIDER for c in children):
        yield node
        return
    for child in children:
        yield from editors(child)


def main(argv):
    app = application(int(argv[1]))
    if app is None:
        return 2
    found = list(editors(app))
    if len(argv) == 5:
        marker = found[int(argv[2])].getChildAtIndex(int(argv[3]))
        marker.queryValue().currentValue = float(argv[4])
    for e, editor in enumerate(found):
        for m in range(editor.childCount):
            marker = editor.getChildAtIndex(m)
            box = marker.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            focused = marker.getState().contains(pyatspi.STATE_FOCUSED)
            fields = [e, m, marker.name, "%g" % marker.queryValue().currentValue, marker.description,
                      int(focused), box.x, box.y, box.width, box.height]
            print("\t".join(str(f) for f in fields))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
