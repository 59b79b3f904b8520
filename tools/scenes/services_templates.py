"""Writes the templates of the game services: assets/templates/services.tx, the object that
reports to the game-services package (every level scene and the main menu carry one), and
assets/templates/achievement_toast.tx with its children, the notice of a first unlock.

python3 tools/scenes/services_templates.py

A level scene gets the services with one line in the World layer:

    m.obj(world, "Services", x=0, y=0, point=True, template="../templates/services.tx")
"""
import os
import sys

from ui_kit import GOLD, TEMPLATES, Screen, comp, image, prop, save_template, template_object
import generated  # noqa: E402  (on the path through tiled)

TOAST_CHILDREN = "achievement_toast_children.tmj"
TOAST_W, TOAST_H = 540, 76  # low enough to rest in a screen's free band

# The toast's icon for each achievement, by the achievement's internal name.
MEDALS = [("Level5", "medal_level"), ("Level10", "medal_level"), ("Level25", "medal_level"),
          ("Level50", "medal_level"), ("Powerup", "medal_powerup"), ("Morph", "medal_morph"),
          ("Helper", "medal_helper")]


def services():
    save_template(os.path.join(TEMPLATES, "services.tx"),
                  template_object("Services", props=[comp("Services")]))


def toast_children():
    """Laid out around the toast's centre, which the template puts at (640, 0)."""
    s = Screen()
    s.map.properties = [prop("originX", 640.0), prop("originY", 0.0)]
    left = 640 - TOAST_W / 2
    s.box("AchievementToastIcons", left + 52, 0, 10, 10)
    for name, medal in MEDALS:
        s.picture(name, image(medal), left + 52, -2, 66, 66, parent="AchievementToastIcons")
    s.text("AchievementToastCaption", "Achievement unlocked", left + 100 + 210, -17, 420, 30, 26,
           color=GOLD, align="left")
    s.text("AchievementToastTitle", "", left + 100 + 210, 15, 420, 38, 34, outline=3, align="left")
    s.map.save(os.path.join(TEMPLATES, TOAST_CHILDREN))


def toast():
    toast_children()
    save_template(os.path.join(TEMPLATES, "achievement_toast.tx"), template_object(
        "AchievementToast", w=TOAST_W, h=TOAST_H, props=[
            prop("anchor", "top"),
            comp("UiImage", color="#ff2b4f91", cornerRadius=26.0),
            comp("AchievementToast", title="AchievementToastTitle", icons="AchievementToastIcons",
                 restY=158.0, hiddenY=-72.0, slideSeconds=0.35),
            prop("children", TOAST_CHILDREN, "file")]))


def main():
    services()
    toast()


if __name__ == "__main__":
    sys.exit(generated.run(__file__, main))
