// Section values of a profile from closed formulas (round bars, stocky flat bars) or from the
// section engine's analysis of its thin-walled model, in N and mm.
//
// State: PlasticModuliFlag, 0 at start, set and read by its two accessors.
#include "section_records/profile_section_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/base.h"
#include "catalogues/catalogues.h"
#include "section_engine/section_engine.h"
#include "section_records/profile_section_model.h"
#include "section_records/rectangle_torsion.h"

namespace {

int PlasticModuliFlag = 0;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegrees = 57.29577951308232;

bool Is_I_Shape(int type) { return Is_Profile_Type_of_Family(4, type) != 0; }

double Significant(double value) { return std::fabs(value) < 0.001 ? 0.0 : value; }

void Clear_Values(ProfileRecord& p) {
    p.A = p.y_s = p.z_s = p.y_M = p.z_M = 0.0;
    p.I_y = p.I_z = p.I_yz = p.I_T = p.I_w = p.alpha = 0.0;
    p.W_pl_y = p.W_pl_z = 0.0;
}

// Factor on the engine's torsion constant of a rolled profile whose root radius exceeds its plate
// thicknesses (the thin-walled model leaves out the material of large fillets).
double Rolled_Torsion_Factor(const ProfileRecord& p) {
    if (!p.rolled) return 1.0;
    if (Is_I_Shape(p.type))
        return std::max(p.r_o, p.r_u) > std::max({p.t_fo, p.t_fu, p.t_w}) ? 1.3 : 1.0;
    switch (p.type) {
        case PROFILE_C: case PROFILE_T: case PROFILE_U: case PROFILE_HALF_I:
            return p.r_o > std::max(p.t_w, p.t_fo) ? 1.12 : 1.0;
        case PROFILE_Z: return std::max(p.r_o, p.r_u) > std::max(p.t_w, p.t_fo) ? 1.12 : 1.0;
        case PROFILE_ANGLE: return p.r_o > std::max(p.t_w, p.t_fo) ? 0.99 : 1.0;
        default: return 1.0;
    }
}

// The horizontal centroid coordinate of the record from the engine's centroid Y (mm): Y less the
// model's y of the type's reference edge.
double Reference_y_s(const ProfileRecord& p, double Y, int mirrored) {
    switch (p.type) {
        case PROFILE_FLAT_BAR: return Y - p.t_w / 2.0;
        case PROFILE_ROUND_BAR: case PROFILE_TUBE: return -p.h / 2.0;
        case PROFILE_ANGLE: return mirrored ? -p.b_fo / 2.0 - Y : Y - p.b_fo / 2.0;
        case PROFILE_C: case PROFILE_RHS: case PROFILE_T: case PROFILE_U: case PROFILE_Z: case PROFILE_HALF_I:
            return Y - p.b_fo / 2.0;
        case PROFILE_BOX: return Y - std::max(p.b_fo + 2.0 * p.b_ueo, p.b_fu + 2.0 * p.b_ueu) / 2.0;
        default: return Is_I_Shape(p.type) ? Y - std::max(p.b_fo, p.b_fu) / 2.0 : Y;
    }
}

// A flat bar on its own (without stiffener groups or ineffective zones): one solid rectangle.
bool Single_Rectangle(const ProfileRecord& p, const SectionStiffenerGroup* groups, const IneffectiveZoneTable* zones) {
    return p.type == PROFILE_FLAT_BAR && groups == nullptr && zones == nullptr;
}

// The end correction of St. Venant's torsion constant of a welded section: the engine's
// thin-walled sum over the plates' centre lines, sum l t³/3, takes every free plate end as if the
// strip ran on; each free end of a plate t thick takes 0.105 t⁴ off (the series of the rectangle,
// beta = 1/3 - 0.21 t/l, shared by its two ends).  A free end is a line end that no other line
// meets: the two tips of each flange of an I, the tip of each flange of a channel or Z, the
// three tips of a T, the two of an angle, the outer end of each stiffener flat or T flange, the
// edges of an ineffective zone; a web between two flanges has none.  The overlap of the centre
// lines at each junction stays counted, standing in for the junction's extra stiffness: the
// result lies 1 to 3 % below the exact Prandtl solution of the sharp-cornered outline, where the
// bare sum lay 1.5 to 4 % above it (EN 1993-1-5 9.2.1(8), torsion stresses M_x t / I_T and
// lateral-torsional buckling are on the unsafe side with a high I_T).  mm⁴, from the engine's
// model as built.
double Free_End_Correction(void) {
    double sum = 0.0;
    for (const DWQBLine* l = Get_DWQB_Model()->line_head; l != nullptr; l = l->next) {
        auto end = [&sum](const DWQBNode* n, double t_cm) {
            const double t = t_cm / 0.1;
            if (n != nullptr && n->use_count == 1) sum += 0.105 * t * t * t * t;
        };
        end(l->start, l->t_a);
        end(l->end, l->t_e);
    }
    return sum;
}

// The published St. Venant constant (mm⁴) of a catalogue profile whose dimensions are still the
// catalogue's (EN 10365 and the sales programmes give I_t for the rolled outline with its root
// radii; the engine's thin-walled model with a factor on large fillets lies up to 9 % from it,
// HE 200 B 64.3 cm⁴ against 59.28); 0 when the catalogue has no such profile or no value.
double Catalogue_Torsion_Constant(const ProfileRecord& p) {
    if (p.source != PROFILE_ROLLED || !p.rolled) return 0.0;
    char name[PROFILE_NAME_SIZE];
    std::snprintf(name, sizeof name, "%s", p.name);
    Trim_Blanks(name);
    if (name[0] == '\0') return 0.0;
    const ProfileTableRecord* entry = Find_Profile_By_Name(name);
    if (entry == nullptr) return 0.0;
    auto same = [](double mm, float cm) { return std::fabs(mm - 10.0 * cm) < 0.01; };
    const float* v = entry->values;
    if (!same(p.h, v[PROFILE_VALUE_H]) || !same(p.t_w, v[PROFILE_VALUE_T_W])) return 0.0;
    if (p.type != PROFILE_FLAT_BAR && p.type != PROFILE_ROUND_BAR && p.type != PROFILE_TUBE &&
        (!same(p.b_fo, v[PROFILE_VALUE_B]) || !same(p.t_fo, v[PROFILE_VALUE_T_F])))
        return 0.0;
    return v[PROFILE_VALUE_I_T] > 0.0f ? 1e4 * v[PROFILE_VALUE_I_T] : 0.0;
}

// Stiffeners or ineffective zones that change the model of the bare profile.
bool Has_Model_Parts(const SectionStiffenerGroup* groups, const IneffectiveZoneTable* zones) {
    for (int g = 0; g < 3; ++g) {
        if (groups != nullptr && groups[g].count > 0) return true;
        if (zones != nullptr)
            for (int i = 0; i < SUBPANEL_SLOTS; ++i)
                if (zones[g].width[i] > 0.001 || zones[g].inner[i] > 0.001) return true;
    }
    return false;
}

// 1 when a used stress point lies on no line.
int Unassigned_Point(int point_count, const StressPoint* points) {
    for (int i = 0; i < point_count; ++i)
        if (points[i].location >= 0 && points[i].line == 0) return 1;
    return 0;
}

}  // namespace

double Get_Profile_Axis_y_s(const ProfileRecord* profile) {
    return profile != nullptr ? Reference_y_s(*profile, 0.0, 0) : 0.0;
}

int Set_Plastic_Moduli_Wanted(int flag) { return PlasticModuliFlag = flag; }

int Get_Plastic_Moduli_Wanted(void) { return PlasticModuliFlag; }

int Calc_Profile_Section_Values(ProfileRecord* profile, const SectionStiffenerGroup* groups,
                                const IneffectiveZoneTable* zones, int mirrored, int point_count, StressPoint* points) {
    if (profile == nullptr) return 1;
    ProfileRecord& p = *profile;
    // Imported sections have their values in the cross-section library, which this build does not
    // reach: they cannot be determined here.
    if (p.source == PROFILE_IMPORTED) return 1;
    if (points == nullptr) point_count = 0;
    point_count = std::max(0, std::min(point_count, static_cast<int>(STRESS_POINT_SLOTS)));
    Clear_Values(p);

    // A catalogue profile takes its published I_T; stiffeners and zones add what they change in
    // the engine's model (their thin-walled sums less their free ends), so the bare profile's
    // engine value is taken first: the model of the whole section is built last.
    const double catalogue_I_T = Catalogue_Torsion_Constant(p);
    double bare_I_T = 0.0;
    if (catalogue_I_T > 0.0 && Has_Model_Parts(groups, zones)) {
        Build_Profile_Section_Model(&p, nullptr, nullptr, mirrored, 0, nullptr);
        if (Calc_DWQB_Model() == 0 && Get_DWQB_Model()->DWQBStatus == 0)
            bare_I_T = Get_DWQB_Model()->results.I_t * 1e4 - Free_End_Correction();
    }

    Build_Profile_Section_Model(&p, groups, zones, mirrored, point_count, points);
    int r = Calc_DWQB_Model();
    const bool wanted = PlasticModuliFlag != 0;

    if (p.type == PROFILE_ROUND_BAR) {
        double R = p.h / 2.0;
        p.A = kPi * R * R;
        p.z_s = R, p.y_s = -R;
        p.I_y = p.I_z = kPi * R * R * R * R / 4.0;
        p.I_T = kPi * R * R * R * R / 2.0;
        p.I_w = 0.0;
        if (wanted) p.W_pl_y = p.W_pl_z = 4.0 * R * R * R / 3.0;
        if (point_count == 0) return r;
    } else if (Single_Rectangle(p, groups, zones) &&
               std::max(p.h, p.t_w) / std::max(std::min(p.h, p.t_w), 1e-12) < 5.001) {
        p.A = p.h * p.t_w;
        p.z_s = p.h / 2.0, p.y_s = -p.t_w / 2.0;
        p.I_y = p.t_w * p.h * p.h * p.h / 12.0;
        p.I_z = p.h * p.t_w * p.t_w * p.t_w / 12.0;
        p.I_T = Calc_Rectangle_Torsion_Values(p.t_w, p.h, nullptr);
        p.I_w = 0.0;
        if (wanted) {
            p.W_pl_y = p.t_w * p.h * p.h / 4.0;
            p.W_pl_z = p.h * p.t_w * p.t_w / 4.0;
        }
        if (point_count == 0) return r;
    }

    // The engine's values.  An analysis that failed, or ended with a singular section (status 5),
    // gives no values: the caller reports the section as not determinable.
    const DWQBModel* model = Get_DWQB_Model();
    const DWQBResults& e = model->results;
    int result = 0;
    if (r == 0 && model->DWQBStatus != 0) r = model->DWQBStatus;
    if (r != 0) {
        result = r;
    } else if (e.A < 0.001) {
        result = 1;
    } else {
        Clear_Values(p);
        p.A = Significant(e.A * 100.0);
        p.y_s = Significant(Reference_y_s(p, e.y_s * 10.0, mirrored));
        p.z_s = Significant(p.type == PROFILE_ROUND_BAR || p.type == PROFILE_TUBE ? p.h / 2.0 : e.z_s * 10.0);
        p.y_M = Significant((e.y_M - e.y_s) * 10.0);
        p.z_M = Significant((e.z_M - e.z_s) * 10.0);
        p.I_y = Significant(e.I_y * 1e4);
        p.I_z = Significant(e.I_z * 1e4);
        p.I_yz = Significant(e.I_yz * 1e4);
        p.I_T = Significant(e.I_t * 1e4 * Rolled_Torsion_Factor(p));
        // A flat bar is one solid rectangle: St. Venant's constant, not the engine's thin-walled
        // L t³/3 (6-11 % high for the flats of stiffeners, EN 1993-1-5 9.2.1(8)).
        if (Single_Rectangle(p, groups, zones)) {
            p.I_T = Calc_Rectangle_Torsion_Values(p.t_w, p.h, nullptr);
        } else if (catalogue_I_T > 0.0) {
            const double parts = Has_Model_Parts(groups, zones) ? e.I_t * 1e4 - Free_End_Correction() - bare_I_T : 0.0;
            p.I_T = std::max(0.0, catalogue_I_T + parts);
        } else if (!p.rolled && p.I_T > 0.0) {
            p.I_T = std::max(0.0, p.I_T - Free_End_Correction());
        }
        p.I_w = Significant(e.I_w * 1e6);
        p.alpha = Significant(e.alpha * kDegrees);
        if (wanted) {
            DWQBPlasticModuli moduli;
            if (Calc_DWQB_Plastic_Moduli(&moduli) == 0 || moduli.blocks[DWQB_MODULI_Y].W_pl < 0.0 ||
                moduli.blocks[DWQB_MODULI_Z].W_pl < 0.0) {
                result = 1;
            } else {
                p.W_pl_y = Significant(moduli.blocks[DWQB_MODULI_Y].W_pl * 1000.0);
                p.W_pl_z = Significant(moduli.blocks[DWQB_MODULI_Z].W_pl * 1000.0);
            }
        }
    }
    if (result == 0 && Unassigned_Point(point_count, points)) return 1;
    return result;
}
