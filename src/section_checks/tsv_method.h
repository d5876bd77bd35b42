// Method of partial internal forces (TSV): the plastic resistance of a section under all eight
// internal forces, the section idealised as at most three rectangular plates (two flanges and a
// web), as a circular tube or bar, or as a solid rectangle.  The forces are split onto the
// plates, shear and torsion reduce each plate's yield strength (von Mises), and the reduced
// plate capacities bound the normal force and, for the acting normal force, the bending moment
// about y.  A load-increase search finds the load factor of the limit state.
//
// Also the internal forces and strengths records and the method word and data of a section,
// which the extended TSV and the strain iteration share.
//
// Units: kN and cm; stresses kN/cm², moments kNcm, bimoment kNcm².  Axes: y horizontal, z
// pointing down (a top flange lies at negative z), as the section engine's generated sections.
// No state of its own: the checks read the section engine's current results.
#pragma once

#include <cstdint>
#include <cstdio>

#include "section_engine/section_engine.h"

// Internal forces about the principal axes at the centroid.
struct SectionInternalForces {
    double N;              // kN
    double V_y, V_z;       // kN
    double M_xp;           // primary (St Venant) torsion, kNcm
    double M_y, M_z;       // kNcm
    double M_xs;           // secondary (warping) torsion, kNcm
    double M_w;            // bimoment, kNcm²
};

// Strengths in kN/cm²: the methods read only the design yield strength f_y.
struct SectionStrengths {
    double f_first;  // not read
    double f_y;
};

// ---- Method word and data of a section ----

// The method word of the dimension record (the head is not read); 0 for a null record.
uint32_t Get_Section_Method_Word(const SectionCheckHead* head, const SectionDimensionRecord* record);
// Stores the method word; nothing for a null record.
void Set_Section_Method_Word(const SectionCheckHead* head, SectionDimensionRecord* record, uint32_t word);
// The method data area of the dimension record (16 floats), or null for a null record.
float* Get_Section_Method_Data(const SectionCheckHead* head, SectionDimensionRecord* record);

// Bits of the TSV method word.
enum : uint32_t {
    TSV_WORD_KIND_MASK = 0xF,         // bits 0-3: the TSV kind
    TSV_WORD_MODE_SHIFT = 4,          // bits 4-23: the caller's mode number
    TSV_WORD_MODE_MASK = 0xFFFFF,
    TSV_WORD_MARKED = 1u << 24,       // the idealisation succeeded
};

// TSV kinds.
enum {
    TSV_KIND_TUBE = 1,
    TSV_KIND_FLANGE_AND_WEB = 2,
    TSV_KIND_TWO_FLANGES_AND_WEB = 3,
    TSV_KIND_CIRCULAR_BAR = 14,
    TSV_KIND_RECTANGLE = 15,
};

// Entries of the TSV plate record (the method data, cm); a plate whose width or thickness is
// not positive is absent.
enum {
    TSV_PLATE_Y_REF, TSV_PLATE_Z_REF,  // reference point: always the web centre
    TSV_PLATE_Y_O, TSV_PLATE_Z_O,      // top flange centre
    TSV_PLATE_Y_W, TSV_PLATE_Z_W,      // web centre
    TSV_PLATE_Y_U, TSV_PLATE_Z_U,      // bottom flange centre
    TSV_PLATE_B_O, TSV_PLATE_T_O,      // top flange width and thickness
    TSV_PLATE_H_W, TSV_PLATE_T_W,      // web height and thickness; tube, bar: D and t; rectangle h and b
    TSV_PLATE_B_U, TSV_PLATE_T_U,      // bottom flange width and thickness
    TSV_PLATE_ALPHA_PL_Y,              // plastic over elastic moment about y (0: not determined)
    TSV_PLATE_ALPHA_PL_Z,              // the same about z
    TSV_PLATE_ENTRIES
};

// Options of Calc_TSV_Section_Values.
enum {
    TSV_OPTION_ALTERNATIVE = 0x1,      // boxes, turned profiles, built-up sections (see the table)
    TSV_OPTION_CATALOGUE_FIT = 0x2,    // rolled I: plates fitted to the catalogue's A_v and W_pl
};

// ---- Records of one evaluation ----

// The idealised section of one check, built by Check_TSV_Section.
struct TSVInput {
    int mode;
    int kind;
    double alpha;          // principal-axis angle of the analysed section, rad
    double y_S, z_S;       // centroid
    double y_M, z_M;       // shear centre
    double y_ref, z_ref;
    double y_o, z_o, b_o, t_o;
    double y_u, z_u, b_u, t_u;
    double y_w, z_w, h_w, t_w;
};

// Flags of TSVResult.
enum : uint32_t {
    TSV_FLAG_REDUCTION = 1u << 0,       // reduction factors determined
    TSV_FLAG_N_LIMITS = 1u << 1,        // normal-force limits determined
    TSV_FLAG_M_LIMITS = 1u << 2,        // moment limits determined
    TSV_FLAG_ALL_CHECKS = 1u << 3,      // all checks done
    TSV_FLAG_COMPLETE = 0xF,            // bits 0 to 3: a complete evaluation
    TSV_FLAG_EVALUATED = 1u << 4,       // plates evaluated
    TSV_FLAG_RECTANGLE = 1u << 19,
    TSV_FLAG_TOP_FLANGE = 1u << 20,
    TSV_FLAG_BOTTOM_FLANGE = 1u << 21,
    TSV_FLAG_WEB = 1u << 22,
    TSV_FLAG_TUBE = 1u << 23,           // tube or circular bar
    TSV_FLAG_U_VALID = 1u << 24,
};

// Result of one evaluation; -1.0 in a utilisation or in rho_w means not determined.
struct TSVResult {
    uint32_t flags;
    double V_o, V_u, V_s;              // shear forces of the plates (tube, rectangle: resultant in V_s)
    double M_xp_o, M_xp_u, M_xp_s;     // primary torsion of the plates
    double M_Sa_o, M_Sa_u;             // flange moments in the flange plane (rectangle: M_z)
    double N;
    double M_c;                        // y-moment about the reference point
    double M_y_s;                      // y-moment about the centroid
    double N_min_o, N_max_o;           // normal-force limits of the top flange,
    double N_min_u, N_max_u;           // of the bottom flange,
    double N_min_w, N_max_w;           // of the web (tube, rectangle: of the section)
    double N_min, N_max;               // and of the section
    double M_min, M_max;               // limits of M_c for the acting N
    double M_y_s_min, M_y_s_max;       // limits of M_y_s
    double f_y;
    double tau_R;                      // f_y / sqrt(3)
    double rho_o, rho_u, rho_w;        // yield reduction factors of the plates
    double U_tau;                      // largest shear utilisation
    double U_tau_o, U_tau_u, U_tau_w;
    double U_MS;                       // flange bending (rectangle: N, M_y and M_z)
    double U_MS_o, U_MS_u;
    double U_N;
    double U_My;
    double U;
};

// ---- Interfaces ----

// Prepares the section for the method: the plate idealisation from the type code and d0 .. d7
// or from the catalogue values of a rolled profile, the method word (kind, the low 20 bits of
// mode, bit 24), the analysis of the section in the engine and the shape factors
// alpha_pl,y and alpha_pl,z.  options: TSV_OPTION_*.  Returns 3 when the section was prepared
// (without shape factors when the engine failed), 2 when it cannot be idealised (method word
// and plate record then cleared).
int Calc_TSV_Section_Values(int mode, const SectionCheckHead* head, SectionDimensionRecord* record,
                            const char* text, int options);
// The same with options 0.
int Calc_TSV_Section_Values_Default(int mode, const SectionCheckHead* head, SectionDimensionRecord* record,
                                    const char* text);
// 1 when Calc_TSV_Section_Values would accept the section by its type and options, else 0.
int Is_TSV_Section_Supported(const SectionCheckHead* head, const SectionDimensionRecord* record,
                             const char* text, int options);
int Is_TSV_Section_Supported_Default(const SectionCheckHead* head, const SectionDimensionRecord* record,
                                     const char* text);

// Checks one set of forces on a prepared section whose model the engine holds now (the head and
// text are not otherwise read).  Returns the status of Calc_TSV_Load_Factor.
int Check_TSV_Section(const SectionInternalForces* forces, const SectionStrengths* strengths,
                      const SectionCheckHead* head, const SectionDimensionRecord* record,
                      const char* text, TSVResult* result);

// The load-increase search: the result describes the given forces, U the utilisation of the
// limit state (1/lambda where the search converged).  1 when the last evaluation succeeded, 0
// when it did not (only a missing result makes it fail).
int Calc_TSV_Load_Factor(const SectionInternalForces* forces, const SectionStrengths* strengths,
                         const TSVInput* input, TSVResult* result);

// One evaluation of the forces.  Returns 1, or 0 for a missing result.  *search_allowed (may
// be null) becomes 1 for the plate kinds, tubes and bars and whenever the evaluation stops
// early, 0 for the solid rectangle.
int Calc_TSV_Utilisation(const SectionInternalForces* forces, const SectionStrengths* strengths,
                         const TSVInput* input, TSVResult* result, int* search_allowed);

// Writes the result's lines with the prefix (null: empty) into the stream; level is not read.
// 0 for a null stream or result, else 1.
int Print_TSV_Result(FILE* stream, int level, const char* prefix, const TSVResult* result);
