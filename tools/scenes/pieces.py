"""Writes the pieces that levels from 14 on are made of (assets/scenes/piece_*.tmj), the frame
maps they are set into (one per look), and the catalogue the game chooses them from
(assets/config/endless_pieces.json).

python3 tools/scenes/pieces.py [--force] [--check]

A piece is a short stretch of level, drawn with level_kit.py's characters, that starts and
ends on the ground, with the route's jump marks on top. Its difficulty (1 to 5) says from
which level on the game may choose it. The authored levels 2 to 13 are laid out from the
same pieces (tools/scenes/levels.py), so every piece is also played in a level of its own.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level_kit import ASSETS, LOOKS, drawn, enemy_fields, joined, level_map, piece_map  # noqa: E402
from tiled import comp, generated_main, prop  # noqa: E402
import generated  # noqa: E402  (on the path through tiled)

FOLDER = os.path.join(ASSETS, "scenes")

# name: (difficulty, marks, drawing)
PIECES = {
    "flat": (0, " ", """
#
#"""),
    "gap": (1, "  j   ", """
   c
  c c
      t
### ##
### ##"""),
    "checkpoint": (0, "", """
  K hf
######
######"""),
    "step": (1, "  j     ", """
   ccc
   BBB  u
########
########"""),
    "stairs": (2, "  j j     ", """
     cc
     BB
   BBBB  t
##########
##########"""),
    "spiked_block": (2, "  j  j     ", """
   cc  cc
   BBB^  g
###########
###########"""),
    "stepping_stone": (2, " j  j   ", """
  c  c
 c c c c
 r
## ## ##
## ## ##"""),
    "ladder": (3, "         ", """
   ccc
  HBBB
  HBBB
  HBBB
  HBBB
  HBBB   s
#########
#########"""),
    "bird": (1, "          ", """
=        =
    b


  c c c
 f     n
##########
##########"""),
    "spike_pair": (3, " j   j   ", """
 c c c c
         h
##^###^###
##########"""),
    "zombie_bridge": (3, "", """
     cccc
     Z
   ======

       h  m
############
############"""),
    "skeleton_bridge": (2, "", """
    cc  cc
    S
  =======
      f
##########
##########"""),
    # The diamond is the reward for the jump from the top step over to the ledge; a player
    # who walks on drops down and passes under the ledge.
    "diamond_ledge": (2, "  j j j      ", """
       cdc
     BB ===
   BBBB     t
#############
#############"""),
    "pit_run": (4, " j  j  j  ", """
  c  d  c
 c cc cc c
## ## ## ##
## ## ## ##"""),
    "spiked_stairs": (5, "  j j  j     ", """
     ccc c
     BBB  c
   BBBBB^   h
#############
#############"""),
    # From here on the pieces of the levels made from their number. Guards stand on the
    # ground the route runs on, at the foot of a block: the route jumps over them from the
    # block's top (or lands on their heads).
    "guarded_step": (3, "  j  j    j  j    j  j  ", """
    cc      cc      cc
   BBBZ    BBBS    BBBZ
########################
########################"""),
    "spike_run": (3, " j   j   j     ", """
   c   c   c
              u
##^###^###^#####
################"""),
    "bird_pit_run": (4, " j  j  j  ", """
     b
  c  c  c
## ## ## ##
## ## ## ##"""),
    "pillars": (4, "  j  j   j      ", """
    cc  cc
   BBB BBB
###### ### #####
###### ### #####"""),
    "step_pit": (4, " j j j        ", """
     cc
    BB
  BBBB    n
######  ######
######  ######"""),
    "guarded_stairs": (4, "  j j  j       j j  j   ", """
      cc           cc
     BBB          BBB
   BBBBBZ       BBBBBS
########################
########################"""),
    "spiked_landing": (5, "  j  j  j     ", """
   c  c   c
             f
### ##^##^####
### ##########"""),
    "tower": (5, " j j j         j    ", """
       cccc
      BBBBBB
    BBBBBBBBBB
  BBBBBBBBBBBBBBZ   g
####################
####################"""),
    "guard_pair": (5, "  j  j      j j  j     ", """
    cc           cc
               BBB
   BBBS      BBBBBZ
#######################
#######################"""),
    "spiked_guard": (5, "  j  j    j  j   j    ", """
    cc      cc  c
   BBBZ    BBBS     m
##################^###
######################"""),
    "ledges": (6, "j j    j    j     ", """
     cc   cc
    ==== ====
 ===          ==
##             ###
##             ###"""),
    "guard_tower": (6, " j j j  j    j  j    ", """
       cc
      BBB     cc
    BBBBB
  BBBBBBBZ    BBBS  g
#####################
#####################"""),
    "spiked_tower": (7, " j j j  j          ", """
       cc  cc
      BBB^BBB
    BBBBB^BBBBB
  BBBBBBB^BBBBBBB   m
##################
##################"""),
    "gauntlet": (7, " j   j  j  j   j   j     ", """
     c    cc   c   c
         BBBZ
##^### #########^### ####
###### ############# ####"""),
    "guarded_spikes": (7, "  j  j   j  j  j   j    ", """
    cc   c    cc   c
   BBBZ       BBBS
##########^#########^###
########################"""),
}

# Guards keep their place: standing, they meet a player who holds on to the right at the
# same spot whenever she comes.
GUARD_PIECES = {"guarded_step", "guarded_stairs", "guard_pair", "spiked_guard", "guard_tower",
                "guarded_spikes", "gauntlet", "tower"}


def guard_fields(lay, c, r):
    return [comp(f"{'Zombie' if lay.at(c, r) == 'Z' else 'Skeleton'}Controller",
                 whatIsPath="Ground", speed=0.0)]

START = drawn("", """
BBBBB
BBBBB
BBBBB
BBBBB
BBBBB
BBBBB
BBBBB
BBBBB s  P  >
#############
#############""")
FINISH = drawn("", """
       BBBBB
       BBBBB
       BBBBB
       BBBBB
       BBBBB
       BBBBB
       BBBBB
  gF n BBBBB
############
############""")


def piece_rows(name):
    _, marks, body = PIECES[name]
    return drawn(marks, body)


def frame(look):
    m = level_map(joined(START, FINISH), look)
    m.properties.append(prop("pieceSeam", len(START[0])))
    return m


def catalogue():
    return {
        "frames": [f"endless_frame_{look}.tmj" for look in LOOKS],
        "opener": "piece_gap.tmj",
        "checkpoint": "piece_checkpoint.tmj",
        "flat": "piece_flat.tmj",
        "pieces": [{"file": f"piece_{name}.tmj", "difficulty": difficulty}
                   for name, (difficulty, _, _) in PIECES.items() if difficulty > 0],
    }


def write_catalogue():
    generated.write(os.path.join(ASSETS, "config", "endless_pieces.json"),
                    json.dumps(catalogue(), indent=1) + "\n")


def maps():
    made = [(os.path.join(FOLDER, f"piece_{name}.tmj"),
             lambda name=name: piece_map(piece_rows(name),
                                         guard_fields if name in GUARD_PIECES else enemy_fields))
            for name in PIECES]
    made += [(os.path.join(FOLDER, f"endless_frame_{look}.tmj"), lambda look=look: frame(look))
             for look in LOOKS]
    return made


if __name__ == "__main__":
    sys.exit(generated_main(maps(), __file__, sys.argv[1:], also=write_catalogue))
