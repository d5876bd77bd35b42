// In-place field editors (first cut: the value stays as it is).
#include "platform/field_editors.h"

int Short_Edit_Float(int, int, const char*, double*) { return 0; }
int Short_Edit_Text(int, int, char*, int, int) { return 0; }
void Set_Short_Edit_Text_Scrollmode(int) {}
