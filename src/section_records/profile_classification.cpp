// Classification of profiles: the stress ratios of the plate parts from the linear elastic
// distribution of N, M1, M2 and the class of every part by the c/t routine, combined into the
// classes of the flanges, the web and the profile.  No state; the material's E is changed only
// for the duration of a call with steel_E set.
#include "section_records/profile_classification.h"

#include "platform/platform.h"
#include <algorithm>
#include <cmath>

#include "base/base.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"
#include "section_records/ct_class_routine.h"
#include "section_records/ct_classification.h"

namespace {

bool Is_I_Shape(int type) { return Is_Profile_Type_of_Family(4, type) != 0; }
bool Is_Channel(int type) { return type == PROFILE_C || type == PROFILE_U; }
bool Is_T_Shape(int type) { return type == PROFILE_T || type == PROFILE_HALF_I; }
bool Is_Box_Like(int type) { return type == PROFILE_RHS || type == PROFILE_BOX; }

// Compressive stress (positive) of the linear elastic distribution at (y, z) from the centroid:
// sigma = N/A + g_y y + g_z z.
struct Distribution {
    double N_A = 0.0, g_y = 0.0, g_z = 0.0;
    double At(double y, double z) const { return N_A + g_y * y + g_z * z; }
};

// Compression ratio alpha (Calc_CT_Class convention) and the compressive stress at the more
// compressed end of one part.
struct PartState {
    double alpha = 0.0, sigma = 0.0;
};

// One part from end 1 (the root of an outstand) to end 2 (its tip).
PartState Evaluate_Part(const Distribution& d, double y1, double z1, double y2, double z2, bool outstand) {
    PartState p;
    double s1 = d.At(y1, z1), s2 = d.At(y2, z2);
    // The zero-stress line runs along (-g_z, g_y); only its direction matters for the parallel test.
    double g = std::hypot(d.g_y, d.g_z);
    double x_out = 0.0, y_out = 0.0;
    bool parallel = g <= 0.0 ||
                    Intersect_Two_Lines(y1, z1, y2, z2, 0.0, 0.0, -d.g_z / g, d.g_y / g, &x_out, &y_out) == 1 ||
                    std::fabs(s1 - s2) <= 1e-12 * std::max(std::fabs(s1), std::fabs(s2));
    if (parallel) {
        p.sigma = s1;
        p.alpha = s1 > 0.0 ? 1000.0 : 0.0;
        return p;
    }
    bool root_first = s1 > s2;
    double a = root_first ? s1 : s2, b = root_first ? s2 : s1;
    p.sigma = a;
    if (a <= 0.0) return p;
    p.alpha = a / (a - b);
    if (outstand && root_first) p.alpha = -p.alpha;
    if (std::fabs(p.alpha) <= 0.01) p.alpha = 0.0;
    return p;
}

// Of two outstands of one flange the one whose tip is the more compressed.
PartState Flange_Of_Two(const Distribution& d, double y_root, double y_tip, double z) {
    PartState left = Evaluate_Part(d, y_root, z, y_tip, z, true);
    PartState right = Evaluate_Part(d, -y_root, z, -y_tip, z, true);
    return d.At(-y_tip, z) > d.At(y_tip, z) ? right : left;
}

// The more compressed of two parts.
PartState More_Compressed(const PartState& a, const PartState& b) { return b.sigma > a.sigma ? b : a; }

struct StressRatios {
    PartState upper, lower, web;
    // α of the web under the plastic distribution for its limits of classes 1 and 2; -1: none
    // (the elastic α gives them).
    double web_plastic = -1.0;
};

// The stress ratios of the upper flange (want_upper), lower flange (want_lower) and web of the
// profile.  Every part 0 without forces; for pure axial compression every part uniform.  A
// section without area or bending stiffness carries no elastic distribution: every part then
// counts as uniformly compressed (never less than the worst case).  The web of an I shape,
// channel or box of steel under N and M1 alone also gets α of the plastic distribution for its
// limits of classes 1 and 2 (EN 1993-1-1 Table 5.2).  With a stream the note on which α is
// elastic and which plastic is written.
StressRatios Calc_Part_Stress_Ratios(const ProfileRecord& p, bool want_upper, bool want_lower, double N, double M1,
                                     double M2, FILE* stream) {
    StressRatios s;
    if (std::fabs(N) < 0.1 && std::fabs(M1) < 0.1 && std::fabs(M2) < 0.1) return s;
    double D = p.I_y * p.I_z - p.I_yz * p.I_yz;
    if (std::fabs(M1) < 0.1 && std::fabs(M2) < 0.1) {
        if (N > 0.001) {
            PartState uniform{1000.0, p.A > 0.0 ? N / p.A : 0.0};
            if (want_upper) s.upper = uniform;
            if (want_lower) s.lower = uniform;
            s.web = uniform;
        }
        return s;
    }
    if (p.A < 0.001 || D <= 0.0 || p.I_y <= 0.0) {
        PartState uniform{1000.0, 0.0};
        s.upper = s.lower = s.web = uniform;
        return s;
    }
    if (p.type == PROFILE_ROUND_BAR || p.type == PROFILE_TUBE) {
        double k = (p.h / 2.0) * std::sqrt(M1 * M1 + M2 * M2) / p.I_y;
        double s_max = N / p.A + k, s_min = N / p.A - k;
        s.web.alpha = s_max / (s_max - s_min);
        s.web.sigma = s_max;
        return s;
    }
    Distribution d;
    d.N_A = N / p.A;
    d.g_y = -(M1 * p.I_yz + M2 * p.I_y) / D;
    d.g_z = (M1 * p.I_z + M2 * p.I_yz) / D;

    double f_o = 0.0, f_u = 0.0, s_o = 0.0, s_u = 0.0;
    Get_Profile_Junction_Fillets(&p, &f_o, &f_u, &s_o, &s_u);
    const double top = -p.z_s;
    if (Is_I_Shape(p.type) || Is_T_Shape(p.type)) {
        if (want_upper) s.upper = Flange_Of_Two(d, p.t_w / 2.0 + f_o, p.b_fo / 2.0, top + p.t_fo / 2.0);
        if (want_lower && Is_I_Shape(p.type))
            s.lower = Flange_Of_Two(d, p.t_w / 2.0 + f_u, p.b_fu / 2.0, top + p.h - p.t_fu / 2.0);
        if (Is_I_Shape(p.type))
            s.web = Evaluate_Part(d, 0.0, top + p.t_fo + f_o, 0.0, top + p.h - p.t_fu - f_u, false);
        else
            s.web = Evaluate_Part(d, 0.0, top + p.t_fo + f_o, 0.0, top + p.h, true);
    } else if (Is_Channel(p.type)) {
        // A channel has two equal flanges standing off its web at the left edge (y positive to
        // the left, the web's outer face at y = -y_s); the more compressed flange is reported.
        double y_root = -(p.y_s + p.t_w + f_o), y_tip = -(p.y_s + p.b_fo);
        if (want_upper)
            s.upper = More_Compressed(Evaluate_Part(d, y_root, top + p.t_fo / 2.0, y_tip, top + p.t_fo / 2.0, true),
                                      Evaluate_Part(d, y_root, top + p.h - p.t_fo / 2.0, y_tip,
                                                    top + p.h - p.t_fo / 2.0, true));
        double y_web = -(p.y_s + p.t_w / 2.0);
        s.web = Evaluate_Part(d, y_web, top + p.t_fo + f_o, y_web, top + p.h - p.t_fo - f_o, false);
    } else if (Is_Box_Like(p.type)) {
        if (want_upper) {
            double y = p.b_fo / 2.0 - p.t_w - s_o;
            s.upper = Evaluate_Part(d, -y, top + p.t_fo / 2.0, y, top + p.t_fo / 2.0, false);
        }
        if (want_lower) {
            double y = p.b_fu / 2.0 - p.t_w - s_u;
            s.lower = Evaluate_Part(d, -y, top + p.h - p.t_fu / 2.0, y, top + p.h - p.t_fu / 2.0, false);
        }
        double y_up = p.b_fo / 2.0 - p.t_w / 2.0, y_down = p.b_fu / 2.0 - p.t_w / 2.0;
        double z1 = top + p.t_fo + s_o, z2 = top + p.h - p.t_fu - s_o;
        s.web = More_Compressed(Evaluate_Part(d, y_up, z1, y_down, z2, false),
                                Evaluate_Part(d, -y_up, z1, -y_down, z2, false));
    } else if (p.type == PROFILE_ANGLE) {
        if (want_upper) {
            double z = top + p.h - p.t_fo / 2.0;
            s.upper = Evaluate_Part(d, -(p.y_s + p.t_w + f_o), z, -(p.y_s + p.b_fo), z, true);
        }
        double y = -(p.y_s + p.t_w / 2.0);
        s.web = Evaluate_Part(d, y, top + p.h - p.t_fo - f_o, y, top, true);
    } else if (p.type == PROFILE_FLAT_BAR) {
        s.web = Evaluate_Part(d, 0.0, top, 0.0, top + p.h, false);
    }
    // The plastic share of the web: biaxial bending leaves the plastic neutral axis open here, an
    // outstand stem or leg has no such share, aluminium (EN 1999-1-1) takes none.
    const bool internal_web = Is_I_Shape(p.type) || Is_Channel(p.type) || Is_Box_Like(p.type);
    if (internal_web && p.material.kind != 2 && std::fabs(M2) < 0.1 && s.web.alpha > 0.0 && s.web.alpha < 1000.0) {
        const double r_lower = Is_Channel(p.type) ? f_o : f_u;  // the elastic web ends of a channel
        s.web_plastic = Calc_Plastic_Web_Share(&p, N, p.material.f_y, d.g_z < 0.0 ? 1 : 0, f_o, r_lower);
        // Where both distributions give the same share (pure bending of a doubly symmetric
        // section: 1/2) the elastic one stands for both.
        if (s.web_plastic >= 0.0 && std::fabs(s.web_plastic - std::min(s.web.alpha, 1.0)) <= 0.0005)
            s.web_plastic = -1.0;
    }
    if (stream != nullptr) {
        bool elastic = std::fabs(s.web.alpha - 1.0) > 0.01 || (want_upper && std::fabs(s.upper.alpha - 1.0) > 0.01) ||
                       (want_lower && std::fabs(s.lower.alpha - 1.0) > 0.01);
        if (s.web_plastic >= 0.0)
            Write_OLI_Line(stream,
                           "%sDer Beiwert %s wird elastisch ermittelt, für die Grenzen der Klassen 1 und 2 des Stegs "_cp
                           "plastisch (%s = %.3lf).\n",
                           LinePrefixText, "║"_cp, "║"_cp, s.web_plastic);
        else if (elastic)
            Write_OLI_Line(stream, "%sDer Beiwert %s wird elastisch ermittelt.\n", LinePrefixText, "║"_cp);
    }
    return s;
}

double Ratio(double c, double t) { return t > 0.0 ? c / t : 0.0; }

// Restores E of the material when a call with steel_E ends.
struct SavedModulus {
    MaterialRecord* material;
    double E;
    bool active;
    ~SavedModulus() {
        if (active) material->E = E;
    }
};

}  // namespace

int Classify_Profile(ProfileRecord* profile, double N, double M1, double M2, double gamma_M0, int no_raise,
                     int steel_E, int* upper, int* lower, int* web, int util_class, double* utilisation, FILE* stream,
                     int level, const char* name) {
    auto set_outputs = [&](int u, int l, int w, double util) {
        if (upper != nullptr) *upper = u;
        if (lower != nullptr) *lower = l;
        if (web != nullptr) *web = w;
        if (utilisation != nullptr) *utilisation = util;
    };
    if (profile == nullptr) return 0;
    ProfileRecord& p = *profile;
    if ((N <= 0.01 && std::fabs(M1) <= 0.0001 && std::fabs(M2) <= 0.0001) || p.source == PROFILE_IMPORTED ||
        p.type == PROFILE_TRAPEZOID) {
        set_outputs(0, 0, 0, 0.0);
        return 0;
    }
    SavedModulus saved{&p.material, p.material.E, steel_E != 0};
    if (steel_E) p.material.E = 0.0;
    if (no_raise) gamma_M0 = 0.0;
    const bool printing = stream != nullptr && level >= 1;
    const MaterialRecord* m = &p.material;

    if (stream != nullptr && level >= 2) {
        double eps = 0.0;
        if (m->kind == 2)
            eps = m->f_y < 0.001 ? 0.0 : std::sqrt(250.0 / m->f_y);
        else
            eps = Calc_Epsilon_Factor(m->f_y, m->E, nullptr);
        Write_OLI_Line(stream, "%sQuerschnittsklasse", LinePrefixText);
        if (name != nullptr && name[0] != '\0') Write_OLI_Line(stream, "%s", name);
        // A welded profile whose plates lie in different thickness ranges has one ε per plate.
        const double f_web = Get_Profile_Plate_Yield_Strength(&p, p.t_w);
        const bool own = m->kind != 2 &&
                         ((p.t_fo > 0.001 && std::fabs(Get_Profile_Plate_Yield_Strength(&p, p.t_fo) - f_web) > 0.001) ||
                          (p.t_fu > 0.001 && std::fabs(Get_Profile_Plate_Yield_Strength(&p, p.t_fu) - f_web) > 0.001));
        if (own)
            Write_OLI_Line(stream, " (%s je Blech nach seiner Dicke)", "¥"_cp);
        else
            Write_OLI_Line(stream, " (%s = %.2lf)", "¥"_cp, eps);
        if (util_class > 0) Write_OLI_Line(stream, ",  c/t-Ausnutzung bzgl. Q-Klasse %d", util_class);
        Write_OLI_Line(stream, "%s", p.type == PROFILE_ROUND_BAR ? ": " : "\n");
    }
    if (p.type <= PROFILE_DEFAULT || p.type > PROFILE_TRAPEZOID) return -1;
    if (p.type == PROFILE_ROUND_BAR) {
        set_outputs(0, 0, 1, 0.0);
        return 1;
    }

    const bool has_upper = p.type != PROFILE_FLAT_BAR && p.type != PROFILE_TUBE && p.type != PROFILE_Z;
    const bool has_lower = Is_I_Shape(p.type) || Is_Box_Like(p.type);
    StressRatios s;
    if (p.type == PROFILE_Z)
        s.upper = s.web = PartState{1.0, 0.0};  // classified as uniformly compressed throughout
    else
        s = Calc_Part_Stress_Ratios(p, has_upper, has_lower, N, M1, M2, level >= 2 ? stream : nullptr);

    double util_max = 0.0;
    // One part: its class, its utilisation into util_max, the line end of its protocol line.
    // Each plate of a welded profile with ε of its own thickness t (EN 1993-1-1 3.2.1, Table 5.2);
    // t = 0 and rolled sections: the profile's one strength.  alpha_plastic: the web's α of the
    // plastic distribution for classes 1 and 2 (-1: none).
    auto part = [&](const char* part_name, int kind, double ct, const PartState& st, double t,
                    double alpha_plastic = -1.0) {
        double u = 0.0;
        MaterialRecord own;
        Copy_Profile_Plate_Material(&p, t, &own);
        int c = Calc_CT_Class_With_Plastic_Share(&own, kind, p.rolled, ct, st.alpha, alpha_plastic, st.sigma, gamma_M0,
                                                 util_class, &u, stream, level, part_name);
        util_max = std::max(util_max, u);
        if (printing) Write_OLI_Line(stream, "\n");
        return c;
    };

    int c_upper = 0, c_lower = 0, c_web = 0;
    switch (p.type) {
        case PROFILE_FLAT_BAR: c_web = part(nullptr, CT_INTERNAL, Ratio(p.h, p.t_w), s.web, p.t_w); break;
        case PROFILE_TUBE: c_web = part(nullptr, CT_CIRCULAR_TUBE, Ratio(p.h, p.t_w), s.web, p.t_w); break;
        case PROFILE_ANGLE:
            c_upper = part("Schenkel 2", CT_OUTSTAND, Ratio(p.c_fo, p.t_fo), s.upper, p.t_fo);
            c_web = part("Schenkel 1", CT_OUTSTAND, Ratio(p.d_w, p.t_w), s.web, p.t_w);
            if ((c_upper > 2 || c_web > 2) && std::fabs(std::fabs(s.upper.alpha) - 1000.0) < 0.01 &&
                std::fabs(std::fabs(s.web.alpha) - 1000.0) < 0.01) {
                // EN 1993-1-1 Table 5.2 (sheet 3): the class-3 conditions of angles in compression.
                if (printing)
                    Write_OLI_Line(stream, "%sL-Profil auf Druck beansprucht für Querschnittsklasse > 2:\n"_cp,
                                   LinePrefixText);
                c_upper = part("Bedingung 1", CT_ANGLE_1, std::max(Ratio(p.b_fo, p.t_fo), Ratio(p.h, p.t_w)), s.upper, 0.0);
                c_web = part("Bedingung 2", CT_ANGLE_2, (Ratio(p.h, p.t_w) + Ratio(p.b_fo, p.t_fo)) / 2.0, s.web, 0.0);
            } else if (printing) {
                Write_OLI_Line(stream, "\n");
            }
            break;
        case PROFILE_C: case PROFILE_U: case PROFILE_Z:
            // The flanges are outstands of their own thickness t_f (EN 1993-1-1 Table 5.2, sheet 2).
            c_upper = part("Flansche", CT_OUTSTAND, Ratio(p.c_fo, p.t_fo), s.upper, p.t_fo);
            c_web = part("Steg", CT_INTERNAL, Ratio(p.d_w, p.t_w), s.web, p.t_w, s.web_plastic);
            break;
        case PROFILE_RHS:
            c_upper = part("Flansch oben", CT_INTERNAL, Ratio(p.c_fo, p.t_fo), s.upper, p.t_fo);
            c_lower = part("Flansch unten", CT_INTERNAL, Ratio(p.c_fu, p.t_fu), s.lower, p.t_fu);
            c_web = part("Stege", CT_INTERNAL, Ratio(p.d_w, p.t_w), s.web, p.t_w, s.web_plastic);
            break;
        case PROFILE_T: case PROFILE_HALF_I:
            c_upper = part("Flansch", CT_OUTSTAND, Ratio(p.c_fo, p.t_fo), s.upper, p.t_fo);
            c_web = part("Steg", CT_OUTSTAND, Ratio(p.d_w, p.t_w), s.web, p.t_w);
            break;
        case PROFILE_BOX:
            c_upper = part("Flansch oben", CT_INTERNAL, Ratio(p.c_fo, p.t_fo), s.upper, p.t_fo);
            if (c_upper > 0 && p.b_ueo > 0.001)
                c_upper = std::max(c_upper, part("Überstand oben"_cp, CT_OUTSTAND, Ratio(p.b_ueo, p.t_fo),
                                                 PartState{1.0, s.upper.sigma}, p.t_fo));
            c_lower = part("Flansch unten", CT_INTERNAL, Ratio(p.c_fu, p.t_fu), s.lower, p.t_fu);
            if (c_lower > 0 && p.b_ueu > 0.001)
                c_lower = std::max(c_lower, part("Überstand unten"_cp, CT_OUTSTAND, Ratio(p.b_ueu, p.t_fu),
                                                 PartState{1.0, s.lower.sigma}, p.t_fu));
            c_web = part("Stege", CT_INTERNAL, Ratio(p.d_w, p.t_w), s.web, p.t_w, s.web_plastic);
            break;
        default:  // the I shapes
            c_upper = part("Flansch oben", CT_OUTSTAND, Ratio(p.c_fo, p.t_fo), s.upper, p.t_fo);
            c_lower = part("Flansch unten", CT_OUTSTAND, Ratio(p.c_fu, p.t_fu), s.lower, p.t_fu);
            c_web = part("Steg", CT_INTERNAL, Ratio(p.d_w, p.t_w), s.web, p.t_w, s.web_plastic);
            break;
    }

    int result = std::max({c_upper, c_lower, c_web});
    if (util_max > 1.0 && util_max < 1.001) util_max = 1.0;
    set_outputs(c_upper, c_lower, c_web, util_max);

    if (result > 0 && (c_upper > 0 || c_lower > 0) && stream != nullptr) {
        Write_OLI_Line(stream, "%s", LinePrefixText);
        const char* sign = Get_Relation_Sign_LE(static_cast<float>(util_max), 1.0f);
        const char* verdict = util_max > 1.0 ? Get_Verdict_Not_Ok() : Get_Verdict_Ok();
        if (printing) {
            Write_OLI_Line(stream, "%s", "Gesamt: ");
            Write_OLI_Line(stream, "Q-Klasse %d", result);
            if (util_max > 0.001) {
                Write_OLI_Line(stream, "%s", ",  ");
                Write_OLI_Line(stream, "%s", "c/t-Ausnutzung ");
                Write_OLI_Line(stream, "U╬\\c/t╬r = %.3lf"_cp, util_max);
                Write_OLI_Line(stream, "  %s  1  %s╬r"_cp, sign, verdict);
                if (util_class > 0) Write_OLI_Line(stream, "  (bzgl. Querschnittsklasse %d)", util_class);
            }
        } else {
            Write_OLI_Line(stream, "Q-Klasse %d", result);
            if (util_max > 0.001) {
                Write_OLI_Line(stream, "%s", ",  ");
                Write_OLI_Line(stream, "U╬\\c/t╬r = %.3lf"_cp, util_max);
                Write_OLI_Line(stream, "  %s  1  %s╬r"_cp, sign, verdict);
            }
        }
        Write_OLI_Line(stream, "\n");
    }
    return result;
}

double Calc_Plastic_Web_Share(const ProfileRecord* profile, double N, double f_y, int top_compressed, double r_o,
                              double r_u, double* raw) {
    if (profile == nullptr || f_y <= 0.0) return -1.0;
    const ProfileRecord& p = *profile;
    if (p.t_w <= 0.001 || p.d_w <= 0.001 || p.A <= 0.0) return -1.0;
    const int webs = p.type == PROFILE_BOX || p.type == PROFILE_RHS ? 2 : 1;
    const double corner = p.rolled ? 2.0 - 0.5 * 3.14159265358979323846 : 0.0;  // two fillets 2 (1 - π/4) r²
    auto flange_area = [&](double b_f, double t_f) { return b_f > 0.001 && t_f > 0.001 ? b_f * t_f : 0.0; };
    auto web_end = [&](double r) { return webs * (p.t_w * r + corner * r * r); };
    const double A_top = flange_area(p.b_fo, p.t_fo) + web_end(r_o), A_bottom = flange_area(p.b_fu, p.t_fu) + web_end(r_u);
    if (std::fabs(p.A - (A_top + A_bottom + webs * p.t_w * p.d_w)) > 0.02 * p.A) return -1.0;
    // Each plate of a welded profile yields at the strength of its own thickness (the fillets and
    // weld-covered ends with the web); f_y scales them all alike (a caller's reduced strength).
    const double f_profile = p.material.f_y > 0.001 ? p.material.f_y : f_y;
    auto own = [&](double t) {
        const double f = Get_Profile_Plate_Yield_Strength(&p, t);
        return (f > 0.001 ? f : f_profile) * f_y / f_profile;
    };
    const double f_web = own(p.t_w);
    const double F_top = flange_area(p.b_fo, p.t_fo) * own(p.t_fo) + web_end(r_o) * f_web;
    const double F_bottom = flange_area(p.b_fu, p.t_fu) * own(p.t_fu) + web_end(r_u) * f_web;
    const double difference = top_compressed ? F_top - F_bottom : F_bottom - F_top;
    const double alpha = 0.5 + (N - difference) / (2.0 * webs * p.t_w * p.d_w * f_web);
    if (raw != nullptr) *raw = alpha;
    return std::clamp(alpha, 0.0, 1.0);
}
