"""Eyes and mouths shared by the kids, the bears and the enemies."""

import math

from svg import OUTLINE, circle, ellipse, g, num, path

EYE_DARK = "#2b1a26"


def eye(x, y, rx, ry, style, color=EYE_DARK):
    """One eye in head-local space; style follows Pose.eyes."""
    if style == "closed":
        return path(f"M{num(x - rx - 1)},{num(y + 1)} Q{num(x)},{num(y + ry * 0.8)} "
                    f"{num(x + rx + 1)},{num(y + 1)}", fill="none", stroke=color,
                    stroke_width=3.2, stroke_linecap="round")
    if style == "x":
        s = rx * 0.95
        return g([path(f"M{num(x - s)},{num(y - s)} L{num(x + s)},{num(y + s)} "
                       f"M{num(x + s)},{num(y - s)} L{num(x - s)},{num(y + s)}",
                       stroke=color, stroke_width=3.4, stroke_linecap="round")])
    if style == "spiral":
        return spiral(x, y, rx * 1.15, color)
    if style == "wide":
        rx, ry = rx * 1.1, ry * 1.12
    return g([ellipse(x, y, rx, ry, fill=color),
              circle(x + rx * 0.32, y - ry * 0.38, max(1.6, rx * 0.42), fill="#ffffff"),
              circle(x - rx * 0.35, y + ry * 0.45, max(0.9, rx * 0.18), fill="#ffffff",
                     opacity=0.8)])


def spiral(x, y, r, color=EYE_DARK):
    pts = []
    for i in range(40):
        t = i / 39
        a = t * 3.2 * math.pi
        rr = r * (0.12 + 0.88 * t)
        pts.append(f"{num(x + rr * math.cos(a))},{num(y + rr * math.sin(a))}")
    return path("M" + " L".join(pts), fill="none", stroke=color, stroke_width=2.6,
                stroke_linecap="round", stroke_linejoin="round")


def mouth(x, y, style, w=8.0, tongue="#ff7f8f"):
    """A mouth centred at (x, y) in head-local space."""
    if style == "grin":
        d = (f"M{num(x - w)},{num(y - 2)} Q{num(x)},{num(y - 0.5)} {num(x + w)},{num(y - 2)} "
             f"Q{num(x + w * 0.6)},{num(y + w * 1.1)} {num(x)},{num(y + w * 1.05)} "
             f"Q{num(x - w * 0.7)},{num(y + w * 1.0)} {num(x - w)},{num(y - 2)}Z")
        return g([path(d, fill="#7a2436", stroke=OUTLINE, stroke_width=2.4,
                       stroke_linejoin="round"),
                  ellipse(x + 1, y + w * 0.72, w * 0.5, w * 0.28, fill=tongue)])
    if style == "open":
        return g([ellipse(x, y + 2, w * 0.62, w * 0.72, fill="#7a2436", stroke=OUTLINE,
                          stroke_width=2.4),
                  ellipse(x, y + 2 + w * 0.34, w * 0.38, w * 0.24, fill=tongue)])
    if style == "o":
        return ellipse(x, y + 2, w * 0.36, w * 0.46, fill="#7a2436", stroke=OUTLINE,
                       stroke_width=2.2)
    if style == "flat":
        return path(f"M{num(x - w * 0.55)},{num(y + 1)} L{num(x + w * 0.55)},{num(y + 1)}",
                    stroke=OUTLINE, stroke_width=2.8, stroke_linecap="round")
    if style == "wavy":
        return path(f"M{num(x - w)},{num(y + 2)} q{num(w / 4)},-3 {num(w / 2)},0 "
                    f"t{num(w / 2)},0 t{num(w / 2)},0 t{num(w / 2)},0",
                    fill="none", stroke=OUTLINE, stroke_width=2.6, stroke_linecap="round")
    return path(f"M{num(x - w * 0.65)},{num(y)} Q{num(x)},{num(y + w * 0.75)} "
                f"{num(x + w * 0.65)},{num(y)}", fill="none", stroke=OUTLINE, stroke_width=3,
                stroke_linecap="round")


def blush(x, y, rx=6.0, ry=3.4, color="#ff8fa3", opacity=0.55):
    return ellipse(x, y, rx, ry, fill=color, opacity=opacity)
