// Flange-induced buckling and the class-4 panel test with their protocol lines.  No state.
#include "plate_buckling/flange_induced_buckling.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "plate_buckling/buckling_classification.h"
#include "plate_buckling/load_case_check.h"
#include "platform/platform.h"
#include "printlist/printlist.h"

namespace {

// Compressed share, orientation and classification stress of a panel under σ_1, σ_2.
struct PanelStress {
    double alpha;
    int edge_2;
    double sigma_com;
};

PanelStress Panel_Stress(double sigma_1, double sigma_2, int classify_without_stress) {
    PanelStress p;
    p.alpha = std::fabs(sigma_1 - sigma_2) > 0.001 ? sigma_1 / (sigma_1 - sigma_2) : 1e20;
    // Within the tolerance the stress is uniform, its share 1e20 counted from edge 1.
    p.edge_2 = sigma_2 > sigma_1 + 0.001;
    p.sigma_com = classify_without_stress ? 0.0 : std::max(sigma_1, sigma_2);
    return p;
}

// "Beulfeld: b, t, σ_1, σ_2" of a panel's class line.
void Write_Panel_Line(FILE* stream, const PlateRecord* plate, double sigma_1, double sigma_2) {
    Write_OLI_Line(stream, "%sBeulfeld:  b = %.1lf mm, t = %.1lf mm, ╠╬\\1╬r = %.1lf N/mm², ╠╬\\2╬r = %.1lf N/mm²\n"_cp,
                   LinePrefixText, plate->width, plate->thickness, sigma_1, sigma_2);
}

}  // namespace

int Is_Panel_Class_4(const PlateRecord* plate, int support_kind, double sigma_1, double sigma_2,
                     int classify_without_stress, double gamma_M0, FILE* stream, int level) {
    if (plate == nullptr) return 0;
    if (stream != nullptr && level >= 2) Write_Panel_Line(stream, plate, sigma_1, sigma_2);
    PanelStress p = Panel_Stress(sigma_1, sigma_2, classify_without_stress);
    return Classify_Panel_Plate(plate, p.edge_2, support_kind, p.alpha, p.sigma_com, gamma_M0, stream, level) == 4;
}

void Get_Closed_Stiffener_Walls(const ProfileRecord& s, double t, double w,
                                ClosedStiffenerWall walls[CLOSED_STIFFENER_WALLS]) {
    if (s.type == PROFILE_TRAPEZOID) {
        // Each inclined web runs from the plate's mid-plane at a face (0 or w) to the flange's
        // mid-plane e further in.
        double theta = 0.0, e = 0.0;
        Calc_Inclined_Web_Geometry(&s, t, &theta, nullptr, &e, nullptr);
        const double web = ((t - s.t_fo) / 2.0 + s.h) / std::cos(theta);
        walls[0] = {"Blech zwischen den Stegen", t, w, 0.0, w};
        walls[1] = {"Gurt", s.t_fo, w - 2.0 * e, e, w - e};
        walls[2] = {"Steg 1", s.t_w, web, 0.0, e};
        walls[3] = {"Steg 2", s.t_w, web, w - e, w};
    } else {
        // The flanges stand on the plate at their centre lines, h - t_f apart about the middle;
        // each lies at one level of the plate's width and takes its stress uniformly.
        double half = 0.0;
        Calc_Closed_Stiffener_Legs(&s, t, nullptr, nullptr, nullptr, &half);
        const double leg = s.b_fo + (t - s.t_w) / 2.0;
        walls[0] = {"Blech zwischen den Flanschen", t, w, 0.0, w};
        walls[1] = {"Steg", s.t_w, w, 0.0, w};
        walls[2] = {"Flansch 1", s.t_fo, leg, w / 2.0 - half, w / 2.0 - half};
        walls[3] = {"Flansch 2", s.t_fo, leg, w / 2.0 + half, w / 2.0 + half};
    }
}

std::string Describe_Panel_Class_3_Limit(const PlateRecord* plate, int support_kind, double sigma_1, double sigma_2,
                                         int classify_without_stress, double gamma_M0) {
    if (plate == nullptr || plate->thickness < 0.001) return "";
    const PanelStress p = Panel_Stress(sigma_1, sigma_2, classify_without_stress);
    std::string formula, values;
    const double limit = Get_Plate_Part_Class_3_Limit(p.edge_2, support_kind, plate->material.f_y, p.alpha,
                                                      p.sigma_com, gamma_M0, &formula, &values);
    if (limit <= 0.0) return "";
    const double c_t = plate->width / plate->thickness;
    char text[320];
    std::snprintf(text, sizeof text, "c/t = %.2lf %s %s = %.2lf", c_t, c_t > limit + 0.001 ? ">" : "¾"_cp,
                  formula.c_str(), limit);
    std::string described = text;
    if (!values.empty()) described += " (" + values + ")";
    return described;
}

int Is_Closed_Stiffener_Wall_Class_4(const PlateRecord* plate, const char* name, double sigma_1, double sigma_2,
                                     int classify_without_stress, double gamma_M0, FILE* stream, int level) {
    if (plate == nullptr) return 0;
    const int class_4 = Is_Panel_Class_4(plate, 1, sigma_1, sigma_2, classify_without_stress, gamma_M0, nullptr, 0);
    if (stream == nullptr || level < 2) return class_4;
    Write_Panel_Line(stream, plate, sigma_1, sigma_2);
    const std::string limit =
        Describe_Panel_Class_3_Limit(plate, 1, sigma_1, sigma_2, classify_without_stress, gamma_M0);
    Write_OLI_Line(stream, "%s%s: %s  ê  %s\n"_cp, LinePrefixText, name, limit.empty() ? "Zugblech" : limit.c_str(),
                   class_4 ? "Querschnittsklasse 4" : "Querschnittsklasse ¾ 3"_cp);
    return class_4;
}

int Check_Flange_Induced_Buckling(const PlateRecord* plate, int support_kind, double A_other, double sigma_1,
                                  double sigma_2, int classify_without_stress, double gamma_M0, double radius,
                                  int mirrored, FILE* stream, int level, double f_y_other) {
    if (A_other < 0.001 || plate == nullptr) return 0;
    // The class only tells whether the plate can be classified at all (a plate without
    // thickness cannot); k does not follow it.
    PanelStress p = Panel_Stress(sigma_1, sigma_2, classify_without_stress);
    int cls = Classify_Panel_Plate(plate, p.edge_2, support_kind, p.alpha, p.sigma_com, gamma_M0, nullptr, 0);
    bool print = stream != nullptr && level >= 1;
    if (print) {
        Write_OLI_Line(stream, mirrored ? "%sSteginduziertes Flanschbeulen:\n" : "%sFlanschinduziertes Stegbeulen:\n",
                       LinePrefixText);
        Set_OLI_Left_Indent(Get_OLI_Left_Indent() + 0.3);
    }
    // f_y of the limit is f_yf of the compression flange (EN 1993-1-5 8(1)), of its own thickness.
    double b = plate->width, t = plate->thickness, E = plate->material.E;
    double f_y = f_y_other > 0.001 ? f_y_other : plate->material.f_y;
    if (cls < 1 || cls > 4 || f_y <= 0.001) {
        if (stream != nullptr)
            Write_OLI_Line(stream,
                           mirrored ? "%ssteginduziertes Flanschbeulen: Querschnittsklasse nicht ermittelbar %s\n"
                                    : "%sflanschinduziertes Stegbeulen: Querschnittsklasse nicht ermittelbar %s\n",
                           LinePrefixText, Get_Verdict_Failed_Marks());
        if (print) Set_OLI_Left_Indent(Get_OLI_Left_Indent() - 0.3);
        return 1;
    }
    // k follows the moment resistance that the checks use (EN 1993-1-5 8(1): 0.3 where plastic
    // rotation, 0.4 where the plastic moment resistance, 0.55 where the elastic moment resistance
    // is utilised).  Both methods of the plate-buckling check take the elastic one, the effective
    // section's W_eff f_y/γ_M0 (4.6) or the elastic stresses (10), whatever the web's class: a web
    // of class 1 or 2 would be held to the stricter 0.3 or 0.4 for a resistance never used.  M_pl,Rd
    // of the M-V interaction (7.1) only scales the shear's share below the elastic limit.
    const double k = 0.55;
    double A_p = b * t;
    double limit = k * E / f_y * std::sqrt(A_p / A_other);
    double G = 1.0;
    if (radius > 0.01) {
        G = std::sqrt(1.0 + b * E / (3.0 * radius * f_y));
        if (G >= 0.001) limit /= G;
    }
    double ratio = b / t;
    bool exceeded = ratio > limit + 0.001;
    if (exceeded)
        Note_Failed_Prerequisite("Flanschinduziertes Stegbeulen: %s = %.2lf > %.2lf"_cp,
                                 mirrored ? "h╬\\f╬r/t╬\\f╬r"_cp : "h╬\\w╬r/t╬\\w╬r"_cp, ratio, limit);
    if (stream != nullptr) {
        const char* D = MultiplyDotText;
        const char* sign = Get_Relation_Sign_LE(static_cast<float>(ratio), static_cast<float>(limit));
        Write_OLI_Line(stream, "%s", LinePrefixText);
        if (!mirrored) {
            Write_OLI_Line(stream, "h╬\\w╬r/t╬\\w╬r = %.2lf  %s  "_cp, ratio, sign);
            if (std::fabs(G - 1.0) > 0.001)
                Write_OLI_Line(stream,
                               "[(k%sE)/f╬\\y╬r%s√(A╬\\w╬r/A╬\\fc╬r)]/√[1+(h╬\\w╬r%sE)/(3%sr%sf╬\\y╬r)]"_cp, D,
                               D, D, D, D);
            else
                Write_OLI_Line(stream, "(k%sE)/f╬\\y╬r%s√(A╬\\w╬r/A╬\\fc╬r)"_cp, D, D);
            Write_OLI_Line(stream, " = %.2lf", limit);
        } else {
            // The mirrored limit uses (A_f/A_wc)^½ as a factor, as computed.
            Write_OLI_Line(stream, "h╬\\f╬r/t╬\\f╬r = %.2lf  %s  (k%sE)/f╬\\y╬r%s√(A╬\\f╬r/A╬\\wc╬r) = %.2lf"_cp,
                           ratio, sign, D, D, limit);
        }
        Write_OLI_Line(stream, "  %s╬r"_cp, exceeded ? Get_Verdict_Not_Ok() : Get_Verdict_Ok());
        if (!print) {
            Write_OLI_Line(stream, "\n");
            return exceeded;
        }
        Write_OLI_Line(stream, "  mit k = %.2lf", k);
        if (level >= 2) Write_OLI_Line(stream, " (elastische Momententragfähigkeit)"_cp);
        if (!mirrored)
            Write_OLI_Line(stream, ",  A╬\\w╬r = %.2lf cm²,  A╬\\fc╬r = %.2lf cm²"_cp, A_p * 0.01, A_other * 0.01);
        else
            Write_OLI_Line(stream, ",  A╬\\f╬r = %.2lf cm²,  A╬\\wc╬r = %.2lf cm²"_cp, A_p * 0.01, A_other * 0.01);
        // The other part's own strength named where it is not the plate's.
        if (std::fabs(f_y - plate->material.f_y) > 0.001)
            Write_OLI_Line(stream, ",  f╬\\y╬r = f╬\\y%s╬r = %.0lf N/mm²"_cp, mirrored ? "w" : "f", f_y);
        Write_OLI_Line(stream, "\n");
        if (exceeded) Write_Red_Message(stream, "flanschinduziertes Stegbeulen kann nicht ausgeschlossen werden");
        Set_OLI_Left_Indent(Get_OLI_Left_Indent() - 0.3);
    }
    return exceeded;
}
