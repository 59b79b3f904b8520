"""Writes the shop screen (scene 14) as it stands until its own work fills it:
assets/scenes/shop.tmj.

python3 tools/scenes/placeholders.py

A titled panel telling that the screen is coming soon, the way back to the menu, and a
button straight into the current level.
"""
from ui_kit import BROWN, Screen, comp, image

SCREENS = [("shop.tmj", "Shop", "icon_shop", "Hats, capes, boots and pets are on their way.")]


def main():
    for file_name, title, icon, line in SCREENS:
        s = Screen()
        s.menu_background()
        s.title(title)
        s.back_button()
        s.picture("Panel", image("panel"), 640, 372, 760, 400, anchor="center", keep_aspect=False)
        s.picture("PanelIcon", image(icon), 640, 280, 120, 120, parent="Panel")
        s.text("ComingSoon", "Coming soon!", 640, 390, 640, 90, 64, color=BROWN, parent="Panel")
        s.text("ComingSoonLine", line, 640, 480, 660, 60, 32, color=BROWN, parent="Panel")
        s.pill("PlayButton", "green", "Play", 640, 640, 300, 100, "PlayGame.Play",
               comp("PlayGame", sceneClose="SceneClose"), icon="icon_play", size=50, anchor="bottom")
        s.finish(file_name)


if __name__ == "__main__":
    main()
