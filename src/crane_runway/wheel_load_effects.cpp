// Local effects of crane-wheel loads after EN 1993-6 5.7 and 5.8 with their protocol lines.
// No state.
#include "crane_runway/wheel_load_effects.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "base/base.h"
#include "platform/platform.h"
#include "printlist/printlist.h"
#include "section_records/section_records.h"

namespace {

const double kSqrt2 = std::sqrt(2.0);
const double kPi = 3.14159265358979323846;

// sinh²x / (sinh 2x - 2x) of EN 1993-6 5.7.3 for x > 0.  For larger x both terms are divided by
// e^2x, so that the ratio tends to 1/2 without overflow.
double Web_Bending_Ratio(double x) {
    if (x < 1.0) {
        const double s = std::sinh(x);
        return s * s / (std::sinh(2.0 * x) - 2.0 * x);
    }
    const double e2 = std::exp(-2.0 * x), e4 = e2 * e2;
    const double numerator = (1.0 - 2.0 * e2 + e4) / 4.0;
    const double denominator = (1.0 - e4) / 2.0 - 2.0 * x * e2;
    return numerator / denominator;
}

// The failure line of a local effect whose geometry does not allow it.
void Report_Unusable(FILE* stream, const char* what) {
    if (stream != nullptr) Write_Red_Message(stream, what);
}

// Case 1 of EN 1993-6 Table 5.1: the wheel outside the girder end zones.
double Outside_End_Zones(double mn, double m, double n, double x_w, FILE* stream, int level) {
    const char* D = MultiplyDotText;
    const double full = 4.0 * kSqrt2 * mn;
    const bool spaced = x_w >= full;
    const double l_eff = spaced ? full : 2.0 * kSqrt2 * mn + x_w / 2.0;
    if (stream == nullptr || level < 1) return l_eff;
    if (level >= 2) {
        Write_OLI_Line(stream, "%sRad außerhalb der Trägerendbereiche für x╬\\w╬r = %.1lf mm %s 4%s√2%s(m+n) = %.1lf mm\n"_cp,
                       LinePrefixText, x_w, Get_Relation_Sign_LE(static_cast<float>(x_w), static_cast<float>(full)), D, D,
                       full);
    }
    Write_OLI_Line(stream, "%s", LinePrefixText);
    if (level >= 2) Write_OLI_Line(stream, "%s", "effektive Länge "_cp);
    if (spaced)
        Write_OLI_Line(stream, "l╬\\eff╬r = 4%s√2%s(m+n) = %.1lf mm"_cp, D, D, l_eff);
    else
        Write_OLI_Line(stream, "l╬\\eff╬r = 2%s√2%s(m+n) + x╬\\w╬r/2 = %.1lf mm"_cp, D, D, l_eff);
    if (level >= 2) {
        if (spaced)
            Write_OLI_Line(stream, ",  m = %.1lf mm, n = %.1lf mm", m, n);
        else
            Write_OLI_Line(stream, ",  m = %.1lf mm, n = %.1lf mm, x╬\\w╬r = %.1lf mm"_cp, m, n, x_w);
    }
    Write_OLI_Line(stream, "\n");
    return l_eff;
}

// The head of a wheel within the end zone (cases 2 and 3): at level 2 and above the position of
// the wheel, where it stands, and "effektive Länge "; the formula follows on the open line.
void Write_End_Zone_Head(FILE* stream, int level, double x_e, double zone, const char* where) {
    const char* D = MultiplyDotText;
    if (level >= 2) {
        Write_OLI_Line(stream, "%sRad im Abstand x╬\\e╬r = %.1lf mm ¾ 2%s√2%s(m+n) = %.1lf mm %s\n"_cp, LinePrefixText,
                       x_e, D, D, zone, where);
        Write_OLI_Line(stream, "%s", LinePrefixText);
        Write_OLI_Line(stream, "%s", "effektive Länge "_cp);
    } else {
        Write_OLI_Line(stream, "%s", LinePrefixText);
    }
}

// Case 2: the wheel near a buffer stop at the girder end (EN 1993-6 Table 6.2).  With the next
// wheel far off, l_eff = 2 (m+n) (x_e/m + (1 + (x_e/m)²)^½) <= 2√2 (m+n) + x_e, which is 2 (m+n)
// at the very end and the length of a wheel remote from the end, 4√2 (m+n), where the end zone
// ends; with the next wheel closer, half of that plus x_w/2, <= √2 (m+n) + (x_w + x_e)/2.
double Near_Buffer_Stop(double mn, double m, double n, double x_w, double x_e, FILE* stream, int level) {
    const char* D = MultiplyDotText;
    const double zone = 2.0 * kSqrt2 * mn;
    const double ratio = x_e / m;
    const double root = ratio + std::sqrt(1.0 + ratio * ratio);
    const bool close = x_w < x_e + zone;
    const double L1 = close ? mn * root + x_w / 2.0 : 2.0 * mn * root;
    const double bound = close ? kSqrt2 * mn + (x_w + x_e) / 2.0 : zone + x_e;
    const double l_eff = bound < L1 ? bound : L1;
    if (stream == nullptr || level < 1) return l_eff;
    Write_End_Zone_Head(stream, level, x_e, zone, "von einem Prellbock am Trägerende"_cp);
    if (close)
        Write_OLI_Line(stream, "l╬\\eff╬r = (m+n)%s(x╬\\e╬r/m+√(1+(x╬\\e╬r/m)²))+x╬\\w╬r/2 = %.1lf mm"_cp, D, L1);
    else
        Write_OLI_Line(stream, "l╬\\eff╬r = 2%s(m+n)%s(x╬\\e╬r/m+√(1+(x╬\\e╬r/m)²)) = %.1lf mm"_cp, D, D, L1);
    if (bound < L1) {
        if (close)
            Write_OLI_Line(stream, "  >  √2%s(m+n)+(x╬\\w╬r+x╬\\e╬r)/2 = %.1lf mm = l╬\\eff╬r"_cp, D, bound);
        else
            Write_OLI_Line(stream, "  >  2%s√2%s(m+n)+x╬\\e╬r = %.1lf mm = l╬\\eff╬r"_cp, D, D, bound);
    }
    if (level >= 2) {
        Write_OLI_Line(stream, "\n%s  m = %.1lf mm, n = %.1lf mm (für x╬\\w╬r = %.1lf mm %s 2%s√2%s(m+n)+x╬\\e╬r = %.1lf mm)"_cp,
                       LinePrefixText, m, n, x_w,
                       Get_Relation_Sign_LE(static_cast<float>(x_w), static_cast<float>(x_e + zone)), D, D, x_e + zone);
    }
    Write_OLI_Line(stream, "\n");
    return l_eff;
}

// Case 3: the wheel at the girder end with a supported bottom flange.
double At_Supported_End(double mn, double m, double n, double x_w, double x_e, FILE* stream, int level) {
    const char* D = MultiplyDotText;
    const double zone = 2.0 * kSqrt2 * mn;
    const double full = zone + x_e + 2.0 * mn * mn / x_e;
    const bool close = x_w < full;
    const double l_eff = close ? kSqrt2 * mn + (x_e + x_w) / 2.0 + mn * mn / x_e : full;
    if (stream == nullptr || level < 1) return l_eff;
    Write_End_Zone_Head(stream, level, x_e, zone, "vom gestützten, gelagerten Flanschende"_cp);
    if (close)
        Write_OLI_Line(stream, "l╬\\eff╬r = √2%s(m+n)+(x╬\\e╬r+x╬\\w╬r)/2+(m+n)²/x╬\\e╬r = %.1lf mm"_cp, D, l_eff);
    else
        Write_OLI_Line(stream, "l╬\\eff╬r = 2%s√2%s(m+n)+x╬\\e╬r+2%s(m+n)²/x╬\\e╬r = %.1lf mm"_cp, D, D, D, l_eff);
    if (level >= 2) {
        Write_OLI_Line(stream,
                       "\n%s  m = %.1lf mm, n = %.1lf mm (für x╬\\w╬r = %.1lf mm %s 2%s√2%s(m+n)+x╬\\e╬r+2%s(m+n)²/x╬\\e╬r = %.1lf mm)"_cp,
                       LinePrefixText, m, n, x_w, Get_Relation_Sign_LE(static_cast<float>(x_w), static_cast<float>(full)),
                       D, D, D, full);
    }
    Write_OLI_Line(stream, "\n");
    return l_eff;
}

// Coefficient a + b mu + c e^(d mu) of EN 1993-6 Table 5.2, for parallel and for tapered flanges,
// at the web root (0), under the wheel (1) and at the flange tip (2).  The table takes them over
// from FEM 9.341 (1983) 2.1 and 2.2, eq. (1) to (12), whose c_z is the longitudinal c_x here and
// whose c_x the transverse c_y (0 at the free tip), over the flange thickness at the wheel.
struct FlangeCoefficient {
    double a, b, c, d;
};
const FlangeCoefficient kLongitudinal[3] = {
    {0.05, -0.58, 0.148, 3.015}, {2.23, -1.49, 1.39, -18.33}, {0.73, -1.58, 2.91, -6.0}};
const FlangeCoefficient kTransverse[3] = {
    {-2.11, 1.977, 0.0076, 6.53}, {10.108, -7.408, -10.108, -1.364}, {0.0, 0.0, 0.0, 0.0}};
const FlangeCoefficient kTaperedLongitudinal[3] = {
    {-0.981, -1.479, 1.12, 1.322}, {1.81, -1.15, 1.06, -7.7}, {1.99, -2.81, 0.84, -4.69}};
const FlangeCoefficient kTaperedTransverse[3] = {
    {-1.096, 1.095, 0.192, -6.0}, {3.965, -4.835, -3.965, -2.675}, {0.0, 0.0, 0.0, 0.0}};

double Coefficient(const FlangeCoefficient& k, double mu) { return k.a + k.b * mu + k.c * std::exp(k.d * mu); }

}  // namespace

double Get_Flange_Slope(const ProfileRecord* girder) {
    double slope = 0.0;
    if (girder == nullptr || Is_Profile_Type_of_Family(PROFILE_I, girder->type) == 0) return 0.0;
    return Get_Rolled_Flange_Taper(girder, &slope, nullptr) ? slope : 0.0;
}

double Get_Bottom_Flange_Thickness_At(const ProfileRecord* girder, double n) {
    if (girder == nullptr) return 0.0;
    const ProfileRecord& g = *girder;
    const double slope = Get_Flange_Slope(&g);
    if (slope <= 0.0) return g.t_fu;
    const double outstand = std::max((g.b_fu - g.t_w) / 2.0, 0.0);
    return g.t_fu + slope * (std::clamp(n, 0.0, outstand) - g.b_fu / 4.0);
}

double Calc_Rail_Web_Effective_Length(const ProfileRecord* girder, const RailRecord* rail, FILE* stream, int level) {
    if (girder == nullptr || rail == nullptr) return -1.0;
    const double t_w = girder->t_w, t_fo = girder->t_fo;
    if (t_w < 0.001) {
        Report_Unusable(stream, "effektive Lasteinleitungslänge nicht ermittelbar: t╬\\w╬r = 0"_cp);
        return -1.0;
    }
    const double h_r = rail->worn_height, A_r = rail->area, I_r = rail->I_y;
    double b_eff = rail->foot_width + h_r + t_fo;
    if (b_eff > girder->b_fo) b_eff = girder->b_fo;
    const double A_f = b_eff * t_fo;
    const double I_f_eff = b_eff * t_fo * t_fo * t_fo / 12.0;
    const bool shear_rigid = rail->fastening == RAIL_SHEAR_RIGID;
    double I = I_r + I_f_eff;
    if (shear_rigid && A_r + A_f > 0.001) {
        // Centroid of rail and effective flange, measured from the top of the rail; a rail with a
        // wide foot has its own centroid well below half its height.
        const double c_r = h_r - Get_Rail_Centroid_Height(rail);
        const double z_c = (A_r * c_r + A_f * (h_r + t_fo / 2.0)) / (A_r + A_f);
        I = I_r + A_r * Calc_Square(c_r - z_c) + A_f * Calc_Square(h_r + t_fo / 2.0 - z_c) + I_f_eff;
    }
    const double k = rail->fastening == RAIL_FLOATING && rail->connection == 0 && rail->elastic_pad ? 4.25 : 3.25;
    const double l_eff = k * std::cbrt(I / t_w);
    if (stream == nullptr || level < 1) return l_eff;
    const char* D = MultiplyDotText;
    if (level >= 2) {
        Write_OLI_Line(stream, "%seffektive Breite b╬\\eff╬r = b╬\\r╬r+h╬\\r╬r+t╬\\fo╬r = %.1lf mm  ¾ b╬\\fo╬r\n"_cp,
                       LinePrefixText, b_eff);
        if (shear_rigid) {
            Write_OLI_Line(stream, "%sTrägheitsmoment der Schiene mit Trägerflansch I╬\\rf╬r = %.2lf cm╬/4╬r\n"_cp,
                           LinePrefixText, I / 1e4);
        } else {
            Write_OLI_Line(stream,
                           "%seffektives Trägheitsmoment des Trägerflanschs I╬\\f,eff╬r = b╬\\eff╬r%st╬\\fo╬r·/12 = %.2lf cm╬/4╬r\n"_cp,
                           LinePrefixText, D, I_f_eff / 1e4);
            Write_OLI_Line(stream, "%sTrägheitsmoment der Schiene I╬\\r╬r = %.2lf cm╬/4╬r\n"_cp, LinePrefixText, I_r / 1e4);
        }
        Write_OLI_Line(stream, "%seffektive Länge "_cp, LinePrefixText);
    }
    Write_OLI_Line(stream, "l╬\\eff╬r = %.2lf%s("_cp, k, D);
    Write_OLI_Line(stream, "%s", shear_rigid ? "I╬\\rf╬r"_cp : "(I╬\\r╬r+I╬\\f,eff╬r)"_cp);
    Write_OLI_Line(stream, "/t╬\\w╬r)╬/1/3╬r = %.1lf mm"_cp, l_eff);
    // At level 1 the moment of inertia behind l_eff stands on its line (level 2 derives it above).
    if (level == 1) {
        if (shear_rigid)
            Write_OLI_Line(stream, ",  I╬\\rf╬r = %.2lf cm╬/4╬r"_cp, I / 1e4);
        else
            Write_OLI_Line(stream, ",  I╬\\r╬r = %.2lf cm╬/4╬r, I╬\\f,eff╬r = %.2lf cm╬/4╬r"_cp, I_r / 1e4, I_f_eff / 1e4);
        Write_OLI_Line(stream, ",  t╬\\w╬r = %.1lf mm"_cp, t_w);
    }
    Write_OLI_Line(stream, "\n");
    return l_eff;
}

std::string Bottom_Flange_Wheel_Refusal(const ProfileRecord* girder, int wheel_position_case, double n, double x_e) {
    if (girder == nullptr) return std::string();
    const ProfileRecord& g = *girder;
    char text[200];
    const double s = g.rolled ? g.r_u : kSqrt2 * g.a_u;
    const double m = (g.b_fu - g.t_w) / 2.0 - 0.8 * s - n;
    if (g.b_fu - g.t_w >= 0.001 && m < 0.001) {
        std::snprintf(text, sizeof text, "Rad außerhalb des Flanschs: Hebelarm m = (b╬\\fu╬r−t╬\\w╬r)/2−0.8%s%s−n = %.1lf mm ¾ 0"_cp,
                      MultiplyDotText, g.rolled ? "r" : "√2a"_cp, m);
        return text;
    }
    if ((wheel_position_case == WHEEL_NEAR_BUFFER_STOP || wheel_position_case == WHEEL_AT_SUPPORTED_END) &&
        x_e < 0.001) {
        std::snprintf(text, sizeof text, "Abstand des Rads vom Trägerende x╬\\e╬r = %.1lf mm ¾ 0"_cp, x_e);
        return text;
    }
    return std::string();
}

double Calc_Bottom_Flange_Effective_Length(const ProfileRecord* girder, int wheel_position_case, double n, double x_w,
                                           double x_e, FILE* stream, int level) {
    if (girder == nullptr) return -1.0;
    const ProfileRecord& g = *girder;
    if (g.b_fu - g.t_w < 0.001) {
        Report_Unusable(stream, "effektive Länge des Unterflanschs nicht ermittelbar: b╬\\fu╬r ¾ t╬\\w╬r"_cp);
        return -1.0;
    }
    const double s = g.rolled ? g.r_u : kSqrt2 * g.a_u;
    const double mn = (g.b_fu - g.t_w) / 2.0 - 0.8 * s;  // m + n
    const double m = mn - n;
    if (m < 0.001) {
        Report_Unusable(stream, "effektive Länge des Unterflanschs nicht ermittelbar: Rad außerhalb des Flanschs (m ¾ 0)"_cp);
        return -1.0;
    }
    const char* D = MultiplyDotText;
    const bool print = stream != nullptr && level >= 1;
    switch (wheel_position_case) {
    case WHEEL_AT_UNSUPPORTED_END: {
        const double l_eff = 2.0 * mn;
        if (!print) return l_eff;
        if (level >= 2) Write_OLI_Line(stream, "%sRad an einem ungestützten Flanschende\n"_cp, LinePrefixText);
        Write_OLI_Line(stream, "%s", LinePrefixText);
        if (level >= 2) Write_OLI_Line(stream, "%s", "effektive Länge "_cp);
        Write_OLI_Line(stream, "l╬\\eff╬r = 2%s(m+n) = %.1lf mm"_cp, D, l_eff);
        if (level >= 2) Write_OLI_Line(stream, ",  m = %.1lf mm, n = %.1lf mm", m, n);
        Write_OLI_Line(stream, "\n");
        return l_eff;
    }
    case WHEEL_OUTSIDE_END_ZONES:
        return Outside_End_Zones(mn, m, n, x_w, stream, level);
    case WHEEL_NEAR_BUFFER_STOP:
    case WHEEL_AT_SUPPORTED_END: {
        const double zone = 2.0 * kSqrt2 * mn;
        if (x_e < g.b_fu - 0.001) {
            if (print) {
                Write_OLI_Line(stream,
                               "%sMindestabstand des Kranbahnrads zum Trägerende nicht eingehalten x╬\\e╬r = %.1lf mm %s b╬\\fu╬r = %.1lf mm %s\n"_cp,
                               LinePrefixText, x_e, Get_Relation_Sign_LE(static_cast<float>(x_e), static_cast<float>(g.b_fu)),
                               g.b_fu, Get_Verdict_Warning_Marks());
            }
        } else if (x_e > zone + 0.001) {
            if (print && level >= 2) {
                Write_OLI_Line(stream,
                               "%sx╬\\e╬r = %.1lf mm %s 2%s√2%s(m+n) = %.1lf mm  ê  Berechnung für Rad außerhalb der Trägerendbereiche\n"_cp,
                               LinePrefixText, x_e, Get_Relation_Sign_LE(static_cast<float>(x_e), static_cast<float>(zone)),
                               D, D, zone);
            }
            return Outside_End_Zones(mn, m, n, x_w, stream, level);
        }
        if (x_e <= 0.001 || x_e >= zone + 0.001) return -1.0;
        if (wheel_position_case == WHEEL_NEAR_BUFFER_STOP) return Near_Buffer_Stop(mn, m, n, x_w, x_e, stream, level);
        return At_Supported_End(mn, m, n, x_w, x_e, stream, level);
    }
    default:
        return -1.0;
    }
}

double Get_Minimum_Wheel_Eccentricity(const ProfileRecord* girder, const RailRecord* rail) {
    const double half_web = girder != nullptr ? girder->t_w / 2.0 : 0.0;
    const double quarter_head = rail != nullptr ? rail->head_width / 4.0 : 0.0;
    return std::max(half_web, quarter_head);
}

namespace {

// b_k/4 is asked in every static check and from crane class S4 on (the input check refuses less
// there); below S4 the fatigue check keeps the entered e_y.
bool Quarter_Head_Asked(int crane_class) { return crane_class < 0 || crane_class > 3; }

// The eccentricity for the entered e_y with the least of the rule, signed like e_y (0 counts as
// positive); with a stream the line that says what it took where that differs from e_y, or where
// a class below S4 keeps an e_y below b_k/4.
double Raised_Eccentricity(double e_y, double half_web, const RailRecord* rail, int crane_class, FILE* stream,
                           const char* what) {
    const double sign = e_y < 0.0 ? -1.0 : 1.0;
    const double entered = std::fabs(e_y);
    const double quarter_head = rail != nullptr ? rail->head_width / 4.0 : 0.0;
    const bool head_asked = Quarter_Head_Asked(crane_class);
    const double least = std::max(half_web, head_asked ? quarter_head : 0.0);
    const double used = std::max(entered, least);
    if (stream != nullptr && used > entered + 0.001) {
        if (head_asked && quarter_head >= half_web)
            Write_OLI_Line(stream, "%s|e╬\\y╬r| = %.1lf mm < b╬\\k╬r/4 = %.1lf mm:  %s mit e╬\\y╬r = b╬\\k╬r/4 (EN 1991-3 2.5.2.1(2))\n"_cp,
                           LinePrefixText, entered, quarter_head, what);
        else
            Write_OLI_Line(stream, "%s|e╬\\y╬r| = %.1lf mm < t╬\\w╬r/2 = %.1lf mm:  %s mit e╬\\y╬r = t╬\\w╬r/2 (EN 1993-6 5.7.3)\n"_cp,
                           LinePrefixText, entered, half_web, what);
    } else if (stream != nullptr && !head_asked && used < quarter_head - 0.001) {
        Write_OLI_Line(stream, "%s|e╬\\y╬r| = %.1lf mm < b╬\\k╬r/4 = %.1lf mm:  Kranklasse S%d, e╬\\y╬r wie eingegeben (b╬\\k╬r/4 gefordert ab S4)\n"_cp,
                       LinePrefixText, used, quarter_head, crane_class);
    }
    return sign * used;
}

}  // namespace

double Get_Web_Bending_Eccentricity(const ProfileRecord* girder, const RailRecord* rail, double e_y, int crane_class,
                                    FILE* stream) {
    if (girder == nullptr) return e_y;
    return Raised_Eccentricity(e_y, girder->t_w / 2.0, rail, crane_class, stream, "╠╬\\T╬r"_cp);
}

double Get_Rail_Weld_Eccentricity(const RailRecord* rail, double e_y, int crane_class, FILE* stream) {
    return Raised_Eccentricity(e_y, 0.0, rail, crane_class, stream, "F╬\\w╬r"_cp);
}

double Calc_Web_Bending_From_Wheel_Eccentricity(const ProfileRecord* girder, double e_y_entered, double a,
                                                double F_z_Ed, const RailRecord* rail, FILE* stream, int level,
                                                const char* load_index, int crane_class) {
    if (girder == nullptr) return -1.0;
    const ProfileRecord& g = *girder;
    if (F_z_Ed <= 0.1) return 0.0;
    if (g.t_w < 0.001) {
        Report_Unusable(stream, "Stegbiegespannung nicht ermittelbar: t╬\\w╬r = 0"_cp);
        return -1.0;
    }
    // Never less than the clause's eccentricity: a wheel over the web still bends it by t_w/2.
    const double e_y = Get_Web_Bending_Eccentricity(&g, rail, e_y_entered, crane_class, nullptr);
    const bool long_panel = a < 0.001;
    const double h_w = g.h - g.t_fo - g.t_fu;
    bool chosen_panel = false;  // without stiffeners: the least favourable panel length
    auto eccentricity_line = [&]() {
        Get_Web_Bending_Eccentricity(&g, rail, e_y_entered, crane_class, stream);
        if (chosen_panel)
            Write_OLI_Line(stream, "%sohne Quersteifen: ungünstigste Feldlänge a = %.0lf mm (a ‗ 2%sh╬\\w╬r = %.0lf mm)\n"_cp,
                           LinePrefixText, a, MultiplyDotText, 2.0 * h_w);
    };
    // I_T of the flange, a solid rectangle b_fo × t_fo: St. Venant's constant (b t³/3 is its thin
    // limit, 4-6 % high for flanges of b/t 10 to 15, which lowers η and σ_T).
    double I_T = Calc_Rectangle_Torsion_Values(g.b_fo, g.t_fo, nullptr);
    if (rail != nullptr && rail->fastening == RAIL_SHEAR_RIGID) I_T += rail->I_t;
    if (h_w < 0.001 || I_T < 0.001) {
        Report_Unusable(stream, "Stegbiegespannung nicht ermittelbar: h╬\\w╬r oder I╬\\T╬r = 0"_cp);
        return -1.0;
    }
    // EN 1993-6 5.7.3 holds for every panel length: the ratio of the hyperbolic terms tends to
    // 1/2 for short panels, so the stress stays finite.
    const double M_T = F_z_Ed * e_y;
    double eta = 0.0, sigma_T = 0.0;
    const double tw3 = g.t_w * g.t_w * g.t_w;
    // sigma_T per unit of 6 M_T/t_w² for the panel length a: eta tanh(eta)/a.
    auto per_moment = [&](double length) {
        const double e = std::sqrt(0.75 * length * tw3 / I_T * Web_Bending_Ratio(kPi * h_w / length));
        return e * std::tanh(e) / length;
    };
    // a -> infinity: the ratio tends to 3a/(4 pi h_w), eta to a eta_a, tanh eta to 1.
    const double eta_a = 0.75 * std::sqrt(tw3 / (kPi * h_w * I_T));
    if (long_panel) {
        // Without transverse stiffeners the panel is as long as the girder, which is not known
        // here.  The formula is not monotone in a (it rises above its limit, by some per cent
        // for stocky webs), so take the least favourable whole-millimetre a from 2 h_w on (a
        // girder is longer than that), or the limit where that is larger.
        double worst = 0.0, worst_a = 0.0;
        for (double u = 2.0; u < 1.0e4; u *= 1.01) {
            const double length = std::round(u * h_w);
            const double value = per_moment(length);
            if (value > worst) worst = value, worst_a = length;
        }
        if (worst > eta_a) {
            a = worst_a;
            chosen_panel = true;
        } else {
            sigma_T = 6.0 * M_T / (g.t_w * g.t_w) * eta_a;
            if (stream == nullptr || level < 1) return sigma_T;
            const char* D = MultiplyDotText;
            const char* I = load_index != nullptr ? load_index : ",Ed";
            if (level >= 2) Add_OLI_Space_Before(0.3);
            eccentricity_line();
            Write_OLI_Line(stream, "%sStegbiegespannung ohne Quersteifen (a unbegrenzt): M╬\\T%s╬r = F╬\\z%s╬r%se╬\\y╬r = %.2lf kNm\n"_cp,
                           LinePrefixText, I, I, D, M_T * 1e-6);
            Write_OLI_Line(stream, "%s╠╬\\T╬r = 6%sM╬\\T%s╬r/t╬\\w╬r²%s0.75%s√(t╬\\w╬r·/(╔%sh╬\\w╬r%sI╬\\T╬r)) = %.1lf N/mm²"_cp,
                           LinePrefixText, D, I, D, D, D, D, sigma_T);
            if (level >= 2)
                Write_OLI_Line(stream, "\n%s(EN 1993-6 5.7.3)  t╬\\w╬r = %.1lf mm,  h╬\\w╬r = %.1lf mm,  e╬\\y╬r = %.1lf mm,  I╬\\T╬r = %.2lf cm╬/4╬r\n"_cp,
                               LinePrefixText, g.t_w, h_w, e_y, I_T / 1e4);
            return sigma_T;
        }
    }
    const double x = kPi * h_w / a;
    eta = std::sqrt(0.75 * a * g.t_w * g.t_w * g.t_w / I_T * Web_Bending_Ratio(x));
    sigma_T = 6.0 * M_T / (a * g.t_w * g.t_w) * eta * std::tanh(eta);
    if (stream == nullptr || level < 1) return sigma_T;
    const char* D = MultiplyDotText;
    const char* I = load_index != nullptr ? load_index : ",Ed";
    const char* moment = "M╬\\T%s╬r = F╬\\z%s╬r%se╬\\y╬r = %.2lf kNm  ê  ╠╬\\T╬r"_cp;
    if (level == 1) {
        eccentricity_line();
        Write_OLI_Line(stream, "%s", LinePrefixText);
        Write_OLI_Line(stream, "%s", "Stegbiegespannung");
        Write_OLI_Line(stream, "%s", ": ");
        Write_OLI_Line(stream, moment, I, I, D, M_T * 1e-6);
        Write_OLI_Line(stream, " = (6%sM╬\\T%s╬r)/(a%st╬\\w╬r²)%s┴%stanh(┴)"_cp, D, I, D, D, D);
        Write_OLI_Line(stream, " = %.1lf N/mm²,  ┴ = %.3lf"_cp, sigma_T, eta);
        return sigma_T;
    }
    Add_OLI_Space_Before(0.3);
    Write_OLI_Line(stream, "%s", LinePrefixText);
    Write_OLI_Line(stream, "%s", "╬_"_cp);
    Write_OLI_Line(stream, "%s", "Stegbiegespannung");
    Write_OLI_Line(stream, "\n");
    eccentricity_line();
    Write_OLI_Line(stream, "%s", LinePrefixText);
    Write_OLI_Line(stream, moment, I, I, D, M_T * 1e-6);
    Write_OLI_Line(stream, " = (6%sM╬\\T%s╬r)/(a%st╬\\w╬r²)%s┴%stanh(┴)"_cp, D, I, D, D, D);
    Write_OLI_Line(stream, " = %.1lf N/mm²"_cp, sigma_T);
    Write_OLI_Line(stream, "\n%smit ", LinePrefixText);
    Write_OLI_Line(stream, "F╬\\z%s╬r = %.1lf kN"_cp, I, F_z_Ed * 0.001);
    Write_OLI_Line(stream,
                   ",  ┴ = √((0.75%sa%st╬\\w╬r·)/I╬\\T╬r %s sinh²(╔%sh╬\\w╬r/a)/(sinh(2%s╔%sh╬\\w╬r/a)−2%s╔%sh╬\\w╬r/a)) = %.3lf"_cp,
                   D, D, D, D, D, D, D, D, eta);
    Write_OLI_Line(stream, ",  I╬\\T╬r = %.2lf cm╬/4╬r\n"_cp, I_T / 1e4);
    Write_OLI_Line(stream, "%s(EN 1993-6 5.7.3)  a = %.1lf mm,  t╬\\w╬r = %.1lf mm,  h╬\\w╬r = %.1lf mm,  e╬\\y╬r = %.1lf mm\n"_cp,
                   LinePrefixText, a, g.t_w, h_w, e_y);
    return sigma_T;
}

int Calc_Bottom_Flange_Local_Stresses(const ProfileRecord* girder, double n, double a_R, double F_z_Ed,
                                      int unreinforced_end, double sigma_ox[3], double sigma_oy[3], FILE* stream,
                                      int level, const char* load_index) {
    const char* I = load_index != nullptr ? load_index : ",Ed";
    for (int i = 0; i < 3; ++i) sigma_ox[i] = sigma_oy[i] = 0.0;
    if (girder == nullptr) return -1;
    const ProfileRecord& g = *girder;
    if (std::fabs(F_z_Ed) < 0.1) return 0;
    if (g.b_fu - g.t_w < 0.001 || g.t_fu < 0.001) {
        Report_Unusable(stream, "lokale Spannungen im Unterflansch nicht ermittelbar: b╬\\fu╬r ¾ t╬\\w╬r oder t╬\\fu╬r = 0"_cp);
        return -1;
    }
    const double mu = 2.0 * n / (g.b_fu - g.t_w);
    // A tapered flange has its own coefficients and its thickness at the wheel (EN 1993-6 5.8).
    const bool tapered = Get_Flange_Slope(&g) > 0.0;
    const double t_f = Get_Bottom_Flange_Thickness_At(&g, n);
    if (t_f < 0.001) {
        Report_Unusable(stream, "lokale Spannungen im Unterflansch nicht ermittelbar: b╬\\fu╬r ¾ t╬\\w╬r oder t╬\\fu╬r = 0"_cp);
        return -1;
    }
    const double unit = F_z_Ed / (t_f * t_f);
    const bool detailed = stream != nullptr && level >= 2;
    if (detailed) Write_OLI_Line(stream, "%sVertikallast F╬\\z%s╬r = %.1lf kN\n"_cp, LinePrefixText, I, F_z_Ed * 0.001);
    if (detailed && tapered)
        Write_OLI_Line(stream, "%sgeneigter Flansch (%.0lf %%): t╬\\fu╬r = %.1lf mm an der Radlast (n = %.1lf mm)\n"_cp,
                       LinePrefixText, 100.0 * Get_Flange_Slope(&g), t_f, n);
    const FlangeCoefficient* longitudinal = tapered ? kTaperedLongitudinal : kLongitudinal;
    const FlangeCoefficient* transverse = tapered ? kTaperedTransverse : kTransverse;
    const double c_end = 5.6 - 3.225 * mu - 2.8 * mu * mu * mu;  // unreinforced flange end
    for (int i = 0; i < 3; ++i) {
        const double c_x = Coefficient(longitudinal[i], mu), c_y = Coefficient(transverse[i], mu);
        sigma_ox[i] = c_x * unit;
        sigma_oy[i] = unreinforced_end ? c_end * unit : c_y * unit;
        if (!detailed) continue;
        Write_OLI_Line(stream, "%s╠╬\\ux%s╬r'(%d) = %.1lf N/mm²  mit c╬\\x%d╬r = %.3lf"_cp, LinePrefixText, I, i,
                       sigma_ox[i], i, c_x);
        if (!unreinforced_end)
            Write_OLI_Line(stream, ",  ╠╬\\uy%s╬r'(%d) = %.1lf N/mm²  mit c╬\\y%d╬r = %.3lf"_cp, I, i, sigma_oy[i], i,
                           c_y);
        Write_OLI_Line(stream, "\n");
    }
    if (detailed) {
        if (unreinforced_end)
            Write_OLI_Line(stream,
                           "%sunverstärkter Unterflansch: ╠╬\\uy%s╬r'(0) = ╠╬\\uy%s╬r'(1) = ╠╬\\uy%s╬r'(2) = %.1lf N/mm²\n"_cp,
                           LinePrefixText, I, I, I, c_end * unit);
        Write_OLI_Line(stream, "%slokale Spannungen:\n", LinePrefixText);
    }
    // A neighbouring wheel closer than 1.5 b_fu doubles the stresses: Table 5.2 gives them under
    // one wheel, and the neighbour's own stresses at this wheel, which fall off with the distance,
    // are taken at their full value (the safe side).  Said at every level that prints them.
    const bool doubled = a_R < 1.5 * g.b_fu - 0.001;
    if (doubled) {
        for (int i = 0; i < 3; ++i) sigma_ox[i] *= 2.0, sigma_oy[i] *= 2.0;
    }
    if (doubled && stream != nullptr && level >= 1) {
        Write_OLI_Line(stream,
                       "%s╬Sa╬\\R╬r╬S = %.1lf mm < 1.5 b╬\\fu╬r╬S = %.1lf mm:  Spannungen werden überlagert (verdoppelt)\n"_cp,
                       LinePrefixText, a_R, 1.5 * g.b_fu);
        Write_OLI_Line(stream, "%sNachbarrad mit dem vollen Wert seiner Spannungen nach EN 1993-6 Tab. 5.2 (auf der sicheren Seite)\n"_cp,
                       LinePrefixText);
    }
    if (stream != nullptr && level >= 1) {
        Write_OLI_Line(stream, "%s╠╬\\ux%s╬r(0) = %.1lf N/mm²,  ╠╬\\ux%s╬r(1) = %.1lf N/mm²,  ╠╬\\ux%s╬r(2) = %.1lf N/mm²\n"_cp,
                       LinePrefixText, I, sigma_ox[0], I, sigma_ox[1], I, sigma_ox[2]);
        Write_OLI_Line(stream, "%s╠╬\\uy%s╬r(0) = %.1lf N/mm²,  ╠╬\\uy%s╬r(1) = %.1lf N/mm²,  ╠╬\\uy%s╬r(2) = %.1lf N/mm²\n"_cp,
                       LinePrefixText, I, sigma_oy[0], I, sigma_oy[1], I, sigma_oy[2]);
    }
    return 0;
}
