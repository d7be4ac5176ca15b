#!/usr/bin/env python3
"""Packs pictures of the same size into one sprite sheet: a PNG and its property list.

    tools/sheets/make-sheet.py OUT.plist COLUMNS PICTURE.png...

Each picture becomes a frame named by its file name, in a grid of COLUMNS. The sheet's
texture is OUT with ".png"; both are replaced. Pictures are 8-bit RGBA, not interlaced.
"""
import os
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"make-sheet: {path} is not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour != 6 or interlace != 0:
        sys.exit(f"make-sheet: {path} is not 8-bit RGBA without interlace")
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b = prev[x]
            c = prev[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(path + ".tmp", "wb") as f:
        f.write(png)
    os.replace(path + ".tmp", path)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    out, columns, pictures = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    loaded = [read_png(p) for p in pictures]
    w, h = loaded[0][0], loaded[0][1]
    if any((pw, ph) != (w, h) for pw, ph, _ in loaded):
        sys.exit("make-sheet: the pictures differ in size")
    lines = (len(loaded) + columns - 1) // columns
    sheet = [bytearray(w * columns * 4) for _ in range(h * lines)]
    frames = []
    for i, (path, (_, _, rows)) in enumerate(zip(pictures, loaded)):
        x, y = (i % columns) * w, (i // columns) * h
        for r in range(h):
            sheet[y + r][x * 4:(x + w) * 4] = rows[r]
        frames.append(f"""\t\t<key>{os.path.basename(path)}</key>
\t\t<dict>
\t\t\t<key>frame</key><string>{{{{{x},{y}}},{{{w},{h}}}}}</string>
\t\t\t<key>offset</key><string>{{0,0}}</string>
\t\t\t<key>rotated</key><false/>
\t\t\t<key>sourceSize</key><string>{{{w},{h}}}</string>
\t\t</dict>""")
    texture = os.path.splitext(out)[0] + ".png"
    write_png(texture, w * columns, h * lines, sheet)
    plist = f"""<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
\t<key>frames</key>
\t<dict>
{chr(10).join(frames)}
\t</dict>
\t<key>metadata</key>
\t<dict>
\t\t<key>format</key><integer>2</integer>
\t\t<key>size</key><string>{{{w * columns},{h * lines}}}</string>
\t\t<key>textureFileName</key><string>{os.path.basename(texture)}</string>
\t</dict>
</dict>
</plist>
"""
    with open(out + ".tmp", "w") as f:
        f.write(plist)
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()
