// Stand-in for the button-face colour and the frame window's size limits (recorded only: the
// window of the stand-in always has the size of the software screen).
#include "platform/dialog_extras.h"

const int BUTTON_CI = 0xE0DFE3;

namespace {
int min_max_size[4] = {-1, -1, -1, -1};
}

void RVQSetMinMaxSize(int min_width, int min_height, int max_width, int max_height) {
    min_max_size[0] = min_width;
    min_max_size[1] = min_height;
    min_max_size[2] = max_width;
    min_max_size[3] = max_height;
}

void Get_RVQ_Min_Max_Size(int* min_width, int* min_height, int* max_width, int* max_height) {
    if (min_width != nullptr) *min_width = min_max_size[0];
    if (min_height != nullptr) *min_height = min_max_size[1];
    if (max_width != nullptr) *max_width = min_max_size[2];
    if (max_height != nullptr) *max_height = min_max_size[3];
}

void Reset_Dialog_Extras(void) {
    for (int& v : min_max_size) v = -1;
}
