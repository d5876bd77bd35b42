// Weld check record: everything one weld check needs and produces - the weld, the two plates it
// joins and an optional packing plate, the design loading in one of three input forms, the
// options, the link to the caller's partial factors and the results - with its initialisation,
// copy, text sub-record (version 7, older versions converted) and the validation of a check.
//
// Units inside the record: lengths mm, forces N, moments N·m, forces per unit length N/m,
// stresses N/mm².  The record is a plain value; the partial-factor pointer refers to a set that
// the caller owns.
#pragma once

#include <cstdio>

#include "section_records/section_records.h"
#include "welds/weld_record.h"

enum {
    WELD_CHECK_RECORD_VERSION = 7,
    // Option bits.
    WELD_OPTION_SKIP_LIMITS = 0x04,    // validation without constructive limits, plates, length rule
    WELD_OPTION_DIRECTIONAL = 0x08,    // directional method (clear: simplified method)
    WELD_OPTION_NO_CHECK = 0x10,       // no weld check, only the closing summary
    WELD_OPTION_ONE_SIDED = 0x20,      // one-sided weld: the eccentricity of the loading counts
    WELD_OPTION_NO_VERDICTS = 0x40,    // no verdict words after utilisations
    // Input modes of the design loading.
    WELD_INPUT_FORCES = 0,             // internal forces of the connected plate
    WELD_INPUT_FORCES_PER_LENGTH = 1,  // forces per unit length on the effective weld area
    WELD_INPUT_STRESSES = 2,
    // Result bits.
    WELD_RESULT_FAILED = 1,
    WELD_RESULT_ERROR = 2,
};

struct WeldCheckRecord {
    WeldRecord weld;
    int side;                  // 0 two-sided; 1 left; 2 right
    PlateRecord plate1;        // t1: the plate plate 2 is welded to (slot, plug: the one with the hole)
    PlateRecord plate2;        // t2: the connected plate whose internal forces are given
    int packing_plate;         // a packing plate lies between the plates
    double packing_thickness;  // t_p
    int options;               // WELD_OPTION_* bits
    int input_mode;            // WELD_INPUT_*
    double n_ed;               // N_Ed, N
    double mp_ed;              // M_p,Ed about an axis parallel to the weld axis, N·m
    double ms_ed;              // M_s,Ed about the axis perpendicular to the weld axis and plate 2, N·m
    double vp_ed;              // V_p,Ed parallel to the weld axis, N
    double vs_ed;              // V_s,Ed perpendicular to the weld axis and plate 2, N
    double f_sigma_s;          // F_Ed(sigma_s), N/m
    double f_tau_s;            // F_Ed(tau_s), N/m
    double f_tau_p;            // F_Ed(tau_p), N/m
    double sigma_s, tau_s, tau_p;  // stresses on the throat, N/mm²
    double f_w_ed_input;       // F_w,Ed input slot of the simplified method, N/m
    double sigma_w_ed;         // sigma_w,Ed input slot, N/mm²
    int reserved_int;          // stored from version 7 on; no check uses them
    double reserved_double;
    int shared_material;       // both plates take the connection job's material
    int check_mode;            // non-zero: verify against the design loading
    int summary;               // print the closing summary
    int skip_validation;       // the resistance check does not validate; the caller stored l_eff
    PartialFactorSet* partial_factors;  // supplies gamma_M2; owned by the caller
    double tolerance;          // the job's tolerance on U in per cent (print settings); 0 unless linked
    double l_eff;              // effective weld length, stored by the validation
    // Results (Check_Weld_Resistance and the operations it calls).
    int result_bits;           // WELD_RESULT_*
    double sigma_1_w_ed, sigma_2_w_ed;  // conditions 1 and 2 of the directional method, N/mm²
    double f_1wd, f_2wd;       // their design strengths, N/mm²
    double f_w_ed;             // resultant force per unit length verified, N/m
    double f_w_rd;             // design resistance per unit length, N/m
    double f_vwd;              // design shear strength, N/mm²
    double a_w;                // weld area of a plug weld, mm²
    double a_erf;              // throat required with packing plates, mm
    double u_max;              // largest utilisation
    const char* governing_check;  // the check that gave u_max, as the end result names it (a
                                  // static text); null: none
};

// The weld as Init_Weld_Record leaves it, both plates reset, every field from side to l_eff 0
// or null.  Returns 0 (also for a null record).
int Init_Weld_Check_Record(WeldCheckRecord* record);
// Initialises the destination, then copies side, options, input mode, the loading, the packing
// plate, the weld, both plates and the reserved pair of the source (when not null); the link
// fields, l_eff and the results are not copied.
void Copy_Weld_Check_Record(const WeldCheckRecord* source, WeldCheckRecord* destination);
// Text sub-record of version 7: the weld, the three plates (the packing plate as a plate of its
// thickness) and one line of the loading; 1 on a null argument or a write error, else 0.
int Write_Weld_Check_Record(FILE* file, const WeldCheckRecord* record);
// Reads versions 0 to 7 into a record the caller initialised and converts older versions (side
// inverted for versions 2 to 5, root forces of version 4 and before doubled); sets the
// one-sided bit.  Notes go to message boxes outside the batch run.  1 on any failure (also a
// side outside 0 .. 2, an input form outside the three, a packing switch other than 0 and 1), else 0.
int Read_Weld_Check_Record(FILE* file, WeldCheckRecord* record);

// Prepares the record for the resistance check: normalises slot and plug welds, runs the constructive limits and the plate checks (unless
// option 0x04), the hole and thickness rules of slot and plug welds, stores l_eff and warns
// about too short fillet welds - a weld that the length rule finds statically ineffective gets
// the failed result bit.  print_fulfilled also writes the rules kept.  Returns 1 when the input
// cannot be verified, else 0.  The throat and the penetration depth are the same on return as on
// entry.
int Validate_Weld_Check_Record(WeldCheckRecord* record, FILE* stream, int message_boxes, int print_fulfilled);

// The limit that sets a fillet weld's penetration depth as taken.
enum {
    PENETRATION_AS_ENTERED = 0,  // the depth as entered (none, or within every limit)
    PENETRATION_LEFT_SEAM = 1,   // the left seam keeps a' = a - e cos(theta/2) >= a/2
    PENETRATION_RIGHT_SEAM = 2,  // the right seam keeps a'' = a - e cos((180° - theta)/2) >= a/2
    PENETRATION_PLATE_CORE = 3,  // two seams leave a core dt of plate 2: e <= (t2 - dt)/2
};
// The penetration depth e of a fillet weld as the print and the sketches take it: the smallest of
// e as entered and the limits of the seams the record's side has (each above 0.1 mm) and, for a
// two-sided weld, of the core of plate 2 (dt = 3 mm up to t2 = 15 mm, else 0.2 t2; where t2 - dt
// > 0.2 mm).  No limit for a depth up to 0.1 mm (none), another kind of weld, or with a packing
// plate.  *limit (may be null) names the one taken.  The record keeps what was entered.
double Fillet_Penetration_As_Taken(const WeldCheckRecord* record, int* limit);
// Writes the list's two lines for a depth taken smaller: the entered and the taken value and
// why; nothing when the depth is taken as entered.
void Write_Fillet_Penetration_Note(FILE* stream, const WeldCheckRecord* record);
