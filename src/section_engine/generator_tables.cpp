// Tables of the section generator and its cache key record.
//
// No state of its own: the fills write the one GeneratorTables block (generator_stress_points)
// from the model, its export arrays and the results of its last analysis; the key functions work
// on the caller's records.
#include "section_engine/generator_tables.h"

#include "base/base.h"
#include "section_engine/dwqb_analysis.h"
#include "section_engine/dwqb_area_values.h"
#include "section_engine/dwqb_classic.h"
#include "section_engine/dwqb_integrals.h"
#include "section_engine/dwqb_line_points.h"
#include "section_engine/dwqb_plate_elements.h"
#include "section_engine/dwqb_warping.h"
#include "section_engine/generator_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Warping constants up to this size count as 0 (no warping stresses).
constexpr double kNoWarping = 1e-10;

// Reciprocals of the section values for the unit stresses.
struct UnitFactors {
    double c, s;  // cos and sin of the principal angle
    double y_s, z_s;
    double inv_A, inv_I_1, inv_I_2, inv_I_t, inv_I_w;
};

UnitFactors SectionConstants(const DWQBResults& r) {
    GeneratorTables* t = Get_Generator_Tables();
    t->alpha = r.alpha;
    t->y_s = r.y_s;
    t->z_s = r.z_s;
    t->y_M = r.y_M;
    t->z_M = r.z_M;
    t->cos_alpha = std::cos(r.alpha);
    t->sin_alpha = std::sin(r.alpha);
    UnitFactors f;
    f.c = t->cos_alpha;
    f.s = t->sin_alpha;
    f.y_s = r.y_s;
    f.z_s = r.z_s;
    f.inv_A = Generator_Reciprocal(r.A);
    f.inv_I_1 = Generator_Reciprocal(r.I_1);
    f.inv_I_2 = Generator_Reciprocal(r.I_2);
    f.inv_I_t = Generator_Reciprocal(r.I_t);
    f.inv_I_w = std::fabs(r.I_w) <= kNoWarping ? 0.0 : 1.0 / r.I_w;
    return f;
}

// Classic analysis: line i along its exported chord, with the station tables of the line.
void ClassicLine(int i, const DWQBLine* line, const DWQBExportArrays& e, const UnitFactors& f) {
    GeneratorTables* tables = Get_Generator_Tables();
    const double ya = e.node_y[e.start_positions[i]], za = e.node_z[e.start_positions[i]];
    const double dy = e.node_y[e.end_positions[i]] - ya, dz = e.node_z[e.end_positions[i]] - za;
    const double L = std::sqrt(dy * dy + dz * dz);
    const double t = e.line_t_m[i];
    const double inv_t = t > 0.0 ? 1.0 / t : 0.0;
    const double ny = L > 0.0 ? -dz * t / (2.0 * L) : 0.0, nz = L > 0.0 ? dy * t / (2.0 * L) : 0.0;
    const double n_eta = ny * f.c + nz * f.s, n_zeta = nz * f.c - ny * f.s;
    const double q_t = line->warping_value;
    for (int k = 0; k < GENERATOR_STATIONS; ++k) {
        const double x = k / 10.0;
        const double cy = ya + x * dy, cz = za + x * dz;
        const double omega = line->omega_a + (line->omega_e - line->omega_a) * x;
        const double q_1 = line->stations[DWQB_STATION_Q_1][k], q_2 = line->stations[DWQB_STATION_Q_2][k];
        const double q_w = line->stations[DWQB_STATION_Q_OMEGA][k];
        const double eta = (cy - f.y_s) * f.c + (cz - f.z_s) * f.s;
        const double zeta = (cz - f.z_s) * f.c - (cy - f.y_s) * f.s;
        const double flows[3] = {-q_2, -q_1, -q_w};
        for (int j = 0; j < GENERATOR_POINTS_PER_STATION; ++j) {
            const double side = j == 0 ? 0.0 : (j == 1 ? 1.0 : -1.0);
            GeneratorStressPoint& p = tables->points[Generator_Point_Index(i, k, j)];
            p.y = cy + side * ny;
            p.z = cz + side * nz;
            p.omega = omega;
            p.t = t;
            p.flow = flows[j];
            double* u = p.unit;
            u[GENERATOR_UNIT_N] = f.inv_A;
            u[GENERATOR_UNIT_MY] = (zeta + side * n_zeta) * f.inv_I_1;
            u[GENERATOR_UNIT_MZ] = -(eta + side * n_eta) * f.inv_I_2;
            u[GENERATOR_UNIT_MW] = omega * f.inv_I_w;
            u[GENERATOR_UNIT_VY] = (f.s * -q_1 + f.c * -q_2) * inv_t;
            u[GENERATOR_UNIT_VZ] = (f.c * -q_1 - f.s * -q_2) * inv_t;
            u[GENERATOR_UNIT_MT] = q_t * inv_t - side * t * f.inv_I_t;
            u[GENERATOR_UNIT_MTW] = -q_w * inv_t;
        }
    }
}

// Outline analysis: line i at u = -1 + 0.2 k on its centre line and its two outline sides.
void OutlineLine(int i, DWQBLine* line, unsigned int options, const double* given) {
    GeneratorTables* tables = Get_Generator_Tables();
    const bool shear_line = line->leaf && line->leaf->kind == DWQB_KIND_SHEAR_LINE;
    const double I_t_given = (options & DWQB_OPTION_GIVEN_IT) ? given[DWQB_GIVEN_I_T] : 0.0;
    const double I_w_given = (options & DWQB_OPTION_GIVEN_IW) ? given[DWQB_GIVEN_I_W] : 0.0;
    for (int k = 0; k < GENERATOR_STATIONS; ++k) {
        const double u = -1.0 + 0.2 * k;
        double flows[DWQB_POINT_VALUES] = {0, 0, 0, 0, 0};
        Line_Shear_Point_Values(line, 1, flows, u, 0.0, 0);
        if (k == 0) tables->warping_value[i] = flows[DWQB_SHEAR_Q_T];
        double shear[DWQB_POINT_VALUES] = {0, 0, 0, 0, 0};
        Line_Shear_Point_Values(line, 1, shear, u, 0.0, 1);
        double open = shear[DWQB_SHEAR_OPEN];
        if (I_t_given > 0.0) open = Generator_Reciprocal(I_t_given * shear[DWQB_SHEAR_INV_T]);
        double warping[DWQB_POINT_VALUES] = {0, 0, 0, 0, 0};
        Line_Warping_Point_Values(line, 2, warping, u, 0.0, 0.0, 0);
        const double omega = warping[DWQB_WARPING_OMEGA];
        if (k == 0) tables->omega_a[i] = omega;
        if (k == GENERATOR_STATIONS - 1) tables->omega_e[i] = omega;
        double warping_stress[DWQB_POINT_VALUES] = {0, 0, 0, 0, 0};
        Line_Warping_Point_Values(line, 2, warping_stress, u, 0.0, 0.0, 1);
        const double sigma_w = I_w_given > 0.0 ? omega / I_w_given : warping_stress[DWQB_WARPING_OMEGA];
        const double station_flows[3] = {flows[DWQB_SHEAR_Q_1], flows[DWQB_SHEAR_Q_2], warping[DWQB_WARPING_FLOW]};
        for (int j = 0; j < GENERATOR_POINTS_PER_STATION; ++j) {
            const double side = j == 0 ? 0.0 : (j == 1 ? 1.0 : -1.0);
            GeneratorStressPoint& p = tables->points[Generator_Point_Index(i, k, j)];
            Calc_DWQB_Line_Outline_Point(line, u, side, &p.y, &p.z);
            p.omega = omega;
            p.t = Generator_Reciprocal(warping[DWQB_WARPING_INV_T]);
            p.flow = station_flows[j];
            double* unit = p.unit;
            double normal[DWQB_UNIT_STRESSES] = {0, 0, 0};
            if (!shear_line) Point_Normal_Stress_Factors(normal, p.y, p.z);
            unit[GENERATOR_UNIT_N] = normal[DWQB_UNIT_N];
            unit[GENERATOR_UNIT_MY] = normal[DWQB_UNIT_MY];
            unit[GENERATOR_UNIT_MZ] = normal[DWQB_UNIT_MZ];
            unit[GENERATOR_UNIT_MW] = sigma_w;
            unit[GENERATOR_UNIT_VY] = shear[DWQB_SHEAR_Q_1];
            unit[GENERATOR_UNIT_VZ] = shear[DWQB_SHEAR_Q_2];
            unit[GENERATOR_UNIT_MT] = shear[DWQB_SHEAR_Q_T] - side * open;
            unit[GENERATOR_UNIT_MTW] = warping_stress[DWQB_WARPING_FLOW];
        }
    }
}

// Generator plate kind of a plate-element kind of the engine.
int PlateKind(int element_kind) {
    switch (element_kind) {
    case DWQB_ELEMENT_START_SUPPORTED: return GENERATOR_PLATE_FREE_END;
    case DWQB_ELEMENT_END_SUPPORTED: return GENERATOR_PLATE_FREE_START;
    case DWQB_ELEMENT_BOTH_SUPPORTED: return GENERATOR_PLATE_INTERNAL;
    default: return GENERATOR_PLATE_NONE;
    }
}

}  // namespace

void Init_DWQB_Section_Key(GeneratorCacheKey* key) {
    if (key) std::memset(key, 0, sizeof *key);
}

int Compare_DWQB_Section_Key(const GeneratorCacheKey* a, const GeneratorCacheKey* b) {
    if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
    const int fixed = std::memcmp(&a->fixed, &b->fixed, sizeof a->fixed);
    if (fixed != 0 || a->fixed.data_length <= 0) return fixed;
    if (!a->data || !b->data) return (a->data ? 1 : 0) - (b->data ? 1 : 0);
    return std::memcmp(a->data, b->data, static_cast<size_t>(a->fixed.data_length));
}

int Copy_DWQB_Section_Key(GeneratorCacheKey* destination, const GeneratorCacheKey* source) {
    if (!destination || !source) return 0;
    std::memcpy(&destination->fixed, &source->fixed, sizeof destination->fixed);
    const int length = source->data ? source->fixed.data_length : 0;
    if (length <= 0) {
        destination->fixed.data_length = 0;
        return 1;
    }
    if (destination->data_capacity < length) {
        void* grown = Realloc_Mem(MEM_HERE, destination->data, length);
        if (!grown) {
            destination->fixed.data_length = 0;
            return 0;
        }
        destination->data = static_cast<unsigned char*>(grown);
        destination->data_capacity = length;
    }
    std::memcpy(destination->data, source->data, static_cast<size_t>(length));
    return 1;
}

void Free_DWQB_Section_Key(GeneratorCacheKey* key) {
    if (!key) return;
    Free_Mem(MEM_HERE, key->data);
    key->data = nullptr;
    key->data_capacity = 0;
}

int Fill_DWQB_Plate_Element_Table(void) {
    const DWQBExportArrays& e = Get_DWQB_Model()->export_arrays;
    GeneratorTables* tables = Get_Generator_Tables();
    const int n = std::min(e.line_count, GENERATOR_MAX_ROWS);
    if (n <= 0) return 0;
    for (int i = 0; i < n; ++i) {
        const DWQBLine* l = Find_DWQB_Line(e.line_ids[i]);
        if (!l) {
            tables->row_count = i;
            return GENERATOR_PLATE_LINE_MISSING;
        }
        GeneratorPlateRow& row = tables->rows[i];
        row = GeneratorPlateRow{GENERATOR_PLATE_NONE, 0.0, 0, 0, 0.0, 0.0};
        row.kind = PlateKind(l->element_kind);
        if (row.kind == GENERATOR_PLATE_NONE) continue;
        row.c_t = l->element_t != 0.0 ? std::fabs(l->element_c / l->element_t) : 0.0;
        row.first_point = GENERATOR_POINTS_PER_LINE * l->element_first_chain +
                          (l->element_first_reversed ? GENERATOR_LAST_STATION_POINT : 0);
        row.last_point = GENERATOR_POINTS_PER_LINE * l->element_last_chain +
                         (l->element_last_forward ? GENERATOR_LAST_STATION_POINT : 0);
        row.a = l->deductions[0];
        row.b = l->deductions[1];
    }
    tables->row_count = n;
    return 0;
}

int Fill_DWQB_Unit_Stress_Tables(void) {
    DWQBModel* m = Get_DWQB_Model();
    const DWQBExportArrays& e = m->export_arrays;
    GeneratorTables* tables = Get_Generator_Tables();
    const DWQBAnalysisFlags* run = Get_DWQB_Analysis_Flags();
    const int n = std::min(e.line_count, GENERATOR_MAX_ROWS);
    const UnitFactors factors = SectionConstants(m->results);
    DWQBSectionValues* axes = Get_DWQB_Principal_Axis_Record();
    if (run->outline) Set_DWQB_Principal_Axis_Record(Get_DWQB_Principal_Axis_Work_Copy());
    int status = 0, lines = n;
    for (int i = 0; i < n; ++i) {
        DWQBLine* line = Find_DWQB_Line(e.line_ids[i]);
        if (!line) {
            status = GENERATOR_STRESS_LINE_MISSING;
            lines = i;
            break;
        }
        tables->omega_a[i] = line->omega_a;
        tables->omega_e[i] = line->omega_e;
        tables->warping_value[i] = line->warping_value;
        if (run->outline) {
            OutlineLine(i, line, run->options, m->DWQBGivenValues);
        } else {
            ClassicLine(i, line, e, factors);
        }
    }
    if (run->outline) Set_DWQB_Principal_Axis_Record(axes);
    tables->line_count = lines;
    tables->station_count = GENERATOR_STATIONS * lines;
    tables->point_count = GENERATOR_POINTS_PER_LINE * lines;
    return status;
}
