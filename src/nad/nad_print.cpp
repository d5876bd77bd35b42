// Print tables of the EN 1993 parameters of the active national-annex set, the block of the
// parts in use and the load notice.  No state of its own: the tables read the active set and
// recompute the display switches at every call.
#include "nad/nad_print.h"

#include "platform/platform.h"
#include "nad/display_options.h"
#include "nad/nad_ec0_print.h"
#include "nad/nad_ec2_print.h"
#include "nad/nad_ec2_record.h"
#include "nad/nad_ec5_print.h"
#include "nad/nad_ec6_print.h"
#include "nad/nad_ec9.h"
#include "nad/nad_print_frames.h"
#include "nad/nad_set.h"
#include "printlist/printlist.h"

namespace {

// Application numbers of the product family per Eurocode part; only their count matters.
const int kEC0Users[] = {150, 151, 152, 160};
const int kEC2Users[] = {110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125};
const int kEC3Users[] = {150, 160, 162, 163};
const int kEC5Users[] = {130, 131, 132, 133};
const int kEC9Users[] = {150, 151};

template <std::size_t N>
int Count_Users(const int (&numbers)[N]) {
    int n = 0;
    for (int number : numbers) n += Is_NAD_Part_Used(number);
    return n;
}

// Title table of one code with the set name and the head of its chapter table.
void Table_Frame(FILE* stream, int code) {
    Close_OLI_Open_Text(stream);
    Write_Code_Table_Frame(stream, code, true);
}

void Table_End(FILE* stream) { RVQ_Fprintf()(stream, "#END_OF_TEXT\n"); }

// The record to print, with the switches recomputed; null when nothing is printed.
const NADEC3Record* Prepare(FILE* stream, const EC3DisplaySwitches** switches) {
    if (stream == nullptr) return nullptr;
    const NADEC3Record* record = Get_NAD_EC3();
    if (record == nullptr) return nullptr;
    *switches = Compute_EC3_Display_Switches();
    return record;
}

}  // namespace

void Print_NAD_EN1993_1_1(FILE* stream) {
    const EC3DisplaySwitches* sw = nullptr;
    const NADEC3Record* record = Prepare(stream, &sw);
    if (record == nullptr) return;
    const int* S = sw->S;
    const NADEC3GeneralRecord& g = record->general;
    StdioFprintf out = RVQ_Fprintf();
    Table_Frame(stream, 12);
    if (S[0]) {
        static const char* const kCurves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                               "Knicklinie d"};
        out(stream, " 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n"_cp);
        for (int k = 0; k < 5; ++k)
            out(stream, "              e╬\\0╬r/L = 1/%-3.0lf  e╬\\0╬r/L = 1/%-3.0lf    %-40s\n"_cp, g.e0_elastic[k],
                g.e0_plastic[k], kCurves[k]);
    }
    if (S[10]) {
        if (S[8])
            out(stream, " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n"_cp);
        else
            out(stream, " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n"_cp);
        Write_Factor_Row(stream, "└╬\\M0╬r"_cp, g.gamma_M0, "Querschnittsversagen");
        Write_Factor_Row(stream, "└╬\\M1╬r"_cp, g.gamma_M1, "Stabilitätsversagen"_cp);
        if (S[9]) {
            Write_Factor_Row(stream, "└╬\\M2╬r"_cp, g.gamma_M2, "Bruchversagen infolge Zug");
            if (S[8]) {
                out(stream, "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
                out(stream, "                                            Schweißnähten, Blechen auf Lochleibung\n"_cp);
            }
        }
        if (S[6]) {
            out(stream, "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n"_cp);
            Write_Factor_Row(stream, "└╬\\M0╬r"_cp, g.gamma_M0_acc, "Querschnittsversagen");
            Write_Factor_Row(stream, "└╬\\M1╬r"_cp, g.gamma_M1_acc, "Stabilitätsversagen"_cp);
            if (S[9]) Write_Factor_Row(stream, "└╬\\M2╬r"_cp, g.gamma_M2_acc, "Bruchversagen infolge Zug");
        }
    }
    if (S[5]) {
        out(stream, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
        if (g.use_f_for_chi_LT != 0)
            out(stream, "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n"_cp);
        else
            out(stream, "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n"_cp);
        out(stream, " 6.3.2.3(1)   ┼╬\\LT,0╬r = %-5.2lf                 bezogener Schlankheitsgrad Gl. (6.57)\n"_cp, g.lambda_LT0);
        out(stream, "              ╗ = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n"_cp, g.beta_LT);
        if (g.f_given != 0)
            out(stream, " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n"_cp,
                g.f_value);
        else if (g.kc_from_table != 0)
            out(stream, " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n"_cp);
        else
            out(stream, " 6.3.2.3(2)   Beiwert k╬\\c╬r = %-5.3lf            Berechnung des Abminderungsfaktor ╝╬\\LT╬r\n"_cp,
                g.kc_value);
    }
    Table_End(stream);
    if (S[1]) {
        Table_Frame(stream, 31);
        out(stream, " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n"_cp);
        Write_Factor_Row(stream, "└╬\\M,fi╬r"_cp, g.gamma_M_fi, "mechanisches Versagen");
        Table_End(stream);
    }
}

void Print_NAD_EN1993_1_8(FILE* stream) {
    const EC3DisplaySwitches* sw = nullptr;
    const NADEC3Record* record = Prepare(stream, &sw);
    if (record == nullptr || !(sw->S[10] && sw->S[7])) return;
    const NADEC3PartsRecord& p = record->parts;
    // seven rows, as the connection list's table: all of them on the caption's page
    Close_OLI_Open_Text(stream);
    Reserve_Whole_Code_Table(stream, 7);
    Table_Frame(stream, 13);
    RVQ_Fprintf()(stream, " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n"_cp);
    Write_Factor_Row(stream, "└╬\\M3╬r"_cp, p.gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
    Write_Factor_Row(stream, "└╬\\M3,ser╬r"_cp, p.gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
    Write_Factor_Row(stream, "└╬\\M4╬r"_cp, p.gamma_M4, "Injektionsschrauben");
    Write_Factor_Row(stream, "└╬\\M6,ser╬r"_cp, p.gamma_M6_ser, "Bolzen (GZG)");
    Write_Factor_Row(stream, "└╬\\M7╬r"_cp, p.gamma_M7, "Vorspannung hochfester Schrauben");
    Write_Factor_Row(stream, "└╬\\M5╬r"_cp, p.gamma_M5, "Hohlprofile in Fachwerken");
    Table_End(stream);
}

void Print_NAD_Connection_Parameters(FILE* stream, int concrete) {
    if (stream == nullptr) return;
    StdioFprintf out = RVQ_Fprintf();
    const NADEC3Record* ec3 = Get_NAD_EC3();
    if (ec3 != nullptr) {
        const NADEC3GeneralRecord& g = ec3->general;
        Table_Frame(stream, 12);
        out(stream, " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n"_cp);
        Write_Factor_Row(stream, "└╬\\M0╬r"_cp, g.gamma_M0, "Querschnittsversagen");
        Write_Factor_Row(stream, "└╬\\M2╬r"_cp, g.gamma_M2, "Bruchversagen infolge Zug");
        Table_End(stream);
        const NADEC3PartsRecord& p = ec3->parts;
        // seven rows: a page's foot would otherwise keep the caption and three of them
        Close_OLI_Open_Text(stream);
        Reserve_Whole_Code_Table(stream, 7);
        Table_Frame(stream, 13);
        out(stream, " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n"_cp);
        Write_Factor_Row(stream, "└╬\\M2╬r"_cp, g.gamma_M2, "Schrauben, Niete, Bolzen, Schweißnähte"_cp);
        Write_Factor_Row(stream, "└╬\\M3╬r"_cp, p.gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
        Write_Factor_Row(stream, "└╬\\M3,ser╬r"_cp, p.gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
        Write_Factor_Row(stream, "└╬\\M4╬r"_cp, p.gamma_M4, "Injektionsschrauben");
        Write_Factor_Row(stream, "└╬\\M6,ser╬r"_cp, p.gamma_M6_ser, "Bolzen (GZG)");
        Write_Factor_Row(stream, "└╬\\M7╬r"_cp, p.gamma_M7, "Vorspannung hochfester Schrauben");
        Table_End(stream);
    }
    const NADEC2Record* ec2 = concrete ? Get_NAD_EC2() : nullptr;
    if (ec2 != nullptr) {
        Close_OLI_Open_Text(stream);
        Write_Code_Table_Frame(stream, 4, true);
        out(stream, " 2.4.2.4(1)   ständige/vorüberg. Situation  Teilsicherheitsbeiwert für Beton\n"_cp);
        Write_Factor_Row(stream, "└╬\\c╬r"_cp, ec2->gamma_c[0], "Beton (Festigkeit der Fuge)");
        out(stream, " 3.1.6(1)P    Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
            ec2->alpha_cc);
        Table_End(stream);
    }
}

void Print_NAD_EN1993_1_5(FILE* stream) {
    const EC3DisplaySwitches* sw = nullptr;
    const NADEC3Record* record = Prepare(stream, &sw);
    if (record == nullptr || !sw->S[4]) return;
    StdioFprintf out = RVQ_Fprintf();
    Table_Frame(stream, 24);
    out(stream, " 3.1(1)       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n"_cp,
        record->parts.shear_lag_note);
    out(stream, " 5.1(2)       ┴ = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens bis S460 (darüber 1.0)\n"_cp,
        record->parts.eta);
    Table_End(stream);
}

void Print_NAD_EN1993_1_9(FILE* stream) {
    const EC3DisplaySwitches* sw = nullptr;
    const NADEC3Record* record = Prepare(stream, &sw);
    if (record == nullptr || !sw->S[3]) return;
    const double* f = record->parts.gamma_Mf;
    StdioFprintf out = RVQ_Fprintf();
    Table_Frame(stream, 26);
    out(stream, " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n"_cp);
    out(stream, "              niedrig        hoch           \n");
    // Columns: low and high consequence; rows: damage tolerant and safe life.
    out(stream, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Schadenstoleranz\n"_cp,
        f[EC3_MF_DAMAGE_TOLERANT_LOW], f[EC3_MF_DAMAGE_TOLERANT_HIGH]);
    out(stream, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Versagen ohne Vorankündigung\n"_cp,
        f[EC3_MF_SAFE_LIFE_LOW], f[EC3_MF_SAFE_LIFE_HIGH]);
    Table_End(stream);
}

void Print_NAD_EN1993_6(FILE* stream) {
    const EC3DisplaySwitches* sw = nullptr;
    const NADEC3Record* record = Prepare(stream, &sw);
    if (record == nullptr || !sw->S[2]) return;
    Table_Frame(stream, 27);
    RVQ_Fprintf()(stream, " 7.5(1)       └╬\\M,ser╬r  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n"_cp,
                  record->parts.gamma_M_ser);
    Table_End(stream);
}

void Print_NAD_EC3_Tables(FILE* stream) {
    if (stream == nullptr || Get_NAD_EC3() == nullptr) return;
    Open_NAD_Block(stream, true);
    Write_NAD_Parameter_Heading(stream);
    Print_NAD_EN1993_1_1(stream);
    Print_NAD_EN1993_1_8(stream);
    Print_NAD_EN1993_1_5(stream);
    Print_NAD_EN1993_1_9(stream);
    Print_NAD_EN1993_6(stream);
}

void Print_NAD_Tables_Of_Used_Parts(FILE* stream) {
    if (Count_EC2_Users() != 0) Print_NAD_EC2_Tables(stream);
    if (Count_EC3_Users() != 0) Print_NAD_EC3_Tables(stream);
    if (Count_EC5_Users() != 0) Print_NAD_EN1995_1_1(stream);
    if (Count_EC6_Users() != 0) Print_NAD_EN1996_1_1(stream);
    if (Count_EC9_Users() != 0) Print_NAD_EN1999_1_1(stream);
}

void Print_NAD_EC0_If_Used(FILE* stream) {
    if (Count_EC2_Users() != 0 || Count_EC3_Users() != 0 || Count_EC5_Users() != 0 || Count_EC6_Users() != 0 ||
        Count_EC9_Users() != 0)
        Print_NAD_EN1990(stream);
}

int Is_NAD_Part_Used(int) { return 1; }
int Count_EC0_Users(void) { return Count_Users(kEC0Users); }
int Count_EC2_Users(void) { return Count_Users(kEC2Users); }
int Count_EC3_Users(void) { return Count_Users(kEC3Users); }
int Count_EC5_Users(void) { return Count_Users(kEC5Users); }
int Count_EC6_Users(void) { return 0; }
int Count_EC9_Users(void) { return Count_Users(kEC9Users); }

int Print_NAD_Load_Notice(FILE* stream) {
    if (stream == nullptr) return 0;
    Get_NAD_Name();  // the set is loaded before its problems are told
    const char* texts[2];
    int n = Get_NAD_Load_Notices(texts);
    for (int i = 0; i < n; ++i) Write_Red_Message(stream, texts[i]);
    return n;
}
