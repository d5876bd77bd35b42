// Helpers shared by the stress checks of profiles: the forces in the order of the profile checks,
// their zero thresholds, utilisation rounding and the verdict pieces of the protocol lines.
#pragma once

#include <cmath>

#include "printlist/printlist.h"

// N, M_y, M_z, V_y, V_z, T_t, M_ω, B (kN, kNm, kNm²; the plastic check of EN 1993-1-1 6.2 in N,
// Nmm, Nmm²).
struct ProfileForces {
    double N, M_y, M_z, V_y, V_z, T_t, M_w, B;
};

// Sets each force below its threshold to 0: N, V below force, M_y, M_z, T_t, M_ω below moment, B
// below bimoment.
inline void Apply_Zero_Thresholds(ProfileForces& f, double force, double moment, double bimoment) {
    const auto cut = [](double& v, double limit) {
        if (std::fabs(v) < limit) v = 0;
    };
    cut(f.N, force), cut(f.V_y, force), cut(f.V_z, force);
    cut(f.M_y, moment), cut(f.M_z, moment), cut(f.T_t, moment), cut(f.M_w, moment);
    cut(f.B, bimoment);
}

// Whether every force is below the limit in magnitude.
inline bool All_Forces_Below(const ProfileForces& f, double limit) {
    for (double v : {f.N, f.M_y, f.M_z, f.V_y, f.V_z, f.T_t, f.M_w, f.B})
        if (std::fabs(v) >= limit) return false;
    return true;
}

// A utilisation above 1 and below 1.001 counts as 1.
inline double Round_Utilisation(double U) { return U > 1 && U < 1.001 ? 1.0 : U; }

// The relation sign of U to 1 and the verdict word ("nicht ok !!" above 1, else "ok").
inline const char* Relation_To_One(double U) { return Get_Relation_Sign_LE(static_cast<float>(U), 1.0f); }
inline const char* Verdict_Of(double U) { return U > 1 ? Get_Verdict_Not_Ok() : Get_Verdict_Ok(); }

// One entry of a protocol's force list: the value as printed, its format (the separator first,
// then the axis letter when axis is not null, then the value) and the axis letter.
struct ForceListEntry {
    double value;
    const char* format;
    const char* axis;
};

// Writes the entries whose magnitude exceeds threshold, separated by ", "; before the fifth one
// the list breaks with line_break (a format taking the line prefix) and that entry gets
// after_break as its separator.  Ends the line.
inline void Write_Force_List(FILE* s, const ForceListEntry* entries, int count, double threshold,
                             const char* line_break, const char* after_break) {
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const ForceListEntry& e = entries[i];
        if (std::fabs(e.value) <= threshold) continue;
        const char* sep = written == 0 ? "" : ", ";
        if (written == 4) {
            Write_OLI_Line(s, line_break, LinePrefixText);
            sep = after_break;
        }
        if (e.axis)
            Write_OLI_Line(s, e.format, sep, e.axis, e.value);
        else
            Write_OLI_Line(s, e.format, sep, e.value);
        ++written;
    }
    Write_OLI_Line(s, "\n");
}
