"""Writes a level's Tiled map from its layout drawn in characters, in one of the looks.

One character is one 128 px tile (one world unit); the bottom row is y = 0.
  #  ground (grass on top)        =  floating grass platform     B  brick block (dirt)
  x  crate (dirt)                 H  ladder                      ^  spikes
  c  coin     d  diamond     h  heart      K  checkpoint     F  flag
  S  skeleton Z  zombie      b  bird       P  the player's start
  >  arrow sign   decorations: t tuft, f flowers, u bush, r rock, m mushroom,
                  n fence, s sapling, g tall grass
Level elements (tools/scenes/elements.py), each by the cell it starts in:
  M  platform moving across (two tiles, from here 2 tiles right and back)
  V  platform moving up and down (two tiles, from here 2 tiles up and back)
  C  crumbling slab (two tiles)     _  one-way plank     T  spring on the ground below
  ?  coin block (a little below its cell, so that a jump's head bumps it)
  G  ghost, flying along its row's run of G and ~ cells (its path)
  W  wall the player walks through (bricks drawn over her)     $  secret area
  D  a diamond behind such a wall   %  a secret area behind it   !  strong spring (secrets)
  R J Q L  picture signs (run, jump, stomp, climb), two by two, standing on the cell's floor
  j  (top row only) the route jumps when the player's centre reaches this column's middle
Pits are gaps in the ground; a "Kill" area runs under the whole level.

A jump rises about 1.07 units and carries about 2 units at full speed (jump force 6.5,
gravity scale 2, speed 3), so steps are one tile high, spikes one tile wide, and a pit
wider than one tile has a stepping stone. The walls at both ends are five tiles thick: the
camera stops where a 21:9 screen reaches the level's edge, and a 4:3 screen, narrower,
must still show the player against the wall.

The route's jump marks become point objects in the map's "Route" layer, so a level edited
in Tiled keeps its route beside it: `leapling --headless --scene N --plan-route FILE` plays
them and writes the timed route the scenario tests replay.
"""
import json
import math
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "tiled"))
from tiled import TILE, Map, comp, prop  # noqa: E402
from player_templates import CONTROLS_REFERENCES, SCENE_REFERENCES  # noqa: E402
import level_hud  # noqa: E402

ASSETS = os.path.join(ROOT, "assets")
PROPS = os.path.join(ASSETS, "sprites", "props")

# Each look has its own terrain sheet (the same frames, drawn in its colours), its own
# backdrop pictures and the colour behind them.
LOOKS = {
    "meadow": {"terrain": "terrain", "backdrop": "", "background": "#8fd3ff"},
    "forest": {"terrain": "terrain_forest", "backdrop": "forest_", "background": "#9fd8c8"},
    "desert": {"terrain": "terrain_desert", "backdrop": "desert_", "background": "#ffd9a0"},
    "snow": {"terrain": "terrain_snow", "backdrop": "snow_", "background": "#5a4a8a"},
}

DECORATIONS = {"t": 24, "f": 25, "u": 26, "r": 27, "m": 28, "n": 29, "s": 30, "g": 31}
VIEW_HALF_HEIGHT = 4.5
# Wide enough for a 21:9 screen: the camera never shows past the level's ends.
VIEW_HALF_WIDTH = VIEW_HALF_HEIGHT * 21 / 9
ROUTE_MARK = "j"


class Layout:
    """The characters of a level, row 0 at the top."""

    def __init__(self, rows):
        assert all(len(line) == len(rows[0]) for line in rows), "every layout row must be equally long"
        self.rows = rows
        self.width = len(rows[0])
        self.height = len(rows)

    def at(self, c, r):
        """The character at a cell; beyond either end the end columns run on, so that the
        ground of pieces set side by side joins without an edge."""
        if not 0 <= r < self.height:
            return " "
        c = min(max(c, 0), self.width - 1)
        ch = self.rows[r][c]
        return " " if r == 0 and ch == ROUTE_MARK else ch

    def cell(self, col, row):
        """The centre of a layout cell, in world units."""
        return col + 0.5, self.height - row - 0.5

    def cells(self, char):
        return [(c, r) for r in range(self.height) for c in range(self.width) if self.at(c, r) == char]

    def solid(self, char):
        return lambda c, r: self.at(c, r) == char

    def runs(self, char):
        """Horizontal runs of a character: (first column, last column, row)."""
        found = []
        for r in range(self.height):
            c = 0
            while c < self.width:
                if self.at(c, r) == char:
                    start = c
                    while c + 1 < self.width and self.at(c + 1, r) == char:
                        c += 1
                    found.append((start, c, r))
                c += 1
        return found

    def route_marks(self):
        return [c for c, ch in enumerate(self.rows[0]) if ch == ROUTE_MARK]


# ---------------------------------------------------------------- tiles

def ground_tile(lay, c, r):
    """Grass on top; the ground runs on below the level's bottom, so it has no lower edge."""
    is_ground = lay.solid("#")
    left, right = not is_ground(c - 1, r), not is_ground(c + 1, r)
    sides = left * 2 + right
    if not is_ground(c, r - 1):
        return [1, 2, 0, 3][sides]
    if sides:
        return [9, 10, 8, 11][sides]
    return 15 if (c * 7 + r * 3) % 11 == 0 else 9


def platform_tile(lay, c, r):
    is_platform = lay.solid("=")
    left, right = not is_platform(c - 1, r), not is_platform(c + 1, r)
    return [5, 6, 4, 7][left * 2 + right]


def brick_tile(lay, c, r):
    # Walls one walks through join the bricks around them without a seam.
    is_brick = lambda c, r: lay.at(c, r) in "B" + FRONT  # noqa: E731
    left, right = not is_brick(c - 1, r), not is_brick(c + 1, r)
    if not is_brick(c, r - 1):
        return [17, 18, 16, 19][left * 2 + right]
    return [21, 22, 20, 21][left * 2 + right]


def tile_layers(m, lay, look):
    sheet = os.path.join(ASSETS, "tiles", LOOKS[look]["terrain"] + ".tsj")
    terrain = lambda frame: m.gid(sheet, frame)  # noqa: E731
    empty = lambda: [[0] * lay.width for _ in range(lay.height)]  # noqa: E731
    ground, dirt, decor, props = empty(), empty(), empty(), empty()
    for r in range(lay.height):
        for c in range(lay.width):
            ch = lay.at(c, r)
            if ch == "#":
                ground[r][c] = terrain(ground_tile(lay, c, r))
            elif ch == "=":
                ground[r][c] = terrain(platform_tile(lay, c, r))
            elif ch == "B":
                dirt[r][c] = terrain(brick_tile(lay, c, r))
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


# How far along the mountains and the hills stand for each step of a level's `scenery`:
# a third of the hills' picture (24 units wide), and the mountains another way, so that
# levels of one look open onto other country.
SCENERY_STEP = {"mountains": -5.0, "clouds": 3.0, "hills": 8.0}


def backdrop(m, lay, look, scenery=0):
    """Sky, clouds, mountains and hills, further layers following the camera more;
    `scenery` moves the mountains, clouds and hills along by steps."""
    prefix = LOOKS[look]["backdrop"]

    def layer(name, scale, parallax, top):
        # `top`: the image's top edge in world units, seen from a camera at y = 0.
        along = round(scenery * SCENERY_STEP.get(name, 0.0) * TILE)
        m.image_layer(name, f"../sprites/backdrop/{prefix}{name}.png", parallax=parallax,
                      repeatx=True, offset=(along, (lay.height - top) * TILE), scale=scale)
    layer("sky", 2.0, (0.0, 0.0), 6.0)
    layer("mountains", 1.5, (0.2, 0.5), 5.75)
    layer("clouds", 1.25, (0.1, 0.2), 5.6)
    layer("hills", 1.5, (0.45, 0.7), 4.15)


# ---------------------------------------------------------------- objects

def template_size(path):
    with open(path) as f:
        obj = json.load(f)["object"]
    return obj.get("width", 0), obj.get("height", 0), "gid" in obj


class Placer:
    """Puts objects into a map whose layout is `lay`, in world units."""

    def __init__(self, m, lay):
        self.m = m
        self.lay = lay

    def place(self, layer, template, name, cx, cy, props=None):
        """A template object with its centre at (cx, cy) in world units."""
        w, h, is_tile = template_size(os.path.join(ASSETS, "templates", template))
        x = cx * TILE - w / 2
        y = (self.lay.height - cy) * TILE + (h / 2 if is_tile else -h / 2)
        return self.m.obj(layer, name, x=x, y=y, template=f"../templates/{template}", props=props)

    def box(self, layer, name, left, bottom, width, height, cls="", props=None, point=False,
            template=None):
        """A plain object (or a copy of a template without a tile) by its box in world units."""
        return self.m.obj(layer, name, x=left * TILE, y=(self.lay.height - bottom - height) * TILE,
                          w=width * TILE, h=height * TILE, cls=None if template else cls,
                          props=props, point=point,
                          template=f"../templates/{template}" if template else None)

    def trigger(self, layer, name, tag, left, bottom, width, height):
        self.box(layer, name, left, bottom, width, height, cls=tag,
                 props=[prop("layer", "Trigger"), comp("Collider", trigger=True)])


# Only the points hurt: a little narrower and lower than the picture.
SPIKE_INSET = 0.3
SPIKE_HEIGHT = 0.2


def spikes(p, layer):
    lay = p.lay
    for first, last, row in lay.runs("^"):
        bottom = lay.height - row - 1
        p.trigger(layer, "Spikes", "Spike", first + SPIKE_INSET, bottom,
                  last - first + 1 - 2 * SPIKE_INSET, SPIKE_HEIGHT)


def hazards(p, layer):
    spikes(p, layer)
    p.trigger(layer, "Pit", "Kill", -4, -3, p.lay.width + 8, 1.5)


# A ladder's area reaches just past the ledge it leads to: the climber comes out with her
# feet level with the ledge, and one who stops at the top stands there instead of hanging
# in the air above it.
LADDER_ABOVE_LEDGE = 0.1


def ladders(p, layer):
    lay = p.lay
    for col in sorted({c for c, _ in lay.cells("H")}):
        rows = sorted(r for c, r in lay.cells("H") if c == col)
        # One ladder per unbroken run of rungs in the column.
        start = rows[0]
        for i, r in enumerate(rows):
            if i + 1 == len(rows) or rows[i + 1] != r + 1:
                bottom, top = lay.height - r - 1, lay.height - start
                p.trigger(layer, "Ladder", "Ladder", col + 0.2, bottom, 0.6,
                          top - bottom + LADDER_ABOVE_LEDGE)
                if i + 1 < len(rows):
                    start = rows[i + 1]


def pickups(p, layer):
    for char, template, name in (("c", "coin.tx", "Coin"), ("d", "diamond.tx", "Diamond"),
                                 ("D", "diamond.tx", "Diamond"), ("h", "heart.tx", "Heart")):
        for c, r in p.lay.cells(char):
            p.place(layer, template, name, *p.lay.cell(c, r))


# A coin block sits this far below its cell: a jump from the ground two cells under it
# bumps it with the head still rising.
BLOCK_DROP = 0.3
PLATFORM_HALF_THICKNESS = 0.25
PLANK_HALF_THICKNESS = 48 / 128 / 2
FRONT_ORDER = 24  # over the player
FRONT = "WD%"  # cells drawn over with bricks
STRONG_SPRING = 15.0  # throws her about 5.7 tiles up: into rooms above the path
FRONT_COLOR = "#f0ffffff"  # a shade see-through: the careful eye notices
SIGNS = {"R": "sign_run.tx", "J": "sign_jump.tx", "Q": "sign_stomp.tx", "L": "sign_climb.tx"}


# The route's runner: she holds right from ROUTE_START seconds at RUN_SPEED, and waits on
# a lift (against the wall it rises beside) until it has carried her up.
ROUTE_START = 0.2
RUN_SPEED = 3.0
# The moving platforms' round trips (the templates' speed and pause).
PLATFORM_SPEED = 1.2
PLATFORM_PAUSE = 0.6
TRAVEL = {"M": (2.0, 0.0), "V": (0.0, 2.0)}


def round_trip(char):
    return 2 * (math.hypot(*TRAVEL[char]) / PLATFORM_SPEED + PLATFORM_PAUSE)


class Runner:
    """When the route's runner passes a column: at her running speed, plus the waits on lifts
    (each timed, by its phase, to rest at the bottom `lead` seconds when she steps on)."""

    def __init__(self, lay, lead):
        # A piece (no start of its own) is timed as if she started at its left edge.
        starts = lay.cells("P")
        self.start = lay.cell(*starts[0])[0] if starts else 0.0
        self.lead = lead
        # From stepping on (her centre over its left cell's middle) she stands at the wall
        # (her side against it) until it has risen all the way.
        # Her collider's cut corners let her onto the wall a moment before the lift's top.
        to_wall = (1.5 - 0.275) / RUN_SPEED
        corner = 0.08
        lift_wait = (PLATFORM_PAUSE - lead + math.hypot(*TRAVEL["V"]) / PLATFORM_SPEED - to_wall
                     - corner)
        self.waits = sorted((c + 2.0, lift_wait) for c, _ in lay.cells("V"))

    def arrival(self, x):
        t = ROUTE_START + (x - self.start) / RUN_SPEED
        return t + sum(wait for at, wait in self.waits if at <= x)

    def phase(self, char, col):
        """The phase that has a lift `lead` seconds into its rest at the bottom, and a
        platform moving across `lead` seconds on its way out, when she reaches it."""
        into = self.lead + (PLATFORM_PAUSE if char == "M" else 0.0)
        return round((into - self.arrival(col + 0.5)) % round_trip(char), 3)


# Enemies' speeds and the cells their path checks find; the runner meets one when her
# collider (half width 0.275) reaches its deadly area (half width 0.25).
WALKERS = {"S": (1.2, None, "#="), "Z": (1.2, None, "#="), "G": (1.0, None, "G~")}
MEETING_GAP = 0.525
# A stomp's take-off: so long before the meeting that her feet are well above the deadly
# area when she gets there.
STOMP_LEAD = 0.25


FRAME = 1 / 60
TICK = 0.02
CHECK_AHEAD = {"S": 54 / 128, "Z": 54 / 128, "G": 56 / 128}
CHECK_RADIUS = 0.13  # with Box2D's polygon skin


def path_cells(lay, c, r):
    """The cells a walker's path check finds: grass under it, or a ghost's strip."""
    char = lay.at(c, r)
    row = r if char == "G" else r + 1
    return {col for col in range(lay.width) if lay.at(col, row) in WALKERS[char][2]}


def walk(lay, c, r, seconds):
    """A walker's x at every frame, stepped as the game steps it: the path check on physics
    ticks, the walk and the turns on frames (two turns when a frame has no tick between)."""
    speed = WALKERS[lay.at(c, r)][0]
    ahead = CHECK_AHEAD[lay.at(c, r)]
    cells = path_cells(lay, c, r)
    x, facing, on_path, clock, xs = c + 0.5, 1, False, 0.0, []
    for _ in range(int(seconds / FRAME)):
        clock += FRAME
        while clock >= TICK - 1e-9:
            clock -= TICK
            point = x + facing * ahead
            on_path = any(col < point + CHECK_RADIUS and point - CHECK_RADIUS < col + 1
                          for col in (int(point) - 1, int(point), int(point) + 1) if col in cells)
        x += facing * speed * FRAME
        if not on_path:
            facing = -facing
        xs.append(x)
    return xs


def meeting(lay, runner, c, r):
    """Where the runner's centre is when she meets the enemy at (c, r), and when."""
    limit = runner.arrival(lay.width)
    xs = walk(lay, c, r, limit)
    x = runner.start
    while x < lay.width:
        t = runner.arrival(x)
        frame = min(int(t / FRAME), len(xs) - 1)
        if x + MEETING_GAP >= xs[frame]:
            return x, t
        x += 0.01
    return None


def enemy_marks(rows, lead=0.3, skip=()):
    """Where the route jumps for each enemy on the ground path (and each ghost): the
    player's centre, so long before she meets it that the jump lands on its head. `skip`:
    the cells of enemies the runner does not meet there (on bridges, or marked by hand)."""
    lay = Layout(rows)
    runner = Runner(lay, lead)
    marks = []
    for char in WALKERS:
        for c, r in lay.cells(char):
            if (c, r) in skip:
                continue
            met = meeting(lay, runner, c, r)
            if met is not None:
                marks.append(round(met[0] - STOMP_LEAD * RUN_SPEED, 2))
    return sorted(marks)


def platforms(p, layer, runner):
    """Two-tile platforms with their tops on their cells' tops."""
    lay = p.lay
    for char in "MV":
        travel_x, travel_y = TRAVEL[char]
        for c, r in lay.cells(char):
            fields = comp("MovingPlatform", travelX=travel_x, travelY=travel_y,
                          phase=runner.phase(char, c))
            p.place(layer, "moving_platform.tx", "MovingPlatform", c + 1.0,
                    lay.height - r - PLATFORM_HALF_THICKNESS, props=[fields])
    for c, r in lay.cells("C"):
        p.place(layer, "crumbling_platform.tx", "CrumblingPlatform", c + 1.0,
                lay.height - r - PLATFORM_HALF_THICKNESS)
    for c, r in lay.cells("_"):
        p.place(layer, "one_way_plank.tx", "OneWayPlank", c + 0.5,
                lay.height - r - PLANK_HALF_THICKNESS)


def mechanisms(p, layer):
    lay = p.lay
    for c, r in lay.cells("T"):
        p.place(layer, "spring.tx", "Spring", *lay.cell(c, r))
    for c, r in lay.cells("!"):
        p.place(layer, "spring.tx", "Spring", *lay.cell(c, r),
                props=[comp("Spring", launchSpeed=STRONG_SPRING)])
    for c, r in lay.cells("?"):
        x, y = lay.cell(c, r)
        p.place(layer, "coin_block.tx", "CoinBlock", x, y - BLOCK_DROP)
    for c, r in lay.cells("$") + lay.cells("%"):
        p.box(layer, "SecretArea", c, lay.height - r - 1, 1, 1, template="secret_area.tx")
    for char, template in SIGNS.items():
        for c, r in lay.cells(char):
            p.place(layer, template, "Sign", c + 1.0, lay.height - r)


def ghosts(p, layer):
    lay = p.lay
    for c, r in lay.cells("G"):
        p.place(layer, "ghost.tx", "Ghost", *lay.cell(c, r))
    for first, last, row in lay.runs("~"):
        # A path's run takes in the ghost's own cell on either side.
        first -= lay.at(first - 1, row) == "G"
        last += lay.at(last + 1, row) == "G"
        p.box(layer, "GhostPath", first, lay.height - row - 1, last - first + 1, 1,
              props=[prop("layer", "Path"), comp("Collider", trigger=True)])


def front_walls(p, layer, look):
    """Bricks drawn over the player, with nothing solid: the way into a hidden room."""
    lay = p.lay
    sheet = os.path.join(ASSETS, "tiles", LOOKS[look]["terrain"] + ".tsj")
    for c, r in [cell for char in FRONT for cell in lay.cells(char)]:
        p.m.obj(layer, "FrontWall", x=c * TILE, y=(r + 1) * TILE, w=TILE, h=TILE,
                gid=p.m.gid(sheet, brick_tile(lay, c, r)),
                props=[comp("Sprite", sortingOrder=FRONT_ORDER, color=FRONT_COLOR)])


def elements(p, layer, look, lead):
    platforms(p, layer, Runner(p.lay, lead))
    mechanisms(p, layer)
    ghosts(p, layer)
    front_walls(p, layer, look)


# Characters and enemies are drawn with their feet 76 px below the middle of the frame.
FEET_BELOW_CENTRE = 76 / 128


def standing(lay, col, row):
    """Centre of a walker whose feet rest on the top of the cell below (col, row)."""
    return col + 0.5, lay.height - row - 1 + FEET_BELOW_CENTRE


def enemy_fields(lay, c, r):
    """A walker on grass keeps to the grass: at the bricks of a ladder's top it would meet
    a climber who, once she has jumped, cannot stop climbing."""
    return [comp(f"{'Zombie' if lay.at(c, r) == 'Z' else 'Skeleton'}Controller",
                 whatIsPath="Ground")] if lay.at(c, r + 1) in "=#" else None


ENEMIES = (("S", "skeleton.tx", "Skeleton"), ("Z", "zombie.tx", "Zombie"))


def actors(p, layer, path_fields):
    lay = p.lay
    for char, template, name in ENEMIES:
        for c, r in lay.cells(char):
            p.place(layer, template, name, *standing(lay, c, r), props=path_fields(lay, c, r))
    for c, r in lay.cells("b"):
        p.place(layer, "bird.tx", "Bird", *lay.cell(c, r))
    start_x, start_y = lay.cell(*lay.cells("P")[0])
    for colour in ("red", "blue", "yellow"):
        p.place(layer, f"butterfly_{colour}.tx", colour.capitalize() + "Butterfly",
                start_x - 1.0, start_y + 1.0)


def player(p, layer):
    col, row = p.lay.cells("P")[0]
    members = dict(SCENE_REFERENCES)
    p.place(layer, "player.tx", "Character", col + 0.5, p.lay.height - row - 1 + 0.5,
            props=[comp("CharacterController", **members)])


def props_objects(p, layer):
    for c, r in p.lay.cells("K"):
        p.place(layer, "checkpoint.tx", "Checkpoint", c + 0.5, p.lay.height - r)
    for c, r in p.lay.cells("F"):
        p.place(layer, "flag.tx", "Flag", c + 0.5, p.lay.height - r)


def camera(p, layer, background):
    lay = p.lay
    x, y = lay.cell(*lay.cells("P")[0])
    follow = comp("CameraFollow", xMin=VIEW_HALF_WIDTH, xMax=lay.width - VIEW_HALF_WIDTH,
                  yMin=VIEW_HALF_HEIGHT, yMax=lay.height - VIEW_HALF_HEIGHT)
    p.box(layer, "CameraRig", x, y, 0, 0, point=True, props=[follow])
    p.box(layer, "Shake", x, y, 0, 0, cls="Shake", point=True,
          props=[prop("parent", "CameraRig"), comp("CameraShake", mainCamera="MainCamera")])
    p.box(layer, "MainCamera", x, y, 0, 0, point=True,
          props=[prop("parent", "Shake"), comp("Camera", size=VIEW_HALF_HEIGHT, background=background)])


def route(p, marks=()):
    """The route's jump marks: point objects without components, which the game leaves be;
    those of the top row, and `marks` (x in world units)."""
    layer = p.m.object_layer("Route")
    for x in sorted([col + 0.5 for col in p.lay.route_marks()] + list(marks)):
        p.box(layer, "Jump", x, p.lay.height - 1, 0, 0, cls="RouteJump", point=True)


# ---------------------------------------------------------------- interface

EDGE = 48  # controls keep clear of the screen's edges and notches
JOYSTICK_AREA = (520, 372)
STICK = 200
KNOB = 96
# Small enough to leave the ground line at the screen's right edge in sight; its hit area
# reaches well past its picture, so a thumb still finds it.
JUMP = 140
JUMP_HIT_PADDING = 48.0
HEARTS_BESIDE_PAUSE = 112  # the hearts counter stands left of the pause button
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
       comp("UiButton", onClick="PlayerControls.Jump", target="PlayerControls",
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
    # First, so that the controls are laid out before anything else in the level wakes.
    m.obj(layer, "PlayerControls", x=0, y=0, w=0, h=0,
          props=[comp("PlayerControls", **CONTROLS_REFERENCES)])
    for side in ("Left", "Right"):
        joystick(m, layer, side)
    for side in ("Left", "Right"):
        jump_button(m, layer, side)
    hud(m, layer)
    level_hud.place(m, layer)


def piece_map(rows, path_fields=enemy_fields):
    """A piece of a level made when it loads: its tiles, its world's objects (spikes,
    ladders, pickups, level elements, enemies, birds, checkpoints) and its route, drawn in
    the meadow's look; the level takes it over into its own. Its moving platforms are timed
    as if the runner started at the piece's left edge."""
    lay = Layout(rows)
    m = Map(lay.width, lay.height)
    p = Placer(m, lay)
    tile_layers(m, lay, "meadow")
    world = m.object_layer("World")
    spikes(p, world)
    ladders(p, world)
    props_objects(p, world)
    pickups(p, world)
    elements(p, world, "meadow", lead=0.3)
    for char, template, name in ENEMIES:
        for c, r in lay.cells(char):
            p.place(world, template, name, *standing(lay, c, r), props=path_fields(lay, c, r))
    for c, r in lay.cells("b"):
        p.place(world, "bird.tx", "Bird", *lay.cell(c, r))
    route(p)
    return m


def drawn(marks, body, height=16):
    """Layout rows from a drawing: the route's marks on top, the drawing at the bottom,
    every row as long as the longest."""
    lines = body.strip("\n").split("\n")
    width = max(len(marks), *(len(line) for line in lines))
    rows = [" " * width] * (height - 1 - len(lines)) + lines
    # The ground runs on under a drawing's shorter rows.
    return [marks.ljust(width)] + [row.ljust(width, "#" if row.endswith("#") else " ")
                                   for row in rows]


def joined(*parts):
    """Layouts side by side."""
    return ["".join(rows) for rows in zip(*parts)]


def level_map(rows, look="meadow", path_fields=enemy_fields, lead=0.3, marks=(), scenery=0):
    """The whole level scene for a layout; `lead`: how far into its rest at the start a
    moving platform is when the route's runner reaches it; `marks`: more route marks;
    `scenery`: how far along its backdrop stands (see backdrop)."""
    lay = Layout(rows)
    background = LOOKS[look]["background"]
    m = Map(lay.width, lay.height, background=background)
    p = Placer(m, lay)
    backdrop(m, lay, look, scenery)
    tile_layers(m, lay, look)
    world = m.object_layer("World")
    hazards(p, world)
    ladders(p, world)
    props_objects(p, world)
    pickups(p, world)
    elements(p, world, look, lead)
    actors(p, world, path_fields)
    player(p, world)
    camera(p, world, background)
    m.obj(world, "AudioManager", x=0, y=0, point=True, template="../templates/audio_level.tx")
    m.obj(world, "Services", x=0, y=0, point=True, template="../templates/services.tx")
    m.obj(world, "DeathScreen", x=0, y=0, point=True,
          props=[comp("PlayerDeath", sceneClose="SceneClose", tryAgainCard="TryAgainCard")])
    interface(m)
    route(p, marks)
    return m
