"""Writes level 1 (assets/scenes/level_1.tmj) from the layout drawn below.

python3 tools/scenes/level_1.py [--force] [--check]

The characters are those of level_kit.py; the route's jump marks stand in the top row.
tests/scenarios plays the level to the flag.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level_kit import ASSETS, level_map  # noqa: E402
from tiled import generated_main  # noqa: E402

SCENE = os.path.join(ASSETS, "scenes", "level_1.tmj")

LAYOUT = [
    "                       j     jj j       j  j   j      j                   j     j          j  j          j  j                   ",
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
    "BBBBB == c              c     cBBc        c c  h          cccc   HBBB                      c              c c              BBBBB",
    "BBBBB s uB P  > fcccc       g BBBB            K BBBBBBB^ m     t HBBB               f n     ===^              gccccct F n sBBBBB",
    "######################## ################ ## #########################           ######################### ## ##################",
    "######################## ################ ## #########################           ######################### ## ##################",
]


def make():
    return level_map(LAYOUT, "meadow")


if __name__ == "__main__":
    sys.exit(generated_main([(SCENE, make)], "tools/scenes/level_1.py", sys.argv[1:]))
