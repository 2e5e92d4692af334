"""The gauge, the marks of list rows and the program's icon."""

from drawing import Picture, disc, line, rect
from palette import AMBER, BLUE, NAVY, SKY, SLATE, STEEL, WHITE

SEGMENTS = 30


def gauge(lit):
    """A rising bar graph over a scale. The full picture is uncovered from the left, so the two differ only in colour."""
    shapes = [rect(0, 0, 226, 92, NAVY), rect(8, 72, 209, 1, STEEL)]
    for i in range(SEGMENTS):
        height = 16 + i * 3 // 2
        shapes.append(rect(9 + 7 * i, 68 - height, 5, height, SKY if lit else SLATE))
    for i in range(SEGMENTS + 1):
        long = i % 5 == 0
        shapes.append(rect(7 + 7 * i, 72, 2 if long else 1, 12 if long else 6, WHITE if long else STEEL))
    return Picture(226, 92, shapes)


def check_box(checked, tick, **options):
    shapes = [rect(0, 0, 24, 24, WHITE), rect(3, 3, 18, 18, BLUE if checked else SLATE)]
    shapes.append(line("M7.5 12.5l3 3 6-7", tick, 2.4) if checked else rect(5, 5, 14, 14, tick))
    return Picture(24, 24, shapes, **options)


def program_icon():
    return Picture(64, 64, [
        rect(2, 2, 60, 60, NAVY, 12),
        line("M15 47A21 21 0 1 1 49 47", SLATE, 6),
        line("M15 47A21 21 0 0 1 43 16.8", SKY, 6),
        line("M32 36L40 24", AMBER, 5),
        disc(32, 36, 6, AMBER),
    ], icon_sizes=(16, 24, 32, 48, 64, 256))


def pictures():
    opaque_white = "#FBFCFF"  # pure white would be transparent in the two bitmaps
    return {
        "IDB_GAUGE_EMPTY": gauge(lit=False),
        "IDB_GAUGE_FULL": gauge(lit=True),
        "IDB_UNCHECKED": check_box(False, opaque_white),
        "IDB_CHECKED": check_box(True, opaque_white),
        "IDI_ROW_UNMARKED": check_box(False, WHITE, icon_sizes=(24, 32)),
        "IDI_ROW_MARKED": check_box(True, WHITE, icon_sizes=(24, 32)),
        "IDI_KAVRO": program_icon(),
    }
