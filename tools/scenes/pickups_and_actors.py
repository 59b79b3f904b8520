"""Writes the templates of the things that live in a level besides the player: coins,
diamonds and hearts with their sparkles, skeletons and zombies with their bodies and
effects, the bird, the three butterflies, and the on-screen counters.

python3 tools/scenes/pickups_and_actors.py

Level scripts can import the place_* helpers below to put these templates on a map by
where they stand (feet on the ground, centre of a pickup) rather than by Tiled corners.
"""
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "tiled"))
from tiled import Map, TILE, comp, prop, save_template, template_object  # noqa: E402
import generated  # noqa: E402  (on the path through tiled)

ASSETS = os.path.join(ROOT, "assets")
TEMPLATES = os.path.join(ASSETS, "templates")
SPRITES = os.path.join(ASSETS, "sprites")

# Drawing order in the world: tiles 0, pickups and bodies behind the actors, effects on top.
ORDER_PICKUP = 2
ORDER_BODY = 2
ORDER_ENEMY = 3
ORDER_BIRD = 4
ORDER_BUTTERFLY = 8
ORDER_EFFECT = 20

# Enemy and character frames are 192 px with the feet 20 px above the frame's bottom.
ENEMY_FRAME = 192
FEET_ABOVE_BOTTOM = 20
PICKUP_SIZE = 80       # drawn size in px of coins, diamonds and hearts (0.625 units)
BUTTERFLY_SIZE = 80
BIRD_SIZE = 128


def units(px):
    return px / TILE


def sprite(path):
    return os.path.join(SPRITES, path)


def particles(texture, **fields):
    """A one-shot burst that removes its object once it has faded."""
    members = {"texture": "../sprites/particles/" + texture + ".png", "playOnAwake": True,
               "loop": False, "duration": 0.05, "rate": 0.0, "removeWhenDone": True,
               "sortingOrder": ORDER_EFFECT}
    members.update(fields)
    return comp("ParticleEffect", **members)


# --- effects ---------------------------------------------------------------------------

def effect(name, main, extras):
    """An effect template: the longest-lived burst on the root (its end removes the whole
    effect), shorter ones on children at the same point."""
    props = [main]
    if extras:
        children = Map(1, 1, properties=[prop("originX", 0.0), prop("originY", 0.0)])
        layer = children.object_layer("Bursts")
        for child_name, burst in extras:
            children.obj(layer, child_name, point=True, props=[burst])
        children_file = name + "_children.tmj"
        children.save(os.path.join(TEMPLATES, children_file))
        props.append(prop("children", children_file, "file"))
    title = "".join(part.capitalize() for part in name.split("_"))
    save_template(os.path.join(TEMPLATES, name + ".tx"), template_object(title, props=props))


def pickup_effects():
    effect("coin_pickup_fx",
           particles("star", burst=12, lifetime=0.6, speed=2.6, speedVariation=0.35, gravity=5.0,
                     startSize=0.3, endSize=0.06, spin=7.0, startColor="#ffffd84a",
                     endColor="#00fff3b0"),
           [("Ring", particles("ring", burst=1, lifetime=0.3, speed=0.0, startSize=0.35,
                               endSize=1.3, startColor="#d0fff0a0", endColor="#00ffd84a")),
            ("Glints", particles("spark", burst=6, lifetime=0.4, speed=1.3, startSize=0.4,
                                 endSize=0.0, startColor="#ffffffff", endColor="#00ffe070"))])
    # Deeper blues than the diamond itself, so the burst shows against a bright sky.
    effect("diamond_pickup_fx",
           particles("spark", burst=14, lifetime=0.65, speed=3.0, speedVariation=0.4, gravity=1.5,
                     startSize=0.36, endSize=0.04, spin=4.0, startColor="#ff2f86ff",
                     endColor="#003a5fd8"),
           [("Ring", particles("ring", burst=1, lifetime=0.32, speed=0.0, startSize=0.35,
                               endSize=1.4, startColor="#e04a9cff", endColor="#002a50c0")),
            ("Twinkles", particles("star", burst=6, lifetime=0.55, speed=1.4, direction=90.0,
                                   spread=70.0, startSize=0.24, endSize=0.0,
                                   startColor="#ffffffff", endColor="#00dff8ff"))])
    effect("heart_pickup_fx",
           particles("heart", burst=8, lifetime=0.85, speed=2.0, speedVariation=0.4,
                     direction=90.0, spread=140.0, gravity=-1.5, startSize=0.32, endSize=0.12,
                     startColor="#ffff5a8a", endColor="#00ffa0c0"),
           [("Ring", particles("ring", burst=1, lifetime=0.32, speed=0.0, startSize=0.35,
                               endSize=1.3, startColor="#d0ffa0bc", endColor="#00ff4f7f")),
            ("Glints", particles("spark", burst=6, lifetime=0.45, speed=1.6, startSize=0.3,
                                 endSize=0.0, startColor="#ffffffff", endColor="#00ff9ab8"))])


def dizzy_stars():
    """The stars a stomped enemy sees, the same for every kind."""
    return ("Stars", particles("star", burst=5, lifetime=0.6, speed=1.8, direction=90.0,
                               spread=90.0, startSize=0.26, endSize=0.05, spin=6.0,
                               startColor="#ffffe066", endColor="#00ffd040"))


def enemy_effects():
    effect("skeleton_fx",
           particles("dot", burst=16, lifetime=0.7, speed=2.2, speedVariation=0.5, gravity=-0.6,
                     startSize=0.3, endSize=0.8, startColor="#e8ffffff", endColor="#00e8e4dc"),
           [("Bones", particles("dot", burst=8, lifetime=0.6, speed=3.2, direction=90.0,
                                spread=160.0, gravity=9.0, startSize=0.16, endSize=0.1,
                                startColor="#fffaf6ea", endColor="#60e8e0d0")),
            dizzy_stars()])
    effect("ghost_fx",
           particles("dot", burst=18, lifetime=0.8, speed=1.8, speedVariation=0.5, gravity=-1.2,
                     startSize=0.3, endSize=0.9, startColor="#e0f0f4ff", endColor="#00b9c6e6"),
           [dizzy_stars()])
    effect("zombie_fx",
           particles("dot", burst=14, lifetime=0.7, speed=1.5, speedVariation=0.5, gravity=-0.5,
                     startSize=0.3, endSize=0.8, startColor="#d0a8e890", endColor="#0070b860"),
           [("Goo", particles("drop", burst=10, lifetime=0.6, speed=3.4, direction=90.0,
                              spread=150.0, gravity=10.0, startSize=0.2, endSize=0.14,
                              startColor="#ff6cc94a", endColor="#804a9a30")),
            dizzy_stars()])


# --- pickups ---------------------------------------------------------------------------

PICKUPS = [
    # template, component, effect field, art
    ("coin", "Coin", "coinPS", "coin"),
    ("diamond", "Diamond", "diamondPS", "diamond"),
    ("heart", "Heart", "heartPS", "heart"),
]


def pickups():
    for name, component, field, art in PICKUPS:
        save_template(os.path.join(TEMPLATES, name + ".tx"), template_object(
            component, w=PICKUP_SIZE, h=PICKUP_SIZE, gid=1,
            props=[prop("layer", "Pickup"),
                   comp("Sprite", sortingOrder=ORDER_PICKUP),
                   comp("Animator", controller="../anim/" + art + ".anim.json", desync=True),
                   comp("Collider", shape="circle", trigger=True, width=0.5, height=0.5),
                   comp(component, **{field: name + "_pickup_fx.tx"})]),
            tileset=sprite("pickups/" + art + ".tsj"))


# --- enemies ---------------------------------------------------------------------------

# Enemy check points, in frame pixels from the frame's centre (x right, y up), from the art:
# the skeleton's skull tops out 53 px above the centre, the zombie's hair 61 px.
ENEMY_SPEED = 1.2
CHECK_RADIUS = 0.12
FEET_BELOW_CENTRE = ENEMY_FRAME / 2 - FEET_ABOVE_BOTTOM  # 76 px
PATH_CHECK = (54, -(FEET_BELOW_CENTRE + 19))  # ahead of the front foot, inside the ground
# The deadly area covers the body up to the chin, well below the head check circle, so a
# stomp is seen before the player's feet reach it.
TRIGGER_TOP = 12
TRIGGER_WIDTH = 0.5
# The ghost flies: its path check looks ahead of its middle for its invisible path strip,
# and its deadly area is its body, from the tail up to below the head check.
GHOST_PATH_CHECK = (56, 0)
GHOST_BOTTOM = -34
GHOST_TOP = -8  # its body below the eyes: a stomp on its round head is seen first
GHOST_SPEED = 1.0

ENEMIES = [
    # template, tag, component, effect field, body field, head check (x, y), path check,
    # the bottom of the deadly area (px from the centre), path layers, speed
    ("skeleton", "Skeleton", "SkeletonController", "skeletonPs", "deadSkeleton", (4, 50),
     PATH_CHECK, -FEET_BELOW_CENTRE, "Ground, Dirt", ENEMY_SPEED),
    ("zombie", "Zombie", "ZombieController", "zombiePs", "deadZombie", (7, 58),
     PATH_CHECK, -FEET_BELOW_CENTRE, "Ground, Dirt", ENEMY_SPEED),
    ("ghost", "Ghost", "GhostController", "ghostPs", "deadGhost", (6, 44),
     GHOST_PATH_CHECK, GHOST_BOTTOM, "Path", GHOST_SPEED),
]


def check_points(name, points):
    """A children map whose centre is the parent's position; points in px from it, y up."""
    children = Map(2, 2)
    layer = children.object_layer("Checks")
    for child_name, (x, y) in points:
        children.obj(layer, child_name, x=TILE + x, y=TILE - y, point=True)
    children.save(os.path.join(TEMPLATES, name + "_children.tmj"))
    return prop("children", name + "_children.tmj", "file")


def enemies():
    for name, tag, component, effect_field, body_field, head, path_check, bottom, path, speed in ENEMIES:
        top = GHOST_TOP if name == "ghost" else TRIGGER_TOP
        save_template(os.path.join(TEMPLATES, name + ".tx"), template_object(
            tag, w=ENEMY_FRAME, h=ENEMY_FRAME, cls=tag, gid=1,
            props=[prop("layer", "Enemy"),
                   comp("Sprite", sortingOrder=ORDER_ENEMY),
                   comp("Animator", controller="../anim/" + name + ".anim.json"),
                   comp("Collider", trigger=True, width=TRIGGER_WIDTH,
                        height=units(top - bottom), offsetX=units(head[0]),
                        offsetY=units((top + bottom) / 2)),
                   comp(component, speed=speed, pathCheck="PathCheck", headCheck="HeadCheck",
                        whatIsPlayer="Player", whatIsPath=path, checkRadius=CHECK_RADIUS,
                        **{effect_field: name + "_fx.tx", body_field: "dead_" + name + ".tx"}),
                   check_points(name, [("PathCheck", path_check), ("HeadCheck", head)])]),
            tileset=sprite("enemies/" + name + ".tsj"))
        save_template(os.path.join(TEMPLATES, "dead_" + name + ".tx"), template_object(
            "Dead" + tag, w=ENEMY_FRAME, h=ENEMY_FRAME, gid=1,
            props=[comp("Sprite", sortingOrder=ORDER_BODY)]),
            tileset=sprite("enemies/dead_" + name + ".tsj"))


# --- companions ------------------------------------------------------------------------

BIRD_SPEED = 1.6
BIRD_CHECK = (56, 4)  # just ahead of the beak
BUTTERFLIES = ["red", "blue", "yellow"]
BUTTERFLY_SPEED = 3.5


def bird():
    save_template(os.path.join(TEMPLATES, "bird.tx"), template_object(
        "Bird", w=BIRD_SIZE, h=BIRD_SIZE, gid=1,
        props=[comp("Sprite", sortingOrder=ORDER_BIRD),
               comp("Animator", controller="../anim/bird.anim.json"),
               comp("BirdMovement", speed=BIRD_SPEED, groundCheck="GroundCheck", checkRadius=0.15,
                    whatIsGround="Ground, Dirt"),
               check_points("bird", [("GroundCheck", BIRD_CHECK)])]),
        tileset=sprite("actors/bird.tsj"))


def butterflies():
    for colour in BUTTERFLIES:
        name = "butterfly_" + colour
        save_template(os.path.join(TEMPLATES, name + ".tx"), template_object(
            colour.capitalize() + "Butterfly", w=BUTTERFLY_SIZE, h=BUTTERFLY_SIZE, gid=1,
            props=[comp("Sprite", sortingOrder=ORDER_BUTTERFLY),
                   comp("Animator", controller="../anim/" + name + ".anim.json"),
                   comp("ButterflyMovement", speed=BUTTERFLY_SPEED)]),
            tileset=sprite("actors/" + name + ".tsj"))


# --- on-screen counters ----------------------------------------------------------------

COUNTERS = [
    # template, component, icon, text object
    ("hud_counter_coins", "CoinScoreManager", "icon_coin", "CoinsText"),
    ("hud_counter_diamonds", "DiamondScoreManager", "icon_diamond", "DiamondsText"),
    ("hud_counter_hearts", "HeartScoreManager", "icon_heart", "HeartsText"),
]
COUNTER_W, COUNTER_H = 176, 64
TEXT_STYLE = {"fontSize": 40.0, "color": "#ffffffff", "outline": 3.0, "outlineColor": "#ff2a2238"}


def counters():
    """A rounded pill with the icon on its left and the number beside it; the counter
    component rides on the pill and writes into its own child."""
    for name, component, icon, text in COUNTERS:
        children = Map(2, 1, properties=[prop("originX", COUNTER_W / 2), prop("originY", COUNTER_H / 2)])
        layer = children.object_layer("Parts")
        children.obj(layer, "Icon", x=2, y=2, w=60, h=60,
                     props=[comp("UiImage", image="../sprites/ui/" + icon + ".png", preserveAspect=True)])
        children.obj(layer, text, x=70, y=4, w=COUNTER_W - 80, h=COUNTER_H - 8,
                     props=[comp("UiText", text="0", align="left", **TEXT_STYLE)])
        children.save(os.path.join(TEMPLATES, name + "_children.tmj"))
        save_template(os.path.join(TEMPLATES, name + ".tx"), template_object(
            component.replace("ScoreManager", "Counter"), w=COUNTER_W, h=COUNTER_H,
            props=[prop("anchor", "top-left"),
                   comp("UiImage", color="#66182a44", cornerRadius=32.0),
                   comp(component, text=text),
                   prop("children", name + "_children.tmj", "file")]))


LEVEL_W, LEVEL_H = 72, 64


def level_display():
    """One level display: the object itself is the number's text, with the flag icon and
    the word "Level" to its left. Name each placed copy and point text1..text3 at them."""
    children = Map(4, 1, properties=[prop("originX", 3 * TILE + LEVEL_W / 2), prop("originY", LEVEL_H / 2)])
    layer = children.object_layer("Parts")
    caption_right = 3 * TILE - 6
    children.obj(layer, "LevelCaption", x=caption_right - 112, y=0, w=112, h=LEVEL_H,
                 props=[comp("UiText", text="Level", align="right", **TEXT_STYLE)])
    children.obj(layer, "LevelIcon", x=caption_right - 112 - 62, y=2, w=60, h=60,
                 props=[comp("UiImage", image="../sprites/ui/icon_level.png", preserveAspect=True)])
    children.save(os.path.join(TEMPLATES, "hud_level_children.tmj"))
    save_template(os.path.join(TEMPLATES, "hud_level.tx"), template_object(
        "LevelNumber", w=LEVEL_W, h=LEVEL_H,
        props=[prop("anchor", "top"),
               comp("UiText", text="1", align="left", **TEXT_STYLE),
               prop("children", "hud_level_children.tmj", "file")]))


# --- placing them on a level map -------------------------------------------------------

def place_pickup(m, layer, kind, cx, cy, templates="../templates/", name=""):
    """A coin, diamond or heart centred on the map pixel (cx, cy)."""
    half = PICKUP_SIZE / 2
    return m.obj(layer, name, x=cx - half, y=cy + half, w=PICKUP_SIZE, h=PICKUP_SIZE,
                 template=templates + kind + ".tx")


def place_enemy(m, layer, kind, feet_x, ground_y, templates="../templates/", name="", **fields):
    """A skeleton or zombie standing with its feet at map pixel feet_x on the ground whose
    top is at map pixel row ground_y. `fields` override its controller's fields."""
    component = dict((e[0], e[2]) for e in ENEMIES)[kind]
    props = [comp(component, **fields)] if fields else None
    return m.obj(layer, name, x=feet_x - ENEMY_FRAME / 2, y=ground_y + FEET_ABOVE_BOTTOM,
                 w=ENEMY_FRAME, h=ENEMY_FRAME, template=templates + kind + ".tx", props=props)


def place_bird(m, layer, cx, cy, templates="../templates/", name="", **fields):
    """A bird centred on map pixel (cx, cy); `fields` override its BirdMovement fields."""
    half = BIRD_SIZE / 2
    props = [comp("BirdMovement", **fields)] if fields else None
    return m.obj(layer, name, x=cx - half, y=cy + half, w=BIRD_SIZE, h=BIRD_SIZE,
                 template=templates + "bird.tx", props=props)


def place_butterfly(m, layer, colour, cx, cy, templates="../templates/", name="", visible=True):
    """The red, blue or yellow butterfly centred on map pixel (cx, cy)."""
    half = BUTTERFLY_SIZE / 2
    return m.obj(layer, name, x=cx - half, y=cy + half, w=BUTTERFLY_SIZE, h=BUTTERFLY_SIZE,
                 template=templates + "butterfly_" + colour + ".tx", visible=visible)


def main():
    pickup_effects()
    pickups()
    enemy_effects()
    enemies()
    bird()
    butterflies()
    counters()
    level_display()


if __name__ == "__main__":
    sys.exit(generated.run(__file__, main))
