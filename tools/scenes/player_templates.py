"""Writes the player's templates and the level pieces the player meets: the player with
its five looks, worn items and their effects, the dead bodies, the death, respawn and
loss effects, the checkpoint, and the goal flag with its six celebration bursts.

python3 tools/scenes/player_templates.py
"""
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "tiled"))
from tiled import TILE, Map, comp, prop, save_template, template_object  # noqa: E402
from player_numbers import own_movement  # noqa: E402
import generated  # noqa: E402  (on the path through tiled)

# The objects a level names for the player's scene-set references (field: object name).
SCENE_REFERENCES = {
    "RedButterflyObject": "RedButterfly", "BlueButterflyObject": "BlueButterfly",
    "YellowButterflyObject": "YellowButterfly",
    "sceneClose": "SceneClose",
}

# The controls a level's PlayerControls lays out and reads (field: object name).
CONTROLS_REFERENCES = {
    "leftJoystick": "LeftJoystick", "rightJoystick": "RightJoystick",
    "leftObject": "LeftJoystickArea", "rightObject": "RightJoystickArea",
    "jumpLeft": "JumpLeft", "jumpRight": "JumpRight",
    "leftLevel": "LeftLevel", "rightLevel": "RightLevel", "middleLevel": "MiddleLevel",
}

ASSETS = os.path.join(ROOT, "assets")
TEMPLATES = os.path.join(ASSETS, "templates")

VARIANTS = ["boy", "girl", "bear", "koala", "panda"]
ITEM_COUNT = 21

# The player's collider, in world units; the sprites stand on its bottom edge.
BODY_W, BODY_H = 0.55, 0.95
FRAME = 1.5                 # a character frame is 192 px = 1.5 units
FEET_BELOW_CENTRE = 76 / 128  # the feet sit on y = 172 of the 192 px frame
SPRITE_Y = -BODY_H / 2 + FEET_BELOW_CENTRE

# Drawing order in the world: item effects and dust rise from behind the player, the
# aura lies behind the body, worn parts go over it.
ORDER_EFFECT, ORDER_DUST, ORDER_AURA, ORDER_BODY, ORDER_WORN = 17, 18, 19, 20, 21

# Character item effects: (texture, tint, direction, spread, speed, gravity, rate,
# size, spin) - each item looks and moves differently.
ITEM_EFFECTS = [
    ("spark", "#ffd23f", 90, 60, 1.2, 0.0, 12, 0.18, 0),      # 1 gold sparks rising
    ("star", "#5ee7ff", 90, 360, 0.6, 0.0, 9, 0.2, 90),       # 2 cyan stars all round
    ("leaf", "#6fdc4a", 270, 80, 0.5, 0.6, 8, 0.22, 200),     # 3 leaves drifting down
    ("flame", "#ff8a1f", 100, 40, 1.6, -0.5, 16, 0.22, 0),    # 4 orange flames
    ("drop", "#3fa2ff", 270, 50, 0.8, 2.0, 10, 0.16, 0),      # 5 blue drops
    ("dot", "#ff6fb5", 90, 360, 0.9, 0.0, 14, 0.12, 0),       # 6 pink dots
    ("ring", "#ffffff", 90, 30, 0.4, 0.0, 5, 0.2, 0),         # 7 white rings
    ("bubble", "#a8e6ff", 90, 50, 0.7, -0.3, 8, 0.2, 0),      # 8 bubbles
    ("note", "#b26dff", 80, 70, 0.9, 0.0, 6, 0.24, 40),       # 9 purple notes
    ("heart", "#ff4d6d", 90, 50, 0.8, 0.0, 7, 0.2, 0),        # 10 hearts
    ("snowflake", "#e8f7ff", 270, 120, 0.4, 0.4, 8, 0.2, 120),  # 11 snowflakes
    ("confetti", "#ffe14d", 90, 120, 1.5, 2.0, 12, 0.14, 300),  # 12 yellow confetti
    ("star", "#ffcf1f", 90, 30, 2.0, 0.0, 12, 0.16, 180),     # 13 fast gold stars
    ("spark", "#7dff6a", 90, 360, 0.7, 0.0, 12, 0.16, 0),     # 14 green sparks
    ("flame", "#4fb8ff", 95, 30, 1.4, -0.5, 16, 0.2, 0),      # 15 blue flames
    ("leaf", "#ff9a3c", 270, 100, 0.5, 0.5, 8, 0.22, 160),    # 16 autumn leaves
    ("bubble", "#ff9ad5", 90, 70, 0.6, -0.2, 9, 0.18, 0),     # 17 pink bubbles
    ("ring", "#ffd23f", 90, 360, 0.5, 0.0, 6, 0.18, 0),       # 18 gold rings
    ("note", "#29d3b8", 100, 80, 0.8, 0.0, 6, 0.22, -40),     # 19 teal notes
    ("snowflake", "#9ff3ff", 90, 360, 0.5, 0.0, 8, 0.18, 90),  # 20 ice crystals
    ("confetti", "#ff4fd8", 90, 360, 1.2, 1.0, 14, 0.14, 360),  # 21 magenta confetti
]

CELEBRATION = [  # (texture, tint, direction, spread, speed, count)
    ("confetti", "#ff4d6d", 120, 40, 6.0, 40),
    ("confetti", "#ffd23f", 60, 40, 6.0, 40),
    ("confetti", "#4fb8ff", 90, 30, 7.0, 40),
    ("star", "#ffe14d", 90, 360, 3.0, 24),
    ("confetti", "#7dff6a", 100, 80, 5.0, 36),
    ("ring", "#ffffff", 90, 360, 1.5, 10),
]


def particles(texture, tint, **fields):
    """A ParticleEffect on one of our white particle textures, tinted."""
    members = {"texture": f"../sprites/particles/{texture}.png", "startColor": tint,
               "endColor": tint[:1] + "00" + tint[1:] if len(tint) == 7 else tint}
    members.update(fields)
    return comp("ParticleEffect", **members)


def burst(texture, tint, count, speed, gravity, lifetime, size, direction=90, spread=360, spin=0.0):
    """A one-shot burst that removes itself once its last particle has faded."""
    return particles(texture, tint, playOnAwake=True, loop=False, duration=0.1, rate=0.0,
                     burst=count, lifetime=lifetime, speed=speed, direction=float(direction),
                     spread=float(spread), gravity=gravity, startSize=size, endSize=size * 0.4,
                     spin=float(spin), removeWhenDone=True, sortingOrder=30)


class Children:
    """A children map; objects are placed by their centre in units, y up, from the parent."""

    def __init__(self, name, ui=False):
        self.name = name
        self.map = Map(8, 8, properties=[prop("originX", 512.0), prop("originY", 512.0)])
        self.layer = self.map.object_layer("Children", ui=ui)

    def add(self, name, cx=0.0, cy=0.0, w=0.0, h=0.0, props=None, cls="", visible=True, point=False):
        x = 512 + cx * TILE - w * TILE / 2
        y = 512 - cy * TILE - h * TILE / 2
        return self.map.obj(self.layer, name, x=x, y=y, w=w * TILE, h=h * TILE, cls=cls, props=props,
                            visible=visible, point=point)

    def save(self):
        self.map.save(os.path.join(TEMPLATES, self.name))
        return self.name


def sprite(tileset, order, frame=0):
    return comp("Sprite", tileset=tileset, frame=frame, sortingOrder=order)


def player_children():
    kids = Children("player_children.tmj")
    kids.add("GroundCheck", 0.0, -BODY_H / 2, point=True)
    kids.add("Aura", 0.0, SPRITE_Y, FRAME, FRAME, visible=False,
             props=[sprite("../sprites/items/aura.tsj", ORDER_AURA)])
    for variant in VARIANTS:
        kids.add(variant.capitalize(), 0.0, SPRITE_Y, FRAME, FRAME, visible=variant == "girl",
                 props=[sprite(f"../sprites/characters/{variant}.tsj", ORDER_BODY),
                        comp("Animator", controller=f"../anim/{variant}.anim.json")])
    kids.add("Sprout", 0.0, SPRITE_Y, FRAME, FRAME,
             props=[sprite("../sprites/items/sprout_frames.tsj", ORDER_WORN), comp("PlayerOverlay")])
    for n in range(1, ITEM_COUNT + 1):
        kids.add(f"Ability{n}", 0.0, SPRITE_Y, FRAME, FRAME, visible=False,
                 props=[sprite(f"../sprites/items/item{n:02d}_frames.tsj", ORDER_WORN),
                        comp("PlayerOverlay")])
    for n, (tex, tint, direction, spread, speed, gravity, rate, size, spin) in enumerate(ITEM_EFFECTS, 1):
        # Large and plentiful enough to read as a trail while the player runs.
        kids.add(f"Particle{n}", 0.0, 0.1, point=True, props=[particles(
            tex, tint, playOnAwake=False, loop=True, rate=rate * 1.5, lifetime=1.0, speed=speed,
            direction=float(direction), spread=float(spread), gravity=gravity, startSize=size * 1.6,
            endSize=size * 0.6, spin=float(spin), areaWidth=0.9, sortingOrder=ORDER_EFFECT)])
    kids.add("WalkDust", 0.0, -BODY_H / 2 + 0.05, point=True, props=[particles(
        "dot", "#e9d3a8", playOnAwake=False, loop=True, rate=16.0, lifetime=0.45, speed=0.7,
        direction=90.0, spread=130.0, gravity=1.5, startSize=0.12, endSize=0.3, areaWidth=0.3,
        sortingOrder=ORDER_DUST)])
    return kids.save()


def player():
    speed, climb, jump = own_movement()
    controller = {
        "topVersion": "Sprout", "bottomVersion": "Aura",
        "movementSpeed": speed, "climbSpeed": climb, "jumpForce": jump,
        "groundPoint": "GroundCheck", "groundRadius": 0.12,
        "whatIsGround": "Ground", "whatIsDirt": "Dirt",
        "bloodPS": "player_blood.tx", "coinPS": "player_coin_loss.tx",
        "diamondPS": "player_diamond_loss.tx", "heartPS": "player_heart_respawn.tx",
        "jumpPS": "player_jump_dust.tx", "walkPS": "WalkDust",
    }
    for variant in VARIANTS:
        controller[f"{variant}Character"] = variant.capitalize()
        controller[f"{variant}Anim"] = variant.capitalize()
        controller["dead" + variant.capitalize()] = f"player_dead_{variant}.tx"
    for n in range(1, ITEM_COUNT + 1):
        controller[f"ability{n}"] = f"Ability{n}"
        controller[f"particle{n}"] = f"Particle{n}"
    save_template(os.path.join(TEMPLATES, "player.tx"), template_object(
        "Character", w=BODY_W * TILE, h=BODY_H * TILE, cls="Player",
        props=[prop("layer", "Player"),
               comp("RigidBody", type="dynamic", gravityScale=2.0, fixedRotation=True),
               comp("Collider", shape="capsule", width=BODY_W, height=BODY_H, friction=0.0),
               comp("CharacterController", **controller),
               prop("children", player_children(), "file")]))


def dead_bodies():
    for variant in VARIANTS:
        kids = Children(f"player_dead_{variant}_children.tmj")
        kids.add("Body", 0.0, SPRITE_Y, FRAME, FRAME,
                 props=[sprite(f"../sprites/characters/dead_{variant}.tsj", ORDER_BODY)])
        # A short hop and a fall out of the level, fading, before the "Try again" card.
        save_template(os.path.join(TEMPLATES, f"player_dead_{variant}.tx"), template_object(
            "Dead" + variant.capitalize(), props=[comp("DeathFall"), prop("children", kids.save(), "file")]))


def effects():
    one_shots = {
        "player_blood.tx": burst("drop", "#e8313f", 30, 2.6, 7.0, 0.6, 0.2, direction=90, spread=160),
        "player_coin_loss.tx": burst("star", "#ffc629", 18, 3.0, 7.0, 1.0, 0.24, direction=90,
                                     spread=140, spin=240),
        "player_diamond_loss.tx": burst("spark", "#5ee7ff", 16, 2.6, 6.0, 1.0, 0.24,
                                        direction=90, spread=140),
        "player_heart_respawn.tx": burst("heart", "#ff5c8a", 20, 2.2, -1.0, 1.1, 0.26),
        # A jump and a raised checkpoint have no sound of their own: these show them.
        "player_jump_dust.tx": burst("dot", "#f4ead6", 14, 1.8, 0.5, 0.45, 0.3, direction=90,
                                     spread=170),
        "checkpoint_raise.tx": burst("star", "#7ee06a", 14, 2.4, 3.0, 0.9, 0.2, direction=90,
                                     spread=70, spin=200),
    }
    for name, effect in one_shots.items():
        save_template(os.path.join(TEMPLATES, name), template_object(
            os.path.splitext(name)[0], props=[prop("layer", "Effect"), effect]))
    for n, (tex, tint, direction, spread, speed, count) in enumerate(CELEBRATION, 1):
        save_template(os.path.join(TEMPLATES, f"flag_ps{n}.tx"), template_object(
            f"Celebration{n}", props=[prop("layer", "Effect"), burst(
                tex, tint, count, speed, 6.0, 1.6, 0.22, direction=direction, spread=spread,
                spin=300)]))


def checkpoint():
    save_template(os.path.join(TEMPLATES, "checkpoint.tx"), template_object(
        "Checkpoint", w=TILE, h=2 * TILE, cls="Checkpoint",
        props=[prop("layer", "Trigger"), sprite("../sprites/props/checkpoint.tsj", 5),
               comp("Collider", trigger=True, width=0.6, height=2.0),
               comp("Checkpoint", raisePS="checkpoint_raise.tx")]))


def flag():
    members = {f"PS{n}": f"flag_ps{n}.tx" for n in range(1, 7)}
    save_template(os.path.join(TEMPLATES, "flag.tx"), template_object(
        "Flag", w=TILE, h=2 * TILE, cls="Flag",
        props=[prop("layer", "Trigger"), sprite("../sprites/props/goal_flag.tsj", 5),
               comp("Animator", controller="../anim/goal_flag.anim.json"),
               comp("Collider", trigger=True, width=0.6, height=2.0), comp("Flag", **members)]))


def main():
    effects()
    dead_bodies()
    player()
    checkpoint()
    flag()


if __name__ == "__main__":
    sys.exit(generated.run(__file__, main))
