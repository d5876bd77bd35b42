// Platform: our own stand-ins for what the environment provides (the GUI library with its
// software screen, window and message boxes, the environment's services and programs) and the
// code-page-850 text converter.  The lowest layer: it includes no other folder.  The stand-in for
// the print-list layout library, with the renderer of print lists, is print_renderer/.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "platform/bitmaps.h"
#include "platform/call_sometimes.h"
#include "platform/choice_lists.h"
#include "platform/cp850.h"
#include "platform/dialog_extras.h"
#include "platform/directory_search.h"
#include "platform/environment_defaults.h"
#include "platform/graphic_text.h"
#include "platform/field_editors.h"
#include "platform/gui_library.h"
#include "platform/input_events.h"
#include "platform/mouse_keys.h"
#include "platform/number_format.h"
#include "platform/prop_sheets.h"
#include "platform/screen.h"
#include "platform/screen_boxes.h"
#include "platform/screen_rulers.h"
#include "platform/sheet_extras.h"
#include "platform/stale_temporaries.h"
#include "platform/window_start.h"
