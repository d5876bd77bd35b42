// Basic weld component: lifecycle, input check and the resistance of the seam after
// EN 1993-1-8 4.5.3 (simplified method: F_w,Rd = f_vw,d a per unit length; directional method:
// f1w,d and f2w,d), doubled for a two-sided fillet weld.  No state.
#include "fasteners/weld_component.h"

#include <cmath>
#include <cstring>

#include "base/base.h"
#include "printlist/printlist.h"

namespace {

constexpr double kZero = 0.001;

// The "Widerstand < 0" / "= 0" line of a resistance value; 1 when the value is not positive.
int Reject_Resistance(double value, FILE* stream) {
    if (value < -kZero) {
        Write_OLI_Line(stream, "%s╬HWiderstand < 0 %s\n"_cp, LinePrefixText, Get_Verdict_Failed_Marks());
        return 1;
    }
    if (value <= kZero) {
        Write_OLI_Line(stream, "%s╬HWiderstand = 0 %s\n"_cp, LinePrefixText, Get_Verdict_Warning_Marks());
        return 1;
    }
    return 0;
}

// A line indented by 0.3 cm more than the current paragraph.
void Indented_Start(void) { Set_OLI_Left_Indent(Get_OLI_Left_Indent() + 0.3); }
void Indented_End(void) { Set_OLI_Left_Indent(Get_OLI_Left_Indent() - 0.3); }

}  // namespace

void Reset_Weld_Component(WeldComponentRecord* r) {
    if (r == nullptr) return;
    std::memset(static_cast<void*>(r), 0, sizeof *r);
    r->standard_factors = 1;
    Init_Weld_Record(&r->weld);
    Reset_Plate_Record(&r->plate1);
    Reset_Plate_Record(&r->plate2);
}

void Clear_Weld_Component_Result(WeldComponentRecord* r) {
    if (r != nullptr) r->F_w_Rd = 0.0;
}

void Refresh_Weld_Component_Factor(WeldComponentRecord* r) {
    if (r == nullptr || !r->standard_factors) return;
    double factors[PARTIAL_FACTOR_BLOCK_SIZE] = {};
    if (Get_Partial_Factors_from_NAD(PARTIAL_FACTORS_EC3, factors) != nullptr) r->gamma_M2 = factors[2];
}

void Set_Weld_Component_Defaults(WeldComponentRecord* r) {
    if (r == nullptr) return;
    Reset_Weld_Component(r);
    Set_Default_Weld_Record(&r->weld);
    r->plate1.thickness = 13.0;
    r->plate2.thickness = 20.0;
    Set_Material_Defaults(&r->plate1.material);
    Set_Material_Defaults(&r->plate2.material);
    Refresh_Weld_Component_Factor(r);
}

void Copy_Weld_Component(const WeldComponentRecord* s, WeldComponentRecord* d) {
    if (d == nullptr) return;
    Reset_Weld_Component(d);
    if (s == nullptr) return;
    d->standard_factors = s->standard_factors;
    d->gamma_M2 = s->gamma_M2;
    d->packing_plate = s->packing_plate;
    d->t_p = s->t_p;
    d->one_sided = s->one_sided;
    d->method = s->method;
    d->check_mode = s->check_mode;
    Copy_Weld_Record(&s->weld, &d->weld);
    Copy_Plate_Record(&s->plate1, &d->plate1);
    Copy_Plate_Record(&s->plate2, &d->plate2);
}

int Check_Weld_Component_Input(WeldComponentRecord* r, FILE* stream, int print_all, int message_flag) {
    if (r == nullptr) return 0;
    int error = Check_Weld_Constructive_Limits(&r->weld, r->plate1.thickness, r->plate2.thickness, r->one_sided, 0,
                                               stream, message_flag, "", print_all);
    if (Check_Plate_Record(&r->plate1, stream, message_flag, 0x41, "Blech 1: ")) error = 1;
    if (Check_Plate_Record(&r->plate2, stream, message_flag, 0x41, "Blech 2: ")) error = 1;
    return error ? 1 : 0;
}

int Calc_Weld_Component_Resistance(WeldComponentRecord* r, FILE* stream, int level) {
    if (r == nullptr) return 1;
    r->F_w_Rd = 0.0;
    WeldCheckRecord check;
    PartialFactorSet factors;
    Init_Weld_Check_Record(&check);
    Clear_Partial_Factor_Set(&factors);
    factors.gamma_M2 = r->gamma_M2;
    check.partial_factors = &factors;
    Copy_Weld_Record(&r->weld, &check.weld);
    Copy_Plate_Record(&r->plate1, &check.plate1);
    Copy_Plate_Record(&r->plate2, &check.plate2);
    check.side = r->one_sided ? 1 : 0;
    const bool fillet = r->weld.weld_type == WELD_FILLET;
    if (fillet && r->packing_plate && r->t_p > 0.1) {
        check.packing_plate = 1;
        check.packing_thickness = r->t_p;
    }
    check.weld.full_length = 1;
    check.options = r->method ? WELD_OPTION_DIRECTIONAL : 0;
    if (r->check_mode) check.options |= WELD_OPTION_NO_CHECK;
    const bool butt_through = r->weld.weld_type == WELD_BUTT && r->weld.full_penetration;
    Check_Weld_Resistance(&check, stream, level, 0, "w");
    int flags = check.result_bits;

    // A packing plate asks for a larger throat (EN 1993-1-8 4.5.2).
    if (fillet && check.a_erf > kZero) {
        const double a = r->weld.throat;
        const double ratio = a > kZero ? check.a_erf / a : 1000.0;
        if (stream != nullptr) {
            Indented_Start();
            Write_OLI_Line(stream, "%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm  %s\n"_cp, LinePrefixText, a,
                           Get_Relation_Sign_LE(static_cast<float>(a), static_cast<float>(check.a_erf)), check.a_erf,
                           ratio < 1.001 ? Get_Verdict_Ok() : Get_Verdict_Not_Ok());
            Indented_End();
        }
        if (ratio >= 1.001) flags = check.result_bits = 1;
    }
    if (r->check_mode) return flags;

    const bool two_sided_fillet = fillet && !r->one_sided;
    if (r->method && !butt_through) {
        r->f1w_d = check.f_1wd;
        r->f2w_d = check.f_2wd;
        if (Reject_Resistance(r->f1w_d, stream) || Reject_Resistance(r->f2w_d, stream)) return 1;
        if (flags) return flags;
        if (two_sided_fillet) {
            r->f1w_d *= 2.0;
            r->f2w_d *= 2.0;
            if (stream != nullptr && level == 1)
                Write_OLI_Line(stream, "%sGesamt f╬\\1w,d╬r = %.1lf N/mm², f╬\\2w,d╬r = %.1lf N/mm²\n"_cp, LinePrefixText,
                               r->f1w_d, r->f2w_d);
            if (stream != nullptr && level > 1) {
                Indented_Start();
                Write_OLI_Line(stream, "%sbeidseitige Naht  ê  2%sf╬\\1w,d╬r = %.1lf N/mm²"_cp, LinePrefixText,
                               MultiplyDotText, r->f1w_d);
                Write_OLI_Line(stream, ", 2%sf╬\\2w,d╬r = %.1lf N/mm²\n"_cp, MultiplyDotText, r->f2w_d);
                Indented_End();
            }
        }
        return 0;
    }

    double F = check.f_w_rd;
    if (Reject_Resistance(F, stream)) return 1;
    if (flags) return flags;
    const bool has_length = r->weld.weld_length > kZero;
    if (has_length) {
        F = F * check.l_eff * 0.001;
        if (stream != nullptr && level > 1) {
            Indented_Start();
            Write_OLI_Line(stream, "%sNahtlänge l╬\\eff╬r = %.1lf mm  ê  F╬\\w,Rd╬r%sl╬\\eff╬r = %.1lf kN\n"_cp,
                           LinePrefixText, check.l_eff, MultiplyDotText, F * 0.001);
            Indented_End();
        }
    }
    if (two_sided_fillet) {
        F *= 2.0;
        if (stream != nullptr && level > 1) {
            Indented_Start();
            Write_OLI_Line(stream, "%sbeidseitige Naht  ê  2%sF╬\\w,Rd╬r ="_cp, LinePrefixText, MultiplyDotText);
            if (r->weld.weld_length >= 0.1)
                Write_OLI_Line(stream, " %.1lf kN\n", F * 0.001);
            else
                Write_OLI_Line(stream, " %.2lf kN/m\n", F * 0.001);
            Indented_End();
        }
    } else if (stream != nullptr && level == 1 && has_length) {
        Write_OLI_Line(stream, "%sGesamt F╬\\w,Rd╬r = %.1lf kN\n"_cp, LinePrefixText, F * 0.001);
    }
    r->F_w_Rd = F;
    return 0;
}

int Write_Weld_Component(FILE* stream, const WeldComponentRecord* r) {
    if (stream == nullptr || r == nullptr) return 1;
    if (std::fprintf(stream, " %d\n", WELD_COMPONENT_VERSION) < 0) return 1;
    if (std::fprintf(stream, " %lf %d %d %lf\n", r->gamma_M2, r->one_sided, r->packing_plate, r->t_p) < 0) return 1;
    if (Write_Weld_Record(stream, &r->weld) != 0) return 1;
    if (Write_Plate_Record(stream, &r->plate1) != 0 || Write_Plate_Record(stream, &r->plate2) != 0) return 1;
    if (std::fprintf(stream, " %d %d", r->standard_factors, r->method) < 0) return 1;
    if (std::fprintf(stream, " %d %d\n", 0, 0) < 0) return 1;
    ProfileRecord reserved;
    Reset_Profile_Record(&reserved);
    return Write_Profile_Record(stream, &reserved) != 0 ? 1 : 0;
}

int Read_Weld_Component(FILE* stream, WeldComponentRecord* r) {
    if (stream == nullptr || r == nullptr) return 1;
    int version = 0;
    if (std::fscanf(stream, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, WELD_COMPONENT_VERSION, 0)) return 1;
    if (version <= 0) return 0;
    if (std::fscanf(stream, "%lf%d%d%lf", &r->gamma_M2, &r->one_sided, &r->packing_plate, &r->t_p) != 4) return 1;
    if (!All_Finite({r->gamma_M2, r->t_p})) return 1;
    if (Read_Weld_Record(stream, &r->weld) != 0) return 1;
    if (Read_Plate_Record(stream, &r->plate1) != 0 || Read_Plate_Record(stream, &r->plate2) != 0) return 1;
    if (version >= 2 && std::fscanf(stream, "%d", &r->standard_factors) != 1) return 1;
    if (version >= 3 && std::fscanf(stream, "%d", &r->method) != 1) return 1;
    if (version >= 4) {
        int reserved1 = 0, reserved2 = 0;
        if (std::fscanf(stream, "%d%d", &reserved1, &reserved2) != 2) return 1;
        ProfileRecord scratch;
        Reset_Profile_Record(&scratch);
        if (Read_Profile_Record(stream, &scratch) != 0) return 1;
    }
    return 0;
}
