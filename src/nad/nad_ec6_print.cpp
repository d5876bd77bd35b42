// Print table of the EN 1996-1-1 partial factors; the display switches are recomputed at every
// print and kept until the next one.
#include "nad/nad_ec6_print.h"

#include "platform/platform.h"
#include "nad/display_options.h"
#include "nad/nad_set.h"
#include "nad/standards_catalogue.h"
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
    Close_OLI_Open_Text(stream);
    OLI_setFlags(stream, 896);
    OLI_reserveSpaceCM(stream, 6.0f);
    out(stream, "#SHOWTABLE\n1 1 0\n");
    out(stream, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_cp);
    out(stream, " %s\n", Get_NAD_Name());
    out(stream, "0 0 -1 -1\n#END_OF_TEXT\n");
    OLI_setYPositionCM(stream, 1, -0.5f);
    out(stream, "#SHOWTABLE\n0 0 1\n");
    out(stream, " %s\n", Get_Standard_Short_Name(22, 0, 0));
    out(stream, "0 0 -1 -1\n#END_OF_TEXT\n");
    OLI_setYPositionCM(stream, 1, -0.5f);
    OLI_setMarginsCM(stream, 1, 0.0f, 0.0f);
    out(stream, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    out(stream, " Kapitel      Wert                          Bedeutung\n");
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
