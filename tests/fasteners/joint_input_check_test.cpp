// Input check of a bolted joint: normalisation by fastener kind, classes against the categories
// (EN 1993-1-8 Table 3.2), distances against Table 3.3 and the partial factors of a run.
#include "fasteners/joint_input_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fasteners/joint_fixture.h"

namespace {

class JointInputCheck : public JointFixture {
protected:
    // M20 8.8 in S235 plates of 10 mm, distances well inside Table 3.3 (d0 22).
    BoltedJointRecord Joint() {
        BoltedJointRecord j = Bolt_Joint(6, 5);
        j.e1_1 = j.e1_2 = 40.0, j.e2 = 35.0, j.p1 = 70.0, j.p2 = 60.0;
        return j;
    }
    // Whether a line printed after the first `from` lines holds the text.
    bool Printed(const std::string& text, std::size_t from = 0) const {
        std::vector<std::string> lines = Print_Lines();
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(JointInputCheck, Cases) {
    struct Case {
        const char* name;
        std::function<void(BoltedJointRecord&)> setup;
        int result;
        const char* line;  // a text the print list must hold ("" for none)
    } cases[] = {
        {"within Table 3.3", [](BoltedJointRecord&) {}, 0, ""},
        // a rivet in single shear with neither p1 nor p2
        {"single rivet", [](BoltedJointRecord& j) {
             Reset_Fastener_Record(&j.fastener);
             j.fastener.kind = FASTENER_RIVET, j.fastener.material_choice = 1, j.fastener.d0 = 21.0;
             j.p1 = j.p2 = 0.0;
         }, 1, "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden"_cp},
        {"rivet row", [](BoltedJointRecord& j) {
             Reset_Fastener_Record(&j.fastener);
             j.fastener.kind = FASTENER_RIVET, j.fastener.material_choice = 1, j.fastener.d0 = 21.0;
             j.p2 = 0.0;
         }, 0, ""},
        // class 4.6 in category B: no high-strength class and not slip-resistant
        {"4.6 in category B", [](BoltedJointRecord& j) {
             j.fastener.class_index = 0, j.shear_category = SHEAR_CATEGORY_B;
         }, 1, "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt"_cp},
        {"10.9 in category E, not preloaded", [](BoltedJointRecord& j) {
             j.fastener.class_index = 6, j.tension_category = TENSION_CATEGORY_E;
         }, 1, "Kategorie E: Fehler - Schraube nicht vorgespannt"_cp},
        // an HV set 10.9 as a file gives it: the preload not yet derived by the fastener check
        {"HV 10.9 in category E, preload not yet derived", [](BoltedJointRecord& j) {
             j.fastener.class_index = 6, j.fastener.large_key_width = 1, j.fastener.preloaded = 0;
             j.tension_category = TENSION_CATEGORY_E;
         }, 0, ""},
        // a negative end distance is no missing one (which the distance rules skip): refused
        {"e1 -50", [](BoltedJointRecord& j) { j.e1_1 = j.e1_2 = -50.0; }, 1, "e╬\\1,1╬r = -50.0 mm < 0"_cp},
        {"filler -2", [](BoltedJointRecord& j) { j.filler_present = 1, j.t_filler = -2.0; }, 1, "t╬\\p╬r = -2.0 mm < 0"_cp},
        // a tension force below 0 is compression, which the bolts do not carry
        {"compression as tension", [](BoltedJointRecord& j) { j.forces_given = 1, j.F_t_Ed = -10000.0; }, 1,
         "F╬\\t,Ed╬r = -10.0 kN < 0: Druck wird nicht über die Verbindungsmittel abgetragen"_cp},
        // a shear force acts whichever way it points: its magnitude, and the list says so
        {"shear -25 kN", [](BoltedJointRecord& j) { j.forces_given = 1, j.F_v_Ed = -25000.0; }, 0,
         "Scherkraft mit ihrem Betrag angesetzt: F╬\\v,Ed╬r = -25.0 kN  ê  |F╬\\v,Ed╬r| = 25.0 kN"_cp},
        // e1 = 1.2 d0 - 0.0005 mm passes, 1.2 d0 - 0.002 mm fails (26.4 mm)
        {"e1 short by 0.0005", [](BoltedJointRecord& j) { j.e1_1 = j.e1_2 = 26.4 - 0.0005; }, 0, ""},
        {"e1 short by 0.002", [](BoltedJointRecord& j) { j.e1_1 = j.e1_2 = 26.4 - 0.002; }, 1,
         "Minimale Rand- und Lochabstände müssen immer eingehalten werden"_cp},
        // p1 = 2.2 d0 = 48.4 mm
        {"p1 48.3", [](BoltedJointRecord& j) { j.p1 = 48.3; }, 1, ""},
        // e1 above 4 t + 40 = 80 mm: a warning, no fault
        {"e1 90", [](BoltedJointRecord& j) { j.e1_1 = j.e1_2 = 90.0; }, 0,
         "Maximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion"_cp},
        // all distances 0: faulty also with spacings_unchecked
        {"no distances", [](BoltedJointRecord& j) {
             j.e1_1 = j.e1_2 = j.e2 = j.p1 = j.p2 = 0.0, j.spacings_unchecked = 1;
         }, 1, "Fehler bei den Schraubenabständen"_cp},
        {"unchecked spacings", [](BoltedJointRecord& j) { j.p1 = 10.0, j.spacings_unchecked = 1; }, 0, ""},
        {"fitted bolt, thread in shear plane", [](BoltedJointRecord& j) {
             j.fastener.fitted = 1, j.joint_flags = JOINT_THREAD_IN_SHEAR_PLANE;
         }, 1, "Bei Passschrauben liegt der Schaft in der Scherfuge"_cp},
        {"plate 0.5 mm", [this](BoltedJointRecord& j) { j.plate2 = S235_Plate(0.5); }, 1, "Fehler in den Blechdicken"_cp},
        {"countersunk head in thin plate", [](BoltedJointRecord& j) {
             j.fastener.countersunk = 1, j.fastener.t_ks = 9.5;
         }, 1, "Senkschraube: t╬\\k,s╬r > t╬\\1╬r − 1 mm"_cp},
        // a countersunk bolt with neither depth: no bearing thickness t - depth/2 (Table 3.4);
        // a countersunk head alone (t_k,s 4, plate 1 of 10 mm) is a full input
        {"countersunk without depth", [](BoltedJointRecord& j) { j.fastener.countersunk = 1; }, 1,
         "Senkschraube ohne Senktiefe"},
        {"countersunk head 4 mm", [](BoltedJointRecord& j) { j.fastener.countersunk = 1, j.fastener.t_ks = 4.0; }, 0,
         ""},
        // an angle check without a bolt count (3.10.3 has 1, 2 and 3 or more): refused, not one bolt
        {"angle with 0 bolts", [](BoltedJointRecord& j) { j.check_angle = 1, j.angle_bolts = 0; }, 1,
         "Winkel: Anzahl der Schrauben n = 0 < 1"},
        {"angle with 1 bolt", [](BoltedJointRecord& j) { j.check_angle = 1, j.angle_bolts = 1; }, 0, ""},
        {"screw-in depth beyond t2", [](BoltedJointRecord& j) {
             j.fastener.threaded_hole = 1, j.fastener.l_e = 12.0;
         }, 1, "Schraube im Bohrloch mit Gewinde: úe > t╬\\2╬r"_cp},
    };
    for (const auto& c : cases) {
        std::size_t from = Print_Lines().size();
        BoltedJointRecord j = Joint();
        c.setup(j);
        EXPECT_EQ(Check_Bolted_Joint_Input(&j, f(), 0), c.result) << c.name;
        if (*c.line != '\0') {
            EXPECT_TRUE(Printed(c.line, from)) << c.name;
        }
        EXPECT_EQ(Printed("╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden"_cp, from),
                  c.result == 1)
            << c.name;
    }
    EXPECT_EQ(Check_Bolted_Joint_Input(nullptr, f(), 0), 0);
}

TEST_F(JointInputCheck, Normalisation) {
    // An anchor bolt in categories C and E is checked in A and D, without punching, slip, net
    // section and joint length; its concrete section is 3 l_e + p1 wide and 3 l_e + p2 long.
    BoltedJointRecord a = Joint();
    Reset_Fastener_Record(&a.fastener);
    a.fastener.kind = FASTENER_ANCHOR_BOLT, a.fastener.size_index = 6, a.fastener.material_choice = 0;
    a.fastener.l_e = 10.0;
    a.shear_category = SHEAR_CATEGORY_C, a.tension_category = TENSION_CATEGORY_E, a.shear_planes = 2, a.L_j = 300.0;
    Check_Bolted_Joint_Input(&a, nullptr, 0);
    EXPECT_EQ(a.shear_category, SHEAR_CATEGORY_A);
    EXPECT_EQ(a.tension_category, TENSION_CATEGORY_D);
    EXPECT_EQ(a.check_punching + a.check_slip + a.check_net_section, 0);
    EXPECT_EQ(a.shear_planes, 1);
    EXPECT_EQ(a.L_j, 0.0);
    EXPECT_EQ(a.e1_2, 0.0);
    EXPECT_EQ(a.plate2.width, 30.0 + 70.0);
    EXPECT_EQ(a.plate2.length, 30.0 + 60.0);
    EXPECT_TRUE(a.joint_flags & JOINT_THREAD_IN_SHEAR_PLANE);
    // A pin always has two shear planes; angle_bolts is at least 1; slip classes are held to 0..3.
    BoltedJointRecord p = Pin_Joint(30.0, 31.0, 235.0, 360.0, 20.0, 10.0, 2.0);
    p.shear_planes = 1;
    Check_Bolted_Joint_Input(&p, nullptr, 0);
    EXPECT_EQ(p.shear_planes, 2);
    BoltedJointRecord b = Joint();
    b.slip_class = 7, b.angle_bolts = 0;
    Check_Bolted_Joint_Input(&b, nullptr, 0);
    EXPECT_EQ(b.slip_class, 3);
    EXPECT_EQ(b.angle_bolts, 1);
    b.slip_class = -2;
    Check_Bolted_Joint_Input(&b, nullptr, 0);
    EXPECT_EQ(b.slip_class, 0);
}

TEST_F(JointInputCheck, PinGapWithNegativeLeverArm) {
    // (t1 + 4 gap + 2 t2) / 8 = (20 - 60 + 20) / 8 = -2.5 mm: no bending moment can be formed
    BoltedJointRecord p = Pin_Joint(30.0, 31.0, 235.0, 360.0, 20.0, 10.0, -15.0);
    EXPECT_EQ(Check_Bolted_Joint_Input(&p, f(), 0), 1);
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  std::string("Biegung:  Hebelarm (t╬\\1╬r+4╬/.╬rút+2╬/.╬rt╬\\2╬r)/8 = -2.5 mm < 0 "_cp) +
                      Get_Verdict_Failed_Marks(),
                  std::string("╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden "_cp) +
                      Get_Verdict_Failed_Marks()}));
    p.pin_gap = -5.0;  // (20 - 20 + 20) / 8 = 2.5 mm
    EXPECT_EQ(Check_Bolted_Joint_Input(&p, nullptr, 0), 0);
}

TEST_F(JointInputCheck, DistanceLines) {
    // d0 22, t 10: e1,min 26.4, p1,min 48.4, e2,min 26.4, p2,min 52.8; maxima 80 and 140 mm
    BoltedJointRecord j = Joint();
    j.e1_1 = 90.0;  // above 4 t1 + 40 = 80 mm; e1,2 = 40 mm of plate 2 is checked too
    EXPECT_EQ(Check_Bolted_Joint_Input(&j, f(), 0), 0);
    const std::string warn = Get_Verdict_Warning_Marks();
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  "Randabstand: ╬te╬\\1╬r = 90.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm,  ╬te╬\\1╬r = 90.0 mm > 4╬/.╬rt╬\\1╬r + 40 mm = 80.0 mm  "_cp + warn,
                  "╬te╬\\1╬r = 40.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm,  ╬te╬\\1╬r = 40.0 mm < 4╬/.╬rt╬\\2╬r + 40 mm = 80.0 mm"_cp,
                  "╬te╬\\2╬r = 35.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm,  ╬te╬\\2╬r = 35.0 mm < 4╬/.╬rt╬\\min╬r + 40 mm = 80.0 mm"_cp,
                  "Lochabstand: ╬tp╬\\1╬r = 70.0 mm > 2.2╬/.╬rd╬\\0╬r = 48.4 mm,  ╬tp╬\\1╬r = 70.0 mm < min(14╬/.╬rt╬\\min╬r, 200 mm) = 140.0 mm"_cp,
                  "╬tp╬\\2╬r = 60.0 mm > 2.4╬/.╬rd╬\\0╬r = 52.8 mm,  ╬tp╬\\2╬r = 60.0 mm < min(14╬/.╬rt╬\\min╬r, 200 mm) = 140.0 mm"_cp,
                  "╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion sowie zur Verhinderung lokalen Beulens eingehalten werden."_cp}));
}

TEST_F(JointInputCheck, WeatheringSteelMaxima) {
    // max(8 t, 125 mm) = 125 mm for t = 10 mm of weathering steel (S235 W); 4 t + 40 = 80 mm else
    BoltedJointRecord j = Joint();
    j.e1_1 = j.e1_2 = 100.0;
    EXPECT_EQ(Check_Bolted_Joint_Input(&j, nullptr, 0), 0);
    int weathering = -1;
    for (int g = 0; g < STEEL_GRADE_LIST_COUNT && weathering < 0; ++g)
        if (Is_Weathering_Steel_Grade(g) && Is_Steel_Grade_S235_Group(g)) weathering = g;
    ASSERT_GE(weathering, 0);
    j.plate1.material.grade = weathering;
    Check_Material_for_Thickness(&j.plate1.material, 10.0, nullptr, 0, "");
    EXPECT_EQ(Check_Bolted_Joint_Input(&j, f(), 0), 0);
    EXPECT_EQ(Print_Lines()[0],
              "Randabstand: ╬te╬\\1╬r = 100.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm,  ╬te╬\\1╬r = 100.0 mm < max(8╬/.╬rt╬\\1╬r, 125 mm) = 125.0 mm"_cp);
}

TEST_F(JointInputCheck, PartialFactors) {
    struct Case {
        const char* name;
        std::function<void(BoltedJointRecord&, PartialFactorSet&)> setup;
        int result;
        const char* line;
    } cases[] = {
        {"all given", [](BoltedJointRecord&, PartialFactorSet&) {}, 0, ""},
        {"gamma_M2 0", [](BoltedJointRecord&, PartialFactorSet& s) { s.gamma_M2 = 0.0; }, 1,
         "Teilsicherheitsbeiwert └╬\\M2╬r = 0.000 nicht zulässig"_cp},
        {"gamma_M2 0.0005", [](BoltedJointRecord&, PartialFactorSet& s) { s.gamma_M2 = 0.0005; }, 1,
         "Teilsicherheitsbeiwert └╬\\M2╬r = 0.001 nicht zulässig"_cp},
        // gamma_M3 only for the slip check of category C
        {"gamma_M3 0, category A", [](BoltedJointRecord&, PartialFactorSet& s) { s.gamma_M3 = 0.0; }, 0, ""},
        {"gamma_M3 0, category C", [](BoltedJointRecord& j, PartialFactorSet& s) {
             s.gamma_M3 = 0.0, j.shear_category = SHEAR_CATEGORY_C;
         }, 1, "Teilsicherheitsbeiwert └╬\\M3╬r = 0.000 nicht zulässig"_cp},
        {"gamma_M3,ser 0, category B", [](BoltedJointRecord& j, PartialFactorSet& s) {
             s.gamma_M3_ser = 0.0, j.shear_category = SHEAR_CATEGORY_B;
         }, 1, "Teilsicherheitsbeiwert └╬\\M3,ser╬r = 0.000 nicht zulässig"_cp},
        {"gamma_M0 0, net section", [](BoltedJointRecord& j, PartialFactorSet& s) {
             s.gamma_M0 = 0.0, j.shear_category = SHEAR_CATEGORY_C, j.A_net = 1000.0;
         }, 1, "Teilsicherheitsbeiwert └╬\\M0╬r = 0.000 nicht zulässig"_cp},
        {"gamma_M4 0, injection bolt", [](BoltedJointRecord& j, PartialFactorSet& s) {
             s.gamma_M4 = 0.0, j.fastener.kind = FASTENER_INJECTION_BOLT;
         }, 1, "Teilsicherheitsbeiwert └╬\\M4╬r = 0.000 nicht zulässig"_cp},
        // category E takes F_t,Rd of Table 3.4 with gamma_M2: gamma_M7 is no factor of the joint
        {"gamma_M7 0, category E slip-resistant", [](BoltedJointRecord& j, PartialFactorSet& s) {
             s.gamma_M7 = 0.0, j.tension_category = TENSION_CATEGORY_E;
             j.fastener.preloaded = 1, j.fastener.slip_resistant = 1;
         }, 0, ""},
        {"gamma_M6,ser 0, replaceable pin", [this](BoltedJointRecord& j, PartialFactorSet& s) {
             j = Pin_Joint(30.0, 31.0, 235.0, 360.0, 20.0, 10.0, 2.0);
             j.partial_factors = &s, j.fastener.pin_replaceable = 1, s.gamma_M6_ser = 0.0;
         }, 1, "Teilsicherheitsbeiwert └╬\\M6,ser╬r = 0.000 nicht zulässig"_cp},
        {"no set", [](BoltedJointRecord& j, PartialFactorSet&) { j.partial_factors = nullptr; }, 1,
         "Keine Teilsicherheitsbeiwerte vorgegeben"_cp},
    };
    for (const auto& c : cases) {
        std::size_t from = Print_Lines().size();
        PartialFactorSet set = factors;
        BoltedJointRecord j = Joint();
        j.partial_factors = &set;
        c.setup(j, set);
        EXPECT_EQ(Check_Joint_Partial_Factors(&j, f()), c.result) << c.name;
        if (*c.line != '\0') {
            EXPECT_TRUE(Printed(c.line, from)) << c.name;
        }
    }
}

}  // namespace
