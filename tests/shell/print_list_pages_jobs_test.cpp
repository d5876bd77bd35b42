// The page check of print_list_pages_check.h on connection jobs of each kind built from the
// shipped examples: a column flange with bolt rows beside a stiffener, bolts that fail, a
// prerequisite that fails, a column base within a tolerance and welded joints of each kind, drawn
// at given scales; and a joint's chapter after a partly filled page.
#include <gtest/gtest.h>

#include "print_list_pages_check.h"

namespace {

// Three bolt rows in a column flange stiffened beside the first row (t_f 20 mm, e 50, m 40,
// p 80, m2 45 mm to the stiffener), 60 kN per bolt in each row, with the joint's bolts.
void Pages_Stiffened_Column_Flange_Job(ConnectionJobRecord* job) {
    Set_Connection_Job_Defaults(job);
    job->boltedJointOn = job->weldJointOn = job->tensionTStubOn = job->compressionTStubOn = 0;
    job->designForcesGiven = 1, job->commonMaterial = 0;
    Connection_Example_Beam_Column_Bolts(job, 25000.0, 60000.0, 50.0);
    job->tensionTStubOn = 1;
    TStubRecord& t = job->tensionTStub;
    Reset_TStub_Record(&t);
    Set_TStub_Defaults(&t);
    t.flangeKind = TSTUB_COLUMN_FLANGE;
    t.boltsPerRow = 2, t.rowCount = 3, t.rowsIndividually = 1;
    t.innerRow = 0, t.nextToStiffener = 1;
    t.e = 50.0, t.m = 40.0, t.p = 80.0, t.m2 = 45.0, t.e1 = 0.0, t.mx = 0.0;
    t.flange.thickness = 20.0, t.flange.length = 240.0;
    Set_Material_Defaults(&t.flange.material);
    t.fastener = Connection_Example_Bolt_M20_109();
    t.weldCheckOff = 1;
    for (int r = 0; r < 3; ++r) t.loads[r] = 60000.0;
    Connection_Example_Print_Settings(&job->printSettings);
}

// The stiffened column flange alone, without the regulations and the national annex.
void Pages_Column_Flange_Alone_Job(ConnectionJobRecord* job) {
    Pages_Stiffened_Column_Flange_Job(job);
    job->boltedJointOn = 0;
    job->printSettings.regulations = job->printSettings.national_annex_parameters = 0;
}

// The stiffened column flange at the standard detail level.
void Pages_Column_Flange_Level_1_Job(ConnectionJobRecord* job) {
    Pages_Stiffened_Column_Flange_Job(job);
    job->printSettings.detail_level = 1;
}

// The stiffened column flange drawn at a given scale: at 1:5 its scale caption has a row of its
// own above the drawings; at 1:10 its dimensions of 40 and 45 mm are 4 and 4.5 mm on the paper,
// at 1:20 2 and 2.25 mm, the bolt M20 1 mm across.
template <int Scale>
void Pages_Column_Flange_At_Job(ConnectionJobRecord* job) {
    Pages_Stiffened_Column_Flange_Job(job);
    job->printSettings.scale = Scale;
}

// The joint's bolts alone, per bolt F_v,Ed and F_t,Ed, end distance e1.
void Pages_Bolts_Alone_Job(ConnectionJobRecord* job, double F_v, double F_t, double e1) {
    Set_Connection_Job_Defaults(job);
    job->boltedJointOn = job->weldJointOn = job->tensionTStubOn = job->compressionTStubOn = 0;
    job->designForcesGiven = 1, job->commonMaterial = 0;
    Connection_Example_Beam_Column_Bolts(job, F_v, F_t, e1);
    Connection_Example_Print_Settings(&job->printSettings);
}

// F_v,Ed 200 kN per bolt against F_v,Rd 150.8 kN fails the check.
void Pages_Overloaded_Bolts_Job(ConnectionJobRecord* job) { Pages_Bolts_Alone_Job(job, 200000.0, 50000.0, 50.0); }

// The joint's bolts drawn at 1:20: its end distance of 50 mm and bolt spacing of 80 mm are 2.5 and
// 4 mm on the paper, its plates of 15 mm 0.75 mm thick.  A two-digit text of 0.25 cm is
// 2 · 1303/2048 · 0.25 = 0.318 cm wide, with its gaps 0.318 + 2 · 0.025 = 0.368 cm: "80" fits
// between its extension lines (0.4 cm), "50" (0.25 cm) and "15" (0.075 cm) go outside.
void Pages_Bolts_At_1_20_Job(ConnectionJobRecord* job) {
    Pages_Bolts_Alone_Job(job, 25000.0, 50000.0, 50.0);
    job->printSettings.scale = 20.0;
}

// An end distance of 15 mm, below 1.2 d0 = 26.4 mm (EN 1993-1-8 Table 3.3): the geometry
// prerequisite fails.
void Pages_Short_End_Distance_Job(ConnectionJobRecord* job) { Pages_Bolts_Alone_Job(job, 25000.0, 50000.0, 15.0); }

// The column base of the shipped example with the weld's forces 2.06 times (U 0.500 · 2.06 =
// 1.03) and the compressed flange's 1.2 times (U 0.848 · 1.2 = 1.018), 5 % tolerated.
void Pages_Tolerated_Base_Job(ConnectionJobRecord* job) {
    Build_Base_Plate_Job(job);
    WeldCheckRecord& w = job->weldJoint;
    w.n_ed *= 2.06, w.vp_ed *= 2.06;
    job->compressionTStub.compressionForce *= 1.2;
    job->printSettings.tolerance = 5.0;
}

// The column base's compressed T-stub drawn at a given scale: its chain c1 50 | t 15 | c2 55 mm
// under the base plate is 5 | 1.5 | 5.5 mm on the paper at 1:10.
template <int Scale>
void Pages_Base_At_Job(ConnectionJobRecord* job) {
    Pages_Tolerated_Base_Job(job);
    job->weldJointOn = 0;
    job->printSettings.scale = Scale;
}

// The column base's welds alone (flange t2 = 15 mm on the base plate t1 = 25 mm, 200 mm long)
// as one kind of welded joint, drawn at 1:Scale.  At 1:20 the flange is 0.75 mm and the base
// plate 1.25 mm thick on the paper, the throat a = 5 mm of a fillet weld 0.25 mm: no plate
// number or throat text of 2.5 mm fits in them.
enum PagesWeldKind {
    PAGES_DOUBLE_FILLET,    // fillet welds on both sides of the flange
    PAGES_ONE_FILLET,       // one fillet weld on the left, its eccentricity considered
    PAGES_BUTT_ONE_SIDED,   // single-bevel butt weld through the flange (HV)
    PAGES_BUTT_TWO_SIDED,   // double-bevel butt weld, half the flange from each side (K)
    PAGES_BUTT_IN_LINE_X,   // the plates in line, X seam
    PAGES_BUTT_IN_LINE_V,   // the plates in line, V seam from one side
    PAGES_FILLET_AT_60,     // one fillet weld in the 60 degree corner of a leaning flange
    PAGES_PACKED_FILLET,    // fillet welds on both sides, on a 12 mm packing plate
    PAGES_SLOT,             // slot weld d 20, l 60 in a 5 mm plate
    PAGES_PLUG,             // plug weld d 20 in a 10 mm plate
};

template <int Kind, int Scale>
void Pages_Weld_At_Job(ConnectionJobRecord* job) {
    Build_Base_Plate_Job(job);
    job->compressionTStubOn = 0;
    job->printSettings.scale = Scale;
    WeldCheckRecord& w = job->weldJoint;
    w.n_ed = 100000.0, w.vp_ed = 20000.0;
    if (Kind == PAGES_DOUBLE_FILLET) return;
    if (Kind == PAGES_FILLET_AT_60) {
        w.side = 1, w.weld.opening_angle = 60.0;
        return;
    }
    if (Kind == PAGES_PACKED_FILLET) {
        w.packing_plate = 1, w.packing_thickness = 12.0;
        return;
    }
    if (Kind == PAGES_SLOT || Kind == PAGES_PLUG) {
        w.side = 1;
        w.weld.weld_type = Kind == PAGES_SLOT ? WELD_SLOT : WELD_PLUG;
        w.plate1.thickness = Kind == PAGES_SLOT ? 5.0 : 10.0;
        w.weld.throat = Kind == PAGES_SLOT ? 5.0 : 10.0;
        w.weld.slot_diameter = 20.0, w.weld.slot_length = Kind == PAGES_SLOT ? 60.0 : 20.0;
        return;
    }
    if (Kind == PAGES_ONE_FILLET) {
        w.side = 1, w.options |= WELD_OPTION_ONE_SIDED, w.weld.throat = 7.0;
        return;
    }
    w.weld.weld_type = WELD_BUTT, w.weld.full_penetration = 1, w.weld.throat = 0.0;
    w.side = Kind == PAGES_BUTT_ONE_SIDED || Kind == PAGES_BUTT_IN_LINE_V ? 1 : 0;
    if (Kind == PAGES_BUTT_IN_LINE_X || Kind == PAGES_BUTT_IN_LINE_V) w.weld.opening_angle = 0.0;
}
class PrintListPagesOfConnectionJobs : public TStubFixture {};

}  // namespace

// Connection jobs of every kind beyond the shipped examples: a column flange with three bolt
// rows beside a stiffener, bolts that fail, bolts whose end distance fails the prerequisite, and
// a column base accepted within a tolerance; drawn at given scales, the column flange, the bolts,
// the column base and the welded joints of each kind (fillet welds on one or both sides, also at
// 60 degrees and on a packing plate, butt welds one- and two-sided in T joints and in line, the
// plans of slot and plug welds).
// Each case names a text its list must hold.
TEST_F(PrintListPagesOfConnectionJobs, NothingCutOffOrPrintedOverInFurtherJobs) {
    if (!Have_Tool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    const struct {
        const char* name;
        void (*build)(ConnectionJobRecord*);
        const char* holds;  // code page 850
    } cases[] = {
        {"stiffened column flange, three rows", Pages_Stiffened_Column_Flange_Job, "Nachweis erbracht"},
        {"stiffened column flange alone", Pages_Column_Flange_Alone_Job, "Nachweis erbracht"},
        {"stiffened column flange, level 1", Pages_Column_Flange_Level_1_Job, "Nachweis erbracht"},
        {"overloaded bolts", Pages_Overloaded_Bolts_Job, "nicht gewährleistet"_cp},
        {"end distance too short", Pages_Short_End_Distance_Job, "Minimale Rand- und Lochabstände"_cp},
        {"column base, 5 % tolerated", Pages_Tolerated_Base_Job, "Toleranz"},
        {"stiffened column flange at 1:5", Pages_Column_Flange_At_Job<5>, "Maßstab 1:5.0"_cp},
        {"stiffened column flange at 1:10", Pages_Column_Flange_At_Job<10>, "Maßstab 1:10.0"_cp},
        {"stiffened column flange at 1:20", Pages_Column_Flange_At_Job<20>, "Maßstab 1:20.0"_cp},
        {"bolted joint at 1:20", Pages_Bolts_At_1_20_Job, "Maßstab 1:20.0"_cp},
        {"column base at 1:5", Pages_Base_At_Job<5>, "Maßstab 1:5.0"_cp},
        {"column base at 1:10", Pages_Base_At_Job<10>, "Maßstab 1:10.0"_cp},
        {"column base at 1:20", Pages_Base_At_Job<20>, "Maßstab 1:20.0"_cp},
        {"double fillet weld at 1:5", Pages_Weld_At_Job<PAGES_DOUBLE_FILLET, 5>, "Maßstab 1:5.0"_cp},
        {"one-sided fillet weld at 1:5", Pages_Weld_At_Job<PAGES_ONE_FILLET, 5>, "Maßstab 1:5.0"_cp},
        {"one-sided butt weld at 1:5", Pages_Weld_At_Job<PAGES_BUTT_ONE_SIDED, 5>, "Maßstab 1:5.0"_cp},
        {"two-sided butt weld at 1:5", Pages_Weld_At_Job<PAGES_BUTT_TWO_SIDED, 5>, "Maßstab 1:5.0"_cp},
        {"butt weld in line, X at 1:5", Pages_Weld_At_Job<PAGES_BUTT_IN_LINE_X, 5>, "Maßstab 1:5.0"_cp},
        {"butt weld in line, V at 1:5", Pages_Weld_At_Job<PAGES_BUTT_IN_LINE_V, 5>, "Maßstab 1:5.0"_cp},
        {"double fillet weld at 1:10", Pages_Weld_At_Job<PAGES_DOUBLE_FILLET, 10>, "Maßstab 1:10.0"_cp},
        {"one-sided fillet weld at 1:10", Pages_Weld_At_Job<PAGES_ONE_FILLET, 10>, "Maßstab 1:10.0"_cp},
        {"one-sided butt weld at 1:10", Pages_Weld_At_Job<PAGES_BUTT_ONE_SIDED, 10>, "Maßstab 1:10.0"_cp},
        {"two-sided butt weld at 1:10", Pages_Weld_At_Job<PAGES_BUTT_TWO_SIDED, 10>, "Maßstab 1:10.0"_cp},
        {"butt weld in line, X at 1:10", Pages_Weld_At_Job<PAGES_BUTT_IN_LINE_X, 10>, "Maßstab 1:10.0"_cp},
        {"butt weld in line, V at 1:10", Pages_Weld_At_Job<PAGES_BUTT_IN_LINE_V, 10>, "Maßstab 1:10.0"_cp},
        {"double fillet weld at 1:20", Pages_Weld_At_Job<PAGES_DOUBLE_FILLET, 20>, "Maßstab 1:20.0"_cp},
        {"one-sided fillet weld at 1:20", Pages_Weld_At_Job<PAGES_ONE_FILLET, 20>, "Maßstab 1:20.0"_cp},
        {"one-sided butt weld at 1:20", Pages_Weld_At_Job<PAGES_BUTT_ONE_SIDED, 20>, "Maßstab 1:20.0"_cp},
        {"two-sided butt weld at 1:20", Pages_Weld_At_Job<PAGES_BUTT_TWO_SIDED, 20>, "Maßstab 1:20.0"_cp},
        {"butt weld in line, X at 1:20", Pages_Weld_At_Job<PAGES_BUTT_IN_LINE_X, 20>, "Maßstab 1:20.0"_cp},
        {"butt weld in line, V at 1:20", Pages_Weld_At_Job<PAGES_BUTT_IN_LINE_V, 20>, "Maßstab 1:20.0"_cp},
        {"fillet weld at 60 degrees at 1:5", Pages_Weld_At_Job<PAGES_FILLET_AT_60, 5>, "Maßstab 1:5.0"_cp},
        {"fillet welds on a packing plate at 1:5", Pages_Weld_At_Job<PAGES_PACKED_FILLET, 5>, "Maßstab 1:5.0"_cp},
        {"fillet weld at 60 degrees at 1:10", Pages_Weld_At_Job<PAGES_FILLET_AT_60, 10>, "Maßstab 1:10.0"_cp},
        {"fillet welds on a packing plate at 1:10", Pages_Weld_At_Job<PAGES_PACKED_FILLET, 10>, "Maßstab 1:10.0"_cp},
        {"fillet weld at 60 degrees at 1:20", Pages_Weld_At_Job<PAGES_FILLET_AT_60, 20>, "Maßstab 1:20.0"_cp},
        {"fillet welds on a packing plate at 1:20", Pages_Weld_At_Job<PAGES_PACKED_FILLET, 20>, "Maßstab 1:20.0"_cp},
        {"slot weld at 1:5", Pages_Weld_At_Job<PAGES_SLOT, 5>, "Maßstab 1:5.0"_cp},
        {"plug weld at 1:5", Pages_Weld_At_Job<PAGES_PLUG, 5>, "Maßstab 1:5.0"_cp},
        {"slot weld at 1:10", Pages_Weld_At_Job<PAGES_SLOT, 10>, "Maßstab 1:10.0"_cp},
        {"plug weld at 1:10", Pages_Weld_At_Job<PAGES_PLUG, 10>, "Maßstab 1:10.0"_cp},
        {"slot weld at 1:20", Pages_Weld_At_Job<PAGES_SLOT, 20>, "Maßstab 1:20.0"_cp},
        {"plug weld at 1:20", Pages_Weld_At_Job<PAGES_PLUG, 20>, "Maßstab 1:20.0"_cp},
    };
    for (const auto& c : cases) {
        ConnectionJobRecord job;
        Init_Connection_Job(&job);
        Reset_Connection_Job(&job);
        c.build(&job);
        Reset_OLI_Writer();
        Reset_OLI_Heading_Writer();
        PrintListCapture capture;
        Calculate_Connection_Job(&job, capture.stream());
        End_OLI_Paragraph(capture.stream());
        const std::string text = capture.Text();
        Free_Connection_Job(&job);
        EXPECT_NE(text.find(c.holds), std::string::npos) << c.name;
        // The check lines judge by the end result's tolerance: a list whose end result holds no
        // check line that says otherwise.
        if (text.find("Nachweis erbracht") != std::string::npos) {
            EXPECT_EQ(text.find("nicht ok"), std::string::npos) << c.name;
        }
        std::size_t words = 0;
        const std::vector<std::string> faults = Faults_Of_Text(text, &words);
        EXPECT_GT(words, 300u) << c.name;
        EXPECT_TRUE(faults.empty()) << c.name << First_Faults(faults);
    }
}

namespace {

// The lowest point (cm from the page's top) that anything of the body reaches on the page: its
// text lines and its figures' lines and fills.
double Body_End_Of_Page(const OliLayout& layout, int page) {
    double end = OLI_BODY_TOP_CM;
    for (const OliPlacedLine& line : layout.lines)
        if (line.page == page && line.role != OLI_ROLE_PAGE_FRAME) end = std::max(end, line.top + line.height);
    for (const OliPageItem& item : layout.pages[static_cast<std::size_t>(page)].items) {
        if (item.role != OLI_ROLE_FIGURE) continue;
        if (item.kind == OLI_ITEM_LINE) end = std::max(end, std::max(item.y, item.y1));
        for (std::size_t i = 1; i < item.points.size(); i += 2) end = std::max(end, item.points[i]);
    }
    return end;
}

}  // namespace

// A joint's chapter after a page filled to two thirds: the page ends at most 15 % of the body
// (0.15 · 25.9 = 3.885 cm, above 28.2 - 3.885 = 24.315 cm) empty.  46 lines of 0.38 cm end at
// 2.3 + 46 · 0.38 = 19.78 cm and leave 8.42 cm (32.5 %); a chapter that asked for 10 cm before its
// heading (room for its whole drawing) went to the next page and left all of it empty.  The
// heading needs only its first lines: the layout keeps it with the drawing below it, draws the
// drawing smaller or sets it on the next page with the text after it filling this one.
TEST_F(PrintListPagesOfConnectionJobs, ChapterAfterAPartlyFilledPageLeavesNoLargeEmptyEnd) {
    const double fullest_end = OLI_BODY_BOTTOM_CM - 0.15 * (OLI_BODY_BOTTOM_CM - OLI_BODY_TOP_CM);
    const struct {
        const char* name;
        void (*build)(ConnectionJobRecord*);
    } cases[] = {
        {"bolts of the end plate",
         [](ConnectionJobRecord* j) { Build_End_Plate_Job(j), j->tensionTStubOn = 0; }},
        {"T-stub of the end plate",
         [](ConnectionJobRecord* j) { Build_End_Plate_Job(j), j->boltedJointOn = 0; }},
        {"welds of the column base",
         [](ConnectionJobRecord* j) { Build_Base_Plate_Job(j), j->compressionTStubOn = 0; }},
        {"base plate of the column base",
         [](ConnectionJobRecord* j) { Build_Base_Plate_Job(j), j->weldJointOn = 0; }},
    };
    for (const auto& c : cases) {
        ConnectionJobRecord job;
        Init_Connection_Job(&job);
        Reset_Connection_Job(&job);
        c.build(&job);
        job.printSettings.national_annex_parameters = job.printSettings.regulations = 0;
        Reset_OLI_Writer();
        Reset_OLI_Heading_Writer();
        PrintListCapture capture;
        for (int i = 1; i <= 46; ++i) Write_OLI_Line(capture.stream(), "%sZeile %d\n", LinePrefixText, i);
        End_OLI_Paragraph(capture.stream());
        Calculate_Connection_Job(&job, capture.stream());
        End_OLI_Paragraph(capture.stream());
        Free_Connection_Job(&job);
        const std::string text = capture.Text();
        OliDocument document;
        Read_Oli_Document(text.data(), text.size(), &document);
        OliLayout layout;
        Lay_Out_Oli_Document(document, Oli_Face_Metrics(), &layout);
        ASSERT_GE(layout.pages.size(), 2u) << c.name;
        const OliPlacedLine* last_filler = nullptr;
        for (const OliPlacedLine& line : layout.lines)
            if (line.text.find("Zeile 46") != std::string::npos) last_filler = &line;
        ASSERT_NE(last_filler, nullptr) << c.name;
        ASSERT_EQ(last_filler->page, 0) << c.name;
        EXPECT_NEAR(last_filler->top + last_filler->height, 19.78, 0.01) << c.name;  // the fixture shows the fault
        EXPECT_GE(Body_End_Of_Page(layout, 0), fullest_end) << c.name;
    }
}
