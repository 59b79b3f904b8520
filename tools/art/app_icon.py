"""The game's icon: the boy's portrait at the sizes desktops and browsers look for, written to
packaging/icons/ (the game never reads it; the install puts it in the icon theme)."""
import os

import screens
import svg

SIZES = (48, 64, 128, 256, 192, 512)  # the last two for the web app
ICONS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "packaging", "icons"))


def build():
    made = []
    for size in SIZES:
        doc = svg.Doc(360, 360, pixels=(size, size))
        doc.add(screens.portrait(doc, "boy", "#5cb8f5"))
        path = os.path.join(ICONS, f"leapling-{size}.png")
        svg.render(doc, path)
        made.append(path)
    return made
