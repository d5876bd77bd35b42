// Extended TSV: the plastic resistance of a general thin-walled section (any section the engine
// builds from lines, imported ones included) under the eight internal forces, with the partial
// internal forces and utilisations of every line.  The evaluation itself is done by an
// evaluator behind the section engine's hook table; this module prepares its input (with the
// warping test), calls it, manages the list of line results it hands back, and prints.  Without
// an installed hook table, or with the engine's outline mode off, the method is not available
// and every entry point says so.
//
// Units as the TSV method: kN, cm, kNcm, kNcm².
#pragma once

#include <cstdint>
#include <cstdio>

#include "section_checks/tsv_method.h"

// Options of TSVExInput (the method word; other bits pass to the evaluator).
enum : uint32_t {
    TSV_EX_OPTION_ST_VENANT = 0x1,        // warping may be neglected (St Venant torsion only)
    TSV_EX_OPTION_NO_WARPING_TEST = 0x4,  // do not run the warping test
};

// The evaluator's input.
struct TSVExInput {
    uint32_t options;
    int reserved;          // 0
    double alpha;          // principal-axis angle, rad
    double y_S, z_S;       // centroid
    double y_M, z_M;       // shear centre
    double L;              // member length of the warping test, cm (100.0 by default)
    int reserved2[2];      // 0
};

// Flags of TSVExResult.
enum : uint32_t {
    TSV_EX_FLAG_EVALUATED = 1u << 4,
    TSV_EX_FLAG_NO_WARPING_EQUILIBRIUM = 1u << 16,  // the limit state is not in warping equilibrium
    TSV_EX_FLAG_LOAD_FACTOR = 1u << 24,             // load factor valid
};

// The evaluator's result: the fields this system reads are named, the others are its own.
struct TSVExResult {
    uint32_t flags;
    double f_pl;            // plastic load factor
    double U_pl;            // 1 / f_pl; -1.0 not determined
    double own_a[7];
    double B_lim;           // bimoment the limit state carries, kNcm²
    double own_b;
    double V_y, V_z;        // resultant shear forces in the section's y/z directions, kN
    double own_c;
    double M_y, M_z;        // resultant moments in those directions, kNcm
    double own_d[2];
};

// Result of one line (or sub-line).
struct TSVExLineResult {
    int line_id;
    int kind;               // 1 = weld seam
    int own_a[6];
    double angle;           // of the line, rad
    double V_y, V_z;        // kN
    double T;               // torsion, kNcm
    double own_b;
    double U_tau;           // shear utilisation
    double y_s, z_s;        // centre, cm
    double w_s;             // warping ordinate at the centre, cm²
    double t, b;            // thickness and length, cm
    double N;               // kN
    double M_y, M_z;        // kNcm
    double U_1;             // first partial utilisation (normal stress)
    double U;
    int own_c[2];
    int sub_index;          // < 0 a whole line, else 0, 1, 2 ... (printed a, b, c)
    int own_d;
};

struct TSVExLineList {
    TSVExLineResult* items;
    int count;
    int capacity;
};

// 1 when the extended TSV applies: outline mode on, all three given, and the section imported
// or of any type but the flat and the circular bar (type code or profile type 11, 12).
int Is_TSV_Ex_Section_Supported(const SectionCheckHead* head, const SectionDimensionRecord* record, const char* text);
// Marks the section: method data (1.0, 1.0) and the method word (*mode AND 0xFFFFF, bit 24;
// mode 0 for a null pointer); 5.  2 with outline mode off or a null head, record or text
// (nothing changed), and for a flat or circular bar (data cleared, word kept).
int Calc_TSV_Ex_Section_Values(const int* mode, const SectionCheckHead* head, SectionDimensionRecord* record,
                               const char* text);

// Clears the result (U_pl -1.0) and evaluates; the evaluator's result, 0 when the method is not
// available or forces, strengths or result are missing (nothing touched without result).
// *lines (may be null) receives the evaluator's line list.
int Check_TSV_Ex(const SectionInternalForces* forces, const SectionStrengths* strengths, const TSVExInput* input,
                 TSVExResult* result, TSVExLineList** lines);
// The same with the input built from the section's method word and the engine's current results
// (L = 100.0 cm); the fifth argument is not read.
int Check_TSV_Ex_Section(const SectionInternalForces* forces, const SectionStrengths* strengths,
                         const SectionCheckHead* head, const SectionDimensionRecord* record, const char* text,
                         TSVExResult* result, TSVExLineList** lines);
// The evaluation through the hook, keyed by f_y: the forces copied, result bit 4 set, the input
// (or the defaults from the engine) with the warping test — option bit 0 set when
// I_w <= L² I_T / 2.4e6 unless bit 0 or bit 2 is set.  The evaluator's result, 0 when no handle.
int Eval_TSV_Ex(const SectionInternalForces* forces, const SectionStrengths* strengths, const TSVExInput* input,
                TSVExResult* result, TSVExLineList** lines);

// The list with room for at least n items (a null list is created empty first); null when
// memory runs out (an existing list is then left as it was).  The count is not changed.
TSVExLineList* Alloc_TSV_Ex_Line_List(TSVExLineList* list, int n);
// Frees the items and the list; nothing for null.
void Free_TSV_Ex_Line_List(TSVExLineList* list);
// The first item with the line id, or null.
TSVExLineResult* Find_TSV_Ex_Line_Result(const TSVExLineList* list, int line_id);

// The geometry of the current section's lines (centre, warping ordinate, thickness, length,
// angle) as the evaluator reports them under N = 100 kN; 1 when printed, else 0.
int Print_TSV_Ex_Section_Lines(FILE* stream, int level, const char* prefix);
// The line forces and utilisations of the list (may be null) and the load factor with the
// utilisation; forces give the bimoment of the warping imbalance.  0 for a null stream or
// result, else 1.
int Print_TSV_Ex_Result(FILE* stream, int level, const char* prefix, const SectionInternalForces* forces,
                        const TSVExResult* result, const TSVExLineList* lines);
