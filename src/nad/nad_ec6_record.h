// EN 1996-1-1 (masonry) part of a national-annex set: the partial factors gamma_M of masonry
// for the ultimate limit state in three design situations and for the serviceability limit state.
#pragma once

#include <cstdio>

struct NADEC6Record {
    int flags;                  // flags word of the set; non-zero for a German-annex set
    double gamma_M_persistent;  // persistent and transient design situation, 2.4.3(1)
    double gamma_M_accidental;  // accidental design situation
    double gamma_M_seismic;     // seismic design situation
    double gamma_M_sls;         // serviceability limit state, 2.4.4
};

// Neutral values (flags 0, 1.50 / 1.50 / 1.50 / 1.00); returns the record, null for null.
NADEC6Record* Reset_NAD_EC6(NADEC6Record* record);
// Values of the German annex (flags 1, 1.50 / 1.30 / 1.20 / 1.00); returns the record.
NADEC6Record* Set_NAD_EC6_NA_DE_Defaults(NADEC6Record* record);
// Stores the set's flags word.
void Apply_NAD_Flags_EC6(NADEC6Record* record, int flags);
// Writes the section content: " 1", " <flags>", then the four factors on one line.  The result
// of the last write (negative on a write error, then nothing more is written); 0 for null.
int Write_NAD_EC6(FILE* stream, const NADEC6Record* record);
// Reads the section content from the current position.  Every factor that the section does not
// carry, and every factor outside its range (Is_NAD_Partial_Factor), keeps its neutral value, so
// a short section never leaves a gamma_M of 0.  Returns 0 when all values were read, 1 for a short or damaged section
// (also for a null argument, which changes nothing), 2 for a section of a newer version than 1.
int Read_NAD_EC6(FILE* stream, NADEC6Record* record);
// 1 when both exist, their flags are equal and each factor differs by at most 0.0001; else 0.
int Equal_NAD_EC6(const NADEC6Record* a, const NADEC6Record* b);
// Copies flags and the four factors (destination first); nothing when either is null.
void Copy_NAD_EC6(NADEC6Record* destination, const NADEC6Record* source);
