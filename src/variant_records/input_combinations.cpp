// The table of what goes with what on the position's pages, and the check of a record against it
// (see input_combinations.h).
//
// State: none (the tables are constant).
#include "variant_records/input_combinations.h"

#include "platform/platform.h"
#include "section_records/section_records.h"

namespace {

// The rail kinds with the fastenings and connections that the fastening block offers them.
struct RailChoice {
    int kind;
    int fastening;
    int connection_low, connection_high;  // the connections offered, both ends included
};
const RailChoice kRailChoices[] = {
    {RAIL_FLAT_BAR, RAIL_SHEAR_RIGID, 1, 3},  // a flat bar is always welded
    {RAIL_FORM_A, RAIL_SHEAR_RIGID, 0, 0},    // form A: HV bolts
    {RAIL_FORM_A, RAIL_FLOATING, 0, 0},       // clamps
    {RAIL_FORM_F, RAIL_FLOATING, 0, 0},       // form F: clamps only
    {RAIL_SPECIAL, RAIL_SHEAR_RIGID, 0, 3},   // a special rail: HV bolts or welds
    {RAIL_SPECIAL, RAIL_FLOATING, 0, 0},
};

// The girder of 160 may also be a rectangular hollow section, a flat bar or a box; 162 and 163
// take doubly symmetric and monosymmetric I sections only.
const int kGirderTypesPlateBuckling[] = {4, 5, 7, 10, 13, 8, 1, 16};
const int kGirderTypesCraneRunway[] = {4, 5, 7, 10, 13};
const int kLoadCarrierTypes[] = {4, 5, 7, 10, 13};
// trapezoid, C, U, half I, T, angle, flat bar
const int kStiffenerTypes[] = {17, 6, 12, 15, 11, 3, 1};

template <int N>
const int* Types(const int (&types)[N], int* count) {
    if (count != nullptr) *count = N;
    return types;
}

const char* Rail_Kind_Name(int kind) {
    switch (kind) {
        case RAIL_FLAT_BAR: return "Flachstahl";
        case RAIL_FORM_A: return "Schienenform A";
        case RAIL_FORM_F: return "Schienenform F";
        default: return "Sonderform";
    }
}

// What the block offers the kind, as the reasons name it.
const char* Rail_Kind_Offer(int kind) {
    switch (kind) {
        case RAIL_FLAT_BAR: return "Flachstahl nur schubfest mit Kehlnähten"_cp;
        case RAIL_FORM_A: return "Schienenform A schubfest mit HV-Schrauben oder schwimmend mit Klemmen";
        case RAIL_FORM_F: return "Schienenform F nur schwimmend mit Klemmen";
        default: return "Sonderform schubfest mit HV-Schrauben oder Kehlnähten oder schwimmend mit Klemmen"_cp;
    }
}

const char* Connection_Name(int fastening, int connection) {
    if (fastening == RAIL_FLOATING) return connection == 0 ? "schwimmend mit Klemmen" : "schwimmend mit Kehlnähten"_cp;
    switch (connection) {
        case 0: return "schubfest mit HV-Schrauben";
        case 1: return "schubfest mit durchlaufenden Kehlnähten"_cp;
        case 2: return "schubfest mit unterbrochenen Kehlnähten"_cp;
        default: return "schubfest mit versetzten unterbrochenen Kehlnähten"_cp;
    }
}

std::string Rail_Fault(int kind, int fastening, int connection, double weld_throat, bool load_introduction) {
    if (fastening != RAIL_SHEAR_RIGID && fastening != RAIL_FLOATING)
        return "Kranschiene: Lagerung " + std::to_string(fastening) + " gibt es nicht (1 schubfest, 2 schwimmend)";
    if (!Rail_Fastening_Offered(kind, fastening) ||
        !Rail_Connection_Offered(kind, fastening, connection, load_introduction)) {
        const bool staggered_only = connection == 3 && !load_introduction &&
                                    Rail_Connection_Offered(kind, fastening, 3, 1);
        if (staggered_only)
            return "Kranschiene: versetzte unterbrochene Kehlnähte sind im Ermüdungsnachweis nicht möglich "_cp
                   "(nur gegenüberliegende)"_cp;
        if (fastening == RAIL_FLOATING && connection != 0 && Rail_Fastening_Offered(kind, RAIL_FLOATING))
            return "Kranschiene: eine schwimmend gelagerte Schiene liegt in Klemmen, nicht auf Kehlnähten"_cp;
        return std::string("Kranschiene: ") + Rail_Kind_Name(kind) + " " + Connection_Name(fastening, connection) +
               " ist nicht möglich"_cp + " (" + Rail_Kind_Offer(kind) + ")";
    }
    // an elastic pad lies under a floating rail only; on a shear-rigid one the page hides it and
    // no check reads it
    if (connection > 0 && !(weld_throat >= FILLET_WELD_MIN_THROAT - 5e-7))
        return "Kranschiene: Kehlnaht a_w = "_cp + File_Digits_Text(weld_throat) +
               " mm ist zu dünn (mindestens 3 mm, EN 1993-1-8 4.5.2(2))"_cp;
    return std::string();
}

std::string Type_Fault(const char* part, const ProfileRecord& p, const int* types, int count) {
    if (Profile_Type_Offered(p.type, types, count)) return std::string();
    const char* name = p.type > 0 && p.type < PROFILE_TYPE_COUNT ? ProfileTypeNameTable[p.type] : "";
    std::string type(name);
    while (!type.empty() && type.back() == ' ') type.pop_back();
    if (type.empty()) type = std::to_string(p.type);
    return std::string(part) + ": Profiltyp " + type + " ist hier nicht möglich"_cp;
}

bool Takes_Stiffeners(const ProfileRecord& girder) {
    return !Is_Profile_Type_of_Family(11, girder.type) && !Is_Profile_Type_of_Family(9, girder.type);
}

}  // namespace

bool Rail_Fastening_Offered(int kind, int fastening) {
    for (const RailChoice& c : kRailChoices)
        if (c.kind == kind && c.fastening == fastening) return true;
    return false;
}

bool Rail_Connection_Offered(int kind, int fastening, int connection, int load_introduction) {
    if (connection == 3 && !load_introduction) return false;
    for (const RailChoice& c : kRailChoices)
        if (c.kind == kind && c.fastening == fastening && connection >= c.connection_low && connection <= c.connection_high)
            return true;
    return false;
}

bool Load_Location_Offered(int load_kind, int location) {
    // a support stands over no free span: its reaction is checked at the intermediate support
    // (type (b) of EN 1993-1-5 Figure 6.1) or at the girder end (type (c))
    return location >= 0 && location <= 2 && !(load_kind == LOAD_SUPPORT && location == 0);
}

const char* Transverse_Faces_Name(int faces) {
    switch (faces) {
        case TRANSVERSE_ONE_FACE: return "einseitig";
        case TRANSVERSE_BOTH_FACES: return "beidseitig";
        default: return nullptr;
    }
}

const int* Girder_Profile_Types(int plate_buckling, int* count) {
    return plate_buckling ? Types(kGirderTypesPlateBuckling, count) : Types(kGirderTypesCraneRunway, count);
}
const int* Load_Carrier_Profile_Types(int* count) { return Types(kLoadCarrierTypes, count); }
const int* Stiffener_Profile_Types(int* count) { return Types(kStiffenerTypes, count); }

bool Profile_Type_Offered(int type, const int* types, int count) {
    if (type == PROFILE_DEFAULT) return true;
    for (int i = 0; types != nullptr && i < count; ++i)
        if (types[i] == type) return true;
    return false;
}

std::string Rail_Combination_Fault(const PositionRecord* r) {
    if (r == nullptr) return std::string();
    const bool variant_with_rail = r->fatigue_variant || r->load_introduction_variant;
    if (!(variant_with_rail && r->crane_runway && r->wheel_load_position == 0)) return std::string();
    const RailRecord& rail = r->rail;
    return Rail_Fault(rail.kind, rail.fastening, rail.connection, rail.weld_throat, r->load_introduction_variant != 0);
}

std::string Rail_Choice_Fault(int kind, int fastening, int connection, double weld_throat, int load_introduction) {
    return Rail_Fault(kind, fastening, connection, weld_throat, load_introduction != 0);
}

std::string Position_Combination_Fault(const PositionRecord* r) {
    if (r == nullptr) return std::string();
    const std::string rail = Rail_Combination_Fault(r);
    if (!rail.empty()) return rail;
    int count = 0;
    const bool single_panel = r->plate_buckling_variant && r->single_panel;
    const ProfileRecord& girder = r->girder_profile;
    if (!single_panel) {
        const int* types = Girder_Profile_Types(r->plate_buckling_variant, &count);
        const std::string fault = Type_Fault("Trägerquerschnitt"_cp, girder, types, count);
        if (!fault.empty()) return fault;
    }
    if (r->load_introduction_variant && !r->crane_runway && r->load_introduction.load_kind == LOAD_CROSSING_GIRDER) {
        const int* types = Load_Carrier_Profile_Types(&count);
        const std::string fault = Type_Fault("Lastträger"_cp, r->load_introduction.load_carrier_profile, types, count);
        if (!fault.empty()) return fault;
    }
    const LoadIntroductionParameters& li = r->load_introduction;
    if (r->load_introduction_variant && !r->crane_runway && li.check_patch_loading &&
        !Load_Location_Offered(li.load_kind, li.check_location))
        return "Nachweis der Querbelastung: Nachweis im Trägerfeld ist bei der Art der Belastung Auflager nicht "_cp
               "möglich (ein Auflager steht über keinem freien Trägerfeld: Nachweis am Zwischenauflager oder am "_cp
               "Trägerende)"_cp;
    const int* stiffeners = Stiffener_Profile_Types(&count);
    const bool takes = single_panel || Takes_Stiffeners(girder);
    if (r->longitudinal_stiffeners && takes) {
        // the flange groups are shown for a box girder only
        const int groups = girder.type == PROFILE_BOX && !single_panel ? STIFFENER_GROUP_COUNT : 1;
        for (int g = 0; g < groups; ++g) {
            if (r->stiffener_groups[g].count <= 0) continue;
            const std::string fault = Type_Fault("Längssteifen"_cp, r->stiffener_groups[g].profile, stiffeners, count);
            if (!fault.empty()) return fault;
        }
    }
    const bool ribs = r->load_introduction_variant && r->load_introduction.with_ribs;
    if (r->transverse_stiffeners && !ribs && takes) {
        const std::string fault = Type_Fault("Quersteifen", r->transverse_profile, stiffeners, count);
        if (!fault.empty()) return fault;
        // the faces are 160's choice; 162 and 163 draw and check their stiffeners on both faces
        if (r->plate_buckling_variant && Transverse_Faces_Name(r->transverse_faces) == nullptr)
            return "Quersteifen: Anordnung " + std::to_string(r->transverse_faces) +
                   " gibt es nicht (1 einseitig, 2 beidseitig)";
    }
    return std::string();
}

bool Stiffener_Side_Offered(const PositionRecord* r, int group) {
    return r != nullptr && group == GROUP_WEB && !r->single_panel &&
           Is_Profile_Type_of_Family(4, r->girder_profile.type) != 0;
}

int Stiffener_Side_As_Checked(const PositionRecord* r, int group) {
    if (r == nullptr || group < 0 || group >= STIFFENER_GROUP_COUNT) return STIFFENER_RIGHT;
    return Stiffener_Side_Offered(r, group) ? r->stiffener_groups[group].side : STIFFENER_RIGHT;
}
