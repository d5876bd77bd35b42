// The window of the connection module: one register per enabled joint kind of a connection job
// with the joint's input page, a recalculation after every committed change (the pages show the
// result lines of it), and the end dialog that saves the job.
//
// State: the sheet of the one job being edited (its view area, registers, the register in
// front), set up by Setup_Connection_Sheet and cleared by Reset_Connection_Sheet.
#pragma once

#include <string>

struct ConnectionJobRecord;

// Sets up the sheet over the screen for the job, loaded from path and with its print list at
// the base path: the joints linked to the job, their records in the pages' units, a first
// silent calculation; then the registers of the enabled kinds.  The job must outlive the loop.
void Setup_Connection_Sheet(ConnectionJobRecord* job, const char* path);
// The sheet's events until the end: 1 when the job was saved and the sheet ended, 0 ended
// without saving (also when the window went away).  A failed save is reported and the sheet
// stays open, so nothing entered is lost.  Afterwards the job's records are in file units again.
int Run_Connection_Loop(void);
// Writes the job's print list beside the job file (the base path with the print-list suffix),
// computing the job on the way; 1 when the list was written whole.
int Write_Connection_Print_List(ConnectionJobRecord* job, const std::string& title);
// The register captions, in the order of the joint kinds (bolted, welded, T-stub in tension,
// T-stub in compression).
const char* Connection_Register_Caption(int kind);
// The view area of the pages (-1 while no sheet is open).
int Get_Connection_View_Area(void);
void Reset_Connection_Sheet(void);
