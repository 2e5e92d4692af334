"""Window backgrounds. Windows stretch them in slices, so a slice is flat along every direction in which it stretches."""

from drawing import Picture, circle_path, disc, line, placed, rect, text
from palette import AMBER, BLUE, GROUND, HAZE, MIST, NAVY, SEPARATOR, SKY, SLATE, STEEL, WHITE
from symbols import emblem, scooter

WIDTH, HEIGHT = 1024, 768
TITLE = 33


def strip(width, height):
    return rect(0, 0, width, height, NAVY) + rect(0, height - 2, width, 2, BLUE)


def dialog(width, height, title, *ornaments):
    # The lower border is the wider one, because the form dialogs leave the last two rows out.
    return Picture(width, height, [
        rect(0, 0, width, height, NAVY),
        rect(2, title, width - 4, height - title - 3, GROUND),
        rect(2, title - 2, width - 4, 2, BLUE),
        *ornaments,
    ])


def logo_strip():
    """The title band of the two large windows; a click on its emblem opens the home page."""
    return strip(WIDTH, TITLE) + emblem(44, 23, lead=10) + text(90, 23, "KAVRO", 19, WHITE, spacing=3)


def dial(face, rim, ticks):
    """A round scale of radius 220 about the origin, open at the bottom."""
    marks = [placed(0, 0, [line(f"M0 -206v{18 if degrees % 20 == 0 else 8}", ticks, 2.5)], degrees=degrees)
             for degrees in range(-100, 101, 4)]
    return [disc(0, 0, 220, face), line(circle_path(0, 0, 220), rim, 2), *marks]


def main_window():
    return Picture(WIDTH, HEIGHT, [
        rect(0, 0, WIDTH, HEIGHT, GROUND),
        logo_strip(),
        rect(4, 70, 261, 27, SLATE),  # the menu's label band; shrunk into place, it starts just above the label
        # Both separators are squeezed out of this block. The plain patch for the whole window follows at x 510.
        rect(265, TITLE, 245, 234, SEPARATOR),
        rect(4, 268, 1016, 28, SLATE),  # the data-stream band
        # What the main list's place shows while it is empty.
        placed(759, 487, dial(HAZE, HAZE, MIST), 0.75),
        placed(615, 415, scooter(MIST, "#BFC7DE", MIST, WHITE, HAZE), 0.6),
        rect(0, 679, WIDTH, HEIGHT - 679, NAVY),
        rect(0, 0, 4, HEIGHT, NAVY),
        rect(WIDTH - 4, 0, 4, HEIGHT, NAVY),
    ])


def start_screen(paint):
    """The stair of buttons ends at x 455, and the black version label lies between y 634 and 677."""
    return Picture(WIDTH, HEIGHT, [
        rect(0, 0, WIDTH, HEIGHT, GROUND),
        logo_strip(),
        placed(738, 345, dial(WHITE, MIST, STEEL), 1.12),
        rect(0, 520, WIDTH, 165, HAZE),
        rect(0, 520, WIDTH, 2, MIST),
        rect(540, 532, 400, 12, MIST, 6),
        placed(510, 253, scooter(paint, NAVY, MIST, AMBER, WHITE), 0.95),
        line("M640 215h58l12-40 22 74 16-52 9 18h79", SKY, 5),
        rect(0, 685, WIDTH, HEIGHT - 685, NAVY),
    ])


def dtc_lookup():
    """The two slices of this strip are scaled differently, so an accent line under it would show a step."""
    width, title = 760, 27
    return dialog(width, 420, title, rect(0, 0, width, title, NAVY), emblem(10, 21),
                  text(48, 19, "KAVRO", 14, WHITE, spacing=2))


def band_piece(width, height, *ornaments):
    return Picture(width, height, [strip(width, height), *ornaments])


def pictures():
    return {
        "IDB_MAIN_BACKGROUND": main_window(),
        "IDB_BRAND_PAGE_BACKGROUND": start_screen(SLATE),
        "IDB_VERSION_PAGE_BACKGROUND": start_screen(BLUE),
        "IDB_TEXT_BACKGROUND": dialog(420, 240, 28, emblem(14, 21)),
        "IDB_SETTING_BACKGROUND": dialog(356, 330, 28, emblem(14, 21)),
        "IDB_FORM_BACKGROUND": dialog(360, 260, 26),  # smaller than its dialogs: shrinking would drop the border
        "IDB_DTC_LOOKUP_BACKGROUND": dtc_lookup(),
        "IDB_TITLE_LEFT": band_piece(40, 30, emblem(10, 22)),
        "IDB_TITLE_MIDDLE": band_piece(8, 30),
        "IDB_TITLE_RIGHT": band_piece(8, 30),
        **{f"IDB_EDGE_{piece}": band_piece(8, 4) for piece in ("LEFT", "MIDDLE", "RIGHT")},
        "IDB_TAB_BACKGROUND": Picture(64, HEIGHT, [rect(0, 0, 64, HEIGHT, GROUND)]),
    }


def loose_files():
    """Backgrounds that have no built-in fall-back and ship as files of the Config folder."""
    return {"upgradebg.bmp": dialog(726, 513, 28, emblem(14, 21))}
