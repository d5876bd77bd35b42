// The input protocol shows what the checks take: the fatigue notch-category table lists the
// points the validation makes anew (not those a file stored), and the girder's steel is one grade
// (a file whose position grade and girder-profile material contradict is refused with a German
// message instead of being printed with the one and checked with the other).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/platform.h"
#include "shell/position_fixture.h"

namespace {

class ProtocolAsChecked : public PositionFixture {
protected:
    std::string List() {
        Reset_OLI_Heading_Writer();
        return Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
    }

    // The notch-category table of a list, from its title to its end.
    static std::string Notch_Table(const std::string& list) {
        const std::size_t from = list.find("Kerbfälle: Ermüdungsfestigkeiten"_cp);
        if (from == std::string::npos) return "";
        const std::size_t to = list.find("#END_OF_TEXT", from);
        return list.substr(from, to - from);
    }

    static void Set_List_Grade(MaterialRecord* m, int grade) {
        Reset_Material_Record(m);
        m->grade = grade;
        Check_Material_for_Thickness(m, 0.0, nullptr, 0, "");
    }
};

// The example of 162: HE 400 A (h = 390, b = 300, t_w = 11, t_f = 19, r = 27), S235, crane
// runway.  Its table as the checks take it (the stored points are up to date) holds
//   point 1 at the top flange's edge, y = -b/2 = -150, z = 0: rolled section, EN 1993-1-9
//     Table 8.1 detail 2: delta sigma_C = 160 N/mm² (no shear, no wheel stress at the edge);
//   point 5 at the web's root, y = -t_w/2 = -5.5, z = t_f + r = 19 + 27 = 46: Table 8.1 detail 2
//     160, shear Table 8.1 details 6/7 delta tau_C = 100, vertical wheel stress of a rolled
//     section's web Table 8.10 detail 1 delta sigma_C,z = 160.
// A file that stored no points, or a stale category, printed the header alone or the stale value
// above the checks of the regenerated points.
TEST_F(ProtocolAsChecked, NotchTableShowsTheRegeneratedPoints) {
    ASSERT_TRUE(Read_Example(162));
    const std::string reference = Notch_Table(List());
    ASSERT_NE(reference.find("    1  -150.0     0.0   160.0     0.0     0.0  am Obergurt"), std::string::npos) << reference;
    ASSERT_NE(reference.find("    5    -5.5    46.0   160.0   100.0   160.0  am Trägersteg        8.1(2) 8.1(6) 8.10(1)"_cp),
              std::string::npos)
        << reference;

    const struct {
        const char* what;
        void (*stale)(FatigueParameters&);
    } cases[] = {
        {"no stored points",
         [](FatigueParameters& f) {
             f.notch_point_count = 0;
             for (NotchPoint& p : f.notch_points) Reset_Notch_Point(&p);
         }},
        {"stale category of point 1 (71, Table 8.5)",
         [](FatigueParameters& f) {
             f.notch_points[0].delta_sigma_x_Rd = 71.0;
             std::snprintf(f.notch_points[0].detail_text, NOTCH_DETAIL_TEXT_SIZE, "%s", "8.5(1)");
         }},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Read_Example(162));
        c.stale(record.fatigue);
        const std::string table = Notch_Table(List());
        EXPECT_EQ(table, reference) << c.what;
        EXPECT_EQ(table.find("71.0"), std::string::npos) << c.what;
    }
}

// One steel, one grade, in all three variants: the profile S355 (f_y = 355 N/mm² for t <= 40 mm,
// EN 1993-1-1 Table 3.1) under a position grade S235 (235 N/mm²) is an input error naming both;
// the same grade in both computes and prints it.
TEST_F(ProtocolAsChecked, ContradictingGirderGradesAreRefused) {
    for (int application : {160, 162, 163}) {
        ASSERT_TRUE(Read_Example(application));
        Set_List_Grade(&record.girder_material, 0);          // S235
        Set_List_Grade(&record.girder_profile.material, 2);  // S355
        const std::string list = List();
        EXPECT_NE(list.find("Stahlsorte der Position (S235, f╬\\y╬r = 235.0 N/mm²) und Werkstoff des "_cp
                            "Trägerprofils (S355, f╬\\y╬r = 355.0 N/mm²) widersprechen sich"_cp),
                  std::string::npos)
            << application;
        EXPECT_NE(list.find("Fehler in den Eingabedaten"), std::string::npos) << application;
        EXPECT_EQ(record.check_error, 1) << application;
        EXPECT_NE(std::strstr(record.input_error, "widersprechen sich"), nullptr) << application;

        ASSERT_TRUE(Read_Example(application));
        Set_List_Grade(&record.girder_material, 2);
        Set_List_Grade(&record.girder_profile.material, 2);
        const std::string same = List();
        EXPECT_EQ(same.find("widersprechen sich"), std::string::npos) << application;
        EXPECT_NE(same.find("S355"), std::string::npos) << application;
    }
}

}  // namespace
