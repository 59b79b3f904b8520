"""The art's lossy step keeps what it must: flat art keeps its exact colours (its clear
pixels black, as drawn, since edges are scaled with them), a picture the palette cannot hold
at the quality floor keeps its own pixels, a gradient stays close to what was drawn, and
packing the same picture twice gives the same bytes."""
import os
import random
import struct
import sys
import unittest
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
import pngread  # noqa: E402
import svg  # noqa: E402

PALETTE_COLOUR_TYPE = 3


def rgba_png(width, height, pixel):
    """An RGBA PNG whose pixel (x, y) is pixel(x, y), a tuple of four bytes."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width))
                    for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


def colour_type(png):
    return png[25]


def largest_difference(a, b):
    return max(abs(p - q) for row_a, row_b in zip(a.rows, b.rows) for p, q in zip(row_a, row_b))


class PicturePacking(unittest.TestCase):
    def test_flat_art_becomes_a_palette_of_its_own_colours(self):
        colours = [(59, 35, 48, 255), (244, 255, 122, 255), (79, 184, 46, 128), (0, 0, 0, 0)]
        drawn = rgba_png(32, 32, lambda x, y: colours[(x // 8 + y // 8) % len(colours)])
        for dither in (False, True):
            with self.subTest(dither=dither):
                packed = svg.packed(drawn, dither)
                self.assertEqual(colour_type(packed), PALETTE_COLOUR_TYPE)
                self.assertEqual(pngread.decode(packed).rows, pngread.decode(drawn).rows)

    def test_a_picture_below_the_quality_floor_keeps_its_pixels(self):
        noise = random.Random(7)
        drawn = rgba_png(64, 64, lambda x, y: (noise.randrange(256), noise.randrange(256),
                                               noise.randrange(256), 255))
        packed = svg.packed(drawn, dither=False)
        self.assertNotEqual(colour_type(packed), PALETTE_COLOUR_TYPE)
        self.assertEqual(pngread.decode(packed).rows, pngread.decode(drawn).rows)

    def test_a_wide_gradient_stays_close_and_packs_the_same_twice(self):
        drawn = rgba_png(256, 64, lambda x, y: (x, 255 - x, 128 + y, 255))
        for dither in (False, True):
            with self.subTest(dither=dither):
                packed = svg.packed(drawn, dither)
                self.assertEqual(colour_type(packed), PALETTE_COLOUR_TYPE)
                self.assertLessEqual(
                    largest_difference(pngread.decode(packed), pngread.decode(drawn)), 12)
                self.assertEqual(svg.packed(drawn, dither), packed)


if __name__ == "__main__":
    unittest.main()
