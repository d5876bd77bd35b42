// Plastic interaction of standard section types.
//
// State: the check module's shared result area (zero at program start, cleared by
// Reset_Check_Result_Area), whose last word holds the installed part lookup.  The interaction
// check itself keeps no state.
#include "section_engine/plastic_interaction.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kSqrt3 = 1.732050807568877;
constexpr double kHalfSqrt3 = 0.8660254037844385;

// DIN 18800-1 Table 16 (I sections, bending about the strong axis): the ranges end at
// N/N_pl = 0.1 and V/V_pl = 0.33; the factors are the reciprocals of the table's 0.88, 0.9 and
// 0.8 in front of M/M_pl.
constexpr double kTableNormalFree = 0.1;
constexpr double kTableShearFree = 0.33;
constexpr double kTableFactorShear = 1.1363636363636365;   // 1 / 0.88
constexpr double kTableFactorNormal = 1.1111111111111112;  // 1 / 0.9
constexpr double kTableFactorBoth = 1.25;                  // 1 / 0.8

// Shear ratio above which the web of types 2 and 3 is reduced to sqrt(1 - v^2) of its area,
// and above which the flanges of types 4 and 5 are.
constexpr double kWebShearFree = 0.33333;
constexpr double kFlangeShearFree = 0.25;
// Normal force ratio at which the weak-axis formula of type 4 ends.
constexpr double kWeakAxisNormalLimit = 0.999;
// Plastic moment about the weak axis and of a tube at most 1.25 times the elastic one; 1e-6
// turns f W from N mm into kN m.
constexpr double kElasticLimitFactor = 1.25e-6;

CheckResultArea result_area;

// What one type's formulas give: the ratios, the limit moment, or a failure code with the
// ratio written out.
struct TypeOutcome {
    int code = INTERACTION_CHECKED;
    double v = 0.0;          // shear ratio
    double n = 0.0;          // normal force ratio (type 2: |w|)
    double M_gr = 0.0;
    double exhausted = 0.0;  // type 1: the table's interaction value at the given M
    double U = 0.0;          // failure: utilisation written out
    double ratio = 0.0;      // failure: the ratio pair
    double limit = 1.0;
};

TypeOutcome Failure(TypeOutcome r, int code, double ratio, double limit, double U) {
    r.code = code;
    r.ratio = ratio;
    r.limit = limit;
    r.U = U;
    return r;
}

// Type 1: the four ranges of the table.  The table holds up to V/V_pl = 0.9.
TypeOutcome Table(double N, double M, double V, const double* b) {
    TypeOutcome r;
    r.v = kSqrt3 * std::fabs(V) / (b[1] * b[2] * b[4]);
    r.n = std::fabs(N) / (b[0] * b[4]);
    const double M_pl = b[3] * b[4];
    const double m = std::fabs(M) / M_pl;
    if (r.n > 1.0) return Failure(r, INTERACTION_NORMAL_FORCE, r.n, 1.0, r.n);
    if (r.v > INTERACTION_TABLE_SHEAR_LIMIT) {
        return Failure(r, INTERACTION_SHEAR, r.v, INTERACTION_TABLE_SHEAR_LIMIT, r.v * kTableFactorNormal);
    }
    if (r.n <= kTableNormalFree) {
        if (r.v <= kTableShearFree) {
            r.M_gr = M_pl;
        } else {
            r.M_gr = M_pl * (1.0 - 0.37 * r.v) * kTableFactorShear;
        }
    } else if (r.v <= kTableShearFree) {
        r.M_gr = M_pl * (1.0 - r.n) * kTableFactorNormal;
        r.exhausted = 0.9 * m + r.n;
    } else {
        r.M_gr = M_pl * (1.0 - 0.89 * r.n - 0.33 * r.v) * kTableFactorBoth;
        r.exhausted = 0.8 * m + 0.89 * r.n + 0.33 * r.v;
    }
    return r;
}

// Type 2: two flanges (possibly different) and a web; the flange on the compressed side of M
// is the first.
TypeOutcome TwoFlanges(double N, double M, double V, const double* b) {
    TypeOutcome r;
    const double A1 = M < 0.0 ? b[0] : b[1];
    const double A2 = M < 0.0 ? b[1] : b[0];
    r.v = kSqrt3 * std::fabs(V) / (b[2] * b[4]);
    if (r.v > 1.0) return Failure(r, INTERACTION_SHEAR, r.v, 1.0, r.v);
    double web = b[2];
    if (r.v > kWebShearFree) web *= std::sqrt(1.0 - r.v * r.v);
    const double A = A1 + A2 + web;
    const double N_pl = b[4] * A;
    const double w = -N / N_pl;
    r.n = std::fabs(w);
    if (r.n > 1.0) return Failure(r, INTERACTION_FLANGE_FORCE, w, 1.0, w);
    const double a1 = A1 / A, a2 = A2 / A, c = web / A;
    const double M_pl = b[3] * N_pl;
    if (w >= 1.0 - 2.0 * a1) {
        r.M_gr = M_pl * (1.0 - w) * (a2 + c / 2.0);
    } else if (w <= 2.0 * a2 - 1.0) {
        r.M_gr = M_pl * (1.0 + w) * (a1 + c / 2.0);
    } else {
        r.M_gr = M_pl * ((a2 + c / 2.0) * (1.0 - w) + (w - 1.0 + 2.0 * a1) * (1.0 - 2.0 * a1 - w) / (4.0 * c));
    }
    return r;
}

// Type 3: two equal flanges and a web, bent about the strong axis.
TypeOutcome EqualFlanges(double N, double V, const double* b) {
    TypeOutcome r;
    r.v = kSqrt3 * std::fabs(V) / (b[1] * b[4]);
    double web = b[1], A = b[0];
    if (r.v > kWebShearFree) {
        if (r.v > 1.0) return Failure(r, INTERACTION_SHEAR, r.v, 1.0, r.v);
        const double s = std::sqrt(1.0 - r.v * r.v);
        web = s * b[1];
        A = b[0] + (s - 1.0) * b[1];
    }
    const double N_pl = b[4] * A;
    r.n = std::fabs(N) / N_pl;
    if (r.n > 1.0) return Failure(r, INTERACTION_NORMAL_FORCE, r.n, 1.0, r.n);
    const double ratio = web / A;
    const double M_pl = N_pl * (2.0 - ratio) * b[2] / 4.0;
    if (r.n <= ratio) {
        r.M_gr = M_pl * (1.0 + r.n * r.n / ((1.0 - ratio) * (1.0 - ratio) - 1.0));
    } else {
        r.M_gr = M_pl * (1.0 - r.n) / (1.0 - ratio / 2.0);
    }
    return r;
}

// Type 4: two equal flanges bent about the axis through the web.
TypeOutcome WeakAxis(double N, double V, const double* b) {
    TypeOutcome r;
    r.v = kHalfSqrt3 * std::fabs(V) / (b[0] * b[4]);
    if (r.v > 1.0) return Failure(r, INTERACTION_SHEAR, r.v, 1.0, r.v);
    const double X = r.v <= kFlangeShearFree ? 1.0 : std::sqrt(1.0 - r.v * r.v);
    const double A = b[1] + 2.0 * X * b[0];
    const double N_pl = b[4] * A;
    r.n = std::fabs(N) / N_pl;
    if (r.n > kWeakAxisNormalLimit) return Failure(r, INTERACTION_NORMAL_FORCE, r.n, 1.0, r.n);
    const double ratio = b[1] / A;
    const double M_pl = N_pl * (1.0 - ratio) * b[2] / 4.0;
    if (r.n <= ratio) {
        r.M_gr = M_pl;
    } else {
        const double q = (r.n - ratio) / (1.0 - ratio);
        r.M_gr = M_pl * (1.0 - q * q);
    }
    r.M_gr = std::min(r.M_gr, kElasticLimitFactor * b[4] * b[5]);
    return r;
}

// Type 5: thin-walled round tube.
TypeOutcome Tube(double N, double M, double V, const double* b) {
    TypeOutcome r;
    r.v = kHalfSqrt3 * std::fabs(V) / (b[0] * b[1] * b[4]);
    if (r.v > 1.0) return Failure(r, INTERACTION_SHEAR, r.v, 1.0, r.v);
    const double X = r.v <= kFlangeShearFree ? 1.0 : std::sqrt(1.0 - r.v * r.v);
    const double N_pl = kPi * b[0] * b[1] * X * b[4];
    r.n = std::fabs(N) / N_pl;
    if (r.n > 1.0) return Failure(r, INTERACTION_NORMAL_FORCE, r.n, 1.0, r.n);
    const double M_pl = N_pl * b[0] / kPi;
    const double m = std::fabs(M) / M_pl;
    if (m > 1.0) return Failure(r, INTERACTION_MOMENT, m, 1.0, m);
    r.M_gr = std::min(M_pl * std::cos(kPi * r.n / 2.0), kElasticLimitFactor * b[4] * b[5]);
    return r;
}

}  // namespace

int Check_Section_Type_Interaction(double N, double M, double V, const InteractionValues* values, int type,
                                   double* M_gr, int* exceeded, double* U, double ratio_pair[2]) {
    if (type < 1 || type > 5) {
        *U = 0.0;
        return INTERACTION_UNKNOWN_TYPE;
    }
    *U = -1.0;
    *exceeded = 0;
    *M_gr = M;
    const double* b = values->b;
    TypeOutcome r;
    switch (type) {
    case 1: r = Table(N, M, V, b); break;
    case 2: r = TwoFlanges(N, M, V, b); break;
    case 3: r = EqualFlanges(N, V, b); break;
    case 4: r = WeakAxis(N, V, b); break;
    default: r = Tube(N, M, V, b); break;
    }
    if (r.code != INTERACTION_CHECKED) {
        *U = r.U;
        if (ratio_pair) {
            ratio_pair[0] = r.ratio;
            ratio_pair[1] = r.limit;
        }
        return r.code;
    }
    if (!(r.M_gr > 0.0)) {
        // N and V leave no moment capacity: a failure, whatever M is.
        *M_gr = 0.0;
        *exceeded = 1;
        *U = std::max({1.0, r.v, r.n, r.exhausted});
        return INTERACTION_CHECKED;
    }
    if (std::fabs(M) > r.M_gr) *exceeded = 1;
    *M_gr = Transfer_Sign(r.M_gr, M);
    *U = std::max({std::fabs(M / r.M_gr), r.v, r.n});
    if (*U >= 1.0) *exceeded = 1;
    return INTERACTION_CHECKED;
}

CheckResultArea* Get_Check_Result_Area(void) {
    return &result_area;
}

CheckPartLookup Install_Check_Part_Lookup(CheckPartLookup lookup) {
    const CheckPartLookup before = result_area.lookup;
    result_area.lookup = lookup;
    return before;
}

int Lookup_Check_Part(int index, void** first, void** second, void** third) {
    if (!result_area.lookup) return 0;
    return result_area.lookup(index, first, second, third);
}

void Reset_Check_Result_Area(void) {
    std::memset(&result_area, 0, sizeof result_area);
    result_area.lookup = nullptr;
}

double Transfer_Sign(double a, double b) {
    return b >= 0.0 ? std::fabs(a) : -std::fabs(a);
}
