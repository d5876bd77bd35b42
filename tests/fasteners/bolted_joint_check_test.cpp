// Bolted joint check: the print at levels 0, 1 and 2 of a category A/D joint worked by hand,
// the bookkeeping of utilisations and fault bits, the summary, and the faults of the input.
#include "fasteners/bolted_joint_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "fasteners/joint_category_checks.h"
#include "fasteners/joint_fixture.h"

namespace {

class BoltedJointCheck : public JointFixture {
protected:
    // M20 8.8, thread in the shear plane, S235 plates of 10 mm, e1 40, e2 35, single shear,
    // categories A and D; F_v,Ed 40 kN, F_t,Ed 30 kN; linked.
    BoltedJointRecord Joint() {
        BoltedJointRecord j = Bolt_Joint(6, 5);
        j.joint_flags = JOINT_THREAD_IN_SHEAR_PLANE;
        j.e1_1 = j.e1_2 = 40.0, j.e2 = 35.0, j.spacings_unchecked = 1;
        j.F_v_Ed = 40000.0, j.F_t_Ed = 30000.0, j.forces_given = 1, j.linked = 1;
        return j;
    }
    static std::string Ok(const std::string& line) { return line + "  " + Get_Verdict_Ok(); }
    static std::string Not_Ok(const std::string& line) { return line + "  " + Get_Verdict_Not_Ok(); }
    bool Printed(const std::string& text) const {
        for (const auto& line : Print_Lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

// Hand values: F_v,Rd = 0.6 x 800 x 245 / 1.25 = 94.08 kN; F_b,Rd = 2.5 x (40/66) x 360 x 20 x 10 /
// 1.25 = 87.27 kN (k1 = min(2.8 x 35/22 - 1.7, 2.5)); F_t,Rd = 0.9 x 800 x 245 / 1.25 = 141.12 kN;
// B_p,Rd = 0.6 pi x 31.475 x 10 x 360 / 1.25 = 170.87 kN; interaction 40/94.08 + 30/(1.4 x 141.12)
// = 0.425 + 0.152 = 0.577, which governs.
const char* const kShearResult = "F╬\\v,Ed╬r = 40.0 kN  <  F╬\\v,Rd╬r = 94.08 kN  ê  U = 0.425  <  1"_cp;
const char* const kBearingResult = "F╬\\v,Ed╬r = 40.0 kN  <  F╬\\b,Rd╬r = 87.27 kN  ê  U = 0.458  <  1"_cp;
const char* const kTensionResult = "F╬\\t,Ed╬r = 30.0 kN  <  F╬\\t,Rd╬r = 141.12 kN  ê  U = 0.213  <  1"_cp;
const char* const kPunchingResult = "F╬\\t,Ed╬r = 30.0 kN  <  B╬\\p,Rd╬r = 170.87 kN  ê  U = 0.176  <  1"_cp;
const char* const kInteraction =
    "F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4╬/.╬rF╬\\t,Rd╬r) = 0.577  <  1"_cp;

TEST_F(BoltedJointCheck, Level0) {
    BoltedJointRecord j = Joint();
    EXPECT_EQ(Check_Bolted_Joint(&j, f(), 0), 0);
    EXPECT_NEAR(j.U_max, 40.0 / 94.08 + 30.0 / (1.4 * 141.12), 1e-4);
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  Ok(std::string("Abscheren: ") + kShearResult), Ok(std::string("Lochleibung: ") + kBearingResult),
                  Ok(kBearingResult), Ok(std::string("Zugversagen: ") + kTensionResult),
                  Ok(std::string("Durchstanzen: ") + kPunchingResult),
                  Ok(std::string("Kombination von Abscheren und Zug: ") + kInteraction),
                  Ok("Maximale Ausnutzung U╬\\max╬r = 0.577  <  1"_cp)}));
}

// A joint loaded far beyond its resistance still prints its largest utilisation and what governs
// (it printed a bare "Maximale Ausnutzung"): F_v,Ed = 100 000 kN on the joint above, bearing
// F_b,Rd = 87.27 kN governs with U = 100 000/87.2727 = 1145.83 (shear 100 000/94.08 = 1062.93,
// the interaction 1062.93 + 0.152 = 1063.08).
TEST_F(BoltedJointCheck, UtilisationFarBeyondOneIsPrintedWithWhatGoverns) {
    BoltedJointRecord j = Joint();
    j.F_v_Ed = 1e8;
    EXPECT_NE(Check_Bolted_Joint(&j, f(), 0), 2);
    EXPECT_NEAR(j.U_max, 1e8 / 87272.73, 0.01);
    const std::vector<std::string> lines = Print_Lines();
    bool max_line = false, governing = false;
    for (const std::string& line : lines) {
        if (line.rfind("Maximale Ausnutzung U╬\\max╬r = 1145.83"_cp, 0) == 0) {
            max_line = true;
            EXPECT_NE(line.find(Get_Verdict_Not_Ok()), std::string::npos) << line;
        }
        if (line.rfind("maßgebend: "_cp, 0) == 0 && line.find("(U = 1145.83") != std::string::npos) governing = true;
        EXPECT_NE(line, "Maximale Ausnutzung");
    }
    EXPECT_TRUE(max_line);
    EXPECT_TRUE(governing);
}

TEST_F(BoltedJointCheck, Level1) {
    BoltedJointRecord j = Joint();
    EXPECT_EQ(Check_Bolted_Joint(&j, f(), 1), 0);
    const std::string bearing =
        "Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬r║╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / └╬\\M2╬r = 87.27 kN,  k╬\\m╬r = 2.50,  ║╬\\b╬r = 0.61"_cp;
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  "╬_Abscheren"_cp,
                  "Abschertragfähigkeit F╬\\v,Rd╬r = ║╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / └╬\\M2╬r = 94.08 kN,  ║╬\\v╬r = 0.60"_cp,
                  Ok(kShearResult),
                  "╬_Lochleibung von Blech 1 und Schraube"_cp,
                  bearing,
                  Ok(kBearingResult),
                  "╬_Lochleibung von Blech 2 und Schraube╬r"_cp,
                  bearing,
                  Ok(kBearingResult),
                  "╬_Zugversagen"_cp,
                  "Zugtragfähigkeit einer Schraube F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / └╬\\M2╬r = 141.12 kN,  k╬\\2╬r = 0.90"_cp,
                  Ok(kTensionResult),
                  "╬_Durchstanzen"_cp,
                  "Durchstanztragfähigkeit einer Schraube B╬\\p,Rd╬r = 0.6╬/.╬r╔╬/.╬rd╬\\m╬r╬/.╬rt╬\\p╬r╬/.╬rf╬\\u╬r / └╬\\M2╬r = 170.87 kN,  t╬\\p╬r = 10.0 mm"_cp,
                  Ok(kPunchingResult),
                  "╬_Kombination von Abscheren und Zug"_cp,
                  Ok(kInteraction),
                  Ok("Maximale Ausnutzung U╬\\max╬r = 0.577  <  1"_cp),
                  std::string("╬B"_cp) + Get_Text_Check_Fulfilled()}));
}

TEST_F(BoltedJointCheck, Level2) {
    BoltedJointRecord j = Joint();
    double indent = Get_OLI_Left_Indent();
    EXPECT_EQ(Check_Bolted_Joint(&j, f(), 2), 0);
    EXPECT_DOUBLE_EQ(Get_OLI_Left_Indent(), indent);
    const std::vector<std::string> bearing = {
        "in Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3╬/.╬rd╬\\0╬r) = 0.61  (am Rand liegende Schraube)"_cp,
        "  ê  ║╬\\b╬r = 0.61  (der kleinste Wert von  ║╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = 2.22  oder  1.0)"_cp,
        "quer zur Kraftrichtung wirkend:  k╬\\m,a╬r = min(2.8╬/.╬re╬\\2╬r/d╬\\0╬r−1.7) = 2.75  (am Rand liegende Schraube)"_cp,
        "  ê  k╬\\m╬r = 2.50  (der kleinste Wert von  k╬\\m,a╬r  oder  2.5)"_cp,
        "Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬r║╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / └╬\\M2╬r = 87.27 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 10.0 mm,  d = 20.0 mm"_cp,
        Ok(kBearingResult)};
    std::vector<std::string> expected = {
        "╬HScherverbindung Kategorie A:  Scher-/Lochleibungsverbindung"_cp,
        "╬_Abscheren"_cp,
        "Gewinde in der Scherfuge: ║╬\\v╬r = 0.6 für FK 8.8,  A = 2.45 cm²"_cp,
        "Abschertragfähigkeit F╬\\v,Rd╬r = ║╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / └╬\\M2╬r = 94.08 kN,  f╬\\ub╬r = 800.0 N/mm²"_cp,
        Ok(kShearResult),
        "╬_Lochleibung von Blech 1 und Schraube"_cp};
    expected.insert(expected.end(), bearing.begin(), bearing.end());
    expected.push_back("╬_Lochleibung von Blech 2 und Schraube╬r"_cp);
    expected.insert(expected.end(), bearing.begin(), bearing.end());
    for (const std::string line : {
             "╬HZugverbindung Kategorie D:  Nicht vorgespannt"_cp, "╬_Zugversagen"_cp,
             "Zugtragfähigkeit einer Schraube:  F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / └╬\\M2╬r = 141.12 kN,  k╬\\2╬r = 0.90,  f╬\\ub╬r = 800.0 N/mm²"_cp})
        expected.push_back(line);
    expected.push_back(Ok(kTensionResult));
    expected.push_back("╬_Durchstanzen"_cp);
    expected.push_back(
        "Durchstanztragfähigkeit einer Schraube:  B╬\\p,Rd╬r = 0.6╬/.╬r╔╬/.╬rd╬\\m╬r╬/.╬rt╬\\p╬r╬/.╬rf╬\\u╬r / └╬\\M2╬r = 170.87 kN,  d╬\\m╬r = 31.5 mm,  t╬\\p╬r = 10.0 mm"_cp);
    expected.push_back(Ok(kPunchingResult));
    expected.push_back("╬HKombination von Abscheren und Zug"_cp);
    expected.push_back(Ok(kInteraction));
    expected.push_back(Ok("╬HMaximale Ausnutzung U╬\\max╬r = 0.577  <  1"_cp));
    expected.push_back(std::string("╬B"_cp) + Get_Text_Check_Fulfilled());
    EXPECT_EQ(Print_Lines(), expected);
}

TEST_F(BoltedJointCheck, Bookkeeping) {
    struct Case {
        const char* name;
        std::function<void(BoltedJointRecord&)> setup;
        int result;
        double U_max;
        const char* line;  // a text the print list must hold ("" for none)
    } cases[] = {
        // double shear, F_v,Ed 100 kN: shear and plate 2 take 50 kN ("/2"), plate 1 the whole
        // 100 kN: 100 / 87.27 = 1.146 governs
        {"double shear", [](BoltedJointRecord& j) { j.shear_planes = 2, j.F_v_Ed = 100000.0, j.F_t_Ed = 0.0; }, 0,
         100.0 / 87.2727, "F╬\\v,Ed╬r/2 = 50.0 kN  <  F╬\\v,Rd╬r = 94.08 kN  ê  U = 0.531"_cp},
        // U = 1.0005 counts as 1: F_v,Ed = 1.0005 x 87.2727 kN on the bearing
        {"U 1.0005", [](BoltedJointRecord& j) { j.F_v_Ed = 1.0005 * 87272.727, j.F_t_Ed = 0.0; }, 0, 1.0,
         "ê  U = 1.000  ¾  1"_cp},
        // category C has no shear check and no interaction: slip 0.5 x 171.5 / 1.25 = 68.6 kN governs;
        // its net section (Table 3.2) with A_net = 1000 mm²: 100 / (1000 x 235 / 1.0 = 235) = 0.426
        {"category C", [](BoltedJointRecord& j) {
             j.fastener.class_index = 6, j.fastener.large_key_width = 1, j.fastener.slip_resistant = 1;
             j.shear_category = SHEAR_CATEGORY_C, j.tension_category = TENSION_CATEGORY_NONE, j.F_t_Ed = 0.0;
             j.A_net = 1000.0, j.sum_F_v_Ed = 100000.0;
         }, 0, 40.0 / 68.6, "F╬\\s,Rd╬r = 68.60 kN"_cp},
        // a bolt in a slot along the force: shear as in any hole (40 / 94.08), but Table 3.4 has no
        // bearing resistance there, so the joint is not verified (it was skipped and verified)
        {"slot along the force", [](BoltedJointRecord& j) {
             j.fastener.kind_of_hole = HOLE_SHORT_SLOT_ALONG, j.tension_category = TENSION_CATEGORY_NONE;
         }, 1, -1.0, "F╬\\b,Rd╬r = 0  ê  Nachweis nicht möglich"_cp},
        // the same in a slip-resistant joint of category C: the bearing check of Table 3.2 cannot
        // be made either
        {"slot along the force, category C", [](BoltedJointRecord& j) {
             j.fastener.class_index = 6, j.fastener.large_key_width = 1, j.fastener.slip_resistant = 1;
             j.fastener.kind_of_hole = HOLE_LONG_SLOT_ALONG;
             j.shear_category = SHEAR_CATEGORY_C, j.tension_category = TENSION_CATEGORY_NONE, j.F_t_Ed = 0.0;
         }, 1, -1.0, "Voraussetzung nicht erfüllt: Langloch in Kraftrichtung"_cp},
        // category C with a tension of category E that uses up the given preload of 100 kN:
        // 100 - 0.8 x 130 = -4 kN, F_s,Rd = 0 (not 0.5 x (-4) / 1.25 = -1.60 kN): the slip check
        // fails with a shear force and without one (it printed "Fehler: F_s,Rd < 0", later "nicht
        // möglich" with the maximum "nicht ermittelbar"); its U has no finite value and governs
        // (net section 40 / 235 = 0.170 with A_net = 1000 mm²).  The shortest list, which prints
        // no derivation, says what used the resistance up ("F_s,Rd = 0 (Vorspannung ...)").
        // Tension 130 < 0.9 x 1000 x 245 / 1.25 = 176.4 kN alone would pass.
        {"preload used up by tension", [](BoltedJointRecord& j) {
             j.fastener.class_index = 6, j.fastener.large_key_width = 1, j.fastener.slip_resistant = 1;
             j.fastener.F_pC = 100000.0;
             j.shear_category = SHEAR_CATEGORY_C, j.tension_category = TENSION_CATEGORY_E, j.F_t_Ed = 130000.0;
             j.A_net = 1000.0, j.sum_F_v_Ed = 40000.0;  // the net section of category C (0.170)
         }, 0, kUnboundedUtilisation,
         "F╬\\v,Ed╬r = 40.0 kN  >  F╬\\s,Rd╬r = 0.00 kN  ê  U > 1 (Widerstand 0)"_cp},
        {"preload used up by tension, no shear", [](BoltedJointRecord& j) {
             j.fastener.class_index = 6, j.fastener.large_key_width = 1, j.fastener.slip_resistant = 1;
             j.fastener.F_pC = 100000.0, j.F_v_Ed = 0.0;
             j.shear_category = SHEAR_CATEGORY_C, j.tension_category = TENSION_CATEGORY_E, j.F_t_Ed = 130000.0;
             j.A_net = 1000.0, j.sum_F_v_Ed = 40000.0;  // the net section of category C (0.170)
         }, 0, kUnboundedUtilisation, "F╬\\s,Rd╬r = 0 (Vorspannung durch F╬\\t,Ed╬r aufgehoben)  ê  U > 1 (Widerstand 0)"_cp},
        // block tearing asked for without areas: no resistance, the group is not verified
        {"block tearing without areas", [](BoltedJointRecord& j) {
             j.check_block_tearing = 1, j.A_nt = 0.0, j.A_nv = 0.0, j.V_eff_Ed = 50000.0, j.F_t_Ed = 0.0;
         }, 1, -1.0, "V╬\\eff,Rd╬r = 0  ê  Nachweis nicht möglich"_cp},
        // negative forces: the shear force acts by its magnitude, a tension below 0 is compression,
        // which the bolts do not carry: faulty input, not determinable (it gave U < 0 before)
        {"negative forces", [](BoltedJointRecord& j) { j.F_v_Ed = -40000.0, j.F_t_Ed = -30000.0; }, 1, -1.0,
         "F╬\\t,Ed╬r = -30.0 kN < 0: Druck wird nicht über die Verbindungsmittel abgetragen"_cp},
        // a negative shear force alone: 40 kN by its magnitude, U as for +40 kN (0.577 above)
        {"negative shear force", [](BoltedJointRecord& j) { j.F_v_Ed = -40000.0; }, 0,
         40.0 / 94.08 + 30.0 / (1.4 * 141.12), "Scherkraft mit ihrem Betrag angesetzt"},
        // block tearing of the group: 559.4 kN centric (A_nt 1000, A_nv 2000, S235)
        {"block tearing", [](BoltedJointRecord& j) {
             j.check_block_tearing = 1, j.A_nt = 1000.0, j.A_nv = 2000.0, j.joint_flags |= JOINT_CENTRIC_GROUP;
             j.V_eff_Ed = 559354.7, j.F_v_Ed = 10000.0, j.F_t_Ed = 0.0;
         }, 0, 1.0, "V╬\\eff,Rd╬r = 559.35 kN"_cp},
        // angle with one bolt: 2 (35 - 11) 10 x 360 / 1.25 = 138.24 kN
        {"angle", [](BoltedJointRecord& j) {
             j.check_angle = 1, j.angle_bolts = 1, j.N_Ed = 69120.0, j.F_v_Ed = 10000.0, j.F_t_Ed = 0.0;
         }, 0, 0.5, "N╬\\u,Rd╬r = 138.24 kN"_cp},
        // screw-in depth: M20 8.8 in S235, min l_e = 20 x 600/360 x (0.3 + 0.64) = 31.33 mm > 9 mm
        {"screw-in depth", [](BoltedJointRecord& j) {
             // (no tension: a tension without its category is not verified)
             j.fastener.threaded_hole = 1, j.fastener.l_e = 9.0, j.tension_category = TENSION_CATEGORY_NONE, j.F_t_Ed = 0.0;
         }, 1, 40.0 / (2.5 * 40.0 / 66.0 * 360.0 * 20.0 * 9.0 / 1.25 / 1000.0),
         "Voraussetzungen nicht erfüllt (Einschraubtiefe)"_cp},
    };
    for (const auto& c : cases) {
        BoltedJointRecord j = Joint();
        c.setup(j);
        EXPECT_EQ(Check_Bolted_Joint(&j, f(), 0), c.result) << c.name;
        if (Is_Unbounded_Utilisation(c.U_max))
            EXPECT_TRUE(Is_Unbounded_Utilisation(j.U_max)) << c.name << ": " << j.U_max;
        else
            EXPECT_NEAR(j.U_max, c.U_max, 1e-3) << c.name;
        if (*c.line != '\0') {
            EXPECT_TRUE(Printed(c.line)) << c.name;
        }
    }
}

// A single-lap joint with one bolt row (EN 1993-1-8 3.6.1(10)): M12 in a normal hole (d0 = 13 mm),
// shank in the shear plane, S235 plates 10/10 (f_u 360), e1 40, e2 35, F_v,Ed 20 kN, no tension.
// alpha_b = min(40/(3 x 13) = 1.03, f_ub/f_u, 1) = 1.0, k1 = min(2.8 x 35/13 - 1.7 = 5.84, 2.5) = 2.5,
// k1 alpha_b = 2.5 > 1.5: F_b,Rd = 1.5 x 360 x 12 x 10 / 1.25 = 51.84 kN, U = 20/51.84 = 0.386.
// Shear: 4.6 0.6 x 400 x 113.1/1.25 = 21.71 kN (U 0.921), 8.8 0.6 x 800 x 113.1/1.25 = 43.43 kN.
// The clause asks for washers under head and nut (for 8.8 and 10.9 hardened ones, 3.6.1(11)): a
// joint entered with one washer (a bolt of catalogue size takes one, under the nut) keeps its
// input and its verdict, and the summary names the washers as a condition to be met; two
// washers, a second bolt row or a second shear plane do not.
TEST_F(BoltedJointCheck, SingleLapJointWithOneRowNamesTheWashersAsACondition) {
    const std::string plain =
        std::string("Unterlegscheibe einseitig eingegeben: Unterlegscheiben unter Kopf und Mutter anordnen (EN 1993-1-8 "_cp) +
        "3.6.1(10))  " + Get_Verdict_EC3_Condition();
    const std::string hardened =
        std::string("Unterlegscheibe einseitig eingegeben: gehärtete Unterlegscheiben unter Kopf und Mutter anordnen (EN "_cp) +
        "1993-1-8 3.6.1(10))  " + Get_Verdict_EC3_Condition();
    const struct {
        const char* name;
        int class_index;
        void (*change)(BoltedJointRecord*);
        double F_b_Rd;           // N, plate 1
        std::string condition;   // "" for none
    } cases[] = {
        {"4.6, one washer", 0, [](BoltedJointRecord*) {}, 51840.0, plain},
        {"8.8, one washer", 5, [](BoltedJointRecord*) {}, 51840.0, hardened},
        // washers on both sides, as a bolt of own dimensions can be entered
        {"4.6, washers under head and nut", 0,
         [](BoltedJointRecord* j) { j->fastener.nonstandard_size = 1, j->fastener.washer_sides = 2; }, 51840.0, ""},
        // two rows, p1 = 60: k1 alpha_b = 2.5 x 1.0 is not limited: 2.5 x 360 x 12 x 10 / 1.25 = 86.40 kN
        {"two rows", 0, [](BoltedJointRecord* j) { j->p1 = 60.0; }, 86400.0, ""},
        {"two shear planes", 0, [](BoltedJointRecord* j) { j->shear_planes = 2; }, 86400.0, ""},
    };
    for (int level = 0; level <= 1; ++level) {
        for (const auto& c : cases) {
            BoltedJointRecord j = Bolt_Joint(4, c.class_index);
            j.joint_flags = JOINT_SINGLE_LAP_ONE_ROW, j.shear_planes = 1, j.p1 = 0.0;
            j.e1_1 = j.e1_2 = 40.0, j.e2 = 35.0, j.spacings_unchecked = 1;
            j.F_v_Ed = 20000.0, j.F_t_Ed = 0.0, j.forces_given = 1, j.linked = 1;
            j.tension_category = TENSION_CATEGORY_NONE;
            c.change(&j);
            const int sides = j.fastener.washer_sides;
            PrintListCapture out;
            EXPECT_EQ(Check_Bolted_Joint(&j, out.stream(), level), 0) << c.name << " " << level;
            EXPECT_NEAR(j.bearing[0].F_b_Rd, c.F_b_Rd, 0.5) << c.name;
            EXPECT_EQ(j.fastener.washer_sides, sides) << c.name;  // the input stays as entered
            const std::vector<std::string> lines = Lines_Of(out);
            int found = 0, closing = -1, at = -1;
            for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
                if (lines[i].find("Unterlegscheibe einseitig eingegeben") != std::string::npos) ++found, at = i;
                if (lines[i].find(Get_Text_Check_Fulfilled()) != std::string::npos) closing = i;
            }
            EXPECT_EQ(found, c.condition.empty() ? 0 : 1) << c.name << " " << level;
            if (found == 1) {
                EXPECT_EQ(lines[at], c.condition) << c.name << " " << level;
            }
            // the joint stays verified; the condition follows its closing line
            if (level == 1) {
                EXPECT_GE(closing, 0) << c.name;
                if (found == 1) {
                    EXPECT_GT(at, closing) << c.name;
                }
            }
        }
    }
}

// Every hole kind in a category A/D joint: M12 4.6 (A_s 84.3 mm², f_ub 400), thread in the shear
// plane, S235 plates 20/20 (f_u 360), e1 = e2 = 60 mm (alpha_b = min(60/(3 d0), 400/360, 1) = 1 and
// k1 = min(2.8 x 60/d0 - 1.7, 2.5) = 2.5 for d0 up to 15 mm), F_t,Ed 5 kN.
// Table 3.4: F_v,Rd = 0.6 x 400 x 84.3 / 1.25 = 16.186 kN in every hole; F_t,Rd = 0.9 x 400 x 84.3 /
// 1.25 = 24.278 kN; F_b,Rd = 2.5 x 1.0 x 360 x 12 x 20 / 1.25 = 172.80 kN, x 0.8 in an oversized
// hole (note 2, 3 mm clearance > 1 mm) = 138.24 kN, x 0.6 in a slot across the force (note 3) =
// 103.68 kN, none in a slot along the force (the joint is not verified).
// F_v,Ed 10 kN: 10/16.186 + 5/(1.4 x 24.278) = 0.6178 + 0.1471 = 0.765.
// F_v,Ed 20 kN, oversized hole: U = 20/16.186 = 1.236, interaction 1.2357 + 0.1471 = 1.383.
TEST_F(BoltedJointCheck, EveryHoleKindInCategoryA) {
    struct Case {
        int hole;
        double F_v_Ed, F_b_Rd;  // kN
        int result;
        double U_max;
    } cases[] = {
        {HOLE_NORMAL, 10.0, 172.80, 0, 0.765},
        {HOLE_OVERSIZED, 10.0, 138.24, 0, 0.765},
        {HOLE_SHORT_SLOT_ACROSS, 10.0, 103.68, 0, 0.765},
        {HOLE_LONG_SLOT_ACROSS, 10.0, 103.68, 0, 0.765},
        {HOLE_SHORT_SLOT_ALONG, 10.0, 0.0, 1, -1.0},
        {HOLE_LONG_SLOT_ALONG, 10.0, 0.0, 1, -1.0},
        {HOLE_OVERSIZED, 20.0, 138.24, 0, 1.383},  // computed, not verified: U > 1
    };
    for (const auto& c : cases) {
        BoltedJointRecord j = Bolt_Joint(4, 0, 20.0, 20.0);
        j.fastener.kind_of_hole = c.hole;
        j.fastener.extra_clearance = c.hole == HOLE_OVERSIZED ? 3.0 : 8.0;
        Check_Fastener_Record(&j.fastener, nullptr, 0);
        j.joint_flags = JOINT_THREAD_IN_SHEAR_PLANE, j.spacings_unchecked = 1;
        j.e1_1 = j.e1_2 = j.e2 = 60.0;
        j.F_v_Ed = c.F_v_Ed * 1000.0, j.F_t_Ed = 5000.0, j.forces_given = 1, j.linked = 1;
        std::size_t from = Print_Lines().size();
        EXPECT_EQ(Check_Bolted_Joint(&j, f(), 1), c.result) << c.hole;
        EXPECT_NEAR(j.F_v_Rd, 16185.6, 0.1) << c.hole;
        EXPECT_NEAR(j.bearing[0].F_b_Rd, c.F_b_Rd * 1000.0, 1.0) << c.hole;
        EXPECT_NEAR(j.U_max, c.U_max, 1e-3) << c.hole;
        std::vector<std::string> lines = Print_Lines();
        lines.erase(lines.begin(), lines.begin() + static_cast<long>(from));
        bool verified = false;
        for (const auto& line : lines) verified |= line.find(Get_Text_Check_Fulfilled()) != std::string::npos;
        EXPECT_EQ(verified, c.result == 0 && c.U_max <= 1.0) << c.hole;
    }
    EXPECT_TRUE(Printed("F╬\\v,Ed╬r = 20.0 kN  >  F╬\\v,Rd╬r = 16.19 kN  ê  U = 1.236"_cp));
    EXPECT_TRUE(Printed("Langloch in Kraftrichtung: EN 1993-1-8 Tab. 3.4 gibt keine Lochleibungstragfähigkeit an"_cp));
}

// EN 1993-1-8 Table 3.4: F_v,Ed / F_v,Rd + F_t,Ed / (1.4 F_t,Rd) = 40/80 + 70/(1.4 x 100) = 1.000,
// fulfilled; in double shear 20/80 + 0.5 = 0.750.
TEST_F(BoltedJointCheck, InteractionOfShearAndTension) {
    for (int planes : {1, 2}) {
        BoltedJointRecord j = Joint();
        j.shear_planes = planes, j.F_v_Ed = 40000.0, j.F_t_Ed = 70000.0;
        j.F_v_Rd = 80000.0, j.F_t_Rd = 100000.0;
        Run_Further_Joint_Checks(&j, f(), 1);
        EXPECT_NEAR(j.U_shear_tension, planes == 1 ? 1.0 : 0.75, 1e-12);
        EXPECT_NEAR(j.U_max, planes == 1 ? 1.0 : 0.75, 1e-12);
    }
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  "╬_Kombination von Abscheren und Zug"_cp,
                  Ok("F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4╬/.╬rF╬\\t,Rd╬r) = 1.000  ¾  1"_cp),
                  "╬_Kombination von Abscheren und Zug"_cp,
                  Ok("(F╬\\v,Ed╬r/2)/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4╬/.╬rF╬\\t,Rd╬r) = 0.750  <  1"_cp)}));
}

TEST_F(BoltedJointCheck, CategoryDClearsPreload) {
    BoltedJointRecord j = Joint();
    j.fastener.class_index = 6, j.fastener.large_key_width = 1;
    EXPECT_EQ(Check_Bolted_Joint(&j, nullptr, 0), 0);
    EXPECT_EQ(j.fastener.preloaded, 0);
}

TEST_F(BoltedJointCheck, WithoutForcesOrLink) {
    // no forces: resistances, no utilisation, no summary; at level 0 the value lines
    BoltedJointRecord j = Joint();
    j.forces_given = 0, j.tension_category = TENSION_CATEGORY_NONE;
    EXPECT_EQ(Check_Bolted_Joint(&j, f(), 0), 0);
    EXPECT_EQ(j.U_max, 0.0);
    EXPECT_NEAR(j.F_v_Rd, 94080.0, 0.01);
    EXPECT_EQ(Print_Lines(), (std::vector<std::string>{"Abscheren: F╬\\v,Rd╬r = 94.08 kN"_cp,
                                                        "Lochleibung: F╬\\b,Rd╬r = 87.27 kN"_cp,
                                                        "F╬\\b,Rd╬r = 87.27 kN"_cp}));
    // not linked: no summary although forces are given
    BoltedJointRecord k = Joint();
    k.linked = 0;
    Check_Bolted_Joint(&k, f(), 1);
    EXPECT_FALSE(Printed("Maximale Ausnutzung"));
}

TEST_F(BoltedJointCheck, FaultyInput) {
    struct Case {
        const char* name;
        std::function<void(BoltedJointRecord&)> setup;
        const char* line;
    } cases[] = {
        {"class 4.6 in category B", [](BoltedJointRecord& j) {
             j.fastener.class_index = 0, j.shear_category = SHEAR_CATEGORY_B;
         }, "Kategorie B/C: Fehler Festigkeitsklasse"},
        // a missing partial factor is an input fault, never an infinite resistance with U = 0
        {"gamma_M2 0", [this](BoltedJointRecord&) { factors.gamma_M2 = 0.0; }, "nicht zulässig"_cp},
        {"gamma_M2 0.0009", [this](BoltedJointRecord&) { factors.gamma_M2 = 0.0009; }, "nicht zulässig"_cp},
        {"no partial factors", [](BoltedJointRecord& j) { j.partial_factors = nullptr; },
         "Keine Teilsicherheitsbeiwerte vorgegeben"},
        {"kind 5", [](BoltedJointRecord& j) { j.fastener.kind = 5; }, "Fehler in den Eingabedaten"},
    };
    for (const auto& c : cases) {
        factors.gamma_M2 = 1.25;
        BoltedJointRecord j = Joint();
        c.setup(j);
        std::size_t from = Print_Lines().size();
        EXPECT_EQ(Check_Bolted_Joint(&j, f(), 1), 1) << c.name;
        EXPECT_EQ(j.U_max, -1.0) << c.name;
        EXPECT_TRUE(j.result_flags & JOINT_FAULT) << c.name;
        std::vector<std::string> lines = Print_Lines();
        lines.erase(lines.begin(), lines.begin() + static_cast<long>(from));
        ASSERT_GE(lines.size(), 3u) << c.name;
        EXPECT_TRUE(Printed(c.line)) << c.name;
        EXPECT_EQ(lines[lines.size() - 2], std::string("Maximale Ausnutzung nicht ermittelbar")) << c.name;
        EXPECT_EQ(lines.back(), std::string("╬B"_cp) + Get_Text_Capacity_Not_Ensured()) << c.name;
    }
}

TEST_F(BoltedJointCheck, M12RuleAndResin) {
    // M12 rule: F_v,Rd 30 kN against the smaller bearing resistance 25 kN fails
    BoltedJointRecord j = Joint();
    FastenerRecord& f12 = j.fastener;
    Reset_Fastener_Record(&f12);
    f12.nonstandard_size = 1, f12.d = 12.5, f12.delta_d = 2.0, f12.A = 122.7, f12.A_s = 84.3;
    f12.own_strengths = 1, f12.f_yb = 640.0, f12.f_ub = 800.0;
    Check_Fastener_Record(&f12, nullptr, 0);
    j.F_v_Rd = 30000.0, j.bearing[0].F_b_Rd = 40000.0, j.bearing[1].F_b_Rd = 25000.0;
    Run_M12_Rule(&j, f(), 0);
    EXPECT_EQ(j.result_flags, JOINT_FAULT_SHEAR | JOINT_FAULT);
    EXPECT_EQ(Print_Lines().back(),
              Not_Ok("M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm: F╬\\v,Rd╬r = 30.00 kN > 25.00 kN = F╬\\b,Rd╬r"_cp));

    // resin of an injection bolt M20, f_b,resin 150, category A (k_t 1.2), gamma_M4 1.25:
    // k_t k_s d t_b,resin beta f_b,resin / gamma_M4
    struct Case {
        double t1, t2;
        int hole;
        double F;
    } cases[] = {
        {10.0, 10.0, HOLE_NORMAL, 1.2 * 20.0 * 10.0 * 4.0 / 3.0 * 150.0 / 1.25},    // t1/t2 = 1: beta 4/3, t_b = t1
        {30.0, 10.0, HOLE_NORMAL, 1.2 * 20.0 * 20.0 * 1.0 * 150.0 / 1.25},          // t1/t2 = 3: beta 1, t_b = 2 t2
        {15.0, 10.0, HOLE_NORMAL, 1.2 * 20.0 * 15.0 * (5.0 / 3.0 - 0.5) * 150.0 / 1.25},  // beta 5/3 - 1.5/3
        // oversized hole of 4 mm against the normal 2 mm: k_s = 1 - 0.1 x 2 = 0.8
        {10.0, 10.0, HOLE_OVERSIZED, 0.8 * 1.2 * 20.0 * 10.0 * 4.0 / 3.0 * 150.0 / 1.25},
    };
    for (const auto& c : cases) {
        BoltedJointRecord r = Bolt_Joint(6, 6, c.t1, c.t2);
        r.fastener.kind = FASTENER_INJECTION_BOLT, r.fastener.kind_of_hole = c.hole, r.fastener.f_b_resin = 150.0;
        Check_Fastener_Record(&r.fastener, nullptr, 0);
        Run_Resin_Bearing_Check(&r, nullptr, 2);
        EXPECT_NEAR(r.F_b_Rd_resin, c.F, 0.01) << c.t1 << " " << c.hole;
    }
}

TEST_F(BoltedJointCheck, NetSection) {
    // category C: N_net,Rd = A_net f_y / gamma_M0 = 1000 x 235 / 1.0; 0.05 mm² is no net area, and
    // without one the net section of Table 3.2 cannot be checked: the joint is not verified
    for (double A_net : {1000.0, 0.05}) {
        BoltedJointRecord j = Joint();
        j.fastener.class_index = 6, j.fastener.large_key_width = 1, j.fastener.slip_resistant = 1;
        j.shear_category = SHEAR_CATEGORY_C, j.tension_category = TENSION_CATEGORY_NONE, j.F_t_Ed = 0.0;
        j.A_net = A_net, j.sum_F_v_Ed = 188000.0;
        EXPECT_EQ(Check_Bolted_Joint(&j, nullptr, 0) != 0, A_net < 0.1);
        EXPECT_DOUBLE_EQ(j.N_net_Rd, A_net > 0.1 ? 235000.0 : 0.0);
        EXPECT_NEAR(j.U_max, A_net > 0.1 ? 0.8 : -1.0, 1e-9);  // 188 / 235 above the slip 40 / 68.6
    }
}

}  // namespace
