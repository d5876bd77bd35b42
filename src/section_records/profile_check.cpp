// Check of a profile record: name, dimensions by type, web-flange throats, the straight plate
// widths between fillets and, for parametric sections, area and centroid summed from the plates.
// No state of its own.
#include "section_records/profile_check.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "platform/platform.h"
#include "base/base.h"
#include "printlist/printlist.h"

namespace {

const double kPi = 3.141592653589793;

void Report(FILE* stream, int message_flag, const char* text, const char* what) {
    Write_OLI_Line(stream, "%s%sFehler bei der %s %s\n", LinePrefixText, text, what, Get_Verdict_Not_Ok());
    if (message_flag) {
        char box[300];
        std::snprintf(box, sizeof box, "%sFehler bei der %s", text, what);
        PrintMessage(box);
    }
}

// Whether the dimensions describe a section of the type.
bool Dimensions_Describe_Type(const ProfileRecord& r) {
    auto positive = [](std::initializer_list<double> values) {
        return std::all_of(values.begin(), values.end(), [](double v) { return v > 0.0; });
    };
    switch (r.type) {
        case PROFILE_FLAT_BAR: return positive({r.h, r.t_w});
        case PROFILE_ROUND_BAR: return positive({r.h});
        case PROFILE_TUBE: return positive({r.h, r.t_w}) && 2.0 * r.t_w <= r.h;
        case PROFILE_ANGLE: return positive({r.h, r.t_w, r.b_fo, r.t_fo}) && r.t_fo < r.h && r.t_w < r.b_fo;
        case PROFILE_RHS:
            return positive({r.h, r.t_w, r.b_fo, r.t_fo}) && 2.0 * r.t_fo < r.h && 2.0 * r.t_w < r.b_fo;
        case PROFILE_C: case PROFILE_U: case PROFILE_Z:
            return positive({r.h, r.t_w, r.b_fo, r.t_fo}) && 2.0 * r.t_fo < r.h && r.t_w < r.b_fo;
        case PROFILE_T: case PROFILE_HALF_I:
            return positive({r.h, r.t_w, r.b_fo, r.t_fo}) && r.t_fo < r.h && r.t_w <= r.b_fo;
        case PROFILE_BOX: case PROFILE_TRAPEZOID: return positive({r.h, r.t_w, r.b_fo, r.t_fo});
        default:
            if (Is_Profile_Type_of_Family(PROFILE_I, r.type))
                return positive({r.h, r.t_w, r.b_fo, r.t_fo, r.b_fu, r.t_fu}) && r.t_fo + r.t_fu < r.h &&
                       r.t_w <= std::min(r.b_fo, r.b_fu);
            return true;
    }
}

// Throat of one web-flange junction of a welded section.
void Check_Throat(double* a, int butt, double t_web, double t_flange, bool upper, FILE* stream, const char* text) {
    if (butt) {
        *a = t_web / 2.0;
        return;
    }
    if (*a > 0.01 && *a < 3.0) {
        *a = 3.0;
        Write_OLI_Line(stream, upper ? "%s%swirksame Nahtdicke a╬\\o╬r < %.1lf mm, wird auf a╬\\o╬r = %.1lf mm gesetzt.\n"_cp
                                     : "%s%swirksame Nahtdicke a╬\\u╬r < %.1lf mm, wird auf a╬\\u╬r = %.1lf mm gesetzt\n"_cp,
                       LinePrefixText, text, 3.0, 3.0);
    }
    const double limit = std::min(t_web, t_flange);
    if (*a > limit) *a = limit;
}

// One plate of a section summed into area and first moments (u to the right, v downwards).
struct Sums {
    double A = 0.0, Su = 0.0, Sv = 0.0;
    void Add(double width, double height, double u, double v) {
        const double area = width * height;
        A += area, Su += area * u, Sv += area * v;
    }
};

// Area and centroid of a parametric section from its plates (no fillets, no welds); the
// centroid from the top-left corner of the bounding box of the orientation of the weld lines.
void Set_Plate_Section_Values(ProfileRecord& r) {
    Sums s;
    const double h = r.h, tw = r.t_w, bo = r.b_fo, to = r.t_fo, bu = r.b_fu, tu = r.t_fu;
    switch (r.type) {
        case PROFILE_FLAT_BAR: s.Add(tw, h, tw / 2.0, h / 2.0); break;
        case PROFILE_ROUND_BAR: s.A = kPi * h * h / 4.0, s.Su = s.A * h / 2.0, s.Sv = s.A * h / 2.0; break;
        case PROFILE_TUBE:
            s.A = kPi * (h * h - (h - 2.0 * tw) * (h - 2.0 * tw)) / 4.0, s.Su = s.A * h / 2.0, s.Sv = s.A * h / 2.0;
            break;
        case PROFILE_ANGLE:  // leg 1 upright at the left, leg 2 along the bottom
            s.Add(tw, h, tw / 2.0, h / 2.0);
            s.Add(bo - tw, to, tw + (bo - tw) / 2.0, h - to / 2.0);
            break;
        case PROFILE_C: case PROFILE_U:  // web at the left
            s.Add(tw, h, tw / 2.0, h / 2.0);
            s.Add(bo - tw, to, tw + (bo - tw) / 2.0, to / 2.0);
            s.Add(bo - tw, to, tw + (bo - tw) / 2.0, h - to / 2.0);
            break;
        case PROFILE_RHS:
            s.Add(bo, h, bo / 2.0, h / 2.0);
            s.Add(-(bo - 2.0 * tw), h - 2.0 * to, bo / 2.0, h / 2.0);
            break;
        case PROFILE_T: case PROFILE_HALF_I:
            s.Add(bo, to, bo / 2.0, to / 2.0);
            s.Add(tw, h - to, bo / 2.0, to + (h - to) / 2.0);
            break;
        case PROFILE_Z:  // upper flange to the left, lower flange to the right: symmetric about the middle
            s.Add((bo + tw) / 2.0, to, (bo + tw) / 4.0, to / 2.0);
            s.Add(tw, h - 2.0 * to, bo / 2.0, h / 2.0);
            s.Add((bo + tw) / 2.0, to, bo - (bo + tw) / 4.0, h - to / 2.0);
            break;
        default:
            if (Is_Profile_Type_of_Family(PROFILE_I, r.type)) {
                const double axis = std::max(bo, bu) / 2.0;
                s.Add(bo, to, axis, to / 2.0);
                s.Add(tw, h - to - tu, axis, to + (h - to - tu) / 2.0);
                s.Add(bu, tu, axis, h - tu / 2.0);
            }
            break;
    }
    if (s.A <= 0.0) return;
    r.A = s.A;
    r.y_s = -s.Su / s.A;
    r.z_s = s.Sv / s.A;
    r.y_M = r.z_M = 0.0;
}

// The straight widths between the fillets or weld toes of the plates.
void Set_Straight_Widths(ProfileRecord& r) {
    double R1 = 0.0, R2 = 0.0, R3 = 0.0, R4 = 0.0;
    Get_Profile_Junction_Fillets(&r, &R1, &R2, &R3, &R4);
    r.d_w = r.h, r.c_fo = r.c_fu = 0.0;
    switch (r.type) {
        case PROFILE_ANGLE:
            r.d_w = r.h - r.t_fo - R1 - R3;
            r.c_fo = r.c_fu = r.b_fo - r.t_w - R1 - R3;
            break;
        case PROFILE_C: case PROFILE_U:
            r.d_w = r.h - 2.0 * r.t_fo - 2.0 * R1;
            r.c_fo = r.c_fu = r.b_fo - r.t_w - R1 - R3;
            break;
        case PROFILE_Z:
            r.d_w = r.h - 2.0 * r.t_fo - 2.0 * R1;
            r.c_fo = r.c_fu = (r.b_fo - r.t_w) / 2.0 - R1 - R3;
            break;
        case PROFILE_T: case PROFILE_HALF_I:
            r.d_w = r.h - r.t_fo - R1;
            r.c_fo = (r.b_fo - r.t_w) / 2.0 - R1 - R3;
            break;
        case PROFILE_RHS:
            r.d_w = r.h - 2.0 * r.t_fo;
            r.c_fo = r.c_fu = r.b_fo - 2.0 * r.t_w;
            break;
        default:
            if (Is_Profile_Type_of_Family(PROFILE_I, r.type)) {
                r.d_w = r.h - r.t_fo - r.t_fu - R1 - R2;
                r.c_fo = (r.b_fo - r.t_w) / 2.0 - R1 - R3;
                r.c_fu = (r.b_fu - r.t_w) / 2.0 - R2 - R4;
            }
            break;
    }
}

}  // namespace

int Check_Profile_Record(ProfileRecord* profile, FILE* stream, int message_flag, const char* text) {
    if (profile == nullptr) return 0;
    ProfileRecord& r = *profile;
    if (text == nullptr) text = "";
    if (r.source == PROFILE_IMPORTED || r.type == PROFILE_DEFAULT) return 0;
    r.r_u = r.r_o;
    r.r2_u = r.r2_o;
    if (r.source == PROFILE_ROLLED) {
        char name[PROFILE_NAME_SIZE];
        std::memcpy(name, r.name, sizeof name);
        name[PROFILE_NAME_SIZE - 1] = '\0';
        Trim_Blanks(name);
        if (std::strlen(name) < 3) {
            Report(stream, message_flag, text, "Profilauswahl");
            return 1;
        }
    }
    if (!Dimensions_Describe_Type(r)) {
        Report(stream, message_flag, text, "Querschnittsbeschreibung");
        return 1;
    }
    const bool welded_junctions = !r.rolled && r.type != PROFILE_FLAT_BAR && r.type != PROFILE_ROUND_BAR &&
                                  r.type != PROFILE_TUBE && r.type != PROFILE_BOX && r.type != PROFILE_TRAPEZOID;
    if (welded_junctions) {
        Check_Throat(&r.a_o, r.butt_o, r.t_w, r.t_fo, true, stream, text);
        if (Is_Profile_Type_of_Family(PROFILE_I, r.type)) Check_Throat(&r.a_u, r.butt_u, r.t_w, r.t_fu, false, stream, text);
    }
    if (r.type == PROFILE_RHS || r.type == PROFILE_TUBE) {
        char name[PROFILE_NAME_SIZE];
        std::memcpy(name, r.name, sizeof name);
        name[PROFILE_NAME_SIZE - 1] = '\0';
        Trim_Blanks(name);
        const std::size_t n = std::strlen(name);
        r.hot_finished = n > 0 && (name[n - 1] == 'k' || name[n - 1] == 'K') ? 0 : 1;
    }
    Set_Straight_Widths(r);
    if (r.source == PROFILE_PARAMETRIC) Set_Plate_Section_Values(r);
    return Check_Material_for_Thickness(&r.material, Get_Profile_Max_Thickness(&r), stream, message_flag, text);
}
