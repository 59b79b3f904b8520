"""The achievements' medals: a gold disc on a ribbon with the emblem of what earns it (a
star for reaching a level, a lightning bolt for a character item, a bear's face for a
bear, a butterfly for a butterfly). 128 x 128 each, in sprites/ui/."""

import output
from svg import OUTLINE, circle, ellipse, g, path, polygon, rounded_star

RIBBON = "#e2453c"
RIBBON_DARK = "#b52f2b"
EMBLEM = "#fff4c2"


def ribbon():
    left = polygon([(40, 8), (60, 8), (66, 60), (48, 52), (34, 62)], fill=RIBBON,
                   stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    right = polygon([(68, 8), (88, 8), (94, 62), (80, 52), (62, 60)], fill=RIBBON_DARK,
                    stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    return [left, right]


def disc(doc):
    gold = doc.linear([(0, "#ffe37a"), (0.55, "#f5b82e"), (1, "#d98a14")])
    rim = doc.linear([(0, "#fff0b0"), (1, "#c27a12")])
    return [circle(64, 80, 40, fill=rim, stroke=OUTLINE, stroke_width=5),
            circle(64, 80, 31, fill=gold),
            path("M40,70 Q50,52 72,50", fill="none", stroke="#fff8d8", stroke_width=5,
                 stroke_linecap="round", opacity=0.7)]


def star():
    return [path(rounded_star(64, 81, 20, 9), fill=EMBLEM, stroke=OUTLINE, stroke_width=3,
                 stroke_linejoin="round")]


def bolt():
    return [polygon([(70, 56), (50, 84), (63, 84), (56, 106), (80, 76), (66, 76), (74, 56)],
                    fill=EMBLEM, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")]


def bear():
    face = [circle(48, 66, 8), circle(80, 66, 8), circle(64, 82, 18)]
    out = [g([c for c in face], fill=EMBLEM, stroke=OUTLINE, stroke_width=3)]
    out += [circle(57, 78, 2.6, fill=OUTLINE), circle(71, 78, 2.6, fill=OUTLINE),
            ellipse(64, 88, 6, 4.5, fill=OUTLINE)]
    return out


def butterfly():
    wings = ("M64,82 C54,60 36,62 40,76 C42,84 52,86 64,82Z M64,82 C74,60 92,62 88,76 "
             "C86,84 76,86 64,82Z M64,84 C54,90 46,100 54,104 C60,106 63,96 64,84Z "
             "M64,84 C74,90 82,100 74,104 C68,106 65,96 64,84Z")
    return [path(wings, fill=EMBLEM, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"),
            ellipse(64, 84, 3, 11, fill=OUTLINE)]


EMBLEMS = {"level": star, "powerup": bolt, "morph": bear, "helper": butterfly}


def medal(doc, emblem):
    shadow = doc.shadow_filter(dy=4, std=3, opacity=0.3)
    return [g(ribbon() + disc(doc) + EMBLEMS[emblem](), filter=shadow)]


def build():
    return [output.single(f"sprites/ui/medal_{name}.png", 128, 128,
                          lambda d, n=name: medal(d, n)) for name in EMBLEMS]
