// Print-list output: the writer of the print-list document (paragraphs, text lines, tables,
// headings), its vector-graphics commands and figure pieces, verdict words and result lines, the
// print settings, the document frame and the plot exchange file.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "printlist/axis_arrows.h"
#include "printlist/dimension_lines.h"
#include "printlist/graphic_arcs.h"
#include "printlist/graphic_lines.h"
#include "printlist/graphic_polygons.h"
#include "printlist/graphic_texts.h"
#include "printlist/graphics_writer.h"
#include "printlist/heading_writer.h"
#include "printlist/legend_literature.h"
#include "printlist/load_combination_table.h"
#include "printlist/message_tables.h"
#include "printlist/plot_file.h"
#include "printlist/position_frame.h"
#include "printlist/print_list_writer.h"
#include "printlist/print_settings.h"
#include "printlist/reinforcement_bar_record.h"
#include "printlist/symbol_graphics.h"
#include "printlist/table_writer.h"
#include "printlist/text_blocks.h"
#include "printlist/text_lines.h"
#include "printlist/verdict_words.h"
#include "printlist/wrapped_text.h"
