#!/usr/bin/env python3
"""Makes the page's home-screen icons from the application's SVG icon.

The plain icons are the SVG drawn at 192 and 512 px. The maskable icon and the apple-touch-icon
stand the tyre on a full square of the page's colour, the tyre within the middle 80 % circle
that every mask shape keeps, since a launcher crops them and iOS fills transparency with black.
"""

import argparse
import re
import subprocess
import tempfile
from pathlib import Path

# The banner colour of the calculator page.
BACKGROUND = "#1d4f91"
# The tyre's share of the side of a maskable icon: its circle (15 of 16 units) inside the safe
# zone's diameter of 80 %.
SAFE_SCALE = 0.8


def on_square(svg):
    """The icon's drawing scaled into the safe zone over a full square."""
    inner = re.search(r"<svg[^>]*>(.*)</svg>", svg, re.S).group(1)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">'
            f'<rect width="32" height="32" fill="{BACKGROUND}"/>'
            f'<g transform="translate(16 16) scale({SAFE_SCALE}) translate(-16 -16)">{inner}</g>'
            "</svg>")


def draw(tools, svg_text, size, out):
    """Draws the SVG at size × size px, then cuts the PNG to a palette (a quarter of its bytes)."""
    rsvg, pngquant = tools
    with tempfile.NamedTemporaryFile("w", suffix=".svg", encoding="utf-8") as source:
        source.write(svg_text)
        source.flush()
        subprocess.run([rsvg, "-w", str(size), "-h", str(size), "-o", str(out), source.name],
                       check=True)
    subprocess.run([pngquant, "--force", "--strip", "--quality", "70-95", "--output", str(out),
                    str(out)], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--rsvg-convert", required=True)
    parser.add_argument("--pngquant", required=True)
    parser.add_argument("--svg", required=True, type=Path)
    parser.add_argument("--site", required=True, type=Path)
    args = parser.parse_args()
    tools = (args.rsvg_convert, args.pngquant)
    svg = args.svg.read_text(encoding="utf-8")
    args.site.mkdir(parents=True, exist_ok=True)
    for size in (192, 512):
        draw(tools, svg, size, args.site / f"icon-{size}.png")
    draw(tools, on_square(svg), 512, args.site / "icon-maskable-512.png")
    draw(tools, on_square(svg), 180, args.site / "apple-touch-icon.png")


if __name__ == "__main__":
    main()
