#!/usr/bin/env python3
"""Packs the program's icon pictures velmora-16.png ... velmora-256.png into
velmora.ico, the icon embedded in the Windows program, next to this script.

Each size goes in as its PNG file, byte for byte (Windows reads PNG entries of
any size), so the Windows icon shows exactly the pictures the Linux desktop
shows. Run it again whenever the PNG files change; a test checks that the two
agree.
"""

import pathlib
import struct

SIZES = [16, 32, 48, 64, 128, 256]


def png_bits_per_pixel(png: bytes) -> int:
    # IHDR: bit depth and colour type follow width and height.
    bit_depth, colour_type = png[24], png[25]
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour_type]
    return bit_depth * channels


def main() -> None:
    folder = pathlib.Path(__file__).resolve().parent
    pictures = [(size, (folder / f"velmora-{size}.png").read_bytes()) for size in SIZES]
    header = struct.pack("<HHH", 0, 1, len(pictures))  # reserved, type 1 = icon, count
    directory = b""
    data = b""
    offset = len(header) + 16 * len(pictures)
    for size, png in pictures:
        # Width and height 0 mean 256.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1,
                                 png_bits_per_pixel(png), len(png), offset + len(data))
        data += png
    (folder / "velmora.ico").write_bytes(header + directory + data)


if __name__ == "__main__":
    main()
