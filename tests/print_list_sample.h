// A print list written through the project's own writers, as a position's calculation writes
// it: the frame, numbered chapters with bookmarks, check lines with Greek symbols, umlauts and
// verdict words, a table of load combinations, a figure and two side-by-side columns.  The
// renderer's tests, its fuzz target and its benchmark read it.
#pragma once

#include <cstdio>
#include <string>

#include "base/base.h"
#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "printlist/printlist.h"

// Every writer state that the sample touches back at its start.
inline void Reset_Sample_Writers() {
    Reset_OLI_Writer();
    Reset_OLI_Heading_Writer();
    Reset_OLI_Table_Writer();
    Reset_OLI_Graphic_State();
    Reset_OLI_Text_Lines();
    Reset_Verdict_Words();
}

// A table of rows load combinations: number, N, V and M; M of row r is 10 r + 0.5 kNm.
inline void Write_Sample_Table(FILE* f, int rows) {
    std::vector<double> n(static_cast<std::size_t>(rows)), v(n.size()), m(n.size());
    for (int r = 0; r < rows; ++r) {
        n[static_cast<std::size_t>(r)] = -100.0 - r;
        v[static_cast<std::size_t>(r)] = 20.0 + 0.5 * r;
        m[static_cast<std::size_t>(r)] = 10.0 * (r + 1) + 0.5;
    }
    OliTableColumn* columns = nullptr;
    Alloc_OLI_Table_Columns(3, &columns);
    const char* titles[] = {"N", "V", "M"};
    const char* units[] = {"kN", "kN", "kNm"};
    const double* data[] = {n.data(), v.data(), m.data()};
    for (int i = 0; i < 3; ++i) {
        std::snprintf(columns[i].title, sizeof columns[i].title, "%s", titles[i]);
        std::snprintf(columns[i].kind, sizeof columns[i].kind, "%s", units[i]);
        columns[i].width = 9;
        columns[i].decimals = 1;
        columns[i].data = data[i];
    }
    Write_OLI_Table(f, rows, 3, columns, nullptr);
    Free_And_Null(&columns);
}

// One chapter of the sample; the first chapter also sets two columns side by side.
inline void Write_Sample_Chapter(FILE* f, int chapter, int table_rows) {
    Write_OLI_Section_Heading(f, 1, "Stegblechbeulung %d", chapter);
    Write_OLI_Text_Line(f, "Prüfung der Beulsicherheit für Lastfall %d"_cp, chapter);
    Write_OLI_Text_Line(f, "Spannung ╠╬\\x,Ed╬r = %.1lf N/mm² ¾ f╬\\y╬r/└╬\\M0╬r = %.1lf N/mm²"_cp, 180.0 + chapter, 213.6);
    Write_OLI_Text_Line(f, "Schubspannung Í╬\\Ed╬r = %.1lf N/mm²"_cp, 45.0 + chapter);
    Write_OLI_Section_Heading(f, 2, "Schnittgrößen"_cp);
    Write_Sample_Table(f, table_rows);
    Write_OLI_Section_Heading(f, 2, "Ergebnis");
    Write_OLI_Text_Line(f, "Beulsicherheit: %s", Get_Text_Check_Fulfilled());
    Write_OLI_Text_Line(f, "Randspannung: %s", Get_Text_Capacity_Not_Ensured());
    // A figure of 12 cm x 4 cm: the web as a rectangle with its name.
    Close_OLI_Open_Text(f);
    Begin_OLI_Figure_Uniform(f, 0.0, 0.0, 12.0, 4.0, 1.0, 0.0, nullptr);
    Draw_OLI_Rectangle(0.0, 0.0, 12.0, 4.0);
    Draw_OLI_Line(0.0, 2.0, 12.0, 2.0);
    Write_OLI_Text(1.0, 2.5, "Steg h╬\\w╬r"_cp);
    Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " -1\n");
    if (chapter != 1) return;
    // Two columns: three lines at the left, six at the right, then a line below both.
    Reserve_OLI_Space_CM(f, 3.0);
    int slot = Store_OLI_Y_Position(f);
    OLI_setMarginsCM(f, 1, 0.0f, 9.0f);
    for (int i = 1; i <= 3; ++i) Write_OLI_Text_Line(f, "Linke Spalte %d", i);
    Restore_OLI_Y_Position(f, slot);
    OLI_setMarginsCM(f, 65537, 9.0f, 0.0f);
    for (int i = 1; i <= 6; ++i) Write_OLI_Text_Line(f, "Rechte Spalte %d", i);
    Close_OLI_Open_Text(f);
    OLI_setYPositionCM(f, 4, 0.0f);
    OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
    OLI_resetMaxMargin(f);
    Write_OLI_Text_Line(f, "Unter beiden Spalten");
}

// Writes the sample print list <folder>/P001_01.OLI of position 3 and returns its path ("" when
// it could not be created).
inline std::string Write_Sample_Print_List(const std::string& folder, int chapters, int table_rows) {
    Reset_Sample_Writers();
    Set_Base_Path((folder + "/P001").c_str());
    Set_Print_List_Suffix("_01.OLI");
    FILE* f = Open_Position_Print_List("3", "Hallenträger Achse B"_cp, 0, 6.0, 0);
    if (f == nullptr) return std::string();
    for (int chapter = 1; chapter <= chapters; ++chapter) Write_Sample_Chapter(f, chapter, table_rows);
    Close_OLI_Bookmarks(f);
    Close_Position_Print_List(f);
    return folder + "/P001_01.OLI";
}
