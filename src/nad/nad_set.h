// The active national-annex parameter set and its catalogue.
//
// Every partial factor and national parameter of the checks comes from the one active set,
// through the accessors below.  The first accessor call of a run loads the set "Deutschland";
// a position, the selection sheet or Select_NAD_By_Name load another one.  The sets that can be
// chosen are the two shipped ones ("EC-Standardparameter" from %DATA%/NAD/Standard.NAD,
// "Deutschland" from %DATA%/NAD/Deutschland.NAD) and the user's own sets %DRAM%/NADS/<n>.NAD.
//
// When the chosen set's file cannot be read, the set holds the neutral defaults and the module
// says so: the name and label become those of the neutral set, the user is told (a message box
// outside the batch run) and Get_NAD_Refusal names the file, so that the callers compute nothing
// with the stand-in values (only a position that asks for the standard values is computed with
// them).  The name the user chose is kept as the position's binding (Get_Active_NAD_Name).
#pragma once

#include <cstdio>

#include "nad/nad_ec0_record.h"
#include "nad/nad_ec1_tables.h"
#include "nad/nad_ec2_record.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5_record.h"
#include "nad/nad_ec6_record.h"
#include "nad/nad_ec9.h"

enum {
    NAD_SET_NAME_SIZE = 100,     // 99 characters (as files and positions hold them) and the zero
    NAD_CATALOGUE_MAX = 300,     // two shipped sets and at most 298 user sets
    NAD_ACTIVE_NAME_MAX = 99,    // names in files and positions hold at most 99 characters, one line
    NAD_LABEL_SIZE = 64,
};

// One national-annex parameter set, one record per Eurocode part.  The EN 1991 load tables are
// heap blocks: only the active set holds their definitions (read once per run, at its first
// reset) and frees them in Reset_NAD_Module; every other set has none.
struct NADSet {
    int number;    // set number from the file header; 19 neutral; -1 before the first load
    int user_set;  // 1 when read from the user's folder; -1 before the first load
    int flags;     // flags word of the header: non-zero for sets after the German annex
    char name[NAD_SET_NAME_SIZE];
    NADEC0Record ec0;
    NADEC1Tables ec1;
    NADEC2Record ec2;
    NADEC3Record ec3;
    NADEC5Record ec5;
    NADEC6Record ec6;
    NADEC9Record ec9;
};

// The two shipped sets stand first in the catalogue; the user's sets follow.
enum { NAD_CATALOGUE_STANDARD = 0, NAD_CATALOGUE_GERMANY = 1, NAD_CATALOGUE_SHIPPED = 2 };

struct NADCatalogue {
    int count;
    int set_number[NAD_CATALOGUE_MAX];
    int user_file[NAD_CATALOGUE_MAX];  // 0 shipped, n for %DRAM%/NADS/<n>.NAD
    char* name[NAD_CATALOGUE_MAX];     // heap, owned by the catalogue
};

// Problems of the last load, as bits.
enum {
    NAD_PROBLEM_SET_NOT_FOUND = 1,   // the chosen name is not in the catalogue: "Deutschland"
    NAD_PROBLEM_FILE_UNREADABLE = 2, // missing or damaged set file: neutral defaults
    NAD_PROBLEM_FILE_NEWER = 4,      // set file of a newer program: neutral defaults
    NAD_PROBLEM_OWN_VALUES = 8,      // an old position block that equals no set: its own values
};

// Non-zero: progress lines on standard output.  No operation of this program sets it.
extern int NADTraceSwitch;

// Accessors: each runs the lazy start first and never returns null.
NADEC0Record* Get_NAD_EC0(void);
NADEC1Tables* Get_NAD_EC1_Tables(void);
NADEC2Record* Get_NAD_EC2(void);
NADEC3Record* Get_NAD_EC3(void);
NADEC5Record* Get_NAD_EC5(void);
NADEC6Record* Get_NAD_EC6(void);
NADEC9Record* Get_NAD_EC9(void);
int Get_NAD_Set_Flags(void);
// Name of the set whose values are in force: the chosen name, or "EC-Standardparameter" when
// the chosen set's file could not be read.
const char* Get_NAD_Name(void);
// Set number of the catalogue entry in force (19 when the neutral defaults stand in).
int Get_NAD_Number(void);
// Get_NAD_Name for dialogs and the print list; a user set's name gets " (benutzerdefiniert)"
// (cut to 63 characters).  One static text.
const char* Get_NAD_Label(void);
// Name that the user or the position chose (after the lazy start); the position stores it.
const char* Get_Active_NAD_Name(void);

// Makes the name (one line, as every name this module keeps) the chosen one without loading it;
// the next Load_Active_NAD_Set loads it.  Null: "Deutschland".
void Set_Active_NAD_Name(const char* name);

// Makes the named set active and loads it (the name may be one this module keeps; it counts up to
// its first line break; null: "Deutschland"; "lokale Definitionen" of old
// positions stands for the position's own values when its old block equals no set, else for
// "Deutschland").  A name that is not in the catalogue loads "Deutschland"
// and shows the warning sheet (not in the batch run).  Returns 0, or for a null name the result
// of Load_Active_NAD_Set, or the warning sheet's result.
int Select_NAD_By_Name(const char* name);
// Rebuilds the catalogue (shipped entries, then %DRAM%/NADS/1.NAD, 2.NAD, ... up to the first
// gap; each name cut to its first line, as every name this module keeps); sets the active name
// to "Deutschland" when none is set; returns the active name.
const char* Scan_NAD_Catalogue(void);
// Loads the set of the active name; 1 when its set file was read (or the position's own values
// were taken), else 0 (the neutral defaults then stand, under their own name, and the problem is
// noted for the print list).
int Load_Active_NAD_Set(void);
// 1 while the set in force holds the own values of a position's old block, else 0.
int Is_Own_NAD_Set_Active(void);
// The neutral defaults: number 19, flags 0, name "EC-Standard", every record reset (the load
// tables get the values of "EC-Standardparameter").
void Set_NAD_Neutral_Defaults(NADSet* set);

// The warning sheet "Warnung" about a set that cannot be found: outside the batch run a box
// with both names; in the batch run nothing.  Returns 0 (OK).
int Show_NAD_Warning_Sheet(const char* requested_name, const char* active_name);

// Bits NAD_PROBLEM_* of the last load (0 when the chosen set was read soundly), and the texts
// that tell them in the print list: fills texts[0..n-1], returns n (at most 2; the own values of
// an old block come without any other problem).
int Get_NAD_Load_Problems(void);
int Get_NAD_Load_Notices(const char* texts[2]);

// The set asked for (by the position, the job or the user) could not be had: its file is missing,
// unreadable, damaged or of a newer program, or it is not in the catalogue of this computer.
// Other values stand in for it, so nothing may be computed as if it held: returns the problem
// (NAD_PROBLEM_FILE_UNREADABLE or NAD_PROBLEM_FILE_NEWER: the neutral values stand; else
// NAD_PROBLEM_SET_NOT_FOUND: "Deutschland" stands) and gives the set's name (code page 850), the
// file tried (bytes as given; "" when no file was tried) and the reason in code page 850
// ("fehlt", "ist nicht lesbar", "ist beschädigt", "stammt von einer neueren Programmversion",
// "ist auf diesem Rechner nicht vorhanden").  Returns 0 when the set was read, when own values of
// an old position stand, and when "EC-Standardparameter" was asked for and its file could not
// be read: the neutral values that stand in are the standard values.  Any output may be null.
int Get_NAD_Refusal(const char** name, const char** path, const char** reason);
// The refusal as one sentence without end mark, code page 850 with the path as given:
// 'Datei des nationalen Anhangs "Deutschland" <path> fehlt'; "" when Get_NAD_Refusal gives 0.
// One static text.
const char* Get_NAD_Refusal_Text(void);

// Read access for tests and tools.
const NADSet* Get_Active_NAD_Set(void);
const NADCatalogue* Get_NAD_Catalogue(void);
// Back to the start state: no active name, empty catalogue, set not loaded, no problems.
void Reset_NAD_Module(void);
