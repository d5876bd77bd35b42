#!/usr/bin/python3
"""Draws the program's own pictures into data/bitmaps (Windows BMP, 24 bit).

Our own simple drawings, made with Pillow (Debian package python3-pil):
- Buttons.bmp: the main sheet's top strip (a banner 552 x 48 at the top left, transparent over
  the register tabs) and the cells of
  the toolbar's buttons, each in four looks (normal, hover, disabled, pressed at y 51, 89, 127,
  165) at the x the toolbar names;
- Glory3.bmp: the comment dialog's three buttons (cancel, help, confirm), 36 x 36, one row each,
  the inactive look left and the active look right;
- UComment.bmp: the comment dialog's notepad;
- tools/bemop_fcd.bmp, tools/bemop_fyk.bmp: the stress-strain curves beside the free concrete
  and reinforcing-steel parameters (parabola-rectangle diagram of EN 1992-1-1 3.1.7, the
  bilinear steel diagram of 3.2.7);
- the pictures of the input pages and their buttons (tools/page_pictures.py).

Usage: tools/make_pictures.py [DATA_DIR]   (default: data next to this folder).  The build does not
run it; the pictures are committed.
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

import page_pictures

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
STRIP_BACKGROUND = (219, 213, 203)   # the strip's transparent colour
DIALOG_BACKGROUND = (255, 251, 240)  # the comment dialog's background (transparent there)
PAPER = (239, 253, 238)              # background of the parameter pictures (transparent there)


def font(size, bold=False):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    try:
        return ImageFont.truetype(os.path.join(FONT_DIR, name), size)
    except OSError:
        return ImageFont.load_default()


# ---- toolbar icons: each draws into a 42 (45) x 37 cell whose top left is (x, y) ----

def icon_printer(d, x, y, c):
    d.rectangle([x + 12, y + 5, x + 30, y + 15], fill=(255, 255, 255), outline=c["line"])
    d.rectangle([x + 6, y + 14, x + 36, y + 26], fill=c["body"], outline=c["line"])
    d.rectangle([x + 12, y + 22, x + 30, y + 32], fill=(255, 255, 255), outline=c["line"])
    for k in range(3):
        d.line([x + 15, y + 25 + 2 * k, x + 27, y + 25 + 2 * k], fill=c["text"])
    d.ellipse([x + 30, y + 17, x + 33, y + 20], fill=c["accent"])


def icon_plotter(d, x, y, c):
    d.rectangle([x + 5, y + 6, x + 37, y + 31], fill=(255, 255, 255), outline=c["line"])
    d.line([x + 8, y + 27, x + 14, y + 15, x + 20, y + 22, x + 27, y + 10, x + 33, y + 18], fill=c["accent"], width=2)
    d.polygon([(x + 27, y + 10), (x + 33, y + 3), (x + 36, y + 6), (x + 29, y + 12)], fill=c["line"])


def icon_help(d, x, y, c):
    d.ellipse([x + 7, y + 4, x + 35, y + 32], fill=c["blue"], outline=c["line"])
    d.text((x + 21, y + 18), "?", font=font(20, True), fill=(255, 255, 255), anchor="mm")


def icon_end(d, x, y, c):
    d.rectangle([x + 8, y + 4, x + 24, y + 33], fill=c["body"], outline=c["line"])
    d.polygon([(x + 8, y + 4), (x + 18, y + 8), (x + 18, y + 36), (x + 8, y + 33)], fill=c["door"], outline=c["line"])
    d.line([x + 22, y + 19, x + 36, y + 19], fill=c["red"], width=3)
    d.polygon([(x + 37, y + 19), (x + 31, y + 14), (x + 31, y + 24)], fill=c["red"])


def icon_preview(d, x, y, c):
    d.rectangle([x + 7, y + 4, x + 28, y + 32], fill=(255, 255, 255), outline=c["line"])
    for k in range(5):
        d.line([x + 10, y + 9 + 4 * k, x + 24, y + 9 + 4 * k], fill=c["text"])
    d.ellipse([x + 19, y + 15, x + 33, y + 29], fill=(220, 235, 255), outline=c["line"], width=2)
    d.line([x + 31, y + 27, x + 37, y + 34], fill=c["line"], width=3)


def icon_settings(d, x, y, c):
    d.rectangle([x + 8, y + 4, x + 33, y + 32], fill=(255, 255, 255), outline=c["line"])
    for k in range(4):
        yy = y + 9 + 6 * k
        d.rectangle([x + 11, yy - 2, x + 15, yy + 2], outline=c["line"])
        if k != 2:
            d.line([x + 12, yy, x + 13, yy + 2, x + 16, yy - 3], fill=c["green"], width=2)
        d.line([x + 19, yy, x + 30, yy], fill=c["text"])


def icon_annex(d, x, y, c):
    for k, colour in enumerate(c["flag"]):
        d.rectangle([x + 6, y + 7 + 7 * k, x + 28, y + 13 + 7 * k], fill=colour)
    d.rectangle([x + 6, y + 7, x + 28, y + 27], outline=c["line"])
    d.text((x + 33, y + 30), "NA", font=font(10, True), fill=c["line"], anchor="mm")


def icon_online(d, x, y, c, on):
    # a small calculator; the lightning says that each change recalculates at once
    d.rectangle([x + 7, y + 4, x + 27, y + 33], fill=c["body"], outline=c["line"])
    d.rectangle([x + 10, y + 7, x + 24, y + 13], fill=(200, 230, 200) if on else (215, 215, 215), outline=c["line"])
    for r in range(3):
        for k in range(3):
            d.rectangle([x + 10 + 5 * k, y + 17 + 5 * r, x + 13 + 5 * k, y + 20 + 5 * r], fill=(255, 255, 255))
    bolt = [(x + 35, y + 5), (x + 28, y + 19), (x + 33, y + 19), (x + 29, y + 33), (x + 40, y + 15), (x + 35, y + 15),
            (x + 39, y + 5)]
    d.polygon(bolt, fill=c["yellow"] if on else (190, 190, 190), outline=c["line"])
    if not on:
        d.line([x + 26, y + 32, x + 42, y + 4], fill=c["red"], width=3)


ICONS = [  # (cell x, width, drawing)
    (1, 42, icon_printer),
    (44, 42, icon_plotter),
    (130, 42, icon_help),
    (173, 42, icon_end),
    (216, 42, icon_preview),
    (259, 42, icon_settings),
    (302, 42, icon_annex),
    (345, 45, lambda d, x, y, c: icon_online(d, x, y, c, True)),
    (391, 45, lambda d, x, y, c: icon_online(d, x, y, c, False)),
]

NORMAL = {"line": (40, 40, 40), "body": (170, 175, 185), "text": (90, 90, 90), "accent": (200, 30, 30),
          "blue": (30, 90, 190), "red": (200, 30, 30), "green": (0, 140, 0), "door": (150, 100, 60),
          "yellow": (250, 200, 0), "flag": [(0, 0, 0), (221, 0, 0), (255, 206, 0)]}


def greyed(colours):
    def grey(rgb):
        v = (rgb[0] * 3 + rgb[1] * 6 + rgb[2]) // 10
        return (150 + v // 3,) * 3
    out = {}
    for k, v in colours.items():
        out[k] = [grey(c) for c in v] if isinstance(v, list) else grey(v)
    return out


def buttons_strip(path):
    img = Image.new("RGB", (552, 203), STRIP_BACKGROUND)
    d = ImageDraw.Draw(img)
    # banner (552 x 48 at the top left, drawn over the register strip): transparent where the
    # register tabs stand (up to x 290), the program's name on a steel-blue band right of them
    for x in range(300, 552):
        t = min(1.0, (x - 300) / 250.0)
        colour = tuple(int(a + (b - a) * t) for a, b in zip((52, 82, 122), STRIP_BACKGROUND))
        d.line([x, 6, x, 40], fill=colour)
    d.text((310, 23), "Stegblech", font=font(20, True), fill=(255, 255, 255), anchor="lm")
    d.text((430, 24), "EN 1993-1-5, -1-9, -6", font=font(10), fill=(40, 50, 70), anchor="lm")
    looks = [  # (y, face colour, frame, shift, colours)
        (51, STRIP_BACKGROUND, None, 0, NORMAL),
        (89, (238, 234, 226), (120, 120, 120), 0, NORMAL),
        (127, STRIP_BACKGROUND, None, 0, greyed(NORMAL)),
        (165, (205, 198, 186), (80, 80, 80), 1, NORMAL),
    ]
    for cx, width, draw in ICONS:
        for y, face, frame, shift, colours in looks:
            d.rectangle([cx, y, cx + width - 1, y + 36], fill=face)
            if frame is not None:
                d.rectangle([cx, y, cx + width - 1, y + 36], outline=frame)
            draw(d, cx + shift, y + shift, colours)
    img.save(path)


def glory(path):
    # columns: inactive (greyed) and active; rows: cancel, help, confirm
    img = Image.new("RGB", (72, 108), DIALOG_BACKGROUND)
    d = ImageDraw.Draw(img)
    for column in range(2):
        active = column == 1
        x = 36 * column
        colours = [(200, 40, 40), (30, 90, 190), (0, 140, 0)] if active else [(170, 170, 170)] * 3
        # cancel: a cross
        d.ellipse([x + 3, 3, x + 32, 32], fill=colours[0])
        d.line([x + 11, 11, x + 24, 24], fill=(255, 255, 255), width=4)
        d.line([x + 24, 11, x + 11, 24], fill=(255, 255, 255), width=4)
        # help: a question mark
        d.ellipse([x + 3, 39, x + 32, 68], fill=colours[1])
        d.text((x + 18, 54), "?", font=font(20, True), fill=(255, 255, 255), anchor="mm")
        # confirm: a tick
        d.ellipse([x + 3, 75, x + 32, 104], fill=colours[2])
        d.line([x + 9, 90, x + 15, 97, x + 27, 82], fill=(255, 255, 255), width=4)
    img.save(path)


def notepad(path):
    img = Image.new("RGB", (62, 66), DIALOG_BACKGROUND)
    d = ImageDraw.Draw(img)
    d.rectangle([6, 8, 46, 62], fill=(255, 255, 210), outline=(90, 90, 60))
    for k in range(6):
        d.line([11, 20 + 7 * k, 41, 20 + 7 * k], fill=(150, 170, 210))
    for k in range(5):
        d.ellipse([9 + 8 * k, 4, 13 + 8 * k, 12], outline=(60, 60, 60), width=2)
    d.polygon([(34, 52), (56, 22), (61, 26), (39, 56)], fill=(240, 180, 40), outline=(80, 60, 20))
    d.polygon([(34, 52), (39, 56), (32, 59)], fill=(230, 200, 160), outline=(80, 60, 20))
    img.save(path)


def axes(d, x0, y0, x1, y1, xlabel, ylabel):
    black = (0, 0, 0)
    d.line([x0, y0, x1, y0], fill=black)
    d.polygon([(x1, y0), (x1 - 6, y0 - 3), (x1 - 6, y0 + 3)], fill=black)
    d.line([x0, y0, x0, y1], fill=black)
    d.polygon([(x0, y1), (x0 - 3, y1 + 6), (x0 + 3, y1 + 6)], fill=black)
    d.text((x1 - 2, y0 - 4), xlabel, font=font(11), fill=black, anchor="rb")
    d.text((x0 + 5, y1), ylabel, font=font(11), fill=black, anchor="la")


def concrete_curve(path):
    # parabola-rectangle: sigma = f (1 - (1 - e/e_c2)^n) up to e_c2, then f up to e_cu2
    img = Image.new("RGB", (221, 193), PAPER)
    d = ImageDraw.Draw(img)
    x0, y0 = 18, 160
    axes(d, x0, y0, 210, 14, "\u03b5c", "\u03c3c")
    e2, eu, top = 105, 160, 50
    points = []
    for k in range(41):
        e = e2 * k / 40
        points.append((x0 + e, y0 - (y0 - top) * (1 - (1 - e / e2) ** 2)))
    points.append((x0 + eu, top))
    d.line(points, fill=(0, 0, 200), width=2)
    d.line([x0 + eu, top, x0 + eu, y0], fill=(0, 0, 200), width=1)
    grey = (110, 110, 110)
    for xx in range(x0, x0 + eu, 6):
        d.line([xx, top, xx + 3, top], fill=grey)
    d.text((x0 + 3, top - 2), "fck", font=font(10), fill=(0, 0, 0), anchor="lb")
    d.line([x0 + e2, y0 - 3, x0 + e2, y0 + 3], fill=(0, 0, 0))
    d.text((x0 + e2, y0 + 6), "\u03b5c2", font=font(10), fill=(0, 0, 0), anchor="ma")
    d.text((x0 + eu, y0 + 6), "\u03b5c2u", font=font(10), fill=(0, 0, 0), anchor="ma")
    d.text((x0 + 60, top + 45), "n", font=font(10), fill=(0, 0, 200))
    img.save(path)


def steel_curve(path):
    # bilinear with hardening: f_yk at e_y, f_tk at e_uk
    img = Image.new("RGB", (217, 142), PAPER)
    d = ImageDraw.Draw(img)
    x0, y0 = 18, 112
    axes(d, x0, y0, 206, 12, "\u03b5s", "\u03c3s")
    ey, eu, fy, ft = 22, 150, 52, 38
    d.line([x0, y0, x0 + ey, fy, x0 + eu, ft], fill=(0, 0, 200), width=2)
    d.line([x0 + eu, ft, x0 + eu, y0], fill=(0, 0, 200))
    d.text((x0 + 3, fy - 2), "fyk", font=font(10), fill=(0, 0, 0), anchor="lb")
    d.text((x0 + eu - 4, ft - 2), "ftk", font=font(10), fill=(0, 0, 0), anchor="rb")
    d.text((x0 + eu, y0 + 6), "\u03b5su", font=font(10), fill=(0, 0, 0), anchor="ma")
    d.text((x0 + 12, y0 - 20), "Es", font=font(10), fill=(0, 0, 200), anchor="la")
    img.save(path)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    folder = os.path.join(root, "bitmaps")
    os.makedirs(os.path.join(folder, "tools"), exist_ok=True)
    buttons_strip(os.path.join(folder, "Buttons.bmp"))
    glory(os.path.join(folder, "Glory3.bmp"))
    notepad(os.path.join(folder, "UComment.bmp"))
    concrete_curve(os.path.join(folder, "tools", "bemop_fcd.bmp"))
    steel_curve(os.path.join(folder, "tools", "bemop_fyk.bmp"))
    page_pictures.draw_all(folder)


if __name__ == "__main__":
    main()
