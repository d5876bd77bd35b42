// Fatigue parameters of the crane-runway girder: the partial factor gamma_Mf with the choices it
// comes from (EN 1993-1-9 Table 3.1), the damage-equivalence factors lambda by crane class
// (EN 1993-6 Table 9.1), up to 50 notch points with the user's choices per point, two options
// of the stress-range check and the governing result of the last calculation; their lines in
// the position input file, the protocol lines, the notch-category table and the copies into
// and out of the gamma_Mf input block.
//
// State: GammaMfDialogValues, the four edit values of the gamma_Mf input block (reset with
// Reset_Gamma_Mf_Dialog_Values for tests).
#pragma once

#include <cstdio>

enum {
    NOTCH_POINT_SLOTS = 50,
    NOTCH_DETAIL_TEXT_SIZE = 56,
    // Bits of NotchPoint::location_flags.
    NOTCH_WELD = 0x04,
    NOTCH_BOLT = 0x10,
    NOTCH_TOP_FLANGE = 0x20,
    NOTCH_BOTTOM_FLANGE = 0x40,
    NOTCH_WEB = 0x80,
    NOTCH_Z_CATEGORY_RAISED = 0x200,
    NOTCH_END_PLATE = 0x400,
    NOTCH_RIB = 0x1000,
};

// Kinds of notch points.
enum {
    NOTCH_FREE = -1,
    NOTCH_GIRDER = 0,
    NOTCH_TRANSVERSE_STIFFENER = 1,
    NOTCH_LONGITUDINAL_STIFFENER = 2,
    NOTCH_CRANE_RUNWAY = 3,
    NOTCH_END_PLATE_CONNECTION = 4,
};

// The switches of both records (check boxes of the input pages) are 0 or 1.
struct GammaMfSettings {
    int assessment_concept;  // 0 damage tolerant, 1 safe life
    int consequence_class;   // 0 low, 1 high
    int gamma_Mf_standard;   // 1: the national-annex value of the pair, 0: the user's value
    double gamma_Mf;
};

struct NotchPoint {
    int selected;             // 1 checked, 0 switched off
    double delta_sigma_x_Rd;  // detail categories at 2e6 cycles (N/mm²); 0: none
    double delta_sigma_z_Rd;
    double delta_tau_Rd;
    double utilisation;       // result; below -0.001: no result
    int governing_check;      // result: the check (FATIGUE_CHECK_*) that reached utilisation, -1 none; not stored
    int point_kind;           // NOTCH_FREE .. NOTCH_END_PLATE_CONNECTION
    int location_flags;       // NOTCH_* bits and the check bits of the detail categories
    double y_f, z_f;          // position in the section (mm)
    char detail_text[NOTCH_DETAIL_TEXT_SIZE];  // catalogue case of EN 1993-1-9; not stored
};

struct FatigueParameters {
    GammaMfSettings gamma_mf_settings;
    int lambda_standard;      // 1: lambda from the crane class, 0: the user's values
    double lambda_sigma;
    double lambda_tau;
    double lambda_sigma_plus; // second pair
    double lambda_tau_plus;
    int notch_categories_standard;  // switch
    int governing_points_only;      // switch
    int notch_point_side;     // 0 both, 1 right, 2 left
    int notch_point_count;    // 0..50
    NotchPoint notch_points[NOTCH_POINT_SLOTS];
    int mean_stress_influence;  // switch
    int check_stress_ranges;    // switch
    double max_utilisation;   // result, not stored
    int governing_point;      // result: 1-based slot, -1 none; not stored
    int governing_check;      // result: the check of that point reaching max_utilisation (FATIGUE_CHECK_*), -1 none; not stored
    // Results, not stored: the largest stress-range ratio of any point (U_delta sigma_x, _z, _y, U_delta tau)
    // with its point, and the largest interaction of EN 1993-1-9 eq. (8.3) with its point (1-based
    // slots, -1 none).  max_utilisation is the larger of the two: the end result reports each
    // against its own limit.
    double max_range_utilisation;
    int range_governing_point;
    double max_interaction;
    int interaction_point;
    // Result, not stored: the range furthest beyond its limit of EN 1993-1-9 8(1): 0 delta
    // sigma_x, 1 delta tau, 2 delta sigma_z, 3 delta sigma_y; -1 none.  Values in N/mm².
    int exceeded_range_kind;
    double exceeded_range;
    double exceeded_range_limit;
    int exceeded_range_point;  // the notch point of that range, 1-based slot; 0 none
};

// The checks of a notch point, in the order of governing_check.
enum {
    FATIGUE_CHECK_SIGMA_X = 0,
    FATIGUE_CHECK_SIGMA_Z = 1,
    FATIGUE_CHECK_SIGMA_Y = 2,
    FATIGUE_CHECK_TAU = 3,
    FATIGUE_CHECK_INTERACTION = 4,
};

// Damage-equivalence factors of EN 1991-3 Table 2.12 by crane class S0..S9.
extern const double CraneClassFactorTable[2][10];  // [0] lambda_sigma, [1] lambda_tau
// The crane class whose factors the wheel's local ranges take (lambda_sigma+, lambda_tau+): the
// next class, and S9, the last of the table, its own; a class outside 0..9 comes back as it is.
int Local_Factor_Crane_Class(int crane_class);

extern GammaMfSettings GammaMfDialogValues;

// A notch-point slot to its reset values (selected, free, everything else 0).
void Reset_Notch_Point(NotchPoint* point);
// Every field to its default: damage tolerant, high consequence, gamma_Mf of the national annex,
// standard factors and categories, governing points only, all 50 slots reset.
void Init_Fatigue_Parameters(FatigueParameters* parameters);
// max_utilisation 0, governing_point and governing_check -1 before the fatigue check runs.
void Clear_Fatigue_Governing_Result(FatigueParameters* parameters);
// gamma_Mf of the active national-annex set for the assessment concept (0, 1) and the
// consequence class (0, 1); values outside are taken as the nearest of 0 and 1.
double Get_NAD_Gamma_Mf(int assessment_concept, int consequence_class);

// Lines in the position input file (no version line of its own).  Write: 0, or 1 on a failed
// write.  Read: resets the record first; version is the position file's record version (the
// caller reads no fatigue lines for versions up to 8).  0, or 1 on a short line, a concept or
// consequence class outside 0..1, a switch other than 0 and 1, a notch-point side outside 0..2,
// a notch-point count outside 0..50, a point kind outside -1..4 or a number that is no finite
// value.  The location flags are not checked: they are bits, not an index.
int Write_Fatigue_Parameters(FILE* stream, const FatigueParameters* parameters);
int Read_Fatigue_Parameters(FILE* stream, FatigueParameters* parameters, int version);

// Brings the four lambda factors up to date for the crane runway's class (0..9) and prints the
// factor line when a stream is given; the plus pair is that of Local_Factor_Crane_Class.  A
// crane class outside 0..9 takes no table value.
void Set_Damage_Equivalence_Factors(FatigueParameters* parameters, int is_crane_runway, int crane_class,
                                    FILE* stream);
// The gamma_Mf line of the chapter "Materialsicherheitsbeiwert"; nothing for a null stream.
void Print_Gamma_Mf_Settings(const GammaMfSettings* settings, FILE* stream);
// The parameter chapter of the input protocol (factor line and notch-category table); nothing
// unless the stream is open and the position is of the fatigue variant.  Updates the factors.
void Print_Fatigue_Parameters(FatigueParameters* parameters, int is_variant_162, int is_crane_runway,
                              int crane_class, FILE* stream);

// The four gamma_Mf fields into and out of GammaMfDialogValues.
void Copy_Gamma_Mf_To_Dialog(const GammaMfSettings* settings);
void Copy_Gamma_Mf_From_Dialog(GammaMfSettings* settings);
void Reset_Gamma_Mf_Dialog_Values(void);

// The notch-category table of the selected points (raw table block and legend); the stream
// must be open.  Print_ writes it only when a stream is given.
void Write_Fatigue_Notch_Table(const FatigueParameters* parameters, FILE* stream);
void Print_Fatigue_Notch_Table(const FatigueParameters* parameters, FILE* stream);
