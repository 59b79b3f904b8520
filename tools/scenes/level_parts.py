"""The parts levels 2 to 13 are laid out from (tools/scenes/levels.py): encounters with
enemies on the ground path, the level elements in a safe first showing and in harder
uses, and the secret places. Each part is drawn in level_kit.py's characters, starts and
ends on the ground, and carries the route's jump marks of its pits on top; the marks for
its enemies are worked out for the whole level (level_kit.enemy_marks).

An enemy keeps to the stretch between two bricks set flush in the path ("B" in the ground
row): its path check finds no grass there and turns it, so where the player meets it is
known, and a stomp is the jump the route takes.
"""
from level_kit import drawn
from pieces import FINISH  # noqa: F401  (levels end as the endless ones do)


def part(marks, body):
    return drawn(marks, body)


def foe(kind="S", zone=5, lead=4, tail=4, coins=""):
    """An enemy on the path, walking to and fro between two flush bricks `zone` tiles apart;
    `lead` tiles of ground before, `tail` after; coins above its stretch."""
    width = lead + zone + 2 + tail
    row = " " * (lead + 1) + " " * (zone // 2) + kind
    top = " " * (lead + 1) + coins
    ground = "#" * lead + "B" + "#" * zone + "B" + "#" * tail
    return part("", f"""
{top.ljust(width)}
{row.ljust(width)}
{ground}
{"#" * width}""")


def two_foes(first="S", second="Z", zone=4, gap=5):
    """Two enemies in stretches of their own, one soon after the other."""
    zone_a = "B" + "#" * zone + "B"
    width = 3 + 2 * len(zone_a) + gap + 3
    row = " " * 4 + " " * (zone // 2) + first
    row = row.ljust(3 + len(zone_a) + gap + 1 + zone // 2) + second
    ground = "###" + zone_a + "#" * gap + zone_a + "###"
    return part("", f"""
{row.ljust(width)}
{ground}
{"#" * width}""")


GAP = part("  j   ", """
   c
  c c
### ##
### ##""")

FLAT = part("", """
##
##""")

# Coin blocks over the path, out of a walker's reach: a jump under one bumps a coin out.
COIN_BLOCKS = part("", """
   ? ?
         
         
#########
#########""")

# A spring before a two-tile wall: walking into it throws her up onto the top.
SPRING_WALL = part("", """
    cc
   BBBBB
 T BBBBB
###BBBBB####
############""")

# Planks one tile up over a spiked notch: jump up onto them (a walker passes through
# them into the spikes), run along, drop off the end.
PLANKS = part("   j         ", """
    c c c
   _______
#####^^^^^###
#############""")

# A platform moving across a wide pit: land on it, jump off to the far side.
FERRY = part(" j  j      ", """
   c  c
           
##M   #####
##    #####""")

# A platform to catch across a gap: it must be near to be landed on, and far across to be
# left; both jumps are timed against it.
FERRY_TIMED = part(" j    j     ", """
    c   c
            
## M   #####
##     #####""")

# A lift beside a two-tile wall: stand on it against the wall until it lifts her up.
LIFT = part("", """
     ccc
   BBBBBBB
   BBBBBBB
#VBBBBBBBB######
################""")

# Crumbling slabs over a pit: every landing must be left at once.
CRUMBLE = part("j j  j    ", """
  c  c
          
#C  C  ###
#      ###""")

def over_ground(rows):
    """A part's safe first showing: its pit floored one tile down, its spikes gone, so a
    miss costs no life."""
    return rows[:-2] + [row.replace("^", "#") for row in rows[-2:-1]] + \
        [rows[-1].replace(" ", "#")]


CRUMBLE_SAFE = over_ground(CRUMBLE)
FERRY_SAFE = over_ground(FERRY)
PLANKS_SAFE = over_ground(PLANKS)

CHECKPOINT = part("", """
  K hf
######
######""")


def ghost_run(length=12):
    """A ghost flying low along the path, to be stomped like a walker."""
    path = "~" * (length // 2 - 1) + "G" + "~" * (length - length // 2)
    return part("", f"""
   {path}   
{"#" * (length + 6)}
{"#" * (length + 6)}""")


# A secret in the level's first wall: walk left from the start into the bricks. `deco`:
# the four cells between the wall and the player, so each level opens on its own ground.
def start(sign=">", secret=True, deco=" s  "):
    assert len(deco) == 4, "a start's decorations fill its four cells before the player"
    room = "BWWD%" if secret else "BBBBB"
    return part("", f"""
BBBBB
BBBBB
BBBBB
BBBBB
BBBBB
BBBBB
BBBBB
{room}{deco}P  {sign}
#############
#############""")


# A secret under a pit: fall in, and a spring there throws her up into a room of bricks
# that are not there, diamonds inside, then she drops back to the path.
PIT_SECRET = part("  j           ", """
      WWWWWW
      WDWD%W
      BBBBBB
              
              
###!##########
###x##########""")

# A secret in a block on the path: the route jumps it; walking on goes through.
BLOCK_SECRET = part("  j      ", """
   D%
#########
#########""")
