// Fastener description in the print list.  Every line goes through Write_OLI_Line and starts
// with the line prefix; the strength and dimension blocks raise the left indent by 0.3 cm and
// give it back.  No state.
#include "fasteners/fastener_print.h"

#include <cmath>

#include "platform/platform.h"
#include "fasteners/fastener_catalogue.h"
#include "fasteners/fastener_tension.h"
#include "fasteners/joint_support.h"
#include "printlist/printlist.h"

namespace {

bool Stainless_By_Class(const FastenerRecord* r) {
    return !r->own_strengths && r->class_index > BOLT_CLASS_LAST_CARBON;
}

// Heights of a countersunk head and nut: " (t_k,s = .., t_m,s = ..)" without the opening text.
void Print_Countersunk_Heights(const FastenerRecord* r, FILE* stream) {
    bool head = r->t_ks > 0.001, nut = r->t_ms > 0.001;
    if (head) Write_OLI_Line(stream, "t╬\\k,s╬r = %.1lf mm"_cp, r->t_ks);
    if (head && nut) Write_OLI_Line(stream, ", ");
    if (nut) Write_OLI_Line(stream, "t╬\\m,s╬r = %.1lf mm"_cp, r->t_ms);
    if (!head && !nut) Write_OLI_Line(stream, "Senktiefe nicht angegeben");
    Write_OLI_Line(stream, ")");
}

// The indented "Rechenparameter:" block of a table material (rivet "r", pin "p").
void Print_Table_Material_Block(const FastenerRecord* r, FILE* stream, const char* index) {
    Write_OLI_Line(stream, "%sRechenparameter:\n", LinePrefixText);
    Shift_OLI_Indent(0.3);
    Write_OLI_Line(stream, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n"_cp, LinePrefixText, index, r->material.f_y);
    Write_OLI_Line(stream, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n"_cp, LinePrefixText, index, r->material.f_u);
    Shift_OLI_Indent(-0.3);
}

// The material of a rivet or pin: an own material (choice 2) as a material record, else the
// line "<label>: <table text>" and, in the detailed print, its parameter block.
void Print_Fastener_Material(const FastenerRecord* r, FILE* stream, int level, const char* index, const char* label,
                             const char* (*table_text)(int)) {
    if (level != 0) Write_OLI_Line(stream, "\n");
    if (r->material_choice == 2) {
        Print_Material_Record(&r->material, stream, 0, level, index);
    } else {
        Write_OLI_Line(stream, "%s%s: %s\n", LinePrefixText, label, table_text(r->material_choice));
        if (level != 0) Print_Table_Material_Block(r, stream, index);
    }
}

void Print_Rivet(const FastenerRecord* r, FILE* stream, int level) {
    Print_Fastener_Material(r, stream, level, "r", "Nietwerkstoff", Get_Rivet_Steel_Text);
    Write_OLI_Line(stream, "%sDurchmesser des Nietlochs d╬\\0╬r = %.1lf mm"_cp, LinePrefixText, r->d0);
    if (r->countersunk) {
        Write_OLI_Line(stream, ", Senkniet (");
        Print_Countersunk_Heights(r, stream);
    }
    Write_OLI_Line(stream, "\n");
}

void Print_Pin(const FastenerRecord* r, FILE* stream, int level) {
    Print_Fastener_Material(r, stream, level, "p", "Bolzenwerkstoff", Get_Pin_Material_Text);
    Write_OLI_Line(stream, "%sDurchmesser des Bolzens d = %.1lf mm\n", LinePrefixText, r->d_pin);
    Write_OLI_Line(stream, "%sDurchmesser des Bolzenlochs d╬\\0╬r = %.1lf mm\n"_cp, LinePrefixText, r->d0);
}

// The f_yb / f_ub lines (and the elongation with flag 0x40) of a bolt's strength block;
// from_class: the strengths are those of the property class.
void Print_Bolt_Strength_Lines(const FastenerRecord* r, FILE* stream, int flags, bool from_class) {
    Shift_OLI_Indent(0.3);
    Write_OLI_Line(stream, "%schar. Streckgrenze f╬\\yb╬r = %.1lf N/mm²\n"_cp, LinePrefixText, r->f_yb);
    Write_OLI_Line(stream, "%schar. Zugfestigkeit f╬\\ub╬r = %.1lf N/mm²\n"_cp, LinePrefixText, r->f_ub);
    if ((flags & FASTENER_PRINT_ELONGATION) && (r->kind == FASTENER_BOLT || r->kind == FASTENER_ANCHOR_BOLT)) {
        if (from_class && Stainless_By_Class(r)) {
            Write_OLI_Line(stream, "%sEdelstahl: Bruchdehnung abhänigig von der Schraubenlänge\n"_cp, LinePrefixText);
        } else {
            // The elongation at fracture is a strain in per cent.
            Write_OLI_Line(stream, "%sBruchdehnung ¥╬\\ub╬r = %.1lf %%\n"_cp, LinePrefixText, r->eps_ub);
        }
    }
    Shift_OLI_Indent(-0.3);
}

// Step 10: key width and preload.
void Print_Key_Width_And_Preload(const FastenerRecord* r, FILE* stream, int level) {
    if (r->large_key_width || (!r->countersunk && r->threaded_hole))
        Write_OLI_Line(stream, "\n%s", LinePrefixText);
    else
        Write_OLI_Line(stream, ", ");
    if (!r->large_key_width) {
        Write_OLI_Line(stream, "normale Schlüsselweite"_cp);
        return;
    }
    Write_OLI_Line(stream, "große Schlüsselweite"_cp);
    bool hv = r->own_strengths ? r->f_ub > 700.1 : (r->class_index == 5 || r->class_index == 6);
    if (hv) Write_OLI_Line(stream, " (HV-Schraube)");
    if (r->slip_resistant && r->F_pC > 0.1) {
        double F_pC_standard = 0.7 * r->f_ub * r->A_s;
        Write_OLI_Line(stream, ", gleitfeste Verbindung (kontrolliert vorgespannt)");
        Write_OLI_Line(stream, "\n%sVorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN  %s  zul "_cp, LinePrefixText,
                       r->F_pC * 0.001,
                       Get_Relation_Sign_LE(static_cast<float>(r->F_pC), static_cast<float>(F_pC_standard + 0.1)));
        Calc_Fastener_Preload(r->f_ub, r->A_s, 0.0, stream, level);
        Write_OLI_Line(stream, "  %s", F_pC_standard + 0.1 > r->F_pC ? Get_Verdict_Ok_Purple() : Get_Verdict_Not_Ok());
    } else if (r->slip_resistant) {
        Write_OLI_Line(stream, ", gleitfeste Verbindung (kontrolliert voll vorgespannt)");
        Write_OLI_Line(stream, "\n%sVorspannkraft ", LinePrefixText);
        Calc_Fastener_Preload(r->f_ub, r->A_s, 0.0, stream, level);
    } else if (r->preloaded) {
        Write_OLI_Line(stream, ", vorgespannt");
        if (!Stainless_By_Class(r)) {
            Write_OLI_Line(stream, " (zur Info: Regelvorspannkraft ");
            Calc_Standard_Preload(r->f_yb, r->A_s, stream, level);
            Write_OLI_Line(stream, ")");
        }
    } else if (!Stainless_By_Class(r)) {
        Write_OLI_Line(stream, " (zur Info: Vorspannkraft gegen Lockern ");
        Calc_Preload_Against_Loosening(r->f_yb, r->A_s, stream, level);
        Write_OLI_Line(stream, ")");
    }
}

const char* Hole_Text(const FastenerRecord* r) {
    static const char* const slip_texts[5] = {
        "übergroßes Loch"_cp, "kurzes Langloch quer zur Kraftrichtung", "kurzes Langloch in Kraftrichtung",
        "großes Langloch quer zur Kraftrichtung"_cp, "großes Langloch in Kraftrichtung"_cp};
    static const char* const texts[3] = {"übergroßes Loch"_cp, "Langloch quer zur Kraftrichtung",
                                         "Langloch in Kraftrichtung"};
    int k = r->kind_of_hole;
    if (r->slip_resistant) return (k >= 1 && k <= 5) ? slip_texts[k - 1] : "";
    return (k >= 1 && k <= 3) ? texts[k - 1] : "";
}

// Step 11: hole line and dimension block.
void Print_Hole_And_Dimensions(const FastenerRecord* r, FILE* stream, int level) {
    bool standard = !r->nonstandard_size;
    if (r->kind_of_hole != HOLE_NORMAL) {
        Write_OLI_Line(stream, "%s%s", LinePrefixText, Hole_Text(r));
        if (r->kind_of_hole == HOLE_OVERSIZED)
            Write_OLI_Line(stream, " (Lochspiel úd╬\\groß╬r = %.1lf mm)"_cp, r->extra_clearance);
        else
            Write_OLI_Line(stream, " (Lochlänge d╬\\L╬r = %.1lf mm)"_cp, r->d + r->extra_clearance);
        Write_OLI_Line(stream, "\n");
    } else {
        if (level == 0 && standard) return;
        Write_OLI_Line(stream, "%snormales Lochspiel", LinePrefixText);
        if (!standard) {
            double normal = Get_Bolt_Hole_Clearance(r->nearest_size_index, r->delta_d, r->fitted, 0, 0);
            if (r->delta_d > normal + 0.001)
                Write_OLI_Line(stream, " (Nennlochspiel úd = %.1lf mm > %.1lf mm %s)"_cp, r->delta_d, normal,
                               Get_Verdict_Warning_Marks());
        }
        Write_OLI_Line(stream, "\n");
    }
    if (level == 0 && standard) return;
    Write_OLI_Line(stream, standard ? "%sRechenparameter:\n" : "%sAbmessungen:\n", LinePrefixText);
    Shift_OLI_Indent(0.3);
    double clearance = r->kind_of_hole == HOLE_OVERSIZED ? r->extra_clearance : r->delta_d;
    Write_OLI_Line(stream, "%sSchaftdurchmesser d = %.1lf mm,", LinePrefixText, r->d);
    Write_OLI_Line(stream, "  Nennlochspiel úd = %.1lf mm  ê  Lochdurchmesser d╬\\0╬r = %.1lf mm\n"_cp, clearance,
                   r->d + clearance);
    Write_OLI_Line(stream, "%sBruttoquerschnittsfläche (Schaft) A = %.3lf cm²\n"_cp, LinePrefixText, r->A * 0.01);
    Write_OLI_Line(stream, "%sSpannungsquerschnittsfläche A╬\\s╬r = %.3lf cm²\n"_cp, LinePrefixText, r->A_s * 0.01);
    if (r->kind == FASTENER_ANCHOR_BOLT) {
        Write_OLI_Line(stream, "%sDurchmesser der Schraubenmutter (Schlüsselweite) d╬\\s╬r = %.2lf mm\n"_cp,
                       LinePrefixText, r->d_s);
        Write_OLI_Line(stream, "%sDurchmesser der Schraubenmutter (Eckenmaß) d╬\\e╬r = %.2lf mm\n"_cp, LinePrefixText,
                       r->d_e);
    } else {
        Write_OLI_Line(stream, "%sDurchmesser des Schraubenkopfes (Schlüsselweite) d╬\\s╬r = %.2lf mm\n"_cp,
                       LinePrefixText, r->d_s);
        Write_OLI_Line(stream, "%sDurchmesser des Schraubenkopfes (Eckenmaß) d╬\\e╬r = %.2lf mm\n"_cp, LinePrefixText,
                       r->d_e);
        Write_OLI_Line(stream, "%sSchraubenkopfhöhe t╬\\k╬r = %.1lf mm\n"_cp, LinePrefixText, r->t_k);
    }
    Write_OLI_Line(stream, "%sHöhe der Mutter t╬\\m╬r = %.1lf mm\n"_cp, LinePrefixText, r->t_m);
    Write_OLI_Line(stream, "%sDurchmesser der Unterlegscheibe d╬\\p╬r = %.1lf mm\n"_cp, LinePrefixText, r->d_p);
    Write_OLI_Line(stream, "%sBlechdicke der Unterlegscheibe t╬\\p╬r = %.1lf mm\n"_cp, LinePrefixText, r->t_p);
    if (r->kind != FASTENER_ANCHOR_BOLT)
        Write_OLI_Line(stream, "%sUnterlegscheibe %sseitig\n", LinePrefixText, r->washer_sides == 2 ? "beid" : "ein");
    Shift_OLI_Indent(-0.3);
}

void Print_Last_Line(const FastenerRecord* r, int shear_plane, FILE* stream) {
    if (r->kind == FASTENER_BOLT && shear_plane >= 0)
        Write_OLI_Line(stream, "%s%s in der Scherfuge\n", LinePrefixText, shear_plane != 0 ? "Gewinde" : "Schaft");
    else if (r->kind == FASTENER_INJECTION_BOLT)
        Write_OLI_Line(stream, "%sFestigkeit des Injektionsharzes f╬\\b,resin╬r = %.1lf N/mm²\n"_cp, LinePrefixText,
                       r->f_b_resin);
}

}  // namespace

void Print_Fastener_Record(const FastenerRecord* r, int shear_plane, int flags, FILE* stream, int level) {
    if (stream == nullptr || r == nullptr || r->kind < FASTENER_BOLT || r->kind > FASTENER_ANCHOR_BOLT) return;
    Write_OLI_Line(stream, "%s", LinePrefixText);
    if (flags == 0) {
        switch (r->kind) {
            case FASTENER_BOLT: Write_OLI_Line(stream, "Schraube"); break;
            case FASTENER_RIVET: Write_OLI_Line(stream, "Niet"); break;
            case FASTENER_INJECTION_BOLT: Write_OLI_Line(stream, "Injektionsschraube"); break;
            case FASTENER_PIN: Write_OLI_Line(stream, "Bolzen%s", r->pin_replaceable ? ", austauschbar" : ""); break;
            default: Write_OLI_Line(stream, "Ankerschraube"); break;
        }
        Write_OLI_Line(stream, ": ");
    }
    if (r->kind == FASTENER_RIVET) {
        Print_Rivet(r, stream, level);
        return;
    }
    if (r->kind == FASTENER_PIN) {
        Print_Pin(r, stream, level);
        return;
    }

    bool block_printed = false;  // the strength part ended with a line end
    bool anchor_table = r->kind == FASTENER_ANCHOR_BOLT && (r->material_choice == 0 || r->material_choice == 1);
    bool anchor_own = r->kind == FASTENER_ANCHOR_BOLT && r->material_choice == 2;
    if (anchor_table) {
        Write_OLI_Line(stream, "%sBewehrungsstahl %s", LinePrefixText, Get_Anchor_Rebar_Grade_Text(r->material_choice));
        if (level != 0) {
            Write_OLI_Line(stream, "\n");
            Write_OLI_Line(stream, "%sRechenparameter:\n", LinePrefixText);
            Print_Bolt_Strength_Lines(r, stream, flags, false);
            block_printed = true;
        }
    } else if (anchor_own) {
        Print_Material_Record(&r->material, stream, 0, level, "b");
        block_printed = true;
    } else {
        if (!r->own_strengths) {
            Write_OLI_Line(stream, "Festigkeitsklasse %s", Get_Bolt_Class_Text(r->class_index));
            if (r->class_index > BOLT_CLASS_LAST_CARBON) Write_OLI_Line(stream, " (Edelstahl)");
        }
        if (r->own_strengths || level != 0) {
            Write_OLI_Line(stream, "\n");
            Write_OLI_Line(stream, r->own_strengths ? "%sFestigkeiten:\n" : "%sRechenparameter:\n", LinePrefixText);
            Print_Bolt_Strength_Lines(r, stream, flags, !r->own_strengths);
            block_printed = true;
        }
    }

    if (!(flags & FASTENER_PRINT_NO_SIZE)) {
        Write_OLI_Line(stream, "%s", block_printed ? LinePrefixText : ", ");
        if (r->nonstandard_size)
            Write_OLI_Line(stream, "Schraubengröße nicht normiert"_cp);
        else
            Write_OLI_Line(stream, "Schraubengröße %s"_cp, Get_Bolt_Size_Text(r->size_index));
        if (r->fitted) {
            Write_OLI_Line(stream, ", Passschraube");
        } else if (r->threaded_hole) {
            Write_OLI_Line(stream, ", ");
            if (r->kind == FASTENER_ANCHOR_BOLT) {
                Write_OLI_Line(stream, "Einbindetiefe úe = %.1lf mm"_cp, r->l_e);
            } else {
                Write_OLI_Line(stream, "Bohrloch mit Gewinde");
                if (r->l_e > 0.001) Write_OLI_Line(stream, " (úe = %.1lf mm)"_cp, r->l_e);
            }
        } else if (r->kind == FASTENER_BOLT && !r->nonstandard_size && r->size_index == 4 &&
                   r->kind_of_hole == HOLE_NORMAL && r->two_mm_clearance && !(flags & FASTENER_PRINT_NO_KEY_WIDTH)) {
            Write_OLI_Line(stream, ", 2 mm Lochspiel");
        }
        if (r->countersunk) {
            Write_OLI_Line(stream, "\n%sSenkschraube (", LinePrefixText);
            Print_Countersunk_Heights(r, stream);
        }
        if (!(flags & FASTENER_PRINT_NO_KEY_WIDTH)) Print_Key_Width_And_Preload(r, stream, level);
        Write_OLI_Line(stream, "\n");
        Print_Hole_And_Dimensions(r, stream, level);
    }
    Print_Last_Line(r, shear_plane, stream);
}
