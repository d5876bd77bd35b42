// Free texts of the user (the preliminary remarks) written into the print list wrapped to a
// pixel width of the current screen font.
#pragma once

#include <cstdio>

// Wrap width of the print-list writer in pixels (600 at start).
extern int CommentWrapWidth;

// Writes the text line by line through Write_OLI_Line ("%s"): each line is the longest prefix
// whose pixel width (current font) does not exceed CommentWrapWidth, broken after the last
// blank that fits, or in front of the first character that does not fit when there is no blank.
// Every line ends with a line feed; an empty line is written as " \n" so that it stays visible.
// Nothing for a null stream or text.
void Write_Wrapped_Text_to_OLI(FILE* stream, const char* text);
