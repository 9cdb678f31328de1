"""Writes the tool-button glyphs of the skinned file and folder dialogs as 16 x 16,
16-colour BMP files into the folder given: SP_BACK (an arrow pointing left), SP_UP (a
folder with an arrow pointing up), SP_NEWFOLDER (a folder with a spark), SP_LVSTYLE (four
small tiles), SP_STRETCH (a frame with arrows to its corners), SP_PLAY (a triangle
pointing right) and SP_STOP (a square). Every glyph stands on magenta, which its
lower-left pixel carries, so it is left out when drawn transparent; each has a main
colour of its own (GLYPH_COLOURS) that tests can look for."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from glyph_bitmaps import blank, box, palette16, write_pictures  # noqa: E402
FOLDER = 2
FOLDER_COLOUR = (200, 160, 40)
# Palette index -> (r, g, b); index 3 onwards are the main colours below.
GLYPH_COLOURS = {
    "SP_BACK": (0, 128, 0),
    "SP_UP": (0, 0, 192),
    "SP_NEWFOLDER": (255, 255, 0),
    "SP_LVSTYLE": (0, 128, 128),
    "SP_STRETCH": (128, 0, 128),
    "SP_PLAY": (0, 160, 0),
    "SP_STOP": (192, 0, 0),
}
NAMES = list(GLYPH_COLOURS)
PALETTE = palette16([(255, 0, 255), (0, 0, 0), FOLDER_COLOUR] + [GLYPH_COLOURS[n] for n in NAMES])



def folder():
    pixels = blank()
    box(pixels, 1, 4, 6, 6, FOLDER)  # the tab
    box(pixels, 1, 5, 12, 14, FOLDER)
    return pixels


def back(fill):
    pixels = blank()
    for depth in range(5):  # the head, its tip at column 2
        for y in range(7 - depth, 8 + depth + 1):
            pixels[y][2 + depth] = fill
    for y in range(6, 10):  # the shaft
        for x in range(7, 14):
            pixels[y][x] = fill
    return pixels


def up(fill):
    pixels = folder()
    for depth in range(4):  # the head, its tip at row 1
        for x in range(12 - depth, 12 + depth + 1):
            pixels[1 + depth][x] = fill
    for y in range(5, 10):
        for x in range(11, 14):
            pixels[y][x] = fill
    return pixels


def new_folder(fill):
    pixels = folder()
    for i in range(5):  # a spark of four strokes crossing at (12, 3)
        pixels[3][10 + i] = fill
        pixels[1 + i][12] = fill
        pixels[1 + i][10 + i] = fill
        pixels[5 - i][10 + i] = fill
    return pixels


def tiles(fill):
    pixels = blank()
    for left, top in ((2, 2), (9, 2), (2, 9), (9, 9)):
        box(pixels, left, top, left + 5, top + 5, fill)
    return pixels


def stretch(fill):
    pixels = blank()
    box(pixels, 4, 4, 11, 11, fill)
    for i in range(3):  # arrows from the frame to the four corners
        for x, y in ((1 + i, 1 + i), (14 - i, 1 + i), (1 + i, 14 - i), (14 - i, 14 - i)):
            pixels[y][x] = fill
    return pixels


def play(fill):
    pixels = blank()
    for depth in range(7):  # tip at column 11, base at column 5
        for y in range(7 - (6 - depth), 8 + (6 - depth) + 1):
            if 1 <= y <= 14:
                pixels[y][5 + depth] = fill
    return pixels


def stop(fill):
    pixels = blank()
    box(pixels, 3, 3, 12, 12, fill)
    return pixels


def main(folder_path):
    colour = {n: 3 + i for i, n in enumerate(NAMES)}
    glyphs = {
        "SP_BACK": back(colour["SP_BACK"]),
        "SP_UP": up(colour["SP_UP"]),
        "SP_NEWFOLDER": new_folder(colour["SP_NEWFOLDER"]),
        "SP_LVSTYLE": tiles(colour["SP_LVSTYLE"]),
        "SP_STRETCH": stretch(colour["SP_STRETCH"]),
        "SP_PLAY": play(colour["SP_PLAY"]),
        "SP_STOP": stop(colour["SP_STOP"]),
    }
    write_pictures(folder_path, glyphs, PALETTE)


if __name__ == "__main__":
    main(sys.argv[1])
