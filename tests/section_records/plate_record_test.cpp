// Plate record: the mask-driven check with its error lines, the thickness limit of tabulated
// strengths, the text sub-record and the print-list line.
#include "section_records/plate_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/platform.h"
#include "records_fixture.h"
#include "test_support.h"

namespace {

using Plate = RecordsFixture;

PlateRecord Make_Plate(double t, double b, double l) {
    PlateRecord p;
    Reset_Plate_Record(&p);
    p.thickness = t, p.width = b, p.length = l;
    return p;
}

std::string Not_Ok() { return Get_Verdict_Not_Ok(); }

TEST_F(Plate, MaskErrors) {
    struct Case {
        double t, b, l;
        int flags;
        int result;
        double length_after;
        std::string line;  // "" for none
    } cases[] = {
        {0.05, 0, 0, 0x41, 1, 0, "A: Blechdicke t = 0.05 mm < 0.1 mm  "_cp},
        {10, 200, 0, 0x61, 0, 0, ""},  // no length asked for
        {10, 0.09, 300, 0x71, 1, 300, "A: Blechbreite b = 0.09 mm < 0.1 mm  "_cp},
        {10, 200, 0.0, 0x71, 1, 0, "A: Blechlänge l = 0.00 mm < 0.1 mm  "_cp},
        {10, 30, 5, 0x131, 0, 30, ""},  // round: the diameter becomes the length
        {10, 0, 5, 0x131, 1, 0, "A: Blechdurchmesser î = 0.00 mm < 0.1 mm  "_cp},
        {10, 0, 5, 0x101, 0, 5, ""},    // round without width or length bit: nothing tested
        {0, 0, 0, 0x00, 0, 0, ""},
    };
    for (const auto& c : cases) {
        Reset_OLI_Writer();
        PrintListCapture capture;
        PlateRecord p = Make_Plate(c.t, c.b, c.l);
        EXPECT_EQ(Check_Plate_Record(&p, capture.stream(), 0, c.flags, "A: "), c.result) << c.flags << " " << c.t;
        EXPECT_DOUBLE_EQ(p.length, c.length_after) << c.flags;
        EXPECT_DOUBLE_EQ(p.material.f_y, 235.0) << c.flags;  // the material is completed in every case
        std::vector<std::string> expected;
        if (!c.line.empty()) expected.push_back(c.line + Not_Ok());
        EXPECT_EQ(Lines_Of(capture), expected) << c.flags << " " << c.t;
    }
}

TEST_F(Plate, MessageBoxesAndMaterialErrors) {
    PlateRecord p = Make_Plate(0.05, 0, 0);
    p.material.user_values = 1;  // user strengths 0: the material check fails too
    EXPECT_EQ(Check_Plate_Record(&p, nullptr, 1, 0x41, "Blech 2: "), 1);
    std::vector<std::string> boxes = {
        "Blech 2: Blechdicke t = 0.05 mm < 0.1 mm",
        "Blech 2: Streckgrenze fy = 0.0 N/mm² < 1 N/mm²"_cp,
    };
    EXPECT_EQ(Boxes(), boxes);

    // Without 0x01 a user-material error stays with the material's owner ...
    p = Make_Plate(10, 0, 0);
    p.material.user_values = 1;
    p.material.f_y_1 = 300, p.material.f_u_1 = 299.0;
    EXPECT_EQ(Check_Plate_Record(&p, nullptr, 0, 0x40, ""), 0);
    // ... but a thickness outside the range of the grade never hands on f_y = 0.
    p = Make_Plate(50, 0, 0);
    p.material.grade = 25;  // S460 MH/MLH: up to 40 mm
    EXPECT_EQ(Check_Plate_Record(&p, f(), 0, 0x40, "Rippe: "), 1);
    std::vector<std::string> expected = {
        "Rippe: Dicke t = 50.0 mm außerhalb des Dickenbereichs der Stahlgüte S460 MH/MLH  "_cp + Not_Ok()};
    EXPECT_EQ(Print_Lines(), expected);
}

TEST_F(Plate, ThicknessLimitOfTabulatedStrengths) {
    PlateRecord p = Make_Plate(80.05, 0, 0);
    EXPECT_EQ(Check_Plate_Thickness_Limit(&p, "Gurt: ", 1), 0);
    EXPECT_DOUBLE_EQ(p.thickness, 80.0);
    p.thickness = 80.2;
    EXPECT_EQ(Check_Plate_Thickness_Limit(&p, "Gurt: ", 1), 1);
    EXPECT_EQ(p.material.user_values, 1);
    EXPECT_DOUBLE_EQ(p.thickness, 80.2);
    std::vector<std::string> boxes = {"Gurt: Blechdicke t = 80.2 mm > 80 mm -> Vorgabe der Stahlparameter notwendig"};
    EXPECT_EQ(Boxes(), boxes);
    p.thickness = 150.0;  // user values: never changed
    EXPECT_EQ(Check_Plate_Thickness_Limit(&p, nullptr, 1), 0);
    EXPECT_DOUBLE_EQ(p.thickness, 150.0);
}

TEST_F(Plate, CopyAndCompare) {
    PlateRecord a = Make_Plate(12, 250, 900), b;
    a.material.grade = 2;
    Copy_Plate_Record(&a, &b);
    EXPECT_EQ(Compare_Plate_Records(&a, &b), 1);
    b.length += 0.005;
    EXPECT_EQ(Compare_Plate_Records(&a, &b), 1);
    b.length += 0.01;
    EXPECT_EQ(Compare_Plate_Records(&a, &b), 0);
    b.length = a.length;
    b.material.grade = 1;
    EXPECT_EQ(Compare_Plate_Records(&a, &b), 0);
    Copy_Plate_Record(nullptr, &b);
    EXPECT_DOUBLE_EQ(b.thickness, 0.0);
    EXPECT_DOUBLE_EQ(b.material.E, 210000.0);
}

TEST_F(Plate, RecordFile) {
    PlateRecord p = Make_Plate(12.5, 200, 1000);
    p.material.grade = 2;
    FILE* file = std::tmpfile();
    ASSERT_EQ(Write_Plate_Record(file, &p), 0);
    std::rewind(file);
    std::string text = Rest_Of(file);
    EXPECT_EQ(text.substr(0, 40), " 0\n 12.500000 200.000000 1000.000000\n 3\n");
    std::rewind(file);
    PlateRecord r;
    Reset_Plate_Record(&r);
    ASSERT_EQ(Read_Plate_Record(file, &r), 0);
    std::fclose(file);
    EXPECT_EQ(Compare_Plate_Records(&p, &r), 1);
    EXPECT_EQ(r.material.grade, 2);

    auto read = [&](FILE* f) { return Read_Plate_Record(f, &r); };
    EXPECT_EQ(Read_From_Text(" 1\n 12 200 1000\n", read), 1);  // newer
    EXPECT_EQ(Read_From_Text(" 0\n 12 200\n", read), 1);       // shorter
}

// A dimension that is no number is a read error, as is a material its reader refuses; a
// negative thickness reads, and the check reports it.
TEST_F(Plate, ValuesOutsideTheirRanges) {
    PlateRecord p = Make_Plate(12.5, 200, 1000);
    const std::string v0 = Text_Written_By([&](FILE* f) { Write_Plate_Record(f, &p); });
    struct Case {
        const char* field;
        int line, position;
        const char* stored;
        int result;
    } cases[] = {
        {"thickness", 1, 1, "nan", 1},    {"width", 1, 2, "inf", 1},   {"length", 1, 3, "-nan", 1},
        {"buckling class", 5, 1, "7", 1}, {"thickness", 1, 1, "-5", 0},
    };
    for (const auto& c : cases) {
        PlateRecord r;
        Reset_Plate_Record(&r);
        ASSERT_EQ(Read_From_Text(With_Value(v0, c.line, c.position, c.stored),
                                 [&](FILE* f) { return Read_Plate_Record(f, &r); }),
                  c.result)
            << c.field << " " << c.stored;
    }
    PlateRecord r;
    Reset_Plate_Record(&r);
    ASSERT_EQ(Read_From_Text(With_Value(v0, 1, 1, "-5"), [&](FILE* f) { return Read_Plate_Record(f, &r); }), 0);
    EXPECT_EQ(Check_Plate_Record(&r, f(), 0, 0x41, ""), 1);
    EXPECT_EQ(Print_Lines()[0], "Blechdicke t = -5.00 mm < 0.1 mm  "_cp + Not_Ok());
}

TEST_F(Plate, PrintLines) {
    PlateRecord p = Make_Plate(10, 200, 800);
    Check_Plate_Record(&p, nullptr, 0, 0x71, "");
    Print_Plate_Record(&p, f(), 0x61, 0, "1");   // one line: dimensions and grade
    Print_Plate_Record(&p, f(), 0x43, 1, "");    // the material below, with beta_w
    Print_Plate_Record(&p, f(), 0x170, 0, "d");  // round: the diameter, no length
    PlateRecord c = Make_Plate(200, 0, 0);
    std::memcpy(c.material.name, "C30/37", 6);
    c.material.f_y = 30.0;
    Print_Plate_Record(&c, f(), 0x240, 1, "");
    Print_Plate_Record(&c, f(), 0x240, 0, "");
    Print_Plate_Record(&p, f(), 0, 1, "");       // zero mask: nothing
    std::vector<std::string> expected = {
        "Dicke t╬\\1╬r = 10.0 mm,  Breite b╬\\1╬r = 200.0 mm,  Stahlgüte S235"_cp,
        "Dicke t╬\\╬r = 10.0 mm"_cp,
        "Stahlgüte S235, Rechenparameter:"_cp,
        "char. Streckgrenze f╬\\y╬r = 235.0 N/mm²"_cp,
        "char. Zugfestigkeit f╬\\u╬r = 360.0 N/mm²"_cp,
        "Korrelationsbeiwert für Kehlnähte ╗╬\\w╬r = 0.80"_cp,
        "Dicke t╬\\d╬r = 10.0 mm,  Durchmesser î╬\\d╬r = 200.0 mm"_cp,
        "Dicke t╬\\╬r = 200.0 mm"_cp,
        "Betongüte C30/37, Rechenparameter: char. Druckfestigkeit f╬\\ck╬r = 30.0 N/mm²"_cp,
        "Dicke t╬\\╬r = 200.0 mm,  Betongüte C30/37"_cp,
    };
    EXPECT_EQ(Print_Lines(), expected);
}

}  // namespace
