// Input validation of the position: normalises the record (switches clamped, values the variant
// does not use cleared, values that follow from others filled - among them the rigid
// load-introduction length s_s) and finds input that no check can work with.  Every error can be
// written as a line into the print list, passed as a message box, or both.
//
// A choice is never changed into another: a rail whose kind, fastening and connection no page
// offers together is refused with the reason of the pages' combination table (variant_records'
// input_combinations.h), as the reader of the input file refuses it.
//
// State: the record (Application145Flag gives the rail's refusals that application's own texts)
// and the kept check of the girder profile, which gives the same record and lines as the
// check itself (section_records' KeptProfileCheck).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "shell/position_operations.h"

// Checks and normalises the record.  With a stream every error writes its print-list line (and
// protocol level 1 or 2 adds the information lines of the section values and the load-introduction
// length); with message_flag every kind of error also passes its message to PrintMessage once.
// Returns 0 when the input is valid, else 1 or the non-zero code of the section values.  The
// record is changed also when the input is invalid.
int Check_Position_Input(PositionRecord* record, FILE* stream, int level, int message_flag);
// The reason why a position is not computed for its girder's steel, "" when it is: a stainless
// grade of the list (EN 1993-1-4) in plate buckling (160) or local load introduction (163),
// whose checks hold the class limits, epsilon and reduction factors of carbon steel (EN 1993-1-5)
// where EN 1993-1-4 5.2 to 5.7 gives lower ones.  Fatigue (162) holds for stainless steel as
// EN 1993-1-9 1.1(4) says and is computed.
std::string Stainless_Steel_Refusal(const PositionRecord* record);
// "" when the position's grade and the material of its girder profile agree (as the window makes
// them); else the contradiction as the print list names it ("Fehler Werkstoff: Stahlsorte der
// Position (S235, ...) und Werkstoff des Trägerprofils (S355, ...) widersprechen sich", code page
// 850), which the batch run also says on standard error.  Such a position is not computed.
std::string Girder_Material_Contradiction(const PositionRecord* record);
// The reasons why the welds of 162's transverse stiffeners refuse the calculation, as the print
// list names them (code page 850; empty: none): a throat not given ("Fehler Quersteifen:
// Schweißnahtdicke a_st,qw nicht angegeben (erlaubt: ...)"), and with the categories of the tables
// an attachment longer than EN 1993-1-9 Table 8.4 detail 7 takes (l = t_st + 2 sqrt 2 a > 80 mm).
// The batch run says them on standard error as well.
struct TransverseWeldRefusal {
    std::string line;     // the list's line
    const char* message;  // the box's message
};
std::vector<TransverseWeldRefusal> Transverse_Weld_Refusals(const PositionRecord* record);
// The same for 162's longitudinal web stiffeners (the group on the web, the one the fatigue check
// takes): their weld toes lie a_st/cos(...) beside the stiffener, so a throat not given (0) would
// put the notch points on the stiffener's face: "Fehler Längssteifen: Schweißnahtdicke a_st nicht
// angegeben (erlaubt: ...)".  The batch run says it on standard error as well.
std::vector<TransverseWeldRefusal> Longitudinal_Weld_Refusals(const PositionRecord* record);
// Forgets the kept check of the girder profile (tests start clean with it).
void Reset_Kept_Girder_Check(void);

// One distance check of a bolted end plate after EN 1993-1-8 Table 3.3: an edge distance e (when
// |e| > 0.01) must reach 1.5 d0, a spacing p (when |p| > 0.01) 2.5 d0, d0 the hole diameter.  index
// 0 checks e2 / p2, 1 checks e1 / p1.  With a stream a failed value writes its line (every value
// with print_all), after the label when one is given.  1 when a distance is too small or the
// fastener is not a bolt, else 0.
int Check_Bolt_Spacing_Row(const FastenerRecord* fastener, int index, const char* label, double edge, double spacing,
                           FILE* stream, int print_all);
