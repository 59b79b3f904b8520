"""Writes level 1 (assets/scenes/level_1.tmj) from the layout drawn below.

python3 tools/scenes/level_1.py

One character is one 128 px tile (one world unit); the bottom row is y = 0.
  #  ground (grass on top)        =  floating grass platform     B  brick block (dirt)
  x  crate (dirt)                 H  ladder                      ^  spikes
  c  coin     d  diamond     h  heart      K  checkpoint     F  flag
  S  skeleton Z  zombie      b  bird       P  the player's start
  >  arrow sign   decorations: t tuft, f flowers, u bush, r rock, m mushroom,
                  n fence, s sapling, g tall grass
Pits are gaps in the ground; a "Kill" area runs under the whole level.

A jump rises about 1.07 units and carries about 2 units at full speed (jump force 6.5,
gravity scale 2, speed 3), so steps are one tile high, spikes one tile wide, and a pit
wider than one tile has a stepping stone. The walls at both ends are five tiles thick: the
camera stops where a 21:9 screen reaches the level's edge, and a 4:3 screen, narrower,
must still show the player against the wall. tests/scenarios plays the level to the flag.
"""
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "tiled"))
from tiled import TILE, Map, comp, prop  # noqa: E402
from player_templates import SCENE_REFERENCES  # noqa: E402
import level_hud  # noqa: E402

ASSETS = os.path.join(ROOT, "assets")
SCENE = os.path.join(ASSETS, "scenes", "level_1.tmj")
TERRAIN = os.path.join(ASSETS, "tiles", "terrain.tsj")
PROPS = os.path.join(ASSETS, "sprites", "props")

LAYOUT = [
    "                                                                                                                                ",
    "                                                                                                                                ",
    "                                                                                                                                ",
    "                                                                                                                                ",
    "                                                                                                                                ",
    "BBBBB                                                                                                                           ",
    "BBBBB                                                                                                                      BBBBB",
    "BBBBB                                                                       h    d                                         BBBBB",
    "BBBBB                                                                 cccc  cZcccc      =       b        =                 BBBBB",
    "BBBBB                                                            HBBB==============                                        BBBBB",
    "BBBBB                              cd                            HBBB                                                      BBBBB",
    "BBBBB dc                       cc ===      c     ccc             HBBB                        cdc           c               BBBBB",
    "BBBBB == c              c     cBBc        c c       S     cccc   HBBB                      c ===          c c              BBBBB",
    "BBBBB s uB P  > fcccc       g BBBB         =  K BBBBBBB  m ^   t HBBB               f n    x     ^         =  gccccct F n sBBBBB",
    "######################## #################   #########################           #########################   ###################",
    "######################## #################   #########################           #########################   ###################",
]
WIDTH = len(LAYOUT[0])
HEIGHT = len(LAYOUT)

DECORATIONS = {"t": 24, "f": 25, "u": 26, "r": 27, "m": 28, "n": 29, "s": 30, "g": 31}
VIEW_HALF_HEIGHT = 4.5
# Wide enough for a 21:9 screen: the camera never shows past the level's ends.
VIEW_HALF_WIDTH = VIEW_HALF_HEIGHT * 21 / 9


def cell(col, row):
    """The centre of a layout cell, in world units."""
    return col + 0.5, HEIGHT - row - 0.5


def cells(char):
    return [(c, r) for r, line in enumerate(LAYOUT) for c, ch in enumerate(line) if ch == char]


def solid(char):
    return lambda c, r: 0 <= r < HEIGHT and 0 <= c < WIDTH and LAYOUT[r][c] == char


# ---------------------------------------------------------------- tiles

def ground_tile(c, r):
    """Grass on top; the ground runs on below the level's bottom, so it has no lower edge."""
    is_ground = solid("#")
    left, right = not is_ground(c - 1, r), not is_ground(c + 1, r)
    sides = left * 2 + right
    if not is_ground(c, r - 1):
        return [1, 2, 0, 3][sides]
    if sides:
        return [9, 10, 8, 11][sides]
    return 15 if (c * 7 + r * 3) % 11 == 0 else 9


def platform_tile(c, r):
    is_platform = solid("=")
    left, right = not is_platform(c - 1, r), not is_platform(c + 1, r)
    return [5, 6, 4, 7][left * 2 + right]


def brick_tile(c, r):
    is_brick = solid("B")
    left, right = not is_brick(c - 1, r), not is_brick(c + 1, r)
    if not is_brick(c, r - 1):
        return [17, 18, 16, 19][left * 2 + right]
    return [21, 22, 20, 21][left * 2 + right]


def tile_layers(m):
    terrain = lambda frame: m.gid(TERRAIN, frame)  # noqa: E731
    empty = lambda: [[0] * WIDTH for _ in range(HEIGHT)]  # noqa: E731
    ground, dirt, decor, props = empty(), empty(), empty(), empty()
    for r, line in enumerate(LAYOUT):
        for c, ch in enumerate(line):
            if ch == "#":
                ground[r][c] = terrain(ground_tile(c, r))
            elif ch == "=":
                ground[r][c] = terrain(platform_tile(c, r))
            elif ch == "B":
                dirt[r][c] = terrain(brick_tile(c, r))
            elif ch == "x":
                dirt[r][c] = terrain(23)
            elif ch in DECORATIONS:
                decor[r][c] = terrain(DECORATIONS[ch])
            elif ch == "H":
                props[r][c] = m.gid(os.path.join(PROPS, "ladder.tsj"))
            elif ch == "^":
                props[r][c] = m.gid(os.path.join(PROPS, "spikes.tsj"))
            elif ch == ">":
                props[r][c] = m.gid(os.path.join(PROPS, "sign_arrow.tsj"))
    m.tile_layer("Decorations", decor)
    m.tile_layer("Props", props)
    m.tile_layer("Dirt", dirt, physics_layer="Dirt")
    m.tile_layer("Ground", ground, physics_layer="Ground")


def backdrop(m):
    """Sky, clouds, mountains and hills, further layers following the camera more."""
    def layer(name, scale, parallax, top):
        # `top`: the image's top edge in world units, seen from a camera at y = 0.
        m.image_layer(name, f"../sprites/backdrop/{name}.png", parallax=parallax, repeatx=True,
                      offset=(0, (HEIGHT - top) * TILE), scale=scale)
    layer("sky", 2.0, (0.0, 0.0), 6.0)
    layer("mountains", 1.5, (0.2, 0.5), 5.75)
    layer("clouds", 1.25, (0.1, 0.2), 5.6)
    layer("hills", 1.5, (0.45, 0.7), 4.15)


# ---------------------------------------------------------------- objects

def template_size(path):
    with open(path) as f:
        obj = json.load(f)["object"]
    return obj.get("width", 0), obj.get("height", 0), "gid" in obj


def place(m, layer, template, name, cx, cy, props=None):
    """A template object with its centre at (cx, cy) in world units."""
    w, h, is_tile = template_size(os.path.join(ASSETS, "templates", template))
    x = cx * TILE - w / 2
    y = (HEIGHT - cy) * TILE + (h / 2 if is_tile else -h / 2)
    return m.obj(layer, name, x=x, y=y, template=f"../templates/{template}", props=props)


def box(m, layer, name, left, bottom, width, height, cls="", props=None, point=False):
    """A plain object by its box in world units."""
    return m.obj(layer, name, x=left * TILE, y=(HEIGHT - bottom - height) * TILE, w=width * TILE,
                 h=height * TILE, cls=cls, props=props, point=point)


def trigger(m, layer, name, tag, left, bottom, width, height):
    box(m, layer, name, left, bottom, width, height, cls=tag,
        props=[prop("layer", "Trigger"), comp("Collider", trigger=True)])


def runs(char):
    """Horizontal runs of a character: (first column, last column, row)."""
    found = []
    for r, line in enumerate(LAYOUT):
        c = 0
        while c < WIDTH:
            if line[c] == char:
                start = c
                while c + 1 < WIDTH and line[c + 1] == char:
                    c += 1
                found.append((start, c, r))
            c += 1
    return found


def hazards(m, layer):
    for first, last, row in runs("^"):
        bottom = HEIGHT - row - 1
        # Only the points hurt: a little narrower and lower than the picture.
        trigger(m, layer, "Spikes", "Spike", first + 0.25, bottom, last - first + 0.5, 0.25)
    trigger(m, layer, "Pit", "Kill", -4, -3, WIDTH + 8, 1.5)


# A ladder's area reaches just past the ledge it leads to: the climber comes out with her
# feet level with the ledge, and one who stops at the top stands there instead of hanging
# in the air above it.
LADDER_ABOVE_LEDGE = 0.1


def ladders(m, layer):
    columns = sorted({c for c, _ in cells("H")})
    for col in columns:
        rows = [r for c, r in cells("H") if c == col]
        bottom, top = HEIGHT - max(rows) - 1, HEIGHT - min(rows)
        trigger(m, layer, "Ladder", "Ladder", col + 0.2, bottom, 0.6,
                top - bottom + LADDER_ABOVE_LEDGE)


def pickups(m, layer):
    for char, template, name in (("c", "coin.tx", "Coin"), ("d", "diamond.tx", "Diamond"),
                                 ("h", "heart.tx", "Heart")):
        for c, r in cells(char):
            place(m, layer, template, name, *cell(c, r))


# Characters and enemies are drawn with their feet 76 px below the middle of the frame.
FEET_BELOW_CENTRE = 76 / 128


def standing(col, row):
    """Centre of a walker whose feet rest on the top of the cell below (col, row)."""
    return col + 0.5, HEIGHT - row - 1 + FEET_BELOW_CENTRE


# The skeleton walks its bricks. The zombie keeps to the grass of its bridge: on the bricks
# at the ladder's top it would meet a climber who, once she has jumped, cannot stop climbing.
ENEMIES = (("S", "skeleton.tx", "Skeleton", None),
           ("Z", "zombie.tx", "Zombie", comp("ZombieController", whatIsPath="Ground")))


def actors(m, layer):
    for char, template, name, fields in ENEMIES:
        for c, r in cells(char):
            place(m, layer, template, name, *standing(c, r), props=[fields] if fields else None)
    for c, r in cells("b"):
        place(m, layer, "bird.tx", "Bird", *cell(c, r))
    start_x, start_y = cell(*cells("P")[0])
    for colour in ("red", "blue", "yellow"):
        place(m, layer, f"butterfly_{colour}.tx", colour.capitalize() + "Butterfly",
              start_x - 1.0, start_y + 1.0)


def player(m, layer):
    col, row = cells("P")[0]
    members = dict(SCENE_REFERENCES)
    place(m, layer, "player.tx", "Character", col + 0.5, HEIGHT - row - 1 + 0.5,
          props=[comp("CharacterController", **members)])


def props_objects(m, layer):
    for c, r in cells("K"):
        place(m, layer, "checkpoint.tx", "Checkpoint", c + 0.5, HEIGHT - r)
    for c, r in cells("F"):
        place(m, layer, "flag.tx", "Flag", c + 0.5, HEIGHT - r)


def camera(m, layer):
    x, y = cell(*cells("P")[0])
    follow = comp("CameraFollow", xMin=VIEW_HALF_WIDTH, xMax=WIDTH - VIEW_HALF_WIDTH,
                  yMin=VIEW_HALF_HEIGHT, yMax=HEIGHT - VIEW_HALF_HEIGHT)
    box(m, layer, "CameraRig", x, y, 0, 0, point=True, props=[follow])
    box(m, layer, "Shake", x, y, 0, 0, cls="Shake", point=True,
        props=[prop("parent", "CameraRig"), comp("CameraShake", mainCamera="MainCamera")])
    box(m, layer, "MainCamera", x, y, 0, 0, point=True,
        props=[prop("parent", "Shake"), comp("Camera", size=VIEW_HALF_HEIGHT, background="#8fd3ff")])


# ---------------------------------------------------------------- interface

EDGE = 48  # controls keep clear of the screen's edges and notches
HEARTS_BESIDE_PAUSE = 112  # the hearts counter stands left of the pause button
JOYSTICK_AREA = (520, 372)
STICK = 200
KNOB = 96
# Small enough to leave the ground line at the screen's right edge in sight; its hit area
# reaches well past its picture, so a thumb still finds it.
JUMP = 140
JUMP_HIT_PADDING = 48.0
STICK_FROM_EDGE = EDGE + 40
# When the settings put the jump button on the stick's side, the stick rests beside the
# button's corner, clear of its hit area, so a thumb on the stick never jumps.
SHARED_SHIFT = EDGE + 8 + JUMP + JUMP_HIT_PADDING - STICK_FROM_EDGE


def ui(m, layer, name, x, y, w, h, anchor, *components, touch=False, parent=None):
    props = [comp("UiElement", anchor=anchor, touchControl=touch)] + list(components)
    if parent:
        props.append(prop("parent", parent))
    return m.obj(layer, name, x=x, y=y, w=w, h=h, props=props)


def joystick(m, layer, side):
    left = side == "Left"
    anchor = "bottom-left" if left else "bottom-right"
    aw, ah = JOYSTICK_AREA
    ax = EDGE if left else 1280 - EDGE - aw
    ay = 720 - EDGE - ah
    ui(m, layer, f"{side}JoystickArea", ax, ay, aw, ah, anchor)
    cx = (STICK_FROM_EDGE + STICK / 2) if left else (1280 - STICK_FROM_EDGE - STICK / 2)
    cy = 720 - EDGE - 40 - STICK / 2
    stick = f"{side}Joystick"
    # Inside its area, so that hiding the area hides the stick as well.
    ui(m, layer, stick, cx - STICK / 2, cy - STICK / 2, STICK, STICK, anchor,
       comp("OnScreenJoystick", base=f"{side}StickBase", knob=f"{side}StickKnob",
            area=f"{side}JoystickArea", radius=75.0, deadZone=0.18, sharesSideWith=f"Jump{side}",
            sharedShift=SHARED_SHIFT if left else -SHARED_SHIFT), touch=True,
       parent=f"{side}JoystickArea")
    ui(m, layer, f"{side}StickBase", cx - STICK / 2, cy - STICK / 2, STICK, STICK, "center",
       comp("UiImage", image="../sprites/ui/joystick_base.png", alpha=0.85), touch=True, parent=stick)
    ui(m, layer, f"{side}StickKnob", cx - KNOB / 2, cy - KNOB / 2, KNOB, KNOB, "center",
       comp("UiImage", image="../sprites/ui/joystick_knob.png"), touch=True, parent=stick)


def jump_button(m, layer, side):
    left = side == "Left"
    x = EDGE + 8 if left else 1280 - EDGE - 8 - JUMP
    ui(m, layer, f"Jump{side}", x, 720 - EDGE - 8 - JUMP, JUMP, JUMP,
       "bottom-left" if left else "bottom-right",
       comp("UiButton", onClick="CharacterController.Jump", target="Character",
            image="../sprites/ui/button_jump.png", pressedImage="../sprites/ui/button_jump_pressed.png",
            pressOnDown=True, shortcut="jump", hitPadding=JUMP_HIT_PADDING), touch=True)


def hud(m, layer):
    """Coins and diamonds top left, hearts top right; the level number top centre, or in a
    bottom corner that the controls leave free (the player shows one of the three)."""
    for left, kind, anchor in ((EDGE - 20, "coins", "top-left"), (EDGE - 20 + 184, "diamonds", "top-left"),
                               (1280 - EDGE + 20 - 176 - HEARTS_BESIDE_PAUSE, "hearts", "top-right")):
        m.obj(layer, f"{kind.capitalize()}Counter", x=left, y=20, w=176, h=64,
              template=f"../templates/hud_counter_{kind}.tx", props=[prop("anchor", anchor)])
    # The number's box is the template's own; its flag and caption stand to its left.
    number_left, caption_width = 36, 216
    group_width = caption_width + 20
    for name, left, anchor in (("MiddleLevel", 640 - group_width / 2 + 24, "top"),
                               ("LeftLevel", EDGE + 8, "bottom-left"),
                               ("RightLevel", 1280 - EDGE - 8 - group_width, "bottom-right")):
        y = 20 if anchor == "top" else 720 - EDGE - 8 - 64
        m.obj(layer, name, x=left + caption_width - number_left - 36 + 36, y=y, w=72, h=64,
              template="../templates/hud_level.tx", props=[prop("anchor", anchor)])
    m.obj(layer, "LevelCounter", x=0, y=0, w=0, h=0, props=[
        prop("anchor", "top-left"),
        comp("LevelScoreManager", text1="LeftLevel", text2="RightLevel", text3="MiddleLevel")])


def interface(m):
    layer = m.object_layer("Interface", ui=True)
    for side in ("Left", "Right"):
        joystick(m, layer, side)
    for side in ("Left", "Right"):
        jump_button(m, layer, side)
    hud(m, layer)
    level_hud.place(m, layer)


def main():
    assert all(len(line) == WIDTH for line in LAYOUT), "every layout row must be equally long"
    m = Map(WIDTH, HEIGHT, background="#8fd3ff")
    backdrop(m)
    tile_layers(m)
    world = m.object_layer("World")
    hazards(m, world)
    ladders(m, world)
    props_objects(m, world)
    pickups(m, world)
    actors(m, world)
    player(m, world)
    camera(m, world)
    m.obj(world, "AudioManager", x=0, y=0, point=True, template="../templates/audio_level.tx")
    m.obj(world, "Services", x=0, y=0, point=True, template="../templates/services.tx")
    m.obj(world, "DeathScreen", x=0, y=0, point=True, props=[comp("PlayerDeath", sceneClose="SceneClose", tryAgainCard="TryAgainCard")])
    interface(m)
    m.save(SCENE)


if __name__ == "__main__":
    main()
