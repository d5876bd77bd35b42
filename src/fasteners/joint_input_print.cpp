// Input protocol of a bolted joint.  Every section heading is followed by an indent of 0.3 cm
// that the end of the section takes back; every way out leaves the indent as it was.  Forces
// print in kN.  No state.
#include "fasteners/joint_input_print.h"

#include <string>

#include "platform/platform.h"
#include "fasteners/fastener_print.h"
#include "fasteners/joint_support.h"
#include "fasteners/slip_tension.h"
#include "printlist/printlist.h"

namespace {

const char* Dot() { return MultiplyDotText; }

// The per-fastener noun of "je %s".
const char* Fastener_Noun(int kind) {
    switch (kind) {
        case FASTENER_BOLT: return "Schraube";
        case FASTENER_RIVET: return "Niet";
        case FASTENER_INJECTION_BOLT: return "Injektionsschraube";
        case FASTENER_PIN: return "Bolzen";
        default: return "Ankerschraube";
    }
}

void Section(FILE* stream, const char* heading) {
    Write_OLI_Line(stream, heading, LinePrefixText);
    Shift_OLI_Indent(0.3);
}

void Print_Anchor_Parts(const BoltedJointRecord* r, FILE* stream, int flags, int detail) {
    Section(stream, "%s╬HAnschlusselemente\n"_cp);
    Write_OLI_Line(stream, "%sStahlplatte", LinePrefixText);
    Write_OLI_Line(stream, " mit ");
    Print_Plate_Record(&r->plate1, stream, flags, detail, "p");
    if (r->filler_present) {
        Write_OLI_Line(stream, "%sMörtelschicht mit "_cp, LinePrefixText);
        Write_OLI_Line(stream, "Dicke t╬\\m╬r = %.1lf mm"_cp, r->t_filler);
        Write_OLI_Line(stream, "\n");
    }
    Write_OLI_Line(stream, "%sBetonquerschnitt", LinePrefixText);
    Write_OLI_Line(stream, " mit ");
    Print_Plate_Record(&r->plate2, stream, PLATE_HAS_THICKNESS | PLATE_CONCRETE, detail, "f");  // ends its line
    Write_OLI_Line(stream, "%sHinweis: Querschnittsbreite > 3%súe"_cp, LinePrefixText, Dot());
    if (r->p1 > 0.01) Write_OLI_Line(stream, "+(n╬\\s1╬r−1)%sp╬\\1╬r"_cp, Dot());
    Write_OLI_Line(stream, " = %.1lf mm", r->plate2.width);
    Write_OLI_Line(stream, ", Länge > 3%súe"_cp, Dot());
    if (r->p2 > 0.01) Write_OLI_Line(stream, "+(n╬\\s2╬r−1)%sp╬\\2╬r"_cp, Dot());
    Write_OLI_Line(stream, " = %.1lf mm %s\n", r->plate2.length, Get_Verdict_Warning_Marks());
}

// The two connected plates of a pin joint ("Augenstab") or of the other joints ("Blech").
void Print_Two_Plates(const BoltedJointRecord* r, FILE* stream, int flags, int detail, const char* word) {
    Section(stream, "%s╬HAnschlussbleche\n"_cp);
    Write_OLI_Line(stream, "%s%s 1", LinePrefixText, word);
    if (r->joint_flags & JOINT_PLATE1_UNCHECKED) Write_OLI_Line(stream, " (ohne Nachweis)");
    Write_OLI_Line(stream, " mit ");
    Print_Plate_Record(&r->plate1, stream, flags, detail, "1");
    Write_OLI_Line(stream, "%s%s 2", LinePrefixText, word);
    if (r->joint_flags & JOINT_PLATE2_UNCHECKED) Write_OLI_Line(stream, " (ohne Nachweis)");
    Write_OLI_Line(stream, " mit ");
    Print_Plate_Record(&r->plate2, stream, flags, detail, "2");
}

// The end of a printed shear force on bolts: for a negative value (the checks take its
// magnitude) the note "  ê  mit ihrem Betrag ... angesetzt", then the line feed.
void Force_Line_End(FILE* stream, double value) {
    if (value < 0.0) Write_OLI_Line(stream, "  ê  mit ihrem Betrag %.1lf kN angesetzt"_cp, -value * 0.001);
    Write_OLI_Line(stream, "\n");
}

void Print_Pin_Checks(const BoltedJointRecord* r, FILE* stream) {
    const char* noun = Fastener_Noun(FASTENER_PIN);
    Section(stream, "%s╬HNachweise\n"_cp);
    Write_OLI_Line(stream, "%sBemessungswert der einwirkenden Zugkraft im Blech je %s F╬\\Ed╬r = %.1lf kN\n"_cp,
                   LinePrefixText, noun, r->F_v_Ed * 0.001);
    if (r->fastener.pin_replaceable)
        Write_OLI_Line(stream, "%sBemessungswert der einwirkenden Zugkraft im Blech (GZG) je %s F╬\\Ed,ser╬r = %.1lf kN\n"_cp,
                       LinePrefixText, noun, r->F_v_Ed_ser * 0.001);
    if (r->pin_geometry_option >= 1) {
        Write_OLI_Line(stream, "%sGeometrische Anforderungen an Augenstäbe mit "_cp, LinePrefixText);
        Write_OLI_Line(stream, "%s", r->pin_geometry_option == 1 ? "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben"_cp
                                                                 : "Möglichkeit B: Geometrie ist vorgegeben"_cp);
        Write_OLI_Line(stream, "\n");
    }
}

// Step 6: the shear connection.
void Print_Shear_Connection(const BoltedJointRecord* r, FILE* stream) {
    const FastenerRecord* f = &r->fastener;
    int category = r->shear_category;
    const char* noun = Fastener_Noun(f->kind);
    Write_OLI_Line(stream, "%sScherverbindung Kategorie %c", LinePrefixText, static_cast<char>('A' + category - 1));
    std::string checks;
    auto add = [&](bool on, const char* name) {
        if (!on) return;
        if (!checks.empty()) checks += ", ";
        checks += name;
    };
    add(r->check_shear, "Abscheren");
    add(r->check_bearing, "Lochleibungsversagen");
    add(category >= SHEAR_CATEGORY_B && r->check_slip, "Gleiten");
    add(category == SHEAR_CATEGORY_C && r->check_net_section, "Querschnittsversagen");
    if (!checks.empty()) Write_OLI_Line(stream, " (%s)", checks.c_str());
    Write_OLI_Line(stream, ":\n");
    Shift_OLI_Indent(0.3);
    if (r->forces_given) {
        Write_OLI_Line(stream, "%sBemessungswert der einwirkenden Scherkraft je %s F╬\\v,Ed╬r = %.1lf kN"_cp,
                       LinePrefixText, noun, r->F_v_Ed * 0.001);
        Force_Line_End(stream, r->F_v_Ed);
        if (category == SHEAR_CATEGORY_B) {
            Write_OLI_Line(stream, "%sBemessungswert der einwirkenden Scherkraft (GZG) je %s F╬\\v,Ed,ser╬r = %.1lf kN"_cp,
                           LinePrefixText, noun, r->F_v_Ed_ser * 0.001);
            Force_Line_End(stream, r->F_v_Ed_ser);
        }
        if (category == SHEAR_CATEGORY_C) {
            // the sum over the bolts of the net section (3.4.1(1) c), not one bolt's force
            Write_OLI_Line(stream, "%sSumme der einwirkenden Scherkräfte ▓F╬\\v,Ed╬r = %.1lf kN"_cp, LinePrefixText,
                           r->sum_F_v_Ed * 0.001);
            Force_Line_End(stream, r->sum_F_v_Ed);
        }
    }
    if (f->kind == FASTENER_BOLT)
        Write_OLI_Line(stream, (r->joint_flags & JOINT_THREAD_IN_SHEAR_PLANE)
                                   ? "%sAbscheren:  Gewinde der Schraube liegt in der Scherfuge\n"
                                   : "%sAbscheren:  Schaft der Schraube liegt in der Scherfuge\n",
                       LinePrefixText);
    if (r->check_bearing) {
        bool e1_1 = r->e1_1 > 0.001, e1_2 = r->e1_2 > 0.001, p1 = r->p1 > 0.001;
        if (e1_1 || e1_2 || p1) {
            Write_OLI_Line(stream, "%sLochleibung in Kraftrichtung", LinePrefixText);
            Write_OLI_Line(stream, ":\n");
            Shift_OLI_Indent(0.3);
            Write_OLI_Line(stream, "%s", LinePrefixText);
            if (e1_1 || e1_2) {
                Write_OLI_Line(stream, "Randabstand ");
                if (e1_1) Write_OLI_Line(stream, "e╬\\1,1╬r = %.1lf mm"_cp, r->e1_1);
                if (e1_1 && e1_2) Write_OLI_Line(stream, ", ");
                if (e1_2) Write_OLI_Line(stream, "e╬\\1,2╬r = %.1lf mm"_cp, r->e1_2);
            }
            if (p1) {
                if (e1_1 || e1_2) Write_OLI_Line(stream, ",  ");
                Write_OLI_Line(stream, "Lochabstand p╬\\1╬r = %.1lf mm"_cp, r->p1);
            }
            Write_OLI_Line(stream, "\n");
            if (r->p1 > 0.1 && r->L_j > r->p1 + 0.001)
                Write_OLI_Line(stream, "%slanger Anschluss mit L╬\\j╬r = %.1lf mm\n"_cp, LinePrefixText, r->L_j);
            Shift_OLI_Indent(-0.3);
        }
        bool e2 = r->e2 > 0.001, p2 = r->p2 > 0.001;
        if (e2 || p2) {
            Write_OLI_Line(stream, "%sLochleibung quer zur Kraftrichtung", LinePrefixText);
            Write_OLI_Line(stream, ":\n");
            Shift_OLI_Indent(0.3);
            Write_OLI_Line(stream, "%s", LinePrefixText);
            if (e2) Write_OLI_Line(stream, "e╬\\2╬r = %.1lf mm"_cp, r->e2);
            if (e2 && p2) Write_OLI_Line(stream, ",  ");
            if (p2) Write_OLI_Line(stream, "Lochabstand p╬\\2╬r = %.1lf mm"_cp, r->p2);
            Write_OLI_Line(stream, "\n");
            Shift_OLI_Indent(-0.3);
        }
        if (Is_Single_Lap_One_Row_Joint(r)) {
            Write_OLI_Line(stream, "%sLochleibung:  einschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung\n",
                           LinePrefixText);
            Write_Single_Lap_Washer_Condition(r, stream);
        }
    }
    if (category >= SHEAR_CATEGORY_B && r->check_slip) {
        double mu = Get_Slip_Friction_Coefficient(r->slip_class);
        if (mu < 0.0)  // a class outside the table has no letter and no slip factor
            Write_OLI_Line(stream, "%sGleiten:  Gleitflächenklasse %d unzulässig %s\n"_cp, LinePrefixText, r->slip_class,
                           Get_Verdict_Failed_Marks());
        else
            Write_OLI_Line(stream, "%sGleiten:  Gleitflächenklasse %c (Reibungszahl ã = %.2lf)\n"_cp, LinePrefixText,
                           Get_Slip_Class_Letter(r->slip_class), mu);
        if (category == SHEAR_CATEGORY_C && r->A_net > 0.1)
            Write_OLI_Line(stream,
                           "%sGleiten:  Nettofläche längs der kritischen Risslinie durch die Löcher A╬\\net╬r = %.3lf cm²\n"_cp,
                           LinePrefixText, r->A_net * 0.01);
    }
    if (r->spacings_unchecked) Write_OLI_Line(stream, "Rand-/Lochabstände werden ╬_nicht╬r überprüft !\n"_cp);
    Shift_OLI_Indent(-0.3);
}

// Step 8: the tension connection.
void Print_Tension_Connection(const BoltedJointRecord* r, FILE* stream) {
    const char* noun = Fastener_Noun(r->fastener.kind);
    Write_OLI_Line(stream, "%sZugverbindung Kategorie %c", LinePrefixText,
                   r->tension_category == TENSION_CATEGORY_D ? 'D' : 'E');
    if (!r->forces_given) {
        Write_OLI_Line(stream, "\n");
        return;
    }
    Write_OLI_Line(stream, "%s", r->check_punching ? " (Zug, Durchstanzen)" : " (Zug)");
    Write_OLI_Line(stream, ":\n");
    Shift_OLI_Indent(0.3);
    Write_OLI_Line(stream, "%sBemessungswert der einwirkenden Zugkraft je %s F╬\\t,Ed╬r = %.1lf kN\n"_cp, LinePrefixText,
                   noun, r->F_t_Ed * 0.001);
    if (r->shear_category == SHEAR_CATEGORY_B)
        Write_OLI_Line(stream, "%sBemessungswert der einwirkenden Zugkraft (GZG) je %s F╬\\t,Ed,ser╬r = %.1lf kN\n"_cp,
                       LinePrefixText, noun, r->F_t_Ed_ser * 0.001);
    Shift_OLI_Indent(-0.3);
}

void Print_Group_Checks(const BoltedJointRecord* r, FILE* stream) {
    if (r->check_block_tearing) {
        Section(stream, "%sBlockversagen von Schraubengruppen:\n");
        if (r->forces_given) {
            // V_eff,Ed acts on the whole group (3.10.2), not on one bolt
            Write_OLI_Line(stream, "%sBemessungswert der einwirkenden Schubkraft der Gruppe V╬\\eff,Ed╬r = %.1lf kN"_cp,
                           LinePrefixText, r->V_eff_Ed * 0.001);
            Force_Line_End(stream, r->V_eff_Ed);
        }
        Write_OLI_Line(stream, "%szugbeanspruchte Nettofläche des Blechs A╬\\nt╬r = %.1lf mm²\n"_cp, LinePrefixText,
                       r->A_nt);
        Write_OLI_Line(stream, "%sschubbeanspruchte Nettofläche des Blechs A╬\\nv╬r = %.1lf mm²\n"_cp, LinePrefixText,
                       r->A_nv);
        Write_OLI_Line(stream, (r->joint_flags & JOINT_CENTRIC_GROUP)
                                   ? "%ssymmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n"
                                   : "%sSchraubengruppe unter exzentrischer Belastung\n",
                       LinePrefixText);
        Shift_OLI_Indent(-0.3);
    }
    if (r->check_angle) {
        Section(stream, "%sEinseitig angeschlossene Winkel unter Zugbelastung:\n");
        if (r->forces_given)
            // N_Ed is the angle's normal force (3.10.3), not one bolt's
            Write_OLI_Line(stream, "%sBemessungswert der einwirkenden Normalkraft des Winkels N╬\\Ed╬r = %.1lf kN\n"_cp,
                           LinePrefixText, r->N_Ed * 0.001);
        Write_OLI_Line(stream, "%sAnzahl Schrauben je Schraubenreihe n = %d\n", LinePrefixText, r->angle_bolts);
        Write_OLI_Line(stream, "%sNettofläche des Winkels A╬\\net,L╬r = %.1lf mm²\n"_cp, LinePrefixText, r->A_net_L);
        Shift_OLI_Indent(-0.3);
    }
}

}  // namespace

void Print_Bolted_Joint_Input(const BoltedJointRecord* r, FILE* stream, int detail) {
    if (r == nullptr || stream == nullptr) return;
    const FastenerRecord* f = &r->fastener;
    double indent = Get_OLI_Left_Indent();
    Section(stream, "%s╬HVerbindungsmittel\n"_cp);
    Print_Fastener_Record(f, -1, 0, stream, detail);
    Shift_OLI_Indent(-0.3);
    bool anchor = f->kind == FASTENER_ANCHOR_BOLT;
    int flags = (r->common_material && !anchor) ? 0x44 : 0x45 | PLATE_PRINT_RANGE;
    if (anchor) {
        Print_Anchor_Parts(r, stream, flags, detail);
    } else if (f->kind == FASTENER_PIN) {
        Print_Two_Plates(r, stream, flags, detail, "Augenstab");
        if (r->common_material) Print_Steel_Material_Record(&r->plate1.material, stream, flags, detail, "p");
        Write_OLI_Line(stream, "%sBiegung:  Lochspiel zwischen den Augenstäben út = %.1lf mm\n"_cp, LinePrefixText,
                       r->pin_gap);
        if (r->pin_geometry_option > 0) {
            Write_OLI_Line(stream, "%sGeometrie:  Abstand der Bolzenachse zum Zugrand e╬\\1╬r = %.1lf mm\n"_cp,
                           LinePrefixText, r->e1_1);
            Write_OLI_Line(stream, "%sGeometrie:  Abstand der Bolzenachse zum seitl. Rand e╬\\2╬r = %.1lf mm\n"_cp,
                           LinePrefixText, r->e2);
        }
    } else {
        Print_Two_Plates(r, stream, flags, detail, "Blech");
        if (r->filler_present) {
            Write_OLI_Line(stream, "%sFutterblech mit ", LinePrefixText);
            Write_OLI_Line(stream, "Dicke t╬\\p╬r = %.1lf mm\n"_cp, r->t_filler);
        }
        if (r->common_material)
            Print_Steel_Material_Record(&r->plate1.material, stream, flags, detail,
                                        f->kind == FASTENER_RIVET ? "r" : "");
    }
    Set_OLI_Left_Indent(indent);
    if (f->kind == FASTENER_PIN) {
        if (r->forces_given) Print_Pin_Checks(r, stream);
        Set_OLI_Left_Indent(indent);
        return;
    }
    Section(stream, "%s╬HNachweise\n"_cp);
    Write_OLI_Line(stream, r->shear_planes == 1 ? "%seinschnittiger Anschluss\n" : "%szweischnittiger Anschluss\n",
                   LinePrefixText);
    if (r->shear_category >= SHEAR_CATEGORY_A && r->shear_category <= SHEAR_CATEGORY_C)
        Print_Shear_Connection(r, stream);
    if (f->kind != FASTENER_INJECTION_BOLT) {
        if (r->tension_category == TENSION_CATEGORY_D || r->tension_category == TENSION_CATEGORY_E)
            Print_Tension_Connection(r, stream);
        if (f->kind != FASTENER_RIVET) Print_Group_Checks(r, stream);
    }
    Set_OLI_Left_Indent(indent);
}
