// Application shell: program start-up, the position record with its defaults, validation, input
// file and load-combination tables with their editors and imports, the query dialog, and the
// input callbacks of the pages.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "shell/calculation_driver.h"
#include "shell/connection_program.h"
#include "shell/connection_sheet.h"
#include "shell/crane_runway_input.h"
#include "shell/girder_input.h"
#include "shell/dialog_values.h"
#include "shell/input_callbacks.h"
#include "shell/input_protocol.h"
#include "shell/input_validation.h"
#include "shell/load_table_editor.h"
#include "shell/load_table_print.h"
#include "shell/load_tables.h"
#include "shell/main_sheet.h"
#include "shell/position_input_file.h"
#include "shell/position_controller.h"
#include "shell/position_operations.h"
#include "shell/position_record_access.h"
#include "shell/program_start.h"
#include "shell/query_dialog.h"
#include "shell/register_pages.h"
#include "shell/shell_dialogs.h"
