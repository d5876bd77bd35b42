// Settings of the cross-section check, options from verification data, material values without
// options, corner stresses of a section given by values, verification data records and plate
// element stresses (hand values from σ = n/t + 6m/t², τ = 1.5 q/t and Mohr's circle).
#include "check_fixture.h"

namespace {

class CheckSettingsTest : public CheckFixture {};

TEST_F(CheckSettingsTest, OptionsFromVerificationData) {
    struct Case {
        int kind;
        std::vector<int> options;
        uint32_t standard, case_word;
    } cases[] = {
        {211, {}, 1, 0},                    // plain EN 1993-1-1
        {211, {1}, 0x10001, 0},             // option 0: no first buckling
        {213, {0, 1, 1}, 0x70001, 0},       // bits 17 and 18 from options 1 and 2
        {214, {}, 0x10001, 0x10000},        // the fire case may be used
        {212, {0, 0}, 0x10001, 0},
        {261, {}, 2, 0},                    // EN 1999-1-1
        {264, {0, 1}, 0x30002, 0},
        {300, {1, 1, 1}, 0, 0},             // unknown kind
    };
    for (const Case& c : cases) {
        VerificationData* d = New_Verification_Data(c.kind, 1, static_cast<int>(c.options.size()), nullptr);
        ASSERT_NE(d, nullptr);
        for (std::size_t i = 0; i < c.options.size(); ++i) d->options[i] = c.options[i];
        const VerificationOwner owner{d};
        EXPECT_EQ(Get_Owner_Verification_Standard_Word(&owner), c.standard) << c.kind;
        const SectionCheckOptions o = Get_Owner_Verification_Check_Options(&owner);
        EXPECT_EQ(o.standard_word, c.standard) << c.kind;
        EXPECT_EQ(o.case_word, c.case_word) << c.kind;
        Free_Verification_Data(d);
    }
    EXPECT_EQ(Get_Verification_Standard_Word(nullptr), 0u);
    EXPECT_EQ(Get_Owner_Verification_Check_Options(nullptr).case_word, 0u);
}

TEST_F(CheckSettingsTest, VerificationDataBlocks) {
    static const int with_slots[3] = {0, 0, 4}, negative[3] = {0, 0, -3};
    VerificationData* d = New_Verification_Data(212, 2, 3, [](int) { return with_slots; });
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->real_count, 2);
    EXPECT_EQ(reinterpret_cast<char*>(d->options), reinterpret_cast<char*>(d->reals) + 2 * sizeof(double));
    EXPECT_EQ(d->slots, d->options + 3);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d->slots[i], 0);
    const VerificationOwner owner{d}, none{nullptr};
    EXPECT_EQ(Get_Owner_Verification_Kind(&owner), 212);
    EXPECT_EQ(Get_Owner_Verification_Descriptor(&owner), with_slots);
    EXPECT_EQ(Get_Owner_Verification_Kind(&none), 0);
    EXPECT_EQ(Get_Owner_Verification_Descriptor(&none), nullptr);
    Free_Verification_Data(d);
    VerificationData* e = New_Verification_Data(211, -1, -5, [](int) { return negative; });
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->real_count, 0);
    EXPECT_EQ(e->option_count, 0);
    EXPECT_EQ(e->slots, e->options);  // no further slots for a negative count
    Free_Verification_Data(e);
    Free_Verification_Data(nullptr);
}

TEST_F(CheckSettingsTest, SettingsAndMaterialValues) {
    EXPECT_EQ(Set_EN1999_Constant_C(1.5), 1.2);
    EXPECT_EQ(Set_EN1999_Constant_C(0), 1.5);
    EXPECT_EQ(Get_EN1999_Constant_C(), 1.2);
    EXPECT_EQ(Set_EN1999_Constant_C(-2), 1.2);

    // Automatic transformation: 4 plane, 7 for the round bar in space, 1 otherwise.
    EXPECT_EQ(Get_Section_Check_Transformation_Type(SECTION_TYPE_ROUND_BAR, 0), 4);
    EXPECT_EQ(Get_Section_Check_Transformation_Type(SECTION_TYPE_ROUND_BAR, 1), 7);
    EXPECT_EQ(Get_Section_Check_Transformation_Type(1, 1), 1);
    // The same setting again keeps the generator's cached section.
    const TestSection in = Input(DESCRIPTOR_I, {30, 15, 0.71, 1.07}, S235());
    ASSERT_EQ(Calc_DWQB_Section(nullptr, &in.head.calc, in.text, in.record.dims, 1, nullptr, nullptr), 0);
    Get_DWQB_Model()->results.A = -1;  // marks the cached analysis
    EXPECT_EQ(Set_Section_Check_Transformation_Type(CHECK_TRANSFORMATION_AUTOMATIC), CHECK_TRANSFORMATION_AUTOMATIC);
    ASSERT_EQ(Calc_DWQB_Section(nullptr, &in.head.calc, in.text, in.record.dims, 1, nullptr, nullptr), 0);
    EXPECT_EQ(Get_DWQB_Model()->results.A, -1);
    EXPECT_EQ(Set_Section_Check_Transformation_Type(5), CHECK_TRANSFORMATION_AUTOMATIC);
    ASSERT_EQ(Calc_DWQB_Section(nullptr, &in.head.calc, in.text, in.record.dims, 1, nullptr, nullptr), 0);
    EXPECT_GT(Get_DWQB_Model()->results.A, 0);  // analysed again
    EXPECT_EQ(Get_Section_Check_Transformation_Type(1, 0), 5);

    EXPECT_EQ(Set_Keep_Plastic_Results(7), 0);
    EXPECT_EQ(Get_Keep_Plastic_Results(), 1);
    EXPECT_NE(Get_Kept_Plastic_Results(), nullptr);
    Set_Keep_Plastic_Results(0);
    EXPECT_EQ(Get_Kept_Plastic_Results(), nullptr);

    // Without options: 235, 210000 (G 81000) and "?????" for every grade.
    double G = 0;
    EXPECT_EQ(Get_Check_Material_Fy(nullptr, Make_Check_Grade_Id(1, S355()), 10), 235.0);
    EXPECT_EQ(Get_Check_Material_E(nullptr, 7, &G), 210000.0);
    EXPECT_EQ(G, 81000.0);
    EXPECT_STREQ(Get_Check_Material_Name(nullptr, 7), "?????");
    const SectionCheckOptions en{1, 0};
    EXPECT_EQ(Get_Check_Material_Fy(&en, Make_Check_Grade_Id(1, S355()), 10), 355.0);
    EXPECT_EQ(Make_Check_Grade_Id(1, 0x18065), 0x18065);
    EXPECT_EQ(Make_Check_Grade_Id(2, 0x10003), 3);
    EXPECT_EQ(Make_Check_Grade_Id_From_Options(nullptr, 7), 0x10007);
}

// A section given by values: A = 0.01 m², W_o = -0.001 m³, W_u = 0.0005 m³; N = 100 kN,
// M_y = 10 kNm: σ_N = 0.001·100/0.01 = 10, σ_o = 10 - 0.001·10/0.001 = 0, σ_u = 10 + 20 = 30.
TEST_F(CheckSettingsTest, CornerStressesOfGivenValues) {
    TestSection in{};
    in.head.code_word = 2;
    in.head.calc.type_code = SECTION_TYPE_GIVEN;
    in.record.dims[0] = 0.01f, in.record.dims[2] = -0.001f, in.record.dims[3] = 0.0005f;
    double s[4] = {-1, -1, -1, -1};
    ASSERT_EQ(Calc_Section_Corner_Stresses(0, 100, 10, 0, &in.head, in.text, &in.record, s, 0, nullptr), 1);
    EXPECT_NEAR(s[0], 30, 1e-4);
    EXPECT_NEAR(s[1], 30, 1e-4);
    EXPECT_NEAR(s[2], 0, 1e-4);
    EXPECT_NEAR(s[3], 0, 1e-4);
    in.head.code_word = 3;
    EXPECT_EQ(Calc_Section_Corner_Stresses(0, 100, 10, 0, &in.head, in.text, &in.record, s, 0, nullptr), 0);
    EXPECT_EQ(s[0], 0.0);
}

TEST_F(CheckSettingsTest, PlateElementStresses) {
    struct Case {
        const char* what;
        PlateForces f;
        double t;
        std::vector<std::pair<int, double>> expected;
    } cases[] = {
        // n_x = 1000 kN/m on t = 1 cm: σ_x = 1000/10 = 100 N/mm² at both faces; no interior
        // maximum, so the equivalent stress lies at a face.
        {"membrane", {1000, 0, 0, 0, 0, 0, 0, 0}, 1, {{PLATE_FACE1_SX, 100}, {PLATE_S_MAX, 100}, {PLATE_SV_MAX, 100}, {PLATE_SV_ZETA, 1}}},
        // q_x = 100 kN/m: τ = 1.5·100/10 = 15 at mid-plane, σ_v = √3·15 = 25.981 at ζ = 0.
        {"transverse shear", {0, 0, 0, 100, 0, 0, 0, 0}, 1,
         {{PLATE_TAU_XZ, 15}, {PLATE_TAU_MAX, 15}, {PLATE_TAU_SOURCE, 0}, {PLATE_SV_MAX, 25.98076}, {PLATE_SV_ZETA, 0}}},
        // n_x = 500, m_x = 1 kNm/m: σ = 50 ∓ 6·1e6/(1000·100) = 50 ∓ 60: face 1 -10, face 2 110;
        // direction ½ atan2(2·50, 110) = 21.137°;
        // n_xy = 500: τ = 50 at both faces; face 2: R = √(55² + 50²) = 74.330, σ1 = 55 + 74.330.
        {"bending and shear", {500, 0, 500, 0, 0, 1, 0, 0}, 1,
         {{PLATE_FACE1_SX, -10}, {PLATE_FACE2_SX, 110}, {PLATE_FACE2_R, 74.33034}, {PLATE_FACE2_S1, 129.33034},
          {PLATE_S_MAX, 129.33034}, {PLATE_S_MAX_FACE, 1}, {PLATE_FACE2_DIR, 21.13684}}},
        // t = 0: nothing.
        {"no thickness", {1000, 0, 0, 100, 0, 1, 0, 0}, 0, {{PLATE_SV_MAX, 0}, {PLATE_S_MAX, 0}}},
    };
    for (const Case& c : cases) {
        PlateStressRecord r{};
        ASSERT_EQ(Calc_Plate_Stresses(&c.f, &r, c.t), 1) << c.what;
        for (const auto& [position, value] : c.expected) EXPECT_NEAR(r.v[position], value, 1e-4) << c.what << " " << position;
    }
    // Check of the bending case in S235 with γ 1.0: tension 129.330/235 = 0.55034; the
    // equivalent stress at face 2, √(110² + 3·50²) = 140, governs with 0.59574.  The tension-only
    // flags on a compressed plate give no ratio.
    const PlateElementRecord plate{1.0, 0x1C, Make_Check_Grade_Id(1, S235()), 1.0};
    const PlateForces f{500, 0, 500, 0, 0, 1, 0, 0};
    PlateStressRecord s{};
    PlateStressRatios ratios{};
    ASSERT_EQ(Check_Plate_Element(&plate, &f, &s, &ratios), 1);
    EXPECT_NEAR(ratios.tension, 129.33034 / 235, 1e-6);
    EXPECT_NEAR(ratios.equivalent, 140.0 / 235, 1e-6);
    EXPECT_NEAR(ratios.largest, 140.0 / 235, 1e-6);
    EXPECT_EQ(ratios.position, 1.0);
    const uint32_t tension_only = 0x200;
    const PlateForces compressed{-1000, 0, 0, 0, 0, 0, 0, 0};
    Calc_Plate_Stresses(&compressed, &s, 1);
    const DesignStrengths strengths{235, 235, 135.68, 235};
    ASSERT_EQ(Check_Plate_Stresses(&tension_only, &strengths, &s, &ratios), 1);
    EXPECT_EQ(ratios.largest, 0.0);
    EXPECT_EQ(Check_Plate_Stresses(nullptr, &strengths, &s, &ratios), 0);
}

}  // namespace
