// The program's command line, run as a child process.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "test_support.h"

namespace {

struct ProgramRun {
    int code;
    std::string out;
};

ProgramRun Run_Program_With(const std::string& environment, const std::string& arguments) {
    std::string command = environment + " " + STEGBLECH_PROGRAM + " " + arguments + " 2>/dev/null";
    ProgramRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 256> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.out += buffer.data();
    int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

TEST(ProgramStart, FewerThanFourArgumentsPrintTheUsage) {
    for (const char* arguments : {"", "a", "a b c"}) {
        ProgramRun run = Run_Program_With("STEGBLECH_APPLICATION=160", arguments);
        EXPECT_EQ(run.code, 0) << arguments;
        EXPECT_EQ(run.out, std::string("usage: ") + STEGBLECH_PROGRAM + " Bauteilkennung Icon-Id File-Id Pos-Id\n");
    }
}

TEST(ProgramStart, MissingEnvironmentEndsAtOnceWithZero) {
    // Started by hand, the program supplies what the environment would have set (EXEC from its
    // data folder, the private data path below XDG_DATA_HOME or HOME); only the application
    // number has no default, and a private data path that cannot be had still ends the run.
    TempFolder home;
    const std::string xdg = " XDG_DATA_HOME=" + home.path();
    // A batch run ends with 1 only after it calculated a readable position.
    std::filesystem::copy_file(std::string(STEGBLECH_SOURCE_DIR) + "/examples/160/P001_01.INP", home.file("pos_01.INP"));
    struct Case {
        std::string environment;
        int code;
    } cases[] = {
        {"env -u STEGBLECH_APPLICATION EXEC=/tmp STEGBLECH_PRIVATE_DATAPATH=/tmp", 0},
        {"env STEGBLECH_APPLICATION=999 EXEC=/tmp STEGBLECH_PRIVATE_DATAPATH=/tmp", 0},
        {"env -u EXEC STEGBLECH_APPLICATION=160 STEGBLECH_PRIVATE_DATAPATH=/tmp", 1},
        {"env -u STEGBLECH_PRIVATE_DATAPATH STEGBLECH_APPLICATION=160 EXEC=/tmp" + xdg, 1},
        {"env -u STEGBLECH_PRIVATE_DATAPATH -u DRAM -u XDG_DATA_HOME -u HOME STEGBLECH_APPLICATION=160 EXEC=/tmp", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run_Program_With(c.environment, home.file("pos") + " 0 1 1 -refresh").code, c.code) << c.environment;
    }
}

namespace {

// Runs the batch calculation of position P001 (File-Id 1) in the folder, with the shipped data
// folder or the one named (and EXEC as shipped or named); stderr into *err.
int Run_Batch_In(const TempFolder& folder, int application, std::string* err, const std::string& data = "",
                 const std::string& exec = "") {
    const std::string source = STEGBLECH_SOURCE_DIR;
    const std::string command = "cd '" + folder.path() + "' && env STEGBLECH_APPLICATION=" +
                                std::to_string(application) + " EXEC='" + (exec.empty() ? source + "/data/exec" : exec) +
                                "' DATA='" +
                                (data.empty() ? source + "/data" : data) + "' DRAM=" + folder.path() + " TEMP=" + folder.path() +
                                " STEGBLECH_PRIVATE_DATAPATH=" + folder.path() + " " + STEGBLECH_PROGRAM +
                                " P001 0 1 1 -refresh >/dev/null 2>stderr.txt";
    const int status = std::system(command.c_str());
    std::ifstream in(folder.file("stderr.txt"));
    err->assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// The batch run ends with 1 only when it read the input file and wrote the print list; a missing,
// damaged, cut or newer input file ends with 0, leaves no print list and names the reason.  The
// cut files are the shipped examples cut inside the panel spacing near the end of their record
// ("2500.000000 1" left as "25"), which once gave a print list of a panel 2.5 cm long.
TEST(ProgramStart, BatchRunExitCodes) {
    auto example = [](int application) {
        return std::string(STEGBLECH_SOURCE_DIR) + "/examples/" + std::to_string(application) + "/P001_01.INP";
    };
    auto cut_inside_last_number = [&](int application) {
        std::ifstream in(example(application));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return text.substr(0, text.find("\n\n\nACTIV_NADNAME") - 11);
    };
    // Cut at the line end of the record's last line: the record parses whole, but the set the
    // file names is gone (it would silently have become the default set).
    auto cut_before_the_annex = [&](int application) {
        std::ifstream in(example(application));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return text.substr(0, text.find("\n\n\nACTIV_NADNAME") + 1);
    };
    // A load table of more rows than the program takes is refused naming the limit (the count
    // is read before the rows, so the rows need not follow).
    auto with_row_count = [&](int rows) {
        std::ifstream in(example(160));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t at = text.find("\n 9\n 3\n");  // table version 9, three rows
        EXPECT_NE(at, std::string::npos);
        return text.replace(at, 7, "\n 9\n " + std::to_string(rows) + "\n");
    };
    // A number that no print could show (1e308 printed "inf" or 300 digits) is refused at
    // reading, naming the part of the file and the range taken (1e15 N mm = 10^6 kNm).
    auto with_number = [&](const std::string& written, const std::string& large) {
        std::ifstream in(example(160));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t at = text.find(written);
        EXPECT_NE(at, std::string::npos) << written;
        return text.replace(at, written.size(), large);
    };
    struct Case {
        int application;
        std::string input;  // "example": the shipped example; "" no input file
        int code;
        bool print_list;
        std::string reason;
    } cases[] = {
        {160, "example", 1, true, ""},
        {160, "", 0, false, "fehlt"},
        {160, " 22\n0 1 0\n", 0, false, "besch"},
        {160, " 99\n", 0, false, "neueren Programmversion"},
        {160, cut_inside_last_number(160), 0, false, "besch"},
        {162, cut_inside_last_number(162), 0, false, "besch"},
        {163, cut_inside_last_number(163), 0, false, "besch"},
        {163, cut_before_the_annex(163), 0, false, "besch"},
        {160, with_row_count(10001), 0, false, Text_For_Terminal("hat eine Lasttabelle mit 10001 Zeilen; das Programm nimmt höchstens 10000"_cp)},
        {160, with_number(" 3200000000.000000 ", " 1e308 "), 0, false,
         Text_For_Terminal("enthält im Teil \"Lasttabellen\" die Zahl 1e308; die Eingabe nimmt Zahlen von -1e15 bis 1e15 (N, mm)"_cp)},
        {160, with_number(" 2500.000000 1\n\n\nACTIV", " -2e15 1\n\n\nACTIV"), 0, false, "im Teil \"Steifen\" die Zahl -2e15;"},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.application) + " " + c.input.substr(0, 20);
        TempFolder folder;
        std::ofstream(folder.file("P001_01.TXT")) << "1:Beulfeld\n";
        if (c.input == "example")
            std::filesystem::copy_file(example(c.application), folder.file("P001_01.INP"));
        else if (!c.input.empty())
            std::ofstream(folder.file("P001_01.INP")) << c.input;
        std::string err;
        EXPECT_EQ(Run_Batch_In(folder, c.application, &err), c.code) << what;
        EXPECT_EQ(std::filesystem::exists(folder.file("P001_01.OLI")), c.print_list) << what;
        EXPECT_NE(err.find(c.reason), std::string::npos) << what << ": " << err;
    }
}

// A file that holds what no page can make is refused in the batch run as the reader refuses it,
// naming the reason on standard error and writing no print list: the 162 example (rail A 75 on HV
// bolts, e_s = 25 mm, girder HE 400 A) with one line changed each.  A flat bar floating on a
// pad was computed as welded with a 0 mm weld; a welded flat bar with a_w = 0 went without its
// weld check (EN 1993-1-8 4.5.2(2): at least 3 mm); e_s = -25 mm was taken as 25 mm; t_w = 0
// ended as "Querschnittswerte nicht ermittelbar" with nothing said; t_w = 250.000001 mm was
// named "250"; a NUL byte inside the profile's name cut it to "HE4".  Two grades of the girder
// that contradict each other are computed into a list that names them, and said on standard
// error too.
TEST(ProgramStart, FileStatesNoPageMakesAreRefusedInTheBatchRun) {
    const std::string source = STEGBLECH_SOURCE_DIR;
    const std::string example = Read_File(source + "/examples/162/P001_01.INP");
    const std::string form_a = " 1 3 200.000000 76.200000 3810000.000000 9800000.000000 2370000.000000 6500.000000\n";
    const std::string flat = " 0 0 50.000000 22.500000 0.000000 0.000000 0.000000 0.000000\n";
    const std::string bolts = " 1 0 5.000000 60.000000 0 25.000000\n";
    const std::string web = " 1 5 390.000000 11.000000 ";
    const std::string s355 = " 2 0 0.000000 0.000000 0.900000 210000.000000 0.300000 80769.230769 1.200000 355.000000"
                             " 510.000000 335.000000 470.000000 335.000000 470.000000\n";
    auto changed = [&](std::vector<std::pair<std::string, std::string>> edits) {
        std::string text = example;
        for (const auto& [from, to] : edits) {
            const std::size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) text.replace(at, from.size(), to);
        }
        return text;
    };
    // the girder profile's own material: the line after its name
    const std::size_t name = example.find(" HE400A~");
    const std::size_t material = example.find('\n', example.find('\n', name) + 1) + 1;
    const std::string girder_steel = example.substr(material, example.find('\n', material) + 1 - material);
    std::string contradiction = example;
    contradiction.replace(material, girder_steel.size(), s355);
    const struct {
        const char* name;
        std::string input;
        bool print_list;
        std::string said;  // on standard error, code page 850
    } cases[] = {
        {"flat bar floating on a pad", changed({{form_a, flat}, {bolts, " 2 0 5.000000 60.000000 1 25.000000\n"}}), false,
         "enthält eine Auswahl, die die Eingabe nicht bietet: Kranschiene: Flachstahl schwimmend mit Klemmen ist "_cp
         "nicht möglich (Flachstahl nur schubfest mit Kehlnähten); keine Druckliste geschrieben"_cp},
        {"welded flat bar a_w = 0", changed({{form_a, flat}, {bolts, " 1 1 0.000000 60.000000 0 25.000000\n"}}), false,
         "Kranschiene: Kehlnaht a_w = 0 mm ist zu dünn (mindestens 3 mm, EN 1993-1-8 4.5.2(2))"_cp},
        // 162's page offers intermittent welds opposite each other only; staggered ones were
        // computed as opposite ones
        {"staggered intermittent welds", changed({{form_a, flat}, {bolts, " 1 3 5.000000 60.000000 0 25.000000\n"}}),
         false,
         "Kranschiene: versetzte unterbrochene Kehlnähte sind im Ermüdungsnachweis nicht möglich (nur "_cp
         "gegenüberliegende)"_cp},
        {"clamp bolt at -25 mm", changed({{bolts, " 1 0 5.000000 60.000000 0 -25.000000\n"}}), false,
         "enthält einen Wert außerhalb seines Bereichs: Kranschiene: e_s = -25 mm (erlaubt: zwischen 0 und 500 mm)"_cp},
        {"web 0", changed({{web, " 1 5 390.000000 0.000000 "}}), false,
         "Trägerquerschnitt: t_w = 0 mm (erlaubt: größer als 0 und höchstens 250 mm)"_cp},
        {"web a unit beyond", changed({{web, " 1 5 390.000000 250.000001 "}}), false,
         "Trägerquerschnitt: t_w = 250.000001 mm (erlaubt: größer als 0 und höchstens 250 mm)"_cp},
        {"NUL in the profile's name", changed({{" HE400A~", std::string(" HE4\0" "00A~", 8)}}), false,
         "ist beschädigt (Zeile 27 enthält ein NUL-Zeichen)"_cp},
        {"two grades", contradiction, true,
         "Werkstoff des Trägerprofils (S355, f_y = 355.0 N/mm²) widersprechen sich; die Position wird nicht "_cp
         "berechnet"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        std::ofstream(folder.file("P001_01.TXT")) << "1:Kranbahn\n";
        Write_File(folder.file("P001_01.INP"), c.input);
        std::string err;
        EXPECT_EQ(Run_Batch_In(folder, 162, &err), c.print_list ? 1 : 0) << c.name << ": " << err;
        EXPECT_EQ(std::filesystem::exists(folder.file("P001_01.OLI")), c.print_list) << c.name;
        EXPECT_NE(err.find(Text_For_Terminal(c.said.c_str())), std::string::npos) << c.name << ": " << err;
        if (!c.print_list) continue;
        const std::string list = Read_File(folder.file("P001_01.OLI"));
        EXPECT_NE(list.find("widersprechen sich"), std::string::npos) << c.name;
        EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos) << c.name;
    }
    // Intermittent welds opposite each other are 162's choice: computed, the segment length the
    // page does not ask for kept in the file but named nowhere in the list.
    TempFolder folder;
    std::ofstream(folder.file("P001_01.TXT")) << "1:Kranbahn\n";
    Write_File(folder.file("P001_01.INP"), changed({{form_a, flat}, {bolts, " 1 2 5.000000 60.000000 0 25.000000\n"}}));
    std::string err;
    EXPECT_EQ(Run_Batch_In(folder, 162, &err), 1) << err;
    const std::string list = Read_File(folder.file("P001_01.OLI"));
    EXPECT_NE(list.find("unterbrochene Naht"), std::string::npos);
    EXPECT_EQ(list.find("Abschnittslänge"_cp), std::string::npos);
    EXPECT_EQ(list.find("versetzt"), std::string::npos);
}

// A 163 position (HE 300 B, no crane runway, a plate 25 mm welded with a_w = 6 mm at the girder
// end, ribs) changed to a support (b_eff = 25 mm) in the span, which 163's page greys: the batch
// run refuses the file with the table's reason on standard error, writes no print list and leaves
// the file as it was (the validation once took the support to the intermediate support without a
// word).  The same support at the intermediate support is computed there.
TEST(ProgramStart, ASupportInTheSpanIsRefusedInTheBatchRun) {
    const std::string source = STEGBLECH_SOURCE_DIR;
    const std::string original = Read_File(source + "/tests/shell/files/position_163.inp");
    const std::string load = " 1 1 2 25.000000 6.000000 150.000000\n";
    const std::size_t at = original.find(load);
    ASSERT_NE(at, std::string::npos);
    auto at_location = [&](const char* location) {
        std::string text = original;
        text.replace(at, load.size(), std::string(" 1 2 ") + location + " 25.000000 6.000000 150.000000\n");
        return text;
    };
    {
        const std::string input = at_location("0");
        TempFolder folder;
        std::ofstream(folder.file("P001_01.TXT")) << "1:Auflager\n";
        Write_File(folder.file("P001_01.INP"), input);
        std::string err;
        EXPECT_EQ(Run_Batch_In(folder, 163, &err), 0) << err;
        EXPECT_FALSE(std::filesystem::exists(folder.file("P001_01.OLI")));
        const std::string said =
            "enthält eine Auswahl, die die Eingabe nicht bietet: Nachweis der Querbelastung: Nachweis im Trägerfeld "_cp
            "ist bei der Art der Belastung Auflager nicht möglich (ein Auflager steht über keinem freien "_cp
            "Trägerfeld: Nachweis am Zwischenauflager oder am Trägerende); keine Druckliste geschrieben"_cp;
        EXPECT_NE(err.find(Text_For_Terminal(said.c_str())), std::string::npos) << err;
        EXPECT_EQ(Read_File(folder.file("P001_01.INP")), input);
    }
    TempFolder folder;
    std::ofstream(folder.file("P001_01.TXT")) << "1:Auflager\n";
    Write_File(folder.file("P001_01.INP"), at_location("1"));
    std::string err;
    EXPECT_EQ(Run_Batch_In(folder, 163, &err), 1) << err;
    const std::string list = Read_File(folder.file("P001_01.OLI"));
    EXPECT_NE(list.find("an einem Auflager"), std::string::npos);
    EXPECT_NE(list.find("Nachweis am Zwischenauflager"), std::string::npos);
}

// A value the run takes otherwise than the file holds it is said in the print list, and the two
// lists differ by that line only; a value no page offers is refused on standard error.  The 162
// example (HE 400 A, r = 27 mm; transverse stiffeners with a cut-out of 30 mm; print level
// "standard") and the 160 example (welded girder, two web stiffeners on the right face) with one
// line changed each:
// - 162 has no tabular print (level 3, a choice of 160 and 163 that a 160 export carries into
//   162): it prints the governing notch point (level 4), says so, and the file keeps 3; a level
//   no page offers (7) is refused with its range (it was once called damage);
// - a cut-out of 10 mm below the root radius r = 27 mm is computed as 27 mm (the stiffener
//   cannot reach into the fillet): the list of c = 10 is the list of c = 27 with the note;
// - a flat-bar rail foot 300.0005 mm on the flange of 300 mm is 0.0005 mm wider: refused as any
//   wider rail (it was set to 300 without a word);
// - the 160 girder as a box: its web stiffeners stand inside, a side left from the I girder
//   (2, both faces) means nothing there: the list of side 2 is the list of side 0, naming no side.
TEST(ProgramStart, ValuesTakenOtherwiseAreSaidInTheList) {
    const std::string source = STEGBLECH_SOURCE_DIR;
    const std::string crane = Read_File(source + "/examples/162/P001_01.INP");
    const std::string plate = Read_File(source + "/examples/160/P001_01.INP");
    auto changed = [](const std::string& text, std::vector<std::pair<std::string, std::string>> edits) {
        std::string result = text;
        for (const auto& [from, to] : edits) {
            const std::size_t at = result.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) result.replace(at, from.size(), to);
        }
        return result;
    };
    const std::string level = " 7\n 1 0 1 1 1 5.000000 0 1 0 1 1 1 0 0 0.000000\n";
    auto with_level = [&](int n) {
        return changed(crane, {{level, " 7\n 1 0 1 1 " + std::to_string(n) + " 5.000000 0 1 0 1 1 1 0 0 0.000000\n"}});
    };
    const std::string cutout = " 30.000000 5.000000 5.000000 6000.000000 1\n";
    auto with_cutout = [&](const char* c) {
        return changed(crane, {{cutout, std::string(" ") + c + " 5.000000 5.000000 6000.000000 1\n"}});
    };
    const std::string form_a = " 1 3 200.000000 76.200000 3810000.000000 9800000.000000 2370000.000000 6500.000000\n";
    const std::string bolts = " 1 0 5.000000 60.000000 0 25.000000\n";
    const std::string girder = " 0 4 1550.000000 ";
    const std::string web_group = " 2 325.000000 300.000000 0 0.000000\n";
    auto box_with_side = [&](int side) {
        return changed(plate, {{girder, " 0 16 1550.000000 "},
                               {web_group, " 2 325.000000 300.000000 " + std::to_string(side) + " 0.000000\n"}});
    };
    struct Run {
        int code;
        std::string list, err;
    };
    auto run = [](int application, const std::string& input) {
        TempFolder folder;
        std::ofstream(folder.file("P001_01.TXT")) << "1:Position\n";
        Write_File(folder.file("P001_01.INP"), input);
        Run r;
        r.code = Run_Batch_In(folder, application, &r.err);
        r.list = std::filesystem::exists(folder.file("P001_01.OLI")) ? Read_File(folder.file("P001_01.OLI")) : "";
        EXPECT_EQ(Read_File(folder.file("P001_01.INP")), input) << "the batch run writes no input file";
        return r;
    };
    // the list without the lines that hold one of the words
    auto without = [](const std::string& list, std::vector<std::string> words) {
        std::string kept, line;
        std::istringstream in(list);
        while (std::getline(in, line)) {
            bool drop = false;
            for (const std::string& w : words) drop = drop || line.find(w) != std::string::npos;
            if (!drop) kept += line + "\n";
        }
        return kept;
    };

    const Run tabular = run(162, with_level(3)), governing = run(162, with_level(4));
    EXPECT_EQ(tabular.code, 1) << tabular.err;
    EXPECT_NE(tabular.list.find("Hinweis Ausgabeumfang: \"tabellarisch\" (eine Wahl des Beul- und des "
                                "Lasteinleitungsnachweises) gibt es im Ermüdungsnachweis nicht;"_cp),
              std::string::npos);
    EXPECT_NE(tabular.list.find("ausgegeben wird \"maßgebender Kerbpunkt\" (die Eingabe bleibt unverändert)."_cp),
              std::string::npos);
    EXPECT_NE(tabular.list.find("Protokoll des maßgebenden Kerbpunkts."_cp), std::string::npos);
    EXPECT_EQ(governing.list.find("Hinweis Ausgabeumfang"), std::string::npos);
    // the note is a paragraph of its own: without it the list is that of level 4
    std::string unnoted = tabular.list;
    const std::size_t note = unnoted.find(" Hinweis Ausgabeumfang");
    ASSERT_NE(note, std::string::npos);
    const std::size_t from = unnoted.rfind("0x1004\n", note), to = unnoted.find("#END_OF_TEXT\n", note);
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
    unnoted.erase(from, to + std::string("#END_OF_TEXT\n").size() - from);
    EXPECT_EQ(unnoted, governing.list);

    const Run unknown = run(162, with_level(7));
    EXPECT_EQ(unknown.code, 0);
    EXPECT_EQ(unknown.list, "");
    EXPECT_NE(unknown.err.find("Druckeinstellungen: Ausgabeumfang = 7 (erlaubt: zwischen 0 und 4)"), std::string::npos)
        << unknown.err;

    const Run narrow = run(162, with_cutout("10.000000")), cleared = run(162, with_cutout("27.000000"));
    EXPECT_EQ(narrow.code, 1) << narrow.err;
    EXPECT_NE(narrow.list.find("Aussparung an der Quersteife c╬\\st,q╬r = 10.0 mm\n"_cp), std::string::npos);
    EXPECT_NE(narrow.list.find("Aussparung an der Quersteife: eingegeben c╬\\st,q╬r = 10.0 mm < Trägerausrundung r = "_cp
                               "27.0 mm;"_cp),
              std::string::npos);
    EXPECT_NE(narrow.list.find("gerechnet wird mit c╬\\st,q╬r = 27.0 mm, da die Steife nicht in die Ausrundung reicht"_cp),
              std::string::npos);
    EXPECT_EQ(cleared.list.find("gerechnet wird mit"), std::string::npos);
    EXPECT_EQ(without(narrow.list, {"Aussparung", "gerechnet wird mit"}), without(cleared.list, {"Aussparung"}));

    const Run wider = run(162, changed(crane, {{form_a, " 0 0 300.000500 22.500000 0.000000 0.000000 0.000000 0.000000\n"},
                                               {bolts, " 1 1 5.000000 60.000000 0 25.000000\n"}}));
    EXPECT_NE(wider.list.find("Schienenbreite größer als Trägerflanschbreite"_cp), std::string::npos) << wider.err;
    EXPECT_EQ(wider.list.find("Nachweis erbracht"), std::string::npos);

    const Run right = run(160, box_with_side(0)), both = run(160, box_with_side(2));
    EXPECT_EQ(right.code, 1) << right.err;
    EXPECT_NE(right.list.find("Trägersteg: Anzahl n╬\\st╬r = 2"_cp), std::string::npos);
    EXPECT_EQ(both.list, right.list);
    EXPECT_EQ(both.list.find("(beidseitig)"), std::string::npos);
    EXPECT_EQ(both.list.find("(rechts)"), std::string::npos);
}

// The throats of 162's transverse stiffener welds decide the category of the stiffeners' toes,
// whether the position was made on the page or in a file: EN 1993-1-9 Table 8.4 detail 7, a
// transverse attachment of length l = t_st + 2 sqrt 2 a in the stress direction, 80 up to 50 mm,
// 71 up to 80 mm.  The 162 example (HE 400 A with a crane rail) with its transverse flat bars
// made 40 mm thick, every notch point of theirs chosen and the governing choice off:
//   a = 5 mm:  l = 40 + 2 x 1.41421 x 5 = 54.1 mm > 50  -> 71 at the flange and at the web
//   a_st,qw = 2 mm at the web: l = 40 + 5.66 = 45.7 mm   -> 80 there, the flanges' 5 mm 71
//   no throat given (0: the page set both to 0, the calculation took l = t_st = 40 mm and 80):
//   no category at its toes, and refused with the throat's name and range, in the list and on
//   standard error
//   a = 15 mm: l = 40 + 42.4 = 82.4 mm > 80, where the table gives none: refused
// Points 21 (y = -125.5, z = 19.0: the top flange beside the stiffener's edge) and 23 (y = -5.5,
// z = 49.0: the web below the stiffener's cut-out of 30 mm) stand for the flange and the web.
TEST(ProgramStart, TransverseStiffenerWeldsDecideTheCategoryOfTheirToes) {
    const std::string example = Read_File(std::string(STEGBLECH_SOURCE_DIR) + "/examples/162/P001_01.INP");
    const std::string bar = " 0 1 120.000000 20.000000 0.000000 0.000000 0.000000 0.000000 1 0.000000 0.000000 0.000000\n";
    const std::string last = " 30.000000 5.000000 5.000000 6000.000000 1\n";
    auto position = [&](const std::string& web, const std::string& flange) {
        std::string text = example;
        auto change = [&](const std::string& from, const std::string& to) {
            const std::size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) text.replace(at, from.size(), to);
        };
        change(bar, " 0 1 120.000000 40.000000 0.000000 0.000000 0.000000 0.000000 1 0.000000 0.000000 0.000000\n");
        change(last, " 30.000000 " + web + " " + flange + " 6000.000000 1\n");
        change(" 1 1 0 34\n", " 1 0 0 34\n");  // every chosen point, not the governing ones
        // the stiffeners' twelve points (kind 1) chosen
        for (std::size_t at = text.find("\n 0 1 "); at != std::string::npos; at = text.find("\n 0 1 ", at + 1))
            if (std::count(text.begin() + at + 1, text.begin() + text.find('\n', at + 1), ' ') == 8) text[at + 2] = '1';
        return text;
    };
    // the category of delta sigma_x in the list's table of categories at the point numbered n
    auto category = [](const std::string& list, int n) {
        std::istringstream in(list);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string number, y, z, delta_sigma_x;
            if (words >> number >> y >> z >> delta_sigma_x && number == std::to_string(n) &&
                line.find("8.4(7)") != std::string::npos)
                return delta_sigma_x;
        }
        return std::string("(none)");
    };
    const struct {
        const char* what;
        std::string web, flange;
        const char* flange_category;  // at point 21 ("0.0": none)
        const char* web_category;     // at point 23
        std::string said;             // the refusal in the list (said on standard error too)
    } cases[] = {
        {"both 5 mm", "5.000000", "5.000000", "71.0", "71.0", ""},
        {"web 2 mm", "2.000000", "5.000000", "71.0", "80.0", ""},
        {"not given", "0.000000", "0.000000", "0.0", "0.0",
         "Fehler Quersteifen: Schweißnahtdicke a╬\\st,qw╬r nicht angegeben (erlaubt: größer als 0 und höchstens 250 mm)"_cp},
        {"flange not given", "5.000000", "0.000000", "0.0", "71.0",
         "Fehler Quersteifen: Schweißnahtdicke a╬\\st,qf╬r nicht angegeben (erlaubt: größer als 0 und höchstens 250 mm)"_cp},
        {"15 mm", "15.000000", "5.000000", "71.0", "0.0", "82.4 mm > 80 mm: kein Kerbfall nach EN 1993-1-9 Tab. 8.4(7)"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        std::ofstream(folder.file("P001_01.TXT")) << "1:Kranbahn\n";
        Write_File(folder.file("P001_01.INP"), position(c.web, c.flange));
        std::string err;
        const int code = Run_Batch_In(folder, 162, &err);
        const std::string list =
            std::filesystem::exists(folder.file("P001_01.OLI")) ? Read_File(folder.file("P001_01.OLI")) : "";
        // (a weld not given has no category: 0, never the bare stiffener's 80)
        EXPECT_EQ(code, 1) << c.what << ": " << err;
        EXPECT_EQ(category(list, 21), c.flange_category) << c.what;
        EXPECT_EQ(category(list, 23), c.web_category) << c.what;
        EXPECT_EQ(category(list, 27), c.flange_category) << c.what << ": the bottom flange on the other side";
        if (c.said.empty()) {
            EXPECT_NE(list.find("Nachweis erbracht"), std::string::npos) << c.what;
            EXPECT_EQ(err, "") << c.what;
            continue;
        }
        EXPECT_NE(list.find(c.said), std::string::npos) << c.what;
        EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos) << c.what;
        EXPECT_NE(err.find("stegblech: Fehler Quersteifen: "), std::string::npos) << c.what << ": " << err;
        EXPECT_NE(err.find("; die Position wird nicht berechnet"), std::string::npos) << c.what << ": " << err;
    }
}

// A longitudinal web stiffener of 162 is welded on: the toes of its welds are notch points a leg
// beside it, e = a_st / cos 45 deg for a flat bar.  The 162 example (HE 400 A, t_f = 19 mm) with a
// flat bar 100 x 20 at 150 mm from the top:
//   a_st = 5 mm: e = 5 x 1.41421 = 7.07 mm, the points on the web's face (y = -11/2 = -5.5 mm) at
//   z = 150 -+ (10 + 7.07) = 132.9 / 167.1 mm, checked with every chosen point
//   a_st = 0 (the field left empty, a file that held none): the points would lie on the bar's
//   faces (z = 140 / 160) without a word; refused in the list and on standard error, the file
//   read and kept as it was
TEST(ProgramStart, LongitudinalStiffenerWeldNotGivenIsRefused) {
    const std::string example = Read_File(std::string(STEGBLECH_SOURCE_DIR) + "/examples/162/P001_01.INP");
    const std::string off = "\n 0 1\n 0 100.000000 100.000000 0 0.000000\n";
    ASSERT_NE(example.find(off), std::string::npos);
    const struct {
        const char* a;
        bool refused;
    } cases[] = {{"5.000000", false}, {"0.000000", true}};
    for (const auto& c : cases) {
        std::string text = example;
        const std::string on = "\n 1 1\n 1 150.000000 100.000000 0 " + std::string(c.a) + "\n";
        text.replace(text.find(off), off.size(), on);
        // every chosen point, not the governing ones: the stiffener's two points are checked
        const std::string governing = " 1 1 0 34\n";
        ASSERT_NE(text.find(governing), std::string::npos);
        text.replace(text.find(governing), governing.size(), " 1 0 0 34\n");
        TempFolder folder;
        std::ofstream(folder.file("P001_01.TXT")) << "1:Kranbahn\n";
        Write_File(folder.file("P001_01.INP"), text);
        std::string err;
        EXPECT_EQ(Run_Batch_In(folder, 162, &err), 1) << c.a << ": " << err;
        const std::string list =
            std::filesystem::exists(folder.file("P001_01.OLI")) ? Read_File(folder.file("P001_01.OLI")) : "";
        const std::string refusal = "Fehler Längssteifen: Schweißnahtdicke a╬\\st╬r nicht angegeben (erlaubt: größer "_cp
                                    "als 0 und höchstens 250 mm)"_cp;
        if (!c.refused) {
            EXPECT_NE(list.find("Schweißnahtdicke a╬\\st╬r = 5.0 mm"_cp), std::string::npos);
            EXPECT_EQ(list.find(refusal), std::string::npos);
            EXPECT_NE(list.find("y = -5.5 mm, z = 132.9 mm"), std::string::npos) << "the toe above the bar";
            EXPECT_NE(list.find("y = -5.5 mm, z = 167.1 mm"), std::string::npos) << "the toe below the bar";
            EXPECT_NE(list.find("Nachweis erbracht"), std::string::npos);
            EXPECT_EQ(err, "");
            continue;
        }
        EXPECT_NE(list.find(refusal), std::string::npos);
        EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);
        EXPECT_NE(err.find(Text_For_Terminal("stegblech: Fehler Längssteifen: Schweißnahtdicke a_st nicht angegeben "_cp
                                             "(erlaubt: größer als 0 und höchstens 250 mm); die Position wird nicht "_cp
                                             "berechnet")),
                  std::string::npos)
            << err;
        EXPECT_NE(Read_File(folder.file("P001_01.INP")).find(on), std::string::npos) << "the file kept";
    }
}

// A position whose national annex cannot be had is not computed: the stand-in values would be
// other partial factors (EC-Standard gamma_M1 = 1.00 where the German annex, NA to EN 1993-1-1
// 6.1, sets 1.10: the 160 example's N_Rd 11 204 kN for 10 186 kN), so the run ends as for a
// damaged input file - code 0, the file and the reason on standard error, no print list, and the
// earlier print list kept byte for byte.  Only a position that asks for the standard values is
// computed with them.  Each case runs an example position against a copy of the data folder.
TEST(ProgramStart, NationalAnnexThatCannotBeReadIsRefused) {
    const std::string source = STEGBLECH_SOURCE_DIR;
    auto with_set = [&](int application, const std::string& set) {
        std::string text = Read_File(source + "/examples/" + std::to_string(application) + "/P001_01.INP");
        const std::string shipped = "\xAE" "Deutschland" "\xAF";  // the name between the file's guillemets
        const std::size_t at = text.rfind(shipped);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) text.replace(at, shipped.size(), "\xAE" + set + "\xAF");
        return text;
    };
    enum Data { REMOVED, DAMAGED, FILE_AS_FOLDER, SHIPPED_DATA };
    struct Case {
        int application;
        std::string set;  // the set the position names
        Data data;        // what becomes of the set's file (Deutschland.NAD or Standard.NAD)
        int code;
        std::string said;  // on standard error ("" nothing of the annex)
    } cases[] = {
        {160, "Deutschland", REMOVED, 0, "/NAD/Deutschland.NAD fehlt; keine Druckliste geschrieben"},
        {162, "Deutschland", REMOVED, 0, "/NAD/Deutschland.NAD fehlt"},
        {163, "Deutschland", REMOVED, 0, "/NAD/Deutschland.NAD fehlt"},
        {160, "Deutschland", DAMAGED, 0, Text_For_Terminal("/NAD/Deutschland.NAD ist beschädigt"_cp)},
        {163, "Deutschland", FILE_AS_FOLDER, 0, "/NAD/Deutschland.NAD fehlt"},
        {160, "Meins", SHIPPED_DATA, 0, "Nationaler Anhang \"Meins\" ist auf diesem Rechner nicht vorhanden"},
        {160, "EC-Standardparameter", REMOVED, 1, ""},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.application) + " " + c.set + " " + std::to_string(c.data);
        TempFolder folder;
        std::ofstream(folder.file("P001_01.TXT")) << "1:Beulfeld\n";
        std::ofstream(folder.file("P001_01.INP"), std::ios::binary) << with_set(c.application, c.set);
        const std::string earlier = "#CONTENTS\nfrueher\n";
        std::ofstream(folder.file("P001_01.OLI"), std::ios::binary) << earlier;
        std::string data = folder.file("data");
        std::filesystem::create_directories(data + "/NAD");
        std::filesystem::copy(source + "/data/NAD", data + "/NAD", std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(source + "/data/PROFIL", data + "/PROFIL");
        const std::string set_file = data + "/NAD/" + (c.set == "EC-Standardparameter" ? "Standard" : "Deutschland") + ".NAD";
        if (c.data == REMOVED) std::filesystem::remove(set_file);
        if (c.data == DAMAGED) std::filesystem::resize_file(set_file, 40);  // cut inside its header
        if (c.data == FILE_AS_FOLDER) {
            data += "/PROFIL";  // DATA names a file
        }
        if (c.data == SHIPPED_DATA) data = source + "/data";
        std::string err;
        EXPECT_EQ(Run_Batch_In(folder, c.application, &err, data), c.code) << what;
        if (c.said.empty()) {
            EXPECT_EQ(err.find("Anhang"), std::string::npos) << what << ": " << err;
        } else {
            EXPECT_NE(err.find(c.said), std::string::npos) << what << ": " << err;
        }
        const std::string list = Read_File(folder.file("P001_01.OLI"));
        if (c.code == 0) {
            EXPECT_EQ(list, earlier) << what;
        } else {
            EXPECT_NE(list.find("NA: EC-Standardparameter"), std::string::npos) << what;
        }
    }
}

// Asking for the standard values, a position gets the same list with or without the file
// Standard.NAD, byte for byte: the values that stand in for a set that cannot be read are the
// standard values, so computing with them is computing what was asked for.
TEST(ProgramStart, StandardValuesStandInOnlyForThemselves) {
    const std::string source = STEGBLECH_SOURCE_DIR;
    std::string text = Read_File(source + "/examples/160/P001_01.INP");
    const std::string shipped = "\xAE" "Deutschland" "\xAF";
    text.replace(text.rfind(shipped), shipped.size(), "\xAE" "EC-Standardparameter" "\xAF");
    std::string lists[2];
    for (int removed = 0; removed < 2; ++removed) {
        TempFolder folder;
        std::ofstream(folder.file("P001_01.TXT")) << "1:Beulfeld\n";
        std::ofstream(folder.file("P001_01.INP"), std::ios::binary) << text;
        const std::string data = folder.file("data");
        std::filesystem::create_directories(data + "/NAD");
        std::filesystem::copy(source + "/data/NAD", data + "/NAD", std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(source + "/data/PROFIL", data + "/PROFIL");
        if (removed) std::filesystem::remove(data + "/NAD/Standard.NAD");
        std::string err;
        ASSERT_EQ(Run_Batch_In(folder, 160, &err, data), 1) << err;
        lists[removed] = Read_File(folder.file("P001_01.OLI"));
    }
    EXPECT_NE(lists[0].find("NA: EC-Standardparameter"), std::string::npos);
    EXPECT_EQ(lists[1], lists[0]);
}

// A position without its header file runs without number and title, and says so once.
TEST(ProgramStart, MissingHeaderFileIsSaidOnce) {
    TempFolder folder;
    std::filesystem::copy_file(std::string(STEGBLECH_SOURCE_DIR) + "/examples/163/P001_01.INP", folder.file("P001_01.INP"));
    std::string err;
    EXPECT_EQ(Run_Batch_In(folder, 163, &err), 1) << err;
    const std::string said = "stegblech: Positionskopf P001_01.TXT fehlt";
    const std::size_t first = err.find(said);
    EXPECT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find(said, first + 1), std::string::npos) << err;
}

// The print list's version heading comes from $EXEC/Y3-EC37n/VERSION: where that cannot be read
// (EXEC naming a file, a folder without it) the list is written without the heading, and the
// run says so once; the shipped folder gives the heading without a word.
TEST(ProgramStart, VersionFileThatCannotBeReadIsSaid) {
    TempFolder folder;
    std::ofstream(folder.file("P001_01.TXT")) << "1:Lasteinleitung\n";
    std::ofstream(folder.file("exec_file")) << "keine Programmordner\n";
    std::filesystem::create_directories(folder.file("exec_empty"));
    const struct {
        std::string exec;  // "" the shipped folder
        std::string said;  // "" nothing
    } cases[] = {
        {folder.file("exec_file"), "stegblech: Versionsdatei " + folder.file("exec_file") +
                                       "/Y3-EC373/VERSION fehlt: EXEC nennt keinen Ordner, sondern eine Datei; "
                                       "die Druckliste nennt keine Programmversion"},
        {folder.file("exec_empty"), "stegblech: Versionsdatei " + folder.file("exec_empty") + "/Y3-EC373/VERSION fehlt;"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::filesystem::copy_file(std::string(STEGBLECH_SOURCE_DIR) + "/examples/163/P001_01.INP", folder.file("P001_01.INP"),
                                   std::filesystem::copy_options::overwrite_existing);
        std::string err;
        EXPECT_EQ(Run_Batch_In(folder, 163, &err, "", c.exec), 1) << c.exec << ": " << err;
        if (c.said.empty()) {
            EXPECT_EQ(err.find("Versionsdatei"), std::string::npos) << err;
        } else {
            const std::size_t first = err.find(c.said);
            EXPECT_NE(first, std::string::npos) << c.exec << ": " << err;
            EXPECT_EQ(err.find("Versionsdatei", first + c.said.size()), std::string::npos) << err;
        }
        // the heading's table stands in the list only when the version was read
        const std::string list = Read_File(folder.file("P001_01.OLI"));
        EXPECT_EQ(list.find("Y3-EC3") != std::string::npos || list.find("Version") != std::string::npos, c.said.empty())
            << c.exec;
    }
}

// A position with a rolled profile needs the profile table DATA/PROFIL: without it (or with a
// table that holds no whole record) the profile has no values, so the run is refused naming the
// table and the profile, and the earlier print list stays.  The girder of 162 is looked up when
// its input is read, the load carrier of 163 when it is computed.  The welded girder of 160 takes
// nothing from the table and is computed.
TEST(ProgramStart, ProfileTableThatCannotBeReadIsRefused) {
    const std::string source = STEGBLECH_SOURCE_DIR;
    const struct {
        int application;
        const char* table;  // the content of DATA/PROFIL; nullptr: no such file
        int code;
        std::string said;
    } cases[] = {
        {162, nullptr, 0, "/PROFIL fehlt (Profil HE400A); keine Druckliste geschrieben"},
        {163, nullptr, 0, "/PROFIL fehlt (Profil HE300B); keine Druckliste geschrieben"},
        {162, "HE400A    ", 0, Text_For_Terminal("/PROFIL ist beschädigt (Profil HE400A)"_cp)},
        {160, nullptr, 1, ""},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        std::ofstream(folder.file("P001_01.TXT")) << "1:Kranbahn\n";
        std::filesystem::copy_file(source + "/examples/" + std::to_string(c.application) + "/P001_01.INP",
                                   folder.file("P001_01.INP"));
        const std::string earlier = "#CONTENTS\nfrueher\n";
        std::ofstream(folder.file("P001_01.OLI"), std::ios::binary) << earlier;
        const std::string data = folder.file("data");
        std::filesystem::create_directories(data + "/NAD");
        std::filesystem::copy(source + "/data/NAD", data + "/NAD", std::filesystem::copy_options::recursive);
        if (c.table != nullptr) Write_File(data + "/PROFIL", c.table);
        std::string err;
        EXPECT_EQ(Run_Batch_In(folder, c.application, &err, data), c.code) << c.application << ": " << err;
        if (c.said.empty()) {
            EXPECT_EQ(err.find("Profiltabelle"), std::string::npos) << err;
            EXPECT_NE(Read_File(folder.file("P001_01.OLI")), earlier);
        } else {
            EXPECT_NE(err.find("stegblech: Profiltabelle " + data + c.said), std::string::npos) << err;
            EXPECT_EQ(Read_File(folder.file("P001_01.OLI")), earlier);
        }
    }
}

// A stainless girder (EN 1993-1-4) is not computed by plate buckling (160) nor by the local load
// introduction (163): their checks hold the class limits, ε = √(235/f_y) and the reduction factors
// of carbon steel (EN 1993-1-5 4.4, 5.3, 6.4), where EN 1993-1-4 5.2 to 5.7 gives lower ones for
// stainless steel (internal element at λ̄_p = 1, ψ = 1: ρ = 0.772 − 0.079 = 0.693 by
// EN 1993-1-4 5.2.3 against 1 − 0.055·4 = 0.78 by EN 1993-1-5 4.4(2), 12 % on the unsafe side).  The run says so on standard error and in the print list, where no check result stands,
// and ends as for any input error (code 1, the list written).  Fatigue (162) holds for stainless
// steel as it is (EN 1993-1-9 1.1(4)): the example computed with 1.4462 instead of S235 gives the
// same utilisation 0.423 of the example's list, for the stress ranges are elastic (their E
// cancels in the statically determinate girder) and Δσ_C of a detail category does not depend on
// the steel.  The grade stands in the file's material line as its list row (26 1.4301, 30 1.4462),
// here with the older values of the rows (1.4462 450/650 N/mm², E 210000) that older files hold.
TEST(ProgramStart, StainlessGirderIsRefusedByPlateBucklingAndLoadIntroduction) {
    const std::string source = STEGBLECH_SOURCE_DIR;
    const struct {
        int application;
        const char* material;  // the girder's material line (line 8 of the file)
        const char* reason;    // "" computed
    } cases[] = {
        {160, " 30 0 0.000000 0.000000 1.000000 210000.000000 0.300000 80769.230769 1.200000 450.000000 650.000000"
              " 450.000000 650.000000 450.000000 650.000000",
         "Nichtrostender Stahl 1.4462: Nachweise nach EN 1993-1-4 sind nicht vorgesehen"},
        {163, " 26 0 0.000000 0.000000 1.000000 200000.000000 0.300000 76923.076923 1.200000 210.000000 520.000000"
              " 210.000000 520.000000 210.000000 520.000000",
         "Nichtrostender Stahl 1.4301: Nachweise nach EN 1993-1-4 sind nicht vorgesehen"},
        // the engineer's own strengths ("Vorgabe") do not make the steel another one
        {160, " 26 1 0.000000 0.000000 1.000000 200000.000000 0.300000 76923.076923 1.200000 300.000000 600.000000"
              " 300.000000 600.000000 300.000000 600.000000",
         "Nichtrostender Stahl 1.4301: Nachweise nach EN 1993-1-4 sind nicht vorgesehen"},
        {162, " 30 0 0.000000 0.000000 1.000000 210000.000000 0.300000 80769.230769 1.200000 450.000000 650.000000"
              " 450.000000 650.000000 450.000000 650.000000",
         ""},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        std::ofstream(folder.file("P001_01.TXT")) << "1:Edelstahl\n";
        std::string text = Read_File(source + "/examples/" + std::to_string(c.application) + "/P001_01.INP");
        // the girder's steel on line 8 and in every line that holds it (the stiffeners', the
        // rail's), as the window writes a position
        std::size_t start = 0;
        for (int line = 1; line < 8; ++line) start = text.find('\n', start) + 1;
        const std::string girder = "\n" + text.substr(start, text.find('\n', start) - start) + "\n";
        const std::string steel = "\n" + std::string(c.material) + "\n";
        for (std::size_t at = text.find(girder); at != std::string::npos; at = text.find(girder, at + 1))
            text.replace(at, girder.size(), steel);
        Write_File(folder.file("P001_01.INP"), text);
        std::string err;
        EXPECT_EQ(Run_Batch_In(folder, c.application, &err), 1) << c.application << ": " << err;
        const std::string list = Read_File(folder.file("P001_01.OLI"));
        const std::string reason = c.reason;
        if (reason.empty()) {
            EXPECT_EQ(err.find("Nichtrostender"), std::string::npos) << err;
            EXPECT_EQ(list.find("Nichtrostender"), std::string::npos);
            EXPECT_NE(list.find("Ermüdungsnachweis [Pkt. 33]:╬r ╬tmax U = 0.423"_cp), std::string::npos);
            // EN 1993-1-9 8(1) with the row's f_y = 460 N/mm²: 1.5·460 = 690.0, 1.5·460/√3 = 398.4
            EXPECT_NE(list.find("1.5╬/.╬rf╬\\y╬r = 690.0 N/mm²"_cp), std::string::npos);
            continue;
        }
        const std::string refused = reason + "; die Position wird nicht berechnet";
        EXPECT_NE(err.find("stegblech: " + refused), std::string::npos) << c.application << ": " << err;
        EXPECT_NE(list.find(refused), std::string::npos) << c.application;
        EXPECT_NE(list.find("Fehler in den Eingabedaten !!"), std::string::npos) << c.application;
        EXPECT_EQ(list.find("max U"), std::string::npos) << c.application;
        // the file stays as it was read
        EXPECT_EQ(Read_File(folder.file("P001_01.INP")), text) << c.application;
    }
}
