"""The BMP writer and drawing helpers of the skin library's small glyph generators
(skin/controls/make_calendar_pictures.py, skin/shell/make_file_pictures.py,
skin/shell/make_dialog_glyphs.py)."""
import os
import struct

SIZE = 16
# The palette indexes of the transparent magenta background and of black.
BACKGROUND, BLACK = 0, 1


def blank():
    """A SIZE x SIZE picture of background only."""
    return [[BACKGROUND] * SIZE for _ in range(SIZE)]


def box(pixels, left, top, right, bottom, fill):
    """A filled rectangle with a black outline (right and bottom inclusive)."""
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            edge = y in (top, bottom) or x in (left, right)
            pixels[y][x] = BLACK if edge else fill


def palette16(colours):
    """The 16 palette entries: `colours` in order, the rest black."""
    return list(colours) + [(0, 0, 0)] * (16 - len(colours))


def write_pictures(folder, pictures, palette):
    """Writes each picture of `pictures` (name -> pixels) as folder/<name>.bmp, making the
    folder when it is missing."""
    os.makedirs(folder, exist_ok=True)
    for name, pixels in pictures.items():
        write_bmp(os.path.join(folder, name + ".bmp"), pixels, palette)


def write_bmp(path, pixels, palette):
    """Writes a SIZE x SIZE, 16-colour BMP file. pixels: rows of palette indexes, top row
    first; palette: 16 (r, g, b) entries."""
    row_bytes = (SIZE // 2 + 3) // 4 * 4
    rows = b""
    for row in reversed(pixels):
        packed = bytes((row[x] << 4) | row[x + 1] for x in range(0, SIZE, 2))
        rows += packed + b"\0" * (row_bytes - len(packed))
    colours = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    offset = 14 + 40 + len(colours)
    header = struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 4, 0, len(rows), 2835, 2835, 16, 16)
    with open(path, "wb") as f:
        f.write(header + info + colours + rows)
