"""Level mechanisms and the picture signs: the moving platform, the crumbling slab, the
spring, the one-way plank, the coin block, the ghost and the signs that teach level 1."""

import math

import icons
import output
from svg import (OUTLINE, circle, darken, ellipse, g, lighten, line, outlined, path, polygon,
                 rect, text, xform)

WOOD = "#c98a4b"
WOOD_DARK = "#8e5a2c"
STEEL = "#c3cdd9"
STEEL_DARK = "#6f7d90"
STONE = "#b8aa98"
STONE_DARK = "#7d7062"
GOLD = "#ffc629"
GOLD_DEEP = "#d98a0f"
GHOST = "#eef4ff"
GHOST_SHADE = "#b9c6e6"


def moving_platform(doc):
    """Two tiles of plank on a steel frame, with arrows both ways: it travels."""
    frame = doc.linear([(0, lighten(STEEL, 0.3)), (1, STEEL_DARK)])
    plank = doc.linear([(0, lighten(WOOD, 0.25)), (1, WOOD_DARK)])
    out = outlined(lambda **a: rect(4, 6, 248, 52, 10, **a), frame)
    out += [rect(14, 12, 228, 30, 6, fill=plank),
            line(14, 27, 242, 27, stroke=WOOD_DARK, stroke_width=2, opacity=0.5)]
    for x in (20, 236):
        out.append(circle(x, 50, 4, fill="#3f4756"))
    for cx, d in ((96, -1), (160, 1)):
        tip = cx + 14 * d
        out.append(polygon([(tip, 27), (cx - 6 * d, 17), (cx - 6 * d, 37)], fill="#ffffff",
                           opacity=0.85))
    return out


def crumbling_platform(doc, cracked):
    """Two tiles of sandstone slab; cracked, it shows the breaks about to give."""
    stone = doc.linear([(0, lighten(STONE, 0.25)), (1, STONE_DARK)])
    out = outlined(lambda **a: rect(4, 6, 248, 52, 8, **a), stone)
    for x in (64, 128, 192):
        out.append(line(x, 10, x, 54, stroke=STONE_DARK, stroke_width=3, opacity=0.7))
    out.append(rect(10, 10, 236, 7, 3, fill="#ffffff", opacity=0.3))
    if cracked:
        for d in ("M40,8 L52,28 L44,40 L56,58", "M122,6 L112,24 L130,36 L118,58",
                  "M200,8 L214,26 L204,44 L216,58"):
            out.append(path(d, fill="none", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"))
        for x, y in ((30, 62), (140, 64), (222, 62)):
            out.append(circle(x, y, 4, fill=STONE_DARK))
    return out


def spring(doc, sprung):
    """A red pad on a steel coil: squat at rest, stretched tall just after a launch."""
    top = 30 if sprung else 74
    coil = []
    turns = 4
    for i in range(turns):
        y0 = 120 - (120 - top - 14) * i / turns
        y1 = 120 - (120 - top - 14) * (i + 0.5) / turns
        coil.append(f"M34,{y0:.1f} L94,{y1:.1f}")
        coil.append(f"M94,{y1:.1f} L34,{120 - (120 - top - 14) * (i + 1) / turns:.1f}")
    out = [path(" ".join(coil), fill="none", stroke=OUTLINE, stroke_width=12, stroke_linecap="round"),
           path(" ".join(coil), fill="none", stroke=STEEL, stroke_width=6, stroke_linecap="round")]
    base = doc.linear([(0, "#8d98a8"), (1, "#5b6576")])
    out += outlined(lambda **a: rect(18, 114, 92, 12, 4, **a), base)
    pad = doc.linear([(0, "#ff7a6b"), (1, "#c43a2e")])
    out += outlined(lambda **a: rect(12, top, 104, 18, 8, **a), pad)
    out.append(rect(20, top + 3, 88, 5, 2, fill="#ffffff", opacity=0.5))
    return out


def one_way_plank(doc):
    """One tile of thin plank on rope: the player jumps up through it and stands on it."""
    plank = doc.linear([(0, lighten(WOOD, 0.3)), (1, WOOD_DARK)])
    out = outlined(lambda **a: rect(-4, 6, 136, 22, 6, **a), plank)
    out += [line(0, 17, 128, 17, stroke=WOOD_DARK, stroke_width=2, opacity=0.5),
            line(0, 36, 128, 36, stroke="#e8d9b0", stroke_width=3, stroke_dasharray="6 6")]
    for x in (24, 104):
        out.append(circle(x, 16, 3, fill="#5b3a1e"))
    return out


def coin_block(doc, empty):
    """A golden block with a coin on its face; spent, it goes a dull brown."""
    body = doc.linear([(0, lighten("#a37a52" if empty else GOLD, 0.2)),
                       (1, darken("#a37a52", 0.3) if empty else GOLD_DEEP)])
    out = outlined(lambda **a: rect(6, 6, 116, 116, 14, **a), body)
    out.append(rect(14, 12, 100, 10, 5, fill="#ffffff", opacity=0.35))
    for x, y in ((20, 20), (108, 20), (20, 108), (108, 108)):
        out.append(circle(x, y, 4, fill=darken(GOLD_DEEP, 0.3) if not empty else "#5b3a1e"))
    if not empty:
        coin = doc.radial([(0, "#fff6c0"), (0.6, GOLD), (1, GOLD_DEEP)], 0.4, 0.35, 0.7)
        out += outlined(lambda **a: circle(64, 66, 30, **a), coin)
        out.append(rect(58, 48, 12, 36, 5, fill=GOLD_DEEP))
    return out


def ghost_body(doc, phase, dead=False):
    """A round little ghost that faces right, its tail waving with `phase`."""
    wave = 6 * math.sin(phase)
    d = (f"M52,110 C52,54 140,54 140,110 L140,150 Q{132 + wave:.1f},140 124,152 "
         f"Q{112 - wave:.1f},140 100,152 Q{88 + wave:.1f},140 76,152 Q{64 - wave:.1f},140 52,150 Z")
    fill = doc.linear([(0, GHOST), (1, GHOST_SHADE)])
    out = outlined(lambda **a: path(d, **a), fill)
    if dead:
        for x in (104, 128):
            out.append(path(f"M{x - 6},94 L{x + 6},106 M{x + 6},94 L{x - 6},106", stroke=OUTLINE,
                            stroke_width=4, stroke_linecap="round"))
        out.append(ellipse(116, 124, 10, 4, fill=OUTLINE))
        return out
    for x in (106, 128):
        out.append(ellipse(x, 100, 7, 10, fill="#3b2a4a"))
        out.append(circle(x + 2, 96, 2.5, fill="#ffffff"))
    out.append(ellipse(118, 124, 8, 7, fill="#3b2a4a"))
    out.append(ellipse(84, 118, 7, 4, fill="#ff9fb0", opacity=0.7))
    return out


def ghost(doc, i):
    bob = 4 * math.sin(2 * math.pi * i / 4)
    return [xform(ghost_body(doc, 2 * math.pi * i / 4), ty=bob - 20)]


def dead_ghost(doc):
    return [xform(ghost_body(doc, 0.0, dead=True), sx=1.0, sy=0.6, ox=96, oy=152)]


# ---------------------------------------------------------------- picture signs

def board(doc, width, height):
    """A wooden sign board on a post; pictures go in its face."""
    grain = doc.linear([(0, lighten(WOOD, 0.2)), (1, WOOD_DARK)])
    post = doc.linear([(0, lighten(WOOD_DARK, 0.2)), (1, WOOD_DARK)], 0, 0, 1, 0)
    out = outlined(lambda **a: rect(width / 2 - 9, height - 60, 18, 60, 4, **a), post)
    out += outlined(lambda **a: rect(6, 6, width - 12, height - 62, 12, **a), grain)
    out.append(rect(14, 14, width - 28, height - 78, 8, fill="#fff6e2", opacity=0.92))
    return out


def stick(cx, cy, r, knob_dx=0, knob_dy=0):
    return [circle(cx, cy, r, fill="#1b2a3a", opacity=0.35),
            circle(cx, cy, r, fill="none", stroke="#1b2a3a", stroke_width=3),
            circle(cx + knob_dx, cy + knob_dy, r * 0.45, fill="#ffffff", stroke="#1b2a3a",
                   stroke_width=3)]


def finger(x, y, scale=1.0):
    """A fingertip pressing at (x, y), the hand coming from below."""
    d = (f"M{x - 9 * scale:.1f},{y + 4 * scale:.1f} Q{x:.1f},{y - 10 * scale:.1f} "
         f"{x + 9 * scale:.1f},{y + 4 * scale:.1f} L{x + 12 * scale:.1f},{y + 44 * scale:.1f} "
         f"L{x - 12 * scale:.1f},{y + 44 * scale:.1f} Z")
    return outlined(lambda **a: path(d, **a), "#ffd8b8") + [
        ellipse(x, y + 2 * scale, 5 * scale, 3 * scale, fill="#ffffff", opacity=0.8)]


def key(x, y, label, w=34):
    return [rect(x, y, w, 30, 6, fill="#3b2330"), rect(x + 2, y + 1, w - 4, 24, 5, fill="#f4f7fb"),
            text(x + w / 2, y + 19, label, font_family="sans-serif", font_size=15,
                 font_weight="bold", text_anchor="middle", fill="#3b2330")]


def arrow(x0, y0, x1, y1):
    ang = math.atan2(y1 - y0, x1 - x0)
    head = [(x1, y1), (x1 - 12 * math.cos(ang - 0.5), y1 - 12 * math.sin(ang - 0.5)),
            (x1 - 12 * math.cos(ang + 0.5), y1 - 12 * math.sin(ang + 0.5))]
    return [line(x0, y0, x1, y1, stroke="#e4572e", stroke_width=5, stroke_linecap="round"),
            polygon(head, fill="#e4572e")]


def sign_run(doc):
    """Hold the stick right (finger on the knob), or press the right arrow key or D."""
    out = board(doc, 256, 256)
    out += stick(70, 78, 38, 18, 0) + finger(88, 80, 0.9) + arrow(118, 78, 150, 78)
    out += key(170, 50, "\u2192") + key(170, 92, "D")
    return out


def sign_jump(doc):
    """Tap the jump button, or press Space."""
    out = board(doc, 256, 256)
    out += [circle(78, 74, 40, fill="#ffffff", stroke="#1b2a3a", stroke_width=4),
            g([icons.glyph(doc, "jump", 0.7, 78 - 34, 74 - 34)])]
    out += finger(92, 92, 0.9)
    out += key(140, 60, "SPACE", 92)
    out += [path("M150,140 Q180,110 210,140", fill="none", stroke="#e4572e", stroke_width=4,
                 stroke_dasharray="6 5")]
    return out


def sign_stomp(doc):
    """Land on an enemy's head: feet above a skull, an arrow down onto it."""
    out = board(doc, 256, 256)
    skull = [ellipse(128, 130, 30, 24, fill="#f3eedf", stroke=OUTLINE, stroke_width=4),
             circle(118, 128, 6, fill="#3b2a4a"), circle(138, 128, 6, fill="#3b2a4a")]
    boot = outlined(lambda **a: path("M108,40 L146,40 L146,62 L160,70 L160,80 L108,80 Z", **a),
                    "#6c63d9")
    out += skull + boot + arrow(128, 84, 128, 104)
    out += [path("M70,120 L84,112 M70,140 L86,140 M186,112 L172,120 M186,140 L170,140",
                 stroke="#ffc629", stroke_width=5, stroke_linecap="round")]
    return out


def sign_climb(doc):
    """At a ladder: tap jump (or push the stick up, or the up key) to climb."""
    out = board(doc, 256, 256)
    for x in (40, 80):
        out.append(line(x, 26, x, 178, stroke=WOOD_DARK, stroke_width=8))
    for y in (44, 80, 116, 152):
        out.append(line(40, y, 80, y, stroke=WOOD, stroke_width=6))
    out += arrow(60, 150, 60, 40)
    out += stick(140, 70, 30, 0, -14) + finger(140, 58, 0.8)
    out += key(186, 54, "\u2191") + key(186, 96, "W")
    out += [circle(140, 140, 22, fill="#ffffff", stroke="#1b2a3a", stroke_width=3),
            g([icons.glyph(doc, "jump", 0.38, 140 - 18, 140 - 18)])]
    return out


def build():
    made = [
        output.single("sprites/elements/moving_platform.png", 256, 64, moving_platform),
        output.sheet("sprites/elements/crumbling_platform.png", 256, 64,
                     [lambda doc: crumbling_platform(doc, False),
                      lambda doc: crumbling_platform(doc, True)], 2),
        output.sheet("sprites/elements/spring.png", 128, 128,
                     [lambda doc: spring(doc, False), lambda doc: spring(doc, True)], 2),
        output.single("sprites/elements/one_way_plank.png", 128, 48, one_way_plank),
        output.sheet("sprites/elements/coin_block.png", 128, 128,
                     [lambda doc: coin_block(doc, False), lambda doc: coin_block(doc, True)], 2),
        output.sheet("sprites/enemies/ghost.png", 192, 192,
                     [lambda doc, i=i: ghost(doc, i) for i in range(4)], 4),
        output.single("sprites/enemies/dead_ghost.png", 192, 192, dead_ghost),
    ]
    output.single_clip_anim("ghost", "sprites/enemies/ghost.tsj", "fly", range(4), 6)
    for name, draw in (("run", sign_run), ("jump", sign_jump), ("stomp", sign_stomp),
                       ("climb", sign_climb)):
        made.append(output.single(f"sprites/elements/sign_{name}.png", 256, 256, draw))
    return made
