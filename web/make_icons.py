#!/usr/bin/env python3
"""The site's home-screen icons, drawn from the application's SVG icon.

The plain icons are the SVG drawn at 192 and 512 px. The maskable icon and the apple-touch-icon
stand the tyre on a full square of the calculator's banner colour, the tyre within the middle 80 % circle
that every mask shape keeps, since a launcher crops them and iOS fills transparency with black.
"""

import re
import subprocess
import tempfile

# The tyre's share of the side of a maskable icon: its circle (15 of 16 units) inside the safe
# zone's diameter of 80 %.
SAFE_SCALE = 0.8


def on_square(svg, background):
    """The icon's drawing scaled into the safe zone over a full square of the background."""
    inner = re.search(r"<svg[^>]*>(.*)</svg>", svg, re.S).group(1)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">'
        f'<rect width="32" height="32" fill="{background}"/>'
        f'<g transform="translate(16 16) scale({SAFE_SCALE}) translate(-16 -16)">{inner}</g>'
        "</svg>"
    )


def draw(tools, svg_text, size, out):
    """Draws the SVG at size × size px, then cuts the PNG to a palette (a quarter of its bytes)."""
    rsvg, pngquant = tools
    with tempfile.NamedTemporaryFile("w", suffix=".svg", encoding="utf-8") as source:
        source.write(svg_text)
        source.flush()
        subprocess.run(
            [rsvg, "-w", str(size), "-h", str(size), "-o", str(out), source.name], check=True
        )
    subprocess.run(
        [pngquant, "--force", "--strip", "--speed", "1", "--quality", "70-95"]
        + ["--output", str(out), str(out)],
        check=True,
    )


def make_icons(tools, svg, background, site):
    """Draws the icons into the site's folder, the square ones on the background colour;
    returns their file names."""
    drawn = {f"icon-{size}.png": (svg, size) for size in (192, 512)}
    drawn["icon-maskable-512.png"] = (on_square(svg, background), 512)
    drawn["apple-touch-icon.png"] = (on_square(svg, background), 180)
    for name, (text, size) in drawn.items():
        draw(tools, text, size, site / name)
    return list(drawn)
