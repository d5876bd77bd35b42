// Call points of the checks that do not stand yet: each does nothing and reports that it checked
// nothing.
#include "shell/pending_checks.h"

int Pending_Check_Plate_Buckling_Load_Case(PositionRecord*, LoadRow*, CheckResultRow*, unsigned, FILE*, int, int,
                                           int) {
    return 0;
}

int Pending_Check_Load_Introduction(PositionRecord*, FILE*, int) { return 0; }

int Pending_Draw_Buckling_Panel_Figure(PositionRecord*, FILE*, double) { return 0; }
