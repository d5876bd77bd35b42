// Print-list output: the writer of the print-list document (paragraphs, text lines, tables,
// headings), its vector-graphics commands and figure pieces, verdict words and result lines, the
// print settings, the document frame and the plot exchange file.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "printlist/annotations.h"
#include "printlist/axis_arrows.h"
#include "printlist/diagram_frame.h"
#include "printlist/dimension_lines.h"
#include "printlist/figure_scale.h"
#include "printlist/graphic_arcs.h"
#include "printlist/graphic_lines.h"
#include "printlist/graphic_pictures.h"
#include "printlist/graphic_polygons.h"
#include "printlist/graphic_texts.h"
#include "printlist/graphics_writer.h"
#include "printlist/heading_writer.h"
#include "printlist/joint_symbols.h"
#include "printlist/legend_literature.h"
#include "printlist/level_marks.h"
#include "printlist/load_combination_table.h"
#include "printlist/load_figures.h"
#include "printlist/member_diagram.h"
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
#include "printlist/value_distribution.h"
#include "printlist/verdict_words.h"
#include "printlist/wrapped_text.h"
