// The sweep's crane-runway and load-introduction positions (162, 163): girders welded of drawn
// plates, rolled with parallel flanges (HE, IPE) and with sloped ones (I / IPN), and channels and
// boxes that these variants cannot take; the wheel on the top flange on every rail (flat bar,
// forms A and F, a special form), new or worn, fastened shear-rigid (HV bolts, continuous or
// intermittent welds) or floating with or without an elastic pad, or an underslung crane's wheel
// on the bottom flange in the span, at the girder end or at a buffer stop; crane classes S0-S9.
// 163 also takes the other transverse loads (a crossing girder, a welded plate, a support, any
// other) with or without ribs, in the span, at an intermediate support and at the girder end.
//
// The relations these positions add to the common ones:
//
//   refused     a girder that is no I girder (a channel, a box) is refused with the German
//               message that names the reason ("Doppel-T"), never calculated as something else.
//   welded      163: a rolled girder against the welded girder of its plates (weld legs a·√2 =
//               r): transverse-load buckling (EN 1993-1-5 6: l_y, m_1, m_2, k_F and h_w take no
//               fillet) agrees to a thousandth, the interaction with bending (7.2, η_1 from the
//               section's resistance) within the root fillets' share of the section,
//               4 (1 - π/4) r² of A and that area's second moment of I_y (Fillet_Share).  The
//               checks at the junction are not compared: a load spreads through a rolled fillet
//               over (4 - 2√2) r, through a weld over 2√2 a (EN 1993-1-5 6.3, Figure 6.2), and
//               the stress at the web's root stands below the fillet, at the weld's toe; with
//               ribs, which reach the flange when they end within the fillet, neither.  162 is
//               not compared: a rolled girder's junction has no weld, its notch points other
//               detail categories (EN 1993-1-9 Tables 8.1 and 8.2).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/base.h"
#include "section_records/section_records.h"
#include "sweep/sweep.h"

namespace {

const int kGrades[] = {0, 1, 2, 5, 6, 7};  // S235, S275, S355, S355 N/NL, S420 N/NL, S460 N/NL

enum GirderFamily { GIRDER_ROLLED, GIRDER_SLOPED, GIRDER_WELDED, GIRDER_CHANNEL, GIRDER_BOX };

struct Girder {
    GirderFamily family = GIRDER_ROLLED;
    const char* name = "";
    double h = 0, t_w = 0, b_fo = 0, t_fo = 0, b_fu = 0, t_fu = 0, a = 0;
};

template <typename T, std::size_t N>
const T& Pick(SweepDraw& d, const T (&list)[N]) {
    return list[d.Int(0, static_cast<int>(N) - 1)];
}

Girder Draw_Girder(SweepDraw& d) {
    static const char* const kRolled[] = {"HE300A", "HE400A", "HE500A", "HE300B", "HE400B", "HE600B",
                                          "IPE400", "IPE500", "IPE600", "HE400M", "HE200A", "IPE300"};
    static const char* const kSloped[] = {"I300", "I400", "I500", "I600", "IPN300", "IPN400"};
    static const char* const kChannels[] = {"U200", "U300", "U400"};
    Girder g;
    const double p = d.Real(0.0, 1.0);
    g.family = p < 0.45 ? GIRDER_ROLLED : p < 0.6 ? GIRDER_SLOPED : p < 0.94 ? GIRDER_WELDED : p < 0.97 ? GIRDER_CHANNEL : GIRDER_BOX;
    if (g.family == GIRDER_ROLLED) g.name = Pick(d, kRolled);
    if (g.family == GIRDER_SLOPED) g.name = Pick(d, kSloped);
    if (g.family == GIRDER_CHANNEL) g.name = Pick(d, kChannels);
    g.h = d.Mm(300, 1200);
    g.t_w = Pick(d, {6.0, 8.0, 10.0, 12.0, 15.0});
    g.b_fo = d.Mm(220, 500);
    g.t_fo = Pick(d, {12.0, 15.0, 20.0, 25.0, 30.0, 40.0});
    g.b_fu = d.Chance(0.5) ? g.b_fo : d.Mm(200, 500);
    g.t_fu = d.Chance(0.5) ? g.t_fo : Pick(d, {12.0, 15.0, 20.0, 25.0, 30.0});
    g.a = std::max(4.0, std::round(d.Real(0.4, 0.7) * g.t_w));
    return g;
}

// The girder of the position: its grade, then its profile.
void Set_Girder(PositionRecord* r, const Girder& g, int grade) {
    Sweep_Set_Grade(&r->girder_profile.material, grade);
    ProfileRecord* p = &r->girder_profile;
    switch (g.family) {
        case GIRDER_ROLLED:
        case GIRDER_SLOPED:
            Sweep_Set_Catalogue_Profile(p, g.name, std::strncmp(g.name, "HE", 2) == 0 ? PROFILE_H : PROFILE_I);
            break;
        case GIRDER_CHANNEL: Sweep_Set_Catalogue_Profile(p, g.name, PROFILE_U); break;
        case GIRDER_WELDED:
            Sweep_Set_Welded_Girder(p, g.h, g.t_w, g.b_fo, g.t_fo, g.b_fu, g.t_fu);
            p->a_o = p->a_u = g.a;
            break;
        case GIRDER_BOX:
            Sweep_Set_Welded_Girder(p, g.h, g.t_w, g.b_fo, g.t_fo, g.b_fo, g.t_fo);
            p->type = PROFILE_BOX;
            p->b_ueo = p->b_ueu = 20.0;
            break;
    }
}

std::string Girder_Text(const Girder& g) {
    char text[128];
    if (g.family == GIRDER_WELDED || g.family == GIRDER_BOX)
        std::snprintf(text, sizeof text, "%s %.0f x %.0f, flanges %.0f x %.0f / %.0f x %.0f, a = %.0f",
                      g.family == GIRDER_BOX ? "box" : "welded web", g.h, g.t_w, g.b_fo, g.t_fo, g.b_fu, g.t_fu, g.a);
    else
        std::snprintf(text, sizeof text, "%s", g.name);
    return text;
}

// The rail on the top flange: kind, size, wear and fastening.
struct Rail {
    int kind = RAIL_FLAT_BAR, size = 0, wear = 0, fastening = RAIL_SHEAR_RIGID, connection = 0, pad = 0;
    double width = 50, height = 30, throat = 5, segment = 60;
};

Rail Draw_Rail(SweepDraw& d) {
    Rail r;
    r.kind = d.Int(RAIL_FLAT_BAR, RAIL_SPECIAL);
    r.size = r.kind == RAIL_FORM_A ? d.Int(0, RAIL_A_SIZE_COUNT - 1) : r.kind == RAIL_FORM_F ? d.Int(0, RAIL_F_SIZE_COUNT - 1) : 0;
    r.wear = d.Int(0, 2);
    r.fastening = d.Chance(0.6) ? RAIL_SHEAR_RIGID : RAIL_FLOATING;
    // Shear-rigid: HV bolts, continuous welds, intermittent welds opposite or staggered (a flat
    // bar is welded); floating: clamps, with or without an elastic pad.
    r.connection = r.fastening == RAIL_FLOATING ? 0 : r.kind == RAIL_FLAT_BAR ? d.Int(1, 3) : d.Int(0, 3);
    r.pad = r.fastening == RAIL_FLOATING && d.Chance(0.5);
    r.width = d.Mm(40, 100);
    r.height = d.Mm(30, 80);
    r.throat = Pick(d, {4.0, 5.0, 6.0, 8.0});
    r.segment = d.Mm(50, 150);
    return r;
}

// A special form given by its values: here those of a rectangle b × h.
void Set_Special_Rail_Values(RailRecord* rail, double b, double h) {
    rail->foot_width = b;
    rail->worn_height = h;
    rail->area = b * h;
    rail->I_y = b * h * h * h / 12.0;
    rail->I_z = h * b * b * b / 12.0;
    rail->I_t = std::min(b, h) * std::min(b, h) * std::min(b, h) * std::max(b, h) / 3.0 *
                (1.0 - 0.63 * std::min(b, h) / std::max(b, h));
}

void Set_Rail(RailRecord* rail, const Rail& r) {
    rail->kind = r.kind;
    rail->size_index = r.size;
    rail->wear = r.kind == RAIL_SPECIAL ? 0 : r.wear;
    rail->fastening = r.fastening;
    rail->connection = r.connection;
    rail->elastic_pad = r.pad;
    rail->weld_throat = r.throat;
    rail->weld_segment_length = r.connection >= 2 ? r.segment : 0.0;
    rail->foot_width = r.width;
    rail->height = r.height;
    if (r.kind == RAIL_SPECIAL) Set_Special_Rail_Values(rail, r.width, r.height);
    Calc_Rail_Properties(rail);
}

// The rail made to fit its girder as an engineer chooses it: no wider than the top flange (a
// form A or F rail of the largest size up to the one drawn that fits with its clamp bolts, else a
// welded flat bar), the clamp bolts' edge distance e_s within the limits of EN 1993-1-8 Table 3.3
// (1.2 d_0 from the rail foot and the flange edge) and the washer clear of the web's fillet, at
// the share fit of that range.
void Fit_Rail(PositionRecord* r, double fit) {
    RailRecord& rail = r->rail;
    const ProfileRecord& g = r->girder_profile;
    // The rail stays in the record of an underslung crane too, and the validation checks its
    // clamp bolts there as well.
    double c_w = 0.0;
    Get_Profile_Junction_Fillets(&g, &c_w, nullptr, nullptr, nullptr);
    const double d0 = Get_Fastener_Hole_Diameter(&rail.clamp_bolts), edge = 1.2 * d0 + 0.5;
    const double web = g.t_w / 2.0 + c_w + rail.clamp_bolts.d_p / 2.0 + 0.5;
    // The range of e_s for the rail as it stands; empty (high < low) when it does not fit.
    auto range = [&](double* low, double* high) {
        const double b_r = rail.foot_width;
        if (b_r > g.b_fo) return false;
        if (rail.connection != 0) return true;  // welded: no bolts
        if (rail.fastening == RAIL_SHEAR_RIGID) *low = std::max(edge, edge - (g.b_fo - b_r) / 2.0), *high = b_r / 2.0 - web;
        else *low = std::max(1.0, web - b_r / 2.0), *high = (g.b_fo - b_r) / 2.0 - edge;
        return *high >= *low;
    };
    // The fastenings the validation corrects, as it corrects them.
    if (rail.kind == RAIL_FLAT_BAR) rail.fastening = RAIL_SHEAR_RIGID, rail.connection = std::max(rail.connection, 1);
    if (rail.kind == RAIL_FORM_A && rail.fastening == RAIL_SHEAR_RIGID) rail.connection = 0;
    if (rail.kind == RAIL_FORM_F) rail.fastening = RAIL_FLOATING, rail.connection = 0;
    double low = 0.0, high = 0.0;
    for (; !range(&low, &high); Calc_Rail_Properties(&rail)) {
        if ((rail.kind == RAIL_FORM_A || rail.kind == RAIL_FORM_F) && rail.size_index > 0) {
            --rail.size_index;
            continue;
        }
        if (rail.kind == RAIL_FLAT_BAR || rail.kind == RAIL_SPECIAL) {
            if (rail.foot_width > g.b_fo) {
                rail.foot_width = std::floor(0.8 * g.b_fo);
                if (rail.kind == RAIL_SPECIAL) Set_Special_Rail_Values(&rail, rail.foot_width, rail.height);
                continue;
            }
        }
        // No bolted rail of this kind fits: a flat bar welded on, half the flange wide.
        rail.kind = RAIL_FLAT_BAR, rail.size_index = 0, rail.wear = 0;
        rail.fastening = RAIL_SHEAR_RIGID, rail.connection = 1, rail.elastic_pad = 0;
        rail.foot_width = std::max(30.0, std::floor(0.5 * g.b_fo));
    }
    if (rail.connection == 0) rail.bolt_edge_distance = std::round((low + fit * (high - low)) * 10.0) / 10.0;
    // Crane classes S4 to S9: |e_y| >= max(b_k/4, t_w/2) (EN 1993-6 5.7.3(2)), up to a fifth above.
    if (rail.crane_class > 3 && r->wheel_load_position == 0) {
        const double limit = std::max(rail.head_width / 4.0, g.t_w / 2.0);
        r->e_y = std::ceil(limit * (1.0 + 0.2 * fit) * 10.0) / 10.0;
    }
}

std::string Rail_Text(const Rail& r) {
    char text[128];
    std::snprintf(text, sizeof text, "rail kind %d size %d wear %d fastening %d connection %d pad %d (%.0f x %.0f, a %.0f)",
                  r.kind, r.size, r.wear, r.fastening, r.connection, r.pad, r.width, r.height, r.throat);
    return text;
}

// The wheel: top flange on the rail, or an underslung crane's wheel on the bottom flange at its
// distance n_y from the flange tip, in the span, at the girder end (supported or not) or at a
// buffer stop.
struct Wheel {
    int bottom = 0, location = 1, reinforced = 0;
    double n_y = 0, x_e = 0, e_y = 0, a_R = 0;
    // the transverse stiffeners that hold the top flange of a crane runway against the twist of
    // an eccentric wheel (EN 1993-6 5.7.3: their spacing a), at a times the girder height
    double spacing = 0, stiffener_t = 0;
    double fit = 0.5;  // where e_y of S4-S9 and the clamp bolts' e_s lie within their admissible range
};

Wheel Draw_Wheel(SweepDraw& d, double rail_width) {
    Wheel w;
    w.bottom = d.Chance(0.3);
    w.location = d.Chance(0.6) ? 1 : Pick(d, {0, 2, 3});
    w.reinforced = d.Chance(0.2);
    w.n_y = d.Mm(15, 60);
    w.x_e = d.Mm(100, 1500);
    w.e_y = std::round(d.Real(0.0, 0.25) * rail_width * 10.0) / 10.0;
    w.a_R = d.Chance(0.5) ? 0.0 : d.Mm(150, 3000);
    w.spacing = d.Real(0.8, 4.0);
    w.stiffener_t = Pick(d, {8.0, 10.0, 12.0, 15.0, 20.0});
    w.fit = d.Real(0.0, 1.0);
    // An underslung crane's wheels run in pairs on either side of the web: the axles' distance
    // a_R is its input (0 is refused, "Abstand der Radachsen").
    if (w.bottom && w.a_R <= 0.0) w.a_R = d.Mm(150, 3000);
    return w;
}

void Set_Wheel(PositionRecord* r, const Wheel& w) {
    r->wheel_load_position = w.bottom;
    r->check_location = w.location;
    r->bottom_flange_reinforced = w.reinforced;
    r->n_y = w.n_y;
    r->x_e = w.x_e;
    r->e_y = w.bottom ? 0.0 : w.e_y;
    r->a_R = w.a_R;
    // A crane wheel on the top flange stands between transverse stiffeners: flats 0.8 times the
    // flange's outstand wide over the clear web, a = spacing times the girder height (an eccentric
    // wheel without them is refused, and the checks of the top flange were never reached).
    // Under an underslung crane's wheel the same stiffeners (the example's would not fit every
    // flange).
    if (r->crane_runway) {
        const ProfileRecord& g = r->girder_profile;
        r->transverse_stiffeners = 1;
        r->transverse_spacing = std::round(w.spacing * g.h);
        ProfileRecord& q = r->transverse_profile;
        const MaterialRecord material = g.material;
        Reset_Profile_Record(&q);
        q.type = PROFILE_FLAT_BAR;
        q.h = std::floor(0.8 * (std::min(g.b_fo, g.b_fu) - g.t_w) / 2.0);
        q.t_w = w.stiffener_t;
        q.material = material;
        // welded on all round with fillets of 0.4 t (at least 3 mm), as the page asks for them
        r->transverse_weld_web = r->transverse_weld_flange = std::max(3.0, std::round(0.4 * w.stiffener_t));
    }
}

std::string Wheel_Text(const Wheel& w) {
    char text[192];
    std::snprintf(text, sizeof text,
                  "wheel on the %s flange (location %d, n_y %.0f, x_e %.0f, reinforced %d), e_y %.1f, a_R %.0f, "
                  "stiffeners %.0f at %.2f h",
                  w.bottom ? "bottom" : "top", w.location, w.n_y, w.x_e, w.reinforced, w.e_y, w.a_R, w.stiffener_t,
                  w.spacing);
    return text;
}

// The coverage groups of a crane wheel's girder, rail and wheel.
std::vector<std::string> Crane_Groups(const Girder& g, const Rail& rail, const Wheel& w, int crane_class) {
    static const char* const kFamilies[] = {"girder rolled", "girder sloped flanges", "girder welded", "girder channel",
                                            "girder box"};
    static const char* const kRails[] = {"rail flat bar", "rail form A", "rail form F", "rail special"};
    static const char* const kLocations[] = {"bottom wheel at the end", "bottom wheel in the span",
                                             "bottom wheel at a buffer stop", "bottom wheel at a supported end"};
    std::vector<std::string> groups = {"class S" + std::to_string(crane_class), kFamilies[g.family]};
    if (w.bottom) groups.push_back(kLocations[std::clamp(w.location, 0, 3)]);
    else groups.push_back(std::string(kRails[std::clamp(rail.kind, 0, 3)]) + (rail.fastening == RAIL_FLOATING ? " floating" : " shear-rigid"));
    groups.push_back(w.a_R > 0 ? "wheel pair" : "single wheel");
    return groups;
}

// 162: a crane-runway girder of any family under its wheel, two to four combinations.
SweepCase Fatigue_Case(SweepDraw& d) {
    const Girder g = Draw_Girder(d);
    Rail rail = Draw_Rail(d);
    // the fatigue page offers intermittent welds opposite only (the pages' combination table,
    // variant_records/input_combinations.h): a staggered draw becomes opposite, the stream kept
    if (!Rail_Connection_Offered(rail.kind, rail.fastening, rail.connection, 0)) rail.connection = 2;
    const Wheel wheel = Draw_Wheel(d, rail.width);
    const int grade = Pick(d, kGrades);
    const int crane_class = d.Int(0, 9);
    const double F = d.Mm(5e3, 2e5);
    const int rows = d.Int(2, 4);  // the fatigue variant's table holds two rows at least
    const double M_ref = d.Real(20e6, 400e6), V_ref = d.Real(20e3, 400e3);
    const unsigned row_start = static_cast<unsigned>(d.engine());
    char text[160];
    std::snprintf(text, sizeof text, ", grade %d, S%d, F_z = %.0f N, %d rows, M %.0f, V %.0f", grade, crane_class, F,
                  rows, M_ref, V_ref);
    SweepCase c;
    c.application = 162;
    c.description = Girder_Text(g) + ", " + Rail_Text(rail) + ", " + Wheel_Text(wheel) + text;
    c.groups = Crane_Groups(g, rail, wheel, crane_class);
    c.build = [=](PositionRecord* r) {
        SweepDraw rd{std::mt19937_64(row_start)};
        Set_Girder(r, g, grade);
        Set_Rail(&r->rail, rail);
        Set_Wheel(r, wheel);
        r->fatigue.notch_point_count = 0;
        r->rail.crane_class = crane_class;
        Fit_Rail(r, wheel.fit);
        r->F_z_Ed = F;
        Sweep_Set_Rows(r, rd, rows, 0.0, V_ref, M_ref, false);
    };
    return c;
}

// 163: a crane wheel (on a rail or an underslung crane's) or another transverse load, with or
// without ribs, loads from tiny to failing.
SweepCase Load_Introduction_Case(SweepDraw& d) {
    const Girder g = Draw_Girder(d);
    const Rail rail = Draw_Rail(d);
    const Wheel wheel = Draw_Wheel(d, rail.width);
    const bool crane = d.Chance(0.6);
    const int kind = d.Int(LOAD_CROSSING_GIRDER, LOAD_OTHER);
    // where a page can put it: a support stands at the intermediate support or at the girder end,
    // never in the span (the page greys that place and the validation takes it to the support at
    // once, so the writer could not write it; a file holding it is refused)
    const int drawn_location = d.Int(0, 2);
    const int location = !crane && !Load_Location_Offered(kind, drawn_location) ? 1 : drawn_location;
    const double end_distance = d.Mm(0, 400);
    // s_s of every length: none (a point load), short, up to one and a half girder heights.
    const double t_p = d.Mm(10, 40), a_w = Pick(d, {4.0, 5.0, 6.0}), b_eff = d.Mm(80, 300);
    const double s_s = d.Chance(0.15) ? 0.0 : d.Chance(0.5) ? d.Mm(10, 150) : d.Mm(150, 1.5 * g.h);
    const bool ribs = !crane && d.Chance(0.5);
    const double rib_t = Pick(d, {8.0, 10.0, 12.0, 15.0}), rib_b = d.Mm(60, 110), rib_l = d.Chance(0.5) ? 0.0 : d.Mm(100, 300);
    const bool patch = d.Chance(0.8);
    const double scale = std::pow(10.0, d.Real(-1.3, 0.5));
    const double F = std::round(scale * 110000.0);
    const int grade = Pick(d, kGrades);
    const int rows = d.Int(1, 3);
    const unsigned row_start = static_cast<unsigned>(d.engine());
    // Every crane class, the serviceability and the ultimate check each on or off (at least one).
    const int crane_class = d.Int(0, 9);
    const int checks = d.Chance(0.6) ? 3 : d.Int(1, 2);  // bit 1 serviceability, bit 2 ultimate
    char text[256];
    std::snprintf(text, sizeof text,
                  ", %s, kind %d at %d (c %.0f, t_p %.0f, a_w %.0f, b_eff %.0f, s_s %.0f), ribs %d (%.0f x %.0f, l %.0f), "
                  "patch %d, grade %d, F_z,Ed = %.0f N, %d rows, S%d, checks %d",
                  crane ? "crane" : "no crane", kind, location, end_distance, t_p, a_w, b_eff, s_s, ribs ? 1 : 0, rib_b,
                  rib_t, rib_l, patch ? 1 : 0, grade, F, rows, crane_class, checks);
    SweepCase c;
    c.application = 163;
    c.description = Girder_Text(g) + ", " + Rail_Text(rail) + ", " + Wheel_Text(wheel) + text;
    static const char* const kKinds[] = {"load crossing girder", "load welded plate", "load support", "load other"};
    static const char* const kPlaces[] = {"load in the span", "load at a support", "load at the girder end"};
    if (crane) {
        c.groups = Crane_Groups(g, rail, wheel, crane_class);
        if (!wheel.bottom) c.groups.push_back(std::string("crane wheel ") + kPlaces[std::clamp(location, 0, 2)]);
        if (!wheel.bottom && location == 2 && wheel.a_R > 0) c.groups.push_back("two crane wheels at the girder end");
    } else {
        c.groups = {kKinds[std::clamp(kind, 0, 3)], kPlaces[std::clamp(location, 0, 2)],
                    ribs ? (rib_l > 0 ? "ribs ending in the web" : "ribs full height") : "no ribs",
                    wheel.a_R > 0 ? "two loads" : "one load"};
    }
    c.groups.push_back(patch ? "transverse-load buckling" : "no transverse-load buckling");
    c.groups.push_back(checks == 3 ? "SLS and ULS" : checks == 1 ? "SLS only" : "ULS only");
    if (!crane && ribs && wheel.a_R > 0) c.groups.push_back("ribs under one of two loads");
    if (!crane && kind == LOAD_OTHER)
        c.groups.push_back(std::string("load other on the ") + (wheel.bottom ? "bottom" : "top") + " flange, s_s " +
                           (s_s <= 0 ? "0" : s_s < 150 ? "short" : "long"));
    c.build = [=](PositionRecord* r) {
        SweepDraw rd{std::mt19937_64(row_start)};
        Set_Girder(r, g, grade);
        r->crane_runway = crane;
        Set_Rail(&r->rail, rail);
        Set_Wheel(r, wheel);
        LoadIntroductionParameters& li = r->load_introduction;
        li.check_patch_loading = patch;
        li.check_sls = (checks & 1) != 0;
        li.check_uls = (checks & 2) != 0;
        r->rail.crane_class = crane_class;
        // A crane wheel on the top flange in the span, at an intermediate support or at the
        // girder end, one wheel or two (a_R).
        li.check_location = location;
        li.end_distance = end_distance;
        if (crane) Fit_Rail(r, wheel.fit);
        if (!crane) {
            li.load_kind = kind;
            li.t_p_or_b_eff = kind == LOAD_WELDED_PLATE ? t_p : b_eff;
            li.a_w = a_w;
            r->s_s = s_s;
            li.with_ribs = ribs;
            if (ribs) {
                r->transverse_stiffeners = 1;
                ProfileRecord& q = r->transverse_profile;
                const MaterialRecord material = r->girder_profile.material;
                Reset_Profile_Record(&q);
                q.type = PROFILE_FLAT_BAR;
                q.h = rib_b, q.t_w = rib_t, q.b_fo = rib_l;
                q.material = material;
            }
        }
        r->F_z_Ed = std::round(F / 1.35);
        r->F_z_Ed_uls = F;
        Sweep_Set_Rows(r, rd, rows, 0.0, scale * 100e3, scale * 100e6, true);
    };
    return c;
}

}  // namespace

SweepCase Sweep_Generate_Crane(int application, SweepDraw& d) {
    return application == 162 ? Fatigue_Case(d) : Load_Introduction_Case(d);
}

namespace {

std::string Number(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

// The share of a rolled I section that its four root fillets make: of the area, 4 (1 - π/4) r²
// against A, and of the second moment, that area at the fillets' centroids (a distance
// r (10 - 3π)/(12 - 3π) = 0.2234 r from the flange's inner face) against I_y.  A utilisation of a
// rolled girder lies within the larger share (with a margin of a fifth) of that of the welded
// girder of the same plates whose weld legs equal r.
double Fillet_Share(const ProfileRecord& p) {
    const double r = p.r_o;
    const double area = 4.0 * (1.0 - M_PI / 4.0) * r * r;
    const double z = p.h / 2.0 - p.t_fo - r * (10.0 - 3.0 * M_PI) / (12.0 - 3.0 * M_PI);
    const double share_A = p.A > 0 ? area / p.A : 1.0;
    const double share_I = p.I_y > 0 ? area * z * z / p.I_y : 1.0;
    return 1.2 * std::max(share_A, share_I);
}

}  // namespace

void Sweep_Check_Crane_Relations(int application, const SweepMaker& make, std::vector<SweepViolation>& out) {
    if (application != 162 && application != 163) return;
    PositionRecord probe{};
    const bool made = make(&probe);
    ProfileRecord girder{};
    // Ribs count as reaching the flange where they end within the junction's fillet (r of the
    // rolled girder, a·√2 of the welded one): whether the web needs the check of EN 1993-1-5 6
    // at all hangs on the fillet there.
    const bool ribs = made && probe.load_introduction.with_ribs && probe.transverse_stiffeners;
    if (made) {
        Copy_Profile_Record(&probe.girder_profile, &girder);
        Check_Profile_Record(&girder, nullptr, 0, "");
    }
    Free_Position_Record(&probe);
    if (!made) return;

    // A channel or a box: the variant takes I girders only and must say so.
    if (!Is_Profile_Type_of_Family(PROFILE_I, girder.type)) {
        const SweepResult r = Sweep_Result_Of(make, nullptr);
        Sweep_Coverage_Relation("refused");
        if (r.input_error.find("Doppel-T") == std::string::npos)
            out.push_back({"refused", "a girder of type " + std::to_string(girder.type) + " taken with the message '" +
                                          r.input_error + "'", r.list});
        if (r.verdict == SWEEP_VERDICT_OK) out.push_back({"refused", "a girder that is no I girder verified", r.list});
        return;
    }

    // 163: the rolled girder against the welded girder of its plates (weld legs a·√2 = r).
    double slope = 0.0;
    if (application != 163 || ribs || girder.source != PROFILE_ROLLED || Get_Rolled_Flange_Taper(&girder, &slope, nullptr) ||
        girder.r_o <= 0.0)
        return;
    const SweepResult rolled = Sweep_Result_Of(make, nullptr);
    const SweepResult welded = Sweep_Result_Of(make, [&](PositionRecord* r) {
        Sweep_Set_Welded_Girder(&r->girder_profile, girder.h, girder.t_w, girder.b_fo, girder.t_fo, girder.b_fu, girder.t_fu);
        r->girder_profile.a_o = r->girder_profile.a_u = girder.r_o / std::sqrt(2.0);
    });
    if (!rolled.input_error.empty() || !welded.input_error.empty()) {
        Sweep_Coverage_Relation("welded", "an input error");
        return;
    }
    Sweep_Coverage_Relation("welded");
    const std::map<std::string, double> tolerances = {{"U_Querlastbeulen", 1e-3}, {"U_Interaktion", Fillet_Share(girder)}};
    std::map<std::string, double> theirs(welded.values.begin(), welded.values.end());
    for (const auto& [name, v] : rolled.values) {
        const auto it = theirs.find(name);
        const auto tolerance = tolerances.find(name);
        if (it == theirs.end() || tolerance == tolerances.end() || v < -0.001 || it->second < -0.001) continue;
        if (std::fabs(v - it->second) > tolerance->second * std::max(std::fabs(v), std::fabs(it->second)) + 1e-4)
            out.push_back({"welded", name + ": rolled " + Number(v) + " against welded " + Number(it->second) +
                                         " (tolerance " + Number(tolerance->second) + ")", welded.list});
    }
}
