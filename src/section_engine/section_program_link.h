// Link to the environment's cross-section program Z3-UVID: it is started as a child process with a
// section in the exchange file (section_exchange_file.h) and its answer becomes an imported
// section.  The program is $EXEC/Z3-UVID/S.EXE, its model editor $EXEC/Z3-UVID/Zevuzo.exe.
#pragma once

#include "section_engine/imported_sections.h"

// Switches the link on for the run (SELVInterfaceEnabled) and the thin-walled model's outline
// mode (DWQBOutlineMode) with it.
void Enable_SELV_Interface(void);
// 1 when EXEC is set and both the program and its model editor exist, else 0 (looked at anew on
// every call).
int Is_SELV_Model_Editor_Installed(void);
// 0 while the link is off; otherwise Is_SELV_Model_Editor_Installed, looked at once per run.
int Is_SELV_Model_Editor_Available(void);

// Runs the cross-section program in the given mode and waits for it.  A given entry whose type
// has a bit in common with mode is handed over in the exchange file.  Returns the entry filled
// with the program's answer (a new entry appended when none was given), the given entry unchanged
// (null when none) when the program left no answer, and null after the message
// "INSTALLATIONSFEHLER ?" when the program is missing.
ImportedSection* Run_SELV_Import(int mode, ImportedSection* entry);

// Name of the calling program handed to the cross-section program (default "D3-ADIZ", at most 99
// characters kept); returns the stored name, or null and no change for null.
const char* Set_SELV_Caller_Name(const char* name);

// Link off, the model-editor check forgotten, the caller name back to its default (tests).
void Reset_SELV_Link(void);
