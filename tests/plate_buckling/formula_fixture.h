// Fixture of the EN 1993-1-5 formula tests: a clean print-list writer and verdict words, the
// national-annex module reading the shipped sets of the repository ("Deutschland" on first use,
// η = 1.2) with a fresh DRAM, the stiffener width mode and the stiffness flag at their start values.  Plates and
// flat-bar stiffeners are built from their dimensions; Print_Lines gives the text lines written
// into the print list so far, each without the blank the writer puts in front of every line.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/base.h"
#include "nad/nad.h"
#include "platform/platform.h"
#include "plate_buckling/plate_buckling.h"
#include "printlist/print_list_capture.h"
#include "printlist/printlist.h"
#include "section_records/section_records.h"
#include "test_support.h"

class FormulaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_OLI_Writer();
        Reset_Verdict_Words();
        Reset_NAD_Module();
        Set_Batch_Refresh_Flag(0);
        setenv("DATA", (std::string(STEGBLECH_SOURCE_DIR) + "/data").c_str(), 1);
        setenv("DRAM", dram.path().c_str(), 1);
        Reset_Stiffener_Width_Mode();
        Reset_Stiffener_Stiffness_Flag();
    }
    void TearDown() override {
        Reset_NAD_Module();
        Reset_Stiffener_Width_Mode();
        Reset_Stiffener_Stiffness_Flag();
    }

    // A steel plate (E 210000, ν 0.3) of thickness t, width b and length a with yield strength f_y.
    static PlateRecord Plate(double t, double b, double a, double f_y = 355.0) {
        PlateRecord plate;
        Reset_Plate_Record(&plate);
        plate.thickness = t;
        plate.width = b;
        plate.length = a;
        plate.material.f_y = f_y;
        plate.material.E = 210000.0;
        plate.material.nu = 0.3;
        return plate;
    }

    // A flat-bar stiffener h × t standing on the plate with its section values.
    static ProfileRecord Flat_Bar(double h, double t) {
        ProfileRecord p;
        Reset_Profile_Record(&p);
        p.type = PROFILE_FLAT_BAR;
        p.h = h;
        p.t_w = t;
        p.A = h * t;
        p.z_s = h / 2.0;
        p.y_s = -t / 2.0;
        p.I_y = t * h * h * h / 12.0;
        p.I_z = h * t * t * t / 12.0;
        p.I_T = h * t * t * t / 3.0 * (1.0 - 0.63 * t / h);
        return p;
    }

    // Welded I girder 1040 high, web 1000 × 10, flanges b_f × 20, of f_y, with its section values:
    // A = 2·20 b_f + 10 000, I_y = 2·20 b_f·510² + 10·1000³/12, W_pl = 2·20 b_f·510 + 10·1000²/4.
    static ProfileRecord I_Girder(double f_y, double b_f = 300) {
        ProfileRecord p;
        Reset_Profile_Record(&p);
        p.type = PROFILE_I;
        p.h = 1040;
        p.t_w = 10;
        p.b_fo = p.b_fu = b_f;
        p.t_fo = p.t_fu = 20;
        p.d_w = 1000;
        p.c_fo = p.c_fu = (b_f - 10) / 2;
        p.A = 2 * b_f * 20 + 10000;
        p.z_s = 520;
        p.I_y = 2 * b_f * 20 * 510.0 * 510.0 + 10 * 1e9 / 12;
        p.W_pl_y = 2 * b_f * 20 * 510.0 + 10 * 1e6 / 4;
        p.material.f_y = f_y;
        return p;
    }

    // A group of count flat bars h × t.
    static BucklingStiffenerGroup Group(int count, double h, double t) {
        BucklingStiffenerGroup g;
        Reset_Buckling_Stiffener_Group(&g);
        g.count = count;
        g.stiffener = Flat_Bar(h, t);
        return g;
    }

    // η of EN 1993-1-5 5.1(2) in the active national-annex set.
    static void Set_Eta(double eta) { Get_NAD_EC3()->parts.eta = eta; }
    // The shipped neutral set, whose flags word is 0 (no national rules).
    static void Use_Neutral_Set() { ASSERT_EQ(Select_NAD_By_Name("EC-Standardparameter"), 0); }

    std::vector<std::string> Print_Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(list->Text());
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line[0] == ' ') lines.push_back(line.substr(1));
        return lines;
    }
    // The number after key in the last print line holding it; NaN without one.
    double Last_Printed(const std::string& key) const {
        double value = std::nan("");
        for (const std::string& l : Print_Lines()) {
            const size_t at = l.find(key);
            if (at != std::string::npos) value = std::stod(l.substr(at + key.size()));
        }
        return value;
    }
    // Forgets what was written so far (a fresh print list for the next case).
    void Clear_List() {
        Reset_OLI_Writer();
        list = std::make_unique<PrintListCapture>();
    }

    FILE* f() const { return list->stream(); }

    TempFolder dram;
    std::unique_ptr<PrintListCapture> list = std::make_unique<PrintListCapture>();
    const std::string D = MultiplyDotText;
    const std::string OK = Get_Verdict_Ok();
    const std::string NOT_OK = Get_Verdict_Not_Ok();
    const std::string FAILED = Get_Verdict_Failed_Marks();
    const std::string WARN = Get_Verdict_Warning_Marks();
};
