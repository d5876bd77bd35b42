// The values of a position read from its input file held to the ranges of their page fields
// (section_records/input_ranges.h): the reader refuses a file whose number lies outside,
// naming the field and its range, as the page refuses it when it is typed.
#pragma once

#include <string>

#include "variant_records/variant_records.h"

// Empty when every number of the record that a page shows lies in its field's range; else the
// first one outside, named for the engineer ("Trägerquerschnitt: b_fo = 99999 mm (erlaubt:
// größer als 0 und höchstens 5000 mm)", code page 850).  A field the page does not show for the
// record's choices may also hold 0.
std::string Position_Value_Out_Of_Range(const PositionRecord* r);

// The page fields of the transverse stiffeners' weld throats for the record's choices, one table
// for the girder page and the reader.  162 checks the weld toes of its stiffeners for fatigue:
// both welds exist (above 0 up to 250 mm), and a 0 read from a file (the page of earlier versions
// did not offer them) is a throat not given, for which the calculation is refused.  163's ribs
// carry the load through the web welds (above 0); at the flanges 0 is a rib not welded to them.
struct TransverseWeldFields {
    bool shown;   // the page shows both throats
    int web;      // the field of a_st,w (section_records/input_ranges.h)
    int flange;   // the field of a_st,f
    bool fatigue; // 162: a 0 is a throat not given
};
TransverseWeldFields Transverse_Weld_Fields(const PositionRecord* r);
