// Transformation, options and update of the general section model; strain-state forms, the
// global integration flags and result scales, coordinate transfers and the neutral axis.
//
// State kept here: the integration flags word (0 at start) and the result scales (1.0 and off
// at start).  Update rules: status bit 0x1 = nodes transformed for the transformation last
// applied, 0x2 = strain limits, 0x4 = compiled lines, 0x10000 = prestrain status (0x20000).
#include "general_section/general_section_transform.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "general_section/general_section_integration.h"
#include "general_section/general_section_laws.h"

namespace {

int IntegrationFlags = 0;
double ResultScales[4] = {1.0, 1.0, 1.0, 1.0};
bool ResultScalesOn = false;

void Invert_In_Place(MaskTransformation& t) {
    if (t.y0 == 0.0 && t.z0 == 0.0) {
        t.angle = -t.angle;
        return;
    }
    double c = std::cos(t.angle), s = std::sin(t.angle);
    MaskTransformation inverse{-(t.y0 * c + t.z0 * s), t.y0 * s - t.z0 * c, -t.angle};
    t = inverse;
}

MaskTransformation Transformation_Of(double y0, double z0, double angle, int option) {
    MaskTransformation t{y0, z0, angle};
    if ((option & 1) != 0) Invert_In_Place(t);
    return t;
}

}  // namespace

// ---- transformation, options and update ----

int Set_Mask_Transformation(MaskSection* section, double y0, double z0, double angle, int option) {
    if (section == nullptr) return 0;
    section->transformation = Transformation_Of(y0, z0, angle, option);
    return 1;
}

int Set_Mask_Transformation_From(MaskSection* section, const MaskTransformation* record,
                                 int option) {
    if (section == nullptr || record == nullptr) return 0;
    if (record != &section->transformation) section->transformation = *record;
    if ((option & 1) != 0) Invert_In_Place(section->transformation);
    return 1;
}

int Invert_Mask_Transformation(const MaskTransformation* in, MaskTransformation* out, int option) {
    if (in == nullptr || out == nullptr) return 0;
    if (in != out) *out = *in;
    if ((option & 1) != 0) Invert_In_Place(*out);
    return 1;
}

int Transform_Mask_Triple(const MaskTriple* in, double dy, double dz, double angle,
                          MaskTriple* out) {
    if (out == nullptr) return 0;
    if (in == nullptr) {
        *out = MaskTriple{{0.0, 0.0, 0.0}, 0};
        return 0;
    }
    double c = std::cos(angle), s = std::sin(angle);
    double g0 = in->g[0], gy = in->g[1], gz = in->g[2];
    out->g[0] = g0 + dy * gy + dz * gz;
    out->g[1] = c * gy + s * gz;
    out->g[2] = c * gz - s * gy;
    out->flags = in->flags;
    return 1;
}

int Set_Mask_Calc_Options(MaskSection* section, const MaskCalcOptions* options) {
    if (section == nullptr) return 0;
    MaskCalcOptions o = options != nullptr ? *options : MaskCalcOptions{0, 0, 0.0};
    if (o.flags != section->options.flags || o.reserved != section->options.reserved ||
        std::memcmp(&o.factor, &section->options.factor, sizeof o.factor) != 0) {
        section->options = o;
        section->flags &= ~MaskLinesCompiled;
    }
    return 1;
}

int Get_Mask_Calc_Options(const MaskSection* section, MaskCalcOptions* options) {
    if (section == nullptr || options == nullptr) return 0;
    *options = section->options;
    return 1;
}

int Get_Mask_Group_Options(MaskCalcOptions* options, const MaskGroup* group) {
    if (options == nullptr) return 0;
    *options = group != nullptr ? group->options : MaskCalcOptions{0, 0, 1.0};
    return 1;
}

int Swap_Mask_Group_Options(MaskOptionPair* pair, MaskGroup* group,
                            const MaskCalcOptions* options) {
    if (pair == nullptr) return 0;
    if (group != nullptr && options != nullptr) {
        pair->flags = group->options.flags;
        pair->factor = group->options.factor;
        group->options = *options;
    } else {
        pair->flags = 0;
        pair->factor = 1.0;
    }
    return 1;
}

int Get_Mask_Group_Law_Parameters(double* block, const MaskGroup* group) {
    if (block == nullptr) return 0;
    for (int i = 0; i < 14; i++) block[i] = 0.0;
    const MaskStressStrainLine* line =
        group != nullptr ? group->line : Find_Built_In_Stress_Strain_Line("B35");
    if (line != nullptr) std::memcpy(block, line->parameters, 14 * sizeof(double));
    return 1;
}

int Swap_Mask_Group_Law_Parameters(double* block, MaskGroup* group, const double* parameters) {
    if (block != nullptr) Get_Mask_Group_Law_Parameters(block, group);
    if (group != nullptr && group->line != nullptr && parameters != nullptr)
        std::memcpy(group->line->parameters, parameters, 14 * sizeof(double));
    return 1;
}

int Set_Mask_Group_Prestrain(MaskGroup* group, const MaskTriple* state) {
    if (group == nullptr) return 0;
    if (Is_Mask_Triple_Set(state))
        group->own_strain = *state;
    else
        group->own_strain = MaskTriple{{0.0, 0.0, 0.0}, 0};
    return 1;
}

int Update_Mask_Prestrain_Status(MaskSection* section) {
    if (section == nullptr) return 0;
    section->flags &= ~MaskGroupPrestrainPresent;
    int saved = Get_Mask_Integration_Flags();
    Set_Mask_Integration_Flags(MaskIntegrateOwnStrains);
    int n = Get_Mask_Group_Count(section);
    for (int i = 0; i < n; i++) {
        const MaskGroup* group = Get_Mask_Group(section, i);
        if (group != nullptr && Is_Mask_Triple_Set(&group->own_strain)) {
            section->flags |= MaskGroupPrestrainPresent;
            break;
        }
    }
    Set_Mask_Integration_Flags(saved);
    section->flags |= MaskPrestrainStatusValid;
    return 1;
}

int Update_Mask_Section(MaskSection* section, int mask) {
    if (section == nullptr) return 0;
    section->flags &= ~(mask & 0x10007);
    int result = 1;
    const MaskTransformation& t = section->transformation;
    const MaskTransformation& a = section->applied;
    if ((section->flags & MaskNodesTransformed) == 0 || t.y0 != a.y0 || t.z0 != a.z0 ||
        t.angle != a.angle) {
        double c = std::cos(t.angle), s = std::sin(t.angle);
        int n = Get_Mask_Node_Count(section);
        for (int i = 0; i < n; i++) {
            MaskNode* node = Get_Mask_Node(section, i);
            if (node == nullptr) continue;
            double dy = node->y - t.y0, dz = node->z - t.z0;
            node->yt = c * dy + s * dz;
            node->zt = c * dz - s * dy;
        }
        section->applied = t;
        section->flags |= MaskNodesTransformed;
    }
    if ((section->flags & MaskLimitsValid) == 0)
        result &= Calc_Mask_Section_Strain_Limits(section);
    if ((section->flags & MaskLinesCompiled) == 0) {
        section->flags &= ~MaskHullValid;
        result &= Compile_Mask_Section_Lines(section);
    }
    if ((section->flags & MaskPrestrainStatusValid) == 0)
        result &= Update_Mask_Prestrain_Status(section);
    return result;
}

// ---- strain states ----

int Convert_Mask_Linear_To_Polar(const double* linear, MaskStrainState* polar) {
    if (linear == nullptr || polar == nullptr) return 0;
    double k1 = linear[1], k2 = linear[2];
    double kk = k1 * k1 + k2 * k2;
    polar->strain = linear[0];
    polar->factor = linear[3];
    polar->curvature = std::sqrt(kk);
    if (kk > 0.0) {
        double a = std::atan2(k2, k1);
        if (a < 0.0) a += 2.0 * std::numbers::pi;
        polar->angle = a;
    } else {
        polar->angle = 0.0;
    }
    return 1;
}

int Convert_Mask_Polar_To_Linear(const MaskStrainState* polar, double* linear) {
    if (polar == nullptr || linear == nullptr) return 0;
    linear[0] = polar->strain;
    linear[1] = polar->curvature * std::cos(polar->angle);
    linear[2] = polar->curvature * std::sin(polar->angle);
    linear[3] = polar->factor;
    return 1;
}

int Make_Mask_Own_Strain_State(const MaskTriple* triple, double f, MaskStrainState* polar) {
    if (triple == nullptr || polar == nullptr) return 0;
    double linear[4] = {-f * triple->g[0], -f * triple->g[1], -f * triple->g[2], 0.0};
    return Convert_Mask_Linear_To_Polar(linear, polar);
}

int Add_Mask_Strain_States(const MaskStrainState* a, const MaskStrainState* b,
                           MaskStrainState* out) {
    if (out == nullptr) return 0;
    const MaskStrainState zero{0.0, 0.0, 0.0, 0.0};
    const MaskStrainState& A = a != nullptr ? *a : zero;
    const MaskStrainState& B = b != nullptr ? *b : zero;
    double gy = A.curvature * std::cos(A.angle) + B.curvature * std::cos(B.angle);
    double gz = A.curvature * std::sin(A.angle) + B.curvature * std::sin(B.angle);
    MaskStrainState sum;
    sum.strain = A.strain + B.strain;
    sum.factor = A.factor + B.factor;
    sum.curvature = std::sqrt(gy * gy + gz * gz);
    sum.angle = sum.curvature != 0.0 ? std::atan2(gz, gy) : 0.0;
    *out = sum;
    return 1;
}

int Sum_Mask_Strain_States(const MaskStrainState* a, const MaskStrainState* b,
                           MaskStrainState* out) {
    if (out == nullptr) return 0;
    return Add_Mask_Strain_States(a, b, out);
}

int Calc_Mask_State_Strain(const MaskSection* /*section*/, const MaskStrainState* state, double y,
                           double z, double* strain) {
    if (state == nullptr || strain == nullptr) return 0;
    *strain = state->strain +
              state->curvature * (std::cos(state->angle) * y + std::sin(state->angle) * z);
    return 1;
}

double Calc_Mask_Triple_Strain(const MaskTriple* triple, double y, double z) {
    if (!Is_Mask_Triple_Set(triple)) return 0.0;
    return triple->g[0] + triple->g[1] * y + triple->g[2] * z;
}

int Is_Mask_Triple_Set(const MaskTriple* triple) {
    if ((IntegrationFlags & MaskIntegrateOwnStrains) == 0 || triple == nullptr) return 0;
    if ((triple->flags & MaskTripleActive) == 0) return 0;
    return triple->g[0] != 0.0 || triple->g[1] != 0.0 || triple->g[2] != 0.0 ? 1 : 0;
}

int Has_Mask_Section_Prestrain(const MaskSection* section) {
    if (section == nullptr || (IntegrationFlags & MaskIntegrateOwnStrains) == 0) return 0;
    return (section->flags & MaskGroupPrestrainPresent) != 0 ? 1 : 0;
}

// ---- global flags and scales ----

int Get_Mask_Integration_Flags(void) {
    return IntegrationFlags;
}

void Set_Mask_Integration_Flags(int flags) {
    IntegrationFlags = flags;
}

int Set_Mask_Result_Scales(const double* scales) {
    for (int i = 0; i < 4; i++) ResultScales[i] = scales != nullptr ? scales[i] : 1.0;
    ResultScalesOn = scales != nullptr;
    return 1;
}

const double* Get_Mask_Result_Scales(double* block) {
    if (block != nullptr) std::memcpy(block, ResultScales, sizeof ResultScales);
    if (!ResultScalesOn) return nullptr;
    return block != nullptr ? block : ResultScales;
}

int Multiply_Mask_Values(double* a, const double* b) {
    if (a == nullptr || b == nullptr) return 0;
    for (int i = 0; i < 4; i++) a[i] *= b[i];
    return 1;
}

int Apply_Mask_Result_Scales(double* values) {
    if (values == nullptr) return 0;
    if (ResultScalesOn) Multiply_Mask_Values(values, ResultScales);
    return 1;
}

void Reset_Mask_Integration_Globals(void) {
    IntegrationFlags = 0;
    Set_Mask_Result_Scales(nullptr);
    MaskLinePrestrainFactor = 1.0;
}

// ---- transfers ----

int Move_Mask_Strain_State(const MaskStrainState* in, double y0, double z0, double angle,
                           int option, MaskStrainState* out) {
    if (in == nullptr || out == nullptr) return 0;
    MaskTransformation t = Transformation_Of(y0, z0, angle, option);
    MaskStrainState s = *in;
    s.strain += s.curvature * (std::cos(s.angle) * t.y0 + std::sin(s.angle) * t.z0);
    s.angle -= t.angle;
    *out = s;
    return 1;
}

int Move_Mask_Strain_State_By(const MaskStrainState* in, const MaskTransformation* t, int option,
                              MaskStrainState* out) {
    if (t == nullptr) return 0;
    return Move_Mask_Strain_State(in, t->y0, t->z0, t->angle, option, out);
}

int Move_Mask_Resultants(const double* in, double y0, double z0, double angle, int option,
                         double* out) {
    if (in == nullptr || out == nullptr) return 0;
    MaskTransformation t = Transformation_Of(y0, z0, angle, option);
    double N = in[0], S = in[3];
    double My = in[1] - t.z0 * N;
    double Mz = in[2] + t.y0 * N;
    if (t.angle != 0.0) {
        double c = std::cos(t.angle), s = std::sin(t.angle);
        double my = c * My + s * Mz;
        Mz = c * Mz - s * My;
        My = my;
    }
    out[0] = N;
    out[1] = My;
    out[2] = Mz;
    out[3] = S;
    return 1;
}

int Move_Mask_Resultants_By(const double* in, const MaskTransformation* t, int option,
                            double* out) {
    if (t == nullptr) return 0;
    return Move_Mask_Resultants(in, t->y0, t->z0, t->angle, option, out);
}

int Return_Mask_Resultants(const double* in, double y0, double z0, double angle, int option,
                           double* out) {
    if (in == nullptr || out == nullptr) return 0;
    MaskTransformation t = Transformation_Of(y0, z0, angle, option);
    double N = in[0], S = in[3];
    double My = in[1], Mz = in[2];
    if (t.angle != 0.0) {
        double c = std::cos(t.angle), s = std::sin(t.angle);
        double my = c * My - s * Mz;
        Mz = c * Mz + s * My;
        My = my;
    }
    out[0] = N;
    out[1] = My + t.z0 * N;
    out[2] = Mz - t.y0 * N;
    out[3] = S;
    return 1;
}

int Return_Mask_Resultants_By(const double* in, const MaskTransformation* t, int option,
                              double* out) {
    if (t == nullptr) return 0;
    return Return_Mask_Resultants(in, t->y0, t->z0, t->angle, option, out);
}

int Calc_Mask_Neutral_Axis(const MaskSection* section, const MaskStrainState* state, double* out) {
    if (section == nullptr || state == nullptr || out == nullptr) return 0;
    double a = state->angle, e0 = state->strain, k = state->curvature;
    out[0] = a < -std::numbers::pi / 2.0 ? a + 2.5 * std::numbers::pi : a + std::numbers::pi / 2.0;
    double d;
    if (k == 0.0 || std::fabs(k) * 1e10 < std::fabs(e0))
        d = e0 * k > 0.0 ? -1e10 : 1e10;
    else
        d = -e0 / k;
    out[1] = d * std::cos(a);
    out[2] = d * std::sin(a);
    return 1;
}
