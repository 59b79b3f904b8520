"""Measures how much room each jump of a timed route leaves: every jump in turn is moved
away from its time, two frames at a time, earlier and later until a try fails (at most
1 s either way; the other jumps stay), the whole level is played headless each time, and
the jump's window is the run of times around its own that still reach the next level.

    python3 tools/route/sweep.py LEVEL ROUTE.input [--jobs N] [--note]

Needs the release build (build/leapling). Prints each jump's window and the tightest;
--note writes each window into the route file, after the jump's mark.
"""
import json
import multiprocessing
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
GAME = os.path.join(ROOT, "build", "leapling")
FRAME = 1 / 60
STRIDE = 2  # frames between tries
STEPS = 30  # tries either way: one second
# A level ends well within this of its last jump (the flag's wait and the walk to it).
AFTER_LAST_JUMP = 60


def scene_of(level):
    return level if level <= 13 else level + 4


def reaches_next_level(level, lines):
    seconds = max(float(line.split()[0]) for line in lines) + AFTER_LAST_JUMP
    with tempfile.TemporaryDirectory() as store:
        with open(os.path.join(store, "store.json"), "w") as f:
            json.dump({"format": "leapling-store", "version": 1,
                       "keys": {"PlayerLevel": {"kind": "int", "value": level}}}, f)
        script = os.path.join(store, "route.input")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        out = subprocess.run([GAME, "--headless", "--ads", "none", "--store", store, "--scene",
                              str(scene_of(level)), "--seconds", str(seconds), "--input", script,
                              "--dump-state"], capture_output=True, text=True).stdout
        dump = json.loads(out[out.index("{"):])
        return dump["scene"] == scene_of(level + 1)


def window(args):
    """The width of the run of working times around the jump's own, in seconds."""
    level, lines, index = args
    own = float(lines[index].split()[0])

    def works(step):
        tried = list(lines)
        tried[index] = f"{own + step * STRIDE * FRAME:.4f} jump"
        return reaches_next_level(level, tried)

    if not works(0):
        return 0.0
    runs = 1
    for direction in (-1, 1):
        step = direction
        while abs(step) <= STEPS and works(step):
            runs += 1
            step += direction
    return runs * STRIDE * FRAME


def note(route, widths):
    """Writes each jump's window after its mark in the route file."""
    out, jump = [], 0
    for line in open(route).read().split("\n"):
        body = line.split("#")[0].split()
        if len(body) >= 2 and body[1] == "jump":
            mark = re.search(r"mark x [0-9.]+", line)
            comment = f"{mark.group(0)}, window {widths[jump]:.2f} s" if mark else \
                f"window {widths[jump]:.2f} s"
            line = f"{line.split('#')[0].rstrip()}  # {comment}"
            jump += 1
        out.append(line)
    with open(route, "w") as f:
        f.write("\n".join(out))


def main(argv):
    jobs = int(argv[argv.index("--jobs") + 1]) if "--jobs" in argv else 4
    level, route = int(argv[0]), argv[1]
    lines = [line.split("#")[0].strip() for line in open(route)]
    lines = [line for line in lines if line]
    jumps = [i for i, line in enumerate(lines) if line.split()[1] == "jump"]
    with multiprocessing.Pool(jobs) as pool:
        widths = pool.map(window, [(level, lines, index) for index in jumps])
    for number, (index, width) in enumerate(zip(jumps, widths), 1):
        print(f"jump {number} at {float(lines[index].split()[0]):.3f} s: window {width:.2f} s")
    tightest = min(widths)
    where = jumps[widths.index(tightest)]
    print(f"level {level}: tightest window {tightest:.2f} s, jump {widths.index(tightest) + 1} "
          f"at {float(lines[where].split()[0]):.3f} s")
    if "--note" in argv:
        note(route, widths)


if __name__ == "__main__":
    main(sys.argv[1:])
