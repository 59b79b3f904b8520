"""Checks the finished assets the way the game will use them: every tileset
matches its image, every animation points at frames that exist, figures stand
on the baseline, and terrain tiles that should join do join."""

import glob
import json
import os

import output
import pngread

A = output.asset_path

# (left tile, right tile) pairs that sit side by side in levels
JOIN_SIDEWAYS = [(0, 1), (1, 1), (1, 2), (8, 9), (9, 9), (9, 10), (9, 15), (15, 9), (12, 13),
                 (13, 13), (13, 14), (4, 5), (5, 5), (5, 6), (16, 17), (17, 17), (17, 18),
                 (20, 21), (21, 21), (21, 22), (29, 29)]
# (upper tile, lower tile) pairs stacked in levels
JOIN_DOWNWARDS = [(0, 8), (1, 9), (2, 10), (3, 11), (8, 8), (9, 9), (10, 10), (11, 11), (8, 12),
                  (9, 13), (10, 14), (9, 15), (15, 9), (16, 20), (17, 21), (18, 22), (21, 21)]
SEAM_LIMIT = 18.0   # mean channel difference between touching pixel rows


def check_tilesets(problems):
    for tsj in sorted(glob.glob(os.path.join(output.ASSETS, "**", "*.tsj"), recursive=True)):
        with open(tsj, encoding="utf-8") as handle:
            data = json.load(handle)
        png = os.path.join(os.path.dirname(tsj), data["image"])
        if not os.path.exists(png):
            problems.append(f"{tsj}: image {data['image']} is missing")
            continue
        image = pngread.read(png)
        rows = (data["tilecount"] + data["columns"] - 1) // data["columns"]
        want = (data["columns"] * data["tilewidth"], rows * data["tileheight"])
        if (image.width, image.height) != want or \
                (data["imagewidth"], data["imageheight"]) != want:
            problems.append(f"{tsj}: image is {image.width}x{image.height}, tileset says "
                            f"{data['imagewidth']}x{data['imageheight']}, grid needs {want}")


def check_anims(problems):
    for anim in sorted(glob.glob(A("anim/*.anim.json"))):
        with open(anim, encoding="utf-8") as handle:
            data = json.load(handle)
        if "tileset" not in data:
            continue   # not a sprite animation (other parts of the game keep some here too)
        tsj = os.path.normpath(os.path.join(os.path.dirname(anim), data["tileset"]))
        if not os.path.exists(tsj):
            problems.append(f"{anim}: tileset {data['tileset']} is missing")
            continue
        with open(tsj, encoding="utf-8") as handle:
            count = json.load(handle)["tilecount"]
        for name, clip in data["clips"].items():
            bad = [f for f in clip["frames"] if not 0 <= f < count]
            if bad:
                problems.append(f"{anim}: clip {name} uses frames {bad}, the sheet has {count}")
        for layer in data["layers"]:
            for state in layer["states"]:
                if state["clip"] not in data["clips"]:
                    problems.append(f"{anim}: layer {layer['name']} names unknown clip "
                                    f"{state['clip']}")


def check_standing(problems, rel, frames, low=169, high=175):
    """Frames whose figure must touch the baseline (y = 172)."""
    image = pngread.read(A(rel))
    cols = image.width // 192
    for f in frames:
        box = image.alpha_bounds((f % cols) * 192, (f // cols) * 192, 192, 192, 60)
        if box is None or not low <= box[3] <= high:
            problems.append(f"{rel}: frame {f} ends at y={box and box[3]}, not on the baseline")


def _row(image, x0, y, w):
    return image.rows[y][x0 * 4:(x0 + w) * 4]


def _column(image, x, y0, h):
    return bytes(b for y in range(y0, y0 + h) for b in image.rows[y][x * 4:x * 4 + 4])


def _difference(a, b):
    return sum(abs(p - q) for p, q in zip(a, b)) / max(len(a), 1)


def check_terrain(problems):
    image = pngread.read(A("tiles/terrain.png"))
    t = 128

    def origin(i):
        return (i % 8) * t, (i // 8) * t

    for a, b in JOIN_SIDEWAYS:
        (ax, ay), (bx, by) = origin(a), origin(b)
        diff = _difference(_column(image, ax + t - 1, ay, t), _column(image, bx, by, t))
        if diff > SEAM_LIMIT:
            problems.append(f"terrain: tiles {a} and {b} do not join side by side ({diff:.1f})")
    for a, b in JOIN_DOWNWARDS:
        (ax, ay), (bx, by) = origin(a), origin(b)
        diff = _difference(_row(image, ax, ay + t - 1, t), _row(image, bx, by, t))
        if diff > SEAM_LIMIT:
            problems.append(f"terrain: tile {b} does not join under tile {a} ({diff:.1f})")


def check_vertical_tiling(problems, rel):
    image = pngread.read(A(rel))
    diff = _difference(_row(image, 0, image.height - 1, image.width),
                       _row(image, 0, 0, image.width))
    if diff > SEAM_LIMIT:
        problems.append(f"{rel}: top and bottom rows do not meet ({diff:.1f})")


def check_horizontal_tiling(problems, rel):
    image = pngread.read(A(rel))
    diff = _difference(_column(image, image.width - 1, 0, image.height),
                       _column(image, 0, 0, image.height))
    if diff > SEAM_LIMIT:
        problems.append(f"{rel}: left and right edges do not meet ({diff:.1f})")


def run():
    problems = []
    check_tilesets(problems)
    check_anims(problems)
    standing = list(range(0, 10)) + [12, 14]
    for name in ("boy", "girl", "bear", "koala", "panda"):
        check_standing(problems, f"sprites/characters/{name}.png", standing)
        check_standing(problems, f"sprites/characters/dead_{name}.png", [0])
    for name in ("skeleton", "zombie"):
        check_standing(problems, f"sprites/enemies/{name}.png", range(6))
    check_terrain(problems)
    check_vertical_tiling(problems, "sprites/props/ladder.png")
    for rel in ("sprites/props/spikes.png", "sprites/backdrop/sky.png",
                "sprites/backdrop/clouds.png", "sprites/backdrop/mountains.png",
                "sprites/backdrop/hills.png"):
        check_horizontal_tiling(problems, rel)
    return problems
