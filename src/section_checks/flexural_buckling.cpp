// Flexural buckling in the cross-section check: curve selection, χ, and the check step.
//
// The section values of the check are those of the section given by values when the check
// input is one (A, I and the extents follow from A, I, W_o, W_u), else those of the section that
// the check generated.
#include "section_checks/flexural_buckling.h"

#include <cmath>

#include "base/base.h"
#include "catalogues/catalogues.h"
#include "platform/platform.h"
#include "printlist/printlist.h"
#include "section_checks/check_internal.h"
#include "section_checks/check_word.h"

namespace {

// The values index the tables of imperfection factors and curve names below, so their order must
// match those tables; NONE lies outside both and gets their fallbacks.
enum { A0, A, B, C, D, NONE = -1 };

// The section values that buckling reads (cm, cm², cm⁴).
struct BucklingSection {
    double A, I_y, I_z, alpha, I_1, I_2;
    double y_min, y_max, z_min, z_max, t_max;
};

// A given by values: A (m²), I (m⁴), W_o, W_u (m³); the only moment of inertia is the one of
// the bending plane, the depth follows from I/W of both fibres, the width and thickness are
// unknown (0).
BucklingSection Given_Section(const CheckSectionRef& in) {
    // Conversion from m to cm: areas take 1e4, section moduli 1e6 and moments of inertia 1e8. The
    // moduli count by magnitude, so their sign does not matter.
    const double A = in.record->dims[0] * 1e4, I = in.record->dims[1] * 1e8;
    const double W_o = std::fabs(in.record->dims[2]) * 1e6, W_u = std::fabs(in.record->dims[3]) * 1e6;
    BucklingSection s{};
    // I_z, I_2, alpha and t_max stay 0. The zero second moment of inertia is what later skips the
    // check out of the plane.
    s.A = A, s.I_y = s.I_1 = I;
    // The fibre distance is I/W: I = 1000 cm⁴ and W_o = 100 cm³ give z_min = -10 cm. A zero
    // modulus leaves its fibre on the axis instead of dividing by zero.
    s.z_min = W_o > 0 ? -I / W_o : 0, s.z_max = W_u > 0 ? I / W_u : 0;
    return s;
}

// The initialiser is positional, so it must follow the field order of BucklingSection. The results
// must already belong to the section being checked.
BucklingSection Generated_Section(void) {
    const DWQBResults& r = Check_Section_Results();
    return BucklingSection{r.A, r.I_y, r.I_z, r.alpha, r.I_1, r.I_2, r.y_min, r.y_max, r.z_min, r.z_max, r.t_max};
}

}  // namespace

int Select_Buckling_Curve(int axis, int grade_id, int profile_type, double h_b, double t, int rolled) {
    const int grade = grade_id & 0xFFFF;
    const bool s460 = grade == 12 || grade == 13;
    const bool yy = axis == 0;
    if (rolled > 0) {
        if (profile_type == 1) {
            if (h_b > 1.201) {
                if (t <= 40.001) return s460 ? A0 : (yy ? A : B);
                if (t <= 100.001) return s460 ? A : (yy ? B : C);
                return NONE;
            }
            if (t <= 100.001) return s460 ? A : (yy ? B : C);
            return s460 ? C : D;
        }
        switch (profile_type) {
        case 2: case 3: case 4: case 6: case 7: case 11: case 12: return C;
        case 5: return B;
        default: return NONE;
        }
    }
    // Reached when rolled is not positive. Only types 1 and 2 distinguish axis and thickness here,
    // and neither h_b nor the steel grade has an influence.
    switch (profile_type) {
    case 1: case 2: return t <= 40.001 ? (yy ? B : C) : (yy ? C : D);
    case 3: case 4: case 7: case 11: case 12: return C;
    case 5: return B;
    default: return NONE;
    }
}

double Get_Buckling_Imperfection(int curve) {
    static const double alpha[] = {0.13, 0.21, 0.34, 0.49, 0.76};
    // An index without a curve gets the factor of curve d, the largest in the table, and so the
    // lowest χ.
    return curve >= 0 && curve <= 4 ? alpha[curve] : 0.76;
}

const char* Get_Buckling_Curve_Name(int curve) {
    static const char* const names[] = {"a0", "a", "b", "c", "d"};
    return curve >= 0 && curve <= 4 ? names[curve] : "?";
}

double Calc_Buckling_Reduction(double slenderness, double imperfection, double* phi) {
    const double l = slenderness;
    const double p = 0.5 * (1 + imperfection * (l - 0.2) + l * l);
    if (phi) *phi = p;
    // Φ below λ̄ would make the radicand negative. The cap at 1 in the next step covers stocky
    // members: λ̄ = 0.2 gives Φ = 0.52 and χ = 1, while λ̄ = 1 with α = 0.34 gives Φ = 1.136 and χ
    // = 0.597.
    if (p < l) return 1.0;
    return std::fmin(1.0, 1.0 / (p + std::sqrt(p * p - l * l)));
}

// Compression is negative in forces_input. U_b receives the larger utilisation of the two axes and
// is zeroed first, so the early returns leave 0 in it.
void Run_Buckling_Check(CheckRun& run, double gamma_M1, double* U_b) {
    const uint32_t bits = run.check_word & (CHECK_WORD_BUCKLING_1 | CHECK_WORD_BUCKLING_2 | CHECK_WORD_BUCKLING_FURTHER);
    if (U_b) *U_b = 0;
    if (!bits) return;
    const double N = run.forces_input[0];
    FILE* trace = run.trace;
    if (N >= 0) {
        run.result_flags |= bits;  // check word bits 16 to 18 are the result flags' buckling bits
        if (trace) Write_OLI_Line(trace, "%sKnicken:  N = %.2f kN > 0,  Nachweis nicht erforderlich !!!\n", kTracePrefix, N);
        return;
    }
    const CheckSectionRef& in = run.input;
    const bool given = in.head->calc.type_code < 0;
    const BucklingSection s = given ? Given_Section(in) : Generated_Section();

    int profile_type = in.head->calc.type_code, axis_flag = 0;
    // A positive number also selects the rolled rows of the curve table further down; imported
    // sections count as 0 and keep their type code as profile type.
    const int source = in.head->calc.type_code == SECTION_TYPE_IMPORTED ? 0 : in.head->calc.catalogue_number;
    if (source > 0) {
        char name[SECTION_TEXT_SIZE];
        Copy_String_Trim_Pad(in.text + SECTION_TEXT_PREFIX, name, SECTION_NAME_SIZE + 1, 3);
        profile_type = Get_Profile_Type(name);
        // A leading '-' swaps the roles of the axes: h_b becomes width over depth, and the first
        // check reads the curve for z-z instead of y-y.
        axis_flag = in.text[0] == '-' ? 1 : 0;
    }
    const double t = 10 * s.t_max;
    double f_y, E;
    if (run.code == 2) {
        f_y = Get_Alu_Grade_F0(run.grade_id), E = Get_Alu_Grade_E_G(run.grade_id, nullptr);
    } else {
        f_y = Get_Steel_Grade_Fy_By_Id(run.grade_id, t), E = Get_Steel_Grade_E_G_By_Id(run.grade_id, nullptr);
    }
    // Both values are reduced before λ_1 and N_pl_d are formed, so fire changes the slenderness as
    // well as the resistance.
    if (run.check_word & CHECK_WORD_FIRE) f_y *= in.record->k_y_theta, E *= in.record->k_E_theta;
    f_y *= 0.1, E *= 0.1;  // kN/cm²
    const double N_pl_d = s.A * f_y / gamma_M1;
    // E = 21000 and f_y = 23.5 kN/cm² give λ_1 = 93.9.
    const double lambda_1 = M_PI * std::sqrt(E / f_y);
    const double width = s.y_max - s.y_min, depth = s.z_max - s.z_min;
    double h_b = axis_flag ? (depth != 0 ? width / depth : 0) : (width != 0 ? depth / width : 0);

    double I_first, I_second;
    // A spatial check uses the principal axes. A plane check uses y and z while these are
    // principal axes; with rotated axes it takes the smaller principal value for both directions.
    if (run.spatial)
        I_first = s.I_1, I_second = s.I_2;
    else if (std::fabs(s.alpha) <= 0.001)
        I_first = s.I_y, I_second = s.I_z;
    else
        I_first = I_second = std::fmin(s.I_1, s.I_2);

    // One check: the utilisation -N / N_b,Rd about the axis with the moment of inertia I.
    const auto check = [&](int which, double I, double beta, double L, int axis) {
        // L is in m and I/A in cm², hence the factor 100. With beta = 1, L = 5 m, a radius of
        // gyration of 10 cm and λ_1 = 93.9, the slenderness is 50 / 93.9 = 0.532.
        const double slenderness = beta * 100 * L / (std::sqrt(I / s.A) * lambda_1);
        const int curve = Select_Buckling_Curve(axis, run.grade_id, profile_type, h_b, t, source);
        const double alpha = Get_Buckling_Imperfection(curve);
        double phi = 0;
        const double chi = Calc_Buckling_Reduction(slenderness, alpha, &phi);
        const double N_b = chi * N_pl_d;
        const double U = -N / N_b;
        if (trace) {
            if (run.spatial)
                Write_OLI_Line(trace, "%sKnicken um die %s-Achse"_cp, kTracePrefix, which == 1 ? "┴"_cp : "Ë"_cp);
            else
                Write_OLI_Line(trace, which == 1 ? "%sKnicken in der Ebene" : "%sKnicken aus der Ebene heraus", kTracePrefix);
            Write_OLI_Line(trace, ":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm,  %s╬\\quer╬r = %.3f, %s[%s] = %.2f\n"_cp,
                           "╗"_cp, beta, 100 * L, 100 * beta * L, "┼"_cp, slenderness, "║"_cp,
                           Get_Buckling_Curve_Name(curve), alpha);
            Write_OLI_Line(trace, "%s    %s = %.3f,  N╬\\b,Rd╬r = %s * N╬\\pl,d╬r = %.3f * %.2f kN = %.2f kN  %s  U╬\\b,Rd╬r = %.3f\n"_cp,
                           kTracePrefix, "┌"_cp, phi, "╝"_cp, chi, N_pl_d, N_b, "ê"_cp, U);
        }
        return U;
    };
    bool first = false;
    double U = 0;
    if ((bits & CHECK_WORD_BUCKLING_1) && I_first > 1e-8) {
        U = std::fmax(0.0, check(1, I_first, in.record->beta_1, in.record->L_1, axis_flag));
        first = true;
    }
    // A moment of inertia of practically zero would divide by zero in the slenderness. Such an
    // axis is skipped and its result flag stays unset, which tells the caller that the check was
    // not made.
    if ((bits & CHECK_WORD_BUCKLING_2) && I_second > 1e-8) {
        U = std::fmax(U, check(2, I_second, in.record->beta_2, in.record->L_2, 1 - axis_flag));
        run.result_flags |= CHECK_RESULT_BUCKLING_2;
    }
    if (first) run.result_flags |= CHECK_RESULT_BUCKLING_1;
    if (U_b) *U_b = U;
}
