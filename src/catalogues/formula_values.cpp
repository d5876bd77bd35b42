// Closed-formula section values.  Solid bars follow the elementary formulas with the
// Saint-Venant series for the torsion of a rectangle; the thin-walled standard shapes are summed
// from their plates as rectangles (Steiner's theorem), their torsion constant follows the
// open-section formula sum(b t³)/3 with a junction term alpha D⁴ per plate junction, and the
// hollow sections use Bredt's formula.  Coordinates: y across the width, z along the height,
// origin at the centre of the bounding box b x h.
#include "catalogues/formula_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

// A modulus I / distance, 0 when the fibre lies on the axis.
double Modulus(double I, double distance) { return distance == 0.0 ? 0.0 : I / distance; }

struct Plate {
    double width, height;  // along y and z
    double y, z;           // centre
};

struct PlateSums {
    double A = 0, y_s = 0, z_s = 0, I_y = 0, I_z = 0, I_yz = 0;
};

PlateSums Sum_Plates(const std::vector<Plate>& plates) {
    PlateSums s;
    double Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;
    for (const Plate& p : plates) {
        double a = p.width * p.height;
        s.A += a;
        Sy += a * p.y;
        Sz += a * p.z;
        Iyy += p.width * p.height * p.height * p.height / 12.0 + a * p.z * p.z;
        Izz += p.height * p.width * p.width * p.width / 12.0 + a * p.y * p.y;
        Iyz += a * p.y * p.z;
    }
    if (s.A != 0.0) {
        s.y_s = Sy / s.A;
        s.z_s = Sz / s.A;
    }
    s.I_y = Iyy - s.A * s.z_s * s.z_s;
    s.I_z = Izz - s.A * s.y_s * s.y_s;
    s.I_yz = Iyz - s.A * s.y_s * s.z_s;
    return s;
}

struct Corner {
    double y, z;
};

// Stores the basic set from the plate sums; corners are used for rotated principal axes.
void Store_Basic_Set(ProfileFormulaValues* block, double width, double height, const PlateSums& s,
                     bool principal, const std::vector<Corner>& corners, double eta_half) {
    double* v = block->values;
    v[FORMULA_VALUE_WIDTH] = width;
    v[FORMULA_VALUE_HEIGHT] = height;
    v[FORMULA_VALUE_A] = s.A;
    v[FORMULA_VALUE_Y_S] = s.y_s;
    v[FORMULA_VALUE_Z_S] = s.z_s;
    double alpha = 0.0, I1 = s.I_y, I2 = s.I_z;
    if (principal && std::fabs(s.I_yz) > (std::fabs(s.I_y) + std::fabs(s.I_z)) * 1e-6) {
        double phi = std::atan2(-2.0 * s.I_yz, s.I_y - s.I_z);
        alpha = phi / 2.0;
        double R = std::sqrt((s.I_y - s.I_z) * (s.I_y - s.I_z) + 4.0 * s.I_yz * s.I_yz) / 2.0;
        I1 = (s.I_y + s.I_z) / 2.0 + R;
        I2 = (s.I_y + s.I_z) / 2.0 - R;
        if (alpha > kPi / 4.0) {
            alpha -= kPi / 2.0;
            std::swap(I1, I2);
        } else if (alpha < -kPi / 4.0) {
            alpha += kPi / 2.0;
            std::swap(I1, I2);
        }
    }
    double eta_min, eta_max, zeta_min, zeta_max;
    if (alpha == 0.0) {
        eta_min = -eta_half - s.y_s;
        eta_max = eta_half - s.y_s;
        zeta_min = -height / 2.0 - s.z_s;
        zeta_max = height / 2.0 - s.z_s;
    } else {
        const double c = std::cos(alpha), sn = std::sin(alpha);
        eta_min = zeta_min = 1e300;
        eta_max = zeta_max = -1e300;
        for (const Corner& k : corners) {
            double dy = k.y - s.y_s, dz = k.z - s.z_s;
            double eta = dy * c + dz * sn;
            double zeta = dz * c - dy * sn;
            eta_min = std::min(eta_min, eta);
            eta_max = std::max(eta_max, eta);
            zeta_min = std::min(zeta_min, zeta);
            zeta_max = std::max(zeta_max, zeta);
        }
    }
    v[FORMULA_VALUE_ALPHA] = alpha;
    v[FORMULA_VALUE_I_1] = I1;
    v[FORMULA_VALUE_I_2] = I2;
    v[FORMULA_VALUE_W_1_ZETA_MAX] = Modulus(I1, zeta_max);
    v[FORMULA_VALUE_W_1_ZETA_MIN] = Modulus(I1, zeta_min);
    v[FORMULA_VALUE_W_2_ETA_MAX] = Modulus(I2, eta_max);
    v[FORMULA_VALUE_W_2_ETA_MIN] = Modulus(I2, eta_min);
    block->flags |= FORMULA_SET_BASIC;
}

void Basic_Set_Open(int type, const float* d, ProfileFormulaValues* block) {
    const double h = d[0], b = d[1], tw = d[2], tf = d[3];
    std::vector<Plate> plates;
    std::vector<Corner> corners;
    double width = b, eta_half = b / 2.0;
    bool principal = false;
    switch (type) {
    case 1:
        plates = {{b, tf, 0, -(h - tf) / 2}, {b, tf, 0, (h - tf) / 2}, {tw, h - 2 * tf, 0, 0}};
        break;
    case 2:
        plates = {{b, tf, 0, -(h - tf) / 2}, {tw, h - tf, 0, tf / 2}};
        break;
    case 3:
        plates = {{b, tf, 0, -(h - tf) / 2}, {b, tf, 0, (h - tf) / 2}, {tw, h - 2 * tf, (b - tw) / 2, 0}};
        break;
    case 5:
        plates = {{tw, h, (b - tw) / 2, 0}, {b - tw, tf, -tw / 2, (h - tf) / 2}};
        corners = {{b / 2, -h / 2},           {b / 2, h / 2},      {-b / 2, h / 2},
                   {-b / 2, h / 2 - tf},      {b / 2 - tw, h / 2 - tf}, {b / 2 - tw, -h / 2}};
        principal = true;
        break;
    case 6:
        plates = {{tw, h - 2 * tf, 0, 0},
                  {(b + tw) / 2, tf, (b - tw) / 4, -(h - tf) / 2},
                  {(b + tw) / 2, tf, -(b - tw) / 4, (h - tf) / 2}};
        corners = {{b / 2, -h / 2},       {b / 2, -h / 2 + tf}, {tw / 2, -h / 2 + tf}, {tw / 2, h / 2},
                   {-b / 2, h / 2},       {-b / 2, h / 2 - tf}, {-tw / 2, h / 2 - tf}, {-tw / 2, -h / 2}};
        principal = true;
        break;
    case 13: {
        const double t1 = d[1], t2 = d[2], tw13 = d[3], b1 = d[4], b2 = d[5];
        plates = {{b1, t1, 0, -(h - t1) / 2}, {b2, t2, 0, (h - t2) / 2}, {tw13, h - t1 - t2, 0, (t1 - t2) / 2}};
        width = std::max(b1, b2);
        eta_half = width / 2.0;
        break;
    }
    default:
        return;
    }
    PlateSums s = Sum_Plates(plates);
    if (type == 13) {
        s.y_s = 0.0;
        s.I_yz = 0.0;
    }
    Store_Basic_Set(block, width, h, s, principal, corners, eta_half);
}

void Basic_Set_Hollow(const float* d, ProfileFormulaValues* block) {
    const float h = d[0], b = d[1], tw = d[2], tf = d[3];
    const float hi = h - 2.0f * tf, bi = b - 2.0f * tw;
    const float A = h * b - hi * bi;
    const float Iy = (b * h * h * h - bi * hi * hi * hi) / 12.0f;
    const float Iz = (h * b * b * b - hi * bi * bi * bi) / 12.0f;
    double* v = block->values;
    v[FORMULA_VALUE_WIDTH] = b;
    v[FORMULA_VALUE_HEIGHT] = h;
    v[FORMULA_VALUE_A] = A;
    v[FORMULA_VALUE_I_1] = Iy;
    v[FORMULA_VALUE_I_2] = Iz;
    v[FORMULA_VALUE_W_1_ZETA_MAX] = h == 0.0f ? 0.0 : static_cast<double>(Iy / (h / 2.0f));
    v[FORMULA_VALUE_W_1_ZETA_MIN] = -v[FORMULA_VALUE_W_1_ZETA_MAX];
    v[FORMULA_VALUE_W_2_ETA_MAX] = b == 0.0f ? 0.0 : static_cast<double>(Iz / (b / 2.0f));
    v[FORMULA_VALUE_W_2_ETA_MIN] = -v[FORMULA_VALUE_W_2_ETA_MAX];
    block->flags |= FORMULA_SET_BASIC;
}

void Basic_Set_Tube(const float* d, ProfileFormulaValues* block) {
    const float pi = 3.1415927f;
    const float D = d[0], t = d[2];
    const float R2 = D * D / 4.0f, r2 = (D - 2.0f * t) * (D - 2.0f * t) / 4.0f;
    const float A = pi * (R2 - r2);
    const float I = A * (R2 + r2) / 4.0f;
    double* v = block->values;
    v[FORMULA_VALUE_WIDTH] = D;
    v[FORMULA_VALUE_HEIGHT] = D;
    v[FORMULA_VALUE_A] = A;
    v[FORMULA_VALUE_I_1] = I;
    v[FORMULA_VALUE_I_2] = I;
    const double W = D == 0.0f ? 0.0 : static_cast<double>(2.0f * I / D);
    v[FORMULA_VALUE_W_1_ZETA_MAX] = W;
    v[FORMULA_VALUE_W_1_ZETA_MIN] = -W;
    v[FORMULA_VALUE_W_2_ETA_MAX] = W;
    v[FORMULA_VALUE_W_2_ETA_MIN] = -W;
    block->flags |= FORMULA_SET_BASIC;
}

// Junction term alpha D⁴ of a plate junction; kind 1 for I and T shapes, 2 for the others.
double Junction_Term(int kind, double tw, double tf) {
    const double m = std::min(tw, tf), M = std::max(tw, tf);
    if (M == 0.0) return 0.0;
    double alpha, D;
    if (kind == 1) {
        alpha = 0.145 * m / M;
        D = tf == 0.0 ? 0.0 : (tw * tw / 4.0 + tf * tf) / tf;
    } else {
        alpha = 0.076 * m / M;
        D = 2.0 * ((tw + tf) - std::sqrt(2.0 * std::fabs(tw * tf)));
    }
    return alpha * D * D * D * D;
}

double Torsion_Constant(int type, const float* d) {
    const double h = d[0], b = d[1], tw = d[2], tf = d[3];
    const double tw3 = tw * tw * tw, tf3 = tf * tf * tf;
    switch (type) {
    case 1:
        return 2.0 * Junction_Term(1, tw, tf) + (2.0 * (b - 0.63 * tf) * tf3 + (h - 2 * tf) * tw3) / 3.0;
    case 2:
        return Junction_Term(1, tw, tf) + ((h - tf - 0.315 * tw) * tw3 + (b - 0.63 * tf) * tf3) / 3.0;
    case 3:
        return 2.0 * Junction_Term(2, tw, tf) + (2.0 * (b - 0.315 * tf) * tf3 + (h - 2 * tf) * tw3) / 3.0;
    case 5:
        return Junction_Term(2, tw, tf) + ((h - tf - 0.315 * tw) * tw3 + (b - 0.315 * tf) * tf3) / 3.0;
    case 6:
        return 2.0 * Junction_Term(2, tw, tf) +
               (2.0 * ((b + tw) / 2.0 - 0.315 * tf) * tf3 + (h - 2 * tf) * tw3) / 3.0;
    case 4: {
        const float fh = d[0], fb = d[1], ftw = d[2], ftf = d[3];
        const float den = ftf * (fh - ftf) + ftw * (fb - ftw);
        if (den == 0.0f) return 0.0;
        const float area = (fh - ftf) * (fb - ftw);
        return 2.0f * ftw * ftf * area * area / den;
    }
    case 7: {
        const float D = d[0], t = d[2];
        const float R = D / 2.0f, r = (D - 2.0f * t) / 2.0f;
        return (3.1415927f / 2.0f) * (R * R * R * R - r * r * r * r);
    }
    case 13: {
        const double t1 = d[1], t2 = d[2], tw13 = d[3], b1 = d[4], b2 = d[5];
        auto term = [tw13](double tk) {
            if (tk == 0.0) return 0.0;
            double alpha = 0.145 * std::min(tk, tw13) / std::max(tk, tw13);
            double D = (tk * tk + tw13 * tw13 / 4.0) / tk;
            return alpha * D * D * D * D;
        };
        return term(t1) + term(t2) +
               (tw13 * tw13 * tw13 * (h - t1 - t2) + (b1 - 0.63 * t1) * t1 * t1 * t1 +
                (b2 - 0.63 * t2) * t2 * t2 * t2) / 3.0;
    }
    default:
        return 0.0;
    }
}

}  // namespace

double Calc_Rectangle_Torsion_Series(double a, double b, double* I_t) {
    if (!(a > 0.0) || !(b > 0.0)) {
        if (I_t != nullptr) *I_t = 0.0;
        return 0.0;
    }
    const double t = std::min(a, b), h = std::max(a, b);
    double S1 = 0.0, S2 = 0.0;
    for (int n = 1; n <= 29; n += 2) {
        const double x = n * kPi * h / (2.0 * t);
        const double n2 = static_cast<double>(n) * n;
        const double term1 = std::tanh(x) / (n2 * n2 * n);
        const double term2 = 1.0 / (n2 * std::cosh(x));
        S1 += term1;
        S2 += term2;
        if (std::fabs(term1) < 1e-5 && term2 < 1e-5) break;
    }
    const double it = (t * t * t * h / 3.0) * (1.0 - 0.6274106194662502 * (t / h) * S1);
    if (I_t != nullptr) *I_t = it;
    return (it / t) / (1.0 - 0.8105694691387022 * S2);
}

int Calc_Shape_Section_Values(int shape, const float* dims, double* values, int count) {
    if (values == nullptr || count < 1) return 0;
    double v[SHAPE_SECTION_VALUE_COUNT] = {};
    if (dims != nullptr && shape == SHAPE_RECTANGLE) {
        const double a = dims[0], t = dims[1];
        const double A = a * t, Iy = a * t * t * t / 12.0, Iz = a * a * a * t / 12.0;
        double It = 0.0;
        v[SHAPE_VALUE_A] = A;
        v[SHAPE_VALUE_W_T] = Calc_Rectangle_Torsion_Series(a, t, &It);
        v[SHAPE_VALUE_W_Y_AT_Z_MAX] = Modulus(Iy, t / 2.0);
        v[SHAPE_VALUE_W_Y_AT_Z_MIN] = -v[SHAPE_VALUE_W_Y_AT_Z_MAX];
        v[SHAPE_VALUE_W_Z_AT_Y_MAX] = Modulus(Iz, a / 2.0);
        v[SHAPE_VALUE_W_Z_AT_Y_MIN] = -v[SHAPE_VALUE_W_Z_AT_Y_MAX];
        v[SHAPE_VALUE_SHEAR_AREA_1] = v[SHAPE_VALUE_SHEAR_AREA_2] = 2.0 * A / 3.0;
        v[SHAPE_VALUE_I_Y] = Iy;
        v[SHAPE_VALUE_I_Z] = Iz;
        v[SHAPE_VALUE_I_T] = It;
        v[SHAPE_VALUE_CENTROID_Z] = t / 2.0;
        v[SHAPE_VALUE_Y_MIN] = -a / 2.0;
        v[SHAPE_VALUE_Y_MAX] = a / 2.0;
        v[SHAPE_VALUE_Z_MAX] = t;
    } else if (dims != nullptr && shape == SHAPE_CIRCLE) {
        const double D = dims[0], d = dims[1];
        const double R = D / 2.0, r = d / 2.0;
        const double A = kPi * (R * R - r * r);
        const double I = kPi * (R * R * R * R - r * r * r * r) / 4.0;
        v[SHAPE_VALUE_A] = A;
        v[SHAPE_VALUE_W_T] = Modulus(2.0 * I, R);
        v[SHAPE_VALUE_W_Y_AT_Z_MAX] = Modulus(I, R);
        v[SHAPE_VALUE_W_Y_AT_Z_MIN] = -v[SHAPE_VALUE_W_Y_AT_Z_MAX];
        v[SHAPE_VALUE_W_Z_AT_Y_MAX] = v[SHAPE_VALUE_W_Y_AT_Z_MAX];
        v[SHAPE_VALUE_W_Z_AT_Y_MIN] = -v[SHAPE_VALUE_W_Y_AT_Z_MAX];
        v[SHAPE_VALUE_SHEAR_AREA_1] = v[SHAPE_VALUE_SHEAR_AREA_2] = (d > 0.0 ? 0.5 : 0.75) * A;
        v[SHAPE_VALUE_I_Y] = I;
        v[SHAPE_VALUE_I_Z] = I;
        v[SHAPE_VALUE_I_T] = 2.0 * I;
        v[SHAPE_VALUE_CENTROID_Z] = R;
        v[SHAPE_VALUE_Y_MIN] = -R;
        v[SHAPE_VALUE_Y_MAX] = R;
        v[SHAPE_VALUE_Z_MAX] = D;
    }
    for (int i = 0; i < count; ++i) values[i] = i < SHAPE_SECTION_VALUE_COUNT ? v[i] : 0.0;
    return 0;
}

int Calc_Profile_Formula_Values(int type, const float* dims, int sets, ProfileFormulaValues* block) {
    if (block == nullptr) return 0;
    std::memset(block, 0, sizeof *block);
    if (dims == nullptr) return 0;
    const bool known = (type >= 1 && type <= 7) || type == 13;
    if (!known) return 0;
    if (sets & FORMULA_SET_BASIC) {
        if (type == 4)
            Basic_Set_Hollow(dims, block);
        else if (type == 7)
            Basic_Set_Tube(dims, block);
        else
            Basic_Set_Open(type, dims, block);
    }
    if (sets & FORMULA_SET_TORSION) {
        block->values[FORMULA_VALUE_I_T] = Torsion_Constant(type, dims);
        block->flags |= FORMULA_SET_TORSION;
    }
    return 1;
}
