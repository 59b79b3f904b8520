"""Level props: spikes, ladder, checkpoint, goal flag and arrow sign."""

import math

import output
from svg import (OUTLINE, circle, darken, lighten, line, num, outlined, path, polygon, rect,
                 rounded_star)

WOOD = "#c98a4b"
WOOD_DARK = "#8e5a2c"
STEEL_LIGHT = "#f4f7fb"
STEEL = "#c3cdd9"
STEEL_DARK = "#7c8a9c"


def spikes(doc):
    """Four spikes on a base plate; the plate runs edge to edge so spikes
    placed side by side join into one strip."""
    out = []
    plate = doc.linear([(0, "#8d98a8"), (1, "#5b6576")])
    out.append(rect(-10, 110, 148, 18, fill=OUTLINE))
    out.append(rect(-10, 114, 148, 14, fill=plate))
    out.append(rect(-10, 114, 148, 3, fill="#aab4c2"))
    for i in range(4):
        cx = 16 + i * 32
        left = doc.linear([(0, STEEL_LIGHT), (0.5, STEEL), (1, STEEL_DARK)], 0, 0, 1, 0)
        spike = [(cx - 14, 114), (cx, 52), (cx + 14, 114)]
        out.append(polygon(spike, fill=OUTLINE, stroke=OUTLINE, stroke_width=7,
                           stroke_linejoin="round"))
        out.append(polygon(spike, fill=left))
        out.append(polygon([(cx, 52), (cx + 14, 114), (cx + 3, 114)], fill=STEEL_DARK,
                           opacity=0.55))
        out.append(path(f"M{num(cx - 2)},{num(64)} L{num(cx - 8)},{num(104)}", stroke="#ffffff",
                        stroke_width=3, stroke_linecap="round", opacity=0.8))
    for i in range(4):
        out.append(circle(16 + i * 32, 121, 2.4, fill="#3f4756"))
    return out


def ladder(doc):
    """One rung period of 128 px; rails run off both ends so segments stack."""
    rail = doc.linear([(0, lighten(WOOD, 0.25)), (0.6, WOOD), (1, WOOD_DARK)], 0, 0, 1, 0)
    out = []
    for x in (20, 92):
        out.append(rect(x - 4, -4, 24, 136, fill=OUTLINE))
        out.append(rect(x, -4, 16, 136, fill=rail))
        out.append(line(x + 5, -4, x + 5, 132, stroke="#ffffff", stroke_width=2, opacity=0.35))
    for y in (16, 48, 80, 112):
        rung = doc.linear([(0, lighten(WOOD, 0.3)), (1, WOOD_DARK)])
        out += outlined(lambda **a: rect(30, y - 5, 68, 11, 4, **a), rung)
        out.append(line(36, y - 2, 90, y - 2, stroke="#ffffff", stroke_width=2, opacity=0.35))
        for x in (28, 100):
            out.append(circle(x, y, 2.6, fill="#5b3a1e"))
    return out


def pole(doc, x, top, bottom, width=10):
    fill = doc.linear([(0, "#f2f4f8"), (0.5, "#c8d0db"), (1, "#8792a3")], 0, 0, 1, 0)
    return outlined(lambda **a: rect(x - width / 2, top, width, bottom - top, width / 2, **a), fill)


def mound(doc, cx, y, w):
    fill = doc.linear([(0, "#8fd25a"), (1, "#4e9a34")])
    d = f"M{num(cx - w / 2)},{num(y + 22)} Q{num(cx - w / 2)},{num(y)} {num(cx)},{num(y)} " \
        f"Q{num(cx + w / 2)},{num(y)} {num(cx + w / 2)},{num(y + 22)}Z"
    return outlined(lambda **a: path(d, **a), fill)


def ball(doc, x, y, r, color="#ffc629"):
    fill = doc.radial([(0, "#fff6c0"), (0.5, color), (1, darken(color, 0.3))], 0.35, 0.3, 0.75)
    return outlined(lambda **a: circle(x, y, r, **a), fill) + \
        [circle(x - r * 0.35, y - r * 0.35, r * 0.28, fill="#ffffff", opacity=0.8)]


def checkpoint(doc, raised):
    out = []
    px = 40
    if raised:
        out.append(circle(px + 40, 70, 52, fill="#fff3a0", opacity=0.45, filter=doc.blur(10)))
    out += pole(doc, px, 30, 244, 9)
    out += ball(doc, px, 28, 9, "#ffc629" if raised else "#b9c0ca")
    if raised:
        fill = doc.linear([(0, "#5fe07a"), (1, "#22a94a")])
        flag = "M44,40 C64,34 84,48 112,40 L110,92 C84,100 64,86 44,92Z"
        out += outlined(lambda **a: path(flag, **a), fill)
        out.append(path(rounded_star(78, 66, 15, 7), fill="#ffe14a", stroke=OUTLINE,
                        stroke_width=2.5))
    else:
        flag = "M44,182 C52,186 60,196 66,214 C60,218 52,222 44,226Z"
        out += outlined(lambda **a: path(flag, **a), "#9aa3af")
    out += mound(doc, px, 234, 64)
    return out


def checker_flag(doc, phase):
    """A waving checkered flag: every cell is bent by the same travelling wave."""
    x0, y0, width, height = 40, 34, 84, 62
    cols, rows = 6, 4

    def warp(u, v):
        x = x0 + u * width
        wave = math.sin(u * 2.6 * math.pi - phase) * (3 + 7 * u)
        return (x - abs(wave) * 0.12, y0 + v * height + wave)

    cells = []
    for r in range(rows):
        for c in range(cols):
            corners = [warp(c / cols, r / rows), warp((c + 1) / cols, r / rows),
                       warp((c + 1) / cols, (r + 1) / rows), warp(c / cols, (r + 1) / rows)]
            dark = (r + c) % 2 == 0
            cells.append(polygon(corners, fill="#2d2a35" if dark else "#ffffff"))
    outline_pts = [warp(i / 24, 0) for i in range(25)] + [warp(1, i / 8) for i in range(1, 9)] + \
        [warp(1 - i / 24, 1) for i in range(1, 25)] + [warp(0, 1 - i / 8) for i in range(1, 8)]
    shade = []
    for i in range(cols * 2):
        u0, u1 = i / (cols * 2), (i + 1) / (cols * 2)
        slope = math.cos((u0 + u1) / 2 * 2.6 * math.pi - phase)
        if slope < 0:
            shade.append(polygon([warp(u0, 0), warp(u1, 0), warp(u1, 1), warp(u0, 1)],
                                 fill="#1a1020", opacity=0.18 * -slope))
    return [polygon(outline_pts, fill=OUTLINE, stroke=OUTLINE, stroke_width=8,
                    stroke_linejoin="round")] + cells + shade


def goal_flag(doc, frame):
    out = [circle(34, 30, 26, fill="#fff3a0", opacity=0.5, filter=doc.blur(8))]
    out += pole(doc, 34, 24, 244, 11)
    out += checker_flag(doc, frame * math.pi / 2)
    out += ball(doc, 34, 20, 12)
    out += mound(doc, 34, 234, 60)
    return out


def sign_arrow(doc):
    grain = doc.linear([(0, lighten(WOOD, 0.2)), (1, WOOD_DARK)])
    out = outlined(lambda **a: rect(57, 60, 14, 72, 3, **a), doc.linear(
        [(0, lighten(WOOD_DARK, 0.2)), (1, WOOD_DARK)], 0, 0, 1, 0))
    board = "M14,34 L88,34 L88,20 L118,52 L88,84 L88,70 L14,70 Q8,70 8,64 L8,40 Q8,34 14,34Z"
    out += outlined(lambda **a: path(board, **a), grain)
    out += [path("M16,46 L80,46 M22,58 L92,58", stroke=WOOD_DARK, stroke_width=2.5,
                 stroke_linecap="round", opacity=0.6),
            circle(20, 52, 3, fill="#5b3a1e"), circle(82, 40, 2.6, fill="#5b3a1e"),
            circle(82, 64, 2.6, fill="#5b3a1e")]
    out.append(path("M30,52 L74,52 M62,42 L76,52 L62,62", fill="none", stroke="#ffffff",
                    stroke_width=6, stroke_linecap="round", stroke_linejoin="round"))
    return out


def build():
    made = [
        output.single("sprites/props/spikes.png", 128, 128, spikes),
        output.single("sprites/props/ladder.png", 128, 128, ladder),
        output.sheet("sprites/props/checkpoint.png", 128, 256,
                     [lambda doc: checkpoint(doc, False), lambda doc: checkpoint(doc, True)], 2),
        output.sheet("sprites/props/goal_flag.png", 128, 256,
                     [lambda doc, i=i: goal_flag(doc, i) for i in range(4)], 4),
        output.single("sprites/props/sign_arrow.png", 128, 128, sign_arrow),
    ]
    output.single_clip_anim("goal_flag", "sprites/props/goal_flag.tsj", "wave", range(4), 8)
    return made
