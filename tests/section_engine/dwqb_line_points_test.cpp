// Points on the lines and their outlines, the chords of outline segments, the extent and the
// placement of a model.  Expected points are worked from the geometry of the test sections
// (the faces of a plate t/2 from its centre line, the corner of a flange and web at the web's
// face, circles of radius R +- t/2 for a tube's faces).
#include "section_engine/dwqb_line_points.h"
#include "section_engine/dwqb_section_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace dwqb_test;

namespace {

TEST(DwqbLinePoints, CentreLinePointsAndTheirCoordinates) {
    // A straight plate from (2, 1) to (10, 7) (length 10) and a quarter of a tube of centre-line
    // radius 10 whose middle lies at 45 degrees.
    const Section plate{"plate", {{1, 2, 1}, {2, 10, 7}}, {{1, 1, 2, 0.5}}};
    Load(plate, 1);
    const DWQBLine* l = Find_DWQB_Line(1);
    double y, z, s, v;
    EXPECT_EQ(Calc_DWQB_Line_Point(l, 0.5, &y, &z), l);
    EXPECT_NEAR(y, 8, 1e-12);
    EXPECT_NEAR(z, 5.5, 1e-12);
    EXPECT_EQ(Calc_DWQB_Line_Local_Coordinates(l, y, z, &s, &v), l);
    EXPECT_NEAR(s, 0.5, 1e-12);
    EXPECT_NEAR(v, 0, 1e-12);
    // 0.25 left of the centre line (the face at v = +1 lies t/2 = 0.25 away): v = 1.
    EXPECT_EQ(Calc_DWQB_Line_Local_Coordinates(l, 6 - 0.25 * 0.6, 4 + 0.25 * 0.8, &s, &v), l);
    EXPECT_NEAR(s, 0, 1e-12);
    EXPECT_NEAR(v, 1, 1e-12);

    Load(Tube(10, 1, 4), 1);
    l = Find_DWQB_Line(1);
    Calc_DWQB_Line_Point(l, 0, &y, &z);
    EXPECT_NEAR(y, 10 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(z, 10 / std::sqrt(2.0), 1e-9);
    for (double t : {-1.0, -0.3, 0.8}) {
        Calc_DWQB_Line_Point(l, t, &y, &z);
        EXPECT_NEAR(std::hypot(y, z), 10, 1e-9) << t;
        Calc_DWQB_Line_Local_Coordinates(l, y, z, &s, &v);
        EXPECT_NEAR(s, t, 1e-9);
        EXPECT_NEAR(v, 0, 1e-9);
    }
    EXPECT_EQ(Calc_DWQB_Line_Point(nullptr, 0, &y, &z), nullptr);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);
}

TEST(DwqbLinePoints, OutlinePointsOfAFlange) {
    // I section b = 20, h = 30 between the flange centre lines, t_f = 2, t_w = 1.  Line 1 runs
    // along the top flange from its tip (-10, 15) to the web (0, 15): its v = +1 face is the top
    // (z = 16) up to the node; its v = -1 face (z = 14) ends at the web's face y = -0.5.
    ASSERT_EQ(Analyse(ISection(20, 30, 2, 1), 1), DWQB_STATUS_OK);
    const DWQBLine* l = Find_DWQB_Line(1);
    const struct {
        double s, v, y, z;
    } cases[] = {
        {-1, 1, -10, 16}, {1, 1, 0, 16}, {0, 1, -5, 16},
        {-1, -1, -10, 14}, {1, -1, -0.5, 14},
        // Half way along the lower face: between the tip and the corner, y = -10 + 9.5 / 2.
        {0, -1, -5.25, 14},
        // v = -0.5: half way from the centre-line point (-5, 15) to that face point.
        {0, -0.5, -5.125, 14.5},
    };
    for (const auto& c : cases) {
        double y, z;
        Calc_DWQB_Line_Outline_Point(l, c.s, c.v, &y, &z);
        EXPECT_NEAR(y, c.y, 1e-9) << c.s << " " << c.v;
        EXPECT_NEAR(z, c.z, 1e-9) << c.s << " " << c.v;
    }
    // v = 0 gives the centre-line point at every s.
    for (double s : {-1.0, -0.4, 0.0, 0.7, 1.0}) {
        double y, z, cy, cz;
        Calc_DWQB_Line_Outline_Point(l, s, 0, &y, &z);
        Calc_DWQB_Line_Point(l, s, &cy, &cz);
        EXPECT_NEAR(y, cy, 1e-12) << s;
        EXPECT_NEAR(z, cz, 1e-12) << s;
    }
}

struct Chords {
    std::vector<double> y_a, z_a, y_e, z_e, u_a, u_e;
    int stop_after = 1000;
};

int CollectChord(double y_a, double z_a, double y_e, double z_e, double, double, double u_a, double u_e, void* user) {
    Chords* c = static_cast<Chords*>(user);
    c->y_a.push_back(y_a);
    c->z_a.push_back(z_a);
    c->y_e.push_back(y_e);
    c->z_e.push_back(z_e);
    c->u_a.push_back(u_a);
    c->u_e.push_back(u_e);
    return static_cast<int>(c->y_a.size()) < c->stop_after ? 1 : 0;
}

TEST(DwqbLinePoints, ChordsOfOutlineSegments) {
    // The outer face of a tube of centre-line radius 10 and wall 1 (the right side of lines
    // running counter-clockwise): every chord point at radius 10.5, chords joined end to start.
    ASSERT_EQ(Analyse(Tube(10, 1, 4), 1), DWQB_STATUS_OK);
    const DWQBOutlineSegment* edge = &Find_DWQB_Line(1)->outline[2];
    ASSERT_TRUE(edge->flags & DWQB_SEGMENT_CURVED);
    Chords c;
    EXPECT_EQ(Walk_DWQB_Outline_Segment(edge, 6, CollectChord, &c), 1);
    ASSERT_EQ(c.y_a.size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(std::hypot(c.y_e[k], c.z_e[k]), 10.5, 1e-9) << k;
        if (k > 0) {
            EXPECT_EQ(c.y_a[k], c.y_e[k - 1]);
            EXPECT_GT(c.u_a[k], c.u_a[k - 1]);
        }
    }
    EXPECT_EQ(c.y_a[0], edge->y_a);
    EXPECT_EQ(c.z_e[5], edge->z_e);
    EXPECT_NEAR(c.u_a[0], edge->u_a, 1e-12);
    EXPECT_NEAR(c.u_e[5], edge->u_e, 1e-12);
    // n < 0: the segment's own count; a callback's 0 ends the walk with 0.
    Chords own;
    Walk_DWQB_Outline_Segment(edge, -1, CollectChord, &own);
    EXPECT_EQ(static_cast<int>(own.y_a.size()), std::max(edge->point_count, 1));
    Chords stopped;
    stopped.stop_after = 2;
    EXPECT_EQ(Walk_DWQB_Outline_Segment(edge, 6, CollectChord, &stopped), 0);
    EXPECT_EQ(stopped.y_a.size(), 2u);

    // A straight segment is one chord whatever n is.
    ASSERT_EQ(Analyse(ISection(20, 30, 2, 1), 1), DWQB_STATUS_OK);
    Chords one;
    EXPECT_EQ(Walk_DWQB_Outline_Segment(&Find_DWQB_Line(1)->outline[7], 5, CollectChord, &one), 1);
    EXPECT_EQ(one.y_a.size(), 1u);
    EXPECT_EQ(Walk_DWQB_Outline_Segment(nullptr, 5, CollectChord, &one), 0);
}

TEST(DwqbLinePoints, PlateElementFields) {
    // Rolled I 30 x 30 with t_f 1.9, t_w 1.1, r 2.7: the web is supported at both ends,
    // c = H - 2 t_f - 2 r (EN 1993-1-1 Table 5.2).
    ASSERT_EQ(Analyse(ISection(30, 30 - 1.9, 1.9, 1.1, 2.7), 1), DWQB_STATUS_OK);
    int kind, first, reversed, last, forward;
    double a, b, c, t;
    EXPECT_EQ(Get_DWQB_Line_Plate_Element(5, &kind, &first, &reversed, &a, &last, &forward, &b, &c, &t), 1);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(first, 4);  // line 5 is the fifth of the list
    EXPECT_EQ(last, 4);
    EXPECT_EQ(reversed, 0);
    EXPECT_EQ(forward, 1);
    EXPECT_NEAR(c, 30 - 2 * 1.9 - 2 * 2.7, 1e-6);
    EXPECT_NEAR(t, 1.1, 1e-9);
    EXPECT_GT(a, 0.0);
    EXPECT_NEAR(a, b, 1e-12);
    EXPECT_EQ(Get_DWQB_Line_Plate_Element(5, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr),
              1);
    EXPECT_EQ(Get_DWQB_Line_Plate_Element(99, &kind, &first, &reversed, &a, &last, &forward, &b, &c, &t), 0);
}

TEST(DwqbLinePoints, SectionExtent) {
    // Tube of centre-line radius 10, wall 1, four arcs with nodes on the axes.  The outline box
    // is the outer circle's, +-10.5.  Without outline mode the nodes are widened by t/2 across
    // the chord of 45 degrees: 10 + 0.5 / sqrt 2.
    double y0, z0, y1, z1;
    Load(Tube(10, 1, 4), 1);
    EXPECT_EQ(Calc_DWQB_Section_Extent(&y0, &z0, &y1, &z1), 1);
    EXPECT_NEAR(y1, 10.5, 1e-9);
    EXPECT_NEAR(z0, -10.5, 1e-9);
    Load(Tube(10, 1, 4), 0);
    EXPECT_EQ(Calc_DWQB_Section_Extent(&y0, &z0, &y1, &z1), 1);
    EXPECT_NEAR(y1, 10 + 0.5 / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(z0, -10 - 0.5 / std::sqrt(2.0), 1e-12);
    // After an analysis the results' box is returned as it is.
    ASSERT_EQ(Analyse(ISection(20, 30, 2, 1), 1), DWQB_STATUS_OK);
    const DWQBResults& r = Get_DWQB_Model()->results;
    EXPECT_EQ(Calc_DWQB_Section_Extent(&y0, &z0, &y1, &z1), 0);
    EXPECT_EQ(y0, r.y_min);
    EXPECT_EQ(z1, r.z_max);
    EXPECT_NEAR(z1, 16, 1e-9);
    EXPECT_NEAR(y0, -10, 1e-9);
}

TEST(DwqbLinePoints, Placement) {
    // No move leaves every node; a shift by (1, 0) and a quarter turn takes (10, 0) to (0, 11).
    Load(Angle(10, 6, 1), 1);
    Place_DWQB_Model(0, 0, 0);
    EXPECT_EQ(Get_DWQB_Model()->node_head->y, 10);
    EXPECT_EQ(Get_DWQB_Model()->node_head->z, 0);
    Place_DWQB_Model(1, 0, kPi / 2);
    const DWQBNode* n = Get_DWQB_Model()->node_head;
    EXPECT_NEAR(n->y, 0, 1e-12);
    EXPECT_NEAR(n->z, 11, 1e-12);
    double y, z;
    Calc_DWQB_Line_Point(Find_DWQB_Line(1), -1, &y, &z);  // the line follows its start node
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_NEAR(z, 11, 1e-12);

    // A placed tube keeps its section values, its centroid moves with the nodes: shift (2, -1),
    // turn 30 degrees: (cos 2 + sin 1, sin 2 - cos 1).
    ASSERT_EQ(Analyse(Tube(10, 1, 4), 1), DWQB_STATUS_OK);
    const DWQBResults before = Get_DWQB_Model()->results;
    Load(Tube(10, 1, 4), 1);
    Place_DWQB_Model(2, -1, kPi / 6);
    ASSERT_EQ(Calc_DWQB_Model(), DWQB_STATUS_OK);
    const DWQBResults& after = Get_DWQB_Model()->results;
    EXPECT_NEAR(after.A, before.A, 1e-9);
    EXPECT_NEAR(after.I_1 + after.I_2, before.I_1 + before.I_2, 1e-7);
    EXPECT_NEAR(after.y_s, std::cos(kPi / 6) * 2 + std::sin(kPi / 6) * 1, 1e-9);
    EXPECT_NEAR(after.z_s, std::sin(kPi / 6) * 2 - std::cos(kPi / 6) * 1, 1e-9);
}

}  // namespace
