// EN 1995 (timber, parts 1-1 and 1-2) part of a national-annex set: partial factors per
// material, modification and deformation factors, deflection limits, crack and torsion factors
// and the switches of the German annex's own rules (NA-DE).  Switches are 0 off, 1 on;
// k_cr_mode and w_net_fin_combination take 1 or 2.
#pragma once

#include <cstdio>

enum { EC5_RECORD_VERSION = 17 };

// Load-duration classes (first slot of k_mod).
enum { EC5_PERMANENT = 0, EC5_LONG_TERM = 1, EC5_MEDIUM_TERM = 2, EC5_SHORT_TERM = 3, EC5_INSTANTANEOUS = 4 };
// Service classes (second slot of k_mod, slot of k_def).
enum { EC5_SERVICE_CLASS_1 = 0, EC5_SERVICE_CLASS_2 = 1, EC5_SERVICE_CLASS_3 = 2 };
// Deflections (first slot of w_limits) and spans (second slot).
enum { EC5_W_INST = 0, EC5_W_FIN = 1, EC5_W_NET_FIN = 2 };
enum { EC5_SPAN = 0, EC5_CANTILEVER = 1 };

struct NADEC5Record {
    int flags;    // flags word of the set; non-zero marks a German-annex set
    int version;  // record version
    int na1_load_duration;        // 2.3.1.2(2)P: Table NA.1 (load-duration classes)
    int na11_nail_penetration;    // 8.3.1.2: NA.11 (penetration depths above 4 d)
    double gamma_M_lvl;           // LVL, plywood, OSB
    double gamma_M_particle;      // particleboard
    double gamma_M_hard_fibre;    // hard fibreboard
    double gamma_M_medium_fibre;  // medium fibreboard
    double gamma_M_mdf;           // MDF
    double gamma_M_soft_fibre;    // soft fibreboard
    double gamma_M_connections;   // connections
    double gamma_M_punched_plates;  // punched metal plate fasteners
    double gamma_M_steel;         // steel in connections (NA-DE)
    double gamma_M_gypsum;        // gypsum boards (NA-DE)
    int na4_kmod;                 // 3.1.3: Table NA.4 (modification factors)
    int na15_nails;               // 8.3.2: Table NA.15 (profiled nails)
    int threaded_rods_na;         // 8.5.3(2): threaded rods after NA-DE
    int ltb_na;                   // 6.3.3(7): lateral-torsional buckling after NA-DE
    int simplified_fasteners_na;  // 8.2.4(1): simplified method for fasteners
    int na1_index_b;              // kmod after Table NA.1 index (b)
    int fire_option;              // stored with gamma_M_fire only
    double gamma_M_solid;         // solid timber
    double gamma_M_glulam;        // glued laminated timber
    double gamma_M_accidental;    // accidental combinations, all materials
    double gamma_M_fire;          // fire design, all materials
    double k_mod[5][3];           // load-duration class (permanent .. instantaneous) x service class
    double k_def[3];              // per service class
    double w_limits[3][2];        // divisor n of l/n: w_inst, w_fin, w_net,fin x normal, cantilever
    int k_cr_mode;                // 6.1.7(2): 1 the two values below, 2 the NA-DE rule
    int w_net_fin_combination;    // 7.2: 1 characteristic, 2 quasi-permanent combination
    double k_cr_solid;            // solid and glued laminated timber
    double k_cr_other;            // other materials
    int na20_reduction;           // 9.2.4.2: NA.20 (reduced capacity of wall diaphragms)
    int na21_increase;            // 9.2.4.2: NA.21 (increased capacity)
    int na816_tension;            // NA.8.1.6 (tension joints)
    int na86_hole;                // NA.8.6 (NA.7) (hole in steel parts)
    double k_shape_factor;        // k_shape = 1 + factor h/b
    double k_shape_max;           // upper limit of k_shape
    double nci_633_factor;        // NCI to 6.3.3(2), glued laminated timber
    double gamma_M_clt;           // cross-laminated timber
};

// All fields to their defaults (version 17); returns the record, null for null.
NADEC5Record* Reset_NAD_EC5(NADEC5Record* record);
// Stores the set's flags word.
void Apply_NAD_Flags_EC5(NADEC5Record* record, int flags);
// Writes the section content of version 17; the result of the last write (negative on a write
// error, after which nothing more is written); 0 for a null stream.  Every real stands with the
// decimals of its row when those hold it exactly, else with every digit it needs: a save never
// rounds a value (records compare exactly), nor one the section holds twice with fewer decimals
// in the place the reader takes (gamma_M_solid, gamma_M_glulam, gamma_M_accidental; k_cr_solid,
// k_cr_other).
int Write_NAD_EC5(FILE* stream, const NADEC5Record* record);
// Resets the record and reads a section of any version 0 to 17 (format 1 from the current
// position of a set file, format 0 the block of the old single-file store behind its
// " EC5 Parameter" line).  Sections up to version 14 get the NA-DE switches they lack and the
// k_shape values from their flags word.  Returns 0 when read completely, 1 when the section ended
// early (or the old block is missing) or a switch lies outside its range (the values stay as
// read), 2 for a section of a newer version than 17.
int Read_NAD_EC5(FILE* stream, NADEC5Record* record, int format);
// 1 when every partial factor gamma_M of the record is in its range (Is_NAD_Partial_Factor),
// else 0 (also for null).
int Has_Valid_NAD_EC5_Factors(const NADEC5Record* record);
// Tests the switches and the partial factors; with repair a field out of range gets its default.
// The number of fields out of range, 0 for null.
int Check_NAD_EC5_Ranges(NADEC5Record* record, int repair);
// 0 when either version is 9 or less; otherwise 1 when any field but version, fire_option and
// gamma_M_fire differs (exactly), else 0.
int Compare_NAD_EC5(const NADEC5Record* a, const NADEC5Record* b);
// Copies every field but version (destination first); nothing when either is null.
void Copy_NAD_EC5(NADEC5Record* destination, const NADEC5Record* source);
