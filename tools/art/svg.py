"""Shared drawing helpers: an SVG document with its defs, element builders,
colour arithmetic, and rendering to PNG through rsvg-convert (mapped to a palette by pngquant, packed by
optipng).

Every art module draws into a Doc; build.py renders the Docs. Output is
deterministic: ids come from a counter and numbers are rounded. A rendered picture is
stamped with the hash of its SVG (tools/generated/generated.py), so an unchanged drawing is
not rendered again and a check needs no renderer.
"""

import base64
import math
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "generated"))
import generated  # noqa: E402

# The dark warm outline shared by characters, enemies, props and UI glyphs.
OUTLINE = "#3b2330"
OUTLINE_W = 4.0


def num(v):
    """Short, stable text for a number (two decimals, no trailing zeros)."""
    if isinstance(v, str):
        return v
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def _attrs(attrs):
    parts = []
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if name == "href":
            name = "xlink:href"
        parts.append(f' {name}="{num(value)}"')
    return "".join(parts)


def el(tag, children=None, **attrs):
    if not children:
        return f"<{tag}{_attrs(attrs)}/>"
    if isinstance(children, str):
        inner = children
    else:
        inner = "".join(flatten(children))
    return f"<{tag}{_attrs(attrs)}>{inner}</{tag}>"


def flatten(items):
    out = []
    for item in items:
        if item is None:
            continue
        if isinstance(item, (list, tuple)):
            out.extend(flatten(item))
        else:
            out.append(item)
    return out


def path(d, **a):
    return el("path", d=d, **a)


def circle(cx, cy, r, **a):
    return el("circle", cx=cx, cy=cy, r=r, **a)


def ellipse(cx, cy, rx, ry, **a):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **a)


def rect(x, y, w, h, rx=0, **a):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx or None, **a)


def line(x1, y1, x2, y2, **a):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **a)


def polyline(points, **a):
    return el("polyline", points=" ".join(f"{num(x)},{num(y)}" for x, y in points), **a)


def polygon(points, **a):
    return el("polygon", points=" ".join(f"{num(x)},{num(y)}" for x, y in points), **a)


def g(children, **a):
    return el("g", list(children), **a)


def text(x, y, content, **a):
    return el("text", content, x=x, y=y, **a)


def translate(x, y, children):
    return g(children, transform=f"translate({num(x)} {num(y)})")


def xform(children, tx=0, ty=0, rot=0, sx=1, sy=None, ox=0, oy=0):
    """Translate by (tx, ty), then rotate/scale about the local point (ox, oy)."""
    sy = sx if sy is None else sy
    parts = []
    if tx or ty or ox or oy:
        parts.append(f"translate({num(tx + ox)} {num(ty + oy)})")
    if rot:
        parts.append(f"rotate({num(rot)})")
    if sx != 1 or sy != 1:
        parts.append(f"scale({num(sx)} {num(sy)})")
    if ox or oy:
        parts.append(f"translate({num(-ox)} {num(-oy)})")
    if not parts:
        return g(children)
    return g(children, transform=" ".join(parts))


def pts(points):
    """'x,y x,y ...' for path building."""
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def smooth_closed(points, tension=1.0):
    """Closed Catmull-Rom spline through points, as an SVG path."""
    count = len(points)
    d = [f"M{num(points[0][0])},{num(points[0][1])}"]
    for i in range(count):
        p0 = points[(i - 1) % count]
        p1 = points[i]
        p2 = points[(i + 1) % count]
        p3 = points[(i + 2) % count]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append(f"C{pts([c1, c2, p2])}")
    return " ".join(d) + "Z"


def smooth_open(points, tension=1.0):
    """Open Catmull-Rom spline through points (ends are clamped)."""
    count = len(points)
    d = [f"M{num(points[0][0])},{num(points[0][1])}"]
    for i in range(count - 1):
        p0 = points[max(i - 1, 0)]
        p1 = points[i]
        p2 = points[i + 1]
        p3 = points[min(i + 2, count - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append(f"C{pts([c1, c2, p2])}")
    return " ".join(d)


def star_points(cx, cy, r_out, r_in, count=5, rot=-90.0):
    out = []
    for i in range(count * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / count)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rounded_star(cx, cy, r_out, r_in, count=5, rot=-90.0):
    return smooth_closed(star_points(cx, cy, r_out, r_in, count, rot), tension=0.35)


def heart_path(cx, cy, s):
    """A plump heart of about 2s width centred near (cx, cy)."""
    curves = [
        [(-0.25, 0.62), (-1.05, 0.18), (-1.0, -0.35)],
        [(-0.95, -0.85), (-0.3, -1.0), (0.0, -0.5)],
        [(0.3, -1.0), (0.95, -0.85), (1.0, -0.35)],
        [(1.05, 0.18), (0.25, 0.62), (0.0, 0.85)],
    ]
    d = f"M{num(cx)},{num(cy + 0.85 * s)} "
    for curve in curves:
        d += "C" + pts([(cx + u * s, cy + v * s) for u, v in curve]) + " "
    return d.rstrip() + "Z"


# ---------------------------------------------------------------- colours


def rgb(color):
    color = color.lstrip("#")
    return tuple(int(color[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g_, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return f"#{clamp(r):02x}{clamp(g_):02x}{clamp(b):02x}"


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(color, t):
    return mix(color, "#ffffff", t)


def darken(color, t):
    return mix(color, "#2a1420", t)


# ---------------------------------------------------------------- document


class Doc:
    """One SVG picture: its size, its defs and its drawn elements."""

    def __init__(self, width, height, pixels=None):
        self.width = width
        self.height = height
        # The PNG's size when it is rendered at another size than it is drawn (width, height).
        self.pixels = pixels or (width, height)
        self.defs = []
        self.items = []
        self._next_id = 0

    def uid(self, prefix):
        self._next_id += 1
        return f"{prefix}{self._next_id}"

    def add(self, *items):
        self.items.extend(flatten(items))

    def _stops(self, stops):
        out = []
        for stop in stops:
            offset, color = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else None
            out.append(el("stop", offset=offset, stop_color=color, stop_opacity=opacity))
        return out

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self.uid("lg")
        units = "userSpaceOnUse" if user else None
        self.defs.append(el("linearGradient", self._stops(stops), id=gid, x1=x1, y1=y1,
                            x2=x2, y2=y2, gradientUnits=units))
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self.uid("rg")
        units = "userSpaceOnUse" if user else None
        self.defs.append(el("radialGradient", self._stops(stops), id=gid, cx=cx, cy=cy, r=r,
                            fx=fx, fy=fy, gradientUnits=units))
        return f"url(#{gid})"

    def blur(self, std, extend=0.5):
        fid = self.uid("bl")
        pad = f"-{int(extend * 100)}%"
        size = f"{int(100 + extend * 200)}%"
        self.defs.append(el("filter", [el("feGaussianBlur", stdDeviation=std)], id=fid,
                            x=pad, y=pad, width=size, height=size))
        return f"url(#{fid})"

    def blacken(self):
        """A filter that paints anything solid black, keeping its alpha; used to
        turn drawn parts into mask silhouettes."""
        if not hasattr(self, "_black_id"):
            self._black_id = self.uid("bk")
            self.defs.append(el("filter", [el("feColorMatrix", type="matrix",
                                              values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0")],
                                id=self._black_id, x="-10%", y="-10%", width="120%",
                                height="120%"))
        return f"url(#{self._black_id})"

    def outline_filter(self, color=OUTLINE, radius=3.5, soften=1.2, opacity=0.8, drop=0.0):
        """A filter that rings any shape with a soft dark outline (for glyphs)."""
        fid = self.uid("ol")
        self.defs.append(el("filter", [
            el("feMorphology", in_="SourceAlpha", operator="dilate", radius=radius, result="grow"),
            el("feGaussianBlur", in_="grow", stdDeviation=soften, result="soft"),
            el("feOffset", in_="soft", dx=0, dy=drop, result="moved"),
            el("feFlood", flood_color=color, flood_opacity=opacity),
            el("feComposite", in2="moved", operator="in", result="ring"),
            el("feMerge", [el("feMergeNode", in_="ring"), el("feMergeNode", in_="SourceGraphic")]),
        ], id=fid, x="-25%", y="-25%", width="150%", height="150%"))
        return f"url(#{fid})"

    def shadow_filter(self, dx=0, dy=8, std=8, opacity=0.3, color="#2a1420"):
        fid = self.uid("sh")
        self.defs.append(el("filter", [
            el("feGaussianBlur", in_="SourceAlpha", stdDeviation=std, result="b"),
            el("feOffset", in_="b", dx=dx, dy=dy, result="o"),
            el("feFlood", flood_color=color, flood_opacity=opacity),
            el("feComposite", in2="o", operator="in", result="s"),
            el("feMerge", [el("feMergeNode", in_="s"), el("feMergeNode", in_="SourceGraphic")]),
        ], id=fid, x="-30%", y="-30%", width="160%", height="160%"))
        return f"url(#{fid})"

    def clip(self, children):
        cid = self.uid("cp")
        self.defs.append(el("clipPath", list(children), id=cid))
        return f"url(#{cid})"

    def mask(self, children, x=-2000, y=-2000, w=6000, h=6000):
        mid = self.uid("mk")
        self.defs.append(el("mask", list(children), id=mid, maskUnits="userSpaceOnUse",
                            x=x, y=y, width=w, height=h))
        return f"url(#{mid})"

    def svg(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" '
                f'xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">')
        defs = el("defs", self.defs) if self.defs else ""
        return head + defs + "".join(self.items) + "</svg>\n"


def cell(x, y, w, h, children):
    """A clipped sub-picture: keeps a frame's drawing inside its sheet cell."""
    return el("svg", list(children), x=x, y=y, width=w, height=h,
              viewBox=f"0 0 {w} {h}", overflow="hidden")


def embed_png(path_, x, y, w, h, **a):
    with open(path_, "rb") as handle:
        data = base64.b64encode(handle.read()).decode("ascii")
    return el("image", x=x, y=y, width=w, height=h, preserveAspectRatio="none",
              href=f"data:image/png;base64,{data}", **a)


# Every picture is mapped to a palette of at most 256 colours by pngquant, then packed
# losslessly by optipng: the browser downloads every picture. A picture whose palette would
# fall below the quality floor keeps its own colours (pngquant then exits with 99). Flat art
# is mapped without dithering, whose noise packs badly; wide gradients (the skies) band
# without it, and half-strength dithering smooths them at under half full dithering's bytes.
# The words of each step are in every picture's stamp, so a change of any draws every picture
# again.
QUANTISER = ["pngquant", "--quality=90-100", "--speed", "1", "--strip"]
DITHERING = {False: ["--nofs"], True: ["--floyd=0.5"]}
QUALITY_FLOOR_MISSED = 99
TRANSPARENT_BLACK = "transparent-black"  # names transparent_black() in the stamp
OPTIMISER = ["optipng", "-o2"]


def quantiser(dither):
    return [*QUANTISER, *DITHERING[dither]]


def packing_words(dither):
    """The words of the steps a picture drawn with or without dithering goes through."""
    return [*quantiser(dither), TRANSPARENT_BLACK, *OPTIMISER]


def raster(text, width, height):
    """The PNG bytes rsvg-convert makes of SVG text at exactly width x height pixels."""
    with tempfile.TemporaryDirectory(prefix="leapling-art-") as tmp:
        svg_path = os.path.join(tmp, "art.svg")
        with open(svg_path, "w", encoding="utf-8") as handle:
            handle.write(text)
        png = os.path.join(tmp, "art.png")
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png", "-o",
                        png, svg_path], check=True)
        with open(png, "rb") as handle:
            return handle.read()


def packed(png, dither):
    """The PNG bytes, mapped to a palette where it keeps the quality floor, then optimised."""
    with tempfile.TemporaryDirectory(prefix="leapling-art-") as tmp:
        path_ = os.path.join(tmp, "art.png")
        with open(path_, "wb") as handle:
            handle.write(png)
        done = subprocess.run([*quantiser(dither), "--force", "--ext", ".png", path_])
        if done.returncode not in (0, QUALITY_FLOOR_MISSED):
            raise RuntimeError(f"{QUANTISER[0]} failed with status {done.returncode}")
        with open(path_, "rb") as handle:
            mapped = handle.read()
        with open(path_, "wb") as handle:
            handle.write(transparent_black(mapped))
        subprocess.run([*OPTIMISER, "-quiet", path_], check=True)
        with open(path_, "rb") as handle:
            return handle.read()


def transparent_black(png):
    """The PNG with its palette's fully transparent colours black, as the rasteriser leaves
    every clear pixel: the game scales pictures linearly, blending edges with their clear
    neighbours' colours, so another colour there would tint every edge."""
    chunks = generated.png_chunks(png)
    alphas = next((body for kind, body in chunks if kind == b"tRNS"), b"")
    out = []
    for kind, body in chunks:
        if kind == b"PLTE":
            body = b"".join(b"\0\0\0" if i < len(alphas) and alphas[i] == 0 else body[i * 3:i * 3 + 3]
                            for i in range(len(body) // 3))
        out.append(generated.png_chunk(kind, body))
    return generated.PNG_SIGNATURE + b"".join(out)


def render(doc, out_path, recolor=None, dither=False):
    """Render a Doc to a PNG of exactly its pixel size; `recolor` maps every #rrggbb colour;
    `dither` for pictures with gradients wide enough to band in 256 colours."""
    text = doc.svg()
    if recolor:
        text = re.sub(r"#[0-9a-fA-F]{6}\b", lambda m: recolor(m.group(0)), text)
    width, height = doc.pixels
    # The stamp names the packing steps too, so a change of them draws every picture again.
    generated.write_drawing(out_path, f"{width}x{height} {' '.join(packing_words(dither))}\n{text}",
                            lambda: packed(raster(text, width, height), dither))


# ---------------------------------------------------------------- outlined shapes


def outlined(shape_fn, fill, outline=OUTLINE, width=OUTLINE_W, **extra):
    """Draw a shape twice: a fat dark stroke behind, then the fill on top, so the
    outline sits fully outside the fill (width is the visible outline thickness)."""
    return [shape_fn(fill=outline, stroke=outline, stroke_width=width * 2,
                     stroke_linejoin="round", **extra),
            shape_fn(fill=fill, **extra)]


def limb(points, width, color, outline=OUTLINE, ow=OUTLINE_W, smooth=True):
    """A rounded tube along points: outline pass then colour pass."""
    d = smooth_open(points, 0.9) if smooth and len(points) > 2 else \
        "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points)
    common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    return [path(d, stroke=outline, stroke_width=width + 2 * ow, **common),
            path(d, stroke=color, stroke_width=width, **common)]
