// Weld check record and its validation: the text sub-record with the conversion of older
// versions, the copy, and the normalisation, hole rules, penetration limits, effective length
// and length rule of the validation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "weld_fixture.h"

namespace {

using WeldCheckRecordTest = WeldFixture;

// The text of a stored record with the given version and loading line: the weld and plate lines
// of a written record stand between them.
std::string Record_Text(const WeldCheckRecord& r, int version, const std::string& loading) {
    std::string text = Text_Written_By([&](FILE* f) { Write_Weld_Check_Record(f, &r); });
    std::size_t first = text.find('\n') + 1;
    std::size_t last = text.rfind('\n', text.size() - 2) + 1;
    return " " + std::to_string(version) + "\n" + text.substr(first, last - first) + loading + "\n";
}

TEST_F(WeldCheckRecordTest, RoundTripAndCopy) {
    WeldCheckRecord r = Fillet(5, 200, 2, 20, 15);
    r.side = 2, r.options = WELD_OPTION_DIRECTIONAL, r.input_mode = 1, r.packing_plate = 1, r.packing_thickness = 3;
    r.n_ed = 1, r.mp_ed = 2, r.ms_ed = 3, r.vp_ed = 4, r.vs_ed = 5, r.f_sigma_s = 6, r.f_tau_s = 7, r.f_tau_p = 8;
    r.sigma_s = 9, r.tau_s = 10, r.tau_p = 11, r.f_w_ed_input = 12, r.sigma_w_ed = 13;
    r.reserved_int = 14, r.reserved_double = 15;
    r.l_eff = 200, r.u_max = 0.5;
    std::string text = Text_Written_By([&](FILE* f) { EXPECT_EQ(Write_Weld_Check_Record(f, &r), 0); });
    WeldCheckRecord back;
    Init_Weld_Check_Record(&back);
    ASSERT_EQ(Read_From_Text(text, [&](FILE* f) { return Read_Weld_Check_Record(f, &back); }), 0);
    EXPECT_EQ(Text_Written_By([&](FILE* f) { Write_Weld_Check_Record(f, &back); }),
              Text_Written_By([&](FILE* f) {
                  WeldCheckRecord one_sided = r;
                  one_sided.options |= WELD_OPTION_ONE_SIDED;  // the reader always sets the bit
                  Write_Weld_Check_Record(f, &one_sided);
              }));
    EXPECT_EQ(back.options, WELD_OPTION_DIRECTIONAL | WELD_OPTION_ONE_SIDED);
    EXPECT_DOUBLE_EQ(back.packing_thickness, 3.0);
    EXPECT_DOUBLE_EQ(back.mp_ed, 2.0);
    EXPECT_EQ(back.reserved_int, 14);

    // The copy takes the input, not l_eff, the links or the results.
    WeldCheckRecord copy;
    Copy_Weld_Check_Record(&r, &copy);
    EXPECT_DOUBLE_EQ(copy.vs_ed, 5.0);
    EXPECT_DOUBLE_EQ(copy.plate2.thickness, 15.0);
    EXPECT_DOUBLE_EQ(copy.l_eff, 0.0);
    EXPECT_DOUBLE_EQ(copy.u_max, 0.0);
    EXPECT_EQ(copy.partial_factors, nullptr);
    EXPECT_EQ(copy.check_mode, 0);
}

TEST_F(WeldCheckRecordTest, OlderVersions) {
    WeldCheckRecord r = Fillet(4, 100, 0, 10, 10);
    struct Case {
        const char* what;
        int version;
        std::string loading;  // options, mode, N, Vp, Ms, Vs, F(s), F(ts), F(tp), s, ts, tp, Fw, sw [side pack Mp]
        int side;
        double f_tau_p, weld_length, vs_ed;
        int boxes;
    } cases[] = {
        // versions 2 to 5 kept the side inverted
        {"v5 side 0", 5, " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0", 1, 0, 100, 0, 0},
        {"v5 side 1", 5, " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1 0", 0, 0, 100, 0, 0},
        // a two-sided weld of version 3 with given forces: the root force per seam is doubled
        {"v3 root forces", 3, " 0 1 0 0 0 0 0 0 1000 0 0 0 0 0 1 1", 0, 2000, 100, 0, 1},
        // version 0 kept the weld length where V_s,Ed stands now
        {"v0 weld length", 0, " 0 0 0 0 0 250 0 0 0 0 0 0 0 0", 0, 0, 250, 0, 0},
    };
    for (const auto& c : cases) {
        Reset_Platform();
        WeldCheckRecord back;
        Init_Weld_Check_Record(&back);
        std::string text = Record_Text(r, c.version, c.loading);
        ASSERT_EQ(Read_From_Text(text, [&](FILE* f) { return Read_Weld_Check_Record(f, &back); }), 0) << c.what;
        EXPECT_EQ(back.side, c.side) << c.what;
        EXPECT_DOUBLE_EQ(back.f_tau_p, c.f_tau_p) << c.what;
        EXPECT_DOUBLE_EQ(back.weld.weld_length, c.weld_length) << c.what;
        EXPECT_DOUBLE_EQ(back.vs_ed, c.vs_ed) << c.what;
        EXPECT_EQ(Boxes().size(), static_cast<std::size_t>(c.boxes)) << c.what;
    }
    // No note in the batch run; a short loading line fails.
    Reset_Platform();
    Set_Batch_Refresh_Flag(1);
    WeldCheckRecord back;
    Init_Weld_Check_Record(&back);
    EXPECT_EQ(Read_From_Text(Record_Text(r, 3, cases[2].loading), [&](FILE* f) { return Read_Weld_Check_Record(f, &back); }),
              0);
    EXPECT_TRUE(Boxes().empty());
    Set_Batch_Refresh_Flag(0);
    EXPECT_EQ(Read_From_Text(Record_Text(r, 7, " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1"),
                             [&](FILE* f) { return Read_Weld_Check_Record(f, &back); }),
              1);
}

TEST_F(WeldCheckRecordTest, ValidationOfFilletWelds) {
    // a = 4, l_w = 100, ends deducted: l_eff = 100 - 2 * 4 = 92, nothing printed.
    WeldCheckRecord r = Fillet(4, 100, 0, 10, 10);
    r.weld.full_length = 0;
    EXPECT_EQ(Validate_Weld_Check_Record(&r, f(), 0, 0), 0);
    EXPECT_DOUBLE_EQ(r.l_eff, 92.0);
    EXPECT_TRUE(New_Lines().empty());
    EXPECT_EQ(r.result_bits, 0);
    // With the fulfilled rules the formula line and both length lines close the protocol.
    EXPECT_EQ(Validate_Weld_Check_Record(&r, f(), 0, 1), 0);
    std::vector<std::string> lines = New_Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r−2╬/.╬ra = 92.0 mm"_cp);
    EXPECT_EQ(lines.back(), "wirksame Nahtlänge l╬\\eff╬r = 92.0 mm > 6╬/.╬ra = 24.0 mm  "_cp + Purple_Ok());

    // l_w = 20: l_eff = 12 mm is below 30 mm and 6 a = 24 mm.  The validation goes on, but the
    // weld carries nothing: the failed bit is set.
    r.weld.weld_length = 20;
    EXPECT_EQ(Validate_Weld_Check_Record(&r, f(), 0, 0), 0);
    EXPECT_DOUBLE_EQ(r.l_eff, 12.0);
    EXPECT_EQ(New_Lines().size(), 2u);
    EXPECT_EQ(r.result_bits, WELD_RESULT_FAILED);
}

// EN 1993-1-8 4.3.2.1: a fillet weld joins faces at 60 to 120 degrees.  Below 60 it is a
// partial-penetration butt weld (2), above 120 its resistance is found by testing (3): the weld
// is refused with the reason, never moved to 60 or 120 and verified.  0 stands for 90 (not given).
TEST_F(WeldCheckRecordTest, FilletOpeningAngleOutsideItsRange) {
    struct Case {
        double theta;
        int result;
        const char* line;  // a text the print list must hold ("" for none)
    } cases[] = {
        {50, 1, "Kehlnaht mit Öffnungswinkel ┌ = 50° < 60°: als nicht durchgeschweißte Stumpfnaht nachzuweisen"_cp},
        {59.9, 1, "< 60°"_cp},
        {60, 0, ""},
        {90, 0, ""},
        {0, 0, ""},
        {120, 0, ""},
        {130, 1, "Kehlnaht mit Öffnungswinkel ┌ = 130° > 120°: Tragfähigkeit durch Versuche zu bestimmen"_cp},
    };
    for (const auto& c : cases) {
        WeldCheckRecord r = Fillet(4, 100, 0, 10, 10);
        r.weld.opening_angle = c.theta;
        New_Lines();
        EXPECT_EQ(Validate_Weld_Check_Record(&r, f(), 0, 0), c.result) << c.theta;
        EXPECT_DOUBLE_EQ(r.weld.opening_angle, c.theta < 0.1 ? 90.0 : c.theta) << c.theta;
        bool found = *c.line == '\0';
        for (const auto& line : New_Lines()) found |= line.find(c.line) != std::string::npos;
        EXPECT_TRUE(found) << c.theta;
        // the resistance check ends failed, with no utilisation
        WeldCheckRecord k = Fillet(4, 100, 0, 10, 10);
        k.weld.opening_angle = c.theta;
        EXPECT_EQ(Check_Weld_Resistance(&k, nullptr, 0, 0, ""), c.result) << c.theta;
        EXPECT_EQ((k.result_bits & WELD_RESULT_FAILED) != 0, c.result == 1) << c.theta;
    }
}

// A fillet weld's penetration depth e is kept as entered and taken no deeper than its seams and
// plate 2 allow: each seam keeps at least half its throat above the plates' contact point,
// a' = a - e cos(theta/2) >= a/2 for the left seam, so e <= a/(2 cos(theta/2)), and a'' = a -
// e cos((180° - theta)/2) >= a/2 for the right one, e <= a/(2 sin(theta/2)); a two-sided weld
// leaves a core dt of plate 2 between its two penetrations, e <= (t2 - dt)/2 with dt = 3 mm up
// to t2 = 15 mm, else 0.2 t2.  The list names both depths and the rule.  (A right seam alone was
// once held to the left seam's limit: at 120° e = 4 mm left a'' = 4 - 4 cos 30° = 0.54 mm.)
TEST_F(WeldCheckRecordTest, PenetrationDepthLimits) {
    const std::string D = MultiplyDotText;
    const std::string entered = "Einbrandtiefe: eingegeben e = 10.0 mm > e╬\\max╬r = "_cp;
    const std::string left = "mm, damit die Nahtdicke im Kontaktpunkt a' = a−e"_cp + D + "cos(┌/2) mindestens a/2 = "_cp;
    const std::string right = "mm, damit die Nahtdicke im Kontaktpunkt a'' = a−e"_cp + D + "cos((180°−┌)/2) mindestens a/2 = "_cp;
    const std::string core = ", damit zwischen den Einbränden der beiden Nähte ein Kern von Blech 2 bleibt."_cp;
    struct Case {
        double a, e, theta;
        int side, packing;
        double t2;
        double taken;  // by hand
        int limit;
        std::vector<std::string> note;
    } cases[] = {
        // 4/(2 cos 45°) = 2.828 for either seam; the core (20 - 0.2·20)/2 = 8 mm
        {4, 10, 90, 0, 0, 20, 2 * std::sqrt(2.0), PENETRATION_LEFT_SEAM,
         {entered + "2.8 mm;", "angesetzt wird e = 2.8 " + left + "2.0 mm bleibt."}},
        // left 4/(2 cos 60°) = 4.0, right 4/(2 sin 60°) = 2.309
        {4, 10, 120, 0, 0, 20, 4.0 / std::sqrt(3.0), PENETRATION_RIGHT_SEAM,
         {entered + "2.3 mm;", "angesetzt wird e = 2.3 " + right + "2.0 mm bleibt."}},
        {4, 10, 120, 2, 0, 20, 4.0 / std::sqrt(3.0), PENETRATION_RIGHT_SEAM,
         {entered + "2.3 mm;", "angesetzt wird e = 2.3 " + right + "2.0 mm bleibt."}},
        {4, 10, 120, 1, 0, 20, 4.0, PENETRATION_LEFT_SEAM,
         {entered + "4.0 mm;", "angesetzt wird e = 4.0 " + left + "2.0 mm bleibt."}},
        // t2 = 6 mm: (6 - 3)/2 = 1.5 mm below the seams' 2.828
        {4, 10, 90, 0, 0, 6, 1.5, PENETRATION_PLATE_CORE,
         {entered + "1.5 mm;", "angesetzt wird e = (t╬\\2╬r−út)/2 = 1.5 mm mit út = 3.0 mm (t╬\\2╬r ¾ 15 mm)"_cp + core}},
        // a = 10: seams 7.071; t2 = 16 mm: dt = 3.2, (16 - 3.2)/2 = 6.4 mm
        {10, 10, 90, 0, 0, 16, 6.4, PENETRATION_PLATE_CORE,
         {entered + "6.4 mm;", "angesetzt wird e = (t╬\\2╬r−út)/2 = 6.4 mm mit út = 0.2"_cp + D + "t╬\\2╬r = 3.2 mm"_cp + core}},
        {4, 10, 90, 0, 1, 20, 10.0, PENETRATION_AS_ENTERED, {}},  // a packing plate: no limit
        {4, 2, 90, 0, 0, 20, 2.0, PENETRATION_AS_ENTERED, {}},    // within every limit
        {4, 0, 90, 0, 0, 20, 0.0, PENETRATION_AS_ENTERED, {}},    // none
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.a) + " " + std::to_string(c.theta) + " side " +
                                 std::to_string(c.side) + " t2 " + std::to_string(c.t2);
        WeldCheckRecord r = Fillet(c.a, 100, 0, 20, c.t2);
        r.weld.penetration = c.e, r.weld.opening_angle = c.theta, r.side = c.side, r.packing_plate = c.packing;
        r.packing_thickness = c.packing ? 2.0 : 0.0;
        r.options = WELD_OPTION_ONE_SIDED;
        Validate_Weld_Check_Record(&r, nullptr, 0, 0);
        EXPECT_DOUBLE_EQ(r.weld.penetration, c.e) << what << ": kept as entered";
        int limit = -1;
        EXPECT_NEAR(Fillet_Penetration_As_Taken(&r, &limit), c.taken, 1e-9) << what;
        EXPECT_EQ(limit, c.limit) << what;
        Reset_OLI_Writer();
        PrintListCapture note;
        Write_Fillet_Penetration_Note(note.stream(), &r);
        End_OLI_Paragraph(note.stream());
        EXPECT_EQ(Lines_Of(note), c.note) << what;
    }
}

TEST_F(WeldCheckRecordTest, SlotAndPlugRules) {
    // Slot of width 30 in a 10 mm plate: 30 < 4 * 10 = 40.
    WeldCheckRecord r = Fillet(4, 0, 0, 10, 10);
    r.weld.weld_type = WELD_SLOT, r.weld.slot_diameter = 30, r.weld.slot_length = 100;
    r.n_ed = 1000, r.side = 0, r.input_mode = 2;
    EXPECT_EQ(Validate_Weld_Check_Record(&r, f(), 1, 0), 1);
    std::vector<std::string> expected = {
        "Lochdurchmesser d = 30.0 mm < 4╬/.╬rt = 40.0 mm  "_cp + Not_Ok(),
        "Schlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen,  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert"_cp,
        "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden "_cp +
            std::string(Get_Verdict_Failed_Marks()),
    };
    EXPECT_EQ(New_Lines(), expected);
    std::vector<std::string> boxes = {"Lochdurchmesser d = 30.0 mm < erf d = 40.0 mm"};
    EXPECT_EQ(Boxes(), boxes);
    EXPECT_DOUBLE_EQ(r.l_eff, 140.0);  // 2 (100 - 30), stored all the same
    EXPECT_DOUBLE_EQ(r.n_ed, 0.0);
    EXPECT_EQ(r.side, 1);
    EXPECT_EQ(r.input_mode, 0);

    struct Case {
        double t1, d, a;
        int result;
        const char* line;  // the thickness rule of EN 1993-1-8 4.3.5(5)
    } cases[] = {
        {20, 30, 15, 1, "Dicke der Lochschweißung für t > 16 mm:  a = 15.0 mm < 16.0 mm  "_cp},
        {40, 50, 15, 1, "Dicke der Lochschweißung für t > 32 mm:  a = 15.0 mm < t/2 = 20.0 mm  "_cp},
        {10, 20, 8, 1, "Dicke der Lochschweißung für t ¾ 16 mm:  a = 8.0 mm != t = 10.0 mm  "_cp},
        {10, 20, 10, 0, ""},
    };
    for (const auto& c : cases) {
        WeldCheckRecord p = Fillet(c.a, 0, 0, c.t1, 10);
        p.weld.weld_type = WELD_PLUG, p.weld.slot_diameter = c.d, p.weld.slot_length = c.d;
        EXPECT_EQ(Validate_Weld_Check_Record(&p, f(), 0, 0), c.result) << c.t1;
        std::vector<std::string> lines = New_Lines();
        if (*c.line) {
            ASSERT_EQ(lines.size(), 2u) << c.t1;
            EXPECT_EQ(lines[0], std::string(c.line) + Not_Ok()) << c.t1;
        } else {
            EXPECT_TRUE(lines.empty()) << c.t1;
        }
    }
}

TEST_F(WeldCheckRecordTest, FullPenetrationAndSkippedLimits) {
    WeldCheckRecord r = Fillet(3, 100, 0, 8, 12);
    r.weld.weld_type = WELD_BUTT, r.weld.full_penetration = 1, r.weld.opening_angle = 0;
    EXPECT_EQ(Validate_Weld_Check_Record(&r, f(), 0, 1), 0);
    std::vector<std::string> lines = New_Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "wirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = 8.0 mm"_cp);
    EXPECT_DOUBLE_EQ(r.weld.throat, 3.0);

    // Option 0x04: a plate below every minimum passes, the hole rules still hold.
    WeldCheckRecord p = Fillet(5, 0, 0, 2, 2);
    p.options = WELD_OPTION_SKIP_LIMITS;
    p.weld.weld_type = WELD_PLUG, p.weld.slot_diameter = 5, p.weld.slot_length = 5;
    EXPECT_EQ(Validate_Weld_Check_Record(&p, nullptr, 0, 0), 1);  // d = 5 < 8 + 2
    p.weld.slot_diameter = p.weld.slot_length = 10, p.weld.throat = 2;
    EXPECT_EQ(Validate_Weld_Check_Record(&p, nullptr, 0, 0), 0);
}

}  // namespace
