"""Writes the first-run character choice, scene 16: assets/scenes/character_choice.tmj.

python3 tools/scenes/character_choice.py

Two portraits, "BoyButton" and "GirlButton"; a tap stores the choice and starts level 1.
"""
import sys

from ui_kit import Screen, comp, image
import generated  # noqa: E402  (on the path through tiled)

CHOICES = [("BoyButton", "portrait_boy", "Boy", "BoyCharacter", 430),
           ("GirlButton", "portrait_girl", "Girl", "GirlCharacter", 850)]


def main():
    s = Screen()
    s.menu_background()
    s.title("Choose your hero")
    s.text("Subtitle", "You can switch later in the main menu", 640, 142, 900, 50, 32, outline=3,
           anchor="top")
    s.box("Choice", 640, 400, 10, 10, comp("FirstCharacter", sceneClose="SceneClose"), anchor="center")
    for name, portrait, caption, handler, cx in CHOICES:
        s.box(name, cx, 380, 320, 320,
              comp("UiButton", onClick="FirstCharacter." + handler, target="Choice",
                   image=image(portrait)), parent="Choice")
        s.pill(name + "Plate", "orange", caption, cx, 590, 260, 100, "FirstCharacter." + handler,
               target="Choice", parent=name, size=52)
    s.finish("character_choice.tmj")


if __name__ == "__main__":
    sys.exit(generated.run(__file__, main))
