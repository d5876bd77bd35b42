// Basic plate component of a joint: a flat plate (a rib, a connecting plate) in tension,
// compression or shear with its resistances after EN 1993-1-1 6.2.3, 6.2.4 and 6.2.6, its input
// check, text sub-record (version 5) and input print.
//
// The record is a plain value and owns its MaterialRecord.  Lengths in mm, strengths in N/mm²,
// resistances in N.
#pragma once

#include <cstdio>

#include "section_records/section_records.h"

enum { PLATE_COMPONENT_VERSION = 5 };

struct PlateComponentRecord {
    int standard_factors;  // 1: gamma_M0 and gamma_M2 from the national annex; 0: the user's
    double gamma_M0;
    double gamma_M2;
    double t;
    double b;
    double reserved;       // kept and copied, not stored
    MaterialRecord material;
    int tension;           // switches of the loads to verify
    int compression;
    int shear;
    double b_net;          // net width after deduction of holes
    int section_class;     // 1..4 for compression
    double b_eff;          // effective width of class 4
    double N_t_Rd;         // results
    double N_c_Rd;
    double V_Rd;
};

// Standard factors on, everything else 0, the material reset.  Nothing for null.
void Reset_Plate_Component(PlateComponentRecord* record);
// The three results to 0.  Nothing for null.
void Clear_Plate_Component_Results(PlateComponentRecord* record);
// With standard factors: gamma_M0 and gamma_M2 from the active national-annex set (EN 1993).
void Refresh_Plate_Component_Factors(PlateComponentRecord* record);
// Reset, S235, t 8, b 280, b_net 236, b_eff 236, class 1, tension and shear on, factors
// refreshed.  Nothing for null.
void Set_Plate_Component_Defaults(PlateComponentRecord* record);
// Resets the destination and copies every input field of the source (results stay 0).
// Nothing for a null destination.
void Copy_Plate_Component(const PlateComponentRecord* source, PlateComponentRecord* destination);

// 1 on an input error, else 0 (0 for null): t or b below 0.01 (no message), a class outside 1..4
// with compression, a net width above b, a material error for t, and a partial factor below
// 0.001 that the switched-on loads divide by.  Lowers b_eff to b.
int Check_Plate_Component_Input(PlateComponentRecord* record, FILE* stream, int message_flag);
// N_t,Rd, N_c,Rd and V_Rd of the switched-on loads, printed from level 1 (compression also at
// level 0).  1 when a verified resistance is zero or negative or cannot be formed (a partial
// factor below 0.001, a compression class outside 1..4), else 0.
int Calc_Plate_Component_Resistance(PlateComponentRecord* record, FILE* stream, int level);

// Text sub-record of version 5.  Write: 1 for a null argument or a failed write.  Read: 1 on a
// failure (a refused version, a short read, a real that is no finite number, a refused
// material); a version of 0 or less reads nothing more; the record is then checked silently.
int Write_Plate_Component(FILE* stream, const PlateComponentRecord* record);
int Read_Plate_Component(FILE* stream, PlateComponentRecord* record);

// The input description; flags go to Print_Material_Record as its with-parameters argument.
// Nothing for a null argument.
void Print_Plate_Component_Input(const PlateComponentRecord* record, FILE* stream, int flags);
