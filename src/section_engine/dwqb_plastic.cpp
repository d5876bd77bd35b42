// Plastic neutral axes and plastic moduli of the thin-walled line model.
//
// No state: the search reads the model's lines (chords, mean thickness, length) and writes
// four values of DWQBResults.  The search always ends: it stops when the bracket is narrower
// than 0.001 or after 50 steps.
#include "section_engine/dwqb_plastic.h"

#include "section_engine/dwqb_model.h"

#include <algorithm>
#include <cmath>

namespace {

// Area below (c < m) and above the cut c = m.
void SplitArea(const DWQBLine* first, bool along_y, double m, double* lower, double* upper) {
    *lower = *upper = 0.0;
    for (const DWQBLine* l = first; l; l = l->next) {
        if (!l->start || !l->end) continue;
        const double ca = along_y ? l->start->y : l->start->z;
        const double ce = along_y ? l->end->y : l->end->z;
        const double h = l->t_m / 2.0;
        const double L = l->length;
        if (std::fabs(ca - m) < h && std::fabs(ce - m) < h) {
            // The cut runs inside the thickness of a line along it.
            const double cc = (ca + ce) / 2.0;
            *lower += (m + h - cc) * L;
            *upper += (h - m + cc) * L;
            continue;
        }
        const double Al = L * l->t_m;
        if (m <= ca && m <= ce) {
            *upper += Al;
        } else if (ce < m && m < ca) {
            *lower += Al * (m - ce) / (ca - ce);
            *upper += Al * (ca - m) / (ca - ce);
        } else if (ca <= m && ce <= m) {
            *lower += Al;
        } else {  // ca <= m < ce
            *lower += Al * (m - ca) / (ce - ca);
            *upper += Al * (ce - m) / (ce - ca);
        }
    }
}

double HalvingPosition(const DWQBModel* model, bool along_y, double A, double start) {
    double m_lo = 0.0, m_hi = 0.0;
    bool first = true;
    for (const DWQBNode* n = model->node_head; n; n = n->next) {
        const double c = along_y ? n->y : n->z;
        if (first) {
            m_lo = m_hi = c;
            first = false;
        } else {
            m_lo = std::min(m_lo, c);
            m_hi = std::max(m_hi, c);
        }
    }
    double f_lo = A, f_hi = -A;
    const double eps = 0.0001 * A;
    double m = start;
    for (int k = 0;;) {
        double lower, upper;
        SplitArea(model->line_head, along_y, m, &lower, &upper);
        const double f = upper - lower;
        if (std::fabs(f) < eps) return m;
        ++k;
        if (std::fabs(m_hi - m_lo) < 0.001 || k >= 50) return m;
        if (upper <= lower) {
            m_hi = m;
            f_hi = f;
        } else {
            m_lo = m;
            f_lo = f;
        }
        const double denominator = f_lo - f_hi;
        const double step = denominator != 0.0 ? 0.5 * f_lo / denominator : 0.0;
        m = m_lo + (m_hi - m_lo) * (step + 0.25);
    }
}

// Sum of the absolute first moments of the chords about the cut c = m.
double PlasticModulus(const DWQBModel* model, bool along_y, double m) {
    double W = 0.0;
    for (const DWQBLine* l = model->line_head; l; l = l->next) {
        if (!l->start || !l->end) continue;
        const double ca = along_y ? l->start->y : l->start->z;
        const double ce = along_y ? l->end->y : l->end->z;
        const double oa = along_y ? l->start->z : l->start->y;
        const double oe = along_y ? l->end->z : l->end->y;
        // Pieces below and above the cut, the other coordinate interpolated linearly.
        auto add_piece = [&](double c1, double o1, double c2, double o2) {
            const double len = std::hypot(c2 - c1, o2 - o1);
            W += std::fabs((c1 + c2) / 2.0 - m) * len * l->t_m;
        };
        if ((ca - m) * (ce - m) < 0.0) {
            const double s = (m - ca) / (ce - ca);
            const double om = oa + s * (oe - oa);
            add_piece(ca, oa, m, om);
            add_piece(m, om, ce, oe);
        } else {
            add_piece(ca, oa, ce, oe);
        }
    }
    return W;
}

}  // namespace

void Calc_Plastic_Axes(double A, double y_0, double z_0) {
    DWQBModel* model = Get_DWQB_Model();
    DWQBResults& r = model->results;
    r.y_pl = HalvingPosition(model, true, A, y_0);
    r.z_pl = HalvingPosition(model, false, A, z_0);
    r.W_pl_z = PlasticModulus(model, true, r.y_pl);
    r.W_pl_y = PlasticModulus(model, false, r.z_pl);
}
