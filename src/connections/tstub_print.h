// Input print of the equivalent T-stubs: the T-stub in tension, the compressed T-stub (base
// plate or T-stub flange) and the note on rows of four bolts with the design source of the
// method.  They only read the records.  No state.
#pragma once

#include <cstdio>

#include "connections/compressed_tstub.h"
#include "connections/tstub_record.h"

// Plates, bolt, loads and the parameters of the check.  Nothing for a null record or stream;
// level goes to the plate and bolt descriptions.
void Print_TStub_Input(const TStubRecord* record, FILE* stream, int level);
// Plate, load and the parameters of the bearing check.  Nothing for a null record or stream.
void Print_Compressed_TStub_Input(const CompressedTStubRecord* record, FILE* stream, int level);
// The note that EN 1993-1-8 does not treat rows of four bolts and the design source of method
// (0, 1 or 2); connection_type 1 IH2, 0 IH4, other none.  Leaves one tab stop set.
void Print_Four_Bolt_Row_Note(int method, int connection_type, FILE* stream, int level);
// The design source of a four-bolt method; "" for other values.
const char* Get_Four_Bolt_Method_Source(int method);
