// Editor page of the EN 1992 part of a national-annex set.
//
// State: the open flags of the three sections (kept for the run), the active flag of the page's
// fields (set at every build from the editable flag) and a flag that is always 0 for the items
// that are never edited (the torsion rows follow the switch of their shear rows; k and km of a
// German-annex record are fixed).  While a page is built, the area and the next row's y.
#include "nad/nad_ec2_editor.h"

#include <algorithm>
#include <initializer_list>

#include "base/base.h"
#include "nad/nad_ec2_print.h"
#include "nad/nad_ec2_record.h"
#include "nad/nad_editor_support.h"
#include "nad/nad_set.h"
#include "platform/platform.h"
#include "toolkit/toolkit.h"

namespace {

// The check boxes made in Section get the address of these flags, and Section reads them at the
// next build to decide whether the rows follow. Reset_NAD_EC2_Editor repeats the same start
// values, so a changed default has to be changed in both places.
int Open_Buildings = 1, Open_Fire = 0, Open_Bridges = 1;
// Fields and radio buttons get the address of this flag, not a copy of its value. It therefore has
// to be a variable that outlives the build, and one store in Show_NAD_EC2_Editor sets the state
// for the whole page.
int Item_Active = 0;
// Not const because it is passed where an int* to an active flag is expected. Show_NAD_EC2_Editor
// stores 0 again at every build, so the items tied to it start inactive each time.
int Never_Active = 0;
// Holds -1 between builds. The row helpers take the area from here instead of from a parameter, so
// they may be called only while Show_NAD_EC2_Editor is running.
int Area = -1;
// The row helpers draw at this y and then move it down by the height they used, so the order of
// the calls is the order on the page. Text and Over_Gamma_C take explicit coordinates and leave it
// unchanged.
int Y = 0;
// Selects only between heading texts: a page that cannot be edited also cites tables 4.4N and
// 7.4N. Whether a field accepts input depends on Item_Active.
bool Read_Only = false;

int Black() { return Get_NAD_Editor_Colours().black; }
void Text(int x, int y, const char* text, int font = NAD_FONT_SMALL) {
    // Takes x and y as given and does not advance Y, so several texts can be placed in one row
    // before the caller moves on.
    Add_Text_to_View_Area(Area, x, y, text, font, Black(), 0);
}

// Heading lines of a rule: chapter texts in the chapter font, explanation lines in the small
// font, one line each 12 pixels apart.
void Lines(std::initializer_list<const char*> chapters, std::initializer_list<const char*> explanations) {
    // The longer list sets the number of lines and the shorter one is filled up with null. With
    // {"6.2.3", "(2)", "(3)"} and three explanations that is 3 lines, so Y moves by 3 * 12 + 6 =
    // 42.
    const int n = static_cast<int>(std::max(chapters.size(), explanations.size()));
    for (int i = 0; i < n; ++i) {
        const char* c = i < static_cast<int>(chapters.size()) ? chapters.begin()[i] : nullptr;
        const char* e = i < static_cast<int>(explanations.size()) ? explanations.begin()[i] : nullptr;
        // A row call takes one font for all its texts. The chapter goes through it in the normal
        // font, and the explanation is added separately in the small font.
        Add_NAD_EC2_Editor_Row(Area, Y, 12, c, nullptr, nullptr, NAD_FONT_NORMAL);
        if (e != nullptr) Text(NAD_COLUMN_EXPLANATION, Y, e);
        Y += 12;
    }
    Y += 6;
}

// "/γc" behind a field whose value the print divides by γc.
void Over_Gamma_C(int x, int y) { Add_NAD_Symbol(Area, x, y, "/└"_cp, "c", nullptr); }

// One input line: the symbol with its index at 67, the field at 136, an explanation at 206.
void Value(const char* symbol, const char* index, double* value, const char* format, int range,
           const char* explanation = nullptr, bool over_gamma_c = false, int* active = &Item_Active) {
    // The row with its shading is added before the symbol and the field that stand on it. The
    // explanation goes along with the row because it uses the same small font.
    Add_NAD_EC2_Editor_Row(Area, Y, 18, nullptr, nullptr, explanation, NAD_FONT_SMALL);
    if (symbol != nullptr) Add_NAD_Symbol(Area, NAD_COLUMN_PARAMETER, Y, symbol, index, active);
    // The field gets the address of the number inside the record, so the record must stay where it
    // is as long as the page is shown.
    Add_NAD_Value_Field(Area, 136, Y, value, format, active, range);
    if (over_gamma_c) Over_Gamma_C(182, Y);
    Y += 18;
}

// The symbol with "s. NA-DE" in place of the field (rules the German annex gives itself).
void German_Rule(const char* symbol, const char* index) {
    Add_NAD_EC2_Editor_Row(Area, Y, 18, nullptr, nullptr, nullptr, NAD_FONT_SMALL);
    // The call returns the x where the symbol ends, so the text follows 4 pixels behind it
    // whatever the length of the index. No field is added, and the record's number for this rule
    // cannot be changed from this row.
    const int x = Add_NAD_Symbol(Area, NAD_COLUMN_PARAMETER, Y, symbol, index, nullptr);
    Text(x + 4, Y, "s. NA-DE");
    Y += 18;
}

// Two fields at 76 and 136 with an explanation (the situation rows of gamma_c and gamma_s).
void Pair(double* a, double* b, const char* explanation, int range) {
    // Both fields share one range check and one explanation. Fields at 76 and 136 leave no room
    // for a symbol, so the symbols come from a Pair_Heads call above.
    Add_NAD_EC2_Editor_Row(Area, Y, 18, nullptr, nullptr, explanation, NAD_FONT_SMALL);
    Add_NAD_Value_Field(Area, 76, Y, a, "%5.2f", &Item_Active, range);
    Add_NAD_Value_Field(Area, 136, Y, b, "%5.2f", &Item_Active, range);
    Y += 18;
}

// Column heads of a pair of fields.
void Pair_Heads(const char* s1, const char* i1, const char* s2, const char* i2) {
    Add_NAD_EC2_Editor_Row(Area, Y, 14, nullptr, nullptr, nullptr, NAD_FONT_SMALL);
    // The heads stand 8 pixels to the right of the left edges of the fields that Pair puts at 76
    // and 136. Moving one of the two functions means moving the other.
    Add_NAD_Symbol(Area, 84, Y, s1, i1, nullptr);
    Add_NAD_Symbol(Area, 144, Y, s2, i2, nullptr);
    Y += 14;
}

// How a German-annex record shows a formula switch (9.2.1.1, 9.2.2 and 9.6.2).
enum GermanVariant { AS_ELSEWHERE = 0, FIELD_WITHOUT_X = 1, FORMULA_ONLY_GERMAN = 2 };

// A formula switch: radio button 1 on the first line, 2 on the second.  Value 1: the field after
// the symbol, then "   x" and "(Funktion wird ignoriert)"; value 2: "= Funktion von x", then
// "   mit x =" and the field.  The formula picture stands beside both lines.
void Formula(const char* symbol, const char* index, int* mode, double* value, const char* value_format,
             const char* factor_format, const char* picture, bool over_gamma_c = false,
             const char* function_text = "= Funktion von x", int* radio_active = &Item_Active,
             int german = AS_ELSEWHERE) {
    // Both line positions are fixed before anything is drawn, because Y moves only at the end.
    // With Y = 100 the lines stand at 100 and 118, the shaded row is 36 high, and the next row
    // starts at 140.
    const int y1 = Y, y2 = Y + 18;
    Add_NAD_EC2_Editor_Row(Area, y1, 36, nullptr, nullptr, nullptr, NAD_FONT_SMALL);
    // The picture reaches above the first line and below the second: with y1 = 100 it takes y 88
    // to 122. A null picture leaves the space beside the lines empty, as for the bridge value of
    // 6.2.3(103).
    if (picture != nullptr) Add_Bitmap_to_View_Area(Area, picture, 206, y1 - 12, NAD_PAGE_RIGHT, y2 + 4, Nearest_RGB_Color(255, 255, 255));
    // The two buttons share mode and stand for its values 1 and 2. The branches below read mode
    // only while the page is built, so the layout for a newly chosen button appears with the next
    // build.
    Add_Radio_Button_to_View_Area(Area, 78, y1, "", NAD_FONT_SMALL, Black(), 1, mode, radio_active);
    Add_Radio_Button_to_View_Area(Area, 78, y2, "", NAD_FONT_SMALL, Black(), 2, mode, radio_active);
    // The end of the symbol is kept because a long index can run past the usual text position. The
    // texts on the first line start at the larger of behind + 2 and 110: a symbol ending at 104
    // gives 110, one ending at 120 gives 122.
    const int behind = Add_NAD_Symbol(Area, 82, y1, symbol, index, nullptr);
    if (*mode == 1) {
        // The same double is the fixed value here and the factor x in the formula branch; only the
        // display format differs, for example "%5.3f" and "%6.4f" for v_min. Switching the mode
        // converts nothing, so the number has to be entered anew to suit its other meaning.
        Add_NAD_Value_Field(Area, 136, y1, value, value_format, &Item_Active, NAD_RANGE_NON_NEGATIVE);
        if (over_gamma_c) Over_Gamma_C(182, y1);
        if (german == FIELD_WITHOUT_X) {
            Text(90, y2, "(Funktion wird ignoriert)");
        } else {
            Text(82, y2, "   x");
            Text(104, y2, "(Funktion wird ignoriert)");
        }
    } else if (*mode == 2 && german != AS_ELSEWHERE) {
        // A German-annex record in mode 2 gets no field at all. The stored factor stays in the
        // record but cannot be reached from this page until mode is 1.
        Text(std::max(behind + 2, 110), y1, "(Fkt. wird ignoriert)");
        const int x = Add_NAD_Symbol(Area, 82, y2, symbol, index, nullptr);
        Text(x + 4, y2, "s. NA-DE");
    } else {
        // Value 2, and any invalid value, shows the formula.
        Text(std::max(behind + 2, 110), y1, function_text);
        Text(82, y2, "   mit x =");
        Add_NAD_Value_Field(Area, 136, y2, value, factor_format, &Item_Active, NAD_RANGE_NON_NEGATIVE);
        // Callers that want the divisor pass over_gamma_c as mode == 2, so it appears behind the
        // factor and not behind a fixed value. An invalid mode also lands in this branch but then
        // shows no divisor.
        if (over_gamma_c) Over_Gamma_C(182, y2);
    }
    // 36 pixels for the two lines and 4 pixels of gap.
    Y += 40;
}

// Title band and check box of a section, 30 pixels below the last row (the first at y 20);
// the head row when it is open.
bool Section(const char* title, int* open, bool first) {
    // The first section ignores the Y left by an earlier build and starts at 20, so it has to be
    // the first one added to the page.
    const int y = first ? 20 : Y + 30;
    Add_Filled_Rectangle_to_View_Area(Area, 4, y - 13, NAD_PAGE_RIGHT, y + 6, Get_NAD_Editor_Colours().band);
    // Static because the check box keeps its address beyond this call. It is separate from
    // Item_Active so that sections can be opened and closed on a page whose fields are locked.
    static int always_active = 1;
    always_active = 1;
    Add_Check_Box_to_View_Area(Area, 26, y, title, NAD_FONT_BOLD, Black(), open, &always_active);
    // Y is set for a closed section too, because the next title is placed from it. A closed first
    // section at 20 leaves Y = 32, and the next title stands at 62.
    Y = y + 12;
    if (!*open) return false;
    // Height 0 makes Add_NAD_EC2_Editor_Row leave out the shading. For the first section the heads
    // stand at 46, the line at 52 and the first row at 72.
    Add_NAD_EC2_Editor_Row(Area, Y + 14, 0, "Kapitel", "Parameter", "Erläuterung"_cp, NAD_FONT_BOLD);
    Add_Line_to_View_Area(Area, 4, Y + 20, NAD_PAGE_RIGHT, Y + 20, Black());
    Y += 40;
    return true;
}

// Situations indexes these texts with the same EC2 situation constants as the two factor arrays,
// so their order must follow those constants.
const char* const Situation_Texts[4] = {"ständig und vorübergehend"_cp, "Ermüdung"_cp, "Erdbeben", "außergewöhnlich"_cp};

void Situations(double* gamma_c, double* gamma_s, const int* S) {
    Pair_Heads("└"_cp, "c", "└"_cp, "s");
    Pair(&gamma_c[EC2_PERSISTENT], &gamma_s[EC2_PERSISTENT], Situation_Texts[0], NAD_RANGE_PARTIAL_FACTOR);
    // Without this switch only the persistent situation is shown. The factors of the other
    // situations stay in the record unchanged.
    if (S[1])
        for (int i = EC2_FATIGUE; i <= EC2_ACCIDENTAL; ++i)
            Pair(&gamma_c[i], &gamma_s[i], Situation_Texts[i], NAD_RANGE_PARTIAL_FACTOR);
    Y += 6;
}

void Shear_Without_Reinforcement(double* c_rd_c, int* mode, double* v_min, double* k1, const char* picture) {
    Value("C"_cp, "Rd,c", c_rd_c, "%5.2f", NAD_RANGE_NON_NEGATIVE, nullptr, true);
    // The divisor is asked for only in mode 2: the factor of the formula is shown divided by it, a
    // fixed minimum value is not.
    Formula("Ã"_cp, "min", mode, v_min, "%5.3f", "%6.4f", picture, *mode == 2);
    Value("k", "1", k1, "%5.2f", NAD_RANGE_NON_NEGATIVE);
}

void Struts(double* cot_min, double* cot_max, double* alpha_cw) {
    // Both limits use the positive range, while the factor below them may also be zero. The two
    // limits are checked separately here; nothing compares them with each other.
    Value("min cot ░"_cp, nullptr, cot_min, "%5.2f", NAD_RANGE_POSITIVE, "untere Grenze");
    Value("max cot ░"_cp, nullptr, cot_max, "%5.2f", NAD_RANGE_POSITIVE, "obere Grenze");
    Value("Ó"_cp, "cw", alpha_cw, "%5.2f", NAD_RANGE_NON_NEGATIVE);
}

// The blocks follow the page order and each tests its own switches. A switch that is off only
// leaves rows out; the values behind them keep what they held. S[10] is tested again in every
// shear and torsion block instead of enclosing them, so a new block of that group needs the test
// as well.
void Buildings(NADEC2Record* r, const int* S) {
    const int N = NAD_RANGE_NON_NEGATIVE;
    if (S[0]) {
        Lines({"2.4.2.4", "(1)"}, {"Teilsicherheitsbeiwerte für"_cp, "Beton und Betonstahl", "im Grenzzustand der Tragfähigkeit"_cp,
                                   "Bemessungssituation:"});
        Situations(r->gamma_c, r->gamma_s, S);
        Lines({"(2)"}, {"im Grenzzustand der", "Gebrauchstauglichkeit"});
        // No heads of its own: the pair stands in the same columns as the rows of Situations
        // above, concrete on the left and steel on the right.
        Pair(&r->gamma_c_sls, &r->gamma_s_sls, nullptr, NAD_RANGE_PARTIAL_FACTOR);
        Y += 6;
    }
    if (S[30] && S[2]) {
        Lines({"3.1.6", "(1)P"}, {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit", "Abminderungsbeiwert für die"_cp,
                                  "Betondruckfestigkeit"});
        Value("Ó"_cp, "cc", &r->alpha_cc, "%5.2f", N);
    }
    if (S[30] && S[3]) {
        Lines({"(2)P"}, {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit"});
        Value("Ó"_cp, "ct", &r->alpha_ct, "%5.2f", N);
    }
    if (S[4]) {
        Lines({"11.3.5", "(1)", "(2)"}, {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit",
                                        "Abminderungsbeiwert für die"_cp});
        // The explanation of both rows ends in "bei" and is completed by the Lines call after
        // them. The three calls have to stay together for the text to make sense.
        Value("Ó"_cp, "lcc", &r->alpha_lcc, "%5.2f", N, "Betondruckfestigkeit bei");
        Value("Ó"_cp, "lct", &r->alpha_lct, "%5.2f", N, "Betonzugfestigkeit bei");
        Lines({}, {"Leichtbeton"});
    }
    if (S[5]) {
        Lines({"12.3.1", "(1)"}, {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit", "Abminderungsbeiwert für die"_cp});
        Value("Ó"_cp, "cc,pl", &r->alpha_cc_pl, "%5.2f", N, "Betondruckfestigkeit bei");
        Value("Ó"_cp, "ct,pl", &r->alpha_ct_pl, "%5.2f", N, "Betonzugfestigkeit bei");
        Lines({}, {"unbewehrtem Beton"});
    }
    if (S[6]) {
        if (Read_Only)
            Lines({"4.4.1.2", "(5)"}, {"Mindestbetondeckung", "Mindestbetondeckung in Abhängig-"_cp,
                                       "keit von der Expositionsklasse [cm]", "für die Anforderungsklasse S4"_cp,
                                       "(vgl. Tabelle 4.4N)"});
        else
            Lines({"4.4.1.2", "(5)"}, {"Mindestbetondeckung", "Mindestbetondeckung in Abhängig-"_cp,
                                       "keit von der Expositionsklasse [cm]"});
        // The heads are placed by hand because the table has three columns: the class name at 62
        // and the fields at 96 and 150, which differ from the columns of Pair.
        Add_NAD_EC2_Editor_Row(Area, Y, 14, nullptr, nullptr, nullptr, NAD_FONT_SMALL);
        Text(62, Y, "Exp.");
        Add_NAD_Symbol(Area, 98, Y, "C", "min,dur", nullptr);
        Add_NAD_Symbol(Area, 154, Y, "úc"_cp, "dur,└"_cp, nullptr);
        Y += 14;
        // 4.4.1.2(6): the additive safety element per class in the second column.
        const char* sixth[2] = {"Mindestbetondeckung: additives", "Sicherheitselement [cm]"};
        // One index ties the class name to its cover and its safety element, so the three arrays
        // of the record must keep the same order of the 12 classes.
        for (int i = 0; i < 12; ++i) {
            Add_NAD_EC2_Editor_Row(Area, Y, 18, i == 0 ? "(6)" : nullptr, nullptr, nullptr, NAD_FONT_NORMAL);
            // Added separately from the row call above, which carries "(6)" in the normal font.
            // Add_NAD_Row_Texts is used directly so that the row is not shaded a second time.
            if (i < 2) Add_NAD_Row_Texts(Area, Y, nullptr, nullptr, sixth[i], NAD_FONT_SMALL);
            Text(62, Y, r->exposure_class_names[i]);
            Add_NAD_Value_Field(Area, 96, Y, &r->c_min_dur[i], "%5.2f", &Item_Active, N);
            Add_NAD_Value_Field(Area, 150, Y, &r->dc_dur_gamma[i], "%5.2f", &Item_Active, N);
            Y += 18;
        }
        Y += 6;
        Lines({"(7)", "(8)"}, {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"});
        Value("úc"_cp, "dur,st", &r->dc_dur_st, "%5.2f", N);
        Lines({}, {"Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]"_cp});
        Value("úc"_cp, "dur,add", &r->dc_dur_add, "%5.2f", N);
        Lines({"4.4.1.3", "(1)P"}, {"Vorhaltemaß"_cp, "Vorhaltemaß für die"_cp, "Betondeckung [cm]"});
        Value("úc"_cp, "dev", &r->dc_dev, "%5.2f", N);
    }
    if (S[32]) {
        Lines({"5.2", "(5)"}, {"Imperfektionen", "Grundwert der Schiefstellung"});
        Add_NAD_EC2_Editor_Row(Area, Y, 18, nullptr, nullptr, nullptr, NAD_FONT_SMALL);
        Add_NAD_Symbol(Area, NAD_COLUMN_PARAMETER, Y, "░"_cp, "0", nullptr);
        Text(118, Y, "1/", NAD_FONT_NORMAL);
        // The record holds the denominator, not the inclination: 200 stored here reads as 1/200.
        // The range is positive because zero would make the fraction meaningless, and the format
        // shows no decimals.
        Add_NAD_Value_Field(Area, 136, Y, &r->theta_0_denominator, "%5.0f", &Item_Active, NAD_RANGE_POSITIVE);
        Y += 24;
    }
    if (S[7]) {
        Lines({"5.5", "(4)"}, {"Linear-elastische Berechnung mit", "begrenzter Umlagerung: Beiwerte", "zur Ermittlung des erlaubten",
                               "Umlagerungsverhältnisses"_cp});
        Value("k", "1", &r->k1_redistribution, "%5.2f", N);
        Formula("k", "2", &r->k2_mode, &r->k2_redistribution, "%5.2f", "%5.2f", "NAD\\NAD_Func1.bmp");
        Value("k", "3", &r->k3_redistribution, "%5.2f", N);
        Formula("k", "4", &r->k4_mode, &r->k4_redistribution, "%5.2f", "%5.2f", "NAD\\NAD_Func1.bmp");
        Value("k", "5", &r->k5_redistribution, "%5.2f", N);
        Value("k", "6", &r->k6_redistribution, "%5.2f", N);
    }
    if (S[8]) {
        Lines({"5.8.3.1", "(1)"}, {"Grenzwerte der Schlankheit für"_cp, "Einzeldruckglieder"});
        // Non-zero flags mark a German-annex record. The limit is then replaced by a reference to
        // the annex, and neither its mode nor its value can be edited on this page.
        if (r->flags == 0)
            Formula("┼"_cp, "lim", &r->lambda_lim_mode, &r->lambda_lim, "%5.2f", "%5.2f", "NAD\\NAD_Func8.bmp");
        else
            German_Rule("┼"_cp, "lim");
    }
    if (S[9]) {
        Lines({"5.8.6", "(3)"}, {"Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)",
                                 "Sicherheitsbeiwert für den E-Modul"_cp, "zur Berechnung von Formänderungen"_cp});
        Value("└"_cp, "cE", &r->gamma_ce, "%5.2f", NAD_RANGE_PARTIAL_FACTOR);
    }
    if (S[10] && S[30]) {
        Lines({"6.2.2", "(1)"}, {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung", "Beiwerte zur Ermittlung des",
                                 "Querkraftwiderstandes"});
        Shear_Without_Reinforcement(&r->c_rd_c, &r->v_min_mode, &r->v_min, &r->k1_shear, "NAD\\NAD_Func2a.bmp");
    }
    if (S[10]) {
        Lines({"(6)"}, {"Festigkeitsabminderungsbeiwert", "für Querkraft"_cp});
        Formula("Ã"_cp, nullptr, &r->nu_v_mode, &r->nu_v, "%5.3f", "%5.3f", "NAD\\NAD_Func2b.bmp");
    }
    if (S[10] && S[11]) {
        Lines({"6.3.2(4)"}, {"Festigkeitsabminderungsbeiwert", "für Torsion"_cp});
        // Torsion has its own number but shares nu_v_mode with the shear rows of 6.2.2(6). Its
        // buttons are tied to Never_Active, so the mode is chosen only there, while the number
        // itself stays editable on an editable page.
        Formula("Ã"_cp, nullptr, &r->nu_v_mode, &r->nu_t, "%5.3f", "%5.3f", "NAD\\NAD_Func2b.bmp", false,
                "= Funktion von x", &Never_Active);
    }
    if (S[10] && S[14]) {
        Lines({"11.6.1", "(1)"}, {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung", "Beiwerte zur Ermittlung des Quer-",
                                  "kraftwiderstandes bei Leichtbeton"});
        Value("C"_cp, "lRd,c", &r->c_lrd_c, "%5.2f", N, nullptr, true);
        Formula("Ã"_cp, "l,min", &r->v_l_min_mode, &r->v_l_min, "%5.3f", "%6.4f", "NAD\\NAD_Func2c.bmp", r->v_l_min_mode == 2);
        Value("k", "l1", &r->k_l1, "%5.2f", N);
        Lines({"(2)"}, {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft"_cp});
        Formula("Ã"_cp, "l", &r->nu_l_mode, &r->nu_l, "%5.3f", "%5.3f", "NAD\\NAD_Func2d.bmp");
    }
    if (S[10] && S[12]) {
        Lines({}, {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion"_cp});
        // Same arrangement as for normal concrete: the mode is that of the shear rows of
        // 11.6.1(2), shown with locked buttons, and only nu_l_torsion belongs to this rule.
        Formula("Ã"_cp, "l", &r->nu_l_mode, &r->nu_l_torsion, "%5.3f", "%5.3f", "NAD\\NAD_Func2d.bmp", false,
                "= Funktion von x", &Never_Active);
    }
    if (S[10] && S[13]) {
        Lines({"12.6.3", "(2)"}, {"Querkraftbemesung, Bauteile aus", "unbewehrtem Beton", "Beiwert für die Bemessungs-"_cp, "spannung"});
        // As with the slenderness limit, a German-annex record shows the reference to its annex
        // instead of a field.
        if (r->flags == 0)
            Value("k", "p", &r->k_p, "%5.2f", N);
        else
            German_Rule("k", "p");
    }
    if (S[10] && S[30]) {
        Lines({"6.2.3", "(2)", "(3)"}, {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung",
                                        "Grenzen für die Druckstrebenneigung"_cp});
        Struts(&r->cot_theta_min, &r->cot_theta_max, &r->alpha_cw);
        Lines({}, {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit"_cp, "Beiwert zur Berücksichtigung des"_cp,
                   "Spannungszustands im Druckgurt", "Festigkeitsabminderungsbeiwert für"_cp, "unter Querkraft gerissenem Beton"});
        Formula("Ã"_cp, "1", &r->nu_1_mode, &r->nu_1, "%5.3f", "%5.3f", "NAD\\NAD_Func7a.bmp");
    }
    if (S[10] && S[14]) {
        Lines({"11.6.2", "(1)"}, {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung", "Festigkeitsabminderungsbeiwert für"_cp,
                                  "unter Querkraft geriss. Leichtbeton"});
        Formula("Ã"_cp, "1l", &r->nu_1l_mode, &r->nu_1l, "%5.3f", "%5.3f", "NAD\\NAD_Func7b.bmp");
    }
    if (S[10] && S[15]) {
        Lines({"6.2.4", "(4)", "(6)"}, {"Schubkräfte zwischen Balkensteg"_cp, "und Gurten (Plattenbalken, Doppel-T)"});
        Value("cot ░"_cp, "fz", &r->cot_theta_f_tension, "%5.2f", NAD_RANGE_POSITIVE, "Druckstrebenneigung für Zuggurte"_cp);
        Value("cot ░"_cp, "fd", &r->cot_theta_f_compression, "%5.2f", NAD_RANGE_POSITIVE, "Druckstrebenneigung für Druckgurte"_cp);
        Lines({}, {"Beiwert für die aufnehmbare Zug-"_cp, "spannung ohne Anschlussbewehrung"});
        Value("k", nullptr, &r->k_flange, "%5.2f", N);
    }
    if (S[10] && S[16]) {
        Lines({"6.2.5", "(1)"}, {"Schubkraftübertragung in Fugen"_cp, "Rauhigkeitsbeiwerte c, ã und Ã"_cp, "in Abhängigkeit von der"_cp,
                                 "Oberflächenkategorie"_cp});
        Add_NAD_EC2_Editor_Row(Area, Y, 14, nullptr, nullptr, nullptr, NAD_FONT_SMALL);
        Text(70, Y, "c", NAD_FONT_NORMAL);
        Text(114, Y, "ã"_cp, NAD_FONT_NORMAL);
        Text(158, Y, "Ã"_cp, NAD_FONT_NORMAL);
        Y += 14;
        // Each row edits the three coefficients of one surface category. The category name comes
        // from the record and is shown in the explanation column, so the names and the coefficient
        // arrays must have the same order.
        for (int j = 0; j < 4; ++j) {
            Add_NAD_EC2_Editor_Row(Area, Y, 18, nullptr, nullptr, r->joint_surface_names[j], NAD_FONT_SMALL);
            Add_NAD_Value_Field(Area, 62, Y, &r->joint_c[j], "%4.2f", &Item_Active, N);
            Add_NAD_Value_Field(Area, 106, Y, &r->joint_mu[j], "%4.2f", &Item_Active, N);
            Add_NAD_Value_Field(Area, 150, Y, &r->joint_nu[j], "%4.2f", &Item_Active, N);
            Y += 18;
        }
        Y += 6;
    }
    if (S[17]) {
        Lines({"6.8.4", "(1)"}, {"Nachweis gegen Ermüdung für"_cp, "Beton- und Spannstahl", "Sicherheitsbeiwert für die"_cp, "Einwirkungen"});
        Value("└"_cp, "F,fat", &r->gamma_f_fat, "%5.2f", NAD_RANGE_PARTIAL_FACTOR);
    }
    // Needs S[30] in addition to the fatigue switch, so the action factor above can appear without
    // this concrete coefficient.
    if (S[17] && S[30]) {
        Lines({"6.8.7", "(1)"}, {"Nachweis gegen Ermüdung des"_cp, "Betons unter Druck- oder", "Querkraftbeanspruchung"_cp,
                                 "Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
        Value("k", "1", &r->k1_fatigue, "%5.2f", N);
    }
    if (S[18]) {
        Lines({"7.3.4", "(3)"}, {"Berechnung der Rissbreite", "Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem",
                                 "Rissbild"});
        Value("k", "3", &r->k3_crack, "%5.2f", N);
        Value("k", "4", &r->k4_crack, "%5.3f", N);
    }
    if (S[19]) {
        if (Read_Only)
            Lines({"7.4.2", "(2)"}, {"Begrenzung der Verformungen", "ohne direkte Berechnung", "Biegeschlankheit:",
                                     "Beiwert zur Berücksichtigung des"_cp, "statischen Systems", "(vgl. Tabelle 7.4N)"});
        else
            Lines({"7.4.2", "(2)"}, {"Begrenzung der Verformungen", "ohne direkte Berechnung", "Biegeschlankheit:",
                                     "Beiwert zur Berücksichtigung des"_cp, "statischen Systems"});
        const char* systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"_cp};
        // The position of a text decides which entry of k_span its row edits. Reordering the texts
        // alone would attach the numbers to the wrong structural systems.
        for (int i = 0; i < 5; ++i) Value("K", nullptr, &r->k_span[i], "%5.2f", N, systems[i]);
    }
    if (S[20]) {
        Lines({"8.2", "(2)"}, {"Stababstände von Betonstählen"_cp, "Beiwert für den lichten Abstand zw."_cp, "parellelen Einzelstählen od. Stahllagen"_cp});
        Value("k", "1", &r->k1_bar_spacing, "%5.2f", N);
    }
    if (S[21]) {
        Lines({"9.2.1.1", "(1)"}, {"Mindestbewehrung für Balken [cm²]"_cp});
        // For a German-annex record mode 1 drops the "x" line and mode 2 shows the reference to
        // the annex instead of the factor field.
        Formula("A", "s,min", &r->as_min_beam_mode, &r->as_min_beam, "%5.2f", "%5.2f", "NAD\\NAD_Func5.bmp", false,
                "= Funktion von x", &Item_Active, r->flags != 0 ? FIELD_WITHOUT_X : AS_ELSEWHERE);
    }
    if (S[22]) {
        Lines({"9.2.1.2", "(1)"}, {"Mindeststützmomente"_cp, "an gelenkigen Endauflagern", "Anteil des größten Feldmoments"_cp, "am Stützmoment"_cp});
        Value("╗"_cp, "1", &r->beta_1, "%5.3f", N);
    }
    if (S[23]) {
        Lines({"9.2.1.4", "(1)"}, {"Verankerung der unteren", "Bewehrung an Endauflagern", "Mindestanteil der Feldbewehrung",
                                   "an der unteren Bewehrung"});
        Value("╗"_cp, "2", &r->beta_2, "%5.3f", N);
    }
    if (S[24]) {
        Lines({"9.2.2", "(5)"}, {"Querkraftbewehrung"_cp, "Mindestbewehrungsgrad der", "Querkraftbewehrung"_cp});
        Formula("╦"_cp, "w,min", &r->rho_w_min_mode, &r->rho_w_min, "%5.3f", "%5.3f", "NAD\\NAD_Func6.bmp", false,
                "= Funktion von x", &Item_Active, r->flags != 0 ? FIELD_WITHOUT_X : AS_ELSEWHERE);
    }
    if (S[25] && S[30]) {
        Lines({"9.5.2", "(2)"}, {"Mindestbewehrung für Stützen [cm²]"_cp});
        Formula("A", "s,min", &r->as_min_column_mode, &r->as_min_column, "%5.2f", "%5.3f", "NAD\\NAD_Func3a.bmp");
        Value("min A", "s,min", &r->as_min_column_floor, "%5.3f", N);
        // Value has already moved Y on by 18, so the row is reached by going back. With the row at
        // 300, Y is 318 here: "A" lands at 300 and its index "c" at 302, both to the right of the
        // field.
        Text(186, Y - 18, "A", NAD_FONT_NORMAL);
        Text(194, Y - 16, "c");
    }
    if (S[26]) {
        Lines({"9.6.2", "(1)"}, {"Vertikale Mindestbewehrung", "für Wände [cm²]"_cp});
        // FORMULA_ONLY_GERMAN differs from the beam and shear link rules only in mode 1, where the
        // "x" line stays; in mode 2 all three refer to the annex.
        Formula("A", "s,vmin", &r->as_vmin_wall_mode, &r->as_vmin_wall, "%5.2f", "%5.3f", "NAD\\NAD_Func3b.bmp", false,
                "= Funktion von x", &Item_Active, r->flags != 0 ? FORMULA_ONLY_GERMAN : AS_ELSEWHERE);
    }
}

void Fire(NADEC2Record* r, const int* S) {
    // Used for k and km below. On a German-annex record they are shown but locked, and
    // Show_NAD_EC2_Editor has already set them to 1.0 before this function runs.
    int* fixed = r->flags != 0 ? &Never_Active : &Item_Active;
    Lines({"2.3", "(2)"}, {"Bemessungswerte der", "Materialeigenschaften", "Materialsicherheitsbeiwert"});
    Value("└"_cp, "M,fi", &r->gamma_m_fi, "%5.2f", NAD_RANGE_PARTIAL_FACTOR);
    Lines({"3.2.3", "(5)"}, {"Betonstahl", "Betonstahl-Klasse"});
    Add_NAD_EC2_Editor_Row(Area, Y, 18, nullptr, "Klasse", nullptr, NAD_FONT_SMALL);
    // The class is stored as 0 for N and 1 for X, unlike the formula switches, whose values start
    // at 1.
    Add_Radio_Button_to_View_Area(Area, 126, Y, "N", NAD_FONT_SMALL, Black(), 0, &r->steel_class_fire, &Item_Active);
    Add_Radio_Button_to_View_Area(Area, 166, Y, "X", NAD_FONT_SMALL, Black(), 1, &r->steel_class_fire, &Item_Active);
    Y += 24;
    Lines({"3.3.3", "(1)"}, {"thermische Leitfähigkeit des Betons"_cp});
    Formula("┼"_cp, "c", &r->lambda_c_mode, &r->lambda_c_factor, "%5.3f", "%5.3f", "NAD\\NAD_Func4.bmp", false,
            "= Funkt. von x");
    Lines({"6.1", "(5)"}, {"Hochfester Beton", "Beton-Klasse für hochfesten Beton"_cp});
    Add_NAD_EC2_Editor_Row(Area, Y, 18, nullptr, "Klasse", nullptr, NAD_FONT_SMALL);
    // The class number is at once the stored value, the index of the label and the column: 1, 2
    // and 3 stand at x 142, 178 and 214. The empty first label only lets c index the array
    // directly.
    for (int c = 1; c <= 3; ++c) {
        const char* label[4] = {"", "1", "2", "3"};
        Add_Radio_Button_to_View_Area(Area, 106 + 36 * c, Y, label[c], NAD_FONT_SMALL, Black(), c, &r->hsc_class, &Item_Active);
    }
    Y += 24;
    if (S[28]) {
        Lines({"6.4.2.1", "(3)"}, {"Stützen und Wände"_cp, "Beiwert für die Querschnittsreduktion"_cp, "bei hochfestem Beton"});
        Value("k", nullptr, &r->k_hsc, "%5.3f", NAD_RANGE_NON_NEGATIVE, nullptr, false, fixed);
    }
    if (S[29]) {
        Lines({"6.4.2.2", "(2)"}, {"Balken und Platten", "Beiwert für die Momententragfähigkeit"_cp, "bei hochfestem Beton"});
        Value("k", "m", &r->k_m_hsc, "%5.3f", NAD_RANGE_NON_NEGATIVE, nullptr, false, fixed);
    }
}

// Edits separate bridge members even where the symbol is the same as in the buildings section. A
// change of alpha_cc or k1 there does not carry over to this section, nor the other way round.
void Bridges(NADEC2Record* r, const int* S) {
    const int N = NAD_RANGE_NON_NEGATIVE;
    if (S[0]) {
        Lines({"2.4.2.4", "(1)"}, {"Teilsicherheitsbeiwerte für"_cp, "Beton und Betonstahl nach Tab. 2.1DE", "im Grenzzustand der Tragfähigkeit"_cp,
                                   "Bemessungssituation:"});
        Situations(r->gamma_c_bridge, r->gamma_s_bridge, S);
        Lines({"5.10.9", "(1)P"}, {"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit", "und der Ermüdung"_cp});
        Pair_Heads("r", "sup", "r", "inf");
        // These are factors on the prestressing force, so they use the non-negative range and not
        // the one for partial factors. The row for post-tensioning depends on S[1], the same
        // switch as the further design situations.
        Pair(&r->r_sup_immediate, &r->r_inf_immediate, "sofortiger oder ohne Verbund", N);
        if (S[1]) Pair(&r->r_sup_post, &r->r_inf_post, "Nachträglicher Verbund"_cp, N);
        Y += 6;
    }
    // The heading is shared, so it is shown as soon as one of the two factors is visible; each row
    // then has its own test.
    if (S[2] || S[3]) {
        Lines({"3.1.6", "(101)P", "(102)P"}, {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
        if (S[2]) Value("Ó"_cp, "cc", &r->alpha_cc_bridge, "%5.2f", N, "Abminderungsbeiwert Druck");
        if (S[3]) Value("Ó"_cp, "ct", &r->alpha_ct_bridge, "%5.2f", N, "Abminderungsbeiwert Zug");
    }
    if (S[10]) {
        Lines({"6.2.2", "(101)"}, {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung", "Beiwerte zur Ermittlung des",
                                   "Querkraftwiderstandes"});
        Shear_Without_Reinforcement(&r->c_rd_c_bridge, &r->v_min_bridge_mode, &r->v_min_bridge, &r->k1_shear_bridge,
                                    "NAD\\NAD_Func2a.bmp");
        Lines({"6.2.3", "(2)", "(103)"}, {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung",
                                          "Grenzen für die Druckstrebenneigung"_cp});
        Struts(&r->cot_theta_min_bridge, &r->cot_theta_max_bridge, &r->alpha_cw_bridge);
        // The row helpers are those of the buildings section, but this formula switch has no
        // picture to show beside it.
        Formula("Ã"_cp, "1", &r->nu_1_bridge_mode, &r->nu_1_bridge, "%5.3f", "%5.3f", nullptr);
    }
    if (S[17]) {
        Lines({"6.8.7", "(101)"}, {"Nachweis gegen Ermüdung des"_cp, "Betons unter Druck- oder", "Querkraftbeanspruchung"_cp});
        Value("k", "1", &r->k1_fatigue_bridge, "%5.2f", N);
    }
    if (S[2]) {
        Lines({"7.2", "(102)"}, {"Begrenzung der Spannungen"});
        Value("k", "1", &r->k1_stress, "%5.2f", N, "Faktor für zulässige"_cp);
        Lines({}, {"Betondruckspannung"});
        // An empty explanation list still gives one line with the paragraph number, so Y moves by
        // 12 + 6 = 18 before the field follows.
        Lines({"(3)"}, {});
        Value("k", "2", &r->k2_stress, "%5.2f", N, "Faktor fü Betondruckspannung"_cp);
        Lines({}, {"(lineares Kriechen)"});
        Lines({"(5)"}, {});
        Value("k", "3", &r->k3_stress, "%5.2f", N, "Faktor fü Stahlspannung"_cp);
        Lines({"(5)"}, {});
        Value("k", "4", &r->k4_stress, "%5.2f", N, "Faktor fü Stahlspannung"_cp);
        Lines({}, {"(infolge indirekter Einwirkung)"});
        Lines({"(5)"}, {});
        Value("k", "5", &r->k5_stress, "%5.2f", N, "Faktor fü Spannstahlspannung"_cp);
    }
    if (S[25]) {
        Lines({"9.5.2", "(2)"}, {"Mindestbewehrung für Stützen [cm²]"_cp});
        Formula("A", "s,min", &r->as_min_column_bridge_mode, &r->as_min_column_bridge, "%5.2f", "%5.3f", "NAD\\NAD_Func3a.bmp");
        Value("min A", "s,min", &r->as_min_column_floor_bridge, "%5.3f", N);
    }
}

// Show_Record and Count_Invalid adapt the typed functions to the untyped callbacks of
// NADPartEditor. The cast holds because Edit_NAD_EC2_Parameters passes the address of the set's
// ec2 part as the record.
void Show_Record(int area, void* record, int editable) {
    Show_NAD_EC2_Editor(area, static_cast<NADEC2Record*>(record), editable);
}

int Count_Invalid(void* record) { return Check_NAD_EC2_Ranges(static_cast<NADEC2Record*>(record), 0); }

}  // namespace

int Add_NAD_EC2_Editor_Row(int area, int y, int height, const char* chapter, const char* parameter,
                           const char* explanation, int font) {
    // The shading starts 5 pixels above the text line: y = 100 and height 18 shade 95 to 118. The
    // helpers here ignore the returned y and advance Y themselves, since many of them add a gap as
    // well.
    if (height != 0) Add_NAD_Row_Shading(area, y - 5, y + height);
    Add_NAD_Row_Texts(area, y, chapter, parameter, explanation, font);
    return y + height;
}

// Rebuilds the whole page and sets the shared state the helpers rely on, so this has to happen
// before the first Section call. It also writes to the record: with non-zero flags k_hsc and
// k_m_hsc become 1.0, even when the page is read-only or the fire section is closed. A null record
// leaves the page as it was.
void Show_NAD_EC2_Editor(int area, NADEC2Record* r, int editable) {
    if (r == nullptr) return;
    // Computed again at every build, so the rows match the switches in force at that moment. The
    // sections read entries up to index 32.
    const int* S = Compute_EC2_Display_Switches()->S;
    Item_Active = editable != 0 ? 1 : 0;
    Never_Active = 0;
    Read_Only = editable == 0;
    Area = area;
    Reset_NAD_Value_Guards();
    // Removes the rows of the previous build. Every build adds the complete page again, so without
    // this the old and new rows would lie over each other.
    Clear_Scrollable_View_Area(area);
    // The German annex fixes k and km of EN 1992-1-2 6.4.2 at 1.0.
    if (r->flags != 0) r->k_hsc = 1.0, r->k_m_hsc = 1.0;
    if (Section("EN 1992-1-1 (Eurocode 2, Hochbau)", &Open_Buildings, true)) Buildings(r, S);
    // The switch is tested before Section because Section draws the title band itself. With the
    // tests the other way round, a part that is switched off would still show its title.
    if (S[27] && Section("EN 1992-1-2 (Eurocode 2, Brandfall)", &Open_Fire, false)) Fire(r, S);
    if (S[31] && Section("EN 1992-2 (Eurocode 2, Betonbrücken)"_cp, &Open_Bridges, false)) Bridges(r, S);
    Show_Scrollable_View_Area(area);
    Area = -1;
}

int Edit_NAD_EC2_Parameters(NADSet* set, int file_number) {
    if (set == nullptr) return 0;
    // The members are given by position, so they must follow the order in NADPartEditor. The
    // struct lives on the stack and may be used only until Run_NAD_Part_Editor returns. The size
    // has to be that of the whole ec2 part to which the record pointer leads.
    NADPartEditor part{"EN 1992 (Eurocode 2)", &set->ec2, sizeof set->ec2, Show_Record, Count_Invalid, 470, 640};
    return Run_NAD_Part_Editor(&part, set, file_number);
}

// Changes only the flags. A page already on screen keeps its layout until it is built again.
void Reset_NAD_EC2_Editor(void) { Open_Buildings = 1, Open_Fire = 0, Open_Bridges = 1; }
