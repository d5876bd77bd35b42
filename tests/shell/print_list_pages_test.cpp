// The print lists as the engineer sees them: the PDFs of the shipped example positions and of
// further positions of each variant (run as batch calculations), of the reviewed print lists of
// every detail level and of the writers' sample are read back word by word (pdftotext -bbox,
// poppler-utils; skipped where it is missing).  No word may stand beyond the right margin of the
// text area, and no two words may cover each other.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "print_list_sample.h"
#include "test_support.h"

namespace {

constexpr double kPointsPerCm = 72.0 / 2.54;
// The right edge of the text area (2.5 cm + 17 cm) in points, and what the glyph boxes of
// poppler may stand out beyond a correctly placed word (side bearings).
constexpr double kRightMarginPt = 19.5 * kPointsPerCm;
constexpr double kEdgeTolerancePt = 0.5;
// Two boxes cover each other when they share more than half a point across and more than 30 %
// of the lower box's height: lines of text 0.38 cm apart only touch where a subscript reaches
// into the ascenders of the line below.
constexpr double kOverlapAcrossPt = 0.5;
constexpr double kOverlapHeightShare = 0.3;

bool Have_Tool(const char* name) {
    return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}


struct Word {
    int page;
    double x0, y0, x1, y1;
    std::string text;
};

double Attribute(const std::string& tag, const char* name) {
    std::size_t at = tag.find(std::string(name) + "=\"");
    return at == std::string::npos ? 0.0 : std::atof(tag.c_str() + at + std::string(name).size() + 2);
}

// The words of the PDF with their boxes in points from the page's top left.
std::vector<Word> Words_Of(const std::string& pdf) {
    std::vector<Word> words;
    const std::string xhtml = Output_Of("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
    int page = 0;
    std::size_t at = 0;
    while (true) {
        std::size_t tag = xhtml.find('<', at);
        if (tag == std::string::npos) break;
        if (xhtml.compare(tag, 6, "<page ") == 0) ++page;
        if (xhtml.compare(tag, 6, "<word ") == 0) {
            std::size_t close = xhtml.find('>', tag);
            std::size_t end = xhtml.find("</word>", close);
            if (close == std::string::npos || end == std::string::npos) break;
            const std::string head = xhtml.substr(tag, close - tag);
            words.push_back(Word{page, Attribute(head, "xMin"), Attribute(head, "yMin"), Attribute(head, "xMax"),
                                 Attribute(head, "yMax"), xhtml.substr(close + 1, end - close - 1)});
        }
        at = tag + 1;
    }
    return words;
}

// The faults of the pages: words beyond the right margin, words over words.  Neighbours in
// poppler's reading order are one line's words, whose boxes may touch where a superscript
// follows its base in turned figure texts; they are not compared.
std::vector<std::string> Page_Faults(const std::vector<Word>& words) {
    std::vector<std::string> faults;
    auto where = [](const Word& w) {
        char text[96];
        std::snprintf(text, sizeof text, "page %d at %.2f cm, %.2f cm: ", w.page, w.x0 / kPointsPerCm, w.y0 / kPointsPerCm);
        return std::string(text);
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word& a = words[i];
        if (a.x1 > kRightMarginPt + kEdgeTolerancePt) faults.push_back(where(a) + "\"" + a.text + "\" beyond the margin");
        for (std::size_t j = i + 2; j < words.size() && words[j].page == a.page; ++j) {
            const Word& b = words[j];
            const double across = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
            const double down = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            if (across > kOverlapAcrossPt && down > kOverlapHeightShare * std::min(a.y1 - a.y0, b.y1 - b.y0))
                faults.push_back(where(a) + "\"" + a.text + "\" over \"" + b.text + "\"");
        }
    }
    return faults;
}

std::string First_Faults(const std::vector<std::string>& faults) {
    std::string s;
    for (std::size_t i = 0; i < faults.size() && i < 5; ++i) s += "\n  " + faults[i];
    return s;
}

// Renders the print list and returns the faults of its pages; *words the number of words read.
std::vector<std::string> Faults_Of_Print_List(const std::string& print_list, std::size_t* words) {
    OliRenderReport report;
    const std::string pdf = Oli_Pdf_Name(print_list.c_str());
    if (Render_Oli_File_To_Pdf(print_list.c_str(), pdf.c_str(), &report) != 0) return {"not rendered: " + report.error};
    std::vector<Word> all = Words_Of(pdf);
    *words = all.size();
    return Page_Faults(all);
}

// Runs the batch calculation of the position file as P001 in the folder; true when it wrote the
// print list P001_01.OLI.
bool Calculate_Position_In(const TempFolder& folder, const std::string& input, int application) {
    std::filesystem::copy_file(input, folder.file("P001_01.INP"));
    Write_File(folder.file("P001_01.TXT"), "1:Position\n");
    const std::string source = STEGBLECH_SOURCE_DIR;
    const std::string command = "cd '" + folder.path() + "' && env STEGBLECH_APPLICATION=" +
                                std::to_string(application) + " EXEC=" + source + "/data/exec DATA=" + source +
                                "/data DRAM=" + folder.path() + " TEMP=" + folder.path() +
                                " STEGBLECH_PRIVATE_DATAPATH=" + folder.path() + " " + STEGBLECH_PROGRAM +
                                " P001 0 1 1 -refresh >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 1 && std::filesystem::exists(folder.file("P001_01.OLI"));
}

}  // namespace

TEST(PrintListPages, CheckFindsWordsOverWordsAndBeyondTheMargin) {
    // Boxes in points: a word 1 pt past the margin, a word set over another, the words of one
    // line and of two lines 0.38 cm apart that only touch.
    const std::vector<Word> words = {
        {1, 500.0, 100.0, kRightMarginPt + 1.0, 110.0, "rechts"},
        {1, 100.0, 200.0, 140.0, 210.0, "Deutschland"},
        {1, 400.0, 300.0, 420.0, 310.0, "a"},
        {1, 120.0, 203.0, 160.0, 207.0, "Stegblech"},
        {1, 100.0, 400.0, 130.0, 410.0, "oben"},
        {1, 131.0, 400.0, 150.0, 410.0, "daneben"},
        {1, 100.0, 410.0 + 0.38 * kPointsPerCm - 10.0 - 1.0, 130.0, 410.0 + 0.38 * kPointsPerCm - 1.0, "unten"},
        {2, 120.0, 203.0, 160.0, 207.0, "Seite2"},
    };
    const std::vector<std::string> faults = Page_Faults(words);
    ASSERT_EQ(faults.size(), 2u) << First_Faults(faults);
    EXPECT_NE(faults[0].find("\"rechts\" beyond the margin"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("\"Deutschland\" over \"Stegblech\""), std::string::npos) << faults[1];
}

TEST(PrintListPages, NothingCutOffOrPrintedOverInThePrintListsOfEveryVariant) {
    if (!Have_Tool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    const std::string source = STEGBLECH_SOURCE_DIR;
    struct Position {
        int application;
        std::string input;
    };
    // The shipped examples and the further positions of the input-file tests.
    std::vector<Position> positions;
    for (int application : {160, 162, 163}) {
        positions.push_back({application, source + "/examples/" + std::to_string(application) + "/P001_01.INP"});
        positions.push_back({application, source + "/tests/shell/files/position_" + std::to_string(application) + ".inp"});
    }
    for (const Position& p : positions) {
        TempFolder folder;
        ASSERT_TRUE(Calculate_Position_In(folder, p.input, p.application)) << p.input;
        std::size_t words = 0;
        const std::vector<std::string> faults = Faults_Of_Print_List(folder.file("P001_01.OLI"), &words);
        EXPECT_GT(words, 300u) << p.input;
        EXPECT_TRUE(faults.empty()) << p.input << First_Faults(faults);
    }
    // The reviewed print lists of the examples at every detail level, and of the example
    // connection jobs with their drawings.
    TempFolder folder;
    std::vector<std::filesystem::directory_entry> reviewed;
    for (const char* expected : {"/tests/shell/expected", "/tests/connections/expected"})
        for (const auto& entry : std::filesystem::directory_iterator(source + expected))
            if (entry.path().filename().string().rfind("example_", 0) == 0) reviewed.push_back(entry);
    for (const auto& entry : reviewed) {
        if (entry.path().extension() != ".oli") continue;
        const std::string copy = folder.file(entry.path().stem().string() + ".OLI");
        std::filesystem::copy_file(entry.path(), copy);
        std::size_t words = 0;
        const std::vector<std::string> faults = Faults_Of_Print_List(copy, &words);
        EXPECT_GT(words, 100u) << entry.path();
        EXPECT_TRUE(faults.empty()) << entry.path().filename() << First_Faults(faults);
    }
}

TEST(PrintListPages, NothingCutOffOrPrintedOverInTheWritersSample) {
    if (!Have_Tool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    setenv("EXEC", STEGBLECH_SOURCE_DIR "/data/exec", 1);
    setenv("STEGBLECH_APPLICATION", "160", 1);
    TempFolder folder;
    const std::string print_list = Write_Sample_Print_List(folder.path(), 3, 70);
    ASSERT_FALSE(print_list.empty());
    std::size_t words = 0;
    const std::vector<std::string> faults = Faults_Of_Print_List(print_list, &words);
    EXPECT_GT(words, 300u);
    EXPECT_TRUE(faults.empty()) << First_Faults(faults);
    unsetenv("STEGBLECH_APPLICATION");
}
