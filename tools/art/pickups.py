"""Coin, diamond and heart pickups: 96 x 96 frames, six per loop, centred."""

import math

import output
from svg import (OUTLINE, circle, ellipse, g, heart_path, lighten, num, outlined, path, polygon,
                 rect, rounded_star, star_points, xform)

SIZE = 96
C = SIZE / 2

GOLD_LIGHT = "#fff2a1"
GOLD = "#ffc629"
GOLD_DEEP = "#e8940f"


def coin(doc, frame):
    """A spinning coin seen as a short cylinder: back face, rim band, front face."""
    angle = math.radians(frame * 30)
    squeeze = abs(math.cos(angle))
    rx, ry = max(36 * squeeze, 0.5), 36
    thick = 8 * math.sin(angle)
    face = doc.radial([(0, GOLD_LIGHT), (0.55, GOLD), (1, GOLD_DEEP)], 0.35, 0.3, 0.8)
    rim = doc.linear([(0, "#f5b21a"), (1, "#b96a08")], 0, 0, 1, 0)
    back_x, front_x = C - thick / 2, C + thick / 2
    shapes = [lambda **a: ellipse(back_x, C, rx, ry, **a),
              lambda **a: rect(min(back_x, front_x), C - ry, max(abs(thick), 0.1), ry * 2, **a)]
    front = lambda **a: ellipse(front_x, C, rx, ry, **a)
    out = [fn(fill=OUTLINE, stroke=OUTLINE, stroke_width=8, stroke_linejoin="round")
           for fn in shapes + [front]]
    out += [fn(fill=rim) for fn in shapes]
    if squeeze > 0.05:
        out.append(front(fill=face, stroke=GOLD_DEEP, stroke_width=1.5))
        out.append(ellipse(front_x, C, rx * 0.78, ry * 0.78, fill="none", stroke=GOLD_DEEP,
                           stroke_width=3, opacity=0.8))
        out.append(xform([path(rounded_star(0, 2, 19, 8.5), fill=lighten(GOLD, 0.45),
                               stroke=GOLD_DEEP, stroke_width=2.5, stroke_linejoin="round")],
                         tx=front_x, ty=C, sx=squeeze, sy=1))
        out.append(path(f"M{num(front_x - rx * 0.55)},{num(C - ry * 0.5)} "
                        f"Q{num(front_x - rx * 0.2)},{num(C - ry * 0.82)} "
                        f"{num(front_x + rx * 0.25)},{num(C - ry * 0.78)}", fill="none",
                        stroke="#ffffff", stroke_width=4, stroke_linecap="round", opacity=0.75))
    else:
        out.append(rect(C - 2, C - ry + 4, 4, ry * 2 - 8, 2, fill="#ffe27a", opacity=0.7))
    return out


def diamond(doc, frame):
    top, girdle, bottom = 18, 38, 84
    left, right = 10, 86
    crown_l, crown_r = 28, 68
    gem = [(crown_l, top), (crown_r, top), (right, girdle), (C, bottom), (left, girdle)]
    out = outlined(lambda **a: polygon(gem, **a), "#3fd7ff")
    facets = [
        ([(crown_l, top), (C, top), (38, girdle), (left, girdle)], "#8ff0ff"),
        ([(C, top), (crown_r, top), (right, girdle), (58, girdle)], "#4fc9f5"),
        ([(C, top), (58, girdle), (38, girdle)], "#c4f8ff"),
        ([(left, girdle), (38, girdle), (C, bottom)], "#36b4ec"),
        ([(38, girdle), (58, girdle), (C, bottom)], "#5fd8fb"),
        ([(58, girdle), (right, girdle), (C, bottom)], "#2492d8"),
    ]
    clip = doc.clip([polygon(gem)])
    inner = [polygon(p, fill=c, stroke="#1f7fc4", stroke_width=1.5, stroke_linejoin="round")
             for p, c in facets]
    # a band of light sweeps across the gem once per loop
    sweep = -40 + frame * 26
    inner.append(polygon([(sweep, 96), (sweep + 16, 96), (sweep + 56, 0), (sweep + 40, 0)],
                         fill="#ffffff", opacity=0.55))
    out.append(g(inner, clip_path=clip))
    out.append(polygon(gem, fill="none", stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round"))
    twinkle = (0.0, 0.4, 1.0, 0.5, 0.0, 0.0)[frame]
    if twinkle:
        out.append(sparkle(72, 22, 11 * twinkle))
    sparkle_b = (0.0, 0.0, 0.0, 0.4, 1.0, 0.4)[frame]
    if sparkle_b:
        out.append(sparkle(24, 60, 8 * sparkle_b))
    return out


def sparkle(x, y, r):
    pts = star_points(x, y, r, r * 0.22, 4, -90)
    return g([polygon(pts, fill="#ffffff", stroke="#bff6ff", stroke_width=1,
                      stroke_linejoin="round"),
              circle(x, y, r * 0.2, fill="#ffffff")])


def heart(doc, frame):
    scale = (1.0, 1.05, 1.1, 1.05, 1.0, 0.96)[frame]
    fill = doc.radial([(0, "#ff9fb8"), (0.5, "#ff4f7b"), (1, "#e02556")], 0.35, 0.3, 0.8)
    body = outlined(lambda **a: path(heart_path(0, 2, 36), **a), fill)
    body.append(path("M-22,-14 Q-18,-26 -6,-24", fill="none", stroke="#ffffff", stroke_width=5,
                     stroke_linecap="round", opacity=0.85))
    body.append(circle(-24, -4, 2.8, fill="#ffffff", opacity=0.8))
    return [xform(body, tx=C, ty=C, sx=scale)]


def build():
    made = []
    for name, fn, fps in (("coin", coin, 10), ("diamond", diamond, 10), ("heart", heart, 8)):
        frames = [lambda doc, i=i, f=fn: f(doc, i) for i in range(6)]
        made.append(output.sheet(f"sprites/pickups/{name}.png", SIZE, SIZE, frames, 6))
        output.single_clip_anim(name, f"sprites/pickups/{name}.tsj",
                                "spin" if name == "coin" else
                                "shimmer" if name == "diamond" else "pulse", range(6), fps)
    return made
