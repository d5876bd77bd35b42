// Class checks of the verification methods and the shear-buckling slenderness of a web: the
// elastic-elastic method ("Elastisch-Elastisch", method 0) allows cross-section classes up to 3,
// the elastic-plastic method ("Elastisch-Plastisch", method above 0) up to 2; a method below 0
// checks nothing.  N compression positive, M1 negative compressing the upper part (N, N·mm).
// No state.
#pragma once

#include <cstdio>

#include "section_records/profile_record.h"

// The c/t utilisation of the profile relative to the method's allowed class (the classification is
// printed with the stream and level); 0 for method < 0 and imported profiles.
double Calc_Class_CT_Utilisation(ProfileRecord* profile, int method, double N, double M1, double M2,
                                 double gamma_M0, int no_raise, int steel_E, FILE* stream, int level);
// 1 when the class of the profile exceeds the allowed class, else 0 (also for method < 0 and
// imported profiles); prints the method heading (level above 1) and the verdict line.
int Check_Profile_Class_Limit(ProfileRecord* profile, int method, double N, double M1, double M2,
                              double gamma_M0, int no_raise, int steel_E, FILE* stream, int level);
// The same in the plate-buckling context: no raised class-3 limit, eps of the material's E; the
// verdict line only for a classified profile.
int Check_Profile_Class_for_Method(ProfileRecord* profile, int method, double N, double M1, double M2,
                                   double gamma_M0, FILE* stream, int level);
// 1 when the class of the web alone exceeds the allowed class.
int Check_Web_Class_for_Method(ProfileRecord* profile, int method, double N, double M1, double M2,
                               double gamma_M0, FILE* stream, int level);
// 1 when the material is a steel grade above S460 for eta of EN 1993-1-5 5.1(2): by the grade's
// nominal yield strength (f_y_1 of the record, the first thickness range) or the plate's own
// f_y (N/mm²), whichever is larger, above 460 N/mm².  material may be null (f_y alone).
int Is_Grade_Above_S460(const MaterialRecord* material, double f_y);
// eta of EN 1993-1-5 5.1(2) for a web of the material with yield strength f_y: the national
// annex's value (1.2 in the German annex) for grades up to S460, 1.0 above and without an annex
// set.  Every shear-buckling rule with eta (chi_w, the 72 eps / eta limits, the plastic limit of
// V_b,Rd) takes it from here.
double Get_Shear_Buckling_Eta(const MaterialRecord* material, double f_y);
// The line "eta = 1.20 (EN 1993-1-5 5.1(2), NA: ...)" of that eta; for a grade above S460 (where
// the annex gives more than 1.0) it names the reason "für Stahlgüten über S460".  With
// only_above non-zero the line is written only then.
void Write_Shear_Buckling_Eta_Line(FILE* stream, const MaterialRecord* material, double f_y, int only_above);
// 1 when h_p / t_p exceeds 72 eps / eta (EN 1993-1-5 5.1(2), eta of the material and f_y as
// above), so that shear buckling has to be verified; the line "Schubbeulen:" with a stream, and
// the eta line after it for a grade above S460.
int Check_Shear_Buckling_Slenderness(double h_p, double t_p, double f_y, double E, const MaterialRecord* material,
                                     FILE* stream, int level);
// The two values of that condition: *ratio = h_p / t_p and *limit = 72 eps / eta.
void Calc_Shear_Buckling_Slenderness(double h_p, double t_p, double f_y, double E, const MaterialRecord* material,
                                     double* ratio, double* limit);
