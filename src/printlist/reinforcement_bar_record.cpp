// The reinforcing-bar diameter series.
#include "printlist/reinforcement_bar_record.h"

const double BarDiameterTable[12] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016,
                                     0.020, 0.025, 0.028, 0.032, 0.018, 0.022};
