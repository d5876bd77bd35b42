// Notch-point generation of the fatigue check.  Coordinates: y from the web centre line, negative
// on the right and positive on the left side; z down from the top face of the top flange; mm.
//
// State: SavedNotchPoints, the list before the last generation, whose choices are carried over.
#include "crane_runway/notch_point_generation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "crane_runway/notch_categories.h"

namespace {

const double kSqrt2 = std::sqrt(2.0);
const double kPi = 3.14159265358979323846;

struct SavedPoint {
    int selected;
    double delta_sigma_x_Rd, delta_sigma_z_Rd, delta_tau_Rd;
    int location_flags;
    double y_f, z_f;
};

struct SaveArea {
    int count;
    SavedPoint points[NOTCH_POINT_SLOTS];
};

SaveArea SavedNotchPoints;

struct GeneratedPoint {
    int kind;
    int flags;
    double y, z;
    int governing;  // switched on by the default selection
};

// The points of one side, then the other side from the bottom up as its mirror image.
void Add_Mirrored(std::vector<GeneratedPoint>* out, const std::vector<GeneratedPoint>& side) {
    out->insert(out->end(), side.begin(), side.end());
    for (auto it = side.rbegin(); it != side.rend(); ++it) {
        GeneratedPoint p = *it;
        p.y = -p.y;
        out->push_back(p);
    }
}

// Depth z (from the top face) of the inner face of the upper or lower flange at the distance y
// from the web's centre line: t_f throughout, or on a catalogue I section with sloped flanges
// (IPN, 14 %) the rolled face, t_f at x_t from the tip and rising by k towards the web.
double Flange_Inner_Face(const ProfileRecord& g, bool upper, double y) {
    const double t_f = upper ? g.t_fo : g.t_fu, b = (upper ? g.b_fo : g.b_fu) / 2.0;
    double k = 0.0, x_t = 0.0, t = t_f;
    if (g.rolled && Is_Profile_Type_of_Family(PROFILE_I, g.type) && Get_Rolled_Flange_Taper(&g, &k, &x_t))
        t = t_f + k * ((b - std::min(std::fabs(y), b)) - x_t);
    return upper ? t : g.h - t;
}

void Girder_Points(const FatigueWorkRecord& w, std::vector<GeneratedPoint>* out) {
    const ProfileRecord& g = w.girder_profile;
    double r1 = 0, r2 = 0, r3 = 0, r4 = 0;
    Get_Profile_Junction_Fillets(&g, &r1, &r2, &r3, &r4);
    const double h = g.h, t_w = g.t_w;
    const double b_o = g.b_fo / 2.0, b_u = g.b_fu / 2.0;
    const bool rolled = g.rolled != 0;
    const int S = w.load_application_side;
    const bool end_plate = w.has_end_plate != 0;
    // Default selection of each role (EN 1993-6 9.3 and the usual governing details).
    bool governing[GIRDER_POINTS_PER_SIDE] = {};
    governing[ROLE_TOP_CORNER] = governing[ROLE_BOTTOM_CORNER] = true;
    if (S == 0) {
        governing[ROLE_WEB_BELOW_TOP] = true;
        if (!rolled) governing[ROLE_TOP_UNDERSIDE_AT_WEB] = true;
        if (end_plate) governing[ROLE_WEB_ABOVE_BOTTOM] = true;
    } else if (S == 1) {
        governing[ROLE_WEB_ABOVE_BOTTOM] = true;
        if (end_plate) governing[ROLE_WEB_BELOW_TOP] = true;
        if (w.has_rail || !rolled) governing[ROLE_BOTTOM_FACE_AT_WEB] = true;
        if (!rolled && w.has_rail) governing[ROLE_BOTTOM_FACE_AT_TIP] = true;
    } else if (end_plate) {
        governing[ROLE_WEB_BELOW_TOP] = governing[ROLE_WEB_ABOVE_BOTTOM] = true;
    }
    auto inner_o = [&](double y) { return Flange_Inner_Face(g, true, y); };
    auto inner_u = [&](double y) { return Flange_Inner_Face(g, false, y); };
    const double y_r1 = rolled ? -(t_w / 2.0 + r1) : -t_w / 2.0, y_r2 = rolled ? -(t_w / 2.0 + r2) : -t_w / 2.0;
    const double y_r3 = r3 <= 0.01 ? -b_o : -(b_o - r3), y_r4 = r4 <= 0.01 ? -b_u : -(b_u - r4);
    const std::vector<GeneratedPoint> side = {
        {NOTCH_GIRDER, NOTCH_TOP_FLANGE, -b_o, 0.0, 0},
        {NOTCH_GIRDER, NOTCH_TOP_FLANGE, -b_o, r3 <= 0.01 ? inner_o(b_o) : inner_o(b_o) - r3, 0},
        {NOTCH_GIRDER, NOTCH_TOP_FLANGE, y_r3, inner_o(y_r3), 0},
        {NOTCH_GIRDER, rolled ? NOTCH_TOP_FLANGE : NOTCH_WEB, y_r1, inner_o(y_r1), 0},
        {NOTCH_GIRDER, NOTCH_WEB, -t_w / 2.0, inner_o(t_w / 2.0) + r1, 0},
        {NOTCH_GIRDER, NOTCH_WEB, -t_w / 2.0, inner_u(t_w / 2.0) - r2, 0},
        {NOTCH_GIRDER, rolled ? NOTCH_BOTTOM_FLANGE : NOTCH_WEB, y_r2, inner_u(y_r2), 0},
        {NOTCH_GIRDER, NOTCH_BOTTOM_FLANGE, y_r4, inner_u(y_r4), 0},
        {NOTCH_GIRDER, NOTCH_BOTTOM_FLANGE, -b_u, r4 <= 0.01 ? inner_u(b_u) : inner_u(b_u) + r4, 0},
        {NOTCH_GIRDER, NOTCH_BOTTOM_FLANGE, -b_u, h, 0},
    };
    std::vector<GeneratedPoint> marked = side;
    for (int k = 0; k < GIRDER_POINTS_PER_SIDE; ++k) marked[k].governing = governing[k];
    Add_Mirrored(out, marked);
}

void Transverse_Stiffener_Points(const FatigueWorkRecord& w, std::vector<GeneratedPoint>* out) {
    const ProfileRecord& g = w.girder_profile;
    const ProfileRecord& T = w.transverse_stiffener_profile;
    double width = T.type == PROFILE_C || T.type == PROFILE_U ? T.b_fo : T.h;
    if (T.type == PROFILE_ANGLE || Is_Profile_Type_of_Family(PROFILE_T, T.type)) width -= T.t_fo;
    const double cutout = w.transverse_stiffener_cutout;
    const double c = cutout > 0.1 ? cutout : (g.rolled ? g.r_o : g.a_o * kSqrt2);
    const double c_u = cutout > 0.1 ? cutout : (g.rolled ? g.r_u : g.a_u * kSqrt2);
    const double t_w = g.t_w;
    // Governing only beside a girder without rail.
    const int on = w.has_rail ? 0 : 1;
    // On the flanges' inner faces (the rolled sloped faces of an IPN at the points' own y).
    const double y_edge = t_w / 2.0 + width, y_c = t_w / 2.0 + c;
    Add_Mirrored(out, {
                          {NOTCH_TRANSVERSE_STIFFENER, NOTCH_TOP_FLANGE, -y_edge, Flange_Inner_Face(g, true, y_edge), on},
                          {NOTCH_TRANSVERSE_STIFFENER, NOTCH_TOP_FLANGE, -y_c, Flange_Inner_Face(g, true, y_c), 0},
                          {NOTCH_TRANSVERSE_STIFFENER, NOTCH_WEB, -t_w / 2.0, Flange_Inner_Face(g, true, t_w / 2.0) + c, on},
                          {NOTCH_TRANSVERSE_STIFFENER, NOTCH_WEB, -t_w / 2.0, Flange_Inner_Face(g, false, t_w / 2.0) - c_u, 0},
                          {NOTCH_TRANSVERSE_STIFFENER, NOTCH_BOTTOM_FLANGE, -y_c, Flange_Inner_Face(g, false, y_c), 0},
                          {NOTCH_TRANSVERSE_STIFFENER, NOTCH_BOTTOM_FLANGE, -y_edge, Flange_Inner_Face(g, false, y_edge), on},
                      });
}

void Longitudinal_Stiffener_Points(const FatigueWorkRecord& w, std::vector<GeneratedPoint>* out) {
    const ProfileRecord& g = w.girder_profile;
    const ProfileRecord& s = w.stiffener_profile;
    double alpha = 0.0;
    if (s.type == PROFILE_TRAPEZOID) Calc_Inclined_Web_Geometry(&s, g.t_w, &alpha, nullptr, nullptr, nullptr);
    // Leg of the fillet weld along the web.
    const double e = w.stiffener_weld_throat / std::cos((kPi / 2.0 + alpha) / 2.0);
    double d = s.t_w / 2.0;
    if (s.type == PROFILE_C || s.type == PROFILE_U) d = s.h / 2.0;
    if (s.type == PROFILE_TRAPEZOID) d = s.b_fu / 2.0;
    std::vector<double> levels;
    double z = g.t_fo;
    for (int i = 0; i < w.stiffener_count; ++i) {
        z += w.stiffener_positions[i];
        levels.push_back(z);
    }
    auto face = [&](double y) {
        for (double z_i : levels) {
            out->push_back({NOTCH_LONGITUDINAL_STIFFENER, NOTCH_WEB, y, z_i - (d + e), 0});
            out->push_back({NOTCH_LONGITUDINAL_STIFFENER, NOTCH_WEB, y, z_i + (d + e), 0});
        }
    };
    if (w.stiffener_side == 0 || w.stiffener_side == 2) face(-g.t_w / 2.0);
    if (w.stiffener_side == 1 || w.stiffener_side == 2) face(g.t_w / 2.0);
}

void Rail_Points(const FatigueWorkRecord& w, std::vector<GeneratedPoint>* out) {
    const ProfileRecord& g = w.girder_profile;
    const RailRecord& rail = w.rail;
    auto add = [&](int plate, double y, double z) { out->push_back({NOTCH_CRANE_RUNWAY, plate, y, z, 1}); };
    if (w.load_application_side != 0) {
        // The wheel of an underslung crane bends the bottom flange as a plate (EN 1993-6 5.8):
        // its local stresses stand on both faces alike, and the outer face (z = h), farther from
        // the centroid, mostly carries the larger global range.  Per side: under the wheel
        // (point 1 of Table 5.2) on the face it runs on and on the outer face, and the outer face
        // at the web-to-flange transition (point 0; its inner face is a girder point).
        double r1 = 0, r2 = 0, r3 = 0, r4 = 0;
        Get_Profile_Junction_Fillets(&g, &r1, &r2, &r3, &r4);
        const double e_w = w.wheel_flange_edge_distance, b = g.b_fu / 2.0, y_0 = -(g.t_w / 2.0 + r2);
        Add_Mirrored(out, {
                              {NOTCH_CRANE_RUNWAY, NOTCH_BOTTOM_FLANGE, e_w - b, g.h - g.t_fu, 1},
                              {NOTCH_CRANE_RUNWAY, NOTCH_BOTTOM_FLANGE, e_w - b, g.h, 1},
                              {NOTCH_CRANE_RUNWAY, NOTCH_BOTTOM_FLANGE, y_0, g.h, 1},
                          });
        return;
    }
    const double b = rail.foot_width / 2.0, e_s = rail.bolt_edge_distance;
    if (rail.fastening == RAIL_SHEAR_RIGID && rail.connection >= 1) {
        const double leg = rail.weld_throat * kSqrt2;
        add(NOTCH_TOP_FLANGE, -b, 0.0);
        add(NOTCH_TOP_FLANGE, -(b + leg), 0.0);
        add(NOTCH_TOP_FLANGE, b, 0.0);
        add(NOTCH_TOP_FLANGE, b + leg, 0.0);
    } else if (rail.fastening == RAIL_SHEAR_RIGID && rail.connection == 0) {
        add(NOTCH_TOP_FLANGE, e_s - b, 0.0);
        add(NOTCH_TOP_FLANGE, b - e_s, 0.0);
    } else if (rail.fastening == RAIL_FLOATING && rail.connection == 0) {
        add(NOTCH_TOP_FLANGE, -(b + e_s), 0.0);
        add(NOTCH_TOP_FLANGE, b + e_s, 0.0);
    }
}

void End_Plate_Points(const FatigueWorkRecord& w, std::vector<GeneratedPoint>* out) {
    const ProfileRecord& g = w.girder_profile;
    const double a1 = w.end_plate_weld_top * kSqrt2, a2 = w.end_plate_weld_bottom * kSqrt2;
    const double a3 = w.end_plate_weld_web * kSqrt2;
    const double y_b = w.end_plate_bottom_points_apart ? g.b_fu / 4.0 : 0.0;
    const double h = g.h;
    const GeneratedPoint points[] = {
        {NOTCH_END_PLATE_CONNECTION, NOTCH_TOP_FLANGE, 0.0, 0.0, 1},
        {NOTCH_END_PLATE_CONNECTION, NOTCH_TOP_FLANGE, 0.0, -a1, 1},
        {NOTCH_END_PLATE_CONNECTION, NOTCH_TOP_FLANGE, g.b_fo / 4.0, g.t_fo, 1},
        {NOTCH_END_PLATE_CONNECTION, NOTCH_TOP_FLANGE, g.b_fo / 4.0, g.t_fo + a1, 1},
        {NOTCH_END_PLATE_CONNECTION, NOTCH_BOTTOM_FLANGE, y_b, h, 1},
        {NOTCH_END_PLATE_CONNECTION, NOTCH_BOTTOM_FLANGE, y_b, h + a2, 1},
        {NOTCH_END_PLATE_CONNECTION, NOTCH_BOTTOM_FLANGE, g.b_fu / 4.0, h - g.t_fu, 1},
        {NOTCH_END_PLATE_CONNECTION, NOTCH_BOTTOM_FLANGE, g.b_fu / 4.0, h - g.t_fu - a2, 1},
        {NOTCH_END_PLATE_CONNECTION, NOTCH_WEB, g.t_w / 2.0, h / 2.0, 1},
        {NOTCH_END_PLATE_CONNECTION, NOTCH_WEB, g.t_w / 2.0 + a3, h / 2.0, 1},
    };
    out->insert(out->end(), std::begin(points), std::end(points));
    const double y = w.end_plate_width / 2.0 - w.bolt_edge_distance;
    double z = w.bolt_first_row_level - w.bolt_first_row_offset;
    for (int k = 0; k < w.bolt_row_count; ++k) {
        if (k > 0) z += w.bolt_row_spacings[k - 1];
        out->push_back({NOTCH_END_PLATE_CONNECTION, NOTCH_END_PLATE, y, z, 1});
        out->push_back({NOTCH_END_PLATE_CONNECTION, NOTCH_END_PLATE, y, z, 1});
    }
}

// Every point the geometry asks for, in the order of the kinds; none for a girder that is no I.
std::vector<GeneratedPoint> Generate(const FatigueWorkRecord& w) {
    std::vector<GeneratedPoint> points;
    if (!Is_Profile_Type_of_Family(PROFILE_I, w.girder_profile.type)) return points;
    Girder_Points(w, &points);
    if (w.has_transverse_stiffeners) Transverse_Stiffener_Points(w, &points);
    if (w.stiffener_count > 0) Longitudinal_Stiffener_Points(w, &points);
    if (w.has_rail) Rail_Points(w, &points);
    if (w.has_end_plate) End_Plate_Points(w, &points);
    return points;
}

// The saved point at the same place with the same flags; failing that, one whose flags differ
// only in the bits that follow from the wheel's side, the starred category and the checks of the
// detail, so that a point whose detail gained a check (the wheel's vertical stresses, the
// normal range at a stiffener's weld end: a list written before) keeps its choices.
const SavedPoint* Find_Saved(const NotchPoint& p) {
    const int count = SavedNotchPoints.count < NOTCH_POINT_SLOTS ? SavedNotchPoints.count : NOTCH_POINT_SLOTS;
    const int derived = LOCAL_WHEEL_STRESSES | RAISED_Z_CATEGORY | CHECK_SIGMA_X | PRINCIPAL_RANGE |
                        AT_BOTTOM_FLANGE_ROOT;
    const SavedPoint* near = nullptr;
    for (int i = 0; i < count; ++i) {
        const SavedPoint& s = SavedNotchPoints.points[i];
        if (std::fabs(s.y_f - p.y_f) >= 0.001 || std::fabs(s.z_f - p.z_f) >= 0.001) continue;
        if (s.location_flags == p.location_flags) return &s;
        if (near == nullptr && ((s.location_flags ^ p.location_flags) & ~derived) == 0) near = &s;
    }
    return near;
}

}  // namespace

void Reset_Notch_Point_Save_Area(void) {
    std::memset(&SavedNotchPoints, 0, sizeof SavedNotchPoints);
    for (SavedPoint& s : SavedNotchPoints.points) s.selected = 1;
}

int Free_Notch_Points_Of_Absent_Parts(PositionRecord* position) {
    if (position == nullptr) return 0;
    FatigueParameters& fatigue = position->fatigue;
    const int count = std::clamp(fatigue.notch_point_count, 0, static_cast<int>(NOTCH_POINT_SLOTS));
    int freed = 0;
    for (int i = 0; i < count; ++i) {
        NotchPoint& p = fatigue.notch_points[i];
        if (p.point_kind < 0 || Has_Notch_Point_Part(*position, p.point_kind)) continue;
        p.point_kind = NOTCH_FREE;
        ++freed;
    }
    return freed;
}

int Count_Notch_Points_Left_Out(const PositionRecord* position) {
    FatigueWorkRecord work;
    Build_Fatigue_Work_Record(position, &work);
    const int count = static_cast<int>(Generate(work).size());
    return count > NOTCH_POINT_SLOTS ? count - NOTCH_POINT_SLOTS : 0;
}

int Update_Fatigue_Notch_Points(PositionRecord* position) {
    if (position == nullptr) return 0;
    FatigueParameters& fatigue = position->fatigue;
    // 1. The previous list.
    Reset_Notch_Point_Save_Area();
    SavedNotchPoints.count = fatigue.notch_point_count;
    for (int i = 0; i < NOTCH_POINT_SLOTS && i < fatigue.notch_point_count; ++i) {
        const NotchPoint& p = fatigue.notch_points[i];
        SavedNotchPoints.points[i] = {p.selected,       p.delta_sigma_x_Rd, p.delta_sigma_z_Rd, p.delta_tau_Rd,
                                      p.location_flags, p.y_f,              p.z_f};
    }
    // 2.-4. The new points with their categories; more than the slots hold are left out here and
    // reported by the fatigue protocol.
    for (NotchPoint& p : fatigue.notch_points) Reset_Notch_Point(&p);
    FatigueWorkRecord work;
    Build_Fatigue_Work_Record(position, &work);
    std::vector<GeneratedPoint> points = Generate(work);
    const bool i_girder = Is_Profile_Type_of_Family(PROFILE_I, work.girder_profile.type) != 0;
    if (points.size() > NOTCH_ROWS) points.resize(NOTCH_ROWS);
    if (i_girder) {
        work.notch_point_count = static_cast<int>(points.size());
        for (int i = 0; i < NOTCH_ROWS; ++i) Reset_Notch_Work_Row(&work.rows[i]);
        for (std::size_t i = 0; i < points.size(); ++i) {
            NotchWorkRow& row = work.rows[i];
            row.kind = points[i].kind;
            row.flags = points[i].flags;
            row.y = points[i].y;
            row.z = points[i].z;
        }
    }
    Assign_Notch_Categories(&work);
    // 5. The rows back into the list.
    fatigue.notch_point_count = work.notch_point_count;
    for (int i = 0; i < work.notch_point_count; ++i) {
        const NotchWorkRow& row = work.rows[i];
        NotchPoint& p = fatigue.notch_points[i];
        p.location_flags = row.flags;
        p.y_f = row.y;
        p.z_f = row.z;
        p.point_kind = row.kind;
        p.delta_sigma_x_Rd = row.delta_sigma_x_C;
        p.delta_sigma_z_Rd = row.delta_sigma_z_C;
        p.delta_tau_Rd = row.delta_tau_C;
        std::memset(p.detail_text, 0, sizeof p.detail_text);
        std::strncpy(p.detail_text, row.detail_text, sizeof p.detail_text - 1);
    }
    // 6. The user's choices of points that stayed where they were.
    for (int i = 0; i < fatigue.notch_point_count; ++i) {
        NotchPoint& p = fatigue.notch_points[i];
        const SavedPoint* saved = Find_Saved(p);
        if (saved != nullptr) p.selected = saved->selected;
        if (!fatigue.notch_categories_standard) {
            p.delta_sigma_x_Rd = saved != nullptr ? saved->delta_sigma_x_Rd : 0.0;
            p.delta_sigma_z_Rd = saved != nullptr ? saved->delta_sigma_z_Rd : 0.0;
            p.delta_tau_Rd = saved != nullptr ? saved->delta_tau_Rd : 0.0;
            p.detail_text[0] = '\0';
        }
        p.utilisation = 0.0;
        p.governing_check = -1;
    }
    // 7. Only the governing points.
    if (fatigue.governing_points_only) {
        for (NotchPoint& p : fatigue.notch_points) p.selected = 0;
        if (i_girder)
            for (std::size_t i = 0; i < points.size(); ++i) fatigue.notch_points[i].selected = points[i].governing;
    }
    // 8. One half of the section only.
    for (int i = 0; i < fatigue.notch_point_count; ++i) {
        NotchPoint& p = fatigue.notch_points[i];
        if ((fatigue.notch_point_side == 1 && p.y_f > 0.001) || (fatigue.notch_point_side == 2 && p.y_f < -0.001))
            p.point_kind = NOTCH_FREE;
    }
    return 0;
}
