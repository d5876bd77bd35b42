// Section generator: rolled profiles from the shipped table against their published values
// (EN 10365: IPE 300 A 53.81 cm², I_y 8356 cm⁴, I_z 603.8 cm⁴, W_el,y 557.1 cm³, W_el,z 80.5 cm³,
// I_t 20.12 cm⁴), a parametric I against the sums of its rectangles worked by hand, the
// stresses at the stress points against M / W, the closed-formula bars, given section values,
// imported sections from a section list file, rolled profiles from the profile database's
// outline, the cache (no second analysis of the same input) and the failures, among them the
// missing profile table, which is reported for every kind of rolled profile.
#include "section_engine/section_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "catalogues/profile_test_support.h"
#include "section_engine/dwqb_analysis.h"
#include "section_engine/dwqb_model.h"
#include "section_engine/generator_stress_points.h"
#include "section_engine/outline_models.h"
#include "section_engine/profile_drawing.h"
#include "section_engine/profile_outline_model.h"
#include "section_engine/program_links.h"

namespace {

using profile_test::ScopedEnv;
using profile_test::Source_Data_Folder;
using profile_test::TempFolder;

constexpr double kPi = 3.141592653589793;

// The section text of a profile name: the prefix and the name padded to 35 characters.
std::string Text(const std::string& name, char prefix = ' ') {
    std::string text(SECTION_TEXT_SIZE - 1, ' ');
    text[0] = prefix;
    text.replace(SECTION_TEXT_PREFIX, name.size(), name);
    return text;
}

// The profile table of the source tree, the generator and the engine fresh for every test and in
// the analysis mode of the test (classic unless switched on).
class SectionGenerator : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Profile_Table();
        Reset_Profile_Database();
        Reset_Section_Generator();
        saved_mode_ = Get_DWQB_Model()->DWQBOutlineMode;
        Get_DWQB_Model()->DWQBOutlineMode = 0;
        Reset_DWQB_Model();
        Clear_Generator_Tables();
    }
    void TearDown() override {
        Reset_DWQB_Model();
        Get_DWQB_Model()->DWQBOutlineMode = saved_mode_;
        Clear_Generator_Tables();
        Reset_Section_Generator();
        Reset_Profile_Table();
        Reset_Profile_Database();
        if (print_ != nullptr) std::fclose(print_);
    }
    // Calculates a section; the messages go to a stream that Messages() reads.
    int Calc(int type, int catalogue, const std::string& text, std::vector<float> dims = {}, int force_type = 2,
             const double* placement = nullptr, FILE* list = nullptr) {
        dims.resize(SECTION_CALC_DIMENSIONS, 0.0f);
        const SectionCalcHeader header{5, catalogue, type, 0};
        if (print_ == nullptr) print_ = std::tmpfile();
        return Calc_DWQB_Section(placement, &header, text.c_str(), dims.data(), force_type, list, print_);
    }
    std::string Messages() {
        std::string text;
        std::rewind(print_);
        for (int c; (c = std::fgetc(print_)) != EOF;) text += static_cast<char>(c);
        std::fclose(print_);
        print_ = nullptr;
        return text;
    }
    const DWQBResults& Results() const { return Get_DWQB_Model()->results; }
    // The extreme normal stresses at the stress points under M_y alone.
    void Stresses_Under_My(double M_y, double* sigma_min, double* sigma_max) {
        Calc_DWQB_Section_Stresses(0, 0, 0, 0, M_y, 0, 0, 0);
        *sigma_min = Get_Generator_Tables()->extremes[GENERATOR_SIGMA_MIN];
        *sigma_max = Get_Generator_Tables()->extremes[GENERATOR_SIGMA_MAX];
    }
    ScopedEnv data_{"DATA", Source_Data_Folder()};
    FILE* print_ = nullptr;
    int saved_mode_ = 0;
};

TEST_F(SectionGenerator, RolledIpe300TakesItsCatalogueValuesInBothModes) {
    for (int outline = 0; outline <= 1; ++outline) {
        Get_DWQB_Model()->DWQBOutlineMode = outline;
        Invalidate_DWQB_Section_Cache();
        ASSERT_EQ(Calc(SECTION_TYPE_ROLLED, 311, Text("IPE300")), 0) << outline;
        EXPECT_STREQ(Get_DWQB_Model()->DWQBModelName, "IPE300");
        const DWQBResults& r = Results();
        EXPECT_NEAR(r.A, 53.81, 0.01) << outline;
        EXPECT_NEAR(r.I_1, 8356, 8356 * 0.001) << outline;
        EXPECT_NEAR(r.I_2, 603.8, 603.8 * 0.001) << outline;
        EXPECT_NEAR(r.I_t, 20.12, 0.01) << outline;
        EXPECT_NEAR(r.W_pl_y, 628.4, 0.1) << outline;
        EXPECT_NEAR(r.y_s, 0.0, 1e-6) << outline;  // centred on its extent
        EXPECT_NEAR(r.z_s, 0.0, 1e-6) << outline;

        // The extreme fibres at z = +-15: sigma = M_y / W_el,y = 1000 / 557.1.
        double lo = 0, hi = 0;
        Stresses_Under_My(1000, &lo, &hi);
        EXPECT_NEAR(hi, 1000 / 557.1, 1000 / 557.1 * 0.001) << outline;
        EXPECT_NEAR(lo, -1000 / 557.1, 1000 / 557.1 * 0.001) << outline;
    }
}

TEST_F(SectionGenerator, RolledIpe300PlateRowsUseTheRootRadius) {
    ASSERT_EQ(Calc(SECTION_TYPE_ROLLED, 311, Text("IPE300")), 0);
    // Flange outstand c/t = (b/2 - t_w/2 - r)/t_f = (75 - 3.55 - 15)/10.7 = 5.2757; the web
    // (h - 2 t_f - 2 r)/t_w = (300 - 21.4 - 30)/7.1 = 35.014.
    const struct {
        int row, kind;
        double c_t;
    } rows[] = {{0, GENERATOR_PLATE_FREE_START, 5.2757}, {1, GENERATOR_PLATE_FREE_START, 5.2757},
                {2, GENERATOR_PLATE_INTERNAL, 35.014}, {3, GENERATOR_PLATE_FREE_START, 5.2757},
                {4, GENERATOR_PLATE_FREE_START, 5.2757}};
    Calc_DWQB_Section_Stresses(0, 0, 0, 0, 1000, 0, 0, 0);
    for (const auto& row : rows) {
        double c_t = 0, s_a = 0, s_e = 0;
        EXPECT_EQ(Get_DWQB_Section_Line_Stresses(row.row, &c_t, &s_a, &s_e), row.kind) << row.row;
        EXPECT_NEAR(c_t, row.c_t, 1e-4) << row.row;
    }
    // The web's stresses at its ends, N/mm²: M_y z / I_y at the flange centre lines z = +-14.465
    // (times 10): 1000 * 14.465 / 8356.1 * 10 = 17.311, with opposite signs.
    double c_t = 0, s_a = 0, s_e = 0;
    Get_DWQB_Section_Line_Stresses(2, &c_t, &s_a, &s_e);
    EXPECT_NEAR(std::fabs(s_a), 17.311, 0.02);
    EXPECT_NEAR(s_a, -s_e, 1e-9);
    EXPECT_EQ(Get_DWQB_Section_Line_Stresses(5, nullptr, nullptr, nullptr), GENERATOR_PLATE_NONE);
}

TEST_F(SectionGenerator, ParametricIWithFormulaValuesHasTheValuesOfItsRectangles) {
    // h 30, b 15, t_w 0.71, t_f 1.07 cm: A = 2 b t_f + t_w (h - 2 t_f) = 51.8806;
    // I_y = (b h³ - (b - t_w)(h - 2 t_f)³)/12 = 7998.987; I_z = (2 t_f b³ + (h - 2 t_f) t_w³)/12
    // = 602.706; W_y = I_y / 15 = 533.266, W_z = I_z / 7.5 = 80.361; I_t = 2 alpha D⁴
    // + (2 (b - 0.63 t_f) t_f³ + (h - 2 t_f) t_w³)/3 with alpha = 0.145 t_w/t_f = 0.096215 and
    // D = (t_w²/4 + t_f²)/t_f = 1.187780: 15.4067.
    Set_Generator_Value_Options(0x1E01E);
    for (int outline = 0; outline <= 1; ++outline) {
        Get_DWQB_Model()->DWQBOutlineMode = outline;
        Invalidate_DWQB_Section_Cache();
        ASSERT_EQ(Calc(1, 0, Text(""), {30, 15, 0.71f, 1.07f}), 0) << outline;
        EXPECT_STREQ(Get_DWQB_Model()->DWQBModelName, "I-Querschnitt  ");
        const DWQBResults& r = Results();
        EXPECT_NEAR(r.A, 51.8806, 1e-4) << outline;
        EXPECT_NEAR(r.I_1, 7998.987, 0.01) << outline;
        EXPECT_NEAR(r.I_2, 602.706, 0.001) << outline;
        EXPECT_NEAR(r.W_1_top, 533.266, 0.001) << outline;
        EXPECT_NEAR(r.W_1_bottom, -533.266, 0.001) << outline;
        EXPECT_NEAR(r.W_2_top, 80.361, 0.001) << outline;
        EXPECT_NEAR(r.I_t, 15.4067, 1e-3) << outline;
        double lo = 0, hi = 0;
        Stresses_Under_My(1000, &lo, &hi);
        EXPECT_NEAR(hi, 1000 / 533.266, 1e-4) << outline;
        EXPECT_NEAR(lo, -1000 / 533.266, 1e-4) << outline;
    }
    // Without the formula bits the values are those of the thin-walled model (the centre-line
    // web between the flanges' centre lines counts their overlap: A = 32.1 + 28.93 * 0.71).
    Get_DWQB_Model()->DWQBOutlineMode = 0;
    Set_Generator_Value_Options(0x1E);
    ASSERT_EQ(Calc(1, 0, Text(""), {30, 15, 0.71f, 1.07f}), 0);
    EXPECT_NEAR(Results().A, 32.1 + 28.93 * 0.71, 1e-4);
}

TEST_F(SectionGenerator, SameInputIsNotAnalysedAgain) {
    const double none[3] = {0, 0, 0};
    ASSERT_EQ(Calc(1, 0, Text(""), {30, 15, 0.71f, 1.07f}, 2), 0);
    const int analyses = Get_DWQB_Analysis_Count();
    const double area = Results().A;
    // The same input, also with a placement of (0, 0, 0), only stores the new force type.
    EXPECT_EQ(Calc(1, 0, Text(""), {30, 15, 0.71f, 1.07f}, 1), 0);
    EXPECT_EQ(Get_Generator_Tables()->force_type, 1);
    EXPECT_EQ(Calc(1, 0, Text(""), {30, 15, 0.71f, 1.07f}, 2, none), 0);
    EXPECT_EQ(Get_Generator_Tables()->force_type, 2);
    EXPECT_EQ(Get_DWQB_Analysis_Count(), analyses);
    EXPECT_EQ(Results().A, area);
    // A success under force type 0 (no forces) is a success the second time as well.
    EXPECT_EQ(Calc(1, 0, Text(""), {30, 15, 0.71f, 1.07f}, 0), 0);
    EXPECT_EQ(Calc(1, 0, Text(""), {30, 15, 0.71f, 1.07f}, 0), 0);
    EXPECT_EQ(Get_DWQB_Analysis_Count(), analyses);

    // Another input, an engine analysis of the caller's own, a reset, other value options, or the
    // invalidation: built and analysed again.
    const struct {
        const char* what;
        void (*action)();
    } invalidations[] = {
        {"invalidate", [] { Invalidate_DWQB_Section_Cache(); }},
        {"Calc_DWQB_Model", [] { Calc_DWQB_Model(); }},
        {"Reset_DWQB_Model", [] { Reset_DWQB_Model(); }},
        {"value options", [] { Set_Generator_Value_Options(0x1E01E); }},
    };
    for (const auto& c : invalidations) {
        c.action();
        const int before = Get_DWQB_Analysis_Count();
        EXPECT_EQ(Calc(1, 0, Text(""), {30, 15, 0.71f, 1.07f}, 2), 0) << c.what;
        EXPECT_EQ(Get_DWQB_Analysis_Count(), before + 1) << c.what;
    }
    const int before = Get_DWQB_Analysis_Count();
    EXPECT_EQ(Calc(1, 0, Text(""), {30, 15, 0.8f, 1.07f}, 2), 0);
    EXPECT_EQ(Get_DWQB_Analysis_Count(), before + 1);
}

TEST_F(SectionGenerator, FailureIsKeptUntilTheCacheIsInvalidated) {
    // A web of no thickness: the analysis fails with DWQB_STATUS_ZERO_THICKNESS; the same input
    // then returns 1 without a new analysis, and after the invalidation fails as before.
    EXPECT_EQ(Calc(1, 0, Text(""), {30, 15, 0, 1.07f}, 2), DWQB_STATUS_ZERO_THICKNESS);
    EXPECT_EQ(Get_Generator_Tables()->force_type, 0);
    const int analyses = Get_DWQB_Analysis_Count();
    EXPECT_EQ(Calc(1, 0, Text(""), {30, 15, 0, 1.07f}, 2), SECTION_GENERATOR_FAILED_BEFORE);
    EXPECT_EQ(Get_DWQB_Analysis_Count(), analyses);
    Invalidate_DWQB_Section_Cache();
    EXPECT_EQ(Calc(1, 0, Text(""), {30, 15, 0, 1.07f}, 2), DWQB_STATUS_ZERO_THICKNESS);
}

TEST_F(SectionGenerator, MissingProfileTableIsReportedForEveryKindOfRolledProfile) {
    // A section of the table first, so that there are results to be mistaken for the new ones.
    ASSERT_EQ(Calc(SECTION_TYPE_ROLLED, 311, Text("HE200A")), 0);
    TempFolder empty;
    ScopedEnv no_table("DATA", empty.path());
    Reset_Profile_Table();
    const struct {
        const char* name;
        int catalogue;
    } cases[] = {
        {"IPE300", 311},  {"U200", 311},    {"L100X10", 311},
        {"FL100X10", 311},  // a flat bar, built by the closed formulas
        {"IPE300", 0},      // a rolled profile whose catalogue number was never found
    };
    for (const auto& c : cases) {
        for (int again = 0; again < 2; ++again) {
            const int analyses = Get_DWQB_Analysis_Count();
            EXPECT_EQ(Calc(SECTION_TYPE_ROLLED, c.catalogue, Text(c.name)), SECTION_GENERATOR_UNKNOWN_PROFILE)
                << c.name;
            EXPECT_EQ(Messages(), " Profil nicht bekannt.\n") << c.name << " " << again;
            EXPECT_EQ(Get_DWQB_Analysis_Count(), analyses) << c.name;
            // No stresses of the earlier section are offered for it.
            EXPECT_EQ(Get_Generator_Tables()->force_type, 0) << c.name;
            double lo = 1, hi = 1;
            Stresses_Under_My(1000, &lo, &hi);
            EXPECT_EQ(lo, 0.0) << c.name;
            EXPECT_EQ(hi, 0.0) << c.name;
        }
    }
    // Without DATA at all.
    ScopedEnv no_data("DATA", nullptr);
    EXPECT_EQ(Calc(SECTION_TYPE_ROLLED, 311, Text("HE300B")), SECTION_GENERATOR_UNKNOWN_PROFILE);
    EXPECT_EQ(Messages(), " Profil nicht bekannt.\n");
}

TEST_F(SectionGenerator, TurnedProfileIsRotatedByAQuarterWithItsCatalogueValues) {
    ASSERT_EQ(Calc(SECTION_TYPE_ROLLED, 311, Text("IPE300", '-')), 0);
    const DWQBResults& r = Results();
    // The web now lies along y: the strong axis is the z axis.
    EXPECT_NEAR(r.I_1, 603.8, 0.1);
    EXPECT_NEAR(r.I_2, 8356, 1);
    EXPECT_NEAR(r.y_max - r.y_min, 30.0, 1e-4);
    EXPECT_NEAR(r.z_max - r.z_min, 15.0, 1e-4);
    EXPECT_NEAR(r.W_pl_y, 125.2, 0.1);  // the plastic moduli change places as well
    // M_y now bends about the weak axis: sigma = M_y / W_el,z = 100 / 80.5.
    double lo = 0, hi = 0;
    Stresses_Under_My(100, &lo, &hi);
    EXPECT_NEAR(hi, 100 / 80.5, 100 / 80.5 * 0.002);
    EXPECT_NEAR(lo, -100 / 80.5, 100 / 80.5 * 0.002);
}

TEST_F(SectionGenerator, ClosedFormulaBars) {
    // Round bar D = 4 cm: W = pi D³/32 = 6.28319, A = 4 pi; sigma = M / W, tau = 1.5 V / A (the
    // resultant shear force on 1.5 / A).  Force type 1 is kept as 5, 2 as 6.
    const struct {
        int force_type, stored;
    } types[] = {{1, 5}, {2, 6}, {7, 7}};
    for (const auto& t : types) {
        ASSERT_EQ(Calc(SECTION_TYPE_ROUND_BAR, 0, Text(""), {4, 0}, t.force_type), 0);
        EXPECT_EQ(Get_Generator_Tables()->force_type, t.stored) << t.force_type;
    }
    EXPECT_EQ(Get_Generator_Tables()->given_values, 1);
    Calc_DWQB_Section_Stresses(0, 6, 8, 0, 100, 0, 0, 0);
    const double* e = Get_Generator_Tables()->extremes;
    EXPECT_NEAR(e[GENERATOR_SIGMA_MAX], 100 / (kPi * 64 / 32), 1e-4);
    EXPECT_NEAR(e[GENERATOR_TAU_MAX], 1.5 * 10 / (4 * kPi), 1e-4);

    // Flat bar 10 wide and 2 high under type 7: checked about both axes with their own moduli,
    // W_y = 10 * 2²/6 and W_z = 2 * 10²/6: sigma = 100/6.667 + 100/33.333 = 18.
    ASSERT_EQ(Calc(SECTION_TYPE_FLAT_BAR, 0, Text(""), {10, 2}, 7), 0);
    EXPECT_EQ(Get_Generator_Tables()->force_type, GENERATOR_FORCES_SHEAR_RESULTANT);
    Calc_DWQB_Section_Stresses(0, 0, 0, 0, 100, 100, 0, 0);
    EXPECT_NEAR(Get_Generator_Tables()->extremes[GENERATOR_SIGMA_MAX], 18.0, 1e-9);
}

TEST_F(SectionGenerator, GivenSectionValues) {
    // A = 0.005 m², I_y = 1e-4 m⁴, W at the bottom 5e-4 m³ and at the top 6e-4 m³, in cm: 50,
    // 10000, -500 and 600.  Two stress points: sigma = M_y / W = 1200/600 = 2 and 1200/-500.
    ASSERT_EQ(Calc(SECTION_TYPE_GIVEN, 0, Text(""), {0.005f, 1e-4f, 5e-4f, 6e-4f}, 3), 0);
    EXPECT_NEAR(Results().A, 50, 1e-4);
    EXPECT_NEAR(Results().I_y, 10000, 0.01);
    double lo = 0, hi = 0;
    Stresses_Under_My(1200, &lo, &hi);
    EXPECT_NEAR(hi, 2.0, 1e-5);
    EXPECT_NEAR(lo, -2.4, 1e-5);
    // Placed by (1, 2) without a turn: the centroid and the points move with it.
    const double placement[3] = {1, 2, 0};
    ASSERT_EQ(Calc(SECTION_TYPE_GIVEN, 0, Text(""), {0.005f, 1e-4f, 5e-4f, 6e-4f}, 3, placement), 0);
    EXPECT_NEAR(Results().y_s, 1, 1e-12);
    EXPECT_NEAR(Results().z_s, 2, 1e-12);
    EXPECT_NEAR(Get_Generator_Tables()->points[0].y, 1, 1e-12);

    // A flat bar 2 wide and 10 high turned by 90 degrees lies flat: under M_y it bends about its
    // weak axis, sigma = M_y / (10 * 2²/6) = 100 / 6.667 = 15 (standing it would be 100 / 33.33).
    const double turned[3] = {0, 0, kPi / 2};
    ASSERT_EQ(Calc(SECTION_TYPE_FLAT_BAR, 0, Text(""), {2, 10}, 2, turned), 0);
    Stresses_Under_My(100, &lo, &hi);
    EXPECT_NEAR(std::max(std::fabs(lo), std::fabs(hi)), 15.0, 1e-9);
}

TEST_F(SectionGenerator, PlacedSectionIsShiftedAndTurnedAboutItsCentre) {
    // A parametric I 20 high and 10 wide, moved by (5, 0) and turned by 90 degrees: its centroid
    // (0, 0) goes to (0, 5), its height lies along y.
    const double placement[3] = {5, 0, kPi / 2};
    ASSERT_EQ(Calc(1, 0, Text(""), {20, 10, 1, 1}, 2, placement), 0);
    const DWQBResults& r = Results();
    EXPECT_NEAR(r.y_s, 0.0, 1e-9);
    EXPECT_NEAR(r.z_s, 5.0, 1e-9);
    EXPECT_NEAR(r.y_max - r.y_min, 20.0, 1e-9);
    EXPECT_NEAR(r.z_max - r.z_min, 10.0, 1e-9);
}

// A section list file of one thin-walled I (flanges 10 x 1 at z = -10 and 10, web 0.5 thick)
// and a block of 101 nodes.
class ImportedSectionFile : public SectionGenerator {
protected:
    void SetUp() override {
        SectionGenerator::SetUp();
        std::string text = "\n#Q000001\n 1 0 /\n 'Blechtraeger' /\n 6 /\n";
        const double nodes[6][2] = {{-5, -10}, {0, -10}, {5, -10}, {-5, 10}, {0, 10}, {5, 10}};
        for (int i = 0; i < 6; ++i)
            text += " " + std::to_string(i + 1) + " " + std::to_string(nodes[i][0]) + " " +
                    std::to_string(nodes[i][1]) + " /\n";
        text += " 5 /\n 1 1 2 1.0 /\n 2 2 3 1.0 /\n 3 2 5 0.5 /\n 4 4 5 1.0 /\n 5 5 6 1.0 /\n";
        text += "\n#Q000002\n 1 0 /\n 'Zuviel' /\n 101 /\n";
        list_ = std::tmpfile();
        std::fputs(text.c_str(), list_);
        std::rewind(list_);
    }
    void TearDown() override {
        std::fclose(list_);
        SectionGenerator::TearDown();
    }
    FILE* list_ = nullptr;
};

TEST_F(ImportedSectionFile, IsBuiltFromItsBlock) {
    // Outline analysis: flanges 10 x 1 and the web 0.5 x 19 between them: A = 29.5, I_y =
    // 2 (10/12 + 10 * 100) + 0.5 * 19³/12 = 2287.458.
    Get_DWQB_Model()->DWQBOutlineMode = 1;
    ASSERT_EQ(Calc(SECTION_TYPE_IMPORTED, 0, Text("#Q000001"), {}, 2, nullptr, list_), 0);
    EXPECT_STREQ(Get_DWQB_Model()->DWQBModelName, "Blechtraeger");
    EXPECT_NEAR(Results().A, 29.5, 1e-9);
    EXPECT_NEAR(Results().I_y, 2287.458, 1e-3);
    EXPECT_EQ(Get_Generator_Tables()->point_count, 5 * GENERATOR_POINTS_PER_LINE);
    double lo = 0, hi = 0;
    Stresses_Under_My(1000, &lo, &hi);
    EXPECT_NEAR(hi, 1000 * 10.5 / 2287.458, 1e-4);  // at the flange faces z = +-10.5
    EXPECT_EQ(Messages(), "");
}

TEST_F(ImportedSectionFile, FailuresGive99) {
    const struct {
        const char* key;
        bool with_file;
        const char* message;
    } cases[] = {
        {"#Q000002", true, " Es sind zuviele Knoten im Z3-UVID-Profil vorhanden.\n"},
        {"#Q000003", true, ""},  // no such block
        {"#Q000001", false, ""},  // no file
    };
    for (const auto& c : cases) {
        Invalidate_DWQB_Section_Cache();
        EXPECT_EQ(Calc(SECTION_TYPE_IMPORTED, 0, Text(c.key), {}, 2, nullptr, c.with_file ? list_ : nullptr),
                  SECTION_GENERATOR_IMPORT_FAILED)
            << c.key;
        EXPECT_EQ(Messages(), c.message) << c.key;
    }
}

// The profile manager available with a database of an IPE 300, an angle L 100 x 10 and a round
// bar of 40 mm; the values only from the outlines (no catalogue values).
class DatabaseProfiles : public SectionGenerator {
protected:
    void SetUp() override {
        SectionGenerator::SetUp();
        exec_.Write("Deredud.exe", "#!/bin/sh\n", true);
        Write_Record("IPE300", 'D', 1, {30, 15, 0.71f, 1.07f, 53.81f}, 1.5f, 0);
        Write_Record("L100X10", 'L', 5, {10, 10, 1, 1, 19.15f}, 1.2f, 0.6f);
        Write_Record("RD40", 'O', 70, {4, 4, 0, 0, 12.57f}, 0, 0);
        Enable_Profile_Manager();
        Set_Generator_Value_Options(0);
    }
    void Write_Record(const char* name, int letter, int kind, std::vector<float> v, float r1, float r2) {
        ProfileDatabaseRecord r{};
        r.first_name = const_cast<char*>(name);
        r.second_name = const_cast<char*>(name);
        r.type_letter = letter;
        r.byte3 = kind;
        for (std::size_t i = 0; i < v.size(); ++i) r.values[i] = v[i];
        r.values[OUTLINE_DB_R1] = r1;
        r.values[OUTLINE_DB_R2] = r2;
        FILE* f = std::fopen(data_folder_.File("ProfilData.bin").c_str(), "ab");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(Write_Profile_Database_Record(f, &r, 3), 0);
        std::fclose(f);
    }
    TempFolder exec_, data_folder_;
    ScopedEnv exec_env_{"EXEC", exec_.path()};
    ScopedEnv database_{"DATA", data_folder_.path()};
};

// The graphic commands that one print call writes into a fresh stream.
template <typename Print>
std::string Printed(Print print) {
    FILE* f = std::tmpfile();
    print(f);
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

// A database profile is drawn from its outline model, the solid round bar (no outline model) as
// a round bar of its first value; a name the database does not hold draws nothing.
TEST_F(DatabaseProfiles, PrintedByNameAsTheirOutlineOrAsRoundBar) {
    const std::string ipe = Printed([](FILE* f) { Print_Database_Profile_Graphic(f, "IPE300", 1, 1, 5, 5); });
    ProfileOutlineModel* model = Make_Database_Profile_Outline_Model(Get_Profile_Database_Record("IPE300"));
    ASSERT_NE(model, nullptr);
    const std::string direct = Printed([&](FILE* f) { Print_Profile_Outline_Graphic(f, model, 1, 1, 5, 5); });
    Free_Profile_Outline_Model(model);
    EXPECT_FALSE(ipe.empty());
    EXPECT_EQ(ipe, direct);
    EXPECT_EQ(Make_Database_Profile_Outline_Model(Get_Profile_Database_Record("RD40")), nullptr);
    EXPECT_EQ(Printed([](FILE* f) { Print_Database_Profile_Graphic(f, "RD40", 1, 1, 5, 5); }),
              Printed([](FILE* f) { Print_Round_Bar_Profile_Graphic(f, 4.0, 1, 1, 5, 5); }));
    EXPECT_EQ(Printed([](FILE* f) { Print_Database_Profile_Graphic(f, "HEB999", 1, 1, 5, 5); }), "");
}

TEST_F(DatabaseProfiles, RolledProfilesAreBuiltFromTheirOutlines) {
    ASSERT_EQ(Is_Profile_Manager_Available(), 1);
    // IPE 300 with its four root fillets: A 53.81 cm², I_y 8356 cm⁴ (EN 10365).
    ASSERT_EQ(Calc(SECTION_TYPE_ROLLED, PROFILE_DATABASE_RESULT, Text("IPE300")), 0);
    EXPECT_NEAR(Results().A, 53.81, 0.01);
    EXPECT_NEAR(Results().I_1, 8356, 8356 * 0.002);

    // L 100 x 10 (its second line runs against the outline's): the legs 10 x 1 and 9 x 1, the
    // root fillet adding (1 - pi/4) 1.2² and the two toe fillets taking (1 - pi/4) 0.6² each:
    // A = 19 + 0.21460 (1.44 - 0.72) = 19.1545 cm² (EN 10056-1 prints 19.15 cm²).
    ASSERT_EQ(Calc(SECTION_TYPE_ROLLED, PROFILE_DATABASE_RESULT, Text("L100X10")), 0);
    EXPECT_NEAR(Results().A, 19.1545, 1e-3);
    // The rows of the plate elements come from the analysis: two outstands.
    for (int row = 0; row < 2; ++row) {
        const int kind = Get_DWQB_Section_Line_Stresses(row, nullptr, nullptr, nullptr);
        EXPECT_TRUE(kind == GENERATOR_PLATE_FREE_START || kind == GENERATOR_PLATE_FREE_END) << row << ": " << kind;
    }

    // A round bar of the database, whose width equals its diameter, is solid: A = pi 2² =
    // 12.566 cm², W = pi 4³/32 = 6.2832 cm³.
    ASSERT_EQ(Calc(SECTION_TYPE_ROLLED, PROFILE_DATABASE_RESULT, Text("RD40"), {}, 1), 0);
    EXPECT_NEAR(Results().A, 4 * kPi, 1e-4);
    double lo = 0, hi = 0;
    Stresses_Under_My(100, &lo, &hi);
    EXPECT_NEAR(hi, 100 / (2 * kPi), 1e-4);
}

}  // namespace
