// Stiffener and flange geometry: closed formulas on a profile record.
//
// State: the stiffener-width mode, 1 at start; callers switch it to 0 around a computation that
// wants centre-line widths and back to 1 afterwards.
#include "section_records/stiffener_geometry.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/platform.h"
#include "printlist/printlist.h"

namespace {

int StiffenerWidthMode = 1;

bool Is_Channel(const ProfileRecord* p) { return p->type == PROFILE_C || p->type == PROFILE_U; }

void Zero(double* alpha, double* w, double* o, double* half) {
    for (double* out : {alpha, w, o, half})
        if (out != nullptr) *out = 0.0;
}

// The clear width of the web's footprint at a flange: root radii of a rolled profile, the two
// weld legs a·√2 of a fillet weld, nothing for a butt weld.
double Web_Footprint(const ProfileRecord* p, double r, double a, int butt) {
    if (p->rolled) return p->t_w + 2.0 * r;
    if (butt) return p->t_w;
    return p->t_w + 2.0 * std::sqrt(2.0) * a;
}

}  // namespace

int Is_Closed_Stiffener_Type(const ProfileRecord* profile) {
    if (profile == nullptr) return 0;
    return Is_Channel(profile) || profile->type == PROFILE_TRAPEZOID ? 1 : 0;
}

void Calc_Inclined_Web_Geometry(const ProfileRecord& profile, double t, double* alpha, double* w, double* o,
                                double* half) {
    double a = Calc_Profile_Web_Inclination(&profile);
    double web = profile.t_w / std::cos(a);
    if (alpha != nullptr) *alpha = a;
    if (w != nullptr) *w = web;
    if (o != nullptr) *o = std::tan(a) * (profile.h + t / 2.0 - profile.t_fo / 2.0);
    if (half != nullptr) *half = (profile.b_fu + t * std::tan(a) - web) / 2.0;
}

void Calc_Inclined_Web_Geometry(const ProfileRecord* profile, double t, double* alpha, double* w, double* o,
                                double* half) {
    Zero(alpha, w, o, half);
    if (profile != nullptr) Calc_Inclined_Web_Geometry(*profile, t, alpha, w, o, half);
}

void Calc_Closed_Stiffener_Legs(const ProfileRecord* profile, double t, double* alpha, double* w, double* o,
                                double* half) {
    Zero(alpha, w, o, half);
    if (profile == nullptr) return;
    if (Is_Channel(profile)) {
        if (half != nullptr) *half = (profile->h - profile->t_fo) / 2.0;
    } else if (profile->type == PROFILE_TRAPEZOID) {
        Calc_Inclined_Web_Geometry(*profile, t, alpha, w, o, half);
    }
}

double Get_Stiffener_Web_Thickness(const ProfileRecord* profile) {
    if (profile == nullptr) return 0.0;
    if (Is_Channel(profile)) return profile->t_fo;
    if (profile->type == PROFILE_TRAPEZOID) return profile->t_w / std::cos(Calc_Profile_Web_Inclination(profile));
    return profile->t_w;
}

void Set_Stiffener_Width_Mode(int mode) { StiffenerWidthMode = mode; }

int Get_Stiffener_Width_Mode(void) { return StiffenerWidthMode; }

void Reset_Stiffener_Width_Mode(void) { StiffenerWidthMode = 1; }

double Calc_Stiffener_Width_at_Plate(const ProfileRecord* profile, double t) {
    if (profile == nullptr) return 0.0;
    if (Is_Channel(profile)) return StiffenerWidthMode == 0 ? profile->h - profile->t_fo : profile->h;
    if (profile->type == PROFILE_TRAPEZOID) {
        double alpha = Calc_Profile_Web_Inclination(profile);
        return profile->b_fu + t * std::tan(alpha) - profile->t_w / std::cos(alpha);
    }
    return StiffenerWidthMode == 0 ? 0.0 : profile->t_w;
}

double Calc_Stiffener_Outline_Width(const ProfileRecord* profile, double t) {
    if (profile == nullptr) return 0.0;
    const ProfileRecord& p = *profile;
    switch (p.type) {
        case PROFILE_ANGLE:
        case PROFILE_T:
        case PROFILE_HALF_I:
            return std::max(p.t_w, p.b_fo);
        case PROFILE_C:
        case PROFILE_U:
            return p.h;
        case PROFILE_TRAPEZOID:
            return std::max(p.b_fo, p.b_fu + t * std::tan(Calc_Profile_Web_Inclination(profile)));
        default:
            return p.t_w;
    }
}

double Calc_Stiffener_Outline_Reach(const ProfileRecord* profile, double t) {
    if (profile == nullptr) return 0.0;
    if (profile->type == PROFILE_ANGLE) return std::max(profile->t_w / 2.0, profile->b_fo - profile->t_w / 2.0);
    return Calc_Stiffener_Outline_Width(profile, t) / 2.0;
}

int Is_Flange_Outstand_Below_Web_Thickness(const ProfileRecord* profile) {
    if (profile == nullptr || profile->source != PROFILE_PARAMETRIC || !Is_Profile_Type_of_Family(4, profile->type))
        return 0;
    double e_o = Web_Footprint(profile, profile->r_o, profile->a_o, profile->butt_o);
    double e_u = Web_Footprint(profile, profile->r_u, profile->a_u, profile->butt_u);
    return e_o + 2.0 * profile->t_w > profile->b_fo || e_u + 2.0 * profile->t_w > profile->b_fu ? 1 : 0;
}

double Calc_Min_Flange_Outstand(const ProfileRecord* profile) {
    if (profile == nullptr) return 0.0;
    double narrower_by = profile->b_fo - profile->b_fu > 0.0 ? profile->b_fo - profile->b_fu : 0.0;
    double c = (profile->b_fo - profile->t_w - narrower_by) / 2.0;
    return c > 0.0 ? c : 0.0;
}

int Check_Trapezoid_Stiffener_Geometry(const ProfileRecord* profile, FILE* stream, int message_flag,
                                       const char* text) {
    if (profile == nullptr || profile->type != PROFILE_TRAPEZOID) return 0;
    if (profile->b_fu >= profile->b_fo - 0.001) return 0;
    if (text == nullptr) text = "";
    // The foot stands on the plate: a foot narrower than the far flange leaves no closed
    // trapezoid whose section values could be formed.
    if (stream != nullptr)
        Write_OLI_Line(stream, "%s%sTrapezsteife: Fußbreite b = %.1lf mm < Flanschbreite b╬\\f╬r = %.1lf mm  %s\n"_cp,
                       LinePrefixText, text, profile->b_fu, profile->b_fo, Get_Verdict_Not_Ok());
    if (message_flag) {
        char box[300];
        std::snprintf(box, sizeof box, "%sTrapezsteife: Fußbreite b = %.1lf mm < Flanschbreite bf = %.1lf mm"_cp, text,
                      profile->b_fu, profile->b_fo);
        PrintMessage(box);
    }
    return 1;
}
