// Load-introduction parameters: defaults, position-file lines, validation and the default rib
// dimensions.
//
// File history (position-file record versions): from 10 the check switches exist; up to 13 they
// were one choice (serviceability exactly when the ultimate check was off); 18 added the load
// kind, bearing data, location and the load carrier; 19 the ribs.
//
// State: the save slots of the rib dimensions and their depth counter.
#include "variant_records/load_introduction_parameters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "printlist/printlist.h"
#include "section_records/section_records.h"
#include "variant_records/input_combinations.h"

namespace {

struct RibSlots {
    int depth;  // applied pairs open; the outermost saves and restores
    double length, width, cutout;
};

RibSlots SavedRib = {0, 0.0, 0.0, 0.0};

double Larger_Fillet(const ProfileRecord* girder) {
    double upper = 0.0, lower = 0.0;
    Get_Profile_Junction_Fillets(girder, &upper, &lower, nullptr, nullptr);
    return std::max(upper, lower);
}

double Clear_Web_Height(const ProfileRecord* girder) { return girder->h - girder->t_fo - girder->t_fu; }

// The check switches and the rib switch are 0 or 1.
bool Is_Zero_Or_One(int value) { return value == 0 || value == 1; }

bool Usable(const LoadIntroductionPositionFields* pos) {
    return pos != nullptr && pos->girder_profile != nullptr && pos->transverse_stiffener_profile != nullptr &&
           pos->rib_cutout != nullptr;
}

}  // namespace

void Init_Load_Introduction_Switches(LoadIntroductionParameters* p) {
    if (p == nullptr) return;
    std::memset(p, 0, sizeof *p);
    p->check_sls = 1;
    p->check_uls = 1;
    p->check_patch_loading = 1;
    p->load_kind = LOAD_CROSSING_GIRDER;
    Reset_Profile_Record(&p->load_carrier_profile);
}

void Init_Load_Introduction_Parameters(LoadIntroductionParameters* p) {
    if (p == nullptr) return;
    Init_Load_Introduction_Switches(p);
    Set_Profile_Default_HE280A(&p->load_carrier_profile);
}

void Clear_Load_Introduction_Max_Utilisation(LoadIntroductionParameters* p) {
    if (p != nullptr) p->U_local_max = 0.0;
}

int Write_Load_Introduction_Parameters(FILE* stream, const LoadIntroductionParameters* p) {
    if (stream == nullptr || p == nullptr) return 1;
    if (std::fprintf(stream, " %d %d\n", p->check_uls, p->check_sls) < 0) return 1;
    if (std::fprintf(stream, " %d %d %d %lf %lf %lf\n", p->check_patch_loading, p->load_kind, p->check_location,
                     p->t_p_or_b_eff, p->a_w, p->end_distance) < 0)
        return 1;
    if (Write_Profile_Record(stream, &p->load_carrier_profile) != 0) return 1;
    if (std::fprintf(stream, " %d\n", p->with_ribs) < 0) return 1;
    return 0;
}

int Read_Load_Introduction_Parameters(FILE* stream, LoadIntroductionParameters* p, int version) {
    if (stream == nullptr || p == nullptr) return 1;
    // A file from version 18 on holds the load carrier, whose record replaces the default: the
    // default profile (a rolled section looked up and its section values worked out) only for
    // the older files.
    if (version < 18)
        Init_Load_Introduction_Parameters(p);
    else
        Init_Load_Introduction_Switches(p);
    if (std::fscanf(stream, "%d%d", &p->check_uls, &p->check_sls) != 2) return 1;
    if (!Is_Zero_Or_One(p->check_uls)) return 1;
    if (version <= 13) {
        p->check_sls = p->check_uls == 0 ? 1 : 0;
        return 0;
    }
    if (!Is_Zero_Or_One(p->check_sls)) return 1;
    if (version < 18) return 0;
    if (std::fscanf(stream, "%d%d%d%lf%lf%lf", &p->check_patch_loading, &p->load_kind, &p->check_location,
                    &p->t_p_or_b_eff, &p->a_w, &p->end_distance) != 6)
        return 1;
    if (!Is_Zero_Or_One(p->check_patch_loading)) return 1;
    if (p->load_kind < LOAD_CROSSING_GIRDER || p->load_kind > LOAD_OTHER) return 1;
    if (p->check_location < 0 || p->check_location > 2) return 1;
    if (!std::isfinite(p->t_p_or_b_eff) || !std::isfinite(p->a_w) || !std::isfinite(p->end_distance)) return 1;
    if (Read_Profile_Record(stream, &p->load_carrier_profile) != 0) return 1;
    if (version == 18) return 0;
    if (std::fscanf(stream, "%d", &p->with_ribs) != 1) return 1;
    return Is_Zero_Or_One(p->with_ribs) ? 0 : 1;
}

int Validate_Load_Introduction_Input(LoadIntroductionParameters* p, const LoadIntroductionPositionFields* pos) {
    if (p == nullptr || pos == nullptr) return 0;
    if (pos->is_crane_runway) {
        p->with_ribs = 0;
        p->ribs_full_height = 0;
        return 0;
    }
    if (pos->has_transverse_stiffeners && p->with_ribs && pos->girder_profile != nullptr &&
        pos->transverse_stiffener_profile != nullptr) {
        // the length stays as entered; the checks take it as Rib_Length_As_Checked gives it
        p->ribs_full_height = Rib_Reaches_Both_Flanges(pos->girder_profile, pos->transverse_stiffener_profile->b_fo);
    } else {
        p->ribs_full_height = 0;
    }
    // A support is never in the span: its reaction on the web is checked as load type (b) at an
    // intermediate support (or (c) at the end).  Any other load keeps the location given, on
    // either flange: a load in the span pushing on the bottom flange is resisted by the web's
    // shear as on the top flange, type (a) of EN 1993-1-5 Figure 6.1 (k_F = 6 + 2 (h_w/a)², not
    // 3.5 + 2 (h_w/a)², which needs a load opposite on the other flange).
    // The page greys "im Trägerfeld" for a support and shows the change at once; a file holding it
    // is refused by the reader (Load_Location_Offered).
    if (!Load_Location_Offered(p->load_kind, p->check_location) && p->check_location == 0) p->check_location = 1;
    return 0;
}

void Apply_Default_Rib_Dimensions(const LoadIntroductionPositionFields* pos) {
    if (!Usable(pos)) return;
    if (SavedRib.depth++ > 0) return;  // an inner pair: the outer one holds the user's values
    ProfileRecord* rib = pos->transverse_stiffener_profile;
    SavedRib.length = rib->b_fo;
    SavedRib.width = rib->h;
    SavedRib.cutout = *pos->rib_cutout;
    if (rib->b_fo < 0.01) rib->b_fo = Clear_Web_Height(pos->girder_profile);
    if (rib->h < 0.01) rib->h = Calc_Min_Flange_Outstand(pos->girder_profile);
    if (*pos->rib_cutout < 0.01) *pos->rib_cutout = Default_Rib_Cutout(pos->girder_profile);
}

double Default_Rib_Cutout(const ProfileRecord* girder) { return girder != nullptr ? 1.5 * Larger_Fillet(girder) : 0.0; }

double Cleared_Stiffener_Cutout(const ProfileRecord* girder, double given) {
    if (girder == nullptr || !(given > 0.01)) return given;
    // a catalogue radius carries a float's last digits (27.000001): within 0.001 mm the cut-out
    // clears it as entered
    const double fillet = Larger_Fillet(girder);
    return fillet > given + 0.001 ? fillet : given;
}

void Write_Cleared_Stiffener_Cutout_Note(FILE* stream, const ProfileRecord* girder, double given) {
    const double taken = Cleared_Stiffener_Cutout(girder, given);
    if (stream == nullptr || !(taken > given)) return;
    // the larger fillet of the two junctions: a root radius, or a weld's leg
    char fillet[64];
    if (girder->rolled)
        std::snprintf(fillet, sizeof fillet, "%s", "Trägerausrundung r"_cp);
    else
        std::snprintf(fillet, sizeof fillet, "Schenkellänge der Halsnaht a%s√2"_cp, MultiplyDotText);
    Write_OLI_Line(stream, "%sAussparung an der Quersteife: eingegeben c╬\\st,q╬r = %.1lf mm < %s = %.1lf mm;\n"_cp,
                   LinePrefixText, given, fillet, taken);
    Write_OLI_Line(stream,
                   "%sgerechnet wird mit c╬\\st,q╬r = %.1lf mm, da die Steife nicht in die %s reicht (für den "_cp
                   "Querschnitt der Steife die sichere Seite).\n"_cp,
                   LinePrefixText, taken, girder->rolled ? "Ausrundung" : "Halsnaht");
}

int Rib_Reaches_Both_Flanges(const ProfileRecord* girder, double given) {
    if (girder == nullptr || given < 0.01) return 1;
    // within the larger fillet of the far flange (and never closer than 0.01 mm to it, so that a
    // butt-welded girder's rib a hair short of the flange is one rule with the rib check's)
    const double h_w = Clear_Web_Height(girder);
    return given > h_w - std::max(Larger_Fillet(girder), 0.01) ? 1 : 0;
}

double Rib_Length_As_Checked(const ProfileRecord* girder, double given) {
    if (girder == nullptr || given < 0.01) return given;
    return Rib_Reaches_Both_Flanges(girder, given) ? Clear_Web_Height(girder) : given;
}

void Write_Rib_Length_Note(FILE* stream, const ProfileRecord* girder, double given) {
    const double taken = Rib_Length_As_Checked(girder, given);
    if (stream == nullptr || girder == nullptr || !(std::fabs(taken - given) > 0.001)) return;
    const double h_w = Clear_Web_Height(girder);
    // the larger fillet of the two junctions: a root radius, or a weld's leg (none at butt welds)
    const double fillet = Larger_Fillet(girder);
    if (given > h_w - 0.01) {
        // beyond the web, or within a hair of the far flange
        Write_OLI_Line(stream, "%sLänge der Rippen: eingegeben l╬\\st,q╬r = %.1lf mm, lichte Steghöhe h╬\\w╬r = %.1lf mm;\n"_cp,
                       LinePrefixText, given, h_w);
        Write_OLI_Line(stream,
                       "%sgerechnet wird mit l╬\\st,q╬r = h╬\\w╬r = %.1lf mm: die Rippen reichen über die volle Steghöhe "_cp
                       "von Flansch zu Flansch.\n"_cp,
                       LinePrefixText, taken);
        return;
    }
    char symbol[32];
    if (girder->rolled)
        std::snprintf(symbol, sizeof symbol, "%s", "r");
    else
        std::snprintf(symbol, sizeof symbol, "a%s√2"_cp, MultiplyDotText);
    Write_OLI_Line(stream, "%sLänge der Rippen: eingegeben l╬\\st,q╬r = %.1lf mm > h╬\\w╬r−%s = %.1lf−%.1lf = %.1lf mm;\n"_cp,
                   LinePrefixText, given, symbol, h_w, fillet, h_w - fillet);
    Write_OLI_Line(stream,
                   "%sgerechnet wird mit l╬\\st,q╬r = h╬\\w╬r = %.1lf mm, da die Rippen am anderen Flansch in die %s "_cp
                   "reichen: sie stehen über die volle Steghöhe.\n"_cp,
                   LinePrefixText, taken, girder->rolled ? "Ausrundung" : "Halsnaht");
}

void Restore_Rib_Dimensions(const LoadIntroductionPositionFields* pos) {
    if (!Usable(pos) || SavedRib.depth == 0) return;
    if (--SavedRib.depth > 0) return;
    pos->transverse_stiffener_profile->b_fo = SavedRib.length;
    pos->transverse_stiffener_profile->h = SavedRib.width;
    *pos->rib_cutout = SavedRib.cutout;
}

void Reset_Rib_Dimension_Slots(void) { SavedRib = RibSlots{0, 0.0, 0.0, 0.0}; }
