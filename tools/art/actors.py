"""Companions: the flying bird (128 x 128) and the three butterflies (96 x 96),
four-frame wing flaps, facing right."""

import output
from svg import OUTLINE, circle, darken, ellipse, lighten, outlined, path, smooth_closed, xform

WING_ANGLE = (58, 14, -38, 14)   # wing up, middle, down, middle (degrees)
BODY_BOB = (2, 0, -2, 0)


def bird(doc, frame):
    angle = WING_ANGLE[frame]
    bob = BODY_BOB[frame]
    blue = "#3fb3ff"
    body_fill = doc.linear([(0, lighten(blue, 0.25)), (1, darken(blue, 0.15))])
    out = []

    def wing(tint, dx, extra=0):
        # the wing turns about its shoulder
        d = "M0,0 C-8,-10 -30,-20 -44,-14 C-38,-8 -40,-2 -30,2 C-34,6 -26,10 -16,8 C-10,8 -4,6 0,0Z"
        fill = doc.linear([(0, lighten(tint, 0.2)), (1, darken(tint, 0.1))])
        parts = outlined(lambda **a: path(d, **a), fill)
        parts.append(path("M-10,0 C-18,-4 -26,-8 -36,-10", fill="none", stroke=darken(tint, 0.3),
                          stroke_width=2, stroke_linecap="round"))
        return xform(parts, tx=62 + dx, ty=60 + bob, rot=angle + extra)

    out.append(wing("#2a8be0", 6, 12))
    tail = "M40,66 C28,62 18,58 12,62 C16,68 14,74 20,78 C26,76 34,74 44,72Z"
    out += outlined(lambda **a: path(tail, transform=f"translate(0 {bob})", **a), "#ff5c8a")
    body = smooth_closed([(36, 64), (46, 48), (66, 40), (86, 42), (98, 54), (96, 72), (82, 82),
                          (60, 84), (44, 78)], 0.9)
    out += outlined(lambda **a: path(body, transform=f"translate(0 {bob})", **a), body_fill)
    belly = smooth_closed([(56, 80), (62, 66), (78, 62), (92, 66), (88, 78), (74, 84)], 0.9)
    out.append(path(belly, fill="#ffe066", transform=f"translate(0 {bob})"))
    crest = "M70,42 C68,32 72,26 78,24 C76,30 80,34 84,30 C84,36 82,40 80,42Z"
    out += outlined(lambda **a: path(crest, transform=f"translate(0 {bob})", **a), "#ff5c8a",
                    width=3)
    beak = "M96,54 L112,58 L96,64Z"
    out += outlined(lambda **a: path(beak, transform=f"translate(0 {bob})", **a), "#ffa62b",
                    width=3)
    out += [circle(84, 52 + bob, 6, fill="#2b1a26"), circle(86, 50 + bob, 2.3, fill="#ffffff"),
            ellipse(82, 64 + bob, 5, 3, fill="#ff8fa3", opacity=0.6)]
    out.append(wing("#56c7ff", 0))
    return out


BUTTERFLIES = {
    "red": ("#ff4d5e", "#ffb13b"),
    "blue": ("#3f8cff", "#7ff0ff"),
    "yellow": ("#ffd23f", "#ff8a3d"),
}


def butterfly(doc, frame, colors):
    """Side view: both wing pairs stand above the body and swing down past it."""
    main, spots = colors
    lift = (1.0, 0.5, -0.45, 0.5)[frame]
    bob = (-3, 0, 3, 0)[frame]
    ox, oy = 46, 54 + bob

    def wings(tint, far):
        fore = "M0,0 C-3,-20 6,-38 22,-40 C33,-40 35,-29 29,-19 C23,-9 12,-3 0,0Z"
        hind = "M0,0 C-8,-5 -22,-12 -25,-24 C-26,-33 -15,-34 -9,-26 C-4,-18 -2,-8 0,0Z"
        fill = doc.linear([(0, lighten(tint, 0.3)), (1, darken(tint, 0.1))])
        parts = outlined(lambda **a: path(hind, **a), fill, width=3)
        parts += outlined(lambda **a: path(fore, **a), fill, width=3)
        if not far:
            parts += [circle(20, -30, 5.5, fill=spots), circle(10, -16, 3, fill="#ffffff"),
                      circle(-14, -22, 4, fill=spots), circle(27, -36, 2, fill="#ffffff")]
        scale = lift * (0.85 if far else 1.0)
        if abs(scale) < 0.12:
            scale = 0.12 if scale >= 0 else -0.12
        return xform(parts, tx=ox + (4 if far else 0), ty=oy, sy=scale, rot=-10 if far else 0)

    out = [wings(darken(main, 0.22), True)]
    body = "M-20,10 C-12,4 2,-2 10,-4 C15,-4 15,1 10,3 C2,6 -10,12 -18,14Z"
    out += outlined(lambda **a: path(body, transform=f"translate({ox} {oy})", **a), "#4a3140",
                    width=3)
    out += outlined(lambda **a: circle(ox + 15, oy - 5, 6, **a), "#4a3140", width=3)
    out.append(circle(ox + 17, oy - 7, 1.8, fill="#ffffff"))
    out.append(path(f"M{ox + 17},{oy - 10} C{ox + 20},{oy - 20} {ox + 24},{oy - 24} {ox + 28},"
                    f"{oy - 26} M{ox + 14},{oy - 10} C{ox + 14},{oy - 20} {ox + 16},{oy - 25} "
                    f"{ox + 19},{oy - 29}", fill="none", stroke=OUTLINE, stroke_width=2,
                    stroke_linecap="round"))
    out += [circle(ox + 28, oy - 26, 2.4, fill=OUTLINE),
            circle(ox + 19, oy - 29, 2.4, fill=OUTLINE)]
    out.append(wings(main, False))
    return out


def build():
    made = [output.sheet("sprites/actors/bird.png", 128, 128,
                         [lambda doc, i=i: bird(doc, i) for i in range(4)], 4)]
    output.single_clip_anim("bird", "sprites/actors/bird.tsj", "fly", range(4), 10)
    for name, colors in BUTTERFLIES.items():
        rel = f"sprites/actors/butterfly_{name}.png"
        made.append(output.sheet(rel, 96, 96, [lambda doc, i=i, c=colors: butterfly(doc, i, c)
                                               for i in range(4)], 4))
        output.single_clip_anim(f"butterfly_{name}", f"sprites/actors/butterfly_{name}.tsj",
                                "flap", range(4), 12)
    return made
