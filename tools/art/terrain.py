"""The terrain tileset: 128 px tiles, 8 columns x 4 rows.

Every solid tile is the same rounded region, pushed past the tile edges on the
sides where the ground continues, so neighbours meet without seams: the grass
lip and the brick courses repeat with periods that divide 128, and decoration
never crosses a tile edge."""

import math

import output
from svg import circle, darken, ellipse, g, lighten, num, path, polygon, rect, smooth_closed

T = 128
EDGE = 4          # where an exposed edge's fill begins (the outline lies outside it)
FAR = 48          # how far a continuing side reaches past the tile
LINE = 4          # visible outline thickness of terrain edges

GRASS = "#7ccf3c"
GRASS_LIGHT = "#b4ec6a"
GRASS_DARK = "#4a9e2c"
GRASS_LINE = "#2f6b27"
SOIL = "#c68a52"
SOIL_DARK = "#a56d3d"
SOIL_LINE = "#5a3521"
SAND = "#e6b877"
SAND_DARK = "#c99452"
SAND_LINE = "#6b4326"


def box(left, right, top, bottom):
    return (EDGE if left else -FAR, T - EDGE if right else T + FAR,
            EDGE if top else -FAR, T - EDGE if bottom else T + FAR)


def rounded(x0, x1, y0, y1, r=22, **a):
    return rect(x0, y0, x1 - x0, y1 - y0, r, **a)


def lip(y=30.0, depth=8.0, period=32):
    """The scalloped lower edge of the grass cap, as a closed region above it."""
    pts = [(-FAR, -FAR)]
    for i in range(-FAR, T + FAR + 1, 4):
        u = (i % period) / period
        pts.append((i, y + depth * math.sin(math.pi * u)))
    pts.append((T + FAR, -FAR))
    return "M" + " L".join(f"{num(x)},{num(yy)}" for x, yy in pts) + "Z"


def lip_line(y=30.0, depth=8.0, period=32):
    pts = []
    for i in range(-FAR, T + FAR + 1, 4):
        u = (i % period) / period
        pts.append((i, y + depth * math.sin(math.pi * u)))
    return "M" + " L".join(f"{num(x)},{num(yy)}" for x, yy in pts)


def soil_specks(variant):
    """Little darker pebbles well inside the tile, the same on every plain fill."""
    out = []
    spots = [(30, 62, 5, 3), (84, 44, 4, 2.6), (100, 96, 6, 3.4), (52, 108, 4, 2.4),
             (20, 96, 3, 2), (70, 80, 3.5, 2.2)]
    for x, y, rx, ry in spots:
        out.append(ellipse(x, y, rx, ry, fill=SOIL_DARK, opacity=0.8))
    if variant == "stones":
        for x, y, rx, ry in ((40, 40, 13, 9), (92, 70, 16, 11), (30, 100, 10, 7)):
            out.append(ellipse(x, y + 2, rx + 3, ry + 3, fill=SOIL_LINE, opacity=0.6))
            out.append(ellipse(x, y, rx, ry, fill="#d9d2c7"))
            out.append(ellipse(x - rx * 0.3, y - ry * 0.35, rx * 0.45, ry * 0.3, fill="#ffffff",
                               opacity=0.6))
    return out


def ground_tile(doc, left=False, right=False, top=False, bottom=False, variant=""):
    x0, x1, y0, y1 = box(left, right, top, bottom)
    region = rounded(x0, x1, y0, y1)
    clip = doc.clip([region])
    out = [rounded(x0 - LINE, x1 + LINE, y0 - LINE, y1 + LINE, 26, fill=SOIL_LINE)]
    inner = [rect(-FAR, -FAR, T + 2 * FAR, T + 2 * FAR, fill=SOIL)]
    inner += soil_specks(variant)
    if bottom:
        inner.append(rect(-FAR, y1 - 14, T + 2 * FAR, 14, fill=SOIL_DARK, opacity=0.6))
    if left:
        inner.append(rect(x0, -FAR, 8, T + 2 * FAR, fill="#ffffff", opacity=0.12))
    if right:
        inner.append(rect(x1 - 10, -FAR, 10, T + 2 * FAR, fill=SOIL_DARK, opacity=0.5))
    if top:
        inner += grass_cap(doc)
    out.append(g(inner, clip_path=clip))
    if top:
        out += grass_outline(doc, x0, x1, y0, y1)
    return out


def grass_cap(doc):
    fill = doc.linear([(0, GRASS_LIGHT), (0.35, GRASS), (1, GRASS_DARK)], user=True,
                      x1=0, y1=0, x2=0, y2=40)
    return [path(lip(31, 8), fill=SOIL_DARK, opacity=0.55, transform="translate(0 7)"),
            path(lip(31, 8), fill=fill),
            path(lip_line(31, 8), fill="none", stroke=GRASS_DARK, stroke_width=3),
            rect(-FAR, 9, T + 2 * FAR, 4, fill="#ffffff", opacity=0.22)]


def grass_outline(doc, x0, x1, y0, y1):
    """The dark green rim along the top (and down the sides of the cap)."""
    clip = doc.clip([rect(-FAR, -FAR, T + 2 * FAR, FAR + 40)])
    ring = rounded(x0 - LINE / 2, x1 + LINE / 2, y0 - LINE / 2, y1 + LINE / 2, 24, fill="none",
                   stroke=GRASS_LINE, stroke_width=LINE)
    return [g([ring], clip_path=clip)]


# ---------------------------------------------------------------- floating platforms


def platform_tile(doc, left=False, right=False):
    """Grass on top, soil below that tapers into a rounded underside."""
    x0 = EDGE if left else -FAR
    x1 = T - EDGE if right else T + FAR
    bottom_y = 96

    def under(x):
        wave = 3 * math.sin(2 * math.pi * x / 64)
        taper = 0.0
        if left and x < 48:
            taper += (48 - x) ** 2 / 48.0
        if right and x > T - 48:
            taper += (x - (T - 48)) ** 2 / 48.0
        return bottom_y + wave - taper

    pts = []
    start = x0 + 10 if left else x0
    end = x1 - 10 if right else x1
    for i in range(41):
        x = start + (end - start) * i / 40
        pts.append((x, under(x)))
    d = f"M{num(x0)},{num(EDGE + 20)} Q{num(x0)},{num(EDGE)} {num(x0 + 20)},{num(EDGE)} " \
        if left else f"M{num(x0)},{num(EDGE)} "
    d += f"L{num(x1 - 20 if right else x1)},{num(EDGE)} "
    if right:
        d += f"Q{num(x1)},{num(EDGE)} {num(x1)},{num(EDGE + 20)} "
    d += " ".join(f"L{num(x)},{num(y)}" for x, y in reversed(pts))
    d += "Z"
    clip = doc.clip([path(d)])
    out = [path(d, fill=SOIL_LINE, stroke=SOIL_LINE, stroke_width=LINE * 2,
                stroke_linejoin="round")]
    inner = [rect(-FAR, -FAR, T + 2 * FAR, T + 2 * FAR, fill=SOIL)]
    inner += [ellipse(x, y, rx, ry, fill=SOIL_DARK, opacity=0.8)
              for x, y, rx, ry in ((34, 60, 5, 3), (88, 52, 4, 2.6), (64, 74, 4.5, 2.8))
              if not ((left and x < 40) or (right and x > 90))]
    shade = " ".join(f"L{num(x)},{num(y - 14)}" for x, y in pts)
    inner.append(path(f"M{num(pts[0][0])},{num(pts[0][1] + 20)} {shade} "
                      f"L{num(pts[-1][0])},{num(pts[-1][1] + 20)}Z", fill=SOIL_DARK, opacity=0.6))
    inner += grass_cap(doc)
    out.append(g(inner, clip_path=clip))
    rim_clip = doc.clip([rect(-FAR, -FAR, T + 2 * FAR, FAR + 40)])
    out.append(g([path(d, fill="none", stroke=GRASS_LINE, stroke_width=LINE * 2,
                       stroke_linejoin="round")], clip_path=rim_clip))
    # roots dangling under the middle parts
    for x in (40, 92):
        if (left and x < 60) or (right and x > 70):
            continue
        y = under(x)
        out.append(path(f"M{num(x)},{num(y - 2)} q-3,8 1,14 q3,5 -1,10", fill="none",
                        stroke=SOIL_LINE, stroke_width=3, stroke_linecap="round"))
    return out


# ---------------------------------------------------------------- dirt (bricks)


def brick_shade(col, row):
    return (0.0, 0.06, -0.05, 0.03, -0.02, 0.08, -0.06, 0.02)[(col * 3 + row * 5) % 8]


def dirt_tile(doc, left=False, right=False, top=False):
    x0, x1, y0, y1 = box(left, right, top, False)
    region = rounded(x0, x1, y0, y1, 14)
    clip = doc.clip([region])
    out = [rounded(x0 - LINE, x1 + LINE, y0 - LINE, y1 + LINE, 18, fill=SAND_LINE)]
    inner = [rect(-FAR, -FAR, T + 2 * FAR, T + 2 * FAR, fill=SAND_DARK)]
    for row in range(-1, 5):
        y = row * 32
        offset = 32 if row % 2 else 0
        for col in range(-2, 4):
            x = col * 64 + offset
            key = ((x % T) // 32, row % 4)
            shade = brick_shade(*key)
            color = lighten(SAND, shade) if shade > 0 else darken(SAND, -shade)
            inner.append(rect(x + 2, y + 2, 60, 28, 5, fill=color))
            inner.append(rect(x + 6, y + 5, 50, 5, 2.5, fill="#ffffff", opacity=0.25))
            inner.append(rect(x + 2, y + 24, 60, 6, 3, fill=SAND_DARK, opacity=0.45))
    if top:
        cap = doc.linear([(0, "#fff0c8"), (1, "#f0c987")])
        inner.append(rect(-FAR, y0, T + 2 * FAR, 18, fill=cap))
        inner.append(rect(-FAR, y0 + 18, T + 2 * FAR, 4, fill=SAND_LINE, opacity=0.55))
        for x in (18, 50, 90):
            inner.append(ellipse(x, y0 + 9, 5, 2, fill="#d9ad6a", opacity=0.7))
    if left:
        inner.append(rect(x0, -FAR, 6, T + 2 * FAR, fill="#ffffff", opacity=0.15))
    if right:
        inner.append(rect(x1 - 8, -FAR, 8, T + 2 * FAR, fill=SAND_LINE, opacity=0.25))
    out.append(g(inner, clip_path=clip))
    return out


def crate(doc):
    wood = doc.linear([(0, "#e0a35e"), (1, "#b97a3c")])
    out = [rect(2, 2, 124, 124, 10, fill=SAND_LINE)]
    out.append(rect(6, 6, 116, 116, 7, fill=wood))
    for y in (38, 64, 90):
        out.append(rect(22, y - 1, 84, 3, fill="#9a6330", opacity=0.5))
    out.append(polygon([(22, 96), (30, 106), (106, 32), (98, 22)], fill="#c98a4b",
                       stroke=SAND_LINE, stroke_width=3, stroke_linejoin="round"))
    frame = "M6,6 L122,6 L122,122 L6,122Z M22,22 L22,106 L106,106 L106,22Z"
    out.append(path(frame, fill="#a8692f", fill_rule="evenodd"))
    out.append(path("M22,22 L22,106 L106,106 L106,22Z", fill="none", stroke=SAND_LINE,
                    stroke_width=3))
    out.append(rect(8, 8, 112, 5, 2.5, fill="#ffffff", opacity=0.25))
    for x, y in ((14, 14), (114, 14), (14, 114), (114, 114)):
        out.append(circle(x, y, 3.2, fill="#5b3a1e"))
        out.append(circle(x - 0.8, y - 0.8, 1.1, fill="#ffffff", opacity=0.5))
    return out


# ---------------------------------------------------------------- decorations


def deco_outline(shape_fn, fill, width=3.5, color=GRASS_LINE):
    return [shape_fn(fill=color, stroke=color, stroke_width=width * 2, stroke_linejoin="round"),
            shape_fn(fill=fill)]


def blade_fan(cx, base, blades, fill_main, fill_alt):
    out = []
    for i, (dx, height, lean, width) in enumerate(blades):
        tip_x = cx + dx + lean
        d = (f"M{num(cx + dx - width)},{num(base)} Q{num(cx + dx - width * 0.3 + lean * 0.3)},"
             f"{num(base - height * 0.6)} {num(tip_x)},{num(base - height)} "
             f"Q{num(cx + dx + width * 0.4 + lean * 0.4)},{num(base - height * 0.5)} "
             f"{num(cx + dx + width)},{num(base)}Z")
        out += deco_outline(lambda **a: path(d, **a), fill_main if i % 2 else fill_alt, 3)
    return out


def tuft(doc):
    blades = [(-14, 26, -10, 6), (-5, 38, -4, 6), (4, 44, 3, 6), (12, 32, 9, 6), (18, 20, 12, 5)]
    return blade_fan(64, 130, blades, GRASS, "#96dc4e")


def tall_grass(doc):
    blades = [(-40, 60, -14, 7), (-28, 84, -8, 7), (-16, 70, -4, 6), (-6, 100, 2, 7),
             (6, 78, 6, 6), (16, 92, 10, 7), (28, 66, 12, 6), (40, 54, 16, 6), (0, 50, -6, 6)]
    return blade_fan(64, 130, blades, "#6cc236", "#9be052")


def flower_head(x, y, r, color):
    out = []
    for i in range(5):
        a = math.radians(i * 72 - 90)
        out.append(circle(x + r * 0.65 * math.cos(a), y + r * 0.65 * math.sin(a), r * 0.55,
                          fill=color, stroke="#5a2a3a", stroke_width=2.5))
    out.append(circle(x, y, r * 0.45, fill="#ffd23f", stroke="#5a2a3a", stroke_width=2))
    return out


def flowers(doc):
    out = []
    for x, top, color, r in ((36, 70, "#ff6fa8", 12), (66, 52, "#ffffff", 13),
                             (96, 76, "#ffb13b", 11)):
        out.append(path(f"M{num(x)},130 Q{num(x - 4)},{num((top + 130) / 2)} {num(x)},{num(top)}",
                        fill="none", stroke=GRASS_LINE, stroke_width=8, stroke_linecap="round"))
        out.append(path(f"M{num(x)},130 Q{num(x - 4)},{num((top + 130) / 2)} {num(x)},{num(top)}",
                        fill="none", stroke="#5db833", stroke_width=4, stroke_linecap="round"))
        leaf = f"M{num(x - 1)},{num(top + 36)} q-14,-10 -18,2 q10,8 18,-2Z"
        out += deco_outline(lambda **a: path(leaf, **a), "#7ccf3c", 2.5)
        out += flower_head(x, top, r, color)
    return out


def bush(doc):
    fill = doc.radial([(0, "#a6e85c"), (0.6, "#6cc236"), (1, "#3f9a2a")], 0.4, 0.3, 0.8)
    d = smooth_closed([(10, 130), (8, 106), (20, 84), (40, 74), (58, 62), (80, 66), (98, 78),
                       (114, 92), (120, 112), (118, 130)], 0.9)
    out = deco_outline(lambda **a: path(d, **a), fill, 4)
    for x, y, r in ((40, 90, 10), (76, 80, 12), (98, 102, 8)):
        out.append(circle(x, y, r, fill="#ffffff", opacity=0.18))
    for x, y in ((30, 108), (62, 98), (92, 114), (84, 94)):
        out.append(circle(x, y, 4.5, fill="#ff4d6d", stroke="#5a2a3a", stroke_width=2))
        out.append(circle(x - 1.2, y - 1.2, 1.4, fill="#ffffff", opacity=0.8))
    return out


def rock(doc):
    fill = doc.linear([(0, "#dfe3ea"), (0.6, "#aab2be"), (1, "#808b99")])
    d = smooth_closed([(18, 130), (16, 112), (28, 94), (50, 84), (78, 86), (100, 96), (112, 114),
                       (112, 130)], 0.8)
    out = deco_outline(lambda **a: path(d, **a), fill, 4, "#3f4756")
    out.append(path("M34,100 Q46,90 62,90", fill="none", stroke="#ffffff", stroke_width=4,
                    stroke_linecap="round", opacity=0.7))
    out.append(path("M76,106 L86,114 L82,124", fill="none", stroke="#6b7585", stroke_width=2.5,
                    stroke_linecap="round"))
    out.append(path("M58,86 Q70,80 84,88 Q76,94 62,92Z", fill="#7ccf3c", stroke=GRASS_LINE,
                    stroke_width=2))
    return out


def mushroom(doc):
    cap = doc.radial([(0, "#ff8a8a"), (0.6, "#ee3b3b"), (1, "#c2242c")], 0.4, 0.3, 0.8)
    stem = "M54,130 L56,96 Q64,92 72,96 L74,130Z"
    out = deco_outline(lambda **a: path(stem, **a), "#fff3dc", 3.5, "#5a2a3a")
    d = "M26,100 C26,70 46,58 64,58 C84,58 102,70 102,100 Q64,108 26,100Z"
    out += deco_outline(lambda **a: path(d, **a), cap, 3.5, "#5a2a3a")
    for x, y, r in ((48, 78, 6), (72, 70, 7), (88, 88, 5), (60, 92, 4)):
        out.append(ellipse(x, y, r, r * 0.8, fill="#ffffff"))
    out.append(path("M40,78 Q48,66 60,64", fill="none", stroke="#ffffff", stroke_width=3,
                    stroke_linecap="round", opacity=0.6))
    out.append(ellipse(92, 124, 10, 6, fill="#ffb13b", stroke="#5a2a3a", stroke_width=2.5))
    return out


def fence(doc):
    wood = doc.linear([(0, "#f0c080"), (1, "#c98a4b")])
    out = []
    for y in (80, 104):
        out += deco_outline(lambda **a: rect(-10, y, T + 20, 11, 2, **a), wood, 3, SAND_LINE)
    for x in (24, 104):
        post = f"M{x - 9},130 L{x - 9},66 L{x},56 L{x + 9},66 L{x + 9},130Z"
        out += deco_outline(lambda **a: path(post, **a), wood, 3.5, SAND_LINE)
        out.append(circle(x, 85, 2.2, fill="#5b3a1e"))
        out.append(circle(x, 109, 2.2, fill="#5b3a1e"))
    return out


def sapling(doc):
    trunk = doc.linear([(0, "#b07a48"), (1, "#7d5230")], 0, 0, 1, 0)
    out = deco_outline(lambda **a: path("M58,130 L60,80 L68,80 L70,130Z", **a), trunk, 3.5,
                       SOIL_LINE)
    leaf = doc.radial([(0, "#a6e85c"), (0.6, "#6cc236"), (1, "#3f9a2a")], 0.4, 0.3, 0.8)
    d = smooth_closed([(30, 74), (32, 50), (48, 32), (68, 28), (88, 38), (98, 58), (94, 80),
                       (74, 92), (50, 90)], 0.9)
    out += deco_outline(lambda **a: path(d, **a), leaf, 4)
    out += [circle(52, 54, 9, fill="#ffffff", opacity=0.2), circle(74, 44, 6, fill="#ffffff",
                                                                   opacity=0.2)]
    out.append(path("M62,96 Q48,90 44,98 Q54,104 62,98Z", fill="#7ccf3c", stroke=GRASS_LINE,
                    stroke_width=2.5))
    return out


# ---------------------------------------------------------------- sheet


def tiles():
    return [
        lambda d: ground_tile(d, left=True, top=True),
        lambda d: ground_tile(d, top=True),
        lambda d: ground_tile(d, right=True, top=True),
        lambda d: ground_tile(d, left=True, right=True, top=True),
        lambda d: platform_tile(d, left=True),
        lambda d: platform_tile(d),
        lambda d: platform_tile(d, right=True),
        lambda d: platform_tile(d, left=True, right=True),
        lambda d: ground_tile(d, left=True),
        lambda d: ground_tile(d),
        lambda d: ground_tile(d, right=True),
        lambda d: ground_tile(d, left=True, right=True),
        lambda d: ground_tile(d, left=True, bottom=True),
        lambda d: ground_tile(d, bottom=True),
        lambda d: ground_tile(d, right=True, bottom=True),
        lambda d: ground_tile(d, variant="stones"),
        lambda d: dirt_tile(d, left=True, top=True),
        lambda d: dirt_tile(d, top=True),
        lambda d: dirt_tile(d, right=True, top=True),
        lambda d: dirt_tile(d, left=True, right=True, top=True),
        lambda d: dirt_tile(d, left=True),
        lambda d: dirt_tile(d),
        lambda d: dirt_tile(d, right=True),
        crate,
        tuft, flowers, bush, rock, mushroom, fence, sapling, tall_grass,
    ]


def build():
    return [output.sheet("tiles/terrain.png", T, T, tiles(), 8)]
