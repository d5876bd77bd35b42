// Operations on the position record: its reset, the two start states (new position, defaults
// after a failed read), the defaults of each variant, the section values of the girder with its
// web stiffeners and the loaded-row test of one load combination.  The record's types stand in
// variant_records/position_record.h.
//
// State: PositionRecordInstance, Application145Flag and HeadingLevel.
#pragma once

#include <cstdio>

#include "section_records/section_records.h"
#include "variant_records/variant_records.h"

// The one record of the run (zero at load: no heap blocks yet).
extern PositionRecord PositionRecordInstance;
// 1 when the application number is 145 (set by Reset_Position_Record).
extern int Application145Flag;
// Level of the numbered print-list headings of the calculation.
extern int HeadingLevel;

// Neutral state: variant flags from the application number, no stiffeners (flat-bar profiles),
// no crane runway, reset girder, rail and check parameters, end-plate joint off, load tables of
// blank rows.  Partial factors, girder material, results, print settings, online_recalc and
// write_results_file stay.  The record must be zero or reset before (its heap blocks are freed).
void Reset_Position_Record(PositionRecord* record);
// Reset, the defaults of the variant, then the silent validation; returns its result.
int Set_Variant_Defaults(PositionRecord* record);
// A new position without input file: factors from the national-annex set, reset material, reset
// record, zero results, reset print settings without design forces, online and results file off.
void Init_Position_Record(PositionRecord* record);
// The same with the load carrier's profile left reset (no profile), for the reader of the input
// file: it reads the carrier or sets the default HE 280 A itself, by the file's version.
void Init_Position_Record_For_Reading(PositionRecord* record);
// After a failed read: as a new position, detail level "standard", scale 5, S235, then the
// variant defaults; returns the result of Set_Variant_Defaults (0 for a null record).
int Reset_Position_To_Defaults(PositionRecord* record);
// Frees the load tables, the result rows and the remarks of the print settings (end of run, tests).
void Free_Position_Record(PositionRecord* record);

// Section values of the given girder profile with the stiffeners of the web group (flange groups
// give only their side), a one-sided stiffener on the face the crane-runway checks give it (y_s
// positive to the left of the girder as drawn); printed by print_mode as
// Print_Stiffened_Section_Values does.  0, or the error code of the section values.
int Calc_Stiffened_Girder_Section_Values(const PositionRecord* record, ProfileRecord* girder, FILE* stream,
                                         int print_mode, int plastic_moduli);
