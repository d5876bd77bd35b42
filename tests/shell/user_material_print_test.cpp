// A girder of the engineer's own strengths ("Vorgabe"), saved and read again: the input protocol
// of every variant prints the strengths that the checks use, never the 0.0 of a yield strength
// that the position file does not hold (it stores only the pairs of the thickness ranges), nor
// the older values a file holds for a grade of the list.
#include <string>

#include "shell/position_fixture.h"
#include "test_support.h"

namespace {

class UserMaterialPrint : public PositionFixture {
  protected:
    // The record written as its position file and read back, as a saved position is calculated.
    bool Save_And_Reload(int application) {
        const std::string file = File_Text(&record);
        Free_Position_Record(&record);
        record = PositionRecord{};
        Use_Application(application);
        return Read_From_Text(file, [&](FILE* f) { return Read_Position_Input(f, &record); }) == POSITION_INPUT_READ;
    }
    // The print list of a run with the input protocol at detail level 1.
    std::string Input_Protocol_Run() {
        record.print_settings.detail_level = 1;
        record.print_settings.input_parameters = 1;
        Reset_OLI_Heading_Writer();
        return Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
    }
};

// Own strengths behind a grade row without a tabulated range above 40 mm (S355 MH/MLH, row 23,
// EN 10219-1; a stainless row would not be computed by 160 and 163), the
// example girders' plates all below 40 mm (160: web 12, flanges 25 mm; 162: HE 400 A,
// t_w = 11, t_f = 19 mm; 163: HE 300 B, t_w = 11, t_f = 19 mm).  EN 1993-1-1 Table 3.1 ranges: t <= 40 mm takes the first
// pair, so every check and the protocol take f_y = 300, f_u = 450 N/mm² and ε = (235/300)^½ =
// 0.885 (printed 0.89).
TEST_F(UserMaterialPrint, ReloadedPositionPrintsTheStrengthsOfTheThicknessRange) {
    for (int application : {160, 162, 163}) {
        ASSERT_TRUE(Read_Example(application));
        MaterialRecord& m = record.girder_material;
        m.user_values = 1;
        m.grade = 23;
        m.f_y_1 = 300.0, m.f_u_1 = 450.0, m.f_y_2 = 280.0, m.f_u_2 = 430.0, m.f_y_3 = 260.0, m.f_u_3 = 410.0;
        Copy_Material_Record(&m, &record.girder_profile.material);  // one steel, as the window saves it
        ASSERT_TRUE(Save_And_Reload(application)) << application;
        EXPECT_EQ(record.girder_material.user_values, 1) << application;
        EXPECT_EQ(record.girder_material.grade, 23) << application;
        const std::string text = Input_Protocol_Run();
        EXPECT_EQ(record.check_error, 0) << application;
        EXPECT_NE(text.find("char. Streckgrenze f╬\\y╬r = 300.0 N/mm² für t ¾ 40 mm (Vorgabe)"_cp), std::string::npos)
            << application;
        EXPECT_NE(text.find("char. Zugfestigkeit f╬\\u╬r = 450.0 N/mm²"_cp), std::string::npos) << application;
        EXPECT_NE(text.find("f╬\\y╬r = 300 N/mm² für t ¾ 40 mm (Vorgabe),  ¥ = √(235/f╬\\y╬r) = 0.89"_cp),
                  std::string::npos)
            << application;
        EXPECT_EQ(text.find("f╬\\y╬r = 0.0 N/mm²"_cp), std::string::npos) << application;
        EXPECT_EQ(text.find("f╬\\u╬r = 0.0 N/mm²"_cp), std::string::npos) << application;
    }
}

// A position saved with the stainless 1.4462 before its row followed EN 1993-1-4 Table 2.1 holds
// the old strengths (450 / 650, bars) and E = 210000 in its file; the batch run prints without the
// window's completion of the record.  The checks take the row's values (hot rolled plate 460 /
// 640 N/mm² up to 75 mm, E = 200 000 N/mm² of EN 1993-1-4 2.1.3, G = 200000 / 2.6 = 76923
// N/mm²), and the material lines print those, not the file's 450 and 210000.  The example
// girders' plates lie below 75 mm (160: 12 and 25 mm; 162 and 163: 11 and 19 mm).
TEST_F(UserMaterialPrint, BatchRunPrintsTheGradesValuesNotTheFilesOlderOnes) {
    for (int application : {160, 162, 163}) {
        ASSERT_TRUE(Read_Example(application));
        MaterialRecord& m = record.girder_material;
        m.user_values = 0;
        m.grade = 30;  // 1.4462
        m.f_y_1 = m.f_y_2 = m.f_y_3 = 450.0, m.f_u_1 = m.f_u_2 = m.f_u_3 = 650.0;
        m.E = 210000.0, m.G = 210000.0 / 2.6;
        Copy_Material_Record(&m, &record.girder_profile.material);
        ASSERT_TRUE(Save_And_Reload(application)) << application;
        ASSERT_DOUBLE_EQ(record.girder_material.f_y_1, 450.0) << application;  // the file's
        const std::string text = Input_Protocol_Run();
        // plate buckling and load introduction refuse a stainless girder (EN 1993-1-4 is not
        // built), the fatigue checks take it; the input protocol prints its values either way
        EXPECT_EQ(record.check_error, application == 162 ? 0 : 1) << application;
        EXPECT_NE(text.find("f╬\\y╬r = 460 N/mm² für t ¾ 75 mm (EN 1993-1-4 Tab. 2.1)"_cp), std::string::npos)
            << application;
        EXPECT_NE(text.find("E = 200000 N/mm²,  G = E/(2"_cp), std::string::npos) << application;
        EXPECT_NE(text.find(") = 76923 N/mm²"_cp), std::string::npos) << application;
        EXPECT_EQ(text.find("f╬\\y╬r = 450 N/mm²"_cp), std::string::npos) << application;
        EXPECT_EQ(text.find("E = 210000 N/mm²"_cp), std::string::npos) << application;
    }
}

}  // namespace
