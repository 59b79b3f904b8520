"""Review sheets in assets/art-preview/: every group laid out for a look, the
items worn by a human and an animal, and a terrain test patch."""

import characters
import items
import output
import preview
from svg import rect, text

A = output.asset_path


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


def build():
    made = [items_fit(), terrain_patch()]
    made.append(items_frames([f"item{n:02d}" for n in range(1, 12)] + ["sprout"],
                             out="art-preview/items_frames_a.png"))
    made.append(items_frames([f"item{n:02d}" for n in range(12, 22)], "girl",
                             out="art-preview/items_frames_b.png"))
    return made
