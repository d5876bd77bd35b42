// Material record and the steel-grade list: completion for a plate thickness, the text
// sub-record, the print-list lines and the grade groups.
//
// State: ten rotating name buffers of Get_Steel_Grade_List_Name (the next one is taken on every
// call).  The list itself is constant.  A record's name is kept padded with blanks to 25
// characters by every operation that completes it.
#include "section_records/material_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "platform/platform.h"
#include "base/base.h"
#include "nad/nad.h"
#include "printlist/printlist.h"
#include "catalogues/catalogues.h"

const char SteelGradeNameTable[STEEL_GRADE_LIST_COUNT][STEEL_GRADE_LIST_NAME_SIZE] = {
    "S235            ", "S275            ", "S355            ", "S450            ",
    "S275 N/NL       ", "S355 N/NL       ", "S420 N/NL       ", "S460 N/NL       ",
    "S275 M/ML       ", "S355 M/ML       ", "S420 M/ML       ", "S460 M/ML       ",
    "S235 W          ", "S355 W          ", "S460 Q/QL/QL1   ", "S235 H          ",
    "S275 H          ", "S355 H          ", "S275 NH/NLH     ", "S355 NH/NLH     ",
    "S420 NH/NLH     ", "S460 NH/NLH     ", "S275 MH/MLH     ", "S355 MH/MLH     ",
    "S420 MH/MLH     ", "S460 MH/MLH     ", "1.4301          ", "1.4401          ",
    "1.4571          ", "1.4003          ", "1.4462          ", "S500 Q/QL/QL1   ",
    "S550 Q/QL/QL1   ", "S620 Q/QL/QL1   ", "S690 Q/QL/QL1   ", "S315 MC         ",
    "S350 MC         ", "S420 MC         ", "S460 MC         ", "S500 MC         ",
    "S550 MC         ", "S600 MC         ", "S650 MC         ", "S700 MC         ",
    "S260 NC         ", "S315 NC         ", "S355 NC         ", "S420 NC         ",
};

namespace {

// Strengths of the list: f_y and f_u of the first thickness range (t <= t_1) and of the second
// (t_1 < t <= t_max), and beta_w of EN 1993-1-8 Table 4.1.  A 0 marks a range the product
// standard does not cover; a plate thicker than t_max is refused.  The rows of structural steel
// are the nominal values of EN 1993-1-1 Table 3.1 (t_1 = 40, t_max = 80 mm), each row named with
// its product standard; the other rows name the table they follow and its thickness limits.
struct GradeStrengths {
    double f_y_40, f_u_40, f_y_80, f_u_80, beta_w;
    double t_1 = 40.0, t_max = 80.0;
};

const GradeStrengths kGradeStrengths[STEEL_GRADE_LIST_COUNT] = {
    // EN 1993-1-1 Table 3.1, EN 10025-2
    {235, 360, 215, 360, 0.8},    // S235
    {275, 430, 255, 410, 0.85},   // S275
    {355, 510, 335, 470, 0.9},    // S355
    {440, 550, 410, 550, 1.0},    // S450
    // EN 1993-1-1 Table 3.1, EN 10025-3
    {275, 390, 255, 370, 0.85},   // S275 N/NL
    {355, 490, 335, 470, 0.9},    // S355 N/NL
    {420, 520, 390, 520, 1.0},    // S420 N/NL
    {460, 540, 430, 540, 1.0},    // S460 N/NL
    // EN 1993-1-1 Table 3.1, EN 10025-4
    {275, 370, 255, 360, 0.85},   // S275 M/ML
    {355, 470, 335, 450, 0.9},    // S355 M/ML
    {420, 520, 390, 500, 1.0},    // S420 M/ML
    {460, 540, 430, 530, 1.0},    // S460 M/ML
    // EN 1993-1-1 Table 3.1, EN 10025-5
    {235, 360, 215, 340, 0.8},    // S235 W
    {355, 510, 335, 490, 0.9},    // S355 W
    // EN 1993-1-1 Table 3.1, EN 10025-6
    {460, 570, 440, 550, 1.0},    // S460 Q/QL/QL1
    // EN 1993-1-1 Table 3.1, EN 10210-1 (hot finished hollow sections)
    {235, 360, 215, 340, 0.8},    // S235 H
    {275, 430, 255, 410, 0.85},   // S275 H
    {355, 510, 335, 490, 0.9},    // S355 H
    {275, 390, 255, 370, 0.85},   // S275 NH/NLH
    {355, 490, 335, 470, 0.9},    // S355 NH/NLH
    {420, 540, 390, 520, 1.0},    // S420 NH/NLH
    {460, 560, 430, 550, 1.0},    // S460 NH/NLH
    // EN 1993-1-1 Table 3.1, EN 10219-1 (cold formed hollow sections, t <= 40 mm only)
    {275, 360, 0, 0, 0.85},       // S275 MH/MLH
    {355, 470, 0, 0, 0.9},        // S355 MH/MLH
    {420, 500, 0, 0, 1.0},        // S420 MH/MLH
    {460, 530, 0, 0, 1.0},        // S460 MH/MLH
    // stainless steels of EN 1993-1-4 Table 2.1, column P (hot rolled plate, the product a welded
    // girder is made of), one range up to the column's thickness limit: 75 mm for the austenitic
    // and duplex grades, 25 mm for the ferritic 1.4003.  The thinner product forms of the table
    // (C cold rolled strip, H hot rolled strip) hold equal or higher strengths, so the plate's
    // values are safe for them; bars and sections (B) are not what a web or flange is made of.
    // The values are those of EN 10088-2 for hot rolled plate (sources in docs/limits.md); beta_w =
    // 1.0 for all stainless steels (EN 1993-1-4, welded connections).
    {210, 520, 0, 0, 1.0, 75, 75},    // 1.4301
    {220, 520, 0, 0, 1.0, 75, 75},    // 1.4401
    {220, 520, 0, 0, 1.0, 75, 75},    // 1.4571
    {250, 450, 0, 0, 1.0, 25, 25},    // 1.4003
    {460, 640, 0, 0, 1.0, 75, 75},    // 1.4462
    // quenched and tempered steels of EN 10025-6 beyond Table 3.1
    {500, 580, 450, 580, 0.9},    // S500 Q/QL/QL1
    {550, 600, 500, 600, 0.95},   // S550 Q/QL/QL1
    {620, 700, 560, 660, 1.05},   // S620 Q/QL/QL1
    {690, 770, 630, 710, 1.1},    // S690 Q/QL/QL1
    // thermomechanically rolled steels for cold forming, EN 10149-2 Table 5: R_eH and the lower
    // bound of R_m, flat products up to 20 mm thick (EN 10149-1); S650MC and S700MC 20 N/mm²
    // lower above 8 mm (footnote to Table 5).  The strengths of 8 mm held up to 80 mm before.
    {315, 390, 0, 0, 0, 20, 20},          // S315 MC
    {355, 430, 0, 0, 0, 20, 20},          // S350 MC (S355MC of EN 10149-2)
    {420, 480, 0, 0, 0, 20, 20},          // S420 MC
    {460, 520, 0, 0, 0, 20, 20},          // S460 MC
    {500, 550, 0, 0, 0.9, 20, 20},        // S500 MC
    {550, 600, 0, 0, 0.95, 20, 20},       // S550 MC
    {600, 650, 0, 0, 1.05, 20, 20},       // S600 MC
    {650, 700, 630, 700, 1.1, 8, 20},     // S650 MC
    {700, 750, 680, 750, 1.1, 8, 20},     // S700 MC
    // normalised steels for cold forming, EN 10149-3, flat products up to 20 mm thick
    {260, 370, 0, 0, 0, 20, 20},          // S260 NC
    {315, 430, 0, 0, 0, 20, 20},          // S315 NC
    {355, 470, 0, 0, 0, 20, 20},          // S355 NC
    {420, 530, 0, 0, 0, 20, 20},          // S420 NC
};

const int kLibraryIds[STEEL_GRADE_LIST_COUNT] = {
    5,  6,  7,  32, 8,  10, 33, 12, 9,  11, 34, 13, 5,  7,  12, 5,  6,  7,  6,  7,  33, 12, 6,  7,
    33, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, 6,  7,  33, 12, -1, -1, -1, -1, -1, 5,  6,  7,  33,
};

// The thickness limits of the strength ranges (mm), with the tolerance of 0.001 mm.
const double kRangeLimit1 = 40.001;
const double kRangeLimit2 = 80.001;
const double kShearModulusFactor = 0.3846153846153846;  // 1 / 2.6: G = E / (2 (1 + 0.3))
// E of the stainless steels, EN 1993-1-4 2.1.3(1); their G = E / 2.6 = 76 923 N/mm², the clause's
// 76 900 rounded.
const double kStainlessModulus = 200000.0;

char name_buffers[10][20];
int next_name_buffer = 0;

bool In_List(int grade) { return grade >= 0 && grade < STEEL_GRADE_LIST_COUNT; }

// The record's strengths come from a row of the list (tabulated steel, not own values).
bool Takes_List_Row(const MaterialRecord* m) {
    return m != nullptr && !m->user_values && (m->kind == 0 || m->kind == 1) && In_List(m->grade);
}

// The thickness limits (mm) of the record's two ranges: the list row's, else EN 1993-1-1 Table 3.1's.
void Range_Limits(const MaterialRecord* m, double* t_1, double* t_max) {
    *t_1 = 40.0, *t_max = 80.0;
    if (Takes_List_Row(m)) *t_1 = kGradeStrengths[m->grade].t_1, *t_max = kGradeStrengths[m->grade].t_max;
}

// A grade a record may hold in a file, whatever its kind: a row of the steel list or of the
// aluminium table, or the id of a user alloy.
bool Is_Stored_Grade(int grade) {
    const int rows = std::max<int>(STEEL_GRADE_LIST_COUNT, ALU_GRADE_ROWS);
    return (grade >= 0 && grade < rows) || (grade >= ALU_GRADE_USER_BIT && grade <= (ALU_GRADE_USER_BIT | 0x7FFF));
}

bool Is_One_Of(int grade, std::initializer_list<int> rows) {
    for (int r : rows)
        if (r == grade) return true;
    return false;
}

// One error of the checks: a print-list line with the red verdict and a message box.
void Report_Error(FILE* stream, int message_flag, const char* text, const char* line_format,
                  const char* box_format, double a, double b) {
    if (stream != nullptr) Write_OLI_Line(stream, line_format, LinePrefixText, text, a, b, Get_Verdict_Not_Ok());
    if (message_flag) {
        char box[400];
        std::snprintf(box, sizeof box, box_format, text, a, b);
        PrintMessage(box);
    }
}

void Report_Yield_Below_1(FILE* stream, int message_flag, const char* text, double f_y) {
    Report_Error(stream, message_flag, text, "%s%sStreckgrenze f╬\\y╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n"_cp,
                 "%sStreckgrenze fy = %.1lf N/mm² < %.0lf N/mm²"_cp, f_y, 1.0);
}

// A thickness for which the grade's product standard gives no strengths: never hand f_y = 0 on.
void Report_Thickness_Outside_Range(FILE* stream, int message_flag, const char* text, double t, int grade) {
    const char* grade_name = Get_Steel_Grade_List_Name(0, grade);
    if (stream != nullptr)
        Write_OLI_Line(stream, "%s%sDicke t = %.1lf mm außerhalb des Dickenbereichs der Stahlgüte %s  %s\n"_cp,
                       LinePrefixText, text, t, grade_name, Get_Verdict_Not_Ok());
    if (message_flag) {
        char box[400];
        std::snprintf(box, sizeof box, "%sDicke t = %.1lf mm außerhalb des Dickenbereichs der Stahlgüte %s"_cp,
                      text, t, grade_name);
        PrintMessage(box);
    }
}

// User strengths of steel (kinds 0 and 1).
// Above 80 mm the engineer's own pair for that range holds: a plate thicker than 80 mm never gets
// the higher strengths of 40 < t <= 80 mm when a lower pair was entered for it (a record that
// holds no pair above 80 mm, f_y_3 below 1, keeps the 40 < t <= 80 mm pair as before).
// The pair is taken whatever the grade behind "Vorgabe": the file holds only the range pairs,
// so a record that kept f_y / f_u (a stainless or cold-formed grade, rows 26 to 47) had
// f_y = 0 after reading - printed as 0.0 while the checks used the range strengths.
int Check_User_Steel(MaterialRecord* m, bool low, bool thick, FILE* stream, int message_flag, const char* text) {
    int result = 0;
    const bool third = thick && m->f_y_3 >= 1.0;
    m->f_y = low ? m->f_y_1 : third ? m->f_y_3 : m->f_y_2;
    m->f_u = low ? m->f_u_1 : third ? m->f_u_3 : m->f_u_2;
    if (m->f_y < 1.0) {
        Report_Yield_Below_1(stream, message_flag, text, m->f_y);
        result = 1;
    }
    if (m->f_u < m->f_y - 0.001) {
        Report_Error(stream, message_flag, text,
                     "%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < Streckgrenze f╬\\y╬r = %.1lf N/mm²  %s\n"_cp,
                     "%sZugfestigkeit fu = %.1lf N/mm² < Streckgrenze fy = %.1lf N/mm²"_cp, m->f_u, m->f_y);
        result = 1;
    } else if (m->f_u < m->f_y) {
        m->f_u = m->f_y;
    }
    if (m->grade <= 25) {
        int best = 0;
        double best_distance = 0.0;
        for (int i = 0; i <= 25; ++i) {
            double f = low ? kGradeStrengths[i].f_y_40 : kGradeStrengths[i].f_y_80;
            double distance = std::fabs(f - m->f_y);
            if (i == 0 || distance < best_distance) {
                best = i;
                best_distance = distance;
            }
        }
        m->matched_grade = best;
    }
    return result;
}

// User strengths of aluminium (kind 2).
int Check_User_Aluminium(MaterialRecord* m, FILE* stream, int message_flag, const char* text) {
    int result = 0;
    m->f_y = m->f_y_1;
    m->f_u = m->f_u_1;
    if (m->f_y < 1.0) {
        Report_Error(stream, message_flag, text, "%s%s0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n"_cp,
                     "%s0,2%%-Dehngrenze fo = %.1lf N/mm² < %.0lf N/mm²"_cp, m->f_y, 1.0);
        result = 1;
    } else if (m->f_u < m->f_y - 1.0) {
        Report_Error(stream, message_flag, text,
                     "%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < f╬\\o╬r = %.0lf N/mm²  %s\n"_cp,
                     "%sZugfestigkeit fu = %.1lf N/mm² < fo = %.0lf N/mm²"_cp, m->f_u, m->f_y);
        result = 1;
    } else if (m->f_u < m->f_y) {
        m->f_u = m->f_y;
    }
    m->matched_grade = 0;
    return result;
}

int Check_E(MaterialRecord* m, FILE* stream, int message_flag, const char* text) {
    if (m->E >= 1.0) return 0;
    Report_Error(stream, message_flag, text, "%s%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²  %s\n"_cp,
                 "%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²"_cp, m->E, 1.0);
    return 1;
}

// Tabulated steel of the list (kind 0).
int Complete_List_Steel(MaterialRecord* m, double t) {
    int result = 0;
    const NADEC3Record* ec3 = Get_NAD_EC3();
    if (m->grade < 0) {
        m->grade = 0;
        result = 1;
    }
    if (In_List(m->grade)) {
        const GradeStrengths& s = kGradeStrengths[m->grade];
        const bool low = t < s.t_1 + 0.001;
        m->f_y = low ? s.f_y_40 : s.f_y_80;
        m->f_u = low ? s.f_u_40 : s.f_u_80;
        m->f_y_1 = s.f_y_40;
        m->f_u_1 = s.f_u_40;
        m->f_y_2 = m->f_y_3 = s.f_y_80;
        m->f_u_2 = m->f_u_3 = s.f_u_80;
        m->beta_w = s.beta_w;
        m->E = Is_Stainless_Steel_Grade(m->grade) ? kStainlessModulus : 210000.0;
    }
    m->alpha_T = 1.2;
    // The German annex to EN 1993-1-8 sets beta_w for S420 and S460 (NDP 4.5.3.2(6)).
    if (ec3 != nullptr && ec3->flags != 0 && m->grade <= 47) {
        if (Is_Steel_Grade_S420_Group(m->grade)) m->beta_w = 0.88;
        if (Is_Steel_Grade_S460_Group(m->grade)) m->beta_w = 0.85;
    }
    m->matched_grade = m->grade;
    return result;
}

// Tabulated steel of the grade catalogue (kind 1): its grades 0 to 11 are the first rows of the
// list, and the checks take their strengths and beta_w from the list as for kind 0.  The
// catalogue's own table for these ids keeps older national values (f_y 240 and 360, one f_u for
// all thicknesses, a weld factor 0.95 / 0.8 / 0.6) that no EN 1993 check may use.
int Complete_Catalogue_Steel(MaterialRecord* m, double t) {
    int result = 0;
    if (m->grade > 11 || m->grade < 0) {
        m->grade = 0;
        result = 1;
    }
    // S450, S460 N/NL and S460 M/ML are not offered from the catalogue.
    if (m->grade == 3 || m->grade == 7 || m->grade == 11) m->grade -= 1;
    return result | Complete_List_Steel(m, t);
}

void Complete_Aluminium(MaterialRecord* m) {
    m->f_y = m->f_y_1 = m->f_y_2 = m->f_y_3 = Get_Alu_Grade_F0(m->grade);
    m->f_u = m->f_u_1 = m->f_u_2 = m->f_u_3 = Get_Alu_Grade_Fu(m->grade);
    m->buckling_class = Is_Alu_Grade_Class_B(m->grade);
    m->E = 70000.0;
    m->alpha_T = 2.3;
    m->matched_grade = m->grade;
}

// The record's name without leading and trailing blanks; given when longer than one character.
bool Trimmed_Name(const MaterialRecord* m, char out[MATERIAL_NAME_SIZE]) {
    std::memcpy(out, m->name, MATERIAL_NAME_SIZE);
    out[MATERIAL_NAME_SIZE - 1] = '\0';
    Trim_Blanks(out);
    return std::strlen(out) > 1;
}

void Indent(double delta) { Set_OLI_Left_Indent(Get_OLI_Left_Indent() + delta); }

void Print_Strength_Lines(const MaterialRecord* m, FILE* stream, int flags, const char* index, bool alpha_line,
                          double thickness) {
    Indent(0.3);
    Write_OLI_Line(stream, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²"_cp, LinePrefixText, index, m->f_y);
    if (thickness > 0.001) {
        // the thickness range that f_y belongs to, as Check_Material_for_Thickness took it
        const std::string range = Get_Material_Range_Text(m, Get_Material_Thickness_Range(m, thickness));
        Write_OLI_Line(stream, " für %s%s"_cp, range.c_str(), Get_Material_Strength_Source(m));
    }
    Write_OLI_Line(stream, "\n");
    Write_OLI_Line(stream, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n"_cp, LinePrefixText, index, m->f_u);
    if (flags & 2)
        Write_OLI_Line(stream, "%sKorrelationsbeiwert für Kehlnähte ╗╬\\w%s╬r = %.2lf\n"_cp, LinePrefixText, index,
                       m->beta_w);
    if (flags & 4)
        Write_OLI_Line(stream, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n"_cp, LinePrefixText, index, m->E);
    if (alpha_line && (flags & 0x80))
        Write_OLI_Line(stream, "%sTemperaturausdehnungskoeffizient ║╬\\T%s╬r = %.2lf%s10╬/-5╬r 1/K\n"_cp,
                       LinePrefixText, index, m->alpha_T, MultiplyDotText);
    Indent(-0.3);
}

void Steel_Designation(const MaterialRecord* m, FILE* stream) {
    Write_OLI_Line(stream, "%sStahlgüte %s"_cp, LinePrefixText, Get_Steel_Grade_List_Name(0, m->grade));
}

void Aluminium_Designation(const MaterialRecord* m, FILE* stream) {
    Write_OLI_Line(stream, "%sLegierung %s, %s", LinePrefixText, Get_Alu_Grade_Alloy(m->grade),
                   Get_Alu_Grade_Temper(m->grade));
}

// The first line of a material: with user values its name and the given words, else the grade's
// designation, the name in brackets and, when the parameters follow, ", Rechenparameter:".
// False when no parameter lines are to follow.
bool Print_Heading(const MaterialRecord* m, FILE* stream, int with_parameters, const char* user_words,
                   void (*designation)(const MaterialRecord*, FILE*)) {
    char name[MATERIAL_NAME_SIZE];
    bool named = Trimmed_Name(m, name);
    if (m->user_values) {
        Write_OLI_Line(stream, "%s", LinePrefixText);
        if (named) Write_OLI_Line(stream, "%s, ", name);
        Write_OLI_Line(stream, "%s", user_words);
        return true;
    }
    designation(m, stream);
    if (named) Write_OLI_Line(stream, "  (%s)", name);
    if (!with_parameters) {
        Write_OLI_Line(stream, "\n");
        return false;
    }
    Write_OLI_Line(stream, ", Rechenparameter:");
    Write_OLI_Line(stream, "\n");
    return true;
}

void Print_Steel(const MaterialRecord* m, FILE* stream, int flags, int with_parameters, const char* index,
                 bool alpha_line, double thickness = 0.0) {
    if (Print_Heading(m, stream, with_parameters, "Stahlparameter:\n", Steel_Designation))
        Print_Strength_Lines(m, stream, flags, index, alpha_line, thickness);
}

void Print_Aluminium(const MaterialRecord* m, FILE* stream, int flags, int with_parameters, const char* index) {
    if (!Print_Heading(m, stream, with_parameters, "Parameter:\n", Aluminium_Designation)) return;
    Indent(0.3);
    Write_OLI_Line(stream, "%schar. Wert der 0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm²\n"_cp, LinePrefixText, m->f_y);
    Write_OLI_Line(stream, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n"_cp, LinePrefixText, index, m->f_u);
    if (flags & 4)
        Write_OLI_Line(stream, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n"_cp, LinePrefixText, index, m->E);
    Write_OLI_Line(stream, "%sBeulklasse %c\n", LinePrefixText, 'A' + m->buckling_class);
    Indent(-0.3);
}

}  // namespace

int Reset_Material_Record(MaterialRecord* material) {
    if (material == nullptr) return 0;
    std::memset(material, 0, sizeof *material);
    Pad_With_Blanks(material->name, MATERIAL_NAME_SIZE);
    material->kind = 0;
    material->grade = 0;
    material->E = 210000.0;
    material->beta_w = 0.8;
    material->G = 210000.0 / 2.6;
    material->nu = 0.3;
    material->alpha_T = 1.2;
    return 0;
}

int Set_Material_Defaults(MaterialRecord* material) {
    if (material == nullptr) return 0;
    Reset_Material_Record(material);
    return Check_Material_for_Thickness(material, 0.0, nullptr, 0, "");
}

int Check_Material_for_Thickness(MaterialRecord* material, double t, FILE* stream, int message_flag,
                                 const char* text) {
    if (material == nullptr) return 0;
    if (text == nullptr) text = "";
    MaterialRecord* m = material;
    int result = 0;
    bool low = t < kRangeLimit1;

    if (m->user_values && (m->kind == 0 || m->kind == 1)) {
        result |= Check_User_Steel(m, low, t >= kRangeLimit2, stream, message_flag, text);
        result |= Check_E(m, stream, message_flag, text);
    } else if (m->user_values && m->kind == 2) {
        result |= Check_User_Aluminium(m, stream, message_flag, text);
        result |= Check_E(m, stream, message_flag, text);
    } else if (m->kind == 0 || m->kind == 1) {
        result |= m->kind == 0 ? Complete_List_Steel(m, t) : Complete_Catalogue_Steel(m, t);
        // The tabulated strengths end at the grade's limit (80 mm in EN 1993-1-1 Table 3.1, 20 mm
        // for the steels for cold forming of EN 10149); a thicker plate is refused rather than
        // given the values of the limit, which lie above those of the product standards.
        if (m->f_y < 1.0 || Get_Material_Thickness_Range(m, t) == 2) {
            if (In_List(m->grade)) Report_Thickness_Outside_Range(stream, message_flag, text, t, m->grade);
            else Report_Yield_Below_1(stream, message_flag, text, m->f_y);
            result = 1;
        }
    } else if (m->kind == 2) {
        Complete_Aluminium(m);
    } else {
        m->matched_grade = m->grade;
    }
    if (m->kind >= 0 && m->kind <= 2) {
        m->G = m->E * kShearModulusFactor;
        m->nu = 0.3;
    }
    Pad_With_Blanks(m->name, MATERIAL_NAME_SIZE);
    return result;
}

void Copy_Material_Record(const MaterialRecord* source, MaterialRecord* destination) {
    if (destination == nullptr) return;
    Reset_Material_Record(destination);
    if (source != nullptr) *destination = *source;
}

void Copy_Material_for_Thickness(const MaterialRecord* source, MaterialRecord* destination, double t) {
    if (destination == nullptr) return;
    Copy_Material_Record(source, destination);
    if (source == nullptr) return;
    const int range = Get_Material_Thickness_Range(source, t);
    if (range == 0) {
        destination->f_y = destination->f_y_1;
        destination->f_u = destination->f_u_1;
    } else if (range == 1) {
        destination->f_y = destination->f_y_2;
        destination->f_u = destination->f_u_2;
    } else if (destination->f_y_3 >= 1.0) {
        destination->f_y = destination->f_y_3;
        destination->f_u = destination->f_u_3;
    } else {
        // No pair above 80 mm (an older record, or a grade without that range): the
        // 40 < t <= 80 mm pair, as Check_Material_for_Thickness takes it, never f_y = 0.
        destination->f_y = destination->f_y_2;
        destination->f_u = destination->f_u_2;
    }
}

void Copy_Material_for_Plate(const MaterialRecord* member, MaterialRecord* plate, double t) {
    if (plate == nullptr) return;
    Copy_Material_Record(member, plate);
    // A record without the strengths of its ranges was never completed: its f_y is all it knows.
    if (member == nullptr || t <= 0.001 || member->f_y_1 < 1.0) return;
    Check_Material_for_Thickness(plate, t, nullptr, 0, "");
}

double Get_Plate_Yield_Strength(const MaterialRecord* member, double t) {
    if (member == nullptr) return 0.0;
    MaterialRecord plate;
    Copy_Material_for_Plate(member, &plate, t);
    return plate.f_y;
}

int Get_Material_Thickness_Range(const MaterialRecord* material, double t) {
    double t_1 = 40.0, t_max = 80.0;
    Range_Limits(material, &t_1, &t_max);
    return t < t_1 + 0.001 ? 0 : t < t_max + 0.001 ? 1 : 2;
}

std::string Get_Material_Range_Text(const MaterialRecord* material, int range) {
    double t_1 = 40.0, t_max = 80.0;
    Range_Limits(material, &t_1, &t_max);
    char text[40];
    if (range <= 0)
        std::snprintf(text, sizeof text, "t ¾ %.0lf mm"_cp, t_1);
    else if (range == 1)
        std::snprintf(text, sizeof text, "%.0lf < t ¾ %.0lf mm"_cp, t_1, t_max);
    else
        std::snprintf(text, sizeof text, "t > %.0lf mm", t_max);
    return text;
}

const char* Get_Material_Strength_Source(const MaterialRecord* m) {
    if (m == nullptr) return "";
    if (m->user_values) return " (Vorgabe)";
    if (m->kind != 0) return "";
    if (m->grade >= 26 && m->grade <= 30) return " (EN 1993-1-4 Tab. 2.1)";
    if (m->grade >= 31 && m->grade <= 34) return " (EN 10025-6)";
    if (m->grade >= 35 && m->grade <= 43) return " (EN 10149-2)";
    if (m->grade >= 44 && m->grade <= 47) return " (EN 10149-3)";
    return " (EN 1993-1-1 Tab. 3.1)";
}

int Compare_Material_Records(const MaterialRecord* a, const MaterialRecord* b) {
    if (a == nullptr || b == nullptr) return 0;
    auto near = [](double x, double y) { return std::fabs(x - y) <= 0.01; };
    if (a->user_values != b->user_values || a->grade != b->grade || a->kind != b->kind ||
        a->buckling_class != b->buckling_class)
        return 0;
    if (a->user_values) {
        if (!near(a->f_y_1, b->f_y_1) || !near(a->f_u_1, b->f_u_1) || !near(a->f_y_2, b->f_y_2) ||
            !near(a->f_u_2, b->f_u_2) || !near(a->f_y_3, b->f_y_3) || !near(a->f_u_3, b->f_u_3) ||
            !near(a->E, b->E) || !near(a->beta_w, b->beta_w))
            return 0;
    }
    return near(a->f_y, b->f_y) && near(a->f_u, b->f_u) && near(a->nu, b->nu) && near(a->G, b->G) &&
           near(a->alpha_T, b->alpha_T);
}

int Write_Material_Record(FILE* file, const MaterialRecord* material) {
    if (file == nullptr || material == nullptr) return 1;
    const MaterialRecord* m = material;
    char name[MATERIAL_NAME_SIZE];
    std::memcpy(name, m->name, MATERIAL_NAME_SIZE);
    name[MATERIAL_NAME_SIZE - 1] = '\0';
    // An empty name would vanish between the blanks of the line (the reader would take the
    // buckling class for the name and the next record's first number for the class): it is
    // written as its padding, as the profile record writes its name.
    if (name[0] == '\0') Pad_With_Blanks(name, MATERIAL_NAME_SIZE);
    Replace_Blanks_With_Tilde(name);
    if (std::fprintf(file, " %d\n", MATERIAL_RECORD_VERSION) < 0) return 1;
    if (std::fprintf(file, " %d %d %lf %lf %lf", m->grade, m->user_values, 0.0, 0.0, m->beta_w) < 0) return 1;
    if (std::fprintf(file, " %lf %lf %lf %lf", m->E, m->nu, m->G, m->alpha_T) < 0) return 1;
    if (std::fprintf(file, " %lf %lf %lf %lf %lf %lf\n", m->f_y_1, m->f_u_1, m->f_y_2, m->f_u_2, m->f_y_3,
                     m->f_u_3) < 0)
        return 1;
    if (std::fprintf(file, " %s\n", name) < 0) return 1;
    if (std::fprintf(file, " %d\n", m->buckling_class) < 0) return 1;
    return 0;
}

int Read_Material_Record(FILE* file, MaterialRecord* material) {
    if (file == nullptr || material == nullptr) return 1;
    MaterialRecord* m = material;
    int version = 0;
    if (std::fscanf(file, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, MATERIAL_RECORD_VERSION, 0)) return 1;
    int grade = 0;
    double a = 0.0, b = 0.0;
    if (std::fscanf(file, "%d%d%lf%lf%lf", &grade, &m->user_values, &a, &b, &m->beta_w) != 5) return 1;
    if (!Is_Stored_Grade(grade)) return 1;
    m->grade = grade;
    if (std::fscanf(file, "%lf%lf%lf%lf", &m->E, &m->nu, &m->G, &m->alpha_T) != 4) return 1;
    if (!All_Finite({a, b, m->beta_w, m->E, m->nu, m->G, m->alpha_T})) return 1;
    if (version <= 0) {
        m->f_y_1 = m->f_y_2 = m->f_y_3 = a;
        m->f_u_1 = m->f_u_2 = m->f_u_3 = b;
        return 0;
    }
    if (std::fscanf(file, "%lf%lf%lf%lf%lf%lf", &m->f_y_1, &m->f_u_1, &m->f_y_2, &m->f_u_2, &m->f_y_3, &m->f_u_3) !=
        6)
        return 1;
    if (!All_Finite({m->f_y_1, m->f_u_1, m->f_y_2, m->f_u_2, m->f_y_3, m->f_u_3})) return 1;
    if (version == 1) return 0;
    // The field holds 25 characters: a longer token is cut there.
    char token[256];
    if (std::fscanf(file, "%255s", token) != 1) return 1;
    token[MATERIAL_NAME_SIZE - 1] = '\0';
    std::memcpy(m->name, token, MATERIAL_NAME_SIZE);
    Restore_Blanks_From_Tilde(m->name);
    Pad_With_Blanks(m->name, MATERIAL_NAME_SIZE);
    if (version == 2) return 0;
    // Only the classes A and B exist; any other number would print as a letter beyond them.
    int buckling_class = 0;
    if (std::fscanf(file, "%d", &buckling_class) != 1) return 1;
    if (buckling_class != MATERIAL_BUCKLING_CLASS_A && buckling_class != MATERIAL_BUCKLING_CLASS_B) return 1;
    m->buckling_class = buckling_class;
    return 0;
}

void Print_Material_Record(const MaterialRecord* material, FILE* stream, int flags, int with_parameters,
                           const char* index_text, double thickness) {
    if (material == nullptr || stream == nullptr) return;
    if (index_text == nullptr) index_text = "";
    if (material->kind == 0 || material->kind == 1)
        Print_Steel(material, stream, flags, with_parameters, index_text, true, thickness);
    else if (material->kind == 2)
        Print_Aluminium(material, stream, flags, with_parameters, index_text);
}

void Print_Steel_Material_Record(const MaterialRecord* material, FILE* stream, int flags, int with_parameters,
                                 const char* index_text) {
    if (material == nullptr || stream == nullptr) return;
    if (material->kind == 2) {
        Print_Material_Record(material, stream, flags, with_parameters, index_text);
        return;
    }
    Print_Steel(material, stream, flags, with_parameters, index_text == nullptr ? "" : index_text, false);
}

int Is_Stainless_Steel_Grade(int grade) { return Is_One_Of(grade, {26, 27, 28, 29, 30}); }
int Is_Steel_Grade_S235_Group(int grade) { return Is_One_Of(grade, {0, 12, 15, 44}); }
int Is_Steel_Grade_S275_Group(int grade) { return Is_One_Of(grade, {1, 4, 8, 16, 18, 22, 35, 45}); }
int Is_Steel_Grade_S355_Group(int grade) { return Is_One_Of(grade, {2, 5, 9, 13, 17, 19, 23, 36, 46}); }
int Is_Steel_Grade_S420_Group(int grade) { return Is_One_Of(grade, {6, 10, 20, 24, 37, 47}); }
int Is_Steel_Grade_S460_Group(int grade) { return Is_One_Of(grade, {7, 11, 14, 21, 25, 38}); }
int Is_Steel_Grade_S500_Group(int grade) { return Is_One_Of(grade, {31, 39}); }
int Is_Steel_Grade_S550_Group(int grade) { return Is_One_Of(grade, {32, 40}); }
int Is_Steel_Grade_S620_Group(int grade) { return Is_One_Of(grade, {33, 41}); }
int Is_Steel_Grade_S690_Group(int grade) { return Is_One_Of(grade, {34, 42, 43}); }
int Is_Weathering_Steel_Grade(int grade) { return Is_One_Of(grade, {12, 13}); }
int Is_High_Strength_Material(double) { return 0; }

const char* Get_Steel_Grade_List_Name(int skip, int index) {
    char* buffer = name_buffers[next_name_buffer];
    next_name_buffer = (next_name_buffer + 1) % 10;
    buffer[0] = '\0';
    if (skip || !In_List(index)) return buffer;
    std::snprintf(buffer, sizeof name_buffers[0], "%s", SteelGradeNameTable[index]);
    for (int n = static_cast<int>(std::strlen(buffer)); n > 0 && buffer[n - 1] == ' '; --n) buffer[n - 1] = '\0';
    return buffer;
}

int Get_Steel_Grade_Library_Id(int index) { return In_List(index) ? kLibraryIds[index] : -1; }

int Get_Steel_Grade_List_Index(int id) {
    switch (id) {
        case 5: return 0;
        case 6: return 1;
        case 7: return 2;
        case 8: return 4;
        case 9: return 8;
        case 10: return 5;
        case 11: return 9;
        case 12: return 7;
        case 13: return 11;
        case 32: return 3;
        case 33: return 6;
        case 34: return 10;
        default: return -1;
    }
}
