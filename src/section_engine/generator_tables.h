// Tables that the section generator keeps of an analysed model: the plate rows and the
// unit-stress coefficients at the stress points (GeneratorTables, generator_stress_points.h),
// filled per line of the export arrays; and the generator's cache key record with its
// comparison and copy.
#pragma once

// Failures of the table fills: an exported line is no longer in the model.
enum {
    GENERATOR_STRESS_LINE_MISSING = 10,
    GENERATOR_PLATE_LINE_MISSING = 11,
};

constexpr int GENERATOR_KEY_VALUES = 36;
constexpr int GENERATOR_KEY_NAME = 36;

// The fixed part of a cache key, compared byte for byte; no padding, so that equal inputs give
// equal bytes when every key starts zeroed (Init_DWQB_Section_Key).
struct GeneratorCacheKeyFixed {
    int type_code;         // 99999: no valid key
    int catalogue_number;
    int placed;            // 1 when a placement is given
    int cleared;           // always 0
    float values[GENERATOR_KEY_VALUES];
    double placement[3];   // dy, dz, gamma (radians); 0 when not placed
    char name[GENERATOR_KEY_NAME];  // zero-filled
    char prefix;           // first character of the section text ('-' turns the section)
    char reserved[7];      // always 0
    int data_length;       // bytes of the data block that count
};
static_assert(sizeof(GeneratorCacheKeyFixed) == 232, "the fixed key part has no padding");

struct GeneratorCacheKey {
    GeneratorCacheKeyFixed fixed;
    int data_capacity;     // bytes allocated for the data block
    unsigned char* data;   // owned by the record (tagged memory)
};

// Zeroes the record (no data block).
void Init_DWQB_Section_Key(GeneratorCacheKey* key);

// Orders two keys: null first (two nulls equal); otherwise the fixed parts byte by byte, then,
// when those are equal and the data length is positive, that many bytes of the data blocks (a
// missing block first).
int Compare_DWQB_Section_Key(const GeneratorCacheKey* a, const GeneratorCacheKey* b);

// Copies the fixed part and the data (the destination first); the destination's block grows
// when it is smaller than the length.  1, or 0 for a null argument or when the block cannot grow
// (the destination's data length is then 0).
int Copy_DWQB_Section_Key(GeneratorCacheKey* destination, const GeneratorCacheKey* source);

// Frees the record's data block (capacity 0); the fixed part stays.
void Free_DWQB_Section_Key(GeneratorCacheKey* key);

// The plate rows of the exported lines from their plate-element fields: kind 1 stays 1, 2
// becomes 0, 3 becomes 2, any other (both ends free, or a further line of a chain) is entered as
// -2 with c/t 0; c/t = |c / t| (0 for t = 0); the stress point of the element's start is the
// first line's station 0 point, or its station 10 point when that line runs against the element
// (33 chain index + 30), and likewise at the end; the two cut fractions.  0, or 11 when an
// exported line is no longer in the model (the rows then stop before it); an empty export list
// changes nothing.
int Fill_DWQB_Plate_Element_Table(void);

// The unit-stress tables of the exported lines of the last analysis (GeneratorTables): counts,
// section constants, per line omega_a, omega_e and its St Venant value, per station and point
// y, z, omega, t, the station's unit flows and the eight coefficients.  Without outline mode the
// points are C, C + n and C - n at the fractions k / 10 of the exported chord (n the face offset
// t/2 to the left), with the flows of the classic analysis; in outline mode the centre-line
// point and the outline points of the sides v = +1 and v = -1 at u = -1 + 0.2 k, with the point
// factors, shear flows and warping values of the outline analysis (the principal-axis work copy
// in force for the call).  The flow column holds per station the unit flows for a shear force
// along the first and the second axis (y and z without outline mode) and the warping flow at the
// points j = 0, 1, 2.  0, or 10 when an exported line is no longer in the model (the tables are
// complete up to it).
int Fill_DWQB_Unit_Stress_Tables(void);
