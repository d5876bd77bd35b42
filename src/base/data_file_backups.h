// Backups of the data being edited: the ".bak" backup written while a position is edited, the
// ".clcbak" backup of the calculated state and the ".cmp" file that the current data are written
// to for comparison, through a reader and a writer that the caller sets.  After an interrupted
// run the ".bak" backup is offered for recovery.  File helpers: existence, byte comparison, copy.
//
// State: the reader, the writer, five paths (".bak", ".clcbak", ".cmp", the data file and a
// second file) and the backup switch, on at start.  With the switch off every backup operation
// answers 1 and deletes nothing.  A result of 1 means that nothing was done or that files differ.
#pragma once

#include <cstdio>

enum { DATAFILE_BACKUP_PATH_MAX = 287 };

// Reads the data from an open file (the caller closes it); 0 on success.
typedef int (*DataFileReader)(FILE* file);
// Writes the current data to an open file; 0 on success.
typedef int (*DataFileWriter)(FILE* file);
// Reads the data from an open file whose path is given (the caller closes it); 0 on success.
typedef int (*DataFilePathReader)(FILE* file, const char* path);

// Forgets functions and paths, switch on, frees the paths of Copy_File_Under_Base_Path.
void Reset_DataFile_Backups(void);
// Stores the functions and the paths folder + name + ".bak", ".clcbak", ".cmp"; the data file
// and the second file as given (null: none).  A path longer than 287 characters is not stored:
// every operation on it then fails.
void Set_DataFile_Backup(DataFileReader reader, DataFileWriter writer, const char* folder, const char* name,
                         const char* data_file, const char* second_file);
// The same with the data file and the second file named inside the folder.
void Set_DataFile_Backup_In_Dir(DataFileReader reader, DataFileWriter writer, const char* folder,
                                const char* name, const char* data_file_name, const char* second_file_name);
void Disable_DataFile_Backup(void);
int DataFile_Backup_Exists(void);

// With a writer and the switch on: writes the current data whole into path (a failed write
// leaves an existing file as it was) and returns the writer's result (1 when the file could not
// be written); else 1.
int Write_DataFile_Backup_To(const char* path);
int Write_DataFile_Bak(void);
int Write_DataFile_Clcbak(void);
// The ".bak" file opened for reading, or null.
FILE* Open_DataFile_Bak(void);
// Opens path for reading, hands it to the reader, closes it; the reader's result, else 1.
int Read_DataFile_With(DataFilePathReader reader, const char* path);
// The same for the ".bak" / ".clcbak" file.
int Read_DataFile_Bak(DataFileReader reader);
int Read_DataFile_Clcbak(DataFileReader reader);

// 1 when the switch is off, a file is missing or unreadable, or the bytes differ; 0 when equal.
int Compare_Files(const char* path1, const char* path2);
// Writes the current data into ".cmp" and compares it with path (1 when the write fails).
int DataFile_Differs_From(const char* path);
int DataFile_Differs_From_Bak(void);
int DataFile_Differs_From_File(void);
// 1 when a second file is named but does not exist; else the comparison with ".clcbak".
int DataFile_Differs_From_Clcbak(void);
// With the switch on, delete ".bak" / ".clcbak" / all three backups.  0.
int Remove_DataFile_Bak(void);
int Remove_DataFile_Clcbak(void);
int Remove_DataFile_Backups(void);
// Called when a position's data are opened.  No ".bak": 0.  When the ".bak" equals the current
// data the backups are deleted: 0.  Else the user is asked whether to load the temporary backup:
// no gives 0 and deletes the backups; yes reads it with the reader - the backups are deleted when
// it was read completely (0); when it cannot be read the error message is shown, the backups
// stay for another attempt and the result is 1.
int Check_DataFile_Recovery(void);

int File_Exists(const char* path);
// Byte copy of source into destination, written whole; 1 when a file cannot be opened, read or
// written (the destination then stays as it was), else 0.
int Copy_File(const char* destination, const char* source);
// Both names taken under the base path of the position (the full paths are kept until the next
// call); the copy's result, 1 when a name does not fit.
int Copy_File_Under_Base_Path(const char* destination_name, const char* source_name);
