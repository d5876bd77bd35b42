// Weld record: one weld seam (fillet, slot, butt or plug weld) independent of the plates it joins
// and of its loading: throat, penetration depth, length, opening angle, hole or slot size and the
// full-penetration and full-length flags; its effective length after EN 1993-1-8 4.5.1 and its
// text sub-record (version 3).
//
// The record is a plain value without pointers.  Lengths in mm, angles in degrees.
#pragma once

#include <cstdio>

enum {
    WELD_RECORD_VERSION = 3,
    WELD_FILLET = 0,  // "Kehlnaht"
    WELD_SLOT = 1,    // "Schlitznaht"
    WELD_BUTT = 2,    // "Stumpfnaht"
    WELD_PLUG = 3,    // "Lochschweißung"
};

struct WeldRecord {
    int weld_type;           // WELD_FILLET .. WELD_PLUG
    double throat;           // a; for a plug weld the thickness of the plug weld
    double penetration;      // penetration depth e of a fillet weld; 0 = none
    double weld_length;      // l_w
    double opening_angle;    // theta; a butt weld below 0.1 is a butt joint in line
    double slot_diameter;    // d: hole diameter of a plug weld, slot width of a slot weld
    double slot_length;      // l: length of the hole or slot
    int full_penetration;    // butt weld: 1 fully penetrated, 0 partial penetration
    int full_length;         // 1: carried out over its full length (l_eff = l_w)
};

// Kind 0, every length and both flags 0, opening angle 90.  Returns the record (null for null).
WeldRecord* Init_Weld_Record(WeldRecord* record);
// The default fillet weld: a 4 mm, l_w 130 mm, theta 90, full length; the constructive limits
// run silently on it (no change).  Returns their result (0); 0 for a null record.
int Set_Default_Weld_Record(WeldRecord* record);
// Initialises the destination, then copies all nine fields of the source (when not null).
void Copy_Weld_Record(const WeldRecord* source, WeldRecord* destination);
// 1 when kind and both flags are equal and the six lengths and angles agree within 0.01 mm or
// degrees; else 0 (also when either record is null).
int Compare_Weld_Records(const WeldRecord* a, const WeldRecord* b);
// Effective length l_eff in mm: slot weld 2 (l - d), plug weld l, fillet weld l_w - 2a unless it
// is carried over its full length, butt weld l_w; 0 for l_w up to 0.001 mm (slot and plug welds
// excepted).  With a stream the formula line goes into the print list.
double Calc_Weld_Effective_Length(const WeldRecord* record, FILE* stream);

// Text sub-record of version 3; 1 on a null argument or a write error, else 0.
int Write_Weld_Record(FILE* file, const WeldRecord* record);
// Reads versions 0 to 3 (and 9999 on) without resetting the record first; 1 on a null
// argument, a refused version, a short line, a value that is no finite number, a negative length,
// a kind outside WELD_FILLET .. WELD_PLUG or a flag other than 0 and 1, else 0.
int Read_Weld_Record(FILE* file, WeldRecord* record);
