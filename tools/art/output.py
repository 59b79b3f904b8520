"""Writes what the game loads: PNG sheets of equal frames, the Tiled tileset
(.tsj) beside each image, and the animation files (.anim.json)."""

import json
import os

import svg
import generated  # noqa: E402  (on the path through svg)

ASSETS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))


def asset_path(rel):
    return os.path.join(ASSETS, rel)


def write_json(path_, data):
    generated.write(path_, json.dumps(data, indent=2) + "\n")


def write_tileset(png_rel, fw, fh, columns, count):
    """Tiled 1.8 tileset for a sheet; rows are implied by count / columns."""
    rows = (count + columns - 1) // columns
    base = os.path.splitext(os.path.basename(png_rel))[0]
    write_json(asset_path(os.path.splitext(png_rel)[0] + ".tsj"), {
        "type": "tileset",
        "version": "1.8",
        "tiledversion": "1.8.2",
        "name": base,
        "image": os.path.basename(png_rel),
        "imagewidth": fw * columns,
        "imageheight": fh * rows,
        "tilewidth": fw,
        "tileheight": fh,
        "columns": columns,
        "tilecount": count,
        "margin": 0,
        "spacing": 0,
    })


def sheet(png_rel, fw, fh, frames, columns=None, recolor=None, dither=False):
    """Render frames (each a function doc -> elements) into one grid image
    plus its tileset. A frame cannot spill into its neighbours. `recolor` maps
    every colour of the drawing (the looks of the levels); `dither` keeps wide
    gradients from banding (svg.render)."""
    columns = columns or len(frames)
    rows = (len(frames) + columns - 1) // columns
    doc = svg.Doc(fw * columns, fh * rows)
    for index, frame in enumerate(frames):
        x, y = (index % columns) * fw, (index // columns) * fh
        doc.add(svg.cell(x, y, fw, fh, svg.flatten([frame(doc)])))
    svg.render(doc, asset_path(png_rel), recolor, dither)
    write_tileset(png_rel, fw, fh, columns, len(frames))
    return asset_path(png_rel)


def single(png_rel, width, height, draw, recolor=None, dither=False):
    """A one-frame image: still gets a one-tile tileset so Tiled can place it."""
    return sheet(png_rel, width, height, [draw], 1, recolor, dither)


def picture(png_rel, width, height, draw):
    """A plain image with no tileset (previews, backgrounds)."""
    doc = svg.Doc(width, height)
    doc.add(draw(doc))
    svg.render(doc, asset_path(png_rel))
    return asset_path(png_rel)


def clip(frames, fps, loop=True):
    return {"frames": list(frames), "fps": fps, "loop": loop}


def write_anim(name, tileset_rel, clips, layers):
    write_json(asset_path(f"anim/{name}.anim.json"), {
        "tileset": "../" + tileset_rel,
        "clips": clips,
        "layers": layers,
    })


def single_clip_anim(name, tileset_rel, clip_name, frames, fps, loop=True):
    """One Base layer with one always-true state."""
    write_anim(name, tileset_rel, {clip_name: clip(frames, fps, loop)},
               [{"name": "Base", "states": [{"clip": clip_name}]}])
