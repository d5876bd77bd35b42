// Two circular arcs in place of a quarter ellipse: the meeting point lies on the ellipse, and the
// centres of both arcs lie on the normal through it (checked by the cross product of the two
// radius vectors, a second way of stating the common tangent); the search always ends.
#include "section_engine/ellipse_quadrant.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(EllipseQuadrant, ArcsMeetOnTheEllipseWithACommonTangent) {
    const struct {
        double a, b;
    } cases[] = {{2, 1}, {1, 2}, {5, 3}, {10, 9.5}, {1, 20}};
    for (const auto& c : cases) {
        double x, z, dx, dz;
        Approximate_Ellipse_Quadrant(c.a, c.b, &x, &z, &dx, &dz);
        EXPECT_GT(x, 0.0) << c.a << " " << c.b;
        EXPECT_LT(x, c.b) << c.a << " " << c.b;
        EXPECT_NEAR(x * x / (c.b * c.b) + z * z / (c.a * c.a), 1.0, 1e-12) << c.a << " " << c.b;
        EXPECT_DOUBLE_EQ(dx, c.b - x);
        EXPECT_DOUBLE_EQ(dz, c.a - z);
        // Centre of the arc through (0, a) on the z axis, of the arc through (b, 0) on the y axis.
        const double R1 = (x * x + dz * dz) / (2 * dz), R2 = (z * z + dx * dx) / (2 * dx);
        const double c1 = c.a - R1, c2 = c.b - R2;
        EXPECT_NEAR(std::hypot(x, z - c1), R1, 1e-9 * R1);  // P lies on both arcs
        EXPECT_NEAR(std::hypot(x - c2, z), R2, 1e-9 * R2);
        const double cross = x * z - (z - c1) * (x - c2);  // (P - C1) x (P - C2)
        EXPECT_NEAR(cross / (R1 * R2), 0.0, 1e-9) << c.a << " " << c.b;
    }
}

TEST(EllipseQuadrant, EndsForCirclesAndDegenerateAxes) {
    // A circle: every point satisfies the condition, so the first step ends at x = 0.7 b.
    double x, z, dx, dz;
    Approximate_Ellipse_Quadrant(3, 3, &x, &z, &dx, &dz);
    EXPECT_DOUBLE_EQ(x, 2.1);
    EXPECT_NEAR(z, std::sqrt(9 - 2.1 * 2.1), 1e-12);
    // Nearly circular and zero half axes: the function values are noise or not numbers, and
    // the steps still end with finite values.
    const struct {
        double a, b;
    } cases[] = {{1, 1 + 1e-15}, {0, 1}, {1, 0}, {1e-300, 1}, {1, 1e-300}, {-1, 2}};
    for (const auto& c : cases) {
        Approximate_Ellipse_Quadrant(c.a, c.b, &x, &z, &dx, &dz);
        EXPECT_TRUE(std::isfinite(x) && std::isfinite(z) && std::isfinite(dx) && std::isfinite(dz))
            << c.a << " " << c.b;
    }
}

}  // namespace
