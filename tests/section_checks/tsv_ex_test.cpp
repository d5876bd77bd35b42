// Extended TSV: without a hook table (the system installs none) every entry point reports that
// the method is not available; with a test evaluator installed, the input handed over (the
// warping test of a welded I and of a box), the line list it returns and the print lines; the
// marks of a section and the list helpers.
#include "section_checks/tsv_ex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "section_checks_fixture.h"

namespace {

// A test evaluator: records its input, answers with a load factor of 2 and two lines.
struct Evaluator {
    int creates = 0, evaluates = 0;
    // The value Create was called with, compared with the yield strength 23.5 in the warping test.
    double key = 0;
    TSVExInput input{};
    SectionInternalForces forces{};
    uint32_t flags_in = 0;
    // Evaluate ORs these bits into the result flags, so by default the result carries a load
    // factor that the printer shows as f_pl.
    uint32_t flags_out = TSV_EX_FLAG_LOAD_FACTOR;
    int lines = 2;
};
// The hooks are plain functions without an object, so they record into this one global; SetUp
// resets it before each test.
Evaluator evaluator;

intptr_t Create(const double* value, intptr_t) {
    // Counting the calls shows whether a handle is reused or made anew. The 42 is an arbitrary
    // token that Evaluate checks.
    ++evaluator.creates;
    evaluator.key = *value;
    return 42;
}

// The token 42 owns nothing, so there is nothing to free.
void Release(intptr_t, intptr_t) {}

int Evaluate(intptr_t handle, void* a1, void* a2, void* a3, void* a4, void* a5, intptr_t) {
    ++evaluator.evaluates;
    // A foreign handle counts as a call but leaves the recorded input and the result untouched.
    if (handle != 42) return 0;
    // Input and forces are copied, because the assertions read them after the call has returned.
    evaluator.input = *static_cast<TSVExInput*>(a1);
    evaluator.forces = *static_cast<SectionInternalForces*>(a2);
    (void)a3;
    auto* r = static_cast<TSVExResult*>(a4);
    // Taken before the evaluator's own bits are added, so flags_in holds just what the caller had
    // set.
    evaluator.flags_in = r->flags;
    r->flags |= evaluator.flags_out;
    r->f_pl = 2.0, r->U_pl = 0.5;
    r->B_lim = 3000;
    r->V_y = 1.5, r->V_z = 12.25, r->M_y = 4567, r->M_z = -89;
    auto** out = static_cast<TSVExLineList**>(a5);
    // A caller that wants no lines passes null, and then nothing is allocated.
    if (out) {
        // The list comes from the library's own allocator, so the test can release it with
        // Free_TSV_Ex_Line_List. A new list has count 0, hence the count is set next.
        TSVExLineList* list = Alloc_TSV_Ex_Line_List(nullptr, evaluator.lines);
        list->count = evaluator.lines;
        for (int i = 0; i < list->count; ++i) {
            TSVExLineResult& l = list->items[i];
            l = TSVExLineResult{};
            // Two differing lines: i = 0 gives id 3 with sub-index 1, printed as "3b"; i = 1 gives
            // id 4 with sub-index -1, printed as "4", and kind 1, printed as a weld.
            l.line_id = 3 + i;
            l.kind = i == 1 ? 1 : 0;
            l.sub_index = i == 0 ? 1 : -1;
            l.angle = 0.5 * i;
            l.V_y = 1, l.V_z = 2, l.T = 300;
            l.U_tau = 0.25, l.U_1 = 0.125, l.U = 0.375;
            l.y_s = -1.5, l.z_s = 2.25, l.w_s = 10, l.t = 1, l.b = 20;
            l.N = 50, l.M_y = 600, l.M_z = -700;
        }
        *out = list;
    }
    return 1;
}

DWQBHookTable table{Create, Evaluate, Release, 0};

class TSVEx : public SectionChecksFixture {
protected:
    void SetUp() override {
        SectionChecksFixture::SetUp();
        evaluator = Evaluator{};
    }
    void TearDown() override {
        // The installed table outlives a test; it is taken out here so that the next one starts
        // without hooks, as NotAvailableWithoutHookTableOrOutlineMode needs.
        Install_DWQB_Hook_Table(nullptr);
        Release_DWQB_Hook_Handle();
        SectionChecksFixture::TearDown();
    }
    const SectionStrengths strengths{23.5, 23.5};
};

TEST_F(TSVEx, NotAvailableWithoutHookTableOrOutlineMode) {
    ASSERT_EQ(Analyse_Welded_I(20, 2, 46, 1), 0);
    const SectionInternalForces f{100, 0, 0, 0, 0, 0, 0, 0};
    TSVExResult r;
    // Preset to nonzero bits, so that the zero below proves the failing call resets the result;
    // U_pl = -1 then stands for "no utilisation".
    r.flags = 0xFFFF;
    TSVExLineList* lines = nullptr;
    EXPECT_EQ(Check_TSV_Ex(&f, &strengths, nullptr, &r, &lines), 0);
    EXPECT_EQ(r.flags, 0u);
    EXPECT_EQ(r.U_pl, -1.0);
    EXPECT_EQ(lines, nullptr);
    EXPECT_EQ(Print_TSV_Ex_Section_Lines(this->f(), 0, nullptr), 0);
    EXPECT_TRUE(Print_Lines().empty());

    // From here the table is present but outline mode and outline option are both off: the check
    // must give up before it reaches the evaluator, so evaluates stays 0.
    Install_DWQB_Hook_Table(&table);
    Get_DWQB_Model()->DWQBOutlineMode = 0;
    Get_DWQB_Model()->DWQBOptions &= ~DWQB_OPTION_OUTLINE;
    EXPECT_EQ(Check_TSV_Ex(&f, &strengths, nullptr, &r, &lines), 0);
    EXPECT_EQ(evaluator.evaluates, 0);
    EXPECT_EQ(Check_TSV_Ex(&f, &strengths, nullptr, nullptr, &lines), 0);
    EXPECT_EQ(Check_TSV_Ex(nullptr, &strengths, nullptr, &r, &lines), 0);
}

TEST_F(TSVEx, WarpingTestOfTheInput) {
    // I_w <= L² I_T / 2.4e6 neglects warping.  Welded I: I_w = I_z,f h²/2 = (2 * 20³/12) 48²/2
    // = 1.536e6 cm⁶ against 100² * 122/2.4e6 = 0.51: warping counts.  A square box has I_w = 0.
    Install_DWQB_Hook_Table(&table);
    struct Case {
        const char* what;
        bool box;
        uint32_t options;
        // Options expected at the evaluator. The box gains the St Venant bit by the test, unless
        // the no-test bit is set; bits given by the caller, such as 0x100, pass through unchanged.
        uint32_t handed;
    } cases[] = {
        {"I", false, 0, 0},
        {"box", true, 0, TSV_EX_OPTION_ST_VENANT},
        {"box, no test", true, TSV_EX_OPTION_NO_WARPING_TEST, TSV_EX_OPTION_NO_WARPING_TEST},
        {"I, St Venant asked", false, TSV_EX_OPTION_ST_VENANT | 0x100, TSV_EX_OPTION_ST_VENANT | 0x100},
    };
    for (const Case& c : cases) {
        if (c.box)
            ASSERT_EQ(Analyse(dwqb_test::Box(20, 20, 1, 1)), 0);
        else
            ASSERT_EQ(Analyse_Welded_I(20, 2, 46, 1), 0);
        // N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_w: the values differ, so the 7 found in M_w shows
        // that the last field arrives in its place.
        const SectionInternalForces f{10, 1, 2, 3, 4, 5, 6, 7};
        TSVExInput in{};
        in.options = c.options;
        in.L = 100;
        TSVExResult r;
        ASSERT_EQ(Check_TSV_Ex(&f, &strengths, &in, &r, nullptr), 1) << c.what;
        EXPECT_EQ(evaluator.input.options, c.handed) << c.what;
        EXPECT_EQ(evaluator.flags_in, TSV_EX_FLAG_EVALUATED) << c.what;
        EXPECT_EQ(evaluator.forces.M_w, 7) << c.what;
        EXPECT_EQ(evaluator.key, 23.5) << c.what;
    }
    // The handle is made once per analysed section and f_y.
    EXPECT_EQ(evaluator.creates, 4);

    // The input of the section: its method word and the engine's results, L = 100.
    ASSERT_EQ(Analyse_Welded_I(20, 2, 46, 1), 0);
    SectionCheckHead head = Head(99);
    SectionDimensionRecord record{};
    const int mode = 0x123;
    const std::string text = Text("#Q000001");
    ASSERT_EQ(Calc_TSV_Ex_Section_Values(&mode, &head, &record, text.c_str()), 5);
    EXPECT_EQ(record.method_word, 0x123u | TSV_WORD_MARKED);
    TSVExResult r;
    const SectionInternalForces f{10, 0, 0, 0, 0, 0, 0, 0};
    // No input is passed, so options, length and shear centre must come from the record and the
    // analysed model.
    ASSERT_EQ(Check_TSV_Ex_Section(&f, &strengths, &head, &record, nullptr, &r, nullptr), 1);
    EXPECT_EQ(evaluator.input.options, 0x123u | TSV_WORD_MARKED);
    EXPECT_EQ(evaluator.input.L, 100.0);
    EXPECT_EQ(evaluator.input.z_S, Get_DWQB_Model()->results.z_s);
}

TEST_F(TSVEx, SectionMarks) {
    const std::string text = Text();
    struct Case {
        int type, outline, result;
        // Expected method_data[0]: 1 when marked, 0 when types 11 and 12 are refused and cleared,
        // 7 when outline mode is off and the record is left as it was.
        float data;
    } cases[] = {{1, 1, 5, 1.0f}, {99, 1, 5, 1.0f}, {11, 1, 2, 0.0f}, {12, 1, 2, 0.0f}, {1, 0, 2, 7.0f}};
    for (const Case& c : cases) {
        Get_DWQB_Model()->DWQBOutlineMode = c.outline;
        const SectionCheckHead head = Head(c.type);
        SectionDimensionRecord record{};
        record.method_word = 77;
        record.method_data[0] = record.method_data[1] = 7.0f;
        EXPECT_EQ(Calc_TSV_Ex_Section_Values(nullptr, &head, &record, text.c_str()), c.result) << c.type;
        EXPECT_EQ(record.method_data[0], c.data) << c.type;
        // With a null mode the word is the mark alone; a refused section keeps its 77.
        EXPECT_EQ(record.method_word, c.result == 5 ? TSV_WORD_MARKED : 77u) << c.type;
        EXPECT_EQ(Is_TSV_Ex_Section_Supported(&head, &record, text.c_str()), c.result == 5 ? 1 : 0) << c.type;
    }
}

TEST_F(TSVEx, LineList) {
    TSVExLineList* list = Alloc_TSV_Ex_Line_List(nullptr, 3);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count, 0);
    EXPECT_EQ(list->capacity, 3);
    EXPECT_EQ(Find_TSV_Ex_Line_Result(list, 1), nullptr);
    list->count = 2;
    // Both used items get the same id, so the search below must return the first one.
    list->items[0].line_id = 4;
    list->items[1].line_id = 4;
    EXPECT_EQ(Find_TSV_Ex_Line_Result(list, 4), &list->items[0]);
    // Growing keeps the list's address, count and contents; the smaller request further down does
    // not shrink the capacity.
    EXPECT_EQ(Alloc_TSV_Ex_Line_List(list, 10), list);
    EXPECT_EQ(list->capacity, 10);
    EXPECT_EQ(list->count, 2);
    EXPECT_EQ(list->items[1].line_id, 4);
    EXPECT_EQ(Alloc_TSV_Ex_Line_List(list, 5)->capacity, 10);
    Free_TSV_Ex_Line_List(list);
    Free_TSV_Ex_Line_List(nullptr);
    EXPECT_EQ(Find_TSV_Ex_Line_Result(nullptr, 4), nullptr);
}

TEST_F(TSVEx, PrintLines) {
    Install_DWQB_Hook_Table(&table);
    ASSERT_EQ(Analyse_Welded_I(20, 2, 46, 1), 0);
    ASSERT_EQ(Print_TSV_Ex_Section_Lines(f(), 0, "> "), 1);
    // The call takes no forces, yet the evaluator sees N = 100: the geometry lines come from an
    // evaluation the printer starts itself.
    EXPECT_EQ(evaluator.forces.N, 100.0);
    // The writer's blank and the line's own: two blanks in front.  0.5 rad = 28.65 degrees.
    const std::vector<std::string> geometry = {
        " > Linien des Querschnitts:",
        " >   3b:  y╬\\s╬r = -1.50 cm,  z╬\\s╬r = 2.25 cm,  w╬\\s╬r = 10.00 cm╬/2╬r,  t = 1.00 cm,  b = 20.00 cm,  ║ = 0.00 °"_cp,
        " >   4:   y╬\\s╬r = -1.50 cm,  z╬\\s╬r = 2.25 cm,  w╬\\s╬r = 10.00 cm╬/2╬r,  t = 1.00 cm,  b = 20.00 cm,  ║ = 28.65 °"_cp,
    };
    EXPECT_EQ(New_Lines(), geometry);

    // This local hides the fixture's f(), hence this->f() below. M_w = 25000 feeds the imbalance
    // line.
    const SectionInternalForces f{10, 0, 0, 0, 0, 0, 0, 25000};
    TSVExResult r;
    TSVExLineList* lines = nullptr;
    ASSERT_EQ(Check_TSV_Ex(&f, &strengths, nullptr, &r, &lines), 1);
    ASSERT_NE(lines, nullptr);
    // The evaluator does not return this flag; set by hand, it brings the imbalance line and the
    // changed wording of the utilisation.
    r.flags |= TSV_EX_FLAG_NO_WARPING_EQUILIBRIUM;
    // Moments are printed divided by 100, from kNcm to kNm: M_y 4567 becomes 45.67 and T 300
    // becomes 3.00, while forces stay in kN.
    ASSERT_EQ(Print_TSV_Ex_Result(this->f(), 0, nullptr, &f, &r, lines), 1);
    // Imbalance (M_w f_pl - B_lim) * 1e-4 = (25000 * 2 - 3000) * 1e-4 = 4.7 kNm².
    const std::vector<std::string> result = {
        "Schnittgrößen bzgl. yz-Richtung in kN, m:  My = 45.67,  Mz = -0.89,  Vy = 1.50,  Vz = 12.25"_cp,
        "Teilschnittgrößen der Linien des Querschnitts in kN, m:"_cp,
        "  3b:  N = 50.00,  My = 6.00,  Mz = -7.00,  Vy = 1.00,  Vz = 2.00,  T = 3.00",
        "  4:   Schweissnaht:  Vy = 1.00,  Vz = 2.00,  T = 3.00",
        "Ausnutzungen der Linien des Querschnitts",
        "  3b:  U╬\\╠╬r = 0.125,  U╬\\Í╬r = 0.250,  U = 0.375"_cp,
        "  4:   Schweissnaht:  U╬\\Í╬r = U = 0.375"_cp,
        "max. Lastfaktor (plast.): f╬\\pl╬r = 2.000"_cp,
        "Verwölbungsungleichgewicht im Grenzzustand:  úB = 4.700 kNm╬/2╬r"_cp,
        "Ausnutzung (ohne Verwölbungsgleichgewicht):  U╬\\pl╬r = 0.500"_cp,
    };
    EXPECT_EQ(New_Lines(), result);

    // An empty list: the headings only, then the load factor and the utilisation.
    lines->count = 0;
    r.flags &= ~TSV_EX_FLAG_NO_WARPING_EQUILIBRIUM;
    ASSERT_EQ(Print_TSV_Ex_Result(this->f(), 0, "", &f, &r, lines), 1);
    const std::vector<std::string> empty = {
        "Schnittgrößen bzgl. yz-Richtung in kN, m:  My = 45.67,  Mz = -0.89,  Vy = 1.50,  Vz = 12.25"_cp,
        "Teilschnittgrößen der Linien des Querschnitts in kN, m:"_cp,
        "Ausnutzungen der Linien des Querschnitts",
        "max. Lastfaktor (plast.): f╬\\pl╬r = 2.000"_cp,
        "Ausnutzung:  U╬\\pl╬r = 0.500"_cp,
    };
    EXPECT_EQ(New_Lines(), empty);
    // The evaluator allocated the list, but the caller of the check owns it and must free it.
    Free_TSV_Ex_Line_List(lines);
    EXPECT_EQ(Print_TSV_Ex_Result(nullptr, 0, "", &f, &r, nullptr), 0);
}

}  // namespace
