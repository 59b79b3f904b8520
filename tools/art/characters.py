"""The five player variants (boy, girl, bear, koala, panda) drawn on the shared
rig, their 16-frame sheets, animation files and dead bodies."""

from dataclasses import dataclass

import heads
import output
import rig
from svg import (OUTLINE, OUTLINE_W, circle, darken, ellipse, g, heart_path, lighten, limb, num,
                 outlined, path, rounded_star, smooth_closed, xform)


@dataclass
class Skin:
    name: str
    kind: str            # kid or animal
    skin: str            # face and hands
    arm: str             # arm colour (skin for kids, fur for animals)
    leg_top: str         # thigh colour (shorts, fur)
    leg_low: str         # shin colour
    body: str            # shirt, dress or fur
    body_low: str        # shorts band or belly patch colour
    foot: str
    accent: str = "#ffffff"
    sleeve: str = ""     # puff sleeve colour ("" for none)
    hair: str = ""
    tail: str = ""


SKINS = {
    "boy": Skin("boy", "kid", "#ffd2ae", "#ffd2ae", "#3566d6", "#ffd2ae", "#ffb11f",
                "#3566d6", "#8b5a3c", accent="#ffffff", sleeve="#ffb11f", hair="#6b3f24"),
    "girl": Skin("girl", "kid", "#ffd6b8", "#ffd6b8", "#ffd6b8", "#ffd6b8", "#ff5c9d",
                 "#c93a7c", "#9d4fd6", accent="#ffffff", sleeve="#ff5c9d", hair="#d0622a"),
    "bear": Skin("bear", "animal", "#c07f45", "#b57439", "#b57439", "#b57439", "#c07f45",
                 "#f1d3a6", "#9c6130", tail="#b57439"),
    "koala": Skin("koala", "animal", "#b3bcc7", "#98a2af", "#98a2af", "#98a2af", "#adb6c1",
                  "#eef0f4", "#8a93a0", tail=""),
    "panda": Skin("panda", "animal", "#f8f7f3", "#34303a", "#34303a", "#34303a", "#f8f7f3",
                  "#ffffff", "#2b2830", tail="#f8f7f3"),
}

# Torso outlines relative to the hip centre; y grows downwards, the neck is at -28.
BODY_SHAPES = {
    "plain": [(-13, -28), (12, -28), (18, -19), (19, -4), (16, 4), (0, 6), (-16, 4), (-18, -6),
              (-17, -20)],
    "dress": [(-12, -28), (11, -28), (16, -19), (17, -11), (25, 3), (22, 8), (0, 10), (-22, 8),
              (-25, 3), (-17, -11), (-16, -20)],
}
BACK_SHAPES = {
    "plain": [(-15, -28), (15, -28), (20, -19), (20, -4), (17, 6), (0, 8), (-17, 6), (-20, -4),
              (-20, -19)],
    "dress": [(-14, -28), (14, -28), (19, -19), (19, -11), (26, 3), (23, 9), (0, 10), (-23, 9),
              (-26, 3), (-19, -11), (-19, -19)],
}


def _shape_for(skin, back=False):
    table = BACK_SHAPES if back else BODY_SHAPES
    return table["dress" if skin.name == "girl" else "plain"]


# ---------------------------------------------------------------- limbs


def foot(doc, ankle, rot, color, back_view=False, paw=False):
    fill = doc.linear([(0, lighten(color, 0.18)), (1, darken(color, 0.08))])
    if back_view:
        shape = lambda **a: ellipse(0, 0, 8.5, 5.5, **a)
        parts = outlined(shape, fill)
    else:
        d = smooth_closed([(-7, -2), (-6, 5), (6, 5.5), (13, 4.5), (14.5, -1), (9, -6), (0, -7)],
                          0.9)
        parts = outlined(lambda **a: path(d, **a), fill)
        if paw:
            parts.append(ellipse(9, 1, 3, 2.2, fill=lighten(color, 0.35), opacity=0.7))
        else:
            parts.append(path("M-5,3.2 L12,3.2", stroke=darken(color, 0.25), stroke_width=2,
                              stroke_linecap="round"))
    return xform(parts, tx=ankle[0], ty=ankle[1], rot=rot)


def leg(doc, skin, lm, shade, back_view=False):
    top = darken(skin.leg_top, shade)
    low = darken(skin.leg_low, shade)
    width = 14 if skin.kind == "kid" else 15.5
    out = limb([lm.root, lm.joint], width, OUTLINE)[:1] + \
        limb([lm.joint, lm.end], width, OUTLINE)[:1]
    out.append(path(f"M{num(lm.joint[0])},{num(lm.joint[1])} L{num(lm.end[0])},{num(lm.end[1])}",
                    stroke=low, stroke_width=width, stroke_linecap="round"))
    out.append(path(f"M{num(lm.root[0])},{num(lm.root[1])} L{num(lm.joint[0])},{num(lm.joint[1])}",
                    stroke=top, stroke_width=width, stroke_linecap="round"))
    if skin.kind == "kid" and top != low:
        # shorts end in a cuff just above the knee
        out.append(circle(lm.joint[0], lm.joint[1], width / 2, fill=low))
    out.append(foot(doc, lm.end, lm.foot_rot, darken(skin.foot, shade), back_view,
                    paw=skin.kind == "animal"))
    return out


def arm(doc, skin, lm, shade):
    color = darken(skin.arm, shade)
    hand = darken(skin.skin if skin.kind == "kid" else skin.arm, shade)
    width = 11 if skin.kind == "kid" else 12.5
    out = limb([lm.root, lm.joint, lm.end], width, color)
    out += outlined(lambda **a: circle(lm.end[0], lm.end[1], 7.2, **a), hand)
    if skin.sleeve:
        # a short sleeve over the top half of the upper arm
        mid = ((lm.root[0] * 0.4 + lm.joint[0] * 0.6), (lm.root[1] * 0.4 + lm.joint[1] * 0.6))
        out += limb([lm.root, mid], width + 3, darken(skin.sleeve, shade), ow=3)
    return out


# ---------------------------------------------------------------- torso


def torso(doc, skin, skel):
    pose = skel.pose
    back = pose.view == "back"
    hx, hy = skel.hip
    squash = 0 if back else pose.squash
    pts = [(hx + x, hy + y + (squash * (1 - (y + 28) / 36) if y < 0 else 0))
           for x, y in _shape_for(skin, back)]
    d = smooth_closed(pts, 0.85)
    fill = doc.linear([(0, lighten(skin.body, 0.16)), (0.6, skin.body),
                       (1, darken(skin.body, 0.12))])
    inner = [path(d, fill=fill)]
    clip = doc.clip([path(d)])
    extra = []
    if skin.kind == "kid" and skin.name == "boy":
        extra.append(path(f"M{num(hx - 30)},{num(hy - 7)} L{num(hx + 30)},{num(hy - 7)} "
                          f"L{num(hx + 30)},{num(hy + 20)} L{num(hx - 30)},{num(hy + 20)}Z",
                          fill=skin.body_low))
        extra.append(path(f"M{num(hx - 30)},{num(hy - 7)} L{num(hx + 30)},{num(hy - 7)}",
                          stroke=darken(skin.body_low, 0.3), stroke_width=2.5))
        if not back:
            extra.append(path(
                rounded_star(hx + 7, hy - 17 + squash * 0.5, 7.5, 3.6),
                fill="#ffffff", stroke=darken(skin.body, 0.25), stroke_width=1.5))
    elif skin.name == "girl":
        extra.append(path(f"M{num(hx - 30)},{num(hy - 13)} L{num(hx + 30)},{num(hy - 13)} "
                          f"L{num(hx + 30)},{num(hy - 8)} L{num(hx - 30)},{num(hy - 8)}Z",
                          fill=skin.body_low))
        # scalloped white hem
        hem = " ".join(f"M{num(hx - 26 + i * 8)},{num(hy + 9)} a4,4 0 0 1 8,0"
                       for i in range(7))
        extra.append(path(hem, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.9))
        if not back:
            extra.append(heart_button(hx + 6, hy - 18 + squash * 0.5))
    elif skin.kind == "animal":
        cx = hx if back else hx + 5
        if not back:
            extra.append(ellipse(cx, hy - 9 + squash * 0.4, 12.5, 14, fill=skin.body_low))
    inner.append(g(extra, clip_path=clip))
    # soft underside shadow inside the outline
    inner.append(g([path(f"M{num(hx - 30)},{num(hy + 2)} L{num(hx + 30)},{num(hy + 2)} "
                         f"L{num(hx + 30)},{num(hy + 20)} L{num(hx - 30)},{num(hy + 20)}Z",
                         fill="#2a1420", opacity=0.12)], clip_path=clip))
    outline = path(d, fill=OUTLINE, stroke=OUTLINE, stroke_width=OUTLINE_W * 2,
                   stroke_linejoin="round")
    group = [outline] + inner
    if skin.kind == "kid" and not back:
        group.append(collar(hx, hy - 27 + squash, skin))
    if back:
        return group
    return [xform(group, rot=pose.lean, ox=hx, oy=hy)]


def heart_button(x, y):
    return path(heart_path(x, y, 5.2), fill="#ffffff", stroke="#c93a7c", stroke_width=1.3)


def collar(x, y, skin):
    color = skin.accent
    return g([path(f"M{num(x - 11)},{num(y)} Q{num(x - 4)},{num(y + 8)} {num(x + 2)},{num(y + 2)} "
                   f"Q{num(x + 7)},{num(y + 8)} {num(x + 12)},{num(y)}",
                   fill=color, stroke=OUTLINE, stroke_width=2.2, stroke_linejoin="round")])


def tail(skin, skel):
    if not skin.tail:
        return []
    hx, hy = skel.hip
    if skel.pose.view == "back":
        return outlined(lambda **a: circle(hx, hy - 2, 7.5, **a), lighten(skin.tail, 0.1))
    x, y = hx - 19, hy - 5
    return outlined(lambda **a: circle(x, y, 7, **a), skin.tail)


# ---------------------------------------------------------------- whole figure


def figure_parts(doc, skin, skel):
    """The figure as named layers, back to front. Items use the names to know
    what covers them."""
    back = skel.pose.view == "back"
    head_behind, head_front = heads.draw(doc, skin, skel)
    if back:
        return [
            ("legs", leg(doc, skin, skel.back_leg, 0.0, True) +
             leg(doc, skin, skel.front_leg, 0.0, True)),
            ("torso", torso(doc, skin, skel) + tail(skin, skel)),
            ("head", head_behind + head_front),
            ("arms", arm(doc, skin, skel.back_arm, 0.0) + arm(doc, skin, skel.front_arm, 0.0)),
        ]
    return [
        ("back_arm", arm(doc, skin, skel.back_arm, 0.22)),
        ("back_leg", tail(skin, skel) + leg(doc, skin, skel.back_leg, 0.22)),
        ("front_leg", leg(doc, skin, skel.front_leg, 0.0)),
        ("torso", torso(doc, skin, skel)),
        ("head", head_behind + head_front),
        ("front_arm", arm(doc, skin, skel.front_arm, 0.0)),
    ]


def figure(doc, skin, pose):
    skel = rig.build(pose)
    return [g(parts) for _, parts in figure_parts(doc, skin, skel)]


# ---------------------------------------------------------------- dead bodies


def dead_pose(skin):
    # the ponytail and the koala's far ear would point into the ground once
    # the figure is laid down, so they are turned to lie along it
    return rig.Pose(front_leg=(70, 40, 0), back_leg=(40, 10, 10), front_arm=(62, 40),
                    back_arm=(125, 20), eyes="x" if skin.kind == "kid" else "spiral",
                    mouth="wavy", swing=150, head_rot=32 if skin.name == "koala" else 0)


def dizzy_stars(cx, cy, count=3, spread=26):
    out = []
    for i in range(count):
        x = cx + (i - (count - 1) / 2) * spread
        y = cy + (6 if i % 2 else -4)
        out += outlined(lambda **a: path(rounded_star(x, y, 9, 4.2), **a), "#ffd84a",
                        width=2.5)
    out.append(path(f"M{num(cx - spread * 1.4)},{num(cy + 4)} "
                    f"Q{num(cx)},{num(cy + 22)} {num(cx + spread * 1.4)},{num(cy + 2)}",
                    fill="none", stroke="#ffffff", stroke_width=2.5, stroke_dasharray="5 6",
                    stroke_linecap="round", opacity=0.9))
    return out


def dead_body(doc, skin):
    """Lying on the back: the side-view figure turned a quarter anticlockwise,
    its back resting on the baseline."""
    pose = dead_pose(skin)
    body = figure(doc, skin, pose)
    # after the quarter turn frame x becomes height: the back (x ~ 60) rests on
    # the baseline and the figure is centred on the pivot
    turned = g(body, transform="translate(-11 232) rotate(-90)")
    return [turned] + dizzy_stars(64, 84)


# ---------------------------------------------------------------- output


def frames_for(skin):
    return [lambda doc, p=p: figure(doc, skin, p) for p in rig.all_poses()]


def character_anim(name, tileset_rel):
    clips = {k: output.clip(frames, fps) for k, (frames, fps) in rig.CLIPS.items()}
    layers = [
        {"name": "Base", "states": [
            {"clip": "run", "when": [["HorizontalSpeed", ">", 0.1]]},
            {"clip": "idle"}]},
        {"name": "Airborne", "states": [
            {"clip": "jump", "when": [["VerticalSpeed", ">", 0.0]]},
            {"clip": "fall"}]},
        {"name": "Climbing", "states": [{"clip": "climb"}]},
    ]
    output.write_anim(name, tileset_rel, clips, layers)


def build():
    made = []
    for name, skin in SKINS.items():
        rel = f"sprites/characters/{name}.png"
        made.append(output.sheet(rel, 192, 192, frames_for(skin), 8))
        character_anim(name, f"sprites/characters/{name}.tsj")
        made.append(output.single(f"sprites/characters/dead_{name}.png", 192, 192,
                                  lambda doc, s=skin: dead_body(doc, s)))
    return made
