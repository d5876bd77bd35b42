// Display options of the national-annex tables and the application catalogue.  The applications
// of the environment declare in %EXEC%/<folder>/APP<number>.DEF which rules of each Eurocode
// part they use; the print tables show only those rules of the running application, or all
// rules when it declares none.
#pragma once

enum { APPLICATION_CATALOGUE_MAX = 300 };

struct ApplicationCatalogueEntry {
    char* name;             // "#NAME" text or the folder name, upper case (heap)
    char* service_text;     // "#GROUP", else "#SERVICE", else "Bauteil" (heap)
    char* rule_strings[10]; // per Eurocode part 0..9: '0' hides a rule, any other character shows it
    int application_number; // from the file name APP<number>.DEF
    int rules_flag;         // 1 when the rule strings were read ("#NADS" negative)
};

struct ApplicationCatalogue {
    int count;
    ApplicationCatalogueEntry entries[APPLICATION_CATALOGUE_MAX];
};

struct NADDisplayOptions {
    int optimise;            // 1: only the rules of the chosen entry; 0: all rules
    int chosen_index;
    int chosen_application;  // -1 until chosen, 0 when none
    int show_all;            // 1 when no application was chosen
    int scanned;             // 1 once the catalogue was read in this run
};

// The eleven switches of the EN 1993 tables; S[k] is switch Sk (rule position 10 - k).
struct EC3DisplaySwitches {
    int S[11];
};

// Reads the catalogue once per run (again at the next call when EXEC is missing or holds no
// folder), then chooses the running application's entry.
void Scan_Application_Catalogue(void);
// Application number of the display options; the first call after a scan chooses the entry of
// the running application (CurOb_Application_Number) or none (0, all rules shown).
int Select_Display_Application(void);
// 1 when rule position of part index (0..9) is shown: all rules without a chosen entry, an index
// above 9 or an entry without a rule string for the part; 0 for a position beyond the string or
// a '0' there.
int Is_Rule_Shown(int index, int position);
// 1 when all rules are shown or the chosen entry carries rule strings.
int Has_Rule_Strings(void);
// Clears and recomputes the EN 1993 switches; returns them.
const EC3DisplaySwitches* Compute_EC3_Display_Switches(void);

// Takes the display options chosen on the sheet: optimise 1 shows only the rules of catalogue
// entry chosen_index (its application number becomes the chosen application), optimise 0 (or an
// index outside the catalogue) all rules.
void Set_NAD_Display_Choice(int optimise, int chosen_index);
// The sheet "Darstellungsoptionen": all rules, or the display optimised for one application of
// the catalogue.  1 after OK (the choice taken), 0 after cancel (the options unchanged).
int Edit_NAD_Display_Options(void);
// Forgets where the user left the sheet (tests).
void Reset_NAD_Display_Options_Sheet(void);

// Read access for tests and tools.
const ApplicationCatalogue* Get_Application_Catalogue(void);
const NADDisplayOptions* Get_NAD_Display_Options(void);
// Frees the catalogue and returns the options to their start state.
void Reset_NAD_Display_Options(void);
