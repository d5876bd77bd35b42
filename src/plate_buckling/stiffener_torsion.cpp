// Torsional buckling of longitudinal stiffeners with its protocol lines.  No state.
#include "plate_buckling/stiffener_torsion.h"

#include "plate_buckling/calc_record.h"
#include "plate_buckling/critical_stresses.h"
#include "plate_buckling/load_case_check.h"
#include "platform/platform.h"
#include "printlist/printlist.h"

#include <cmath>
#include <string>

namespace {

void Shift_Indent(double cm) { Set_OLI_Left_Indent(Get_OLI_Left_Indent() + cm); }

}  // namespace

int Note_Stiffener_Stiffness_Failure(void) {
    if (StiffenerStiffnessFailedFlag == 0) return 0;
    Note_Failed_Prerequisite("Mindeststeifigkeit der Längssteife: I╬\\sl╬r/I╬\\pl╬r = %.1lf < 25"_cp,
                             Get_Failed_Stiffener_Stiffness_Ratio());
    return 1;
}

int Check_Stiffener_Torsional_Buckling(const ProfileRecord* stiffener, const PlateRecord* plate, FILE* stream,
                                       int level, const char* plate_name) {
    int flag = Note_Stiffener_Stiffness_Failure();
    if (stiffener == nullptr || plate == nullptr) return flag;
    bool closed = Is_Closed_Stiffener_Type(stiffener) != 0;
    if (closed && !flag) return 0;
    bool print = stream != nullptr && level >= 1;
    bool detailed = stream != nullptr && level >= 2;
    // The stiffeners named by their plate where the girder has more than one stiffened plate.
    const std::string named = plate_name != nullptr && plate_name[0] != '\0' ? " (" + std::string(plate_name) + ")" : "";
    if (print) Write_OLI_Line(stream, "%sLängssteifen%s:\n"_cp, LinePrefixText, named.c_str());
    if (detailed) Shift_Indent(0.3);
    int criterion = 0;
    if (!closed) {
        // EN 1993-1-5 9.2.1(8): f_y of the stiffener, of its own thickness, not of the plate it sits on.
        double E = plate->material.E, f_y = Get_Stiffener_Yield_Strength(stiffener, plate);
        double I_T = stiffener->I_T, I_p = Calc_Stiffener_Polar_Inertia(stiffener);
        if (E < 0.001 || I_T < 0.001 || I_p < 0.001) {
            if (stream == nullptr) return flag;
            Write_OLI_Line(stream, "%sDrillknicken der Steifen%s ist gesondert zu untersuchen %s\n", LinePrefixText,
                           named.c_str(), Get_Verdict_Warning_Marks());
        } else {
            double r = 100.0 * I_T / I_p, r_lim = 100.0 * 5.3 * f_y / E;
            bool failed = r < r_lim - 1e-6;
            if (failed)
                Note_Failed_Prerequisite("Drillknicken der Längssteifen%s: I╬\\T,st╬r/I╬\\p,st╬r = %.2lf %% < 5.3%sf╬\\y╬r/E = "_cp
                                         "%.2lf %%"_cp,
                                         named.c_str(), r, MultiplyDotText, r_lim);
            if (stream == nullptr) return failed || flag;
            if (print) {
                Write_OLI_Line(stream, "%sDrillknicken:\n", LinePrefixText);
                if (detailed) Shift_Indent(0.3);
            } else if (!named.empty()) {
                Write_OLI_Line(stream, "Längssteifen%s: "_cp, named.c_str());  // the short list's one line
            }
            Write_OLI_Line(stream, "I╬\\T,st╬r/I╬\\p,st╬r = %.2lf%%  %s  5.3%sf╬\\y╬r/E = %.2lf%%  %s╬r"_cp, r,
                           Get_Relation_Sign_LE(static_cast<float>(r), static_cast<float>(r_lim)), MultiplyDotText,
                           r_lim, failed ? Get_Verdict_Not_Ok() : Get_Verdict_Ok());
            if (detailed)
                Write_OLI_Line(stream, "  mit I╬\\T,st╬r = %.1lf cm╬/4╬r,  I╬\\p,st╬r = %.1lf cm╬/4╬r"_cp, I_T * 0.0001,
                               I_p * 0.0001);
            // The stiffener's own f_y named where it is not the plate's.
            if (print && std::fabs(f_y - plate->material.f_y) > 0.001)
                Write_OLI_Line(stream, "%sf╬\\y╬r = %.0lf N/mm² (Steife)"_cp, detailed ? ",  " : "  ", f_y);
            Write_OLI_Line(stream, "\n");
            if (failed) {
                criterion = 1;
                if (print) Write_Red_Message(stream, "Drillknicken kann nicht ausgeschlossen werden");
                if (level == 1) return 1;
            }
            if (detailed) Shift_Indent(-0.3);
            if (!detailed) return criterion || flag;
        }
    }
    if (!detailed) return criterion || flag;
    int result = criterion;
    if (flag) {
        Write_Red_Message(stream, "Erforderliche Mindeststeifigkeit der Steifen nicht eingehalten");
        result = 1;
    }
    Shift_Indent(-0.3);
    return result;
}

const char* Stiffened_Plate_Name(const ProfileRecord* girder, int p) {
    if (girder == nullptr || girder->type != PROFILE_BOX) return nullptr;
    return p == CALC_GROUP_WEB ? "Steg" : p == CALC_GROUP_UPPER_FLANGE ? "Flansch oben" : "Flansch unten";
}
