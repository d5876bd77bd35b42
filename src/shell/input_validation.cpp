// Input validation of the position: the steps run in a fixed order (variant preparation, end-plate
// joint, rail and wheel, girder and stiffeners, transverse stiffeners, fatigue and load-introduction
// preparation, section values, load-introduction length); a step that finds input no later step can
// work with stops the validation.  All lengths in mm; comparisons use the tolerance 0.001 unless a
// value is named.
//
// State: the last passed check of the girder profile (KeptGirderCheck), which stands for the same
// check of the same record again: a position is validated when it is read and again when it is
// calculated, and the girder's profile check (its section values) is the costly part of it.
#include "shell/input_validation.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/base.h"
#include "platform/platform.h"
#include "crane_runway/crane_runway.h"
#include "drawings/drawings.h"
#include "shell/position_input_ranges.h"
#include "shell/position_record_access.h"

namespace {

// Errors by number (their print-list lines and messages are fixed texts).
enum {
    E_NOT_I_GIRDER = 1,
    E_BOLT_STRENGTH = 2,
    E_BOLT_CLASS = 3,
    E_BOLT_THREAD = 4,
    E_BOLT_DISTANCES = 5,
    E_RAIL_WIDER = 6,
    E_CRANE_ECCENTRICITY = 7,
    E_FLAT_BAR_FLOATING = 8,
    E_FLAT_BAR_BOLTED = 9,
    E_FORM_A_WELDED = 10,
    E_FORM_F_SHEAR_RIGID = 11,
    E_BOLT_RAIL_EDGE = 12,
    E_BOLT_FLANGE_EDGE = 13,
    E_BOLT_WEB = 14,
    E_BOLT_NOT_HV = 15,
    E_WHEEL_AXLES = 16,
    E_WHEEL_EDGE = 17,
    E_TRANSVERSE_SPACING = 18,
    E_STIFFENERS_NOT_POSSIBLE = 19,
    E_STIFFENER_TOP = 20,
    E_STIFFENER_GAP = 21,
    E_STIFFENER_BOTTOM = 22,
    E_TRANSVERSE_HEIGHT = 23,
    E_TRANSVERSE_CUTOUT = 24,
    E_STIFFENER_HEIGHTS = 25,
    E_GIRDER_MATERIALS = 26,
    E_STAINLESS_STEEL = 27,
    E_BOTTOM_FLANGE_WHEEL = 28,
    E_TRAPEZOID_FOOT = 29,
    E_RAIL_COMBINATION = 30,
    E_STIFFENER_COUNT = 31,
    E_TRANSVERSE_WELD = 32,
    E_LONGITUDINAL_WELD = 33,
    E_LAST = E_LONGITUDINAL_WELD
};
static_assert(E_LAST < 64, "one bit of Validation::messages per error");

const double kTolerance = 0.001;
const double kTwoRootTwo = 2.8284271247461903;  // 2·√2: the leg lengths of two fillet welds

struct Validation {
    PositionRecord* r;
    FILE* stream;
    int level;
    int message_flag;
    int error;             // the result remembered so far
    std::uint64_t messages;  // bit n: the message of error n was passed in this call (n < 64)
};

std::string Format(const char* format, va_list arguments) {
    char buffer[OLI_LINE_BUFFER_SIZE];
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    return buffer;
}

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = Format(format, arguments);
    va_end(arguments);
    return text;
}

// The message without its leading "Fehler" and its closing marks: the reason as a page shows it.
void Keep_First_Reason(PositionRecord* r, const std::string& message) {
    if (r->input_error[0] != '\0' || message.empty()) return;
    std::string reason = message;
    for (const char* prefix : {"Fehler: ", "Fehler "})
        if (reason.rfind(prefix, 0) == 0) {
            reason.erase(0, std::strlen(prefix));
            break;
        }
    while (!reason.empty() && (reason.back() == '!' || reason.back() == ' ')) reason.pop_back();
    std::snprintf(r->input_error, sizeof r->input_error, "%s", reason.c_str());
}

// Remembers an error and passes its message (when there is one) once per call.
void Remember(Validation& v, int number, const std::string& message) {
    if (v.error == 0) v.error = 1;
    Keep_First_Reason(v.r, message);
    if (!v.message_flag || message.empty() || (v.messages & (std::uint64_t{1} << number)) != 0) return;
    v.messages |= std::uint64_t{1} << number;
    PrintMessage(message.c_str());
}

// An error with its print-list line (format and arguments) and its message.
void Report(Validation& v, int number, const std::string& message, const char* format, ...) {
    if (v.stream != nullptr) {
        va_list arguments;
        va_start(arguments, format);
        Write_OLI_Line(v.stream, "%s", Format(format, arguments).c_str());
        va_end(arguments);
    }
    Remember(v, number, message);
}

// An error whose line is a red message.
void Report_Red(Validation& v, int number, const std::string& message, const std::string& line) {
    if (v.stream != nullptr) Write_Red_Message(v.stream, line.c_str());
    Remember(v, number, message);
}

// The simple errors: prefix, text, failure marks.
void Report_Text(Validation& v, int number, const char* text, const char* message) {
    Report(v, number, message, "%s%s %s\n", LinePrefixText, text, Get_Verdict_Failed_Marks());
}

void Report_Transverse_Spacing(Validation& v) {
    Report_Red(v, E_TRANSVERSE_SPACING, "Fehler Quersteifen: Abstand überprüfen!"_cp,
               "Fehler Quersteifen: Abstand der Quersteifen");
}

// A sub-heading of the protocol: level 1 "text:", level 2 and above the underlined text.
void Write_Sub_Heading(FILE* stream, int level, const char* text) {
    if (level <= 1)
        Write_OLI_Line(stream, "%s%s:", LinePrefixText, text);
    else
        Write_OLI_Line(stream, "%s%s%s", LinePrefixText, "╬_"_cp, text);
    Write_OLI_Line(stream, "\n");
}

double Upper_Fillet(const ProfileRecord* profile) {
    double upper = 0.0;
    Get_Profile_Junction_Fillets(profile, &upper, nullptr, nullptr, nullptr);
    return upper;
}

bool Is_I_Girder(const PositionRecord* r) { return Is_Profile_Type_of_Family(4, r->girder_profile.type) != 0; }

// The rail with its fastening in range and the section values of its dimensions, as its file
// lines give it back.  Its connection stays as chosen: a floating rail on welds is a combination
// the rail's step refuses (Rail_Combination_Fault), never one taken as clamps.
void Complete_Rail(RailRecord* rail) {
    rail->fastening = std::clamp(rail->fastening, static_cast<int>(RAIL_SHEAR_RIGID), static_cast<int>(RAIL_FLOATING));
    Calc_Rail_Properties(rail);
}

// A name as the file gives it back: a '~' there stands for a blank, so a '~' of the name is
// taken as the blank it becomes (as the load-row names are), never a name that the next opening
// shows otherwise.
void Tilde_As_Blank(char* name, int size) {
    for (int i = 0; i < size - 1 && name[i] != '\0'; ++i)
        if (name[i] == '~') name[i] = ' ';
}

// Profile names in the form the profile file keeps them: padded with blanks; the names of the
// profiles' and the record's materials too, each with its '~' as a blank.
void Pad_Profile_Names(PositionRecord* r) {
    for (ProfileRecord* p : {&r->girder_profile, &r->transverse_profile, &r->load_introduction.load_carrier_profile,
                             &r->stiffener_groups[0].profile, &r->stiffener_groups[1].profile,
                             &r->stiffener_groups[2].profile}) {
        p->name[PROFILE_NAME_SIZE - 1] = '\0';
        Tilde_As_Blank(p->name, PROFILE_NAME_SIZE);
        Pad_With_Blanks(p->name, PROFILE_NAME_SIZE);
        Tilde_As_Blank(p->material.name, MATERIAL_NAME_SIZE);
    }
    for (MaterialRecord* m : {&r->girder_material, &r->rail.material, &r->rail.clamp_bolts.material})
        Tilde_As_Blank(m->name, MATERIAL_NAME_SIZE);
}

// The steel of a material record as a line names it: the grade of the list, else the record's
// own designation, with f_y at thickness t.
std::string Steel_Text(const MaterialRecord& m, double t) {
    MaterialRecord c;
    Copy_Material_Record(&m, &c);
    Check_Material_for_Thickness(&c, t, nullptr, 0, "");
    std::string name = c.kind == 0 && !c.user_values ? Get_Steel_Grade_List_Name(0, c.grade) : "";
    if (name.empty()) {
        name.assign(c.name, strnlen(c.name, MATERIAL_NAME_SIZE));
        while (!name.empty() && name.back() == ' ') name.pop_back();
    }
    return Format("%s, f╬\\y╬r = %.1lf N/mm²"_cp, name.c_str(), c.f_y);
}

// The girder's steel is one: the position's grade (the "Stahlsorte" of the input) and the
// material the girder profile carries must agree, as the window makes them on loading.  A file
// may hold two (one grade written into the profile only): the list would print the one while
// the checks take the other, so the contradiction is an input error.  False: stop.
bool Check_Girder_Material(Validation& v) {
    const std::string contradiction = Girder_Material_Contradiction(v.r);
    if (contradiction.empty()) return true;
    Report_Red(v, E_GIRDER_MATERIALS, "Fehler: Stahlsorte und Werkstoff des Trägerprofils widersprechen sich!"_cp,
               contradiction);
    return false;
}

// Step 1.  False: stop.
bool Prepare_Variant(Validation& v) {
    PositionRecord* r = v.r;
    const char* not_i = "Es können nur Doppel-T-Trägerprofile berücksichtigt werden"_cp;
    const char* not_i_message = "Fehler: Es können nur Doppel-T-Trägerprofile berücksichtigt werden !"_cp;
    if (r->plate_buckling_variant) {
        r->crane_runway = 0;
        r->F_z_Ed_uls = r->H_Ed_uls = r->H_Ed = 0.0;
    }
    if (r->fatigue_variant) {
        if (!Is_I_Girder(r)) {
            Report_Text(v, E_NOT_I_GIRDER, not_i, not_i_message);
            return false;
        }
        r->F_z_Ed_uls = r->H_Ed_uls = r->H_Ed = 0.0;
        // Staggered intermittent rail welds are no choice of 162's page: the rail's step refuses
        // them with the combination table's reason (never taken as opposite welds).
    }
    if (r->load_introduction_variant && !Is_I_Girder(r)) {
        Report_Text(v, E_NOT_I_GIRDER, not_i, not_i_message);
        return false;
    }
    return true;
}

// One distance line of Check_Bolt_Spacing_Row: symbol e or p, its subscript, factor on d0.
bool Check_Distance(FILE* stream, const char* label, char symbol, int index, double value, double factor,
                    double d0, bool print_all) {
    const double minimum = factor * d0;
    const bool failed = value < minimum - kTolerance;
    if (stream == nullptr || !(failed || print_all)) return failed;
    if (label != nullptr && label[0] != '\0')
        Write_OLI_Line(stream, "%s%s %s", LinePrefixText, label, "╬t"_cp);
    else
        Write_OLI_Line(stream, "%s", LinePrefixText);
    const std::string subscript = std::to_string(2 - index);
    Write_OLI_Line(stream, "%s%c╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm"_cp, LinePrefixText, symbol,
                   subscript.c_str(), value, Get_Min_Check_Sign(value, minimum), factor, MultiplyDotText, minimum);
    if (failed)
        Write_OLI_Line(stream, "  %s\n", Get_Verdict_Failed_Marks());
    else
        Write_OLI_Line(stream, "\n");
    return failed;
}

// Step 2: the bolts of the end-plate joint (fatigue variant, joint and bolts switched on).
void Check_End_Plate_Joint(Validation& v) {
    const EndPlateJoint& j = v.r->end_plate_joint;
    const FastenerRecord& bolts = j.bolts;
    bool class_error = false;
    if (bolts.own_strengths) {
        if (bolts.f_yb < Get_Bolt_Class_fyb(2, 0.0) - kTolerance) {
            Report_Text(v, E_BOLT_STRENGTH, "Ermüdung: Schraubenfestigkeit zu gering"_cp,
                        "Ermüdung: Schraubenfestigkeit zu gering"_cp);
            class_error = true;
        }
    } else if (bolts.class_index < 2) {
        const char* text = Get_Bolt_Class_Text(bolts.class_index);
        Report(v, E_BOLT_CLASS, Format("Ermüdung: Schraubenklasse %s nicht zugelassen"_cp, text),
               "%sErmüdung: Schraubenklasse %s nicht zugelassen %s\n"_cp, LinePrefixText, text,
               Get_Verdict_Failed_Marks());
        class_error = true;
    }
    if (j.thread_in_shear_plane) {
        Report_Text(v, E_BOLT_THREAD, "Ermüdung: Schraubengewinde in der Scherfuge - nicht zulässig"_cp,
                    "Ermüdung: Schraubengewinde in der Scherfuge - nicht zulässig"_cp);
        class_error = true;
    }
    const bool print_all = j.distance_check_mode != 2;
    const bool heading = v.stream != nullptr && print_all;
    if (heading) {
        if (class_error) Add_OLI_Space_Before(0.3);
        Write_Sub_Heading(v.stream, v.level, "Schraubenabstände am Stirnblech"_cp);
    }
    const double e2 = j.distances[2], e1 = j.distances[3], e_end = j.distances[4];
    int failed = Check_Bolt_Spacing_Row(&bolts, 0, "horizontal:", e2, 0.0, v.stream, print_all);
    failed |= Check_Bolt_Spacing_Row(&bolts, 0, "", 0.0, j.end_plate.width - 2.0 * e2, v.stream, print_all);
    failed |= Check_Bolt_Spacing_Row(&bolts, 1, "vertikal:    ", e1, 0.0, v.stream, print_all);
    const int spacings = std::min(j.bolt_rows - 1, static_cast<int>(END_PLATE_ROW_SPACINGS));
    for (int i = 0; i < spacings; ++i)
        failed |= Check_Bolt_Spacing_Row(&bolts, 1, "", 0.0, j.row_spacings[i], v.stream, print_all);
    failed |= Check_Bolt_Spacing_Row(&bolts, 1, "", e_end, 0.0, v.stream, print_all);
    if (failed) {
        if (!print_all) {
            if (v.stream != nullptr)
                Write_OLI_Line(v.stream, "%s%s%s%s\n", LinePrefixText, Get_Red_Colour_Code(),
                               "Nach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und Lochabstände von "_cp
                               "Schrauben einzuhalten !!"_cp,
                               Get_Colour_Off_Code());
        } else {
            if (v.stream != nullptr)
                Write_OLI_Line(v.stream, "%s%s %s\n", LinePrefixText,
                               "╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden"_cp,
                               Get_Verdict_Failed_Marks());
            Report_Text(v, E_BOLT_DISTANCES, "Schraubenabstände am Stirnblech überprüfen"_cp,
                        "Schraubenabstände am Stirnblech überprüfen !"_cp);
        }
    }
    if (heading) Add_OLI_Space_Before(0.3);
}

// Step 3.3: rail kind, fastening and connection as the combination table of the pages takes them
// (fault: Rail_Combination_Fault of the record as it came in).  A combination no page offers -
// a flat bar floating or on bolts, form A or F on welds, form F shear-rigid, staggered welds in
// 162, a floating rail on welds, a weld below its least throat - is refused with the table's
// reason and keeps every chosen value; it is never mapped to another.  Application 145 keeps its
// own texts.  True: refused.
bool Check_Rail_Fastening(Validation& v, const std::string& fault) {
    const RailRecord& rail = v.r->rail;
    if (!Application145Flag) {
        if (fault.empty()) return false;
        Report(v, E_RAIL_COMBINATION, "Fehler: " + fault + " !", "%sFehler: %s %s\n", LinePrefixText, fault.c_str(),
               Get_Verdict_Failed_Marks());
        return true;
    }
    bool failed = false;
    auto report = [&](int number, const char* text, const char* message) {
        Report_Text(v, number, text, message);
        failed = true;
    };
    if (rail.kind == RAIL_FLAT_BAR && rail.fastening == RAIL_FLOATING)
        report(E_FLAT_BAR_FLOATING, "Bei Flachstahl-Schienen ist eine schwimmende Lagerung nicht möglich"_cp,
               "Fehler: Flachstahl-Schiene: schwimmende Lagerung nicht möglich !"_cp);
    if (rail.kind == RAIL_FLAT_BAR && rail.fastening == RAIL_SHEAR_RIGID && rail.connection == 0)
        report(E_FLAT_BAR_BOLTED, "Bei Flachstahl-Schienen ist eine Befestigung mit Schrauben nicht möglich"_cp,
               "Fehler: Flachstahl-Schiene: Befestigung mit Schrauben nicht möglich !"_cp);
    if (rail.kind == RAIL_FORM_A && rail.fastening == RAIL_SHEAR_RIGID && rail.connection > 0)
        report(E_FORM_A_WELDED, "Bei Schienenform A ist eine schubfeste Lagerung mit Schweißnähten nicht möglich"_cp, "");
    if (rail.kind == RAIL_FORM_F && rail.fastening == RAIL_SHEAR_RIGID)
        report(E_FORM_F_SHEAR_RIGID, "Bei Schienenform F ist eine schubfeste Lagerung nicht möglich"_cp,
               "Fehler: Schienenform F: schubfeste Lagerung nicht möglich !"_cp);
    return failed;
}

// Step 3.4: clamp bolts of a rail fixed by bolts (EN 1993-1-8 Table 3.3 edge distances).
bool Check_Clamp_Bolts(Validation& v) {
    const PositionRecord* r = v.r;
    const RailRecord& rail = r->rail;
    if (rail.connection != 0) return false;
    const ProfileRecord& g = r->girder_profile;
    const FastenerRecord& bolt = rail.clamp_bolts;
    const double d0 = Get_Fastener_Hole_Diameter(&bolt);
    const double e_s = rail.bolt_edge_distance;
    const double b_r = rail.foot_width;
    const double c_w = Upper_Fillet(&g);
    const double edge_minimum = 1.2 * d0;
    bool failed = false;
    auto edge_error = [&](double e) {
        Report(v, E_BOLT_FLANGE_EDGE, "Fehler: Abstand der Schrauben vom Profilrand zu gering !",
               "%sFehler: Abstand der Schrauben vom Profilrand úe = %.1lf mm < 1.2%sd╬\\0╬r = %.1lf mm %s\n"_cp,
               LinePrefixText, e, MultiplyDotText, edge_minimum, Get_Verdict_Failed_Marks());
        failed = true;
    };
    auto web_error = [&](double w) {
        Report(v, E_BOLT_WEB, "Fehler: Abstand der Schrauben vom Profilsteg zu gering !",
               "%sFehler: Abstand der Schrauben vom Profilsteg úe = %.1lf mm < d╬\\p╬r/2 = %.1lf mm %s\n"_cp,
               LinePrefixText, w, bolt.d_p / 2.0, Get_Verdict_Failed_Marks());
        failed = true;
    };
    if (rail.fastening == RAIL_SHEAR_RIGID) {
        if (e_s < edge_minimum - kTolerance) {
            Report(v, E_BOLT_RAIL_EDGE, "Fehler: Abstand der Schrauben vom Schienenfußrand zu gering !"_cp,
                   "%sFehler: Abstand der Schrauben vom Schienenfußrand e╬\\s╬r = %.1lf mm < 1.2%sd╬\\0╬r = %.1lf mm "_cp
                   "%s\n"_cp,
                   LinePrefixText, e_s, MultiplyDotText, edge_minimum, Get_Verdict_Failed_Marks());
            failed = true;
        }
        const double e = (g.b_fo - b_r) / 2.0 + e_s;
        if (e < edge_minimum - kTolerance) edge_error(e);
        const double w = b_r / 2.0 - e_s - (g.t_w / 2.0 + c_w);
        if (w < bolt.d_p / 2.0 - kTolerance) web_error(w);
        // HV bolts (EN 14399): property class 8.8 or 10.9, or own strengths at least those of 8.8
        const bool hv = bolt.own_strengths ? bolt.f_yb >= 640.0 - kTolerance && bolt.f_ub >= 800.0 - kTolerance
                                           : bolt.class_index == 5 || bolt.class_index == 6;
        if (!hv) {
            Report_Text(v, E_BOLT_NOT_HV, "Fehler: Schraubenfestigkeit zu gering (keine HV-Schrauben)",
                        "Fehler: Schraubenfestigkeit zu gering (keine HV-Schrauben) !");
            failed = true;
        }
    } else {
        const double e = (g.b_fo - b_r) / 2.0 - e_s;
        if (e < edge_minimum - kTolerance) edge_error(e);
        const double w = b_r / 2.0 + e_s - (g.t_w / 2.0 + c_w);
        if (w < bolt.d_p / 2.0 - kTolerance) web_error(w);
    }
    return failed;
}

// Step 3.  False: stop.
bool Check_Rail_And_Wheel(Validation& v) {
    PositionRecord* r = v.r;
    if (!r->crane_runway) {
        Complete_Rail(&r->rail);
        // (the transverse stiffeners keep their welds: the fatigue check takes their weld toes
        // on every girder, with a crane rail or without)
        if (r->fatigue_variant) r->wheel_load_position = 0;
        if (r->load_introduction_variant) {
            const int kind = r->load_introduction.load_kind;
            if (kind == LOAD_SUPPORT)
                r->wheel_load_position = 1;
            else if (kind != LOAD_OTHER)
                r->wheel_load_position = 0;
        }
        return true;
    }
    const int before = v.error;
    v.error = 0;
    RailRecord& rail = r->rail;
    // the combination as chosen, before the fastening is held in range
    const std::string fault = Rail_Combination_Fault(r);
    Complete_Rail(&rail);
    const ProfileRecord& g = r->girder_profile;
    const bool top = r->wheel_load_position == 0;
    if (top) {
        // wider by any amount is wider: the rail keeps its width (the file's six decimals are
        // its resolution, so a width equal to the flange's reads back equal)
        if (rail.foot_width > g.b_fo)
            Report_Text(v, E_RAIL_WIDER, "Schienenbreite größer als Trägerflanschbreite"_cp,
                        "Fehler: Schienenbreite größer als Trägerflanschbreite !"_cp);
        if (rail.crane_class > 3) {
            // EN 1993-6 5.7.3(2): for S4 and above the eccentricity is at least a quarter of the rail
            // head width (and half the web thickness).
            const double limit = Get_Minimum_Wheel_Eccentricity(&g, &rail);
            if (std::fabs(r->e_y) < limit - kTolerance)
                Report(v, E_CRANE_ECCENTRICITY,
                       Format("Fehler: Kranklasse S%d: Exzentrizität der Kranbahnlast zu gering !"_cp, rail.crane_class),
                       "%sKranklasse S%d: Exzentrizität der Kranbahnlast |e╬\\y╬r| < max(b╬\\k╬r/4, t╬\\w╬r/2) = %.1lf "_cp
                       "mm %s\n"_cp,
                       LinePrefixText, rail.crane_class, limit, Get_Verdict_Failed_Marks());
        }
    }
    const bool fastening_failed = Check_Rail_Fastening(v, fault);
    // bolts of a fastening that is refused are not looked at
    const bool bolts_failed = !fastening_failed && Check_Clamp_Bolts(v);
    const bool step_failed = v.error != 0;
    if (before != 0) v.error = before;
    if ((fastening_failed || bolts_failed) && top) return false;
    if (!top) {
        bool wheel_failed = false;
        if (r->a_R < kTolerance) {
            Report_Text(v, E_WHEEL_AXLES, "Fehler: Abstand der Radachsen", "Fehler: Abstand der Radachsen zu gering !");
            wheel_failed = true;
        }
        if (r->n_y < kTolerance) {
            Report_Text(v, E_WHEEL_EDGE, "Fehler: Abstand der Räder vom seitlichen Flanschrand"_cp,
                        "Fehler: Abstand der Räder vom seitlichen Flanschrand zu gering !"_cp);
            wheel_failed = true;
        }
        // The same wheel on the same girder is taken or refused alike by every variant.
        const std::string refusal = Bottom_Flange_Wheel_Refusal(&r->girder_profile, r->check_location, r->n_y, r->x_e);
        if (!wheel_failed && !refusal.empty()) {
            Report(v, E_BOTTOM_FLANGE_WHEEL, "Fehler: " + refusal + " !", "%sFehler: %s %s\n", LinePrefixText,
                   refusal.c_str(), Get_Verdict_Failed_Marks());
            wheel_failed = true;
        }
        if (wheel_failed) return false;
    }
    return !step_failed;
}

// Step 4.5 for the web group: the first and the last stiffener stand clear of the flanges.  The
// whole outline counts, not only the foot: a T's or half I's flange, an angle's leg (taken towards
// either flange, as on the girder turned over), a channel's back or a trapezoid's wider part must
// stay off the flange's inner face and off the root radius or the fillet weld's leg a·√2 at the
// web's root, c.  Least distance of the stiffener's position from the girder's outer face:
// t_f + c + e with e = Calc_Stiffener_Outline_Reach (never less than half the foot); at it or
// closer (touching included) the girder cannot be built and is not computed.  The record keeps
// what was entered.
void Check_Web_Stiffener_Positions(Validation& v) {
    const PositionRecord* r = v.r;
    const StiffenerGroup& web = r->stiffener_groups[GROUP_WEB];
    const int n = web.count;
    if (n <= 0) return;
    const ProfileRecord& g = r->girder_profile;
    const double e = Calc_Stiffener_Outline_Reach(&web.profile, g.t_w);
    double c_o = 0.0, c_u = 0.0;
    Get_Profile_Junction_Fillets(&g, &c_o, &c_u, nullptr, nullptr);
    const double least_o = g.t_fo + c_o + e, least_u = g.t_fu + c_u + e;
    if (web.first_distance - least_o < kTolerance)
        Report(v, E_STIFFENER_TOP,
               Format("Fehler: Abstand der Längssteife zum Obergurt d_st,0 = %.1lf mm zu gering, die Steife reicht "_cp
                      "in den Gurt (größer als %.1lf mm nötig) !"_cp,
                      web.first_distance, least_o),
               "%sFehler: Abstand der Längssteife zum Obergurt d╬\\st,0╬r = %.1lf mm nicht größer als "_cp
               "t╬\\f╬r + c + e = %.1lf + %.1lf + %.1lf = %.1lf mm, die Steife reicht in den Gurt %s\n"_cp,
               LinePrefixText, web.first_distance, g.t_fo, c_o, e, least_o, Get_Verdict_Failed_Marks());
    const double last = g.h - (web.first_distance + (n - 1) * web.spacing);
    if (last - least_u < kTolerance)
        Report(v, E_STIFFENER_BOTTOM,
               Format("Fehler: Abstand der Längssteife zum Untergurt h - d_st,0 - (n - 1)·d_st = %.1lf mm zu gering, "_cp
                      "die Steife reicht in den Gurt (größer als %.1lf mm nötig) !"_cp,
                      last, least_u),
               "%sFehler: Abstand der Längssteife zum Untergurt h - d╬\\st,0╬r - (n - 1)%sd╬\\st╬r = %.1lf mm nicht "_cp
               "größer als t╬\\f╬r + c + e = %.1lf + %.1lf + %.1lf = %.1lf mm, die Steife reicht in den Gurt %s\n"_cp,
               LinePrefixText, MultiplyDotText, last, g.t_fu, c_u, e, least_u, Get_Verdict_Failed_Marks());
}

// Step 4.5 for every group in use (the web, the flanges of a box girder): neighbouring stiffeners
// on one face stand clear of each other only when their spacing exceeds the widest part of their
// outline (a T's flange, not its stem; Calc_Stiffener_Outline_Width).  Closer, their flanges or
// legs would lie inside each other: such a girder cannot be built and is not computed.  Stiffeners
// on both faces stand at the same places, one set on each face, so the side changes nothing.
void Check_Stiffener_Spacings(Validation& v) {
    const PositionRecord* r = v.r;
    const ProfileRecord& g = r->girder_profile;
    const bool box = g.type == PROFILE_BOX && !(r->plate_buckling_variant && r->single_panel);
    for (int k = 0; k < (box ? STIFFENER_GROUP_COUNT : 1); ++k) {
        const StiffenerGroup& group = r->stiffener_groups[k];
        if (group.count < 2) continue;
        const double t = k == GROUP_WEB ? g.t_w : k == GROUP_UPPER_FLANGE ? g.t_fo : g.t_fu;
        const double width = Calc_Stiffener_Outline_Width(&group.profile, t);
        if (group.spacing - width >= kTolerance) continue;
        const char* where = k == GROUP_WEB ? "" : k == GROUP_UPPER_FLANGE ? " im Obergurt" : " im Untergurt";
        Report(v, E_STIFFENER_GAP,
               Format("Fehler: Abstand der Längssteifen voneinander%s d_st = %.1lf mm zu gering, die Steifen "_cp
                      "überlappen sich (größer als ihre Breite %.1lf mm nötig) !"_cp,
                      where, group.spacing, width),
               "%sFehler: Abstand der Längssteifen voneinander%s d╬\\st╬r = %.1lf mm nicht größer als die Breite "_cp
               "der Steife b = %.1lf mm, die Steifen überlappen sich %s\n"_cp,
               LinePrefixText, where, group.spacing, width, Get_Verdict_Failed_Marks());
    }
}

// A parametric profile without type that is in use becomes a checked flat bar.
void Make_Untyped_Flat_Bar(ProfileRecord* profile) {
    if (profile->source != PROFILE_PARAMETRIC || profile->type != PROFILE_DEFAULT) return;
    profile->type = PROFILE_FLAT_BAR;
    Check_Profile_Record(profile, nullptr, 0, "");
}

KeptProfileCheck KeptGirderCheck{};

// A trapezoid stiffener whose foot on the plate is narrower than its far flange forms no closed
// section: the stiffener's line names both widths (section_records' check of the trapezoid),
// and nothing is computed with it.  False: stop.
bool Trapezoid_Stiffeners_Stand_On_Their_Foot(Validation& v) {
    const PositionRecord* r = v.r;
    const bool ribs = r->load_introduction_variant && r->load_introduction.with_ribs;
    struct Used {
        const ProfileRecord* profile;
        const char* text;
    } used[STIFFENER_GROUP_COUNT + 1];
    int n = 0;
    // the flange groups stand on the flanges of a box girder only
    const bool box = r->girder_profile.type == PROFILE_BOX && !(r->plate_buckling_variant && r->single_panel);
    for (int g = 0; r->longitudinal_stiffeners && g < (box ? STIFFENER_GROUP_COUNT : 1); ++g)
        if (r->stiffener_groups[g].count > 0) used[n++] = {&r->stiffener_groups[g].profile, "Längssteife: "_cp};
    if (r->transverse_stiffeners && !ribs) used[n++] = {&r->transverse_profile, "Quersteife: "};
    for (int i = 0; i < n; ++i) {
        const ProfileRecord* p = used[i].profile;
        if (Check_Trapezoid_Stiffener_Geometry(p, v.stream, 0, used[i].text) == 0) continue;
        Remember(v, E_TRAPEZOID_FOOT,
                 Format("Fehler: %sTrapezsteife: Fußbreite b = %.1lf mm < Flanschbreite bf = %.1lf mm !"_cp,
                        used[i].text, p->b_fu, p->b_fo));
        return false;
    }
    return true;
}

bool Check_Girder_Profile(Validation& v, ProfileRecord* g) {
    if (Check_Profile_Record_Kept(&KeptGirderCheck, g, v.stream, 0, nullptr) == 0) return true;
    if (v.stream != nullptr)
        Write_OLI_Line(v.stream, "%sFehler bei Bestimmung des Profiltyps %s\n", LinePrefixText,
                       Get_Verdict_Failed_Marks());
    return false;
}

// The stiffeners of a group switched on are no more than its field takes: 15 in the web of a single
// buckling panel, 5 in each group of a girder.  The web's field keeps a panel's count when the
// girder is chosen again: such a count is refused, never cut to 5 (the sixth stiffener and on
// would be left out of the check without a word).
bool Stiffener_Counts_Within_Their_Fields(Validation& v) {
    const PositionRecord* r = v.r;
    if (!r->longitudinal_stiffeners) return true;
    const bool panel = r->plate_buckling_variant && r->single_panel;
    for (int g = 0; g < (panel ? 1 : STIFFENER_GROUP_COUNT); ++g) {
        const int most = panel ? PANEL_STIFFENERS_MAX : GIRDER_STIFFENERS_MAX;
        const int count = r->stiffener_groups[g].count;
        if (count <= most) continue;
        const char* where = panel ? "im Beulfeld" : "je Gruppe am Träger"_cp;
        Report(v, E_STIFFENER_COUNT,
               Format("Fehler: Anzahl der Längssteifen n_st = %d (höchstens %d %s) !"_cp, count, most, where),
               "%sFehler: Anzahl der Längssteifen n╬\\st╬r = %d (höchstens %d %s) %s\n"_cp, LinePrefixText, count, most,
               where, Get_Verdict_Failed_Marks());
        return false;
    }
    return true;
}

// Step 4.  False: stop.
bool Check_Girder_And_Stiffeners(Validation& v) {
    PositionRecord* r = v.r;
    ProfileRecord& g = r->girder_profile;
    bool lookup_failed = false;
    if (r->plate_buckling_variant && r->single_panel) {
        g.source = PROFILE_PARAMETRIC;
        g.type = PROFILE_FLAT_BAR;
    } else {
        if (g.source == PROFILE_ROLLED) {
            char name[PROFILE_NAME_SIZE];
            std::memcpy(name, g.name, sizeof name);
            name[PROFILE_NAME_SIZE - 1] = '\0';
            lookup_failed = Set_Rolled_Profile_by_Name(&g, name) != 0;
        }
    }
    if (!Stiffener_Counts_Within_Their_Fields(v)) return false;
    if (lookup_failed) Remember(v, 0, "");
    if (r->plate_buckling_variant) {
        if (r->transverse_spacing < kTolerance) {
            Report_Transverse_Spacing(v);
            return false;
        }
        if (lookup_failed) return false;
    }
    if (!r->plate_buckling_variant || g.type != PROFILE_BOX) r->biaxial_loading = 0;
    for (StiffenerGroup& group : r->stiffener_groups)
        if (group.count > 0) Make_Untyped_Flat_Bar(&group.profile);
    if (r->transverse_stiffeners) Make_Untyped_Flat_Bar(&r->transverse_profile);
    if (!Check_Girder_Profile(v, &g)) return false;
    if (g.source == PROFILE_PARAMETRIC && g.type == PROFILE_DEFAULT) {
        g.type = PROFILE_I;
        if (!Check_Girder_Profile(v, &g)) return false;
    }
    if (!Trapezoid_Stiffeners_Stand_On_Their_Foot(v)) return false;
    if (!r->longitudinal_stiffeners) return true;
    if (Is_Profile_Type_of_Family(11, g.type) || g.type == PROFILE_RHS) {
        Report_Text(v, E_STIFFENERS_NOT_POSSIBLE, "Bei diesem Profiltyp können Steifen nicht berücksichtigt werden"_cp,
                    "Bei diesem Profiltyp können Steifen nicht berücksichtigt werden !"_cp);
        return false;
    }
    // a side the page does not offer (a box, a single panel) is kept as the record holds it and
    // taken as one face by the checks (Stiffener_Side_As_Checked)
    const int before = v.error;
    v.error = 0;
    Check_Web_Stiffener_Positions(v);
    Check_Stiffener_Spacings(v);
    const bool failed = v.error != 0;
    if (before != 0) v.error = before;
    return !failed;
}

// Height of a stiffener standing on the web: its flange width for channels, else its height.
double Standing_Height(const ProfileRecord* profile) {
    return Is_Profile_Type_of_Family(12, profile->type) ? profile->b_fo : profile->h;
}

// Step 5 in 162: the welds of the transverse stiffeners (Transverse_Weld_Refusals).
void Check_Transverse_Welds(Validation& v) {
    for (const TransverseWeldRefusal& refusal : Transverse_Weld_Refusals(v.r))
        Report_Red(v, E_TRANSVERSE_WELD, refusal.message, refusal.line);
}

// Step 5 in 162: the welds of the web's longitudinal stiffeners (Longitudinal_Weld_Refusals).
void Check_Longitudinal_Welds(Validation& v) {
    for (const TransverseWeldRefusal& refusal : Longitudinal_Weld_Refusals(v.r))
        Report_Red(v, E_LONGITUDINAL_WELD, refusal.message, refusal.line);
}

// Step 5: transverse stiffeners against the flanges, their cut-out and the longitudinal stiffeners.
// cutout: the cut-out is an input of the variant (fatigue, ribs of the load introduction).
void Check_Transverse_Stiffeners(Validation& v, bool cutout) {
    PositionRecord* r = v.r;
    const ProfileRecord& q = r->transverse_profile;
    const ProfileRecord& g = r->girder_profile;
    const double b_q = Standing_Height(&q);
    double clear = b_q;
    if (Is_Profile_Type_of_Family(12, q.type))
        clear = b_q - q.t_w;
    else if (q.type != PROFILE_FLAT_BAR)
        clear = b_q - q.t_fo;
    const double c = (std::min(g.b_fo, g.b_fu) - g.t_w) / 2.0;
    if (b_q > c + kTolerance)
        Report_Red(v, E_TRANSVERSE_HEIGHT, "Fehler Quersteifen: Profilhöhe überprüfen!"_cp,
                   Format("Fehler Quersteifen: Profilhöhe b╬\\q╬r = %.1lf > Gurtbreite min b╬\\f╬r = %.1lf mm"_cp, b_q, c));
    // The cut-out clears the girder's fillet or weld at the web-flange junction: one entered
    // narrower is computed as wide as the fillet and kept as entered; the list says both (in the
    // input protocol beside the entered value, else here).
    const double taken = Cleared_Stiffener_Cutout(&g, r->transverse_cutout);
    if (cutout && v.stream != nullptr && !r->print_settings.input_parameters)
        Write_Cleared_Stiffener_Cutout_Note(v.stream, &g, r->transverse_cutout);
    // A rib reaching into the far flange's fillet is computed over the full web height and kept
    // as entered: the list says both, in the input protocol, else here.
    const bool ribs = r->load_introduction_variant && !r->crane_runway && r->load_introduction.with_ribs;
    if (ribs && v.stream != nullptr && !r->print_settings.input_parameters)
        Write_Rib_Length_Note(v.stream, &g, q.b_fo);
    if (cutout && taken > clear + kTolerance)
        Report_Red(v, E_TRANSVERSE_CUTOUT, "Fehler Quersteifen: Aussparung überprüfen!"_cp,
                   Format("Fehler Quersteifen: Aussparung c╬\\st,q╬r = %.1lf > lichte Profilhöhe b╬\\q╬r' = %.1lf mm"_cp,
                          taken, clear));
    if (r->longitudinal_stiffeners) {
        const double b_l = Standing_Height(&r->stiffener_groups[GROUP_WEB].profile);
        if (b_l > clear + kTolerance)
            Report_Red(v, E_STIFFENER_HEIGHTS, "Fehler Längssteifen - Quersteifen: Profilhöhen überprüfen!"_cp,
                       Format("Fehler Längs-, Quersteifen: Profilhöhe der Längssteife b╬\\l╬r = %.1lf > lichte "_cp
                              "Profilhöhe der Quersteifen b╬\\q╬r' = %.1lf mm"_cp,
                              b_l, clear));
    }
    if (r->fatigue_variant) Check_Transverse_Welds(v);
}

bool Is_Eccentric_Crane_Load(const PositionRecord* r) {
    return r->crane_runway && r->wheel_load_position == 0 && std::fabs(r->e_y) > kTolerance;
}

// Steps 5 to 8.  False: stop.
bool Check_Details(Validation& v, bool transverse, bool cutout) {
    PositionRecord* r = v.r;
    if (r->fatigue_variant) Check_Longitudinal_Welds(v);
    if (transverse) Check_Transverse_Stiffeners(v, cutout);
    if (r->fatigue_variant || Application145Flag) {
        GammaMfSettings& g = r->fatigue.gamma_mf_settings;
        if (g.gamma_Mf_standard) g.gamma_Mf = Get_NAD_Gamma_Mf(g.assessment_concept, g.consequence_class);
        if (Update_Fatigue_Notch_Points(r) != 0) Remember(v, 0, "");
    }
    if (r->load_introduction_variant || Application145Flag) {
        if (Validate_Load_Introduction_Input(r) != 0) {
            Remember(v, 0, "");
            if (!Is_Eccentric_Crane_Load(r)) return false;
        }
    }
    // An eccentric wheel load twists the top flange: transverse stiffeners must hold it.
    if (Is_Eccentric_Crane_Load(r) && !(r->transverse_stiffeners && r->transverse_spacing > kTolerance)) {
        Report_Transverse_Spacing(v);
        return false;
    }
    if (v.error != 0) return false;
    if ((r->fatigue_variant || r->load_introduction_variant || Application145Flag) && Is_I_Girder(r)) {
        ProfileRecord copy;
        Copy_Profile_Record(&r->girder_profile, &copy);
        Check_Profile_Record(&copy, nullptr, 0, "");
        const int code = Calc_Stiffened_Girder_Section_Values(r, &copy, v.stream, v.level,
                                                              r->print_settings.additional_information);
        if (code != 0) {
            // a section that cannot be determined computes nothing
            v.error = code;
            if (v.stream != nullptr)
                Write_OLI_Line(v.stream, "%sQuerschnittswerte nicht ermittelbar %s\n", LinePrefixText,
                               Get_Verdict_Failed_Marks());
            return false;
        } else if (r->fatigue_variant) {
            // The bolt holes of the rail fastening: their points are checked on the net section.
            Print_Bolt_Hole_Net_Section(r, v.stream, v.level);
        }
        if (v.stream != nullptr && v.level > 0) Add_OLI_Space_Before(0.3);
    }
    return true;
}

// The line of the effective loaded length l_eff = s_s + 2 t_f.
void Write_Effective_Length(FILE* stream, double s_s, double t_f) {
    Write_OLI_Line(stream, "%swirksame Lasteinleitungslänge l╬\\eff╬r = s╬\\s╬r + 2%st╬\\f╬r = %.1lf mm"_cp,
                   LinePrefixText, MultiplyDotText, s_s + 2.0 * t_f);
}

// Step 9, load-introduction variant without crane runway: the length s_s from the bearing kind.
void Load_Introduction_Length(Validation& v) {
    PositionRecord* r = v.r;
    const LoadIntroductionParameters& p = r->load_introduction;
    const ProfileRecord& g = r->girder_profile;
    const bool top = r->wheel_load_position == 0;
    FILE* print = v.stream != nullptr && v.level >= 1 ? v.stream : nullptr;
    // The spread width through the girder's loaded flange, with its derivation after the caption.
    const double spread = Calc_Profile_Stiff_Bearing_Length(&g, top, nullptr, v.level);
    if (print != nullptr) {
        Write_OLI_Line(print, "%sLasteinzugsbreite durch den Träger s╬\\s╬r' = "_cp, LinePrefixText);
        Calc_Profile_Stiff_Bearing_Length(&g, top, print, v.level);
        Write_OLI_Line(print, "\n");
    }
    switch (p.load_kind) {
        case LOAD_WELDED_PLATE:
            // EN 1993-1-5 6.3: the plate spreads the load with its two fillet welds, s_s = t_p + 2√2 a_w.
            r->s_s = p.t_p_or_b_eff + kTwoRootTwo * p.a_w;
            if (print != nullptr)
                Write_OLI_Line(print,
                               "%sLasteinzugslänge durch das aufgeschweißte Blech s╬\\s╬r = t╬\\p╬r + 2√2%sa╬\\w╬r = "_cp
                               "%.1lf mm\n"_cp,
                               LinePrefixText, MultiplyDotText, r->s_s);
            break;
        case LOAD_SUPPORT:
            r->s_s = p.t_p_or_b_eff;
            if (print != nullptr)
                Write_OLI_Line(print, "%sLasteinzugslänge durch das Auflager s╬\\s╬r = b╬\\eff╬r = %.1lf mm\n"_cp,
                               LinePrefixText, r->s_s);
            break;
        case LOAD_CROSSING_GIRDER:
            if (print != nullptr)
                Write_OLI_Line(print, "%sLasteinzugslänge durch den Lastträger s╬\\s╬r = "_cp, LinePrefixText);
            r->s_s = Calc_Profile_Stiff_Bearing_Length(&p.load_carrier_profile, r->wheel_load_position, print,
                                                       v.level);
            if (print != nullptr) Write_OLI_Line(print, "\n");
            break;
        default:
            break;  // a given length stays as entered
    }
    if (print == nullptr) return;
    const bool uls = r->F_z_Ed_uls > kTolerance;
    const bool sls = p.check_sls && r->F_z_Ed > kTolerance;
    if (spread > kTolerance && r->s_s > kTolerance && (uls || sls)) {
        const double area = r->s_s * spread;
        Write_OLI_Line(print, "%sZur Info: Lagerpressung ", LinePrefixText);
        if (uls)
            Write_OLI_Line(print, "F╬\\z,Ed,GZT╬r/(s╬\\s╬r%ss╬\\s╬r') = %.2lf N/mm²"_cp, MultiplyDotText,
                           r->F_z_Ed_uls / area);
        if (uls && sls) Write_OLI_Line(print, ",  ");
        if (sls)
            Write_OLI_Line(print, "F╬\\z,Ed,ser╬r/(s╬\\s╬r%ss╬\\s╬r') = %.2lf N/mm²"_cp, MultiplyDotText, r->F_z_Ed / area);
        Write_OLI_Line(print, "\n");
    }
    const double t_f = top ? g.t_fo : g.t_fu;
    Write_Effective_Length(print, r->s_s, t_f);
    if (v.level == 2) Write_OLI_Line(print, ",  t╬\\f╬r = %.1lf mm"_cp, t_f);
    Write_OLI_Line(print, "\n");
}

// Step 9, crane runway: s_s from the rail (top flange) or the bottom flange.  False: the length
// cannot be determined.
bool Crane_Runway_Length(Validation& v) {
    PositionRecord* r = v.r;
    const ProfileRecord& g = r->girder_profile;
    if (v.stream != nullptr && v.level > 0)
        Write_Sub_Heading(v.stream, v.level, "wirksame Lasteinleitungslänge aus der Kranbahn"_cp);
    const double s_s =
        r->wheel_load_position == 0
            ? Calc_Rail_Web_Effective_Length(&g, &r->rail, v.stream, v.level) - 2.0 * g.t_fo
            : Calc_Bottom_Flange_Effective_Length(&g, r->check_location, r->n_y, r->a_R, r->x_e, v.stream, v.level);
    // a length that cannot be determined (-1) is no length: the record, which the file keeps,
    // holds 0, so that the position saved with its message reads back
    r->s_s = std::max(s_s, 0.0);
    return s_s >= -kTolerance;
}

// Step 9.
void Check_Load_Length(Validation& v) {
    PositionRecord* r = v.r;
    if (r->load_introduction_variant && !r->crane_runway) {
        Load_Introduction_Length(v);
    } else if (r->crane_runway) {
        if ((!r->fatigue_variant || r->wheel_load_position == 0) && !Crane_Runway_Length(v) && v.error == 0)
            v.error = 1;
    } else if (r->wheel_load_position == 0 && r->F_z_Ed > kTolerance && v.stream != nullptr && v.level >= 1) {
        const double t_f = r->girder_profile.t_fo;
        Write_Effective_Length(v.stream, r->s_s, t_f);
        if (v.level == 2) Write_OLI_Line(v.stream, ",  s╬\\s╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, r->s_s, t_f);
        Write_OLI_Line(v.stream, "\n");
    }
}

}  // namespace

void Reset_Kept_Girder_Check(void) { Reset_Kept_Profile_Check(&KeptGirderCheck); }

std::string Girder_Material_Contradiction(const PositionRecord* r) {
    if (r == nullptr) return std::string();
    const double t = Get_Profile_Max_Thickness(&r->girder_profile);
    MaterialRecord position, profile;
    Copy_Material_Record(&r->girder_material, &position);
    Copy_Material_Record(&r->girder_profile.material, &profile);
    Check_Material_for_Thickness(&position, t, nullptr, 0, "");
    Check_Material_for_Thickness(&profile, t, nullptr, 0, "");
    if (Compare_Material_Records(&position, &profile)) return std::string();
    return Format("Fehler Werkstoff: Stahlsorte der Position (%s) und Werkstoff des Trägerprofils (%s) "_cp
                  "widersprechen sich",
                  Steel_Text(r->girder_material, t).c_str(), Steel_Text(r->girder_profile.material, t).c_str());
}

// The toes of 162's transverse stiffeners are transverse attachments (EN 1993-1-9 Table 8.4
// detail 7) of length l = t_st + 2 sqrt 2 a in the stress direction.  A throat not given (0, from
// a file of a page that did not offer it) would take l = t_st, the higher category where the welds
// reach beyond 50 mm: refused, naming it.  With the categories of the tables, a length beyond
// 80 mm has none there: refused as well.
std::vector<TransverseWeldRefusal> Transverse_Weld_Refusals(const PositionRecord* r) {
    std::vector<TransverseWeldRefusal> refusals;
    if (r == nullptr || !r->fatigue_variant || !r->transverse_stiffeners) return refusals;
    const TransverseWeldFields fields = Transverse_Weld_Fields(r);
    const struct {
        const char* symbol;
        double a;
        int field;
    } welds[] = {{"a╬\\st,qw╬r"_cp, r->transverse_weld_web, fields.web},
                 {"a╬\\st,qf╬r"_cp, r->transverse_weld_flange, fields.flange}};
    for (const auto& w : welds)
        if (!(w.a > 0.0))
            refusals.push_back({Format("Fehler Quersteifen: Schweißnahtdicke %s nicht angegeben (erlaubt: %s)"_cp,
                                       w.symbol, Input_Range_Text(Input_Field_Range(w.field).bounds).c_str()),
                                "Fehler Quersteifen: Schweißnahtdicke angeben!"_cp});
    if (!r->fatigue.notch_categories_standard) return refusals;
    const double t = r->transverse_profile.t_w;
    for (const auto& w : welds) {
        const double l = Transverse_Attachment_Length(t, w.a);
        if (w.a > 0.0 && Transverse_Attachment_Category(l) <= 0.0)
            refusals.push_back({Format("Fehler Quersteifen: l = t╬\\st╬r + 2%s2%s%s = %.1lf mm > 80 mm: kein Kerbfall "_cp
                                       "nach EN 1993-1-9 Tab. 8.4(7)",
                                       RootText, MultiplyDotText, w.symbol, l),
                                "Fehler Quersteifen: Schweißnahtdicke überprüfen!"_cp});
    }
    return refusals;
}

// The toes of the welds of 162's longitudinal web stiffeners are notch points a leg beside the
// stiffener (e = a_st / cos((90° + alpha)/2)), where the web's stress is taken.  A throat not given
// (0: a new group whose field was left empty, or a file that held none) would put them on the
// stiffener's face without a word: refused, naming the throat and its field's range.  The groups on
// the flanges of a box are not checked for fatigue and keep their 0.
std::vector<TransverseWeldRefusal> Longitudinal_Weld_Refusals(const PositionRecord* r) {
    std::vector<TransverseWeldRefusal> refusals;
    if (r == nullptr || !r->fatigue_variant || !r->longitudinal_stiffeners) return refusals;
    const StiffenerGroup& web = r->stiffener_groups[GROUP_WEB];
    if (web.count > 0 && !(web.extra_length > 0.0))
        refusals.push_back({Format("Fehler Längssteifen: Schweißnahtdicke a╬\\st╬r nicht angegeben (erlaubt: %s)"_cp,
                                   Input_Range_Text(Input_Field_Range(INPUT_WELD_THROAT).bounds).c_str()),
                            "Fehler Längssteifen: Schweißnahtdicke angeben!"_cp});
    return refusals;
}

std::string Stainless_Steel_Refusal(const PositionRecord* r) {
    if (r == nullptr || !(r->plate_buckling_variant || r->load_introduction_variant)) return std::string();
    const MaterialRecord& m = r->girder_material;
    if (m.kind != 0 || !Is_Stainless_Steel_Grade(m.grade)) return std::string();
    return "Nichtrostender Stahl " + std::string(Get_Steel_Grade_List_Name(0, m.grade)) +
           ": Nachweise nach EN 1993-1-4 sind nicht vorgesehen";
}

int Check_Position_Input(PositionRecord* r, FILE* stream, int level, int message_flag) {
    if (r == nullptr) return 1;
    Validation v{r, stream, level, message_flag, 0, 0};
    r->input_error[0] = '\0';
    Pad_Profile_Names(r);
    // The stored notch points of a part switched off (the rail of a girder that is no longer a
    // crane runway) leave the table at once, also where a check below stops before the table is
    // generated anew: the input protocol would list them, and the file keep them.
    if (r->fatigue_variant || Application145Flag) Free_Notch_Points_Of_Absent_Parts(r);
    if (!Check_Girder_Material(v)) return 1;
    if (!Prepare_Variant(v)) return 1;
    // A stainless girder of 160 or 163 is refused before any check, its reason first; the other
    // steps still run, so that the record is normalised as any other.
    const std::string stainless = Stainless_Steel_Refusal(r);
    if (!stainless.empty())
        Report_Red(v, E_STAINLESS_STEEL, stainless, stainless + "; die Position wird nicht berechnet");
    if (r->fatigue_variant && r->end_plate_joint.enabled && r->end_plate_joint.bolted) Check_End_Plate_Joint(v);
    if (!Check_Rail_And_Wheel(v)) return 1;
    if (!Check_Girder_And_Stiffeners(v)) return 1;
    const bool ribs = r->load_introduction_variant && r->transverse_stiffeners && r->load_introduction.with_ribs;
    // A transverse stiffener of the fatigue and of the load-introduction variant stands within
    // the flanges alike, with ribs or without (its cut-out is an input only with ribs there).
    const bool cutout = ribs || (r->transverse_stiffeners && (r->fatigue_variant || Application145Flag));
    const bool transverse = cutout || (r->transverse_stiffeners && r->load_introduction_variant);
    // A rib's cut-out not given (0) is checked as the rib check's default of 1.5 times the fillet
    // and stays 0; one given stays as entered (the checks widen it to the fillet, saying so).
    if (ribs) Apply_Default_Rib_Dimensions(r);
    const bool go_on = Check_Details(v, transverse, cutout);
    if (ribs) Restore_Rib_Dimensions(r);
    if (!go_on) return 1;
    Check_Load_Length(v);
    return v.error;
}

int Check_Bolt_Spacing_Row(const FastenerRecord* fastener, int index, const char* label, double edge, double spacing,
                           FILE* stream, int print_all) {
    if (fastener == nullptr || fastener->kind != FASTENER_BOLT) return 1;
    const double d0 = Get_Fastener_Hole_Diameter(fastener);
    if (stream != nullptr) Set_OLI_Tab_Interval(2, 3.0);
    int failed = 0;
    if (std::fabs(edge) > 0.01 && Check_Distance(stream, label, 'e', index, edge, 1.5, d0, print_all)) failed = 1;
    if (std::fabs(spacing) > 0.01) {
        const char* spacing_label = std::fabs(edge) > 0.01 ? "" : label;
        if (Check_Distance(stream, spacing_label, 'p', index, spacing, 2.5, d0, print_all)) return 1;
    }
    return failed;
}
