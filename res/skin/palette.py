"""The skin's colours. They are chosen around the program's fixed ones: the ground and the violet list rows."""

GROUND = "#F1F3F9"
WHITE = "#FFFFFF"
BLACK = "#000000"

NAVY = "#1C2540"  # title strips, frames, the bottom band, displays
SLATE = "#3B4874"  # bands under white labels
STEEL = "#8794B8"  # outlines
MIST = "#D5DBEB"
HAZE = "#E6EAF5"

BLUE = "#1F6FBF"
SKY = "#5FC8FF"
AMBER = "#FFB224"
RED = "#C8372D"

# Shrinking a bitmap ANDs neighbouring pixels. This colour's bits are all set in GROUND, so the two mix to itself.
SEPARATOR = "#C1D1E1"
