// Print-outs of welds: the weld description paragraph and the input protocol of a welded plate
// connection.  No state of its own; the left indent of the print list is raised and lowered in
// pairs.
#include "welds/weld_print.h"

#include <cmath>

#include "platform/platform.h"
#include "base/base.h"
#include "printlist/printlist.h"
#include "welds/weld_internal.h"

namespace {

const double kTolerance = 0.001;

void Write_Sidedness(FILE* stream, int side) {
    if (side == 0)
        Write_OLI_Line(stream, ", beidseitig");
    else if (side > 0)
        Write_OLI_Line(stream, ", einseitig");
}

// The loads of input mode 0 (internal forces of the connected plate; slot and plug welds: of
// the plate with the hole).
void Print_Internal_Forces(const WeldCheckRecord& r, FILE* stream) {
    const bool hole = r.weld.weld_type == WELD_SLOT || r.weld.weld_type == WELD_PLUG;
    Write_OLI_Line(stream, hole ? "%sBemessungsschnittgrößen im Anschlussblech 1"_cp
                                : "%sBemessungsschnittgrößen im Anschlussblech 2"_cp,
                   LinePrefixText);
    Write_OLI_Line(stream, "\n");
    Shift_Weld_Indent(0.3);
    if (hole) {
        Write_OLI_Line(stream, "%sQuerkraft parallel zur Nahtlängsachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp, LinePrefixText, "p",
                       r.vp_ed * 0.001);
        Write_OLI_Line(stream, "%sQuerkraft senkrecht zur Nahtlängsachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp, LinePrefixText, "s",
                       r.vs_ed * 0.001);
    } else {
        if (std::fabs(r.n_ed) > kTolerance)
            Write_OLI_Line(stream, "%sNormalkraft  N╬\\Ed╬r = %.2lf kN\n"_cp, LinePrefixText, r.n_ed * 0.001);
        if (std::fabs(r.mp_ed) > kTolerance)
            Write_OLI_Line(stream, "%sBiegemoment parallel zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n"_cp, LinePrefixText, "p",
                           r.mp_ed * 0.001);
        if (std::fabs(r.ms_ed) > kTolerance)
            Write_OLI_Line(stream, "%sBiegemoment senkrecht zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n"_cp, LinePrefixText,
                           "s", r.ms_ed * 0.001);
        if (std::fabs(r.vp_ed) > kTolerance)
            Write_OLI_Line(stream, "%sQuerkraft parallel zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp, LinePrefixText, "p",
                           r.vp_ed * 0.001);
        if (std::fabs(r.vs_ed) > kTolerance)
            Write_OLI_Line(stream, "%sQuerkraft senkrecht zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp, LinePrefixText, "s",
                           r.vs_ed * 0.001);
        if (r.side > 0 && (std::fabs(r.n_ed) > kTolerance || std::fabs(r.mp_ed) > kTolerance)) {
            if (r.options & WELD_OPTION_ONE_SIDED)
                Write_OLI_Line(stream,
                               "%seinseitige Schweißnaht (%s), Zusatzspannungen aus exzentrischer Belastung werden berücksichtigt\n"_cp,
                               LinePrefixText, r.side == 1 ? "links" : "rechts");
            else
                Write_OLI_Line(stream, "%sbeidseitige Schweißnaht, Nachweisführung nur für die %s Seite\n"_cp,
                               LinePrefixText, r.side == 1 ? "linke" : "rechte");
        }
    }
    Shift_Weld_Indent(-0.3);
    Shift_Weld_Indent(-0.3);
}

// The loads of input mode 1: for fillet and butt welds with a length as forces over the whole
// weld (kN), otherwise per unit length (kN/m).
void Print_Forces_Per_Length(const WeldCheckRecord& r, FILE* stream) {
    const WeldRecord& w = r.weld;
    double length = 0.0;
    if ((w.weld_type == WELD_FILLET || w.weld_type == WELD_BUTT) && w.weld_length > 0.1)
        length = w.weld_type == WELD_FILLET && !w.full_length ? w.weld_length - 2.0 * w.throat : w.weld_length;
    const bool whole = length > 0.0;
    auto value = [&](double per_metre) { return whole ? per_metre * length * 1e-6 : per_metre * 0.001; };
    const char* unit = whole ? "kN" : "kN/m";
    if (!(r.options & WELD_OPTION_DIRECTIONAL)) {
        Write_OLI_Line(stream, "%sBemessungskraft in der Schweißnaht"_cp, LinePrefixText);
        if (r.side == 0) Write_OLI_Line(stream, " (je Naht)");
        if (std::fabs(r.f_w_ed_input) > kTolerance)
            Write_OLI_Line(stream, "  F╬\\w,Ed╬r = %.2lf %s"_cp, value(r.f_w_ed_input), unit);
        Write_OLI_Line(stream, "\n");
        Shift_Weld_Indent(-0.3);
        return;
    }
    Write_OLI_Line(stream, "%sBemessungskräfte in der Schweißnaht"_cp, LinePrefixText);
    if (r.side == 0) Write_OLI_Line(stream, " (je Naht)");
    Write_OLI_Line(stream, "\n");
    Shift_Weld_Indent(0.3);
    if (std::fabs(r.f_sigma_s) > kTolerance)
        Write_OLI_Line(stream, "%ssenkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf %s\n"_cp, LinePrefixText, "s",
                       value(r.f_sigma_s), unit);
    if (std::fabs(r.f_tau_s) > kTolerance)
        Write_OLI_Line(stream, "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf %s\n"_cp,
                       LinePrefixText, "s", value(r.f_tau_s), unit);
    if (std::fabs(r.f_tau_p) > kTolerance)
        Write_OLI_Line(stream, "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf %s\n"_cp,
                       LinePrefixText, "p", value(r.f_tau_p), unit);
    Shift_Weld_Indent(-0.3);
    Shift_Weld_Indent(-0.3);
}

// The loads of input mode 2; only stresses above 0.001 are shown.
void Print_Stresses(const WeldCheckRecord& r, FILE* stream) {
    if (!(r.options & WELD_OPTION_DIRECTIONAL)) {
        if (r.sigma_w_ed > kTolerance) {
            Write_OLI_Line(stream, "%sBemessungsspannung in der Schweißnaht"_cp, LinePrefixText);
            Write_OLI_Line(stream, "  ╠╬\\w,Ed╬r = %.1lf N/mm²\n"_cp, r.sigma_w_ed);
        }
        Shift_Weld_Indent(-0.3);
        return;
    }
    Write_OLI_Line(stream, "%sBemessungsspannungen in der Schweißnaht"_cp, LinePrefixText);
    Write_OLI_Line(stream, "\n");
    Shift_Weld_Indent(0.3);
    if (std::fabs(r.sigma_s) > kTolerance)
        Write_OLI_Line(stream, "%ssenkrecht zur Schweißnahtebene  ╠╬\\%s,Ed╬r = %.1lf N/mm²\n"_cp, LinePrefixText, "s",
                       r.sigma_s);
    if (std::fabs(r.tau_s) > kTolerance)
        Write_OLI_Line(stream, "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  Í╬\\%s,Ed╬r = %.1lf N/mm²\n"_cp,
                       LinePrefixText, "s", r.tau_s);
    if (std::fabs(r.tau_p) > kTolerance)
        Write_OLI_Line(stream, "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  Í╬\\%s,Ed╬r = %.1lf N/mm²\n"_cp,
                       LinePrefixText, "p", r.tau_p);
    Shift_Weld_Indent(-0.3);
    Shift_Weld_Indent(-0.3);
}

}  // namespace

void Print_Weld_Description(const WeldRecord* weld, int side, int packing_plate, FILE* stream, int print_mode) {
    if (weld == nullptr || stream == nullptr) return;
    const WeldRecord& w = *weld;
    const bool heading = print_mode == WELD_PRINT_FULL || print_mode == WELD_PRINT_FULL_2 || print_mode == WELD_PRINT_PLAIN;
    const bool sidedness = print_mode == WELD_PRINT_FULL || print_mode == WELD_PRINT_FULL_2;
    const bool full_butt = w.weld_type == WELD_BUTT && w.full_penetration;
    if (heading) {
        switch (w.weld_type) {
            case WELD_FILLET:
                Write_OLI_Line(stream, "%sKehlnaht", LinePrefixText);
                if (sidedness) Write_Sidedness(stream, side);
                break;
            case WELD_SLOT:
                Write_OLI_Line(stream, "%sSchlitznaht", LinePrefixText);
                Write_OLI_Line(stream, ", Schlitzdurchmesser d = %.1lf mm", w.slot_diameter);
                if (w.slot_length > kTolerance) Write_OLI_Line(stream, ", Schlitzlänge l = %.1lf mm"_cp, w.slot_length);
                break;
            case WELD_BUTT:
                Write_OLI_Line(stream, "%sStumpfnaht (", LinePrefixText);
                if (!w.full_penetration) Write_OLI_Line(stream, "nicht ");
                Write_OLI_Line(stream, "durchgeschweißt"_cp);
                if (!w.full_penetration && sidedness) Write_Sidedness(stream, side);
                Write_OLI_Line(stream, ")");
                break;
            default:
                Write_OLI_Line(stream, "%sLochschweißung"_cp, LinePrefixText);
                Write_OLI_Line(stream, ", Lochdurchmesser d = %.1lf mm", w.slot_diameter);
                if (w.slot_length > kTolerance) Write_OLI_Line(stream, ", Lochlänge l = %.1lf mm"_cp, w.slot_length);
                break;
        }
        if (!full_butt) Write_OLI_Line(stream, ", ");
    } else {
        Write_OLI_Line(stream, "%s", LinePrefixText);
    }
    bool length_and_angle = true;
    if (!full_butt) {
        if (w.weld_type == WELD_PLUG) {
            Write_OLI_Line(stream, "Dicke der Lochschweißung a = %.1lf mm"_cp, w.throat);
            length_and_angle = false;
        } else {
            if (w.weld_type == WELD_FILLET && w.penetration > 0.1) Write_OLI_Line(stream, "wirks. ");
            Write_OLI_Line(stream, "Nahtdicke a = %.1lf mm", w.throat);
            if (w.weld_type == WELD_SLOT) length_and_angle = false;
        }
    }
    if (length_and_angle) {
        bool full_length_shown = false;
        if (w.weld_length > 0.1) {
            Write_OLI_Line(stream, ", Nahtlänge l╬\\w╬r = %.1lf mm"_cp, w.weld_length);
            if (w.weld_type == WELD_FILLET && w.full_length) {
                Write_OLI_Line(stream, " (voll ausgeführt)"_cp);
                full_length_shown = true;
            }
        }
        const double theta = w.opening_angle;
        if (theta < 0.1) {
            Write_OLI_Line(stream, ", Stoß"_cp);
        } else if (theta != 0.1 && std::fabs(theta - 90.0) > 0.1) {
            const bool new_line = (w.weld_type == WELD_BUTT && !w.full_penetration) || full_length_shown;
            if (new_line)
                Write_OLI_Line(stream, ",\n%s", LinePrefixText);
            else
                Write_OLI_Line(stream, ", ");
            Write_OLI_Line(stream, "Öffnungswinkel ┌ = %.0lf°"_cp, theta);
            if (sidedness && side == 0) Write_OLI_Line(stream, " / %.0lf°"_cp, 180.0 - theta);
        }
    }
    Write_OLI_Line(stream, "\n");

    if (w.weld_type == WELD_FILLET && w.penetration > 0.1 && !packing_plate) {
        // Throat at the contact point: the penetration shortens the throat by e cos(theta/2).
        const double rad = 0.017453292519943295;
        const double a1 = w.throat - w.penetration * std::cos(w.opening_angle / 2.0 * rad);
        const double a2 = w.throat - w.penetration * std::cos((180.0 - w.opening_angle) / 2.0 * rad);
        Write_OLI_Line(stream, "%sEinbrandtiefe e = %.1lf mm  ê  Nahtdicke im Kontaktpunkt"_cp, LinePrefixText,
                       w.penetration);
        if (std::fabs(w.opening_angle - 90.0) <= 0.1) {
            Write_OLI_Line(stream, " a' = %.1lf mm", a1);
        } else if (side == 0) {
            Write_OLI_Line(stream, " a' = %.1lf mm", a1);
            Write_OLI_Line(stream, " (links), ");
            Write_OLI_Line(stream, " a'' = %.1lf mm", a2);
            Write_OLI_Line(stream, " (rechts)");
        } else if (side == 1) {
            Write_OLI_Line(stream, " a' = %.1lf mm", a1);
        } else if (side == 2) {
            Write_OLI_Line(stream, " a'' = %.1lf mm", a2);
        }
        Write_OLI_Line(stream, "\n");
    }
}

int Print_Weld_Description_If_Applicable(const WeldRecord* weld, int side, int packing_plate, int, FILE* stream, int,
                                         int print_mode) {
    if (weld == nullptr || stream == nullptr) return print_mode;
    const int type = weld->weld_type;
    if (print_mode == WELD_PRINT_NO_HEADING && type != WELD_FILLET) return print_mode;
    if ((print_mode == WELD_PRINT_FULL_2 || print_mode == WELD_PRINT_PLAIN) && type != WELD_FILLET && type != WELD_BUTT)
        return print_mode;
    Print_Weld_Description(weld, side, packing_plate, stream, print_mode);
    return 0;
}

void Print_Weld_Connection_Forces(const WeldCheckRecord* record, FILE* stream, int with_parameters) {
    if (record == nullptr || stream == nullptr) return;
    const WeldCheckRecord& r = *record;
    const int type = r.weld.weld_type;
    const bool hole = type == WELD_SLOT || type == WELD_PLUG;

    Write_OLI_Line(stream, "%s╬HVerbindungsmittel\n"_cp, LinePrefixText);
    Shift_Weld_Indent(0.3);
    // the penetration depth as taken, and the one entered beside it where they differ
    WeldRecord taken = r.weld;
    taken.penetration = Fillet_Penetration_As_Taken(&r, nullptr);
    Print_Weld_Description(&taken, r.side, r.packing_plate, stream, WELD_PRINT_FULL);
    Write_Fillet_Penetration_Note(stream, &r);
    Shift_Weld_Indent(-0.3);

    const int flags = r.shared_material ? PLATE_HAS_THICKNESS
                                        : PLATE_HAS_THICKNESS | PLATE_MATERIAL | PLATE_PRINT_BETA_W | PLATE_PRINT_RANGE;
    if (hole) {
        Write_OLI_Line(stream, "%s╬HAnschlussblech\n"_cp, LinePrefixText);
        Shift_Weld_Indent(0.3);
        Write_OLI_Line(stream, "%sBlech 1 mit ", LinePrefixText);
        Print_Plate_Record(&r.plate1, stream, flags, with_parameters, "");
    } else {
        Write_OLI_Line(stream, "%s╬HAnschlussbleche\n"_cp, LinePrefixText);
        Shift_Weld_Indent(0.3);
        Write_OLI_Line(stream, "%sBlech 1 mit ", LinePrefixText);
        Print_Plate_Record(&r.plate1, stream, flags, with_parameters, "1");
        Write_OLI_Line(stream, "%sBlech 2 mit ", LinePrefixText);
        Print_Plate_Record(&r.plate2, stream, flags, with_parameters, "2");
        if (type == WELD_FILLET && r.packing_plate) {
            Write_OLI_Line(stream, "%sFutterblech mit ", LinePrefixText);
            Write_OLI_Line(stream, "Dicke t╬\\p╬r = %.1lf mm\n"_cp, r.packing_thickness);
        }
    }
    if (r.shared_material) Print_Steel_Material_Record(&r.plate1.material, stream, PLATE_PRINT_BETA_W, with_parameters, "");
    Shift_Weld_Indent(-0.3);
    if (!r.check_mode) return;

    Write_OLI_Line(stream, "%s╬HNachweise\n"_cp, LinePrefixText);
    Shift_Weld_Indent(0.3);
    if (type != WELD_PLUG)
        Write_OLI_Line(stream, (r.options & WELD_OPTION_DIRECTIONAL) ? "%srichtungsbezogenes Verfahren\n"
                                                                      : "%svereinfachtes Verfahren\n",
                       LinePrefixText);
    switch (r.input_mode) {
        case WELD_INPUT_FORCES: Print_Internal_Forces(r, stream); break;
        case WELD_INPUT_FORCES_PER_LENGTH: Print_Forces_Per_Length(r, stream); break;
        case WELD_INPUT_STRESSES: Print_Stresses(r, stream); break;
        default: Shift_Weld_Indent(-0.3); break;
    }
}
