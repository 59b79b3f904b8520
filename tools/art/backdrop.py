"""Parallax backdrop layers. Every layer repeats left to right: shapes near an
edge are drawn again one width over, and ridge lines are periodic."""

import math
import random

import output
from svg import circle, darken, ellipse, g, lighten, num, path, rect

SKY_TOP = "#3d9be9"
SKY_MID = "#7cc6f5"
SKY_BOTTOM = "#d2f4ff"

CLOUD_W, CLOUD_H = 2048, 512
MOUNTAIN_W, MOUNTAIN_H = 2048, 640
HILL_W, HILL_H = 2048, 512


def sky(doc, width=256, height=1024):
    fill = doc.linear([(0, SKY_TOP), (0.55, SKY_MID), (1, SKY_BOTTOM)])
    return [rect(0, 0, width, height, fill=fill)]


def wrapped(width, x, items_at):
    """Draw items_at(x) and its copies one width to either side when it is
    close enough to an edge to show across it."""
    return [items_at(x + shift) for shift in (-width, 0, width)]


def cloud(doc, x, y, scale, seed):
    rng = random.Random(seed)
    puffs = [(0, 0, 46)]
    for i in range(5):
        puffs.append((-70 + i * 35 + rng.uniform(-6, 6), rng.uniform(-26, 6), rng.uniform(28, 44)))
    puffs += [(-90, 18, 26), (92, 16, 28)]
    body = [circle(x + px * scale, y + py * scale, r * scale) for px, py, r in puffs]
    base = rect(x - 100 * scale, y + 6 * scale, 200 * scale, 34 * scale, 17 * scale)
    under = doc.linear([(0, "#ffffff"), (0.55, "#ffffff"), (1, "#d6e8f7")], user=True,
                       x1=0, y1=y - 60 * scale, x2=0, y2=y + 44 * scale)
    return g([g(body + [base], fill=under),
              g([circle(x - 24 * scale, y - 22 * scale, 22 * scale, fill="#ffffff",
                        opacity=0.6)])], opacity=0.96)


def clouds(doc):
    rng = random.Random(7)
    out = []
    placed = [(120, 150, 1.0), (520, 330, 0.7), (860, 120, 1.25), (1250, 290, 0.85),
              (1600, 170, 1.05), (1930, 380, 0.6), (330, 430, 0.5), (1420, 440, 0.55)]
    soft = doc.blur(1.2)
    for x, y, s in placed:
        seed = rng.randint(0, 10_000)
        out += wrapped(CLOUD_W, x, lambda cx, y=y, s=s, seed=seed: cloud(doc, cx, y, s, seed))
    return [g(out, filter=soft)]


def ridge(width, base, peaks, wobble, step=16, rounded=False):
    """A periodic skyline: the highest of several peaks plus gentle waves.
    Rounded peaks are cosine bumps (hills); the others are steep (mountains)."""
    pts = []
    for i in range(0, width + 1, step):
        x = float(i)
        h = 0.0
        for px, height, half in peaks:
            for copy in (-width, 0, width):
                d = abs(x - px - copy) / half
                if d < 1:
                    shape = 0.5 + 0.5 * math.cos(math.pi * d) if rounded else \
                        (1 - d) ** 1.15 * (1 - 0.25 * d)
                    h = max(h, height * shape)
        for k, amp, phase in wobble:
            h += amp * math.sin(2 * math.pi * k * x / width + phase)
        pts.append((x, base - h))
    if not rounded:
        # soften the very tips; the ends hold the same height, so wrap with them
        ys = [y for _, y in pts]
        n = len(ys) - 1
        ys = [(ys[(i - 1) % n] + 2 * ys[i % n] + ys[(i + 1) % n]) / 4 for i in range(n)] + [0]
        ys[-1] = ys[0]
        pts = [(x, y) for (x, _), y in zip(pts, ys)]
    return pts


def fill_below(pts, bottom):
    d = f"M{num(pts[0][0])},{num(bottom)} " + " ".join(f"L{num(x)},{num(y)}" for x, y in pts)
    return d + f" L{num(pts[-1][0])},{num(bottom)}Z"


def mountains(doc):
    far = ridge(MOUNTAIN_W, 520, [(180, 330, 300), (640, 420, 360), (1080, 300, 280),
                                  (1500, 450, 380), (1900, 340, 300)],
                [(3, 14, 0.4), (7, 8, 1.3), (13, 4, 2.0)])
    near = ridge(MOUNTAIN_W, 600, [(380, 300, 300), (860, 240, 260), (1250, 330, 320),
                                   (1720, 260, 280)],
                 [(4, 12, 1.1), (9, 6, 0.2), (17, 3, 1.7)])
    far_fill = doc.linear([(0, "#b7b8ee"), (1, "#d6e4f7")], user=True, x1=0, y1=80, x2=0, y2=640)
    near_fill = doc.linear([(0, "#9aa2e2"), (1, "#c7d7f2")], user=True, x1=0, y1=260, x2=0,
                           y2=640)
    out = [path(fill_below(far, MOUNTAIN_H), fill=far_fill)]
    out += snow_caps(far, 0.72, "#f4f6ff")
    out.append(path(fill_below(near, MOUNTAIN_H), fill=near_fill))
    out += snow_caps(near, 0.80, "#eef1ff")
    # a soft haze where the mountains meet the hills
    haze = doc.linear([(0, "#ffffff", 0), (1, "#eaf6ff", 0.85)], user=True, x1=0, y1=430, x2=0,
                      y2=640)
    out.append(rect(0, 400, MOUNTAIN_W, 240, fill=haze))
    return out


def snow_caps(pts, level, color):
    """White caps on the peaks that rise above a share of the layer's height range."""
    top = min(y for _, y in pts)
    bottom = max(y for _, y in pts)
    cut = top + (bottom - top) * (1 - level)
    out = []
    run = []
    for x, y in pts + [(pts[-1][0] + 1, bottom + 1)]:
        if y < cut:
            run.append((x, y))
        elif run:
            if len(run) > 2:
                zig = [(run[-1][0], cut)]
                xs = [run[-1][0] - (run[-1][0] - run[0][0]) * i / 6 for i in range(7)]
                for i, zx in enumerate(xs[1:-1]):
                    zig.append((zx, cut + (14 if i % 2 == 0 else 2)))
                zig.append((run[0][0], cut))
                d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in run + zig) + "Z"
                out.append(path(d, fill=color, opacity=0.92))
            run = []
    return out


def tree(doc, x, ground, scale, tint):
    trunk = darken("#8e5a2c", 0.05)
    leaf = doc.radial([(0, lighten(tint, 0.3)), (0.7, tint), (1, darken(tint, 0.2))],
                      0.4, 0.3, 0.75)
    h = 70 * scale
    return g([rect(x - 5 * scale, ground - h * 0.55, 10 * scale, h * 0.6, 3 * scale, fill=trunk),
              circle(x, ground - h * 0.75, 30 * scale, fill=leaf),
              circle(x - 10 * scale, ground - h * 0.85, 10 * scale, fill="#ffffff",
                     opacity=0.18)])


def hills(doc):
    back = ridge(HILL_W, 300, [(200, 110, 360), (760, 140, 420), (1300, 100, 360),
                               (1760, 130, 400)], [(2, 20, 0.5), (5, 10, 1.9)], rounded=True)
    front = ridge(HILL_W, 400, [(480, 110, 420), (1080, 90, 380), (1560, 120, 420),
                                (2000, 80, 300)], [(3, 16, 2.2), (6, 8, 0.7)], rounded=True)
    back_fill = doc.linear([(0, "#9fdc78"), (1, "#7cc45a")], user=True, x1=0, y1=160, x2=0,
                           y2=512)
    front_fill = doc.linear([(0, "#7fd04f"), (1, "#56ad3a")], user=True, x1=0, y1=270, x2=0,
                            y2=512)
    out = [path(fill_below(back, HILL_H), fill=back_fill)]
    out.append(path(" ".join(f"{'M' if i == 0 else 'L'}{num(x)},{num(y + 3)}"
                             for i, (x, y) in enumerate(back)), fill="none", stroke="#c8f09a",
                    stroke_width=5, opacity=0.7))
    for x in (150, 300, 820, 1250, 1720, 1860):
        gy = height_at(back, x)
        out += wrapped(HILL_W, x, lambda cx, gy=gy: tree(doc, cx, gy + 8, 0.8, "#5fb548"))
    out.append(path(fill_below(front, HILL_H), fill=front_fill))
    out.append(path(" ".join(f"{'M' if i == 0 else 'L'}{num(x)},{num(y + 3)}"
                             for i, (x, y) in enumerate(front)), fill="none", stroke="#b4ec6a",
                    stroke_width=6, opacity=0.8))
    for x, s in ((420, 1.2), (560, 1.0), (1000, 1.3), (1540, 1.1), (1980, 1.0)):
        gy = height_at(front, x)
        out += wrapped(HILL_W, x, lambda cx, gy=gy, s=s: tree(doc, cx, gy + 10, s, "#3fa52e"))
    for x in range(60, HILL_W, 170):
        gy = height_at(front, x) + 40
        out.append(ellipse(x, gy, 14, 5, fill="#9be052", opacity=0.6))
    return out


def height_at(pts, x):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return pts[-1][1]


def build():
    # Every layer is a wide gradient: dithered, or it bands in a palette.
    return [
        output.single("sprites/backdrop/sky.png", 256, 1024, sky, dither=True),
        output.single("sprites/backdrop/clouds.png", CLOUD_W, CLOUD_H, clouds, dither=True),
        output.single("sprites/backdrop/mountains.png", MOUNTAIN_W, MOUNTAIN_H, mountains, dither=True),
        output.single("sprites/backdrop/hills.png", HILL_W, HILL_H, hills, dither=True),
    ]
