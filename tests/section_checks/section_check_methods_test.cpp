// The cross-section check with the plastic methods installed in its method table: the TSV method
// and the strain iteration on real sections against plastic resistances worked by hand (IPE 300
// under M_y, a welded I under N + M_y, a box under V_z + M_y), the strain iteration of an
// aluminium section with the alloy's own modulus, the extended TSV through a test evaluator in
// the section engine (what goes in, what comes back, its section lines in the protocol), the
// fallback to the elastic checks when the table is empty or a method is not available, and the
// method prints in the trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "check_fixture.h"

namespace {

class MethodsTest : public CheckFixture {
protected:
    void SetUp() override {
        CheckFixture::SetUp();
        Reset_DWQB_Model();
        Get_DWQB_Model()->DWQBOutlineMode = 1;  // the strain iteration works on the outline
        Install_Section_Check_Methods();
    }
    void TearDown() override {
        Reset_DWQB_Model();
        CheckFixture::TearDown();
    }
    // Marks the input for the method of the option field (3 TSV, 4 strain iteration) with the
    // EN 1993-1-1 options: no elastic checks of their own, no 1.25 limitation of the moments.
    static void Prepare(TestSection* in, int method, int tsv_options = 0) {
        Set_Options(in, method, 0, 0, 0x1000);
        if (method == 3)
            ASSERT_EQ(Calc_TSV_Section_Values(0, &in->head, &in->record, in->text, tsv_options), 3);
        else
            ASSERT_EQ(Calc_PLO_Section_Values(nullptr, &in->head, &in->record, in->text), 4);
    }
    uint32_t Check(TestSection& in, double N, double V_z, double M_y, const SectionCheckOptions& options = kEN) {
        return Check_Steel_Cross_Section(&options, N, 0, V_z, 0, M_y, 0, 0, 0, &in.head, in.text, &in.record, 1.0, out,
                                         0, 0, nullptr, &result);
    }
    static constexpr SectionCheckOptions kEN{CHECK_STANDARD_EN1993, 0};
    double out[CHECK_OUTPUTS] = {};
    SectionCheckResult result{};
};

// IPE 300, S235, γ_M0 = 1.0, M_y = 100 kNm alone: U = M_Ed / (W_pl,y f_y / γ_M0).
// TSV: its plates are fitted to the catalogue's W_pl,y = 628.4 cm³, M_pl = 14767.4 kNcm,
// U = 0.677167; the load-increase search stops at U within [0.995, 1.0] of the limit, so U may
// lie up to 0.5 % above.
// Strain iteration: it works on the thin-walled model of the profile, whose plates carry no
// fillet areas: W_pl,y = b t_f (h - t_f) + t_w (h - 2 t_f)²/4 = 15 · 1.07 · 28.93 + 0.71 · 27.86²/4
// = 464.327 + 137.772 = 602.098 cm³, M_pl = 14149.3 kNcm, U = 0.706748; its load factor converges
// within the tolerance 0.001 of the method data.
TEST_F(MethodsTest, RolledIPE300UnderBendingAlone) {
    struct Case {
        const char* what;
        int method, tsv_options;
        uint32_t method_bit;
        PlasticResultCopy SectionCheckResult::*copy;
        double U, U_high;
        double M_gr;  // M_pl, kNm
    } cases[] = {
        {"TSV", 3, TSV_OPTION_CATALOGUE_FIT, CHECK_WORD_TSV, &SectionCheckResult::tsv, 0.677167, 0.677167 / 0.995, 147.674},
        {"strain iteration", 4, 0, CHECK_WORD_STRAIN_ITERATION, &SectionCheckResult::plo, 0.706748, 0.706748 * 1.002,
         141.493},
    };
    for (const Case& c : cases) {
        TestSection in = Rolled("IPE300", S235());
        Prepare(&in, c.method, c.tsv_options);
        const uint32_t flags = Check(in, 0, 0, 100);
        EXPECT_EQ(flags & CHECK_RESULT_PLASTIC_FAILED, 0u) << c.what;
        EXPECT_EQ(flags & CHECK_RESULT_PLASTIC, CHECK_RESULT_PLASTIC) << c.what;
        EXPECT_EQ(result.final_check_word & c.method_bit, c.method_bit) << c.what;
        EXPECT_GE(out[CHECK_OUT_U], c.U - 1e-4) << c.what;
        EXPECT_LE(out[CHECK_OUT_U], c.U_high) << c.what;
        EXPECT_NEAR(out[CHECK_OUT_M_GR], c.M_gr, 0.002 * c.M_gr) << c.what;
        EXPECT_EQ((result.*c.copy).flags & METHOD_WORD_ADMITTED, METHOD_WORD_ADMITTED) << c.what;
    }
}

// Welded I, h = 50, b = 20, t_f = 2, t_w = 1 cm, S235 (TSV plates: flanges 20 × 2 at z = ±24,
// web 46 × 1), N = -600 kN, M_y = 300 kNm, both raised by the load factor λ.
// M_pl = 2 · 40 · 23.5 · 24 + 23.5 · 46² / 4 = 45120 + 12431.5 = 57551.5 kNcm.
// EN 1993-1-1 6.2.9.1: while the neutral axis stays in the web (N ≤ N_w = 46 · 23.5 = 1081 kN)
// the rectangular stress blocks give M_N = M_pl - N² / (4 t_w f_y).  With λ N and λ M:
// 3829.787 λ² + 30000 λ - 57551.5 = 0, λ = 1.594015 (λ N = 956.4 kN < N_w), U = 1/λ = 0.627347.
// The approximation 6.2.9.1(5), M_N = M_pl (1 - n)/(1 - 0.5 a) with a = 46/126, n = N/(126 f_y),
// gives λ = 57551.5 / (30000 · 0.81746 + 57551.5 · 0.202634) = 1.59045, U = 0.62875.
TEST_F(MethodsTest, WeldedIUnderNormalForceAndBending) {
    // The section is doubly symmetric: a hogging moment gives the same U, and its limit moment
    // is the lower limit of M_y.  The limit moment belongs to the acting N = -600 kN:
    // M_N = 57551.5 - 3829.787 = 53721.7 kNcm = 537.217 kNm.
    for (const double M_y : {300.0, -300.0}) {
        TestSection in = Input(DESCRIPTOR_I, {50, 20, 1, 2}, S235());
        Prepare(&in, 3);
        const uint32_t flags = Check(in, -600, 0, M_y);
        ASSERT_EQ(flags & CHECK_RESULT_PLASTIC, CHECK_RESULT_PLASTIC) << M_y;
        EXPECT_GE(out[CHECK_OUT_U], 0.627347 - 1e-4) << M_y;
        EXPECT_LE(out[CHECK_OUT_U], 0.627347 / 0.995) << M_y;
        EXPECT_NEAR(out[CHECK_OUT_U], 0.62875, 0.005) << M_y;
        EXPECT_EQ(result.tsv.flags & TSV_FLAG_COMPLETE, TSV_FLAG_COMPLETE) << M_y;
        EXPECT_NEAR(out[CHECK_OUT_M_GR], 537.217, 0.05) << M_y;
    }
}

// Box of four 1 cm walls, h = 31, b = 21 cm, S235, TSV plates of the box (alternative option):
// flanges 21 × 1 at z = ±15, both webs as one plate 29 × 2.  V_z = 500 kN, M_y = 150 kNm.
// M_pl = 2 · 21 · 23.5 · 15 + 23.5 · 2 · 29² / 4 = 14805 + 9881.75 = 24686.75 kNcm (U = 0.60761
// without shear).  V_pl = 58 · 23.5/√3 = 786.928 kN, V/V_pl = 0.635379.
// EN 1993-1-1 6.2.8: ρ = (2 · 0.635379 - 1)² = 0.073313, the web at (1 - ρ) f_y:
// M_V = 14805 + 9881.75 · 0.926687 = 23962.3 kNcm, U = 15000 / 23962.3 = 0.62598.
// The method reduces the web by von Mises, f_y √(1 - (τ/τ_R)²), as the load rises with V and M
// together: λ 15000 = 14805 + 9881.75 √(1 - (0.635379 λ)²) gives λ = 1.335542, U = 0.748760 —
// above the 6.2.8 value, since the von Mises reduction already acts below V_pl/2.
TEST_F(MethodsTest, BoxUnderShearAndBending) {
    TestSection in = Input(DESCRIPTOR_RECTANGULAR_HOLLOW, {31, 21, 1, 1}, S235());
    Prepare(&in, 3, TSV_OPTION_ALTERNATIVE);
    const uint32_t flags = Check(in, 0, 500, 150);
    ASSERT_EQ(flags & CHECK_RESULT_PLASTIC, CHECK_RESULT_PLASTIC);
    EXPECT_GE(out[CHECK_OUT_U], 0.748760 - 1e-4);
    EXPECT_LE(out[CHECK_OUT_U], 0.748760 / 0.995);
    EXPECT_GT(out[CHECK_OUT_U], 0.62598);  // the shear reduction is not lost
    // The web's shear utilisation at the design forces: 0.635379.
    EXPECT_NEAR(result.tsv.values[31], 0.635379, 1e-4);  // U_τ,w
}

// Aluminium welded I, h = 30, b = 15, t_f = t_w = 1 cm (f_0 = 250, E = 70 000 N/mm²), EN 1999-1-1,
// M_y = 100 kNm, strain iteration with the limit strain 5 ‰ and no hardening.  The outer
// fibres (z = ±15) reach 5 ‰; the elastic core ends at z_e = 15 · (250/70000)/0.005 = 10.7143 cm,
// inside the web (half height a = 14): the flanges are fully plastic, M_f = 25 · 15 · 29 = 10875,
// the web carries f t_w (a² - z_e²/3) = 25 · (196 - 38.2653) = 3943.37, M = 14818.37 kNcm and
// U = 10000 / 14818.37 = 0.674837.  With the modulus of steel z_e = 3.5714, M = 15668.7 and
// U = 0.638215.
TEST_F(MethodsTest, StrainIterationOfAluminiumTakesTheAlloysModulus) {
    AluminiumGradeRecord alu{};
    alu.name = alu.alloy = alu.temper = "test";
    alu.t_to = 1000, alu.E = 70000, alu.G = 27000, alu.nu = 0.3, alu.f0 = 250, alu.fu = 270;
    alu.buckling_class = "A";
    const int alu_id = Add_User_Alu_Grade(&alu);
    ASSERT_GT(alu_id, 0);
    ASSERT_LE(alu_id, 0xFFFF);
    TestSection in = Input(DESCRIPTOR_I, {30, 15, 1, 1}, alu_id);
    Set_Options(&in, 4, 0, 0, 0x1000);
    const PLOOptions options{0, 0.001, 5.0, 0.0, 1.0};
    ASSERT_EQ(Calc_PLO_Section_Values(&options, &in.head, &in.record, in.text), 4);
    const uint32_t flags = Check(in, 0, 0, 100, SectionCheckOptions{CHECK_STANDARD_EN1999, 0});
    Clear_User_Alu_Grades();
    ASSERT_EQ(flags & CHECK_RESULT_PLASTIC, CHECK_RESULT_PLASTIC);
    EXPECT_NEAR(out[CHECK_OUT_U], 0.674837, 0.005 * 0.674837);
    EXPECT_NEAR(result.plo.values[15], 14818.37, 0.005 * 14818.37);  // M_y,lim, kNcm
}

// The extended TSV through a test evaluator in the section engine's hook table: what the check
// hands over (the method word, the centroid of the analysed section, L = 100 cm, f_yd as the
// yield strength and key) and what it takes back (U_pl, the second value, and the limit moment,
// the seventh, in kNcm), with the line list printed into the trace and released.
struct ExEvaluator {
    TSVExInput input{};
    SectionStrengths strengths{};
    double key = 0;
};
ExEvaluator ex;
intptr_t Ex_Create(const double* value, intptr_t) {
    ex.key = *value;
    return 7;
}
void Ex_Release(intptr_t, intptr_t) {}
int Ex_Evaluate(intptr_t, void* input, void*, void* strengths, void* result, void* lines, intptr_t) {
    ex.input = *static_cast<TSVExInput*>(input);
    ex.strengths = *static_cast<SectionStrengths*>(strengths);
    auto* r = static_cast<TSVExResult*>(result);
    r->flags |= TSV_EX_FLAG_LOAD_FACTOR;
    r->f_pl = 1.25, r->U_pl = 0.8;
    r->own_a[4] = -12500;  // the limit moment M_y,lim
    if (lines) {
        TSVExLineList* list = Alloc_TSV_Ex_Line_List(nullptr, 1);
        list->count = 1;
        list->items[0] = TSVExLineResult{};
        list->items[0].line_id = 1, list->items[0].sub_index = -1, list->items[0].U = 0.8;
        *static_cast<TSVExLineList**>(lines) = list;
    }
    return 1;
}

TEST_F(MethodsTest, ExtendedTSVThroughTheEnginesEvaluator) {
    DWQBHookTable table{Ex_Create, Ex_Evaluate, Ex_Release, 0};
    Install_DWQB_Hook_Table(&table);
    ex = ExEvaluator{};
    TestSection in = Input(DESCRIPTOR_I, {50, 20, 1, 2}, S235());
    Set_Options(&in, 5, 0, 0, 0x1000);
    const int mode = 0x40;
    ASSERT_EQ(Calc_TSV_Ex_Section_Values(&mode, &in.head, &in.record, in.text), 5);
    Set_Section_Check_Trace_Stream(f());
    const uint32_t flags = Check_Steel_Cross_Section(&kEN, 0, 0, 0, 0, 100, 0, 0, 0, &in.head, in.text, &in.record, 1.1,
                                                     out, 0, 0, nullptr, &result);
    Set_Section_Check_Trace_Stream(nullptr);
    Install_DWQB_Hook_Table(nullptr);
    Release_DWQB_Hook_Handle();
    EXPECT_EQ(flags & CHECK_RESULT_PLASTIC, CHECK_RESULT_PLASTIC);
    EXPECT_EQ(ex.input.options & 0xFFFFFF, 0x40u);   // the method word's option bits
    EXPECT_EQ(ex.input.L, 100.0);
    EXPECT_NEAR(ex.input.z_S, 0.0, 1e-9);             // doubly symmetric: centroid at the origin
    EXPECT_NEAR(ex.strengths.f_y, 23.5 / 1.1, 1e-9);  // f_yd = f_y / γ_M0
    EXPECT_NEAR(ex.key, 23.5 / 1.1, 1e-9);
    EXPECT_EQ(out[CHECK_OUT_U], 0.8);
    EXPECT_NEAR(out[CHECK_OUT_M_GR], 125.0, 1e-9);
    const std::vector<std::string> lines = Print_Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("   max. Lastfaktor (plast.): f╬\\pl╬r = 1.250"_cp)),
              lines.end());
}

// The protocol of the methods reaches the extended TSV's print of the section lines, which asks
// the evaluator for the lines of the section under N = 100 kN (here one line of the test
// evaluator, all its geometry values zero).
void* looked_up[3] = {};
int Lookup(int index, void** first, void** second, void** third) {
    if (index != 7) return 0;
    *first = looked_up[0], *second = looked_up[1], *third = looked_up[2];
    return 1;
}

TEST_F(MethodsTest, ProtocolPrintsTheLinesOfTheExtendedTSV) {
    DWQBHookTable table{Ex_Create, Ex_Evaluate, Ex_Release, 0};
    Install_DWQB_Hook_Table(&table);
    Install_Check_Part_Lookup(Lookup);
    TestSection in = Input(DESCRIPTOR_I, {50, 20, 1, 2}, S235());
    Set_Options(&in, 5, 0, 0, 0x1000);
    const int mode = 0;
    ASSERT_EQ(Calc_TSV_Ex_Section_Values(&mode, &in.head, &in.record, in.text), 5);
    looked_up[0] = &in.head, looked_up[1] = &in.record, looked_up[2] = in.text;
    Set_Section_Check_Protocol_Stream(f());
    VerificationData* data = New_Verification_Data(211, 1, 0, nullptr);
    data->reals[0] = 1.0;
    Print_Section_Check_Methods(7, data, 0);
    Free_Verification_Data(data);
    Set_Section_Check_Protocol_Stream(nullptr);
    Install_Check_Part_Lookup(nullptr);
    Install_DWQB_Hook_Table(nullptr);
    Release_DWQB_Hook_Handle();
    EXPECT_EQ(ex.key, 23.5);  // the lines are asked with f_y = 23.5 kN/cm²
    EXPECT_EQ(Print_Lines(), (std::vector<std::string>{
                                 "   Plastischer Querschnittsnachweis: erweitertes Teilschnittgrößenverfahren:"_cp,
                                 "    └╬\\M╬r = 1.00,  f╬\\y,d╬r = 235.00 MN/m╬/2╬r,  Í╬\\R,d╬r = 135.68 MN/m╬/2╬r"_cp,
                                 "    Keine Begrenzung der Grenzbiegemomente.",
                                 "   Linien des Querschnitts:",
                                 "     1:   y╬\\s╬r = 0.00 cm,  z╬\\s╬r = 0.00 cm,  w╬\\s╬r = 0.00 cm╬/2╬r,  t = 0.00 cm,  b = 0.00 cm,  ║ = 0.00 °"_cp,
                                 "   keine Grenzwerte grenz (c/t)",
                             }));
}

// The empty table: the TSV step says that it failed and that the check is made elastically,
// and the EN 1993-1-1 fallback (the equivalent stress) gives U = σ_v / f_y.  The extended TSV
// installed but without its evaluator in the section engine falls back the same way.
// IPE 300 under M_y = 100 kNm: σ = 10000 · 15 / 8356 = 17.951 kN/cm², U = 0.76389.
TEST_F(MethodsTest, FallbackToTheElasticCheck) {
    struct Case {
        const char* what;
        bool empty_table;
        int method;
        std::string line;
    } cases[] = {
        {"empty table, TSV", true, 3, "   ╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!"_cp},
        {"no evaluator, extended TSV", false, 5, "   ╬bUnbekannter Fehler╬r im Teilschnittgrößen-Verfahren !!!"_cp},
    };
    for (const Case& c : cases) {
        if (c.empty_table) Install_Plastic_Method_Hooks(nullptr);
        else Install_Section_Check_Methods();
        TestSection in = Rolled("IPE300", S235());
        Set_Options(&in, c.method, 0, 0, 0x1000);
        if (c.method == 3) {
            ASSERT_EQ(Calc_TSV_Section_Values(0, &in.head, &in.record, in.text, 0), 3);
        } else {
            const int mode = 0;
            ASSERT_EQ(Calc_TSV_Ex_Section_Values(&mode, &in.head, &in.record, in.text), 5);
        }
        Set_Section_Check_Trace_Stream(f());
        const uint32_t flags = Check(in, 0, 0, 100);
        Set_Section_Check_Trace_Stream(nullptr);
        EXPECT_EQ(flags & CHECK_RESULT_PLASTIC_FAILED, CHECK_RESULT_PLASTIC_FAILED) << c.what;
        EXPECT_EQ(result.final_check_word & CHECK_WORD_METHOD_BITS, 0u) << c.what;
        EXPECT_NEAR(out[CHECK_OUT_U], 179.51 / 235, 0.002) << c.what;
        const std::vector<std::string> lines = Print_Lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.what;
    }
}

// The method prints reach the trace: the TSV's load-increase line and the strain iteration's
// utilisation line (IPE 300 under 100 kNm as above: U = 0.677 and 0.707).
TEST_F(MethodsTest, MethodPrintsInTheTrace) {
    struct Case {
        const char* what;
        int method, tsv_options;
        std::string start;
    } cases[] = {
        {"TSV", 3, TSV_OPTION_CATALOGUE_FIT, "   Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\╠,pl╬r = 0.67"_cp},
        {"strain iteration", 4, 0, "   Ausnutzung:  U╬\\╠,pl╬r = 0.70"_cp},
    };
    for (const Case& c : cases) {
        TestSection in = Rolled("IPE300", S235());
        Prepare(&in, c.method, c.tsv_options);
        Set_Section_Check_Trace_Stream(f());
        Check(in, 0, 0, 100);
        Set_Section_Check_Trace_Stream(nullptr);
        const std::vector<std::string> lines = Print_Lines();
        bool found = false;
        for (const std::string& line : lines) found = found || line.rfind(c.start, 0) == 0;
        EXPECT_TRUE(found) << c.what;
    }
}

// With the keep switch on, the strain iteration's line list goes to the kept pair and stays the
// caller's: the model of an I has five lines (four flange halves and the web).
TEST_F(MethodsTest, KeptLineListOfTheStrainIteration) {
    Set_Keep_Plastic_Results(1);
    TestSection in = Rolled("IPE300", S235());
    Prepare(&in, 4);
    Check(in, 0, 0, 100);
    auto* lines = static_cast<PLOLineList*>(Get_Kept_Plastic_Results()->strain_iteration_lines);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->count, 5);
    Free_PLO_Line_List(lines);
}

}  // namespace
