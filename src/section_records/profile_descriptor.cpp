// The profile as a section of the cross-section library: descriptor, user grade and stresses.
//
// State: ProfileSectionDescriptor with ProfileDescriptorInitialised; the user-grade numbers of
// material_grade_ids.cpp are fixed at their first use (101 list, 100 catalogue) and keep them.
#include "section_records/profile_descriptor.h"

#include <cmath>
#include <cstring>

#include "base/base.h"
#include "catalogues/catalogues.h"
#include "section_records/material_grade_ids.h"

namespace {

SectionDescriptor ProfileSectionDescriptor;
int ProfileDescriptorInitialised = 0;

constexpr int kDescriptorCaller = 100;      // caller number of the profile operations
constexpr int kValueRequestWord = 0x1E01E;  // value sets asked of the generator

// Stores the material with its own strengths as the user grade of its kind: the list user grade
// (101) for list steel and aluminium, the catalogue user grade (100) for catalogue steel.
void Register_User_Grade(const MaterialRecord& m) {
    const bool own = m.user_values != 0;
    const bool past_list = !own && m.grade == STEEL_GRADE_LIST_COUNT && (m.kind == 0 || m.kind == 1);
    if (!own && !past_list) return;
    if (own && m.kind != 0 && m.kind != 1 && m.kind != 2) return;
    int* number = m.kind == 1 ? &UserGradeNumberCatalogue : &UserGradeNumberList;
    const int family = m.kind == 1 ? 0x8000 : 0x18000;
    SteelGradeRecord grade{};
    if (*number < 0) {
        *number = m.kind == 1 ? 100 : 101;
        grade.id = *number | family;
        grade.limit = 40.0;
        grade.t_max = 80.0;
    } else {
        grade = *Get_Steel_Grade_By_Id(*number | family);
    }
    grade.name = "frei";
    grade.E = m.E;
    grade.G = m.G;
    grade.nu = m.nu;
    grade.alpha_T = m.alpha_T * 0.00001;
    grade.f_y = grade.f_y_above = m.f_y;
    grade.f_u = m.f_u;
    grade.factor = m.beta_w;
    Add_User_Steel_Grade(&grade);
}

// The ten start dimensions (cm) and the shape kind of a parametric profile; -1 when the type
// has no library shape.
int Shape_Of(const ProfileRecord& p, int mode, double d[DESCRIPTOR_DIMENSIONS]) {
    for (int i = 0; i < DESCRIPTOR_DIMENSIONS; ++i) d[i] = 0.0;
    const auto put = [d](std::initializer_list<double> values) {
        int i = 0;
        for (double v : values) d[i++] = 0.1 * v;
    };
    switch (p.type) {
    case PROFILE_FLAT_BAR:
        if (mode == 2) {
            put({p.h, p.t_w, p.t_w / 2, 0.001});  // two webs filling the width
            return DESCRIPTOR_RECTANGULAR_HOLLOW;
        }
        if (mode == 3) {
            put({p.h, p.t_w, 0.001, p.h / 2});  // two flanges filling the height
            return DESCRIPTOR_RECTANGULAR_HOLLOW;
        }
        // The library's flat bar is a × t with a across (y) and t along z: the profile's bar
        // stands with its thickness t_w across and its height h along z.
        put({p.t_w, 0, p.h});
        return DESCRIPTOR_FLAT_BAR;
    case PROFILE_ROUND_BAR: put({0, 0, p.h}); return DESCRIPTOR_ROUND_BAR;
    case PROFILE_ANGLE: put({p.h, p.b_fo, p.t_w, p.t_fo}); return DESCRIPTOR_ANGLE;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        if (p.b_fo == p.b_fu && p.t_fo == p.t_fu) {
            put({p.h, p.b_fo, p.t_w, p.t_fo});
            return DESCRIPTOR_I;
        }
        put({p.h, 0, p.t_w, 0, p.b_fo, p.b_fu, 0, 0, p.t_fo, p.t_fu});
        return DESCRIPTOR_I_UNEQUAL;
    case PROFILE_C:
    case PROFILE_U: put({p.h, p.b_fo, p.t_w, p.t_fo}); return DESCRIPTOR_CHANNEL;
    case PROFILE_RHS: put({p.h, p.b_fo, p.t_w, p.t_fo}); return DESCRIPTOR_RECTANGULAR_HOLLOW;
    case PROFILE_TUBE: put({p.h, p.h, p.t_w, p.t_w}); return DESCRIPTOR_ROUND_TUBE;
    case PROFILE_T:
    case PROFILE_HALF_I: put({p.h, p.b_fo, p.t_w, p.t_fo}); return DESCRIPTOR_T;
    case PROFILE_Z: put({p.h, (p.b_fo + p.t_w) / 2, p.t_w, p.t_fo}); return DESCRIPTOR_Z;
    case PROFILE_BOX: put({p.h, 0, p.t_w, 0, p.b_fo, p.b_fu, p.b_ueo, 0, p.t_fo, p.t_fu}); return DESCRIPTOR_BOX_INNER_PLATE;
    case PROFILE_TRAPEZOID: put({p.b_fo, p.h, p.t_fo, p.t_w}); return DESCRIPTOR_CHANNEL;
    default: return -1;
    }
}

}  // namespace

SectionDescriptor* Make_Profile_Section_Descriptor(const ProfileRecord* profile, int mode) {
    if (profile == nullptr) return nullptr;
    Register_User_Grade(profile->material);
    Set_Generator_Value_Options(kValueRequestWord);
    SectionDescriptor* d = &ProfileSectionDescriptor;
    if (!ProfileDescriptorInitialised) {
        Init_Section_Descriptor(d);
        ProfileDescriptorInitialised = 1;
    } else {
        Invalidate_DWQB_Section_Cache();
    }
    const int grade = Get_Material_Grade_Id(&profile->material);
    if (profile->source == PROFILE_ROLLED) {
        char name[PROFILE_NAME_SIZE];
        std::memcpy(name, profile->name, sizeof name);
        name[PROFILE_NAME_SIZE - 1] = '\0';
        Trim_Blanks(name);
        name[DESCRIPTOR_NAME_SIZE - 1] = '\0';
        if (!Init_Section_Descriptor_Profile(d, grade, kDescriptorCaller, name)) return nullptr;
    } else if (profile->source == PROFILE_PARAMETRIC) {
        double P[DESCRIPTOR_DIMENSIONS];
        const int kind = Shape_Of(*profile, mode, P);
        if (kind < 0) return nullptr;
        if (!Init_Section_Descriptor_Shape(d, grade, kDescriptorCaller, kind, 0, P, P)) return nullptr;
    } else if (profile->source != PROFILE_IMPORTED) {
        return nullptr;
    }
    return Calc_Section_Descriptor(d, 0.5, nullptr, GENERATOR_FORCES_PRINCIPAL) ? d : nullptr;
}

int Calc_Profile_Model_Stresses(const ProfileRecord* profile, double N, double M_y, double M_z, double V_y,
                                double V_z, double M_t, double M_tw, double M_w, double* sigma_max,
                                double* sigma_min, double* tau_max, double* fourth) {
    for (double* out : {sigma_max, sigma_min, tau_max, fourth})
        if (out) *out = 0.0;
    const double forces[] = {N, M_y, M_z, V_y, V_z, M_t, M_tw, M_w};
    bool any = false;
    for (double f : forces) any = any || std::fabs(f) >= 0.001;
    if (!any) return 0;
    if (Make_Profile_Section_Descriptor(profile, 0) == nullptr) return 1;
    Calc_DWQB_Section_Stresses(N, V_y, V_z, 100 * M_t, 100 * M_y, 100 * M_z, 100 * M_tw, 1e4 * M_w);
    const GeneratorTables* t = Get_Generator_Tables();
    if (sigma_max) *sigma_max = 10 * t->extremes[GENERATOR_SIGMA_MAX];
    if (sigma_min) *sigma_min = 10 * t->extremes[GENERATOR_SIGMA_MIN];
    if (tau_max) *tau_max = 10 * t->extremes[GENERATOR_TAU_MAX];
    if (fourth) *fourth = t->alpha;
    return 0;
}

void Reset_Profile_Section_Descriptor(void) {
    if (ProfileDescriptorInitialised) Release_Section_Descriptor(&ProfileSectionDescriptor);
    ProfileDescriptorInitialised = 0;
}
