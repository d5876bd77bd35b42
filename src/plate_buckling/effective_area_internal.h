// The working state of one run of the effective-area method and its phases, shared by the files
// of the method (effective_area*.cpp): the sequence with the design stresses and the closing,
// shear lag and the eigenvalue factors, the effective widths of the plate parts, the iteration of
// the effective section with the η1 verification, shear buckling, and patch loading.  Internal to
// the folder.
#pragma once

#include <cstdio>

#include "plate_buckling/calc_record.h"
#include "plate_buckling/formula_support.h"
#include "plate_buckling/patch_loading.h"
#include "plate_buckling/stiffened_plate_part.h"

// The flange parts with their own b_0 for shear lag: the flanges (of an I girder whole, of a box
// girder between the webs) and a box girder's overhangs beyond the webs.
enum { SHEAR_LAG_UPPER = 0, SHEAR_LAG_LOWER = 1, SHEAR_LAG_UPPER_OVERHANG = 2, SHEAR_LAG_LOWER_OVERHANG = 3,
       SHEAR_LAG_PARTS = 4 };

// The gross stiffened section analysed once: the bending pass of the effective section
// (EN 1993-1-5 4.3(4), W_eff under bending alone) starts again from the gross section, its flange
// widths and overhangs restored and the zones cleared, which is the section the run analysed
// first, and the next load combination starts from the same section (it does not depend on the
// load).  What that analysis started from (the working copy, its section values aside; the
// record's stiffener groups and zone tables; the run's switches) and the working copy it gave.
struct KeptStiffenedAnalysis {
    int kept;        // 0: nothing kept
    int width_mode;  // the stiffener-width mode it ran in
    int annex;       // 1: the national-annex set had its flags (the material's beta_w)
    double bare_y_s; // y_s of the bare girder, for the printed shift of the centroid
    ProfileRecord input;
    CalcStiffenerGroup groups[CALC_GROUP_COUNT];
    CalcZoneTable zones[CALC_GROUP_COUNT];
    ProfileRecord output;
};

// Keeps the analysis of the stiffened gross section: before, the working copy it started from
// (with the groups and zones of calc), after, the working copy it gave, bare_y_s the y_s of its
// bare girder.
void Keep_Stiffened_Analysis(KeptStiffenedAnalysis* kept, const ProfileRecord& before,
                             const PlateBucklingCalcRecord& calc, const ProfileRecord& after, double bare_y_s = 0.0);
// When *girder (but for its section values, which every analysis works out anew), the groups
// and zones of calc and the switches are those the kept analysis started from: the kept working
// copy into *girder without plastic moduli (W_pl 0, as an analysis that leaves them out gives),
// true.  Else false, *girder untouched.
bool Take_Stiffened_Analysis(const KeptStiffenedAnalysis& kept, ProfileRecord* girder,
                             const PlateBucklingCalcRecord& calc);

// One run of Check_Plate_Buckling_Effective_Area; lives on the method's stack.
struct EffectiveAreaRun {
    PlateBucklingCalcRecord* calc;
    FILE* stream;         // the check's stream (null: no text)
    int level;
    int figures;
    double scale;
    int intermediate;
    bool print;           // stream given and level above 0

    ProfileRecord girder; // working copy; its section values change phase by phase
    double N, M, V, F;    // N, mm; N compression positive, M positive compresses the lower fibre
    double sigma_o, sigma_u, tau, sigma_z;  // design stresses on the gross section
    bool direct;          // direct stresses act
    bool shear;           // shear acts
    int error;            // calculation error: the method's result
    int prerequisites;    // a prerequisite check failed
    double gamma;         // γM1 with the stability check, else γM0
    const char* gamma_index;  // "1" or "0"
    double r_o, r_u, r2_o, r2_u;  // junction fillets of the working copy
    double z_s_gross;     // centroid of the gross section (shear lag acts in the effective one)
    double A_st_flange[2];  // count × A of the upper and lower flange stiffeners
    FILE* closing_stream;   // where the closing lines report an error of the effective section
    int shear_lag_note;     // note 2 or 3 of EN 1993-1-5 3.3(1)
    bool shear_lag_acts[SHEAR_LAG_PARTS];     // b_0 >= L_e/50 for the part
    double shear_lag_factor[SHEAR_LAG_PARTS]; // note 3: max(β^κ, β); 1 where shear lag does not act

    // Per pass of the effective section.
    PlatePartRecord part;   // the record of the formula functions
    double b_f1, b_f2;      // effective flange widths for the flange contribution to shear
    double A_st1, A_st2;    // effective flange stiffener areas, same use
    double sigma_start[CALC_GROUP_COUNT], sigma_end[CALC_GROUP_COUNT];
    int column_check;

    // Results of the effective section.
    double delta_M;         // moment from the shift of the centroid, N·mm
    double delta_M_step;
    double N_Rd, M_Rd, M_Rd_o, M_Rd_u;
    double V_bw_Rd_min;     // web contribution to shear buckling, for the interactions

    // The plastic moduli of the working copy are worked out only where the interaction of 7.1
    // reads them (M_pl,Rd): what its last section analysis started from, to repeat it then.
    int plastic_pending;    // WORKING_ANALYSIS_*: how the working copy was last analysed, 0: done
    ProfileRecord plastic_source;                        // the working copy before that analysis
    CalcStiffenerGroup plastic_groups[CALC_GROUP_COUNT]; // its stiffener groups
    CalcZoneTable plastic_zones[CALC_GROUP_COUNT];       // its ineffective zones

    bool gross_analysed;  // the run's first analysis of the stiffened gross section is kept or taken
};

// How the working copy was analysed: by Calc_Plate_Buckling_Section_Values (the stiffened gross
// section with the zones of the record) or by Build_Effective_Girder_Section without zones.
enum { WORKING_ANALYSIS_NONE = 0, WORKING_ANALYSIS_STIFFENED = 1, WORKING_ANALYSIS_EFFECTIVE = 2 };

// The section values of the working copy without its plastic moduli (kept to be worked out on
// demand); print_plastic: with them, printed.  0 on success, as the analysis it calls.
int Analyse_Working_Girder(EffectiveAreaRun& run, int kind, FILE* stream, int level, int print_plastic);

// W_pl,y and W_pl,z of the working copy from its last analysis, worked out now when they were
// left out; exactly what that analysis would have given with them.
void Complete_Working_Plastic_Moduli(EffectiveAreaRun& run);

// Whether the girder is a box girder or a rectangular hollow section (flanges between two webs).
bool Has_Two_Webs(const ProfileRecord* girder);

// The compression flange of EN 1993-1-5 8(1) for the web between the edge stresses sigma_top
// (at the upper flange) and sigma_bottom, compression positive: of the flanges under compression
// the one that gives the lower limit of h_w/t_w, the larger f_yf·√A_fc (when both are compressed,
// either can bend the web).  Its area, held in whole mm² and halved for one web of two, and its
// thickness; false when no flange is compressed.
bool Get_Compression_Flange(const ProfileRecord& girder, double sigma_top, double sigma_bottom, double* A_fc,
                            double* t_fc);
// Widths of the web's sub-panels between its n longitudinal stiffeners (from the top: the first
// distance less half the stiffener width, the spacings less the stiffener width, the rest of h_w)
// into widths[0..n]; returns n (0 without stiffeners: widths untouched).
int Calc_Web_Subpanel_Widths(const EffectiveAreaRun& run, double* widths);
// The closing lines of a method: the calculation-error line when failed, else the overall
// utilisation U with its verdict (heading mark-up first); then the failed prerequisites.
void Write_Overall_Utilisation(FILE* stream, double U, bool failed, bool prerequisites_failed, const char* markup);
// The working copy run.girder of the record's girder (weld throats of a welded girder dropped,
// profile checked, the check kept as CHECKED_WORKING_GIRDER for the stiffened section's bare
// girder and the next combination) with its junction fillets r_o, r_u, r2_o, r2_u.
void Make_Working_Girder(EffectiveAreaRun& run);
// A plate of the girder's material with thickness t, width and length; its f_y, f_u are those
// of its own thickness t (EN 1993-1-1 3.2.1, Table 3.1), not of the girder's thickest plate (a
// rolled girder keeps its section's one pair: Copy_Profile_Plate_Material).
PlateRecord Girder_Plate(const ProfileRecord& girder, double t, double width, double length);
// The heading of a phase (0.3 cm of space and bold at level 1 and more, plain at level 0);
// nothing without a stream.
void Write_Phase_Heading(const EffectiveAreaRun& run, const char* title);
// Raises (cm > 0) or lowers the left indent when on.
void Shift_Run_Indent(bool on, double cm);

// The forces refer to the girder without stiffeners: the moment is moved to the centroid of the
// stiffened section (run.M), with its line.  1 (with the error line) when its section values fail.
int Move_Moment_To_Stiffened_Centroid(EffectiveAreaRun& run);
// The class of the girder under run.N and run.M, with its lines.  true when the check ends here
// (class 1 to 3 with the class-4-only option and neither shear nor transverse stress).
bool Classify_Buckling_Girder(EffectiveAreaRun& run);

// Shear lag, EN 1993-1-5 section 3: which flange parts it acts on and, under note 3 of 3.3(1),
// their factors, with the lines.  The widths stay whole: the factors act on the effective areas
// after plate buckling (Shear_Lag_Area_Factor).
void Calc_Shear_Lag_Factors(EffectiveAreaRun* run);
// The factor on the area A_c,eff (mm², of the part within its b_0; the gross area in tension) of
// flange part k: 1 where shear lag does not act, max(β^κ, β) under note 3, β_ult with α_0* =
// (A_c,eff/(b_0 t_f))^½ under note 2.
double Shear_Lag_Area_Factor(const EffectiveAreaRun& run, int k, double A_c_eff);
// For the reduced-stress method: into section, the working copy with its stiffened section values
// for the elastic stresses under shear lag, each flange part at its elastic effective width β b_0
// (EN 1993-1-5 3.2.1, Table 3.1, α_0 with the part's stiffeners; 3.3(1) a): the flanges of an I
// girder and the overhangs of a box girder narrowed, a flange between two webs without the share
// (1 - β) of its plate in the middle of its sub-panels and with its stiffeners thinned by β.  The
// working copy keeps its whole widths for the plate checks.  With the lines of the factors and of
// the section; section is the unchanged copy when shear lag acts on no part.  1 (with the error
// line) when the section values cannot be determined.
int Build_Shear_Lag_Stress_Section(EffectiveAreaRun* run, ProfileRecord* section);
// Widths b[0..n] of the sub-panels of flange p between two webs, from the +y web: between the web
// faces and the stiffeners' plate widths (a flange without stiffeners: its flat width c_f).
void Flange_Subpanel_Widths(const EffectiveAreaRun& run, int p, bool stiffened, double t, double* widths);
// α_cr of every plate part and sub-panel from the eigenvalue tool under the design stresses
// (coefficient source 1 with combined loading), into alpha_cr_given and alpha_cr_panel.  With
// z_by_formulas (the reduced-stress method, whose panels under σ_z take α_cr of (10.6)) the web
// and its sub-panels under σ_z get no tool factor (0) and their entries say "nach (10.6)".
void Calc_Eigenvalue_Load_Factors(EffectiveAreaRun* run, bool z_by_formulas);
// α_cr of part p under the direct stresses σ_start, σ_end of one iteration step (of A_eff under
// N, W_eff under M, or N and M together; no τ, no σ_z): σ_cr = α_cr·σ_Ed holds only for the
// stress field that α_cr was found for (EN 1993-1-5 4.4(2), 4.5.2(1)).  Returns the part's α_cr
// (0 when it is not compressed) and writes that of each sub-panel of a stiffened part into
// alpha_panels (0 where not compressed).
double Calc_Pass_Load_Factors(const EffectiveAreaRun* run, int p, double sigma_start, double sigma_end,
                              double* alpha_panels);

// One web of a girder of two webs (a box girder or a hollow section) with the flange beside it,
// the share of EN 1993-1-5 that counts at most 15 ε t_f on each side of the web (ε of the flange's
// yield strength f_yf) and no more than there is - the overhang beyond the web outside, the clear
// width to the other web inside: b_f of the flange's share in shear (5.4(1)) and of m_1 in patch
// loading (6.5(3)).
struct WebFlange {
    double limit;     // 15 ε t_f
    double outside;   // the overhang (0 for a hollow section)
    double inside;    // the clear width between the webs
    double width;     // t_w + min(outside, limit) + min(inside, limit)
};
WebFlange Two_Web_Flange(const ProfileRecord& g, bool bottom, double f_yf);

// Per-pass work of the effective widths under N_p, M_p: the flange stiffener sums, cleared zone
// tables, the plate-part record, and the flange outstands of the I family or the overhangs of a
// box girder (once per pass, with shear lag).  1 when an outstand's width or the reduced section
// cannot be determined.
int Prepare_Effective_Width_Pass(EffectiveAreaRun* run, double N_p, double M_p);
// The part loop of one iteration step: the effective widths and zone tables of web and (types 8
// and 16) flanges, then the prerequisites after the web; step_stream is the stream of the step
// (null: silent), first_step takes the edge stresses from N_p, M_p instead of the stored ones.
// 1 on a calculation error.
int Calc_Plate_Part_Zones(EffectiveAreaRun* run, double N_p, double M_p, FILE* step_stream, bool first_step,
                          bool combined);

// Copies the record's stiffener groups with each stiffener profile thinned by the smallest
// effective area ratio A_st,eff/A_st of its group, so that one profile stands for the group's
// reduced stiffeners (conservative where the ratios differ); a ratio that would leave no
// thickness reduces nothing (that plate part was not compressed).
void Thin_Stiffener_Groups(const PlateBucklingCalcRecord& c, CalcStiffenerGroup* groups);
// Step 15: effective section (passes and iteration), resistances, figure, then η1.  1 when the
// check must end with an error (the closing lines follow), 2 when it must end at once.
int Run_Effective_Cross_Section(EffectiveAreaRun* run);
// η1 = N_Ed/N_Rd + M_Ed'/M_Rd into eta[0], with its line.
void Verify_Direct_Stresses(EffectiveAreaRun* run);
// Step 16: shear buckling (eta[1]) and its interaction with bending and axial force (eta[2]).
void Verify_Shear_Buckling(EffectiveAreaRun* run);
// Step 17: patch loading (eta[3]) and its interactions with bending (eta[4]) and shear (eta[5]).
void Verify_Patch_Loading(EffectiveAreaRun* run);
// The patch-loading record of the run's web under one load F (EN 1993-1-5 section 6) with the
// source of F_cr, its web plate in *web; b₁ and the next sub-panel of a stiffened web are their
// clear depths.  tool_load_length stays 0.
void Fill_Web_Patch_Record(const EffectiveAreaRun& run, int source, PlateRecord* web,
                           PatchLoadRecord* record);
// Whether the run's two loads a_R apart act together (Decide_Load_Pair), with one load's l_y of
// patch loading in *l_y (0 without a second load); prints nothing, touches no scratch.
LoadPair Decide_Run_Load_Pair(const EffectiveAreaRun& run, double* l_y);
