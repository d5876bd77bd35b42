// Result records of export files: lists of values keyed by seven numbers, each introduced by the
// mark line "<RXP", found by key filters, their values named through two constant descriptor
// tables (kinds 0 and 2: displacements ul..vn, forces N..M, kmod; kinds 1 and 3: ur..vt,
// AP/AM components, kmod), and the parameter object that a result key names in a block record.
#pragma once

#include <cstdio>

#include "base/export_objects.h"

struct PointerArray;

enum { RVQ_RESULT_KEYS = 7, RVQ_RESULT_DESCRIPTORS = 13 };

struct ResultDescriptor {
    const char* name;  // code page 850
    const char* unit;
    int key;
};

struct ResultDescriptorTable {
    int count;
    const ResultDescriptor* entries;
};

// Key (-1 = unset; ID, type, ..., result kind 0-3), values, and a table that overrides the
// table of the kind when set.
struct RVQExportResult {
    int key[RVQ_RESULT_KEYS];
    RVQParamList list;
    const ResultDescriptorTable* descriptors;
};

// New record (key -1, empty list, no table); null when memory is short.
RVQExportResult* Create_RVQExport_Result(void);
int Init_RVQExport_Result(RVQExportResult* result);
// Key -1 and an empty list; the table stays.
int Reset_RVQExport_Result(RVQExportResult* result);
int Resize_RVQExport_Result(RVQExportResult* result, int int_count, int real_count, int text_count);
void Clear_RVQExport_Result(RVQExportResult* result);
void Free_RVQExport_Result(RVQExportResult* result);
// Number i of a key for 0 <= i <= 6, else 0.
int Get_RVQExport_Result_Key(const int* key, int i);
int Get_RVQExport_Result_Int(const RVQExportResult* result, int i);
double Get_RVQExport_Result_Real(const RVQExportResult* result, int i);
const char* Get_RVQExport_Result_Text(const RVQExportResult* result, int i);
// 0 without a record key, 1 without a filter; else 1 when each filter number is -1 or equal.
int Match_RVQExport_Result_Key(const int* key, const int* filter);
int Write_RVQExport_Result_Mark(FILE* file);
int Find_RVQExport_Result_Mark(FILE* file, int from_start);
// The seven numbers joined by "|" and a line end.
int Write_RVQExport_Result_Key(FILE* file, const int* key);
// Numbers up to the line end, joined by "|" (missing ones -1); any other character fails.
int Read_RVQExport_Result_Key(FILE* file, int* key);
int Write_RVQExport_Result(FILE* file, const RVQExportResult* result);
// The next record whose key matches the filter (any without one) gets its values read; 0 when
// there is none or a key line is malformed.  The record's list must hold no storage.
int Read_RVQExport_Result(FILE* file, const int* filter, RVQExportResult* result);
// Table of a kind (0/2 and 1/3), null otherwise; of a record by its seventh key number.
const ResultDescriptorTable* Get_Result_Descriptor_Table(int kind);
const ResultDescriptorTable* Get_RVQExport_Result_Descriptors(const RVQExportResult* result);
int Find_Result_Descriptor_Index(const ResultDescriptorTable* table, int key);
const ResultDescriptor* Find_Result_Descriptor_Entry(const ResultDescriptorTable* table, int key);
// out[i] = the real whose descriptor has keys[i] (0 when none), or real i without keys.  0 without
// a record (out zeroed), without out, or with keys but no table.
int Get_RVQExport_Result_Values(const RVQExportResult* result, const int* keys, int n, double* out);
// Real 12 / integer 0 of a record of kind 2 or 3; else 0.
double Get_RVQExport_Result_Kmod(const RVQExportResult* result);
int Get_RVQExport_Result_Number(const RVQExportResult* result);
// First parameter object of the array whose type is the key's second and ID the key's first
// number; none: a console line and null.
RVQExportObject* Find_RVQExportParam_Obj(const int* key, const PointerArray* objects);
// The same by type and ID, without the console line.
RVQExportObject* Find_RVQExportParam_By_Id(int type, int id, const PointerArray* objects);
