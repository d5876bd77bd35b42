#!/usr/bin/env python3
"""Generates src/platform/screen_font.cpp, the bitmap fonts of the software screen.

The glyphs come from the "misc-fixed" fonts of the X Window System (font-misc-misc, public
domain: "Public domain font.  Share and enjoy."), as Debian's package xfonts-base installs them:
6x12 for the small font, 8x13 for the normal font, 9x15 for the large font and 5x8 for the
narrow font (4-pixel digits: the row numbers of the editable tables, in the few pixels left of a
table).  Each font is
read in the PCF format (gzip-compressed) and every byte 0x00 to 0xFF of code page 850 is mapped
to its glyph by its Unicode code point: bytes 0x20 to 0xFF by code page 850 itself, the bytes
0x01 to 0x1F and 0x7F by the symbols the DOS screen shows for them (those of code page 437).
Five bytes carry unit and relation signs in every face (UNIT_SIGNS), and a fourth face, the symbol font, holds
Greek letters and signs at the bytes the print list's symbol font uses; the small font, which
writes the indices, holds the same Greek letters (INDEX_SIGNS).
A byte whose glyph the font lacks stays blank.

Usage: gen_screen_font.py [FONT_DIR] > src/platform/screen_font.cpp
FONT_DIR defaults to /usr/share/fonts/X11/misc (apt-get install xfonts-base; or unpack its .deb
with "apt-get download xfonts-base && dpkg-deb -x xfonts-base_*.deb DIR" and pass
DIR/usr/share/fonts/X11/misc).  Only needed to regenerate the table: the build does not run it.
"""
import gzip
import os
import struct
import sys

FACES = [  # (name in the table, PCF file, its Greek: None, "symbol" or "index")
    ("small", "6x12.pcf.gz", "index"),
    ("normal", "8x13.pcf.gz", None),
    ("large", "9x15.pcf.gz", None),
    ("symbol", "8x13.pcf.gz", "symbol"),
    ("narrow", "5x8.pcf.gz", None),
]

# Signs every face draws in place of the code-page-850 character of the byte (characters that
# this program's texts never use): the exponent 3 of "kg/m3" and the per-mille sign of strains,
# and the relations of the texts' conditions, which stand on the bytes of code page 437: "≥" on
# 0xF2 (850: double low line), "≤" on 0xF3 (850: three quarters), "≈" on 0xF7 (850: cedilla), as
# the print list and the terminal read them ("Blechdicke t_max ≥ 3 mm", "max t ≤ 40 mm").
UNIT_SIGNS = {0xFA: 0x00B3, 0x89: 0x2030, 0xF2: 0x2265, 0xF3: 0x2264, 0xF7: 0x2248}

# The symbol font (font code 0x1000): the Greek letters in the order of the Latin letters a to z
# at the bytes 0xBA to 0xD3, and some further signs and capitals, as the print list's symbol
# font holds them.
SYMBOL_LETTERS = [
    0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9,
    0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1,
    0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6,
]
SYMBOL_SIGNS = {
    0x88: 0x2192, 0x8C: 0x2300, 0xA3: 0x0394, 0xA5: 0x03A6, 0xB0: 0x03B8, 0xB2: 0x03A3,
    0xB8: 0x03A8, 0xD5: 0x03BA, 0xD6: 0x03C4, 0xDA: 0x03B8, 0xE0: 0x03B1, 0xEC: 0x221E,
    0xF2: 0x2265, 0xF3: 0x2264, 0xF7: 0x2248,
    # "perpendicular" and "parallel" in running text ("kurzes Langloch perpendicular Kraftrichtg.")
    0x87: 0x22A5, 0x86: 0x2225,
}
# The small font (font code 0x1002) writes the indices beside a symbol ("sigma" with index
# "tau"), so it carries the symbol font's Greek letters at the same bytes, and those of its
# further signs that stand on box-drawing and shading bytes or on the signs 0xF2, 0xF3, 0xF7.
# The signs on Latin letters (0x88 e circumflex, 0xA3 u acute, 0xE0 O acute and the like) stay
# letters there: the small font also writes the notes of the pages, in German.
INDEX_SIGNS = {byte: SYMBOL_SIGNS[byte] for byte in (0xB0, 0xB2, 0xDA, 0xF2, 0xF3, 0xF7)}
# tau also stands on 0xD6 (I acute), a letter German never writes: the indices "tau" of
# "lambda tau" and of the shear stresses use that byte.
INDEX_SIGNS[0xD6] = SYMBOL_SIGNS[0xD6]
# The indices "perpendicular" and "parallel" of the weld forces (M with index "perpendicular,Ed")
# stand on 0x87 (c cedilla) and 0x86 (a ring), letters German never writes either.
INDEX_SIGNS[0x87] = 0x22A5
INDEX_SIGNS[0x86] = 0x2225
# Infinity of the strengths for any thickness (f with index "y,infinity") stands on 0xEC (y acute).
INDEX_SIGNS[0xEC] = 0x221E

# The misc-fixed faces of 8 and more pixels draw lambda with a closed bowl that reads as a
# delta or an eth on the screen; the symbol face takes the plain lambda of the 6-pixel face,
# two pixels in from the left and two rows down, instead (rows as drawn, "#" a set pixel).
SYMBOL_LAMBDA = [
    "........", "........", "..#.....", "...#....", "...#....", "....#...", "....#...",
    "...#.#..", "...#.#..", "..#...#.", "..#...#.", "........", "........",
]

# The DOS symbols of the control bytes (code page 437 shows them the same way as 850).
CONTROL_SYMBOLS = [
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
]

PCF_ACCELERATORS = 1 << 1
PCF_METRICS = 1 << 2
PCF_BITMAPS = 1 << 3
PCF_BDF_ENCODINGS = 1 << 5
PCF_BDF_ACCELERATORS = 1 << 8


def code_point(byte, greek=None):
    if greek and 0xBA <= byte <= 0xD3:
        return SYMBOL_LETTERS[byte - 0xBA]
    signs = SYMBOL_SIGNS if greek == "symbol" else INDEX_SIGNS if greek == "index" else {}
    if byte in signs:
        return signs[byte]
    if byte in UNIT_SIGNS:
        return UNIT_SIGNS[byte]
    if byte < 0x20:
        return CONTROL_SYMBOLS[byte]
    if byte == 0x7F:
        return 0x2302
    return ord(bytes([byte]).decode("cp850"))


class Reader:
    def __init__(self, data, offset):
        self.data = data
        self.pos = offset
        self.format = struct.unpack_from("<I", data, offset)[0]
        self.pos += 4
        self.big = bool(self.format & (1 << 2))

    def int(self, size=4):
        fmt = {1: "b", 2: "h", 4: "i"}[size]
        value = struct.unpack_from((">" if self.big else "<") + fmt, self.data, self.pos)[0]
        self.pos += size
        return value

    def byte(self):
        value = self.data[self.pos]
        self.pos += 1
        return value


def read_pcf(path, greek=None):
    data = gzip.open(path).read()
    if data[:4] != b"\x01fcp":
        raise SystemExit(f"{path}: not a PCF font")
    count = struct.unpack_from("<i", data, 4)[0]
    tables = {}
    for i in range(count):
        kind, fmt, size, offset = struct.unpack_from("<iiii", data, 8 + 16 * i)
        tables[kind] = offset

    # Font ascent and descent.
    acc = Reader(data, tables.get(PCF_BDF_ACCELERATORS, tables.get(PCF_ACCELERATORS)))
    acc.pos += 8
    font_ascent, font_descent = acc.int(), acc.int()

    # Glyph metrics.
    r = Reader(data, tables[PCF_METRICS])
    metrics = []
    if r.format & 0x100:
        n = r.int(2)
        for _ in range(n):
            lsb, rsb, width, ascent, descent = (r.byte() - 0x80 for _ in range(5))
            metrics.append((lsb, rsb, width, ascent, descent))
    else:
        n = r.int()
        for _ in range(n):
            lsb, rsb, width, ascent, descent, _attr = (r.int(2) for _ in range(6))
            metrics.append((lsb, rsb, width, ascent, descent))

    # Bitmaps.
    r = Reader(data, tables[PCF_BITMAPS])
    n = r.int()
    offsets = [r.int() for _ in range(n)]
    sizes = [r.int() for _ in range(4)]
    pad_index = r.format & 3
    base = r.pos
    msbit_first = bool(r.format & (1 << 3))
    msbyte_first = bool(r.format & (1 << 2))
    unit = 1 << ((r.format >> 4) & 3)
    raw = bytearray(data[base:base + sizes[pad_index]])
    if not msbit_first:
        raw = bytearray(int(f"{b:08b}"[::-1], 2) for b in raw)
    if msbit_first != msbyte_first and unit > 1:
        for i in range(0, len(raw), unit):
            raw[i:i + unit] = raw[i:i + unit][::-1]
    pad = 1 << pad_index

    # Encodings.
    r = Reader(data, tables[PCF_BDF_ENCODINGS])
    min2, max2, min1, max1, _default = (r.int(2) for _ in range(5))
    cols = max2 - min2 + 1
    indices = [r.int(2) & 0xFFFF for _ in range(cols * (max1 - min1 + 1))]

    def glyph_index(cp):
        b1, b2 = cp >> 8, cp & 0xFF
        if not (min1 <= b1 <= max1 and min2 <= b2 <= max2):
            return None
        index = indices[(b1 - min1) * cols + (b2 - min2)]
        return None if index == 0xFFFF else index

    cell_width = metrics[glyph_index(ord("M"))][2]
    height = font_ascent + font_descent
    glyphs = []
    for byte in range(256):
        rows = [0] * height
        cp = code_point(byte, greek)
        index = glyph_index(cp) if cp else None
        if index is not None:
            lsb, rsb, _width, ascent, descent = metrics[index]
            w = rsb - lsb
            stride = ((w + 7) // 8 + pad - 1) // pad * pad
            for gy in range(ascent + descent):
                y = font_ascent - ascent + gy
                if not 0 <= y < height:
                    continue
                for gx in range(w):
                    x = lsb + gx
                    b = raw[offsets[index] + gy * stride + gx // 8]
                    if b & (0x80 >> (gx % 8)) and 0 <= x < cell_width:
                        rows[y] |= 0x8000 >> x
        glyphs.append(rows)
    if greek == "symbol" and cell_width == 8 and height == len(SYMBOL_LAMBDA):
        glyphs[0xC5] = [sum(0x8000 >> x for x, c in enumerate(row) if c == "#") for row in SYMBOL_LAMBDA]
    return cell_width, height, font_ascent, glyphs


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/fonts/X11/misc"
    out = []
    out.append("// Bitmap fonts of the software screen, generated by tools/gen_screen_font.py: do not edit.")
    out.append("// Glyphs of the X Window System \"misc-fixed\" fonts 6x12, 8x13, 9x15 and 5x8 (font-misc-misc,")
    out.append("// public domain: \"Public domain font.  Share and enjoy.\"; Debian package xfonts-base),")
    out.append("// indexed by code-page-850 byte.  One 16-bit word per pixel row, bit 15 the leftmost pixel.")
    out.append('#include "platform/screen_font.h"')
    out.append("")
    out.append("namespace {")
    faces = []
    for name, file, greek in FACES:
        width, height, ascent, glyphs = read_pcf(os.path.join(folder, file), greek)
        faces.append((name, width, height, ascent))
        kind = {"symbol": ", the symbol font's signs", "index": ", with the Greek letters of the indices"}.get(greek, "")
        out.append(f"// {file}{kind}: {width} x {height} pixels, ascent {ascent}.")
        out.append(f"const unsigned short k_{name}_rows[256 * {height}] = {{")
        for byte, rows in enumerate(glyphs):
            words = ", ".join(f"0x{v:04X}" for v in rows)
            out.append(f"    {words},  // 0x{byte:02X}")
        out.append("};")
        out.append("")
    out.append("}  // namespace")
    out.append("")
    for name, width, height, ascent in faces:
        out.append(f"const ScreenFontFace kScreenFont_{name.capitalize()} = "
                   f"{{{width}, {height}, {ascent}, k_{name}_rows}};")
    print("\n".join(out))


if __name__ == "__main__":
    main()
