"""The artwork that several pictures share: button symbols, the emblem and the scooter."""

import math

from drawing import area, circle_path, disc, line, placed
from palette import SKY


def _gear():
    tooth = ((-17, 7.6), (-10, 10.4), (10, 10.4), (17, 7.6))  # (degrees from the tooth's middle, radius)
    corners = [(math.radians(middle + offset), radius) for middle in range(30, 390, 60) for offset, radius in tooth]
    outline = "L".join(f"{12 + radius * math.cos(a):.2f} {12 + radius * math.sin(a):.2f}" for a, radius in corners)
    return f"M{outline}Z{circle_path(12, 12, 3)}"


# Outlines on a grid of 24 x 24.
SYMBOLS = {
    "download": "M4 3h16q2 0 2 2v10q0 2-2 2H4q-2 0-2-2V5q0-2 2-2M8 21h8M12 17v4M12 6.5v7M9 10.5l3 3 3-3",
    "chip": "M5 5h14v14H5ZM9 2v3M15 2v3M9 19v3M15 19v3M2 9h3M2 15h3M19 9h3M19 15h3M12 15.5v-7M9 11.5l3-3 3 3",
    "person": circle_path(12, 7.5, 4.5) + "M3.5 21.5q.5-6.5 8.5-6.5t8.5 6.5Z",
    "question": circle_path(12, 12, 10) + "M8.8 9.3q.4-2.8 3.2-2.8t3.1 2.6q0 1.5-1.6 2.4T12 14M12 17.4v.1",
    "gear": _gear(),
    "door": "M12 3H4v18h8M10 12h11M17 8l4 4-4 4",
    "back": "M20 12H4M11 5l-7 7 7 7",
    "restart": "M19.5 14.5a8 8 0 1 1-1.5-7.5l2 2.2M20.5 3.5v6h-6",
    "pulse": "M1.5 13H6l2.5-8 5 15 3-10 1.5 3h4.5",
    "search": circle_path(10, 10, 8) + "M16 16l6 6M10 6v4.5M10 13.9v.1",
    "socket": "M1.5 6h21l-3 12h-15ZM7 10v.1M10.3 10v.1M13.7 10v.1M17 10v.1M8.5 14v.1M12 14v.1M15.5 14v.1",
    "scooter": circle_path(5, 17.5, 3) + circle_path(19, 17.5, 3) + "M13 4.5h3l3 13M3 10.5h6.5v7H13l4-7",
}


def symbol(name, x, y, size, colour):
    """The symbol with its middle at (x, y)."""
    return placed(x - size / 2, y - size / 2, [line(SYMBOLS[name], colour, 1.9)], size / 24)


def emblem(x, bottom, lead=5):
    """A signal trace, 16 high, with `lead` pixels of flat line on both sides. It bears being stretched with its strip."""
    return line(f"M{x} {bottom - 7}h{lead}l3-9 6 16 4-11 2 4h{lead}", SKY, 2)


def scooter(body, trim, metal, lamp, ground):
    """A scooter seen from its right side, 480 x 300, standing on the lower edge."""

    def wheel(x):
        return disc(x, 250, 50, trim) + disc(x, 250, 33, ground) + disc(x, 250, 27, metal) + disc(x, 250, 8, trim)

    return [
        wheel(108),
        wheel(392),
        line("M108 250L190 238", trim, 18),  # swing arm
        line("M354 166L392 250", trim, 10),  # fork
        line("M329 100L318 56M318 54L280 50", trim, 11),  # column and grip
        line("M310 48L300 20", trim, 3) + disc(298, 15, 9, trim),  # mirror
        line("M72 124H38l-6-14M50 124l16 34", trim, 5),  # rack
        line("M34 186l6-15", lamp, 11),
        area("M30 222C30 165 72 138 135 138H222C236 138 238 150 232 164C220 192 220 228 250 228H286"
             "C312 228 322 208 320 180L312 92Q326 84 342 92C360 120 372 152 370 184C340 196 324 222 320 252"
             "H178C168 232 154 222 132 222Z", body),
        area("M331 244C332 204 362 182 396 183C422 184 443 197 452 218C410 200 366 208 346 246Z", body),  # mudguard
        area("M78 134C74 112 90 104 110 107C150 113 180 116 214 113C234 112 238 134 222 134Z", trim),  # seat
        area("M306 44Q326 34 348 40V72Q326 76 310 66Z", body) + area("M351 40a10 16 0 0 1 0 32Z", lamp),
        line("M66 198C76 174 104 164 140 164H190M150 184h36M156 198h28", ground, 3),
        line("M238 224H292", trim, 5),  # foot board
    ]
