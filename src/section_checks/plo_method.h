// Plastic limit state by strain iteration (PLO): the section's outline as a general section
// model (mask) with a bilinear steel law per line; the engine's mask iteration finds the strain
// plane at the limit strains that carries N, M_y, M_z (and, with warping equilibrium, the
// bimoment) times the largest load factor.  Shear enters line by line: each line's yield
// strength is reduced to sqrt(1 - (lambda U_tau)²) f_y for the load level lambda, and an outer
// iteration finds the lambda at which the normal-stress load factor of the reduced section
// equals lambda itself.  Also the strains and stresses of the limit state at the nodes of the
// outline triangulation, and the print.
//
// Units: kN, cm, kNcm, kNcm², kN/cm² (the mask works in kN, m, kN/m² and per mille).
// State: a counter of evaluations.  The last material mask stays in the engine after a call and
// is what the node results and the print use.
#pragma once

#include <cstdint>
#include <cstdio>

#include "general_section/general_section.h"
#include "section_checks/outline_triangulation.h"
#include "section_checks/tsg_line_forces.h"
#include "section_checks/tsv_method.h"

// Options of the method (PLOOptions, PLOInput, the method word).
enum : uint32_t {
    PLO_OPTION_ST_VENANT = 0x1,               // warping may be neglected
    PLO_OPTION_TRY_WITHOUT_SHEAR_ITERATION = 0x2,
    PLO_OPTION_NO_WARPING_TEST = 0x4,
};

// Options of a section's preparation; the defaults apply without a record.
struct PLOOptions {
    uint32_t options;
    double tolerance;      // 0.001
    double limit_strain;   // per mille, 150.0
    double hardening;      // ratio of the hardening slope, 0.001
    double iteration;      // iteration value, 1.0
};

// Input of one limit state; without it the defaults with the engine's results.
struct PLOInput {
    uint32_t options;
    int reserved;           // 0
    double alpha;           // principal-axis angle, rad
    double y_S, z_S;        // centroid: the point about which N acts
    double y_M, z_M;        // shear centre
    double tolerance;       // 0.001
    double L;               // member length of the warping test, cm (100.0)
    double extra;           // 0
};

// Material, kN/cm².
struct PLOMaterial {
    double f_d;             // not read
    double f_y;
    double E;
    double limit_strain;    // per mille; not positive: 150
    double hardening;       // ratio of the hardening slope
    double option_value;    // > 0: the mask's stiffness option with this value
    double iteration;       // handed to the mask iteration
};

// Flags of PLOResult.
enum : uint32_t {
    PLO_FLAG_MASK_DONE = 1u << 0,
    PLO_FLAG_EVALUATED = 1u << 4,
    PLO_FLAG_NO_NORMAL_LOAD = 1u << 12,
    PLO_FLAG_NO_SHEAR = 1u << 13,
    PLO_FLAG_NO_WARPING = 1u << 16,           // warping equilibrium not considered
    PLO_FLAG_NO_SHEAR_ITERATION = 1u << 17,
    PLO_FLAG_VALID = 1u << 24,
};

struct PLOResult {
    uint32_t flags;
    double lambda_tau;      // load factor at which the shear reduction was applied
    double lambda_sigma;    // load factor of the normal stresses
    double lambda_pl;       // min(lambda_tau, lambda_sigma)
    double U;               // 1 / lambda_pl (1e6 when lambda_pl <= 0; -1.0 before an evaluation)
    double strain[4];       // strain at the origin, the two curvatures, the twist derivative
    double phi;             // direction of the neutral axis, rad
    double y_0, z_0;        // offset of the neutral axis, cm
    double N_lim;
    double V_y, V_z, M_xp;  // times lambda_tau (with shear)
    double M_y_lim, M_z_lim;  // about the centroid and the principal axes, kNcm
    double M_xs;            // times lambda_tau (with shear)
    double B_lim;           // bimoment the limit state carries, kNcm²
};

// One line of the limit state.
struct PLOLineResult {
    int line_id;
    int kind;               // 1 = weld seam
    TSGLineForces forces;
    double area;            // the line's area from the engine's line value table
};

struct PLOLineList {
    PLOLineResult* items;
    int count;
    int capacity;
};

// 1 when the method applies (as the extended TSV): outline mode on, the three given, imported
// or any type but the flat and the circular bar.
int Is_PLO_Section_Supported(const SectionCheckHead* head, const SectionDimensionRecord* record, const char* text);
// Marks the section: method data 1.0, 1.0, tolerance, limit strain, hardening, iteration value
// of the options (defaults without), the word the options' low 20 bits with bit 24; 4.  2 with
// outline mode off or a null head, record or text, or for a bar (data then cleared).
int Calc_PLO_Section_Values(const PLOOptions* options, const SectionCheckHead* head, SectionDimensionRecord* record,
                            const char* text);

// The material for the section's own grade: f_y and f_yd in N/mm² given, E of the aluminium
// catalogue for an aluminium section and of the steel catalogue otherwise; limit strain,
// hardening and iteration value from method data entries 3, 4 and 5 (null: the defaults).
void Make_PLO_Material(double f_y, double f_yd, int grade_id, int aluminium, const float* method_data,
                       PLOMaterial* out);

// Limit state of the forces on the section the engine holds now: the input from the method word,
// the engine's results and the tolerance of method data entry 2 (the fifth argument is not
// read).  As Calc_PLO_Limit_State.
int Check_PLO_Section(const SectionInternalForces* forces, const PLOMaterial* material, const SectionCheckHead* head,
                      SectionDimensionRecord* record, const char* text, PLOResult* result, PLOLineList** lines);
// Limit state of the forces with the shear iteration.  *lines (may be null) receives the list of
// the lines (an old list there is reused or freed).  1 on success, 0 on failure (U -1.0 then).
int Calc_PLO_Limit_State(const SectionInternalForces* forces, const PLOMaterial* material, const PLOInput* input,
                         PLOResult* result, PLOLineList** lines);

// The current section's mask with the material values (f_y, E, limit strain, hardening,
// option value) and each line of the TSG result reduced for the shear factor s:
// strength sqrt(1 - (s U_tau)²) f_y.  Null when no mask can be had.
MaskSection* Get_DWQB_PLO_TSG_Querschnitt(const DWQBMaterialValues* material, const TSGResult* tsg, double s);
// One evaluation of the normal-stress load factor on the mask reduced with s: target N, M_y,
// M_z (and with warping the bimoment); start state or null.  *flags receives the evaluation's
// result flags (PLO_FLAG_*).  1 on success, 0 when no mask or no limit state.
int Eval_PLO_Load_Factor(const SectionInternalForces* forces, const DWQBMaterialValues* material,
                         const MaskStrainState* start, double s, int warping, const TSGResult* tsg, double iteration,
                         MaskLimitStateResult* record, int mask_options, uint32_t* flags);
// The number of evaluations made, and its reset.
int Get_PLO_Evaluation_Count(void);
void Reset_PLO_Evaluation_Count(void);

// Strain (per mille) and stresses (sigma, tau, sigma_v in kN/cm²) of the limit state at a
// triangulation node, on the last material mask; τ = lambda_tau tau of the node's line.  1, or
// 0 with zero outputs.  Either output may be null.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQBTriangulationNode* node, const PLOResult* result,
                                                    const PLOLineList* lines, double* strain, double* stresses);
// The same on a given mask and mask group.
int Calc_PLO_Node_Result_In_Mask(MaskSection* mask, MaskGroup* group, const DWQBTriangulationNode* node,
                                 const PLOResult* result, const PLOLineList* lines, double* strain, double* stresses);
// Extremes of strain and stresses over all nodes; 1 when every node was evaluated.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQBTriangulation* tri, const PLOResult* result,
                                                           const PLOLineList* lines, double* strain_min,
                                                           double* strain_max, double* minima, double* maxima);
// Over the nodes of one line id,
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DWQBTriangulation* tri, const PLOResult* result,
                                                              const PLOLineList* lines, int line_id,
                                                              double* strain_min, double* strain_max, double* minima,
                                                              double* maxima);
// and over the nodes of one position of the line list.
int Calc_DWQB_OUTLINE_TRIANGULATION_PART_NR_PLO_Result_MinMax(const DWQBTriangulation* tri, const PLOResult* result,
                                                              const PLOLineList* lines, int line_index,
                                                              double* strain_min, double* strain_max, double* minima,
                                                              double* maxima);

// The neutral axis, the extreme strains and stresses of the section and of its lines, the load
// factors and the utilisation.  0 for a null stream or result, else 1; level is not read.
int Print_PLO_Result(FILE* stream, int level, const char* prefix, const SectionInternalForces* forces,
                     const PLOResult* result, const PLOLineList* lines);

// Frees the items and the list; nothing for null.
void Free_PLO_Line_List(PLOLineList* list);
// The first item of the line id, or null.
PLOLineResult* Find_PLO_Line_Result(const PLOLineList* list, int line_id);
// Key predicates: whether the item's line id equals the key.
int Match_Item_Index(const PLOLineResult* item, int key);
int Match_Item_Line(const PLOLineResult* item, int key);
