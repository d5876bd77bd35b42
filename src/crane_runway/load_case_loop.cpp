// Load-case loop of the local checks: the first pass over a load table (checks, results,
// governing row), the utilisation table of the tabular print mode and the repetition of one row
// in full.  No state beyond one call.
#include "crane_runway/load_case_loop.h"

#include <cmath>

#include "base/base.h"
#include "crane_runway/load_introduction_check.h"
#include "crane_runway/local_stress_check.h"
#include "crane_runway/wheel_load_effects.h"
#include "platform/platform.h"
#include "printlist/printlist.h"

namespace {

constexpr double kTol = 0.001;

bool Uls_Table(int use) { return use == LOOP_WEB_ULS || use == LOOP_BOTTOM_ULS; }
bool Bottom(int use) { return use == LOOP_BOTTOM_ULS || use == LOOP_BOTTOM_SLS; }

int Row_Count(const PositionRecord* p, int use) {
    const bool uls = Uls_Table(use);
    const LoadRow* rows = uls ? p->gzt_rows : p->force_rows;
    return rows == nullptr ? 0 : (uls ? p->gzt_count : p->force_count);
}

const LoadRow* Row_At(const PositionRecord* p, int use, int i) {
    return Uls_Table(use) ? &p->gzt_rows[i] : &p->force_rows[i];
}

bool Centroid_Moved(const LoadCaseLoop& L) {
    return std::fabs(L.z_old - L.z_new) > kTol || std::fabs(L.y_old - L.y_new) > kTol;
}

// How one row is evaluated.
struct Pass {
    FILE* stream;      // printing pass: the stream, else null
    int level;
    bool class_check;
    bool store;        // results and governing row
    bool repeat;       // the repeated row: marks on the forces line, nothing stored
};

// Global stresses of the row at the web junction or the top flange into rec; false when the
// section stresses fail.
bool Top_Stresses(LoadCaseLoop& L, const LoadRow& row, double tau_t) {
    const ProfileRecord& g = *L.prof;
    LocalStressPoint point;
    Reset_Local_Stress_Point(&point);
    point.point_kind = 0;
    if (L.use == LOOP_FLANGE_SLS) {
        point.location_flags = POINT_UPPER_FLANGE;
        point.y_f = point.z_f = 0.0;
    } else {
        point.location_flags = POINT_WEB;
        point.y_f = 0.0;
        // ULS at the web root (below the root radius), SLS at the top edge of the web.
        point.z_f = g.t_fo + (g.rolled && L.use == LOOP_WEB_ULS ? g.r_o : 0.0);
    }
    if (Calc_Stiffened_Section_Point_Stress(L.position, &g, &row, &point) != 0) return false;
    if (std::fabs(point.tau_Ed) > kTol) tau_t *= Get_Sign_With_Tolerance(point.tau_Ed);
    L.rec->sigma_x_Ed = point.sigma_Ed;
    L.rec->tau_xz_Ed = point.tau_Ed + tau_t;
    return true;
}

// The distances of the bottom flange's three points from the web's centre line: at the web's
// face, under the wheel and at the tip.
void Bottom_Point_Places(const LoadCaseLoop& L, double y[3]) {
    const ProfileRecord& g = *L.prof;
    y[0] = g.t_w / 2.0, y[1] = g.b_fu / 2.0 - L.position->n_y, y[2] = g.b_fu / 2.0;
}

// Bottom flange, resistance: the middle of the flange.  Bending: three point pairs at its
// underside (web, wheel, flange tip); the -y point replaces the +y point when its sigma is larger.
bool Bottom_Stresses(LoadCaseLoop& L, const LoadRow& row, const double tau_t[3]) {
    const ProfileRecord& g = *L.prof;
    LocalStressPoint point;
    Reset_Local_Stress_Point(&point);
    point.point_kind = 0;
    point.location_flags = POINT_LOWER_FLANGE;
    if (L.use == LOOP_BOTTOM_ULS) {
        point.y_f = 0.0;
        point.z_f = g.h - g.t_fu / 2.0;
        if (Calc_Stiffened_Section_Point_Stress(L.position, &g, &row, &point) != 0) return false;
        L.rec->sigma_x_Ed = point.sigma_Ed;
        L.rec->tau_xz_Ed = point.tau_Ed;
        return true;
    }
    double y[3];
    Bottom_Point_Places(L, y);
    for (int k = 0; k < 3; ++k) {
        LocalStressPoint minus;
        point.y_f = y[k];
        point.z_f = g.h;
        if (Calc_Stiffened_Section_Point_Stress(L.position, &g, &row, &point) != 0) return false;
        minus = point;
        minus.y_f = -y[k];
        if (Calc_Stiffened_Section_Point_Stress(L.position, &g, &row, &minus) != 0) return false;
        const LocalStressPoint& chosen = minus.sigma_Ed > point.sigma_Ed + kTol ? minus : point;
        L.rec->sigma_x_Ed_pt[k] = chosen.sigma_Ed;
        const double tau = chosen.tau_Ed;
        L.rec->tau_Ed_pt[k] = std::fabs(tau) > kTol ? tau + Get_Sign_With_Tolerance(tau) * tau_t[k] : tau + tau_t[k];
    }
    return true;
}

// One row: returns true when it was checked (rec then holds its results).
bool Evaluate_Row(LoadCaseLoop& L, int i, const Pass& pass) {
    const PositionRecord& P = *L.position;
    const ProfileRecord& g = *L.prof;
    FILE* s = pass.stream;
    LoadRow row = *Row_At(&P, L.use, i);
    const int detail = P.print_settings.detail_level;
    const int choice = P.print_settings.load_combination_detail;
    const bool intermediate = P.print_settings.intermediate_results != 0;
    if (s != nullptr) {
        Write_OLI_Line(s, "%s", LinePrefixText);
        Print_Load_Case_Forces(s, i, &row, L.flipped);
        if (pass.repeat) {
            if (detail == 4)
                Write_OLI_Line(s, " (maßgebend)"_cp);
            else
                Write_OLI_Line(s, " (%sdetaillierte Ausgabe)"_cp, choice > 0 ? "maßgebend, "_cp : "");
        }
        Write_OLI_Line(s, "\n");
    }
    // Moments about the centroid of the stiffened section.
    double My = row.My, Mz = row.Mz;
    if (P.forces_on_unstiffened_section == 1 && Centroid_Moved(L)) {
        if (std::fabs(row.N) > kTol) {
            My = row.My + (L.z_old - L.z_new) * row.N;
            // N at the old centroid: M_y stretches +z, M_z stretches -y (σ = N/A + M_y z/I_y -
            // M_z y/I_z), so M_y' = M_y - N Δz_s and M_z' = M_z + N Δy_s, Δ = new - old.
            Mz = row.Mz + (L.y_new - L.y_old) * row.N;
        }
        if (s != nullptr && pass.level >= 2 && intermediate)
            Write_OLI_Line(s, "%s ê M╬\\y,Ed╬r' = %.2lf kNm,  M╬\\z,Ed╬r' = %.2lf kNm\n"_cp, LinePrefixText,
                           (L.flipped ? -My : My) * 1e-6, Mz * 1e-6);
    }
    const bool bottom = Bottom(L.use);
    if (bottom && s != nullptr) Set_OLI_Left_Indent(Get_OLI_Left_Indent() + 0.3);
    double tau_t = 0.0, tau_t_pt[3] = {0.0, 0.0, 0.0};
    if (L.use == LOOP_BOTTOM_ULS) {
        // The bottom-flange resistance is a normal-stress check: shear and torsion do not enter.
        if (std::fabs(row.Vz) > kTol || std::fabs(row.Vy) > kTol || std::fabs(row.Mx) > kTol) {
            row.Vz = row.Vy = row.Mx = 0.0;
            if (s != nullptr && pass.level >= 2 && intermediate)
                Write_OLI_Line(s, "%sSchubspannung nicht relevant\n", LinePrefixText);
        }
    } else if (L.use == LOOP_BOTTOM_SLS) {
        // St. Venant torsion of the open section: tau_t = |M_x| t / I_T at the faces of the plate,
        // t the bottom flange's thickness at each of its points (on the sloped flanges of an IPN
        // thinner towards the tip, thicker at the web than the tabulated t_f at b/4).
        double y[3], t[3];
        Bottom_Point_Places(L, y);
        for (int k = 0; k < 3; ++k) {
            t[k] = Get_Flange_Thickness_At(&g, 0, y[k]);
            tau_t_pt[k] = g.I_T > kTol ? std::fabs(row.Mx) * t[k] / g.I_T : 0.0;
        }
        if (s != nullptr && pass.level >= 2 && tau_t_pt[0] > kTol) {
            // I_T printed, so that each τ_t can be retraced from M_x and t.
            if (Get_Flange_Slope(&g) > 0.0)
                Write_OLI_Line(s,
                               "%sSchubspannung aus Torsion Í╬\\t╬r = |M╬\\x╬r|%st/I╬\\T╬r mit I╬\\T╬r = %.2lf cm╬/4╬r:\n"_cp
                               "%sÍ╬\\t╬r(0) = %.1lf, Í╬\\t╬r(1) = %.1lf, Í╬\\t╬r(2) = %.1lf N/mm² "_cp
                               "(geneigter Flansch: t = %.1lf, %.1lf, %.1lf mm)\n"_cp,
                               LinePrefixText, MultiplyDotText, g.I_T * 1e-4, LinePrefixText, tau_t_pt[0],
                               tau_t_pt[1], tau_t_pt[2], t[0], t[1], t[2]);
            else
                Write_OLI_Line(s,
                               "%sSchubspannung aus Torsion Í╬\\t╬r = |M╬\\x╬r|%st/I╬\\T╬r = %.1lf N/mm² "_cp
                               "(t = %.1lf mm, I╬\\T╬r = %.2lf cm╬/4╬r)\n"_cp,
                               LinePrefixText, MultiplyDotText, tau_t_pt[0], t[0], g.I_T * 1e-4);
        }
    } else {
        // St. Venant torsion: tau_t = |M_x| t / I_T at the faces of the point's plate; the top
        // flange's point over the web takes the flange's thickness at the web's face.
        const double t = L.use == LOOP_FLANGE_SLS ? Get_Flange_Thickness_At(&g, 1, 0.0) : g.t_w;
        tau_t = g.I_T > kTol ? std::fabs(row.Mx) * t / g.I_T : 0.0;
        if (s != nullptr && pass.level >= 2 && tau_t > kTol)
            Write_OLI_Line(s,
                           "%sSchubspannung aus Torsion Í╬\\t╬r = |M╬\\x╬r|%st/I╬\\T╬r = %.1lf N/mm² "_cp
                           "(t = %.1lf mm, I╬\\T╬r = %.2lf cm╬/4╬r)\n"_cp,
                           LinePrefixText, MultiplyDotText, tau_t, t, g.I_T * 1e-4);
    }
    auto done = [&](bool checked) {
        if (bottom && s != nullptr) Set_OLI_Left_Indent(Get_OLI_Left_Indent() - 0.3);
        return checked;
    };
    if (!bottom && std::fabs(row.N) < kTol && std::fabs(My) < kTol && std::fabs(Mz) < kTol &&
        std::fabs(row.Vy) < kTol && std::fabs(row.Vz) < kTol)
        return done(false);
    if (pass.class_check && L.class_check) {
        FILE* class_stream = Local_Output_On(&P, L.level) ? Local_Output_Stream(&P, L.stream) : nullptr;
        ProfileRecord section = g;
        // The rows hold the forces as the section's stresses take them (N tension positive, M_y
        // positive compressing the upper part, σ = N/A + M_y z/I_y - M_z y/I_z); the class takes N
        // compression positive and the moments with the opposite sign (EN 1993-1-1 Table 5.2 by
        // Classify_Profile, with the web's plastic α for classes 1 and 2).  Passed as they stood, a
        // compressed girder was classed in tension (no class at all) and N + M with α of the
        // tension side.
        if (Check_Profile_Class_for_Method(&section, 0, -row.N, -My, -Mz, P.partial_factors.gamma_M0, class_stream, 1) ==
            1) {
            // A class-4 section is no precondition of the elastic local checks met: they still
            // run, the end result fails.
            ProfileRecord classified = g;
            const int c = Classify_Profile(&classified, -row.N, -My, -Mz, P.partial_factors.gamma_M0, 1, 0, nullptr,
                                           nullptr, nullptr, 0, nullptr, nullptr, 0, "");
            Note_Load_Introduction_Prerequisite("Q-Klasse des Profils %d > 3 (Elastisch-Elastisch) in Lk %d", c, i + 1);
            if (s != nullptr)
                Write_OLI_Line(s, "%sQuerschnitt beulgefährdet %s\n"_cp, LinePrefixText, Get_Verdict_Failed_Marks());
        }
    }
    row.My = My;
    row.Mz = Mz;
    row.Mx = 0.0;
    const bool stresses = bottom ? Bottom_Stresses(L, row, tau_t_pt) : Top_Stresses(L, row, tau_t);
    if (!stresses) {
        // Without its own global stresses the row cannot be verified; it must not inherit those
        // of the row before.
        L.error = 1;
        L.rec->U_max = -1.0;
        if (s != nullptr) Write_Red_Message(s, "Spannungen nicht ermittelbar");
    } else if (Check_Local_Stresses(L.rec, pass.level >= 1 ? s : nullptr, pass.level) != 0) {
        L.error = 1;
    }
    if (pass.repeat || !pass.store) return done(true);
    if (double* field = Local_Result_Field(L.position, Uls_Table(L.use), i)) *field = L.rec->U_max;
    Offer_Governing_Local_Check(Local_Stress_Check_Name(L.rec), L.rec->U_max, i + 1, Uls_Table(L.use) ? 1 : 0);
    const double U = L.rec->U_max;
    if (L.U_gov > -kTol && (U < -kTol || U > L.U_gov)) {
        L.U_gov = U;
        L.gov = i + 1;
    }
    return done(true);
}

// Rows from first to last (inclusive) in the scheme of the first pass.
void Run_Pass(LoadCaseLoop& L, int first, int last, const Pass& pass) {
    const int count = Row_Count(L.position, L.use);
    for (int i = first; i <= last && i < count; ++i) {
        if (!pass.repeat && i > first && count >= 2 && !Test_Load_Row_Nonzero(Row_At(L.position, L.use, i), 0)) continue;
        Evaluate_Row(L, i, pass);
    }
}

}  // namespace

FILE* Local_Output_Stream(const PositionRecord* p, FILE* stream) {
    return p->print_settings.detail_level <= 2 ? stream : nullptr;
}

int Local_Output_Level(const PositionRecord* p, int level) { return p->print_settings.detail_level <= 2 ? level : 1; }

int Local_Output_On(const PositionRecord* p, int level) {
    return p->print_settings.detail_level >= 3 || level >= 1 ? 1 : 0;
}

void Write_Max_Utilisation_Line(FILE* stream, const char* index, double U, int row) {
    if (stream == nullptr) return;
    Write_OLI_Line(stream, "%sMaximale Ausnutzung: max U╬\\%s╬r"_cp, LinePrefixText, index);
    if (U < -kTol) {
        Write_OLI_Line(stream, " nicht ermittelbar %s\n", Get_Verdict_Failed_Marks());
    } else if (Is_Unbounded_Utilisation(U)) {
        Write_OLI_Line(stream, " > 1 (Widerstand 0");
        if (row > 0) Write_OLI_Line(stream, " in Lk %d", row);
        Write_OLI_Line(stream, ")  %s\n", Get_Verdict_Not_Ok());
    } else {
        Write_OLI_Line(stream, " = %.3lf  %s  1%s\n", U, Get_Check_Line_Sign(U), Get_Check_Line_Tail(U));
    }
}

void Raise_Negative_Wins(double* m, double u) {
    if (*m > -kTol && (u > *m || u < -kTol)) *m = u;
}

double* Local_Result_Field(PositionRecord* p, int uls, int row) {
    CheckResultRow* rows = uls ? p->gzt_results : p->force_results;
    const int count = uls ? p->gzt_count : p->force_count;
    if (rows == nullptr || row < 0 || row >= count) return nullptr;
    return &rows[row].reserved[uls ? 0 : 1];
}

void Run_Load_Case_Loop(LoadCaseLoop* loop) {
    if (loop == nullptr || loop->position == nullptr || loop->prof == nullptr || loop->rec == nullptr) return;
    LoadCaseLoop& L = *loop;
    L.U_gov = 0.0;
    L.gov = 0;
    L.error = 0;
    const PositionRecord& P = *L.position;
    const int count = Row_Count(&P, L.use);
    if (count <= 0) return;
    FILE* s1 = Local_Output_Stream(&P, L.stream);
    const int level1 = Local_Output_Level(&P, L.level);
    const bool output = Local_Output_On(&P, L.level) != 0;
    const int detail = P.print_settings.detail_level;
    const int choice = P.print_settings.load_combination_detail;

    Pass first{s1 != nullptr && output ? s1 : nullptr, level1, true, true, false};
    Run_Pass(L, 0, count - 1, first);
    if (s1 != nullptr && detail <= 2) {
        if (L.use == LOOP_WEB_ULS && (P.load_introduction.check_patch_loading || L.U_R > kTol))
            Write_OLI_Line(s1, "%sAusnutzung am Steganschnitt  max U╬\\╠╬r = %.3lf  %s  1%s\n"_cp, LinePrefixText,
                           L.U_gov, Get_Check_Line_Sign(L.U_gov), Get_Check_Line_Tail(L.U_gov));
        return;
    }
    if (L.stream == nullptr) return;
    int repeat = -1;
    if (detail == 3) {
        End_OLI_Paragraph(L.stream);
        Print_Local_Utilisation_Table(L.rec, -1, L.stream, L.U_gov, 0);
        Pass table{nullptr, level1, false, false, false};
        for (int i = 0; i < count; ++i) {
            if (!(i == 0 || count == 1 || Test_Load_Row_Nonzero(Row_At(&P, L.use, i), 0))) continue;
            if (Evaluate_Row(L, i, table)) Print_Local_Utilisation_Table(L.rec, i, L.stream, L.U_gov, 1);
        }
        Print_Local_Utilisation_Table(L.rec, -1, L.stream, L.U_gov, 2);
        if (choice > 0 && L.gov > 0)
            repeat = L.gov - 1;
        else if (choice < 0 && -choice - 1 < count)
            repeat = -choice - 1;
        if (repeat < 0) return;
        Add_OLI_Space_Before(0.3);
    } else if (detail == 4) {
        if (L.gov <= 0) return;
        repeat = L.gov - 1;
    } else {
        return;
    }
    const double U_gov = L.U_gov;
    const int gov = L.gov;
    Pass again{L.stream, level1, true, false, true};
    Run_Pass(L, repeat, repeat, again);
    L.U_gov = U_gov;
    L.gov = gov;
}
