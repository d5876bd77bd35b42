// The input protocol and the prerequisites: the lines that depend on the variant and its
// switches, and the transverse load of the fatigue variant in kN.
#include "shell/input_protocol.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/load_tables.h"
#include "shell/position_fixture.h"

namespace {

class InputProtocol : public PositionFixture {};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(InputProtocol, PrerequisitesOfThePlateBucklingVariant) {
    struct Case {
        std::function<void(PositionRecord&)> setup;
        std::vector<std::string> present, absent;
        const char* what;
    } cases[] = {
        {[](PositionRecord& r) { r.transverse_stiffeners = 0, r.longitudinal_stiffeners = 0; },
         {"Voraussetzung: Das Blechfeld ist starr gelagert.\n"},
         {"Lokales Beulen", "Klasse 4"},
         "no stiffeners"},
        {[](PositionRecord& r) {
             r.transverse_stiffeners = 0, r.longitudinal_stiffeners = 0, r.plate_buckling.class4_only = 1;
         },
         {"Voraussetzung: Das Blechfeld ist starr gelagert.\n",
          "Der Beulnachweis erfolgt nur f\x81r Querschnitte der Klasse 4.\n"},
         {},
         "class-4 switch"},
        {[](PositionRecord& r) {
             r.longitudinal_stiffeners = 1, r.stiffener_groups[0].count = 1, r.plate_buckling.skip_prerequisites = 1;
             r.plate_buckling.class4_only = 1;
         },
         {"Die Voraussetzungen werden nicht \x81" "berpr\x81" "ft ", "Klasse 4.\n",
          "Voraussetzung: Lokales Beulen der Steifen ist ausgeschlossen.\n"},
         {},
         "prerequisite checks off with stiffeners"},
    };
    for (const Case& c : cases) {
        PositionRecord& r = Defaults(160);
        c.setup(r);
        int wrote = 0;
        const std::string text = Print_List_Of([&](FILE* f) { wrote = Print_Prerequisites(&r, f); });
        EXPECT_EQ(wrote, 1) << c.what;
        for (const std::string& p : c.present) EXPECT_TRUE(Has(text, p)) << c.what << ": " << p;
        for (const std::string& a : c.absent) EXPECT_FALSE(Has(text, a)) << c.what << ": " << a;
    }
    EXPECT_EQ(Print_Prerequisites(&record, nullptr), 0);
}

// A single load on the top flange of a fatigue girder without crane runway: 50 000 N is 50.0 kN,
// the fatigue load F_z (no design value "Ed").
TEST_F(InputProtocol, TransverseLoadOfTheFatigueVariant) {
    PositionRecord& r = Defaults(162);
    r.crane_runway = 0;
    r.wheel_load_position = 0;
    r.F_z_Ed = 50000.0;
    r.s_s = 40.0;
    r.transverse_stiffeners = 1;
    const std::string text = Print_List_Of([&](FILE* f) { Print_Input_Protocol(&r, f, 1, 0); });
    EXPECT_TRUE(Has(text, "Querbelastung auf dem Obergurt:\n"));
    EXPECT_TRUE(Has(text, "vertikale Einzellast F\xCE\\z\xCEr = 50.0 kN,  Lasteinleitungsl\x84nge s\xCE\\s\xCEr = 40.0 mm\n"));
    // Transverse stiffeners of the fatigue girder carry neither the panel nor the load words.
    EXPECT_TRUE(Has(text, "Quersteifen: "));
    EXPECT_FALSE(Has(text, "Beulfelds"));
}

// Every weld throat the page takes (above 0 up to 250 mm) is stated in the input protocol as it
// is taken: one decimal where it has no more, else every digit the file holds.  A throat under
// 0.1 mm was taken and checked but not stated at all.
TEST_F(InputProtocol, StiffenerWeldThroatsAsTaken) {
    const struct {
        double web, flange, longitudinal;
        const char* web_text;
        const char* flange_text;
        const char* longitudinal_text;
    } cases[] = {
        {5.0, 4.0, 6.0, "a\xCE\\st,qw\xCEr = 5.0 mm", "a\xCE\\st,qf\xCEr = 4.0 mm", "a\xCE\\st\xCEr = 6.0 mm"},
        {0.05, 0.09, 0.01, "a\xCE\\st,qw\xCEr = 0.05 mm", "a\xCE\\st,qf\xCEr = 0.09 mm", "a\xCE\\st\xCEr = 0.01 mm"},
        {4.25, 3.5, 5.125, "a\xCE\\st,qw\xCEr = 4.25 mm", "a\xCE\\st,qf\xCEr = 3.5 mm", "a\xCE\\st\xCEr = 5.125 mm"},
    };
    for (const auto& c : cases) {
        PositionRecord& r = Defaults(162);
        r.transverse_stiffeners = 1;
        r.transverse_weld_web = c.web;
        r.transverse_weld_flange = c.flange;
        r.longitudinal_stiffeners = 1;
        r.stiffener_groups[0].count = 1;
        r.stiffener_groups[0].extra_length = c.longitudinal;
        const std::string text = Print_List_Of([&](FILE* f) { Print_Input_Protocol(&r, f, 1, 0); });
        EXPECT_TRUE(Has(text, c.web_text)) << c.web << "\n" << text;
        EXPECT_TRUE(Has(text, c.flange_text)) << c.flange;
        EXPECT_TRUE(Has(text, c.longitudinal_text)) << c.longitudinal;
        Free_Position_Record(&r);
        r = PositionRecord{};
    }
}

// Bottom-flange bending from the crane wheels (EN 1993-6 5.8) enters the fatigue check only for
// an underslung crane; with the wheel on the top flange the driver writes no such stresses.
TEST_F(InputProtocol, BottomFlangeStressesOnlyForWheelsOnTheBottomFlange) {
    for (int position : {0, 1}) {
        PositionRecord& r = Defaults(162);
        r.wheel_load_position = position;
        r.a_R = 3000.0;  // two wheels 3 m apart, clear of the girder ends
        r.check_location = 1;
        r.print_settings.graphic = 0;
        const std::string text = Print_List_Of([&](FILE* f) { Calculate_Position(&r, f, 0); });
        EXPECT_EQ(Has(text, "lokale Spannungen aus der Kranbahn"), position == 1) << position;
        if (position == 0) {
            for (double e : r.crane_load_effects) EXPECT_DOUBLE_EQ(e, 0.0);
        }
        Free_Position_Record(&r);
        r = PositionRecord{};
    }
}

// The patch-loading check of a crane runway's wheel on the top flange verifies the wheel pair
// over a_R as well: the input protocol names the distance in mm, the unit of the check's own
// line (a_R = 1500.0 mm ... die Lasten wirken einzeln), not in the page's cm; without the
// patch-loading check, or for a girder that is no crane runway, it does not.
TEST_F(InputProtocol, WheelSpacingOfThePatchLoadingCheckOnTheTopFlange) {
    const struct {
        int crane, patch;
        bool shown;
    } cases[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}};
    const std::string line = "Abstand der Radachsen a\xCE\\R\xCEr = 1500.0 mm (Doppellast beim Querlastbeulen)\n";
    for (const auto& c : cases) {
        PositionRecord& r = Defaults(163);
        r.crane_runway = c.crane;
        r.wheel_load_position = 0;
        r.a_R = 1500.0;
        r.load_introduction.check_patch_loading = c.patch;
        const std::string text = Print_List_Of([&](FILE* f) { Print_Input_Protocol(&r, f, 1, 0); });
        EXPECT_EQ(Has(text, line), c.shown) << c.crane << " " << c.patch;
        Free_Position_Record(&r);
        r = PositionRecord{};
    }
}

// Two single loads of the kind "Sonstiges" of a girder that is no crane runway: the patch-loading
// check verifies their pair at a_R on either flange, so the input protocol names a_R on both (in
// mm, as the check does); one load (a_R = 0), or a support, which is one load, names none.
TEST_F(InputProtocol, DistanceOfTwoSingleLoadsOnEitherFlange) {
    const struct {
        int kind, bottom;
        double a_R;
        bool shown;
    } cases[] = {
        {LOAD_OTHER, 0, 250.0, true}, {LOAD_OTHER, 1, 250.0, true}, {LOAD_OTHER, 0, 0.0, false},
        {LOAD_SUPPORT, 1, 250.0, false},
    };
    const std::string line = "Abstand zweier Einzellasten a\xCE\\R\xCEr = 250.0 mm (Doppellast beim Querlastbeulen)\n";
    for (const auto& c : cases) {
        PositionRecord& r = Defaults(163);
        r.crane_runway = 0;
        r.load_introduction.load_kind = c.kind;
        r.load_introduction.check_patch_loading = 1;
        r.wheel_load_position = c.bottom;
        r.a_R = c.a_R;
        const std::string text = Print_List_Of([&](FILE* f) { Print_Input_Protocol(&r, f, 1, 0); });
        EXPECT_EQ(Has(text, line), c.shown) << c.kind << " " << c.bottom << " " << c.a_R;
        Free_Position_Record(&r);
        r = PositionRecord{};
    }
}

// The sign line names the sense of M_z wherever the list's tables carry it: M_z > 0 puts the
// right edge of the section as drawn (y pointing to the left) in tension (the stresses of the
// section take that sense: LocalStressPoints.PositiveMzStretchesTheRightEdge).
TEST_F(InputProtocol, SignLineNamesTheSenseOfMzWhereTheTablesCarryIt) {
    const std::string line_y = "Vorzeichen: N > 0 Zug, M\xCE\\y\xCEr > 0 Zug am unteren Rand";
    const std::string with_z = ", M\xCE\\z\xCEr > 0 Zug am rechten Rand; ";
    const struct {
        int application;
        bool biaxial;
        double M_z;  // kNm on the first row
        bool named;
    } cases[] = {
        {162, false, 10.0, true}, {162, false, 0.0, false}, {163, false, -10.0, true}, {163, false, 0.0, false},
        {160, false, 10.0, false},  // the in-plane tables print no M_z
        {160, true, 10.0, true},    // biaxial loading in the reduced-stress method does
    };
    for (const auto& c : cases) {
        PositionRecord& r = Defaults(c.application);
        Init_Load_Tables(&r, 1);
        r.force_rows[0].My = 100e6;
        r.force_rows[0].Mz = c.M_z * 1e6;
        if (r.gzt_rows != nullptr) r.gzt_rows[0].My = 100e6, r.gzt_rows[0].Mz = c.M_z * 1e6;
        r.biaxial_loading = c.biaxial ? 1 : 0;
        if (c.biaxial) r.plate_buckling.method = PLATE_BUCKLING_METHOD_REDUCED_STRESS;
        const std::string text = Print_List_Of([&](FILE* f) { Print_Input_Protocol(&r, f, 1, 0); });
        EXPECT_TRUE(Has(text, line_y)) << c.application << " " << c.M_z << "\n" << text;
        EXPECT_EQ(Has(text, with_z), c.named) << c.application << " " << c.M_z << "\n" << text;
        Free_Position_Record(&r);
        r = PositionRecord{};
    }
}

}  // namespace
