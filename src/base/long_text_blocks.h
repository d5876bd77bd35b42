// Long texts in record files: a free multi-line text (a remark, a comment, an object's
// description) held as one heap string and stored as "TXB<length>" followed by pieces of at most
// 100 bytes between the bytes 0xAE and 0xAF, one piece per line, with every line end of the text
// written as the byte 0x01.  Texts come from the runtime allocator (malloc/free).
#pragma once

#include <cstdio>

enum { TEXT_BLOCK_PIECE = 100, TEXT_BLOCK_MAX_PIECES = 100000 };

// Writes the head and the pieces; a null or empty text is the head "TXB0" alone.
void Write_Text_Block(FILE* stream, const char* text);
// Skips blanks and line ends, expects "TXB<n>" with n > 0 and joins the pieces that follow into
// a new text of at most n bytes (shorter when the pieces run out first).  Null for no block, a
// malformed head, a length of 0 or less, no text in the pieces, or a failed allocation; the
// stream keeps what was read.
char* Read_Text_Block(FILE* stream);
// New zero-filled block of n + 1 bytes with at most n bytes of text; a null text gives one line
// end (n >= 1).  Null when memory is short or n < 0.
char* Copy_Text_Block(const char* text, int n);
// Length + 1, or 0 for null.
int Get_Text_Block_Size(const char* text);
// Frees a non-null text; returns null so that a caller frees and clears in one statement.
char* Free_Text_Block(char* text);
