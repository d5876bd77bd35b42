// Point stresses and point queries.
//
// No state: the functions read the lines, their result leaves and the coordinate records of
// the last outline analysis; the records belong to the callers.
#include "section_engine/dwqb_point_stresses.h"

#include "section_engine/dwqb_area_values.h"
#include "section_engine/dwqb_integrals.h"
#include "section_engine/dwqb_lines_internal.h"
#include "section_engine/dwqb_tree.h"
#include "section_engine/dwqb_warping.h"

#include <algorithm>
#include <cmath>
#include <cstring>

int Get_DWQB_Absolute_Point(int mode, double y, double z, double* y_out, double* z_out) {
    double yy = y, zz = z;
    int known = 1;
    if (mode == 1) {
        if (const DWQBSectionValues* axes = Get_DWQB_Principal_Axis_Record()) {
            yy += axes->y_s;
            zz += axes->z_s;
        }
    } else if (mode == 2) {
        if (const double* sc = Get_DWQB_Shear_Centre_Record()) {
            yy += sc[DWQB_SC_Y_M];
            zz += sc[DWQB_SC_Z_M];
        }
    } else if (mode != 0) {
        known = 0;
    }
    if (y_out) *y_out = yy;
    if (z_out) *z_out = zz;
    return known;
}

int Get_DWQB_Absolute_Angle(int mode, double angle, double* angle_out) {
    double a = angle;
    int known = 1;
    if (mode == 1) {
        if (const DWQBSectionValues* axes = Get_DWQB_Principal_Axis_Record()) a += axes->alpha;
    } else if (mode != 0) {
        known = 0;
    }
    if (angle_out) *angle_out = a;
    return known;
}

int Calc_DWQB_Point_Stresses(int line_id, double y, double z, int flags, int force_point_mode,
                             double force_y, double force_z, int axis_mode, double axis_angle,
                             int torsion_point_mode, double torsion_y, double torsion_z,
                             DWQBPointStresses* r) {
    if (!r) return 0;
    std::memset(r, 0, sizeof *r);
    const DWQBLine* line = Find_DWQB_Line(line_id);
    if (!line || !line->leaf) return 0;
    const DWQBModel* m = Get_DWQB_Model();

    // 1./2. The point, the modes and the reference points.
    r->flags = flags;
    r->line_id = line_id;
    r->y = y;
    r->z = z;
    r->force_point_mode = force_point_mode;
    r->axis_mode = axis_mode;
    r->torsion_point_mode = torsion_point_mode;
    r->force_y = force_y;
    r->force_z = force_z;
    r->axis_angle = axis_angle;
    r->torsion_y = torsion_y;
    r->torsion_z = torsion_z;
    Get_DWQB_Absolute_Point(force_point_mode, force_y, force_z, &r->force_abs_y, &r->force_abs_z);
    Get_DWQB_Absolute_Point(torsion_point_mode, torsion_y, torsion_z, &r->torsion_abs_y, &r->torsion_abs_z);
    if ((flags & (DWQB_POINT_NO_NORMAL | DWQB_POINT_NO_SHEAR | DWQB_POINT_NO_WARPING)) ==
        (DWQB_POINT_NO_NORMAL | DWQB_POINT_NO_SHEAR | DWQB_POINT_NO_WARPING)) {
        return 1;
    }

    // 3. Normal stresses (none on a shear line).
    if (!(flags & DWQB_POINT_NO_NORMAL) && line->leaf->kind != DWQB_KIND_SHEAR_LINE) {
        double s[DWQB_UNIT_STRESSES];
        Calc_DWQB_Unit_Normal_Stresses(force_point_mode, force_y, force_z, axis_mode, axis_angle, y, z, s);
        r->sigma_N = s[DWQB_UNIT_N];
        r->sigma_My = s[DWQB_UNIT_MY];
        r->sigma_Mz = s[DWQB_UNIT_MZ];
    }
    if ((flags & (DWQB_POINT_NO_SHEAR | DWQB_POINT_NO_WARPING)) == (DWQB_POINT_NO_SHEAR | DWQB_POINT_NO_WARPING)) {
        return 1;
    }

    // 4. Line coordinates and thickness.
    double u, v;
    Line_Geometry_Parameters(y, z, &line->geometry, &u, &v);
    r->u = u;
    r->v = std::clamp(v, -1.0, 1.0);
    r->t = ((1.0 - u) * line->t_a + (1.0 + u) * line->t_e) / 2.0;
    if (r->t != 0.0) r->inv_t = 1.0 / r->t;

    // 5. Shear stresses: the closed-cell flow and the open-wall part across the wall.
    if (!(flags & DWQB_POINT_NO_SHEAR)) {
        double p[DWQB_POINT_VALUES] = {0, 0, 0, 0, 0};
        Line_Shear_Point_Values(line, axis_mode, p, u, axis_angle, 1);
        r->tau_Vy = p[DWQB_SHEAR_Q_1];
        r->tau_Vz = p[DWQB_SHEAR_Q_2];
        double slope = p[DWQB_SHEAR_OPEN];
        const double It_given = m->DWQBGivenValues[DWQB_GIVEN_I_T];
        if ((m->DWQBOptions & DWQB_OPTION_GIVEN_IT) && It_given > 0.0) {
            const double product = It_given * p[DWQB_SHEAR_INV_T];
            slope = product != 0.0 ? 1.0 / product : 0.0;
        }
        r->tau_Mt = p[DWQB_SHEAR_Q_T] - r->v * slope;
    }

    // 6. Warping stresses and the warping ordinate about the torsion point.
    if (!(flags & DWQB_POINT_NO_WARPING)) {
        double p[DWQB_POINT_VALUES] = {0, 0, 0, 0, 0};
        Line_Warping_Point_Values(line, torsion_point_mode, p, u, torsion_y, torsion_z, 1);
        r->sigma_Mw = p[DWQB_WARPING_OMEGA];
        r->tau_Mtw = p[DWQB_WARPING_FLOW];
        double w[DWQB_POINT_VALUES] = {0, 0, 0, 0, 0};
        Line_Warping_Point_Values(line, torsion_point_mode, w, u, torsion_y, torsion_z, 0);
        r->omega = w[DWQB_WARPING_OMEGA];
        const double Iw_given = m->DWQBGivenValues[DWQB_GIVEN_I_W];
        if ((m->DWQBOptions & DWQB_OPTION_GIVEN_IW) && Iw_given > 0.0) r->sigma_Mw = r->omega / Iw_given;
    }
    return 1;
}

int Combine_DWQB_Point_Stresses(const DWQBPointStresses* c, const double F[DWQB_FORCES],
                                double result[DWQB_STRESSES]) {
    if (result) result[DWQB_STRESS_SIGMA] = result[DWQB_STRESS_TAU] = result[DWQB_STRESS_SIGMA_V] = 0.0;
    if (!c || !F || !result) return 0;
    double sigma = 0.0, tau = 0.0;
    if (!(c->flags & DWQB_POINT_NO_NORMAL)) {
        sigma = c->sigma_N * F[DWQB_FORCE_N] + c->sigma_My * F[DWQB_FORCE_MY] + c->sigma_Mz * F[DWQB_FORCE_MZ];
    }
    if (!(c->flags & DWQB_POINT_NO_SHEAR)) {
        tau = c->tau_Vy * F[DWQB_FORCE_VY] + c->tau_Vz * F[DWQB_FORCE_VZ] + c->tau_Mt * F[DWQB_FORCE_MT];
    }
    if (!(c->flags & DWQB_POINT_NO_WARPING)) {
        sigma += c->sigma_Mw * F[DWQB_FORCE_MW];
        tau += c->tau_Mtw * F[DWQB_FORCE_MTW];
    }
    result[DWQB_STRESS_SIGMA] = sigma;
    result[DWQB_STRESS_TAU] = tau;
    result[DWQB_STRESS_SIGMA_V] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    return 1;
}

int Get_DWQB_Line_Type(const DWQBLine* line) {
    return line ? line->type : 0;
}

int Get_DWQB_Line_Shear_Code(int line_id, int* direction) {
    const DWQBLine* line = Find_DWQB_Line(line_id);
    if (!line) {
        if (direction) *direction = 0;
        return 0;
    }
    DWQBPathCodeSearch search{line, 0, 1};
    DWQBVisitor visitor{};
    visitor.path_entry = Find_Path_Entry_Code;
    visitor.path_user = &search;
    Walk_Result_Tree(&visitor);
    if (direction) *direction = search.direction;
    return search.position;
}
