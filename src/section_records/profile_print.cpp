// Profile parameters in the print list: header, dimension texts by type with the construction
// suffixes, the construction line of the worded form, the section values and the material.
// No state.
#include "section_records/profile_print.h"

#include <cmath>
#include <cstring>

#include "platform/platform.h"
#include "base/base.h"
#include "printlist/printlist.h"
#include "section_records/profile_check.h"
#include "section_records/profile_section_values.h"

namespace {

// Writes a profile record as German report text, either in a worded long form or a compact one.
// Print_Profile_Parameters chooses the path by the record's source and hands parametric profiles,
// and rolled ones whose values are wanted, to Print_Type_Part. That function prints the
// dimensions, then in the long form a construction line, then runs Check_Profile_Record on the
// same record before printing the section values, and the material last. A printed line is often
// built by several functions in turn, so each helper either leaves the line open for its successor
// or ends it, and callers rely on which of the two it does.
const char* const& P = LinePrefixText;  // the prefix of every protocol line

// Absolute tolerance of 0.001, far below the one decimal printed for lengths, so two values that
// differ only by rounding noise are merged into one text.
bool Equal(double a, double b) { return std::fabs(a - b) < 0.001; }
bool Is_I_Shape(int type) { return Is_Profile_Type_of_Family(4, type) != 0; }
// Compares width and thickness only; when it holds, the callers print the upper flange's values
// for both flanges.
bool Equal_Flanges(const ProfileRecord& r) { return Equal(r.b_fo, r.b_fu) && Equal(r.t_fo, r.t_fu); }
// While this is false the upper joint stands for both, so callers may print butt_o or a_o alone.
bool Joints_Differ(const ProfileRecord& r) { return r.butt_o != r.butt_u || std::fabs(r.a_o - r.a_u) > 0.001; }

// "oben ..., unten ..." of two different web-flange joints.
void Print_Both_Joints(FILE* s, const ProfileRecord& r) {
    // Each joint is worded by its own butt flag, so a butt weld above and a fillet weld below can
    // be mixed; the throat is printed only for a fillet weld. The line stays open.
    if (r.butt_o)
        Write_OLI_Line(s, "%s", "oben durchgeschweißt"_cp);
    else
        Write_OLI_Line(s, "oben Kehlnaht a╬\\o╬r = %.1lf mm"_cp, r.a_o);
    Write_OLI_Line(s, "%s", ", ");
    if (r.butt_u)
        Write_OLI_Line(s, "%s", "unten durchgeschweißt"_cp);
    else
        Write_OLI_Line(s, "unten Kehlnaht a╬\\u╬r = %.1lf mm"_cp, r.a_u);
}

// " mit r = .., r2 = .." of suffix C: either radius when above 0.1.
void Print_Radii_C(FILE* s, const ProfileRecord& r) {
    // Leaves before " mit" is written, so that the word never stands without a radius after it.
    // Radii up to 0.1 mm count as absent.
    if (r.r_o <= 0.1 && r.r2_o <= 0.1) return;
    Write_OLI_Line(s, "%s", " mit");
    if (r.r_o > 0.1) Write_OLI_Line(s, " r = %.1lf mm", r.r_o);
    if (r.r2_o > 0.1) {
        // The comma belongs only between two radii: r = 12 and r2 = 6 give " mit r = 12.0 mm, r2 =
        // 6.0 mm", while r2 alone follows " mit" directly.
        if (r.r_o > 0.1) Write_OLI_Line(s, "%s", ",");
        Write_OLI_Line(s, " r╬\\2╬r = %.1lf mm"_cp, r.r2_o);
    }
}

void Suffix_I(FILE* s, const ProfileRecord& r) {
    if (r.rolled) {
        Write_OLI_Line(s, "%s", ", gewalzt");
        if (r.r_o > 0.1) Write_OLI_Line(s, " mit r = %.1lf mm", r.r_o);
        if (r.r2_o > 0.1) {
            if (r.r_o > 0.1) Write_OLI_Line(s, "%s", ",");
            Write_OLI_Line(s, " r╬\\2╬r = %.1lf mm"_cp, r.r2_o);
        }
        // Rolled profiles stop here, so weld fields left in the record do not reach the text.
        return;
    }
    // The decision rests on the two throats alone: with both at 0.1 mm or less no weld text
    // appears, whatever the butt flags say.
    if (r.a_o <= 0.1 && r.a_u <= 0.1) return;
    if (Equal_Flanges(r))
        Write_OLI_Line(s, "\n%s", P);
    else
        Write_OLI_Line(s, "%s", ", ");
    // The order matters: only after differing joints are ruled out may butt_o and a_o speak for
    // the lower joint too. Two fillet welds of 5 mm give "Kehlnaht a = 5.0 mm"; 5 mm above and 4
    // mm below go to Print_Both_Joints.
    if (Joints_Differ(r))
        Print_Both_Joints(s, r);
    else if (r.butt_o)
        Write_OLI_Line(s, "%s", "durchgeschweißt"_cp);
    else
        Write_OLI_Line(s, "Kehlnaht a = %.1lf mm", r.a_o);
}

// A channel that is not rolled is worded as fully welded through without reading butt_o or a_o.
// For a rolled one r2 is printed only behind a printed r, unlike in Print_Radii_C, where r2 may
// stand alone.
void Suffix_Channel(FILE* s, const ProfileRecord& r) {
    if (!r.rolled) {
        Write_OLI_Line(s, "%s", ", durchgeschweißt"_cp);
        return;
    }
    Write_OLI_Line(s, "%s", ", gewalzt");
    if (r.r_o > 0.1) {
        Write_OLI_Line(s, "%s", " mit");
        Write_OLI_Line(s, " r = %.1lf mm", r.r_o);
        if (r.r2_o > 0.1) {
            Write_OLI_Line(s, "%s", ",");
            Write_OLI_Line(s, " r╬\\2╬r = %.1lf mm"_cp, r.r2_o);
        }
    }
}

void Suffix_T_Z(FILE* s, const ProfileRecord& r) {
    if (r.rolled) {
        Write_OLI_Line(s, "%s", ", gewalzt");
        Print_Radii_C(s, r);
    } else if (r.type == PROFILE_Z || r.butt_o) {
        Write_OLI_Line(s, "%s", ", durchgeschweißt"_cp);
    } else {
        Write_OLI_Line(s, ", Kehlnaht a = %.1lf mm", r.a_o);
    }
}

void Suffix_Hollow(FILE* s, const ProfileRecord& r) {
    if (r.rolled) {
        Write_OLI_Line(s, "%s", ", gewalzt");
        Print_Radii_C(s, r);
    } else {
        Write_OLI_Line(s, "%s", ", durchgeschweißt"_cp);
    }
    // Two printed radii make the line long, so the finishing text moves to a new prefixed line;
    // with one radius or none it follows after a comma. The test repeats the 0.1 mm limits of
    // Print_Radii_C and must change together with them.
    if (r.rolled && r.r_o > 0.1 && r.r2_o > 0.1)
        Write_OLI_Line(s, "\n%s", P);
    else
        Write_OLI_Line(s, "%s", ", ");
    Write_OLI_Line(s, "%sgefertigt", r.hot_finished ? "warm" : "kalt");
}

// "<height label> h = .., Stegdicke t_w = .." with its line end, the first line of the worded
// forms of the flanged types.
void Height_And_Web_Line(FILE* s, const char* height, const ProfileRecord& r) {
    // Ends its line, so whatever the caller writes next must begin with the prefix P again.
    Write_OLI_Line(s, "%s%s h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, P, height, r.h, r.t_w);
}

// The dimension texts of the type, each part ending with its line end.  Returns true when the
// material has been written on the dimension line (compact flat bar).
bool Print_Dimensions(FILE* s, const ProfileRecord& r, bool lng, bool with_values, int material_flags) {
    // The compact form gets its prefix once, here; the long texts carry their own because they may
    // span several lines. A new type must follow the same split or the prefix is doubled or lost.
    if (!lng) Write_OLI_Line(s, "%s", P);
    // Used for the Z only, where b_fo is the overall width and the two flanges share the web
    // thickness: b = 2 b_f - t_w. With b_fo = 190 and t_w = 10 the single flange is (190 + 10) / 2
    // = 100 mm.
    const double b_f = (r.b_fo + r.t_w) / 2.0;
    switch (r.type) {
        case PROFILE_FLAT_BAR:
            if (lng) {
                Write_OLI_Line(s, "%sHöhe h = %.1lf mm, "_cp, P, r.h);
                Write_OLI_Line(s, "Dicke t = %.1lf mm\n", r.t_w);
                return false;
            }
            Write_OLI_Line(s, "h = %.1lf mm, t = %.1lf mm", r.h, r.t_w);
            // The material can share the line only when no values follow; with values the line
            // ends here and Print_Type_Part writes the material after them.
            if (with_values || material_flags == 0) {
                Write_OLI_Line(s, "\n");
                return false;
            }
            Write_OLI_Line(s, "%s", ", ");
            if (material_flags & 1) Print_Material_Record(&r.material, s, material_flags & 6, with_values, "");
            // Tells Print_Type_Part that the material is already out, so that it is not printed a
            // second time.
            return true;
        case PROFILE_ROUND_BAR:
            if (lng)
                Write_OLI_Line(s, "%sDurchmesser d = %.1lf mm\n", P, r.h);
            else
                Write_OLI_Line(s, "d = %.1lf mm\n", r.h);
            return false;
        case PROFILE_ANGLE:
            // With one common thickness a single t is enough; otherwise each leg gets its own
            // length and thickness. The angle has no suffix here, so its weld or radii appear only
            // through Print_Construction in the long form.
            if (Equal(r.t_w, r.t_fo)) {
                if (lng)
                    Write_OLI_Line(s, "%sSchenkellängen l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, Schenkeldicke t = %.1lf mm"_cp,
                                   P, r.h, r.b_fo, r.t_w);
                else
                    Write_OLI_Line(s, "l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, t = %.1lf mm"_cp, r.h, r.b_fo, r.t_w);
            } else if (lng) {
                Write_OLI_Line(s, "%sSchenkellänge 1 l╬\\1╬r = %.1lf mm, Schenkeldicke 1 t╬\\1╬r = %.1lf mm\n"_cp, P, r.h,
                               r.t_w);
                Write_OLI_Line(s, "%sSchenkellänge 2 l╬\\2╬r = %.1lf mm, Schenkeldicke 2 t╬\\2╬r = %.1lf mm"_cp, P,
                               r.b_fo, r.t_fo);
            } else {
                Write_OLI_Line(s, "l╬\\1╬r = %.1lf mm, t╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, t╬\\2╬r = %.1lf mm"_cp, r.h,
                               r.t_w, r.b_fo, r.t_fo);
            }
            break;
        case PROFILE_C: case PROFILE_U:
            // Both channel types share these texts: b_fo is printed as the leg length, and one t
            // replaces t_w and t_f when they agree within the tolerance.
            if (Equal(r.t_w, r.t_fo)) {
                if (lng)
                    Write_OLI_Line(s, "%sProfilhöhe h = %.1lf mm, Schenkellängen l = %.1lf mm, Profildicke t = %.1lf mm"_cp,
                                   P, r.h, r.b_fo, r.t_w);
                else
                    Write_OLI_Line(s, "h = %.1lf mm, l = %.1lf mm, t = %.1lf mm", r.h, r.b_fo, r.t_w);
            } else if (lng) {
                Height_And_Web_Line(s, "Profilhöhe"_cp, r);
                Write_OLI_Line(s, "%sSchenkellängen l = %.1lf mm, Schenkeldicken t╬\\f╬r = %.1lf mm"_cp, P, r.b_fo,
                               r.t_fo);
            } else {
                Write_OLI_Line(s, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, l = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, r.h, r.t_w,
                               r.b_fo, r.t_fo);
            }
            Suffix_Channel(s, r);
            break;
        case PROFILE_RHS:
            if (lng) {
                Height_And_Web_Line(s, "Gesamthöhe"_cp, r);
                Write_OLI_Line(s, "%sGesamtbreite b = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm"_cp, P, r.b_fo, r.t_fo);
            } else {
                Write_OLI_Line(s, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, r.h, r.t_w,
                               r.b_fo, r.t_fo);
            }
            // The suffix carries rolled or welded, the radii and the finishing, which is why
            // Print_Type_Part prints no construction line for this type.
            Suffix_Hollow(s, r);
            break;
        case PROFILE_TUBE:
            if (lng)
                Write_OLI_Line(s, "%sDurchmesser d = %.1lf mm, Wanddicke t = %.1lf mm", P, r.h, r.t_w);
            else
                Write_OLI_Line(s, "d = %.1lf mm, t = %.1lf mm", r.h, r.t_w);
            // The finishing is written here directly, since a tube has neither radii nor a weld
            // text in this form.
            Write_OLI_Line(s, ", %sgefertigt", r.hot_finished ? "warm" : "kalt");
            break;
        // Only one flange exists in the texts, and its size is read from the upper fields b_fo and
        // t_fo.
        case PROFILE_T: case PROFILE_HALF_I:
            if (lng) {
                Height_And_Web_Line(s, "Gesamthöhe"_cp, r);
                Write_OLI_Line(s, "%sFlanschbreite b╬\\f╬r = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm"_cp, P, r.b_fo,
                               r.t_fo);
            } else {
                Write_OLI_Line(s, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, r.h,
                               r.t_w, r.b_fo, r.t_fo);
            }
            Suffix_T_Z(s, r);
            break;
        case PROFILE_Z:
            if (Equal(r.t_w, r.t_fo)) {
                if (lng)
                    Write_OLI_Line(s,
                                   "%sProfilhöhe h = %.1lf mm, Profilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf "_cp
                                   "mm), Flansch-, Stegdicke t = %.1lf mm"_cp,
                                   P, r.h, r.b_fo, b_f, r.t_w);
                else
                    Write_OLI_Line(s, "h = %.1lf mm, b = %.1lf mm (b╬\\f╬r = %.1lf mm), t = %.1lf mm"_cp, r.h, r.b_fo,
                                   b_f, r.t_w);
            } else if (lng) {
                Height_And_Web_Line(s, "Profilhöhe"_cp, r);
                Write_OLI_Line(s,
                               "%sProfilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), Flanschdicke t╬\\f╬r = "_cp
                               "%.1lf mm"_cp,
                               P, r.b_fo, b_f, r.t_fo);
            } else {
                Write_OLI_Line(s, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b = %.1lf mm (b╬\\f╬r = %.1lf mm), t╬\\f╬r = %.1lf mm"_cp,
                               r.h, r.t_w, r.b_fo, b_f, r.t_fo);
            }
            Suffix_T_Z(s, r);
            break;
        case PROFILE_BOX: {
            // Widths are judged apart from thicknesses and overhangs. Flanges of 300 x 20 and 300
            // x 25 mm print one b_f but both thicknesses, and both overhangs too, even if those
            // are equal, because the second test joins the two pairs.
            const bool widths = Equal(r.b_fo, r.b_fu);
            const bool rest = Equal(r.t_fo, r.t_fu) && Equal(r.b_ueo, r.b_ueu);
            if (lng) {
                Write_OLI_Line(s, "%sGesamthöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm, "_cp, P, r.h, r.t_w);
                if (widths)
                    Write_OLI_Line(s, "Flanschbreite b╬\\f╬r = %.1lf mm"_cp, r.b_fo);
                else
                    Write_OLI_Line(s, "Flanschbreiten b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm"_cp, r.b_fo, r.b_fu);
                Write_OLI_Line(s, "\n%s", P);
                if (rest)
                    Write_OLI_Line(s, "Überstand b╬\\ü╬r = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm"_cp, r.b_ueo, r.t_fo);
                else
                    Write_OLI_Line(s,
                                   "Flanschdicken t╬\\fo╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm, Überstande b╬\\üo╬r = %.1lf "_cp
                                   "mm, b╬\\üu╬r = %.1lf mm"_cp,
                                   r.t_fo, r.t_fu, r.b_ueo, r.b_ueu);
            } else {
                // The factor 2x marks that t_w is the thickness of one of two webs.
                Write_OLI_Line(s, "h = %.1lf mm, t╬\\w╬r = %.1lf mm (2x), "_cp, r.h, r.t_w);
                if (widths)
                    Write_OLI_Line(s, "b╬\\f╬r = %.1lf mm"_cp, r.b_fo);
                else
                    Write_OLI_Line(s, "b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm"_cp, r.b_fo, r.b_fu);
                if (rest) {
                    Write_OLI_Line(s, ", b╬\\ü╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, r.b_ueo, r.t_fo);
                } else {
                    // Four separate values would overrun the line, so they start a new prefixed
                    // one; the two merged values above stay on the line.
                    Write_OLI_Line(s, "\n%s", P);
                    Write_OLI_Line(s, "b╬\\üo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, b╬\\üu╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm"_cp,
                                   r.b_ueo, r.t_fo, r.b_ueu, r.t_fu);
                }
            }
            break;
        }
        case PROFILE_TRAPEZOID:
            if (Equal(r.t_w, r.t_fo)) {
                if (lng)
                    Write_OLI_Line(s,
                                   "%sProfilhöhe h = %.1lf mm, Flanschbreite b╬\\f╬r = %.1lf mm, Profildicke t = %.1lf "_cp
                                   "mm, Fußbreite b = %.1lf mm\n"_cp,
                                   P, r.h, r.b_fo, r.t_w, r.b_fu);
                else
                    Write_OLI_Line(s, "h = %.1lf mm, b╬\\f╬r = %.1lf mm, t = %.1lf mm, b = %.1lf mm\n"_cp, r.h, r.b_fo,
                                   r.t_w, r.b_fu);
            } else if (lng) {
                Height_And_Web_Line(s, "Profilhöhe"_cp, r);
                Write_OLI_Line(s,
                               "%sFlanschbreite b╬\\f╬r = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm, Fußbreite b = "_cp
                               "%.1lf mm\n"_cp,
                               P, r.b_fo, r.t_fo, r.b_fu);
            } else {
                Write_OLI_Line(s, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm, b = %.1lf mm\n"_cp,
                               r.h, r.t_w, r.b_fo, r.t_fo, r.b_fu);
            }
            // The trapezoid texts end their own lines, so this returns past the common line end
            // below; a break instead would add an empty line.
            return false;
        default:  // the I shapes
            // Unequal flanges need a thickness and width for each; in the long form that means a
            // third line, so the upper flange's text ends its line while the lower one's stays
            // open for the suffix.
            if (Equal_Flanges(r)) {
                if (lng) {
                    Height_And_Web_Line(s, "Gesamthöhe"_cp, r);
                    Write_OLI_Line(s, "%sFlanschbreite b╬\\f╬r = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm"_cp, P, r.b_fo,
                                   r.t_fo);
                } else {
                    Write_OLI_Line(s, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, r.h,
                                   r.t_w, r.b_fo, r.t_fo);
                }
            } else if (lng) {
                Height_And_Web_Line(s, "Gesamthöhe"_cp, r);
                Write_OLI_Line(s, "%sFlanschbreite oben b╬\\fo╬r = %.1lf mm, Flanschdicke oben t╬\\fo╬r = %.1lf mm\n"_cp, P,
                               r.b_fo, r.t_fo);
                Write_OLI_Line(s, "%sFlanschbreite unten b╬\\fu╬r = %.1lf mm, Flanschdicke unten t╬\\fu╬r = %.1lf mm"_cp,
                               P, r.b_fu, r.t_fu);
            } else {
                Write_OLI_Line(s,
                               "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b╬\\fo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, b╬\\fu╬r = "_cp
                               "%.1lf mm, t╬\\fu╬r = %.1lf mm"_cp,
                               r.h, r.t_w, r.b_fo, r.t_fo, r.b_fu, r.t_fu);
            }
            Suffix_I(s, r);
            break;
    }
    // Ends the line which the cases leaving by break, and their suffixes, left open. The result
    // false means the material is still to be printed.
    Write_OLI_Line(s, "\n");
    return false;
}

// The construction line of the worded form (not for flat and round bars, hollow sections and
// trapezoids).
void Print_Construction(FILE* s, const ProfileRecord& r) {
    if (r.rolled) {
        // Without a printable radius the whole line is dropped, so a rolled profile with sharp
        // corners gets no construction line.
        if (r.r_o <= 0.1 && r.r2_o <= 0.1) return;
        Write_OLI_Line(s, "%sgewalztes Profil, Ausrundungsradi", P);
        // Completes the word stem "Ausrundungsradi" to the plural "radien" or the singular
        // "radius". With r = 12 and no second radius the line reads "Ausrundungsradius r = 12.0
        // mm".
        Write_OLI_Line(s, "%s", r.r_o > 0.1 && (r.r2_o > 0.1 || r.r2_u > 0.1) ? "en" : "us");
        if (r.r_o > 0.1) Write_OLI_Line(s, " r = %.1lf mm", r.r_o);
        if (r.r2_o > 0.1) {
            if (r.r_o > 0.1) Write_OLI_Line(s, "%s", ",");
            Write_OLI_Line(s, " r╬\\2╬r = %.1lf mm"_cp, r.r2_o);
        }
        Write_OLI_Line(s, "\n");
        return;
    }
    // As in Suffix_I, throats of 0.1 mm or less on both sides suppress the text, here the whole
    // line.
    if (r.a_o <= 0.1 && r.a_u <= 0.1) return;
    Write_OLI_Line(s, "%sgeschweißtes Profil"_cp, P);
    if (Is_I_Shape(r.type)) {
        if (Joints_Differ(r)) {
            Write_OLI_Line(s, "%s", ": ");
            Print_Both_Joints(s, r);
        } else if (r.butt_o) {
            Write_OLI_Line(s, "%s", ", durchgeschweißt"_cp);
        } else {
            Write_OLI_Line(s, ", Kehlnahtdicke a = %.1lf mm", r.a_o);
        }
    } else if (r.type == PROFILE_ANGLE || r.type == PROFILE_C || r.type == PROFILE_U || r.type == PROFILE_BOX) {
        Write_OLI_Line(s, "%s", " (durchgeschweißt)"_cp);
    } else if (r.butt_o) {
        Write_OLI_Line(s, "%s", ", durchgeschweißt"_cp);
    } else {
        Write_OLI_Line(s, ", Kehlnahtdicke a = %.1lf mm", r.a_o);
    }
    Write_OLI_Line(s, "\n");
}

// Prints what the record holds at the time of the call, so Check_Profile_Record must have run
// before. Lengths are stored in mm and printed in mm, while areas and moments are scaled to powers
// of cm.
void Print_Values_Long(FILE* s, const ProfileRecord& r) {
    const bool one_width = Equal(r.c_fo, r.c_fu);
    switch (r.type) {
        // Bars and tubes have no separate web and flange plates, so there are no clear widths to
        // print.
        case PROFILE_FLAT_BAR: case PROFILE_ROUND_BAR: case PROFILE_TUBE: break;
        case PROFILE_TRAPEZOID:
            Write_OLI_Line(s, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm"_cp, P, r.d_w);
            Write_OLI_Line(s, ", lichte Flanschbreite c╬\\f╬r = %.1lf mm\n"_cp, r.c_fo);
            break;
        case PROFILE_BOX:
            Write_OLI_Line(s, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm, "_cp, P, r.d_w);
            if (one_width)
                Write_OLI_Line(s, "lichte Flanschbreite c╬\\f╬r = %.1lf mm"_cp, r.c_fo);
            else
                Write_OLI_Line(s, "lichte Flanschbreiten c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm"_cp, r.c_fo, r.c_fu);
            Write_OLI_Line(s, "\n");
            break;
        case PROFILE_RHS:
            Write_OLI_Line(s, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n"_cp, P, r.d_w);
            if (one_width)
                Write_OLI_Line(s, "Flanschbreite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm"_cp, r.c_fo);
            else
                Write_OLI_Line(s, "Flanschbreiten ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm"_cp,
                               r.c_fo, r.c_fu);
            Write_OLI_Line(s, "\n");
            break;
        // For these types c_f is the clear width of one flange side, not of the whole flange,
        // hence the different wording from the box and the trapezoid.
        default:
            Write_OLI_Line(s, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n"_cp, P, r.d_w);
            if (one_width)
                Write_OLI_Line(s, "%sBreite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n"_cp, P,
                               r.c_fo);
            else
                Write_OLI_Line(s,
                               "%sBreiten einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, c╬\\fu╬r "_cp
                               "= %.1lf mm\n"_cp,
                               P, r.c_fo, r.c_fu);
            break;
    }
    // Angles and channels have a centroid away from the middle of their width, so both coordinates
    // are given. y_s keeps the record's sign, -ybar: a centroid 20 mm right of the left edge is
    // printed as -20.0 mm.
    if (r.type == PROFILE_ANGLE || r.type == PROFILE_C || r.type == PROFILE_U)
        Write_OLI_Line(s, "%sSchwerpunktabstand von links oben y╬\\s╬r = %.1lf mm, z╬\\s╬r = %.1lf mm\n"_cp, P, r.y_s,
                       r.z_s);
    else
        Write_OLI_Line(s, "%sSchwerpunktabstand von oben z╬\\s╬r = %.1lf mm\n"_cp, P, r.z_s);
    if (std::fabs(r.y_M) > 0.01 || std::fabs(r.z_M) > 0.01)
        Write_OLI_Line(s, "%sAbstand des Schubmittelpunkts vom Schwerpunkt y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm\n"_cp,
                       P, r.y_M, r.z_M);
    // 1 cm² is 100 mm², so 5380 mm² are printed as 53.80 cm². The same step gives 1e-4 for second
    // moments, 1e-3 for section moduli and 1e-6 for the warping constant.
    Write_OLI_Line(s, "%sQuerschnittsfläche A = %.2lf cm²"_cp, P, r.A * 0.01);
    if (r.U > 0.1) Write_OLI_Line(s, ", Umfang U = %.2lf cm", r.U * 0.1);
    Write_OLI_Line(s, "\n");
    Write_OLI_Line(s, "%sFlächenträgheitsmomente I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r"_cp, P, r.I_y * 1e-4,
                   r.I_z * 1e-4);
    if (std::fabs(r.I_yz) > 0.01) Write_OLI_Line(s, ", I╬\\yz╬r = %.2lf cm╬/4╬r"_cp, r.I_yz * 1e-4);
    // The principal moments are worked out here instead of being read from the record, and only
    // when the stored axis rotation differs from zero.
    if (std::fabs(r.alpha) > 0.01) {
        // Principal moments from I_y, I_z, I_yz with phi = atan(-2 I_yz / (I_y - I_z)).
        double d = r.I_y - r.I_z;
        // When I_y and I_z are practically equal, the quotient would divide by about zero, so phi
        // is set to a quarter turn with the sign opposite to I_yz. For I_y = I_z = 100 and I_yz =
        // -60 phi is +90°, giving I_1 = 100 + 60 = 160 and I_2 = 40. The limit is relative, so it
        // works for small and large sections alike.
        double phi = std::fabs(d) > 1e-9 * (std::fabs(r.I_y) + std::fabs(r.I_z))
                         ? std::atan(-2.0 * r.I_yz / d)
                         : (r.I_yz > 0.0 ? -1.0 : 1.0) * 1.5707963267948966;
        double mean = (r.I_y + r.I_z) / 2.0;
        // I_1 belongs to the axis turned from y and need not be the larger value. I_y = 300, I_z =
        // 100, I_yz = -100 give phi = 45°, I_1 = 341.4 and I_2 = 58.6; with I_y and I_z exchanged
        // phi is -45° and I_1 = 58.6. The sum I_y + I_z is kept in both cases.
        double I_1 = mean + d / 2.0 * std::cos(phi) - r.I_yz * std::sin(phi);
        double I_2 = mean - d / 2.0 * std::cos(phi) + r.I_yz * std::sin(phi);
        Write_OLI_Line(s, "\n%s", P);
        Write_OLI_Line(s, "Hauptträgheitsmomente I╬\\┴╬r = %.2lf cm╬/4╬r, I╬\\Ë╬r = %.2lf cm╬/4╬r"_cp, I_1 * 1e-4,
                       I_2 * 1e-4);
        Write_OLI_Line(s, ", Hauptachsendrehwinkel ║ = %.2lf°"_cp, r.alpha);
    }
    Write_OLI_Line(s, "\n");
    // The limits here and for I_T and I_w are applied after scaling to cm units, so values too
    // small to matter are left out instead of being printed as 0.00.
    if (r.W_pl_y * 1e-3 > 0.001 || r.W_pl_z * 1e-3 > 0.001)
        Write_OLI_Line(s, "%splastische Widerstandsmomente W╬\\pl,y╬r = %.2lf cm·, W╬\\pl,z╬r = %.2lf cm·\n"_cp, P,
                       r.W_pl_y * 1e-3, r.W_pl_z * 1e-3);
    Write_OLI_Line(s, "%swirksame Schubflächen A╬\\vy╬r = %.2lf cm², A╬\\vz╬r = %.2lf cm²\n"_cp, P, r.A_vy * 0.01,
                   r.A_vz * 0.01);
    if (r.I_T * 1e-4 > 0.001) Write_OLI_Line(s, "%sTorsionsträgheitsmoment I╬\\T╬r = %.2lf cm╬/4╬r\n"_cp, P, r.I_T * 1e-4);
    if (r.I_w * 1e-6 > 0.001) Write_OLI_Line(s, "%sWölbträgheitsmoment I╬\\ð╬r = %.2lf cm╬/6╬r\n"_cp, P, r.I_w * 1e-6);
}

// Writes the values as one comma-separated list that wraps after five items. Optional items are
// left out when negligible, so the position of each later item depends on which earlier ones were
// written.
void Print_Values_Compact(FILE* s, const ProfileRecord& r) {
    Write_OLI_Line(s, "%s", P);
    Write_OLI_Line(s, "A = %.2lf cm²"_cp, r.A * 0.01);
    Write_OLI_Line(s, ", I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r"_cp, r.I_y * 1e-4, r.I_z * 1e-4);
    // n already counts the next item to be written, m only those written so far. After A, I_y and
    // I_z that is 4 and 3, which lets the first optional item go out with a plain comma and no
    // change to n.
    int n = 4, m = 3;
    // The separator before an item: a new line after five items on the line, else a comma.
    auto separate = [&]() {
        if (n == 5) {
            Write_OLI_Line(s, "\n%s", P);
            n = 1;
        } else {
            Write_OLI_Line(s, "%s", ", ");
            ++n;
        }
    };
    const bool has_yz = std::fabs(r.I_yz) > 0.01, has_angle = std::fabs(r.alpha) > 0.01;
    const bool has_y = std::fabs(r.y_s) > 0.01, has_z = std::fabs(r.z_s) > 0.01;
    const bool has_T = r.I_T * 1e-4 > 0.001, has_M = std::fabs(r.y_M) > 0.01 || std::fabs(r.z_M) > 0.01;
    if (has_yz) {
        Write_OLI_Line(s, ", I╬\\yz╬r = %.2lf cm╬/4╬r"_cp, r.I_yz * 1e-4);
        // I_yz is the fourth item, so the next one is the fifth and fills the line.
        n = 5, m = 4;
    }
    if (has_angle) {
        Write_OLI_Line(s, ", ║ = %.2lf°"_cp, r.alpha);
        if (has_T) {
            // The angle has just taken the place n counted in advance. With I_yz before it the
            // line holds five items, so I_T opens a new line and n restarts at 1; without I_yz the
            // angle was fourth and I_T becomes the fifth.
            if (n == 5) {
                Write_OLI_Line(s, "\n%s", P);
                n = 1;
            } else {
                Write_OLI_Line(s, "%s", ", ");
                n = 5;
            }
            Write_OLI_Line(s, "I╬\\T╬r = %.2lf cm╬/4╬r"_cp, r.I_T * 1e-4);
        }
    } else if (has_T) {
        Write_OLI_Line(s, "%s", ", ");
        Write_OLI_Line(s, "I╬\\T╬r = %.2lf cm╬/4╬r"_cp, r.I_T * 1e-4);
    }
    // From here on n equals the number of items on the current line, so each further item can go
    // through separate(). y_M and z_M count as one item because they are written as a pair.
    if (has_angle || has_T) {
        if (has_y) {
            separate();
            Write_OLI_Line(s, "y╬\\s╬r = %.1lf mm"_cp, r.y_s);
        }
        if (has_z) {
            separate();
            Write_OLI_Line(s, "z╬\\s╬r = %.1lf mm"_cp, r.z_s);
        }
        if (has_M) {
            separate();
            Write_OLI_Line(s, "y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm"_cp, r.y_M, r.z_M);
        }
    } else {
        // Neither angle nor I_T was written, so the first item found in this branch takes the
        // place counted in advance and needs only a comma.
        if (has_y) {
            Write_OLI_Line(s, "%s", ", ");
            Write_OLI_Line(s, "y╬\\s╬r = %.1lf mm"_cp, r.y_s);
        }
        if (has_z) {
            if (has_y) {
                separate();
            } else {
                // Starts from the items really written and adds z_s, so that the count is right
                // for the shear centre pair that may follow: 3 + 1 = 4, or 4 + 1 = 5 after I_yz,
                // in which case the pair goes to a new line.
                n = m;
                Write_OLI_Line(s, "%s", ", ");
                ++n;
            }
            Write_OLI_Line(s, "z╬\\s╬r = %.1lf mm"_cp, r.z_s);
        }
        if (has_M) {
            if (has_y || has_z)
                separate();
            else
                Write_OLI_Line(s, "%s", ", ");
            Write_OLI_Line(s, "y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm"_cp, r.y_M, r.z_M);
        }
    }
    Write_OLI_Line(s, "\n");
}

// The type part of a parametric profile or of a rolled one with values, indented by 0.3 cm.
void Print_Type_Part(FILE* s, ProfileRecord& r, bool lng, bool with_values, int material_flags) {
    // The indent is relative and is taken back at the end of the function, so an early return
    // added in between would shift the rest of the report.
    Set_OLI_Left_Indent(Get_OLI_Left_Indent() + 0.3);
    bool material_done = false;
    // The type is checked before anything is printed by type; outside the range only the failure
    // line appears, without values or material.
    if (r.type <= PROFILE_DEFAULT || r.type > PROFILE_TRAPEZOID) {
        Write_OLI_Line(s, "%s╬HProfil nicht möglich %s\n"_cp, P, Get_Verdict_Failed_Marks());
    } else {
        material_done = Print_Dimensions(s, r, lng, with_values, material_flags);
        if (lng && r.type != PROFILE_FLAT_BAR && r.type != PROFILE_ROUND_BAR && r.type != PROFILE_RHS &&
            r.type != PROFILE_TUBE && r.type != PROFILE_TRAPEZOID)
            Print_Construction(s, r);
        if (with_values) {
            // The plastic moduli are requested only for this one check and switched off again
            // directly after it, so that later checks do not run with the request still set. The
            // check works on the caller's record, and the values are read from it afterwards, so
            // it has to come before the print calls.
            Set_Plastic_Moduli_Wanted(1);
            Check_Profile_Record(&r, nullptr, 0, nullptr);
            Set_Plastic_Moduli_Wanted(0);
            if (lng)
                Print_Values_Long(s, r);
            else
                Print_Values_Compact(s, r);
        }
        // Bit 1 of the flags asks for the material; the bits under mask 6 are only passed on to
        // Print_Material_Record.
        if ((material_flags & 1) && !material_done)
            Print_Material_Record(&r.material, s, material_flags & 6, with_values, "");
    }
    Set_OLI_Left_Indent(Get_OLI_Left_Indent() - 0.3);
}

// The profile's name without its blank padding.
void Trimmed_Name(const ProfileRecord& r, char* out, int size) {
    // Works on a copy cut to the size of the buffer, so the name in the record keeps its padding.
    std::snprintf(out, size, "%s", r.name);
    Trim_Blanks(out);
}

}  // namespace

void Print_Profile_Parameters(ProfileRecord* record, FILE* stream, int long_form, int with_values,
                              int material_flags) {
    // A missing record or stream makes the call do nothing. The record is not const because
    // printing with values runs the profile check on it.
    if (record == nullptr || stream == nullptr) return;
    ProfileRecord& r = *record;
    const bool lng = long_form != 0, values = with_values != 0;
    char text[PROFILE_NAME_SIZE];
    switch (r.source) {
        case PROFILE_PARAMETRIC: {
            char type_name[PROFILE_TYPE_NAME_SLOT] = "";
            // The index is checked before the table is read; an unknown type leaves the name
            // empty, and the parentheses are then printed with nothing between them.
            if (r.type >= 0 && r.type < PROFILE_TYPE_COUNT) std::snprintf(type_name, sizeof type_name, "%s", ProfileTypeNameTable[r.type]);
            Trim_Blanks(type_name);
            Write_OLI_Line(stream, "%sProfilparameter (%s):\n", P, type_name);
            Print_Type_Part(stream, r, lng, values, material_flags);
            break;
        }
        case PROFILE_ROLLED:
            Trimmed_Name(r, text, sizeof text);
            Write_OLI_Line(stream, "%sProfil  %s", P, text);
            // A rolled profile is identified by its name, so dimensions and construction follow
            // only together with the values. Otherwise the name line is still open and is either
            // continued by the material or ended here.
            if (values) {
                Write_OLI_Line(stream, "\n");
                Print_Type_Part(stream, r, lng, values, material_flags);
            } else if (material_flags & 1) {
                Write_OLI_Line(stream, "%s", ", ");
                Print_Material_Record(&r.material, stream, material_flags & 6, with_values, "");
            } else {
                Write_OLI_Line(stream, "\n");
            }
            break;
        // Records of any other source have no profile text; only their material is printed, if
        // asked for.
        default:
            if (material_flags & 1) Print_Material_Record(&r.material, stream, material_flags & 6, with_values, "");
            break;
    }
}
