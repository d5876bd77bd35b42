// EN 1999-1-1 parameters of a national-annex set: defaults, the "#EC9" section and the print
// table.  The display switches are module state, recomputed before every print.
#include "nad/nad_ec9.h"

#include <cmath>

#include "platform/platform.h"
#include "nad/display_options.h"
#include "nad/nad_factor_range.h"
#include "nad/nad_print_frames.h"
#include "nad/nad_set.h"
#include "printlist/printlist.h"

namespace {

EC9DisplaySwitches switches = {};

const NADEC9Record kDefaults = {
    .flags = 0,
    .version = NAD_EC9_RECORD_VERSION,
    .gamma_M0 = 1.10,
    .gamma_M1 = 1.10,
    .gamma_M2 = 1.25,
    .gamma_Mp = 1.25,
    .gamma_Mw = 1.25,
    .gamma_Ms_ser = 1.10,
    .gamma_Ms_ult = 1.25,
    .gamma_Ma = 3.00,
    .gamma_Mp_ser = 1.00,
    .C_6_15 = 1.20,
};

}  // namespace

NADEC9Record* Reset_NAD_EC9(NADEC9Record* r) {
    if (r != nullptr) *r = kDefaults;
    return r;
}

NADEC9Record* Set_NAD_EC9_NA_DE_Defaults(NADEC9Record* record) {
    if (Reset_NAD_EC9(record) != nullptr) record->flags = 1;
    return record;
}

void Apply_NAD_Flags_EC9(NADEC9Record* record, int flags) {
    if (record != nullptr) record->flags = flags;
}

int Write_NAD_EC9(FILE* stream, const NADEC9Record* r) {
    if (stream == nullptr || r == nullptr) return 0;
    int n = std::fprintf(stream, " %d\n", NAD_EC9_RECORD_VERSION);
    if (n < 0) return n;
    n = std::fprintf(stream, " %d\n", r->flags);
    if (n < 0) return n;
    const double values[10] = {r->gamma_M0,   r->gamma_M2, r->gamma_Mp,     r->gamma_Mw, r->gamma_Ms_ser,
                               r->gamma_Ms_ult, r->gamma_Ma, r->gamma_Mp_ser, r->C_6_15,   r->gamma_M1};
    for (double v : values) {
        n = std::fprintf(stream, " %lf", v);
        if (n < 0) return n;
    }
    return std::fprintf(stream, "\n");
}

int Read_NAD_EC9(FILE* stream, NADEC9Record* r) {
    if (stream == nullptr || r == nullptr) return 0;
    Reset_NAD_EC9(r);
    int v = 0;
    if (std::fscanf(stream, "%d", &v) != 1 || std::fscanf(stream, "%d", &r->flags) != 1) return 0;
    r->version = v;
    if (v <= 0) return 1;
    auto scan = [stream](double* value) { return std::fscanf(stream, "%lf", value) == 1; };
    if (!scan(&r->gamma_M0)) return 0;
    if (v == 4) {
        if (!scan(&r->gamma_M1)) return 0;
    } else {
        r->gamma_M1 = r->gamma_M0;
    }
    if (!scan(&r->gamma_M2) || !scan(&r->gamma_Mp)) return 0;
    if (v <= 1) return 1;
    double* joints[5] = {&r->gamma_Mw, &r->gamma_Ms_ser, &r->gamma_Ms_ult, &r->gamma_Ma, &r->gamma_Mp_ser};
    for (double* value : joints)
        if (!scan(value)) return 0;
    if (v <= 2) return 1;
    if (!scan(&r->C_6_15)) return 0;
    if (v <= 4) return 1;
    if (!scan(&r->gamma_M1)) return 0;
    return v > NAD_EC9_RECORD_VERSION ? 2 : 1;
}

int Has_Valid_NAD_EC9_Factors(const NADEC9Record* r) {
    if (r == nullptr) return 0;
    const double values[10] = {r->gamma_M0,   r->gamma_M1, r->gamma_M2,     r->gamma_Mp, r->gamma_Mw,
                               r->gamma_Ms_ser, r->gamma_Ms_ult, r->gamma_Ma, r->gamma_Mp_ser, r->C_6_15};
    for (double v : values)
        if (!Is_NAD_Partial_Factor(v)) return 0;
    return 1;
}

int Equal_NAD_EC9(const NADEC9Record* a, const NADEC9Record* b) {
    if (a == nullptr || b == nullptr || a->flags != b->flags) return 0;
    const double va[10] = {a->gamma_M0, a->gamma_M1,     a->gamma_M2, a->gamma_Mp,     a->gamma_Mw,
                           a->gamma_Ms_ser, a->gamma_Ms_ult, a->gamma_Ma, a->gamma_Mp_ser, a->C_6_15};
    const double vb[10] = {b->gamma_M0, b->gamma_M1,     b->gamma_M2, b->gamma_Mp,     b->gamma_Mw,
                           b->gamma_Ms_ser, b->gamma_Ms_ult, b->gamma_Ma, b->gamma_Mp_ser, b->C_6_15};
    // A difference of exactly 0.0001 counts as equal; the binary form of such a difference may
    // come out a hair larger, hence the allowance.
    for (int k = 0; k < 10; ++k)
        if (std::fabs(va[k] - vb[k]) > 0.0001 + 1e-12) return 0;
    return 1;
}

void Copy_NAD_EC9(NADEC9Record* destination, const NADEC9Record* source) {
    if (destination == nullptr || source == nullptr) return;
    int version = destination->version;
    *destination = *source;
    destination->version = version;
}

const EC9DisplaySwitches* Compute_EC9_Display_Switches(void) {
    switches = EC9DisplaySwitches{};
    if (Has_Rule_Strings() == 0) {
        switches.S[1] = switches.S[2] = switches.S[3] = 1;
    } else {
        switches.S[1] = Is_Rule_Shown(9, 0);
        switches.S[2] = Is_Rule_Shown(9, 1);
        switches.S[3] = Is_Rule_Shown(9, 2);
    }
    return &switches;
}

void Print_NAD_EN1999_1_1(FILE* stream) {
    const NADEC9Record* r = Get_NAD_EC9();
    if (stream == nullptr || r == nullptr) return;
    const EC9DisplaySwitches* s = Compute_EC9_Display_Switches();
    StdioFprintf out = RVQ_Fprintf();
    Open_NAD_Block(stream, false);
    Write_Code_Title_Table(stream, 29, false);
    Write_Chapter_Table_Head(stream);
    if (s->S[1]) {
        out(stream, " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n"_cp);
        Write_Factor_Row(stream, "└╬\\M0╬r"_cp, r->gamma_M0, "Querschnittsversagen");
        Write_Factor_Row(stream, "└╬\\M1╬r"_cp, r->gamma_M1, "Stabilitätsversagen"_cp);
        if (s->S[2]) Write_Factor_Row(stream, "└╬\\M2╬r"_cp, r->gamma_M2, "Bruchversagen infolge Zug");
    }
    out(stream, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
    out(stream, "              %-7.7s = %-5.2lf               %-40s\n", "C", r->C_6_15,
                 "Konstante, ANMERKUNG 2");
    if (s->S[1] && s->S[3]) {
        out(stream, " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n"_cp);
        Write_Factor_Row(stream, "└╬\\Mp╬r"_cp, r->gamma_Mp, "Bolzenverbindungen");
        Write_Factor_Row(stream, "└╬\\Mw╬r"_cp, r->gamma_Mw, "Schweißverbindungen"_cp);
        Write_Factor_Row(stream, "└╬\\Ms,ser╬r"_cp, r->gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
        Write_Factor_Row(stream, "└╬\\Ms,ult╬r"_cp, r->gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf.");
        Write_Factor_Row(stream, "└╬\\Ma╬r"_cp, r->gamma_Ma, "Geklebte Verbindungen");
        Write_Factor_Row(stream, "└╬\\Mp,ser╬r"_cp, r->gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst.");
    }
    out(stream, "\n#END_OF_TEXT\n");
}
