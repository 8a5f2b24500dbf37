#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
#
# Writes the 16, 22, 24 and 32 pixel icons, drawn pixel by pixel for their
# size (a scaled-down picture would blur the digits into grey and the frame
# into a pale line): the picture with its sun and hill, its three channel
# bars, and a base-2 digit string, at 32 pixels both of the large icon's
# strings. Only the standard library; the same bytes on every run.
# Usage: python3 smallicons.py [FOLDER]   (default: this script's folder)
import os
import struct
import sys
import zlib

COLOURS = {
    '.': (0, 0, 0, 0),
    'k': (0x3a, 0x3a, 0x3a, 255),   # frame
    'w': (0xf4, 0xf1, 0xea, 255),   # card
    's': (0x7f, 0xb6, 0xe6, 255),   # sky
    'y': (0xf2, 0xc2, 0x30, 255),   # sun
    'g': (0x3f, 0x8f, 0x3f, 255),   # hill
    'r': (0xd8, 0x3a, 0x3a, 255),   # red plane
    'G': (0x3a, 0xa8, 0x3a, 255),   # green plane
    'b': (0x3a, 0x5f, 0xd8, 255),   # blue plane and digits
}

ICON_16 = [
    ".kkkkkkkkkkkkkk.",
    "kwwwwwwwwwwwwwwk",
    "kwsssssssswrrrwk",
    "kwssssssyywrrrwk",
    "kwssssssyywwwwwk",
    "kwssgssssswGGGwk",
    "kwsggggsgswGGGwk",
    "kwgggggggswwwwwk",
    "kwggggggggwbbbwk",
    "kwggggggggwbbbwk",
    "kwwwwwwwwwwwwwwk",
    "kwwbwbbbwbwbwwwk",
    "kwwbwbwbwbwbwwwk",
    "kwwbwbbbwbwbwwwk",
    "kwwwwwwwwwwwwwwk",
    ".kkkkkkkkkkkkkk.",
]

ICON_22 = [
    "..kkkkkkkkkkkkkkkkkk..",
    ".kwwwwwwwwwwwwwwwwwwk.",
    "kwwwwwwwwwwwwwwwwwwwwk",
    "kwwkkkkkkkkkkkwwwwwwwk",
    "kwwksssssssssskwrrrrwk",
    "kwwksssssssyyskwrrrrwk",
    "kwwksssssssyyskwwwwwwk",
    "kwwksssgsssssskwGGGGwk",
    "kwwkssggggssgskwGGGGwk",
    "kwwksgggggggggkwwwwwwk",
    "kwwkggggggggggkwbbbbwk",
    "kwwkggggggggggkwbbbbwk",
    "kwwkkkkkkkkkkkkwwwwwwk",
    "kwwwwwwwwwwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwwwwwwwk",
    "kwwwwbwwbbbwwbwwbwwwwk",
    "kwwwbbwwbwbwbbwbbwwwwk",
    "kwwwwbwwbwbwwbwwbwwwwk",
    "kwwwwbwwbwbwwbwwbwwwwk",
    "kwwwwbwwbbbwwbwwbwwwwk",
    ".kwwwwwwwwwwwwwwwwwwk.",
    "..kkkkkkkkkkkkkkkkkk..",
]


ICON_24 = [
    "..kkkkkkkkkkkkkkkkkkkk..",
    ".kwwwwwwwwwwwwwwwwwwwwk.",
    "kwwwwwwwwwwwwwwwwwwwwwwk",
    "kwwkkkkkkkkkkkkwrrrrrwwk",
    "kwwksssssssssskwrrrrrwwk",
    "kwwksssssssyyskwrrrrrwwk",
    "kwwksssssssyyskwwwwwwwwk",
    "kwwksssssssssskwGGGGGwwk",
    "kwwksssgsssssskwGGGGGwwk",
    "kwwkssgggssgsskwGGGGGwwk",
    "kwwksggggggggskwwwwwwwwk",
    "kwwkggggggggggkwbbbbbwwk",
    "kwwkggggggggggkwbbbbbwwk",
    "kwwkkkkkkkkkkkkwbbbbbwwk",
    "kwwwwwwwwwwwwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwwwwwwwwwk",
    "kwwwbwwwbbbwwwbwwwwbwwwk",
    "kwwbbwwwbwbwwbbwwwbbwwwk",
    "kwwwbwwwbwbwwwbwwwwbwwwk",
    "kwwwbwwwbwbwwwbwwwwbwwwk",
    "kwwbbbwwbbbwwbbbwwbbbwwk",
    "kwwwwwwwwwwwwwwwwwwwwwwk",
    ".kwwwwwwwwwwwwwwwwwwwwk.",
    "..kkkkkkkkkkkkkkkkkkkk..",
]

ICON_32 = [
    "...kkkkkkkkkkkkkkkkkkkkkkkkkk...",
    "..kwwwwwwwwwwwwwwwwwwwwwwwwwwk..",
    ".kwwwwwwwwwwwwwwwwwwwwwwwwwwwwk.",
    "kwwkkkkkkkkkkkkkkkkwwrrrrrrrrwwk",
    "kwwksssssssssssssskwwrrrrrrrrwwk",
    "kwwkssssssssssyysskwwrrrrrrrrwwk",
    "kwwksssssssssyyyyskwwwwwwwwwwwwk",
    "kwwksssssssssyyyyskwwwwwwwwwwwwk",
    "kwwkssssssssssyysskwwGGGGGGGGwwk",
    "kwwkssssgssssssssskwwGGGGGGGGwwk",
    "kwwksssgggssssgssskwwGGGGGGGGwwk",
    "kwwkssgggggssgggsskwwwwwwwwwwwwk",
    "kwwksggggggggggggskwwwwwwwwwwwwk",
    "kwwkggggggggggggggkwwbbbbbbbbwwk",
    "kwwkggggggggggggggkwwbbbbbbbbwwk",
    "kwwkkkkkkkkkkkkkkkkwwbbbbbbbbwwk",
    "kwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwk",
    "kwwwwwwwbwwwbbbwwwbwwwwbwwwwwwwk",
    "kwwwwwwbbwwwbwbwwbbwwwbbwwwwwwwk",
    "kwwwwwwwbwwwbwbwwwbwwwwbwwwwwwwk",
    "kwwwwwwwbwwwbwbwwwbwwwwbwwwwwwwk",
    "kwwwwwwbbbwwbbbwwbbbwwbbbwwwwwwk",
    "kwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwk",
    "kwwwwwwrrrwwwrwwwwrwwwrrrwwwwwwk",
    "kwwwwwwrwrwwrrwwwrrwwwrwrwwwwwwk",
    "kwwwwwwrwrwwwrwwwwrwwwrwrwwwwwwk",
    "kwwwwwwrwrwwwrwwwwrwwwrwrwwwwwwk",
    "kwwwwwwrrrwwrrrwwrrrwwrrrwwwwwwk",
    ".kwwwwwwwwwwwwwwwwwwwwwwwwwwwwk.",
    "..kwwwwwwwwwwwwwwwwwwwwwwwwwwk..",
    "...kkkkkkkkkkkkkkkkkkkkkkkkkk...",
]


def png(rows):
    height, width = len(rows), len(rows[0])
    assert all(len(row) == width for row in rows), 'ragged rows'
    raw = b''.join(b'\0' + b''.join(bytes(COLOURS[c]) for c in row) for row in rows)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    return (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for size, rows in ((16, ICON_16), (22, ICON_22), (24, ICON_24), (32, ICON_32)):
        assert len(rows) == size
        with open(os.path.join(folder, f'goruntu-isleme-{size}.png'), 'wb') as out:
            out.write(png(rows))


if __name__ == '__main__':
    main()
