"""Writes levels 2 to 13 (assets/scenes/level_N.tmj) from the parts of
tools/scenes/level_parts.py, in four looks, each level with a name and an idea of its own.

python3 tools/scenes/levels.py [--force] [--check]

Each look brings in its elements in a safe place first (on ground, or with a sign), then
combines them; enemies walk the path in rising numbers (level N meets at least N + 1), and
every level hides a secret with diamonds. The route's marks for the enemies are worked out
from where the runner meets them (level_kit.enemy_marks); re-plan a changed level's route
with tools/route (see the README). Once a level has been edited in Tiled the script leaves
it alone (the map is then its source) unless run with --force.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import level_parts as lp  # noqa: E402
from level_kit import ASSETS, enemy_marks, joined, level_map  # noqa: E402
from tiled import generated_main  # noqa: E402

S, Z = "S", "Z"


def foes(*kinds, **shape):
    return [lp.foe(kind, **shape) for kind in kinds]


# number: (look, name, idea, platform lead, parts)
LEVELS = {
    2: ("meadow", "Heads Up", "the first foes walk the path; coin blocks wait over it",
        0.5, [lp.start(), lp.COIN_BLOCKS, lp.foe(S, coins="ccc"), lp.GAP, lp.foe(Z), lp.COIN_BLOCKS,
              lp.GAP, lp.foe(S), lp.FLAT]),
    3: ("meadow", "Boing Meadow", "springs throw her onto walls; a spring in a pit hides a room",
        0.5, [lp.start(secret=False), lp.SPRING_WALL, lp.foe(Z), lp.COIN_BLOCKS, lp.foe(S),
              lp.PIT_SECRET, lp.foe(Z), lp.SPRING_WALL, lp.foe(S), lp.GAP, lp.FLAT]),
    4: ("meadow", "Plank Bridges", "planks to jump up through, over spikes, between foes",
        0.5, [lp.start(secret=False, sign=" "), lp.PLANKS_SAFE, lp.foe(S), lp.SPRING_WALL,
              lp.foe(Z), lp.BLOCK_SECRET, lp.PLANKS, lp.foe(S), lp.CHECKPOINT, lp.foe(Z),
              lp.COIN_BLOCKS, lp.PLANKS, lp.FLAT, lp.foe(S), lp.FLAT]),
    5: ("forest", "River Ferries", "platforms that carry her across wide pits",
        0.5, [lp.start(), lp.FERRY_SAFE, *foes(S, Z), lp.FERRY, lp.foe(S), lp.PLANKS,
              lp.CHECKPOINT, *foes(Z, S), lp.FERRY, lp.foe(Z), lp.FLAT]),
    6: ("forest", "Tree Lifts", "lifts beside walls carry her up; ferries carry her across",
        0.5, [lp.start(secret=False, deco="u"), lp.LIFT, *foes(S, Z), lp.FERRY, lp.foe(S),
              lp.PIT_SECRET, lp.CHECKPOINT, lp.LIFT, *foes(Z, S), lp.FERRY, lp.foe(Z),
              lp.two_foes(), lp.FLAT]),
    7: ("forest", "Forest Relay", "ferry, lift, spring and plank, one after the other",
        0.5, [lp.start(secret=False, sign=" ", deco="u"), lp.FERRY, lp.foe(S), lp.LIFT,
              lp.foe(Z), lp.SPRING_WALL, lp.BLOCK_SECRET, lp.foe(S), lp.CHECKPOINT, lp.PLANKS,
              lp.two_foes(Z, S), lp.FERRY, lp.foe(Z), lp.LIFT, lp.two_foes(), lp.FLAT]),
    8: ("desert", "Crumbling Ruins", "slabs that fall a moment after she lands",
        0.5, [lp.start(deco="r"), lp.CRUMBLE_SAFE, *foes(S, Z), lp.CRUMBLE, lp.foe(S),
              lp.SPRING_WALL, lp.two_foes(), lp.CHECKPOINT, lp.CRUMBLE, *foes(Z, S),
              lp.CRUMBLE, lp.two_foes(Z, S), lp.FLAT]),
    9: ("desert", "Haunted Dunes", "ghosts fly low over the sand; slabs crumble over pits",
        0.5, [lp.start(secret=False, deco="r"), lp.ghost_run(), lp.foe(S), lp.CRUMBLE,
              lp.ghost_run(), lp.PIT_SECRET, lp.two_foes(), lp.CHECKPOINT, lp.ghost_run(),
              lp.CRUMBLE, lp.foe(Z), lp.ghost_run(), lp.two_foes(Z, S), lp.CRUMBLE, lp.foe(S),
              lp.FLAT]),
    10: ("desert", "Tomb Run", "ghosts, ferries and falling slabs in one long run",
         0.5, [lp.start(secret=False, sign=" ", deco="r"), lp.FERRY, lp.ghost_run(), lp.foe(S),
                lp.CRUMBLE, lp.BLOCK_SECRET, lp.two_foes(), lp.CHECKPOINT, lp.ghost_run(10),
                lp.FERRY, lp.foe(Z), lp.CRUMBLE, lp.two_foes(Z, S), lp.ghost_run(10),
                lp.COIN_BLOCKS, lp.two_foes(), lp.FLAT]),
    11: ("snow", "Frozen Lifts", "lifts, ghosts and crumbling ice in the dusk",
         0.5, [lp.start(deco="t"), lp.LIFT, lp.ghost_run(), lp.two_foes(), lp.CRUMBLE,
               lp.two_foes(Z, S), lp.LIFT, lp.CHECKPOINT, lp.two_foes(Z, S),
               lp.ghost_run(10), lp.CRUMBLE, lp.two_foes(), lp.LIFT, lp.two_foes(),
               lp.FLAT]),
    12: ("snow", "Ice Palace", "ferries, planks and springs under ghosts",
         0.5, [lp.start(secret=False, deco="t"), lp.FERRY, lp.ghost_run(10), lp.two_foes(),
               lp.PLANKS, lp.PIT_SECRET, lp.two_foes(Z, S), lp.CHECKPOINT, lp.SPRING_WALL,
               lp.ghost_run(10), lp.FERRY, lp.two_foes(), lp.PLANKS, lp.two_foes(Z, S),
               lp.ghost_run(10), lp.FLAT, lp.two_foes(), lp.FLAT]),
    13: ("snow", "Summit", "every element and every foe, the tightest timing",
         0.46, [lp.start(deco="t"), lp.CRUMBLE, lp.two_foes(), lp.FERRY, lp.ghost_run(10),
                lp.LIFT, lp.two_foes(Z, S), lp.BLOCK_SECRET, lp.CHECKPOINT, lp.PLANKS,
                lp.two_foes(), lp.ghost_run(10), lp.FERRY, lp.two_foes(Z, S), lp.CRUMBLE,
                lp.CHECKPOINT, lp.LIFT, lp.two_foes(), lp.SPRING_WALL, lp.two_foes(),
                lp.FLAT]),
}


def layout(number):
    *_, lead, parts = LEVELS[number]
    # Two tiles of ground between parts: room to land before the next thing comes.
    spaced = [piece for part in parts for piece in (part, lp.FLAT)]
    return joined(*spaced, lp.FINISH)


def make(number):
    look, _, _, lead, _ = LEVELS[number]
    rows = layout(number)
    return level_map(rows, look, lead=lead, marks=enemy_marks(rows, lead))


def maps():
    return [(os.path.join(ASSETS, "scenes", f"level_{n}.tmj"), lambda n=n: make(n)) for n in LEVELS]


if __name__ == "__main__":
    sys.exit(generated_main(maps(), __file__, sys.argv[1:]))
