"""Skeleton and zombie: cute-spooky walkers on the shared rig (feet on y = 172,
facing right), their 6-frame walk cycles and their knocked-out looks."""

import math

import characters
import faces
import output
import rig
from svg import (OUTLINE, OUTLINE_W, circle, darken, ellipse, g, lighten, limb, num, outlined,
                 path, rect, smooth_closed, xform)

BONE = "#f3eedf"
BONE_SHADE = "#c9c2b0"
SOCKET = "#3b2a4a"
GLOW = "#7dffb0"

ZOMBIE_SKIN = "#9fd36b"
ZOMBIE_SHIRT = "#6c63d9"
ZOMBIE_PANTS = "#8a5a3a"


# ---------------------------------------------------------------- walk cycles


def walk_poses(kind):
    out = []
    for i in range(6):
        p = 2 * math.pi * i / 6

        def leg(q, amp):
            thigh = amp * math.sin(q)
            bend = 6 + 34 * max(0.0, math.cos(q - 0.6))
            return (thigh, bend, -0.3 * (thigh - bend))

        if kind == "zombie":
            sway = 4 * math.sin(p)
            pose = rig.Pose(lean=6, head_dx=3, head_rot=8 + 3 * math.sin(2 * p),
                            front_leg=leg(p, 24), back_leg=leg(p + math.pi, 24),
                            front_arm=(88 + sway, 0), back_arm=(80 - sway, 0),
                            mouth="open" if i % 3 == 0 else "o", eyes="open",
                            extras={"long_arms": True})
        else:
            pose = rig.Pose(lean=2, head_rot=-4 * math.sin(2 * p),
                            front_leg=leg(p, 30), back_leg=leg(p + math.pi, 30),
                            front_arm=(-28 * math.sin(p) + 10, 36),
                            back_arm=(28 * math.sin(p) + 10, 36),
                            mouth="grin" if i % 2 == 0 else "flat")
        out.append(rig.grounded(pose, 0.8 + 0.8 * math.cos(2 * p)))
    return out


# ---------------------------------------------------------------- skeleton


def bone(a, b, width=7.0, shade=0.0, knobs=True):
    color = darken(BONE, shade)
    out = limb([a, b], width, color)
    if knobs:
        for p in (a, b):
            out += outlined(lambda **k: circle(p[0], p[1], width * 0.72, **k), color, width=3)
    return out


def skull(doc, pose):
    fill = doc.linear([(0, "#ffffff"), (0.6, BONE), (1, BONE_SHADE)])
    cranium = smooth_closed([(-34, 4), (-35, -16), (-24, -32), (0, -37), (24, -32), (36, -14),
                             (36, 6), (30, 16), (26, 26), (4, 28), (-14, 24), (-28, 16)], 0.9)
    out = outlined(lambda **a: path(cranium, **a), fill)
    out.append(path("M-26,-22 Q-16,-31 -2,-32", fill="none", stroke="#ffffff", stroke_width=3.5,
                    stroke_linecap="round", opacity=0.8))
    for x, y, rx, ry in ((5, 0, 9.5, 11), (27, -1, 8, 10.5)):
        out.append(ellipse(x, y, rx, ry, fill=SOCKET))
        out.append(circle(x + 1.5, y + 1, 3.4, fill=GLOW))
        out.append(circle(x + 2.6, y - 0.4, 1.3, fill="#ffffff"))
    out.append(path("M17,12 L13.5,18 L20.5,18Z", fill=SOCKET, stroke_linejoin="round",
                    stroke=SOCKET, stroke_width=1.5))
    jaw_open = 4 if pose.mouth == "grin" else 0
    out.append(path(f"M2,{num(22 + jaw_open)} L31,{num(19 + jaw_open)}", stroke=SOCKET,
                    stroke_width=3, stroke_linecap="round"))
    for x in (8, 14, 20, 26):
        out.append(path(f"M{num(x)},{num(18)} L{num(x)},{num(26 + jaw_open)}", stroke=SOCKET,
                        stroke_width=1.8, stroke_linecap="round"))
    out.append(path("M-20,4 Q-14,0 -12,6", fill="none", stroke=BONE_SHADE, stroke_width=2.5,
                    stroke_linecap="round"))
    return out


def rib_cage(doc, skel):
    hx, hy = skel.hip
    fill = doc.linear([(0, "#ffffff"), (1, BONE_SHADE)])
    cage = smooth_closed([(-15, -28), (14, -28), (20, -17), (18, -7), (7, -3), (-7, -3),
                          (-18, -7), (-19, -17)], 0.9)
    out = [path(f"M{num(hx - 2)},{num(hy - 4)} L{num(hx - 2)},{num(hy + 2)}", stroke=OUTLINE,
                stroke_width=14, stroke_linecap="round"),
           path(f"M{num(hx - 2)},{num(hy - 4)} L{num(hx - 2)},{num(hy + 2)}", stroke=BONE,
                stroke_width=6, stroke_linecap="round")]
    out.append(xform(outlined(lambda **a: path(cage, **a), fill) + [
        path("M-13,-21 Q1,-16 16,-21 M-15,-14 Q1,-9 17,-14 M-11,-8 Q1,-4 12,-8", fill="none",
             stroke=SOCKET, stroke_width=2.6, stroke_linecap="round"),
        path("M0,-26 L0,-4", stroke=BONE_SHADE, stroke_width=2.5, stroke_linecap="round")],
        tx=hx, ty=hy))
    pelvis = "M-14,0 Q0,-5 14,0 Q15,8 6,9 Q0,5 -6,9 Q-15,8 -14,0Z"
    out.append(xform(outlined(lambda **a: path(pelvis, **a), BONE, width=3.5), tx=hx, ty=hy + 1))
    return [xform(out, rot=skel.pose.lean, ox=hx, oy=hy)]


def bone_foot(lm, shade):
    d = smooth_closed([(-5, -3), (-5, 5.5), (8, 6), (14, 4.5), (13, -2), (4, -4)], 0.8)
    return xform(outlined(lambda **a: path(d, **a), darken(BONE, shade), width=3.5),
                 tx=lm.end[0], ty=lm.end[1], rot=lm.foot_rot)


def skeleton_figure(doc, pose):
    skel = rig.build(pose)
    out = []
    for lm, shade in ((skel.back_arm, 0.22),):
        out += bone(lm.root, lm.joint, 5.5, shade) + bone(lm.joint, lm.end, 5, shade, False)
        out += outlined(lambda **a: circle(lm.end[0], lm.end[1], 5, **a), darken(BONE, shade))
    for lm, shade in ((skel.back_leg, 0.22), (skel.front_leg, 0.0)):
        out += bone(lm.root, lm.joint, 7.5, shade) + bone(lm.joint, lm.end, 7, shade, False)
        out.append(bone_foot(lm, shade))
    out += rib_cage(doc, skel)
    hx, hy = skel.head
    out.append(xform(skull(doc, pose), tx=hx, ty=hy + 3, rot=pose.head_rot, sx=0.88))
    lm = skel.front_arm
    out += bone(lm.root, lm.joint, 5.5) + bone(lm.joint, lm.end, 5, 0, False)
    out += outlined(lambda **a: circle(lm.end[0], lm.end[1], 5, **a), BONE)
    return out


# ---------------------------------------------------------------- zombie


ZOMBIE = characters.Skin("zombie", "kid", ZOMBIE_SKIN, ZOMBIE_SKIN, ZOMBIE_PANTS, ZOMBIE_SKIN,
                         ZOMBIE_SHIRT, ZOMBIE_PANTS, "#5b4a3f", sleeve=ZOMBIE_SHIRT)


def zombie_head(doc, pose):
    fill = doc.linear([(0, lighten(ZOMBIE_SKIN, 0.15)), (0.6, ZOMBIE_SKIN),
                       (1, darken(ZOMBIE_SKIN, 0.12))])
    out = outlined(lambda **a: ellipse(0, 0, rig.HEAD_RX, rig.HEAD_RY, **a), fill)
    out += outlined(lambda **a: ellipse(-21, 6, 6.5, 8.5, **a), ZOMBIE_SKIN, width=3)
    hair = smooth_closed([(-34, -4), (-36, -18), (-26, -31), (-8, -36), (10, -36), (26, -29),
                          (33, -20), (22, -22), (16, -15), (10, -22), (2, -16), (-6, -23),
                          (-14, -16), (-22, -12), (-26, 0)], 0.6)
    out += outlined(lambda **a: path(hair, **a), "#3e5a34")
    # stitched scar and droopy lids: spooky, but friendly
    out.append(path("M-12,-12 L4,-17", stroke=OUTLINE, stroke_width=2, stroke_linecap="round"))
    out.append(path("M-9,-17 L-7,-9 M-3,-18 L-1,-10 M2,-20 L4,-12", stroke=OUTLINE,
                    stroke_width=1.6, stroke_linecap="round"))
    for x, y, r in ((6, 2, 7.8), (26, 1, 6)):
        out.append(circle(x, y, r, fill="#fffbe8", stroke=OUTLINE, stroke_width=2.4))
        if pose.eyes == "x":
            out.append(faces.eye(x, y, r * 0.6, r * 0.6, "x"))
            continue
        out.append(circle(x + 1.6, y + 1.2, r * 0.42, fill="#2b1a26"))
        out.append(path(f"M{num(x - r - 1)},{num(y - 1)} Q{num(x)},{num(y - r * 1.5)} "
                        f"{num(x + r + 1)},{num(y - 1)}Z", fill=darken(ZOMBIE_SKIN, 0.1),
                        stroke=OUTLINE, stroke_width=2.2, stroke_linejoin="round"))
    out.append(faces.blush(-4, 15, 5.5, 3, "#c0e89a", 0.8))
    out.append(faces.mouth(17, 16, pose.mouth, 7.5, "#e86d86"))
    out.append(rect(14, 16, 4.5, 4.5, 1, fill="#ffffff", stroke=OUTLINE, stroke_width=1.4))
    return out


def zombie_figure(doc, pose):
    skel = rig.build(pose)
    out = characters.arm(doc, ZOMBIE, skel.back_arm, 0.22)
    out += characters.leg(doc, ZOMBIE, skel.back_leg, 0.22)
    out += characters.leg(doc, ZOMBIE, skel.front_leg, 0.0)
    out.append(xform(zombie_torso(doc, skel), rot=pose.lean, ox=skel.hip[0], oy=skel.hip[1]))
    hx, hy = skel.head
    out.append(xform(zombie_head(doc, pose), tx=hx, ty=hy, rot=pose.head_rot))
    out += characters.arm(doc, ZOMBIE, skel.front_arm, 0.0)
    return out


def zombie_torso(doc, skel):
    hx, hy = skel.hip
    fill = doc.linear([(0, lighten(ZOMBIE_SHIRT, 0.15)), (1, darken(ZOMBIE_SHIRT, 0.15))])
    pts = [(hx + x, hy + y) for x, y in ((-13, -28), (12, -28), (18, -16), (19, -6), (16, 4),
                                         (0, 6), (-16, 4), (-18, -6), (-17, -18))]
    shape = smooth_closed(pts, 0.85)
    clip = doc.clip([path(shape)])
    inner = [path(shape, fill=fill),
             g([rect(hx - 30, hy - 8, 60, 30, fill=ZOMBIE_PANTS),
                path(f"M{num(hx - 30)},{num(hy - 8)} l8,-6 l6,6 l7,-7 l6,7 l7,-6 l7,6 l8,-6 l8,6 "
                     f"L{num(hx + 30)},{num(hy - 30)} L{num(hx - 30)},{num(hy - 30)}Z", fill=fill,
                     stroke=OUTLINE, stroke_width=2.2, stroke_linejoin="round"),
                rect(hx + 5, hy - 1, 7, 6, 1, fill="#b07a52", stroke=OUTLINE, stroke_width=1.4)],
               clip_path=clip)]
    return [path(shape, fill=OUTLINE, stroke=OUTLINE, stroke_width=OUTLINE_W * 2,
                 stroke_linejoin="round")] + inner


# ---------------------------------------------------------------- knocked out


def dead_skeleton(doc):
    out = []
    for a, b in (((52, 164), (104, 158)), ((86, 166), (140, 162)), ((70, 152), (122, 168)),
                 ((100, 150), (146, 152))):
        out += bone(a, b, 7.5)
    out += bone((58, 150), (78, 142), 6.5)
    pose = rig.Pose(mouth="flat")
    out.append(xform(skull(doc, pose), tx=98, ty=118, rot=-14, sx=0.85))
    out += characters.dizzy_stars(98, 70, 3, 22)
    return out


def dead_zombie(doc):
    pose = rig.Pose(front_leg=(70, 20, 0), back_leg=(50, 10, 0), front_arm=(40, 10),
                    back_arm=(150, 10), mouth="wavy", eyes="x")
    body = zombie_figure(doc, pose)
    # laid on its back like the player, then squashed flat against the ground
    flat = g(body, transform="translate(-11 172) scale(1 0.7) translate(0 60) rotate(-90)")
    return [flat] + characters.dizzy_stars(66, 96, 3, 22)


# ---------------------------------------------------------------- output


FIGURES = {"skeleton": skeleton_figure, "zombie": zombie_figure}


def build():
    made = []
    for name, figure in FIGURES.items():
        frames = [lambda doc, p=p, f=figure: f(doc, p) for p in walk_poses(name)]
        rel = f"sprites/enemies/{name}.png"
        made.append(output.sheet(rel, 192, 192, frames, 6))
        output.single_clip_anim(name, f"sprites/enemies/{name}.tsj", "walk", range(6), 8)
    made.append(output.single("sprites/enemies/dead_skeleton.png", 192, 192, dead_skeleton))
    made.append(output.single("sprites/enemies/dead_zombie.png", 192, 192, dead_zombie))
    return made
