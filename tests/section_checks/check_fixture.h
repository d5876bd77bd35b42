// Fixture of the section-check tests: clean print-list writer and verdict words, the national
// annex and profile access of the shipped data (DATA at the repository's data, so rolled profiles
// come from DATA/PROFIL), a fresh DRAM, no profile manager, and clean check settings, generator,
// grade list and plastic-method table.  Input makes the check input of a parametric shape.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "base/base.h"
#include "catalogues/catalogues.h"
#include "nad/nad.h"
#include "platform/platform.h"
#include "printlist/print_list_capture.h"
#include "printlist/printlist.h"
#include "section_checks/plastic_method_hooks.h"
#include "section_checks/section_checks.h"
#include "section_engine/section_engine.h"
#include "section_records/section_records.h"
#include "test_support.h"

class CheckFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_OLI_Writer();
        Reset_Verdict_Words();
        Reset_Platform();
        Reset_NAD_Module();
        Set_Batch_Refresh_Flag(0);
        Reset_Profile_Access();
        Reset_Profile_Database();
        outline_mode = Get_DWQB_Model()->DWQBOutlineMode;
        startup_flag = Get_DWQB_Model()->DWQBStartupFlag;
        setenv("DATA", (std::string(STEGBLECH_SOURCE_DIR) + "/data").c_str(), 1);
        setenv("DRAM", dram.path().c_str(), 1);
        unsetenv("EXEC");
        Reset_Section_Check_Settings();
        Reset_Section_Generator();
        Install_Plastic_Method_Hooks(nullptr);
    }
    void TearDown() override {
        Reset_Section_Check_Settings();
        Install_Plastic_Method_Hooks(nullptr);
        Reset_Profile_Section_Descriptor();
        Reset_Material_Grade_Ids();
        Reset_Steel_Grades();
        Reset_Section_Generator();
        Reset_Profile_Access();
        Reset_Profile_Database();
        Get_DWQB_Model()->DWQBOutlineMode = outline_mode;
        Get_DWQB_Model()->DWQBStartupFlag = startup_flag;
        Reset_NAD_Module();
        Reset_Platform();
    }

    // The grade number of S235 in the EN grade table (the check adds bit 16 for EN 1993-1-1).
    static int S235() { return Get_Steel_Grade_Library_Id(0); }
    static int S355() { return Get_Steel_Grade_Library_Id(2); }

    // The check input of a parametric shape of the descriptor kind with the parameter vector P
    // (cm: h, b, t_w, t_f, ...), options all 0.
    static SectionCheckInput Input(int kind, std::vector<double> P, int grade) {
        P.resize(DESCRIPTOR_PARAMETERS, 0.0);
        SectionDescriptor d;
        Init_Section_Descriptor(&d);
        Init_Section_Descriptor_Shape(&d, grade, 100, kind, 0, P.data(), P.data());
        SectionCheckInput in{};
        in.code_word = SECTION_CHECK_CODE_UNSET;
        in.shape_kind = -1;
        EXPECT_EQ(Make_Section_Calc_Input(&d, 0.5, &in.calc.header, in.calc.dims, in.calc.text), 1);
        in.code_word = SECTION_CHECK_CODE_MADE;
        Release_Section_Descriptor(&d);
        return in;
    }
    // The check input of a rolled profile by name.
    static SectionCheckInput Rolled(const char* name, int grade) {
        SectionDescriptor d;
        Init_Section_Descriptor(&d);
        Init_Section_Descriptor_Profile(&d, grade, 100, name);
        SectionCheckInput in{};
        in.shape_kind = -1;
        EXPECT_EQ(Make_Section_Calc_Input(&d, 0.5, &in.calc.header, in.calc.dims, in.calc.text), 1);
        in.code_word = SECTION_CHECK_CODE_MADE;
        Release_Section_Descriptor(&d);
        return in;
    }
    // Option fields holding the same set for every rule set.
    static void Set_Options(SectionCheckInput* in, int method, int ct, int elastic, int extras) {
        in->options[CHECK_OPTION_METHOD] = Make_Check_Option(method);
        in->options[CHECK_OPTION_CT] = Make_Check_Option(ct);
        in->options[CHECK_OPTION_ELASTIC] = Make_Check_Option(elastic);
        in->options[CHECK_OPTION_EXTRAS] = Make_Check_Option(extras);
    }

    // The text lines of the print list, each without the writer's leading blank.
    static std::vector<std::string> Lines_Of(const PrintListCapture& capture) {
        std::vector<std::string> lines;
        std::istringstream in(capture.Text());
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line[0] == ' ') lines.push_back(line.substr(1));
        return lines;
    }
    std::vector<std::string> Print_Lines() const { return Lines_Of(list); }
    FILE* f() const { return list.stream(); }

    PrintListCapture list;
    TempFolder dram;
    int outline_mode = 0;
    int startup_flag = 0;
};
