// Fixture of the section-check tests: the records fixture (clean print list, platform, DATA at
// the shipped data) with the section engine, its generator, masks and iteration state fresh and
// in outline mode, and two user materials of known strength: steel with f_y = 235 N/mm² and
// E = 210000 N/mm² at every thickness, and an aluminium alloy with f_0 = 250 N/mm² and
// E = 70000 N/mm².  Builders of the inputs and of the node/line models that the cases share
// (on the sections of the engine tests).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/base.h"
#include "catalogues/catalogues.h"
#include "general_section/general_section.h"
#include "section_checks/section_checks.h"
#include "section_engine/dwqb_section_fixtures.h"
#include "section_engine/section_engine.h"
#include "section_records/records_fixture.h"

class SectionChecksFixture : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        Reset_Section_Generator();
        Reset_DWQB_Model();
        Get_DWQB_Model()->DWQBOutlineMode = 1;
        Get_DWQB_Model()->DWQBStartupFlag = 0;
        Reset_Mask_Integration_Globals();
        Reset_Mask_Iteration();
        Reset_Powell_Solver();
        Reset_DWQB_Plastic_Moduli();
        SteelGradeRecord steel{0, "S235 test", 210000, 81000, 0.3, 1.2e-5, 235, 235, 1000, 1000, 360, 0.8};
        steel_id = Add_User_Steel_Grade(&steel);
        AluminiumGradeRecord alu{};
        alu.name = alu.alloy = alu.temper = "test";
        alu.t_to = 1000, alu.E = 70000, alu.G = 27000, alu.nu = 0.3, alu.f0 = 250, alu.fu = 270;
        alu.buckling_class = "A";
        alu_id = Add_User_Alu_Grade(&alu);
    }
    void TearDown() override {
        Reset_DWQB_Model();
        Reset_DWQB_Plastic_Moduli();
        Reset_Section_Generator();
        Reset_Mask_Integration_Globals();
        Reset_Mask_Iteration();
        Clear_User_Steel_Grades();
        Clear_User_Alu_Grades();
        RecordsFixture::TearDown();
    }

    // The section text of a profile name (blank prefix, or '-' for a turned profile).
    static std::string Text(const std::string& name = "", char mark = ' ') {
        std::string text(SECTION_TEXT_SIZE - 1, ' ');
        text[0] = mark;
        text.replace(SECTION_TEXT_PREFIX, name.size(), name);
        return text;
    }
    // The head of a parametric section of the type code (or a rolled profile with its source
    // code) in the fixture's steel.
    SectionCheckHead Head(int type_code, int catalogue = 0) const {
        return SectionCheckHead{0, steel_id, SectionCalcHeader{5, catalogue, type_code, 0}, 0};
    }
    // A dimension record with d0 .. d7.
    static SectionDimensionRecord Dims(std::vector<float> d) {
        SectionDimensionRecord r{};
        for (std::size_t i = 0; i < d.size() && i < SECTION_CALC_DIMENSIONS; ++i) r.dims[i] = d[i];
        return r;
    }

    // Analyses a node/line model of the engine tests in outline mode; the analysis result.
    static int Analyse(const dwqb_test::Section& section) {
        return dwqb_test::Analyse(section, 1);
    }
    // One line of length h along z with thickness b: the rectangle b x h, centred.
    static int Analyse_Rectangle(double b, double h) {
        return Analyse({"rectangle", {{1, 0, -h / 2}, {2, 0, h / 2}}, {{1, 1, 2, b}}});
    }
    // Welded I: flanges b x t_f, web h_w x t_w between them (outer height h_w + 2 t_f), each
    // flange of two lines meeting the web (lines 1 to 4), the web line 5.
    static int Analyse_Welded_I(double b, double t_f, double h_w, double t_w) {
        return Analyse(dwqb_test::ISection(b, h_w + t_f, t_f, t_w));
    }

    // The print-list lines written since the last call.
    std::vector<std::string> New_Lines() {
        std::vector<std::string> all = Print_Lines();
        std::vector<std::string> part(all.begin() + static_cast<long>(seen_), all.end());
        seen_ = all.size();
        return part;
    }

    int steel_id = 0;
    int alu_id = 0;

private:
    std::size_t seen_ = 0;
};
