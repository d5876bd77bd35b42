// Print tables of the national-annex parameters: the EN 1993 tables and the EN 1999 table of
// the German set byte for byte, the rule switches, the EN 1993 block and the load notice.
#include "nad/nad_print.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "nad/nad_ec9.h"
#include "nad_print_fixture.h"

namespace {

// The tables as the German set prints them with every rule shown; the values are those of the
// German national annexes (γM0 1.00, γM1 1.10, γM2 1.25, accidental γM2 1.15, e0 = L/600 ...).
const std::string kGerman_1_1 =
    Code_Title_Text("EN 1993-1-1 (EC 3, Hochbau), NA Deutschland") + kChapterHeadText +
    " 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n"_cp
    "              e╬\\0╬r/L = 1/600  e╬\\0╬r/L = 1/600    Knicklinie a0                           \n"_cp
    "              e╬\\0╬r/L = 1/550  e╬\\0╬r/L = 1/550    Knicklinie a                            \n"_cp
    "              e╬\\0╬r/L = 1/350  e╬\\0╬r/L = 1/350    Knicklinie b                            \n"_cp
    "              e╬\\0╬r/L = 1/250  e╬\\0╬r/L = 1/250    Knicklinie c                            \n"_cp
    "              e╬\\0╬r/L = 1/150  e╬\\0╬r/L = 1/150    Knicklinie d                            \n"_cp
    " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n"_cp
    "              └╬\\M0╬r     = 1.00                Querschnittsversagen                    \n"_cp
    "              └╬\\M1╬r     = 1.10                Stabilitätsversagen                     \n"_cp
    "              └╬\\M2╬r     = 1.25                Bruchversagen infolge Zug               \n"_cp
    "                                            bzw. Beanspruchbarkeit von Schrauben,\n"
    "                                            Schweißnähten, Blechen auf Lochleibung\n"_cp
    "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n"_cp
    "              └╬\\M0╬r     = 1.00                Querschnittsversagen                    \n"_cp
    "              └╬\\M1╬r     = 1.00                Stabilitätsversagen                     \n"_cp
    "              └╬\\M2╬r     = 1.15                Bruchversagen infolge Zug               \n"_cp
    " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n"
    "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n"_cp
    " 6.3.2.3(1)   ┼╬\\LT,0╬r = 0.40                  bezogener Schlankheitsgrad Gl. (6.57)\n"_cp
    "              ╗ = 0.75                      Korrekturfaktor Gl. (6.57)\n"_cp
    " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n"_cp
    "#END_OF_TEXT\n" +
    Code_Title_Text("EN 1993-1-2 (EC 3, Brandfall), NA Deutschland") + kChapterHeadText +
    " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n"_cp
    "              └╬\\M,fi╬r   = 1.00                mechanisches Versagen                   \n"_cp
    "#END_OF_TEXT\n";

const std::string kGerman_1_8 =
    "#LAYOUT reserve 3.7\n" + Code_Title_Text("EN 1993-1-8 (EC 3, Anschlüsse), NA Deutschland"_cp) + kChapterHeadText +
    " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n"_cp
    "              └╬\\M3╬r     = 1.25                Gleitfestigkeit (Kat.C, GZT)            \n"_cp
    "              └╬\\M3,ser╬r = 1.10                Gleitfestigkeit (Kat.B, GZG)            \n"_cp
    "              └╬\\M4╬r     = 1.00                Injektionsschrauben                     \n"_cp
    "              └╬\\M6,ser╬r = 1.00                Bolzen (GZG)                            \n"_cp
    "              └╬\\M7╬r     = 1.10                Vorspannung hochfester Schrauben        \n"_cp
    "              └╬\\M5╬r     = 1.00                Hohlprofile in Fachwerken               \n"_cp
    "#END_OF_TEXT\n"_cp;

const std::string kGerman_1_5 =
    Code_Title_Text("EN 1993-1-5 (EC 3, Plattenbeulen), NA Deutschland") + kChapterHeadText +
    " 3.1(1)       Anmerkung 3                   zur Berücksichtigung der Schubverzerrungen\n"_cp
    " 5.1(2)       ┴ = 1.20                      Beiwert zur Berechnung des Schubbeulens bis S460 (darüber 1.0)\n"_cp
    "#END_OF_TEXT\n";

const std::string kGerman_1_9 =
    Code_Title_Text("EN 1993-1-9 (EC 3, Ermüdung), NA Deutschland"_cp) + kChapterHeadText +
    " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n"_cp
    "              niedrig        hoch           \n"
    "              └╬\\Mf╬r = 1.00     └╬\\Mf╬r = 1.15     Schadenstoleranz\n"_cp
    "              └╬\\Mf╬r = 1.15     └╬\\Mf╬r = 1.35     Versagen ohne Vorankündigung\n"_cp
    "#END_OF_TEXT\n";

const std::string kGerman_6 =
    Code_Title_Text("EN 1993-6 (EC 3, Kranbahnen), NA Deutschland") + kChapterHeadText +
    " 7.5(1)       └╬\\M,ser╬r  = 1.00                Teilsicherheitsbeiwert (GZG)\n"_cp
    "#END_OF_TEXT\n";

const std::string kGerman_EN1999 =
    "#LAYOUT flags 0x380\n"
    "#LAYOUT reserve 6\n" +
    Code_Title_Text("EN 1999-1-1 (EC 9)") + kChapterHeadText +
    " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n"_cp
    "              └╬\\M0╬r     = 1.10                Querschnittsversagen                    \n"_cp
    "              └╬\\M1╬r     = 1.10                Stabilitätsversagen                     \n"_cp
    "              └╬\\M2╬r     = 1.25                Bruchversagen infolge Zug               \n"_cp
    " 6.2.1(5)     Beanspruchbark. d. Querschn.\n"
    "              C       = 1.20                Konstante, ANMERKUNG 2                  \n"
    " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n"_cp
    "              └╬\\Mp╬r     = 1.25                Bolzenverbindungen                      \n"_cp
    "              └╬\\Mw╬r     = 1.25                Schweißverbindungen                     \n"_cp
    "              └╬\\Ms,ser╬r = 1.10                Gleitwiderstand im GZ d. Gebrauchst.    \n"_cp
    "              └╬\\Ms,ult╬r = 1.25                Gleitwiderstand im GZ d. Tragf.         \n"_cp
    "              └╬\\Ma╬r     = 3.00                Geklebte Verbindungen                   \n"_cp
    "              └╬\\Mp,ser╬r = 1.00                Bolzen im GZ d. Gebrauchst.             \n"_cp
    "\n"
    "#END_OF_TEXT\n";

using NadPrint = NADPrintFixture;

}  // namespace

TEST_F(NadPrint, GermanEn1993TablesAreByteExact) {
    struct Case {
        void (*print)(FILE*);
        const std::string& expected;
        const char* name;
    } cases[] = {
        {Print_NAD_EN1993_1_1, kGerman_1_1, "1-1"}, {Print_NAD_EN1993_1_8, kGerman_1_8, "1-8"},
        {Print_NAD_EN1993_1_5, kGerman_1_5, "1-5"}, {Print_NAD_EN1993_1_9, kGerman_1_9, "1-9"},
        {Print_NAD_EN1993_6, kGerman_6, "6"},
    };
    for (const auto& c : cases) {
        PrintListCapture capture;
        c.print(capture.stream());
        EXPECT_EQ(capture.Text(), c.expected) << c.name;
    }
}

TEST_F(NadPrint, GermanEn1999TableIsByteExact) {
    Print_NAD_EN1999_1_1(out.stream());
    EXPECT_EQ(out.Text(), kGerman_EN1999);
}

TEST_F(NadPrint, BlockHeadsTheFiveTablesWithTheSetsName) {
    Print_NAD_EC3_Tables(out.stream());
    EXPECT_EQ(out.Text(),
              "#LAYOUT flags 0x380\n#LAYOUT margins 1 0 0\n#LAYOUT reserve 6\n" + Parameter_Heading_Text("Deutschland") +
                  kGerman_1_1 + kGerman_1_8 + kGerman_1_5 + kGerman_1_9 + kGerman_6);

    Write_User_Set(1, "NAD/Version 1\n\n 20 \xAE" "Werk 2\xAF 0\n" + Neutral_Sections());
    Select_NAD_By_Name("Werk 2");
    PrintListCapture user;
    Print_NAD_EC3_Tables(user.stream());
    EXPECT_TRUE(Has(user.Text(), "des nationalen Anhangs\n Werk 2\n0 0 -1 -1\n")) << user.Text();
    EXPECT_TRUE(Has(user.Text(), " EN 1993-1-1 (EC 3, Hochbau), NA Werk 2\n")) << user.Text();
}

TEST_F(NadPrint, NeutralRecordWithEveryRuleShown) {
    Select_NAD_By_Name("EC-Standardparameter");
    Print_NAD_EN1993_1_1(out.stream());
    std::string text = out.Text();
    EXPECT_TRUE(Has(text, "              e╬\\0╬r/L = 1/350  e╬\\0╬r/L = 1/300    Knicklinie a0"_cp));
    EXPECT_TRUE(Has(text, "              e╬\\0╬r/L = 1/150  e╬\\0╬r/L = 1/100    Knicklinie d"_cp));
    EXPECT_TRUE(Has(text, "              └╬\\M1╬r     = 1.00                Stabilitätsversagen"_cp));
    EXPECT_TRUE(Has(text, "Situation    Teilsicherheitsbeiwerte für Baustahl\n"_cp
                          "              └╬\\M0╬r     = 1.00                Querschnittsversagen                    \n"_cp
                          "              └╬\\M1╬r     = 1.00                Stabilitätsversagen                     \n"_cp
                          "              └╬\\M2╬r     = 1.25  "_cp));
    EXPECT_TRUE(Has(text, "von ╝╬\\LT╬r nicht ansetzen"_cp));
    EXPECT_TRUE(Has(text, "Beiwert k╬\\c╬r aus Tabelle 6.6"_cp));
    EXPECT_TRUE(Has(text, " EN 1993-1-2 (EC 3, Brandfall), NA EC-Standardparameter\n"));
}

TEST_F(NadPrint, FactorFReplacesTheKcRow) {
    NADEC3Record* r = Get_NAD_EC3();
    r->general.f_given = 1;
    r->general.f_value = 0.9;
    Print_NAD_EN1993_1_1(out.stream());
    EXPECT_TRUE(Has(out.Text(), " 6.3.2.3(2)   Faktor f = 0.90               Berechnung des Abminderungsfaktors"));
    EXPECT_FALSE(Has(out.Text(), "Beiwert k"));

    PrintListCapture kc;
    r->general.f_given = 0;
    r->general.kc_from_table = 0;
    r->general.kc_value = 0.94;
    Print_NAD_EN1993_1_1(kc.stream());
    EXPECT_TRUE(Has(kc.Text(), " 6.3.2.3(2)   Beiwert k╬\\c╬r = 0.940            Berechnung des Abminderungsfaktor ╝"_cp));
}

TEST_F(NadPrint, ShortHeadingOffGivesTheSituationAndNoBoltLines) {
    Use_Rules("#NADS -1\n 0 0 0 11011111111 0 0 0 0 0 0\n");  // S8 off
    Print_NAD_EN1993_1_1(out.stream());
    std::string text = out.Text();
    EXPECT_TRUE(Has(text, " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n"_cp));
    EXPECT_FALSE(Has(text, "bzw. Beanspruchbarkeit"));
    EXPECT_TRUE(Has(text, "außergewöhnliche Situation"_cp));
}

TEST_F(NadPrint, WithoutTheFirstRuleNoPartialFactorOfSteelIsPrinted) {
    Use_Rules("#NADS -1\n 0 0 0 01111111111 0 0 0 0 0 0\n");  // S10 off, S6 and S7 on
    Print_NAD_EN1993_1_1(out.stream());
    Print_NAD_EN1993_1_8(out.stream());
    std::string text = out.Text();
    EXPECT_FALSE(Has(text, "6.1(1)"));
    EXPECT_FALSE(Has(text, "außergewöhnliche"_cp));
    EXPECT_FALSE(Has(text, "EN 1993-1-8"));
    EXPECT_TRUE(Has(text, "6.3.2.2(2)"));
}

TEST_F(NadPrint, EveryRuleOffLeavesOnlyTheFrame) {
    Use_Rules("#NADS 5\n");  // application 160 by number: no EN 1993 rule
    Print_NAD_EN1993_1_1(out.stream());
    Print_NAD_EN1993_1_5(out.stream());
    Print_NAD_EN1993_1_9(out.stream());
    Print_NAD_EN1993_6(out.stream());
    EXPECT_EQ(out.Text(),
              Code_Title_Text("EN 1993-1-1 (EC 3, Hochbau), NA Deutschland") + kChapterHeadText + "#END_OF_TEXT\n");
}

TEST_F(NadPrint, AluminiumTableWithoutRule9Zero) {
    Use_Rules("#NADS -1\n 0 0 0 1 0 0 0 0 0 011\n");
    Print_NAD_EN1999_1_1(out.stream());
    std::string text = out.Text();
    EXPECT_FALSE(Has(text, "6.1.3(1)"));
    EXPECT_FALSE(Has(text, "8.1.1(2)"));
    EXPECT_TRUE(Has(text, " Kapitel      Wert                          Bedeutung\n"
                          " 6.2.1(5)     Beanspruchbark. d. Querschn.\n"
                          "              C       = 1.20                Konstante, ANMERKUNG 2                  \n"
                          "\n#END_OF_TEXT\n"));
}

TEST_F(NadPrint, UsedPartsPrintInTheOrderOfTheEurocodes) {
    EXPECT_EQ(Count_EC0_Users(), 4);
    EXPECT_EQ(Count_EC2_Users(), 16);
    EXPECT_EQ(Count_EC3_Users(), 4);
    EXPECT_EQ(Count_EC5_Users(), 4);
    EXPECT_EQ(Count_EC6_Users(), 0);
    EXPECT_EQ(Count_EC9_Users(), 2);
    Print_NAD_Tables_Of_Used_Parts(out.stream());
    std::string text = out.Text();
    // EN 1992, EN 1993, EN 1995 and EN 1999; EN 1996 has no user in the family.
    std::size_t concrete = text.find(" EN 1992-1-1 (EC 2, Hochbau), NA Deutschland\n");
    std::size_t steel = text.find(" EN 1993-1-1 (EC 3, Hochbau), NA Deutschland\n");
    std::size_t timber = text.find(" DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
    std::size_t aluminium = text.find(kGerman_EN1999);
    ASSERT_NE(concrete, std::string::npos);
    ASSERT_NE(aluminium, std::string::npos);
    EXPECT_LT(concrete, steel);
    EXPECT_LT(steel, timber);
    EXPECT_LT(timber, aluminium);
    EXPECT_FALSE(Has(text, "EN 1996-1-1"));
    EXPECT_TRUE(Has(text, kGerman_6));

    PrintListCapture loads;
    Print_NAD_EC0_If_Used(loads.stream());
    EXPECT_TRUE(Has(loads.Text(), " Lastfaktoren (Hochbau) des nationalen Anhangs\n Deutschland\n"));
}

TEST_F(NadPrint, OpenTextIsClosedBeforeATable) {
    Write_OLI_Line(out.stream(), " Ausgewählte Parameter\n"_cp);
    Print_NAD_EN1993_6(out.stream());
    std::string text = out.Text();
    std::size_t table = text.find("#LAYOUT reserve 2.1\n#SHOWTABLE");
    ASSERT_NE(table, std::string::npos);
    EXPECT_TRUE(Has(text.substr(0, table), "#END_OF_TEXT\n")) << text;
    EXPECT_EQ(text.substr(table), kGerman_6);
}

TEST_F(NadPrint, LoadNoticeTellsTheNeutralValuesInThePrintList) {
    EXPECT_EQ(Print_NAD_Load_Notice(out.stream()), 0);  // "Deutschland" read: nothing to tell
    EXPECT_EQ(out.Text(), "");

    Set_Batch_Refresh_Flag(1);
    TempFolder empty;
    setenv("DATA", empty.path().c_str(), 1);
    Select_NAD_By_Name("Deutschland");
    EXPECT_EQ(Print_NAD_Load_Notice(out.stream()), 1);
    std::string expected = std::string(Get_Red_Colour_Code()) +
                           "Die Datei des NAD \"Deutschland\" ist nicht lesbar, es gelten die EC-Standardparameter" +
                           Get_Colour_Off_Code();
    EXPECT_TRUE(Has(out.Text(), expected)) << out.Text();

    PrintListCapture tables;
    Print_NAD_EN1993_6(tables.stream());
    EXPECT_TRUE(Has(tables.Text(), ", NA EC-Standardparameter\n"));
}

TEST_F(NadPrint, NullStreamPrintsNothing) {
    Print_NAD_EC3_Tables(nullptr);
    Print_NAD_EN1999_1_1(nullptr);
    EXPECT_EQ(Print_NAD_Load_Notice(nullptr), 0);
}

// The caption of a standard's table stays on the page of its table's head and first row, where
// ever the page before it ends: filler lines of 0.38 cm set the caption from the middle of the
// page to its foot (2.3 + 50 · 0.38 = 21.3 cm to 2.3 + 68 · 0.38 = 28.14 cm of the body's 28.2 cm).
// After 65 and 66 lines (from 27.0 cm) only the caption fitted and its table went to the next page.
TEST_F(NadPrint, CaptionStaysWithItsTableAtThePageFoot) {
    const std::string caption = "EN 1993-1-8 (EC 3, Anschlüsse), NA Deutschland"_cp;
    for (int filler = 50; filler <= 68; ++filler) {
        Reset_OLI_Writer();
        PrintListCapture capture;
        for (int i = 1; i <= filler; ++i) Write_OLI_Line(capture.stream(), "%sZeile %d\n", LinePrefixText, i);
        End_OLI_Paragraph(capture.stream());
        Print_NAD_EN1993_1_8(capture.stream());
        const std::string text = capture.Text();
        OliDocument document;
        Read_Oli_Document(text.data(), text.size(), &document);
        OliLayout layout;
        Lay_Out_Oli_Document(document, Oli_Face_Metrics(), &layout);
        int caption_page = -1, head_page = -1, row_page = -1;
        for (const OliPlacedLine& line : layout.lines) {
            if (caption_page < 0 && line.text.find(caption) != std::string::npos) caption_page = line.page;
            if (head_page < 0 && line.text.find("Kapitel") != std::string::npos) head_page = line.page;
            if (row_page < 0 && line.text.find("2.2(2)") != std::string::npos) row_page = line.page;
        }
        ASSERT_GE(caption_page, 0) << filler;
        EXPECT_EQ(head_page, caption_page) << filler << " filler lines";
        EXPECT_EQ(row_page, caption_page) << filler << " filler lines";
    }
}

// The connection list's annex: the table of EN 1993-1-8 (chapter line and six factors, γ_M7 the
// last) stands whole on one page wherever the page before it ends.  The caption's own reserve
// keeps its head and three rows only, so a page's foot could keep γ_M2 to γ_M4 and send the last
// rows, at worst γ_M7 alone, to the next page.  The position programs' annex prints the same
// table with γ_M5 last (γ_M3 to γ_M7, γ_M5): it stays whole too.  Filler lines of 0.38 cm move
// the tables through the foot of the first page in steps smaller than a row (0.4 cm).
TEST_F(NadPrint, ConnectionAnnexTableKeepsItsRowsTogether) {
    const std::string caption = "EN 1993-1-8 (EC 3, Anschlüsse), NA Deutschland"_cp;
    const struct {
        const char* list;
        void (*print)(FILE*);
        const char* last_row;
    } tables[] = {
        {"connection", [](FILE* s) { Print_NAD_Connection_Parameters(s, 0); }, "M7"},
        {"position", Print_NAD_EN1993_1_8, "M5"},
    };
    for (const auto& table : tables)
    for (int filler = 40; filler <= 72; ++filler) {
        Reset_OLI_Writer();
        PrintListCapture capture;
        for (int i = 1; i <= filler; ++i) Write_OLI_Line(capture.stream(), "%sZeile %d\n", LinePrefixText, i);
        End_OLI_Paragraph(capture.stream());
        table.print(capture.stream());
        const std::string text = capture.Text();
        OliDocument document;
        Read_Oli_Document(text.data(), text.size(), &document);
        OliLayout layout;
        Lay_Out_Oli_Document(document, Oli_Face_Metrics(), &layout);
        int caption_page = -1, first_row_page = -1, last_row_page = -1;
        for (const OliPlacedLine& line : layout.lines) {
            if (caption_page < 0 && line.text.find(caption) != std::string::npos) caption_page = line.page;
            if (first_row_page < 0 && line.text.find("2.2(2)") != std::string::npos) first_row_page = line.page;
            if (line.text.find(table.last_row) != std::string::npos) last_row_page = line.page;
        }
        ASSERT_GE(caption_page, 0) << table.list << ", " << filler;
        ASSERT_GE(last_row_page, 0) << table.list << ", " << filler;
        EXPECT_EQ(first_row_page, caption_page) << table.list << ", " << filler << " filler lines";
        EXPECT_EQ(last_row_page, caption_page) << table.list << ", " << filler << " filler lines";
    }
}
