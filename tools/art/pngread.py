"""Minimal PNG reader (8-bit grey, RGB, RGBA or palette, not interlaced) so the build can check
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


# Channels per pixel of each colour type the reader knows: grey, RGB, palette, grey with
# alpha, RGBA. Most pictures are palettes (pngquant maps them to one).
_CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def _unfilter(raw, height, stride, step):
    """The scanlines' bytes with each row's filter undone."""
    rows, prev, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b = prev[i]
            c = prev[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 255
            elif kind == 4:
                line[i] = (line[i] + _paeth(a, b, c)) & 255
        rows.append(line)
        prev = line
    return rows


def _samples(line, width, depth, channels):
    """The row's samples, one per channel and pixel (depths below 8 are unpacked)."""
    if depth == 8:
        return line
    per_byte, mask = 8 // depth, (1 << depth) - 1
    return [(line[i // per_byte] >> (8 - depth * (i % per_byte + 1))) & mask
            for i in range(width * channels)]


def _rgba(samples, width, color, palette):
    rgba = bytearray(width * 4)
    for x in range(width):
        if color == 6:
            rgba[x * 4:x * 4 + 4] = samples[x * 4:x * 4 + 4]
        elif color == 2:
            rgba[x * 4:x * 4 + 4] = bytes(samples[x * 3:x * 3 + 3]) + b"\xff"
        elif color == 3:
            rgba[x * 4:x * 4 + 4] = palette[samples[x]]
        elif color == 4:
            grey, alpha = samples[x * 2:x * 2 + 2]
            rgba[x * 4:x * 4 + 4] = bytes((grey, grey, grey, alpha))
        else:
            rgba[x * 4:x * 4 + 4] = bytes((samples[x],) * 3) + b"\xff"
    return rgba


def read(path_):
    with open(path_, "rb") as handle:
        return decode(handle.read(), path_)


def decode(data, path_="the image"):
    """The Image a PNG's bytes hold; `path_` names them in errors."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path_}: not a PNG file")
    pos, idat, header, colours, alphas = 8, b"", None, b"", b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            colours = body
        elif kind == b"tRNS":
            alphas = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, color, _, _, interlace = header
    known_depth = depth == 8 or (color == 3 and depth in (1, 2, 4))
    if color not in _CHANNELS or not known_depth or interlace:
        raise ValueError(f"{path_}: only 8-bit (or palette) non-interlaced PNGs are read")
    channels = _CHANNELS[color]
    palette = [colours[i * 3:i * 3 + 3] + bytes((alphas[i] if i < len(alphas) else 255,))
               for i in range(len(colours) // 3)]
    stride = (width * channels * depth + 7) // 8
    lines = _unfilter(zlib.decompress(idat), height, stride, max(1, channels * depth // 8))
    rows = [_rgba(_samples(line, width, depth, channels), width, color, palette)
            for line in lines]
    return Image(width, height, rows)
