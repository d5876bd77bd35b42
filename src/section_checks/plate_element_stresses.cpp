// Stresses of plate elements: face stresses, principal stresses and directions, the largest
// shear and the largest equivalent stress through the thickness, and their check.
#include "section_checks/plate_element_stresses.h"

#include <cmath>

#include "catalogues/catalogues.h"

namespace {

// One face: direct stresses, principal stresses, Mohr radius and direction (degrees).
void Face(double sx, double sy, double txy, double* out) {
    // The seven values go to consecutive places, so their order must match the SX, SY, TXY, S1,
    // S2, R, DIR sequence of each face in the position enum.
    out[0] = sx, out[1] = sy, out[2] = txy;
    double R = 0, dir = 0;
    // Equal direct stresses without shear have no preferred direction: radius and angle stay 0,
    // and signed zeros cannot make atan2 return 180 degrees.
    if (!(sx - sy == 0 && txy == 0)) {
        // The factor is 90/π: half the Mohr angle, in degrees. For (100, 0, 50) the direction is
        // 22.5, R is 70.7 and the principal stresses are 120.7 and -20.7.
        dir = std::atan2(2 * txy, sx - sy) * 28.64788975654116;
        R = 0.5 * std::sqrt((sx - sy) * (sx - sy) + 4 * txy * txy);
    }
    out[3] = (sx + sy) / 2 + R, out[4] = (sx + sy) / 2 - R, out[5] = R, out[6] = dir;
}

}  // namespace

// Dereferences both pointers untested; the two record-based callers reject null first.
int Calc_Plate_Stresses(const PlateForces* forces, PlateStressRecord* stresses, double t) {
    double* v = stresses->v;
    for (double& x : stresses->v) x = 0;
    // The factors turn kN/m and kNm/m into N/mm² for t in cm. For t = 2, c_n = 0.05, c_q = 0.075
    // (peak of the parabola, 1.5 times the mean) and c_m = 6/t² = 15. Thickness 0 zeroes them
    // instead of dividing.
    const double c_n = t != 0 ? 0.001 * (100 / t) : 0.0, c_q = 1.5 * c_n, c_m = t != 0 ? 0.006 * (100 / t) * (100 / t) : 0.0;
    const PlateForces& f = *forces;
    const double s_x = c_n * f.n_x, s_y = c_n * f.n_y, s_xy = c_n * f.n_xy;
    const double b_x = c_m * f.m_x, b_y = c_m * f.m_y, b_xy = c_m * f.m_xy;
    const double t_xz = c_q * f.q_x, t_yz = c_q * f.q_y;
    Face(s_x - b_x, s_y - b_y, s_xy - b_xy, v + PLATE_FACE1_SX);
    Face(s_x + b_x, s_y + b_y, s_xy + b_xy, v + PLATE_FACE2_SX);
    v[PLATE_TAU_XZ] = t_xz, v[PLATE_TAU_YZ] = t_yz;
    const double tau_q = std::sqrt(t_xz * t_xz + t_yz * t_yz);

    // Strict comparisons: on a tie the transverse shear stays ahead of the faces, and face 2 ahead
    // of face 1.
    double tau = tau_q, source = 0;
    if (v[PLATE_FACE2_R] > tau) tau = v[PLATE_FACE2_R], source = 1;
    if (v[PLATE_FACE1_R] > tau) tau = v[PLATE_FACE1_R], source = -1;
    v[PLATE_TAU_MAX] = tau, v[PLATE_TAU_SOURCE] = source;

    const bool max_face1 = v[PLATE_FACE1_S1] > v[PLATE_FACE2_S1];
    v[PLATE_S_MAX] = max_face1 ? v[PLATE_FACE1_S1] : v[PLATE_FACE2_S1], v[PLATE_S_MAX_FACE] = max_face1 ? -1 : 1;
    const bool min_face1 = v[PLATE_FACE1_S2] < v[PLATE_FACE2_S2];
    v[PLATE_S_MIN] = min_face1 ? v[PLATE_FACE1_S2] : v[PLATE_FACE2_S2], v[PLATE_S_MIN_FACE] = min_face1 ? -1 : 1;

    // Equivalent stress f(ζ) = σx² + σy² − σxσy + 3 (τxy² + τq² (1 − ζ²)²) through the thickness.
    const auto eq = [&](double z) {
        // Membrane and bending parts vary linearly with ζ, while the transverse shear is full at
        // mid-thickness and vanishes at both faces.
        const double sx = s_x + b_x * z, sy = s_y + b_y * z, txy = s_xy + b_xy * z, q = tau_q * (1 - z * z);
        return sx * sx + sy * sy - sx * sy + 3 * (txy * txy + q * q);
    };
    // The faces are tried first, because a maximum there need not be a stationary point; face 2
    // wins a tie.
    double best = eq(1), zeta = 1;
    if (eq(-1) > best) best = eq(-1), zeta = -1;
    // Half the derivative of f is a ζ³ − p ζ + r. With p <= 0 the second derivative is nowhere
    // negative, so f is convex and a face already holds the maximum.
    const double a = 6 * tau_q * tau_q;
    const double p = -(b_x * b_x + b_y * b_y - b_x * b_y + 3 * b_xy * b_xy - 6 * tau_q * tau_q);
    const double r = s_x * b_x + s_y * b_y + 3 * s_xy * b_xy - 0.5 * (b_x * s_y + b_y * s_x);
    if (p > 0) {
        // Stationary points of f: a ζ³ − p ζ + r = 0.
        double roots[3];
        int count = 0;
        if (a > 1e-6 * p || a > 1e-6 * std::fabs(r)) {
            // Dividing by a gives ζ³ − 3P ζ + 2Q = 0. Substituting ζ = 2 sqrt(P) cos θ leaves cos
            // 3θ = arg, so the size of arg decides between one real root and three.
            const double P = p / (3 * a), Q = r / (2 * a), sP = std::sqrt(P);
            const double arg = -Q / (P * sP);
            if (std::fabs(arg) > 1) {
                // One real root, with the sign opposite to Q; cosh replaces cos because |arg|
                // exceeds 1.
                const double root = 2 * sP * std::cosh(std::acosh(std::fabs(arg)) / 3);
                roots[count++] = Q > 0 ? -root : root;
            } else {
                // Three real roots, 120 degrees apart in θ. With transverse shear 10 alone, a = p
                // = 600 and r = 0 give roots 1, 0 and -1; ζ = 0 yields sqrt(300) = 17.3.
                const double phi = std::acos(arg);
                roots[count++] = 2 * sP * std::cos(phi / 3);
                roots[count++] = sP * (std::sqrt(3.0) * std::sin(phi / 3) - std::cos(phi / 3));
                roots[count++] = -sP * (std::sqrt(3.0) * std::sin(phi / 3) + std::cos(phi / 3));
            }
        } else if (p > 1e-6 * std::fabs(r)) {
            roots[count++] = r / p;
        }
        for (int i = 0; i < count; ++i) {
            const double z = roots[i];
            // Keeps only roots inside the thickness where the second derivative is negative, thus
            // maxima, and only if they beat the faces.
            if (std::fabs(z) < 1 && 3 * a * z * z < p && eq(z) > best) best = eq(z), zeta = z;
        }
    }
    v[PLATE_SV_MAX] = std::sqrt(best), v[PLATE_SV_ZETA] = zeta;
    // Equal magnitudes take the face of the smallest principal stress.
    const bool abs_max = std::fabs(v[PLATE_S_MAX]) > std::fabs(v[PLATE_S_MIN]);
    v[PLATE_S_ABS_MAX] = abs_max ? std::fabs(v[PLATE_S_MAX]) : std::fabs(v[PLATE_S_MIN]);
    v[PLATE_S_ABS_FACE] = abs_max ? v[PLATE_S_MAX_FACE] : v[PLATE_S_MIN_FACE];
    return 1;
}

int Calc_Plate_Stresses_Of_Record(const PlateElementRecord* record, const PlateForces* forces,
                                  PlateStressRecord* stresses) {
    if (record == nullptr || forces == nullptr || stresses == nullptr) return 0;
    return Calc_Plate_Stresses(forces, stresses, record->t);
}

int Check_Plate_Stresses(const uint32_t* check_flags, const DesignStrengths* strengths,
                         const PlateStressRecord* stresses, PlateStressRatios* ratios) {
    if (check_flags == nullptr || strengths == nullptr || stresses == nullptr || ratios == nullptr) return 0;
    const uint32_t flags = *check_flags;
    const double* v = stresses->v;
    // Checks that are not requested, or lack a positive strength or a relevant stress, leave their
    // ratio at 0.
    PlateStressRatios r{};
    double largest = 0, position = 0;
    // Either bit of the mask is enough to request the check.
    if ((flags & 0x104) && strengths->compression > 0 && v[PLATE_S_MIN] < 0) {
        r.compression = -v[PLATE_S_MIN] / strengths->compression;
        if (r.compression > 0) largest = r.compression, position = v[PLATE_S_MIN_FACE];
    }
    const auto take = [&](double ratio, double at) {
        // A later check must be strictly larger to take over the position, so ties keep the order
        // compression, tension, shear, equivalent.
        if (ratio > largest) largest = ratio, position = at;
    };
    if ((flags & 0x204) && strengths->tension > 0 && v[PLATE_S_MAX] > 0) {
        r.tension = v[PLATE_S_MAX] / strengths->tension;
        take(r.tension, v[PLATE_S_MAX_FACE]);
    }
    if ((flags & 0x8) && strengths->shear > 0 && v[PLATE_TAU_MAX] > 0) {
        r.shear = v[PLATE_TAU_MAX] / strengths->shear;
        take(r.shear, v[PLATE_TAU_SOURCE]);
    }
    if ((flags & 0x10) && strengths->equivalent > 0 && v[PLATE_SV_MAX] > 0) {
        r.equivalent = v[PLATE_SV_MAX] / strengths->equivalent;
        take(r.equivalent, v[PLATE_SV_ZETA]);
    }
    r.largest = largest, r.direct = std::fmax(r.compression, r.tension), r.position = position;
    *ratios = r;
    return 1;
}

int Check_Plate_Element(const PlateElementRecord* record, const PlateForces* forces, PlateStressRecord* stresses,
                        PlateStressRatios* ratios) {
    if (record == nullptr || forces == nullptr || stresses == nullptr || ratios == nullptr) return 0;
    // The stresses are written before the grade lookup, so they are filled even when the result is
    // 0.
    const int stressed = Calc_Plate_Stresses(forces, stresses, record->t);
    double s[4];
    const int known = Get_Steel_Grade_Design_Strengths_By_Id(record->grade_id, 10 * record->t, record->gamma_M, s);
    // Relies on the lookup's order matching the fields: compression, tension, shear, equivalent.
    const DesignStrengths strengths{s[0], s[1], s[2], s[3]};
    if (!Check_Plate_Stresses(&record->check_flags, &strengths, stresses, ratios)) return 0;
    return stressed && known ? 1 : 0;
}
