// Catalogue ids of materials for the cross-section library.
//
// State: UserGradeNumberList and UserGradeNumberCatalogue, -1 until registered.
#include "section_records/material_grade_ids.h"

int UserGradeNumberList = -1;
int UserGradeNumberCatalogue = -1;

namespace {

// A user grade's id, or -1 while its number is not registered.
int User_Grade_Id(int number, int bits) { return number < 0 ? -1 : number | bits; }

}  // namespace

int Get_Material_Grade_Id(const MaterialRecord* material) {
    if (material == nullptr) return -1;
    switch (material->kind) {
        case 0:
            if (material->user_values || material->grade == STEEL_GRADE_LIST_COUNT)
                return User_Grade_Id(UserGradeNumberList, 0x18000);
            if (Get_Steel_Grade_Library_Id(material->grade) < 0) return -1;
            return Get_Steel_Grade_Library_Id(material->grade) | 0x10000;
        case 1:
            if (material->user_values) return User_Grade_Id(UserGradeNumberCatalogue, 0x8000);
            return Get_Steel_Grade_Library_Id(material->grade);
        default: return -1;
    }
}

void Reset_Material_Grade_Ids(void) { UserGradeNumberList = UserGradeNumberCatalogue = -1; }
