# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program as a screen reader does, over AT-SPI.

Prints the accessible tree, then switches to the value-to-colour panel, types a
value through the accessibility interface, and reports what the program told
assistive technology while its timers ticked: events while it changed things,
and none while it sat idle. Run by run_dump.sh; not part of the test suite,
which must not need D-Bus.
"""
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The per-interface getters are the ones Debian 12's bindings offer.
warnings.simplefilter("ignore", DeprecationWarning)


def find_app(name, seconds=15):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app and (app.get_name() or "").lower() == name:
                return app
        time.sleep(0.2)
    sys.exit(f"no application named {name} on the accessibility bus")


def text_of(node):
    text = node.get_text_iface()
    if text is None:
        return None
    return text.get_text(0, text.get_character_count())


def describe(node):
    role = node.get_role_name()
    parts = [role, repr(node.get_name() or "")]
    description = node.get_description()
    if description:
        parts.append(f"description={description!r}")
    text = text_of(node)
    if text is not None and role not in ("label", "link"):
        parts.append(f"text={text!r}")
    if not node.get_state_set().contains(Atspi.StateType.SHOWING):
        parts.append("(not showing)")
    return " ".join(parts)


def dump(node, depth=0, out=None):
    out = out if out is not None else []
    out.append("  " * depth + describe(node))
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            dump(child, depth + 1, out)
    return out


def find(node, role, name):
    if node.get_role_name() == role and node.get_name() == name:
        return node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        found = child and find(child, role, name)
        if found:
            return found
    return None


class Events:
    def __init__(self):
        self.seen = []
        self.listener = Atspi.EventListener.new(self.on_event)
        for kind in ("object:text-changed", "object:property-change:accessible-name",
                     "object:property-change:accessible-description"):
            self.listener.register(kind)

    def on_event(self, event):
        source = event.source
        self.seen.append((event.type, source.get_role_name() if source else "?",
                          (source.get_name() if source else "") or ""))

    def take(self):
        seen, self.seen = self.seen, []
        return seen


def pump(seconds):
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def main():
    app = find_app("vellisk")
    print("== accessible tree at start")
    print("\n".join(dump(app)))

    events = Events()
    pump(1.5)
    print(f"\n== events over 1.5 s idle at start: {len(events.take())}")

    toggle = find(app, "menu item", "----> Load Value to Colour Converter <----")
    toggle.get_action_iface().do_action(0)
    entry = find(app, "text", "Enter value")
    entry.get_editable_text_iface().set_text_contents("4700")
    pump(1.5)
    print("\n== events while the encoder painted 4700:")
    for kind, role, name in events.take():
        print(f"  {kind} on {role} {name!r}")
    pump(1.5)
    print(f"\n== events over 1.5 s idle after: {len(events.take())}")

    print("\n== what shows after typing 4700")
    print("\n".join(line for line in dump(app.get_child_at_index(0)) if "not showing" not in line))

    find(app, "menu item", "About Vellisk").get_action_iface().do_action(0)
    pump(1.0)
    print("\n== the About window")
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is not None and window.get_name() == "About Vellisk":
            print("\n".join(dump(window)))


if __name__ == "__main__":
    main()
