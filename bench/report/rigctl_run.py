"""Hamlib's rigctl on a simulator's device, one command at a time, each timed from its line
written to rigctl's next prompt."""

import os
import select
import shutil
import subprocess
import time

PROMPT = b"Rig command: "
# A pseudo-terminal has no modem lines: the backends' PTT on RTS or DTR would fail the open.
PTY_CONF = "--set-conf=ptt_type=None"
COMMAND_TIMEOUT = 60.0
FIELD_WAIT = 0.2  # a field prompt of set_channel has come when nothing follows for this long


def rigctl_found():
    return shutil.which("rigctl") is not None and shutil.which("stdbuf") is not None


class Rigctl:
    """rigctl in its interactive mode, its output line-buffered."""

    def __init__(self, model, device):
        self.model = model
        started = time.monotonic()
        self.proc = subprocess.Popen(
            ["stdbuf", "-oL", "-eL", "rigctl", "-m", str(model), "-r", device, "-s", "4800",
             PTY_CONF], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.output = b""
        text, at = self._until_prompt()
        self.open_ms = (at - started) * 1000
        self.open_error = None if PROMPT in text else text.decode(errors="replace").strip()

    def command(self, line):
        """Runs one command; (milliseconds, its output, whether it reported an error)."""
        sent = time.monotonic()
        self.proc.stdin.write((line + "\n").encode())
        self.proc.stdin.flush()
        text, at = self._until_prompt()
        out = text.decode(errors="replace").replace(PROMPT.decode(), "").strip()
        failed = PROMPT not in text or "error" in out.lower() or "not available" in out.lower()
        return (at - sent) * 1000, out, failed

    def channel(self, line, fields):
        """set_channel, its fields asked one by one: each prompt answered from `fields` by the
        start of its label, "0" for the others."""
        sent = time.monotonic()
        self.proc.stdin.write((line + "\n").encode())
        self.proc.stdin.flush()
        asked = b""
        while True:
            text, at = self._until_prompt(FIELD_WAIT)
            asked += text
            if PROMPT in text or not text.rstrip().endswith(b":"):
                break
            label = text.decode(errors="replace").strip().rsplit("\n", 1)[-1]
            value = next((v for k, v in fields.items() if label.lower().startswith(k.lower())),
                         "0")
            self.proc.stdin.write((value + "\n").encode())
            self.proc.stdin.flush()
        out = asked.decode(errors="replace").replace(PROMPT.decode(), "").strip()
        failed = PROMPT not in asked or "error" in out.lower()
        return (at - sent) * 1000, out, failed

    def can_set_channel(self):
        caps = subprocess.run(["rigctl", "-m", str(self.model), "--dump-caps"],
                              capture_output=True, text=True).stdout
        return any(line.startswith("Can set Channel:") and line.split(":")[1].strip() in "YE"
                   for line in caps.splitlines())

    def close(self):
        if self.proc.poll() is None:
            try:
                self.proc.stdin.write(b"q\n")
                self.proc.stdin.flush()
                self.proc.wait(timeout=10)
            except (BrokenPipeError, subprocess.TimeoutExpired):
                self.proc.kill()
                self.proc.wait()

    def _until_prompt(self, quiet=None):
        """Output up to and with the next prompt (or all until rigctl ends, the timeout, or
        `quiet` seconds without output)."""
        deadline = time.monotonic() + COMMAND_TIMEOUT
        fd = self.proc.stdout.fileno()
        at = time.monotonic()
        while PROMPT not in self.output:
            left = deadline - time.monotonic()
            if quiet is not None and self.output:
                left = min(left, quiet)
            ready, _, _ = select.select([fd], [], [], max(left, 0))
            if not ready:
                break
            data = os.read(fd, 4096)
            if not data:
                break
            at = time.monotonic()
            self.output += data
        end = self.output.find(PROMPT)
        cut = end + len(PROMPT) if end >= 0 else len(self.output)
        text, self.output = self.output[:cut], self.output[cut:]
        return text, at
