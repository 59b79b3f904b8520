"""Draws the web app's icons: the boy on a green hill in a sky-blue tile, from
the game's own character sheet (its first frame).

    python3 tools/web/make-icons.py OUT_DIR        # writes icon-192.png and icon-512.png
"""

import base64
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SHEET = os.path.join(HERE, "..", "..", "assets", "sprites", "characters", "boy.png")
FRAME = 192  # one cell of the character sheet


def icon_svg():
    with open(SHEET, "rb") as f:
        sheet = base64.b64encode(f.read()).decode()
    return f"""<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
  width="512" height="512" viewBox="0 0 512 512">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#3fb4ea"/><stop offset="1" stop-color="#a8e8ff"/>
    </linearGradient>
    <clipPath id="frame"><rect width="{FRAME}" height="{FRAME}"/></clipPath>
  </defs>
  <rect width="512" height="512" fill="url(#sky)"/>
  <circle cx="400" cy="110" r="46" fill="#fff6b0"/>
  <path d="M0 400 Q 256 300 512 400 V512 H0 Z" fill="#5bbf45"/>
  <path d="M0 430 Q 256 340 512 430 V512 H0 Z" fill="#3f9b35"/>
  <g transform="translate(86 96) scale(1.78)">
    <g clip-path="url(#frame)">
      <image width="1536" height="384" xlink:href="data:image/png;base64,{sheet}"/>
    </g>
  </g>
</svg>"""


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    svg = os.path.join(out, "icon.svg")
    with open(svg, "w") as f:
        f.write(icon_svg())
    for size in (192, 512):
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), svg,
                        "-o", os.path.join(out, f"icon-{size}.png")], check=True)


if __name__ == "__main__":
    main()
