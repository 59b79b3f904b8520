"""Writes the templates every scene shares: the sound registries and the screen curtain.

python3 tools/scenes/shared_templates.py
"""
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "tiled"))
from tiled import Map, comp, prop, save_template, template_object  # noqa: E402
import generated  # noqa: E402  (on the path through tiled)

ASSETS = os.path.join(ROOT, "assets")
TEMPLATES = os.path.join(ASSETS, "templates")

LEVEL_SOUNDS = [
    ("GameMusic", "music", 0.55, True),
    ("CoinSound", "coin", 0.8, False),
    ("DiamondSound", "diamond", 0.8, False),
    ("HeartSound", "heart", 0.85, False),
    ("DeathSound", "death", 0.9, False),
    ("SpringSound", "spring", 0.7, False),
    ("ClickSound", "click", 0.8, False),  # the pause panel's buttons
]
MENU_SOUNDS = [("ClickSound", "click", 0.8, False)]


def sound_registry(name, sounds):
    children = Map(1, 1, properties=[prop("originX", 0.0), prop("originY", 0.0)])
    layer = children.object_layer("Sounds")
    for sound, clip, volume, loop in sounds:
        children.obj(layer, sound, point=True,
                     props=[comp("Sound", name=sound, clip=clip, volume=volume, pitch=1.0, loop=loop)])
    children_file = os.path.join(TEMPLATES, name + "_sounds.tmj")
    children.save(children_file)
    save_template(os.path.join(TEMPLATES, name + ".tx"), template_object(
        "AudioManager", props=[comp("AudioManager"), prop("children", name + "_sounds.tmj", "file")]))


def curtain_animation():
    """Opens the screen at its start; the "Close" trigger closes it well within a second."""
    anim = {
        "clips": {
            "open": {"loop": False, "tracks": {"alpha": [[0.0, 1.0], [0.1, 1.0], [0.6, 0.0]]}},
            "close": {"loop": False, "tracks": {"alpha": [[0.0, 0.0], [0.75, 1.0]]}},
        },
        "layers": [{"name": "Base", "states": [{"clip": "close", "trigger": "Close"}, {"clip": "open"}]}],
    }
    generated.write(os.path.join(ASSETS, "anim", "curtain.anim.json"), json.dumps(anim, indent=1) + "\n")


def curtain():
    """A user-interface template: the full-screen curtain with its closing animation. It keeps
    running while a level is paused, so the pause panel's ways out close it as every screen does.
    Fingers pass through it: a screen's buttons answer while it fades open."""
    curtain_animation()
    save_template(os.path.join(TEMPLATES, "curtain.tx"), template_object(
        "SceneClose", w=1280, h=720,
        props=[prop("anchor", "stretch"), prop("runsWhilePaused", True), comp("UiImage", color="#ff1d2a3a", blocksPointers=False),
               comp("Animator", controller="../anim/curtain.anim.json")]))


def main():
    sound_registry("audio_level", LEVEL_SOUNDS)
    sound_registry("audio_menu", MENU_SOUNDS)
    curtain()


if __name__ == "__main__":
    sys.exit(generated.run(__file__, main))
