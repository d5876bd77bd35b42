// Local stress points: global stresses at one point of the stiffened girder section, the heading
// line of a load combination and the local utilisation table.  The table's column choice is
// static from its head to its end.
#include "crane_runway/local_stress_points.h"

#include <algorithm>
#include <cmath>

#include "base/base.h"
#include "crane_runway/notch_point_stresses.h"
#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "printlist/printlist.h"

namespace {

// Columns of the utilisation table.
enum { COLUMNS_NONE = 0, COLUMNS_STRESSES = 1, COLUMNS_POINTS = 2 };
int TableColumns = COLUMNS_NONE;

// The section with the position's first web stiffener group (distances from the web's top edge),
// a one-sided stiffener on the face of its side.
void Build_Section(const PositionRecord* position, const ProfileRecord* profile, StiffenedSection* section) {
    Reset_Stiffened_Section(section);
    Copy_Profile_Record(profile, &section->girder);
    if (!position->longitudinal_stiffeners) return;
    const StiffenerGroup& web = position->stiffener_groups[GROUP_WEB];
    const int n = std::min(web.count, static_cast<int>(STIFFENER_GROUP_MAX));
    if (n > 0) {
        SectionStiffenerGroup& target = section->groups[GROUP_WEB];
        target.count = n;
        Copy_Profile_Record(&web.profile, &target.stiffener);
        target.distance[0] = web.first_distance - profile->t_fo;
        for (int i = 1; i < n; ++i) target.distance[i] = web.spacing;
    }
    // On the face of its side as the fatigue check puts it (y to the left of the girder as drawn).
    for (int k = 0; k < STIFFENER_GROUP_COUNT; ++k)
        section->groups[k].side = Get_Section_Stiffener_Side(position->stiffener_groups[k].side);
}

// A welded I girder whose smaller flange has at least 0.6 times the web area: its web shear may
// be taken as the mean over the web, V/(h_w t_w) (EN 1993-1-1 6.2.6(5)).
bool Takes_Mean_Web_Shear(const ProfileRecord& g) {
    if (g.rolled != 0 || !Is_Profile_Type_of_Family(PROFILE_I, g.type)) return false;
    const double A_w = g.t_w * (g.h - g.t_fo - g.t_fu);
    return A_w > 0.001 && std::min(g.b_fo * g.t_fo, g.b_fu * g.t_fu) >= 0.6 * A_w;
}

bool Has_Web_Stiffeners(const PositionRecord* position) {
    return position->longitudinal_stiffeners && position->stiffener_groups[GROUP_WEB].count > 0;
}

}  // namespace

void Reset_Local_Stress_Point(LocalStressPoint* p) {
    if (p == nullptr) return;
    p->selected = 1;
    p->delta_sigma_x_Rd = p->delta_sigma_z_Rd = p->delta_tau_Rd = 0.0;
    p->utilisation = 0.0;
    p->point_kind = -1;
    p->location_flags = 0;
    p->y_f = p->z_f = 0.0;
}

int Calc_Load_Introduction_Section_Values(const PositionRecord* position, ProfileRecord* profile, int plastic_moduli) {
    if (position == nullptr || profile == nullptr) return 1;
    StiffenedSection section;
    Build_Section(position, profile, &section);
    return Print_Stiffened_Section_Values(&section, profile, nullptr, 0, plastic_moduli);
}


int Calc_Stiffened_Section_Point_Stress(const PositionRecord* position, const ProfileRecord* profile,
                                        const LoadRow* row, LocalStressPoint* point) {
    if (position == nullptr || profile == nullptr || row == nullptr || point == nullptr) return 1;
    StiffenedSection section;
    Build_Section(position, profile, &section);
    section.point_count = 1;
    StressPoint& p = section.points[0];
    p.location = point->point_kind;
    p.part_mask = point->location_flags & (POINT_UPPER_FLANGE | POINT_LOWER_FLANGE | POINT_WEB);
    p.y = point->y_f;
    p.z = point->z_f;
    if (Calc_Stress_Point_Stresses(&section, nullptr, nullptr) != 0) return 1;
    SectionForceSet forces;
    Clear_Section_Force_Set(&forces);
    forces.N = row->N;
    forces.M_y = row->My;
    forces.V_z = row->Vz;
    forces.M_z = row->Mz;
    forces.V_y = row->Vy;
    forces.M_x = row->Mx;
    if (Calc_Stress_Point_Stresses(&section, &forces, nullptr) != 0) return 1;
    point->sigma_Ed = p.sigma;
    if (!Has_Web_Stiffeners(position) && std::fabs(row->Vy) < 0.1 && std::fabs(row->Mz) < 0.1 &&
        std::fabs(row->Mx) < 0.1 && Takes_Mean_Web_Shear(*profile)) {
        // Welded I girder with stout flanges: the mean web shear V/A_w (EN 1993-1-1 6.2.6(5)).
        point->tau_Ed = std::fabs(row->Vz) / (profile->t_w * (profile->h - profile->t_fo - profile->t_fu));
        point->sigma_v_Ed = std::sqrt(3.0 * point->tau_Ed * point->tau_Ed + point->sigma_Ed * point->sigma_Ed);
    } else {
        // Elastic shear stress V S / (I t) at the point (EN 1993-1-1 6.2.6(4)).  At the root of a
        // rolled web it lies 25-35 % above the mean over the plastic shear area, which is an area
        // for the resistance, not a stress at a point.
        point->tau_Ed = p.tau;
        point->sigma_v_Ed = p.sigma_v;
    }
    return 0;
}

void Print_Load_Case_Forces(FILE* s, int row_index, const LoadRow* row, int flipped) {
    if (s == nullptr || row == nullptr) return;
    Write_OLI_Line(s, "╬uLk %d╬r: "_cp, row_index + 1);
    const double sign = flipped ? -1.0 : 1.0;
    struct Item {
        const char* format;
        double value;
    };
    const Item items[6] = {
        {"%sN╬\\Ed╬r = %.1lf kN"_cp, row->N * 0.001},          {"%sM╬\\y,Ed╬r = %.1lf kNm"_cp, sign * row->My * 1e-6},
        {"%sV╬\\z,Ed╬r = %.1lf kN"_cp, sign * row->Vz * 0.001}, {"%sM╬\\z,Ed╬r = %.1lf kNm"_cp, row->Mz * 1e-6},
        {"%sV╬\\y,Ed╬r = %.1lf kN"_cp, row->Vy * 0.001},        {"%sM╬\\x,Ed╬r = %.1lf kNm"_cp, row->Mx * 1e-6},
    };
    int written = 0;
    for (const Item& item : items) {
        if (std::fabs(item.value) <= 0.001) continue;
        if (written == 4) {
            Write_OLI_Line(s, " ...");
            return;
        }
        Write_OLI_Line(s, item.format, written > 0 ? ", " : "", item.value);
        ++written;
    }
}

void Print_Local_Utilisation_Table(const LocalStressRecord* r, int row_index, FILE* s, double governing, int mode) {
    if (s == nullptr || r == nullptr) return;
    // The table block goes straight to the stream, outside any paragraph: the head (mode 0) ends
    // the open text first, the rows and the block's end are written as they are.
    StdioFprintf out = RVQ_Fprintf();
    if (mode == 0) {
        if (r->load_part == 0)
            TableColumns = COLUMNS_STRESSES;
        else
            TableColumns = r->check_mode == 2 ? COLUMNS_POINTS : COLUMNS_NONE;
        End_OLI_Paragraph(s);
        OLI_setFlags(s, 640);
        out(s, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 5");
        if (TableColumns == COLUMNS_STRESSES)
            out(s, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", 20.5, 28.5, 28.5);
        else if (TableColumns == COLUMNS_POINTS)
            out(s, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", 12.5, 20.5, 28.5);
        else
            out(s, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", 4.5, 4.5, 4.5);
        out(s, " Lk  ");
        if (TableColumns == COLUMNS_STRESSES)
            out(s, "%s", "  U╬\\╠x╬r     U╬\\Íxz╬r    U╬\\╠v╬r   "_cp);
        else if (TableColumns == COLUMNS_POINTS)
            out(s, "%s", "  U╬\\(0)╬r    U╬\\(1)╬r    U╬\\(2)╬r  "_cp);
        out(s, "%s", "   U╬\\╠╬r   \n"_cp);
        out(s, " --  ");
        if (TableColumns != COLUMNS_NONE) out(s, "  ---     ---     ---   ");
        out(s, "  ---   \n");
        return;
    }
    if (mode == 1) {
        out(s, " %-4d", row_index + 1);
        if (TableColumns == COLUMNS_STRESSES) {
            Write_OLI_Ratio_Cell(s, r->U_max, r->U_sigma_x);
            Write_OLI_Ratio_Cell(s, r->U_max, r->U_tau);
            Write_OLI_Ratio_Cell(s, r->U_max, r->U_v);
        } else if (TableColumns == COLUMNS_POINTS) {
            for (int i = 0; i < 3; ++i) Write_OLI_Ratio_Cell(s, r->U_max, r->U_pt[i]);
        }
        if (Is_Unbounded_Utilisation(r->U_max)) {
            // No resistance left: the row fails, with no value to show.
            out(s, "%7s%s > 1 %s", "F╬\\Rd╬r=0"_cp, governing == r->U_max ? "╬H*╬r"_cp : " ", Get_Verdict_Not_Ok());
        } else if (r->U_max > 0.001) {
            out(s, "%7.3lf", r->U_max);
            out(s, "%s", std::fabs(r->U_max - governing) <= 0.0001 ? "╬H*╬r"_cp : " ");
            // Judged by the run's tolerance as the end result is: "1.030 ≤ 1 + 5 % Toleranz  ok".
            if (r->U_max <= 1.001)
                out(s, " < 1 %s", Get_Verdict_Ok());
            else if (Get_Check_Line_Tolerance() <= 0.0)
                out(s, " > 1 %s", Get_Verdict_Not_Ok());
            else
                out(s, " %s 1%s", Get_Check_Line_Sign(r->U_max), Get_Check_Line_Tail(r->U_max));
        } else {
            out(s, "  ---   ");
        }
        out(s, "\n");
        return;
    }
    out(s, "#END_OF_TEXT\n");
    OLI_setYPositionCM(s, 1, -0.5f);
    OLI_setFlags(s, 896);
    Set_OLI_Font_Class(3);
    Write_OLI_Line(s, "%s", LinePrefixText);
    int item = 0;
    if (TableColumns == COLUMNS_STRESSES) {
        Write_OLI_List_Item(s, item++, 3, "U╬\\╠x╬r: Ausnutzung aus Normalspannung"_cp);
        Write_OLI_List_Item(s, item++, 3, "U╬\\Íxz╬r: Ausnutzung aus Schubspannung"_cp);
        Write_OLI_List_Item(s, item++, 3, "U╬\\╠v╬r: Ausnutzung aus Vergleichsspannung"_cp);
    } else if (TableColumns == COLUMNS_POINTS) {
        for (int i = 0; i < 3; ++i)
            Write_OLI_List_Item(s, item++, 3,
                                Format_To_Static_Buffer("U╬\\(%d)╬r: Ausnutzung am Punkt (%d)"_cp, i, i));
    }
    Write_OLI_List_Item(s, item, 3, "U╬\\╠╬r: Ausnutzung"_cp);
    Write_OLI_Line(s, "\n");
    if (governing > 0.001) Write_OLI_Line(s, "╬H*╬r) maximale Ausnutzung\n"_cp);
    Set_OLI_Font_Class(4);
}

int Load_Row_Table_Has_Forces(const PositionRecord* p, int uls) {
    if (p == nullptr) return 0;
    const int count = uls ? p->gzt_count : p->force_count;
    const LoadRow* rows = uls ? p->gzt_rows : p->force_rows;
    if (rows == nullptr) return 0;
    for (int i = 0; i < count; ++i)
        if (Test_Load_Row_Nonzero(&rows[i], 0)) return 1;
    return 0;
}
