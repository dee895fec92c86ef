"""The five radios as the report drives them: program, simulator, Hamlib's model, the pause each
protocol prescribes before a block, which blocks the radio answers, and what the operator types."""

from dataclasses import dataclass

WIRE_BYTE_MS = 11 * 1000 / 4800  # 4800 baud, 8N2
BLOCK_BYTES = 5


@dataclass(frozen=True)
class Radio:
    name: str
    sim: str
    program: str
    hamlib: int
    pause_ms: int                 # before every block, the status request too
    answered: tuple = None        # opcodes the radio answers; None: every block (echo or reply)
    reads: bool = True            # the radio tells its state
    digits: int = 7               # digits typed for a frequency
    to_vfo: str = ""              # keys from the Front Panel's first field to the VFO in use
    first_channel: int = 0
    state: tuple = ()             # simulator start: differs from its defaults in every row
    shown: str = ""               # a text of that state on the screen

    def freq_text(self, digits):
        """The frequency text the frames show for typed digits."""
        d = digits.rjust(self.digits, "0")
        return f"{d[:-5]}.{d[-5:-2]}.{d[-2:]}"


def channel_options(count, first, mhz_digits, mode):
    return tuple(f"--mem={k}={k + 1:0{mhz_digits}d}.{k}23.40/{mode}"
                 for k in range(first, first + count))


DOWN = "\x1b[B"

RADIOS = [
    Radio("FT-980", "ft980", "TORVA980", 1031, 0, to_vfo=DOWN * 3,
          state=("--mode=vfo", "--band=ham", "--ham-freq=21.234.50", "--gen-freq=06.543.20",
                 "--vfo-mode=CWN") + channel_options(10, 0, 2, "AMN"),
          shown="HAM  21.234.50 CWN"),
    Radio("FT-747GX", "ft747", "TORVA747", 1005, 85, answered=("10",),
          state=("--vfo-a-freq=21.234.50", "--vfo-b-freq=06.543.20", "--vfo-a-mode=CWN",
                 "--vfo-b-mode=AMN") + channel_options(10, 0, 2, "AMN"),
          shown="VFO-A  21.234.50 CWN"),
    Radio("FT-757GX", "ft757", "TORVA757", 1006, 85, answered=(), reads=False, first_channel=1,
          shown="VFO-A  03.015.56"),
    Radio("FT-757GX/II", "ft757ii", "TORVAMK2", 1007, 85, answered=("0E", "10"),
          state=("--vfo-a-freq=21.234.50", "--vfo-b-freq=06.543.20", "--vfo-a-mode=CWN",
                 "--vfo-b-mode=AM") + channel_options(10, 0, 2, "AM"),
          shown="VFO-A  21.234.50 CWN"),
    Radio("FT-767GX", "ft767", "TORVA767", 1009, 25, digits=8,
          state=("--vfo-a-freq=021.234.50", "--vfo-b-freq=006.543.20", "--vfo-a-mode=CW",
                 "--vfo-b-mode=AM") + channel_options(10, 0, 3, "AM"),
          shown="VFO-A  021.234.50 CW"),
]


def line_ms(radio, blocks, answer_bytes):
    """The time the line needs for these blocks (as the simulator logged them) and the bytes the
    radio sent back: the prescribed pause before each block, and the wire time of each answered
    block and of the answers. A block without an answer goes out during the next pause."""
    if radio.answered is None:
        answered = len(blocks)
    else:
        answered = sum(1 for b in blocks if b[:2] in radio.answered)
    return len(blocks) * radio.pause_ms + (answered * BLOCK_BYTES + answer_bytes) * WIRE_BYTE_MS
