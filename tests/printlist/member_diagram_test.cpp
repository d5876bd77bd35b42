// Member value diagram: the record's set-up, copy and release, and the drawing of a bending
// moment and a shear diagram worked out by hand (simply supported beam under uniform load).
#include "printlist/member_diagram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/base.h"
#include "figure_render.h"
#include "graphics_fixture.h"
#include "platform/platform.h"

namespace {

using MemberDiagram = GraphicsTest;

// A record along the axis with the positions and values given.
struct Diagram {
    OliMemberDiagram r;
    Diagram(double x0, double y0, double x1, double y1, const std::vector<double>& positions,
            const std::vector<double>& values) {
        Init_OLI_Member_Diagram(&r, static_cast<int>(values.size()));
        r.x0 = x0;
        r.y0 = y0;
        r.x1 = x1;
        r.y1 = y1;
        for (std::size_t i = 0; i < values.size(); ++i) {
            r.positions[i] = positions[i];
            r.values[i] = values[i];
        }
    }
    ~Diagram() { Free_OLI_Member_Diagram(&r); }
};

TEST_F(MemberDiagram, MomentAndShearOfABeamMatchExpectedFile) {
    // Beam of 6 m under q = 10 kN/m: M(x) = q x (L - x) / 2 = 5 x (6 - x) kNm and
    // V(x) = q (L / 2 - x) = 10 (3 - x) kN at x = 0, 0.6, ..., 6 m; model units are mm at 1:500.
    std::vector<double> x, m, v;
    for (int i = 0; i <= 10; ++i) {
        double metres = 0.6 * i;
        x.push_back(1000 * metres);
        m.push_back(5 * metres * (6 - metres));
        v.push_back(10 * (3 - metres));
    }
    EXPECT_NEAR(m[5], 45, 1e-12);  // q L^2 / 8 at midspan
    Begin(-1000, -3500, 7000, 1500, 0.002, 0.002);
    Diagram moment(0, 500, 6000, 500, x, m), shear(0, -2000, 6000, -2000, x, v);
    moment.r.factor = 20;  // 45 kNm -> 900 mm -> 1.8 cm
    moment.r.decimals = 1;
    shear.r.factor = 25;
    shear.r.pattern = 1;
    shear.r.fibre = 0;
    shear.r.decimals = 0;
    Draw_OLI_Member_Diagram(&moment.r);
    Draw_OLI_Member_Diagram(&shear.r);
    Write_OLI_Graphic_Command(out.stream(), " -1\n");
    std::string text = out.Text();
    Expect_Figure(text, "member_diagram");

    // Moment: labels at both ends and at the maximum 45.0 only; one sign mark there.  Shear:
    // it falls from the first station on, so the first station is an extreme with a sign mark;
    // labels at the ends.
    std::vector<std::string> labels = Lines_Starting(text, " 9 ");
    std::vector<std::string> texts;
    for (const std::string& line : labels) texts.push_back(line.substr(line.find('\xAE')));
    std::vector<std::string> expected = {"«0.0»"_cp, "«45.0»"_cp, "«+»"_cp, "«0.0»"_cp,
                                         "«30»"_cp,  "«+»"_cp,    "«-30»"_cp};
    EXPECT_EQ(texts, expected);
}

TEST_F(MemberDiagram, OrdinatesSidesAndLabels) {
    // Member along +x at scale 1; flip 1 puts a positive value to the right (-y), its label 0.3
    // further out; a negative value lies on the left with its label beyond it.
    Begin(-10, -10, 10, 10, 1, 1);
    Diagram d(0, 0, 4, 0, {0, 2, 6}, {2, -1, 1});
    d.r.fibre = 0;
    Draw_OLI_Member_Diagram(&d.r);
    std::string text = Written();
    // The ordinates run from the axis (y = 0) to the curve; the last lies at the end, x = 4,
    // since its position 6 is beyond the member's length.
    std::vector<std::string> ordinates;
    for (const std::string& line : Lines_Starting(text, " 1  ")) {
        std::vector<double> p = Numbers_Of(line);
        if (p[0] == p[2] && p[1] == 0) ordinates.push_back(line);
    }
    ASSERT_EQ(ordinates.size(), 3u);
    EXPECT_EQ(ordinates[0], " 1  0.000000 0.000000 0.000000 -2.000000");
    EXPECT_EQ(ordinates[1], " 1  2.000000 0.000000 2.000000 1.000000");
    EXPECT_EQ(ordinates[2], " 1  4.000000 0.000000 4.000000 -1.000000");
    std::vector<std::string> labels = Lines_Starting(text, " 9 ");
    ASSERT_GE(labels.size(), 1u);
    EXPECT_EQ(labels[0], " 9 0.000000 -2.300000 0.000000 -2.300000 210 «2.00»"_cp);
    // Station 1 (-1) falls and rises: an extreme with its label 0.3 beyond on the left.
    EXPECT_NE(text.find(" 9 2.000000 1.300000 2.000000 1.300000 210 «-1.00»"_cp), std::string::npos);
    // Sign marks at station 0 (the values fall from it) and station 1, none at the last.
    EXPECT_EQ(Lines_Starting(text, " 18 32").size(), 2u);
    EXPECT_EQ(Lines_Starting(text, " 4 ").back(), " 4 3");  // the axis pen stays in force

    // flip 0: the same value on the left; decimals 0 without a point.
    Diagram e(0, 0, 4, 0, {0, 4}, {2, 3});
    e.r.flip = 0;
    e.r.decimals = 0;
    Draw_OLI_Member_Diagram(&e.r);
    text = Written();
    EXPECT_EQ(Lines_Starting(text, " 9 ")[0], " 9 0.000000 2.300000 0.000000 2.300000 210 «2»"_cp);
    EXPECT_EQ(Lines_Starting(text, " 9 ").size(), 2u);   // rising: first and last label only
    EXPECT_EQ(Lines_Starting(text, " 18 32").size(), 0u);  // and no sign marks
    // The fibre line 0.1 to the right, dashed, pen 1.
    EXPECT_EQ(Lines_Starting(text, " 1  ").back(), " 1  0.000000 -0.100000 4.000000 -0.100000");
    EXPECT_EQ(Lines_Starting(text, " 38 ").back(), " 38 2 0.1 0.1 0");
    EXPECT_EQ(Lines_Starting(text, " 4 ").back(), " 4 1");
}

TEST_F(MemberDiagram, TooShortOrEmptyDrawsNothing) {
    Begin(-10, -10, 10, 10, 0.01, 0.01);
    Diagram short_member(0, 0, 9.9, 0, {0}, {1});  // 9.9 x 0.01 = 0.099 print units
    Draw_OLI_Member_Diagram(&short_member.r);
    EXPECT_EQ(Written(), "");
    Diagram none(0, 0, 100, 0, {}, {});
    Draw_OLI_Member_Diagram(&none.r);
    EXPECT_EQ(Written(), "");
    Diagram enough(0, 0, 10, 0, {0}, {1});
    Draw_OLI_Member_Diagram(&enough.r);
    EXPECT_NE(Written(), "");
}

TEST_F(MemberDiagram, RecordSetUpCopyAndRelease) {
    int blocks = Get_Allocation_Counter();
    {
        Diagram a(0, 0, 1, 0, {0, 0.5, 1}, {1, 2, 3});
        std::snprintf(a.r.name, sizeof a.r.name, "%s", "My");
        EXPECT_EQ(a.r.pattern, 11);
        EXPECT_EQ(a.r.option, 2);
        EXPECT_EQ(a.r.label_offset, 0.3);
        Diagram b(0, 0, 1, 0, {0}, {9});
        Copy_OLI_Member_Diagram(&b.r, &a.r);
        EXPECT_STREQ(b.r.name, "My");
        ASSERT_EQ(b.r.count, 3);
        EXPECT_NE(b.r.values, a.r.values);  // its own arrays
        EXPECT_EQ(b.r.values[2], 3);
        EXPECT_EQ(b.r.positions[1], 0.5);
        // A source without stations frees the destination's arrays.
        Diagram empty(0, 0, 1, 0, {}, {});
        EXPECT_EQ(empty.r.values, nullptr);
        Copy_OLI_Member_Diagram(&b.r, &empty.r);
        EXPECT_EQ(b.r.values, nullptr);
        EXPECT_EQ(b.r.positions, nullptr);
        EXPECT_EQ(b.r.count, 0);
    }
    EXPECT_EQ(Get_Allocation_Counter(), blocks);  // every array given back
}

}  // namespace
