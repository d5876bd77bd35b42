// Fastener admissibility check after EN 1993-1-8 (3.3, 3.4, Table 3.1, Table 3.3) and the
// German national annex (NA-DE: bolt classes 4.8, 5.8 and 6.8 not admitted, rivet and pin
// steels restricted), and the distance check of a fastener.
//
// The German annex applies when the EN 1993 record of the active national-annex set carries a
// non-zero flags word.  No state of its own.
#include "fasteners/fastener_check.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "fasteners/fastener_catalogue.h"
#include "fasteners/joint_support.h"
#include "nad/nad.h"
#include "printlist/printlist.h"
#include "section_records/section_records.h"

namespace {

bool Is_NA_DE() {
    const NADEC3Record* ec3 = Get_NAD_EC3();
    return ec3 != nullptr && ec3->flags != 0;
}

bool Is_Stainless_Class(int class_index) { return class_index > BOLT_CLASS_LAST_CARBON && class_index < BOLT_CLASS_COUNT; }

// Rivet (kind 1).
int Check_Rivet(FastenerRecord* r, FILE* stream, int message_flag, bool na_de) {
    int error = 0;
    bool add_space = false;
    r->threaded_hole = 0;
    r->large_key_width = 0;
    r->fitted = 0;
    r->countersunk = 0;
    r->kind_of_hole = HOLE_NORMAL;
    if (r->material_choice == 2) {
        if (Check_Material_for_Thickness(&r->material, r->d0, stream, message_flag, "") != 0) error = 1;
        if (!r->material.user_values && Is_Steel_Grade_S235_Group(r->material.matched_grade)) r->material.f_u = 400.0;
        if (na_de && !r->material.user_values && !Is_Steel_Grade_S235_Group(r->material.matched_grade)) {
            const char* grade = Get_Steel_Grade_List_Name(0, r->material.matched_grade);
            Show_Flagged_Message(message_flag, "NA-DE: Stahlgüte %s nicht zugelassen"_cp, grade);
            Write_OLI_Line(stream, "%sNA-DE: Stahlgüte %s nicht zugelassen %s\n"_cp, LinePrefixText, grade,
                           Get_Verdict_Failed_Marks());
            error = 1;
        }
    } else {
        if (r->material_choice == 0 || r->material_choice == 1) {
            r->material.f_y = Get_Rivet_Steel_fy(r->material_choice, r->material.f_y);
            r->material.f_u = Get_Rivet_Steel_fu(r->material_choice, r->material.f_u);
        }
        if (!na_de && stream != nullptr) {
            Write_OLI_Line(stream, "%sNietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n"_cp,
                           LinePrefixText);
            add_space = true;
        }
    }
    if (r->d0 < 0.001) {
        Show_Flagged_Message(message_flag, "Nietlochdurchmesser = %.1lf mm", r->d0);
        Write_OLI_Line(stream, "%sNietlochdurchmesser = %.1lf mm %s\n", LinePrefixText, r->d0,
                       Get_Verdict_Failed_Marks());
        error = 1;
    }
    if (add_space) Add_OLI_Space_Before(0.3);
    return error;
}

// Step 1 of bolts, injection bolts and anchor bolts: switches the joint rules support.
void Normalise_Bolt_Switches(FastenerRecord* r) {
    if (r->kind == FASTENER_ANCHOR_BOLT) {
        r->large_key_width = 0;
        r->fitted = 0;
        r->countersunk = 0;
        r->threaded_hole = 1;
        r->kind_of_hole = HOLE_NORMAL;
    } else if (r->kind == FASTENER_INJECTION_BOLT) {
        r->large_key_width = 1;
        r->threaded_hole = 0;
        r->fitted = 0;
        r->countersunk = 0;
        if (r->kind_of_hole >= HOLE_SHORT_SLOT_ACROSS && r->kind_of_hole <= HOLE_LONG_SLOT_ALONG)
            r->kind_of_hole = HOLE_OVERSIZED;
    } else {
        if (r->nonstandard_size) r->fitted = 0;
        if (r->fitted) {
            r->threaded_hole = 0;
            r->kind_of_hole = HOLE_NORMAL;
        } else if (r->countersunk || r->threaded_hole) {
            r->kind_of_hole = HOLE_NORMAL;
        }
        r->two_mm_clearance = 0;
    }
}

// Whether the bolt is taken by its property class (not by own strengths or an anchor's material).
bool Strengths_By_Class(const FastenerRecord* r) {
    if (r->kind == FASTENER_ANCHOR_BOLT && r->material_choice >= 0 && r->material_choice <= 2) return false;
    return !r->own_strengths;
}

// Whether the strength admits a controlled preload (EN 1993-1-8 3.1.2(2): classes 8.8 and 10.9;
// stainless 80 and own strengths above 700 N/mm² as the catalogue allows).
bool Strength_Preloadable(const FastenerRecord* r) {
    if (r->own_strengths) return r->f_ub > 700.1;
    return r->class_index == 5 || r->class_index == 6 || r->class_index == 9;
}

// Step 2: the switches that the preload decides, settled before the dimensions are taken, so that
// one pass of the check leaves the record as a second pass would: a stainless bolt by class is no
// countersunk bolt, a countersunk bolt carries no preload (an HV set becomes a plain one), a bolt
// without preload is not slip-resistant, and a long slotted hole is one of a slip-resistant
// connection only (otherwise it is the slotted hole of a bearing connection).
void Settle_Preload_Switches(FastenerRecord* r, FILE* stream, int message_flag) {
    if (Strengths_By_Class(r) && r->class_index > BOLT_CLASS_LAST_CARBON) r->countersunk = 0;
    if (r->countersunk && r->large_key_width && Strength_Preloadable(r)) {
        Show_Flagged_Message(message_flag, "%s", "Senkschraube: Vorspannung der Schraube nicht möglich"_cp);
        Write_OLI_Line(stream, "%sSenkschraube: Vorspannung der Schraube nicht möglich\n"_cp, LinePrefixText);
        r->large_key_width = 0;
    }
    if (!(r->large_key_width && Strength_Preloadable(r))) r->slip_resistant = 0;
    if (!r->slip_resistant) {
        if (r->kind_of_hole == HOLE_LONG_SLOT_ACROSS) r->kind_of_hole = HOLE_SHORT_SLOT_ACROSS;
        if (r->kind_of_hole == HOLE_LONG_SLOT_ALONG) r->kind_of_hole = HOLE_SHORT_SLOT_ALONG;
    }
}

// Step 3: dimensions of the size (catalogue) or the user's own.
void Complete_Bolt_Dimensions(FastenerRecord* r) {
    if (!r->nonstandard_size) {
        int s = r->size_index;
        int hv = r->large_key_width;
        if (static_cast<unsigned>(s) < BOLT_SIZE_COUNT) {
            r->d = Get_Bolt_Shank_Diameter(s, r->d, r->fitted);
            r->delta_d = Get_Bolt_Hole_Clearance(s, r->delta_d, r->fitted, r->two_mm_clearance,
                                                 r->kind_of_hole == HOLE_OVERSIZED);
            r->A = M_PI * r->d * r->d / 4.0;
            r->A_s = Get_Bolt_Stress_Area(s, r->A_s);
            r->d_s = Get_Bolt_Key_Width(s, r->d_s, hv);
            r->d_e = Get_Bolt_Corner_Width(s, r->d_e, hv);
            r->t_p = Get_Washer_Thickness(s, r->t_p, hv);
            r->d_p = Get_Washer_Diameter(s, r->d_p, hv);
            r->t_k = Get_Bolt_Head_Height(s, r->t_k, hv);
            r->t_m = Get_Nut_Height(s, r->t_m, hv);
        }
        r->washer_sides = 1;
        if (r->kind == FASTENER_ANCHOR_BOLT) {
            r->washer_sides = 2;
            r->t_k = r->t_m;  // a nut at both ends
        }
        if (r->countersunk) {
            if (r->t_ks > 0.001) r->t_k = r->t_ks;
            if (r->t_ms > 0.001) r->t_m = r->t_ms;
        }
        if (r->kind_of_hole > HOLE_NORMAL) {
            r->washer_sides = 2;
            if (r->extra_clearance < r->delta_d) r->extra_clearance = r->delta_d;
        }
    } else if (r->kind_of_hole > HOLE_NORMAL && r->extra_clearance < r->delta_d) {
        r->extra_clearance = r->delta_d;
    }
    if (r->countersunk && r->d_m < r->d + r->delta_d) r->d_m = (r->d_s + r->d_e) / 2.0;
}

// Step 4 by property class; returns 1 on a rejected class.
int Check_Bolt_Class(FastenerRecord* r, FILE* stream, int message_flag, bool na_de) {
    int error = 0;
    int c = r->class_index;
    const char* text = Get_Bolt_Class_Text(c);
    if (na_de && (c == 1 || c == 3 || c == 4)) {
        Show_Flagged_Message(message_flag, "NA-DE: Schraubenklasse %s nicht zugelassen", text);
        Write_OLI_Line(stream, "%sNA-DE: Schraubenklasse %s nicht zugelassen %s\n", LinePrefixText, text,
                       Get_Verdict_Failed_Marks());
        error = 1;
    }
    if (c > BOLT_CLASS_LAST_CARBON) r->countersunk = 0;
    bool refused = (r->kind == FASTENER_INJECTION_BOLT && c != 5 && c != 6) ||
                   (r->kind == FASTENER_ANCHOR_BOLT && c > 5);
    if (refused) {
        Show_Flagged_Message(message_flag, "Schraubenklasse %s nicht zugelassen", text);
        Write_OLI_Line(stream, "%sSchraubenklasse %s nicht zugelassen %s\n", LinePrefixText, text,
                       Get_Verdict_Failed_Marks());
        error = 1;
    }
    r->f_yb = Get_Bolt_Class_fyb(c, r->f_yb);
    r->f_ub = Get_Bolt_Class_fub(c, r->f_ub);
    if (c >= 0 && c <= BOLT_CLASS_LAST_CARBON) r->eps_ub = Get_Bolt_Elongation_at_Fracture(c, r->eps_ub, 0.0, 0.0);
    return error;
}

// Step 5: strength of anchor bolts.
int Check_Anchor_Strength(const FastenerRecord* r, FILE* stream, int message_flag) {
    const char* shear_line = "%sFestigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen %s\n";
    if (r->f_yb < 235.0 - 0.001) {
        Show_Flagged_Message(message_flag, "Festigkeit der Ankerschrauben nicht zugelassen");
        Write_OLI_Line(stream, shear_line, LinePrefixText, Get_Verdict_Warning_Marks());
        return 1;
    }
    if (r->f_yb <= 640.001) return 0;
    Write_OLI_Line(stream, shear_line, LinePrefixText, Get_Verdict_Warning_Marks());
    if (r->f_yb <= 900.001) return 0;
    Show_Flagged_Message(message_flag, "Festigkeit der Ankerschrauben nicht zugelassen");
    Write_OLI_Line(stream, "%sFestigkeit der Ankerschrauben nicht zugelassen %s\n", LinePrefixText,
                   Get_Verdict_Failed_Marks());
    return 1;
}

// Step 6: sizes admitted for stainless classes (EN ISO 3506-1 scope).
int Check_Stainless_Size(const FastenerRecord* r, FILE* stream, int message_flag) {
    static const double limit[3] = {39.1, 24.1, 20.1};  // classes 50, 70, 80
    if (!Is_Stainless_Class(r->class_index)) return 0;
    if (r->d <= limit[r->class_index - BOLT_CLASS_LAST_CARBON - 1]) return 0;
    char size[32];
    if (r->nonstandard_size)
        std::snprintf(size, sizeof size, "d = %.1lf mm", r->d);
    else
        std::snprintf(size, sizeof size, "%s", Get_Bolt_Size_Text(r->size_index));
    char text[128];
    std::snprintf(text, sizeof text, "Edelstahl FK %s: Schraubengröße %s nicht zugelassen"_cp,
                  Get_Bolt_Class_Text(r->class_index), size);
    Show_Flagged_Message(message_flag, "%s", text);
    Write_OLI_Line(stream, "%s%s %s\n", LinePrefixText, text, Get_Verdict_Failed_Marks());
    return 1;
}

// Step 7: preload of HV bolts.
void Decide_Preload(FastenerRecord* r, FILE* stream) {
    // A countersunk bolt lost its HV set in step 2 already.
    bool preloadable = r->large_key_width && !r->countersunk && Strength_Preloadable(r);
    if (preloadable) {
        r->preloaded = 1;
        if (r->threaded_hole)
            Write_OLI_Line(stream,
                           "%sSchraube mit planmäßiger Vorspannung im Bohrloch mit Gewinde: spezieller Nachweis "_cp
                           "erforderlich %s\n"_cp,
                           LinePrefixText, Get_Verdict_Warning_Marks());
        if (!r->nonstandard_size && !(r->kind == FASTENER_BOLT && r->threaded_hole)) r->washer_sides = 2;
    }
    if (!preloadable) {
        r->preloaded = 0;
        r->slip_resistant = 0;
    }
}

// Step 8: the class nearest to an own f_ub and the size nearest to an own d (lower on a tie).
void Set_Nearest_Indexes(FastenerRecord* r) {
    if (r->own_strengths) {
        static const int carbon[] = {0, 2, 4, 5, 6};  // 4.6, 5.6, 6.8, 8.8, 10.9
        static const int stainless[] = {7, 8, 9};     // 50, 70, 80
        bool was_stainless = r->class_index > BOLT_CLASS_LAST_CARBON;
        const int* list = was_stainless ? stainless : carbon;
        int count = was_stainless ? 3 : 5;
        int best = list[0];
        for (int i = 1; i < count; ++i)
            if (std::fabs(Get_Bolt_Class_fub(list[i], 0.0) - r->f_ub) < std::fabs(Get_Bolt_Class_fub(best, 0.0) - r->f_ub))
                best = list[i];
        r->class_index = r->nearest_class_index = best;
    } else {
        r->nearest_class_index = r->class_index;
    }
    if (r->nonstandard_size) {
        int best = 0;
        for (int i = 1; i < BOLT_SIZE_COUNT; ++i)
            if (std::fabs(Get_Bolt_Diameter(i, 0.0) - r->d) < std::fabs(Get_Bolt_Diameter(best, 0.0) - r->d)) best = i;
        r->size_index = r->nearest_size_index = best;
    } else {
        r->nearest_size_index = r->size_index;
    }
}

// Bolt, injection bolt and anchor bolt (kinds 0, 2, 4).
int Check_Bolt(FastenerRecord* r, FILE* stream, int message_flag, bool na_de) {
    int error = 0;
    Normalise_Bolt_Switches(r);
    Settle_Preload_Switches(r, stream, message_flag);
    if ((r->kind == FASTENER_INJECTION_BOLT || r->kind == FASTENER_ANCHOR_BOLT) && !r->nonstandard_size &&
        static_cast<unsigned>(r->size_index) <= 3) {
        const char* size = Get_Bolt_Size_Text(r->size_index);
        Show_Flagged_Message(message_flag, "Schraubengröße %s nicht zugelassen\n"_cp, size);
        Write_OLI_Line(stream, "%sSchraubengröße %s nicht zugelassen %s\n"_cp, LinePrefixText, size,
                       Get_Verdict_Failed_Marks());
        error = 1;
    }
    Complete_Bolt_Dimensions(r);

    bool by_class = false;
    if (r->kind == FASTENER_ANCHOR_BOLT && (r->material_choice == 0 || r->material_choice == 1)) {
        r->f_yb = Get_Anchor_Rebar_fyb(r->material_choice, r->f_yb);
        r->f_ub = Get_Anchor_Rebar_fub(r->material_choice, r->f_ub);
        r->eps_ub = Get_Anchor_Rebar_Elongation(r->material_choice, r->eps_ub);
    } else if (r->kind == FASTENER_ANCHOR_BOLT && r->material_choice == 2) {
        if (Check_Material_for_Thickness(&r->material, r->d0, stream, message_flag, "") != 0) error = 1;
        r->f_yb = r->material.f_y;
        r->f_ub = r->material.f_u;
        r->eps_ub = Get_Steel_Elongation_at_Fracture(r->material.user_values, r->material.grade, 0);
    } else if (r->own_strengths) {
        if (r->f_yb > r->f_ub) {
            if (r->f_yb - r->f_ub < 0.1) {
                r->f_yb = r->f_ub;
            } else {
                Show_Flagged_Message(message_flag, "Streckgrenze > Zugfestigkeit");
                Write_OLI_Line(stream, "%sStreckgrenze > Zugfestigkeit %s\n", LinePrefixText,
                               Get_Verdict_Failed_Marks());
                error = 1;
            }
        }
    } else {
        by_class = true;
        error |= Check_Bolt_Class(r, stream, message_flag, na_de);
    }
    if (r->kind == FASTENER_ANCHOR_BOLT) error |= Check_Anchor_Strength(r, stream, message_flag);
    if (by_class) error |= Check_Stainless_Size(r, stream, message_flag);
    Decide_Preload(r, stream);
    Set_Nearest_Indexes(r);
    if (r->kind == FASTENER_ANCHOR_BOLT) {
        double minimum = r->size_index == 0 ? 30.0 : 40.0;
        if (r->l_e < minimum) r->l_e = minimum;
    }
    return error;
}

// Label of a distance line: the caller's label or the default one, then a tab.
std::string Distance_Label(const char* label, const char* default_text) {
    std::string text(LinePrefixText);
    if (label == nullptr) {
        text += default_text;
        text += "╬t"_cp;
    } else if (*label != '\0') {
        text += label;
        text += " ╬t"_cp;
    }
    return text;
}

// One distance or spacing line; returns 1 for a violated minimum, 2 for an exceeded maximum.
int Check_One_Distance(char letter, double value, double factor, double d0, bool maximum_applies, double value_max,
                       const char* max_format, const char* label, const char* default_label,
                       const char* subscript, FILE* stream, int message_flag, int print_all) {
    double minimum = factor * d0;
    bool min_violated = value < minimum - 0.001;
    bool max_exceeded = maximum_applies && value > value_max + 0.001;
    if (min_violated)
        Show_Flagged_Message(message_flag, "%s%c%s < %.1lf*d0 = %.1lf mm", "Schraubenabstand ", letter, subscript, factor, minimum);
    if (stream != nullptr && (min_violated || print_all)) {
        std::string head = Distance_Label(label, default_label);
        char format[64];
        std::snprintf(format, sizeof format, "%%s%c╬\\%%s╬r = %%.1lf mm %%s %%.1lf%%sd╬\\0╬r = %%.1lf mm"_cp, letter);
        Write_OLI_Line(stream, format, head.c_str(), subscript, value, Get_Min_Check_Sign(value, minimum), factor,
                       MultiplyDotText, minimum);
        if (maximum_applies && print_all)
            Write_OLI_Line(stream, max_format, ",  ", subscript, value,
                           Get_Relation_Sign_LE(static_cast<float>(value), static_cast<float>(value_max)),
                           MultiplyDotText, value_max);
        if (min_violated)
            Write_OLI_Line(stream, "  %s\n", Get_Verdict_Failed_Marks());
        else if (max_exceeded && print_all)
            Write_OLI_Line(stream, "  %s\n", Get_Verdict_Warning_Marks());
        else
            Write_OLI_Line(stream, "\n");
    }
    return (min_violated ? 1 : 0) | (max_exceeded ? 2 : 0);
}

}  // namespace

int Check_Fastener_Record(FastenerRecord* record, FILE* stream, int message_flag) {
    if (record == nullptr) return 0;
    if (record->kind == FASTENER_PIN) return Check_Pin_Record(record, stream, message_flag);
    if (record->kind < FASTENER_BOLT || record->kind > FASTENER_ANCHOR_BOLT) return 0;
    bool na_de = Is_NA_DE();
    if (record->kind == FASTENER_RIVET) return Check_Rivet(record, stream, message_flag, na_de);
    return Check_Bolt(record, stream, message_flag, na_de);
}

int Get_Fastener_Preload(const FastenerRecord* record) {
    if (record == nullptr || record->kind == FASTENER_RIVET || record->kind == FASTENER_PIN) return 0;
    FastenerRecord completed;
    Copy_Fastener_Record(record, &completed);
    Check_Fastener_Record(&completed, nullptr, 0);
    return completed.preloaded;
}

int Check_Pin_Record(FastenerRecord* r, FILE* stream, int message_flag) {
    if (r == nullptr || r->kind != FASTENER_PIN) return 0;
    bool na_de = Is_NA_DE();
    int error = 0;
    bool add_space = false;
    r->kind_of_hole = HOLE_NORMAL;
    r->fitted = 0;
    r->countersunk = 0;
    if (r->material_choice == 2) {
        if (Check_Material_for_Thickness(&r->material, r->d_pin, stream, message_flag, "") != 0) error = 1;
        int grade = r->material.matched_grade;
        if (na_de && !r->material.user_values && !Is_Steel_Grade_S235_Group(grade) &&
            !Is_Steel_Grade_S355_Group(grade)) {
            const char* name = Get_Steel_Grade_List_Name(0, grade);
            Show_Flagged_Message(message_flag, "NA-DE: Stahlgüte %s nicht zugelassen\n"_cp, name);
            Write_OLI_Line(stream, "%sNA-DE: Stahlgüte %s nicht zugelassen %s\n"_cp, LinePrefixText, name,
                           Get_Verdict_Failed_Marks());
            error = 1;
        }
    } else {
        if (!na_de && stream != nullptr) {
            Write_OLI_Line(stream, "%sBolzenwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n"_cp,
                           LinePrefixText);
            add_space = true;
        }
        if (r->material_choice == 0 || r->material_choice == 1) {
            r->material.f_y = Get_Pin_Material_fy(r->material_choice, r->material.f_y);
            r->material.f_u = Get_Pin_Material_fu(r->material_choice, r->material.f_u);
        }
    }
    if (r->d_pin < 0.001) {
        Show_Flagged_Message(message_flag, "Bolzendurchmesser = %.1lf mm", r->d_pin);
        Write_OLI_Line(stream, "%sBolzendurchmesser = %.1lf mm %s\n", LinePrefixText, r->d_pin,
                       Get_Verdict_Failed_Marks());
        error = 1;
    }
    if (r->d0 < r->d_pin) r->d0 = r->d_pin;
    if (add_space) Add_OLI_Space_Before(0.3);
    return error;
}

int Check_Fastener_Spacing(const FastenerRecord* record, double t, double e, double p, int first_direction,
                           int weathering, const char* label, FILE* stream, int message_flag, int print_all,
                           int check_maxima) {
    if (record == nullptr) return 0;
    if (stream != nullptr) Set_OLI_Tab_Interval(2, 3.0);
    double d0 = Get_Fastener_Hole_Diameter(record);
    bool slotted = record->kind_of_hole > HOLE_OVERSIZED;
    // An empty label text leaves the subscript empty as well.
    const char* subscript = (label != nullptr && *label == '\0') ? "" : (first_direction ? "1" : "2");
    int result = 0;
    if (std::fabs(e) > 0.01) {
        double e_max = weathering ? std::max(8.0 * t, 125.0) : 4.0 * t + 40.0;
        const char* max_format = weathering ? "%s╬te╬\\%s╬r = %.1lf mm %s max(8%st, 125 mm) = %.1lf mm"_cp
                                            : "%s╬te╬\\%s╬r = %.1lf mm %s 4%st + 40 mm = %.1lf mm"_cp;
        result |= Check_One_Distance('e', e, slotted ? 1.5 : 1.2, d0, check_maxima && !slotted, e_max, max_format,
                                     label, "Randabstand: ", subscript, stream, message_flag, print_all);
    }
    if (std::fabs(p) > 0.01) {
        double p_max = weathering ? std::min(14.0 * t, 175.0) : std::min(14.0 * t, 200.0);
        const char* max_format = weathering ? "%s╬tp╬\\%s╬r = %.1lf mm %s min(14%st, 175 mm) = %.1lf mm"_cp
                                            : "%s╬tp╬\\%s╬r = %.1lf mm %s min(14%st, 200 mm) = %.1lf mm"_cp;
        result |= Check_One_Distance('p', p, first_direction ? 2.2 : 2.4, d0, check_maxima != 0, p_max, max_format,
                                     label, "Lochabstand: ", subscript, stream, message_flag, print_all);
    }
    return result;
}
