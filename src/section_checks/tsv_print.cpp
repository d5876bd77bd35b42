// TSV method, print: the partial internal forces of the plates, the shear utilisations and
// reduction factors, the limits of the normal force and the moment with their utilisations,
// and the utilisation of the load-increase search.  Moments are printed in kNm.
#include "section_checks/tsv_method.h"

#include "platform/platform.h"
#include "printlist/printlist.h"

namespace {

// Symbols of the print list's symbol font.
const char* const kLessEqual = "¾"_cp;
// This arrow sets the values that go into a check apart from the utilisation that comes out of it.
// It is passed as a %s argument, like the other symbols.
const char* const kArrow = "ê"_cp;
const char* const kTau = "Í"_cp;
const char* const kRho = "┴"_cp;
const char* const kSigma = "╠"_cp;

// Shared by tubes and rectangles, whose plate record holds the web alone, so the web's V_s and
// M_xp_s stand for the whole section. The factor 0.01 turns kNcm into kNm: a stored 1250 prints as
// 12.50.
void Print_Shear_Line(FILE* f, const char* P, const TSVResult* r) {
    Write_OLI_Line(f, "%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n"_cp, P, r->V_s,
                   r->M_xp_s * 0.01, kArrow, kTau, r->U_tau);
}

// The flags work as stages: the first missing one ends the output. A result with the reduction
// flag but without the N limits stops after the reduction factor, even if the flag of the M limits
// is set.
void Print_Tube(FILE* f, const char* P, const TSVResult* r) {
    Print_Shear_Line(f, P, r);
    if (!(r->flags & TSV_FLAG_REDUCTION)) return;
    Write_OLI_Line(f, "%sReduktionsfaktor der Streckgrenze:  %s╬\\y,%s╬r = %.3f\n"_cp, P, kRho, kTau, r->rho_w);
    if (!(r->flags & TSV_FLAG_N_LIMITS)) return;
    // The limits enclose the force, so kLessEqual is passed twice. The arguments must keep the
    // order of the format, because nothing else ties a number to its label.
    Write_OLI_Line(f, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  U╬\\N╬r = %.3f\n"_cp, P,
                   r->N_min, kLessEqual, kLessEqual, r->N_max, r->N, kArrow, r->U_N);
    if (!(r->flags & TSV_FLAG_M_LIMITS)) return;
    Write_OLI_Line(f, "%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  U╬\\My╬r = %.3f\n"_cp, P,
                   r->M_min * 0.01, kLessEqual, kLessEqual, r->M_max * 0.01, r->M_c * 0.01, kArrow, r->U_My);
    // U needs both flags here. The closing line of Print_TSV_Result asks only for a valid U, so a
    // tube can show the same U in both places.
    if ((r->flags & TSV_FLAG_ALL_CHECKS) && (r->flags & TSV_FLAG_U_VALID))
        Write_OLI_Line(f, "%sAusnutzung aus Teilschnittgrößenverfahren:  U╬\\%s╬r = %.3f\n"_cp, P, kSigma, r->U);
}

// No stage flags are asked for here: once the result is evaluated, all four lines appear.
void Print_Rectangle(FILE* f, const char* P, const TSVResult* r) {
    Print_Shear_Line(f, P, r);
    Write_OLI_Line(f, "%sAusnutzung aus y-Biegung:  N = %.2f kN,  M╬\\y╬r = %.2f kNm  %s  U╬\\My╬r = %.3f\n"_cp, P, r->N,
                   r->M_c * 0.01, kArrow, r->U_My);
    // For a rectangle the field M_Sa_u carries the z moment and U_MS the combined y/z utilisation.
    // U_My is repeated as the starting value of this step.
    Write_OLI_Line(f, "%sAusnutzung aus y/z-Biegung:  M╬\\z╬r = %.2f kNm,  U╬\\My╬r = %.3f  %s  U╬\\Myz╬r = %.3f\n"_cp, P,
                   r->M_Sa_u * 0.01, r->U_My, kArrow, r->U_MS);
    // Printed without asking for TSV_FLAG_U_VALID; the caller leaves out its closing line for
    // rectangles, so U appears once.
    Write_OLI_Line(f, "%sAusnutzung aus Schub und Biegung:  U╬\\%s╬r = %.3f\n"_cp, P, kSigma, r->U);
}

// The three presence flags select the plates in every block, and the stage flags end the output
// early as in Print_Tube. In the labels o is the top flange, u the bottom flange and s the web,
// whose fields end in _s or _w.
void Print_Plates(FILE* f, const char* P, const TSVResult* r) {
    const bool top = r->flags & TSV_FLAG_TOP_FLANGE, bottom = r->flags & TSV_FLAG_BOTTOM_FLANGE;
    const bool web = r->flags & TSV_FLAG_WEB;
    if (top)
        Write_OLI_Line(f, "%sTeilschnittgrößen Gurt oben:  V╬\\o╬r = %.2f kN,  M╬\\xp,o╬r = %.2f kNm,  M╬\\Sa,o╬r = %.2f kNm\n"_cp,
                       P, r->V_o, r->M_xp_o * 0.01, r->M_Sa_o * 0.01);
    if (bottom)
        Write_OLI_Line(f,
                       "%sTeilschnittgrößen Gurt unten:  V╬\\u╬r = %.2f kN,  M╬\\xp,u╬r = %.2f kNm,  M╬\\Sa,u╬r = %.2f kNm\n"_cp,
                       P, r->V_u, r->M_xp_u * 0.01, r->M_Sa_u * 0.01);
    if (web)
        Write_OLI_Line(f, "%sTeilschnittgrößen Steg:  V╬\\s╬r = %.2f kN,  M╬\\xp,s╬r = %.2f kNm\n"_cp, P, r->V_s,
                       r->M_xp_s * 0.01);
    // These values belong to the whole section, so they do not depend on which plates are present.
    Write_OLI_Line(f, "%sTeilschnittgrößen Hauptbiegung (Schwerpunkt):  N = %.2f kN,  M╬\\y,s╬r = %.2f kNm\n"_cp, P, r->N,
                   r->M_y_s * 0.01);

    // One value per present plate, separated by commas.
    const char* sep = "";
    // One printed line made by several calls; only the last carries the line break. With top 0.412
    // and web 0.233 but no bottom flange, the comma set after the top value precedes the web
    // value.
    Write_OLI_Line(f, "%sAusnutzung aus Schub:", P);
    // The comma operator keeps the assignment under the same if, so sep changes only when a value
    // was really printed.
    if (top) Write_OLI_Line(f, "%s  U╬\\%s,o╬r = %.3f"_cp, sep, kTau, r->U_tau_o), sep = ",";
    if (bottom) Write_OLI_Line(f, "%s  U╬\\%s,u╬r = %.3f"_cp, sep, kTau, r->U_tau_u), sep = ",";
    if (web) Write_OLI_Line(f, "%s  U╬\\%s,s╬r = %.3f"_cp, sep, kTau, r->U_tau_w);
    Write_OLI_Line(f, "  %s  U╬\\%s╬r = %.3f\n"_cp, kArrow, kTau, r->U_tau);
    if (!(r->flags & TSV_FLAG_REDUCTION)) return;

    // Without this reset the new list would begin with the comma left from the shear line.
    sep = "";
    Write_OLI_Line(f, "%sReduktionsfaktoren der Streckgrenzen: ", P);
    if (top) Write_OLI_Line(f, "%s  %s╬\\y,%s,o╬r = %.3f"_cp, sep, kRho, kTau, r->rho_o), sep = ",";
    if (bottom) Write_OLI_Line(f, "%s  %s╬\\y,%s,u╬r = %.3f"_cp, sep, kRho, kTau, r->rho_u), sep = ",";
    if (web) Write_OLI_Line(f, "%s  %s╬\\y,%s,s╬r = %.3f"_cp, sep, kRho, kTau, r->rho_w);
    // This list has no total, so the line break needs its own call.
    Write_OLI_Line(f, "\n");

    sep = "";
    // Only flanges have an M_Sa share. Without flanges the line consists of the heading and the
    // total after the arrow.
    Write_OLI_Line(f, "%sAusnutzung aus Gurtbiegung M╬\\Sa╬r: "_cp, P);
    if (top) Write_OLI_Line(f, "%s  U╬\\MS,o╬r = %.3f"_cp, sep, r->U_MS_o), sep = ",";
    if (bottom) Write_OLI_Line(f, "%s  U╬\\MS,u╬r = %.3f"_cp, sep, r->U_MS_u);
    Write_OLI_Line(f, "  %s  U╬\\MS╬r = %.3f\n"_cp, kArrow, r->U_MS);
    if (!(r->flags & TSV_FLAG_N_LIMITS)) return;

    if (top)
        Write_OLI_Line(f, "%sGrenznormalkräfte Gurt oben:  %.2f kN %s N╬\\o╬r %s %.2f kN\n"_cp, P, r->N_min_o, kLessEqual,
                       kLessEqual, r->N_max_o);
    if (bottom)
        Write_OLI_Line(f, "%sGrenznormalkräfte Gurt unten:  %.2f kN %s N╬\\u╬r %s %.2f kN\n"_cp, P, r->N_min_u, kLessEqual,
                       kLessEqual, r->N_max_u);
    if (web)
        Write_OLI_Line(f, "%sGrenznormalkräfte Steg:  %.2f kN %s N╬\\s╬r %s %.2f kN\n"_cp, P, r->N_min_w, kLessEqual,
                       kLessEqual, r->N_max_w);
    // Unlike the tube's line this one does not repeat N, which already stands in the line of the
    // main bending values.
    Write_OLI_Line(f, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U╬\\N╬r = %.3f\n"_cp, P, r->N_min,
                   kLessEqual, kLessEqual, r->N_max, kArrow, r->U_N);
    if (!(r->flags & TSV_FLAG_M_LIMITS)) return;
    Write_OLI_Line(f, "%sAusnutzung y-Moment (Schwerpunkt):  %.2f kNm %s M╬\\y,s╬r %s %.2f kNm  %s  U╬\\My╬r = %.3f\n"_cp,
                   P, r->M_y_s_min * 0.01, kLessEqual, kLessEqual, r->M_y_s_max * 0.01, kArrow, r->U_My);
}

}  // namespace

// Returns 0 and writes nothing without a stream or a result, otherwise 1, even when the flags let
// no line through. A null prefix is printed as an empty one.
int Print_TSV_Result(FILE* stream, int, const char* prefix, const TSVResult* result) {
    if (!stream || !result) return 0;
    const char* P = prefix ? prefix : "";
    if (result->flags & TSV_FLAG_EVALUATED) {
        // The tube flag is asked before the rectangle flag; a result with neither is printed plate
        // by plate.
        if (result->flags & TSV_FLAG_TUBE)
            Print_Tube(stream, P, result);
        else if (result->flags & TSV_FLAG_RECTANGLE)
            Print_Rectangle(stream, P, result);
        else
            Print_Plates(stream, P, result);
    }
    // Independent of TSV_FLAG_EVALUATED: a result with only a valid U prints just this line.
    if ((result->flags & TSV_FLAG_U_VALID) && !(result->flags & TSV_FLAG_RECTANGLE))
        Write_OLI_Line(stream, "%sAusnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\%s,pl╬r = %.3f\n"_cp, P, kSigma,
                       result->U);
    return 1;
}
