// Steel grade catalogue: three built-in tables of 53 grades (constant for the run) and a list
// of user grades owned by the catalogue.
//
// The first and second table (family 1) are equal and hold the strengths of EN 10025 and the
// related product standards; the third table (family 0, the material records' ids) keeps the
// older values with f_y 240 and 360 for the S235 and S355 rows.  The user list holds records
// with their own copy of the name; its capacity grows to count + 10 when it is full, and
// pointers into it stay valid until the next change of the list.
#include "catalogues/steel_grades.h"

#include <cmath>
#include <cstring>

#include "base/base.h"
#include "platform/platform.h"
#include "catalogues/user_grades.h"

static_assert(STEEL_GRADE_USER_BIT == USER_GRADE_BIT, "steel user grades are kept in the shared list form");

namespace {

const char kUnknownName[] = "?????";

struct GradeRow {
    const char* name;
    double f_y, f_y_above, limit, t_max, f_u, factor;
};

// Family 1 (first and second table).
const GradeRow kBaseRows[STEEL_GRADE_ROWS] = {
    {"S235JR (St37-2)", 235, 215, 40, 100, 360, 0.95},
    {"S235JRG1 (USt37-2)", 235, 215, 40, 100, 360, 0.95},
    {"S235JRG2 (RSt37-2)", 235, 215, 40, 100, 360, 0.95},
    {"S235J0 (St37-3)", 235, 215, 40, 100, 360, 0.95},
    {"S355J0 (St52-3)", 355, 335, 40, 80, 490, 0.8},
    {"S235", 235, 215, 40, 100, 360, 0.95},
    {"S275", 275, 255, 40, 80, 430, 0.95},
    {"S355", 355, 335, 40, 80, 490, 0.8},
    {"S275 N/NL", 275, 255, 40, 80, 390, 0.95},
    {"S275 M/ML", 275, 255, 40, 80, 370, 0.95},
    {"S355 N/NL", 355, 335, 40, 80, 490, 0.8},
    {"S355 M/ML", 355, 335, 40, 80, 470, 0.8},
    {"S460 N/NL", 460, 430, 40, 80, 540, 0.6},
    {"S460 M/ML", 460, 430, 40, 80, 540, 0.6},
    {"S 240 GP", 240, 215, 40, 80, 340, 0.95},
    {"S 270 GP", 270, 250, 40, 80, 410, 0.95},
    {"S 320 GP", 320, 295, 40, 80, 440, 0.95},
    {"S 355 GP", 355, 330, 40, 80, 480, 0.8},
    {"S 390 GP", 390, 365, 40, 80, 490, 0.8},
    {"S 430 GP", 430, 400, 40, 80, 510, 0.6},
    {"St Sp 460", 460, 430, 40, 80, 550, 0.6},
    {"St Sp 500", 500, 460, 40, 80, 590, 0.6},
    {"FK 3.6", 180, 180, 80, 80, 300, 0.6},
    {"FK 4.6", 240, 240, 80, 80, 400, 0.6},
    {"FK 4.8", 320, 320, 80, 80, 400, 0.6},
    {"FK 5.6", 300, 300, 80, 80, 500, 0.6},
    {"FK 5.8", 400, 400, 80, 80, 500, 0.6},
    {"FK 8.8", 640, 640, 80, 80, 800, 0.6},
    {"FK 10.9", 900, 900, 80, 80, 1000, 0.6},
    {"S235 (1052)", 240, 215, 40, 100, 360, 0.95},
    {"S275 (1052)", 275, 255, 40, 80, 430, 0.95},
    {"S355 (1052)", 360, 335, 40, 80, 510, 0.8},
    {"S450", 440, 410, 40, 80, 550, 0.6},
    {"S420 N/NL", 420, 390, 40, 80, 520, 0.6},
    {"S420 M/ML", 420, 390, 40, 80, 520, 0.6},
    {"S220GD", 220, 220, 40, 100, 300, 0.6},
    {"S250GD", 250, 250, 40, 100, 330, 0.6},
    {"S280GD", 280, 280, 40, 100, 360, 0.6},
    {"S320GD", 320, 320, 40, 100, 390, 0.6},
    {"S350GD", 350, 350, 40, 100, 420, 0.6},
    {"S390GD", 390, 390, 40, 100, 460, 0.6},
    {"S420GD", 420, 420, 40, 100, 480, 0.6},
    {"S450GD", 450, 450, 40, 100, 510, 0.6},
    {"S550GD", 550, 550, 40, 100, 560, 0.6},
    {"S420", 420, 390, 40, 80, 490, 0.6},
    {"S460", 460, 410, 40, 80, 510, 0.6},
    {"S500", 500, 450, 40, 80, 580, 0.6},
    {"S550", 550, 500, 40, 80, 600, 0.6},
    {"S600", 600, 550, 40, 80, 650, 0.6},
    {"S620", 620, 560, 40, 80, 700, 0.6},
    {"S650", 650, 560, 40, 80, 700, 0.6},
    {"S690", 690, 630, 40, 80, 770, 0.6},
    {"S700", 700, 630, 40, 80, 750, 0.6},
};

// Rows in which the third table (family 0) differs from the first.
struct ThirdTableRow {
    int index;
    GradeRow row;
};
const ThirdTableRow kThirdTableRows[] = {
    {0, {"S235JR (St37-2)", 240, 215, 40, 100, 360, 0.95}},
    {1, {"S235JRG1 (USt37-2)", 240, 215, 40, 100, 360, 0.95}},
    {2, {"S235JRG2 (RSt37-2)", 240, 215, 40, 100, 360, 0.95}},
    {3, {"S235J0 (St37-3)", 240, 215, 40, 100, 360, 0.95}},
    {4, {"S355J0 (St52-3)", 360, 335, 40, 80, 490, 0.8}},
    {5, {"S235 (St37)", 240, 215, 40, 100, 360, 0.95}},
    {6, {"S275 (St44)", 275, 255, 40, 80, 410, 0.95}},
    {7, {"S355 (St52)", 360, 335, 40, 80, 490, 0.8}},
    {8, {"S275 N/NL", 275, 255, 40, 80, 370, 0.95}},
    {10, {"S355 N/NL", 360, 335, 40, 80, 470, 0.8}},
    {11, {"S355 M/ML", 360, 335, 40, 80, 450, 0.8}},
    {12, {"S460 N/NL", 460, 430, 40, 80, 550, 0.6}},
    {13, {"S460 M/ML", 460, 430, 40, 80, 530, 0.6}},
};

SteelGradeRecord Make_Record(int id, const GradeRow& row) {
    return {id, row.name, 210000.0, 81000.0, 0.3, 1.2e-05,
            row.f_y, row.f_y_above, row.limit, row.t_max, row.f_u, row.factor};
}

struct BuiltInTables {
    SteelGradeRecord first[STEEL_GRADE_ROWS];
    SteelGradeRecord second[STEEL_GRADE_ROWS];
    SteelGradeRecord third[STEEL_GRADE_ROWS];
    SteelGradeRecord fallback_first, fallback_second, fallback_third;
};

const BuiltInTables& Tables() {
    static const BuiltInTables tables = [] {
        BuiltInTables t{};
        for (int i = 0; i < STEEL_GRADE_ROWS; ++i) {
            t.first[i] = Make_Record(0x10000 | i, kBaseRows[i]);
            t.second[i] = t.first[i];
            t.third[i] = Make_Record(i, kBaseRows[i]);
        }
        for (const ThirdTableRow& r : kThirdTableRows) t.third[r.index] = Make_Record(r.index, r.row);
        t.fallback_first = Make_Record(STEEL_GRADE_ROWS, {kUnknownName, 235, 215, 40, 80, 360, 0.95});
        t.fallback_second = Make_Record(STEEL_GRADE_ROWS, {kUnknownName, 235, 215, 40, 100, 360, 0.95});
        t.fallback_third = Make_Record(STEEL_GRADE_ROWS, {kUnknownName, 240, 215, 40, 100, 360, 0.95});
        return t;
    }();
    return tables;
}

int table_switch = 0;

UserGradeList<SteelGradeRecord> users;

void Free_Name(SteelGradeRecord& record) {
    if (record.name != nullptr && record.name != kUnknownName)
        Free_Mem(MEM_HERE, const_cast<char*>(record.name));
    record.name = nullptr;
}

}  // namespace

int Set_Steel_Grade_Table_Switch(int value) {
    int previous = table_switch;
    table_switch = value;
    return previous;
}

int Get_Steel_Grade_Table_Switch(void) { return table_switch; }

const SteelGradeRecord* Get_Steel_Grade_Default(int family) {
    const BuiltInTables& t = Tables();
    if (family == 1) return (table_switch & 1) ? &t.fallback_first : &t.fallback_second;
    return &t.fallback_third;
}

const SteelGradeRecord* Get_Steel_Grade_By_Id(int id) {
    const int family = id >> 16;
    if (id & STEEL_GRADE_USER_BIT) {
        int i = Find_User_Grade(users, id);
        return i >= 0 ? &users.items[i] : Get_Steel_Grade_Default(family);
    }
    const int index = id & 0xFFFF;
    if (index >= STEEL_GRADE_ROWS) return Get_Steel_Grade_Default(family);
    const BuiltInTables& t = Tables();
    if (family == 1) return (table_switch & 1) ? &t.first[index] : &t.second[index];
    return &t.third[index];
}

double Get_Steel_Grade_Fy_By_Id(int id, double thickness) {
    const SteelGradeRecord* r = Get_Steel_Grade_By_Id(id);
    return thickness <= r->limit ? r->f_y : r->f_y_above;
}

double Get_Steel_Grade_E_G_By_Id(int id, double* G) {
    const SteelGradeRecord* r = Get_Steel_Grade_By_Id(id);
    if (G != nullptr) *G = r->G;
    return r->E;
}

const char* Get_Steel_Grade_Name_By_Id(int id) {
    const char* name = Get_Steel_Grade_By_Id(id)->name;
    return name != nullptr ? name : kUnknownName;
}

int Get_Steel_Grade_Design_Strengths_By_Id(int id, double thickness, double gamma, double out[4]) {
    const double f_y = Get_Steel_Grade_Fy_By_Id(id, thickness);
    const double inv_sqrt3 = 0.5773502691896258;
    if (gamma == 0.0) {
        out[0] = out[1] = out[2] = out[3] = 0.0;
    } else {
        out[0] = f_y / gamma;
        out[1] = f_y / gamma;
        out[2] = f_y / gamma * inv_sqrt3;
        out[3] = f_y / gamma;
    }
    return ((id & STEEL_GRADE_USER_BIT) || (id & 0xFFFF) < STEEL_GRADE_ROWS) ? 1 : 0;
}

int Add_User_Steel_Grade(const SteelGradeRecord* record) {
    if (record == nullptr) return 0;
    SteelGradeRecord* stored = Store_User_Grade(users, *record, Free_Name);
    if (stored == nullptr) return 0;
    char* copy = record->name != nullptr ? Strdup_Mem(MEM_HERE, record->name) : nullptr;
    stored->name = copy != nullptr ? copy : kUnknownName;
    return stored->id;
}

int Remove_User_Steel_Grade(int id) { return Remove_User_Grade(users, id, Free_Name); }

void Clear_User_Steel_Grades(void) { Clear_User_Grades(users, Free_Name); }

int Get_User_Steel_Grade_Count(void) { return users.count; }

const SteelGradeRecord* Get_User_Steel_Grade(int index) {
    if (index < 0 || index >= users.count) return &Tables().fallback_second;
    return &users.items[index];
}

int Fill_Steel_Grade_Choice_List(void* choice_list, const int* ids, int count, int current_id) {
    int position = -1;
    for (int i = 0; ids != nullptr && i < count; ++i) {
        Fill_Stringlist_of_PS(choice_list, 0, Get_Steel_Grade_Name_By_Id(ids[i]), BLACK_CI);
        if (ids[i] == current_id && position < 0) position = i;
    }
    return position < 0 ? 0 : position;
}

int Get_Steel_Grade_Id_At(int index, const int* ids, int count) {
    if (ids == nullptr || index < 0 || index >= count) return STEEL_GRADE_DEFAULT_ID;
    return ids[index];
}

void Reset_Steel_Grades(void) {
    Free_User_Grades(users, Free_Name);
    table_switch = 0;
}
