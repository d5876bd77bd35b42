// Outline masks of the thin-walled section engine and their plastic values.
//
// State: two cache slots (default law, given law), each a mask or null with a failure flag;
// the default steel law, built once per run.  A mask refers to nothing of the engine once
// built: it is freed by Free_DWQB_Masks (from Reset_DWQB_Model) or when its slot is rebuilt.
#include "section_engine/dwqb_masks.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <numbers>

#include "section_engine/dwqb_area_values.h"
#include "section_engine/dwqb_outlines.h"
#include "section_engine/dwqb_tree.h"
#include "general_section/general_section.h"
#include "catalogues/catalogues.h"

namespace {

struct Slot {
    MaskSection* mask = nullptr;
    int failed = 0;
};
Slot Slots[2];

double DefaultLaw[14];
bool DefaultLawBuilt = false;

// User record of the mask build.
struct BuildRecord {
    MaskSection* mask;
    MaskGroup* group;
    MaskNode* first;
    MaskNode* last;
    const double* law;
    int count;
    int node_number;
    int edge_number;
    double y_M, z_M;
    double W0;           // target work: integral of omega_M^2
    double W;            // work of the fitted own strains
    double R[3];         // resultants of the fitted own strains: N, y, z
};

void Free_Section(MaskSection* s) {
    if (s == nullptr) return;
    s->flags &= ~MaskKeepSection;
    Free_Mask_Section(s);
}

int Mask_Enter_Root(DWQBResultNode*, void* user) {
    BuildRecord* b = static_cast<BuildRecord*>(user);
    b->count++;
    b->mask = New_Mask_Section(b->count, 0);
    return b->mask != nullptr ? 1 : 0;
}

// Appends a node at an outline point (cm) to the mask.
MaskNode* Add_Point(BuildRecord* b, double y, double z) {
    MaskNode* node = New_Mask_Node(++b->node_number, y * 0.01, z * 0.01);
    if (node == nullptr) return nullptr;
    if (!Add_Mask_Node(b->mask, node)) {
        Free_Mask_Node(node);
        return nullptr;
    }
    return node;
}

// Appends an edge to the mask and the current group.
bool Add_Edge(BuildRecord* b, MaskNode* from, MaskNode* to) {
    MaskEdge* e = New_Mask_Edge(++b->edge_number, from, to, 0.0);
    if (e == nullptr) return false;
    if (!Add_Mask_Edge(b->mask, e)) {
        Free_Mask_Edge(e);
        return false;
    }
    return Add_Edge_To_Mask_Area(b->group, e) != 0;
}

// Own strain state of the line's group: the warping ordinate about the shear centre fitted by
// a + b y + c z over the line's region (least squares), stored as 1e-4 times the fit.
void Fit_Line_Own_Strain(BuildRecord* b, DWQBResultNode* leaf) {
    auto v = [&](int p) { return DWQB_Value(leaf, p); };
    const double yM = b->y_M, zM = b->z_M;
    const double c = v(DWQB_V_REF_Z) * yM - v(DWQB_V_REF_Y) * zM;
    // centre-line integrals and sectorial integrals
    const double Al = v(DWQB_V_CL_A), Ly = v(DWQB_V_CL_INT_Y), Lz = v(DWQB_V_CL_INT_Z);
    const double Lyy = v(DWQB_V_CL_INT_YY), Lyz = v(DWQB_V_CL_INT_YZ), Lzz = v(DWQB_V_CL_INT_ZZ);
    const double Iw = v(DWQB_V_INT_W), Iyw = v(DWQB_V_INT_YW), Izw = v(DWQB_V_INT_ZW), Iww = v(DWQB_V_INT_WW);
    const double F0 = Iw + c * Al - yM * Lz + zM * Ly;
    const double F1 = Iyw + c * Ly - yM * Lyz + zM * Lyy;
    const double F2 = Izw + c * Lz - yM * Lzz + zM * Lyz;
    // integrals of the region
    const double A = v(DWQB_V_A), S1 = v(DWQB_V_INT_Y), S2 = v(DWQB_V_INT_Z);
    const double I11 = v(DWQB_V_INT_YY), I12 = v(DWQB_V_INT_YZ), I22 = v(DWQB_V_INT_ZZ);
    const double D11 = A * I11 - S1 * S1, D12 = A * I12 - S1 * S2, D22 = A * I22 - S2 * S2;
    const double G1 = A * F1 - S1 * F0, G2 = A * F2 - S2 * F0;
    const double D = D11 * D22 - D12 * D12;
    double fa = 0.0, fb = 0.0, fc = 0.0;
    MaskTriple triple{{0.0, 0.0, 0.0}, 0};
    if (D != 0.0) {
        fb = (D22 * G1 - D12 * G2) / D;
        fc = (D11 * G2 - D12 * G1) / D;
        fa = A != 0.0 ? (F0 - fb * S1 - fc * S2) / A : 0.0;
        triple = MaskTriple{{fa * 0.0001, fb * 0.01, fc * 0.01}, MaskTripleActive};
    }
    Set_Mask_Group_Prestrain(b->group, &triple);
    // integral of omega_M^2 over the line and of the fit over its region
    b->W0 += Iww + c * c * Al + yM * yM * Lzz + zM * zM * Lyy + 2.0 * c * Iw - 2.0 * yM * Izw +
             2.0 * zM * Iyw - 2.0 * c * yM * Lz + 2.0 * c * zM * Ly - 2.0 * yM * zM * Lyz;
    b->W += fa * fa * A + fb * fb * I11 + fc * fc * I22 + 2.0 * fa * fb * S1 + 2.0 * fa * fc * S2 +
            2.0 * fb * fc * I12;
    b->R[0] += fa * A + fb * S1 + fc * S2;
    b->R[1] += fa * S1 + fb * I11 + fc * I12;
    b->R[2] += fa * S2 + fb * I12 + fc * I22;
}

// Path-entry callback: the entry's line becomes a law, an area group and its outline polygon.
int Add_Line_To_Mask(DWQBPathEntry* entry, void* user) {
    BuildRecord* b = static_cast<BuildRecord*>(user);
    if (entry == nullptr || b == nullptr || entry->line == nullptr) return 1;
    DWQBLine* line = entry->line;
    b->count++;

    MaskStressStrainLine template_line{};
    std::memcpy(template_line.parameters, b->law, sizeof template_line.parameters);
    MaskStressStrainLine* law =
        New_Mask_Stress_Strain_Line(line->id, MaskLineTypeSteel, "DWQB", &template_line);
    if (law == nullptr) return 0;
    if (!Add_Mask_Stress_Strain_Line(b->mask, law)) {
        Free_Mask_Stress_Strain_Line(law);
        return 0;
    }
    MaskGroup* group = New_Mask_Area(line->id, law);
    if (group == nullptr) return 0;
    if (!Add_Mask_Group(b->mask, group)) {
        Free_Mask_Group(group);
        return 0;
    }
    b->group = group;
    DWQBResultNode* leaf = line->leaf;
    if (leaf == nullptr || leaf->kind == DWQB_KIND_SHEAR_LINE) return 1;

    // Polygon along the ten outline segments.
    b->first = b->last = nullptr;
    for (int slot = 0; slot < 10; slot++) {
        const DWQBOutlineSegment* seg = &line->outline[slot];
        if ((seg->flags & DWQB_SEGMENT_EMPTY) != 0 || (seg->flags & DWQB_SEGMENT_SET) == 0)
            continue;
        if (b->first == nullptr) {
            double y, z;
            Calc_DWQB_Outline_Segment_Point(-1.0, seg, &y, &z);
            b->first = b->last = Add_Point(b, y, z);
            if (b->first == nullptr) continue;
        }
        int steps = 2 * seg->point_count;
        if (steps < 1) steps = 1;
        for (int k = 1; k <= steps; k++) {
            double s = k == steps ? 1.0 : -1.0 + 2.0 * k / steps;
            double y, z;
            Calc_DWQB_Outline_Segment_Point(s, seg, &y, &z);
            MaskNode* node = Add_Point(b, y, z);
            if (node == nullptr) break;
            if (!Add_Edge(b, b->last, node)) break;
            b->last = node;
        }
    }
    if (b->first != nullptr && b->last != nullptr && !Add_Edge(b, b->last, b->first)) return 0;
    Fit_Line_Own_Strain(b, leaf);
    return 1;
}

// Balances the own strains of all groups: no resultant N, M_y, M_z over the section, and the
// same work as the warping ordinates about the shear centre.
int Balance_Mask_Prestrains(DWQBResultNode* root, void* user) {
    BuildRecord* b = static_cast<BuildRecord*>(user);
    const double A = DWQB_Value(root, DWQB_V_A), Sy = DWQB_Value(root, DWQB_V_INT_Y);
    const double Sz = DWQB_Value(root, DWQB_V_INT_Z), Iyy = DWQB_Value(root, DWQB_V_INT_YY);
    const double Iyz = DWQB_Value(root, DWQB_V_INT_YZ), Izz = DWQB_Value(root, DWQB_V_INT_ZZ);
    const double K[3][3] = {{A, Sy, Sz}, {Sy, Iyy, Iyz}, {Sz, Iyz, Izz}};
    auto det3 = [](const double m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
               m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    const double det = det3(K);
    const int n = Get_Mask_Group_Count(b->mask);
    if (det != 0.0) {
        const double rhs[3] = {-b->R[0], -b->R[1], -b->R[2]};
        double x[3];
        for (int k = 0; k < 3; k++) {  // Cramer's rule
            double M[3][3];
            for (int i = 0; i < 3; i++)
                for (int j = 0; j < 3; j++) M[i][j] = j == k ? rhs[i] : K[i][j];
            x[k] = det3(M) / det;
        }
        for (int i = 0; i < n; i++) {
            MaskGroup* g = Get_Mask_Group(b->mask, i);
            if (g == nullptr) continue;
            MaskTriple t = g->own_strain;
            t.g[0] += x[0] * 0.0001;
            t.g[1] += x[1] * 0.01;
            t.g[2] += x[2] * 0.01;
            t.flags |= MaskTripleActive;
            Set_Mask_Group_Prestrain(g, &t);
        }
        b->W += b->R[0] * x[0] + b->R[1] * x[1] + b->R[2] * x[2];
    }
    const double W0 = b->W0, W = b->W;
    if (std::fabs(W0 - W) > 1e-8 * (std::fabs(W0) + std::fabs(W)) &&
        std::fabs(W) > 1e-8 * std::fabs(W0)) {
        const double f = std::sqrt(std::fabs(W0 / W));
        for (int i = 0; i < n; i++) {
            MaskGroup* g = Get_Mask_Group(b->mask, i);
            if (g == nullptr) continue;
            MaskTriple t = g->own_strain;
            for (double& c : t.g) c *= f;
            Set_Mask_Group_Prestrain(g, &t);
        }
    }
    return 1;
}

// Limit state of one sense; fills the record when it succeeds.
void Calc_Plastic_Sense(MaskSection* mask, DWQBPlasticValues* r, const MaskCalcOptions& options,
                        double sigma, double y, double z, double theta, const double* scales,
                        int sense) {
    r->y = y;
    r->z = z;
    r->theta = theta;
    const int saved_flags = Get_Mask_Integration_Flags();
    MaskCalcOptions o = options;
    o.flags &= ~0x2000;
    Set_Mask_Calc_Options(mask, &o);
    const double sense_scales[2][4] = {{1.0, 1.0, 0.0, 0.0}, {1.0, 1.0, 1.0, 0.0}};
    Set_Mask_Result_Scales(sense_scales[sense]);
    Set_Mask_Integration_Flags(saved_flags & ~MaskIntegrateOwnStrains);

    MaskSectionForces F{{0.0, sigma, 0.0, 0.0}};
    MaskSolverControl control{1e-6, 100};
    MaskLimitStateResult limit{};
    int flags = 0;
    if (sense == 0) {
        limit.state = MaskStrainState{std::numbers::pi / 2, 0.0, 0.01, 0.0};
        flags = MaskLimitStartFromResult;
    }
    if (Iterate_Mask_Limit_Strain_State(mask, &F, 1.0, &control, &limit, flags)) {
        r->W_pl = 1e6 * limit.load_factor;
        double axis[3];
        Calc_Mask_Neutral_Axis(mask, &limit.state, axis);
        const double c = std::cos(theta), s = std::sin(theta);
        const double oy = axis[1] * 100.0, oz = axis[2] * 100.0;
        const double py = y + c * oy - s * oz, pz = z + s * oy + c * oz;
        r->phi_A = axis[0];
        const double phi = theta + axis[0];
        if (std::fabs(std::sin(phi)) < std::fabs(std::cos(phi))) {
            r->y_A = y;
            r->z_A = pz + (y - py) * std::tan(phi);
        } else {
            r->z_A = z;
            r->y_A = py + (z - pz) * std::cos(phi) / std::sin(phi);
        }
        o.flags |= 0x2000;
        Set_Mask_Calc_Options(mask, &o);
        const double ones[4] = {1.0, 1.0, 1.0, 1.0};
        Set_Mask_Result_Scales(ones);
        Set_Mask_Integration_Flags(saved_flags | MaskIntegrateOwnStrains);
        double R[4];
        Calc_Mask_Stress_Resultants(mask, &limit.state, 1.0, R);
        r->W_z = 1e6 * R[2] / sigma;
        r->W_omega = 1e8 * R[3] / sigma;
        r->kappa = limit.state.curvature;
        r->chi = limit.state.factor;
    }
    Set_Mask_Integration_Flags(saved_flags);
    Set_Mask_Calc_Options(mask, &options);
    Set_Mask_Result_Scales(scales);
}

}  // namespace

const double* Get_DWQB_Default_Mask_Law(void) {
    if (!DefaultLawBuilt) {
        const SteelGradeRecord* grade = Get_Steel_Grade_By_Id(STEEL_GRADE_DEFAULT_ID);
        const char* name = Get_Steel_Grade_Name_By_Id(STEEL_GRADE_DEFAULT_ID);
        if (grade != nullptr && name != nullptr && std::strcmp(name, "?????") != 0) {
            const DWQBSectionValues* axes = Get_DWQB_Principal_Axis_Record();
            const double t_mm = axes != nullptr ? axes->t_max * 10.0 : 0.0;  // cm -> mm
            const double f_yd = Get_Steel_Grade_Fy_By_Id(STEEL_GRADE_DEFAULT_ID, t_mm) / 1.1;
            Make_Bilinear_Steel_Law(grade->E, f_yd, 150.0, f_yd / 150.0, DefaultLaw);
        } else {
            Get_Mask_Group_Law_Parameters(DefaultLaw, nullptr);
        }
        DefaultLawBuilt = true;
    }
    return DefaultLaw;
}

int Build_DWQB_Outline_Mask(const double* law) {
    const int saved_flags = Get_Mask_Integration_Flags();
    Set_Mask_Integration_Flags(saved_flags | MaskIntegrateOwnStrains);
    const int slot = law == nullptr ? DWQB_MASK_DEFAULT : DWQB_MASK_MATERIAL;
    if (law == nullptr) law = Get_DWQB_Default_Mask_Law();
    Free_DWQB_Mask(slot);

    BuildRecord b{};
    b.law = law;
    const double* centre = Get_DWQB_Shear_Centre_Record();
    if (centre != nullptr) {
        b.y_M = centre[DWQB_SC_Y_M];
        b.z_M = centre[DWQB_SC_Z_M];
    }
    DWQBResultNode* root = Get_DWQB_Result_Buffer()->root;
    bool ok = root != nullptr && root->kind == DWQB_KIND_GROUP && Mask_Enter_Root(root, &b);
    if (ok) {
        DWQBVisitor visitor{};
        visitor.root_enter = Mask_Enter_Root;
        visitor.path_entry = Add_Line_To_Mask;
        visitor.root_leave = Balance_Mask_Prestrains;
        visitor.root_user = &b;
        visitor.path_user = &b;
        for (int i = 0; ok && i < root->count; i++)
            if (root->children[i] != nullptr && !Walk_Part(root->children[i], &visitor))
                ok = false;
    }
    if (ok) {
        Balance_Mask_Prestrains(root, &b);
        Update_Mask_Section(b.mask, 0);
        Slots[slot].mask = b.mask;
    } else {
        Free_Section(b.mask);
        Slots[slot].failed = 1;
    }
    Set_Mask_Integration_Flags(saved_flags);
    return ok ? 1 : 0;
}

MaskSection* Get_DWQB_Mask(int slot) {
    return slot == 0 || slot == 1 ? Slots[slot].mask : nullptr;
}

int Get_DWQB_Mask_Failed(int slot) {
    return slot == 0 || slot == 1 ? Slots[slot].failed : 0;
}

void Free_DWQB_Mask(int slot) {
    if (slot != 0 && slot != 1) return;
    Free_Section(Slots[slot].mask);
    Slots[slot] = Slot{};
}

void Free_DWQB_Masks(void) {
    Free_DWQB_Mask(0);
    Free_DWQB_Mask(1);
}

void Reset_DWQB_Mask_State(void) {
    Free_DWQB_Masks();
    DefaultLawBuilt = false;
}

void Calc_DWQB_Mask_Plastic_Values(MaskSection* mask, DWQBPlasticValues* record1,
                                   DWQBPlasticValues* record2, double sigma, double y, double z,
                                   double theta) {
    for (DWQBPlasticValues* r : {record1, record2}) {
        if (r == nullptr) continue;
        *r = DWQBPlasticValues{};
        r->W_pl = -1.0;
    }
    if (mask == nullptr) return;
    const MaskTransformation saved = mask->transformation;
    Set_Mask_Transformation(mask, y * 0.01, z * 0.01, theta, 0);
    MaskCalcOptions options;
    Get_Mask_Calc_Options(mask, &options);
    double block[4];
    const double* scales = Get_Mask_Result_Scales(block);
    if (record1 != nullptr)
        Calc_Plastic_Sense(mask, record1, options, sigma, y, z, theta, scales, 0);
    if (record2 != nullptr)
        Calc_Plastic_Sense(mask, record2, options, sigma, y, z, theta, scales, 1);
    Set_Mask_Transformation_From(mask, &saved, 0);
    Update_Mask_Section(mask, 0);
}
