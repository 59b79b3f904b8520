"""On-screen controls, menu buttons, the panel card, counter icons and button
glyphs. Buttons carry no text: the game draws the label."""

import icons
import medals
import output
import pickups
import props
from svg import (OUTLINE, circle, darken, ellipse, g, lighten, outlined, path, polygon, rect,
                 rounded_star, xform)

BUTTON_COLORS = {
    "green": "#5ccf3a",
    "blue": "#3aa0f5",
    "orange": "#ffa21f",
    "red": "#f0503f",
}
DISABLED = "#b7bec8"
CREAM = "#fff6e2"
PRESS_DROP = 6


# ---------------------------------------------------------------- touch controls


def joystick_base(doc):
    fill = doc.radial([(0, "#1b2a3a", 0.12), (0.8, "#1b2a3a", 0.3), (1, "#1b2a3a", 0.38)])
    out = [circle(128, 128, 118, fill=fill),
           circle(128, 128, 118, fill="none", stroke="#ffffff", stroke_width=8, opacity=0.75),
           circle(128, 128, 84, fill="none", stroke="#ffffff", stroke_width=2.5, opacity=0.25)]
    for angle in (0, 90, 180, 270):
        tick = polygon([(128, 22), (118, 38), (138, 38)], fill="#ffffff", opacity=0.6,
                       stroke="#ffffff", stroke_width=3, stroke_linejoin="round")
        out.append(g([tick], transform=f"rotate({angle} 128 128)"))
    return out


def joystick_knob(doc):
    body = doc.radial([(0, "#ffffff"), (0.55, "#eef1f5"), (1, "#b9c2ce")], 0.4, 0.35, 0.75)
    return [g([circle(64, 62, 50, fill=body, stroke="#8a96a6", stroke_width=3)],
              filter=doc.shadow_filter(dy=5, std=4, opacity=0.3)),
            circle(64, 62, 36, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.7),
            ellipse(50, 44, 16, 10, fill="#ffffff", opacity=0.85, transform="rotate(-30 50 44)")]


def jump_button(doc, pressed):
    scale = 0.94 if pressed else 1.0
    # At rest the level shows through it: hazards near the bottom-right corner stay visible.
    fill_opacity = 0.5 if pressed else 0.16
    out = [circle(96, 96, 86, fill="#1b2a3a", opacity=0.22 if pressed else 0.12),
           circle(96, 96, 86, fill="#ffffff", opacity=fill_opacity),
           circle(96, 96, 86, fill="none", stroke="#ffffff", stroke_width=6, opacity=0.85 if pressed else 0.6),
           circle(96, 96, 70, fill="none", stroke="#ffffff", stroke_width=2, opacity=0.35)]
    out.append(g([icons.glyph(doc, "jump", 1.25, 96 - 60, 96 - 60 + (3 if pressed else 0))],
                 opacity=1.0 if pressed else 0.8))
    return [xform(out, sx=scale, ox=96, oy=96)]


# ---------------------------------------------------------------- buttons


def pill(doc, color, pressed=False, width=440, height=130, drop=12):
    """A rounded button face above a darker lip; pressed, the face sinks onto it."""
    face_h = height - drop
    y = PRESS_DROP if pressed else 0
    r = face_h / 2
    edge = darken(color, 0.32)
    face = doc.linear([(0, lighten(color, 0.28)), (0.5, color), (1, darken(color, 0.08))])
    out = []
    if not pressed:
        out.append(rect(2, drop, width - 4, face_h - 2, r - 1, fill=edge))
    out.append(rect(2, y, width - 4, face_h - 2, r - 1, fill=edge))
    out.append(rect(6, y + 4, width - 12, face_h - 10, r - 5, fill=face))
    out.append(rect(r * 0.6, y + 10, width - r * 1.2, face_h * 0.28, face_h * 0.14,
                    fill="#ffffff", opacity=0.3))
    out.append(rect(6, y + 4, width - 12, face_h - 10, r - 5, fill="none",
                    stroke=lighten(color, 0.45), stroke_width=2, opacity=0.6))
    return out


def round_button(doc, pressed):
    size, drop = 150, 10
    y = PRESS_DROP if pressed else 0
    r = (size - drop) / 2 - 2
    face = doc.linear([(0, "#ffffff"), (0.6, CREAM), (1, "#f3e2bf")])
    out = []
    if not pressed:
        out.append(circle(75, r + 2 + drop, r, fill="#d2b98a"))
    out.append(circle(75, r + 2 + y, r, fill="#d2b98a"))
    out.append(circle(75, r + 2 + y, r - 4, fill=face))
    out.append(ellipse(75, 34 + y, r * 0.6, r * 0.22, fill="#ffffff", opacity=0.8))
    return out


def panel(doc):
    card = doc.linear([(0, "#fffaf0"), (1, "#fdefd2")])
    body = [rect(24, 18, 852, 592, 52, fill=card, stroke="#e8c98f", stroke_width=6)]
    return [g(body, filter=doc.shadow_filter(dy=12, std=10, opacity=0.28)),
            rect(40, 34, 820, 560, 40, fill="none", stroke="#f6dfb3", stroke_width=3)]


# ---------------------------------------------------------------- counter icons


def icon_coin(doc):
    return [xform(pickups.coin(doc, 0), sx=0.92, ox=48, oy=48)]


def icon_diamond(doc):
    return [xform(pickups.diamond(doc, 0), sx=0.95, ox=48, oy=48)]


def icon_heart(doc):
    return [xform(pickups.heart(doc, 0), sx=0.95, ox=48, oy=48)]


def icon_level(doc):
    out = props.pole(doc, 24, 14, 86, 7)
    flag = "M28,16 C42,10 56,24 80,16 L78,56 C56,64 42,50 28,56Z"
    fill = doc.linear([(0, "#5fe07a"), (1, "#22a94a")])
    out += outlined(lambda **a: path(flag, **a), fill)
    out.append(path(rounded_star(53, 36, 10, 4.6), fill="#ffe14a", stroke=OUTLINE, stroke_width=2))
    out += props.ball(doc, 24, 12, 7)
    out += outlined(lambda **a: ellipse(24, 86, 16, 5, **a), "#7ccf3c", width=3)
    return out


def icon_star(doc):
    """A result star: gold where earned; the game dims the ones a run did not earn."""
    fill = doc.linear([(0, "#fff08a"), (1, "#ffb21f")])
    out = outlined(lambda **a: path(rounded_star(48, 51, 42, 19), **a), fill, width=5)
    out.append(path(rounded_star(40, 40, 11, 5), fill="#ffffff", opacity=0.55))
    return out


def icon_secret(doc):
    """A secret found: a keyhole in a violet round stone."""
    fill = doc.radial([(0, "#d9a8ff"), (1, "#7b3fc4")], 0.4, 0.35, 0.8)
    out = outlined(lambda **a: circle(48, 48, 38, **a), fill, width=5)
    out.append(circle(48, 40, 11, fill=OUTLINE))
    out.append(path("M42,44 L54,44 L58,70 L38,70Z", fill=OUTLINE))
    return out


def icon_time(doc):
    """The time of a run: a stopwatch."""
    face = doc.linear([(0, "#ffffff"), (1, "#dfe7f2")])
    out = outlined(lambda **a: rect(41, 8, 14, 12, 3, **a), "#ff6b5a", width=4)
    out += outlined(lambda **a: circle(48, 54, 34, **a), face, width=5)
    out.append(path("M48,54 L48,32", stroke=OUTLINE, stroke_width=6, stroke_linecap="round"))
    out.append(path("M48,54 L62,62", stroke=OUTLINE, stroke_width=6, stroke_linecap="round"))
    out.append(circle(48, 54, 5, fill="#ff6b5a"))
    return out


# ---------------------------------------------------------------- reward chests

WOOD = "#b8682e"
WOOD_DARK = "#7a3f1a"
BAND = "#ffc629"
BAND_DEEP = "#d98a0f"


def chest_body(doc):
    """The box of a treasure chest, 256 x 256 canvas, shared by both pictures."""
    wood = doc.linear([(0, lighten(WOOD, 0.12)), (1, darken(WOOD, 0.12))])
    out = [ellipse(128, 226, 98, 14, fill="#3a2431", opacity=0.25)]
    out += outlined(lambda **a: rect(34, 120, 188, 102, 14, **a), wood)
    for x in (58, 188):
        out += outlined(lambda x=x, **a: rect(x, 120, 12, 102, 3, **a), BAND, width=4)
    out.append(rect(40, 128, 176, 10, 5, fill="#ffffff", opacity=0.18))
    return out


def chest_closed(doc):
    lid = doc.linear([(0, lighten(WOOD, 0.25)), (1, WOOD)])
    out = chest_body(doc)
    out += outlined(lambda **a: path("M30,126 L30,92 C30,48 226,48 226,92 L226,126 Z", **a), lid)
    for x in (58, 188):
        out += outlined(lambda x=x, **a: rect(x, 60, 12, 66, 3, **a), BAND, width=4)
    out += outlined(lambda **a: rect(30, 116, 196, 14, 5, **a), BAND_DEEP, width=4)
    out += outlined(lambda **a: rect(110, 110, 36, 44, 8, **a), BAND, width=4)
    out.append(circle(128, 128, 6, fill=WOOD_DARK))
    out.append(rect(125, 130, 6, 12, 2, fill=WOOD_DARK))
    out.append(path("M54,74 C80,60 176,60 202,74", fill="none", stroke="#ffffff",
                    stroke_width=6, stroke_linecap="round", opacity=0.3))
    return out


def chest_open(doc):
    glow = doc.radial([(0, "#fff6b0", 0.95), (0.6, "#ffe14a", 0.45), (1, "#ffe14a", 0)])
    inside = doc.linear([(0, WOOD_DARK), (1, darken(WOOD_DARK, 0.3))])
    out = [circle(128, 110, 112, fill=glow)]
    out += outlined(lambda **a: path("M40,96 L52,28 C60,10 196,10 204,28 L216,96 Z", **a),
                    inside)
    for x in (66, 178):
        out += outlined(lambda x=x, **a: rect(x, 22, 12, 72, 3, **a), BAND, width=4)
    out += outlined(lambda **a: rect(34, 96, 188, 30, 10, **a), inside)
    for cx, cy in ((84, 104), (116, 96), (150, 100), (180, 108), (100, 114), (160, 116)):
        out += outlined(lambda cx=cx, cy=cy, **a: ellipse(cx, cy, 20, 12, **a), BAND, width=4)
        out.append(ellipse(cx - 4, cy - 3, 8, 4, fill="#fff2a1", opacity=0.9))
    out += outlined(lambda **a: path(rounded_star(128, 84, 20, 9), **a), "#7fe3ff", width=4)
    out += chest_body(doc)
    out += outlined(lambda **a: rect(110, 118, 36, 30, 8, **a), BAND, width=4)
    return out


# ---------------------------------------------------------------- output


def build():
    rel = "sprites/ui/"
    made = [
        output.single(rel + "joystick_base.png", 256, 256, joystick_base),
        output.single(rel + "joystick_knob.png", 128, 128, joystick_knob),
        output.single(rel + "button_jump.png", 192, 192, lambda d: jump_button(d, False)),
        output.single(rel + "button_jump_pressed.png", 192, 192, lambda d: jump_button(d, True)),
        output.single(rel + "icon_coin.png", 96, 96, icon_coin),
        output.single(rel + "icon_diamond.png", 96, 96, icon_diamond),
        output.single(rel + "icon_heart.png", 96, 96, icon_heart),
        output.single(rel + "icon_level.png", 96, 96, icon_level),
        output.single(rel + "icon_star.png", 96, 96, icon_star),
        output.single(rel + "icon_secret.png", 96, 96, icon_secret),
        output.single(rel + "icon_time.png", 96, 96, icon_time),
        output.single(rel + "panel.png", 900, 640, panel),
        output.single(rel + "chest_closed.png", 256, 256, chest_closed),
        output.single(rel + "chest_open.png", 256, 256, chest_open),
        output.single(rel + "button_disabled.png", 440, 130, lambda d: pill(d, DISABLED)),
        output.single(rel + "button_round.png", 150, 150, lambda d: round_button(d, False)),
        output.single(rel + "button_round_pressed.png", 150, 150,
                      lambda d: round_button(d, True)),
    ]
    for name, color in BUTTON_COLORS.items():
        made.append(output.single(f"{rel}button_{name}.png", 440, 130,
                                  lambda d, c=color: pill(d, c)))
        made.append(output.single(f"{rel}button_{name}_pressed.png", 440, 130,
                                  lambda d, c=color: pill(d, c, True)))
    for name in icons.GLYPHS:
        made.append(output.single(f"{rel}icon_{name}.png", 96, 96,
                                  lambda d, n=name: [icons.glyph(d, n)]))
    made += medals.build()
    return made
