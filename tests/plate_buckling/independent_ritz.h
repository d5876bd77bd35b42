// A second, independent model of plate buckling for the tests of the eigenvalue tool: a plain
// Ritz model of a simply supported plate with longitudinal stiffener lines, written from the
// energy expressions alone, solved densely.
//
//   w = sum A_ij sin(i pi x / a) sin(j pi y / b),  i = 1..m, j = 1..n   (N and mm throughout)
//   U = D/2 int (w_xx + w_yy)^2 dA  (the twist term vanishes on simply supported edges)
//       + sum over lines EI/2 int w_xx^2 dx + GI_T/2 int w_xy^2 dx
//   V = 1/2 int t (sigma_x w_x^2 + 2 tau w_x w_y) dA + sum over lines 1/2 sigma_x(y_l) A int w_x^2 dx
//   K a = lambda G a,  alpha_cr = the lowest positive lambda.
//
// The integral of sigma_x(y) against the sines across is taken by Gauss-Legendre quadrature, not
// in closed form; the pencil is solved by a Cholesky factor of K and the cyclic Jacobi method on
// the standard matrix.  Under direct stress alone (constant along the plate) each half-wave
// number i is solved on its own; with shear the whole series is solved at once (keep it small).
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace independent_ritz {

struct Line {
    double y;    // mm from the edge y = 0
    double EI;   // N mm2
    double A;    // mm2, carries the plate's direct stress at its height
    double GIt;  // N mm2
};

struct Panel {
    double a, b, t;       // mm
    double E, nu;         // N/mm2
    double sigma_0;       // direct stress at y = 0 (N/mm2, compression positive)
    double sigma_b;       // direct stress at y = b
    double tau;           // shear stress
    std::vector<Line> lines;
};

constexpr double kPi = 3.14159265358979323846;

// Number of negative pivots of the LDL^T factors of K - lambda G (full n x n, row-major): by
// Sylvester's law of inertia the number of load factors of K x = lambda G x in (0, lambda) for
// lambda > 0, K positive definite.
inline int Factors_Below(const std::vector<double>& K, const std::vector<double>& G, int n, double lambda) {
    std::vector<double> A(K.size());
    for (std::size_t i = 0; i < A.size(); ++i) A[i] = K[i] - lambda * G[i];
    auto a = [&](int i, int j) -> double& { return A[static_cast<std::size_t>(i) * n + j]; };
    int negative = 0;
    for (int j = 0; j < n; ++j) {
        double d = a(j, j);
        if (d == 0.0) d = 1e-300;
        if (d < 0.0) ++negative;
        for (int i = j + 1; i < n; ++i) {
            double f = a(i, j) / d;
            if (f == 0.0) continue;
            for (int c = j + 1; c <= i; ++c) a(i, c) -= f * a(c, j);
        }
    }
    return negative;
}

// The lowest positive load factor of K x = lambda G x below upper (0 when there is none): the
// inertia count is bisected to a relative 1e-10.
inline double Lowest_Lambda(const std::vector<double>& K, const std::vector<double>& G, int n, double upper) {
    if (Factors_Below(K, G, n, upper) == 0) return 0.0;
    double lower = 0.0;
    while (upper - lower > 1e-10 * upper) {
        double middle = 0.5 * (lower + upper);
        if (Factors_Below(K, G, n, middle) > 0)
            upper = middle;
        else
            lower = middle;
    }
    return 0.5 * (lower + upper);
}

// int_0^b sigma_x(y) sin(j pi y/b) sin(l pi y/b) dy by 4-point Gauss-Legendre on 4 (j + l)
// intervals (j, l 1-based).
inline double Stress_Integral(const Panel& p, int j, int l) {
    const double xg[4] = {-0.8611363115940526, -0.3399810435848563, 0.3399810435848563, 0.8611363115940526};
    const double wg[4] = {0.3478548451374538, 0.6521451548625461, 0.6521451548625461, 0.3478548451374538};
    const int parts = 4 * (j + l);
    const double h = p.b / parts;
    double sum = 0.0;
    for (int q = 0; q < parts; ++q)
        for (int g = 0; g < 4; ++g) {
            double y = h * (q + 0.5 + 0.5 * xg[g]);
            double sigma = p.sigma_0 + (p.sigma_b - p.sigma_0) * y / p.b;
            sum += 0.5 * h * wg[g] * sigma * std::sin(j * kPi * y / p.b) * std::sin(l * kPi * y / p.b);
        }
    return sum;
}

// int_0^L (p pi/L) cos(p pi s/L) sin(q pi s/L) ds = p q (1 - (-1)^(p+q)) / (q^2 - p^2), 0 for p = q.
inline double Cos_Sin(int p, int q) {
    if (p == q || (p + q) % 2 == 0) return 0.0;
    return 2.0 * p * q / static_cast<double>(q * q - p * p);
}

// The lowest positive load factor of the panel with m half-waves along and n across (0 when
// none lies below 1e9).
inline double Alpha_Cr(const Panel& p, int m, int n) {
    const double D = p.E * p.t * p.t * p.t / (12.0 * (1.0 - p.nu * p.nu));
    auto plate_k = [&](int i, int j) {
        double s = (i * i) / (p.a * p.a) + (j * j) / (p.b * p.b);
        return D * p.a * p.b / 4.0 * std::pow(kPi, 4) * s * s;
    };
    std::vector<double> stress(static_cast<std::size_t>(n) * n);
    for (int j = 1; j <= n; ++j)
        for (int l = 1; l <= n; ++l) stress[static_cast<std::size_t>(j - 1) * n + l - 1] = Stress_Integral(p, j, l);
    // Across-the-plate parts of one half-wave i: stiffness and direct-stress work, n x n.
    auto half_wave = [&](int i, std::vector<double>& K, std::vector<double>& G) {
        const double ki = i * kPi / p.a;
        K.assign(static_cast<std::size_t>(n) * n, 0.0);
        G.assign(K.size(), 0.0);
        for (int j = 1; j <= n; ++j)
            for (int l = 1; l <= n; ++l) {
                double k = j == l ? plate_k(i, j) : 0.0;
                double g = p.t * ki * ki * p.a / 2.0 * stress[static_cast<std::size_t>(j - 1) * n + l - 1];
                for (const Line& line : p.lines) {
                    double sj = std::sin(j * kPi * line.y / p.b), sl = std::sin(l * kPi * line.y / p.b);
                    double cj = std::cos(j * kPi * line.y / p.b), cl = std::cos(l * kPi * line.y / p.b);
                    k += line.EI * std::pow(ki, 4) * p.a / 2.0 * sj * sl;
                    k += line.GIt * ki * ki * p.a / 2.0 * (j * kPi / p.b) * (l * kPi / p.b) * cj * cl;
                    double sigma = p.sigma_0 + (p.sigma_b - p.sigma_0) * line.y / p.b;
                    g += sigma * line.A * ki * ki * p.a / 2.0 * sj * sl;
                }
                K[static_cast<std::size_t>(j - 1) * n + (l - 1)] = k;
                G[static_cast<std::size_t>(j - 1) * n + (l - 1)] = g;
            }
    };
    double best = 1e9;
    if (p.tau == 0.0) {
        std::vector<double> K, G;
        for (int i = 1; i <= m; ++i) {
            half_wave(i, K, G);
            double lambda = Lowest_Lambda(K, G, n, best);
            if (lambda > 0.0) best = lambda;
        }
        return best < 1e9 ? best : 0.0;
    }
    // With shear: all half-waves together; the shear work couples i with k and j with l.
    const int N = m * n;
    std::vector<double> K(static_cast<std::size_t>(N) * N, 0.0), G(K.size(), 0.0), k1, g1;
    for (int i = 1; i <= m; ++i) {
        half_wave(i, k1, g1);
        for (int j = 0; j < n; ++j)
            for (int l = 0; l < n; ++l) {
                std::size_t at = static_cast<std::size_t>((i - 1) * n + j) * N + (i - 1) * n + l;
                K[at] = k1[static_cast<std::size_t>(j) * n + l];
                G[at] = g1[static_cast<std::size_t>(j) * n + l];
            }
    }
    // 2 t tau int w_x w_y: for unknowns (i, j) and (k, l), X = int (phi_i)' phi_k dx, Y =
    // int phi_j (phi_l)' dy.
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n; ++j)
            for (int k = 1; k <= m; ++k)
                for (int l = 1; l <= n; ++l) {
                    double P = Cos_Sin(i, k) * Cos_Sin(l, j);  // (i,j) differentiated in x, (k,l) in y
                    double Q = Cos_Sin(k, i) * Cos_Sin(j, l);  // and the other way round
                    G[static_cast<std::size_t>((i - 1) * n + j - 1) * N + (k - 1) * n + l - 1] += p.tau * p.t * (P + Q);
                }
    return Lowest_Lambda(K, G, N, best);
}

}  // namespace independent_ritz
