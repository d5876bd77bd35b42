// Reading print lists: the blocks as the writers write them, and damaged files that are read as
// far as they go with every unreadable line named.
#include "print_renderer/oli_document.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "print_renderer/oli_page_layout.h"
#include "print_list_sample.h"
#include "test_support.h"

namespace {

OliDocument Read(const std::string& text) {
    OliDocument d;
    Read_Oli_Document(text.data(), text.size(), &d);
    return d;
}

std::string Diagnostic_Lines(const OliDocument& d) {
    std::string out;
    for (const OliDiagnostic& x : d.diagnostics) out += (out.empty() ? "" : ",") + std::to_string(x.line);
    return out;
}

TEST(OliDocument, ParagraphFormatsAndTheirChange) {
    // A block with space, indents, three tab stops and a line spacing; a change of format inside
    // the text carries 0.3 cm of space in its end record.
    OliDocument d = Read(
        "\n#SHOWPARA\n0x474\n5\n2 0.4\n2 1.5 2 0.5\n0x0 3\n2 1\n2 4.5\n1 9\n1.5\n-1\n"
        " first line\n second\n#END_OF_TEXT\n0x1004\n2 0.3\n0x40\n3\n0x2\n2 2.5\n-1\n"
        " small\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(Diagnostic_Lines(d), "");
    ASSERT_EQ(d.blocks.size(), 2u);
    const OliParagraph& a = d.blocks[0].paragraph;
    EXPECT_EQ(a.format.font_class, 5);
    EXPECT_DOUBLE_EQ(a.format.space_before, 0.4);
    EXPECT_DOUBLE_EQ(a.format.left_indent, 1.5);
    EXPECT_DOUBLE_EQ(a.format.second_indent, 0.5);
    EXPECT_EQ(a.format.tab_stops, (std::vector<double>{1, 4.5, 9}));
    EXPECT_DOUBLE_EQ(a.format.line_spacing, 1.5);
    ASSERT_EQ(a.lines.size(), 2u);
    EXPECT_EQ(a.lines[0].text, "first line");
    EXPECT_EQ(a.lines[1].line, 14);
    EXPECT_DOUBLE_EQ(a.space_after, 0.3);
    const OliParagraph& b = d.blocks[1].paragraph;
    EXPECT_EQ(b.format.font_class, 3);
    EXPECT_DOUBLE_EQ(b.format.tab_interval, 2.5);
    EXPECT_EQ(b.lines[0].text, "small");
}

TEST(OliDocument, TablesFiguresAndInstructions) {
    OliDocument d = Read(
        "#LAYOUT reserve 16\n#CONTENTS\n POS. 3: Titel\n#LAYOUT bookmark 0x10 \xCE@1. Querschnitt\n"
        "#SHOWTABLE\n 1 0 1\n Gross\n klein\n 1 1 -1 -1 2\n 5.000000 14.000000\n   Nr   N\n      kN\n"
        "    1  10.0\n#END_OF_TEXT\n"
        "#SHOWGRAFIC\n 0 0 0\n 1 0 0\n Bild 1\n-1\n0.000000 16.000000 0.000000 8.000000\n"
        " 1  1.5 6 1.8 6.4\n 3 1.2 6.6 \xAE+3,50\xAF\n -1\n"
        "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 3\n-1 13 -1 7\n0 12 0 6\n50\n"
        "75 4098 1 2 10 10 \xAE.bmp\xAF\n{0108\nc1c8}\n24 0 1 2 0\n0\n"
        "#LAYOUT margins 65537 9.5 0\n#LAYOUT ypos 4 0\n#LAYOUT store 4\n#LAYOUT convert 1\n"
        "#SETYPOS\n768 1\n#SETMARGINS\n257 8.5 0\n#SETFLAGS\n 4295\n\n#LAYOUT reset_max_margin\n");
    EXPECT_EQ(Diagnostic_Lines(d), "");
    ASSERT_EQ(d.blocks.size(), 13u);
    EXPECT_EQ(d.blocks[0].instruction.kind, OLI_DO_RESERVE);
    EXPECT_DOUBLE_EQ(d.blocks[0].instruction.values[0], 16);
    EXPECT_EQ(d.blocks[1].instruction.text, "POS. 3: Titel");
    EXPECT_EQ(d.blocks[2].instruction.mode, 0x10);
    EXPECT_EQ(d.blocks[2].instruction.text, "\xCE@1. Querschnitt");

    const OliTable& t = d.blocks[3].table;
    EXPECT_EQ(t.captions.size(), 2u);
    EXPECT_EQ(t.caption_counts[0], 1);
    EXPECT_EQ(t.caption_counts[2], 1);
    EXPECT_EQ(t.head_rows, 2);
    EXPECT_EQ(t.rules, (std::vector<double>{5, 14}));
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[2].text, "   1  10.0");

    const OliFigure& f = d.blocks[4].figure;
    EXPECT_EQ(f.captions[1].size(), 1u);
    EXPECT_EQ(f.mode, -1);
    EXPECT_DOUBLE_EQ(f.window[1], 16);
    ASSERT_EQ(f.commands.size(), 2u);
    EXPECT_EQ(f.commands[0].numbers, (std::vector<double>{1.5, 6, 1.8, 6.4}));
    EXPECT_EQ(f.commands[1].text, "+3,50");
    // The second form: flags, extended window, mode-3 value; the picture's bytes are passed over.
    const OliFigure& g = d.blocks[5].figure;
    EXPECT_EQ(g.mode, 3);
    EXPECT_DOUBLE_EQ(g.window[1], 12);
    ASSERT_EQ(g.commands.size(), 2u);
    EXPECT_EQ(g.commands[0].code, 75);
    EXPECT_EQ(g.commands[1].code, 24);

    const int kinds[] = {OLI_DO_MARGINS, OLI_DO_YPOS, OLI_DO_STORE, OLI_DO_CONVERT,
                         OLI_DO_YPOS,    OLI_DO_MARGINS, OLI_DO_RESET_MAX_MARGIN};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(d.blocks[6 + i].instruction.kind, kinds[i]) << i;
    EXPECT_EQ(d.blocks[6].instruction.mode, 65537);
    EXPECT_EQ(d.blocks[10].instruction.mode, 768);
    EXPECT_DOUBLE_EQ(d.blocks[11].instruction.values[0], 8.5);
}

TEST(OliDocument, FigureCommandLines) {
    // "<code> <numbers> «<text>»": the code a whole number (hexadecimal after 0x), the numbers
    // up to the first word that is none (a plus sign allowed, blanks and tabs between, a carriage
    // return ends a number), the text between the guillemets (to the line's end without the
    // closing one); a line without a code is named and left out.
    const struct { const char* line; int code; std::vector<double> numbers; const char* text; } cases[] = {
        {" 1  1.5 6 1.8 6.4", 1, {1.5, 6, 1.8, 6.4}, ""},
        {"0x1A 2 +3.5", 26, {2, 3.5}, ""},
        {"\t7\t-1e-3\t2", 7, {-0.001, 2}, ""},
        {" 3 1.2 6.6 \xAE+3,50\xAF", 3, {1.2, 6.6}, "+3,50"},
        {" 4 1 2abc 3", 4, {1}, ""},
        {" 5 1 2 \xAEoffen", 5, {1, 2}, "offen"},
        {" 9 1.5\r2.5 3", 9, {1.5, 2.5, 3}, ""},
        {" 8 \xAE \xAF", 8, {}, " "},
        {" 2 7 \xAE" "a \xAE" "b\xAF c\xAF", 2, {7}, "a \xAE" "b\xAF c"},  // the last closing one ends it
    };
    for (const auto& c : cases) {
        OliDocument d = Read(std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 16 0 8\n") + c.line + "\n -1\n");
        EXPECT_EQ(Diagnostic_Lines(d), "") << c.line;
        ASSERT_EQ(d.blocks.size(), 1u) << c.line;
        ASSERT_EQ(d.blocks[0].figure.commands.size(), 1u) << c.line;
        const OliFigureCommand& command = d.blocks[0].figure.commands[0];
        EXPECT_EQ(command.code, c.code) << c.line;
        EXPECT_EQ(command.numbers, c.numbers) << c.line;
        EXPECT_EQ(command.text, c.text) << c.line;
        EXPECT_EQ(command.line, 6) << c.line;
    }
    for (const char* line : {"x 1 2", "1.5 2", "0x 3", " \xAE" "7\xAF"}) {
        OliDocument d = Read(std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 16 0 8\n") + line + "\n -1\n");
        EXPECT_EQ(Diagnostic_Lines(d), "6") << line;
        ASSERT_EQ(d.blocks.size(), 1u) << line;
        EXPECT_TRUE(d.blocks[0].figure.commands.empty()) << line;
    }
}

TEST(OliDocument, DamagedFilesAreReadAsFarAsTheyGo) {
    struct Case {
        const char* what;
        std::string text;
        std::string diagnostic_lines;  // lines named, in order
        std::size_t blocks;            // blocks still read
    } cases[] = {
        {"stray line between blocks", "garbage\n#LAYOUT store 1\n", "1", 1},
        {"unknown layout word", "#LAYOUT spin 3\n#LAYOUT store 1\n", "1", 1},
        {"layout word without its number", "#LAYOUT ypos 1\n", "1", 0},
        {"paragraph header without -1", "#SHOWPARA\n0x0\n4\n#LAYOUT store 1\n", "2,4", 2},
        {"unreadable paragraph header, text kept", "#SHOWPARA\nxyz\n-1\n text\n#END_OF_TEXT\n0x0\n-1\n", "2", 1},
        {"paragraph cut off by the end", "#SHOWPARA\n0x0\n4\n-1\n text", "5", 1},
        {"end record not readable", "#SHOWPARA\n0x0\n4\n-1\n t\n#END_OF_TEXT\nzz\n", "7", 1},
        {"table without end", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n row\n#SHOWPARA\n0x0\n4\n-1\n t\n#END_OF_TEXT\n0x0\n-1\n", "5", 2},
        {"table caption count out of range", "#SHOWTABLE\n0 99999 0\n0 0 -1 -1\n row\n#END_OF_TEXT\n", "2", 1},
        {"figure header not readable", "#SHOWGRAFIC\n0 0\n1 2\n#LAYOUT store 1\n", "2", 1},
        {"figure command not readable", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\nx y\n 1 0 0 1 1\n -1\n", "6", 1},
        {"figure cut off by the end", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n 1 0 0 1 1\n", "6", 1},
        {"contents without text", "#CONTENTS\n#LAYOUT store 1\n", "1", 1},
    };
    for (const Case& c : cases) {
        OliDocument d = Read(c.text);
        EXPECT_EQ(Diagnostic_Lines(d), c.diagnostic_lines) << c.what;
        EXPECT_EQ(d.blocks.size(), c.blocks) << c.what;
    }
    // A line longer than the reader takes is cut and named.
    OliDocument d = Read("#CONTENTS\n" + std::string(OLI_LINE_MAX_BYTES + 10, 'x') + "\n");
    ASSERT_EQ(d.blocks.size(), 1u);
    EXPECT_EQ(d.blocks[0].instruction.text.size(), static_cast<std::size_t>(OLI_LINE_MAX_BYTES));
    EXPECT_EQ(Diagnostic_Lines(d), "2");
}

// A rule column far outside any table (the fuzz find of tests/fuzz/regressions/oli_render_fuzz/
// table_rule_column_1e30: a rule at 1e30 and a row that tabs to it) is held to the 400 columns
// a table can have, and a negative one to column 0, so that the layout converts no column that
// overflows; the row's text after the tab stands right of the held rule, on the page.
TEST(OliDocument, TableRulesAreHeldToTheColumnsOfATable) {
    OliDocument d = Read("#SHOWTABLE\n\n1 1 1 1 3\n1e30 -7 5\n\xCEtd");
    ASSERT_EQ(d.blocks.size(), 1u);
    EXPECT_EQ(d.blocks[0].table.rules, (std::vector<double>{400, 0, 5}));
    OliLayout layout;
    Lay_Out_Oli_Document(d, Oli_Fixed_Pitch_Metrics(), &layout);
    ASSERT_EQ(layout.pages.size(), 1u);
    // 401 columns and half a column of room inside the frame on either side share the 17 cm
    // text width: the text after the tab starts at column 401, 2.5 + 401.5 * 17 / 402 = 19.479 cm
    // from the page's left edge.
    int found = 0;
    for (const OliPageItem& item : layout.pages[0].items) {
        if (item.kind != OLI_ITEM_TEXT || item.text != "d") continue;
        ++found;
        EXPECT_NEAR(item.x, 2.5 + 401.5 * 17.0 / 402.0, 1e-6);
    }
    EXPECT_EQ(found, 1);
}

// Every print list that the tests keep as reviewed files (the writers' figures and tables, the
// example positions of every variant) and the writers' sample read completely.
TEST(OliDocument, EveryPrintListOfTheWritersReadsWithoutComplaint) {
    std::vector<std::string> files;
    for (const char* folder : {"printlist", "shell"})
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(STEGBLECH_SOURCE_DIR "/tests/") + folder + "/expected"))
            if (entry.path().extension() == ".oli") files.push_back(entry.path().string());
    TempFolder folder;
    files.push_back(Write_Sample_Print_List(folder.path(), 2, 30));
    for (const std::string& file : files) {
        OliDocument d;
        ASSERT_TRUE(Read_Oli_File(file.c_str(), &d)) << file;
        EXPECT_EQ(Diagnostic_Lines(d), "") << file << ": " << (d.diagnostics.empty() ? "" : d.diagnostics[0].message);
        EXPECT_FALSE(d.blocks.empty()) << file;
    }
    OliDocument missing;
    EXPECT_FALSE(Read_Oli_File((folder.path() + "/none.OLI").c_str(), &missing));
    EXPECT_EQ(Diagnostic_Lines(missing), "0");
}

// The file read a few blocks at a time gives what the whole bytes read at once give, across the
// refills of its buffer (64 KB): a print list of 230 KB with CR LF line ends, a text line of
// 70,000 bytes (cut to 65,536 and noted) and a last paragraph without end mark or final line end.
// Read again from the start of the open file, it gives the same blocks a second time.
TEST(OliDocument, StreamReadsTheSameBlocksAsTheWholeFile) {
    std::string text;
    for (int i = 0; i < 1500; ++i) {
        text += "#SHOWPARA\r\n0x0\r\n4\r\n-1\r\n Zeile " + std::to_string(i) +
                " mit etwas Text, damit die Datei gross wird\r\n#END_OF_TEXT\r\n0x0\r\n-1\r\n";
        if (i == 700) text += "#SHOWPARA\n0x0\n4\n-1\n " + std::string(70000, 'x') + "\n#END_OF_TEXT\n0x0\n-1\n";
    }
    text += "#SHOWPARA\n0x0\n4\n-1\n letzte Zeile ohne Ende";
    ASSERT_GT(text.size(), 3u * 65536u);
    TempFolder folder;
    const std::string path = folder.file("P001_01.OLI");
    Write_File(path, text);
    const OliDocument whole = Read(text);
    ASSERT_EQ(whole.blocks.size(), 1502u);
    auto same = [&](const std::vector<OliBlock>& blocks, const std::vector<OliDiagnostic>& diagnostics) {
        ASSERT_EQ(blocks.size(), whole.blocks.size());
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            ASSERT_EQ(blocks[i].line, whole.blocks[i].line) << "block " << i;
            ASSERT_EQ(blocks[i].paragraph.lines.size(), whole.blocks[i].paragraph.lines.size()) << "block " << i;
            for (std::size_t k = 0; k < blocks[i].paragraph.lines.size(); ++k)
                ASSERT_EQ(blocks[i].paragraph.lines[k].text, whole.blocks[i].paragraph.lines[k].text) << "block " << i;
        }
        ASSERT_EQ(diagnostics.size(), whole.diagnostics.size());
        for (std::size_t i = 0; i < diagnostics.size(); ++i) {
            EXPECT_EQ(diagnostics[i].line, whole.diagnostics[i].line);
            EXPECT_EQ(diagnostics[i].message, whole.diagnostics[i].message);
        }
    };
    // The long line (cut) and the paragraph cut off by the end of the file are named: 701 blocks of
    // 8 lines before the long one (its text on line 5613), 800 after it, then the last one
    // whose text is line 12013.
    EXPECT_EQ(Diagnostic_Lines(whole), "5613,12013");
    // The line is cut to 65,536 bytes, of which the writer's leading blank is not text.
    EXPECT_EQ(whole.blocks[701].paragraph.lines[0].text.size(), static_cast<std::size_t>(OLI_LINE_MAX_BYTES) - 1);
    EXPECT_EQ(whole.blocks.back().paragraph.lines.at(0).text, "letzte Zeile ohne Ende");
    OliStream stream;
    ASSERT_TRUE(Open_Oli_Stream(path.c_str(), &stream));
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<OliBlock> blocks;
        while (Read_Oli_Stream_Blocks(&stream, &blocks)) {
        }
        EXPECT_FALSE(stream.failed);
        EXPECT_EQ(Oli_Stream_Bytes(&stream), text.size());
        same(blocks, stream.diagnostics);
        ASSERT_TRUE(Rewind_Oli_Stream(&stream));
    }
    Close_Oli_Stream(&stream);
}

// A figure whose command lines run across the refills of the file's buffer (64 KB): every line,
// peeked at before it is taken, reads as it reads from the bytes in memory.  Lines of 40 to
// 640 bytes (polygons of up to 80 points) put dozens of them across a refill.
TEST(OliDocument, FigureLinesAcrossTheBufferRefills) {
    std::string text = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 16 0 8\n";
    for (int i = 0; text.size() < 5u * 65536u; ++i) {
        const int points = 3 + (i * 7) % 78;
        text += " 18 " + std::to_string(points);
        for (int k = 0; k < 2 * points; ++k) text += " " + std::to_string(i % 97) + "." + std::to_string(100000 + k);
        text += "\n 1  0.000000 " + std::to_string(i) + ".250000 16.000000 0.500000\n";
    }
    text += " -1\n";
    TempFolder folder;
    const std::string path = folder.file("P001_01.OLI");
    Write_File(path, text);
    const OliDocument whole = Read(text);
    OliDocument streamed;
    ASSERT_TRUE(Read_Oli_File(path.c_str(), &streamed));
    EXPECT_EQ(Diagnostic_Lines(whole), "");
    EXPECT_EQ(Diagnostic_Lines(streamed), "");
    ASSERT_EQ(whole.blocks.size(), 1u);
    ASSERT_EQ(streamed.blocks.size(), 1u);
    const std::vector<OliFigureCommand>& a = whole.blocks[0].figure.commands;
    const std::vector<OliFigureCommand>& b = streamed.blocks[0].figure.commands;
    ASSERT_GT(a.size(), 700u);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].code, b[i].code) << "command " << i;
        ASSERT_EQ(a[i].line, b[i].line) << "command " << i;
        ASSERT_EQ(a[i].numbers, b[i].numbers) << "command " << i;
    }
    // Line 6 is the first polygon: 3 points, then their coordinates 0.100000 to 0.100005.
    EXPECT_EQ(a[0].line, 6);
    EXPECT_EQ(a[0].code, 18);
    EXPECT_EQ(a[0].numbers.size(), 7u);
    EXPECT_DOUBLE_EQ(a[0].numbers[1], 0.1);
    EXPECT_DOUBLE_EQ(a[0].numbers[6], 0.100005);
}

}  // namespace
