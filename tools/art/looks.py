"""The looks of the levels besides the meadow: the terrain sheet and the backdrop drawn
again in each look's colours. Every colour of the meadow's drawing is moved by the look's
rule (in hue, saturation and lightness), so shapes, joins and tile frames stay the same
and a level changes its look by its sheets alone."""

import colorsys

import backdrop
import output
import terrain


def hls(colour):
    r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return colorsys.rgb_to_hls(r, g, b)


def hexed(h, l, s):
    r, g, b = colorsys.hls_to_rgb(h % 1.0, min(max(l, 0), 1), min(max(s, 0), 1))
    return "#%02x%02x%02x" % tuple(round(v * 255) for v in (r, g, b))


def is_green(h, s):
    return 0.15 <= h <= 0.45 and s > 0.2


def is_blue(h, s):
    return 0.5 <= h <= 0.75 and s > 0.15


def is_warm(h, s):
    return (h < 0.14 or h > 0.95) and s > 0.2


def forest(colour):
    """Deep blue-greens, dark soil, a misty sea-green sky over dark green mountains."""
    h, l, s = hls(colour)
    if is_green(h, s):
        return hexed(h + 0.07, l * 0.62, min(1.0, s * 1.05))
    if is_warm(h, s):
        return hexed(h - 0.01, l * 0.72, s * 0.8)
    if is_blue(h, s):
        if l > 0.75:
            return hexed(0.2, l * 0.95, 0.45)  # sunlit haze low in the sky
        return hexed(0.42, l * 0.8, s * 0.55)
    return hexed(0.42, l * 0.85, s * 0.3 + 0.05)


def desert(colour):
    """Dry yellow grass, red sandstone, a pale hot sky and ochre mountains."""
    h, l, s = hls(colour)
    if is_green(h, s):
        return hexed(0.12 + (h - 0.25) * 0.2, l * 1.02, s * 0.75)
    if is_warm(h, s):
        return hexed(h * 0.6, l * 0.95, min(1.0, s * 1.15))
    if is_blue(h, s):
        if l > 0.7:
            return hexed(0.09, l, s * 0.7)
        return hexed(h + 0.02, l * 1.08, s * 0.55)
    return hexed(h, l, s)


def snow(colour):
    """Snow for grass, frozen soil, and a violet sky at dusk."""
    h, l, s = hls(colour)
    if is_green(h, s):
        return hexed(0.58, 0.80 + l * 0.18, 0.35)
    if is_warm(h, s):
        return hexed(h + 0.9, l * 0.8, s * 0.45)
    if is_blue(h, s):
        if l > 0.78:
            return hexed(0.04, l * 0.9, 0.85)  # the last light low down
        return hexed(0.74, l * 0.62, s * 0.7)
    return hexed(0.7, l * 0.9, s * 0.3 + 0.05)


LOOKS = {"forest": forest, "desert": desert, "snow": snow}


def build():
    made = []
    for name, recolor in LOOKS.items():
        made.append(output.sheet(f"tiles/terrain_{name}.png", terrain.T, terrain.T,
                                 terrain.tiles(), 8, recolor))
        made += [
            output.single(f"sprites/backdrop/{name}_sky.png", 256, 1024, backdrop.sky, recolor,
                          dither=True),
            output.single(f"sprites/backdrop/{name}_clouds.png", backdrop.CLOUD_W, backdrop.CLOUD_H,
                          backdrop.clouds, recolor, dither=True),
            output.single(f"sprites/backdrop/{name}_mountains.png", backdrop.MOUNTAIN_W,
                          backdrop.MOUNTAIN_H, backdrop.mountains, recolor, dither=True),
            output.single(f"sprites/backdrop/{name}_hills.png", backdrop.HILL_W, backdrop.HILL_H,
                          backdrop.hills, recolor, dither=True),
        ]
    return made
