#!/usr/bin/env python3
"""The window as a desktop screen reader meets it, through the accessibility bus.

Runs the program given (a copy of it in a scratch folder, with its database beside it) on
the display and session bus it is started under, then, as a screen reader would: walks
the window's tree and lists every object shown with its role, name and value or text;
checks that every object a player acts on has a name and that each value bar reads the
figure its box draws; then sets the tonnage through the bar, presses a location button,
and moves the keyboard's mark down the equipment list, listening to what is announced.
Exits 0 when all holds, 1 with the faults otherwise.
"""

import collections
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The roles of the objects a player acts on: each, and each object the keyboard can rest
# on, must say what it is. A table's cells are left out: the rows under the last item are
# empty, as drawn.
INTERACTIVE = {
    "push button", "toggle button", "radio button", "check box", "scroll bar", "slider",
    "spin button", "text", "entry", "combo box", "list", "list item", "table", "menu",
    "menu item", "page tab",
}

faults = []


def fault(text):
    faults.append(text)
    print("FAULT: " + text)


def find_app(name, proc, timeout):
    """The application of a name once its window shows on the bus."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline and proc.poll() is None:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                frame = app.getChildAtIndex(0)
                # Built and shown: the frame holds its panels.
                if frame is not None and frame.childCount > 0:
                    return app
        time.sleep(0.1)
    return None


def value_of(obj):
    try:
        return obj.queryValue().currentValue
    except NotImplementedError:
        return None


def text_of(obj):
    try:
        t = obj.queryText()
    except NotImplementedError:
        return None
    return t.getText(0, -1)


def walk(root):
    """Every object shown below root, depth first, as (depth, object)."""
    out = []

    def down(obj, depth):
        for i in range(obj.childCount):
            child = obj.getChildAtIndex(i)
            if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
                continue
            out.append((depth, child))
            down(child, depth + 1)

    down(root, 0)
    return out


def describe(obj):
    parts = [obj.getRoleName(), repr(obj.name)]
    value = value_of(obj)
    if value is not None:
        v = obj.queryValue()
        parts.append("value=%g [%g..%g]" % (value, v.minimumValue, v.maximumValue))
    text = text_of(obj)
    if text is not None:
        parts.append("text=%r" % text)
    return " | ".join(parts)


def named(objects, role, name):
    for _, obj in objects:
        if obj.getRoleName() == role and obj.name == name:
            return obj
    return None


def wait_for(check, timeout=5.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if check():
            return True
        time.sleep(0.05)
    return check()


class Listener:
    """Records what the application announces while a step runs in the bus's loop."""

    KINDS = ["focus:", "object:state-changed:focused", "object:state-changed:checked",
             "object:state-changed:selected", "object:selection-changed",
             "object:property-change:accessible-value", "object:property-change:accessible-name",
             "object:active-descendant-changed", "object:text-changed"]

    def __init__(self, app_pid):
        self.pid = app_pid
        self.heard = []
        pyatspi.Registry.registerEventListener(self.on_event, *self.KINDS)

    def on_event(self, event):
        try:
            if event.host_application is None or event.host_application.get_process_id() != self.pid:
                return
            source = event.source
            self.heard.append((event.type, source.getRoleName(), source.name, event.detail1,
                               text_of(source), value_of(source)))
        except Exception:  # an object gone by the time it is read
            pass

    def run(self, step, expected, timeout=5.0):
        """Runs step inside the loop and listens until every expected announcement (kind,
        role, name, detail1 or None) is heard, or for timeout seconds; answers those not
        heard."""
        self.heard = []
        missing = list(expected)

        def start():
            step()
            GLib.timeout_add(int(timeout * 1000), stop)
            GLib.timeout_add(20, check)
            return False

        def check():
            missing[:] = [e for e in missing if not heard_any(self.heard, *e)]
            if missing:
                return True
            # A little longer, for what follows in the same breath.
            GLib.timeout_add(150, stop)
            return False

        def stop():
            pyatspi.Registry.stop()
            return False

        GLib.timeout_add(20, start)
        pyatspi.Registry.start()
        return [e for e in expected if not heard_any(self.heard, *e)]


def heard_any(heard, kind, role, name, detail1=None):
    return any(h[0].startswith(kind) and h[1] == role and h[2] == name and
               (detail1 is None or h[3] == detail1) for h in heard)


def show(heard):
    return "\n".join("    %s %s %r %s %r %r" % h for h in heard) or "    (nothing)"


def main():
    program = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               QT_QPA_PLATFORM="xcb")
    log = open(os.path.join(os.path.dirname(program), "program.log"), "w")
    proc = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        app = find_app("Tarvex", proc, 30)
        if app is None:
            print("the program's window never showed on the accessibility bus")
            return 1
        objects = walk(app)

        # The listing, and the counts by role.
        counts = collections.Counter()
        for depth, obj in objects:
            counts[obj.getRoleName()] += 1
            print("  " * depth + describe(obj))
        print("objects by role: " + ", ".join("%s %d" % kv for kv in sorted(counts.items())))

        nameless = [describe(o) for _, o in objects
                    if (o.getRoleName() in INTERACTIVE or
                        (o.getState().contains(pyatspi.STATE_FOCUSABLE) and
                         o.getRoleName() != "table cell")) and not o.name.strip()]
        for n in nameless:
            fault("no name: " + n)
        print("nameless objects a player acts on: %d" % len(nameless))

        # Each bar reads the figure its box draws.
        matched = 0
        for _, bar in objects:
            if bar.getRoleName() != "scroll bar":
                continue
            box = next((o for _, o in objects if o.getRoleName() == "label" and
                        o.name == bar.name and text_of(o) is not None), None)
            if box is None:
                continue
            matched += 1
            if float(text_of(box)) != value_of(bar):
                fault("bar %r reads %g, its box draws %r" % (bar.name, value_of(bar), text_of(box)))
        print("bars read against their boxes: %d" % matched)
        if matched < 15:
            fault("only %d bars have a box beside them" % matched)

        listener = Listener(proc.pid)
        # Give the program the time to learn that someone listens.
        time.sleep(0.3)

        def step(what, action, expected):
            missing = listener.run(action, expected)
            print("heard while %s:\n%s" % (what, show(listener.heard)))
            for kind, role, name, detail in missing:
                fault("not heard while %s: %s on the %s %r%s" % (
                    what, kind, role, name, "" if detail is None else " (%d)" % detail))

        # The tonnage set through its bar, as a screen reader sets a value: the bar and
        # the box beside it announce it, and read it.
        tonnage = named(objects, "scroll bar", "Tonnage")
        box = named(objects, "label", "Tonnage")
        step("setting the tonnage to 55",
             lambda: setattr(tonnage.queryValue(), "currentValue", 55.0),
             [("object:property-change:accessible-value", "scroll bar", "Tonnage", None),
              ("object:text-changed:insert", "label", "Tonnage", None)])
        if not wait_for(lambda: text_of(box) == "55" and value_of(tonnage) == 55):
            fault("the tonnage set to 55 reads %r, its bar %r" % (text_of(box), value_of(tonnage)))

        # Left Arm pressed: checked, the Head no longer, and the arm's slots shown.
        arm = named(objects, "push button", "Left Arm")
        action = arm.queryAction()
        press = next(i for i in range(action.nActions) if action.getName(i).lower() == "press")
        step("pressing Left Arm", lambda: action.doAction(press),
             [("object:state-changed:checked", "push button", "Left Arm", 1),
              ("object:state-changed:checked", "push button", "Head", 0)])
        if not arm.getState().contains(pyatspi.STATE_CHECKED):
            fault("Left Arm pressed does not read checked")
        if not any(o.getRoleName() == "list" and o.name == "Left Arm" for _, o in walk(app)):
            fault("Left Arm pressed shows no slots named Left Arm")

        # The window active, as under the player's hands: no window manager runs here to
        # make it so, and a click makes it (on the summary's frame, where a click does
        # nothing else). Then the keyboard on the equipment list, and its mark a row down.
        frame = app.getChildAtIndex(0)
        summary = named(objects, "panel", "Mech Summary")
        x, y, _, _ = summary.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(x + 3, y + 3, "b1c")
        if not wait_for(lambda: frame.getState().contains(pyatspi.STATE_ACTIVE)):
            fault("the window does not become active")
        table = named(objects, "table", "Equipment list")
        first = table.queryTable().getAccessibleAt(0, 0)
        second = table.queryTable().getAccessibleAt(1, 0)
        step("entering the equipment list", lambda: table.queryComponent().grabFocus(),
             [("object:state-changed:focused", "table cell", first.name, 1)])
        down = 116  # the Down key's code on the X server's default keymap
        step("pressing Down",
             lambda: pyatspi.Registry.generateKeyboardEvent(down, None, pyatspi.KEY_PRESSRELEASE),
             [("object:state-changed:focused", "table cell", second.name, 1),
              ("object:state-changed:selected", "table cell", second.name, 1)])
        if not second.getState().contains(pyatspi.STATE_SELECTED):
            fault("the row %r that Down marked does not read selected" % second.name)
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    print("%d passed, %d failed" % (1 if not faults else 0, 1 if faults else 0))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
