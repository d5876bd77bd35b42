// Numbers of the national-annex sections as the writers put them into a file: each real with the
// decimals of its place when those hold it exactly, else with as many significant digits as
// reading it back needs, so that a save never changes a value.  The records of old position
// blocks are matched against the definitions of the old store by their values, so a value that
// a save moved would bind the position to another set at its next load.  Internal to the folder.
#pragma once

#include <cstdio>
#include <string>

// The value with the given decimals, or with more digits when those do not hold it exactly.
std::string Exact_Number_Text(double value, int decimals);

// Writes like std::fprintf for the conversions %d, %s, %f, %lf and %.<n>f (and %%), except that a
// real stands as Exact_Number_Text gives it (six decimals for %f and %lf).  The number of bytes
// written, negative on a write error.
int Fprintf_Exact(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
