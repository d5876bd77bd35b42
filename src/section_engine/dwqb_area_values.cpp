// Section values from area integrals and outline extremes.
//
// State: the model's own principal-axis record and shear-centre record and the two pointers
// through which the analysis steps reach them (null before the first analysis).  Other steps
// may point them elsewhere for a while; Reset_DWQB_Coordinate_Records points them back.
#include "section_engine/dwqb_area_values.h"

#include "section_engine/dwqb_lines_internal.h"
#include "section_engine/dwqb_outlines.h"
#include "section_engine/dwqb_tree.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

DWQBSectionValues principal_axes_storage;
double shear_centre_storage[DWQB_SHEAR_CENTRE_VALUES];
DWQBSectionValues* principal_axes = nullptr;
double* shear_centre = nullptr;

// Running extremes of the outline points.
struct OutlineExtremes {
    const DWQBSectionValues* r;
    double d;  // I_y I_z - I_yz^2
    bool first = true;
    double sy_min = 0, sy_max = 0, sz_min = 0, sz_max = 0;
    double eta_min = 0, eta_max = 0, zeta_min = 0, zeta_max = 0;

    void Add(double y, double z) {
        const double dy = y - r->y_s, dz = z - r->z_s;
        double sy = 0.0, sz = 0.0;
        if (d != 0.0) {
            sy = (r->I_z * dz - r->I_yz * dy) / d;
            sz = (r->I_yz * dz - r->I_y * dy) / d;
        }
        double eta = dy, zeta = dz;
        if (std::fabs(r->alpha) > 1e-6) {
            const double c = std::cos(r->alpha), s = std::sin(r->alpha);
            eta = dy * c + dz * s;
            zeta = dz * c - dy * s;
        }
        if (first) {
            sy_min = sy_max = sy;
            sz_min = sz_max = sz;
            eta_min = eta_max = eta;
            zeta_min = zeta_max = zeta;
            first = false;
            return;
        }
        sy_min = std::min(sy_min, sy);
        sy_max = std::max(sy_max, sy);
        sz_min = std::min(sz_min, sz);
        sz_max = std::max(sz_max, sz);
        eta_min = std::min(eta_min, eta);
        eta_max = std::max(eta_max, eta);
        zeta_min = std::min(zeta_min, zeta);
        zeta_max = std::max(zeta_max, zeta);
    }
};

bool SegmentInUse(const DWQBOutlineSegment& s) {
    return (s.flags & DWQB_SEGMENT_SET) && !(s.flags & DWQB_SEGMENT_EMPTY);
}

void VisitOutline(const DWQBResultNode* node, OutlineExtremes* x, int depth) {
    if (!node || depth > 8) return;
    if (node->kind == DWQB_KIND_GROUP) {
        for (int i = 0; i < node->count; ++i) {
            if (node->children) VisitOutline(node->children[i], x, depth + 1);
        }
        return;
    }
    if (node->kind != DWQB_KIND_LINE || node->count != 1 || !node->line) return;
    for (const DWQBOutlineSegment& s : node->line->outline) {
        if (!SegmentInUse(s)) continue;
        if (!(s.flags & DWQB_SEGMENT_CURVED)) {
            x->Add(s.y_a, s.z_a);
            x->Add(s.y_e, s.z_e);
            continue;
        }
        const int steps = std::max(1, 2 * s.point_count);
        for (int k = 0; k <= steps; ++k) {
            double y, z;
            Calc_DWQB_Outline_Segment_Point(-1.0 + 2.0 * k / steps, &s, &y, &z);
            x->Add(y, z);
        }
    }
}

double Inverse(double x) {
    return x != 0.0 ? 1.0 / x : 0.0;
}

double Ratio(double a, double b) {
    return b != 0.0 ? a / b : 0.0;
}

}  // namespace

void Calc_DWQB_Principal_Axes(double Iy, double Iz, double Iyz, double* alpha, double* I1,
                              double* I2) {
    double a = 0.0, i1 = Iy, i2 = Iz;
    if (std::fabs(Iyz) > 1e-6 * (std::fabs(Iy) + std::fabs(Iz))) {
        const double theta = std::atan2(-2.0 * Iyz, Iy - Iz);
        const double D = std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
        a = theta / 2.0;
        i1 = (Iy + Iz + D) / 2.0;
        i2 = (Iy + Iz - D) / 2.0;
        if (theta >= kPi) {
            a = theta / 2.0 - kPi;
            std::swap(i1, i2);
        } else if (theta <= -kPi) {
            a = theta / 2.0 + kPi;
            std::swap(i1, i2);
        }
        if (a < -kPi / 4.0 || a > kPi / 4.0) {
            std::swap(i1, i2);
            a += a > kPi / 4.0 ? -kPi / 2.0 : kPi / 2.0;
        }
    }
    if (alpha) *alpha = a;
    if (I1) *I1 = i1;
    if (I2) *I2 = i2;
}

void Calc_DWQB_Centroidal_Values(double A, double int_y, double int_z, double int_yy,
                                 double int_yz, double int_zz, DWQBSectionValues* r) {
    r->A = A;
    r->int_y = int_y;
    r->int_z = int_z;
    r->int_yy = int_yy;
    r->int_yz = int_yz;
    r->int_zz = int_zz;
    if (A > 0.0) {
        r->y_s = int_y / A;
        r->z_s = int_z / A;
        r->I_y = int_zz - A * r->z_s * r->z_s;
        r->I_z = int_yy - A * r->y_s * r->y_s;
        r->I_yz = int_yz - A * r->y_s * r->z_s;
    } else {
        r->I_y = int_zz;
        r->I_z = int_yy;
        r->I_yz = int_yz;
    }
    Calc_DWQB_Principal_Axes(r->I_y, r->I_z, r->I_yz, &r->alpha, &r->I_1, &r->I_2);
}

DWQBSectionValues* Get_DWQB_Principal_Axis_Record(void) {
    return principal_axes;
}

void Set_DWQB_Principal_Axis_Record(DWQBSectionValues* record) {
    principal_axes = record;
}

double* Get_DWQB_Shear_Centre_Record(void) {
    return shear_centre;
}

void Set_DWQB_Shear_Centre_Record(double* record) {
    shear_centre = record;
}

void Reset_DWQB_Coordinate_Records(void) {
    std::memset(&principal_axes_storage, 0, sizeof principal_axes_storage);
    std::memset(shear_centre_storage, 0, sizeof shear_centre_storage);
    principal_axes = &principal_axes_storage;
    shear_centre = shear_centre_storage;
}

void Calc_DWQB_Sum_Section_Values(const DWQBResultNode* node, const double* b,
                                  DWQBSectionValues* r) {
    if (!r) return;
    std::memset(r, 0, sizeof *r);
    if (!b) return;
    const double A = DWQB_Value(b, DWQB_V_A);
    Calc_DWQB_Centroidal_Values(A, DWQB_Value(b, DWQB_V_INT_Y), DWQB_Value(b, DWQB_V_INT_Z),
                                DWQB_Value(b, DWQB_V_INT_YY), DWQB_Value(b, DWQB_V_INT_YZ),
                                DWQB_Value(b, DWQB_V_INT_ZZ), r);
    const double Py = DWQB_Value(b, DWQB_V_INT_YYY) + DWQB_Value(b, DWQB_V_INT_YZZ);
    const double Pz = DWQB_Value(b, DWQB_V_INT_YYZ) + DWQB_Value(b, DWQB_V_INT_ZZZ);
    double Ty = Py, Tz = Pz;
    if (A > 0.0) {
        const double polar = r->int_yy + r->int_zz;
        Ty = Py - 2.0 * r->y_s * r->I_z - 2.0 * r->z_s * r->I_yz - r->y_s * polar;
        Tz = Pz - 2.0 * r->y_s * r->I_yz - 2.0 * r->z_s * r->I_y - r->z_s * polar;
    }

    const double c = std::cos(r->alpha), s = std::sin(r->alpha);
    const double T_eta = Ty * c + Tz * s;
    const double T_zeta = -Ty * s + Tz * c;
    if (r->I_2 > 0.0) r->r_2 = T_eta / r->I_2;
    if (r->I_1 > 0.0) r->r_1 = T_zeta / r->I_1;

    r->dy_min = DWQB_Value(b, DWQB_V_Y_MIN) - r->y_s;
    r->dy_max = DWQB_Value(b, DWQB_V_Y_MAX) - r->y_s;
    r->dz_min = DWQB_Value(b, DWQB_V_Z_MIN) - r->z_s;
    r->dz_max = DWQB_Value(b, DWQB_V_Z_MAX) - r->z_s;
    r->t_min = DWQB_Value(b, DWQB_V_T_MIN);
    r->t_max = DWQB_Value(b, DWQB_V_T_MAX);
    r->W_y_min = Ratio(r->I_y, r->dz_min);
    r->W_y_max = Ratio(r->I_y, r->dz_max);
    r->W_z_min = Ratio(r->I_z, r->dy_min);
    r->W_z_max = Ratio(r->I_z, r->dy_max);

    if (!node) return;
    OutlineExtremes x;
    x.r = r;
    x.d = r->I_y * r->I_z - r->I_yz * r->I_yz;
    VisitOutline(node, &x, 0);
    r->W_My_min = Inverse(x.sy_min);
    r->W_My_max = Inverse(x.sy_max);
    r->W_Mz_min = Inverse(x.sz_min);
    r->W_Mz_max = Inverse(x.sz_max);
    r->eta_min = x.eta_min;
    r->eta_max = x.eta_max;
    r->zeta_min = x.zeta_min;
    r->zeta_max = x.zeta_max;
    r->W_1_min = Ratio(r->I_1, x.zeta_min);
    r->W_1_max = Ratio(r->I_1, x.zeta_max);
    r->W_2_min = Ratio(r->I_2, x.eta_min);
    r->W_2_max = Ratio(r->I_2, x.eta_max);
}

void Calc_DWQB_Unit_Normal_Stresses(int force_point_mode, double force_y, double force_z,
                                    int axis_mode, double axis_angle, double y, double z,
                                    double out[DWQB_UNIT_STRESSES]) {
    out[DWQB_UNIT_N] = out[DWQB_UNIT_MY] = out[DWQB_UNIT_MZ] = 0.0;
    const DWQBSectionValues* r = principal_axes;
    if (!r) return;
    // Force point and point relative to the centroid.
    double py = force_y, pz = force_z;
    if (force_point_mode == 2) {
        const double yM = shear_centre ? shear_centre[DWQB_SC_Y_M] : r->y_s;
        const double zM = shear_centre ? shear_centre[DWQB_SC_Z_M] : r->z_s;
        py += yM - r->y_s;
        pz += zM - r->z_s;
    } else if (force_point_mode != 1) {
        py -= r->y_s;
        pz -= r->z_s;
    }
    double qy = y - r->y_s, qz = z - r->z_s;
    const double a = r->alpha;
    if (a != 0.0) {
        const double c = std::cos(a), s = std::sin(a);
        double t = py * c + pz * s;
        pz = -py * s + pz * c;
        py = t;
        t = qy * c + qz * s;
        qz = -qy * s + qz * c;
        qy = t;
    }
    // Per unit moment about the principal axes: sigma = M_1 zeta / I_1 - M_2 eta / I_2.
    const double k1 = r->I_1 != 0.0 ? qz / r->I_1 : 0.0;
    const double k2 = r->I_2 != 0.0 ? -qy / r->I_2 : 0.0;
    // N acting at the force point adds the moments M_1 = N zeta_p and M_2 = -N eta_p about
    // the centroid to the moments taken about the force point.
    out[DWQB_UNIT_N] = (r->A != 0.0 ? 1.0 / r->A : 0.0) + pz * k1 - py * k2;
    const double theta = axis_mode == 1 ? axis_angle + a : axis_angle;
    if (theta - a != 0.0) {
        const double d = a - theta;
        out[DWQB_UNIT_MY] = k1 * std::cos(d) - k2 * std::sin(d);
        out[DWQB_UNIT_MZ] = k2 * std::cos(d) + k1 * std::sin(d);
    } else {
        out[DWQB_UNIT_MY] = k1;
        out[DWQB_UNIT_MZ] = k2;
    }
}

namespace {

struct StressSearch {
    int force_point_mode, axis_mode;
    double force_y, force_z, axis_angle;
    bool first = true;
    double minima[DWQB_UNIT_STRESSES] = {0, 0, 0};
    double maxima[DWQB_UNIT_STRESSES] = {0, 0, 0};

    void Add(double y, double z) {
        double v[DWQB_UNIT_STRESSES];
        Calc_DWQB_Unit_Normal_Stresses(force_point_mode, force_y, force_z, axis_mode, axis_angle, y, z, v);
        for (int i = 0; i < DWQB_UNIT_STRESSES; ++i) {
            if (first) {
                minima[i] = maxima[i] = v[i];
            } else {
                minima[i] = std::min(minima[i], v[i]);
                maxima[i] = std::max(maxima[i], v[i]);
            }
        }
        first = false;
    }
};

int StressExtremesOfLine(void* item, int kind, void* user) {
    if (kind != DWQB_KIND_LINE || !item) return 1;
    auto* search = static_cast<StressSearch*>(user);
    const DWQBLine* line = static_cast<const DWQBLine*>(item);
    for (const DWQBOutlineSegment& s : line->outline) {
        if (!SegmentInUse(s)) continue;
        if (!(s.flags & DWQB_SEGMENT_CURVED)) {
            search->Add(s.y_a, s.z_a);
            search->Add(s.y_e, s.z_e);
            continue;
        }
        const int steps = s.point_count < 2 ? 1 : s.point_count;
        for (int k = 0; k <= steps; ++k) {
            double y, z;
            Calc_DWQB_Outline_Segment_Point(-1.0 + 2.0 * k / steps, &s, &y, &z);
            search->Add(y, z);
        }
    }
    return 1;
}

}  // namespace

int Get_DWQB_Outline_Stress_Extremes(int force_point_mode, double force_y, double force_z,
                                     int axis_mode, double axis_angle,
                                     double minima[DWQB_UNIT_STRESSES],
                                     double maxima[DWQB_UNIT_STRESSES]) {
    StressSearch search;
    search.force_point_mode = force_point_mode;
    search.force_y = force_y;
    search.force_z = force_z;
    search.axis_mode = axis_mode;
    search.axis_angle = axis_angle;
    DWQBVisitor visitor{};
    visitor.child = StressExtremesOfLine;
    visitor.child_user = &search;
    Walk_Result_Tree(&visitor);
    for (int i = 0; i < DWQB_UNIT_STRESSES; ++i) {
        if (minima) minima[i] = search.minima[i];
        if (maxima) maxima[i] = search.maxima[i];
    }
    return 1;
}

int Walk_Line_Outline_Chords_Below(const DWQBLine* line, double u_limit,
                                   int (*callback)(double, double, double, double, double,
                                                   double, void*),
                                   void* user) {
    if (!line || !callback) return 0;
    struct Chord {
        double ya, za, ye, ze, ua, ue;
    };
    std::vector<Chord> chords;
    for (const DWQBOutlineSegment& s : line->outline) {
        if (!SegmentInUse(s)) continue;
        const bool curved = (s.flags & DWQB_SEGMENT_CURVED) != 0;
        const int n = curved ? 2 * std::max(1, s.point_count) : 1;
        double y0 = s.y_a, z0 = s.z_a;
        for (int k = 1; k <= n; ++k) {
            const double t = static_cast<double>(k) / n;
            double y = s.y_e, z = s.z_e;
            if (curved && k < n) Calc_DWQB_Outline_Segment_Point(2.0 * t - 1.0, &s, &y, &z);
            const double t0 = static_cast<double>(k - 1) / n;
            chords.push_back({y0, z0, y, z, s.u_a + (s.u_e - s.u_a) * t0, s.u_a + (s.u_e - s.u_a) * t});
            y0 = y;
            z0 = z;
        }
    }
    double cy, cz;
    Line_Geometry_Point(&line->geometry, std::clamp(u_limit, -1.0, 1.0), &cz, &cy);
    const double L = u_limit;
    for (const Chord& c : chords) {
        const bool a_below = c.ua <= L;
        const bool e_below = c.ue <= L;
        if (a_below && e_below) {
            if (!callback(c.ya, c.za, c.ye, c.ze, c.ua, c.ue, user)) return 0;
            continue;
        }
        if (!a_below && !e_below) continue;
        const double t = (L - c.ua) / (c.ue - c.ua);
        const double xy = c.ya + t * (c.ye - c.ya);
        const double xz = c.za + t * (c.ze - c.za);
        if (a_below) {  // leaves the region upward
            if (!callback(c.ya, c.za, xy, xz, c.ua, L, user)) return 0;
            if (!callback(xy, xz, cy, cz, L, L, user)) return 0;
        } else {  // comes back
            if (!callback(cy, cz, xy, xz, L, L, user)) return 0;
            if (!callback(xy, xz, c.ye, c.ze, L, c.ue, user)) return 0;
        }
    }
    return 1;
}
