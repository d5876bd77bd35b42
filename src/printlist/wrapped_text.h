// Free texts of the user (the preliminary remarks) written into the print list wrapped to a
// pixel width of the current screen font.
#pragma once

#include <cstddef>
#include <cstdio>

// Wrap width of the print-list writer in pixels (600 at start).
extern int CommentWrapWidth;

// Writes the text line by line through Write_OLI_Line ("%s"): each line is the longest prefix
// whose pixel width (current font) does not exceed CommentWrapWidth, broken after the last
// blank that fits, or in front of the first character that does not fit when there is no blank.
// Every line ends with a line feed; an empty line is written as " \n" so that it stays visible.
// Nothing for a null stream or text.
void Write_Wrapped_Text_to_OLI(FILE* stream, const char* text);

// The end of the line that starts at pos of the text (length bytes) when lines are wrapped to
// width pixels in the font (-1: the current font): after the last blank that fits, else in front
// of the first character that does not fit (at least one character), else at the line feed or
// the text's end.  *too_wide tells whether the line was broken for its width; the caller skips a
// line feed at the end only when it was not.
std::size_t Wrapped_Line_End(const char* text, std::size_t length, std::size_t pos, int width, int font,
                             bool* too_wide);
