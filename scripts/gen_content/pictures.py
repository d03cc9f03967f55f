"""Pictures written with the standard library only: PNG, BMP, ICO and GIF,
and a small canvas with anti-aliased shapes and a pixel font."""

import math
import struct
import zlib


class Canvas:
    def __init__(self, width, height, colour=(0, 0, 0, 0)):
        self.w = width
        self.h = height
        self.px = bytearray(bytes(colour) * (width * height))

    def get(self, x, y):
        i = (y * self.w + x) * 4
        return tuple(self.px[i:i + 4])

    def set(self, x, y, rgba):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            self.px[i:i + 4] = bytes(rgba)

    def blend(self, x, y, rgb, alpha):
        """Paints rgb over the pixel with coverage alpha (0..1)."""
        if not (0 <= x < self.w and 0 <= y < self.h) or alpha <= 0:
            return
        alpha = min(1.0, alpha)
        i = (y * self.w + x) * 4
        r, g, b, a = self.px[i:i + 4]
        sa = a / 255.0
        out_a = alpha + sa * (1 - alpha)
        if out_a <= 0:
            return
        def mix(c_new, c_old):
            return int(round((c_new * alpha + c_old * sa * (1 - alpha)) / out_a))
        self.px[i:i + 4] = bytes((mix(rgb[0], r), mix(rgb[1], g), mix(rgb[2], b), int(round(out_a * 255))))

    def gradient(self, top, bottom, left_shift=None):
        """Vertical gradient, optionally mixed with a horizontal one."""
        for y in range(self.h):
            fy = y / max(1, self.h - 1)
            for x in range(self.w):
                c = [top[k] + (bottom[k] - top[k]) * fy for k in range(3)]
                if left_shift:
                    fx = x / max(1, self.w - 1)
                    c = [c[k] * (1 - 0.5 * fx) + left_shift[k] * 0.5 * fx for k in range(3)]
                self.set(x, y, (int(c[0]), int(c[1]), int(c[2]), 255))

    def disc(self, cx, cy, r, rgb, alpha=1.0):
        x0, x1 = int(math.floor(cx - r - 1)), int(math.ceil(cx + r + 1))
        y0, y1 = int(math.floor(cy - r - 1)), int(math.ceil(cy + r + 1))
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                cov = max(0.0, min(1.0, r - d + 0.5))
                if cov > 0:
                    self.blend(x, y, rgb, cov * alpha)

    def ring(self, cx, cy, r, width, rgb, alpha=1.0):
        x0, x1 = int(cx - r - width - 1), int(cx + r + width + 1)
        y0, y1 = int(cy - r - width - 1), int(cy + r + width + 1)
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                d = abs(math.hypot(x + 0.5 - cx, y + 0.5 - cy) - r)
                cov = max(0.0, min(1.0, width / 2.0 - d + 0.5))
                if cov > 0:
                    self.blend(x, y, rgb, cov * alpha)

    def polygon(self, pts, rgb, alpha=1.0, samples=4):
        """Filled polygon, anti-aliased by supersampling each pixel."""
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        n = len(pts)
        step = 1.0 / samples
        for y in range(int(min(ys)), int(math.ceil(max(ys))) + 1):
            for x in range(int(min(xs)), int(math.ceil(max(xs))) + 1):
                hits = 0
                for sy in range(samples):
                    py = y + (sy + 0.5) * step
                    for sx in range(samples):
                        px = x + (sx + 0.5) * step
                        inside = False
                        j = n - 1
                        for i in range(n):
                            xi, yi = pts[i]
                            xj, yj = pts[j]
                            if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                                inside = not inside
                            j = i
                        hits += inside
                if hits:
                    self.blend(x, y, rgb, alpha * hits / (samples * samples))

    def rect(self, x0, y0, x1, y1, rgb, alpha=1.0):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.blend(x, y, rgb, alpha)

    def frame(self, width, rgb):
        for y in range(self.h):
            for x in range(self.w):
                if x < width or y < width or x >= self.w - width or y >= self.h - width:
                    self.set(x, y, rgb + (255,))

    def text(self, s, x, y, scale, rgb, alpha=1.0, shadow=None):
        if shadow:
            self.text(s, x + max(1, scale // 2), y + max(1, scale // 2), scale, shadow, alpha * 0.6)
        cx = x
        for ch in s:
            glyph = FONT.get(ch, FONT[" "])
            for gy, row in enumerate(glyph):
                for gx, bit in enumerate(row):
                    if bit == "#":
                        self.rect(cx + gx * scale, y + gy * scale, cx + (gx + 1) * scale, y + (gy + 1) * scale, rgb, alpha)
            cx += (len(glyph[0]) + 1) * scale

    @staticmethod
    def text_width(s, scale):
        return sum((len(FONT.get(ch, FONT[" "])[0]) + 1) * scale for ch in s) - scale


# A 5 by 7 pixel font, only the letters the pictures need.
_FONT_ROWS = {
    "V": ["#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "x": [".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    "l": [".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "y": [".....", ".....", "#...#", "#...#", ".####", "....#", ".###."],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    ".": [".", ".", ".", ".", ".", ".", "#"],
    " ": ["...", "...", "...", "...", "...", "...", "..."],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."],
}
FONT = _FONT_ROWS


# ---------------------------------------------------------------- writers

def png_bytes(c):
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    raw = bytearray()
    stride = c.w * 4
    for y in range(c.h):
        raw.append(0)
        raw += c.px[y * stride:(y + 1) * stride]
    ihdr = struct.pack(">IIBBBBB", c.w, c.h, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def png_rgb_bytes(c):
    """Opaque pictures are smaller without the alpha channel."""
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    raw = bytearray()
    for y in range(c.h):
        raw.append(0)
        row = c.px[y * c.w * 4:(y + 1) * c.w * 4]
        for x in range(c.w):
            raw += row[x * 4:x * 4 + 3]
    ihdr = struct.pack(">IIBBBBB", c.w, c.h, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def bmp_bytes(c):
    """24-bit bottom-up Windows bitmap."""
    row_size = (c.w * 3 + 3) & ~3
    pixels = bytearray()
    for y in range(c.h - 1, -1, -1):
        row = bytearray()
        for x in range(c.w):
            r, g, b, _a = c.get(x, y)
            row += bytes((b, g, r))
        row += b"\x00" * (row_size - len(row))
        pixels += row
    info = struct.pack("<IiiHHIIiiII", 40, c.w, c.h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return head + info + bytes(pixels)


def ico_bytes(canvases):
    """An icon file with one 32-bit BMP entry per canvas (alpha kept, plus
    the AND mask that old readers expect)."""
    entries = []
    for c in canvases:
        xor = bytearray()
        for y in range(c.h - 1, -1, -1):
            for x in range(c.w):
                r, g, b, a = c.get(x, y)
                xor += bytes((b, g, r, a))
        mask_row = ((c.w + 31) // 32) * 4
        mask = bytearray()
        for y in range(c.h - 1, -1, -1):
            row = bytearray(mask_row)
            for x in range(c.w):
                if c.get(x, y)[3] == 0:
                    row[x // 8] |= 0x80 >> (x % 8)
            mask += row
        info = struct.pack("<IiiHHIIiiII", 40, c.w, c.h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
        entries.append((c.w, c.h, info + bytes(xor) + bytes(mask)))
    out = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    dirs = b""
    blobs = b""
    for w, h, blob in entries:
        dirs += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(blob), offset + len(blobs))
        blobs += blob
    return out + dirs + blobs


def gif_bytes(c, palette):
    """A single-frame GIF. palette: up to 256 (r, g, b); every pixel is
    mapped to its nearest palette colour. The image data is LZW with a clear
    code before the table would need wider codes, which every decoder reads."""
    pal = list(palette)[:256]
    while len(pal) < 256:
        pal.append((0, 0, 0))
    cache = {}
    indices = []
    for y in range(c.h):
        for x in range(c.w):
            rgb = c.get(x, y)[:3]
            k = cache.get(rgb)
            if k is None:
                k = min(range(len(palette)), key=lambda i: sum((palette[i][j] - rgb[j]) ** 2 for j in range(3)))
                cache[rgb] = k
            indices.append(k)
    clear, eoi = 256, 257
    codes = []
    run = 0
    codes.append(clear)
    for idx in indices:
        if run == 254:
            codes.append(clear)
            run = 0
        codes.append(idx)
        run += 1
    codes.append(eoi)
    bits = 0
    nbits = 0
    data = bytearray()
    for code in codes:
        bits |= code << nbits
        nbits += 9
        while nbits >= 8:
            data.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8
    if nbits:
        data.append(bits & 0xFF)
    blocks = bytearray()
    for i in range(0, len(data), 255):
        part = data[i:i + 255]
        blocks.append(len(part))
        blocks += part
    blocks.append(0)
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", c.w, c.h, 0xF7, 0, 0)
    for r, g, b in pal:
        out += bytes((r, g, b))
    out += b"\x2c" + struct.pack("<HHHHB", 0, 0, c.w, c.h, 0)
    out.append(8)
    out += blocks
    out.append(0x3B)
    return bytes(out)
