"""Review sheets in assets/art-preview/: every group laid out for a look, the
items worn by a human and an animal, and a terrain test patch."""

import glob
import os

import items
import output
import preview
from svg import embed_png, rect

A = output.asset_path
SKY = "#bfe6ff"
PIVOT_GUIDES = [("h", 172), ("v", 96), ("dot", 100, 78)]   # baseline, pivot x, head centre


def items_fit():
    entries = []
    names = [f"item{n:02d}" for n in items.ITEMS] + ["sprout", "aura"]
    for name in names:
        overlay = A(f"sprites/items/{name}.png")
        cells = [rect(0, 0, 300, 150, fill="#bfe6ff", rx=10)]
        for i, who in enumerate(("boy", "panda")):
            cells.append(preview.frame_of(A(f"sprites/characters/{who}.png"), 192, 192, 0,
                                          i * 150 - 10, -14, 0.88))
            cells.append(preview.frame_of(overlay, 192, 192, 0, i * 150 - 10, -14, 0.88))
        label = name if name.startswith(("sprout", "aura")) else \
            f"{name} {items.ITEMS[int(name[4:])][0]}"
        entries.append((label, cells, 300, 150))
    return preview.contact("art-preview/items_on_boy_and_panda.png", entries, 1600)


def items_game_scale(frame=5):
    """Every item on the running boy at the size a phone shows him (72 px a unit)."""
    scale = 72 / 128
    size = 192 * scale
    entries = []
    for name in [f"item{n:02d}" for n in items.ITEMS] + ["sprout"]:
        cells = [rect(0, 0, size, size, fill=SKY),
                 preview.frame_of(A("sprites/characters/boy.png"), 192, 192, frame, 0, 0, scale),
                 preview.frame_of(A(f"sprites/items/{name}_frames.png"), 192, 192, frame, 0, 0,
                                  scale)]
        entries.append((name, cells, size, size))
    return preview.contact("art-preview/items_at_game_scale.png", entries, 1300)


def items_frames(names, who="boy", out="art-preview/items_frames.png"):
    entries = []
    for name in names:
        cells = [rect(0, 0, 16 * 96, 96, fill="#bfe6ff")]
        for f in range(16):
            cells.append(preview.frame_of(A(f"sprites/characters/{who}.png"), 192, 192, f,
                                          f * 96, 0, 0.5))
            cells.append(preview.frame_of(A(f"sprites/items/{name}_frames.png"), 192, 192, f,
                                          f * 96, 0, 0.5))
        entries.append((f"{name} on {who}", cells, 16 * 96, 96))
    return preview.contact(out, entries, 16 * 96 + 40)


PATCH = [
    "  .  .  .  .  .  .  .  .  .  .  .  .  .",
    "  .  .  .  .  .  .  .  4  5  5  6  .  .",
    "  .  .  .  .  .  .  .  .  .  .  .  .  .",
    " 30 25  . 26 28  .  .  . 24  7  . 29 29",
    "  0  1  1  1  2  . 16 17 18  .  3  0  2",
    "  8  9 15  9 10  . 20 21 22  . 11  8 10",
    " 12 13 13 13 14  . 20 21 22  . 11 12 14",
    " 31 27 23 23  .  . 19  .  .  .  .  .  .",
    "  1  1  1  1  2  . 21  .  .  .  .  .  .",
]


def terrain_patch(scale=0.5):
    """Tiles laid out as a level would use them, to see that neighbours join."""
    size = 128 * scale
    rows = [r.split() for r in PATCH]
    w, h = len(rows[0]) * size, len(rows) * size
    cells = [rect(0, 0, w, h, fill="#bfe6ff")]
    for ty, row in enumerate(rows):
        for tx, cell in enumerate(row):
            if cell != ".":
                cells.append(preview.frame_of(A("tiles/terrain.png"), 128, 128, int(cell),
                                              tx * size, ty * size, scale))
    return preview.contact("art-preview/terrain_patch.png",
                           [("terrain test patch", cells, w, h)], int(w + 32))


def sheet_entry(rel, fw, fh, scale, guides=None, backing=SKY):
    items_, w, h = preview.sheet_with_guides(A(rel), fw, fh, scale, guides)
    return (rel, [rect(0, 0, w, h, fill=backing)] + items_, w, h)


def images(rels, scale=1.0, backing=SKY):
    return [preview.image_entry(A(r), os.path.basename(r), scale, backing) for r in rels]


def group_sheets():
    chars = ["boy", "girl", "bear", "koala", "panda"]
    made = [preview.contact("art-preview/characters.png",
                            [sheet_entry(f"sprites/characters/{c}.png", 192, 192, 0.6,
                                         PIVOT_GUIDES) for c in chars] +
                            images([f"sprites/characters/dead_{c}.png" for c in chars], 0.6),
                            1900)]
    made.append(preview.contact("art-preview/enemies.png",
                                [sheet_entry(f"sprites/enemies/{e}.png", 192, 192, 1.0,
                                             PIVOT_GUIDES) for e in ("skeleton", "zombie")] +
                                images(["sprites/enemies/dead_skeleton.png",
                                        "sprites/enemies/dead_zombie.png"]), 1300))
    made.append(preview.contact("art-preview/companions_and_pickups.png",
                                images(["sprites/actors/bird.png",
                                        "sprites/actors/butterfly_red.png",
                                        "sprites/actors/butterfly_blue.png",
                                        "sprites/actors/butterfly_yellow.png",
                                        "sprites/pickups/coin.png", "sprites/pickups/diamond.png",
                                        "sprites/pickups/heart.png"], 1.5), 1500))
    made.append(preview.contact("art-preview/props.png",
                                images(["sprites/props/spikes.png", "sprites/props/ladder.png",
                                        "sprites/props/sign_arrow.png",
                                        "sprites/props/checkpoint.png",
                                        "sprites/props/goal_flag.png"]), 1300))
    made.append(preview.contact("art-preview/terrain_tileset.png",
                                [sheet_entry("tiles/terrain.png", 128, 128, 1.0)], 1100))
    made.append(preview.contact("art-preview/particles.png",
                                images([f"sprites/particles/{p}.png" for p in
                                        ("dot", "star", "spark", "heart", "drop", "leaf",
                                         "snowflake", "bubble", "flame", "confetti", "note",
                                         "ring")], 3.0, "#5d6b80"), 1500))
    made.append(backdrop_strip())
    ui_files = sorted(os.path.basename(p) for p in glob.glob(A("sprites/ui/*.png")))
    small = [f"sprites/ui/{f}" for f in ui_files if f not in ("menu_bg.png", "logo.png")]
    made.append(preview.contact("art-preview/ui.png",
                                images(small, 1.0, "#7fb8e6") +
                                images(["sprites/ui/logo.png"], 1.0, "#7fb8e6") +
                                images(["sprites/ui/menu_bg.png"], 0.5), 1700))
    return made


def backdrop_strip(scale=0.5):
    items_ = [embed_png(A("sprites/backdrop/sky.png"), 0, 0, 4096 * scale, 1024 * scale)]
    for dx in (0, 2048 * scale):
        items_.append(embed_png(A("sprites/backdrop/clouds.png"), dx, 40 * scale,
                                2048 * scale, 512 * scale))
        items_.append(embed_png(A("sprites/backdrop/mountains.png"), dx, 260 * scale,
                                2048 * scale, 640 * scale))
        items_.append(embed_png(A("sprites/backdrop/hills.png"), dx, 512 * scale,
                                2048 * scale, 512 * scale))
    return preview.contact("art-preview/backdrop.png",
                           [("backdrop layers, two repeats side by side", items_, 4096 * scale,
                             1024 * scale)], int(4096 * scale + 32))


def build():
    made = [items_fit(), items_game_scale(), terrain_patch()] + group_sheets()
    made.append(items_frames([f"item{n:02d}" for n in range(1, 12)] + ["sprout"],
                             out="art-preview/items_frames_a.png"))
    made.append(items_frames([f"item{n:02d}" for n in range(12, 22)], "girl",
                             out="art-preview/items_frames_b.png"))
    return made
