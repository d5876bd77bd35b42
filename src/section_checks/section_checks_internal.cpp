// Helpers shared by the methods of the section checks: profile names and the bar test.
#include "section_checks/section_checks_internal.h"

#include <cstring>

#include "catalogues/catalogues.h"

std::string Section_Profile_Name(const char* text) {
    std::string name;
    if (std::strlen(text) > SECTION_TEXT_PREFIX) name = text + SECTION_TEXT_PREFIX;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

bool Is_Section_Bar(const SectionCheckHead* head, const char* text) {
    if (head->calc.type_code == SECTION_TYPE_IMPORTED) return false;
    int type = head->calc.type_code;
    if (head->calc.catalogue_number > 0) type = Get_Profile_Type(Section_Profile_Name(text).c_str());
    return type == SECTION_TYPE_FLAT_BAR || type == SECTION_TYPE_ROUND_BAR;
}
