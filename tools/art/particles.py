"""Particle images: white and light grey with soft alpha edges, so the game
can tint them any colour."""

import output
from svg import circle, ellipse, g, heart_path, path, polygon, rect, rounded_star, star_points

WHITE = "#ffffff"
SHADE = "#d9dde3"


def soft(doc, items, std=0.9):
    return g(items, filter=doc.blur(std, 0.3))


def dot(doc):
    fill = doc.radial([(0, WHITE, 1), (0.45, WHITE, 0.85), (1, WHITE, 0)])
    return [circle(16, 16, 16, fill=fill)]


def star(doc):
    return [soft(doc, [path(rounded_star(24, 25.5, 21, 9.5), fill=WHITE)]),
            path(rounded_star(24, 25.5, 12, 5.5), fill=SHADE, opacity=0.35)]


def spark(doc):
    glow = doc.radial([(0, WHITE, 0.8), (1, WHITE, 0)])
    pts = star_points(24, 24, 23, 3.2, 4, -90)
    return [circle(24, 24, 14, fill=glow), soft(doc, [polygon(pts, fill=WHITE)], 0.6),
            circle(24, 24, 3.5, fill=WHITE)]


def heart(doc):
    fill = doc.linear([(0, WHITE), (0.6, WHITE), (1, SHADE)])
    return [soft(doc, [path(heart_path(24, 25, 20), fill=fill)])]


def drop(doc):
    d = "M16,3 C20,10 27,16 27,21 C27,27 22,30 16,30 C10,30 5,27 5,21 C5,16 12,10 16,3Z"
    return [soft(doc, [path(d, fill=WHITE)], 0.6),
            ellipse(12, 21, 2.5, 3.5, fill=SHADE, opacity=0.6)]


def leaf(doc):
    d = "M6,42 C6,22 18,8 42,6 C42,28 30,42 6,42Z"
    return [soft(doc, [path(d, fill=WHITE)], 0.6),
            path("M8,40 C18,30 28,20 38,10", fill="none", stroke=SHADE, stroke_width=2.5,
                 stroke_linecap="round"),
            path("M18,30 L16,22 M26,22 L26,14 M18,30 L26,32 M26,22 L34,24", fill="none",
                 stroke=SHADE, stroke_width=1.6, stroke_linecap="round")]


def snowflake(doc):
    arms = []
    for i in range(6):
        a = i * 60
        arm = "M24,24 L24,4 M24,11 L19,6 M24,11 L29,6 M24,17 L20,13 M24,17 L28,13"
        arms.append(path(arm, fill="none", stroke=WHITE, stroke_width=3.2, stroke_linecap="round",
                         transform=f"rotate({a} 24 24)"))
    return [soft(doc, arms, 0.5), circle(24, 24, 4, fill=WHITE)]


def bubble(doc):
    ring = doc.radial([(0, WHITE, 0.05), (0.75, WHITE, 0.2), (0.92, WHITE, 0.95), (1, WHITE, 0)])
    return [circle(24, 24, 22, fill=ring),
            ellipse(16, 15, 6, 4, fill=WHITE, opacity=0.9, transform="rotate(-35 16 15)"),
            circle(31, 33, 2, fill=WHITE, opacity=0.7)]


def flame(doc):
    d = "M24,3 C30,14 40,20 40,31 C40,40 33,46 24,46 C15,46 8,40 8,31 C8,22 16,18 18,10 " \
        "C20,16 22,18 24,20 C26,14 25,8 24,3Z"
    inner = "M24,22 C28,28 32,31 32,36 C32,41 28,44 24,44 C20,44 16,41 16,36 C16,31 21,28 24,22Z"
    return [soft(doc, [path(d, fill=SHADE)], 1.0), soft(doc, [path(inner, fill=WHITE)], 0.8)]


def confetti(doc):
    return [soft(doc, [rect(1.5, 1.5, 21, 9, 2.5, fill=WHITE)], 0.4),
            rect(3, 7, 18, 3, 1.5, fill=SHADE, opacity=0.6)]


def note(doc):
    d = ("M18,36 C18,41 13,44 9,43 C5,42 4,38 7,35 C10,32 15,32 18,34 L18,6 L38,2 L38,30 "
         "C38,35 33,38 29,37 C25,36 24,32 27,29 C30,26 35,26 38,28 L38,10 L22,13 L22,36Z")
    return [soft(doc, [path(d, fill=WHITE, transform="translate(1 2)")], 0.6)]


def ring(doc):
    return [soft(doc, [circle(32, 32, 27, fill="none", stroke=WHITE, stroke_width=4)], 0.8),
            circle(32, 32, 27, fill="none", stroke=WHITE, stroke_width=2)]


PARTICLES = [
    ("dot", 32, 32, dot), ("star", 48, 48, star), ("spark", 48, 48, spark),
    ("heart", 48, 48, heart), ("drop", 32, 32, drop), ("leaf", 48, 48, leaf),
    ("snowflake", 48, 48, snowflake), ("bubble", 48, 48, bubble), ("flame", 48, 48, flame),
    ("confetti", 24, 12, confetti), ("note", 48, 48, note), ("ring", 64, 64, ring),
]


def build():
    return [output.single(f"sprites/particles/{name}.png", w, h, fn)
            for name, w, h, fn in PARTICLES]
