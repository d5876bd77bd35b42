// The batch flag of the run.  State: one flag, off at start; its setter keeps the GUI stand-in's
// run-without-window switch equal to it.
#include "base/batch_flag.h"

#include "platform/platform.h"

namespace {

int batch_refresh_flag = 0;

}  // namespace

void Set_Batch_Refresh_Flag(int on) {
    batch_refresh_flag = on != 0;
    Set_Windowless_Run(batch_refresh_flag);
}

int Get_Batch_Refresh_Flag(void) { return batch_refresh_flag; }
