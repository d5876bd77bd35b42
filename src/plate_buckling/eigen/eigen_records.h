// Records of the energy-method eigenvalue tool: the plate model with its stiffener lines, the
// in-plane load cases with their transverse patch loads, the options of a run and the result
// table of critical load factors, with their life-cycle operations.
//
// Units of the records: lengths cm, E and G kN/m2, stresses N/mm2 (compression positive), areas
// cm2, second moments and torsion constants cm4.  The plate is simply supported on all four
// edges; x runs along the length a, y across the width b.
//
// Every operation takes the record first and treats a null record as failure (0 or null).
// Arrays grow with Realloc_Mem to exactly the requested count when their capacity is smaller
// (new elements reset); shrinking keeps the storage.  A failed growth keeps the old contents.
#pragma once

// One stiffener line: a transverse line lies at x = position, a longitudinal one at y = position.
struct StiffenerLine {
    double position;           // cm from the edge x = 0 or y = 0
    double eccentricity;       // cm; the bending stiffness is E (A e^2 + I)
    double E, G;               // kN/m2
    double A;                  // cm2
    double I;                  // cm4
    double I_T;                // cm4
    double spring;             // translational spring stiffness along the line
    double rotational_spring;  // rotational spring stiffness along the line
    double mass_factor;        // mass per volume of the line's area
    double load_factor;        // scales the stress that the line carries (1.0 after reset)
};

struct PlateModel {
    double a, b, t;             // length, width, thickness (cm)
    double unused[5];           // not read by the tool
    double E, G, nu;            // kN/m2, kN/m2, -
    double E_x_factor;          // factor on E for bending in x (1.0)
    double E_y_factor;          // factor on E for bending in y (1.0)
    double foundation;          // elastic foundation modulus (0)
    double mass;                // mass per unit volume (0)
    double sigma_x_factor, sigma_y_factor, tau_factor;  // factors on the stress fields (1.0)
    int transverse_count, transverse_capacity;
    StiffenerLine* transverse_lines;
    int longitudinal_count, longitudinal_capacity;
    StiffenerLine* longitudinal_lines;
};

// A patch load on a longitudinal edge: kind 0 or 1 names the loaded edge (other kinds are
// ignored), x its position and s_s its bearing length (cm), sigma_z its edge stress (N/mm2).
struct TransverseLoad {
    int kind;
    double x, s_s, sigma_z;
};

// sigma_x and sigma_y at the corners (x 0, y 0), (x 0, y b), (x a, y 0), (x a, y b), varying
// bilinearly between them; a constant shear stress tau.
struct PlateLoadCase {
    double sigma_x[4];
    double tau;
    double sigma_y[4];
    int load_count, load_capacity;
    TransverseLoad* loads;
};

struct LoadCaseArray {
    int count, capacity;
    PlateLoadCase* cases;
};

// Kinds of eigenproblem (bit set in EigenOptions::kinds, slot order in EigenResult).
enum {
    EIGEN_KIND_SIGMA_X = 0x01,      // kind 0: sigma_x alone (with masses: free vibration)
    EIGEN_KIND_SIGMA_Y = 0x02,      // kind 1: sigma_y alone
    EIGEN_KIND_TAU = 0x04,          // kind 2: tau alone
    EIGEN_KIND_SIGMA_X_TAU = 0x08,  // kind 3: sigma_x and tau
    EIGEN_KIND_ALL = 0x10,          // kind 4: sigma_x, sigma_y and tau together
    EIGEN_KIND_COUNT = 5
};

// Solver choice of EigenOptions::solver; any other value chooses automatically.
enum { EIGEN_SOLVER_JACOBI = 1, EIGEN_SOLVER_REDUCTION = 3 };

// Status of an EigenResult: 0 ok, -1 memory refused or exhausted, else the solver's code.
enum { EIGEN_STATUS_MEMORY = -1 };

struct EigenOptions {
    int kinds;        // bit set of the kinds wanted
    int model_flags;  // handed on unchanged
    int m, n;         // series terms along x and along y
    int harmonics;    // load harmonics of the transverse loads (at most 40)
    int max_sweeps;   // sweep limit of the Jacobi method
    double tolerance;
    int eigenvalues;  // eigenvalues per load case and kind
    int solver;       // EIGEN_SOLVER_JACOBI, EIGEN_SOLVER_REDUCTION, other: automatic
};

struct EigenResult {
    int reserved;
    int done_flags;        // bit of every kind solved
    int load_case_count;
    int eigenvalue_count;  // c values per load case and kind
    int status;            // 0 ok, -1 memory, else the solver's code
    int reserved2;
    double accuracy;       // largest achieved accuracy of the solutions
    int slot[EIGEN_KIND_COUNT];  // slot of each kind, -1 when not wanted
    int value_capacity;
    double* values;        // [slot][load case][eigenvalue]
};

// ---- Plate model ----

// Zeroes every field but the storage of the two line arrays (counts 0); factors 1.0.
int Reset_Plate_Model(PlateModel* model);
// A new reset model with empty arrays, or null when memory runs out.
PlateModel* New_Plate_Model(void);
// Resizes both line arrays (negative counts are 0); 1 when both succeeded.
int Set_Plate_Model_Line_Counts(PlateModel* model, int transverse_count, int longitudinal_count);
// Both counts 0, the storage kept.
int Clear_Plate_Model_Lines(PlateModel* model);
// Line i, null when out of range.
const StiffenerLine* Get_Transverse_Line(const PlateModel* model, int i);
StiffenerLine* Get_Transverse_Line(PlateModel* model, int i);
const StiffenerLine* Get_Longitudinal_Line(const PlateModel* model, int i);
StiffenerLine* Get_Longitudinal_Line(PlateModel* model, int i);
// Releases both arrays; counts and capacities 0.
int Free_Plate_Model_Lines(PlateModel* model);
// Releases the arrays and a model made by New_Plate_Model.
int Delete_Plate_Model(PlateModel* model);
// Zeroes the line; load factor 1.0.
int Reset_Stiffener_Line(StiffenerLine* line);

// ---- Load cases ----

// A new empty array record, or null.
LoadCaseArray* New_Load_Case_Array(void);
// Grows (new cases zeroed) or shrinks (dropped cases reset, their transverse-load storage kept)
// to count cases; 1 on success.
int Resize_Load_Cases(LoadCaseArray* array, int count);
// Case i, null when out of range.
const PlateLoadCase* Get_Load_Case(const LoadCaseArray* array, int i);
PlateLoadCase* Get_Load_Case(LoadCaseArray* array, int i);
// Zeroes the stresses and the transverse-load count, keeping that storage.
int Reset_Load_Case(PlateLoadCase* load_case);
// Resets every case and sets the count to 0, keeping the storage.
int Reset_Load_Cases(LoadCaseArray* array);
// Releases every case's transverse loads and the array of cases (count and capacity 0).
int Free_Load_Cases(LoadCaseArray* array);
// Free_Load_Cases, then releases the record made by New_Load_Case_Array.
int Delete_Load_Case_Array(LoadCaseArray* array);
// Grows (new loads reset) or shrinks the transverse loads of the case; 1 on success.
int Resize_Transverse_Loads(PlateLoadCase* load_case, int count);
// Load i of the case, null when out of range.
const TransverseLoad* Get_Transverse_Load(const PlateLoadCase* load_case, int i);
TransverseLoad* Get_Transverse_Load(PlateLoadCase* load_case, int i);
// Kind 0, numbers 0.
int Reset_Transverse_Load(TransverseLoad* load);
// Releases the transverse loads of the case; count and capacity 0.
int Free_Transverse_Loads(PlateLoadCase* load_case);

// ---- Results ----

// A new cleared result, or null.
EigenResult* New_Eigen_Result(void);
// Numbers 0, slots -1; the value storage is kept.
int Clear_Eigen_Result(EigenResult* result);
// Prepares the result for the kinds (bit set) and counts (negative counts count as 0): when
// either count is 0 no kind gets a slot and nothing is allocated; otherwise the wanted kinds get
// slots 0, 1, ... in kind order and the values (cases x eigenvalues x slots) are zeroed; status,
// flags and accuracy 0.  1 on success; a failed allocation leaves the counts 0 and returns 0.
int Reset_Eigen_Result(EigenResult* result, int kinds, int load_case_count, int eigenvalue_count);
// Releases the values: counts 0, slots -1.  The first returns 0, the second the record.
int Release_Eigen_Result_Values(EigenResult* result);
EigenResult* Release_Eigen_Result_Values_Record(EigenResult* result);
// Value number eigenvalue of the load case and kind (0..4); 0 when an index is negative or out
// of range or the kind was not computed.
double Get_Eigen_Result_Value(const EigenResult* result, int load_case, int eigenvalue, int kind);
// Natural frequency from value number eigenvalue of kind 0, load case 0 (a squared circular
// frequency): v itself when |v| < 1e-6, else sign(v) sqrt(|v|) / (2 pi).
double Get_Eigen_Frequency(const EigenResult* result, int eigenvalue);
// |x| < 1e-6.
int Is_Near_Zero(double x);
