# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears as the keyboard moves through the program, read
over AT-SPI: every object it is told has the focus has a name and a role, the
items of a list are in the tree and each one arrowed to is reported, the
menu's "---" item is read by what it does, and signs are read as words.
Run by run_speech_test.sh; exits 1 with what failed.
"""
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def pump(seconds):
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def find_app(name, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app and (app.get_name() or "").lower() == name:
                return app
        time.sleep(0.2)
    sys.exit(f"no application named {name} on the accessibility bus")


def nodes(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from nodes(child)


def find(root, role, name):
    return next((n for n in nodes(root) if n.get_role_name() == role and n.get_name() == name), None)


class Focus:
    """The role and name of each object reported to take the focus."""

    def __init__(self):
        self.seen = []
        self.listener = Atspi.EventListener.new(self.on_event)
        self.listener.register("object:state-changed:focused")

    def on_event(self, event):
        if event.detail1 == 1 and event.source is not None:
            self.seen.append((event.source.get_role_name(), event.source.get_name() or ""))

    def take(self):
        seen, self.seen = self.seen, []
        return seen


def press(*keys):
    for key in keys:
        subprocess.run(["xdotool", "key", key], check=True)
        pump(0.3)


def main():
    app = find_app("vellisk")
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Vellisk$"], check=True,
                            capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
    pump(1.0)

    # The tree: a list's items under it; no "+/-" anywhere, its words instead.
    band = find(app, "combo box", "Band 1")
    check(band is not None, "no combo box named 'Band 1'")
    if band is not None:
        items = band.get_child_at_index(0)
        names = [items.get_child_at_index(i).get_name() for i in range(items.get_child_count())] if items else []
        check(items is not None and items.get_role_name() == "list", "Band 1's first child is not its list")
        check(names[:2] == ["0 - Black", "1 - Brown"] and len(names) == 10, f"Band 1's items: {names}")
    spoken = [n.get_name() or "" for n in nodes(app)]
    check(not [s for s in spoken if "+/-" in s], f"signs read as they show: {[s for s in spoken if '+/-' in s]}")
    check(any("plus or minus 20 percent" in s for s in spoken), "no note read 'plus or minus 20 percent'")

    focus = Focus()
    cases = [
        # what, keys, what must be heard last, then keys that leave it as it was
        ("the tolerance list opened and arrowed", ["alt+Down", "Down", "Down"],
         [("list item", "2% - Red"), ("list item", "5% - Gold")], ["Escape"]),
        ("F10", ["F10"], [("menu item", "Exit")], []),
        ("F10, then right to Help", ["Right"], [("menu item", "Visit My Website")], []),
        ("then right over the blank gap", ["Right"],
         [("menu item", "----> Load Value to Colour Converter <----")], ["Escape"]),
        ("Help's second item", ["F10", "Right", "Down"], [("menu item", "Show or hide band digits")],
         ["Escape", "Escape"]),
    ]
    for what, keys, expected, after in cases:
        press(*keys)
        pump(0.5)
        heard = focus.take()
        check(heard[-len(expected):] == expected, f"{what}: heard {heard}, expected to end with {expected}")
        check(all(name and role not in ("invalid", "unknown") for role, name in heard),
              f"{what}: something without a name or a role: {heard}")
        press(*after)
        pump(0.5)
        focus.take()

    if failures:
        print("\n".join(failures))
        sys.exit(1)
    print("what a screen reader hears: as it should")


if __name__ == "__main__":
    main()
