// Helpers shared by the EN 1993-1-5 formula functions: Euler stress, stiffener attachment, the
// notice on unusable panel dimensions.  No state.
#include "plate_buckling/formula_support.h"

#include <cmath>

#include "nad/nad.h"
#include "platform/platform.h"
#include "printlist/printlist.h"

double Calc_Euler_Stress(const PlateRecord* plate, double b) {
    if (plate == nullptr || b < 0.001 || plate->thickness < 0.001) return 0.0;
    double nu = plate->material.nu;
    if (nu * nu >= 1.0) return 0.0;
    double ratio = plate->thickness / b;
    return kPiSquaredOver12 * plate->material.E / (1.0 - nu * nu) * ratio * ratio;
}

void Write_Euler_Stress_Text(FILE* stream, const char* index, double value, double b_prime) {
    if (stream == nullptr) return;
    Write_OLI_Line(stream, "╠╬\\%s╬r = ╔²%sE/(12%s(1−ã²))%s(t/b')² = %.1lf N/mm²,  b' = %.1lf mm"_cp, index,
                   MultiplyDotText, MultiplyDotText, MultiplyDotText, value, b_prime);
}

int Is_Channel_Stiffener(const ProfileRecord* profile) {
    return profile != nullptr && Is_Profile_Type_of_Family(PROFILE_U, profile->type);
}

double Calc_Stiffener_Attachment_Distance(const ProfileRecord* profile) {
    if (profile == nullptr) return 0.0;
    if (Is_Channel_Stiffener(profile)) return profile->b_fo + profile->y_s;
    if (Is_Profile_Type_of_Family(PROFILE_ANGLE, profile->type)) return profile->z_s;
    return profile->h - profile->z_s;
}

int Report_Unusable_Panel(FILE* stream) {
    Write_Red_Message(stream, "Abmessungen des Beulfelds überprüfen"_cp);
    return 1;
}

int Report_Not_Determinable(FILE* stream) {
    if (stream != nullptr) Write_OLI_Line(stream, "%s%s\n", LinePrefixText, Get_Text_Capacity_Not_Determinable());
    return 1;
}

double Round_Utilisation(double ratio) { return std::fabs(ratio - 1.0) < 0.001 ? 1.0 : ratio; }

const char* Get_Alpha_Cr_Source_Tag(int cr_method) {
    return cr_method == 1 ? " ╬S(Y3-Werkzeug)╬r"_cp : " ╬S(extern ermittelt)╬r"_cp;
}

void Write_Critical_Stress_Not_Determinable(FILE* stream, int level, int cr_method) {
    if (stream == nullptr || level < 1) return;
    Write_OLI_Line(stream, "%skritische Beulspannung", LinePrefixText);
    if (level >= 2 && (cr_method == 1 || cr_method == 2)) Write_OLI_Line(stream, "%s", Get_Alpha_Cr_Source_Tag(cr_method));
    Write_OLI_Line(stream, " nicht ermittelbar %s\n", Get_Verdict_Failed_Marks());
}
