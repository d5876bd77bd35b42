// Print lists of stiffened webs that once got no PDF, and of crowded figures (below): the layout that counted the pages and the
// layout that drew them parted where a caption was kept with its figure near a page's foot, and
// the renderer blamed the list ("Druckliste beim Lesen veraendert").  Each position of
// tests/shell/stiffened_webs/ (two angles under axial compression, one flat in the compression
// zone, one flat at the girder end with a rigid end post under two combinations, an S460 N/NL
// web with a flat in shear; each with both methods) is calculated in batch, rendered and read
// back: the PDF is written from the whole list, its pages set alike by both layouts, and the
// page check finds no fault.
#include <algorithm>
#include <filesystem>

#include "print_list_pages_check.h"

namespace {

TEST(PrintListPagesStiffened, EveryStiffenedWebBecomesItsPdf) {
    if (!Have_Tool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    std::vector<std::string> inputs;
    for (const auto& e : std::filesystem::directory_iterator(STEGBLECH_SOURCE_DIR "/tests/shell/stiffened_webs"))
        if (e.path().extension() == ".INP") inputs.push_back(e.path().string());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_EQ(inputs.size(), 8u);
    for (const std::string& input : inputs) {
        TempFolder folder;
        ASSERT_TRUE(Calculate_Position_In(folder, input, 160)) << input;
        const std::string list = folder.file("P001_01.OLI");
        OliRenderReport report;
        ASSERT_EQ(Render_Oli_File_To_Pdf(list.c_str(), folder.file("P001_01.pdf").c_str(), &report), 0)
            << input << ": " << report.error;
        EXPECT_FALSE(report.layouts_differ) << input;
        EXPECT_TRUE(report.diagnostics.empty()) << input;
        EXPECT_GE(report.pages, 2) << input;
        std::size_t words = 0;
        const std::vector<std::string> faults = Faults_Of_Print_List(list, &words);
        EXPECT_TRUE(faults.empty()) << input << First_Faults(faults);
        EXPECT_GT(words, 300u) << input;
    }
}

// A list as the sweep generated it (seed 1, case 189: a welded I girder, web 2169 × 16 with three
// flats 149 × 8, panels 2689 mm long, three combinations), kept as written:
// the renderer of two layouts ended it with "Druckliste beim Lesen veraendert" (the counting
// layout and the drawing layout parted); rendered now from one layout, whole.
TEST(PrintListPagesStiffened, GeneratedListThatOnceSplitTheLayoutsBecomesItsPdf) {
    const std::string list =
        STEGBLECH_SOURCE_DIR "/tests/shell/stiffened_webs/generated_web_three_flats.OLI";
    TempFolder folder;
    OliRenderReport report;
    ASSERT_EQ(Render_Oli_File_To_Pdf(list.c_str(), folder.file("LIST.pdf").c_str(), &report), 0) << report.error;
    EXPECT_FALSE(report.layouts_differ);
    EXPECT_TRUE(report.diagnostics.empty());
    EXPECT_GE(report.pages, 2);
}

}  // namespace

namespace {

// Runs the connection program in batch on a copy of the job file in the folder (JOB.job); true
// when it wrote the print list JOB.OLI.
bool Calculate_Job_In(const TempFolder& folder, const std::string& job) {
    std::filesystem::copy_file(job, folder.file("JOB.job"));
    const std::string source = STEGBLECH_SOURCE_DIR;
    const std::string command = "cd '" + folder.path() + "' && env EXEC=" + source + "/data/exec DATA=" + source +
                                "/data DRAM=" + folder.path() + " TEMP=" + folder.path() + " " +
                                STEGBLECH_CONNECTION_PROGRAM + " JOB.job -refresh >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 1 && std::filesystem::exists(folder.file("JOB.OLI"));
}

// Print lists whose figures once set a label on a line of their figure or over another label,
// found by rendering generated positions and connection jobs (tests/shell/crowded_figures/,
// named after the fault; a position's variant is the name's first number, a job is calculated
// by the connection program): each is calculated in batch, rendered and read back, and the
// page check finds no fault.
//  - the distances of a crane rail's bolts below the top flange, drawn at the least share the
//    layout may draw the figure at: "24" with its raised "5" wider than the 24.5 mm between its
//    strokes, the tenth on a stroke; "14" with "2" reaching up into the nut above it; "45" with
//    "8" across the edge of the transverse stiffener drawn beside the web.
//  - the stress diagram beside the effective section: with compression on top its value "-656"
//    stood left of the zero line, over the girder height's dimension line (moved off it onto the
//    zero line); its caption "σx,Ed [N/mm²]" reached a quarter cm beyond the right margin beside a box
//    girder drawn across the column.
//  - the centroid's shift of 14.5 mm to the left, its text "14" with "5" set beyond the web's
//    right face, on the line of the centroid's depth a row right of the web.
//  - the notch points at the root of a welded web (web 617 × 15, a = 9 under a flange 12 mm
//    thick, 0.02 cm a mm on the page; web 518 × 8 under 15 mm): "17" at the corner of flange and
//    web found no place near it clear of the fillet weld's face, the flange's underside, the
//    cope of the transverse stiffener and the clamp bolts beside it, and stood on the weld's
//    face or the flange's underside; it goes further out on a leader.
//  - the throats of the fillet welds of a rail (42 mm wide) on an HE 500 A: "a5" and "a5" of
//    the two weld symbols were moved off their reference lines (a text of 0.3 cm on a line 3
//    print mm long before the symbol's triangle) and ran together over the rail; each stands
//    now on its line, the line as long as the text needs.
//  - the throat of a fillet weld in a connection (a = 3 mm, 0.40 cm on the paper; a = 5 in the
//    65° corner of a plate at 115°) dimensioned along the seam's bisector: its text reached
//    over the face of plate 2; it goes beyond the seam's face.
//  - a plate 1 of 10 mm between two plates 2 drawn 0.2 cm thick: its number "1" stood in it
//    over its faces (now beside the part beyond the plates 2), its thickness "10" in the
//    writer's staggered row over the plate's end (now beyond the end of its dimension line).
//  - a box girder's flange chains drawn small (the effective section at the foot of a page):
//    the widths of ineffective parts too short for their text ("66.3" between "259.7" and
//    "193.5") stood in the writer's staggered row on the row of the stiffeners' distances
//    beyond, and a run of them over each other; the rows of the chains stood closer than their
//    texts at the least lettering, as did the web's height beside the stiffeners' chain.  The
//    short ones stand now in rows of their own on the chain's text side, the rows as far apart
//    as their texts need.
//  - the first effective width beside a box's left web ("189.6", its chain beginning at the top
//    flange) found no room above the figure and was set beyond its other end, across the
//    strokes of the next parts of the chain; it goes to a free row.
//  - the centroid's depth: under a rolled I's flange ("261.5", its tenth on the flange's inner
//    face; the flange now bounds where the text may stand, at its middle too); beside a box's T
//    stiffeners, whose flanges along the line left no clear place (the line moves left of
//    them); beside flats close enough together that no place between them holds the text (the
//    line moves past their tips, here beyond the flange's end); beside a U stiffener as long as
//    the line that holds the text nowhere along it and leaves no line beside it short of the
//    chains (the text goes beyond the dimension's end, below the centroid).
//  - the stress diagram's caption of a figure drawn small: its subscript "x,Ed" three paper mm
//    above the diagram reached down onto the top of its zero line.
//  - the centroid's shift of 35 mm to the left, its text fitting between the strokes of the whole
//    shift but not in the part clear of the web (half the web 20 mm thick in it): centred, it
//    stood on the web's face; it stands now centred in the clear part where it fits there, else
//    beyond the web's other face.
//  - two effective widths of 55.1 mm side by side on a box flange: each text was taken to fit
//    between its strokes by its whole width, but the writer centres the label and sets the
//    tenths after it, so the "1" stood on the stroke between them; a text fits now when each
//    half of the dimension holds the longer half of the text.
//  - the centroid's shift of 52.9 mm to the left, too short for its text, whose text went beyond
//    the web's right face onto a channel stiffener standing there; with a stiffener on that face
//    and none on the centroid's side it goes beyond the centroid's end of the shift.
//  - the centroid's shift of 7.3 mm beside T stiffeners on both faces of the web: its text
//    beside the web stood on a stiffener's face; the shift's line moves up or down the web to
//    the nearest height where its text stands clear of them.
//  - the centroid's depth beside trapezoid stiffeners on a rolled I ("220.4" between two of
//    them, 67 mm deep): taken as wide as their foot all the way out, they left no place on any
//    line short of the chains, nor beyond the end, and the text stood on a leg.  The legs close
//    towards the far flange: the text now keeps clear of the width the stiffener has where the
//    text stands, and lines stepped right (short of the chain's texts, off the flange's edge)
//    are tried; it stands between the two beside their far flanges.
//  - the centroid's shift (17.6 mm, its text beyond the web's face opposite the centroid) a row
//    above the centroid, where a flat 94 x 20 stands on that face: the text stood on the flat's
//    edge.  The shift's line steps up until its text keeps clear of the web stiffeners.
//  - a box drawn small whose web's effective widths beside the U stiffeners step out to a third
//    free row ("130.3"): the chain of the stiffener edges beyond stood as far out as the row's
//    text reaches with the digits' height, and its "330" and the row's "130.3" touched (their
//    boxes take the font's ascent and descent).  That chain now stands clear of the whole box.
//  - the throats "a6" of a welded rail's fillet welds (rail 47 mm wide on a flange 284 × 20) and
//    the notch points 34 and 36 at the welds' toes: the labels, moved off the flange's face,
//    stood level beside the throats 0.093 cm apart, less than a blank (0.095 cm), and read
//    "a6 34"; the label mover measured the blank from its box drawn in for the lines.  It counts
//    it now from the label's full box, and the labels go clear of the throats.
//  - the same blank between two notch labels: on an HE 200 A with its wheel on the bottom flange
//    and a stiffener, "38" at the flange's edge, moved up off the flange, stood 0.091 cm before
//    "14" at the cope and read "38 14"; it goes further left now.
//  - a rail on clamps on an IPN 300 with a transverse stiffener welded to the web (a = 8): the
//    bolt distance "10.3" under the flange, moved off the web's face, stood on the outer edge of
//    the stiffener's weld strip along the web (11.3 mm out from the face), a line the row's
//    planning did not know; the strips' edges now count with the web's faces and the stiffener's.
//  - the chain of a box's web stiffeners right of the girder drawn small: two distances of 100
//    mm, each too short for its text, stood in the writer's two staggered rows, 0.24 print cm
//    apart, and ran into each other ("100" into "100"); the short texts step now towards the
//    girder in rows a text's height apart, as far as they keep clear of its outline.
//  - an effective width beside the web ("42" with its tenth "1", 42.1 mm on 0.52 cm) was taken
//    to fit between its strokes by its whole width, but the writer centres the label and sets
//    the tenth after it: the "1" stood on the end stroke at the flange.  A text fits now only
//    where label and tenths keep their gap from both ends, else it goes to a free row.
//  - a box's top flange thickness "12" on the stiffeners' chain right of the girder: above the
//    flange the flange chain's "20" took its place, below it the stiffeners' first distance
//    "137"; its free row stood on the girder's top corner, across the flange's face.  It stands
//    now beyond its end on the chain line's far side, clear of the texts set there.
TEST(PrintListPagesCrowdedFigures, EveryLabelStandsClearOfLinesAndLabels) {
    if (!Have_Tool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    std::vector<std::string> inputs;
    for (const auto& e : std::filesystem::directory_iterator(STEGBLECH_SOURCE_DIR "/tests/shell/crowded_figures"))
        if (e.path().extension() == ".INP" || e.path().extension() == ".job") inputs.push_back(e.path().string());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_GE(inputs.size(), 26u);
    for (const std::string& input : inputs) {
        const std::string name = std::filesystem::path(input).filename().string();
        const bool job = std::filesystem::path(input).extension() == ".job";
        TempFolder folder;
        if (job) {
            ASSERT_TRUE(Calculate_Job_In(folder, input)) << input;
        } else {
            ASSERT_TRUE(Calculate_Position_In(folder, input, std::atoi(name.c_str()))) << input;
        }
        std::size_t words = 0;
        const std::vector<std::string> faults = Faults_Of_Print_List(folder.file(job ? "JOB.OLI" : "P001_01.OLI"), &words);
        EXPECT_TRUE(faults.empty()) << name << First_Faults(faults);
        EXPECT_GT(words, 100u) << name;
    }
}

}  // namespace
