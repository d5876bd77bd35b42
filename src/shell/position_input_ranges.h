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
