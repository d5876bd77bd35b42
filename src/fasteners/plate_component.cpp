// Basic plate component: lifecycle, input check, resistances (EN 1993-1-1 6.2.3, 6.2.4, 6.2.6),
// text sub-record and input print.  No state.
#include "fasteners/plate_component.h"

#include <cstring>

#include "base/base.h"
#include "platform/platform.h"
#include "fasteners/joint_support.h"
#include "printlist/printlist.h"

namespace {

const char* Dot() { return MultiplyDotText; }

// The description of a cross-section class 1..4; null for any other class.
const char* Class_Description(int section_class) {
    static const char* const texts[4] = {
        "plastische Momententragfähigkeit, plastische Rotationskapazität"_cp,
        "plastische Momententragfähigkeit, begrenzte Rotationskapazität"_cp,
        "elastische Spannungsverteilung mit Erreichen der Streckgrenze",
        "örtliches Beulen vor Erreichen der Streckgrenze"_cp,
    };
    return (section_class >= 1 && section_class <= 4) ? texts[section_class - 1] : nullptr;
}

bool Uses_Net_Section(const PlateComponentRecord* r) { return r->tension || r->shear; }

// A partial factor below 0.001 that the switched-on loads divide by: its red line, 1.
int Check_Factors(const PlateComponentRecord* r, FILE* stream, int message_flag) {
    int error = 0;
    bool any = r->tension || r->compression || r->shear;
    if (any && r->gamma_M0 < 0.001) {
        Write_OLI_Line(stream, "%sTeilsicherheitsbeiwert └╬\\M0╬r = %.3lf nicht zulässig %s\n"_cp, LinePrefixText,
                       r->gamma_M0, Get_Verdict_Failed_Marks());
        Show_Flagged_Message(message_flag, "Teilsicherheitsbeiwert gM0 = %.3lf nicht zulässig!"_cp, r->gamma_M0);
        error = 1;
    }
    if (Uses_Net_Section(r) && r->gamma_M2 < 0.001) {
        Write_OLI_Line(stream, "%sTeilsicherheitsbeiwert └╬\\M2╬r = %.3lf nicht zulässig %s\n"_cp, LinePrefixText,
                       r->gamma_M2, Get_Verdict_Failed_Marks());
        Show_Flagged_Message(message_flag, "Teilsicherheitsbeiwert gM2 = %.3lf nicht zulässig!"_cp, r->gamma_M2);
        error = 1;
    }
    return error;
}

void Heading(FILE* stream, int level, const char* text, int section_class) {
    if (level < 1) return;
    Write_OLI_Line(stream, "%s%s", LinePrefixText, level > 1 ? "╬H"_cp : "");
    Write_OLI_Line(stream, "%s", text);
    if (section_class > 0) Write_OLI_Line(stream, " (Q-Klasse %d)", section_class);
    Write_OLI_Line(stream, "%s", level == 1 ? ":\n" : "\n");
}

// N_c,Rd of the compression switch: 1 when it cannot be formed.
int Calc_Compression(PlateComponentRecord* r, double f_y, FILE* stream, int level) {
    int c = r->section_class;
    if (c < 1 || c > 4) {
        Write_OLI_Line(stream, "%sQuerschnittsklasse %d nicht zulässig !\n"_cp, LinePrefixText, c);
        return 1;
    }
    bool class4 = c == 4;
    if (class4 && r->b_eff <= 0.01) {
        if (level >= 1)
            Write_OLI_Line(stream, "%sDruckbeanspruchbarkeit für Querschnittsklasse %d nicht ermittelbar\n"_cp,
                           LinePrefixText, c);
        return 0;
    }
    double width = class4 ? r->b_eff : r->b;
    r->N_c_Rd = width * r->t * f_y / r->gamma_M0;
    Write_OLI_Line(stream, "%sDrucktragfähigkeit "_cp, LinePrefixText);
    Write_OLI_Line(stream, "N╬\\c,Rd╬r = "_cp);
    if (level >= 1) {
        if (class4)
            Write_OLI_Line(stream, "(A╬\\eff╬r%sf╬\\y╬r) / └╬\\M0╬r = "_cp, Dot());
        else
            Write_OLI_Line(stream, "(A%s%sf╬\\y╬r) / └╬\\M0╬r = "_cp, "", Dot());
    }
    Write_OLI_Line(stream, "%.2lf kN", r->N_c_Rd * 0.001);
    if (level > 1) {
        if (class4)
            Write_OLI_Line(stream, ",  A╬\\eff╬r = b╬\\eff╬r%st = %.2lf cm²,  b╬\\eff╬r = %.1lf mm"_cp, Dot(),
                           width * r->t * 0.01, width);
        else
            Write_OLI_Line(stream, ",  A%s = b%s%st = %.2lf cm²,  b%s = %.1lf mm"_cp, "", "", Dot(), width * r->t * 0.01,
                           "", width);
    }
    Write_OLI_Line(stream, "\n");
    return 0;
}

// Step 4: a verified resistance must be positive.
int Check_Result(double R, FILE* stream) {
    if (R < -0.001) {
        Write_OLI_Line(stream, "%s╬HWiderstand < 0 %s\n"_cp, LinePrefixText, Get_Verdict_Failed_Marks());
        return 1;
    }
    if (R <= 0.001) {
        Write_OLI_Line(stream, "%s╬HWiderstand = 0 %s\n"_cp, LinePrefixText, Get_Verdict_Warning_Marks());
        return 1;
    }
    return 0;
}

}  // namespace

void Reset_Plate_Component(PlateComponentRecord* r) {
    if (r == nullptr) return;
    std::memset(static_cast<void*>(r), 0, sizeof *r);
    r->standard_factors = 1;
    Reset_Material_Record(&r->material);
}

void Clear_Plate_Component_Results(PlateComponentRecord* r) {
    if (r == nullptr) return;
    r->N_t_Rd = r->N_c_Rd = r->V_Rd = 0.0;
}

void Refresh_Plate_Component_Factors(PlateComponentRecord* r) {
    if (r == nullptr || !r->standard_factors) return;
    double factors[PARTIAL_FACTOR_BLOCK_SIZE] = {r->gamma_M0, 0.0, r->gamma_M2};
    Get_Partial_Factors_from_NAD(PARTIAL_FACTORS_EC3, factors);
    r->gamma_M0 = factors[0];
    r->gamma_M2 = factors[2];
}

void Set_Plate_Component_Defaults(PlateComponentRecord* r) {
    if (r == nullptr) return;
    Reset_Plate_Component(r);
    Set_Material_Defaults(&r->material);
    r->standard_factors = 1;
    r->t = 8.0, r->b = 280.0, r->b_net = 236.0, r->b_eff = 236.0;
    r->tension = 1, r->compression = 0, r->shear = 1, r->section_class = 1;
    Refresh_Plate_Component_Factors(r);
}

void Copy_Plate_Component(const PlateComponentRecord* source, PlateComponentRecord* destination) {
    if (destination == nullptr || source == destination) return;
    Reset_Plate_Component(destination);
    if (source == nullptr) return;
    PlateComponentRecord& d = *destination;
    d.standard_factors = source->standard_factors, d.gamma_M0 = source->gamma_M0, d.gamma_M2 = source->gamma_M2;
    d.t = source->t, d.b = source->b, d.reserved = source->reserved;
    d.tension = source->tension, d.compression = source->compression, d.shear = source->shear;
    d.b_net = source->b_net, d.section_class = source->section_class, d.b_eff = source->b_eff;
    Copy_Material_Record(&source->material, &d.material);
}

int Check_Plate_Component_Input(PlateComponentRecord* r, FILE* stream, int message_flag) {
    if (r == nullptr) return 0;
    if (r->t < 0.01 || r->b < 0.01) return 1;
    int error = 0;
    if (r->b_eff > r->b) r->b_eff = r->b;
    if (r->compression && (r->section_class < 1 || r->section_class > 4)) {
        Write_OLI_Line(stream, "%sQuerschnittsklasse %d nicht zulässig !\n"_cp, LinePrefixText, r->section_class);
        Show_Flagged_Message(message_flag, "Querschnittsklasse %d nicht zulässig!"_cp, r->section_class);
        error = 1;
    }
    if (Uses_Net_Section(r) && r->b_net > r->b + 0.01) {
        Write_OLI_Line(stream, "%sNetto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n", LinePrefixText);
        Show_Flagged_Message(message_flag, "%s", "Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite!");
        error = 1;
    }
    if (Check_Material_for_Thickness(&r->material, r->t, stream, message_flag, "") != 0) error = 1;
    if (Check_Factors(r, stream, message_flag) != 0) error = 1;
    return error;
}

int Calc_Plate_Component_Resistance(PlateComponentRecord* r, FILE* stream, int level) {
    if (r == nullptr) return 1;
    Clear_Plate_Component_Results(r);
    // a missing partial factor would give an infinite or skipped resistance
    if (Check_Factors(r, stream, 0) != 0) return 1;
    double f_y = r->material.f_y, f_u = r->material.f_u;
    int error = 0;
    if (r->tension) {
        Heading(stream, level, "Tragfähigkeit eines Blechs mit Zugbeanspruchung"_cp, 0);
        if (stream != nullptr && level >= 1) Shift_OLI_Indent(0.3);
        r->N_t_Rd = Calc_Plate_Tension_Resistance(f_y, f_u, r->t, r->b, r->b_net, 0.0, 0, r->gamma_M0, r->gamma_M2,
                                                  stream, level);
        error |= Check_Result(r->N_t_Rd, stream);
        if (stream != nullptr && level >= 1) Shift_OLI_Indent(-0.3);
    }
    if (r->compression) {
        Heading(stream, level, "Tragfähigkeit eines Blechs mit Druckbeanspruchung"_cp, r->section_class);
        if (stream != nullptr && level >= 1) Shift_OLI_Indent(0.3);
        if (Calc_Compression(r, f_y, stream, level) != 0)
            error = 1;
        else
            error |= Check_Result(r->N_c_Rd, stream);
        if (stream != nullptr && level >= 1) Shift_OLI_Indent(-0.3);
    }
    if (r->shear) {
        Heading(stream, level, "Tragfähigkeit eines Blechs mit Querkraftbeanspruchung"_cp, 0);
        if (stream != nullptr && level >= 1) Shift_OLI_Indent(0.3);
        r->V_Rd = Calc_Plate_Shear_Resistance(f_y, f_u, r->t, r->b, r->b_net, r->gamma_M0, r->gamma_M2, stream, level,
                                              "b");
        error |= Check_Result(r->V_Rd, stream);
        if (stream != nullptr && level >= 1) Shift_OLI_Indent(-0.3);
    }
    return error;
}

int Write_Plate_Component(FILE* stream, const PlateComponentRecord* r) {
    if (stream == nullptr || r == nullptr) return 1;
    if (std::fprintf(stream, " %d\n", PLATE_COMPONENT_VERSION) < 0) return 1;
    if (std::fprintf(stream, " %d %d %d %d\n", r->tension, r->compression, r->shear, r->section_class) < 0) return 1;
    if (std::fprintf(stream, " %lf %lf %lf %lf %lf %lf\n", r->b_net, r->b, r->t, 0.0, r->gamma_M0, r->gamma_M2) < 0)
        return 1;
    if (Write_Material_Record(stream, &r->material) != 0) return 1;
    if (std::fprintf(stream, " %d %lf", r->standard_factors, r->b_eff) < 0) return 1;
    if (std::fprintf(stream, " %d %lf %d %d %d\n", 0, 0.0, 0, 0, 0) < 0) return 1;
    return 0;
}

int Read_Plate_Component(FILE* stream, PlateComponentRecord* r) {
    if (stream == nullptr || r == nullptr) return 1;
    int version = 0;
    if (std::fscanf(stream, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, PLATE_COMPONENT_VERSION, 0)) return 1;
    if (version > 0) {
        double reserved = 0.0;
        if (std::fscanf(stream, "%d%d%d%d", &r->tension, &r->compression, &r->shear, &r->section_class) != 4) return 1;
        if (std::fscanf(stream, "%lf%lf%lf%lf%lf", &r->b_net, &r->b, &r->t, &reserved, &r->gamma_M0) != 5) return 1;
        if (version >= 2 && std::fscanf(stream, "%lf", &r->gamma_M2) != 1) return 1;
        if (!All_Finite({r->b_net, r->b, r->t, r->gamma_M0, r->gamma_M2})) return 1;
        if (Read_Material_Record(stream, &r->material) != 0) return 1;
        if (version >= 3 && std::fscanf(stream, "%d", &r->standard_factors) != 1) return 1;
        if (version >= 4 && (std::fscanf(stream, "%lf", &r->b_eff) != 1 || !All_Finite({r->b_eff}))) return 1;
        if (version >= 5) {
            int i1 = 0, i2 = 0, i3 = 0, i4 = 0;
            double d1 = 0.0;
            if (std::fscanf(stream, "%d %lf %d %d %d", &i1, &d1, &i2, &i3, &i4) != 5) return 1;
        }
    }
    Check_Plate_Component_Input(r, nullptr, 0);
    return 0;
}

void Print_Plate_Component_Input(const PlateComponentRecord* r, FILE* stream, int flags) {
    if (r == nullptr || stream == nullptr) return;
    Write_OLI_Line(stream, "%sBlechdicke t = %.1lf mm", LinePrefixText, r->t);
    if (r->tension || r->compression || r->shear) Write_OLI_Line(stream, ",  Blechbreite b = %.1lf mm", r->b);
    if (Uses_Net_Section(r) && r->b_net > 0.01 && r->b_net < r->b - 0.01)
        Write_OLI_Line(stream, ",  Netto-Breite b╬\\net╬r = %.1lf mm"_cp, r->b_net);
    if (r->compression && r->section_class == 4)
        Write_OLI_Line(stream, ",  wirksame Breite b╬\\eff╬r = %.1lf mm"_cp, r->b_eff);
    Write_OLI_Line(stream, ",  ");
    Print_Material_Record(&r->material, stream, 0, flags, "");  // ends its line
    if (r->compression) {
        Write_OLI_Line(stream, "%sDruck: Querschnittsklasse %d", LinePrefixText, r->section_class);
        const char* description = Class_Description(r->section_class);
        if (description != nullptr) Write_OLI_Line(stream, " ╬S(%s)╬r"_cp, description);
        Write_OLI_Line(stream, "\n");
    }
    Write_OLI_Line(stream, "\n");
    if (Uses_Net_Section(r))
        Write_OLI_Line(stream, "%sMaterialsicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf"_cp, LinePrefixText,
                       r->gamma_M0, r->gamma_M2);
    else
        Write_OLI_Line(stream, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf"_cp, LinePrefixText, r->gamma_M0);
    Write_OLI_Line(stream, "%s", r->standard_factors ? "  (genormt)" : "  (benutzerdefiniert)");
    Write_OLI_Line(stream, "\n");
}
