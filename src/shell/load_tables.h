// Load-combination tables of the position: the internal-force table (every variant) and the GZT
// table (ultimate limit state of the load-introduction variant), their allocation, the copy of one
// row, their section in the position input file with the crane-load block (table version 9), and
// the test whether a table carries any forces.
//
// File section (every line begins with a blank; names padded to 40 characters, blanks as '~'):
//    9
//    force_count, then per row its name and " N Vz My Vy Mz Mx"
//    F_z_Ed H_Ed a_R wheel_load_position s_s e_y forces_on_unstiffened_section n_y
//        check_location bottom_flange_reinforced x_e
//    gzt_count 0, then the GZT rows as above
//    F_z_Ed_uls H_Ed_uls
#pragma once

#include <cstdio>

#include "shell/position_operations.h"

enum {
    LOAD_TABLE_VERSION = 9,
    LOAD_TABLE_ROWS_MAX = 10000,  // rows of a table: the editors and imports stop there
};

// Clears the crane-load block, then makes the internal-force table max(count, 1) blank rows
// (max(count, 2) in the fatigue variant) and the GZT table count rows (for a count below 1: one
// row in the load-introduction variant, none elsewhere).  Blank rows: name " ", forces 0.
void Init_Load_Tables(PositionRecord* record, int count);
// Replaces the GZT table by count blank rows; gzt_count = count, rows null for a count below 1.
void Alloc_GZT_Load_Table(PositionRecord* record, int count);
// Frees both tables (counts 0, rows null).
void Free_Load_Tables(PositionRecord* record);
// Copies name and forces; nothing when either row is null.
void Copy_Load_Row(const LoadRow* source, LoadRow* destination);

// Writes the section; every name written is also cut to 40 characters and trimmed in memory, as a
// read would give it back.  0, or 1 for a null argument or a failed write.
int Write_Load_Tables(FILE* stream, PositionRecord* record);
// Reads a section of table versions 0 to 9 (and 9999 on) into the record; *table_version (when
// not null) gets the section's version.  0, or 1 on a missing or malformed item, a refused
// version, a row count above LOAD_TABLE_ROWS_MAX, a name longer than 47 characters or a force
// that is no finite number.  Rows are stored only as the file holds them: no count reserves
// memory before its rows have been read.
int Read_Load_Tables(FILE* stream, PositionRecord* record, int* table_version = nullptr);
// The row count of a table that the last Read_Load_Tables refused because it is above
// LOAD_TABLE_ROWS_MAX; 0 when that read refused no table for its length.
int Get_Refused_Load_Table_Rows(void);
// 1 when the internal-force table (which 0) or the GZT table (which non-zero) has a loaded row:
// the fatigue variant counts any row; plate buckling tests N, My and Vz only unless biaxial
// loading with the reduced-stress method is chosen; other variants test all six forces.
int Check_Load_Table_Nonzero(const PositionRecord* record, int which);
