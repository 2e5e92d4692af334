"""A picture, and the few SVG shapes that all pictures are put together from."""

from dataclasses import dataclass
from xml.sax.saxutils import escape

LATIN = "Liberation Sans"
CHINESE = "WenQuanYi Micro Hei"


@dataclass(frozen=True)
class Picture:
    width: int
    height: int
    shapes: list
    is_mask: bool = False
    icon_sizes: tuple = ()

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">{"".join(self.shapes)}</svg>')


def rect(x, y, width, height, colour, radius=0):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{colour}"/>'


def disc(x, y, radius, colour):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{colour}"/>'


def area(path, colour):
    return f'<path d="{path}" fill="{colour}"/>'


def line(path, colour, width):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def circle_path(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0"


def text(x, baseline, words, size, colour, family=LATIN, spacing=0):
    return (f'<text x="{x}" y="{baseline}" font-family="{family}" font-size="{size}" font-weight="bold" '
            f'letter-spacing="{spacing}" fill="{colour}">{escape(words)}</text>')


def placed(x, y, shapes, scale=1, degrees=0):
    return f'<g transform="translate({x} {y}) scale({scale}) rotate({degrees})">{"".join(shapes)}</g>'
