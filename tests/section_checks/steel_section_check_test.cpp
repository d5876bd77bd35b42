// The cross-section check: elastic stresses of a rolled IPE 300 against σ = N/A ± M/W of the
// catalogue, the von Mises check of EN 1993-1-1 6.2.1(5) on a class-3 welded box worked out on the
// thin-walled centre-line model, a section given by its values with its flexural buckling, the
// check word, the plastic-method step through the method table, and the trace lines.
#include "check_fixture.h"
#include "section_checks/check_internal.h"

namespace {

class SteelCheckTest : public CheckFixture {
protected:
    static constexpr SectionCheckOptions kEN{CHECK_STANDARD_EN1993, 0};
    double out[CHECK_OUTPUTS] = {};
    SectionCheckResult result{};
};

// IPE 300, S235, γ_M0 1.0, N = -200 kN, M_y = 100 kNm (plane case): A = 53.81 cm², I_y = 8356 cm⁴,
// extreme fibres at z = ±15 cm: σ_N = -200/53.81 = -3.7168 kN/cm², σ_M = 10000·15/8356 = 17.951
// kN/cm²; σ_min = -216.68, σ_max = 142.34 N/mm².  M_y > 0 compresses the upper fibre.
TEST_F(SteelCheckTest, RolledIPE300ElasticStresses) {
    TestSection in = Rolled("IPE300", S235());
    Set_Options(&in, 2, 0, 1, 0);
    const uint32_t flags = Check_Steel_Cross_Section(&kEN, -200, 0, 0, 0, 100, 0, 0, 0, &in.head, in.text, &in.record, 1.0, out, 0, 0, nullptr, &result);
    EXPECT_EQ(flags & CHECK_RESULT_STRESSES, CHECK_RESULT_STRESSES);
    EXPECT_EQ(flags & CHECK_RESULT_NO_PLASTIC, CHECK_RESULT_NO_PLASTIC);
    EXPECT_NEAR(out[CHECK_OUT_SIGMA_O], -216.68, 0.3);
    EXPECT_NEAR(out[CHECK_OUT_SIGMA_U], 142.34, 0.3);
    EXPECT_NEAR(out[CHECK_OUT_U], 216.68 / 235, 0.002);
    EXPECT_NEAR(out[CHECK_OUT_SIGMA_GOV], 216.68, 0.3);
    EXPECT_NEAR(result.f_yd, 23.5, 1e-9);
    EXPECT_NEAR(result.points[CHECK_POINT_SIGMA_MIN].sigma, -21.668, 0.03);
    EXPECT_NEAR(std::fabs(result.points[CHECK_POINT_SIGMA_MIN].z), 15.0, 0.01);
    EXPECT_EQ(result.class_index, -1);  // no c/t check asked
}

// Welded box, centre lines 30 × 41.5 cm, walls 1 cm (outer 31 × 42.5), S235, EN 1993-1-1 with the
// normal, shear and equivalent-stress checks and the c/t check; M_y = 200 kNm, V_z = 300 kN.
// Normal stresses from the outline (the solid walls): I_y = (42.5·31³ − 40.5·29³)/12 = 23196.92
// cm⁴ (the centre-line model gives 23181.92); σ at the outer face z = 15.5: 20000·15.5/23196.92 =
// 13.3638 kN/cm².  Shear flow on the centre lines (I = 23181.92):
// τ at the neutral axis: S = 41.5·15 + 2·15·7.5 = 847.5 cm³, 300·847.5/23181.92/2 = 5.4838 kN/cm².
// τ at the flange end (half flange 20.75·15 = 311.25 cm³): 300·311.25/23181.92 = 4.0279 kN/cm².
// σ_v at the flange's outer face over the web: √(13.3638² + 3·4.0279²) = 15.0753 kN/cm².
// U_σ = 133.638/235 = 0.56867, U_τ = 54.838/(235/√3) = 0.40418, U_v = 150.753/235 = 0.64150.
// The compressed flange: c between the clear width 40.5 and b − 3t = 38.5, so c/t > 38 (class 2
// limit): class 3; its stress 129.41 N/mm² lies below f_yd, so ε₃ = √(235/129.41) = 1.34756 and
// U_c/t = (c/t)/(42 ε₃) lies between 38.5/56.597 = 0.680 and 41.5/56.597 = 0.733.
TEST_F(SteelCheckTest, WeldedBoxClass3ByVonMises) {
    TestSection in = Input(DESCRIPTOR_RECTANGULAR_HOLLOW, {31, 42.5, 1, 1}, S235());
    Set_Options(&in, 2, 1, 7, 0);
    const uint32_t flags = Check_Steel_Cross_Section(&kEN, 0, 0, 300, 0, 200, 0, 0, 0, &in.head, in.text, &in.record, 1.0, out, 0, 0, nullptr, &result);
    EXPECT_EQ(flags & (CHECK_RESULT_ELASTIC | CHECK_RESULT_CT), CHECK_RESULT_ELASTIC | CHECK_RESULT_CT);
    EXPECT_NEAR(std::fabs(out[CHECK_OUT_SIGMA_O]), 133.638, 0.05);
    EXPECT_NEAR(out[CHECK_OUT_TAU_MAX], 54.838, 0.05);
    EXPECT_NEAR(out[CHECK_OUT_SIGMA_V_MAX], 150.753, 0.05);
    EXPECT_NEAR(result.U_sigma, 0.56867, 3e-4);
    EXPECT_NEAR(result.U_tau, 0.40418, 3e-4);
    EXPECT_NEAR(result.U_v, 0.64150, 3e-4);
    EXPECT_NEAR(out[CHECK_OUT_U], 0.64150, 3e-4);
    EXPECT_NEAR(result.sigma_v_Rd, 23.5, 1e-9);
    EXPECT_EQ(result.class_index, 2);
    EXPECT_GT(out[CHECK_OUT_U_CT_I], 0.680);
    EXPECT_LT(out[CHECK_OUT_U_CT_I], 0.733);
    EXPECT_NEAR(result.U_all, std::fmax(0.64150, out[CHECK_OUT_U_CT_I]), 3e-4);
}

// Section given by values (IPE 300: A 53.81e-4 m², I 8356e-8 m⁴, W 557.07e-6 m³), N = -500 kN,
// M_y = 50 kNm, S235: σ_o = (-500/53.81e-4 - 50/557.07e-6)·0.001 = -182.67 N/mm², σ_u = -3.164,
// U = 182.67/235 = 0.77732.  Buckling about the first axis, L = 5 m, β = 1 (spatial case): i =
// √(8356/53.81) = 12.4614 cm, λ₁ = π√(21000/23.5) = 93.9134, λ̄ = 500/(12.4614·93.9134) = 0.42725,
// no curve (α = 0.76): Φ = 0.677622, χ = 0.830853, N_b,Rd = 0.830853·1264.535 = 1050.64 kN,
// U_b = 500/1050.64 = 0.47590.  The section analysed last (a flat bar) must not enter.
TEST_F(SteelCheckTest, SectionGivenByValuesAndItsBuckling) {
    const TestSection bar = Input(DESCRIPTOR_FLAT_BAR, {10, 1}, S235());
    ASSERT_EQ(Generate_Check_Section(CheckSectionRef{&bar.head, &bar.record, bar.text}, 1, nullptr), 0);
    TestSection in{};
    in.head.code_word = 2;
    in.head.calc = SectionCalcHeader{S235(), 0, SECTION_TYPE_GIVEN, 0};
    in.head.grade_id = S235();
    in.record.dims[0] = 53.81e-4f, in.record.dims[1] = 8356e-8f, in.record.dims[2] = -557.07e-6f, in.record.dims[3] = 557.07e-6f;
    Set_Options(&in, 2, 0, 1, 0x100);
    in.record.beta_1 = 1, in.record.L_1 = 5;
    double U_b = -1;
    const uint32_t flags = Calc_Steel_Cross_Section_Check(&kEN, -500, 0, 0, 0, 50, 0, 0, 0, &in.head, in.text, &in.record, 1.0, 1.0, out, 0, 1,
                                                          nullptr, &result, &U_b);
    EXPECT_EQ(flags, CHECK_RESULT_GIVEN_CHECKED | CHECK_RESULT_BUCKLING_1);
    EXPECT_NEAR(out[CHECK_OUT_SIGMA_O], -182.67, 0.02);
    EXPECT_NEAR(out[CHECK_OUT_SIGMA_U], -3.164, 0.02);
    EXPECT_NEAR(out[CHECK_OUT_U], 0.77732, 1e-4);
    EXPECT_NEAR(U_b, 0.47590, 2e-5);
    EXPECT_NEAR(result.U_all, 0.77732, 1e-4);

    // Tension: no buckling check, the requested bit still reported.
    const uint32_t tension = Calc_Steel_Cross_Section_Check(&kEN, 500, 0, 0, 0, 0, 0, 0, 0, &in.head, in.text, &in.record, 1.0, 1.0, out, 0, 1,
                                                            nullptr, nullptr, &U_b);
    EXPECT_EQ(tension & CHECK_RESULT_BUCKLING_1, CHECK_RESULT_BUCKLING_1);
    EXPECT_EQ(U_b, 0.0);
}

TEST_F(SteelCheckTest, CheckWord) {
    TestSection i_section = Input(DESCRIPTOR_I, {30, 15, 0.71, 1.07}, S235());
    i_section.record.method_word = METHOD_WORD_ADMITTED | 3;
    TestSection flat = Input(DESCRIPTOR_FLAT_BAR, {10, 1}, S235());
    struct Case {
        const char* what;
        SectionCheckOptions options;
        const TestSection* input;
        int method, ct, elastic, extras, spatial;
        uint32_t word;
    } cases[] = {
        // EN with the TSV method on an admitted section: only bits 4 and 0 go; σ and τ stay.
        {"EN TSV", {1, 0}, &i_section, 3, 0, 3, 0, 0, CHECK_WORD_TSV | CHECK_WORD_SIGMA | CHECK_WORD_TAU},
        // DIN with the closed form in the spatial case: the fallback set 0x3FC, of which the
        // elastic-plastic stress (bit 7) stays only for a rolled I: 0x37C.
        {"DIN closed form spatial", {0, 0}, &i_section, 1, 0, 0, 0, 1, 0x37C},
        // Elastic-plastic stress on a welded section: 0x31C added, bit 7 removed.
        {"El. 750 welded", {0, 0}, &i_section, 2, 0, 0, 4, 0, 0x31C},
        // No c/t check for a flat bar.
        {"flat bar c/t", {1, 0}, &flat, 2, 1, 4, 0, 0, CHECK_WORD_SIGMA_V},
        // Buckling bits only under EN 1993-1-1.
        {"EN buckling", {1, 0}, &flat, 2, 0, 0, 0x300, 0, CHECK_WORD_BUCKLING_1 | CHECK_WORD_BUCKLING_2},
        {"EN 1999 no buckling", {2, 0}, &flat, 2, 0, 0, 0x300, 0, 0},
        // The fire case needs the case word's permission and extras bit 13.
        {"fire", {1, 0x10000}, &flat, 2, 0, 4, 0x2000, 0, CHECK_WORD_SIGMA_V | CHECK_WORD_FIRE},
        {"fire not allowed", {1, 0}, &flat, 2, 0, 4, 0x2000, 0, CHECK_WORD_SIGMA_V},
    };
    for (const Case& c : cases) {
        TestSection in = *c.input;
        Set_Options(&in, c.method, c.ct, c.elastic, c.extras);
        EXPECT_EQ(Calc_Section_Check_Word(&c.options, &in.head, in.text, &in.record, c.spatial), c.word) << c.what;
    }
    // An option field 65536·m + n selects m under the Eurocodes and n under DIN 18800.
    TestSection in = flat;
    in.record.check_options[CHECK_OPTION_ELASTIC] = 65536u * 4 + 1;
    const SectionCheckOptions en{1, 0}, din{0, 0};
    EXPECT_EQ(Calc_Section_Check_Word(&en, &in.head, in.text, &in.record, 0), CHECK_WORD_SIGMA_V);
    EXPECT_EQ(Calc_Section_Check_Word(&din, &in.head, in.text, &in.record, 0), CHECK_WORD_SIGMA);
}

// A TSV result through the method table: U = 1.2 with bit 24 gives the plastic level 2 when the
// method flags ask for it, level 1 without; a missing method falls back to the elastic checks.
PlasticResultCopy stub_result;
int Stub_TSV(const double*, const double*, const SectionCheckHead*, const SectionDimensionRecord*, const char*,
             PlasticResultCopy* result) {
    *result = stub_result;
    return 1;
}

TEST_F(SteelCheckTest, PlasticMethodThroughTheTable) {
    TestSection in = Input(DESCRIPTOR_I, {30, 15, 0.71, 1.07}, S235());
    in.record.method_word = METHOD_WORD_ADMITTED | 3;
    Set_Options(&in, 3, 1, 0, 0);
    PlasticMethodHooks hooks{};
    hooks.check_tsv_section = Stub_TSV;
    Install_Plastic_Method_Hooks(&hooks);
    stub_result = PlasticResultCopy{};
    stub_result.flags = METHOD_WORD_ADMITTED | 0x1F;
    stub_result.values[37] = 1.2;     // U
    stub_result.values[22] = 180.0;   // M_y,s,max, kNcm·100
    uint32_t flags = Check_Steel_Cross_Section(&kEN, 0, 0, 0, 0, 100, 0, 0, 0, &in.head, in.text, &in.record, 1.0, out, 4, 0, nullptr, &result);
    EXPECT_EQ(flags & CHECK_RESULT_PLASTIC, CHECK_RESULT_PLASTIC);
    EXPECT_NEAR(out[CHECK_OUT_U], 1.2, 1e-12);
    EXPECT_NEAR(out[CHECK_OUT_M_GR], 1.8, 1e-12);
    EXPECT_EQ(result.class_index, 0);  // plastic level 2: class 1
    flags = Check_Steel_Cross_Section(&kEN, 0, 0, 0, 0, 100, 0, 0, 0, &in.head, in.text, &in.record, 1.0, out, 0, 0, nullptr, &result);
    EXPECT_EQ(result.class_index, 1);

    Install_Plastic_Method_Hooks(nullptr);
    flags = Check_Steel_Cross_Section(&kEN, 0, 0, 0, 0, 100, 0, 0, 0, &in.head, in.text, &in.record, 1.0, out, 0, 0, nullptr, &result);
    EXPECT_EQ(flags & CHECK_RESULT_PLASTIC_FAILED, CHECK_RESULT_PLASTIC_FAILED);
    EXPECT_EQ(result.final_check_word & CHECK_WORD_TSV, 0u);
    EXPECT_EQ(result.final_check_word & CHECK_WORD_SIGMA_V, CHECK_WORD_SIGMA_V);  // the EN fallback
    EXPECT_GT(out[CHECK_OUT_U], 0.0);
}

// The trace of an elastic check, byte for byte (the writer's leading blank removed).
TEST_F(SteelCheckTest, TraceLines) {
    TestSection in = Rolled("IPE300", S235());
    Set_Options(&in, 2, 0, 7, 0);
    Set_Section_Check_Trace_Stream(f());
    Check_Steel_Cross_Section(&kEN, -200, 0, 0, 0, 100, 0, 0, 0, &in.head, in.text, &in.record, 1.0, out, 0, 0, nullptr, &result);
    Set_Section_Check_Trace_Stream(nullptr);
    const std::vector<std::string> lines = Print_Lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "   Schnittgr\x94\xe1" "en:  N = -200.00 kN,  V = 0.00 kN,  M = 100.00 kNm");
    EXPECT_EQ(lines[1].substr(0, 31), std::string("   Normalspannungen (elast.):  "));
    EXPECT_NE(lines[3].find(std::string("╠/╠╬\\R,d╬r = "_cp)), std::string::npos);
    EXPECT_NE(lines[3].find(std::string(",  Í/Í╬\\R,d╬r = "_cp)), std::string::npos);
}

}  // namespace
