// Stand-in for the print-list layout library.  Every operation writes one layout instruction
// into the print list as a line of its own, "#LAYOUT <operation> <arguments>" (see
// docs/print-list-format.md); the page layout reads these lines back.  The writers call the
// operations between paragraphs, after End_OLI_Paragraph has closed the open text, so every
// instruction starts at the beginning of a line.  A null stream writes nothing.
#pragma once

#include <cstdio>

void OLI_reserveSpaceCM(FILE* stream, float height);
void OLI_setYPositionCM(FILE* stream, int mode, float distance);
void OLI_setMarginsCM(FILE* stream, int mode, float left, float right);
void OLI_storeYPosition(FILE* stream, int slot);
void OLI_restoreYPosition(FILE* stream, int slot);
void OLI_setBookmark(FILE* stream, int flags, const char* text);
void OLI_setFlags(FILE* stream, unsigned flags);
void OLI_setLayout(FILE* stream, unsigned layout);
void OLI_setConvertionFlags(FILE* stream, int flags);
void OLI_pushMargins(FILE* stream);
void OLI_popMargins(FILE* stream, unsigned flags);
void OLI_resetMaxMargin(FILE* stream);
// Printable length of a print-list text: the byte 0xCE with its code character, and 0xCE "{"
// with everything up to the matching "}", do not count.
int MT_String_Length(const char* text);
