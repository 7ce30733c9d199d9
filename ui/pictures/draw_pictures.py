#!/usr/bin/env python3
"""Draws the program's two pictures and writes them as indexed PNG files.

king.png   20 x 20, 8 bits per pixel: a grey chess king on pink (255, 51, 153).
           The button treats the colour of the bottom-left pixel as transparent,
           so that pixel must stay pink.
velmora.png 16 x 16, 4 bits per pixel (16 colours): a grey chess pawn, the
           program's icon; palette entry 0 is fully transparent.

Each piece is described row by row by its half width around the vertical centre
line; the outline and the shading follow from that profile. Run this script from
any directory to regenerate both files next to it; it needs only Python 3.
"""

import pathlib
import struct
import zlib

PINK = (255, 51, 153)
OUTLINE = (64, 64, 64)
GREY = (160, 160, 160)
HIGHLIGHT = (208, 208, 208)
SHADOW = (128, 128, 128)

# Half widths of the king, top row first (0 = row left empty).
KING_PROFILE = [0, 1, 3, 1, 3, 5, 6, 6, 5, 4, 3, 3, 4, 4, 5, 4, 5, 7, 7, 0]
# Half widths of the pawn, top row first.
PAWN_PROFILE = [0, 0, 2, 3, 3, 2, 3, 2, 2, 3, 3, 4, 5, 6, 6, 0]

# The 16-colour palette of the icon: entry 0 is the transparent background,
# the rest are the classic 16-colour display colours without magenta.
ICON_PALETTE = [
    (255, 0, 255), (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192), (128, 128, 128),
    (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (0, 255, 255),
    (255, 255, 255),
]


def shade(profile, size, background, outline, body, highlight, shadow):
    """Returns rows of colours: the profile's shape, outlined and shaded."""
    centre = size // 2
    inside = [[False] * size for _ in range(size)]
    for y, half in enumerate(profile):
        for x in range(centre - half, centre + half):
            inside[y][x] = True

    def filled(x, y):
        return 0 <= x < size and 0 <= y < size and inside[y][x]

    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            if not inside[y][x]:
                row.append(background)
            elif not all(filled(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                row.append(outline)
            elif not filled(x - 2, y):
                row.append(highlight)  # light falls from the left
            elif not filled(x + 2, y):
                row.append(shadow)
            else:
                row.append(body)
        rows.append(row)
    return rows


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def write_indexed_png(path, rows, palette, bit_depth, transparent_index=None):
    height, width = len(rows), len(rows[0])
    per_byte = 8 // bit_depth
    raw = bytearray()
    for row in rows:
        raw.append(0)  # filter type: none
        indices = [palette.index(colour) for colour in row]
        for start in range(0, width, per_byte):
            byte = 0
            group = indices[start:start + per_byte]
            group += [0] * (per_byte - len(group))
            for index in group:
                byte = (byte << bit_depth) | index
            raw.append(byte)
    chunks = [png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, bit_depth, 3, 0, 0, 0)),
              png_chunk(b"PLTE", b"".join(bytes(c) for c in palette))]
    if transparent_index is not None:
        chunks.append(png_chunk(b"tRNS", bytes([255] * transparent_index + [0])))
    chunks.append(png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
    chunks.append(png_chunk(b"IEND", b""))
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + b"".join(chunks))


def main():
    here = pathlib.Path(__file__).resolve().parent

    king = shade(KING_PROFILE, 20, PINK, OUTLINE, GREY, HIGHLIGHT, SHADOW)
    assert king[19][0] == PINK, "the bottom-left pixel names the transparent colour"
    write_indexed_png(here / "king.png", king, [PINK, OUTLINE, GREY, HIGHLIGHT, SHADOW], 8)

    background = ICON_PALETTE[0]
    pawn = shade(PAWN_PROFILE, 16, background, (0, 0, 0), (128, 128, 128),
                 (192, 192, 192), (128, 128, 128))
    write_indexed_png(here / "velmora.png", pawn, ICON_PALETTE, 4, transparent_index=0)


if __name__ == "__main__":
    main()
