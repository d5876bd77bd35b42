// Print table of the EN 1996-1-1 partial factors; the display switches are recomputed at every
// print and kept until the next one.
#include "nad/nad_ec6_print.h"

#include "platform/platform.h"
#include "nad/display_options.h"
#include "nad/nad_print_frames.h"
#include "nad/nad_set.h"
#include "printlist/printlist.h"

namespace {

EC6DisplaySwitches switches = {0, 0};

}  // namespace

const EC6DisplaySwitches* Compute_EC6_Display_Switches(void) {
    Scan_Application_Catalogue();
    if (Has_Rule_Strings()) {
        switches.U1 = Is_Rule_Shown(6, 0);
        switches.U2 = Is_Rule_Shown(6, 1);
    } else {
        int application = Select_Display_Application();
        switches.U1 = 1;
        switches.U2 = application == 94 || application == 100 ? 1 : 0;
    }
    return &switches;
}

void Print_NAD_EN1996_1_1(FILE* stream) {
    if (stream == nullptr) return;
    const NADEC6Record* r = Get_NAD_EC6();
    if (r == nullptr) return;
    const EC6DisplaySwitches* s = Compute_EC6_Display_Switches();
    StdioFprintf out = RVQ_Fprintf();
    Open_NAD_Block(stream, false);
    Write_NAD_Parameter_Heading(stream);
    Write_Code_Table_Frame(stream, 22, false);
    if (s->U1) {
        out(stream, " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"_cp);
        out(stream, "                                            im Grenzzustand der Tragfähigkeit für die\n"_cp);
        out(stream, "              └╬\\M╬r = %-5.2lf                    - ständige und vorübergehende Bemessungssituation\n"_cp,
            r->gamma_M_persistent);
        if (s->U2) {
            out(stream, "              └╬\\M╬r = %-5.2lf                    - außergewöhnliche Bemessungssituation\n"_cp,
                r->gamma_M_accidental);
            out(stream, "              └╬\\M╬r = %-5.2lf                    - Erdbeben-Bemessungssituation\n"_cp,
                r->gamma_M_seismic);
        }
        out(stream, " 2.4.4        └╬\\M╬r = %-5.2lf                    im Grenzzustand der Gebrauchstauglichkeit\n"_cp,
            r->gamma_M_sls);
    }
    out(stream, "#END_OF_TEXT\n");
}
