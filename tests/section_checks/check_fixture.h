// Fixture of the section-check tests: the record tests' fixture (print list, shipped data with
// DATA/PROFIL, no profile manager) with clean check settings, generator, grade list and
// plastic-method table.  Input and Rolled make check inputs of parametric shapes and rolled
// profiles.
#pragma once

#include <string>
#include <vector>

#include "section_checks/plastic_method_hooks.h"
#include "section_checks/section_checks.h"
#include "section_records/records_fixture.h"

// The three parts of a check input: head, dimension record and profile text.
struct TestSection {
    SectionCheckHead head{};
    SectionDimensionRecord record{};
    char text[SECTION_TEXT_SIZE] = {};
};

class CheckFixture : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        // as in the program, where every profile record is reset through it: from here on the
        // section engine works on the sections' outlines
        Init_Profile_Manager_Access(nullptr);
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
        RecordsFixture::TearDown();
    }

    // The grade number of S235 in the EN grade table (the check adds bit 16 for EN 1993-1-1).
    static int S235() { return Get_Steel_Grade_Library_Id(0); }
    static int S355() { return Get_Steel_Grade_Library_Id(2); }

    // The check input of a parametric shape of the descriptor kind with the parameter vector P
    // (cm: h, b, t_w, t_f, ...), options all 0.
    static TestSection Input(int kind, std::vector<double> P, int grade) {
        P.resize(DESCRIPTOR_PARAMETERS, 0.0);
        SectionDescriptor d;
        Init_Section_Descriptor(&d);
        Init_Section_Descriptor_Shape(&d, grade, 100, kind, 0, P.data(), P.data());
        TestSection t = Made_From(d, grade);
        Release_Section_Descriptor(&d);
        return t;
    }
    // The check input of a rolled profile by name.
    static TestSection Rolled(const char* name, int grade) {
        SectionDescriptor d;
        Init_Section_Descriptor(&d);
        Init_Section_Descriptor_Profile(&d, grade, 100, name);
        TestSection t = Made_From(d, grade);
        Release_Section_Descriptor(&d);
        return t;
    }
    static TestSection Made_From(const SectionDescriptor& d, int grade) {
        TestSection t;
        t.head.shape_kind = -1;
        t.head.grade_id = grade;
        EXPECT_EQ(Make_Section_Calc_Input(&d, 0.5, &t.head.calc, t.record.dims, t.text), 1);
        t.head.code_word = 2;
        return t;
    }
    // Option fields holding the same set for every rule set.
    static void Set_Options(TestSection* in, int method, int ct, int elastic, int extras) {
        in->record.check_options[CHECK_OPTION_METHOD] = Make_Check_Option(method);
        in->record.check_options[CHECK_OPTION_CT] = Make_Check_Option(ct);
        in->record.check_options[CHECK_OPTION_ELASTIC] = Make_Check_Option(elastic);
        in->record.check_options[CHECK_OPTION_EXTRAS] = Make_Check_Option(extras);
    }
};
