// Cross-section descriptor: the default IPE 300 and its calculation input, tapered shapes along the
// member, the section text of turned and imported sections, the text form, the conversions of
// kinds and parameters, the references on imported sections and the calculation through the
// section generator (the parametric I against its rectangles worked by hand, an imported flat bar
// against b t and t b³/12).
#include "section_engine/section_descriptor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "catalogues/profile_test_support.h"
#include "section_engine/imported_files_fixture.h"
#include "section_engine/section_engine.h"
#include "test_support.h"

namespace {

using profile_test::ScopedEnv;
using profile_test::Source_Data_Folder;

std::string Padded(const std::string& prefix, const std::string& name) {
    std::string text = prefix + name;
    text.resize(SECTION_TEXT_SIZE - 1, ' ');
    return text;
}

// The shipped profile table and a fresh generator; descriptors released at the end.
class Descriptor : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Profile_Table();
        Reset_Section_Generator();
        Reset_Imported_Sections();
        saved_mode_ = Get_DWQB_Model()->DWQBOutlineMode;
        Get_DWQB_Model()->DWQBOutlineMode = 0;
        Init_Section_Descriptor(&d_);
    }
    void TearDown() override {
        Release_Section_Descriptor(&d_);
        Reset_DWQB_Model();
        Get_DWQB_Model()->DWQBOutlineMode = saved_mode_;
        Reset_Section_Generator();
        Reset_Imported_Sections();
        Reset_Profile_Table();
    }
    // The calculation input of d at x; false when none is made.
    bool Input(const SectionDescriptor& d, double x) {
        text_[0] = '\0';
        return Make_Section_Calc_Input(&d, x, &header_, dims_, text_) == 1;
    }
    // A tapered parametric I: height 20 at the start and 40 at the end, width 10, web 1, flange
    // 1.5.
    void Tapered_I(SectionDescriptor* d) {
        const double P[DESCRIPTOR_PARAMETERS] = {20, 10, 1, 1.5, 10, 4, 2, 2, 1.5, 1.5};
        double Q[DESCRIPTOR_PARAMETERS];
        std::copy(P, P + DESCRIPTOR_PARAMETERS, Q);
        Q[0] = 40;
        Init_Section_Descriptor_Shape(d, 5, 110, DESCRIPTOR_I, 1, P, Q);
    }
    ScopedEnv data_{"DATA", Source_Data_Folder()};
    SectionDescriptor d_;
    SectionCalcHeader header_;
    float dims_[SECTION_CALC_DIMENSIONS];
    char text_[SECTION_TEXT_SIZE];
    int saved_mode_ = 0;
};

TEST_F(Descriptor, DefaultIsTheRolledIpe300) {
    EXPECT_EQ(d_.kind, DESCRIPTOR_I);
    EXPECT_EQ(d_.settings[DESCRIPTOR_PARAMETRIC], 0);
    EXPECT_EQ(d_.settings[DESCRIPTOR_FAMILY], 5);
    EXPECT_EQ(d_.settings[DESCRIPTOR_POSITION], 32);
    EXPECT_EQ(d_.settings[DESCRIPTOR_CATALOGUE], 311);
    EXPECT_STREQ(Get_Profile_Family_Name(5, 32), d_.name);
    ASSERT_TRUE(Input(d_, 0.5));
    EXPECT_EQ(std::string(text_), Padded("    ", "IPE300"));
    EXPECT_EQ(header_.type_code, SECTION_TYPE_ROLLED);
    EXPECT_EQ(header_.catalogue_number, 311);
    EXPECT_EQ(header_.owner, 5);

    // Through the generator with the catalogue values: A 53.81 cm², W_el,y 557.1 cm³ (EN 10365).
    ASSERT_EQ(Calc_Section_Descriptor(&d_, 0.5, nullptr, 2), 1);
    EXPECT_STREQ(Get_DWQB_Model()->DWQBModelName, "IPE300");
    EXPECT_NEAR(Get_DWQB_Model()->results.A, 53.81, 0.01);
    Calc_DWQB_Section_Stresses(0, 0, 0, 0, 1000, 0, 0, 0);
    EXPECT_NEAR(Get_Generator_Tables()->extremes[GENERATOR_SIGMA_MAX], 1000 / 557.1, 0.002);

    // Turned over, the text begins with '-'.
    d_.settings[DESCRIPTOR_TURNED] = 1;
    ASSERT_TRUE(Input(d_, 0.5));
    EXPECT_EQ(std::string(text_), Padded("-   ", "IPE300"));
}

TEST_F(Descriptor, TaperedShapeAlongTheMember) {
    Tapered_I(&d_);
    // (1 - x) 20 + x 40 at x = 0.5: 30; the rest of the I as given: d'1 width, d'2 web, d'3 flange.
    ASSERT_TRUE(Input(d_, 0.5));
    EXPECT_EQ(header_.type_code, 1);
    EXPECT_EQ(header_.catalogue_number, 0);
    EXPECT_FLOAT_EQ(dims_[0], 30.0f);
    EXPECT_FLOAT_EQ(dims_[1], 10.0f);
    EXPECT_FLOAT_EQ(dims_[2], 1.0f);
    EXPECT_FLOAT_EQ(dims_[3], 1.5f);
    ASSERT_TRUE(Input(d_, 0.25));
    EXPECT_FLOAT_EQ(dims_[0], 25.0f);

    // The I of height 30 in closed form: A = 2 * 10 * 1.5 + 1 * 27 = 57,
    // I_y = (10 * 30³ - 9 * 27³)/12 = (270000 - 177147)/12 = 7737.75.
    Set_Generator_Value_Options(0x1E01E);
    ASSERT_EQ(Calc_Section_Descriptor(&d_, 0.5, nullptr, 2), 1);
    EXPECT_NEAR(Get_DWQB_Model()->results.A, 57.0, 1e-4);
    EXPECT_NEAR(Get_DWQB_Model()->results.I_1, 7737.75, 1e-2);

    // Restricted to the part from a to b of the member.
    const struct {
        double a, b, start, end;
    } cases[] = {{0, 1, 20, 40}, {0.25, 0.75, 25, 35}, {0, 0.5, 20, 30}, {0.5, 1, 30, 40}};
    for (const auto& c : cases) {
        SectionDescriptor r{};
        Copy_Section_Descriptor(&r, &d_);
        Restrict_Section_Descriptor(&r, c.a, c.b);
        EXPECT_DOUBLE_EQ(r.start[0], c.start) << c.a << " " << c.b;
        EXPECT_DOUBLE_EQ(r.end[0], c.end) << c.a << " " << c.b;
        EXPECT_DOUBLE_EQ(r.start[1], 10) << c.a << " " << c.b;
    }
    SectionDescriptor at{};
    Copy_Section_Descriptor_At(&at, &d_, 0.75);
    EXPECT_DOUBLE_EQ(at.start[0], 35);
    EXPECT_DOUBLE_EQ(at.end[0], 35);
    // A constant section keeps its start dimensions everywhere.
    d_.settings[DESCRIPTOR_TAPERED] = 0;
    Restrict_Section_Descriptor(&d_, 0.25, 0.75);
    EXPECT_DOUBLE_EQ(d_.start[0], 20);
    Copy_Section_Descriptor_At(&at, &d_, 0.75);
    EXPECT_DOUBLE_EQ(at.end[0], 20);
}

TEST_F(Descriptor, CalculationInputOfEveryShapeKind) {
    // Dimensions d0 .. d9 = 1 .. 10; the input of each kind as its table maps them.
    const struct {
        int kind, type;
        float d[SECTION_CALC_DIMENSIONS];
    } cases[] = {
        {DESCRIPTOR_CHANNEL, 3, {1, 2, 7, 6, 0, 0, 0, 0}},
        {DESCRIPTOR_ROUND_TUBE, 7, {1, 0, 6, 0, 0, 0, 0, 0}},
        {DESCRIPTOR_BOX_OVERHANGING, 8, {3, 1, 5, 0, 3, 1, 4, 4}},
        {DESCRIPTOR_TOP_PLATE_ON_WEBS, 9, {3, 6, 7, 8, 2, 5, 8, 1}},
        {DESCRIPTOR_BOX_INNER_PLATE, 10, {2, 5, 6, 7, 2, 4, 6, 1}},
        {DESCRIPTOR_FLAT_BAR, 11, {1, 2, 0, 0, 0, 0, 0, 0}},
        {DESCRIPTOR_ROUND_BAR, 12, {1, 0, 0, 0, 0, 0, 0, 0}},
        {DESCRIPTOR_I_UNEQUAL, 13, {1, 6, 5, 7, 2, 3, 0, 0}},
    };
    for (const auto& c : cases) {
        SectionDescriptor d{};
        Init_Section_Descriptor_Shape(&d, 5, 110, c.kind, 0, nullptr, nullptr);
        for (int i = 0; i < DESCRIPTOR_DIMENSIONS; ++i) d.start[i] = d.end[i] = i + 1;
        ASSERT_TRUE(Input(d, 0.5)) << c.kind;
        EXPECT_EQ(header_.type_code, c.type) << c.kind;
        for (int i = 0; i < SECTION_CALC_DIMENSIONS; ++i) EXPECT_FLOAT_EQ(dims_[i], c.d[i]) << c.kind << " d'" << i;
    }
    SectionDescriptor unknown{};
    Init_Section_Descriptor_Shape(&unknown, 5, 110, 13, 0, nullptr, nullptr);
    EXPECT_FALSE(Input(unknown, 0.5));
    EXPECT_EQ(Make_Section_Calc_Input(nullptr, 0.5, &header_, dims_, text_), 0);
}

TEST_F(Descriptor, ParametersOfRolledProfilesAndShapes) {
    double P[DESCRIPTOR_PARAMETERS], Q[DESCRIPTOR_PARAMETERS];
    // IPE 300 from the table: h, b, t_w, t_f, b, b, 2 t_w, 2 t_w, t_f, t_f.
    Get_Section_Descriptor_Parameters(&d_, P, Q);
    const double ipe[DESCRIPTOR_PARAMETERS] = {30, 15, 0.71, 1.07, 15, 15, 1.42, 1.42, 1.07, 1.07};
    for (int i = 0; i < DESCRIPTOR_PARAMETERS; ++i) {
        EXPECT_NEAR(P[i], ipe[i], 1e-6) << i;
        EXPECT_EQ(Q[i], P[i]) << i;
    }
    // An unknown profile, an imported descriptor and null: the defaults.
    const double defaults[DESCRIPTOR_PARAMETERS] = {20, 10, 1, 1, 10, 10, 2, 2, 1, 1};
    SectionDescriptor unknown{};
    Init_Section_Descriptor_Profile(&unknown, 5, 110, "XYZ123");
    EXPECT_EQ(unknown.settings[DESCRIPTOR_CATALOGUE], 0);
    Get_Section_Descriptor_Parameters(&unknown, P, Q);
    for (int i = 0; i < DESCRIPTOR_PARAMETERS; ++i) EXPECT_EQ(P[i], defaults[i]) << i;
    Get_Section_Descriptor_Parameters(nullptr, P, Q);
    EXPECT_EQ(P[0], 20);

    // Setting and getting back the parameters that a kind keeps.
    const double in[DESCRIPTOR_PARAMETERS] = {30, 20, 1.2, 1.6, 25, 12, 1.1, 1.3, 1.7, 1.9};
    const struct {
        int kind;
        std::vector<int> kept;  // parameters that come back unchanged
    } cases[] = {
        {DESCRIPTOR_I, {0, 1, 2, 3}},
        {DESCRIPTOR_BOX_OVERHANGING, {0, 1, 2, 3, 6}},
        {DESCRIPTOR_TOP_PLATE_ON_WEBS, {0, 2, 4, 5, 6, 7, 8, 9}},
        {DESCRIPTOR_BOX_INNER_PLATE, {0, 2, 4, 6, 7, 8, 9}},
        {DESCRIPTOR_FLAT_BAR, {0, 2}},
        {DESCRIPTOR_ROUND_BAR, {2}},
        {DESCRIPTOR_I_UNEQUAL, {0, 2, 4, 5, 8, 9}},
    };
    for (const auto& c : cases) {
        SectionDescriptor d{};
        Init_Section_Descriptor_Shape(&d, 5, 110, c.kind, 0, in, in);
        Get_Section_Descriptor_Parameters(&d, P, Q);
        for (int i : c.kept) EXPECT_DOUBLE_EQ(P[i], in[i]) << c.kind << " P" << i;
    }
    // A tapered shape gives its end as Q; a round tube is never tapered in its dimensions.
    Tapered_I(&d_);
    Get_Section_Descriptor_Parameters(&d_, P, Q);
    EXPECT_EQ(P[0], 20);
    EXPECT_EQ(Q[0], 40);
}

TEST_F(Descriptor, ShapeKindOfAProfileName) {
    const struct {
        const char* name;
        int kind;
    } cases[] = {{"IPE300", DESCRIPTOR_I},          {"U200", DESCRIPTOR_CHANNEL},
                 {"1/2IPE300", DESCRIPTOR_T},       {"MSH100X100X5.0", DESCRIPTOR_RECTANGULAR_HOLLOW},
                 {"L100X10", DESCRIPTOR_ANGLE},     {"R88.9X5.0", DESCRIPTOR_ROUND_TUBE},
                 {"FL100X10", DESCRIPTOR_FLAT_BAR}, {"XYZ", -1}};
    for (const auto& c : cases) EXPECT_EQ(Get_Profile_Shape_Kind(c.name), c.kind) << c.name;
    EXPECT_EQ(Get_Profile_Shape_Kind(nullptr), -1);
}

TEST_F(Descriptor, ChangingTheKind) {
    // Rolled IPE 300 (family 5, position 32) to a channel: the channel family 2 at the same
    // position, limited to the family's list; the dimensions of the IPE stay in d0, d1, d5, d6.
    const int channels = Get_Profile_Family_Count(2);
    ASSERT_GT(channels, 0);
    Set_Section_Descriptor_Kind(DESCRIPTOR_CHANNEL, &d_);
    EXPECT_EQ(d_.kind, DESCRIPTOR_CHANNEL);
    EXPECT_EQ(d_.settings[DESCRIPTOR_FAMILY], 2);
    EXPECT_EQ(d_.settings[DESCRIPTOR_POSITION], std::min(32, channels - 1));
    EXPECT_STREQ(d_.name, Get_Profile_Family_Name(2, std::min(32, channels - 1)));
    EXPECT_NEAR(d_.start[0], 30, 1e-6);
    EXPECT_NEAR(d_.start[6], 0.71, 1e-6);

    // To a kind without rolled profiles: parametric, with the parameters of the profile.
    SectionDescriptor ipe{};
    Init_Section_Descriptor(&ipe);
    Set_Section_Descriptor_Kind(DESCRIPTOR_BOX_OVERHANGING, &ipe);
    EXPECT_EQ(ipe.settings[DESCRIPTOR_PARAMETRIC], 1);
    EXPECT_NEAR(ipe.start[3], 30, 1e-6);  // d3 = P0
    EXPECT_NEAR(ipe.start[2], 15, 1e-6);  // d2 = P1
    EXPECT_NEAR(ipe.start[4], 1.42, 1e-6);  // d4 = P6 = 2 t_w

    // A rolled profile to a round tube: only the name changes, to the tube of the size indexes.
    SectionDescriptor tube{};
    Init_Section_Descriptor(&tube);
    Set_Section_Descriptor_Kind(DESCRIPTOR_ROUND_TUBE, &tube);
    char name[32] = {};
    int diameter = 32, thickness = 0, position = 0;
    Clamp_Pipe_Size_Indexes(&diameter, &thickness, &position);
    Get_Pipe_Profile_Name(diameter, thickness, name);
    EXPECT_EQ(std::string(name).rfind(tube.name, 0), 0u) << tube.name;
    EXPECT_EQ(tube.settings[DESCRIPTOR_FAMILY], 5);

    // A tapered parametric shape made a round tube is no longer tapered.
    Tapered_I(&d_);
    Set_Section_Descriptor_Kind(DESCRIPTOR_ROUND_TUBE, &d_);
    EXPECT_EQ(d_.settings[DESCRIPTOR_TAPERED], 0);
    EXPECT_EQ(d_.start[0], 20);
    EXPECT_EQ(d_.end[0], 20);
}

TEST_F(Descriptor, FlatBarSize) {
    SectionDescriptor flat{};
    Init_Section_Descriptor_Shape(&flat, 5, 110, DESCRIPTOR_FLAT_BAR, 1, nullptr, nullptr);
    flat.start[0] = 10;
    flat.start[1] = 2;
    flat.end[0] = 20;
    flat.end[1] = 4;
    double a = -1, b = -1;
    EXPECT_EQ(Get_Flat_Bar_Size(&flat, 0.5, &a, &b), 1);
    EXPECT_EQ(a, 15);
    EXPECT_EQ(b, 3);
    // Not a flat bar, or a rolled flat bar that the table does not hold.
    EXPECT_EQ(Get_Flat_Bar_Size(&d_, 0.5, &a, &b), 0);
    EXPECT_EQ(a, 0);
    SectionDescriptor rolled{};
    Init_Section_Descriptor_Profile(&rolled, 5, 110, "FL100X10");
    rolled.kind = DESCRIPTOR_FLAT_BAR;
    EXPECT_EQ(Get_Flat_Bar_Size(&rolled, 0.5, &a, nullptr), 0);
}

TEST_F(Descriptor, TextFormRoundTrip) {
    // The default descriptor, byte for byte.
    const std::string zeros = " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n";
    const std::string expected = "0 5 110\n 0 5 32 0 0 311 0 0 0 7319\n 180.000000 1.000000 0.000000 0.000000 "
                                 "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n" +
                                 zeros + zeros + "\xAEIPE300\xAF\n0\n";
    EXPECT_EQ(Text_Written_By([&](FILE* f) { EXPECT_EQ(Write_Section_Descriptor(f, &d_), 1); }), expected);

    Tapered_I(&d_);
    d_.values[3] = 2.5;
    const std::string text = Text_Written_By([&](FILE* f) { Write_Section_Descriptor(f, &d_); });
    SectionDescriptor back{};
    Init_Section_Descriptor(&back);
    ASSERT_EQ(Read_From_Text(text, [&](FILE* f) { return Read_Section_Descriptor(f, &back); }), 1);
    EXPECT_EQ(back.kind, d_.kind);
    EXPECT_EQ(back.owner_b, 110);
    for (int i = 0; i < DESCRIPTOR_SETTINGS; ++i) EXPECT_EQ(back.settings[i], d_.settings[i]) << i;
    for (int i = 0; i < DESCRIPTOR_DIMENSIONS; ++i) {
        EXPECT_DOUBLE_EQ(back.start[i], d_.start[i]) << i;
        EXPECT_DOUBLE_EQ(back.end[i], d_.end[i]) << i;
    }
    EXPECT_EQ(back.values[3], 2.5);
    EXPECT_STREQ(back.name, d_.name);

    // A short field, an empty name and an imported section that the list does not hold: 0, and
    // the descriptor stays as it was.
    const std::string broken[] = {
        text.substr(0, text.size() / 2),
        expected.substr(0, expected.find('\xAE')) + "\xAE\xAF\n0\n",
        "999" + expected.substr(1, expected.size() - 3) + "7\n",
    };
    for (const std::string& b : broken) {
        SectionDescriptor kept{};
        Init_Section_Descriptor(&kept);
        kept.owner_a = 77;
        EXPECT_EQ(Read_From_Text(b, [&](FILE* f) { return Read_Section_Descriptor(f, &kept); }), 0) << b;
        EXPECT_EQ(kept.owner_a, 77);
    }
    EXPECT_EQ(Write_Section_Descriptor(nullptr, &d_), 0);
}

// Descriptors of imported sections: a position in a fresh folder with the list of sections.
class ImportedDescriptor : public ImportedFiles {
protected:
    void SetUp() override {
        ImportedFiles::SetUp();
        saved_mode_ = Get_DWQB_Model()->DWQBOutlineMode;
        Get_DWQB_Model()->DWQBOutlineMode = 0;
        Reset_Section_Generator();
    }
    void TearDown() override {
        Reset_DWQB_Model();
        Get_DWQB_Model()->DWQBOutlineMode = saved_mode_;
        Reset_Section_Generator();
        ImportedFiles::TearDown();
    }
    int saved_mode_ = 0;
};

TEST_F(ImportedDescriptor, ReferencesPositionsAndTextForm) {
    ImportedSection* first = Section_From(Thin_Walled_Text("Erster                   "));
    Section_From(Thin_Walled_Text("Zweiter                  "));
    ImportedSection* third = Section_From(Thin_Walled_Text("Dritter                  "));
    SectionDescriptor d{};
    Init_Section_Descriptor(&d);
    Init_Section_Descriptor_Imported(&d, 5, 110, third);
    EXPECT_EQ(third->references, 1);
    SectionCalcHeader header;
    float dims[SECTION_CALC_DIMENSIONS];
    char text[SECTION_TEXT_SIZE];
    ASSERT_EQ(Make_Section_Calc_Input(&d, 0.5, &header, dims, text), 1);
    EXPECT_STREQ(text, "    #Q000003");
    EXPECT_EQ(header.type_code, SECTION_TYPE_IMPORTED);

    // A copy holds a reference of its own; the text form names the position and takes one more.
    SectionDescriptor copy{};
    Copy_Section_Descriptor(&copy, &d);
    EXPECT_EQ(third->references, 2);
    const std::string written = Text_Written_By([&](FILE* f) { Write_Section_Descriptor(f, &d); });
    EXPECT_EQ(written.substr(written.size() - 2), "3\n");
    SectionDescriptor back{};
    Init_Section_Descriptor(&back);
    ASSERT_EQ(Read_From_Text(written, [&](FILE* f) { return Read_Section_Descriptor(f, &back); }), 1);
    EXPECT_EQ(back.section, third);
    EXPECT_EQ(third->references, 3);

    // Re-initialised as a profile, turned into a shape, or released: the references go back.
    Init_Section_Descriptor_Profile(&copy, 5, 110, "IPE300");
    Set_Section_Descriptor_Kind(DESCRIPTOR_I, &back);
    EXPECT_EQ(back.section, nullptr);
    Release_Section_Descriptor(&d);
    EXPECT_EQ(third->references, 0);
    EXPECT_EQ(first->references, 0);

    // Without a section in the list there is no input.
    SectionDescriptor none{};
    Init_Section_Descriptor_Imported(&none, 5, 110, nullptr);
    EXPECT_EQ(Make_Section_Calc_Input(&none, 0.5, &header, dims, text), 0);
    EXPECT_EQ(Calc_Section_Descriptor(&none, 0.5, nullptr, 2), 0);
}

TEST_F(ImportedDescriptor, IsCalculatedFromTheSectionListFile) {
    // The flat bar of the exchange text: one line 10 long and 0.5 thick, A = 5 cm²,
    // I = 0.5 * 10³ / 12 = 41.667 cm⁴ about the axis across it.
    ImportedSection* bar = Section_From(Thin_Walled_Text());
    SectionDescriptor d{};
    Init_Section_Descriptor_Imported(&d, 5, 110, bar);
    ASSERT_EQ(Write_Section_List_File(), 0);
    ASSERT_EQ(Calc_Section_Descriptor(&d, 0.5, nullptr, 2), 1);
    const DWQBResults& r = Get_DWQB_Model()->results;
    EXPECT_NEAR(r.A, 5.0, 1e-9);
    EXPECT_NEAR(std::max(r.I_1, r.I_2), 41.6667, 1e-3);
    EXPECT_EQ(std::string(Get_DWQB_Model()->DWQBModelName).rfind("Flachstahl 100x5", 0), 0u);
    Release_Section_Descriptor(&d);
}

TEST_F(ImportedDescriptor, EditingMovesTheReferenceToTheAnswer) {
    const char program[] =
        "#!/bin/sh\n"
        "dir=$(dirname \"$0\")\n"
        "if [ -f \"$dir/answer\" ]; then cp \"$dir/answer\" \"$2\"; fi\n";
    const std::string dir = Install_Program(program, false);
    ImportedSection* original = Section_From(Thin_Walled_Text("Vorher                   "));
    SectionDescriptor d{};
    Init_Section_Descriptor_Imported(&d, 5, 110, original);

    // No answer: the copy falls back onto the original, nothing else stays in the list.
    ASSERT_EQ(Edit_Imported_Section(&d), 1);
    EXPECT_EQ(d.section, original);
    EXPECT_EQ(Count_Imported_Sections(), 1);

    // A changed section: the descriptor holds the answer, the original is gone, and the section
    // list file has the one block of the answer.
    Write_File(dir + "/answer", Thin_Walled_Text("Nachher                  "));
    ASSERT_EQ(Edit_Imported_Section(&d), 1);
    EXPECT_NE(d.section, nullptr);
    EXPECT_EQ(Count_Imported_Sections(), 1);
    EXPECT_STREQ(Get_Imported_Section_Name(d.section), "Nachher                 ");
    EXPECT_EQ(d.section->references, 1);
    const std::string list = Read_File(base + "SELV.EIN");
    EXPECT_NE(list.find("'Nachher"), std::string::npos);
    EXPECT_EQ(list.find("'Vorher"), std::string::npos);

    SectionDescriptor rolled{};
    Init_Section_Descriptor(&rolled);
    EXPECT_EQ(Edit_Imported_Section(&rolled), 0);
    Release_Section_Descriptor(&d);
}

}  // namespace
