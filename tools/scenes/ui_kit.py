"""The look of Leapling's menu screens, shared by the scripts that write them.

Objects are placed by their centre on the 1280x720 canvas. A child keeps its place relative
to its parent (the scene file names the parent), so a group anchored to one side of the
screen moves as one on wider or narrower windows. Everything meant to stay visible on a 4:3
window (960 canvas units wide) keeps within 480 units of the centre, unless it is anchored
to a side.
"""
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "tiled"))
from tiled import Map, comp, prop, save_generated, save_template, template_object  # noqa: E402,F401

ASSETS = os.path.join(ROOT, "assets")
SCENES = os.path.join(ASSETS, "scenes")
TEMPLATES = os.path.join(ASSETS, "templates")

UI = "../sprites/ui/"
CHARACTERS = "../sprites/characters/"
INK = "#ff3a2431"        # the logo's outline colour, for outlines on bright text
BROWN = "#ff6b4426"      # text on the cream panel
CREAM_SHADE = "#ff9c7a52"
WHITE = "#ffffffff"
GOLD = "#ffffd23f"

PILLS = ("green", "blue", "orange", "red")


def image(name):
    return UI + name + ".png"


class Screen:
    """One menu screen: a map whose interface layer is filled in drawing order."""

    def __init__(self, background="#8fd3ff"):
        self.map = Map(10, 6, background=background)
        self.world = self.map.object_layer("World")
        self.layer = self.map.object_layer("Interface", ui=True)

    def box(self, name, cx, cy, w, h, *components, anchor=None, parent=None, visible=True, tag=""):
        props = list(components)
        if anchor:
            props.insert(0, prop("anchor", anchor))
        if parent:
            props.append(prop("parent", parent))
        return self.map.obj(self.layer, name, x=cx - w / 2, y=cy - h / 2, w=w, h=h, cls=tag,
                            props=props, visible=visible)

    def picture(self, name, file, cx, cy, w, h, anchor=None, parent=None, alpha=1.0, visible=True,
                keep_aspect=True):
        members = {"image": file, "preserveAspect": keep_aspect}
        if alpha != 1.0:
            members["alpha"] = alpha
        return self.box(name, cx, cy, w, h, comp("UiImage", **members), anchor=anchor, parent=parent,
                        visible=visible)

    def frame_picture(self, name, tileset, frame, cx, cy, w, h, parent=None):
        return self.box(name, cx, cy, w, h,
                        comp("UiImage", tileset=tileset, frame=frame, preserveAspect=True),
                        parent=parent)

    def player_portrait(self, name, cx, cy, size, parent=None, visible=True):
        """The player as a level shows her: one of the five variants (the PlayerPortrait
        component picks it from the store) and the equipped butterfly above her shoulder."""
        variants = ("boy", "girl", "bear", "koala", "panda")
        colours = ("red", "blue", "yellow")
        fields = {v: name + v.capitalize() for v in variants}
        fields.update({c + "Butterfly": name + c.capitalize() + "Butterfly" for c in colours})
        self.box(name, cx, cy, size, size, comp("PlayerPortrait", **fields), parent=parent,
                 visible=visible)
        for v in variants:
            self.frame_picture(fields[v], CHARACTERS + v + ".tsj", 0, cx, cy, size, size, parent=name)
        for c in colours:
            self.frame_picture(fields[c + "Butterfly"], f"../sprites/actors/butterfly_{c}.tsj", 0,
                               cx + size * 0.36, cy - size * 0.3, size * 0.36, size * 0.36, parent=name)

    def panel(self, name, cx, cy, w, h, color, radius, anchor=None, parent=None, visible=True):
        return self.box(name, cx, cy, w, h, comp("UiImage", color=color, cornerRadius=float(radius)),
                        anchor=anchor, parent=parent, visible=visible)

    def text(self, name, words, cx, cy, w, h, size, color=WHITE, outline=0.0, align="center",
             anchor=None, parent=None):
        members = {"text": words, "fontSize": float(size), "color": color, "align": align}
        if outline:
            members.update(outline=float(outline), outlineColor=INK)
        return self.box(name, cx, cy, w, h, comp("UiText", **members), anchor=anchor, parent=parent)

    def pill(self, name, colour, label, cx, cy, w, h, on_click, *components, icon=None, anchor=None,
             parent=None, target=None, size=44, visible=True):
        """A pill button with its label (and an icon at its left) as children."""
        button = {"onClick": on_click, "image": image("button_" + colour),
                  "pressedImage": image("button_" + colour + "_pressed"),
                  "disabledImage": image("button_disabled")}
        if target:
            button["target"] = target
        self.box(name, cx, cy, w, h, comp("UiButton", **button), *components, anchor=anchor,
                 parent=parent, visible=visible)
        self.pill_face(name, label, cx, cy, w, h, icon, size)

    def pill_face(self, name, label, cx, cy, w, h, icon, size):
        text_cx = cx
        if icon:
            icon_size = h * 0.56
            self.picture(name + "Icon", image(icon), cx - w / 2 + h * 0.55, cy - h * 0.04,
                         icon_size, icon_size, parent=name)
            text_cx = cx + h * 0.22
        self.text(name + "Label", label, text_cx, cy - h * 0.06, w - h * 0.5, h * 0.8, size,
                  outline=3, parent=name)

    def round_button(self, name, icon, cx, cy, d, on_click, *components, anchor=None, parent=None,
                     target=None, visible=True, shortcut=None):
        """A round button with an icon on it."""
        button = {"onClick": on_click, "image": image("button_round"),
                  "pressedImage": image("button_round_pressed")}
        if shortcut:
            button["shortcut"] = shortcut
        if target:
            button["target"] = target
        self.box(name, cx, cy, d, d, comp("UiButton", **button), *components, anchor=anchor,
                 parent=parent, visible=visible)
        self.picture(name + "Icon", image(icon), cx, cy - d * 0.04, d * 0.56, d * 0.56, parent=name)

    def menu_background(self):
        # Wide enough to cover a 21:9 window (1680 canvas units); narrower windows see its middle.
        self.picture("Background", image("menu_bg"), 640, 360, 1680, 945, anchor="center")

    def title(self, words):
        # As wide as its words (the font's letters average about 0.6 of its size), so it
        # stays clear of the corner buttons and counters on a 4:3 screen.
        width = min(900, len(words) * 68 * 0.6 + 60)
        self.text("Title", words, 640, 70, width, 96, 68, outline=5, anchor="top")

    def back_button(self, handler="MainMenu.Ad"):
        """The round back button of a screen, leading to the main menu."""
        self.round_button("MenuButton", "icon_back", 86, 78, 112, handler,
                          comp("MainMenu", menuButton="MenuButton", sceneClose="SceneClose"),
                          anchor="top-left")

    def finish(self, file_name):
        """The curtain on top of everything, the menu sounds, and the file."""
        self.map.obj(self.layer, "SceneClose", x=0, y=0, w=1280, h=720, template="../templates/curtain.tx")
        self.map.obj(self.world, "AudioManager", x=0, y=0, point=True,
                     template="../templates/audio_menu.tx")
        save_generated(self.map, os.path.join(SCENES, file_name))
