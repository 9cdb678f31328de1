"""Writes the file boxes' pictures as 16 x 16, 16-colour BMP files into the folder given:
the drive kinds SP_FLOPPY, SP_HARD, SP_NETWORK, SP_CDROM, SP_RAM and the folders
SP_OPENFOLDER, SP_CLOSEDFOLDER, SP_CURRENTFOLDER. Every picture stands on magenta, which
its lower-left pixel carries, so it is left out when drawn transparent; each has a main
colour of its own (KIND_COLOURS) that tests can look for."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from glyph_bitmaps import BLACK, blank, box, palette16, write_pictures  # noqa: E402
# Palette index -> (r, g, b); index 2 onwards are the main colours below.
KIND_COLOURS = {
    "SP_FLOPPY": (0, 0, 160),
    "SP_HARD": (128, 128, 128),
    "SP_NETWORK": (0, 128, 0),
    "SP_CDROM": (192, 192, 0),
    "SP_RAM": (160, 0, 0),
    "SP_OPENFOLDER": (255, 200, 0),
    "SP_CLOSEDFOLDER": (200, 140, 0),
    "SP_CURRENTFOLDER": (0, 160, 160),
}
NAMES = list(KIND_COLOURS)
PALETTE = palette16([(255, 0, 255), (0, 0, 0)] + [KIND_COLOURS[n] for n in NAMES])



def drive(fill, marks):
    """A drive case with its kind's marks (a list of (x, y) in black)."""
    pixels = blank()
    box(pixels, 1, 5, 14, 11, fill)
    for x, y in marks:
        pixels[y][x] = BLACK
    return pixels


def folder(fill, open_folder):
    pixels = blank()
    box(pixels, 1, 3, 6, 5, fill)  # the tab
    box(pixels, 1, 4, 14, 13, fill)
    if open_folder:  # the front flap, shifted right
        box(pixels, 4, 8, 15, 13, fill)
    return pixels


def main(folder_path):
    colour = {n: 2 + i for i, n in enumerate(NAMES)}
    pictures = {
        "SP_FLOPPY": drive(colour["SP_FLOPPY"], [(4, 7), (5, 7), (6, 7)]),
        "SP_HARD": drive(colour["SP_HARD"], [(12, 9)]),
        "SP_NETWORK": drive(colour["SP_NETWORK"], [(7, 12), (7, 13), (4, 14), (5, 14), (6, 14), (7, 14), (8, 14)]),
        "SP_CDROM": drive(colour["SP_CDROM"], [(6, 8), (7, 8), (8, 8)]),
        "SP_RAM": drive(colour["SP_RAM"], [(3, 12), (6, 12), (9, 12), (12, 12)]),
        "SP_OPENFOLDER": folder(colour["SP_OPENFOLDER"], True),
        "SP_CLOSEDFOLDER": folder(colour["SP_CLOSEDFOLDER"], False),
        "SP_CURRENTFOLDER": folder(colour["SP_CURRENTFOLDER"], True),
    }
    write_pictures(folder_path, pictures, PALETTE)


if __name__ == "__main__":
    main(sys.argv[1])
