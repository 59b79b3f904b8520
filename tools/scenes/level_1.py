"""Writes level 1 (assets/scenes/level_1.tmj) from the layout drawn below.

python3 tools/scenes/level_1.py [--force] [--check]

The characters are those of level_kit.py; the route's jump marks stand in the top row
(the one before the skeleton on the path lands the stomp that the sign before it shows).
Picture signs
teach running, jumping, stomping and climbing for touch and for keys, each before the
first place it is needed. tests/scenarios plays the level to the flag.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level_kit import ASSETS, enemy_fields, level_map  # noqa: E402
from tiled import comp  # noqa: E402
from tiled import generated_main  # noqa: E402

SCENE = os.path.join(ASSETS, "scenes", "level_1.tmj")

LAYOUT = [
    "                       j     jj j       j  j   j      j     j            j      j          j  j          j  j                   ",
    "                                                                                                                                ",
    "                                                                                                                                ",
    "                                                                                                                                ",
    "                                                                                                                                ",
    "BBBBB                                                                                                                           ",
    "BBBBB                                                                                                                      BBBBB",
    "BBBBB                                                                       h    d                                         BBBBB",
    "BBBBB                                             S                   cccc  cZcccc      =       b        =                 BBBBB",
    "BBBBB                                           ====             HBBB==============                                        BBBBB",
    "BBBBB                              cd                            HBBB                                                      BBBBB",
    "BBBBB dc                       cc ===      c     ccc             HBBB                        cdc           c               BBBBB",
    "BBBBB == c              c     cBBc        c c  hQ         cccc   HBBB                      c              c c              BBBBB",
    "BBBBB s uB P R  fccccJ      g BBBB            K BBBBBBB^ m   S L HBBB               f n     ===^              gccccct F n sBBBBB",
    "######################## ################ ## ##############B####B#####           ######################### ## ##################",
    "######################## ################ ## #########################           ######################### ## ##################",
]


# The skeleton the stomp sign points at stands still: the first stomp is a matter of where
# to jump, not when.
STANDING = (61, 13)


def enemies(lay, c, r):
    fields = enemy_fields(lay, c, r)
    if (c, r) == STANDING:
        fields = [comp("SkeletonController", whatIsPath="Ground", speed=0.0)]
    return fields


def make():
    return level_map(LAYOUT, "meadow", path_fields=enemies)


if __name__ == "__main__":
    sys.exit(generated_main([(SCENE, make)], __file__, sys.argv[1:]))
