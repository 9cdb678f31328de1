"""Writes the month calendar's step-button glyphs as 16 x 16, 16-colour BMP files into the
folder given: SP_PRIORMONTH.bmp and SP_NEXTMONTH.bmp (one black triangle pointing left or
right) and SP_PRIORYEAR.bmp and SP_NEXTYEAR.bmp (two), on magenta, the colour left out
when drawn transparent."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from glyph_bitmaps import SIZE, palette16, write_pictures  # noqa: E402
BACKGROUND, BLACK = 1, 0  # palette indexes
PALETTE = palette16([(0, 0, 0), (255, 0, 255)])


def triangles(starts, pointing_left):
    """Triangles 4 wide and 7 high, their tips at the given columns, centred vertically."""
    pixels = [[BACKGROUND] * SIZE for _ in range(SIZE)]
    for tip in starts:
        for depth in range(4):
            x = tip + depth if pointing_left else tip - depth
            for y in range(8 - depth, 8 + depth + 1):
                pixels[y - 1][x] = BLACK
    return pixels


def main(folder):
    glyphs = {
        "SP_PRIORMONTH": triangles([6], True),
        "SP_NEXTMONTH": triangles([9], False),
        "SP_PRIORYEAR": triangles([3, 8], True),
        "SP_NEXTYEAR": triangles([7, 12], False),
    }
    write_pictures(folder, glyphs, PALETTE)


if __name__ == "__main__":
    main(sys.argv[1])
