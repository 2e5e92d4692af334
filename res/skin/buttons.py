"""Buttons. Their faces are flat: a gradient would show stripes when a button is smaller than its picture."""

from typing import NamedTuple

from drawing import CHINESE, LATIN, Picture, line, rect, text
from palette import BLACK, BLUE, GROUND, HAZE, MIST, NAVY, RED, SKY, SLATE, STEEL, WHITE
from symbols import symbol


class Look(NamedTuple):
    face: str
    lip: str
    outline: str
    shift: int = 0  # a pressed button's symbol moves with its caption


# By the ending of the picture's name.
STATES = {
    "": Look(WHITE, HAZE, "#AEB8D3"),
    "_HOVER": Look("#DFEFFF", "#C3E0FF", "#4F93D9"),
    "_PRESSED": Look("#9FCFFF", "#9FCFFF", BLUE, shift=1),
}
DISABLED = Look("#E7E9EF", "#E7E9EF", "#D3D6DF")

RADIUS = 4
PUSH, MENU, EXTRA, SIDE = (119, 40), (122, 40), (129, 30), (60, 30)
PANEL_ROW, BOTTOM, START = (122, 30), (150, 50), (220, 80)

MASKS = {"PUSH": PUSH, "MENU": MENU, "EXTRA": EXTRA, "SIDE": SIDE, "PANEL_ROW": PANEL_ROW, "BOTTOM": BOTTOM,
         "START": START}
PLAIN = {"PUSH": PUSH, "MENU": MENU, "EXTRA": EXTRA, "SIDE": SIDE}
CAN_BE_DISABLED = ("PUSH", "SIDE")

# name: size, symbol, its colour
CAPTIONED = {
    "SOFTWARE_UPGRADE": (BOTTOM, "download", BLUE),
    "HARDWARE_UPGRADE": (BOTTOM, "chip", BLUE),
    "USER": (BOTTOM, "person", BLUE),
    "HELP": (BOTTOM, "question", BLUE),
    "SETTING": (BOTTOM, "gear", BLUE),
    "EXIT": (BOTTOM, "door", RED),
    "FIXED": (PANEL_ROW, "restart", RED),
    "MENU10": (PANEL_ROW, "back", BLUE),
}

BRAND_COLOURS = {"SYM": BLUE, "YAMAHA": "#6B54B8", "KYMCO": "#1E8A7A", "SUZUKI": "#B8741A", "PGO": SLATE}
BACK_COLOURS = {**BRAND_COLOURS, "PGO_EN": BRAND_COLOURS["PGO"], "QUENTARA": BLUE}

# name: symbol, its tile's colour, English lines, Traditional Chinese
LABELLED = {
    "VERSION": ("pulse", BLUE, ["Diagnosis"], "車輛診斷"),
    "DTC_LOOKUP": ("search", SLATE, ["Trouble code", "lookup"], "故障碼查詢"),
    "CONNECTOR": ("socket", SLATE, ["Connector", "location"], "診斷座位置"),
}


def face(size, look, *ornaments):
    # The outline's colour runs on under the mask's corners, so that no fringe appears when both are stretched.
    # It is two pixels wide, so that one is left of it on a button half the picture's size.
    width, height = size
    return Picture(width, height, [
        rect(0, 0, width, height, look.outline),
        rect(2, 2, width - 4, height - 4, look.lip, RADIUS - 2),
        rect(2, 2, width - 4, height - 6, look.face, RADIUS - 2),
        *ornaments,
    ])


def mask(size, radius=RADIUS):
    return Picture(*size, [rect(0, 0, *size, WHITE), rect(0, 0, *size, BLACK, radius)], is_mask=True)


def captioned(size, look, name, colour):
    width, height = size
    x, y = width // 6 + 2 + look.shift, height // 2 - 1 + look.shift
    return face(size, look, symbol(name, x, y, height * 0.6, colour))


def tiled(look, name, colour, *ornaments):
    """A start-screen button with its symbol on a coloured tile."""
    tile = rect(10 + look.shift, 11 + look.shift, 56, 56, colour, 6)
    return face(START, look, tile, symbol(name, 38 + look.shift, 39 + look.shift, 36, WHITE), *ornaments)


def label(look, lines, size, family):
    pitch = size + 3
    first = 39 + size * 0.36 - pitch * (len(lines) - 1) / 2
    return [text(78 + look.shift, round(first + i * pitch) + look.shift, words, size, BLACK, family)
            for i, words in enumerate(lines)]


def push_buttons():
    for name, size in MASKS.items():
        yield f"IDB_{name}_MASK", mask(size)
    for name in CAN_BE_DISABLED:
        yield f"IDB_{name}_DISABLED", face(PLAIN[name], DISABLED)
    for state, look in STATES.items():
        for name, size in PLAIN.items():
            yield f"IDB_{name}{state}", face(size, look)
        for name, (size, sign, colour) in CAPTIONED.items():
            yield f"IDB_{name}{state}", captioned(size, look, sign, colour)
        for brand, colour in BRAND_COLOURS.items():
            yield f"IDB_BRAND_{brand}{state}", tiled(look, "scooter", colour)
        for brand, colour in BACK_COLOURS.items():
            arrow = symbol("back", 32 + look.shift, 39 + look.shift, 32, colour)
            yield f"IDB_BACK_{brand}{state}", face(START, look, arrow)
        for name, (sign, colour, english, chinese) in LABELLED.items():
            yield f"IDB_{name}{state}", tiled(look, sign, colour, *label(look, english, 20, LATIN))
            yield f"IDB_{name}_HK{state}", tiled(look, sign, colour, *label(look, [chinese], 25, CHINESE))


# name: height, sign. The mask shows twelve rows, so every sign keeps within them.
TITLE_SIGNS = {
    "CLOSE": (17, lambda colour: line("M5 2l8 8M13 2l-8 8", colour, 1.8)),
    "MINIMIZE": (12, lambda colour: rect(4, 6, 10, 2, colour)),
    "MAXIMIZE": (17, lambda colour: line("M4.5 1.5h9v9h-9ZM4.5 2.5h9", colour, 1)),
    "RESTORE": (17, lambda colour: line("M4.5 4.5h7v6h-7ZM6.5 4.5v-3h7v6h-2", colour, 1)),
}
# name, state, the sign's colour, the colour behind it
TITLE_LOOKS = [
    *((name, "", WHITE, NAVY) for name in TITLE_SIGNS),
    *((name, "_HOVER", WHITE, BLUE) for name in ("MINIMIZE", "MAXIMIZE", "RESTORE")),
    ("MINIMIZE", "_PRESSED", SKY, SLATE),
    ("CLOSE", "_HOVER", WHITE, RED),
    ("CLOSE", "_PRESSED", MIST, "#8C231C"),
]


def title_buttons():
    yield "IDB_TITLE_BUTTON_MASK", mask((18, 12), radius=2)
    for name, state, colour, behind in TITLE_LOOKS:
        height, sign = TITLE_SIGNS[name]
        shapes = [rect(0, 0, 18, height, NAVY), rect(0, 0, 18, 12, behind), sign(colour)]
        yield f"IDB_{name}{state}", Picture(18, height, shapes)


def tabs():
    """A tab's picture is cut to the button, never stretched, so it is taller than any tab and open at the bottom."""
    height = 200

    def tab(colour, top, *ornaments):
        return Picture(30, height, [rect(0, 0, 30, height, colour), rect(0, 0, 30, 1, top), *ornaments])

    resting_edge = rect(29, 0, 1, height, STEEL)
    for place in ("FIRST", "MIDDLE", "LAST"):
        yield f"IDB_TAB_{place}", tab(MIST, GROUND, resting_edge)
        yield f"IDB_TAB_{place}_SELECTED", tab(WHITE, STEEL, rect(0, 0, 3, height, BLUE))
        if place != "FIRST":
            yield f"IDB_TAB_{place}_FOLLOWING", tab(MIST, STEEL, rect(0, 1, 30, 2, HAZE), resting_edge)


def pictures():
    return dict([*push_buttons(), *title_buttons(), *tabs()])
