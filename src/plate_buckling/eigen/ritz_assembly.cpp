// Ritz energy method: the integral tables (closed forms, kept and only grown), the generic
// energy term that adds a product of table entries to a packed matrix, the preparation of the
// plate model and the assembly of the stiffness matrix K and of the geometric matrix G.
//
// Energies (plate bending after Kirchhoff, line bending and torsion, springs, foundation) give
// K = d2U/dA2; the second-order work of the in-plane stresses and the masses give G, so that
// buckling is K A = lambda G A.  The tool works in kN and m: lengths of the records (cm) are
// taken x 0.01, stresses (N/mm2) x 1000, areas and second moments x 1e-4 and x 1e-8.
#include "plate_buckling/eigen/ritz_assembly.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "plate_buckling/eigen/eigen_memory.h"
#include "plate_buckling/eigen/eigen_solvers.h"
#include "plate_buckling/eigen/eigen_tool.h"

namespace {

// One table of a function f(i, j) = f(j, i), packed for 0 <= i <= j < size.
struct IntegralTable {
    double* values;
    std::int64_t capacity;
    int size;
};

// A line of the model as the assembly sees it: relative position, coefficients in kN and m and
// its three tables over the harmonics of its direction (views into the workspace block).
struct PreparedLine {
    double s;
    double bending, torsion, spring, rotational, mass, load, load_factor;
    IntegralTable sin_sin, cos_cos, sin_sum;
};

// The prepared plate: geometry in m, plate coefficients, series sizes, K and the lines.
struct Workspace {
    double a_m, b_m, t_m, inv_a, inv_b, a_over_b, b_over_a;
    double C_x, C_nu, C_y, C_xy, C_f, C_m;
    double sigma_x_factor, sigma_y_factor, tau_factor;
    int m, n, N;
    double* block;  // K, then the tables of the lines
    std::int64_t block_capacity;
    double* K;
    PreparedLine* transverse;
    int transverse_count, transverse_capacity;
    PreparedLine* longitudinal;
    int longitudinal_count, longitudinal_capacity;
};

// Stress coefficients of the current load case and kind (kN/m of plate, per unit xi and eta).
struct StressCoefficients {
    double c0, c_xi, c_eta, c_xi_eta;      // sigma_x
    double c_tau;                          // tau
    double c0_y, c_xi_y, c_eta_y, c_xi_eta_y;  // sigma_y
};

// One non-zero entry of the x factor of a term.
struct XEntry {
    int i, k;
    double x;
};

double Pi, Pi2, Pi4, InvPi, InvPi2;
int ConstantsSet = 0;
IntegralTable GlobalTables[GLOBAL_TABLE_COUNT];
Workspace Space;
double* GBlock = nullptr;
std::int64_t GCapacity = 0;
int GOrder = 0;
XEntry* XList = nullptr;
int XCapacity = 0;

void Set_Constants() {
    Pi = 3.14159265358979323846;
    Pi2 = Pi * Pi;
    Pi4 = Pi2 * Pi2;
    InvPi = 1.0 / Pi;
    InvPi2 = 1.0 / Pi2;
    ConstantsSet = 1;
}

double Global_Function(int table, int i, int j) {
    double m = i + 1, p = j + 1;
    int odd = (i + j) % 2 == 1;
    switch (table) {
    case TABLE_ONES:
        return 1.0;
    case TABLE_HALF_DELTA:
        return i == j ? 0.5 : 0.0;
    case TABLE_ODD_SUM:
        return odd ? 2.0 * InvPi / (m + p) : 0.0;
    case TABLE_MP_PI2:
        return m * p * Pi2;
    case TABLE_MP2_PI4:
        return m * p * m * p * Pi4;
    case TABLE_XI_SIN_SIN:
        if (i == j) return 0.25;
        return odd ? -4.0 * m * p * InvPi2 / ((p * p - m * m) * (p * p - m * m)) : 0.0;
    case TABLE_XI_COS_COS:
        if (i == j) return 0.25;
        return odd ? -2.0 * (m * m + p * p) * InvPi2 / ((p * p - m * m) * (p * p - m * m)) : 0.0;
    default:
        return 0.0;
    }
}

inline double At(const IntegralTable* table, int i, int j) {
    return i <= j ? table->values[Packed_Index(i, j)] : table->values[Packed_Index(j, i)];
}

// Fills a line's table view to size terms of its relative position s.
void Fill_Line_Tables(PreparedLine* line, int size) {
    for (int j = 0; j < size; ++j) {
        double sp = std::sin((j + 1) * Pi * line->s), cp = std::cos((j + 1) * Pi * line->s);
        for (int i = 0; i <= j; ++i) {
            double sm = std::sin((i + 1) * Pi * line->s), cm = std::cos((i + 1) * Pi * line->s);
            std::int64_t at = Packed_Index(i, j);
            line->sin_sin.values[at] = sm * sp;
            line->cos_cos.values[at] = cm * cp;
            line->sin_sum.values[at] = sm * cp + cm * sp;
        }
    }
    line->sin_sin.size = line->cos_cos.size = line->sin_sum.size = size;
}

typedef double (*TermCallback)(int k, int i, int j, int l);

// Poisson term of the plate: pi^4 ((m_i n_j)^2 + (m_k n_l)^2).
double Poisson_Callback(int k, int i, int j, int l) {
    double a = (i + 1.0) * (j + 1.0), b = (k + 1.0) * (l + 1.0);
    return Pi4 * (a * a + b * b);
}

// Adds v X1(i,k) X2(i,k) Y1(j,l) Y2(j,l) [c(k,i,j,l)] to the packed matrix M for the unknowns
// (i, j) and (k, l) of the workspace's series; a null table counts as ones.  Nothing is added
// for |v| <= 1e-15, nor for a pair (j, l) whose y product times v is that small.  0 when a table
// is missing or shorter than the series (nothing added).
int Add_Energy_Term(double* M, double v, const IntegralTable* X1, const IntegralTable* X2,
                    const IntegralTable* Y1, const IntegralTable* Y2, TermCallback callback, int* added) {
    const int m = Space.m, n = Space.n;
    for (const IntegralTable* x : {X1, X2})
        if (x != nullptr && (x->values == nullptr || x->size < m)) return 0;
    for (const IntegralTable* y : {Y1, Y2})
        if (y != nullptr && (y->values == nullptr || y->size < n)) return 0;
    if (std::fabs(v) <= 1e-15) return 1;
    if (!Grow_Block(reinterpret_cast<void**>(&XList), &XCapacity, m * m, sizeof(XEntry))) return 0;
    int count = 0;
    for (int k = 0; k < m; ++k)
        for (int i = 0; i < m; ++i) {
            double x = (X1 != nullptr ? At(X1, i, k) : 1.0) * (X2 != nullptr ? At(X2, i, k) : 1.0);
            if (x != 0.0) XList[count++] = {i, k, x};
        }
    if (count == 0) return 1;
    for (int l = 0; l < n; ++l)
        for (int j = 0; j <= l; ++j) {
            double w = v * (Y1 != nullptr ? At(Y1, j, l) : 1.0) * (Y2 != nullptr ? At(Y2, j, l) : 1.0);
            if (std::fabs(w) <= 1e-15) continue;
            for (int e = 0; e < count; ++e) {
                const XEntry& x = XList[e];
                if (j == l && x.i > x.k) continue;
                double value = w * x.x;
                if (callback != nullptr) value *= callback(x.k, x.i, j, l);
                M[Packed_Index(static_cast<std::int64_t>(j) * m + x.i, static_cast<std::int64_t>(l) * m + x.k)] += value;
                *added = 1;
            }
        }
    return 1;
}

// Adds c S to every pair of unknowns, S the shear integral of their harmonics (m, n) and (p, q):
// S = pi^2 [(2/pi) n/(n^2-q^2) m q (2/pi) p/(p^2-m^2) + (2/pi) q/(q^2-n^2) p n (2/pi) m/(m^2-p^2)]
//   = 8 m n p q / ((n^2 - q^2)(p^2 - m^2)) when m + p and n + q are both odd, else 0.
void Add_Shear_Term(double* M, double c, int* added) {
    if (std::fabs(c) <= 1e-15) return;
    const int m = Space.m, n = Space.n;
    for (int l = 0; l < n; ++l)
        for (int j = (l + 1) % 2; j < l; j += 2)
            for (int k = 0; k < m; ++k)
                for (int i = (k + 1) % 2; i < m; i += 2) {
                    double mm = i + 1.0, nn = j + 1.0, p = k + 1.0, q = l + 1.0;
                    double S = 8.0 * mm * nn * p * q / ((nn * nn - q * q) * (p * p - mm * mm));
                    M[Packed_Index(static_cast<std::int64_t>(j) * m + i, static_cast<std::int64_t>(l) * m + k)] += c * S;
                    *added = 1;
                }
}

const IntegralTable* T(int table) { return &GlobalTables[table]; }

// The stiffness terms of one line: transverse lines (x at s) or longitudinal lines (y at s).
int Add_Line_Stiffness(double* K, const PreparedLine* line, int transverse, int* added) {
    const IntegralTable *half = T(TABLE_HALF_DELTA), *mp = T(TABLE_MP_PI2), *mp2 = T(TABLE_MP2_PI4);
    int ok = 1;
    if (transverse) {
        double f = Space.b_m;
        ok &= Add_Energy_Term(K, line->bending * f, &line->sin_sin, nullptr, mp2, half, nullptr, added);
        ok &= Add_Energy_Term(K, line->torsion * f, mp, &line->cos_cos, mp, half, nullptr, added);
        ok &= Add_Energy_Term(K, line->spring * f, &line->sin_sin, nullptr, half, nullptr, nullptr, added);
        ok &= Add_Energy_Term(K, line->rotational * f, mp, &line->cos_cos, half, nullptr, nullptr, added);
    } else {
        double f = Space.a_m;
        ok &= Add_Energy_Term(K, line->bending * f, mp2, half, &line->sin_sin, nullptr, nullptr, added);
        ok &= Add_Energy_Term(K, line->torsion * f, mp, half, mp, &line->cos_cos, nullptr, added);
        ok &= Add_Energy_Term(K, line->spring * f, half, nullptr, &line->sin_sin, nullptr, nullptr, added);
        ok &= Add_Energy_Term(K, line->rotational * f, half, nullptr, mp, &line->cos_cos, nullptr, added);
    }
    return ok;
}

// Coefficients of a model line; its tables are views into the block from *cursor on.
void Prepare_Line(const StiffenerLine* source, PreparedLine* line, int transverse, double t_cm, double** cursor) {
    const Workspace& w = Space;
    int size = transverse ? w.m : w.n;
    double inv_along = transverse ? w.inv_b : w.inv_a;  // the length along which the line runs
    line->s = source->position * 0.01 * (transverse ? w.inv_a : w.inv_b);
    double EI = (source->A * source->eccentricity * source->eccentricity + source->I) * source->E * 1e-8;
    line->bending = EI * inv_along * inv_along * inv_along * inv_along;
    line->torsion = source->G * source->I_T * 1e-8 * (w.inv_a * w.inv_b) * (w.inv_a * w.inv_b);
    line->spring = source->spring;
    line->rotational = source->rotational_spring * inv_along * inv_along;
    line->mass = source->A * source->mass_factor * 1e-4;
    line->load = t_cm > 1e-15 ? source->A * 0.01 / t_cm : 0.0;
    line->load_factor = source->load_factor;
    std::int64_t length = Packed_Length(size);
    IntegralTable* tables[3] = {&line->sin_sin, &line->cos_cos, &line->sin_sum};
    for (IntegralTable* table : tables) {
        table->values = *cursor;
        table->capacity = length;
        *cursor += length;
    }
    Fill_Line_Tables(line, size);
}

int Grow_Lines(PreparedLine** lines, int* capacity, int count) {
    return Grow_Block(reinterpret_cast<void**>(lines), capacity, count, sizeof(PreparedLine));
}

}  // namespace

void Init_Plate_Constants(void) { Set_Constants(); }

int Fill_Integral_Tables(int size) {
    if (!ConstantsSet) Set_Constants();
    for (int t = 0; t < GLOBAL_TABLE_COUNT; ++t) {
        IntegralTable& table = GlobalTables[t];
        if (size <= table.size) continue;
        if (!Grow_Double_Block(&table.values, &table.capacity, Packed_Length(size))) return 0;
        for (int j = table.size; j < size; ++j)
            for (int i = 0; i <= j; ++i) table.values[Packed_Index(i, j)] = Global_Function(t, i, j);
        table.size = size;
    }
    return 1;
}

double Get_Integral_Table_Value(int table, int i, int j) {
    if (table < 0 || table >= GLOBAL_TABLE_COUNT || i < 0 || j < 0) return 0.0;
    const IntegralTable& t = GlobalTables[table];
    if (i >= t.size || j >= t.size) return 0.0;
    return At(&t, i, j);
}

std::int64_t Eigen_Matrix_Bytes(std::int64_t N) { return 2 * Packed_Length(N) * static_cast<std::int64_t>(sizeof(double)); }

int Prepare_Stiffness_Matrix(const PlateModel* model, const EigenOptions* options) {
    if (model == nullptr || options == nullptr || options->m < 1 || options->n < 1) return 0;
    const int m = options->m, n = options->n;
    const std::int64_t N = static_cast<std::int64_t>(m) * n;
    if (Packed_Length(N) > EigenMemoryLimitBytes / static_cast<std::int64_t>(sizeof(double))) return 0;
    const int transverse = model->transverse_count, longitudinal = model->longitudinal_count;
    std::int64_t length = Packed_Length(N) + 3 * (transverse * Packed_Length(m) + longitudinal * Packed_Length(n));
    if (!Grow_Double_Block(&Space.block, &Space.block_capacity, length)) return 0;
    if (!Grow_Lines(&Space.transverse, &Space.transverse_capacity, transverse) ||
        !Grow_Lines(&Space.longitudinal, &Space.longitudinal_capacity, longitudinal))
        return 0;

    Workspace& w = Space;
    w.m = m, w.n = n, w.N = static_cast<int>(N);
    w.a_m = model->a / 100.0, w.b_m = model->b / 100.0, w.t_m = model->t / 100.0;
    w.inv_a = w.a_m > 1e-15 ? 1.0 / w.a_m : 0.0;
    w.inv_b = w.b_m > 1e-15 ? 1.0 / w.b_m : 0.0;
    w.a_over_b = w.a_m * w.inv_b, w.b_over_a = w.b_m * w.inv_a;
    double E_x = model->E * model->E_x_factor, E_y = model->E * model->E_y_factor;
    double t3 = w.t_m * w.t_m * w.t_m;
    double D0 = E_x != 0.0 ? t3 / 12.0 / (1.0 - model->nu * model->nu * E_y / E_x) : t3 / 12.0;
    double ia2 = w.inv_a * w.inv_a, ib2 = w.inv_b * w.inv_b;
    w.C_x = D0 * E_x * ia2 * ia2;
    w.C_nu = D0 * model->nu * E_y * ia2 * ib2;
    w.C_y = D0 * E_y * ib2 * ib2;
    w.C_xy = model->G * t3 / 3.0 * ia2 * ib2;
    w.C_f = model->foundation;
    w.C_m = w.t_m * model->mass;
    w.sigma_x_factor = model->sigma_x_factor;
    w.sigma_y_factor = model->sigma_y_factor;
    w.tau_factor = model->tau_factor;

    w.K = w.block;
    std::memset(w.K, 0, static_cast<std::size_t>(Packed_Length(N)) * sizeof(double));
    double* cursor = w.block + Packed_Length(N);
    w.transverse_count = transverse;
    w.longitudinal_count = longitudinal;
    for (int i = 0; i < transverse; ++i)
        Prepare_Line(&model->transverse_lines[i], &w.transverse[i], 1, model->t, &cursor);
    for (int i = 0; i < longitudinal; ++i)
        Prepare_Line(&model->longitudinal_lines[i], &w.longitudinal[i], 0, model->t, &cursor);

    const IntegralTable *half = T(TABLE_HALF_DELTA), *mp = T(TABLE_MP_PI2), *mp2 = T(TABLE_MP2_PI4);
    const double ab = w.a_m * w.b_m;
    int added = 0, ok = 1;
    double* K = w.K;
    ok &= Add_Energy_Term(K, w.C_x * ab, mp2, half, half, nullptr, nullptr, &added);
    ok &= Add_Energy_Term(K, w.C_y * ab, half, nullptr, mp2, half, nullptr, &added);
    ok &= Add_Energy_Term(K, w.C_nu * ab, half, nullptr, half, nullptr, Poisson_Callback, &added);
    ok &= Add_Energy_Term(K, w.C_xy * ab, mp, half, mp, half, nullptr, &added);
    ok &= Add_Energy_Term(K, w.C_f * ab, half, nullptr, half, nullptr, nullptr, &added);
    for (int i = 0; i < transverse; ++i) ok &= Add_Line_Stiffness(K, &w.transverse[i], 1, &added);
    for (int i = 0; i < longitudinal; ++i) ok &= Add_Line_Stiffness(K, &w.longitudinal[i], 0, &added);
    return ok;
}

int Build_Geometric_Matrix(const PlateModel* model, const PlateLoadCase* load_case, int kind, int* added) {
    *added = 0;
    if (model == nullptr || load_case == nullptr || Space.K == nullptr) return 0;
    const Workspace& w = Space;
    StressCoefficients c{};
    if (kind == 0 || kind == 3 || kind == 4) {
        const double* s = load_case->sigma_x;  // (0,0), (0,b), (a,0), (a,b)
        double f = 1000.0 * w.t_m * w.inv_a * w.inv_a;
        c.c0 = f * s[0], c.c_xi = f * (s[2] - s[0]), c.c_eta = f * (s[1] - s[0]);
        c.c_xi_eta = f * (s[0] + s[3] - s[2] - s[1]);
    }
    if (kind == 2 || kind == 3 || kind == 4) c.c_tau = -1000.0 * w.t_m * load_case->tau * w.inv_a * w.inv_b;
    if (kind == 1 || kind == 4) {
        const double* s = load_case->sigma_y;
        double f = 1000.0 * w.t_m * w.inv_b * w.inv_b;
        c.c0_y = f * s[0], c.c_xi_y = f * (s[2] - s[0]), c.c_eta_y = f * (s[1] - s[0]);
        c.c_xi_eta_y = f * (s[0] + s[3] - s[2] - s[1]);
    }
    const std::int64_t length = Packed_Length(w.N);
    if (!Grow_Double_Block(&GBlock, &GCapacity, length)) return 0;
    std::memset(GBlock, 0, static_cast<std::size_t>(length) * sizeof(double));
    GOrder = w.N;

    const IntegralTable *half = T(TABLE_HALF_DELTA), *mp = T(TABLE_MP_PI2);
    const IntegralTable *xss = T(TABLE_XI_SIN_SIN), *xcc = T(TABLE_XI_COS_COS);
    const double ab = w.a_m * w.b_m, fx = w.sigma_x_factor * ab, fy = w.sigma_y_factor * ab;
    double* G = GBlock;
    int ok = 1;
    ok &= Add_Energy_Term(G, c.c0 * fx, mp, half, half, nullptr, nullptr, added);
    ok &= Add_Energy_Term(G, c.c_xi * fx, mp, xcc, half, nullptr, nullptr, added);
    ok &= Add_Energy_Term(G, c.c_eta * fx, mp, half, xss, nullptr, nullptr, added);
    ok &= Add_Energy_Term(G, c.c_xi_eta * fx, mp, xcc, xss, nullptr, nullptr, added);
    Add_Shear_Term(G, c.c_tau * w.tau_factor * ab, added);
    ok &= Add_Energy_Term(G, c.c0_y * fy, half, nullptr, mp, half, nullptr, added);
    ok &= Add_Energy_Term(G, c.c_xi_y * fy, xss, nullptr, mp, half, nullptr, added);
    ok &= Add_Energy_Term(G, c.c_eta_y * fy, half, nullptr, mp, xcc, nullptr, added);
    ok &= Add_Energy_Term(G, c.c_xi_eta_y * fy, xss, nullptr, mp, xcc, nullptr, added);
    ok &= Add_Energy_Term(G, w.C_m * ab, half, nullptr, half, nullptr, nullptr, added);
    for (int i = 0; i < w.transverse_count; ++i) {
        const PreparedLine& line = w.transverse[i];
        double L = line.load * line.load_factor * w.b_m;
        ok &= Add_Energy_Term(G, (c.c0_y + c.c_xi_y * line.s) * L, &line.sin_sin, nullptr, mp, half, nullptr, added);
        ok &= Add_Energy_Term(G, (c.c_eta_y + c.c_xi_eta_y * line.s) * L, &line.sin_sin, nullptr, mp, xcc, nullptr, added);
        ok &= Add_Energy_Term(G, line.mass * w.b_m, &line.sin_sin, nullptr, half, nullptr, nullptr, added);
    }
    for (int i = 0; i < w.longitudinal_count; ++i) {
        const PreparedLine& line = w.longitudinal[i];
        double L = line.load * line.load_factor * w.a_m;
        ok &= Add_Energy_Term(G, (c.c0 + c.c_eta * line.s) * L, mp, half, &line.sin_sin, nullptr, nullptr, added);
        ok &= Add_Energy_Term(G, (c.c_xi + c.c_xi_eta * line.s) * L, mp, xcc, &line.sin_sin, nullptr, nullptr, added);
        ok &= Add_Energy_Term(G, line.mass * w.a_m, half, nullptr, &line.sin_sin, nullptr, nullptr, added);
    }
    return ok;
}

const double* Get_Eigen_Stiffness_Matrix(int* order) {
    if (order != nullptr) *order = Space.K != nullptr ? Space.N : 0;
    return Space.K;
}

const double* Get_Eigen_Geometric_Matrix(int* order) {
    if (order != nullptr) *order = GBlock != nullptr ? GOrder : 0;
    return GBlock;
}

void Release_Eigen_Tool_Workspace(void) {
    Release_Eigen_Solver_Work();
    Free_Eigen_Block(Space.block);
    Free_Eigen_Block(Space.transverse);
    Free_Eigen_Block(Space.longitudinal);
    std::memset(&Space, 0, sizeof Space);
    Free_Eigen_Block(GBlock);
    GBlock = nullptr;
    GCapacity = 0;
    GOrder = 0;
    Free_Eigen_Block(XList);
    XList = nullptr;
    XCapacity = 0;
    for (IntegralTable& table : GlobalTables) {
        Free_Eigen_Block(table.values);
        table = IntegralTable{};
    }
}
