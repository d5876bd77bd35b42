// Fastener record: one bolt, rivet, injection bolt, pin or anchor bolt of a joint with its size
// and property class (or own dimensions and strengths), hole, washers, preload switches and the
// values derived from the catalogue, and its text sub-record (version 9).
//
// The record is a plain value: it owns its MaterialRecord and nothing on the heap.  Lengths in
// mm, areas in mm², strengths in N/mm², forces in N.  Fields 38 to 41 (washer_sides and the
// derived indexes and switch) are rewritten by Check_Fastener_Record before every use.
#pragma once

#include <cstdio>

#include "section_records/section_records.h"

enum {
    FASTENER_RECORD_VERSION = 9,
    FASTENER_BOLT = 0,
    FASTENER_RIVET = 1,
    FASTENER_INJECTION_BOLT = 2,
    FASTENER_PIN = 3,
    FASTENER_ANCHOR_BOLT = 4,
    FASTENER_MATERIAL_CHOICES = 4,  // material_choice 0..3
};

// Hole kinds (kind_of_hole).
enum {
    HOLE_NORMAL = 0,
    HOLE_OVERSIZED = 1,
    HOLE_SHORT_SLOT_ACROSS = 2,
    HOLE_SHORT_SLOT_ALONG = 3,
    HOLE_LONG_SLOT_ACROSS = 4,
    HOLE_LONG_SLOT_ALONG = 5,
};

struct FastenerRecord {
    int kind;                // 0 bolt, 1 rivet, 2 injection bolt, 3 pin, 4 anchor bolt
    int size_index;          // 0..11: M5 .. M36
    int class_index;         // 0..9: 4.6 .. 10.9, stainless 50, 70, 80
    int kind_of_hole;        // HOLE_*: 0..5
    int two_mm_clearance;    // normal hole with 2 mm clearance
    double extra_clearance;  // oversized hole: its clearance; slotted hole: slot length - d
    int large_key_width;     // HV bolt set: head, nut and washer of the HV columns
    int fitted;              // fitted bolt: shank d + 1 mm, no clearance
    int slip_resistant;      // slip-resistant connection with controlled preload
    int countersunk;
    int threaded_hole;       // screwed into a threaded hole; always on for anchor bolts
    double t_ks;             // height of the countersunk head (0: not given)
    double t_ms;             // height of the countersunk nut or closing head
    double d_m;              // mean head diameter of a countersunk bolt (punching)
    double l_e;              // embedment depth / thread engagement
    int material_choice;     // rivet, pin, anchor bolt: table material 0, 1; own 2; anchor: class 3
    int pin_replaceable;
    MaterialRecord material; // rivets, pins and anchor bolts of own steel
    double d0;               // hole diameter of a rivet or pin
    double d_pin;
    double f_b_resin;        // strength of the injection resin
    double F_pC;             // given preload (0: 0.7 f_ub A_s)
    int own_strengths;       // f_yb, f_ub given instead of a property class
    double f_yb;
    double f_ub;
    double eps_ub;           // elongation at fracture, percent
    int nonstandard_size;    // own diameter and dimensions
    double d;                // shank diameter
    double delta_d;          // nominal hole clearance
    double A;                // gross area of the shank
    double A_s;              // tensile stress area
    double d_s;              // key width (across flats) of head and nut
    double d_e;              // width across corners
    double t_p;              // washer thickness
    double d_p;              // washer outer diameter
    double t_k;              // head height
    double t_m;              // nut height
    int washer_sides;        // 1 or 2; 0 in a reset record
    int nearest_class_index; // derived
    int nearest_size_index;  // derived
    int preloaded;           // derived: the bolt counts as preloaded
};

// All integer and real fields 0, the material reset.  A null record is ignored.
void Reset_Fastener_Record(FastenerRecord* record);
// Reset, then a bolt M20 10.9 with large key width in a normal hole, f_b,resin 150, completed
// by Check_Fastener_Record without print list or messages.  A null record is ignored.
void Set_Fastener_Defaults(FastenerRecord* record);
// Copies every field (the material by Copy_Material_Record); nothing when either is null.
void Copy_Fastener_Record(const FastenerRecord* source, FastenerRecord* destination);
// 1 when the switches and indexes agree, the stored reals agree within 0.01 and the materials
// compare equal; the derived fields 38 to 41 are not compared.  0 when either is null.
int Compare_Fastener_Records(const FastenerRecord* a, const FastenerRecord* b);

// Dialog form of the record on the input pages: the choices show the nearest table entries of
// own sizes and strengths, areas in cm², the given preload in kN, a slotted hole by its length
// (SlotLengthValue = clearance + d; one record in dialog form at a time).  Scale returns its
// argument; Rescale converts back and returns the result of Check_Fastener_Record, run without
// print list and message boxes.
extern double SlotLengthValue;
FastenerRecord* Scale_Fastener_Record_for_Dialog(FastenerRecord* record);
int Rescale_Fastener_Record_from_Dialog(FastenerRecord* record);

// Hole diameter d0 as every check uses it: d0 for a rivet; otherwise d + extra_clearance in
// an oversized hole, else d + delta_d.
double Get_Fastener_Hole_Diameter(const FastenerRecord* record);

// Text sub-record of version 9.  Write: 1 for a null stream or record or a failed write, else
// 0.  Read: versions 0 to 9, newer refused through Check_File_Version; 1 on any failure, else
// 0.  The reader does not reset the record: fields an old version lacks keep their values.
// A kind, size index (0..7 in version 0), class index, hole kind, material choice or number of
// washer sides outside the ranges above, a real that is no finite number or a material the
// material reader refuses is a read error; the record is then partly filled.
int Write_Fastener_Record(FILE* stream, const FastenerRecord* record);
int Read_Fastener_Record(FILE* stream, FastenerRecord* record);
