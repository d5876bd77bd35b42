// The shipped example positions examples/160, 162 and 163 (P001_01.INP): 162 and 163 are written
// by the program's own writer from the record built here, so the files always hold what the
// writer writes.  STEGBLECH_WRITE_EXAMPLES=1 writes them anew into the source tree (after a change
// of the writer or of an example); otherwise the test checks that the shipped file is exactly what
// the writer gives.  160 is the file the program saves when its example is entered through the
// pages: a welded plate girder, web 1500 x 12, flanges 400 x 25, S355, two flat longitudinal
// stiffeners 120 x 12 on the web (h/t = 10: I_T/I_p = t²/h² = 1.0 % > 5.3 f_y/E = 0.90 %, so
// torsional buckling of the flats is excluded), transverse stiffeners every 2.5 m, three load
// combinations.
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "shell/position_fixture.h"

namespace {

std::string Example_Path(int application) {
    return std::string(STEGBLECH_SOURCE_DIR) + "/examples/" + std::to_string(application) + "/P001_01.INP";
}

std::string Read_Whole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Set_Row(LoadRow& row, const char* name, double N_kN, double My_kNm, double Vz_kN) {
    std::snprintf(row.name, sizeof row.name, "%s", name);
    row.N = N_kN * 1e3;
    row.My = My_kNm * 1e6;
    row.Vz = Vz_kN * 1e3;
}

// Rolled crane-runway girder HE 400 A of the shipped table (the variant's preset) with an A 75
// rail fixed shear-rigid with HV bolts (the preset fastening), crane class S2, two load
// combinations of the runway and a wheel load of 110 kN.
void Build_162(PositionRecord& r) {
    r.rail.kind = RAIL_FORM_A;
    r.rail.size_index = 3;  // A 75
    r.rail.wear = 2;
    Calc_Rail_Properties(&r.rail);
    // The load tables first: their set-up clears the crane block (wheel load, eccentricity).
    Init_Load_Tables(&r, 2);
    r.F_z_Ed = 110000.0;
    r.e_y = 0.0;
    r.transverse_stiffeners = 1;
    r.transverse_spacing = 6000.0;
    Set_Row(r.force_rows[0], "", 0.0, 180.0, 0.0);
    Set_Row(r.force_rows[1], "", 0.0, -40.0, 0.0);
}

// The same girder and rail in the load-introduction variant: a wheel on the top flange.
void Build_163(PositionRecord& r) {
    r.crane_runway = 1;
    r.wheel_load_position = 0;
    Set_Rail_Defaults(&r.rail);
    r.rail.kind = RAIL_FORM_A;
    r.rail.size_index = 3;
    Calc_Rail_Properties(&r.rail);
    r.F_z_Ed = 110000.0;
    r.F_z_Ed_uls = 150000.0;
    r.load_introduction.check_sls = 1;
    r.transverse_stiffeners = 0;
}

}  // namespace

class ExamplePositionsTest : public PositionFixture {
protected:
    // The example of the application as the writer writes it, with its national-annex section.
    std::string Example_Text(int application) {
        PositionRecord& r = Defaults(application);
        if (application == 162) Build_162(r);
        if (application == 163) Build_163(r);
        return Text_Written_By([&](FILE* f) {
            EXPECT_EQ(Write_Position_Input(f, &r), 0);
            EXPECT_EQ(Write_Position_NAD(f), 0);
        });
    }
};

TEST_F(ExamplePositionsTest, ShippedInputFilesAreWhatTheWriterWrites) {
    const bool write = std::getenv("STEGBLECH_WRITE_EXAMPLES") != nullptr;
    // 160 is the file the program saves when the example is entered through its pages (the
    // entry test of the plate-buckling variant compares it byte for byte): read and written again
    // it stays as it is.
    {
        Use_Application(160);
        FILE* f = std::fopen(Example_Path(160).c_str(), "r");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(Read_Position_Input(f, &record), POSITION_INPUT_READ);
        Read_Position_NAD(f);
        std::fclose(f);
        const std::string again = Text_Written_By([&](FILE* out) {
            EXPECT_EQ(Write_Position_Input(out, &record), 0);
            EXPECT_EQ(Write_Position_NAD(out), 0);
        });
        EXPECT_EQ(Read_Whole(Example_Path(160)), again);
        // the values the example was built with
        EXPECT_DOUBLE_EQ(record.girder_profile.h, 1550.0);
        EXPECT_DOUBLE_EQ(record.stiffener_groups[0].first_distance, 325.0);
        EXPECT_DOUBLE_EQ(record.transverse_spacing, 2500.0);
        ASSERT_EQ(record.force_count, 3);
        EXPECT_DOUBLE_EQ(record.force_rows[1].My, 4100e6);
    }
    for (int application : {162, 163}) {
        const std::string text = Example_Text(application);
        Free_Position_Record(&record);
        record = PositionRecord{};
        if (write) {
            std::ofstream(Example_Path(application), std::ios::binary) << text;
            continue;
        }
        EXPECT_EQ(Read_Whole(Example_Path(application)), text) << application;
    }
}

// Read back, the shipped crane-runway examples hold the wheel loads their builders set (the
// fatigue variant keeps no ultimate wheel load).
TEST_F(ExamplePositionsTest, ShippedFilesHoldTheirWheelLoads) {
    const struct {
        int application;
        double F_z_Ed, F_z_Ed_uls;  // N
    } cases[] = {{162, 110000.0, 0.0}, {163, 110000.0, 150000.0}};
    for (const auto& c : cases) {
        Free_Position_Record(&record);
        record = PositionRecord{};
        Use_Application(c.application);
        FILE* f = std::fopen(Example_Path(c.application).c_str(), "r");
        ASSERT_NE(f, nullptr) << c.application;
        EXPECT_EQ(Read_Position_Input(f, &record), POSITION_INPUT_READ) << c.application;
        std::fclose(f);
        EXPECT_DOUBLE_EQ(record.F_z_Ed, c.F_z_Ed) << c.application;
        EXPECT_DOUBLE_EQ(record.F_z_Ed_uls, c.F_z_Ed_uls) << c.application;
    }
}
