// The numbers of a position read from its input file, each held to the range of the page field
// that shows it (section_records/input_ranges.h): the list below names each value with its
// field, in the file's units.
//
// State: none.
#include "shell/position_input_ranges.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <vector>

#include "fasteners/fasteners.h"
#include "platform/platform.h"
#include "section_records/section_records.h"

namespace {

struct Checked {
    const char* part;  // the part of the file, as the reader names it
    std::string name;  // the value's symbol
    int field;
    double value;      // in the file's units
    bool may_be_zero;  // a field the page does not show for the record's choices
};

// used: the page shows the profile for the record's choices; each dimension its type shows is
// then never 0 (its range opens above 0), the others stay 0 or hold what a former type left.
void Add_Profile(std::vector<Checked>& list, const char* part, const ProfileRecord& p, bool used) {
    const struct {
        const char* name;
        int field;
        double value;
    } dimensions[] = {
        {"h", INPUT_DEPTH, p.h},           {"t_w", INPUT_THICKNESS, p.t_w},
        {"b_fo", INPUT_WIDTH, p.b_fo},     {"t_fo", INPUT_THICKNESS, p.t_fo},
        {"b_fu", INPUT_WIDTH, p.b_fu},     {"t_fu", INPUT_THICKNESS, p.t_fu},
        {"b_üo"_cp, INPUT_OVERHANG, p.b_ueo},           {"b_üu"_cp, INPUT_OVERHANG, p.b_ueu},
        {"r_o", INPUT_OPTIONAL_DIMENSION, p.r_o},       {"r_u", INPUT_OPTIONAL_DIMENSION, p.r_u},
        {"a_o", INPUT_OPTIONAL_DIMENSION, p.a_o},       {"a_u", INPUT_OPTIONAL_DIMENSION, p.a_u},
    };
    const std::vector<const double*> shown = used ? Profile_Shown_Dimensions(&p) : std::vector<const double*>{};
    const double* fields[] = {&p.h, &p.t_w, &p.b_fo, &p.t_fo, &p.b_fu, &p.t_fu,
                              &p.b_ueo, &p.b_ueu, &p.r_o, &p.r_u, &p.a_o, &p.a_u};
    for (std::size_t i = 0; i < std::size(dimensions); ++i) {
        const bool is_shown = std::find(shown.begin(), shown.end(), fields[i]) != shown.end();
        list.push_back({part, dimensions[i].name, dimensions[i].field, dimensions[i].value, !is_shown});
    }
}

// used: the girder's steel, whose first strengths, E and beta_w every check divides by or scales
// with (a grade of the list holds them all; the strengths of the thicker ranges may stay 0).
void Add_Material(std::vector<Checked>& list, const char* part, const MaterialRecord& m, bool used) {
    for (const MaterialFieldValue& v : Material_Field_Values(m)) {
        const std::string name(v.name);
        const bool needed = used && (name == "f_y" || name == "f_u" || name == "E" || v.field == INPUT_CORRELATION_FACTOR);
        list.push_back({part, v.name, v.field, v.value, !needed});
    }
}

std::vector<Checked> Values_Of(const PositionRecord* r) {
    std::vector<Checked> list;
    const char* factors = "Teilsicherheitsbeiwerte";
    const PartialFactorSet& g = r->partial_factors;
    for (const auto& f : {std::pair{"└_M0"_cp, g.gamma_M0}, std::pair{"└_M1"_cp, g.gamma_M1},
                          std::pair{"└_M2"_cp, g.gamma_M2}, std::pair{"└_M,ser"_cp, g.gamma_M_ser}})
        list.push_back({factors, f.first, INPUT_PARTIAL_FACTOR, f.second, false});
    Add_Material(list, "Werkstoff des Trägers"_cp, r->girder_material, true);
    // a single panel of 160 takes its plate from the panel's own block
    Add_Profile(list, "Trägerquerschnitt"_cp, r->girder_profile, !(r->plate_buckling_variant && r->single_panel));

    // the rail where the page shows it: a crane runway of 162 or 163 with the wheel on the top
    // flange; its dimensions and worn section are then above 0
    const char* rail = "Kranschiene";
    const RailRecord& s = r->rail;
    const bool no_rail = !((r->fatigue_variant || r->load_introduction_variant) && r->crane_runway &&
                           r->wheel_load_position == 0);
    // a flat bar or special rail has one width, 30 mm at least on its page
    const bool one_width = s.kind == RAIL_FLAT_BAR || s.kind == RAIL_SPECIAL;
    list.push_back({rail, "b_k", one_width ? INPUT_RAIL_WIDTH : INPUT_RAIL_DIMENSION, s.head_width, no_rail});
    list.push_back({rail, "b_r", one_width ? INPUT_RAIL_WIDTH : INPUT_RAIL_DIMENSION, s.foot_width, no_rail});
    list.push_back({rail, "h", INPUT_RAIL_DIMENSION, s.height, no_rail});
    list.push_back({rail, "h'", INPUT_RAIL_DIMENSION, s.worn_height, no_rail});
    list.push_back({rail, "A'", INPUT_WORN_RAIL_AREA, s.area, no_rail});
    list.push_back({rail, "I'_y", INPUT_WORN_RAIL_BENDING, s.I_y, no_rail});
    list.push_back({rail, "I'_t", INPUT_WORN_RAIL_TORSION, s.I_t, no_rail});
    list.push_back({rail, "a_w", INPUT_OPTIONAL_DIMENSION, s.weld_throat, true});
    // the segments of intermittent welds, which 163's page asks for (162's asks for none)
    const bool segments = !no_rail && r->load_introduction_variant && s.fastening == RAIL_SHEAR_RIGID &&
                          (s.connection == 2 || s.connection == 3);
    list.push_back({rail, "l_w", segments ? INPUT_WELD_SEGMENT_LENGTH : INPUT_LENGTH_MM, s.weld_segment_length,
                    !segments});
    list.push_back({rail, "e_s", INPUT_CLAMP_DISTANCE, s.bolt_edge_distance, true});

    const char* buckling = "Beulparameter";
    const PlateBucklingParameters& p = r->plate_buckling;
    // the length of shear lag where the check of shear lag is switched on
    list.push_back({buckling, "L_e", INPUT_SHEAR_LAG_LENGTH, p.shear_lag_length,
                    !(r->plate_buckling_variant && p.shear_lag)});
    list.push_back({buckling, "c", INPUT_LENGTH_MM, p.free_edge_distance, true});
    for (int i = 0; i < 3; ++i) list.push_back({buckling, "║_cr"_cp, INPUT_AMPLIFIER, p.given_alpha_cr[i], true});
    for (int i = 0; i < PLATE_BUCKLING_STRESS_COMBINATIONS; ++i) {
        list.push_back({buckling, "╠_Ed,o"_cp, INPUT_STRESS, p.sigma_top[i], true});
        list.push_back({buckling, "╠_Ed,u"_cp, INPUT_STRESS, p.sigma_bottom[i], true});
        list.push_back({buckling, "Í_Ed"_cp, INPUT_STRESS, p.tau[i], true});
        list.push_back({buckling, "╠_Ed,z"_cp, INPUT_STRESS, p.sigma_z[i], true});
    }

    const char* fatigue = "Ermüdungsparameter"_cp;
    const FatigueParameters& f = r->fatigue;
    list.push_back({fatigue, "┼_╠"_cp, INPUT_DAMAGE_FACTOR, f.lambda_sigma, true});
    list.push_back({fatigue, "┼_Í"_cp, INPUT_DAMAGE_FACTOR, f.lambda_tau, true});
    list.push_back({fatigue, "┼_╠+"_cp, INPUT_DAMAGE_FACTOR, f.lambda_sigma_plus, true});
    list.push_back({fatigue, "┼_Í+"_cp, INPUT_DAMAGE_FACTOR, f.lambda_tau_plus, true});
    list.push_back({fatigue, "└_Mf"_cp, INPUT_PARTIAL_FACTOR, f.gamma_mf_settings.gamma_Mf, true});
    for (const NotchPoint& n : f.notch_points) {
        list.push_back({fatigue, "ú╠_x,Rd"_cp, INPUT_FATIGUE_STRENGTH, n.delta_sigma_x_Rd, true});
        list.push_back({fatigue, "úÍ_Rd"_cp, INPUT_FATIGUE_STRENGTH, n.delta_tau_Rd, true});
        list.push_back({fatigue, "ú╠_z,Rd"_cp, INPUT_FATIGUE_STRENGTH, n.delta_sigma_z_Rd, true});
    }

    const char* intro = "Parameter der Lasteinleitung";
    const LoadIntroductionParameters& li = r->load_introduction;
    const bool plate = li.load_kind == LOAD_WELDED_PLATE, support = li.load_kind == LOAD_SUPPORT;
    // the kind of load is shown for a girder of 163 that is no crane runway
    const bool kind_shown = r->load_introduction_variant && !r->crane_runway;
    // one value for the plate's thickness or the bearing length, by the kind of load
    if (support) list.push_back({intro, "b_eff", INPUT_LENGTH_MM, li.t_p_or_b_eff, true});
    if (plate) list.push_back({intro, "t_p", INPUT_THICKNESS, li.t_p_or_b_eff, !kind_shown});
    list.push_back({intro, "a_w", INPUT_WELD_THROAT, li.a_w, !(kind_shown && plate)});
    list.push_back({intro, "c", INPUT_LENGTH_MM, li.end_distance, true});
    Add_Profile(list, intro, li.load_carrier_profile, kind_shown && li.load_kind == LOAD_CROSSING_GIRDER);

    // the loads are taken as their amounts, as the pages take them
    const char* loads = "Lasttabellen";
    const char* vertical = r->load_introduction_variant ? "F_z,Ed,ser" : r->plate_buckling_variant ? "F_z,Ed" : "F_z";
    list.push_back({loads, vertical, INPUT_FORCE, std::fabs(r->F_z_Ed), true});
    list.push_back({loads, "F_z,Ed", INPUT_FORCE, std::fabs(r->F_z_Ed_uls), true});
    list.push_back({loads, "H_Ed,ser", INPUT_FORCE, std::fabs(r->H_Ed), true});
    list.push_back({loads, "H_Ed", INPUT_FORCE, std::fabs(r->H_Ed_uls), true});
    list.push_back({loads, "a_R", INPUT_LENGTH_CM, r->a_R, true});
    list.push_back({loads, "s_s", INPUT_LENGTH_MM, r->s_s, true});
    list.push_back({loads, "e_y", INPUT_ECCENTRICITY, r->e_y, true});
    list.push_back({loads, "n_y", INPUT_LENGTH_MM, r->n_y, true});
    list.push_back({loads, "x_e", INPUT_LENGTH_CM, r->x_e, true});
    // every row of both tables, named by its table and number as the page counts them
    const struct {
        const char* table;
        int count;
        const LoadRow* rows;
    } tables[] = {{"Schnittgrößen"_cp, r->force_count, r->force_rows}, {"GZT", r->gzt_count, r->gzt_rows}};
    for (const auto& t : tables) {
        for (int i = 0; t.rows != nullptr && i < t.count; ++i) {
            const LoadRow& row = t.rows[i];
            const std::string at = std::string(" (") + t.table + ", Zeile " + std::to_string(i + 1) + ")";
            for (const auto& v : {Checked{loads, "N" + at, INPUT_SECTION_FORCE, row.N, false},
                                  Checked{loads, "V_z" + at, INPUT_SECTION_FORCE, row.Vz, false},
                                  Checked{loads, "M_y" + at, INPUT_SECTION_MOMENT, row.My, false},
                                  Checked{loads, "V_y" + at, INPUT_SECTION_FORCE, row.Vy, false},
                                  Checked{loads, "M_z" + at, INPUT_SECTION_MOMENT, row.Mz, false},
                                  Checked{loads, "M_x" + at, INPUT_SECTION_MOMENT, row.Mx, false}})
                list.push_back(v);
        }
    }

    // a stiffener group counted and switched on (the flange groups of a box girder only), a
    // transverse stiffener of a girder that takes stiffeners: their dimensions above 0, and a
    // rib's weld to the web in 163
    const char* stiffeners = "Steifen";
    const ProfileRecord& girder = r->girder_profile;
    const bool single_panel = r->plate_buckling_variant && r->single_panel;
    const bool takes = single_panel || !(Is_Profile_Type_of_Family(11, girder.type) || Is_Profile_Type_of_Family(9, girder.type));
    const bool ribs = r->load_introduction_variant && r->load_introduction.with_ribs;
    for (int g = 0; g < STIFFENER_GROUP_COUNT; ++g) {
        const StiffenerGroup& group = r->stiffener_groups[g];
        const bool used = r->longitudinal_stiffeners && takes && group.count > 0 &&
                          (g == GROUP_WEB || (girder.type == PROFILE_BOX && !single_panel));
        list.push_back({stiffeners, "d_st,0", INPUT_LENGTH_MM, group.first_distance, true});
        list.push_back({stiffeners, "d_st", INPUT_LENGTH_MM, group.spacing, true});
        // (files before version 7 hold no a_st: it stays 0 there, read and kept; the calculation
        // refuses the web's group then, naming the throat)
        if (r->fatigue_variant) list.push_back({stiffeners, "a_st", INPUT_WELD_THROAT, group.extra_length, true});
        Add_Profile(list, stiffeners, group.profile, used);
    }
    Add_Profile(list, stiffeners, r->transverse_profile, r->transverse_stiffeners && takes && !ribs);
    list.push_back({stiffeners, "c_st", INPUT_CUTOUT, r->transverse_cutout, true});
    // the welds of a rib carry its load into the web: never 0 there; 162's throats may be 0 in a
    // file as not given (the calculation refuses them then, naming the throat)
    const TransverseWeldFields welds = Transverse_Weld_Fields(r);
    list.push_back({stiffeners, "a_st,w", welds.web, r->transverse_weld_web, !(welds.shown && ribs)});
    list.push_back({stiffeners, "a_st,f", welds.flange, r->transverse_weld_flange, true});
    // in plate buckling the length of the buckling panel, which every check divides by
    if (r->plate_buckling_variant)
        list.push_back({stiffeners, "a", INPUT_PANEL_LENGTH, r->transverse_spacing, false});
    else
        list.push_back({stiffeners, "a", INPUT_STIFFENER_SPACING, r->transverse_spacing, true});
    return list;
}

}  // namespace

TransverseWeldFields Transverse_Weld_Fields(const PositionRecord* r) {
    TransverseWeldFields f{false, INPUT_WELD_THROAT, INPUT_OPTIONAL_DIMENSION, false};
    if (r == nullptr || !r->transverse_stiffeners) return f;
    if (r->load_introduction_variant && r->load_introduction.with_ribs) {
        f.shown = true;
    } else if (r->fatigue_variant) {
        f.shown = f.fatigue = true;
        f.flange = INPUT_WELD_THROAT;
    }
    return f;
}

std::string Position_Value_Out_Of_Range(const PositionRecord* r) {
    if (r == nullptr) return std::string();
    for (const Checked& c : Values_Of(r)) {
        if (c.may_be_zero && c.value == 0.0) continue;
        const std::string outside = Value_Out_Of_Range_Text(c.field, c.name, c.value);
        if (!outside.empty()) return std::string(c.part) + ": " + outside;
    }
    // the number of stiffeners of a group as its field takes it: a flange group up to 5, the web
    // up to 5 on a girder and up to 15 in a single buckling panel of the plate-buckling program
    // (whose field keeps its count when the girder is chosen again); a count beyond is refused,
    // never cut to the field's limit.  Switched off, the counts are hidden and not looked at.
    static const char* const kGroupNames[STIFFENER_GROUP_COUNT] = {"n_st (Steg)", "n_st (Obergurt)",
                                                                   "n_st (Untergurt)"};
    for (int g = 0; r->longitudinal_stiffeners && g < STIFFENER_GROUP_COUNT; ++g) {
        const int most = g == GROUP_WEB && r->plate_buckling_variant ? PANEL_STIFFENERS_MAX : GIRDER_STIFFENERS_MAX;
        const int count = r->stiffener_groups[g].count;
        if (count > most)
            return "Steifen: " + std::string(kGroupNames[g]) + " = " + std::to_string(count) + " (erlaubt: " +
                   Input_Range_Text(InputBounds{0.0, false, static_cast<double>(most), false, false, "", nullptr}) +
                   ")";
    }
    // the print list's detail level and the end result's tolerance as the print-settings pages
    // offer them
    const std::string print = Print_Settings_Out_Of_Range_Text(r->print_settings.detail_level, r->print_settings.tolerance);
    if (!print.empty()) return "Druckeinstellungen: " + print;
    // the rail's clamp bolts, held as their block holds them
    const std::string bolts = Fastener_Value_Out_Of_Range(&r->rail.clamp_bolts);
    if (!bolts.empty()) return "Kranschiene: " + bolts;
    return std::string();
}
