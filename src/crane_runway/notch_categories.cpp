// Detail categories of the notch points after EN 1993-1-9 Tables 8.1 (plain members and bolts),
// 8.2 (built-up sections), 8.4 (transverse attachments), 8.5 (load-carrying welds) and 8.10
// (crane runways).  No state.
#include "crane_runway/notch_categories.h"

#include <cmath>
#include <cstring>

namespace {

const double kSqrt2 = std::sqrt(2.0);
// Constant-amplitude fatigue limit per category: (2/5)^(1/3) at 5e6 cycles, (2/10)^(1/3) for the
// starred categories whose limit lies at 1e7 cycles.
const double kLimitAt5e6 = 0.7368062997280773;
const double kLimitAt1e7 = 0.5848035476425733;

void Add_Text(NotchWorkRow* row, const char* reference) {
    const std::size_t used = std::strlen(row->detail_text);
    std::strncat(row->detail_text, reference, sizeof row->detail_text - 1 - used);
}

// Category of a longitudinal attachment or intermittent weld of length l in the stress direction
// on a plate of thickness t (EN 1993-1-9 Table 8.5 detail 1 and 6), for the rail welds.
double Rail_Weld_Category(double l, double t, const char** text) {
    *text = " 8.5(1)";
    if (l < 50.001) return 80;
    if (l < 80.001) return 71;
    if (l < 100.001) return 63;
    if (l < 120.001 || t < 20.001) return 56;
    if (l < 200.001) return 50;
    if (t < 30.001) return 50;
    if (l < 300.001) return 45;
    *text = " 8.5(6)";
    return t < 50.001 ? 40 : 36;
}

// The same table for the end-plate welds at the flanges.
double End_Plate_Weld_Category(double l, double t) {
    if (l < 50.001) return 80;
    if (l < 80.001) return 71;
    if (l < 100.001) return 63;
    if (l < 120.001 || t < 20.001) return 56;
    if (l < 200.001 || t < 30.001) return 50;
    if (l < 300.001) return 45;
    return t >= 50.0 ? 40 : 45;
}

void Girder_Point(const FatigueWorkRecord& w, int role, NotchWorkRow* row) {
    const ProfileRecord& g = w.girder_profile;
    const int S = w.load_application_side;
    const bool rail_below = w.has_rail && S == 1;
    if (g.rolled) {
        row->flags |= CHECK_SIGMA_X | NOT_WELDED;
        Add_Text(row, " 8.1(2)");
        row->delta_sigma_x_C = 160;
        if (role == ROLE_WEB_BELOW_TOP || role == ROLE_WEB_ABOVE_BOTTOM) {
            Add_Text(row, " 8.1(6)");
            row->delta_tau_C = 100;
            if ((role == ROLE_WEB_BELOW_TOP && S == 0) || (role == ROLE_WEB_ABOVE_BOTTOM && rail_below)) {
                row->delta_sigma_z_C = 160;
                Add_Text(row, " 8.10(1)");
                row->flags |= LOCAL_WHEEL_STRESSES;
            }
        } else if (role == ROLE_BOTTOM_FACE_AT_WEB && rail_below) {
            row->delta_sigma_y_C = row->delta_sigma_x_C;
            row->flags |= AT_BOTTOM_FLANGE_ROOT | LOCAL_WHEEL_STRESSES;
        } else if ((role == ROLE_BOTTOM_FACE_AT_TIP || role == ROLE_BOTTOM_CORNER) && rail_below) {
            // the flange's edge (point 2 of EN 1993-6 5.8) on both faces
            row->delta_sigma_y_C = row->delta_sigma_x_C;
            row->flags |= LOCAL_WHEEL_STRESSES;
        }
        return;
    }
    if (role == ROLE_TOP_UNDERSIDE_AT_WEB || role == ROLE_BOTTOM_FACE_AT_WEB) {
        const double a = role == ROLE_TOP_UNDERSIDE_AT_WEB ? g.a_o : g.a_u;
        if (a > 0.1) {
            row->flags |= WELD_POINT;
            Add_Text(row, " 8.5(8)");
            row->delta_tau_C = 80;
        }
    } else if (role == ROLE_WEB_BELOW_TOP || role == ROLE_WEB_ABOVE_BOTTOM) {
        row->flags |= CHECK_SIGMA_X;
        Add_Text(row, " 8.2(7)");
        row->delta_sigma_x_C = 100;
        Add_Text(row, " 8.1(6)");
        row->delta_tau_C = 100;
    } else {
        row->flags |= CHECK_SIGMA_X | NOT_WELDED;
        Add_Text(row, " 8.1(1)");
        row->delta_sigma_x_C = 160;
    }
    // The fillet welds of the top flange under the wheel: the vertical compression of the wheel
    // passes through their throats (EN 1993-1-9 Table 8.10 detail 4, 36* raised to 40 with the
    // fatigue limit at 1e7 cycles), together with the shear flow of detail 8.5(8).
    if (role == ROLE_TOP_UNDERSIDE_AT_WEB && S == 0 && !g.butt_o && g.a_o > 0.1) {
        row->flags |= LOCAL_WHEEL_STRESSES;
        row->delta_sigma_z_C = 40;
        row->delta_sigma_z_D = 1.0;
        Add_Text(row, " 8.10(4)*");
    }
    // A full-penetration (K-butt) weld under the wheel: the weld is as thick as the web and carries
    // the web's vertical compression (Table 8.10 detail 2) and, with it, the wheel's local shear
    // (EN 1993-6 5.7.2) beside the shear flow.  The shear keeps the category of the web-to-flange
    // weld, Table 8.5 detail 8: the tables give no higher one for the weld metal of a butt weld.
    if (role == ROLE_TOP_UNDERSIDE_AT_WEB && S == 0 && g.butt_o && g.a_o > 0.1) {
        row->flags |= LOCAL_WHEEL_STRESSES;
        row->delta_sigma_z_C = 71;
        Add_Text(row, " 8.10(2)");
    }
    // Wheel loads at the web below the loaded flange: the category follows the flange weld.
    if ((role == ROLE_WEB_BELOW_TOP && S == 0) || (role == ROLE_WEB_ABOVE_BOTTOM && rail_below)) {
        row->flags |= LOCAL_WHEEL_STRESSES;
        const int butt = role == ROLE_WEB_BELOW_TOP ? g.butt_o : g.butt_u;
        if (!butt) {
            row->delta_sigma_z_C = 40;
            row->delta_sigma_z_D = 1.0;
            Add_Text(row, " 8.10(4)*");
        } else {
            row->delta_sigma_z_C = 71;
            Add_Text(row, " 8.10(2)");
        }
    }
    if ((role == ROLE_BOTTOM_FACE_AT_TIP || role == ROLE_BOTTOM_CORNER) && rail_below) {
        row->flags |= LOCAL_WHEEL_STRESSES;
        row->delta_sigma_y_C = row->delta_sigma_x_C;
    }
}

void Transverse_Stiffener_Point(const FatigueWorkRecord& w, int n, NotchWorkRow* row) {
    // Attachment length in the stress direction: the stiffener with the two welds whose toe the
    // point lies at, those to the flange at the flange points, those to the web at the web points.
    // A weld not given (0) has no length to take: no category (the validation refuses it), never
    // that of the bare stiffener.
    const bool web_point = n == 2 || n == 3 || n == 8 || n == 9;
    const double a = web_point ? w.transverse_stiffener_web_weld_throat : w.transverse_stiffener_weld_throat;
    const double l = Transverse_Attachment_Length(w.transverse_stiffener_profile.t_w, a);
    const double category = w.has_transverse_stiffeners && a > 0.0 ? Transverse_Attachment_Category(l) : 0.0;
    if (web_point) {
        Add_Text(row, " 8.1(6)");
        row->delta_tau_C = 100;
        // The toe of the stiffener's web weld where it ends is the same transverse attachment in
        // the web; where the weld ends in the web (corner cut-outs) EN 1993-1-9 Table 8.4
        // detail 7 takes the range by principal stresses.
        row->flags |= CHECK_SIGMA_X;
        if (w.transverse_stiffener_cutout > 0.1) row->flags |= PRINCIPAL_RANGE;
        Add_Text(row, " 8.4(7)");
        row->delta_sigma_x_C = category;
        return;
    }
    row->flags |= CHECK_SIGMA_X;
    Add_Text(row, " 8.4(7)");
    row->delta_sigma_x_C = category;
}

void Longitudinal_Stiffener_Point(const FatigueWorkRecord& w, NotchWorkRow* row) {
    row->flags |= CHECK_SIGMA_X;
    Add_Text(row, " 8.2(7)");
    row->delta_sigma_x_C = 100;
    if (w.girder_profile.rolled) {
        Add_Text(row, " 8.1(6)");
        row->delta_tau_C = 100;
    }
}

void Rail_Point(const FatigueWorkRecord& w, int n, NotchWorkRow* row) {
    const ProfileRecord& g = w.girder_profile;
    const RailRecord& rail = w.rail;
    const int S = w.load_application_side;
    if (S == 1) {
        // Points 2 and 3 (of the six) stand on the outer face at the web: point 0 of EN 1993-6 5.8.
        row->flags |= CHECK_SIGMA_X | LOCAL_WHEEL_STRESSES | NOT_WELDED | (n == 2 || n == 3 ? AT_BOTTOM_FLANGE_ROOT : 0);
        const double category = g.rolled ? 160 : 125;
        row->delta_sigma_x_C = row->delta_sigma_y_C = category;
        Add_Text(row, g.rolled ? " 8.1(2)" : " 8.1(5)");
        return;
    }
    const bool bolted = rail.fastening == RAIL_SHEAR_RIGID && rail.connection == 0;
    const bool clamped = rail.fastening == RAIL_FLOATING && rail.connection == 0;
    if (bolted || clamped) {
        row->flags |= CHECK_SIGMA_X;
        Add_Text(row, " 8.1(11)");
        row->delta_sigma_x_C = 90;
        row->flags |= BOLT_POINT;
        Add_Text(row, " 8.1(15)");
        row->delta_tau_C = 100;
        row->flags |= LOCAL_WHEEL_STRESSES | NOT_WELDED;
        return;
    }
    if (rail.fastening != RAIL_SHEAR_RIGID || rail.connection < 1) return;
    if (n == 0 || n == 2) {  // at the edge of the rail foot: the weld itself
        if (rail.weld_throat > 0.1) {
            row->flags |= WELD_POINT | LOCAL_WHEEL_STRESSES;
            Add_Text(row, " 8.5(3)*");
            row->delta_sigma_z_C = 40;
            row->delta_sigma_z_D = 1.0;
            Add_Text(row, " 8.5(8)");
            row->delta_tau_C = 80;
        }
        return;
    }
    // The weld toes on the flange.
    row->flags |= CHECK_SIGMA_X | LOCAL_WHEEL_STRESSES;
    if (rail.connection == 1) {
        Add_Text(row, " 8.2(7)");
        row->delta_sigma_x_C = 100;
        return;
    }
    double l = rail.weld_throat * kSqrt2 + (S == 0 ? g.t_fo : g.t_fu);
    if (!g.rolled) l += S == 0 ? g.a_o : g.a_u;
    const char* text = "";
    row->delta_sigma_x_C = Rail_Weld_Category(l, rail.foot_width, &text);
    Add_Text(row, text);
}

void End_Plate_Point(const FatigueWorkRecord& w, int n, NotchWorkRow* row) {
    const double a_1 = w.end_plate_weld_top, a_2 = w.end_plate_weld_bottom, a_3 = w.end_plate_weld_web;
    const double t_fo = w.girder_profile.t_fo, t_p = w.end_plate_thickness;
    if (n >= 10) {  // the two points of a bolt row: the bolts, then the end plate
        if ((n - 10) % 2 == 0) {
            row->flags |= BOLT_POINT;
            row->delta_sigma_x_C = 50;
            Add_Text(row, " 8.1(14)");
            row->delta_tau_C = 100;
            Add_Text(row, " 8.1(15)");
        } else {
            row->flags |= CHECK_SIGMA_X | NOT_WELDED;
            const bool gross = w.end_plate_gross_section != 0;
            row->delta_sigma_x_C = gross ? 90 : 50;
            Add_Text(row, gross ? " 8.1(10)" : " 8.1(13)");
        }
        return;
    }
    switch (n) {
    case 0:
    case 2:
    case 4:
    case 6:
        if ((n < 4 ? a_1 : a_2) > 0.001) {
            row->flags |= WELD_POINT;
            Add_Text(row, " 8.5(3)");
            row->delta_sigma_x_C = 36;
        }
        break;
    case 1:
    case 3:
    case 5:
    case 7: {
        const double a = n < 4 ? a_1 : a_2;
        if (a > 0.001) {
            row->flags |= CHECK_SIGMA_X;
            Add_Text(row, " 8.5(1)");
            row->delta_sigma_x_C = End_Plate_Weld_Category(a * kSqrt2 + t_p, t_fo);
        }
        break;
    }
    case 8:
        if (a_3 > 0.001) {
            row->flags |= WELD_POINT;
            Add_Text(row, " 8.5(3)");
            Add_Text(row, " 8.5(8)");
            row->delta_sigma_x_C = 36;
            row->delta_tau_C = 80;
        }
        break;
    case 9:
        if (a_3 > 0.001) {
            row->flags |= CHECK_SIGMA_X;
            Add_Text(row, " 8.2(5)");
            row->delta_tau_C = 100;
        }
        break;
    default:
        break;
    }
}

}  // namespace

double Transverse_Attachment_Length(double t, double a) {
    return t + 2.0 * kSqrt2 * a;
}

double Transverse_Attachment_Category(double l) {
    if (l < 50.001) return 80;
    if (l < 80.001) return 71;
    return 0;
}

int Get_Girder_Point_Role(int n) {
    return n < GIRDER_POINTS_PER_SIDE ? n : 2 * GIRDER_POINTS_PER_SIDE - 1 - n;
}

int Assign_Notch_Categories(FatigueWorkRecord* w) {
    const int check_bits = CHECK_SIGMA_X | AT_BOTTOM_FLANGE_ROOT | WELD_POINT | LOCAL_WHEEL_STRESSES | BOLT_POINT |
                           RAISED_Z_CATEGORY | PRINCIPAL_RANGE;
    for (NotchWorkRow& row : w->rows) {
        row.delta_sigma_x_C = row.delta_sigma_y_C = row.delta_sigma_z_C = row.delta_tau_C = 0.0;
        row.delta_sigma_z_D = 0.0;
        row.flags &= ~check_bits;
    }
    if (!Is_Profile_Type_of_Family(PROFILE_I, w->girder_profile.type)) return 0;
    const int count = w->notch_point_count < NOTCH_ROWS ? w->notch_point_count : NOTCH_ROWS;
    for (int kind = NOTCH_GIRDER; kind <= NOTCH_END_PLATE_CONNECTION; ++kind) {
        int n = 0;  // number of the point within its kind
        for (int i = 0; i < count; ++i) {
            NotchWorkRow& row = w->rows[i];
            if (row.kind != kind) continue;
            row.detail_text[0] = '\0';
            switch (kind) {
            case NOTCH_GIRDER: Girder_Point(*w, Get_Girder_Point_Role(n), &row); break;
            case NOTCH_TRANSVERSE_STIFFENER: Transverse_Stiffener_Point(*w, n, &row); break;
            case NOTCH_LONGITUDINAL_STIFFENER: Longitudinal_Stiffener_Point(*w, &row); break;
            case NOTCH_CRANE_RUNWAY: Rail_Point(*w, n, &row); break;
            default: End_Plate_Point(*w, n, &row); break;
            }
            ++n;
        }
    }
    for (NotchWorkRow& row : w->rows) {
        if (row.delta_sigma_z_C <= 0.1) continue;
        if (row.delta_sigma_z_D >= 0.1) {
            row.delta_sigma_z_D = kLimitAt1e7 * row.delta_sigma_z_C;
            row.flags |= RAISED_Z_CATEGORY;
        } else {
            row.delta_sigma_z_D = kLimitAt5e6 * row.delta_sigma_z_C;
        }
    }
    return 0;
}
