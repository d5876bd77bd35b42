// The sweep's girders and stiffeners of 160 beyond the welded I girder with flats: box girders
// (two webs, stiffeners on the webs and on either flange), catalogue profiles with parallel and
// sloped flanges, every longitudinal stiffener shape the girder page offers (flat, angle, T,
// half I, channel U and C, closed trapezoid) on either face or both, transverse stiffeners of
// every shape, the check at an intermediate support or a free girder end with a rigid or
// non-rigid end post, and shear lag.  The choice is drawn from a stream of its own, so that the
// rest of a case is drawn as before.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/base.h"
#include "section_records/section_records.h"
#include "sweep/sweep.h"

namespace {

// Catalogue girders: parallel flanges (HE, IPE) and sloped flanges (I, IPN: 14 %).
const char* const kCatalogue[] = {"HE1000A", "HE900B", "HE800A", "HE650B", "IPE600", "IPE500",
                                  "I600", "I550", "I500", "IPN450", "I400"};
// The longitudinal and transverse stiffener shapes of the girder page.
const int kStiffenerTypes[] = {PROFILE_FLAT_BAR, PROFILE_ANGLE, PROFILE_T, PROFILE_HALF_I,
                               PROFILE_U, PROFILE_C, PROFILE_TRAPEZOID};

}  // namespace

const char* Sweep_Stiffener_Type_Name(int type) {
    switch (type) {
        case PROFILE_FLAT_BAR: return "flat";
        case PROFILE_ANGLE: return "angle";
        case PROFILE_T: return "T";
        case PROFILE_HALF_I: return "half I";
        case PROFILE_U: return "U";
        case PROFILE_C: return "C";
        case PROFILE_TRAPEZOID: return "trapezoid";
        default: return "?";
    }
}

namespace {

double Uniform(std::mt19937_64& e, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(e);
}
int Integer(std::mt19937_64& e, int low, int high) { return std::uniform_int_distribution<int>(low, high)(e); }

// A stiffener of the type standing out by about `height` (mm) from the plate, of thickness t.
void Set_Stiffener(ProfileRecord* p, int type, double height, double t, double ratio, const MaterialRecord& m) {
    Reset_Profile_Record(p);
    p->source = PROFILE_PARAMETRIC;
    p->type = type;
    p->material = m;
    height = std::round(height);
    const double leg = std::max(std::round(ratio * height), std::round(3.0 * t));
    switch (type) {
        case PROFILE_FLAT_BAR: p->h = height, p->t_w = t; break;
        case PROFILE_ANGLE: p->h = height, p->t_w = t, p->b_fo = leg, p->t_fo = t; break;
        case PROFILE_T:
        case PROFILE_HALF_I: p->h = height, p->t_w = t, p->b_fo = leg + t, p->t_fo = t; break;
        case PROFILE_U:
        case PROFILE_C:
            // a channel stands on its legs: b_fo from the plate, the back h parallel to it
            p->h = std::max(leg, 4.0 * t), p->t_w = t, p->b_fo = height, p->t_fo = t;
            p->b_fu = p->b_fo, p->t_fu = p->t_fo;
            break;
        case PROFILE_TRAPEZOID:
            // a closed trough: foot on the plate wider than its far flange, walls of t
            p->h = height, p->t_w = std::min(t, 8.0), p->t_fo = std::min(t, 8.0);
            p->b_fo = std::max(std::round(0.4 * height), 40.0);
            p->b_fu = std::round(p->b_fo + (0.4 + 0.6 * ratio) * height);
            break;
    }
}

}  // namespace

Sweep160Shapes Sweep_Draw_160_Shapes(std::uint64_t seed) {
    std::mt19937_64 e(seed);
    Sweep160Shapes s;
    const double girder = Uniform(e, 0.0, 1.0);
    s.girder = girder < 0.55 ? 0 : girder < 0.75 ? 1 : 2;
    s.catalogue = kCatalogue[Integer(e, 0, static_cast<int>(std::size(kCatalogue)) - 1)];
    s.stiffener_type = kStiffenerTypes[Integer(e, 0, static_cast<int>(std::size(kStiffenerTypes)) - 1)];
    s.stiffener_ratio = Uniform(e, 0.3, 0.8);
    s.transverse_type = kStiffenerTypes[Integer(e, 0, static_cast<int>(std::size(kStiffenerTypes)) - 1)];
    s.transverse_t = std::round(Uniform(e, 8.0, 25.0));
    s.overhang = Uniform(e, 0.0, 1.0) < 0.5 ? 0.0 : Uniform(e, 0.0, 0.2);
    s.box_width = Uniform(e, 0.3, 1.0);
    s.box_slope = Uniform(e, 0.0, 1.0) < 0.7 ? 0.0 : Uniform(e, -0.15, 0.15);
    s.flange_stiffeners[0] = Uniform(e, 0.0, 1.0) < 0.5 ? 0 : Integer(e, 1, 2);
    s.flange_stiffeners[1] = Uniform(e, 0.0, 1.0) < 0.7 ? 0 : Integer(e, 1, 2);
    s.flange_type = Uniform(e, 0.0, 1.0) < 0.5 ? PROFILE_FLAT_BAR : PROFILE_TRAPEZOID;
    s.shear_lag = Uniform(e, 0.0, 1.0) < 0.3;
    s.shear_lag_length = Uniform(e, 2.0, 20.0);
    const double location = Uniform(e, 0.0, 1.0);
    s.check_location = location < 0.75 ? 0 : location < 0.9 ? 1 : 2;
    s.support_stiffener = Integer(e, 0, 2);
    s.free_edge = Uniform(e, 0.0, 2.0);
    return s;
}

std::string Sweep_Describe_160_Shapes(const Sweep160Shapes& s) {
    char text[320];
    const char* girder = s.girder == 0 ? "welded I" : s.girder == 1 ? "box" : s.catalogue;
    std::snprintf(text, sizeof text,
                  "%s, stiffeners %s (%.2f), transverse %s t %.0f, box width %.2f slope %.2f overhang %.2f, "
                  "flange stiffeners %d/%d %s, shear lag %d (L_e %.1f h), location %d, end post %d (c %.2f h)",
                  girder, Sweep_Stiffener_Type_Name(s.stiffener_type), s.stiffener_ratio, Sweep_Stiffener_Type_Name(s.transverse_type), s.transverse_t,
                  s.box_width, s.box_slope, s.overhang, s.flange_stiffeners[0], s.flange_stiffeners[1],
                  Sweep_Stiffener_Type_Name(s.flange_type), s.shear_lag ? 1 : 0, s.shear_lag_length, s.check_location,
                  s.support_stiffener, s.free_edge);
    return text;
}

void Sweep_Apply_160_Shapes(const Sweep160Shapes& s, PositionRecord* r) {
    ProfileRecord& g = r->girder_profile;
    const MaterialRecord material = g.material;
    const double drawn_h = g.h;
    if (s.girder == 1) {
        // A box: the webs t_w apart by b (0.3 to 1 times the girder's height), the flanges
        // b_fo, b_fu between the webs' outer faces, overhanging them by b_ue.
        const double b = std::max(std::round(s.box_width * g.h), 4.0 * g.t_w + 200.0);
        g.type = PROFILE_BOX;
        g.rolled = 0;
        g.b_fo = b;
        g.b_fu = std::round(b + s.box_slope * g.h);
        g.b_ueo = std::round(s.overhang * b), g.b_ueu = std::round(s.overhang * g.b_fu);
        g.a_o = g.a_u = 0.0;
        r->stiffener_groups[0].side = STIFFENER_RIGHT;
        for (int f = 0; f < 2; ++f) {
            StiffenerGroup& group = r->stiffener_groups[1 + f];
            const double width = f == 0 ? g.b_fo : g.b_fu, t = f == 0 ? g.t_fo : g.t_fu;
            group.count = s.flange_stiffeners[f];
            if (group.count == 0) continue;
            r->longitudinal_stiffeners = 1;
            group.first_distance = std::round(width / (group.count + 1));
            group.spacing = group.count > 1 ? group.first_distance : 0.0;
            group.side = STIFFENER_RIGHT;
            Set_Stiffener(&group.profile, s.flange_type, std::min(0.15 * width, 15.0 * t), std::max(t * 0.6, 8.0),
                          s.stiffener_ratio, material);
            if (s.flange_type == PROFILE_TRAPEZOID && group.profile.b_fu > 0.8 * group.first_distance) {
                group.profile.b_fu = std::round(0.8 * group.first_distance);
                group.profile.b_fo = std::min(group.profile.b_fo, std::round(0.5 * group.profile.b_fu));
            }
        }
    } else if (s.girder == 2) {
        const bool ipe = std::strncmp(s.catalogue, "IPE", 3) == 0 || s.catalogue[0] == 'I';
        Reset_Profile_Record(&g);
        g.source = PROFILE_ROLLED;
        g.type = ipe ? PROFILE_I : PROFILE_H;
        g.rolled = 1;
        RolledProfileHandle handle;
        Init_Profile_Manager_Access(&handle);
        Lookup_Rolled_Profile(&handle, s.catalogue);
        Copy_Rolled_Profile_to_Record(&handle, &g);
        g.material = material;
    }
    // The web stiffeners in the drawn shape, standing out no farther than the transverse
    // stiffeners leave room for; their levels scaled to the girder's height.
    StiffenerGroup& web = r->stiffener_groups[0];
    const double outstand = s.girder == 1 ? 0.25 * g.h : std::max(0.5 * (std::min(g.b_fo, g.b_fu) - g.t_w) - 5.0, 40.0);
    // a flat of h/t <= 10 mostly meets torsional buckling (I_T/I_p = t²/h² >= 5.3 f_y/E, EN
    // 1993-1-5 9.2.1(8)), so that not every position fails on it
    double t_q = std::min(s.transverse_t, std::round(0.5 * outstand));
    if (s.transverse_type == PROFILE_FLAT_BAR) t_q = std::max(t_q, std::ceil(outstand / 10.0));
    Set_Stiffener(&r->transverse_profile, s.transverse_type, outstand, t_q, 0.6, material);
    if (r->longitudinal_stiffeners && web.count > 0) {
        const double clear = outstand - (s.transverse_type == PROFILE_FLAT_BAR ? 0.0 : t_q) - 5.0;
        const double height = std::min(web.profile.h, std::max(clear, 30.0));
        Set_Stiffener(&web.profile, s.stiffener_type, height, web.profile.t_w, s.stiffener_ratio, material);
        const double k = g.h / drawn_h;
        web.first_distance = std::round(web.first_distance * k);
        web.spacing = std::round(web.spacing * k);
        if (s.stiffener_type == PROFILE_TRAPEZOID || s.stiffener_type == PROFILE_U || s.stiffener_type == PROFILE_C) {
            // a closed stiffener's foot needs room: its levels apart by more than its width
            const double foot = s.stiffener_type == PROFILE_TRAPEZOID ? web.profile.b_fu : web.profile.h;
            web.first_distance = std::max(web.first_distance, g.t_fo + foot);
            if (web.count > 1) web.spacing = std::max(web.spacing, 1.5 * foot);
            while (web.count > 1 && web.first_distance + (web.count - 1) * web.spacing > g.h - g.t_fu - foot) --web.count;
            if (web.count == 1) web.spacing = 0.0;
        } else if (web.count > 1) {
            // an open stiffener's flange or leg is wider than its stem: neighbours closer than the
            // widest part of their outline would lie inside each other (refused, not computed)
            const double width = Calc_Stiffener_Outline_Width(&web.profile, g.t_w);
            if (web.spacing - width < 1.0) {
                web.spacing = std::ceil(1.5 * width);
                while (web.count > 1 && web.first_distance + (web.count - 1) * web.spacing > g.h - g.t_fu - width)
                    --web.count;
                if (web.count == 1) web.spacing = 0.0;
            }
        }
        // the first and the last stiffener's outline (a flange, a leg, a wider foot) clear of the
        // flanges and their root radii or weld legs (reaching into them: refused, not computed)
        double c_o = 0.0, c_u = 0.0;
        Get_Profile_Junction_Fillets(&g, &c_o, &c_u, nullptr, nullptr);
        const double reach = Calc_Stiffener_Outline_Reach(&web.profile, g.t_w);
        web.first_distance = std::max(web.first_distance, std::ceil(g.t_fo + c_o + reach + 1.0));
        while (web.count > 1 &&
               g.h - (web.first_distance + (web.count - 1) * web.spacing) < g.t_fu + c_u + reach + 1.0)
            --web.count;
        if (web.count == 1) web.spacing = 0.0;
    }
    PlateBucklingParameters& p = r->plate_buckling;
    p.shear_lag = s.shear_lag ? 1 : 0;
    p.shear_lag_length = s.shear_lag ? std::round(s.shear_lag_length * g.h) : 0.0;
    p.check_location = s.check_location;
    // Without an end post a support panel carries no shear (the program's choice, χ_w = 0); in
    // the span the example's end post stays.
    if (s.check_location != 0 || s.support_stiffener != 0) p.support_stiffener = s.support_stiffener;
    p.free_edge_distance = s.check_location == 2 ? std::round(s.free_edge * g.h) : 0.0;
}
