// The warning sheet "Warnung" about a national-annex set that cannot be found on this computer.
// The screen toolkit has no property sheets yet: the sheet is shown as a message box with its
// lines and the OK button only (the button that opens the selection sheet comes with the sheet).
// In the batch run nothing is shown; the print list tells the fallback.
#include "platform/platform.h"
#include "nad/nad_set.h"
#include "base/base.h"

int Show_NAD_Warning_Sheet(const char* requested_name, const char* active_name) {
    if (Get_Batch_Refresh_Flag()) return 0;
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message("Das mit dem Programm verknüpfte NAD"_cp);
    Fill_Message(requested_name != nullptr ? requested_name : "");
    Fill_Message("kann nicht gefunden werden.");
    Fill_Message("Um die Stabilität des Programms zu"_cp);
    Fill_Message("gewährleisten, wird auf das NAD"_cp);
    Fill_Message(active_name != nullptr ? active_name : "");
    Fill_Message("umgeschaltet. Wenn Sie dies");
    Fill_Message("nicht wünschen, wählen Sie"_cp);
    Fill_Message("bitte ein anderes NAD aus.");
    Draw_Message();
    return 0;
}
