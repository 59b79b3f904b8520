"""Writes levels 2 to 13 (assets/scenes/level_N.tmj), laid out from the pieces of
tools/scenes/pieces.py between the start and the finish, in four looks.

python3 tools/scenes/levels.py [--force] [--check]

Each level brings in a new piece or mixes the ones before, and grows longer. Once a level
has been edited in Tiled the script leaves it alone (the map is then its source) unless
run with --force. Re-record a changed level's route with tools/route (see the README).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level_kit import ASSETS, joined, level_map  # noqa: E402
from pieces import FINISH, START, piece_rows  # noqa: E402
from tiled import generated_main  # noqa: E402

SCRIPT = "tools/scenes/levels.py"

# A "-" is two tiles of flat ground between pieces.
LEVELS = {
    2: ("meadow", "gap - step - bird gap - gap step - bird - gap gap - step step - gap bird - step"),
    3: ("meadow", "gap - stairs - step gap - bird stepping_stone - checkpoint - gap stairs - "
                  "stepping_stone bird - step gap - stairs - diamond_ledge - stepping_stone gap"),
    4: ("meadow", "gap - spiked_block - stairs gap - bird spike_pair - checkpoint - step "
                  "spiked_block - stepping_stone - gap spike_pair - bird stairs - spiked_block gap"),
    5: ("forest", "gap - step - ladder - gap spiked_block - bird stairs - checkpoint - ladder - "
                  "stepping_stone - spike_pair - step ladder - gap - spiked_block - diamond_ledge - stairs gap"),
    6: ("forest", "gap - skeleton_bridge - step gap - ladder - spike_pair - zombie_bridge - "
                  "checkpoint - stairs - stepping_stone - skeleton_bridge gap - spiked_block - "
                  "ladder - bird gap - spike_pair - zombie_bridge step"),
    7: ("forest", "gap - pit_run - stairs - zombie_bridge - spiked_block - ladder gap - "
                  "checkpoint - stepping_stone - pit_run - skeleton_bridge - spike_pair - "
                  "stairs gap - bird pit_run - ladder - diamond_ledge - spiked_block gap"),
    8: ("desert", "gap - stepping_stone - spike_pair - pit_run - ladder - stairs - checkpoint - "
                  "spiked_block - zombie_bridge gap - pit_run - spike_pair - stepping_stone - "
                  "ladder - skeleton_bridge - stairs - gap pit_run - step"),
    9: ("desert", "gap - spiked_stairs - stepping_stone - ladder - pit_run - checkpoint - "
                  "spike_pair - spiked_stairs - zombie_bridge - stairs gap - spiked_block - "
                  "checkpoint - ladder - pit_run - spiked_stairs - bird gap - diamond_ledge - stepping_stone"),
    10: ("desert", "gap - pit_run - spiked_stairs - ladder - spike_pair - stairs - checkpoint - "
                   "skeleton_bridge - pit_run - spiked_block - stepping_stone - spiked_stairs - "
                   "checkpoint - ladder - zombie_bridge gap - spike_pair - pit_run - stairs - "
                   "spiked_stairs"),
    11: ("snow", "gap - stairs - pit_run - spiked_stairs - ladder - spike_pair - checkpoint - "
                 "stepping_stone - spiked_block - pit_run - zombie_bridge - spiked_stairs - "
                 "ladder - checkpoint - spike_pair - pit_run - skeleton_bridge - stairs - "
                 "spiked_stairs - diamond_ledge - gap"),
    12: ("snow", "gap - spiked_stairs - pit_run - ladder - spike_pair - spiked_block - "
                 "checkpoint - pit_run - stepping_stone - spiked_stairs - zombie_bridge - ladder - "
                 "pit_run - checkpoint - spike_pair - spiked_stairs - stairs - pit_run - "
                 "skeleton_bridge - ladder - spiked_block - gap"),
    13: ("snow", "gap - pit_run - spiked_stairs - spike_pair - ladder - stepping_stone - "
                 "checkpoint - spiked_stairs - pit_run - zombie_bridge - spiked_block - ladder - "
                 "spike_pair - checkpoint - pit_run - spiked_stairs - stairs - skeleton_bridge - "
                 "stepping_stone - ladder - spike_pair - diamond_ledge - gap"),
}


def layout(number):
    _, sequence = LEVELS[number]
    parts = [START]
    previous = "-"
    for word in sequence.split():
        # Pieces side by side get one tile of ground between them, to land on.
        names = ["flat", "flat"] if word == "-" else ([word] if previous == "-" else ["flat", word])
        parts += [piece_rows(name) for name in names]
        previous = word
    parts.append(FINISH)
    return joined(*parts)


def maps():
    return [(os.path.join(ASSETS, "scenes", f"level_{n}.tmj"),
             lambda n=n: level_map(layout(n), LEVELS[n][0])) for n in LEVELS]


if __name__ == "__main__":
    sys.exit(generated_main(maps(), SCRIPT, sys.argv[1:]))
