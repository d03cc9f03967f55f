"""Every picture of the program folder, drawn here."""

import math

from pictures import Canvas, bmp_bytes, gif_bytes, ico_bytes, png_bytes, png_rgb_bytes


def _rgb_of(value):
    """A stored colour &HBBGGRR as (r, g, b)."""
    return (value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF)


def _shade(rgb, f):
    if f >= 1:
        return tuple(int(c + (255 - c) * (f - 1)) for c in rgb)
    return tuple(int(c * f) for c in rgb)


def animation_frames():
    """icon1..icon8: a ring of eight dots with a bright head that runs round,
    over a softly pulsing centre."""
    frames = []
    for k in range(8):
        c = Canvas(32, 32)
        pulse = 0.5 + 0.5 * math.cos(2 * math.pi * k / 8)
        c.disc(16, 16, 6.5 + 1.5 * pulse, (40, 110, 220), 0.85)
        c.disc(16, 16, 3.0, (255, 255, 255), 0.7)
        for i in range(8):
            ang = 2 * math.pi * i / 8 - math.pi / 2
            x = 16 + 12 * math.cos(ang)
            y = 16 + 12 * math.sin(ang)
            age = (k - i) % 8  # 0 = head of the run
            r = 3.2 - 0.25 * age
            colour = (255, 140 - 10 * age, 30) if age < 3 else (120, 150, 200)
            c.disc(x, y, r, colour, 1.0 - 0.08 * age)
        frames.append(ico_bytes([c]))
    return frames


def _badge(letter_text, fill, hot):
    """A round toolbar icon with a short text on it; the hot variant glows.
    Its 16 and 32 pixel pictures."""
    out = []
    for size in (16, 32):
        c = Canvas(size, size)
        s = size / 32.0
        if hot:
            c.disc(16 * s, 16 * s, 15.5 * s, _shade(fill, 1.5), 0.6)
        c.disc(16 * s, 16 * s, 13.5 * s, fill)
        c.ring(16 * s, 16 * s, 13 * s, 1.5 * s, _shade(fill, 0.6))
        scale = 2 if size == 32 else 1
        w = Canvas.text_width(letter_text, scale)
        c.text(letter_text, int((size - w) / 2), int((size - 7 * scale) / 2), scale, (255, 255, 255))
        out.append(c)
    return out


def toolbar_icons():
    """system/ icons of the three browser buttons: program, home page, colours.
    Each comes as .ico and, for the desktop's launchers, which show PNG but
    not .ico, as a 32 pixel .png of the same picture."""
    blue, green = (30, 90, 200), (30, 150, 70)
    pictures = {
        "system/1.0": _badge("V", blue, True),
        "system/1": _badge("V", blue, False),
        "system/2.0": _badge("H", green, True),
        "system/2": _badge("H", green, False),
        "system/3": _colour_drop(True),
        "system/4": _colour_drop(False),
    }
    files = {}
    for name, canvases in pictures.items():
        files[name + ".ico"] = ico_bytes(canvases)
        files[name + ".png"] = png_bytes(canvases[-1])
    return files


def _colour_drop(hot):
    out = []
    for size in (16, 32):
        c = Canvas(size, size)
        s = size / 32.0
        if hot:
            c.disc(16 * s, 16 * s, 15.5 * s, (255, 240, 160), 0.7)
        for i, col in enumerate([(220, 70, 160), (60, 190, 220), (250, 150, 40), (140, 200, 60)]):
            ang = math.pi / 2 * i - math.pi / 4
            c.disc((16 + 6 * math.cos(ang)) * s, (16 + 6 * math.sin(ang)) * s, 7 * s, col, 0.9)
        c.disc(16 * s, 16 * s, 3 * s, (255, 255, 255))
        out.append(c)
    return out


def app_icon():
    c = Canvas(64, 64)
    c.disc(32, 32, 30, (25, 80, 190))
    c.ring(32, 32, 29, 2.5, (120, 180, 255))
    c.polygon([(14, 16), (24, 16), (32, 40), (40, 16), (50, 16), (36, 50), (28, 50)], (255, 255, 255))
    c.disc(48, 48, 6, (255, 170, 30))
    return png_bytes(c)


def splash():
    """The splash picture: 5880 x 3750 twips, i.e. 392 x 250 pixels."""
    w, h = 392, 250
    c = Canvas(w, h)
    c.gradient((20, 40, 110), (90, 160, 230), left_shift=(120, 60, 170))
    for i in range(40):  # soft bubbles
        x = (i * 97) % w
        y = (i * 53 + 17) % h
        c.disc(x, y, 4 + (i * 7) % 18, (255, 255, 255), 0.05 + 0.01 * (i % 5))
    title = "Vexaly"
    scale = 9
    tw = Canvas.text_width(title, scale)
    c.text(title, (w - tw) // 2, 58, scale, (255, 255, 255), shadow=(10, 20, 60))
    sub = "WEB EFFECTS"
    tw2 = Canvas.text_width(sub, 3)
    c.text(sub, (w - tw2) // 2, 136, 3, (255, 220, 120))
    load = "LOADING..."
    c.text(load, w - Canvas.text_width(load, 2) - 16, h - 30, 2, (230, 240, 255))
    c.rect(16, h - 14, w - 16, h - 10, (255, 255, 255), 0.25)
    c.rect(16, h - 14, 16 + (w - 32) * 2 // 3, h - 10, (255, 220, 120), 0.9)
    c.frame(3, (10, 25, 70))
    return png_rgb_bytes(c)


def about_picture():
    """The about box's picture, 391 x 261 pixels: the name on a pale pink
    ground, and a deep plum band under the two yellow links at the lower
    left (twips 120, 2760 and 120, 3120 are pixels 8, 184 and 8, 208), dark
    enough that yellow reads on it. The drawn OK button at the lower right
    keeps the pale ground its blue and red text read on."""
    w, h = 391, 261
    c = Canvas(w, h)
    c.gradient((255, 236, 236), (255, 200, 200))
    for i in range(24):  # soft bubbles
        x = (i * 89) % w
        y = (i * 41 + 11) % 160
        c.disc(x, y, 4 + (i * 5) % 14, (255, 255, 255), 0.18 + 0.02 * (i % 4))
    title = "Vexaly"
    scale = 8
    c.text(title, (w - Canvas.text_width(title, scale)) // 2, 48, scale, (128, 32, 64), shadow=(200, 140, 150))
    sub = "WEB EFFECTS"
    c.text(sub, (w - Canvas.text_width(sub, 3)) // 2, 124, 3, (150, 60, 90))
    band_top, band_bottom, band_right = 174, 236, 300
    for y in range(band_top, band_bottom):
        f = (y - band_top) / (band_bottom - band_top)
        rgb = (int(70 - 20 * f), int(22 - 8 * f), int(56 - 14 * f))
        for x in range(0, band_right):
            c.set(x, y, rgb + (255,))
    # A rounded right end for the band.
    c.disc(band_right, (band_top + band_bottom) / 2, (band_bottom - band_top) / 2, (62, 18, 50))
    return png_rgb_bytes(c)


# The colour-scheme pictures: button colour of the preset -> (button
# picture, panel picture). The .jpg names are fixed; the content is PNG,
# which the picture loader recognises by its signature, not by its name.
SCHEME_PICTURES = [
    (6523072, "gudian.jpg", "gudian.jpg"),
    (16710110, "qingchun111.jpg", "qingchun.jpg"),
    (12634842, "BCG_009.JPG", "langmang.jpg"),
    (15269880, "danya.jpg", "danya.jpg"),
    (11263727, "wenxin111.jpg", "wenxin.jpg"),
    (15394027, "wenjing.jpg", "wenjing.jpg"),
    (13159935, "reqing.jpg", "reqing.jpg"),
    (12768753, "123.jpg", "123.jpg"),
    (11988981, "dianya.jpg", "dianya.jpg"),
    (14200782, "xxx1.jpg", "xxx1.jpg"),
    (13607540, "me.jpg", "me.jpg"),
    (13671291, "nvhai.jpg", "nvhai.jpg"),
    (12373963, "pubu.jpg", "pubu.jpg"),
    (14537122, "bingshi.jpg", "bingshi.jpg"),
    (10191471, "congyu.jpg", "congyu.jpg"),
    (8840121, "cl.jpg", "cl.jpg"),
    (15196896, "xxx2.jpg", "xxx2.jpg"),
]


def _button_picture(rgb, seed):
    """A small raised tile in the preset's colour."""
    c = Canvas(80, 24)
    c.gradient(_shade(rgb, 1.35), _shade(rgb, 0.85))
    for x in range(80):
        c.set(x, 0, _shade(rgb, 1.6) + (255,))
        c.set(x, 23, _shade(rgb, 0.6) + (255,))
    for y in range(24):
        c.set(0, y, _shade(rgb, 1.6) + (255,))
        c.set(79, y, _shade(rgb, 0.6) + (255,))
    for i in range(6):
        c.disc((seed * 13 + i * 17) % 80, (seed * 7 + i * 5) % 24, 3 + i % 3, (255, 255, 255), 0.08)
    return png_rgb_bytes(c)


def _panel_picture(rgb, seed):
    """A taller background with a gentle pattern in the preset's colour."""
    c = Canvas(120, 240)
    c.gradient(_shade(rgb, 1.25), _shade(rgb, 0.9))
    for i in range(14):
        x = (seed * 31 + i * 37) % 120
        y = (seed * 17 + i * 53) % 240
        c.disc(x, y, 6 + (i * 5) % 14, _shade(rgb, 1.5), 0.18)
    for y in range(0, 240, 8):
        for x in range(120):
            c.blend(x, y, _shade(rgb, 0.8), 0.12)
    return png_rgb_bytes(c)


def scheme_pictures():
    """Where a preset names two pictures, the button gets a small tile; a
    picture that serves both roles is panel-sized, and its middle still
    reads well on a button."""
    out = {}
    for i, (colour, button, panel) in enumerate(SCHEME_PICTURES):
        rgb = _rgb_of(colour)
        out["动画图片/ico/" + panel] = _panel_picture(rgb, i + 1)
        if button != panel:
            out["动画图片/ico/" + button] = _button_picture(rgb, i + 1)
    return out


def user_pictures():
    """A few picture materials in the formats the materials tab lists."""
    out = {}
    # 日落.bmp: sun over the sea
    c = Canvas(160, 100)
    c.gradient((250, 140, 60), (120, 40, 90))
    c.disc(80, 62, 22, (255, 230, 120))
    c.rect(0, 64, 160, 100, (30, 50, 110))
    for y in range(66, 100, 4):
        c.rect(60 - (y - 64), y, 100 + (y - 64), y + 1, (255, 210, 120), 0.5)
    out["动画图片/用户自添图片/日落.bmp"] = bmp_bytes(c)
    # 彩色方块.gif: a tiled pattern in a small palette
    palette = [(255, 255, 255), (230, 60, 60), (250, 200, 40), (60, 170, 80), (50, 110, 220), (40, 40, 40)]
    c = Canvas(96, 96)
    for y in range(96):
        for x in range(96):
            k = 1 + ((x // 16) + (y // 16)) % 4
            if x % 16 in (0, 15) or y % 16 in (0, 15):
                k = 5
            c.set(x, y, palette[k] + (255,))
    c.disc(48, 48, 14, palette[0])
    out["动画图片/用户自添图片/彩色方块.gif"] = gif_bytes(c, palette)
    # 蓝天白云.jpg: PNG content under a .jpg name
    c = Canvas(160, 100)
    c.gradient((70, 140, 230), (190, 225, 255))
    for cx, cy in ((40, 35), (55, 30), (70, 37), (110, 60), (124, 56), (136, 62)):
        c.disc(cx, cy, 12, (255, 255, 255), 0.9)
    c.rect(0, 85, 160, 100, (80, 160, 70))
    out["动画图片/用户自添图片/蓝天白云.jpg"] = png_rgb_bytes(c)
    # 小花.gif: a flower
    palette2 = [(250, 250, 240), (240, 90, 140), (255, 210, 60), (60, 150, 60)]
    c = Canvas(64, 64, (250, 250, 240, 255))
    c.rect(31, 32, 34, 62, (60, 150, 60))
    for i in range(6):
        ang = 2 * math.pi * i / 6
        c.disc(32 + 11 * math.cos(ang), 24 + 11 * math.sin(ang), 8, (240, 90, 140))
    c.disc(32, 24, 6, (255, 210, 60))
    out["动画图片/用户自添图片/小花.gif"] = gif_bytes(c, palette2)
    return out
