// Call points of checks that do not stand yet: each does nothing and reports that it gave nothing.
#include "shell/pending_checks.h"

int Pending_Update_Fatigue_Notch_Points(PositionRecord*) {
    // Does nothing yet: the notch points come with the fatigue check.
    return 0;
}

int Pending_Rail_Web_Effective_Length(const ProfileRecord*, const RailRecord*, FILE*, int, double*) {
    // Does nothing yet: the rail's effective loaded length comes with the crane-runway checks.
    return 0;
}

int Pending_Bottom_Flange_Effective_Length(const ProfileRecord*, int, double, double, double, FILE*, int, double*) {
    // Does nothing yet: the bottom-flange length comes with the crane-runway checks.
    return 0;
}

int Pending_Stiff_Bearing_Length(const ProfileRecord*, int, FILE*, int, double*) {
    // Does nothing yet: the stiff bearing length comes with the detail drawings' load spread.
    return 0;
}
