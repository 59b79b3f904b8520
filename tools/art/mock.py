"""A mock level screenshot (1280 x 720, camera 10 units tall) put together from
the finished assets, to judge the art the way a player will see it."""

import output
import preview
from svg import OUTLINE, embed_png, rect, text

A = output.asset_path
W, H = 1280, 720
UNIT = 72.0                      # pixels per world unit on this screen
S = UNIT / 128.0                 # asset pixels -> screen pixels

# The level in tiles: 18 columns x 10 rows; '.' is empty.
TERRAIN = [
    " .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .",
    " .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .",
    " .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .",
    " .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .",
    " .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .",
    " .  .  4  5  5  6  .  .  .  .  .  .  .  .  .  .  .  .",
    " .  .  .  .  .  .  .  .  .  7  .  .  .  . 16 18  .  .",
    "30 25  .  . 26  .  .  . 24  .  . 31  .  . 20 22 23  .",
    " 1  1  1  1  1  1  1  1  2  .  .  0  1  1  1  1  1  1",
    " 9  9 15  9  9  9  9  9 10  .  .  8  9  9 15  9  9  9",
]


def tile(index, col, row):
    return preview.frame_of(A("tiles/terrain.png"), 128, 128, index, col * UNIT, row * UNIT, S)


def sprite(rel, fw, fh, frame, x, y, pivot=None, scale=S):
    """Place a sheet frame so its pivot lands on screen point (x, y)."""
    px, py = pivot or (fw / 2, fh)
    return preview.frame_of(A(rel), fw, fh, frame, x - px * scale, y - py * scale, scale)


def backdrop():
    out = [embed_png(A("sprites/backdrop/sky.png"), 0, 0, W, H)]
    for name, lw, lh, x, y, scale in (("clouds", 2048, 512, -140, 10, 0.55),
                                      ("mountains", 2048, 640, -260, 250, 0.55),
                                      ("hills", 2048, 512, -520, 360, 0.55)):
        while x < W:
            out.append(embed_png(A(f"sprites/backdrop/{name}.png"), x, y, lw * scale, lh * scale))
            x += lw * scale
    return out


def level():
    out = []
    # ladder behind the platform, from the ground up past the platform's top
    for row in (4, 5, 6, 7):
        out.append(preview.frame_of(A("sprites/props/ladder.png"), 128, 128, 0, 5 * UNIT,
                                    row * UNIT, S))
    for row, line in enumerate(TERRAIN):
        for col, cell in enumerate(line.split()):
            if cell != ".":
                out.append(tile(int(cell), col, row))
    out.append(preview.frame_of(A("sprites/props/spikes.png"), 128, 128, 0, 6 * UNIT, 7 * UNIT, S))
    out.append(preview.frame_of(A("sprites/props/spikes.png"), 128, 128, 0, 7 * UNIT, 7 * UNIT, S))
    out.append(preview.frame_of(A("sprites/props/sign_arrow.png"), 128, 128, 0, 3 * UNIT,
                                7 * UNIT, S))
    out.append(sprite("sprites/props/checkpoint.png", 128, 256, 1, 11.9 * UNIT, 8 * UNIT))
    out.append(sprite("sprites/props/goal_flag.png", 128, 256, 1, 17.5 * UNIT, 8 * UNIT))
    return out


def pickups():
    out = []
    for i, (cx, cy) in enumerate(((8.6, 4.6), (9.5, 3.9), (10.4, 3.9), (11.3, 4.6),
                                  (2.9, 4.4), (3.7, 4.4), (4.5, 4.4))):
        out.append(sprite("sprites/pickups/coin.png", 96, 96, (0, 1, 5)[i % 3], cx * UNIT,
                          cy * UNIT, (48, 48)))
    out.append(sprite("sprites/pickups/diamond.png", 96, 96, 2, 15.0 * UNIT, 5.5 * UNIT, (48, 48)))
    out.append(sprite("sprites/pickups/heart.png", 96, 96, 0, 9.5 * UNIT, 5.5 * UNIT, (48, 48)))
    return out


def actors():
    pivot = (96, 172)
    out = [sprite("sprites/enemies/skeleton.png", 192, 192, 2, 13.1 * UNIT, 8 * UNIT, pivot),
           sprite("sprites/enemies/zombie.png", 192, 192, 4, 2.7 * UNIT, 5 * UNIT, pivot),
           sprite("sprites/actors/bird.png", 128, 128, 0, 13 * UNIT, 1.8 * UNIT, (64, 64)),
           sprite("sprites/actors/butterfly_blue.png", 96, 96, 1, 6.5 * UNIT, 6.0 * UNIT, (48, 48))]
    # the boy mid-jump over the spikes, wearing the propeller cap
    x, y = 7.4 * UNIT, 6.6 * UNIT
    out.append(sprite("sprites/characters/boy.png", 192, 192, 10, x, y, pivot))
    out.append(sprite("sprites/items/item09_frames.png", 192, 192, 10, x, y, pivot))
    return out


def label(x, y, content, size=34, anchor="start"):
    common = dict(font_family="Dosis", font_weight="800", font_size=size, text_anchor=anchor)
    return [text(x, y, content, fill=OUTLINE, stroke=OUTLINE, stroke_width=8,
                 stroke_linejoin="round", **common),
            text(x, y, content, fill="#ffffff", **common)]


def hud():
    out = []
    for i, (icon, value) in enumerate((("coin", "27"), ("diamond", "3"), ("heart", "2"))):
        x = 24 + i * 150
        out.append(rect(x - 6, 18, 128, 56, 28, fill="#1b2a3a", opacity=0.25))
        out.append(embed_png(A(f"sprites/ui/icon_{icon}.png"), x, 18, 56, 56))
        out += label(x + 64, 58, value)
    out.append(embed_png(A("sprites/ui/icon_level.png"), W / 2 - 92, 14, 60, 60))
    out += label(W / 2 - 26, 58, "Level 3")
    out.append(embed_png(A("sprites/ui/button_round.png"), W - 96, 14, 76, 76))
    out.append(embed_png(A("sprites/ui/icon_settings.png"), W - 84, 22, 52, 52))
    out.append(embed_png(A("sprites/ui/joystick_base.png"), 40, H - 230, 190, 190))
    out.append(embed_png(A("sprites/ui/joystick_knob.png"), 40 + 95 - 48 + 22, H - 230 + 95 - 48,
                         96, 96))
    out.append(embed_png(A("sprites/ui/button_jump.png"), W - 200, H - 210, 160, 160))
    return out


def build():
    def draw(doc):
        return backdrop() + level() + pickups() + actors() + hud()

    return [output.picture("art-preview/mock_level.png", W, H, draw)]

