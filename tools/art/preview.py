"""Contact sheets for reviewing the art: images laid out on a soft backdrop,
optionally with the frame grid and the pivot guides drawn over them."""

import os
import struct

import output
from svg import circle, el, embed_png, g, line, rect, text

LABEL_FONT = "DejaVu Sans"


def sheet_with_guides(png, fw, fh, scale=1.0, guides=None):
    """Elements showing a sheet at scale with per-frame guides. guides is a list
    of ('h', y) / ('v', x) / ('dot', x, y) in frame coordinates."""
    width, height = png_size(png)
    cols, rows = width // fw, height // fh
    w, h = width * scale, height * scale
    items = [embed_png(png, 0, 0, w, h)]
    for c in range(cols + 1):
        items.append(line(c * fw * scale, 0, c * fw * scale, h, stroke="#7f8fa6",
                          stroke_width=1, opacity=0.6))
    for r in range(rows + 1):
        items.append(line(0, r * fh * scale, w, r * fh * scale, stroke="#7f8fa6",
                          stroke_width=1, opacity=0.6))
    for r in range(rows):
        for c in range(cols):
            ox, oy = c * fw * scale, r * fh * scale
            for guide in guides or []:
                if guide[0] == "h":
                    y = oy + guide[1] * scale
                    items.append(line(ox, y, ox + fw * scale, y, stroke="#e0457b",
                                      stroke_width=1, opacity=0.7))
                elif guide[0] == "v":
                    x = ox + guide[1] * scale
                    items.append(line(x, oy, x, oy + fh * scale, stroke="#2f9e6e",
                                      stroke_width=1, opacity=0.6))
                else:
                    items.append(circle(ox + guide[1] * scale, oy + guide[2] * scale, 2.5,
                                        fill="#e0457b"))
    return items, w, h


def contact(out_rel, entries, width, pad=16, label_h=22, bg="#e9eef5"):
    """Flow-layout of entries: (label, elements, w, h). Returns the output path."""
    x, y, row_h, placed = pad, pad, 0, []
    for label, items, w, h in entries:
        if x + w > width - pad and x > pad:
            x, y, row_h = pad, y + row_h + label_h + pad, 0
        placed.append(g(items, transform=f"translate({x} {y + label_h})"))
        placed.append(text(x, y + 15, label, font_family=LABEL_FONT, font_size=14,
                           fill="#334155"))
        x += w + pad
        row_h = max(row_h, h)
    height = int(y + row_h + label_h + pad)

    def draw(doc):
        return [rect(0, 0, width, height, fill=bg)] + placed

    return output.picture(out_rel, width, height, draw)


def image_entry(png, label=None, scale=1.0, backing=None):
    width, height = png_size(png)
    w, h = width * scale, height * scale
    items = []
    if backing:
        items.append(rect(0, 0, w, h, fill=backing))
    items.append(embed_png(png, 0, 0, w, h))
    return (label or os.path.basename(png), items, w, h)


def frame_of(png, fw, fh, index, x=0, y=0, scale=1.0):
    """One frame of a sheet, placed at (x, y) and scaled."""
    image = png_size(png)
    cols = image[0] // fw
    c, r = index % cols, index // cols
    inner = embed_png(png, -c * fw, -r * fh, image[0], image[1])
    return el("svg", [inner], x=x, y=y, width=fw * scale, height=fh * scale,
              viewBox=f"0 0 {fw} {fh}", overflow="hidden")


def png_size(png):
    with open(png, "rb") as handle:
        head = handle.read(24)
    return struct.unpack(">II", head[16:24])
