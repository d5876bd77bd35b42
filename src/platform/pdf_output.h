// cairo's output of the PDF: the fixed-point decimal conversion ("%.Nf") that cairo writes every
// coordinate, width and text matrix of a page with, done on whole numbers (the C library's
// conversion is exact but general, big-number arithmetic, a third of a renderer run; this one
// gives the same characters for the numbers a page holds and says when it cannot), and the
// compression level of its streams.
#pragma once

#include <cstddef>

// Writes v with `precision` digits after the point (0 to 18: no point for 0) into out, as
// printf's "%.*f" does in the C locale and the default rounding (the exact value rounded to
// nearest, a tie to the even digit; "-" for every negative value and -0).  Returns the length
// written (a terminating NUL after it), or -1 and writes nothing where v is not finite, its
// magnitude is 2^53 or more, or the text with its NUL needs more than size bytes.
int Format_Pdf_Fixed(char* out, std::size_t size, double v, int precision);

// The level cairo's streams are compressed with in this build: 3 where cairo is linked in (its
// default level handed on, platform/pdf_output.cpp), else zlib's default, 6.
int Pdf_Deflate_Level(void);
