"""The BMP writer of the skin library's small glyph generators
(skin/controls/make_calendar_pictures.py, skin/shell/make_file_pictures.py)."""
import struct

SIZE = 16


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
