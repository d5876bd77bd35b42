// The installed table of the plastic methods (empty until start-up installs one).
#include "section_checks/plastic_method_hooks.h"

namespace {
PlasticMethodHooks installed{};
}

void Install_Plastic_Method_Hooks(const PlasticMethodHooks* hooks) { installed = hooks ? *hooks : PlasticMethodHooks{}; }

const PlasticMethodHooks& Get_Plastic_Method_Hooks(void) { return installed; }
