"""The pictures of the input pages, drawn by tools/make_pictures.py into data/bitmaps.

Each picture is drawn in the pixel size of the rectangle the page stretches it into (corners
inclusive), so that it is copied one to one.  The pages leave white out: the background is white,
and white inside a drawing is drawn as (254, 254, 254).  Text is drawn without smoothing, so
that no pale fringe stands around it on a coloured page.

Engineering sketches (symbols as the pages label their fields):
- querlast_ss_0f/1f/2f (91 x 91): the stiff bearing length s_s of a load carried by a crossing
  girder, a welded-on plate and a support (EN 1993-1-5, 6.3 (1), the load spread at 45 degrees
  through solid steel);
- querlast_ss_o, _2o, _u (91 x 61): a patch load over s_s on the outer face of the top flange, two
  such loads a_R apart, a patch load on the outer face of the bottom flange;
- querlast_o, querlast_2u (91 x 91): the wheel load F_z on the rail with its eccentricity e_y (a
  cross-section of the crane girder), two wheels a_R apart on the bottom flange (elevation);
- querlast_c (91 x 61): a patch load at the distance c from the unstiffened girder end;
- querlast_af/bf/cf and af1/bf1/cf1 (101 x 101): the three load cases of EN 1993-1-5, Figure 6.1
  (a: in the panel between stiffeners, b: through the web onto a support opposite, c: at the
  unstiffened end), with the load on the top flange and on the bottom flange;
- schiene_flach, schiene_typ_a, schiene_typ_f (91 x 91): rail cross-sections (flat bar, rail
  Form A, Form F after DIN 536-1) with b_k, b_f, h;
- beulen.bmp (601 x 321): a stiffened web panel between transverse stiffeners with the stresses
  of the buckling checks.
Buttons and small pictures: SniY3.bmp, SniGrImportButton.bmp, Prof_ManagerS.bmp, but_options.bmp,
the text button backgrounds, deskbuts.bmp, expl_but.bmp, but_hinweise_reaktivieren.bmp.
"""
import math
import os

from PIL import Image, ImageDraw, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
WHITE = (255, 255, 255)       # transparent on the pages
PAPER_WHITE = (254, 254, 254)  # white that stays
BLACK = (0, 0, 0)
STEEL = (176, 188, 204)        # cut steel
STEEL_LIGHT = (214, 222, 232)  # steel in view
LOAD = (200, 0, 0)
DIM = (0, 0, 170)
SUPPORT = (90, 90, 90)


def font(size, bold=False, italic=False):
    name = "DejaVuSans" + ("-BoldOblique" if bold and italic else "-Bold" if bold else "-Oblique" if italic else "")
    try:
        return ImageFont.truetype(os.path.join(FONT_DIR, name + ".ttf"), size)
    except OSError:
        return ImageFont.load_default()


def canvas(w, h, background=WHITE):
    img = Image.new("RGB", (w, h), background)
    d = ImageDraw.Draw(img)
    d.fontmode = "1"  # no smoothing: no pale fringe around the letters
    return img, d


def symbol(d, x, y, main, sub=None, colour=BLACK, size=11, anchor="l"):
    """A symbol with its index, left (anchor l), centre (m) or right (r) at x, baseline-middle y."""
    f, fs = font(size, italic=True), font(max(7, size - 3))
    w = d.textlength(main, font=f) + (d.textlength(sub, font=fs) + 1 if sub else 0)
    x0 = x if anchor == "l" else x - w / 2 if anchor == "m" else x - w
    d.text((x0, y), main, font=f, fill=colour, anchor="lm")
    if sub:
        d.text((x0 + d.textlength(main, font=f) + 1, y + 3), sub, font=fs, fill=colour, anchor="lm")


def arrow(d, x0, y0, x1, y1, colour=LOAD, width=1, head=4):
    d.line([x0, y0, x1, y1], fill=colour, width=width)
    a = math.atan2(y1 - y0, x1 - x0)
    left = (x1 - head * math.cos(a) + head * 0.6 * math.sin(a), y1 - head * math.sin(a) - head * 0.6 * math.cos(a))
    right = (x1 - head * math.cos(a) - head * 0.6 * math.sin(a), y1 - head * math.sin(a) + head * 0.6 * math.cos(a))
    d.polygon([(x1, y1), left, right], fill=colour)


def dim_h(d, x0, x1, y, colour=DIM, ext_from=None):
    """Horizontal dimension line from x0 to x1 at y with arrow heads; extension lines up/down to ext_from."""
    d.line([x0, y, x1, y], fill=colour)
    d.polygon([(x0, y), (x0 + 4, y - 2), (x0 + 4, y + 2)], fill=colour)
    d.polygon([(x1, y), (x1 - 4, y - 2), (x1 - 4, y + 2)], fill=colour)
    if ext_from is not None:
        for x in (x0, x1):
            d.line([x, min(y, ext_from), x, max(y, ext_from)], fill=colour)


def dim_v(d, x, y0, y1, colour=DIM):
    d.line([x, y0, x, y1], fill=colour)
    d.polygon([(x, y0), (x - 2, y0 + 4), (x + 2, y0 + 4)], fill=colour)
    d.polygon([(x, y1), (x - 2, y1 - 4), (x + 2, y1 - 4)], fill=colour)


def patch_load(d, x0, x1, y, down=True, length=12, colour=LOAD):
    """Arrows of a load spread over x0..x1 acting on the face at y (pointing down onto it or up)."""
    n = max(2, (x1 - x0) // 4 + 1)
    for k in range(n):
        x = round(x0 + (x1 - x0) * k / (n - 1))
        if down:
            arrow(d, x, y - length, x, y - 1, colour, head=3)
        else:
            arrow(d, x, y + length, x, y + 1, colour, head=3)
    yy = y - length if down else y + length
    d.line([x0, yy, x1, yy], fill=colour)


def girder(d, x0, x1, ytop, ybot, tf=4, left_end=False, right_end=False, stiffeners=()):
    """Elevation of a welded I-girder: flanges (cut look), web in view, ends drawn as break lines."""
    d.rectangle([x0, ytop + tf, x1, ybot - tf], fill=STEEL_LIGHT)
    d.rectangle([x0, ytop, x1, ytop + tf - 1], fill=STEEL, outline=BLACK)
    d.rectangle([x0, ybot - tf + 1, x1, ybot], fill=STEEL, outline=BLACK)
    for x, closed in ((x0, left_end), (x1, right_end)):
        if closed:
            d.line([x, ytop, x, ybot], fill=BLACK)
        else:  # break line
            mid = (ytop + ybot) // 2
            d.line([x, ytop - 2, x, mid - 3, x - 2, mid - 1, x + 2, mid + 1, x, mid + 3, x, ybot + 2], fill=SUPPORT)
    for x in stiffeners:
        d.rectangle([x - 1, ytop + tf, x + 1, ybot - tf], fill=STEEL, outline=BLACK)


def support_below(d, x, y, colour=SUPPORT):
    d.polygon([(x, y), (x - 6, y + 8), (x + 6, y + 8)], outline=colour, fill=PAPER_WHITE)
    d.line([x - 9, y + 9, x + 9, y + 9], fill=colour)
    for k in range(-9, 10, 3):
        d.line([x + k, y + 9, x + k - 2, y + 11], fill=colour)


# ---- stiff bearing length s_s of the load carriers (91 x 91) ----

def ss_crossing_girder(path):
    img, d = canvas(91, 91)
    girder(d, 2, 88, 52, 96, tf=5)
    # the crossing girder seen end-on: an I-section standing on the top flange
    cx = 45
    d.rectangle([cx - 14, 44, cx + 14, 51], fill=STEEL, outline=BLACK)   # bottom flange
    d.rectangle([cx - 2, 20, cx + 2, 43], fill=STEEL, outline=BLACK)     # web
    d.rectangle([cx - 14, 13, cx + 14, 19], fill=STEEL, outline=BLACK)   # top flange
    arrow(d, cx + 24, 2, cx + 24, 12, LOAD, width=2)
    symbol(d, cx + 28, 6, "F", None, LOAD)
    # 45 degree spread through the carrier's flange onto the girder
    d.line([cx - 14, 51, cx - 21, 58], fill=LOAD)
    d.line([cx + 14, 51, cx + 21, 58], fill=LOAD)
    dim_h(d, cx - 14, cx + 14, 66, ext_from=52)
    symbol(d, cx, 75, "s", "s", DIM, anchor="m")
    img.save(path)


def ss_welded_plate(path):
    img, d = canvas(91, 91)
    girder(d, 2, 88, 52, 96, tf=5)
    cx = 45
    d.rectangle([cx - 4, 10, cx + 4, 51], fill=STEEL, outline=BLACK)     # the plate, thickness t_p
    # fillet welds on both sides (throat a_w)
    d.polygon([(cx - 5, 51), (cx - 5, 44), (cx - 12, 51)], fill=(90, 90, 90))
    d.polygon([(cx + 5, 51), (cx + 5, 44), (cx + 12, 51)], fill=(90, 90, 90))
    arrow(d, cx, 0, cx, 9, LOAD, width=2)
    symbol(d, cx + 4, 4, "F", None, LOAD)
    symbol(d, cx + 8, 22, "t", "p", BLACK)
    symbol(d, cx + 14, 42, "a", "w", BLACK)
    dim_h(d, cx - 12, cx + 12, 66, ext_from=52)
    symbol(d, cx, 75, "s", "s", DIM, anchor="m")
    img.save(path)


def ss_support(path):
    img, d = canvas(91, 91)
    girder(d, 2, 88, -6, 44, tf=5)
    cx = 45
    # bearing plate and support under the bottom flange, the reaction upwards
    d.rectangle([cx - 12, 45, cx + 12, 50], fill=STEEL, outline=BLACK)
    d.polygon([(cx, 51), (cx - 10, 64), (cx + 10, 64)], fill=PAPER_WHITE, outline=SUPPORT)
    d.line([cx - 14, 65, cx + 14, 65], fill=SUPPORT)
    for k in range(-14, 15, 4):
        d.line([cx + k, 65, cx + k - 3, 68], fill=SUPPORT)
    arrow(d, cx + 28, 60, cx + 28, 46, LOAD, width=2)
    symbol(d, cx + 32, 55, "F", None, LOAD)
    dim_h(d, cx - 12, cx + 12, 76, ext_from=46)
    symbol(d, cx, 85, "s", "s", DIM, anchor="m")
    symbol(d, 4, 58, "b", "eff", BLACK)
    img.save(path)


# ---- patch loads on the flanges (91 x 61) ----

def ss_top(path, two=False):
    img, d = canvas(91, 61)
    girder(d, 2, 88, 22, 66, tf=5)
    spans = [(14, 30), (60, 76)] if two else [(36, 54)]
    for x0, x1 in spans:
        patch_load(d, x0, x1, 22, down=True, length=11)
    if two:
        dim_h(d, 22, 68, 5)
        symbol(d, 45, 12, "a", "R", DIM, anchor="m")
        dim_h(d, 14, 30, 34, ext_from=27)
        symbol(d, 22, 43, "s", "s", DIM, anchor="m")
        dim_h(d, 60, 76, 34, ext_from=27)
        symbol(d, 68, 43, "s", "s", DIM, anchor="m")
    else:
        symbol(d, 58, 13, "F", None, LOAD)
        dim_h(d, 36, 54, 36, ext_from=27)
        symbol(d, 45, 45, "s", "s", DIM, anchor="m")
    img.save(path)


def ss_bottom(path):
    img, d = canvas(91, 61)
    girder(d, 2, 88, -6, 38, tf=5)
    patch_load(d, 36, 54, 38, down=False, length=11)
    symbol(d, 58, 47, "F", None, LOAD)
    dim_h(d, 36, 54, 22, ext_from=33)
    symbol(d, 45, 13, "s", "s", DIM, anchor="m")
    img.save(path)


def load_at_end(path):
    img, d = canvas(91, 61)
    girder(d, 8, 88, 22, 66, tf=5, left_end=True)
    patch_load(d, 32, 48, 22, down=True, length=11)
    symbol(d, 52, 13, "F", None, LOAD)
    dim_h(d, 8, 32, 36, ext_from=27)
    symbol(d, 20, 45, "c", None, DIM, anchor="m")
    dim_h(d, 32, 48, 36, ext_from=27)
    symbol(d, 40, 45, "s", "s", DIM, anchor="m")
    img.save(path)


# ---- the crane girder's wheel load (91 x 91) ----

def wheel_on_rail(path):
    img, d = canvas(91, 91)
    cx = 40
    # cross-section of the girder: top flange and web (cut), the web's axis dash-dotted
    d.rectangle([cx - 30, 46, cx + 30, 52], fill=STEEL, outline=BLACK)
    d.rectangle([cx - 2, 53, cx + 2, 90], fill=STEEL, outline=BLACK)
    # rail Form A: head, web and foot
    d.rectangle([cx - 12, 42, cx + 12, 45], fill=STEEL, outline=BLACK)
    d.rectangle([cx - 3, 34, cx + 3, 41], fill=STEEL, outline=BLACK)
    d.rectangle([cx - 9, 27, cx + 9, 33], fill=STEEL, outline=BLACK)
    for y in range(10, 90, 8):
        d.line([cx, y, cx, y + 4], fill=SUPPORT)
    # the wheel load off the web's axis by e_y, the horizontal load at the top of the rail
    ex = cx + 8
    arrow(d, ex, 2, ex, 26, LOAD, width=2)
    symbol(d, ex + 4, 8, "F", "z", LOAD)
    arrow(d, cx + 34, 29, cx + 11, 29, LOAD, width=2)
    symbol(d, cx + 30, 20, "H", None, LOAD)
    d.line([ex, 54, ex, 72], fill=DIM)
    dim_h(d, cx, ex, 68)
    symbol(d, ex + 4, 70, "e", "y", DIM)
    img.save(path)


def two_wheels_bottom(path):
    img, d = canvas(91, 91)
    girder(d, 2, 88, -6, 62, tf=6)
    for x in (22, 68):
        d.ellipse([x - 8, 41, x + 8, 56], fill=STEEL_LIGHT, outline=BLACK)   # wheel on the bottom flange
        d.ellipse([x - 1, 47, x + 1, 49], fill=BLACK)
        arrow(d, x, 24, x, 40, LOAD, width=2)
    symbol(d, 48, 30, "F", "z", LOAD, anchor="m")
    dim_h(d, 22, 68, 76, ext_from=62)
    symbol(d, 45, 84, "a", "R", DIM, anchor="m")
    img.save(path)


# ---- the load cases of EN 1993-1-5, Figure 6.1 (101 x 101) ----

def load_case(path, case, bottom):
    """Case a: the load between two stiffeners, resisted by the shear of the web; b: the load
    carried straight through the web onto a support opposite; c: the load at the distance c from
    the unstiffened end.  With bottom, the load acts on the bottom flange."""
    img, d = canvas(101, 101)
    top, bot = 26, 76
    right = 84
    left = 16 if case == "c" else 6
    stiffeners = (6, right) if case != "c" else (right,)
    girder(d, left, right, top, bot, tf=4, left_end=True, right_end=True, stiffeners=stiffeners)
    mid = 42 if case == "c" else 45
    x0, x1 = mid - 7, mid + 7
    loaded, opposite = (bot, top) if bottom else (top, bot)
    patch_load(d, x0, x1, loaded, down=not bottom, length=12)
    symbol(d, x1 + 3, loaded + (9 if bottom else -9), "F", "Ed", LOAD)
    if case == "b":  # the support opposite the load carries it straight through the web
        patch_load(d, x0, x1, opposite, down=bottom, length=12)
        symbol(d, x1 + 3, opposite + (-9 if bottom else 9), "F", "Ed", LOAD)
    # depth of the web, then the panel length or the end distance on the unloaded side
    dim_v(d, 92, top + 4, bot - 4)
    d.line([right + 1, top + 4, 95, top + 4], fill=DIM)
    d.line([right + 1, bot - 4, 95, bot - 4], fill=DIM)
    symbol(d, 60, 51, "h", "w", DIM, anchor="m")
    ydim = 6 if bottom else 95
    if case == "c":
        dim_h(d, left, x0, ydim, ext_from=(top if bottom else bot))
        symbol(d, (left + x0) / 2, ydim + (8 if bottom else -8), "c", None, DIM, anchor="m")
    elif case == "a":
        dim_h(d, 6, right, ydim)
        symbol(d, 24, ydim + (7 if bottom else -7), "a", None, DIM, anchor="m")
    img.save(path)


# ---- rails (91 x 91) ----

def rail_dimensions(d, bk, bf, h, x_head, x_foot, y_top, y_bot):
    dim_h(d, x_head[0], x_head[1], 6, ext_from=y_top)
    symbol(d, 80, 6, "b", "k", DIM, anchor="m")
    dim_h(d, x_foot[0], x_foot[1], 84, ext_from=y_bot)
    symbol(d, 80, 84, "b", "f", DIM, anchor="m")
    dim_v(d, 6, y_top, y_bot)
    symbol(d, 9, (y_top + y_bot) / 2, "h", None, DIM)


def flange_under(d, y):
    d.rectangle([10, y, 80, y + 5], fill=STEEL_LIGHT, outline=BLACK)


def rail_flat(path):
    img, d = canvas(91, 91)
    d.rectangle([27, 22, 63, 58], fill=STEEL, outline=BLACK)
    flange_under(d, 59)
    dim_h(d, 27, 63, 10, ext_from=22)
    symbol(d, 45, 17, "b", None, DIM, anchor="m")
    dim_v(d, 20, 22, 58)
    symbol(d, 10, 40, "h", None, DIM)
    d.text((45, 80), "Flachstahl", font=font(9), fill=BLACK, anchor="mm")
    img.save(path)


def rail_form_a(path):
    # Form A: crane rail with a broad foot, head with rounded top, straight web
    img, d = canvas(91, 91)
    pts = [(33, 22), (57, 22), (59, 25), (59, 36), (51, 40), (51, 52), (68, 60), (70, 64),
           (20, 64), (22, 60), (39, 52), (39, 40), (31, 36), (31, 25)]
    d.polygon(pts, fill=STEEL, outline=BLACK)
    flange_under(d, 65)
    dim_h(d, 31, 59, 10, ext_from=22)
    symbol(d, 70, 10, "b", "k", DIM)
    dim_h(d, 20, 70, 80, ext_from=65)
    symbol(d, 73, 80, "b", "f", DIM)
    dim_v(d, 12, 22, 64)
    symbol(d, 3, 43, "h", None, DIM)
    img.save(path)


def rail_form_f(path):
    # Form F: flat-footed crane rail, a wide head with a short, thick web on a flat foot
    img, d = canvas(91, 91)
    pts = [(27, 26), (63, 26), (65, 29), (65, 38), (57, 42), (57, 50), (70, 54), (70, 64),
           (20, 64), (20, 54), (33, 50), (33, 42), (25, 38), (25, 29)]
    d.polygon(pts, fill=STEEL, outline=BLACK)
    flange_under(d, 65)
    dim_h(d, 25, 65, 12, ext_from=26)
    symbol(d, 70, 12, "b", "k", DIM)
    dim_h(d, 20, 70, 80, ext_from=65)
    symbol(d, 73, 80, "b", "f", DIM)
    dim_v(d, 12, 26, 64)
    symbol(d, 3, 45, "h", None, DIM)
    img.save(path)


# ---- the buckling panel (601 x 321) ----

def buckling_panel(path):
    """The web panel between two transverse stiffeners, with a longitudinal stiffener in the
    compression zone, and the stresses on its edges: the direct stress sigma_x linear over the
    depth (compression at the top, tension at the bottom), the shear tau in equilibrium on all four
    edges, and the patch load F on the top flange."""
    img, d = canvas(601, 321)
    x0, x1, top, bot = 150, 420, 64, 256
    girder(d, x0 - 12, x1 + 12, top - 8, bot + 8, tf=8, stiffeners=(x0, x1))
    ys = top + 56
    d.rectangle([x0 + 2, ys - 2, x1 - 2, ys + 2], fill=STEEL, outline=BLACK)
    # the buckled shape of the two sub-panels, as contour lines
    cx = (x0 + x1) / 2
    for k in range(4):
        r = 8 + 12 * k
        d.ellipse([cx - 2.6 * r, (top + ys) / 2 - r * 0.33, cx + 2.6 * r, (top + ys) / 2 + r * 0.33], outline=(150, 160, 190))
        d.ellipse([cx - 2.6 * r, (ys + bot) / 2 - r * 0.9, cx + 2.6 * r, (ys + bot) / 2 + r * 0.9], outline=(150, 160, 190))
    # direct stress: sigma_1 compression at the top edge, sigma_2 = psi sigma_1 tension at the bottom
    c1, c2 = 46, -26  # arrow lengths at the top and the bottom edge (compression positive)
    for base, sign in ((x0 - 52, 1), (x1 + 52, -1)):
        # the stress block beside the edge it acts on; every arrow shows the direction of the
        # stress on the panel's edge: compression pushes onto it, tension pulls away from it
        outer_top, outer_bot = base - sign * c1, base - sign * c2
        d.line([base, top, base, bot], fill=LOAD)
        d.line([base, top, outer_top, top, outer_bot, bot, base, bot], fill=LOAD)
        for yy in range(top + 8, bot - 3, 14):
            length = c1 + (c2 - c1) * (yy - top) / (bot - top)
            if abs(length) < 6:
                continue
            arrow(d, base - sign * length, yy, base, yy, LOAD, head=3)
    symbol(d, x0 - 98, top - 12, "\u03c3", "1", LOAD, anchor="m")
    symbol(d, x0 - 26, bot + 12, "\u03c3", "2", LOAD, anchor="m")
    symbol(d, x1 + 98, top - 12, "\u03c3", "1", LOAD, anchor="m")
    symbol(d, x1 + 26, bot + 12, "\u03c3", "2", LOAD, anchor="m")
    # shear in equilibrium: top edge to the right, bottom to the left, left edge down, right edge up
    arrow(d, x0 + 30, top + 12, x1 - 30, top + 12, DIM, width=2)
    arrow(d, x1 - 30, bot - 12, x0 + 30, bot - 12, DIM, width=2)
    arrow(d, x0 + 12, top + 30, x0 + 12, bot - 30, DIM, width=2)
    arrow(d, x1 - 12, bot - 30, x1 - 12, top + 30, DIM, width=2)
    symbol(d, x0 + 20, (top + bot) / 2 + 20, "\u03c4", "Ed", DIM)
    # transverse patch load on the top flange
    patch_load(d, 260, 300, top - 8, down=True, length=24)
    symbol(d, 306, top - 24, "F", "Ed", LOAD)
    # panel length a, depth h_w, thickness t_w
    dim_h(d, x0, x1, 298, ext_from=bot + 10)
    symbol(d, cx, 308, "a", None, DIM, anchor="m")
    dim_v(d, 560, top, bot)
    d.line([x1 + 14, top, 564, top], fill=DIM)
    d.line([x1 + 14, bot, 564, bot], fill=DIM)
    symbol(d, 567, (top + bot) / 2, "h", "w", DIM)
    symbol(d, cx + 60, bot - 40, "t", "w", BLACK)
    d.text((300, 14), "Beulfeld zwischen Quersteifen", font=font(12, bold=True), fill=BLACK, anchor="mm")
    img.save(path)


# ---- buttons and small pictures ----

def sni_y3(path):
    # the tool's mark in the gap of a text: the letters drawn with strokes three pixels wide, so
    # that the plate-buckling page, which squeezes the mark to half its width, keeps every stroke
    img, d = canvas(56, 15)
    d.rounded_rectangle([0, 0, 55, 14], radius=4, fill=(30, 90, 160))
    ink = PAPER_WHITE
    d.line([15, 3, 21, 8], fill=ink, width=3)      # Y: the two arms meet at the middle
    d.line([27, 3, 21, 8], fill=ink, width=3)
    d.rectangle([20, 8, 22, 12], fill=ink)         # and its stem
    d.rectangle([31, 2, 41, 4], fill=ink)          # 3: top, middle and bottom bars
    d.rectangle([34, 6, 41, 8], fill=ink)
    d.rectangle([31, 10, 41, 12], fill=ink)
    d.rectangle([39, 2, 41, 12], fill=ink)         # and its back
    img.save(path)


def button_cells(d, y, w, h, draw_icon):
    """Four cells side by side: inactive, normal, hover, pressed."""
    looks = [((225, 225, 225), (170, 170, 170), True, 0), ((236, 240, 246), (120, 130, 150), False, 0),
             ((214, 230, 250), (40, 90, 170), False, 0), ((190, 210, 235), (40, 60, 110), False, 1)]
    for k, (face, frame, grey, shift) in enumerate(looks):
        x = k * w
        d.rounded_rectangle([x + 1, y + 1, x + w - 2, y + h - 2], radius=5, fill=face, outline=frame)
        draw_icon(d, x + shift, y + shift, w, h, grey)


def icon_member_import(d, x, y, w, h, grey):
    c = (150, 150, 150) if grey else (30, 90, 160)
    # a member (I-section beam in view) and an arrow into the table
    d.rectangle([x + 6, y + 8, x + 28, y + 10], fill=c)
    d.rectangle([x + 6, y + 20, x + 28, y + 22], fill=c)
    d.rectangle([x + 6, y + 11, x + 28, y + 19], fill=(200, 200, 200) if grey else STEEL_LIGHT)
    arrow(d, x + 30, y + 15, x + 42, y + 15, (150, 150, 150) if grey else (0, 140, 0), width=2)
    d.rectangle([x + 43, y + 7, x + 47, y + 23], outline=c)


def icon_clear_table(d, x, y, w, h, grey):
    c = (150, 150, 150) if grey else (60, 60, 60)
    d.rectangle([x + 10, y + 7, x + 34, y + 28], fill=PAPER_WHITE, outline=c)
    for k in range(1, 4):
        d.line([x + 10, y + 7 + 5 * k, x + 34, y + 7 + 5 * k], fill=c)
    d.line([x + 22, y + 7, x + 22, y + 28], fill=c)
    red = (150, 150, 150) if grey else (200, 30, 30)
    d.line([x + 28, y + 14, x + 44, y + 30], fill=red, width=3)
    d.line([x + 44, y + 14, x + 28, y + 30], fill=red, width=3)


def icon_text_import(d, x, y, w, h, grey):
    c = (150, 150, 150) if grey else (60, 60, 60)
    d.polygon([(x + 8, y + 5), (x + 24, y + 5), (x + 30, y + 11), (x + 30, y + 31), (x + 8, y + 31)],
              fill=PAPER_WHITE, outline=c)
    for k in range(4):
        d.line([x + 12, y + 14 + 4 * k, x + 26, y + 14 + 4 * k], fill=c)
    arrow(d, x + 32, y + 18, x + 46, y + 18, (150, 150, 150) if grey else (0, 140, 0), width=2)


def import_buttons(path):
    # rows: member import (33 high at 0), clearing the table (36 at 36), text file (36 at 76)
    img, d = canvas(4 * 51, 112)
    button_cells(d, 0, 51, 33, icon_member_import)
    button_cells(d, 36, 51, 36, icon_clear_table)
    button_cells(d, 76, 51, 36, icon_text_import)
    img.save(path)


def profile_manager(path):
    # a shelf of profile cross-sections: I, channel, angle, tube
    img, d = canvas(76, 49)
    d.rounded_rectangle([0, 0, 75, 48], radius=6, fill=(232, 238, 246), outline=(120, 130, 150))
    c = (60, 80, 120)
    d.rectangle([6, 8, 24, 11], fill=c)
    d.rectangle([13, 12, 17, 33], fill=c)
    d.rectangle([6, 34, 24, 37], fill=c)
    d.rectangle([30, 8, 44, 11], fill=c)
    d.rectangle([30, 12, 33, 33], fill=c)
    d.rectangle([30, 34, 44, 37], fill=c)
    d.rectangle([50, 8, 53, 37], fill=c)
    d.rectangle([54, 34, 68, 37], fill=c)
    d.ellipse([57, 9, 71, 23], outline=c, width=3)
    d.text((38, 44), "Profile", font=font(8), fill=BLACK, anchor="mm")
    img.save(path)


def options_button(path):
    img, d = canvas(200, 24)

    def icon(d, x, y, w, h, grey):
        d.text((x + w / 2, y + h / 2), "...", font=font(12, bold=True), fill=(150, 150, 150) if grey else (30, 60, 120),
               anchor="mm")
    button_cells(d, 0, 50, 24, icon)
    img.save(path)


def text_button_backgrounds(folder):
    # the face of a text button, 18 high: a soft vertical gradient; the hover look is lighter
    for name, top, bottom in (("TextButtonBg.bmp", (250, 250, 250), (214, 220, 228)),
                              ("TextButtonBg_ro.bmp", (250, 252, 254), (190, 214, 240)),
                              ("TextButtonBgInaktive.bmp", (244, 244, 244), (226, 226, 226)),
                              ("TextButtonBgInaktive_ro.bmp", (244, 244, 244), (226, 226, 226))):
        img, d = canvas(100, 18)
        for yy in range(18):
            t = yy / 17
            d.line([0, yy, 99, yy], fill=tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
        img.save(os.path.join(folder, name))


def desk_buttons(path):
    # the explorer button's cells (38 x 38) in the row at 250 px: a folder with a magnifier
    img, d = canvas(4 * 38, 288, (255, 251, 240))

    def icon(d, x, y, w, h, grey):
        body = (190, 190, 190) if grey else (236, 190, 80)
        d.rectangle([x + 6, y + 10, x + 16, y + 13], fill=body, outline=(110, 110, 110))
        d.rectangle([x + 6, y + 13, x + 30, y + 29], fill=body, outline=(110, 110, 110))
        d.ellipse([x + 17, y + 16, x + 29, y + 28], fill=(230, 240, 250), outline=(60, 60, 60), width=2)
        d.line([x + 27, y + 27, x + 33, y + 33], fill=(60, 60, 60), width=3)
    button_cells(d, 250, 38, 38, icon)
    img.save(path)


def explorer_small(path):
    img, d = canvas(20, 20, (212, 208, 200))
    d.rectangle([2, 4, 8, 6], fill=(236, 190, 80), outline=(110, 110, 110))
    d.rectangle([2, 6, 16, 16], fill=(236, 190, 80), outline=(110, 110, 110))
    d.line([6, 11, 12, 11], fill=(60, 60, 60))
    img.save(path)


def work_button(path):
    # the work button beside a caption: a pencil on a small sheet, white around it (transparent)
    img, d = canvas(14, 14, WHITE)
    d.rectangle([1, 2, 10, 12], fill=(240, 240, 232), outline=(90, 90, 90))
    for y in (5, 7, 9):
        d.line([3, y, 7, y], fill=(150, 150, 150))
    d.line([5, 11, 12, 4], fill=(40, 80, 160), width=3)
    d.point([4, 12], fill=(0, 0, 0))
    img.save(path)


def updown_button(path):
    # up and down in one 16 x 18 button: the upper half (rows 0 to 8) counts up, the lower down
    img, d = canvas(16, 18, (212, 208, 200))
    d.rectangle([0, 0, 15, 17], outline=(110, 110, 110))
    d.line([1, 9, 14, 9], fill=(110, 110, 110))
    d.polygon([(8, 2), (12, 7), (4, 7)], fill=(0, 0, 0))
    d.polygon([(4, 11), (12, 11), (8, 16)], fill=(0, 0, 0))
    img.save(path)


def reactivate_button(path):
    img, d = canvas(4 * 212, 21, (255, 251, 240))

    def icon(d, x, y, w, h, grey):
        d.text((x + w / 2, y + h / 2), "Hinweise wieder aktivieren", font=font(10),
               fill=(150, 150, 150) if grey else (0, 0, 0), anchor="mm")
    button_cells(d, 0, 212, 21, icon)
    img.save(path)


def draw_all(folder):
    ss_crossing_girder(os.path.join(folder, "querlast_ss_0f.bmp"))
    ss_welded_plate(os.path.join(folder, "querlast_ss_1f.bmp"))
    ss_support(os.path.join(folder, "querlast_ss_2f.bmp"))
    ss_top(os.path.join(folder, "querlast_ss_o.bmp"))
    ss_top(os.path.join(folder, "querlast_ss_2o.bmp"), two=True)
    ss_bottom(os.path.join(folder, "querlast_ss_u.bmp"))
    load_at_end(os.path.join(folder, "querlast_c.bmp"))
    wheel_on_rail(os.path.join(folder, "querlast_o.bmp"))
    two_wheels_bottom(os.path.join(folder, "querlast_2u.bmp"))
    for case in "abc":
        load_case(os.path.join(folder, f"querlast_{case}f.bmp"), case, False)
        load_case(os.path.join(folder, f"querlast_{case}f1.bmp"), case, True)
    rail_flat(os.path.join(folder, "schiene_flach.bmp"))
    rail_form_a(os.path.join(folder, "schiene_typ_a.bmp"))
    rail_form_f(os.path.join(folder, "schiene_typ_f.bmp"))
    buckling_panel(os.path.join(folder, "beulen.bmp"))
    sni_y3(os.path.join(folder, "SniY3.bmp"))
    import_buttons(os.path.join(folder, "SniGrImportButton.bmp"))
    profile_manager(os.path.join(folder, "Prof_ManagerS.bmp"))
    options_button(os.path.join(folder, "but_options.bmp"))
    text_button_backgrounds(folder)
    desk_buttons(os.path.join(folder, "deskbuts.bmp"))
    explorer_small(os.path.join(folder, "expl_but.bmp"))
    reactivate_button(os.path.join(folder, "but_hinweise_reaktivieren.bmp"))
    work_button(os.path.join(folder, "work_but.bmp"))
    updown_button(os.path.join(folder, "updown_but.bmp"))
