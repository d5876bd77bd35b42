// Line geometry and line section values against closed forms and numeric integration.
#include "section_engine/dwqb_lines.h"
#include "section_engine/dwqb_lines_internal.h"
#include "section_engine/dwqb_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr double kPi = 3.141592653589793;

class DwqbLines : public ::testing::Test {
protected:
    void SetUp() override { Reset_DWQB_Model(); }

    // A line between two fresh nodes.
    DWQBLine* MakeLine(double ya, double za, double ye, double ze, double t_a, double t_e,
                       double sagitta) {
        const int a = next_id_++;
        const int e = next_id_++;
        Add_DWQB_Node(a, ya, za);
        Add_DWQB_Node(e, ye, ze);
        const double values[DWQB_INPUT_VALUES] = {t_a, t_e, sagitta, 0, 0, 0, 0, 0, 0};
        return Add_DWQB_Line(a, 0, a, e, values);
    }
    int next_id_ = 1;
};

struct PartValues {
    double A, Sy, Sz, Iyy, Izz, Iyz;
};

PartValues Part(const DWQBLine* l, double u) {
    PartValues p{};
    Calc_Line_Part_Values(l, u, &p.A, &p.Sy, &p.Sz, &p.Iyy, &p.Izz, &p.Iyz);
    return p;
}

// Simpson's rule over a parametrised centre line: point(x) and thickness(x) for x in [0, 1],
// ds = speed dx.
PartValues Integrate(const std::function<void(double, double*, double*)>& point,
                     const std::function<double(double)>& thickness, double speed) {
    const int n = 2000;
    PartValues sum{};
    for (int i = 0; i <= n; ++i) {
        const double x = static_cast<double>(i) / n;
        const double w = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
        double y, z;
        point(x, &y, &z);
        const double dA = w * thickness(x) * speed / (3.0 * n);
        sum.A += dA;
        sum.Sy += y * dA;
        sum.Sz += z * dA;
        sum.Iyy += y * y * dA;
        sum.Izz += z * z * dA;
        sum.Iyz += y * z * dA;
    }
    return sum;
}

void ExpectValues(const PartValues& got, const PartValues& want, double tol, const char* what) {
    EXPECT_NEAR(got.A, want.A, tol) << what << " A";
    EXPECT_NEAR(got.Sy, want.Sy, tol) << what << " S_y";
    EXPECT_NEAR(got.Sz, want.Sz, tol) << what << " S_z";
    EXPECT_NEAR(got.Iyy, want.Iyy, tol) << what << " I_yy";
    EXPECT_NEAR(got.Izz, want.Izz, tol) << what << " I_zz";
    EXPECT_NEAR(got.Iyz, want.Iyz, tol) << what << " I_yz";
}

}  // namespace

TEST_F(DwqbLines, StraightStripByHand) {
    // Strip (1, 2) -> (5, 5): c = 5, direction (0.8, 0.6), t = 0.4, A = 2, midpoint (3, 3.5).
    // I about the origin = A c^2/12 along the line + parallel-axis terms:
    // I_yy = 2 * 25/12 * 0.64 + 2 * 9 = 20.6667, I_zz = 2 * 25/12 * 0.36 + 2 * 12.25 = 26,
    // I_yz = 2 * 25/12 * 0.48 + 2 * 3 * 3.5 = 23.
    const DWQBLine* l = MakeLine(1, 2, 5, 5, 0.4, 0.4, 0.0);
    EXPECT_DOUBLE_EQ(l->geometry.length, 5.0);
    EXPECT_DOUBLE_EQ(l->geometry.half_chord, 2.5);
    EXPECT_EQ(l->geometry.segments, 0);
    ExpectValues(Part(l, 1.0), {2.0, 6.0, 7.0, 20.0 + 2.0 / 3.0, 26.0, 23.0}, 1e-12, "whole strip");

    // First half (u = 0): A = 1, centroid at the quarter point (2, 2.75), length 2.5:
    // I_yy = 1 * 6.25/12 * 0.64 + 4 = 4.33333, I_zz = 6.25/12 * 0.36 + 7.5625 = 7.75,
    // I_yz = 6.25/12 * 0.48 + 5.5 = 5.75.
    ExpectValues(Part(l, 0.0), {1.0, 2.0, 2.75, 4.0 + 1.0 / 3.0, 7.75, 5.75}, 1e-12, "half strip");
    ExpectValues(Part(l, -1.0), {0, 0, 0, 0, 0, 0}, 1e-15, "empty portion");
}

TEST_F(DwqbLines, TaperedLinesAgainstNumericIntegration) {
    struct Case {
        const char* name;
        double ya, za, ye, ze, t_a, t_e, sagitta;
        double u;
    } cases[] = {
        {"straight taper", 1, 2, 5, 5, 0.4, 1.2, 0.0, 1.0},
        {"straight taper to u=0.3", -2, 1, 3, -4, 1.0, 0.2, 0.0, 0.3},
        {"straight taper to zero", 0, 0, 4, 0, 0.8, 0.0, 0.0, 1.0},
        // Quarter circle of radius 2 about the origin from (2, 0) to (0, 2); it bulges to the
        // right of start -> end, so the sagitta is -2 (1 - cos 45 deg).
        {"quarter arc", 2, 0, 0, 2, 0.3, 0.9, -2.0 * (1.0 - std::sqrt(0.5)), 1.0},
        {"quarter arc to u=-0.4", 2, 0, 0, 2, 0.3, 0.9, -2.0 * (1.0 - std::sqrt(0.5)), -0.4},
    };
    for (const auto& c : cases) {
        const DWQBLine* l = MakeLine(c.ya, c.za, c.ye, c.ze, c.t_a, c.t_e, c.sagitta);
        const double f = (c.u + 1.0) / 2.0;
        std::function<void(double, double*, double*)> point;
        double speed;
        if (c.sagitta == 0.0) {
            point = [&](double x, double* y, double* z) {
                *y = c.ya + x * f * (c.ye - c.ya);
                *z = c.za + x * f * (c.ze - c.za);
            };
            speed = f * std::hypot(c.ye - c.ya, c.ze - c.za);
        } else {
            point = [&](double x, double* y, double* z) {
                const double theta = x * f * kPi / 2.0;
                *y = 2.0 * std::cos(theta);
                *z = 2.0 * std::sin(theta);
            };
            speed = f * kPi;  // radius 2 times the swept angle f * pi/2
        }
        const auto thickness = [&](double x) { return c.t_a + x * f * (c.t_e - c.t_a); };
        ExpectValues(Part(l, c.u), Integrate(point, thickness, speed), 1e-9, c.name);
    }
}

TEST_F(DwqbLines, SemicircleGeometryAndValues) {
    // Semicircle over the chord (-R, 0) -> (R, 0), bulging to +z: s = c/2 = R, phi = pi/2,
    // centre at the chord midpoint, 2 trunc((pi/4)/sqrt(0.006)) = 20 segments.
    const double R = 3.0, t = 0.2;
    const DWQBLine* l = MakeLine(-R, 0, R, 0, t, t, R);
    const DWQBLineGeometry& g = l->geometry;
    EXPECT_NEAR(g.half_angle, kPi / 2.0, 1e-12);
    EXPECT_NEAR(g.radius, R, 1e-12);
    EXPECT_NEAR(g.y_m, 0.0, 1e-12);
    EXPECT_NEAR(g.z_m, 0.0, 1e-12);
    EXPECT_EQ(g.segments, 20);
    EXPECT_NEAR(g.length, kPi * R, 1e-12);
    EXPECT_DOUBLE_EQ(g.half_chord, 0.0);
    double y, z;
    Line_Geometry_Point(&g, 0.0, &z, &y);  // the crown lies at the sagitta over the midpoint
    EXPECT_NEAR(y, 0.0, 1e-12);
    EXPECT_NEAR(z, R, 1e-12);

    // Closed forms of a thin half ring of radius R: A = pi R t, int z dA = 2 R^2 t,
    // int y^2 dA = int z^2 dA = pi R^3 t / 2.
    ExpectValues(Part(l, 1.0), {kPi * R * t, 0.0, 2 * R * R * t, kPi * R * R * R * t / 2,
                                kPi * R * R * R * t / 2, 0.0},
                 1e-12, "half ring");
    // The quarter from (-R, 0) to the crown: int y dA = -R^2 t, int z dA = R^2 t,
    // int y^2 = int z^2 = pi R^3 t / 4, int yz dA = -R^3 t / 2.
    ExpectValues(Part(l, 0.0), {kPi * R * t / 2, -R * R * t, R * R * t, kPi * R * R * R * t / 4,
                                kPi * R * R * R * t / 4, -R * R * R * t / 2},
                 1e-12, "quarter ring");
}

TEST_F(DwqbLines, StraightOrArcByTheSagitta) {
    struct Case {
        double sagitta;
        bool arc;
        int segments;
        double half_angle_sign;
    } cases[] = {
        {0.0, false, 0, 0.0},
        {0.004, false, 0, 0.0},     // exactly 0.001 * c (c = 4): still straight
        {0.0041, true, 1, 1.0},     // just above: a flat arc with one segment
        {-2.0, true, 20, -1.0},     // semicircle mirrored to the right of the chord
    };
    for (const auto& c : cases) {
        const DWQBLine* l = MakeLine(0, 0, 4, 0, 0.1, 0.1, c.sagitta);
        const DWQBLineGeometry& g = l->geometry;
        EXPECT_EQ(g.half_angle != 0.0, c.arc) << "sagitta " << c.sagitta;
        EXPECT_EQ(g.segments, c.segments) << "sagitta " << c.sagitta;
        if (c.arc) {
            EXPECT_EQ(g.half_angle > 0.0 ? 1.0 : -1.0, c.half_angle_sign) << "sagitta " << c.sagitta;
            EXPECT_EQ(g.radius > 0.0 ? 1.0 : -1.0, c.half_angle_sign) << "sagitta " << c.sagitta;
            EXPECT_GT(g.length, 4.0) << "sagitta " << c.sagitta;
            double y, z;
            Line_Geometry_Point(&g, 0.0, &z, &y);
            EXPECT_NEAR(y, 2.0, 1e-12) << "sagitta " << c.sagitta;
            EXPECT_NEAR(z, c.sagitta, 1e-12) << "sagitta " << c.sagitta;
        } else {
            EXPECT_DOUBLE_EQ(g.length, 4.0) << "sagitta " << c.sagitta;
        }
    }
}

TEST_F(DwqbLines, DegenerateLines) {
    // Coinciding nodes: zero length, angle 0, direction (1, 0), no arc data, zero values.
    const DWQBLine* l = MakeLine(2, 3, 2, 3, 0.5, 0.5, 1.0);
    EXPECT_EQ(l->geometry.length, 0.0);
    EXPECT_EQ(l->geometry.chord_angle, 0.0);
    EXPECT_EQ(l->geometry.cos_a, 1.0);
    EXPECT_EQ(l->geometry.sin_a, 0.0);
    EXPECT_EQ(l->geometry.segments, 0);
    EXPECT_EQ(l->geometry.radius, 0.0);
    ExpectValues(Part(l, 1.0), {0, 0, 0, 0, 0, 0}, 0.0, "zero length");

    // Zero thickness at both ends: zero values and no division by zero.
    const DWQBLine* z = MakeLine(0, 0, 1, 1, 0.0, 0.0, 0.3);
    const PartValues p = Part(z, 0.5);
    ExpectValues(p, {0, 0, 0, 0, 0, 0}, 0.0, "zero thickness");

    // Null line and null geometry.
    ExpectValues(Part(nullptr, 1.0), {0, 0, 0, 0, 0, 0}, 0.0, "null line");
    double y = 7, zz = 7;
    Line_Geometry_Point(nullptr, 0.3, &zz, &y);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(zz, 0.0);
}

TEST_F(DwqbLines, LineCoordinatesRoundTripAndTangent) {
    struct Case {
        const char* name;
        double ya, za, ye, ze, t_a, t_e, sagitta;
    } cases[] = {
        {"straight tapered", 1, 1, 4, 5, 0.6, 0.2, 0.0},
        {"arc left", 0, 0, 4, 0, 0.3, 0.5, 1.0},
        {"arc right", 0, 0, 0, 4, 0.4, 0.4, -1.5},
    };
    const double uv[][2] = {{-1, -1}, {-0.5, 0.7}, {0, 0}, {0.3, -0.4}, {0.9, 1}};
    for (const auto& c : cases) {
        const DWQBLine* l = MakeLine(c.ya, c.za, c.ye, c.ze, c.t_a, c.t_e, c.sagitta);
        const DWQBLineGeometry* g = &l->geometry;
        for (const auto& p : uv) {
            double y, z, u, v;
            Line_Geometry_Offset_Point(p[0], p[1], g, &y, &z);
            Line_Geometry_Parameters(y, z, g, &u, &v);
            EXPECT_NEAR(u, p[0], 1e-12) << c.name << " u " << p[0] << " v " << p[1];
            EXPECT_NEAR(v, p[1], 1e-12) << c.name << " u " << p[0] << " v " << p[1];

            // Tangent against a central difference of the point.
            const double h = 1e-6;
            double y1, z1, y2, z2, dy, dz;
            Line_Geometry_Offset_Point(p[0] - h, p[1], g, &y1, &z1);
            Line_Geometry_Offset_Point(p[0] + h, p[1], g, &y2, &z2);
            Line_Geometry_Tangent(p[0], p[1], g, &dy, &dz);
            EXPECT_NEAR(dy, (y2 - y1) / (2 * h), 1e-7) << c.name << " u " << p[0];
            EXPECT_NEAR(dz, (z2 - z1) / (2 * h), 1e-7) << c.name << " u " << p[0];
        }
        // Edge v = +1 lies on the left of start -> end, at half the thickness.
        double y, z;
        Line_Geometry_Offset_Point(-1.0, 1.0, g, &y, &z);
        double ty, tz;
        Line_Geometry_Tangent(-1.0, 0.0, g, &ty, &tz);
        const double side = (y - c.ya) * (-tz) + (z - c.za) * ty;  // > 0: left of the tangent
        EXPECT_GT(side, 0.0) << c.name;
        EXPECT_NEAR(std::hypot(y - c.ya, z - c.za), c.t_a / 2, 1e-12) << c.name;
    }
}
