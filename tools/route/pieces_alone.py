"""Plays each endless piece in levels made of it and flat ground alone, by their marks: the
bag then draws the piece and the flat in turn, with none to three more flats between, so
the piece's guards, ghosts and ferries meet the player at a different moment each time.

    python3 tools/route/pieces_alone.py [PIECE ...] [--levels FIRST LAST] [--windows LEVEL]
                                        [--jobs N]

Needs the release build (build/leapling_route). For every piece (all of the catalogue's
unless named, e.g. piece_ferry_pit.tmj) it plays the levels FIRST to LAST (14 to 33 unless
given) and prints how many times she met the piece and in which levels the marks did not
reach the flag; with --windows it also measures the windows of one such level
(leapling_route --windows) and prints the tightest.
"""
import json
import multiprocessing
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ROUTE = os.path.join(ROOT, "build", "leapling_route")
ASSETS = os.path.join(ROOT, "assets")
CATALOGUE = os.path.join(ASSETS, "config", "endless_pieces.json")
# In every level's band, so that the bag holds just the two.
EVERY_BAND = 4


def assets_with(piece, folder):
    """The game's assets, linked, but for a catalogue of the piece and the flat alone."""
    for entry in os.listdir(ASSETS):
        if entry != "config":
            os.symlink(os.path.join(ASSETS, entry), os.path.join(folder, entry))
    os.mkdir(os.path.join(folder, "config"))
    for entry in os.listdir(os.path.join(ASSETS, "config")):
        if entry != "endless_pieces.json":
            os.symlink(os.path.join(ASSETS, "config", entry), os.path.join(folder, "config", entry))
    with open(CATALOGUE) as f:
        catalogue = json.load(f)
    catalogue["pieces"] = [{"file": piece, "difficulty": EVERY_BAND},
                           {"file": catalogue["flat"], "difficulty": EVERY_BAND}]
    with open(os.path.join(folder, "config", "endless_pieces.json"), "w") as f:
        json.dump(catalogue, f)
    return folder


def plays(args):
    level, folder = args
    run = subprocess.run([ROUTE, str(level), "--marks", "--assets", folder],
                         capture_output=True, text=True)
    return level, run.returncode == 0, run.stderr.strip()


def pieces_drawn(level):
    """How many times a piece-and-flat level sets the piece: one draw in two, the bag's
    draws being the level's piece count (20, one more every two levels, at most 26)."""
    count = min(26, 20 + (level - 14) // 2)
    return (count + 1) // 2


def windows(level, folder):
    run = subprocess.run([ROUTE, str(level), "--windows", "--assets", folder],
                         capture_output=True, text=True)
    found = re.search(r"tightest window ([0-9.]+) s at jump (\d+) \(mark x ([0-9.]+)\)", run.stderr)
    return f"tightest window {float(found.group(1)):.2f} s (jump {found.group(2)}, mark x " \
        f"{found.group(3)})" if found else f"not measured: {run.stderr.strip()[-200:]}"


def main(argv):
    levels = (14, 33)
    if "--levels" in argv:
        at = argv.index("--levels")
        levels = (int(argv[at + 1]), int(argv[at + 2]))
        del argv[at:at + 3]
    window_level = None
    if "--windows" in argv:
        at = argv.index("--windows")
        window_level = int(argv[at + 1])
        del argv[at:at + 2]
    jobs = 4
    if "--jobs" in argv:
        at = argv.index("--jobs")
        jobs = int(argv[at + 1])
        del argv[at:at + 2]
    with open(CATALOGUE) as f:
        names = argv or [piece["file"] for piece in json.load(f)["pieces"]]
    status = 0
    with multiprocessing.Pool(jobs) as pool:
        for piece in names:
            with tempfile.TemporaryDirectory() as folder:
                assets_with(piece, folder)
                results = pool.map(plays, [(level, folder)
                                           for level in range(levels[0], levels[1] + 1)])
                failed = [level for level, ok, _ in results if not ok]
                met = sum(pieces_drawn(level) for level, _, _ in results)
                line = f"{piece}: met {met} times in levels {levels[0]} to {levels[1]}, " + \
                    (f"the marks fail in levels {failed}" if failed else "the marks reach the flag")
                if window_level is not None:
                    line += "; level " + str(window_level) + ": " + windows(window_level, folder)
                print(line, flush=True)
                for level, ok, message in results:
                    if not ok:
                        print(f"  level {level}: {message.splitlines()[-1]}")
                status |= bool(failed)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
