#!/usr/bin/env python3
"""Draws the program's pictures and writes them as PNG files next to this script.

king-20.png, king-25.png, king-30.png, king-35.png, king-40.png
    The button picture, 20 x 20 at 1x and redrawn for the display scalings
    1.25x, 1.5x, 1.75x and 2x: a grey chess king on a transparent background,
    8 bits per pixel with a 236-entry palette whose entry 0 is fully
    transparent (the PNG's own transparency, which the window and the page
    both draw as it is). No edge is smoothed: every pixel is either the
    king's, fully opaque, or background.
velmora-16.png
    The program's icon at 16 x 16, 4 bits per pixel (16 colours): a grey chess
    pawn; palette entry 0 is fully transparent.
velmora-32.png ... velmora-256.png
    The same icon at the larger sizes desktops ask for, rendered from the
    scalable icon packaging/velmora.svg with rsvg-convert (Debian package
    librsvg2-bin), which only this script needs.

Each pixel-drawn piece is described by its width along its height; the
outline and the shading follow from that profile, one device pixel at a time,
so every size is drawn for its own pixel grid rather than scaled from another.
Run this script from any directory to regenerate every file.
"""

import pathlib
import struct
import subprocess
import zlib

# The background: transparent black, the pixels Qt and browsers leave undrawn.
CLEAR = (0, 0, 0)
OUTLINE = (64, 64, 64)
GREY = (160, 160, 160)
HIGHLIGHT = (208, 208, 208)
SHADOW = (128, 128, 128)

# The king in a 20-unit square: pieces (top, bottom, half width at top, half
# width at bottom), the half width changing linearly in between. Where pieces
# overlap the wider counts. At 20 pixels this gives the hand-drawn rows
# 0 1 3 1 3 5 6 6 5 4 3 3 4 4 5 4 5 7 7 0; larger sizes follow the same curves.
KING_PIECES = [
    (1, 4, 1, 1),  # upright of the cross
    (2, 3, 3, 3),  # bar of the cross
    (4, 5.5, 2.5, 5),  # head, widening
    (5.5, 6.5, 5, 6),
    (6.5, 7.5, 6, 6),
    (7.5, 10.5, 6, 3),  # head narrowing into the neck
    (10.5, 12, 3, 3),  # neck
    (12, 14, 4, 4),  # collar
    (14, 15, 5, 5),  # ring
    (15, 16, 4, 4),
    (16, 17, 5, 5),
    (17, 19, 7, 7),  # foot
]
KING_SIZES = {20: 1.0, 25: 1.25, 30: 1.5, 35: 1.75, 40: 2.0}

# Widths of the pawn at 16 pixels, top row first.
PAWN_PROFILE = [0, 0, 4, 6, 6, 4, 6, 4, 4, 6, 6, 8, 10, 12, 12, 0]
ICON_SIZES = [32, 48, 64, 128, 256]

# The 16-colour palette of the small icon: entry 0 is the transparent
# background, the rest are the classic 16-colour display colours without magenta.
ICON_PALETTE = [
    (255, 0, 255), (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192), (128, 128, 128),
    (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (0, 255, 255),
    (255, 255, 255),
]


def half_width(pieces, unit_y):
    """The half width of the piece at height unit_y, in units."""
    widest = 0.0
    for top, bottom, at_top, at_bottom in pieces:
        if top <= unit_y < bottom:
            widest = max(widest, at_top + (at_bottom - at_top) * (unit_y - top) / (bottom - top))
    return widest


def profile_at(pieces, size, scale):
    """Widths in pixels, one per pixel row, sampled at the rows' centres.

    A row can only be centred in the picture if its width has the parity of
    the picture's: even pictures get the nearest even width, odd ones the
    nearest odd width (and nothing where the piece has no width)."""
    widths = []
    for y in range(size):
        half = half_width(pieces, (y + 0.5) / scale) * scale
        if size % 2 == 0:
            widths.append(2 * int(half + 0.5))
        else:
            widths.append(2 * int(half) + 1 if half > 0 else 0)
    return widths


def shade(profile, size, background, outline, body, highlight, shadow, line=1):
    """Returns rows of colours: the profile's shape, centred, outlined and shaded.

    profile holds the width of each row in pixels. line is the width of the
    outline in pixels; the highlight and the shadow are as wide again, just
    inside it."""
    inside = [[False] * size for _ in range(size)]
    for y, width in enumerate(profile):
        left = (size - width) // 2
        for x in range(left, left + width):
            inside[y][x] = True

    def filled(x, y):
        return 0 <= x < size and 0 <= y < size and inside[y][x]

    def near_edge(x, y, reach):
        return not all(filled(x + dx, y + dy)
                       for d in range(1, reach + 1)
                       for dx, dy in ((d, 0), (-d, 0), (0, d), (0, -d)))

    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            if not inside[y][x]:
                row.append(background)
            elif near_edge(x, y, line):
                row.append(outline)
            elif not filled(x - 2 * line, y):
                row.append(highlight)  # light falls from the left
            elif not filled(x + 2 * line, y):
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

    # The button's palette has 236 entries, as the picture's format asks: the
    # transparent background first, then the four colours in use; the entries
    # after them stay black and are never used.
    king_palette = [CLEAR, OUTLINE, GREY, HIGHLIGHT, SHADOW]
    king_palette += [(0, 0, 0)] * (236 - len(king_palette))
    for size, scale in KING_SIZES.items():
        # One-pixel lines at every size: a larger picture gains detail rather
        # than thicker strokes.
        king = shade(profile_at(KING_PIECES, size, scale), size, CLEAR, OUTLINE, GREY,
                     HIGHLIGHT, SHADOW)
        write_indexed_png(here / f"king-{size}.png", king, king_palette, 8, transparent_index=0)

    background = ICON_PALETTE[0]
    pawn = shade(PAWN_PROFILE, 16, background, (0, 0, 0), (128, 128, 128),
                 (192, 192, 192), (128, 128, 128))
    write_indexed_png(here / "velmora-16.png", pawn, ICON_PALETTE, 4, transparent_index=0)

    scalable = here.parent.parent / "packaging" / "velmora.svg"
    for size in ICON_SIZES:
        subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size),
                        "--output", str(here / f"velmora-{size}.png"), str(scalable)],
                       check=True)


if __name__ == "__main__":
    main()
