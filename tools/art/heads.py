"""Heads of the five player variants, from the side (facing right) and from
behind (climbing). Drawn in head-local space: (0, 0) is the head centre."""

import math

import faces
import rig
from svg import (OUTLINE, circle, darken, ellipse, g, lighten, num, outlined, path,
                 smooth_closed, xform)

RX, RY = rig.HEAD_RX, rig.HEAD_RY

BOY_HAIR = [(-33, 18), (-39.5, 0), (-38, -18), (-31, -31), (-20, -38), (-15, -43), (-5, -39),
            (4, -43.5), (12, -38.5), (24, -39), (29, -31), (37, -22), (42, -12), (32, -16),
            (26, -10), (19, -17), (11, -11), (3, -18), (-6, -14), (-14, -15), (-19, -4), (-25, 12),
            (-28, 21)]
GIRL_HAIR = [(-32, 22), (-40, 2), (-39, -18), (-29, -34), (-11, -42), (10, -41), (27, -34),
             (37, -23), (41, -10), (36, -6), (31, -13), (25, -7), (19, -15), (12, -9), (5, -16),
             (-3, -13), (-12, -15), (-18, -6), (-22, 10), (-26, 22)]
BOY_HAIR_BACK = [(-38, 14), (-40, -4), (-35, -24), (-22, -37), (-14, -42.5), (-4, -38.5),
                 (4, -43.5), (12, -38.5), (22, -40.5), (26, -33), (36, -22), (40, -4), (38, 14),
                 (30, 22), (22, 16), (12, 24), (0, 17), (-12, 24), (-22, 16), (-30, 22)]
GIRL_HAIR_BACK = [(-38, 20), (-41, -2), (-36, -24), (-22, -38), (0, -43), (22, -38), (36, -24),
                  (41, -2), (38, 20), (28, 26), (14, 22), (0, 27), (-14, 22), (-28, 26)]


def head_shape(doc, color, rx=RX, ry=RY):
    fill = doc.linear([(0, lighten(color, 0.14)), (0.55, color), (1, darken(color, 0.1))])
    return outlined(lambda **a: ellipse(0, 0, rx, ry, **a), fill)


def fluffy(cx, cy, r, bumps=12, depth=0.12, rot=0.0):
    pts = []
    for i in range(bumps * 2):
        a = math.radians(rot + i * 180.0 / bumps)
        rr = r if i % 2 == 0 else r * (1 - depth)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return smooth_closed(pts, 0.9)


def fit_head(points):
    """Hair outlines are drawn for a 37 x 35 head; scale them to the rig's."""
    return [(x * RX / 37.0, y * RY / 35.0) for x, y in points]


def hair_cap(doc, points, color, tension=0.55):
    d = smooth_closed(fit_head(points), tension)
    fill = doc.linear([(0, lighten(color, 0.22)), (0.6, color), (1, darken(color, 0.12))])
    out = outlined(lambda **a: path(d, **a), fill)
    return out


def hair_shine(points):
    return path(points, fill="none", stroke="#ffffff", stroke_width=3.2, stroke_linecap="round",
                opacity=0.38)


def kid_face(pose, brow):
    ex1, ex2, ey = 6.0, 26.0, 3.0
    out = [faces.blush(-3, 16), faces.blush(32, 15, 5, 3.2)]
    out.append(faces.eye(ex1, ey, 6.2, 8.4, pose.eyes))
    out.append(faces.eye(ex2, ey - 0.5, 5.5, 8.2, pose.eyes))
    if pose.eyes in ("open", "wide"):
        lift = -2 if pose.eyes == "wide" else 0
        for x in (ex1, ex2):
            y = ey + lift
            out.append(path(f"M{num(x - 4.5)},{num(y - 12)} Q{num(x)},{num(y - 15)} "
                            f"{num(x + 4.5)},{num(y - 12.5)}", fill="none", stroke=brow,
                            stroke_width=2.6, stroke_linecap="round"))
    out.append(faces.mouth(16, 17, pose.mouth, 7))
    return out


def kid_side(doc, skin, pose):
    behind, front = [], []
    if skin.name == "girl":
        behind += ponytail(doc, skin.hair, pose.swing)
    front += head_shape(doc, skin.skin)
    front += outlined(lambda **a: ellipse(-21, 7, 7, 9, **a), skin.skin, width=3)
    front.append(ellipse(-20, 8, 3.2, 4.6, fill=darken(skin.skin, 0.12)))
    front += kid_face(pose, darken(skin.hair, 0.2))
    if skin.name == "girl":
        front += hair_cap(doc, GIRL_HAIR, skin.hair, 0.6)
        front.append(hair_shine("M-24,-24 Q-10,-34 8,-33"))
        front += outlined(lambda **a: circle(-30, -17, 6.5, **a), "#ff5c9d", width=3)
        front.append(circle(-32, -19, 2, fill="#ffffff", opacity=0.7))
    else:
        front += hair_cap(doc, BOY_HAIR, skin.hair, 0.5)
        front.append(hair_shine("M-26,-22 Q-14,-33 2,-34"))
    return behind, front


def ponytail(doc, color, swing):
    d = smooth_closed([(0, -6), (-11, -8), (-21, -2), (-26, 10), (-23, 24), (-15, 36), (-13, 24),
                       (-8, 12), (1, 5)], 0.8)
    fill = doc.linear([(0, lighten(color, 0.2)), (1, darken(color, 0.12))])
    return [xform(outlined(lambda **a: path(d, **a), fill) +
                  [hair_shine("M-10,-3 Q-19,4 -19,16")], tx=-30, ty=-16, rot=swing)]


def round_ears(doc, fur, inner, spots):
    out = []
    for x, y in spots:
        out += outlined(lambda **a: circle(x, y, 11, **a), fur)
        out.append(circle(x + 0.5, y + 1, 5.8, fill=inner))
    return out


def snout(x, y, pose, nose_rx=6.5, nose_ry=4.6, nose="#3a2630"):
    out = [ellipse(x, y, nose_rx, nose_ry, fill=nose),
           ellipse(x - 1.5, y - 1.6, nose_rx * 0.35, nose_ry * 0.3, fill="#ffffff", opacity=0.7)]
    if pose.mouth in ("smile", "flat"):
        out.append(path(f"M{num(x)},{num(y + 4)} L{num(x)},{num(y + 7)} "
                        f"M{num(x - 5.5)},{num(y + 6.5)} Q{num(x - 2.8)},{num(y + 10)} "
                        f"{num(x)},{num(y + 7)} Q{num(x + 2.8)},{num(y + 10)} "
                        f"{num(x + 5.5)},{num(y + 6.5)}", fill="none", stroke=OUTLINE,
                        stroke_width=2.4, stroke_linecap="round", stroke_linejoin="round"))
    else:
        out.append(faces.mouth(x, y + 7, pose.mouth if pose.mouth != "grin" else "open", 6.5))
    return out


def animal_eyes(pose, spots, rx=5.4, ry=7.0):
    return [faces.eye(x, y, rx, ry, pose.eyes) for x, y in spots]


def bear_side(doc, skin, pose):
    behind = round_ears(doc, skin.arm, skin.body_low, [(-18, -27), (15, -29)])
    front = head_shape(doc, skin.skin)
    front += outlined(lambda **a: ellipse(17, 12, 15, 11.5, **a), skin.body_low, width=2.5)
    front += animal_eyes(pose, [(1, -7), (27, -8)])
    front += [faces.blush(-8, 9, 5.5, 3), faces.blush(35, 4, 3.5, 2.6)]
    front += snout(21, 5, pose)
    return behind, front


def koala_ear(doc, x, y, r, fur, inner):
    d = fluffy(x, y, r, 9, 0.11)
    out = outlined(lambda **a: path(d, **a), fur)
    out.append(path(fluffy(x + 1, y + 1, r * 0.58, 9, 0.16), fill=inner))
    return out


def koala_side(doc, skin, pose):
    behind = koala_ear(doc, -31, -15, 18.5, skin.arm, "#f6e6ee")
    front = head_shape(doc, skin.skin)
    front += koala_ear(doc, 25, -25, 16, skin.arm, "#f6e6ee")
    face_clip = doc.clip([ellipse(0, 0, RX, RY)])
    front.append(g([ellipse(20, 18, 20, 13, fill="#eef0f4", opacity=0.9)], clip_path=face_clip))
    front += animal_eyes(pose, [(2, -5), (33, -6)], 5.2, 6.8)
    front += [faces.blush(-7, 10, 5.5, 3), faces.blush(38, 8, 3.2, 2.6)]
    front += [ellipse(18, 9, 7.5, 9.5, fill="#3e3846"),
              ellipse(15.8, 4.5, 2.3, 3.2, fill="#ffffff", opacity=0.55)]
    if pose.mouth in ("smile", "flat"):
        front.append(path("M12,25 Q18,29 24,25", fill="none", stroke=OUTLINE, stroke_width=2.4,
                          stroke_linecap="round"))
    else:
        front.append(faces.mouth(18, 23, "o" if pose.mouth == "o" else "open", 6))
    return behind, front


def panda_side(doc, skin, pose):
    behind = round_ears(doc, "#34303a", "#4a4552", [(-18, -27), (15, -29)])
    front = head_shape(doc, skin.skin)
    front += [xform([ellipse(0, 0, 8.5, 10.5, fill="#34303a")], tx=3, ty=-3, rot=28),
              xform([ellipse(0, 0, 7.5, 10, fill="#34303a")], tx=27, ty=-4, rot=-28)]
    if pose.eyes in ("open", "wide"):
        for x, y, r in ((4, -4, 4.2), (27, -5, 3.8)):
            front += [circle(x, y, r, fill="#ffffff"), circle(x + 0.8, y + 0.3, r * 0.62,
                                                             fill="#2b1a26"),
                      circle(x + 1.8, y - 1, r * 0.25, fill="#ffffff")]
    else:
        front += [g([faces.eye(x, y, 4.2, 5.5, pose.eyes, "#ffffff")])
                  for x, y in ((4, -4), (27, -5))]
    front += [faces.blush(-8, 12, 5.5, 3), faces.blush(36, 10, 3.5, 2.6)]
    front += snout(17, 9, pose, 6, 4.4, "#2b2830")
    return behind, front


# ---------------------------------------------------------------- from behind


def kid_back(doc, skin, pose):
    front = head_shape(doc, skin.skin)
    for x in (-37, 37):
        front += outlined(lambda **a: ellipse(x, 7, 6.5, 9, **a), skin.skin, width=3)
    if skin.name == "girl":
        front += hair_cap(doc, GIRL_HAIR_BACK, skin.hair, 0.6)
        tail_d = smooth_closed([(-7, 0), (7, 0), (11, 16), (8, 34), (0, 46), (-8, 34), (-11, 16)],
                               0.8)
        fill = doc.linear([(0, lighten(skin.hair, 0.15)), (1, darken(skin.hair, 0.15))])
        front += [xform(outlined(lambda **a: path(tail_d, **a), fill), tx=0, ty=-14,
                        rot=pose.swing * 0.3)]
        front += outlined(lambda **a: circle(0, -16, 7, **a), "#ff5c9d", width=3)
    else:
        front += hair_cap(doc, BOY_HAIR_BACK, skin.hair, 0.5)
    front.append(hair_shine("M-22,-26 Q-8,-36 10,-34"))
    return [], front


def animal_back(doc, skin, pose):
    if skin.name == "koala":
        behind = koala_ear(doc, -34, -15, 18.5, skin.arm, skin.arm) + \
            koala_ear(doc, 34, -15, 18.5, skin.arm, skin.arm)
    elif skin.name == "panda":
        behind = round_ears(doc, "#34303a", "#34303a", [(-22, -26), (22, -26)])
    else:
        behind = round_ears(doc, skin.arm, skin.arm, [(-22, -26), (22, -26)])
    front = head_shape(doc, skin.skin)
    front.append(ellipse(0, 20, 20, 9, fill=darken(skin.skin, 0.08), opacity=0.6))
    return behind, front


def draw(doc, skin, skel):
    """(behind, front) element lists placed at the skeleton's head."""
    pose = skel.pose
    if skin.kind == "mask":
        fn = lambda doc_, skin_, pose_: ([], head_shape(doc_, "#000000"))
    elif pose.view == "back":
        fn = kid_back if skin.kind == "kid" else animal_back
    else:
        fn = {"boy": kid_side, "girl": kid_side, "bear": bear_side, "koala": koala_side,
              "panda": panda_side}[skin.name]
    behind, front = fn(doc, skin, pose)
    hx, hy = skel.head
    place = lambda items: [xform(items, tx=hx, ty=hy, rot=pose.head_rot)] if items else []
    return place(behind), place(front)
