"""Checks that every generated file in the repository is what its generator makes now.

    python3 tools/generated/check_all.py [--game build/leapling]

Runs each generator with --check (nothing is written; tools/generated/generated.py), four
at a time, and the game's --write-tiled-project into a scratch file, then looks for files
under the generated folders that no generator makes. Each fault is one line naming the file
and what to run; the exit status is 1 when there is any. Without --game (and no
build/leapling), the Tiled project is left unchecked, and said so.
"""
import concurrent.futures
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# Every script that writes files of the repository.
GENERATORS = [
    "tools/scenes/shared_templates.py", "tools/scenes/player_templates.py",
    "tools/scenes/pickups_and_actors.py", "tools/scenes/elements.py",
    "tools/scenes/services_templates.py", "tools/scenes/level_hud.py",
    "tools/scenes/house_ad.py", "tools/scenes/main_menu.py", "tools/scenes/character_choice.py",
    "tools/scenes/settings.py", "tools/scenes/rewards.py", "tools/scenes/shop.py",
    "tools/scenes/level_1.py", "tools/scenes/levels.py", "tools/scenes/pieces.py",
    "tools/art/build.py",
]
TILED_PROJECT = "assets/leapling.tiled-project"
# Folders every file of which some generator makes, and the files there that are sources.
GENERATED_FOLDERS = ["assets", "packaging/icons"]
WRITTEN_BY_HAND = {
    "assets/config/ads.json": "the ad identifiers",
    "assets/config/services.json": "the game services' identifiers",
}


def run_generator(script):
    """(files the script makes, its complaints) from a run with --check."""
    done = subprocess.run([sys.executable, os.path.join(ROOT, script), "--check"], cwd=ROOT,
                          capture_output=True, text=True)
    made = [line[len("made: "):] for line in done.stdout.splitlines() if line.startswith("made: ")]
    faults = done.stderr.strip().splitlines()
    if done.returncode != 0 and not faults:
        faults = [f"{script} --check failed with status {done.returncode}"]
    return made, faults


def check_tiled_project(game):
    """Complaints about the committed Tiled project against what `game` writes now."""
    remedy = f"run {os.path.relpath(game, ROOT)} --write-tiled-project {TILED_PROJECT}"
    with tempfile.TemporaryDirectory(prefix="leapling-generated-") as tmp:
        fresh = os.path.join(tmp, "leapling.tiled-project")
        done = subprocess.run([game, "--write-tiled-project", fresh], capture_output=True, text=True)
        if done.returncode != 0:
            return [f"{game} --write-tiled-project failed: {done.stderr.strip()}"]
        with open(fresh, "rb") as handle:
            made = handle.read()
    committed_path = os.path.join(ROOT, TILED_PROJECT)
    if not os.path.exists(committed_path):
        return [f"{TILED_PROJECT} is missing: {remedy}"]
    with open(committed_path, "rb") as handle:
        if handle.read() != made:
            return [f"{TILED_PROJECT} differs from what the game writes: {remedy}"]
    return []


def unmade(made):
    """Files in the generated folders that no generator makes and no one writes by hand."""
    found = []
    for folder in GENERATED_FOLDERS:
        for base, _, names in os.walk(os.path.join(ROOT, folder)):
            for name in names:
                path = os.path.relpath(os.path.join(base, name), ROOT)
                if path not in made and path not in WRITTEN_BY_HAND and path != TILED_PROJECT:
                    found.append(f"{path} is made by no generator: remove it, or make it from "
                                 "a script listed in tools/generated/check_all.py")
    return sorted(found)


def main(argv):
    game = None
    if argv[:1] == ["--game"] and len(argv) == 2:
        game = argv[1]
    elif argv:
        print("usage: check_all.py [--game PATH-TO-LEAPLING]", file=sys.stderr)
        return 2
    elif os.path.exists(os.path.join(ROOT, "build", "leapling")):
        game = os.path.join(ROOT, "build", "leapling")
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(run_generator, GENERATORS))
    made = {path for files, _ in results for path in files}
    faults = [fault for _, complaints in results for fault in complaints]
    if game:
        faults += check_tiled_project(game)
    else:
        print(f"{TILED_PROJECT} unchecked: no game binary (--game)", file=sys.stderr)
    faults += unmade(made)
    for fault in faults:
        print(fault, file=sys.stderr)
    if not faults:
        print(f"{len(made) + (1 if game else 0)} generated files are what their generators make")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
