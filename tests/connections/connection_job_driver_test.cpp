// Connection job driver: the maximum rule, the partial-factor masks of bolted joints, the result
// chapter with its closing line, and whole runs of the default job — silent and printed alike,
// the chapters of the enabled joints only, a faulty joint whose −1 sticks.
#include "connections/connection_job_driver.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>

#include "tstub_fixture.h"
#include "../support/connection_example_jobs.h"

namespace {

// The welded joint alone: two fillet welds a = 4 mm, l = 100 mm (full length) at 90° joining two
// 10 mm plates S235, design forces N_Ed across and V_p,Ed along the welds (N), by the method the
// options choose.
void Build_Fillet_Welds(ConnectionJobRecord* job, int options, double N, double V_p) {
    Set_Connection_Job_Defaults(job);
    job->boltedJointOn = job->tensionTStubOn = job->compressionTStubOn = 0, job->weldJointOn = 1;
    job->designForcesGiven = 1, job->commonMaterial = 0;
    WeldCheckRecord& w = job->weldJoint;
    w.weld.weld_type = WELD_FILLET;
    w.weld.throat = 4.0, w.weld.weld_length = 100.0, w.weld.full_length = 1, w.weld.opening_angle = 90.0;
    w.side = 0;
    w.options = options;
    w.plate1.thickness = w.plate2.thickness = 10.0;
    Set_Material_Defaults(&w.plate1.material);
    Set_Material_Defaults(&w.plate2.material);
    w.input_mode = WELD_INPUT_FORCES;
    w.n_ed = N, w.vp_ed = V_p;
    Connection_Example_Print_Settings(&job->printSettings);
}

class ConnectionJobDriver : public TStubFixture {
protected:
    void SetUp() override {
        TStubFixture::SetUp();
        Init_Connection_Job(&job);
        Set_Connection_Job_Defaults(&job);
        // design forces on every joint of the default job
        job.boltedJoint.F_v_Ed = 30000.0, job.boltedJoint.F_t_Ed = 50000.0;
        job.weldJoint.n_ed = 100000.0;
        job.tensionTStub.loads[0] = 60000.0;
        job.compressionTStub.compressionForce = 200000.0;
    }
    void TearDown() override {
        Free_Connection_Job(&job);
        TStubFixture::TearDown();
    }
    std::string Printed_Run() {
        Reset_OLI_Writer();
        PrintListCapture capture;
        Calculate_Connection_Job(&job, capture.stream());
        End_OLI_Paragraph(capture.stream());
        return capture.Text();
    }
    static bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    ConnectionJobRecord job;
};

TEST(ConnectionJobMaximum, NegativeValuesStick) {
    const struct {
        double M, u, merged;
    } cases[] = {
        {0.0, 0.4, 0.4},     // the first joint
        {0.7, 0.4, 0.7},     // a smaller one does not lower it
        {0.7, 1.2, 1.2},
        {0.7, -1.0, -1.0},   // capacity not determinable
        {-1.0, 2.5, -1.0},   // ... and nothing raises it again
        {-1.0, 0.0, -1.0},
        {0.7, -0.0005, 0.7}, // within the tolerance of zero: no fault
    };
    for (const auto& c : cases) EXPECT_EQ(Merge_Connection_Utilisation(c.M, c.u), c.merged) << c.M << " " << c.u;
}

TEST_F(ConnectionJobDriver, PartialFactorMasksFollowFastenerAndCategories) {
    const struct {
        int kind, shear, tension, slip_resistant, mask;
    } cases[] = {
        {FASTENER_BOLT, SHEAR_CATEGORY_A, TENSION_CATEGORY_D, 0, 1},
        {FASTENER_BOLT, SHEAR_CATEGORY_B, TENSION_CATEGORY_D, 0, 0x81},
        {FASTENER_BOLT, SHEAR_CATEGORY_C, TENSION_CATEGORY_D, 0, 0x101},
        // category E takes F_t,Rd of Table 3.4 with gamma_M2, so gamma_M7 (0x200) is listed for none
        {FASTENER_BOLT, SHEAR_CATEGORY_B, TENSION_CATEGORY_E, 1, 0x81},
        {FASTENER_BOLT, SHEAR_CATEGORY_C, TENSION_CATEGORY_E, 1, 0x101},
        {FASTENER_BOLT, SHEAR_CATEGORY_A, TENSION_CATEGORY_E, 1, 1},
        {FASTENER_BOLT, SHEAR_CATEGORY_A, TENSION_CATEGORY_E, 0, 1},  // preloaded, not slip-resistant
        {FASTENER_INJECTION_BOLT, SHEAR_CATEGORY_B, TENSION_CATEGORY_D, 0, 0xa1},
        {FASTENER_INJECTION_BOLT, SHEAR_CATEGORY_C, TENSION_CATEGORY_D, 0, 0x121},
        {FASTENER_INJECTION_BOLT, SHEAR_CATEGORY_A, TENSION_CATEGORY_D, 0, 0x21},
        {FASTENER_RIVET, SHEAR_CATEGORY_A, TENSION_CATEGORY_D, 0, 0x11},
        {FASTENER_PIN, SHEAR_CATEGORY_A, TENSION_CATEGORY_D, 0, 0x41},
        {FASTENER_ANCHOR_BOLT, SHEAR_CATEGORY_A, TENSION_CATEGORY_D, 0, 1},
    };
    for (const auto& c : cases) {
        BoltedJointRecord b = job.boltedJoint;
        b.fastener.kind = c.kind, b.shear_category = c.shear, b.tension_category = c.tension;
        b.fastener.preloaded = 1, b.fastener.slip_resistant = c.slip_resistant;
        EXPECT_EQ(Bolted_Joint_Partial_Factor_Mask(&b), c.mask) << c.kind << " " << c.shear << " " << c.tension;
    }
}

// The result chapter follows the one rule of the end result: U <= 1 ok, 1 < U <= 1 + t ok within
// the tolerance t (written as entered), U > 1 + t fails; the maximum line and the closing line agree.
TEST_F(ConnectionJobDriver, ResultChapterClosingLine) {
    const std::string fulfilled = "Nachweis erbracht";
    const std::string not_ensured = "Tragfähigkeit nicht gewährleistet"_cp;
    const std::string le = "\xF3";
    const struct {
        double M, tolerance;
        int level, weld_error;
        bool maximum_line;
        std::string closing;  // "" for no closing line
        std::string bound;    // text behind "= 1.xxx" on the maximum line, "" to skip
        std::string note;     // the tolerance note of the closing line, "" none
    } cases[] = {
        {1.0, 0.0, 1, 0, true, fulfilled, "  " + le + "  1  ", ""},                           // exactly 1
        {0.62, 0.0, 0, 0, true, "", "  <  1  ", ""},                                           // level 0: no closing line
        {1.03, 5.0, 1, 0, true, fulfilled, "  " + le + "  1 + 5 % Toleranz  ", "(5 % Toleranz)"},  // 1.03 <= 1.05
        {1.05, 5.0, 1, 0, true, fulfilled, "  " + le + "  1 + 5 % Toleranz  ", "(5 % Toleranz)"},  // the bound itself
        {1.009, 1.5, 0, 0, true, fulfilled, "  " + le + "  1 + 1,5 % Toleranz  ", "(1,5 % Toleranz)"},  // 1.009 <= 1.015
        {1.02, 1.5, 1, 0, true, not_ensured, "  >  1 + 1,5 % Toleranz  ", ""},                // 1.020 > 1.015
        {1.02, 0.0, 1, 0, true, not_ensured, "  >  1  ", ""},                                  // no tolerance
        {0.0, 0.0, 1, 0, false, fulfilled, "", ""},                                            // nothing reached a joint
        {0.5, 0.0, 1, 1, true, not_ensured, "", ""},                                           // a joint in error
        {1.03, 5.0, 1, 1, true, not_ensured, "", ""},                                          // no tolerance beside an error
        {-1.0, 0.0, 1, 0, false, not_ensured, "", ""},                                         // capacity not determinable
    };
    for (const auto& c : cases) {
        job.maxUtilisation = c.M;
        job.printSettings.tolerance = c.tolerance, job.printSettings.detail_level = c.level;
        job.weldJoint.result_bits = c.weld_error;
        Reset_OLI_Writer();
        PrintListCapture capture;
        Write_Connection_Job_Result(capture.stream(), &job);
        End_OLI_Paragraph(capture.stream());
        const std::string text = capture.Text();
        const std::string label = std::to_string(c.M) + " tol " + std::to_string(c.tolerance);
        EXPECT_TRUE(Holds(text, "Ergebnis")) << label;
        EXPECT_EQ(Holds(text, "Maximale Ausnutzung"), c.maximum_line) << label;
        EXPECT_EQ(Holds(text, "Fehler - Schwei"), c.weld_error != 0) << label;
        EXPECT_EQ(Holds(text, fulfilled), c.closing == fulfilled) << label;
        EXPECT_EQ(Holds(text, not_ensured), c.closing == not_ensured) << label;
        if (!c.bound.empty()) {
            EXPECT_TRUE(Holds(text, c.bound)) << label << "\n" << text;
        }
        if (c.note.empty()) EXPECT_FALSE(Holds(text, "Toleranz)")) << label;
        else EXPECT_TRUE(Holds(text, c.note)) << label;
        // one closing line at most, even with an error line before it
        const std::size_t first = text.find(not_ensured);
        if (first != std::string::npos) {
            EXPECT_EQ(text.find(not_ensured, first + 1), std::string::npos) << label;
        }
    }
}

TEST_F(ConnectionJobDriver, SilentRunMatchesPrintedRunAndRefreshesFactors) {
    job.partialFactors.gamma_M2 = 9.9;  // a standardised job takes the annex's factors again
    Calculate_Connection_Job(&job, nullptr);
    const double silent = job.maxUtilisation;
    EXPECT_NEAR(job.partialFactors.gamma_M2, 1.25, 1e-9);
    EXPECT_GT(silent, 0.0);
    EXPECT_EQ(job.boltedJoint.partial_factors, &job.partialFactors);  // linked by the run
    const std::string text = Printed_Run();
    EXPECT_EQ(job.maxUtilisation, silent);
    for (const char* title : {"Schraubenverbindung", "Schweißverbindung"_cp, "T-Stummel mit Zugbeanspruchung",
                              "T-Stummel mit Druckbeanspruchung", "Ergebnis", "Vorschriften"})
        EXPECT_TRUE(Holds(text, title)) << title;
    // the largest utilisation of the four joints
    double largest = 0.0;
    for (double u : {job.boltedJoint.U_max, job.weldJoint.u_max, job.tensionTStub.utilisation,
                     job.compressionTStub.utilisation})
        largest = std::max(largest, u);
    EXPECT_EQ(job.maxUtilisation, largest);
    // five drawings (the T-stub in tension in elevation and plan), each followed by the room
    // that keeps the next text or view out of it
    EXPECT_EQ(Count(text, "#SHOWGRAFIC"), 5);
    EXPECT_EQ(Count(text, "#LAYOUT ypos 1 0.7\n"), 5);
}

TEST_F(ConnectionJobDriver, OnlyEnabledChaptersAndNoResultForOneJoint) {
    job.boltedJointOn = 0, job.weldJointOn = 0, job.compressionTStubOn = 0;
    job.printSettings.graphic = 0;
    const std::string text = Printed_Run();
    EXPECT_TRUE(Holds(text, "T-Stummel mit Zugbeanspruchung"));
    EXPECT_FALSE(Holds(text, "Schraubenverbindung"));
    EXPECT_FALSE(Holds(text, "Ergebnis"));
    EXPECT_FALSE(Holds(text, "#SHOWGRAFIC"));  // no drawing with the graphic switched off

    job.boltedJointOn = 1, job.designForcesGiven = 0;  // two joints but no design forces
    EXPECT_FALSE(Holds(Printed_Run(), "Ergebnis"));
}

TEST_F(ConnectionJobDriver, FaultyFirstJointKeepsTheJobUnverified) {
    job.boltedJoint.plate1.thickness = 0.0;  // a bolted joint without plate cannot be verified
    const std::string text = Printed_Run();
    EXPECT_LT(job.boltedJoint.U_max, -0.5);
    EXPECT_EQ(job.maxUtilisation, -1.0);  // the later joints with their utilisations do not raise it
    EXPECT_GT(job.compressionTStub.utilisation, 0.0);
    EXPECT_TRUE(Holds(text, "Fehler - Schraubenverbindung"));
    EXPECT_EQ(Count(text, "#SHOWGRAFIC"), 4);  // no drawing of the faulty joint, and no room for it
    EXPECT_EQ(Count(text, "#LAYOUT ypos 1 0.7\n"), 4);
    const std::string ergebnis = text.substr(text.find("Ergebnis"));
    EXPECT_TRUE(Holds(ergebnis, "Tragfähigkeit nicht gewährleistet"_cp));
}

// A failed end result names what failed: the check that gave U_max, or the input condition that
// is not met with its two values.  Bolts M20 10.9 (A = 314.16 mm², A_s = 245 mm², d0 = 22 mm)
// through plates of 15 and 20 mm S235, e2 = 50, p1 = 80, p2 = 100 mm, one shear plane:
//   F_v,Rd = 0.6·1000·314.16/1.25 = 150.80 kN, F_t,Rd = 0.9·1000·245/1.25 = 176.40 kN.
//   F_v,Ed 200, F_t,Ed 50 kN: shear 200/150.80 = 1.326, combination (EN 1993-1-8 Table 3.4)
//   200/150.80 + 50/(1.4·176.40) = 1.3263 + 0.2025 = 1.529 governs.
//   With F_t,Ed 100 kN (the end plate's bolts): 1.3263 + 100/246.96 = 1.3263 + 0.4049 = 1.731.
//   e1 = 15 mm in both plates (t1 ≠ t2: e1,1 and e1,2 checked) against 1.2·d0 = 1.2·22 = 26.4 mm
//   (EN 1993-1-8 Table 3.3): the first one missed, e1,1, is named.
// Two fillet welds a = 4 mm, l = 100 mm (full length, l_eff = 100 mm) joining 10 mm plates S235
// at 90° (f_u = 360 N/mm², β_w = 0.8, γM2 = 1.25):
//   simplified method (EN 1993-1-8 4.5.3.3): f_vw,d = 360/(√3·0.8·1.25) = 207.85 N/mm²,
//   F_w,Rd = 207.85·4 = 831.4 N/mm; V_p,Ed = 200 kN along the welds: F_w,Ed = 200000/(2·100)
//   = 1000 N/mm, U = 1000/831.4 = 1.203.
//   directional method (4.5.3.2(6)), N_Ed = 150 kN across and V_p,Ed = 150 kN along: each seam's
//   throat takes σ⊥ = τ⊥ = 150000/(2·100·4·√2) = 132.58 N/mm² and τ∥ = 150000/(2·100·4) =
//   187.50 N/mm²; condition 1 σ_v = (4·132.58² + 3·187.50²)^½ = (70312.5 + 105468.75)^½ = 419.26
//   against f_u/(β_w·γM2) = 360/(0.8·1.25) = 360.0: U = 1.165; condition 2 132.58 against
//   0.9·360/1.25 = 259.2: 0.511.  Beside the base plate (F_c,Ed 250 kN, U < 1) the weld governs.
//   With β_w = 1.0 given and σ⊥ = 280 N/mm² alone condition 2 governs: 280/288.0 = 0.972
//   (f_u/(β_w·γM2) = 360/1.25) against 280/259.2 = 1.080.
// The base plate (EN 1993-1-8 6.2.5): f_jd = β_j·f_cd = 2/3·0.85·25/1.5 = 9.444 N/mm²,
//   c = 25·(235/(3·9.444·1.0))^½ = 72.0 mm; c1 = 50, c2 = 120 - 15 - 50 = 55, c3 = (260 - 200)/2 =
//   30 mm (all below c): b_eff = 50 + 15 + 55 = 120, l_eff = 200 + 2·30 = 260 mm,
//   F_c,Rd = 9.444·120·260 = 294.67 kN; F_c,Ed 400 kN: U = 1.357; its welds (a = 5, l = 200 mm,
//   N_Ed 250, V_p,Ed 40 kN) stay at ((4·88.39² + 3·20²)^½)/360 = 180.14/360 = 0.500.
// The T-stub of the flush end plate (t_f = 15 mm S235, m = 40, e = 50 mm, two bolts M20 10.9,
// EN 1993-1-8 6.2.4, Table 6.2; prying forces develop): l_eff = min(2π·40, 4·40 + 1.25·50) =
// 222.5 mm, n = min(e, 1.25 m) = 50 mm, ΣF_t,Rd = 2·176.40 = 352.80 kN,
//   M_pl,Rd = 0.25·222.5·15²·235 = 2.9412 kNm; F_T,1 = 4·2.9412/0.040 = 294.12 kN,
//   F_T,2 = (2·2.9412 + 0.050·352.80)/0.090 = 261.36 kN (mode 2 governs), F_T,3 = 352.80 kN;
//   F_t,Ed 150 kN per bolt: 300/261.36 = 1.148.
//   t_f = 10 mm: M_pl,Rd = 0.25·222.5·10²·235 = 1.3072 kNm, F_T,1 = 4·1.3072/0.040 = 130.72 kN,
//   F_T,2 = (2·1.3072 + 17.640)/0.090 = 225.05 kN: mode 1 governs; 200/130.72 = 1.530, above the
//   end plate's bolts (U = 0.571).
TEST_F(ConnectionJobDriver, FailedEndResultNamesGoverningCheckOrUnmetCondition) {
    const std::string closing = "Tragfähigkeit nicht gewährleistet !!"_cp;
    const struct {
        const char* what;
        void (*build)(ConnectionJobRecord*);
        const char* named;  // "" none
        const char* closing_tail;
    } cases[] = {
        {"bolts alone, overloaded",
         [](ConnectionJobRecord* j) {
             Set_Connection_Job_Defaults(j);
             j->weldJointOn = j->tensionTStubOn = j->compressionTStubOn = 0, j->designForcesGiven = 1;
             Connection_Example_Beam_Column_Bolts(j, 200000.0, 50000.0, 50.0);
             Connection_Example_Print_Settings(&j->printSettings);
         },
         "maßgebend: Kombination von Abscheren und Zug (U = 1.529)"_cp, ""},
        {"bolts alone, end distance 15 mm",
         [](ConnectionJobRecord* j) {
             Set_Connection_Job_Defaults(j);
             j->weldJointOn = j->tensionTStubOn = j->compressionTStubOn = 0, j->designForcesGiven = 1;
             Connection_Example_Beam_Column_Bolts(j, 25000.0, 50000.0, 15.0);
             Connection_Example_Print_Settings(&j->printSettings);
         },
         "Voraussetzung nicht erfüllt: Randabstand e╬\\1,1╬r = 15.0 mm < 1.2╬/.╬rd╬\\0╬r = 26.4 mm "_cp
         "(EN 1993-1-8 Tab. 3.3)"_cp,
         "╬r  (Voraussetzungen nicht erfüllt)"_cp},
        {"end plate, its bolts overloaded",
         [](ConnectionJobRecord* j) {
             Build_End_Plate_Job(j);
             j->boltedJoint.F_v_Ed = 200000.0;
         },
         "maßgebend: Schraubenverbindung, Kombination von Abscheren und Zug (U = 1.731)"_cp, ""},
        {"end plate, end distance 15 mm",
         [](ConnectionJobRecord* j) {
             Build_End_Plate_Job(j);
             j->boltedJoint.e1_1 = j->boltedJoint.e1_2 = 15.0;
         },
         "Voraussetzung nicht erfüllt: Randabstand e╬\\1,1╬r = 15.0 mm < 1.2╬/.╬rd╬\\0╬r = 26.4 mm "_cp
         "(EN 1993-1-8 Tab. 3.3)"_cp,
         ""},
        {"weld alone, simplified method, V_p,Ed 200 kN",
         [](ConnectionJobRecord* j) { Build_Fillet_Welds(j, 0, 0.0, 200000.0); },
         "maßgebend: vereinfachtes Verfahren: F╬\\w,Ed╬r gegen F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬ra (EN 1993-1-8 4.5.3.3) "_cp
         "(U = 1.203)",
         ""},
        {"weld alone, directional method, N_Ed and V_p,Ed 150 kN",
         [](ConnectionJobRecord* j) { Build_Fillet_Welds(j, WELD_OPTION_DIRECTIONAL, 150000.0, 150000.0); },
         "maßgebend: richtungsbezogenes Verfahren: ╠╬\\1,w,Ed╬r gegen f╬\\u╬r/(╗╬\\w╬r╬/.╬r└╬\\M2╬r) "_cp
         "(EN 1993-1-8 4.5.3.2(6)) (U = 1.165)",
         ""},
        {"weld alone, directional method, beta_w = 1.0 given, sigma_perp = 280 N/mm2",
         [](ConnectionJobRecord* j) {
             Build_Fillet_Welds(j, WELD_OPTION_DIRECTIONAL, 0.0, 0.0);
             WeldCheckRecord& w = j->weldJoint;
             for (PlateRecord* plate : {&w.plate1, &w.plate2}) {
                 MaterialRecord& m = plate->material;
                 m.user_values = 1, m.beta_w = 1.0;
                 m.f_y_1 = m.f_y_2 = m.f_y_3 = 235.0, m.f_u_1 = m.f_u_2 = m.f_u_3 = 360.0;
             }
             w.input_mode = WELD_INPUT_STRESSES, w.sigma_s = 280.0;
         },
         "maßgebend: richtungsbezogenes Verfahren: |╠╬\\s╬r| gegen 0.9╬/.╬rf╬\\u╬r/└╬\\M2╬r "_cp
         "(EN 1993-1-8 4.5.3.2(6)) (U = 1.080)",
         ""},
        {"base plate, its welds overloaded",
         [](ConnectionJobRecord* j) {
             Build_Base_Plate_Job(j);
             WeldCheckRecord& w = j->weldJoint;
             w.weld.throat = 4.0, w.weld.weld_length = 100.0, w.plate1.thickness = w.plate2.thickness = 10.0;
             w.n_ed = w.vp_ed = 150000.0;
         },
         "maßgebend: Schweißverbindung, richtungsbezogenes Verfahren: ╠╬\\1,w,Ed╬r gegen "_cp
         "f╬\\u╬r/(╗╬\\w╬r╬/.╬r└╬\\M2╬r) (EN 1993-1-8 4.5.3.2(6)) (U = 1.165)"_cp,
         ""},
        {"base plate, F_c,Ed 400 kN",
         [](ConnectionJobRecord* j) {
             Build_Base_Plate_Job(j);
             j->compressionTStub.compressionForce = 400000.0;
         },
         "maßgebend: T-Stummel mit Druckbeanspruchung, F╬\\c,Ed╬r gegen F╬\\c,Rd╬r = "_cp
         "f╬\\jd╬r╬/.╬rb╬\\eff╬r╬/.╬rl╬\\eff╬r (EN 1993-1-8 6.2.5) (U = 1.357)"_cp,
         ""},
        {"end plate T-stub alone, F_t,Ed 150 kN",
         [](ConnectionJobRecord* j) {
             Build_End_Plate_Job(j);
             j->boltedJointOn = 0;
             j->tensionTStub.loads[0] = 150000.0;
         },
         "maßgebend: Modus 2, Schraubenversagen mit Fließen des Flanschs (EN 1993-1-8 Tab. 6.2) (U = 1.148)"_cp, ""},
        {"end plate of 10 mm beside its bolts",
         [](ConnectionJobRecord* j) {
             Build_End_Plate_Job(j);
             j->tensionTStub.flange.thickness = 10.0;
         },
         "maßgebend: T-Stummel mit Zugbeanspruchung, Modus 1, vollständiges Fließen des Flanschs "_cp
         "(EN 1993-1-8 Tab. 6.2) (U = 1.530)"_cp,
         ""},
        {"bolts alone, fulfilled (F_v,Ed 25 kN)",
         [](ConnectionJobRecord* j) {
             Set_Connection_Job_Defaults(j);
             j->weldJointOn = j->tensionTStubOn = j->compressionTStubOn = 0, j->designForcesGiven = 1;
             Connection_Example_Beam_Column_Bolts(j, 25000.0, 50000.0, 50.0);
             Connection_Example_Print_Settings(&j->printSettings);
         },
         "", ""},
    };
    for (const auto& c : cases) {
        Free_Connection_Job(&job);
        Init_Connection_Job(&job);
        Reset_Connection_Job(&job);
        c.build(&job);
        const std::string text = Printed_Run();
        if (c.named[0] == '\0') {
            EXPECT_FALSE(Holds(text, "maßgebend"_cp)) << c.what;
            EXPECT_FALSE(Holds(text, "Voraussetzung nicht erfüllt"_cp)) << c.what;
            EXPECT_FALSE(Holds(text, closing)) << c.what;
            continue;
        }
        // named in the joint's end result (and again in the job's result chapter when there
        // are two joints), the last time right before the closing line
        const std::size_t at = text.rfind(c.named);
        ASSERT_NE(at, std::string::npos) << c.what << "\n" << text.substr(text.size() > 6000 ? text.size() - 6000 : 0);
        const std::size_t end = text.find(closing, at);
        ASSERT_NE(end, std::string::npos) << c.what;
        EXPECT_EQ(text.find(" !!", at), end + closing.size() - 3) << c.what;  // no other failure in between
        const std::string closing_line = text.substr(end, text.find('\n', end) - end);
        EXPECT_TRUE(Holds(closing_line, c.closing_tail)) << c.what << ": " << closing_line;
    }
}

// A slip resistance that the tension has used up is a check that fails, not one that could not be
// made: the joint's maximum and the job's are "U > 1 (Widerstand 0)", with the slip check named,
// never "nicht ermittelbar" nor the largest of the other checks.  The end plate job's bolts
// (M20 10.9, HV, normal holes, class A surfaces: k_s = 1, n = 1, μ = 0.5, γ_M3 = 1.25) made
// slip-resistant at the ultimate limit state (category C, net area 1000 mm², ΣF_v,Ed = 50 kN) with
// a given preload F_p,C = 100 kN (below 0.7·1000·245 = 171.5 kN, so taken), tension category E,
// F_v,Ed = 25 kN per bolt (EN 1993-1-8 3.9.2, (3.8b)):
//   F_t,Ed = 130 kN: F_p,C − 0.8 F_t,Ed = 100 − 104 = −4 kN < 0, F_s,Rd = 0: the slip check fails
//     whatever the shear, while the tension alone holds (130/176.4 = 0.737 with F_t,Rd =
//     0.9·1000·245/1.25 = 176.4 kN) and the T-stub's row (100 kN) too;
//   F_t,Ed = 120 kN: 100 − 96 = 4 kN, F_s,Rd = 0.5·4/1.25 = 1.60 kN, U = 25/1.6 = 15.625, a number.
TEST_F(ConnectionJobDriver, SlipResistanceUsedUpByTensionFailsTheJobWithUnboundedU) {
    const struct {
        double F_t;
        int level;            // print level
        const char* step;     // the slip check's line
        const char* joint;    // the joint's maximum
        const char* job;      // the job's maximum (the result chapter, two joints)
        const char* named;    // the governing check in the job's result
    } cases[] = {
        // the shortest list prints no derivation: the line above says what took F_s,Rd
        {130000.0, 0, "Gleiten: F╬\\s,Rd╬r = 0 (Vorspannung durch F╬\\t,Ed╬r aufgehoben)\n"_cp,
         "Maximale Ausnutzung U╬\\max╬r > 1 (Widerstand 0)  "_cp, "U╬\\max╬r╬H > 1 (Widerstand 0)  "_cp,
         "maßgebend: Schraubenverbindung, Gleiten im GZT (Widerstand 0)"_cp},
        {130000.0, 2, "F╬\\v,Ed╬r = 25.0 kN  >  F╬\\s,Rd╬r = 0.00 kN  ê  U > 1 (Widerstand 0)  "_cp,
         "Maximale Ausnutzung U╬\\max╬r > 1 (Widerstand 0)  "_cp, "U╬\\max╬r╬H > 1 (Widerstand 0)  "_cp,
         "maßgebend: Schraubenverbindung, Gleiten im GZT (Widerstand 0)"_cp},
        {120000.0, 2, "F╬\\v,Ed╬r = 25.0 kN  >  F╬\\s,Rd╬r = 1.60 kN  ê  U = 15.625  >  1"_cp,
         "Maximale Ausnutzung U╬\\max╬r = 15.625  >  1"_cp, "U╬\\max╬r╬H = 15.625  >  1"_cp,
         "maßgebend: Schraubenverbindung, Gleiten im GZT (U = 15.625)"_cp},
    };
    for (const auto& c : cases) {
        Free_Connection_Job(&job);
        Init_Connection_Job(&job);
        Reset_Connection_Job(&job);
        Build_End_Plate_Job(&job);
        BoltedJointRecord& b = job.boltedJoint;
        b.fastener.large_key_width = 1, b.fastener.slip_resistant = 1, b.fastener.F_pC = 100000.0;
        Check_Fastener_Record(&b.fastener, nullptr, 0);
        b.shear_category = SHEAR_CATEGORY_C, b.tension_category = TENSION_CATEGORY_E;
        b.A_net = 1000.0, b.sum_F_v_Ed = 50000.0;
        b.F_t_Ed = c.F_t;
        job.printSettings.detail_level = c.level;
        const std::string text = Printed_Run();
        EXPECT_TRUE(Holds(text, c.step)) << c.F_t;
        EXPECT_TRUE(Holds(text, c.joint)) << c.F_t;
        EXPECT_TRUE(Holds(text, c.job)) << c.F_t;
        EXPECT_TRUE(Holds(text, c.named)) << c.F_t;
        EXPECT_TRUE(Holds(text, "Tragfähigkeit nicht gewährleistet !!"_cp)) << c.F_t;
        EXPECT_FALSE(Holds(text, "nicht ermittelbar")) << c.F_t;
        EXPECT_FALSE(Holds(text, "nicht nachweisbar")) << c.F_t;
        EXPECT_FALSE(Holds(text, "= inf")) << c.F_t;
        // the silent run keeps the same maximum
        Calculate_Connection_Job(&job, nullptr);
        if (c.F_t > 125000.0)
            EXPECT_TRUE(Is_Unbounded_Utilisation(job.maxUtilisation));
        else
            EXPECT_NEAR(job.maxUtilisation, 15.625, 1e-9);
    }
}

// Each plate's f_y is printed with the thickness range of EN 1993-1-1 Table 3.1 it was taken
// for: S235 t ≤ 40 mm 235, 40 < t ≤ 80 mm 215 N/mm²; S355 355 and 335 N/mm².  Plate 1 of the
// bolts 50 mm thick (plate 2 stays 20 mm).
TEST_F(ConnectionJobDriver, PlateYieldStrengthIsPrintedWithItsThicknessRange) {
    const struct {
        int grade;  // 0 S235, 2 S355
        double t1;
        const char* line1;  // code page 850
        const char* line2;
    } cases[] = {
        {0, 50.0, "f╬\\y1╬r = 215.0 N/mm² für 40 < t ¾ 80 mm (EN 1993-1-1 Tab. 3.1)"_cp,
         "f╬\\y2╬r = 235.0 N/mm² für t ¾ 40 mm (EN 1993-1-1 Tab. 3.1)"_cp},
        {2, 50.0, "f╬\\y1╬r = 335.0 N/mm² für 40 < t ¾ 80 mm (EN 1993-1-1 Tab. 3.1)"_cp,
         "f╬\\y2╬r = 355.0 N/mm² für t ¾ 40 mm (EN 1993-1-1 Tab. 3.1)"_cp},
        {2, 15.0, "f╬\\y1╬r = 355.0 N/mm² für t ¾ 40 mm (EN 1993-1-1 Tab. 3.1)"_cp,
         "f╬\\y2╬r = 355.0 N/mm² für t ¾ 40 mm (EN 1993-1-1 Tab. 3.1)"_cp},
    };
    for (const auto& c : cases) {
        Free_Connection_Job(&job);
        Init_Connection_Job(&job);
        Reset_Connection_Job(&job);
        Set_Connection_Job_Defaults(&job);
        job.weldJointOn = job.tensionTStubOn = job.compressionTStubOn = 0, job.designForcesGiven = 1;
        Connection_Example_Beam_Column_Bolts(&job, 25000.0, 50000.0, 50.0);
        Connection_Example_Print_Settings(&job.printSettings);
        job.boltedJoint.plate1.thickness = c.t1;
        job.boltedJoint.plate1.material.grade = job.boltedJoint.plate2.material.grade = c.grade;
        const std::string text = Printed_Run();
        EXPECT_TRUE(Holds(text, c.line1)) << c.grade << " " << c.t1;
        EXPECT_TRUE(Holds(text, c.line2)) << c.grade << " " << c.t1;
    }
}

TEST_F(ConnectionJobDriver, CategoryEOfAnHVBoltReadFromAFile) {
    // The default bolt is an HV set M20 10.9 in tension category E.  Its preload is derived by
    // the fastener check and not stored; the reader derives it when it brings the job to normal
    // form, and the category rules must not refuse the bolt read from a file.
    // F_t,Rd = k2 f_ub A_s / gamma_M2 = 0.9 * 1000 * 245 / 1.25 = 176.4 kN (EN 1993-1-8 Table 3.4).
    const std::string file = Text_Written_By([&](FILE* f) { EXPECT_EQ(Write_Connection_Job(f, &job), 0); });
    ASSERT_EQ(Read_From_Text(file, [&](FILE* f) { return Read_Connection_Job(f, &job); }), 0);
    ASSERT_EQ(job.boltedJoint.tension_category, TENSION_CATEGORY_E);
    EXPECT_EQ(job.boltedJoint.fastener.preloaded, 1);  // derived by the reader
    const std::string text = Printed_Run();
    EXPECT_FALSE(Holds(text, "nicht vorgespannt"));
    EXPECT_EQ(job.boltedJoint.result_flags & JOINT_FAULT, 0);
    EXPECT_NEAR(job.boltedJoint.F_t_Rd, 176400.0, 0.5);
    EXPECT_TRUE(Holds(text, "Zugverbindung Kategorie E"));
}

// The national-annex chapter lists the values the checks take (German annex): EN 1993-1-1 6.1(1)
// γM0 = 1.00, γM2 = 1.25; EN 1993-1-8 2.2(2) γM3 = 1.25, γM3,ser = 1.10, γM7 = 1.10; for the base
// plate EN 1992-1-1 2.4.2.4(1) γc = 1.50 and 3.1.6(1)P αcc = 0.85 - and not the imperfections,
// buckling curves or fire factors of EN 1993-1-1/-1-2, nor the shear tables of EN 1992-1-1.
// DIN EN 1992-1-1/NA NDP 6.2.2(1) gives v_min = (0.0525/γc) k^3/2 fck^1/2 for d ≤ 600 mm: the
// German set holds the factor 0.0525 (it held 0).
TEST_F(ConnectionJobDriver, NationalAnnexChapterPrintsWhatTheChecksUse) {
    job.printSettings.national_annex_parameters = 1, job.printSettings.graphic = 0;
    const std::string text = Printed_Run();
    const std::size_t at = text.find("Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp);
    ASSERT_NE(at, std::string::npos);
    const std::string chapter = text.substr(at);
    // symbols padded to 11 bytes, then " = "
    for (const char* row : {"└╬\\M0╬r     = 1.00"_cp, "└╬\\M2╬r     = 1.25"_cp, "└╬\\M3╬r     = 1.25"_cp,
                            "└╬\\M3,ser╬r = 1.10"_cp, "└╬\\M7╬r     = 1.10"_cp, "└╬\\c╬r      = 1.50"_cp,
                            "Ó╬\\cc╬r = 0.85"_cp, "Teilsicherheitsbeiwerte für Anschlüsse"_cp})
        EXPECT_TRUE(Holds(chapter, row)) << row;
    for (const char* absent : {"Knicklinie", "Brandfall", "Biegedrillknicken", "Ã╬\\min╬r"_cp})
        EXPECT_FALSE(Holds(chapter, absent)) << absent;
    job.compressionTStubOn = 0;  // no concrete: no EN 1992 table
    EXPECT_FALSE(Holds(Printed_Run(), "3.1.6(1)P"));
    const NADEC2Record* ec2 = Get_NAD_EC2();
    ASSERT_NE(ec2, nullptr);
    EXPECT_EQ(ec2->v_min_mode, 2);
    EXPECT_DOUBLE_EQ(ec2->v_min, 0.0525);
}

}  // namespace

namespace {

// The extended part of an end plate with four bolts per row, method 1: the effective length of
// the row takes the beam tension flange's width b_st = 313 mm and the end plate's width b_p =
// l_f = 723 mm, l_eff = min(0.5 b_p, 0.5 b_st + 0.8 √2 a_st) = min(361.5, 156.5 + 0.8 x 1.4142 x
// 6) = 163.29 mm; M_pl,Rd = 0.25 x 163.29 x 20² x 460 / 1.0 = 7.51 kNm (S460 N/NL, t 20 mm).  A
// job whose T-stub has not been through an input check (lengthUsed 0, as a generated or edited
// record may hold it) gives that at its first run, not 0.5 x 0 + 6.79 = 6.8 mm.
TEST_F(ConnectionJobDriver, FourBoltRowTakesTheBeamFlangeWidthAtItsFirstRun) {
    job.boltedJointOn = job.weldJointOn = job.compressionTStubOn = 0;
    job.printSettings.detail_level = 2;
    TStubRecord& t = job.tensionTStub;
    t.flangeKind = TSTUB_END_PLATE_EXTENDED;
    t.boltsPerRow = 4, t.fourBoltMethod = 1, t.rowCount = 1;
    t.e = 92, t.e1 = 105, t.mx = 39, t.wOuter = 113, t.aWeld = 6, t.tWeb = 12;
    t.flange.thickness = 20, t.flange.length = 723;
    t.second.thickness = 12, t.second.length = 313;
    for (PlateRecord* p : {&t.flange, &t.second}) {
        Set_Material_Defaults(&p->material);
        p->material.grade = 7;  // S460 N/NL
        Check_Material_for_Thickness(&p->material, 0.0, nullptr, 0, nullptr);
    }
    t.fastener.size_index = 10, t.fastener.class_index = 2;  // M30 5.6
    t.loads[0] = 12600;
    t.lengthUsed = 0.0, t.bp = 0.0;
    const std::string text = Printed_Run();
    EXPECT_TRUE(Holds(text, "min(l╬\\eff,nc╬r, l╬\\eff,cp╬r) = 163.3 mm"_cp)) << text;
    EXPECT_TRUE(Holds(text, "= 7.51 kNm"_cp)) << text;
}

}  // namespace

namespace {

// A T-stub without a bolt row has nothing to compute: the job that holds one is refused by its
// normal form with the reason, and a run of it (an edited job) stops at the input check instead
// of taking it as one row.
TEST_F(ConnectionJobDriver, TStubWithoutBoltRowsIsRefused) {
    job.boltedJointOn = job.weldJointOn = job.compressionTStubOn = 0;
    job.tensionTStub.rowCount = 0;
    EXPECT_EQ(Bring_Connection_Job_To_Normal_Form(&job), 1);
    ASSERT_NE(Get_Connection_Job_Refusal(), nullptr);
    EXPECT_STREQ(Get_Connection_Job_Refusal(), "T-Stummel mit Zugbeanspruchung: 0 Schraubenreihen sind nicht vorgesehen (1 bis 20)");
    job.tensionTStub.rowCount = 0;
    const std::string text = Printed_Run();
    EXPECT_TRUE(Holds(text, "Anzahl der Schraubenreihen n╬\\b╬r = 0: vorgesehen sind 1 bis 20"_cp)) << text;
    EXPECT_FALSE(Holds(text, "Nachweis erbracht")) << text;
    EXPECT_LT(job.maxUtilisation, 0.0);
}

}  // namespace

// A fillet weld's penetration depth deeper than its seams allow is kept in the job and taken no
// deeper: two-sided fillet welds a = 4 mm at 90° on plates 10 mm thick, e = 5 mm entered.  Each
// seam keeps a' = a - e cos 45° >= a/2, so e <= 4/(2 cos 45°) = 2.83 mm (the core of plate 2,
// (10 - 3)/2 = 3.5 mm, is deeper); a' = 4 - 2.83 cos 45° = 2.0 mm.  The list names both depths,
// the job keeps 5 mm in memory, in its file and after a batch run of the program, whose list
// says the same.
TEST_F(ConnectionJobDriver, PenetrationDeeperThanTheSeamsIsNamedAndKept) {
    Build_Fillet_Welds(&job, WELD_OPTION_DIRECTIONAL, 50000.0, 20000.0);
    job.weldJoint.weld.penetration = 5.0;
    const std::string description = "Einbrandtiefe e = 2.8 mm  ê  Nahtdicke im Kontaktpunkt a' = 2.0 mm"_cp;
    const std::string entered = "Einbrandtiefe: eingegeben e = 5.0 mm > e╬\\max╬r = 2.8 mm;"_cp;
    const std::string why = "angesetzt wird e = 2.8 mm, damit die Nahtdicke im Kontaktpunkt a' = a−e"_cp +
                            std::string(MultiplyDotText) + "cos(┌/2) mindestens a/2 = 2.0 mm bleibt."_cp;
    const std::string text = Printed_Run();
    EXPECT_EQ(Count(text, description), 1);
    EXPECT_EQ(Count(text, entered), 1);
    EXPECT_EQ(Count(text, why), 1);
    EXPECT_DOUBLE_EQ(job.weldJoint.weld.penetration, 5.0);

    TempFolder folder;
    const std::string path = folder.file("weld.job");
    ASSERT_EQ(Save_Connection_Job_File(path.c_str(), &job), 0) << Get_Connection_Job_Save_Fault();
    const std::string saved = Read_File(path);
    ConnectionJobRecord back;
    Init_Connection_Job(&back);
    ASSERT_EQ(Load_Connection_Job_File(path.c_str(), &back), 0);
    EXPECT_DOUBLE_EQ(back.weldJoint.weld.penetration, 5.0);
    Free_Connection_Job(&back);
    const std::string command = "cd '" + folder.path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY DATA='" +
                                std::string(STEGBLECH_SOURCE_DIR) + "/data' " + STEGBLECH_CONNECTION_PROGRAM +
                                " weld.job -refresh >/dev/null 2>/dev/null";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_EQ(Read_File(path), saved) << "the batch run only reads the job";
    const std::string list = Read_File(folder.file("weld.OLI"));
    EXPECT_EQ(Count(list, description), 1);
    EXPECT_EQ(Count(list, entered), 1);
    EXPECT_EQ(Count(list, why), 1);
}
