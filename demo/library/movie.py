"""movie.py OUTPUT SOURCE: makes a one-frame SWF movie from a text with a heading and one step on each line."""
import struct
import subprocess
import sys
import zlib
from html import escape
from pathlib import Path

WIDTH, HEIGHT = 520, 380
TWIPS = 20  # to a pixel
FIELD = 15  # bits, enough for every coordinate
END, SHOW_FRAME, DEFINE_SHAPE, DEFINE_BITS_LOSSLESS, PLACE_OBJECT = 0, 1, 2, 20, 4
BITMAP, SHAPE = 1, 2


def draw(heading, steps):
    """The card's pixels, each as a filler byte, red, green and blue."""
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" font-family="Liberation Sans">'
           '<rect width="100%" height="100%" fill="#f1f3f9"/><rect width="100%" height="64" fill="#1d3557"/>'
           f'<text x="24" y="41" font-size="24" fill="white">{escape(heading)}</text>')
    for number, step in enumerate(steps, 1):
        svg += f'<text x="24" y="{64 + 56 * number}" font-size="22">{number}. {escape(step)}</text>'
    png = subprocess.check_output(["rsvg-convert"], input=(svg + "</svg>").encode())
    rgb = subprocess.check_output(["convert", "png:-", "-depth", "8", "rgb:-"], input=png)
    pixels = bytearray(4 * WIDTH * HEIGHT)
    for channel in range(3):
        pixels[1 + channel::4] = rgb[channel::3]
    return pixels


def bits(*fields):
    """Packs (value, width) pairs, filled up to whole bytes."""
    digits = "".join(format(value & (1 << width) - 1, f"0{width}b") for value, width in fields)
    digits += "0" * (-len(digits) % 8)
    return int(digits, 2).to_bytes(len(digits) // 8, "big")


def tag(code, body=b""):
    return struct.pack("<HI", code << 6 | 0x3F, len(body)) + body


def movie(pixels):
    width, height = WIDTH * TWIPS, HEIGHT * TWIPS
    bounds = bits((FIELD, 5), (0, FIELD), (width, FIELD), (0, FIELD), (height, FIELD))
    scale = bits((1, 1), (22, 5), (TWIPS << 16, 22), (TWIPS << 16, 22), (0, 1), (0, 5))
    styles = struct.pack("<BBH", 1, 0x41, BITMAP) + scale + b"\0"  # one fill with the bitmap, no line

    outline = [(1, 4), (0, 4), (0b000100, 6), (1, 1)]  # take that fill
    for vertical, length in (0, width), (1, height), (0, -width), (1, -height):
        outline += [(0b11, 2), (FIELD - 2, 4), (0, 1), (vertical, 1), (length, FIELD)]

    body = (bounds + struct.pack("<HH", 12 << 8, 1)
            + tag(DEFINE_BITS_LOSSLESS, struct.pack("<HBHH", BITMAP, 5, WIDTH, HEIGHT) + zlib.compress(pixels))
            + tag(DEFINE_SHAPE, struct.pack("<H", SHAPE) + bounds + styles + bits(*outline, (0, 6)))
            + tag(PLACE_OBJECT, struct.pack("<HHB", SHAPE, 1, 0)) + tag(SHOW_FRAME) + tag(END))
    return b"FWS\6" + struct.pack("<I", 8 + len(body)) + body


if __name__ == "__main__":
    output, source = map(Path, sys.argv[1:])
    heading, *steps = source.read_text(encoding="utf-8").splitlines()
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_bytes(movie(draw(heading, steps)))
