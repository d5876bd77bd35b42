// Hand-over of a set's flags word to its parts.  Internal to the folder.
#pragma once

struct NADSet;

// Stores the set's flags word in every part that keeps one and lets the EN 1991 tables drop the
// table the flags word excludes.
void Apply_NAD_Set_Flags(NADSet* set);
