// Catalogue ids of materials for the cross-section library: the grade of the steel-grade list or
// of the grade catalogue, or the user grade that holds a material with its own strengths.
//
// State: the two user-grade numbers of the library's grade catalogue, -1 until the section
// descriptor registers a user grade: UserGradeNumberList (materials of the steel-grade list; id
// with 0x18000) and UserGradeNumberCatalogue (materials of the grade catalogue; id with 0x8000).
#pragma once

#include "section_records/material_record.h"

extern int UserGradeNumberList;
extern int UserGradeNumberCatalogue;

// The library's id of the material: list steel with its own strengths or the grade one past the
// list the list user grade, else the list grade's catalogue id with 0x10000; catalogue steel with
// its own strengths the catalogue user grade, else the grade's catalogue id; -1 for aluminium, for a
// grade without a catalogue id and while the user grade is not registered.
int Get_Material_Grade_Id(const MaterialRecord* material);
// Both user-grade numbers back to -1 (tests).
void Reset_Material_Grade_Ids(void);
