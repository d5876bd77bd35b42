// Input protocol of a bolted joint: the lines of a category C/E bolt joint with block tearing,
// a pin joint without forces, an anchor-bolt joint, and the indentation after every way out.
#include "fasteners/joint_input_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fasteners/joint_fixture.h"

namespace {

class JointInputPrint : public JointFixture {
protected:
    // M20 10.9 HV, slip-resistant, categories C and E with all checks, block tearing.
    BoltedJointRecord Slip_Joint() {
        BoltedJointRecord j = Bolt_Joint(6, 6);
        j.fastener.large_key_width = 1, j.fastener.slip_resistant = 1;
        Check_Fastener_Record(&j.fastener, nullptr, 0);
        j.shear_category = SHEAR_CATEGORY_C, j.tension_category = TENSION_CATEGORY_E;
        j.e1_1 = 40.0, j.e1_2 = 45.0, j.e2 = 35.0, j.p1 = 70.0, j.p2 = 60.0, j.L_j = 280.0;
        j.A_net = 1500.0, j.slip_class = 1;
        j.forces_given = 1, j.F_v_Ed = 40000.0, j.sum_F_v_Ed = 160000.0, j.F_t_Ed = 20000.0;
        j.check_block_tearing = 1, j.A_nt = 1000.0, j.A_nv = 2000.0, j.V_eff_Ed = 200000.0;
        return j;
    }
};

TEST_F(JointInputPrint, CategoryCJoint) {
    BoltedJointRecord j = Slip_Joint();
    double indent = Get_OLI_Left_Indent();
    Print_Bolted_Joint_Input(&j, f(), 0);
    EXPECT_DOUBLE_EQ(Get_OLI_Left_Indent(), indent);
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  "╬HVerbindungsmittel"_cp,
                  "Schraube: Festigkeitsklasse 10.9, Schraubengröße M20"_cp,
                  "große Schlüsselweite (HV-Schraube), gleitfeste Verbindung (kontrolliert voll vorgespannt)"_cp,
                  "Vorspannkraft F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN"_cp,
                  "╬HAnschlussbleche"_cp,
                  "Blech 1 mit Dicke t╬\\1╬r = 10.0 mm,  Stahlgüte S235"_cp,
                  "Blech 2 mit Dicke t╬\\2╬r = 10.0 mm,  Stahlgüte S235"_cp,
                  "╬HNachweise"_cp,
                  "einschnittiger Anschluss",
                  "Scherverbindung Kategorie C (Abscheren, Lochleibungsversagen, Gleiten, Querschnittsversagen):",
                  "Bemessungswert der einwirkenden Scherkraft je Schraube F╬\\v,Ed╬r = 40.0 kN"_cp,
                  "Summe der einwirkenden Scherkräfte ▓F╬\\v,Ed╬r = 160.0 kN"_cp,
                  "Abscheren:  Schaft der Schraube liegt in der Scherfuge",
                  "Lochleibung in Kraftrichtung:",
                  "Randabstand e╬\\1,1╬r = 40.0 mm, e╬\\1,2╬r = 45.0 mm,  Lochabstand p╬\\1╬r = 70.0 mm"_cp,
                  "langer Anschluss mit L╬\\j╬r = 280.0 mm"_cp,
                  "Lochleibung quer zur Kraftrichtung:",
                  "e╬\\2╬r = 35.0 mm,  Lochabstand p╬\\2╬r = 60.0 mm"_cp,
                  "Gleiten:  Gleitflächenklasse B (Reibungszahl ã = 0.40)"_cp,
                  "Gleiten:  Nettofläche längs der kritischen Risslinie durch die Löcher A╬\\net╬r = 15.000 cm²"_cp,
                  "Zugverbindung Kategorie E (Zug, Durchstanzen):",
                  "Bemessungswert der einwirkenden Zugkraft je Schraube F╬\\t,Ed╬r = 20.0 kN"_cp,
                  "Blockversagen von Schraubengruppen:",
                  "Bemessungswert der einwirkenden Schubkraft der Gruppe V╬\\eff,Ed╬r = 200.0 kN"_cp,
                  "zugbeanspruchte Nettofläche des Blechs A╬\\nt╬r = 1000.0 mm²"_cp,
                  "schubbeanspruchte Nettofläche des Blechs A╬\\nv╬r = 2000.0 mm²"_cp,
                  "Schraubengruppe unter exzentrischer Belastung"}));
}

// A single-lap joint with one bolt row entered with one washer (EN 1993-1-8 3.6.1(10) asks for
// washers under head and nut, hardened for 10.9 after 3.6.1(11)): the protocol names the washers
// as a condition below the joint kind; with washers on both sides the line is left out.
TEST_F(JointInputPrint, SingleLapJointWithOneWasherNamesTheCondition) {
    const std::string condition =
        std::string("Unterlegscheibe einseitig eingegeben: gehärtete Unterlegscheiben unter Kopf und Mutter anordnen (EN "_cp) +
        "1993-1-8 3.6.1(10))  " + Get_Verdict_EC3_Condition();
    for (int sides = 1; sides <= 2; ++sides) {
        BoltedJointRecord j = Bolt_Joint(6, 6);
        j.joint_flags = JOINT_SINGLE_LAP_ONE_ROW, j.e1_1 = 40.0, j.e2 = 35.0;
        j.fastener.washer_sides = sides;
        PrintListCapture out;
        Print_Bolted_Joint_Input(&j, out.stream(), 0);
        const std::vector<std::string> lines = Lines_Of(out);
        const std::string kind = "Lochleibung:  einschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung";
        const auto at = std::find(lines.begin(), lines.end(), kind);
        ASSERT_NE(at, lines.end()) << sides;
        if (sides == 1) {
            ASSERT_NE(at + 1, lines.end());
            EXPECT_EQ(*(at + 1), condition);
        } else {
            EXPECT_EQ(std::count(lines.begin(), lines.end(), condition), 0);
        }
    }
}

TEST_F(JointInputPrint, SlipClassOutsideTheTable) {
    // a class the slip table does not hold is named as such, never read past the table
    BoltedJointRecord j = Slip_Joint();
    j.slip_class = 5;
    Print_Bolted_Joint_Input(&j, f(), 0);
    bool found = false;
    for (const auto& line : Print_Lines())
        found = found || line == "Gleiten:  Gleitflächenklasse 5 unzulässig "_cp + std::string(Get_Verdict_Failed_Marks());
    EXPECT_TRUE(found);
}

TEST_F(JointInputPrint, PinWithoutForces) {
    BoltedJointRecord j = Pin_Joint(30.0, 31.0, 235.0, 360.0, 20.0, 10.0, 2.0);
    j.fastener.d0 = 31.0, j.joint_flags = JOINT_PLATE2_UNCHECKED;
    Print_Bolted_Joint_Input(&j, f(), 0);
    std::vector<std::string> lines = Print_Lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 4], "╬HAnschlussbleche"_cp);
    EXPECT_EQ(lines[lines.size() - 3], "Augenstab 1 mit Dicke t╬\\1╬r = 20.0 mm,  Stahlgüte S235"_cp);
    EXPECT_EQ(lines[lines.size() - 2], "Augenstab 2 (ohne Nachweis) mit Dicke t╬\\2╬r = 10.0 mm,  Stahlgüte S235"_cp);
    EXPECT_EQ(lines.back(), "Biegung:  Lochspiel zwischen den Augenstäben út = 2.0 mm"_cp);
}

TEST_F(JointInputPrint, AnchorBoltNote) {
    // concrete section 3 l_e + p1 wide (p1 = 0: no spacing term) and 3 l_e + p2 long
    BoltedJointRecord j = Bolt_Joint(6, 5);
    j.fastener.kind = FASTENER_ANCHOR_BOLT, j.fastener.material_choice = 0, j.fastener.l_e = 100.0;
    Check_Fastener_Record(&j.fastener, nullptr, 0);
    j.p1 = 0.0, j.p2 = 150.0, j.plate2.width = 300.0, j.plate2.length = 450.0;
    Print_Bolted_Joint_Input(&j, f(), 0);
    bool found = false;
    for (const auto& line : Print_Lines())
        found = found || line == "Hinweis: Querschnittsbreite > 3╬/.╬rúe = 300.0 mm, Länge > 3╬/.╬rúe+(n╬\\s2╬r−1)╬/.╬rp╬\\2╬r = 450.0 mm "_cp +
                                     std::string(Get_Verdict_Warning_Marks());
    EXPECT_TRUE(found);
}

TEST_F(JointInputPrint, EndDistanceOfPlate2OnlyAndIndent) {
    BoltedJointRecord j = Bolt_Joint(6, 5);
    j.e1_2 = 45.0;
    double indent = Get_OLI_Left_Indent();
    Print_Bolted_Joint_Input(&j, f(), 0);
    bool found = false;
    for (const auto& line : Print_Lines()) found = found || line == "Randabstand e╬\\1,2╬r = 45.0 mm"_cp;
    EXPECT_TRUE(found);
    // injection-bolt and rivet joints end early; the indent is the one before the call
    for (int kind : {FASTENER_INJECTION_BOLT, FASTENER_RIVET}) {
        BoltedJointRecord k = Bolt_Joint(6, 6);
        k.fastener.kind = kind, k.fastener.d0 = 21.0;
        Print_Bolted_Joint_Input(&k, f(), 1);
        EXPECT_DOUBLE_EQ(Get_OLI_Left_Indent(), indent) << kind;
    }
    Print_Bolted_Joint_Input(nullptr, f(), 0);
    Print_Bolted_Joint_Input(&j, nullptr, 0);
}

}  // namespace
