// Tension resistance (EN 1993-1-8 Table 3.4), preloads and elongation length of a fastener,
// worked by hand, with their formula texts.
#include "fasteners/fastener_tension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/platform.h"
#include "fasteners/fastener_check.h"
#include "section_records/records_fixture.h"

namespace {

class FastenerTension : public RecordsFixture {
protected:
    // M20 10.9: A_s = 245 mm², f_ub = 1000 N/mm²; not preloaded unless asked.
    FastenerRecord M20_109(int large_key_width) {
        FastenerRecord r;
        Reset_Fastener_Record(&r);
        r.size_index = 6, r.class_index = 6, r.large_key_width = large_key_width;
        Check_Fastener_Record(&r, nullptr, 0);
        return r;
    }
};

TEST_F(FastenerTension, BoltInTension) {
    FastenerRecord r = M20_109(0);
    struct Case {
        int countersunk, rupture;
        double gamma_M2, F;
    } cases[] = {
        {0, 0, 1.25, 176400.0},  // 0.9 x 1000 x 245 / 1.25
        {1, 0, 1.25, 123480.0},  // k2 = 0.63
        {0, 1, 1.25, 196000.0},  // k2 = 1
        {0, 0, 1.0, 220500.0},
        {0, 0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        r.countersunk = c.countersunk;
        EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&r, c.rupture, c.gamma_M2, nullptr, 0), c.F, 1e-6)
            << c.countersunk << c.rupture << c.gamma_M2;
    }
    r.countersunk = 0;
    Calc_Fastener_Tension_Resistance(&r, 0, 1.25, f(), 2);
    Write_OLI_Line(f(), "\n");
    Calc_Fastener_Tension_Resistance(&r, 0, 1.0, f(), 1);
    Write_OLI_Line(f(), "\n");
    Calc_Fastener_Tension_Resistance(&r, 0, 0.0, f(), 1);
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  "F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / └╬\\M2╬r = 176.40 kN,  k╬\\2╬r = 0.90,  f╬\\ub╬r = 1000.0 N/mm²"_cp,
                  "F╬\\t,Rk╬r = k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 220.50 kN,  k╬\\2╬r = 0.90"_cp}));
}

// A preloaded slip-resistant bolt keeps F_t,Rd of Table 3.4 (category E of Table 3.2):
// 0.9 x 1000 x 245 / 1.25 = 176.40 kN for M20 10.9, whatever its preload; the design preload
// F_p,Cd = 0.7 x 1000 x 245 / 1.1 = 155.9 kN (or a given F_p,C / 1.1 = 136.4 kN) is no limit of it.
TEST_F(FastenerTension, PreloadIsNoLimitOfTheTensionResistance) {
    FastenerRecord r = M20_109(1);
    r.slip_resistant = 1;
    ASSERT_EQ(r.preloaded, 1);
    EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&r, 0, 1.25, f(), 1), 176400.0, 1e-6);
    r.F_pC = 150000.0;
    EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&r, 0, 1.25, nullptr, 1), 176400.0, 1e-6);
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  "F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / └╬\\M2╬r = 176.40 kN,  k╬\\2╬r = 0.90"_cp}));
}

TEST_F(FastenerTension, RivetInTension) {
    FastenerRecord r;
    Reset_Fastener_Record(&r);
    r.kind = FASTENER_RIVET, r.d0 = 21.0, r.material_choice = 1;
    Check_Fastener_Record(&r, nullptr, 0);
    ASSERT_DOUBLE_EQ(r.material.f_u, 370.0);
    double A_0 = M_PI * 21.0 * 21.0 / 4.0;  // 346.36 mm²
    EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&r, 0, 1.25, nullptr, 0), 0.6 * 370.0 * A_0 / 1.25, 1e-6);
    EXPECT_NEAR(0.6 * 370.0 * A_0 / 1.25, 61513.6, 0.05);
}

TEST_F(FastenerTension, Preloads) {
    EXPECT_NEAR(Calc_Standard_Preload(900.0, 245.0, nullptr, 0), 154350.0, 1e-6);
    EXPECT_NEAR(Calc_Preload_Against_Loosening(640.0, 245.0, nullptr, 0), 54880.0, 1e-6);  // 0.5 x 0.7 x 640 x 245
    EXPECT_NEAR(Calc_Fastener_Preload(800.0, 245.0, 0.0, nullptr, 0), 137200.0, 1e-6);
    Calc_Preload_Against_Loosening(640.0, 245.0, f(), 1);
    Write_OLI_Line(f(), "\n");
    Calc_Fastener_Preload(800.0, 245.0, 0.0, f(), 2);
    Write_OLI_Line(f(), "\n");
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  "0.5╬/.╬rF╬\\p,C╬r* = 54.9 kN"_cp, "  F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 109.8 kN"_cp,
                  "F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 137.2 kN,  f╬\\ub╬r = 800.0 N/mm²,  A╬\\s╬r = 245.0 mm²"_cp}));
}

TEST_F(FastenerTension, ElongationLength) {
    // HV set M20 (EN 14399-4/-6): head k 13, nut m 16, washer t_p 4 on both sides:
    // L_b = 30 + 2 x 4 + (13 + 16)/2 = 52.5 mm; one washer 48.5 mm
    FastenerRecord hv = M20_109(1);
    EXPECT_NEAR(Calc_Bolt_Elongation_Length(&hv, 30.0, f(), 2), 52.5, 1e-9);
    hv.washer_sides = 1;
    EXPECT_NEAR(Calc_Bolt_Elongation_Length(&hv, 30.0, nullptr, 0), 48.5, 1e-9);

    FastenerRecord anchor;
    Reset_Fastener_Record(&anchor);
    anchor.kind = FASTENER_ANCHOR_BOLT, anchor.size_index = 6;
    Check_Fastener_Record(&anchor, nullptr, 0);
    EXPECT_NEAR(Calc_Bolt_Elongation_Length(&anchor, 30.0, nullptr, 0), 202.0, 1e-9);  // 8 d + 30 + 3 + m / 2, m = 18 (ISO 4032 M20)

    FastenerRecord countersunk = M20_109(0);
    countersunk.countersunk = 1, countersunk.washer_sides = 2;
    EXPECT_NEAR(Calc_Bolt_Elongation_Length(&countersunk, 30.0, nullptr, 0), 30.0 + 6.25 + 3.0 + 3.0 + 9.0, 1e-9);  // m/2 = 18/2
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{"Dehnlänge einer Schraube L╬\\b╬r = t╬\\ges╬r + 2╬/.╬rt╬\\p╬r + "_cp
                                        "(t╬\\k╬r+t╬\\m╬r)/2 = 52.5 mm,  t╬\\ges╬r = 30.0 mm,  t╬\\p╬r = 4.0 mm,  "_cp
                                        "t╬\\k╬r = 13.0 mm,  t╬\\m╬r = 16.0 mm"_cp}));  // 30 + 2·4 + (13 + 16)/2 = 52.5 (HV M20: head 13, nut 16)
}

}  // namespace
