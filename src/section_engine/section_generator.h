// Section generator: turns the input of one section calculation (SectionCalcInput) into an
// analysed section of the engine: the node/line model of a standard shape, a rolled profile (from
// the profile database's outline when the profile manager is available, else as a line model), an
// imported section from the section list file, or a section given by its values; placed (centred,
// turned, shifted and rotated), analysed, with the generator's stress-point and plate tables
// filled.  The last input is kept as a cache key: the same input again costs nothing.
//
// State: the stored key (type 99999 when none), whether the last generation succeeded and the
// value options.  Every Calc_DWQB_Model and every Reset_DWQB_Model invalidate the key, so that
// the generator's results are never taken for those of another model.
#pragma once

#include <cstdio>

// Header of a section calculation.
struct SectionCalcHeader {
    int owner;             // owner number A
    int catalogue_number;  // > 0: a rolled profile named by the section text; 0 otherwise
    int type_code;         // SECTION_TYPE_* or a shape code 1 .. 14; -1 not set
    int cleared;           // always 0
};

enum {
    SECTION_CALC_DIMENSIONS = 8,  // d'0 .. d'7, cm
    SECTION_TEXT_SIZE = 40,       // four-character prefix, a name of 35 and the terminator
    SECTION_TEXT_PREFIX = 4,
    SECTION_NAME_SIZE = 35,
};

// Type codes of the calculation input beside the shape codes of Make_Shape_Line_Model_Input.
enum {
    SECTION_TYPE_GIVEN = -1,     // below 0: section values given in d'0 .. d'3 (m², m⁴, m³)
    SECTION_TYPE_ROLLED = 0,     // a rolled profile by name
    SECTION_TYPE_FLAT_BAR = 11,  // d'0 x d'1 (closed formulas)
    SECTION_TYPE_ROUND_BAR = 12, // diameter d'0, bore d'1 (closed formulas)
    SECTION_TYPE_TURNED_I = 14,  // an I shape turned by a quarter
    SECTION_TYPE_IMPORTED = 99,  // section text "    #Q%06d": position in the list of imported sections
};

// The input of one section calculation.
struct SectionCalcInput {
    SectionCalcHeader header;
    float dims[SECTION_CALC_DIMENSIONS];
    char text[SECTION_TEXT_SIZE];  // prefix ("    ", or "-   " for a turned profile) and name
};

// Results of Calc_DWQB_Section beside 0 (success) and the failures of the model builders and the
// analysis (DWQB_STATUS_*, GENERATOR_STRESS_LINE_MISSING, GENERATOR_PLATE_LINE_MISSING).
enum {
    SECTION_GENERATOR_OK = 0,
    SECTION_GENERATOR_FAILED_BEFORE = 1,    // the same input failed the last time (or no key)
    SECTION_GENERATOR_UNKNOWN_PROFILE = 98, // a rolled profile without catalogue values
    SECTION_GENERATOR_IMPORT_FAILED = 99,   // an imported section cannot be read
};

// Bits of the value options: section values of a rolled profile from its catalogue values, and
// closed-formula values of a parametric shape in place of those of the thin-walled analysis.
enum {
    GENERATOR_CATALOGUE_ELASTIC = 0x2,    // A, centroid, principal axes, I_1, I_2, moduli
    GENERATOR_CATALOGUE_IT = 0x4,
    GENERATOR_CATALOGUE_IW = 0x8,
    GENERATOR_CATALOGUE_PLASTIC = 0x10,
    GENERATOR_FORMULA_ELASTIC = 0x2000,   // value set 2 of Calc_Profile_Formula_Values
    GENERATOR_FORMULA_IT = 0x4000,        // set 4
    GENERATOR_FORMULA_IW = 0x8000,        // set 8 (the formulas deliver none)
    GENERATOR_FORMULA_PLASTIC = 0x10000,  // set 0x10 (the formulas deliver none)
    GENERATOR_VALUE_OPTIONS_START = 0x1E,
};

// Builds, places and analyses the section of the input and fills the generator's tables.
// placement: three doubles dy, dz and gamma (radians), or null (all three 0 count as none).
// section_text: SECTION_TEXT_SIZE characters as SectionCalcInput::text; dims: the eight d'.
// force_type: the force-transformation type kept for the stress queries (closed-formula bars
// take theirs from Closed_Formula_Bar_Force_Type).  list_file: the open section list file for
// imported sections, or null.  print: receives the messages " Profil nicht bekannt.", too many
// nodes or lines of an imported section (each " %s\n"), or null.
// Returns 0 on success; 1 when the same input failed the last time; 98 when a rolled profile has
// no catalogue values (the profile table or database is missing or does not know it; reported
// every time, nothing is kept); 99 when an imported section cannot be read; otherwise the
// failure of the model builder, the analysis or the table fills.  The same input as the last
// successful one returns 0 at once and only stores the new force-transformation type.
int Calc_DWQB_Section(const double* placement, const SectionCalcHeader* header, const char* section_text,
                      const float* dims, int force_type, FILE* list_file, FILE* print);
// The same without placement.
int Calc_DWQB_Section_Unshifted(const SectionCalcHeader* header, const char* section_text, const float* dims,
                                int force_type, FILE* list_file, FILE* print);

// The next call builds and analyses again.
void Invalidate_DWQB_Section_Cache(void);

// The value options (GENERATOR_CATALOGUE_*, GENERATOR_FORMULA_*); 0x1E at start.  Setting other
// options invalidates the cache.
void Set_Generator_Value_Options(int options);
int Get_Generator_Value_Options(void);

// Test support: invalidates the cache and sets the value options back to 0x1E.
void Reset_Section_Generator(void);
