"""The one way our scripts write what they generate, so that one flag makes any of them a
check. A script hands every file it makes to `write` (text or data, which must come out byte
for byte the same on every run) or to `write_drawing` (a PNG drawn from an SVG), between
`start` and `finish`, or through `run`.

    python3 tools/scenes/shop.py            # writes what differs, leaves the rest untouched
    python3 tools/scenes/shop.py --check    # writes nothing; names each file that differs
    python3 tools/art/build.py --force      # draws every picture again, stamps or not

A drawing carries a stamp instead of being compared byte for byte: a tEXt chunk
("generatedStamp") holding the script, a hash of the SVG it was drawn from and a hash of the
rest of the PNG. A check then needs no rasteriser: it makes the SVG text, compares its hash,
and tells a stale drawing from one edited since. A drawing whose stamp still holds is not
drawn again.

With --check, each file the script makes is printed on stdout ("made: path"), so that
tools/generated/check_all.py can tell which files no script makes.
"""
import hashlib
import os
import struct
import sys
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
STAMP_KEY = b"generatedStamp"
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


class _Run:
    """What one run of a script is doing: the script, its flags and what it found."""

    def __init__(self, script="", checking=False, force=False):
        self.script = script
        self.checking = checking
        self.force = force
        self.differing = []  # (relative path, what is wrong, what to do)
        self.made = []


_run = _Run()


def relative(path):
    return os.path.relpath(os.path.abspath(path), ROOT)


def start(script_file, argv):
    """Begins a run of the script at `script_file`; returns `argv` without --check and
    --force, which it takes for itself."""
    global _run
    _run = _Run(relative(script_file), "--check" in argv, "--force" in argv)
    return [arg for arg in argv if arg not in ("--check", "--force")]


def checking():
    return _run.checking


def forced():
    return _run.force


def script():
    return _run.script


def differs(path, why, remedy=None):
    """Records a file the check finds wrong, for scripts that compare in their own way;
    `remedy` says what to do when running the script again is not enough."""
    _run.differing.append((relative(path), why, remedy or f"run python3 {_run.script}"))


def _read(path):
    if not os.path.exists(path):
        return None
    with open(path, "rb") as handle:
        return handle.read()


def _put(path, data):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "wb") as handle:
        handle.write(data)


def write(path, data):
    """Writes `data` (str, as UTF-8, or bytes) to `path` when it differs from what is there;
    in a check, records the difference instead."""
    if isinstance(data, str):
        data = data.encode("utf-8")
    _run.made.append(relative(path))
    old = _read(path)
    if old == data:
        return
    if _run.checking:
        differs(path, "is missing" if old is None else f"differs from what {_run.script} makes")
    else:
        _put(path, data)


# ---------------------------------------------------------------- stamped drawings


def _digest(data):
    return hashlib.sha256(data).hexdigest()[:16]


def png_chunks(png):
    """(kind, body) of each chunk of a PNG, or None when it is not one."""
    if not png or not png.startswith(PNG_SIGNATURE):
        return None
    found, pos = [], len(PNG_SIGNATURE)
    while pos + 8 <= len(png):
        length, kind = struct.unpack(">I4s", png[pos:pos + 8])
        found.append((kind, png[pos + 8:pos + 8 + length]))
        pos += 12 + length
    return found


def png_chunk(kind, body):
    crc = zlib.crc32(kind + body) & 0xFFFFFFFF
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", crc)


def _unstamped(chunks):
    return PNG_SIGNATURE + b"".join(png_chunk(kind, body) for kind, body in chunks
                                    if not (kind == b"tEXt" and body.startswith(STAMP_KEY + b"\0")))


def _stamp_of(png):
    """(script, source hash) of a drawing whose stamp matches its contents, else None."""
    chunks = png_chunks(png)
    if chunks is None:
        return None
    for kind, body in chunks:
        if kind == b"tEXt" and body.startswith(STAMP_KEY + b"\0"):
            fields = body[len(STAMP_KEY) + 1:].decode("latin-1").split(" ")
            if len(fields) == 3 and fields[2] == _digest(_unstamped(chunks)):
                return fields[0], fields[1]
    return None


def stamped(png, source_hash):
    """The PNG with its stamp, right after its header."""
    chunks = png_chunks(png)
    if chunks is None or chunks[0][0] != b"IHDR":
        raise ValueError("the rasteriser did not make a PNG")
    bare = _unstamped(chunks)
    text = f"{_run.script} {source_hash} {_digest(bare)}".encode("latin-1")
    header_end = len(PNG_SIGNATURE) + 12 + len(chunks[0][1])
    return bare[:header_end] + png_chunk(b"tEXt", STAMP_KEY + b"\0" + text) + bare[header_end:]


def write_drawing(path, source, draw):
    """Writes the PNG `draw()` makes from the SVG text `source`, stamped, unless the file
    already carries the stamp of that source (or, in a check, records what is wrong)."""
    _run.made.append(relative(path))
    source_hash = _digest(source.encode("utf-8"))
    old = _read(path)
    stamp = _stamp_of(old)
    if stamp == (_run.script, source_hash) and not _run.force:
        return
    if _run.checking:
        if old is None:
            why = "is missing"
        elif stamp is None:
            why = f"was edited since {_run.script} drew it (or carries no stamp)"
        else:
            why = f"differs from what {_run.script} draws"
        differs(path, why)
        return
    png = stamped(draw(), source_hash)
    if png != old:
        _put(path, png)


# ---------------------------------------------------------------- the run


def finish():
    """Ends the run: names each differing file and how to make it again; returns the exit
    status (1 when anything differs)."""
    if _run.checking:
        for path in _run.made:
            print(f"made: {path}")
    for path, why, remedy in _run.differing:
        print(f"{path} {why}: {remedy}", file=sys.stderr)
    return 1 if _run.differing else 0


def run(script_file, make, argv=None):
    """start, make(), finish: the whole command line of a script that takes no arguments
    of its own."""
    rest = start(script_file, sys.argv[1:] if argv is None else argv)
    if rest:
        print(f"{_run.script}: unknown argument(s): {' '.join(rest)}; known: --check, --force",
              file=sys.stderr)
        return 2
    make()
    return finish()
