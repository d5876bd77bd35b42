// Validation of a weld check: normalisation of the record, constructive limits and plate checks,
// the hole and thickness rules of slot and plug welds (EN 1993-1-8 4.3.5, 4.3.3), the effective
// length and the length rule.  No state of its own.
#include "welds/weld_check_record.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/platform.h"
#include "base/base.h"
#include "printlist/printlist.h"
#include "welds/weld_internal.h"
#include "welds/weld_limits.h"

namespace {

const double kTolerance = 0.001;
const double kPi = 3.141592653589793;

// a / cos(x) - a sin(x) / sin(y), each term 0 where its divisor vanishes.
double Seam_Depth(double a, double x, double y) {
    double c = std::cos(x), s = std::sin(y);
    double first = std::fabs(c) > 1e-12 ? a / c : 0.0;
    double second = std::fabs(s) > 1e-12 ? a * std::sin(x) / s : 0.0;
    return first - second;
}

// The limits of a fillet weld's penetration depth that its seams and plate 2 set; a limit not
// set stays infinite.
struct PenetrationLimits {
    double left = HUGE_VAL, right = HUGE_VAL, core = HUGE_VAL;
    double delta_t = 0.0;  // the core of plate 2 kept between the two seams' penetrations
};

PenetrationLimits Penetration_Limits(const WeldCheckRecord& r) {
    PenetrationLimits l;
    const WeldRecord& w = r.weld;
    const double theta = w.opening_angle * 0.017453292519943295;
    // each seam keeps at least a/2 of its throat above the plates' contact point: the left seam
    // (opening theta) e <= a/(2 cos(theta/2)), the right one (180° - theta) e <= a/(2 sin(theta/2))
    const double e1 = Seam_Depth(w.throat, theta / 2.0, kPi - theta);
    const double e2 = Seam_Depth(w.throat, (kPi - theta) / 2.0, theta);
    if (r.side != 2 && e1 > 0.1) l.left = e1;
    if (r.side != 1 && e2 > 0.1) l.right = e2;
    if (r.side == 0) {
        // both seams penetrate plate 2 from its two faces: a core of 3 mm (t2 <= 15 mm), else
        // 0.2 t2, stays between them
        const double t2 = r.plate2.thickness;
        l.delta_t = t2 <= 15.0 ? 3.0 : 0.2 * t2;
        if (t2 - l.delta_t > 0.2) l.core = (t2 - l.delta_t) / 2.0;
    }
    return l;
}

// One rule line of a slot or plug weld: written when violated, or kept and asked for.
void Write_Rule_End(FILE* stream, bool violated) {
    Write_OLI_Line(stream, "  %s\n", violated ? Get_Verdict_Not_Ok() : Get_Verdict_Ok());
}

// Hole and thickness rules of slot and plug welds; true when one was violated.
bool Check_Hole_Rules(WeldCheckRecord& r, FILE* stream, int message_boxes, int print_fulfilled) {
    const WeldRecord& w = r.weld;
    const double t = r.plate1.thickness;
    const double d = w.slot_diameter;
    bool error = false;
    auto show_line = [&](bool violated) { return stream != nullptr && (violated || print_fulfilled); };
    if (w.weld_type == WELD_SLOT) {
        // EN 1993-1-8 4.3.5(3): the slot is at least four times as wide as the plate is thick.
        const bool violated = d < 4.0 * t - kTolerance;
        if (show_line(violated)) {
            Write_OLI_Line(stream, "%sLochdurchmesser d = %.1lf mm %s 4%st = %.1lf mm", LinePrefixText, d,
                           Get_Relation_Sign_LE(d, 4.0 * t), MultiplyDotText, 4.0 * t);
            Write_Rule_End(stream, violated);
        }
        if (violated) {
            Show_Weld_Message(message_boxes, "Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", d, 4.0 * t);
            error = true;
        }
        return error;
    }
    // Plug weld: EN 1993-1-8 4.3.5(4) for the hole, 4.3.5(5) for the thickness of the weld.
    bool violated = d < 8.0 + t - kTolerance;
    if (show_line(violated)) {
        Write_OLI_Line(stream, "%sLochdurchmesser d = %.1lf mm %s 8 mm + t = %.1lf mm", LinePrefixText, d,
                       Get_Relation_Sign_LE(d, 8.0 + t), 8.0 + t);
        Write_Rule_End(stream, violated);
    }
    if (violated) {
        Show_Weld_Message(message_boxes, "Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", d, 8.0 + t);
        error = true;
    }
    const double a = w.throat;
    if (t <= 16.0) {
        violated = std::fabs(a - t) > kTolerance;
        if (show_line(violated)) {
            Write_OLI_Line(stream, "%sDicke der Lochschweißung für t ¾ 16 mm:  a = %.1lf mm %s t = %.1lf mm"_cp,
                           LinePrefixText, a, violated ? "!=" : "=", t);
            Write_Rule_End(stream, violated);
        }
        if (violated) Show_Weld_Message(message_boxes, "Dicke der Lochschweißung a = %.1lf mm != erf a = %.1lf mm"_cp, a, t);
    } else {
        const double required = t <= 32.0 ? 16.0 : t / 2.0;
        violated = a < required - kTolerance;
        if (show_line(violated)) {
            if (t <= 32.0)
                Write_OLI_Line(stream, "%sDicke der Lochschweißung für t > 16 mm:  a = %.1lf mm %s %.1lf mm"_cp,
                               LinePrefixText, a, Get_Relation_Sign_GE(a, required), required);
            else
                Write_OLI_Line(stream, "%sDicke der Lochschweißung für t > 32 mm:  a = %.1lf mm %s t/2 = %.1lf mm"_cp,
                               LinePrefixText, a, Get_Relation_Sign_GE(a, required), required);
            Write_Rule_End(stream, violated);
        }
        if (violated) Show_Weld_Message(message_boxes, "Dicke der Lochschweißung a = %.1lf mm < erf a = %.1lf mm"_cp, a, required);
    }
    return error || violated;
}

}  // namespace

int Validate_Weld_Check_Record(WeldCheckRecord* record, FILE* stream, int message_boxes, int print_fulfilled) {
    if (record == nullptr) return 1;
    WeldCheckRecord& r = *record;
    WeldRecord& w = r.weld;
    const bool hole_weld = w.weld_type == WELD_SLOT || w.weld_type == WELD_PLUG;

    // Throat, lengths and thicknesses are magnitudes: a negative one is refused before any rule
    // takes it (6 a of a negative throat would pass every weld length).
    const struct {
        double value;
        const char* text;
    } magnitudes[] = {{w.throat, "Nahtdicke a"}, {w.weld_length, "Nahtlänge l"_cp},
                      {w.slot_diameter, "Loch-/Schlitzdurchmesser d"}, {w.slot_length, "Lochlänge l"_cp},
                      {r.plate1.thickness, "Blechdicke t╬\\1╬r"_cp}, {r.plate2.thickness, "Blechdicke t╬\\2╬r"_cp},
                      {r.packing_thickness, "Futterblechdicke t╬\\p╬r"_cp}};
    bool negative = false;
    for (const auto& m : magnitudes) {
        if (m.value >= 0.0) continue;
        Write_OLI_Line(stream, "%s%s = %.1lf mm < 0 nicht zulässig %s\n"_cp, LinePrefixText, m.text, m.value,
                       Get_Verdict_Failed_Marks());
        negative = true;
    }
    if (negative) {
        Show_Weld_Message(message_boxes, "%s", "Negative Nahtdicken, Längen und Blechdicken sind nicht zulässig !"_cp);
        Write_OLI_Line(stream, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp,
                       LinePrefixText, Get_Verdict_Failed_Marks());
        return 1;
    }

    // Slot and plug welds transfer shear forces only (EN 1993-1-8 4.3.3(2)).
    bool loads_dropped = false;
    if (hole_weld) {
        r.side = 1;
        r.input_mode = WELD_INPUT_FORCES;
        loads_dropped = std::fabs(r.n_ed) > kTolerance || std::fabs(r.mp_ed) > kTolerance ||
                        std::fabs(r.ms_ed) > kTolerance;
        r.n_ed = r.mp_ed = r.ms_ed = 0.0;
    }
    // (a fillet weld's penetration depth is kept as entered: Fillet_Penetration_As_Taken)

    const double t1 = r.plate1.thickness, t2 = r.plate2.thickness;
    if (w.weld_type == WELD_BUTT && w.full_penetration && stream != nullptr && print_fulfilled) {
        if (w.opening_angle >= kTolerance)
            Write_OLI_Line(stream, "%swirksame Nahtdicke a = t╬\\2╬r = %.1lf mm\n"_cp, LinePrefixText, t2);
        else
            Write_OLI_Line(stream, "%swirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = %.1lf mm\n"_cp, LinePrefixText,
                           std::min(t1, t2));
    }

    const bool partial = w.weld_type == WELD_FILLET || (w.weld_type == WELD_BUTT && !w.full_penetration);
    if (!(r.options & WELD_OPTION_SKIP_LIMITS)) {
        // A two-sided weld verified for one side keeps the rules of a two-sided weld.
        int side = r.side;
        if (r.input_mode == WELD_INPUT_FORCES && partial && r.side > 0 && !(r.options & WELD_OPTION_ONE_SIDED))
            side = 0;
        int limits = Check_Weld_Constructive_Limits(&w, t1, t2, side, 0, stream, message_boxes, "", print_fulfilled);
        // A fillet weld below the 3 mm of EN 1993-1-8 4.5.2(2) is verified all the same, and fails.
        if (w.weld_type == WELD_FILLET && Is_Fillet_Throat_Below_Minimum(w.throat)) r.result_bits |= WELD_RESULT_FAILED;
        if (Check_Plate_Record(&r.plate1, stream, message_boxes, PLATE_HAS_THICKNESS | PLATE_MATERIAL, "Blech 1: ")) {
            Check_Plate_Record(&r.plate2, stream, message_boxes, PLATE_HAS_THICKNESS | PLATE_MATERIAL, "Blech 2: ");
            return 1;
        }
        if (Check_Plate_Record(&r.plate2, stream, message_boxes, PLATE_HAS_THICKNESS | PLATE_MATERIAL, "Blech 2: ") ||
            limits)
            return 1;
    }

    const bool input_error = hole_weld && Check_Hole_Rules(r, stream, message_boxes, print_fulfilled);
    if (hole_weld && loads_dropped && stream != nullptr) {
        Write_OLI_Line(stream, w.weld_type == WELD_SLOT
                                   ? "%sSchlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen"_cp
                                   : "%sEine Lochschweißung kann nur Schubkräfte V╬\\Ed╬r übertragen"_cp,
                       LinePrefixText);
        Write_OLI_Line(stream, ",  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n"_cp);
    }

    r.l_eff = Calc_Weld_Effective_Length(&w, print_fulfilled ? stream : nullptr);
    if (w.weld_type == WELD_FILLET && !(r.options & WELD_OPTION_SKIP_LIMITS) &&
        Check_Weld_Length_Limits(w.weld_type, w.full_penetration, w.throat, r.l_eff, stream, "", print_fulfilled))
        r.result_bits |= WELD_RESULT_FAILED;  // statically ineffective: its capacity is not ensured

    if (input_error) {
        Write_OLI_Line(stream, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp,
                       LinePrefixText, Get_Verdict_Failed_Marks());
        return 1;
    }
    return 0;
}

double Fillet_Penetration_As_Taken(const WeldCheckRecord* record, int* limit) {
    if (limit != nullptr) *limit = PENETRATION_AS_ENTERED;
    if (record == nullptr) return 0.0;
    const WeldCheckRecord& r = *record;
    const double e = r.weld.penetration;
    if (r.weld.weld_type != WELD_FILLET || e <= 0.1 || r.packing_plate) return e;
    const PenetrationLimits l = Penetration_Limits(r);
    double taken = e;
    int which = PENETRATION_AS_ENTERED;
    const std::pair<double, int> candidates[] = {
        {l.left, PENETRATION_LEFT_SEAM}, {l.core, PENETRATION_PLATE_CORE}, {l.right, PENETRATION_RIGHT_SEAM}};
    for (const auto& [value, kind] : candidates)
        if (value < taken) taken = value, which = kind;
    if (limit != nullptr) *limit = which;
    return taken;
}

void Write_Fillet_Penetration_Note(FILE* stream, const WeldCheckRecord* record) {
    int limit = PENETRATION_AS_ENTERED;
    const double taken = Fillet_Penetration_As_Taken(record, &limit);
    if (stream == nullptr || limit == PENETRATION_AS_ENTERED) return;
    const WeldRecord& w = record->weld;
    const char* D = MultiplyDotText;
    Write_OLI_Line(stream, "%sEinbrandtiefe: eingegeben e = %.1lf mm > e╬\\max╬r = %.1lf mm;\n"_cp, LinePrefixText,
                   w.penetration, taken);
    if (limit == PENETRATION_PLATE_CORE) {
        const double t2 = record->plate2.thickness;
        Write_OLI_Line(stream, "%sangesetzt wird e = (t╬\\2╬r−út)/2 = %.1lf mm mit út = "_cp, LinePrefixText, taken);
        if (t2 <= 15.0)
            Write_OLI_Line(stream, "3.0 mm (t╬\\2╬r ¾ 15 mm)"_cp);
        else
            Write_OLI_Line(stream, "0.2%st╬\\2╬r = %.1lf mm"_cp, D, 0.2 * t2);
        Write_OLI_Line(stream, ", damit zwischen den Einbränden der beiden Nähte ein Kern von Blech 2 bleibt.\n"_cp);
        return;
    }
    const bool left = limit == PENETRATION_LEFT_SEAM;
    Write_OLI_Line(stream,
                   left ? "%sangesetzt wird e = %.1lf mm, damit die Nahtdicke im Kontaktpunkt a' = a−e%scos(┌/2) "_cp
                          "mindestens a/2 = %.1lf mm bleibt.\n"_cp
                        : "%sangesetzt wird e = %.1lf mm, damit die Nahtdicke im Kontaktpunkt a'' = "_cp
                          "a−e%scos((180°−┌)/2) mindestens a/2 = %.1lf mm bleibt.\n"_cp,
                   LinePrefixText, taken, D, 0.5 * w.throat);
}
