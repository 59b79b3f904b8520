"""Big pictures: the title logo, the menu background and the two portraits
for the first-run character choice."""


import characters
import output
import pngread
import preview
import rig
import svg
from svg import (OUTLINE, circle, embed_png, g, lighten, num, outlined, path, rect, text, xform)

A = output.asset_path

LOGO_FONT = dict(font_family="Dosis", font_weight="800")
LOGO_SIZE = 232
LETTERS = ["L", "e", "a", "p", "l", "\u0131", "n", "g"]   # dotless i: the sprout is its dot


def ink_bounds(char, size):
    """Where a letter's ink lands when drawn at x = 0 on baseline y = size."""
    doc = svg.Doc(size * 2, int(size * 1.5))
    doc.add(text(0, size, char, font_size=size, fill="#000000", **LOGO_FONT))
    png = svg.raster(doc.svg(), *doc.pixels)
    return pngread.decode(png, f"the letter {char!r}").alpha_bounds(threshold=100)


def letter_layout(size, gap):
    """x offsets for each letter so the inks sit gap apart, and the total width."""
    cursor, placed = 0.0, []
    for char in LETTERS:
        left, top, right, bottom = ink_bounds(char, size)
        placed.append((char, cursor - left, left, right, top))
        cursor += (right - left) + gap
    return placed, cursor - gap


def logo(doc):
    placed, width = letter_layout(LOGO_SIZE, 4)
    x0 = (1000 - width) / 2
    base = 232
    fill = doc.linear([(0, "#f4ff7a"), (0.45, "#b6ea3c"), (1, "#4fb82e")], user=True,
                      x1=0, y1=base - 170, x2=0, y2=base + 10)
    shadow, outline_, body, shine = [], [], [], []
    sprout_at = None
    for i, (char, dx, left, right, top) in enumerate(placed):
        tilt = (-5, 3, -3, 4, -4, 3, -3, 5)[i]
        lift = (0, 6, 0, 4, -2, 6, 0, 3)[i]
        x = x0 + dx
        cx = x0 + dx + (left + right) / 2
        tf = f"rotate({tilt} {num(cx)} {num(base - 60)}) translate(0 {-lift})"
        common = dict(font_size=LOGO_SIZE, transform=tf, **LOGO_FONT)
        shadow.append(text(x, base + 12, char, fill="#2a1420", opacity=0.35, **common))
        outline_.append(text(x, base, char, fill=OUTLINE, stroke=OUTLINE, stroke_width=26,
                             stroke_linejoin="round", **common))
        body.append(text(x, base, char, fill=fill, **common))
        shine.append(text(x, base, char, fill="none", stroke="#ffffff", stroke_width=3,
                          opacity=0.35, **common))
        if char == "\u0131":
            sprout_at = (cx, top - lift, tilt)
    out = [g(shadow, filter=doc.blur(3)), g(outline_), g(body), g(shine)]
    if sprout_at:
        out.append(sprout(doc, *sprout_at))
    return out


def sprout(doc, x, top, tilt):
    leaf = doc.linear([(0, "#b4f06a"), (1, "#3fae3a")])
    parts = [path("M0,8 C-2,-6 2,-18 4,-26", fill="none", stroke=OUTLINE, stroke_width=16,
                  stroke_linecap="round"),
             path("M0,8 C-2,-6 2,-18 4,-26", fill="none", stroke="#4fb82e", stroke_width=7,
                  stroke_linecap="round")]
    for d in ("M3,-24 C-8,-46 -34,-48 -44,-34 C-30,-18 -10,-16 3,-24Z",
              "M4,-26 C14,-50 44,-54 54,-38 C40,-20 16,-18 4,-26Z"):
        parts += outlined(lambda **a: path(d, **a), leaf, width=7)
    parts.append(path("M0,-26 C-12,-32 -24,-34 -34,-34 M6,-28 C20,-36 32,-38 44,-38",
                      fill="none", stroke="#2f8c2e", stroke_width=3.5, stroke_linecap="round"))
    return xform(parts, tx=x, ty=top - 14, rot=tilt)


# ---------------------------------------------------------------- menu background


def menu_background(doc):
    w, h = 1920, 1080
    out = [embed_png(A("sprites/backdrop/sky.png"), 0, 0, w, h)]
    out += layer_across("clouds", 2048, 512, -300, 40, 1.1, w)
    out += layer_across("mountains", 2048, 640, -200, 300, 1.05, w)
    out += layer_across("hills", 2048, 512, -500, 600, 1.1, w)
    # a soft veil keeps the centre calm behind the menu
    veil = doc.radial([(0, "#ffffff", 0.28), (1, "#ffffff", 0)], 0.5, 0.45, 0.55)
    out.append(rect(0, 0, w, h, fill=veil))
    tile = 120
    terrain = A("tiles/terrain.png")
    ground_y = h - 190
    for i in range(16):
        out.append(tile_at(terrain, 1, i * tile, ground_y, tile))
        out.append(tile_at(terrain, 15 if i in (4, 11) else 9, i * tile, ground_y + tile, tile))
    for i, tid in ((1, 30), (2, 25), (5, 24), (9, 26), (12, 28), (13, 25), (15, 31)):
        out.append(tile_at(terrain, tid, i * tile, ground_y - tile, tile))
    # The screens show the middle of this picture, 1680 canvas units wide on a 21:9 window
    # and 960 on a 4:3 one. The coins, the bird and the butterfly stand where no screen puts
    # a button on any of those shapes: two coins on the grass below the character selector,
    # the bird in the sky right of the logo, the butterfly under the shop button.
    for x, y in ((431, 782), (488, 757)):
        out.append(frame_at(A("sprites/pickups/coin.png"), 96, 96, 0, x, y, 64))
    out.append(frame_at(A("sprites/actors/bird.png"), 128, 128, 1, 1307, 310, 128))
    out.append(frame_at(A("sprites/actors/butterfly_yellow.png"), 96, 96, 0, 869, 775, 90))
    return out


def layer_across(name, lw, lh, x, y, scale, width):
    """A repeating backdrop layer laid side by side until it covers the width."""
    out = []
    while x < width:
        out.append(embed_png(A(f"sprites/backdrop/{name}.png"), x, y, lw * scale, lh * scale))
        x += lw * scale
    return out


def tile_at(png, index, x, y, size):
    return frame_at(png, 128, 128, index, x, y, size)


def frame_at(png, fw, fh, index, x, y, size):
    return preview.frame_of(png, fw, fh, index, x, y, size / fw)


# ---------------------------------------------------------------- portraits


def wave_pose():
    return rig.Pose(head_dx=-6, head_rot=-5, back_arm=(8, 12), mouth="grin")


def waving_arm(doc, skin, shoulder):
    """The near arm raised well clear of the face, longer than the rig's arms:
    a portrait is seen big and still, so the reach reads better than the rule."""
    elbow = (shoulder[0] + 22, shoulder[1] - 3)
    hand = (elbow[0] + 14, elbow[1] - 19)
    parts = characters.arm(doc, skin, rig.Limb(shoulder, elbow, hand), 0.0)
    return parts + waving_hand(hand[0], hand[1], skin.skin)


def waving_hand(x, y, skin):
    out = []
    for dx, dy, rot in ((-7, -8, -28), (0, -10, 0), (7, -8, 28)):
        out += outlined(lambda **a: svg.ellipse(
            x + dx, y + dy, 3.8, 6.5, transform=f"rotate({rot} {num(x + dx)} {num(y + dy)})", **a),
            skin, width=3)
    out += outlined(lambda **a: circle(x, y, 8.5, **a), skin, width=3.5)
    out.append(path(f"M{num(x + 14)},{num(y - 18)} q7,7 2,16 M{num(x + 20)},{num(y - 24)} "
                    f"q11,11 3,26", fill="none", stroke="#ffffff", stroke_width=3.5,
                    stroke_linecap="round"))
    return out


def portrait(doc, who, ring_color):
    skin = characters.SKINS[who]
    skel = rig.build(wave_pose())
    parts = [p for name, p in characters.figure_parts(doc, skin, skel) if name != "front_arm"]
    parts.append(waving_arm(doc, skin, skel.front_arm.root))
    scale = 2.2
    tx, ty = 180 - 104 * scale, 344 - rig.BASELINE_Y * scale
    bg = doc.radial([(0, lighten(ring_color, 0.6)), (1, ring_color)], 0.5, 0.4, 0.6)
    return [circle(180, 196, 150, fill=bg),
            circle(180, 196, 150, fill="none", stroke="#ffffff", stroke_width=10),
            circle(180, 196, 156, fill="none", stroke=OUTLINE, stroke_width=4, opacity=0.45),
            ellipse_shadow(180, 342, 70),
            g([g(p) for p in parts], transform=f"translate({num(tx)} {num(ty)}) scale({scale})")]


def ellipse_shadow(x, y, rx):
    return svg.ellipse(x, y, rx, 10, fill="#2a1420", opacity=0.18)


def build():
    return [
        output.single("sprites/ui/logo.png", 1000, 300, logo),
        output.single("sprites/ui/menu_bg.png", 1920, 1080, menu_background,
                      dither=True),
        output.single("sprites/ui/portrait_boy.png", 360, 360,
                      lambda d: portrait(d, "boy", "#5cb8f5")),
        output.single("sprites/ui/portrait_girl.png", 360, 360,
                      lambda d: portrait(d, "girl", "#ff8fc0")),
    ]
