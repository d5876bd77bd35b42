// Weld-line cross-section, first half: set-up of a check, the table of weld lines of each
// profile type with throats, lengths, positions and end points, the constructive limits of every
// line, the sums of the section values and the torsion modulus of a closed weld ring.
// No state of its own; the group's butt_section and skip_constructive_checks are changed while a
// check runs and given back at its end.
#include "welds/weld_line_section.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "base/base.h"
#include "printlist/printlist.h"
#include "welds/weld_limits.h"
#include "welds/weld_line_table.h"
#include "welds/weld_record.h"

namespace {

const double kPi = 3.141592653589793;

// Where and how a line lies: from a start point (u to the right from the left edge, v down from
// the top edge) in a direction, or centred on a point; along u (the y axis) or v (the z axis).
struct LineShape {
    double u, v;      // start or centre
    int direction;    // +1 / -1 from the start; 0: centred
    int along_v;      // geometric direction
};

// What a slot of a type is.
struct SlotLayout {
    bool exists;
    LineShape shape;
    double t2;
    int throat_slot;   // the slot whose throat the line takes under all_around
    int class_z;       // shear class
    int tip;           // end face: no limit checks, not in A_w,y / A_w,z
    int face_pair;     // second line of a face pair
};

struct Geometry {
    const ProfileRecord& p;
    double R1, R2, R3, R4;
    double uc;          // the web's middle plane of I and T sections
    bool split;         // outer flange faces carry two lines
    bool middle_plane;  // middle-plane mode
    const WeldLineGroupRecord& g;
};

LineShape Start(double u, double v, int direction, int along_v) { return {u, v, direction, along_v}; }
LineShape Centre(double u, double v, int along_v) { return {u, v, 0, along_v}; }

bool Middle(const Geometry& G, int slot) { return G.middle_plane || G.g.line_at_middle[slot] != 0; }

// The slots of the I family and (upper half and the stem end) of T and half I.
SlotLayout I_Slot(const Geometry& G, int slot, bool t_shape) {
    const ProfileRecord& p = G.p;
    const double uc = G.uc, tw = p.t_w;
    SlotLayout s{};
    const double v_top = Middle(G, slot == 12 ? 12 : 0) ? p.t_fo / 2.0 : 0.0;
    const double v_bottom = Middle(G, slot == 13 ? 13 : 3) ? p.h - p.t_fu / 2.0 : p.h;
    switch (slot) {
        case 0: s = {true, G.split ? Start(uc, v_top, -1, 0) : Centre(uc, v_top, 0), p.t_fo, 0, 0, 0, 0}; break;
        case 12: s = {G.split, Start(uc, v_top, +1, 0), p.t_fo, 0, 0, 0, 0}; break;
        case 1: s = {true, Start(uc - tw / 2 - G.R1, p.t_fo, -1, 0), p.t_fo, 0, 0, 0, 0}; break;
        case 5: s = {true, Start(uc + tw / 2 + G.R1, p.t_fo, +1, 0), p.t_fo, 0, 0, 0, 1}; break;
        case 8: s = {true, Start(uc - p.b_fo / 2, v_top, +1, 1), p.t_fo, 0, 1, 1, 0}; break;
        case 10: s = {true, Start(uc + p.b_fo / 2, v_top, +1, 1), p.t_fo, 0, 1, 1, 0}; break;
        case 2: s = {true, Start(Middle(G, 2) ? uc : uc - tw / 2, p.t_fo + G.R1, +1, 1), tw, 2, 1, 0, 0}; break;
        case 6: s = {true, Start(uc + tw / 2, p.t_fo + G.R1, +1, 1), tw, 2, 1, 0, 1}; break;
        default: break;
    }
    if (t_shape) {
        if (slot == 9) s = {true, Centre(uc, p.h, 0), tw, 2, 1, 1, 0};  // end of the stem
        return s;
    }
    switch (slot) {
        case 3: s = {true, G.split ? Start(uc, v_bottom, -1, 0) : Centre(uc, v_bottom, 0), p.t_fu, 3, 0, 0, 0}; break;
        case 13: s = {G.split, Start(uc, v_bottom, +1, 0), p.t_fu, 3, 0, 0, 0}; break;
        case 4: s = {true, Start(uc - tw / 2 - G.R2, p.h - p.t_fu, -1, 0), p.t_fu, 3, 0, 0, 0}; break;
        case 7: s = {true, Start(uc + tw / 2 + G.R2, p.h - p.t_fu, +1, 0), p.t_fu, 3, 0, 0, 1}; break;
        case 9: s = {true, Start(uc - p.b_fu / 2, v_bottom, -1, 1), p.t_fu, 3, 1, 1, 0}; break;
        case 11: s = {true, Start(uc + p.b_fu / 2, v_bottom, -1, 1), p.t_fu, 3, 1, 1, 0}; break;
        default: break;
    }
    return s;
}

SlotLayout Other_Slot(const Geometry& G, int slot) {
    const ProfileRecord& p = G.p;
    const double h = p.h, tw = p.t_w, bo = p.b_fo, to = p.t_fo;
    switch (p.type) {
        case PROFILE_FLAT_BAR: {
            const double t = std::min(h, tw);
            if (slot == 0) return {true, Centre(tw / 2, 0, 0), t, 0, 0, 0, 0};
            if (slot == 3) return {true, Centre(tw / 2, h, 0), t, 0, 0, 0, 0};
            if (slot == 1) return {true, Centre(0, h / 2, 1), t, 0, 1, 0, 0};
            if (slot == 2) return {true, Centre(tw, h / 2, 1), t, 0, 1, 0, 0};
            break;
        }
        case PROFILE_ANGLE:
            if (slot == 0) return {true, Centre(bo / 2, h, 0), to, 0, 0, 0, 0};
            if (slot == 1) return {true, Start(tw + G.R1, h - to, +1, 0), to, 0, 0, 0, 0};
            if (slot == 8) return {true, Start(bo, h, -1, 1), to, 0, 1, 1, 0};
            if (slot == 2) return {true, Centre(0, h / 2, 1), tw, 2, 1, 0, 0};
            if (slot == 6) return {true, Start(tw, h - to - G.R1, -1, 1), tw, 2, 1, 0, 1};
            if (slot == 9) return {true, Start(0, 0, +1, 0), tw, 2, 0, 1, 0};
            break;
        case PROFILE_C: case PROFILE_U:
            if (slot == 0) return {true, Centre(bo / 2, 0, 0), to, 0, 0, 0, 0};
            if (slot == 1) return {true, Start(tw + G.R1, to, +1, 0), to, 0, 0, 0, 0};
            if (slot == 8) return {true, Start(bo, 0, +1, 1), to, 0, 1, 1, 0};
            if (slot == 2) return {true, Centre(0, h / 2, 1), tw, 2, 1, 0, 0};
            if (slot == 6) return {true, Start(tw, to + G.R1, +1, 1), tw, 2, 1, 0, 0};
            if (slot == 3) return {true, Centre(bo / 2, h, 0), to, 0, 0, 0, 0};
            if (slot == 4) return {true, Start(tw + G.R1, h - to, +1, 0), to, 0, 0, 0, 0};
            if (slot == 9) return {true, Start(bo, h, -1, 1), to, 0, 1, 1, 0};
            break;
        case PROFILE_RHS:
            if (slot == 0) return {true, Centre(bo / 2, 0, 0), to, 0, 0, 0, 0};
            if (slot == 3) return {true, Centre(bo / 2, h, 0), to, 0, 0, 0, 0};
            if (slot == 1) return {true, Centre(0, h / 2, 1), tw, 1, 1, 0, 0};
            if (slot == 2) return {true, Centre(bo, h / 2, 1), tw, 1, 1, 0, 0};
            break;
        case PROFILE_Z:
            if (slot == 0) return {true, Centre((bo + tw) / 4, 0, 0), to, 0, 0, 0, 0};
            if (slot == 1) return {true, Start((bo - tw) / 2 - G.R1, to, -1, 0), to, 0, 0, 0, 0};
            if (slot == 8) return {true, Start(0, 0, +1, 1), to, 0, 1, 1, 0};
            if (slot == 2) return {true, Start((bo - tw) / 2, to + G.R1, +1, 1), tw, 2, 1, 0, 0};
            if (slot == 6) return {true, Start((bo + tw) / 2, h - to - G.R1, -1, 1), tw, 2, 1, 0, 0};
            if (slot == 3) return {true, Centre(3 * bo / 4 - tw / 4, h, 0), to, 0, 0, 0, 0};
            if (slot == 4) return {true, Start((bo + tw) / 2 + G.R1, h - to, +1, 0), to, 0, 0, 0, 0};
            if (slot == 9) return {true, Start(bo, h, -1, 1), to, 0, 1, 1, 0};
            break;
        default: break;
    }
    return SlotLayout{};
}

SlotLayout Slot_Layout(const Geometry& G, int slot) {
    if (Is_Profile_Type_of_Family(PROFILE_I, G.p.type)) return I_Slot(G, slot, false);
    if (Is_Profile_Type_of_Family(PROFILE_T, G.p.type)) return I_Slot(G, slot, true);
    return Other_Slot(G, slot);
}

// The slots in the order they are built: outer lines before the tips that start at their ends.
const int kSlotOrder[WELD_LINE_SLOTS] = {0, 12, 1, 5, 2, 6, 3, 13, 4, 7, 8, 10, 9, 11, 14, 15, 16, 17, 18, 19};

void Clear_Points(WeldLineEntry& e) {
    for (int k = 0; k < WELD_LINE_POINTS; ++k) e.point_y[k] = 0.0, e.point_depth[k] = -1.0;
}

// The table entry of a line of length l: centre, end points and own moments.
void Enter_Line(WeldLineSection& s, const Geometry& G, int slot, const SlotLayout& layout, LineShape shape, double a,
                double l) {
    WeldLineEntry& e = s.line[slot];
    double u0, v0, u1, v1;
    const double du = shape.along_v ? 0.0 : 1.0, dv = shape.along_v ? 1.0 : 0.0;
    if (shape.direction == 0) {
        u0 = shape.u - du * l / 2, v0 = shape.v - dv * l / 2, u1 = shape.u + du * l / 2, v1 = shape.v + dv * l / 2;
    } else {
        u0 = shape.u, v0 = shape.v, u1 = shape.u + shape.direction * du * l, v1 = shape.v + shape.direction * dv * l;
    }
    e.t2 = layout.t2, e.a = a, e.l = l, e.A = a * l;
    e.y = -(u0 + u1) / 2 - G.p.y_s;
    e.z = (v0 + v1) / 2 - G.p.z_s;
    e.along_z = layout.class_z;
    e.tip = layout.tip;
    const double own_long = a * l * l * l / 12.0, own_across = s.line_mode ? l * a * a * a / 12.0 : 0.0;
    e.J_yy = shape.along_v ? own_long : own_across;
    e.J_zz = shape.along_v ? own_across : own_long;
    e.point_y[0] = -u0 - G.p.y_s, e.point_depth[0] = v0;
    e.point_y[1] = -u1 - G.p.y_s, e.point_depth[1] = v1;
    s.A_w += e.A;
    if (!e.tip) (e.along_z ? s.A_wz : s.A_wy) += e.A;
    s.S_y += e.A * e.z;
    s.S_z += e.A * e.y;
    s.I_y0 += e.A * e.z * e.z + e.J_yy;
    s.I_z0 += e.A * e.y * e.y + e.J_zz;
    s.I_yz0 += e.A * e.y * e.z;
    s.a_min = s.a_min > 0.0 ? std::min(s.a_min, a) : a;
}

// A tip starts at the end of the outer line of its flange on its side.
LineShape Tip_Shape(const WeldLineSection& s, const Geometry& G, int slot, LineShape shape) {
    if (!Is_Profile_Type_of_Family(PROFILE_I, G.p.type) && !Is_Profile_Type_of_Family(PROFILE_T, G.p.type))
        return shape;
    const bool lower = slot == 9 || slot == 11;
    const bool plus = slot == 8 || slot == 9;  // + side: smaller u
    int outer = lower ? 3 : 0;
    if (G.split && !plus) outer = lower ? 13 : 12;
    const WeldLineEntry& e = s.line[outer];
    if (e.l <= 0.001) return shape;
    // The outer end on this side: the point of smaller u (larger y) for the + side.
    int k = (e.point_y[0] > e.point_y[1]) == plus ? 0 : 1;
    shape.u = -e.point_y[k] - G.p.y_s;
    shape.v = e.point_depth[k];
    return shape;
}

void Print_Label_Line(FILE* stream, const char* label) {
    End_OLI_Paragraph(stream);
    OLI_storeYPosition(stream, 1);
    Write_OLI_Line(stream, "%s%s\n", LinePrefixText, label);
    End_OLI_Paragraph(stream);
    OLI_restoreYPosition(stream, 1);
}

// The one line of a round bar or tube.
void Build_Ring(WeldLineSection& s, WeldLineGroupRecord& g, const WeldRecord& limits_weld, FILE* stream,
                int print_limits) {
    const ProfileRecord& p = g.profile;
    const double a = g.throat[0];
    if (a <= 0.1) return;
    const double r = p.h / 2.0;
    char label[40];
    std::snprintf(label, sizeof label, "%s %d: ", s.label, s.number[0]);
    if (!g.skip_constructive_checks) {
        WeldRecord w = limits_weld;
        w.throat = a;
        const char* prefix = label;
        if (print_limits) {
            Print_Label_Line(stream, label);
            prefix = "";
            Shift_Weld_Indent(1.3);
        }
        const double t2 = p.type == PROFILE_ROUND_BAR ? p.h : p.t_w;
        int violated = Check_Weld_Constructive_Limits(&w, g.plate.thickness, t2, WELD_SIDE_BOTH,
                                                      p.type == PROFILE_TUBE ? 1 : 0, stream, 0, prefix, print_limits);
        if (print_limits) Shift_Weld_Indent(-1.3);
        if (violated) {
            s.error = 1;  // a ring that breaks a limit carries nothing: the check fails
            return;
        }
    }
    WeldLineEntry& e = s.line[0];
    e.t2 = p.type == PROFILE_ROUND_BAR ? p.h : p.t_w;
    e.a = a, e.l = 2.0 * kPi * r, e.A = e.a * e.l;
    e.y = e.z = 0.0;
    e.J_yy = e.J_zz = kPi * a * r * r * r;
    e.along_z = 1;
    s.A_w = 2.0 * kPi * r * a;
    s.A_wy = s.A_wz = kPi * r * a;
    s.I_y0 = s.I_z0 = kPi * r * r * r * a;
    s.W_t = 2.0 * kPi * r * r * a;
    s.a_min = a;
    // Points where the resultant moment and the resultant shear act most.
    const double M = std::sqrt(s.M_y * s.M_y + s.M_z * s.M_z), V = std::sqrt(s.V_y * s.V_y + s.V_z * s.V_z);
    if (M <= 0.001 && V <= 0.001) {
        for (int k = 0; k < 4; ++k) e.point_y[k] = 0.0, e.point_depth[k] = p.z_s;
        return;
    }
    if (M > 0.001) {
        e.point_y[0] = -r * s.M_z / M, e.point_depth[0] = p.z_s + r * s.M_y / M;
        e.point_y[1] = r * s.M_z / M, e.point_depth[1] = p.z_s - r * s.M_y / M;
    }
    if (V > 0.001) {
        e.point_y[2] = r * s.V_z / V, e.point_depth[2] = p.z_s - r * s.V_y / V;
        e.point_y[3] = -r * s.V_z / V, e.point_depth[3] = p.z_s + r * s.V_y / V;
    }
}

// The number of face lines a closed ring of the type needs (tips not counted).
int Face_Lines_Of_Ring(int type) {
    if (type == PROFILE_FLAT_BAR || type == PROFILE_ANGLE || type == PROFILE_RHS) return 4;
    if (Is_Profile_Type_of_Family(PROFILE_I, type)) return 8;
    if (type == PROFILE_C || type == PROFILE_U || type == PROFILE_Z) return 6;
    if (Is_Profile_Type_of_Family(PROFILE_T, type)) return 5;
    return 1000;
}

bool Symmetric_Slots(const WeldLineGroupRecord& g) {
    const int pairs[3][2] = {{1, 5}, {2, 6}, {4, 7}};
    for (const auto& pair : pairs)
        if (std::fabs(g.throat[pair[0]] - g.throat[pair[1]]) > 0.01 ||
            std::fabs(g.weld_length[pair[0]] - g.weld_length[pair[1]]) > 0.01)
            return false;
    return true;
}

}  // namespace

int Get_Weld_Line_Mirror_Slot(int slot) {
    switch (slot) {
        case 5: return 1;
        case 6: return 2;
        case 7: return 4;
        case 10: return 8;
        case 11: return 9;
        default: return -1;
    }
}

int Find_Weld_Line_Slot(const WeldLineSection* section, int number) {
    if (section == nullptr) return -1;
    for (int slot = 0; slot < WELD_LINE_SLOTS; ++slot)
        if (section->number[slot] == number) return slot;
    return -1;
}

void Restore_Weld_Line_Group_Flags(const WeldLineSection& s, WeldLineGroupRecord& g) {
    g.butt_section = s.saved_butt_section;
    g.skip_constructive_checks = s.saved_skip_checks;
}

int Begin_Weld_Line_Cross_Section(WeldLineSection* section, WeldLineGroupRecord* group, FILE* stream, int level,
                                  int show_limits) {
    if (section == nullptr) return 0;
    WeldLineSection& s = *section;
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    for (WeldLineEntry& e : s.line) Clear_Points(e);
    s.result = 1;
    if (group == nullptr) return 0;
    WeldLineGroupRecord& g = *group;
    const ProfileRecord& p = g.profile;
    const bool i_shape = Is_Profile_Type_of_Family(PROFILE_I, p.type) != 0;
    const bool t_shape = Is_Profile_Type_of_Family(PROFILE_T, p.type) != 0;
    s.saved_butt_section = g.butt_section;
    s.saved_skip_checks = g.skip_constructive_checks;
    g.max_utilisation = 0.0;
    g.gov_sigma_perp = g.gov_tau_perp = g.gov_tau_par = g.gov_sigma_1 = g.gov_f_1wd = 0.0;
    g.gov_sigma_2 = g.gov_f_2wd = g.gov_sigma_x = g.gov_tau_y = g.gov_tau_z = g.gov_f_w_ed = g.gov_f_w_rd = 0.0;
    if (p.source == PROFILE_IMPORTED) {
        s.result = 0;
        return 0;
    }
    const bool full_butt = g.weld_type == WELD_BUTT && g.full_penetration;
    s.line_mode = g.check_mode < 0;
    s.label = s.line_mode ? "Linie" : "Naht";
    s.middle_mode = s.line_mode && full_butt;
    if (full_butt) g.butt_section = 1, g.skip_constructive_checks = 1;

    s.N = g.n_ed * 0.001, s.M_y = g.my_ed * 1e-6, s.V_z = g.vz_ed * 0.001;
    s.M_z = g.mz_ed * 1e-6, s.V_y = g.vy_ed * 0.001, s.M_x = g.mx_ed * 1e-6;
    if (i_shape) {
        s.b_max = std::max(p.b_fo, p.b_fu);
        s.symmetry = !g.no_symmetry && std::fabs(s.M_z) < 0.01 && std::fabs(s.V_y) < 0.01 &&
                     std::fabs(s.M_x) < 0.01 && g.shear_distribution != WELD_SHEAR_ELASTIC && Symmetric_Slots(g);
        if (s.symmetry) s.M_z = s.V_y = s.M_x = 0.0;
    }
    s.round = p.type == PROFILE_ROUND_BAR || p.type == PROFILE_TUBE;

    // Line numbers: the group's, or those of the slot table when the group gives none.
    double full[WELD_LINE_SLOTS];
    int table_numbers[WELD_LINE_SLOTS];
    Get_Weld_Line_Slot_Table(&p, full, table_numbers);
    bool numbered = false;
    for (int slot = 0; slot < WELD_LINE_TABLE_SLOTS; ++slot) numbered |= g.line_number[slot] != 0;
    for (int slot = 0; slot < WELD_LINE_SLOTS; ++slot)
        s.number[slot] = numbered || slot >= WELD_LINE_TABLE_SLOTS ? g.line_number[slot] : table_numbers[slot];

    int print_limits = show_limits && stream != nullptr;
    if (g.skip_constructive_checks && g.skip_length_check && !g.all_around) print_limits = 0;
    if (print_limits && level >= 1 && !(g.skip_constructive_checks && g.all_around))
        Write_OLI_Line(stream, "%s╬HKonstruktive Grenzwerte der Schweißnähte:\n"_cp, LinePrefixText);

    WeldRecord limits_weld;
    Init_Weld_Record(&limits_weld);
    limits_weld.weld_type = g.weld_type;
    limits_weld.full_penetration = g.full_penetration;
    limits_weld.opening_angle = g.opening_angle;
    limits_weld.full_length = g.ends_deducted ? 0 : 1;

    int face_lines = 0;
    if (s.round) {
        Build_Ring(s, g, limits_weld, stream, print_limits);
    } else {
        double R1 = 0.0, R2 = 0.0, R3 = 0.0, R4 = 0.0;
        Get_Profile_Junction_Fillets(&p, &R1, &R2, &R3, &R4);
        const bool split = g.shear_distribution == WELD_SHEAR_ELASTIC && (i_shape || t_shape);
        const double uc = i_shape ? s.b_max / 2.0 : p.b_fo / 2.0;
        Geometry G{p, R1, R2, R3, R4, uc, split, s.middle_mode != 0, g};
        for (int slot : kSlotOrder) {
            SlotLayout layout = Slot_Layout(G, slot);
            if (!layout.exists) continue;
            if (layout.tip && g.butt_section) continue;
            if (p.type == PROFILE_FLAT_BAR && g.butt_section) {
                // Through welds over the longer faces only.
                if ((slot == 0 || slot == 3) && !(p.t_w >= p.h - 0.001)) continue;
                if ((slot == 1 || slot == 2) && !(p.h - 0.001 >= p.t_w)) continue;
            }
            const bool half = slot == 12 || slot == 13 || (split && (slot == 0 || slot == 3));
            const int tip_owner = (i_shape || t_shape) && (slot == 10 || slot == 11) ? slot - 2 : slot;
            // Throat.
            double a = g.all_around ? g.throat[layout.throat_slot] : g.throat[layout.tip ? tip_owner : slot];
            if (a <= 0.1) continue;
            // Length.
            double full_length = half ? (slot == 0 || slot == 12 ? p.b_fo : p.b_fu) / 2.0 : full[slot];
            if (p.type == PROFILE_RHS && g.all_around && (slot == 0 || slot == 3)) full_length = p.b_fo - R1 * kPi / 4.0;
            if (t_shape && slot == 9) full_length = p.t_w;
            double given = g.weld_length[layout.tip ? tip_owner : slot];
            if (slot == 12 || slot == 13) given /= 2.0;
            double l;
            bool checks = !layout.tip;
            if (layout.tip) {
                l = g.all_around || (t_shape && slot == 9) ? full_length : given;
            } else if (g.all_around && layout.face_pair) {
                l = given > 0.1 ? given : full_length;
                checks = false;
            } else if (g.all_around) {
                l = full_length;
            } else {
                l = given > 0.1 ? given : full_length;
            }
            char label[40];
            std::snprintf(label, sizeof label, "%s %d: ", s.label, s.number[slot]);
            const bool mirror = s.symmetry && Get_Weld_Line_Mirror_Slot(slot) >= 0;
            if (checks && !g.skip_constructive_checks) {
                const char* prefix = label;
                const bool own_line = print_limits && !(mirror && layout.face_pair);
                if (own_line) {
                    Print_Label_Line(stream, label);
                    prefix = "";
                    Shift_Weld_Indent(1.3);
                }
                WeldRecord w = limits_weld;
                w.throat = a;
                const bool rhs = p.type == PROFILE_RHS;
                int violated = Check_Weld_Constructive_Limits(
                    &w, g.plate.thickness, layout.t2, rhs ? WELD_SIDE_BOTH : WELD_SIDE_LEFT, rhs ? 1 : 0,
                    mirror && layout.face_pair ? nullptr : stream, 0, prefix, print_limits);
                if (own_line) Shift_Weld_Indent(-1.3);
                if (violated) {
                    s.error = 1;
                    continue;
                }
            }
            if (!g.all_around) {
                if (g.weld_type == WELD_FILLET && g.ends_deducted) l -= half ? a : 2.0 * a;
                if (checks && !g.skip_length_check &&
                    Check_Weld_Length_Limits(g.weld_type, g.full_penetration, a, l,
                                             level >= 1 && !mirror ? stream : nullptr, label, print_limits))
                    continue;  // statically ineffective
            }
            if (l <= 0.001) continue;
            LineShape shape = layout.tip ? Tip_Shape(s, G, slot, layout.shape) : layout.shape;
            Enter_Line(s, G, slot, layout, shape, a, l);
            if (!layout.tip && slot < 12) ++face_lines;
            if (p.type == PROFILE_RHS && slot == 2) s.W_t = 2.0 * p.b_fo * p.h * a;
        }
        if (t_shape && s.line[9].l > 0.001 && s.line[2].l > 0.001) {
            // The end of the stem lies at the lower end of the web line.
            const double depth = std::max(s.line[2].point_depth[0], s.line[2].point_depth[1]);
            s.line[9].point_depth[0] = s.line[9].point_depth[1] = depth;
        }
    }
    // Closed ring: W_t,w = 2 A a_min (Bredt, with the profile's area as the enclosed area).
    if (!s.round && s.W_t < 0.001 && (g.all_around || face_lines >= Face_Lines_Of_Ring(p.type)))
        s.W_t = 2.0 * p.A * s.a_min;

    if (s.error) {
        Add_OLI_Space_Before(0.3);
        g.max_utilisation = -1.0;
        Restore_Weld_Line_Group_Flags(s, g);
        s.result = 1;
        return 0;
    }
    // Points a little outside the profile are put on its edge; those further out are dropped.
    for (WeldLineEntry& e : s.line)
        for (int k = 0; k < WELD_LINE_POINTS; ++k) {
            double& d = e.point_depth[k];
            if (d == -1.0) continue;
            if (d < -0.1 || d > p.h + 0.1) d = -1.0;
            else if (d < 0.0) d = 0.0;
            else if (d > p.h) d = p.h;
        }
    return 1;
}
