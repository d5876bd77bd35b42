// The input protocol shows what the checks take: the fatigue notch-category table lists the
// points the validation makes anew (not those a file stored), the ribs' cut-out is printed as the
// validation widens it, a rib reaching into the far flange's fillet is named with the full height
// the checks take (in the list and in a batch run), and the girder's steel is one grade
// (a file whose position grade and girder-profile material contradict is refused with a German
// message instead of being printed with the one and checked with the other).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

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

    // A load on the top flange brought in by a plate 20 mm thick, ribs 120 × 20 under it, welded
    // with a = 5 (web) and 4 mm (flanges), the whole list at level 2.
    void Ribs_Under_A_Plate() {
        record.crane_runway = 0;
        record.wheel_load_position = 0, record.s_s = 200;
        record.load_introduction.load_kind = 1;
        record.load_introduction.t_p_or_b_eff = 20.0, record.load_introduction.a_w = 5.0;
        record.load_introduction.with_ribs = 1;
        record.transverse_stiffeners = 1;
        record.transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 120, 20, 0, 0, 0, 0);
        record.transverse_weld_web = 5.0, record.transverse_weld_flange = 4.0;
        record.print_settings.detail_level = 2;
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

// The example of 163 (HE 300 B, root radius r = 27 mm, EN 10365) with ribs whose cut-out is given
// as 10 mm: the rib cannot reach into the fillet, so the check takes c_st,q = max(10, 27) = 27 mm;
// the input protocol prints the entered 10 mm and the 27 mm taken with the reason, and the file
// keeps 10 mm (once the 27 mm was saved without a word).
TEST_F(ProtocolAsChecked, RibCutOutIsCheckedWidenedToTheFillet) {
    ASSERT_TRUE(Read_Example(163));
    Ribs_Under_A_Plate();
    record.transverse_cutout = 10.0;
    const std::string list = List();
    EXPECT_NE(list.find("Aussparung an der Quersteife c╬\\st,q╬r = 10.0 mm\n"_cp), std::string::npos);
    EXPECT_NE(list.find("Aussparung an der Quersteife: eingegeben c╬\\st,q╬r = 10.0 mm < Trägerausrundung r = 27.0 mm;"_cp),
              std::string::npos);
    EXPECT_NE(list.find("gerechnet wird mit c╬\\st,q╬r = 27.0 mm"_cp), std::string::npos);
    EXPECT_DOUBLE_EQ(record.transverse_cutout, 10.0);
    // The rib check takes it: b_1 = b_R - r_R = 120 - 27 = 93 mm (110 mm with the 10 mm, a contact
    // width the rib cannot have), l_1 = l_R - 2 r_R = (300 - 2·19) - 54 = 208 mm.
    EXPECT_NE(list.find("b╬\\1╬r = b╬\\R╬r−r╬\\R╬r = 93.0 mm"_cp), std::string::npos);
    EXPECT_NE(list.find("l╬\\1╬r = l╬\\R╬r−2"_cp + std::string(MultiplyDotText) + "r╬\\R╬r = 208.0 mm"_cp),
              std::string::npos);
}

// A rib not given a cut-out clears the larger fillet: a welded girder 300 × 11, flanges 300 × 19,
// its upper welds a = 7 mm (leg 7·√2 = 9.90 mm), the lower ones 4 mm (5.66 mm), the load on the
// upper flange: c = 1.5·9.90 = 14.85 mm, printed and taken by the rib check, b_1 = 120 - 14.85 =
// 105.15 mm (the check took 1.5·5.66 = 8.49 mm of the lower flange, b_1 = 111.5 mm, under the
// 14.8 mm printed).
TEST_F(ProtocolAsChecked, RibWithoutCutOutClearsTheLargerFillet) {
    ASSERT_TRUE(Read_Example(163));
    ProfileRecord g = Make_Profile(PROFILE_I, 300, 11, 300, 19, 300, 19);
    g.material = record.girder_profile.material;
    g.a_o = 7, g.a_u = 4;
    Copy_Profile_Record(&g, &record.girder_profile);
    Check_Profile_Record(&record.girder_profile, nullptr, 0, "");
    Ribs_Under_A_Plate();
    record.transverse_cutout = 0.0;
    const std::string list = List();
    EXPECT_NE(list.find("Aussparung an der Quersteife c╬\\st,q╬r = 14.8 mm"_cp), std::string::npos);
    EXPECT_NE(list.find("b╬\\1╬r = b╬\\R╬r−r╬\\R╬r = 105.2 mm"_cp), std::string::npos);
    EXPECT_NE(list.find("r╬\\R╬r = r╬\\st╬r = 14.8 mm"_cp), std::string::npos);
    EXPECT_EQ(record.transverse_cutout, 0.0);  // the file keeps "not given"
}

// A rib whose length reaches into the far flange's fillet ends where it cannot stand free: it is
// a full-height rib.  The example of 163 (HE 300 B: h = 300, t_f = 19, r = 27 mm, so h_w = 300 -
// 2·19 = 262 mm and h_w - r = 235 mm) with ribs 120 × 20, cut-out c = 30 mm, welded to the web
// (5 mm) and to the flanges (4 mm):
// - l = 234 mm ends in the web: two-sided, l_1 = l - c = 204.0 mm, e_H = l - l_1/3 = 166.0 mm,
//   a cantilever of 2 l = 468.0 mm; the web keeps its patch-loading check;
// - l = 250 mm is kept in the record and printed as entered, and computed as the full-height rib:
//   three-sided, l_R = h_w = 262.0 mm, l_1 = 262 - 2·30 = 202.0 mm, e_H = 262.0 mm, buckling length
//   0.75 h_w = 196.5 mm (welded to both flanges, EN 1993-1-5 9.4(2)), no patch loading of the
//   web; its rib utilisation is that of l = 262 mm.  (The rib check once took it as ending in the
//   web while the patch check was dropped as for a full-height rib.)
TEST_F(ProtocolAsChecked, RibIntoTheFarFilletIsCheckedOverTheFullHeight) {
    const std::string D = MultiplyDotText;
    const std::string note_1 = "Länge der Rippen: eingegeben l╬\\st,q╬r = 250.0 mm > h╬\\w╬r−r = 262.0−27.0 = 235.0 mm;"_cp;
    const std::string note_2 = "gerechnet wird mit l╬\\st,q╬r = h╬\\w╬r = 262.0 mm, da die Rippen am anderen Flansch in die "_cp
                               "Ausrundung reichen: sie stehen über die volle Steghöhe."_cp;
    const std::string no_patch = "kein Querlastbeulen des Stegs";
    auto run = [&](double l, int input_protocol, std::string* list) {
        EXPECT_TRUE(Read_Example(163));
        Ribs_Under_A_Plate();
        record.transverse_cutout = 30.0;
        record.transverse_profile.b_fo = l;
        record.print_settings.input_parameters = input_protocol;
        *list = List();
        EXPECT_DOUBLE_EQ(record.transverse_profile.b_fo, l) << "kept as entered";
        return record.load_introduction.U_ribs;
    };
    auto count = [](const std::string& list, const std::string& part) {
        int n = 0;
        for (std::size_t at = list.find(part); at != std::string::npos; at = list.find(part, at + 1)) ++n;
        return n;
    };
    std::string short_list, long_list, full_list, quiet_list;
    const double U_short = run(234.0, 1, &short_list);
    EXPECT_NE(short_list.find("l╬\\R╬r = l╬\\st╬r = 234.0 mm,  l╬\\1╬r = l╬\\R╬r−r╬\\R╬r = 204.0 mm,  "_cp
                              "e╬\\H╬r = l╬\\R╬r−l╬\\1╬r/3 = 166.0 mm"_cp),
              std::string::npos);
    EXPECT_NE(short_list.find("Knicklänge l = 2"_cp + D + "l╬\\R╬r = 468.0 mm"_cp), std::string::npos);
    EXPECT_EQ(short_list.find("Länge der Rippen"_cp), std::string::npos);
    EXPECT_EQ(short_list.find(no_patch), std::string::npos);

    const double U_long = run(250.0, 1, &long_list);
    EXPECT_NE(long_list.find("Länge l╬\\st,q╬r = 250.0 mm"_cp), std::string::npos);
    EXPECT_EQ(count(long_list, note_1), 1);
    EXPECT_EQ(count(long_list, note_2), 1);
    EXPECT_NE(long_list.find("dreiseitiger Rippenanschluss"), std::string::npos);
    EXPECT_NE(long_list.find("l╬\\R╬r = h−2"_cp + D + "t╬\\f╬r = 262.0 mm,  l╬\\1╬r = l╬\\R╬r−2"_cp + D +
                             "r╬\\R╬r = 202.0 mm,  e╬\\H╬r = l╬\\R╬r = 262.0 mm"_cp),
              std::string::npos);
    EXPECT_NE(long_list.find("Knicklänge l = 0.75"_cp + D + "h╬\\w╬r = 196.5 mm"_cp), std::string::npos);
    EXPECT_NE(long_list.find(no_patch), std::string::npos);
    EXPECT_EQ(long_list.find("Rippe endet im Steg"), std::string::npos);

    const double U_full = run(262.0, 1, &full_list);
    EXPECT_GT(U_full, 0.0);
    EXPECT_NEAR(U_long, U_full, 1e-9);
    EXPECT_GT(std::fabs(U_short - U_full), 1e-3);
    EXPECT_EQ(full_list.find("Länge der Rippen"_cp), std::string::npos);

    // without the input protocol the note stands among the checks' lines, once
    EXPECT_NEAR(run(250.0, 0, &quiet_list), U_full, 1e-9);
    EXPECT_EQ(count(quiet_list, note_1), 1);
    EXPECT_EQ(count(quiet_list, note_2), 1);
}

// The same ribs read from a file and run in batch: the reader takes l = 250 mm (a length between
// h_w - r = 235 and h_w = 262 mm that files hold), the run leaves the file as it was, and its list
// is the list of a rib not given a length (the default h_w) but for the entered length in the
// input protocol and the note naming both.
TEST_F(ProtocolAsChecked, RibIntoTheFarFilletReadsAndRunsInBatch) {
    auto file = [&](double l) {
        EXPECT_TRUE(Read_Example(163));
        Ribs_Under_A_Plate();
        record.transverse_cutout = 30.0;
        record.transverse_profile.b_fo = l;
        return Text_Written_By([&](FILE* f) {
            EXPECT_EQ(Write_Position_Input(f, &record), 0);
            EXPECT_EQ(Write_Position_NAD(f), 0);
        });
    };
    const std::string entered = file(250.0), not_given = file(0.0);
    PositionRecord back{};
    EXPECT_EQ(Read_Position_Text(entered, &back), POSITION_INPUT_READ);
    EXPECT_DOUBLE_EQ(back.transverse_profile.b_fo, 250.0);
    Free_Position_Record(&back);
    auto batch = [](const std::string& input) {
        TempFolder folder;
        std::ofstream(folder.file("P001_01.TXT")) << "1:Rippen\n";
        std::ofstream(folder.file("P001_01.INP"), std::ios::binary) << input;
        const std::string source = STEGBLECH_SOURCE_DIR;
        const std::string command = "cd '" + folder.path() + "' && env STEGBLECH_APPLICATION=163 EXEC=" + source +
                                    "/data/exec DATA=" + source + "/data DRAM=" + folder.path() + " TEMP=" +
                                    folder.path() + " STEGBLECH_PRIVATE_DATAPATH=" + folder.path() + " " +
                                    STEGBLECH_PROGRAM + " P001 0 1 1 -refresh >/dev/null 2>/dev/null";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
        std::ifstream in(folder.file("P001_01.INP"), std::ios::binary), out(folder.file("P001_01.OLI"), std::ios::binary);
        const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, input) << "the run leaves the input file as it was";
        return std::string((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    };
    // the list without the lines that hold one of the parts
    auto without = [](const std::string& list, const std::vector<std::string>& parts) {
        std::string kept, line;
        std::istringstream in(list);
        while (std::getline(in, line)) {
            bool drop = false;
            for (const std::string& part : parts) drop = drop || line.find(part) != std::string::npos;
            if (!drop) kept += line + "\n";
        }
        return kept;
    };
    const std::string list = batch(entered), reference = batch(not_given);
    EXPECT_NE(list.find("Länge l╬\\st,q╬r = 250.0 mm"_cp), std::string::npos);
    EXPECT_NE(reference.find("Länge l╬\\st,q╬r = 262.0 mm"_cp), std::string::npos);
    EXPECT_NE(list.find("Länge der Rippen: eingegeben l╬\\st,q╬r = 250.0 mm"_cp), std::string::npos);
    EXPECT_NE(list.find("gerechnet wird mit l╬\\st,q╬r = h╬\\w╬r = 262.0 mm"_cp), std::string::npos);
    const std::vector<std::string> protocol = {"Quersteifen zur Aussteifung der Lasteinleitung"};
    EXPECT_EQ(without(list, {"Quersteifen zur Aussteifung der Lasteinleitung", "Länge der Rippen"_cp,
                             "gerechnet wird mit l"}),
              without(reference, protocol));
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

// The faces of 160's transverse stiffeners: the input protocol names the reading, and every I_st
// line of the check takes and names the same one.  The example (a file of version 22, which does
// not say) reads as one face, as it was computed: flat 180 × 20 on the web 1500 × 12 (S355,
// 15 ε t_w = 15·0.8136·12 = 146.45 mm), I_st = 20·180³/12 = 972.00 cm⁴ alone and 2670.31 cm⁴
// with its strip about their common centroid.  As a pair, one flat on each face, about the web's
// mid-plane: 2 (972.0 + 36·(9 + 0.6)²) = 8579.52 cm⁴ alone, and with the strip b_sl = 20 +
// 2·146.45 = 312.90 mm on that plane + 31.290·1.2³/12 = 4.51 cm⁴: 8584.03 cm⁴; e_max = 6 + 180 =
// 186 mm.  The end post stays two double-sided stiffeners either way (2 A_st = 72.00 cm²).
TEST_F(ProtocolAsChecked, TransverseStiffenerFacesOneReadingInTheList) {
    const struct {
        int faces;
        std::vector<std::string> parts, absent;
    } cases[] = {
        {TRANSVERSE_ONE_FACE,
         {"Anordnung der Quersteifen: einseitig am Steg", "I╬\\st╬r = 972.00 cm╬/4╬r (einseitig, Steife allein)"_cp,
          "I╬\\st╬r = 2670.31 cm╬/4╬r (einseitig, mit 2"_cp,
          "Die Auflagersteife ist doppelseitig auszuführen, auch wenn die Quersteifen im Feld einseitig sind."_cp,
          "A╬\\st╬r = 72.00 cm²"_cp},
         {"beidseitig,", "Anordnung der Quersteifen: beidseitig"}},
        {TRANSVERSE_BOTH_FACES,
         {"Anordnung der Quersteifen: beidseitig (je ein Profil auf jeder Stegseite)",
          "I╬\\st╬r = 8579.52 cm╬/4╬r (beidseitig, Steifenpaar um die Stegmittelebene)"_cp, "e╬\\max╬r = 186.0 mm"_cp,
          "I╬\\st╬r = 8584.03 cm╬/4╬r (beidseitig, Steifenpaar mit 2"_cp, "A╬\\st╬r = 72.00 cm²"_cp},
         {"einseitig,", "einseitig am Steg", "doppelseitig auszuführen"_cp}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Read_Example(160));
        EXPECT_EQ(record.transverse_faces, TRANSVERSE_ONE_FACE);
        record.transverse_faces = c.faces;
        record.print_settings.detail_level = 2;
        const std::string list = List();
        for (const std::string& part : c.parts) EXPECT_NE(list.find(part), std::string::npos) << c.faces << ": " << part;
        for (const std::string& part : c.absent) EXPECT_EQ(list.find(part), std::string::npos) << c.faces << ": " << part;
    }
}
