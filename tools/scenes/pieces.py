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
from level_kit import (ASSETS, LOOKS, PLATFORM_HALF_THICKNESS, Layout, Placer, drawn,  # noqa: E402
                       joined, level_map, piece_map)
from tiled import comp, generated_main, prop  # noqa: E402
import generated  # noqa: E402  (on the path through tiled)

FOLDER = os.path.join(ASSETS, "scenes")

# Pits and spikes that pieces show over safe ground first.
SPIKED_PLANKS = """
    c c c
   _______
#####^^^^^###
#############"""
FERRY_PIT = """
    c c
             
###E    #####
###     #####"""
CRUMBLE_PIT = """
   c  c
            
## C  C  ###
##       ###"""


def floored(body):
    """A piece's safe first showing: its pits floored one tile down, its spikes gone."""
    lines = body.split("\n")
    return "\n".join(lines[:-2] + [lines[-2].replace("^", "#"), lines[-1].replace(" ", "#")])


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
    # ground the route runs on, at the foot of a block, each walking over its own cell: the
    # route jumps over them from the block's top.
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
    # From here on the pieces with the level elements: each first over safe ground (a ditch
    # one tile deep instead of a pit), then over pits and beside guards. Nothing in them
    # waits for a moment of its own: a player who holds right meets them the same way
    # whenever she comes (see FERRY and GHOST below).
    "spring_wall": (2, "", """
    cc
   BBBBB
 T BBBBB
###BBBBB####
############"""),
    "coin_blocks": (2, "   j   j  ", """
   ?   ?
          
          
##########
##########"""),
    "low_planks": (2, "   j         ", floored(SPIKED_PLANKS)),
    "ferry_ditch": (3, "  j   j      ", floored(FERRY_PIT)),
    "crumble_ditch": (3, " j  j  j    ", floored(CRUMBLE_PIT)),
    "ghost_step": (3, "  j  j    ", """
    cc
   BBBY
##########
##########"""),
    "spiked_planks": (4, "   j         ", SPIKED_PLANKS),
    "ferry_pit": (4, "  j   j      ", FERRY_PIT),
    "coin_guard": (4, "   j   j  j    ", """
   ?           
         cc    
        BBBZ   
###############
###############"""),
    "crumble_pit": (5, " j  j  j    ", CRUMBLE_PIT),
    "spring_guard": (5, "       j       ", """
     cc
   BBBBB
 T BBBBBZ
###BBBBB#######
###############"""),
    "ferry_guard": (6, "  j   j   j  j     ", """
    c c      cc
           BBBZ    
###E    ###########
###     ###########"""),
    "ghost_crumble": (6, "  j  j    j  j  j    ", """
    cc        c  c     
   BBBY                
########### C  C  #####
###########       #####"""),
    "crumble_guard": (7, " j  j  j   j  j     ", """
   c  c       cc
            BBBZ     
## C  C  ############
##       ############"""),
}

# A pair of platforms that go one tile across and back in step: four tiles wide, they
# cover the middle three of a five-tile pit whatever their phase, so the jumps onto them
# and off them land whenever she comes.
FERRY = "E"
FERRY_TRAVEL = 1.0
# A ghost that flies over one cell only, bobbing at the foot of a step like a guard.
GHOST = "Y"


def ferries(p, layer):
    lay = p.lay
    for c, r in lay.cells(FERRY):
        for left in (c, c + 2):
            fields = comp("MovingPlatform", travelX=FERRY_TRAVEL, travelY=0.0, phase=0.0)
            p.place(layer, "moving_platform.tx", "MovingPlatform", left + 1.0,
                    lay.height - r - PLATFORM_HALF_THICKNESS, props=[fields])


def short_ghosts(p, layer):
    lay = p.lay
    for c, r in lay.cells(GHOST):
        p.place(layer, "ghost.tx", "Ghost", *lay.cell(c, r))
        p.box(layer, "GhostPath", c, lay.height - r - 1, 1, 1,
              props=[prop("layer", "Path"), comp("Collider", trigger=True)])


def paced(rows):
    """Each guard on the ground walks to and fro over its own cell: bricks set flush in the
    ground on either side turn it, so wherever it is when she comes, it is within that
    cell, and the jump over it from the block beside it clears it."""
    rows = [list(row) for row in rows]
    for c, r in Layout(["".join(row) for row in rows]).cells("S") + \
            Layout(["".join(row) for row in rows]).cells("Z"):
        for side in (c - 1, c + 1):
            if rows[r + 1][side] == "#":
                rows[r + 1][side] = "B"
    return ["".join(row) for row in rows]


def piece_with_elements(rows):
    m = piece_map(rows)
    world = next(layer for layer in m.layers if layer["name"] == "World")
    p = Placer(m, Layout(rows))
    ferries(p, world)
    short_ghosts(p, world)
    return m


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
    return paced(drawn(marks, body))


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
             lambda name=name: piece_with_elements(piece_rows(name)))
            for name in PIECES]
    made += [(os.path.join(FOLDER, f"endless_frame_{look}.tmj"), lambda look=look: frame(look))
             for look in LOOKS]
    return made


if __name__ == "__main__":
    sys.exit(generated_main(maps(), __file__, sys.argv[1:], also=write_catalogue))
