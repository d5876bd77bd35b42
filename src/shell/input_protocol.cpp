// Input protocol, prerequisites and detail figure of the position (see input_protocol.h).  Every
// line goes through Write_OLI_Line with the line prefix; "╬" is the print list's mark-up byte.
#include "shell/input_protocol.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/base.h"
#include "nad/nad.h"
#include "drawings/drawings.h"
#include "platform/platform.h"
#include "section_records/section_records.h"
#include "shell/load_table_print.h"
#include "shell/position_record_access.h"

namespace {

constexpr double kTolerance = 0.001;
constexpr double kForceCounts = 10.0;  // a transverse force counts above 10 N

void Indent(double cm) { Set_OLI_Left_Indent(Get_OLI_Left_Indent() + cm); }

// A weld throat as the list states the input: one decimal, or every digit the file holds when it
// has more (a throat of 0.05 mm is taken as it is and shown so, never as "0.1" or not at all).
std::string Throat_Text(double a) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", a);
    if (std::fabs(std::atof(text) - a) < 1e-9) return text;
    return File_Digits_Text(a);
}

// The side as the page offers it; nothing where it offers none (a box, a single panel).
const char* Side_Text(const PositionRecord* r, int g) {
    if (!Stiffener_Side_Offered(r, g)) return "";
    const int side = r->stiffener_groups[g].side;
    if (side == STIFFENER_LEFT) return " (links)";
    if (side == STIFFENER_BOTH_SIDES) return " (beidseitig)";
    return " (rechts)";
}

bool Stress_Mode(const PositionRecord* r) {
    return r->plate_buckling_variant && r->single_panel && r->plate_buckling.method == PLATE_BUCKLING_METHOD_REDUCED_STRESS &&
           r->plate_buckling.given_stresses;
}

// Count line, profile and distances of one stiffener group (group 0 the web).
void Print_Stiffener_Group(PositionRecord* r, int g, FILE* s, int level, int additional) {
    StiffenerGroup& group = r->stiffener_groups[g];
    Write_OLI_Line(s, "%s: Anzahl n╬\\st╬r = %d\n"_cp, Side_Text(r, g), group.count);
    if (group.count <= 0) return;
    Indent(0.3);
    Write_OLI_Line(s, "%s", LinePrefixText);
    Print_Profile_Parameters(&group.profile, s, level > 1, additional, 0);
    Write_OLI_Line(s, "\n");
    Write_OLI_Line(s, "%sAbstand der%s Steife", LinePrefixText, group.count > 1 ? " ersten" : "");
    if (r->single_panel)
        Write_OLI_Line(s, " von Oberkante Blech");
    else if (g > 0)
        Write_OLI_Line(s, " vom Flanschrand rechts (ohne Überstand)"_cp);
    else
        Write_OLI_Line(s, " von Oberkante Träger"_cp);
    Write_OLI_Line(s, " d╬\\st,0╬r = %.1lf mm\n"_cp, group.first_distance);
    if (group.count > 1)
        Write_OLI_Line(s, "%sgleichmäßiger Abstand der Steifen voneinander d╬\\st╬r = %.1lf mm\n"_cp, LinePrefixText,
                       group.spacing);
    // the fatigue check takes the web's stiffeners with their welds: the weld toe lies a_st sqrt 2
    // beside the stiffener
    if (r->fatigue_variant && g == 0 && group.extra_length > 0.0)
        Write_OLI_Line(s, "%sSchweißnahtdicke a╬\\st╬r = %s mm\n"_cp, LinePrefixText,
                       Throat_Text(group.extra_length).c_str());
    Indent(-0.3);
}

void Print_Longitudinal_Stiffeners(PositionRecord* r, FILE* s, int level, int additional) {
    static const char* const kPlates[3] = {"%sTrägersteg"_cp, "%sFlansch oben", "%sFlansch unten"};
    if (r->girder_profile.type == 16) {
        Write_OLI_Line(s, "%sLängssteifen"_cp, LinePrefixText);
        Write_OLI_Line(s, ":\n");
        Indent(0.3);
        for (int g = 0; g < STIFFENER_GROUP_COUNT; ++g) {
            if (r->stiffener_groups[g].count < 1) continue;
            Write_OLI_Line(s, kPlates[g], LinePrefixText);
            Print_Stiffener_Group(r, g, s, level, additional);
        }
        Indent(-0.3);
        return;
    }
    Write_OLI_Line(s, "%sLängssteifen"_cp, LinePrefixText);
    if (r->stiffener_groups[0].count > 0) Print_Stiffener_Group(r, 0, s, level, additional);
    else Write_OLI_Line(s, "\n");
}

// A plate record of the web (single panel) or of the rib (load introduction).
void Print_Plate_Of(const MaterialRecord* material, double t, double width, double length, FILE* s, int flags,
                    int additional, const char* index) {
    PlateRecord plate;
    Reset_Plate_Record(&plate);
    Copy_Material_Record(material, &plate.material);
    plate.thickness = t;
    plate.width = width;
    plate.length = length;
    Check_Plate_Record(&plate, nullptr, 0, 96, "");
    Print_Plate_Record(&plate, s, flags, additional, index);
}

void Print_Transverse_Stiffeners(PositionRecord* r, FILE* s, int level, int additional) {
    const bool li = r->load_introduction_variant != 0;
    const bool ribs = li && r->load_introduction.with_ribs;
    bool heading = false;
    if (!li || ribs) {
        heading = true;
        Write_OLI_Line(s, "%sQuersteifen", LinePrefixText);
        if (li) Write_OLI_Line(s, " zur Aussteifung der Lasteinleitung");
        if (r->plate_buckling_variant) Write_OLI_Line(s, " zur seitlichen Begrenzung des Beulfelds");
        Write_OLI_Line(s, ": ");
        if (li) {
            Apply_Default_Rib_Dimensions(r);
            const ProfileRecord& p = r->transverse_profile;
            Print_Plate_Of(&p.material, p.t_w, p.h, p.b_fo, s, 112, additional, "st,q");
        } else {
            Print_Profile_Parameters(&r->transverse_profile, s, level > 1, additional, 0);
        }
        Write_OLI_Line(s, "\n");
        Indent(0.3);
        if (ribs) Write_Rib_Length_Note(s, &r->girder_profile, r->transverse_profile.b_fo);
    }
    if (r->fatigue_variant || ribs) {
        if (r->transverse_cutout > 0.1)
            Write_OLI_Line(s, "%sAussparung an der Quersteife c╬\\st,q╬r = %.1lf mm\n"_cp, LinePrefixText,
                           r->transverse_cutout);
        Write_Cleared_Stiffener_Cutout_Note(s, &r->girder_profile, r->transverse_cutout);
        const bool web = r->transverse_weld_web > 0.0, flange = r->transverse_weld_flange > 0.0;
        if (web || flange) {
            Write_OLI_Line(s, "%sSchweißnahtdicke%s "_cp, LinePrefixText, web && flange ? "n" : "");
            if (web) Write_OLI_Line(s, "a╬\\st,qw╬r = %s mm"_cp, Throat_Text(r->transverse_weld_web).c_str());
            if (web && flange) Write_OLI_Line(s, ", ");
            if (flange) Write_OLI_Line(s, "a╬\\st,qf╬r = %s mm"_cp, Throat_Text(r->transverse_weld_flange).c_str());
            Write_OLI_Line(s, "\n");
        }
    }
    if (ribs) Restore_Rib_Dimensions(r);
    if (r->plate_buckling_variant) {
        // The faces the checks take, as they take them (each I_st line names them again).
        const bool pair = r->transverse_faces == TRANSVERSE_BOTH_FACES;
        Write_OLI_Line(s, "%sAnordnung der Quersteifen: %s%s\n", LinePrefixText,
                       Transverse_Faces_Name(pair ? TRANSVERSE_BOTH_FACES : TRANSVERSE_ONE_FACE),
                       pair ? " (je ein Profil auf jeder Stegseite)" : " am Steg");
        // In mm, as the checks print a (one unit for one length throughout the list).
        Write_OLI_Line(s, "%sAbstand der Quersteifen = Länge des Beulfelds a = %.1lf mm\n"_cp, LinePrefixText,
                       r->transverse_spacing);
    } else if ((r->crane_runway && r->wheel_load_position == 0 && std::fabs(r->e_y) > kTolerance) ||
               (li && r->transverse_spacing > 0.1)) {
        Write_OLI_Line(s, "%sAbstand der Quersteifen a = %.1lf mm\n", LinePrefixText, r->transverse_spacing);
    }
    if (heading) Indent(-0.3);
}

void Print_Given_Stresses(const PositionRecord* r, FILE* s) {
    const PlateBucklingParameters& p = r->plate_buckling;
    Write_OLI_Line(s, "%s╬SNormal-, Schubspannungen am Beulfeld:\n"_cp, LinePrefixText);
    int n = 0;
    for (int i = 0; i < PLATE_BUCKLING_STRESS_COMBINATIONS; ++i) {
        const bool z = p.transverse_load && std::fabs(p.sigma_z[i]) > 0.01;
        if (!(std::fabs(p.sigma_top[i]) > 0.01 || std::fabs(p.sigma_bottom[i]) > 0.01 || std::fabs(p.tau[i]) > 0.01 || z))
            continue;
        Write_OLI_Line(s, "%s%d: ", LinePrefixText, ++n);
        Write_OLI_Line(s,
                       "╠╬\\x,Ed,o╬r = %.1lf N/mm²,  ╠╬\\x,Ed,u╬r = %.1lf N/mm²,  Í╬\\Ed╬r = %.1lf N/mm²\n"_cp,
                       p.sigma_top[i], p.sigma_bottom[i], p.tau[i]);
        if (std::fabs(p.sigma_z[i]) > 0.01) {
            Write_OLI_Line(s, "%s╬SQuerlastspannungen am %s Beulfeldrand:\n"_cp, LinePrefixText,
                           r->wheel_load_position == 1 ? "unteren" : "oberen");
            Write_OLI_Line(s, "%s╠╬\\z,Ed╬r = %.1lf N/mm²,  Lasteinleitungslänge s╬\\s╬r = %.1lf mm\n"_cp,
                           LinePrefixText, p.sigma_z[i], r->s_s);
        }
    }
}

bool Counts(double force) { return std::fabs(force) > kForceCounts; }

// 1 when a combination of the tables the list prints carries M_z (the plate-buckling variant
// prints M_z only with biaxial loading in the reduced-stress method, as its tables do).
bool Tables_Carry_M_z(const PositionRecord* r) {
    if (r->plate_buckling_variant &&
        !(r->biaxial_loading && r->plate_buckling.method == PLATE_BUCKLING_METHOD_REDUCED_STRESS))
        return false;
    for (int uls = 0; uls <= 1; ++uls) {
        const LoadRow* rows = uls ? r->gzt_rows : r->force_rows;
        const int count = uls ? (r->load_introduction_variant ? r->gzt_count : 0) : r->force_count;
        for (int i = 0; rows != nullptr && i < count; ++i)
            if (std::fabs(rows[i].Mz * 1e-6) > 0.01) return true;
    }
    return false;
}

// The one sign convention of the list's forces, below the combinations: the forces keep the
// input's sign everywhere in the list (N > 0 tension, M_y > 0 tension at the lower edge and, where
// the list carries M_z, M_z > 0 tension at the right edge of the section as drawn, y pointing to
// the left); the plate-buckling checks take their stresses with compression positive, the other
// variants with tension positive.
void Print_Sign_Convention(const PositionRecord* r, FILE* s) {
    const bool rows = r->force_count > 0 || (r->load_introduction_variant && r->gzt_count > 0);
    if (!rows || !(r->plate_buckling_variant || r->fatigue_variant || r->load_introduction_variant)) return;
    Write_OLI_Line(s, "%sVorzeichen: N > 0 Zug, M╬\\y╬r > 0 Zug am unteren Rand"_cp, LinePrefixText);
    if (Tables_Carry_M_z(r)) Write_OLI_Line(s, ", M╬\\z╬r > 0 Zug am rechten Rand"_cp);
    Write_OLI_Line(s, "; Spannungen%s positiv\n"_cp, r->plate_buckling_variant ? " im Beulnachweis: Druck" : ": Zug");
}

// Step 8: the transverse load of the load-introduction and fatigue variants.
void Print_Transverse_Load(const PositionRecord* r, FILE* s) {
    const LoadIntroductionParameters& p = r->load_introduction;
    const bool top = r->wheel_load_position == 0;
    const bool li = r->load_introduction_variant != 0;
    const bool sls = p.check_sls != 0, uls = p.check_uls != 0, tl = p.check_patch_loading != 0;
    bool heading = false;
    if (li) {
        if (sls && r->crane_runway && (Counts(r->F_z_Ed) || (top && Counts(r->H_Ed))))
            heading = true;
        else if (uls && (Counts(r->F_z_Ed_uls) || (r->crane_runway && top && Counts(r->H_Ed_uls))))
            heading = true;
        else if (uls && r->crane_runway)
            heading = false;
        else if (tl && top && Counts(r->F_z_Ed_uls))
            heading = true;
    } else if (r->fatigue_variant) {
        heading = Counts(r->F_z_Ed);
    }
    if (!heading) return;
    if (r->crane_runway)
        Write_OLI_Line(s, "%sKranbahn am %s Querschnittsrand, Querbelastung:\n", LinePrefixText, top ? "oberen" : "unteren");
    else
        Write_OLI_Line(s, "%sQuerbelastung auf dem %sgurt:\n", LinePrefixText, top ? "Ober" : "Unter");
    Write_OLI_Line(s, "%svertikale", LinePrefixText);
    Write_OLI_Line(s, " %slast ", r->crane_runway ? "Rad" : "Einzel");
    if (r->crane_runway && !top) Write_OLI_Line(s, "(je Rad) ");
    if (li) {
        const bool u = uls || (tl && top);
        if (u) Write_OLI_Line(s, "F╬\\z,Ed,GZT╬r = %.1lf kN"_cp, r->F_z_Ed_uls * 0.001);
        if (u && sls) Write_OLI_Line(s, ", ");
        if (sls) Write_OLI_Line(s, "F╬\\z,Ed,ser╬r = %.1lf kN"_cp, r->F_z_Ed * 0.001);
    } else {
        // the fatigue variant: the crane's fatigue load, no design value
        Write_OLI_Line(s, "F╬\\z╬r = %.1lf kN"_cp, r->F_z_Ed * 0.001);
    }
    if (r->crane_runway) {
        if (top && std::fabs(r->e_y) > kTolerance)
            Write_OLI_Line(s, ", Exzentrizität e╬\\y╬r = %.1lf mm\n"_cp, r->e_y);
        else
            Write_OLI_Line(s, "\n");
    } else if (li) {
        switch (p.load_kind) {
            case LOAD_SUPPORT:
                Write_OLI_Line(s, " an einem Auflager,  wirksame Lagerlänge b╬\\eff╬r = %.1lf mm\n"_cp, p.t_p_or_b_eff);
                break;
            case LOAD_OTHER:
                Write_OLI_Line(s, ",  starre Lasteinleitungslänge s╬\\s╬r = %.1lf mm\n"_cp, r->s_s);
                break;
            case LOAD_WELDED_PLATE:
                Write_OLI_Line(s, " aus einem aufgeschweißten Blech\n"_cp);
                Write_OLI_Line(s, "%sBlechdicke t╬\\p╬r = %.1lf mm,  Schweißnahtdicke a╬\\w╬r = %.1lf mm\n"_cp,
                               LinePrefixText, p.t_p_or_b_eff, p.a_w);
                break;
            default: {
                ProfileRecord carrier;
                Copy_Profile_Record(&p.load_carrier_profile, &carrier);
                Write_OLI_Line(s, " aus einem Lastträger (Trägerkreuzung)"_cp);
                Write_OLI_Line(s, carrier.source == 1 ? "  " : "\n");
                Print_Profile_Parameters(&carrier, s, 0, 0, 0);
                Write_OLI_Line(s, "\n");
                break;
            }
        }
    } else {
        Write_OLI_Line(s, ",  Lasteinleitungslänge s╬\\s╬r = %.1lf mm\n"_cp, r->s_s);
    }
    // The fatigue checks take the wheel load as entered: no dynamic factor is applied to it.
    if (r->fatigue_variant && r->crane_runway)
        Write_OLI_Line(s, "%sRadlast wie eingegeben: der Schwingbeiwert ┐╬\\fat╬r (EN 1991-3 2.12.1) wird nicht "_cp
                          "angesetzt, F╬\\z╬r muss ihn enthalten\n"_cp,
                       LinePrefixText);
    if (li && r->crane_runway && top && Counts(r->H_Ed)) {
        Write_OLI_Line(s, "%shorizontale", LinePrefixText);
        Write_OLI_Line(s, " %slast ", "Rad");
        if (sls) Write_OLI_Line(s, "H╬\\Ed,ser╬r = %.1lf kN"_cp, r->H_Ed * 0.001);
        if (sls && uls) Write_OLI_Line(s, ", ");
        if (uls) Write_OLI_Line(s, "H╬\\Ed,GZT╬r = %.1lf kN"_cp, r->H_Ed_uls * 0.001);
        Write_OLI_Line(s, "\n");
    }
}

// Step 9: distances and the location of the check.
void Print_Location(const PositionRecord* r, FILE* s) {
    if (r->plate_buckling_variant) {
        if (r->a_R > 0.01)
            Write_OLI_Line(s, "%sAbstand zweier Einzellasten a╬\\R╬r = %.1lf mm\n"_cp, LinePrefixText, r->a_R);
        return;
    }
    if (r->crane_runway && r->wheel_load_position == 1) {
        if (r->a_R > 0.01)
            Write_OLI_Line(s, "%sAbstand der Radachsen a╬\\R╬r = %.1lf mm\n"_cp, LinePrefixText, r->a_R);
        if (std::fabs(r->n_y) > 0.01)
            Write_OLI_Line(s, "%sAbstand des Rads vom seitlichen Flanschrand n╬\\y╬r = %.1lf mm\n"_cp, LinePrefixText,
                           r->n_y);
        Write_OLI_Line(s, "%s", LinePrefixText);
        switch (r->check_location) {
            case 0:
                Write_OLI_Line(s, "Rad am Trägerende (ungestützter Unterflansch, %sverstärkt)"_cp,
                               r->bottom_flange_reinforced == 0 ? "un" : "");
                break;
            case 1: Write_OLI_Line(s, "Rad außerhalb der Trägerendbereiche"_cp); break;
            case 2: Write_OLI_Line(s, "Rad am Trägerende (Prellbock)"_cp); break;
            default: Write_OLI_Line(s, "Rad am Trägerende (gestützter Unterflansch)"_cp); break;
        }
        if (r->check_location == 2 || r->check_location == 3)
            Write_OLI_Line(s, ",  Abstand des Rads vom Trägerende x╬\\e╬r = %.1lf cm"_cp, r->x_e * 0.1);
        Write_OLI_Line(s, "\n");
        return;
    }
    if (r->load_introduction_variant && r->load_introduction.check_patch_loading) {
        Write_OLI_Line(s, "%sNachweis ", LinePrefixText);
        switch (r->load_introduction.check_location) {
            case 0: Write_OLI_Line(s, "im Trägerfeld"_cp); break;
            case 1: Write_OLI_Line(s, "am Zwischenauflager"); break;
            default: Write_OLI_Line(s, "am Trägerende bei c = %.1lf mm"_cp, r->load_introduction.end_distance); break;
        }
        Write_OLI_Line(s, "\n");
        // The patch-loading check of a crane runway, and of two single loads of the kind
        // "Sonstiges" on either flange, verifies the pair too where the loads act together: the
        // distance it takes stands with the inputs.
        if (r->crane_runway && r->a_R > 0.01)
            Write_OLI_Line(s, "%sAbstand der Radachsen a╬\\R╬r = %.1lf mm (Doppellast beim Querlastbeulen)\n"_cp,
                           LinePrefixText, r->a_R);
        else if (r->load_introduction.load_kind == LOAD_OTHER && r->a_R > 0.01)
            Write_OLI_Line(s, "%sAbstand zweier Einzellasten a╬\\R╬r = %.1lf mm (Doppellast beim Querlastbeulen)\n"_cp,
                           LinePrefixText, r->a_R);
    }
}

// One written line of the prerequisites; counts it.
int Line(FILE* s, int* written, const char* text) {
    Write_OLI_Line(s, "%s%s", LinePrefixText, text);
    ++*written;
    return *written;
}

}  // namespace

void Print_Input_Protocol(PositionRecord* r, FILE* s, int level, int additional) {
    if (s == nullptr || r == nullptr) return;
    Write_OLI_Line(s, "%s╬HQuerschnitt\n"_cp, LinePrefixText);
    if (r->plate_buckling_variant && r->single_panel) {
        Write_OLI_Line(s, "%sBeulfeld: ", LinePrefixText);
        const ProfileRecord& g = r->girder_profile;
        Print_Plate_Of(&r->girder_material, g.t_w, g.h, 0.0, s, 100, additional, "");
    } else {
        Write_OLI_Line(s, "%sTräger: "_cp, LinePrefixText);
        Print_Profile_Parameters(&r->girder_profile, s, level > 1, additional, 0);
        Write_OLI_Line(s, "\n");
    }
    if (r->longitudinal_stiffeners) Print_Longitudinal_Stiffeners(r, s, level, additional);
    if (r->transverse_stiffeners) Print_Transverse_Stiffeners(r, s, level, additional);
    if (r->crane_runway && r->wheel_load_position == 0) {
        // 162's page asks for no segment length of intermittent welds and no check of it reads
        // one: the protocol names none (the record keeps what it holds)
        RailRecord rail;
        Copy_Rail_Record(&r->rail, &rail);
        if (r->fatigue_variant) rail.weld_segment_length = 0.0;
        Print_Rail_Record(&rail, 1, s, level, additional);
    }
    if (r->plate_buckling_variant) Print_Plate_Buckling_Parameters(r, s);
    if (r->fatigue_variant) Print_Fatigue_Parameters(&r->fatigue, 1, r->crane_runway, r->rail.crane_class, s);
    // The fatigue loads of a crane are characteristic values with the dynamic factor phi_fat
    // (EN 1991-3 2.12.1), before the damage-equivalence factors lambda: no design values.
    if (r->fatigue_variant)
        Write_OLI_Line(s, "%s╬HBelastung: Ermüdungslasten (charakteristisch, mit ┐╬\\fat╬r╬H, ohne ┼)\n"_cp,
                       LinePrefixText);
    else
        Write_OLI_Line(s, "%s╬HBelastung\n"_cp, LinePrefixText);
    if (Stress_Mode(r)) {
        Print_Given_Stresses(r, s);
        return;
    }
    if (r->longitudinal_stiffeners && !r->biaxial_loading)
        Write_OLI_Line(s, "%sSchnittgrößen bezogen auf den %sversteiften Querschnitt:\n"_cp, LinePrefixText,
                       r->forces_on_unstiffened_section ? "un" : "");
    Print_Load_Tables(r, s, level);
    Print_Sign_Convention(r, s);
    if (r->load_introduction_variant || r->fatigue_variant) Print_Transverse_Load(r, s);
    Print_Location(r, s);
}

namespace {

// The thickness ranges of the girder material as the material record holds them (EN 1993-1-1
// Table 3.1: t ≤ 40, 40 < t ≤ 80, t > 80 mm; a grade for cold forming its product standard's) in
// which a plate of the girder or a stiffener lies (the first when none is given), with the names
// of the plates in each: every plate takes the strength of its own thickness (EN 1993-1-1 3.2.1).
struct ThicknessRanges {
    bool used[3] = {false, false, false};
    std::string plates[3];
};

ThicknessRanges Used_Thickness_Ranges(const PositionRecord* r) {
    ThicknessRanges ranges;
    auto add = [&](double t, const char* name) {
        if (t <= kTolerance) return;
        const int k = Get_Material_Thickness_Range(&r->girder_material, t);
        ranges.used[k] = true;
        std::string& names = ranges.plates[k];
        if (names.find(name) != std::string::npos) return;
        if (!names.empty()) names += ", ";
        names += name;
    };
    const ProfileRecord& g = r->girder_profile;
    add(g.t_w, "Steg");
    if (std::fabs(g.t_fo - g.t_fu) < kTolerance) {
        add(g.t_fo, "Flansche");
    } else {
        add(g.t_fo, "Flansch oben");
        add(g.t_fu, "Flansch unten");
    }
    if (r->longitudinal_stiffeners)
        for (const StiffenerGroup& group : r->stiffener_groups)
            if (group.count > 0) add(Get_Profile_Max_Thickness(&group.profile), "Längssteifen"_cp);
    if (r->transverse_stiffeners) add(Get_Profile_Max_Thickness(&r->transverse_profile), "Quersteifen");
    if (!ranges.used[0] && !ranges.used[1] && !ranges.used[2]) ranges.used[0] = true;
    return ranges;
}

// The girder's material as the checks take it: completed from its grade, for a grade of the list
// the row's strengths and E, never the values an older file holds for it (a batch run prints
// without the window's completion: a 1.4462 saved with 450 N/mm² and E = 210000 was printed so,
// while the checks took 460 and 200000).
MaterialRecord Completed_Girder_Material(const PositionRecord* r) {
    MaterialRecord m;
    Copy_Material_Record(&r->girder_material, &m);
    Check_Material_for_Thickness(&m, 0.0, nullptr, 0, "");
    return m;
}

}  // namespace

int Count_Material_Value_Lines(const PositionRecord* r) {
    if (r == nullptr || r->girder_material.kind == 2) return 0;
    const MaterialRecord m = Completed_Girder_Material(r);
    const ThicknessRanges ranges = Used_Thickness_Ranges(r);
    const double f_y[3] = {m.f_y_1, m.f_y_2, m.f_y_3};
    int n = 1;  // E and G
    for (int k = 0; k < 3; ++k) n += ranges.used[k] && f_y[k] > 0.001;
    return n + (r->plate_buckling_variant ? 1 : 0);
}

void Print_Material_Values(const PositionRecord* r, FILE* s) {
    if (r == nullptr || s == nullptr || r->girder_material.kind == 2) return;
    const MaterialRecord m = Completed_Girder_Material(r);
    // Each range of EN 1993-1-1 Table 3.1 printed when a plate of the girder or a stiffener lies
    // in it; where the plates lie in more than one, each line names the plates that take it.
    const ThicknessRanges ranges = Used_Thickness_Ranges(r);
    const double f_y[3] = {m.f_y_1, m.f_y_2, m.f_y_3};
    const std::string range[3] = {Get_Material_Range_Text(&m, 0), Get_Material_Range_Text(&m, 1),
                                  Get_Material_Range_Text(&m, 2)};
    const char* source = Get_Material_Strength_Source(&m);
    const bool stainless = m.kind == 0 && Is_Stainless_Steel_Grade(m.grade);
    int lines = 0;
    for (int k = 0; k < 3; ++k) lines += ranges.used[k] && f_y[k] > 0.001;
    Set_OLI_Left_Indent(Get_OLI_Left_Indent() + 0.3);
    for (int k = 0; k < 3; ++k) {
        if (!ranges.used[k] || f_y[k] <= 0.001) continue;
        Write_OLI_Line(s, "%sf╬\\y╬r = %.0lf N/mm² für %s%s"_cp, LinePrefixText, f_y[k], range[k].c_str(), source);
        // ε = √(235/f_y) is that of carbon steel; EN 1993-1-4 5.2.3 takes √(235/f_y · E/210000)
        // for stainless steel, which no check of the program uses: a stainless grade prints none.
        if (!stainless) Write_OLI_Line(s, ",  ¥ = √(235/f╬\\y╬r) = %.2lf"_cp, std::sqrt(235.0 / f_y[k]));
        if (lines > 1) Write_OLI_Line(s, "  (%s)", ranges.plates[k].c_str());
        Write_OLI_Line(s, "\n");
        source = "";
    }
    const double G = m.G > 0.001 ? m.G : m.E / 2.6;
    Write_OLI_Line(s, "%sE = %.0lf N/mm²,  G = E/(2%s(1+ã)) = %.0lf N/mm²,  ã = %.1lf\n"_cp, LinePrefixText, m.E,
                   MultiplyDotText, G, m.nu > 0.001 ? m.nu : 0.3);
    if (r->plate_buckling_variant) {
        Write_Shear_Buckling_Eta_Line(s, &m, m.f_y_1, 0);
    }
    Set_OLI_Left_Indent(Get_OLI_Left_Indent() - 0.3);
}

int Print_Prerequisites(PositionRecord* r, FILE* s) {
    if (s == nullptr || r == nullptr) return 0;
    int n = 0;
    const bool stiffened = r->longitudinal_stiffeners || r->transverse_stiffeners;
    if (r->plate_buckling_variant || Application145Flag) {
        const PlateBucklingParameters& p = r->plate_buckling;
        if (p.transverse_load) {
            Line(s, &n, "Voraussetzung: Flanschinduziertes Stegbeulen ist ausgeschlossen");
            Write_OLI_Line(s, ".\n");
        }
        if (stiffened) {
            Line(s, &n, "Voraussetzung: Lokales Beulen der Steifen ist ausgeschlossen.\n");
            if (r->longitudinal_stiffeners && p.method == PLATE_BUCKLING_METHOD_EFFECTIVE_AREA)
                Line(s, &n, "Voraussetzung: Rotationsfähigkeit der Steifen zur Spannungsumlagerung ist ausreichend.\n"_cp);
            if (r->transverse_stiffeners)
                Line(s, &n, "Voraussetzung: Quersteifen dienen als starre Lagerung des Blechfelds.\n");
        }
        if (!r->transverse_stiffeners) Line(s, &n, "Voraussetzung: Das Blechfeld ist starr gelagert.\n");
        if (p.transverse_load && !Stress_Mode(r) && r->F_z_Ed > kTolerance && p.check_location == 2)
            Line(s, &n, "Voraussetzung: Die Einzellast steht mit der Querkraft im Gleichgewicht.\n");
        if (p.skip_prerequisites && stiffened) {
            Write_OLI_Line(s, "%sDie Voraussetzungen werden nicht überprüft %s\n"_cp, LinePrefixText,
                           Get_Verdict_Failed_Marks());
            ++n;
        }
        if (p.class4_only) Line(s, &n, "Der Beulnachweis erfolgt nur für Querschnitte der Klasse 4.\n"_cp);
        if (r->longitudinal_stiffeners && p.coefficient_source == 1 && p.tool_combined_loading) {
            Line(s, &n, "Beulwertberechnung mit dem Y3-Werkzeug für das Gesamtfeld:\n"_cp);
            Write_OLI_Line(s, "%s", LinePrefixText);
            Write_OLI_Line(s, "╬/*╬r) "_cp);
            Write_OLI_Line(s, "Bei reiner Normalspannung (Í = ╠╬\\z╬r = 0) wird nur das globale Beulversagen "_cp
                              "berücksichtigt.\n"_cp);
        }
    }
    if (r->fatigue_variant || Application145Flag) {
        const FatigueParameters& f = r->fatigue;
        if (f.mean_stress_influence)
            Line(s, &n, "Der Mittelspannungseinfluss wird für ungeschweißte Konstruktionsdetails berücksichtigt.\n"_cp);
        if (f.check_stress_ranges) Line(s, &n, "Überprüfung der Spannungsschwingbreiten.\n"_cp);
        if (r->print_settings.detail_level == 4) Line(s, &n, "Protokoll des maßgebenden Kerbpunkts.\n"_cp);
    }
    if (r->fatigue_variant) {
        const EndPlateJoint& e = r->end_plate_joint;
        if (e.enabled && e.bolted == 1)
            Line(s, &n, "Die Schraubenkraftverteilung wird bei Biegung mit Normalkraft vereinfachend linear "
                        "angenommen.\n");
        if (e.enabled && e.rib_value != 0.0) Line(s, &n, "Die Dreieckrippe wird nicht untersucht.\n");
        if (!r->crane_runway && r->F_z_Ed > kTolerance)
            Line(s, &n, "Die Einzellast beweirkt einen Kerbfall aus dem Kerbfallkatalog EC 3-1-9, Tab.8.10 "
                        "(Kranbahnträger).\n"_cp);
    }
    if (r->load_introduction_variant && r->load_introduction.check_patch_loading) {
        Line(s, &n, "Voraussetzung: Flanschinduziertes Stegbeulen ist ausgeschlossen.\n");
        Line(s, &n, "Voraussetzung: Platten-/Schubbeulen ist ausgeschlossen.\n");
        if (!(r->crane_runway && r->wheel_load_position == 1) && r->transverse_stiffeners)
            Line(s, &n, "Voraussetzung: Quersteifen dienen als starre Lagerung des Blechfelds.\n");
        if (stiffened) Line(s, &n, "Voraussetzung: Lokales Beulen der Steifen ist ausgeschlossen.\n");
    }
    if ((r->fatigue_variant || r->load_introduction_variant || Application145Flag) && r->crane_runway &&
        r->wheel_load_position == 1 && r->check_location == 0) {
        if (r->bottom_flange_reinforced == 0)
            Line(s, &n, "unverstärkter Unterflansch am Trägerende\n"_cp);
        else {
            Write_OLI_Line(s,
                           "%sVerstärkung des Unterflanschs am Trägerende: Mindestabmessungen t╬\\p╬r = %.1lf mm x "_cp
                           "b╬\\p╬r = %.1lf mm\n"_cp,
                           LinePrefixText, r->girder_profile.t_fu, r->girder_profile.b_fu);
            ++n;
        }
    }
    return n > 0 ? 1 : 0;
}

int Fill_Detail_Drawing_Model(PositionRecord* r, DrawingModel* out) {
    if (r == nullptr || out == nullptr) return 1;
    DrawingModel& model = *out;
    Reset_Drawing_Model(&model);
    const bool li = r->load_introduction_variant != 0;
    const bool fatigue = r->fatigue_variant || Application145Flag;
    if (r->crane_runway) {
        model.wheel_load = 1;
        model.rail = r->rail;
    } else if (li) {
        const LoadIntroductionParameters& p = r->load_introduction;
        model.load_kind = p.load_kind;
        model.plate_weld = p.a_w;
        if (p.load_kind == LOAD_CROSSING_GIRDER) {
            const ProfileRecord& c = p.load_carrier_profile;
            model.carrier_height = c.h;
            model.carrier_flange_top = c.t_fo;
            model.carrier_flange_bottom = c.t_fu;
            std::snprintf(model.carrier_name, sizeof model.carrier_name, "%s", c.name);
        } else {
            model.carrier_height = p.t_p_or_b_eff;
        }
    }
    if (r->fatigue_variant && r->end_plate_joint.enabled) {
        const EndPlateJoint& e = r->end_plate_joint;
        model.end_plate_shown = 1;
        model.end_plate = e.end_plate;
        model.end_plate_bolted = e.bolted;
        model.end_plate_bolt = e.bolts;
        model.bolt_edge_horizontal = e.distances[2];
        model.bolt_edge_vertical = e.distances[3];
        model.bolt_edge_bottom = e.distances[4];
        model.bolt_rows = e.bolt_rows;
        for (int i = 0; i < END_PLATE_ROW_SPACINGS && i < DRAWING_BOLT_SPACING_SLOTS; ++i)
            model.bolt_spacings[i] = e.row_spacings[i];
        model.second_plate_shown = e.triangular_rib;
        model.second_plate = e.rib_plate;
    }
    Copy_Profile_Record(&r->girder_profile, &model.girder);
    if (r->longitudinal_stiffeners) {
        const int groups = r->girder_profile.type == 16 ? STIFFENER_GROUP_COUNT : 1;
        for (int g = 0; g < groups; ++g) {
            const StiffenerGroup& group = r->stiffener_groups[g];
            if (group.count < 1) continue;
            ProfileRecord copy;
            Copy_Profile_Record(&group.profile, &copy);
            if (Check_Profile_Record(&copy, nullptr, 0, "") != 0) return 1;
            const double reference = g == 0 ? r->girder_profile.t_fo : r->girder_profile.t_w;
            Fill_Drawing_Stiffener_Group(&model.groups[g], group.count, &copy, group.first_distance, reference,
                                         group.spacing, 0.0, Stiffener_Side_As_Checked(r, g));
        }
    }
    if (r->transverse_stiffeners) {
        if (li) Apply_Default_Rib_Dimensions(r);
        Copy_Profile_Record(&r->transverse_profile, &model.rib);
        if (fatigue || li) {
            model.rib_cutout = Cleared_Stiffener_Cutout(&r->girder_profile, r->transverse_cutout);
            model.rib_weld_web = r->transverse_weld_web;
            model.rib_weld_flange = r->transverse_weld_flange;
        }
        if (li) Restore_Rib_Dimensions(r);
        model.rib_shown = fatigue ? 1 : li ? r->load_introduction.with_ribs : 0;
        model.rib_full_height = fatigue ? 1 : li ? r->load_introduction.ribs_full_height : model.rib_full_height;
    }
    const int type = r->girder_profile.type;
    if (type != 8 && type != 16) {
        const double vertical = li && r->F_z_Ed_uls > kTolerance ? r->F_z_Ed_uls : r->F_z_Ed;
        if (std::fabs(vertical) > kTolerance || std::fabs(r->H_Ed) > kTolerance) {
            model.load_at_bottom = r->wheel_load_position;
            model.load_vertical = vertical;
            model.load_horizontal = r->H_Ed;
            model.fatigue_loads = r->fatigue_variant ? 1 : 0;
            if (std::fabs(vertical) > kTolerance) {
                model.load_eccentricity = r->e_y;
                model.wheel_edge_distance = r->n_y;
            }
        }
    }
    if (fatigue) {
        const FatigueParameters& f = r->fatigue;
        model.notch_count = std::min(f.notch_point_count, static_cast<int>(DRAWING_NOTCH_POINT_SLOTS));
        for (int i = 0; i < model.notch_count; ++i) {
            model.notch_points[i].number = f.notch_points[i].selected ? f.notch_points[i].point_kind : -1;
            model.notch_points[i].y = f.notch_points[i].y_f;
            model.notch_points[i].z = f.notch_points[i].z_f;
        }
    }
    return 0;
}

double Print_Detail_Figure(PositionRecord* r, FILE* s) {
    if (s == nullptr || r == nullptr || !r->print_settings.graphic) return 0.0;
    static DrawingModel model;  // large; the figure is drawn once per print list
    if (Fill_Detail_Drawing_Model(r, &model) != 0) {
        Write_OLI_Line(s, "%sQuerschnittswerte nicht ermittelbar %s\n", LinePrefixText, Get_Verdict_Failed_Marks());
        return 0.0;
    }
    int placed = 0;
    for (const DrawingStiffenerGroup& group : model.groups) placed += Get_Drawing_Stiffener_Count(&group) > 0;
    const int type = r->girder_profile.type;
    SectionStiffenerGroup groups[3];
    static IneffectiveZoneTable zones[3];
    Get_Drawing_Section_Groups(&model, groups, zones);
    ProfileRecord section;
    Copy_Profile_Record(&model.girder, &section);
    if (Calc_Profile_Section_Values(&section, groups, zones, 0, 0, nullptr) != 0) {
        Write_OLI_Line(s, "%sQuerschnittswerte nicht ermittelbar %s\n", LinePrefixText, Get_Verdict_Failed_Marks());
        return 0.0;
    }
    // A given scale fixes the figure's size; otherwise it fits a paper area of 16 x 16 cm, only
    // 10 cm high for a plate girder with at most two web stiffeners.
    double scale = r->print_settings.scale;
    double width = 0.0, height = 0.0;
    if (scale < 0.001) {
        scale = 0.0;
        width = height = 16.0;
        if ((r->plate_buckling_variant || Application145Flag) && type != 16 && placed < 3) height = 10.0;
    }
    // The centroid cross is placed by the shift that the stiffeners give the girder's centroid
    // (the figure's origin lies on the girder's own axis) and by the centroid's depth.
    // The caption says what the figure shows and in which unit its dimensions are.
    std::snprintf(model.captions[0], sizeof model.captions[0], "%s%s",
                  model.notch_count > 0 ? "Bild: Querschnitt mit Kerbpunkten (Nummern der Kerbpunkte)"
                                        : "Bild: Querschnitt",
                  model.show_labels || model.wheel_load ? ", Maße in mm"_cp : "");  // the rail's bolts are dimensioned
    Draw_Detail_Cross_Section_Figure(&model, section.y_s - Get_Profile_Axis_y_s(&section), section.z_s, s, scale, width, height, 1,
                                     0.0, 0.0);
    return model.scale_used;
}
