// Stress ranges and fatigue verification at the notch points, with the protocol lines written
// while the ranges are formed (local stresses, corrected moments, bolt stresses, mean stress and
// range limits).  No state.
#include "crane_runway/fatigue_stress_ranges.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "crane_runway/fatigue_protocol.h"
#include "crane_runway/notch_point_stresses.h"
#include "crane_runway/rail_fastening.h"
#include "crane_runway/wheel_load_effects.h"
#include "platform/platform.h"
#include "printlist/printlist.h"

namespace {

const double kRangeLimitTabs[] = {3, 6, 29};
const double kLargestRangeTabs[] = {30, 37};
const double kMomentTabs[] = {7, 24};

// The largest range of one limit of EN 1993-1-9 8(1) over the points (point 0: none yet).
struct LargestRange {
    double range = 0.0, limit = 0.0;
    int point = 0;
    const char* symbol = "";
    bool over = false;
};

// The line under the heading of the range check: EN 1993-1-9 8(1) limits the ranges under the
// frequent loads psi_1·Q_k; the check takes those of the entered (fatigue) loads.
void Write_Range_Load_Note(FILE* stream) {
    Write_OLI_Line(stream,
                   "%smit den Schwingbreiten der eingegebenen Lasten (EN 1993-1-9 8(1) verlangt die der häufigen "_cp
                   "Lasten Ê╬\\1╬r%sQ╬\\k╬r)\n"_cp,
                   LinePrefixText, MultiplyDotText);
}

// Level 1: the largest normal and shear range against 1.5 f_y and 1.5 f_y/√3, each with its point.
void Print_Largest_Ranges(FILE* stream, const LargestRange (&largest)[2]) {
    bool first = true;
    for (int k = 0; k < 2; ++k) {
        const LargestRange& l = largest[k];
        if (l.point == 0 || l.range <= 0.001) continue;
        if (first) {
            Add_OLI_Space_Before(0.3);
            Set_OLI_Tab_Stops(2, nullptr, kLargestRangeTabs, 2);
            Write_OLI_Line(stream, "%s%s\n", LinePrefixText, "Kontrolle der Spannungsschwingbreiten:"_cp);
            Write_Range_Load_Note(stream);
        }
        Write_OLI_Line(stream, "%s", LinePrefixText);
        first = false;
        Write_OLI_Line(stream, "╬tPkt. %d:╬tmax %s = %.1lf N/mm² %s 1.5%sf╬\\y╬r%s = %.1lf N/mm²  %s\n"_cp, l.point,
                       l.symbol, l.range, l.over ? ">" : "¾"_cp, MultiplyDotText, k == 0 ? "" : "/√3"_cp,
                       l.limit, l.over ? Get_Verdict_Not_Ok() : Get_Verdict_Ok());
    }
    if (!first) Add_OLI_Space_Before(0.3);
}

// The bending moments of the load rows as they came, put back when the check ends.
struct SavedMoments {
    FatigueWorkRecord* work;
    std::vector<double> M_y, M_z;
    explicit SavedMoments(FatigueWorkRecord* w) : work(w) {
        for (int r = 0; r < w->load_row_count; ++r) {
            M_y.push_back(w->load_rows[r].M_y);
            M_z.push_back(w->load_rows[r].M_z);
        }
    }
    ~SavedMoments() {
        for (int r = 0; r < work->load_row_count; ++r) {
            work->load_rows[r].M_y = M_y[r];
            work->load_rows[r].M_z = M_z[r];
        }
    }
};

void Clear_Row_Results(NotchWorkRow* row) {
    row->delta_sigma_x_Ed = row->delta_sigma_z_Ed = row->delta_sigma_y_Ed = row->delta_tau_Ed = 0.0;
    row->U_sigma_x = row->U_sigma_z = row->U_sigma_y = row->U_tau = row->U_interaction = 0.0;
    row->delta_sigma_x_f = row->delta_sigma_z_f = row->delta_sigma_y_f = row->delta_tau_f = 0.0;
    row->principal_sigma_x = row->principal_tau = 0.0;
}

// A utilisation within 0.001 above 1 counts as 1.
double Rounded(double U) { return U > 1.0 && U < 1.001 ? 1.0 : U; }

void Report_Stress_Failure(FILE* stream) {
    if (stream != nullptr)
        Write_OLI_Line(stream, "%sFehler bei der Berechnung der Spannungen in den Kerbpunkten %s\n", LinePrefixText,
                       Get_Verdict_Failed_Marks());
}

struct LocalStress {
    double sigma_oz = 0.0, tau_o = 0.0;
};

// sigma_oz = -F/(s t) and tau_o = 0.2 F/(s t) over the length s and the thickness t (EN 1993-6 5.7.1
// and 5.7.2); none when s t is not above 0.001.
LocalStress Local(double F, double s, double t) {
    LocalStress l;
    if (s * t > 0.001) l.sigma_oz = -F / (s * t), l.tau_o = 0.2 * F / (s * t);
    return l;
}

// The local stresses of the wheel at a rail weld: the weld's share F_w (Rail_Weld_Share) over s_s
// on its own throat a_w.  The web's bending stress sigma_T of the eccentric wheel is the web's,
// not the rail welds'.
LocalStress Rail_Weld_Stress(const FatigueWorkRecord& w, double F) {
    const double e_y = Get_Rail_Weld_Eccentricity(&w.rail, w.wheel_eccentricity, w.rail.crane_class, nullptr);
    return Local(Rail_Weld_Share(F, e_y, w.rail.foot_width), w.load_length_s_s, w.rail.weld_throat);
}

// Section 2 of the protocol: load length and local stresses of a wheel on the top flange.
void Print_Local_Stresses(const FatigueWorkRecord& w, const ProfileRecord& g, double s_w, FILE* stream, int level,
                          int show) {
    if (stream == nullptr || level < 1) return;
    const double F = w.wheel_load_fatigue, s_s = w.load_length_s_s;
    if (show || level >= 2) {
        Write_OLI_Line(stream, "%swirksame Lasteinleitungslänge bezogen ...\n"_cp, LinePrefixText);
        Write_OLI_Line(stream, "%s... auf die Flanschaußenkante "_cp, LinePrefixText);
        Write_OLI_Line(stream, "s╬\\s╬r = l╬\\eff╬r − 2%st╬\\f╬r = %.1lf mm"_cp, MultiplyDotText, s_s);
        Write_OLI_Line(stream, "%s", " / ... auf den Steganschnitt ");
        Write_OLI_Line(stream, "%s", "s╬\\w╬r = l╬\\eff╬r"_cp);
        if (g.rolled) Write_OLI_Line(stream, " + 2%sr", MultiplyDotText);
        Write_OLI_Line(stream, " = %.1lf mm\n", s_w);
        Write_OLI_Line(stream,
                       "%slokale Spannungen ╠╬\\oz╬r = −F/(s%st), Í╬\\o╬r = 0.2%s|╠╬\\oz╬r| (EN 1993-6 5.7.1, 5.7.2) "_cp
                       "mit F = %.1lf kN, t = t╬\\w╬r = %.1lf mm ...\n"_cp,
                       LinePrefixText, MultiplyDotText, MultiplyDotText, F * 0.001, g.t_w);
    }
    const char* weld_text = " / ... an der Schweißnaht ╠╬\\oz╬r = %.1lf N/mm², Í╬\\o╬r = %.1lf N/mm²"_cp;
    if (w.has_rail) {
        // The pressure under the rail, at the flange's outer face, referred to the web thickness:
        // no notch point lies there (the web points take s_w, the rail welds s_s over their
        // throats), so the line says that it is given for information.  The rail welds, which
        // are notch points, follow on a line of their own.
        const LocalStress rail = Local(F, s_s, g.t_w);
        Write_OLI_Line(stream,
                       "%s... an der Schiene ╠╬\\oz╬r = %.1lf N/mm², Í╬\\o╬r = %.1lf N/mm² (Angabe, kein Kerbpunkt)\n"_cp,
                       LinePrefixText, rail.sigma_oz, rail.tau_o);
        if (w.rail.fastening == RAIL_SHEAR_RIGID && w.rail.connection >= 1) {
            // Each weld its own share of the wheel (the rail on two welds), on its own throat.
            const double e_y = Get_Rail_Weld_Eccentricity(&w.rail, w.wheel_eccentricity, w.rail.crane_class, stream);
            Write_Rail_Weld_Share(stream, F, e_y, w.rail.foot_width);
            const LocalStress weld = Rail_Weld_Stress(w, F);
            Write_OLI_Line(stream,
                           "%s... an der Schweißnaht der Schiene ╠╬\\oz╬r = −F╬\\w╬r/(s╬\\s╬r%sa╬\\w╬r) = %.1lf N/mm², Í╬\\o╬r = %.1lf N/mm²\n"_cp,
                           LinePrefixText, MultiplyDotText, weld.sigma_oz, weld.tau_o);
        }
    }
    const LocalStress web = Local(F, s_w, g.t_w);
    Write_OLI_Line(stream, "%s... am Trägersteg ╠╬\\oz╬r = %.1lf N/mm², Í╬\\o╬r = %.1lf N/mm²"_cp, LinePrefixText,
                   web.sigma_oz, web.tau_o);
    if (!g.rolled) {
        const LocalStress weld = Local(F, s_w, 2.0 * g.a_o);
        Write_OLI_Line(stream, weld_text, weld.sigma_oz, weld.tau_o);
    }
    Write_OLI_Line(stream, "\n");
}

// Section 3: the moments referred to the centroid of the stiffened section.  M_y stretches the
// side of positive z, M_z that of negative y (σ = N/A + M_y z/I_y - M_z y/I_z); N at the old
// centroid, Δ = new - old: M_y' = M_y - N Δz_s, M_z' = M_z + N Δy_s.
void Refer_Moments_To_Stiffened_Section(FatigueWorkRecord* w, double dy_s, double dz_s, FILE* stream, int level,
                                        int show) {
    for (int r = 0; r < w->load_row_count; ++r) {
        FatigueLoadRow& row = w->load_rows[r];
        if (std::fabs(row.N) <= 0.001) continue;
        row.M_y -= row.N * dz_s;
        row.M_z += row.N * dy_s;
    }
    if (stream == nullptr || level < 2 || !show) return;
    const char* D = MultiplyDotText;
    Set_OLI_Tab_Stops(2, nullptr, kMomentTabs, 2);
    Write_OLI_Line(stream, "%s╬_Biegemomente bezogen auf den versteiften Querschnitt\n"_cp, LinePrefixText);
    Write_OLI_Line(stream, "%sM╬\\y╬r' = M╬\\y╬r−N%súz╬\\s╬r (úz╬\\s╬r = %.1lf mm)"_cp, LinePrefixText, D,
                   dz_s);
    Write_OLI_Line(stream, ",  M╬\\z╬r' = M╬\\z╬r+N%súy╬\\s╬r (úy╬\\s╬r = %.1lf mm)\n"_cp, D, dy_s);
    for (int r = 0; r < w->load_row_count; ++r)
        Write_OLI_Line(stream, "%sLk %d:╬tM╬\\y╬r' = %.2lf kNm ╬tM╬\\z╬r' = %.2lf kNm\n"_cp, LinePrefixText, r + 1,
                       w->load_rows[r].M_y * 1e-6, w->load_rows[r].M_z * 1e-6);
    Add_OLI_Space_Before(0.3);
}

// Step 7 with section 5: bolt and end-plate stresses of a bolted end-plate connection.  false
// when the bolt rows have no lever arm or the bolts or the plate no area.
bool End_Plate_Stresses(FatigueWorkRecord* w, const ProfileRecord& g, FILE* stream, int level, int show) {
    const int n = w->bolt_row_count;
    int first = -1;
    for (int i = 0; i < NOTCH_ROWS && first < 0; ++i)
        if (w->rows[i].kind >= 0 && (w->rows[i].flags & NOTCH_END_PLATE)) first = i;
    if (first < 0) return true;
    const int rows = std::min(n, (NOTCH_ROWS - first) / 2);
    const double A_s = w->bolt_tension_area, A_v = w->bolt_shear_area;
    const double A = w->end_plate_gross_section ? w->end_plate_gross_area : w->end_plate_net_area;
    if (A_s < 0.001 || A_v < 0.001 || A < 0.001) return false;
    const bool print = stream != nullptr && level >= 2 && show;
    const double h = g.h, t_fo = g.t_fo, t_fu = g.t_fu, z_s = g.z_s;
    if (print) Write_OLI_Line(stream, "%sSpannungen in den Schrauben:\n", LinePrefixText);
    for (int r = 0; r < w->load_row_count; ++r) {
        FatigueLoadRow& load = w->load_rows[r];
        const double N = load.N, M_y = load.M_y, V_z = load.V_z;
        if (print) Write_OLI_Line(stream, "%sN = %.2lf kN, M╬\\y╬r = %.2lf kNm\n"_cp, LinePrefixText, N * 0.001,
                                  M_y * 1e-6);
        // Every bolt row carries the same force; the line shows per_row, after two tabs for the
        // case of a moment without a pivot.
        auto uniform = [&](double per_row, bool two_tabs) {
            for (int k = 0; k < rows; ++k) {
                const int p = first + 2 * k;
                load.sigma_x[p] = load.sigma_x[p + 1] = N / (2.0 * n * A_s);
                load.tau_xz[p] = V_z / (2.0 * n * A_v);
                if (!print) continue;
                if (two_tabs)
                    Write_OLI_Line(stream, "%sReihe %d: ╬t╬tF╬\\sc,%d╬r = %.2lf kN\n"_cp, LinePrefixText, k + 1, k + 1,
                                   per_row * 0.001);
                else
                    Write_OLI_Line(stream, "%sReihe %d: ╬tF╬\\sc,%d╬r = %.2lf kN\n"_cp, LinePrefixText, k + 1, k + 1,
                                   per_row * 0.001);
            }
        };
        if (std::fabs(M_y) >= 0.001) {
            const double a = z_s - t_fo / 2.0, b = h - z_s - t_fu / 2.0, d = a + b;
            const double F_o = (b * N - M_y) / d, F_u = (a * N + M_y) / d;  // flange forces, tension positive
            if (F_o < 0.001 && F_u < 0.001) {
                if (print) Write_OLI_Line(stream, "%sQuerschnitt überdrückt\n"_cp, LinePrefixText);
            } else if (F_o > -0.001 && F_u > -0.001) {
                uniform(N / n, true);
            } else {
                // The compressed flange is the pivot of the bolt group.
                const bool top_pivot = F_o <= -0.001;
                const double pivot = top_pivot ? t_fo / 2.0 : h - t_fu / 2.0, direction = top_pivot ? -1.0 : 1.0;
                std::vector<double> e(rows);
                double sum = 0.0;
                for (int k = 0; k < rows; ++k) {
                    e[k] = k == 0 ? (w->bolt_first_row_offset - w->bolt_first_row_level + pivot) * direction
                                  : e[k - 1] - w->bolt_row_spacings[k - 1] * direction;
                    if (e[k] > 0.0) sum += e[k] * e[k];
                }
                if (sum < 0.001) return false;
                const double M = std::max(F_o, F_u) * d;
                for (int k = 0; k < rows; ++k) {
                    const int p = first + 2 * k;
                    const double F_k = M * e[k] / sum;
                    if (F_k > 0.001) load.sigma_x[p] = load.sigma_x[p + 1] = F_k / (2.0 * A_s);
                    load.tau_xz[p] = V_z / (2.0 * n * A_v);
                    if (!print) continue;
                    Write_OLI_Line(stream, "%sReihe %d: ╬túz╬\\%d╬r = %.1lf mm, ╬tF╬\\sc,%d╬r = %.2lf kN"_cp,
                                   LinePrefixText, k + 1, k + 1, e[k], k + 1, (F_k > 0.001 ? F_k : 0.0) * 0.001);
                    Write_OLI_Line(stream, ", ╬t╠ = %.2lf N/mm²"_cp, load.sigma_x[p]);
                    Write_OLI_Line(stream, ", ╬tÍ = %.2lf N/mm²"_cp, load.tau_xz[p]);
                    Write_OLI_Line(stream, "\n");
                }
            }
        } else if (std::fabs(N) >= 0.001 || std::fabs(V_z) >= 0.001) {
            uniform(N / (2.0 * n), false);
        }
    }
    if (print)
        Write_OLI_Line(stream, "%sSpannungen im Stirnblech (%squerschnitt):\n", LinePrefixText,
                       w->end_plate_gross_section ? "Brutto" : "Netto");
    for (int r = 0; r < w->load_row_count; ++r) {
        FatigueLoadRow& load = w->load_rows[r];
        if (std::fabs(load.N) < 0.001 && std::fabs(load.M_y) < 0.001 && std::fabs(load.V_z) < 0.001) continue;
        for (int k = 0; k < rows; ++k) load.sigma_x[first + 2 * k + 1] = load.V_z / A;
        if (print)
            Write_OLI_Line(stream, "%sN = %.2lf kN, M╬\\y╬r = %.2lf kNm: ╠ = %.2lf N/mm²\n"_cp, LinePrefixText,
                           load.N * 0.001, load.M_y * 1e-6, load.V_z / A);
    }
    if (print) Add_OLI_Space_Before(0.3);
    return true;
}

// true for a point on the fillet welds between web and flange of a welded girder (the flange
// underside at the web); *a is their throat.
bool Is_Flange_Fillet_Weld_Point(const FatigueWorkRecord& w, const NotchWorkRow& row, double* a) {
    const ProfileRecord& g = w.girder_profile;
    if (row.kind != NOTCH_GIRDER || !(row.flags & WELD_POINT) || g.rolled) return false;
    const bool top = row.z < g.h / 2.0;
    if (top ? g.butt_o : g.butt_u) return false;
    *a = top ? g.a_o : g.a_u;
    return *a > 0.1;
}

// EN 1993-1-9 Table 8.5 detail 8: the two fillet welds between web and flange carry the shear
// flow V S_f / I that the web passes into the flange, on their throats: Δτ = ΔV S_f/(I Σa).  The
// section gives the web's stress V S_f/(I t_w) at the junction, so the welds take t_w/(2a) of it
// (the St. Venant shear of torsion circulates in the web and stays as it is).
// 1 when there is such a point.
int Weld_Throat_Shear(FatigueWorkRecord* w) {
    const double t_w = w->girder_profile.t_w;
    int any = 0;
    for (int i = 0; i < NOTCH_ROWS; ++i) {
        double a = 0.0;
        if (w->rows[i].kind < 0 || !Is_Flange_Fillet_Weld_Point(*w, w->rows[i], &a)) continue;
        for (int r = 0; r < w->load_row_count; ++r) w->load_rows[r].tau_xz[i] *= t_w / (2.0 * a);
        any = 1;
    }
    return any;
}

// Step 8: the local stresses of the wheel load at the points it acts on.
void Local_Point_Stresses(FatigueWorkRecord* w, const ProfileRecord& g, double s_w, double sigma_T) {
    const double F = w->wheel_load_fatigue;
    for (int i = 0; i < NOTCH_ROWS; ++i) {
        const NotchWorkRow& row = w->rows[i];
        if (row.kind < 0 || !(row.flags & LOCAL_WHEEL_STRESSES)) continue;
        if (w->load_application_side == 0) {
            LocalStress l;
            double a = 0.0;
            bool rail_weld = false;
            if (row.flags & CHECK_SIGMA_X)
                l = Local(F, s_w, g.t_w);
            else if (Is_Flange_Fillet_Weld_Point(*w, row, &a))
                l = Local(F, s_w, 2.0 * a);  // EN 1993-1-9 Table 8.10 detail 4: on the throats of both welds
            else if (row.kind == NOTCH_GIRDER && (row.flags & WELD_POINT))
                l = Local(F, s_w, g.t_w);  // a full-penetration weld: the web's own thickness
            else if (row.flags & WELD_POINT)
                l = Rail_Weld_Stress(*w, F), rail_weld = true;
            // The wheel may run off the rail's axis to either side (e_y of EN 1991-3 2.5.2.1 has a
            // size, not a side): the web bending adds to the compression on both faces of the web
            // and at its welds to the flange; the rail welds carry their share instead.
            if (std::fabs(sigma_T) > 0.001 && !rail_weld) l.sigma_oz -= std::fabs(sigma_T);
            w->local_stresses[LOCAL_SIGMA_OZ][i] = l.sigma_oz;
            w->local_stresses[LOCAL_TAU_O][i] = l.tau_o;
        } else if (Takes_Bottom_Flange_Stresses(*w, row)) {
            const int point = (row.flags & AT_BOTTOM_FLANGE_ROOT) ? 0 : row.kind == NOTCH_CRANE_RUNWAY ? 1 : 2;
            w->local_stresses[LOCAL_SIGMA_UX][i] = w->bottom_flange_stresses[point];
            w->local_stresses[LOCAL_SIGMA_UY][i] = w->bottom_flange_stresses[3 + point];
        }
    }
}

// Extremes of sigma_x and the shear range at a point over the load rows; the torsional shear
// stress acts with opposite signs on the two faces of the plate, and the face with the larger
// range governs.
struct PointExtremes {
    double sigma_max = 0.0, sigma_min = 0.0, tau_range = 0.0;
    int face = 1;
};

PointExtremes Extremes_At(const FatigueWorkRecord& w, int i) {
    PointExtremes e;
    for (int r = 0; r < w.load_row_count; ++r) {
        const double s = w.load_rows[r].sigma_x[i];
        if (r == 0 || s > e.sigma_max) e.sigma_max = s;
        if (r == 0 || s < e.sigma_min) e.sigma_min = s;
    }
    e.tau_range = -1.0;
    for (int face : {1, -1}) {
        double t_max = 0.0, t_min = 0.0;
        for (int r = 0; r < w.load_row_count; ++r) {
            const double t = Get_Point_Shear_Stress(&w.load_rows[r], i, face);
            if (r == 0 || t > t_max) t_max = t;
            if (r == 0 || t < t_min) t_min = t;
        }
        if (t_max - t_min > e.tau_range + 1e-9) e.tau_range = t_max - t_min, e.face = face;
    }
    return e;
}

// Verification of one point after EN 1993-1-9 8(2) and 8(3).
void Verify_Point(const FatigueWorkRecord& w, NotchWorkRow* row) {
    const double gamma = w.gamma_Mf;
    if (row->delta_sigma_x_C > 0.001) {
        row->delta_sigma_x_f = w.lambda_sigma * row->delta_sigma_x_Ed;
        row->U_sigma_x = Rounded(gamma * row->delta_sigma_x_f / row->delta_sigma_x_C);
    }
    // The ranges of the wheel load take the factors of the next crane class.
    const bool wheel = (row->flags & LOCAL_WHEEL_STRESSES) != 0;
    if (wheel && row->delta_sigma_z_C > 0.001 && row->delta_sigma_z_Ed > 0.001) {
        row->delta_sigma_z_f = w.lambda_sigma_plus * row->delta_sigma_z_Ed;
        row->U_sigma_z = Rounded(gamma * row->delta_sigma_z_f / row->delta_sigma_z_C);
    }
    if (wheel && row->delta_sigma_y_C > 0.001 && row->delta_sigma_y_Ed > 0.001) {
        row->delta_sigma_y_f = w.lambda_sigma_plus * row->delta_sigma_y_Ed;
        row->U_sigma_y = Rounded(gamma * row->delta_sigma_y_f / row->delta_sigma_y_C);
    }
    if (row->delta_tau_C > 0.001) {
        row->delta_tau_f = (wheel ? w.lambda_tau_plus : w.lambda_tau) * row->delta_tau_Ed;
        row->U_tau = Rounded(gamma * row->delta_tau_f / row->delta_tau_C);
    }
    // EN 1993-1-9 8(3), eq. (8.3): wherever a normal and the shear range act at one detail - a
    // weld throat or a bolt as much as the parent metal.  At the holes of the rail's bolts the
    // normal range is the flange's and the shear range the bolt's: two details, no interaction.
    // The shear counts only when it is above 15 % of a normal range it is combined with.
    // A principal-stress range holds the shear range already: the detail asks for nothing more.
    if (row->U_tau <= 0.001 || (row->kind == NOTCH_CRANE_RUNWAY && (row->flags & BOLT_POINT)) ||
        (row->flags & PRINCIPAL_RANGE))
        return;
    const double U_normal[3] = {row->U_sigma_x, row->U_sigma_z, row->U_sigma_y};
    const double ranges[3] = {row->delta_sigma_x_Ed, row->delta_sigma_z_Ed, row->delta_sigma_y_Ed};
    double U = 0.0;
    bool shear_counts = false;
    for (int k = 0; k < 3; ++k) {
        if (U_normal[k] <= 0.001) continue;
        U += std::pow(U_normal[k], 3);
        if (row->delta_tau_Ed > 0.15 * ranges[k] + 0.001) shear_counts = true;
    }
    if (shear_counts) row->U_interaction = U + std::pow(row->U_tau, 5);
}


// f_y of the plate that a notch point (y beside the web centre line, z down from the top) lies in,
// by that plate's own thickness (EN 1993-1-1 3.2.1): a flange's, the web's; a point on the
// border of flange and web takes the lower of the two.  A point beside the web between the
// flanges (a stiffener) or outside the girder keeps the girder's record, the strength of its
// thickest plate.
double Point_Yield_Strength(const ProfileRecord& g, double y, double z) {
    const double tol = 0.01;
    const double f_web = Get_Profile_Plate_Yield_Strength(&g, g.t_w);
    const double f_top = g.t_fo > tol ? Get_Profile_Plate_Yield_Strength(&g, g.t_fo) : f_web;
    const double f_bottom = g.t_fu > tol ? Get_Profile_Plate_Yield_Strength(&g, g.t_fu) : f_web;
    if (z < -tol || z > g.h + tol || f_web <= 0.001) return g.material.f_y;
    const bool in_top = z < g.t_fo + tol, in_bottom = z > g.h - g.t_fu - tol;
    const bool in_web = z > g.t_fo - tol && z < g.h - g.t_fu + tol && std::fabs(y) < g.t_w / 2.0 + tol;
    double f_y = 0.0;
    auto take = [&f_y](double f) { f_y = f_y <= 0.001 ? f : std::min(f_y, f); };
    if (in_top) take(f_top);
    if (in_bottom) take(f_bottom);
    if (in_web) take(f_web);
    return f_y > 0.001 ? f_y : g.material.f_y;
}

}  // namespace

int Calc_Notch_Point_Stress_Ranges(FatigueWorkRecord* work, FILE* stream, int level, int show_intermediate) {
    if (work == nullptr) return 0;
    FatigueWorkRecord& w = *work;
    for (int& g : w.governing_indices) g = -1;
    w.max_utilisation = 0.0;
    w.exceeded_range_kind = -1;
    w.exceeded_range = w.exceeded_range_limit = 0.0;
    w.exceeded_range_point = 0;
    if (!Is_Profile_Type_of_Family(PROFILE_I, w.girder_profile.type)) return 0;
    for (NotchWorkRow& row : w.rows) Clear_Row_Results(&row);
    for (auto& block : w.local_stresses)
        for (double& value : block) value = 0.0;
    const SavedMoments saved(&w);

    // Section values of the girder alone and with its stiffeners.
    ProfileRecord g;
    Copy_Profile_Record(&w.girder_profile, &g);
    Check_Profile_Record(&g, nullptr, 0, "");
    const double y_s0 = g.y_s, z_s0 = g.z_s;
    const int section = Calc_Fatigue_Section_Values(&w, &g, level);
    if (section != 0) {
        if (stream != nullptr)
            Write_OLI_Line(stream, "%sQuerschnittswerte nicht ermittelbar %s\n", LinePrefixText, Get_Verdict_Failed_Marks());
        return section;
    }
    if (stream != nullptr && w.notch_points_left_out > 0) {
        char text[160];
        std::snprintf(text, sizeof text, "Höchstzahl von %d Kerbpunkten erreicht: %d weitere Kerbpunkte nicht untersucht"_cp,
                      NOTCH_ROWS, w.notch_points_left_out);
        Write_Purple_Warning(stream, text);
    }

    // Local effects of a wheel on the top flange.
    FatigueProtocolState state{};
    const double F = w.wheel_load_fatigue;
    const int S = w.load_application_side;
    const double r = g.rolled ? g.r_o : 0.0;
    double s_w = 0.0, sigma_T = 0.0;
    if (F > 0.001 && S == 0) {
        s_w = w.load_length_s_s + 2.0 * g.t_fo + 2.0 * r;
        Print_Local_Stresses(w, g, s_w, stream, level, show_intermediate);
        if (w.has_rail) {
            // sigma_T is odd in e_y: its size from |e_y|, its side from the sign, so that -1 stays
            // the one failure value.  The eccentricity is the one rule of both crane-runway checks
            // (at least t_w/2, b_k/4 from the crane's class S4 on); without transverse stiffeners
            // the web is a long panel.
            const double e_y = w.wheel_eccentricity;
            const double size = Calc_Web_Bending_From_Wheel_Eccentricity(&g, std::fabs(e_y), w.transverse_stiffener_spacing,
                                                                         F, &w.rail, stream, level, "", w.rail.crane_class);
            if (size < -0.1) return 1;
            if (stream != nullptr && level == 1 && size > 0.0) Write_OLI_Line(stream, "\n");
            sigma_T = e_y < 0.0 ? -size : size;
        }
    }

    // Which stresses exist: they choose the columns of the protocol.
    for (int k = 0; k < w.load_row_count; ++k) {
        const FatigueLoadRow& row = w.load_rows[k];
        if (std::fabs(row.N) > 0.001 || std::fabs(row.M_y) > 0.001 || std::fabs(row.M_z) > 0.001)
            state.normal_stresses = 1;
        if (std::fabs(row.V_z) > 0.001 || std::fabs(row.V_y) > 0.001 || std::fabs(row.M_x) > 0.001)
            state.shear_stresses = 1;
    }
    if (F > 0.001 && S == 0) state.shear_stresses = state.vertical_stresses = 1;
    if (F > 0.001 && S != 0) state.transverse_stresses = 1;
    state.top_flange_loading = S == 0;
    state.wheel_load = F;
    state.sigma_T = sigma_T;

    // Forces given at the centroid of the girder alone act eccentrically on the stiffened section;
    // both shifts count from the girder's centroid to the stiffened one.
    if (w.forces_refer_to_unstiffened_centroid == 1 && (std::fabs(g.y_s - y_s0) > 0.001 || std::fabs(g.z_s - z_s0) > 0.001))
        Refer_Moments_To_Stiffened_Section(&w, g.y_s - y_s0, g.z_s - z_s0, stream, level, show_intermediate);

    if (Calc_Notch_Point_Section_Stresses(&w, &g) != 0) {
        Report_Stress_Failure(stream);
        return 1;
    }
    state.weld_throats = Weld_Throat_Shear(&w);
    // EN 1993-1-9 Table 8.1 detail 11: at the holes of the rail's bolts the longitudinal stresses
    // are those of the net section.
    BoltHoleNetSection net;
    const double y_s = g.y_s - y_s0;  // the stiffened section's centroid beside the web
    if (Calc_Bolt_Hole_Net_Section(&w, &g, y_s, &net)) Apply_Bolt_Hole_Net_Section(&w, &net, y_s, g.z_s);
    if (w.bolt_row_count > 0 && !End_Plate_Stresses(&w, g, stream, level, show_intermediate)) {
        Report_Stress_Failure(stream);
        return 1;
    }
    if (F > 0.001) Local_Point_Stresses(&w, g, s_w, sigma_T);

    // Ranges, limits and verification per point.
    const bool print_limits = stream != nullptr && level >= 2 && (w.mean_stress_influence || w.check_stress_ranges);
    if (print_limits) {
        Set_OLI_Tab_Stops(2, nullptr, kRangeLimitTabs, 3);
        Write_OLI_Line(stream, "%s%s%s%s:\n", LinePrefixText, w.mean_stress_influence ? "Mittelspannungseinfluss" : "",
                       w.mean_stress_influence && w.check_stress_ranges ? " / " : "",
                       w.check_stress_ranges ? "Kontrolle der Spannungsschwingbreiten" : "");
        if (w.check_stress_ranges) Write_Range_Load_Note(stream);
    }
    bool exceeded = false;
    LargestRange largest[2];  // the normal ranges (x, z, y) against 1.5 f_y, the shear range
    for (int i = 0; i < NOTCH_ROWS; ++i) {
        NotchWorkRow& row = w.rows[i];
        if (row.kind < 0) continue;
        const PointExtremes e = Extremes_At(w, i);
        state.torsion_face[i] = e.face;
        double sigma_max = e.sigma_max, sigma_min = e.sigma_min;
        bool head_written = false;
        if (w.mean_stress_influence) {
            // EN 1993-1-9 7.2.1(2): the compressive part of the range of a detail without weld counts 60 %.
            if (row.flags & NOT_WELDED) {
                if (sigma_max < 0.0) sigma_max *= 0.6;
                if (sigma_min < 0.0) sigma_min *= 0.6;
            }
            if (print_limits) {
                Write_OLI_Line(stream, "%sPkt.", LinePrefixText);
                Write_OLI_Line(stream, "╬t%d:"_cp, i + 1);
                Write_OLI_Line(stream, "╬ty╬\\f╬r/z╬\\f╬r = %.1lf/%.1lf mm "_cp, row.y, row.z);
                if (row.flags & NOT_WELDED) {
                    Write_OLI_Line(stream, "╬tmin ╠╬\\x╬r = %.1lf N/mm² %s 0, max ╠╬\\x╬r = %.1lf N/mm² %s 0"_cp,
                                   e.sigma_min, Get_Relation_Sign_LE(static_cast<float>(e.sigma_min), -0.001f),
                                   e.sigma_max, Get_Relation_Sign_LE(static_cast<float>(e.sigma_max), -0.001f));
                    Write_OLI_Line(stream, "%s", e.sigma_min < -0.001 ? "  ê  ok"_cp : "  ê  kein Einfluss"_cp);
                } else {
                    Write_OLI_Line(stream, "%s", "╬tnicht relevant"_cp);
                }
                Write_OLI_Line(stream, "\n");
                head_written = true;
            }
        }
        // The ranges with the local stresses of the wheel, which pass with every wheel.
        double range_x = sigma_max - sigma_min + std::fabs(w.local_stresses[LOCAL_SIGMA_UX][i]);
        const double range_tau = e.tau_range + 2.0 * std::fabs(w.local_stresses[LOCAL_TAU_O][i]);
        if (row.flags & PRINCIPAL_RANGE) {
            // EN 1993-1-9 Table 8.4 detail 7, a weld ending in the web: the principal-stress range
            // of the two ranges, each the largest over the rows (never below that of one pair of
            // rows).
            row.principal_sigma_x = range_x, row.principal_tau = range_tau;
            range_x = range_x / 2.0 + std::sqrt(range_x * range_x / 4.0 + range_tau * range_tau);
        }
        const double range_z = std::fabs(w.local_stresses[LOCAL_SIGMA_OZ][i]);
        const double range_y = std::fabs(w.local_stresses[LOCAL_SIGMA_UY][i]);
        if (w.check_stress_ranges) {
            // EN 1993-1-9 8(1): delta sigma <= 1.5 f_y, delta tau <= 1.5 f_y / √3, f_y of the
            // point's own plate.
            const double f_y = Point_Yield_Strength(g, row.y, row.z);
            const double limit_x = 1.5 * f_y, limit_t = f_y * 0.8660254037844388;  // 1.5/√3 = √3/2
            // symbol: the range's; root: "" for 1.5 f_y, the root of 3 for 1.5 f_y/√3
            auto check = [&](int kind, double category, double range, double limit, const char* symbol, const char* root) {
                if (category <= 0.001) return;
                const bool over = range > limit + 0.1;
                if (over) exceeded = true;
                // Equal ranges keep the first point.
                LargestRange& l = largest[kind == 1 ? 1 : 0];
                if (l.point == 0 || range > l.range + 1e-6) {
                    l.range = range, l.limit = limit, l.point = i + 1;
                    l.symbol = symbol, l.over = over;
                }
                if (over && (w.exceeded_range_kind < 0 ||
                             range / limit > w.exceeded_range / w.exceeded_range_limit)) {
                    w.exceeded_range_kind = kind;
                    w.exceeded_range = range, w.exceeded_range_limit = limit;
                    w.exceeded_range_point = i + 1;
                }
                if (!print_limits || (!over && range <= 0.001)) return;
                if (!head_written) {
                    Write_OLI_Line(stream, "%sPkt.", LinePrefixText);
                    Write_OLI_Line(stream, "╬t%d:"_cp, i + 1);
                    Write_OLI_Line(stream, "╬ty╬\\f╬r/z╬\\f╬r = %.1lf/%.1lf mm"_cp, row.y, row.z);
                    head_written = true;
                } else {
                    Write_OLI_Line(stream, "%s", "╬t╬t╬t"_cp);
                }
                Write_OLI_Line(stream, "╬t%s = %.1lf N/mm² %s 1.5%sf╬\\y╬r%s = %.1lf N/mm²  %s\n"_cp, symbol, range,
                               over ? ">" : "¾"_cp, MultiplyDotText, root, limit,
                               over ? Get_Verdict_Not_Ok() : Get_Verdict_Ok());
            };
            check(0, row.delta_sigma_x_C, range_x, limit_x,
                  (row.flags & PRINCIPAL_RANGE) ? "ú╠╬\\1╬r"_cp : "ú╠╬\\x╬r"_cp, "");
            check(1, row.delta_tau_C, range_tau, limit_t, "úÍ"_cp, "/√3"_cp);
            check(2, row.delta_sigma_z_C, range_z, limit_x, "ú╠╬\\z╬r"_cp, "");
            check(3, row.delta_sigma_y_C, range_y, limit_x, "ú╠╬\\y╬r"_cp, "");
        }
        row.delta_sigma_x_Ed = range_x;
        row.delta_sigma_z_Ed = range_z;
        row.delta_sigma_y_Ed = range_y;
        row.delta_tau_Ed = range_tau;
        Verify_Point(w, &row);
        const double U[5] = {row.U_sigma_x, row.U_sigma_z, row.U_sigma_y, row.U_tau, row.U_interaction};
        for (int k = 0; k < 5; ++k) {
            int& governing = w.governing_indices[k];
            if (U[k] <= 0.001) continue;
            const NotchWorkRow& before = w.rows[governing < 0 ? i : governing];
            const double U_before[5] = {before.U_sigma_x, before.U_sigma_z, before.U_sigma_y, before.U_tau,
                                        before.U_interaction};
            if (governing < 0 || U[k] > U_before[k]) governing = i;
            w.max_utilisation = std::max(w.max_utilisation, U[k]);
        }
    }
    if (print_limits) Add_OLI_Space_Before(0.3);
    if (stream != nullptr && level == 1 && w.check_stress_ranges) Print_Largest_Ranges(stream, largest);
    if (exceeded) {
        Write_Red_Message(stream, "Die Spannungsschwingbreite überschreitet den zulässigen Wert (EC 3-1-9, 8(1))"_cp);
        w.max_utilisation = -1.0;
        return 1;
    }
    Print_Notch_Point_Verification(&w, &state, stream, level, show_intermediate);
    return 0;
}
