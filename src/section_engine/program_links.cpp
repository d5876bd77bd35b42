// Switches that tie the section engine to the environment's programs.  No state of its own: the
// profile-manager switch belongs to the catalogue, the outline mode to the model.
#include "section_engine/program_links.h"

#include "catalogues/catalogues.h"
#include "section_engine/dwqb_model.h"

void Enable_Profile_Manager(void) {
    Set_Profile_Manager_Enabled(1);
    Get_DWQB_Model()->DWQBOutlineMode = 1;
}
