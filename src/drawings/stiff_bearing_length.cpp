// Stiff bearing length of a double-T flange with its formula line in the print list.
#include "drawings/stiff_bearing_length.h"

#include "platform/platform.h"
#include "printlist/printlist.h"

namespace {

// Spread of the root: a rolled root radius r adds (4 - 2 sqrt 2) r, a fillet weld of throat a
// adds its two legs 2 sqrt 2 a.
const double kRolledFactor = 1.1715728752538097;
const double kWeldedFactor = 2.8284271247461903;

}  // namespace

double Calc_Profile_Stiff_Bearing_Length(const ProfileRecord* profile, int upper, FILE* stream, int level) {
    if (profile == nullptr || !Is_Profile_Type_of_Family(PROFILE_I, profile->type)) return 0.0;
    const ProfileRecord& p = *profile;
    const double t = upper ? p.t_fo : p.t_fu;
    const bool rolled = p.rolled != 0;
    const double k = rolled ? kRolledFactor : kWeldedFactor;
    const double root = rolled ? (upper ? p.r_o : p.r_u) : (upper ? p.a_o : p.a_u);
    const double s_s = p.t_w + 2.0 * t + k * root;
    if (stream != nullptr && level >= 1) {
        const char* dot = "╬/.╬r"_cp;
        Write_OLI_Line(stream, "2%st╬\\f╬r + t╬\\w╬r + "_cp, dot);
        // The root of a welded girder is its web-to-flange fillet weld, printed "a" as in the
        // girder's own data: "a_w" is the weld of a plate welded onto the flange, which the same
        // print list shows with its own (other) value.
        Write_OLI_Line(stream, "%.3lf%s%s", k, dot, rolled ? "r" : "a");
        Write_OLI_Line(stream, " = %.1lf mm", s_s);
        if (level != 1) {
            Write_OLI_Line(stream, ",  t╬\\f╬r = %.1lf mm, t╬\\w╬r = %.1lf mm"_cp, t, p.t_w);
            if (!rolled) Write_OLI_Line(stream, ", a = %.1lf mm", root);
        }
    }
    return s_s;
}
