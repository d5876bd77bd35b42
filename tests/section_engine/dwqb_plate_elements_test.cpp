// Plate elements for the c/t classification: chains, support kinds, flat widths with fillets
// deducted (EN 1993-1-1 Table 5.2: c = h - 2 tf - 2 r for the web of a rolled I, c = (b - tw -
// 2 r) / 2 for its flange outstands) and thicknesses.
#include "section_engine/dwqb_plate_elements.h"
#include "section_engine/dwqb_plate_elements_internal.h"
#include "section_engine/dwqb_section_fixtures.h"

#include <gtest/gtest.h>

using namespace dwqb_test;

namespace {

const DWQBLine* LineOf(int id) {
    return Find_DWQB_Line(id);
}

}  // namespace

TEST(DwqbPlateElements, RolledIWithRootRadii) {
    const double B = 30, H = 30, TF = 1.9, TW = 1.1, r = 2.7;
    ASSERT_EQ(Analyse(ISection(B, H - TF, TF, TW, r), 1), DWQB_STATUS_OK);
    EXPECT_EQ(Calc_Plate_Elements(1, 0), 5);
    const DWQBLine* web = LineOf(5);
    EXPECT_EQ(web->element_kind, DWQB_ELEMENT_BOTH_SUPPORTED);
    EXPECT_NEAR(web->element_c, H - 2 * TF - 2 * r, 1e-6);
    EXPECT_NEAR(web->element_t, TW, 1e-9);
    for (int id : {1, 2, 3, 4}) {
        const DWQBLine* f = LineOf(id);
        EXPECT_EQ(std::abs(f->element_kind) == 1 || std::abs(f->element_kind) == 2, true) << id;
        EXPECT_NEAR(f->element_c, (B - TW - 2 * r) / 2, 1e-6) << id;
        EXPECT_NEAR(f->element_t, TF, 1e-9) << id;
    }
    // Without outlines the widths are the centre-line lengths.
    EXPECT_EQ(Calc_Plate_Elements(0, 0), 5);
    EXPECT_NEAR(LineOf(5)->element_c, H - TF, 1e-12);
    EXPECT_NEAR(LineOf(1)->element_c, B / 2, 1e-12);
}

TEST(DwqbPlateElements, ChainsAndKinds) {
    // A flange of two collinear lines without a web is one element, free at both ends.
    const Section flat{"flat", {{1, 0, 0}, {2, 4, 0}, {3, 9, 0}}, {{1, 1, 2, 0.5}, {2, 2, 3, 0.5}}};
    ASSERT_EQ(Analyse(flat, 1), DWQB_STATUS_OK);
    EXPECT_EQ(Calc_Plate_Elements(1, 0), 1);
    EXPECT_EQ(LineOf(1)->element_kind, DWQB_ELEMENT_BOTH_FREE);
    EXPECT_EQ(LineOf(2)->element_kind, -DWQB_ELEMENT_BOTH_FREE);
    EXPECT_NEAR(LineOf(2)->element_c, 9, 1e-12);
    EXPECT_NEAR(LineOf(1)->element_t, 0.5, 1e-12);
    EXPECT_EQ(LineOf(2)->element_first_chain, 0);
    EXPECT_EQ(LineOf(2)->element_last_chain, 1);

    // An equal-leg angle L 10 x 1: two elements supported at the heel; the driver runs the
    // step again with the minimum switch, so each leg reaches from its toe to the outer
    // corner: c = 10 + t/2, thickness t.
    const double L = 10, t = 1;
    ASSERT_EQ(Analyse(Angle(L, L, t), 1), DWQB_STATUS_OK);
    for (int id : {1, 2}) {
        EXPECT_EQ(std::abs(LineOf(id)->element_kind) == 1 || std::abs(LineOf(id)->element_kind) == 2, true) << id;
        EXPECT_NEAR(LineOf(id)->element_c, L + t / 2, 1e-9) << id;
        EXPECT_NEAR(LineOf(id)->element_t, t, 1e-9) << id;
    }
    // Without the minimum switch the corner region is deducted: c = L - t/2.
    EXPECT_EQ(Calc_Plate_Elements(1, 0), 2);
    EXPECT_NEAR(LineOf(1)->element_c, L - t / 2, 1e-9);

    // A lone plate: kind 0, c its length.
    const Section plate{"plate", {{1, 0, 0}, {2, 0, 7}}, {{1, 1, 2, 0.3}}};
    ASSERT_EQ(Analyse(plate, 1), DWQB_STATUS_OK);
    EXPECT_EQ(LineOf(1)->element_kind, DWQB_ELEMENT_BOTH_FREE);
    EXPECT_NEAR(LineOf(1)->element_c, 7, 1e-12);

    // A box: four elements supported at both ends, c between the inner faces.
    ASSERT_EQ(Analyse(Box(20, 40, 1, 0.5), 1), DWQB_STATUS_OK);
    EXPECT_EQ(Calc_Plate_Elements(1, 0), 4);
    EXPECT_EQ(LineOf(1)->element_kind, DWQB_ELEMENT_BOTH_SUPPORTED);
    EXPECT_NEAR(LineOf(1)->element_c, 20 - 0.5, 1e-9);
    EXPECT_NEAR(LineOf(2)->element_c, 40 - 1, 1e-9);
}

TEST(DwqbPlateElements, StraightContinuation) {
    // Collinear lines continue each other whichever way they run; a kink of 0.2 rad does not.
    const Section s{"s", {{1, 0, 0}, {2, 0, 5}, {3, 0, 9}, {4, 1, 14}},
                    {{1, 1, 2, 1}, {2, 3, 2, 1}, {3, 3, 4, 1}}};
    Analyse(s, 0);
    const DWQBNode* n2 = LineOf(1)->end;
    const DWQBNode* n3 = LineOf(2)->start;
    EXPECT_EQ(Find_Straight_Continuation(LineOf(1), LineOf(1), n2), LineOf(2));
    EXPECT_EQ(Find_Straight_Continuation(LineOf(2), LineOf(2), n3), nullptr);
}
