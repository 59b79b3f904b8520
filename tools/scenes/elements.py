"""Writes the templates of a level's mechanisms: the moving platform, the crumbling slab,
the spring, the one-way plank, the coin block, the secret area with its sparkle, and the
picture signs that teach level 1.

python3 tools/scenes/elements.py

Sizes are the art's (tools/art/elements.py): platforms two tiles wide and half a tile
thick, the plank one tile, springs, blocks one tile, signs two by two.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pickups_and_actors import TEMPLATES, effect, particles, sprite, units  # noqa: E402
from tiled import comp, prop, save_template, template_object  # noqa: E402
import generated  # noqa: E402  (on the path through tiled)

ORDER_ELEMENT = 1  # behind pickups and actors, in front of the tiles
ORDER_SIGN = 0
# Walk-through walls are drawn over the player (whose pictures go up to 21).
ORDER_FRONT = 24

PLATFORM = (256, 64)
PLANK = (128, 48)
# The plank's solid strip: its top 22 px, which sit 6 px below the picture's top.
PLANK_SOLID = (6, 22)
# The spring's pad rests 74 px below the top of its 128 px picture: the area that
# launches reaches from the ground to a little above the pad.
SPRING_AREA = (0.7, 0.55)
SIGNS = ["run", "jump", "stomp", "climb"]


def tile_template(name, title, size, art, props, cls=""):
    save_template(os.path.join(TEMPLATES, name + ".tx"), template_object(
        title, w=size[0], h=size[1], cls=cls, gid=1, props=props), tileset=sprite(art))


def moving_platform():
    tile_template("moving_platform", "MovingPlatform", PLATFORM, "elements/moving_platform.tsj", [
        prop("layer", "Ground"),
        comp("Sprite", sortingOrder=ORDER_ELEMENT),
        comp("RigidBody", type="kinematic", gravityScale=0.0),
        comp("Collider", friction=0.0),
        comp("MovingPlatform", travelX=3.0, travelY=0.0, speed=1.2, pause=0.6)])


def crumbling_platform():
    effect("crumble_dust_fx",
           particles("dot", burst=14, lifetime=0.6, speed=1.2, speedVariation=0.5, gravity=3.0,
                     direction=-90.0, spread=120.0, areaWidth=1.8, startSize=0.22, endSize=0.1,
                     startColor="#ffb8aa98", endColor="#007d7062"), [])
    tile_template("crumbling_platform", "CrumblingPlatform", PLATFORM,
                  "elements/crumbling_platform.tsj", [
                      prop("layer", "Ground"),
                      comp("Sprite", sortingOrder=ORDER_ELEMENT),
                      comp("Collider"),
                      comp("CrumblingPlatform", crumbleDelay=0.5, returnDelay=3.0,
                           dust="crumble_dust_fx.tx")])


def spring():
    w, h = SPRING_AREA
    tile_template("spring", "Spring", (128, 128), "elements/spring.tsj", [
        prop("layer", "Trigger"),
        comp("Sprite", sortingOrder=ORDER_ELEMENT),
        comp("Collider", trigger=True, width=w, height=h, offsetY=h / 2 - 0.5),
        comp("Spring", launchSpeed=10.0)], cls="Spring")


def one_way_plank():
    top, thick = PLANK_SOLID
    tile_template("one_way_plank", "OneWayPlank", PLANK, "elements/one_way_plank.tsj", [
        prop("layer", "Ground"),
        comp("Sprite", sortingOrder=ORDER_ELEMENT),
        comp("Collider", oneWay=True, height=units(thick),
             offsetY=units(PLANK[1] / 2 - top - thick / 2))])


def coin_block():
    tile_template("coin_block", "CoinBlock", (128, 128), "elements/coin_block.tsj", [
        prop("layer", "Ground"),
        comp("Sprite", sortingOrder=ORDER_ELEMENT),
        comp("Collider"),
        comp("CoinBlock", coins=1, coinPS="coin_pickup_fx.tx")])


def secret_area():
    effect("secret_found_fx",
           particles("star", burst=12, lifetime=1.0, speed=2.0, direction=90.0, spread=160.0,
                     gravity=1.0, startSize=0.3, endSize=0.05, spin=4.0,
                     startColor="#ffffe066", endColor="#00ff9ad0"),
           [("Ring", particles("ring", burst=1, lifetime=0.6, speed=0.0, startSize=0.4,
                               endSize=2.4, startColor="#c0fff6c0", endColor="#00fff6c0"))])
    save_template(os.path.join(TEMPLATES, "secret_area.tx"), template_object(
        "SecretArea", w=128, h=128, props=[
            prop("layer", "Trigger"),
            comp("Collider", trigger=True),
            comp("SecretArea", cue="secret_found_fx.tx")]))


def signs():
    for name in SIGNS:
        tile_template("sign_" + name, "Sign" + name.capitalize(), (256, 256),
                      f"elements/sign_{name}.tsj", [comp("Sprite", sortingOrder=ORDER_SIGN)])


def main():
    moving_platform()
    crumbling_platform()
    spring()
    one_way_plank()
    coin_block()
    secret_area()
    signs()


if __name__ == "__main__":
    sys.exit(generated.run(__file__, main))
