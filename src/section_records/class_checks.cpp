// Class checks of the verification methods (allowed class 3 elastic-elastic, 2 elastic-plastic)
// and the shear-buckling slenderness test of EN 1993-1-5 5.1(2).  No state.
#include "section_records/class_checks.h"

#include <algorithm>

#include "platform/platform.h"
#include "nad/nad.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"
#include "section_records/profile_classification.h"

namespace {

int Allowed_Class(int method) { return method == 0 ? 3 : 2; }

const char* Method_Name(int method) { return method == 0 ? "Elastisch-Elastisch" : "Elastisch-Plastisch"; }

void Print_Method_Heading(FILE* stream, int level, int method) {
    if (stream == nullptr || level <= 1) return;
    Write_OLI_Line(stream, "%s", LinePrefixText);
    Write_OLI_Line(stream, "Nachweisverfahren '%s' %s zul. Q-Klasse %d", Method_Name(method), "ê"_cp,
                   Allowed_Class(method));
    Write_OLI_Line(stream, "\n");
}

// The verdict of a class against the allowed class k, ending the line.
void Print_Class_Verdict(FILE* stream, int c, int k) {
    if (c > k) {
        Write_OLI_Line(stream, " %s╬H>╬r%s "_cp, Get_Red_Colour_Code(), Get_Colour_Off_Code());
        Write_OLI_Line(stream, "%d", k);
        Write_OLI_Line(stream, "  %s  genauer Nachweis erforderlich %s", "ê"_cp, Get_Verdict_Failed_Marks());
    } else {
        Write_OLI_Line(stream, " %s ", "¾"_cp);
        Write_OLI_Line(stream, "%d", k);
        Write_OLI_Line(stream, "  %s", Get_Verdict_Ok_Purple());
    }
    Write_OLI_Line(stream, "\n");
}

}  // namespace

double Calc_Class_CT_Utilisation(ProfileRecord* profile, int method, double N, double M1, double M2,
                                 double gamma_M0, int no_raise, int steel_E, FILE* stream, int level) {
    if (profile == nullptr || method < 0 || profile->source == PROFILE_IMPORTED) return 0.0;
    double u = 0.0;
    Classify_Profile(profile, N, M1, M2, gamma_M0, no_raise, steel_E, nullptr, nullptr, nullptr,
                     Allowed_Class(method), &u, stream, level, "");
    return u;
}

int Check_Profile_Class_Limit(ProfileRecord* profile, int method, double N, double M1, double M2,
                              double gamma_M0, int no_raise, int steel_E, FILE* stream, int level) {
    if (profile == nullptr || method < 0 || profile->source == PROFILE_IMPORTED) return 0;
    int k = Allowed_Class(method);
    Print_Method_Heading(stream, level, method);
    int c = Classify_Profile(profile, N, M1, M2, gamma_M0, no_raise, steel_E, nullptr, nullptr, nullptr, 0, nullptr,
                             nullptr, level, "");
    if (stream == nullptr) return c > k ? 1 : 0;
    Write_OLI_Line(stream, "%sQ-Klasse des Profils %d", LinePrefixText, c);
    Print_Class_Verdict(stream, c, k);
    return c > k ? 1 : 0;
}

int Check_Profile_Class_for_Method(ProfileRecord* profile, int method, double N, double M1, double M2,
                                   double gamma_M0, FILE* stream, int level) {
    if (profile == nullptr || method < 0 || profile->source == PROFILE_IMPORTED) return 0;
    int k = Allowed_Class(method);
    Print_Method_Heading(stream, level, method);
    int c = Classify_Profile(profile, N, M1, M2, gamma_M0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                             level, "");
    if (stream == nullptr || c == 0) return c > k ? 1 : 0;
    Write_OLI_Line(stream, "%sPlattenbeulen: Q-Klasse des Profils %d", LinePrefixText, c);
    Print_Class_Verdict(stream, c, k);
    return c > k ? 1 : 0;
}

int Check_Web_Class_for_Method(ProfileRecord* profile, int method, double N, double M1, double M2,
                               double gamma_M0, FILE* stream, int level) {
    if (profile == nullptr || method < 0) return 0;
    int k = Allowed_Class(method);
    Print_Method_Heading(stream, level, method);
    int upper = 0, lower = 0, w = 0;
    Classify_Profile(profile, N, M1, M2, gamma_M0, 1, 0, &upper, &lower, &w, 0, nullptr, nullptr, 0, "");
    if (stream == nullptr) return w > k ? 1 : 0;
    Write_OLI_Line(stream, "%sPlattenbeulen: Q-Klasse des Stegblechs %d", LinePrefixText, w);
    Print_Class_Verdict(stream, w, k);
    return w > k ? 1 : 0;
}

namespace {

// The national annex's eta (1.0 without an annex set).
double Annex_Eta(void) {
    const NADEC3Record* nad = Get_NAD_EC3();
    return nad != nullptr && nad->parts.eta > 0.001 ? nad->parts.eta : 1.0;
}

}  // namespace

int Is_Grade_Above_S460(const MaterialRecord* material, double f_y) {
    // A grade counts by its nominal yield strength, the strength of its first thickness range
    // (f_y_1 of the record, the grade's tabulated value or the user's own): S450 with 440 and
    // S460 with 460 are up to S460, S500 Q/QL/QL1 and St Sp 500 above it even where a thick
    // plate has 450 or 460.  The plate's own f_y counts as well, so that a record without
    // f_y_1 or with a lower first value than the plate's never passes for S460.
    double nominal = f_y;
    if (material != nullptr) nominal = std::max(nominal, material->f_y_1);
    return nominal > 460.0 + 0.001 ? 1 : 0;
}

double Get_Shear_Buckling_Eta(const MaterialRecord* material, double f_y) {
    return Is_Grade_Above_S460(material, f_y) ? 1.0 : Annex_Eta();
}

void Write_Shear_Buckling_Eta_Line(FILE* stream, const MaterialRecord* material, double f_y, int only_above) {
    if (stream == nullptr) return;
    const bool above = Is_Grade_Above_S460(material, f_y) && Annex_Eta() > 1.001;
    if (only_above && !above) return;
    Write_OLI_Line(stream, "%s┴ = %.2lf%s (EN 1993-1-5 5.1(2), NA: %s)\n"_cp, LinePrefixText,
                   Get_Shear_Buckling_Eta(material, f_y), above ? " für Stahlgüten über S460"_cp : "",
                   Get_NAD_Label());
}

void Calc_Shear_Buckling_Slenderness(double h_p, double t_p, double f_y, double E, const MaterialRecord* material,
                                     double* ratio, double* limit) {
    const double eta = Get_Shear_Buckling_Eta(material, f_y);
    double eps = Calc_Epsilon_Factor(f_y, E, nullptr);
    *limit = 72.0 * eps / eta;
    *ratio = t_p > 0.0 ? h_p / t_p : 0.0;
}

int Check_Shear_Buckling_Slenderness(double h_p, double t_p, double f_y, double E, const MaterialRecord* material,
                                     FILE* stream, int level) {
    double ratio = 0.0, limit = 0.0;
    Calc_Shear_Buckling_Slenderness(h_p, t_p, f_y, E, material, &ratio, &limit);
    bool exceeded = ratio > limit + 0.001;
    if (stream != nullptr) {
        Write_OLI_Line(stream, "%sSchubbeulen: ", LinePrefixText);
        Write_OLI_Line(stream, "h╬\\p╬r/t╬\\p╬r = %.2lf"_cp, ratio);
        if (exceeded)
            Write_OLI_Line(stream, " %s╬H>╬r%s "_cp, Get_Red_Colour_Code(), Get_Colour_Off_Code());
        else
            Write_OLI_Line(stream, " %s ", "¾"_cp);
        Write_OLI_Line(stream, "72%s%s/%s = %.2lf", MultiplyDotText, "¥"_cp, "┴"_cp, limit);
        if (level > 1) Write_OLI_Line(stream, ",  h╬\\p╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm"_cp, h_p, t_p);
        if (exceeded)
            Write_OLI_Line(stream, "  %s  genauer Nachweis erforderlich %s", "ê"_cp, Get_Verdict_Failed_Marks());
        else
            Write_OLI_Line(stream, "  %s", Get_Verdict_Ok_Purple());
        Write_OLI_Line(stream, "\n");
        Write_Shear_Buckling_Eta_Line(stream, material, f_y, 1);
    }
    return exceeded ? 1 : 0;
}
