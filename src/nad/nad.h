// National-annex parameter database: the sets per Eurocode with their file, the binding of a
// position to its set, the accessors of partial factors and parameters, the standards catalogue,
// the print tables of the sets and their parameter editors.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "nad/display_options.h"
#include "nad/nad_binding.h"
#include "nad/nad_ec0_editor.h"
#include "nad/nad_ec0_print.h"
#include "nad/nad_ec0_record.h"
#include "nad/nad_ec1_tables.h"
#include "nad/nad_ec2_editor.h"
#include "nad/nad_ec2_print.h"
#include "nad/nad_ec2_record.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec3_editor.h"
#include "nad/nad_ec5_editor.h"
#include "nad/nad_ec5_print.h"
#include "nad/nad_ec5_record.h"
#include "nad/nad_ec6_editor.h"
#include "nad/nad_ec6_print.h"
#include "nad/nad_ec6_record.h"
#include "nad/nad_ec9.h"
#include "nad/nad_factor_range.h"
#include "nad/nad_part_chooser.h"
#include "nad/nad_print.h"
#include "nad/nad_selection.h"
#include "nad/nad_set.h"
#include "nad/nad_set_file.h"
#include "nad/standards_catalogue.h"
