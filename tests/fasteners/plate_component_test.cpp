// Basic plate component: resistances after EN 1993-1-1 worked by hand, the input check, the
// text sub-record and the input print.
#include "fasteners/plate_component.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fasteners/joint_fixture.h"

namespace {

class PlateComponent : public JointFixture {
protected:
    PlateComponentRecord Defaults() {
        PlateComponentRecord r;
        Set_Plate_Component_Defaults(&r);
        return r;
    }
    static std::string Written(const PlateComponentRecord& r) {
        return Text_Written_By([&](FILE* f) { Write_Plate_Component(f, &r); });
    }
};

TEST_F(PlateComponent, Defaults) {
    PlateComponentRecord r = Defaults();
    EXPECT_EQ(r.gamma_M0, 1.0);
    EXPECT_EQ(r.gamma_M2, 1.25);
    EXPECT_EQ(r.material.f_u, 360.0);
    ASSERT_EQ(Check_Plate_Component_Input(&r, nullptr, 0), 0);
    EXPECT_EQ(Calc_Plate_Component_Resistance(&r, nullptr, 0), 0);
    // N_pl,Rd = 280 x 8 x 235 = 526.4 kN, N_u,Rd = 0.9 x 236 x 8 x 360 / 1.25 = 489.4 kN governs
    EXPECT_NEAR(r.N_t_Rd, 489369.6, 0.01);
    // V_pl,Rd = 280 x 8 x 235 / sqrt 3 = 303.9 kN, V_u,Rd = 236 x 8 x 360 / (sqrt 3 x 1.25) = 392.4 kN
    EXPECT_NEAR(r.V_Rd, 280.0 * 8.0 * 235.0 / std::sqrt(3.0), 0.01);
    EXPECT_EQ(r.N_c_Rd, 0.0);
}

TEST_F(PlateComponent, Compression) {
    struct Case {
        int section_class;
        double b_eff;
        int result;
        double N_c_Rd;
    } cases[] = {
        {2, 0.0, 0, 235000.0},   // b t f_y / gamma_M0 = 100 x 10 x 235
        {4, 80.0, 0, 188000.0},  // b_eff t f_y / gamma_M0 = 80 x 10 x 235
        {4, 0.0, 1, 0.0},        // class 4 without effective width: not determinable
    };
    for (const auto& c : cases) {
        PlateComponentRecord r = Defaults();
        r.tension = r.shear = 0, r.compression = 1, r.b = 100.0, r.t = 10.0, r.section_class = c.section_class;
        r.b_eff = c.b_eff;
        ASSERT_EQ(Check_Plate_Component_Input(&r, nullptr, 0), 0) << c.section_class;
        EXPECT_EQ(Calc_Plate_Component_Resistance(&r, f(), 2), c.result) << c.section_class;
        EXPECT_DOUBLE_EQ(r.N_c_Rd, c.N_c_Rd) << c.section_class;
    }
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  "╬HTragfähigkeit eines Blechs mit Druckbeanspruchung (Q-Klasse 2)"_cp,
                  "Drucktragfähigkeit N╬\\c,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 235.00 kN,  A = b╬/.╬rt = 10.00 cm²,  b = 100.0 mm"_cp,
                  "╬HTragfähigkeit eines Blechs mit Druckbeanspruchung (Q-Klasse 4)"_cp,
                  "Drucktragfähigkeit N╬\\c,Rd╬r = (A╬\\eff╬r╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 188.00 kN,  A╬\\eff╬r = b╬\\eff╬r╬/.╬rt = 8.00 cm²,  b╬\\eff╬r = 80.0 mm"_cp,
                  "╬HTragfähigkeit eines Blechs mit Druckbeanspruchung (Q-Klasse 4)"_cp,
                  "Druckbeanspruchbarkeit für Querschnittsklasse 4 nicht ermittelbar"_cp,
                  std::string("╬HWiderstand = 0 "_cp) + Get_Verdict_Warning_Marks()}));
}

TEST_F(PlateComponent, InputCheck) {
    struct Case {
        const char* name;
        std::function<void(PlateComponentRecord&)> setup;
        int result;
        int boxes;
    } cases[] = {
        {"defaults", [](PlateComponentRecord&) {}, 0, 0},
        {"no thickness", [](PlateComponentRecord& r) { r.t = 0.0; }, 1, 0},
        {"class 5 without compression", [](PlateComponentRecord& r) { r.section_class = 5; }, 0, 0},
        {"class 5 with compression", [](PlateComponentRecord& r) { r.section_class = 5, r.compression = 1; }, 1, 1},
        {"net width above the width", [](PlateComponentRecord& r) { r.b_net = 290.0; }, 1, 1},
        // partial factors a resistance divides by
        {"gamma_M2 0 in tension", [](PlateComponentRecord& r) { r.gamma_M2 = 0.0; }, 1, 1},
        {"gamma_M2 0 in compression only", [](PlateComponentRecord& r) {
             r.gamma_M2 = 0.0, r.tension = r.shear = 0, r.compression = 1;
         }, 0, 0},
        {"gamma_M0 0", [](PlateComponentRecord& r) { r.gamma_M0 = 0.0005; }, 1, 1},
    };
    for (const auto& c : cases) {
        Reset_Platform();
        PlateComponentRecord r = Defaults();
        c.setup(r);
        EXPECT_EQ(Check_Plate_Component_Input(&r, nullptr, 1), c.result) << c.name;
        EXPECT_EQ(static_cast<int>(Boxes().size()), c.boxes) << c.name;
    }
    PlateComponentRecord r = Defaults();
    r.b_eff = 300.0;
    Check_Plate_Component_Input(&r, nullptr, 0);
    EXPECT_EQ(r.b_eff, 280.0);
}

// Without gamma_M2 the net section cannot be verified: an error, never N_pl,Rd = 526.4 kN alone.
TEST_F(PlateComponent, MissingPartialFactorIsAnError) {
    PlateComponentRecord r = Defaults();
    r.gamma_M2 = 0.0;
    EXPECT_EQ(Calc_Plate_Component_Resistance(&r, f(), 1), 1);
    EXPECT_EQ(r.N_t_Rd, 0.0);
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{std::string("Teilsicherheitsbeiwert └╬\\M2╬r = 0.000 nicht zulässig "_cp) +
                                        Get_Verdict_Failed_Marks()}));
}

TEST_F(PlateComponent, TextRecord) {
    PlateComponentRecord source = Defaults();
    source.compression = 1, source.section_class = 4, source.b_eff = 200.5, source.standard_factors = 0;
    source.gamma_M0 = 1.05, source.gamma_M2 = 1.3, source.reserved = 7.0;
    const std::string text = Written(source);
    PlateComponentRecord read;
    Reset_Plate_Component(&read);
    ASSERT_EQ(Read_From_Text(text, [&](FILE* f) { return Read_Plate_Component(f, &read); }), 0);
    EXPECT_EQ(Written(read), text);
    EXPECT_EQ(read.reserved, 0.0);
    // version 0 leaves the record as it was
    PlateComponentRecord old = Defaults();
    old.t = 12.0;
    ASSERT_EQ(Read_From_Text(" 0\n", [&](FILE* f) { return Read_Plate_Component(f, &old); }), 0);
    EXPECT_EQ(old.t, 12.0);
    // version 1: no gamma_M2, standard factors and b_eff (they keep their values)
    ASSERT_EQ(Read_From_Text(" 1\n 1 0 0 1\n 236.0 280.0 10.0 0.0 1.1\n" + Reset_Material_Text(),
                             [&](FILE* f) { return Read_Plate_Component(f, &old); }),
              0);
    EXPECT_EQ(old.t, 10.0);
    EXPECT_EQ(old.gamma_M0, 1.1);
    // errors: a newer version, a short read, a real that is no number
    EXPECT_EQ(Read_From_Text(" 6" + text.substr(2), [&](FILE* f) { return Read_Plate_Component(f, &read); }), 1);
    EXPECT_EQ(Read_From_Text(" 5\n 1 0 1\n", [&](FILE* f) { return Read_Plate_Component(f, &read); }), 1);
    EXPECT_EQ(Read_From_Text(With_Value(text, 2, 3, "nan"), [&](FILE* f) { return Read_Plate_Component(f, &read); }), 1);
}

TEST_F(PlateComponent, InputPrint) {
    PlateComponentRecord r = Defaults();
    r.compression = 1, r.section_class = 2;
    Print_Plate_Component_Input(&r, f(), 0);
    // a class outside 1..4 has no description to print
    r.tension = r.shear = 0, r.section_class = 7, r.standard_factors = 0;
    Print_Plate_Component_Input(&r, f(), 0);
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  "Blechdicke t = 8.0 mm,  Blechbreite b = 280.0 mm,  Netto-Breite b╬\\net╬r = 236.0 mm,  Stahlgüte S235"_cp,
                  "Druck: Querschnittsklasse 2 ╬S(plastische Momententragfähigkeit, begrenzte Rotationskapazität)╬r"_cp,
                  "",
                  "Materialsicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25  (genormt)"_cp,
                  "Blechdicke t = 8.0 mm,  Blechbreite b = 280.0 mm,  Stahlgüte S235"_cp,
                  "Druck: Querschnittsklasse 7",
                  "",
                  "Materialsicherheitsbeiwert:  └╬\\M0╬r = 1.00  (benutzerdefiniert)"_cp}));
}

}  // namespace
