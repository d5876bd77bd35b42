// The values of one national-annex set by Eurocode: a small sheet with one button per part
// (EN 1990, 1992, 1993, 1995, 1996) that opens that part's editor, and "Schließen".  It is the
// editor that the selection sheet's button "Werte" opens.
#pragma once

struct NADSet;

// file_number 0: a shipped set, its parts shown read-only; above 0: the own set DRAM/NADS/<n>.NAD
// whose editors store it when confirmed.  Returns 1 when any part was stored.
int Edit_NAD_Set_Parts(NADSet* set, int file_number);
