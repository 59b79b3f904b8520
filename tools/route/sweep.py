"""Measures how much room each jump of a timed route leaves: every jump in turn is moved
from 1 s before to 1 s after its time, two frames at a time (the other jumps stay), the
whole level is played headless each time, and the jump's window is the run of times around
its own that still reach the next level.

    python3 tools/route/sweep.py LEVEL ROUTE.input

Needs the release build (build/leapling). Prints each jump's window and the tightest.
"""
import json
import multiprocessing
import os
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
GAME = os.path.join(ROOT, "build", "leapling")
FRAME = 1 / 60
STRIDE = 2  # frames between tries
STEPS = 30  # tries either way: one second


def scene_of(level):
    return level if level <= 13 else level + 4


def reaches_next_level(level, lines):
    with tempfile.TemporaryDirectory() as store:
        with open(os.path.join(store, "store.json"), "w") as f:
            json.dump({"format": "leapling-store", "version": 1,
                       "keys": {"PlayerLevel": {"kind": "int", "value": level}}}, f)
        script = os.path.join(store, "route.input")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        out = subprocess.run([GAME, "--headless", "--ads", "none", "--store", store, "--scene",
                              str(scene_of(level)), "--seconds", "400", "--input", script,
                              "--dump-state"], capture_output=True, text=True).stdout
        dump = json.loads(out[out.index("{"):])
        return dump["scene"] == scene_of(level + 1)


def trial(args):
    level, lines, index, time = args
    tried = list(lines)
    tried[index] = f"{time:.4f} jump"
    return reaches_next_level(level, tried)


def main(argv):
    level, route = int(argv[0]), argv[1]
    lines = [line.split("#")[0].strip() for line in open(route)]
    lines = [line for line in lines if line]
    jumps = [i for i, line in enumerate(lines) if line.split()[1] == "jump"]
    tightest = None
    with multiprocessing.Pool(4) as pool:
        for number, index in enumerate(jumps, 1):
            own = float(lines[index].split()[0])
            times = [own + k * STRIDE * FRAME for k in range(-STEPS, STEPS + 1)]
            ok = pool.map(trial, [(level, lines, index, t) for t in times])
            low = high = STEPS
            while low > 0 and ok[low - 1]:
                low -= 1
            while high < len(ok) - 1 and ok[high + 1]:
                high += 1
            width = (high - low + 1) * STRIDE * FRAME if ok[STEPS] else 0.0
            tightest = width if tightest is None else min(tightest, width)
            print(f"jump {number} at {own:.3f} s: window {width:.2f} s")
    print(f"level {level}: tightest window {tightest:.2f} s")


if __name__ == "__main__":
    main(sys.argv[1:])
