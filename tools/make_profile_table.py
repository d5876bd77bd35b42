#!/usr/bin/env python3
"""Generates the rolled-profile table data/PROFIL from the dimension tables in data/profiles/.

Each table file names its source and gives the dimensions of one family in mm.  The section
values are integrated over the exact outline of each profile: straight edges, flange slopes and
the root and toe radii (arcs as polygons of 180 chords per quarter circle, which changes the area
by less than 1e-7).  Torsion and warping constants, and for channels the centroid and plastic
moduli, are the published catalogue values of the tables of shape 'published' where these give
them, else the formulas named in docs/profile-database.md.  The table holds 160-byte records
sorted by name:

    16 bytes  name, padded with blanks
    35 floats values (little-endian IEEE single precision), cm-based units
     4 bytes  type text: three characters and the type letter

Usage: make_profile_table.py [--profiles DIR] [--output FILE] [--list]
"""

import argparse
import math
import os
import struct
import sys

ARC_CHORDS = 180
STEEL_MASS = 0.785  # kg/m per cm² of area (7850 kg/m³)


# ---------------------------------------------------------------------------------------------
# Outline geometry

def _unit(v):
    length = math.hypot(v[0], v[1])
    return (v[0] / length, v[1] / length)


def round_corners(points, radii):
    """Replaces every corner with a radius > 0 by the tangent arc (convex or concave corner)."""
    out = []
    n = len(points)
    for i, (p, r) in enumerate(zip(points, radii)):
        if r <= 0:
            out.append(p)
            continue
        a = points[i - 1]
        b = points[(i + 1) % n]
        u = _unit((a[0] - p[0], a[1] - p[1]))
        w = _unit((b[0] - p[0], b[1] - p[1]))
        half = math.acos(max(-1.0, min(1.0, u[0] * w[0] + u[1] * w[1]))) / 2
        d = r / math.tan(half)
        t1 = (p[0] + u[0] * d, p[1] + u[1] * d)
        t2 = (p[0] + w[0] * d, p[1] + w[1] * d)
        bis = _unit((u[0] + w[0], u[1] + w[1]))
        dc = r / math.sin(half)
        c = (p[0] + bis[0] * dc, p[1] + bis[1] * dc)
        a1 = math.atan2(t1[1] - c[1], t1[0] - c[0])
        a2 = math.atan2(t2[1] - c[1], t2[0] - c[0])
        sweep = a2 - a1
        while sweep > math.pi:
            sweep -= 2 * math.pi
        while sweep <= -math.pi:
            sweep += 2 * math.pi
        nseg = max(2, math.ceil(abs(sweep) / (math.pi / 2) * ARC_CHORDS))
        for k in range(nseg + 1):
            ang = a1 + sweep * k / nseg
            out.append((c[0] + r * math.cos(ang), c[1] + r * math.sin(ang)))
    return out


def ring_integrals(ring):
    """A, S_y = int z, S_z = int y, int z², int y², int y z of a closed polygon (signed)."""
    area = sy = sz = izz = iyy = iyz = 0.0
    n = len(ring)
    for i in range(n):
        y0, z0 = ring[i]
        y1, z1 = ring[(i + 1) % n]
        c = y0 * z1 - y1 * z0
        area += c
        sz += (y0 + y1) * c
        sy += (z0 + z1) * c
        iyy += (y0 * y0 + y0 * y1 + y1 * y1) * c
        izz += (z0 * z0 + z0 * z1 + z1 * z1) * c
        iyz += (y0 * z1 + 2 * y0 * z0 + 2 * y1 * z1 + y1 * z0) * c
    return area / 2, sy / 6, sz / 6, izz / 12, iyy / 12, iyz / 24


def oriented(ring, positive):
    area = ring_integrals(ring)[0]
    return ring if (area > 0) == positive else ring[::-1]


def section_integrals(rings):
    total = [0.0] * 6
    for ring in rings:
        for k, v in enumerate(ring_integrals(ring)):
            total[k] += v
    return total


def _clip_below(ring, f, level):
    out = []
    n = len(ring)
    for i in range(n):
        p = ring[i]
        q = ring[(i + 1) % n]
        fp = f(p) - level
        fq = f(q) - level
        if fp <= 0:
            out.append(p)
        if (fp < 0 < fq) or (fq < 0 < fp):
            t = fp / (fp - fq)
            out.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
    return out


def plastic_modulus(rings, cy, cz):
    """int |s - s_p| dA for s = cy y + cz z (a unit direction), s_p halving the area."""
    f = lambda p: cy * p[0] + cz * p[1]

    def below(level):
        area = moment = 0.0
        for ring in rings:
            c = _clip_below(ring, f, level)
            if len(c) < 3:
                continue
            a, sy, sz, _, _, _ = ring_integrals(c)
            area += a
            moment += cy * sz + cz * sy
        return area, moment

    a_tot, sy, sz, _, _, _ = section_integrals(rings)
    m_tot = cy * sz + cz * sy
    values = [f(p) for ring in rings for p in ring]
    lo, hi = min(values), max(values)
    g_lo, g_hi = -a_tot / 2, a_tot / 2
    side = 0
    level = (lo + hi) / 2
    for _ in range(200):  # Illinois regula falsi on the area below the level
        level = (lo * g_hi - hi * g_lo) / (g_hi - g_lo)
        g = below(level)[0] - a_tot / 2
        if abs(g) < 1e-12 * a_tot or hi - lo < 1e-12 * (abs(hi) + abs(lo) + 1):
            break
        if g > 0:
            hi, g_hi = level, g
            if side == -1:
                g_lo /= 2
            side = -1
        else:
            lo, g_lo = level, g
            if side == 1:
                g_hi /= 2
            side = 1
    a_low, m_low = below(level)
    return (m_tot - m_low - level * (a_tot - a_low)) + (level * a_low - m_low)


# ---------------------------------------------------------------------------------------------
# Shapes, built in the frame of the section generator's line models: y across the width, z along
# the height, the bounding box from (-b, -h) to (0, 0).

def thickness_position(expression, b, tw):
    """Distance from the flange tip at which the tabulated flange thickness holds."""
    positions = {'b/4': b / 4, 'b/2': b / 2, '(b-tw)/2': (b - tw) / 2, '(b-tw)/4': (b - tw) / 4}
    if expression not in positions:
        raise SystemExit('unknown thickness position %s' % expression)
    return positions[expression]


def flange_thickness(t, slope, x_t, x):
    """Thickness of a sloped flange at distance x from its tip; t holds at x_t."""
    return t + slope * (x - x_t)


def i_section(h, b, tw, tf, r1, r2=0.0, slope=0.0, x_t=0.0):
    out = (b - tw) / 2
    t_tip = flange_thickness(tf, slope, x_t, 0.0)
    t_web = flange_thickness(tf, slope, x_t, out)
    pts = [(-b / 2, -h / 2), (b / 2, -h / 2), (b / 2, -h / 2 + t_tip), (tw / 2, -h / 2 + t_web),
           (tw / 2, h / 2 - t_web), (b / 2, h / 2 - t_tip), (b / 2, h / 2), (-b / 2, h / 2),
           (-b / 2, h / 2 - t_tip), (-tw / 2, h / 2 - t_web), (-tw / 2, -h / 2 + t_web),
           (-b / 2, -h / 2 + t_tip)]
    radii = [0, 0, r2, r1, r1, r2, 0, 0, r2, r1, r1, r2]
    ring = round_corners(pts, radii)
    return [oriented([(y - b / 2, z - h / 2) for y, z in ring], True)]


def t_section(h, b, tw, tf, r1, r2=0.0, slope=0.0, x_t=0.0):
    """T of height h with its flange at the bottom (a halved I section)."""
    out = (b - tw) / 2
    t_tip = flange_thickness(tf, slope, x_t, 0.0)
    t_web = flange_thickness(tf, slope, x_t, out)
    pts = [(-b / 2, 0), (b / 2, 0), (b / 2, t_tip), (tw / 2, t_web), (tw / 2, h), (-tw / 2, h),
           (-tw / 2, t_web), (-b / 2, t_tip)]
    radii = [0, 0, r2, r1, 0, 0, r1, r2]
    ring = round_corners(pts, radii)
    return [oriented([(y - b / 2, z - h) for y, z in ring], True)]


def channel(h, b, tw, tf, r1, r2=0.0, slope=0.0, x_t=0.0):
    """Channel with its web on the side of largest y and the flanges towards -y."""
    out = b - tw
    t_tip = flange_thickness(tf, slope, x_t, 0.0)
    t_web = flange_thickness(tf, slope, x_t, out)
    pts = [(0, -h / 2), (0, h / 2), (-b, h / 2), (-b, h / 2 - t_tip), (-tw, h / 2 - t_web),
           (-tw, -h / 2 + t_web), (-b, -h / 2 + t_tip), (-b, -h / 2)]
    radii = [0, 0, 0, r2, r1, r1, r2, 0]
    ring = round_corners(pts, radii)
    return [oriented([(y, z - h / 2) for y, z in ring], True)]


def angle(h, b, t, r1, r2):
    """Angle with its heel at the origin, the leg of length h along -z, the leg b along -y."""
    pts = [(0, 0), (0, -h), (-t, -h), (-t, -t), (-b, -t), (-b, 0)]
    radii = [0, 0, r2, r1, r2, 0]
    return [oriented(round_corners(pts, radii), True)]


def rounded_rectangle(h, b, r):
    pts = [(-b / 2, -h / 2), (b / 2, -h / 2), (b / 2, h / 2), (-b / 2, h / 2)]
    return round_corners(pts, [r] * 4)


def hollow_rectangle(h, b, t, r_out, r_in):
    outer = rounded_rectangle(h, b, r_out)
    inner = rounded_rectangle(h - 2 * t, b - 2 * t, r_in)
    shift = lambda ring: [(y - b / 2, z - h / 2) for y, z in ring]
    return [oriented(shift(outer), True), oriented(shift(inner), False)]


# ---------------------------------------------------------------------------------------------
# Section values

def principal_axes(iy, iz, iyz):
    """Angle alpha within [-pi/4, pi/4] of the first principal axis and I_1, I_2."""
    if abs(iy - iz) < 1e-9 * (abs(iy) + abs(iz)):
        iz = iy  # equal angles: the axes lie at exactly 45 degrees
    if abs(iyz) <= (abs(iy) + abs(iz)) * 1e-6:
        return 0.0, iy, iz
    alpha = math.atan2(-2 * iyz, iy - iz) / 2
    r = math.sqrt((iy - iz) ** 2 + 4 * iyz * iyz) / 2
    i1, i2 = (iy + iz) / 2 + r, (iy + iz) / 2 - r
    if alpha > math.pi / 4:
        alpha -= math.pi / 2
        i1, i2 = i2, i1
    elif alpha < -math.pi / 4:
        alpha += math.pi / 2
        i1, i2 = i2, i1
    return alpha, i1, i2


def outline_values(rings):
    """Geometric values (mm) of an outline: A, centroid, I_y, I_z, principal values, moduli."""
    a, sy, sz, izz0, iyy0, iyz0 = section_integrals(rings)
    yc, zc = sz / a, sy / a
    iy = izz0 - a * zc * zc  # about the y axis: int (z - z_c)²
    iz = iyy0 - a * yc * yc
    iyz = iyz0 - a * yc * zc
    alpha, i1, i2 = principal_axes(iy, iz, iyz)
    ca, sa = math.cos(alpha), math.sin(alpha)
    etas, zetas = [], []
    for ring in rings:
        for y, z in ring:
            dy, dz = y - yc, z - zc
            etas.append(dy * ca + dz * sa)
            zetas.append(dz * ca - dy * sa)
    wpl1 = plastic_modulus(rings, -sa, ca)   # bending about the first axis: distances zeta
    wpl2 = plastic_modulus(rings, ca, sa)    # about the second axis: distances eta
    return dict(A=a, yc=yc, zc=zc, Iy=iy, Iz=iz, alpha=alpha, I1=i1, I2=i2,
                W1max=i1 / max(zetas), W1min=i1 / -min(zetas),
                W2max=i2 / max(etas), W2min=i2 / -min(etas), Wpl1=wpl1, Wpl2=wpl2)


def i_torsion(h, b, tw, tf, r):
    """I_t of a parallel-flange I section with root radius r (EN 10365 / ECCS closed formula).

    The formula by which the catalogues compute I_t of IPE and HE sections; used where the
    published table lacks a size."""
    it = 2 / 3 * (b - 0.63 * tf) * tf ** 3 + 1 / 3 * (h - 2 * tf) * tw ** 3
    if r > 0:
        alpha = tw / tf * (0.145 + 0.1 * r / tf)
        d = ((r + tw / 2) ** 2 + (r + tf) ** 2 - r * r) / (2 * r + tf)
        it += 2 * alpha * d ** 4
    return it


def _boundary_cuts(ring, c, axis):
    """Coordinates (along axis 0 = y or 1 = z) where the line (other coordinate = c) cuts ring."""
    other = 1 - axis
    cuts = []
    for i in range(len(ring)):
        p, q = ring[i], ring[(i + 1) % len(ring)]
        if (p[other] <= c < q[other]) or (q[other] <= c < p[other]):
            cuts.append(p[axis] + (c - p[other]) * (q[axis] - p[axis]) / (q[other] - p[other]))
    return cuts


def _prandtl_torsion(rings, step):
    """2 x integral of the Prandtl stress function (laplace phi = -2, phi = 0 on the outline) on
    a square grid of the given step; Shortley-Weller arms at the outline, solved by SOR."""
    points = [p for ring in rings for p in ring]
    y0 = min(p[0] for p in points) - 0.63 * step   # offsets keep grid lines off straight edges
    z0 = min(p[1] for p in points) - 0.71 * step
    ny = int((max(p[0] for p in points) - y0) / step) + 2
    nz = int((max(p[1] for p in points) - z0) / step) + 2
    rows = [sorted(c for ring in rings for c in _boundary_cuts(ring, z0 + j * step, 0)) for j in range(nz)]
    cols = [sorted(c for ring in rings for c in _boundary_cuts(ring, y0 + i * step, 1)) for i in range(ny)]
    index = {}
    for j, cuts in enumerate(rows):
        for k in range(0, len(cuts) - 1, 2):
            for i in range(math.ceil((cuts[k] - y0) / step), math.floor((cuts[k + 1] - y0) / step) + 1):
                if cuts[k] < y0 + i * step < cuts[k + 1]:
                    index[(i, j)] = len(index)

    def arm(cuts, v, direction):
        ahead = [c - v for c in cuts if c > v] if direction > 0 else [v - c for c in cuts if c < v]
        return min(step, min(ahead))

    stencil = []
    for (i, j) in index:
        y, z = y0 + i * step, z0 + j * step
        e, w = arm(rows[j], y, 1), arm(rows[j], y, -1)
        n, s = arm(cols[i], z, 1), arm(cols[i], z, -1)
        weights = [2 / (e * (e + w)), 2 / (w * (e + w)), 2 / (n * (n + s)), 2 / (s * (n + s))]
        neighbours = [(index[q], c) for q, c, length in
                      (((i + 1, j), weights[0], e), ((i - 1, j), weights[1], w),
                       ((i, j + 1), weights[2], n), ((i, j - 1), weights[3], s))
                      if length >= step and q in index]
        stencil.append((neighbours, sum(weights)))
    phi = [0.0] * len(stencil)
    tolerance = 1e-12 * step * step * len(stencil)
    while True:
        change = 0.0
        for k, (neighbours, diagonal) in enumerate(stencil):
            total = 2.0
            for q, c in neighbours:
                total += c * phi[q]
            d = total / diagonal - phi[k]
            phi[k] += 1.9 * d
            change = max(change, abs(d))
        if change < tolerance:
            return 2 * sum(phi) * step * step


def saint_venant_torsion(rings, thickness):
    """Exact St Venant I_t of a solid outline: the Prandtl stress function by finite differences
    at grid steps t/6 and t/12 (t the thinnest wall), extrapolated for the O(step²) error;
    used for the rolled sizes that no catalogue table lists (about 0.1 % from the limit)."""
    coarse = _prandtl_torsion(rings, thickness / 6)
    fine = _prandtl_torsion(rings, thickness / 12)
    return fine + (fine - coarse) / 3


def i_warping(h, b, tf, slope, x_t):
    """I_w = I_z,flange (h - t_f)² / 2 of an I section, I_z,flange of one flange with its rolled
    thickness t(x) = t_f + slope (x - x_t), x from the flange tip (the parallel flange gives
    t_f b³ (h - t_f)² / 24).  Reproduces the catalogue values of the tapered IPN flanges."""
    half = b / 2
    centre = tf + slope * (half - x_t)      # thickness extended to the web axis
    iz_flange = 2 * (centre * half ** 3 / 3 - slope * half ** 4 / 4)
    return iz_flange * (h - tf) ** 2 / 2


def channel_warping(h, b, tw, tf, slope, x_t, segments=2000):
    """I_w of a channel as a thin-walled open section: web on the line between the flange mid
    planes (h - t_f apart), flanges from the web axis to the tips with their rolled thickness;
    sectorial coordinate about the shear centre, which makes its product with z vanish."""
    web = (h - tf) / 2          # half the distance of the flange mid planes
    length = b - tw / 2         # flange length from the web axis

    def integrals(e):           # pole at distance e behind the web axis, start at mid-web
        i_wz = i_ww = omega = 0.0
        dz = web / segments
        for k in range(segments):
            o0, o1 = omega, omega + e * dz
            i_wz += 2 * (o0 + o1) / 2 * (k + 0.5) * dz * tw * dz
            i_ww += 2 * (o0 * o0 + o0 * o1 + o1 * o1) / 3 * tw * dz
            omega = o1
        dy = length / segments
        for k in range(segments):
            o0, o1 = omega, omega - web * dy
            t = tf + slope * (length - (k + 0.5) * dy - x_t)
            i_wz += 2 * (o0 + o1) / 2 * web * t * dy
            i_ww += 2 * (o0 * o0 + o0 * o1 + o1 * o1) / 3 * t * dy
            omega = o1
        return i_wz, i_ww

    a0, a1 = integrals(0.0)[0], integrals(1.0)[0]
    return integrals(-a0 / (a1 - a0))[1]


def hollow_torsion(h, b, t, r_out, r_in):
    """I_t of a rectangular hollow section (EN 10210-2 Annex B)."""
    rc = (r_out + r_in) / 2
    perimeter = 2 * ((b - t) + (h - t)) - 2 * rc * (4 - math.pi)
    area = (b - t) * (h - t) - rc * rc * (4 - math.pi)
    k = 2 * area * t / perimeter
    return t ** 3 * perimeter / 3 + 2 * k * area


def table_values(dims, geo, it, iw, r1, r2):
    """The 35 table values in cm-based units from mm values."""
    v = [0.0] * 35
    v[0:4] = [d / 10 for d in dims]
    a = geo['A']
    v[4] = a / 100
    v[5] = v[4] * STEEL_MASS
    v[6] = -geo['zc'] / 10
    v[7] = -geo['yc'] / 10
    v[8] = math.tan(geo['alpha'])
    v[9] = geo['Iy'] / 1e4
    v[10] = geo['Iz'] / 1e4
    v[11] = math.sqrt(geo['Iy'] / a) / 10
    v[12] = math.sqrt(geo['Iz'] / a) / 10
    v[13] = geo['I1'] / 1e4
    v[14] = geo['W1min'] / 1e3
    v[15] = geo['W1max'] / 1e3
    v[16] = v[17] = geo['Wpl1'] / 1e3
    v[18] = geo['I2'] / 1e4
    v[19] = geo['W2min'] / 1e3
    v[20] = geo['W2max'] / 1e3
    v[21] = v[22] = geo['Wpl2'] / 1e3
    v[23] = it / 1e4
    v[24] = iw / 1e6
    v[25] = r1 / 10
    v[26] = r2 / 10 if r2 > 0 else -1.0
    return v


def tube_values(d, t):
    di = d - 2 * t
    a = math.pi * (d * d - di * di) / 4
    i = math.pi * (d ** 4 - di ** 4) / 64
    w = 2 * i / d
    wpl = (d ** 3 - di ** 3) / 6
    geo = dict(A=a, yc=-d / 2, zc=-d / 2, Iy=i, Iz=i, alpha=0.0, I1=i, I2=i, W1max=w, W1min=w,
               W2max=w, W2min=w, Wpl1=wpl, Wpl2=wpl)
    return table_values((d, d, t, t), geo, 2 * i, 0.0, 0.0, 0.0)


# ---------------------------------------------------------------------------------------------
# Dimension tables

def read_table(path):
    """Rows of a table file: lists of fields; '#' starts a comment; 'Key: value' header lines."""
    header, rows = {}, []
    with open(path, encoding='utf-8') as f:
        for line in f:
            text = line.split('#', 1)[0] if not line.lstrip().startswith('#') else ''
            stripped = line.strip()
            if stripped.startswith('#') and ':' in stripped:
                key, value = stripped[1:].split(':', 1)
                header.setdefault(key.strip().lower(), value.strip())
            fields = text.split()
            if fields:
                rows.append(fields)
    return header, rows


# Published values a table file may give per profile, with the factor from its unit (cm-based,
# as printed in the catalogues) to the mm-based unit of the section values.
PUBLISHED_KEYS = {'It': 1e4, 'Iw': 1e6, 'ey': 10.0, 'Wply': 1e3, 'Wplz': 1e3}


def published_values(tables):
    """Name -> {key: value in mm units} from the tables of shape 'published'; '-' gives none."""
    published = {}
    for fname, (header, rows) in tables.items():
        if header.get('shape', '').split()[:1] != ['published']:
            continue
        keys = header.get('values', '').split('(')[0].split()
        if not keys or keys[0] != 'name' or any(k not in PUBLISHED_KEYS for k in keys[1:]):
            raise SystemExit('%s: "Values:" must name the columns, name then of %s'
                             % (fname, ' '.join(PUBLISHED_KEYS)))
        for row in rows:
            if len(row) != len(keys) or row[0] in published:
                raise SystemExit('%s: bad or repeated row %s' % (fname, ' '.join(row)))
            published[row[0]] = {k: float(v) * PUBLISHED_KEYS[k]
                                  for k, v in zip(keys[1:], row[1:]) if v != '-'}
    return published


def with_published_channel_values(values, given, b):
    """Channel values with the published centroid e_y and plastic moduli where given; the elastic
    moduli about z follow the published centroid (W_z = I_z / e_y at the web back, I_z / (b - e_y)
    at the flange tips)."""
    if 'ey' in given:
        e_y = given['ey'] / 10
        values[7] = e_y
        values[19] = values[18] / (b / 10 - e_y)
        values[20] = values[18] / e_y
    if 'Wply' in given:
        values[16] = values[17] = given['Wply'] / 1e3
    if 'Wplz' in given:
        values[21] = values[22] = given['Wplz'] / 1e3
    return values


def build_profiles(directory):
    """Name -> (type letter, type number, 35 values), from every table file in directory."""
    profiles = {}
    parents = {}

    def add(name, letter, number, values):
        if name in profiles:
            raise SystemExit('%s: profile listed twice' % name)
        if len(name) > 15:
            raise SystemExit('%s: name longer than 15 characters' % name)
        profiles[name] = (letter, number, values)

    files = sorted(f for f in os.listdir(directory) if f.endswith('.txt'))
    tables = {f: read_table(os.path.join(directory, f)) for f in files}
    published = published_values(tables)
    for fname, (header, rows) in tables.items():
        shape = header.get('shape', '').split()[0] if header.get('shape') else ''
        if shape == 'I':
            for row in rows:
                names = row[0].split(',')
                given = published.get(names[0], {})
                h, b, tw, tf, r1 = map(float, row[1:6])
                r2 = float(row[6]) if len(row) > 6 else 0.0
                slope = float(row[7]) / 100 if len(row) > 7 else 0.0
                x_t = thickness_position(row[8], b, tw) if len(row) > 8 else 0.0
                rings = i_section(h, b, tw, tf, r1, r2, slope, x_t)
                geo = outline_values(rings)
                if 'It' in given:
                    it = given['It']
                elif slope > 0:
                    it = saint_venant_torsion(rings, tw)
                else:
                    it = i_torsion(h, b, tw, tf, r1)
                iw = given.get('Iw', i_warping(h, b, tf, slope, x_t))
                for name in names:
                    add(name, 'D', 1, table_values((h, b, tw, tf), geo, it, iw, r1, r2))
                    parents[name] = (h, b, tw, tf, r1, r2, slope, x_t, it)
        elif shape == 'U':
            for row in rows:
                name = row[0]
                given = published.get(name, {})
                h, b, tw, tf, r1, r2, slope = map(float, row[1:8])
                slope /= 100
                x_t = thickness_position(row[8], b, tw)
                rings = channel(h, b, tw, tf, r1, r2, slope, x_t)
                geo = outline_values(rings)
                it = given['It'] if 'It' in given else saint_venant_torsion(rings, min(tw, tf))
                iw = given.get('Iw', channel_warping(h, b, tw, tf, slope, x_t))
                values = table_values((h, b, tw, tf), geo, it, iw, r1, r2)
                add(name, 'U', 3, with_published_channel_values(values, given, b))
        elif shape == 'L':
            for row in rows:
                name = row[0]
                given = published.get(name, {})
                h, b, t, r1, r2 = map(float, row[1:6])
                rings = angle(h, b, t, r1, r2)
                geo = outline_values(rings)
                it = given['It'] if 'It' in given else saint_venant_torsion(rings, t)
                add(name, 'L', 5, table_values((h, b, t, t), geo, it, 0.0, r1, r2))
        elif shape == 'RHS':
            for row in rows:
                for name in row:
                    parts = name[3:].split('X')
                    h, b, t = float(parts[0]), float(parts[1]), float(parts[2])
                    r_out, r_in = 1.5 * t, 1.0 * t
                    geo = outline_values(hollow_rectangle(h, b, t, r_out, r_in))
                    it = hollow_torsion(h, b, t, r_out, r_in)
                    add(name, 'R', 4, table_values((h, b, t, t), geo, it, 0.0, r_in, r_out))
        elif shape == 'CHS':
            thickness = [float(x) for x in header['thicknesses'].split()]
            for row in rows:
                first, last = int(row[1]), int(row[2])
                for diameter in row[0].split(','):
                    d = float(diameter)
                    for k in range(first, last + 1):
                        t = thickness[k]
                        if 2 * t >= d:
                            raise SystemExit('R%sX%s: wall too thick' % (diameter, t))
                        add('R%.1fX%.1f' % (d, t), 'K', 7, tube_values(d, t))
    # Halved I sections after every parent is known: a cut at mid-height halves the parent's I_t
    # (each flange, web half and pair of fillets carries its own share of the sum).
    for fname, (header, rows) in tables.items():
        if header.get('shape', '').startswith('T'):
            for row in rows:
                name, parent = row[0], row[1]
                if parent not in parents:
                    raise SystemExit('%s: parent %s not in the tables' % (name, parent))
                h, b, tw, tf, r1, r2, slope, x_t, it = parents[parent]
                geo = outline_values(t_section(h / 2, b, tw, tf, r1, r2, slope, x_t))
                add(name, 'T', 2, table_values((h / 2, b, tw, tf), geo, it / 2, 0.0, r1, r2))
    unknown = sorted(n for n in published if n not in profiles)
    if unknown:
        raise SystemExit('published values for profiles not in the tables: %s' % ' '.join(unknown))
    return profiles


def table_bytes(profiles):
    out = bytearray()
    for name in sorted(profiles, key=lambda n: n.upper().encode('cp850')):
        letter, number, values = profiles[name]
        out += name.upper().encode('cp850').ljust(16, b' ')
        out += struct.pack('<35f', *values)
        out += ('%3d%s' % (number, letter)).encode('ascii')
    return bytes(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--profiles', default=os.path.join(root, 'data', 'profiles'))
    parser.add_argument('--output', default=os.path.join(root, 'data', 'PROFIL'))
    parser.add_argument('--list', action='store_true', help='print name, A, I_y, I_z per profile')
    args = parser.parse_args()
    profiles = build_profiles(args.profiles)
    if args.list:
        for name in sorted(profiles):
            v = profiles[name][2]
            print('%-15s A=%10.4f Iy=%12.4f Iz=%12.4f Wply=%10.4f It=%10.4f' % (name, v[4], v[9], v[10], v[16], v[23]))
    data = table_bytes(profiles)
    with open(args.output, 'wb') as f:
        f.write(data)
    print('%s: %d profiles' % (args.output, len(profiles)), file=sys.stderr)


if __name__ == '__main__':
    main()
