// Protocols of the cross-section check and of the library check of a descriptor, line by line
// (the writer's leading blank removed): a round bar d = 4 cm (A = π·2² = 12.57 cm², I = π·4⁴/64
// = 12.57 cm⁴, I_T = π·4⁴/32 = 25.13 cm⁴), IPE 300 in S235, a round part and the elastic
// check line; IPE 300 under N = -200 kN, M_y = 100 kNm: σ = -200/53.81 ∓ 10000·15/8356 kN/cm²,
// -216.68 and 142.34 N/mm², U = 216.68/235 = 0.922.
#include "check_fixture.h"

namespace {

void* looked_up[3] = {};
int Lookup(int index, void** first, void** second, void** third) {
    if (index != 7) return 0;
    *first = looked_up[0], *second = looked_up[1], *third = looked_up[2];
    return 1;
}

class ProtocolsTest : public CheckFixture {
protected:
    void SetUp() override {
        CheckFixture::SetUp();
        Set_Section_Check_Protocol_Stream(f());
        Install_Check_Part_Lookup(Lookup);
    }
    void TearDown() override {
        Install_Check_Part_Lookup(nullptr);
        looked_up[0] = looked_up[1] = looked_up[2] = nullptr;
        CheckFixture::TearDown();
    }
};

TEST_F(ProtocolsTest, RoundBarDescription) {
    const TestSection bar = Input(DESCRIPTOR_ROUND_BAR, {0, 0, 4}, S235());
    Print_Section_Description(nullptr, &bar.head, &bar.record, bar.text, 0);
    Print_Section_Description(nullptr, &bar.head, &bar.record, bar.text, 1);
    EXPECT_EQ(Print_Lines(), (std::vector<std::string>{
                                 "   Querschnitts-Typ 10:  Rundstahl",
                                 "   Querschnittsgeometrie:  d = 4.0 cm",
                                 "   Querschnittswerte:  A = 12.6 cm╬/2╬r,  I╬\\m╬r = 12.6 cm╬/4╬r"_cp,
                                 "   Querschnitts-Typ S13:  Rundstahl",
                                 "   Querschnittsgeometrie:  d = 4.0 cm",
                                 "   Querschnittswerte:  A = 12.6 cm╬/2╬r,  I╬\\m╬r = 12.6 cm╬/4╬r,  I╬\\n╬r = 12.6 cm╬/4╬r,  I╬\\mn╬r = 0.0 cm╬/4╬r"_cp,
                                 "   Querschnittswerte (Torsion):  I╬\\T╬r = 25.13 cm╬/4╬r,  I╬\\w╬r = 0.00 cm╬/6╬r"_cp,
                             }));
}

TEST_F(ProtocolsTest, CheckInputAndMethods) {
    TestSection ipe = Rolled("IPE300", S235());
    Set_Options(&ipe, 2, 1, 7, 0x100);
    ipe.record.beta_1 = 1, ipe.record.L_1 = 5;
    looked_up[0] = &ipe.head, looked_up[1] = &ipe.record, looked_up[2] = ipe.text;
    const SectionCheckOptions en{1, 0};
    Print_Section_Check_Input(&en, 7, 0);
    VerificationData* data = New_Verification_Data(211, 1, 0, nullptr);
    data->reals[0] = 1.0;
    Print_Section_Check_Methods(7, data, 0);
    Free_Verification_Data(data);
    const std::string grade = Get_Steel_Grade_Name_By_Id(Make_Check_Grade_Id(1, S235()));
    EXPECT_EQ(Print_Lines(), (std::vector<std::string>{
                                 "   Material (EN 1993):  Stahl " + grade + ",  t╬\\max╬r = 11 mm,  f╬\\y,k╬r = 235 MN/m╬/2╬r"_cp,
                                 "   Profil IPE300, Biegung um die y-Achse",
                                 "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  └╬\\M╬r = 1.00,  Ausnutzung aus ╠, Í, ╠╬\\v╬r"_cp,
                                 "   Grenzwerte grenz (c/t)",
                                 "   Knicken in der Ebene:  L╬\\cr╬r = ╗ * L = 1.00 * 500 cm = 500 cm"_cp,
                             }));
}

TEST_F(ProtocolsTest, RoundPartAndElasticLine) {
    RoundPartRecord part{S235(), 2.0};
    looked_up[0] = &part;
    Print_Round_Part_Material(nullptr, 7);
    ElasticCheckWords words{0x1C, 0x10};
    looked_up[0] = &words;
    VerificationData* data = New_Verification_Data(0, 1, 0, nullptr);  // no Eurocode kind: DIN 18800
    data->reals[0] = 1.1;
    Print_Elastic_Check_Line(7, data);
    Free_Verification_Data(data);
    EXPECT_EQ(Print_Lines(), (std::vector<std::string>{
                                 "   Material (EN 1993):  Stahl ?????,  d = 20.0 mm,  f╬\\y,k╬r = 235 MN/m╬/2╬r"_cp,
                                 "   Elastischer Nachweis (El. 747):  └╬\\M╬r = 1.10,  Ausnutzung aus ╠, Í, ╠╬\\v╬r"_cp,
                             }));
    // Without a delivered object nothing is printed.
    EXPECT_EQ(Print_Section_Check_Input(nullptr, 8, 0), 0);
    EXPECT_EQ(Print_Lines().size(), 2u);
}

class DescriptorProtocolTest : public CheckFixture {};

TEST_F(DescriptorProtocolTest, ElasticCheckAtLevels) {
    SectionDescriptor d;
    Init_Section_Descriptor(&d);
    Init_Section_Descriptor_Profile(&d, S235() | 0x10000, 100, "IPE300");
    const DescriptorCheckOptions o{0, 0, 0, 0};
    double U_res = 0;
    Check_Descriptor_Stresses(&d, &o, 1, 1.0, 0, -200, 100, 0, 0, 0, 0, 0, 0, nullptr, &U_res, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, f(), 1);
    Check_Descriptor_Stresses(&d, &o, 1, 1.0, 0, -200, 100, 0, 0, 0, 0, 0, 0, nullptr, &U_res, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, f(), 0);
    Release_Section_Descriptor(&d);
    const std::string ok = Get_Verdict_Ok();
    EXPECT_EQ(Print_Lines(), (std::vector<std::string>{
                                 "elastischer Spannungsnachweis für  N = -200.00 kN, M╬\\y╬r = 100.00 kNm"_cp,
                                 "Nachweis: ╬t╠╬\\v╬r = 216.68 N/mm²  <  ╠╬\\v,Rd╬r = 235.00 N/mm²  ê  U╬\\╠╬r = 0.922  <  1  "_cp + ok,
                                 "U╬\\╠╬r = 0.922  <  1  "_cp + ok + "╬r"_cp,
                             }));
    EXPECT_NEAR(U_res, 216.68 / 235, 0.001);
}

}  // namespace
