// Shared pieces of the weld-line group and the weld-line cross-section: the slot table of the
// weld lines of each profile type and the phases of the cross-section check that follow the
// table of lines.
#pragma once

#include <cstdio>

#include "welds/weld_check_record.h"
#include "welds/weld_internal.h"
#include "welds/weld_line_group.h"
#include "welds/weld_line_section.h"

// Clears both arrays, then fills the full length and the number of every slot of the profile's
// type; returns the number of slots to walk, -1 for a null profile and types without lines.
int Get_Weld_Line_Slot_Table(const ProfileRecord* profile, double lengths[WELD_LINE_SLOTS],
                             int numbers[WELD_LINE_SLOTS]);
// A weld check record for the welds of the group: kind, penetration and full-length flag of the
// group's welds, plate 1 the group's plate, verified against design forces with gamma_M2 of the
// group from the factor set (cleared here), which the record points to.
void Prepare_Weld_Line_Check(const WeldLineGroupRecord& group, WeldCheckRecord* record, PartialFactorSet* factors);
// The group's butt_section and skip_constructive_checks as they were before the check.
void Restore_Weld_Line_Group_Flags(const WeldLineSection& section, WeldLineGroupRecord& group);

// Phases of the check after the table (Finish_Weld_Line_Cross_Section runs them in order); each
// returns 1 when the check ends there.
// Design forces with the torsion decision, and the test for an empty line cross-section.
int Weld_Line_Design_Forces(WeldLineSection& section, const WeldLineGroupRecord& group, FILE* stream, int level);
// Shift of the sums to the centroid of the lines and the block of section values.
void Weld_Line_Section_Values(WeldLineSection& section, const WeldLineGroupRecord& group, FILE* stream, int level);
// Distribution of the internal forces to the lines and its check.
int Weld_Line_Distribution(WeldLineSection& section, WeldLineGroupRecord& group, FILE* stream, int level,
                           int print_distribution);
// Conventional shear split, list of end points, stresses at the end points, extremal stresses.
int Weld_Line_Point_Stresses(WeldLineSection& section, WeldLineGroupRecord& group, FILE* stream, int level,
                             int show_limits, int print_distribution);
// Weld checks at the end points with the result block, or the extremal stresses of each line in
// line mode.
void Weld_Line_Weld_Checks(WeldLineSection& section, WeldLineGroupRecord& group, FILE* stream, int level);

// Tab stops of kind 2 at the left indent plus the given steps of the tab unit (0.3 cm).
void Set_Weld_Line_Tab_Stops(double indent, const double* steps, int count);
