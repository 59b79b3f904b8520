"""The 21 character items, the default sprout and the equipped aura.

Each item is an overlay on the 192 x 192 character frame. Item parts that sit
behind a limb or the body are masked by that limb's silhouette, so the overlay
can be drawn on top of the character and still look worn. Every item exists
as a single image (fitted to idle frame 0) and as a 16-frame sheet that
follows the character's frames one for one."""

import math

import characters
import output
import rig
from svg import (OUTLINE, circle, darken, ellipse, g, lighten, limb, num, outlined, path, rect,
                 rounded_star, smooth_closed, smooth_open, xform)

# Which character parts are drawn in front of each item layer.
SIDE_ORDER = ["back_arm", "back_leg", "front_leg", "torso", "head", "front_arm"]
BACK_ORDER = ["legs", "torso", "head", "arms"]
COVERED_BY = {
    "side": {
        "cape": SIDE_ORDER,
        "pack": SIDE_ORDER[1:],
        "foot_back": ["front_leg", "torso", "front_arm"],
        "foot_front": ["torso", "front_arm"],
        "body": ["head", "front_arm"],
        "head": ["front_arm"],
        "top": [],
    },
    "back": {
        "cape": ["head", "arms"],
        "pack": ["head", "arms"],
        "foot_back": [],
        "foot_front": [],
        "body": ["head", "arms"],
        "head": ["arms"],
        "top": [],
    },
}

MASK_SKIN = characters.Skin("mask", "mask", *["#000000"] * 7)

GOLD = "#ffc629"
GOLD_DARK = "#d98a12"


# ---------------------------------------------------------------- placement


def on_head(skel, items):
    hx, hy = skel.head
    return xform(items, tx=hx, ty=hy, rot=skel.pose.head_rot)


def on_feet(skel, draw_local, shaft=None):
    """Footwear on both feet. draw_local(back_view, shade) draws one shoe in
    ankle space; shaft, if given, is (length fraction, width, colour) of a boot
    leg drawn along the shin."""
    back = skel.view == "back"
    out = []
    feet = (("foot_back", skel.back_leg, 0.2), ("foot_front", skel.front_leg, 0.0))
    for layer, lm, shade in feet:
        shade = 0.0 if back else shade
        parts = []
        if shaft:
            frac, width, color = shaft
            top = (lm.end[0] + (lm.joint[0] - lm.end[0]) * frac,
                   lm.end[1] + (lm.joint[1] - lm.end[1]) * frac)
            parts += limb([lm.end, top], width, darken(color, shade))
            parts.append(path(f"M{num(top[0] - width / 2 + 1)},{num(top[1])} "
                              f"L{num(top[0] + width / 2 - 1)},{num(top[1])}",
                              stroke=lighten(color, 0.4), stroke_width=3, stroke_linecap="round",
                              opacity=0.8))
        # a touch bigger than the bare foot so the footwear reads at game scale;
        # scaled about the sole so it still stands on the baseline
        shoe = xform(draw_local(back, shade), sx=1.15, ox=3, oy=6)
        parts.append(xform([shoe], tx=lm.end[0], ty=lm.end[1], rot=0 if back else lm.foot_rot))
        out.append((layer, parts))
    return out


SHOE = [(-9.5, -4), (-9, 6), (7, 6.5), (15.5, 5.5), (17.5, -0.5), (13, -6.5), (4, -9),
        (-3, -11.5), (-8.5, -10.5)]


def shoe_body(doc, color, shade, back, sole="#ffffff", toe=True, laces=True):
    color = darken(color, shade)
    fill = doc.linear([(0, lighten(color, 0.25)), (0.7, color), (1, darken(color, 0.15))])
    if back:
        d = "M-10,2 C-10,-6 10,-6 10,2 C10,8 -10,8 -10,2Z"
    else:
        d = smooth_closed(SHOE, 0.8)
    clip = doc.clip([path(d)])
    inner = [rect(-20, 3, 40, 10, fill=darken(sole, shade))]
    if toe and not back:
        inner.append(ellipse(15, 1.5, 5.5, 4.5, fill=darken(sole, shade)))
    out = outlined(lambda **a: path(d, **a), fill) + [g(inner, clip_path=clip)]
    if laces and not back:
        out.append(path("M1,-7 L6,-4 M4,-8.5 L9,-5.5", stroke="#ffffff", stroke_width=2.2,
                        stroke_linecap="round"))
    return out


# ---------------------------------------------------------------- footwear items


def sneakers(color):
    def draw(doc, skel, frame=0):
        return on_feet(skel, lambda back, shade: shoe_body(doc, color, shade, back))
    return draw


def striped_sneakers(doc, skel, frame=0):
    def one(back, shade):
        out = shoe_body(doc, "#2fbf4f", shade, back, laces=False)
        if not back:
            out.append(path("M-3,-9 L3,1 M2,-8.5 L8,0.5 M7,-7.5 L12,-0.5", stroke="#ffffff",
                            stroke_width=2.6, stroke_linecap="round"))
        else:
            out.append(path("M-6,-2 L6,-2", stroke="#ffffff", stroke_width=2.4))
        return out
    return on_feet(skel, one)


def wing(doc, x, y, scale=1.0, rot=0.0, color="#ffffff"):
    d = ("M0,0 C-6,-6 -14,-16 -22,-20 C-20,-15 -19,-12 -21,-9 C-17,-8 -15,-6 -16,-3 "
         "C-12,-3 -9,-1 -9,2 C-6,3 -3,2 0,0Z")
    fill = doc.linear([(0, color), (1, darken(color, 0.12))])
    parts = outlined(lambda **a: path(d, **a), fill, width=2.5)
    parts.append(path("M-4,-1 C-9,-5 -13,-9 -17,-14", fill="none", stroke=darken(color, 0.2),
                      stroke_width=1.4, stroke_linecap="round"))
    return xform(parts, tx=x, ty=y, rot=rot, sx=scale)


def winged_sandals(doc, skel, frame=0):
    def one(back, shade):
        strap = darken("#c98a3c", shade)
        if back:
            sole = outlined(lambda **a: rect(-10, 2, 20, 6, 3, **a), darken("#e6b35a", shade))
            return sole + [path("M-8,-2 L8,-2", stroke=strap, stroke_width=4),
                           wing(doc, -7, -5, 0.8, 10), xform([wing(doc, 0, 0, 0.8, 10)], tx=7,
                                                             ty=-5, sx=-1, sy=1)]
        out = outlined(lambda **a: path("M-9,3 L16,3 Q19,3.5 18,6.5 L-9,6.5 Q-11,5 -9,3Z", **a),
                       darken("#e6b35a", shade), width=3)
        out += [path("M-2,3 Q2,-8 8,-6 M8,3 Q10,-3 14,-2 M-6,2 L-5,-8", fill="none",
                     stroke=strap, stroke_width=3.4, stroke_linecap="round")]
        out.append(wing(doc, -7, -6, 1.0, 8))
        return out
    return on_feet(skel, one)


def flame(doc, x, y, length, width, rot=0.0):
    d = (f"M{num(-width / 2)},0 C{num(-width / 2)},{num(length * 0.45)} {num(-width * 0.1)},"
         f"{num(length * 0.7)} 0,{num(length)} C{num(width * 0.1)},{num(length * 0.7)} "
         f"{num(width / 2)},{num(length * 0.45)} {num(width / 2)},0Z")
    inner = (f"M{num(-width / 4)},0 C{num(-width / 4)},{num(length * 0.3)} 0,{num(length * 0.5)} "
             f"0,{num(length * 0.62)} C0,{num(length * 0.5)} {num(width / 4)},{num(length * 0.3)} "
             f"{num(width / 4)},0Z")
    fill = doc.linear([(0, "#ffd84a"), (1, "#ff6a2b")])
    return xform([path(d, fill=fill, stroke="#e8481c", stroke_width=1.6, stroke_linejoin="round"),
                  path(inner, fill="#fff6c8")], tx=x, ty=y, rot=rot)


def rocket_boots(doc, skel, frame=0):
    def one(back, shade):
        out = []
        if back:
            out.append(flame(doc, 0, 9, 12, 8))
            out += shoe_body(doc, "#e23b3b", shade, True, sole="#9aa6b5")
            out += outlined(lambda **a: rect(-5, 3, 10, 6, 2, **a), darken("#9aa6b5", shade),
                            width=2.5)
            return out
        out.append(flame(doc, -9, 7, 14, 8, 40))
        out += shoe_body(doc, "#e23b3b", shade, False, sole="#9aa6b5", laces=False)
        out += outlined(lambda **a: path("M-12,1 L-5,1 L-5,7 L-13,7Z", **a),
                        darken("#9aa6b5", shade), width=2.5)
        out.append(circle(6, -4, 2.4, fill="#ffd84a"))
        return out
    return on_feet(skel, one, shaft=(0.55, 19, "#e23b3b"))


def roller_skates(doc, skel, frame=0):
    def one(back, shade):
        wheel = darken("#ffcf3d", shade)
        if back:
            out = [circle(0, 9, 4.5, fill=wheel, stroke=OUTLINE, stroke_width=2.5)]
            return out + shoe_body(doc, "#ffffff", shade, True, sole="#ff5c9d")
        out = []
        for wx in (-4, 11):
            out += outlined(lambda **a: circle(wx, 9.5, 4.6, **a), wheel, width=2.6)
            out.append(circle(wx, 9.5, 1.6, fill="#ffffff"))
        out += outlined(lambda **a: rect(-9, 4.5, 25, 3.5, 1.5, **a), darken("#9aa6b5", shade),
                        width=2.2)
        out += shoe_body(doc, "#ffffff", shade, False, sole="#ff5c9d", toe=True, laces=True)
        out.append(path("M-2,-10 Q4,-13 9,-8", stroke="#ff5c9d", stroke_width=2.5, fill="none"))
        return out
    return on_feet(skel, one, shaft=(0.4, 18, "#ffffff"))


def bolt(x, y, s, fill="#ffe14a"):
    d = (f"M{num(x + 1 * s)},{num(y - 6 * s)} L{num(x - 4 * s)},{num(y + 1 * s)} "
         f"L{num(x - 0.5 * s)},{num(y + 1 * s)} L{num(x - 2 * s)},{num(y + 7 * s)} "
         f"L{num(x + 4 * s)},{num(y - 1 * s)} L{num(x + 0.5 * s)},{num(y - 1 * s)}Z")
    return path(d, fill=fill, stroke=OUTLINE, stroke_width=1.6, stroke_linejoin="round")


def bolt_boots(doc, skel, frame=0):
    def one(back, shade):
        out = shoe_body(doc, "#6a3fd6", shade, back, sole="#ffe14a", laces=False)
        out.append(bolt(0 if back else 4, -1 if back else -2, 1.05))
        return out
    return on_feet(skel, one, shaft=(0.6, 19, "#6a3fd6"))


def spring(x, y, width, height, coils, color="#c9d3de"):
    pts = []
    for i in range(coils * 2 + 1):
        pts.append((x + (width / 2 if i % 2 else -width / 2), y + height * i / (coils * 2)))
    d = "M" + " L".join(f"{num(px)},{num(py)}" for px, py in pts)
    return [path(d, fill="none", stroke=OUTLINE, stroke_width=6, stroke_linejoin="round",
                 stroke_linecap="round"),
            path(d, fill="none", stroke=color, stroke_width=2.8, stroke_linejoin="round",
                 stroke_linecap="round")]


def spring_soles(doc, skel, frame=0):
    def one(back, shade):
        metal = darken("#e8eef5", shade)
        out = spring(3 if not back else 0, 6, 15, 9, 3, metal)
        out += outlined(lambda **a: rect(-8 if back else -6, 13.5, 16 if back else 20, 3.5, 1.5,
                                         **a), darken("#ff7a2b", shade), width=2.2)
        out += outlined(lambda **a: rect(-10 if back else -9, 4, 20 if back else 26, 3.5, 1.5,
                                         **a), darken("#ff7a2b", shade), width=2.2)
        return out
    return on_feet(skel, one)


def gold_spring_boots(doc, skel, frame=0):
    def one(back, shade):
        out = spring(3 if not back else 0, 6, 16, 10, 3, darken("#fff1a8", shade))
        out += outlined(lambda **a: rect(-9 if back else -8, 14.5, 18 if back else 24, 4, 2,
                                         **a), darken(GOLD_DARK, shade), width=2.4)
        out += shoe_body(doc, GOLD, shade, back, sole=GOLD_DARK, toe=False, laces=False)
        out.append(path(rounded_star(0 if back else 3, -3, 5, 2.4), fill="#ff4d6d",
                        stroke=OUTLINE, stroke_width=1.4))
        return out
    return on_feet(skel, one, shaft=(0.75, 20, GOLD))


# ---------------------------------------------------------------- head items


def propeller_cap(doc, skel, frame=0):
    back = skel.view == "back"
    dome = "M-39,-14 C-41,-44 -19,-57 1,-57 C22,-57 41,-44 39,-14 Q0,-22 -39,-14Z"
    fill = doc.linear([(0, "#ff6b6b"), (1, "#d93636")])
    clip = doc.clip([path(dome)])
    out = []
    if not back:
        out += outlined(lambda **a: path("M28,-24 Q52,-25 60,-17 Q52,-11 30,-14Z", **a),
                        "#2f7de1", width=3.5)
    out += outlined(lambda **a: path(dome, **a), fill)
    out.append(g([path("M-8,-60 L8,-60 L6,-10 L-6,-10Z", fill="#ffd23f"),
                  path("M-40,-20 Q0,-28 40,-20 L40,-10 L-40,-10Z", fill="#2f7de1")],
                 clip_path=clip))
    out.append(path("M-24,-40 Q-14,-50 -2,-51", fill="none", stroke="#ffffff", stroke_width=3,
                    stroke_linecap="round", opacity=0.5))
    spin = (1.0, 0.45, 0.12, 0.45)[frame % 4]
    out += outlined(lambda **a: rect(-2, -66, 4, 10, 1, **a), "#b0bac6", width=2.5)
    for side in (-1, 1):
        out += outlined(lambda **a: ellipse(side * 11 * spin, -67, 11 * spin + 1.5, 3.4, **a),
                        "#4fd18b" if side < 0 else "#ffd23f", width=2.5)
    out += outlined(lambda **a: circle(0, -67, 3.4, **a), "#ff6b6b", width=2.5)
    return [("head", [on_head(skel, out)])]


def bunny_ears(doc, skel, frame=0):
    out = []
    for x, rot, tint in ((-12, -24, 0.14), (8, -8, 0.0)):
        ear = [path("M-9,0 C-11,-18 -6,-34 0,-34 C6,-34 11,-18 9,0Z", fill=darken("#ffffff", tint),
                    stroke=OUTLINE, stroke_width=8, stroke_linejoin="round"),
               path("M-9,0 C-11,-18 -6,-34 0,-34 C6,-34 11,-18 9,0Z", fill=darken("#ffffff", tint)),
               path("M-4.5,-2 C-5.5,-16 -3,-27 0,-27 C3,-27 5.5,-16 4.5,-2Z",
                    fill=darken("#ffa3c4", tint))]
        out.append(xform(ear, tx=x, ty=-34, rot=rot))
    band = "M-36,-14 C-34,-46 30,-50 37,-18"
    out += [path(band, fill="none", stroke=OUTLINE, stroke_width=13, stroke_linecap="round"),
            path(band, fill="none", stroke="#ff5c9d", stroke_width=6, stroke_linecap="round")]
    return [("head", [on_head(skel, out)])]


def jetpack(doc, skel, frame=0):
    bx, by = skel.back_point
    back = skel.view == "back"
    metal = doc.linear([(0, "#e9eef4"), (0.5, "#b7c2cf"), (1, "#8793a3")], 0, 0, 1, 0)
    out = []
    tanks = (-10, 10) if back else (-12,)
    flicker = (0, 3, 1, 4)[frame % 4]
    for tx in tanks:
        x = bx + tx - 9
        out.append(flame(doc, x + 9, by + 23, 15 + flicker, 11))
        nozzle = (f"M{num(x + 3)},{num(by + 16)} L{num(x + 15)},{num(by + 16)} "
                  f"L{num(x + 13)},{num(by + 24)} L{num(x + 5)},{num(by + 24)}Z")
        out += outlined(lambda **a: path(nozzle, **a), "#6b7788", width=3)
        out += outlined(lambda **a: rect(x, by - 22, 18, 40, 9, **a), metal)
        out.append(path(f"M{num(x)},{num(by - 11)} L{num(x + 18)},{num(by - 11)}",
                        stroke="#e23b3b", stroke_width=6))
        out.append(path(f"M{num(x + 5)},{num(by - 2)} L{num(x + 5)},{num(by + 10)}",
                        stroke="#ffffff", stroke_width=3, stroke_linecap="round", opacity=0.7))
    parts = [("pack", out)]
    if not back:
        strap = [path(f"M{num(bx + 4)},{num(by - 12)} Q{num(bx + 24)},{num(by - 10)} "
                      f"{num(bx + 36)},{num(by - 4)}", fill="none", stroke=OUTLINE,
                      stroke_width=8, stroke_linecap="round"),
                 path(f"M{num(bx + 4)},{num(by - 12)} Q{num(bx + 24)},{num(by - 10)} "
                      f"{num(bx + 36)},{num(by - 4)}", fill="none", stroke="#e23b3b",
                      stroke_width=4, stroke_linecap="round")]
        parts.append(("body", strap))
    return parts


def adventurer_hat(doc, skel, frame=0):
    back = skel.view == "back"
    felt = "#9a6a3e"
    out = []
    feather = ("M-14,-38 C-26,-52 -40,-62 -52,-68 C-44,-58 -36,-48 -22,-36Z" if not back else
               "M-6,-40 C-12,-56 -20,-66 -28,-72 C-24,-60 -18,-50 -12,-38Z")
    out += outlined(lambda **a: path(feather, **a), "#ff4d4d", width=3)
    out.append(path("M-18,-40 C-28,-50 -38,-58 -48,-65" if not back else
                    "M-9,-40 C-14,-52 -20,-62 -26,-69", fill="none", stroke="#b52a2a",
                    stroke_width=1.6))
    brim = lambda **a: ellipse(0, -27, 48, 8.5, transform="rotate(-5)" if not back else None, **a)
    out += outlined(brim, darken(felt, 0.1))
    crown = "M-27,-30 C-28,-52 -16,-59 -3,-55 C4,-60 20,-58 26,-32 Q0,-26 -27,-30Z"
    fill = doc.linear([(0, lighten(felt, 0.2)), (1, darken(felt, 0.1))])
    out += outlined(lambda **a: path(crown, **a), fill)
    out.append(path("M-27,-35 Q0,-30 26,-37 L26,-31 Q0,-25 -27,-30Z", fill="#5a3322"))
    return [("head", [on_head(skel, out)])]


def balloon(doc, skel, frame=0):
    hx, hy = skel.head
    bob = (0, -1.5, -2.5, -1.5)[frame % 4]
    cx, cy = hx - 45, hy - 56 + bob
    if skel.view == "back":
        cx = hx - 40
    bx, by = skel.back_point
    string = smooth_open([(bx, by), (cx + 6, (by + cy) / 2 + 8), (cx + 2, cy + 28),
                          (cx, cy + 21)], 1.0)
    line_parts = [path(string, fill="none", stroke="#ffffff", stroke_width=4.5, opacity=0.9),
                  path(string, fill="none", stroke="#6b5a66", stroke_width=2)]
    fill = doc.radial([(0, "#ff9db0"), (0.55, "#ff4d6d"), (1, "#d92b4f")], 0.38, 0.32, 0.7)
    ball = outlined(lambda **a: ellipse(cx, cy, 17, 20, **a), fill)
    knot = f"M{num(cx - 4)},{num(cy + 24)} L{num(cx + 4)},{num(cy + 24)} L{num(cx)},{num(cy + 19)}Z"
    ball += outlined(lambda **a: path(knot, **a), "#d92b4f", width=2.5)
    ball.append(ellipse(cx - 6, cy - 8, 4.5, 6.5, fill="#ffffff", opacity=0.55,
                        transform=f"rotate(-25 {num(cx - 6)} {num(cy - 8)})"))
    return [("cape", line_parts), ("top", ball)]


def crown_shape(doc, jewels=True):
    pts = "M-27,-28 L-30,-58 L-18,-47 L-9,-62 L0,-48 L9,-62 L18,-47 L30,-58 L27,-28 Q0,-34 -27,-28Z"
    fill = doc.linear([(0, "#fff09a"), (0.5, GOLD), (1, GOLD_DARK)])
    out = outlined(lambda **a: path(pts, **a), fill)
    for x, y in ((-30, -58), (-9, -62), (9, -62), (30, -58)):
        out += outlined(lambda **a: circle(x, y, 3.6, **a), "#fff6c8", width=2.5)
    if jewels:
        out.append(ellipse(0, -37, 4.5, 5.5, fill="#e23b6b", stroke=OUTLINE, stroke_width=2))
        out.append(circle(-16, -36, 3, fill="#3bb5ff", stroke=OUTLINE, stroke_width=1.8))
        out.append(circle(16, -36, 3, fill="#3bd17a", stroke=OUTLINE, stroke_width=1.8))
    return out


def cape(doc, skel, color, edge=None, leafy=False, frame=0):
    """A cape from the shoulders. From the side it flows behind the figure by
    the pose's cape angle; from behind it covers the back."""
    fill = doc.linear([(0, lighten(color, 0.15)), (1, darken(color, 0.18))])
    if skel.view == "back":
        sway = (0, 2, 0, -2)[frame % 4]
        x0, y0 = skel.neck[0], skel.neck[1] + 2
        bottom = wavy_edge(x0 + 31 + sway, x0 - 31 + sway, y0 + 50, leafy)
        d = (f"M{num(x0 - 20)},{num(y0)} L{num(x0 + 20)},{num(y0)} "
             f"L{num(x0 + 31 + sway)},{num(y0 + 50)} {bottom} Z")
        out = outlined(lambda **a: path(d, **a), fill)
        out.append(path(f"M{num(x0 - 6)},{num(y0 + 8)} L{num(x0 - 12 + sway)},{num(y0 + 44)} "
                        f"M{num(x0 + 6)},{num(y0 + 8)} L{num(x0 + 12 + sway)},{num(y0 + 44)}",
                        stroke=darken(color, 0.3), stroke_width=2.5, stroke_linecap="round",
                        opacity=0.6))
        if edge:
            out.append(path(f"M{num(x0 + 31 + sway)},{num(y0 + 50)} {bottom}", fill="none",
                            stroke=edge, stroke_width=3))
            out.append(path(f"M{num(x0 - 20)},{num(y0 + 3)} L{num(x0 + 20)},{num(y0 + 3)}",
                            stroke=edge, stroke_width=6, stroke_linecap="round"))
        return [("cape", out)]
    angle = skel.pose.extras.get("cape", 8)
    ripple = (0, 2, 4, 2, 0, -2)[frame % 6] if angle > 30 else 0
    bottom = wavy_edge(4, -38, 48 + ripple, leafy)
    d = f"M-6,0 C-14,14 -26,30 -38,{num(48 + ripple)} {bottom} C8,32 10,16 10,0Z"
    body = outlined(lambda **a: path(d, **a), fill)
    body.append(path("M-4,8 C-8,20 -14,32 -20,42", fill="none", stroke=darken(color, 0.3),
                     stroke_width=2.5, stroke_linecap="round", opacity=0.6))
    if edge:
        body.append(path(f"M-38,{num(48 + ripple)} {bottom}", fill="none", stroke=edge,
                         stroke_width=3))
    nx, ny = skel.neck
    return [("cape", [xform(body, tx=nx - 8, ty=ny + 2, rot=angle)])]


def wavy_edge(x_from, x_to, y, leafy):
    """Path commands continuing from (x_from, y) to (x_to, y) with soft waves."""
    steps = 4
    out = []
    for i in range(1, steps + 1):
        x = x_from + (x_to - x_from) * i / steps
        xm = x_from + (x_to - x_from) * (i - 0.5) / steps
        dip = 7 if leafy else 4
        out.append(f"Q{num(xm)},{num(y + dip)} {num(x)},{num(y)}")
    return " ".join(out)


def clasp(skel, color, radius=4.5):
    nx, ny = skel.neck
    return outlined(lambda **a: circle(nx + 9, ny + 2, radius, **a), color, width=2.5)


def ermine_collar(skel):
    nx, ny = skel.neck
    d = (f"M{num(nx - 16)},{num(ny - 2)} Q{num(nx)},{num(ny + 10)} {num(nx + 16)},{num(ny - 2)} "
         f"L{num(nx + 14)},{num(ny + 5)} Q{num(nx)},{num(ny + 16)} {num(nx - 16)},{num(ny + 5)}Z")
    out = outlined(lambda **a: path(d, **a), "#ffffff", width=3)
    for dx, dy in ((-9, 5), (0, 8), (9, 5)):
        out.append(path(f"M{num(nx + dx)},{num(ny + dy - 2)} l-1.5,3 l3,0z", fill=OUTLINE))
    return out


def royal(doc, skel, frame=0):
    parts = cape(doc, skel, "#8a3fd1", edge="#ffd23f", frame=frame)
    if skel.view != "back":
        parts.append(("body", ermine_collar(skel)))
    parts.append(("head", [on_head(skel, crown_shape(doc))]))
    return parts


def hero(doc, skel, frame=0):
    parts = cape(doc, skel, "#e8322f", edge="#ffd23f", frame=frame)
    back = skel.view == "back"
    if not back:
        parts.append(("body", clasp(skel, GOLD)))
        holes = ("M-3,1 a9,10 0 1,0 18,0 a9,10 0 1,0 -18,0Z "
                 "M19,0 a8,9.5 0 1,0 16,0 a8,9.5 0 1,0 -16,0Z")
        band = ("M-16,-6 C-6,-16 30,-18 41,-8 C42,4 38,12 30,12 C24,12 21,6 17,6 C13,6 10,12 3,12 "
                "C-6,12 -10,2 -16,-6Z")
        mask_shape = band + " " + holes
        out = [path(mask_shape, fill=OUTLINE, stroke=OUTLINE, stroke_width=6, fill_rule="evenodd",
                    stroke_linejoin="round"),
               path(mask_shape, fill="#23306b", fill_rule="evenodd"),
               path("M-16,-6 C-24,-4 -30,2 -36,10 M-16,-6 C-26,-10 -32,-8 -38,-4", fill="none",
                    stroke="#23306b", stroke_width=4, stroke_linecap="round")]
        parts.append(("head", [on_head(skel, out)]))
    else:
        knot = outlined(lambda **a: circle(0, -2, 4.5, **a), "#23306b", width=2.5)
        knot += [path("M-40,-4 Q0,-10 40,-4", fill="none", stroke="#23306b", stroke_width=5),
                 path("M0,0 Q-4,10 -8,16 M0,0 Q5,9 9,15", fill="none", stroke="#23306b",
                      stroke_width=4, stroke_linecap="round")]
        parts.append(("head", [on_head(skel, knot)]))
    return parts


def ninja(doc, skel, frame=0):
    back = skel.view == "back"
    red = "#e23b3b"
    swing = skel.pose.swing
    flap = (0, 3, 0, -3)[frame % 4]
    out = []
    tails = []
    for i, (length, spread) in enumerate(((34, 0), (28, 12))):
        angle = (70 - swing * 1.6 + spread + flap) if not back else (8 + spread + flap)
        d = f"M0,0 C{num(-length * 0.35)},4 {num(-length * 0.65)},-4 {num(-length)},2"
        ribbon = [path(d, fill="none", stroke=OUTLINE, stroke_width=11, stroke_linecap="round"),
                  path(d, fill="none", stroke=darken(red, 0.12 * i), stroke_width=5,
                       stroke_linecap="round")]
        tails.append(xform(ribbon, rot=-angle if not back else 90 + (angle if i else -angle)))
    if back:
        band = "M-38,-12 Q0,-20 38,-12"
        out += [path(band, fill="none", stroke=OUTLINE, stroke_width=13),
                path(band, fill="none", stroke=red, stroke_width=6)]
        out.append(xform(tails, tx=0, ty=-14))
        out += outlined(lambda **a: circle(0, -15, 5.5, **a), red, width=3)
        return [("head", [on_head(skel, out)])]
    band = "M-38,-8 Q0,-32 41,-18 L42,-8 Q0,-22 -37,2Z"
    out.append(xform(tails, tx=-37, ty=-4))
    out += outlined(lambda **a: path(band, **a), red)
    out += outlined(lambda **a: path("M22,-24 L37,-20 L37,-10 L22,-13Z", **a), "#d7dee8", width=2.5)
    out.append(path("M26,-20 L33,-18 M29.5,-21.5 L29.5,-14", stroke="#7a8696", stroke_width=1.6,
                    stroke_linecap="round"))
    out += outlined(lambda **a: circle(-37, -4, 5.5, **a), red, width=3)
    return [("head", [on_head(skel, out)])]


def wizard_hat(doc, skel, frame=0):
    back = skel.view == "back"
    blue = "#4a52d9"
    fill = doc.linear([(0, lighten(blue, 0.2)), (1, darken(blue, 0.15))])
    out = []
    out += outlined(lambda **a: ellipse(0, -28, 46, 9, **a), darken(blue, 0.1))
    cone = ("M-27,-31 C-22,-46 -16,-60 -14,-70 C-20,-72 -28,-70 -30,-66 C-26,-64 -20,-66 -12,-72 "
            "C-4,-58 14,-44 27,-31 Q0,-25 -27,-31Z") if not back else \
        "M-27,-31 C-18,-48 -8,-62 0,-72 C8,-62 18,-48 27,-31 Q0,-25 -27,-31Z"
    out += outlined(lambda **a: path(cone, **a), fill)
    out.append(path("M-27,-37 Q0,-30 27,-37 L27,-31 Q0,-25 -27,-31Z", fill=GOLD))
    for x, y, r in ((-8, -48, 5), (8, -40, 3.5), (-14, -60, 3.2)) if not back else \
            ((-8, -46, 4.5), (7, -52, 3.5), (0, -62, 3)):
        out.append(path(rounded_star(x, y, r, r * 0.48), fill="#ffe14a"))
    tip = (0, -73) if back else (-31, -66)
    out += outlined(lambda **a: circle(tip[0], tip[1], 3.6, **a), "#ffe14a", width=2.5)
    return [("head", [on_head(skel, out)])]


def pirate_hat(doc, skel, frame=0):
    black = "#2d2a35"
    fill = doc.linear([(0, lighten(black, 0.22)), (1, black)])
    hat = "M-46,-26 C-44,-46 -30,-60 0,-62 C30,-60 44,-46 46,-26 Q22,-40 0,-38 Q-22,-40 -46,-26Z"
    out = outlined(lambda **a: path(hat, **a), fill)
    out.append(path("M-44,-28 Q-22,-42 0,-40 Q22,-42 44,-28", fill="none", stroke=GOLD,
                    stroke_width=3.5, stroke_linecap="round"))
    if skel.view != "back":
        out += [path("M-9,-40 L9,-52 M-9,-52 L9,-40", stroke="#ffffff", stroke_width=3.2,
                     stroke_linecap="round"),
                circle(0, -49, 6, fill="#ffffff"),
                rect(-3.5, -46, 7, 4.5, 1.5, fill="#ffffff"),
                circle(-2.3, -49.5, 1.6, fill=black), circle(2.3, -49.5, 1.6, fill=black)]
    return [("head", [on_head(skel, out)])]


def flower(x, y, r, color, center="#ffd23f"):
    out = []
    for i in range(5):
        a = math.radians(i * 72 - 90)
        out.append(circle(x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.55,
                          fill=color, stroke=OUTLINE, stroke_width=2))
    out.append(circle(x, y, r * 0.42, fill=center, stroke=OUTLINE, stroke_width=1.6))
    return out


def flower_crown(doc, skel, frame=0):
    parts = cape(doc, skel, "#3fb54a", edge="#8fe07a", leafy=True, frame=frame)
    if skel.view != "back":
        parts.append(("body", clasp(skel, "#ff7eb6", 4.8)))
    out = [path("M-36,-22 Q0,-46 38,-24", fill="none", stroke=OUTLINE, stroke_width=9,
                stroke_linecap="round"),
           path("M-36,-22 Q0,-46 38,-24", fill="none", stroke="#3fb54a", stroke_width=4,
                stroke_linecap="round")]
    for x, y in ((-26, -33), (-6, -38), (14, -37)):
        out.append(ellipse(x, y - 2, 7, 3.5, fill="#5fd06a", stroke=OUTLINE, stroke_width=1.8,
                           transform=f"rotate(-20 {num(x)} {num(y - 2)})"))
    for x, y, r, c in ((-34, -22, 7, "#ffffff"), (-18, -35, 8, "#ff7eb6"), (2, -40, 8.5, "#ffd23f"),
                       (22, -35, 8, "#ff7eb6"), (36, -24, 7, "#b98cff")):
        out += flower(x, y, r, c, "#ff9a3c" if c == "#ffd23f" else "#ffd23f")
    parts.append(("head", [on_head(skel, out)]))
    return parts


def winged_helmet(doc, skel, frame=0):
    back = skel.view == "back"
    fill = doc.linear([(0, "#fff3a8"), (0.45, GOLD), (1, GOLD_DARK)])
    dome = "M-40,-10 C-44,-46 -20,-60 1,-60 C24,-60 44,-46 40,-14 Q0,-24 -40,-10Z"
    out = []
    wings = [(-20, -30, 1.5, 10)] if not back else [(-30, -28, 1.3, 14)]
    if not back:
        # far wing peeks out behind the dome
        out.append(wing(doc, 24, -38, 1.1, 30, "#e6e9ef"))
    out += outlined(lambda **a: path(dome, **a), fill)
    out.append(path("M-40,-16 Q0,-30 40,-20", fill="none", stroke=GOLD_DARK, stroke_width=4))
    out.append(path("M-24,-42 Q-12,-54 4,-55", fill="none", stroke="#ffffff", stroke_width=3.5,
                    stroke_linecap="round", opacity=0.6))
    out.append(ellipse(14 if not back else 0, -44, 4.5, 5.5, fill="#3bb5ff", stroke=OUTLINE,
                       stroke_width=2))
    for x, y, s, rot in wings:
        out.append(wing(doc, x, y, s, rot))
    if back:
        out.append(xform([wing(doc, 0, 0, 1.3, 14)], tx=30, ty=-28, sx=-1, sy=1))
    return [("head", [on_head(skel, out)])]


# ---------------------------------------------------------------- default look


def sprout(doc, skel, frame=0):
    leaf = doc.linear([(0, "#9be86a"), (1, "#3fae3a")])
    out = [path("M1,-38 C0,-46 2,-52 3,-57", fill="none", stroke=OUTLINE, stroke_width=8,
                stroke_linecap="round"),
           path("M1,-38 C0,-46 2,-52 3,-57", fill="none", stroke="#3fae3a", stroke_width=3.4,
                stroke_linecap="round")]
    for d in ("M3,-56 C-4,-66 -16,-66 -20,-60 C-14,-53 -4,-52 3,-56Z",
              "M3,-57 C8,-68 22,-70 27,-62 C21,-54 9,-52 3,-57Z"):
        out += outlined(lambda **a: path(d, **a), leaf, width=3)
    out.append(path("M2,-57 C-5,-60 -11,-60 -16,-60 M4,-57 C11,-61 17,-62 23,-62", fill="none",
                    stroke="#2f8c2e", stroke_width=1.6, stroke_linecap="round"))
    return [("head", [on_head(skel, out)])]


def aura(doc):
    glow = doc.blur(3.5)
    ring = lambda **a: ellipse(96, 170, 46, 11, fill="none", **a)
    return [ellipse(96, 170, 50, 13, fill="#ffd84a", opacity=0.18, filter=doc.blur(6)),
            ring(stroke="#ffd84a", stroke_width=9, opacity=0.55, filter=glow),
            ring(stroke="#fff3b0", stroke_width=3, opacity=0.9)]


# ---------------------------------------------------------------- catalogue

ITEMS = {
    1: ("red sneakers", sneakers("#ee3b3b")),
    2: ("blue sneakers", sneakers("#2f7de1")),
    3: ("green striped sneakers", striped_sneakers),
    4: ("winged sandals", winged_sandals),
    5: ("rocket boots", rocket_boots),
    6: ("roller skates", roller_skates),
    7: ("lightning boots", bolt_boots),
    8: ("spring soles", spring_soles),
    9: ("propeller cap", propeller_cap),
    10: ("bunny ears", bunny_ears),
    11: ("jetpack", jetpack),
    12: ("adventurer hat", adventurer_hat),
    13: ("super-spring boots", gold_spring_boots),
    14: ("balloon", balloon),
    15: ("crown and royal cape", royal),
    16: ("hero cape and mask", hero),
    17: ("ninja headband", ninja),
    18: ("wizard hat", wizard_hat),
    19: ("pirate hat", pirate_hat),
    20: ("flower crown and leaf cape", flower_crown),
    21: ("winged golden helmet", winged_helmet),
}


def overlay(doc, fn, pose, frame):
    """One overlay frame: each item part masked by the figure parts before it."""
    skel = rig.build(pose)
    silhouettes = dict(characters.figure_parts(doc, MASK_SKIN, skel))
    out = []
    for layer, elements in fn(doc, skel, frame=frame):
        covering = COVERED_BY[skel.view][layer]
        if not covering:
            out.append(g(elements))
            continue
        mask = doc.mask([rect(-50, -50, 300, 300, fill="#ffffff"),
                         g([silhouettes[name] for name in covering], filter=doc.blacken())])
        out.append(g(elements, mask=mask))
    return out


def build_overlay(name, fn):
    poses = rig.all_poses()
    made = [output.single(f"sprites/items/{name}.png", 192, 192,
                          lambda doc: overlay(doc, fn, poses[0], 0))]
    frames = [lambda doc, p=p, i=i: overlay(doc, fn, p, i) for i, p in enumerate(poses)]
    made.append(output.sheet(f"sprites/items/{name}_frames.png", 192, 192, frames, 8))
    # Worn items follow the body frame for frame, so they play the body's own animation.
    characters.character_anim(name, f"sprites/items/{name}_frames.tsj")
    return made


def build():
    made = []
    for n, (_, fn) in ITEMS.items():
        made += build_overlay(f"item{n:02d}", fn)
    made += build_overlay("sprout", sprout)
    made.append(output.single("sprites/items/aura.png", 192, 192, aura))
    return made
