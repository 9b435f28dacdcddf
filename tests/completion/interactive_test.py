#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Presses Tab in real interactive shells, bash and zsh, each on a
pseudo-terminal of its own with the completion loaded as a user's shell loads
it, and checks the words the line holds when Enter is pressed: what readline
and zle make of the completion's answers (quoting, the space after a word,
the slash after a folder) shows only there, not in the completion function.

    interactive_test.py <completion folder>

`vellisk` is a shell function in these shells that prints its arguments, so
nothing runs but the completion. A shell that is not installed, or a machine
with no pseudo-terminal to give, is skipped (exit 77, which ctest reports as
a skip).
"""
import os
import pty
import re
import select
import shutil
import sys
import tempfile
import time

completion_folder = os.path.abspath(sys.argv[1])

# The function prints its arguments after a marker that the echo of the typed
# line cannot hold, so the answer is told apart from what was typed.
PRINT_ARGUMENTS = "vellisk() { printf '%s%s' AR GS; printf '[%s]' \"$@\"; printf '\\n'; }"
ANSWER = re.compile(rb"ARGS((?:\[[^\]\r\n]*\])*)\r?\n")
READY = "echo RE''ADY"

SHELLS = {
    "bash": {
        "argv": ["bash", "--norc", "--noprofile", "-i"],
        "setup": [
            "PS1='$ '",
            "bind 'set bell-style none'",
            "bind 'set enable-bracketed-paste off'",
            f"source '{completion_folder}/vellisk.bash'",
            PRINT_ARGUMENTS,
        ],
    },
    "zsh": {
        "argv": ["zsh", "-f", "-i"],
        "setup": [
            "PS1='$ '",
            "unsetopt beep",
            f"fpath=('{completion_folder}' $fpath)",
            "autoload -Uz compinit && compinit -u -D",
            PRINT_ARGUMENTS,
        ],
    },
}

# (shell, keys typed before Enter, the arguments the function gets, text the
# terminal must show on the way, e.g. a list of choices).
CASES = [
    # A file name with a space is one word, quoted as the shell needs.
    ("bash", "vellisk combine 1k --stock my\t", ["combine", "1k", "--stock", "my stock.txt"], None),
    ("bash", "vellisk combine 1k --stock=my\t", ["combine", "1k", "--stock=my stock.txt"], None),
    ("bash", "vellisk combine 1k --stock my\\ s\t", ["combine", "1k", "--stock", "my stock.txt"], None),
    ("bash", "vellisk combine 1k --stock 'my s\t", ["combine", "1k", "--stock", "my stock.txt"], None),
    # A folder gets a slash and no space, so that typing goes on inside it.
    ("bash", "vellisk combine 1k --stock su\tin.txt", ["combine", "1k", "--stock", "subdir/in.txt"], None),
    # Lower case is accepted, so it completes, in the case typed.
    ("bash", "vellisk nearest 1k --series e19\t", ["nearest", "1k", "--series", "e192"], None),
    ("bash", "vellisk nearest 1k --series e1\t\t2", ["nearest", "1k", "--series", "e12"], rb"e12\s+e192"),
    ("bash", "vellisk nearest 1k --series E4\t", ["nearest", "1k", "--series", "E48"], None),
    ("zsh", "vellisk nearest 1k --series=E19\t", ["nearest", "1k", "--series=E192"], None),
    ("zsh", "vellisk nearest 1k --series e19\t", ["nearest", "1k", "--series", "E192"], None),
    ("zsh", "vellisk combine 1k --stock my\t", ["combine", "1k", "--stock", "my stock.txt"], None),
    ("zsh", "vellisk combine 1k --stock=su\tin.txt", ["combine", "1k", "--stock=subdir/in.txt"], None),
    ("zsh", "vellisk de\tred red re\t", ["decode", "red", "red", "red"], None),
    # measured: bands after the reading, in both shells.
    ("zsh", "vellisk meas\t4k7 yel\t", ["measured", "4k7", "yellow"], None),
    ("bash", "vellisk --json meas\t4k7 --accuracy 2% yel\t", ["--json", "measured", "4k7", "--accuracy", "2%", "yellow"], None),
]


class Shell:
    def __init__(self, argv, folder):
        env = {k: v for k, v in os.environ.items() if not k.startswith(("BASH", "ZDOTDIR", "ENV"))}
        env.update(TERM="xterm", HOME=folder, HISTFILE="/dev/null", LC_ALL="C.UTF-8", INPUTRC="/dev/null")
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(folder)
            os.execvpe(argv[0], argv, env)
        self.seen = b""

    def read_until(self, pattern, timeout=20):
        deadline = time.monotonic() + timeout
        while True:
            match = pattern.search(self.seen)
            if match:
                shown, self.seen = self.seen[: match.end()], self.seen[match.end():]
                return match, shown
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError(self.seen[-400:].decode(errors="replace"))
            ready, _, _ = select.select([self.fd], [], [], left)
            if ready:
                try:
                    chunk = os.read(self.fd, 4096)
                except OSError:
                    chunk = b""
                if not chunk:
                    raise EOFError(self.seen[-400:].decode(errors="replace"))
                self.seen += chunk

    def type(self, keys):
        # As a person types: each Tab is answered before the next key.
        for part in re.split(r"(\t)", keys):
            if part:
                os.write(self.fd, part.encode())
                time.sleep(0.15 if part == "\t" else 0.02)

    def close(self):
        os.write(self.fd, b"exit\n")
        try:
            os.waitpid(self.pid, 0)
        except ChildProcessError:
            pass
        os.close(self.fd)


def have_pseudo_terminal():
    """A chroot or container without /dev/pts mounted has none to give."""
    try:
        primary, secondary = os.openpty()
    except OSError as error:
        print(f"SKIP: no pseudo-terminal here ({error})")
        return False
    os.close(primary)
    os.close(secondary)
    return True


def main():
    if not have_pseudo_terminal():
        return 77
    failures = 0
    ran = 0
    skipped = []
    with tempfile.TemporaryDirectory() as folder:
        open(os.path.join(folder, "my stock.txt"), "w").close()
        os.mkdir(os.path.join(folder, "subdir"))
        for name, shell_setup in SHELLS.items():
            if not shutil.which(shell_setup["argv"][0]):
                print(f"SKIP: {name} is not installed")
                skipped.append(name)
                continue
            shell = Shell(shell_setup["argv"], folder)
            try:
                shell.type("\n".join(shell_setup["setup"] + [READY]) + "\n")
                shell.read_until(re.compile(rb"READY\r?\n"))
                for case_shell, keys, expected, shown in CASES:
                    if case_shell != name:
                        continue
                    ran += 1
                    shell.type(keys + "\n")
                    try:
                        match, on_screen = shell.read_until(ANSWER)
                    except (TimeoutError, EOFError) as error:
                        print(f"FAIL: {name}: {keys!r}: no answer; the terminal shows {error}")
                        failures += 1
                        break
                    got = re.findall(rb"\[([^\]]*)\]", match.group(1))
                    got = [word.decode() for word in got]
                    if got != expected:
                        print(f"FAIL: {name}: {keys!r} gave {got}, expected {expected}")
                        failures += 1
                    if shown and not re.search(shown, on_screen):
                        print(f"FAIL: {name}: {keys!r} did not show {shown!r}: {on_screen!r}")
                        failures += 1
            finally:
                shell.close()
    if failures:
        print(f"{failures} interactive completion check(s) failed")
        return 1
    print(f"{ran} completions typed in real shells gave the expected words")
    # Reported as skipped, not passed, when a shell could not be tried.
    return 77 if skipped else 0


if __name__ == "__main__":
    sys.exit(main())
