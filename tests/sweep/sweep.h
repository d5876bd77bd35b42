// The sweep: positions of the three variants generated across the input space, calculated in
// process, and checked against relations that hold whatever the clause (nothing silently lost,
// monotone under growing loads, the same girder the same answer).
//
// A case is one generated position, reproducible from the run's seed and its index; a failing
// case is written out as a position file with the relations it broke (sweep_main.cpp).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "connections/connections.h"
#include "shell/shell.h"
#include "variant_records/variant_records.h"

// What one calculation of a position gave: every utilisation that the position's checks report,
// each named ("Lk 2 u_total", "Pkt. 5"), the verdict of its end result and its print list.
struct SweepResult {
    std::vector<std::pair<std::string, double>> values;
    std::string list;          // print list (code page 850)
    std::string input_error;   // the validation's first error, empty when the input was valid
    int verdict = 0;           // SWEEP_VERDICT_*
};

enum {
    SWEEP_VERDICT_NONE = 0,        // the list has no end result
    SWEEP_VERDICT_OK = 1,          // "Nachweis erbracht" or "max U = ... ok"
    SWEEP_VERDICT_FAILED = 2,      // "Tragfähigkeit nicht gewährleistet"
    SWEEP_VERDICT_UNDETERMINED = 3 // "Tragfähigkeit nicht ermittelbar"
};

// A generated position: its variant and how to build its record from that variant's example.
struct SweepCase {
    int application = 0;       // 160, 162, 163
    std::string description;   // what the generator chose, for the report
    std::function<void(PositionRecord*)> build;
    std::vector<std::string> groups;  // the coverage groups it belongs to ("class S4", "girder rolled")
};

// One broken relation of a case.
struct SweepViolation {
    std::string relation;      // name of the relation
    std::string detail;        // the values that break it
    std::string list = "";     // print list of the changed position that broke it (empty: the base's)
    std::string list_before = "";  // continuity: the print list of the step before the jump
};

// Run-wide set-up: shipped data of the source tree, a private DRAM folder, no profile manager,
// no batch run.  Call once before the first case.
void Sweep_Set_Up(const std::string& source_dir, const std::string& dram);

// The record of the case: the variant's example read with its national-annex set, then built.
// False when the example cannot be read.
bool Sweep_Build_Record(const SweepCase& c, PositionRecord* record);
// The record read from a position file of the application (a kept regression).
bool Sweep_Read_Record(int application, const std::string& path, PositionRecord* record);

// The calculation of the record with its print list.
SweepResult Sweep_Calculate(PositionRecord* record);

// The case number index of the run with that seed: a position of one of the three variants.
SweepCase Sweep_Generate(std::uint64_t seed, long index);
// The variant of case number index: "job" every fourth case (3, 7, ...), else "160", "162" or
// "163" as Sweep_Generate makes it.
std::string Sweep_Variant_Of(long index);

// 160 beyond the welded I girder with flats (sweep_160_shapes.cpp): the girder (0 the welded I
// girder as drawn, 1 a box of two webs, 2 a catalogue profile), the shapes of the web's
// longitudinal and of the transverse stiffeners, a box's flange stiffeners, shear lag and the
// check location with its end post.  Drawn from a stream of its own (seed).
struct Sweep160Shapes {
    int girder = 0;
    const char* catalogue = "";
    int stiffener_type = PROFILE_FLAT_BAR;
    double stiffener_ratio = 0.5;          // an outstanding leg or flange against the height
    int transverse_type = PROFILE_FLAT_BAR;
    double transverse_t = 10.0;
    double overhang = 0.0;                 // a box's flange overhang against its width
    double box_width = 0.5;                // a box's width against its height
    double box_slope = 0.0;                // (b_fu - b_fo)/h of a box with sloped webs
    int flange_stiffeners[2] = {0, 0};     // a box's top and bottom flange
    int flange_type = PROFILE_FLAT_BAR;
    bool shear_lag = false;
    double shear_lag_length = 5.0;         // L_e against the girder's height
    int check_location = 0;                // 0 span, 1 intermediate support, 2 free end
    int support_stiffener = 0;             // 0 none, 1 rigid, 2 non-rigid end post
    double free_edge = 0.0;                // c at a free end against the girder's height
};
Sweep160Shapes Sweep_Draw_160_Shapes(std::uint64_t seed);
// A stiffener shape's name in descriptions and coverage groups ("flat", "angle", "T", "half I",
// "U", "C", "trapezoid").
const char* Sweep_Stiffener_Type_Name(int type);
std::string Sweep_Describe_160_Shapes(const Sweep160Shapes& s);
// Applies the shapes to a record whose welded I girder and web stiffeners (flats) the 160
// generator set: girder, stiffener shapes and levels, transverse stiffener, shear lag, location.
void Sweep_Apply_160_Shapes(const Sweep160Shapes& s, PositionRecord* r);
// The draws of a generator from its own random stream.
struct SweepDraw {
    std::mt19937_64 engine;
    double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(engine); }
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); }
    bool Chance(double p) { return Real(0.0, 1.0) < p; }
    // A length rounded to whole millimetres (as an engineer enters it).
    double Mm(double low, double high) { return std::round(Real(low, high)); }
};

// Girder helpers of the generators (sweep_generate.cpp): a grade of the list of the input pages
// (0 S235 .. 7 S460 N/NL) with its strengths, a catalogue profile looked up by name (its
// material kept), a welded I girder of the given plates (its material kept), and n load rows
// drawn around the reference forces (N and N·mm) into the force table or, with gzt, the
// ultimate table.
void Sweep_Set_Grade(MaterialRecord* m, int grade);
void Sweep_Set_Catalogue_Profile(ProfileRecord* p, const char* name, int type);
void Sweep_Set_Welded_Girder(ProfileRecord* p, double h, double t_w, double b_fo, double t_fo, double b_fu, double t_fu);
void Sweep_Set_Rows(PositionRecord* r, SweepDraw& d, int n, double N_ref, double V_ref, double M_ref, bool gzt);

// 162 and 163 (sweep_crane_more.cpp): crane-runway girders welded, rolled with parallel or
// sloped flanges, channels and boxes (which these variants refuse), the wheel on either flange,
// every rail, wear and fastening, crane classes S0-S9; 163 also the other transverse loads with
// or without ribs, in the span, at a support and at the girder end.
SweepCase Sweep_Generate_Crane(int application, SweepDraw& d);

// Makes the case's record anew (a record is never copied as a value): false when it cannot.
using SweepMaker = std::function<bool(PositionRecord*)>;
// The result of the position that make builds, changed first by change (may be empty).
SweepResult Sweep_Result_Of(const SweepMaker& make, const std::function<void(PositionRecord*)>& change);

// Every relation checked on the position that make builds.
// The print list of the position itself goes to *base_list when given.
std::vector<SweepViolation> Sweep_Check_Relations(int application, const SweepMaker& make,
                                                  std::string* base_list = nullptr);

// 160 (sweep_160_monotone.cpp): the position that make builds with a thinner web, a weaker grade
// and a larger γ_M1: no utilisation of base (its own result) falls, a failed position does not
// pass.
void Sweep_Check_160_Monotone(const SweepMaker& make, const SweepResult& base, std::vector<SweepViolation>& out);

// 160 (sweep_160_eigen.cpp): the eigenvalue tool's buckling coefficient of the web panel of a
// position without longitudinal stiffeners against the closed formulas (ψ = 1 exact, Table 4.1,
// k_τ of A.3), each with its stated tolerance.
void Sweep_Check_160_Eigen(const SweepMaker& make, std::vector<SweepViolation>& out);
// The relations of those positions beyond the common ones: a girder the variant cannot take is
// refused with a German message naming the reason; a rolled girder agrees with the welded girder
// of its plates within the share of its root fillets.
void Sweep_Check_Crane_Relations(int application, const SweepMaker& make, std::vector<SweepViolation>& out);

// Continuity (sweep_continuity.cpp): each input of the position that make builds which the
// sweep knows (ψ, girder height, a wheel pair's distance, a wheel's distance to the girder end)
// swept in 25 steps; a utilisation jumping between two steps where no clause's switch lies is
// reported.  *sweeps, when given, counts the inputs swept; quick leaves out positions whose
// critical stresses come from the eigenvalue tool.
std::vector<SweepViolation> Sweep_Check_Continuity(const SweepMaker& make, int* sweeps = nullptr, bool quick = false);

// One step of a continuity sweep: the utilisations with their names and the print list; not
// usable where the input was refused or a check could not be carried out.
struct SweepSample {
    bool usable = false;
    std::vector<std::pair<std::string, double>> values;
    std::string list;
};
// The jumps of the utilisations that at(x, level) gives for x from 0 to 1 (25 steps, a suspect
// step halved six times; level 0 the case's own detail level, 2 the detailed list), each not made
// by a clause of the known list reported as "continuity <input>" with the detailed print lists on
// both sides.
void Sweep_Find_Jumps(const std::string& input, const std::function<SweepSample(double, int)>& at,
                      std::vector<SweepViolation>& out);

// A number as the sweep's reports give it (six significant digits).
std::string Sweep_Number(double v);

// How often marker stands in text.
int Sweep_Count(const std::string& text, const std::string& marker);

// The record written as a position file (with its national-annex section); false when the write
// fails.
bool Sweep_Write_Position(PositionRecord* record, const std::string& path);

// Connection jobs (sweep_jobs.cpp): a bolted joint drawn from the case's own random stream.
struct SweepJobCase {
    std::string description;
    std::function<void(ConnectionJobRecord*)> build;
    std::vector<std::string> groups;  // the coverage groups it belongs to ("weld fillet", "hole 3")
};
using SweepJobMaker = std::function<bool(ConnectionJobRecord*)>;

// The job case number index of the run with that seed.
SweepJobCase Sweep_Generate_Job(std::uint64_t seed, long index);
// The default job (Set_Connection_Job_Defaults) with the one joint kind that on names switched
// on, the short print list.
void Sweep_Job_With_One_Joint(ConnectionJobRecord* job, int ConnectionJobRecord::*on);
// A welded joint, a T-stub in tension or a base plate / compressed T-stub drawn from d
// (sweep_jobs_more.cpp).
SweepJobCase Sweep_Generate_Job_More(SweepDraw& d);

// What one calculation of a job gave: its largest utilisation, print list and verdict; refused
// when the normal form refused it (Get_Connection_Job_Refusal names why).
struct SweepJobResult {
    double max = 0.0;
    std::string list;
    int verdict = SWEEP_VERDICT_NONE;
    bool refused = false;
};
// The job that make builds and change (when given) changes, calculated into *result; false when
// it cannot be made.
bool Sweep_Calculate_Job(const SweepJobMaker& make, const std::function<void(ConnectionJobRecord*)>& change,
                         SweepJobResult* result);
// The relations of welded joints, T-stubs and base plates, and the monotone ones of every job
// (thinner plate, weaker grade, larger γ_M2), on the job that make builds whose result is base.
void Sweep_Check_Job_Relations_More(const SweepJobMaker& make, const SweepJobResult& base,
                                    std::vector<SweepViolation>& out);
// Every relation of jobs checked on the job that make builds (from a job that Init_Connection_Job
// made); its print list to *base_list when given.
std::vector<SweepViolation> Sweep_Check_Job_Relations(const SweepJobMaker& make, std::string* base_list = nullptr);
// Jobs: the end distance e_1 of a bolted joint swept from 1.45 d to 4.5 d (across the end
// bolts' α_d = e_1/(3 d_0) and the limit 3 d_0 of EN 1993-1-8 Table 3.4).
std::vector<SweepViolation> Sweep_Check_Job_Continuity(const SweepJobMaker& make, int* sweeps = nullptr);
// A job file read (brought to normal form); false when it cannot be read or is refused.
bool Sweep_Read_Job(const std::string& path, ConnectionJobRecord* job);
// The job written as a job file; false when the write fails.
bool Sweep_Write_Job(ConnectionJobRecord* job, const std::string& path);

// Coverage (sweep_coverage.cpp): what a run reached, per variant ("160", "162", "163", "job") and
// group of the generator.  A case names its variant and groups first; what follows (its outcome,
// the relations compared or skipped) counts to its variant's "all" and to each of its groups.
void Sweep_Coverage_Reset();
// label names the case (its index) where STEGBLECH_SWEEP_REFUSED=1 lists the refused cases.
void Sweep_Coverage_Case(const std::string& variant, const std::vector<std::string>& groups,
                         const std::string& label = "");
// The case's own calculation gave utilisations and an end result.
void Sweep_Coverage_Computed();
// The case's own calculation was refused (an input error, a check not determinable); numbers in
// the reason are left out of its key.
void Sweep_Coverage_Refused(const std::string& reason);
// The outcome of the case's own calculation (a position's, a job's with the normal form's refusal).
void Sweep_Coverage_Outcome(const SweepResult& base);
struct SweepJobResult;
void Sweep_Coverage_Job_Outcome(const SweepJobResult& base, const char* refusal);
// A relation compared on the case (skipped empty) or skipped for that reason.
void Sweep_Coverage_Relation(const std::string& relation, const std::string& skipped = "");
// The report: one line per variant and group, the reasons of each variant as a whole.
void Sweep_Coverage_Print(FILE* f);
// A floor of the fixed-seed run: the group computes at least that many cases and that share.
struct SweepFloor {
    std::string variant, group;
    long computed_at_least = 1;
    double computed_share = 0.0;
};
// The floors the run's coverage falls below, each printed to f; their number.
int Sweep_Coverage_Floors(const std::vector<SweepFloor>& floors, FILE* f);

// What a print list shows (sweep_printed.cpp).  Its printed lines with the mark-up left out (a
// subscript as "_", symbols as their code-page-850 bytes); *chapter, when given, marks the
// chapter headings among them.
std::vector<std::string> Sweep_Printed_Lines(const std::string& list, std::vector<bool>* chapter);
// One printed utilisation: a number compared with 1 ("U = 0.163  <  1"), named by its chapter,
// the last line ending in a colon before it (numbers left out), its line's label and its count.
struct SweepPrinted {
    std::string key;
    double value = 0.0;
    std::string line;  // the printed line
    std::string chapter = "";  // its chapter's heading without the chapter's number
};
std::vector<SweepPrinted> Sweep_Printed_Utilisations(const std::string& list);
// The printed lines joined, each ended by a line feed.
std::string Sweep_Text(const std::string& list);
// Every number printed as "<symbol> = <number>" (the symbol as Sweep_Printed_Lines writes it,
// "\xCC_oy,Ed" for σ_oy,Ed), in the order of the list.
std::vector<double> Sweep_Printed_Values(const std::string& list, const std::string& symbol);

// 162 and 163 (sweep_load_introduction.cpp): the relations of loads that meet at a girder end,
// of two loads, of ribs under one of them, and of the same girder and wheel in both variants;
// the printed utilisations of the position (base) against those under loads × k (scaled).
void Sweep_Check_Load_Introduction(int application, const SweepMaker& make, const SweepResult& base,
                                   std::vector<SweepViolation>& out);
// 162 and 163 (sweep_local_welds.cpp): the web's part of a load under ribs that carry nothing or
// part of it, the web's strip beside ribs, the web's slenderness, the web-to-flange welds of a
// welded girder, the rail welds' one length for every force and their own share, the annex's
// throat as a recommendation, an underslung crane's close wheels, rail states only a file holds.
void Sweep_Check_Local_Welds(int application, const SweepMaker& make, const SweepResult& base,
                             std::vector<SweepViolation>& out);
// what names the variant; base and scaled are the print lists.
void Sweep_Check_Printed_Scaling(const std::string& what, const std::string& base, const std::string& scaled, double k,
                                 std::vector<SweepViolation>& out);
// 160 and 162 (sweep_printed_160_162.cpp): every printed value of a check of base against the
// list under loads × k (scaled), matched by its place, each as its check follows the loads; the
// end result's printed maximum (and 160's totals, 162's notch points) against the stored values
// (the end result's also for 163).
void Sweep_Check_Printed_160_162(int application, const SweepResult& base, const SweepResult& scaled, double k,
                                 std::vector<SweepViolation>& out);
void Sweep_Check_Printed_Stored(int application, const SweepResult& result, std::vector<SweepViolation>& out);
