// Plate elements for c/t classification: maximal straight chains of lines through nodes where
// exactly two lines continue each other, with their support kind (free or supported ends),
// flat width c (fillets and node regions removed when outlines exist) and mean thickness t,
// stored in every line of the element.
#pragma once

#include "section_engine/dwqb_model.h"

// Element kinds: bit 1 start supported, bit 2 end supported (0 both free ... 3 both
// supported); negated in every line of an element but the first one found; -2 a shear line.
enum {
    DWQB_ELEMENT_BOTH_FREE = 0,
    DWQB_ELEMENT_START_SUPPORTED = 1,
    DWQB_ELEMENT_END_SUPPORTED = 2,
    DWQB_ELEMENT_BOTH_SUPPORTED = 3,
    DWQB_ELEMENT_SHEAR_LINE = -2,
};
