"""Minimal PNG reader (8-bit RGB/RGBA, not interlaced) so the build can check
its own output: frame bounds, pivots and tile seams, without extra packages."""

import struct
import zlib


class Image:
    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self.rows = rows  # list of bytearrays, RGBA

    def pixel(self, x, y):
        row = self.rows[y]
        return tuple(row[x * 4:x * 4 + 4])

    def alpha_bounds(self, x0=0, y0=0, w=None, h=None, threshold=16):
        """(left, top, right, bottom) of pixels with alpha above threshold,
        relative to (x0, y0), or None when the region is empty."""
        w = self.width - x0 if w is None else w
        h = self.height - y0 if h is None else h
        left, top, right, bottom = w, h, -1, -1
        for y in range(h):
            row = self.rows[y0 + y]
            for x in range(w):
                if row[(x0 + x) * 4 + 3] > threshold:
                    left, right = min(left, x), max(right, x)
                    top, bottom = min(top, y), max(bottom, y)
        return None if right < 0 else (left, top, right, bottom)


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read(path_):
    with open(path_, "rb") as handle:
        return decode(handle.read(), path_)


def decode(data, path_="the image"):
    """The Image a PNG's bytes hold; `path_` names them in errors."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path_}: not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, color, _, _, interlace = header
    if depth != 8 or color not in (2, 6) or interlace:
        raise ValueError(f"{path_}: only 8-bit RGB/RGBA non-interlaced PNGs are read")
    channels = 4 if color == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 255
            elif kind == 4:
                line[i] = (line[i] + _paeth(a, b, c)) & 255
        prev = line
        if channels == 3:
            rgba = bytearray()
            for i in range(width):
                rgba += line[i * 3:i * 3 + 3] + b"\xff"
            line = rgba
        rows.append(line)
    return Image(width, height, rows)
