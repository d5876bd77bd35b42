// Fastener block of the input pages and the fastener of the screen sketches.
//
// State: the choice entries (kinds, sizes, property classes, hole kinds, table materials),
// built on the first block of the run and never changed afterwards.
#pragma once

#include "fasteners/fastener_record.h"

// Option bits of Add_Fastener_Rows_to_Register.
enum {
    FASTENER_BLOCK_NO_KIND = 0x03,        // either bit: the kind is fixed, no choice of it
    FASTENER_BLOCK_NO_SLIP = 0x04,        // no slip-resistant switch
    FASTENER_BLOCK_NO_FITTED = 0x80,      // no fitted-bolt switch
};

// Adds the block of the fastener in dialog form at (x, *y): the kind (unless fixed by the
// options), for bolts, injection bolts and anchor bolts the size and property class, for bolts
// and injection bolts the hole, for bolts the threaded hole with its engagement length and
// (with preload_switch set and unless the options leave them out) the fitted and
// slip-resistant switches, the resin strength of injection bolts and the embedment of anchor
// bolts; for rivets and pins the diameters and the table material, for pins the replaceable
// switch.  Each row advances *y by step; active is the flag of every item.
void Add_Fastener_Rows_to_Register(FastenerRecord* fastener, int area, int x, int* y, int step, int sub_step,
                                    int right_edge, int* active, int options, int preload_switch);

// Draws the fastener of the record's kind standing in a clamped package whose top lies
// t_above pixels above the reference line y_ref and whose bottom lies t_packing + t_below below
// it, about the axis x; scale in pixels per mm gives head, nut, washers and shank.  gap (pins)
// is the clearance between the plates, drawn as part of the package.  Bolts and injection
// bolts get a head with washer above and washer, nut and a projecting end below (a threaded
// hole: no nut, the shank ends at the engagement depth; nothing below the reference, t_below 0:
// the shank cut short below the package); rivets two round heads; pins a plain
// shank with short ends; anchor bolts a nut with washer above and the shank down to the
// embedment depth.  The drawing colour is set back.
void Draw_Clamped_Fastener_Sketch(int x, int y_ref, double scale, const FastenerRecord* fastener, int t_above, int t_below,
                          int t_packing, int gap);
